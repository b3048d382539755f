/*
 * Tests the high-score store layer by layer: BewaarScore and ScoreRegel on an in-memory
 * ScoreTabel, ScoreFormaat's record bytes, ScoreBestand reading, rewriting, backing up and
 * updating a file under a lock, ScorePad choosing between the program's Data folder and the user's
 * own copy, and ScoreOpslag doing that work behind signals. The helpers below build known tables
 * (TabelMet, OudeTabel), write raw bytes (Zet) and replay one answer the way the main window gives
 * it (Antwoord). initTestCase turns on QStandardPaths test mode before any test, so user paths
 * land in a test location rather than the real user's data. Unix-only cases put pipes, links and
 * folders where files are expected, imitate a full disk with a file size limit, and start a helper
 * process to hold the lock or to write at the same time.
 */
#include "Paden.h"
#include "Proefbestand.h"
#include "ScoreBestand.h"
#include "ScoreFormaat.h"
#include "ScoreOpslag.h"
#include "ScorePad.h"
#include "ScoreTabel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

// Flattens the table's names into a list, so whole tables compare in one QCOMPARE and a mismatch
// prints every rank.
QStringList Namen(const ScoreTabel &t)
{
    return QStringList(t.Namen.begin(), t.Namen.end());
}

// Same flattening for the scores, compared as doubles.
QList<double> Scores(const ScoreTabel &t)
{
    return QList<double>(t.Scores.begin(), t.Scores.end());
}

// Same flattening for the levels; they come back as doubles, as bewaarScore compares a level with
// 3.0.
QList<double> Niveaus(const ScoreTabel &t)
{
    return QList<double>(t.Niveaus.begin(), t.Niveaus.end());
}

// "r1 r2 - Kim": names of ranks 1, 2, ...; "-" is an empty name; missing ranks are empty.
QStringList NamenLijst(const char *namen)
{
    // SkipEmptyParts drops repeated spaces, so NamenLijst("") gives no names at all and is then
    // padded to a table of empty ranks.
    QStringList lijst = QString::fromUtf8(namen).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &n : lijst) {
        // An empty token would be dropped by the split, so "-" is the only way to put an empty
        // name between two filled ranks.
        if (n == QLatin1String("-"))
            n.clear();
    }
    // Pads up to AantalRangen so the list lines up with Namen(t); a longer input is not cut.
    while (lijst.size() < ScoreTabel::AantalRangen)
        lijst << QString();
    return lijst;
}

// Ranks with a score get the name r<rank>, level 2; the others stay empty.
ScoreTabel TabelMet(const QList<double> &scores)
{
    // A fresh table is the baseline: the expected rows count on its unfilled ranks having an empty
    // name and score 0.
    ScoreTabel t;
    // The scores are taken in the given order and not sorted, so callers pass them highest first;
    // {20, 15, 15, 10} gives ranks r1 to r4 with those scores.
    for (int i = 0; i < scores.size(); ++i) {
        t.Namen[i] = QStringLiteral("r%1").arg(i + 1);
        t.Scores[i] = scores[i];
        // Level 2 differs from the level 3 that bewaarScore enters, so the check on Kim's level
        // shows it came from the new entry.
        t.Niveaus[i] = 2;
    }
    return t;
}

// A full table that reads oud1..oud10 with scores 100 down to 91 and level 4; it is the "before"
// state from which a test sees which ranks a read replaced and which it left.
ScoreTabel OudeTabel()
{
    ScoreTabel t;
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        t.Namen[i] = QStringLiteral("oud%1").arg(i + 1);
        t.Scores[i] = 100 - i;
        t.Niveaus[i] = 4;
    }
    return t;
}

// Writes raw bytes to a path, making missing parent folders first. A failed check returns from
// this helper only, but the test is still marked as failed.
void Zet(const QString &pad, const QByteArray &bytes)
{
    // Needed for paths such as "Data/scores1.dat" or "elders/echt.dat" whose folder does not exist
    // yet.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Comparing the count written with the size catches a short write before a test reads the file
    // back.
    QCOMPARE(f.write(bytes), bytes.size());
}

// The program's folder `programma`, with the user's own data folder of the test mode.
ScorePlaatsen PlaatsenIn(const QString &programma)
{
    // The first field is the program's Data folder and the third the user's data folder under test
    // mode; the middle field stays false in every call here.
    return {programma + QStringLiteral("/Data"), false, GebruikersDataMap()};
}

// How long a test waits at most for the store's worker; reached only when something hangs.
constexpr int Geduld = 60000;

// The bytes of one empty rank, repeated; drieRecords expects three records plus LegeRecords(7),
// since the tests expect the writer to fill the file up to ten records.
QByteArray LegeRecords(int aantal)
{
    return QByteArray("\"\",0,0\r\n").repeated(aantal);
}

#ifdef Q_OS_UNIX
// The column "wat" of what can lie at a path instead of a regular file, for Leg().
void RijenZonderGewoonBestand()
{
    // Shared rows for geenGewoonBestand and slotGeenGewoonBestand; the latter adds one more row, a
    // link to a regular file.
    QTest::addColumn<QString>("wat");
    QTest::newRow("named pipe") << "pijp";
    QTest::newRow("link naar een named pipe") << "link naar pijp";
    QTest::newRow("link naar niets") << "link naar niets";
    QTest::newRow("map") << "map";
}

// Puts at `plek` what a row names: a named pipe, a folder, or a link to nothing, to the named
// pipe `pijp` or to a regular file. `map` holds the targets.
bool Leg(const QString &wat, const QString &plek, const QDir &map, const QString &pijp)
{
    // The named pipe is made with mode 0600; opening a pipe for reading can block until a writer
    // appears, which is what the callers check the code does not do.
    if (wat == QLatin1String("pijp"))
        return ::mkfifo(QFile::encodeName(plek).constData(), 0600) == 0;
    if (wat == QLatin1String("map"))
        return QDir().mkpath(plek);
    // The pipe `pijp` is made by the caller beforehand, once per test.
    if (wat == QLatin1String("link naar pijp"))
        return QFile::link(pijp, plek);
    // "nergens" is never created, so the link dangles; geenGewoonBestand then checks that nothing
    // was made at the target.
    if (wat == QLatin1String("link naar niets"))
        return QFile::link(map.filePath(QStringLiteral("nergens")), plek);
    // Any other value, here "link naar gewoon bestand", makes an empty regular file "gewoon" in
    // `map` and links to it.
    QFile doel(map.filePath(QStringLiteral("gewoon")));
    return doel.open(QIODevice::WriteOnly) && QFile::link(doel.fileName(), plek);
}
#endif

// One answer as the main window gives it: read, enter, update under the lock, read.
ScoreBestand::Bijwerking Antwoord(ScoreBestand &bestand, ScoreTabel &t, const QString &naam,
                                  int score)
{
    // Reads first so the entry goes into the file's current table, not a stale one.
    bestand.Lees(t);
    // BewaarScore takes the name by reference and may rewrite it (an empty name becomes
    // "vriendje"), so the caller's name is copied first.
    QString speler = naam;
    // The score goes in as text, as the input field gives it, with level 2; that is why the tests
    // expect records ending in ",2".
    BewaarScore(t, speler, QString::number(score), 2);
    // WerkBij takes the lock and writes; its result (Bewaard, Bezet or Mislukt) is what the tests
    // compare.
    const ScoreBestand::Bijwerking b = bestand.WerkBij(t);
    // Reloads what the file now holds; slotBezet shows an entry that could not be written is still
    // at rank 1 after this read.
    bestand.Lees(t);
    return b;
}

} // namespace

class TstScores : public QObject
{
    Q_OBJECT

private slots:
    // Must run before any ScorePad or GebruikersDataMap call, so every user path in these tests
    // points to the test location; beschrijfbaar checks for ".qttest" in it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void bewaarScore_data();
    void bewaarScore();
    void vriendjeEnOpeenvolgendeScores();
    void scoreRegel_data();
    void scoreRegel();
    void drieRecords();
    void record_data();
    void record();
    void willekeurigeNamen();
    void kapotBestand_data();
    void kapotBestand();
    void reservekopieOverschrijftNiets();
    void codering_data();
    void codering();
    void ontbrekendOfOnleesbaar();
    void beschrijfbaar_data();
    void beschrijfbaar();
    void gebruikersKopie();
    void mislukteSchrijf_data();
    void mislukteSchrijf();
    void alleenLezenGeinstalleerd_data();
    void alleenLezenGeinstalleerd();
    void geenGewoonBestand_data();
    void geenGewoonBestand();
    void linkNaarBestand();
    void langBestand_data();
    void langBestand();
    void langsteNaam();
    void slotBezet();
    void verlatenSlot();
    void tweeKopieen();
    void restenOpgeruimd_data();
    void restenOpgeruimd();
    void slotGeenGewoonBestand_data();
    void slotGeenGewoonBestand();
    void verlatenLeegSlot_data();
    void verlatenLeegSlot();
    void opslagHoudtNietVast();
    void invoerTijdensBijwerking();
    void sluitSchrijftWachtenden_data();
    void sluitSchrijftWachtenden();
    void geenPlaats();
    void padEenKeerGekozen();
    void programmaMapGezocht_data();
    void programmaMapGezocht();
};

