#include "frmZwenteren.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "Besturing.h"
#include "Helpvensters.h"
#include "Instellingenpaneel.h"
#include "KlikBeeld.h"
#include "Meldingvak.h"
#include "Muziekkeuze.h"
#include "Oefenvak.h"
#include "Ontwerp.h"
#include "Podium.h"
#include "Stemkoppeling.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmScores1.h"

using namespace Ontwerp;
using Tool = Gereedschapsbalk::Gereedschap;

frmZwenteren::frmZwenteren(Context &context, QWidget *parent)
    : QWidget(parent), m_ctx(context), m_dril(context.Kans, *context.Tijd)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProgrammaTitel());
    // The title scrolls; a screen reader names the window by this fixed name instead.
    setAccessibleName(QStringLiteral("Zwenteren"));
    // The controls lie on the design's stage, which stays centred on a wide screen. The tool
    // bar's box and the two lines belong to the window: a click on them is a click on the window.
    m_podium = new Podium(this, LaadBeeld(AchtergrondBeeld(), this));
    QWidget *toneel = m_podium->Toneel();
    m_podium->Vlak(Rechthoek(240, 7440, 4455, 855), Kleur(Lichtgeel));
    m_podium->Lijn(QLine(0, Px(8400), Px(12000), Px(8400)), Kleur(Wit), 2);
    m_podium->Lijn(QLine(Px(12000), Px(8400), Px(12000), 0),
                   QApplication::palette().color(QPalette::Button), 2);
    connect(m_podium, &Podium::Klik, this, &frmZwenteren::Form_Click);

    // The photo first, as the rest lies above it; then in reading order, which is also the
    // order in which Tab and a screen reader go: the exercise, the tool bar, the panels.
    img01 = Besturing::Beeld(toneel, QStringLiteral("img01"), 5640, 120, 6255, 8145);
    img01->setFrameStyle(QFrame::Box | QFrame::Plain);
    img01->setLineWidth(int(Dikte(1)));
    img01->setAccessibleName(QStringLiteral("foto"));
    m_oefening = new Oefenvak(toneel);
    m_balk = new Gereedschapsbalk(toneel);
    m_balk->ZetMuziekAan(m_ctx.Geluid->MuziekToestand() != Audio::Gestopt);
    m_instellingen = new Instellingenpaneel(toneel, m_dril.HuidigeInstellingen(),
                                            m_ctx.Keuzes->Voorlezen(), m_ctx.Keuzes->GrootScherm());
    m_muziek = new Muziekkeuze(toneel);
    m_stem = new Stemkoppeling(m_ctx, m_dril, *m_instellingen, this);
    m_help = new Helpvensters(m_ctx.Mappen.DataBestand(QStringLiteral("Help.txt")), this);
    m_instellingen->ZetOpMaat(m_ctx.Keuzes->OpMaat(), m_ctx.Keuzes->OpMaatStand());
    ZetOpMaat();

    VerbindDril();
    VerbindDelen();
    if (KlasOpslag *klas = m_ctx.Klas.get()) {
        // "Op maat" starts an item this child has seen little where her class finds it.
        m_dril.ZetKlasMoeilijkheden(klas->Moeilijkheden());
        connect(klas, &KlasOpslag::KlasMoeilijkheden, this,
                [this](const QList<QPair<int, double>> &moeilijkheden) {
                    m_dril.ZetKlasMoeilijkheden(moeilijkheden);
                });
    }
    if (m_ctx.Historie) {
        // Trouble with the history is told over the photo; the drill goes on.
        lblGeschiedenis = new Meldingvak(toneel);
        Ontwerp::Plaats(lblGeschiedenis, 5700, 7380, 6135, 825);
        connect(m_ctx.Historie.get(), &Geschiedenis::Melding, lblGeschiedenis, &Meldingvak::Toon);
        if (const QStringList eerder = m_ctx.Historie->Meldingen(); !eerder.isEmpty())
            lblGeschiedenis->Toon(eerder.last());
    }

    tmrFoto = m_ctx.Tijd->MaakWekker(true);
    connect(tmrFoto.get(), &Wekker::Af, this, &frmZwenteren::tmrFoto_Timer);
    tmrTitel = m_ctx.Tijd->MaakWekker(true);
    connect(tmrTitel.get(), &Wekker::Af, this, &frmZwenteren::tmrTitel_Timer);

    Load();
    tmrFoto->Start(6000);
    tmrTitel->Start(600);
}

