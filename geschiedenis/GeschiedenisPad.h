#pragma once

#include <QString>

// Where a user's history lies: one SQLite file per user, beside that user's own copy of the score
// file. A second profile (a sibling on the same account, a test) points it elsewhere.
namespace GeschiedenisPad
{

// The environment variable that names another history file.
inline constexpr char OmgevingsNaam[] = "ZWENTEREN_GESCHIEDENIS";

// <AppDataLocation>/Data/geschiedenis.sqlite; empty when the system names no data folder.
QString Standaard();
// The file to use: `opgegeven` (the command line's choice) when not empty, else the environment
// variable when set, else Standaard(). A relative path is taken from the working folder.
QString Kies(const QString &opgegeven = QString());

} // namespace GeschiedenisPad
