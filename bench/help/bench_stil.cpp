// CPU used by the program while nobody touches it: the main window with its title marquee and
// photo show, one help window scrolling and the music playing.
// Run (Release build, under Xvfb): xvfb-run -a ./bench_stil <program folder> [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

#include "Context.h"
#include "ModuleAudio.h"
#include "Paden.h"
#include "frmHelp.h"
#include "frmZwenteren.h"

namespace
{

double CpuSeconden()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return double(gebruik.ru_utime.tv_sec + gebruik.ru_stime.tv_sec) +
           double(gebruik.ru_utime.tv_usec + gebruik.ru_stime.tv_usec) / 1e6;
}

void Wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_stil <program folder> [seconds]\n");
        return 2;
    }
    const int seconden = argc > 2 ? std::atoi(argv[2]) : 60;
    Context context;
    context.Mappen = Paden(QString::fromLocal8Bit(argv[1]));
    context.SpelerNaam = QStringLiteral("Anna");
    context.Scores = std::make_unique<ScoreOpslag>(
        ScoreOpslag::Plaatsen{context.Mappen.ProgrammaMap() + QStringLiteral("/Data"), false,
                              context.Mappen.ProgrammaMap() + QStringLiteral("/Data")});

    auto *geluid = new ModuleAudio(context.Mappen);
    context.Geluid.reset(geluid);
    geluid->Laad();
    geluid->StartMuziek();
    auto *hoofd = new frmZwenteren(context);
    hoofd->ToonGemaximaliseerd();
    auto *help = new frmHelp(context.Mappen.DataBestand(QStringLiteral("Help.txt")));
    help->show();
    Wacht(2000); // start-up done

    const double cpuVoor = CpuSeconden();
    QElapsedTimer klok;
    klok.start();
    Wacht(seconden * 1000);
    const double cpu = CpuSeconden() - cpuVoor;
    const double wand = double(klok.elapsed()) / 1000.0;
    std::printf("idle %.1f s: %.2f s CPU = %.2f%% of one core (music %s, %s audio device)\n", wand,
                cpu, 100.0 * cpu / wand,
                geluid->MuziekToestand() == Audio::Speelt ? "playing" : "not playing",
                geluid->IsStil() ? "silent" : "real");

    delete help;
    delete hoofd;
    return 0;
}
