#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

#include "Werkdraad.h"

// Reads texts aloud in Dutch. Every call returns at once; the voice speaks on its own.
// The program context makes one when the child switches reading aloud on; tests give a
// stand-in that remembers what it was asked to say.
class Voorlezer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A Dutch voice is ready. False while it is looked for, and where no speech engine or no
    // Dutch voice was found: nothing will be heard.
    virtual bool Beschikbaar() const = 0;
    // The looking for a voice has ended, with or without one.
    virtual bool Gezocht() const = 0;
    // Stops what is being said and says `tekst`. Returns the id that Gezegd will carry (above
    // 0), or 0 where nothing will be said.
    virtual int Zeg(const QString &tekst) = 0;
    // Silence, at once.
    virtual void Stop() = 0;

    // Closing in two steps, with the program's stores: silence and the end of the voice's own
    // work are asked for at once, then waited for until `tot` (false when the speech server
    // hangs; it is then left to the process). A voice without a thread of its own is done at once.
    virtual void BeginSluiten() {}
    virtual bool WachtOpEinde(QDeadlineTimer tot)
    {
        Q_UNUSED(tot);
        return true;
    }

signals:
    // What Zeg returned `id` for has been said, was stopped or cut off by the next, or failed;
    // once for every id. An end that comes in late, after the next was asked for, carries the
    // id of what it ends.
    void Gezegd(int id);
    // Once, when the looking for a voice has ended.
    void Gevonden(bool beschikbaar);
};

class Stemwerk;

// The desktop's own speech through Qt TextToSpeech (speech-dispatcher on Linux), in a Dutch
// voice. The engine lives on a thread of its own: reaching the speech server can take seconds
// (it is started on demand) or never end (a server that hangs), and the window must not wait.
class QtVoorlezer : public Voorlezer
{
    Q_OBJECT
public:
    // Starts looking for the engine and returns at once; Gevonden tells the outcome.
    explicit QtVoorlezer(QObject *parent = nullptr);
    ~QtVoorlezer() override;

    bool Beschikbaar() const override { return m_beschikbaar; }
    bool Gezocht() const override { return m_gezocht; }
    int Zeg(const QString &tekst) override;
    void Stop() override;
    void BeginSluiten() override;
    bool WachtOpEinde(QDeadlineTimer tot) override;

    // The engine, language and voice that were found, for a test by hand.
    QString Beschrijving() const { return m_beschrijving; }

private:
    Werkdraad m_draad{QStringLiteral("Voorlezer")};
    Stemwerk *m_werk = nullptr; // on m_draad, which deletes it
    bool m_gezocht = false;
    bool m_beschikbaar = false;
    int m_laatsteId = 0;
    QString m_beschrijving;
};
