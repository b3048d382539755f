/*
 * Paints ten landscape pictures on a fixed 834 by 1086 canvas, each driven by a seed, so the same
 * number yields the same picture on every run. Ierland derives the seed and picks a scene; each
 * scene paints its sky first and then lays shapes from far to near, so nearer shapes cover farther
 * ones. One QRandomGenerator per scene is passed to every helper that scatters detail, so the
 * result depends on the exact order of those calls: adding or removing a single random draw shifts
 * every value after it. Parts that must be softened or mirrored are painted on separate layers
 * from Laag and then put onto the canvas with LegOp.
 */
#include "Landschappen.h"

#include "Tekenen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace Tekenen;

namespace Landschappen
{

namespace
{

constexpr int B = 834;  // width
constexpr int H = 1086; // height
constexpr double Pi = 3.14159265358979323846;

// Every scene image, every separate layer and every Vignet call uses this one size, so layers line
// up with the canvas pixel for pixel when they are laid over it.
QSize Doek()
{
    return {B, H};
}

// Fills from the top down to 60 pixels below the horizon, so the sky also runs under the first
// ridge or water edge and leaves no gap where those shapes dip. The middle colour sits at 55% of
// that height.
void Hemel(QPainter &p, double horizon, QColor boven, QColor midden, QColor laag)
{
    VulVerticaal(p, QRectF(0, 0, B, horizon + 60), {{0.0, boven}, {0.55, midden}, {1.0, laag}});
}

// Sea or lake: lighter towards the horizon, with soft wave lines that grow towards the viewer.
void Water(QPainter &p, QRandomGenerator &rng, double horizon, double bodem, QColor ver,
           QColor dichtbij, QColor glans, int golfjes, double golfDekking)
{
    // The base gradient runs from the far colour at the horizon to the near colour at bodem. The
    // wave strokes below are drawn on top of it.
    VulVerticaal(p, QRectF(0, horizon, B, bodem - horizon), {{0.0, ver}, {1.0, dichtbij}});
    p.save();
    for (int i = 0; i < golfjes; ++i) {
        // Raising a uniform value to the power 1.6 pushes most values towards 0, so most strokes
        // fall near the horizon, where they are thin and short. For example, a draw of 0.5 gives t
        // of about 0.33.
        const double t = std::pow(rng.generateDouble(), 1.6);
        const double y = horizon + 2 + t * (bodem - horizon - 2);
        // The x range runs 20 pixels past each side, so strokes can be cut off by the canvas edge
        // rather than all ending inside it.
        const double x = Willekeurig(rng, -20, B + 20);
        // For example, at t = 1 a stroke is 41 to 90 pixels long, and at t = 0 it is 6.
        const double lengte = 6 + 70 * t * Willekeurig(rng, 0.5, 1.2);
        // bounded(3) returns 0, 1 or 2, so about two strokes in three use the highlight colour and
        // the rest a darker shade of the near water.
        const bool licht = rng.bounded(3) != 0;
        QColor kleur = licht ? glans : dichtbij.darker(125);
        // Opacity, width and arc height all grow with t, which makes near waves bolder. Opacity
        // runs from 40% of golfDekking at the horizon to the full golfDekking at the bottom.
        p.setPen(QPen(MetAlfa(kleur, golfDekking * (0.4 + 0.6 * t)), 0.8 + 2.2 * t, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath golf;
        golf.moveTo(x - lengte / 2, y);
        // The control point lies above both ends, so each wave is a small upward arch whose height
        // runs from 1.5 to 4.5 pixels.
        golf.quadTo(x, y - 1.5 - 3 * t, x + lengte / 2, y);
        p.drawPath(golf);
    }
    p.restore();
}

// Mirrors what a layer holds above the water line into the water below it, softened and
// broken by ripples.
void Spiegeling(QPainter &p, const QImage &laag, double waterlijn, double bodem, double dekking,
                QColor tint, QRandomGenerator &rng)
{
    // The mirror image is built on its own transparent layer, so the tint and the erased ripple
    // lines touch only the reflection and leave the canvas untouched.
    QImage spiegel = Laag(Doek());
    {
        QPainter ps(&spiegel);
        ZetFijn(ps);
        // Translating by twice the water line and then flipping y maps each y to 2·waterlijn − y.
        // For example, with waterlijn 610, a tree top at 560 lands at 660, so the layer is
        // mirrored about the water line.
        ps.translate(0, 2 * waterlijn);
        ps.scale(1, -1);
        ps.drawImage(0, 0, laag);
        // The transform is reset so that the tint and the ripple lines below use plain canvas
        // coordinates, not the flipped ones.
        ps.resetTransform();
        // With SourceAtop, the tint is added only where the mirrored layer already has pixels, so
        // transparent sky areas stay transparent.
        ps.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        ps.fillRect(QRectF(0, waterlijn, B, bodem - waterlijn), MetAlfa(tint, 0.35));
        // With DestinationOut, each stroke removes alpha from the reflection, cutting horizontal
        // gaps that read as ripples. The stroke colour's alpha sets how much is removed.
        ps.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        for (int i = 0; i < 260; ++i) {
            const double t = rng.generateDouble();
            // The lines start 4 pixels below the water line, so the reflection is joined to the
            // shore where it meets it.
            const double y = waterlijn + 4 + t * (bodem - waterlijn);
            const double x = Willekeurig(rng, -40, B);
            // Both the alpha (90 to 210) and the width grow with depth below the water line, so
            // the reflection breaks up more the nearer it is to the viewer.
            ps.setPen(QPen(QColor(0, 0, 0, int(90 + 120 * t)), 0.8 + 2.5 * t));
            ps.drawLine(QPointF(x, y), QPointF(x + Willekeurig(rng, 30, 160), y));
        }
    }
    // The whole reflection passes through Vervaag before it is laid down. This happens after the
    // ripples are cut, so the ripple edges are softened as well.
    Vervaag(spiegel, 2);
    p.save();
    // The clip keeps the reflection inside the water band. Anything the flip moves above the water
    // line, or below bodem, is dropped.
    p.setClipRect(QRectF(0, waterlijn, B, bodem - waterlijn));
    LegOp(p, spiegel, QPainter::CompositionMode_SourceOver, dekking);
    p.restore();
}

// A hill carved into fields by dry-stone walls that follow its slope.
void Velden(QPainter &p, QRandomGenerator &rng, const Rug &rug, double bodem,
            const std::vector<double> &banden, int delers, QColor basis, double steen,
            double variatie)
{
    p.save();
    // The hill outline serves as both fill and clip, so fields and walls that reach past the ridge
    // or the canvas sides are cut to the hill.
    const QPainterPath heuvel = rug.Vorm(bodem);
    p.setClipPath(heuvel);
    p.fillPath(heuvel, basis);
    // A divider is a wall that crosses one band: x is where it meets the band's upper edge, and
    // helling is how far its lower end is shifted sideways at the next band.
    struct Deler {
        double x, helling;
    };
    // Only the first banden.size() − 1 entries are filled, one per gap between consecutive band
    // offsets. The dividers are kept so the wall pass further down can follow the same lines as
    // the field edges.
    std::vector<std::vector<Deler>> scheidingen(banden.size());
    // banden holds offsets below the ridge line. Each pair k, k+1 bounds a row of fields, so a
    // list of n offsets gives n − 1 rows.
    for (size_t k = 0; k + 1 < banden.size(); ++k) {
        // End dividers at −60 and B + 60 with no lean make the first and last field in each row
        // reach past both canvas edges.
        std::vector<Deler> d{{-60, 0}};
        for (int j = 0; j < delers; ++j) {
            const double x = Willekeurig(rng, 0, B);
            // The lean grows with distance from 45% of the width and with the band's depth, so the
            // walls fan outward as they come downhill, plus up to 12 pixels of jitter. For
            // example, x = 834 in a band from 40 to 95 gives (834 − 375.3) × 0.22 × 0.55 ≈ 55
            // pixels to the right.
            d.push_back({x, (x - B * 0.45) * 0.22 * (banden[k + 1] - banden[k]) / 100.0 +
                                Willekeurig(rng, -12, 12)});
        }
        d.push_back({B + 60, 0});
        // The dividers are sorted by x so that consecutive pairs bound adjacent fields. The end
        // dividers stay first and last because they lie outside 0 to B.
        std::sort(d.begin(), d.end(), [](const Deler &a, const Deler &b) { return a.x < b.x; });
        scheidingen[k] = d;
        for (size_t j = 0; j + 1 < d.size(); ++j) {
            // The field's upper edge follows the ridge shape between two dividers, with its right
            // end point added explicitly.
            QPolygonF veld = rug.Lijn(banden[k], d[j].x, d[j + 1].x, 4);
            veld << QPointF(d[j + 1].x, rug.Y(d[j + 1].x) + banden[k]);
            // The lower edge is traced at the next band between the shifted divider ends, and is
            // appended in reverse below, so the polygon goes round once without crossing itself.
            QPolygonF onder =
                rug.Lijn(banden[k + 1], d[j].x + d[j].helling, d[j + 1].x + d[j + 1].helling, 4);
            onder << QPointF(d[j + 1].x + d[j + 1].helling,
                             rug.Y(d[j + 1].x + d[j + 1].helling) + banden[k + 1]);
            for (int i = onder.size() - 1; i >= 0; --i)
                veld << onder[i];
            // v lies in −variatie to variatie. Positive values blend the base colour towards a
            // yellow-green and negative values towards a dark green, so neighbouring fields differ
            // by up to variatie in each direction.
            const double v = Willekeurig(rng, -1, 1) * variatie;
            QColor kleur =
                v > 0 ? Meng(basis, QColor(178, 190, 92), v) : Meng(basis, QColor(40, 92, 34), -v);
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            p.drawPolygon(veld);
        }
    }
    // Roundness: the lit brow of the hill and its shaded foot.
    VulVormVerticaal(p, heuvel, heuvel.boundingRect().top(), bodem,
                     {{0.0, QColor(255, 250, 220, 40)},
                      {0.5, QColor(255, 250, 220, 0)},
                      {1.0, QColor(10, 30, 10, 45)}});
    // Horizontal walls are drawn only at the inner band edges: k starts at 1 and stops before the
    // last offset, so there is no wall on the ridge line or at the bottom band.
    for (size_t k = 1; k + 1 < banden.size(); ++k) {
        // Depth is the band's share of the deepest offset, and max(1.0, …) avoids division by
        // zero. Stones along a band therefore grow from 0.8 × steen towards 1.4 × steen lower
        // down.
        const double diepte = banden[k] / std::max(1.0, banden.back());
        Muurtje(p, rug.Lijn(banden[k], -10, B + 10, 3), steen * (0.8 + 0.6 * diepte), rng);
    }
    for (size_t k = 0; k + 1 < banden.size(); ++k) {
        // j runs from 1 to size − 2, which skips the two end dividers at −60 and B + 60, so only
        // the random dividers get walls.
        for (size_t j = 1; j + 1 < scheidingen[k].size(); ++j) {
            const Deler &d = scheidingen[k][j];
            QPolygonF lijn;
            // Thirteen points sample the divider from its upper end to its leaned lower end, each
            // following the ridge curve at its own x, so the wall bends with the slope exactly as
            // the field edges do.
            for (int i = 0; i <= 12; ++i) {
                const double t = i / 12.0;
                const double x = d.x + d.helling * t;
                lijn << QPointF(x, rug.Y(x) + banden[k] + (banden[k + 1] - banden[k]) * t);
            }
            // These walls are drawn after the horizontal ones, so they sit over them where they
            // meet. Their stone size grows with the band's depth, from steen up to 1.5 × steen.
            Muurtje(p, lijn, steen * (1.0 + 0.5 * banden[k] / std::max(1.0, banden.back())), rng);
        }
    }
    p.restore();
}

// Fills a ridge shape from its highest point down to bodem with a plain two-colour vertical
// gradient, for distant ranges and plain slopes without fields.
void HeuvelLaag(QPainter &p, const Rug &rug, double bodem, QColor boven, QColor onder)
{
    const QPainterPath vorm = rug.Vorm(bodem);
    VulVormVerticaal(p, vorm, vorm.boundingRect().top(), bodem, {{0.0, boven}, {1.0, onder}});
}

// A whitewashed farmhouse seen from the front, with a slate or thatched roof.
void Boerderijtje(QPainter &p, QPointF voet, double s, bool riet)
{
    p.save();
    // Drawing uses units of one house height: voet is the ground point under the front door area,
    // and s sets the pixel size. With s = 26, the house spans x from −1.6 to 1.8 units (about 88
    // pixels) and rises up to 1.85 units (about 48 pixels) with the chimney.
    p.translate(voet);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    // Gable end in shade, then the lit front.
    p.setBrush(QColor(206, 204, 196));
    p.drawPolygon(QPolygonF({QPointF(-1.6, 0), QPointF(-1.6, -1.0), QPointF(-1.25, -1.55),
                             QPointF(-0.9, -1.0), QPointF(-0.9, 0)}));
    QLinearGradient muur(0, -1, 0, 0);
    muur.setColorAt(0, QColor(252, 250, 242));
    muur.setColorAt(1, QColor(226, 222, 210));
    p.setBrush(muur);
    p.drawRect(QRectF(-0.9, -1.0, 2.6, 1.0));
    // The roof gradient spans the roof's own height, from −1.6 to −0.95, so it shades from top to
    // eaves whichever material riet selects.
    QLinearGradient dak(0, -1.6, 0, -0.95);
    if (riet) {
        dak.setColorAt(0, QColor(196, 160, 92));
        dak.setColorAt(1, QColor(140, 104, 52));
    } else {
        dak.setColorAt(0, QColor(98, 104, 116));
        dak.setColorAt(1, QColor(62, 66, 76));
    }
    p.setBrush(dak);
    p.drawPolygon(QPolygonF(
        {QPointF(-1.25, -1.6), QPointF(1.45, -1.6), QPointF(1.8, -0.95), QPointF(-0.92, -0.95)}));
    // The chimney starts above the roof line at −1.6 and pokes out above it.
    p.setBrush(QColor(236, 234, 226));
    p.drawRect(QRectF(1.1, -1.85, 0.22, 0.35));
    p.setBrush(QColor(60, 56, 54));
    // Two dark windows sit at −0.55 and 0.9, with the red door between them from 0.22 to 0.52.
    for (double x : {-0.55, 0.9})
        p.drawRect(QRectF(x, -0.72, 0.28, 0.32));
    p.setBrush(QColor(170, 40, 36));
    p.drawRect(QRectF(0.22, -0.72, 0.3, 0.72));
    p.restore();
}

QImage Heuvels(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    // A fresh generator seeded with zaad makes the random detail repeatable for a given picture
    // number.
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(226, 236, 240);
    // The mist colour is also the sky's lowest stop, so the hazes painted between ridges match the
    // horizon.
    Hemel(p, 470, QColor(72, 122, 190), QColor(140, 182, 222), nevel);
    Gloed(p, QPointF(660, 150), 420, QColor(255, 242, 205), 0.6);
    Wolken(p, Doek(), rng, QRectF(-40, 70, B + 80, 300), 8, 95, QColor(255, 255, 255),
           QColor(176, 190, 210), 0.95);

    // Each ridge gets its own seed, zaad + n, so the ridges have different but repeatable shapes
    // and do not draw from the shared generator.
    Rug bergen(B, 480, 120, zaad + 1, 0.35, 5, 0.9);
    HeuvelLaag(p, bergen, H + 10, QColor(132, 156, 186), QColor(170, 188, 204));
    // Haze is laid over the distant range before the next ridge, so the depths separate.
    Nevel(p, B, 485, 70, nevel, 0.7);

    Rug ver(B, 560, 90, zaad + 2, 0.0, 4, 0.8);
    // Far fields use small stones (2.2) and a base green already blended 35% towards the mist,
    // which keeps them pale. The last offset of 400 carries the lowest row of fields well below
    // the visible part of that ridge.
    Velden(p, rng, ver, H + 10, {0, 22, 50, 90, 400}, 5, Meng(QColor(120, 160, 90), nevel, 0.35),
           2.2, 0.35);
    Nevel(p, B, 560, 40, nevel, 0.35);

    // Ridges are painted from far to near: 480, 560, 700, 930 and 1070. Each later one covers the
    // foot of the one before.
    Rug midden(B, 700, 150, zaad + 3, 0.0, 4, 1.2);
    midden.Verhef(380, 834, 40);
    Velden(p, rng, midden, H + 10, {0, 40, 95, 170, 260, 500}, 4, QColor(108, 156, 70), 3.6, 0.4);
    // The farm and its bushes are placed 24 to 32 pixels below the ridge line at their own x, so
    // they sit on the slope whatever shape the seed gives the ridge.
    Boerderijtje(p, QPointF(560, midden.Y(560) + 30), 26, false);
    Struik(p, rng, QPointF(470, midden.Y(470) + 30), 26, QColor(52, 96, 40));
    Struik(p, rng, QPointF(508, midden.Y(508) + 24), 20, QColor(58, 104, 44));
    Struik(p, rng, QPointF(680, midden.Y(680) + 32), 30, QColor(48, 90, 36));

    Rug dichtbij(B, 930, 120, zaad + 4, 0.0, 3, 1.4);
    // The nearest fields have only two rows and the largest stones (7.0), which gives a strong
    // sense of scale.
    Velden(p, rng, dichtbij, H + 10, {0, 70, 200}, 2, QColor(92, 146, 54), 7.0, 0.25);

    Rug voorgrond(B, 1070, 60, zaad + 5, 0.0, 3, 1.5);
    HeuvelLaag(p, voorgrond, H + 10, QColor(84, 140, 48), QColor(48, 98, 30));
    // A wall is set 4 pixels below the foreground ridge along the full width, with the grass strip
    // painted over its lower part.
    Muurtje(p, voorgrond.Lijn(4, -10, B + 10, 3), 15, rng, 3);
    Gras(p, rng, QRectF(0, 1040, B, 50), 500, 26, QColor(40, 90, 28), QColor(130, 180, 80));
    // The vignette comes last, so it darkens every layer beneath it.
    Vignet(p, Doek(), 0.22);
    return beeld;
}

// Cliff headlands along the coast, nearer ones taller, their faces lit by the afternoon sun.
QImage Kliffen(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    // The horizon is at 420, higher than in the lake and beach scenes, which leaves room for the
    // tall near headlands.
    const double horizon = 420;
    const QColor nevel(222, 232, 238);
    Hemel(p, horizon, QColor(60, 112, 180), QColor(134, 176, 214), nevel);
    Gloed(p, QPointF(140, 170), 380, QColor(255, 240, 210), 0.55);
    Wolken(p, Doek(), rng, QRectF(-40, 60, B + 80, 260), 7, 80, QColor(255, 255, 255),
           QColor(180, 192, 210), 0.9);
    Water(p, rng, horizon, H, QColor(150, 184, 204), QColor(34, 92, 122), QColor(220, 236, 244),
          900, 0.35);

    struct Kaap {
        // profiel is the x where the cliff face starts, top and water are the y of its crest and
        // foot, helling is how far the foot reaches out past profiel, and dekking is how much the
        // rock colours are blended into the mist.
        double profiel, top, water, helling, dekking;
    };
    // The coast runs away from the viewer on the right: the further a headland, the further
    // left and the closer to the horizon it stands.
    const Kaap kapen[] = {{250, horizon + 4, horizon + 14, 5, 0.8},
                          {310, horizon + 8, horizon + 34, 10, 0.65},
                          {390, horizon + 14, horizon + 80, 20, 0.45},
                          {490, horizon + 24, horizon + 190, 40, 0.25},
                          {610, horizon + 44, horizon + 440, 80, 0.08}};
    for (const Kaap &k : kapen) {
        const double hoogte = k.water - k.top;
        // The crest line's roughness is 8% of the headland's height, and its seed comes from
        // profiel, so each headland gets its own repeatable crest.
        Rug rand(B, k.top, hoogte * 0.08, zaad + quint32(k.profiel), 0.0, 3, 0.6);
        QPainterPath wand;
        // The outline goes right along the crest to past the canvas edge, down to the foot, back
        // left to the foot of the face, and then up the face to its start.
        wand.moveTo(k.profiel, rand.Y(k.profiel));
        for (double x = k.profiel; x <= B + 10; x += 4)
            wand.lineTo(x, rand.Y(x));
        wand.lineTo(B + 10, k.water);
        wand.lineTo(k.profiel + k.helling, k.water);
        // A ragged seaward edge, with ledges and overhangs.
        for (int i = 11; i >= 1; --i) {
            const double t = i / 12.0;
            wand.lineTo(k.profiel + k.helling * t * t + Willekeurig(rng, -1, 1) * hoogte * 0.05,
                        k.top + hoogte * t);
        }
        wand.lineTo(k.profiel, rand.Y(k.profiel));
        // Blending by dekking pushes far headlands almost to the mist colour: 0.8 for the
        // farthest, 0.08 for the nearest.
        const QColor rots = Meng(QColor(120, 104, 84), nevel, k.dekking);
        const QColor rotsDonker = Meng(QColor(64, 58, 52), nevel, k.dekking);
        VulVormVerticaal(p, wand, k.top, k.water, {{0.0, rots.lighter(118)}, {1.0, rotsDonker}});
        p.save();
        // The clip keeps strata, gullies and light inside the face outline.
        p.setClipPath(wand);
        // Layered strata and vertical cracks give the face its grain.
        for (int i = 0; i < 26; ++i) {
            // Each of the 26 lines gets its own slot plus up to 0.8 of a slot in jitter, so lines
            // stay roughly evenly spaced and cannot bunch together.
            const double t = (i + Willekeurig(rng, 0, 0.8)) / 26.0;
            const double y = k.top + hoogte * (0.1 + 0.9 * t);
            p.setPen(QPen(MetAlfa(Meng(QColor(40, 34, 30), nevel, k.dekking), 0.35),
                          std::max(0.6, hoogte / 180.0)));
            QPainterPath laag;
            laag.moveTo(k.profiel - 10, y);
            // Both control points move by a share of the height, so the strata on tall faces wave
            // more in pixels than those on small faces.
            laag.cubicTo(B * 0.4, y + Willekeurig(rng, -4, 4) * hoogte / 100, B * 0.7,
                         y + Willekeurig(rng, -6, 6) * hoogte / 100, B + 10, y);
            p.drawPath(laag);
        }
        // Gullies and buttresses run down the face.
        for (int i = 0; i < 9; ++i) {
            // Gullies are placed between 5% and 100% of the way from the face start to the right
            // canvas edge.
            const double gx = k.profiel + Willekeurig(rng, 0.05, 1.0) * (B - k.profiel);
            const double gw = Willekeurig(rng, 4, 14) * (0.3 + hoogte / 150.0);
            // Each gully is a horizontal gradient: clear on its left, dark in the middle, and a
            // faint warm light on its right, so it looks cut into the face with a lit edge.
            QLinearGradient geul(gx - gw, 0, gx + gw, 0);
            const QColor donker = Meng(QColor(40, 34, 30), nevel, k.dekking);
            geul.setColorAt(0, MetAlfa(donker, 0));
            geul.setColorAt(0.5, MetAlfa(donker, 0.3));
            geul.setColorAt(1, MetAlfa(QColor(255, 240, 210), 0.12));
            p.fillRect(QRectF(gx - gw, k.top, 2 * gw, hoogte), geul);
        }
        // The edge that faces the sea catches the light.
        QLinearGradient licht(k.profiel, 0, k.profiel + 90 + hoogte * 0.3, 0);
        licht.setColorAt(0, QColor(255, 236, 200, 90));
        licht.setColorAt(1, QColor(255, 236, 200, 0));
        p.fillRect(QRectF(k.profiel - 5, k.top - 5, B, hoogte + 10), licht);
        p.restore();
        // Grass cap.
        QPainterPath kap;
        // The grass cap is a thin band: its top follows the crest 1 pixel higher, and its
        // underside runs back 1.5 pixels plus 3.5% of the height below the crest.
        kap.moveTo(k.profiel - 2, rand.Y(k.profiel) - 1);
        for (double x = k.profiel; x <= B + 10; x += 4)
            kap.lineTo(x, rand.Y(x) - 1);
        for (double x = B + 10; x >= k.profiel + 2; x -= 4)
            kap.lineTo(x, rand.Y(x) + 1.5 + hoogte * 0.035);
        kap.closeSubpath();
        p.fillPath(kap, Meng(QColor(96, 150, 60), nevel, k.dekking));
        // Surf at the foot.
        QImage schuim = Laag(Doek());
        {
            QPainter ps(&schuim);
            ZetFijn(ps);
            ps.setPen(QPen(QColor(255, 255, 255, 220), 2 + hoogte / 60.0));
            ps.drawLine(QPointF(k.profiel + k.helling - 10, k.water), QPointF(B + 10, k.water));
        }
        // The surf line's width and the softening passed to Vervaag both grow with the headland's
        // height, so near surf is broader and softer.
        Vervaag(schuim, 2 + int(hoogte / 80));
        LegOp(p, schuim);
    }
    // A sea stack off the coast.
    {
        QPainterPath stapel;
        // The sea stack stands in open water to the left of the far headlands, its foot 170 pixels
        // below the horizon.
        const double voet = horizon + 170;
        stapel.moveTo(300, voet);
        stapel.lineTo(304, horizon + 70);
        stapel.quadTo(320, horizon + 58, 338, horizon + 66);
        stapel.lineTo(346, voet);
        stapel.closeSubpath();
        VulVormVerticaal(p, stapel, horizon + 60, voet,
                         {{0.0, QColor(176, 160, 136)}, {1.0, QColor(86, 78, 70)}});
        // The cap is a thin crescent between two curves that share their end points, so only a
        // sliver of green crowns the stack.
        QPainterPath kruin;
        kruin.moveTo(304, horizon + 71);
        kruin.quadTo(320, horizon + 58, 338, horizon + 67);
        kruin.quadTo(320, horizon + 66, 304, horizon + 71);
        p.fillPath(kruin, QColor(120, 160, 80));
        QImage schuim = Laag(Doek());
        {
            QPainter ps(&schuim);
            ZetFijn(ps);
            ps.setPen(QPen(QColor(255, 255, 255, 230), 5));
            ps.drawLine(QPointF(292, voet), QPointF(354, voet));
        }
        Vervaag(schuim, 4);
        LegOp(p, schuim);
    }
    // The viewer's own cliff top, grass and thrift.
    Rug eigen(B, 1010, 90, zaad + 9, 0.0, 3, 1.3);
    QPainterPath grond = eigen.Vorm(H + 10);
    VulVormVerticaal(p, grond, 900, H, {{0.0, QColor(110, 160, 66)}, {1.0, QColor(56, 110, 36)}});
    Gras(p, rng, QRectF(0, 960, B, 130), 600, 28, QColor(48, 100, 30), QColor(150, 196, 90));
    p.setPen(Qt::NoPen);
    // Forty flowers are scattered over the lowest strip, from 1010 to the bottom edge, each with a
    // radial gradient from a pale to a deeper pink.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(Willekeurig(rng, 0, B), Willekeurig(rng, 1010, H));
        QRadialGradient bloem(c, 5);
        bloem.setColorAt(0, QColor(250, 190, 214));
        bloem.setColorAt(1, QColor(214, 110, 150));
        p.setBrush(bloem);
        p.drawEllipse(c, 4.5, 3.8);
    }
    // The birds shrink and lighten together, from size 26 to 14, to suggest distance.
    Vogel(p, QPointF(300, 300), 26, QColor(60, 64, 72));
    Vogel(p, QPointF(350, 330), 18, QColor(70, 74, 82));
    Vogel(p, QPointF(250, 350), 14, QColor(80, 84, 92));
    Vignet(p, Doek(), 0.2);
    return beeld;
}

QImage Meer(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    // The water line at 610 divides the canvas. The land layer is filled only down to this line,
    // so the reflection below has a clean edge to mirror.
    const double waterlijn = 610;
    const QColor nevel(236, 232, 226);
    Hemel(p, waterlijn, QColor(86, 128, 186), QColor(170, 190, 214), nevel);
    Gloed(p, QPointF(250, 330), 360, QColor(255, 236, 200), 0.55);
    Wolken(p, Doek(), rng, QRectF(-40, 80, B + 80, 260), 6, 85, QColor(255, 252, 246),
           QColor(184, 186, 206), 0.85);

    // The mountains and the far shore are painted on a layer of their own, so the lake can
    // mirror them.
    QImage land = Laag(Doek());
    {
        QPainter pl(&land);
        ZetFijn(pl);
        Rug ver(B, 500, 210, zaad + 1, 0.55, 5, 0.9);
        HeuvelLaag(pl, ver, waterlijn, QColor(126, 134, 170), QColor(170, 176, 196));
        Nevel(pl, B, 520, 90, nevel, 0.55);
        Rug berg(B, 585, 230, zaad + 2, 0.6, 5, 1.1);
        // Both ridge shapes are cut at the water line, so nothing on this layer reaches below it.
        berg.Verhef(-100, 420, 60);
        const QPainterPath vorm = berg.Vorm(waterlijn);
        VulVormVerticaal(pl, vorm, 350, waterlijn,
                         {{0.0, QColor(112, 106, 130)},
                          {0.45, QColor(104, 120, 96)},
                          {1.0, QColor(70, 104, 58)}});
        // Sunlit slopes on the left flanks of the peaks.
        pl.save();
        pl.setClipPath(vorm);
        // The gradient goes from warm and lit on the left to cool and shaded on the right, across
        // the full width, clipped to the mountain shape.
        QLinearGradient zon(0, 0, B, 0);
        zon.setColorAt(0, QColor(255, 230, 180, 60));
        zon.setColorAt(1, QColor(30, 30, 60, 50));
        pl.fillRect(QRectF(0, 300, B, waterlijn - 300), zon);
        pl.restore();
        Nevel(pl, B, 590, 40, nevel, 0.45);
        // Far shore with a line of trees.
        for (double x = -10; x < B + 20; x += Willekeurig(rng, 10, 22))
            Struik(pl, rng, QPointF(x, waterlijn - 6), Willekeurig(rng, 8, 16), QColor(50, 82, 44),
                   5);
        pl.fillRect(QRectF(0, waterlijn - 4, B, 4), QColor(72, 96, 58));
    }
    // The land layer is laid onto the canvas first and then also handed to Spiegeling, so the same
    // layer serves for both the land and its reflection.
    LegOp(p, land);
    Water(p, rng, waterlijn, H, QColor(180, 196, 214), QColor(60, 96, 128), QColor(240, 244, 248),
          500, 0.3);
    // The reflection is drawn after the wave strokes, at 0.75 opacity and tinted blue, so the
    // waves show through it only faintly.
    Spiegeling(p, land, waterlijn, H, 0.75, QColor(60, 90, 120), rng);

    // A rowing boat on the still water.
    p.save();
    // The boat is drawn straight onto the canvas with no reflection, after the lake's mirror
    // image, so it sits on top of it.
    p.translate(330, 720);
    QPainterPath romp;
    romp.moveTo(-46, -8);
    romp.quadTo(0, -12, 50, -12);
    romp.quadTo(40, 4, 20, 6);
    romp.lineTo(-36, 6);
    romp.closeSubpath();
    p.fillPath(romp, QColor(170, 52, 40));
    // A pale gunwale stripe runs along the top of the hull, and a faint darker line below the keel
    // stands in for a shadow on the water.
    p.fillRect(QRectF(-44, -10, 92, 3), QColor(240, 232, 214));
    p.setPen(QPen(QColor(150, 40, 30, 90), 2));
    p.drawLine(QPointF(-40, 12), QPointF(44, 12));
    p.restore();

    // Near shore: rocks and reeds.
    Rug oever(B, 960, 60, zaad + 3, 0.1, 3, 0.7);
    HeuvelLaag(p, oever, H + 10, QColor(104, 132, 64), QColor(62, 90, 40));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double x = Willekeurig(rng, 0, B);
        // Each rock sits up to 30 pixels below the shore line at its x, so rocks rest on the bank
        // rather than floating in the water.
        const double y = oever.Y(x) + Willekeurig(rng, 0, 30);
        const double r = Willekeurig(rng, 14, 34);
        // Moving the gradient's centre up and to the left puts the light on the top-left of every
        // rock, and the ellipse is flattened to 1.3 by 0.75 of r.
        QRadialGradient steen(QPointF(x - r * 0.3, y - r * 0.4), r * 1.3);
        steen.setColorAt(0, QColor(190, 186, 176));
        steen.setColorAt(1, QColor(92, 88, 84));
        p.setBrush(steen);
        p.drawEllipse(QPointF(x, y), r * 1.3, r * 0.75);
    }
    // Reeds grow only in two clumps, on the left and the right, leaving the middle of the shore
    // open.
    Gras(p, rng, QRectF(0, 930, 260, 160), 220, 70, QColor(80, 96, 40), QColor(196, 180, 110));
    Gras(p, rng, QRectF(600, 940, 240, 150), 180, 60, QColor(80, 96, 40), QColor(196, 180, 110));
    Vignet(p, Doek(), 0.2);
    return beeld;
}

QImage Vuurtoren(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const double horizon = 560;
    // This scene paints its own four-stop sunset sky instead of using Hemel. The sky stops 10
    // pixels below the horizon, and the water covers that overlap.
    VulVerticaal(p, QRectF(0, 0, B, horizon + 10),
                 {{0.0, QColor(54, 72, 128)},
                  {0.45, QColor(150, 140, 178)},
                  {0.78, QColor(240, 176, 150)},
                  {1.0, QColor(255, 214, 168)}});
    // The glow sits at x = 180 just above the horizon, and the glints on the water below are
    // centred on the same x.
    Gloed(p, QPointF(180, horizon - 20), 420, QColor(255, 200, 140), 0.7);
    Sluierwolken(p, Doek(), rng, QRectF(-100, 300, B + 100, 220), 10, QColor(255, 190, 170), 0.55);
    Sluierwolken(p, Doek(), rng, QRectF(-100, 120, B + 100, 160), 6, QColor(210, 160, 190), 0.45);
    Water(p, rng, horizon, H, QColor(214, 170, 160), QColor(40, 58, 96), QColor(255, 210, 170), 520,
          0.32);
    // Path of warm light on the water under the low sun.
    p.save();
    // Screen mode only lightens, so the glints brighten the water without darkening anything.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = 0; i < 300; ++i) {
        // t is biased towards 0, so most glints fall just under the horizon. They spread out by 18
        // to 158 pixels and fade to zero alpha as t reaches 1.
        const double t = std::pow(rng.generateDouble(), 1.4);
        const double y = horizon + 3 + t * 300;
        const double x = 180 + Willekeurig(rng, -1, 1) * (18 + 140 * t);
        p.setPen(QPen(QColor(255, 206, 150, int(150 * (1 - t))), 1 + 2 * t, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x - 6 - 14 * t, y), QPointF(x + 6 + 14 * t, y));
    }
    p.restore();

