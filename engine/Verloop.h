#pragma once

#include <QObject>
#include <QTimer>

struct Oefenstaat;

// The flow of the drill, apart from any window: which phase it is in and the countdown of the
// timed mode. The main window turns clicks, its own showing and hiding and the closing into calls
// here, and shows what the signals tell it. Judging stays with BeoordeelAntwoord and
// BeoordeelTijdOm; this object only decides whether and when an exercise is judged.
class Verloop : public QObject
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
        Instellingen, // the settings panel: its closing makes a new exercise; a background click
                      // goes on as well
        Verborgen,    // the information window hides the main window: showing it goes on
    };
    Q_ENUM(Pauze)

    // The countdown of `staat.Seconden`; the state outlives this object's use of it.
    explicit Verloop(Oefenstaat &staat, QObject *parent = nullptr);

    Fase HuidigeFase() const { return m_fase; }
    Pauze HuidigePauze() const { return m_pauze; }
    // The one-second timer is running.
    bool AftellenLoopt() const { return tmrTijd.isActive(); }
    // The timer, for tests that check its kind and period.
    const QTimer &AftelTimer() const { return tmrTijd; }

    // The name prompt has closed: the exercise on screen may now be counted down.
    void NaamGegeven();
    // A fresh exercise is on screen, with or without the countdown; a timed one starts at the
    // full Seconden with a full first second.
    void NieuweOefening(bool getimed);
    // Claims the one judgement of the exercise on screen: true once per exercise, after which
    // the countdown stands still until the next exercise. False after the closing question.
    bool Beoordeel();
    // One second of the countdown. Counts only in Bezig with a timed exercise; the tick that
    // reaches exactly 0 claims the judgement and signals TijdOm.
    void Tik();
    // Help or settings: the countdown stops with the seconds it has left.
    void Pauzeer(Pauze reden);
    // A click on the main window's background: a countdown held by help or settings goes on.
    void KlikOpAchtergrond();
    // The main window is hidden (the information window) or shown again.
    void ZetVerborgen(bool verborgen);
    // The closing question: the countdown stops for good. True the first time only.
    bool Sluit();

signals:
    // The seconds to show; sent by a fresh timed exercise and by every counted tick.
    void SecondenVeranderd(int seconden);
    // The time ran out: the exercise is judged as a time-out (the phase is Beoordeeld).
    void TijdOm();
    void FaseVeranderd(Verloop::Fase fase);

private:
    void ZetFase(Fase fase, Pauze pauze = Pauze::Geen);
    // Runs the countdown where the phase and the window allow it.
    void LaatAftellen();

    Oefenstaat &m_staat;
    QTimer tmrTijd;
    Fase m_fase = Fase::WachtOpNaam;
    Pauze m_pauze = Pauze::Geen;
    bool m_naamGegeven = false;
    bool m_getimed = false;
    bool m_verborgen = false;
};
