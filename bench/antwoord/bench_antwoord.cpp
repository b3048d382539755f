// How long one answer holds the window's thread: a key press on the real main window, the
// effect (silent, its end told at once), its judgement box, O.K., the next exercise, with the
// score file updated after every answer. Every event the window's thread handles is timed; the
// longest one of each answer, the longest of all, and the times from the key to the box on
// screen and from O.K. to the next exercise, are printed. Run two at once on one program folder
// to share one score file between two copies (bench/antwoord/meet.sh does that).
//   bench_antwoord <program folder> [answers, default 200]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Bankvenster.h"
#include "frmZwenteren.h"

namespace
{

// Times the handling of every event the window's thread delivers, outermost deliveries only.
class GemetenApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *ontvanger, QEvent *event) override
    {
        if (m_diepte++ > 0) {
            const bool r = QApplication::notify(ontvanger, event);
            --m_diepte;
            return r;
        }
        // The event may be gone after its handling (a deferred delete deletes it).
        const int type = event->type();
        QElapsedTimer klok;
        klok.start();
        const qint64 cpuVoor = CpuNs();
        const bool r = QApplication::notify(ontvanger, event);
        const qint64 ns = klok.nsecsElapsed();
        const qint64 cpu = CpuNs() - cpuVoor;
        --m_diepte;
        if (Meten)
            LangsteCpu = std::max(LangsteCpu, cpu);
        if (Meten && ns > Langste) {
            Langste = ns;
            LangsteSoort = type;
        }
        if (Meten)
            LangsteDezeKeer = std::max(LangsteDezeKeer, ns);
        if (Meten && ns > 16'000'000)
            ++TeLang;
        return r;
    }

    // The processor time of the window's thread: on a busy machine the wall time also holds the
    // time the thread waited for a core.
    static qint64 CpuNs()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
    }

    bool Meten = false;
    qint64 Langste = 0;
    qint64 LangsteCpu = 0;
    qint64 LangsteDezeKeer = 0; // the longest since the last answer's key
    int LangsteSoort = 0;
    int TeLang = 0; // events that held the thread longer than one frame

private:
    int m_diepte = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    GemetenApp app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_antwoord <program folder> [answers]\n");
        return 2;
    }
    const int antwoorden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;

    Context context;
    VulBankContext(context, argv[1],
                   QStringLiteral("Bank %1").arg(QCoreApplication::applicationPid()));
    auto *venster = new frmZwenteren(context);
    venster->ToonGemaximaliseerd();
    venster->StartAftellen();

    std::vector<double> totBox, totVolgende, langstePerAntwoord;
    QElapsedTimer klok;
    int gegeven = 0;
    const auto drukToets = [&] {
        // The answer before ended with the event that showed its next exercise: all its events
        // have been handled by now.
        if (app.Meten)
            langstePerAntwoord.push_back(double(app.LangsteDezeKeer) / 1e6);
        klok.start();
        app.Meten = true;
        app.LangsteDezeKeer = 0;
        // The key the child presses: 1 to 4 for the buttons.
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_1 + gegeven % 4, Qt::NoModifier,
                        QString::number(gegeven % 4 + 1));
        QApplication::sendEvent(venster, &toets);
    };
    QObject::connect(venster, &frmZwenteren::OordeelGetoond, venster, [&](QMessageBox *box) {
        totBox.push_back(double(klok.nsecsElapsed()) / 1e6);
        // The child reads the box, then presses O.K.
        QTimer::singleShot(5, box, [&, box] {
            klok.start();
            box->button(QMessageBox::Ok)->click();
        });
    });
    QObject::connect(&venster->LeesDril(), &Dril::OefeningGemaakt, venster, [&] {
        if (!klok.isValid())
            return;
        totVolgende.push_back(double(klok.nsecsElapsed()) / 1e6);
        if (++gegeven >= antwoorden) {
            QTimer::singleShot(200, &app, [] { QCoreApplication::exit(0); }); // the last update
            return;
        }
        QTimer::singleShot(5, venster, drukToets);
    });
    // The window settles first: pictures, fonts, the first paint.
    QTimer::singleShot(1000, venster, drukToets);
    app.exec();
    app.Meten = false;
    langstePerAntwoord.push_back(double(app.LangsteDezeKeer) / 1e6);

    std::printf("answers=%d key_to_box_ms median=%.2f p99=%.2f max=%.2f "
                "ok_to_next_ms median=%.2f p99=%.2f max=%.2f "
                "hold_per_answer_ms median=%.2f p99=%.2f longest_hold_ms=%.2f (event %d), "
                "longest_hold_cpu_ms=%.2f, %d events over 16 ms\n",
                gegeven, Percentiel(totBox, 0.5), Percentiel(totBox, 0.99), Percentiel(totBox, 1.0),
                Percentiel(totVolgende, 0.5), Percentiel(totVolgende, 0.99),
                Percentiel(totVolgende, 1.0), Percentiel(langstePerAntwoord, 0.5),
                Percentiel(langstePerAntwoord, 0.99), double(app.Langste) / 1e6, app.LangsteSoort,
                double(app.LangsteCpu) / 1e6, app.TeLang);
    delete venster;
    context.Scores->Sluit();
    return 0;
}
