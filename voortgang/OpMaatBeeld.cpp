#include "OpMaatBeeld.h"

#include "Antwoordregel.h"

void OpMaatBeeld::ZetKansen(const OpMaatModel &model)
{
    Kansen.clear();
    Kansen.reserve(Doelgetallen * Niveaus);
    for (int doelgetal = 1; doelgetal <= Doelgetallen; ++doelgetal) {
        for (int niveau = 1; niveau <= Niveaus; ++niveau)
            Kansen.append(model.Kans(doelgetal, niveau));
    }
}

void NiveauVerloop::Voeg(const QDateTime &moment, const OpMaatModel &model)
{
    m_laatste = {model.AantalAntwoorden(), moment, model.Vaardigheid()};
    if (m_laatste.Nummer % m_stap != 0)
        return;
    m_punten.append(m_laatste);
    if (m_punten.size() < MaxPunten)
        return;
    // Full: every other point goes, and from now on only every other is kept.
    m_stap *= 2;
    QList<NiveauPunt> gehouden;
    gehouden.reserve(MaxPunten);
    for (const NiveauPunt &punt : std::as_const(m_punten)) {
        if (punt.Nummer % m_stap == 0)
            gehouden.append(punt);
    }
    m_punten = gehouden;
}

bool NiveauVerloop::Verwerk(const Antwoordregel &regel)
{
    if (!m_model.Verwerk({regel.Doelgetal, regel.Niveau, regel.Gegeven, regel.Juist, regel.TijdOm,
                          regel.DuurMs}))
        return false;
    Voeg(regel.Moment, m_model);
    return true;
}

OpMaatBeeld NiveauVerloop::Beeld(const OpMaatModel &nu) const
{
    OpMaatBeeld beeld;
    beeld.Verloop = m_punten;
    if (m_laatste.Nummer > 0 && (m_punten.isEmpty() || m_punten.last().Nummer != m_laatste.Nummer))
        beeld.Verloop.append(m_laatste);
    beeld.Aantal = m_laatste.Nummer;
    beeld.ZetKansen(nu);
    return beeld;
}
