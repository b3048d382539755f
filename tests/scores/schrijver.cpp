// A copy of the program that only answers: run twice at once by TstScores to show that two
// copies writing one score file back to back lose no entry.
//
//   zw_scores_schrijver antwoorden <file> <name> <answers> <epoch ms>
//     After every answer as the main window does it: read, enter, update under the lock, read.
//     Every score is the time since <epoch ms>, so every entry beats the whole table. For every
//     write it prints "<entries written>|<the ten records written>".
//   zw_scores_schrijver slot <file>
//     Takes the lock of <file>, prints "vast" and waits to be killed.
#include "ScoreBestand.h"

#include <QCoreApplication>
#include <QDateTime>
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
    ScoreBestand bestand(args.at(2));
    const QString naam = args.at(3);
    const int aantal = args.at(4).toInt();
    const qint64 begin = args.at(5).toLongLong();
    ScoreTabel tabel;
    double vorige = 0;
    std::FILE *uit = stdout;
    for (int i = 0; i < aantal || !tabel.NietBewaard.isEmpty(); ++i) {
        if (i > aantal + 1000)
            return 1; // the lock was never had
        bestand.Lees(tabel);
        if (i < aantal) {
            vorige = qMax(vorige + 1, double(QDateTime::currentMSecsSinceEpoch() - begin));
            QString speler = naam + QString::number(i);
            BewaarScore(tabel, speler, QString::number(vorige, 'f', 0), 1);
        }
        QStringList nieuw;
        for (const Inschrijving &e : std::as_const(tabel.NietBewaard))
            nieuw << Record(e.Naam, e.Score);
        const ScoreBestand::Bijwerking b = bestand.WerkBij(tabel);
        if (b == ScoreBestand::Bijwerking::Mislukt)
            return 2;
        if (b == ScoreBestand::Bijwerking::Bewaard) {
            QStringList records;
            for (int r = 0; r < ScoreTabel::AantalRangen; ++r)
                records << Record(tabel.Namen[r], tabel.Scores[r]);
            std::fprintf(uit, "%s|%s\n", qPrintable(nieuw.join(QLatin1Char(';'))),
                         qPrintable(records.join(QLatin1Char(';'))));
        }
        bestand.Lees(tabel);
    }
    return 0;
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
