// A sample history to try the progress window on and to take its screenshots: three children who
// practised for a few weeks, a few days and two days.
//   zw_voorbeeldgeschiedenis <file>
#include <QCoreApplication>
#include <cstdio>

#include "Geschiedenisbestand.h"
#include "Proefgeschiedenis.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "gebruik: zw_voorbeeldgeschiedenis <bestand>\n");
        return 2;
    }
    Geschiedenisbestand bestand;
    if (bestand.Open(QString::fromLocal8Bit(argv[1])).Staat != Geschiedenisbestand::Toestand::Open)
        return 1;
    const QDate vandaag = QDate::currentDate();
    const QList<QList<Antwoordregel>> kinderen = {
        OefenDagen(QStringLiteral("Anna"), vandaag, 24, 30, 11),
        OefenDagen(QStringLiteral("Bram"), vandaag.addDays(-3), 9, 25, 12),
        OefenDagen(QStringLiteral("Mila 🌈"), vandaag.addDays(-1), 2, 40, 13),
    };
    for (const QList<Antwoordregel> &regels : kinderen) {
        if (bestand.VoegToe(regels) != Geschiedenisbestand::Schrijfresultaat::Bewaard)
            return 1;
    }
    std::printf("%lld antwoorden in %s\n", static_cast<long long>(bestand.Aantal()), argv[1]);
    return 0;
}
