#include "frmZwenteren.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "KlikBeeld.h"
#include "Muziek.h"
#include "Ontwerp.h"
#include "Paden.h"
#include "ScoreBestand.h"
#include "SpelerNaam.h"
#include "Toeval.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmScores1.h"

namespace
{

frmZwenteren *hetVenster = nullptr;

const QString Titel = QStringLiteral("   ZWENTEREN");

constexpr quint32 Grijs = 0x00E0E0E0;
constexpr quint32 Cyaan = 0x00FFFF00;
constexpr quint32 Groen = 0x0000FF00;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Wit = 0x00FFFFFF;
constexpr quint32 Lichtgeel = 0x00C0FFFF;
constexpr quint32 Donkerblauw = 0x00800000;
constexpr quint32 Blauw = 0x00C00000;
constexpr quint32 Donkerrood = 0x000000C0;

// Tags of optMuziek(0) to optMuziek(6): the number of the tune each option chooses.
const std::array<const char *, 7> MuziekTags = {"5", "1", "2", "7", "4", "3", "6"};

// Design width of the score and counter labels; they widen when a number needs more room.
constexpr int GetalBreedte = 615;

QLabel *MaakLabel(QWidget *ouder, const QString &tekst, int links, int boven, int breedte,
                  int hoogte, const QFont &font, quint32 kleur,
                  Qt::Alignment uitlijning = Qt::AlignLeft)
{
    QLabel *label = Ontwerp::Label(ouder, tekst, links, boven, breedte, hoogte, font, kleur);
    // A label is not the window: its clicks must not reach the window's background handler.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setAlignment(uitlijning | Qt::AlignTop);
    return label;
}

KlikBeeld *MaakBeeld(QWidget *ouder, int links, int boven, int breedte, int hoogte)
{
    auto *beeld = new KlikBeeld(ouder);
    Ontwerp::Plaats(beeld, links, boven, breedte, hoogte);
    beeld->setScaledContents(true);
    return beeld;
}

QGroupBox *MaakFrame(QWidget *ouder, const QString &titel, int links, int boven, int breedte,
                     int hoogte, const QFont &font, quint32 titelKleur)
{
    auto *frame = new QGroupBox(titel, ouder);
    frame->setAttribute(Qt::WA_NoMousePropagation);
    Ontwerp::Plaats(frame, links, boven, breedte, hoogte);
    frame->setFont(font);
    Ontwerp::ZetAchtergrond(frame, Ontwerp::Kleur(Lichtgeel));
    Ontwerp::ZetTekstKleur(frame, Ontwerp::Kleur(titelKleur));
    frame->hide();
    return frame;
}

// A check box or option button; taller and wider (within its frame) than designed when its font
// needs it, so the caption is not cut off.
template <typename Knop>
Knop *MaakKeuze(QWidget *ouder, const QString &tekst, int links, int boven, int breedte, int hoogte,
                const QFont &font, quint32 kleur)
{
    auto *knop = new Knop(tekst, ouder);
    knop->setFont(font);
    Ontwerp::Plaats(knop, links, boven, breedte, hoogte);
    const QSize nodig = knop->sizeHint();
    const int ruimte = ouder->width() - knop->x() - 2;
    knop->resize(qBound(knop->width(), nodig.width(), qMax(knop->width(), ruimte)),
                 qMax(knop->height(), nodig.height()));
    Ontwerp::ZetTekstKleur(knop, Ontwerp::Kleur(kleur));
    return knop;
}

void ToonGetal(QLabel *label, qint64 getal)
{
    label->setText(QString::number(getal));
    label->resize(qMax(Ontwerp::Px(GetalBreedte), label->sizeHint().width()), label->height());
}

} // namespace

frmZwenteren::frmZwenteren(QWidget *parent) : QWidget(parent)
{
    hetVenster = this;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titel);

    m_achtergrond.load(QStringLiteral(":/beelden/achtergrond.gif"));
    imgGoed.load(QStringLiteral(":/beelden/goed.png"));
    imgFout.load(QStringLiteral(":/beelden/fout.png"));

    MaakBesturing();

    tmrTijd = new QTimer(this);
    tmrTijd->setInterval(1000);
    connect(tmrTijd, &QTimer::timeout, this, &frmZwenteren::tmrTijd_Timer);
    tmrFoto = new QTimer(this);
    tmrFoto->setInterval(6000);
    connect(tmrFoto, &QTimer::timeout, this, &frmZwenteren::tmrFoto_Timer);
    tmrTitel = new QTimer(this);
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmZwenteren::tmrTitel_Timer);

    Load();
    tmrFoto->start();
    tmrTitel->start();
}