frmZwenteren::~frmZwenteren() = default;

void frmZwenteren::VerbindDril()
{
    connect(&m_dril, &Dril::OefeningGemaakt, this, [this](const Oefenstaat &staat) {
        m_oefening->ToonOefening(staat, m_dril.HuidigeInstellingen().Tijd);
    });
    connect(&m_dril, &Dril::SecondenVeranderd, m_oefening, &Oefenvak::ToonSeconden);
    connect(&m_dril, &Dril::Beoordeeld, this, &frmZwenteren::BewaarUitslag);
    connect(&m_dril, &Dril::Beoordeeld, m_oefening, &Oefenvak::ToonUitslag);
    connect(&m_dril, &Dril::SpeelGeluid, this,
            [this](bool juist) { m_ctx.Geluid->SpeelGeluid(juist ? GeluidGoed : GeluidFout); });
    connect(m_ctx.Geluid.get(), &Audio::GeluidAfgelopen, &m_dril, &Dril::GeluidAfgelopen);
    connect(&m_dril, &Dril::ToonOordeel, this, &frmZwenteren::OpenOordeel);
    connect(&m_dril, &Dril::ToonMelding, this, &frmZwenteren::OpenMelding);
    connect(m_ctx.Scores.get(), &ScoreOpslag::SchrijfFout, this, &frmZwenteren::MeldSchrijfFout);
}

void frmZwenteren::VerbindDelen()
{
    connect(m_oefening, &Oefenvak::Gekozen, &m_dril, &Dril::Antwoord);
    connect(m_balk, &Gereedschapsbalk::Gekozen, this, &frmZwenteren::Gereedschap);
    connect(m_help, &Helpvensters::Veranderd, this,
            [this](bool open) { Houd(Dril::Pauze::Help, open); });

    connect(m_instellingen, &Instellingenpaneel::DoelgetalGewijzigd, this, [this](int doelgetal) {
        m_dril.ZetDoelgetal(doelgetal);
        m_oefening->ToonDoelgetal(doelgetal);
    });
    connect(m_instellingen, &Instellingenpaneel::NiveauGekozen, &m_dril, &Dril::ZetNiveauOptie);
    connect(m_instellingen, &Instellingenpaneel::TijdGewijzigd, &m_dril, &Dril::ZetTijd);
    connect(m_instellingen, &Instellingenpaneel::GeluidGewijzigd, &m_dril, &Dril::ZetGeluid);
    connect(m_instellingen, &Instellingenpaneel::VoorlezenGewijzigd, m_stem,
            &Stemkoppeling::VoorlezenGewijzigd);
    connect(m_instellingen, &Instellingenpaneel::GrootSchermGewijzigd, this, [this](bool aan) {
        m_ctx.Keuzes->ZetGrootScherm(aan);
        m_instellingen->ToonExtra(QStringLiteral("Het scherm verandert bij de volgende start."));
    });
    // "Op maat" and how hard it asks: kept, and taken by the drill that the panel's closing starts.
    connect(m_instellingen, &Instellingenpaneel::OpMaatGewijzigd, this, [this](bool aan) {
        m_ctx.Keuzes->ZetOpMaat(aan);
        ZetOpMaat();
    });
    connect(m_instellingen, &Instellingenpaneel::OpMaatStandGekozen, this, [this](int stand) {
        m_ctx.Keuzes->ZetOpMaatStand(stand);
        ZetOpMaat();
    });
    connect(m_instellingen, &Instellingenpaneel::Gesloten, this, [this](bool metToetsen) {
        if (metToetsen)
            m_balk->GeefFocus(Tool::Instellen);
        Houd(Dril::Pauze::Instellingen, false);
        Load();
    });

    connect(m_muziek, &Muziekkeuze::DeuntjeGekozen, this,
            [this](Deuntje deuntje) { m_ctx.Geluid->KiesDeuntje(deuntje); });
    connect(m_muziek, &Muziekkeuze::Gesloten, this, [this](bool metToetsen) {
        m_balk->ZetBeschikbaar(Tool::Muziekkeuze, true);
        if (metToetsen)
            m_balk->GeefFocus(Tool::Muziekkeuze);
        Houd(Dril::Pauze::Muziekkeuze, false);
        m_ctx.Geluid->SpeelGekozenMuziek();
        m_balk->ZetMuziekAan(true);
    });
}

