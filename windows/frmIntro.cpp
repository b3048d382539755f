// Stub: being written.
#include "frmIntro.h"
#include "frmZwenteren.h"
#include "Ontwerp.h"
#include <QTimer>
frmIntro::frmIntro(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Ontwerp::Px(7620), Ontwerp::Px(5235));
    QTimer::singleShot(3000, this, [this] {
        auto *z = new frmZwenteren;
        z->ToonGemaximaliseerd();
        close();
    });
}
frmIntro::~frmIntro() = default;
