#include "Paden.h"
#include "ScoreBestand.h"
#include "ScoreTabel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace
{

QStringList Namen(const ScoreTabel &t)
{
    return QStringList(t.Namen.begin(), t.Namen.end());
}

QList<double> Scores(const ScoreTabel &t)
{
    return QList<double>(t.Scores.begin(), t.Scores.end());
}

QList<double> Niveaus(const ScoreTabel &t)
{
    return QList<double>(t.Niveaus.begin(), t.Niveaus.end());
}

// "r1 r2 - Kim": names of ranks 1, 2, ...; "-" is an empty name; missing ranks are empty.
QStringList NamenLijst(const char *namen)
{
    QStringList lijst = QString::fromUtf8(namen).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &n : lijst) {
        if (n == QLatin1String("-"))
            n.clear();
    }
    while (lijst.size() < ScoreTabel::AantalRangen)
        lijst << QString();
    return lijst;
}

// Ranks with a score get the name r<rank>, level 2; the others stay empty.
ScoreTabel TabelMet(const QList<double> &scores)
{
    ScoreTabel t;
    for (int i = 0; i < scores.size(); ++i) {
        t.Namen[i] = QStringLiteral("r%1").arg(i + 1);
        t.Scores[i] = scores[i];
        t.Niveaus[i] = 2;
    }
    return t;
}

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

QByteArray Inhoud(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zet(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray LegeRecords(int aantal)
{
    return QByteArray("\"\",0,0\r\n").repeated(aantal);
}

} // namespace

class tst_Scores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { Paden::ZetProgrammaMap(QString()); }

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
};

void tst_Scores::bewaarScore_data()
{
    QTest::addColumn<QList<double>>("voor");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("veranderd");
    QTest::addColumn<QList<double>>("naScores");
    QTest::addColumn<QStringList>("naNamen");

    const QList<double> vol{50, 40, 30, 25, 20, 18, 16, 14, 12, 10};
    QTest::newRow("gelijk aan rang 10")
        << vol << "10" << false << vol << NamenLijst("r1 r2 r3 r4 r5 r6 r7 r8 r9 r10");
    QTest::newRow("net boven rang 10")
        << vol << "11" << true << QList<double>{50, 40, 30, 25, 20, 18, 16, 14, 12, 11}
        << NamenLijst("r1 r2 r3 r4 r5 r6 r7 r8 r9 Kim");
    QTest::newRow("onder gelijke scores")
        << QList<double>{20, 15, 15, 10} << "15" << true
        << QList<double>{20, 15, 15, 15, 10, 0, 0, 0, 0, 0} << NamenLijst("r1 r2 r3 Kim r4");
    QTest::newRow("nieuwe topscore")
        << vol << "60" << true << QList<double>{60, 50, 40, 30, 25, 20, 18, 16, 14, 12}
        << NamenLijst("Kim r1 r2 r3 r4 r5 r6 r7 r8 r9");
    QTest::newRow("score 0 in lege tabel")
        << QList<double>{} << "0" << false << QList<double>(10, 0) << NamenLijst("");
    QTest::newRow("score 1 in lege tabel")
        << QList<double>{} << "1" << true << QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << NamenLijst("Kim");
    QTest::newRow("geen getal") << QList<double>{} << "abc" << false << QList<double>(10, 0)
                                << NamenLijst("");
}

void tst_Scores::bewaarScore()
{
    QFETCH(QList<double>, voor);
    QFETCH(QString, score);
    QFETCH(bool, veranderd);
    QFETCH(QList<double>, naScores);
    QFETCH(QStringList, naNamen);

    ScoreTabel t = TabelMet(voor);
    QString naam = QStringLiteral("Kim");
    QCOMPARE(BewaarScore(t, naam, score, 3), veranderd);
    QCOMPARE(Scores(t), naScores);
    QCOMPARE(Namen(t), naNamen);
    const qsizetype kim = naNamen.indexOf(QStringLiteral("Kim"));
    if (kim >= 0)
        QCOMPARE(t.Niveaus[kim], 3.0);
}

