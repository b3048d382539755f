#include "AudioApparaat.h"
#include "Geluid.h"
#include "Muziek.h"
#include "Paden.h"
#include "Proefgeluid.h"
#include "frmMuziek.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <SDL_mixer.h>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Proefgeluid;

namespace
{
// A tune long enough to be still playing while a test looks at it: low piano notes, 4 s.
QByteArray LangDeuntje()
{
    return Midi({36, 40, 43, 48, 36, 40, 43, 48}, 500, 0);
}
} // namespace

// Sound effects and music on SDL's silent drivers: "dummy" where nothing has to be heard,
// "disk" where the output is read back and measured.
class TestMedia : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    QString m_werkMap;
    // An odd name for the program's folder, as a child's computer may well have.
    const QString ProgrammaMap = QStringLiteral("Mijn programma's ë & co");

    QString Pad(const QString &naam) const { return m_map->filePath(naam); }
    QString Uitvoer() const { return Pad(QStringLiteral("uitvoer.raw")); }
    QString ProgrammaDeuntje(const QString &naam) const
    {
        return Pad(ProgrammaMap + QStringLiteral("/Geluid/") + naam);
    }

    // The disk driver at about a sound card's pace, or about ten times as fast.
    bool OpenSchijf(bool echteTijd)
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Uitvoer()));
        if (echteTijd)
            qunsetenv("SDL_DISKAUDIODELAY");
        else
            qputenv("SDL_DISKAUDIODELAY", "1");
        return AudioApparaat::Open();
    }

