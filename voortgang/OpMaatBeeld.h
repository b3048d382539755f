#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "OpMaat.h"

struct Antwoordregel;

// A child's "Op maat" rating after one of her answers that counted (the `Nummer`th).
struct NiveauPunt {
    int Nummer = 0;
    QDateTime Moment; // as recorded; the order is the order of the answers, never the clock
    double Vaardigheid = 0;

    bool operator==(const NiveauPunt &ander) const
    {
        return Nummer == ander.Nummer && Moment == ander.Moment && Vaardigheid == ander.Vaardigheid;
    }
};

// What the progress window shows of "Op maat" for one child: her rating after her answers and
// her chance of a right answer now, per target and level. `Fout` says in plain Dutch why it could
// not be read (or is not known here); `Aantal` 0 is a child without answers that counted.
struct OpMaatBeeld {
    static constexpr int Doelgetallen = 30;
    static constexpr int Niveaus = 4;

    QList<NiveauPunt> Verloop; // oldest first, at most NiveauVerloop::MaxPunten
    QList<double> Kansen;      // Doelgetallen × Niveaus, see Kans
    int Aantal = 0;            // her answers that counted
    QString Fout;

    double Kans(int doelgetal, int niveau) const
    {
        return Kansen.value((doelgetal - 1) * Niveaus + niveau - 1);
    }
    // Her chances on every target and level, as `model` has them now.
    void ZetKansen(const OpMaatModel &model);
};

// A child's rating followed answer by answer. A long history gives a thinned line: every answer
// while there are few, then every second, fourth... so at most MaxPunten points are kept however
// long it is, spread evenly, and the last answer always ends it.
class NiveauVerloop
{
public:
    static constexpr int MaxPunten = 512;

    // The rating after an answer that counted, with the model as it stands after it.
    void Voeg(const QDateTime &moment, const OpMaatModel &model);
    // Learns from an answer itself (a history read from elsewhere); false when it did not count.
    bool Verwerk(const Antwoordregel &regel);
    const OpMaatModel &Model() const { return m_model; }

    // The line and the chances of `nu` (her ratings as stored, which the drill uses).
    OpMaatBeeld Beeld(const OpMaatModel &nu) const;
    OpMaatBeeld Beeld() const { return Beeld(m_model); }

private:
    QList<NiveauPunt> m_punten;
    NiveauPunt m_laatste;
    int m_stap = 1;
    OpMaatModel m_model;
};
