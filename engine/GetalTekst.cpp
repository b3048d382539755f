// Stub: being written.
#include "GetalTekst.h"
GetalTekst::GetalTekst(const QLocale &locale) : m_locale(locale) {}
double GetalTekst::Lees(const QString &tekst) const { return m_locale.toDouble(tekst); }
QString GetalTekst::Schrijf(double getal) const { return m_locale.toString(getal); }
QString GetalTekst::Formatteer(const QString &tekst, int decimalen) const
{
    return m_locale.toString(Lees(tekst), 'f', decimalen);
}
