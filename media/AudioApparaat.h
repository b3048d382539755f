#pragma once

// The one audio device of the program, on which music and sound effects mix.
namespace AudioApparaat
{

// Frames in one mixed block: 256 frames are 5.8 ms at 44.1 kHz, so an effect waits at most one
// block for the mixer and two more in the sound card, well within 30 ms.
constexpr int BlokGrootte = 256;
constexpr int Frequentie = 44100;

// Opens the device (once). Without a usable sound device it opens SDL's silent dummy driver,
// says so once on standard error, and the program goes on without sound. Returns false only
// when not even the silent device could be opened; every play then returns at once.
bool Open();
void Sluit();
bool IsOpen();
// True when nothing is heard: the program runs on the silent device, or on no device at all.
bool IsStil();

} // namespace AudioApparaat
