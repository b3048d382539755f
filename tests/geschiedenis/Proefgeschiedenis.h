#pragma once

// What the history's tests, the benchmark and the screenshots share: answers as the drill gives
// them, histories of children who practise for weeks, and a look into a history file through a
// connection of the test's own.

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <cmath>

#include "Antwoordregel.h"
#include "Geschiedenisbestand.h"
#include "Uitslag.h"

// A judged exercise as the drill tells it: a right answer unless `antwoord` differs from the right
// one; an empty `antwoord` is a time-out.
inline Uitslag MaakUitslag(int doelgetal, int niveau, const QString &gegeven, const QString &juist,
                           const QString &antwoord, int punten, qint32 score, qint64 duurMs,
                           bool getimed, const QDateTime &moment)
{
    Uitslag u;
    u.Doelgetal = QString::number(doelgetal);
    u.Niveau = niveau;
    u.Gegeven = gegeven;
    u.JuistAntwoord = juist;
    u.Knoppen = {juist, gegeven, QStringLiteral("1"), QStringLiteral("2")};
    if (antwoord.isEmpty()) {
        u.Resultaat = Uitkomst::TijdOm;
        u.Knop = -1;
    } else {
        u.Antwoord = antwoord;
        u.Knop = antwoord == juist ? 0 : 1;
        u.Resultaat = antwoord == juist ? Uitkomst::Juist : Uitkomst::NietJuist;
    }
    u.Punten = punten;
    u.Score = score;
    u.DuurMs = duurMs;
    u.Getimed = getimed;
    u.Moment = moment;
    return u;
}

// A number of the drill at a level, as a Dutch screen shows it.
inline QString ProefGetal(double waarde, int niveau)
{
    QString tekst = QString::number(waarde, 'f', niveau > 1 ? niveau - 1 : 0);
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    return tekst;
}

// The answers of a child who practises `dagen` days up to `tot` (noon local time on each day, a
// few seconds apart), `perDag` a day, getting better as the days go by: at first about half right
// in six seconds, at the end nine in ten in under three. Drawn from `zaad`, so the same each time.
inline QList<Antwoordregel> OefenDagen(const QString &naam, const QDate &tot, int dagen, int perDag,
                                       quint32 zaad, const QString &versie = QStringLiteral("1.0"))
{
    QRandomGenerator toeval(zaad);
    QList<Antwoordregel> regels;
    regels.reserve(dagen * perDag);
    qint32 score = 0;
    for (int d = 0; d < dagen; ++d) {
        const QDate dag = tot.addDays(d - dagen + 1);
        const double voortgang = dagen > 1 ? double(d) / (dagen - 1) : 1.0;
        QDateTime moment(dag, QTime(12, 0));
        for (int i = 0; i < perDag; ++i) {
            Antwoordregel r;
            r.Naam = naam;
            r.Doelgetal = toeval.bounded(4) == 0 ? 20 : 10;
            r.Niveau = 1 + int(toeval.bounded(3));
            const int schaal = int(std::pow(10, r.Niveau - 1));
            const int gegeven = 1 + int(toeval.bounded(r.Doelgetal * schaal - 1));
            r.Gegeven = ProefGetal(double(gegeven) / schaal, r.Niveau);
            r.JuistAntwoord = ProefGetal(double(r.Doelgetal * schaal - gegeven) / schaal, r.Niveau);
            r.Getimed = toeval.bounded(3) == 0;
            const double kansGoed = 0.5 + 0.4 * voortgang - 0.05 * (r.Niveau - 1);
            r.Juist = toeval.generateDouble() < kansGoed;
            r.TijdOm = !r.Juist && r.Getimed && toeval.bounded(3) == 0;
            if (!r.TijdOm)
                r.Antwoord =
                    r.Juist
                        ? r.JuistAntwoord
                        : ProefGetal(double(r.Doelgetal * schaal - gegeven + 1) / schaal, r.Niveau);
            r.Punten = r.Juist ? r.Niveau + (r.Doelgetal > 15 ? 1 : 0) + (r.Getimed ? 1 : 0) : 0;
            score += r.Punten;
            r.Score = score;
            r.DuurMs =
                r.TijdOm
                    ? 5000
                    : qint64((6000 - 3200 * voortgang) * (0.6 + 0.8 * toeval.generateDouble()));
            r.Versie = versie;
            moment = moment.addMSecs(r.DuurMs + 1500);
            r.Moment = moment.toUTC();
            regels.append(r);
        }
    }
    return regels;
}

// A connection of the test's own to a history file, gone with this object.
class EigenVerbinding
{
public:
    explicit EigenVerbinding(const QString &pad, bool alleenLezen = false)
        : m_naam(QStringLiteral("proef_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_naam);
        db.setDatabaseName(pad);
        db.setConnectOptions(alleenLezen ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                         : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_open = db.open();
    }
    ~EigenVerbinding() { QSqlDatabase::removeDatabase(m_naam); }
    EigenVerbinding(const EigenVerbinding &) = delete;
    EigenVerbinding &operator=(const EigenVerbinding &) = delete;

    bool IsOpen() const { return m_open; }
    QSqlDatabase Db() const { return QSqlDatabase::database(m_naam, false); }

    // The first column of the first row; an invalid value when there is none.
    QVariant Waarde(const QString &sql, const QVariantList &waarden = {}) const
    {
        QSqlQuery q(Db());
        q.prepare(sql);
        for (int i = 0; i < waarden.size(); ++i)
            q.bindValue(i, waarden.at(i));
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }
    // Runs a statement; its error text, empty when it went well.
    QString Voer(const QString &sql) const
    {
        QSqlQuery q(Db());
        return q.exec(sql) ? QString() : q.lastError().text();
    }

private:
    QString m_naam;
    bool m_open = false;
};

// The records of a CSV text as a spreadsheet reads them: fields separated by ";", records ending
// in CR LF, a quoted field running on over separators and line breaks, "" a quote within it.
inline QList<QStringList> LeesCsv(const QByteArray &bytes)
{
    const QString tekst = QString::fromUtf8(bytes);
    QList<QStringList> records;
    QStringList record;
    QString veld;
    bool binnen = false;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (binnen) {
            if (c == QLatin1Char('"') && i + 1 < tekst.size() &&
                tekst.at(i + 1) == QLatin1Char('"')) {
                veld += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                binnen = false;
            } else {
                veld += c;
            }
        } else if (c == QLatin1Char('"')) {
            binnen = true;
        } else if (c == QLatin1Char(';')) {
            record << veld;
            veld.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < tekst.size() &&
                   tekst.at(i + 1) == QLatin1Char('\n')) {
            record << veld;
            veld.clear();
            records << record;
            record.clear();
            ++i;
        } else {
            veld += c;
        }
    }
    if (!veld.isEmpty() || !record.isEmpty())
        records << (record << veld);
    return records;
}