frmZwenteren::~frmZwenteren()
{
    if (hetVenster == this)
        hetVenster = nullptr;
}

frmZwenteren *frmZwenteren::Instantie()
{
    return hetVenster;
}

void frmZwenteren::ToonGemaximaliseerd()
{
    Ontwerp::Maximaliseer(this);
}

void frmZwenteren::StartAftellen()
{
    m_aftellenToegestaan = true;
    if (m_oefeningGetimed && !m_beoordeeld)
        ZetAftellenAan();
}

void frmZwenteren::MaakBesturing()
{
    using Ontwerp::Lettertype;
    const QFont arial1575vet = Lettertype(QStringLiteral("Arial"), 15.75, true);
    const QFont arial2175vet = Lettertype(QStringLiteral("Arial"), 21.75, true);
    const QFont arial2775vet = Lettertype(QStringLiteral("Arial"), 27.75, true);

    // Pictures first: labels, buttons and frames lie above them.
    img02 = MaakBeeld(this, -240, 2760, 3855, 5025);
    img01 = MaakBeeld(this, 5640, 120, 6255, 8145);
    img01->setFrameStyle(QFrame::Box | QFrame::Plain);
    img01->setLineWidth(1);

    lblOpdracht1 = MaakLabel(this, QStringLiteral("Zwenteren tot "), 240, 240, 2100, 360,
                             Lettertype(QStringLiteral("Arial"), 15.75, true, true), Donkerblauw);
    lblOpdracht1->adjustSize();
    lblVraag = MaakLabel(this, QStringLiteral("10"), 2400, 120, 615, 495, arial2175vet, Donkerrood,
                         Qt::AlignHCenter);
    lblOpdracht2 = MaakLabel(this, QStringLiteral("Hoeveel moet je toevoegen bij"), 240, 840, 4560,
                             360, arial1575vet, Donkerblauw);
    lblOpdracht2->adjustSize();
    lblVraag2 =
        MaakLabel(this, QStringLiteral("13,154"), 4905, 720, 1320, 510, arial2175vet, Donkerrood);
    lblVraag2->adjustSize();

    lblTijd2 = MaakLabel(this, QStringLiteral("de tijd :"), 3000, 3720, 1335, 375, arial1575vet,
                         Blauw, Qt::AlignRight);
    lblTijd = MaakLabel(this, QStringLiteral("0"), 4320, 3480, 615, 615, arial2775vet, Donkerrood,
                        Qt::AlignHCenter);
    imgControle = MaakBeeld(this, 3480, 5040, 735, 735);
    imgControle->hide();
    lbl1 = MaakLabel(this, QStringLiteral("je punten :"), 2640, 6120, 1695, 375, arial1575vet,
                     Blauw, Qt::AlignRight);
    lblScore = MaakLabel(this, QStringLiteral("0"), 4440, 5880, 615, 615, arial2775vet, Donkerrood);
    lbl2 = MaakLabel(this, QStringLiteral("oefening :"), 2640, 6720, 1575, 375, arial1575vet, Blauw,
                     Qt::AlignRight);
    lblAantalOef =
        MaakLabel(this, QStringLiteral("0"), 4440, 6480, 615, 615, arial2775vet, Donkerrood);

    // Tool bar, above shp1 which the window paints itself.
    struct Gereedschap {
        KlikBeeld **beeld;
        int links;
        const char *icoon;
        const char *tip;
        void (frmZwenteren::*klik)();
    };
    const Gereedschap gereedschap[] = {
        {&imgInfo, 360, "info", "Over TELVIX", &frmZwenteren::imgInfo_Click},
        {&imgMuziek, 1080, "muziek", "MUZIEK : aan / uit", &frmZwenteren::imgMuziek_Click},
        {&imgMuziek2, 1800, "muziekkeuze", "ACHTERGRONDMUZIEK : maak je keuze",
         &frmZwenteren::imgMuziek2_Click},
        {&imgHelp, 2520, "help", "HELP : Uitleg", &frmZwenteren::imgHelp_Click},
        {&imgInstellen, 3240, "instellen", "INSTELLINGEN", &frmZwenteren::imgInstellen_Click},
        {&imgSluiten, 3960, "sluiten", "AFSLUITEN", &frmZwenteren::imgSluiten_Click},
    };
    for (const auto &g : gereedschap) {
        KlikBeeld *beeld = MaakBeeld(this, g.links, 7560, 630, 630);
        Ontwerp::ToonAfbeelding(beeld, QStringLiteral(":/beelden/%1.png").arg(g.icoon));
        beeld->setToolTip(QString::fromUtf8(g.tip));
        connect(beeld, &KlikBeeld::Klik, this, g.klik);
        *g.beeld = beeld;
    }

    const std::array<std::pair<int, int>, 4> knopPlaats = {
        std::pair{840, 1320}, std::pair{2640, 1320}, std::pair{840, 2280}, std::pair{2640, 2280}};
    for (int i = 0; i < 4; ++i) {
        auto *knop = new QPushButton(QString::number(i + 1), this);
        Ontwerp::Plaats(knop, knopPlaats[i].first, knopPlaats[i].second, 1575, 735);
        knop->setFont(Lettertype(QStringLiteral("Arial"), 18));
        Ontwerp::ZetKnopKleur(knop, Ontwerp::Kleur(Cyaan));
        connect(knop, &QPushButton::clicked, this, [this, i] { cmdAntwoord_Click(i); });
        cmdAntwoord[i] = knop;
    }

    // Settings panel.
    const QFont frameFont = Lettertype(QStringLiteral("Arial"), 14.25);
    fraInstellen = MaakFrame(this, QStringLiteral("zwenteren tot ... ?"), 1920, 960, 2775, 1695,
                             frameFont, Blauw);
    lblGetal =
        MaakLabel(fraInstellen, QStringLiteral("10"), 1080, 480, 615, 495,
                  Lettertype(QStringLiteral("Arial"), 18, true), Donkerrood, Qt::AlignHCenter);
    lblGetal->setFrameStyle(QFrame::Box | QFrame::Plain);
    HScroll1 = new QScrollBar(Qt::Horizontal, fraInstellen);
    Ontwerp::Plaats(HScroll1, 240, 1080, 2295, 375);
    HScroll1->setRange(1, 30);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(10);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmZwenteren::HScroll1_Change);

    fraInstellen2 = MaakFrame(this, QStringLiteral("welke getallen ?"), 1920, 2640, 2775, 2415,
                              frameFont, Blauw);
    const char *niveaus[] = {"eenheden", "tienden", "honderdsten", "duizendsten"};
    QRadioButton **opties[] = {&opt1, &opt2, &opt3, &opt4};
    for (int i = 0; i < 4; ++i)
        *opties[i] = MaakKeuze<QRadioButton>(fraInstellen2, QString::fromUtf8(niveaus[i]), 120,
                                             360 + 480 * i, 2295, 495, arial1575vet, Donkerrood);
    opt1->setChecked(true);

    fraInstellen3 =
        MaakFrame(this, QStringLiteral("geluiden ?"), 1920, 5880, 2775, 1455, frameFont, Blauw);
    chkGeluid = MaakKeuze<QCheckBox>(fraInstellen3, QStringLiteral("aan / uit"), 240, 480, 1695,
                                     255, arial1575vet, Donkerrood);
    chkGeluid->setChecked(true);
    cmdInstellen = new QPushButton(QStringLiteral("Sluiten"), fraInstellen3);
    Ontwerp::Plaats(cmdInstellen, 840, 840, 1095, 495);
    cmdInstellen->setFont(Lettertype(QStringLiteral("Arial"), 15.75));
    Ontwerp::ZetKnopKleur(cmdInstellen, Ontwerp::Kleur(Groen));
    connect(cmdInstellen, &QPushButton::clicked, this, &frmZwenteren::cmdInstellen_Click);

    fraInstellen4 =
        MaakFrame(this, QStringLiteral("tegen de tijd ?"), 1920, 5040, 2775, 855, frameFont, Blauw);
    // The countdown gives five seconds, so the caption says five.
    chkTijd = MaakKeuze<QCheckBox>(fraInstellen4, QStringLiteral("5 seconden"), 240, 480, 2415, 255,
                                   arial1575vet, Donkerrood);
    chkTijd->setChecked(true);

    // Music choice.
    fraMuziek = MaakFrame(this, QStringLiteral(" Kies de muziek :"), 240, 3840, 2295, 3495,
                          Lettertype(QStringLiteral("Arial"), 12, true), Donkerblauw);
    QFont sansSerif = Lettertype(QStringLiteral("MS Sans Serif"), 12);
    // Where that font is not installed, the Arial-compatible font keeps the captions' widths.
    sansSerif.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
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
        auto *optie = MaakKeuze<QRadioButton>(fraMuziek, QString::fromUtf8(m.tekst), 120, m.boven,
                                              m.breedte, 345, sansSerif, 0x00000000);
        optie->setProperty("Tag", QString::fromLatin1(MuziekTags[m.index]));
        const int index = m.index;
        connect(optie, &QRadioButton::clicked, this, [this, index] { optMuziek_Click(index); });
        optMuziek[m.index] = optie;
    }
    cmdMuziekKeuze = new QPushButton(QStringLiteral("O.K."), fraMuziek);
    Ontwerp::Plaats(cmdMuziekKeuze, 720, 3000, 855, 375);
    cmdMuziekKeuze->setFont(sansSerif);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmZwenteren::cmdMuziekKeuze_Click);
}

