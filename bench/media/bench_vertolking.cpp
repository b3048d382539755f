// Renders every tune once, as the program plays it, to a WAV file each: to listen to, and to
// compare (sox stat, spectrogram) with renders made otherwise.
// Run by hand: bench_vertolking <output folder> [SoundFont, default the program's own choice]

#include "ModuleAudio.h"
#include "Paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtEndian>

#include <cstdio>

namespace
{

void Schrijf(QByteArray &b, quint32 waarde, int bytes)
{
    char d[4];
    qToLittleEndian(waarde, d);
    b.append(d, bytes);
}

// SDL's disk driver writes the device's frames as they are: 16-bit stereo at 44.1 kHz.
bool MaakWav(const QString &ruw, const QString &wav)
{
    QFile in(ruw);
    QFile uit(wav);
    if (!in.open(QIODevice::ReadOnly) || !uit.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = in.readAll();
    QByteArray kop("RIFF");
    Schrijf(kop, quint32(36 + data.size()), 4);
    kop.append("WAVEfmt ");
    Schrijf(kop, 16, 4);
    Schrijf(kop, 1, 2);
    Schrijf(kop, 2, 2);
    Schrijf(kop, 44100, 4);
    Schrijf(kop, 44100 * 4, 4);
    Schrijf(kop, 4, 2);
    Schrijf(kop, 16, 2);
    kop.append("data");
    Schrijf(kop, quint32(data.size()), 4);
    return uit.write(kop) == kop.size() && uit.write(data) == data.size();
}

template <typename F> bool WachtTot(F klaar, int ms)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return klaar();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_vertolking <output folder> [SoundFont]\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(map);
    for (int d = int(Deuntje::Wilucome); d <= int(Deuntje::Cooleys); ++d) {
        const QString naam = DeuntjeBestand(Deuntje(d));
        const QString ruw = map + QStringLiteral("/uitvoer.raw");
        QFile::remove(ruw);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(ruw));
        qputenv("SDL_DISKAUDIODELAY", "0");
        {
            ModuleAudio audio(Paden(QStringLiteral(ZW_DATA_DIR))); // the program's own tunes
            if (argc > 2)
                audio.ZetSoundFontLijst({QString::fromLocal8Bit(argv[2])});
            QSignalSpy geladen(&audio, &ModuleAudio::Geladen);
            audio.Laad();
            if (!geladen.wait(60000) || !audio.IsGeladen())
                return 1;
            Geluidspeler *speler = audio.Speler();
            speler->ZetBestand(Paden(QStringLiteral(ZW_DATA_DIR)).MuziekBestand(naam));
            speler->ZetAantalKeer(1);
            speler->Speel();
            WachtTot([&] { return speler->Toestand() != Geluidspeler::Laadt; }, 60000);
            WachtTot([&] { return speler->Toestand() != Geluidspeler::Speelt; }, 600000);
            QThread::msleep(300); // the last notes ring out
        }
        const QString wav = map + QLatin1Char('/') + QString(naam).replace(".mid", ".wav");
        if (!MaakWav(ruw, wav))
            return 1;
        QFile::remove(ruw);
        std::printf("%s\n", qPrintable(wav));
    }
    return 0;
}
