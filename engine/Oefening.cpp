// Stub: being written.
#include "Oefening.h"
#include "GetalTekst.h"
#include "Toeval.h"
void Oefenstaat::Reset()
{
    Score = 0;
    AantalOef = 0;
    for (auto &k : Knoppen)
        k.clear();
}
void NieuweOefening(Oefenstaat &staat, const Instellingen &instellingen, Toeval &, const GetalTekst &)
{
    if (instellingen.NiveauOptie)
        staat.Niveau = instellingen.NiveauOptie;
    if (instellingen.Tijd)
        staat.Seconden = 5;
    ++staat.AantalOef;
    staat.Getal1 = staat.Doelgetal;
    staat.Getal2 = "3";
    staat.Getal3 = "7";
    staat.Getal4 = "1";
    staat.Getal5 = "2";
    staat.Getal6 = "4";
    staat.Positie = 0;
    staat.Knoppen = {staat.Getal3, staat.Getal5, staat.Getal6, staat.Getal4};
}
