/*
 * Qt Test suite for an exercise engine: number texts in a locale (GetalTekst), a seeded random
 * generator (Toeval), exercise generation into an Oefenstaat, and judging of answers and
 * countdowns. Most slots are data-driven: each *_data slot adds named columns and rows, and the
 * slot of the same name QFETCHes them by column name and runs once per row. Tables are written
 * with Dutch separators and, through MetBeideLocales and InLocale, also run under a US locale.
 * Eenheden turns generated texts into whole units so range and sum checks are exact, and
 * VastToeval pins the clock so every run replays the same exercises.
 */
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Beoordeling.h"
#include "GetalTekst.h"
#include "Oefening.h"
#include "Toeval.h"

namespace
{

// Decimal comma with a full stop for grouping, which is the form every table below is written in.
const QLocale Nederlands(QLocale::Dutch, QLocale::Netherlands);
const QLocale Amerikaans(QLocale::English, QLocale::UnitedStates); // full stop, comma grouping

// Texts in the tables are written the Dutch way; for a full-stop locale the comma and the full
// stop swap places, so "1.234,5" becomes "1,234.5".
QString InLocale(QString tekst, const QLocale &locale)
{
    // Only a full-stop locale is converted; the Dutch locale returns the text unchanged. One pass
    // with a three-way choice swaps each character once, so "1.234,5" becomes "1,234.5" and no
    // swap is undone.
    if (locale.decimalPoint() == QLatin1String("."))
        for (QChar &c : tekst)
            c = c == u',' ? u'.' : c == u'.' ? u',' : c;
    return tekst;
}

// A text in the level's form as a whole number of units of its last decimal; -1 when the text
// is not in that form (sign, grouping, wrong number of decimals, exponent).
qint64 Eenheden(const QString &tekst, const QLocale &locale, int decimalen)
{
    // Compiled patterns are cached per separator and decimal count (keys such as ",2" or ".2"), so
    // each pattern is built once per run however many texts are checked.
    static QHash<QString, QRegularExpression> patronen;
    const QString scheiding = locale.decimalPoint();
    const QString sleutel = scheiding + QString::number(decimalen);
    auto it = patronen.find(sleutel);
    if (it == patronen.end()) {
        // Leading zeros are refused except a lone 0, and the separator is escaped because a full
        // stop is a regex wildcard; with decimals the fraction must have exactly that many digits,
        // so "1,20" fails for one decimal.
        const QString patroon = decimalen == 0 ? QStringLiteral("^(0|[1-9][0-9]*)$")
                                               : QStringLiteral("^(0|[1-9][0-9]*)%1([0-9]{%2})$")
                                                     .arg(QRegularExpression::escape(scheiding))
                                                     .arg(decimalen);
        it = patronen.insert(sleutel, QRegularExpression(patroon));
    }
    const auto m = it->match(tekst);
    if (!m.hasMatch())
        return -1;
    // Joining the integer and fraction digits gives the units: "6,846" with three decimals gives
    // 6846; with no decimals the second capture is empty, so "7" gives 7.
    return (m.captured(1) + m.captured(2)).toLongLong();
}

// A generator whose re-seeds mix in a fixed clock: a test replays the same exercises every run.
Toeval VastToeval(quint64 zaad)
{
    Toeval t(zaad);
    // The clock lambda returns one constant, so every HerzaaiUitKlok call mixes in the same value.
    t.ZetKlok([] { return quint64(20240611); });
    return t;
}

qint64 Macht10(int n)
{
    // Expects n >= 0; Macht10(3) is 10 * 10 * 10 * 1 = 1000.
    return n == 0 ? 1 : 10 * Macht10(n - 1);
}

// The four buttons show the correct answer and the three wrong ones, each once, the correct one
// on Positie and nowhere else, the others by the placement table.
void ControleerKnoppen(const Oefenstaat &s)
{
    // Row is Positie, column is the button, and each entry indexes getal: 3 is the correct Getal3,
    // 4 to 6 the wrong answers. For Positie 2 the buttons show Getal4, Getal5, Getal3, Getal6.
    // Each row holds 3 only at its own index, which is what the check at the end relies on.
    static const int tabel[4][4] = {{3, 5, 6, 4}, {6, 3, 4, 5}, {4, 5, 3, 6}, {5, 4, 6, 3}};
    QVERIFY(s.Positie >= 0 && s.Positie <= 3);
    // Slot 0 is an unused placeholder so that the table's numbers match the Getal field numbers.
    const QString getal[7] = {{}, s.Getal1, s.Getal2, s.Getal3, s.Getal4, s.Getal5, s.Getal6};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(s.Knoppen[k], getal[tabel[s.Positie][k]]);
    // Sorting both lists compares them as multisets, so a missing or doubled value fails
    // regardless of order.
    QStringList knoppen(s.Knoppen.begin(), s.Knoppen.end());
    QStringList getallen = {s.Getal3, s.Getal4, s.Getal5, s.Getal6};
    knoppen.sort();
    getallen.sort();
    QCOMPARE(knoppen, getallen);
    QCOMPARE(s.Knoppen[s.Positie], s.Getal3);
    // The correct text must appear once only, which fails if a wrong answer equals Getal3.
    QCOMPARE(int(std::count(s.Knoppen.begin(), s.Knoppen.end(), s.Getal3)), 1);
}

} // namespace

