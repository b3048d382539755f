#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>
#include <memory>

#include "Context.h"
#include "Geschiedenis.h"
#include "KlasBestand.h"
#include "KlasInstellingen.h"
#include "KlasOpslag.h"
#include "Niveaugrafiek.h"
#include "OpMaat.h"
#include "ProefServer.h"
#include "Proefvenster.h"
#include "Programma.h"
#include "ScoreTabel.h"
#include "frmVoortgang.h"

namespace
{

// An answer of `naam` that brings the running score to `score`.
Antwoordregel Antwoord(const QString &naam, qint32 score, int niveau = 1)
{
    static qint64 teller = 0;
    Antwoordregel r;
    r.Moment = QDateTime::currentDateTimeUtc().addMSecs(++teller);
    r.Naam = naam;
    r.Doelgetal = 10;
    r.Niveau = niveau;
    r.Gegeven = QStringLiteral("3");
    r.JuistAntwoord = QStringLiteral("7");
    r.Antwoord = QStringLiteral("7");
    r.Juist = true;
    r.Punten = 1;
    r.Score = score;
    r.DuurMs = 1200;
    r.Versie = QStringLiteral("proef");
    r.Id = NieuwId();
    return r;
}

// Quick retries: a test waits for the reconnection, not for a school's patience.
KlasOpslag::Afstelling Vlug()
{
    KlasOpslag::Afstelling a;
    a.VerbindMs = 2000;
    a.EersteWachtMs = 50;
    a.LangsteWachtMs = 400;
    a.Partij = 7; // several sends for a stream of answers
    // No look at the outbox by the clock: every answer must go by the way of its own event.
    a.NakijkMs = 3600000;
    return a;
}

bool Gelijk(const ScoreTabel &a, const ScoreTabel &b)
{
    return a.Namen == b.Namen && a.Scores == b.Scores && a.Niveaus == b.Niveaus;
}

QString Tekst(const ScoreTabel &t)
{
    return ScoreRegels(t, QLocale::c()).join(QLatin1Char('|'));
}

// One copy of the program: its own history file and its class store.
struct Kopie {
    std::unique_ptr<Geschiedenis> Historie;
    std::unique_ptr<KlasOpslag> Klas;
    std::unique_ptr<QSignalSpy> Bewaard;

    Kopie(const QString &pad, const KlasInstellingen &instellingen,
          const KlasOpslag::Afstelling &afstelling = Vlug())
        : Historie(std::make_unique<Geschiedenis>(pad)),
          Klas(std::make_unique<KlasOpslag>(instellingen, *Historie, afstelling)),
          Bewaard(std::make_unique<QSignalSpy>(Historie.get(), &Geschiedenis::Bewaard))
    {
    }
    ~Kopie()
    {
        Klas.reset();
        Historie.reset();
    }
    qint64 AantalBewaard() const
    {
        return Bewaard->isEmpty() ? 0 : Bewaard->last().first().toLongLong();
    }
};

// The progress window the program opened, once there is one.
frmVoortgang *OpenVoortgang()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *venster = qobject_cast<frmVoortgang *>(w))
            return venster;
    }
    return nullptr;
}

QString MeldingVan(frmVoortgang *venster)
{
    auto *lbl = venster ? venster->findChild<QLabel *>(QStringLiteral("lblMelding")) : nullptr;
    return lbl ? lbl->text() : QString();
}

// Starts the test server again at the end of a test that stopped it, whatever the outcome.
struct WeerAan {
    ProefServer &Server;
    ~WeerAan() { Server.Begin(); }
};

} // namespace

class TstKlas : public QObject
{
    Q_OBJECT

private slots:
    void zonderInstelling();
    void instellingen_data();
    void instellingen();
    void zoalsGeschreven_data();
    void zoalsGeschreven();
    void wachtwoordInDeLijst();
    void opzetten();
    void opzettenMetInstellingen_data();
    void opzettenMetInstellingen();
    void tweeKopieen();
    void zelfdeRegelAlsHetBestand();
    void serverWegEnTerug();
    void verbindingStilVerbroken();
    void anderenZonderEigenAntwoord();
    void geweigerd_data();
    void geweigerd();
    void namenDieSqlBreken_data();
    void namenDieSqlBreken();
    void andereKlas();
    void leerkracht();
    void vensters();
    void niveauVanDeKlas();
    void vervalst_data();
    void vervalst();
    void langeNaam();
    void alleenDeKlas();
    void klokVooruit();
    void geweigerdWachtLanger();
    void opzettenTerwijlVast();
    void beheerOpdrachten();
    void doorPgBouncer();
    void geweigerdInHetVenster();
    void voortgangZonderServer();
    void elkeStoringGemeld();
    void klasMoeilijkheden();
    void moeilijkhedenAlleenTeLezen();
    void oudeServerZonderMoeilijkheden();
    void moeilijkhedenInHetVenster();
    void moeilijkhedenZonderServer();

private:
    // The server, started at the first test that needs it; skipped when it cannot be had.
    bool Server();
    // A new, set-up database for one test; the program logs in as `machine`.
    QString NieuweKlas();
    KlasInstellingen Instellingen(const QString &database, const QString &klas,
                                  const QString &gebruiker = QStringLiteral("machine"));
    QString Pad(const QString &naam) const { return m_map.filePath(naam); }
    int Opzetten(const QStringList &omgeving, QString *uit = nullptr, QString *fout = nullptr);
    int Beheer(const QStringList &omgeving, const QStringList &args, QString *uit = nullptr,
               QString *fout = nullptr);

    std::unique_ptr<ProefServer> m_server;
    QString m_waarom;
    bool m_geprobeerd = false;
    int m_klassen = 0;
    QTemporaryDir m_map;
};

bool TstKlas::Server()
{
    if (!m_geprobeerd) {
        m_geprobeerd = true;
        m_server = std::make_unique<ProefServer>();
        if (!m_server->Start(m_waarom)) {
            m_server.reset();
        } else {
            // The roles are made by the first set-up; the computers' login joins the program's.
            NieuweKlas();
            m_server->Voer(QStringLiteral("postgres"),
                           QStringLiteral("CREATE ROLE machine LOGIN IN ROLE zwenteren_programma"));
            m_server->Voer(QStringLiteral("postgres"),
                           QStringLiteral("CREATE ROLE juf LOGIN PASSWORD 'geheim' IN ROLE "
                                          "zwenteren_leerkracht"));
        }
    }
    return m_server != nullptr;
}

QString TstKlas::NieuweKlas()
{
    const QString naam = QStringLiteral("klas_%1").arg(++m_klassen);
    // Our own name: CREATE DATABASE takes no bound values.
    if (!m_server->Voer(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + naam)
             .isEmpty())
        return QString();
    KlasBestand beheer(KlasInstellingen::Uit(m_server->Verbinding(naam), QStringLiteral("x")),
                       5000);
    if (!beheer.ZetOp().isEmpty())
        return QString();
    return naam;
}

KlasInstellingen TstKlas::Instellingen(const QString &database, const QString &klas,
                                       const QString &gebruiker)
{
    // The administrator puts the computers' login in the class (nothing happens where there is no
    // such database).
    m_server->Voer(database,
                   QStringLiteral("INSERT INTO klas_login VALUES (?, ?) ON CONFLICT DO NOTHING"),
                   {gebruiker, QString(klas).remove(QChar(0))});
    return KlasInstellingen::Uit(m_server->Verbinding(database, gebruiker), klas);
}

#define SERVER()                                                                                   \
    do {                                                                                           \
        if (!Server())                                                                             \
            QSKIP(qPrintable(QStringLiteral("No PostgreSQL server for the test: ") + m_waarom));   \
    } while (false)

void TstKlas::zonderInstelling()
{
    // Before any other test has loaded the driver: without [Klas] the program makes no class
    // store and loads no PostgreSQL at all.
    QVERIFY(!KlasInstellingen::Lees().IsIngesteld());
    Context context;
    Programma::VulContext(context, Pad(QStringLiteral("zonder.db")), false);
    QVERIFY(context.Historie);
    QVERIFY(!context.Klas);
    QFile kaart(QStringLiteral("/proc/self/maps"));
    QVERIFY(kaart.open(QIODevice::ReadOnly));
    QVERIFY(!kaart.readAll().contains("qsqlpsql"));
}

void TstKlas::instellingen_data()
{
    QTest::addColumn<QString>("verbinding");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("delen"); // key=value|...
    QTest::addColumn<bool>("wachtwoord");
    QTest::addColumn<bool>("fout");
    QTest::addColumn<bool>("ingesteld");

    QTest::newRow("sleutels") << "host=db.school port=5433 dbname=zw user=kind sslmode=require"
                              << "5B"
                              << "host=db.school|port=5433|dbname=zw|user=kind|sslmode=require"
                              << false << false << true;
    QTest::newRow("wachtwoord weg") << "host=db password=geheim user=kind"
                                    << "5B"
                                    << "host=db|user=kind" << true << false << true;
    QTest::newRow("aanhalingstekens")
        << "host='twee woorden' password='ge heim\\'s' dbname = 'a\\\\b'"
        << "5B"
        << "host=twee woorden|dbname=a\\b" << true << false << true;
    QTest::newRow("uri") << "postgresql://kind:geheim@db.school:5433/zw?sslmode=verify-full"
                         << "5B"
                         << "host=db.school|port=5433|dbname=zw|user=kind|sslmode=verify-full"
                         << true << false << true;
    QTest::newRow("uri met wachtwoord als optie")
        << "postgres://db.school/zw?password=geheim&connect_timeout=5"
        << "5B"
        << "host=db.school|dbname=zw|connect_timeout=5" << true << false << true;
    QTest::newRow("onleesbaar") << "host='geheim"
                                << "5B"
                                << "" << false << true << true;
    QTest::newRow("geen verbinding") << ""
                                     << "5B"
                                     << "" << false << false << false;
    QTest::newRow("geen klas") << "host=db"
                               << "  "
                               << "host=db" << false << false << false;
}

void TstKlas::instellingen()
{
    QFETCH(QString, verbinding);
    QFETCH(QString, naam);
    QFETCH(QString, delen);
    QFETCH(bool, wachtwoord);
    QFETCH(bool, fout);
    QFETCH(bool, ingesteld);

    // Read as the program reads it, from a settings file.
    const QString pad = Pad(QStringLiteral("instellingen.conf"));
    QFile::remove(pad);
    {
        QSettings schrijf(pad, QSettings::IniFormat);
        schrijf.setValue(QStringLiteral("Klas/Verbinding"), verbinding);
        schrijf.setValue(QStringLiteral("Klas/Naam"), naam);
    }
    QSettings lees(pad, QSettings::IniFormat);
    const KlasInstellingen k = KlasInstellingen::Lees(lees);
    QStringList gelezen;
    for (const auto &[sleutel, waarde] : k.Delen)
        gelezen.append(sleutel + QLatin1Char('=') + waarde);
    QCOMPARE(gelezen.join(QLatin1Char('|')), delen);
    QCOMPARE(k.WachtwoordWeggelaten, wachtwoord);
    QCOMPARE(!k.Fout.isEmpty(), fout);
    QCOMPARE(k.IsIngesteld(), ingesteld);
    // Nothing the user or a log is shown carries the password.
    for (const QString &tekst : {k.Fout, k.Omschrijving(), k.WachtwoordMelding()})
        QVERIFY2(!tekst.contains(QLatin1String("geheim")), qPrintable(tekst));
    QCOMPARE(!k.WachtwoordMelding().isEmpty(), wachtwoord);
}

void TstKlas::zoalsGeschreven_data()
{
    // The lines of [Klas] as an administrator types them; what the program makes of them.
    QTest::addColumn<QString>("regels");
    QTest::addColumn<QString>("naam"); // the class's name read; empty when refused
    QTest::addColumn<QString>("host"); // the host read
    QTest::addColumn<QString>("fout"); // a word of the one line when refused; empty when not
    const QString verbinding = QStringLiteral("Verbinding=host=db dbname=zw\n");
    QTest::newRow("komma") << verbinding + "Naam=groep 6, juf Anna\n"
                           << ""
                           << "db"
                           << "komma";
    QTest::newRow("komma geciteerd") << verbinding + "Naam=\"groep 6, juf Anna\"\n"
                                     << "groep 6, juf Anna"
                                     << "db"
                                     << "";
    QTest::newRow("puntkomma") << verbinding + "Naam=groep 6; juf Anna\n"
                               << ""
                               << "db"
                               << "puntkomma";
    QTest::newRow("puntkomma geciteerd") << verbinding + "Naam=\"groep 6; juf Anna\"\n"
                                         << "groep 6; juf Anna"
                                         << "db"
                                         << "";
    QTest::newRow("backslash") << verbinding + "Naam=groep\\6\n"
                               << ""
                               << "db"
                               << "backslash";
    QTest::newRow("backslash geciteerd") << verbinding + "Naam=\"groep\\\\6\"\n"
                                         << "groep\\6"
                                         << "db"
                                         << "";
    QTest::newRow("twee hosts") << "Verbinding=host=db1,db2 dbname=zw\nNaam=5B\n"
                                << "5B"
                                << "db1,db2"
                                << "";
    QTest::newRow("twee hosts geciteerd") << "Verbinding=\"host=db1,db2 dbname=zw\"\nNaam=5B\n"
                                          << "5B"
                                          << "db1,db2"
                                          << "";
    QTest::newRow("puntkomma in de verbinding")
        << "Verbinding=host=db dbname=zw;sslmode=disable\nNaam=5B\n"
        << ""
        << ""
        << "puntkomma";
    QTest::newRow("uri, @ in het wachtwoord")
        << "Verbinding=\"postgresql://kind:ge@heim@db.school/zw\"\nNaam=5B\n"
        << ""
        << ""
        << "geen geldige";
    QTest::newRow("uri, / in het wachtwoord")
        << "Verbinding=\"postgresql://kind:ge/heim@db.school/zw\"\nNaam=5B\n"
        << ""
        << ""
        << "geen geldige";
    QTest::newRow("uri, ? in het wachtwoord")
        << "Verbinding=\"postgresql://kind:ge?heim@db.school/zw\"\nNaam=5B\n"
        << ""
        << ""
        << "geen geldige";
    QTest::newRow("uri, gecodeerd") << "Verbinding=\"postgresql://kind:ge%40heim@db.school/zw\"\n"
                                       "Naam=5B\n"
                                    << "5B"
                                    << "db.school"
                                    << "";
}

