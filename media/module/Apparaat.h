#pragma once

#include "GeluidModule.h"

#include <SDL_stdinc.h>
#include <atomic>
#include <mutex>
#include <vector>

struct Mix_Chunk;

// The audio device, on which music and sound effects mix, and the effects themselves.
class Apparaat
{
public:
    // Opens the device. Without a usable sound card it opens SDL's silent dummy driver and says
    // so on standard error; when not even that opens, every effect ends at once.
    explicit Apparaat(Geluidmelder *melder);
    ~Apparaat();
    Apparaat(const Apparaat &) = delete;
    Apparaat &operator=(const Apparaat &) = delete;

    bool IsOpen() const { return m_open; }
    bool IsStil() const { return m_stil || !m_open; }
    int Frequentie() const { return m_frequentie; }
    int Kanalen() const { return m_kanalen; }

    // The music: `haak` adds it to every mixed block (signed 16-bit frames of Kanalen()), on the
    // audio thread. nullptr takes it off; once that returns, the hook runs no more.
    using MuziekHaak = void (*)(void *data, Uint8 *stroom, int lengte);
    void ZetMuziekHaak(MuziekHaak haak, void *data);

    void SpeelGeluid(quint64 id, const QByteArray &wav);

private:
    static void KanaalKlaar(int kanaal);
    Mix_Chunk *Chunk(quint64 id, const QByteArray &wav);

    struct Bewaard {
        quint64 id;
        Mix_Chunk *chunk;
    };

    Geluidmelder *m_melder;
    bool m_open = false;
    bool m_stil = false;
    int m_frequentie = GeluidModule::Frequentie;
    int m_kanalen = 2;
    std::mutex m_effectSlot;
    std::vector<Bewaard> m_chunks; // the last few effects, last used last
    // An effect is playing whose end the melder has not heard yet.
    std::atomic<bool> m_effectBezig{false};
};
