#include "GeschiedenisPad.h"

#include <QDir>
#include <QStandardPaths>

namespace GeschiedenisPad
{

QString Standaard()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (map.isEmpty())
        return QString();
    return map + QStringLiteral("/Data/geschiedenis.sqlite");
}

QString Kies(const QString &opgegeven)
{
    QString pad = opgegeven;
    if (pad.isEmpty())
        pad = qEnvironmentVariable(OmgevingsNaam);
    if (pad.isEmpty())
        return Standaard();
    return QDir::cleanPath(QDir::current().absoluteFilePath(pad));
}

} // namespace GeschiedenisPad
