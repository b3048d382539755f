#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "Oefening.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The settings panel of the main window: the target, the kind of numbers, the sounds, the
// clock, and the choices kept for the next start ("Voorlezen", "Groot scherm", "Op maat"). Hidden
// until it is opened; it tells every change as the child makes it, and its "Sluiten".
class Instellingenpaneel : public QObject
{
    Q_OBJECT
public:
    // The controls start as `instellingen` and the two kept choices say.
    Instellingenpaneel(QWidget *venster, const Instellingen &instellingen, bool voorlezen,
                       bool grootScherm);

    // Shows the frames; the keys go on in the panel, at the target.
    void Open();
    bool IsOpen() const;
    // As "Sluiten": the panel is hidden again.
    void Sluit();
    // A note under the kept choices; none with an empty text.
    void ToonExtra(const QString &tekst);
    // "Op maat" as kept: on or off, and how hard (0 "makkelijk", 1 "gewoon", 2 "uitdagend").
    void ZetOpMaat(bool aan, int stand);

signals:
    void DoelgetalGewijzigd(int doelgetal);
    void NiveauGekozen(int optie); // 1 to 4
    void TijdGewijzigd(bool aan);
    void GeluidGewijzigd(bool aan);
    void VoorlezenGewijzigd(bool aan);
    void GrootSchermGewijzigd(bool aan);
    void OpMaatGewijzigd(bool aan);
    void OpMaatStandGekozen(int stand); // 0 to 2
    // "Sluiten": the panel is hidden again.
    void Gesloten(bool metToetsen);

private:
    // Where the letters take more room than the design gives them (a scale below 1 on a screen
    // whose letters are large), the controls of a frame go one under the other and the frame
    // grows, and the frames below it in its column go down: nothing covers a title or another
    // control.
    void Stapel();

    std::array<QGroupBox *, 6> m_frames{};
    QLabel *lblGetal = nullptr;
    QScrollBar *HScroll1 = nullptr;
    std::array<QRadioButton *, 4> opt{}; // opt1 to opt4
    QCheckBox *chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr;
    QCheckBox *chkTijd = nullptr;
    QCheckBox *chkVoorlezen = nullptr;
    QCheckBox *chkGrootScherm = nullptr;
    QLabel *lblExtra = nullptr;
    QCheckBox *chkOpMaat = nullptr;
    std::array<QRadioButton *, 3> optOpMaat{}; // makkelijk, gewoon, uitdagend
};
