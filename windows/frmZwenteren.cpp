#include "frmZwenteren.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "KlikBeeld.h"
#include "KnopBeeld.h"
#include "Ontwerp.h"
#include "Uitspraak.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmScores1.h"

namespace
{

using namespace Ontwerp;

// The tune each of optMuziek(0) to optMuziek(6) chooses (its tag).
constexpr std::array<Deuntje, 7> MuziekKeuzes = {
    Deuntje::Duits,     Deuntje::Wilucome, Deuntje::Ballet,     Deuntje::Pipeswed,
    Deuntje::Furelise2, Deuntje::Highreel, Deuntje::Singingrain};

// How long the box waits at most for the end of a sound effect whose end is never told; the
// effects last well under a second.
constexpr int LangsteGeluidMs = 5000;

// Design width of the score and counter labels; they widen when a number needs more room.
constexpr int GetalBreedte = 615;

// The window's fonts: captions, numbers, big numbers.
QFont Tekstletter()
{
    return Arial(15.75, true);
}
QFont Getalletter()
{
    return Arial(21.75, true);
}
QFont GroteGetalletter()
{
    return Arial(27.75, true);
}

QLabel *MaakLabel(QWidget *ouder, const QString &naam, const QString &tekst, int links, int boven,
                  int breedte, int hoogte, const QFont &font, quint32 kleur,
                  Qt::Alignment uitlijning = Qt::AlignLeft)
{
    QLabel *label = Ontwerp::Label(ouder, tekst, links, boven, breedte, hoogte, font, kleur);
    label->setObjectName(naam);
    // A label is not the window: its clicks must not reach the window's background handler.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setAlignment(uitlijning | Qt::AlignTop);
    return label;
}

KlikBeeld *MaakBeeld(QWidget *ouder, const QString &naam, int links, int boven, int breedte,
                     int hoogte)
{
    auto *beeld = new KlikBeeld(ouder);
    beeld->setObjectName(naam);
    Plaats(beeld, links, boven, breedte, hoogte);
    beeld->setScaledContents(true);
    return beeld;
}

QGroupBox *MaakFrame(QWidget *ouder, const QString &naam, const QString &titel, int links,
                     int boven, int breedte, int hoogte, const QFont &font, quint32 titelKleur)
{
    auto *frame = new QGroupBox(titel, ouder);
    frame->setObjectName(naam);
    frame->setAttribute(Qt::WA_NoMousePropagation);
    Plaats(frame, links, boven, breedte, hoogte);
    frame->setFont(font);
    ZetAchtergrond(frame, Kleur(Lichtgeel));
    ZetTekstKleur(frame, Kleur(titelKleur));
    frame->hide();
    return frame;
}

QPushButton *MaakKnop(QWidget *ouder, const QString &naam, const QString &tekst, int links,
                      int boven, int breedte, int hoogte, const QFont &font)
{
    auto *knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    Plaats(knop, links, boven, breedte, hoogte);
    knop->setFont(font);
    return knop;
}

// A check box or option button; taller and wider (within its frame) than designed when its font
// needs it, so the caption is not cut off.
template <typename Knop>
Knop *MaakKeuze(QWidget *ouder, const QString &naam, const QString &tekst, int links, int boven,
                int breedte, int hoogte, const QFont &font, quint32 kleur)
{
    auto *knop = new Knop(tekst, ouder);
    knop->setObjectName(naam);
    knop->setFont(font);
    Plaats(knop, links, boven, breedte, hoogte);
    const QSize nodig = knop->sizeHint();
    const int ruimte = ouder->width() - knop->x() - 2;
    knop->resize(qBound(knop->width(), nodig.width(), qMax(knop->width(), ruimte)),
                 qMax(knop->height(), nodig.height()));
    // Grown past the frame's border, it would write over the frame's line: it moves up into
    // the frame's room below the title, in the middle of it.
    if (auto *frame = qobject_cast<QGroupBox *>(ouder)) {
        const QRect binnen = frame->contentsRect();
        if (knop->geometry().bottom() > binnen.bottom())
            knop->move(knop->x(),
                       qMax(binnen.top(), binnen.top() + (binnen.height() - knop->height()) / 2));
    }
    ZetTekstKleur(knop, Kleur(kleur));
    return knop;
}

void ToonGetal(QLabel *label, qint64 getal)
{
    label->setText(QString::number(getal));
    label->resize(qMax(Px(GetalBreedte), label->sizeHint().width()), label->height());
}

} // namespace

