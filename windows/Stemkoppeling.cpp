#include "Stemkoppeling.h"

#include <QLocale>
#include <QTimer>

#include "Context.h"
#include "Dril.h"
#include "Instellingenpaneel.h"
#include "Uitspraak.h"

Stemkoppeling::Stemkoppeling(Context &context, Dril &dril, Instellingenpaneel &paneel,
                             QObject *parent)
    : QObject(parent), m_ctx(context), m_dril(dril), m_paneel(paneel)
{
    m_dril.ZetVoorlezen(m_ctx.Keuzes->Voorlezen());
    // Reading aloud kept on from an earlier run: the voice is looked for while the child gives
    // her name, once the window is up, so that it can read the first question and that
    // question's five seconds wait for it.
    QTimer::singleShot(0, this, &Stemkoppeling::ZoekAlsNodig);
    connect(&m_dril, &Dril::LeesVraagVoor, this, [this](const Oefenstaat &staat) {
        m_vraag = 0;
        if (Voorlezer *stem = Stem())
            m_vraag = stem->Zeg(Uitspraak::Vraag(staat.Getal1, staat.Getal2, Komma()));
    });
    connect(&m_dril, &Dril::LeesOordeelVoor, this, [this](const Uitslag &uitslag) {
        m_vraag = 0;
        if (Voorlezer *stem = Stem())
            stem->Zeg(Uitspraak::Oordeel(uitslag, Komma()));
    });
    connect(&m_dril, &Dril::Zwijg, this, [this] {
        m_vraag = 0;
        if (Voorlezer *stem = m_ctx.GemaakteStem())
            stem->Stop();
    });
}

void Stemkoppeling::ZoekAlsNodig()
{
    if (m_ctx.Keuzes->Voorlezen() && !m_ctx.GemaakteStem())
        ZoekStem();
}

void Stemkoppeling::VoorlezenGewijzigd(bool aan)
{
    m_ctx.Keuzes->ZetVoorlezen(aan);
    m_paneel.ToonExtra(QString());
    // The voice is looked for now, not at the start.
    if (aan) {
        ZoekStem();
        ToonStemGezocht();
    }
    m_dril.ZetVoorlezen(aan);
}

Voorlezer *Stemkoppeling::ZoekStem()
{
    Voorlezer *stem = m_ctx.Stem();
    if (stem && !m_stemGevolgd) {
        m_stemGevolgd = true;
        connect(stem, &Voorlezer::Gevonden, this, [this](bool beschikbaar) {
            ToonStemGezocht();
            m_dril.ZetStemKlaar(beschikbaar);
            m_dril.ZetStemZoekt(false);
        });
        connect(stem, &Voorlezer::Gezegd, this, [this](int id) {
            // Only the end of the question on screen starts its five seconds: the end of a
            // judgement cut off by the next question can come in after that question began.
            if (id == 0 || id != m_vraag)
                return;
            m_vraag = 0;
            m_dril.StemGezegd();
        });
    }
    m_dril.ZetStemKlaar(stem && stem->Beschikbaar());
    m_dril.ZetStemZoekt(stem && !stem->Gezocht());
    return stem;
}

Voorlezer *Stemkoppeling::Stem() const
{
    Voorlezer *stem = m_ctx.GemaakteStem();
    return m_dril.LeestVoor() && stem && stem->Beschikbaar() ? stem : nullptr;
}

void Stemkoppeling::ToonStemGezocht()
{
    if (!m_ctx.Keuzes->Voorlezen())
        return;
    const Voorlezer *stem = m_ctx.GemaakteStem();
    if (stem && !stem->Gezocht())
        m_paneel.ToonExtra(QStringLiteral("De stem wordt gezocht ..."));
    else if (!stem || !stem->Beschikbaar())
        m_paneel.ToonExtra(
            QStringLiteral("Er is geen Nederlandse stem gevonden: voorlezen kan hier niet."));
    else
        m_paneel.ToonExtra(QString());
}

QChar Stemkoppeling::Komma() const
{
    return QLocale().decimalPoint().at(0);
}
