// From the start-up window's tick to the first exercise on screen: the music window made and the
// start tune playing, the main window made (its load sequence), maximised and painted once; then
// the peak memory with the window shown and the music playing.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "AudioApparaat.h"
#include "Muziek.h"
#include "Paden.h"
#include "frmMuziek.h"
#include "frmZwenteren.h"

#include "Meting.h"

namespace
{
class Venster : public frmZwenteren
{
public:
    Meting::Klok::time_point Tik;
    double MuziekMs = 0; // the music window and its start tune
    double LadenMs = 0;  // the main window's construction and load sequence

protected:
    void paintEvent(QPaintEvent *event) override
    {
        frmZwenteren::paintEvent(event);
        if (m_geschilderd)
            return;
        m_geschilderd = true;
        QTimer::singleShot(0, this, [this] {
            const auto klaar = Meting::Klok::now();
            std::printf("klaar_ms=%.1f sinds_start_ms=%.0f muziek_ms=%.1f laden_ms=%.1f",
                        Meting::Ms(Tik, klaar), Meting::MsSindsProcesStart(), MuziekMs, LadenMs);
            QTimer::singleShot(1000, this, [] {
                const frmMuziek *muziek = frmMuziek::Instantie();
                std::printf(" piek_kb=%ld muziek_speelt=%d\n", Meting::PiekGeheugenKb(),
                            muziek && muziek->MediaPlayer1.Toestand() == MuziekSpeler::Speelt);
                QCoreApplication::exit(0);
            });
        });
    }

private:
    bool m_geschilderd = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The real data folder, as installed beside the program; nothing is written, as no answer
    // is given.
    Paden::ZetProgrammaMap(QStringLiteral(ZW_DATA_DIR));
    AudioApparaat::Open();

    // As the real start-up: the start tune loads in the background while the start-up window is
    // on screen; its timer fires 3000 ms later and the clock starts there.
    Muziek::VoorLaadStartMuziek();
    frmMuziek *muziek = nullptr;
    Venster *venster = nullptr;
    QTimer::singleShot(3000, [&] {
        const auto tik = Meting::Klok::now();
        muziek = new frmMuziek;
        Muziek::StartMuziek();
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
        const double muziekMs = Meting::Ms(tik, Meting::Klok::now());

        const auto voorVenster = Meting::Klok::now();
        venster = new Venster;
        venster->Tik = tik;
        venster->MuziekMs = muziekMs;
        venster->LadenMs = Meting::Ms(voorVenster, Meting::Klok::now());
        venster->ToonGemaximaliseerd();
    });
    const int resultaat = app.exec();
    delete venster;
    delete muziek;
    AudioApparaat::Sluit();
    return resultaat;
}
