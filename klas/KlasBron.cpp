#include "KlasBron.h"

#include <QLocale>

#include "KlasOpslag.h"

namespace
{

// The teacher's overview: this week's answers, the share right and how it moved since last week.
QStringList Weekcijfers(const KlasKind &k)
{
    const QLocale locale;
    auto deel = [](int juist, int aantal) { return aantal > 0 ? 100.0 * juist / aantal : 0.0; };
    const QString goed =
        k.DezeWeek > 0
            ? locale.toString(qRound(deel(k.JuistDezeWeek, k.DezeWeek))) + QLatin1Char('%')
            : QStringLiteral("–");
    QString trend = QStringLiteral("–");
    if (k.DezeWeek > 0 && k.VorigeWeek > 0) {
        const int verschil =
            qRound(deel(k.JuistDezeWeek, k.DezeWeek) - deel(k.JuistVorigeWeek, k.VorigeWeek));
        trend = verschil >= 5    ? QStringLiteral("beter (+%1%)").arg(verschil)
                : verschil <= -5 ? QStringLiteral("minder (−%1%)").arg(-verschil)
                                 : QStringLiteral("gelijk");
    }
    return {locale.toString(k.DezeWeek), goed, trend};
}

} // namespace

KlasBron::KlasBron(KlasOpslag &klas, QObject *parent)
    : Voortgangsbron(parent), m_klas(klas), m_melding(klas.LaatsteMelding())
{
    // What this computer sends, and a server that comes back, are followed.
    connect(&m_klas, &KlasOpslag::Voortgang, this, &Voortgangsbron::Nieuw);
    connect(&m_klas, &KlasOpslag::Verbonden, this, [this] {
        ZetMelding(QString());
        emit Nieuw();
    });
    connect(&m_klas, &KlasOpslag::Onbereikbaar, this, &KlasBron::ZetMelding);
}

void KlasBron::ZetMelding(const QString &melding)
{
    if (melding == m_melding)
        return;
    m_melding = melding;
    emit MeldingGewijzigd(m_melding);
}

QString KlasBron::Titel() const
{
    return QStringLiteral("Voortgang van klas %1 - Zwenteren").arg(NaamOpEenRegel(m_klas.Klas()));
}

QList<Voortgangsbron::Kolom> KlasBron::Kolommen() const
{
    return {{QStringLiteral("Week"), QStringLiteral("Oefeningen sinds maandag")},
            {QStringLiteral("Goed"), QStringLiteral("Deel goed beantwoord, deze week")},
            {QStringLiteral("Trend"), QStringLiteral("Deel goed deze week tegenover vorige week")}};
}

QString KlasBron::GeenCsv() const
{
    return QStringLiteral("De antwoorden van de klas staan in de view antwoorden op de "
                          "klassenserver");
}

quint64 KlasBron::VraagKinderen()
{
    const quint64 vraag = VolgendeVraag();
    m_klas.Vraag(
        this,
        [](KlasBestand &bestand) {
            QList<KlasKind> kinderen;
            const bool gelezen = bestand.Kinderen(QDate::currentDate(), kinderen);
            return std::make_pair(gelezen, kinderen);
        },
        [this, vraag](const std::pair<bool, QList<KlasKind>> &uitkomst) {
            if (!uitkomst.first) {
                // The store says why; the list stays as it was.
                const QString melding = m_klas.LaatsteMelding();
                if (!melding.isEmpty())
                    ZetMelding(melding);
                return;
            }
            QList<KindOverzicht> kinderen;
            for (const KlasKind &k : uitkomst.second)
                kinderen.append({k.Naam, k.Laatste, Weekcijfers(k)});
            emit Kinderen(vraag, kinderen);
        });
    return vraag;
}

quint64 KlasBron::VraagDagen(const QString &naam, const QDateTime &vanaf)
{
    const quint64 vraag = VolgendeVraag();
    m_klas.Vraag(
        this, [naam, vanaf](KlasBestand &bestand) { return bestand.PerDag(naam, vanaf); },
        [this, vraag](const QList<DagTotaal> &dagen) { emit Dagen(vraag, dagen); });
    return vraag;
}

quint64 KlasBron::VraagOefenpunten(const QString &naam, const QDateTime &vanaf, qint64 traagMs)
{
    const quint64 vraag = VolgendeVraag();
    m_klas.Vraag(
        this,
        [naam, vanaf, traagMs](KlasBestand &bestand) {
            return bestand.OefenNogEens(naam, vanaf, traagMs);
        },
        [this, vraag](const QList<Oefenpunt> &punten) { emit Oefenpunten(vraag, punten); });
    return vraag;
}

quint64 KlasBron::VraagVerwijder(const QString &naam)
{
    const quint64 vraag = VolgendeVraag();
    // Only a teacher's login may remove a child from the class.
    m_klas.Vraag(
        this, [naam](KlasBestand &bestand) { return bestand.Verwijder(naam); },
        [this, vraag, naam](qint64 weg) {
            const bool gelukt = weg >= 0;
            const QString wie = NaamOpEenRegel(naam);
            emit Verwijderd(
                vraag, naam, gelukt,
                gelukt ? QStringLiteral("De antwoorden van %1 zijn uit de klas gewist.").arg(wie)
                       : QStringLiteral("De antwoorden van %1 konden niet uit de klas "
                                        "gewist worden; dat mag alleen de leerkracht.")
                             .arg(wie));
        });
    return vraag;
}

quint64 KlasBron::VraagOpMaat(const QString &naam)
{
    const quint64 vraag = VolgendeVraag();
    // Her answers in the class replayed here, as her own computer learns from them; the
    // difficulties other children taught the server play no part in what is shown of her.
    m_klas.Vraag(
        this,
        [naam](KlasBestand &bestand) {
            NiveauVerloop verloop;
            const bool gelezen = bestand.LeesAntwoorden(naam, [&](const Antwoordregel &regel) {
                verloop.Verwerk(regel);
                return true;
            });
            OpMaatBeeld beeld = verloop.Beeld();
            if (!gelezen) {
                beeld = OpMaatBeeld();
                beeld.Fout = QStringLiteral("Het niveau van %1 kon niet van de klassenserver "
                                            "gelezen worden.")
                                 .arg(NaamOpEenRegel(naam));
            }
            return beeld;
        },
        [this, vraag](const OpMaatBeeld &beeld) {
            if (!beeld.Fout.isEmpty()) {
                const QString melding = m_klas.LaatsteMelding();
                if (!melding.isEmpty())
                    ZetMelding(melding);
            }
            emit OpMaat(vraag, beeld);
        });
    return vraag;
}
