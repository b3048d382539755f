#include "Dril.h"

#include <algorithm>

#include "Beoordeling.h"
#include "Toeval.h"

Dril::Dril(Toeval &toeval, Klok &klok, QObject *parent)
    : QObject(parent), m_toeval(toeval), m_klok(klok), m_tmrTijd(klok.MaakWekker(true)),
      m_tmrGeluid(klok.MaakWekker(false)), m_tmrStem(klok.MaakWekker(false))
{
    connect(m_tmrTijd.get(), &Wekker::Af, this, &Dril::Tik);
    connect(m_tmrGeluid.get(), &Wekker::Af, this, &Dril::GeluidAfgelopen);
    connect(m_tmrStem.get(), &Wekker::Af, this, &Dril::LaatStemLos);
}

Dril::~Dril() = default;

void Dril::ZetDoelgetal(int doelgetal)
{
    m_instellingen.Doelgetal = std::clamp(doelgetal, 1, 30);
}

void Dril::ZetNiveauOptie(int optie)
{
    m_instellingen.NiveauOptie = optie >= 1 && optie <= 4 ? optie : 0;
}

void Dril::ZetTijd(bool aan)
{
    m_instellingen.Tijd = aan;
}

void Dril::ZetGeluid(bool aan)
{
    m_instellingen.Geluid = aan;
}

void Dril::OpMaatGevraagd()
{
    m_modelGevraagd = true;
    m_sindsVraag.clear();
}

void Dril::ZetOpMaatModel(const OpMaatModel &model)
{
    m_model = model;
    m_model.ZetKlasMoeilijkheden(m_klasMoeilijkheden);
    for (const OpMaatAntwoord &a : std::as_const(m_sindsVraag))
        m_model.Verwerk(a);
    m_modelGevraagd = false;
    m_sindsVraag.clear();
}

void Dril::ZetKlasMoeilijkheden(const QList<QPair<int, double>> &moeilijkheden)
{
    m_klasMoeilijkheden = moeilijkheden;
    m_model.ZetKlasMoeilijkheden(m_klasMoeilijkheden);
}

void Dril::ZetOpMaat(bool aan, double doelKans)
{
    m_opMaat = aan;
    m_doelKans = std::clamp(doelKans, 0.05, 0.95);
}

void Dril::ZetVoorlezen(bool aan)
{
    const bool las = LeestVoor();
    m_voorlezen = aan;
    VoorlezenVeranderd(las);
}

void Dril::ZetStemKlaar(bool klaar)
{
    const bool las = LeestVoor();
    m_stemKlaar = klaar;
    VoorlezenVeranderd(las);
}

void Dril::ZetStemZoekt(bool zoekt)
{
    m_stemZoekt = zoekt;
    VoorlezenVeranderd(LeestVoor());
}

void Dril::VoorlezenVeranderd(bool las)
{
    // Switched off, or no voice found for the question that waited for one: its countdown goes.
    if (!WachtOpStem())
        LaatStemLos();
    if (las && !LeestVoor()) {
        emit Zwijg();
    } else if (!las && LeestVoor() && !m_vraagGelezen &&
               (m_gemeldeFase == Fase::Bezig || HuidigePauze() == Pauze::Stem)) {
        // Possible from now on, with an exercise on screen: its question now. A countdown that
        // waited for the voice waits for the question to be read, a running one runs on.
        m_vraagGelezen = true;
        if (m_pauzes & StemBit)
            m_tmrStem->Start(LangsteVraagMs);
        emit LeesVraagVoor(m_staat);
    }
}

void Dril::LeesVraag()
{
    if (!WachtOpStem())
        return;
    // The five seconds are for answering: they start once the question has been heard.
    if (m_getimed) {
        m_pauzes |= StemBit;
        m_tmrStem->Start(LangsteVraagMs);
    }
    if (LeestVoor()) {
        m_vraagGelezen = true;
        emit LeesVraagVoor(m_staat);
    }
}

Dril::Pauze Dril::HuidigePauze() const
{
    if (m_meldingOpen)
        return Pauze::Melding;
    if (m_pauzes & VerborgenBit)
        return Pauze::Verborgen;
    if (m_pauzes & InstellingenBit)
        return Pauze::Instellingen;
    if (m_pauzes & MuziekBit)
        return Pauze::Muziekkeuze;
    if (m_pauzes & HelpBit)
        return Pauze::Help;
    if (m_pauzes & StemBit)
        return Pauze::Stem;
    return Pauze::Geen;
}

bool Dril::KanAntwoorden() const
{
    // The name prompt and the message boxes are modal: a click cannot come from behind them,
    // and a key must not either.
    return (m_stap == Fase::Bezig || m_stap == Fase::WachtOpNaam) && !m_meldingOpen &&
           !PaneelOpen();
}