frmZwenteren::frmZwenteren(Context &context, QWidget *parent)
    : QWidget(parent), m_ctx(context), m_dril(context.Kans)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProgrammaTitel());
    // The title scrolls; a screen reader names the window by this fixed name instead.
    setAccessibleName(QStringLiteral("Zwenteren"));

    {
        const QPixmap achtergrond = LaadBeeld(AchtergrondBeeld(), this);
        m_achtergrond = OpMaat(achtergrond, achtergrond.deviceIndependentSize().toSize(), this);
    }
    imgGoed = LaadBeeld(QStringLiteral(":/beelden/goed.png"), this);
    imgFout = LaadBeeld(QStringLiteral(":/beelden/fout.png"), this);

    MaakBesturing();

    connect(&m_dril, &Dril::OefeningGemaakt, this, &frmZwenteren::ToonOefening);
    connect(&m_dril, &Dril::SecondenVeranderd, this,
            [this](int seconden) { lblTijd->setText(QString::number(seconden)); });
    connect(&m_dril, &Dril::Beoordeeld, this, &frmZwenteren::BewaarUitslag);
    connect(&m_dril, &Dril::Beoordeeld, this, &frmZwenteren::ToonOordeel);
    connect(m_ctx.Geluid.get(), &Audio::GeluidAfgelopen, this, &frmZwenteren::GeluidAfgelopen);
    connect(m_ctx.Scores.get(), &ScoreOpslag::SchrijfFout, this, &frmZwenteren::MeldSchrijfFout);

    tmrFoto = new QTimer(this);
    tmrFoto->setInterval(6000);
    connect(tmrFoto, &QTimer::timeout, this, &frmZwenteren::tmrFoto_Timer);
    tmrTitel = new QTimer(this);
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmZwenteren::tmrTitel_Timer);
    tmrGeluid = new QTimer(this);
    tmrGeluid->setSingleShot(true);
    tmrGeluid->setInterval(LangsteGeluidMs);
    connect(tmrGeluid, &QTimer::timeout, this, &frmZwenteren::GeluidAfgelopen);

    Load();
    tmrFoto->start();
    tmrTitel->start();
}

frmZwenteren::~frmZwenteren() = default;

void frmZwenteren::ToonGemaximaliseerd()
{
    Maximaliseer(this);
}

void frmZwenteren::StartAftellen()
{
    m_dril.NaamGegeven();
    // Reading aloud kept on from an earlier run: the voice is looked for once the first window
    // is up and the name given, and the first question is read.
    if (chkVoorlezen->isChecked() && !m_ctx.GemaakteStem())
        QTimer::singleShot(0, this, [this] {
            ZoekStem();
            if (m_dril.HuidigeFase() == Dril::Fase::Bezig)
                LeesVraagVoor();
        });
}

void frmZwenteren::MaakBesturing()
{
    // The photo first, as the rest lies above it; then in reading order, which is also the
    // order in which Tab and a screen reader go: the question, the answers, the rest of the
    // exercise, the tool bar, the panels.
    MaakBeelden();
    MaakOefenvak();
    MaakGereedschap();
    MaakInstellingen();
    MaakMuziekKeuze();
}

void frmZwenteren::MaakBeelden()
{
    img01 = MaakBeeld(this, QStringLiteral("img01"), 5640, 120, 6255, 8145);
    img01->setFrameStyle(QFrame::Box | QFrame::Plain);
    img01->setLineWidth(1);
    img01->setAccessibleName(QStringLiteral("foto"));
}

QRect frmZwenteren::DiplomaVak()
{
    return Rechthoek(-240, 2760, 3855, 5025);
}

void frmZwenteren::MaakOefenvak()
{
    lblOpdracht1 = MaakLabel(this, QStringLiteral("lblOpdracht1"), QStringLiteral("Zwenteren tot "),
                             240, 240, 2100, 360, Arial(15.75, true, true), Donkerblauw);
    lblOpdracht1->adjustSize();
    lblVraag = MaakLabel(this, QStringLiteral("lblVraag"), QStringLiteral("10"), 2400, 120, 615,
                         495, Getalletter(), Donkerrood, Qt::AlignHCenter);
    lblOpdracht2 = MaakLabel(this, QStringLiteral("lblOpdracht2"),
                             QStringLiteral("Hoeveel moet je toevoegen bij"), 240, 840, 4560, 360,
                             Tekstletter(), Donkerblauw);
    lblOpdracht2->adjustSize();
    lblVraag2 = MaakLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("13,154"), 4905, 720,
                          1320, 510, Getalletter(), Donkerrood);
    lblVraag2->adjustSize();

    MaakAntwoordKnoppen();

    lblTijd2 = MaakLabel(this, QStringLiteral("lblTijd2"), QStringLiteral("de tijd :"), 3000, 3720,
                         1335, 375, Tekstletter(), Blauw, Qt::AlignRight);
    lblTijd = MaakLabel(this, QStringLiteral("lblTijd"), QStringLiteral("0"), 4320, 3480, 615, 615,
                        GroteGetalletter(), Donkerrood, Qt::AlignHCenter);
    imgControle = MaakBeeld(this, QStringLiteral("imgControle"), 3480, 5040, 735, 735);
    imgControle->hide();
    lbl1 = MaakLabel(this, QStringLiteral("lbl1"), QStringLiteral("je punten :"), 2640, 6120, 1695,
                     375, Tekstletter(), Blauw, Qt::AlignRight);
    lblScore = MaakLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), 4440, 5880, 615,
                         615, GroteGetalletter(), Donkerrood);
    lbl2 = MaakLabel(this, QStringLiteral("lbl2"), QStringLiteral("oefening :"), 2640, 6720, 1575,
                     375, Tekstletter(), Blauw, Qt::AlignRight);
    lblAantalOef = MaakLabel(this, QStringLiteral("lblAantalOef"), QStringLiteral("0"), 4440, 6480,
                             615, 615, GroteGetalletter(), Donkerrood);
}

