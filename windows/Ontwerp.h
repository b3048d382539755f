#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
class QLabel;
class QAbstractButton;

// The windows are designed in twips (1/1440 inch, 15 to the pixel at 96 dots per inch).
// Every window places its controls through these helpers, so scaling is decided here alone: the
// design's scale multiplies positions and sizes, the letters and the pictures, in Qt's own
// (logical) pixels. Qt itself is left at the scale the desktop or the user gave it, so what a
// screen reader or a magnifier is told of a window's place is where the window is.
namespace Ontwerp
{

constexpr int TwipsPerPixel = 15;

// The design's scale, 1 unless ZetSchaalBijStart (or a test) set another before the first window.
double Schaal();
void ZetSchaal(double schaal);

int Px(int twips); // twips in, pixels at the design's scale out
QRect Rechthoek(int links, int boven, int breedte, int hoogte); // twips in, pixels out
void Plaats(QWidget *widget, int links, int boven, int breedte, int hoogte);
// The width of a drawn line (a frame, a focus mark) of `pixels` in the design, at the design's
// scale: one pixel at least.
double Dikte(double pixels);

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
// A font of the design at the design's scale: `punten` are the design's points.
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
// Letters of BerichtPunten or more on a box or prompt and on each of its parts: a platform theme
// may give its label and buttons fonts of their own.
void ZetBerichtLetters(QWidget *venster);
// The widest line of a box's text, in em of its letters: a line a child can follow at once.
constexpr double BerichtRegelEm = 24.0;
// Opens a message box over ouder's window, modal to that window, its text and buttons at
// BerichtPunten or more, its sentences wrapped in balanced lines, and returns at once. `klaar`
// gets the button that closed it; the box deletes itself after that. With `vrijHouden`, the box
// opens beside or below what that gives (screen coordinates, in order of importance: the first
// rectangle that the box can leave free), never over it where the screen has room.
QMessageBox *Berichtvenster(QWidget *ouder, QMessageBox::Icon icoon, const QString &titel,
                            const QString &tekst, QMessageBox::StandardButtons knoppen,
                            QMessageBox::StandardButton standaard,
                            std::function<void(int keuze)> klaar,
                            std::function<QList<QRect>()> vrijHouden = {});

// Breaks every line of `tekst` that is wider than `breedte` into as few lines as it must, all
// of about the same width, so that no line ends in one lone word. The breaks made are line
// separators (U+2028); the text's own line breaks stay as they are.
QString Balanceer(const QString &tekst, const QFontMetricsF &maat, double breedte);
// The place of a box within `scherm` that leaves `vrij` free, with `marge` between them: to its
// right, below it, to its left or above it, the first where the box fits. `maat` gives the
// box's size (window frame included) when its text may take `breedte` pixels at most. Where
// it fits on no side, the side with most room, within the screen. `gelukt` tells which.
QRect PlaatsBuiten(const QRect &scherm, const QRect &vrij, int marge,
                   const std::function<QSize(int breedte)> &maat, bool *gelukt = nullptr);

// Device pixels for one pixel of the design: the window's screen's pixel density times the
// design's scale. Without a window, the highest density of the screens counts.
double Dichtheid(const QWidget *venster = nullptr);
// A picture for a window, at the design's scale: its size (deviceIndependentSize) is its design
// size times the scale. Where the density (Dichtheid) is 1.5 or more and a sibling
// "naam@2x.ext" exists, that one, so it shows sharp. Null when nothing can be read.
QPixmap LaadBeeld(const QString &pad, const QWidget *venster = nullptr);
// A large picture made ready once for the place it takes on the window's screen: scaled to
// `maat` (logical pixels) at the window's pixel density, so neither a second copy at its own
// size nor a scaling at every paint is needed.
QPixmap OpMaat(const QPixmap &beeld, const QSize &maat, const QWidget *venster);
// The "@2x" sibling of a picture file: "map/naam@2x.ext".
QString Pad2x(const QString &pad);

// What a screen reader says of the maker's logo.
inline QString LogoNaam()
{
    return QStringLiteral("TELVIX, educatieve software");
}

// The maker's logo at its design place, named for a screen reader.
QLabel *Logo(QWidget *ouder, int links, int boven, int breedte, int hoogte);

// An image control: shows the picture file stretched to its box, sharp at high pixel density
// (LaadBeeld); a missing or unreadable file leaves it empty. Returns whether a picture was loaded.
bool ToonAfbeelding(QLabel *afbeelding, const QString &pad);

// The room the windows are designed for: the main window's exercise, tool bar and photo, and
// the largest window manager's frame (title bar and borders) expected around it, in pixels at
// 100 %.
QSize OntwerpMaat();
constexpr int VensterRand = 40;
// The largest scale, in steps of 0.25 (a quarter at least), at which the windows fit a screen
// whose available room (without panels) is `beschikbaar` of Qt's pixels: below 1 where the
// screen, or the scale the user gave Qt, leaves less room than the design needs.
double KiesSchaal(const QSize &beschikbaar);
// Whether the user set a scale of their own (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS in the
// environment). It is kept: Qt applies it, and the design's scale comes on top of it.
bool EigenSchaal();
// At the start, before any window is made: the design's scale for the primary screen, the
// largest that fits (KiesSchaal) with "Groot scherm" on, else 1 where that fits; the program's
// letters scaled with it. With a window already made the scale stays. Returns the scale in force.
double ZetSchaalBijStart(bool grootScherm);
// Where the design's stage (OntwerpMaat at the design's scale) lies in a window of `venster`
// pixels: at the top, centred across a window wider than the stage, else at the left.
QPoint PodiumPlaats(const QSize &venster);

// Opens a window maximised; also fills the screen where no window manager does it.
void Maximaliseer(QWidget *venster);
// Centres a window of the given size on its screen.
void Centreer(QWidget *venster);

} // namespace Ontwerp
