#pragma once

#include <QByteArray>
#include <QString>

// A text file's bytes as text. Files written by this program are UTF-8 (a leading BOM is
// skipped); anything that is not valid UTF-8 comes from an older system and is read as
// Windows-1252, so no byte is lost or turned into a replacement sign.
QString TekstUitBytes(QByteArray bytes);
