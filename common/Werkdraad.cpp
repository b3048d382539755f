#include "Werkdraad.h"

#include <QMutex>
#include <QThread>
#include <utility>

namespace
{

// The threads left to the process. Kept where they can be found again (by a test, and by a leak
// checker that would otherwise count them lost).
QMutex &AchtergelatenSlot()
{
    static QMutex slot;
    return slot;
}

// Each with the object that took its last call.
QList<std::pair<QThread *, QObject *>> &AchtergelatenDraden()
{
    static QList<std::pair<QThread *, QObject *>> draden;
    return draden;
}

} // namespace

Werkdraad::Werkdraad(const QString &naam) : m_naam(naam) {}

Werkdraad::~Werkdraad()
{
    if (!m_draad)
        return;
    Stop();
    Wacht(QDeadlineTimer(StandaardGrensMs));
}

void Werkdraad::Start(QObject *werker)
{
    Q_ASSERT(!m_draad && werker && !werker->parent());
    m_draad = std::make_unique<QThread>();
    m_draad->setObjectName(m_naam);
    m_werker = werker;
    m_werker->moveToThread(m_draad.get());
    QObject::connect(m_draad.get(), &QThread::finished, m_werker, &QObject::deleteLater);
    m_bode = new QObject;
    m_bode->moveToThread(m_draad.get());
    m_draad->start();
}

void Werkdraad::Stop(const std::function<void()> &laatste)
{
    if (!m_draad || m_gestopt)
        return;
    QMetaObject::invokeMethod(
        m_bode,
        [laatste] {
            if (laatste)
                laatste();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_gestopt = true;
}

bool Werkdraad::Wacht(QDeadlineTimer tot)
{
    if (!m_draad)
        return true;
    if (m_draad->wait(tot)) {
        m_draad.reset();
        delete std::exchange(m_bode, nullptr);
        m_werker = nullptr;
        return true;
    }
    QMutexLocker slot(&AchtergelatenSlot());
    AchtergelatenDraden().append({m_draad.release(), std::exchange(m_bode, nullptr)});
    m_werker = nullptr;
    return false;
}

void Werkdraad::RuimAchtergelatenOp()
{
    QList<std::pair<QThread *, QObject *>> draden;
    {
        QMutexLocker slot(&AchtergelatenSlot());
        draden = std::exchange(AchtergelatenDraden(), {});
    }
    for (const auto &[draad, bode] : std::as_const(draden)) {
        draad->wait();
        delete draad;
        delete bode;
    }
}

int Werkdraad::Achtergelaten()
{
    QMutexLocker slot(&AchtergelatenSlot());
    return int(AchtergelatenDraden().size());
}
