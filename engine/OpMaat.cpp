#include "OpMaat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GetalTekst.h"
#include "Toeval.h"

namespace
{

// Step sizes that shrink with the number of answers (docs/opmaat.md): a new child or item moves
// fast, a known one little, but never nothing, so a child who learns is followed.
double StapKind(int aantal)
{
    return std::max(0.05, 2.0 / (1.0 + 0.5 * aantal));
}

double StapItem(int aantal)
{
    return std::max(0.02, 0.4 / (1.0 + 0.2 * aantal));
}

// How many items on either side of the target chance share the choice.
constexpr int PerKant = 3;
// Every other item keeps a little weight, so none is out of reach for good.
constexpr double Restgewicht = 1e-4;

double Logit(double p)
{
    p = std::clamp(p, 0.01, 0.99);
    return std::log(p / (1 - p));
}

const std::array<double, OpMaatModel::AantalItems> &StartTabel()
{
    static const auto tabel = [] {
        std::array<double, OpMaatModel::AantalItems> t{};
        // Decimals make a sum harder, each step a little less than the one before; much to add
        // is harder than little.
        constexpr double niveauStap[4] = {0.0, 1.2, 2.0, 2.6};
        constexpr double deelStap[OpMaatModel::AantalDelen] = {0.3, 0.0, -0.3};
        for (int i = 0; i < OpMaatModel::AantalItems; ++i) {
            const OpMaatModel::Item item = OpMaatModel::ItemVan(i);
            t[size_t(i)] = -1.0 + std::log(item.Doelgetal / 10.0) + niveauStap[item.Niveau - 1] +
                           deelStap[item.Deel];
        }
        return t;
    }();
    return tabel;
}

double OnderItem(int nummer)
{
    return std::max(OpMaatModel::Ondergrens, StartTabel()[size_t(nummer)] - OpMaatModel::ItemMarge);
}

double BovenItem(int nummer)
{
    return std::min(OpMaatModel::Bovengrens, StartTabel()[size_t(nummer)] + OpMaatModel::ItemMarge);
}

} // namespace

double OpMaatModel::DoelKans(Stand stand)
{
    switch (stand) {
    case Stand::Makkelijk:
        return 0.90;
    case Stand::Uitdagend:
        return 0.60;
    case Stand::Gewoon:
        break;
    }
    return 0.75;
}

int OpMaatModel::Nummer(const Item &item)
{
    return ((item.Doelgetal - 1) * 4 + (item.Niveau - 1)) * AantalDelen + item.Deel;
}

OpMaatModel::Item OpMaatModel::ItemVan(int nummer)
{
    Item item;
    item.Deel = nummer % AantalDelen;
    item.Niveau = (nummer / AantalDelen) % 4 + 1;
    item.Doelgetal = nummer / (AantalDelen * 4) + 1;
    return item;
}

int OpMaatModel::AantalSommen(int nummer)
{
    if (nummer < 0 || nummer >= AantalItems)
        return 0;
    const Item item = ItemVan(nummer);
    if (item.Niveau == 1) {
        int laag = 0, hoog = 0;
        Deel::Grenzen(item.Doelgetal, AantalDelen, item.Deel, laag, hoog);
        return std::max(0, hoog - laag + 1);
    }
    if (item.Doelgetal == 1)
        return item.Deel == 0 ? 1 : 0; // the given number is always 1
    return std::numeric_limits<int>::max();
}

bool OpMaatModel::Bestaat(int nummer)
{
    return AantalSommen(nummer) > 0;
}

