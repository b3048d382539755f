#pragma once

#include <QWidget>

// The start-up window. 3000 ms after it is shown it starts the music, opens the main window,
// asks the child's name and closes itself.
class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget *parent = nullptr);
    ~frmIntro() override;
};
