#pragma once

#include <QObject>
#include <array>

class KnopBeeld;
class QWidget;

// The main window's tool bar: six pictures that are buttons, each reached with Tab and along the
// arrow keys. It tells which tool was chosen, and whether with the keys (the tool had the focus),
// so that a panel opened from the keyboard can take the keys over.
class Gereedschapsbalk : public QObject
{
    Q_OBJECT
public:
    enum class Gereedschap { Info, Muziek, Muziekkeuze, Help, Instellen, Sluiten };
    Q_ENUM(Gereedschap)

    explicit Gereedschapsbalk(QWidget *venster);

    KnopBeeld *Knop(Gereedschap gereedschap) const { return m_knoppen.at(int(gereedschap)); }
    // The keys go back to a tool when the panel it opened closes.
    void GeefFocus(Gereedschap gereedschap);
    // A tool whose panel is open cannot open it a second time.
    void ZetBeschikbaar(Gereedschap gereedschap, bool beschikbaar);
    // The music tool is a toggle: on while the music plays, for a screen reader too.
    void ZetMuziekAan(bool aan);

signals:
    void Gekozen(Gereedschapsbalk::Gereedschap gereedschap, bool metToetsen);

private:
    std::array<KnopBeeld *, 6> m_knoppen{};
};
