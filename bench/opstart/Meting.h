#pragma once

#include <QString>
#include <QTextStream>
#include <chrono>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>

// Shared by the two start-up benchmarks, so both measure in the same way.
namespace Meting
{

using Klok = std::chrono::steady_clock;

inline double Ms(Klok::time_point van, Klok::time_point tot)
{
    return std::chrono::duration<double, std::milli>(tot - van).count();
}

// Milliseconds since the process was started by the kernel (resolution one clock tick).
inline double MsSindsProcesStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    // Field 22 (starttime) counts from the field after the command name's closing bracket.
    const QList<QByteArray> velden = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double start = velden.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double nu = uptime.readAll().split(' ').value(0).toDouble();
    return (nu - start) * 1000.0;
}

inline long PiekGeheugenKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace Meting
