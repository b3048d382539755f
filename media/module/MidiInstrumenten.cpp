#include "MidiInstrumenten.h"

#include <array>

namespace
{

constexpr int DrumKanaal = 9;
constexpr int DrumBank = 128;

// Reads through one track's events without trusting a single length in it.
class Lezer
{
public:
    Lezer(const QByteArray &bytes, qsizetype begin, qsizetype einde)
        : m_bytes(bytes), m_pos(begin), m_einde(einde)
    {
    }

    bool IsOp() const { return m_pos >= m_einde; }

    bool Byte(int &waarde)
    {
        if (m_pos >= m_einde)
            return false;
        waarde = quint8(m_bytes[m_pos++]);
        return true;
    }

    // A variable-length quantity: at most four bytes.
    bool Lengte(quint32 &waarde)
    {
        waarde = 0;
        for (int i = 0; i < 4; ++i) {
            int b = 0;
            if (!Byte(b))
                return false;
            waarde = (waarde << 7) | quint32(b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    bool Sla(quint32 aantal)
    {
        if (qsizetype(aantal) > m_einde - m_pos)
            return false;
        m_pos += qsizetype(aantal);
        return true;
    }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos;
    qsizetype m_einde;
};

quint32 Groot32(const QByteArray &b, qsizetype pos)
{
    return quint32(quint8(b[pos])) << 24 | quint32(quint8(b[pos + 1])) << 16 |
           quint32(quint8(b[pos + 2])) << 8 | quint32(quint8(b[pos + 3]));
}

void VoegToe(QVector<Instrument> &lijst, Instrument instrument)
{
    if (!lijst.contains(instrument))
        lijst.append(instrument);
}

void LeesSpoor(Lezer lezer, std::array<int, 16> &banken, QVector<Instrument> &lijst)
{
    int status = 0;
    while (!lezer.IsOp()) {
        quint32 tijd = 0;
        int eerste = 0;
        if (!lezer.Lengte(tijd) || !lezer.Byte(eerste))
            return;
        if (eerste == 0xff) { // meta event: type, length, data
            int soort = 0;
            quint32 lengte = 0;
            if (!lezer.Byte(soort) || !lezer.Lengte(lengte) || !lezer.Sla(lengte))
                return;
            continue;
        }
        if (eerste == 0xf0 || eerste == 0xf7) { // system exclusive
            quint32 lengte = 0;
            if (!lezer.Lengte(lengte) || !lezer.Sla(lengte))
                return;
            continue;
        }
        int data1 = 0;
        if (eerste & 0x80) {
            status = eerste;
            if (!lezer.Byte(data1))
                return;
        } else if (status != 0) {
            data1 = eerste; // running status
        } else {
            return;
        }
        const int soort = status & 0xf0;
        const int kanaal = status & 0x0f;
        int data2 = 0;
        if (soort != 0xc0 && soort != 0xd0 && !lezer.Byte(data2))
            return;
        if (soort == 0xb0 && data1 == 0)
            banken[kanaal] = data2 & 0x7f;
        else if (soort == 0xc0)
            VoegToe(lijst, {kanaal == DrumKanaal ? DrumBank : banken[kanaal], data1 & 0x7f});
    }
}

} // namespace

QVector<Instrument> MidiInstrumenten(const QByteArray &midi)
{
    QVector<Instrument> lijst;
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return lijst;
    std::array<int, 16> banken{};
    qsizetype pos = 8 + qsizetype(Groot32(midi, 4));
    while (pos >= 8 && pos + 8 <= midi.size()) {
        const quint32 lengte = Groot32(midi, pos + 4);
        const qsizetype begin = pos + 8;
        const qsizetype einde =
            qsizetype(lengte) > midi.size() - begin ? midi.size() : begin + qsizetype(lengte);
        if (midi.mid(pos, 4) == "MTrk")
            LeesSpoor(Lezer(midi, begin, einde), banken, lijst);
        pos = einde;
    }
    return lijst;
}
