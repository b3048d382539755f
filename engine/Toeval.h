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

    double Trek();
    // Mixes the clock into the current state, so two re-seeds within one clock tick still
    // lead to different draws.
    void HerzaaiUitKlok();

private:
    quint64 Volgende();

    quint64 m_toestand[4];
};