void TstKlas::zoalsGeschreven()
{
    QFETCH(QString, regels);
    QFETCH(QString, naam);
    QFETCH(QString, host);
    QFETCH(QString, fout);
    const QString pad = Pad(QStringLiteral("geschreven.conf"));
    QFile::remove(pad);
    {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("[Klas]\n" + regels).toUtf8());
    }
    QSettings lees(pad, QSettings::IniFormat);
    const KlasInstellingen k = KlasInstellingen::Lees(lees);
    if (fout.isEmpty()) {
        QVERIFY2(k.Fout.isEmpty(), qPrintable(k.Fout));
        QCOMPARE(k.Naam, naam);
        QCOMPARE(k.Waarde(QStringLiteral("host")), host);
        QVERIFY(k.IsIngesteld());
    } else {
        // Class mode with its one line, never a wrong class or server.
        QVERIFY2(k.Fout.contains(fout), qPrintable(k.Fout));
        QVERIFY(!k.Fout.contains(QLatin1Char('\n')));
        QVERIFY(k.IsIngesteld() || k.Naam.isEmpty());
        KlasBestand bestand(k, 1000);
        QVERIFY(!bestand.Open());
        QCOMPARE(bestand.Uitleg(), k.Fout);
    }
    for (const QString &tekst : {k.Fout, k.Omschrijving(), k.Naam})
        QVERIFY2(!tekst.contains(QLatin1String("heim")), qPrintable(tekst));
}

void TstKlas::wachtwoordInDeLijst()
{
    // A password in the setting is left out, and the list window says so in its status line.
    Proefmap p;
    QVERIFY(p.Klaar());
    QTcpServer vrij;
    QVERIFY(vrij.listen(QHostAddress::LocalHost, 0));
    const int dicht = vrij.serverPort();
    vrij.close();
    p.Ctx.Historie = std::make_unique<Geschiedenis>(p.Pad() + QStringLiteral("/ww.db"));
    p.Ctx.Klas = std::make_unique<KlasOpslag>(
        KlasInstellingen::Uit(
            QStringLiteral("host=127.0.0.1 port=%1 dbname=x password=geheim").arg(dicht),
            QStringLiteral("5B")),
        *p.Ctx.Historie, Vlug());
    auto lijst = std::make_unique<frmScores1>(p.Ctx);
    QTRY_VERIFY_WITH_TIMEOUT(lijst->lblKlas->text().contains(QLatin1String("niet bereikbaar")),
                             20000);
    QVERIFY2(lijst->lblKlas->text().contains(QLatin1String("wachtwoord")),
             qPrintable(lijst->lblKlas->text()));
    QVERIFY(!lijst->lblKlas->text().contains(QLatin1String("geheim")));
}

int TstKlas::Opzetten(const QStringList &omgeving, QString *uit, QString *fout)
{
    return Beheer(omgeving, {QStringLiteral("--klas-opzetten")}, uit, fout);
}

int TstKlas::Beheer(const QStringList &omgeving, const QStringList &args, QString *uit,
                    QString *fout)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString &paar : omgeving) {
        const qsizetype is = paar.indexOf(QLatin1Char('='));
        env.insert(paar.left(is), paar.mid(is + 1));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZW_PROGRAMMA), args);
    if (!p.waitForFinished(60000))
        return -1;
    if (uit)
        *uit = QString::fromUtf8(p.readAllStandardOutput());
    if (fout)
        *fout = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

namespace
{

// A settings folder with [Klas] in TELVIX/Zwenteren.conf.
QString SchrijfInstelling(const QString &map, const QString &verbinding, const QString &naam)
{
    QDir().mkpath(map + QStringLiteral("/TELVIX"));
    QSettings s(map + QStringLiteral("/TELVIX/Zwenteren.conf"), QSettings::IniFormat);
    if (!verbinding.isNull())
        s.setValue(QStringLiteral("Klas/Verbinding"), verbinding);
    if (!naam.isNull())
        s.setValue(QStringLiteral("Klas/Naam"), naam);
    s.sync();
    return map;
}

} // namespace

void TstKlas::opzetten()
{
    SERVER();
    const QString db = QStringLiteral("opzet");
    QVERIFY(m_server->Voer(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE opzet"))
                .isEmpty());
    const QString map = SchrijfInstelling(Pad(QStringLiteral("opzet-conf")),
                                          m_server->Verbinding(db), QStringLiteral("4A"));
    const QStringList omgeving{QStringLiteral("XDG_CONFIG_HOME=") + map,
                               QStringLiteral("XDG_CONFIG_DIRS=") + Pad(QStringLiteral("leeg"))};

    // Made the first time; an answer stored in between; the second time changes nothing and
    // loses nothing.
    QString uit;
    QString fout;
    QCOMPARE(Opzetten(omgeving, &uit, &fout), 0);
    QVERIFY2(uit.contains(QLatin1String("ingericht")), qPrintable(uit + fout));
    {
        KlasBestand bestand(Instellingen(db, QStringLiteral("4A")), 3000);
        QVERIFY2(bestand.Open(), qPrintable(bestand.Fout()));
        QVERIFY2(bestand.Verstuur({Antwoord(QStringLiteral("Anna"), 3)}),
                 qPrintable(bestand.Fout()));
    }
    QCOMPARE(Opzetten(omgeving, &uit, &fout), 0);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT versie FROM schema_versie")).toInt(),
             KlasBestand::SchemaVersie);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM schema_versie")).toInt(), 1);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoorden")).toInt(), 1);
    // The view has what a school's report needs.
    const QList<QVariantList> kolommen =
        m_server->Rijen(db, QStringLiteral("SELECT column_name FROM information_schema.columns"
                                           " WHERE table_name = 'antwoorden'"));
    QStringList namen;
    for (const QVariantList &rij : kolommen)
        namen.append(rij.first().toString());
    for (const char *kolom :
         {"klas", "naam", "moment", "doelgetal", "niveau", "gegeven", "juist_antwoord", "antwoord",
          "juist", "punten", "score", "duur_ms", "getimed", "versie"})
        QVERIFY2(namen.contains(QLatin1String(kolom)), kolom);
    for (const char *kolom : {"ontvangen", "geteld"})
        QVERIFY2(namen.contains(QLatin1String(kolom)), kolom);
    // The two roles, and what each may do (a column named: that column alone). The program adds
    // answers but not the columns the server fills, and reads no answer back.
    for (const auto &[rol, tabel, kolom, recht, mag] :
         {std::tuple{"zwenteren_programma", "antwoord", "naam", "INSERT", true},
          std::tuple{"zwenteren_programma", "antwoord", "volgnummer", "INSERT", false},
          std::tuple{"zwenteren_programma", "antwoord", "ontvangen", "INSERT", false},
          std::tuple{"zwenteren_programma", "score", "volgnummer", "INSERT", false},
          std::tuple{"zwenteren_programma", "antwoord", "naam", "SELECT", false},
          std::tuple{"zwenteren_programma", "antwoord", "", "UPDATE", false},
          std::tuple{"zwenteren_programma", "antwoord", "", "DELETE", false},
          std::tuple{"zwenteren_programma", "antwoorden", "", "SELECT", false},
          std::tuple{"zwenteren_programma", "score", "naam", "SELECT", true},
          std::tuple{"zwenteren_programma", "verwijderd", "", "SELECT", false},
          std::tuple{"zwenteren_programma", "klas_moeilijkheid", "", "SELECT", false},
          std::tuple{"zwenteren_programma", "klas_moeilijkheid_bewaard", "", "SELECT", false},
          std::tuple{"zwenteren_programma", "klas_moeilijkheid_bewaard", "", "INSERT", false},
          std::tuple{"zwenteren_programma", "klas_moeilijkheid_bewaard", "", "UPDATE", false},
          std::tuple{"zwenteren_programma", "klas_moeilijkheid_berekend", "", "UPDATE", false},
          std::tuple{"zwenteren_leerkracht", "klas_moeilijkheid", "", "SELECT", false},
          std::tuple{"zwenteren_leerkracht", "antwoorden", "", "SELECT", true},
          std::tuple{"zwenteren_leerkracht", "antwoord", "", "DELETE", true},
          std::tuple{"zwenteren_leerkracht", "verwijderd", "", "INSERT", true},
          std::tuple{"zwenteren_leerkracht", "antwoord", "", "INSERT", false}}) {
        const bool heeftKolom = *kolom != 0;
        QVariantList waarden{QString::fromLatin1(rol), QString::fromLatin1(tabel)};
        if (heeftKolom)
            waarden.append(QString::fromLatin1(kolom));
        waarden.append(QString::fromLatin1(recht));
        QCOMPARE(m_server
                     ->Waarde(db,
                              heeftKolom ? QStringLiteral("SELECT has_column_privilege(?::text,"
                                                          " ?::text, ?::text, ?::text)")
                                         : QStringLiteral("SELECT has_table_privilege(?::text,"
                                                          " ?::text, ?::text)"),
                              waarden)
                     .toBool(),
                 mag);
    }
    // The class's figures for "Op maat": asked for through the one function.
    for (const auto &[rol, mag] :
         {std::pair{"zwenteren_programma", true}, std::pair{"zwenteren_leerkracht", false}})
        QCOMPARE(m_server
                     ->Waarde(db,
                              QStringLiteral("SELECT has_function_privilege(?::text,"
                                             " 'klas_moeilijkheden(text)', 'EXECUTE')"),
                              {QString::fromLatin1(rol)})
                     .toBool(),
                 mag);
}

void TstKlas::opzettenMetInstellingen_data()
{
    QTest::addColumn<QString>("systeem");   // the connection in the system's file
    QTest::addColumn<QString>("gebruiker"); // the connection in the user's own file
    QTest::addColumn<bool>("gelukt");

    QTest::newRow("systeem") << "goed" << QString() << true;
    QTest::newRow("gebruiker gaat voor") << "dicht"
                                         << "goed" << true;
    QTest::newRow("server dicht") << "dicht" << QString() << false;
    QTest::newRow("met wachtwoord, dicht") << "dicht wachtwoord" << QString() << false;
    QTest::newRow("geen instelling") << QString() << QString() << false;
}

void TstKlas::opzettenMetInstellingen()
{
    QFETCH(QString, systeem);
    QFETCH(QString, gebruiker);
    QFETCH(bool, gelukt);
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    QTcpServer vrij;
    QVERIFY(vrij.listen(QHostAddress::LocalHost, 0));
    const int dichtePoort = vrij.serverPort();
    vrij.close();
    auto verbinding = [&](const QString &soort) -> QString {
        if (soort.isNull())
            return QString();
        if (soort == QLatin1String("goed"))
            return m_server->Verbinding(db);
        QString v = QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=y").arg(dichtePoort);
        if (soort.contains(QLatin1String("wachtwoord")))
            v += QStringLiteral(" password=geheim");
        return v;
    };
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString sys = SchrijfInstelling(Pad(QStringLiteral("sys-") + tag), verbinding(systeem),
                                          systeem.isNull() ? QString() : QStringLiteral("3C"));
    const QString eigen =
        SchrijfInstelling(Pad(QStringLiteral("eigen-") + tag), verbinding(gebruiker), QString());
    QString uit;
    QString fout;
    const int code = Opzetten(
        {QStringLiteral("XDG_CONFIG_DIRS=") + sys, QStringLiteral("XDG_CONFIG_HOME=") + eigen},
        &uit, &fout);
    QCOMPARE(code == 0, gelukt);
    QVERIFY(code != -1);
    if (!gelukt) {
        // One plain Dutch line (with the note about a password first, when there was one).
        const QStringList regels = fout.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(regels.size(), systeem.contains(QLatin1String("wachtwoord")) ? 2 : 1);
        QVERIFY2(regels.last().contains(QLatin1String("niet bereikbaar")) ||
                     regels.last().contains(QLatin1String("geen klassenserver ingesteld")),
                 qPrintable(fout));
    }
    QVERIFY2(!(uit + fout).contains(QLatin1String("geheim")), qPrintable(fout));
}

