#pragma once

#include <QLabel>

// An image control that takes its own clicks. A plain QLabel ignores mouse presses and Qt hands
// them to the window below, which would then count as a click on the window's background.
class KlikBeeld : public QLabel
{
    Q_OBJECT
public:
    explicit KlikBeeld(QWidget *parent = nullptr);

signals:
    void Klik();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_ingedrukt = false;
};