void frmZwenteren::MaakGereedschap()
{
    // Above the light box that the window paints itself.
    struct Gereedschap {
        KnopBeeld **beeld;
        const char *naam;
        int links;
        const char *icoon;
        const char *tip;
        void (frmZwenteren::*klik)();
    };
    // The names a screen reader says; the tooltips keep the design's own texts.
    const char *const namen[] = {"Over TELVIX",  "Muziek aan of uit", "Muziek kiezen",
                                 "Help: uitleg", "Instellingen",      "Afsluiten"};
    const Gereedschap gereedschap[] = {
        {&imgInfo, "imgInfo", 360, "info", "Over TELVIX", &frmZwenteren::imgInfo_Click},
        {&imgMuziek, "imgMuziek", 1080, "muziek", "MUZIEK : aan / uit",
         &frmZwenteren::imgMuziek_Click},
        {&imgMuziek2, "imgMuziek2", 1800, "muziekkeuze", "ACHTERGRONDMUZIEK : maak je keuze",
         &frmZwenteren::imgMuziek2_Click},
        {&imgHelp, "imgHelp", 2520, "help", "HELP : Uitleg", &frmZwenteren::imgHelp_Click},
        {&imgInstellen, "imgInstellen", 3240, "instellen", "INSTELLINGEN",
         &frmZwenteren::imgInstellen_Click},
        {&imgSluiten, "imgSluiten", 3960, "sluiten", "AFSLUITEN", &frmZwenteren::imgSluiten_Click},
    };
    QList<KnopBeeld *> balk;
    for (const auto &g : gereedschap) {
        auto *knop = new KnopBeeld(this);
        knop->setObjectName(QString::fromLatin1(g.naam));
        Plaats(knop, g.links, 7560, 630, 630);
        knop->ZetBeeld(LaadBeeld(QStringLiteral(":/beelden/%1.png").arg(g.icoon), this));
        knop->setToolTip(QString::fromUtf8(g.tip));
        knop->setAccessibleName(QString::fromUtf8(namen[balk.size()]));
        connect(knop, &KnopBeeld::clicked, this, g.klik);
        *g.beeld = knop;
        balk.append(knop);
    }
    KnopBeeld::MaakBalk(balk);
}

void frmZwenteren::MaakAntwoordKnoppen()
{
    const std::array<std::pair<int, int>, 4> knopPlaats = {
        std::pair{840, 1320}, std::pair{2640, 1320}, std::pair{840, 2280}, std::pair{2640, 2280}};
    for (int i = 0; i < 4; ++i) {
        QPushButton *knop =
            MaakKnop(this, QStringLiteral("cmdAntwoord%1").arg(i), QString::number(i + 1),
                     knopPlaats[i].first, knopPlaats[i].second, 1575, 735, Arial(18));
        ZetKnopKleur(knop, Kleur(Cyaan));
        connect(knop, &QPushButton::clicked, this, [this, i] { cmdAntwoord_Click(i); });
        cmdAntwoord[i] = knop;
    }
}

