// Stub: being written.
#include "frmGebruik.h"
#include "Ontwerp.h"
frmGebruik::frmGebruik(QWidget *hoofdvenster) : m_hoofdvenster(hoofdvenster)
{
    setAttribute(Qt::WA_DeleteOnClose);
}
frmGebruik::~frmGebruik() = default;
void frmGebruik::ToonGemaximaliseerd() { Ontwerp::Maximaliseer(this); }