void TstScores::bewaarScore_data()
{
    // Columns: the table before (built with TabelMet), the score typed, whether BewaarScore
    // reports a change, and the scores and names after.
    QTest::addColumn<QList<double>>("voor");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("veranderd");
    QTest::addColumn<QList<double>>("naScores");
    QTest::addColumn<QStringList>("naNamen");

    // A full table whose lowest rank holds 10, so the first two rows probe the boundary of
    // entering the top ten.
    const QList<double> vol{50, 40, 30, 25, 20, 18, 16, 14, 12, 10};
    // A score equal to rank 10 does not push it out: BewaarScore returns false and nothing moves.
    QTest::newRow("gelijk aan rang 10")
        << vol << "10" << false << vol << NamenLijst("r1 r2 r3 r4 r5 r6 r7 r8 r9 r10");
    // 11 beats the 10 at rank 10, so r10 drops off and Kim takes the last rank.
    QTest::newRow("net boven rang 10")
        << vol << "11" << true << QList<double>{50, 40, 30, 25, 20, 18, 16, 14, 12, 11}
        << NamenLijst("r1 r2 r3 r4 r5 r6 r7 r8 r9 Kim");
    // A tie goes below the entries already there: with {20, 15, 15, 10}, Kim's 15 lands after r3
    // and before r4, giving r1 r2 r3 Kim r4.
    QTest::newRow("onder gelijke scores")
        << QList<double>{20, 15, 15, 10} << "15" << true
        << QList<double>{20, 15, 15, 15, 10, 0, 0, 0, 0, 0} << NamenLijst("r1 r2 r3 Kim r4");
    QTest::newRow("nieuwe topscore")
        << vol << "60" << true << QList<double>{60, 50, 40, 30, 25, 20, 18, 16, 14, 12}
        << NamenLijst("Kim r1 r2 r3 r4 r5 r6 r7 r8 r9");
    // 0 does not beat the 0 of an empty rank, so an empty table stays empty and the result is
    // false.
    QTest::newRow("score 0 in lege tabel")
        << QList<double>{} << "0" << false << QList<double>(10, 0) << NamenLijst("");
    // Any score above 0 takes the first empty rank.
    QTest::newRow("score 1 in lege tabel")
        << QList<double>{} << "1" << true << QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << NamenLijst("Kim");
    // Text that is not a number is refused without changing the table.
    QTest::newRow("geen getal") << QList<double>{} << "abc" << false << QList<double>(10, 0)
                                << NamenLijst("");
}

void TstScores::bewaarScore()
{
    QFETCH(QList<double>, voor);
    QFETCH(QString, score);
    QFETCH(bool, veranderd);
    QFETCH(QList<double>, naScores);
    QFETCH(QStringList, naNamen);

    // Each row starts from r1..rN at level 2, so Kim's level 3 shows where the new entry went.
    ScoreTabel t = TabelMet(voor);
    QString naam = QStringLiteral("Kim");
    QCOMPARE(BewaarScore(t, naam, score, 3), veranderd);
    QCOMPARE(Scores(t), naScores);
    QCOMPARE(Namen(t), naNamen);
    // indexOf gives -1 when Kim did not enter, and the level check is then skipped.
    const qsizetype kim = naNamen.indexOf(QStringLiteral("Kim"));
    if (kim >= 0)
        QCOMPARE(t.Niveaus[kim], 3.0);
}

void TstScores::vriendjeEnOpeenvolgendeScores()
{
    // An empty name comes back from the call as "vriendje" through the reference.
    ScoreTabel t;
    QString naam;
    QVERIFY(BewaarScore(t, naam, QStringLiteral("5"), 1));
    QCOMPARE(naam, QStringLiteral("vriendje"));
    // The same variable, now "vriendje", goes in again, so both entries carry that name; the
    // higher 8 sorts before the 5.
    QVERIFY(BewaarScore(t, naam, QStringLiteral("8"), 1));
    // Earlier entries of the same child are kept, never merged.
    QCOMPARE(Namen(t), NamenLijst("vriendje vriendje"));
    QCOMPARE(Scores(t), (QList<double>{8, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void TstScores::scoreRegel_data()
{
    // Columns: one filled rank, the locale for number formatting, and the exact line ScoreRegel
    // must give.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("niveau");
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("verwacht");

    // The name field is 25 wide: "Anna" has 4 characters plus these 21 spaces. "1. " and "10." are
    // both three wide, so names line up under each other.
    const QString sp21(21, QLatin1Char(' '));
    const QString dertig = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    QTest::newRow("rang 1") << "Anna" << 12.0 << 3.0 << 1 << "nl_NL"
                            << "1. Anna" + sp21 + "  12    3";
    QTest::newRow("rang 10 zonder spatie") << "Anna" << 12.0 << 3.0 << 10 << "nl_NL"
                                           << "10.Anna" + sp21 + "  12    3";
    // An empty rank still prints the full 25-space field with score 0 and level 0.
    QTest::newRow("lege rang") << "" << 0.0 << 0.0 << 4 << "C"
                               << "4. " + QString(25, QLatin1Char(' ')) + "  0    0";
    // A name longer than 25 characters is neither cut nor padded; the score follows after two
    // spaces.
    QTest::newRow("naam van 30 tekens") << dertig << 7.0 << 1.0 << 2 << "C"
                                        << "2. " + dertig + "  7    1";
    QTest::newRow("naam van 25 tekens") << dertig.left(25) << 7.0 << 1.0 << 2 << "C"
                                        << "2. " + dertig.left(25) + "  7    1";
    // "Bo" plus 23 spaces fills the field; 12345 in nl_NL must come out without the locale's group
    // separator.
    QTest::newRow("geen groepering") << "Bo" << 12345.0 << 4.0 << 3 << "nl_NL"
                                     << "3. Bo" + QString(23, QLatin1Char(' ')) + "  12345    4";
}

void TstScores::scoreRegel()
{
    QFETCH(QString, naam);
    QFETCH(double, score);
    QFETCH(double, niveau);
    QFETCH(int, rang);
    QFETCH(QString, locale);
    QFETCH(QString, verwacht);

    ScoreTabel t;
    // Only the rank under test is filled; the others stay empty.
    t.Namen[rang - 1] = naam;
    t.Scores[rang - 1] = score;
    t.Niveaus[rang - 1] = niveau;
    // The single line and the matching entry of the ten-line list must agree.
    QCOMPARE(ScoreRegel(t, rang, QLocale(locale)), verwacht);
    QCOMPARE(ScoreRegels(t, QLocale(locale)).at(rang - 1), verwacht);
}

void TstScores::drieRecords()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    // Three valid records and nothing else; ranks 4 to 10 stay empty in the fresh table.
    const QByteArray drie("\"Anna\",12,3\r\n\"Bob\",9,2\r\n\"Cas\",4,1\r\n");
    Zet(pad, drie);

    ScoreTabel t;
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    // All three lines read and none skipped.
    QCOMPARE(r.Gelezen, 3);
    QCOMPARE(r.Overgeslagen, 0);
    // ScoreRegels gives ten lines even when only three ranks are filled.
    const QStringList regels = ScoreRegels(t, QLocale::c());
    QCOMPARE(regels.size(), 10);
    QCOMPARE(regels.at(3), "4. " + QString(25, QLatin1Char(' ')) + "  0    0");

    // The rewrite adds seven empty records; a file that read cleanly gets no backup, so
    // Reservekopie is empty and no .bak appears.
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(pad), drie + LegeRecords(7));
    QVERIFY(bestand.Reservekopie().isEmpty());
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak")));
}

void TstScores::record_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("terug");

    // Columns: a name, the record Opmaken must write for it at score 12 level 3, and the name read
    // back.
    QTest::newRow("Anna") << "Anna" << QByteArray("\"Anna\",12,3\r\n") << "Anna";
    // A comma inside the quotes stays part of the name.
    QTest::newRow("komma") << "de Vries, Jan" << QByteArray("\"de Vries, Jan\",12,3\r\n")
                           << "de Vries, Jan";
    // Each quote in a name is written twice inside the quoted field: Jan "de Bal" becomes "Jan
    // ""de Bal""".
    QTest::newRow("aanhalingstekens")
        << "Jan \"de Bal\"" << QByteArray("\"Jan \"\"de Bal\"\"\",12,3\r\n") << "Jan \"de Bal\"";
    QTest::newRow("alleen een aanhalingsteken") << "\"" << QByteArray("\"\"\"\",12,3\r\n") << "\"";
    // Tab, CR and LF each become one space, so "a\tb\r\nc" is written and read back as "a b  c",
    // not as the original.
    QTest::newRow("regeleinde en tab")
        << "a\tb\r\nc" << QByteArray("\"a b  c\",12,3\r\n") << "a b  c";
    QTest::newRow("accenten") << "Zoë" << QByteArray("\"Zo\xC3\xAB\",12,3\r\n") << "Zoë";
}

void TstScores::record()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, record);
    QFETCH(QString, terug);

    ScoreTabel t;
    t.Namen[0] = naam;
    t.Scores[0] = 12;
    t.Niveaus[0] = 3;
    // One record for the filled rank, then nine empty records.
    const QByteArray bytes = ScoreFormaat::Opmaken(t);
    QCOMPARE(bytes, record + LegeRecords(9));

    ScoreTabel gelezen;
    // Reading the written bytes back parses all ten records, none skipped.
    const auto r = ScoreFormaat::Ontleden(bytes, gelezen);
    QCOMPARE(r.Gelezen, 10);
    QCOMPARE(r.Overgeslagen, 0);
    QCOMPARE(gelezen.Namen[0], terug);
    QCOMPARE(gelezen.Scores[0], 12.0);
    QCOMPARE(gelezen.Niveaus[0], 3.0);
}

void TstScores::willekeurigeNamen()
{
    // Pieces that stress quoting and encoding: quotes, commas, letters from several scripts, a
    // character outside the basic plane, and a backslash.
    const QStringList stukjes{
        "a", "Z", " ",  "\"", ",", "'", "é", "ë",  "ç",    "ñ",   "Ł", "Ω", "λ",
        "Д", "ж", "日", "本", "ا", "😀", "€", "\\", "\"\"", ",\"", "0", "9", ";",
    };
    // A fixed seed, so a failing round repeats on the next run.
    QRandomGenerator gen(20240611);
    QTemporaryDir map;
    ScoreBestand bestand(map.filePath(QStringLiteral("scores1.dat")));
    // 200 rounds of write and read through the same file.
    for (int ronde = 0; ronde < 200; ++ronde) {
        ScoreTabel t;
        for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
            // 0 to 11 pieces; a piece can be two characters, so a name holds up to 22.
            const int lengte = gen.bounded(12); // 0 gives the empty name
            for (int k = 0; k < lengte; ++k)
                t.Namen[i] += stukjes.at(gen.bounded(int(stukjes.size())));
            // Scores 0 to 99999 and levels 0 to 4, not sorted; the round trip must keep every rank
            // where it was, so neither Schrijf nor Lees reorders.
            t.Scores[i] = gen.bounded(100000);
            t.Niveaus[i] = gen.bounded(5);
        }
        QVERIFY(bestand.Schrijf(t));
        ScoreTabel gelezen;
        const auto r = bestand.Lees(gelezen);
        QCOMPARE(r.Gelezen, 10);
        QCOMPARE(r.Overgeslagen, 0);
        QCOMPARE(Namen(gelezen), Namen(t));
        QCOMPARE(Scores(gelezen), Scores(t));
        QCOMPARE(Niveaus(gelezen), Niveaus(t));
    }
}