private slots:
    void init()
    {
        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(m_map->isValid());
        QVERIFY(QDir(m_map->path()).mkpath(ProgrammaMap + QStringLiteral("/Geluid")));
        QVERIFY(QDir(m_map->path()).mkpath(QStringLiteral("werkmap")));
        Paden::ZetProgrammaMap(Pad(ProgrammaMap));
        // Started from a folder without tunes, unless a test puts them there.
        m_werkMap = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Pad(QStringLiteral("werkmap"))));
        qputenv("SDL_AUDIODRIVER", "dummy");
        qunsetenv("SDL_DISKAUDIODELAY");
    }

    void cleanup()
    {
        AudioApparaat::Sluit();
        QDir::setCurrent(m_werkMap);
        Paden::ZetProgrammaMap(QString());
        m_map.reset();
    }

    void laadGeluid_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QByteArray>("verwacht");
        QTest::addColumn<int>("duurMs");

        // The last samples are 0x2020: the file ends in spaces.
        QVector<qint16> spaties = Toon(100, 440);
        spaties.last() = 0x2020;
        spaties[spaties.size() - 2] = 0x2020;
        const QByteArray eindigtOpSpaties = Wav(spaties);
        QTest::newRow("wav eindigt op spaties")
            << "bestand" << eindigtOpSpaties << eindigtOpSpaties << 100;
        const QByteArray wav2048 = Wav(QVector<qint16>((2048 - 44) / 2, 1000));
        QTest::newRow("wav van precies 2048 bytes") << "bestand" << wav2048 << wav2048 << 22;
        QTest::newRow("spaties aan beide kanten")
            << "bestand" << QByteArray("  geen geluid  ") << QByteArray("  geen geluid  ") << 0;
        QTest::newRow("leeg bestand") << "bestand" << QByteArray() << QByteArray() << 0;
        QTest::newRow("ontbreekt") << "niets" << QByteArray() << QByteArray() << 0;
        QTest::newRow("map met die naam") << "map" << QByteArray() << QByteArray() << 0;
        QTest::newRow("pijp met die naam") << "pijp" << QByteArray() << QByteArray() << 0;
    }

    void laadGeluid()
    {
        QFETCH(QString, soort);
        QFETCH(QByteArray, inhoud);
        QFETCH(QByteArray, verwacht);
        QFETCH(int, duurMs);
        const QString pad = Paden::GeluidBestand(QStringLiteral("goed.wav"));
        if (soort == QLatin1String("bestand"))
            QVERIFY(SchrijfBestand(pad, inhoud));
        else if (soort == QLatin1String("map"))
            QVERIFY(QDir().mkpath(pad));
        else if (soort == QLatin1String("pijp"))
            QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);

        const GeluidBuffer buffer = LaadGeluid(QStringLiteral("goed.wav"));
        QCOMPARE(buffer.Bytes(), verwacht);
        QCOMPARE(buffer.IsLeeg(), verwacht.isEmpty());
        QCOMPARE(buffer.DuurMs(), duurMs);
        QVERIFY(QFileInfo(pad).exists() == (soort != QLatin1String("niets"))); // nothing created
    }

    void speelOngeldigGeluid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray teKort = Wav(Toon(10, 440));
        const char tienSeconden[4] = {'\x20', '\xBF', '\x0D', '\x00'}; // 882000 bytes promised
        teKort.replace(40, 4, tienSeconden, 4);
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("geen wav") << QByteArray("dit is geen geluid, wel tekst");
        QTest::newRow("afgebroken kop") << Wav(Toon(100, 440)).left(30);
        QTest::newRow("riff maar geen wave") << QByteArray("RIFF\x10\0\0\0AVI LIST\0\0\0\0", 20);
        QTest::newRow("kop belooft meer dan er is") << teKort;
    }

    void speelOngeldigGeluid()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(AudioApparaat::Open());
        const GeluidBuffer buffer(bytes);
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(buffer);
        QVERIFY2(klok.elapsed() < 1000, "an invalid sound blocks the program");
    }

    // The effect's samples reach the output unchanged, and the call waits for the sound.
    void effectBereiktUitvoer()
    {
        QVERIFY(OpenSchijf(true));
        const QVector<qint16> toon = Toon(400, 1000);
        const GeluidBuffer buffer(Wav(toon));
        QCOMPARE(buffer.DuurMs(), 400);
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(buffer);
        const qint64 duur = klok.elapsed();
        // The call waits for the sound. SDL's silent drivers wait whole milliseconds per block,
        // 5 for 5.8, and so run a little faster than a sound card.
        QVERIFY2(duur >= 300, qPrintable(QString::number(duur)));
        QVERIFY2(duur < 2000, qPrintable(QString::number(duur)));
        AudioApparaat::Sluit();

        const QVector<int> uit = LeesUitvoer(Uitvoer());
        const auto begin =
            std::find_if(uit.begin(), uit.end(), [](int s) { return std::abs(s) > 1000; });
        QVERIFY(begin != uit.end());
        const int start = int(begin - uit.begin());
        QVERIFY(start + toon.size() <= uit.size());
        for (int i = 0; i < toon.size(); ++i)
            QVERIFY2(std::abs(uit[start + i] - toon[i]) <= 2, qPrintable(QString::number(i)));
    }

    // An effect over the music: both are heard, and the tune plays on after the effect.
    void effectOverMuziek()
    {
        QVERIFY(OpenSchijf(true));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        frmMuziek venster;
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        QThread::msleep(300);
        const GeluidBuffer effect(Wav(Toon(400, 3000)));
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(effect);
        QVERIFY2(klok.elapsed() >= 300, qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        QThread::msleep(300);
        AudioApparaat::Sluit();

        const QVector<int> uit = LeesUitvoer(Uitvoer());
        constexpr int Venster = 882; // 20 ms
        QVector<int> metToon;
        for (int i = 0; i + Venster <= uit.size(); i += Venster)
            if (Toonsterkte(uit, i, Venster, 3000) > 8000)
                metToon.append(i);
        QVERIFY2(metToon.size() >= 18 && metToon.size() <= 22,
                 qPrintable(QString::number(metToon.size())));
        const QVector<int> ervoor = uit.mid(metToon.first() - 8820, 8820);
        const QVector<int> erna = uit.mid(metToon.last() + 2 * Venster, 8820);
        QVERIFY(Omhullende(ervoor, ervoor.size()).value(0) > 100); // music before the effect
        QVERIFY(Omhullende(erna, erna.size()).value(0) > 100);     // and after it
    }

    // The chosen tune, one short note, plays 20 times and then reads as stopped; the toggle
    // starts it again.
    void gekozenDeuntjeTwintigKeer()
    {
        QVERIFY(OpenSchijf(false));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")),
                               Midi({60}, 1000, 0, 0)));
        QVERIFY(
            SchrijfBestand(ProgrammaDeuntje(QStringLiteral("highreel.mid")), Midi({72}, 50, 300)));
        frmMuziek venster;
        MuziekSpeler &speler = venster.MediaPlayer1;
        Muziek::MuziekAanUit();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);

        Muziek::KiesOptie(QStringLiteral("3"));
        Muziek::KeuzeOK();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Speelt);
        QTRY_COMPARE_WITH_TIMEOUT(speler.Toestand(), MuziekSpeler::Gestopt, 120000);

        const QVector<double> omhullende = Omhullende(LeesUitvoer(Uitvoer()), 441);
        QVERIFY(!omhullende.isEmpty());
        const double luidst = *std::max_element(omhullende.begin(), omhullende.end());
        QVERIFY2(luidst > 1000, qPrintable(QString::number(luidst))); // FluidSynth is heard
        QCOMPARE(Inzetten(omhullende, luidst / 10), 20);

        Muziek::MuziekAanUit();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Speelt);
    }

    void aanUit_data()
    {
        QTest::addColumn<QString>("voorbereiding");
        QTest::addColumn<int>("verwacht");
        QTest::newRow("speelt: stop") << "" << MuziekSpeler::Gestopt;
        QTest::newRow("gestopt: speel") << "stop" << MuziekSpeler::Speelt;
        QTest::newRow("gepauzeerd: niets") << "pauze" << 1;
    }

    void aanUit()
    {
        QFETCH(QString, voorbereiding);
        QFETCH(int, verwacht);
        QVERIFY(AudioApparaat::Open());
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        frmMuziek venster;
        MuziekSpeler &speler = venster.MediaPlayer1;
        QCOMPARE(speler.Toestand(), MuziekSpeler::Speelt);
        if (voorbereiding == QLatin1String("stop"))
            speler.Stop();
        else if (voorbereiding == QLatin1String("pauze"))
            speler.Pauzeer();
        Muziek::MuziekAanUit();
        QCOMPARE(speler.Toestand(), verwacht);
        QCOMPARE(bool(Mix_PlayingMusic()), verwacht != MuziekSpeler::Gestopt);
    }

    // The window's Load and the start-up both run the start sequence: one player, playing the
    // start tune; a second window takes nothing over; unloading stops the tune.
    void opstart()
    {
        QVERIFY(AudioApparaat::Open());
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        auto venster = std::make_unique<frmMuziek>();
        Muziek::StartMuziek();
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
        QCOMPARE(frmMuziek::Instantie(), venster.get());
        QCOMPARE(venster->txtMuziek, QStringLiteral("7"));
        QCOMPARE(venster->MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        QCOMPARE(venster->MediaPlayer1.Bestand(), ProgrammaDeuntje(QStringLiteral("cooleys.mid")));

        {
            frmMuziek tweede;
        }
        QCOMPARE(frmMuziek::Instantie(), venster.get());
        QCOMPARE(venster->MediaPlayer1.Toestand(), MuziekSpeler::Speelt);

        venster.reset();
        QCOMPARE(frmMuziek::Instantie(), nullptr);
        QCOMPARE(Mix_PlayingMusic(), 0);
        Muziek::MuziekAanUit(); // without a music window: nothing
        QCOMPARE(Mix_PlayingMusic(), 0);
    }

    // The start tune loaded in the background while the start-up window shows: the music window
    // takes it and plays it; one that nobody took is freed when the device closes.
    void voorgeladenStartdeuntje_data()
    {
        QTest::addColumn<bool>("muziekVenster");
        QTest::newRow("genomen door het muziekvenster") << true;
        QTest::newRow("niet genomen") << false;
    }

    void voorgeladenStartdeuntje()
    {
        QFETCH(bool, muziekVenster);
        QVERIFY(AudioApparaat::Open());
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        Muziek::VoorLaadStartMuziek();
        if (muziekVenster) {
            frmMuziek venster;
            QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
            QCOMPARE(venster.MediaPlayer1.Bestand(),
                     ProgrammaDeuntje(QStringLiteral("cooleys.mid")));
        }
        AudioApparaat::Sluit(); // a tune still held would show as a leak
    }

    void gekozenBestand_data()
    {
        QTest::addColumn<QString>("txtMuziek");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("7") << "7"
                           << "pipeswed.mid";
        QTest::newRow("1") << "1"
                           << "wilucome.mid";
        QTest::newRow("5 met spaties") << " 5 "
                                       << "duits.mid";
        QTest::newRow("9: blijft") << "9"
                                   << "cooleys.mid";
        QTest::newRow("0: blijft") << "0"
                                   << "cooleys.mid";
        QTest::newRow("tekst: blijft") << "abc"
                                       << "cooleys.mid";
        QTest::newRow("leeg: blijft") << ""
                                      << "cooleys.mid";
    }

    // Chosen after the music was switched off: the choice plays all the same.
    void gekozenBestand()
    {
        QFETCH(QString, txtMuziek);
        QFETCH(QString, verwacht);
        QVERIFY(AudioApparaat::Open());
        for (const char *naam : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                                 "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"})
            QVERIFY(SchrijfBestand(ProgrammaDeuntje(QLatin1String(naam)), LangDeuntje()));
        frmMuziek venster;
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        Muziek::KiesOptie(txtMuziek);
        Muziek::KeuzeOK();
        QCOMPARE(QFileInfo(venster.MediaPlayer1.Bestand()).fileName(), verwacht);
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
    }

    void muziekPad_data()
    {
        QTest::addColumn<bool>("inWerkmap");
        QTest::addColumn<bool>("inProgramma");
        QTest::addColumn<bool>("uitWerkmap");
        QTest::newRow("in de werkmap") << true << false << true;
        QTest::newRow("alleen bij het programma") << false << true << false;
        QTest::newRow("in beide") << true << true << true;
        QTest::newRow("nergens") << false << false << true;
    }

    void muziekPad()
    {
        QFETCH(bool, inWerkmap);
        QFETCH(bool, inProgramma);
        QFETCH(bool, uitWerkmap);
        const QString werkmap = QDir::currentPath() + QStringLiteral("/Geluid/cooleys.mid");
        const QString programma = ProgrammaDeuntje(QStringLiteral("cooleys.mid"));
        if (inWerkmap) {
            QVERIFY(QDir().mkpath(QFileInfo(werkmap).path()));
            QVERIFY(SchrijfBestand(werkmap, LangDeuntje()));
        }
        if (inProgramma)
            QVERIFY(SchrijfBestand(programma, LangDeuntje()));
        QCOMPARE(Muziek::MuziekPad(QStringLiteral("cooleys.mid")),
                 uitWerkmap ? werkmap : programma);
    }

    // No tune anywhere (a pipe of that name at most): no music, no message, no hang, and every
    // music call still works.
    void ontbrekendDeuntje()
    {
        QVERIFY(AudioApparaat::Open());
        QVERIFY(QDir().mkpath(QStringLiteral("Geluid")));
        QCOMPARE(::mkfifo("Geluid/cooleys.mid", 0600), 0);
        frmMuziek venster;
        MuziekSpeler &speler = venster.MediaPlayer1;
        QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);
        Muziek::MuziekAanUit();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);
        Muziek::KiesOptie(QStringLiteral("2"));
        Muziek::KeuzeOK();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);
        QCOMPARE(Mix_PlayingMusic(), 0);
    }

    // A driver that does not exist: the silent device, one line on standard error, and the
    // sounds and the music work on it.
    void geenApparaat()
    {
        qputenv("SDL_AUDIODRIVER", "bestaat-niet");
        const QString log = Pad(QStringLiteral("stderr.txt"));
        std::fflush(stderr);
        const int oud = ::dup(STDERR_FILENO);
        FILE *f = std::fopen(QFile::encodeName(log).constData(), "w");
        QVERIFY(f);
        ::dup2(::fileno(f), STDERR_FILENO);
        const bool eerste = AudioApparaat::Open();
        AudioApparaat::Sluit();
        const bool tweede = AudioApparaat::Open();
        std::fflush(stderr);
        ::dup2(oud, STDERR_FILENO);
        ::close(oud);
        std::fclose(f);
        QVERIFY(eerste);
        QVERIFY(tweede);
        QVERIFY(AudioApparaat::IsStil());
        QFile logBestand(log);
        QVERIFY(logBestand.open(QIODevice::ReadOnly));
        QCOMPARE(logBestand.readAll().count("geen geluidsapparaat"), 1);

        const GeluidBuffer buffer(Wav(Toon(200, 440)));
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(buffer);
        QVERIFY(klok.elapsed() < 2000);

        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        frmMuziek venster;
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
    }

    // The audio device leaves the program's signals alone: a plain kill still ends it.
    // (Qt Test has handlers of its own; they are set aside meanwhile.)
    void signalenOngemoeid()
    {
        const int signalen[] = {SIGTERM, SIGINT};
        struct sigaction vanTest[2] = {};
        struct sigaction standaard = {};
        standaard.sa_handler = SIG_DFL;
        for (int i = 0; i < 2; ++i)
            QCOMPARE(::sigaction(signalen[i], &standaard, &vanTest[i]), 0);
        const bool open = AudioApparaat::Open();
        bool ongemoeid = true;
        for (int i = 0; i < 2; ++i) {
            struct sigaction erna = {};
            ::sigaction(signalen[i], &vanTest[i], &erna);
            ongemoeid = ongemoeid && erna.sa_handler == SIG_DFL;
        }
        QVERIFY(open);
        QVERIFY(ongemoeid);
    }

    // Before the device is open every call returns at once; what was set meanwhile is used
    // once it is open.
    void voorHetOpenen()
    {
        QVERIFY(!AudioApparaat::IsOpen());
        QVERIFY(
            SchrijfBestand(Paden::GeluidBestand(QStringLiteral("goed.wav")), Wav(Toon(300, 440))));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        const GeluidBuffer buffer = LaadGeluid(QStringLiteral("goed.wav"));
        QCOMPARE(buffer.DuurMs(), 300);
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(buffer);
        QVERIFY(klok.elapsed() < 250);
        frmMuziek venster;
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);

        QVERIFY(AudioApparaat::Open());
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        klok.restart();
        SpeelGeluid(buffer);
        QVERIFY2(klok.elapsed() >= 200, qPrintable(QString::number(klok.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestMedia)
#include "tst_media.moc"
