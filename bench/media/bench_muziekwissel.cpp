// How long a tune change holds the window's thread, how soon the new tune is heard, and the
// peak memory, for every SoundFont installed; and the levels of music and effects as mixed.
// Run by hand: bench_muziekwissel [--niveaus]
// Each SoundFont is measured in a process of its own, so that its peak memory is its own.

#include "AudioApparaat.h"
#include "Geluid.h"
#include "Muziek.h"
#include "Paden.h"
#include "Proefgeluid.h"
#include "frmMuziek.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// The tags of the music panel, top to bottom.
const char *const Tags[] = {"5", "1", "2", "7", "4", "6", "3"};

qint64 PiekGeheugenMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &regel : status.readAll().split('\n'))
        if (regel.startsWith("VmHWM:"))
            return regel.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

// Runs the event loop until `klaar` holds or `ms` have passed.
template <typename F> void WachtTot(F klaar, int ms)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1); // a window waits for events; it does not spin
    }
}

void Wacht(int ms)
{
    WachtTot([] { return false; }, ms);
}

// The measurement in one process: start-up as the program does it, then five tunes chosen one
// after another as a child would, then five in a burst.
int MeetWissel(const QString &soundFont)
{
    if (soundFont != QLatin1String("standaard"))
        AudioApparaat::ZetSoundFontLijst({soundFont});
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (!AudioApparaat::Open())
        return 1;

    // A tick every 10 ms stands for the title marquee: its longest gap is the longest freeze.
    QElapsedTimer tikKlok;
    qint64 vorigeTik = -1, grootsteGat = 0;
    QTimer tik;
    tik.setInterval(10);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        const qint64 nu = tikKlok.elapsed();
        if (vorigeTik >= 0)
            grootsteGat = std::max(grootsteGat, nu - vorigeTik);
        vorigeTik = nu;
    });

    qint64 langsteAanroep = 0;
    // Every call is followed by an empty one timed the same way: on a busy machine the
    // scheduler alone can hold a thread for tens of milliseconds, and that is not the music.
    qint64 langsteLeeg = 0;
    std::vector<qint64> aanroepen;
    auto meet = [&](auto aanroep) {
        QElapsedTimer klok;
        klok.start();
        aanroep();
        const qint64 duur = klok.nsecsElapsed() / 1000;
        langsteAanroep = std::max(langsteAanroep, duur);
        aanroepen.push_back(duur);
        klok.restart();
        langsteLeeg = std::max(langsteLeeg, klok.nsecsElapsed() / 1000);
    };
    // Reading the state is a music call too; the window reads it at every toggle.
    auto speelt = [&](MuziekSpeler &speler) {
        bool ja = false;
        meet([&] { ja = speler.Toestand() == MuziekSpeler::Speelt; });
        return ja;
    };

    Muziek::VoorLaadStartMuziek();
    Wacht(3000); // the start-up window
    tikKlok.start();
    tik.start();
    frmMuziek *venster = nullptr;
    meet([&] {
        venster = new frmMuziek;
        Muziek::StartMuziek();
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
    });
    MuziekSpeler &speler = venster->MediaPlayer1;
    WachtTot([&] { return speelt(speler); }, 10000);
    // The same ticks while the music only plays: what the machine itself adds.
    Wacht(300);
    grootsteGat = 0;
    Wacht(4000);
    const qint64 gatInRust = grootsteGat;
    grootsteGat = 0;

    std::vector<qint64> totGehoord;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        meet([&] {
            Muziek::KiesOptie(QString::fromLatin1(Tags[i]));
            Muziek::KeuzeOK();
        });
        WachtTot([&] { return speelt(speler); }, 10000);
        totGehoord.push_back(klok.elapsed());
        meet([] { Muziek::MuziekAanUit(); });
        meet([] { Muziek::MuziekAanUit(); });
        Wacht(700);
    }
    for (int i = 0; i < 5; ++i)
        meet([&] {
            Muziek::KiesOptie(QString::fromLatin1(Tags[(i + 2) % 7]));
            Muziek::KeuzeOK();
        });
    WachtTot([&] { return speelt(speler); }, 10000);
    Wacht(300);
    tik.stop();

    const QString inGebruik = AudioApparaat::SoundFont();
    QElapsedTimer klok;
    klok.start();
    delete venster;
    AudioApparaat::Sluit();
    const qint64 sluiten = klok.elapsed();

    std::sort(totGehoord.begin(), totGehoord.end());
    std::printf("  SoundFont in use:                        %s\n", qPrintable(inGebruik));
    std::sort(aanroepen.begin(), aanroepen.end());
    std::printf("  longest music call on the window thread: %.2f ms (99th percentile %.2f ms of "
                "%zu calls; an empty call timed alike: %.2f ms)\n",
                langsteAanroep / 1000.0, aanroepen[aanroepen.size() * 99 / 100] / 1000.0,
                aanroepen.size(), langsteLeeg / 1000.0);
    std::printf("  longest gap between 10 ms ticks:         %lld ms during the changes, %lld ms "
                "in 4 s of music alone\n",
                grootsteGat, gatInRust);
    std::printf("  choice to new tune playing:              median %lld ms, max %lld ms\n",
                totGehoord[totGehoord.size() / 2], totGehoord.back());
    std::printf("  closing the device at the end:           %lld ms\n", sluiten);
    std::printf("  peak memory:                             %lld MB\n", PiekGeheugenMB());
    return 0;
}

