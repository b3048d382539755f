#pragma once

#include <QLocale>
#include <QString>
#include <array>

// The top ten, ranks 1 to 10 (index 0 is rank 1).
struct ScoreTabel {
    static constexpr int AantalRangen = 10;
    std::array<QString, AantalRangen> Namen;
    std::array<double, AantalRangen> Scores{};
    std::array<double, AantalRangen> Niveaus{};
};

// Enters the running score (the caption of lblScore, digits) at level `niveau` under
// `spelerNaam`; an empty name becomes "vriendje", also in `spelerNaam` itself.
// Returns true when the table changed.
bool BewaarScore(ScoreTabel &tabel, QString &spelerNaam, const QString &scoreTekst, int niveau);

// The line of rank `rang` (1 to 10) in the list lstScores.
QString ScoreRegel(const ScoreTabel &tabel, int rang, const QLocale &locale = QLocale());
// The ten lines, rank 1 first.
QStringList ScoreRegels(const ScoreTabel &tabel, const QLocale &locale = QLocale());
