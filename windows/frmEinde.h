#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The farewell window: the diploma and the child's name; 3500 ms after it was created the
// program ends.
class frmEinde : public QWidget
{
    Q_OBJECT
public:
    frmEinde();
    ~frmEinde() override;

    // Shows the window maximised.
    void ToonGemaximaliseerd();

    // What ending the program does; by default it quits the application's event loop.
    // A test may replace it.
    static std::function<void()> &EindeProgramma();

    QLabel *imgEinde = nullptr;
    QLabel *lblNaam = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The farewell cannot be left by the user; only Timer1 ends it.
    void closeEvent(QCloseEvent *event) override;

private:
    QPixmap m_achtergrond;
};