void frmZwenteren::MaakInstellingen()
{
    const QFont frameFont = Arial(14.25);
    fraInstellen =
        MaakFrame(this, QStringLiteral("fraInstellen"), QStringLiteral("zwenteren tot ... ?"), 1920,
                  960, 2775, 1695, frameFont, Blauw);
    lblGetal = MaakLabel(fraInstellen, QStringLiteral("lblGetal"), QStringLiteral("10"), 1080, 480,
                         615, 495, Arial(18, true), Donkerrood, Qt::AlignHCenter);
    lblGetal->setFrameStyle(QFrame::Box | QFrame::Plain);
    HScroll1 = new QScrollBar(Qt::Horizontal, fraInstellen);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Plaats(HScroll1, 240, 1080, 2295, 375);
    HScroll1->setRange(1, 30);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(10);
    // The arrow keys move it once Tab has reached it: right and up for a larger target (a
    // scroll bar's own keys go the other way).
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false);
    HScroll1->setAccessibleName(QStringLiteral("zwenteren tot"));
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmZwenteren::HScroll1_Change);

    fraInstellen2 =
        MaakFrame(this, QStringLiteral("fraInstellen2"), QStringLiteral("welke getallen ?"), 1920,
                  2640, 2775, 2415, frameFont, Blauw);
    const char *niveaus[] = {"eenheden", "tienden", "honderdsten", "duizendsten"};
    QRadioButton **opties[] = {&opt1, &opt2, &opt3, &opt4};
    for (int i = 0; i < 4; ++i) {
        *opties[i] = MaakKeuze<QRadioButton>(fraInstellen2, QStringLiteral("opt%1").arg(i + 1),
                                             QString::fromUtf8(niveaus[i]), 120, 360 + 480 * i,
                                             2295, 495, Tekstletter(), Donkerrood);
        connect(*opties[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                m_dril.ZetNiveauOptie(i + 1);
        });
    }
    opt1->setChecked(true);

    fraInstellen3 = MaakFrame(this, QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"),
                              1920, 5880, 2775, 1455, frameFont, Blauw);
    chkGeluid = MaakKeuze<QCheckBox>(fraInstellen3, QStringLiteral("chkGeluid"),
                                     QStringLiteral("aan / uit"), 240, 480, 1695, 255,
                                     Tekstletter(), Donkerrood);
    chkGeluid->setChecked(true);
    connect(chkGeluid, &QCheckBox::toggled, &m_dril, &Dril::ZetGeluid);
    cmdInstellen = MaakKnop(fraInstellen3, QStringLiteral("cmdInstellen"), SluitenTekst(), 840, 840,
                            1095, 495, Arial(15.75));
    ZetKnopKleur(cmdInstellen, Kleur(Groen));
    // Return presses it once the keys have reached it, as it does the answer buttons.
    cmdInstellen->setAutoDefault(true);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmZwenteren::cmdInstellen_Click);

    fraInstellen4 =
        MaakFrame(this, QStringLiteral("fraInstellen4"), QStringLiteral("tegen de tijd ?"), 1920,
                  5040, 2775, 855, frameFont, Blauw);
    // The countdown gives five seconds, so the caption says five.
    chkTijd =
        MaakKeuze<QCheckBox>(fraInstellen4, QStringLiteral("chkTijd"), QStringLiteral("5 seconden"),
                             240, 480, 2415, 255, Tekstletter(), Donkerrood);
    chkTijd->setChecked(true);
    connect(chkTijd, &QCheckBox::toggled, &m_dril, &Dril::ZetTijd);

    // The choices that hold on the next start.
    fraInstellen5 = MaakFrame(this, QStringLiteral("fraInstellen5"), QStringLiteral("extra ?"),
                              4800, 960, 3375, 2175, frameFont, Blauw);
    chkVoorlezen = MaakKeuze<QCheckBox>(fraInstellen5, QStringLiteral("chkVoorlezen"),
                                        QStringLiteral("Voorlezen"), 240, 480, 2895, 255,
                                        Tekstletter(), Donkerrood);
    chkVoorlezen->setChecked(m_ctx.Keuzes->Voorlezen());
    connect(chkVoorlezen, &QCheckBox::toggled, this, &frmZwenteren::chkVoorlezen_Click);
    chkGrootScherm = MaakKeuze<QCheckBox>(fraInstellen5, QStringLiteral("chkGrootScherm"),
                                          QStringLiteral("Groot scherm"), 240, 960, 2895, 255,
                                          Tekstletter(), Donkerrood);
    chkGrootScherm->setChecked(m_ctx.Keuzes->GrootScherm());
    connect(chkGrootScherm, &QCheckBox::toggled, this, [this](bool aan) {
        m_ctx.Keuzes->ZetGrootScherm(aan);
        ToonExtra(QStringLiteral("Het scherm verandert bij de volgende start."));
    });
    lblExtra = MaakLabel(fraInstellen5, QStringLiteral("lblExtra"), QString(), 240, 1440, 2895, 615,
                         Arial(12, true), Blauw);
    lblExtra->setWordWrap(true);
    lblExtra->hide();
}

