#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "GetalTekst.h"
#include "Klok.h"
#include "Oefening.h"
#include "OpMaat.h"
#include "Uitslag.h"

class Toeval;
struct Oordeel;

// The drill: the settings the child chose, the exercise on screen, the score, the phase and the
// countdown of the timed mode, and the whole order of an answer: judge, score, the effect, the
// box, the next exercise, with the messages and the voice fitted in between. It asks for what
// must be heard and seen by signals and goes on when told that it has been (the effect ended,
// the box closed). The window shows it and turns clicks and keys into calls; a test drives it
// with calls and a clock it moves on itself.
class Dril : public QObject
{
    Q_OBJECT
public:
    enum class Fase {
        WachtOpNaam,   // the start-up's name prompt is open: the first exercise may not time out
        Bezig,         // an exercise is on screen; in timed mode the countdown runs
        Gepauzeerd,    // the exercise's countdown is held (see Pauze): by a panel or window over
                       // it, which also keeps its answers, or by the voice reading it
        MeldingOpen,   // a message of the program is open over the exercise: its countdown waits
        WachtOpGeluid, // answered or timed out; the effect plays and its box follows the end
        OordeelOpen,   // answered or timed out; its box is open, up to the next exercise
        Einde,         // the closing question has been asked: nothing runs any more
    };
    Q_ENUM(Fase)

    // What holds the countdown in Gepauzeerd, and so what lets it go on. While help, a panel or
    // the information window is open, the exercise behind it takes no answer either.
    enum class Pauze {
        Geen,
        Help,         // help windows: the last one closed (or a click on the main window's
                      // background, which closes them) goes on
        Instellingen, // the settings panel: its closing goes on, with a new drill
        Muziekkeuze,  // the music choice: its closing goes on
        Verborgen,    // the information window hides the main window: showing it goes on
        Melding,      // a message box of the program: its closing goes on
        Stem,         // the voice reads the question: the five seconds start when it has
    };
    Q_ENUM(Pauze)

    // The longest the drill waits for the end of an effect, and for the voice to read a question,
    // should that end never be told. The effects last well under a second; the longest question
    // is read in about five.
    static constexpr int LangsteGeluidMs = 5000;
    static constexpr int LangsteVraagMs = 10000;

    // Draws from `toeval`, the program's one generator, and reads `klok`; both outlive it.
    Dril(Toeval &toeval, Klok &klok, QObject *parent = nullptr);
    ~Dril() override;

    // The settings as the child changes them. The target and the level take effect with the next
    // exercise; the points follow the level option and the timed mode at the moment of an answer,
    // the sound and the voice at once.
    const Instellingen &HuidigeInstellingen() const { return m_instellingen; }
    void ZetDoelgetal(int doelgetal); // 1 to 30
    void ZetNiveauOptie(int optie);   // 1 to 4, 0 for none selected
    void ZetTijd(bool aan);
    void ZetGeluid(bool aan);
    // Reading aloud as the child chose it, and whether a voice is there to do it: the drill
    // asks the voice only when both hold.
    void ZetVoorlezen(bool aan);
    void ZetStemKlaar(bool klaar);
    // The voice is being looked for (reaching the speech server and reading its voices can take
    // seconds). A timed question waits for it, at most LangsteVraagMs, and is read once it is
    // found; where none is found, its countdown starts then.
    void ZetStemZoekt(bool zoekt);
    bool LeestVoor() const { return m_voorlezen && m_stemKlaar; }
    // "Op maat": the target, the level and the given number of the next exercises are chosen
    // from what the child has shown, at the chance `doelKans` of a right answer; off, the
    // exercises are those of the settings. Takes effect with the next exercise.
    void ZetOpMaat(bool aan, double doelKans);
    bool OpMaat() const { return m_opMaat; }
    // What the child has shown so far, read from her history. The drill goes on learning from
    // every judged exercise, "Op maat" on or off, as her history does. The history answers later:
    // OpMaatGevraagd when asking, and the exercises judged in between are learned again on top
    // of its answer, as the history records them after the question.
    void OpMaatGevraagd();
    void ZetOpMaatModel(const OpMaatModel &model);
    const OpMaatModel &Model() const { return m_model; }
    // The item difficulties of the class (from its server), kept across ZetOpMaatModel; empty:
    // the built-in start values.
    void ZetKlasMoeilijkheden(const QList<QPair<int, double>> &moeilijkheden);

    const Oefenstaat &Staat() const { return m_staat; }
    Fase HuidigeFase() const { return m_gemeldeFase; }
    // The reason the countdown is held, the strongest first; Geen when nothing holds it.
    Pauze HuidigePauze() const;
    bool AftellenLoopt() const { return m_tmrTijd->Loopt(); }
    // Whether the exercise on screen can be answered now.
    bool KanAntwoorden() const;
    // Help, a panel or the information window holds the exercise.
    bool PaneelOpen() const { return m_pauzes & PaneelBits; }