void TstScores::kapotBestand_data()
{
    // Columns: the file bytes, the names read into ranks 1 to Gelezen, the lines skipped, the
    // records past ten, and whether a .bak copy is expected.
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("namen"); // ranks 1..Gelezen
    QTest::addColumn<int>("overgeslagen");
    QTest::addColumn<int>("overtollig");
    QTest::addColumn<bool>("reservekopie");

    const QByteArray bob("\"Bob\",5,1\r\n");
    // Each broken first line is skipped whole, so Bob moves up to rank 1 and the read counts one
    // skipped line.
    QTest::newRow("aanhalingsteken ontbreekt")
        << QByteArray("\"Anna,12,3\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("veld ontbreekt")
        << QByteArray("\"Anna\",12\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("negatieve score")
        << QByteArray("\"Anna\",-4,3\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("gebroken score")
        << QByteArray("\"Anna\",4.5,3\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("woord als niveau")
        << QByteArray("\"Anna\",4,drie\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("tekst na de naam")
        << QByteArray("\"Anna\" x,4,3\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    // An empty line counts as skipped but costs no record; skipping anything makes a backup due.
    QTest::newRow("lege regel") << QByteArray("\"Anna\",12,3\r\n\r\n") + bob
                                << QStringList{"Anna", "Bob"} << 1 << 0 << true;
    // LF-only line ends and a last line without one are accepted as clean, so no backup.
    QTest::newRow("alleen LF") << QByteArray("\"Anna\",12,3\n\"Bob\",5,1\n")
                               << QStringList{"Anna", "Bob"} << 0 << 0 << false;
    QTest::newRow("laatste zonder regeleinde") << QByteArray("\"Anna\",12,3\r\n\"Bob\",5,1")
                                               << QStringList{"Anna", "Bob"} << 0 << 0 << false;
    // An empty file reads nothing and skips nothing, so the whole old table stays.
    QTest::newRow("leeg bestand") << QByteArray() << QStringList{} << 0 << 0 << false;
    // Nine bytes of binary data form one line that is skipped.
    QTest::newRow("binaire rommel")
        << QByteArray("\x00\xFF\x01\x7F junk", 9) << QStringList{} << 1 << 0 << true;
    // Records n1..n12 with scores 49 down to 38; only n1..n10 fit.
    QByteArray twaalf;
    QStringList tien;
    for (int i = 1; i <= 12; ++i) {
        twaalf += QStringLiteral("\"n%1\",%2,1\r\n").arg(i).arg(50 - i).toUtf8();
        if (i <= 10)
            tien << QStringLiteral("n%1").arg(i);
    }
    // The two records past ten count as Overtollig, and the original file is kept as a backup.
    QTest::newRow("twaalf records") << twaalf << tien << 0 << 2 << true;
    // Together with the next rows these fix the accepted range: 2147483648 and larger are refused
    // for score and level, as is -4 above.
    QTest::newRow("score past niet in 32 bits")
        << QByteArray("\"Anna\",99999999999999999999999,3\r\n") + bob << QStringList{"Bob"} << 1
        << 0 << true;
    QTest::newRow("score net te groot")
        << QByteArray("\"Anna\",2147483648,3\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    QTest::newRow("niveau te groot")
        << QByteArray("\"Anna\",4,4294967299\r\n") + bob << QStringList{"Bob"} << 1 << 0 << true;
    // Leading zeros are accepted, and 2147483647 is still in range.
    QTest::newRow("grootste getal met voorloopnullen")
        << QByteArray("\"Anna\",0002147483647,0003\r\n") + bob << QStringList{"Anna", "Bob"} << 0
        << 0 << false;
}

void TstScores::kapotBestand()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, namen);
    QFETCH(int, overgeslagen);
    QFETCH(int, overtollig);
    QFETCH(bool, reservekopie);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    Zet(pad, inhoud);

    // Starting from OudeTabel shows which ranks the read left untouched.
    ScoreTabel t = OudeTabel();
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QCOMPARE(r.Gelezen, namen.size());
    QCOMPARE(r.Overgeslagen, overgeslagen);
    QCOMPARE(r.Overtollig, overtollig);
    // Only ranks 1..Gelezen are replaced; for "veld ontbreekt" this gives Bob followed by
    // oud2..oud10.
    QStringList verwacht = namen + Namen(OudeTabel()).mid(namen.size());
    QCOMPARE(Namen(t), verwacht);

    // The rewrite keeps the file as it was when it held more than the table can.
    QVERIFY(bestand.Schrijf(t));
    const QString bak = pad + QStringLiteral(".bak");
    // Which backup appears depends only on the row: one when a line was skipped or a record
    // dropped.
    QCOMPARE(QFile::exists(bak), reservekopie);
    QCOMPARE(bestand.Reservekopie(), reservekopie ? bak : QString());
    if (reservekopie)
        QCOMPARE(Inhoud(bak), inhoud);

    ScoreTabel terug;
    // A fresh reader finds ten clean records: the rewrite has repaired the file.
    const auto r2 = ScoreBestand(pad).Lees(terug);
    QCOMPARE(r2.Gelezen, 10);
    QCOMPARE(r2.Overgeslagen, 0);
    QCOMPARE(Namen(terug), verwacht);
}

void TstScores::reservekopieOverschrijftNiets()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QString bak = pad + QStringLiteral(".bak");
    // A .bak that already exists with other content must survive.
    const QByteArray anders("iets anders\r\n");
    const QByteArray kapot("\"Anna\",12,3\r\nkapot\r\n");
    Zet(bak, anders);
    Zet(pad, kapot);

    ScoreBestand bestand(pad);
    ScoreTabel t;
    bestand.Lees(t);
    // The broken file needs a backup, .bak is taken, so the copy goes to .bak2.
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(bak), anders);
    QCOMPARE(bestand.Reservekopie(), pad + QStringLiteral(".bak2"));
    QCOMPARE(Inhoud(pad + QStringLiteral(".bak2")), kapot);

    // A clean file needs no copy; the same broken content again is not copied twice.
    QVERIFY(bestand.Schrijf(t));
    QVERIFY(bestand.Reservekopie().isEmpty());
    // The same broken bytes again: the existing .bak2 already holds them, so it is reported again
    // and no .bak3 is made.
    Zet(pad, kapot);
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(bestand.Reservekopie(), pad + QStringLiteral(".bak2"));
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak3")));
}

void TstScores::codering_data()
{
    // Columns: the file bytes, the names read, the bytes the rewritten file must start with, and
    // bytes it must still contain.
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QByteArray>("eersteRecord");
    QTest::addColumn<QByteArray>("behouden"); // bytes the rewritten file still holds

    // Names that are not valid UTF-8 are read as Windows-1252 and rewritten in the form given in
    // the third column.
    QTest::newRow("Windows-1252")
        << QByteArray("\"Jos\xE9\",12,3\r\n\"\x80uro \x8A\x9F\x85\",5,1\r\n\"Fran\xE7ois\",4,1\r\n")
        << QStringList{"José", "€uro ŠŸ…", "François"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n")
        << QByteArray("\"Fran\xC3\xA7ois\",4,1\r\n");
    QTest::newRow("UTF-8") << QByteArray("\"Jos\xC3\xA9\",12,3\r\n\"\xE6\x97\xA5\",5,1\r\n")
                           << QStringList{"José", "日"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n")
                           << QByteArray("\"\xE6\x97\xA5\",5,1\r\n");
    // The byte order mark is not taken into the first name and is not written back.
    QTest::newRow("UTF-8 met BOM")
        << QByteArray("\xEF\xBB\xBF\"Jos\xC3\xA9\",12,3\r\n") << QStringList{"José"}
        << QByteArray("\"Jos\xC3\xA9\",12,3\r\n") << QByteArray();
    // One line from an older system leaves the UTF-8 names as they were, byte for byte.
    QTest::newRow("UTF-8 met een Windows-1252-regel")
        << QByteArray(
               "\"Jos\xC3\xA9\",12,3\r\n\"Fran\xE7ois\",5,1\r\n\"\xE6\x97\xA5 \xF0\x9F\x98\x80\",4,"
               "1\r\n")
        << QStringList{"José", "François", "日 😀"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n")
        << QByteArray("\"Fran\xC3\xA7ois\",5,1\r\n\"\xE6\x97\xA5 \xF0\x9F\x98\x80\",4,1\r\n");
    // Records ended by CR alone are read too, and the rewrite ends each with CR LF.
    QTest::newRow("UTF-8 met een Windows-1252-regel, alleen CR")
        << QByteArray("\"\x80\",9,3\r\"Zo\xC3\xAB\",5,1\r") << QStringList{"€", "Zoë"}
        << QByteArray("\"\xE2\x82\xAC\",9,3\r\n") << QByteArray("\"Zo\xC3\xAB\",5,1\r\n");
}

void TstScores::codering()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, namen);
    QFETCH(QByteArray, eersteRecord);
    QFETCH(QByteArray, behouden);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    Zet(pad, inhoud);
    ScoreTabel t;
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QCOMPARE(r.Overgeslagen, 0);
    // Only the ranks actually read are compared.
    QCOMPARE(Namen(t).mid(0, r.Gelezen), namen);
    QVERIFY(bestand.Schrijf(t));
    QVERIFY(Inhoud(pad).startsWith(eersteRecord));
    QVERIFY(Inhoud(pad).contains(behouden));
}

void TstScores::ontbrekendOfOnleesbaar()
{
    QTemporaryDir map;
    // The Data folder does not exist yet.
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));

    // No file yet: the table stays as it was, and the first write makes the folder and file.
    ScoreTabel t = OudeTabel();
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    // A missing file is reported by Ontbreekt and is not an error: Fout stays empty and the table
    // keeps its old content.
    QVERIFY(r.Ontbreekt);
    QCOMPARE(r.Gelezen, 0);
    QVERIFY(bestand.Fout().isEmpty());
    QCOMPARE(Namen(t), Namen(OudeTabel()));
    // The first write makes the Data folder and the file; the file then holds exactly what Opmaken
    // gives.
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(pad), ScoreFormaat::Opmaken(OudeTabel()));

    // A "file" that cannot be read as one is left alone and the table stays as it was.
    const QString mapAlsBestand = map.filePath(QStringLiteral("scores2.dat"));
    // A folder with something inside stands where a file is expected.
    QVERIFY(QDir().mkpath(mapAlsBestand + QStringLiteral("/binnen")));
    ScoreBestand vreemd(mapAlsBestand);
    ScoreTabel t2 = OudeTabel();
    // Onleesbaar, a message in Fout, and the table unchanged.
    QVERIFY(vreemd.Lees(t2).Onleesbaar);
    QVERIFY(!vreemd.Fout().isEmpty());
    QCOMPARE(Namen(t2), Namen(OudeTabel()));
    // Writing is refused as well, the message names the file, and the folder with its content
    // remains.
    QVERIFY(!vreemd.Schrijf(t2));
    QVERIFY(vreemd.Fout().contains(QStringLiteral("scores2.dat")));
    QVERIFY(QFileInfo::exists(mapAlsBestand + QStringLiteral("/binnen")));
}

void TstScores::beschrijfbaar_data()
{
    // Rows: a writable Data folder, a missing one (which can be made), a plain file named Data,
    // and a Linux system folder that cannot be written.
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("beschrijfbaar");

    QTest::newRow("gewone map") << "map" << true;
    QTest::newRow("Data ontbreekt") << "ontbreekt" << true;
    QTest::newRow("Data is een bestand") << "bestand" << false;
    QTest::newRow("alleen-lezen systeemmap") << "proc" << false;
}

void TstScores::beschrijfbaar()
{
    QFETCH(QString, soort);
    QFETCH(bool, beschrijfbaar);
#ifndef Q_OS_LINUX
    // The "proc" row only runs on Linux.
    if (soort == QLatin1String("proc"))
        QSKIP("/proc is Linux only");
#endif
    QTemporaryDir map;
    QString programma = map.path();
    if (soort == QLatin1String("map"))
        QVERIFY(QDir().mkpath(programma + QStringLiteral("/Data")));
    else if (soort == QLatin1String("bestand"))
        Zet(programma + QStringLiteral("/Data"), "geen map");
    else if (soort == QLatin1String("proc"))
        programma = QStringLiteral("/proc/self");

    const QString data = programma + QStringLiteral("/Data");
    // KanSchrijvenIn answers for the folder; ScorePad then picks the folder's scores1.dat or the
    // user's path on that answer.
    QCOMPARE(ScorePad::KanSchrijvenIn(data), beschrijfbaar);
    ScorePad keuze(PlaatsenIn(programma));
    const QString verwacht =
        beschrijfbaar ? data + QStringLiteral("/scores1.dat") : keuze.GebruikersPad();
    QCOMPARE(keuze.Pad(), verwacht);
    QVERIFY(keuze.GebruikersPad().contains(QStringLiteral(".qttest")));
    // The trial file leaves nothing behind.
    for (const QString &m : {map.path(), map.filePath(QStringLiteral("Data"))})
        QVERIFY(QDir(m).entryList(QDir::Hidden | QDir::Files).filter("zwenteren").isEmpty());
}

void TstScores::gebruikersKopie()
{
    QTemporaryDir map;
    // The user's path lies outside the temporary folder, so it outlives the test and is removed at
    // the start and end.
    const ScorePad keuze(PlaatsenIn(map.path()));
    const QByteArray geinstalleerd("\"Anna\",12,3\r\n");
    // The installed file lies at ProgrammaPad, inside the temporary folder.
    Zet(keuze.ProgrammaPad(), geinstalleerd);
    const QString eigen = keuze.GebruikersPad();
    QFile::remove(eigen);

    // The first time the user's copy starts from the installed file; after that it is the user's.
    QCOMPARE(keuze.KiesPad(false), eigen);
    QCOMPARE(Inhoud(eigen), geinstalleerd);
    ScoreTabel t;
    ScoreBestand bestand(eigen);
    bestand.Lees(t);
    QString naam = QStringLiteral("Bo");
    BewaarScore(t, naam, QStringLiteral("20"), 2);
    QVERIFY(bestand.Schrijf(t));
    // The user's copy now differs; asking again keeps it and does not copy the installed file over
    // it.
    QCOMPARE(keuze.KiesPad(false), eigen);
    QCOMPARE(Inhoud(eigen), ScoreFormaat::Opmaken(t));
    // The installed file stays as it was installed.
    QCOMPARE(Inhoud(keuze.ProgrammaPad()), geinstalleerd);
    QFile::remove(eigen);
}

void TstScores::mislukteSchrijf_data()
{
    // Rows: Data is a file so nothing can be made; a full disk over a clean file; a full disk over
    // a broken file, which would also need room for a backup.
    QTest::addColumn<QString>("hoe");
    QTest::addColumn<QByteArray>("oud");

    QTest::newRow("Data is een bestand") << "geen map" << QByteArray();
    QTest::newRow("schijf vol") << "vol" << ScoreFormaat::Opmaken(OudeTabel());
    QTest::newRow("geen ruimte voor reservekopie")
        << "vol" << ScoreFormaat::Opmaken(OudeTabel()) + "kapot\r\n";
}

void TstScores::mislukteSchrijf()
{
    QFETCH(QString, hoe);
    QFETCH(QByteArray, oud);

    QTemporaryDir map;
    QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    if (hoe == QLatin1String("geen map"))
        Zet(map.filePath(QStringLiteral("Data")), "geen map");
    else
        Zet(pad, oud);

    ScoreTabel t;
    t.Namen[0] = QStringLiteral("Nieuw");
    t.Scores[0] = 999;
    ScoreBestand bestand(pad);
    // Set in both branches below; the failure must show up as false.
    bool gelukt = true;
    if (hoe == QLatin1String("vol")) {
#ifdef Q_OS_UNIX
        // A file size limit makes every write past 16 bytes fail, as a full disk does.
        rlimit oudeGrens{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oudeGrens), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the
        // process.
        const auto oudSignaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grens = oudeGrens;
        // 16 bytes is less than one full table, so the write of the new table fails partway.
        grens.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &grens), 0);
        gelukt = bestand.Schrijf(t);
        // Restored straight after Schrijf, so the checks below can read and write files again.
        setrlimit(RLIMIT_FSIZE, &oudeGrens);
        std::signal(SIGXFSZ, oudSignaal);
#else
        QSKIP("needs a file size limit");
#endif
    } else {
        gelukt = bestand.Schrijf(t);
    }
    QVERIFY(!gelukt);
    // The message must say the write did not happen and name the file by its absolute native path.
    QVERIFY(bestand.Fout().contains(QStringLiteral("niet")));
    QVERIFY(bestand.Fout().contains(QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath())));
    // When there was a file, it keeps its old content byte for byte.
    if (!oud.isEmpty())
        QCOMPARE(Inhoud(pad), oud);
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak")));
    // The folder holds only the original file, or nothing, so neither a backup nor a temporary
    // file remains.
    QCOMPARE(QDir(QFileInfo(pad).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(),
             oud.isEmpty() ? 0 : 1);
}