    // The headland on the right.
    QPainterPath kaap;
    kaap.moveTo(330, horizon + 40);
    kaap.cubicTo(380, horizon - 10, 470, horizon - 40, 560, horizon - 48);
    kaap.lineTo(B + 10, horizon - 60);
    kaap.lineTo(B + 10, H + 10);
    kaap.lineTo(560, H + 10);
    kaap.cubicTo(500, 900, 420, horizon + 90, 330, horizon + 40);
    VulVormVerticaal(
        p, kaap, horizon - 60, H,
        {{0.0, QColor(96, 104, 72)}, {0.25, QColor(70, 80, 60)}, {1.0, QColor(34, 40, 36)}});
    p.save();
    p.setClipPath(kaap);
    // A warm rim light fades over the left 310 pixels of the headland, which face the sunset.
    QLinearGradient rim(330, 0, 640, 0);
    rim.setColorAt(0, QColor(255, 190, 140, 90));
    rim.setColorAt(1, QColor(255, 190, 140, 0));
    p.fillRect(QRectF(300, horizon - 70, 400, H), rim);
    QLinearGradient top(0, horizon - 60, 0, horizon + 40);
    top.setColorAt(0, QColor(150, 160, 90, 120));
    top.setColorAt(1, QColor(150, 160, 90, 0));
    p.fillRect(QRectF(300, horizon - 70, B, 110), top);
    p.restore();
    // Rocks at its foot with surf.
    QImage schuim = Laag(Doek());
    {
        QPainter ps(&schuim);
        ZetFijn(ps);
        ps.setPen(QPen(QColor(255, 240, 230, 220), 5));
        QPainterPath rand;
        rand.moveTo(330, horizon + 42);
        rand.cubicTo(420, horizon + 92, 500, 900, 560, H + 10);
        ps.drawPath(rand);
    }
    Vervaag(schuim, 5);
    LegOp(p, schuim);

