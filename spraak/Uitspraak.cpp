#include "Uitspraak.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

#include "Uitslag.h"

namespace
{

const char *const Eenheden[] = {"nul",      "één",     "twee",      "drie",     "vier",
                                "vijf",     "zes",     "zeven",     "acht",     "negen",
                                "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const char *const Tientallen[] = {"",        "",       "twintig",  "dertig",  "veertig",
                                  "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

QString Woord(const char *woord)
{
    return QString::fromUtf8(woord);
}

// 1 to 99. "één" stands alone with its accents; inside a longer word it is "een"
// ("eenentwintig"), and "en" after a vowel ending takes a diaeresis ("tweeëntwintig").
QString TotHonderd(int getal)
{
    if (getal < 20)
        return Woord(Eenheden[getal]);
    const int tiental = getal / 10;
    const int eenheid = getal % 10;
    if (eenheid == 0)
        return Woord(Tientallen[tiental]);
    const QString eerste = eenheid == 1 ? QStringLiteral("een") : Woord(Eenheden[eenheid]);
    const QString en =
        eerste.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en");
    return eerste + en + Woord(Tientallen[tiental]);
}

// `aantal` times `eenheid` and then `rest`, as one word: "honderd" and "duizend" alone, not
// "eenhonderd"; "honderdeen", not "honderdéén".
QString Samen(int aantal, const char *eenheid, int rest, QString (*woorden)(int))
{
    QString uit;
    if (aantal > 1)
        uit = woorden(aantal);
    if (aantal > 0)
        uit += QLatin1String(eenheid);
    if (rest > 0)
        uit += (aantal > 0 && rest == 1) ? QStringLiteral("een") : woorden(rest);
    return uit;
}

// 1 to 999.
QString TotDuizend(int getal)
{
    return Samen(getal / 100, "honderd", getal % 100, TotHonderd);
}

} // namespace

namespace Uitspraak
{

QString GetalInWoorden(qint64 getal)
{
    if (getal == std::numeric_limits<qint64>::min())
        return QString::number(getal);
    if (getal == 0)
        return Woord(Eenheden[0]);
    if (getal < 0)
        return QStringLiteral("min ") + GetalInWoorden(-getal);
    // The largest groups first: miljard, miljoen (written apart), duizend (joined, no "een").
    QStringList delen;
    const struct {
        qint64 waarde;
        const char *naam;
    } groepen[] = {{1000000000000LL, "biljoen"}, {1000000000LL, "miljard"}, {1000000LL, "miljoen"}};
    for (const auto &groep : groepen) {
        const qint64 aantal = getal / groep.waarde;
        if (aantal > 0) {
            delen << GetalInWoorden(aantal) + QLatin1Char(' ') + Woord(groep.naam);
            getal %= groep.waarde;
        }
    }
    const QString rest = Samen(int(getal / 1000), "duizend", int(getal % 1000), TotDuizend);
    if (!rest.isEmpty())
        delen << (rest == QStringLiteral("een") ? Woord(Eenheden[1]) : rest);
    return delen.join(QLatin1Char(' '));
}

QString Getal(const QString &tekst, QChar komma)
{
    static const QRegularExpression vorm(QStringLiteral("^(-?)(\\d{1,15})(?:[.,](\\d+))?$"));
    QString bron = tekst.trimmed();
    bron.replace(komma, QLatin1Char(','));
    const QRegularExpressionMatch delen = vorm.match(bron);
    if (!delen.hasMatch())
        return tekst;
    QString woorden = GetalInWoorden(delen.captured(2).toLongLong());
    if (!delen.captured(1).isEmpty())
        woorden = QStringLiteral("min ") + woorden;
    const QString breuk = delen.captured(3);
    if (!breuk.isEmpty()) {
        woorden += QStringLiteral(" komma");
        for (QChar cijfer : breuk)
            woorden += QLatin1Char(' ') + Woord(Eenheden[cijfer.digitValue()]);
    }
    return woorden;
}

QString Zin(const QString &tekst, QChar komma)
{
    // A number: digits, optionally the separator and more digits. A separator that ends a
    // sentence ("6.", "krijgen, 10,") is no decimal separator.
    const QString scheiding = QRegularExpression::escape(QString(komma));
    const QRegularExpression getal(QStringLiteral("-?\\d+(?:%1\\d+)?").arg(scheiding));
    QString uit;
    qsizetype vanaf = 0;
    auto treffer = getal.globalMatch(tekst);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        uit += tekst.mid(vanaf, m.capturedStart() - vanaf);
        QString gevonden = m.captured();
        // A minus sign glued to a word before it is a hyphen.
        if (gevonden.startsWith(QLatin1Char('-')) && m.capturedStart() > 0 &&
            tekst.at(m.capturedStart() - 1).isLetterOrNumber()) {
            uit += QLatin1Char('-');
            gevonden.remove(0, 1);
        }
        uit += Getal(gevonden, komma);
        vanaf = m.capturedEnd();
    }
    uit += tekst.mid(vanaf);
    return uit;
}

QString Tekst(const QString &tekst, QChar komma)
{
    QString zin = tekst;
    zin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A paragraph is a sentence: one that ends without its own full stop gets one, so the
    // voice pauses and lowers as after a sentence.
    QStringList regels;
    for (QString regel : zin.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        regel = regel.simplified();
        if (regel.isEmpty())
            continue;
        regel.replace(QStringLiteral(" : "), QStringLiteral(": "));
        regel.replace(QStringLiteral(" !"), QStringLiteral("!"));
        regel.replace(QStringLiteral(" ?"), QStringLiteral("?"));
        if (!QStringLiteral(".!?:").contains(regel.back()))
            regel += QLatin1Char('.');
        regels << regel;
    }
    zin = regels.join(QLatin1Char(' '));
    // Words in capitals would be spelled out letter by letter.
    static const QRegularExpression hoofdletters(QStringLiteral("\\b\\p{Lu}{2,}\\b"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    QString uit;
    qsizetype vanaf = 0;
    auto treffer = hoofdletters.globalMatch(zin);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        uit += zin.mid(vanaf, m.capturedStart() - vanaf) + m.captured().toLower();
        vanaf = m.capturedEnd();
    }
    uit += zin.mid(vanaf);
    return Zin(uit, komma);
}

QString Vraag(const QString &doelgetal, const QString &gegeven, QChar komma)
{
    return QStringLiteral("Hoeveel moet je toevoegen bij %1 om %2 te krijgen?")
        .arg(Getal(gegeven, komma), Getal(doelgetal, komma));
}

QString Oordeel(const Uitslag &uitslag, QChar komma)
{
    QString gezegd;
    if (uitslag.Knop >= 0)
        gezegd = QStringLiteral("Je koos %1. ").arg(Getal(uitslag.Antwoord, komma));
    return gezegd + Tekst(uitslag.Tekst, komma);
}

} // namespace Uitspraak
