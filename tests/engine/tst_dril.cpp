#include <QSignalSpy>
#include <QTest>

#include "Dril.h"
#include "Toeval.h"

using Fase = Dril::Fase;
using Pauze = Dril::Pauze;

Q_DECLARE_METATYPE(Uitkomst)
Q_DECLARE_METATYPE(Oefenstaat)

// The drill without a window, told through its events: ticks and the clock are driven by the
// test; the system's clock is once waited on as an event.
class TstDril : public QObject
{
    Q_OBJECT

    // A drill with a fixed generator and clocks the test moves on.
    struct Proefdril {
        Toeval toeval{20240611};
        Handklok klok{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
        Dril dril{toeval, klok};
        QSignalSpy seconden{&dril, &Dril::SecondenVeranderd};
        QSignalSpy oordelen{&dril, &Dril::Beoordeeld};
        QSignalSpy oefeningen{&dril, &Dril::OefeningGemaakt};
        QSignalSpy geluiden{&dril, &Dril::SpeelGeluid};
        QSignalSpy boxen{&dril, &Dril::ToonOordeel};
        QSignalSpy meldingen{&dril, &Dril::ToonMelding};

        explicit Proefdril(bool getimed = true, bool naam = true)
        {
            toeval.ZetKlok([] { return quint64(20240611); });
            dril.ZetTijd(getimed);
            if (naam)
                dril.NaamGegeven();
            dril.Start();
        }
        void Tik(int keer)
        {
            for (int i = 0; i < keer; ++i)
                dril.Tik();
        }
        // The monotonic clock set to `ms`; the countdown's seconds due meanwhile go by.
        void ZetNu(qint64 ms) { klok.Verder(ms - klok.Monotoon()); }
        // The effect ends, the box opens, the child closes it: the next exercise.
        void Verder(int keuze = 0)
        {
            dril.GeluidAfgelopen();
            dril.OordeelGesloten(keuze);
        }
        int Knop(bool juist) const
        {
            const Oefenstaat &s = dril.Staat();
            for (int i = 0; i < 4; ++i) {
                if ((s.Knoppen[i] == s.Getal3) == juist)
                    return i;
            }
            return -1;
        }
        Uitslag LaatsteOordeel() const { return oordelen.last().first().value<Uitslag>(); }
    };

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Uitslag>();
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    }

