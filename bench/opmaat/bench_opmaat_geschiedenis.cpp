// "Op maat" with the history file: one child with a million answers. How long recording takes
// with her ratings kept up to date in the same transactions, how long reading them back takes
// after a restart, how long rebuilding them from her whole history takes when they are gone (with
// the index on her answers in stored order, and the same replay without it, as files before it
// were), how long a file of the version before takes to get the index, and how long choosing the
// next exercise takes from those ratings.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Geschiedenisbestand.h"
#include "GetalTekst.h"
#include "OpMaat.h"
#include "Proefgeschiedenis.h"
#include "Toeval.h"

namespace
{

qint64 ThreadNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 Aantal(const QString &pad, const QString &naam)
{
    EigenVerbinding db(pad, true);
    return db
        .Waarde(QStringLiteral("SELECT count(*) FROM antwoord JOIN kind ON kind.id ="
                               " antwoord.kind WHERE naam = ?"),
                {naam})
        .toLongLong();
}

void Maak(const QString &pad, const QString &naam, int aantal)
{
    for (const QString &bestand : {pad, pad + QStringLiteral("-wal"), pad + QStringLiteral("-shm")})
        QFile::remove(bestand);
    // Her answers, 400 a day as the history's own benchmark makes them, made 10 000 at a time.
    QElapsedTimer klok;
    qint64 bezig = 0;
    QList<Antwoordregel> regels;
    Geschiedenisbestand bestand;
    if (bestand.Open(pad).Staat != Geschiedenisbestand::Toestand::Open)
        return;
    for (int stuk = 0; stuk * 10000 < aantal; ++stuk) {
        regels = OefenDagen(naam, QDate(2020, 1, 1).addDays(25 * (stuk + 1)), 25, 400,
                            20261217 + quint32(stuk));
        klok.start();
        for (qsizetype i = 0; i < regels.size(); i += 1000)
            bestand.VoegToe(regels.mid(i, 1000));
        bezig += klok.nsecsElapsed();
    }
    std::printf("recording %d answers (1000 a transaction), ratings kept: %.1f s, %.1f us "
                "an answer\n",
                aantal, bezig / 1e9, bezig / 1e3 / double(aantal));
    klok.restart();
    for (int i = 0; i < 200; ++i) {
        regels[i].Id.clear();
        bestand.Voeg(regels.at(i));
    }
    std::printf("  one answer a transaction (the drill's way), 200 answers: %.2f ms an "
                "answer\n",
                klok.nsecsElapsed() / 1e6 / 200);
}

// The replay as the rebuild does it, through a connection of the benchmark's own: her answers'
// columns that count, in the order they were stored.
double Herhaal(const QString &pad, const QString &naam, OpMaatModel &model)
{
    EigenVerbinding db(pad, true);
    QElapsedTimer klok;
    klok.start();
    QSqlQuery q(db.Db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT doelgetal, niveau, gegeven, juist, antwoord IS NULL, duur_ms,"
                             " id FROM antwoord WHERE kind = (SELECT id FROM kind WHERE naam = ?)"
                             " AND id > 0 ORDER BY id"));
    q.bindValue(0, naam);
    if (!q.exec())
        return -1;
    model = OpMaatModel();
    qint64 rijen = 0;
    while (q.next()) {
        model.Verwerk({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(),
                       q.value(3).toInt() != 0, q.value(4).toInt() != 0, q.value(5).toLongLong()});
        ++rijen;
    }
    if (q.lastError().isValid())
        std::printf("  (stopped after %lld rows: %s)\n", rijen,
                    q.lastError().text().toUtf8().constData());
    return klok.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "gebruik: %s <map> [antwoorden]\n", argv[0]);
        return 2;
    }
    const QString pad = QDir(QString::fromLocal8Bit(argv[1])).filePath("opmaat.sqlite");
    const int aantal = argc > 2 ? std::max(1000, atoi(argv[2])) : 1000000;
    const QString naam = QStringLiteral("Anna");
    // A file of an earlier run is used again: making it takes minutes.
    if (!QFile::exists(pad) || Aantal(pad, naam) < aantal)
        Maak(pad, naam, aantal);
    {
        // Brought to this version first, when an earlier run left it at the one before.
        Geschiedenisbestand bestand;
        if (bestand.Open(pad).Staat != Geschiedenisbestand::Toestand::Open)
            return 1;
    }
    std::printf("her answers in the file: %lld\n", Aantal(pad, naam));

    QElapsedTimer klok;
    OpMaatModel model;
    {
        Geschiedenisbestand bestand;
        bestand.Open(pad);
        klok.start();
        bestand.OpMaatVan(naam, model);
        std::printf("reading her ratings after a restart: %.1f ms (rating %.3f, %d answers)\n",
                    klok.nsecsElapsed() / 1e6, model.Vaardigheid(), model.AantalAntwoorden());
    }
    for (int ronde = 0; ronde < 3; ++ronde) {
        Geschiedenisbestand bestand;
        bestand.Open(pad);
        {
            EigenVerbinding db(pad);
            db.Voer(QStringLiteral("DELETE FROM opmaat_kind"));
            db.Voer(QStringLiteral("DELETE FROM opmaat_item"));
        }
        OpMaatModel opnieuw;
        const qint64 cpu = ThreadNs();
        klok.restart();
        bestand.OpMaatVan(naam, opnieuw);
        std::printf("rebuilding them from her whole history (and storing them): %.2f s "
                    "(processor %.2f s), the same: %s\n",
                    klok.nsecsElapsed() / 1e9, (ThreadNs() - cpu) / 1e9,
                    opnieuw == model ? "yes" : "NO");
    }

    // The replay alone, with the index and without it (as in a file of the version before), then
    // a file of the version before brought to this one.
    OpMaatModel herhaald;
    double duur = Herhaal(pad, naam, herhaald);
    std::printf("replay query and model, with the index: %.2f s, the same: %s\n", duur,
                herhaald == model ? "yes" : "NO");
    {
        EigenVerbinding db(pad);
        db.Voer(QStringLiteral("DROP INDEX antwoord_kind_volgorde"));
        db.Voer(QStringLiteral("PRAGMA user_version = 5"));
    }
    duur = Herhaal(pad, naam, herhaald);
    std::printf("replay query and model, without it: %.2f s, the same: %s\n", duur,
                herhaald == model ? "yes" : "NO");
    {
        Geschiedenisbestand bestand;
        klok.restart();
        const bool open = bestand.Open(pad).Staat == Geschiedenisbestand::Toestand::Open;
        std::printf("opening it as a file of the version before (the index made): %.2f s%s\n",
                    klok.nsecsElapsed() / 1e9, open ? "" : " FAILED");
    }

    const GetalTekst getallen{QLocale(QLocale::Dutch, QLocale::Netherlands)};
    Toeval toeval;
    Oefenstaat staat;
    constexpr int keuzes = 10000;
    std::vector<qint64> duren, rekentijd;
    for (int i = 0; i < keuzes; ++i) {
        const qint64 cpu = ThreadNs();
        klok.restart();
        model.NieuweOefening(staat, Instellingen{}, 0.75, toeval, getallen);
        duren.push_back(klok.nsecsElapsed());
        rekentijd.push_back(ThreadNs() - cpu);
    }
    std::sort(duren.begin(), duren.end());
    std::sort(rekentijd.begin(), rekentijd.end());
    std::printf("next exercise from those ratings: median %.1f us, 99th percentile %.1f us, "
                "longest %.1f us (processor time longest %.1f us)\n",
                duren[keuzes / 2] / 1e3, duren[keuzes * 99 / 100] / 1e3, duren.back() / 1e3,
                rekentijd.back() / 1e3);
    return 0;
}