void TstScores::alleenLezenGeinstalleerd_data()
{
    // The second row has a user copy, also read-only, left from before.
    QTest::addColumn<bool>("oudeKopie");
    QTest::newRow("eerste keer") << false;
    QTest::newRow("alleen-lezen kopie van een eerdere versie") << true;
}

// An installed file without write permission (read-only for everyone, root included, by its
// mode bits): the user's copy takes its content and can take a score.
void TstScores::alleenLezenGeinstalleerd()
{
    QFETCH(bool, oudeKopie);
    QTemporaryDir map;
    ScorePad keuze(PlaatsenIn(map.path()));
    const QString geinstalleerd = keuze.ProgrammaPad();
    const QByteArray inhoud("\"Anna\",12,3\r\n");
    Zet(geinstalleerd, inhoud);
    const QFile::Permissions alleenLezen =
        QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    // Read bits only, for every class of user.
    QVERIFY(QFile::setPermissions(geinstalleerd, alleenLezen));
    const QString eigen = keuze.GebruikersPad();
    // The user's path lies outside the temporary folder and may remain from another test.
    QFile::remove(eigen);
    if (oudeKopie) {
        Zet(eigen, inhoud);
        QVERIFY(QFile::setPermissions(eigen, alleenLezen));
    }

    // Only the file is read-only, not the folder, yet the Data folder counts as not writable.
    QVERIFY(!ScorePad::KanSchrijvenIn(keuze.Plaatsen().ProgrammaDataMap));
    // The user's copy is chosen, holds the installed content and is writable by its owner, also
    // when the older copy was read-only.
    QCOMPARE(keuze.Pad(), eigen);
    QCOMPARE(Inhoud(eigen), inhoud);
    const QFile::Permissions rechten = QFile::permissions(eigen);
    QVERIFY(rechten.testFlag(QFile::ReadOwner));
    QVERIFY(rechten.testFlag(QFile::WriteOwner));

    ScoreBestand bestand(keuze.Pad());
    ScoreTabel t;
    // Bo's 20 beats Anna's 12, so Bo comes first in the user's copy while the installed file stays
    // as it was.
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Bo"), 20), ScoreBestand::Bijwerking::Bewaard);
    QVERIFY(Inhoud(eigen).startsWith("\"Bo\",20,2\r\n\"Anna\",12,3\r\n"));
    QCOMPARE(Inhoud(geinstalleerd), inhoud);
    // The owner gets write permission back before the temporary folder is cleaned up.
    QVERIFY(QFile::setPermissions(geinstalleerd, alleenLezen | QFile::WriteOwner));
    QFile::remove(eigen);
}

