#include "Tekst.h"

#include <QStringDecoder>

namespace
{

// Windows-1252 for 0x80..0x9F; the five bytes it leaves undefined keep their own code point,
// as Windows itself decodes them. Everything else is Latin-1.
QString Windows1252(const QByteArray &bytes)
{
    static const char16_t c1[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString tekst(bytes.size(), Qt::Uninitialized);
    QChar *uit = tekst.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *uit++ = (u >= 0x80 && u < 0xA0) ? QChar(c1[u - 0x80]) : QChar(u);
    }
    return tekst;
}

} // namespace

QString TekstUitBytes(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // CR and LF never occur inside a UTF-8 sequence, so the lines can be told apart first.
    QString tekst;
    tekst.reserve(bytes.size());
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype eind = begin;
        while (eind < bytes.size() && bytes[eind] != '\n' && bytes[eind] != '\r')
            ++eind;
        const QByteArray regel = bytes.sliced(begin, eind - begin);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString gelezen = utf8.decode(regel);
        tekst += utf8.hasError() ? Windows1252(regel) : gelezen;
        begin = eind;
        while (begin < bytes.size() && (bytes[begin] == '\n' || bytes[begin] == '\r'))
            tekst += QLatin1Char(bytes[begin++]);
    }
    return tekst;
}