// Registering Uitkomst lets it serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Uitkomst)

class TstEngine : public QObject
{
    Q_OBJECT

private slots:
    // Number texts
    void schrijf_data();
    void schrijf();
    void lees_data();
    void lees();
    void formatteer_data();
    void formatteer();
    void verschil_data();
    void verschil();

    // Random generator
    void trekkingen();
    void vastZaadEnToewijzing();
    void herzaaienInEenKloktik();

    // Exercise generator
    void resetEnEersteOefening();
    void staatNaOefening_data();
    void staatNaOefening();
    void oefeningRegels_data();
    void oefeningRegels();
    void positiesGelijkVerdeeld_data();
    void positiesGelijkVerdeeld();
    void teKleinBereik_data();
    void teKleinBereik();

    // Judging
    void berichtVoorbeeld();
    void berichtBegin_data();
    void berichtBegin();
    void berichtNulKommaNul();
    void punten_data();
    void punten();
    void beoordeelAntwoord_data();
    void beoordeelAntwoord();
    void puntenVolgenOptieBijAntwoord();
    void aftelTik_data();
    void aftelTik();
};

// Calls the row builder for the Dutch and then the US locale; rows are prefixed with l.name() so
// names stay unique across both runs.
template <typename Rijen> void MetBeideLocales(Rijen rijen)
{
    rijen(Nederlands);
    rijen(Amerikaans);
}

void TstEngine::schrijf_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("getal");
    QTest::addColumn<QString>("verwacht");
    MetBeideLocales([](const QLocale &l) {
        const QString n = l.name() + QLatin1Char(' ');
        auto rij = [&](const char *naam, double g, const char *v) {
            // Only the expected text is converted; the input is a double and has no separators.
            QTest::newRow(qPrintable(n + QLatin1String(naam))) << l << g << InLocale(v, l);
        };
        rij("heel", 7, "7");
        rij("tienden", 3.7, "3,7");
        rij("onder 1", 0.5, "0,5");
        // The rows pin down Schrijf: at most 15 significant digits, no grouping, no exponent,
        // minus zero written as "0", and digits past the fifteenth in large numbers written as
        // zeros.
        rij("15 cijfers", 3.7000001072883606, "3,70000010728836");
        rij("som", 0.1 + 0.2, "0,3");
        rij("geen groepering", 1234567.5, "1234567,5");
        rij("geen exponent klein", 0.00001234, "0,00001234");
        rij("geen exponent groot", 123456789012345678.0, "123456789012346000");
        rij("nul", 0, "0");
        rij("min nul", -0.0, "0");
        rij("negatief", -2.5, "-2,5");
        rij("naar boven afgerond", 9.9999999999999999, "10");
    });
}

void TstEngine::schrijf()
{
    QFETCH(QLocale, locale);
    QFETCH(double, getal);
    QFETCH(QString, verwacht);
    QCOMPARE(GetalTekst(locale).Schrijf(getal), verwacht);
}

void TstEngine::lees_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("verwacht");
    MetBeideLocales([](const QLocale &l) {
        const QString n = l.name() + QLatin1Char(' ');
        auto rij = [&](const char *naam, const char *t, double v) {
            QTest::newRow(qPrintable(n + QLatin1String(naam))) << l << InLocale(t, l) << v;
        };
        rij("heel", "10", 10);
        rij("tienden", "3,7", 3.7);
        rij("duizendsten", "13,154", 13.154);
        rij("negatief", "-2,5", -2.5);
        // The other separator is no group separator: "3.7" in a Dutch setting is not 37.
        rij("andere scheiding", "3.7", 0);
        // Like the row above, a text Lees does not accept is expected to give 0 rather than a
        // partial value.
        rij("groepering", "1.234,5", 0);
    });
}

