/*
 * Fills a screen-filling window with its background and the design's stage. The constructor sizes
 * the stage and watches the window, so each resize calls Schik, which stretches the podium over
 * the window and moves the stage. Vlak, Lijn and ZetBeeld only add to lists and ask for a repaint;
 * paintEvent draws the tiled background across the whole podium, then the lists in stage
 * coordinates. A press and its release on the podium, outside every picture box, make one Klik.
 */
#include "Podium.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "Ontwerp.h"

Podium::Podium(QWidget *venster, const QPixmap &achtergrond) : QWidget(venster)
{
    // The picture is scaled once, to its own design size at this window's density, so each tile
    // below is drawn without scaling.
    if (!achtergrond.isNull())
        m_achtergrond =
            Ontwerp::OpMaat(achtergrond, achtergrond.deviceIndependentSize().toSize(), venster);
    m_toneel = new QWidget(this);
    m_toneel->resize(Ontwerp::OntwerpMaat() * Ontwerp::Schaal());
    // The window's resizes reach eventFilter, which keeps podium and stage matching the window.
    venster->installEventFilter(this);
    Schik();
}

void Podium::Vlak(const QRect &vak, const QColor &kleur)
{
    m_vlakken.append({vak, kleur});
    update();
}

void Podium::Lijn(const QLine &lijn, const QColor &kleur, double dikte)
{
    m_lijnen.append({lijn, kleur, Ontwerp::Dikte(dikte)});
    update();
}

void Podium::ZetBeeld(const QRect &vak, const QPixmap &beeld)
{
    // A box equal to one already listed replaces that picture in place, so its drawing order
    // stays.
    for (auto &[plaats, oud] : m_beelden) {
        if (plaats == vak) {
            oud = beeld;
            update();
            return;
        }
    }
    m_beelden.append({vak, beeld});
    update();
}

bool Podium::eventFilter(QObject *object, QEvent *event)
{
    if (object == parent() && event->type() == QEvent::Resize)
        Schik();
    // False lets the window handle its own resize as well.
    return false;
}

void Podium::Schik()
{
    const QSize maat = parentWidget()->size();
    setGeometry(QRect(QPoint(), maat));
    const QPoint plaats = Ontwerp::PodiumPlaats(maat);
    // The stage runs from its place to the window's right and bottom edges, so controls placed
    // beyond the design's room still lie on it.
    m_toneel->setGeometry(QRect(plaats, maat - QSize(plaats.x(), 0)));
}

void Podium::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Ontwerp::Kleur(Ontwerp::Grijs));
    const QPointF hoek = m_toneel->pos();
    if (!m_achtergrond.isNull()) {
        const QSizeF maat = m_achtergrond.deviceIndependentSize();
        // Tiles start left of the stage as far as the window's edge: with the stage at x 300 and
        // tiles 200 wide, van is -2 and the first tile lies at x -100.
        const int van = -int(std::ceil(hoek.x() / maat.width()));
        const int totX = int(std::ceil((width() - hoek.x()) / maat.width()));
        const int totY = int(std::ceil(height() / maat.height()));
        for (int j = 0; j < totY; ++j) {
            for (int i = van; i < totX; ++i) {
                // Neighbouring tiles differ in parity, so each is the mirror of the next and their
                // edges meet without a seam; for i = -1, i & 1 is still 1.
                const int soort = (i & 1) | ((j & 1) << 1);
                if (m_spiegelingen[soort].isNull())
                    m_spiegelingen[soort] =
                        QPixmap::fromImage(m_achtergrond.toImage().mirrored(soort & 1, soort & 2));
                p.drawPixmap(hoek + QPointF(i * maat.width(), j * maat.height()),
                             m_spiegelingen[soort]);
            }
        }
    }
    // From here, places are in the stage's pixels.
    p.translate(hoek);
    for (const auto &[vak, kleur] : std::as_const(m_vlakken))
        p.fillRect(vak, kleur);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &[vak, beeld] : std::as_const(m_beelden))
        if (!beeld.isNull())
            p.drawPixmap(vak, beeld);
    for (const Lijnstuk &stuk : std::as_const(m_lijnen)) {
        p.setPen(QPen(stuk.kleur, stuk.dikte));
        p.drawLine(stuk.lijn);
    }
}

void Podium::mousePressEvent(QMouseEvent *event)
{
    const QPoint punt = event->position().toPoint() - m_toneel->pos();
    m_ingedrukt = true;
    for (const auto &[vak, beeld] : std::as_const(m_beelden))
        m_ingedrukt = m_ingedrukt && !vak.contains(punt);
    event->accept();
}

void Podium::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A release outside the podium cancels the click.
    const bool klik = m_ingedrukt && rect().contains(event->position().toPoint());
    m_ingedrukt = false;
    if (klik)
        emit Klik();
}
