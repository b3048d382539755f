// The stores' one life: they close together within one budget, a store that hangs is left
// behind without its answers; the history keeps every answer it was given: tried again when it
// could not be opened (a full disk at the start), kept in a journal when it cannot be written at
// the end (another copy holds it, the program is asked to stop by a signal) and stored once at
// the next start, also when that start is cut short; and the drill's line of news about it.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <memory>

#include <sys/mount.h>
#include <unistd.h>

#include "Antwoordjournaal.h"
#include "Opslagen.h"
#include "Proefbestand.h"
#include "Proefgeschiedenis.h"
#include "Proefvenster.h"
#include "Werkdraad.h"
#include "frmZwenteren.h"

namespace
{

Uitslag Antwoord(int score)
{
    return MaakUitslag(10, 1, QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("4"), 1,
                       score, 1500, false, QDateTime::currentDateTimeUtc());
}

void BewaarAntwoorden(Geschiedenis &geschiedenis, const QString &naam, int aantal, int eerste = 1)
{
    for (int i = 0; i < aantal; ++i)
        geschiedenis.Bewaar(Antwoord(eerste + i), naam);
}

// Until everything handed to the history before this call has been done.
bool WachtOp(Geschiedenis &geschiedenis)
{
    bool klaar = false;
    QObject ontvanger;
    geschiedenis.Vraag(
        &ontvanger, [](Geschiedenisbestand &) { return 0; }, [&](int) { klaar = true; });
    return QTest::qWaitFor([&] { return klaar; }, 60000);
}

// The scores of every answer in the file, in the order they were recorded.
QList<int> Scores(const QString &pad)
{
    QList<int> scores;
    EigenVerbinding db(pad, true);
    QSqlQuery q(db.Db());
    if (!q.exec(QStringLiteral("SELECT score FROM antwoord ORDER BY id")))
        return {-1};
    while (q.next())
        scores.append(q.value(0).toInt());
    return scores;
}

QList<int> Reeks(int van, int tot)
{
    QList<int> r;
    for (int i = van; i <= tot; ++i)
        r.append(i);
    return r;
}

// The journals that lie in `map` (complete ones: not those being written).
QStringList Journalen(const QString &map)
{
    QStringList uit;
    for (const QString &naam : QDir(map).entryList(QDir::Files)) {
        if (naam.contains(QLatin1String(".wachtend-")) &&
            !naam.endsWith(QLatin1String(".schrijven")))
            uit.append(naam);
    }
    return uit;
}

// Another copy of the program holding the history's write lock until Laat().
class Slot
{
public:
    explicit Slot(const QString &pad)
    {
        m_hulp.start(QStringLiteral(ZW_SLOTHULP), {QStringLiteral("slot"), pad});
        m_vast = m_hulp.waitForReadyRead(60000) && m_hulp.readLine().trimmed() == "vast";
    }
    ~Slot() { Laat(); }
    bool Vast() const { return m_vast; }
    bool Laat()
    {
        if (m_hulp.state() == QProcess::NotRunning)
            return true;
        m_hulp.write("los\n");
        return m_hulp.waitForFinished(60000) && m_hulp.exitCode() == 0;
    }

private:
    QProcess m_hulp;
    bool m_vast = false;
};

// A small file system of its own that can be filled up and emptied again; mounting needs root
// (or the right to mount), which the test machine has.
class KleineSchijf
{
public:
    KleineSchijf()
    {
        if (!m_map.isValid())
            return;
        m_gekoppeld = ::mount("tmpfs", QFile::encodeName(m_map.path()).constData(), "tmpfs", 0,
                              "size=1m,mode=0700") == 0;
    }
    ~KleineSchijf()
    {
        if (m_gekoppeld)
            ::umount2(QFile::encodeName(m_map.path()).constData(), MNT_DETACH);
    }
    bool Gekoppeld() const { return m_gekoppeld; }
    QString Pad() const { return m_map.path(); }

