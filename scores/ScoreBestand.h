#pragma once

#include <QByteArray>
#include <QString>

#include "ScoreTabel.h"

// The score file scores1.dat: ten records of "name",score,level ending in CR LF, written as
// UTF-8. A double quote in a name is written doubled; line breaks and other control characters
// in a name are written as spaces. Only a regular file (reached directly or through a symbolic
// link) is ever read or replaced; anything else at the path is left alone and counts as a place
// that cannot be written.
class ScoreBestand
{
public:
    // Names are stored with at most this many characters (the player's name itself is not
    // shortened), so that ten records always stay far below MaxGelezen: at most 4 bytes a
    // character, about 4 kB for the whole file.
    static constexpr int MaxNaamLengte = 100;
    // A real score file is a few hundred bytes; a huge one is read no further than this, so a
    // stray file cannot eat the memory of a child's computer.
    static constexpr qint64 MaxGelezen = 1 << 20;

    // The file the program uses: Data/scores1.dat in the program folder, or the user's own copy
    // when the program folder cannot be written. Decided once for a program folder; a failed
    // write decides again (see WerkBij).
    static QString StandaardPad();
    // Forgets the decision of StandaardPad().
    static void KiesPadOpnieuw();
    // StandaardPad() with the check of the program folder given: when it cannot be written, the
    // user's copy (made from the installed file's content the first time, owner-writable).
    static QString KiesPad(bool programmaDataBeschrijfbaar);
    // <AppDataLocation>/Data/scores1.dat
    static QString GebruikersPad();
    // Whether the program could write its score file in `dataMap` (created when missing).
    static bool KanSchrijvenIn(const QString &dataMap);

    explicit ScoreBestand(const QString &pad = StandaardPad());

    struct Leesresultaat {
        int Gelezen = 0;         // records read into ranks 1..Gelezen
        bool Ontbreekt = false;  // no file: the table is left as it was
        bool Onleesbaar = false; // something is there but could not be read as a file
        int Overgeslagen = 0;    // lines that were not a record and were skipped
        int Overtollig = 0;      // records after the tenth, ignored
        int Ingekort = 0;        // names longer than MaxNaamLengte, read shortened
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
    // The update after an answer, under a lock shared by every copy of the program: reads the
    // file, enters the table's entries that have not reached it (BewaarScore keeps them), and
    // writes it. The table then holds the file's ranks with those entries. Waits for the lock
    // at most a moment. When this object uses StandaardPad() and the write fails, the path is
    // decided again and, when it changes, the update is tried once more there.
    Bijwerking WerkBij(ScoreTabel &tabel);

    QString Pad() const { return m_pad; }
    QString Fout() const { return m_fout; }
    // The copy of the old file that the last Schrijf kept because it held lines or records the
    // table could not hold; empty when none was needed.
    QString Reservekopie() const { return m_reservekopie; }

    // The file's bytes for a table, and the reading of bytes into a table (also for the fuzzer).
    static QByteArray Opmaken(const ScoreTabel &tabel);
    static Leesresultaat Ontleden(const QByteArray &bytes, ScoreTabel &tabel);

private:
    Leesresultaat LeesBestand(ScoreTabel &tabel);
    Leesresultaat LeesMetWachtenden(ScoreTabel &tabel);
    Bijwerking WerkBijOnderSlot(ScoreTabel &tabel);
    bool BewaarReservekopie();

    QString m_pad;
    QString m_fout;
    QString m_reservekopie;
};
