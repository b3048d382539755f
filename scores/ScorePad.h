#pragma once

#include <QString>

// Where the score file may lie: the program's Data folder (unless the program is a shared
// installation, whose data belongs to the package manager) and the user's own data folder.
struct ScorePlaatsen {
    QString ProgrammaDataMap; // <program>/Data
    bool GedeeldeInstallatie = false;
    QString GebruikersDataMap; // <user's data folder>/Data
};

// <the user's data folder>/Data: Qt's application data folder, else ~/.zwenteren.
QString GebruikersDataMap();

// The choice of the score file: the program's own Data/scores1.dat when the program may write
// there, else the user's own copy, made from the installed file the first time.
class ScorePad
{
public:
    explicit ScorePad(const ScorePlaatsen &plaatsen);

    // The file to use; empty when no place was given. Deciding costs a trial file: it is done
    // once, until KiesOpnieuw().
    QString Pad();
    // Decides again, for a write that failed where the file was (a file made read-only, a folder
    // removed); returns the file to use now.
    QString KiesOpnieuw();
    // The decision with the check of the program's folder given.
    QString KiesPad(bool programmaDataBeschrijfbaar) const;

    // <ProgrammaDataMap>/scores1.dat and <GebruikersDataMap>/scores1.dat; empty when the folder
    // is not given.
    QString ProgrammaPad() const;
    QString GebruikersPad() const;
    const ScorePlaatsen &Plaatsen() const { return m_plaatsen; }

    // Whether the program could write its score file in `dataMap` (created when missing).
    static bool KanSchrijvenIn(const QString &dataMap);

private:
    ScorePlaatsen m_plaatsen;
    QString m_pad;
};