void frmZwenteren::MaakMuziekKeuze()
{
    fraMuziek = MaakFrame(this, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"),
                          240, 3840, 2295, 3495, Arial(12, true), Donkerblauw);
    // The options were designed in a narrow sans serif; the Arial-compatible font keeps their
    // widths, where a wider look-alike would cut "kleine symfonie" off.
    const QFont optieFont = Arial(12);
    struct MuziekOptie {
        int index;
        const char *tekst;
        int boven;
        int breedte;
    };
    // Top to bottom, as the child sees them.
    const MuziekOptie muziekOpties[] = {
        {0, "even dansen ?", 360, 1935},    {1, "Iers deuntje 1", 720, 1815},
        {2, "kleine symfonie", 1080, 1935}, {3, "Iers deuntje 2", 1440, 1815},
        {4, "piano-muziek", 1800, 1815},    {6, "regendansje", 2160, 1815},
        {5, "Iers deuntje 3", 2520, 1815},
    };
    for (const auto &m : muziekOpties) {
        auto *optie = MaakKeuze<QRadioButton>(fraMuziek, QStringLiteral("optMuziek%1").arg(m.index),
                                              QString::fromUtf8(m.tekst), 120, m.boven, m.breedte,
                                              345, optieFont, Zwart);
        optie->setProperty("Tag", int(MuziekKeuzes[m.index]));
        const int index = m.index;
        connect(optie, &QRadioButton::clicked, this, [this, index] { optMuziek_Click(index); });
        optMuziek[m.index] = optie;
    }
    cmdMuziekKeuze = MaakKnop(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                              720, 3000, 855, 375, optieFont);
    cmdMuziekKeuze->setAutoDefault(true);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmZwenteren::cmdMuziekKeuze_Click);
}

QRect frmZwenteren::FotoVak(int niveauOptie)
{
    // The right edge stays at 11895 for every level.
    const int links = 5640 + 240 * (qBound(1, niveauOptie, 4) - 1);
    return Rechthoek(links, 120, 11895 - links, 8145);
}

void frmZwenteren::Load()
{
    // Built afresh each time, so the marquee does not grow with every restart.
    TitelTekst = QString(30, QLatin1Char(' ')) + ProgrammaTitel();

    FotoNummer = qBound(1, int(m_ctx.Kans.Trek() * 10 + 1), 10);
    const int optie = m_dril.HuidigeInstellingen().NiveauOptie;
    if (optie != 0)
        img01->setGeometry(FotoVak(optie));
    ToonFoto();
    // A missing or unreadable diploma leaves its place empty.
    img02 = OpMaat(LaadBeeld(m_ctx.Mappen.BeeldBestand(DiplomaBestand()), this),
                   DiplomaVak().size(), this);
    update();

    for (QPushButton *knop : cmdAntwoord) {
        ZetKnopKleur(knop, Kleur(Cyaan));
        knop->setText(QString());
    }

    GeluidGoed = LaadGeluid(m_ctx.Mappen.GeluidBestand(QStringLiteral("goed.wav")));
    GeluidFout = LaadGeluid(m_ctx.Mappen.GeluidBestand(QStringLiteral("fout.wav")));

    // Score and counter back to 0, and the first exercise (which counts itself).
    m_dril.Start();
}

void frmZwenteren::ToonFoto()
{
    // The photo at the size of its box only: the photo files are far larger than their box.
    const QPixmap foto =
        OpMaat(LaadBeeld(m_ctx.Mappen.BeeldBestand(QStringLiteral("ierland%1.jpg").arg(FotoNummer)),
                         img01),
               img01->contentsRect().size(), img01);
    if (foto.isNull())
        img01->clear();
    else
        img01->setPixmap(foto);
}

void frmZwenteren::ToonOefening(const Oefenstaat &staat)
{
    imgControle->hide();
    const bool tijd = m_dril.HuidigeInstellingen().Tijd;
    lblTijd->setVisible(tijd);
    lblTijd2->setVisible(tijd);
    ToonGetal(lblScore, staat.Score);
    ToonGetal(lblAantalOef, staat.AantalOef);
    for (int i = 0; i < 4; ++i) {
        ZetKnopKleur(cmdAntwoord[i], Kleur(Cyaan));
        cmdAntwoord[i]->setText(staat.Knoppen[i]);
    }
    lblVraag2->setText(staat.Getal2);
    lblVraag2->adjustSize();
    LeesVraagVoor();
}

void frmZwenteren::cmdAntwoord_Click(int index)
{
    if (index >= 0 && index < 4)
        m_dril.Antwoord(index);
}

void frmZwenteren::ToonOordeel(const Uitslag &uitslag)
{
    m_oordeel = uitslag;
    const bool juist = uitslag.IsJuist();
    // The question may still be read: the sound and the judgement come in its place.
    if (Voorlezer *stem = Stem())
        stem->Stop();
    ToonTeken(juist);
    if (uitslag.Knop >= 0)
        ZetKnopKleur(cmdAntwoord[uitslag.Knop], Kleur(juist ? Groen : Rood));
    ToonGetal(lblScore, uitslag.Score);

    // The box follows the sound, as a child hears the answer first and then reads it.
    if (!uitslag.Geluid) {
        OpenOordeel();
        return;
    }
    m_wachtOpGeluid = true;
    tmrGeluid->start();
    m_ctx.Geluid->SpeelGeluid(juist ? GeluidGoed : GeluidFout);
}

