// Grabs the main window, as the program shows it after start-up, into a PNG file.
//   schermafdruk <program folder with Data, Beeld, Geluid> <out.png> [folder for the others]
// With a third argument it also grabs the main window with its panels open and the intro, help,
// information, score list and farewell windows into that folder, to look them over.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "Context.h"
#include "Paden.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmScores1.h"
#include "frmZwenteren.h"

namespace
{

bool Bewaar(QWidget *venster, const QString &pad)
{
    QDir().mkpath(QFileInfo(pad).path());
    // Time for the window to be shown and painted, and for the photo to be loaded.
    QEventLoop lus;
    QTimer::singleShot(500, &lus, &QEventLoop::quit);
    lus.exec();
    const bool gelukt = venster->grab().save(pad);
    std::printf("%s %s\n", gelukt ? "written:" : "FAILED:", qPrintable(pad));
    return gelukt;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 3) {
        std::fprintf(stderr, "usage: schermafdruk <program folder> <out.png> [folder]\n");
        return 2;
    }
    Context context;
    context.Mappen = Paden(QString::fromLocal8Bit(argv[1]));
    context.SpelerNaam = QStringLiteral("Anna");
    context.Scores = std::make_unique<ScoreOpslag>(
        ScoreOpslag::Plaatsen{context.Mappen.ProgrammaMap() + QStringLiteral("/Data"), false,
                              context.Mappen.ProgrammaMap() + QStringLiteral("/Data")});
    context.EindeProgramma = [] {};

    auto *hoofd = new frmZwenteren(context);
    hoofd->ToonGemaximaliseerd();
    bool gelukt = Bewaar(hoofd, QString::fromLocal8Bit(argv[2]));

    if (argc > 3) {
        const QDir map(QString::fromLocal8Bit(argv[3]));
        map.mkpath(QStringLiteral("."));
        // The settings panel and the music choice, one at a time, over the drill.
        const auto klik = [hoofd](const char *naam) {
            if (auto *knop = hoofd->findChild<QAbstractButton *>(QString::fromLatin1(naam)))
                knop->click();
        };
        klik("imgInstellen");
        gelukt &= Bewaar(hoofd, map.filePath(QStringLiteral("instellingen.png")));
        klik("cmdInstellen");
        klik("imgMuziek2");
        gelukt &= Bewaar(hoofd, map.filePath(QStringLiteral("muziekkeuze.png")));
        klik("cmdMuziekKeuze");

        auto *intro = new frmIntro(context);
        intro->Timer1->stop();
        intro->show();
        gelukt &= Bewaar(intro, map.filePath(QStringLiteral("intro.png")));

        auto *help = new frmHelp(context.Mappen.DataBestand(QStringLiteral("Help.txt")));
        help->tmrVeld->stop();
        for (int i = 0; i < 200; ++i)
            help->tmrVeld_Timer();
        help->show();
        gelukt &= Bewaar(help, map.filePath(QStringLiteral("help.png")));
        for (int i = 0; i < 6000 && help->cmdEinde->isHidden(); ++i)
            help->tmrVeld_Timer();
        for (int i = 0; i < 150; ++i)
            help->tmrVeld_Timer();
        gelukt &= Bewaar(help, map.filePath(QStringLiteral("help-sluiten.png")));

        auto *info = new frmGebruik(context, hoofd);
        info->ToonGemaximaliseerd();
        gelukt &= Bewaar(info, map.filePath(QStringLiteral("info.png")));

        auto *lijst = new frmScores1(context);
        lijst->show();
        gelukt &= Bewaar(lijst, map.filePath(QStringLiteral("scores.png")));

        auto *einde = new frmEinde(context);
        einde->ToonGemaximaliseerd();
        gelukt &= Bewaar(einde, map.filePath(QStringLiteral("einde.png")));
    }
    QList<QPointer<QWidget>> vensters;
    for (QWidget *venster : QApplication::topLevelWidgets())
        vensters.append(venster);
    for (const QPointer<QWidget> &venster : vensters)
        delete venster.data();
    return gelukt ? 0 : 1;
}
