// Stub: being written.
#include "Geluid.h"
#include "Paden.h"
#include <QFile>
GeluidBuffer::GeluidBuffer(const QByteArray &bytes) : m_bytes(bytes) {}
int GeluidBuffer::DuurMs() const { return 0; }
GeluidBuffer LaadGeluid(const QString &naam)
{
    QFile f(Paden::GeluidBestand(naam));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return GeluidBuffer(f.readAll());
}
void SpeelGeluid(const GeluidBuffer &) {}
