#pragma once

#include <QWidget>
#include <functional>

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
};
