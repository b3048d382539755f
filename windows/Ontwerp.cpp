#include "Ontwerp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace
{

// A key held down (Return that answered, say) repeats into the box and would close it before the
// child has read it: repeats are dropped while the box is open.
class HerhalingFilter : public QObject
{
public:
    explicit HerhalingFilter(QWidget *box) : m_box(box) {}

protected:
    bool eventFilter(QObject *doel, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *widget = qobject_cast<QWidget *>(doel);
            if (widget && static_cast<QKeyEvent *>(event)->isAutoRepeat() &&
                (widget == m_box || m_box->isAncestorOf(widget)))
                return true;
        }
        return false;
    }

private:
    QWidget *m_box;
};

} // namespace

namespace Ontwerp
{

int Px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

QRect Rechthoek(int links, int boven, int breedte, int hoogte)
{
    // Edges are rounded, not sizes, so that controls placed edge to edge stay edge to edge.
    const int x = Px(links);
    const int y = Px(boven);
    return QRect(x, y, Px(links + breedte) - x, Px(boven + hoogte) - y);
}

void Plaats(QWidget *widget, int links, int boven, int breedte, int hoogte)
{
    widget->setGeometry(Rechthoek(links, boven, breedte, hoogte));
}

QColor Kleur(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont Lettertype(const QString &naam, double punten, bool vet, bool onderstreept)
{
    QFont font(naam);
    font.setPointSizeF(punten);
    font.setBold(vet);
    font.setUnderline(onderstreept);
    return font;
}

QFont Arial(double punten, bool vet, bool onderstreept)
{
    QFont font = Lettertype(QStringLiteral("Liberation Sans"), punten, vet, onderstreept);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont CourierNew(double punten, bool vet)
{
    QFont font = Lettertype(QStringLiteral("Liberation Mono"), punten, vet);
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QLabel *Label(QWidget *ouder, const QString &tekst, int links, int boven, int breedte, int hoogte,
              const QFont &font, quint32 kleur)
{
    auto *label = new QLabel(tekst, ouder);
    Plaats(label, links, boven, breedte, hoogte);
    label->setFont(font);
    ZetTekstKleur(label, Kleur(kleur));
    return label;
}

void ZetTekstKleur(QWidget *widget, QColor kleur)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, kleur);
    p.setColor(QPalette::Text, kleur);
    p.setColor(QPalette::ButtonText, kleur);
    widget->setPalette(p);
}

void ZetAchtergrond(QWidget *widget, QColor kleur)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, kleur);
    p.setColor(QPalette::Base, kleur);
    p.setColor(QPalette::Button, kleur);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QColor FocusKleur()
{
    return QColor(0, 0, 128);
}

void ZetKnopKleur(QAbstractButton *knop, QColor kleur)
{
    // Palette colours are ignored by several styles; a style sheet is honoured by all of them.
    // The focus frame is navy: it stands out on cyan, red and green alike. The button keeps its
    // size; only its border thickens.
    knop->setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: black;"
                                       " border: 2px outset %2; border-radius: 3px; }"
                                       "QAbstractButton:focus { border: 3px solid %3; }"
                                       "QAbstractButton:pressed { border-style: inset; }")
                            .arg(kleur.name(), kleur.darker(130).name(), FocusKleur().name()));
}

int Berichtvenster(QWidget *ouder, QMessageBox::Icon icoon, const QString &titel,
                   const QString &tekst, QMessageBox::StandardButtons knoppen,
                   QMessageBox::StandardButton standaard)
{
    QMessageBox bericht(icoon, titel, tekst, knoppen, ouder);
    if (standaard != QMessageBox::NoButton)
        bericht.setDefaultButton(standaard);
    QFont font = bericht.font();
    font.setPointSizeF(qMax(BerichtPunten, font.pointSizeF()));
    bericht.setFont(font);
    // A platform theme may give the box's label and buttons fonts of their own; set it on each.
    const auto delen = bericht.findChildren<QWidget *>();
    for (QWidget *deel : delen)
        deel->setFont(font);
    HerhalingFilter filter(&bericht);
    qApp->installEventFilter(&filter);
    const int keuze = bericht.exec();
    qApp->removeEventFilter(&filter);
    // Without a window manager nothing hands the keyboard back to the window under the box,
    // and a child playing with the keys would be stuck.
    if (ouder && ouder->isVisible())
        ouder->window()->activateWindow();
    return keuze;
}

QString Pad2x(const QString &pad)
{
    const int punt = pad.lastIndexOf(QLatin1Char('.'));
    const int streep = pad.lastIndexOf(QLatin1Char('/'));
    if (punt <= streep + 1)
        return pad + QStringLiteral("@2x");
    return pad.left(punt) + QStringLiteral("@2x") + pad.mid(punt);
}

QPixmap LaadBeeld(const QString &pad, const QWidget *venster)
{
    const qreal dichtheid = venster ? venster->devicePixelRatioF() : qApp->devicePixelRatio();
    if (dichtheid > 1.0) {
        // The reader gives an "@2x" file its device pixel ratio of 2 itself.
        const QImage beeld = QImageReader(Pad2x(pad)).read();
        if (!beeld.isNull())
            return QPixmap::fromImage(beeld);
    }
    return QPixmap::fromImage(QImageReader(pad).read());
}

bool ToonAfbeelding(QLabel *afbeelding, const QString &pad)
{
    afbeelding->setScaledContents(true);
    const QPixmap beeld = LaadBeeld(pad, afbeelding);
    if (beeld.isNull()) {
        afbeelding->clear();
        return false;
    }
    afbeelding->setPixmap(beeld);
    return true;
}

void Maximaliseer(QWidget *venster)
{
    if (QScreen *scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen())
        venster->setGeometry(scherm->availableGeometry());
    venster->showMaximized();
}

void Centreer(QWidget *venster)
{
    if (QScreen *scherm =
            venster->screen() ? venster->screen() : QGuiApplication::primaryScreen()) {
        QRect r = venster->frameGeometry();
        r.moveCenter(scherm->availableGeometry().center());
        venster->move(r.topLeft());
    }
}

} // namespace Ontwerp
