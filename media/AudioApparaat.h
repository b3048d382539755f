#pragma once

// The one audio device of the program, on which music and sound effects mix.
namespace AudioApparaat {

// Opens the device (once). Without a usable sound device it opens SDL's silent dummy driver,
// says so once on standard error, and the program goes on without sound. Returns false only
// when not even the silent device could be opened; every play then returns at once.
bool Open();
void Sluit();
bool IsOpen();
// True when the program runs on the silent device.
bool IsStil();

} // namespace AudioApparaat
