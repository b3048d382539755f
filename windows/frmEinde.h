#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <functional>

class Context;
class QLabel;
class QTimer;

// The farewell window: the diploma and the child's name, on the design's stage at the design's
// scale, centred on a wide screen; 3500 ms after it was created the program ends (the context's
// EindeProgramma).
class frmEinde : public QWidget
{
    Q_OBJECT
public:
    explicit frmEinde(Context &context);
    ~frmEinde() override;

    // Shows the window maximised.
    void ToonGemaximaliseerd();

    // The diploma: a picture of the window itself, not a control a screen reader would stop at.
    QPixmap imgEinde;
    QLabel *lblNaam = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    // The farewell cannot be left by the user; only Timer1 ends it.
    void closeEvent(QCloseEvent *event) override;

private:
    static QRect DiplomaVak();
};
