#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The media player: the five operations the music relies on, over SDL2_mixer.
class MuziekSpeler
{
public:
    static constexpr int Speelt = 2;
    static constexpr int Gestopt = 0;

    MuziekSpeler();
    ~MuziekSpeler();

    void ZetBestand(const QString &pad); // load the tune; the next play starts from its beginning
    void ZetAantalKeer(int keer);        // how many times the next play plays the tune
    int Toestand() const;                // 2 playing, 0 stopped, other values neither
    void Speel();
    void Stop();

    void Pauzeer();          // neither playing nor stopped; Speel resumes
    QString Bestand() const; // the file last set, also when it could not be loaded

    // Frees the tune of every player; the audio device calls it before it closes.
    static void LaatAllesLos();
    // Starts loading a tune in the background; the next ZetBestand of the same path takes it.
    static void VoorLaden(const QString &pad);

private:
    struct Intern;
    std::unique_ptr<Intern> d;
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