std::optional<double> OpMaatModel::LeesGetal(QStringView tekst)
{
    // The history writes the given number in the locale of the day: a comma or a full stop,
    // no sign, no grouping.
    if (tekst.isEmpty() || tekst.size() > 24)
        return std::nullopt;
    double geheel = 0, breuk = 0, schaal = 1;
    bool scheiding = false, cijfers = false;
    for (const QChar c : tekst) {
        if (c >= u'0' && c <= u'9') {
            cijfers = true;
            if (scheiding) {
                schaal /= 10;
                breuk += (c.unicode() - u'0') * schaal;
            } else {
                geheel = geheel * 10 + (c.unicode() - u'0');
            }
        } else if ((c == u',' || c == u'.') && !scheiding && cijfers) {
            scheiding = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cijfers)
        return std::nullopt;
    return geheel + breuk;
}

std::optional<int> OpMaatModel::ItemVan(int doelgetal, int niveau, QStringView gegeven)
{
    if (doelgetal < 1 || doelgetal > 30 || niveau < 1 || niveau > 4)
        return std::nullopt;
    const auto g = LeesGetal(gegeven);
    if (!g || *g > doelgetal || (niveau == 1 && *g != std::floor(*g)))
        return std::nullopt;
    const int nummer = Nummer({doelgetal, niveau, Deel::Van(doelgetal, *g, AantalDelen)});
    if (!Bestaat(nummer))
        return std::nullopt;
    return nummer;
}

double OpMaatModel::StartMoeilijkheid(int nummer)
{
    return StartTabel()[size_t(nummer)];
}

double OpMaatModel::Score(bool juist, bool tijdOm, qint64 duurMs)
{
    if (tijdOm)
        return 0;
    const double rest = double(DeadlineMs - std::clamp<qint64>(duurMs, 0, DeadlineMs));
    return (juist ? 1.0 : -1.0) * rest / double(DeadlineMs);
}

double OpMaatModel::VerwachteScore(double verschil)
{
    // coth(x) - 1/x, which loses its digits near 0: there its series.
    if (std::abs(verschil) < 1e-3)
        return verschil / 3 - verschil * verschil * verschil / 45;
    return 1 / std::tanh(verschil) - 1 / verschil;
}

double OpMaatModel::KansJuist(double verschil)
{
    return 1 / (1 + std::exp(-verschil));
}

OpMaatModel::OpMaatModel()
{
    m_moeilijkheid = StartTabel();
    m_klas.fill(std::numeric_limits<double>::quiet_NaN());
}

double OpMaatModel::Kans(int nummer) const
{
    return KansJuist(m_vaardigheid - GebruikteMoeilijkheid(nummer));
}

double OpMaatModel::Kans(int doelgetal, int niveau) const
{
    double som = 0;
    int delen = 0;
    for (int d = 0; d < AantalDelen; ++d) {
        const int nummer = Nummer({doelgetal, niveau, d});
        if (Bestaat(nummer)) {
            som += Kans(nummer);
            ++delen;
        }
    }
    return delen ? som / delen : 0;
}

bool OpMaatModel::Verwerk(const OpMaatAntwoord &antwoord)
{
    const auto nummer = OpMaatModel::ItemVan(antwoord.Doelgetal, antwoord.Niveau, antwoord.Gegeven);
    if (!nummer || (antwoord.Juist && antwoord.TijdOm) || antwoord.DuurMs < 0)
        return false;
    const size_t i = size_t(*nummer);
    const double afwijking = Score(antwoord.Juist, antwoord.TijdOm, antwoord.DuurMs) -
                             VerwachteScore(m_vaardigheid - m_moeilijkheid[i]);
    m_vaardigheid =
        std::clamp(m_vaardigheid + StapKind(m_aantal) * afwijking, Ondergrens, Bovengrens);
    m_moeilijkheid[i] = std::clamp(m_moeilijkheid[i] - StapItem(m_aantalOpItem[i]) * afwijking,
                                   OnderItem(*nummer), BovenItem(*nummer));
    if (m_aantal < std::numeric_limits<int>::max())
        ++m_aantal;
    if (m_aantalOpItem[i] < std::numeric_limits<int>::max())
        ++m_aantalOpItem[i];
    return true;
}

void OpMaatModel::ZetKlasMoeilijkheden(const QList<QPair<int, double>> &moeilijkheden)
{
    m_klas.fill(std::numeric_limits<double>::quiet_NaN());
    // They come from a server: an item that does not exist or an odd value is left out, and
    // none lies beyond the bounds of the item's own.
    for (const auto &[nummer, moeilijkheid] : moeilijkheden) {
        if (nummer >= 0 && nummer < AantalItems && Bestaat(nummer) && std::isfinite(moeilijkheid))
            m_klas[size_t(nummer)] = std::clamp(moeilijkheid, OnderItem(nummer), BovenItem(nummer));
    }
}

double OpMaatModel::GebruikteMoeilijkheid(int nummer) const
{
    const size_t i = size_t(nummer);
    const int eigen = m_aantalOpItem[i];
    if (std::isnan(m_klas[i]) || eigen >= KlasTot)
        return m_moeilijkheid[i];
    const double gewicht = 1.0 - double(eigen) / KlasTot;
    return std::clamp(m_moeilijkheid[i] + gewicht * (m_klas[i] - StartTabel()[i]),
                      OnderItem(nummer), BovenItem(nummer));
}

OpMaatModel::Item OpMaatModel::Kies(double doelKans, Toeval &toeval, const OpMaatSom &vorige,
                                    bool andereSom) const
{
    const auto vorigItem = ItemVan(vorige.Doelgetal, vorige.Niveau, vorige.Gegeven);
    auto uitgesloten = [&](int nummer) {
        if (!vorigItem)
            return false;
        const Item item = ItemVan(nummer);
        if (andereSom)
            return item.Doelgetal == vorige.Doelgetal && item.Niveau == vorige.Niveau;
        return nummer == *vorigItem && AantalSommen(nummer) == 1;
    };

    if (m_aantal == 0) {
        // A new child: "tot 10", whole numbers, in one of its parts.
        int delen[AantalDelen];
        int n = 0;
        for (int d = 0; d < AantalDelen; ++d) {
            const int nummer = Nummer({10, 1, d});
            if (!uitgesloten(nummer))
                delen[n++] = d;
        }
        if (n > 0) {
            const int k = std::min(n - 1, int(toeval.Trek() * n));
            return {10, 1, delen[k]};
        }
    }

    // The nearest items on either side of the target chance, as many on each side, so that the
    // chances of what is asked average out at the target even where the items lie unevenly (the
    // decimals crowd the hard end); a little weight on every other item keeps all in reach.
    const double doel = Logit(doelKans);
    std::array<double, AantalItems> afstand{};
    std::array<int, AantalItems> kandidaten{};
    int aantal = 0;
    for (int i = 0; i < AantalItems; ++i) {
        if (!Bestaat(i) || uitgesloten(i))
            continue;
        afstand[size_t(i)] = m_vaardigheid - GebruikteMoeilijkheid(i) - doel;
        kandidaten[size_t(aantal++)] = i;
    }
    std::array<bool, AantalItems> dichtbij{};
    for (const bool boven : {false, true}) {
        std::array<int, AantalItems> kant{};
        int n = 0;
        for (int k = 0; k < aantal; ++k) {
            const int i = kandidaten[size_t(k)];
            if ((afstand[size_t(i)] >= 0) == boven)
                kant[size_t(n++)] = i;
        }
        const int neem = std::min(n, PerKant);
        std::partial_sort(kant.begin(), kant.begin() + neem, kant.begin() + n, [&](int a, int b) {
            return std::abs(afstand[size_t(a)]) < std::abs(afstand[size_t(b)]) ||
                   (std::abs(afstand[size_t(a)]) == std::abs(afstand[size_t(b)]) && a < b);
        });
        for (int k = 0; k < neem; ++k)
            dichtbij[size_t(kant[size_t(k)])] = true;
    }
    double totaal = 0;
    for (int k = 0; k < aantal; ++k)
        totaal += dichtbij[size_t(kandidaten[size_t(k)])] ? 1.0 : Restgewicht;
    double r = toeval.Trek() * totaal;
    int laatste = aantal > 0 ? kandidaten[0] : Nummer({10, 1, 0});
    for (int k = 0; k < aantal; ++k) {
        laatste = kandidaten[size_t(k)];
        r -= dichtbij[size_t(laatste)] ? 1.0 : Restgewicht;
        if (r < 0)
            break;
    }
    return ItemVan(laatste);
}

void OpMaatModel::NieuweOefening(Oefenstaat &staat, Instellingen instellingen, double doelKans,
                                 Toeval &toeval, const GetalTekst &getallen) const
{
    OpMaatSom vorige;
    if (staat.Niveau >= 1 && staat.Niveau <= 4 && !staat.Getal2.isEmpty()) {
        const auto doel = LeesGetal(staat.Getal1);
        vorige = {doel ? int(*doel) : 0, staat.Niveau, staat.Getal2};
    }
    const Oefenstaat voor = staat;
    // Half the tries may come back to the same item; the rest leave its target and level, where
    // every sum differs from the one on screen.
    constexpr int pogingen = 16;
    for (int poging = 0; poging < pogingen; ++poging) {
        staat = voor;
        const Item item = Kies(doelKans, toeval, vorige, poging >= pogingen / 2);
        instellingen.Doelgetal = item.Doelgetal;
        instellingen.NiveauOptie = item.Niveau;
        ::NieuweOefening(staat, instellingen, toeval, getallen, {item.Deel, AantalDelen});
        if (staat.Getal1 != voor.Getal1 || staat.Niveau != vorige.Niveau ||
            staat.Getal2 != vorige.Gegeven)
            return;
    }
}

OpMaatModel::Toestand OpMaatModel::Bewaar() const
{
    Toestand t;
    t.Vaardigheid = m_vaardigheid;
    t.Aantal = m_aantal;
    t.Moeilijkheid.assign(m_moeilijkheid.begin(), m_moeilijkheid.end());
    t.AantalOpItem.assign(m_aantalOpItem.begin(), m_aantalOpItem.end());
    return t;
}

bool OpMaatModel::Herstel(const Toestand &t)
{
    if (t.Moeilijkheid.size() != size_t(AantalItems) ||
        t.AantalOpItem.size() != size_t(AantalItems) || !std::isfinite(t.Vaardigheid) ||
        t.Vaardigheid < Ondergrens || t.Vaardigheid > Bovengrens || t.Aantal < 0)
        return false;
    // Every answer counts once for the child and once for its item.
    qint64 opItems = 0;
    for (int i = 0; i < AantalItems; ++i) {
        const double b = t.Moeilijkheid[size_t(i)];
        if (!std::isfinite(b) || b < OnderItem(i) || b > BovenItem(i) ||
            t.AantalOpItem[size_t(i)] < 0 || (t.AantalOpItem[size_t(i)] > 0 && !Bestaat(i)))
            return false;
        opItems += t.AantalOpItem[size_t(i)];
    }
    if (opItems != t.Aantal && t.Aantal < std::numeric_limits<int>::max())
        return false;
    m_vaardigheid = t.Vaardigheid;
    m_aantal = t.Aantal;
    std::copy(t.Moeilijkheid.begin(), t.Moeilijkheid.end(), m_moeilijkheid.begin());
    std::copy(t.AantalOpItem.begin(), t.AantalOpItem.end(), m_aantalOpItem.begin());
    return true;
}

bool OpMaatModel::operator==(const OpMaatModel &ander) const
{
    return m_vaardigheid == ander.m_vaardigheid && m_aantal == ander.m_aantal &&
           m_moeilijkheid == ander.m_moeilijkheid && m_aantalOpItem == ander.m_aantalOpItem;
}