void tst_Scores::vriendjeEnOpeenvolgendeScores()
{
    ScoreTabel t;
    QString naam;
    QVERIFY(BewaarScore(t, naam, QStringLiteral("5"), 1));
    QCOMPARE(naam, QStringLiteral("vriendje"));
    QVERIFY(BewaarScore(t, naam, QStringLiteral("8"), 1));
    // Earlier entries of the same child are kept, never merged.
    QCOMPARE(Namen(t), NamenLijst("vriendje vriendje"));
    QCOMPARE(Scores(t), (QList<double>{8, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void tst_Scores::scoreRegel_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("niveau");
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("verwacht");

    const QString sp21(21, QLatin1Char(' '));
    const QString dertig = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    QTest::newRow("rang 1") << "Anna" << 12.0 << 3.0 << 1 << "nl_NL"
                            << "1. Anna" + sp21 + "  12    3";
    QTest::newRow("rang 10 zonder spatie") << "Anna" << 12.0 << 3.0 << 10 << "nl_NL"
                                           << "10.Anna" + sp21 + "  12    3";
    QTest::newRow("lege rang") << "" << 0.0 << 0.0 << 4 << "C"
                               << "4. " + QString(25, QLatin1Char(' ')) + "  0    0";
    QTest::newRow("naam van 30 tekens") << dertig << 7.0 << 1.0 << 2 << "C"
                                        << "2. " + dertig + "  7    1";
    QTest::newRow("naam van 25 tekens") << dertig.left(25) << 7.0 << 1.0 << 2 << "C"
                                        << "2. " + dertig.left(25) + "  7    1";
    QTest::newRow("geen groepering") << "Bo" << 12345.0 << 4.0 << 3 << "nl_NL"
                                     << "3. Bo" + QString(23, QLatin1Char(' ')) + "  12345    4";
}

void tst_Scores::scoreRegel()
{
    QFETCH(QString, naam);
    QFETCH(double, score);
    QFETCH(double, niveau);
    QFETCH(int, rang);
    QFETCH(QString, locale);
    QFETCH(QString, verwacht);

    ScoreTabel t;
    t.Namen[rang - 1] = naam;
    t.Scores[rang - 1] = score;
    t.Niveaus[rang - 1] = niveau;
    QCOMPARE(ScoreRegel(t, rang, QLocale(locale)), verwacht);
    QCOMPARE(ScoreRegels(t, QLocale(locale)).at(rang - 1), verwacht);
}

void tst_Scores::drieRecords()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QByteArray drie("\"Anna\",12,3\r\n\"Bob\",9,2\r\n\"Cas\",4,1\r\n");
    Zet(pad, drie);

    ScoreTabel t;
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QCOMPARE(r.Gelezen, 3);
    QCOMPARE(r.Overgeslagen, 0);
    const QStringList regels = ScoreRegels(t, QLocale::c());
    QCOMPARE(regels.size(), 10);
    QCOMPARE(regels.at(3), "4. " + QString(25, QLatin1Char(' ')) + "  0    0");

    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(pad), drie + LegeRecords(7));
    QVERIFY(bestand.Reservekopie().isEmpty());
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak")));
}

void tst_Scores::record_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("terug");

    QTest::newRow("Anna") << "Anna" << QByteArray("\"Anna\",12,3\r\n") << "Anna";
    QTest::newRow("komma") << "de Vries, Jan" << QByteArray("\"de Vries, Jan\",12,3\r\n")
                           << "de Vries, Jan";
    QTest::newRow("aanhalingstekens")
        << "Jan \"de Bal\"" << QByteArray("\"Jan \"\"de Bal\"\"\",12,3\r\n") << "Jan \"de Bal\"";
    QTest::newRow("alleen een aanhalingsteken") << "\"" << QByteArray("\"\"\"\",12,3\r\n") << "\"";
    QTest::newRow("regeleinde en tab")
        << "a\tb\r\nc" << QByteArray("\"a b  c\",12,3\r\n") << "a b  c";
    QTest::newRow("accenten") << "Zoë" << QByteArray("\"Zo\xC3\xAB\",12,3\r\n") << "Zoë";
}

