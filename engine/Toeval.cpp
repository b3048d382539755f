// Stub: being written.
#include "Toeval.h"
#include <QRandomGenerator>
Toeval::Toeval(quint64 zaad) : m_toestand{zaad, 0, 0, 0} {}
Toeval &Toeval::Programma()
{
    static Toeval t(1);
    return t;
}
double Toeval::Trek() { return QRandomGenerator::global()->generateDouble(); }
void Toeval::HerzaaiUitKlok() {}
