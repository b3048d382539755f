#pragma once

#include "MidiInstrumenten.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

// The music: one FluidSynth synthesiser for every tune, rendered into the device's mix block by
// block (Meng, on the audio thread). The synthesiser keeps only the samples of the instruments
// the tunes in hand use; a tune is loaded, its instruments read from the SoundFont, and freed on
// a thread of its own, so every call here returns at once.
class Synth
{
public:
    // Takes the first usable SoundFont of the list; without one the music stays silent, with one
    // Dutch line on standard error when `melden`.
    Synth(int frequentie, const QStringList &soundFonts, bool melden);
    ~Synth();
    Synth(const Synth &) = delete;
    Synth &operator=(const Synth &) = delete;

    QString SoundFont() const { return m_soundFont; }

    // Adds the music to a block of signed 16-bit frames; nothing while no tune plays.
    void Meng(qint16 *stroom, int frames, int kanalen);

    void VoorLaden(const QString &pad);
    void ZetBestand(const QString &pad);
    void ZetAantalKeer(int keer);
    void Speel();
    void Stop();
    void Pauzeer();
    int Toestand() const;
    QString Bestand() const;
    void ZetVolume(int volume);

private:
    // A loaded tune: its player on the synthesiser and the instruments held for it.
    struct Stuk {
        fluid_player_t *speler = nullptr;
        QVector<Instrument> instrumenten;
    };
    struct Opdracht {
        QString pad;
        quint64 nummer = 0;
    };

    Stuk *LaadStuk(const QString &pad);
    void VerwijderStuk(Stuk *stuk);
    void Lus();

    // These expect m_slot to be held.
    quint64 Vraag(const QString &pad);
    void Vergeet(quint64 nummer);
    void GeefVrij(Stuk *stuk);
    void Aflever(quint64 nummer, Stuk *stuk);
    void LaadNu();
    void StartNu();
    int ToestandNu() const;

    fluid_settings_t *m_instellingen = nullptr;
    fluid_synth_t *m_synth = nullptr;
    int m_soundFontId = -1;
    QString m_soundFont;
    std::vector<float> m_links, m_rechts;

    // Guards everything below, and every call on a FluidSynth player: the players' timers run
    // inside the rendering.
    mutable std::mutex m_slot;
    std::condition_variable m_werk;
    std::thread m_draad;
    bool m_stoppen = false;
    std::deque<Opdracht> m_laden;
    std::vector<Stuk *> m_vrijgeven;
    quint64 m_volgnummer = 0;

    QString m_pad;
    Stuk *m_stuk = nullptr; // loaded; at its beginning until it is first played
    quint64 m_wachtOp = 0;  // the load the player waits for; 0 for none
    bool m_speelNaLaden = false;
    bool m_speelt = false; // the synthesiser runs; Stop and Pauzeer hold it where it is
    bool m_gepauzeerd = false;
    int m_aantalKeer;
    // The start tune, loaded while the start-up window shows.
    Opdracht m_voor;
    Stuk *m_voorgeladen = nullptr;
    bool m_voorKlaar = false;
};