QRect frmZwenteren::FotoVak(int niveauOptie)
{
    // The right edge stays at 11895 for every level.
    const int links = 5640 + 240 * (qBound(1, niveauOptie, 4) - 1);
    return Ontwerp::Rechthoek(links, 120, 11895 - links, 8145);
}

Instellingen frmZwenteren::LeesInstellingen() const
{
    Instellingen ins;
    ins.NiveauOptie = opt1->isChecked()   ? 1
                      : opt2->isChecked() ? 2
                      : opt3->isChecked() ? 3
                      : opt4->isChecked() ? 4
                                          : 0;
    ins.Tijd = chkTijd->isChecked();
    ins.Geluid = chkGeluid->isChecked();
    return ins;
}

void frmZwenteren::Load()
{
    // Built afresh each time, so the marquee does not grow with every restart.
    TitelTekst = QString(30, QLatin1Char(' ')) + Titel;

    FotoNummer = qBound(1, int(Toeval::Programma().Trek() * 10 + 1), 10);
    ToonFoto();
    const int optie = LeesInstellingen().NiveauOptie;
    if (optie != 0)
        img01->setGeometry(FotoVak(optie));
    Ontwerp::ToonAfbeelding(img02, Paden::BeeldBestand(QStringLiteral("diploma.gif")));

    Staat.Reset();
    for (QPushButton *knop : cmdAntwoord) {
        Ontwerp::ZetKnopKleur(knop, Ontwerp::Kleur(Cyaan));
        knop->setText(QString());
    }
    ToonGetal(lblScore, Staat.Score);
    ToonGetal(lblAantalOef, Staat.AantalOef);

    GeluidGoed = LaadGeluid(QStringLiteral("goed.wav"));
    GeluidFout = LaadGeluid(QStringLiteral("fout.wav"));

    NieuweOefening();
}