void tst_Scores::record()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, record);
    QFETCH(QString, terug);

    ScoreTabel t;
    t.Namen[0] = naam;
    t.Scores[0] = 12;
    t.Niveaus[0] = 3;
    const QByteArray bytes = ScoreBestand::Opmaken(t);
    QCOMPARE(bytes, record + LegeRecords(9));

    ScoreTabel gelezen;
    const auto r = ScoreBestand::Ontleden(bytes, gelezen);
    QCOMPARE(r.Gelezen, 10);
    QCOMPARE(r.Overgeslagen, 0);
    QCOMPARE(gelezen.Namen[0], terug);
    QCOMPARE(gelezen.Scores[0], 12.0);
    QCOMPARE(gelezen.Niveaus[0], 3.0);
}

void tst_Scores::willekeurigeNamen()
{
    const QStringList stukjes{
        "a", "Z", " ",  "\"", ",", "'", "é", "ë",  "ç",    "ñ",   "Ł", "Ω", "λ",
        "Д", "ж", "日", "本", "ا", "😀", "€", "\\", "\"\"", ",\"", "0", "9", ";",
    };
    QRandomGenerator gen(20240611);
    QTemporaryDir map;
    ScoreBestand bestand(map.filePath(QStringLiteral("scores1.dat")));
    for (int ronde = 0; ronde < 200; ++ronde) {
        ScoreTabel t;
        for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
            const int lengte = gen.bounded(12); // 0 gives the empty name
            for (int k = 0; k < lengte; ++k)
                t.Namen[i] += stukjes.at(gen.bounded(int(stukjes.size())));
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

void tst_Scores::kapotBestand_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("namen"); // ranks 1..Gelezen
    QTest::addColumn<int>("overgeslagen");
    QTest::addColumn<int>("overtollig");
    QTest::addColumn<bool>("reservekopie");

    const QByteArray bob("\"Bob\",5,1\r\n");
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
    QTest::newRow("lege regel") << QByteArray("\"Anna\",12,3\r\n\r\n") + bob
                                << QStringList{"Anna", "Bob"} << 1 << 0 << true;
    QTest::newRow("alleen LF") << QByteArray("\"Anna\",12,3\n\"Bob\",5,1\n")
                               << QStringList{"Anna", "Bob"} << 0 << 0 << false;
    QTest::newRow("laatste zonder regeleinde") << QByteArray("\"Anna\",12,3\r\n\"Bob\",5,1")
                                               << QStringList{"Anna", "Bob"} << 0 << 0 << false;
    QTest::newRow("leeg bestand") << QByteArray() << QStringList{} << 0 << 0 << false;
    QTest::newRow("binaire rommel")
        << QByteArray("\x00\xFF\x01\x7F junk", 9) << QStringList{} << 1 << 0 << true;
    QByteArray twaalf;
    QStringList tien;
    for (int i = 1; i <= 12; ++i) {
        twaalf += QStringLiteral("\"n%1\",%2,1\r\n").arg(i).arg(50 - i).toUtf8();
        if (i <= 10)
            tien << QStringLiteral("n%1").arg(i);
    }
    QTest::newRow("twaalf records") << twaalf << tien << 0 << 2 << true;
}

void tst_Scores::kapotBestand()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, namen);
    QFETCH(int, overgeslagen);
    QFETCH(int, overtollig);
    QFETCH(bool, reservekopie);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    Zet(pad, inhoud);

    ScoreTabel t = OudeTabel();
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QCOMPARE(r.Gelezen, namen.size());
    QCOMPARE(r.Overgeslagen, overgeslagen);
    QCOMPARE(r.Overtollig, overtollig);
    QStringList verwacht = namen + Namen(OudeTabel()).mid(namen.size());
    QCOMPARE(Namen(t), verwacht);

    // The rewrite keeps the file as it was when it held more than the table can.
    QVERIFY(bestand.Schrijf(t));
    const QString bak = pad + QStringLiteral(".bak");
    QCOMPARE(QFile::exists(bak), reservekopie);
    QCOMPARE(bestand.Reservekopie(), reservekopie ? bak : QString());
    if (reservekopie)
        QCOMPARE(Inhoud(bak), inhoud);

    ScoreTabel terug;
    const auto r2 = ScoreBestand(pad).Lees(terug);
    QCOMPARE(r2.Gelezen, 10);
    QCOMPARE(r2.Overgeslagen, 0);
    QCOMPARE(Namen(terug), verwacht);
}