    // Keeper's house.
    p.setPen(Qt::NoPen);
    // The wall is filled twice: once in its plain colour and once with a 40-alpha mauve, which
    // tints it towards the evening light.
    p.fillRect(QRectF(640, horizon - 110, 120, 56), QColor(236, 222, 210));
    p.fillRect(QRectF(640, horizon - 110, 120, 56), QColor(120, 80, 110, 40));
    p.setBrush(QColor(70, 56, 66));
    p.drawPolygon(QPolygonF(
        {QPointF(632, horizon - 108), QPointF(700, horizon - 146), QPointF(768, horizon - 108)}));
    // The two window rectangles are filled in a warm yellow, so they read as lit from inside.
    p.setBrush(QColor(255, 214, 140));
    p.drawRect(QRectF(660, horizon - 92, 16, 18));
    p.drawRect(QRectF(722, horizon - 92, 16, 18));

    // The tower: white with a red band, lit from the sunset side.
    const double voetY = horizon - 50;
    const double topY = 190;
    const double x = 560;
    QPainterPath toren;
    toren.moveTo(x - 40, voetY);
    toren.lineTo(x - 27, topY);
    toren.lineTo(x + 27, topY);
    toren.lineTo(x + 40, voetY);
    toren.closeSubpath();
    QLinearGradient wit(x - 40, 0, x + 40, 0);
    wit.setColorAt(0, QColor(255, 236, 220));
    wit.setColorAt(0.45, QColor(236, 214, 210));
    wit.setColorAt(1, QColor(146, 130, 150));
    p.fillPath(toren, wit);
    p.save();
    // The red bands are wider than the tower and are clipped to its outline, so they follow the
    // taper without their own slanted edges.
    p.setClipPath(toren);
    QLinearGradient rood(x - 40, 0, x + 40, 0);
    rood.setColorAt(0, QColor(214, 70, 56));
    rood.setColorAt(0.45, QColor(186, 46, 44));
    rood.setColorAt(1, QColor(100, 30, 40));
    p.fillRect(QRectF(x - 50, 250, 100, 60), rood);
    p.fillRect(QRectF(x - 50, 380, 100, 60), rood);
    p.restore();
    p.setBrush(QColor(44, 38, 48));
    p.drawRect(QRectF(x - 6, voetY - 40, 12, 40));
    p.drawRect(QRectF(x - 4, 340, 8, 14));
    // Gallery, lantern and dome.
    p.fillRect(QRectF(x - 38, topY - 6, 76, 8), QColor(40, 36, 44));
    p.setPen(QPen(QColor(40, 36, 44), 2));
    // Railing posts are set every 8 pixels across the gallery width, with a top rail joining them.
    for (double rx = x - 36; rx <= x + 36; rx += 8)
        p.drawLine(QPointF(rx, topY - 6), QPointF(rx, topY - 20));
    p.drawLine(QPointF(x - 38, topY - 20), QPointF(x + 38, topY - 20));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(x - 18, topY - 48, 36, 42), QColor(255, 236, 170));
    p.setPen(QPen(QColor(40, 36, 44), 2.5));
    p.drawLine(QPointF(x - 18, topY - 48), QPointF(x - 18, topY - 6));
    p.drawLine(QPointF(x + 18, topY - 48), QPointF(x + 18, topY - 6));
    p.drawLine(QPointF(x, topY - 48), QPointF(x, topY - 6));
    p.setPen(Qt::NoPen);
    QPainterPath koepel;
    koepel.moveTo(x - 24, topY - 48);
    koepel.cubicTo(x - 20, topY - 78, x + 20, topY - 78, x + 24, topY - 48);
    koepel.closeSubpath();
    p.fillPath(koepel, QColor(150, 40, 40));
    p.setBrush(QColor(40, 36, 44));
    p.drawEllipse(QPointF(x, topY - 72), 3, 6);
    // Its beam, a soft cone of light out over the sea.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    // The gradient runs from the lamp towards the left canvas edge. The polygon widens from 10
    // pixels at the lantern to 220 at x = −20, so the cone fades as it spreads over the sea.
    QLinearGradient bundel(x, topY - 27, 0, topY - 60);
    bundel.setColorAt(0, QColor(255, 240, 190, 130));
    bundel.setColorAt(1, QColor(255, 240, 190, 0));
    p.setBrush(bundel);
    p.drawPolygon(QPolygonF({QPointF(x - 10, topY - 32), QPointF(-20, topY - 150),
                             QPointF(-20, topY + 70), QPointF(x - 10, topY - 22)}));
    p.restore();
    // A glow around the lamp is added after the beam, so the source looks brightest where the cone
    // starts.
    Gloed(p, QPointF(x, topY - 27), 120, QColor(255, 236, 170), 0.9);

