#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <array>

enum class Uitkomst { Juist, NietJuist, TijdOm };

// Everything about one judged exercise (a click or a time-out), as the drill tells it once per
// exercise. The window shows it; the stores (score file, history, class server) record it.
struct Uitslag {
    // The exercise as the child saw it.
    QString Doelgetal;              // Getal1, the target
    int Niveau = 0;                 // level of the exercise, 1 to 4
    QString Gegeven;                // Getal2, the given number
    QString JuistAntwoord;          // Getal3, the right answer
    std::array<QString, 4> Knoppen; // the four answers in button order
    qint32 AantalOef = 0;           // the exercise's number in this drill

    // The answer.
    int Knop = -1;    // the clicked button 0 to 3; -1 for a time-out
    QString Antwoord; // the answer given; empty for a time-out
    Uitkomst Resultaat = Uitkomst::NietJuist;
    int Punten = 0;       // points this answer brought
    qint32 Score = 0;     // the running score after it
    qint64 DuurMs = 0;    // from the exercise on screen to the answer, on a monotonic clock
    bool Getimed = false; // the exercise ran against the clock
    bool Geluid = true;   // the sounds were on at the answer
    QDateTime Moment;     // the moment of the answer, UTC

    // The judgement box.
    QString Titel; // "PRIMA !" or "OEPS !"
    QString Tekst; // the sum spelled out (CR LF line breaks, none at the end)

    bool IsJuist() const { return Resultaat == Uitkomst::Juist; }
};

Q_DECLARE_METATYPE(Uitslag)
