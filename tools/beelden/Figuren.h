#pragma once

#include <QImage>
#include <QString>

// The pictures of the windows: the diploma, the window background, the tool icons, the signs
// for a right and a wrong answer, the maker's logo and the hand pointer.
// schaal 2 paints a picture at twice its size for screens of high density (the "@2x" files):
// drawn anew at that size, not blown up, so every edge stays sharp.
namespace Figuren
{

QImage Diploma();
QImage Achtergrond(int schaal = 1);
// naam: "info", "muziek", "muziekkeuze", "help", "instellen" or "sluiten".
QImage Icoon(const QString &naam, int schaal = 1);
QImage Goed(int schaal = 1);
QImage Fout(int schaal = 1);
QImage Telvix(int schaal = 1);
QImage Hand(int schaal = 1);

} // namespace Figuren
