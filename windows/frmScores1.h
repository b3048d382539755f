#pragma once

#include <QWidget>

#include "ScoreTabel.h"

class Context;
class QLabel;
class QListWidget;
class QPushButton;

// The top-ten list. Made hidden by the main window at the first answer (or at the closing),
// it shows the top ten of the score store and follows every update of it.
class frmScores1 : public QWidget
{
    Q_OBJECT
public:
    // Made hidden; reads the score file (ToonScores).
    explicit frmScores1(Context &context);
    ~frmScores1() override;

    // Reads the score file again; the list follows when it has been read.
    void ToonScores();
    // Clears the list and fills it with the ten lines of the table.
    void VulLijst(const ScoreTabel &tabel);

    QListWidget *lstScores = nullptr;
    QPushButton *cmdSluiten = nullptr;
    QPushButton *cmdVoortgang = nullptr;
    // In class mode: whose top ten is shown, or why it is this computer's.
    QLabel *lblKlas = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // A close request from the window system does what "Sluiten" does.
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the farewell window, then closes the list.
    void cmdSluiten_Click();
    // The progress window, for a parent or teacher, over the list.
    void cmdVoortgang_Click();
    // Shows the class's top ten when the server has given it, else the score file's.
    void Ververs();

    Context &m_ctx;
    bool m_naarEinde = false;
};
