#pragma once

#include <QString>
#include <QStringList>

// The one audio device of the program, on which music and sound effects mix.
namespace AudioApparaat
{

// Frames in one mixed block: 256 frames are 5.8 ms at 44.1 kHz, so an effect waits at most one
// block for the mixer and two more in the sound card, well within 30 ms.
constexpr int BlokGrootte = 256;
constexpr int Frequentie = 44100;

// Volumes on the mixer's scale of 0 to 128. FluidSynth's output at full volume stays below full
// scale, and so does every WAV file; with these two volumes music and effect together stay
// below it too (MuziekVolume + EffectVolume < 128), and the effects stand well above the music.
constexpr int MuziekVolume = 32; // -12 dB: FluidSynth's own default loudness
constexpr int EffectVolume = 90; // -3 dB

// The SoundFonts looked for, best first: the small one the program depends on, then the
// desktop's default, which may be a large one.
QStringList SoundFontLijst();
// For tests: another list; an empty list returns to the standard one. Takes effect at Open.
void ZetSoundFontLijst(const QStringList &lijst);
// The SoundFont the music uses; empty when none was found and the music stays silent.
QString SoundFont();

// Opens the device (once). Without a usable sound device it opens SDL's silent dummy driver,
// says so once on standard error, and the program goes on without sound. Returns false only
// when not even the silent device could be opened; every play then returns at once.
bool Open();
void Sluit();
bool IsOpen();
// True when nothing is heard: the program runs on the silent device, or on no device at all.
bool IsStil();

} // namespace AudioApparaat
