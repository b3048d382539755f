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

#include <SDL_mixer.h>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Proefgeluid;

namespace
{
// A tune long enough to be still playing while a test looks at it: low notes, 4 s.
QByteArray LangDeuntje()
{
    return Midi({36, 40, 43, 48, 36, 40, 43, 48}, 500, 0);
}

// What `doe` writes on standard error.
QByteArray VangStderr(const std::function<void()> &doe, const QString &log)
{
    std::fflush(stderr);
    const int oud = ::dup(STDERR_FILENO);
    FILE *f = std::fopen(QFile::encodeName(log).constData(), "w");
    if (!f)
        return "(niet te vangen)";
    ::dup2(::fileno(f), STDERR_FILENO);
    doe();
    std::fflush(stderr);
    ::dup2(oud, STDERR_FILENO);
    ::close(oud);
    std::fclose(f);
    QFile logBestand(log);
    return logBestand.open(QIODevice::ReadOnly) ? logBestand.readAll() : QByteArray();
}

// The strongest of the given tones in each window of `venster` frames, as an index into
// `tonen`, or -1 where none is clearly heard.
QVector<int> Tonen(const QVector<int> &uit, const QVector<double> &tonen, int venster = 2205)
{
    QVector<int> reeks;
    for (int i = 0; i + venster <= uit.size(); i += venster) {
        int beste = -1;
        double sterkst = 500;
        for (int t = 0; t < tonen.size(); ++t) {
            const double s = Toonsterkte(uit, i, venster, tonen[t]);
            if (s > sterkst) {
                sterkst = s;
                beste = t;
            }
        }
        reeks.append(beste);
    }
    return reeks;
}

// The tones one after another, each once however long it sounds, silences left out.
QVector<int> Volgorde(const QVector<int> &reeks)
{
    QVector<int> volgorde;
    for (int t : reeks)
        if (t >= 0 && (volgorde.isEmpty() || volgorde.last() != t))
            volgorde.append(t);
    return volgorde;
}
} // namespace

