#include <QApplication>

#include "AudioApparaat.h"
#include "Toeval.h"
#include "frmIntro.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zwenteren"));
    QApplication::setOrganizationName(QStringLiteral("TELVIX"));
    // The program ends through its farewell window, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    Toeval::Programma(); // seeded from the clock before anything draws from it
    AudioApparaat::Open();

    auto *intro = new frmIntro;
    intro->show();

    const int resultaat = app.exec();
    AudioApparaat::Sluit();
    return resultaat;
}