void frmZwenteren::ToonGemaximaliseerd()
{
    Maximaliseer(this);
}

void frmZwenteren::ZetOpMaat()
{
    static constexpr OpMaatModel::Stand standen[] = {
        OpMaatModel::Stand::Makkelijk, OpMaatModel::Stand::Gewoon, OpMaatModel::Stand::Uitdagend};
    m_dril.ZetOpMaat(m_ctx.Keuzes->OpMaat(),
                     OpMaatModel::DoelKans(standen[qBound(0, m_ctx.Keuzes->OpMaatStand(), 2)]));
}

void frmZwenteren::LeesOpMaat()
{
    // What the child has shown before, from her history, read on its thread; the drill goes on
    // meanwhile and learns the answers given until it comes again on top of it.
    if (!m_ctx.Historie)
        return;
    const QString naam = m_ctx.SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : m_ctx.SpelerNaam;
    m_dril.OpMaatGevraagd();
    m_ctx.Historie->Vraag(
        this,
        [naam](Geschiedenisbestand &bestand) {
            OpMaatModel model;
            bestand.OpMaatVan(naam, model);
            return model;
        },
        [this](const OpMaatModel &model) { m_dril.ZetOpMaatModel(model); });
}

void frmZwenteren::StartAftellen()
{
    LeesOpMaat();
    m_dril.NaamGegeven();
}

QRect frmZwenteren::FotoVak(int niveauOptie)
{
    // The right edge stays at 11895 for every level.
    const int links = 5640 + 240 * (qBound(1, niveauOptie, 4) - 1);
    return Rechthoek(links, 120, 11895 - links, 8145);
}

