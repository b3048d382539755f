#pragma once

#include <QString>

// Where the program's files lie: Data, Beeld and Geluid in the program's own folder, and the tunes
// also under the folder the program was started from. The program context holds the one the
// program uses; a test gives a folder of its own.
class Paden
{
public:
    // The program's folder as the executable finds it (the application object must exist): the
    // folder of the executable when it holds the data (the build tree), else ../share/zwenteren
    // beside it (an installed program).
    static Paden VanProgramma();
    // A given program folder (tests, special installs); the current folder when empty.
    explicit Paden(const QString &programmaMap = QString(), bool gedeeld = false);

    // The program folder found from the executable's folder, as VanProgramma() searches it;
    // `gedeeld` tells whether it is the shared data of an installed program.
    static QString ZoekProgrammaMap(const QString &uitvoerMap, bool *gedeeld = nullptr);

    QString ProgrammaMap() const { return m_programmaMap; }
    // The data lies in <prefix>/share/zwenteren, which belongs to the package manager: the
    // program writes nothing there, whoever runs it (root too, where a trial write would
    // succeed).
    bool IsGedeeldeInstallatie() const { return m_gedeeld; }

    QString DataBestand(const QString &naam) const;   // <program>/Data/<naam>
    QString BeeldBestand(const QString &naam) const;  // <program>/Beeld/<naam>
    QString GeluidBestand(const QString &naam) const; // <program>/Geluid/<naam>
    // A tune: <working folder>/Geluid/<naam>, or the program's own Geluid folder when it is not
    // there; the first when neither holds it.
    QString MuziekBestand(const QString &naam) const;

private:
    QString m_programmaMap;
    bool m_gedeeld = false;
};
