#pragma once

// What the benchmarks that drive the real main window share: the program's context on a folder
// of its own, and the percentile of a set of times.

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "Context.h"
#include "Paden.h"

// The context of a program installed in `map`, its scores kept in its own Data folder.
inline void VulBankContext(Context &context, const char *map, const QString &spelerNaam)
{
    context.Mappen = Paden(QString::fromLocal8Bit(map));
    context.SpelerNaam = spelerNaam;
    const QString data = context.Mappen.ProgrammaMap() + QStringLiteral("/Data");
    context.Scores = std::make_unique<ScoreOpslag>(ScoreOpslag::Plaatsen{data, false, data});
}

inline double Percentiel(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}
