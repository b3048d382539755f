#pragma once

#include <QLocale>
#include <QString>

// The number-text rules. Every number of an exercise is kept as text in the user's locale
// (a comma in a Dutch setting), never with digit grouping; answers are compared as texts.
class GetalTekst
{
public:
    explicit GetalTekst(const QLocale &locale = QLocale());

    // Rule 1: read a text as a number, with the locale's decimal separator.
    double Lees(const QString &tekst) const;
    // Rule 2: 15 significant digits, plain decimal form, no trailing zeros, no grouping.
    QString Schrijf(double getal) const;
    // Rule 3: round the decimal value of the text (halves away from zero) to the given number
    // of decimals and write exactly that many; 0 decimals is the mask "0".
    QString Formatteer(const QString &tekst, int decimalen) const;
    // Rule 4: the same characters.
    static bool Gelijk(const QString &a, const QString &b) { return a == b; }

    // Decimals of a level: 0 for level 1 up to 3 for level 4.
    static int Decimalen(int niveau) { return niveau > 1 ? niveau - 1 : 0; }

    const QLocale &Locale() const { return m_locale; }

private:
    QLocale m_locale;
};
