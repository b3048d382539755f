#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "GetalTekst.h"
#include "OpMaat.h"
#include "Toeval.h"

namespace
{

// An answer on the item, right and quick, with a given number from its part.
OpMaatAntwoord OpItem(int nummer, bool juist = true)
{
    const OpMaatModel::Item item = OpMaatModel::ItemVan(nummer);
    int laag = 0, hoog = 0;
    Deel::Grenzen(item.Doelgetal, OpMaatModel::AantalDelen, item.Deel, laag, hoog);
    return {item.Doelgetal, item.Niveau, QString::number(laag), juist, false, 1200};
}

const GetalTekst Getallen{QLocale(QLocale::Dutch, QLocale::Netherlands)};

// A generator whose re-seeds mix in a fixed clock: the same exercises on every run.
Toeval VastToeval(quint64 zaad)
{
    Toeval t(zaad);
    t.ZetKlok([] { return quint64(20261217); });
    return t;
}

int Doel(const Oefenstaat &s)
{
    return int(OpMaatModel::LeesGetal(s.Getal1).value_or(0));
}

OpMaatAntwoord AntwoordOp(const Oefenstaat &s, bool juist, qint64 duurMs, bool tijdOm = false)
{
    return {Doel(s), s.Niveau, s.Getal2, juist, tijdOm, duurMs};
}

// How a simulated child answers the exercise on screen.
using Kind = std::function<OpMaatAntwoord(const Oefenstaat &, int n)>;

struct Verloop {
    std::vector<Oefenstaat> oefeningen;
    std::vector<OpMaatAntwoord> antwoorden;
};

// `aantal` exercises chosen by the model and answered by `kind`, the model learning as it goes.
Verloop Oefen(OpMaatModel &model, int aantal, const Kind &kind, quint64 zaad = 1,
              double doelKans = 0.75)
{
    Toeval toeval = VastToeval(zaad);
    Verloop v;
    Oefenstaat staat;
    for (int n = 0; n < aantal; ++n) {
        model.NieuweOefening(staat, Instellingen{}, doelKans, toeval, Getallen);
        v.oefeningen.push_back(staat);
        v.antwoorden.push_back(kind(staat, n));
        model.Verwerk(v.antwoorden.back());
    }
    return v;
}

const Kind SnelGoed = [](const Oefenstaat &s, int) { return AntwoordOp(s, true, 800); };
const Kind SnelFout = [](const Oefenstaat &s, int) { return AntwoordOp(s, false, 800); };
const Kind TijdOm = [](const Oefenstaat &s, int) { return AntwoordOp(s, false, 5000, true); };

// A child who knows the sums up to `grens` with whole numbers and nothing else.
Kind TotEnMet(int grens)
{
    return [grens](const Oefenstaat &s, int) {
        const bool kan = s.Niveau == 1 && Doel(s) <= grens;
        return AntwoordOp(s, kan, kan ? 1500 : 3000);
    };
}

} // namespace

class TstOpMaat : public QObject
{
    Q_OBJECT

private slots:
    void nieuwKindBegintMakkelijk();
    void vastToevalVasteKeuze();
    void altijdGoedKlimt();
    void altijdFoutZaktNaarMakkelijkst();
    void kindVindtHaarGrens();
    void doelKansStuurtMoeilijkheid();
    void nooitTweeKeerDezelfdeSom();
    void gegevenGetalInZijnDeel_data();
    void gegevenGetalInZijnDeel();
    void heelBereikZonderDeelZoalsAltijd();
    void herhalingGelijkAanStapVoorStap();
    void bewarenEnHerstellen();
    void vreemdeWaardenOvergeslagen_data();
    void vreemdeWaardenOvergeslagen();
    void vreemdeToestandGeweigerd();
    void begrensd_data();
    void begrensd();
    void score_data();
    void score();
    void klasVoorEenOngezienItem();
    void klasStuurtDeKeuze();
    void klasVerandertHaarRatingsNiet();
    void vreemdeKlasWaarden_data();
    void vreemdeKlasWaarden();
};

