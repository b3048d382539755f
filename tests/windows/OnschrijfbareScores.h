#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Neither the program's Data folder nor the user's own folder can take the score file: a folder
// stands where the file goes, and HOME is a plain file. Puts HOME back when it goes.
class OnschrijfbareScores
{
public:
    explicit OnschrijfbareScores(const QString &programmaMap) : m_oudThuis(qgetenv("HOME"))
    {
        QDir map(programmaMap);
        QFile::remove(map.filePath(QStringLiteral("Data/scores1.dat")));
        m_klaar = map.mkpath(QStringLiteral("Data/scores1.dat"));
        QFile thuis(map.filePath(QStringLiteral("thuis")));
        m_klaar = m_klaar && thuis.open(QIODevice::WriteOnly);
        thuis.close();
        qputenv("HOME", thuis.fileName().toLocal8Bit());
    }
    ~OnschrijfbareScores() { ZetThuisTerug(); }
    OnschrijfbareScores(const OnschrijfbareScores &) = delete;
    OnschrijfbareScores &operator=(const OnschrijfbareScores &) = delete;

    bool Klaar() const { return m_klaar; }
    void ZetThuisTerug() { qputenv("HOME", m_oudThuis); }

private:
    QByteArray m_oudThuis;
    bool m_klaar = false;
};
