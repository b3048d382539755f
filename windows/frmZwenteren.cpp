#include "frmZwenteren.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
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

using namespace Ontwerp;

// Tags of optMuziek(0) to optMuziek(6): the number of the tune each option chooses.
const std::array<const char *, 7> MuziekTags = {"5", "1", "2", "7", "4", "3", "6"};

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
    ZetTekstKleur(knop, Kleur(kleur));
    return knop;
}

void ToonGetal(QLabel *label, qint64 getal)
{
    label->setText(QString::number(getal));
    label->resize(qMax(Px(GetalBreedte), label->sizeHint().width()), label->height());
}

} // namespace

frmZwenteren::frmZwenteren(QWidget *parent) : QWidget(parent)
{
    hetVenster = this;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProgrammaTitel());

    m_achtergrond = LaadBeeld(AchtergrondBeeld(), this);
    imgGoed = LaadBeeld(QStringLiteral(":/beelden/goed.png"), this);
    imgFout = LaadBeeld(QStringLiteral(":/beelden/fout.png"), this);

    MaakBesturing();

    connect(&m_verloop, &Verloop::SecondenVeranderd, this,
            [this](int seconden) { lblTijd->setText(QString::number(seconden)); });
    connect(&m_verloop, &Verloop::TijdOm, this, &frmZwenteren::TijdOm);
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
    Maximaliseer(this);
}

void frmZwenteren::StartAftellen()
{
    m_verloop.NaamGegeven();
}

void frmZwenteren::MaakBesturing()
{
    MaakBeelden();
    MaakOefenvak();
    MaakGereedschap();
    MaakAntwoordKnoppen();
    MaakInstellingen();
    MaakMuziekKeuze();
}

void frmZwenteren::MaakBeelden()
{
    img02 = MaakBeeld(this, QStringLiteral("img02"), -240, 2760, 3855, 5025);
    img01 = MaakBeeld(this, QStringLiteral("img01"), 5640, 120, 6255, 8145);
    img01->setFrameStyle(QFrame::Box | QFrame::Plain);
    img01->setLineWidth(1);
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
        KlikBeeld **beeld;
        const char *naam;
        int links;
        const char *icoon;
        const char *tip;
        void (frmZwenteren::*klik)();
    };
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
    for (const auto &g : gereedschap) {
        KlikBeeld *beeld = MaakBeeld(this, QString::fromLatin1(g.naam), g.links, 7560, 630, 630);
        ToonAfbeelding(beeld, QStringLiteral(":/beelden/%1.png").arg(g.icoon));
        beeld->setToolTip(QString::fromUtf8(g.tip));
        connect(beeld, &KlikBeeld::Klik, this, g.klik);
        *g.beeld = beeld;
    }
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
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmZwenteren::HScroll1_Change);

    fraInstellen2 =
        MaakFrame(this, QStringLiteral("fraInstellen2"), QStringLiteral("welke getallen ?"), 1920,
                  2640, 2775, 2415, frameFont, Blauw);
    const char *niveaus[] = {"eenheden", "tienden", "honderdsten", "duizendsten"};
    QRadioButton **opties[] = {&opt1, &opt2, &opt3, &opt4};
    for (int i = 0; i < 4; ++i)
        *opties[i] = MaakKeuze<QRadioButton>(fraInstellen2, QStringLiteral("opt%1").arg(i + 1),
                                             QString::fromUtf8(niveaus[i]), 120, 360 + 480 * i,
                                             2295, 495, Tekstletter(), Donkerrood);
    opt1->setChecked(true);

    fraInstellen3 = MaakFrame(this, QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"),
                              1920, 5880, 2775, 1455, frameFont, Blauw);
    chkGeluid = MaakKeuze<QCheckBox>(fraInstellen3, QStringLiteral("chkGeluid"),
                                     QStringLiteral("aan / uit"), 240, 480, 1695, 255,
                                     Tekstletter(), Donkerrood);
    chkGeluid->setChecked(true);
    cmdInstellen = MaakKnop(fraInstellen3, QStringLiteral("cmdInstellen"), SluitenTekst(), 840, 840,
                            1095, 495, Arial(15.75));
    ZetKnopKleur(cmdInstellen, Kleur(Groen));
    connect(cmdInstellen, &QPushButton::clicked, this, &frmZwenteren::cmdInstellen_Click);

    fraInstellen4 =
        MaakFrame(this, QStringLiteral("fraInstellen4"), QStringLiteral("tegen de tijd ?"), 1920,
                  5040, 2775, 855, frameFont, Blauw);
    // The countdown gives five seconds, so the caption says five.
    chkTijd =
        MaakKeuze<QCheckBox>(fraInstellen4, QStringLiteral("chkTijd"), QStringLiteral("5 seconden"),
                             240, 480, 2415, 255, Tekstletter(), Donkerrood);
    chkTijd->setChecked(true);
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
        optie->setProperty("Tag", QString::fromLatin1(MuziekTags[m.index]));
        const int index = m.index;
        connect(optie, &QRadioButton::clicked, this, [this, index] { optMuziek_Click(index); });
        optMuziek[m.index] = optie;
    }
    cmdMuziekKeuze = MaakKnop(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                              720, 3000, 855, 375, optieFont);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmZwenteren::cmdMuziekKeuze_Click);
}

