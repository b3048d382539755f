#include "frmMuziek.h"
#include "AudioApparaat.h"
#include "MediaIntern.h"
#include "Muziek.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

constexpr int Gepauzeerd = 1;
// The player's own play count, which the start tune gets: as many as a chosen tune.
constexpr int StandaardAantalKeer = 20;
constexpr qint64 GrootsteDeuntje = 16 * 1024 * 1024;

// A plain file of a tune's size only: a pipe would hang the program.
bool IsDeuntje(const QString &pad)
{
    const QFileInfo info(pad);
    return info.isFile() && info.size() <= GrootsteDeuntje;
}

Mix_Music *LaadDeuntje(const QString &pad)
{
    if (!IsDeuntje(pad))
        return nullptr;
    // Read through Qt so that any path works; the mixer copies what it needs.
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = bestand.readAll();
    if (bytes.isEmpty())
        return nullptr;
    SDL_RWops *rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    return rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
}

frmMuziek *deInstantie = nullptr;

} // namespace

// The thread that loads and frees tunes, and the state it shares with the window's thread.
// Every mixer call on the music happens under its lock except loading and freeing, which touch
// only a tune that no player holds. Loads go before frees: a tune still held keeps the
// SoundFont's samples in FluidSynth's cache, so the next one loads without reading it again.
class Laadrij
{
public:
    struct Opdracht {
        QString pad;
        quint64 nummer;
    };

    std::mutex slot;
    std::condition_variable werk;
    std::thread draad;
    bool stoppen = false;
    std::deque<Opdracht> laden;
    std::vector<Mix_Music *> vrijgeven;
    quint64 volgnummer = 0;
    std::vector<MuziekSpeler *> spelers;
    // The mixer plays one tune at a time; this is the player it belongs to.
    const MuziekSpeler *spelende = nullptr;
    // The start tune, loaded while the start-up window shows.
    Opdracht voor{QString(), 0};
    Mix_Music *voorgeladen = nullptr;
    bool voorKlaar = false;

    static Laadrij &Een()
    {
        static Laadrij rij;
        return rij;
    }

    ~Laadrij() { Stop(); }

    // Under the lock.
    quint64 Vraag(const QString &pad)
    {
        const quint64 nummer = ++volgnummer;
        laden.push_back({pad, nummer});
        Wek();
        return nummer;
    }

    void Vergeet(quint64 nummer)
    {
        laden.erase(std::remove_if(laden.begin(), laden.end(),
                                   [nummer](const Opdracht &o) { return o.nummer == nummer; }),
                    laden.end());
    }

    void GeefVrij(Mix_Music *muziek)
    {
        if (!muziek)
            return;
        vrijgeven.push_back(muziek);
        Wek();
    }

    void Wek()
    {
        if (!draad.joinable())
            draad = std::thread(&Laadrij::Lus, this);
        werk.notify_one();
    }

    void Lus()
    {
        std::unique_lock<std::mutex> lk(slot);
        for (;;) {
            werk.wait(lk, [this] { return stoppen || !laden.empty() || !vrijgeven.empty(); });
            if (!laden.empty()) {
                const Opdracht opdracht = laden.front();
                laden.pop_front();
                lk.unlock();
                Mix_Music *muziek = LaadDeuntje(opdracht.pad);
                lk.lock();
                Aflever(opdracht.nummer, muziek);
            } else if (!vrijgeven.empty()) {
                std::vector<Mix_Music *> weg;
                weg.swap(vrijgeven);
                lk.unlock();
                for (Mix_Music *muziek : weg)
                    Mix_FreeMusic(muziek);
                lk.lock();
            } else if (stoppen) {
                return;
            }
        }
    }

    // Under the lock: the tune goes to the player still waiting for it, else it is freed.
    void Aflever(quint64 nummer, Mix_Music *muziek);

    // Waits for the thread: loads not begun are dropped, every tune handed in is freed.
    void Stop()
    {
        std::unique_lock<std::mutex> lk(slot);
        laden.clear();
        if (!draad.joinable())
            return;
        stoppen = true;
        werk.notify_one();
        lk.unlock();
        draad.join();
        lk.lock();
        stoppen = false;
    }
};

struct MuziekSpeler::Intern {
    Mix_Music *muziek = nullptr; // loaded; at its beginning until it is first played
    QString pad;
    int aantalKeer = StandaardAantalKeer;
    bool gepauzeerd = false;
    quint64 wachtOp = 0; // the load this player waits for; 0 for none
    bool speelNaLaden = false;
};

void Laadrij::Aflever(quint64 nummer, Mix_Music *muziek)
{
    for (MuziekSpeler *speler : spelers) {
        if (speler->d->wachtOp != nummer)
            continue;
        speler->d->wachtOp = 0;
        speler->d->muziek = muziek;
        if (speler->d->speelNaLaden) {
            speler->d->speelNaLaden = false;
            speler->StartNu();
        }
        return;
    }
    if (nummer == voor.nummer) {
        voorgeladen = muziek;
        voorKlaar = true;
        return;
    }
    GeefVrij(muziek); // a choice made since, or a player gone
}

MuziekSpeler::MuziekSpeler() : d(new Intern)
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    rij.spelers.push_back(this);
}

