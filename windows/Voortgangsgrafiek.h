#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "Voortgangscijfers.h"

class QChart;

// The progress chart, made from the days practised alone: bars of the exercises done, a line of
// the share right and one of the mean time to answer.
namespace Voortgangsgrafiek
{

// How much one bar holds: a short period shows every day, a longer one weeks (from Monday), a
// very long one months, so that no bar is too narrow to see.
enum class Stap { Dag, Week, Maand };

struct Reeks {
    Stap Per = Stap::Dag;
    QList<DagTotaal> Vakken; // one per bar, Dag its first day, oldest first; empty ones included
    QDate Van;               // the first day shown
    QDate Tot;               // the last day shown: today, or a later day answered on
};

// At most this many bars; beyond it the next larger step.
constexpr int MaxVakken = 62;

// The bars for `dagen` (oldest first) from `van` (the period's first day; the first day practised
// when invalid) up to today or the last day practised, whichever is later.
Reeks ReeksVoor(const QList<DagTotaal> &dagen, const QDate &van, const QDate &vandaag);

// The text under bar `i`, with the year where the chart spans more than one.
QString Label(const Reeks &reeks, int i);

// The chart of `reeks`, its title `titel` (plain text, shown as it is).
QChart *Maak(const Reeks &reeks, const QString &titel);

// An empty chart in the progress window's style: its letters, the legend below, small margins, and
// the title shown as plain text (a child's name is never read as markup).
QChart *LegeGrafiek(const QString &titel);

// The days practised as a screen reader says them.
QString Voorgelezen(const QList<DagTotaal> &dagen);

} // namespace Voortgangsgrafiek