QRect frmZwenteren::FotoVak(int niveauOptie)
{
    // The right edge stays at 11895 for every level.
    const int links = 5640 + 240 * (qBound(1, niveauOptie, 4) - 1);
    return Rechthoek(links, 120, 11895 - links, 8145);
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
    TitelTekst = QString(30, QLatin1Char(' ')) + ProgrammaTitel();

    FotoNummer = qBound(1, int(Toeval::Programma().Trek() * 10 + 1), 10);
    ToonFoto();
    const int optie = LeesInstellingen().NiveauOptie;
    if (optie != 0)
        img01->setGeometry(FotoVak(optie));
    ToonAfbeelding(img02, Paden::BeeldBestand(DiplomaBestand()));

    Staat.Reset();
    for (QPushButton *knop : cmdAntwoord) {
        ZetKnopKleur(knop, Kleur(Cyaan));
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
    ToonAfbeelding(img01, Paden::BeeldBestand(QStringLiteral("ierland%1.jpg").arg(FotoNummer)));
}

void frmZwenteren::NieuweOefening()
{
    imgControle->hide();
    const Instellingen ins = LeesInstellingen();
    ::NieuweOefening(Staat, ins, Toeval::Programma(), m_getallen);

    lblTijd->setVisible(ins.Tijd);
    lblTijd2->setVisible(ins.Tijd);
    ToonGetal(lblAantalOef, Staat.AantalOef);
    for (int i = 0; i < 4; ++i) {
        ZetKnopKleur(cmdAntwoord[i], Kleur(Cyaan));
        cmdAntwoord[i]->setText(Staat.Knoppen[i]);
    }
    lblVraag2->setText(Staat.Getal2);
    lblVraag2->adjustSize();
    m_verloop.NieuweOefening(ins.Tijd);
}

void frmZwenteren::cmdAntwoord_Click(int index)
{
    // One judgement per exercise, also when a click slips in while a box is open.
    if (index < 0 || index > 3 || !m_verloop.Beoordeel())
        return;
    const Oordeel oordeel = BeoordeelAntwoord(Staat, index, LeesInstellingen(), m_getallen);
    ToonOordeel(oordeel, index);
    NaHetAntwoord();
}

void frmZwenteren::TijdOm()
{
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
        ZetKnopKleur(cmdAntwoord[knop], Kleur(juist ? Groen : Rood));
    ToonGetal(lblScore, Staat.Score);

    Staat.BerichtKeuze = Ontwerp::Berichtvenster(this, QMessageBox::Information, oordeel.Titel,
                                                 oordeel.Tekst, QMessageBox::Ok);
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
    Ontwerp::Berichtvenster(this, QMessageBox::Warning, QStringLiteral("SCORES"), tekst,
                            QMessageBox::Ok);
}

void frmZwenteren::Form_Click()
{
    frmHelp::SluitAlle();
    m_verloop.KlikOpAchtergrond();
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
    m_verloop.Pauzeer(Verloop::Pauze::Help);
    auto *help = new frmHelp;
    help->show();
}

void frmZwenteren::imgInstellen_Click()
{
    m_verloop.Pauzeer(Verloop::Pauze::Instellingen);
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
    Staat.BerichtKeuze = Ontwerp::Berichtvenster(
        this, QMessageBox::Information, QStringLiteral("EINDE VAN 'GRINSEL'."),
        QStringLiteral("Wil je de 10 hoogste scores zien ?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes);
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
    // The question is asked once, however the closing was started.
    if (!m_verloop.Sluit())
        return;
    SluitVraag();
    close();
}

void frmZwenteren::closeEvent(QCloseEvent *event)
{
    // A close request from the window system takes the program's own way out.
    if (m_verloop.Sluit())
        SluitVraag();
    event->accept();
}

void frmZwenteren::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_verloop.ZetVerborgen(true);
}

void frmZwenteren::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_verloop.ZetVerborgen(false);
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
    const int onder = Px(8400);
    const int rechts = Px(12000);
    p.setPen(QPen(Kleur(Wit), 2));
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
