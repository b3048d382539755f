#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTimer;

// A scrolling help window. Every opening makes a fresh one; several can be open at once.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and loads it (reads Help.txt, starts the scroll). Not yet shown.
    // The window on the help text at `helpBestand` (Data/Help.txt of the program).
    explicit frmHelp(const QString &helpBestand, QWidget *parent = nullptr);
    ~frmHelp() override;

    static constexpr int MaxRegels = 3000;
    // The colour of a line whose top lies at y pixels in the picture.
    static QColor RegelKleur(double y);
    // The blue gradient over the whole picture, designed in twips (15 to the pixel).
    static void TekenAchtergrond(QImage &beeld);
    // Help.txt as lines: UTF-8 when it is valid UTF-8, otherwise Windows-1252; at most
    // MaxRegels lines. A missing or unreadable file gives one line that says so.
    static QStringList LeesHelpTekst(const QString &pad);

    // Prepares the window, reads the help file and starts the scroll.
    void Load();
    // One tick of tmrVeld: composes a frame, shows it and moves the text up one pixel.
    void tmrVeld_Timer();
    // The frame now on screen.
    QImage Beeld() const { return m_picEinde; }
    // "Sluiten": stops the scroll and closes the window.
    void Sluit();

    QStringList Regels;
    qint16 AantalRegels = 0;
    qint32 Verschuiving = 0;
    QTimer *tmrVeld = nullptr;
    QPushButton *cmdEinde = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Scherm;
    QString m_helpBestand;
    Scherm *picEinde = nullptr;
    QImage m_picBackBuffer;
    QImage m_picBuffer;
    QImage m_picEinde;
    QFont m_letter;
    QFontMetricsF m_maat;
};
