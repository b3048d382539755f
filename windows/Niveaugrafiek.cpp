#include "Niveaugrafiek.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>

#include "Ontwerp.h"
#include "Voortgangsgrafiek.h"

namespace Niveaugrafiek
{

namespace
{

const QColor LijnKleur(70, 120, 190);

// Said aloud: the first and last point and this many in between at most.
constexpr int VoorgelezenPunten = 8;

QString Getal(double waarde)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(waarde, 'f', 1);
}

} // namespace

QString LijnNaam()
{
    return QStringLiteral("Niveau (hoger: moeilijkere sommen lukken)");
}

QChart *Maak(const QList<NiveauPunt> &verloop, const QString &titel)
{
    const QFont letters = Ontwerp::Arial(10);
    QChart *grafiek = Voortgangsgrafiek::LegeGrafiek(titel);
    // Numbers as a Dutch reader writes them: 1,5.
    grafiek->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    grafiek->setLocalizeNumbers(true);

    auto *lijn = new QLineSeries;
    lijn->setName(LijnNaam());
    lijn->setColor(LijnKleur);
    lijn->setPointsVisible(verloop.size() <= 60);
    double laagste = 0;
    double hoogste = 0;
    for (const NiveauPunt &punt : verloop) {
        lijn->append(punt.Nummer, punt.Vaardigheid);
        laagste = std::min(laagste, punt.Vaardigheid);
        hoogste = std::max(hoogste, punt.Vaardigheid);
    }
    grafiek->addSeries(lijn);

    auto *oefeningAs = new QValueAxis;
    oefeningAs->setTitleText(QStringLiteral("aantal oefeningen"));
    oefeningAs->setLabelFormat(QStringLiteral("%.0f"));
    oefeningAs->setRange(0, verloop.isEmpty() ? 1 : std::max(1, verloop.last().Nummer));
    oefeningAs->applyNiceNumbers();
    oefeningAs->setLabelsFont(letters);
    oefeningAs->setTitleFont(letters);
    grafiek->addAxis(oefeningAs, Qt::AlignBottom);

    // 0 is where every child starts: always in sight, so up and down can be read.
    auto *niveauAs = new QValueAxis;
    niveauAs->setTitleText(QStringLiteral("niveau"));
    niveauAs->setLabelFormat(QStringLiteral("%.1f"));
    niveauAs->setRange(std::floor(laagste) - 0.5, std::ceil(hoogste) + 0.5);
    niveauAs->applyNiceNumbers();
    niveauAs->setLabelsFont(letters);
    niveauAs->setTitleFont(letters);
    niveauAs->setLabelsColor(LijnKleur.darker(130));
    grafiek->addAxis(niveauAs, Qt::AlignLeft);
    lijn->attachAxis(oefeningAs);
    lijn->attachAxis(niveauAs);
    return grafiek;
}

QString Voorgelezen(const QList<NiveauPunt> &verloop)
{
    if (verloop.isEmpty())
        return QString();
    const qsizetype n = verloop.size();
    QStringList delen;
    qsizetype vorige = -1;
    for (int i = 0; i < VoorgelezenPunten; ++i) {
        const qsizetype index = n == 1 ? 0 : (n - 1) * i / (VoorgelezenPunten - 1);
        if (index == vorige)
            continue;
        vorige = index;
        const NiveauPunt &punt = verloop.at(index);
        delen << QStringLiteral("na %1 %2 (%3): niveau %4")
                     .arg(punt.Nummer)
                     .arg(punt.Nummer == 1 ? QStringLiteral("oefening")
                                           : QStringLiteral("oefeningen"))
                     .arg(punt.Moment.toLocalTime().date().toString(QStringLiteral("dd-MM-yyyy")),
                          Getal(punt.Vaardigheid));
    }
    return QStringLiteral("Ieder kind begint op niveau 0. ") + delen.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

} // namespace Niveaugrafiek