    Gras(p, rng, QRectF(600, 960, 240, 130), 260, 40, QColor(30, 40, 30), QColor(110, 110, 70));
    Vogel(p, QPointF(250, 300), 22, QColor(70, 50, 70));
    Vogel(p, QPointF(300, 340), 16, QColor(80, 60, 80));
    Vignet(p, Doek(), 0.25);
    Q_UNUSED(rng);
    return beeld;
}

// A thatched cottage behind a fuchsia hedge and a stone wall.
QImage Huisje(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(230, 236, 236);
    // The sky's horizon at 520 matches the height of the mountain ridge drawn next.
    Hemel(p, 520, QColor(84, 138, 200), QColor(158, 196, 226), nevel);
    Gloed(p, QPointF(120, 140), 380, QColor(255, 244, 214), 0.6);
    Wolken(p, Doek(), rng, QRectF(-40, 60, B + 80, 240), 6, 90, QColor(255, 255, 255),
           QColor(182, 196, 214), 0.9);
    Rug bergen(B, 520, 150, zaad + 1, 0.3, 4, 1.0);
    HeuvelLaag(p, bergen, H + 10, QColor(128, 150, 150), QColor(160, 180, 170));
    Nevel(p, B, 520, 60, nevel, 0.6);
    Rug heuvel(B, 600, 70, zaad + 2, 0.0, 3, 1.0);
    Velden(p, rng, heuvel, H + 10, {0, 30, 70, 130}, 4, Meng(QColor(110, 160, 76), nevel, 0.25),
           2.5, 0.3);

    // Garden and lawn before the house.
    Rug tuin(B, 700, 20, zaad + 3, 0.0, 2, 1.5);
    HeuvelLaag(p, tuin, H + 10, QColor(118, 170, 72), QColor(60, 120, 40));

    // The cottage: long whitewashed front, thatch with a rounded ridge.
    const double voet = 800;
    const double l = 150, r = 690;
    // The immediately invoked lambda builds the shadow rectangle in place: from 10 pixels inside
    // the left wall end, 40 pixels past the right end, and 26 pixels deep, set under the foot of
    // the house.
    ZachteSchaduw(p, Doek(), QPainterPath([&] {
                      QPainterPath s;
                      s.addRect(QRectF(l + 10, voet - 10, r - l + 40, 26));
                      return s;
                  }()),
                  QColor(20, 50, 10, 110), 10);
    QLinearGradient muur(0, voet - 170, 0, voet);
    muur.setColorAt(0, QColor(255, 253, 246));
    muur.setColorAt(1, QColor(230, 226, 214));
    p.fillRect(QRectF(l, voet - 170, r - l, 170), muur);
    // Shade under the eaves.
    QLinearGradient onderRand(0, voet - 170, 0, voet - 130);
    onderRand.setColorAt(0, QColor(80, 70, 50, 90));
    onderRand.setColorAt(1, QColor(80, 70, 50, 0));
    p.fillRect(QRectF(l, voet - 170, r - l, 40), onderRand);
    QPainterPath dak;
    // The thatch outline bulges out 26 pixels past each wall end. Its lower edge sags to voet −
    // 150, so the thatch hangs over the top 10 pixels of the 170-pixel wall.
    dak.moveTo(l - 26, voet - 160);
    dak.cubicTo(l - 30, voet - 190, l + 30, voet - 300, l + 70, voet - 305);
    dak.lineTo(r - 70, voet - 305);
    dak.cubicTo(r - 30, voet - 300, r + 30, voet - 190, r + 26, voet - 160);
    dak.quadTo((l + r) / 2, voet - 150, l - 26, voet - 160);
    VulVormVerticaal(
        p, dak, voet - 305, voet - 150,
        {{0.0, QColor(214, 178, 104)}, {0.7, QColor(176, 136, 70)}, {1.0, QColor(120, 88, 44)}});
    p.save();
    p.setClipPath(dak);
    for (int i = 0; i < 900; ++i) {
        const double x = Willekeurig(rng, l - 30, r + 30);
        const double y = Willekeurig(rng, voet - 305, voet - 150);
        p.setPen(QPen(rng.bounded(2) ? QColor(246, 214, 140, 70) : QColor(100, 70, 30, 70), 1.2));
        // Each stroke leans outward in proportion to its distance from the centre. For example,
        // with l = 150 and r = 690 the centre is 420, so a stroke at x = 120 leans 9 pixels to the
        // left.
        p.drawLine(QPointF(x, y), QPointF(x + (x - (l + r) / 2) * 0.03, y + 14));
    }
    p.restore();
    // A darker ridge strip runs 60 pixels in from each roof corner, just above the thatch's flat
    // top.
    p.fillRect(QRectF(l + 60, voet - 312, r - l - 120, 14), QColor(150, 112, 56));
    // Chimneys with a curl of turf smoke.
    for (double cx : {l + 90.0, r - 110.0}) {
        QLinearGradient schoorsteen(cx, 0, cx + 34, 0);
        schoorsteen.setColorAt(0, QColor(250, 248, 240));
        schoorsteen.setColorAt(1, QColor(200, 196, 186));
        p.fillRect(QRectF(cx, voet - 360, 34, 62), schoorsteen);
        p.fillRect(QRectF(cx - 3, voet - 366, 40, 8), QColor(90, 86, 80));
    }
    QImage rook = Laag(Doek());
    {
        QPainter pr(&rook);
        ZetFijn(pr);
        QPainterPath krul;
        // The smoke starts at r − 93, the middle of the right chimney (r − 110 plus half of 34),
        // and 2 pixels above its cap, so it rises from that chimney.
        krul.moveTo(r - 93, voet - 368);
        krul.cubicTo(r - 80, voet - 430, r - 20, voet - 440, r + 20, voet - 520);
        pr.setPen(QPen(QColor(240, 240, 244, 150), 16, Qt::SolidLine, Qt::RoundCap));
        pr.drawPath(krul);
    }
    Vervaag(rook, 12);
    LegOp(p, rook);
    // Door and windows with red sills.
    p.setPen(Qt::NoPen);
    // The door is centred on the front: its 60-pixel width starts 30 pixels left of the midpoint
    // of l and r.
    const double deurX = (l + r) / 2 - 30;
    p.fillRect(QRectF(deurX - 6, voet - 118, 72, 118), QColor(236, 232, 222));
    p.fillRect(QRectF(deurX, voet - 112, 60, 112), QColor(200, 40, 36));
    p.fillRect(QRectF(deurX, voet - 60, 60, 3), QColor(140, 26, 24));
    p.setBrush(QColor(230, 190, 90));
    p.drawEllipse(QPointF(deurX + 50, voet - 54), 3, 3);
    for (double wx : {l + 50.0, l + 150.0, r - 200.0, r - 100.0}) {
        p.fillRect(QRectF(wx, voet - 122, 54, 62), QColor(54, 66, 80));
        QLinearGradient ruit(wx, voet - 122, wx + 54, voet - 60);
        ruit.setColorAt(0, QColor(200, 220, 240, 120));
        ruit.setColorAt(1, QColor(200, 220, 240, 0));
        p.fillRect(QRectF(wx, voet - 122, 54, 62), ruit);
        p.setPen(QPen(QColor(250, 250, 246), 4));
        p.drawLine(QPointF(wx + 27, voet - 122), QPointF(wx + 27, voet - 60));
        p.drawLine(QPointF(wx, voet - 91), QPointF(wx + 54, voet - 91));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(wx - 5, voet - 60, 64, 7), QColor(196, 48, 42));
    }
    // Fuchsia hedge and a dry-stone wall along the lane.
    for (double x = -20; x < B + 30; x += Willekeurig(rng, 30, 46)) {
        const double y = 880 + Willekeurig(rng, -8, 8);
        Struik(p, rng, QPointF(x, y), Willekeurig(rng, 36, 50), QColor(52, 100, 40), 8);
    }
    p.setPen(Qt::NoPen);
    // The flowers are scattered over the hedge's height band. bounded(3) is non-zero in two cases
    // out of three, so most are red and the rest purple.
    for (int i = 0; i < 260; ++i) {
        const QPointF c(Willekeurig(rng, 0, B), 880 + Willekeurig(rng, -40, 30));
        p.setBrush(rng.bounded(3) ? QColor(206, 30, 70) : QColor(150, 60, 160));
        p.drawEllipse(c, 3.2, 4.5);
    }
    // The lane winding up to the door.
    QPainterPath pad;
    pad.moveTo(deurX - 8, voet);
    pad.lineTo(deurX + 68, voet);
    pad.cubicTo(deurX + 90, 900, deurX + 260, 980, deurX + 300, H + 10);
    pad.lineTo(deurX - 160, H + 10);
    pad.cubicTo(deurX - 80, 980, deurX - 20, 900, deurX - 8, voet);
    VulVormVerticaal(p, pad, voet, H, {{0, QColor(206, 194, 168)}, {1, QColor(170, 154, 126)}});
    // The wall has two sections, ending at deurX − 110 and resuming at deurX + 240, leaving a gap
    // where the lane crosses.
    Muurtje(p, QPolygonF({QPointF(-10, 950), QPointF(deurX - 110, 960)}), 20, rng, 3);
    Muurtje(p, QPolygonF({QPointF(deurX + 240, 960), QPointF(B + 10, 945)}), 20, rng, 3);
    // The grass strips likewise stop short of the lane on either side.
    Gras(p, rng, QRectF(0, 990, deurX - 120, 100), 260, 30, QColor(50, 110, 36),
         QColor(150, 200, 90));
    Gras(p, rng, QRectF(deurX + 280, 990, B, 100), 200, 30, QColor(50, 110, 36),
         QColor(150, 200, 90));
    Vignet(p, Doek(), 0.2);
    return beeld;
}