QRect frmZwenteren::DiplomaVak()
{
    return Rechthoek(-240, 2760, 3855, 5025);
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
    // A missing or unreadable diploma leaves its place empty; it is a picture of the window,
    // where a click is no click on the window.
    img02 = OpMaat(LaadBeeld(m_ctx.Mappen.BeeldBestand(DiplomaBestand()), this),
                   DiplomaVak().size(), this);
    m_podium->ZetBeeld(DiplomaVak(), img02);

    m_oefening->MaakLeeg();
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

void frmZwenteren::OpenOordeel(const Uitslag &uitslag)
{
    m_box = Berichtvenster(
        this, QMessageBox::Information, uitslag.Titel, uitslag.Tekst, QMessageBox::Ok,
        QMessageBox::NoButton,
        [this](int keuze) {
            m_box.clear();
            m_dril.OordeelGesloten(keuze);
        },
        [this] { return m_oefening->VrijTeHouden(); });
    emit OordeelGetoond(m_box);
}

void frmZwenteren::OpenMelding(const QString &titel, const QString &tekst)
{
    m_box = Berichtvenster(this, QMessageBox::Warning, titel, tekst, QMessageBox::Ok,
                           QMessageBox::NoButton, [this](int) {
                               m_box.clear();
                               m_dril.MeldingGesloten();
                           });
}

void frmZwenteren::BewaarUitslag(const Uitslag &uitslag)
{
    // The list window exists from the first answer on, hidden, and shows every update.
    Scorelijst();
    m_ctx.Scores->BewaarScore(m_ctx.SpelerNaam, uitslag.Score, uitslag.Niveau);
    if (m_ctx.Historie)
        m_ctx.Historie->Bewaar(uitslag, m_ctx.SpelerNaam);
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
    m_dril.Meld(QStringLiteral("SCORES"), tekst);
}

frmScores1 *frmZwenteren::Scorelijst()
{
    if (!m_scorelijst)
        m_scorelijst = new frmScores1(m_ctx);
    return m_scorelijst;
}

void frmZwenteren::Form_Click()
{
    m_help->SluitAlle();
    m_dril.KlikOpAchtergrond();
    m_oefening->ZetBeschikbaar(!m_dril.PaneelOpen());
}

void frmZwenteren::Gereedschap(Gereedschapsbalk::Gereedschap gereedschap)
{
    switch (gereedschap) {
    case Tool::Info: {
        auto *info = new frmGebruik(m_ctx, this);
        info->ToonGemaximaliseerd();
        hide();
        break;
    }
    case Tool::Muziek:
        m_ctx.Geluid->MuziekAanUit();
        m_balk->ZetMuziekAan(m_ctx.Geluid->MuziekToestand() != Audio::Gestopt);
        break;
    case Tool::Muziekkeuze:
        if (m_muziek->IsOpen())
            return;
        m_balk->ZetBeschikbaar(Tool::Muziekkeuze, false);
        Houd(Dril::Pauze::Muziekkeuze, true);
        m_muziek->Open();
        break;
    case Tool::Help:
        m_help->Open();
        break;
    case Tool::Instellen:
        Houd(Dril::Pauze::Instellingen, true);
        m_instellingen->Open();
        break;
    case Tool::Sluiten:
        imgSluiten_Click();
        break;
    }
}

void frmZwenteren::Houd(Dril::Pauze reden, bool open)
{
    if (open)
        m_dril.Pauzeer(reden);
    else
        m_dril.Hervat(reden);
    // Behind what is open the answers are out of reach, also for Tab.
    m_oefening->ZetBeschikbaar(!m_dril.PaneelOpen());
}

void frmZwenteren::imgSluiten_Click()
{
    // The question is asked once, however the closing was started.
    if (m_dril.Sluit())
        SluitVraag();
}

void frmZwenteren::SluitVraag()
{
    // A box of the drill that is still open gives way to the question.
    if (m_box)
        m_box->close();
    Berichtvenster(this, QMessageBox::Information, QStringLiteral("EINDE VAN 'GRINSEL'."),
                   QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, [this](int keuze) {
                       if (keuze == QMessageBox::Yes) {
                           frmScores1 *lijst = Scorelijst();
                           lijst->show();
                           lijst->raise();
                           // The keys go to it: Return presses its "Sluiten".
                           lijst->activateWindow();
                       } else {
                           auto *einde = new frmEinde(m_ctx);
                           einde->ToonGemaximaliseerd();
                       }
                       m_help->SluitAlle();
                       m_magSluiten = true;
                       close();
                   });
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
    // Escape closes the panel the keys are in, as its own button does.
    if (kaal && toets == Qt::Key_Escape && (m_instellingen->IsOpen() || m_muziek->IsOpen())) {
        event->accept();
        if (m_instellingen->IsOpen())
            m_instellingen->Sluit();
        else
            m_muziek->Sluit();
        return;
    }
    int knop = -1;
    if (kaal && toets >= Qt::Key_1 && toets <= Qt::Key_4)
        knop = toets - Qt::Key_1;
    else if (kaal && (toets == Qt::Key_Return || toets == Qt::Key_Enter))
        knop = m_oefening->KnopMetFocus();
    if (knop < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down must not answer the next exercise too.
    if (!event->isAutoRepeat() && !QApplication::activeModalWidget())
        m_oefening->Druk(knop);
}