void TstKlas::tweeKopieen()
{
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const KlasInstellingen instellingen = Instellingen(db, QStringLiteral("5B"));
    Kopie a(Pad(QStringLiteral("a.db")), instellingen);
    Kopie b(Pad(QStringLiteral("b.db")), instellingen);
    QSignalSpy tabelA(a.Klas.get(), &KlasOpslag::KlasTabel);
    QSignalSpy tabelB(b.Klas.get(), &KlasOpslag::KlasTabel);

    // Two children practising at once, with equal scores among them.
    const QList<qint32> scoresA{1, 2, 3, 3, 5, 6, 6, 8, 9, 9, 12, 4};
    const QList<qint32> scoresB{2, 3, 3, 4, 6, 6, 7, 9, 9, 10, 12, 1};
    for (int i = 0; i < scoresA.size(); ++i) {
        a.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), scoresA.at(i), 1 + i % 4));
        b.Historie->Bewaar(Antwoord(QStringLiteral("Bram"), scoresB.at(i), 1 + i % 3));
    }
    const int totaal = int(scoresA.size() + scoresB.size());
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), totaal,
        20000);
    QTRY_COMPARE_WITH_TIMEOUT(a.Klas->Verstuurd() + b.Klas->Verstuurd(), qint64(totaal), 20000);

    // What one shared score file would hold after the same entries in the order the server
    // numbered them (two copies' transactions interleave: their answers' numbers may not be in
    // the same order as their score entries').
    ScoreTabel bestand;
    for (const QVariantList &rij : m_server->Rijen(
             db, QStringLiteral("SELECT naam, score, niveau FROM score ORDER BY volgnummer")))
        ZetIn(bestand, {rij.at(0).toString(), rij.at(1).toDouble(), rij.at(2).toDouble()});

    // Both copies show the class's one top ten.
    tabelA.clear();
    tabelB.clear();
    a.Klas->VraagTabel();
    b.Klas->VraagTabel();
    QTRY_VERIFY_WITH_TIMEOUT(!tabelA.isEmpty() && !tabelB.isEmpty(), 10000);
    const ScoreTabel klasA = tabelA.last().first().value<ScoreTabel>();
    const ScoreTabel klasB = tabelB.last().first().value<ScoreTabel>();
    QCOMPARE(Tekst(klasA), Tekst(bestand));
    QCOMPARE(Tekst(klasB), Tekst(bestand));
    QVERIFY(Gelijk(klasA, klasB));
    QVERIFY(std::count(klasA.Namen.begin(), klasA.Namen.end(), QStringLiteral("Anna")) > 0);
    QVERIFY(std::count(klasA.Namen.begin(), klasA.Namen.end(), QStringLiteral("Bram")) > 0);
}

void TstKlas::zelfdeRegelAlsHetBestand()
{
    // One stream through the server and through the file's rule: ties keep the earlier entry, an
    // entry equal to the tenth stays out, 0 never enters, a name enters as often as it beats
    // the tenth.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Kopie k(Pad(QStringLiteral("regel.db")), Instellingen(db, QStringLiteral("6")));
    const QList<std::pair<const char *, qint32>> stroom{
        {"Anna", 0},  {"Anna", 5}, {"Bram", 5}, {"Cas", 20},  {"Dirk", 15}, {"Eva", 15},
        {"Fien", 10}, {"Anna", 5}, {"Gijs", 3}, {"Hans", 3},  {"Ilse", 1},  {"Jan", 15},
        {"Kim", 3},   {"Lot", 2},  {"Mo", 1},   {"Nina", 16}, {"Otto", 3},  {"Piet", 0}};
    ScoreTabel bestand;
    QString naam;
    for (const auto &[wie, score] : stroom) {
        naam = QString::fromUtf8(wie);
        BewaarScore(bestand, naam, QString::number(score), 2);
        k.Historie->Bewaar(Antwoord(naam, score, 2));
    }
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(stroom.size()), 20000);
    QSignalSpy tabel(k.Klas.get(), &KlasOpslag::KlasTabel);
    k.Klas->VraagTabel();
    QVERIFY(tabel.wait(10000));
    QCOMPARE(Tekst(tabel.last().first().value<ScoreTabel>()), Tekst(bestand));
}

void TstKlas::serverWegEnTerug()
{
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Kopie k(Pad(QStringLiteral("weg.db")), Instellingen(db, QStringLiteral("7")));
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    QSignalSpy verbonden(k.Klas.get(), &KlasOpslag::Verbonden);
    QVERIFY(verbonden.wait(10000));
    qint32 score = 0;
    auto antwoord = [&] { k.Historie->Bewaar(Antwoord(QStringLiteral("Sam"), ++score)); };

    for (int i = 0; i < 10; ++i)
        antwoord();
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(10), 20000);

    // The server stops during the stream; the drill goes on and the history keeps everything.
    QVERIFY(m_server->Stop());
    for (int i = 0; i < 10; ++i)
        antwoord();
    QTRY_COMPARE_WITH_TIMEOUT(k.AantalBewaard(), qint64(20), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!onbereikbaar.isEmpty(), 20000);
    QVERIFY(!k.Klas->IsVerbonden());
    QVERIFY(onbereikbaar.first().first().toString().contains(QLatin1String("niet bereikbaar")));
    QCOMPARE(onbereikbaar.size(), 1);

    QVERIFY(m_server->Begin());
    for (int i = 0; i < 10; ++i)
        antwoord();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 30, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(30), 20000);

    // Nothing lost, nothing twice: the server holds exactly the history's answers.
    QStringList lokaal;
    bool gelezen = false;
    k.Historie->Vraag(
        nullptr,
        [](Geschiedenisbestand &b) {
            QStringList uit;
            b.LeesAntwoorden(QStringLiteral("Sam"), [&](const Antwoordregel &r) {
                uit.append(r.Id);
                return true;
            });
            return uit;
        },
        [&](const QStringList &uit) {
            lokaal = uit;
            gelezen = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(gelezen, 10000);
    QCOMPARE(lokaal.size(), 30);
    QStringList opServer;
    for (const QVariantList &rij :
         m_server->Rijen(db, QStringLiteral("SELECT id::text FROM antwoord")))
        opServer.append(rij.first().toString());
    lokaal.sort();
    opServer.sort();
    QCOMPARE(opServer, lokaal);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 30);

    // An answer sent again (a second copy on the same history, a mark that could not be written)
    // is stored once.
    {
        KlasBestand nogEens(Instellingen(db, QStringLiteral("7")), 3000);
        QVERIFY(nogEens.Open());
        QList<Antwoordregel> alles;
        for (const QString &id : std::as_const(lokaal)) {
            Antwoordregel r = Antwoord(QStringLiteral("Sam"), 99);
            r.Id = id;
            alles.append(r);
        }
        QVERIFY(nogEens.Verstuur(alles));
    }
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 30);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT max(score) FROM score")).toInt(), 30);
}

void TstKlas::verbindingStilVerbroken()
{
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Kopie k(Pad(QStringLiteral("stil.db")), Instellingen(db, QStringLiteral("8")));
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    QSignalSpy verbonden(k.Klas.get(), &KlasOpslag::Verbonden);
    QVERIFY(verbonden.wait(10000));
    k.Historie->Bewaar(Antwoord(QStringLiteral("Lot"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(1), 20000);

    // The server ends the computer's connection, and the first to find out is a question of the
    // teacher's view, not a send: the connection is lost all the same, said once and made again.
    QCOMPARE(m_server->Voer(db, QStringLiteral("SELECT pg_terminate_backend(pid) FROM "
                                               "pg_stat_activity WHERE usename = 'machine'")),
             QString());
    bool gevraagd = false;
    k.Klas->Vraag(
        nullptr,
        [](KlasBestand &b) {
            QList<KlasKind> kinderen;
            return b.Kinderen(QDate::currentDate(), kinderen);
        },
        [&](bool gelezen) {
            QVERIFY(!gelezen);
            gevraagd = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(gevraagd, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(onbereikbaar.size(), 1, 10000);
    QVERIFY(onbereikbaar.first().first().toString().contains(QLatin1String("niet bereikbaar")));
    QTRY_COMPARE_WITH_TIMEOUT(verbonden.size(), 2, 10000);

    // The answers after it reach the server.
    for (qint32 score = 2; score <= 4; ++score)
        k.Historie->Bewaar(Antwoord(QStringLiteral("Lot"), score));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 4, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(4), 20000);
}

void TstKlas::anderenZonderEigenAntwoord()
{
    // A copy whose child is still reading sees what the others entered.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const KlasInstellingen instellingen = Instellingen(db, QStringLiteral("9"));
    KlasOpslag::Afstelling nakijken = Vlug();
    nakijken.NakijkMs = 100;
    Kopie stil(Pad(QStringLiteral("stil.db")), instellingen, nakijken);
    Kopie ander(Pad(QStringLiteral("ander.db")), instellingen);
    QSignalSpy tabel(stil.Klas.get(), &KlasOpslag::KlasTabel);
    ander.Historie->Bewaar(Antwoord(QStringLiteral("Ruben"), 12));
    QTRY_VERIFY_WITH_TIMEOUT(
        stil.Klas->HeeftTabel() && stil.Klas->Tabel().Namen[0] == QLatin1String("Ruben"), 20000);
    QVERIFY(!tabel.isEmpty());
    QCOMPARE(stil.Klas->Verstuurd(), qint64(0));
}

void TstKlas::geweigerd_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("verkeerd wachtwoord") << "wachtwoordbestand"
                                         << "aanmelding geweigerd";
    QTest::newRow("wachtwoord in de instelling telt niet") << "instelling"
                                                           << "aanmelding geweigerd";
    QTest::newRow("onbereikbare host") << "dicht"
                                       << "niet bereikbaar";
    QTest::newRow("geen database") << "geen database"
                                   << "bestaat niet";
    QTest::newRow("niet ingericht") << "leeg"
                                    << "nog niet ingericht";
}

void TstKlas::geweigerd()
{
    QFETCH(QString, soort);
    QFETCH(QString, verwacht);
    SERVER();
    QTcpServer vrij;
    QVERIFY(vrij.listen(QHostAddress::LocalHost, 0));
    const int dichtePoort = vrij.serverPort();
    vrij.close();

    const QString pgpass = Pad(QStringLiteral("pgpass"));
    QFile::remove(pgpass);
    QString verbinding;
    if (soort == QLatin1String("wachtwoordbestand")) {
        QFile f(pgpass);
        QVERIFY(f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        f.write(QStringLiteral("127.0.0.1:%1:*:juf:fout\n").arg(m_server->Poort()).toUtf8());
        f.close();
        verbinding = QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=juf")
                         .arg(m_server->Poort());
    } else if (soort == QLatin1String("instelling")) {
        // The right password, but in the setting: not used.
        verbinding = QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=juf "
                                    "password=geheim")
                         .arg(m_server->Poort());
    } else if (soort == QLatin1String("dicht")) {
        verbinding =
            QStringLiteral("host=127.0.0.1 port=%1 dbname=klas user=machine").arg(dichtePoort);
    } else if (soort == QLatin1String("geen database")) {
        verbinding =
            m_server->Verbinding(QStringLiteral("bestaat_niet"), QStringLiteral("machine"));
    } else {
        verbinding = m_server->Verbinding(QStringLiteral("postgres"), QStringLiteral("machine"));
    }
    qputenv("PGPASSFILE", pgpass.toLocal8Bit());

    Kopie k(Pad(QStringLiteral("geweigerd-") + soort + QStringLiteral(".db")),
            KlasInstellingen::Uit(verbinding, QStringLiteral("8")));
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    QSignalSpy melding(k.Klas.get(), &KlasOpslag::Melding);
    for (int i = 1; i <= 5; ++i)
        k.Historie->Bewaar(Antwoord(QStringLiteral("Tess"), i));
    // The drill goes on: every answer is in the history, marked for the next send.
    QTRY_COMPARE_WITH_TIMEOUT(k.AantalBewaard(), qint64(5), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!onbereikbaar.isEmpty(), 20000);
    const QString regel = onbereikbaar.first().first().toString();
    QVERIFY2(regel.contains(verwacht), qPrintable(regel));
    QVERIFY(!regel.contains(QLatin1Char('\n')));
    QVERIFY(!regel.contains(QLatin1String("geheim")));
    QCOMPARE(k.Klas->Verstuurd(), qint64(0));
    // Queued at the start, so it came before the first attempt's outcome.
    QCOMPARE(melding.size(), soort == QLatin1String("instelling") ? 1 : 0);
    qunsetenv("PGPASSFILE");
    // Said once, however often it is tried again.
    QCOMPARE(onbereikbaar.size(), 1);
}

void TstKlas::namenDieSqlBreken_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("klas");
    QTest::newRow("aanhalingsteken") << "O'Brien"
                                     << "5'B";
    QTest::newRow("sql") << "Robert'); DROP TABLE antwoord; --"
                         << "x'; DELETE FROM score WHERE ''='";
    QTest::newRow("backslash") << "back\\slash\\'"
                               << "\\";
    QTest::newRow("emoji") << QString::fromUtf8("Zoë 🦊👩‍👧")
                           << QString::fromUtf8("groep 🌈");
    QTest::newRow("dollars en vraagteken") << "$$ $1 ? :naam"
                                           << "$$";
    QTest::newRow("procent en streep") << "%_%"
                                       << "%";
    QTest::newRow("lang") << QString(100, QLatin1Char('x')) << "5B";
}

void TstKlas::namenDieSqlBreken()
{
    QFETCH(QString, naam);
    QFETCH(QString, klas);
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Kopie k(Pad(db + QStringLiteral(".db")), Instellingen(db, klas));
    k.Historie->Bewaar(Antwoord(naam, 4));
    k.Historie->Bewaar(Antwoord(QStringLiteral("Gewoon"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(2), 20000);
    // Stored as given, in the class as given, and the tables are all still there.
    QCOMPARE(m_server
                 ->Waarde(db,
                          QStringLiteral("SELECT naam FROM antwoorden WHERE klas = ? AND "
                                         "score = 4"),
                          {klas})
                 .toString(),
             naam);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 2);
    QSignalSpy tabel(k.Klas.get(), &KlasOpslag::KlasTabel);
    k.Klas->VraagTabel();
    QVERIFY(tabel.wait(10000));
    QCOMPARE(tabel.last().first().value<ScoreTabel>().Namen[0], naam);
}

void TstKlas::andereKlas()
{
    // A computer's login sees and adds the rows of its own class only, also in the view.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY2(
        m_server
            ->Voer(db,
                   QStringLiteral("INSERT INTO antwoord (id, klas, naam, moment, doelgetal,"
                                  " niveau, gegeven, juist_antwoord, antwoord, juist, punten,"
                                  " score, duur_ms, getimed, versie) VALUES (?, '6A', 'Els',"
                                  " now(), 10, 1, '4', '6', '6', true, 1, 9, 900, false, '1')"),
                   {id})
            .isEmpty(),
        "een antwoord van klas 6A");
    QVERIFY(m_server
                ->Voer(db,
                       QStringLiteral("INSERT INTO score (antwoord, klas, naam, score, niveau)"
                                      " VALUES (?, '6A', 'Els', 9, 1)"),
                       {id})
                .isEmpty());

    Kopie eigen(Pad(db + QStringLiteral("-5b.db")), Instellingen(db, QStringLiteral("5B")));
    eigen.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 3));
    QTRY_COMPARE_WITH_TIMEOUT(eigen.Klas->Verstuurd(), qint64(1), 20000);
    QSignalSpy tabel(eigen.Klas.get(), &KlasOpslag::KlasTabel);
    eigen.Klas->VraagTabel();
    QVERIFY(tabel.wait(10000));
    QCOMPARE(tabel.last().first().value<ScoreTabel>().Namen[0], QStringLiteral("Anna"));
    QVERIFY(tabel.last().first().value<ScoreTabel>().Namen[1].isEmpty());
    {
        // Not even of its own class: a pupil's computer reads the top ten, no child's answers.
        KlasBestand programma(Instellingen(db, QStringLiteral("5B")), 3000);
        QVERIFY(programma.Open());
        QVERIFY(!programma.IsLeerkracht());
        QList<KlasKind> kinderen;
        QVERIFY(!programma.Kinderen(QDate::currentDate(), kinderen));
        QVERIFY(kinderen.isEmpty());
        QVERIFY(programma.PerDag(QStringLiteral("Anna"), QDateTime()).isEmpty());
    }

    // A class the login is not in: nothing reaches the server, one plain line, nothing lost.
    const QString geenLogin = QStringLiteral("host=%1 port=%2 dbname=%3 user=machine")
                                  .arg(m_server->Socketmap())
                                  .arg(m_server->Poort())
                                  .arg(db);
    Kopie vreemd(Pad(db + QStringLiteral("-6a.db")),
                 KlasInstellingen::Uit(geenLogin, QStringLiteral("6A")));
    QSignalSpy onbereikbaar(vreemd.Klas.get(), &KlasOpslag::Onbereikbaar);
    vreemd.Historie->Bewaar(Antwoord(QStringLiteral("Piet"), 50));
    QTRY_VERIFY_WITH_TIMEOUT(!onbereikbaar.isEmpty(), 20000);
    QVERIFY2(onbereikbaar.last().first().toString().contains(QStringLiteral("niet bij de klas")),
             qPrintable(onbereikbaar.last().first().toString()));
    QVERIFY(onbereikbaar.last().first().toString().contains(QStringLiteral("klas_login")));
    QCOMPARE(vreemd.Klas->Verstuurd(), qint64(0));
    QCOMPARE(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord WHERE naam = 'Piet'"))
            .toInt(),
        0);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT max(score) FROM score WHERE klas = '6A'"))
                 .toInt(),
             9);
}