    // A drill from the start: score and counter 0, the first exercise.
    void Start();
    // The name prompt has closed: the exercise on screen may now be counted down.
    void NaamGegeven();
    // The child chose the answer on cmdAntwoord(knop). Judged once per exercise; false when the
    // exercise was judged already, or the drill has ended.
    bool Antwoord(int knop);
    // One second of the countdown. Counts only while it runs; the tick that reaches exactly 0
    // judges the exercise as a time-out.
    void Tik();
    // The effect asked for by SpeelGeluid has ended.
    void GeluidAfgelopen();
    // The judged exercise's box was closed with `berichtKeuze`: the next exercise.
    void OordeelGesloten(int berichtKeuze);
    // A message for the child (a store that cannot save): shown once no box of the drill is
    // open, one at a time, each holding the countdown until it is closed.
    void Meld(const QString &titel, const QString &tekst);
    void MeldingGesloten();
    // The voice has said what it was asked, or was stopped.
    void StemGezegd();
    // Help, the settings panel or the music choice opened: the countdown stops with the
    // seconds it has left, and the exercise takes no answer, until it is closed (Hervat).
    void Pauzeer(Pauze reden);
    void Hervat(Pauze reden);
    // A click on the main window's background, which closes the help windows.
    void KlikOpAchtergrond();
    // The main window is hidden (the information window) or shown again.
    void ZetVerborgen(bool verborgen);
    // The closing question: the countdown stops for good. True the first time only.
    bool Sluit();

signals:
    // A new exercise is on screen: after Start (score 0) and after every closed box.
    void OefeningGemaakt(const Oefenstaat &staat);
    // The seconds to show; sent by a fresh timed exercise and by every counted tick.
    void SecondenVeranderd(int seconden);
    // One per judged exercise, clicked or timed out: everything about it. The sign, the colour
    // and the score are shown at once; the stores record it.
    void Beoordeeld(const Uitslag &uitslag);
    // Play the effect of a right or a wrong answer, and tell GeluidAfgelopen when it has ended.
    void SpeelGeluid(bool juist);
    // Open the judgement box, and tell OordeelGesloten when it is closed.
    void ToonOordeel(const Uitslag &uitslag);
    // Open a message box, and tell MeldingGesloten when it is closed.
    void ToonMelding(const QString &titel, const QString &tekst);
    // Read aloud the question of the exercise on screen, or the answer and its judgement; tell
    // StemGezegd when it has been said.
    void LeesVraagVoor(const Oefenstaat &staat);
    void LeesOordeelVoor(const Uitslag &uitslag);
    // Silence: what is being read no longer fits what is on screen.
    void Zwijg();
    void FaseVeranderd(Dril::Fase fase);

private:
    enum PauzeBit {
        HelpBit = 1,
        InstellingenBit = 2,
        VerborgenBit = 4,
        StemBit = 8,
        MuziekBit = 16,
        PaneelBits = HelpBit | InstellingenBit | MuziekBit | VerborgenBit,
    };
    static int Bit(Pauze reden);

    void NieuweOefening();
    void Beoordeel(const Oordeel &oordeel, int knop);
    void OpenOordeel();
    void ToonVolgendeMelding();
    void LaatStemLos();
    // The question of the exercise now answerable: read where a voice reads, its countdown held
    // for the voice that reads it or is still looked for.
    void LeesVraag();
    // A question is or will be read: reading aloud is on and a voice is there or looked for.
    bool WachtOpStem() const { return m_voorlezen && (m_stemKlaar || m_stemZoekt); }
    // Reading aloud became possible or impossible; `las` is whether it was before.
    void VoorlezenVeranderd(bool las);
    // Brings the phase told to the world, the time to answer and the countdown in line with the
    // state after every change.
    void Werk();

    Toeval &m_toeval;
    Klok &m_klok;
    GetalTekst m_getallen;
    Instellingen m_instellingen;
    Oefenstaat m_staat;
    std::unique_ptr<Wekker> m_tmrTijd;   // the countdown's second
    std::unique_ptr<Wekker> m_tmrGeluid; // the longest wait for an effect's end
    std::unique_ptr<Wekker> m_tmrStem;   // the longest wait for the question to be read

    // Where the exercise stands: WachtOpNaam, Bezig, WachtOpGeluid, OordeelOpen or Einde.
    Fase m_stap = Fase::WachtOpNaam;
    int m_pauzes = 0; // PauzeBit
    bool m_meldingOpen = false;
    QList<std::pair<QString, QString>> m_meldingen; // waiting: title, text
    Fase m_gemeldeFase = Fase::WachtOpNaam;
    Uitslag m_uitslag; // the judged exercise whose effect or box is under way

    bool m_naamGegeven = false;
    bool m_getimed = false; // the exercise on screen started in timed mode
    bool m_voorlezen = false;
    bool m_stemKlaar = false;
    bool m_stemZoekt = false;
    bool m_opMaat = false;
    double m_doelKans = 0.75;
    bool m_opMaatOefening = false; // the exercise on screen was chosen "op maat"
    OpMaatModel m_model;
    bool m_modelGevraagd = false;
    QList<OpMaatAntwoord> m_sindsVraag; // judged while the history was asked
    QList<QPair<int, double>> m_klasMoeilijkheden;
    bool m_vraagGelezen = false; // the voice was asked for the question on screen
    // The time the exercise on screen has been answerable: counted in Bezig only.
    qint64 m_bedenktijd = 0;
    qint64 m_bezigSinds = -1; // on the monotonic clock; -1 while it does not count
};
