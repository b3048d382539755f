#include "Koppeling.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "Ontwerp.h"

namespace
{

// What a screen reader finds: a link named by its text, that it can open.
class KoppelingToegang : public QAccessibleWidget
{
public:
    explicit KoppelingToegang(Koppeling *koppeling)
        : QAccessibleWidget(koppeling, QAccessible::Link)
    {
    }

    // Named by its own text, not by the label before it ("E-mail : "), which labels it.
    QString text(QAccessible::Text soort) const override
    {
        if (soort == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Koppeling *>(widget())->text();
        return QAccessibleWidget::text(soort);
    }

    QAccessible::State state() const override
    {
        QAccessible::State toestand = QAccessibleWidget::state();
        toestand.linked = true;
        return toestand;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actie) override
    {
        if (actie == pressAction())
            emit static_cast<Koppeling *>(widget())->Klik();
        else
            QAccessibleWidget::doAction(actie);
    }
};

QAccessibleInterface *MaakToegang(const QString &klasse, QObject *object)
{
    if (klasse == QLatin1String("Koppeling"))
        if (auto *koppeling = qobject_cast<Koppeling *>(object))
            return new KoppelingToegang(koppeling);
    return nullptr;
}

} // namespace

Koppeling::Koppeling(const QString &tekst, QWidget *parent) : KlikBeeld(parent)
{
    // Before the text: a screen reader that is listening asks for the link's interface as soon
    // as the text changes, and Qt keeps the first it gets. Installing it again changes nothing.
    QAccessible::installFactory(MaakToegang);
    setText(tekst);
    // A name or address never becomes markup.
    setTextFormat(Qt::PlainText);
    // Tab reaches it; a click opens it without taking the keys.
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(Rand(), 0, Rand(), 0);
}

int Koppeling::Rand()
{
    return Ontwerp::Px(4 * Ontwerp::TwipsPerPixel);
}

void Koppeling::keyPressEvent(QKeyEvent *event)
{
    const bool kaal =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (kaal) {
            event->accept();
            // A key held down opens the address once.
            if (!event->isAutoRepeat())
                emit Klik();
            return;
        }
        break;
    default:
        break;
    }
    KlikBeeld::keyPressEvent(event);
}

void Koppeling::paintEvent(QPaintEvent *event)
{
    KlikBeeld::paintEvent(event);
    if (hasFocus()) {
        // The frame the other controls show with the focus, around the text.
        QPainter p(this);
        const double dik = Ontwerp::Dikte(2);
        p.setPen(QPen(Ontwerp::FocusKleur(), dik));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(dik / 2, dik / 2, -dik / 2, -dik / 2));
    }
}