void TstScores::geenGewoonBestand_data()
{
    // The same four kinds of non-regular file as slotGeenGewoonBestand.
    RijenZonderGewoonBestand();
}

// Anything but a regular file at the score path, the backup path or the user's path is never
// opened in a way that waits, never read and never replaced.
void TstScores::geenGewoonBestand()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and links as on Unix");
#else
    QFETCH(QString, wat);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QString pijp = map.filePath(QStringLiteral("pijp"));
    // Made once for the rows that link to a pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    // A failed QVERIFY in the lambda returns only from the lambda.
    auto leg = [&](const QString &plek) { QVERIFY(Leg(wat, plek, QDir(map.path()), pijp)); };
    leg(pad);
    // The kind at the path before anything runs; the test compares it afterwards to show nothing
    // was replaced.
    const QString soort = SoortOpPad(pad);

    ScoreTabel t = OudeTabel();
    ScoreBestand bestand(pad);
    // Onleesbaar, with the table still the old one.
    QVERIFY(bestand.Lees(t).Onleesbaar);
    QCOMPARE(Namen(t), Namen(OudeTabel()));
    // A plain write is refused with a message saying it is not a regular file.
    QVERIFY(!bestand.Schrijf(t));
    QVERIFY(bestand.Fout().contains(QStringLiteral("geen gewoon bestand")));
    QString naam = QStringLiteral("Kim");
    BewaarScore(t, naam, QStringLiteral("200"), 1);
    // A full update fails as well, while the new entry keeps rank 1 in memory.
    QCOMPARE(bestand.WerkBij(t), ScoreBestand::Bijwerking::Mislukt);
    QCOMPARE(t.Namen[0], QStringLiteral("Kim"));
    QCOMPARE(SoortOpPad(pad), soort);
    // The pipe is still a pipe and nothing has appeared at the dangling link's target.
    QCOMPARE(SoortOpPad(pijp), QStringLiteral("pijp"));
    QCOMPARE(SoortOpPad(map.filePath(QStringLiteral("nergens"))), QStringLiteral("niets"));

    // The same at the backup's place: a file that needs a backup gets it under the next name.
    const QString echt = map.filePath(QStringLiteral("echt.dat"));
    const QByteArray kapot("\"Anna\",12,3\r\nkapot\r\n");
    Zet(echt, kapot);
    leg(echt + QStringLiteral(".bak"));
    ScoreBestand metKopie(echt);
    ScoreTabel t2;
    metKopie.Lees(t2);
    QVERIFY(metKopie.Schrijf(t2));
    // The backup goes to .bak2, and what lies at .bak keeps its kind.
    QCOMPARE(metKopie.Reservekopie(), echt + QStringLiteral(".bak2"));
    QCOMPARE(Inhoud(echt + QStringLiteral(".bak2")), kapot);
    QCOMPARE(SoortOpPad(echt + QStringLiteral(".bak")), soort);

    // And at the user's place.
    const ScorePad keuze(PlaatsenIn(map.path()));
    const QString eigen = keuze.GebruikersPad();
    QFile::remove(eigen);
    QVERIFY(QDir().mkpath(QFileInfo(eigen).absolutePath()));
    // An installed file exists, so a real copy would be possible.
    Zet(keuze.ProgrammaPad(), "\"Anna\",12,3\r\n");
    leg(eigen);
    // The user's path is still chosen, but what lies there is not replaced by a copy and is not
    // read.
    QCOMPARE(keuze.KiesPad(false), eigen);
    QCOMPARE(SoortOpPad(eigen), soort);
    ScoreTabel t3 = OudeTabel();
    QVERIFY(ScoreBestand(eigen).Lees(t3).Onleesbaar);
    QCOMPARE(Namen(t3), Namen(OudeTabel()));
    // The user's path lies outside the temporary folder, so it is removed here, as a folder or as
    // a file.
    if (soort == QLatin1String("map"))
        QDir().rmdir(eigen);
    else
        QFile::remove(eigen);
#endif
}

// A link to a regular file is read and written through: the link stays, the file changes.
void TstScores::linkNaarBestand()
{
#ifndef Q_OS_UNIX
    QSKIP("links as on Unix");
#else
    QTemporaryDir map;
    const QString doel = map.filePath(QStringLiteral("elders/echt.dat"));
    // The real file lies in another folder, reached only through the link.
    Zet(doel, "\"Anna\",12,3\r\n");
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(QFile::link(doel, pad));
    ScoreBestand bestand(pad);
    ScoreTabel t;
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Bo"), 20), ScoreBestand::Bijwerking::Bewaard);
    // The path is still a link afterwards; the write went into the target rather than replacing
    // the link.
    QCOMPARE(SoortOpPad(pad), QStringLiteral("link"));
    QVERIFY(Inhoud(doel).startsWith("\"Bo\",20,2\r\n\"Anna\",12,3\r\n"));
#endif
}

void TstScores::langBestand_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("namen");

    // The name is 600000 bytes long; it is read cut to MaxNaamLengte characters, and Bob still
    // follows.
    QTest::newRow("Windows-1252, een naam van 600 kB")
        << QByteArray("\"") + QByteArray(600000, '\xE9') + QByteArray("\",50,2\r\n\"Bob\",5,1\r\n")
        << QStringList{QString(ScoreFormaat::MaxNaamLengte, QChar(0xE9)), "Bob"};
    // Two records then 600000 lines of "x", over 1 MiB in all; only the two records count as read.
    QTest::newRow("alleen CR, groter dan 1 MiB")
        << QByteArray("\"Anna\",12,3\r\"Bob\",5,1\r") + QByteArray("x\r").repeated(600000)
        << QStringList{"Anna", "Bob"};
    QTest::newRow("alleen LF, groter dan 1 MiB")
        << QByteArray("\"Anna\",12,3\n\"Bob\",5,1\n") + QByteArray("x\n").repeated(600000)
        << QStringList{"Anna", "Bob"};
}

// Whatever is read from a file too long for the table is written so that it reads back whole;
// the old file is kept as the backup.
void TstScores::langBestand()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, namen);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    Zet(pad, inhoud);
    ScoreBestand bestand(pad);
    ScoreTabel t;
    // Gelezen must equal the number of names listed; the ranks after them are not compared.
    QCOMPARE(bestand.Lees(t).Gelezen, namen.size());
    QCOMPARE(Namen(t).mid(0, namen.size()), namen);

    QVERIFY(bestand.Schrijf(t));
    // The rewrite stays far under the read cap MaxGelezen.
    QVERIFY(QFileInfo(pad).size() < ScoreFormaat::MaxGelezen / 100);
    // The whole long original is kept byte for byte as the backup.
    QCOMPARE(Inhoud(pad + QStringLiteral(".bak")), inhoud);
    ScoreTabel terug;
    const auto r = ScoreBestand(pad).Lees(terug);
    QCOMPARE(r.Gelezen, 10);
    QCOMPARE(r.Overgeslagen, 0);
    // Read back, nothing is skipped or shortened.
    QCOMPARE(r.Ingekort, 0);
    QCOMPARE(Namen(terug), Namen(t));
}

// The longest name the writer can write (every character 4 bytes, or a quote written twice)
// reads back whole.
void TstScores::langsteNaam()
{
    ScoreTabel t;
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        // 5000 characters each: odd ranks hold quotes, which double when written, and even ranks
        // characters that take four bytes.
        t.Namen[i] = (i % 2 ? QStringLiteral("\"") : QStringLiteral("😀")).repeated(5000);
        // The largest score and level the format accepts.
        t.Scores[i] = ScoreTabel::GrootsteGetal;
        t.Niveaus[i] = ScoreTabel::GrootsteGetal;
    }
    const QByteArray bytes = ScoreFormaat::Opmaken(t);
    // Even this largest table stays far under MaxGelezen.
    QVERIFY(bytes.size() < ScoreFormaat::MaxGelezen / 100);
    ScoreTabel terug;
    const auto r = ScoreFormaat::Ontleden(bytes, terug);
    QCOMPARE(r.Gelezen, 10);
    QCOMPARE(r.Overgeslagen, 0);
    // The name is cut to MaxNaamLengte whole characters; the character here is two UTF-16 units,
    // so the limit counts characters, not units.
    QCOMPARE(terug.Namen[0], QStringLiteral("😀").repeated(ScoreFormaat::MaxNaamLengte));
    QCOMPARE(terug.Namen[1], QStringLiteral("\"").repeated(ScoreFormaat::MaxNaamLengte));
    QCOMPARE(terug.Scores[9], ScoreTabel::GrootsteGetal);

    // The player's own long name is stored shortened and shown whole for the rest of the run.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    // "Kim" plus 200 x's, 203 characters, longer than the stored limit.
    const QString lang = QStringLiteral("Kim") + QString(200, QLatin1Char('x'));
    ScoreBestand bestand(pad);
    ScoreTabel t2;
    QCOMPARE(Antwoord(bestand, t2, lang, 5), ScoreBestand::Bijwerking::Bewaard);
    // The file gets "Kim" plus MaxNaamLengte - 3 x's, so the stored name is exactly MaxNaamLengte
    // characters.
    QVERIFY(Inhoud(pad).startsWith("\"Kim" + QByteArray(ScoreFormaat::MaxNaamLengte - 3, 'x') +
                                   "\",5,2\r\n"));
    // After Antwoord's final read the table still holds the full name, so the whole name is shown.
    QCOMPARE(t2.Namen[0], lang);
    // Longer than the 25-character field, the name is printed unpadded, followed by the score and
    // the level.
    QCOMPARE(ScoreRegel(t2, 1), QStringLiteral("1. ") + lang + QStringLiteral("  5    2"));
}

