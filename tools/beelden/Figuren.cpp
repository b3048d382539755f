/*
 * Paints the program's pictures in code with QPainter: a diploma, a window background, six toolbar
 * icons, a tick and a cross, the logo and a pointing hand. Each public function gets its image
 * from Laag, prepares the painter with ZetFijn, paints, and returns the image. Every picture but
 * Diploma takes schaal: the image is schaal times its plan size and the painter is scaled by the
 * same factor, so all coordinates below are in 1x units. The helpers in the anonymous namespace
 * build fonts, centred text paths and stars, and GoudenSter paints the gold star shared by the
 * diploma and the logo.
 */
#include "Figuren.h"

#include "Tekenen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace Tekenen;

namespace Figuren
{

namespace
{

constexpr double Pi = 3.14159265358979323846;

// Sizes the font in pixels rather than points, rounded to whole pixels (28 gives 28 px). Hinting
// is turned off, so glyph outlines are not snapped to the pixel grid when they are turned into
// paths.
QFont Letter(const QString &familie, double pixels, int gewicht = QFont::Bold)
{
    QFont font(familie);
    font.setPixelSize(int(std::lround(pixels)));
    font.setWeight(QFont::Weight(gewicht));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text as a path, centred on a point, so it can be filled with gradients and outlined.
QPainterPath TekstPad(const QString &tekst, const QFont &font, QPointF midden)
{
    QPainterPath pad;
    // Text goes in with its baseline at the origin. The ink's bounding box is then moved so its
    // centre lands on midden, which centres the visible letters rather than the font's line box.
    pad.addText(0, 0, font, tekst);
    const QRectF r = pad.boundingRect();
    pad.translate(midden - r.center());
    return pad;
}

// Makes 2 × punten corners that alternate between the outer and inner radius, 180/punten degrees
// apart. With five points the step is 36°, and draai = -90 puts corner 0, an outer one, straight
// above c, because y grows downwards.
QPainterPath Ster(QPointF c, double buiten, double binnen, int punten = 5, double draai = -90)
{
    QPainterPath pad;
    for (int i = 0; i < 2 * punten; ++i) {
        const double r = i % 2 ? binnen : buiten;
        const double hoek = (draai + i * 180.0 / punten) * Pi / 180.0;
        const QPointF q(c.x() + r * std::cos(hoek), c.y() + r * std::sin(hoek));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    pad.closeSubpath();
    return pad;
}

void GoudenSter(QPainter &p, QPointF c, double r)
{
    // The inner radius of 0.45 r sets how deep the arms are cut. The gradient's centre sits up and
    // to the left, so the light falls from the top left. The outline is 6% of r but at least 0.8
    // wide (r = 20 gives 1.2).
    const QPainterPath ster = Ster(c, r, r * 0.45);
    QRadialGradient goud(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    goud.setColorAt(0, QColor(255, 240, 150));
    goud.setColorAt(0.6, QColor(240, 190, 50));
    goud.setColorAt(1, QColor(190, 130, 20));
    p.fillPath(ster, goud);
    p.strokePath(ster, QPen(QColor(160, 100, 20), std::max(0.8, r * 0.06)));
}

} // namespace

QImage Diploma()
{
    // Fixed pixel size with no scale factor, unlike the other pictures.
    const QSize maat(658, 866);
    const double h = maat.height();
    // Only the diploma is painted: around it the picture is transparent, so the window's own
    // background shows behind the texts the windows write beside and below it.
    QImage beeld = Laag(maat);
    QPainter p(&beeld);
    ZetFijn(p);

    // The main window shows the picture with "de tijd :", "je punten :" and "oefening :" beside
    // its right quarter, and the farewell window writes "Bedankt," and the name below it, over
    // its lowest eighth: the diploma keeps clear of both.
    const double links = 28;
    const double rechts = 490;
    const double breed = rechts - links;
    const double midden = (links + rechts) / 2;
    // The frame's bottom edge is round(866 × 0.865) = 749. Half of the 10-wide blue pen reaches
    // 754, above the lowest eighth, which starts at 757.75. In the same way rechts = 490 stays
    // left of 493.5, where the right quarter of the 658-wide picture begins.
    const double rand = std::round(h * 0.865);

    // Warm paper within the frame, lightest in the middle.
    QRadialGradient papier(QPointF(midden, h * 0.45), h * 0.7);
    papier.setColorAt(0, QColor(255, 253, 244));
    papier.setColorAt(0.7, QColor(252, 246, 228));
    papier.setColorAt(1, QColor(246, 234, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(papier);
    // The paper is filled before the frame is stroked over the same rounded rectangle, so the blue
    // pen covers the paper's edge.
    p.drawRoundedRect(QRectF(links, 28, breed, rand - 28), 22, 22);

    // Border: a blue frame with a gold line inside and stars in the corners.
    const QColor blauw(36, 64, 150);
    const QColor goud(214, 166, 52);
    p.setPen(QPen(blauw, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(links, 28, breed, rand - 28), 22, 22);
    p.setPen(QPen(goud, 3));
    p.drawRoundedRect(QRectF(links + 16, 44, breed - 32, rand - 60), 14, 14);
    p.setPen(QPen(MetAlfa(goud, 0.6), 1.5, Qt::DashLine));
    p.drawRoundedRect(QRectF(links + 24, 52, breed - 48, rand - 76), 10, 10);
    // The ornaments sit on the gold line's corners: (44, 44), (474, 44), (44, 733) and (474, 733).
    // A paper-coloured disc of radius 22 goes down first, so the gold line does not run through
    // the star.
    for (QPointF hoek : {QPointF(links + 16, 44), QPointF(rechts - 16, 44),
                         QPointF(links + 16, rand - 16), QPointF(rechts - 16, rand - 16)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 236));
        p.drawEllipse(hoek, 22, 22);
        GoudenSter(p, hoek, 20);
    }

    // Heading.
    const QPainterPath kop = TekstPad(QStringLiteral("DIPLOMA"),
                                      Letter(QStringLiteral("DejaVu Serif"), 68), {midden, 126});
    // The shadow is the same path filled 3 right and 4 down at low alpha. save and restore undo
    // the translate before the real fill.
    p.save();
    p.translate(3, 4);
    p.fillPath(kop, QColor(120, 90, 40, 70));
    p.restore();
    // The gradient runs from y 96 to 158, spanning the 68 px heading centred on y 126.
    QLinearGradient kopKleur(0, 96, 0, 158);
    kopKleur.setColorAt(0, QColor(60, 96, 200));
    kopKleur.setColorAt(1, QColor(24, 44, 120));
    p.fillPath(kop, kopKleur);
    p.strokePath(kop, QPen(goud, 2));

    const QColor inkt(70, 54, 40);
    p.setPen(inkt);
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 28, QFont::Normal));
    p.drawText(QRectF(links + 30, 186, breed - 60, 44), Qt::AlignCenter,
               QStringLiteral("voor flink oefenen met"));

    // Ribbon banner with the program's name.
    const double bandY = 288;
    const double bandHalf = 196;
    const QColor rood(206, 44, 52);
    const QColor roodDonker(130, 20, 34);
    // Tails are painted first, so the band drawn later covers their inner ends. For kant -1 and 1,
    // x = 259 ∓ 170, which is 26 inside the band's ends at 259 ∓ 196. Each tail reaches 66 further
    // out, with a notch cut in to 46, and the darker triangle beneath it reads as the fold behind
    // the band.
    for (int kant : {-1, 1}) {
        const double x = midden + kant * (bandHalf - 26);
        QPainterPath staart;
        staart.moveTo(x, bandY - 22);
        staart.lineTo(x + kant * 66, bandY - 22);
        staart.lineTo(x + kant * 46, bandY + 12);
        staart.lineTo(x + kant * 66, bandY + 46);
        staart.lineTo(x, bandY + 46);
        staart.closeSubpath();
        p.fillPath(staart, roodDonker.lighter(115));
        QPainterPath vouw;
        vouw.moveTo(x, bandY + 46);
        vouw.lineTo(x - kant * 26, bandY + 34);
        vouw.lineTo(x, bandY + 34);
        vouw.closeSubpath();
        p.fillPath(vouw, roodDonker);
    }
    // Both long edges are quadratic curves whose control point lies 20 above their ends, so the
    // band bows upwards. The top edge runs from y 248 at the ends to 238 in the middle, and the
    // bottom edge from 322 to 312.
    QPainterPath band;
    band.moveTo(midden - bandHalf, bandY - 40);
    band.quadTo(midden, bandY - 60, midden + bandHalf, bandY - 40);
    band.lineTo(midden + bandHalf, bandY + 34);
    band.quadTo(midden, bandY + 14, midden - bandHalf, bandY + 34);
    band.closeSubpath();
    QLinearGradient bandKleur(0, bandY - 60, 0, bandY + 34);
    bandKleur.setColorAt(0, rood.lighter(125));
    bandKleur.setColorAt(0.5, rood);
    bandKleur.setColorAt(1, rood.darker(125));
    p.fillPath(band, bandKleur);
    p.strokePath(band, QPen(roodDonker, 2));
    QPainterPath naam;
    // Same centring as TekstPad, done inline: the name's ink is centred on (259, 276), between the
    // band's curved edges.
    naam.addText(0, 0, Letter(QStringLiteral("DejaVu Sans"), 50), QStringLiteral("Zwenteren"));
    naam.translate(QPointF(midden, bandY - 12) - naam.boundingRect().center());
    p.save();
    p.translate(2, 3);
    p.fillPath(naam, QColor(90, 10, 20, 120));
    p.restore();
    p.fillPath(naam, QColor(255, 250, 236));

    p.setPen(inkt);
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 28, QFont::Normal));
    p.drawText(QRectF(links + 30, 352, breed - 60, 44), Qt::AlignCenter,
               QStringLiteral("aanvullen tot het doelgetal"));
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 40, QFont::Bold));
    p.setPen(blauw);
    p.drawText(QRectF(links + 30, 398, breed - 60, 60), Qt::AlignCenter,
               QStringLiteral("Goed gedaan!"));
    // Five stars 54 apart, at x 151, 205, 259, 313 and 367. The middle one has radius 24 and sits
    // 8 higher, its neighbours sit 4 higher, and the outer two stay at y 490, so the row forms a
    // small arch.
    for (int i = 0; i < 5; ++i)
        GoudenSter(p, QPointF(midden + (i - 2) * 54, 490 - (i == 2 ? 8 : (i % 2 ? 4 : 0))),
                   i == 2 ? 24 : 18);

