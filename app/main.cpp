#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Programma.h"
#include "Toeval.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zwenteren"));
    QApplication::setOrganizationName(QStringLiteral("TELVIX"));
    // The program ends through its farewell window, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Numbers are written with the user's own decimal separator.
    QLocale::setDefault(QLocale::system());
    // The standard buttons of the message boxes in Dutch (Ja, Nee, Annuleren), whatever the
    // system's language, when Qt's own translations are installed.
    QTranslator qtNederlands;
    if (qtNederlands.load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNederlands);

    Toeval::Programma(); // seeded from the clock before anything draws from it
    Programma::Start();

    const int resultaat = app.exec();
    Programma::Einde();
    return resultaat;
}