void frmZwenteren::ToonTeken(bool juist)
{
    imgControle->setPixmap(juist ? imgGoed : imgFout);
    imgControle->setAccessibleName(juist ? QStringLiteral("juist") : QStringLiteral("niet juist"));
    imgControle->show();
}

void frmZwenteren::GeluidAfgelopen()
{
    if (!m_wachtOpGeluid)
        return;
    m_wachtOpGeluid = false;
    tmrGeluid->stop();
    OpenOordeel();
}

void frmZwenteren::OpenOordeel()
{
    if (m_dril.HuidigeFase() != Dril::Fase::Beoordeeld)
        return; // the closing question came first: it has the screen
    m_oordeelBox = Ontwerp::Berichtvenster(
        this, QMessageBox::Information, m_oordeel.Titel, m_oordeel.Tekst, QMessageBox::Ok,
        QMessageBox::NoButton,
        [this](int keuze) {
            m_oordeelBox.clear();
            m_dril.Verder(keuze);
            ToonMeldingen();
        },
        [this] { return OordeelVrij(); });
    // The effect has ended: the judgement is read with the box on screen.
    if (Voorlezer *stem = Stem())
        stem->Zeg(Uitspraak::Oordeel(m_oordeel, Komma()));
    emit OordeelGetoond(m_oordeelBox);
}