void TstKlas::leerkracht()
{
    // The teacher's view: every child of the class, her week, and removing one child.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    {
        KlasBestand programma(Instellingen(db, QStringLiteral("5B")), 3000);
        QVERIFY(programma.Open());
        QList<Antwoordregel> regels;
        for (int i = 0; i < 4; ++i) {
            Antwoordregel r = Antwoord(QStringLiteral("Anna"), i + 1);
            r.Juist = i != 0;
            r.Punten = r.Juist ? 1 : 0;
            regels.append(r);
        }
        regels.append(Antwoord(QStringLiteral("Bram"), 1));
        QVERIFY(programma.Verstuur(regels));
        // The program's role may not remove a child.
        QCOMPARE(programma.Verwijder(QStringLiteral("Anna")), qint64(-1));
        KlasBestand andereKlas(Instellingen(db, QStringLiteral("6A")), 3000);
        QVERIFY(andereKlas.Open());
        QVERIFY(andereKlas.Verstuur({Antwoord(QStringLiteral("Cas"), 1)}));
    }
    KlasBestand juf(Instellingen(db, QStringLiteral("5B"), m_server->Beheerder()), 3000);
    QVERIFY(juf.Open());
    QList<KlasKind> kinderen;
    QVERIFY(juf.Kinderen(QDate::currentDate(), kinderen));
    QCOMPARE(kinderen.size(), 2);
    QCOMPARE(kinderen.at(0).Naam, QStringLiteral("Anna"));
    QCOMPARE(kinderen.at(0).DezeWeek, 4);
    QCOMPARE(kinderen.at(0).JuistDezeWeek, 3);
    QCOMPARE(kinderen.at(1).Naam, QStringLiteral("Bram"));
    QVERIFY(kinderen.at(1).Laatste.isValid());
    QCOMPARE(juf.PerDag(QStringLiteral("Anna"), QDateTime()).size(), 1);
    QCOMPARE(juf.OefenNogEens(QStringLiteral("Anna"), QDateTime(), 5000).size(), 1);
    QVERIFY(juf.IsLeerkracht());
    QCOMPARE(juf.Verwijder(QStringLiteral("Anna")), qint64(4));
    QVERIFY(juf.Kinderen(QDate::currentDate(), kinderen));
    QCOMPARE(kinderen.size(), 1);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 2);

    // A computer that was offline sends her answers later: taken (they leave its outbox) and
    // dropped. Another class's Anna is someone else.
    Kopie offline(Pad(db + QStringLiteral("-offline.db")), Instellingen(db, QStringLiteral("5B")));
    offline.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 7));
    offline.Historie->Bewaar(Antwoord(QStringLiteral("Bram"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(offline.Klas->Verstuurd(), qint64(2), 20000);
    QCOMPARE(m_server
                 ->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord WHERE naam = 'Anna'"
                                             " AND klas = '5B'"))
                 .toInt(),
             0);
    QCOMPARE(m_server
                 ->Waarde(db, QStringLiteral("SELECT count(*) FROM score WHERE naam = 'Anna'"
                                             " AND klas = '5B'"))
                 .toInt(),
             0);
    QCOMPARE(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord WHERE naam = 'Bram'"))
            .toInt(),
        2);
    QCOMPARE(offline.Klas->Tabel().Namen[0], QStringLiteral("Bram"));
}

void TstKlas::vensters()
{
    // The list window and the progress window of one copy, with a second copy answering into
    // the same class; then the server goes away and comes back.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const KlasInstellingen instellingen = Instellingen(db, QStringLiteral("5B"));
    Proefmap p;
    QVERIFY(p.Klaar());
    p.Ctx.Historie = std::make_unique<Geschiedenis>(p.Pad() + QStringLiteral("/anna.db"));
    p.Ctx.Klas = std::make_unique<KlasOpslag>(instellingen, *p.Ctx.Historie, Vlug());
    Kopie bram(Pad(QStringLiteral("bram.db")), instellingen);

    auto *lijst = new frmScores1(p.Ctx);
    auto regels = [&] {
        QStringList uit;
        for (int i = 0; i < lijst->lstScores->count(); ++i)
            uit.append(lijst->lstScores->item(i)->text());
        return uit.join(QLatin1Char('|'));
    };
    p.Ctx.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 40));
    bram.Historie->Bewaar(Antwoord(QStringLiteral("Bram"), 50));
    QTRY_COMPARE_WITH_TIMEOUT(bram.Klas->Verstuurd(), qint64(1), 20000);
    p.Ctx.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 45));
    QTRY_VERIFY_WITH_TIMEOUT(regels().contains(QLatin1String("Bram")) &&
                                 regels().count(QLatin1String("Anna")) == 2,
                             20000);
    QCOMPARE(lijst->windowTitle(), QStringLiteral("   DROMPEL  -  DE  TOP  10  -  KLAS  5B"));
    QVERIFY(lijst->lblKlas->text().contains(QLatin1String("klas 5B")));
    QVERIFY(!regels().contains(QLatin1String("Piet"))); // the score file's

    // A pupil's computer: the progress window is this computer's own history.
    QVERIFY(p.Ctx.Klas->IsVerbonden());
    QVERIFY(!p.Ctx.KlasOverzicht());
    {
        // The teacher's view (on a teacher's login): both children, with their week.
        Context leerkracht;
        leerkracht.Historie = std::make_unique<Geschiedenis>(Pad(QStringLiteral("leerkracht.db")));
        leerkracht.Klas = std::make_unique<KlasOpslag>(
            Instellingen(db, QStringLiteral("5B"), m_server->Beheerder()), *leerkracht.Historie,
            Vlug());
        QSignalSpy verbonden(leerkracht.Klas.get(), &KlasOpslag::Verbonden);
        QVERIFY(verbonden.wait(10000));
        QVERIFY(leerkracht.KlasOverzicht());
        frmVoortgang voortgang(
            frmVoortgang::BronVoor(*leerkracht.Historie, leerkracht.KlasOverzicht()));
        QSignalSpy getoond(&voortgang, &frmVoortgang::KinderenGetoond);
        QVERIFY(getoond.wait(10000));
        auto *kinderen = voortgang.findChild<QTreeWidget *>(QStringLiteral("lstKinderen"));
        QCOMPARE(kinderen->topLevelItemCount(), 2);
        QCOMPARE(kinderen->topLevelItem(0)->text(0), QStringLiteral("Anna"));
        QCOMPARE(kinderen->topLevelItem(0)->text(1), QStringLiteral("2"));
        QCOMPARE(kinderen->topLevelItem(0)->text(2), QStringLiteral("100%"));
        QCOMPARE(kinderen->topLevelItem(1)->text(0), QStringLiteral("Bram"));
        QCOMPARE(kinderen->topLevelItem(1)->text(1), QStringLiteral("1"));
        QVERIFY(voortgang.windowTitle().contains(QLatin1String("klas 5B")));
        QSignalSpy grafiek(&voortgang, &frmVoortgang::VoortgangGetoond);
        voortgang.KiesKind(QStringLiteral("Bram"));
        QVERIFY(grafiek.wait(10000));
        QCOMPARE(voortgang.GekozenKind(), QStringLiteral("Bram"));
    }

    // Without the server the list is this computer's again, and says why.
    QVERIFY(m_server->Stop());
    p.Ctx.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 46));
    QTRY_COMPARE_WITH_TIMEOUT(lijst->windowTitle(), QStringLiteral("   DROMPEL  -  DE  TOP  10"),
                              20000);
    QTRY_VERIFY_WITH_TIMEOUT(lijst->lblKlas->text().contains(QLatin1String("niet bereikbaar")),
                             20000);
    QVERIFY(m_server->Begin());
    QTRY_VERIFY_WITH_TIMEOUT(lijst->windowTitle().contains(QLatin1String("KLAS")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(regels().contains(QLatin1String("46")), 20000);
    delete lijst;
}

void TstKlas::niveauVanDeKlas()
{
    // The teacher sees a child's level as her own computer learns it: her answers in the class
    // replayed in the order the server received them (not by the clock of the computer), another
    // class's child of the same name apart. A pupil's login may not read them.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    m_server->Voer(QStringLiteral("postgres"),
                   QStringLiteral("CREATE ROLE meester_opmaat LOGIN IN ROLE zwenteren_leerkracht"));
    QList<Antwoordregel> anna;
    auto som = [&](int doelgetal, int niveau, const QString &gegeven, bool juist, bool tijdOm,
                   qint64 duurMs, qint64 minuten) {
        Antwoordregel r = Antwoord(QStringLiteral("Anna"), 1, niveau);
        r.Doelgetal = doelgetal;
        r.Gegeven = gegeven;
        r.Juist = juist;
        r.TijdOm = tijdOm;
        if (tijdOm)
            r.Antwoord.clear();
        r.Punten = juist ? 1 : 0;
        r.DuurMs = duurMs;
        r.Moment = QDateTime::currentDateTimeUtc().addSecs(60 * minuten);
        anna.append(r);
    };
    som(10, 1, QStringLiteral("3"), true, false, 1200, -10);
    som(20, 2, QStringLiteral("4,5"), false, false, 3000, -9);
    som(10, 1, QStringLiteral("6"), false, true, 5000, -30); // the clock went back
    som(12, 3, QStringLiteral("0,25"), true, false, 2500, -8);
    som(30, 4, QStringLiteral("17,125"), true, false, 4000, -7);
    {
        KlasBestand programma(Instellingen(db, QStringLiteral("5B")), 3000);
        QVERIFY(programma.Open());
        QVERIFY(programma.Verstuur(anna));
        KlasBestand andereKlas(Instellingen(db, QStringLiteral("6A")), 3000);
        QVERIFY(andereKlas.Open());
        QVERIFY(andereKlas.Verstuur({Antwoord(QStringLiteral("Anna"), 1)}));
        int gelezen = 0;
        QVERIFY(!programma.LeesAntwoorden(QStringLiteral("Anna"), [&](const Antwoordregel &) {
            ++gelezen;
            return true;
        }));
        QCOMPARE(gelezen, 0);
    }
    OpMaatModel model;
    QList<QPointF> verwacht;
    for (const Antwoordregel &r : std::as_const(anna)) {
        QVERIFY(model.Verwerk({r.Doelgetal, r.Niveau, r.Gegeven, r.Juist, r.TijdOm, r.DuurMs}));
        verwacht.append(QPointF(model.AantalAntwoorden(), model.Vaardigheid()));
    }

    const KlasInstellingen meester =
        Instellingen(db, QStringLiteral("5B"), QStringLiteral("meester_opmaat"));
    {
        KlasBestand klas(meester, 3000);
        QVERIFY(klas.Open());
        QVERIFY(klas.IsLeerkracht());
        QStringList gegeven;
        QVERIFY(klas.LeesAntwoorden(QStringLiteral("Anna"), [&](const Antwoordregel &r) {
            gegeven << r.Gegeven;
            return true;
        }));
        QCOMPARE(gegeven, (QStringList{"3", "4,5", "6", "0,25", "17,125"}));
    }

    Context leerkracht;
    leerkracht.Historie = std::make_unique<Geschiedenis>(Pad(db + QStringLiteral("-meester.db")));
    leerkracht.Klas = std::make_unique<KlasOpslag>(meester, *leerkracht.Historie, Vlug());
    QSignalSpy verbonden(leerkracht.Klas.get(), &KlasOpslag::Verbonden);
    QVERIFY(verbonden.wait(10000));
    QVERIFY(leerkracht.KlasOverzicht());
    frmVoortgang voortgang(
        frmVoortgang::BronVoor(*leerkracht.Historie, leerkracht.KlasOverzicht()));
    QSignalSpy getoond(&voortgang, &frmVoortgang::OpMaatGetoond);
    voortgang.KiesKind(QStringLiteral("Anna"));
    voortgang.KiesDeel(frmVoortgang::Deel::Niveau);
    voortgang.show();
    QVERIFY(getoond.wait(10000));
    QCOMPARE(voortgang.GekozenKind(), QStringLiteral("Anna"));
    auto *grafiek = voortgang.findChild<QChartView *>(QStringLiteral("picNiveau"));
    QVERIFY(grafiek->isVisible());
    QLineSeries *lijn = nullptr;
    for (QAbstractSeries *reeks : grafiek->chart()->series()) {
        if (reeks->name() == Niveaugrafiek::LijnNaam())
            lijn = qobject_cast<QLineSeries *>(reeks);
    }
    QVERIFY(lijn);
    QCOMPARE(lijn->points(), verwacht);
    auto *raster = voortgang.findChild<QTableWidget *>(QStringLiteral("grdKansen"));
    QCOMPARE(raster->item(11, 2)->text(),
             QStringLiteral("%1 %").arg(qRound(100 * model.Kans(12, 3))));
}