    // Signature line on the left.
    const double tekenX = links + 50;
    p.setPen(QPen(inkt, 1.5));
    p.drawLine(QPointF(tekenX, 640), QPointF(tekenX + 190, 640));
    // Three joined cubic curves make a scribble above the line at y 640. The round cap softens its
    // two ends.
    QPainterPath handtekening;
    handtekening.moveTo(tekenX + 12, 630);
    handtekening.cubicTo(tekenX + 26, 580, tekenX + 44, 650, tekenX + 62, 610);
    handtekening.cubicTo(tekenX + 76, 580, tekenX + 80, 640, tekenX + 102, 618);
    handtekening.cubicTo(tekenX + 124, 598, tekenX + 142, 634, tekenX + 178, 610);
    p.setPen(QPen(QColor(30, 50, 130), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handtekening);
    p.setPen(inkt);
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 20, QFont::Normal));
    p.drawText(QRectF(tekenX - 10, 646, 210, 30), Qt::AlignCenter,
               QStringLiteral("de juf en de meester"));

    // The seal with its two ribbon tails, inside the frame on the right and above the lower
    // band where the farewell window writes.
    const QPointF zegel(rechts - 112, 594);
    // Ribbon tails behind the seal, red for kant -1 and blue for kant 1. Each runs from near the
    // centre down to y 712 with a V notch at its end, which stays above the frame's bottom at 749.
    for (int kant : {-1, 1}) {
        QPainterPath lint;
        lint.moveTo(zegel + QPointF(kant * 14, 20));
        lint.lineTo(zegel + QPointF(kant * 52, 112));
        lint.lineTo(zegel + QPointF(kant * 36, 100));
        lint.lineTo(zegel + QPointF(kant * 24, 118));
        lint.lineTo(zegel + QPointF(kant * -10, 30));
        lint.closeSubpath();
        QLinearGradient lintKleur(zegel, zegel + QPointF(0, 118));
        lintKleur.setColorAt(0, kant < 0 ? rood : QColor(50, 90, 200));
        lintKleur.setColorAt(1, kant < 0 ? rood.darker(140) : QColor(30, 56, 140));
        p.fillPath(lint, lintKleur);
    }
    QPainterPath rozet;
    // The rosette edge has 49 points 7.5° apart, alternating between radius 70 and 62, which gives
    // 24 scallops. Point 48 is even and lies at 360°, so it repeats point 0 and the outline meets
    // its start.
    for (int i = 0; i <= 48; ++i) {
        const double hoek = i * 2 * Pi / 48;
        const double r = i % 2 ? 62 : 70;
        const QPointF q = zegel + QPointF(r * std::cos(hoek), r * std::sin(hoek));
        if (i == 0)
            rozet.moveTo(q);
        else
            rozet.lineTo(q);
    }
    rozet.closeSubpath();
    // The soft shadow comes from a copy shifted 3 right and 5 down and is painted before the gold
    // fill, so only its lower-right rim shows.
    ZachteSchaduw(p, maat, rozet.translated(3, 5), QColor(80, 50, 10, 90), 5);
    QRadialGradient zegelGoud(zegel - QPointF(22, 26), 100);
    zegelGoud.setColorAt(0, QColor(255, 236, 150));
    zegelGoud.setColorAt(0.6, QColor(232, 180, 56));
    zegelGoud.setColorAt(1, QColor(176, 120, 24));
    p.fillPath(rozet, zegelGoud);
    p.setPen(QPen(QColor(150, 96, 20), 2));
    p.setBrush(Qt::NoBrush);
    // Two rings frame a star lifted 8 above the centre and the word below it, so both fit inside
    // the ring of radius 44.
    p.drawEllipse(zegel, 50, 50);
    p.drawEllipse(zegel, 44, 44);
    GoudenSter(p, zegel - QPointF(0, 8), 22);
    p.setPen(QColor(120, 70, 10));
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 15, QFont::Bold));
    p.drawText(QRectF(zegel.x() - 40, zegel.y() + 14, 80, 20), Qt::AlignCenter,
               QStringLiteral("PRIMA"));
    return beeld;
}