double Dbfs(double waarde)
{
    return waarde > 0 ? 20 * std::log10(waarde / 32768.0) : -999;
}

// Peaks of every tune, played once, and of both effects, at the program's volumes.
int MeetNiveaus(const QString &soundFont)
{
    AudioApparaat::ZetSoundFontLijst({soundFont});
    QTemporaryDir map;
    const QString uit = map.filePath(QStringLiteral("uit.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(uit));
    qputenv("SDL_DISKAUDIODELAY", "0");
    double grootste = 0;
    for (const char *naam : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                             "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"}) {
        if (!AudioApparaat::Open())
            return 1;
        {
            MuziekSpeler speler;
            speler.ZetBestand(Paden::MuziekBestand(QLatin1String(naam)));
            speler.ZetAantalKeer(1);
            speler.Speel();
            WachtTot([&] { return speler.Toestand() != MuziekSpeler::Laadt; }, 60000);
            WachtTot(
                [&] {
                    return speler.Toestand() != MuziekSpeler::Speelt ||
                           QFileInfo(uit).size() > 300LL * 44100 * 4;
                },
                120000);
        }
        AudioApparaat::Sluit();
        const int piek = Proefgeluid::GrootsteUitslag(uit);
        grootste = std::max(grootste, double(piek));
        std::printf("  %-16s music peak %6.1f dBFS\n", naam, Dbfs(piek));
    }
    double effect = 0;
    for (const char *naam : {"goed.wav", "fout.wav"}) {
        const GeluidBuffer buffer = LaadGeluid(QLatin1String(naam));
        int piek = 0;
        const QByteArray &b = buffer.Bytes();
        for (qsizetype i = 44; i + 1 < b.size(); i += 2)
            piek = std::max(piek, std::abs(int(qFromLittleEndian<qint16>(b.constData() + i))));
        const double gemengd = piek * double(AudioApparaat::EffectVolume) / 128;
        effect = std::max(effect, gemengd);
        std::printf("  %-16s effect peak %5.1f dBFS in the file, %5.1f dBFS as mixed\n", naam,
                    Dbfs(piek), Dbfs(gemengd));
    }
    std::printf("  loudest music %.1f dBFS, loudest effect %.1f dBFS: effect %.1f dB above the "
                "music, together %.1f dBFS\n",
                Dbfs(grootste), Dbfs(effect), Dbfs(effect) - Dbfs(grootste),
                Dbfs(grootste + effect));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Paden::ZetProgrammaMap(QStringLiteral(ZW_DATA_DIR)); // the program's own tunes
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--wissel"))
        return MeetWissel(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--niveau"))
        return MeetNiveaus(args[2]);

    // Every SoundFont the program may meet, each file once.
    QStringList soundFonts;
    QStringList gezien;
    QStringList kandidaten = AudioApparaat::SoundFontLijst();
    kandidaten << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    for (const QString &pad : kandidaten) {
        const QString echt = QFileInfo(pad).canonicalFilePath();
        if (!echt.isEmpty() && !gezien.contains(echt)) {
            gezien << echt;
            soundFonts << pad;
        }
    }
    soundFonts << QStringLiteral("standaard");
    for (const QString &sf : soundFonts) {
        std::printf(
            "%s\n",
            sf == QLatin1String("standaard")
                ? "the program's own choice from its list:"
                : qPrintable(
                      QStringLiteral("%1 (%2 MB):").arg(sf).arg(QFileInfo(sf).size() / 1000000)));
        std::fflush(stdout);
        QProcess::execute(app.applicationFilePath(), {QStringLiteral("--wissel"), sf});
        if (args.contains(QLatin1String("--niveaus")) && sf != QLatin1String("standaard"))
            QProcess::execute(app.applicationFilePath(), {QStringLiteral("--niveau"), sf});
    }
    return 0;
}
