#include "Paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
QString &IngesteldeMap()
{
    static QString map;
    return map;
}

// A folder is the program's folder when it holds the program's data.
bool HoudtData(const QString &map)
{
    return QFileInfo(map + QStringLiteral("/Data")).isDir() ||
           QFileInfo(map + QStringLiteral("/Beeld")).isDir();
}
} // namespace

namespace Paden
{

QString ProgrammaMap()
{
    if (!IngesteldeMap().isEmpty())
        return IngesteldeMap();
    if (!QCoreApplication::instance())
        return QDir::currentPath();
    return ZoekProgrammaMap(QCoreApplication::applicationDirPath());
}

QString ZoekProgrammaMap(const QString &uitvoerMap, bool *gedeeld)
{
    // In the build tree the data lies beside the executable; an installed program lives in
    // <prefix>/bin and its data in <prefix>/share/zwenteren.
    if (gedeeld)
        *gedeeld = false;
    if (HoudtData(uitvoerMap))
        return uitvoerMap;
    const QString gedeeldeMap = QDir::cleanPath(uitvoerMap + QStringLiteral("/../share/zwenteren"));
    if (!HoudtData(gedeeldeMap))
        return uitvoerMap;
    if (gedeeld)
        *gedeeld = true;
    return gedeeldeMap;
}

bool IsGedeeldeInstallatie()
{
    if (!IngesteldeMap().isEmpty() || !QCoreApplication::instance())
        return false;
    bool gedeeld = false;
    ZoekProgrammaMap(QCoreApplication::applicationDirPath(), &gedeeld);
    return gedeeld;
}

void ZetProgrammaMap(const QString &map)
{
    IngesteldeMap() = map;
}

QString DataBestand(const QString &naam)
{
    return ProgrammaMap() + QStringLiteral("/Data/") + naam;
}

QString BeeldBestand(const QString &naam)
{
    return ProgrammaMap() + QStringLiteral("/Beeld/") + naam;
}

QString GeluidBestand(const QString &naam)
{
    return ProgrammaMap() + QStringLiteral("/Geluid/") + naam;
}

QString MuziekBestand(const QString &naam)
{
    const QString hier = QDir::currentPath() + QStringLiteral("/Geluid/") + naam;
    if (QFileInfo(hier).isFile())
        return hier;
    // Started from another folder: the program's own tunes still play.
    const QString eigen = GeluidBestand(naam);
    if (QFileInfo(eigen).isFile())
        return eigen;
    return hier;
}

} // namespace Paden
