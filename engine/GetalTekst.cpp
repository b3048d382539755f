#include "GetalTekst.h"

#include <cmath>

namespace
{

// A number text split into its parts: sign, integer digits and fraction digits (ASCII).
struct Decimaal {
    bool Negatief = false;
    QString Geheel;
    QString Breuk;
};

bool AlleenCijfers(QStringView s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The plain form the engine writes itself: optional minus, digits, optionally the locale's
// decimal separator and more digits. Anything else is left to QLocale.
bool SplitsPlat(const QString &tekst, const QString &scheiding, Decimaal &uit)
{
    QStringView s(tekst);
    uit = Decimaal();
    if (s.startsWith(u'-')) {
        uit.Negatief = true;
        s = s.mid(1);
    }
    const qsizetype punt = scheiding.isEmpty() ? -1 : s.indexOf(scheiding);
    const QStringView geheel = punt < 0 ? s : s.left(punt);
    const QStringView breuk = punt < 0 ? QStringView() : s.mid(punt + scheiding.size());
    if (geheel.isEmpty() || !AlleenCijfers(geheel) || !AlleenCijfers(breuk))
        return false;
    if (punt >= 0 && breuk.isEmpty())
        return false;
    uit.Geheel = geheel.toString();
    uit.Breuk = breuk.toString();
    return true;
}

// Adds one to a string of decimal digits; "99" becomes "100".
QString PlusEen(QString cijfers)
{
    for (qsizetype i = cijfers.size() - 1; i >= 0; --i) {
        if (cijfers[i] == u'9') {
            cijfers[i] = u'0';
        } else {
            cijfers[i] = QChar(cijfers[i].unicode() + 1);
            return cijfers;
        }
    }
    return QLatin1Char('1') + cijfers;
}

QString ZonderVoorloopNullen(const QString &cijfers)
{
    qsizetype i = 0;
    while (i + 1 < cijfers.size() && cijfers[i] == u'0')
        ++i;
    return cijfers.mid(i);
}

} // namespace

GetalTekst::GetalTekst(const QLocale &locale) : m_locale(locale)
{
    // Grouping is never written, and never read either: in a Dutch setting "3.7" must not
    // quietly become 37.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

double GetalTekst::Lees(const QString &tekst) const
{
    Decimaal d;
    if (SplitsPlat(tekst.trimmed(), m_locale.decimalPoint(), d)) {
        // Read our own texts with ASCII digits in every locale, also where the locale
        // writes other digits.
        QString c = d.Geheel;
        if (!d.Breuk.isEmpty())
            c += QLatin1Char('.') + d.Breuk;
        const double waarde = c.toDouble();
        return d.Negatief ? -waarde : waarde;
    }
    bool ok = false;
    const double waarde = m_locale.toDouble(tekst.trimmed(), &ok);
    return ok ? waarde : 0.0;
}

QString GetalTekst::Schrijf(double getal) const
{
    if (!std::isfinite(getal))
        return m_locale.toString(getal);
    // Fifteen significant digits of the binary value, then written out without exponent.
    const QString e = QString::number(getal, 'e', 14); // "-d.dddddddddddddde+XX", C locale
    const qsizetype ePos = e.indexOf(u'e');
    const bool negatief = e.startsWith(u'-');
    QString cijfers = e.left(ePos);
    cijfers.remove(u'-');
    cijfers.remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    while (cijfers.size() > 1 && cijfers.endsWith(u'0'))
        cijfers.chop(1);
    if (cijfers == QLatin1String("0"))
        return QStringLiteral("0");

    QString geheel;
    QString breuk;
    if (exponent >= 0) {
        const qsizetype n = exponent + 1;
        if (cijfers.size() <= n) {
            geheel = cijfers + QString(n - cijfers.size(), u'0');
        } else {
            geheel = cijfers.left(n);
            breuk = cijfers.mid(n);
        }
    } else {
        geheel = QStringLiteral("0");
        breuk = QString(-exponent - 1, u'0') + cijfers;
    }
    QString uit = negatief ? QStringLiteral("-") : QString();
    uit += geheel;
    if (!breuk.isEmpty())
        uit += m_locale.decimalPoint() + breuk;
    return uit;
}

QString GetalTekst::Formatteer(const QString &tekst, int decimalen) const
{
    decimalen = qMax(0, decimalen);
    Decimaal d;
    if (!SplitsPlat(tekst.trimmed(), m_locale.decimalPoint(), d)) {
        // Not in plain form (exponent, locale digits): take its value as rule 2 writes it.
        if (!SplitsPlat(Schrijf(Lees(tekst)), m_locale.decimalPoint(), d))
            return tekst;
    }

    // Round the decimal digits themselves, so 2,25 goes to 2,3 although the nearest double
    // lies just below 2,25.
    const QString &breuk = d.Breuk;
    QString cijfers = d.Geheel + breuk.left(decimalen);
    if (breuk.size() < decimalen)
        cijfers += QString(decimalen - breuk.size(), u'0');
    if (breuk.size() > decimalen && breuk[decimalen] >= u'5')
        cijfers = PlusEen(cijfers);

    const QString geheel = ZonderVoorloopNullen(cijfers.left(cijfers.size() - decimalen));
    const QString nieuweBreuk = cijfers.right(decimalen);
    bool allesNul = geheel == QLatin1String("0");
    for (QChar c : nieuweBreuk)
        allesNul = allesNul && c == u'0';

    QString uit = d.Negatief && !allesNul ? QStringLiteral("-") : QString();
    uit += geheel;
    if (decimalen > 0)
        uit += m_locale.decimalPoint() + nieuweBreuk;
    return uit;
}
