#pragma once

#include <QString>

// Where the program's files lie. Everything beside the program (Data, Beeld, Geluid) is found
// through here, so a test can point the whole program at a folder of its own.
namespace Paden
{

// The program's own folder, unless set otherwise: the folder of the executable when it holds the
// data (the build tree), else ../share/zwenteren beside it (an installed program).
QString ProgrammaMap();
// For tests and special installs; an empty text returns to the search above.
void ZetProgrammaMap(const QString &map);
// The program folder found from the executable's folder, as ProgrammaMap() searches it; `gedeeld`
// tells whether it is the shared data of an installed program (<prefix>/share/zwenteren).
QString ZoekProgrammaMap(const QString &uitvoerMap, bool *gedeeld = nullptr);
// The data lies in <prefix>/share/zwenteren, which belongs to the package manager: the program
// writes nothing there, whoever runs it (root too, where a trial write would succeed).
bool IsGedeeldeInstallatie();

QString DataBestand(const QString &naam);   // <program>/Data/<naam>
QString BeeldBestand(const QString &naam);  // <program>/Beeld/<naam>
QString GeluidBestand(const QString &naam); // <program>/Geluid/<naam>
// A tune: <working folder>/Geluid/<naam>, or the program's own Geluid folder when it is not
// there; the first when neither holds it.
QString MuziekBestand(const QString &naam);

} // namespace Paden
