#include "Verloop.h"

#include "Beoordeling.h"
#include "Oefening.h"

Verloop::Verloop(Oefenstaat &staat, QObject *parent) : QObject(parent), m_staat(staat)
{
    // A child counts along with the seconds on screen: the default coarse timer may drift by
    // up to five percent per tick.
    tmrTijd.setTimerType(Qt::PreciseTimer);
    tmrTijd.setInterval(1000);
    connect(&tmrTijd, &QTimer::timeout, this, &Verloop::Tik);
}

void Verloop::ZetFase(Fase fase, Pauze pauze)
{
    m_pauze = pauze;
    if (m_fase == fase)
        return;
    m_fase = fase;
    emit FaseVeranderd(fase);
}

void Verloop::LaatAftellen()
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

void Verloop::NaamGegeven()
{
    m_naamGegeven = true;
    if (m_fase != Fase::WachtOpNaam)
        return;
    ZetFase(Fase::Bezig);
    LaatAftellen();
}

void Verloop::NieuweOefening(bool getimed)
{
    m_getimed = getimed;
    // Stopped before it starts again, so a fresh exercise gets a full first second.
    tmrTijd.stop();
    if (m_fase == Fase::Einde)
        return;
    if (getimed)
        emit SecondenVeranderd(m_staat.Seconden);
    ZetFase(m_naamGegeven ? Fase::Bezig : Fase::WachtOpNaam);
    LaatAftellen();
}

bool Verloop::Beoordeel()
{
    // A click that slips in while the box of the same exercise is open is not judged again.
    if (m_fase == Fase::Beoordeeld || m_fase == Fase::Einde)
        return false;
    // No second runs out while the child reads the box; the next exercise starts again at 5.
    tmrTijd.stop();
    ZetFase(Fase::Beoordeeld);
    return true;
}

void Verloop::Tik()
{
    // Also covers a tick already queued when the phase changed: it must not count.
    if (m_fase != Fase::Bezig || !m_getimed) {
        tmrTijd.stop();
        return;
    }
    const bool tijdOm = AftelTik(m_staat);
    emit SecondenVeranderd(m_staat.Seconden);
    if (!tijdOm)
        return;
    tmrTijd.stop();
    ZetFase(Fase::Beoordeeld);
    emit TijdOm();
}

void Verloop::Pauzeer(Pauze reden)
{
    if (m_fase != Fase::Bezig && m_fase != Fase::Gepauzeerd)
        return;
    tmrTijd.stop();
    ZetFase(Fase::Gepauzeerd, reden);
}

void Verloop::KlikOpAchtergrond()
{
    if (m_fase == Fase::Gepauzeerd && m_pauze != Pauze::Verborgen)
        ZetFase(Fase::Bezig);
    LaatAftellen();
}

void Verloop::ZetVerborgen(bool verborgen)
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

bool Verloop::Sluit()
{
    if (m_fase == Fase::Einde)
        return false;
    tmrTijd.stop();
    ZetFase(Fase::Einde);
    return true;
}
