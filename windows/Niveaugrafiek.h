#pragma once

#include <QList>
#include <QString>

#include "OpMaatBeeld.h"

class QChart;

// The chart of a child's "Op maat" rating, made from its points alone: one line over the number
// of exercises she has done (the order she did them in, whatever the clock said).
namespace Niveaugrafiek
{

// The line's name in the legend.
QString LijnNaam();

// The chart of `verloop` (oldest first), its title `titel` (plain text, shown as it is).
QChart *Maak(const QList<NiveauPunt> &verloop, const QString &titel);

// The line as a screen reader says it: where she started, a few points on the way, where she is.
QString Voorgelezen(const QList<NiveauPunt> &verloop);

} // namespace Niveaugrafiek