    // Fills what is left with a file of its own; false when it did not fill.
    bool Vul()
    {
        QFile vuller(Vuller());
        if (!vuller.open(QIODevice::WriteOnly))
            return false;
        const QByteArray blok(4096, 'x');
        for (int i = 0; i < 100000; ++i) {
            if (vuller.write(blok) != blok.size() || !vuller.flush())
                return true;
        }
        return false;
    }
    bool MaakRuimte() { return QFile::remove(Vuller()); }

private:
    QString Vuller() const { return m_map.path() + QStringLiteral("/vuller"); }

    QTemporaryDir m_map;
    bool m_gekoppeld = false;
};

} // namespace

class TstOpslag : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    QString Data() const { return m_map->path() + QStringLiteral("/Data"); }
    QString Pad() const { return Data() + QStringLiteral("/geschiedenis.sqlite"); }
    QString Reserve() const { return m_map->path() + QStringLiteral("/gebruiker"); }

    GeschiedenisInstellingen Snel() const
    {
        GeschiedenisInstellingen instellingen;
        instellingen.WachtMs = 50;
        instellingen.OpnieuwMs = 20;
        instellingen.ReserveMap = Reserve();
        return instellingen;
    }

private slots:
    void init()
    {
        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(m_map->isValid());
        QVERIFY(QDir().mkpath(Data()));
    }
    void cleanup() { m_map.reset(); }

    void volleSchijfBijDeStart_data();
    void volleSchijfBijDeStart();
    void slotBijHetEinde();
    void stopsignaal_data();
    void stopsignaal();
    void journaalTweemaalGelezen();
    void journaalVanEenAndereGeschiedenis();
    void onleesbaarJournaal();
    void hangendeOpslagBinnenBudget();
    void meldingInHetHoofdvenster();
    void werkerEindigtZelf();
};

// A worker that ends its thread itself (the score store's last write does) is gone before the
// store asks the thread to stop: that asking reaches nothing that was freed.
void TstOpslag::werkerEindigtZelf()
{
    Werkdraad draad(QStringLiteral("Proef"));
    auto *werker = new QObject;
    std::atomic<bool> weg = false;
    connect(
        werker, &QObject::destroyed, werker, [&weg] { weg = true; }, Qt::DirectConnection);
    draad.Start(werker);
    draad.Voer([werker] { werker->thread()->quit(); });
    QTRY_VERIFY(weg);
    bool laatsteGedaan = false;
    draad.Stop([&laatsteGedaan] { laatsteGedaan = true; });
    QVERIFY(draad.IsGestopt());
    QVERIFY(draad.Wacht(QDeadlineTimer(5000)));
    QVERIFY(draad.IsKlaar());
    // The thread had ended: the last call is not run.
    QVERIFY(!laatsteGedaan);
}

void TstOpslag::volleSchijfBijDeStart_data()
{
    QTest::addColumn<bool>("ruimteTijdensDeRun");
    QTest::newRow("space comes back while the program runs") << true;
    QTest::newRow("the program ends first, space comes back before the next start") << false;
}

