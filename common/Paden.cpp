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
} // namespace

namespace Paden
{

QString ProgrammaMap()
{
    if (!IngesteldeMap().isEmpty())
        return IngesteldeMap();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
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
