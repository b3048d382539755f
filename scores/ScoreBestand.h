#pragma once

#include <QString>

#include "ScoreFormaat.h"
#include "ScoreTabel.h"

// The score file at one path: reading it, replacing it, and the update after an answer under the
// lock every copy of the program shares. Only a regular file (reached directly or through a
// symbolic link) is ever read or replaced, and only a regular file is ever used as the lock;
// anything else at either path is left alone and counts as a place that cannot be written.
// Nothing here waits: a lock held by another copy is reported at once.
class ScoreBestand
{
public:
    explicit ScoreBestand(const QString &pad);

    struct Leesresultaat : ScoreFormaat::Ontleding {
        bool Ontbreekt = false;  // no file: the table is left as it was
        bool Onleesbaar = false; // something is there but could not be read as a file
    };

    // The file into the table; ranks that no record reaches keep what they held. When the
    // table holds entries that have not reached the file, the table becomes the file's records
    // with those entries entered again. A name of this run's players that the file holds
    // shortened is shown whole.
    Leesresultaat Lees(ScoreTabel &tabel);
    // The table into the file, replaced atomically. False when it could not be written;
    // Fout() then says why.
    bool Schrijf(const ScoreTabel &tabel);

    enum class Bijwerking {
        Bewaard, // the file holds the table
        Bezet,   // another copy of the program held the file: the entries wait in the table
        Mislukt, // the file could not be written: the entries wait in the table; see Fout()
    };
    // The update after an answer, under the lock: reads the file, enters the table's entries
    // that have not reached it (BewaarScore keeps them), and writes it. The table then holds the
    // file's ranks with those entries. One attempt at the lock, which never waits.
    Bijwerking WerkBij(ScoreTabel &tabel);

    QString Pad() const { return m_pad; }
    QString Fout() const { return m_fout; }
    // The copy of the old file that the last Schrijf kept because it held lines or records the
    // table could not hold; empty when none was needed.
    QString Reservekopie() const { return m_reservekopie; }

private:
    Leesresultaat LeesBestand(ScoreTabel &tabel);
    Leesresultaat LeesMetWachtenden(ScoreTabel &tabel);
    // The table into the file, whose old content `oud` tells: what the table cannot hold is
    // kept in a copy first.
    bool SchrijfOver(const ScoreTabel &tabel, const Leesresultaat &oud);
    bool BewaarReservekopie();

    QString m_pad;
    QString m_fout;
    QString m_reservekopie;
};
