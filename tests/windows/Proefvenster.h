#pragma once

// What the window tests share: a program folder and a context of their own, the main window
// made as a child plays it, the farewell window once it is there, an answerer of message boxes,
// and a score file that cannot be written.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Audio.h"
#include "Context.h"
#include "Paden.h"
#include "ScoreOpslag.h"
#include "Toeval.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmScores1.h"
#include "frmZwenteren.h"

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

// The top-level windows of one kind that are open.
template <typename Venster> QList<Venster *> Vensters()
{
    QList<Venster *> vensters;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<Venster *>(w))
            vensters.append(v);
    }
    return vensters;
}

// The farewell window, once it is there.
inline frmEinde *Afscheid()
{
    const QList<frmEinde *> vensters = Vensters<frmEinde>();
    return vensters.isEmpty() ? nullptr : vensters.first();
}

// Every window a test may have opened besides the main window, gone before the next test.
inline void RuimVenstersOp()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmZwenteren *>(w) || qobject_cast<frmEinde *>(w) ||
            qobject_cast<frmGebruik *>(w) || qobject_cast<frmHelp *>(w) ||
            qobject_cast<frmIntro *>(w) || qobject_cast<frmScores1 *>(w) ||
            qobject_cast<QMessageBox *>(w))
            delete w;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A program folder and a program context of their own for one test: the drill's chance (seed
// and clock) and the player's name fixed, silent sound that tells what was asked, a score store
// in the folder, the end of the program counted rather than done, and no start or farewell time
// to wait for. Gone with every window the test left open when this object goes.
class Proefmap
{
public:
    Proefmap()
    {
        m_klaar = m_map.isValid() && MaakProgrammaMap(m_map.path());
        Ctx.Mappen = Paden(m_map.path());
        Ctx.Kans = Toeval(20240611);
        Ctx.Kans.ZetKlok([] { return quint64(20240611); });
        Ctx.SpelerNaam = QStringLiteral("Anna");
        Ctx.Scores = std::make_unique<ScoreOpslag>(
            ScoreOpslag::Plaatsen{m_map.filePath(QStringLiteral("Data")), false,
                                  m_map.filePath(QStringLiteral("gebruiker/Data"))});
        Ctx.EindeProgramma = [this] { ++Eindes; };
        Ctx.OpenAdres = [this](const QUrl &adres) {
            GeopendeAdressen.append(adres);
            return true;
        };
        Ctx.IntroMs = 0;
        Ctx.AfscheidMs = 0;
    }
    ~Proefmap() { RuimVenstersOp(); }
    Proefmap(const Proefmap &) = delete;
    Proefmap &operator=(const Proefmap &) = delete;

    bool Klaar() const { return m_klaar; }
    QString Pad() const { return m_map.path(); }
    StilleAudio &Geluid() { return static_cast<StilleAudio &>(*Ctx.Geluid); }

    // The main window, shown and active as at the start of a drill, sounds off; the name
    // prompt has not closed yet (StartAftellen).
    frmZwenteren *MaakHoofdvenster(QPointer<frmZwenteren> &venster)
    {
        venster = new frmZwenteren(Ctx);
        venster->findChild<QAbstractButton *>(QStringLiteral("chkGeluid"))->setChecked(false);
        venster->resize(1024, 768);
        venster->show();
        venster->activateWindow();
        if (!QTest::qWaitForWindowActive(venster))
            return nullptr;
        return venster;
    }

    Context Ctx;
    int Eindes = 0;
    QList<QUrl> GeopendeAdressen;

private:
    QTemporaryDir m_map;
    bool m_klaar = false;
};

// Answers every message box that opens while it lives, as soon as it is on screen, and
// remembers what each showed. `BijBox` runs while the box is open, before it is answered. A box
// with O.K. is closed by a click on it, or with the Return key as a child does; a question gets
// `jaNee`.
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
        Qt::WindowModality Modaliteit;
        double TekstPunten;        // the letter size of the box's text
        double KleinsteKnopPunten; // that of its smallest button
        QString Getoond;           // the text as the box shows it, its lines wrapped
        QRect Vak;                 // where it is on screen, its frame included
    };

    explicit Beantwoorder(QMessageBox::StandardButton jaNee = QMessageBox::No, Ok ok = Ok::Klik)
        : m_jaNee(jaNee), m_ok(ok)
    {
        qApp->installEventFilter(this);
    }
    ~Beantwoorder() override { qApp->removeEventFilter(this); }

    QList<Box> Boxen;
    std::function<void()> BijBox;

protected:
    bool eventFilter(QObject *doel, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(doel);
        if (box && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                if (box && box->isVisible())
                    Beantwoord(box);
            });
        return false;
    }

private:
    void Beantwoord(QMessageBox *box)
    {
        const QMessageBox::StandardButton standaard =
            box->defaultButton() ? box->standardButton(box->defaultButton())
                                 : QMessageBox::NoButton;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        double knopPunten = 1000;
        for (QAbstractButton *knop : box->buttons())
            knopPunten = qMin(knopPunten, QFontInfo(knop->font()).pointSizeF());
        // The lines the box wraps its sentences in are its own: the text is the one it was given.
        QString tekst = box->text();
        tekst.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
        Boxen.append({box->windowTitle(), tekst, box->icon(), box->standardButtons(), standaard,
                      box->windowModality(), label ? QFontInfo(label->font()).pointSizeF() : 0.0,
                      knopPunten, box->text(), box->frameGeometry()});
        if (BijBox)
            BijBox();
        if (!box->standardButtons().testFlag(QMessageBox::Ok))
            box->button(m_jaNee)->click();
        else if (m_ok == Ok::Return)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::Ok)->click();
    }

    QMessageBox::StandardButton m_jaNee;
    Ok m_ok;
};

// Neither the program's Data folder nor the user's own folder can take the score file: a folder
// stands where the file goes, and the user's data folder is a plain file.
class OnschrijfbareScores
{
public:
    explicit OnschrijfbareScores(Proefmap &map)
    {
        QDir programma(map.Pad());
        QFile::remove(programma.filePath(QStringLiteral("Data/scores1.dat")));
        m_klaar = programma.mkpath(QStringLiteral("Data/scores1.dat"));
        QFile gebruiker(programma.filePath(QStringLiteral("gebruiker")));
        m_klaar = m_klaar && gebruiker.open(QIODevice::WriteOnly);
    }

    bool Klaar() const { return m_klaar; }

private:
    bool m_klaar = false;
};
