#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// The help windows opened from a window: several may be open at once, each fresh, each taking
// the keys as it opens, however it was opened. When the last has gone the keys come back to the
// window, also where no window manager hands them over.
class Helpvensters : public QObject
{
    Q_OBJECT
public:
    // `tekst` is the help text's file.
    Helpvensters(const QString &tekst, QWidget *venster);

    void Open();
    void SluitAlle();

signals:
    // Whether help is open: true at every opening, false once the last one has gone.
    void Veranderd(bool open);

private:
    QString m_tekst;
    QWidget *m_venster;
    QList<QPointer<QWidget>> m_vensters; // QWidget, as their end is heard from its destructor
};
