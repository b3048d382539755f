#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTest>

#include "Context.h"
#include "Paden.h"
#include "Programma.h"
#include "frmIntro.h"

// The program's icon is built into the program and set once for the whole application.
class TstIcoon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void elkVensterHeeftHetIcoon()
    {
        Context context;
        context.Mappen = Paden(QStringLiteral(ZW_DATA_DIR));
        context.Scores = std::make_unique<ScoreOpslag>(ScoreOpslag::Plaatsen{});
        QPointer<frmIntro> intro = Programma::Start(context);
        QVERIFY(intro);
        // Set once the start-up window has been painted: every size is decoded for the window
        // system, which the first window does not wait for.
        QTRY_VERIFY(!intro->windowIcon().isNull());
        const QIcon icoon = intro->windowIcon();
        QVERIFY(!icoon.isNull());
        // A sharp picture in every size of the icon theme, from a task bar's 16 pixels up to a
        // large switcher's 256.
        QList<QSize> maten;
        for (int maat : {16, 22, 24, 32, 48, 64, 128, 256})
            maten << QSize(maat, maat);
        QCOMPARE(icoon.availableSizes(), maten);
        {
            // A window made later carries it as well.
            QWidget later;
            QCOMPARE(later.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZW_ID));
        Programma::Einde(context);
        QVERIFY(intro.isNull());
    }
};

QTEST_MAIN(TstIcoon)
#include "tst_icoon.moc"