void TstEngine::lees()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, tekst);
    QFETCH(double, verwacht);
    QCOMPARE(GetalTekst(locale).Lees(tekst), verwacht);
}

void TstEngine::formatteer_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("decimalen");
    QTest::addColumn<QString>("verwacht");
    MetBeideLocales([](const QLocale &l) {
        const QString n = l.name() + QLatin1Char(' ');
        auto rij = [&](const char *t, int d, const char *v) {
            // Row names carry text and decimal count, for example "nl_NL 2,25/1".
            QTest::newRow(qPrintable(n + QLatin1String(t) + QLatin1Char('/') + QString::number(d)))
                << l << InLocale(t, l) << d << InLocale(v, l);
        };
        rij("3,74", 1, "3,7");
        rij("2,25", 1, "2,3"); // the double just below 2,25 must not decide
        // These rows expect rounding half away from zero on the decimal text: "2,675" gives "2,68"
        // and "-2,25" gives "-2,3", carries run through ("9,995" to "10,00"), short texts are
        // padded ("1,2" to "1,200") and "-0,04" gives "0,0" without a sign.
        rij("2,675", 2, "2,68");
        rij("1,0005", 3, "1,001");
        rij("9,96", 1, "10,0");
        rij("9,995", 2, "10,00");
        rij("9,991", 1, "10,0");
        rij("0,04", 1, "0,0");
        rij("0,05", 1, "0,1");
        rij("1,2", 3, "1,200");
        rij("7", 2, "7,00");
        rij("1234567,85", 1, "1234567,9");
        rij("2,5", 0, "3");
        rij("7", 0, "7");
        rij("-2,25", 1, "-2,3");
        rij("-0,04", 1, "0,0");
    });
}

void TstEngine::formatteer()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, tekst);
    QFETCH(int, decimalen);
    QFETCH(QString, verwacht);
    QCOMPARE(GetalTekst(locale).Formatteer(tekst, decimalen), verwacht);
}

// The chain the generator uses: read two texts, subtract, write (rule 2), format (rule 3).
void TstEngine::verschil_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("decimalen"); // -1: written, not formatted
    QTest::addColumn<QString>("verwacht");
    MetBeideLocales([](const QLocale &l) {
        const QString n = l.name() + QLatin1Char(' ');
        auto rij = [&](const char *a, const char *b, int d, const char *v) {
            QTest::newRow(
                qPrintable(n + QLatin1String(a) + QLatin1String(" - ") + QLatin1String(b)))
                << l << InLocale(a, l) << InLocale(b, l) << d << InLocale(v, l);
        };
        rij("10", "3,7", -1, "6,3");
        rij("10", "10,0", 1, "0,0");
        rij("20", "13,154", 3, "6,846");
        rij("7", "2,35", 2, "4,65");
        rij("1", "0,999", 3, "0,001");
        rij("30", "1,01", 2, "28,99");
    });
}

void TstEngine::verschil()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, decimalen);
    QFETCH(QString, verwacht);
    const GetalTekst g(locale);
    // The difference goes through Schrijf, whose 15-digit limit (see the "som" row) absorbs the
    // binary error of the subtraction before Formatteer rounds the text; 20 minus 13,154 is
    // expected as 6,846.
    const QString tekst = g.Schrijf(g.Lees(a) - g.Lees(b));
    // With decimalen -1 the written text is compared as is; "10" minus "10,0" written is "0", and
    // formatting to one decimal gives "0,0".
    QCOMPARE(decimalen < 0 ? tekst : g.Formatteer(tekst, decimalen), verwacht);
}

void TstEngine::trekkingen()
{
    Toeval t = VastToeval(42);
    const int aantal = 100000;
    int kwart[4] = {};
    double som = 0;
    for (int i = 0; i < aantal; ++i) {
        const double r = t.Trek();
        QVERIFY(r >= 0.0 && r < 1.0);
        // Safe to index because a failing QVERIFY above returns from the slot, so r * 4 here is
        // below 4.
        ++kwart[int(r * 4)];
        som += r;
    }
    // Over 100000 draws the mean must be within 0.01 of 0.5 and each quarter within 0.01 of 0.25;
    // the fixed seed makes the outcome the same on every run.
    QVERIFY(std::abs(som / aantal - 0.5) < 0.01);
    for (int k : kwart)
        QVERIFY(std::abs(double(k) / aantal - 0.25) < 0.01);
}

