#include <QtTest>

#include "Tekst.h"

// The one decoder of the program's text files (score file, help text): UTF-8 where a line is
// valid UTF-8, Windows-1252 for a line from an older system, line ends kept as they stand.
class TstTekst : public QObject
{
    Q_OBJECT

private slots:
    void tekstPerRegel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("UTF-8") << QByteArray("Drie\xc3\xabn \xe2\x82\xac\r\n")
                               << QStringLiteral("Drieën €\r\n");
        QTest::newRow("Windows-1252") << QByteArray("Drie\xebn \x80 na\xef"
                                                    "ef\r\n")
                                      << QStringLiteral("Drieën € naïef\r\n");
        QTest::newRow("een Windows-1252-regel tussen UTF-8")
            << QByteArray("Jos\xC3\xA9\r\nFran\xE7ois\n\xE6\x97\xA5\r")
            << QStringLiteral("José\r\nFrançois\n日\r");
        QTest::newRow("BOM, daarna Windows-1252") << QByteArray("\xEF\xBB\xBFna\xC3\xAF"
                                                                "ef\n\x80")
                                                  << QStringLiteral("naïef\n€");
        QTest::newRow("lege regels") << QByteArray("\n\r\n\r") << QStringLiteral("\n\r\n\r");
    }
    void tekstPerRegel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(TekstUitBytes(bytes), tekst);
    }
};

QTEST_GUILESS_MAIN(TstTekst)
#include "tst_tekst.moc"