void TstOpMaat::nieuwKindBegintMakkelijk()
{
    for (quint64 zaad : {1, 2, 3, 4, 5}) {
        OpMaatModel model;
        Toeval toeval = VastToeval(zaad);
        Oefenstaat staat;
        model.NieuweOefening(staat, Instellingen{}, 0.75, toeval, Getallen);
        QCOMPARE(staat.Getal1, QStringLiteral("10"));
        QCOMPARE(staat.Niveau, 1);
        QCOMPARE(staat.AantalOef, 1);
    }
}

void TstOpMaat::vastToevalVasteKeuze()
{
    auto reeks = [](quint64 zaad) {
        OpMaatModel model;
        QStringList sommen;
        for (const Oefenstaat &s : Oefen(model, 60, TotEnMet(12), zaad).oefeningen)
            sommen << QStringList{s.Getal1,     QString::number(s.Niveau),
                                  s.Getal2,     s.Getal3,
                                  s.Knoppen[0], s.Knoppen[1],
                                  s.Knoppen[2], s.Knoppen[3]}
                          .join(u' ');
        return sommen;
    };
    QCOMPARE(reeks(42), reeks(42));
    QVERIFY(reeks(42) != reeks(43));
}

void TstOpMaat::altijdGoedKlimt()
{
    OpMaatModel model;
    const Verloop v = Oefen(model, 300, SnelGoed);
    QVERIFY(model.Vaardigheid() > 4);
    // The last exercises are the hardest sums: large targets with two or three decimals (now
    // and then another, so that no sum is out of reach for good).
    int moeilijk = 0;
    for (size_t i = 250; i < v.oefeningen.size(); ++i)
        moeilijk += v.oefeningen[i].Niveau >= 3 && Doel(v.oefeningen[i]) >= 15;
    QVERIFY2(moeilijk >= 45, qPrintable(QString::number(moeilijk)));
    QCOMPARE(Doel(v.oefeningen[0]), 10);
}

void TstOpMaat::altijdFoutZaktNaarMakkelijkst()
{
    OpMaatModel model;
    const Verloop v = Oefen(model, 300, SnelFout);
    QCOMPARE(model.Vaardigheid(), OpMaatModel::Ondergrens);
    int laag = 0;
    for (size_t i = 200; i < v.oefeningen.size(); ++i) {
        const Oefenstaat &s = v.oefeningen[i];
        laag += s.Niveau == 1 && Doel(s) <= 6;
    }
    // The easiest sums, whole numbers up to 6 (now and then another).
    QVERIFY2(laag >= 90, qPrintable(QString::number(laag)));
}

void TstOpMaat::kindVindtHaarGrens()
{
    // She is right up to "tot 12" in whole numbers: the drill settles just there.
    OpMaatModel model;
    const Verloop v = Oefen(model, 400, TotEnMet(12));
    int juist = 0;
    for (size_t i = 200; i < v.antwoorden.size(); ++i)
        juist += v.antwoorden[i].Juist;
    QVERIFY2(juist >= 100 && juist <= 190, qPrintable(QString::number(juist)));
    QVERIFY(model.Kans(8, 1) > model.Kans(16, 1));
    QVERIFY(model.Kans(12, 1) > model.Kans(12, 2));
}

void TstOpMaat::doelKansStuurtMoeilijkheid()
{
    // The same child, asked for a higher chance, gets easier sums: a lower mean level and target.
    auto gemiddelde = [](double doelKans) {
        OpMaatModel model;
        Oefen(model, 100, SnelGoed);
        const Verloop v = Oefen(model, 200, TotEnMet(30), 9, doelKans);
        double som = 0;
        for (const Oefenstaat &s : v.oefeningen)
            som +=
                OpMaatModel::StartMoeilijkheid(*OpMaatModel::ItemVan(Doel(s), s.Niveau, s.Getal2));
        return som / double(v.oefeningen.size());
    };
    const double makkelijk = gemiddelde(OpMaatModel::DoelKans(OpMaatModel::Stand::Makkelijk));
    const double gewoon = gemiddelde(OpMaatModel::DoelKans(OpMaatModel::Stand::Gewoon));
    const double uitdagend = gemiddelde(OpMaatModel::DoelKans(OpMaatModel::Stand::Uitdagend));
    QVERIFY2(makkelijk < gewoon && gewoon < uitdagend,
             qPrintable(QStringLiteral("%1 %2 %3").arg(makkelijk).arg(gewoon).arg(uitdagend)));
}

