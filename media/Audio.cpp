#include "Audio.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>

namespace
{

// A sound effect this large is no sound effect; it would only eat memory.
constexpr qint64 GrootsteBestand = 64 * 1024 * 1024;

} // namespace

QString DeuntjeBestand(Deuntje deuntje)
{
    switch (deuntje) {
    case Deuntje::Wilucome:
        return QStringLiteral("wilucome.mid");
    case Deuntje::Ballet:
        return QStringLiteral("ballet.mid");
    case Deuntje::Highreel:
        return QStringLiteral("highreel.mid");
    case Deuntje::Furelise2:
        return QStringLiteral("furelise2.mid");
    case Deuntje::Duits:
        return QStringLiteral("duits.mid");
    case Deuntje::Singingrain:
        return QStringLiteral("singingrain.mid");
    case Deuntje::Pipeswed:
        return QStringLiteral("pipeswed.mid");
    case Deuntje::Cooleys:
        return QStringLiteral("cooleys.mid");
    }
    return QString();
}

// The same bytes make the same sound: the content itself tells a buffer apart.
GeluidBuffer::GeluidBuffer(const QByteArray &bytes) : m_bytes(bytes), m_id(qHash(bytes, 0)) {}

GeluidBuffer LaadGeluid(const QString &pad)
{
    const QFileInfo info(pad);
    if (!info.isFile() || info.size() > GrootsteBestand)
        return {};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    // Exactly the file's bytes: padding and trimming could cut a sound that ends in spaces.
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError || bytes.isEmpty())
        return {};
    return GeluidBuffer(bytes);
}

void StilleAudio::StartMuziek()
{
    ++StartMuziekKeren;
    Spelend = Deuntje::Cooleys;
    m_toestand = Speelt;
}

void StilleAudio::MuziekAanUit()
{
    if (m_toestand == Speelt)
        m_toestand = Gestopt;
    else if (m_toestand == Gestopt)
        m_toestand = Speelt;
}

void StilleAudio::KiesDeuntje(Deuntje deuntje)
{
    m_gekozen = deuntje;
}

void StilleAudio::SpeelGekozenMuziek()
{
    Spelend = m_gekozen;
    m_toestand = Speelt;
}

void StilleAudio::SpeelGeluid(const GeluidBuffer &)
{
    ++GeluidKeren;
    QMetaObject::invokeMethod(this, &Audio::GeluidAfgelopen, Qt::QueuedConnection);
}
