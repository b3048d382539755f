#include "ScoreTabel.h"

#include <QStringList>
#include <cmath>

namespace
{

// The caption of lblScore read as a number: leading digits with the full stop as the only
// decimal separator; anything after them is ignored, and no digits at all reads as 0.
double LeesGetal(const QString &tekst)
{
    const QString t = tekst.trimmed();
    qsizetype eind = 0;
    bool punt = false;
    while (eind < t.size()) {
        const QChar c = t.at(eind);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++eind;
        } else if (c == QLatin1Char('.') && !punt) {
            punt = true;
            ++eind;
        } else {
            break;
        }
    }
    bool ok = false;
    const double waarde = t.left(eind).toDouble(&ok);
    return ok ? waarde : 0.0;
}

QString GetalInLocale(double waarde, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(waarde, 'f', QLocale::FloatingPointShortest);
}

} // namespace

bool ZetIn(ScoreTabel &tabel, const Inschrijving &nieuw)
{
    constexpr int laatste = ScoreTabel::AantalRangen - 1;
    const double score = nieuw.Score;
    if (!std::isfinite(score) || !(score > tabel.Scores[laatste]) ||
        score > ScoreTabel::GrootsteGetal)
        return false;

    int plek = 0;
    while (plek < laatste && !(tabel.Scores[plek] < score))
        ++plek;
    for (int i = laatste; i > plek; --i) {
        tabel.Namen[i] = tabel.Namen[i - 1];
        tabel.Scores[i] = tabel.Scores[i - 1];
        tabel.Niveaus[i] = tabel.Niveaus[i - 1];
    }
    tabel.Namen[plek] = nieuw.Naam;
    tabel.Scores[plek] = score;
    tabel.Niveaus[plek] = nieuw.Niveau;
    return true;
}

bool BewaarScore(ScoreTabel &tabel, QString &spelerNaam, const QString &scoreTekst, int niveau)
{
    if (spelerNaam.isEmpty())
        spelerNaam = StandaardNaam();

    // The file only holds whole numbers, so the score is entered as one.
    const Inschrijving nieuw{spelerNaam, std::floor(LeesGetal(scoreTekst)), double(niveau)};
    if (!ZetIn(tabel, nieuw))
        return false;
    tabel.NietBewaard.append(nieuw);
    if (!tabel.Spelers.contains(spelerNaam))
        tabel.Spelers.append(spelerNaam);
    HoudBesteWachtenden(tabel.NietBewaard, [](const Inschrijving &e) { return e.Score; });
    return true;
}

QString ScoreRegel(const ScoreTabel &tabel, int rang, const QLocale &locale)
{
    if (rang < 1 || rang > ScoreTabel::AantalRangen)
        return {};
    const int i = rang - 1;
    const QString &naam = tabel.Namen[i];
    // Filler by characters as seen, so a letter outside the BMP counts once.
    const qsizetype lengte = naam.toUcs4().size();
    QString regel =
        QString::number(rang) + (rang < 10 ? QStringLiteral(". ") : QStringLiteral("."));
    regel += naam;
    if (lengte < 25)
        regel += QString(25 - lengte, QLatin1Char(' '));
    regel += QStringLiteral("  ") + GetalInLocale(tabel.Scores[i], locale);
    regel += QStringLiteral("    ") + GetalInLocale(tabel.Niveaus[i], locale);
    return regel;
}

QStringList ScoreRegels(const ScoreTabel &tabel, const QLocale &locale)
{
    QStringList regels;
    for (int rang = 1; rang <= ScoreTabel::AantalRangen; ++rang)
        regels << ScoreRegel(tabel, rang, locale);
    return regels;
}