void TstEngine::vastZaadEnToewijzing()
{
    // Equal seeds must give equal sequences; seed 8 need only differ from seed 7 in at least one
    // of the ten draws.
    Toeval a(7), b(7), c(8);
    bool andersDanC = false;
    for (int i = 0; i < 10; ++i) {
        const double r = a.Trek();
        QCOMPARE(b.Trek(), r);
        andersDanC = andersDanC || c.Trek() != r;
    }
    QVERIFY(andersDanC);

    // With a fixed clock the re-seeds replay too.
    Toeval d = VastToeval(7), e = VastToeval(7);
    for (int i = 0; i < 10; ++i) {
        // Both re-seed from the same fixed clock at the same point, so they stay in step.
        d.HerzaaiUitKlok();
        e.HerzaaiUitKlok();
        QCOMPARE(d.Trek(), e.Trek());
    }
}

// Re-seeding at every repetition must not pin the generator to one value when the clock has
// not moved on.
void TstEngine::herzaaienInEenKloktik()
{
    // The clock never moves, so 2000 distinct draws are only possible if a re-seed depends on more
    // than the clock value.
    Toeval t = VastToeval(1);
    QSet<double> gezien;
    const int aantal = 2000;
    for (int i = 0; i < aantal; ++i) {
        t.HerzaaiUitKlok();
        gezien.insert(t.Trek());
    }
    QCOMPARE(gezien.size(), aantal);
}

void TstEngine::resetEnEersteOefening()
{
    Oefenstaat s;
    s.Niveau = 3;
    s.Score = 12;
    s.AantalOef = 7;
    s.Seconden = 2;
    s.Getal3 = QStringLiteral("6,30");
    s.Knoppen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                 QStringLiteral("d")};
    // Reset clears Score, AantalOef and the buttons but keeps Niveau, Seconden and the previous
    // Getal3.
    s.Reset();
    QCOMPARE(s.Score, 0);
    QCOMPARE(s.AantalOef, 0);
    for (const QString &k : s.Knoppen)
        QVERIFY(k.isEmpty());
    QCOMPARE(s.Niveau, 3);
    QCOMPARE(s.Seconden, qint16(2));
    QCOMPARE(s.Getal3, QStringLiteral("6,30"));

    Toeval t = VastToeval(3);
    // Default settings are expected to give target "10"; generating an exercise counts it but does
    // not touch the score.
    NieuweOefening(s, Instellingen{}, t, GetalTekst(Nederlands));
    QCOMPARE(s.AantalOef, 1);
    QCOMPARE(s.Score, 0);
    QCOMPARE(s.Getal1, QStringLiteral("10"));
}

void TstEngine::staatNaOefening_data()
{
    QTest::addColumn<int>("optie");
    QTest::addColumn<bool>("tijd");
    QTest::addColumn<int>("niveauVoor");
    QTest::addColumn<int>("secondenVoor");
    QTest::addColumn<int>("aantalVoor");
    QTest::addColumn<int>("niveauNa");
    QTest::addColumn<int>("secondenNa");
    QTest::addColumn<int>("aantalNa");
    // The rows encode these rules: a non-zero option sets Niveau, option 0 keeps it or makes 0
    // into 1; a timed exercise sets Seconden to 5 and an untimed one leaves it as it was;
    // AantalOef goes up by one, including past 32767.
    QTest::newRow("getimed") << 3 << true << 1 << 2 << 0 << 3 << 5 << 1;
    QTest::newRow("na time-out") << 2 << true << 2 << 0 << 4 << 2 << 5 << 5;
    QTest::newRow("zonder tijd") << 2 << false << 1 << 3 << 9 << 2 << 3 << 10;
    QTest::newRow("geen optie houdt niveau") << 0 << true << 4 << 0 << 1 << 4 << 5 << 2;
    QTest::newRow("geen optie, geen niveau") << 0 << false << 0 << -1 << 0 << 1 << -1 << 1;
    QTest::newRow("voorbij 32767") << 1 << true << 1 << 5 << 32767 << 1 << 5 << 32768;
}

