#pragma once

#include <QString>

// The music procedures. They act on the player of the one music window (frmMuziek); without
// a music window they do nothing.
namespace Muziek
{

void StartMuziek();        // load the start tune and play it
void MuziekAanUit();       // playing: stop; stopped: play; any other state: nothing
void SpeelGekozenMuziek(); // stop, load the tune numbered in txtMuziek, 20 plays, play

// Starts loading the start tune in the background, so that StartMuziek need not wait for it.
void VoorLaadStartMuziek();

// The music-choice panel of the main window: an option's tag into txtMuziek; "O.K." plays it.
void KiesOptie(const QString &tag);
void KeuzeOK();

} // namespace Muziek
