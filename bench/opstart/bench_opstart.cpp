// How soon the start-up window is on screen, against a bare Qt window of the same size at the
// scale the program chose for this screen: each program started in turn, round after round, and
// timed from its start to its first paint done.
// Run by hand: bench_opstart [rounds, default 7] [other program ...]
// Further programs (the same benchmark built on another version) join the rounds.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

// The scale the program chose, as it said it; the bare window takes it.
QString schaal = QStringLiteral("1");

// Milliseconds from just before the start to the first paint; negative when it failed.
double Meet(const QString &programma, const QStringList &argumenten = {})
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::SeparateChannels);
    const auto begin = std::chrono::steady_clock::now().time_since_epoch();
    proces.start(programma, argumenten);
    if (!proces.waitForFinished(30000))
        return -1;
    double ms = -1;
    for (const QByteArray &regel : proces.readAllStandardOutput().split('\n')) {
        if (regel.startsWith("eerste_beeld_ns="))
            ms = double(regel.mid(16).toLongLong() -
                        std::chrono::duration_cast<std::chrono::nanoseconds>(begin).count()) /
                 1e6;
        else if (regel.startsWith("schaal="))
            schaal = QString::fromLatin1(regel.mid(7).trimmed());
    }
    return ms;
}

double Mediaan(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w.empty() ? -1 : w[w.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rondes = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QStringList programmas{QStringLiteral(ZW_KAAL), QStringLiteral(ZW_PROGRAMMA)};
    for (int i = 2; i < argc; ++i)
        programmas << QString::fromLocal8Bit(argv[i]);
    // Once each before the rounds: the files in the page cache for all alike, and the scale the
    // program chooses here known before the bare window is timed.
    for (int i = programmas.size() - 1; i >= 0; --i)
        Meet(programmas[i], i == 0 ? QStringList{schaal} : QStringList{});
    std::printf("scale chosen by the program: %s\n", qPrintable(schaal));
    std::vector<std::vector<double>> tijden(std::size_t(programmas.size()));
    // A start that printed no first paint (it failed, or took over 30 s) is counted, not timed.
    std::vector<int> mislukt(std::size_t(programmas.size()), 0);
    for (int r = 0; r < rondes; ++r) {
        for (int i = 0; i < programmas.size(); ++i) {
            const double ms = Meet(programmas[i], i == 0 ? QStringList{schaal} : QStringList{});
            if (ms < 0)
                ++mislukt[std::size_t(i)];
            else
                tijden[std::size_t(i)].push_back(ms);
        }
    }
    const double kaal = Mediaan(tijden[0]);
    for (int i = 0; i < programmas.size(); ++i) {
        const auto &t = tijden[std::size_t(i)];
        if (t.empty()) {
            std::printf("%-60s no start timed\n", qPrintable(programmas[i]));
            continue;
        }
        std::printf("%-60s median %6.1f ms (min %6.1f, max %6.1f)  %.2fx the bare window"
                    "  (%d failed)\n",
                    qPrintable(programmas[i]), Mediaan(t), *std::min_element(t.begin(), t.end()),
                    *std::max_element(t.begin(), t.end()), Mediaan(t) / kaal,
                    mislukt[std::size_t(i)]);
    }
    return 0;
}