// While another copy holds the file, the entry waits in the table and reaches the file with the
// next answer.
void TstScores::slotBezet()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QByteArray oud = ScoreFormaat::Opmaken(OudeTabel());
    Zet(pad, oud);
    ScoreBestand bestand(pad);
    ScoreTabel t;

    // A QLockFile on the same lock path stands for another copy; tryLock(0) takes it without
    // waiting.
    QLockFile ander(pad + QStringLiteral(".lock"));
    QVERIFY(ander.tryLock(0));
    // Bezet: the file keeps its old content, while the table already has Kim first and oud1
    // second.
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Kim"), 150), ScoreBestand::Bijwerking::Bezet);
    QCOMPARE(Inhoud(pad), oud);
    QCOMPARE(t.Namen[0], QStringLiteral("Kim"));
    QCOMPARE(t.Namen[1], QStringLiteral("oud1"));
    ander.unlock();

    // With the lock free, the next answer writes both waiting entries: 160, then 150, then oud1's
    // 100.
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Kim"), 160), ScoreBestand::Bijwerking::Bewaard);
    ScoreTabel terug;
    ScoreBestand(pad).Lees(terug);
    QCOMPARE(Namen(terug).mid(0, 3), (QStringList{"Kim", "Kim", "oud1"}));
    QCOMPARE(Scores(terug).mid(0, 3), (QList<double>{160, 150, 100}));
    // Once written, the entries no longer count as unsaved.
    QVERIFY(t.NietBewaard.isEmpty());
}

// The lock of a copy that was killed is taken over at once.
void TstScores::verlatenSlot()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    QProcess houder;
    // The helper, started with "slot", prints "vast" once it holds the lock for the path.
    houder.start(QStringLiteral(ZW_SCHRIJVER), {QStringLiteral("slot"), pad});
    QVERIFY(houder.waitForReadyRead(60000));
    QCOMPARE(houder.readAll(), QByteArray("vast\n"));
    // The lock file is on disk before the helper is killed, so it is left behind.
    QVERIFY(QFileInfo::exists(pad + QStringLiteral(".lock")));
    houder.kill();
    QVERIFY(houder.waitForFinished(60000));

    ScoreBestand bestand(pad);
    ScoreTabel t;
    // The lock of the killed process is taken over without waiting for it to age, and the write
    // succeeds.
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Kim"), 5), ScoreBestand::Bijwerking::Bewaard);
    QVERIFY(Inhoud(pad).startsWith("\"Kim\",5,2\r\n"));
    // After the write the lock file is gone.
    QVERIFY(!QFileInfo::exists(pad + QStringLiteral(".lock")));
}

// Two copies answering back to back. Each write is checked against the rule: there must be one
// order of all writes, each copy's own writes in their order, in which every write is the table
// the write before it left with the write's entries entered. A write that started from an older
// table (and so dropped the other copy's entry) fits no such order.
void TstScores::tweeKopieen()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    // Both helpers receive the same start value.
    const QString begin = QString::number(QDateTime::currentMSecsSinceEpoch());
    // Each copy gives 200 answers, named "A" or "B" after the copy.
    const int aantal = 200;
    QProcess kopieen[2];
    for (int k = 0; k < 2; ++k)
        kopieen[k].start(QStringLiteral(ZW_SCHRIJVER),
                         {QStringLiteral("antwoorden"), pad, QStringLiteral("AB").mid(k, 1),
                          QString::number(aantal), begin});

    // One write as a helper reports it: the entries it added and the ten "name:score" lines it
    // left.
    struct Schrijfbeurt {
        QList<Inschrijving> Nieuw;
        QStringList Tabel;
    };
    // Parses "name:score" into an entry with level 1; the name is everything before the first
    // colon.
    auto Record = [](const QString &tekst) {
        return Inschrijving{tekst.section(QLatin1Char(':'), 0, 0),
                            tekst.section(QLatin1Char(':'), 1).toDouble(), 1};
    };
    // A comparable form of a table: ten "name:score" lines with the score printed without
    // decimals.
    auto Regels = [](const ScoreTabel &t) {
        QStringList regels;
        for (int i = 0; i < ScoreTabel::AantalRangen; ++i)
            regels << t.Namen[i] + QLatin1Char(':') + QString::number(t.Scores[i], 'f', 0);
        return regels;
    };
    QList<Schrijfbeurt> beurten[2];
    QSet<QString> geschreven;
    for (int k = 0; k < 2; ++k) {
        // Waits up to 240 s for each helper, which must end with exit code 0.
        QVERIFY(kopieen[k].waitForFinished(240000));
        QCOMPARE(kopieen[k].exitCode(), 0);
        const QList<QByteArray> regels = kopieen[k].readAllStandardOutput().split('\n');
        for (const QByteArray &r : regels) {
            if (r.isEmpty())
                continue;
            // Each output line reads "entries|table", both parts split by ';'.
            const QStringList delen = QString::fromUtf8(r).split(QLatin1Char('|'));
            QCOMPARE(delen.size(), 2);
            Schrijfbeurt beurt;
            for (const QString &e : delen[0].split(QLatin1Char(';'))) {
                // Each entry may be reported by one write only; a repeat means an entry was
                // written twice.
                QVERIFY2(!geschreven.contains(e), qPrintable(e));
                geschreven.insert(e);
                beurt.Nieuw << Record(e);
            }
            beurt.Tabel = delen[1].split(QLatin1Char(';'));
            beurten[k] << beurt;
        }
    }
    // 400 distinct entries were reported, 200 from each copy.
    QCOMPARE(geschreven.size(), 2 * aantal);

    // Replays the writes: `stand` is the table after the writes accepted so far, and each step
    // tries the next write of each copy.
    ScoreTabel stand;
    qsizetype volgende[2] = {0, 0};
    while (volgende[0] < beurten[0].size() || volgende[1] < beurten[1].size()) {
        bool past[2] = {false, false};
        bool zonderGevolg[2] = {false, false};
        ScoreTabel na[2];
        for (int k = 0; k < 2; ++k) {
            if (volgende[k] >= beurten[k].size())
                continue;
            const Schrijfbeurt &beurt = beurten[k][volgende[k]];
            // Whether this write, applied to `stand`, gives exactly the table it reported.
            na[k] = stand;
            for (const Inschrijving &e : beurt.Nieuw)
                ZetIn(na[k], e);
            past[k] = Regels(na[k]) == beurt.Tabel;
            // Whether this write left the table as it was, for instance when its entry did not
            // reach the top ten.
            zonderGevolg[k] = beurt.Tabel == Regels(stand);
        }
        // If neither next write fits, one of them started from an older table and dropped an
        // entry.
        QVERIFY2(past[0] || past[1],
                 qPrintable(QStringLiteral("an entry was lost: after %1 and %2 writes")
                                .arg(volgende[0])
                                .arg(volgende[1])));
        int k = past[0] ? 0 : 1;
        // When both fit and copy 0's write changed the table: a write that changed nothing goes
        // first; otherwise copy 0 goes first only if copy 1's write still fits after it.
        if (past[0] && past[1] && !zonderGevolg[0]) {
            // Both fit here: the one after which the other still fits went first.
            k = zonderGevolg[1] ? 1 : 0;
            if (!zonderGevolg[1]) {
                ScoreTabel daarna = na[0];
                for (const Inschrijving &e : beurten[1][volgende[1]].Nieuw)
                    ZetIn(daarna, e);
                k = Regels(daarna) == beurten[1][volgende[1]].Tabel ? 0 : 1;
            }
        }
        // Accepts the chosen write and moves on to that copy's next report.
        stand = na[k];
        ++volgende[k];
    }

    // The file holds what the last write left, the ten highest entries of both.
    ScoreTabel t;
    // The file holds ten records equal to the replayed table.
    QCOMPARE(ScoreBestand(pad).Lees(t).Gelezen, 10);
    QCOMPARE(Regels(t), Regels(stand));
    QList<double> alle;
    // The ten highest of all 400 scores, highest first, must be the file's scores.
    for (const QString &e : std::as_const(geschreven))
        alle << Record(e).Score;
    std::sort(alle.begin(), alle.end(), std::greater<double>());
    QCOMPARE(Scores(t), alle.mid(0, 10));
}

void TstScores::restenOpgeruimd_data()
{
    QTest::addColumn<bool>("viaLink");
    QTest::newRow("in de map") << false;
    QTest::newRow("in de map waar een link naar wijst") << true;
}

