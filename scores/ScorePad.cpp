#include "ScorePad.h"

#include "Schijf.h"
#include "ScoreFormaat.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

const QString Bestandsnaam = QStringLiteral("scores1.dat");

} // namespace

QString GebruikersDataMap()
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (map.isEmpty())
        map = QDir::homePath() + QStringLiteral("/.zwenteren");
    return map + QStringLiteral("/Data");
}

ScorePad::ScorePad(const ScorePlaatsen &plaatsen) : m_plaatsen(plaatsen) {}

QString ScorePad::Pad()
{
    if (m_pad.isEmpty()) {
        const bool beschrijfbaar =
            !m_plaatsen.GedeeldeInstallatie && KanSchrijvenIn(m_plaatsen.ProgrammaDataMap);
        m_pad = KiesPad(beschrijfbaar);
    }
    return m_pad;
}

QString ScorePad::KiesOpnieuw()
{
    m_pad.clear();
    return Pad();
}

QString ScorePad::ProgrammaPad() const
{
    if (m_plaatsen.ProgrammaDataMap.isEmpty())
        return QString();
    return m_plaatsen.ProgrammaDataMap + QLatin1Char('/') + Bestandsnaam;
}

QString ScorePad::GebruikersPad() const
{
    if (m_plaatsen.GebruikersDataMap.isEmpty())
        return QString();
    return m_plaatsen.GebruikersDataMap + QLatin1Char('/') + Bestandsnaam;
}

QString ScorePad::KiesPad(bool programmaDataBeschrijfbaar) const
{
    const QString geinstalleerd = ProgrammaPad();
    if (programmaDataBeschrijfbaar || m_plaatsen.GebruikersDataMap.isEmpty())
        return geinstalleerd; // empty when no place was given at all
    const QString eigen = GebruikersPad();
    const Schijf::Soort soort = Schijf::SoortVan(eigen);
    if (soort == Schijf::Soort::Ontbreekt) {
        // The installed file's content, not its permissions: an installed file is often
        // read-only, and a read-only copy could never take a score.
        QFile bron;
        QByteArray inhoud;
        bool afgekapt = false;
        if (Schijf::OpenVoorLezen(bron, geinstalleerd) &&
            Schijf::LeesBegin(bron, ScoreFormaat::MaxGelezen, inhoud, afgekapt) &&
            QDir().mkpath(m_plaatsen.GebruikersDataMap) && Schijf::SchrijfAtomair(eigen, inhoud))
            Schijf::MaakSchrijfbaar(eigen);
    } else if (soort == Schijf::Soort::Bestand) {
        // Earlier versions copied the installed file's read-only mode along: such a copy is
        // the user's own and is made writable again.
        const QFileInfo info(eigen);
        const bool eigenBestand =
#ifdef Q_OS_UNIX
            info.ownerId() == ::geteuid();
#else
            true;
#endif
        if (eigenBestand && !(info.permissions() & QFile::WriteOwner))
            Schijf::MaakSchrijfbaar(eigen);
    }
    return eigen;
}

bool ScorePad::KanSchrijvenIn(const QString &dataMap)
{
    // Permission bits do not tell the whole story (administrators, access lists, read-only
    // disks), so a trial file decides. A file without any write permission was made read-only
    // on purpose, which holds for an administrator too.
    if (dataMap.isEmpty())
        return false;
    const QFileInfo map(dataMap);
    QString proefMap = dataMap;
    if (map.exists()) {
        if (!map.isDir())
            return false;
        const QString pad = dataMap + QLatin1Char('/') + Bestandsnaam;
        const Schijf::Soort soort = Schijf::SoortVan(pad);
        if (soort == Schijf::Soort::Anders)
            return false;
        if (soort == Schijf::Soort::Bestand) {
            const QFileInfo bestand(pad);
            if (!bestand.isWritable() ||
                !(bestand.permissions() &
                  (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
                return false;
        }
    } else {
        proefMap = map.absolutePath();
        if (!QFileInfo(proefMap).isDir())
            return false;
    }
    QTemporaryFile proef(proefMap + QStringLiteral("/.zwenteren-XXXXXX"));
    return proef.open();
}
