#pragma once

#include <QString>
#include <array>

class GetalTekst;
class Toeval;

// What the settings controls of the main window hold at the moment they are read.
struct Instellingen {
    int NiveauOptie = 1; // 1 to 4 for the selected opt1..opt4; 0 when none is selected
    bool Tijd = true;    // chkTijd ticked
    bool Geluid = true;  // chkGeluid ticked
};

// The drill state, owned by the main window and shown by it.
struct Oefenstaat {
    int Niveau = 0; // level of the exercise on screen, 1 to 4 (0 before the first)
    QString Doelgetal = QStringLiteral("10"); // the caption of lblVraag, source of Getal1
    qint32 Score = 0;
    qint32 AantalOef = 0;
    qint16 Seconden = 0;
    QString Getal1, Getal2, Getal3, Getal4, Getal5, Getal6;
    QString Antwoord;               // the chosen answer (txtAntwoord)
    int BerichtKeuze = 0;           // the button that closed the last message box
    std::array<QString, 4> Knoppen; // captions of cmdAntwoord(0) to cmdAntwoord(3)
    int Positie = 0;                // p: the button that holds the correct answer

    // Drill reset: score and counter 0, captions empty. Niveau, Seconden and the exercise stay.
    void Reset();
};

// Makes the next exercise: level from the options, Seconden 5 in timed mode, counter plus one,
// Getal1 to Getal6 and the four captions. Always returns, for every target 1 to 30.
void NieuweOefening(Oefenstaat &staat, const Instellingen &instellingen, Toeval &toeval,
                    const GetalTekst &getallen);
