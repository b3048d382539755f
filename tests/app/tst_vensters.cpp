#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Ontwerp.h"
#include "Paden.h"
#include "Proefvenster.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmScores1.h"

class TstVensters : public QObject
{
    Q_OBJECT

    std::unique_ptr<Proefmap> m_map;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_map = std::make_unique<Proefmap>();
        QVERIFY(m_map->Klaar());
    }
    void cleanup()
    {
        m_map.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *venster : QApplication::topLevelWidgets())
            if (!venster->parentWidget())
                delete venster;
    }

    // The list shows the file's ten lines; Enter, the button and a close request from the
    // window system all lead to the farewell, which is shown before the list goes.
    void lijstNaarAfscheid_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Return") << "Return";
        QTest::newRow("klik") << "klik";
        QTest::newRow("sluitverzoek") << "sluitverzoek";
    }
    void lijstNaarAfscheid()
    {
        QFETCH(QString, hoe);
        QFile bestand(m_map->Ctx.Mappen.DataBestand(QStringLiteral("scores1.dat")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write("\"Anna\",12,3\r\n\"Bram\",9,1\r\n\"Cas, de derde\",4,2\r\n");
        bestand.close();
        ScoreTabel verwacht;
        verwacht.Namen[0] = QStringLiteral("Anna");
        verwacht.Scores[0] = 12;
        verwacht.Niveaus[0] = 3;
        verwacht.Namen[1] = QStringLiteral("Bram");
        verwacht.Scores[1] = 9;
        verwacht.Niveaus[1] = 1;
        verwacht.Namen[2] = QStringLiteral("Cas, de derde");
        verwacht.Scores[2] = 4;
        verwacht.Niveaus[2] = 2;

        QPointer<frmScores1> lijst = new frmScores1(m_map->Ctx);
        QVERIFY(lijst->isHidden());
        const auto regels = [&lijst] {
            QStringList r;
            for (int i = 0; i < lijst->lstScores->count(); ++i)
                r << lijst->lstScores->item(i)->text();
            return r;
        };
        QTRY_COMPARE(regels(), ScoreRegels(verwacht));

        lijst->show();
        QVERIFY(QTest::qWaitForWindowExposed(lijst));
        QApplication::setActiveWindow(lijst);
        QVERIFY(QTest::qWaitForWindowActive(lijst));
        QVERIFY(!Afscheid());
        if (hoe == "Enter")
            QTest::keyClick(lijst, Qt::Key_Enter);
        else if (hoe == "Return")
            QTest::keyClick(lijst, Qt::Key_Return);
        else if (hoe == "klik")
            QTest::mouseClick(lijst->cmdSluiten, Qt::LeftButton);
        else
            lijst->windowHandle()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(lijst.isNull());
        QVERIFY(Afscheid());
        QVERIFY(Afscheid()->isVisible());
    }

    // The list is a display only: a click or a key selects nothing, and it keeps its colours.
    void lijstNeemtGeenKeuze()
    {
        // A missing file: ten empty ranks.
        QFile::remove(m_map->Ctx.Mappen.DataBestand(QStringLiteral("scores1.dat")));
        auto *lijst = new frmScores1(m_map->Ctx);
        QCOMPARE(lijst->lstScores->count(), 10);
        lijst->show();
        QVERIFY(QTest::qWaitForWindowExposed(lijst));
        QListWidget *lst = lijst->lstScores;
        const QRect rij = lst->visualItemRect(lst->item(2));
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, rij.center());
        QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, rij.center());
        QTest::keyClick(lijst, Qt::Key_Down);
        QVERIFY(lst->selectedItems().isEmpty());
        QVERIFY(!lst->hasFocus());
        QVERIFY(!lst->item(2)->isSelected());

        const QImage beeld = lst->grab().toImage();
        const QColor achter = Ontwerp::Kleur(0x00C0FFFF);
        const QColor tekst = Ontwerp::Kleur(0x00C00000);
        int achterPunten = 0, tekstPunten = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                const QColor c = beeld.pixelColor(x, y);
                achterPunten += c == achter;
                tekstPunten += c == tekst;
            }
        QVERIFY(achterPunten > beeld.width() * beeld.height() / 2);
        QVERIFY(tekstPunten > 100);
        // Ten lines fit without scrolling.
        QVERIFY(lst->visualItemRect(lst->item(9)).bottom() < lst->viewport()->height());
    }

    void afscheidToontDeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("leeg") << QString() << "vriendje";
        QTest::newRow("Anna") << "Anna"
                              << "Anna";
        QTest::newRow("spaties") << "   "
                                 << "   ";
        QTest::newRow("lang") << QString(30, QLatin1Char('x')) << QString(30, QLatin1Char('x'));
        QTest::newRow("opmaak") << "<b>Bo</b>"
                                << "<b>Bo</b>";
    }
    void afscheidToontDeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        m_map->Ctx.SpelerNaam = naam;
        frmEinde einde(m_map->Ctx);
        QCOMPARE(einde.lblNaam->text(), getoond);
        QCOMPARE(m_map->Ctx.SpelerNaam, naam);
        QVERIFY(einde.lblNaam->width() >= einde.lblNaam->sizeHint().width());
    }

    // The program ends 3500 ms after the farewell was created (a test shortens the wait), once,
    // whatever the user does; the window cannot be closed by the user. No diploma picture: an
    // empty box.
    void afscheidEindigtHetProgramma()
    {
        QCOMPARE(Context().AfscheidMs, 3500);
        QFile::remove(m_map->Ctx.Mappen.BeeldBestand(QStringLiteral("diploma.gif")));
        m_map->Ctx.AfscheidMs = 50;
        auto *einde = new frmEinde(m_map->Ctx);
        QCOMPARE(einde->Timer1->interval(), 50);
        QCOMPARE(einde->Timer1->timerType(), Qt::PreciseTimer);
        QVERIFY(einde->Timer1->isActive()); // counting from the creation, not the showing
        einde->ToonGemaximaliseerd();
        QVERIFY(einde->imgEinde.isNull());
        einde->windowHandle()->close();
        QVERIFY(einde->isVisible());
        QTRY_COMPARE(m_map->Eindes, 1);
        // Once: the timer has fired its single shot and nothing is left to end it again.
        QVERIFY(einde->Timer1->isSingleShot());
        QVERIFY(!einde->Timer1->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(m_map->Eindes, 1);
    }

    void infoLinks_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("adres");
        QTest::newRow("mail") << true
                              << "mailto:info@telvix.example?subject=Een bedenking, een vraagje, "
                                 "... voor TELVIX.";
        QTest::newRow("website") << false << "http://www.telvix.example/";
    }
    void infoLinks()
    {
        QFETCH(bool, mail);
        QFETCH(QString, adres);
        QList<QUrl> geopend;
        m_map->Ctx.OpenAdres = [&geopend](const QUrl &url) {
            geopend << url;
            return false; // no mail program, no browser
        };
        auto *info = new frmGebruik(m_map->Ctx, nullptr);
        info->ToonGemaximaliseerd();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QLabel *link = mail ? info->lblMail : info->lblURL;
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(geopend.size(), 2);
        QVERIFY(geopend.first().isValid());
        QCOMPARE(geopend.first().toString(QUrl::FullyDecoded), adres);
        QVERIFY(info->isVisible());
        QCOMPARE(link->cursor().hotSpot(), QPoint(13, 5));
    }

    // The agreement can be read and selected, not changed; a missing file is said plainly.
    void overeenkomst_data()
    {
        QTest::addColumn<QByteArray>("inhoud"); // "-": no file
        QTest::addColumn<QString>("begin");
        QTest::newRow("bestand") << QByteArray("Artikel \xc3\xa9\xc3\xa9n\r\nTwee\r\n")
                                 << QStringLiteral("Artikel één\nTwee");
        QTest::newRow("ontbreekt") << QByteArray("-") << QStringLiteral("De gebruiksovereenkomst");
    }
    void overeenkomst()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, begin);
        const QString pad = m_map->Ctx.Mappen.DataBestand(QStringLiteral("Overeenkomst.txt"));
        QFile::remove(pad);
        if (inhoud != "-") {
            QFile bestand(pad);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }
        auto *info = new frmGebruik(m_map->Ctx, nullptr);
        info->ToonGemaximaliseerd();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        const QString tekst = info->Text2->toPlainText();
        QVERIFY2(tekst.startsWith(begin), qPrintable(tekst));
        info->Text2->setFocus();
        QTest::keyClicks(info->Text2, QStringLiteral("xyz"));
        QTest::keyClick(info->Text2, Qt::Key_Delete);
        QCOMPARE(info->Text2->toPlainText(), tekst);
        QTest::keySequence(info->Text2, QKeySequence::SelectAll);
        QCOMPARE(info->Text2->textCursor().selectedText().size(), tekst.size());
    }

    // Only cmdSluit (also by Alt+A) closes the window, and it brings back the same main window.
    void infoTerugNaarHoofdvenster_data()
    {
        QTest::addColumn<bool>("toets");
        QTest::newRow("klik") << false;
        QTest::newRow("Alt+A") << true;
    }
    void infoTerugNaarHoofdvenster()
    {
        QFETCH(bool, toets);
        auto *hoofd = new QWidget;
        Ontwerp::Maximaliseer(hoofd);
        QVERIFY(QTest::qWaitForWindowExposed(hoofd));
        QPointer<frmGebruik> info = new frmGebruik(m_map->Ctx, hoofd);
        info->ToonGemaximaliseerd();
        hoofd->hide();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        info->windowHandle()->close();
        QVERIFY(info->isVisible());

        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        if (toets)
            QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
        else
            QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QTRY_VERIFY(info.isNull()); // an access key presses the button a moment later
        QVERIFY(hoofd->isVisible());
        QVERIFY(hoofd->isMaximized());
    }
};

QTEST_MAIN(TstVensters)
#include "tst_vensters.moc"
