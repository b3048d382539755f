// Paints every picture Zwenteren ships and writes them as PNG into the folder given on the
// command line; maak.sh turns them into the formats the program reads.

#include "Figuren.h"
#include "Icoon.h"
#include "Landschappen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace
{
bool Bewaar(const QImage &beeld, const QDir &map, const QString &naam)
{
    const QString pad = map.filePath(naam + QStringLiteral(".png"));
    if (beeld.isNull() || !beeld.save(pad, "PNG")) {
        std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(pad));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // Painting text needs a font database, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "gebruik: maakbeelden <uitvoermap> [naam ...]\n");
        return 2;
    }
    QDir map(args.at(1));
    if (!map.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kan de map %s niet maken\n", qPrintable(args.at(1)));
        return 1;
    }
    const QStringList gevraagd = args.mid(2);
    auto nodig = [&](const QString &naam) { return gevraagd.isEmpty() || gevraagd.contains(naam); };

    bool goed = true;
    for (int n = 1; n <= Landschappen::Aantal; ++n) {
        const QString naam = QStringLiteral("ierland%1").arg(n);
        if (nodig(naam))
            goed &= Bewaar(Landschappen::Ierland(n), map, naam);
    }
    if (nodig(QStringLiteral("diploma")))
        goed &= Bewaar(Figuren::Diploma(), map, QStringLiteral("diploma"));
    // The window pictures also at twice their size, as "naam@2x", for screens of high density.
    auto bewaarBeide = [&](const QString &naam, const std::function<QImage(int)> &maak) {
        if (nodig(naam))
            goed &= Bewaar(maak(1), map, naam);
        if (nodig(naam + QStringLiteral("@2x")) || nodig(naam))
            goed &= Bewaar(maak(2), map, naam + QStringLiteral("@2x"));
    };
    bewaarBeide(QStringLiteral("achtergrond"), Figuren::Achtergrond);
    for (const char *icoon : {"info", "muziek", "muziekkeuze", "help", "instellen", "sluiten"}) {
        const QString naam = QString::fromLatin1(icoon);
        bewaarBeide(naam, [&naam](int schaal) { return Figuren::Icoon(naam, schaal); });
    }
    bewaarBeide(QStringLiteral("goed"), Figuren::Goed);
    bewaarBeide(QStringLiteral("fout"), Figuren::Fout);
    bewaarBeide(QStringLiteral("telvix"), Figuren::Telvix);
    bewaarBeide(QStringLiteral("hand"), Figuren::Hand);
    // The program's icon in the sizes of the desktop's icon theme, and scalable.
    if (nodig(QStringLiteral("icoon"))) {
        for (int maat : {16, 22, 24, 32, 48, 64, 128, 256})
            goed &= Bewaar(Icoon::Beeld(maat), map, QStringLiteral("icoon%1").arg(maat));
        goed &= Icoon::BewaarSvg(map.filePath(QStringLiteral("icoon.svg")));
    }
    return goed ? 0 : 1;
}
