#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

#include "GetalTekst.h"
#include "Oefening.h"
#include "Uitslag.h"

class Toeval;
struct Oordeel;

// The drill: the settings the child chose, the exercise on screen, the score, the phase and the
// countdown of the timed mode. It decides the order of an answer (judge, score, tell, wait for
// the box, next exercise) and tells what happened by signals; the window shows them and turns
// clicks and keys into calls. Apart from any window: a test drives it with calls and ticks.
class Dril : public QObject
{
    Q_OBJECT
public:
    enum class Fase {
        WachtOpNaam, // the start-up's name prompt is open: the first exercise may not time out
        Bezig,       // an exercise is on screen; in timed mode the countdown runs
        Beoordeeld,  // answered or timed out; its box is open, up to the next exercise
        Gepauzeerd,  // help, settings or the hidden window hold the countdown
        Einde,       // the closing question has been asked: nothing runs any more
    };
    Q_ENUM(Fase)

    // Why the countdown waits in Gepauzeerd, and so what lets it go on.
    enum class Pauze {
        Geen,
        Help,         // a help window: a click on the main window's background goes on
        Instellingen, // the settings panel: its closing starts a new drill; a background click
                      // goes on as well
        Verborgen,    // the information window hides the main window: showing it goes on
        Melding,      // a warning box (the scores cannot be saved): its closing goes on
    };
    Q_ENUM(Pauze)

    // The clocks the drill reads: a monotonic one in milliseconds for the time an answer took,
    // and the wall clock (UTC) for its moment. Tests fix both.
    struct Klokken {
        std::function<qint64()> Monotoon;
        std::function<QDateTime()> Nu;
    };

    // Draws from `toeval`, the program's one generator, which outlives the drill.
    explicit Dril(Toeval &toeval, QObject *parent = nullptr);

    void ZetKlokken(Klokken klokken);

    // The settings as the child changes them. The target and the level take effect with the next
    // exercise; the points follow the level option and the timed mode at the moment of an answer.
    const Instellingen &HuidigeInstellingen() const { return m_instellingen; }
    void ZetDoelgetal(int doelgetal); // 1 to 30
    void ZetNiveauOptie(int optie);   // 1 to 4, 0 for none selected
    void ZetTijd(bool aan);
    void ZetGeluid(bool aan);

    const Oefenstaat &Staat() const { return m_staat; }
    Fase HuidigeFase() const { return m_fase; }
    Pauze HuidigePauze() const { return m_pauze; }
    bool AftellenLoopt() const { return tmrTijd.isActive(); }
    // The timer, for tests that check its kind and period.
    const QTimer &AftelTimer() const { return tmrTijd; }

    // A drill from the start: score and counter 0, the first exercise.
    void Start();
    // The name prompt has closed: the exercise on screen may now be counted down.
    void NaamGegeven();
    // The child chose the answer on cmdAntwoord(knop). Judged once per exercise; false when the
    // exercise was judged already, or the drill has ended.
    bool Antwoord(int knop);
    // One second of the countdown. Counts only in Bezig with a timed exercise; the tick that
    // reaches exactly 0 judges the exercise as a time-out.
    void Tik();
    // The judged exercise's box was closed with `berichtKeuze`: the next exercise.
    void Verder(int berichtKeuze);
    // Help or settings: the countdown stops with the seconds it has left.
    void Pauzeer(Pauze reden);
    // A click on the main window's background: a countdown held by help or settings goes on.
    void KlikOpAchtergrond();
    // The main window is hidden (the information window) or shown again.
    void ZetVerborgen(bool verborgen);
    // The closing question: the countdown stops for good. True the first time only.
    bool Sluit();

signals:
    // A new exercise is on screen: after Start (score 0) and after every Verder.
    void OefeningGemaakt(const Oefenstaat &staat);
    // The seconds to show; sent by a fresh timed exercise and by every counted tick.
    void SecondenVeranderd(int seconden);
    // One per judged exercise, clicked or timed out: everything about it.
    void Beoordeeld(const Uitslag &uitslag);
    void FaseVeranderd(Dril::Fase fase);

private:
    void NieuweOefening();
    void Beoordeel(const Oordeel &oordeel, int knop);
    void ZetFase(Fase fase, Pauze pauze = Pauze::Geen);
    // Runs the countdown where the phase and the window allow it.
    void LaatAftellen();

    Toeval &m_toeval;
    GetalTekst m_getallen;
    Klokken m_klokken;
    Instellingen m_instellingen;
    Oefenstaat m_staat;
    QTimer tmrTijd;
    Fase m_fase = Fase::WachtOpNaam;
    Pauze m_pauze = Pauze::Geen;
    bool m_naamGegeven = false;
    bool m_getimed = false; // the exercise on screen started in timed mode
    bool m_verborgen = false;
    // The time the exercise on screen has been answerable: counted in Bezig only.
    qint64 m_bedenktijd = 0;
    qint64 m_bezigSinds = -1; // on the monotonic clock; -1 when not in Bezig
};