QImage Achtergrond(int schaal)
{
    const QSize maat(850, 580);
    // The image is schaal times 850 × 580, and the painter is scaled to match, so all drawing
    // below uses the 1x plan.
    QImage beeld = Laag(maat * schaal);
    // The fixed seed makes every call, at every scale, draw the same bubbles in the same places.
    QRandomGenerator rng(580);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);
    QLinearGradient basis(0, 0, maat.width(), maat.height());
    basis.setColorAt(0.0, QColor(234, 244, 255));
    basis.setColorAt(0.5, QColor(240, 248, 240));
    basis.setColorAt(1.0, QColor(246, 238, 252));
    p.fillRect(QRect(QPoint(), maat), basis);

    // Soft pastel bubbles, faint enough for the dark labels to stay easy to read.
    QImage bellen = Laag(maat * schaal);
    {
        // The bubbles get their own layer, so that Vervaag blurs only them and not the base
        // gradient under them.
        QPainter pb(&bellen);
        ZetFijn(pb);
        pb.scale(schaal, schaal);
        const QColor kleuren[] = {
            {150, 200, 255}, {255, 200, 150}, {180, 240, 180}, {230, 180, 250}, {255, 236, 140}};
        // 18 bubbles with centres up to 40 beyond each edge, so some are cut off by the border.
        // Colours cycle through the five with i % 5.
        for (int i = 0; i < 18; ++i) {
            const QPointF c(Willekeurig(rng, -40, maat.width() + 40),
                            Willekeurig(rng, -40, maat.height() + 40));
            const double r = Willekeurig(rng, 16, 64);
            const QColor k = kleuren[i % 5];
            // A soap bubble: clear in the middle, coloured towards its rim.
            QRadialGradient bel(c, r);
            bel.setColorAt(0, MetAlfa(k, 0.03));
            bel.setColorAt(0.75, MetAlfa(k, 0.10));
            bel.setColorAt(0.97, MetAlfa(k, 0.22));
            bel.setColorAt(1, MetAlfa(k, 0.0));
            pb.setPen(QPen(MetAlfa(k.darker(110), 0.22), 1.2));
            pb.setBrush(bel);
            pb.drawEllipse(c, r, r);
            pb.setPen(QPen(MetAlfa(QColor(255, 255, 255), 0.8), 2.0, Qt::SolidLine, Qt::RoundCap));
            pb.setBrush(Qt::NoBrush);
            // A highlight arc at 0.72 r inside the rim. Qt takes these angles in sixteenths of a
            // degree, so the arc runs from 105° to 155°, counter-clockwise from three o'clock: the
            // bubble's upper left.
            pb.drawArc(QRectF(c.x() - r * 0.72, c.y() - r * 0.72, r * 1.44, r * 1.44), 105 * 16,
                       50 * 16);
        }
    }
    Vervaag(bellen, schaal);
    p.save();
    // The painter's scale has to go before LegOp, or a layer that is already schaal times larger
    // would be enlarged a second time.
    p.resetTransform(); // the layer has the picture's own pixels already
    LegOp(p, bellen);
    p.restore();

    // Two gentle waves along the bottom.
    for (int i = 0; i < 2; ++i) {
        QPainterPath golf;
        const double y = 500 + i * 26;
        golf.moveTo(0, y);
        for (double x = 0; x <= maat.width(); x += 6)
            golf.lineTo(x, y + 14 * std::sin(x / 110.0 + i * 1.7));
        golf.lineTo(maat.width(), maat.height());
        golf.lineTo(0, maat.height());
        golf.closeSubpath();
        p.fillPath(golf, i ? QColor(200, 226, 250, 70) : QColor(210, 240, 214, 70));
    }

    // The window around the picture is grey (&H00E0E0E0&): fade the right and bottom edges
    // into it so no seam shows on a large screen.
    const QColor grijs(224, 224, 224);
    // The right 44 px and the bottom 30 px fade from transparent grey to solid grey at the edge.
    // The bottom-right corner gets both.
    QLinearGradient rechts(maat.width() - 44, 0, maat.width(), 0);
    rechts.setColorAt(0, MetAlfa(grijs, 0));
    rechts.setColorAt(1, grijs);
    p.fillRect(QRectF(maat.width() - 44, 0, 44, maat.height()), rechts);
    QLinearGradient onder(0, maat.height() - 30, 0, maat.height());
    onder.setColorAt(0, MetAlfa(grijs, 0));
    onder.setColorAt(1, grijs);
    p.fillRect(QRectF(0, maat.height() - 30, maat.width(), 30), onder);
    return beeld;
}

