// The program's start as main() does it, up to the start-up window's first paint. It also
// prints the design's scale it chose for the screen, for the bare window to take.
#include "Eerstebeeld.h"

#include <QApplication>
#include <QTranslator>

#include "Context.h"
#include "Ontwerp.h"
#include "Programma.h"
#include "frmIntro.h"

int main(int argc, char *argv[])
{
    Programma::BereidVoor();
    QApplication app(argc, argv);
    QTranslator vertaling;
    Programma::ZetToepassing(vertaling);
    Context context;
    Programma::VulContext(context, QString(), true);
    std::printf("schaal=%g\n", Ontwerp::Schaal());
    new Eerstebeeld(Programma::Start(context));
    return app.exec();
}
