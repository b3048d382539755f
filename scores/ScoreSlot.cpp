#include "ScoreSlot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace
{

// The file name of a process's program, as QLockFile records it; empty when it cannot be known.
QString ProgrammaVan(qint64 pid, bool *weg = nullptr)
{
    char doel[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), doel, sizeof doel - 1);
    if (weg)
        *weg = n < 0 && errno == ENOENT && QFileInfo::exists(QStringLiteral("/proc/self"));
    if (n <= 0)
        return QString();
    return QFileInfo(QFile::decodeName(QByteArray(doel, n))).fileName();
}

QByteArray Inhoud()
{
    const qint64 pid = QCoreApplication::applicationPid();
    QString programma = ProgrammaVan(pid);
    if (programma.isEmpty())
        programma = QCoreApplication::applicationName();
    return QByteArray::number(pid) + '\n' + programma.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

struct Eigenaar {
    qint64 Pid = 0;
    QString Programma;
    QString Computer;
    QByteArray ComputerId;
    QByteArray OpstartId;
};

// The owner as a lock file gives it; false when its first line is not a process number.
bool LeesEigenaar(QByteArray bytes, Eigenaar &eigenaar)
{
    bytes.replace("\r\n", "\n");
    const QList<QByteArray> regels = bytes.split('\n');
    bool ok = false;
    eigenaar.Pid = regels.value(0).toLongLong(&ok);
    if (!ok || eigenaar.Pid <= 0 || regels.size() < 2)
        return false;
    eigenaar.Programma = QString::fromUtf8(regels.value(1));
    eigenaar.Computer = QString::fromUtf8(regels.value(2));
    eigenaar.ComputerId = regels.value(3);
    eigenaar.OpstartId = regels.value(4);
    return true;
}

// Whether the owner is surely gone: it ran on this computer, and since then the computer was
// restarted, or its process is no longer there, or that number now belongs to another program.
bool IsWeg(const Eigenaar &eigenaar)
{
    bool ditComputer =
        eigenaar.Computer.isEmpty() || eigenaar.Computer == QSysInfo::machineHostName();
    const QByteArray onzeId = QSysInfo::machineUniqueId();
    if (!eigenaar.ComputerId.isEmpty() && !onzeId.isEmpty())
        ditComputer = eigenaar.ComputerId == onzeId;
    if (!ditComputer)
        return false;
    if (!eigenaar.OpstartId.isEmpty() && eigenaar.OpstartId != QSysInfo::bootUniqueId())
        return true;
    if (::kill(pid_t(eigenaar.Pid), 0) == -1 && errno == ESRCH)
        return true;
    bool weg = false;
    const QString programma = ProgrammaVan(eigenaar.Pid, &weg);
    if (weg)
        return true; // a process that has ended but not been reaped yet
    if (programma.isEmpty())
        return false;
    QFileInfo vastgelegd(eigenaar.Programma);
    if (vastgelegd.isSymLink())
        vastgelegd.setFile(vastgelegd.symLinkTarget());
    return programma != vastgelegd.fileName();
}

qint64 LeeftijdMs(const struct stat &st)
{
#ifdef Q_OS_LINUX
    const qint64 gewijzigd = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
#else
    const qint64 gewijzigd = qint64(st.st_mtime) * 1000;
#endif
    // A time ahead (another computer's clock) counts as age as well.
    return qAbs(QDateTime::currentMSecsSinceEpoch() - gewijzigd);
}

enum class Verlaten { Weggehaald, InGebruik, GeenBestand };

// Removes the lock at `naam` when it is stale. Its maker holds a flock on it for as long as it
// lives, as QLockFile does: a lock that can be flocked has no living maker on this computer, and
// no other copy can remove it meanwhile. The lock is removed only when the path still leads to
// the file that was judged.
Verlaten HaalVerlatenWeg(const QByteArray &naam)
{
    const int fd =
        ::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Verlaten::Weggehaald; // gone meanwhile
        return errno == ELOOP ? Verlaten::GeenBestand : Verlaten::InGebruik;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Verlaten::GeenBestand;
    }
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    Eigenaar eigenaar;
    const bool leesbaar = n > 0 && LeesEigenaar(QByteArray(buffer, int(n)), eigenaar);
    const qint64 leeftijd = LeeftijdMs(st);
    const bool verlopen = (leesbaar && IsWeg(eigenaar)) ||
                          (!leesbaar && leeftijd > ScoreSlot::OnleesbaarVerlopenMs) ||
                          leeftijd > ScoreSlot::VerlopenMs;
    Verlaten uitkomst = Verlaten::InGebruik;
    if (verlopen && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat nu {
        };
        if (::lstat(naam.constData(), &nu) != 0)
            uitkomst = Verlaten::Weggehaald;
        else if (nu.st_ino == st.st_ino && nu.st_dev == st.st_dev &&
                 ::unlink(naam.constData()) == 0)
            uitkomst = Verlaten::Weggehaald;
    }
    ::close(fd);
    return uitkomst;
}

} // namespace
#endif