void tst_Scores::reservekopieOverschrijftNiets()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    const QString bak = pad + QStringLiteral(".bak");
    const QByteArray anders("iets anders\r\n");
    const QByteArray kapot("\"Anna\",12,3\r\nkapot\r\n");
    Zet(bak, anders);
    Zet(pad, kapot);

    ScoreBestand bestand(pad);
    ScoreTabel t;
    bestand.Lees(t);
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(bak), anders);
    QCOMPARE(bestand.Reservekopie(), pad + QStringLiteral(".bak2"));
    QCOMPARE(Inhoud(pad + QStringLiteral(".bak2")), kapot);

    // A clean file needs no copy; the same broken content again is not copied twice.
    QVERIFY(bestand.Schrijf(t));
    QVERIFY(bestand.Reservekopie().isEmpty());
    Zet(pad, kapot);
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(bestand.Reservekopie(), pad + QStringLiteral(".bak2"));
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak3")));
}

void tst_Scores::codering_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QByteArray>("eersteRecord");

    QTest::newRow("Windows-1252")
        << QByteArray("\"Jos\xE9\",12,3\r\n\"\x80uro \x8A\x9F\x85\",5,1\r\n\"Fran\xE7ois\",4,1\r\n")
        << QStringList{"José", "€uro ŠŸ…", "François"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n");
    QTest::newRow("UTF-8") << QByteArray("\"Jos\xC3\xA9\",12,3\r\n\"\xE6\x97\xA5\",5,1\r\n")
                           << QStringList{"José", "日"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n");
    QTest::newRow("UTF-8 met BOM") << QByteArray("\xEF\xBB\xBF\"Jos\xC3\xA9\",12,3\r\n")
                                   << QStringList{"José"} << QByteArray("\"Jos\xC3\xA9\",12,3\r\n");
}

void tst_Scores::codering()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, namen);
    QFETCH(QByteArray, eersteRecord);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    Zet(pad, inhoud);
    ScoreTabel t;
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QCOMPARE(r.Overgeslagen, 0);
    QCOMPARE(Namen(t).mid(0, r.Gelezen), namen);
    QVERIFY(bestand.Schrijf(t));
    QVERIFY(Inhoud(pad).startsWith(eersteRecord));
}

void tst_Scores::ontbrekendOfOnleesbaar()
{
    QTemporaryDir map;
    Paden::ZetProgrammaMap(map.path());
    const QString pad = Paden::DataBestand(QStringLiteral("scores1.dat"));

    // No file yet: the table stays as it was, and the first write makes the folder and file.
    ScoreTabel t = OudeTabel();
    ScoreBestand bestand(pad);
    const auto r = bestand.Lees(t);
    QVERIFY(r.Ontbreekt);
    QCOMPARE(r.Gelezen, 0);
    QVERIFY(bestand.Fout().isEmpty());
    QCOMPARE(Namen(t), Namen(OudeTabel()));
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(Inhoud(pad), ScoreBestand::Opmaken(OudeTabel()));

    // A "file" that cannot be read as one is left alone and the table stays as it was.
    const QString mapAlsBestand = map.filePath(QStringLiteral("scores2.dat"));
    QVERIFY(QDir().mkpath(mapAlsBestand + QStringLiteral("/binnen")));
    ScoreBestand vreemd(mapAlsBestand);
    ScoreTabel t2 = OudeTabel();
    QVERIFY(vreemd.Lees(t2).Onleesbaar);
    QVERIFY(!vreemd.Fout().isEmpty());
    QCOMPARE(Namen(t2), Namen(OudeTabel()));
    QVERIFY(!vreemd.Schrijf(t2));
    QVERIFY(vreemd.Fout().contains(QStringLiteral("scores2.dat")));
    QVERIFY(QFileInfo::exists(mapAlsBestand + QStringLiteral("/binnen")));
}

