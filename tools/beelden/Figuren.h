#pragma once

#include <QImage>
#include <QString>

// The pictures of the windows: the diploma, the window background, the tool icons, the signs
// for a right and a wrong answer, the maker's logo and the hand pointer.
namespace Figuren
{

QImage Diploma();
QImage Achtergrond();
// naam: "info", "muziek", "muziekkeuze", "help", "instellen" or "sluiten".
QImage Icoon(const QString &naam);
QImage Goed();
QImage Fout();
QImage Telvix();
QImage Hand();

} // namespace Figuren
