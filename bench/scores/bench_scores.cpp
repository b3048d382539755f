// How long an answer holds the window's thread in the score store (BewaarScore) while a second
// process keeps taking the score file's lock, and how soon the answer's update ends; the same
// without that process for comparison.
// Run by hand on a Release build: bench_scores [answers, default 300]
// The second process is this program again: it updates the same file under the lock every
// 2 ms, as a class of copies answering at once would, only much faster.

#include "ScoreBestand.h"
#include "ScoreFormaat.h"
#include "ScoreOpslag.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

int Houder(const QString &pad)
{
    int bewaard = 0;
    QTimer tik;
    tik.setInterval(2);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        ScoreTabel tabel;
        tabel.NietBewaard.append({QStringLiteral("houder"), double(++bewaard % 50), 1});
        ScoreBestand(pad).WerkBij(tabel);
    });
    tik.start();
    return QCoreApplication::exec();
}

double Deel(std::vector<qint64> waarden, double deel)
{
    std::sort(waarden.begin(), waarden.end());
    return double(waarden[size_t(deel * double(waarden.size() - 1))]) / 1000.0;
}

void Meet(int aantal, bool metHouder)
{
    QTemporaryDir map;
    const QString data = map.filePath(QStringLiteral("Data"));
    QDir().mkpath(data);
    const QString pad = data + QStringLiteral("/scores1.dat");
    QProcess houder;
    if (metHouder) {
        houder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("houder"), pad});
        houder.waitForStarted();
    }

    ScoreOpslag opslag({data, false, QString()});
    int geschreven = 0;
    QObject::connect(&opslag, &ScoreOpslag::Geschreven, [&] { ++geschreven; });
    QEventLoop wacht;
    QObject::connect(&opslag, &ScoreOpslag::TabelGewijzigd, &wacht, &QEventLoop::quit);
    opslag.Lees();
    wacht.exec();

    std::vector<qint64> vasthouden; // ns the caller was held
    std::vector<qint64> bijwerking; // ns until the update had ended
    std::vector<qint64> leeg;       // ns of a call that does nothing: the machine's own noise
    QElapsedTimer klok;
    volatile int niets = 0;
    for (int i = 0; i < aantal; ++i) {
        klok.start();
        niets = niets + 1;
        leeg.push_back(klok.nsecsElapsed());
        klok.start();
        opslag.BewaarScore(QStringLiteral("Kim"), 100 + i, 2);
        vasthouden.push_back(klok.nsecsElapsed());
        wacht.exec();
        bijwerking.push_back(klok.nsecsElapsed());
    }
    klok.start();
    opslag.Sluit();
    const double sluiten = double(klok.nsecsElapsed()) / 1e6;
    if (metHouder) {
        houder.kill();
        houder.waitForFinished();
    }
    std::printf("%-22s answers %d, of which %d reached the file with their own update\n",
                metHouder ? "lock taken by another" : "lock free", aantal, geschreven);
    std::printf("  BewaarScore holds the caller:  median %.1f us, 99%% %.1f us, longest %.1f us\n",
                Deel(vasthouden, 0.5), Deel(vasthouden, 0.99), Deel(vasthouden, 1.0));
    std::printf("  an empty call, for comparison: median %.1f us, 99%% %.1f us, longest %.1f us\n",
                Deel(leeg, 0.5), Deel(leeg, 0.99), Deel(leeg, 1.0));
    std::printf("  update ended after:            median %.2f ms, longest %.2f ms\n",
                Deel(bijwerking, 0.5) / 1000.0, Deel(bijwerking, 1.0) / 1000.0);
    std::printf("  Sluit():                       %.2f ms\n", sluiten);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("houder"))
        return Houder(args.at(2));
    const int aantal = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 300;
    Meet(aantal, false);
    Meet(aantal, true);
    return 0;
}
