#include "frmIntro.h"

#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "Muziek.h"
#include "Ontwerp.h"
#include "ScoreTabel.h"
#include "SpelerNaam.h"
#include "frmMuziek.h"
#include "frmZwenteren.h"

namespace
{

QLabel *MaakLabel(QWidget *ouder, const QString &tekst, int links, int boven, int breedte,
                  int hoogte, double punten, quint32 kleur)
{
    return Ontwerp::Label(ouder, tekst, links, boven, breedte, hoogte, Ontwerp::Arial(punten, true),
                          kleur);
}

} // namespace

frmIntro::frmIntro(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(Ontwerp::Px(7620), Ontwerp::Px(5235));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));

    auto *FrameIntro = new QFrame(this);
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Ontwerp::Plaats(FrameIntro, 240, 120, 7080, 4890);

    auto *imgTelvix = new QLabel(FrameIntro);
    Ontwerp::Plaats(imgTelvix, 120, 240, 3255, 2175);
    Ontwerp::ToonAfbeelding(imgTelvix, Ontwerp::LogoBeeld());

    auto *Label1 = MaakLabel(FrameIntro, QStringLiteral("Zwenteren"), 3720, 240, 3210, 765, 32.25,
                             Ontwerp::Rood);
    Label1->setAlignment(Qt::AlignCenter);

    auto *lblVersion = MaakLabel(FrameIntro, QStringLiteral("Versie 1.0"), 4680, 2040, 1125, 285,
                                 12, Ontwerp::Helderblauw);
    lblVersion->setAlignment(Qt::AlignCenter);
    // The label sizes itself to its caption around the same centre.
    const QPoint midden = lblVersion->geometry().center();
    lblVersion->adjustSize();
    lblVersion->move(midden - lblVersion->rect().center());

    lblIntro2 = MaakLabel(FrameIntro, QStringLiteral(" Dit programma is \"FREEWARE\"."), 1200, 3000,
                          4455, 255, 9.75, Ontwerp::Helderblauw);
    lblIntro3 = MaakLabel(FrameIntro,
                          QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "
                                         "\"INFO TELVIX\" VOOR MEER UITLEG."),
                          840, 3480, 5055, 615, 9.75, Ontwerp::Helderblauw);
    lblIntro3->setAlignment(Qt::AlignCenter);
    lblIntro3->setWordWrap(true);
    MaakLabel(FrameIntro, QStringLiteral("Met dank aan : All Internet Community - ..."), 1320, 4200,
              4215, 375, 9.75, Ontwerp::Rood);

    Ontwerp::Centreer(this);

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer); // never earlier than the 3000 ms
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1->start();
}

frmIntro::~frmIntro() = default;

QString frmIntro::NaamUitAntwoord(const QString &antwoord)
{
    return antwoord.isEmpty() ? StandaardNaam() : antwoord;
}

void frmIntro::Timer1_Timer()
{
    // The name prompt below keeps the event loop running: a later tick must not start the
    // sequence again.
    Timer1->stop();

    if (!frmMuziek::Instantie())
        new frmMuziek; // it starts the start tune; it lives until the program ends
    Muziek::StartMuziek();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();

    QPointer<frmZwenteren> hoofdvenster = new frmZwenteren;
    hoofdvenster->ToonGemaximaliseerd();

    // The input box: a title and the prompt, no default answer. Cancelling gives empty text.
    QInputDialog vraag(hoofdvenster);
    vraag.setWindowTitle(QStringLiteral("JE NAAM IS ..."));
    vraag.setLabelText(QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n"
                                      "\r\n"
                                      "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                      "voor iets meer uitleg bij dit programma."));
    vraag.setInputMode(QInputDialog::TextInput);
    vraag.setOkButtonText(QStringLiteral("OK"));
    vraag.setCancelButtonText(QStringLiteral("Annuleren"));
    const bool bevestigd = vraag.exec() == QDialog::Accepted;
    SpelerNaam = NaamUitAntwoord(bevestigd ? vraag.textValue() : QString());

    if (hoofdvenster)
        hoofdvenster->StartAftellen();
    close();
}
