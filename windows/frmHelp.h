#pragma once

#include <QList>
#include <QWidget>

// A scrolling help window. Every opening makes a fresh one; several can be open at once.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and runs its Load (reads Help.txt, starts the scroll). Not yet shown.
    explicit frmHelp(QWidget *parent = nullptr);
    ~frmHelp() override;

    // The help windows that are open.
    static QList<frmHelp *> Open();
    // Closes every open help window.
    static void SluitAlle();
};