void TstEngine::staatNaOefening()
{
    QFETCH(int, optie);
    QFETCH(bool, tijd);
    QFETCH(int, niveauVoor);
    QFETCH(int, secondenVoor);
    QFETCH(int, aantalVoor);
    QFETCH(int, niveauNa);
    QFETCH(int, secondenNa);
    QFETCH(int, aantalNa);
    Oefenstaat s;
    s.Niveau = niveauVoor;
    s.Seconden = qint16(secondenVoor);
    s.AantalOef = aantalVoor;
    Toeval t = VastToeval(11);
    NieuweOefening(s, Instellingen{10, optie, tijd, true}, t, GetalTekst(Nederlands));
    QCOMPARE(s.Niveau, niveauNa);
    QCOMPARE(int(s.Seconden), secondenNa);
    QCOMPARE(int(s.AantalOef), aantalNa);
    // Getal3 must have the form of the new level, which checks that the level is chosen before the
    // numbers are drawn.
    QVERIFY2(Eenheden(s.Getal3, Nederlands, GetalTekst::Decimalen(niveauNa)) >= 0,
             qPrintable(s.Getal3));
}

void TstEngine::oefeningRegels_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("doel");
    // Level 1 starts at target 4 and the others at 2, because smaller targets are covered by
    // teKleinBereik.
    for (int niveau = 1; niveau <= 4; ++niveau) {
        for (int doel = niveau == 1 ? 4 : 2; doel <= 30; ++doel)
            QTest::addRow("nl niveau %d doel %d", niveau, doel) << Nederlands << niveau << doel;
    }
    for (int niveau = 2; niveau <= 4; ++niveau) {
        for (int doel : {2, 10, 30})
            QTest::addRow("en niveau %d doel %d", niveau, doel) << Amerikaans << niveau << doel;
    }
}

void TstEngine::oefeningRegels()
{
    QFETCH(QLocale, locale);
    QFETCH(int, niveau);
    QFETCH(int, doel);
    const int d = GetalTekst::Decimalen(niveau);
    const qint64 eenheid = Macht10(d);
    // The target in units of the last decimal; with two decimals and target 7, N is 700.
    const qint64 N = doel * eenheid;
    // Given number and wrong answers lie from 1 to N - 1 (level 1) or are drawn below N and
    // may round up to N (levels 2 to 4); the correct answer then lies from 0 (or 1) to N - 1.
    const qint64 hoogsteGegeven = niveau == 1 ? N - 1 : N;
    const qint64 laagsteAntwoord = niveau == 1 ? 1 : 0;

    const GetalTekst getallen(locale);
    // A seed per row keeps each row repeatable while rows draw different exercises.
    Toeval t = VastToeval(quint64(niveau * 100 + doel));
    Oefenstaat s;
    QSet<qint64> gegevenGezien;
    for (int i = 0; i < 300; ++i) {
        NieuweOefening(s, Instellingen{doel, niveau, false, true}, t, getallen);
        QCOMPARE(s.Niveau, niveau);
        QCOMPARE(s.Getal1, QString::number(doel));
        // A text in the wrong form gives -1, which fails every range check below because the lower
        // bounds are 0 or more.
        const qint64 g2 = Eenheden(s.Getal2, locale, d), g3 = Eenheden(s.Getal3, locale, d);
        const qint64 fout[3] = {Eenheden(s.Getal4, locale, d), Eenheden(s.Getal5, locale, d),
                                Eenheden(s.Getal6, locale, d)};
        QVERIFY2(g2 >= eenheid && g2 <= hoogsteGegeven, qPrintable(s.Getal2));
        // g3 stops at N - eenheid because Getal2 is at least one unit.
        QVERIFY2(g3 >= laagsteAntwoord && g3 <= N - eenheid, qPrintable(s.Getal3));
        for (qint64 f : fout)
            QVERIFY2(f >= eenheid && f <= hoogsteGegeven,
                     qPrintable(s.Getal4 + ' ' + s.Getal5 + ' ' + s.Getal6));
        // Given number plus correct answer is exactly the target: 235 + 465 = 700 for "2,35" and
        // "4,65" with target 7.
        QCOMPARE(g2 + g3, N);

        // Only these pairs must differ; Getal6 may equal Getal4. At level 1 with target 4 the
        // answers lie in 1..3, so two values remain besides Getal3, and the rules force Getal6
        // back onto Getal4.
        QVERIFY(s.Getal4 != s.Getal3);
        QVERIFY(s.Getal5 != s.Getal4);
        QVERIFY(s.Getal5 != s.Getal3);
        QVERIFY(s.Getal6 != s.Getal5);
        QVERIFY(s.Getal6 != s.Getal3);
        if (niveau == 1 && doel == 4)
            QCOMPARE(s.Getal6, s.Getal4); // the only set that passes
        ControleerKnoppen(s);
        // Failures inside ControleerKnoppen only return from the helper, so the loop stops here to
        // avoid piling up further failures.
        if (QTest::currentTestFailed())
            return;
        gegevenGezien.insert(g2);
    }
    // With targets up to 12, 300 seeded draws are expected to produce each of the doel - 1
    // possible given numbers.
    if (niveau == 1 && doel <= 12)
        QCOMPARE(gegevenGezien.size(), doel - 1); // every whole number from 1 to N - 1 occurs
}