QList<QRect> frmZwenteren::OordeelVrij() const
{
    // What the box must leave in sight: the answer buttons with their colours, the sign and
    // the countdown; where the screen is too small for that, the buttons at least.
    const auto opScherm = [](const QWidget *w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    QRect knoppen;
    for (const QPushButton *knop : cmdAntwoord)
        knoppen |= opScherm(knop);
    QRect alles = knoppen;
    for (const QWidget *w :
         {static_cast<const QWidget *>(imgControle), static_cast<const QWidget *>(lblTijd),
          static_cast<const QWidget *>(lblTijd2)})
        alles |= opScherm(w);
    return {alles, knoppen};
}

void frmZwenteren::BewaarUitslag(const Uitslag &uitslag)
{
    if (m_ctx.SpelerNaam.isEmpty())
        m_ctx.SpelerNaam = StandaardNaam();
    // The list window exists from the first answer on, hidden, and shows every update.
    Scorelijst();
    m_ctx.Scores->BewaarScore(m_ctx.SpelerNaam, uitslag.Score, uitslag.Niveau);
    if (m_ctx.Historie)
        m_ctx.Historie->Bewaar(uitslag, m_ctx.SpelerNaam);
}

frmScores1 *frmZwenteren::Scorelijst()
{
    if (!m_scorelijst)
        m_scorelijst = new frmScores1(m_ctx);
    return m_scorelijst;
}

void frmZwenteren::MeldSchrijfFout(const QString &uitleg)
{
    if (m_schrijfFoutGemeld)
        return;
    m_schrijfFoutGemeld = true;
    QString tekst = QStringLiteral("Je scores kunnen niet bewaard worden.");
    if (!uitleg.isEmpty())
        tekst += QStringLiteral("\n\n") + uitleg;
    tekst += QStringLiteral("\n\nJe kunt gewoon verder oefenen.");
    m_meldingen.append(tekst);
    ToonMeldingen();
}

void frmZwenteren::ToonMeldingen()
{
    // One box at a time: a message waits for the drill's own box to close.
    if (m_meldingen.isEmpty() || m_oordeelBox || m_wachtOpGeluid ||
        m_dril.HuidigeFase() == Dril::Fase::Einde)
        return;
    const QString tekst = m_meldingen.takeFirst();
    // The child cannot answer while the box is open: the countdown waits for it.
    if (m_dril.HuidigeFase() == Dril::Fase::Bezig)
        m_dril.Pauzeer(Dril::Pauze::Melding);
    m_oordeelBox =
        Ontwerp::Berichtvenster(this, QMessageBox::Warning, QStringLiteral("SCORES"), tekst,
                                QMessageBox::Ok, QMessageBox::NoButton, [this](int) {
                                    m_oordeelBox.clear();
                                    if (m_dril.HuidigeFase() == Dril::Fase::Gepauzeerd &&
                                        m_dril.HuidigePauze() == Dril::Pauze::Melding)
                                        m_dril.KlikOpAchtergrond();
                                    QTimer::singleShot(0, this, &frmZwenteren::ToonMeldingen);
                                });
}

void frmZwenteren::Form_Click()
{
    SluitHelpVensters();
    m_dril.KlikOpAchtergrond();
}

void frmZwenteren::HScroll1_Change(int waarde)
{
    m_dril.ZetDoelgetal(waarde);
    lblGetal->setText(QString::number(waarde));
    lblVraag->setText(QString::number(waarde));
}

void frmZwenteren::imgInfo_Click()
{
    auto *info = new frmGebruik(m_ctx, this);
    info->ToonGemaximaliseerd();
    hide();
}

void frmZwenteren::imgMuziek_Click()
{
    m_ctx.Geluid->MuziekAanUit();
}

void frmZwenteren::imgMuziek2_Click()
{
    if (!imgMuziek2->isEnabled())
        return;
    const bool metToetsen = imgMuziek2->hasFocus();
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    if (metToetsen) {
        QRadioButton *gekozen = optMuziek[0];
        for (QRadioButton *optie : optMuziek)
            if (optie->isChecked())
                gekozen = optie;
        gekozen->setFocus(Qt::TabFocusReason);
    }
}

void frmZwenteren::optMuziek_Click(int index)
{
    if (index < 0 || index >= int(optMuziek.size()))
        return;
    optMuziek[index]->setChecked(true);
    m_ctx.Geluid->KiesDeuntje(MuziekKeuzes[index]);
}

void frmZwenteren::cmdMuziekKeuze_Click()
{
    const bool metToetsen = fraMuziek->isAncestorOf(QApplication::focusWidget());
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    if (metToetsen)
        imgMuziek2->setFocus(Qt::TabFocusReason);
    m_ctx.Geluid->SpeelGekozenMuziek();
}

void frmZwenteren::imgHelp_Click()
{
    m_dril.Pauzeer(Dril::Pauze::Help);
    const bool metToetsen = imgHelp->hasFocus();
    auto *help = new frmHelp(m_ctx.Mappen.DataBestand(QStringLiteral("Help.txt")));
    m_helpVensters.append(help);
    help->show();
    // Opened from the keyboard, the keys go on in the help window (Escape closes it); closed,
    // they come back here, also where no window manager hands them over.
    if (metToetsen)
        help->activateWindow();
    connect(help, &QObject::destroyed, this, [this] {
        if (isVisible() && !QApplication::activeWindow())
            activateWindow();
    });
}

void frmZwenteren::SluitHelpVensters()
{
    for (const QPointer<frmHelp> &help : std::as_const(m_helpVensters)) {
        if (help)
            help->close();
    }
    m_helpVensters.clear();
}

void frmZwenteren::imgInstellen_Click()
{
    m_dril.Pauzeer(Dril::Pauze::Instellingen);
    const bool metToetsen = imgInstellen->hasFocus();
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
    fraInstellen5->show();
    ToonExtra(QString());
    // Opened from the keyboard, the keys go on in the panel: the target first.
    if (metToetsen)
        HScroll1->setFocus(Qt::TabFocusReason);
}

void frmZwenteren::cmdInstellen_Click()
{
    const bool metToetsen = cmdInstellen->hasFocus();
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    fraInstellen5->hide();
    if (metToetsen)
        imgInstellen->setFocus(Qt::TabFocusReason);
    Load();
}

void frmZwenteren::chkVoorlezen_Click(bool aan)
{
    m_ctx.Keuzes->ZetVoorlezen(aan);
    ToonExtra(QString());
    if (!aan) {
        if (Voorlezer *stem = m_ctx.GemaakteStem())
            stem->Stop();
        return;
    }
    // The voice is looked for now, not at the start.
    ZoekStem();
    ToonStemGezocht();
}

Voorlezer *frmZwenteren::ZoekStem()
{
    Voorlezer *stem = m_ctx.Stem();
    if (stem && !m_stemGevolgd) {
        m_stemGevolgd = true;
        connect(stem, &Voorlezer::Gevonden, this, [this](bool beschikbaar) {
            ToonStemGezocht();
            // Found while an exercise waits for its answer: its question first.
            if (beschikbaar && m_dril.HuidigeFase() == Dril::Fase::Bezig)
                LeesVraagVoor();
        });
    }
    return stem;
}

void frmZwenteren::ToonStemGezocht()
{
    if (!chkVoorlezen->isChecked())
        return;
    const Voorlezer *stem = m_ctx.GemaakteStem();
    if (stem && !stem->Gezocht())
        ToonExtra(QStringLiteral("De stem wordt gezocht ..."));
    else if (!stem || !stem->Beschikbaar())
        ToonExtra(QStringLiteral("Er is geen Nederlandse stem gevonden: voorlezen kan hier niet."));
    else
        ToonExtra(QString());
}

void frmZwenteren::ToonExtra(const QString &tekst)
{
    lblExtra->setText(tekst);
    // Empty, it is not there: a screen reader would read it by its frame's title.
    lblExtra->setVisible(!tekst.isEmpty());
}

Voorlezer *frmZwenteren::Stem() const
{
    if (!chkVoorlezen->isChecked())
        return nullptr;
    Voorlezer *stem = m_ctx.GemaakteStem();
    return stem && stem->Beschikbaar() ? stem : nullptr;
}

QChar frmZwenteren::Komma() const
{
    return QLocale().decimalPoint().at(0);
}

void frmZwenteren::LeesVraagVoor()
{
    if (Voorlezer *stem = Stem()) {
        const Oefenstaat &staat = m_dril.Staat();
        stem->Zeg(Uitspraak::Vraag(staat.Getal1, staat.Getal2, Komma()));
    }
}

void frmZwenteren::tmrFoto_Timer()
{
    ++FotoNummer;
    if (FotoNummer > 10)
        FotoNummer = 1;
    ToonFoto();
}

void frmZwenteren::tmrTitel_Timer()
{
    if (TitelTekst.isEmpty())
        return;
    TitelTekst = TitelTekst.mid(1) + TitelTekst.at(0);
    setWindowTitle(TitelTekst);
}

void frmZwenteren::SluitVraag()
{
    // A box of the drill that is still open gives way to the question.
    if (m_oordeelBox)
        m_oordeelBox->close();
    m_wachtOpGeluid = false;
    Ontwerp::Berichtvenster(this, QMessageBox::Information, QStringLiteral("EINDE VAN 'GRINSEL'."),
                            QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                            [this](int keuze) {
                                if (keuze == QMessageBox::Yes) {
                                    frmScores1 *lijst = Scorelijst();
                                    lijst->show();
                                    lijst->raise();
                                } else {
                                    auto *einde = new frmEinde(m_ctx);
                                    einde->ToonGemaximaliseerd();
                                }
                                SluitHelpVensters();
                                m_magSluiten = true;
                                close();
                            });
}

void frmZwenteren::imgSluiten_Click()
{
    // The question is asked once, however the closing was started.
    if (m_dril.Sluit())
        SluitVraag();
}

void frmZwenteren::closeEvent(QCloseEvent *event)
{
    // A close request from the window system takes the program's own way out.
    if (m_magSluiten) {
        event->accept();
        return;
    }
    event->ignore();
    imgSluiten_Click();
}

void frmZwenteren::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_dril.ZetVerborgen(true);
}

