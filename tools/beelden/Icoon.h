#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The program's own icon, for the desktop's menu and every window: a tile in the manner of the
// tool icons, with a bar that is partly filled and a plus sign over the part that is missing.
namespace Icoon
{

// Paints the icon on the square (0, 0, maat, maat).
void Teken(QPainter &p, double maat);
QImage Beeld(int maat);
// The same drawing as a scalable picture.
bool BewaarSvg(const QString &pad);

} // namespace Icoon