void TstOpslag::volleSchijfBijDeStart()
{
    // The disk is full when the program starts: the history cannot even be made. The answers wait
    // in order; they land when there is room again, in this run or, kept in the user's data
    // folder meanwhile, at the next start. The family is told both times, in Dutch.
    QFETCH(bool, ruimteTijdensDeRun);
    KleineSchijf schijf;
    if (!schijf.Gekoppeld())
        QSKIP("A small tmpfs could not be mounted (this test needs root, or the right to mount); "
              "the full disk at the start is not tested here.");
    const QString pad = schijf.Pad() + QStringLiteral("/Data/geschiedenis.sqlite");
    QVERIFY(QDir().mkpath(schijf.Pad() + QStringLiteral("/Data")));
    QVERIFY(schijf.Vul());
    {
        Geschiedenis geschiedenis(pad, Snel());
        QSignalSpy bewaard(&geschiedenis, &Geschiedenis::Bewaard);
        QSignalSpy melding(&geschiedenis, &Geschiedenis::Melding);
        BewaarAntwoorden(geschiedenis, QStringLiteral("Vol"), 5);
        QVERIFY(WachtOp(geschiedenis));
        QTRY_VERIFY_WITH_TIMEOUT(!melding.isEmpty(), 60000);
        const QString eerste = melding.first().at(0).toString();
        QVERIFY2(eerste.contains(QLatin1String("niet")) &&
                     eerste.contains(QLatin1String("opnieuw")),
                 qPrintable(eerste));
        QVERIFY2(!eerste.contains(QLatin1String("SQL")) &&
                     !eerste.contains(QLatin1String("database")),
                 qPrintable(eerste));
        QCOMPARE(bewaard.count(), 0);
        if (ruimteTijdensDeRun) {
            QVERIFY(schijf.MaakRuimte());
            QTRY_COMPARE_WITH_TIMEOUT(bewaard.count(), 5, 60000);
            // The news that all is stored again may come in after the last answer's.
            QTRY_COMPARE(melding.count(), 2);
            QVERIFY2(melding.last().at(0).toString().contains(QLatin1String("weer")),
                     qPrintable(melding.last().at(0).toString()));
        }
    }
    if (!ruimteTijdensDeRun) {
        // Nothing could be written beside the history: the answers are in the user's folder.
        QCOMPARE(Journalen(Reserve()).size(), 1);
        QVERIFY(schijf.MaakRuimte());
        Geschiedenis geschiedenis(pad, Snel());
        QSignalSpy bewaard(&geschiedenis, &Geschiedenis::Bewaard);
        QTRY_COMPARE_WITH_TIMEOUT(bewaard.count(), 5, 60000);
        QVERIFY(WachtOp(geschiedenis));
        QVERIFY(Journalen(Reserve()).isEmpty());
    }
    QCOMPARE(Scores(pad), Reeks(1, 5));
}

void TstOpslag::slotBijHetEinde()
{
    // The program ends while another copy holds the history longer than a try waits: the answers
    // go into a journal beside it, and the next start stores them, once, whatever happens after.
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    }
    {
        Slot slot(Pad());
        QVERIFY(slot.Vast());
        Opslagen opslagen;
        opslagen.Historie = std::make_unique<Geschiedenis>(Pad(), Snel());
        // In class mode: the class goes with the kept answers.
        opslagen.Historie->ZetKlas(QStringLiteral("groep 6"));
        QSignalSpy opgehouden(opslagen.Historie.get(), &Geschiedenis::Opgehouden);
        BewaarAntwoorden(*opslagen.Historie, QStringLiteral("Slot"), 3);
        QVERIFY(opgehouden.wait(60000));
        QVERIFY(opslagen.Sluit().Alles());
        QCOMPARE(Journalen(Data()).size(), 1);
        QVERIFY(Journalen(Reserve()).isEmpty());
        QVERIFY(slot.Laat());
    }
    QCOMPARE(Scores(Pad()), QList<int>());
    for (int start = 0; start < 2; ++start) {
        Geschiedenis geschiedenis(Pad(), Snel());
        QVERIFY(WachtOp(geschiedenis));
        QCOMPARE(Scores(Pad()), Reeks(1, 3));
        QVERIFY(Journalen(Data()).isEmpty());
    }
    EigenVerbinding db(Pad(), true);
    QCOMPARE(
        db.Waarde(QStringLiteral("SELECT count(*) FROM antwoord WHERE klas = 'groep 6'")).toInt(),
        3);
}

void TstOpslag::stopsignaal_data()
{
    QTest::addColumn<int>("signaal");
    QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
    QTest::newRow("SIGHUP (the terminal goes)") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
}

