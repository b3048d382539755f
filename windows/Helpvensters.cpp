#include "Helpvensters.h"

#include <QApplication>
#include <QWidget>

#include "frmHelp.h"

Helpvensters::Helpvensters(const QString &tekst, QWidget *venster)
    : QObject(venster), m_tekst(tekst), m_venster(venster)
{
}

void Helpvensters::Open()
{
    emit Veranderd(true);
    auto *help = new frmHelp(m_tekst);
    m_vensters.append(help);
    help->show();
    // The keys go on in the help window, however it was opened (Escape closes it).
    help->activateWindow();
    connect(help, &QObject::destroyed, this, [this](QObject *weg) {
        m_vensters.removeIf([weg](const QPointer<QWidget> &help) { return !help || help == weg; });
        if (m_vensters.isEmpty())
            emit Veranderd(false);
        if (m_venster->isVisible() && !QApplication::activeWindow())
            m_venster->activateWindow();
    });
}

void Helpvensters::SluitAlle()
{
    for (const QPointer<QWidget> &help : std::as_const(m_vensters)) {
        if (help)
            help->close();
    }
    m_vensters.clear();
}
