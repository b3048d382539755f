#include "Paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
// A folder is the program's folder when it holds the program's data.
bool HoudtData(const QString &map)
{
    return QFileInfo(map + QStringLiteral("/Data")).isDir() ||
           QFileInfo(map + QStringLiteral("/Beeld")).isDir();
}
} // namespace

Paden::Paden(const QString &programmaMap, bool gedeeld)
    : m_programmaMap(programmaMap.isEmpty() ? QDir::currentPath() : programmaMap),
      m_gedeeld(gedeeld)
{
}

Paden Paden::VanProgramma()
{
    bool gedeeld = false;
    const QString map = ZoekProgrammaMap(QCoreApplication::applicationDirPath(), &gedeeld);
    return Paden(map, gedeeld);
}

QString Paden::ZoekProgrammaMap(const QString &uitvoerMap, bool *gedeeld)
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

QString Paden::DataBestand(const QString &naam) const
{
    return m_programmaMap + QStringLiteral("/Data/") + naam;
}

QString Paden::BeeldBestand(const QString &naam) const
{
    return m_programmaMap + QStringLiteral("/Beeld/") + naam;
}

QString Paden::GeluidBestand(const QString &naam) const
{
    return m_programmaMap + QStringLiteral("/Geluid/") + naam;
}

QString Paden::MuziekBestand(const QString &naam) const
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
