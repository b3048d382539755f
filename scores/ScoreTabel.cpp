// Stub: being written.
#include "ScoreTabel.h"
#include <QStringList>
bool BewaarScore(ScoreTabel &, QString &spelerNaam, const QString &, int)
{
    if (spelerNaam.isEmpty())
        spelerNaam = QStringLiteral("vriendje");
    return false;
}
QString ScoreRegel(const ScoreTabel &tabel, int rang, const QLocale &)
{
    return QString::number(rang) + ". " + tabel.Namen[rang - 1];
}
QStringList ScoreRegels(const ScoreTabel &tabel, const QLocale &locale)
{
    QStringList r;
    for (int i = 1; i <= ScoreTabel::AantalRangen; ++i)
        r << ScoreRegel(tabel, i, locale);
    return r;
}