namespace
{

// An answer row as a pupil with the program's login would add it by hand, with one value of his
// own choosing.
QString VervalstAntwoord(const QString &id, const QString &kolommen, const QString &waarden)
{
    return QStringLiteral("INSERT INTO antwoord (id, klas, naam, moment, doelgetal, niveau,"
                          " gegeven, juist_antwoord, antwoord, juist, punten, score, duur_ms,"
                          " getimed, versie%1) VALUES ('%2', '5B', %3, now(), %4, %5, '3', '7',"
                          " '7', %6, %7, %8, %9, false, 'psql'%10)")
        .arg(kolommen.isEmpty() ? QString() : QStringLiteral(", ") + kolommen, id)
        .arg(waarden.section(QLatin1Char('|'), 0, 0), waarden.section(QLatin1Char('|'), 1, 1),
             waarden.section(QLatin1Char('|'), 2, 2), waarden.section(QLatin1Char('|'), 3, 3),
             waarden.section(QLatin1Char('|'), 4, 4), waarden.section(QLatin1Char('|'), 5, 5),
             waarden.section(QLatin1Char('|'), 6, 6))
        .arg(waarden.section(QLatin1Char('|'), 7));
}

} // namespace

void TstKlas::vervalst_data()
{
    // naam|doelgetal|niveau|juist|punten|score|duur_ms|extra values; the extra columns apart.
    QTest::addColumn<QString>("kolommen");
    QTest::addColumn<QString>("waarden");
    QTest::addColumn<QString>("score"); // a score entry added after the answer; empty: none
    const QString goed = QStringLiteral("'Piet'|10|1|true|1|3|900|");
    QTest::newRow("gewoon, ter vergelijking") << "" << goed << "";
    QTest::newRow("de hoogste score") << ""
                                      << "'Piet'|10|1|true|-5|2147483647|-1|"
                                      << "";
    QTest::newRow("punten negatief") << ""
                                     << "'Piet'|10|1|true|-5|3|900|"
                                     << "";
    QTest::newRow("punten bij fout") << ""
                                     << "'Piet'|10|1|false|2|3|900|"
                                     << "";
    QTest::newRow("geen punten bij goed") << ""
                                          << "'Piet'|10|1|true|0|3|900|"
                                          << "";
    QTest::newRow("zeven punten") << ""
                                  << "'Piet'|10|1|true|7|3|900|"
                                  << "";
    QTest::newRow("tijd negatief") << ""
                                   << "'Piet'|10|1|true|1|3|-1|"
                                   << "";
    QTest::newRow("doelgetal 31") << ""
                                  << "'Piet'|31|1|true|1|3|900|"
                                  << "";
    QTest::newRow("doelgetal 0") << ""
                                 << "'Piet'|0|1|true|1|3|900|"
                                 << "";
    QTest::newRow("niveau 5") << ""
                              << "'Piet'|10|5|true|1|3|900|"
                              << "";
    QTest::newRow("score negatief") << ""
                                    << "'Piet'|10|1|true|1|-3|900|"
                                    << "";
    QTest::newRow("naam van 101") << ""
                                  << "repeat('x', 101)|10|1|true|1|3|900|"
                                  << "";
    QTest::newRow("eigen volgnummer") << "volgnummer" << goed + "9000000000"
                                      << "";
    QTest::newRow("eigen ontvangst") << "ontvangen" << goed + "now() - interval '1 year'"
                                     << "";
    QTest::newRow("score van een ander kind") << "" << goed << "'Els', 3, 1";
    QTest::newRow("hogere score dan het antwoord") << "" << goed << "'Piet', 99, 1";
    QTest::newRow("ander niveau dan het antwoord") << "" << goed << "'Piet', 3, 4";
}

void TstKlas::vervalst()
{
    // What a pupil with the program's login in his own ~/.pgpass could add with psql.
    QFETCH(QString, kolommen);
    QFETCH(QString, waarden);
    QFETCH(QString, score);
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Instellingen(db, QStringLiteral("5B"));
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool gewoon = QTest::currentDataTag() == QByteArray("gewoon, ter vergelijking");
    const QString fout =
        m_server->Voer(db, VervalstAntwoord(id, kolommen, waarden), {}, QStringLiteral("machine"));
    if (score.isEmpty()) {
        QCOMPARE(fout.isEmpty(), gewoon);
    } else {
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(!m_server
                     ->Voer(db,
                            QStringLiteral("INSERT INTO score (antwoord, klas, naam, score,"
                                           " niveau) VALUES ('%1', '5B', %2)")
                                .arg(id, score),
                            {}, QStringLiteral("machine"))
                     .isEmpty());
    }
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 0);
    // He reads no child's answers either, not even his own class's.
    QVERIFY(!m_server
                 ->Voer(db, QStringLiteral("SELECT naam FROM antwoorden"), {},
                        QStringLiteral("machine"))
                 .isEmpty());
    // The class goes on: the program's next answer is stored.
    KlasBestand programma(Instellingen(db, QStringLiteral("5B")), 3000);
    QVERIFY(programma.Open());
    QVERIFY2(programma.Verstuur({Antwoord(QStringLiteral("Anna"), 3)}),
             qPrintable(programma.Fout()));
    ScoreTabel tabel;
    QVERIFY(programma.TopTien(tabel));
    QCOMPARE(tabel.Namen[0], QStringLiteral("Anna"));
    QVERIFY(tabel.Namen[1].isEmpty());
}

void TstKlas::langeNaam()
{
    // A name of 3000 letters (too long for the server) before normal answers: the normal ones
    // arrive, the long one stays here, marked refused with the server's reason, and is not
    // tried again.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Kopie k(Pad(QStringLiteral("lang.db")), Instellingen(db, QStringLiteral("5B")));
    QSignalSpy melding(k.Klas.get(), &KlasOpslag::Melding);
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    k.Historie->Bewaar(Antwoord(QString(3000, QChar(0x00EB)), 5));
    for (int i = 1; i <= 3; ++i)
        k.Historie->Bewaar(Antwoord(QStringLiteral("Sam"), i));
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(3), 20000);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(melding.size(), 1, 20000);
    QVERIFY(melding.first().first().toString().contains(QLatin1String("geweigerd")));
    QVERIFY(onbereikbaar.isEmpty());
    QVERIFY(k.Klas->IsVerbonden());
    const auto geweigerd = std::make_shared<QList<QPair<QString, QString>>>();
    bool gelezen = false;
    k.Historie->Vraag(
        nullptr, [](Geschiedenisbestand &b) { return b.Geweigerd(); },
        [&](const QList<QPair<QString, QString>> &lijst) {
            *geweigerd = lijst;
            gelezen = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(gelezen, 20000);
    QCOMPARE(geweigerd->size(), 1);
    QVERIFY2(geweigerd->first().second.contains(QLatin1String("antwoord_naam")),
             qPrintable(geweigerd->first().second));
    // More answers: sent, the refused one not again, and no new connection for it.
    const int pogingen = k.Klas->Pogingen();
    k.Historie->Bewaar(Antwoord(QStringLiteral("Sam"), 4));
    QTRY_COMPARE_WITH_TIMEOUT(k.Klas->Verstuurd(), qint64(4), 20000);
    QCOMPARE(melding.size(), 1);
    QCOMPARE(k.Klas->Pogingen(), pogingen);
}

void TstKlas::alleenDeKlas()
{
    // Answers given outside class mode, or in another class, are never sent to this class.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const QString pad = Pad(QStringLiteral("thuis.db"));
    {
        Geschiedenis thuis(pad);
        QSignalSpy bewaard(&thuis, &Geschiedenis::Bewaard);
        thuis.Bewaar(Antwoord(QStringLiteral("Thuis"), 8));
        QTRY_COMPARE_WITH_TIMEOUT(bewaard.size(), 1, 20000);
    }
    {
        // Last year's class, whose server is not there now.
        QTcpServer vrij;
        QVERIFY(vrij.listen(QHostAddress::LocalHost, 0));
        const int dicht = vrij.serverPort();
        vrij.close();
        Kopie vorigJaar(
            pad, KlasInstellingen::Uit(QStringLiteral("host=127.0.0.1 port=%1 dbname=x").arg(dicht),
                                       QStringLiteral("4A")));
        vorigJaar.Historie->Bewaar(Antwoord(QStringLiteral("Vorig jaar"), 9));
        QTRY_COMPARE_WITH_TIMEOUT(vorigJaar.AantalBewaard(), qint64(1), 20000);
    }
    // The setting Naam changed to this year's class.
    Kopie ditJaar(pad, Instellingen(db, QStringLiteral("5B")));
    ditJaar.Historie->Bewaar(Antwoord(QStringLiteral("Dit jaar"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(ditJaar.Klas->Verstuurd(), qint64(1), 20000);
    QCOMPARE(m_server->Rijen(db, QStringLiteral("SELECT klas, naam FROM antwoord")),
             (QList<QVariantList>{{QStringLiteral("5B"), QStringLiteral("Dit jaar")}}));
    // A later look at the outbox sends nothing more.
    ditJaar.Historie->Bewaar(Antwoord(QStringLiteral("Dit jaar"), 3));
    QTRY_COMPARE_WITH_TIMEOUT(ditJaar.Klas->Verstuurd(), qint64(2), 20000);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 2);
}

void TstKlas::klokVooruit()
{
    // A computer whose clock runs a year ahead: the teacher's overview and charts count its
    // answers by the server's receipt time.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    {
        KlasBestand programma(Instellingen(db, QStringLiteral("5B")), 3000);
        QVERIFY(programma.Open());
        Antwoordregel vooruit = Antwoord(QStringLiteral("Anna"), 1);
        vooruit.Moment = QDateTime::currentDateTimeUtc().addYears(1);
        Antwoordregel gewoon = Antwoord(QStringLiteral("Anna"), 2);
        QVERIFY(programma.Verstuur({vooruit, gewoon}));
    }
    QCOMPARE(m_server
                 ->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoorden WHERE geteld ="
                                             " ontvangen AND moment > ontvangen"))
                 .toInt(),
             1);
    KlasBestand juf(Instellingen(db, QStringLiteral("5B"), m_server->Beheerder()), 3000);
    QVERIFY(juf.Open());
    const QList<DagTotaal> dagen = juf.PerDag(QStringLiteral("Anna"), QDateTime());
    QCOMPARE(dagen.size(), 1);
    QVERIFY2(dagen.first().Dag <= QDate::currentDate().addDays(1),
             qPrintable(dagen.first().Dag.toString(Qt::ISODate)));
    QCOMPARE(dagen.first().Aantal, 2);
    QList<KlasKind> kinderen;
    QVERIFY(juf.Kinderen(QDate::currentDate(), kinderen));
    QCOMPARE(kinderen.size(), 1);
    QCOMPARE(kinderen.first().DezeWeek, 2);
    QVERIFY(kinderen.first().Laatste < QDateTime::currentDateTimeUtc().addDays(1));
}

