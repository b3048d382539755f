// Stub: being written.
#include "frmScores1.h"
#include <QListWidget>
#include <QPushButton>
static frmScores1 *deLijst = nullptr;
frmScores1 *frmScores1::Instantie() { return deLijst; }
frmScores1 *frmScores1::Maak()
{
    if (!deLijst)
        deLijst = new frmScores1;
    return deLijst;
}
frmScores1::frmScores1()
{
    lstScores = new QListWidget(this);
    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    ToonScores();
}
frmScores1::~frmScores1()
{
    if (deLijst == this)
        deLijst = nullptr;
}
void frmScores1::ToonScores() { VulLijst(Tabel); }
void frmScores1::VulLijst(const ScoreTabel &tabel)
{
    lstScores->clear();
    lstScores->addItems(ScoreRegels(tabel));
}
