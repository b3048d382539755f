#include "Programma.h"

#include <QApplication>
#include <QIcon>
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
    // One icon for the whole application, so every window carries it in its title bar.
    QIcon icoon;
    for (int maat : {16, 22, 24, 32, 48, 64, 128, 256})
        icoon.addFile(QStringLiteral(":/icoon/%1x%1/apps/" ZW_ID ".png").arg(maat),
                      QSize(maat, maat));
    QApplication::setWindowIcon(icoon);
    // On Wayland the desktop finds the launcher, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZW_ID));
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
