#pragma once

class frmIntro;

// The program's run, apart from the application object and its event loop, so that a test can
// run the whole program in its own process.
namespace Programma
{

// Opens the audio device and shows the start-up window.
frmIntro *Start();
// After the event loop: closes every window still there and the music window, then the audio
// device, so the music stops with the program.
void Einde();

} // namespace Programma