void frmZwenteren::ToonFoto()
{
    Ontwerp::ToonAfbeelding(img01,
                            Paden::BeeldBestand(QStringLiteral("ierland%1.jpg").arg(FotoNummer)));
}

void frmZwenteren::NieuweOefening()
{
    imgControle->hide();
    const Instellingen ins = LeesInstellingen();
    ::NieuweOefening(Staat, ins, Toeval::Programma(), m_getallen);
    m_beoordeeld = false;
    m_oefeningGetimed = ins.Tijd;

    lblTijd->setVisible(ins.Tijd);
    lblTijd2->setVisible(ins.Tijd);
    if (ins.Tijd) {
        lblTijd->setText(QString::number(Staat.Seconden));
        tmrTijd->stop(); // a fresh exercise gets a full first second
        ZetAftellenAan();
    } else {
        tmrTijd->stop();
        m_hervatBijTonen = false;
    }

    ToonGetal(lblAantalOef, Staat.AantalOef);
    for (int i = 0; i < 4; ++i) {
        Ontwerp::ZetKnopKleur(cmdAntwoord[i], Ontwerp::Kleur(Cyaan));
        cmdAntwoord[i]->setText(Staat.Knoppen[i]);
    }
    lblVraag2->setText(Staat.Getal2);
    lblVraag2->adjustSize();
}

