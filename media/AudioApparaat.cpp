#include "AudioApparaat.h"
#include "MediaIntern.h"
#include "frmMuziek.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>

namespace
{

using AudioApparaat::BlokGrootte;
using AudioApparaat::Frequentie;

QStringList &AndereSoundFonts()
{
    static QStringList lijst;
    return lijst;
}

QString gekozenSoundFont;
bool isOpen = false;
bool isStil = false;
bool stilGemeld = false;
int openingen = 0;

bool OpenMixer()
{
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the program could no
    // longer be ended that way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(Frequentie, AUDIO_S16SYS, 2, BlokGrootte) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A plain file that starts as a SoundFont does; FluidSynth would give silence for anything else.
bool IsSoundFont(const QString &pad)
{
    if (!QFileInfo(pad).isFile())
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kop = bestand.read(12);
    return kop.startsWith("RIFF") && kop.mid(8) == "sfbk";
}

// The SoundFont is chosen here, not left to whatever the environment happens to offer. The
// large FluidR3 that many desktops install as their default takes a second to read and over
// 140 MB of memory; the small one the program depends on is tried first.
void ZetSoundFont(bool melden)
{
    gekozenSoundFont.clear();
    const QStringList lijst = AudioApparaat::SoundFontLijst();
    for (const QString &pad : lijst) {
        if (IsSoundFont(pad)) {
            gekozenSoundFont = pad;
            break;
        }
    }
    // Without one of ours, nothing: SDL_mixer would guess a SoundFont of its own.
    Mix_SetSoundFonts(gekozenSoundFont.isEmpty() ? nullptr
                                                 : QFile::encodeName(gekozenSoundFont).constData());
    if (gekozenSoundFont.isEmpty() && melden)
        std::fprintf(
            stderr,
            "Zwenteren: geen bruikbare SoundFont gevonden (%s); het programma gaat verder zonder "
            "muziek.\n",
            qPrintable(lijst.join(QStringLiteral(", "))));
}

void LaatSdlLos()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace

namespace AudioApparaat
{

QStringList SoundFontLijst()
{
    if (!AndereSoundFonts().isEmpty())
        return AndereSoundFonts();
    return {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
}

void ZetSoundFontLijst(const QStringList &lijst)
{
    AndereSoundFonts() = lijst;
}

QString SoundFont()
{
    return gekozenSoundFont;
}

bool Open()
{
    if (isOpen)
        return true;
    isStil = false;
    if (!OpenMixer()) {
        const QByteArray reden = SDL_GetError();
        // The environment may name a driver too; only an override beats it.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            std::fprintf(stderr, "Zwenteren: geen geluid mogelijk (%s).\n", SDL_GetError());
            LaatSdlLos();
            return false;
        }
        isStil = true;
        if (!stilGemeld) {
            std::fprintf(stderr,
                         "Zwenteren: geen geluidsapparaat gevonden (%s); het programma gaat "
                         "verder zonder geluid.\n",
                         reden.constData());
            stilGemeld = true;
        }
    }
    Mix_Init(MIX_INIT_MID);
    // On the silent device the line above has said enough.
    ZetSoundFont(!isStil);
    Mix_VolumeMusic(MuziekVolume);
    Mix_Volume(-1, EffectVolume);
    isOpen = true;
    ++openingen;
    return true;
}

void Sluit()
{
    if (!isOpen)
        return;
    // Tunes are freed while the synthesiser and the device still exist.
    MuziekSpeler::LaatAllesLos();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    LaatSdlLos();
    isOpen = false;
    isStil = false;
    gekozenSoundFont.clear();
}

bool IsOpen()
{
    return isOpen;
}

bool IsStil()
{
    return isStil || !isOpen;
}

int Openingsnummer()
{
    return openingen;
}

} // namespace AudioApparaat
