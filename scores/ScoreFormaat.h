#pragma once

#include <QByteArray>
#include <QString>

#include "ScoreTabel.h"

// The bytes of the score file scores1.dat: ten records of "name",score,level ending in CR LF,
// written as UTF-8. A double quote in a name is written doubled; line breaks and other control
// characters in a name are written as spaces. Pure functions: no file is touched here.
namespace ScoreFormaat
{

// Names are stored with at most this many characters (the player's name itself is not
// shortened), so that ten records always stay far below MaxGelezen: at most 4 bytes a
// character, about 4 kB for the whole file.
constexpr int MaxNaamLengte = 100;
// A real score file is a few hundred bytes; a huge one is read no further than this, so a stray
// file cannot eat the memory of a child's computer.
constexpr qint64 MaxGelezen = 1 << 20;

struct Ontleding {
    int Gelezen = 0;      // records read into ranks 1..Gelezen
    int Overgeslagen = 0; // lines that were not a record and were skipped
    int Overtollig = 0;   // records after the tenth, ignored
    int Ingekort = 0;     // names longer than MaxNaamLengte, read shortened
};

// The file's bytes for a table.
QByteArray Opmaken(const ScoreTabel &tabel);
// Bytes into the table; ranks that no record reaches keep what they held.
Ontleding Ontleden(const QByteArray &bytes, ScoreTabel &tabel);

// A name as the file keeps it: control characters as spaces, at most MaxNaamLengte characters.
QString BewaardeNaam(const QString &naam);
// The names of this run's players (tabel.Spelers) that the table holds as the file keeps them
// are shown whole again.
void HeleNamen(ScoreTabel &tabel);

} // namespace ScoreFormaat
