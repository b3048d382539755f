// Stub: being written.
#include "frmZwenteren.h"
#include "Ontwerp.h"
static frmZwenteren *hetVenster = nullptr;
frmZwenteren::frmZwenteren(QWidget *parent) : QWidget(parent)
{
    hetVenster = this;
    setWindowTitle(QStringLiteral("   ZWENTEREN"));
}
frmZwenteren::~frmZwenteren()
{
    if (hetVenster == this)
        hetVenster = nullptr;
}
frmZwenteren *frmZwenteren::Instantie() { return hetVenster; }
void frmZwenteren::ToonGemaximaliseerd() { Ontwerp::Maximaliseer(this); }
void frmZwenteren::StartAftellen() {}
