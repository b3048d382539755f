#pragma once

// Small painting helpers shared by the landscapes and the other pictures.

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRandomGenerator>

#include <vector>

namespace Tekenen
{

QColor Meng(const QColor &a, const QColor &b, double t);
QColor MetAlfa(QColor kleur, double alfa);

// A transparent layer of the given size, to paint on and blur before it is laid on the picture.
QImage Laag(QSize maat);
// Three box blurs in a row come close to a Gaussian and stay fast on large layers.
void Vervaag(QImage &beeld, int straal);
void LegOp(QPainter &p, const QImage &laag,
           QPainter::CompositionMode modus = QPainter::CompositionMode_SourceOver,
           double dekking = 1.0);

// A painter with antialiasing and smooth pixmap scaling switched on.
void ZetFijn(QPainter &p);

// The tile under a tool icon and the program's icon: rounded, lit from above (licht to donker),
// a thin darker rim and a glossy upper half.
void Tegel(QPainter &p, const QRectF &tegel, double straal, const QColor &licht,
           const QColor &donker);

// Vertical gradient over the whole picture width.
void VulVerticaal(QPainter &p, const QRectF &vlak, const QGradientStops &stops);
void VulVormVerticaal(QPainter &p, const QPainterPath &vorm, double boven, double onder,
                      const QGradientStops &stops);

// Soft light: a radial glow added with the screen mode so it brightens without washing out.
void Gloed(QPainter &p, QPointF midden, double straal, QColor kleur, double sterkte);

// A horizon line of hills or mountains, as heights sampled across the width.
class Rug
{
public:
    // scherpte 0 gives rounded hills, 1 sharp mountain ridges.
    Rug(double breedte, double basis, double hoogte, quint32 zaad, double scherpte = 0.0,
        int golven = 4, double golflengte = 1.0);
    double Y(double x) const;
    QPainterPath Vorm(double bodem) const;
    // The ridge line itself, shifted down by verschuiving, from x0 to x1.
    QPolygonF Lijn(double verschuiving, double x0, double x1, double stap = 4.0) const;
    void Verhef(double x0, double x1, double extra); // a smooth bump between x0 and x1

private:
    double m_breedte;
    double m_stap = 3.0;
    std::vector<double> m_y;
};

// A mist band: haze that thickens towards y and fades below it.
void Nevel(QPainter &p, double breedte, double y, double dikte, QColor kleur, double dekking);

// Soft cumulus clouds made of overlapping blurred blobs, lit from above.
void Wolken(QPainter &p, QSize maat, QRandomGenerator &rng, const QRectF &gebied, int aantal,
            double grootte, QColor licht, QColor schaduw, double dekking, double platheid = 0.45);
// Long thin clouds, as at sunset.
void Sluierwolken(QPainter &p, QSize maat, QRandomGenerator &rng, const QRectF &gebied, int aantal,
                  QColor kleur, double dekking);

// A shadow with a blurred edge under a shape.
void ZachteSchaduw(QPainter &p, QSize maat, const QPainterPath &vorm, QColor kleur, int vervaging);

// A dry-stone wall along a line, stones of about the given size.
void Muurtje(QPainter &p, const QPolygonF &lijn, double steen, QRandomGenerator &rng,
             int lagen = 2);

// Grass blades standing on a line, for the nearest foreground.
void Gras(QPainter &p, QRandomGenerator &rng, const QRectF &gebied, int aantal, double lengte,
          QColor donker, QColor licht);

// A rounded bush or tree crown made of shaded blobs.
void Struik(QPainter &p, QRandomGenerator &rng, QPointF midden, double straal, QColor kleur,
            int blobs = 9);

// A sheep standing on the ground at voet, facing left or right.
void Schaap(QPainter &p, QPointF voet, double schaal, bool naarLinks);

// Seabirds in flight.
void Vogel(QPainter &p, QPointF midden, double spanwijdte, QColor kleur);

// Gentle darkening of the corners, as a camera lens does.
void Vignet(QPainter &p, QSize maat, double sterkte);

double Willekeurig(QRandomGenerator &rng, double van, double tot);

} // namespace Tekenen