void TstEngine::positiesGelijkVerdeeld_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("doel");
    QTest::newRow("niveau 1") << 1 << 10;
    QTest::newRow("niveau 2") << 2 << 10;
    QTest::newRow("niveau 3") << 3 << 20;
    QTest::newRow("niveau 4") << 4 << 30;
}

void TstEngine::positiesGelijkVerdeeld()
{
    QFETCH(int, niveau);
    QFETCH(int, doel);
    const GetalTekst getallen(Nederlands);
    Toeval t = VastToeval(quint64(doel));
    Oefenstaat s;
    const int aantal = 4000;
    int telling[4] = {};
    for (int i = 0; i < aantal; ++i) {
        NieuweOefening(s, Instellingen{doel, niveau, true, true}, t, getallen);
        QCOMPARE(s.Knoppen[s.Positie], s.Getal3);
        ++telling[s.Positie];
    }
    for (int k : telling)
        QVERIFY2(std::abs(double(k) / aantal - 0.25) < 0.035, qPrintable(QString::number(k)));
}

// Targets the scroll bar allows but whose range is too small for the drawing rules.
void TstEngine::teKleinBereik_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("doel");
    for (int doel : {1, 2, 3})
        QTest::addRow("niveau 1 doel %d", doel) << 1 << doel;
    for (int niveau : {2, 3, 4})
        QTest::addRow("niveau %d doel 1", niveau) << niveau << 1;
}

void TstEngine::teKleinBereik()
{
    QFETCH(int, niveau);
    QFETCH(int, doel);
    const int d = GetalTekst::Decimalen(niveau);
    const GetalTekst getallen(Nederlands);
    Toeval t = VastToeval(5);
    Oefenstaat s;
    for (int i = 0; i < 200; ++i) {
        NieuweOefening(s, Instellingen{doel, niveau, true, true}, t, getallen);
        QCOMPARE(s.AantalOef, i + 1);
        // Even with a too-small range the given number and the correct answer still add up to the
        // target in units.
        QCOMPARE(Eenheden(s.Getal2, Nederlands, d) + Eenheden(s.Getal3, Nederlands, d),
                 doel * Macht10(d));
        const QString fout[3] = {s.Getal4, s.Getal5, s.Getal6};
        for (const QString &f : fout) {
            // Here wrong answers are not held to a range, only to the level's form and to
            // differing from the correct answer.
            QVERIFY2(Eenheden(f, Nederlands, d) >= 0, qPrintable(f)); // level's form, not < 0
            QVERIFY(f != s.Getal3);
        }
        // All three wrong answers must differ from each other, stricter than in oefeningRegels
        // where Getal6 may repeat Getal4.
        QVERIFY(fout[0] != fout[1] && fout[1] != fout[2] && fout[0] != fout[2]);
        ControleerKnoppen(s);
        if (QTest::currentTestFailed())
            return;
    }
}

void TstEngine::berichtVoorbeeld()
{
    Oefenstaat s;
    s.Getal1 = QStringLiteral("10");
    s.Getal2 = QStringLiteral("3,7");
    s.Getal3 = QStringLiteral("6,3");
    // Lines end in CRLF; the sentence names the answer, then the given number, then the target.
    const QString verwacht = QStringLiteral("Je antwoord is JUIST.\r\n"
                                            "\r\n"
                                            "We zochten : 6,3\r\n"
                                            "\r\n"
                                            "Je moet 6,3 bij 3,7 tellen om 10 te krijgen.\r\n"
                                            "\r\n"
                                            "Probeer het volgende getal eens te vinden.");
    QCOMPARE(BerichtTekst(Uitkomst::Juist, s), verwacht);
    QCOMPARE(BerichtTitel(Uitkomst::Juist), QStringLiteral("PRIMA !"));
}

