#pragma once

// Small sounds and tunes made on the spot, and a reader for what SDL's disk driver wrote.

#include <QByteArray>
#include <QFile>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace Proefgeluid
{

inline void Schrijf32(QByteArray &b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

inline void Schrijf16(QByteArray &b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

// A WAV image: mono 16-bit samples at the given rate.
inline QByteArray Wav(const QVector<qint16> &samples, int frequentie = 44100)
{
    QByteArray b("RIFF");
    Schrijf32(b, quint32(36 + samples.size() * 2));
    b.append("WAVEfmt ");
    Schrijf32(b, 16);
    Schrijf16(b, 1); // PCM
    Schrijf16(b, 1); // mono
    Schrijf32(b, quint32(frequentie));
    Schrijf32(b, quint32(frequentie * 2));
    Schrijf16(b, 2);
    Schrijf16(b, 16);
    b.append("data");
    Schrijf32(b, quint32(samples.size() * 2));
    for (qint16 s : samples)
        Schrijf16(b, quint16(s));
    return b;
}

// A cosine, so that the very first sample is loud and easy to find in the output.
inline QVector<qint16> Toon(int ms, double hz, double sterkte = 0.5, int frequentie = 44100)
{
    QVector<qint16> s(ms * frequentie / 1000);
    for (int i = 0; i < s.size(); ++i)
        s[i] = qint16(std::lround(sterkte * 32767 * std::cos(2 * M_PI * hz * i / frequentie)));
    return s;
}

inline void Lengte(QByteArray &b, quint32 v)
{
    QByteArray r;
    r.prepend(char(v & 0x7f));
    while (v >>= 7)
        r.prepend(char(0x80 | (v & 0x7f)));
    b.append(r);
}

// A Standard MIDI File of one track: the notes one after another, each `noot` ms long
// followed by `rust` ms of rest, at 1 ms per tick. Velocity 0 gives a silent tune.
inline QByteArray Midi(const QVector<int> &noten, int noot, int rust, int sterkte = 100)
{
    QByteArray spoor;
    Lengte(spoor, 0);
    spoor.append("\xFF\x51\x03\x07\xA1\x20", 6); // 500000 us a quarter, 500 ticks: 1 ms a tick
    Lengte(spoor, 0);
    spoor.append(char(0xC0)).append(char(0)); // piano
    for (int n : noten) {
        Lengte(spoor, 0);
        spoor.append(char(0x90)).append(char(n)).append(char(sterkte));
        Lengte(spoor, quint32(noot));
        spoor.append(char(0x80)).append(char(n)).append(char(64));
        if (rust > 0) {
            // a silent event marks the rest, so the track does not end at the last note
            Lengte(spoor, quint32(rust));
            spoor.append(char(0xB0)).append(char(0x50)).append(char(0));
        }
    }
    Lengte(spoor, 0);
    spoor.append("\xFF\x2F\x00", 3);

    QByteArray b("MThd");
    b.append("\x00\x00\x00\x06\x00\x00\x00\x01\x01\xF4", 10); // format 0, one track, 500 tpq
    b.append("MTrk");
    char d[4];
    qToBigEndian(quint32(spoor.size()), d);
    b.append(d, 4);
    b.append(spoor);
    return b;
}

inline bool SchrijfBestand(const QString &pad, const QByteArray &bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the disk driver wrote: signed 16-bit stereo frames, folded to one channel.
inline QVector<int> LeesUitvoer(const QString &pad)
{
    QFile f(pad);
    QVector<int> uit;
    if (!f.open(QIODevice::ReadOnly))
        return uit;
    const QByteArray b = f.readAll();
    const int frames = int(b.size() / 4);
    uit.resize(frames);
    for (int i = 0; i < frames; ++i) {
        const qint16 l = qFromLittleEndian<qint16>(b.constData() + 4 * i);
        const qint16 r = qFromLittleEndian<qint16>(b.constData() + 4 * i + 2);
        uit[i] = (int(l) + int(r)) / 2;
    }
    return uit;
}

// Root mean square of each window of `venster` frames.
inline QVector<double> Omhullende(const QVector<int> &s, int venster)
{
    QVector<double> uit;
    for (int i = 0; i + venster <= s.size(); i += venster) {
        double som = 0;
        for (int j = i; j < i + venster; ++j)
            som += double(s[j]) * s[j];
        uit.append(std::sqrt(som / venster));
    }
    return uit;
}

// How many times the sound rises above `drempel` after having been below it.
inline int Inzetten(const QVector<double> &omhullende, double drempel)
{
    int n = 0;
    bool boven = false;
    for (double w : omhullende) {
        if (!boven && w > drempel)
            ++n;
        boven = w > drempel;
    }
    return n;
}

// The amplitude of the frequency `hz` in `n` frames from `begin` (Goertzel).
inline double Toonsterkte(const QVector<int> &s, int begin, int n, double hz,
                          int frequentie = 44100)
{
    const double k = 2 * std::cos(2 * M_PI * hz / frequentie);
    double a = 0, b = 0;
    for (int i = begin; i < begin + n && i < s.size(); ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return 2 * std::sqrt(std::max(0.0, a * a + b * b - k * a * b)) / n;
}

} // namespace Proefgeluid
