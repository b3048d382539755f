#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The careful file work under the score file and its user's copy: only regular files are read or
// replaced, nothing is opened in a way that can wait, and a replacement is atomic and on the disk
// before it counts.
namespace Schijf
{

// What lies at a path, a symbolic link followed. A link that leads nowhere is not "missing":
// writing through it would create a file somewhere else.
enum class Soort { Ontbreekt, Bestand, Anders };
Soort SoortVan(const QString &pad);

// The file a path leads to (a symbolic link followed).
QString Doel(const QString &pad);

// Opens a regular file for reading, and nothing else. Opening never waits: a named pipe or a
// device put at the path is refused, also when it appears between the check and the opening.
bool OpenVoorLezen(QFile &bestand, const QString &pad);
// Reads at most `max` bytes; a longer file is cut at its last line end (CR or LF) and `afgekapt`
// set. False when the file could not be read.
bool LeesBegin(QFile &bestand, qint64 max, QByteArray &bytes, bool &afgekapt);
bool ZelfdeInhoud(const QString &a, const QString &b);

// Replaces (or creates) the regular file that `pad` leads to with `inhoud` followed by the rest
// of `rest`, atomically: a temporary file of the program's own beside it, on the disk, then
// renamed over it. The file keeps its permission bits.
bool SchrijfAtomair(const QString &pad, const QByteArray &inhoud, QIODevice *rest = nullptr);
// Removes what a write cut off before its rename left beside `pad` (its own and its backups'
// temporary files). Only names the program gives its temporary files are touched; call it with
// the lock held, so that no other copy's write is under way.
void RuimOp(const QString &pad);

// Readable and writable by its owner, whatever mode it came with.
void MaakSchrijfbaar(const QString &pad);

} // namespace Schijf
