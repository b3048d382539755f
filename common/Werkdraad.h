#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThread;

// A store's worker on a thread of its own: the work is handed over in order, and the end is asked
// for without waiting and waited for until a deadline. Every store of the program runs this way,
// so that they can all be asked to close at once and be waited for within one budget.
//
// A thread that does not end by its deadline (a disk or a server that hangs) is left to end with
// the process: neither it nor its worker is destroyed under its feet, and nothing it does later
// reaches its store, which has let go of it.
class Werkdraad
{
public:
    explicit Werkdraad(const QString &naam);
    // Ends a thread still running (Stop), waiting for it at most StandaardGrensMs.
    ~Werkdraad();
    Werkdraad(const Werkdraad &) = delete;
    Werkdraad &operator=(const Werkdraad &) = delete;

    static constexpr int StandaardGrensMs = 8000;

    // Moves `werker` (without a parent) to the thread and starts it. The thread deletes the
    // worker on its way out, on the thread itself (a database connection belongs to the thread
    // that made it).
    void Start(QObject *werker);

    // Runs `werk` on the thread, after everything handed over before it. Nothing after Stop.
    template <typename Werk> void Voer(Werk werk)
    {
        if (m_werker && !m_gestopt)
            QMetaObject::invokeMethod(m_werker, std::move(werk), Qt::QueuedConnection);
    }

    // After everything handed over before: `laatste` (when given), then the thread ends. Returns
    // at once; a second call does nothing.
    void Stop(const std::function<void()> &laatste = {});
    bool IsGestopt() const { return m_gestopt; }
    // Until the thread has ended (Stop first), or `tot` has passed. False when it has not ended:
    // it is then left to the process.
    bool Wacht(QDeadlineTimer tot);
    // The thread has ended and has been waited for.
    bool IsKlaar() const { return !m_draad; }

    // Waits for the threads left to the process and frees them: for tests that let a hung worker
    // go on, and for tools that must not leave anything behind.
    static void RuimAchtergelatenOp();
    // How many threads have been left to the process and are not freed yet.
    static int Achtergelaten();

private:
    QString m_naam;
    std::unique_ptr<QThread> m_draad;
    QObject *m_werker = nullptr;
    // Takes Stop's last call to the thread. The worker may end the thread itself and be gone by
    // then; this one lives as long as the thread object.
    QObject *m_bode = nullptr;
    bool m_gestopt = false;
};