void TstKlas::geweigerdWachtLanger()
{
    // A login the server lets in but whose answers it refuses (here a teacher's, which may not
    // add answers): asked again later and later, never at once; the line says refused.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    KlasOpslag::Afstelling afstelling = Vlug();
    afstelling.EersteWachtMs = 20;
    afstelling.LangsteWachtMs = 3600000;
    Kopie k(Pad(QStringLiteral("juf.db")),
            KlasInstellingen::Uit(m_server->Verbinding(db, QStringLiteral("juf")),
                                  QStringLiteral("5B")),
            afstelling);
    QSignalSpy volgende(k.Klas.get(), &KlasOpslag::VolgendePoging);
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    k.Historie->Bewaar(Antwoord(QStringLiteral("Tess"), 1));
    QTRY_VERIFY_WITH_TIMEOUT(volgende.size() >= 5, 20000);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(volgende.at(i).first().toInt(), 2 * volgende.at(i - 1).first().toInt());
    QCOMPARE(onbereikbaar.size(), 1);
    const QString regel = onbereikbaar.first().first().toString();
    QVERIFY2(regel.contains(QLatin1String("niet binnen")), qPrintable(regel));
    QCOMPARE(k.Klas->Verstuurd(), qint64(0));
    // With the program's own waits: at most five connections in twenty seconds.
    const KlasOpslag::Afstelling gewoon;
    int wacht = gewoon.EersteWachtMs;
    int totVijfde = 0;
    for (int poging = 1; poging < 5; ++poging, wacht = qMin(2 * wacht, gewoon.LangsteWachtMs))
        totVijfde += wacht;
    QVERIFY(totVijfde + wacht > 20000);
}

void TstKlas::opzettenTerwijlVast()
{
    // A server of the last version, upgraded while a teacher's report holds the answers: the
    // set-up gives up within its lock wait with one Dutch line and changes nothing; the pupils'
    // answers are not held behind it for longer. Later it goes, and names the computers' logins
    // that are not in klas_login.
    SERVER();
    const QString db = QStringLiteral("vast");
    QVERIFY(m_server->Voer(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE vast"))
                .isEmpty());
    const QStringList stappen = KlasBestand::Stappen();
    QVERIFY(stappen.size() >= 3);
    for (int stap = 0; stap < 2; ++stap)
        QVERIFY(m_server->Voer(db, stappen.at(stap)).isEmpty());
    QVERIFY(m_server
                ->Voer(db, QStringLiteral("CREATE TABLE schema_versie (versie integer NOT NULL);"
                                          " INSERT INTO schema_versie VALUES (2)"))
                .isEmpty());
    // A forged answer of the old version: set aside by the upgrade, with its score entry.
    QVERIFY(m_server
                ->Voer(db, VervalstAntwoord(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                            QString(),
                                            QStringLiteral("'Piet'|10|1|true|-5|"
                                                           "2147483647|-1|")))
                .isEmpty());
    QVERIFY(m_server
                ->Voer(db, QStringLiteral("INSERT INTO score (antwoord, klas, naam, score, niveau)"
                                          " SELECT id, klas, naam, score, niveau FROM antwoord"))
                .isEmpty());
    const QString map = SchrijfInstelling(Pad(QStringLiteral("vast-conf")),
                                          m_server->Verbinding(db), QStringLiteral("5B"));
    const QStringList omgeving{QStringLiteral("XDG_CONFIG_HOME=") + map,
                               QStringLiteral("XDG_CONFIG_DIRS=") + Pad(QStringLiteral("leeg"))};
    const QString naam = QStringLiteral("rapport");
    {
        QSqlDatabase rapport = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), naam);
        rapport.setHostName(m_server->Socketmap());
        rapport.setPort(m_server->Poort());
        rapport.setDatabaseName(db);
        rapport.setUserName(m_server->Beheerder());
        QVERIFY(rapport.open());
        QVERIFY(rapport.transaction());
        QSqlQuery lees(rapport);
        QVERIFY(lees.exec(QStringLiteral("SELECT count(*) FROM antwoord")));
        QString uit;
        QString fout;
        QCOMPARE(Opzetten(omgeving, &uit, &fout), 1);
        const QStringList regels = fout.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(regels.size(), 1);
        QVERIFY2(regels.first().contains(QLatin1String("houdt de tabellen vast")),
                 qPrintable(fout));
        QVERIFY2(regels.first().endsWith(QLatin1String("Er is niets veranderd.")),
                 qPrintable(fout));
        QVERIFY(!regels.first().contains(QLatin1String("oefent verder")));
        lees.finish();
        QVERIFY(rapport.commit());
        QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT versie FROM schema_versie")).toInt(),
                 2);
        rapport.close();
    }
    QSqlDatabase::removeDatabase(naam);
    QString uit;
    QString fout;
    QCOMPARE(Opzetten(omgeving, &uit, &fout), 0);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT versie FROM schema_versie")).toInt(),
             KlasBestand::SchemaVersie);
    QVERIFY2(uit.contains(QLatin1String("machine")) && uit.contains(QLatin1String("--klas-login")),
             qPrintable(uit));
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 0);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord_apart")).toInt(),
             1);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 0);
    // Run again while a report holds the answers: up to date, nothing to wait for.
    {
        QSqlDatabase rapport = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), naam);
        rapport.setHostName(m_server->Socketmap());
        rapport.setPort(m_server->Poort());
        rapport.setDatabaseName(db);
        rapport.setUserName(m_server->Beheerder());
        QVERIFY(rapport.open());
        QVERIFY(rapport.transaction());
        QSqlQuery lees(rapport);
        QVERIFY(lees.exec(QStringLiteral("LOCK TABLE antwoord, score IN ACCESS SHARE MODE")));
        QCOMPARE(Opzetten(omgeving, &uit, &fout), 0);
        lees.finish();
        rapport.rollback();
        rapport.close();
    }
    QSqlDatabase::removeDatabase(naam);
}