// Sound effects and music on SDL's silent drivers: "dummy" where nothing has to be heard,
// "disk" where the output is read back and measured.
class TstMedia : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    QString m_werkMap;
    // An odd name for the program's folder, as a child's computer may well have.
    const QString ProgrammaMap = QStringLiteral("Mijn programma's ë & co");

    QString Pad(const QString &naam) const { return m_map->filePath(naam); }
    QString SoundFontPad(const QString &naam) const { return Pad(QStringLiteral("sf2/") + naam); }
    QString Uitvoer() const { return Pad(QStringLiteral("uitvoer.raw")); }
    QString ProgrammaDeuntje(const QString &naam) const
    {
        return Pad(ProgrammaMap + QStringLiteral("/Geluid/") + naam);
    }

    // Waits until the disk driver has written `ms` more of sound.
    void WachtOpUitvoer(int ms)
    {
        const qint64 tot = QFileInfo(Uitvoer()).size() + qint64(ms) * 44100 / 1000 * 4;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(Uitvoer()).size() >= tot, 30000);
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
        // The music plays on a SoundFont of the test's own: one sine, 441 Hz on key 69.
        QVERIFY(QDir(m_map->path()).mkpath(QStringLiteral("sf2")));
        QVERIFY(SchrijfBestand(SoundFontPad(QStringLiteral("proef.sf2")), SoundFont(100)));
        AudioApparaat::ZetSoundFontLijst({SoundFontPad(QStringLiteral("proef.sf2"))});
    }

    void cleanup()
    {
        AudioApparaat::Sluit();
        AudioApparaat::ZetSoundFontLijst({});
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
        // Nothing is played and nothing waited for; a call that hung would end the test at its
        // time limit.
        SpeelGeluid(buffer);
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
        AudioApparaat::Sluit();

        const QVector<int> uit = LeesUitvoer(Uitvoer());
        const auto begin =
            std::find_if(uit.begin(), uit.end(), [](int s) { return std::abs(s) > 1000; });
        QVERIFY(begin != uit.end());
        const int start = int(begin - uit.begin());
        QVERIFY(start + toon.size() <= uit.size());
        // Unchanged but for the effects' volume.
        for (int i = 0; i < toon.size(); ++i)
            QVERIFY2(std::abs(uit[start + i] - toon[i] * AudioApparaat::EffectVolume / 128) <= 2,
                     qPrintable(QString::number(i)));
    }

    // An effect over the music: both are heard, and the tune plays on after the effect.
    void effectOverMuziek()
    {
        QVERIFY(OpenSchijf(true));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        frmMuziek venster;
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        WachtOpUitvoer(300);
        const GeluidBuffer effect(Wav(Toon(400, 3000)));
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(effect);
        QVERIFY2(klok.elapsed() >= 300, qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        WachtOpUitvoer(300);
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
        QTRY_COMPARE(speler.Toestand(), MuziekSpeler::Speelt);
        Muziek::MuziekAanUit();
        QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);

        Muziek::KiesOptie(QStringLiteral("3"));
        Muziek::KeuzeOK();
        QTRY_COMPARE(speler.Toestand(), MuziekSpeler::Speelt);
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
        QTRY_COMPARE(speler.Toestand(), MuziekSpeler::Speelt);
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
        QTRY_COMPARE(venster->MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        QCOMPARE(venster->MediaPlayer1.Bestand(), ProgrammaDeuntje(QStringLiteral("cooleys.mid")));

        {
            frmMuziek tweede;
        }
        QCOMPARE(frmMuziek::Instantie(), venster.get());
        QTRY_COMPARE(venster->MediaPlayer1.Toestand(), MuziekSpeler::Speelt);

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
            QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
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
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        Muziek::KiesOptie(txtMuziek);
        Muziek::KeuzeOK();
        QCOMPARE(QFileInfo(venster.MediaPlayer1.Bestand()).fileName(), verwacht);
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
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
        QCOMPARE(Paden::MuziekBestand(QStringLiteral("cooleys.mid")),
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

    // A tune that is no tune: it ends as soon as it starts, nothing is heard, nothing hangs,
    // and the program goes on. (The start tune here is silent as well.)
    void kapotDeuntje()
    {
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("ballet.mid")),
                               "MThd? nee, dit is tekst en geen muziek."));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")),
                               Midi({60}, 1000, 0, 0)));
        QVERIFY(OpenSchijf(false));
        frmMuziek venster;
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        Muziek::KiesOptie(QStringLiteral("2"));
        Muziek::KeuzeOK();
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        Muziek::MuziekAanUit();
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        WachtOpUitvoer(200);
        AudioApparaat::Sluit();
        QVERIFY(GrootsteUitslag(Uitvoer()) <= 2);
    }

    // A driver that does not exist: the silent device, one line on standard error, and the
    // sounds and the music work on it.
    void geenApparaat()
    {
        qputenv("SDL_AUDIODRIVER", "bestaat-niet");
        bool eerste = false;
        bool tweede = false;
        const QByteArray log = VangStderr(
            [&] {
                eerste = AudioApparaat::Open();
                AudioApparaat::Sluit();
                tweede = AudioApparaat::Open();
            },
            Pad(QStringLiteral("stderr.txt")));
        QVERIFY(eerste);
        QVERIFY(tweede);
        QVERIFY(AudioApparaat::IsStil());
        QCOMPARE(log.count("geen geluidsapparaat"), 1);

        // The silent device plays the effect to its end as well.
        SpeelGeluid(GeluidBuffer(Wav(Toon(200, 440))));

        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), LangDeuntje()));
        frmMuziek venster;
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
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
        SpeelGeluid(buffer); // returns at once, and nothing breaks
        frmMuziek venster;
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
        Muziek::MuziekAanUit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);

        QVERIFY(AudioApparaat::Open());
        Muziek::MuziekAanUit();
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        QElapsedTimer klok;
        klok.start();
        SpeelGeluid(buffer);
        QVERIFY2(klok.elapsed() >= 200, qPrintable(QString::number(klok.elapsed())));
    }

    // The SoundFont the program depends on first, the desktop's default only without it; with
    // neither, one Dutch line and silent music. The two differ in pitch, so the output tells
    // which one plays.
    void soundFontKeuze_data()
    {
        QTest::addColumn<QStringList>("aanwezig");
        QTest::addColumn<int>("verwacht"); // index in the list; -1 for none
        QTest::newRow("beide: de kleine") << QStringList{"TimGM6mb.sf2", "default-GM.sf2"} << 0;
        QTest::newRow("alleen de standaard") << QStringList{"default-GM.sf2"} << 1;
        QTest::newRow("kleine is een map")
            << QStringList{"default-GM.sf2", "map:TimGM6mb.sf2"} << 1;
        QTest::newRow("kleine is kapot")
            << QStringList{"default-GM.sf2", "kapot:TimGM6mb.sf2"} << 1;
        QTest::newRow("geen") << QStringList{} << -1;
        QTest::newRow("enige is kapot") << QStringList{"kapot:default-GM.sf2"} << -1;
    }

    void soundFontKeuze()
    {
        QFETCH(QStringList, aanwezig);
        QFETCH(int, verwacht);
        const QStringList lijst{SoundFontPad(QStringLiteral("TimGM6mb.sf2")),
                                SoundFontPad(QStringLiteral("default-GM.sf2"))};
        const int perioden[] = {100, 50}; // 441 and 882 Hz
        for (int i = 0; i < 2; ++i) {
            const QString naam = QFileInfo(lijst[i]).fileName();
            if (aanwezig.contains(naam))
                QVERIFY(SchrijfBestand(lijst[i], SoundFont(perioden[i])));
            else if (aanwezig.contains(QStringLiteral("map:") + naam))
                QVERIFY(QDir().mkpath(lijst[i]));
            else if (aanwezig.contains(QStringLiteral("kapot:") + naam))
                QVERIFY(SchrijfBestand(lijst[i], "RIFF\x10\0\0\0WAVEfmt dit is geen SoundFont"));
        }
        AudioApparaat::ZetSoundFontLijst(lijst);
        QVERIFY(
            SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")), Midi({69}, 20000, 0)));

        bool open = false;
        const QByteArray log =
            VangStderr([&] { open = OpenSchijf(false); }, Pad(QStringLiteral("stderr.txt")));
        QVERIFY(open);
        QCOMPARE(AudioApparaat::SoundFont(), verwacht < 0 ? QString() : lijst[verwacht]);
        frmMuziek venster;
        // SDL's disk driver says where it writes; that is not the program's.
        QByteArrayList regels;
        for (const QByteArray &regel : log.split('\n'))
            if (regel.startsWith("Zwenteren"))
                regels.append(regel);
        if (verwacht < 0) {
            QCOMPARE(regels.size(), 1);
            QVERIFY2(regels[0].startsWith("Zwenteren: geen bruikbare SoundFont gevonden") &&
                         regels[0].endsWith("het programma gaat verder zonder muziek."),
                     log.constData());
            // The program goes on: every music call works, and nothing is heard.
            QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
            Muziek::KiesOptie(QStringLiteral("2"));
            Muziek::KeuzeOK();
            Muziek::MuziekAanUit();
            QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);
            QCOMPARE(Mix_PlayingMusic(), 0);
        } else {
            QVERIFY2(regels.isEmpty(), log.constData());
            QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        }
        WachtOpUitvoer(500);
        AudioApparaat::Sluit();

        const QVector<int> reeks = Tonen(LeesUitvoer(Uitvoer()), {441, 882});
        QCOMPARE(Volgorde(reeks), verwacht < 0 ? QVector<int>{} : QVector<int>{verwacht});
    }

    // A tune set anew starts from its beginning, also the one that is playing; switched off and
    // on it goes on where it was. The tune: three notes of 3 s, 220, 441 and 882 Hz.
    void herstart_data()
    {
        QTest::addColumn<bool>("zelfdeGekozen");
        QTest::newRow("zelfde deuntje opnieuw gekozen") << true;
        QTest::newRow("uit en weer aan") << false;
    }

    void herstart()
    {
        QFETCH(bool, zelfdeGekozen);
        const QVector<double> tonen{220.5, 441, 882};
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")),
                               Midi({60}, 1000, 0, 0)));
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("highreel.mid")),
                               Midi({57, 69, 81}, 3000, 0)));
        QVERIFY(OpenSchijf(false));
        frmMuziek venster;
        MuziekSpeler &speler = venster.MediaPlayer1;
        Muziek::KiesOptie(QStringLiteral("3"));
        Muziek::KeuzeOK();
        // On to the second note.
        QTRY_VERIFY_WITH_TIMEOUT(Tonen(LeesUitvoer(Uitvoer(), 2205), tonen).value(0) == 1, 30000);
        if (zelfdeGekozen) {
            Muziek::KiesOptie(QStringLiteral("3"));
            Muziek::KeuzeOK();
        } else {
            Muziek::MuziekAanUit();
            QCOMPARE(speler.Toestand(), MuziekSpeler::Gestopt);
            Muziek::MuziekAanUit();
        }
        QTRY_COMPARE(speler.Toestand(), MuziekSpeler::Speelt);
        WachtOpUitvoer(1500);
        AudioApparaat::Sluit();

        const QVector<int> volgorde = Volgorde(Tonen(LeesUitvoer(Uitvoer()), tonen));
        QVERIFY(volgorde.size() >= 2);
        QCOMPARE(volgorde.mid(0, 2), (QVector<int>{0, 1}));
        // From the beginning: the first note again; going on: the second note, perhaps the third.
        QCOMPARE(volgorde.mid(2).value(0, 1), zelfdeGekozen ? 0 : 1);
        QCOMPARE(volgorde.size(), zelfdeGekozen ? 3 : 2);
    }

    // Five choices in a row, faster than the tunes load: the last one plays, and the window's
    // calls return without waiting for any of them.
    void laatsteKeuzeWint()
    {
        const char *const namen[] = {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                                     "duits.mid"};
        const int toetsen[] = {57, 62, 67, 72, 76};
        QVector<double> tonen;
        for (int i = 0; i < 5; ++i) {
            QVERIFY(SchrijfBestand(ProgrammaDeuntje(QLatin1String(namen[i])),
                                   Midi({toetsen[i]}, 20000, 0)));
            tonen.append(441 * std::pow(2.0, (toetsen[i] - 69) / 12.0));
        }
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")),
                               Midi({60}, 1000, 0, 0)));
        QVERIFY(OpenSchijf(false));
        frmMuziek venster;
        for (int tag = 1; tag <= 5; ++tag) {
            Muziek::KiesOptie(QString::number(tag));
            Muziek::KeuzeOK();
        }
        QCOMPARE(venster.MediaPlayer1.Bestand(), ProgrammaDeuntje(QStringLiteral("duits.mid")));
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        WachtOpUitvoer(500);
        AudioApparaat::Sluit();

        const QVector<int> laatst = Tonen(LeesUitvoer(Uitvoer(), 8820), tonen);
        QCOMPARE(Volgorde(laatst), QVector<int>{4});
    }

    // The device closes while tunes are still loading: the loading thread is waited for and
    // nothing is left behind (the sanitizer's leak check sees to the latter); reopened, the
    // music plays again.
    void sluitenTijdensLaden()
    {
        for (const char *naam : {"ballet.mid", "cooleys.mid"})
            QVERIFY(SchrijfBestand(ProgrammaDeuntje(QLatin1String(naam)), LangDeuntje()));
        QVERIFY(AudioApparaat::Open());
        Muziek::VoorLaadStartMuziek();
        frmMuziek venster;
        Muziek::KiesOptie(QStringLiteral("2"));
        Muziek::KeuzeOK();
        AudioApparaat::Sluit();
        QCOMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Gestopt);

        QVERIFY(AudioApparaat::Open());
        Muziek::KeuzeOK();
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
    }

    // Music and effect together never clip, and the effect stands well above the music: a
    // tune that reaches nearly full scale at the mixer's full volume, under an effect at full
    // scale.
    void hoofdruimte()
    {
        QVERIFY(SchrijfBestand(SoundFontPad(QStringLiteral("luid.sf2")), SoundFont(100, 1.0)));
        AudioApparaat::ZetSoundFontLijst({SoundFontPad(QStringLiteral("luid.sf2"))});
        QVERIFY(SchrijfBestand(ProgrammaDeuntje(QStringLiteral("cooleys.mid")),
                               Midi({69}, 20000, 0, 127)));
        QVERIFY(OpenSchijf(false));
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        {
            frmMuziek venster;
            QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
            WachtOpUitvoer(1000);
        }
        AudioApparaat::Sluit();
        const int volleMuziek = GrootsteUitslag(Uitvoer());
        QVERIFY2(volleMuziek > 32767 / 2 && volleMuziek < 32767,
                 qPrintable(QString::number(volleMuziek)));

        QVERIFY(OpenSchijf(false));
        const GeluidBuffer effect(Wav(Toon(300, 3000, 1.0)));
        frmMuziek venster;
        QTRY_COMPARE(venster.MediaPlayer1.Toestand(), MuziekSpeler::Speelt);
        WachtOpUitvoer(500);
        SpeelGeluid(effect);
        WachtOpUitvoer(100);
        AudioApparaat::Sluit();

        const int samen = GrootsteUitslag(Uitvoer());
        QVERIFY2(samen < 32767, qPrintable(QString::number(samen)));
        const QVector<int> uit = LeesUitvoer(Uitvoer());
        double muziek = 0, metEffect = 0;
        for (int i = 0; i + 2205 <= uit.size(); i += 2205) {
            muziek = std::max(muziek, Toonsterkte(uit, i, 2205, 441));
            metEffect = std::max(metEffect, Toonsterkte(uit, i, 2205, 3000));
        }
        const double verschil = 20 * std::log10(metEffect / muziek);
        QVERIFY2(verschil >= 6, qPrintable(QStringLiteral("%1 dB (muziek %2, effect %3)")
                                               .arg(verschil)
                                               .arg(muziek)
                                               .arg(metEffect)));
    }
};

QTEST_GUILESS_MAIN(TstMedia)
#include "tst_media.moc"
