#pragma once

// Which of the things asked to be said the speech engine's states belong to. The engine tells
// only that it began or stopped speaking, not what: the end of a judgement that was cut off can
// come in after the next question was asked for, and must not pass for that question's end.
// Every id asked for is told ended exactly once: when it has been said, when it failed, or at
// once when something cut it off.
class Uitingen
{
public:
    // `id` (above 0) is asked for. Returns the one under way that it cuts off, else 0.
    int Zeg(int id);
    // Silence: returns the one under way that was cut off, else 0.
    int Stop();
    // The engine began speaking: what it says is the one asked for last.
    void Begonnen();
    // The engine is ready again. Returns the id that has now been said; 0 where the end belongs
    // to one cut off before, whose end was told already.
    int Klaar();
    // The engine failed: the one under way will not be said. Returns it, else 0.
    int Fout();
    // Asked for, its end not told yet; 0 for none.
    int Lopend() const { return m_lopend; }

private:
    int m_lopend = 0;
    bool m_begonnen = false; // the engine began speaking since m_lopend was asked for
};
