#include "Muziek.h"
#include "Paden.h"
#include "frmMuziek.h"

#include <QLocale>

namespace
{

MuziekSpeler *Speler()
{
    frmMuziek *venster = frmMuziek::Instantie();
    return venster ? &venster->MediaPlayer1 : nullptr;
}

// The tunes by their number in txtMuziek; number 8 is the start tune.
const char *const Deuntjes[] = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};

} // namespace

namespace Muziek
{

void VoorLaadStartMuziek()
{
    MuziekSpeler::VoorLaden(Paden::MuziekBestand(QStringLiteral("cooleys.mid")));
}

void StartMuziek()
{
    MuziekSpeler *speler = Speler();
    if (!speler)
        return;
    speler->ZetBestand(Paden::MuziekBestand(QStringLiteral("cooleys.mid")));
    speler->Speel();
}

void MuziekAanUit()
{
    MuziekSpeler *speler = Speler();
    if (!speler)
        return;
    if (speler->Toestand() == MuziekSpeler::Speelt) {
        speler->Stop();
        return;
    }
    if (speler->Toestand() == MuziekSpeler::Gestopt)
        speler->Speel();
}

void SpeelGekozenMuziek()
{
    MuziekSpeler *speler = Speler();
    if (!speler)
        return;
    speler->Stop();
    // A text that is no number matches no tune and leaves the file as it was.
    bool getal = false;
    const double nummer = QLocale().toDouble(frmMuziek::Instantie()->txtMuziek.trimmed(), &getal);
    if (getal) {
        for (int i = 1; i <= 8; ++i) {
            if (nummer == i) {
                speler->ZetBestand(Paden::MuziekBestand(QString::fromLatin1(Deuntjes[i - 1])));
                break;
            }
        }
    }
    speler->ZetAantalKeer(20);
    speler->Speel();
}

void KiesOptie(const QString &tag)
{
    if (frmMuziek *venster = frmMuziek::Instantie())
        venster->txtMuziek = tag;
}

void KeuzeOK()
{
    SpeelGekozenMuziek();
}

} // namespace Muziek