void TstOpMaat::nooitTweeKeerDezelfdeSom()
{
    // The always-wrong child sits among the smallest targets, where an item has one sum only.
    for (const Kind &kind : {SnelFout, SnelGoed, TotEnMet(3)}) {
        OpMaatModel model;
        const Verloop v = Oefen(model, 1500, kind);
        for (size_t i = 1; i < v.oefeningen.size(); ++i) {
            const Oefenstaat &a = v.oefeningen[i - 1], &b = v.oefeningen[i];
            QVERIFY2(a.Getal1 != b.Getal1 || a.Niveau != b.Niveau || a.Getal2 != b.Getal2,
                     qPrintable(b.Getal1 + u' ' + b.Getal2));
            QCOMPARE(b.AantalOef, a.AantalOef + 1);
        }
    }
}

void TstOpMaat::gegevenGetalInZijnDeel_data()
{
    QTest::addColumn<int>("doel");
    QTest::addColumn<int>("niveau");
    QTest::newRow("tot 10, eenheden") << 10 << 1;
    QTest::newRow("tot 4, eenheden") << 4 << 1;
    QTest::newRow("tot 3, eenheden") << 3 << 1;
    QTest::newRow("tot 2, eenheden") << 2 << 1;
    QTest::newRow("tot 1, eenheden") << 1 << 1;
    QTest::newRow("tot 30, tienden") << 30 << 2;
    QTest::newRow("tot 7, duizendsten") << 7 << 4;
    QTest::newRow("tot 2, honderdsten") << 2 << 3;
    QTest::newRow("tot 1, tienden") << 1 << 2;
}

void TstOpMaat::gegevenGetalInZijnDeel()
{
    QFETCH(int, doel);
    QFETCH(int, niveau);
    Toeval toeval = VastToeval(5);
    for (int deel = 0; deel < OpMaatModel::AantalDelen; ++deel) {
        const int nummer = OpMaatModel::Nummer({doel, niveau, deel});
        if (!OpMaatModel::Bestaat(nummer))
            continue;
        QSet<QString> gezien;
        for (int i = 0; i < 300; ++i) {
            Oefenstaat staat;
            ::NieuweOefening(staat, Instellingen{doel, niveau, false, false}, toeval, Getallen,
                             {deel, OpMaatModel::AantalDelen});
            // The exercise keeps the generator's rules: it adds up, and its item is the one asked.
            QCOMPARE(Getallen.Formatteer(Getallen.Schrijf(Getallen.Lees(staat.Getal2) +
                                                          Getallen.Lees(staat.Getal3)),
                                         GetalTekst::Decimalen(niveau)),
                     Getallen.Formatteer(QString::number(doel), GetalTekst::Decimalen(niveau)));
            const auto item = OpMaatModel::ItemVan(doel, niveau, staat.Getal2);
            QVERIFY(item);
            // A draw on the edge of a part may round into the next one.
            QVERIFY2(*item == nummer || (niveau > 1 && *item == nummer + 1),
                     qPrintable(staat.Getal2));
            gezien.insert(staat.Getal2);
        }
        QVERIFY(gezien.size() >= std::min(OpMaatModel::AantalSommen(nummer), 5));
    }
}

