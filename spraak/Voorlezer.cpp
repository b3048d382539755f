#include "Voorlezer.h"

#include <QLocale>
#include <QTextToSpeech>
#include <limits>

#include "Stemwerk.h"

void Stemwerk::Zoek()
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        emit Gevonden(false, QStringLiteral("no engine"));
        return;
    }
    m_spraak = new QTextToSpeech(this);
    if (m_spraak->state() == QTextToSpeech::Error) {
        emit Gevonden(false, m_spraak->errorString());
        return;
    }
    // Dutch of the Netherlands first, then any Dutch (Belgium's included).
    QLocale nederlands;
    bool gevonden = false;
    const QList<QLocale> talen = m_spraak->availableLocales();
    for (const QLocale &taal : talen) {
        if (taal.language() != QLocale::Dutch)
            continue;
        if (!gevonden || taal.territory() == QLocale::Netherlands)
            nederlands = taal;
        gevonden = true;
    }
    if (!gevonden) {
        emit Gevonden(false, QStringLiteral("no Dutch voice"));
        return;
    }
    m_spraak->setLocale(nederlands);
    m_beschikbaar = m_spraak->state() != QTextToSpeech::Error;
    connect(m_spraak, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State toestand) {
        switch (toestand) {
        case QTextToSpeech::Speaking:
            m_uitingen.Begonnen();
            break;
        case QTextToSpeech::Ready:
            Meld(m_uitingen.Klaar());
            break;
        case QTextToSpeech::Error:
            Meld(m_uitingen.Fout());
            break;
        default:
            break;
        }
    });
    emit Gevonden(m_beschikbaar, QStringLiteral("%1, %2, %3")
                                     .arg(m_spraak->engine(), m_spraak->locale().name(),
                                          m_spraak->voice().name()));
}

void Stemwerk::Zeg(int id, const QString &tekst)
{
    if (!m_beschikbaar) {
        emit Gezegd(id);
        return;
    }
    // say() stops only what the engine already speaks; one asked for that has not begun would
    // be said after this.
    const int afgebroken = m_uitingen.Zeg(id);
    if (afgebroken != 0)
        m_spraak->stop();
    Meld(afgebroken);
    m_spraak->say(tekst);
}

void Stemwerk::Stop()
{
    if (!m_beschikbaar)
        return;
    m_spraak->stop();
    Meld(m_uitingen.Stop());
}

void Stemwerk::Meld(int id)
{
    if (id != 0)
        emit Gezegd(id);
}

QtVoorlezer::QtVoorlezer(QObject *parent) : Voorlezer(parent), m_werk(new Stemwerk)
{
    connect(m_werk, &Stemwerk::Gevonden, this,
            [this](bool beschikbaar, const QString &beschrijving) {
                m_gezocht = true;
                m_beschikbaar = beschikbaar;
                m_beschrijving = beschrijving;
                emit Gevonden(beschikbaar);
            });
    connect(m_werk, &Stemwerk::Gezegd, this, &Voorlezer::Gezegd);
    m_draad.Start(m_werk);
    m_draad.Voer([werk = m_werk] { werk->Zoek(); });
}

QtVoorlezer::~QtVoorlezer()
{
    BeginSluiten();
    // An engine that hangs on its server keeps its thread: it is left to the end of the
    // process, as a thread still running may not be destroyed.
    WachtOpEinde(QDeadlineTimer(500));
}

void QtVoorlezer::BeginSluiten()
{
    m_draad.Stop([werk = m_werk, beschikbaar = m_beschikbaar] {
        if (beschikbaar)
            werk->Stop();
    });
}

bool QtVoorlezer::WachtOpEinde(QDeadlineTimer tot)
{
    return m_draad.Wacht(tot);
}

int QtVoorlezer::Zeg(const QString &tekst)
{
    if (!m_beschikbaar || m_draad.IsGestopt())
        return 0;
    // Above 0, also after a very long run.
    m_laatsteId = m_laatsteId == std::numeric_limits<int>::max() ? 1 : m_laatsteId + 1;
    m_draad.Voer([werk = m_werk, id = m_laatsteId, tekst] { werk->Zeg(id, tekst); });
    return m_laatsteId;
}

void QtVoorlezer::Stop()
{
    if (!m_beschikbaar)
        return;
    m_draad.Voer([werk = m_werk] { werk->Stop(); });
}
