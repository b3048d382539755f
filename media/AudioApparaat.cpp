// Stub: being written.
#include "AudioApparaat.h"
namespace AudioApparaat {
bool Open() { return false; }
void Sluit() {}
bool IsOpen() { return false; }
bool IsStil() { return true; }
} // namespace AudioApparaat