void TstEngine::berichtBegin_data()
{
    QTest::addColumn<Uitkomst>("uitkomst");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("begin");
    QTest::newRow("juist") << Uitkomst::Juist << "PRIMA !"
                           << "Je antwoord is JUIST.\r\n\r\nWe zochten : 7\r\n";
    QTest::newRow("fout") << Uitkomst::NietJuist << "OEPS !"
                          << "Je antwoord is NIET JUIST !\r\n\r\nWe zochten : 7\r\n";
    QTest::newRow("tijd om")
        << Uitkomst::TijdOm << "OEPS !"
        << "De tijd is om !\r\nJe antwoord is NIET JUIST !\r\n\r\nWe zochten : 7\r\n";
}

void TstEngine::berichtBegin()
{
    QFETCH(Uitkomst, uitkomst);
    QFETCH(QString, titel);
    QFETCH(QString, begin);
    Oefenstaat s;
    s.Getal1 = QStringLiteral("12");
    s.Getal2 = QStringLiteral("5");
    s.Getal3 = QStringLiteral("7");
    QCOMPARE(BerichtTitel(uitkomst), titel);
    const QString tekst = BerichtTekst(uitkomst, s);
    QVERIFY2(tekst.startsWith(begin), qPrintable(tekst));
    // The sentence uses Getal3, Getal2 and Getal1 in that order, whatever the outcome.
    QVERIFY(tekst.contains(QStringLiteral("\r\nJe moet 7 bij 5 tellen om 12 te krijgen.\r\n")));
    QVERIFY(tekst.endsWith(QStringLiteral("\r\n\r\nProbeer het volgende getal eens te vinden.")));
    // A time-out judged directly must give exactly the text BerichtTekst builds for TijdOm.
    if (uitkomst == Uitkomst::TijdOm)
        QCOMPARE(BeoordeelTijdOm(s).Tekst, tekst);
}

void TstEngine::berichtNulKommaNul()
{
    Oefenstaat s;
    s.Getal1 = QStringLiteral("10");
    s.Getal2 = QStringLiteral("10,0");
    s.Getal3 = QStringLiteral("0,0");
    s.Knoppen = {QStringLiteral("2,5"), QStringLiteral("0,0"), QStringLiteral("7,1"),
                 QStringLiteral("3,3")};
    // Button 1 holds "0,0", the same text as Getal3, so it is judged correct, and the message
    // keeps "0,0" and "10,0" as written.
    const Oordeel o =
        BeoordeelAntwoord(s, 1, Instellingen{10, 2, false, true}, GetalTekst(Nederlands));
    QCOMPARE(o.Resultaat, Uitkomst::Juist);
    QVERIFY(
        o.Tekst.contains(QStringLiteral("\r\nJe moet 0,0 bij 10,0 tellen om 10 te krijgen.\r\n")));
}

void TstEngine::punten_data()
{
    QTest::addColumn<int>("optie");
    QTest::addColumn<bool>("tijd");
    QTest::addColumn<QString>("getal1");
    QTest::addColumn<int>("punten");
    // Points depend on the option, the timer and the target read from Getal1; the 15 and 16 rows
    // mark a step in the target between them.
    QTest::newRow("niveau 3, 20, getimed") << 3 << true << "20" << 5;
    QTest::newRow("niveau 1, 15, zonder tijd") << 1 << false << "15" << 1;
    QTest::newRow("niveau 1, 16, zonder tijd") << 1 << false << "16" << 2;
    QTest::newRow("niveau 4, 30, getimed") << 4 << true << "30" << 6;
    QTest::newRow("niveau 2, 1, getimed") << 2 << true << "1" << 3;
}

void TstEngine::punten()
{
    QFETCH(int, optie);
    QFETCH(bool, tijd);
    QFETCH(QString, getal1);
    QFETCH(int, punten);
    QCOMPARE(Punten(Instellingen{10, optie, tijd, true}, getal1, GetalTekst(Nederlands)), punten);
}

