#include "Context.h"
#include "ScoreTabel.h"
#include "frmScores1.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{

// A list window on a score store of its own, once the store has read its (empty) file.
struct Lijstvenster {
    QTemporaryDir Map;
    Context Ctx;
    std::unique_ptr<frmScores1> Venster;

    bool Open()
    {
        Ctx.Scores = std::make_unique<ScoreOpslag>(
            ScoreOpslag::Plaatsen{Map.filePath(QStringLiteral("Data")), false, QString()});
        QSignalSpy gelezen(Ctx.Scores.get(), &ScoreOpslag::TabelGewijzigd);
        Venster = std::make_unique<frmScores1>(Ctx);
        return gelezen.wait();
    }
    // Shows `tabel` in the window on screen.
    bool Toon(const ScoreTabel &tabel)
    {
        Venster->VulLijst(tabel);
        Venster->show();
        return QTest::qWaitForWindowExposed(Venster.get());
    }
};

} // namespace

// The top-ten list shows every line whole; a line wider than the list can be scrolled to.
class TstScorelijst : public QObject
{
    Q_OBJECT

private slots:
    void heleRegels_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("schuifbalk");
        QTest::newRow("naam van 25 tekens")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << 12.0 << false;
        QTest::newRow("naam van 30 tekens")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd") << 12.0 << true;
        QTest::newRow("naam van 100 tekens") << QString(100, QLatin1Char('W')) << 99999.0 << true;
    }

    void heleRegels()
    {
        QFETCH(QString, naam);
        QFETCH(double, score);
        QFETCH(bool, schuifbalk);

        Lijstvenster lijst;
        QVERIFY(lijst.Open());
        ScoreTabel t;
        t.Namen[0] = naam;
        t.Scores[0] = score;
        t.Niveaus[0] = 4;
        QVERIFY(lijst.Toon(t));
        QListWidget *lst = lijst.Venster->lstScores;
        QCOMPARE(lst->textElideMode(), Qt::ElideNone);
        const QString regel = lst->item(0)->text();
        QVERIFY(regel.contains(naam));
        // The item is as wide as its whole text, and the list scrolls to its end.
        const int tekstBreedte = lst->fontMetrics().horizontalAdvance(regel);
        QVERIFY(lst->visualItemRect(lst->item(0)).width() >= tekstBreedte);
        QTRY_COMPARE(lst->horizontalScrollBar()->isVisible(), schuifbalk);
        QCOMPARE(lst->horizontalScrollBar()->maximum() > 0, schuifbalk);
        if (schuifbalk) {
            // The scroll bar takes the mouse, although the lines do not.
            QScrollBar *balk = lst->horizontalScrollBar();
            QTest::mouseClick(balk, Qt::LeftButton, {},
                              QPoint(balk->width() - 3, balk->height() / 2));
            QTRY_VERIFY(balk->value() > 0);
        }
    }

    // All ten ranks stay in sight, also with the scroll bar that a long name brings.
    void tienRegelsZichtbaar_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<bool>("schuifbalk");
        QTest::newRow("naam van 25 tekens") << 25 << false;
        QTest::newRow("naam van 30 tekens") << 30 << true;
        QTest::newRow("naam van 100 tekens") << 100 << true;
    }

    void tienRegelsZichtbaar()
    {
        QFETCH(int, lengte);
        QFETCH(bool, schuifbalk);

        Lijstvenster lijst;
        QVERIFY(lijst.Open());
        ScoreTabel t;
        for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
            t.Namen[i] = QString(i == 9 ? lengte : 4, QLatin1Char('W'));
            t.Scores[i] = 100 - i;
            t.Niveaus[i] = 4;
        }
        QVERIFY(lijst.Toon(t));
        QListWidget *lst = lijst.Venster->lstScores;
        QTRY_COMPARE(lst->horizontalScrollBar()->isVisible(), schuifbalk);
        QVERIFY(!lst->verticalScrollBar()->isVisible());
        const QRect zichtbaar = lst->viewport()->rect();
        for (int i = 0; i < lst->count(); ++i) {
            const QRect regel = lst->visualItemRect(lst->item(i));
            QVERIFY2(zichtbaar.top() <= regel.top() && regel.bottom() <= zichtbaar.bottom(),
                     qPrintable(QStringLiteral("rank %1 at %2..%3, list %4..%5")
                                    .arg(i + 1)
                                    .arg(regel.top())
                                    .arg(regel.bottom())
                                    .arg(zichtbaar.top())
                                    .arg(zichtbaar.bottom())));
        }
        // The whole list box still lies inside the window, above the legend.
        QVERIFY(lijst.Venster->rect().contains(lst->geometry()));
    }
};

QTEST_MAIN(TstScorelijst)
#include "tst_scorelijst.moc"
