#include "KnopBeeld.h"

#include <QKeyEvent>
#include <QPainter>

#include "Ontwerp.h"

KnopBeeld::KnopBeeld(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // Also a disabled tool must not pass its clicks on to the window.
    setAttribute(Qt::WA_NoMousePropagation);
}

void KnopBeeld::ZetBeeld(const QPixmap &beeld)
{
    m_beeld = beeld;
    update();
}

void KnopBeeld::MaakBalk(const QList<KnopBeeld *> &balk)
{
    for (KnopBeeld *knop : balk)
        knop->m_balk = balk;
}

QSize KnopBeeld::sizeHint() const
{
    return m_beeld.deviceIndependentSize().toSize();
}

void KnopBeeld::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_beeld.isNull())
        p.drawPixmap(rect(), m_beeld);
    if (hasFocus()) {
        // The same frame as the answer buttons have with the focus, as thick at every scale.
        const double dik = Ontwerp::Dikte(3);
        p.setPen(QPen(Ontwerp::FocusKleur(), dik));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(dik / 2, dik / 2, -dik / 2, -dik / 2));
    }
}

void KnopBeeld::keyPressEvent(QKeyEvent *event)
{
    const int plaats = int(m_balk.indexOf(this));
    const bool kaal =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    int naar = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!kaal || event->isAutoRepeat())
            break;
        event->accept();
        click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        naar = plaats + 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        naar = plaats > 0 ? plaats - 1 : int(m_balk.size());
        break;
    case Qt::Key_Home:
        naar = 0;
        break;
    case Qt::Key_End:
        naar = int(m_balk.size()) - 1;
        break;
    default:
        break;
    }
    if (plaats >= 0 && kaal && naar != -1) {
        // At either end of the bar the focus stays where it is.
        event->accept();
        if (naar >= 0 && naar < m_balk.size())
            m_balk.at(naar)->setFocus(Qt::TabFocusReason);
        return;
    }
    // Space presses the tool; other keys (1 to 4) go on to the window.
    QAbstractButton::keyPressEvent(event);
}
