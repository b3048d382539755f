/*
 * Turns daily totals of answers into a progress chart and a spoken summary. ReeksVoor groups the
 * days into days, weeks or months, whichever first needs no more than MaxVakken bins; Maak draws
 * those bins with Qt Charts as bars of answers and lines of percentage right and average thinking
 * time, each on its own value axis, under a shared category axis of sparse date labels. ReeksVoor
 * walks the list from its front and takes its first and last entries as its earliest and latest
 * days, so the days must come in date order. Voorgelezen phrases the days themselves as Dutch
 * sentences.
 */
#include "Voortgangsgrafiek.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>

#include "Ontwerp.h"

namespace Voortgangsgrafiek
{

namespace
{

// Each value axis takes its series' colour, so the reader can tell which scale belongs to which
// line.
const QColor StaafKleur(70, 120, 190);
const QColor GoedKleur(30, 140, 60);
const QColor TijdKleur(215, 110, 20);

// At most this many dates under the bars, so that each can be read whole.
constexpr int MaxLabels = 8;

QString Datum(const QDate &dag)
{
    return dag.toString(QStringLiteral("dd-MM-yyyy"));
}

// Qt counts Monday as day 1, so a week begins on Monday: a Thursday (4) goes back 3 days.
QDate BeginVan(const QDate &dag, Stap per)
{
    switch (per) {
    case Stap::Dag:
        break;
    case Stap::Week:
        return dag.addDays(1 - dag.dayOfWeek());
    case Stap::Maand:
        return QDate(dag.year(), dag.month(), 1);
    }
    return dag;
}

QDate Volgende(const QDate &begin, Stap per)
{
    switch (per) {
    case Stap::Dag:
        break;
    case Stap::Week:
        return begin.addDays(7);
    case Stap::Maand:
        return begin.addMonths(1);
    }
    return begin.addDays(1);
}

// A round upper bound for an axis: 1, 2, 5 times a power of ten.
double RondBoven(double waarde)
{
    // Nothing or a negative value still gives an axis up to 1. Example: 37 gives a power of 10; 10
    // and 20 are too small, so 50.
    if (waarde <= 1)
        return 1;
    const double macht = std::pow(10.0, std::floor(std::log10(waarde)));
    for (double stap : {1.0, 2.0, 5.0, 10.0}) {
        if (waarde <= stap * macht)
            return stap * macht;
    }
    return 10 * macht;
}

QValueAxis *WaardeAs(const QString &titel, double max, const char *opmaak, const QColor &kleur,
                     const QFont &font)
{
    auto *as = new QValueAxis;
    as->setRange(0, max);
    // Whole steps: from 0 to 1 or 2 in five steps the labels would read "0 0 0 0 0 1".
    as->setTickCount(max < 5 ? int(max) + 1 : 6);
    as->setLabelFormat(QString::fromLatin1(opmaak));
    as->setTitleText(titel);
    as->setLabelsFont(font);
    as->setTitleFont(font);
    as->setLabelsColor(kleur);
    as->setTitleBrush(kleur);
    as->setLinePenColor(kleur);
    return as;
}

} // namespace

Reeks ReeksVoor(const QList<DagTotaal> &dagen, const QDate &van, const QDate &vandaag)
{
    Reeks reeks;
    // Without a start of its own, the chart begins at the first day with answers, or today when
    // there are none.
    reeks.Van = van.isValid() ? van : (dagen.isEmpty() ? vandaag : dagen.first().Dag);
    // An answer dated after today (a clock set wrong) is shown where the list counts it.
    reeks.Tot = dagen.isEmpty() ? vandaag : qMax(vandaag, dagen.last().Dag);
    if (reeks.Van > reeks.Tot)
        reeks.Van = reeks.Tot;
    // The counting stops as soon as it passes MaxVakken; where even months pass it, months are
    // used anyway and every bin is made.
    for (Stap per : {Stap::Dag, Stap::Week, Stap::Maand}) {
        reeks.Per = per;
        int vakken = 0;
        for (QDate begin = BeginVan(reeks.Van, per); begin <= reeks.Tot && vakken <= MaxVakken;
             begin = Volgende(begin, per))
            ++vakken;
        if (vakken <= MaxVakken)
            break;
    }
    QList<double> somMs;
    int i = 0;
    for (QDate begin = BeginVan(reeks.Van, reeks.Per); begin <= reeks.Tot;
         begin = Volgende(begin, reeks.Per)) {
        const QDate volgende = Volgende(begin, reeks.Per);
        DagTotaal vak{begin, 0, 0, 0};
        double ms = 0;
        // Days before the first bin, when `van` lies after them, are skipped.
        while (i < dagen.size() && dagen.at(i).Dag < begin)
            ++i;
        for (; i < dagen.size() && dagen.at(i).Dag < volgende; ++i) {
            vak.Aantal += dagen.at(i).Aantal;
            vak.Juist += dagen.at(i).Juist;
            // The thinking time is weighted by answers: 10 answers at 2000 ms and 30 at 4000 ms
            // give 3500 ms for the bin.
            ms += dagen.at(i).GemiddeldeMs * dagen.at(i).Aantal;
        }
        if (vak.Aantal > 0)
            vak.GemiddeldeMs = ms / vak.Aantal;
        reeks.Vakken.append(vak);
    }
    return reeks;
}

QString Label(const Reeks &reeks, int i)
{
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const QDate dag = reeks.Vakken.at(i).Dag;
    // The year is shown only when the period crosses a new year.
    const bool metJaar = reeks.Van.year() != reeks.Tot.year();
    switch (reeks.Per) {
    case Stap::Maand:
        return nl.toString(dag, metJaar ? QStringLiteral("MMM yyyy") : QStringLiteral("MMMM"));
    case Stap::Week:
        return nl.toString(dag, metJaar ? QStringLiteral("d-M-yyyy") : QStringLiteral("d-M"));
    case Stap::Dag:
        break;
    }
    // A week's days by name and date; of more days, the date alone.
    if (metJaar)
        return nl.toString(dag, QStringLiteral("d-M-yyyy"));
    return nl.toString(dag,
                       reeks.Vakken.size() > 7 ? QStringLiteral("d-M") : QStringLiteral("ddd d-M"));
}

QChart *LegeGrafiek(const QString &titel)
{
    auto *grafiek = new QChart;
    grafiek->setTitleFont(Ontwerp::Arial(13, true));
    grafiek->legend()->setFont(Ontwerp::Arial(10));
    grafiek->legend()->setAlignment(Qt::AlignBottom);
    // The room goes to the data, not to frames around it.
    grafiek->setMargins(QMargins(4, 4, 4, 4));
    grafiek->setBackgroundRoundness(0);
    grafiek->layout()->setContentsMargins(0, 0, 0, 0);
    // The chart's texts are read as HTML: a name is shown as it is, never as markup.
    grafiek->setTitle(titel.toHtmlEscaped());
    return grafiek;
}

QChart *Maak(const Reeks &reeks, const QString &titel)
{
    const QFont letters = Ontwerp::Arial(10);
    QChart *grafiek = LegeGrafiek(titel);

    auto *set = new QBarSet(QStringLiteral("Oefeningen"));
    set->setColor(StaafKleur);
    set->setBorderColor(StaafKleur.darker(120));
    auto *goed = new QLineSeries;
    goed->setName(QStringLiteral("% goed"));
    goed->setColor(GoedKleur);
    goed->setPointsVisible(true);
    auto *tijd = new QLineSeries;
    tijd->setName(QStringLiteral("Gem. bedenktijd (s)"));
    tijd->setColor(TijdKleur);
    tijd->setPointsVisible(true);
    int meeste = 0;
    double langste = 0;
    const QList<DagTotaal> &vakken = reeks.Vakken;
    for (int i = 0; i < vakken.size(); ++i) {
        const DagTotaal &vak = vakken.at(i);
        *set << vak.Aantal;
        meeste = qMax(meeste, vak.Aantal);
        // A bin without answers gets a bar of 0 but no point on either line, so the lines join the
        // bins that have answers.
        if (vak.Aantal > 0) {
            goed->append(i, 100.0 * vak.Juist / vak.Aantal);
            tijd->append(i, vak.GemiddeldeMs / 1000.0);
            langste = qMax(langste, vak.GemiddeldeMs / 1000.0);
        }
    }
    auto *staven = new QBarSeries;
    staven->append(set);
    grafiek->addSeries(staven);
    grafiek->addSeries(goed);
    grafiek->addSeries(tijd);

    // The bars stand at 0, 1, 2, ...; a date under every so many, the last one always.
    auto *dagAs = new QCategoryAxis;
    // Each bar is centred on its index; with no bins the axis still spans one slot.
    dagAs->setRange(-0.5, qMax<qsizetype>(1, vakken.size()) - 0.5);
    dagAs->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dagAs->setLabelsFont(letters);
    dagAs->setTitleFont(letters);
    dagAs->setGridLineVisible(false);
    // Labels with a year are longer: fewer of them.
    const int hoogstens = reeks.Van.year() != reeks.Tot.year() ? MaxLabels - 2 : MaxLabels;
    // Labels are counted back from the last bin: 30 bins and 8 labels give a step of 4, labels at
    // 29, 25, ..., 1.
    const int stap = int((vakken.size() + hoogstens - 1) / hoogstens);
    QList<int> metLabel;
    for (int i = int(vakken.size()) - 1; i >= 0; i -= qMax(1, stap))
        metLabel.prepend(i);
    for (int i : std::as_const(metLabel))
        dagAs->append(Label(reeks, i), i);
    // A week of days has its weekday names under the bars and needs no title; every other chart
    // states its period in full.
    if (!vakken.isEmpty() && (vakken.size() > 7 || reeks.Per != Stap::Dag)) {
        const QString periode =
            QStringLiteral("%1 tot en met %2").arg(Datum(reeks.Van), Datum(reeks.Tot));
        dagAs->setTitleText(reeks.Per == Stap::Week    ? QStringLiteral("per week, ") + periode
                            : reeks.Per == Stap::Maand ? QStringLiteral("per maand, ") + periode
                                                       : periode);
    }
    grafiek->addAxis(dagAs, Qt::AlignBottom);
    // Short titles: at 200 % on a small screen a long one would be cut off; the legend says more.
    auto *aantalAs = WaardeAs(QStringLiteral("aantal"), RondBoven(meeste), "%d",
                              StaafKleur.darker(130), letters);
    grafiek->addAxis(aantalAs, Qt::AlignLeft);
    auto *goedAs = WaardeAs(QStringLiteral("% goed"), 100, "%d", GoedKleur, letters);
    grafiek->addAxis(goedAs, Qt::AlignRight);
    auto *tijdAs = WaardeAs(QStringLiteral("sec."), RondBoven(langste), "%.0f", TijdKleur, letters);
    grafiek->addAxis(tijdAs, Qt::AlignRight);
    for (QAbstractSeries *reeksen :
         {static_cast<QAbstractSeries *>(staven), static_cast<QAbstractSeries *>(goed),
          static_cast<QAbstractSeries *>(tijd)})
        reeksen->attachAxis(dagAs);
    staven->attachAxis(aantalAs);
    goed->attachAxis(goedAs);
    tijd->attachAxis(tijdAs);
    return grafiek;
}

// Days without answers are not read. Example: 3 answers, 2 right, 2500 ms read "…: 3 oefeningen,
// 67 procent goed, gemiddeld 2,5 seconden", with the Dutch decimal comma; the days are joined into
// one text with ". " between them.
QString Voorgelezen(const QList<DagTotaal> &dagen)
{
    const QLocale taal(QLocale::Dutch);
    QStringList zinnen;
    for (const DagTotaal &dag : dagen) {
        if (dag.Aantal <= 0)
            continue;
        zinnen << QStringLiteral("%1: %2 %3, %4 procent goed, gemiddeld %5 seconden")
                      .arg(Datum(dag.Dag), QString::number(dag.Aantal),
                           dag.Aantal == 1 ? QStringLiteral("oefening")
                                           : QStringLiteral("oefeningen"),
                           QString::number(qRound(100.0 * dag.Juist / dag.Aantal)),
                           taal.toString(dag.GemiddeldeMs / 1000.0, 'f', 1));
    }
    return zinnen.join(QStringLiteral(". "));
}

} // namespace Voortgangsgrafiek
