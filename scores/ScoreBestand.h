#pragma once

#include <QByteArray>
#include <QString>

#include "ScoreTabel.h"

// The score file scores1.dat: ten records of "name",score,level ending in CR LF, written as
// UTF-8. A double quote in a name is written doubled; line breaks and other control characters
// in a name are written as spaces.
class ScoreBestand
{
public:
    // The file the program uses: Data/scores1.dat in the program folder, or the user's own copy
    // when the program folder cannot be written.
    static QString StandaardPad();
    // StandaardPad() with the check of the program folder given: when it cannot be written, the
    // user's copy (made from the installed file the first time).
    static QString KiesPad(bool programmaDataBeschrijfbaar);
    // <AppDataLocation>/Data/scores1.dat
    static QString GebruikersPad();
    // Whether the program could write its score file in `dataMap` (created when missing).
    static bool KanSchrijvenIn(const QString &dataMap);

    explicit ScoreBestand(const QString &pad = StandaardPad());

    struct Leesresultaat {
        int Gelezen = 0;         // records read into ranks 1..Gelezen
        bool Ontbreekt = false;  // no file: the table is left as it was
        bool Onleesbaar = false; // the file exists but could not be opened
        int Overgeslagen = 0;    // lines that were not a record and were skipped
        int Overtollig = 0;      // records after the tenth, ignored
    };

    // The file into the table; ranks that no record reaches keep what they held.
    Leesresultaat Lees(ScoreTabel &tabel);
    // The table into the file, replaced atomically. False when it could not be written;
    // Fout() then says why.
    bool Schrijf(const ScoreTabel &tabel);

    QString Pad() const { return m_pad; }
    QString Fout() const { return m_fout; }
    // The copy of the old file that the last Schrijf kept because it held lines or records the
    // table could not hold; empty when none was needed.
    QString Reservekopie() const { return m_reservekopie; }

    // The file's bytes for a table, and the reading of bytes into a table (also for the fuzzer).
    static QByteArray Opmaken(const ScoreTabel &tabel);
    static Leesresultaat Ontleden(const QByteArray &bytes, ScoreTabel &tabel);

private:
    bool BewaarReservekopie();

    QString m_pad;
    QString m_fout;
    QString m_reservekopie;
};
