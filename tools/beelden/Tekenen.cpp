/*
 * Painting helpers for pictures built in layers. Many effects paint onto a transparent
 * premultiplied layer from Laag, soften it with Vervaag (three box-blur passes per direction) and
 * then composite it onto the caller's painter with LegOp. Rug turns a seed into a ridge profile of
 * summed sine waves, sampled every m_stap units, which callers read through Y, Vorm and Lijn.
 * Every random choice draws from the QRandomGenerator the caller passes in, so the same seed and
 * the same order of calls give the same picture. Most helpers save and restore the painter, so
 * their pens, brushes and modes do not leak to the caller.
 */
#include "Tekenen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Tekenen
{

namespace
{
constexpr double Pi = 3.14159265358979323846;

// One horizontal and one vertical running-sum pass over premultiplied ARGB.
void BoxPass(QImage &beeld, int straal, bool horizontaal)
{
    // Each call blurs in one direction. Every row (or column) is averaged over a window of
    // 2*straal+1 pixels by keeping a running sum for each of the four bytes. This works because
    // the pixels are premultiplied, so colour and alpha can be averaged alike.
    const int b = beeld.width();
    const int h = beeld.height();
    const int lengte = horizontaal ? b : h;
    const int rijen = horizontaal ? h : b;
    // The line is copied first because pixel(i) is overwritten in place, while the window still
    // needs the unblurred values up to straal behind i.
    std::vector<quint32> lijn(lengte);
    const int venster = 2 * straal + 1;
    for (int r = 0; r < rijen; ++r) {
        // In the vertical pass, i selects the scan line and r the column. The reference lets the
        // same lambda both read and write.
        auto pixel = [&](int i) -> quint32 & {
            return horizontaal ? reinterpret_cast<quint32 *>(beeld.scanLine(r))[i]
                               : reinterpret_cast<quint32 *>(beeld.scanLine(i))[r];
        };
        for (int i = 0; i < lengte; ++i)
            lijn[i] = pixel(i);
        int som[4] = {0, 0, 0, 0};
        auto kanaal = [](quint32 v, int k) { return int((v >> (8 * k)) & 0xff); };
        // The window is primed around index 0. Clamping repeats the edge pixel, so with straal 2
        // the sum holds lijn[0] three times plus lijn[1] and lijn[2].
        for (int i = -straal; i <= straal; ++i) {
            const quint32 v = lijn[std::clamp(i, 0, lengte - 1)];
            for (int k = 0; k < 4; ++k)
                som[k] += kanaal(v, k);
        }
        for (int i = 0; i < lengte; ++i) {
            quint32 uit = 0;
            for (int k = 0; k < 4; ++k)
                uit |= quint32((som[k] + venster / 2) / venster) << (8 * k);
            pixel(i) = uit;
            // Slides the window one step by dropping the sample at i-straal and adding i+straal+1,
            // both clamped to the ends.
            const quint32 weg = lijn[std::clamp(i - straal, 0, lengte - 1)];
            const quint32 bij = lijn[std::clamp(i + straal + 1, 0, lengte - 1)];
            for (int k = 0; k < 4; ++k)
                som[k] += kanaal(bij, k) - kanaal(weg, k);
        }
    }
}
} // namespace

// generateDouble lies in [0, 1), so the result lies in [van, tot).
double Willekeurig(QRandomGenerator &rng, double van, double tot)
{
    return van + (tot - van) * rng.generateDouble();
}

QColor Meng(const QColor &a, const QColor &b, double t)
{
    // t is clamped, so Meng never extrapolates. For example, t 0.5 between black and white gives
    // grey at 0.5 on each channel, alpha included.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor MetAlfa(QColor kleur, double alfa)
{
    kleur.setAlphaF(float(std::clamp(alfa, 0.0, 1.0)));
    return kleur;
}

QImage Laag(QSize maat)
{
    // This is the format Vervaag works on, so layers made here need no conversion.
    QImage laag(maat, QImage::Format_ARGB32_Premultiplied);
    laag.fill(Qt::transparent);
    return laag;
}

void Vervaag(QImage &beeld, int straal)
{
    if (straal < 1)
        return;
    // BoxPass treats each pixel as a premultiplied 32-bit word, so any other format is converted
    // first.
    if (beeld.format() != QImage::Format_ARGB32_Premultiplied)
        beeld = beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A requested straal is split over three passes. For straal 6, lround(3.53) gives 4, so each
    // pass uses a 9-pixel window. Small radii still blur by at least 1.
    const int deel = std::max(1, int(std::lround(straal / 1.7)));
    for (int i = 0; i < 3; ++i) {
        BoxPass(beeld, deel, true);
        BoxPass(beeld, deel, false);
    }
}

void LegOp(QPainter &p, const QImage &laag, QPainter::CompositionMode modus, double dekking)
{
    // The layer is drawn at the origin, so it must share the picture's coordinates. save and
    // restore keep the mode and opacity from leaking.
    p.save();
    p.setCompositionMode(modus);
    p.setOpacity(dekking);
    p.drawImage(0, 0, laag);
    p.restore();
}

void ZetFijn(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void Tegel(QPainter &p, const QRectF &tegel, double straal, const QColor &licht,
           const QColor &donker)
{
    // The gradient reaches half a pixel past the tile so that the 1-pixel rim, which straddles the
    // edge, also gets the end colours.
    QLinearGradient vlak(0, tegel.top() - 0.5, 0, tegel.bottom() + 0.5);
    vlak.setColorAt(0, licht);
    vlak.setColorAt(1, donker);
    p.setPen(QPen(donker.darker(130), 1.0));
    p.setBrush(vlak);
    p.drawRoundedRect(tegel, straal, straal);
    // The gloss over the upper half, a little inside the rim.
    const QRectF glans(tegel.left() + 1.5, tegel.top() + 1, tegel.width() - 3,
                       tegel.height() / 2 - 0.5);
    QLinearGradient glansKleur(0, glans.top() - 0.5, 0, glans.bottom() + 0.5);
    glansKleur.setColorAt(0, QColor(255, 255, 255, 110));
    glansKleur.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glansKleur);
    // The radius shrinks by the same 1.5 as the inset, so the gloss follows the tile's rounded
    // corners.
    p.drawRoundedRect(glans, straal - 1.5, straal - 1.5);
}

void VulVerticaal(QPainter &p, const QRectF &vlak, const QGradientStops &stops)
{
    // Stop positions are fractions of vlak's own height.
    QLinearGradient verloop(vlak.topLeft(), vlak.bottomLeft());
    verloop.setStops(stops);
    p.fillRect(vlak, verloop);
}

void VulVormVerticaal(QPainter &p, const QPainterPath &vorm, double boven, double onder,
                      const QGradientStops &stops)
{
    // The gradient spans boven to onder whatever the path's bounds are, so several shapes filled
    // with the same values share one continuous gradient.
    QLinearGradient verloop(0, boven, 0, onder);
    verloop.setStops(stops);
    p.fillPath(vorm, verloop);
}

void Gloed(QPainter &p, QPointF midden, double straal, QColor kleur, double sterkte)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    // Opacity falls from sterkte to 0.55, 0.15 and 0 of it at 0, a quarter, 0.6 and all of the
    // radius.
    QRadialGradient verloop(midden, straal);
    verloop.setColorAt(0.0, MetAlfa(kleur, sterkte));
    verloop.setColorAt(0.25, MetAlfa(kleur, sterkte * 0.55));
    verloop.setColorAt(0.6, MetAlfa(kleur, sterkte * 0.15));
    verloop.setColorAt(1.0, MetAlfa(kleur, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(verloop);
    p.drawEllipse(midden, straal, straal);
    p.restore();
}

Rug::Rug(double breedte, double basis, double hoogte, quint32 zaad, double scherpte, int golven,
         double golflengte)
    : m_breedte(breedte)
{
    QRandomGenerator rng(zaad);
    struct Golf {
        double frequentie, fase, amplitude;
    };
    std::vector<Golf> g;
    // The first wave is about 1.1*golflengte times the width long, with its frequency jittered
    // between 0.8 and 1.25 and a random phase. Each further wave is 2.2 times as fast and 0.42
    // times as strong; for four waves the amplitudes are 1, 0.42, 0.176 and 0.074, which total
    // about 1.67.
    double frequentie = 2 * Pi / (breedte * 1.1 * golflengte);
    double amplitude = 1.0;
    double totaal = 0.0;
    for (int i = 0; i < golven; ++i) {
        g.push_back(
            {frequentie * Willekeurig(rng, 0.8, 1.25), Willekeurig(rng, 0, 2 * Pi), amplitude});
        totaal += amplitude;
        frequentie *= 2.2;
        amplitude *= 0.42;
    }
    // Sample i lies at x = (i-2)*m_stap, so there are two samples left of 0 and about six past
    // breedte.
    const int n = int(breedte / m_stap) + 8;
    m_y.resize(n);
    for (int i = 0; i < n; ++i) {
        const double x = (i - 2) * m_stap;
        double v = 0.0;
        for (const Golf &golf : g) {
            const double s = std::sin(golf.frequentie * x + golf.fase);
            // With scherpte 1, the term 1-2|s| peaks in a sharp point wherever s crosses zero,
            // which gives ridges instead of rounded hills. Values in between blend the two shapes.
            v += golf.amplitude * ((1 - scherpte) * s + scherpte * (1 - 2 * std::abs(s)));
        }
        v /= totaal; // roughly -1 .. 1
        // Screen y grows downward, so v = 1 puts the ridge at basis-hoogte and v = -1 at basis.
        m_y[i] = basis - hoogte * (0.5 + 0.5 * v);
    }
}

double Rug::Y(double x) const
{
    // The two neighbouring samples are interpolated linearly. For x = 4.5, i is 3.5, so the result
    // is the average of m_y[3] and m_y[4]. Outside the sampled range, a and t are clamped, so the
    // end heights are returned.
    const double i = x / m_stap + 2;
    const int a = std::clamp(int(std::floor(i)), 0, int(m_y.size()) - 2);
    const double t = std::clamp(i - a, 0.0, 1.0);
    return m_y[a] * (1 - t) + m_y[a + 1] * t;
}

void Rug::Verhef(double x0, double x1, double extra)
{
    for (size_t i = 0; i < m_y.size(); ++i) {
        const double x = (double(i) - 2) * m_stap;
        if (x <= x0 || x >= x1)
            continue;
        const double t = (x - x0) / (x1 - x0);
        // Subtracting raises the ridge on screen. sin² is zero at x0 and x1 and 1 at the middle,
        // so a sample a quarter of the way along rises by half of extra.
        m_y[i] -= extra * std::pow(std::sin(Pi * t), 2.0);
    }
}

QPainterPath Rug::Vorm(double bodem) const
{
    QPainterPath pad;
    pad.moveTo(-2 * m_stap, bodem);
    for (size_t i = 0; i < m_y.size(); ++i)
        pad.lineTo((double(i) - 2) * m_stap, m_y[i]);
    // (size-3)*m_stap is the x of the last sample, so the outline drops straight down to bodem and
    // closes back to the start.
    pad.lineTo((double(m_y.size()) - 3) * m_stap, bodem);
    pad.closeSubpath();
    return pad;
}

QPolygonF Rug::Lijn(double verschuiving, double x0, double x1, double stap) const
{
    QPolygonF lijn;
    // stap must be positive for the loop to end. Because of floating-point accumulation, x1 itself
    // may be left out.
    for (double x = x0; x <= x1; x += stap)
        lijn << QPointF(x, Y(x) + verschuiving);
    return lijn;
}

void Nevel(QPainter &p, double breedte, double y, double dikte, QColor kleur, double dekking)
{
    // The peak stop at 0.62 of a span of 1.6*dikte falls 0.99*dikte below the top, which is about
    // at y. The haze therefore fades over dikte above y and over 0.6*dikte below it.
    QLinearGradient verloop(0, y - dikte, 0, y + dikte * 0.6);
    verloop.setColorAt(0.0, MetAlfa(kleur, 0.0));
    verloop.setColorAt(0.62, MetAlfa(kleur, dekking));
    verloop.setColorAt(1.0, MetAlfa(kleur, 0.0));
    p.fillRect(QRectF(0, y - dikte, breedte, dikte * 1.6), verloop);
}

void Wolken(QPainter &p, QSize maat, QRandomGenerator &rng, const QRectF &gebied, int aantal,
            double grootte, QColor licht, QColor schaduw, double dekking, double platheid)
{
    QImage donker = Laag(maat);
    QImage helder = Laag(maat);
    {
        QPainter pd(&donker);
        QPainter ph(&helder);
        ZetFijn(pd);
        ZetFijn(ph);
        pd.setPen(Qt::NoPen);
        ph.setPen(Qt::NoPen);
        for (int w = 0; w < aantal; ++w) {
            const QPointF c(Willekeurig(rng, gebied.left(), gebied.right()),
                            Willekeurig(rng, gebied.top(), gebied.bottom()));
            // Perspective: clouds near the horizon are smaller and flatter.
            const double diepte = (c.y() - gebied.top()) / std::max(1.0, gebied.height());
            const double s = grootte * (1.0 - 0.45 * diepte) * Willekeurig(rng, 0.7, 1.3);
            // bounded(6) returns 0 to 5, so each cloud gets 6 to 11 blobs.
            const int blobs = 6 + int(rng.bounded(6));
            for (int b = 0; b < blobs; ++b) {
                const double dx = Willekeurig(rng, -1.3, 1.3) * s;
                // Blobs only rise above the centre, and they rise less the further they lie
                // sideways, scaled by platheid. This keeps the cloud base flat.
                const double dy = -std::abs(Willekeurig(rng, 0, 0.7)) * s * platheid *
                                  (1.0 - std::abs(dx) / (1.6 * s));
                // At the widest offset, 1.3*s, the radius factor is 1 - 1.3/2.2, about 0.41, so
                // the cloud tapers at its sides.
                const double r = s * Willekeurig(rng, 0.35, 0.7) * (1.0 - std::abs(dx) / (2.2 * s));
                pd.setBrush(schaduw);
                // The shadow blob sits a little lower and the lit blob a little higher and
                // smaller, so each cloud is light on top and shaded below.
                pd.drawEllipse(QPointF(c.x() + dx, c.y() + dy + r * 0.25), r, r * 0.8);
                ph.setBrush(licht);
                ph.drawEllipse(QPointF(c.x() + dx, c.y() + dy - r * 0.12), r * 0.9, r * 0.7);
            }
        }
    }
    // The shadow layer is blurred more than the light layer; with grootte 100 the radii are 12 and
    // 9. Both layers use the caller's dekking, the shadow layer at 0.85 of it.
    Vervaag(donker, int(grootte * 0.10) + 2);
    Vervaag(helder, int(grootte * 0.07) + 2);
    LegOp(p, donker, QPainter::CompositionMode_SourceOver, dekking * 0.85);
    LegOp(p, helder, QPainter::CompositionMode_SourceOver, dekking);
}

void Sluierwolken(QPainter &p, QSize maat, QRandomGenerator &rng, const QRectF &gebied, int aantal,
                  QColor kleur, double dekking)
{
    QImage laag = Laag(maat);
    {
        QPainter pl(&laag);
        ZetFijn(pl);
        pl.setPen(Qt::NoPen);
        pl.setBrush(kleur);
        for (int i = 0; i < aantal; ++i) {
            const QPointF c(Willekeurig(rng, gebied.left(), gebied.right()),
                            Willekeurig(rng, gebied.top(), gebied.bottom()));
            const double lengte = Willekeurig(rng, 80, 260);
            const double dikte = Willekeurig(rng, 4, 12);
            // Each streak is a wide flat ellipse (x radius 80 to 260) with a shorter one raised on
            // its right side.
            pl.drawEllipse(c, lengte, dikte);
            pl.drawEllipse(c + QPointF(lengte * 0.3, -dikte * 0.8), lengte * 0.5, dikte * 0.8);
        }
    }
    Vervaag(laag, 6);
    LegOp(p, laag, QPainter::CompositionMode_SourceOver, dekking);
}

void ZachteSchaduw(QPainter &p, QSize maat, const QPainterPath &vorm, QColor kleur, int vervaging)
{
    QImage laag = Laag(maat);
    {
        QPainter pl(&laag);
        ZetFijn(pl);
        pl.fillPath(vorm, kleur);
    }
    Vervaag(laag, vervaging);
    LegOp(p, laag);
}

void Muurtje(QPainter &p, const QPolygonF &lijn, double steen, QRandomGenerator &rng, int lagen)
{
    // Fewer than two points give no segment to walk along.
    if (lijn.size() < 2)
        return;
    p.save();
    // Shade on the grass along the foot of the wall.
    QPen schaduw(QColor(20, 40, 10, 70), steen * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(schaduw);
    p.drawPolyline(lijn.translated(steen * 0.3, steen * 0.35));
    p.setPen(Qt::NoPen);
    for (int laag = 0; laag < lagen; ++laag) {
        // rest carries the overshoot past the end of one segment into the next, so the stone
        // spacing continues across joints. A zero-length segment passes it on unchanged.
        double rest = 0.0;
        for (int i = 1; i < lijn.size(); ++i) {
            const QPointF a = lijn[i - 1];
            const QPointF b = lijn[i];
            const double d = std::hypot(b.x() - a.x(), b.y() - a.y());
            double t = rest;
            while (t < d) {
                const QPointF m = a + (b - a) * (t / d);
                const double w = steen * Willekeurig(rng, 0.75, 1.25);
                const double h = steen * Willekeurig(rng, 0.5, 0.75);
                const QPointF c(m.x() + Willekeurig(rng, -0.1, 0.1) * steen,
                                m.y() - laag * steen * 0.55 - h * 0.4);
                const int grijs = int(Willekeurig(rng, 118, 178));
                // The blue channel is 10 lower than red, which tints the grey slightly warm.
                const QColor kleur(grijs, grijs - 2, grijs - 10);
                QRadialGradient verloop(c + QPointF(-w * 0.25, -h * 0.35), w * 0.75);
                verloop.setColorAt(0, kleur.lighter(125));
                verloop.setColorAt(1, kleur.darker(150));
                p.setBrush(verloop);
                p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), h * 0.4, h * 0.4);
                // Each step is 0.8 of the stone's width, so neighbouring stones overlap.
                t += w * 0.8;
            }
            rest = t - d;
        }
    }
    p.restore();
}

void Gras(QPainter &p, QRandomGenerator &rng, const QRectF &gebied, int aantal, double lengte,
          QColor donker, QColor licht)
{
    p.save();
    for (int i = 0; i < aantal; ++i) {
        const double x = Willekeurig(rng, gebied.left(), gebied.right());
        const double y = Willekeurig(rng, gebied.top(), gebied.bottom());
        const double diepte = (y - gebied.top()) / std::max(1.0, gebied.height());
        // Blades at the bottom of the area (diepte 1) are up to 1.3 times lengte and 2.6 pixels
        // wide; those at the top are 0.5 times lengte and 1 pixel wide.
        const double l = lengte * (0.5 + 0.8 * diepte) * Willekeurig(rng, 0.6, 1.3);
        const double buig = Willekeurig(rng, -0.45, 0.45) * l;
        QPainterPath spriet;
        spriet.moveTo(x, y);
        spriet.quadTo(x + buig * 0.2, y - l * 0.6, x + buig, y - l);
        p.setPen(QPen(Meng(donker, licht, rng.generateDouble()), 1.0 + 1.6 * diepte, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(spriet);
    }
    p.restore();
}

void Struik(QPainter &p, QRandomGenerator &rng, QPointF midden, double straal, QColor kleur,
            int blobs)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < blobs; ++i) {
        const double hoek = Willekeurig(rng, 0, 2 * Pi);
        const double afstand = Willekeurig(rng, 0, 0.55) * straal;
        // Blobs stay within 0.55 of the radius, with the vertical spread squashed to 0.7. The
        // gradient centre sits up and left, so the light comes from there.
        const QPointF c(midden.x() + std::cos(hoek) * afstand,
                        midden.y() + std::sin(hoek) * afstand * 0.7);
        const double r = straal * Willekeurig(rng, 0.42, 0.62);
        QRadialGradient verloop(c + QPointF(-r * 0.35, -r * 0.45), r * 1.25);
        verloop.setColorAt(0, kleur.lighter(135));
        verloop.setColorAt(0.55, kleur);
        verloop.setColorAt(1, kleur.darker(170));
        p.setBrush(verloop);
        p.drawEllipse(c, r, r * 0.9);
    }
    p.restore();
}

void Schaap(QPainter &p, QPointF voet, double s, bool naarLinks)
{
    p.save();
    p.translate(voet);
    // A negative x scale mirrors the sheep. Unmirrored, the head lies at positive x, so the sheep
    // faces right. Pen widths are in unit coordinates and scale with s.
    p.scale(naarLinks ? -s : s, s);
    // Unit: the sheep is about 2.4 wide and 1.5 high, standing on y = 0.
    p.setPen(Qt::NoPen);
    QRadialGradient grondSchaduw(QPointF(0.1, 0.02), 1.4);
    grondSchaduw.setColorAt(0, QColor(20, 40, 10, 90));
    grondSchaduw.setColorAt(1, QColor(20, 40, 10, 0));
    p.setBrush(grondSchaduw);
    p.drawEllipse(QPointF(0.1, 0.02), 1.5, 0.22);

    const QColor poot(45, 40, 38);
    p.setPen(QPen(poot, 0.14, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-0.65, -0.35, 0.45, 0.72})
        p.drawLine(QPointF(x, -0.5), QPointF(x + 0.02, 0.0));
    p.setPen(Qt::NoPen);

    // Fleece: a few overlapping puffs, lit from the upper left.
    const QPointF puffen[] = {{-0.55, -0.85}, {-0.1, -1.0},  {0.35, -0.95}, {0.7, -0.8},
                              {-0.3, -0.65},  {0.25, -0.62}, {0.0, -0.85}};
    for (const QPointF &c : puffen) {
        QRadialGradient wol(c + QPointF(-0.15, -0.2), 0.6);
        wol.setColorAt(0, QColor(255, 253, 246));
        wol.setColorAt(0.6, QColor(236, 232, 220));
        wol.setColorAt(1, QColor(190, 184, 170));
        p.setBrush(wol);
        p.drawEllipse(c, 0.42, 0.36);
    }
    // Head and ears.
    QRadialGradient kop(QPointF(1.05, -1.0), 0.45);
    kop.setColorAt(0, QColor(90, 82, 78));
    kop.setColorAt(1, QColor(35, 31, 30));
    p.setBrush(kop);
    // The nested save limits the rotation to the head. The ears after restore are not rotated.
    p.save();
    p.translate(1.12, -0.95);
    p.rotate(25);
    p.drawEllipse(QPointF(0, 0), 0.22, 0.32);
    p.restore();
    p.setBrush(QColor(40, 36, 34));
    p.drawEllipse(QPointF(0.92, -1.12), 0.13, 0.06);
    p.drawEllipse(QPointF(1.3, -1.12), 0.13, 0.06);
    p.restore();
}

void Vogel(QPainter &p, QPointF c, double w, QColor kleur)
{
    p.save();
    QPainterPath pad;
    // Two quadratic curves meet at c, with the wing tips at ±w/2, 0.12*w above it.
    pad.moveTo(c.x() - w / 2, c.y() - w * 0.12);
    pad.quadTo(c.x() - w * 0.22, c.y() - w * 0.28, c.x(), c.y());
    pad.quadTo(c.x() + w * 0.22, c.y() - w * 0.28, c.x() + w / 2, c.y() - w * 0.12);
    p.setPen(QPen(kleur, std::max(1.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pad);
    p.restore();
}

void Vignet(QPainter &p, QSize maat, double sterkte)
{
    const QPointF c(maat.width() / 2.0, maat.height() / 2.0);
    // Half the diagonal, so the corners reach the last stop. With sterkte 0.5, the corners get
    // alpha 127, and the inner 65% stays clear.
    const double r = std::hypot(c.x(), c.y());
    QRadialGradient verloop(c, r);
    verloop.setColorAt(0.0, QColor(0, 0, 0, 0));
    verloop.setColorAt(0.65, QColor(0, 0, 0, 0));
    verloop.setColorAt(1.0, QColor(0, 0, 0, int(255 * sterkte)));
    p.fillRect(QRect(QPoint(0, 0), maat), verloop);
}

} // namespace Tekenen
