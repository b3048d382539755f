// A copy of the program that only answers: run twice at once by TstScores to show that two
// copies writing one score file back to back lose no entry.
//
//   zw_scores_schrijver antwoorden <folder>/scores1.dat <name> <answers> <epoch ms>
//     Answers as the main window does, through a score store of its own, each answer after the
//     update of the one before has ended; at the end the store is closed. Every score is the
//     time since <epoch ms>, so every entry beats the whole table. For every write it prints
//     "<entries written>|<the ten records written>".
//   zw_scores_schrijver slot <file>
//     Takes the lock of <file> as earlier versions of the program did, prints "vast" and waits
//     to be killed.
#include "ScoreOpslag.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <cstdio>

namespace
{

QString Record(const QString &naam, double score)
{
    return naam + QLatin1Char(':') + QString::number(score, 'f', 0);
}

int Antwoorden(const QStringList &args)
{
    ScoreOpslag opslag({QFileInfo(args.at(2)).absolutePath(), false, QString()});
    const QString naam = args.at(3);
    const int aantal = args.at(4).toInt();
    const qint64 begin = args.at(5).toLongLong();
    int uitkomst = 0;
    QObject::connect(&opslag, &ScoreOpslag::SchrijfFout, [&uitkomst](const QString &uitleg) {
        std::fprintf(stderr, "%s\n", qPrintable(uitleg));
        uitkomst = 2;
    });
    QObject::connect(&opslag, &ScoreOpslag::Geschreven,
                     [](const ScoreTabel &bestand, const QList<Inschrijving> &nieuw) {
                         QStringList entries;
                         for (const Inschrijving &e : nieuw)
                             entries << Record(e.Naam, e.Score);
                         QStringList records;
                         for (int r = 0; r < ScoreTabel::AantalRangen; ++r)
                             records << Record(bestand.Namen[r], bestand.Scores[r]);
                         std::printf("%s|%s\n", qPrintable(entries.join(QLatin1Char(';'))),
                                     qPrintable(records.join(QLatin1Char(';'))));
                         // Line by line, so that a copy killed by hand has told all it wrote.
                         std::fflush(stdout);
                     });
    // Every read and every update ends with TabelGewijzigd, whatever came of it.
    QEventLoop wacht;
    QObject::connect(&opslag, &ScoreOpslag::TabelGewijzigd, &wacht, &QEventLoop::quit);
    opslag.Lees();
    wacht.exec();
    qint64 vorige = 0;
    for (int i = 0; i < aantal; ++i) {
        vorige = qMax(vorige + 1, QDateTime::currentMSecsSinceEpoch() - begin);
        opslag.BewaarScore(naam + QString::number(i), qint32(vorige), 1);
        wacht.exec();
    }
    opslag.Sluit();
    std::fflush(stdout);
    return opslag.Tabel().NietBewaard.isEmpty() ? uitkomst : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == QLatin1String("antwoorden"))
        return Antwoorden(args);
    if (args.size() == 3 && args.at(1) == QLatin1String("slot")) {
        QLockFile slot(args.at(2) + QStringLiteral(".lock"));
        if (!slot.lock())
            return 1;
        std::printf("vast\n");
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }
    return 3;
}
