#include "AudioApparaat.h"
#include "MediaIntern.h"
#include "frmMuziek.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>

namespace
{

using AudioApparaat::BlokGrootte;
using AudioApparaat::Frequentie;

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

// The SoundFont is chosen here, not left to whatever the environment happens to offer.
void ZetSoundFont()
{
    for (const char *pad :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        if (QFileInfo(QString::fromUtf8(pad)).isFile()) {
            Mix_SetSoundFonts(pad);
            return;
        }
    }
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
    ZetSoundFont();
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
