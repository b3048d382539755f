#include "Ontwerp.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>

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

void ZetKnopKleur(QAbstractButton *knop, QColor kleur)
{
    // Palette colours are ignored by several styles; a style sheet is honoured by all of them.
    knop->setStyleSheet(QStringLiteral("QAbstractButton { background-color: %1; color: black;"
                                       " border: 2px outset %2; border-radius: 3px; }"
                                       "QAbstractButton:pressed { border-style: inset; }")
                            .arg(kleur.name(), kleur.darker(130).name()));
}

bool ToonAfbeelding(QLabel *afbeelding, const QString &pad)
{
    afbeelding->setScaledContents(true);
    QImageReader lezer(pad);
    const QImage beeld = lezer.read();
    if (beeld.isNull()) {
        afbeelding->clear();
        return false;
    }
    afbeelding->setPixmap(QPixmap::fromImage(beeld));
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