void TstOpslag::stopsignaal()
{
    // The desktop asks the program to end while its answers wait for another copy: it closes as
    // it always does, the answers are kept, and the next start stores them.
    QFETCH(int, signaal);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    }
    Slot slot(Pad());
    QVERIFY(slot.Vast());
    QProcess programma;
    programma.start(QStringLiteral(ZW_HULP),
                    {QStringLiteral("stop"), Pad(), QStringLiteral("4"), Reserve()});
    QVERIFY(programma.waitForReadyRead(60000));
    QCOMPARE(programma.readLine().trimmed(), QByteArray("wacht"));
    QCOMPARE(::kill(pid_t(programma.processId()), signaal), 0);
    QVERIFY(programma.waitForFinished(60000));
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 0);
    QCOMPARE(programma.readAll().trimmed(), QByteArray("gesloten historie=1"));
    QCOMPARE(Journalen(Data()).size(), 1);
    QVERIFY(slot.Laat());

    Geschiedenis geschiedenis(Pad(), Snel());
    QVERIFY(WachtOp(geschiedenis));
    QCOMPARE(Scores(Pad()), Reeks(1, 4));
    QVERIFY(Journalen(Data()).isEmpty());
}

void TstOpslag::journaalTweemaalGelezen()
{
    // A start that stored a journal's answers but was killed before it removed the journal, and
    // a journal that lies beside the history and in the user's folder both: every answer once.
    QList<Antwoordregel> regels;
    for (int i = 1; i <= 6; ++i)
        regels.append(RegelUit(Antwoord(i), QStringLiteral("Twee")));
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(regels.mid(0, 4)), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QVERIFY(!Antwoordjournaal::Schrijf(Pad(), QString(), regels).isEmpty());
    // The same answers from a later run whose journal could only go to the user's folder.
    const QString tweede = Antwoordjournaal::Schrijf(Pad(), QString(), regels.mid(3));
    QVERIFY(QDir().mkpath(Reserve()));
    QVERIFY(QFile::rename(tweede, Reserve() + QStringLiteral("/geschiedenis.wachtend-") +
                                      tweede.section(QStringLiteral(".wachtend-"), 1)));
    QCOMPARE(Journalen(Data()).size(), 1);
    QCOMPARE(Journalen(Reserve()).size(), 1);
    {
        Geschiedenis geschiedenis(Pad(), Snel());
        QVERIFY(WachtOp(geschiedenis));
    }
    QCOMPARE(Scores(Pad()), Reeks(1, 6));
    QVERIFY(Journalen(Data()).isEmpty());
    QVERIFY(Journalen(Reserve()).isEmpty());
}

void TstOpslag::journaalVanEenAndereGeschiedenis()
{
    // The user's data folder may hold the journal of another history (a second profile): it is
    // left for that one.
    // Its own folder cannot be made (a file stands there), so its journal goes to the user's.
    QVERIFY(SchrijfBestand(m_map->path() + QStringLiteral("/ander"), "geen map"));
    const QString ander = m_map->path() + QStringLiteral("/ander/geschiedenis.sqlite");
    const QString journaal = Antwoordjournaal::Schrijf(
        ander, Reserve(), {RegelUit(Antwoord(9), QStringLiteral("Ander"))});
    QVERIFY(journaal.startsWith(Reserve()));
    {
        Geschiedenis geschiedenis(Pad(), Snel());
        QVERIFY(WachtOp(geschiedenis));
    }
    QCOMPARE(Scores(Pad()), QList<int>());
    QVERIFY(QFileInfo::exists(journaal));
}

void TstOpslag::onleesbaarJournaal()
{
    // A journal that is not one (cut short by a disk that broke, garbage) is put aside once; the
    // history starts as usual.
    const QString pad = Pad() + QStringLiteral(".wachtend-20260101000000000-kapot");
    QVERIFY(SchrijfBestand(pad, "{\"geschiedenis\": \"/x\", \"antwoorden\": [ {\"id\""));
    {
        Geschiedenis geschiedenis(Pad(), Snel());
        QSignalSpy bewaard(&geschiedenis, &Geschiedenis::Bewaard);
        BewaarAntwoorden(geschiedenis, QStringLiteral("Heel"), 2);
        QTRY_COMPARE_WITH_TIMEOUT(bewaard.count(), 2, 60000);
    }
    QVERIFY(!QFileInfo::exists(pad));
    QVERIFY(QFileInfo::exists(pad + QStringLiteral(".onleesbaar")));
    QCOMPARE(Scores(Pad()), Reeks(1, 2));
}

