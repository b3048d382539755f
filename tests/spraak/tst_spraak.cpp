/*
 * Data-driven Qt tests for Uitspraak, which turns Dutch screen texts and numbers into what the
 * speech engine is to say, and for Uitingen, which tracks which utterance has ended. Each `_data`
 * slot fills a table of named rows, and QtTest runs the matching slot once per row, reading the
 * columns with QFETCH. The Uitingen test replays a script of engine events against one object. It
 * records every non-zero id returned as an end, and checks that list and that nothing is left
 * running.
 */
#include <QTest>

#include "Uitingen.h"
#include "Uitslag.h"
#include "Uitspraak.h"

// QtTest runs every private slot as a test, and a slot named `X_data` supplies the rows for slot
// X.
class TstSpraak : public QObject
{
    Q_OBJECT

private slots:
    void getalInWoorden_data();
    void getalInWoorden();
    void getal_data();
    void getal();
    void tekst_data();
    void tekst();
    void oordeel_data();
    void oordeel();
    void uitingen_data();
    void uitingen();
};

void TstSpraak::getalInWoorden_data()
{
    QTest::addColumn<qint64>("getal");
    QTest::addColumn<QString>("woorden");
    // Each pair is a number and its expected spelling; the expected "één" stands alone, while the
    // same one inside a compound, as in "honderdeen", has no accents.
    const std::pair<qint64, const char *> rijen[] = {
        {0, "nul"},
        {1, "één"},
        {7, "zeven"},
        {11, "elf"},
        {13, "dertien"},
        {19, "negentien"},
        {20, "twintig"},
        {21, "eenentwintig"},
        {22, "tweeëntwintig"},
        {23, "drieëntwintig"},
        {28, "achtentwintig"},
        {30, "dertig"},
        {99, "negenennegentig"},
        {100, "honderd"},
        {101, "honderdeen"},
        {115, "honderdvijftien"},
        {154, "honderdvierenvijftig"},
        {200, "tweehonderd"},
        {1000, "duizend"},
        {1001, "duizendeen"},
        {2024, "tweeduizendvierentwintig"},
        {21000, "eenentwintigduizend"},
        {1000000, "één miljoen"},
        {3000001, "drie miljoen één"},
        {-3, "min drie"},
    };
    // The row name is the number itself, so a failure shows "-3" or "2024". fromUtf8 keeps the é
    // and ë of the literals intact.
    for (const auto &[getal, woorden] : rijen)
        QTest::newRow(QByteArray::number(getal).constData()) << getal << QString::fromUtf8(woorden);
}

void TstSpraak::getalInWoorden()
{
    QFETCH(qint64, getal);
    QFETCH(QString, woorden);
    QCOMPARE(Uitspraak::GetalInWoorden(getal), woorden);
}

void TstSpraak::getal_data()
{
    QTest::addColumn<QString>("tekst");
    // komma is the decimal separator the input text uses. The spoken word is "komma" either way,
    // as the "full stop" row with "6.5" shows.
    QTest::addColumn<QChar>("komma");
    QTest::addColumn<QString>("woorden");
    const QChar komma(u',');
    const QChar punt(u'.');
    QTest::newRow("6,5") << "6,5" << komma << "zes komma vijf";
    // Decimals are read digit by digit, so 154 after the comma is "één vijf vier", not a
    // hundred-and-something.
    QTest::newRow("13,154") << "13,154" << komma << QStringLiteral("dertien komma één vijf vier");
    // Every digit heard, a trailing zero and a leading one too.
    QTest::newRow("13,10") << "13,10" << komma << QStringLiteral("dertien komma één nul");
    QTest::newRow("0,05") << "0,05" << komma << "nul komma nul vijf";
    QTest::newRow("0,0") << "0,0" << komma << "nul komma nul";
    QTest::newRow("whole") << "17" << komma << "zeventien";
    QTest::newRow("full stop") << "6.5" << punt << "zes komma vijf";
    QTest::newRow("negative") << "-2,5" << komma << "min twee komma vijf";
    // Text that is not a number comes back unchanged, and an empty text gives an empty result.
    QTest::newRow("no number") << "vriendje" << komma << "vriendje";
    QTest::newRow("empty") << "" << komma << "";
}

void TstSpraak::getal()
{
    QFETCH(QString, tekst);
    QFETCH(QChar, komma);
    QFETCH(QString, woorden);
    QCOMPARE(Uitspraak::Getal(tekst, komma), woorden);
}

void TstSpraak::tekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QChar>("komma");
    QTest::addColumn<QString>("gezegd");
    // Expected rewriting: each CRLF run becomes a sentence break, "JUIST" is lowered, " :" loses
    // its space, every number is spoken, and a closing full stop is kept.
    QTest::newRow("judgement")
        << QStringLiteral(
               "Je antwoord is JUIST.\r\n\r\nWe zochten : 6,3\r\n\r\nJe moet 6,3 bij 3,7 "
               "tellen om 10 te krijgen.\r\n\r\nProbeer het volgende getal eens te "
               "vinden.")
        << QChar(u',')
        << QStringLiteral("Je antwoord is juist. We zochten: zes komma drie. Je moet zes komma "
                          "drie bij drie komma zeven tellen om tien te krijgen. Probeer het "
                          "volgende getal eens te vinden.");
    QTest::newRow("time out, full stop")
        << QStringLiteral("De tijd is om !\r\nJe antwoord is NIET JUIST !\r\n\r\nWe zochten : "
                          "2.75")
        << QChar(u'.')
        << QStringLiteral("De tijd is om! Je antwoord is niet juist! We zochten: twee komma zeven "
                          "vijf.");
    // A full stop that ends a sentence after a number is no decimal separator.
    QTest::newRow("sentence end") << QStringLiteral("tot 10. Klaar") << QChar(u'.')
                                  << QStringLiteral("tot tien. Klaar.");
}

