// From the end of a question read aloud to the start of its five seconds, on the real main
// window with "Voorlezen" on, against the clock. The child listens, answers by key once the
// countdown runs, and closes the judgement box while its judgement is still being read (the
// judgement's end then comes after the next question was asked for).
//   bench_stem <program folder> [questions, default 50]        a voice of the benchmark's own:
//       it "speaks" each text for 40 ms on the window's thread and tells its end; the time is
//       taken from that end to the countdown's start.
//   bench_stem <program folder> [questions] echt              the desktop's voice (QtVoorlezer,
//       speech-dispatcher): prints, per question, the wall clock when it was asked for and when
//       its countdown started, for meet.sh to set beside the speech server's log.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "Bankvenster.h"
#include "Voorlezer.h"
#include "frmZwenteren.h"

namespace
{

qint64 WandklokUs()
{
    timespec nu{};
    clock_gettime(CLOCK_REALTIME, &nu);
    return qint64(nu.tv_sec) * 1000000 + nu.tv_nsec / 1000;
}

// Says every text in 40 ms, on the window's thread; a text cut off is told ended at once, as
// the desktop's voice does.
class BankStem : public Voorlezer
{
public:
    BankStem()
    {
        m_spreken.setSingleShot(true);
        connect(&m_spreken, &QTimer::timeout, this, [this] {
            Einde.start();
            emit Gezegd(std::exchange(m_lopend, 0));
        });
    }
    bool Beschikbaar() const override { return true; }
    bool Gezocht() const override { return true; }
    int Zeg(const QString &) override
    {
        Stop();
        m_lopend = ++m_laatste;
        m_spreken.start(40);
        return m_lopend;
    }
    void Stop() override
    {
        m_spreken.stop();
        if (m_lopend)
            emit Gezegd(std::exchange(m_lopend, 0));
    }

    QElapsedTimer Einde; // since the last text was said to its end

private:
    QTimer m_spreken;
    int m_lopend = 0;
    int m_laatste = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_stem <program folder> [questions] [echt]\n");
        return 2;
    }
    const int vragen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    const bool echt = argc > 3 && std::strcmp(argv[3], "echt") == 0;

    Context context;
    VulBankContext(context, argv[1], QStringLiteral("Bank"));
    context.Keuzes->ZetVoorlezen(true);
    BankStem *bankStem = nullptr;
    if (echt) {
        context.MaakVoorlezer = [] { return std::make_unique<QtVoorlezer>(); };
    } else {
        context.MaakVoorlezer = [&bankStem] {
            auto stem = std::make_unique<BankStem>();
            bankStem = stem.get();
            return stem;
        };
    }
    auto *venster = new frmZwenteren(context);
    venster->ToonGemaximaliseerd();
    const Dril &dril = venster->LeesDril();

    std::vector<double> totAftellen;
    int gestart = 0;
    bool wacht = false; // a question is read, its countdown has not started
    qint64 gevraagdUs = 0;
    QObject::connect(&dril, &Dril::LeesVraagVoor, venster, [&] {
        wacht = true;
        gevraagdUs = WandklokUs();
    });
    QObject::connect(&dril, &Dril::FaseVeranderd, venster, [&](Dril::Fase fase) {
        if (!wacht || fase != Dril::Fase::Bezig || !dril.AftellenLoopt())
            return;
        wacht = false;
        if (echt)
            std::printf("vraag %d gevraagd_us=%lld aftellen_us=%lld\n", gestart + 1,
                        static_cast<long long>(gevraagdUs), static_cast<long long>(WandklokUs()));
        else
            totAftellen.push_back(double(bankStem->Einde.nsecsElapsed()) / 1e3);
        ++gestart;
        // The child answers a moment after the question, with the key of the right button.
        QTimer::singleShot(echt ? 300 : 5, venster, [&, venster] {
            const Oefenstaat &staat = dril.Staat();
            QKeyEvent toets(QEvent::KeyPress, Qt::Key_1 + staat.Positie, Qt::NoModifier,
                            QString::number(staat.Positie + 1));
            QApplication::sendEvent(venster, &toets);
        });
    });
    QObject::connect(venster, &frmZwenteren::OordeelGetoond, venster, [&](QMessageBox *box) {
        if (gestart >= vragen) {
            QTimer::singleShot(200, &app, [] { QCoreApplication::exit(0); });
            return;
        }
        // O.K. while the judgement is still being read.
        QTimer::singleShot(echt ? 1200 : 20, box, [box] { box->button(QMessageBox::Ok)->click(); });
    });
    // The window settles and the voice is found first.
    QTimer::singleShot(echt ? 3000 : 500, venster, [venster] { venster->StartAftellen(); });
    app.exec();

    if (!echt)
        std::printf("questions=%d question_end_to_countdown_us median=%.1f p99=%.1f max=%.1f\n",
                    gestart, Percentiel(totAftellen, 0.5), Percentiel(totAftellen, 0.99),
                    Percentiel(totAftellen, 1.0));
    delete venster;
    context.Sluit();
    return 0;
}