// A write cut off before its rename leaves a temporary file; the next write removes it and
// nothing else: only names the program gives its own temporary files go, never a name a user
// could have chosen for a copy.
void TstScores::restenOpgeruimd()
{
    QFETCH(bool, viaLink);
    QTemporaryDir map;
    // In the link row the real file lies in "elders" and the path is a link to it, so leftovers
    // must be looked for beside the real file.
    const QString echteMap = viaLink ? map.filePath(QStringLiteral("elders")) : map.path();
    const QString echt = echteMap + QStringLiteral("/scores1.dat");
    Zet(echt, ScoreFormaat::Opmaken(OudeTabel()));
    QString pad = echt;
    if (viaLink) {
        pad = map.filePath(QStringLiteral("scores1.dat"));
        QVERIFY(QFile::link(echt, pad));
    }
    // Names of the program's own temporary files: a dot, the file or backup name,
    // ".zwenteren-tmp." and six characters.
    const QStringList resten{QStringLiteral(".scores1.dat.zwenteren-tmp.AbCdEf"),
                             QStringLiteral(".scores1.dat.bak.zwenteren-tmp.x9Y8z7"),
                             QStringLiteral(".scores1.dat.bak2.zwenteren-tmp.000000")};
    // Near misses that must stay: five or seven characters instead of six, no leading dot, an
    // extra prefix or suffix, another file's name, or no temporary marker.
    const QStringList blijven{QStringLiteral("scores1.dat.bak"),
                              QStringLiteral("scores1.dat.oud"),
                              QStringLiteral("scores1.dat.AbCdEfG"),
                              QStringLiteral("ander.AbCdEf"),
                              QStringLiteral("scores1.dat.AbCdEf"),
                              QStringLiteral("scores1.dat.bak.x9Y8z7"),
                              QStringLiteral("scores1.dat.backup"),
                              QStringLiteral("scores1.dat.kopie1"),
                              QStringLiteral("scores1.dat.XXXXXX"),
                              QStringLiteral(".scores1.dat.zwenteren-tmp.AbCdE"),
                              QStringLiteral("x.scores1.dat.zwenteren-tmp.AbCdEf"),
                              QStringLiteral(".scores1.dat.zwenteren-tmp.AbCdEf.kopie"),
                              QStringLiteral(".ander.dat.zwenteren-tmp.AbCdEf")};
    // Every file holds a valid record, so content does not decide which ones go.
    for (const QString &n : resten + blijven)
        Zet(echteMap + QLatin1Char('/') + n, "\"x\",1,1\r\n");
    ScoreBestand bestand(pad);
    ScoreTabel t;
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Kim"), 150), ScoreBestand::Bijwerking::Bewaard);
    for (const QString &n : blijven)
        QVERIFY2(QFileInfo::exists(echteMap + QLatin1Char('/') + n), qPrintable(n));
    for (const QString &n : resten)
        QVERIFY2(!QFileInfo::exists(echteMap + QLatin1Char('/') + n), qPrintable(n));
    // The program's own write leaves nothing behind either.
    QStringList tijdelijk = blijven.filter("zwenteren-tmp");
    tijdelijk.sort();
    QCOMPARE(
        QDir(echteMap).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter("zwenteren-tmp"),
        tijdelijk);
}

void TstScores::slotGeenGewoonBestand_data()
{
    RijenZonderGewoonBestand();
    // Even a link to a regular file is not accepted at the lock's path.
    QTest::newRow("link naar een gewoon bestand") << "link naar gewoon bestand";
}

// Anything but a regular file at the lock's path is never opened in a way that waits and never
// taken for the lock: the place counts as one that cannot be written, told once, and the entries
// wait in the table.
void TstScores::slotGeenGewoonBestand()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and links as on Unix");
#else
    QFETCH(QString, wat);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    const QString slot = pad + QStringLiteral(".lock");
    const QByteArray oud = ScoreFormaat::Opmaken(OudeTabel());
    Zet(pad, oud);
    const QString pijp = map.filePath(QStringLiteral("pijp"));
    QCOMPARE(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    // The non-regular entry takes the lock's place beside a valid score file.
    QVERIFY(Leg(wat, slot, QDir(map.path()), pijp));
    const QString soort = SoortOpPad(slot);

    ScoreBestand bestand(pad);
    ScoreTabel t;
    bestand.Lees(t);
    QString naam = QStringLiteral("Kim");
    BewaarScore(t, naam, QStringLiteral("150"), 2);
    // The update fails instead of waiting, and the message says it is not a regular file and names
    // the lock path.
    QCOMPARE(bestand.WerkBij(t), ScoreBestand::Bijwerking::Mislukt);
    QVERIFY(bestand.Fout().contains(QStringLiteral("geen gewoon bestand")));
    QVERIFY(bestand.Fout().contains(QDir::toNativeSeparators(slot)));
    QCOMPARE(t.Namen[0], QStringLiteral("Kim"));
    // The entry stays in the table as unsaved and the file keeps its old bytes.
    QCOMPARE(t.NietBewaard.size(), 1);
    QCOMPARE(Inhoud(pad), oud);
    QCOMPARE(SoortOpPad(slot), soort);

    // Through the store: every answer goes on, the child is told once.
    ScoreOpslag opslag(PlaatsenIn(map.path()));
    QSignalSpy gewijzigd(&opslag, &ScoreOpslag::TabelGewijzigd);
    QSignalSpy fout(&opslag, &ScoreOpslag::SchrijfFout);
    opslag.BewaarScore(QStringLiteral("Kim"), 150, 2);
    opslag.BewaarScore(QStringLiteral("Kim"), 160, 2);
    // Each answer leads to one TabelGewijzigd, even though both writes fail.
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 2, Geduld);
    // Two failed writes, yet one SchrijfFout, and it names the lock path.
    QCOMPARE(fout.size(), 1);
    QVERIFY(fout.first().first().toString().contains(QDir::toNativeSeparators(slot)));
    // Both entries wait, 160 before 150, above oud1.
    QCOMPARE(opslag.Tabel().NietBewaard.size(), 2);
    QCOMPARE(Namen(opslag.Tabel()).mid(0, 3), (QStringList{"Kim", "Kim", "oud1"}));
    QCOMPARE(Inhoud(pad), oud);
    QCOMPARE(SoortOpPad(slot), soort);
#endif
}

void TstScores::verlatenLeegSlot_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<int>("leeftijdMs");
    QTest::addColumn<bool>("bewaard");

    // Rows: an empty lock and an unreadable lock, each 5 s old, and an empty lock made just now.
    QTest::newRow("leeg, van een copy die stopte") << QByteArray() << 5000 << true;
    QTest::newRow("onleesbaar, van een copy die stopte")
        << QByteArray("\0\xFFx\n", 4) << 5000 << true;
    // A copy that is making its lock writes its owner within microseconds.
    QTest::newRow("leeg, net gemaakt") << QByteArray() << 0 << false;
}

// A lock whose owner cannot be read, left by a copy killed between making it and writing into
// it, counts as stale as soon as it is older than a moment.
void TstScores::verlatenLeegSlot()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(int, leeftijdMs);
    QFETCH(bool, bewaard);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QString slot = pad + QStringLiteral(".lock");
    // The lock file gets the row's content, with no owner readable from it.
    Zet(slot, inhoud);
    QFile slotBestand(slot);
    QVERIFY(slotBestand.open(QIODevice::ReadWrite));
    // Sets the modification time back by the row's age; 0 leaves it as just made.
    QVERIFY(slotBestand.setFileTime(QDateTime::currentDateTime().addMSecs(-leeftijdMs),
                                    QFileDevice::FileModificationTime));
    slotBestand.close();

    ScoreBestand bestand(pad);
    ScoreTabel t;
    // Old enough means the lock is taken over and the entry saved; just made means Bezet.
    QCOMPARE(Antwoord(bestand, t, QStringLiteral("Kim"), 5),
             bewaard ? ScoreBestand::Bijwerking::Bewaard : ScoreBestand::Bijwerking::Bezet);
    QCOMPARE(Inhoud(pad).startsWith("\"Kim\",5,2\r\n"), bewaard);
    // A lock taken over is removed after the write; a fresh one is left alone.
    QCOMPARE(QFileInfo::exists(slot), !bewaard);
}

// Another process holds the lock: the answer is entered at once and the caller goes on; the
// entry reaches the file with a later update, once the lock is free.
void TstScores::opslagHoudtNietVast()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    const QByteArray oud = ScoreFormaat::Opmaken(OudeTabel());
    Zet(pad, oud);
    QProcess houder;
    // The helper holds the lock for the whole first half.
    houder.start(QStringLiteral(ZW_SCHRIJVER), {QStringLiteral("slot"), pad});
    QVERIFY(houder.waitForReadyRead(Geduld));
    QCOMPARE(houder.readAll(), QByteArray("vast\n"));

    ScoreOpslag opslag(PlaatsenIn(map.path()));
    QSignalSpy gewijzigd(&opslag, &ScoreOpslag::TabelGewijzigd);
    QSignalSpy geschreven(&opslag, &ScoreOpslag::Geschreven);
    QSignalSpy fout(&opslag, &ScoreOpslag::SchrijfFout);
    // BewaarScore returns the updated table at once: Kim first and one unsaved entry, while the
    // helper still runs and the file is unchanged.
    const ScoreTabel &meteen = opslag.BewaarScore(QStringLiteral("Kim"), 150, 2);
    QCOMPARE(meteen.Namen[0], QStringLiteral("Kim"));
    QCOMPARE(meteen.NietBewaard.size(), 1);
    QCOMPARE(houder.state(), QProcess::Running);
    QCOMPARE(Inhoud(pad), oud);

    // The update gives up while the lock stays taken; the entry waits, nothing is told.
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 1, Geduld);
    QCOMPARE(geschreven.size(), 0);
    QCOMPARE(fout.size(), 0);
    QCOMPARE(opslag.Tabel().NietBewaard.size(), 1);
    QCOMPARE(Inhoud(pad), oud);

    houder.kill();
    QVERIFY(houder.waitForFinished(Geduld));
    // With the lock free, the next answer's update writes both waiting entries; Geschreven's
    // second argument lists the two.
    opslag.BewaarScore(QStringLiteral("Kim"), 160, 2);
    QTRY_COMPARE_WITH_TIMEOUT(geschreven.size(), 1, Geduld);
    QCOMPARE(geschreven.first().at(1).value<QList<Inschrijving>>().size(), 2);
    ScoreTabel terug;
    ScoreBestand(pad).Lees(terug);
    QCOMPARE(Namen(terug).mid(0, 3), (QStringList{"Kim", "Kim", "oud1"}));
    QCOMPARE(Scores(terug).mid(0, 3), (QList<double>{160, 150, 100}));
    // Unsaved entries are cleared after the write, so the check waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(opslag.Tabel().NietBewaard.isEmpty(), Geduld);
    // The store's table and the file now agree.
    QCOMPARE(Namen(opslag.Tabel()), Namen(terug));
}