// A fishing harbour: a row of painted houses on the quay, boats on the water.
QImage Haven(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(232, 236, 238);
    // The quay line at 640 works as the water line: the land layer's fields are cut there and the
    // reflection is folded about it.
    const double kade = 640;
    Hemel(p, 480, QColor(80, 130, 196), QColor(160, 196, 228), nevel);
    Gloed(p, QPointF(700, 160), 360, QColor(255, 244, 214), 0.55);
    Wolken(p, Doek(), rng, QRectF(-40, 60, B + 80, 240), 6, 85, QColor(255, 255, 255),
           QColor(180, 194, 214), 0.9);

    QImage land = Laag(Doek());
    {
        QPainter pl(&land);
        ZetFijn(pl);
        Rug heuvel(B, 470, 120, zaad + 1, 0.0, 4, 1.0);
        Velden(pl, rng, heuvel, kade, {0, 30, 70, 150}, 4, QColor(110, 156, 82), 2.4, 0.3);
        Nevel(pl, B, 470, 40, nevel, 0.3);
        // Terraced houses in bright colours.
        const QColor kleuren[] = {{226, 86, 70},   {250, 206, 90},  {110, 170, 214},
                                  {246, 242, 232}, {150, 196, 120}, {214, 120, 170},
                                  {240, 160, 90},  {120, 190, 190}, {246, 230, 200}};
        double x = -10;
        int i = 0;
        // Houses are placed side by side until the running x passes B + 10. The last house may
        // reach past the canvas edge. i % 9 cycles through the nine colours in order.
        while (x < B + 10) {
            const double w = Willekeurig(rng, 70, 110);
            const double h = Willekeurig(rng, 90, 130);
            const QColor kleur = kleuren[i++ % 9];
            // The foot of each house is 20 pixels above the quay line, which leaves room for the
            // quay wall painted below it.
            const double voet = kade - 20;
            QLinearGradient gevel(0, voet - h, 0, voet);
            gevel.setColorAt(0, kleur.lighter(108));
            gevel.setColorAt(1, kleur.darker(112));
            pl.fillRect(QRectF(x, voet - h, w, h), gevel);
            pl.setPen(Qt::NoPen);
            pl.setBrush(QColor(72, 76, 88));
            pl.drawPolygon(
                QPolygonF({QPointF(x - 2, voet - h), QPointF(x + 10, voet - h - 30),
                           QPointF(x + w - 10, voet - h - 30), QPointF(x + w + 2, voet - h)}));
            // Each chimney sits 12 pixels in from the house's right wall, poking above the roof.
            pl.fillRect(QRectF(x + w - 26, voet - h - 44, 14, 20), QColor(200, 190, 180));
            for (int rij = 0; rij < 2; ++rij)
                for (double wx = x + 12; wx + 18 < x + w - 6; wx += 30) {
                    const QRectF raam(wx, voet - h + 16 + rij * 46, 18, 26);
                    pl.fillRect(raam.adjusted(-3, -3, 3, 3), QColor(250, 250, 246));
                    pl.fillRect(raam, QColor(60, 70, 86));
                }
            x += w;
        }
        // Quay wall.
        QLinearGradient muur(0, kade - 22, 0, kade);
        muur.setColorAt(0, QColor(176, 170, 160));
        muur.setColorAt(1, QColor(112, 108, 104));
        pl.fillRect(QRectF(0, kade - 22, B, 22), muur);
        pl.setPen(QPen(QColor(90, 86, 82, 120), 1));
        // Vertical joints every 24 pixels and one horizontal course line across the middle draw
        // the stonework of the quay.
        for (double sx = 0; sx < B; sx += 24)
            pl.drawLine(QPointF(sx, kade - 22), QPointF(sx, kade));
        pl.drawLine(QPointF(0, kade - 11), QPointF(B, kade - 11));
    }
    // Because the houses and fields are on their own layer, Spiegeling can mirror them into the
    // harbour water after the waves are painted.
    LegOp(p, land);
    Water(p, rng, kade, H, QColor(96, 140, 160), QColor(30, 78, 96), QColor(220, 236, 240), 300,
          0.25);
    Spiegeling(p, land, kade, H, 0.7, QColor(30, 70, 90), rng);

    // Boats: hull, cabin, mast, each with its reflection.
    struct Boot {
        // x and y are the hull's bottom centre in canvas pixels, s is its scale, and romp is the
        // hull colour.
        double x, y, s;
        QColor romp;
    };
    // The boats are listed and drawn from far to near, so the large white boat at y = 870 covers
    // anything behind it.
    const Boot boten[] = {{200, 740, 1.0, QColor(40, 84, 160)},
                          {560, 700, 0.8, QColor(200, 50, 44)},
                          {440, 870, 1.45, QColor(246, 246, 240)}};
    for (const Boot &b : boten) {
        QImage boot = Laag(Doek());
        {
            QPainter pb(&boot);
            ZetFijn(pb);
            pb.translate(b.x, b.y);
            pb.scale(b.s, b.s);
            pb.setPen(QPen(QColor(60, 50, 40), 3));
            // The mast rises 170 units above the hull bottom, with a stay slanting down to the
            // right.
            pb.drawLine(QPointF(-20, -50), QPointF(-20, -170));
            pb.drawLine(QPointF(-20, -160), QPointF(40, -60));
            pb.setPen(Qt::NoPen);
            QLinearGradient hut(-60, 0, 20, 0);
            hut.setColorAt(0, QColor(252, 252, 248));
            hut.setColorAt(1, QColor(206, 206, 200));
            pb.fillRect(QRectF(-60, -90, 70, 56), hut);
            pb.fillRect(QRectF(-52, -80, 22, 16), QColor(70, 90, 110));
            pb.fillRect(QRectF(-24, -80, 22, 16), QColor(70, 90, 110));
            pb.fillRect(QRectF(-64, -96, 78, 8), QColor(60, 60, 64));
            QPainterPath romp;
            // The hull outline runs from bow to stern along the deck line, then curves down to a
            // flat bottom at y = 0, the boat's waterline.
            romp.moveTo(-110, -40);
            romp.lineTo(110, -44);
            romp.quadTo(96, -10, 70, 0);
            romp.lineTo(-86, 0);
            romp.quadTo(-104, -16, -110, -40);
            QLinearGradient kleur(0, -44, 0, 0);
            kleur.setColorAt(0, b.romp.lighter(115));
            kleur.setColorAt(1, b.romp.darker(140));
            pb.fillPath(romp, kleur);
            pb.fillRect(QRectF(-100, -44, 206, 6), QColor(250, 240, 220));
            pb.fillRect(QRectF(-92, -8, 172, 8), QColor(120, 40, 30));
        }
        QImage weerkaatsing = Laag(Doek());
        {
            QPainter pw(&weerkaatsing);
            // Flipping about b.y, the hull's bottom line, turns the boat upside down in place, so
            // its reflection starts where the hull meets the water.
            pw.translate(0, 2 * b.y);
            pw.scale(1, -1);
            pw.drawImage(0, 0, boot);
        }
        Vervaag(weerkaatsing, 3);
        // The reflection goes on first at 0.4 opacity, and the boat itself is then laid over it at
        // full strength.
        LegOp(p, weerkaatsing, QPainter::CompositionMode_SourceOver, 0.4);
        LegOp(p, boot);
    }
    // Each tuple gives a gull's x, y and size. The gulls are white, unlike the dark birds in the
    // other scenes.
    for (auto [x, y, w] : {std::tuple{150.0, 260.0, 30.0}, {200.0, 220.0, 22.0}, {640, 330, 26}})
        Vogel(p, QPointF(x, y), w, QColor(250, 250, 250));
    Vignet(p, Doek(), 0.2);
    return beeld;
}