void TstKlas::beheerOpdrachten()
{
    // zwenteren --klas-login and --klas-leerkracht: no hand-written SQL, a login's odd name is
    // never SQL.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    const QString map = SchrijfInstelling(Pad(QStringLiteral("beheer-conf")),
                                          m_server->Verbinding(db), QStringLiteral("5B"));
    const QStringList omgeving{QStringLiteral("XDG_CONFIG_HOME=") + map,
                               QStringLiteral("XDG_CONFIG_DIRS=") + Pad(QStringLiteral("leeg"))};
    const QString login = QStringLiteral("groep \"5\"; DROP TABLE antwoord; --");
    QVERIFY(m_server
                ->Voer(QStringLiteral("postgres"),
                       QStringLiteral("CREATE ROLE \"groep \"\"5\"\"; DROP TABLE antwoord; --\""
                                      " LOGIN"))
                .isEmpty());
    QString uit;
    QString fout;
    QCOMPARE(Beheer(omgeving, {QStringLiteral("--klas-login"), login, QStringLiteral("groep 5")},
                    &uit, &fout),
             0);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    QCOMPARE(m_server->Rijen(db, QStringLiteral("SELECT login::text, klas FROM klas_login WHERE"
                                                " klas = 'groep 5'")),
             (QList<QVariantList>{{login, QStringLiteral("groep 5")}}));
    QVERIFY(m_server
                ->Waarde(db,
                         QStringLiteral("SELECT pg_has_role(?::text, 'zwenteren_programma',"
                                        " 'MEMBER')"),
                         {login})
                .toBool());
    QVERIFY(m_server
                ->Waarde(db,
                         QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname"
                                        " = ?"),
                         {login})
                .toInt() > 0);
    const QString instellingen =
        m_server
            ->Waarde(db,
                     QStringLiteral("SELECT array_to_string(setconfig, ' ') FROM"
                                    " pg_db_role_setting s JOIN pg_roles r ON r.oid ="
                                    " s.setrole WHERE r.rolname = ?"),
                     {login})
            .toString();
    QVERIFY2(instellingen.contains(QLatin1String("statement_timeout=")) &&
                 instellingen.contains(QLatin1String("idle_in_transaction_session_timeout=")),
             qPrintable(instellingen));
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 0);
    // That login's computer sends to its class.
    Kopie computer(
        Pad(QStringLiteral("beheer.db")),
        KlasInstellingen::Uit(
            QStringLiteral("host=%1 port=%2 dbname=%3 user='%4'")
                .arg(m_server->Socketmap())
                .arg(m_server->Poort())
                .arg(db, QString(login).replace(QLatin1Char('\''), QStringLiteral("\\'"))),
            QStringLiteral("groep 5")));
    computer.Historie->Bewaar(Antwoord(QStringLiteral("Anna"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(computer.Klas->Verstuurd(), qint64(1), 20000);

    // A teacher.
    QVERIFY(m_server->Voer(QStringLiteral("postgres"), QStringLiteral("CREATE ROLE meester LOGIN"))
                .isEmpty());
    QCOMPARE(Beheer(omgeving, {QStringLiteral("--klas-leerkracht"), QStringLiteral("meester")},
                    &uit, &fout),
             0);
    QVERIFY(m_server
                ->Waarde(db, QStringLiteral("SELECT pg_has_role('meester',"
                                            " 'zwenteren_leerkracht', 'MEMBER')"))
                .toBool());
    // A login that is not there: one Dutch line, not 0.
    QCOMPARE(
        Beheer(omgeving,
               {QStringLiteral("--klas-login"), QStringLiteral("niemand"), QStringLiteral("5B")},
               &uit, &fout),
        1);
    QCOMPARE(fout.trimmed().count(QLatin1Char('\n')), 0);
    QVERIFY2(fout.contains(QLatin1String("geen login")), qPrintable(fout));
}

void TstKlas::doorPgBouncer()
{
    // Through a pooler in transaction mode with two server connections for many computers: a
    // statement prepared by name on one server connection is not there on the next transaction's.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    ProefBouncer bouncer;
    QString waarom;
    if (!bouncer.Start(*m_server, {QStringLiteral("machine"), m_server->Beheerder()}, waarom, 2))
        QSKIP(qPrintable(QStringLiteral("No PgBouncer for the test: ") + waarom));
    Instellingen(db, QStringLiteral("5B"));
    const KlasInstellingen viaPooler = KlasInstellingen::Uit(
        bouncer.Verbinding(db, QStringLiteral("machine")), QStringLiteral("5B"));
    std::vector<std::unique_ptr<Kopie>> kopieen;
    for (int i = 0; i < 4; ++i)
        kopieen.push_back(
            std::make_unique<Kopie>(Pad(QStringLiteral("bouncer-%1.db").arg(i)), viaPooler));
    for (int ronde = 1; ronde <= 10; ++ronde) {
        for (int i = 0; i < 4; ++i)
            kopieen.at(i)->Historie->Bewaar(Antwoord(QStringLiteral("Kind %1").arg(i), ronde));
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), 40, 30000);
    for (const auto &k : kopieen)
        QTRY_COMPARE_WITH_TIMEOUT(k->Klas->Verstuurd(), qint64(10), 30000);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT count(*) FROM score")).toInt(), 40);
    QSignalSpy tabel(kopieen.front()->Klas.get(), &KlasOpslag::KlasTabel);
    kopieen.front()->Klas->VraagTabel();
    QVERIFY(tabel.wait(10000));
    QCOMPARE(tabel.last().first().value<ScoreTabel>().Scores[0], 10.0);
    // A refused answer through the pooler: the transaction goes on without it.
    kopieen.front()->Historie->Bewaar(Antwoord(QString(200, QLatin1Char('x')), 11));
    kopieen.front()->Historie->Bewaar(Antwoord(QStringLiteral("Kind 0"), 12));
    QTRY_COMPARE_WITH_TIMEOUT(kopieen.front()->Klas->Verstuurd(), qint64(11), 30000);

    // The teacher's questions and removal, through the pooler as well.
    KlasBestand juf(
        KlasInstellingen::Uit(bouncer.Verbinding(db, m_server->Beheerder()), QStringLiteral("5B")),
        3000);
    QVERIFY2(juf.Open(), qPrintable(juf.Fout()));
    QList<KlasKind> kinderen;
    QVERIFY2(juf.Kinderen(QDate::currentDate(), kinderen), qPrintable(juf.Fout()));
    QCOMPARE(kinderen.size(), 4);
    QCOMPARE(juf.PerDag(QStringLiteral("Kind 1"), QDateTime()).size(), 1);
    QCOMPARE(juf.Verwijder(QStringLiteral("Kind 1")), qint64(10));
    QVERIFY(!bouncer.Log().contains(QLatin1String("prepared statement")));
    kopieen.clear();
}

int main(int argc, char *argv[])
{
    // The test's own settings folders, empty: no [Klas] from this machine.
    QTemporaryDir instellingen;
    qputenv("XDG_CONFIG_HOME", (instellingen.path() + QStringLiteral("/eigen")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (instellingen.path() + QStringLiteral("/systeem")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TELVIX"));
    QApplication::setApplicationName(QStringLiteral("Zwenteren"));
    TstKlas test;
    return QTest::qExec(&test, argc, argv);
}

void TstKlas::geweigerdInHetVenster()
{
    // Answers the server refuses are told where a teacher or parent looks: the progress window
    // says how many, why, and that they are kept on this computer; one refused while it is open
    // is counted in.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Context ctx;
    ctx.Historie = std::make_unique<Geschiedenis>(Pad(QStringLiteral("venster-geweigerd.db")));
    ctx.Klas =
        std::make_unique<KlasOpslag>(Instellingen(db, QStringLiteral("5B")), *ctx.Historie, Vlug());
    QSignalSpy melding(ctx.Klas.get(), &KlasOpslag::Melding);
    for (int i = 1; i <= 3; ++i)
        ctx.Historie->Bewaar(Antwoord(QString(150 + i, QLatin1Char('x')), i));
    ctx.Historie->Bewaar(Antwoord(QStringLiteral("Sam"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(ctx.Klas->Verstuurd(), qint64(1), 20000);
    QVERIFY(ctx.Klas->IsVerbonden());

    std::unique_ptr<frmVoortgang> venster(Programma::StartVoortgang(ctx));
    QVERIFY(venster);
    QTRY_VERIFY_WITH_TIMEOUT(
        MeldingVan(venster.get())
            .contains(QLatin1String("3 antwoorden zijn door de klassenserver geweigerd (naam te "
                                    "lang); ze blijven bewaard op deze computer.")),
        20000);
    QVERIFY(!MeldingVan(venster.get()).contains(QLatin1String("niet bereikbaar")));

    const int gemeld = melding.size();
    ctx.Historie->Bewaar(Antwoord(QString(3000, QChar(0x00EB)), 2));
    QTRY_VERIFY_WITH_TIMEOUT(melding.size() > gemeld, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(MeldingVan(venster.get())
                                 .contains(QLatin1String("4 antwoorden zijn door de "
                                                         "klassenserver geweigerd (naam te lang)")),
                             20000);
    venster.reset();
    ctx.Klas.reset();
}

void TstKlas::voortgangZonderServer()
{
    // A teacher's login with the server stopped: the window shows this computer's history and
    // says so, and says when the class can be seen again.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    Context ctx;
    ctx.Historie = std::make_unique<Geschiedenis>(Pad(QStringLiteral("venster-weg.db")));
    {
        QSignalSpy bewaard(ctx.Historie.get(), &Geschiedenis::Bewaard);
        Antwoordregel thuis = Antwoord(QStringLiteral("Juf"), 3);
        ctx.Historie->Bewaar(thuis);
        QVERIFY(bewaard.wait(10000));
    }
    WeerAan weerAan{*m_server};
    QVERIFY(m_server->Stop());
    ctx.Klas = std::make_unique<KlasOpslag>(
        Instellingen(db, QStringLiteral("5B"), m_server->Beheerder()), *ctx.Historie, Vlug());
    QVERIFY(!Programma::StartVoortgang(ctx)); // waits for the server's first answer
    QTRY_VERIFY_WITH_TIMEOUT(OpenVoortgang(), 20000);
    std::unique_ptr<frmVoortgang> venster(OpenVoortgang());
    QVERIFY(!ctx.KlasOverzicht());
    QTRY_VERIFY_WITH_TIMEOUT(MeldingVan(venster.get())
                                 .contains(QLatin1String("is niet bereikbaar. Dit venster toont "
                                                         "daarom alleen de antwoorden die op deze "
                                                         "computer zijn gegeven.")),
                             20000);
    QVERIFY(MeldingVan(venster.get()).contains(ctx.Klas->Server()));
    QSignalSpy getoond(venster.get(), &frmVoortgang::KinderenGetoond);
    venster->Ververs();
    QVERIFY(getoond.wait(10000));
    auto *kinderen = venster->findChild<QTreeWidget *>(QStringLiteral("lstKinderen"));
    QCOMPARE(kinderen->topLevelItemCount(), 1);
    QCOMPARE(kinderen->topLevelItem(0)->text(0), QStringLiteral("Juf"));

    QVERIFY(m_server->Begin());
    QTRY_VERIFY_WITH_TIMEOUT(MeldingVan(venster.get()).contains(QLatin1String("weer bereikbaar")),
                             20000);
    QVERIFY(!MeldingVan(venster.get()).contains(QLatin1String("niet bereikbaar")));
    venster.reset();
    ctx.Klas.reset();
}

void TstKlas::elkeStoringGemeld()
{
    // Each outage is told once, also the one after a reconnection with nothing to send.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    KlasOpslag::Afstelling afstelling = Vlug();
    // With nothing to send, the look at the top ten is what finds the server gone.
    afstelling.NakijkMs = 100;
    Kopie k(Pad(QStringLiteral("storingen.db")), Instellingen(db, QStringLiteral("6")), afstelling);
    QSignalSpy onbereikbaar(k.Klas.get(), &KlasOpslag::Onbereikbaar);
    QSignalSpy verbonden(k.Klas.get(), &KlasOpslag::Verbonden);
    QVERIFY(verbonden.wait(10000));
    WeerAan weerAan{*m_server};

    for (int storing = 1; storing <= 2; ++storing) {
        QVERIFY(m_server->Stop());
        QTRY_COMPARE_WITH_TIMEOUT(onbereikbaar.size(), storing, 20000);
        QVERIFY(onbereikbaar.last().first().toString().contains(QLatin1String("niet bereikbaar")));
        // Attempt after attempt in the same outage: told once.
        const int pogingen = k.Klas->Pogingen();
        QTRY_VERIFY_WITH_TIMEOUT(k.Klas->Pogingen() >= pogingen + 3, 20000);
        QCOMPARE(onbereikbaar.size(), storing);
        QVERIFY(m_server->Begin());
        QTRY_COMPARE_WITH_TIMEOUT(verbonden.size(), storing + 1, 20000);
    }
    QCOMPARE(k.Klas->Verstuurd(), qint64(0));
}

namespace
{

// `aantal` answers of `naam` on one sum of the class, right or wrong, each after `duurMs`.
QList<Antwoordregel> OpSom(const QString &naam, int doelgetal, int niveau, const QString &gegeven,
                           bool juist, qint64 duurMs, int aantal)
{
    QList<Antwoordregel> regels;
    for (int i = 0; i < aantal; ++i) {
        Antwoordregel r = Antwoord(naam, 0, niveau);
        r.Doelgetal = doelgetal;
        r.Gegeven = gegeven;
        r.JuistAntwoord = QStringLiteral("1");
        r.Antwoord = juist ? r.JuistAntwoord : QStringLiteral("2");
        r.Juist = juist;
        r.Punten = juist ? 1 : 0;
        r.DuurMs = duurMs;
        regels.append(r);
    }
    return regels;
}

// The sums of a class of four, as their computers send them: "tot 10" with much to add is hard
// for all of them, with little to add easy, the middle part in between; "tot 12" answered too
// little, "tot 14" in tenths by two children only, and given numbers that are no sum at all.
const int Zwaar = OpMaatModel::Nummer({10, 1, 0});
const int Makkelijk = OpMaatModel::Nummer({10, 1, 2});
const int Midden = OpMaatModel::Nummer({10, 1, 1});
const int Weinig = OpMaatModel::Nummer({12, 1, 1});
const int TweeKinderen = OpMaatModel::Nummer({14, 2, 1});

QList<Antwoordregel> KlasVanVier()
{
    QList<Antwoordregel> regels;
    const QStringList namen{QStringLiteral("Anna"), QStringLiteral("Bram"), QStringLiteral("Cas"),
                            QStringLiteral("Dirk")};
    for (int k = 0; k < namen.size(); ++k) {
        const QString &naam = namen.at(k);
        regels += OpSom(naam, 10, 1, QStringLiteral("2"), false, 1000, 6);
        regels += OpSom(naam, 10, 1, QStringLiteral("8"), true, 1000, 6);
        regels += OpSom(naam, 10, 1, QStringLiteral("5"), true, 1000, 3);
        regels += OpSom(naam, 10, 1, QStringLiteral("5"), false, 4000, 2);
        regels += OpSom(naam, 12, 1, QStringLiteral("6"), true, 2000, k < 3 ? 5 : 4);
        regels += OpSom(naam, 10, 1, QStringLiteral("'; DROP TABLE antwoord; --"), false, 500, 8);
        regels += OpSom(naam, 10, 1, QStringLiteral("4,5"), false, 500, 8);
    }
    regels += OpSom(QStringLiteral("Anna"), 14, 2, QStringLiteral("6,5"), false, 800, 13);
    regels += OpSom(QStringLiteral("Bram"), 14, 2, QStringLiteral("6.5"), false, 800, 12);
    return regels;
}

QMap<int, double> AlsTabel(const QList<QPair<int, double>> &moeilijkheden)
{
    QMap<int, double> tabel;
    for (const auto &[item, waarde] : moeilijkheden)
        tabel.insert(item, waarde);
    return tabel;
}

// No message box of the program is open.
bool GeenMeldingsvenster()
{
    const QWidgetList vensters = QApplication::topLevelWidgets();
    return std::none_of(vensters.cbegin(), vensters.cend(),
                        [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; });
}

} // namespace

void TstKlas::klasMoeilijkheden()
{
    // The server works out how hard each sum is for the class from the answers it has; the
    // program reads the figures, per item.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    {
        KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY2(bestand.Open(), qPrintable(bestand.Fout()));
        QList<QPair<int, double>> leeg{{1, 1.0}};
        QVERIFY2(bestand.Moeilijkheden(leeg), qPrintable(bestand.Fout()));
        QVERIFY(leeg.isEmpty()); // nothing answered yet
        QVERIFY2(bestand.Verstuur(KlasVanVier()), qPrintable(bestand.Fout()));
    }
    // Ten minutes later (what the server worked out is kept that long).
    QCOMPARE(m_server->Voer(db, QStringLiteral("UPDATE klas_moeilijkheid_berekend"
                                               " SET moment = moment - interval '11 minutes'")),
             QString());
    KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
    QVERIFY(bestand.Open());
    QList<QPair<int, double>> gelezen;
    QVERIFY2(bestand.Moeilijkheden(gelezen), qPrintable(bestand.Fout()));
    const QMap<int, double> tabel = AlsTabel(gelezen);
    QCOMPARE(tabel.keys(), (QList<int>{Zwaar, Midden, Makkelijk}));
    // Wrong and fast for everyone: as hard as an item may be; right and fast: as easy.
    QCOMPARE(tabel.value(Zwaar), OpMaatModel::StartMoeilijkheid(Zwaar) + OpMaatModel::ItemMarge);
    QCOMPARE(tabel.value(Makkelijk),
             OpMaatModel::StartMoeilijkheid(Makkelijk) - OpMaatModel::ItemMarge);
    QVERIFY(tabel.value(Midden) > tabel.value(Makkelijk) + 0.5);
    QVERIFY(tabel.value(Midden) < tabel.value(Zwaar) - 0.5);

    // Through the class store, on its thread, at its connection.
    Kopie k(Pad(QStringLiteral("moeilijk.db")), Instellingen(db, QStringLiteral("4B")));
    QSignalSpy moeilijkheden(k.Klas.get(), &KlasOpslag::KlasMoeilijkheden);
    QVERIFY(moeilijkheden.wait(10000));
    QCOMPARE(AlsTabel(moeilijkheden.last().first().value<QList<QPair<int, double>>>()), tabel);
    QCOMPARE(AlsTabel(k.Klas->Moeilijkheden()), tabel);

    // Answered often enough by three children: now the class's too.
    {
        KlasBestand nog(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY(nog.Open());
        QVERIFY(
            nog.Verstuur(OpSom(QStringLiteral("Dirk"), 12, 1, QStringLiteral("6"), true, 2000, 1)));
        QVERIFY(nog.Verstuur(
            OpSom(QStringLiteral("Cas"), 14, 2, QStringLiteral("6,5"), false, 800, 1)));
    }
    // Kept ten minutes on the server: asked again at once, the same figures.
    k.Klas->VraagMoeilijkheden();
    QVERIFY(moeilijkheden.wait(10000));
    QCOMPARE(AlsTabel(k.Klas->Moeilijkheden()), tabel);
    QCOMPARE(m_server->Voer(db, QStringLiteral("UPDATE klas_moeilijkheid_berekend"
                                               " SET moment = moment - interval '11 minutes'")),
             QString());
    k.Klas->VraagMoeilijkheden();
    QVERIFY(moeilijkheden.wait(10000));
    QCOMPARE(AlsTabel(k.Klas->Moeilijkheden()).keys(),
             (QList<int>{Zwaar, Midden, Makkelijk, Weinig, TweeKinderen}));
}

void TstKlas::moeilijkhedenAlleenTeLezen()
{
    // A pupil holds the program's login: he reads the figures of his class and nothing else,
    // and can change none.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    // Class 6A, which the computers' login is not in, answers too.
    QList<Antwoordregel> zesA = KlasVanVier();
    for (Antwoordregel &r : zesA)
        r.Klas = QStringLiteral("6A");
    {
        KlasBestand beheer(KlasInstellingen::Uit(m_server->Verbinding(db), QStringLiteral("6A")),
                           3000);
        QVERIFY2(beheer.Open(), qPrintable(beheer.Fout()));
        QVERIFY2(beheer.Verstuur(zesA), qPrintable(beheer.Fout()));
        KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY(bestand.Open());
        QVERIFY(bestand.Verstuur(KlasVanVier()));
    }
    auto alsPupil = [&](const QString &sql) {
        return m_server->Voer(db, sql, {}, QStringLiteral("machine"));
    };
    auto rijenAlsPupil = [&](const QString &sql) {
        return m_server->Rijen(db, sql, {}, QStringLiteral("machine"));
    };
    // Reading: the figures of its own class only, no name, no answer.
    const QString eigen = QStringLiteral("SELECT * FROM klas_moeilijkheden('4B')");
    const QList<QVariantList> gezien = rijenAlsPupil(eigen);
    QCOMPARE(gezien.size(), 3);
    for (const QVariantList &rij : gezien)
        QCOMPARE(rij.size(), 5);
    QCOMPARE(m_server
                 ->Waarde(db, QStringLiteral("SELECT pg_get_function_result("
                                             "'klas_moeilijkheden(text)'::regprocedure)"))
                 .toString(),
             QStringLiteral("TABLE(doelgetal integer, niveau integer, deel integer, moeilijkheid "
                            "double precision, antwoorden bigint)"));
    QVERIFY(rijenAlsPupil(QStringLiteral("SELECT * FROM klas_moeilijkheden('6A')")).isEmpty());
    for (const char *sql :
         {"SELECT * FROM klas_moeilijkheid", "SELECT * FROM klas_moeilijkheid_bewaard",
          "SELECT naam, gegeven FROM antwoord", "SELECT * FROM antwoorden"})
        QVERIFY2(!alsPupil(QString::fromLatin1(sql)).isEmpty(), sql);

    // Writing: refused, whatever the way.
    const QString telling =
        QStringLiteral("SELECT count(*), sum(moeilijkheid) FROM klas_moeilijkheid_bewaard");
    const QString moment = QStringLiteral("SELECT moment FROM klas_moeilijkheid_berekend");
    const QList<QVariantList> voor = m_server->Rijen(db, telling);
    const QVariant berekend = m_server->Waarde(db, moment);
    for (const char *sql :
         {"INSERT INTO klas_moeilijkheid_bewaard VALUES ('4B', 12, 1, 1, -5, 100)",
          "UPDATE klas_moeilijkheid_bewaard SET moeilijkheid = -5",
          "DELETE FROM klas_moeilijkheid_bewaard",
          "UPDATE klas_moeilijkheid_berekend SET moment = now() - interval '1 day'",
          "INSERT INTO klas_moeilijkheid VALUES ('4B', 10, 1, 0, -5, 100)",
          "CREATE OR REPLACE FUNCTION klas_moeilijkheden(gevraagd text) RETURNS TABLE (doelgetal"
          " integer, niveau integer, deel integer, moeilijkheid double precision, antwoorden"
          " bigint) LANGUAGE sql AS $$ SELECT 10, 1, 0, -5.0::float8, 100::bigint $$",
          "ALTER FUNCTION klas_moeilijkheden(text) RENAME TO weg",
          "DROP FUNCTION klas_moeilijkheden(text)", "DROP VIEW klas_moeilijkheid",
          "CREATE VIEW eigen AS SELECT * FROM antwoord"})
        QVERIFY2(!alsPupil(QString::fromLatin1(sql)).isEmpty(), sql);
    // Asking again and again within the ten minutes works nothing out anew.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rijenAlsPupil(eigen), gezien);
    QCOMPARE(m_server->Rijen(db, telling), voor);
    QCOMPARE(m_server->Waarde(db, moment), berekend);

    // One child's answers alone never make a figure, however many: "tot 14" in tenths has
    // Anna's 13 and Bram's 12 only, and Anna's 40 more.
    {
        KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY(bestand.Open());
        QVERIFY(bestand.Verstuur(
            OpSom(QStringLiteral("Anna"), 14, 2, QStringLiteral("6,5"), true, 800, 40)));
    }
    QCOMPARE(m_server->Voer(db, QStringLiteral("DELETE FROM klas_moeilijkheid_berekend")),
             QString());
    const QList<QVariantList> opnieuw = rijenAlsPupil(eigen);
    QCOMPARE(opnieuw.size(), 3);
    for (const QVariantList &rij : opnieuw)
        QCOMPARE(rij.first().toInt(), 10);
}

void TstKlas::oudeServerZonderMoeilijkheden()
{
    // A server set up for the version before: the answers go as they went, and there are no
    // class figures until --klas-opzetten brings it up to date.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    for (const char *sql : {"DROP FUNCTION klas_moeilijkheden(text)",
                            "DROP TABLE klas_moeilijkheid_bewaard, klas_moeilijkheid_berekend",
                            "DROP VIEW klas_moeilijkheid"})
        QCOMPARE(m_server->Voer(db, QString::fromLatin1(sql)), QString());
    QCOMPARE(m_server->Voer(db, QStringLiteral("UPDATE schema_versie SET versie = 3")), QString());
    {
        KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY2(bestand.Open(), qPrintable(bestand.Uitleg()));
        QVERIFY(bestand.Verstuur(KlasVanVier()));
        QList<QPair<int, double>> moeilijkheden{{1, 1.0}};
        QVERIFY(bestand.Moeilijkheden(moeilijkheden));
        QVERIFY(moeilijkheden.isEmpty());
    }
    QString uit;
    QString fout;
    const QString map = SchrijfInstelling(Pad(QStringLiteral("oud-conf")), m_server->Verbinding(db),
                                          QStringLiteral("4B"));
    QCOMPARE(Opzetten({QStringLiteral("XDG_CONFIG_HOME=") + map,
                       QStringLiteral("XDG_CONFIG_DIRS=") + Pad(QStringLiteral("leeg"))},
                      &uit, &fout),
             0);
    QCOMPARE(m_server->Waarde(db, QStringLiteral("SELECT versie FROM schema_versie")).toInt(),
             KlasBestand::SchemaVersie);
    KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
    QVERIFY(bestand.Open());
    QList<QPair<int, double>> moeilijkheden;
    QVERIFY(bestand.Moeilijkheden(moeilijkheden));
    QCOMPARE(moeilijkheden.size(), 3);
}

void TstKlas::moeilijkhedenInHetVenster()
{
    // The drill of the main window takes its class's figures as they come, keeps them while the
    // server is gone, and takes them again when it is back; no box is shown meanwhile.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    {
        KlasBestand bestand(Instellingen(db, QStringLiteral("4B")), 3000);
        QVERIFY(bestand.Open());
        QVERIFY(bestand.Verstuur(KlasVanVier()));
    }
    Proefmap p;
    QVERIFY(p.Klaar());
    KlasOpslag::Afstelling afstelling = Vlug();
    afstelling.NakijkMs = 100; // the server's going is found without an answer
    p.Ctx.Historie = std::make_unique<Geschiedenis>(p.Pad() + QStringLiteral("/emma.db"));
    p.Ctx.Klas = std::make_unique<KlasOpslag>(Instellingen(db, QStringLiteral("4B")),
                                              *p.Ctx.Historie, afstelling);
    QSignalSpy moeilijkheden(p.Ctx.Klas.get(), &KlasOpslag::KlasMoeilijkheden);
    QSignalSpy onbereikbaar(p.Ctx.Klas.get(), &KlasOpslag::Onbereikbaar);
    QPointer<frmZwenteren> venster;
    QVERIFY(p.MaakHoofdvenster(venster));
    const OpMaatModel &model = venster->LeesDril().Model();
    QTRY_COMPARE_WITH_TIMEOUT(model.KlasMoeilijkheid(Zwaar),
                              OpMaatModel::StartMoeilijkheid(Zwaar) + OpMaatModel::ItemMarge,
                              20000);
    QCOMPARE(model.GebruikteMoeilijkheid(Zwaar), model.KlasMoeilijkheid(Zwaar));
    QVERIFY(std::isnan(model.KlasMoeilijkheid(Weinig)));

    WeerAan weerAan{*m_server};
    QVERIFY(m_server->Stop());
    QTRY_COMPARE_WITH_TIMEOUT(onbereikbaar.size(), 1, 20000);
    // Emma answers "tot 12" meanwhile: kept, and sent when the server is back.
    for (const Antwoordregel &r :
         OpSom(QStringLiteral("Emma"), 12, 1, QStringLiteral("6"), true, 1500, 3))
        p.Ctx.Historie->Bewaar(r);
    const int pogingen = p.Ctx.Klas->Pogingen();
    QTRY_VERIFY_WITH_TIMEOUT(p.Ctx.Klas->Pogingen() >= pogingen + 3, 20000);
    QCOMPARE(onbereikbaar.size(), 1);
    QVERIFY(GeenMeldingsvenster());
    QCOMPARE(model.KlasMoeilijkheid(Zwaar),
             OpMaatModel::StartMoeilijkheid(Zwaar) + OpMaatModel::ItemMarge);

    const int gelezen = moeilijkheden.size();
    QVERIFY(m_server->Begin());
    QTRY_VERIFY_WITH_TIMEOUT(moeilijkheden.size() > gelezen, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(p.Ctx.Klas->Verstuurd(), qint64(3), 20000);
    // Ten minutes on, the server works them out again.
    QCOMPARE(m_server->Voer(db, QStringLiteral("UPDATE klas_moeilijkheid_berekend"
                                               " SET moment = moment - interval '11 minutes'")),
             QString());
    p.Ctx.Klas->VraagMoeilijkheden();
    QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(model.KlasMoeilijkheid(Weinig)), 20000);
    QCOMPARE(model.KlasMoeilijkheid(Zwaar),
             OpMaatModel::StartMoeilijkheid(Zwaar) + OpMaatModel::ItemMarge);
    QVERIFY(GeenMeldingsvenster());
}

void TstKlas::moeilijkhedenZonderServer()
{
    // The server is down from the start: the drill chooses by the built-in start values, the
    // trouble is said once, and no box is shown however often the store tries again.
    SERVER();
    const QString db = NieuweKlas();
    QVERIFY(!db.isEmpty());
    WeerAan weerAan{*m_server};
    QVERIFY(m_server->Stop());
    Proefmap p;
    QVERIFY(p.Klaar());
    p.Ctx.Historie = std::make_unique<Geschiedenis>(p.Pad() + QStringLiteral("/emma.db"));
    p.Ctx.Klas = std::make_unique<KlasOpslag>(Instellingen(db, QStringLiteral("4B")),
                                              *p.Ctx.Historie, Vlug());
    QSignalSpy moeilijkheden(p.Ctx.Klas.get(), &KlasOpslag::KlasMoeilijkheden);
    QSignalSpy onbereikbaar(p.Ctx.Klas.get(), &KlasOpslag::Onbereikbaar);
    QSignalSpy melding(p.Ctx.Klas.get(), &KlasOpslag::Melding);
    QPointer<frmZwenteren> venster;
    QVERIFY(p.MaakHoofdvenster(venster));
    QTRY_VERIFY_WITH_TIMEOUT(p.Ctx.Klas->Pogingen() >= 4, 20000);
    QCOMPARE(onbereikbaar.size(), 1);
    QVERIFY(melding.isEmpty());
    QVERIFY(moeilijkheden.isEmpty());
    QVERIFY(GeenMeldingsvenster());
    const OpMaatModel &model = venster->LeesDril().Model();
    for (int i = 0; i < OpMaatModel::AantalItems; ++i) {
        QVERIFY(std::isnan(model.KlasMoeilijkheid(i)));
        QCOMPARE(model.GebruikteMoeilijkheid(i), OpMaatModel::StartMoeilijkheid(i));
    }
}

#include "tst_klas.moc"
