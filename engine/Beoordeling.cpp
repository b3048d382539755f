// Stub: being written.
#include "Beoordeling.h"
#include "GetalTekst.h"
int Punten(const Instellingen &, const QString &, const GetalTekst &) { return 1; }
QString BerichtTitel(Uitkomst u) { return u == Uitkomst::Juist ? "PRIMA !" : "OEPS !"; }
QString BerichtTekst(Uitkomst, const Oefenstaat &) { return QString(); }
Oordeel BeoordeelAntwoord(Oefenstaat &staat, int knop, const Instellingen &i, const GetalTekst &g)
{
    Oordeel o;
    staat.Antwoord = staat.Knoppen.at(knop);
    o.Resultaat = staat.Antwoord == staat.Getal3 ? Uitkomst::Juist : Uitkomst::NietJuist;
    o.Punten = o.Resultaat == Uitkomst::Juist ? Punten(i, staat.Getal1, g) : 0;
    staat.Score += o.Punten;
    o.Titel = BerichtTitel(o.Resultaat);
    o.Tekst = BerichtTekst(o.Resultaat, staat);
    return o;
}
Oordeel BeoordeelTijdOm(const Oefenstaat &staat)
{
    Oordeel o;
    o.Resultaat = Uitkomst::TijdOm;
    o.Titel = BerichtTitel(o.Resultaat);
    o.Tekst = BerichtTekst(o.Resultaat, staat);
    return o;
}
bool AftelTik(Oefenstaat &staat)
{
    --staat.Seconden;
    return staat.Seconden == 0;
}
