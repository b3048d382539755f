#include "Geluid.h"
#include "AudioApparaat.h"
#include "MediaIntern.h"
#include "Paden.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace
{

// A sound effect this large is no sound effect; it would only eat memory.
constexpr qint64 GrootsteBestand = 64 * 1024 * 1024;
// How long past its own length a sound may take before the wait gives up.
constexpr Uint32 WachtMarge = 500;

// Only WAV images go to the mixer: it would try other decoders on anything else.
bool IsWav(const QByteArray &bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

std::shared_ptr<Mix_Chunk> MaakChunk(const QByteArray &bytes)
{
    if (!AudioApparaat::IsOpen() || !IsWav(bytes))
        return {};
    SDL_RWops *rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    Mix_Chunk *chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        return {};
    return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

int DuurVanChunk(const Mix_Chunk &chunk)
{
    int frequentie = 0;
    Uint16 formaat = 0;
    int kanalen = 0;
    if (Mix_QuerySpec(&frequentie, &formaat, &kanalen) == 0 || frequentie <= 0 || kanalen <= 0)
        return 0;
    const qint64 frameGrootte = qint64(SDL_AUDIO_BITSIZE(formaat) / 8) * kanalen;
    return int(qint64(chunk.alen) / frameGrootte * 1000 / frequentie);
}

// Without a device the length comes from SDL's own WAV reader.
int DuurVanBytes(const QByteArray &bytes)
{
    if (!IsWav(bytes))
        return 0;
    SDL_AudioSpec indeling;
    Uint8 *data = nullptr;
    Uint32 lengte = 0;
    SDL_RWops *rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &indeling, &data, &lengte))
        return 0;
    SDL_FreeWAV(data);
    const qint64 frameGrootte = qint64(SDL_AUDIO_BITSIZE(indeling.format) / 8) * indeling.channels;
    if (frameGrootte <= 0 || indeling.freq <= 0)
        return 0;
    return int(qint64(lengte) / frameGrootte * 1000 / indeling.freq);
}

} // namespace

GeluidBuffer::GeluidBuffer(const QByteArray &bytes) : m_bytes(bytes)
{
    m_chunk = MaakChunk(m_bytes);
    m_opening = AudioApparaat::Openingsnummer();
    m_duurMs = m_chunk ? DuurVanChunk(*m_chunk) : DuurVanBytes(m_bytes);
}

int GeluidBuffer::DuurMs() const
{
    return m_duurMs;
}

GeluidBuffer LaadGeluid(const QString &naam)
{
    const QString pad = Paden::GeluidBestand(naam);
    // Only a plain file: opening a pipe or a device would hang the program.
    const QFileInfo info(pad);
    if (!info.isFile() || info.size() > GrootsteBestand)
        return {};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    // Exactly the file's bytes: padding and trimming could cut a sound that ends in spaces.
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError)
        return {};
    return GeluidBuffer(bytes);
}

void SpeelGeluid(const GeluidBuffer &buffer)
{
    if (buffer.IsLeeg() || !AudioApparaat::IsOpen())
        return;
    std::shared_ptr<Mix_Chunk> chunk = buffer.m_chunk;
    if (!chunk || buffer.m_opening != AudioApparaat::Openingsnummer())
        chunk = MaakChunk(buffer.m_bytes);
    if (!chunk)
        return;
    const int kanaal = Mix_PlayChannel(-1, chunk.get(), 0);
    if (kanaal < 0)
        return;
    // The caller waits for the sound, as the answer's message follows it; the event loop is
    // deliberately not run meanwhile.
    const Uint32 grens = Uint32(DuurVanChunk(*chunk)) + WachtMarge;
    const Uint32 begin = SDL_GetTicks();
    while (Mix_Playing(kanaal) && SDL_GetTicks() - begin < grens)
        SDL_Delay(2);
    Mix_HaltChannel(kanaal);
}