// Answers given while an update is on its way wait for it and go with the next one: every entry
// reaches the file once.
void TstScores::invoerTijdensBijwerking()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    Zet(pad, ScoreFormaat::Opmaken(OudeTabel()));
    ScoreOpslag opslag(PlaatsenIn(map.path()));
    QSignalSpy gewijzigd(&opslag, &ScoreOpslag::TabelGewijzigd);
    QSignalSpy geschreven(&opslag, &ScoreOpslag::Geschreven);
    // Reads first and waits, so the table holds the old file before any answer.
    opslag.Lees();
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 1, Geduld);

    // While the lock is held the first update cannot end with a write.
    QLockFile ander(pad + QStringLiteral(".lock"));
    QVERIFY(ander.tryLock(0));
    // Three answers while the lock is held; the table shows them at once, sorted by score.
    opslag.BewaarScore(QStringLiteral("Kim"), 150, 2);
    opslag.BewaarScore(QStringLiteral("Kim"), 160, 2);
    opslag.BewaarScore(QStringLiteral("Bo"), 170, 2);
    QCOMPARE(Namen(opslag.Tabel()).mid(0, 4), (QStringList{"Bo", "Kim", "Kim", "oud1"}));
    ander.unlock();
    // Given after the unlock, this answer starts an update that can write.
    opslag.BewaarScore(QStringLiteral("Bo"), 180, 2);
    QTRY_VERIFY_WITH_TIMEOUT(opslag.Tabel().NietBewaard.isEmpty(), Geduld);

    QStringList naarBestand;
    // Gathers the entries of every Geschreven signal; the sorted list of four with no repeats
    // shows each entry was written once.
    for (const QList<QVariant> &signaal : std::as_const(geschreven)) {
        for (const Inschrijving &e : signaal.at(1).value<QList<Inschrijving>>())
            naarBestand << e.Naam + QString::number(e.Score);
    }
    naarBestand.sort();
    QCOMPARE(naarBestand, (QStringList{"Bo170", "Bo180", "Kim150", "Kim160"}));
    ScoreTabel terug;
    ScoreBestand(pad).Lees(terug);
    // The file holds all four new entries above oud1 and oud2.
    QCOMPARE(Namen(terug).mid(0, 5), (QStringList{"Bo", "Bo", "Kim", "Kim", "oud1"}));
    QCOMPARE(Scores(terug).mid(0, 6), (QList<double>{180, 170, 160, 150, 100, 99}));
}

void TstScores::sluitSchrijftWachtenden_data()
{
    QTest::addColumn<bool>("houderStopt");
    QTest::newRow("het slot komt vrij") << true;
    QTest::newRow("het slot blijft bezet") << false;
}

// At the end of the program the entries that wait are written, the lock waited for a few
// seconds at most.
void TstScores::sluitSchrijftWachtenden()
{
    QFETCH(bool, houderStopt);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    const QByteArray oud = ScoreFormaat::Opmaken(OudeTabel());
    Zet(pad, oud);
    QProcess houder;
    houder.start(QStringLiteral(ZW_SCHRIJVER), {QStringLiteral("slot"), pad});
    QVERIFY(houder.waitForReadyRead(Geduld));

    // Held in a unique_ptr so the store can be destroyed mid-test with reset.
    auto opslag = std::make_unique<ScoreOpslag>(PlaatsenIn(map.path()));
    QSignalSpy gewijzigd(opslag.get(), &ScoreOpslag::TabelGewijzigd);
    opslag->BewaarScore(QStringLiteral("Kim"), 150, 2);
    // The first update gives up while the helper holds the lock, leaving one unsaved entry.
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 1, Geduld);
    QCOMPARE(opslag->Tabel().NietBewaard.size(), 1);

    if (houderStopt) {
        houder.kill();
        QVERIFY(houder.waitForFinished(Geduld));
    }
    QSignalSpy geschreven(opslag.get(), &ScoreOpslag::Geschreven);
    // Sluit writes before it returns: the checks right after it need no waiting; with the lock
    // still held it returns without writing.
    opslag->Sluit();
    QCOMPARE(geschreven.size(), houderStopt ? 1 : 0);
    QCOMPARE(opslag->Tabel().NietBewaard.isEmpty(), houderStopt);
    if (houderStopt)
        QVERIFY(Inhoud(pad).startsWith("\"Kim\",150,2\r\n\"oud1\",100,4\r\n"));
    else
        QCOMPARE(Inhoud(pad), oud);
    // After it the store takes no more work, and going does not write again.
    opslag->BewaarScore(QStringLiteral("Bo"), 200, 2);
    opslag.reset();
    QVERIFY(!Inhoud(pad).contains("Bo"));
    // In the row where the lock stays taken, the helper is stopped only now.
    if (!houderStopt) {
        houder.kill();
        QVERIFY(houder.waitForFinished(Geduld));
    }
}

// A store given no place at all (as tests of other windows make it) writes nowhere, neither in
// the working folder nor at the root, and says so once; the answers stay in memory.
void TstScores::geenPlaats()
{
    QTemporaryDir map;
    const QString werkmap = QDir::currentPath();
    // The working folder becomes the empty temporary folder, so a write with a relative path would
    // show up there.
    QVERIFY(QDir::setCurrent(map.path()));
    {
        // No places at all: every field is empty.
        ScoreOpslag opslag(ScoreOpslag::Plaatsen{});
        QSignalSpy gewijzigd(&opslag, &ScoreOpslag::TabelGewijzigd);
        QSignalSpy fout(&opslag, &ScoreOpslag::SchrijfFout);
        opslag.Lees();
        opslag.BewaarScore(QStringLiteral("Kim"), 5, 1);
        opslag.BewaarScore(QString(), 6, 1);
        // One TabelGewijzigd for the read and one for each answer.
        QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 3, Geduld);
        // One SchrijfFout for the whole run, with no path chosen.
        QCOMPARE(fout.size(), 1);
        QVERIFY(opslag.Pad().isEmpty());
        // The empty name became "vriendje", whose 6 sorts above Kim's 5; both stay unsaved.
        QCOMPARE(Namen(opslag.Tabel()), NamenLijst("vriendje Kim"));
        QCOMPARE(opslag.Tabel().NietBewaard.size(), 2);
    }
    // The working folder is restored before the checks and before the temporary folder is removed.
    QVERIFY(QDir::setCurrent(werkmap));
    // Nothing was made in the working folder, hidden files included, nor at the root.
    QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/scores1.dat")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/scores1.dat.lock")));
}

// The place of the file is decided once; a write that fails there decides again, and the entry
// is saved at the new place.
void TstScores::padEenKeerGekozen()
{
    QTemporaryDir map;
    const ScorePlaatsen plaatsen = PlaatsenIn(map.path());
    const QString data = plaatsen.ProgrammaDataMap;
    // A writable Data folder, so the first choice is the file inside it.
    QVERIFY(QDir().mkpath(data));
    const QString eigen = ScorePad(plaatsen).GebruikersPad();
    // No user copy from another test may already exist.
    QFile::remove(eigen);
    ScoreOpslag opslag(plaatsen);
    QSignalSpy gewijzigd(&opslag, &ScoreOpslag::TabelGewijzigd);
    opslag.Lees();
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 1, Geduld);
    const QString pad = opslag.Pad();
    QCOMPARE(pad, data + QStringLiteral("/scores1.dat"));

    // Data turns into a file: the decision stands until a write fails.
    QVERIFY(QDir(data).removeRecursively());
    Zet(data, "geen map");
    opslag.Lees();
    QTRY_COMPARE_WITH_TIMEOUT(gewijzigd.size(), 2, Geduld);
    QCOMPARE(opslag.Pad(), pad);
    QSignalSpy geschreven(&opslag, &ScoreOpslag::Geschreven);
    // The write at the chosen place fails, a new choice falls on the user's path, and the entry is
    // saved there.
    opslag.BewaarScore(QStringLiteral("Kim"), 7, 2);
    QTRY_COMPARE_WITH_TIMEOUT(geschreven.size(), 1, Geduld);
    QCOMPARE(opslag.Pad(), eigen);
    QVERIFY(Inhoud(eigen).startsWith("\"Kim\",7,2\r\n"));
    QFile::remove(eigen);
}

// The data beside the executable (the build tree) comes first, then <prefix>/share/zwenteren
// (an installed program, whose score file is then always the user's own); else the executable's
// folder as it is.
void TstScores::programmaMapGezocht_data()
{
    // Columns: folders made under a temporary root beside "bin", the folder that must be found,
    // and whether it counts as shared.
    QTest::addColumn<QStringList>("mappen");
    QTest::addColumn<QString>("verwacht");
    QTest::addColumn<bool>("gedeeld");

    // bin/Data exists, so "bin" wins over share/zwenteren.
    QTest::newRow("bouwmap") << QStringList{"bin/Data", "share/zwenteren/Data"} << "bin" << false;
    // share/zwenteren holds no Data folder, only Beeld, and is still found and counted as shared.
    QTest::newRow("geinstalleerd")
        << QStringList{"share/zwenteren/Beeld"} << "share/zwenteren" << true;
    // A share folder of another name does not count, so the executable's folder "bin" is used as
    // it is.
    QTest::newRow("nergens data") << QStringList{"share/anders/Data"} << "bin" << false;
}

void TstScores::programmaMapGezocht()
{
    QFETCH(QStringList, mappen);
    QFETCH(QString, verwacht);
    QFETCH(bool, gedeeld);
    QTemporaryDir wortel;
    QVERIFY(wortel.isValid());
    QVERIFY(QDir(wortel.path()).mkpath(QStringLiteral("bin")));
    for (const QString &map : mappen)
        QVERIFY(QDir(wortel.path()).mkpath(map));
    // Starts at the opposite of the expected value, so the check shows ZoekProgrammaMap sets it.
    bool isGedeeld = !gedeeld;
    // The executable's folder is passed as the root's "bin"; the result is compared as a full
    // path.
    QCOMPARE(Paden::ZoekProgrammaMap(wortel.filePath(QStringLiteral("bin")), &isGedeeld),
             wortel.filePath(verwacht));
    QCOMPARE(isGedeeld, gedeeld);
}

// A QCoreApplication without GUI is enough; its event loop serves the signal spies and the QTRY
// waits.
QTEST_GUILESS_MAIN(TstScores)
#include "tst_scores.moc"
