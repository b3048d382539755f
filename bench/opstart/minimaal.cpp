// The yardstick: a Qt Widgets program that shows one maximised window, nothing else.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "Meting.h"

namespace
{
class Venster : public QWidget
{
public:
    Meting::Klok::time_point Tik;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_geschilderd)
            return;
        m_geschilderd = true;
        // The whole window has been drawn once the paint pass that started here is over.
        QTimer::singleShot(0, this, [this] {
            const auto klaar = Meting::Klok::now();
            std::printf("klaar_ms=%.1f sinds_start_ms=%.0f", Meting::Ms(Tik, klaar),
                        Meting::MsSindsProcesStart());
            QTimer::singleShot(1000, this, [] {
                std::printf(" piek_kb=%ld\n", Meting::PiekGeheugenKb());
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
    Venster *venster = nullptr;
    QTimer::singleShot(0, [&venster] {
        const auto tik = Meting::Klok::now();
        venster = new Venster;
        venster->Tik = tik;
        venster->showMaximized();
    });
    const int resultaat = app.exec();
    delete venster;
    return resultaat;
}
