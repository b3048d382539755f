#pragma once

#include <QObject>
#include <QString>

#include "Uitingen.h"

class QTextToSpeech;

// QtVoorlezer's engine, on the thread QtVoorlezer gives it; told what to do by queued calls,
// it answers by signals.
class Stemwerk : public QObject
{
    Q_OBJECT
public:
    // Makes the engine and looks for a Dutch voice.
    void Zoek();
    void Zeg(int id, const QString &tekst);
    void Stop();

signals:
    void Gevonden(bool beschikbaar, const QString &beschrijving);
    void Gezegd(int id);

private:
    void Meld(int id);

    QTextToSpeech *m_spraak = nullptr;
    bool m_beschikbaar = false;
    Uitingen m_uitingen;
};