void tst_Scores::beschrijfbaar_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("beschrijfbaar");

    QTest::newRow("gewone map") << "map" << true;
    QTest::newRow("Data ontbreekt") << "ontbreekt" << true;
    QTest::newRow("Data is een bestand") << "bestand" << false;
    QTest::newRow("alleen-lezen systeemmap") << "proc" << false;
}

void tst_Scores::beschrijfbaar()
{
    QFETCH(QString, soort);
    QFETCH(bool, beschrijfbaar);
#ifndef Q_OS_LINUX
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
    QCOMPARE(ScoreBestand::KanSchrijvenIn(data), beschrijfbaar);
    Paden::ZetProgrammaMap(programma);
    const QString verwacht =
        beschrijfbaar ? data + QStringLiteral("/scores1.dat") : ScoreBestand::GebruikersPad();
    QCOMPARE(ScoreBestand::StandaardPad(), verwacht);
    QVERIFY(ScoreBestand::GebruikersPad().contains(QStringLiteral(".qttest")));
    // The trial file leaves nothing behind.
    for (const QString &m : {map.path(), map.filePath(QStringLiteral("Data"))})
        QVERIFY(QDir(m).entryList(QDir::Hidden | QDir::Files).filter("zwenteren").isEmpty());
}

void tst_Scores::gebruikersKopie()
{
    QTemporaryDir map;
    Paden::ZetProgrammaMap(map.path());
    const QByteArray geinstalleerd("\"Anna\",12,3\r\n");
    Zet(Paden::DataBestand(QStringLiteral("scores1.dat")), geinstalleerd);
    const QString eigen = ScoreBestand::GebruikersPad();
    QFile::remove(eigen);

    // The first time the user's copy starts from the installed file; after that it is the user's.
    QCOMPARE(ScoreBestand::KiesPad(false), eigen);
    QCOMPARE(Inhoud(eigen), geinstalleerd);
    ScoreTabel t;
    ScoreBestand bestand(eigen);
    bestand.Lees(t);
    QString naam = QStringLiteral("Bo");
    BewaarScore(t, naam, QStringLiteral("20"), 2);
    QVERIFY(bestand.Schrijf(t));
    QCOMPARE(ScoreBestand::KiesPad(false), eigen);
    QCOMPARE(Inhoud(eigen), ScoreBestand::Opmaken(t));
    QCOMPARE(Inhoud(Paden::DataBestand(QStringLiteral("scores1.dat"))), geinstalleerd);
    QFile::remove(eigen);
}

void tst_Scores::mislukteSchrijf_data()
{
    QTest::addColumn<QString>("hoe");
    QTest::addColumn<QByteArray>("oud");

    QTest::newRow("Data is een bestand") << "geen map" << QByteArray();
    QTest::newRow("schijf vol") << "vol" << ScoreBestand::Opmaken(OudeTabel());
    QTest::newRow("geen ruimte voor reservekopie")
        << "vol" << ScoreBestand::Opmaken(OudeTabel()) + "kapot\r\n";
}

void tst_Scores::mislukteSchrijf()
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
    bool gelukt = true;
    if (hoe == QLatin1String("vol")) {
#ifdef Q_OS_UNIX
        // A file size limit makes every write past 16 bytes fail, as a full disk does.
        rlimit oudeGrens{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oudeGrens), 0);
        const auto oudSignaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grens = oudeGrens;
        grens.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &grens), 0);
        gelukt = bestand.Schrijf(t);
        setrlimit(RLIMIT_FSIZE, &oudeGrens);
        std::signal(SIGXFSZ, oudSignaal);
#else
        QSKIP("needs a file size limit");
#endif
    } else {
        gelukt = bestand.Schrijf(t);
    }
    QVERIFY(!gelukt);
    QVERIFY(bestand.Fout().contains(QStringLiteral("niet")));
    QVERIFY(bestand.Fout().contains(QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath())));
    if (!oud.isEmpty())
        QCOMPARE(Inhoud(pad), oud);
    QVERIFY(!QFile::exists(pad + QStringLiteral(".bak")));
    QCOMPARE(QDir(QFileInfo(pad).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(),
             oud.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_Scores)
#include "tst_scores.moc"
