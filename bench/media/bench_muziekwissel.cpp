// How long a tune change holds the window's thread and how soon the new tune plays, with every
// SoundFont installed; and the peak memory after the changes. Then how soon an effect is mixed.
// Run by hand: bench_muziekwissel
// Each SoundFont is measured in a process of its own, so that its peak memory is its own.

#include "ModuleAudio.h"
#include "Paden.h"
#include "Proefgeluid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// The tunes of the music panel, top to bottom.
const Deuntje Paneel[] = {Deuntje::Duits,    Deuntje::Wilucome,  Deuntje::Ballet,
                          Deuntje::Pipeswed, Deuntje::Furelise2, Deuntje::Singingrain,
                          Deuntje::Highreel};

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

// Runs the event loop until `klaar` holds or `ms` have passed, as a window waits for events.
template <typename F> void WachtTot(F klaar, int ms)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

int MeetWissel(const QString &soundFont)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    ModuleAudio audio(Paden(QStringLiteral(ZW_DATA_DIR))); // the program's own tunes
    audio.ZetSoundFontLijst({soundFont});
    QSignalSpy geladen(&audio, &ModuleAudio::Geladen);
    QElapsedTimer laden;
    laden.start();
    audio.Laad();
    if (!geladen.wait(60000) || !audio.IsGeladen())
        return 1;
    const qint64 geladenNa = laden.elapsed();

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
    std::vector<qint64> aanroepen; // microseconds
    auto meet = [&](auto aanroep) {
        QElapsedTimer klok;
        klok.start();
        aanroep();
        aanroepen.push_back(klok.nsecsElapsed() / 1000);
    };
    auto speelt = [&] {
        int toestand = 0;
        meet([&] { toestand = audio.MuziekToestand(); });
        return toestand == Audio::Speelt;
    };

    tikKlok.start();
    tik.start();
    meet([&] { audio.StartMuziek(); });
    WachtTot(speelt, 10000);
    std::vector<qint64> totSpelen;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        meet([&] {
            audio.KiesDeuntje(Paneel[i]);
            audio.SpeelGekozenMuziek();
        });
        WachtTot(speelt, 10000);
        totSpelen.push_back(klok.elapsed());
        meet([&] { audio.MuziekAanUit(); });
        meet([&] { audio.MuziekAanUit(); });
        WachtTot([] { return false; }, 700);
    }
    for (int i = 0; i < 5; ++i)
        meet([&] {
            audio.KiesDeuntje(Paneel[(i + 2) % 7]);
            audio.SpeelGekozenMuziek();
        });
    WachtTot(speelt, 10000);
    tik.stop();

    std::sort(totSpelen.begin(), totSpelen.end());
    std::sort(aanroepen.begin(), aanroepen.end());
    std::printf("  loaded (module, device, SoundFont, start tune): %lld ms\n", geladenNa);
    std::printf("  longest music call on the window thread:       %.2f ms (of %zu calls)\n",
                aanroepen.back() / 1000.0, aanroepen.size());
    std::printf("  longest gap between 10 ms ticks:               %lld ms\n", grootsteGat);
    std::printf("  choice to new tune playing:                    median %lld ms, max %lld ms\n",
                totSpelen[totSpelen.size() / 2], totSpelen.back());
    std::printf("  peak memory:                                   %lld MB\n", PiekGeheugenMB());
    return 0;
}

// The disk driver at its real pace: how many frames lie between what the device had written when
// the effect was asked for and the effect's first sample. A sound card holds two more blocks.
int MeetEffect()
{
    QTemporaryDir map;
    const QString uit = map.filePath(QStringLiteral("uit.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(uit));
    qunsetenv("SDL_DISKAUDIODELAY");
    std::vector<qint64> gevraagdOp;
    {
        ModuleAudio audio(Paden(QStringLiteral(ZW_DATA_DIR))); // the program's own tunes
        audio.ZetSoundFontLijst({});
        QSignalSpy geladen(&audio, &ModuleAudio::Geladen);
        audio.Laad();
        if (!geladen.wait(60000) || !audio.IsGeladen())
            return 1;
        QVector<qint16> toon(44100 * 30 / 1000, 8000);
        const GeluidBuffer effect(Proefgeluid::Wav(toon));
        QSignalSpy afgelopen(&audio, &Audio::GeluidAfgelopen);
        for (int i = 0; i < 40; ++i) {
            WachtTot([] { return false; }, 37 + i % 13); // calls fall at every point of a block
            gevraagdOp.push_back(QFileInfo(uit).size() / 4);
            audio.SpeelGeluid(effect);
            WachtTot([&] { return afgelopen.size() > i; }, 10000);
        }
    }
    const QVector<int> frames = Proefgeluid::LeesUitvoer(uit);
    std::vector<double> vertragingen;
    for (qint64 vanaf : gevraagdOp) {
        for (qint64 f = vanaf; f < frames.size(); ++f) {
            if (frames[int(f)] != 0) {
                vertragingen.push_back(double(f - vanaf) * 1000.0 / 44100);
                break;
            }
        }
    }
    if (vertragingen.empty())
        return 1;
    std::sort(vertragingen.begin(), vertragingen.end());
    const double blok = GeluidModule::BlokGrootte * 1000.0 / GeluidModule::Frequentie;
    std::printf("effect mixed after the call: median %.1f ms, max %.1f ms (%zu plays); heard "
                "after at most %.1f ms with two blocks of %.1f ms in a sound card\n",
                vertragingen[vertragingen.size() / 2], vertragingen.back(), vertragingen.size(),
                vertragingen.back() + 2 * blok, blok);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--wissel"))
        return MeetWissel(args[2]);

    QStringList gezien;
    QStringList kandidaten = ModuleAudio::StandaardSoundFonts();
    kandidaten << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    for (const QString &pad : kandidaten) {
        const QString echt = QFileInfo(pad).canonicalFilePath();
        if (echt.isEmpty() || gezien.contains(echt))
            continue;
        gezien << echt;
        std::printf("%s (%lld MB):\n", qPrintable(pad), QFileInfo(pad).size() / 1000000);
        std::fflush(stdout);
        QProcess::execute(app.applicationFilePath(), {QStringLiteral("--wissel"), pad});
    }
    std::fflush(stdout);
    return MeetEffect();
}
