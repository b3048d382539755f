// Stub: being written.
#include "frmEinde.h"
#include "Ontwerp.h"
#include <QCoreApplication>
#include <QTimer>
frmEinde::frmEinde()
{
    setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(3500, this, [] { EindeProgramma()(); });
}
frmEinde::~frmEinde() = default;
void frmEinde::ToonGemaximaliseerd() { Ontwerp::Maximaliseer(this); }
std::function<void()> &frmEinde::EindeProgramma()
{
    static std::function<void()> einde = [] { QCoreApplication::exit(0); };
    return einde;
}