void TstOpslag::hangendeOpslagBinnenBudget()
{
    // The history's thread hangs (a disk that does not answer) when the program ends: the other
    // stores close all the same, closing returns by its budget, and the answers the history had
    // not stored are kept from outside its thread. When the thread comes loose later and stores
    // them after all, the next start still has every answer once.
    Opslagen opslagen;
    opslagen.Scores =
        std::make_unique<ScoreOpslag>(ScoreOpslag::Plaatsen{Data(), false, Reserve()});
    opslagen.Historie = std::make_unique<Geschiedenis>(Pad(), Snel());
    QVERIFY(WachtOp(*opslagen.Historie));

    QSemaphore binnen;
    QSemaphore los;
    opslagen.Historie->Vraag(
        nullptr,
        [&](Geschiedenisbestand &) {
            binnen.release();
            los.acquire();
            return 0;
        },
        [](int) {});
    binnen.acquire(); // the thread is stuck now
    BewaarAntwoorden(*opslagen.Historie, QStringLiteral("Hang"), 3);
    QSignalSpy geschreven(opslagen.Scores.get(), &ScoreOpslag::Geschreven);
    opslagen.Scores->BewaarScore(QStringLiteral("Hang"), 77, 2);

    const Opslagen::Afsluiting afsluiting = opslagen.Sluit(300);
    QVERIFY(!afsluiting.Historie);
    QVERIFY(afsluiting.Scores);
    QVERIFY(Inhoud(Data() + QStringLiteral("/scores1.dat")).contains("\"Hang\",77,2"));
    QCOMPARE(Journalen(Data()).size(), 1);
    QCOMPARE(Werkdraad::Achtergelaten(), 1);

    los.release();
    Werkdraad::RuimAchtergelatenOp();
    QCOMPARE(Werkdraad::Achtergelaten(), 0);
    QCOMPARE(Scores(Pad()), Reeks(1, 3));
    {
        Geschiedenis geschiedenis(Pad(), Snel());
        QVERIFY(WachtOp(geschiedenis));
    }
    QCOMPARE(Scores(Pad()), Reeks(1, 3));
    QVERIFY(Journalen(Data()).isEmpty());
}

void TstOpslag::meldingInHetHoofdvenster()
{
    // The history cannot be made (a folder stands where it goes): the main window says so in a
    // line over the photo, in Dutch, and the drill goes on: no box, the answer buttons work.
    Proefmap map;
    QVERIFY(map.Klaar());
    QVERIFY(QDir().mkpath(Pad()));
    map.Ctx.Historie = std::make_unique<Geschiedenis>(Pad(), Snel());
    QPointer<frmZwenteren> venster;
    QVERIFY(map.MaakHoofdvenster(venster));
    auto *regel = venster->findChild<QLabel *>(QStringLiteral("lblGeschiedenis"));
    QVERIFY(regel);
    QTRY_VERIFY_WITH_TIMEOUT(regel->isVisible(), 60000);
    QVERIFY2(regel->text().contains(QLatin1String("geschiedenis")), qPrintable(regel->text()));
    QVERIFY(!QApplication::activeModalWidget());

    Beantwoorder beantwoorder;
    QSignalSpy bewaard(map.Ctx.Scores.get(), &ScoreOpslag::TabelGewijzigd);
    venster->findChild<QAbstractButton *>(QStringLiteral("cmdAntwoord0"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!beantwoorder.Boxen.isEmpty(), 60000);
    QVERIFY(regel->isVisible());
}

QTEST_MAIN(TstOpslag)
#include "tst_opslag.moc"