void frmZwenteren::ZetAftellenAan()
{
    if (!m_aftellenToegestaan)
        return;
    if (m_verborgen) {
        m_hervatBijTonen = true;
        return;
    }
    if (!tmrTijd->isActive())
        tmrTijd->start();
}

void frmZwenteren::cmdAntwoord_Click(int index)
{
    // One judgement per exercise, also when a click slips in while a box is open.
    if (m_beoordeeld || index < 0 || index > 3)
        return;
    m_beoordeeld = true;
    // The countdown waits while the message box is open; the next exercise starts it at 5.
    tmrTijd->stop();
    m_hervatBijTonen = false;
    const Oordeel oordeel = BeoordeelAntwoord(Staat, index, LeesInstellingen(), m_getallen);
    ToonOordeel(oordeel, index);
    NaHetAntwoord();
}

void frmZwenteren::tmrTijd_Timer()
{
    if (m_beoordeeld) {
        tmrTijd->stop();
        return;
    }
    // No time runs out while the child is reading a box.
    if (QApplication::activeModalWidget())
        return;
    const bool tijdOm = AftelTik(Staat);
    lblTijd->setText(QString::number(Staat.Seconden));
    if (!tijdOm)
        return;
    m_beoordeeld = true;
    tmrTijd->stop();
    ToonOordeel(BeoordeelTijdOm(Staat), -1);
    NaHetAntwoord();
}

void frmZwenteren::ToonOordeel(const Oordeel &oordeel, int knop)
{
    const bool juist = oordeel.Resultaat == Uitkomst::Juist;
    imgControle->setPixmap(juist ? imgGoed : imgFout);
    imgControle->show();
    // The sound blocks the event loop: the sign must be on screen before it starts.
    imgControle->repaint();
    if (chkGeluid->isChecked())
        SpeelGeluid(juist ? GeluidGoed : GeluidFout);
    if (knop >= 0)
        Ontwerp::ZetKnopKleur(cmdAntwoord[knop], Ontwerp::Kleur(juist ? Groen : Rood));
    ToonGetal(lblScore, Staat.Score);

    QMessageBox bericht(QMessageBox::Information, oordeel.Titel, oordeel.Tekst, QMessageBox::Ok,
                        this);
    Staat.BerichtKeuze = bericht.exec();
}

void frmZwenteren::NaHetAntwoord()
{
    LeesScores();
    BewaarScore();
    SchrijfScores();
    LeesScores();
    NieuweOefening();
}

void frmZwenteren::LeesScores()
{
    frmScores1 *lijst = frmScores1::Maak();
    ScoreBestand(ScoreBestand::StandaardPad()).Lees(ScoreTabel);
    lijst->VulLijst(ScoreTabel);
}

void frmZwenteren::BewaarScore()
{
    // Entered in memory now; SchrijfScores enters it again into the file as it stands then.
    ::BewaarScore(ScoreTabel, SpelerNaam, lblScore->text(), Staat.Niveau);
}

void frmZwenteren::SchrijfScores()
{
    // Read, enter and write under one lock. While another copy of the program holds it, or
    // when the file cannot be written, the entry waits in ScoreTabel for the next answer; only
    // a file that cannot be written is told, once.
    ScoreBestand bestand(ScoreBestand::StandaardPad());
    if (bestand.WerkBij(ScoreTabel) != ScoreBestand::Bijwerking::Mislukt || m_schrijfFoutGemeld)
        return;
    m_schrijfFoutGemeld = true;
    QString tekst = QStringLiteral("Je scores kunnen niet bewaard worden.");
    if (!bestand.Fout().isEmpty())
        tekst += QStringLiteral("\n\n") + bestand.Fout();
    tekst += QStringLiteral("\n\nJe kunt gewoon verder oefenen.");
    QMessageBox bericht(QMessageBox::Warning, QStringLiteral("SCORES"), tekst, QMessageBox::Ok,
                        this);
    bericht.exec();
}

