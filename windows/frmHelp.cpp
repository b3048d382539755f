// Stub: being written.
#include "frmHelp.h"
static QList<frmHelp *> &alleHelp()
{
    static QList<frmHelp *> l;
    return l;
}
frmHelp::frmHelp(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    alleHelp().append(this);
}
frmHelp::~frmHelp() { alleHelp().removeAll(this); }
QList<frmHelp *> frmHelp::Open() { return alleHelp(); }
void frmHelp::SluitAlle()
{
    const auto l = alleHelp();
    for (frmHelp *h : l)
        h->close();
}
