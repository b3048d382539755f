#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The start-up window. 3000 ms after it is shown it starts the music, opens the main window,
// asks the child's name and closes itself.
class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget *parent = nullptr);
    ~frmIntro() override;

    // The text the name prompt gives becomes the player name: empty text becomes "vriendje",
    // anything else is kept as typed.
    static QString NaamUitAntwoord(const QString &antwoord);

    QTimer *Timer1 = nullptr;
    QLabel *lblIntro2 = nullptr;
    QLabel *lblIntro3 = nullptr;

private:
    // The start-up sequence; runs once.
    void Timer1_Timer();
};