QImage Icoon(const QString &naam, int schaal)
{
    struct Stijl {
        const char *naam;
        QColor licht, donker;
    };
    const Stijl stijlen[] = {{"info", {86, 156, 250}, {28, 78, 200}},
                             {"muziek", {184, 110, 250}, {112, 40, 190}},
                             {"muziekkeuze", {244, 104, 176}, {180, 30, 104}},
                             {"help", {60, 200, 110}, {20, 128, 60}},
                             {"instellen", {252, 176, 50}, {206, 96, 16}},
                             {"sluiten", {246, 96, 90}, {180, 30, 36}}};
    Stijl stijl = stijlen[0];
    // The first entry is the default, and each name matches at most one entry. A name not in the
    // table keeps the info colours, while the glyph lambda sends it to its last branch and draws
    // the door.
    for (const Stijl &s : stijlen)
        if (naam == QLatin1String(s.naam))
            stijl = s;

    QImage beeld = Laag(QSize(42, 42) * schaal);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);

    // The tile fills 39 of the 42 units, leaving 1.5 on each side for its edge.
    Tegel(p, QRectF(1.5, 1.5, 39, 39), 9, stijl.licht, stijl.donker);

    // The glyph, drawn once as a shadow and once in white.
    const QColor wit(255, 255, 255);
    const double lijn = 3.2;
    // Draws the icon's symbol in a single colour and is called twice below. Comparing with wit
    // tells the white pass apart where it differs: the slider knobs are filled with the tile's
    // dark colour, so they look hollow, and the door panel is drawn half transparent.
    auto glyph = [&](const QColor &kleur) {
        QPen pen(kleur, lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A dot above a stem, with a short serif at its upper left and a wider foot: an "i".
        if (naam == QLatin1String("info")) {
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            p.drawEllipse(QPointF(21, 11.5), 3.4, 3.4);
            p.drawRoundedRect(QRectF(17.6, 17, 6.8, 16), 2, 2);
            p.drawRoundedRect(QRectF(15, 17, 8, 3.4), 1.5, 1.5);
            p.drawRoundedRect(QRectF(15, 29.8, 12, 3.4), 1.5, 1.5);
        } else if (naam == QLatin1String("muziek")) {
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            // Two note heads, each tilted -22° about its own centre, with stems rising at their
            // right and a slanted beam joining the stem tops.
            for (QPointF kop : {QPointF(14, 29), QPointF(28, 26)}) {
                p.save();
                p.translate(kop);
                p.rotate(-22);
                p.drawEllipse(QPointF(0, 0), 5.0, 3.7);
                p.restore();
            }
            p.drawRect(QRectF(17.2, 11, 2.6, 18));
            p.drawRect(QRectF(31.2, 8, 2.6, 18));
            QPainterPath balk;
            balk.moveTo(17.2, 10);
            balk.lineTo(33.8, 7);
            balk.lineTo(33.8, 12);
            balk.lineTo(17.2, 15);
            balk.closeSubpath();
            p.drawPath(balk);
        } else if (naam == QLatin1String("muziekkeuze")) {
            // One flagged note on the left and three short list lines on the right, with a dot on
            // the top line.
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            p.save();
            p.translate(11.5, 28.5);
            p.rotate(-22);
            p.drawEllipse(QPointF(0, 0), 4.6, 3.4);
            p.restore();
            p.drawRect(QRectF(14.2, 10, 2.4, 18.5));
            QPainterPath vlag;
            vlag.moveTo(16.6, 10);
            vlag.cubicTo(19, 14, 23, 14, 21.5, 21);
            vlag.cubicTo(21.5, 17, 19, 16, 16.6, 15.5);
            vlag.closeSubpath();
            p.drawPath(vlag);
            p.setPen(pen);
            for (double y : {13.0, 21.0, 29.0})
                p.drawLine(QPointF(26, y), QPointF(33.5, y));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(26, 13), 2.6, 2.6);
        } else if (naam == QLatin1String("help")) {
            // The question mark's hook is two cubics drawn with a thicker 4.2 pen, and the dot
            // goes below.
            QPainterPath vraag;
            vraag.moveTo(14, 15);
            vraag.cubicTo(14, 7.5, 28, 7.5, 28, 15);
            vraag.cubicTo(28, 20.5, 21, 20, 21, 26);
            p.setPen(QPen(kleur, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(vraag);
            p.setPen(Qt::NoPen);
            p.setBrush(kleur);
            p.drawEllipse(QPointF(21, 32.5), 2.8, 2.8);
        } else if (naam == QLatin1String("instellen")) {
            // Three vertical slider tracks at x 12, 21 and 30, with their knobs at heights 25, 14
            // and 21.
            const double xs[] = {12, 21, 30};
            const double knop[] = {25, 14, 21};
            p.setPen(QPen(kleur, 2.4, Qt::SolidLine, Qt::RoundCap));
            for (double x : xs)
                p.drawLine(QPointF(x, 9), QPointF(x, 33));
            for (int i = 0; i < 3; ++i) {
                p.setPen(QPen(kleur, 2.2));
                p.setBrush(kleur == wit ? stijl.donker : kleur);
                p.drawRoundedRect(QRectF(xs[i] - 4.2, knop[i] - 3.2, 8.4, 6.4), 2.2, 2.2);
            }
        } else { // sluiten: an open door with an arrow leading out
            // The door frame comes first. The panel polygon hangs below it (36 against 34) to look
            // swung open, and the arrow's shaft and two head strokes meet at (34, 21).
            p.drawRoundedRect(QRectF(9, 8, 15, 26), 1.5, 1.5);
            p.setPen(Qt::NoPen);
            p.setBrush(MetAlfa(kleur, kleur == wit ? 0.45 : 1.0));
            QPolygonF deur({QPointF(9, 8), QPointF(17, 11), QPointF(17, 36), QPointF(9, 34)});
            p.drawPolygon(deur);
            p.setPen(pen);
            p.drawLine(QPointF(19, 21), QPointF(34, 21));
            p.drawLine(QPointF(28.5, 15.5), QPointF(34, 21));
            p.drawLine(QPointF(28.5, 26.5), QPointF(34, 21));
        }
    };
    // Shadow pass: the symbol is shifted 0.6 right and 1.2 down, in the tile's dark colour made
    // darker (factor 160) at 55% alpha. The white symbol then goes on top at the plan position.
    p.save();
    p.translate(0.6, 1.2);
    glyph(MetAlfa(stijl.donker.darker(160), 0.55));
    p.restore();
    glyph(wit);
    return beeld;
}

QImage Goed(int schaal)
{
    QImage beeld = Laag(QSize(32, 32) * schaal);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);
    // The tick is stroked three times along one path. First comes a dark stroke 8.5 wide, then a
    // 5.5-wide gradient stroke that leaves a 1.5 dark rim on each side, then a thin translucent
    // white gloss along the short arm.
    QPainterPath vink;
    vink.moveTo(5.5, 17.5);
    vink.lineTo(12.5, 24.5);
    vink.lineTo(26.5, 7.5);
    p.setBrush(Qt::NoBrush);
    p.strokePath(vink, QPen(QColor(20, 100, 36), 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient groen(0, 6, 0, 26);
    groen.setColorAt(0, QColor(110, 226, 100));
    groen.setColorAt(1, QColor(34, 160, 56));
    p.strokePath(vink, QPen(QBrush(groen), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath glans;
    glans.moveTo(6.5, 16.8);
    glans.lineTo(12.3, 22.6);
    p.strokePath(glans, QPen(QColor(255, 255, 255, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    return beeld;
}

QImage Fout(int schaal)
{
    QImage beeld = Laag(QSize(32, 32) * schaal);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);
    // The second moveTo starts a separate subpath, so each bar is stroked on its own with round
    // caps at all four ends. The strokes are layered as in Goed.
    QPainterPath kruis;
    kruis.moveTo(8, 8);
    kruis.lineTo(24, 24);
    kruis.moveTo(24, 8);
    kruis.lineTo(8, 24);
    p.strokePath(kruis, QPen(QColor(130, 14, 20), 8.5, Qt::SolidLine, Qt::RoundCap));
    QLinearGradient rood(0, 6, 0, 26);
    rood.setColorAt(0, QColor(255, 110, 96));
    rood.setColorAt(1, QColor(206, 24, 30));
    p.strokePath(kruis, QPen(QBrush(rood), 5.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath glans;
    glans.moveTo(8.8, 8.2);
    glans.lineTo(13, 12.4);
    glans.moveTo(23.2, 8.2);
    glans.lineTo(19, 12.4);
    // The gloss marks only the upper ends of both bars, where the light is taken to fall.
    p.strokePath(glans, QPen(QColor(255, 255, 255, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    return beeld;
}

QImage Telvix(int schaal)
{
    QImage beeld = Laag(QSize(360, 204) * schaal);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);
    // The logo is shown squeezed into a box of about 3 : 2, so it is painted on a 306 x 204
    // plan and stretched here; in its box the letters stand upright again.
    p.scale(360.0 / 306.0, 1.0);
    const double b = 306;
    const double h = 204;

    QPainterPath kaart;
    kaart.addRoundedRect(QRectF(2, 2, b - 4, h - 4), 22, 22);
    QLinearGradient lucht(0, 0, 0, h);
    lucht.setColorAt(0, QColor(236, 246, 255));
    lucht.setColorAt(1, QColor(255, 255, 255));
    p.fillPath(kaart, lucht);
    // The rainbow is clipped to the card. restore drops the clip before the outline is stroked, so
    // the outer half of the outline is not cut away.
    p.save();
    p.setClipPath(kaart);
    // A rainbow rising behind the name.
    const QColor boog[] = {{244, 80, 80},  {250, 160, 50}, {250, 220, 60},
                           {90, 200, 100}, {70, 150, 240}, {150, 100, 220}};
    // Six arcs around (153, 126), with radius falling from 150 to 100. Each is 10 wide and 10
    // smaller than the last, so the bands touch. Only the upper half is drawn, and the clip trims
    // whatever leaves the card: the top of the 150 arc would reach y -24.
    for (int i = 0; i < 6; ++i) {
        const double r = 150 - i * 10;
        p.setPen(QPen(MetAlfa(boog[i], 0.55), 10, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(b / 2 - r, 126 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.restore();
    p.setPen(QPen(QColor(160, 190, 230), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kaart);

    // The name on six toy blocks.
    const QString naam = QStringLiteral("TELVIX");
    const QColor blokken[] = {{232, 64, 64}, {248, 150, 30}, {236, 196, 20},
                              {52, 170, 80}, {40, 130, 226}, {140, 80, 210}};
    const double blok = 44;
    // Six 44-wide blocks with five gaps of 4 take 284. start = 153 − 144 + 2 = 11 leaves 11 on
    // each side of the 306 plan, which puts the centres at 33, 81, …, 273.
    const double start = b / 2 - 3 * (blok + 4) + 2;
    for (int i = 0; i < 6; ++i) {
        // Odd blocks sit 4 lower and turn 5° clockwise, even ones sit 4 higher and turn 5° the
        // other way, so the row looks stacked by hand.
        const QPointF c(start + i * (blok + 4) + blok / 2, 104 + (i % 2 ? 4 : -4));
        p.save();
        p.translate(c);
        p.rotate(i % 2 ? 5 : -5);
        const QRectF r(-blok / 2, -blok / 2, blok, blok);
        QPainterPath schaduw;
        schaduw.addRoundedRect(r.translated(2, 4), 8, 8);
        p.fillPath(schaduw, QColor(40, 50, 90, 60));
        QLinearGradient kleur(0, -blok / 2, 0, blok / 2);
        kleur.setColorAt(0, blokken[i].lighter(125));
        kleur.setColorAt(1, blokken[i].darker(115));
        p.setPen(QPen(blokken[i].darker(150), 1.5));
        p.setBrush(kleur);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawRoundedRect(QRectF(-blok / 2 + 3, -blok / 2 + 3, blok - 6, blok / 2 - 4), 6, 6);
        const QPainterPath letter =
            TekstPad(naam.mid(i, 1), Letter(QStringLiteral("DejaVu Sans"), 34), {0, 1});
        p.fillPath(letter.translated(1, 1.5), blokken[i].darker(170));
        p.fillPath(letter, Qt::white);
        p.restore();
    }
    p.setPen(QColor(30, 60, 140));
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 19, QFont::Bold));
    p.drawText(QRectF(0, 140, b, 28), Qt::AlignCenter, QStringLiteral("educatieve software"));
    p.setPen(QColor(90, 110, 160));
    p.setFont(Letter(QStringLiteral("Liberation Sans"), 13, QFont::Normal));
    p.drawText(QRectF(0, 168, b, 20), Qt::AlignCenter, QStringLiteral("leren met een glimlach"));
    // Three gold stars of different sizes, one at the top left and two at the top right.
    GoudenSter(p, QPointF(34, 34), 14);
    GoudenSter(p, QPointF(b - 36, 40), 10);
    GoudenSter(p, QPointF(b - 58, 24), 6);
    return beeld;
}

QImage Hand(int schaal)
{
    // A pointing hand in white with a black outline; the tip of the index finger, where the
    // pointer clicks, is pixel (13, 5) of the 1x picture.
    QImage beeld = Laag(QSize(32, 32) * schaal);
    QPainter p(&beeld);
    ZetFijn(p);
    p.scale(schaal, schaal);
    QPainterPath hand;
    hand.moveTo(11.5, 16);
    hand.lineTo(11.5, 8);
    // Qt measures these angles counter-clockwise, so starting at 180° and sweeping -180° runs over
    // the top from the left side of the finger to the right.
    hand.arcTo(QRectF(11.5, 5.5, 4, 4), 180, -180); // fingertip, top edge on row 5
    hand.lineTo(15.5, 14);
    // Three folded fingers.
    hand.arcTo(QRectF(15.5, 12.5, 3.6, 3.6), 160, -160);
    hand.arcTo(QRectF(19.1, 13.2, 3.6, 3.6), 160, -160);
    hand.arcTo(QRectF(22.7, 14.2, 3.6, 3.6), 160, -160);
    hand.lineTo(26.3, 22);
    hand.quadTo(26, 27.5, 22, 28.5);
    hand.lineTo(15.5, 28.5);
    hand.quadTo(13, 28.5, 11.5, 26);
    // Thumb, resting to the left.
    hand.lineTo(7.2, 20.5);
    hand.quadTo(6.2, 18.2, 8.2, 17.6);
    hand.quadTo(9.6, 17.3, 11.5, 19.5);
    hand.closeSubpath();
    // Fill and outline come from the single drawPath. The lines after it mark the creases between
    // the folded fingers and the side of the index finger.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(QColor(0, 0, 0, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (double x : {19.2, 22.8})
        p.drawLine(QPointF(x, 16), QPointF(x, 19));
    p.drawLine(QPointF(15.5, 15.5), QPointF(15.5, 19));
    return beeld;
}

} // namespace Figuren