void TstEngine::beoordeelAntwoord_data()
{
    QTest::addColumn<QStringList>("knoppen");
    QTest::addColumn<QString>("getal3");
    QTest::addColumn<int>("knop");
    QTest::addColumn<int>("scoreVoor");
    QTest::addColumn<Uitkomst>("uitkomst");
    QTest::addColumn<int>("scoreNa");
    // Level 1, target 4: two buttons show the same wrong answer.
    const QStringList vier = {"2", "3", "1", "1"};
    QTest::newRow("juist") << vier << "2" << 0 << 10 << Uitkomst::Juist << 11;
    QTest::newRow("fout") << vier << "2" << 1 << 10 << Uitkomst::NietJuist << 10;
    QTest::newRow("dubbel fout a") << vier << "2" << 2 << 10 << Uitkomst::NietJuist << 10;
    QTest::newRow("dubbel fout b") << vier << "2" << 3 << 10 << Uitkomst::NietJuist << 10;
    // Texts are compared, not values.
    QTest::newRow("6,30 is niet 6,3")
        << QStringList{"6,30", "1,0", "2,0", "3,0"} << "6,3" << 0 << 0 << Uitkomst::NietJuist << 0;
    // At the largest 32-bit score a correct answer leaves the score at that maximum instead of
    // wrapping.
    QTest::newRow("score blijft binnen 32 bits")
        << vier << "2" << 0 << std::numeric_limits<qint32>::max() << Uitkomst::Juist
        << std::numeric_limits<qint32>::max();
}

void TstEngine::beoordeelAntwoord()
{
    QFETCH(QStringList, knoppen);
    QFETCH(QString, getal3);
    QFETCH(int, knop);
    QFETCH(int, scoreVoor);
    QFETCH(Uitkomst, uitkomst);
    QFETCH(int, scoreNa);
    Oefenstaat s;
    s.Getal1 = QStringLiteral("4");
    s.Getal2 = QStringLiteral("2");
    s.Getal3 = getal3;
    for (int k = 0; k < 4; ++k)
        s.Knoppen[k] = knoppen[k];
    s.Score = scoreVoor;
    const Oordeel o =
        BeoordeelAntwoord(s, knop, Instellingen{10, 1, false, true}, GetalTekst(Nederlands));
    // The chosen button's text is stored as the answer, right or wrong.
    QCOMPARE(s.Antwoord, knoppen[knop]);
    QCOMPARE(o.Resultaat, uitkomst);
    QCOMPARE(s.Score, scoreNa);
    QCOMPARE(o.Titel, BerichtTitel(uitkomst));
}

// The level points follow the option at the moment of the answer; Niveau stays the level of
// the exercise, and a time-out brings nothing.
void TstEngine::puntenVolgenOptieBijAntwoord()
{
    const GetalTekst getallen(Nederlands);
    Toeval t = VastToeval(9);
    Oefenstaat s;
    NieuweOefening(s, Instellingen{20, 1, true, true}, t, getallen);
    QCOMPARE(s.Niveau, 1);

    // Answering with s.Positie picks the correct button; settings with option 4 and timer give 6
    // points for this exercise.
    const Oordeel o = BeoordeelAntwoord(s, s.Positie, Instellingen{10, 4, true, true}, getallen);
    QCOMPARE(o.Resultaat, Uitkomst::Juist);
    QCOMPARE(o.Punten, 6);
    QCOMPARE(s.Score, 6);
    QCOMPARE(s.Niveau, 1);

    // After the correct answer, a time-out gives no points and leaves the score at 6.
    const Oordeel tijdOm = BeoordeelTijdOm(s);
    QCOMPARE(tijdOm.Resultaat, Uitkomst::TijdOm);
    QCOMPARE(tijdOm.Punten, 0);
    QCOMPARE(s.Score, 6);
}

void TstEngine::aftelTik_data()
{
    QTest::addColumn<int>("voor");
    QTest::addColumn<int>("na");
    QTest::addColumn<bool>("tijdOm");
    // Each tick lowers Seconden by one and reports time-out only on the step from 1 to 0; from 0
    // it goes on to -1 without a report, and the lowest qint16 value is held, not wrapped.
    QTest::newRow("5") << 5 << 4 << false;
    QTest::newRow("1 wordt 0: tijd om") << 1 << 0 << true;
    QTest::newRow("herstart op 0 loopt door") << 0 << -1 << false;
    QTest::newRow("kleinste waarde blijft") << -32768 << -32768 << false;
}

void TstEngine::aftelTik()
{
    QFETCH(int, voor);
    QFETCH(int, na);
    QFETCH(bool, tijdOm);
    Oefenstaat s;
    s.Seconden = qint16(voor);
    QCOMPARE(AftelTik(s), tijdOm);
    QCOMPARE(int(s.Seconden), na);
}

// Runs the suite with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstEngine)
#include "tst_engine.moc"
