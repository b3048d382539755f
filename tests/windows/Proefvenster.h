#pragma once

// What the tests of the main window share: a program folder of their own, the clean-up of the
// windows a test leaves behind, and a score file that cannot be written.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmScores1.h"

// Three ranks of the top ten, as the file holds them.
inline const QByteArray ProefScores = "\"Piet\",20,2\r\n\"Mies\",15,1\r\n\"Jan\",4,1\r\n";

// Data, Beeld and Geluid in `pad`, with the score file holding ProefScores.
inline bool MaakProgrammaMap(const QString &pad)
{
    QDir map(pad);
    if (!map.mkpath(QStringLiteral("Data")) || !map.mkpath(QStringLiteral("Beeld")) ||
        !map.mkpath(QStringLiteral("Geluid")))
        return false;
    QFile scores(map.filePath(QStringLiteral("Data/scores1.dat")));
    return scores.open(QIODevice::WriteOnly) && scores.write(ProefScores) == ProefScores.size();
}

// Every window a test may have opened besides the main window, gone before the next test.
inline void RuimVenstersOp()
{
    frmHelp::SluitAlle();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmEinde *>(w) || qobject_cast<frmGebruik *>(w) ||
            qobject_cast<frmHelp *>(w) || qobject_cast<frmIntro *>(w))
            delete w;
    }
    delete frmScores1::Instantie();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
