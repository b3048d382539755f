#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// What lies under the controls of a window that fills the screen. The design's stage (its room
// at the design's scale) lies at the top, centred across a window wider than it; the controls
// are placed on it (Toneel). Under it the window's background picture lies at its own size from
// the stage's top left, with its mirror images around it, so that it runs on without a seam over
// the whole window. On the stage the design paints boxes, lines and pictures of the window
// itself, which are no controls. A click on all this is a click on the window (Klik); one on a
// picture is not.
class Podium : public QWidget
{
    Q_OBJECT
public:
    // Fills `venster` and follows its size. Without a picture the window's grey shows.
    explicit Podium(QWidget *venster, const QPixmap &achtergrond = QPixmap());

    // Where the controls lie, in the design's places.
    QWidget *Toneel() const { return m_toneel; }

    // Painted on the stage under the controls, in this order: the boxes, the pictures, the
    // lines (places in the stage's pixels, a line's width in the design's pixels).
    void Vlak(const QRect &vak, const QColor &kleur);
    void Lijn(const QLine &lijn, const QColor &kleur, double dikte);
    // A picture stretched to its box; a second one for the same box takes its place. An empty
    // picture leaves the box empty, and a click there still is no click on the window.
    void ZetBeeld(const QRect &vak, const QPixmap &beeld);

signals:
    void Klik();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Schik();

    struct Lijnstuk {
        QLine lijn;
        QColor kleur;
        double dikte;
    };

    QWidget *m_toneel = nullptr;
    QPixmap m_achtergrond;
    QPixmap m_spiegelingen[4]; // as it is, mirrored across, upside down, both; made when needed
    QList<std::pair<QRect, QColor>> m_vlakken;
    QList<std::pair<QRect, QPixmap>> m_beelden;
    QList<Lijnstuk> m_lijnen;
    bool m_ingedrukt = false; // a press on the window itself, awaiting its release
};
