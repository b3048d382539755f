#include "Toeval.h"

#include <chrono>

// xoshiro256** (Blackman and Vigna), its state filled through splitmix64.

namespace
{

quint64 SplitMix64(quint64 &x)
{
    quint64 z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

quint64 Rotl(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

quint64 KlokNanoseconden()
{
    using namespace std::chrono;
    const auto wand = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    const auto stap = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    return quint64(wand) ^ Rotl(quint64(stap), 32);
}

} // namespace

Toeval::Toeval(quint64 zaad)
{
    for (quint64 &w : m_toestand)
        w = SplitMix64(zaad);
}

Toeval::Toeval() : Toeval(KlokNanoseconden()) {}

void Toeval::ZetKlok(Klok klok)
{
    m_klok = std::move(klok);
}

quint64 Toeval::KlokNu() const
{
    return m_klok ? m_klok() : KlokNanoseconden();
}

quint64 Toeval::Volgende()
{
    quint64 *s = m_toestand;
    const quint64 uit = Rotl(s[1] * 5, 7) * 9;
    const quint64 t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return uit;
}

double Toeval::Trek()
{
    // The top 53 bits: every value a multiple of 2^-53, below 1.
    return double(Volgende() >> 11) * 0x1.0p-53;
}

void Toeval::HerzaaiUitKlok()
{
    // The clock is mixed into the state rather than replacing it: an output of the current
    // state goes into the mix, so two re-seeds within one clock tick still part ways.
    quint64 x = KlokNu() ^ Volgende();
    for (quint64 &w : m_toestand)
        w ^= SplitMix64(x);
    if ((m_toestand[0] | m_toestand[1] | m_toestand[2] | m_toestand[3]) == 0)
        m_toestand[0] = 1; // the one state xoshiro never leaves
}