void TstOpMaat::heelBereikZonderDeelZoalsAltijd()
{
    // Without a part the generator draws exactly as the settings' drill: the same exercises.
    for (int niveau = 1; niveau <= 4; ++niveau) {
        Toeval a = VastToeval(11), b = VastToeval(11);
        Oefenstaat sa, sb;
        for (int i = 0; i < 50; ++i) {
            const Instellingen inst{3 + i % 28, niveau, true, true};
            ::NieuweOefening(sa, inst, a, Getallen);
            ::NieuweOefening(sb, inst, b, Getallen, {0, 1});
            QCOMPARE(sa.Knoppen, sb.Knoppen);
            QCOMPARE(sa.Getal2, sb.Getal2);
        }
    }
}

void TstOpMaat::herhalingGelijkAanStapVoorStap()
{
    OpMaatModel stapVoorStap;
    // A mixed child: right and wrong, fast and slow, now and then a time-out.
    const Verloop v = Oefen(stapVoorStap, 500, [](const Oefenstaat &s, int n) {
        if (n % 17 == 0)
            return AntwoordOp(s, false, 5000, true);
        return AntwoordOp(s, (n * 7) % 10 < 7, 300 + (n * 131) % 6000);
    });
    OpMaatModel herhaald;
    for (const OpMaatAntwoord &a : v.antwoorden)
        QVERIFY(herhaald.Verwerk(a));
    QVERIFY(herhaald == stapVoorStap);
    QCOMPARE(herhaald.AantalAntwoorden(), 500);

    // Another order is another history: order matters, so the history's own order must be kept.
    OpMaatModel omgekeerd;
    for (auto it = v.antwoorden.rbegin(); it != v.antwoorden.rend(); ++it)
        omgekeerd.Verwerk(*it);
    QVERIFY(!(omgekeerd == stapVoorStap));
}

void TstOpMaat::bewarenEnHerstellen()
{
    OpMaatModel model;
    Oefen(model, 120, TotEnMet(15));
    OpMaatModel terug;
    QVERIFY(terug.Herstel(model.Bewaar()));
    QVERIFY(terug == model);
    // Both choose the same next exercises from the same draws.
    Toeval a = VastToeval(3), b = VastToeval(3);
    Oefenstaat sa, sb;
    for (int i = 0; i < 20; ++i) {
        model.NieuweOefening(sa, Instellingen{}, 0.75, a, Getallen);
        terug.NieuweOefening(sb, Instellingen{}, 0.75, b, Getallen);
        QCOMPARE(sa.Knoppen, sb.Knoppen);
    }
}

