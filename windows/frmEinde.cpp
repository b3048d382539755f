#include "frmEinde.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "Context.h"
#include "Ontwerp.h"
#include "Podium.h"
#include "ScoreTabel.h"

frmEinde::frmEinde(Context &context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Ontwerp::ProgrammaTitel());
    setAccessibleName(QStringLiteral("Zwenteren"));
    resize(Ontwerp::Px(15630), Ontwerp::Px(10905));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));
    Ontwerp::ZetTekstKleur(this, Ontwerp::Kleur(Ontwerp::Zwart));

    // The timer counts from the window's creation, not from its showing.
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    Timer1->setInterval(context.AfscheidMs);
    connect(Timer1, &QTimer::timeout, this, [einde = context.EindeProgramma] { einde(); });
    Timer1->start();

    // The diploma and the words on the design's stage, centred on a wide screen, with the
    // background all round. A missing diploma leaves its place empty; the farewell goes on.
    auto *podium = new Podium(this, Ontwerp::LaadBeeld(Ontwerp::AchtergrondBeeld(), this));
    QWidget *toneel = podium->Toneel();
    imgEinde = Ontwerp::LaadBeeld(context.Mappen.BeeldBestand(Ontwerp::DiplomaBestand()), this);
    podium->ZetBeeld(DiplomaVak(), imgEinde);

    const QFont groot = Ontwerp::Arial(20.25, true);
    auto *Label2 = new QLabel(QStringLiteral("Bedankt,"), toneel);
    Ontwerp::Plaats(Label2, 3960, 5760, 1815, 495);
    Label2->setFont(groot);
    Ontwerp::ZetTekstKleur(Label2, Ontwerp::Kleur(Ontwerp::Blauw));

    lblNaam =
        new QLabel(context.SpelerNaam.isEmpty() ? StandaardNaam() : context.SpelerNaam, toneel);
    Ontwerp::Plaats(lblNaam, 5880, 5760, 1590, 480);
    lblNaam->setTextFormat(Qt::PlainText);
    lblNaam->setFont(groot);
    lblNaam->setAlignment(Qt::AlignCenter);
    Ontwerp::ZetTekstKleur(lblNaam, Ontwerp::Kleur(Ontwerp::Donkerrood));
    lblNaam->adjustSize(); // sizes itself to the name, from the same left edge

    // One sentence to a line: wrapping the runs of spaces that once pushed each sentence onto a
    // line of its own broke the sentences in the middle and left wide gaps.
    Label1 = new QLabel(QStringLiteral("Vond je het de moeite waard ?\nFijn zo !\n"
                                       "Bedankt voor je moeite en ...\ntot een volgende keer !"),
                        toneel);
    Ontwerp::Plaats(Label1, 3960, 6360, 4815, 1455);
    Label1->setFont(Ontwerp::Arial(15.75, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    // The window is maximised: there is room below and beside the box when a line needs it.
    Label1->resize(Label1->sizeHint().expandedTo(Label1->size()));
    Ontwerp::ZetTekstKleur(Label1, Ontwerp::Kleur(Ontwerp::Blauw));
}

frmEinde::~frmEinde() = default;

void frmEinde::ToonGemaximaliseerd()
{
    Ontwerp::Maximaliseer(this);
}

QRect frmEinde::DiplomaVak()
{
    return Ontwerp::Rechthoek(3240, -240, 4935, 6495);
}

void frmEinde::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
