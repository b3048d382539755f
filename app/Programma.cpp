#include "Programma.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "AudioApparaat.h"
#include "Muziek.h"
#include "frmIntro.h"
#include "frmMuziek.h"

namespace Programma
{

frmIntro *Start()
{
    AudioApparaat::Open();
    // The start tune loads while the start-up window is on screen.
    Muziek::VoorLaadStartMuziek();
    auto *intro = new frmIntro;
    intro->show();
    return intro;
}

void Einde()
{
    // Ending the program runs no window's own closing handling: the windows are deleted.
    QList<QPointer<QWidget>> vensters;
    for (QWidget *venster : QApplication::topLevelWidgets())
        vensters.append(venster);
    for (const QPointer<QWidget> &venster : vensters)
        delete venster.data(); // one may have taken another with it
    delete frmMuziek::Instantie();
    AudioApparaat::Sluit();
}

} // namespace Programma
