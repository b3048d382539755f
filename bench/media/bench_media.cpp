// What the background music costs the processor, and how soon an effect is heard.
// Run by hand: bench_media [seconds of music, default 60]

#include "AudioApparaat.h"
#include "Geluid.h"
#include "Proefgeluid.h"
#include "frmMuziek.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace
{

double ProcessorSeconden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Processor seconds per minute while `seconden` of wall time pass.
double KostenPerMinuut(int seconden, MuziekSpeler *speler)
{
    const double begin = ProcessorSeconden();
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < seconden * 1000) {
        if (speler && speler->Toestand() != MuziekSpeler::Speelt)
            speler->Speel();
        SDL_Delay(100);
    }
    return (ProcessorSeconden() - begin) * 60000.0 / double(klok.elapsed());
}

std::atomic<bool> wachtOpGeluid{false};
std::atomic<Uint64> gehoord{0};

// Runs on the audio thread for every mixed block: notes when the effect first shows.
void NaMenging(void *, Uint8 *stroom, int lengte)
{
    if (!wachtOpGeluid)
        return;
    const auto *s = reinterpret_cast<const Sint16 *>(stroom);
    for (int i = 0; i < lengte / 2; ++i) {
        if (s[i] != 0) {
            gehoord = SDL_GetPerformanceCounter();
            wachtOpGeluid = false;
            return;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconden = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    QTemporaryDir map;

    QString tune = QStringLiteral(ZW_DATA_DIR "/Geluid/cooleys.mid");
    if (!QFileInfo(tune).isFile()) {
        tune = map.filePath(QStringLiteral("deuntje.mid"));
        QVector<int> noten;
        for (int i = 0; i < 240; ++i)
            noten.append(60 + (i * 7) % 24);
        Proefgeluid::SchrijfBestand(tune, Proefgeluid::Midi(noten, 200, 50));
    }
    std::printf("tune: %s\n", qPrintable(tune));

    // The dummy driver keeps a sound card's pace without writing anything.
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (!AudioApparaat::Open())
        return 1;
    {
        // Every load builds a synthesiser; it runs on the loading thread, and the window's
        // thread only asks for it.
        std::vector<qint64> laadtijden;
        for (int i = 0; i < 5; ++i) {
            MuziekSpeler nieuw;
            QElapsedTimer klok;
            klok.start();
            nieuw.ZetBestand(tune);
            while (nieuw.Toestand() == MuziekSpeler::Laadt && klok.elapsed() < 30000)
                SDL_Delay(1);
            laadtijden.push_back(klok.elapsed());
        }
        std::sort(laadtijden.begin(), laadtijden.end());
        std::printf("loading the tune (loading thread): fastest %lld ms, median %lld ms\n",
                    laadtijden.front(), laadtijden[laadtijden.size() / 2]);

        MuziekSpeler speler;
        speler.ZetBestand(tune);
        speler.ZetAantalKeer(20);

        const double stil = KostenPerMinuut(seconden, nullptr);
        speler.Speel();
        const double muziek = KostenPerMinuut(seconden, &speler);
        std::printf("device open, silent: %.2f processor s per minute (%.2f%% of one core)\n", stil,
                    stil / 0.6);
        std::printf("music playing:       %.2f processor s per minute (%.2f%% of one core)\n",
                    muziek, muziek / 0.6);
    }
    AudioApparaat::Sluit();

    // The disk driver at its real pace: the time from the play call to the block that first
    // carries the effect, plus the blocks a sound card holds before it is heard.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(map.filePath(QStringLiteral("uit.raw"))));
    qunsetenv("SDL_DISKAUDIODELAY");
    if (!AudioApparaat::Open())
        return 1;
    int frequentie = 0, kanalen = 0;
    Uint16 formaat = 0;
    Mix_QuerySpec(&frequentie, &formaat, &kanalen);
    const GeluidBuffer effect(Proefgeluid::Wav(Proefgeluid::Toon(30, 1000)));
    Mix_SetPostMix(NaMenging, nullptr);
    std::vector<double> vertragingen;
    for (int i = 0; i < 50; ++i) {
        SDL_Delay(37 + i % 13); // calls fall at every point of a block
        gehoord = 0;
        wachtOpGeluid = true;
        const Uint64 begin = SDL_GetPerformanceCounter();
        SpeelGeluid(effect);
        SDL_Delay(30);
        if (gehoord)
            vertragingen.push_back(double(gehoord - begin) * 1000.0 /
                                   double(SDL_GetPerformanceFrequency()));
    }
    Mix_SetPostMix(nullptr, nullptr);
    AudioApparaat::Sluit();
    if (vertragingen.empty())
        return 1;
    std::sort(vertragingen.begin(), vertragingen.end());
    const double blok = AudioApparaat::BlokGrootte * 1000.0 / frequentie;
    std::printf("effect mixed after: median %.1f ms, max %.1f ms (%zu plays)\n",
                vertragingen[vertragingen.size() / 2], vertragingen.back(), vertragingen.size());
    std::printf("heard after (plus two blocks of %.1f ms in the sound card): at most %.1f ms\n",
                blok, vertragingen.back() + 2 * blok);
    return 0;
}
