#pragma once

#include <QObject>
#include <QString>
#include <memory>

class Laadrij;

// The media player: the five operations the music relies on, over SDL2_mixer. Tunes are loaded
// and freed by a thread of their own, as FluidSynth builds a synthesiser and may read the whole
// SoundFont for every tune; every call here returns at once.
class MuziekSpeler
{
public:
    static constexpr int Speelt = 2;
    static constexpr int Gestopt = 0;
    static constexpr int Laadt = 3; // busy opening the file; a play asked meanwhile follows

    MuziekSpeler();
    ~MuziekSpeler();

    void ZetBestand(const QString &pad); // load the tune; the next play starts from its beginning
    void ZetAantalKeer(int keer);        // how many times the next play plays the tune
    int Toestand() const;                // 2 playing, 0 stopped, other values neither
    void Speel();                        // a stopped tune goes on where it stopped
    void Stop();

    void Pauzeer();          // neither playing nor stopped; Speel resumes
    QString Bestand() const; // the file last set, also when it could not be loaded

    // Frees the tune of every player and waits for the loading thread to finish; the audio
    // device calls it before it closes.
    static void LaatAllesLos();
    // Starts loading a tune in the background; the next ZetBestand of the same path takes it.
    static void VoorLaden(const QString &pad);

private:
    friend class Laadrij;
    struct Intern;
    std::unique_ptr<Intern> d;

    // These expect the lock of the loading thread to be held.
    int ToestandNu() const;
    void StartNu();
    void StopNu();
    void LaadNu();
};

// The hidden music window: owns the one player and the number of the chosen tune. Never shown.
class frmMuziek : public QObject
{
    Q_OBJECT
public:
    // Creates the one music window; its Load starts the start tune.
    explicit frmMuziek(QObject *parent = nullptr);
    // Unload: stops a playing tune.
    ~frmMuziek() override;

    // The one music window, or nullptr when none exists.
    static frmMuziek *Instantie();

    MuziekSpeler MediaPlayer1;
    QString txtMuziek = QStringLiteral("7");
};
