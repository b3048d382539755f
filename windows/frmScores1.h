#pragma once

#include <QWidget>

#include "ScoreTabel.h"

class QListWidget;
class QPushButton;

// The top-ten list. Exists once; created hidden by the first reading of the scores.
class frmScores1 : public QWidget
{
    Q_OBJECT
public:
    // The list window, or nullptr when it does not exist.
    static frmScores1 *Instantie();
    // The list window, created hidden (filled at once by ToonScores) when it does not exist yet.
    static frmScores1 *Maak();

    ~frmScores1() override;

    // Reads the score file into this window's own table and fills the list.
    void ToonScores();
    // Clears the list and fills it with the ten lines of the table.
    void VulLijst(const ScoreTabel &tabel);

    QListWidget *lstScores = nullptr;
    QPushButton *cmdSluiten = nullptr;
    ScoreTabel Tabel;

protected:
    void showEvent(QShowEvent *event) override;
    // A close request from the window system does what "Sluiten" does.
    void closeEvent(QCloseEvent *event) override;

private:
    frmScores1();
    // Shows the farewell window, then closes the list.
    void cmdSluiten_Click();

    bool m_naarEinde = false;
};
