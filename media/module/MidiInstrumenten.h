#pragma once

#include <QByteArray>
#include <QVector>

// The instruments a Standard MIDI File asks for: every program change, with the bank its channel
// had selected then (the drum channel always plays from bank 128), each once. The module loads
// their samples before the tune plays, so that FluidSynth never reads the SoundFont on the
// audio thread. A file that breaks off gives what was read up to the break.
struct Instrument {
    int Bank = 0;
    int Programma = 0;
    bool operator==(const Instrument &ander) const
    {
        return Bank == ander.Bank && Programma == ander.Programma;
    }
};

QVector<Instrument> MidiInstrumenten(const QByteArray &midi);
