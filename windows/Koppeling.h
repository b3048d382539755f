#pragma once

#include "KlikBeeld.h"

// A link: an address that the desktop's own program opens. The mouse clicks it; the keyboard
// reaches it with Tab and opens it with Return or Space; a screen reader finds it as a link,
// by its text, and can open it too. It tells each opening with Klik.
class Koppeling : public KlikBeeld
{
    Q_OBJECT
public:
    explicit Koppeling(const QString &tekst, QWidget *parent = nullptr);

    // Room for the focus frame on either side of the text, in pixels at the design's scale: a
    // link placed where a label of the design stood is this much wider on both sides, so its
    // text stays in place.
    static int Rand();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