void frmZwenteren::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_dril.ZetVerborgen(false);
}

void frmZwenteren::keyPressEvent(QKeyEvent *event)
{
    // The keys 1 to 4, on the main keyboard or the keypad, stand for the answer buttons in
    // reading order; Return and Enter press the answer button that has the focus, as Space does.
    const int toets = event->key();
    const bool kaal =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    int knop = -1;
    if (kaal && toets >= Qt::Key_1 && toets <= Qt::Key_4)
        knop = toets - Qt::Key_1;
    else if (kaal && (toets == Qt::Key_Return || toets == Qt::Key_Enter))
        for (int i = 0; i < 4; ++i)
            if (cmdAntwoord[i]->hasFocus())
                knop = i;
    if (knop < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down must not answer the next exercise too.
    if (!event->isAutoRepeat() && !QApplication::activeModalWidget())
        cmdAntwoord[knop]->click();
}

void frmZwenteren::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Kleur(Grijs));
    if (!m_achtergrond.isNull())
        p.drawPixmap(0, 0, m_achtergrond);
    // The tool bar's box and the two lines belong to the window: a click on them is a click on
    // the window.
    p.fillRect(Rechthoek(240, 7440, 4455, 855), Kleur(Lichtgeel));
    if (!img02.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(DiplomaVak(), img02);
    }
    const int onder = Px(8400);
    const int rechts = Px(12000);
    p.setPen(QPen(Kleur(Wit), 2));
    p.drawLine(0, onder, rechts, onder);
    p.setPen(QPen(QApplication::palette().color(QPalette::Button), 2));
    p.drawLine(rechts, onder, rechts, 0);
}

void frmZwenteren::mousePressEvent(QMouseEvent *event)
{
    // The diploma's box is an image, also while it is empty: a click on it is not a click on
    // the window.
    m_muisIngedrukt = !DiplomaVak().contains(event->position().toPoint());
    event->accept();
}

void frmZwenteren::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool klik = m_muisIngedrukt && rect().contains(event->position().toPoint());
    m_muisIngedrukt = false;
    if (klik)
        Form_Click();
}
