#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QRect>
#include <QString>

class QWidget;
class QLabel;
class QAbstractButton;

// The windows are designed in twips (1/1440 inch, 15 to the pixel at 96 dots per inch).
// Every window places its controls through these helpers, so scaling is decided here alone.
namespace Ontwerp
{

constexpr int TwipsPerPixel = 15;

int Px(int twips);
QRect Rechthoek(int links, int boven, int breedte, int hoogte); // twips in, pixels out
void Plaats(QWidget *widget, int links, int boven, int breedte, int hoogte);

// The colours of the windows, written as &H00BBGGRR& like every colour of the design.
constexpr quint32 Grijs = 0x00E0E0E0;       // window background
constexpr quint32 Zilver = 0x00C0C0C0;      // help window's back buffer
constexpr quint32 Lichtgeel = 0x00C0FFFF;   // panels, the score list, the agreement
constexpr quint32 Lichtcyaan = 0x00FFFFC0;  // the score list's button
constexpr quint32 Cyaan = 0x00FFFF00;       // answer buttons, the help window's button
constexpr quint32 Groen = 0x0000FF00;       // a right answer, the settings' button
constexpr quint32 Rood = 0x000000FF;        // a wrong answer, headings
constexpr quint32 Donkerrood = 0x000000C0;  // numbers and options
constexpr quint32 Helderblauw = 0x00FF0000; // the start-up's and information window's texts
constexpr quint32 Blauw = 0x00C00000;       // captions
constexpr quint32 Donkerblauw = 0x00800000; // questions and headings
constexpr quint32 Wit = 0x00FFFFFF;
constexpr quint32 Zwart = 0x00000000;

// The texts more than one window shows.
inline QString ProgrammaTitel()
{
    return QStringLiteral("   ZWENTEREN");
}
// The caption of the buttons that close a window or panel.
inline QString SluitenTekst()
{
    return QStringLiteral("Sluiten");
}
// The pictures more than one window shows: the window background and the maker's logo are built
// in; the diploma lies in the Beeld folder.
inline QString AchtergrondBeeld()
{
    return QStringLiteral(":/beelden/achtergrond.gif");
}
inline QString LogoBeeld()
{
    return QStringLiteral(":/beelden/telvix.png");
}
inline QString DiplomaBestand()
{
    return QStringLiteral("diploma.gif");
}

// A colour written as &H00BBGGRR&.
QColor Kleur(quint32 bgr);
QFont Lettertype(const QString &naam, double punten, bool vet = false, bool onderstreept = false);
// The design's Arial, by its metric-compatible family first: fontconfig would otherwise pick a
// wider look-alike, and the captions that were measured for Arial would be cut off.
QFont Arial(double punten, bool vet = false, bool onderstreept = false);
// The design's Courier New, the same way: the score list's columns line up in it.
QFont CourierNew(double punten, bool vet = false);

// A label at its design place, in its font and text colour (&H00BBGGRR&); it draws no background.
QLabel *Label(QWidget *ouder, const QString &tekst, int links, int boven, int breedte, int hoogte,
              const QFont &font, quint32 kleur);

// Text colour of a widget; a transparent label draws no background.
void ZetTekstKleur(QWidget *widget, QColor kleur);
void ZetAchtergrond(QWidget *widget, QColor kleur);
// A button face in its own colour on every platform style, with a dark frame while it has the
// keyboard focus.
void ZetKnopKleur(QAbstractButton *knop, QColor kleur);
QColor FocusKleur();

// The smallest text size of a message box: the rest of the program writes at 15 points and more,
// and a child reads the box's sum more easily in letters of that size.
constexpr double BerichtPunten = 14.0;
// Shows a modal message box over ouder, its text and buttons at BerichtPunten or more, and
// returns the button that closed it.
int Berichtvenster(QWidget *ouder, QMessageBox::Icon icoon, const QString &titel,
                   const QString &tekst, QMessageBox::StandardButtons knoppen,
                   QMessageBox::StandardButton standaard = QMessageBox::NoButton);

// A picture for a window on a screen of the window's pixel density: where that is above 1 and
// a sibling "naam@2x.ext" exists, that one, with a device pixel ratio of 2, so it shows sharp.
// Without a window, the highest density of the screens counts. Null when nothing can be read.
QPixmap LaadBeeld(const QString &pad, const QWidget *venster = nullptr);
// The "@2x" sibling of a picture file: "map/naam@2x.ext".
QString Pad2x(const QString &pad);

// An image control: shows the picture file stretched to its box, sharp at high pixel density
// (LaadBeeld); a missing or unreadable file leaves it empty. Returns whether a picture was loaded.
bool ToonAfbeelding(QLabel *afbeelding, const QString &pad);

// Opens a window maximised; also fills the screen where no window manager does it.
void Maximaliseer(QWidget *venster);
// Centres a window of the given size on its screen.
void Centreer(QWidget *venster);

} // namespace Ontwerp
