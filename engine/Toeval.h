#pragma once

#include <QtGlobal>

// The program's one pseudo-random generator: values uniform in [0, 1).
class Toeval
{
public:
    explicit Toeval(quint64 zaad);

    // The generator the whole program draws from; seeded from the clock on first use.
    // A test may assign a fixed-seed generator to it.
    static Toeval &Programma();

    // For tests: the clock that the seeding and the re-seeds mix in. The drawing re-seeds from
    // the clock between the answers of one exercise, so only a fixed clock makes a fixed seed
    // give the same exercises on every run. nullptr returns to the real clock.
    static void ZetKlok(quint64 (*klok)());

    double Trek();
    // Mixes the clock into the current state, so two re-seeds within one clock tick still
    // lead to different draws.
    void HerzaaiUitKlok();

private:
    quint64 Volgende();

    quint64 m_toestand[4];
};
