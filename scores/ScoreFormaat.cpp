#include "ScoreFormaat.h"

#include "Tekst.h"

#include <cmath>

namespace
{

// Ten records of the longest name (4 bytes a character, quotes doubled at most 2) and two
// numbers of 10 digits stay far within what the reader takes in.
static_assert(ScoreTabel::AantalRangen * (ScoreFormaat::MaxNaamLengte * 4 + 2 + 2 + 2 * 10 + 2) <
                  ScoreFormaat::MaxGelezen / 100,
              "a file the program writes must be read back whole");

bool IsStuurteken(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029;
}

// A line break in a name would split its record, and other control characters would show as
// garbage in the list: they become spaces.
QString ZonderStuurtekens(QString naam)
{
    for (QChar &c : naam) {
        if (IsStuurteken(c))
            c = QLatin1Char(' ');
    }
    return naam;
}

// At most MaxNaamLengte characters; a letter outside the BMP counts once and is never split.
QString Ingekort(QString naam, bool *ingekort = nullptr)
{
    qsizetype i = 0;
    for (int tekens = 0; i < naam.size() && tekens < ScoreFormaat::MaxNaamLengte; ++tekens) {
        const bool paar =
            naam[i].isHighSurrogate() && i + 1 < naam.size() && naam[i + 1].isLowSurrogate();
        i += paar ? 2 : 1;
    }
    if (i < naam.size()) {
        naam.truncate(i);
        if (ingekort)
            *ingekort = true;
    }
    return naam;
}

// A whole number of 0 or more that fits the table's 32-bit counts: ASCII digits only, blanks
// around it allowed.
bool LeesGetal(QStringView veld, double &waarde)
{
    veld = veld.trimmed();
    if (veld.isEmpty())
        return false;
    for (const QChar c : veld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    while (veld.size() > 1 && veld.front() == QLatin1Char('0'))
        veld = veld.mid(1);
    if (veld.size() > 10)
        return false;
    bool ok = false;
    const qlonglong getal = veld.toLongLong(&ok);
    if (!ok || getal > qlonglong(ScoreTabel::GrootsteGetal))
        return false;
    waarde = double(getal);
    return true;
}

QString Getal(double waarde)
{
    if (!std::isfinite(waarde) || !(waarde >= 0))
        return QStringLiteral("0");
    return QString::number(std::floor(waarde), 'f', 0);
}

// One line into a name, score and level. The numbers are the last two comma-separated fields,
// so a comma inside the quoted name belongs to the name. Inside the quotes a doubled quote is one
// quote; a lone quote (written unescaped by older versions) is kept as it is.
bool LeesRecord(QStringView regel, Inschrijving &record, bool &ingekort)
{
    const qsizetype kommaNiveau = regel.lastIndexOf(QLatin1Char(','));
    if (kommaNiveau < 0)
        return false;
    const qsizetype kommaScore = regel.left(kommaNiveau).lastIndexOf(QLatin1Char(','));
    if (kommaScore < 0)
        return false;
    if (!LeesGetal(regel.mid(kommaNiveau + 1), record.Niveau) ||
        !LeesGetal(regel.mid(kommaScore + 1, kommaNiveau - kommaScore - 1), record.Score))
        return false;
    const QStringView veld = regel.left(kommaScore).trimmed();
    if (veld.size() < 2 || !veld.startsWith(QLatin1Char('"')) || !veld.endsWith(QLatin1Char('"')))
        return false;
    record.Naam =
        Ingekort(ZonderStuurtekens(veld.mid(1, veld.size() - 2)
                                       .toString()
                                       .replace(QStringLiteral("\"\""), QStringLiteral("\""))),
                 &ingekort);
    return true;
}

} // namespace

namespace ScoreFormaat
{

QString BewaardeNaam(const QString &naam)
{
    return Ingekort(ZonderStuurtekens(naam));
}

void HeleNamen(ScoreTabel &tabel)
{
    for (QString &naam : tabel.Namen) {
        for (const QString &speler : std::as_const(tabel.Spelers)) {
            if (naam.size() < speler.size() && naam == BewaardeNaam(speler))
                naam = speler;
        }
    }
}

QByteArray Opmaken(const ScoreTabel &tabel)
{
    QString tekst;
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        QString naam = BewaardeNaam(tabel.Namen[i]);
        naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        tekst += QLatin1Char('"') + naam + QStringLiteral("\",") + Getal(tabel.Scores[i]) +
                 QLatin1Char(',') + Getal(tabel.Niveaus[i]) + QStringLiteral("\r\n");
    }
    return tekst.toUtf8();
}

Ontleding Ontleden(const QByteArray &bytes, ScoreTabel &tabel)
{
    Ontleding resultaat;
    const QString tekst = TekstUitBytes(bytes);
    const QStringView alles(tekst);

    // A line ends at CR LF, LF or CR; a last line without an end is a line all the same. A line
    // that is not a record is skipped and takes no rank: the records keep their order.
    qsizetype begin = 0;
    while (begin < alles.size()) {
        qsizetype eind = begin;
        while (eind < alles.size() && alles[eind] != QLatin1Char('\n') &&
               alles[eind] != QLatin1Char('\r'))
            ++eind;
        const QStringView regel = alles.mid(begin, eind - begin);
        begin = eind + 1;
        if (eind + 1 < alles.size() && alles[eind] == QLatin1Char('\r') &&
            alles[eind + 1] == QLatin1Char('\n'))
            ++begin;

        Inschrijving record;
        bool ingekort = false;
        if (!LeesRecord(regel, record, ingekort)) {
            ++resultaat.Overgeslagen;
        } else if (resultaat.Gelezen < ScoreTabel::AantalRangen) {
            const int i = resultaat.Gelezen++;
            tabel.Namen[i] = record.Naam;
            tabel.Scores[i] = record.Score;
            tabel.Niveaus[i] = record.Niveau;
            resultaat.Ingekort += ingekort;
        } else {
            ++resultaat.Overtollig;
        }
    }
    return resultaat;
}

} // namespace ScoreFormaat
