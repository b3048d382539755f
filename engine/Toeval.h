#pragma once

#include <QtGlobal>
#include <functional>

// The program's one pseudo-random generator: values uniform in [0, 1). The program context holds
// the one the program draws from; tests make their own.
class Toeval
{
public:
    // The clock that the seeding and the re-seeds mix in, in nanoseconds.
    using Klok = std::function<quint64()>;

    explicit Toeval(quint64 zaad);
    // Seeded from the real clock.
    Toeval();

    // For tests: another clock. The drawing re-seeds from the clock between the answers of one
    // exercise, so only a fixed clock makes a fixed seed give the same exercises on every run.
    // An empty clock returns to the real one.
    void ZetKlok(Klok klok);

    double Trek();
    // Mixes the clock into the current state, so two re-seeds within one clock tick still
    // lead to different draws.
    void HerzaaiUitKlok();

private:
    quint64 Volgende();
    quint64 KlokNu() const;

    quint64 m_toestand[4];
    Klok m_klok;
};
