#include "ScoreTabel.h"
#include "frmScores1.h"

#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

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

        frmScores1 *lijst = frmScores1::Maak();
        ScoreTabel t;
        t.Namen[0] = naam;
        t.Scores[0] = score;
        t.Niveaus[0] = 4;
        lijst->VulLijst(t);
        lijst->show();
        QVERIFY(QTest::qWaitForWindowExposed(lijst));
        QListWidget *lst = lijst->lstScores;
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
        lijst->hide();
        delete lijst;
    }
};

QTEST_MAIN(TstScorelijst)
#include "tst_scorelijst.moc"
