#include "frmScores1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include "Ontwerp.h"
#include "ScoreBestand.h"
#include "frmEinde.h"

namespace
{

frmScores1 *&DeLijst()
{
    static frmScores1 *lijst = nullptr;
    return lijst;
}

} // namespace

frmScores1 *frmScores1::Instantie()
{
    return DeLijst();
}

frmScores1 *frmScores1::Maak()
{
    if (!DeLijst())
        DeLijst() = new frmScores1;
    return DeLijst();
}

frmScores1::frmScores1()
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   DROMPEL  -  DE  TOP  10"));
    setFixedSize(Ontwerp::Px(6435), Ontwerp::Px(4305));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));

    const QFont kop = Ontwerp::Arial(15.75, false, true);
    Ontwerp::Label(this, QStringLiteral("Gebruikers :"), 600, 120, 1935, 375, kop,
                   Ontwerp::Donkerblauw);
    Ontwerp::Label(this, QStringLiteral("S"), 4800, 120, 255, 375, kop, Ontwerp::Donkerblauw);
    Ontwerp::Label(this, QStringLiteral("N"), 5520, 120, 495, 375, kop, Ontwerp::Donkerblauw);
    const QFont legende = Ontwerp::Arial(12, true);
    Ontwerp::Label(this, QStringLiteral("S = Score"), 360, 3480, 2055, 375, legende,
                   Ontwerp::Zwart);
    Ontwerp::Label(this, QStringLiteral("N = Niveau"), 360, 3840, 2775, 375, legende,
                   Ontwerp::Zwart);

    // A display only: no clicks, focus, selection or scrolling, yet drawn in its own colours.
    lstScores = new QListWidget(this);
    Ontwerp::Plaats(lstScores, 240, 600, 5895, 2760);
    lstScores->setFont(Ontwerp::CourierNew(12, true));
    Ontwerp::ZetAchtergrond(lstScores, Ontwerp::Kleur(Ontwerp::Lichtgeel));
    Ontwerp::ZetTekstKleur(lstScores, Ontwerp::Kleur(Ontwerp::Blauw));
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->setFocusPolicy(Qt::NoFocus);
    // Only the lines ignore the mouse: a line wider than the list gets a scroll bar that works.
    lstScores->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    lstScores->setTextElideMode(Qt::ElideNone);
    lstScores->setWordWrap(false);
    lstScores->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstScores->setSortingEnabled(false);
    lstScores->setUniformItemSizes(true);

    cmdSluiten = new QPushButton(Ontwerp::SluitenTekst(), this);
    Ontwerp::Plaats(cmdSluiten, 3240, 3600, 1455, 585);
    cmdSluiten->setFont(Ontwerp::Arial(18));
    Ontwerp::ZetKnopKleur(cmdSluiten, Ontwerp::Kleur(Ontwerp::Lichtcyaan));
    cmdSluiten->setDefault(true);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);
    // A plain window has no default button of its own: Enter is routed to it here.
    for (const QKeySequence &toets : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *sneltoets = new QShortcut(toets, this);
        connect(sneltoets, &QShortcut::activated, cmdSluiten, &QPushButton::click);
    }

    ToonScores();
}

frmScores1::~frmScores1()
{
    if (DeLijst() == this)
        DeLijst() = nullptr;
}

void frmScores1::ToonScores()
{
    // A missing or unreadable file leaves the table as it is; the list still shows ten lines.
    ScoreBestand(ScoreBestand::StandaardPad()).Lees(Tabel);
    VulLijst(Tabel);
}

void frmScores1::VulLijst(const ScoreTabel &tabel)
{
    lstScores->clear();
    lstScores->addItems(ScoreRegels(tabel));
    // Lines as high as the font, as a list box draws them, so all ten fit in the box; as wide as
    // the widest line, so none is shortened and a wider one can be scrolled to.
    int breedte = lstScores->viewport()->width();
    const QFontMetrics maat = lstScores->fontMetrics();
    // The style draws an item's text this far from either side of the item.
    const int rand = lstScores->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    for (int i = 0; i < lstScores->count(); ++i)
        breedte = qMax(breedte, maat.horizontalAdvance(lstScores->item(i)->text()) + 2 * rand);
    const QSize regelMaat(breedte, maat.height());
    for (int i = 0; i < lstScores->count(); ++i)
        lstScores->item(i)->setSizeHint(regelMaat);
}

void frmScores1::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        Ontwerp::Centreer(this);
    QWidget::showEvent(event);
}

void frmScores1::cmdSluiten_Click()
{
    if (!m_naarEinde) {
        m_naarEinde = true;
        (new frmEinde)->ToonGemaximaliseerd();
    }
    close();
}

void frmScores1::closeEvent(QCloseEvent *event)
{
    if (!m_naarEinde && isVisible()) {
        m_naarEinde = true;
        (new frmEinde)->ToonGemaximaliseerd();
    }
    QWidget::closeEvent(event);
}
