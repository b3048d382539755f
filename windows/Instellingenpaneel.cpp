#include "Instellingenpaneel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "Besturing.h"

using namespace Ontwerp;
using namespace Besturing;

namespace
{

// A scroll bar that shows when the keys are in it: most styles draw no focus on a scroll bar,
// so a child using the arrow keys would not see where they go. The frame is the navy of the
// buttons' focus, drawn over the bar's edge so that it takes no room.
class FocusSchuif : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter schilder(this);
        const double dik = Dikte(2);
        schilder.setPen(QPen(FocusKleur(), dik));
        schilder.setBrush(Qt::NoBrush);
        schilder.drawRect(QRectF(rect()).adjusted(dik / 2.0, dik / 2.0, -dik / 2.0, -dik / 2.0));
    }
};

} // namespace

Instellingenpaneel::Instellingenpaneel(QWidget *venster, const Instellingen &instellingen,
                                       bool voorlezen, bool grootScherm)
    : QObject(venster)
{
    const QFont frameFont = Arial(14.25);
    // Two columns of frames from the top of the answer buttons down, clear of the question line
    // above them and of the tool bar below; in each column a frame begins where the one above
    // ends. The left one holds what the exercise is about and "Sluiten" at its foot; the clock
    // is on top of the right one, as the four frames together are taller than the room there.
    // The extra frame comes last, with room below it for a long note.
    QGroupBox *fraInstellen =
        Frame(venster, QStringLiteral("fraInstellen"), QStringLiteral("zwenteren tot ... ?"), 1920,
              1320, 2775, 1695, frameFont, Blauw);
    lblGetal =
        Label(fraInstellen, QStringLiteral("lblGetal"), QString::number(instellingen.Doelgetal),
              1080, 480, 615, 495, Arial(18, true), Donkerrood, Qt::AlignHCenter);
    lblGetal->setFrameStyle(QFrame::Box | QFrame::Plain);
    HScroll1 = new FocusSchuif(Qt::Horizontal, fraInstellen);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Plaats(HScroll1, 240, 1080, 2295, 375);
    HScroll1->setRange(1, 30);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(instellingen.Doelgetal);
    // The arrow keys move it once Tab has reached it: right and up for a larger target (a
    // scroll bar's own keys go the other way).
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false);
    HScroll1->setAccessibleName(QStringLiteral("zwenteren tot"));
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int waarde) {
        lblGetal->setText(QString::number(waarde));
        emit DoelgetalGewijzigd(waarde);
    });

    QGroupBox *fraInstellen2 =
        Frame(venster, QStringLiteral("fraInstellen2"), QStringLiteral("welke getallen ?"), 1920,
              3015, 2775, 2400, frameFont, Blauw);
    const char *niveaus[] = {"eenheden", "tienden", "honderdsten", "duizendsten"};
    for (int i = 0; i < 4; ++i) {
        opt[i] = MaakKeuze<QRadioButton>(fraInstellen2, QStringLiteral("opt%1").arg(i + 1),
                                         QString::fromUtf8(niveaus[i]), 120, 360 + 480 * i, 2295,
                                         495, Tekstletter(), Donkerrood);
        opt[i]->setChecked(instellingen.NiveauOptie == i + 1);
        connect(opt[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                emit NiveauGekozen(i + 1);
        });
    }

    QGroupBox *fraInstellen3 =
        Frame(venster, QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"), 1920, 5415,
              2775, 1440, frameFont, Blauw);
    chkGeluid = MaakKeuze<QCheckBox>(fraInstellen3, QStringLiteral("chkGeluid"),
                                     QStringLiteral("aan / uit"), 240, 480, 1695, 255,
                                     Tekstletter(), Donkerrood);
    chkGeluid->setChecked(instellingen.Geluid);
    connect(chkGeluid, &QCheckBox::toggled, this, &Instellingenpaneel::GeluidGewijzigd);
    cmdInstellen = Knop(fraInstellen3, QStringLiteral("cmdInstellen"), SluitenTekst(), 840, 840,
                        1095, 495, Arial(15.75));
    ZetKnopKleur(cmdInstellen, Kleur(Groen));
    // Return presses it once the keys have reached it, as it does the answer buttons.
    cmdInstellen->setAutoDefault(true);
    connect(cmdInstellen, &QPushButton::clicked, this, &Instellingenpaneel::Sluit);

    QGroupBox *fraInstellen4 =
        Frame(venster, QStringLiteral("fraInstellen4"), QStringLiteral("tegen de tijd ?"), 4800,
              1320, 3375, 840, frameFont, Blauw);
    // The countdown gives five seconds, so the caption says five.
    chkTijd =
        MaakKeuze<QCheckBox>(fraInstellen4, QStringLiteral("chkTijd"), QStringLiteral("5 seconden"),
                             240, 480, 2415, 255, Tekstletter(), Donkerrood);
    chkTijd->setChecked(instellingen.Tijd);
    connect(chkTijd, &QCheckBox::toggled, this, &Instellingenpaneel::TijdGewijzigd);

    // The choices that hold on the next start.
    QGroupBox *fraInstellen5 =
        Frame(venster, QStringLiteral("fraInstellen5"), QStringLiteral("extra ?"), 4800, 4575, 3375,
              2535, frameFont, Blauw);
    chkVoorlezen = MaakKeuze<QCheckBox>(fraInstellen5, QStringLiteral("chkVoorlezen"),
                                        QStringLiteral("Voorlezen"), 240, 480, 2895, 255,
                                        Tekstletter(), Donkerrood);
    chkVoorlezen->setChecked(voorlezen);
    connect(chkVoorlezen, &QCheckBox::toggled, this, &Instellingenpaneel::VoorlezenGewijzigd);
    chkGrootScherm = MaakKeuze<QCheckBox>(fraInstellen5, QStringLiteral("chkGrootScherm"),
                                          QStringLiteral("Groot scherm"), 240, 960, 2895, 255,
                                          Tekstletter(), Donkerrood);
    chkGrootScherm->setChecked(grootScherm);
    connect(chkGrootScherm, &QCheckBox::toggled, this, &Instellingenpaneel::GrootSchermGewijzigd);
    // Room for the longest note, three lines.
    lblExtra = Label(fraInstellen5, QStringLiteral("lblExtra"), QString(), 240, 1440, 2895, 915,
                     Arial(12, true), Blauw);
    lblExtra->setWordWrap(true);
    lblExtra->hide();

    // "Op maat": the program chooses the sums from what the child has shown; kept as well.
    QGroupBox *fraInstellen6 =
        Frame(venster, QStringLiteral("fraInstellen6"), QStringLiteral("op maat ?"), 4800, 2160,
              3375, 2415, frameFont, Blauw);
    chkOpMaat =
        MaakKeuze<QCheckBox>(fraInstellen6, QStringLiteral("chkOpMaat"), QStringLiteral("Op maat"),
                             240, 480, 2895, 255, Tekstletter(), Donkerrood);
    chkOpMaat->setToolTip(
        QStringLiteral("Zwenteren kiest zelf de sommen die bij het kind passen."));
    connect(chkOpMaat, &QCheckBox::toggled, this, [this](bool aan) {
        for (QRadioButton *o : optOpMaat)
            o->setEnabled(aan);
        emit OpMaatGewijzigd(aan);
    });
    const char *standen[] = {"makkelijk", "gewoon", "uitdagend"};
    const char *namen[] = {"optMakkelijk", "optGewoon", "optUitdagend"};
    for (int i = 0; i < 3; ++i) {
        optOpMaat[i] = MaakKeuze<QRadioButton>(fraInstellen6, QString::fromLatin1(namen[i]),
                                               QString::fromLatin1(standen[i]), 480, 960 + 480 * i,
                                               2655, 375, Tekstletter(), Donkerrood);
        optOpMaat[i]->setEnabled(false);
        connect(optOpMaat[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                emit OpMaatStandGekozen(i);
        });
    }
    optOpMaat[1]->setChecked(true);

    m_frames = {fraInstellen,  fraInstellen2, fraInstellen3,
                fraInstellen4, fraInstellen5, fraInstellen6};

    // Tab goes as the eye does: down the left column, its "Sluiten" last, then down the right.
    const QList<QWidget *> volgorde = {HScroll1,     opt[0],        opt[1],       opt[2],
                                       opt[3],       chkGeluid,     cmdInstellen, chkTijd,
                                       chkOpMaat,    optOpMaat[0],  optOpMaat[1], optOpMaat[2],
                                       chkVoorlezen, chkGrootScherm};
    for (int i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

void Instellingenpaneel::Open()
{
    for (QGroupBox *frame : m_frames)
        frame->show();
    Stapel();
    ToonExtra(QString());
    HScroll1->setFocus(Qt::TabFocusReason);
}

void Instellingenpaneel::Stapel()
{
    for (QGroupBox *frame : m_frames) {
        // In the order they were made, which is the design's from the top down; the note keeps
        // its room also while it is hidden.
        const QRect binnen = frame->contentsRect();
        QList<QWidget *> geplaatst;
        int onderste = binnen.top();
        for (QObject *kind : frame->children()) {
            auto *deel = qobject_cast<QWidget *>(kind);
            if (!deel)
                continue;
            int boven = qMax(deel->y(), binnen.top());
            for (const QWidget *eerder : std::as_const(geplaatst)) {
                const QRect daar = eerder->geometry();
                if (daar.left() <= deel->geometry().right() && deel->x() <= daar.right())
                    boven = qMax(boven, daar.bottom() + 1);
            }
            deel->move(deel->x(), boven);
            geplaatst << deel;
            onderste = qMax(onderste, deel->geometry().bottom());
        }
        const int voet = frame->height() - 1 - binnen.bottom();
        if (onderste + voet + 1 > frame->height())
            frame->resize(frame->width(), onderste + voet + 1);
    }
    // Each frame of a column begins where the one above it ends, or lower.
    QList<QGroupBox *> frames(m_frames.begin(), m_frames.end());
    std::sort(frames.begin(), frames.end(), [](const QGroupBox *a, const QGroupBox *b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const QGroupBox *boven = frames[i - 1];
        if (boven->x() == frames[i]->x() && frames[i]->y() <= boven->geometry().bottom())
            frames[i]->move(frames[i]->x(), boven->geometry().bottom() + 1);
    }
}

bool Instellingenpaneel::IsOpen() const
{
    return !m_frames[0]->isHidden();
}

void Instellingenpaneel::ToonExtra(const QString &tekst)
{
    lblExtra->setText(tekst);
    // A note longer than its room takes more, so that none of it is cut off.
    const int nodig = lblExtra->heightForWidth(lblExtra->width());
    if (nodig > lblExtra->height()) {
        lblExtra->resize(lblExtra->width(), nodig);
        QWidget *frame = lblExtra->parentWidget();
        const int onder =
            lblExtra->geometry().bottom() + frame->height() - frame->contentsRect().bottom();
        if (onder > frame->height())
            frame->resize(frame->width(), onder);
    }
    // Empty, it is not there: a screen reader would read it by its frame's title.
    lblExtra->setVisible(!tekst.isEmpty());
}

void Instellingenpaneel::Sluit()
{
    if (!IsOpen())
        return;
    bool metToetsen = false;
    for (QGroupBox *frame : m_frames)
        metToetsen = metToetsen || frame->isAncestorOf(QApplication::focusWidget());
    for (QGroupBox *frame : m_frames)
        frame->hide();
    emit Gesloten(metToetsen);
}

void Instellingenpaneel::ZetOpMaat(bool aan, int stand)
{
    const QSignalBlocker stil(chkOpMaat);
    chkOpMaat->setChecked(aan);
    for (QRadioButton *o : optOpMaat) {
        const QSignalBlocker ookStil(o);
        o->setEnabled(aan);
    }
    if (stand >= 0 && stand < 3) {
        const QSignalBlocker ookStil(optOpMaat[size_t(stand)]);
        optOpMaat[size_t(stand)]->setChecked(true);
    }
}