void frmZwenteren::Form_Click()
{
    frmHelp::SluitAlle();
    if (chkTijd->isChecked() && !m_beoordeeld && !tmrTijd->isActive())
        tmrTijd->start();
}

void frmZwenteren::HScroll1_Change(int waarde)
{
    Staat.Doelgetal = QString::number(waarde);
    lblGetal->setText(Staat.Doelgetal);
    lblVraag->setText(Staat.Doelgetal);
}

void frmZwenteren::imgInfo_Click()
{
    auto *info = new frmGebruik(this);
    info->ToonGemaximaliseerd();
    hide();
}

void frmZwenteren::imgMuziek_Click()
{
    Muziek::MuziekAanUit();
}

void frmZwenteren::imgMuziek2_Click()
{
    if (!imgMuziek2->isEnabled())
        return;
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
}

void frmZwenteren::optMuziek_Click(int index)
{
    if (index < 0 || index >= int(optMuziek.size()))
        return;
    optMuziek[index]->setChecked(true);
    Muziek::KiesOptie(QString::fromLatin1(MuziekTags[index]));
}

void frmZwenteren::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    Muziek::KeuzeOK();
}

void frmZwenteren::imgHelp_Click()
{
    tmrTijd->stop();
    auto *help = new frmHelp;
    help->show();
}

void frmZwenteren::imgInstellen_Click()
{
    tmrTijd->stop();
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
}

void frmZwenteren::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    Load();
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
    m_sluitend = true;
    tmrTijd->stop();
    QMessageBox vraag(QMessageBox::Information, QStringLiteral("EINDE VAN 'GRINSEL'."),
                      QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                      QMessageBox::Yes | QMessageBox::No, this);
    vraag.setDefaultButton(QMessageBox::Yes);
    Staat.BerichtKeuze = vraag.exec();
    if (Staat.BerichtKeuze == QMessageBox::Yes) {
        frmScores1 *lijst = frmScores1::Maak();
        lijst->show();
        lijst->raise();
    } else {
        auto *einde = new frmEinde;
        einde->ToonGemaximaliseerd();
    }
    frmHelp::SluitAlle();
}

void frmZwenteren::imgSluiten_Click()
{
    if (m_sluitend)
        return;
    SluitVraag();
    close();
}

void frmZwenteren::closeEvent(QCloseEvent *event)
{
    // A close request from the window system takes the program's own way out.
    if (!m_sluitend)
        SluitVraag();
    event->accept();
}

void frmZwenteren::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_verborgen = true;
    // Behind the information window the countdown waits with the seconds it has left.
    if (tmrTijd->isActive()) {
        tmrTijd->stop();
        m_hervatBijTonen = true;
    }
}

void frmZwenteren::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_verborgen = false;
    if (m_hervatBijTonen) {
        m_hervatBijTonen = false;
        if (!m_beoordeeld && !tmrTijd->isActive())
            tmrTijd->start();
    }
}

void frmZwenteren::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Ontwerp::Kleur(Grijs));
    if (!m_achtergrond.isNull())
        p.drawPixmap(0, 0, m_achtergrond);
    // shp1 and the two lines belong to the window: a click on them is a click on the window.
    p.fillRect(Ontwerp::Rechthoek(240, 7440, 4455, 855), Ontwerp::Kleur(Lichtgeel));
    const int onder = Ontwerp::Px(8400);
    const int rechts = Ontwerp::Px(12000);
    p.setPen(QPen(Ontwerp::Kleur(Wit), 2));
    p.drawLine(0, onder, rechts, onder);
    p.setPen(QPen(QApplication::palette().color(QPalette::Button), 2));
    p.drawLine(rechts, onder, rechts, 0);
}

void frmZwenteren::mousePressEvent(QMouseEvent *event)
{
    m_muisIngedrukt = true;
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
