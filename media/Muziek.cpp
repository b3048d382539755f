// Stub: being written.
#include "Muziek.h"
#include "frmMuziek.h"
#include "Paden.h"
namespace Muziek {
void StartMuziek() {}
void MuziekAanUit() {}
void SpeelGekozenMuziek() {}
QString MuziekPad(const QString &bestand) { return Paden::GeluidBestand(bestand); }
void KiesOptie(const QString &tag)
{
    if (auto *m = frmMuziek::Instantie())
        m->txtMuziek = tag;
}
void KeuzeOK() { SpeelGekozenMuziek(); }
} // namespace Muziek