void TstSpraak::tekst()
{
    QFETCH(QString, tekst);
    QFETCH(QChar, komma);
    QFETCH(QString, gezegd);
    QCOMPARE(Uitspraak::Tekst(tekst, komma), gezegd);
}

void TstSpraak::oordeel_data()
{
    QTest::addColumn<int>("knop");
    QTest::addColumn<QString>("begin");
    QTest::newRow("answered") << 2 << QStringLiteral("Je koos vier komma één. Je antwoord is niet");
    QTest::newRow("time out") << -1 << QStringLiteral("De tijd is om! Je antwoord is niet");
}

void TstSpraak::oordeel()
{
    QFETCH(int, knop);
    QFETCH(QString, begin);
    Uitslag uitslag;
    uitslag.Knop = knop;
    // A knop below zero stands for the time out: no answer is given, and only the result text is
    // judged.
    uitslag.Antwoord = knop >= 0 ? QStringLiteral("4,1") : QString();
    uitslag.Tekst = knop >= 0 ? QStringLiteral("Je antwoord is NIET JUIST !")
                              : QStringLiteral("De tijd is om !\r\nJe antwoord is NIET JUIST !");
    const QString gezegd = Uitspraak::Oordeel(uitslag, QChar(u','));
    // Only the opening is compared; on failure the whole spoken text is printed.
    QVERIFY2(gezegd.startsWith(begin), qPrintable(gezegd));
    // Vraag is checked the same way in each row; its expected question speaks both numbers, with
    // "3,7" read as "drie komma zeven".
    QCOMPARE(Uitspraak::Vraag(QStringLiteral("10"), QStringLiteral("3,7"), QChar(u',')),
             QStringLiteral("Hoeveel moet je toevoegen bij drie komma zeven om tien te krijgen?"));
}

// The engine's states in the orders a speech server sends them, and the ends told for them.
// Steps: "z<id>" asked to say, "s" silence asked, "b" the engine speaks, "k" ready, "f" failed.
void TstSpraak::uitingen_data()
{
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QList<int>>("gemeld"); // the ends told, in order
    QTest::newRow("said") << QStringLiteral("z1 b k") << QList<int>{1};
    QTest::newRow("one after the other") << QStringLiteral("z1 b k z2 b k") << QList<int>{1, 2};
    // The judgement cut off by the next question: its end at once; the server's ready for
    // it, which comes after the question was asked, is not the question's end.
    QTest::newRow("cut off by the next") << QStringLiteral("z1 b z2 k b k") << QList<int>{1, 2};
    QTest::newRow("silenced, then the next")
        << QStringLiteral("z1 b s z2 k b k") << QList<int>{1, 2};
    QTest::newRow("silenced, its ready late") << QStringLiteral("z1 b s k") << QList<int>{1};
    // The next asked before the first began: the first is told ended, the second when said.
    QTest::newRow("cut off before it began") << QStringLiteral("z1 z2 b k") << QList<int>{1, 2};
    QTest::newRow("failed") << QStringLiteral("z1 f z2 b k") << QList<int>{1, 2};
    QTest::newRow("failed before it began") << QStringLiteral("z1 b k z2 f") << QList<int>{1, 2};
    // Events that come without any asked utterance must report no end at all.
    QTest::newRow("ready with nothing asked") << QStringLiteral("k b k s") << QList<int>{};
    QTest::newRow("ready twice") << QStringLiteral("z1 b k k") << QList<int>{1};
}

void TstSpraak::uitingen()
{
    QFETCH(QString, stappen);
    QFETCH(QList<int>, gemeld);
    Uitingen uitingen;
    QList<int> uit;
    // An id of 0 means that the call ended nothing, so it is left out of the recorded ends.
    const auto meld = [&uit](int id) {
        if (id != 0)
            uit << id;
    };
    // Steps are split on single spaces, and the first letter picks the call; an unknown letter is
    // ignored.
    for (const QString &stap : stappen.split(QLatin1Char(' '))) {
        switch (stap.at(0).toLatin1()) {
        case 'z':
            // The digits after "z" are the id, so "z2" asks to say utterance 2.
            meld(uitingen.Zeg(stap.mid(1).toInt()));
            break;
        case 's':
            meld(uitingen.Stop());
            break;
        case 'b':
            // Begonnen returns nothing, so starting never counts as an end.
            uitingen.Begonnen();
            break;
        case 'k':
            meld(uitingen.Klaar());
            break;
        case 'f':
            meld(uitingen.Fout());
            break;
        }
    }
    QCOMPARE(uit, gemeld);
    // However a script runs, it must leave no utterance counted as running.
    QCOMPARE(uitingen.Lopend(), 0);
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstSpraak)
#include "tst_spraak.moc"