void TstOpMaat::vreemdeWaardenOvergeslagen_data()
{
    QTest::addColumn<int>("doel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("gegeven");
    QTest::addColumn<bool>("juist");
    QTest::addColumn<bool>("tijdOm");
    QTest::addColumn<qint64>("duur");
    QTest::newRow("doel 0") << 0 << 1 << "3" << true << false << qint64(900);
    QTest::newRow("doel 31") << 31 << 1 << "3" << true << false << qint64(900);
    QTest::newRow("doel negatief") << -4 << 1 << "3" << true << false << qint64(900);
    QTest::newRow("niveau 0") << 10 << 0 << "3" << true << false << qint64(900);
    QTest::newRow("niveau 5") << 10 << 5 << "3" << true << false << qint64(900);
    QTest::newRow("leeg gegeven") << 10 << 1 << "" << true << false << qint64(900);
    QTest::newRow("tekst") << 10 << 1 << "drie" << true << false << qint64(900);
    QTest::newRow("twee komma's") << 10 << 2 << "3,7,1" << true << false << qint64(900);
    QTest::newRow("min") << 10 << 1 << "-3" << true << false << qint64(900);
    QTest::newRow("exponent") << 10 << 2 << "1e1" << true << false << qint64(900);
    QTest::newRow("boven het doel") << 10 << 1 << "12" << true << false << qint64(900);
    QTest::newRow("breuk op eenheden") << 10 << 1 << "3,5" << true << false << qint64(900);
    QTest::newRow("emoji") << 10 << 1 << QStringLiteral("3\U0001F600") << true << false
                           << qint64(900);
    QTest::newRow("3000 cijfers") << 10 << 1 << QString(3000, u'1') << true << false << qint64(900);
    QTest::newRow("SQL") << 10 << 1 << "3'); DROP TABLE antwoorden;--" << true << false
                         << qint64(900);
    QTest::newRow("negatieve duur") << 10 << 1 << "3" << true << false << qint64(-1);
    QTest::newRow("juist en tijd om") << 10 << 1 << "3" << true << true << qint64(5000);
}

void TstOpMaat::vreemdeWaardenOvergeslagen()
{
    QFETCH(int, doel);
    QFETCH(int, niveau);
    QFETCH(QString, gegeven);
    QFETCH(bool, juist);
    QFETCH(bool, tijdOm);
    QFETCH(qint64, duur);
    OpMaatModel model;
    Oefen(model, 30, TotEnMet(10));
    const OpMaatModel voor = model;
    QVERIFY(!model.Verwerk({doel, niveau, gegeven, juist, tijdOm, duur}));
    QVERIFY(model == voor);
    // A good answer after it counts as ever.
    QVERIFY(model.Verwerk({10, 1, QStringLiteral("3"), true, false, 900}));
    QCOMPARE(model.AantalAntwoorden(), voor.AantalAntwoorden() + 1);
}

void TstOpMaat::vreemdeToestandGeweigerd()
{
    OpMaatModel model;
    Oefen(model, 40, TotEnMet(10));
    const OpMaatModel voor = model;
    const OpMaatModel::Toestand goed = model.Bewaar();
    std::vector<std::function<void(OpMaatModel::Toestand &)>> fouten = {
        [](auto &t) { t.Vaardigheid = std::nan(""); },
        [](auto &t) { t.Vaardigheid = 1e9; },
        [](auto &t) { t.Aantal = -1; },
        [](auto &t) { t.Moeilijkheid.pop_back(); },
        [](auto &t) { t.AantalOpItem.push_back(1); },
        [](auto &t) { t.Moeilijkheid[7] = std::numeric_limits<double>::infinity(); },
        [](auto &t) { t.Moeilijkheid[7] = 40; },
        [](auto &t) { t.AantalOpItem[3] = -2; },
        // The answers per item no longer add up to hers.
        [](auto &t) { t.AantalOpItem[5] += 1; },
        [](auto &t) { t.Aantal += 1; },
        // An item that cannot be drawn ("tot 1", eenheden, last part) has no answers.
        [](auto &t) {
            t.AantalOpItem[2] += 1;
            t.Aantal += 1;
        },
    };
    for (const auto &fout : fouten) {
        OpMaatModel::Toestand t = goed;
        fout(t);
        QVERIFY(!model.Herstel(t));
        QVERIFY(model == voor);
    }
}

void TstOpMaat::begrensd_data()
{
    QTest::addColumn<int>("soort");
    QTest::newRow("altijd tijd om") << 0;
    QTest::newRow("altijd snel fout") << 1;
    QTest::newRow("altijd snel goed") << 2;
}

void TstOpMaat::begrensd()
{
    QFETCH(int, soort);
    const Kind kinderen[] = {TijdOm, SnelFout, SnelGoed};
    OpMaatModel model;
    Oefen(model, 3000, kinderen[soort]);
    QVERIFY(std::isfinite(model.Vaardigheid()));
    QVERIFY(model.Vaardigheid() >= OpMaatModel::Ondergrens);
    QVERIFY(model.Vaardigheid() <= OpMaatModel::Bovengrens);
    for (int i = 0; i < OpMaatModel::AantalItems; ++i) {
        QVERIFY(std::abs(model.Moeilijkheid(i) - OpMaatModel::StartMoeilijkheid(i)) <=
                OpMaatModel::ItemMarge + 1e-12);
    }
    // What it learned can be stored and read back: it stays within what is accepted.
    OpMaatModel terug;
    QVERIFY(terug.Herstel(model.Bewaar()));
}

void TstOpMaat::score_data()
{
    QTest::addColumn<bool>("juist");
    QTest::addColumn<bool>("tijdOm");
    QTest::addColumn<qint64>("duur");
    QTest::addColumn<double>("score");
    QTest::newRow("meteen goed") << true << false << qint64(0) << 1.0;
    QTest::newRow("goed na 1 s") << true << false << qint64(1000) << 0.8;
    QTest::newRow("fout na 1 s") << false << false << qint64(1000) << -0.8;
    QTest::newRow("goed na 5 s") << true << false << qint64(5000) << 0.0;
    QTest::newRow("goed na een minuut") << true << false << qint64(60000) << 0.0;
    QTest::newRow("fout na een minuut") << false << false << qint64(60000) << 0.0;
    QTest::newRow("tijd om") << false << true << qint64(5000) << 0.0;
}

void TstOpMaat::score()
{
    QFETCH(bool, juist);
    QFETCH(bool, tijdOm);
    QFETCH(qint64, duur);
    QFETCH(double, score);
    QCOMPARE(OpMaatModel::Score(juist, tijdOm, duur), score);
}

void TstOpMaat::klasVoorEenOngezienItem()
{
    // A child who knows "tot 10" well; her class finds "tot 15" in whole numbers, the middle part,
    // much harder than the program would start it.
    OpMaatModel model;
    Oefen(model, 60, TotEnMet(10));
    const int item = OpMaatModel::Nummer({15, 1, 1});
    QCOMPARE(model.AantalOpItem(item), 0);
    const double start = OpMaatModel::StartMoeilijkheid(item);
    const double kansZonder = model.Kans(item);
    model.ZetKlasMoeilijkheden({{item, start + 1.5}});
    QCOMPARE(model.GebruikteMoeilijkheid(item), start + 1.5);
    QCOMPARE(model.KlasMoeilijkheid(item), start + 1.5);
    QVERIFY(model.Kans(item) < kansZonder - 0.1);
    // Her own answers take over: the class counts less with every one, and not at all from
    // KlasTot on.
    double verschil = std::abs(model.GebruikteMoeilijkheid(item) - model.Moeilijkheid(item));
    for (int n = 1; n <= OpMaatModel::KlasTot; ++n) {
        QVERIFY(model.Verwerk(OpItem(item, n % 3 != 0)));
        const double nu = std::abs(model.GebruikteMoeilijkheid(item) - model.Moeilijkheid(item));
        QVERIFY2(nu < verschil, qPrintable(QString::number(n)));
        verschil = nu;
    }
    QCOMPARE(model.AantalOpItem(item), OpMaatModel::KlasTot);
    QCOMPARE(model.GebruikteMoeilijkheid(item), model.Moeilijkheid(item));
    QCOMPARE(model.Kans(item),
             OpMaatModel::KansJuist(model.Vaardigheid() - model.Moeilijkheid(item)));
    // Items the class says nothing of are her own as before.
    const int ander = OpMaatModel::Nummer({12, 1, 0});
    QCOMPARE(model.GebruikteMoeilijkheid(ander), model.Moeilijkheid(ander));
}

void TstOpMaat::klasStuurtDeKeuze()
{
    // The same child with and without her class's figures: the target and level she is asked
    // most, when her class finds it much harder than the start values say, comes far less often.
    OpMaatModel eigen;
    Oefen(eigen, 80, TotEnMet(12));
    auto telling = [](const OpMaatModel &model) {
        Toeval toeval = VastToeval(7);
        QMap<QPair<int, int>, int> keer;
        for (int i = 0; i < 400; ++i) {
            const OpMaatModel::Item item = model.Kies(0.75, toeval);
            ++keer[{item.Doelgetal, item.Niveau}];
        }
        return keer;
    };
    const auto zonder = telling(eigen);
    QPair<int, int> vaakst = zonder.firstKey();
    for (auto it = zonder.cbegin(); it != zonder.cend(); ++it) {
        if (it.value() > zonder.value(vaakst))
            vaakst = it.key();
    }
    QVERIFY2(zonder.value(vaakst) >= 60, qPrintable(QString::number(zonder.value(vaakst))));
    QList<QPair<int, double>> klas;
    for (int deel = 0; deel < OpMaatModel::AantalDelen; ++deel) {
        const int zwaar = OpMaatModel::Nummer({vaakst.first, vaakst.second, deel});
        klas.append({zwaar, OpMaatModel::StartMoeilijkheid(zwaar) + 2});
    }
    OpMaatModel metKlas = eigen;
    metKlas.ZetKlasMoeilijkheden(klas);
    const int met = telling(metKlas).value(vaakst);
    QVERIFY2(met * 5 < zonder.value(vaakst),
             qPrintable(QStringLiteral("%1 %2").arg(met).arg(zonder.value(vaakst))));
    // Empty again: the built-in start values alone.
    metKlas.ZetKlasMoeilijkheden({});
    QCOMPARE(telling(metKlas), zonder);
}

void TstOpMaat::klasVerandertHaarRatingsNiet()
{
    // What is learned of her is hers alone: the same answers with or without (or with other)
    // figures of her class give the same ratings, so a replay of her history stays exact.
    OpMaatModel zonder;
    const Verloop v = Oefen(zonder, 300, [](const Oefenstaat &s, int n) {
        return AntwoordOp(s, (n * 7) % 10 < 7, 400 + (n * 211) % 5000);
    });
    OpMaatModel met;
    QList<QPair<int, double>> klas;
    for (int i = 0; i < OpMaatModel::AantalItems; i += 2)
        klas.append({i, OpMaatModel::StartMoeilijkheid(i) + (i % 4 ? 1.0 : -1.0)});
    met.ZetKlasMoeilijkheden(klas);
    for (size_t n = 0; n < v.antwoorden.size(); ++n) {
        if (n == 150)
            met.ZetKlasMoeilijkheden({});
        met.Verwerk(v.antwoorden[n]);
    }
    QVERIFY(met == zonder);
}

void TstOpMaat::vreemdeKlasWaarden_data()
{
    // What a server (or anyone who can act as one) may hand: each is left out or kept in bounds.
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("waarde");
    QTest::addColumn<double>("verwacht"); // NaN: left out
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int item = OpMaatModel::Nummer({10, 2, 1});
    const double start = OpMaatModel::StartMoeilijkheid(item);
    QTest::newRow("gewoon") << item << start + 0.5 << start + 0.5;
    QTest::newRow("geen getal") << item << nan << nan;
    QTest::newRow("oneindig") << item << std::numeric_limits<double>::infinity() << nan;
    QTest::newRow("ver weg") << item << 1e9 << start + OpMaatModel::ItemMarge;
    QTest::newRow("ver onder") << item << -1e9 << start - OpMaatModel::ItemMarge;
    QTest::newRow("item onder nul") << -1 << 0.0 << nan;
    QTest::newRow("item te groot") << OpMaatModel::AantalItems << 0.0 << nan;
    // "tot 1" has one given number, in the first part only.
    QTest::newRow("item dat niet bestaat") << OpMaatModel::Nummer({1, 1, 2}) << 0.0 << nan;
}

void TstOpMaat::vreemdeKlasWaarden()
{
    QFETCH(int, item);
    QFETCH(double, waarde);
    QFETCH(double, verwacht);
    OpMaatModel model;
    const OpMaatModel zonder;
    model.ZetKlasMoeilijkheden({{item, waarde}});
    for (int i = 0; i < OpMaatModel::AantalItems; ++i) {
        if (i == item && !std::isnan(verwacht)) {
            QCOMPARE(model.GebruikteMoeilijkheid(i), verwacht);
            continue;
        }
        QVERIFY(std::isnan(model.KlasMoeilijkheid(i)));
        QCOMPARE(model.GebruikteMoeilijkheid(i), zonder.GebruikteMoeilijkheid(i));
    }
}

QTEST_GUILESS_MAIN(TstOpMaat)
#include "tst_opmaat.moc"
