#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the windows ask of the sound: the background music (a start tune, on/off, a chosen tune)
// and the two sound effects. Every call returns at once; an effect tells its end by a signal.
// The program context holds one Audio; tests give their windows a StilleAudio.

// The tunes, numbered as the music panel's tags number them; Cooleys is the start tune.
enum class Deuntje {
    Wilucome = 1,
    Ballet,
    Highreel,
    Furelise2,
    Duits,
    Singingrain,
    Pipeswed,
    Cooleys,
};

// The tune's file name in the Geluid folder: "cooleys.mid" for Deuntje::Cooleys.
QString DeuntjeBestand(Deuntje deuntje);

// A sound effect: a WAV file held whole in memory. The empty buffer stands for no sound.
class GeluidBuffer
{
public:
    GeluidBuffer() = default;
    explicit GeluidBuffer(const QByteArray &bytes);

    const QByteArray &Bytes() const { return m_bytes; }
    bool IsLeeg() const { return m_bytes.isEmpty(); }
    // The same for every buffer of the same bytes, so a player can keep what it made of it.
    quint64 Id() const { return m_id; }

private:
    QByteArray m_bytes;
    quint64 m_id = 0;
};

// Reads a sound file whole; a missing, unreadable or far too large file gives the empty buffer.
// Only a plain file is opened: a pipe or a device would hang the program.
GeluidBuffer LaadGeluid(const QString &pad);

class Audio : public QObject
{
    Q_OBJECT
public:
    // The player's state as the program reads it.
    static constexpr int Speelt = 2;
    static constexpr int Gestopt = 0;

    using QObject::QObject;

    // The start-up's music: afterwards the start tune plays (or is about to, while it loads).
    virtual void StartMuziek() = 0;
    // Playing: stop; stopped: play; any other state: nothing.
    virtual void MuziekAanUit() = 0;
    // The music panel's choice (the tune number the panel holds); nothing is heard yet.
    virtual void KiesDeuntje(Deuntje deuntje) = 0;
    virtual Deuntje GekozenDeuntje() const = 0;
    // Stop, load the chosen tune, 20 plays, play.
    virtual void SpeelGekozenMuziek() = 0;
    // 2 playing, 0 stopped, any other value neither (loading, paused).
    virtual int MuziekToestand() const = 0;

    // Plays an effect over the music. GeluidAfgelopen follows once for every call, on the
    // thread of this object, when the sound has ended; at once (queued) for an empty buffer or
    // without a sound device.
    virtual void SpeelGeluid(const GeluidBuffer &buffer) = 0;

signals:
    void GeluidAfgelopen();
};

// Sound that nobody hears: the music's states are kept as a player would report them, every
// effect ends at once. For a program without sound and for tests, which can read what was asked.
class StilleAudio : public Audio
{
    Q_OBJECT
public:
    using Audio::Audio;

    void StartMuziek() override;
    void MuziekAanUit() override;
    void KiesDeuntje(Deuntje deuntje) override;
    Deuntje GekozenDeuntje() const override { return m_gekozen; }
    void SpeelGekozenMuziek() override;
    int MuziekToestand() const override { return m_toestand; }
    void SpeelGeluid(const GeluidBuffer &buffer) override;

    // What was asked, for tests.
    int StartMuziekKeren = 0;
    int GeluidKeren = 0; // effects played, empty buffers included
    Deuntje Spelend = Deuntje::Cooleys;

private:
    Deuntje m_gekozen = Deuntje::Pipeswed;
    int m_toestand = Gestopt;
};
