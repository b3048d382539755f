#pragma once
// Looking at files the way the stores' tests need: what a file holds, what lies at a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

inline QByteArray Inhoud(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` to `pad`, its folder made where it is missing; false when that failed.
inline bool SchrijfBestand(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

#ifdef Q_OS_UNIX
// What lies at a path itself, a link not followed.
inline QString SoortOpPad(const QString &pad)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0)
        return QStringLiteral("niets");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pijp");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("map");
    return S_ISREG(st.st_mode) ? QStringLiteral("bestand") : QStringLiteral("anders");
}
#endif
