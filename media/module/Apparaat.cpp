#include "Apparaat.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <cstdio>

namespace
{

// Effects play on one channel: a new one cuts the last one short, as the program has always
// had one sound at a time.
constexpr int EffectKanaal = 0;
constexpr std::size_t BewaardeEffecten = 4;

// Mix_ChannelFinished takes a plain function without a pointer of ours: this is the one open
// device it reports to. Set while a device is open, and only here.
std::atomic<Apparaat *> hetOpenApparaat{nullptr};

// The drivers tried, best first, when the environment names none. Left to itself SDL would also
// try JACK and OSS, each with its own complaints on a machine without them.
constexpr char Stuurprogrammas[] = "pipewire,pulseaudio,alsa";

// ALSA reports every card it cannot find on standard error; the program says it once itself.
void StilleAlsa(const char *, int, const char *, int, const char *, ...) {}

bool OpenMixer()
{
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the program could no
    // longer be ended that way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(GeluidModule::Frequentie, AUDIO_S16SYS, 2, GeluidModule::BlokGrootte) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void LaatSdlLos()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

// Only WAV images go to the mixer: it would try other decoders on anything else.
bool IsWav(const QByteArray &bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

} // namespace

Apparaat::Apparaat(Geluidmelder *melder) : m_melder(melder)
{
    Apparaat *geen = nullptr;
    if (!hetOpenApparaat.compare_exchange_strong(geen, this)) {
        std::fprintf(stderr, "Zwenteren: geen geluid mogelijk (het geluidsapparaat is al in "
                             "gebruik).\n");
        return;
    }
    snd_lib_error_set_handler(StilleAlsa);
    // A driver named in the environment still goes first.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, Stuurprogrammas, SDL_HINT_DEFAULT);
    if (!OpenMixer()) {
        const QByteArray reden = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            std::fprintf(stderr, "Zwenteren: geen geluid mogelijk (%s).\n", SDL_GetError());
            LaatSdlLos();
            hetOpenApparaat = nullptr;
            return;
        }
        m_stil = true;
        std::fprintf(stderr,
                     "Zwenteren: geen geluidsapparaat gevonden (%s); het programma gaat verder "
                     "zonder geluid.\n",
                     reden.constData());
    }
    Uint16 formaat = 0;
    Mix_QuerySpec(&m_frequentie, &formaat, &m_kanalen);
    Mix_AllocateChannels(1);
    Mix_Volume(-1, GeluidModule::EffectVolume);
    Mix_ChannelFinished(&Apparaat::KanaalKlaar);
    m_open = true;
}

Apparaat::~Apparaat()
{
    if (!m_open)
        return;
    Mix_HookMusic(nullptr, nullptr);
    // An effect still playing ends here, and the melder hears it.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (const Bewaard &b : m_chunks)
        Mix_FreeChunk(b.chunk);
    m_chunks.clear();
    Mix_CloseAudio();
    LaatSdlLos();
    hetOpenApparaat = nullptr;
}

void Apparaat::ZetMuziekHaak(MuziekHaak haak, void *data)
{
    if (m_open)
        Mix_HookMusic(haak, data);
}

// Runs with the mixer's lock held, on the audio thread or in the thread that halts the channel:
// it only passes the news on.
void Apparaat::KanaalKlaar(int kanaal)
{
    Apparaat *apparaat = hetOpenApparaat.load();
    if (apparaat && kanaal == EffectKanaal && apparaat->m_effectBezig.exchange(false))
        apparaat->m_melder->EffectKlaar();
}

Mix_Chunk *Apparaat::Chunk(quint64 id, const QByteArray &wav)
{
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        if (m_chunks[i].id != id)
            continue;
        const Bewaard b = m_chunks[i];
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(i));
        m_chunks.push_back(b);
        return b.chunk;
    }
    if (!IsWav(wav))
        return nullptr;
    SDL_RWops *rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    Mix_Chunk *chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        return nullptr;
    // The oldest goes; the one playing is the last used, never the oldest.
    if (m_chunks.size() >= BewaardeEffecten) {
        Mix_FreeChunk(m_chunks.front().chunk);
        m_chunks.erase(m_chunks.begin());
    }
    m_chunks.push_back({id, chunk});
    return chunk;
}

void Apparaat::SpeelGeluid(quint64 id, const QByteArray &wav)
{
    const std::lock_guard<std::mutex> lk(m_effectSlot);
    Mix_Chunk *chunk = m_open ? Chunk(id, wav) : nullptr;
    if (!chunk) {
        m_melder->EffectKlaar();
        return;
    }
    Mix_HaltChannel(EffectKanaal); // the melder hears of the one cut short
    m_effectBezig = true;
    if (Mix_PlayChannel(EffectKanaal, chunk, 0) < 0 && m_effectBezig.exchange(false))
        m_melder->EffectKlaar();
}
