#pragma once

#include <QByteArray>
#include <QString>

// A text file's bytes as text, line by line. Files written by this program are UTF-8 (a leading
// BOM is skipped); a line that is not valid UTF-8 comes from an older system and is read as
// Windows-1252, so no byte is lost or turned into a replacement sign, and one such line does not
// change how the other lines read. Line ends (CR, LF) are kept as they stand.
QString TekstUitBytes(QByteArray bytes);
