#pragma once

#include <QWidget>

class Context;
class QInputDialog;
class QLabel;
class QTimer;

// The start-up window. 3000 ms after it is shown it starts the music, opens the main window,
// asks the child's name and closes itself when the name is given.
class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(Context &context, QWidget *parent = nullptr);
    ~frmIntro() override;

    // The text the name prompt gives becomes the player name: empty text becomes "vriendje",
    // anything else is kept as typed.
    static QString NaamUitAntwoord(const QString &antwoord);

    QTimer *Timer1 = nullptr;
    QLabel *lblIntro2 = nullptr;
    QLabel *lblIntro3 = nullptr;

signals:
    // The name prompt is open (for tests and tools).
    void NaamGevraagd(QInputDialog *vraag);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The start-up sequence; runs once.
    void Timer1_Timer();

    Context &m_ctx;
    QLabel *imgTelvix = nullptr;
    bool m_logoGevraagd = false;
};
