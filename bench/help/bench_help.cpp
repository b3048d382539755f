// Time to compose one frame of the help window with a help file of 3000 lines.
// Run: QT_QPA_PLATFORM=offscreen ./bench_help [frames]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "frmHelp.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int beelden = argc > 1 ? std::atoi(argv[1]) : 20000;

    QTemporaryDir map;
    QDir(map.path()).mkpath(QStringLiteral("Data"));
    QFile bestand(map.filePath(QStringLiteral("Data/Help.txt")));
    if (!bestand.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 1; i <= frmHelp::MaxRegels; ++i)
        bestand.write(QStringLiteral("Regel %1: zo werkt zwenteren, stap voor stap uitgelegd.\r\n")
                          .arg(i)
                          .toUtf8());
    bestand.close();
    frmHelp venster(bestand.fileName());
    venster.tmrVeld->stop();
    venster.show();
    QCoreApplication::processEvents();

    QElapsedTimer klok;
    klok.start();
    for (int i = 0; i < beelden; ++i)
        venster.tmrVeld_Timer();
    const double perBeeld = double(klok.nsecsElapsed()) / beelden / 1000.0;
    std::printf("%d frames of a %d-line help text: %.1f us per frame\n", beelden,
                int(venster.AantalRegels), perBeeld);

    // Reaching the screen as well: the window paints the finished frame.
    klok.restart();
    for (int i = 0; i < 2000; ++i) {
        venster.tmrVeld_Timer();
        venster.repaint();
    }
    std::printf("with the paint on screen: %.1f us per frame\n",
                double(klok.nsecsElapsed()) / 2000 / 1000.0);
    return 0;
}
