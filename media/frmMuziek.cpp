#include "frmMuziek.h"
#include "AudioApparaat.h"
#include "MediaIntern.h"
#include "Muziek.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <future>
#include <optional>
#include <vector>

namespace
{

constexpr int Gepauzeerd = 1;
// The player's own play count, which the start tune gets: as many as a chosen tune.
constexpr int StandaardAantalKeer = 20;
constexpr qint64 GrootsteDeuntje = 16 * 1024 * 1024;

std::vector<MuziekSpeler *> &Spelers()
{
    static std::vector<MuziekSpeler *> spelers;
    return spelers;
}

// The mixer plays one tune at a time; this is the player it belongs to.
const MuziekSpeler *spelendeSpeler = nullptr;

frmMuziek *deInstantie = nullptr;

Mix_Music *LaadDeuntje(const QString &pad)
{
    // A plain file of a tune's size only: a pipe would hang the program.
    const QFileInfo info(pad);
    if (!info.isFile() || info.size() > GrootsteDeuntje)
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

// A tune being loaded in the background: FluidSynth reads the whole SoundFont for every tune,
// which is too slow to do while the child waits for the first window.
struct Voorlading {
    QString pad;
    std::future<Mix_Music *> muziek;
};

std::optional<Voorlading> &Voorgeladen()
{
    static std::optional<Voorlading> voorlading;
    return voorlading;
}

} // namespace

struct MuziekSpeler::Intern {
    Mix_Music *muziek = nullptr;
    QString pad;
    int aantalKeer = StandaardAantalKeer;
    bool gepauzeerd = false;

    void Laad()
    {
        if (pad.isEmpty() || !AudioApparaat::IsOpen())
            return;
        if (std::optional<Voorlading> &voor = Voorgeladen(); voor && voor->pad == pad) {
            muziek = voor->muziek.get();
            voor.reset();
            return;
        }
        muziek = LaadDeuntje(pad);
    }

    void LaatLos()
    {
        if (muziek)
            Mix_FreeMusic(muziek); // halts it first when it is the one playing
        muziek = nullptr;
    }
};

MuziekSpeler::MuziekSpeler() : d(new Intern)
{
    Spelers().push_back(this);
}

MuziekSpeler::~MuziekSpeler()
{
    Stop();
    d->LaatLos();
    auto &spelers = Spelers();
    spelers.erase(std::remove(spelers.begin(), spelers.end(), this), spelers.end());
}

void MuziekSpeler::ZetBestand(const QString &pad)
{
    Stop();
    if (d->muziek && pad == d->pad)
        return; // loaded already; the next play starts from the beginning all the same
    d->LaatLos();
    d->pad = pad;
    d->Laad();
}

void MuziekSpeler::ZetAantalKeer(int keer)
{
    d->aantalKeer = keer;
}

int MuziekSpeler::Toestand() const
{
    if (!d->muziek || spelendeSpeler != this || !AudioApparaat::IsOpen() || !Mix_PlayingMusic())
        return Gestopt;
    return d->gepauzeerd ? Gepauzeerd : Speelt;
}

void MuziekSpeler::Speel()
{
    if (!AudioApparaat::IsOpen())
        return;
    if (!d->muziek)
        d->Laad(); // the file was set before the device was open
    if (!d->muziek)
        return;
    const int toestand = Toestand();
    if (toestand == Speelt)
        return;
    Mix_ResumeMusic();
    d->gepauzeerd = false;
    if (toestand == Gepauzeerd)
        return;
    if (Mix_PlayMusic(d->muziek, d->aantalKeer) == 0)
        spelendeSpeler = this;
}

void MuziekSpeler::Stop()
{
    if (spelendeSpeler != this)
        return;
    if (AudioApparaat::IsOpen()) {
        Mix_HaltMusic();
        Mix_ResumeMusic(); // a halted tune is no longer paused
    }
    d->gepauzeerd = false;
    spelendeSpeler = nullptr;
}

void MuziekSpeler::Pauzeer()
{
    if (Toestand() != Speelt)
        return;
    Mix_PauseMusic();
    d->gepauzeerd = true;
}

QString MuziekSpeler::Bestand() const
{
    return d->pad;
}

void MuziekSpeler::LaatAllesLos()
{
    for (MuziekSpeler *speler : Spelers()) {
        speler->Stop();
        speler->d->LaatLos();
    }
    if (std::optional<Voorlading> &voor = Voorgeladen()) {
        if (Mix_Music *muziek = voor->muziek.get())
            Mix_FreeMusic(muziek);
        voor.reset();
    }
}

void MuziekSpeler::VoorLaden(const QString &pad)
{
    if (!AudioApparaat::IsOpen() || Voorgeladen())
        return;
    Voorgeladen() = Voorlading{pad, std::async(std::launch::async, LaadDeuntje, pad)};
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
