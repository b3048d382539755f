#include "Dril.h"

#include <QElapsedTimer>
#include <algorithm>

#include "Beoordeling.h"
#include "Toeval.h"

Dril::Dril(Toeval &toeval, QObject *parent) : QObject(parent), m_toeval(toeval)
{
    auto sinds = std::make_shared<QElapsedTimer>();
    sinds->start();
    m_klokken = {[sinds] { return sinds->elapsed(); },
                 [] { return QDateTime::currentDateTimeUtc(); }};
    // A child counts along with the seconds on screen: the default coarse timer may drift by
    // up to five percent per tick.
    tmrTijd.setTimerType(Qt::PreciseTimer);
    tmrTijd.setInterval(1000);
    connect(&tmrTijd, &QTimer::timeout, this, &Dril::Tik);
}

void Dril::ZetKlokken(Klokken klokken)
{
    m_klokken = std::move(klokken);
}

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

void Dril::ZetFase(Fase fase, Pauze pauze)
{
    m_pauze = pauze;
    if (m_fase == fase)
        return;
    // The time to answer runs in Bezig only: not behind the name prompt, help or settings.
    const qint64 nu = m_klokken.Monotoon();
    if (m_fase == Fase::Bezig && m_bezigSinds >= 0)
        m_bedenktijd += nu - m_bezigSinds;
    m_bezigSinds = fase == Fase::Bezig ? nu : -1;
    m_fase = fase;
    emit FaseVeranderd(fase);
}

void Dril::LaatAftellen()
{
    if (m_fase != Fase::Bezig || !m_getimed)
        return;
    // Behind the information window the countdown waits with the seconds it has left.
    if (m_verborgen) {
        ZetFase(Fase::Gepauzeerd, Pauze::Verborgen);
        return;
    }
    if (!tmrTijd.isActive())
        tmrTijd.start();
}

void Dril::Start()
{
    if (m_fase == Fase::Einde)
        return;
    m_staat.Reset();
    NieuweOefening();
}

void Dril::NieuweOefening()
{
    // Stopped before it starts again, so a fresh exercise gets a full first second.
    tmrTijd.stop();
    ::NieuweOefening(m_staat, m_instellingen, m_toeval, m_getallen);
    m_getimed = m_instellingen.Tijd;
    // The time to answer starts anew with the exercise.
    m_bedenktijd = 0;
    if (m_fase == Fase::Bezig)
        m_bezigSinds = m_klokken.Monotoon();
    ZetFase(m_naamGegeven ? Fase::Bezig : Fase::WachtOpNaam);
    emit OefeningGemaakt(m_staat);
    if (m_getimed)
        emit SecondenVeranderd(m_staat.Seconden);
    LaatAftellen();
}

void Dril::NaamGegeven()
{
    m_naamGegeven = true;
    if (m_fase != Fase::WachtOpNaam)
        return;
    ZetFase(Fase::Bezig);
    LaatAftellen();
}

bool Dril::Antwoord(int knop)
{
    // A click that slips in while the box of the same exercise is open is not judged again.
    if (m_fase == Fase::Beoordeeld || m_fase == Fase::Einde)
        return false;
    Beoordeel(BeoordeelAntwoord(m_staat, knop, m_instellingen, m_getallen), knop);
    return true;
}

void Dril::Tik()
{
    // Also covers a tick already queued when the phase changed: it must not count.
    if (m_fase != Fase::Bezig || !m_getimed) {
        tmrTijd.stop();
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
    // No second runs out while the child reads the box; the next exercise starts again at 5.
    tmrTijd.stop();
    ZetFase(Fase::Beoordeeld);

    Uitslag u;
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
    u.Moment = m_klokken.Nu().toUTC();
    u.Titel = oordeel.Titel;
    u.Tekst = oordeel.Tekst;
    emit Beoordeeld(u);
}

void Dril::Verder(int berichtKeuze)
{
    if (m_fase != Fase::Beoordeeld)
        return;
    m_staat.BerichtKeuze = berichtKeuze;
    NieuweOefening();
}

void Dril::Pauzeer(Pauze reden)
{
    if (m_fase != Fase::Bezig && m_fase != Fase::Gepauzeerd)
        return;
    tmrTijd.stop();
    ZetFase(Fase::Gepauzeerd, reden);
}

void Dril::KlikOpAchtergrond()
{
    if (m_fase == Fase::Gepauzeerd && m_pauze != Pauze::Verborgen)
        ZetFase(Fase::Bezig);
    LaatAftellen();
}

void Dril::ZetVerborgen(bool verborgen)
{
    m_verborgen = verborgen;
    if (verborgen) {
        // A countdown held by help stays held; only a running one waits for the showing.
        if (m_fase == Fase::Bezig && tmrTijd.isActive()) {
            tmrTijd.stop();
            ZetFase(Fase::Gepauzeerd, Pauze::Verborgen);
        }
        return;
    }
    if (m_fase == Fase::Gepauzeerd && m_pauze == Pauze::Verborgen) {
        ZetFase(Fase::Bezig);
        LaatAftellen();
    }
}

bool Dril::Sluit()
{
    if (m_fase == Fase::Einde)
        return false;
    tmrTijd.stop();
    ZetFase(Fase::Einde);
    return true;
}