// A round tower beside a ruined church, in warm evening light.
QImage RondeToren(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(246, 226, 196);
    // A low horizon at 640 and a glow set low at (140, 560) make the light come from the left,
    // close to the ground.
    Hemel(p, 640, QColor(90, 120, 176), QColor(200, 190, 190), nevel);
    Gloed(p, QPointF(140, 560), 520, QColor(255, 210, 150), 0.75);
    Wolken(p, Doek(), rng, QRectF(-40, 80, B + 80, 260), 5, 90, QColor(255, 238, 214),
           QColor(190, 170, 180), 0.8);
    Rug bergen(B, 640, 110, zaad + 1, 0.2, 4, 0.9);
    HeuvelLaag(p, bergen, H + 10, QColor(150, 150, 170), QColor(190, 180, 176));
    Nevel(p, B, 640, 60, nevel, 0.6);
    Rug heuvel(B, 760, 50, zaad + 2, 0.0, 3, 1.1);
    HeuvelLaag(p, heuvel, H + 10, QColor(146, 170, 80), QColor(70, 112, 40));
    // Warm light from the left washes over the grass.
    QLinearGradient licht(0, 0, B, 0);
    licht.setColorAt(0, QColor(255, 210, 140, 60));
    licht.setColorAt(1, QColor(255, 210, 140, 0));
    // The warm wash is clipped to the hill's own shape, so only the grass is lit and not the sky.
    p.fillPath(heuvel.Vorm(H + 10), licht);

    const double voet = 860;
    const double x = 520;
    // Long soft shadows, cast to the right.
    QPainterPath schaduw;
    // The shadow runs from the tower's foot to past the right canvas edge, widening from 80 to 50
    // pixels and dropping 60 to 110 pixels, so it reads as long and low.
    schaduw.moveTo(x - 40, voet);
    schaduw.lineTo(B + 200, voet + 60);
    schaduw.lineTo(B + 200, voet + 110);
    schaduw.lineTo(x + 40, voet + 8);
    schaduw.closeSubpath();
    ZachteSchaduw(p, Doek(), schaduw, QColor(40, 50, 20, 90), 10);

    // Ruined church gable with an empty pointed window.
    QPainterPath kerk;
    kerk.moveTo(120, voet + 30);
    kerk.lineTo(120, voet - 150);
    kerk.lineTo(230, voet - 260);
    kerk.lineTo(340, voet - 150);
    kerk.lineTo(340, voet + 30);
    QPainterPath venster;
    venster.moveTo(210, voet - 60);
    venster.lineTo(210, voet - 150);
    venster.quadTo(212, voet - 190, 230, voet - 205);
    venster.quadTo(248, voet - 190, 250, voet - 150);
    venster.lineTo(250, voet - 60);
    venster.closeSubpath();
    // Subtracting the pointed window leaves a real hole in the gable, so the hill and sky show
    // through it instead of a painted opening.
    kerk = kerk.subtracted(venster);
    QLinearGradient steen(120, 0, 340, 0);
    steen.setColorAt(0, QColor(226, 196, 150));
    steen.setColorAt(1, QColor(150, 128, 110));
    p.fillPath(kerk, steen);
    p.save();
    p.setClipPath(kerk);
    for (double y = voet - 260; y < voet + 30; y += 12) {
        p.setPen(QPen(QColor(90, 70, 60, 60), 1));
        // Horizontal courses every 12 pixels, and vertical joints 18 to 30 pixels apart within
        // each course, give the gable its masonry. The random start puts the joints out of line
        // from course to course.
        p.drawLine(QPointF(100, y + Willekeurig(rng, -1, 1)), QPointF(360, y));
        for (double sx = 120 + Willekeurig(rng, 0, 20); sx < 340; sx += Willekeurig(rng, 18, 30))
            p.drawLine(QPointF(sx, y), QPointF(sx, y + 12));
    }
    p.restore();

    // The tower: a tapering cylinder with a conical cap.
    QPainterPath toren;
    // The tower tapers from 92 pixels wide at its foot to 72 at y = 250. Its base is a shallow
    // curve that dips 10 pixels, hinting at its round plan.
    toren.moveTo(x - 46, voet);
    toren.lineTo(x - 36, 250);
    toren.lineTo(x + 36, 250);
    toren.lineTo(x + 46, voet);
    toren.quadTo(x, voet + 10, x - 46, voet);
    // The four gradient stops put the light on the left and the shade on the right, which makes
    // the flat shape read as a cylinder.
    QLinearGradient rond(x - 46, 0, x + 46, 0);
    rond.setColorAt(0.0, QColor(246, 214, 164));
    rond.setColorAt(0.3, QColor(226, 192, 150));
    rond.setColorAt(0.75, QColor(150, 126, 112));
    rond.setColorAt(1.0, QColor(110, 96, 96));
    p.fillPath(toren, rond);
    p.save();
    p.setClipPath(toren);
    // Each course line bows 4 pixels downward at the middle, following the curve of a cylinder
    // seen from slightly above.
    for (double y = 256; y < voet; y += 11) {
        p.setPen(QPen(QColor(90, 70, 60, 50), 1));
        QPainterPath laag;
        laag.moveTo(x - 50, y);
        laag.quadTo(x, y + 4, x + 50, y);
        p.drawPath(laag);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 40));
    // The openings are a doorway high above the foot and three small windows higher up, all filled
    // dark.
    const QRectF openingen[] = {{x - 8, voet - 250, 16, 40},
                                {x - 6, 420, 12, 26},
                                {x - 10, 280, 12, 26},
                                {x + 12, 282, 10, 24}};
    for (const QRectF &o : openingen)
        p.drawRoundedRect(o, 5, 5);
    QPainterPath kap;
    // The conical cap starts at 254, 4 pixels below the tower's top edge, so no gap shows between
    // them.
    kap.moveTo(x - 42, 254);
    kap.lineTo(x, 150);
    kap.lineTo(x + 42, 254);
    kap.closeSubpath();
    QLinearGradient kapKleur(x - 42, 0, x + 42, 0);
    kapKleur.setColorAt(0, QColor(200, 170, 140));
    kapKleur.setColorAt(1, QColor(100, 86, 90));
    p.fillPath(kap, kapKleur);

    // High crosses in the graveyard.
    auto kruis = [&](QPointF c, double s) {
        p.save();
        p.translate(c);
        p.scale(s, s);
        QLinearGradient k(-10, 0, 10, 0);
        k.setColorAt(0, QColor(200, 180, 150));
        k.setColorAt(1, QColor(100, 90, 90));
        p.setBrush(k);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(-5, -70, 10, 70));
        p.drawRect(QRectF(-20, -58, 40, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(k, 4));
        p.drawEllipse(QPointF(0, -53), 11, 11);
        p.restore();
    };
    kruis(QPointF(660, voet + 20), 1.2);
    kruis(QPointF(740, voet + 60), 1.6);
    kruis(QPointF(380, voet + 90), 1.8);
    // Six rounded headstones are scattered to the right of the tower, from 40 to 100 pixels below
    // its foot.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(Willekeurig(rng, 580, 820), voet + Willekeurig(rng, 40, 100));
        p.setBrush(QColor(150, 140, 130));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 26, 18, 26), 8, 8);
    }
    Gras(p, rng, QRectF(0, 960, B, 130), 500, 30, QColor(60, 100, 30), QColor(200, 200, 110));
    Vogel(p, QPointF(330, 200), 20, QColor(70, 60, 70));
    Vignet(p, Doek(), 0.22);
    return beeld;
}