    // A second on the clock is a second of the countdown.
    void seconde()
    {
        Proefdril d(true, false);
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!d.dril.AftellenLoopt());
        d.dril.NaamGegeven();
        d.seconden.clear();
        d.klok.Verder(999);
        QCOMPARE(d.seconden.size(), 0);
        d.klok.Verder(1);
        QCOMPARE(d.seconden.size(), 1);
        QCOMPARE(d.dril.Staat().Seconden, qint16(4));
        d.klok.Verder(4000);
        QCOMPARE(d.oordelen.size(), 1);
        QCOMPARE(d.LaatsteOordeel().Resultaat, Uitkomst::TijdOm);
    }

    // The system's clock counts too; waited on as an event, not timed.
    void echteTimerTelt()
    {
        Toeval toeval(20240611);
        Systeemklok klok;
        Dril dril(toeval, klok);
        QSignalSpy seconden(&dril, &Dril::SecondenVeranderd);
        dril.NaamGegeven();
        dril.Start();
        QVERIFY(dril.AftellenLoopt());
        seconden.clear();
        QVERIFY(seconden.wait(5000));
        QCOMPARE(seconden.first().first().toInt(), 4);
        QCOMPARE(dril.Staat().Seconden, qint16(4));
    }

    // A new drill: score and counter from 0, the first exercise counted, settings as chosen.
    void start()
    {
        Proefdril d;
        QCOMPARE(d.oefeningen.size(), 1);
        const Oefenstaat &s = d.dril.Staat();
        QCOMPARE(s.AantalOef, 1);
        QCOMPARE(s.Score, 0);
        QCOMPARE(s.Getal1, QStringLiteral("10"));
        QCOMPARE(s.Niveau, 1);
        QCOMPARE(d.seconden.size(), 1);
        QCOMPARE(d.seconden.first().first().toInt(), 5);

        QVERIFY(d.dril.Antwoord(d.Knop(true)));
        d.Verder(0);
        QCOMPARE(s.AantalOef, 2);
        QVERIFY(s.Score > 0);
        // The settings panel closed with another target and level: a new drill.
        d.dril.ZetDoelgetal(20);
        d.dril.ZetNiveauOptie(3);
        d.dril.Start();
        QCOMPARE(s.AantalOef, 1);
        QCOMPARE(s.Score, 0);
        QCOMPARE(s.Getal1, QStringLiteral("20"));
        QCOMPARE(s.Niveau, 3);
        QCOMPARE(s.Getal3.section(QLatin1Char(','), 1).size(), 2);
    }

    // Everything about a judged exercise is in its one event, and the next exercise waits for
    // the box to be closed.
    void oordeel_data()
    {
        QTest::addColumn<Uitkomst>("uitkomst");
        QTest::addColumn<int>("optie");
        QTest::addColumn<int>("doel");
        QTest::addColumn<bool>("getimed");
        QTest::addColumn<int>("punten");
        QTest::newRow("juist, niveau 3, 20, getimed") << Uitkomst::Juist << 3 << 20 << true << 5;
        QTest::newRow("juist, niveau 1, 15") << Uitkomst::Juist << 1 << 15 << false << 1;
        QTest::newRow("juist, niveau 1, 16") << Uitkomst::Juist << 1 << 16 << false << 2;
        QTest::newRow("fout") << Uitkomst::NietJuist << 2 << 10 << true << 0;
        QTest::newRow("tijd om") << Uitkomst::TijdOm << 4 << 30 << true << 0;
    }
    void oordeel()
    {
        QFETCH(Uitkomst, uitkomst);
        QFETCH(int, optie);
        QFETCH(int, doel);
        QFETCH(bool, getimed);
        QFETCH(int, punten);
        Proefdril d(getimed);
        d.dril.ZetNiveauOptie(optie);
        d.dril.ZetDoelgetal(doel);
        d.dril.Start();
        d.oefeningen.clear();
        const Oefenstaat &s = d.dril.Staat();
        const Oefenstaat voor = s;
        d.klok.Verder(2500);
        const int knop = d.Knop(uitkomst == Uitkomst::Juist);
        if (uitkomst == Uitkomst::TijdOm)
            d.Tik(5);
        else
            QVERIFY(d.dril.Antwoord(knop));

        QCOMPARE(d.oordelen.size(), 1);
        const Uitslag u = d.LaatsteOordeel();
        QCOMPARE(u.Resultaat, uitkomst);
        QCOMPARE(u.Doelgetal, QString::number(doel));
        QCOMPARE(u.Niveau, optie);
        QCOMPARE(u.Gegeven, voor.Getal2);
        QCOMPARE(u.JuistAntwoord, voor.Getal3);
        QCOMPARE(u.Knoppen, voor.Knoppen);
        QCOMPARE(u.AantalOef, 1);
        QCOMPARE(u.Knop, uitkomst == Uitkomst::TijdOm ? -1 : knop);
        QCOMPARE(u.Antwoord, uitkomst == Uitkomst::TijdOm ? QString() : voor.Knoppen[knop]);
        QCOMPARE(u.Punten, punten);
        QCOMPARE(u.Score, punten);
        QCOMPARE(s.Score, punten);
        QCOMPARE(u.DuurMs, 2500);
        QCOMPARE(u.Getimed, getimed);
        QVERIFY(u.Geluid);
        QCOMPARE(u.Moment, QDateTime(QDate(2026, 3, 2), QTime(9, 30, 2, 500), Qt::UTC));
        QCOMPARE(u.Titel, uitkomst == Uitkomst::Juist ? QStringLiteral("PRIMA !")
                                                      : QStringLiteral("OEPS !"));
        QVERIFY(u.Tekst.endsWith(QStringLiteral("Probeer het volgende getal eens te vinden.")));
        QVERIFY(u.Tekst.contains(QStringLiteral("Je moet %1 bij %2 tellen om %3 te krijgen.")
                                     .arg(voor.Getal3, voor.Getal2, voor.Getal1)));

        // Nothing moves on behind the effect and the box.
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpGeluid);
        QCOMPARE(d.oefeningen.size(), 0);
        QCOMPARE(s.AantalOef, 1);
        d.Verder(0x400);
        QCOMPARE(s.BerichtKeuze, 0x400);
        QCOMPARE(d.oefeningen.size(), 1);
        QCOMPARE(s.AantalOef, 2);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        // A second close of the same box makes no second exercise.
        d.Verder(0x400);
        QCOMPARE(s.AantalOef, 2);
    }

    // The points follow the options at the moment of the answer; the level told is that of the
    // exercise answered. A new target waits for the next exercise.
    void instellingenTijdensOefening()
    {
        Proefdril d(false);
        d.dril.ZetNiveauOptie(4);
        d.dril.ZetTijd(true);
        d.dril.ZetDoelgetal(16);
        QCOMPARE(d.dril.Staat().Getal1, QStringLiteral("10"));
        QVERIFY(d.dril.Antwoord(d.Knop(true)));
        const Uitslag u = d.LaatsteOordeel();
        QCOMPARE(u.Niveau, 1);
        QCOMPARE(u.Punten, 4 + 1);
        QVERIFY(!u.Getimed);
        d.dril.ZetGeluid(false);
        d.Verder(0);
        QCOMPARE(d.dril.Staat().Getal1, QStringLiteral("16"));
        QCOMPARE(d.dril.Staat().Niveau, 4);
        QVERIFY(d.dril.AftellenLoopt());
        QVERIFY(d.dril.Antwoord(d.Knop(false)));
        QVERIFY(!d.LaatsteOordeel().Geluid);
        QVERIFY(d.LaatsteOordeel().Getimed);
    }

    // The time to answer counts while the exercise can be answered: not behind the name prompt,
    // nor while help or settings hold it.
    void bedenktijd()
    {
        Proefdril d(true, false);
        d.ZetNu(4000);
        d.dril.NaamGegeven();
        d.ZetNu(5000);
        d.dril.Pauzeer(Pauze::Help);
        d.ZetNu(60000);
        d.dril.KlikOpAchtergrond();
        d.ZetNu(61500);
        QVERIFY(d.dril.Antwoord(0));
        QCOMPARE(d.LaatsteOordeel().DuurMs, 2500);

        d.ZetNu(70000);
        d.Verder(0);
        d.ZetNu(70800);
        d.Tik(5);
        QCOMPARE(d.LaatsteOordeel().Resultaat, Uitkomst::TijdOm);
        QCOMPARE(d.LaatsteOordeel().DuurMs, 800);
    }

    // The first exercise is made before the name prompt opens: it waits for the prompt.
    void wachtOpNaam()
    {
        Proefdril d(true, false);
        QCOMPARE(d.seconden.size(), 1);
        QCOMPARE(d.seconden.first().first().toInt(), 5);
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!d.dril.AftellenLoopt());
        d.Tik(1);
        QCOMPARE(d.dril.Staat().Seconden, qint16(5));
        // Settings closed behind the prompt make a new drill: still waiting.
        d.dril.Start();
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!d.dril.AftellenLoopt());

        d.dril.NaamGegeven();
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        d.dril.NaamGegeven();
        QVERIFY(d.dril.AftellenLoopt());
    }

    // Ticks show 4, 3, 2, 1 and 0; the tick that shows 0 is the time-out, once.
    void tijdOm()
    {
        Proefdril d;
        d.seconden.clear();
        d.Tik(4);
        QCOMPARE(d.oordelen.size(), 0);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        d.Tik(1);
        QList<int> getoond;
        for (const auto &s : d.seconden)
            getoond << s.first().toInt();
        QCOMPARE(getoond, QList<int>({4, 3, 2, 1, 0}));
        QCOMPARE(d.oordelen.size(), 1);
        QCOMPARE(d.LaatsteOordeel().Resultaat, Uitkomst::TijdOm);
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpGeluid);
        QVERIFY(!d.dril.AftellenLoopt());

        // A tick that was already on its way counts nothing and judges nothing.
        d.Tik(3);
        QCOMPARE(d.dril.Staat().Seconden, qint16(0));
        QCOMPARE(d.oordelen.size(), 1);
        QVERIFY(!d.dril.Antwoord(0));

        d.Verder(0);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        QCOMPARE(d.seconden.last().first().toInt(), 5);
    }

    // One judgement per exercise, however the second attempt comes.
    void eenOordeel_data()
    {
        QTest::addColumn<bool>("doorTijd");
        QTest::addColumn<bool>("dadelijkKlik");
        QTest::newRow("antwoord, dan nog een antwoord") << false << true;
        QTest::newRow("antwoord, dan een tik") << false << false;
        QTest::newRow("tijd om, dan een antwoord") << true << true;
        QTest::newRow("tijd om, dan nog een tik") << true << false;
    }
    void eenOordeel()
    {
        QFETCH(bool, doorTijd);
        QFETCH(bool, dadelijkKlik);
        Proefdril d;
        d.Tik(1);
        if (doorTijd)
            d.Tik(4);
        else
            QVERIFY(d.dril.Antwoord(0));
        QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpGeluid);
        QVERIFY(!d.dril.AftellenLoopt());
        const qint16 voor = d.dril.Staat().Seconden;
        const qint32 score = d.dril.Staat().Score;

        if (dadelijkKlik)
            QVERIFY(!d.dril.Antwoord(d.Knop(true)));
        else
            d.Tik(1);
        QCOMPARE(d.dril.Staat().Seconden, voor);
        QCOMPARE(d.dril.Staat().Score, score);
        QCOMPARE(d.oordelen.size(), 1);
        // A background click does not start the countdown of a judged exercise.
        d.dril.KlikOpAchtergrond();
        QVERIFY(!d.dril.AftellenLoopt());

        d.Verder(0);
        QVERIFY(d.dril.Antwoord(0));
        QCOMPARE(d.oordelen.size(), 2);
    }

    // Help, the settings panel and the music choice hold the exercise while they are open: its
    // countdown with the seconds it has left, and its answers. Closed, it goes on from there; a
    // click on the background closes help, not a panel.
    void pauze_data()
    {
        QTest::addColumn<Pauze>("reden");
        QTest::newRow("help") << Pauze::Help;
        QTest::newRow("instellingen") << Pauze::Instellingen;
        QTest::newRow("muziekkeuze") << Pauze::Muziekkeuze;
    }
    void pauze()
    {
        QFETCH(Pauze, reden);
        Proefdril d;
        d.klok.Verder(2000);
        d.dril.Pauzeer(reden);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Gepauzeerd);
        QCOMPARE(d.dril.HuidigePauze(), reden);
        QVERIFY(d.dril.PaneelOpen());
        QVERIFY(!d.dril.AftellenLoopt());
        d.klok.Verder(60000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(3));
        QVERIFY(!d.dril.KanAntwoorden());
        QVERIFY(!d.dril.Antwoord(d.Knop(true)));
        QCOMPARE(d.oordelen.size(), 0);
        // Showing the window again is no reason to go on.
        d.dril.ZetVerborgen(true);
        d.dril.ZetVerborgen(false);
        QVERIFY(!d.dril.AftellenLoopt());

        d.dril.KlikOpAchtergrond();
        QCOMPARE(d.dril.AftellenLoopt(), reden == Pauze::Help);
        d.dril.Hervat(reden);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        d.klok.Verder(1000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(2));
        QVERIFY(d.dril.Antwoord(0));
    }

    // Two things open over the exercise: it goes on when both are closed, and the next exercise
    // waits too while they are.
    void tweePauzes()
    {
        Proefdril d;
        d.dril.Pauzeer(Pauze::Help);
        d.dril.Pauzeer(Pauze::Muziekkeuze);
        d.dril.Hervat(Pauze::Help);
        QCOMPARE(d.dril.HuidigePauze(), Pauze::Muziekkeuze);
        QVERIFY(!d.dril.AftellenLoopt());
        d.dril.Pauzeer(Pauze::Instellingen);
        // The settings panel closes with a new drill, the music choice still open.
        d.dril.Hervat(Pauze::Instellingen);
        d.dril.Start();
        QCOMPARE(d.dril.HuidigeFase(), Fase::Gepauzeerd);
        QVERIFY(!d.dril.AftellenLoopt());
        QVERIFY(!d.dril.Antwoord(0));
        d.dril.Hervat(Pauze::Muziekkeuze);
        QVERIFY(d.dril.AftellenLoopt());
        QVERIFY(d.dril.Antwoord(0));
    }

    // Behind the information window the countdown waits with the seconds it has left.
    void verborgen()
    {
        Proefdril d;
        d.Tik(2);
        d.dril.ZetVerborgen(true);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Gepauzeerd);
        QCOMPARE(d.dril.HuidigePauze(), Pauze::Verborgen);
        QVERIFY(!d.dril.AftellenLoopt());
        d.Tik(1);
        d.dril.KlikOpAchtergrond();
        QVERIFY(!d.dril.AftellenLoopt());
        QCOMPARE(d.dril.Staat().Seconden, qint16(3));

        d.dril.ZetVerborgen(false);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        QCOMPARE(d.dril.Staat().Seconden, qint16(3));
    }

    // What happens while hidden waits for the showing too.
    void verborgenVoorDeStart_data()
    {
        QTest::addColumn<bool>("naamLaterGegeven");
        QTest::newRow("nieuwe oefening") << false;
        QTest::newRow("naam gegeven") << true;
    }
    void verborgenVoorDeStart()
    {
        QFETCH(bool, naamLaterGegeven);
        Toeval t(1);
        Handklok klok;
        Dril dril(t, klok);
        if (!naamLaterGegeven)
            dril.NaamGegeven();
        dril.ZetVerborgen(true);
        dril.Start();
        if (naamLaterGegeven)
            dril.NaamGegeven();
        QCOMPARE(dril.HuidigeFase(), Fase::Gepauzeerd);
        QVERIFY(!dril.AftellenLoopt());
        dril.ZetVerborgen(false);
        QVERIFY(dril.AftellenLoopt());
    }

    // Without the timed mode nothing counts down, whatever is clicked.
    void zonderTijd()
    {
        Proefdril d(false);
        QCOMPARE(d.seconden.size(), 0);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(!d.dril.AftellenLoopt());
        const qint16 seconden = d.dril.Staat().Seconden;
        d.Tik(7);
        QCOMPARE(d.dril.Staat().Seconden, seconden);
        QCOMPARE(d.oordelen.size(), 0);
        d.dril.Pauzeer(Pauze::Help);
        d.dril.KlikOpAchtergrond();
        d.dril.ZetVerborgen(true);
        d.dril.ZetVerborgen(false);
        QVERIFY(!d.dril.AftellenLoopt());
        // Timed mode ticked during an untimed exercise: that exercise stays untimed.
        d.dril.ZetTijd(true);
        d.dril.KlikOpAchtergrond();
        QVERIFY(!d.dril.AftellenLoopt());
        QVERIFY(d.dril.Antwoord(0));
    }

    // The closing question stops everything for good, and is asked once.
    void sluiten_data()
    {
        QTest::addColumn<Fase>("fase");
        QTest::newRow("bezig") << Fase::Bezig;
        QTest::newRow("gepauzeerd") << Fase::Gepauzeerd;
        QTest::newRow("wacht op naam") << Fase::WachtOpNaam;
        QTest::newRow("wacht op geluid") << Fase::WachtOpGeluid;
        QTest::newRow("oordeel open") << Fase::OordeelOpen;
        QTest::newRow("melding open") << Fase::MeldingOpen;
    }
    void sluiten()
    {
        QFETCH(Fase, fase);
        Proefdril d(true, fase != Fase::WachtOpNaam);
        if (fase == Fase::Gepauzeerd)
            d.dril.Pauzeer(Pauze::Help);
        if (fase == Fase::WachtOpGeluid || fase == Fase::OordeelOpen)
            QVERIFY(d.dril.Antwoord(0));
        if (fase == Fase::OordeelOpen)
            d.dril.GeluidAfgelopen();
        if (fase == Fase::MeldingOpen)
            d.dril.Meld(QStringLiteral("SCORES"), QStringLiteral("Niet bewaard."));
        QCOMPARE(d.dril.HuidigeFase(), fase);
        QSignalSpy fasen(&d.dril, &Dril::FaseVeranderd);
        const Oefenstaat voor = d.dril.Staat();

        QVERIFY(d.dril.Sluit());
        QVERIFY(!d.dril.Sluit());
        QCOMPARE(fasen.size(), 1);
        QCOMPARE(fasen.first().first().value<Fase>(), Fase::Einde);
        QVERIFY(!d.dril.AftellenLoopt());
        d.dril.NaamGegeven();
        d.dril.Start();
        d.Verder(0);
        d.dril.KlikOpAchtergrond();
        d.dril.ZetVerborgen(false);
        d.Tik(5);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Einde);
        QVERIFY(!d.dril.AftellenLoopt());
        QVERIFY(!d.dril.Antwoord(0));
        QCOMPARE(d.dril.Staat().Seconden, voor.Seconden);
        QCOMPARE(d.dril.Staat().AantalOef, voor.AantalOef);
    }

    // The order of an answer: the effect, its end, the box, its closing, the next exercise.
    // Without sounds the box comes at once; an effect whose end is never told keeps the box away
    // for five seconds of the drill's clock at most, and an end told late changes nothing.
    void volgorde_data()
    {
        QTest::addColumn<bool>("geluid");
        QTest::addColumn<bool>("eindeGemeld");
        QTest::newRow("geluid, einde gemeld") << true << true;
        QTest::newRow("geluid, einde nooit gemeld") << true << false;
        QTest::newRow("zonder geluid") << false << false;
    }
    void volgorde()
    {
        QFETCH(bool, geluid);
        QFETCH(bool, eindeGemeld);
        Proefdril d;
        d.dril.ZetGeluid(geluid);
        QSignalSpy fasen(&d.dril, &Dril::FaseVeranderd);
        const int knop = d.Knop(false);
        QVERIFY(d.dril.Antwoord(knop));
        QCOMPARE(d.oordelen.size(), 1);
        QVERIFY(!d.dril.AftellenLoopt());
        if (geluid) {
            QCOMPARE(d.geluiden.size(), 1);
            QCOMPARE(d.geluiden.first().first().toBool(), false);
            QCOMPARE(d.dril.HuidigeFase(), Fase::WachtOpGeluid);
            QCOMPARE(d.boxen.size(), 0);
            if (eindeGemeld) {
                d.klok.Verder(300);
                QCOMPARE(d.boxen.size(), 0);
                d.dril.GeluidAfgelopen();
            } else {
                d.klok.Verder(Dril::LangsteGeluidMs - 1);
                QCOMPARE(d.boxen.size(), 0);
                d.klok.Verder(1);
            }
        }
        QCOMPARE(d.geluiden.size(), geluid ? 1 : 0);
        QCOMPARE(d.boxen.size(), 1);
        QCOMPARE(d.dril.HuidigeFase(), Fase::OordeelOpen);
        const Uitslag getoond = d.boxen.first().first().value<Uitslag>();
        QCOMPARE(getoond.Tekst, d.LaatsteOordeel().Tekst);
        QCOMPARE(getoond.Knop, knop);
        // Late ends, and ticks, while the box is open: nothing moves.
        d.dril.GeluidAfgelopen();
        d.klok.Verder(60000);
        QCOMPARE(d.boxen.size(), 1);
        QCOMPARE(d.oefeningen.size(), 1);
        QCOMPARE(d.dril.Staat().AantalOef, 1);

        d.dril.OordeelGesloten(0x400);
        QCOMPARE(d.oefeningen.size(), 2);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        d.dril.GeluidAfgelopen();
        QCOMPARE(d.boxen.size(), 1);
        QList<Fase> verloop;
        for (const auto &f : fasen)
            verloop << f.first().value<Fase>();
        QList<Fase> verwacht;
        if (geluid)
            verwacht << Fase::WachtOpGeluid;
        verwacht << Fase::OordeelOpen << Fase::Bezig;
        QCOMPARE(verloop, verwacht);
    }

    // A message waits while a box of the drill is open or the effect plays, comes one at a time,
    // and holds the countdown while it is open; no answer is taken behind it.
    void meldingen()
    {
        Proefdril d;
        d.Tik(1);
        QVERIFY(d.dril.Antwoord(d.Knop(true)));
        d.dril.Meld(QStringLiteral("SCORES"), QStringLiteral("een"));
        d.dril.Meld(QStringLiteral("SCORES"), QStringLiteral("twee"));
        QCOMPARE(d.meldingen.size(), 0);
        d.dril.GeluidAfgelopen();
        QCOMPARE(d.meldingen.size(), 0);
        d.dril.OordeelGesloten(0);
        QCOMPARE(d.meldingen.size(), 1);
        QCOMPARE(d.meldingen.first().at(1).toString(), QStringLiteral("een"));
        QCOMPARE(d.dril.HuidigeFase(), Fase::MeldingOpen);
        QCOMPARE(d.dril.HuidigePauze(), Pauze::Melding);
        QVERIFY(!d.dril.AftellenLoopt());
        QVERIFY(!d.dril.KanAntwoorden());
        QVERIFY(!d.dril.Antwoord(0));
        d.klok.Verder(10000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(5));

        d.dril.MeldingGesloten();
        QCOMPARE(d.meldingen.size(), 2);
        QCOMPARE(d.dril.HuidigeFase(), Fase::MeldingOpen);
        d.dril.MeldingGesloten();
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
        d.klok.Verder(1000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(4));
        // A second close tells nothing more.
        d.dril.MeldingGesloten();
        QCOMPARE(d.meldingen.size(), 2);

        // No message opens over help or the information window: it waits for them to close.
        d.dril.Pauzeer(Pauze::Help);
        d.dril.Meld(QStringLiteral("SCORES"), QStringLiteral("drie"));
        QCOMPARE(d.meldingen.size(), 2);
        d.dril.ZetVerborgen(true);
        d.dril.Hervat(Pauze::Help);
        QCOMPARE(d.meldingen.size(), 2);
        d.dril.ZetVerborgen(false);
        QCOMPARE(d.meldingen.size(), 3);
        QCOMPARE(d.dril.HuidigeFase(), Fase::MeldingOpen);
        d.dril.MeldingGesloten();
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.dril.AftellenLoopt());
    }

    // Reading aloud: the question of every exercise, and in timed mode its five seconds from the
    // moment it has been heard; the answer silences it; the judgement once its box is open.
    void voorlezen_data()
    {
        QTest::addColumn<bool>("getimed");
        QTest::addColumn<bool>("gezegdGemeld");
        QTest::newRow("getimed") << true << true;
        QTest::newRow("getimed, einde nooit gemeld") << true << false;
        QTest::newRow("zonder tijd") << false << true;
    }
    void voorlezen()
    {
        QFETCH(bool, getimed);
        QFETCH(bool, gezegdGemeld);
        Proefdril d(getimed, false);
        QSignalSpy vragen(&d.dril, &Dril::LeesVraagVoor);
        QSignalSpy oordelen(&d.dril, &Dril::LeesOordeelVoor);
        QSignalSpy zwijg(&d.dril, &Dril::Zwijg);
        d.dril.ZetVoorlezen(true);
        QCOMPARE(vragen.size(), 0); // no voice yet
        d.dril.ZetStemKlaar(true);
        QCOMPARE(vragen.size(), 0); // the name prompt is open
        d.dril.NaamGegeven();
        QCOMPARE(vragen.size(), 1);
        QCOMPARE(vragen.first().first().value<Oefenstaat>().Getal2, d.dril.Staat().Getal2);
        QVERIFY(!d.dril.AftellenLoopt());
        const qint16 seconden = d.dril.Staat().Seconden;
        const qint64 luisteren = gezegdGemeld ? 3500 : Dril::LangsteVraagMs;
        if (getimed) {
            QCOMPARE(d.dril.HuidigeFase(), Fase::Gepauzeerd);
            QCOMPARE(d.dril.HuidigePauze(), Pauze::Stem);
            QVERIFY(d.dril.KanAntwoorden());
            d.klok.Verder(luisteren);
            if (gezegdGemeld)
                d.dril.StemGezegd();
            QCOMPARE(d.dril.Staat().Seconden, qint16(5));
        } else {
            d.klok.Verder(luisteren);
        }
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QCOMPARE(d.dril.AftellenLoopt(), getimed);
        d.klok.Verder(1000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(getimed ? 4 : seconden));

        QVERIFY(d.dril.Antwoord(d.Knop(true)));
        QCOMPARE(zwijg.size(), 1);
        // Listening to the question is time to think.
        QCOMPARE(d.LaatsteOordeel().DuurMs, luisteren + 1000);
        QCOMPARE(oordelen.size(), 0);
        d.dril.GeluidAfgelopen();
        QCOMPARE(oordelen.size(), 1);
        QCOMPARE(oordelen.first().first().value<Uitslag>().Tekst, d.LaatsteOordeel().Tekst);
        // The judgement is not read on over the next exercise, whose question comes instead.
        d.dril.OordeelGesloten(0);
        QCOMPARE(zwijg.size(), 2);
        QCOMPARE(vragen.size(), 2);

        // Switched off: silence, and the countdown runs at once from then on.
        d.dril.ZetVoorlezen(false);
        QCOMPARE(zwijg.size(), 3);
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QCOMPARE(d.dril.AftellenLoopt(), getimed);
        QVERIFY(d.dril.Antwoord(0));
        d.Verder();
        QCOMPARE(vragen.size(), 2);
        QCOMPARE(d.dril.AftellenLoopt(), getimed);
    }

    // A voice found while an exercise waits for its answer reads its question once, and leaves
    // the countdown as it runs.
    void stemLaterGevonden()
    {
        Proefdril d;
        QSignalSpy vragen(&d.dril, &Dril::LeesVraagVoor);
        d.dril.ZetVoorlezen(true);
        QCOMPARE(vragen.size(), 0);
        d.klok.Verder(1000);
        d.dril.ZetStemKlaar(true);
        QCOMPARE(vragen.size(), 1);
        QVERIFY(d.dril.AftellenLoopt());
        d.dril.ZetStemKlaar(false);
        d.dril.ZetStemKlaar(true);
        QCOMPARE(vragen.size(), 1);
        // The next exercise's question comes with it.
        QVERIFY(d.dril.Antwoord(0));
        d.Verder();
        QCOMPARE(vragen.size(), 2);
    }

    // A voice still looked for when the name is given: the first question waits for it, its
    // five seconds with it, and is read once it is found; none found, or none found in time,
    // the countdown starts then. Switched off meanwhile, it starts at once.
    void stemGezocht_data()
    {
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("gevonden") << QStringLiteral("gevonden");
        QTest::newRow("geen stem") << QStringLiteral("geen");
        QTest::newRow("nooit gemeld") << QStringLiteral("nooit");
        QTest::newRow("voorlezen uit") << QStringLiteral("uit");
    }
    void stemGezocht()
    {
        QFETCH(QString, uitkomst);
        Proefdril d(true, false);
        QSignalSpy vragen(&d.dril, &Dril::LeesVraagVoor);
        d.dril.ZetVoorlezen(true);
        d.dril.ZetStemZoekt(true);
        d.dril.NaamGegeven();
        QCOMPARE(vragen.size(), 0);
        QVERIFY(!d.dril.AftellenLoopt());
        QCOMPARE(d.dril.HuidigePauze(), Pauze::Stem);
        QVERIFY(d.dril.KanAntwoorden());
        d.klok.Verder(3000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(5));

        if (uitkomst == QStringLiteral("gevonden")) {
            d.dril.ZetStemKlaar(true);
            d.dril.ZetStemZoekt(false);
            QCOMPARE(vragen.size(), 1);
            // Read from now on: the longest wait for it starts anew.
            d.klok.Verder(Dril::LangsteVraagMs - 1);
            QVERIFY(!d.dril.AftellenLoopt());
            d.dril.StemGezegd();
        } else if (uitkomst == QStringLiteral("geen")) {
            d.dril.ZetStemKlaar(false);
            d.dril.ZetStemZoekt(false);
        } else if (uitkomst == QStringLiteral("nooit")) {
            d.klok.Verder(Dril::LangsteVraagMs - 3000 - 1);
            QVERIFY(!d.dril.AftellenLoopt());
            d.klok.Verder(1);
        } else {
            d.dril.ZetVoorlezen(false);
        }
        QVERIFY(d.dril.AftellenLoopt());
        QCOMPARE(d.dril.HuidigeFase(), Fase::Bezig);
        QCOMPARE(d.dril.Staat().Seconden, qint16(5));
        d.klok.Verder(1000);
        QCOMPARE(d.dril.Staat().Seconden, qint16(4));
        QCOMPARE(vragen.size(), uitkomst == QStringLiteral("gevonden") ? 1 : 0);
    }

    // "Op maat" off: the exercises are exactly those of the settings, draw for draw.
    void opMaatUit_data()
    {
        QTest::addColumn<int>("doel");
        QTest::addColumn<int>("optie");
        QTest::newRow("tot 7, tienden") << 7 << 2;
        QTest::newRow("tot 25, duizendsten") << 25 << 4;
        QTest::newRow("tot 3, eenheden") << 3 << 1;
    }
    void opMaatUit()
    {
        QFETCH(int, doel);
        QFETCH(int, optie);
        Proefdril d;
        // Learned from a strong child: with "Op maat" off it changes nothing.
        OpMaatModel sterk;
        for (int i = 0; i < 200; ++i)
            sterk.Verwerk({20, 3, QStringLiteral("7,25"), true, false, 700});
        d.dril.ZetOpMaatModel(sterk);
        d.dril.ZetOpMaat(false, 0.6);
        d.dril.ZetDoelgetal(doel);
        d.dril.ZetNiveauOptie(optie);
        Toeval toeval{77};
        toeval.ZetKlok([] { return quint64(20240611); });
        d.toeval = Toeval{77};
        d.toeval.ZetKlok([] { return quint64(20240611); });
        d.dril.Start();
        Oefenstaat verwacht;
        const GetalTekst getallen;
        for (int i = 0; i < 30; ++i) {
            ::NieuweOefening(verwacht, d.dril.HuidigeInstellingen(), toeval, getallen);
            const Oefenstaat &s = d.dril.Staat();
            QCOMPARE(s.Getal1, QString::number(doel));
            QCOMPARE(s.Niveau, optie);
            QCOMPARE(s.Getal2, verwacht.Getal2);
            QCOMPARE(s.Knoppen, verwacht.Knoppen);
            QVERIFY(d.dril.Antwoord(d.Knop(i % 3 != 0)));
            d.Verder();
        }
    }

    // "Op maat" on: a new child starts with "tot 10" in whole numbers whatever the settings say;
    // one who answers right and fast gets harder sums, and the points follow each sum as shown.
    void opMaatKlimt()
    {
        Proefdril d;
        d.dril.ZetDoelgetal(25);
        d.dril.ZetNiveauOptie(4);
        d.dril.ZetOpMaat(true, 0.75);
        d.dril.Start();
        QCOMPARE(d.dril.Staat().Getal1, QStringLiteral("10"));
        QCOMPARE(d.dril.Staat().Niveau, 1);
        int moeilijk = 0;
        for (int i = 0; i < 200; ++i) {
            const Oefenstaat s = d.dril.Staat();
            d.klok.Verder(700);
            QVERIFY(d.dril.Antwoord(d.Knop(true)));
            const Uitslag u = d.LaatsteOordeel();
            QCOMPARE(u.Resultaat, Uitkomst::Juist);
            QCOMPARE(u.Punten, s.Niveau + (s.Getal1.toInt() > 15 ? 1 : 0) + 1);
            if (i >= 150)
                moeilijk += s.Niveau >= 3;
            d.Verder();
        }
        QVERIFY2(moeilijk >= 40, qPrintable(QString::number(moeilijk)));
        QVERIFY(d.dril.Model().Vaardigheid() > 3);
    }

    // The class's figures stay with the drill when her own ratings come from the history, which
    // may answer before or after them; empty again, the built-in start values.
    void klasMoeilijkhedenBlijven()
    {
        Proefdril d;
        const int item = OpMaatModel::Nummer({10, 1, 0});
        const double klas = OpMaatModel::StartMoeilijkheid(item) + 1;
        d.dril.ZetKlasMoeilijkheden({{item, klas}});
        QCOMPARE(d.dril.Model().GebruikteMoeilijkheid(item), klas);
        d.dril.OpMaatGevraagd();
        OpMaatModel gelezen;
        for (int i = 0; i < 5; ++i)
            gelezen.Verwerk({12, 2, QStringLiteral("3,5"), true, false, 900});
        d.dril.ZetOpMaatModel(gelezen);
        QCOMPARE(d.dril.Model().AantalAntwoorden(), 5);
        QCOMPARE(d.dril.Model().GebruikteMoeilijkheid(item), klas);
        d.dril.ZetKlasMoeilijkheden({});
        QCOMPARE(d.dril.Model().GebruikteMoeilijkheid(item), OpMaatModel::StartMoeilijkheid(item));
    }

    // One who answers wrong gets easier sums: from a strong child's sums down to the small
    // targets.
    void opMaatZakt()
    {
        Proefdril d;
        OpMaatModel sterk;
        for (int i = 0; i < 300; ++i)
            sterk.Verwerk({20, 3, QStringLiteral("7,25"), true, false, 500});
        d.dril.ZetOpMaatModel(sterk);
        d.dril.ZetOpMaat(true, 0.75);
        d.dril.Start();
        QVERIFY(d.dril.Staat().Niveau >= 2);
        int makkelijk = 0;
        for (int i = 0; i < 200; ++i) {
            const Oefenstaat s = d.dril.Staat();
            d.klok.Verder(700);
            QVERIFY(d.dril.Antwoord(d.Knop(false)));
            QCOMPARE(d.LaatsteOordeel().Punten, 0);
            if (i >= 150)
                makkelijk += s.Getal1.toInt() <= 10;
            d.Verder();
        }
        QVERIFY2(makkelijk >= 40, qPrintable(QString::number(makkelijk)));
    }

    // The drill learns from every judged exercise, "Op maat" on or off, time-outs too: what it
    // knows is what her recorded answers teach.
    void opMaatLeertVanElkOordeel()
    {
        Proefdril d;
        OpMaatModel uitOordelen;
        for (int i = 0; i < 60; ++i) {
            d.dril.ZetOpMaat(i % 20 >= 10, 0.75);
            if (i % 7 == 0) {
                d.Tik(5);
            } else {
                d.klok.Verder(300 * (i % 9));
                QVERIFY(d.dril.Antwoord(d.Knop(i % 3 != 0)));
            }
            const Uitslag u = d.LaatsteOordeel();
            QVERIFY(uitOordelen.Verwerk({u.Doelgetal.toInt(), u.Niveau, u.Gegeven, u.IsJuist(),
                                         u.Resultaat == Uitkomst::TijdOm, u.DuurMs}));
            d.Verder();
        }
        QCOMPARE(d.oordelen.size(), 60);
        QVERIFY(d.dril.Model() == uitOordelen);
    }
};

QTEST_GUILESS_MAIN(TstDril)
#include "tst_dril.moc"
