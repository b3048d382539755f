#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct Mix_Chunk;

// A sound effect: a WAV file held whole in memory. The empty buffer stands for no sound.
class GeluidBuffer
{
public:
    GeluidBuffer() = default;
    explicit GeluidBuffer(const QByteArray &bytes);

    const QByteArray &Bytes() const { return m_bytes; }
    bool IsLeeg() const { return m_bytes.isEmpty(); }
    // Length of the sound in milliseconds; 0 for an empty or invalid buffer.
    int DuurMs() const;

private:
    friend void SpeelGeluid(const GeluidBuffer &buffer);
    QByteArray m_bytes;
    std::shared_ptr<Mix_Chunk> m_chunk; // parsed once, shared by copies
    int m_opening = 0;                  // the opening of the device m_chunk was made for
    int m_duurMs = 0;
};

// Reads <program>/Geluid/<naam> whole; a missing or unreadable file gives the empty buffer.
GeluidBuffer LaadGeluid(const QString &naam);
// Plays the buffer and returns when it has ended; music goes on under it. Empty or invalid
// buffers return at once.
void SpeelGeluid(const GeluidBuffer &buffer);