ScoreSlot::ScoreSlot(const QString &pad) : m_pad(pad) {}

ScoreSlot::~ScoreSlot()
{
    LaatLos();
}

#ifdef Q_OS_UNIX

ScoreSlot::Uitkomst ScoreSlot::Neem()
{
    if (m_fd >= 0)
        return Uitkomst::Vast;
    const QByteArray naam = QFile::encodeName(m_pad);
    // A second try after a stale lock was removed; a third copy may have been quicker.
    for (int poging = 0; poging < 2; ++poging) {
        struct stat st {
        };
        if (::lstat(naam.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return Uitkomst::GeenBestand;
        // O_EXCL never opens what is there already, so nothing at the path can make this wait.
        const int fd =
            ::open(naam.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Held for the lock's whole life, so that no other copy removes it as stale.
            ::flock(fd, LOCK_EX | LOCK_NB);
            const QByteArray inhoud = Inhoud();
            if (::write(fd, inhoud.constData(), size_t(inhoud.size())) != inhoud.size()) {
                ::unlink(naam.constData());
                ::close(fd);
                return Uitkomst::Mislukt;
            }
            ::fdatasync(fd);
            m_fd = fd;
            return Uitkomst::Vast;
        }
        if (errno != EEXIST)
            return Uitkomst::Mislukt;
        switch (HaalVerlatenWeg(naam)) {
        case Verlaten::Weggehaald:
            continue;
        case Verlaten::GeenBestand:
            return Uitkomst::GeenBestand;
        case Verlaten::InGebruik:
            return Uitkomst::Bezet;
        }
    }
    return Uitkomst::Bezet;
}

void ScoreSlot::LaatLos()
{
    if (m_fd < 0)
        return;
    // Only the own lock goes: a copy that wrongly took this one for stale may have made a new one.
    const QByteArray naam = QFile::encodeName(m_pad);
    struct stat eigen {
    };
    struct stat nu {
    };
    if (::fstat(m_fd, &eigen) == 0 && ::lstat(naam.constData(), &nu) == 0 &&
        eigen.st_ino == nu.st_ino && eigen.st_dev == nu.st_dev)
        ::unlink(naam.constData());
    ::close(m_fd);
    m_fd = -1;
}

#else

ScoreSlot::Uitkomst ScoreSlot::Neem()
{
    if (!m_slot) {
        m_slot = std::make_unique<QLockFile>(m_pad);
        m_slot->setStaleLockTime(VerlopenMs);
    }
    if (m_slot->tryLock(0))
        return Uitkomst::Vast;
    if (m_slot->error() == QLockFile::LockFailedError)
        return Uitkomst::Bezet;
    return QFileInfo(m_pad).isDir() ? Uitkomst::GeenBestand : Uitkomst::Mislukt;
}

void ScoreSlot::LaatLos()
{
    if (m_slot)
        m_slot->unlock();
}

#endif
