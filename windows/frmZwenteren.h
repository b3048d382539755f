#pragma once

#include <QWidget>

// The main window in which the drill is played.
class frmZwenteren : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and runs its load sequence (the first exercise).
    explicit frmZwenteren(QWidget *parent = nullptr);
    ~frmZwenteren() override;

    // The one main window, or nullptr.
    static frmZwenteren *Instantie();

    // Shows the window maximised.
    void ToonGemaximaliseerd();
    // The start-up's name prompt has closed: the first exercise's countdown may run.
    void StartAftellen();
};
