#include "Icoon.h"

#include "Tekenen.h"

#include <QSvgGenerator>

using namespace Tekenen;

namespace Icoon
{

namespace
{
// The icon is drawn on a grid of 48 units, the base size of an application icon.
constexpr double Raster = 48.0;

// The cyan of the answer buttons, deepened so the white glyph stands out.
const QColor Licht(70, 214, 236);
const QColor Donker(0, 118, 168);

// The glyph: a bar of which six parts in ten are filled, and a plus sign over the four that are
// missing, which is what the child works out in every exercise.
void Glyph(QPainter &p, const QColor &kleur)
{
    const QRectF balk(7, 26, 34, 12);
    const double grens = balk.left() + balk.width() * 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawRoundedRect(QRectF(balk.left(), balk.top(), grens - balk.left(), balk.height()), 2.5,
                      2.5);
    const double rand = 2.2;
    const QRectF open(grens + 1.5 + rand / 2, balk.top() + rand / 2,
                      balk.right() - grens - 1.5 - rand, balk.height() - rand);
    p.setPen(QPen(kleur, rand, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(open, 2, 2);
    const QPointF plus(open.center().x(), 14.5);
    p.setPen(QPen(kleur, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(plus - QPointF(6, 0), plus + QPointF(6, 0));
    p.drawLine(plus - QPointF(0, 6), plus + QPointF(0, 6));
}
} // namespace

void Teken(QPainter &p, double maat)
{
    p.save();
    ZetFijn(p);
    p.scale(maat / Raster, maat / Raster);

    // The tile of the tool icons, a little larger on the icon's own grid.
    Tegel(p, QRectF(2.5, 2.5, 43, 43), 10, Licht, Donker);

    // The glyph, once as a shadow and once in white.
    p.save();
    p.translate(0.6, 1.2);
    Glyph(p, MetAlfa(Donker.darker(160), 0.55));
    p.restore();
    Glyph(p, QColor(255, 255, 255));
    p.restore();
}

QImage Beeld(int maat)
{
    QImage beeld = Laag(QSize(maat, maat));
    QPainter p(&beeld);
    Teken(p, maat);
    return beeld;
}

bool BewaarSvg(const QString &pad)
{
    QSvgGenerator svg;
    svg.setFileName(pad);
    svg.setSize(QSize(int(Raster), int(Raster)));
    svg.setViewBox(QRectF(0, 0, Raster, Raster));
    svg.setTitle(QStringLiteral("Zwenteren"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    Teken(p, Raster);
    return p.end();
}

} // namespace Icoon
