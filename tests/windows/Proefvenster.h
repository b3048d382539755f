#pragma once

// What the tests of the main window share: a program folder of their own, the clean-up of the
// windows a test leaves behind, an answerer of message boxes, and a score file that cannot be
// written.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Paden.h"
#include "SpelerNaam.h"
#include "Toeval.h"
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

// A program folder of its own for one test, with the drill's chance (seed and clock) and the
// player's name fixed.
// Gone with every window the test left open when this object goes.
class Proefmap
{
public:
    Proefmap()
    {
        m_klaar = m_map.isValid() && MaakProgrammaMap(m_map.path());
        Paden::ZetProgrammaMap(m_map.path());
        Toeval::ZetKlok([]() -> quint64 { return 20240611; });
        Toeval::Programma() = Toeval(20240611);
        SpelerNaam = QStringLiteral("Anna");
    }
    ~Proefmap()
    {
        RuimVenstersOp();
        Paden::ZetProgrammaMap(QString());
        Toeval::ZetKlok(nullptr);
    }
    Proefmap(const Proefmap &) = delete;
    Proefmap &operator=(const Proefmap &) = delete;

    bool Klaar() const { return m_klaar; }
    QString Pad() const { return m_map.path(); }

private:
    QTemporaryDir m_map;
    bool m_klaar = false;
};

// Answers every modal message box that opens while it lives, and remembers what each showed.
// `BijBox` runs while the box is open, before it is answered. A box with O.K. is closed by a
// click on it, or with the Return key as a child does; a question gets `jaNee`.
class Beantwoorder : public QObject
{
public:
    enum class Ok { Klik, Return };
    struct Box {
        QString Titel;
        QString Tekst;
        QMessageBox::Icon Icoon;
        QMessageBox::StandardButtons Knoppen;
        QMessageBox::StandardButton Standaard;
        double TekstPunten;        // the letter size of the box's text
        double KleinsteKnopPunten; // that of its smallest button
    };

    explicit Beantwoorder(QMessageBox::StandardButton jaNee = QMessageBox::No, Ok ok = Ok::Klik)
        : m_jaNee(jaNee), m_ok(ok)
    {
        connect(&m_timer, &QTimer::timeout, this, &Beantwoorder::Kijk);
        m_timer.start(5);
    }

    QList<Box> Boxen;
    std::function<void()> BijBox;

private:
    void Kijk()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QMessageBox::StandardButton standaard =
            box->defaultButton() ? box->standardButton(box->defaultButton())
                                 : QMessageBox::NoButton;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        double knopPunten = 1000;
        for (QAbstractButton *knop : box->buttons())
            knopPunten = qMin(knopPunten, QFontInfo(knop->font()).pointSizeF());
        Boxen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      standaard, label ? QFontInfo(label->font()).pointSizeF() : 0.0, knopPunten});
        if (BijBox)
            BijBox();
        if (!box->standardButtons().testFlag(QMessageBox::Ok))
            box->button(m_jaNee)->click();
        else if (m_ok == Ok::Return)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_jaNee;
    Ok m_ok;
};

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
