#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

#include "Oefening.h"

class GetalTekst;
class Toeval;

// One judged exercise as the adaptive drill learns from it: the sum as shown and how it went.
struct OpMaatAntwoord {
    int Doelgetal = 0;
    int Niveau = 0;
    QString Gegeven; // the given number as shown, with a comma or a full stop
    bool Juist = false;
    bool TijdOm = false;
    qint64 DuurMs = 0;
};

// A sum as shown: target, level and given number.
struct OpMaatSom {
    int Doelgetal = 0;
    int Niveau = 0;
    QString Gegeven;
};

// "Op maat": a rating for the child and a difficulty for every item (a target, a level and a
// part of the given number's range), both moved after every judged exercise by the answer and
// its time, and the next exercise chosen where the child's chance of a right answer is near
// the chance asked for. Pure logic: the drill asks it for the next exercise, the history keeps
// what it learned. The formulas and where they come from: docs/opmaat.md.
class OpMaatModel
{
public:
    // The given number's range in three equal parts: a small given number (much to add), the
    // middle, a given number close to the target (little to add).
    static constexpr int AantalDelen = 3;
    static constexpr int AantalItems = 30 * 4 * AantalDelen;
    // The answer window the score counts against, also when the drill is not timed.
    static constexpr qint64 DeadlineMs = 5000;
    // Ratings stay within these, so a child who always times out does not run away.
    static constexpr double Ondergrens = -6.0;
    static constexpr double Bovengrens = 6.0;
    // An item's difficulty stays this close to where it started.
    static constexpr double ItemMarge = 2.0;

    enum class Stand { Makkelijk, Gewoon, Uitdagend };
    static double DoelKans(Stand stand);

    struct Item {
        int Doelgetal = 10;
        int Niveau = 1;
        int Deel = 0;
    };
    static int Nummer(const Item &item);
    static Item ItemVan(int nummer);
    // Whether the item can be drawn: at level 1 a small target has fewer given numbers than parts.
    static bool Bestaat(int nummer);
    // How many different given numbers the item can show (a large number for the decimals).
    static int AantalSommen(int nummer);
    // The item an exercise as shown belongs to; nothing for odd values.
    static std::optional<int> ItemVan(int doelgetal, int niveau, QStringView gegeven);
    // A given number as the history writes it, with a comma or a full stop; nothing when it is not
    // a plain number.
    static std::optional<double> LeesGetal(QStringView tekst);

    // Where an item starts: larger targets, more decimals and much to add are harder.
    static double StartMoeilijkheid(int nummer);
    // The score of an answer: (2x - 1)(d - t)/d, so fast and right counts most, fast and wrong
    // costs most, and an answer at or after the deadline (a time-out too) counts 0.
    static double Score(bool juist, bool tijdOm, qint64 duurMs);
    // What that score is expected to be when the child's rating is `verschil` above the item's.
    static double VerwachteScore(double verschil);
    // The chance of a right answer at that difference.
    static double KansJuist(double verschil);

    OpMaatModel();

    double Vaardigheid() const { return m_vaardigheid; }
    int AantalAntwoorden() const { return m_aantal; }
    double Moeilijkheid(int nummer) const { return m_moeilijkheid[size_t(nummer)]; }
    int AantalOpItem(int nummer) const { return m_aantalOpItem[size_t(nummer)]; }
    // The child's chance of a right answer on the item, and on a target and level over its parts.
    double Kans(int nummer) const;
    double Kans(int doelgetal, int niveau) const;

    // Learns from one judged exercise. False, and nothing changed, for odd values.
    bool Verwerk(const OpMaatAntwoord &antwoord);

    // Difficulties learned from the whole class (item number, difficulty): the starting point of
    // an item this child has seen little, her own taking over as her answers on it grow (see
    // GebruikteMoeilijkheid). What is learned of her stays her own: the class's figures only
    // steer the choice and her chances, never what Verwerk learns, so a replay of her history
    // still gives her ratings exactly. An empty list: the built-in start values alone.
    void ZetKlasMoeilijkheden(const QList<QPair<int, double>> &moeilijkheden);
    // The class's difficulty of an item; NaN when there is none.
    double KlasMoeilijkheid(int nummer) const { return m_klas[size_t(nummer)]; }
    // Her answers on an item from which on her own difficulty counts alone.
    static constexpr int KlasTot = 20;
    // The difficulty the choice and the chances use: her own, shifted by the class's correction of
    // the start value with a weight that falls from 1 (not answered here) to 0 (KlasTot answers).
    double GebruikteMoeilijkheid(int nummer) const;

    // The item of the next exercise, for a target chance. `vorige` is the sum on screen: an item
    // that can show only that sum is not chosen, and with `andereSom` no item of its target and
    // level either. A new child starts with "tot 10", whole numbers.
    Item Kies(double doelKans, Toeval &toeval, const OpMaatSom &vorige = OpMaatSom(),
              bool andereSom = false) const;

    // The next exercise, like the settings' drill makes it, but with the target, the level and
    // the part of the given number chosen here; never the sum that is on screen now. The other
    // settings (timed mode) come from `instellingen`.
    void NieuweOefening(Oefenstaat &staat, Instellingen instellingen, double doelKans,
                        Toeval &toeval, const GetalTekst &getallen) const;

    // Everything learned, for storing, and back; false when the values do not fit (out of
    // bounds, or the answers per item not adding up to the child's).
    struct Toestand {
        double Vaardigheid = 0;
        int Aantal = 0;
        std::vector<double> Moeilijkheid; // AantalItems values
        std::vector<int> AantalOpItem;    // AantalItems values
    };
    Toestand Bewaar() const;
    bool Herstel(const Toestand &toestand);

    bool operator==(const OpMaatModel &ander) const;

private:
    double m_vaardigheid = 0;
    int m_aantal = 0;
    std::array<double, AantalItems> m_moeilijkheid{};
    std::array<int, AantalItems> m_aantalOpItem{};
    std::array<double, AantalItems> m_klas{};
};
