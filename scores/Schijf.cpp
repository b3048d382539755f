#include "Schijf.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace
{

// A temporary file is named .<file>.zwenteren-tmp.<6 letters or digits>: a name no user gives a
// file, so the clean-up can tell the program's leftovers from the user's own copies.
const QString TijdelijkMerk = QStringLiteral(".zwenteren-tmp.");

QString TijdelijkeNaam(const QString &bestandsnaam)
{
    constexpr char tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString naam = QLatin1Char('.') + bestandsnaam + TijdelijkMerk;
    for (int i = 0; i < 6; ++i)
        naam += QLatin1Char(tekens[QRandomGenerator::global()->bounded(int(sizeof tekens) - 1)]);
    return naam;
}

#ifdef Q_OS_UNIX
// The data of a file reaches the disk before the call returns, so a copy made before a
// replacement is really there when the replacement is.
bool NaarSchijf(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The name of a renamed file reaches the disk with its folder.
void MapNaarSchijf(const QString &map)
{
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool SchrijfAlles(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype over = bytes.size();
    while (over > 0) {
        const ssize_t n = ::write(fd, p, size_t(over));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        over -= n;
    }
    return true;
}
#endif

} // namespace

namespace Schijf
{

Soort SoortVan(const QString &pad)
{
#ifdef Q_OS_UNIX
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {
    };
    if (::stat(naam.constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? Soort::Bestand : Soort::Anders;
    if (errno != ENOENT)
        return Soort::Anders;
    return ::lstat(naam.constData(), &st) == 0 ? Soort::Anders : Soort::Ontbreekt;
#else
    const QFileInfo info(pad);
    if (!info.exists())
        return info.isSymLink() ? Soort::Anders : Soort::Ontbreekt;
    return info.isFile() ? Soort::Bestand : Soort::Anders;
#endif
}

QString Doel(const QString &pad)
{
    const QString echt = QFileInfo(pad).canonicalFilePath();
    return echt.isEmpty() ? QFileInfo(pad).absoluteFilePath() : echt;
}

bool OpenVoorLezen(QFile &bestand, const QString &pad)
{
    if (SoortVan(pad) != Soort::Bestand)
        return false;
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    bestand.setFileName(pad);
    return bestand.open(QIODevice::ReadOnly);
#endif
}

bool LeesBegin(QFile &bestand, qint64 max, QByteArray &bytes, bool &afgekapt)
{
    bytes = bestand.read(max);
    if (bestand.error() != QFileDevice::NoError)
        return false;
    afgekapt = !bestand.atEnd();
    if (afgekapt)
        bytes.truncate(qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    return true;
}

bool ZelfdeInhoud(const QString &a, const QString &b)
{
    QFile fa;
    QFile fb;
    if (!OpenVoorLezen(fa, a) || !OpenVoorLezen(fb, b) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray blokA = fa.read(1 << 16);
        if (blokA.isEmpty() || blokA != fb.read(blokA.size()))
            return false;
    }
    return fb.atEnd();
}

bool SchrijfAtomair(const QString &pad, const QByteArray &inhoud, QIODevice *rest)
{
    if (SoortVan(pad) == Soort::Anders)
        return false;
    const QFileInfo doel(Doel(pad));
#ifdef Q_OS_UNIX
    const QByteArray doelNaam = QFile::encodeName(doel.absoluteFilePath());
    struct stat oud {
    };
    const bool bestaat = ::stat(doelNaam.constData(), &oud) == 0;
    int fd = -1;
    QByteArray tijdelijk;
    for (int poging = 0; fd < 0 && poging < 100; ++poging) {
        tijdelijk = QFile::encodeName(doel.absolutePath() + QLatin1Char('/') +
                                      TijdelijkeNaam(doel.fileName()));
        fd = ::open(tijdelijk.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool goed = !bestaat || ::fchmod(fd, oud.st_mode & 07777) == 0;
    goed = goed && SchrijfAlles(fd, inhoud);
    while (goed && rest && !rest->atEnd()) {
        const QByteArray blok = rest->read(1 << 16);
        goed = !blok.isEmpty() && SchrijfAlles(fd, blok);
    }
    goed = goed && NaarSchijf(fd);
    goed = ::close(fd) == 0 && goed;
    goed = goed && ::rename(tijdelijk.constData(), doelNaam.constData()) == 0;
    if (!goed) {
        ::unlink(tijdelijk.constData());
        return false;
    }
    MapNaarSchijf(doel.absolutePath());
    return true;
#else
    QSaveFile uit(doel.absoluteFilePath());
    if (!uit.open(QIODevice::WriteOnly))
        return false;
    bool goed = uit.write(inhoud) == inhoud.size();
    while (goed && rest && !rest->atEnd()) {
        const QByteArray blok = rest->read(1 << 16);
        goed = !blok.isEmpty() && uit.write(blok) == blok.size();
    }
    if (!goed || !uit.flush() || !uit.commit()) {
        uit.cancelWriting();
        return false;
    }
    return true;
#endif
}

void RuimOp(const QString &pad)
{
    // The file's own temporary files lie beside the file a link leads to; its backups (and so
    // theirs) beside the name the program was given.
    QStringList plekken{Doel(pad)};
    const QString gegeven = QFileInfo(pad).absoluteFilePath();
    if (gegeven != plekken.first())
        plekken << gegeven;
    for (const QString &plek : std::as_const(plekken)) {
        const QFileInfo info(plek);
        const QRegularExpression eigen(QStringLiteral("^\\.%1(\\.bak\\d*)?%2[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(info.fileName()),
                                                QRegularExpression::escape(TijdelijkMerk)));
        const QDir map = info.absoluteDir();
        const QStringList namen = map.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &naam : namen) {
            if (!eigen.match(naam).hasMatch())
                continue;
            const QFileInfo rest(map.filePath(naam));
            if (!rest.isSymLink() && SoortVan(rest.filePath()) == Soort::Bestand)
                QFile::remove(rest.filePath());
        }
    }
}

void MaakSchrijfbaar(const QString &pad)
{
    QFile::setPermissions(pad, QFile::permissions(pad) | QFile::ReadOwner | QFile::WriteOwner |
                                   QFile::ReadUser | QFile::WriteUser);
}

} // namespace Schijf