void Dril::Werk()
{
    Fase fase = m_stap;
    if (m_stap == Fase::WachtOpNaam && m_meldingOpen)
        fase = Fase::MeldingOpen;
    else if (m_stap == Fase::Bezig)
        fase = m_meldingOpen ? Fase::MeldingOpen : m_pauzes ? Fase::Gepauzeerd : Fase::Bezig;

    // The time to answer runs while the child can answer: not behind the name prompt, a box,
    // help, settings or the hidden window; while the voice reads the question it does.
    const bool telt = m_stap == Fase::Bezig && !m_meldingOpen && (m_pauzes & ~StemBit) == 0;
    const qint64 nu = m_klok.Monotoon();
    if (m_bezigSinds >= 0 && !telt) {
        m_bedenktijd += nu - m_bezigSinds;
        m_bezigSinds = -1;
    } else if (m_bezigSinds < 0 && telt) {
        m_bezigSinds = nu;
    }

    // A countdown that runs already keeps its second.
    if (fase == Fase::Bezig && m_getimed) {
        if (!m_tmrTijd->Loopt())
            m_tmrTijd->Start(1000);
    } else {
        m_tmrTijd->Stop();
    }

    if (fase != m_gemeldeFase) {
        m_gemeldeFase = fase;
        emit FaseVeranderd(fase);
    }
}

void Dril::Start()
{
    if (m_stap == Fase::Einde)
        return;
    m_staat.Reset();
    NieuweOefening();
}

void Dril::NieuweOefening()
{
    // Stopped before it starts again, so a fresh exercise gets a full first second.
    m_tmrTijd->Stop();
    m_tmrGeluid->Stop();
    m_tmrStem->Stop();
    // The one place where the next exercise is chosen.
    m_opMaatOefening = m_opMaat;
    if (m_opMaat)
        m_model.NieuweOefening(m_staat, m_instellingen, m_doelKans, m_toeval, m_getallen);
    else
        ::NieuweOefening(m_staat, m_instellingen, m_toeval, m_getallen);
    m_getimed = m_instellingen.Tijd;
    // The time to answer starts anew with the exercise.
    m_bedenktijd = 0;
    m_bezigSinds = -1;
    // What is open over the exercise holds the next one too.
    m_pauzes &= ~StemBit;
    m_vraagGelezen = false;
    m_stap = m_naamGegeven ? Fase::Bezig : Fase::WachtOpNaam;
    emit OefeningGemaakt(m_staat);
    if (m_getimed)
        emit SecondenVeranderd(m_staat.Seconden);
    if (m_stap == Fase::Bezig)
        LeesVraag();
    Werk();
}

void Dril::NaamGegeven()
{
    m_naamGegeven = true;
    if (m_stap != Fase::WachtOpNaam)
        return;
    m_stap = Fase::Bezig;
    LeesVraag();
    Werk();
}

bool Dril::Antwoord(int knop)
{
    // A click that slips in while the box of the same exercise is open is not judged again.
    if (!KanAntwoorden() || knop < 0 || knop > 3)
        return false;
    // "Op maat" chose the level: the points follow the exercise as shown, not the option.
    Instellingen instellingen = m_instellingen;
    if (m_opMaatOefening)
        instellingen.NiveauOptie = m_staat.Niveau;
    Beoordeel(BeoordeelAntwoord(m_staat, knop, instellingen, m_getallen), knop);
    return true;
}

void Dril::Tik()
{
    // Also covers a tick already on its way when the phase changed: it must not count.
    if (m_gemeldeFase != Fase::Bezig || !m_getimed) {
        m_tmrTijd->Stop();
        return;
    }
    const bool tijdOm = AftelTik(m_staat);
    emit SecondenVeranderd(m_staat.Seconden);
    if (tijdOm)
        Beoordeel(BeoordeelTijdOm(m_staat), -1);
}