// A bog in bloom: heather, pools that hold the sky, turf stacks, blue mountains.
QImage Veen(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(226, 230, 236);
    const double horizon = 560;
    Hemel(p, horizon, QColor(64, 104, 170), QColor(150, 180, 214), nevel);
    Gloed(p, QPointF(560, 240), 360, QColor(255, 246, 226), 0.5);
    // This call passes one more argument, 0.6, than the other scenes' Wolken calls.
    Wolken(p, Doek(), rng, QRectF(-60, 100, B + 120, 330), 8, 100, QColor(255, 255, 255),
           QColor(160, 170, 196), 0.95, 0.6);
    Rug bergen(B, horizon, 150, zaad + 1, 0.45, 5, 0.8);
    // The mountains are filled only down to 20 pixels below the horizon, and the flat bog painted
    // next covers their base.
    HeuvelLaag(p, bergen, horizon + 20, QColor(96, 112, 156), QColor(150, 160, 186));
    Nevel(p, B, horizon, 50, nevel, 0.6);
    // The flat bog in bands of ochre, olive and rust.
    VulVerticaal(p, QRectF(0, horizon, B, H - horizon),
                 {{0.0, QColor(168, 160, 110)},
                  {0.3, QColor(140, 130, 74)},
                  {0.6, QColor(120, 96, 60)},
                  {1.0, QColor(84, 70, 46)}});
    for (int i = 0; i < 14; ++i) {
        const double t = rng.generateDouble();
        // Squaring t crowds the bands near the horizon and spaces them out towards the viewer.
        // Their thickness grows from 3 to 29 with t.
        const double y = horizon + 4 + t * t * 420;
        const double d = 3 + 26 * t;
        const QColor kleur = rng.bounded(2) ? QColor(186, 160, 90) : QColor(96, 108, 58);
        QLinearGradient band(0, y - d, 0, y + d);
        band.setColorAt(0, MetAlfa(kleur, 0));
        band.setColorAt(0.5, MetAlfa(kleur, 0.4));
        band.setColorAt(1, MetAlfa(kleur, 0));
        p.fillRect(QRectF(0, y - d, B, 2 * d), band);
    }
    // Pools that mirror the sky.
    for (int i = 0; i < 7; ++i) {
        // Seven pools are spaced evenly in t and then squared, which mimics perspective. For
        // example, the first at t ≈ 0.071 lies at about y = 582 with a half-width of 41, and the
        // last at t ≈ 0.929 lies at about y = 873 with a half-width of 179.
        const double t = (i + 0.5) / 7.0;
        const double y = horizon + 20 + t * t * 340;
        const double x = Willekeurig(rng, 60, B - 60);
        const double w = 30 + 160 * t;
        QLinearGradient spiegel(0, y - 8 * t - 3, 0, y + 8 * t + 3);
        spiegel.setColorAt(0, QColor(170, 196, 224));
        spiegel.setColorAt(1, QColor(230, 238, 246));
        p.setPen(QPen(QColor(70, 56, 40, 150), 1.5));
        p.setBrush(spiegel);
        p.drawEllipse(QPointF(x, y), w, 3 + 12 * t);
    }
    // Turf stacks drying.
    for (int i = 0; i < 8; ++i) {
        // Turf stacks use t in 0.05 to 0.45 only, which keeps them in the middle distance, where
        // they stand 7 to 20 pixels tall.
        const double t = Willekeurig(rng, 0.05, 0.45);
        const double y = horizon + 10 + t * t * 400;
        const double x = Willekeurig(rng, 20, B - 20);
        const double s = 6 + 30 * t;
        QPainterPath hoop;
        hoop.moveTo(x - s, y);
        hoop.quadTo(x - s * 0.6, y - s * 1.1, x, y - s * 1.2);
        hoop.quadTo(x + s * 0.6, y - s * 1.1, x + s, y);
        hoop.closeSubpath();
        VulVormVerticaal(p, hoop, y - s * 1.2, y,
                         {{0, QColor(104, 74, 52)}, {1, QColor(58, 40, 30)}});
    }
    // Heather: low bumpy banks, purple on top where the flowers catch the light.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        // Six heather banks step down from y = 800 to 1030, each rougher and higher than the last,
        // with seeds zaad + 20 to zaad + 25.
        Rug bult(B, 800 + t * 230, 26 + 40 * t, zaad + 20 + quint32(i), 0.15, 5, 0.22 + 0.1 * t);
        const QPainterPath vorm = bult.Vorm(H + 10);
        const double top = vorm.boundingRect().top();
        // Even-numbered banks get the purple flowering gradient and odd ones the olive one, so the
        // two alternate down the bog.
        VulVormVerticaal(p, vorm, top, top + 60 + 90 * t,
                         i % 2 ? QGradientStops{{0.0, QColor(150, 140, 84)},
                                                {0.4, QColor(104, 100, 58)},
                                                {1.0, QColor(56, 52, 36)}}
                               : QGradientStops{{0.0, QColor(168, 100, 156)},
                                                {0.35, QColor(124, 70, 112)},
                                                {1.0, QColor(60, 54, 40)}});
        p.setPen(Qt::NoPen);
        // Blossom count grows with t, and flowering banks get 100 more. For example, bank 4 (t =
        // 0.8) gets 336 blossoms and bank 5 (t = 1) gets 280.
        for (int b = 0; b < int((i % 2 ? 60 : 160) + 220 * t); ++b) {
            const double x = Willekeurig(rng, -10, B + 10);
            // Squaring the random offset keeps most blossoms close to the bank's crest line, where
            // the light falls.
            const double y = bult.Y(x) + std::pow(rng.generateDouble(), 2.0) * (20 + 60 * t) + 2;
            const QColor bloem =
                Meng(QColor(150, 64, 140), QColor(226, 150, 214), rng.generateDouble());
            p.setBrush(MetAlfa(bloem, 0.85));
            p.drawEllipse(QPointF(x, y), 0.8 + 2.6 * t, 0.7 + 2.0 * t);
        }
    }
    // Bog cotton.
    for (int i = 0; i < 50; ++i) {
        const double t = rng.generateDouble();
        // The cotton grows in a band from 690 to 820, with nearer tufts larger and on longer
        // stems.
        const QPointF c(Willekeurig(rng, 0, B), 690 + t * 130);
        p.setPen(QPen(QColor(90, 100, 60), 1 + t));
        p.drawLine(c, c + QPointF(0, 5 + 8 * t));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 250, 244));
        p.drawEllipse(c, 1.5 + 1.5 * t, 1.5 + 1.5 * t);
    }
    Vignet(p, Doek(), 0.22);
    return beeld;
}

QImage Strand(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const double horizon = 560;
    // The sun's centre, 34 pixels above the horizon, anchors the glow, the disc, the glints and
    // the sheen on the sand.
    const QPointF zon(500, horizon - 34);
    VulVerticaal(p, QRectF(0, 0, B, horizon + 10),
                 {{0.0, QColor(52, 58, 120)},
                  {0.35, QColor(132, 96, 150)},
                  {0.65, QColor(232, 128, 120)},
                  {0.85, QColor(250, 176, 104)},
                  {1.0, QColor(255, 220, 150)}});
    // The glow is painted before the haze and the sun disc, so both sit inside its warmth.
    Gloed(p, zon, 520, QColor(255, 190, 110), 0.8);
    Sluierwolken(p, Doek(), rng, QRectF(-100, 360, B + 100, 150), 12, QColor(200, 96, 120), 0.6);
    Sluierwolken(p, Doek(), rng, QRectF(-100, 140, B + 100, 180), 8, QColor(250, 150, 140), 0.5);
    // The sun, already touching the haze.
    QRadialGradient schijf(zon, 44);
    schijf.setColorAt(0, QColor(255, 250, 220));
    schijf.setColorAt(0.85, QColor(255, 226, 160));
    // The disc's last stop is fully transparent, so its edge melts into the glow rather than
    // ending in a hard rim.
    schijf.setColorAt(1, QColor(255, 200, 130, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schijf);
    p.drawEllipse(zon, 44, 44);
    // A far headland on the horizon.
    QPainterPath kaap;
    kaap.moveTo(560, horizon + 1);
    kaap.cubicTo(640, horizon - 30, 720, horizon - 50, B + 10, horizon - 56);
    kaap.lineTo(B + 10, horizon + 1);
    p.fillPath(kaap, QColor(110, 70, 110));

    const double strand = 700;
    // The water runs only to 20 pixels below the beach line at 700. The wet sand painted after it
    // covers the rest.
    Water(p, rng, horizon, strand + 20, QColor(236, 160, 130), QColor(70, 60, 110),
          QColor(255, 210, 160), 380, 0.3);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = 0; i < 360; ++i) {
        const double t = std::pow(rng.generateDouble(), 1.3);
        // Glints spread from the horizon down to 10 pixels past the beach line, widening from 22
        // to 142 pixels around the sun's x as t grows.
        const double y = horizon + 3 + t * (strand - horizon + 10);
        const double x = zon.x() + Willekeurig(rng, -1, 1) * (22 + 120 * t);
        p.setPen(QPen(QColor(255, 214, 150, int(200 * (1 - 0.6 * t))), 1 + 2.5 * t, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x - 5 - 12 * t, y), QPointF(x + 5 + 12 * t, y));
    }
    p.restore();
    // Wet sand that holds the colours of the sky, dry sand above the tide line.
    QPainterPath nat;
    nat.moveTo(-10, strand);
    // The sand's upper edge waves gently about y = 700, dipping 8 pixels and rising 14 across the
    // width.
    nat.cubicTo(250, strand - 8, 500, strand + 14, B + 10, strand - 4);
    nat.lineTo(B + 10, H + 10);
    nat.lineTo(-10, H + 10);
    VulVormVerticaal(
        p, nat, strand, H,
        {{0.0, QColor(226, 150, 130)}, {0.4, QColor(196, 132, 120)}, {1.0, QColor(150, 104, 96)}});
    // The sheen peaks directly under the sun and fades over 140 pixels to each side, which mirrors
    // the sun on the wet sand.
    QLinearGradient glans(zon.x() - 140, 0, zon.x() + 140, 0);
    glans.setColorAt(0, QColor(255, 210, 150, 0));
    glans.setColorAt(0.5, QColor(255, 210, 150, 110));
    glans.setColorAt(1, QColor(255, 210, 150, 0));
    p.fillPath(nat, glans);
    // Foam lines left by the waves.
    QImage schuim = Laag(Doek());
    {
        QPainter ps(&schuim);
        ZetFijn(ps);
        for (int i = 0; i < 3; ++i) {
            // Three foam lines sit 26 pixels apart below the tide line, each thinner (4 to 2) and
            // fainter (alpha 200 to 100) than the one above it.
            const double y = strand + 4 + i * 26;
            QPainterPath lijn;
            lijn.moveTo(-10, y);
            lijn.cubicTo(200, y + 10 + i * 6, 520, y - 8, B + 10, y + 6 + i * 4);
            ps.setPen(QPen(QColor(255, 240, 230, 200 - i * 50), 4 - i));
            ps.drawPath(lijn);
        }
    }
    Vervaag(schuim, 2);
    LegOp(p, schuim);
    // A dune with marram grass on the left, its crest catching the last light.
    QPainterPath duin;
    duin.moveTo(-10, 830);
    // The dune rises from the left edge, crests near x = 170, and falls away to the bottom edge at
    // x = 450.
    duin.cubicTo(60, 800, 170, 800, 250, 850);
    duin.cubicTo(330, 900, 400, 1000, 450, H + 10);
    duin.lineTo(-10, H + 10);
    duin.closeSubpath();
    VulVormVerticaal(
        p, duin, 800, H,
        {{0, QColor(160, 104, 100)}, {0.4, QColor(120, 80, 86)}, {1, QColor(84, 56, 66)}});
    {
        // With the sun behind it the dune is in shade; only its crest is rimmed with light.
        QImage rand = Laag(Doek());
        QPainter pr(&rand);
        ZetFijn(pr);
        // The rim repeats the dune's upper outline curve for curve, so the light stroke lies
        // exactly on the crest.
        QPainterPath kam;
        kam.moveTo(-10, 830);
        kam.cubicTo(60, 800, 170, 800, 250, 850);
        kam.cubicTo(330, 900, 400, 1000, 450, H + 10);
        pr.setPen(QPen(QColor(255, 200, 140, 200), 5));
        pr.drawPath(kam);
        // The painter is ended before Vervaag changes the image, because a QImage must not be
        // changed while a QPainter is still active on it. The other layers get the same effect by
        // closing their painter's scope.
        pr.end();
        Vervaag(rand, 3);
        p.save();
        // Clipping to the dune keeps only the inner half of the softened stroke, so the light
        // seems to lie on the crest instead of floating above it.
        p.setClipPath(duin);
        LegOp(p, rand);
        p.restore();
    }
    // Marram grass grows in two tufts: tall, light-tipped grass on the crest, and a sparser,
    // darker patch lower down the shaded slope.
    Gras(p, rng, QRectF(-10, 815, 260, 50), 170, 60, QColor(70, 48, 50), QColor(236, 180, 116));
    Gras(p, rng, QRectF(-10, 900, 200, 120), 70, 70, QColor(64, 44, 50), QColor(200, 140, 100));
    Vogel(p, QPointF(330, 380), 24, QColor(70, 40, 70));
    Vogel(p, QPointF(370, 410), 16, QColor(80, 50, 80));
    Vignet(p, Doek(), 0.25);
    return beeld;
}