MuziekSpeler::~MuziekSpeler()
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    StopNu();
    rij.spelers.erase(std::remove(rij.spelers.begin(), rij.spelers.end(), this), rij.spelers.end());
    rij.Vergeet(d->wachtOp); // one still loading is freed when it comes
    rij.GeefVrij(d->muziek);
}

// Under the lock: asks the loading thread for the tune of pad.
void MuziekSpeler::LaadNu()
{
    Laadrij &rij = Laadrij::Een();
    if (d->pad.isEmpty() || !AudioApparaat::IsOpen() || AudioApparaat::SoundFont().isEmpty() ||
        !IsDeuntje(d->pad))
        return;
    if (rij.voor.nummer != 0 && rij.voor.pad == d->pad) {
        if (rij.voorKlaar)
            d->muziek = rij.voorgeladen;
        else
            d->wachtOp = rij.voor.nummer;
        rij.voor = {QString(), 0};
        rij.voorgeladen = nullptr;
        rij.voorKlaar = false;
        return;
    }
    // When choices come faster than loads, the last one wins.
    rij.Vergeet(d->wachtOp);
    d->wachtOp = rij.Vraag(d->pad);
}

void MuziekSpeler::ZetBestand(const QString &pad)
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    StopNu();
    d->speelNaLaden = false;
    // Also the same file loads anew: the mixer cannot take a FluidSynth tune back to its
    // beginning, and the next play must start there.
    rij.GeefVrij(d->muziek);
    d->muziek = nullptr;
    d->pad = pad;
    LaadNu();
}

void MuziekSpeler::ZetAantalKeer(int keer)
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    d->aantalKeer = keer;
}

int MuziekSpeler::Toestand() const
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    return ToestandNu();
}

int MuziekSpeler::ToestandNu() const
{
    if (d->wachtOp != 0)
        return Laadt;
    if (!d->muziek || Laadrij::Een().spelende != this || !AudioApparaat::IsOpen() ||
        !Mix_PlayingMusic())
        return Gestopt;
    return d->gepauzeerd ? Gepauzeerd : Speelt;
}

void MuziekSpeler::Speel()
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    if (!AudioApparaat::IsOpen())
        return;
    if (!d->muziek && d->wachtOp == 0)
        LaadNu(); // the file was set before the device was open
    if (d->wachtOp != 0) {
        d->speelNaLaden = true;
        return;
    }
    StartNu();
}

void MuziekSpeler::StartNu()
{
    if (!d->muziek)
        return;
    const int toestand = ToestandNu();
    if (toestand == Speelt)
        return;
    Mix_ResumeMusic();
    d->gepauzeerd = false;
    if (toestand == Gepauzeerd)
        return;
    if (Mix_PlayMusic(d->muziek, d->aantalKeer) == 0)
        Laadrij::Een().spelende = this;
}

void MuziekSpeler::Stop()
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    d->speelNaLaden = false;
    StopNu();
}

void MuziekSpeler::StopNu()
{
    Laadrij &rij = Laadrij::Een();
    if (rij.spelende != this)
        return;
    if (AudioApparaat::IsOpen()) {
        Mix_HaltMusic();
        Mix_ResumeMusic(); // a halted tune is no longer paused
    }
    d->gepauzeerd = false;
    rij.spelende = nullptr;
}

void MuziekSpeler::Pauzeer()
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    if (ToestandNu() != Speelt)
        return;
    Mix_PauseMusic();
    d->gepauzeerd = true;
}

QString MuziekSpeler::Bestand() const
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    return d->pad;
}

void MuziekSpeler::LaatAllesLos()
{
    Laadrij &rij = Laadrij::Een();
    {
        const std::lock_guard<std::mutex> lk(rij.slot);
        for (MuziekSpeler *speler : rij.spelers) {
            speler->StopNu();
            speler->d->speelNaLaden = false;
            speler->d->wachtOp = 0;
            rij.GeefVrij(speler->d->muziek);
            speler->d->muziek = nullptr;
        }
        rij.GeefVrij(rij.voorgeladen);
        rij.voor = {QString(), 0};
        rij.voorgeladen = nullptr;
        rij.voorKlaar = false;
    }
    rij.Stop();
}

void MuziekSpeler::VoorLaden(const QString &pad)
{
    Laadrij &rij = Laadrij::Een();
    const std::lock_guard<std::mutex> lk(rij.slot);
    if (!AudioApparaat::IsOpen() || AudioApparaat::SoundFont().isEmpty() || rij.voor.nummer != 0 ||
        !IsDeuntje(pad))
        return;
    rij.voor = {pad, rij.Vraag(pad)};
}

frmMuziek::frmMuziek(QObject *parent) : QObject(parent)
{
    // One music window: a second one acts on the first one's player.
    if (!deInstantie)
        deInstantie = this;
    Muziek::StartMuziek();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();
}

frmMuziek::~frmMuziek()
{
    if (MediaPlayer1.Toestand() == MuziekSpeler::Speelt)
        MediaPlayer1.Stop();
    if (deInstantie == this)
        deInstantie = nullptr;
}

frmMuziek *frmMuziek::Instantie()
{
    return deInstantie;
}