void Dril::Beoordeel(const Oordeel &oordeel, int knop)
{
    const bool tijdOm = oordeel.Resultaat == Uitkomst::TijdOm;
    // The question may still be read: the effect and the judgement come in its place.
    if (LeestVoor())
        emit Zwijg();
    m_tmrStem->Stop();
    m_pauzes &= ~StemBit;
    // No second runs out while the child hears and reads the judgement; the next exercise starts
    // again at 5.
    m_stap = m_instellingen.Geluid ? Fase::WachtOpGeluid : Fase::OordeelOpen;
    Werk();

    Uitslag &u = m_uitslag;
    u = Uitslag();
    u.Doelgetal = m_staat.Getal1;
    u.Niveau = m_staat.Niveau;
    u.Gegeven = m_staat.Getal2;
    u.JuistAntwoord = m_staat.Getal3;
    u.Knoppen = m_staat.Knoppen;
    u.AantalOef = m_staat.AantalOef;
    u.Knop = tijdOm ? -1 : knop;
    u.Antwoord = tijdOm ? QString() : m_staat.Antwoord;
    u.Resultaat = oordeel.Resultaat;
    u.Punten = oordeel.Punten;
    u.Score = m_staat.Score;
    u.DuurMs = m_bedenktijd;
    u.Getimed = m_getimed;
    u.Geluid = m_instellingen.Geluid;
    u.Moment = m_klok.Nu().toUTC();
    u.Titel = oordeel.Titel;
    u.Tekst = oordeel.Tekst;
    const OpMaatAntwoord geleerd{
        m_staat.Getal1.toInt(), u.Niveau, u.Gegeven, u.IsJuist(), tijdOm, u.DuurMs};
    m_model.Verwerk(geleerd);
    if (m_modelGevraagd)
        m_sindsVraag.append(geleerd);
    emit Beoordeeld(u);

    if (m_stap != Fase::WachtOpGeluid) {
        if (m_stap == Fase::OordeelOpen)
            OpenOordeel();
        return;
    }
    // The box follows the effect, as a child hears the answer first and then reads it; an
    // effect whose end is never told does not keep it away for good.
    m_tmrGeluid->Start(LangsteGeluidMs);
    emit SpeelGeluid(u.IsJuist());
}

void Dril::GeluidAfgelopen()
{
    if (m_stap != Fase::WachtOpGeluid)
        return;
    m_tmrGeluid->Stop();
    m_stap = Fase::OordeelOpen;
    OpenOordeel();
}

void Dril::OpenOordeel()
{
    Werk();
    emit ToonOordeel(m_uitslag);
    // The effect has ended: the judgement is read with the box on screen.
    if (LeestVoor())
        emit LeesOordeelVoor(m_uitslag);
}

void Dril::OordeelGesloten(int berichtKeuze)
{
    if (m_stap != Fase::OordeelOpen)
        return;
    m_staat.BerichtKeuze = berichtKeuze;
    // The judgement is not read on over the next exercise.
    if (LeestVoor())
        emit Zwijg();
    NieuweOefening();
    ToonVolgendeMelding();
}

void Dril::Meld(const QString &titel, const QString &tekst)
{
    if (m_stap == Fase::Einde)
        return;
    m_meldingen.append({titel, tekst});
    ToonVolgendeMelding();
}

void Dril::ToonVolgendeMelding()
{
    // One box at a time: a message waits for the drill's own box to close, and opens over
    // neither help nor the information window.
    if (m_meldingOpen || m_meldingen.isEmpty() ||
        (m_stap != Fase::Bezig && m_stap != Fase::WachtOpNaam) ||
        (m_pauzes & (HelpBit | VerborgenBit)))
        return;
    const auto [titel, tekst] = m_meldingen.takeFirst();
    m_meldingOpen = true;
    Werk();
    emit ToonMelding(titel, tekst);
}

void Dril::MeldingGesloten()
{
    if (!m_meldingOpen)
        return;
    m_meldingOpen = false;
    Werk();
    ToonVolgendeMelding();
}

void Dril::StemGezegd()
{
    LaatStemLos();
}

void Dril::LaatStemLos()
{
    m_tmrStem->Stop();
    if (!(m_pauzes & StemBit))
        return;
    m_pauzes &= ~StemBit;
    Werk();
}

int Dril::Bit(Pauze reden)
{
    switch (reden) {
    case Pauze::Help:
        return HelpBit;
    case Pauze::Instellingen:
        return InstellingenBit;
    case Pauze::Muziekkeuze:
        return MuziekBit;
    case Pauze::Verborgen:
        return VerborgenBit;
    case Pauze::Geen:
    case Pauze::Melding:
    case Pauze::Stem:
        break;
    }
    // The drill holds itself for its messages and the voice.
    return 0;
}

void Dril::Pauzeer(Pauze reden)
{
    if (m_stap == Fase::Einde)
        return;
    m_pauzes |= Bit(reden);
    Werk();
}

void Dril::Hervat(Pauze reden)
{
    if (!(m_pauzes & Bit(reden)))
        return;
    m_pauzes &= ~Bit(reden);
    Werk();
    ToonVolgendeMelding();
}

void Dril::KlikOpAchtergrond()
{
    Hervat(Pauze::Help);
}

void Dril::ZetVerborgen(bool verborgen)
{
    if (verborgen)
        Pauzeer(Pauze::Verborgen);
    else
        Hervat(Pauze::Verborgen);
}

bool Dril::Sluit()
{
    if (m_stap == Fase::Einde)
        return false;
    m_tmrGeluid->Stop();
    m_tmrStem->Stop();
    m_meldingen.clear();
    m_meldingOpen = false;
    m_stap = Fase::Einde;
    Werk();
    return true;
}