QImage Schapen(quint32 zaad)
{
    QImage beeld(Doek(), QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(zaad);
    QPainter p(&beeld);
    ZetFijn(p);
    const QColor nevel(232, 238, 238);
    Hemel(p, 470, QColor(76, 130, 198), QColor(150, 190, 226), nevel);
    Gloed(p, QPointF(200, 130), 360, QColor(255, 246, 220), 0.55);
    Wolken(p, Doek(), rng, QRectF(-40, 60, B + 80, 280), 7, 85, QColor(255, 255, 255),
           QColor(180, 194, 214), 0.9);
    Rug bergen(B, 470, 130, zaad + 1, 0.25, 4, 0.9);
    HeuvelLaag(p, bergen, H + 10, QColor(120, 148, 170), QColor(164, 184, 192));
    Nevel(p, B, 475, 60, nevel, 0.6);
    Rug ver(B, 560, 80, zaad + 2, 0.0, 3, 0.9);
    Velden(p, rng, ver, H + 10, {0, 26, 60, 110}, 5, Meng(QColor(118, 164, 82), nevel, 0.3), 2.2,
           0.3);
    // The meadow ridge at 640 is nearly flat (roughness 40), so the flock and the fence can stand
    // at fixed y values.
    Rug wei(B, 640, 40, zaad + 3, 0.0, 3, 1.4);
    HeuvelLaag(p, wei, H + 10, QColor(128, 180, 80), QColor(66, 130, 40));
    // Gentle stripes of light across the meadow.
    for (int i = 0; i < 5; ++i) {
        // Five faint bands of light, each 60 pixels tall, are placed at random heights across the
        // meadow.
        const double y = Willekeurig(rng, 660, 1050);
        QLinearGradient band(0, y - 30, 0, y + 30);
        band.setColorAt(0, QColor(255, 255, 200, 0));
        band.setColorAt(0.5, QColor(255, 255, 200, 26));
        band.setColorAt(1, QColor(255, 255, 200, 0));
        p.fillRect(QRectF(0, y - 30, B, 60), band);
    }
    // A hawthorn on the right with its shadow.
    p.setPen(QPen(QColor(70, 54, 40), 12, Qt::SolidLine, Qt::RoundCap));
    // The trunk and two branches are drawn first, and the bushes at 560 to 585 then cover the
    // branch tips as the crown.
    p.drawLine(QPointF(690, 700), QPointF(686, 600));
    p.setPen(QPen(QColor(70, 54, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(688, 630), QPointF(650, 580));
    p.drawLine(QPointF(688, 620), QPointF(730, 575));
    QPainterPath schaduw;
    // The shadow ellipse is centred 50 pixels right of the trunk, at its foot, so it falls away
    // from the light on the left.
    schaduw.addEllipse(QPointF(740, 706), 90, 14);
    ZachteSchaduw(p, Doek(), schaduw, QColor(30, 60, 20, 110), 8);
    Struik(p, rng, QPointF(690, 560), 80, QColor(60, 110, 44), 14);
    Struik(p, rng, QPointF(640, 580), 50, QColor(56, 104, 42), 8);
    Struik(p, rng, QPointF(740, 585), 50, QColor(56, 104, 42), 8);

    // Fence running down to the left.
    p.setPen(Qt::NoPen);
    QPolygonF palen;
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // t² spacing puts the posts close together far away and wide apart near the viewer. The
        // nine posts run from (300, 700) to (−40, 1060).
        palen << QPointF(300 - 340 * t * t, 700 + 360 * t * t);
    }
    for (int i = 0; i < palen.size() - 1; ++i) {
        const QPointF a = palen[i], b = palen[i + 1];
        // s grows from 0.3 at the far post (y = 700) to 1.7 at the nearest (y = 1060) and sets the
        // rail height and the line width.
        const double s = 0.3 + 1.4 * (a.y() - 700) / 360.0;
        p.setPen(QPen(QColor(120, 100, 80), 2 + 2 * s));
        // Each rail joins a post to the next one, with its far end using the larger post's height
        // offset, so the rails slope with the perspective. Two rails sit at different heights.
        p.drawLine(a - QPointF(0, 30 * s + 20), b - QPointF(0, 40 * s + 26));
        p.drawLine(a - QPointF(0, 14 * s + 10), b - QPointF(0, 20 * s + 13));
    }
    for (const QPointF &paal : palen) {
        const double s = 0.3 + 1.4 * (paal.y() - 700) / 360.0;
        QLinearGradient hout(paal.x() - 5 * s, 0, paal.x() + 5 * s, 0);
        hout.setColorAt(0, QColor(170, 140, 110));
        hout.setColorAt(1, QColor(90, 70, 52));
        // Posts grow from 10 to 22 pixels wide and from 52 to 108 tall. Their bottom edge sits on
        // the post point.
        p.fillRect(QRectF(paal.x() - 4 - 4 * s, paal.y() - 40 - 40 * s, 8 + 8 * s, 40 + 40 * s),
                   hout);
    }
    // The flock, further ones smaller.
    struct Dier {
        double x, y;
        bool links;
    };
    // The sheep are listed from far to near, so nearer ones are drawn over those behind them.
    // links sets which way each one faces.
    const Dier kudde[] = {{430, 690, true}, {520, 700, false}, {360, 730, false},
                          {600, 760, true}, {470, 790, true},  {300, 850, false},
                          {620, 900, true}, {420, 980, false}};
    for (const Dier &d : kudde) {
        // Size grows linearly with distance down the canvas. For example, the sheep at y = 690
        // gets 16 and the one at y = 980 gets 74.
        const double s = 14 + (d.y - 680) * 0.2;
        Schaap(p, QPointF(d.x, d.y), s, d.links);
    }
    // Daisies and buttercups in the nearest grass.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double t = rng.generateDouble();
        // Flowers appear only in the lowest band, from 900 to 1080, and grow from 1.5 to 5 pixels
        // the nearer they are.
        const QPointF c(Willekeurig(rng, 0, B), 900 + t * 180);
        const double r = 1.5 + 3.5 * t;
        // Each flower is white or yellow with equal odds, with a small golden centre drawn over
        // it.
        p.setBrush(rng.bounded(2) ? QColor(255, 255, 250) : QColor(250, 214, 60));
        p.drawEllipse(c, r, r * 0.8);
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(c, r * 0.35, r * 0.3);
    }
    Gras(p, rng, QRectF(0, 1000, B, 90), 500, 26, QColor(50, 110, 30), QColor(150, 200, 90));
    Vignet(p, Doek(), 0.2);
    return beeld;
}

} // namespace

// Returns the canvas size that every landscape is drawn at.
QSize Maat()
{
    return Doek();
}

QImage Ierland(int nummer)
{
    // The seed is 1000 plus 37 times the number. For example, picture 1 uses 1037 and picture 9
    // uses 1333.
    const quint32 zaad = 1000u + quint32(nummer) * 37u;
    // Numbers 1 to 9 select their own scene. Any other number, including 0, negative values and
    // numbers above 9, gives the sheep meadow, with a seed computed from that number.
    switch (nummer) {
    case 1:
        return Heuvels(zaad);
    case 2:
        return Kliffen(zaad);
    case 3:
        return Meer(zaad);
    case 4:
        return Vuurtoren(zaad);
    case 5:
        return Huisje(zaad);
    case 6:
        return Haven(zaad);
    case 7:
        return RondeToren(zaad);
    case 8:
        return Veen(zaad);
    case 9:
        return Strand(zaad);
    default:
        return Schapen(zaad);
    }
}

} // namespace Landschappen
