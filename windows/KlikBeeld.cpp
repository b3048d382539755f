#include "KlikBeeld.h"

#include <QMouseEvent>

KlikBeeld::KlikBeeld(QWidget *parent) : QLabel(parent)
{
    // Also a disabled image must not pass its clicks on to the window.
    setAttribute(Qt::WA_NoMousePropagation);
}

void KlikBeeld::mousePressEvent(QMouseEvent *event)
{
    m_ingedrukt = event->button() == Qt::LeftButton;
    event->accept();
}

void KlikBeeld::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool klik = m_ingedrukt && event->button() == Qt::LeftButton &&
                      rect().contains(event->position().toPoint());
    m_ingedrukt = false;
    if (klik)
        emit Klik();
}
