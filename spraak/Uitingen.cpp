#include "Uitingen.h"

#include <utility>

int Uitingen::Zeg(int id)
{
    const int afgebroken = std::exchange(m_lopend, id);
    m_begonnen = false;
    return afgebroken;
}

int Uitingen::Stop()
{
    m_begonnen = false;
    return std::exchange(m_lopend, 0);
}

void Uitingen::Begonnen()
{
    if (m_lopend != 0)
        m_begonnen = true;
}

int Uitingen::Klaar()
{
    // Ready before the engine began on the last one asked: the end of what that one cut off.
    if (!m_begonnen)
        return 0;
    m_begonnen = false;
    return std::exchange(m_lopend, 0);
}

int Uitingen::Fout()
{
    m_begonnen = false;
    return std::exchange(m_lopend, 0);
}
