#pragma once

#include <QObject>
#include <QString>

#include "ScoreTabel.h"

// The top ten as the program keeps it: the table in memory for the windows, the score file
// updated in the background. Nothing here waits on the window's thread: reading, the lock shared
// with other copies of the program and writing happen elsewhere and report back by signals.
// The path rule (the program's Data folder, else the user's own copy) is decided by the store.
class ScoreOpslag : public QObject
{
    Q_OBJECT
public:
    // Where the score file may lie: the program's Data folder (unless the program is a shared
    // installation, whose data belongs to the package manager) and the user's own data folder.
    struct Plaatsen {
        QString ProgrammaDataMap; // <program>/Data
        bool GedeeldeInstallatie = false;
        QString GebruikersDataMap; // <user's data folder>/Data
    };

    explicit ScoreOpslag(const Plaatsen &plaatsen, QObject *parent = nullptr);
    // Writes what still waits (Sluit).
    ~ScoreOpslag() override;

    // The top ten as last read, with this run's entries that wait for the file entered.
    const ScoreTabel &Tabel() const;

    // Reads the file; TabelGewijzigd follows (also when nothing could be read: the table is then
    // as it was).
    void Lees();
    // BewaarScore and SchrijfScores of an answer: enters the running score under the player's
    // name (an empty name becomes "vriendje") at once in the table in memory, and updates the
    // file in the background with the file's own content as it stands then. TabelGewijzigd
    // follows when the file holds it; when another copy holds the file, or the file cannot be
    // written, the entry waits and goes in with the next update. Returns the table in memory.
    const ScoreTabel &BewaarScore(const QString &spelerNaam, qint32 score, int niveau);

    // Writes the entries that still wait, waiting for the lock a few seconds at most. For the
    // end of the program; after it the store takes no more work.
    void Sluit();

    // The file in use, once decided (for tests and messages).
    QString Pad() const;

signals:
    void TabelGewijzigd(const ScoreTabel &tabel);
    // The scores cannot be stored: a plain Dutch sentence why. Sent once per store, the first
    // time an update fails.
    void SchrijfFout(const QString &uitleg);
};
