#include <QSignalSpy>
#include <QTest>

#include "Oefening.h"
#include "Verloop.h"

using Fase = Verloop::Fase;
using Pauze = Verloop::Pauze;

// The drill's flow without a window: ticks are driven by the test, the real timer is only
// looked at for its kind and period, and once waited on as an event.
class TstVerloop : public QObject
{
    Q_OBJECT

    // A timed exercise on screen, the name prompt closed: the countdown runs from 5.
    struct Lopend {
        Oefenstaat staat;
        Verloop verloop{staat};
        QSignalSpy seconden{&verloop, &Verloop::SecondenVeranderd};
        QSignalSpy tijdOm{&verloop, &Verloop::TijdOm};

        explicit Lopend(bool getimed = true)
        {
            verloop.NaamGegeven();
            NieuweOefening(getimed);
        }
        void NieuweOefening(bool getimed = true)
        {
            staat.Seconden = 5;
            verloop.NieuweOefening(getimed);
        }
        void Tik(int keer)
        {
            for (int i = 0; i < keer; ++i)
                verloop.Tik();
        }
    };

private slots:
    void preciezeSeconde()
    {
        Oefenstaat staat;
        Verloop verloop(staat);
        QCOMPARE(verloop.AftelTimer().timerType(), Qt::PreciseTimer);
        QCOMPARE(verloop.AftelTimer().interval(), 1000);
        QCOMPARE(verloop.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!verloop.AftellenLoopt());
    }

    // The real timer counts too; waited on as an event, not timed.
    void echteTimerTelt()
    {
        Lopend d;
        QVERIFY(d.verloop.AftellenLoopt());
        d.seconden.clear();
        QVERIFY(d.seconden.wait(5000));
        QCOMPARE(d.seconden.first().first().toInt(), 4);
        QCOMPARE(d.staat.Seconden, qint16(4));
    }

    // The first exercise is made before the name prompt opens: it waits for the prompt.
    void wachtOpNaam()
    {
        Oefenstaat staat;
        staat.Seconden = 5;
        Verloop verloop(staat);
        QSignalSpy seconden(&verloop, &Verloop::SecondenVeranderd);
        verloop.NieuweOefening(true);
        QCOMPARE(seconden.size(), 1);
        QCOMPARE(seconden.first().first().toInt(), 5);
        QCOMPARE(verloop.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!verloop.AftellenLoopt());
        verloop.Tik();
        QCOMPARE(staat.Seconden, qint16(5));
        // Settings closed behind the prompt make a new exercise: still waiting.
        verloop.NieuweOefening(true);
        QCOMPARE(verloop.HuidigeFase(), Fase::WachtOpNaam);
        QVERIFY(!verloop.AftellenLoopt());

        verloop.NaamGegeven();
        QCOMPARE(verloop.HuidigeFase(), Fase::Bezig);
        QVERIFY(verloop.AftellenLoopt());
        verloop.NaamGegeven();
        QVERIFY(verloop.AftellenLoopt());
    }

    // Ticks show 4, 3, 2, 1 and 0; the tick that shows 0 is the time-out, once.
    void tijdOm()
    {
        Lopend d;
        d.seconden.clear();
        d.Tik(4);
        QCOMPARE(d.tijdOm.size(), 0);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Bezig);
        d.Tik(1);
        QList<int> getoond;
        for (const auto &s : d.seconden)
            getoond << s.first().toInt();
        QCOMPARE(getoond, QList<int>({4, 3, 2, 1, 0}));
        QCOMPARE(d.tijdOm.size(), 1);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Beoordeeld);
        QVERIFY(!d.verloop.AftellenLoopt());

        // A tick that was already on its way counts nothing and judges nothing.
        d.Tik(3);
        QCOMPARE(d.staat.Seconden, qint16(0));
        QCOMPARE(d.tijdOm.size(), 1);
        QVERIFY(!d.verloop.Beoordeel());

        d.NieuweOefening();
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.verloop.AftellenLoopt());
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
        Lopend d;
        d.Tik(1);
        if (doorTijd)
            d.Tik(4);
        else
            QVERIFY(d.verloop.Beoordeel());
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Beoordeeld);
        QVERIFY(!d.verloop.AftellenLoopt());
        const qint16 voor = d.staat.Seconden;

        if (dadelijkKlik)
            QVERIFY(!d.verloop.Beoordeel());
        else
            d.Tik(1);
        QCOMPARE(d.staat.Seconden, voor);
        QCOMPARE(d.tijdOm.size(), doorTijd ? 1 : 0);
        // A background click does not start the countdown of a judged exercise.
        d.verloop.KlikOpAchtergrond();
        QVERIFY(!d.verloop.AftellenLoopt());

        d.NieuweOefening();
        QVERIFY(d.verloop.Beoordeel());
    }

    // Help and settings hold the countdown with its seconds; a background click lets it go on,
    // and only when it does not run already.
    void pauze_data()
    {
        QTest::addColumn<Pauze>("reden");
        QTest::newRow("help") << Pauze::Help;
        QTest::newRow("instellingen") << Pauze::Instellingen;
    }
    void pauze()
    {
        QFETCH(Pauze, reden);
        Lopend d;
        d.Tik(2);
        d.verloop.Pauzeer(reden);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Gepauzeerd);
        QCOMPARE(d.verloop.HuidigePauze(), reden);
        QVERIFY(!d.verloop.AftellenLoopt());
        d.Tik(1);
        QCOMPARE(d.staat.Seconden, qint16(3));
        // Showing the window again is no reason to go on.
        d.verloop.ZetVerborgen(true);
        d.verloop.ZetVerborgen(false);
        QVERIFY(!d.verloop.AftellenLoopt());

        d.verloop.KlikOpAchtergrond();
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.verloop.AftellenLoopt());
        d.verloop.KlikOpAchtergrond();
        QVERIFY(d.verloop.AftellenLoopt());
        d.Tik(1);
        QCOMPARE(d.staat.Seconden, qint16(2));
        // An answer given while paused is judged as usual.
        d.verloop.Pauzeer(reden);
        QVERIFY(d.verloop.Beoordeel());
    }

    // Behind the information window the countdown waits with the seconds it has left.
    void verborgen()
    {
        Lopend d;
        d.Tik(2);
        d.verloop.ZetVerborgen(true);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Gepauzeerd);
        QCOMPARE(d.verloop.HuidigePauze(), Pauze::Verborgen);
        QVERIFY(!d.verloop.AftellenLoopt());
        d.Tik(1);
        d.verloop.KlikOpAchtergrond();
        QVERIFY(!d.verloop.AftellenLoopt());
        QCOMPARE(d.staat.Seconden, qint16(3));

        d.verloop.ZetVerborgen(false);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Bezig);
        QVERIFY(d.verloop.AftellenLoopt());
        QCOMPARE(d.staat.Seconden, qint16(3));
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
        Oefenstaat staat;
        staat.Seconden = 5;
        Verloop verloop(staat);
        if (!naamLaterGegeven)
            verloop.NaamGegeven();
        verloop.ZetVerborgen(true);
        verloop.NieuweOefening(true);
        if (naamLaterGegeven)
            verloop.NaamGegeven();
        QCOMPARE(verloop.HuidigeFase(), Fase::Gepauzeerd);
        QVERIFY(!verloop.AftellenLoopt());
        verloop.ZetVerborgen(false);
        QVERIFY(verloop.AftellenLoopt());
    }

    // Without the timed mode nothing counts down, whatever is clicked.
    void zonderTijd()
    {
        Lopend d(false);
        QCOMPARE(d.seconden.size(), 0);
        QCOMPARE(d.verloop.HuidigeFase(), Fase::Bezig);
        QVERIFY(!d.verloop.AftellenLoopt());
        d.Tik(7);
        QCOMPARE(d.staat.Seconden, qint16(5));
        QCOMPARE(d.tijdOm.size(), 0);
        d.verloop.Pauzeer(Pauze::Help);
        d.verloop.KlikOpAchtergrond();
        d.verloop.ZetVerborgen(true);
        d.verloop.ZetVerborgen(false);
        QVERIFY(!d.verloop.AftellenLoopt());
        QVERIFY(d.verloop.Beoordeel());
    }

    // The closing question stops everything for good, and is asked once.
    void sluiten_data()
    {
        QTest::addColumn<Fase>("fase");
        QTest::newRow("bezig") << Fase::Bezig;
        QTest::newRow("gepauzeerd") << Fase::Gepauzeerd;
        QTest::newRow("wacht op naam") << Fase::WachtOpNaam;
    }
    void sluiten()
    {
        QFETCH(Fase, fase);
        Oefenstaat staat;
        staat.Seconden = 5;
        Verloop verloop(staat);
        if (fase != Fase::WachtOpNaam)
            verloop.NaamGegeven();
        verloop.NieuweOefening(true);
        if (fase == Fase::Gepauzeerd)
            verloop.Pauzeer(Pauze::Help);
        QCOMPARE(verloop.HuidigeFase(), fase);
        QSignalSpy fasen(&verloop, &Verloop::FaseVeranderd);

        QVERIFY(verloop.Sluit());
        QVERIFY(!verloop.Sluit());
        QCOMPARE(fasen.size(), 1);
        QCOMPARE(fasen.first().first().value<Fase>(), Fase::Einde);
        QVERIFY(!verloop.AftellenLoopt());
        verloop.NaamGegeven();
        verloop.NieuweOefening(true);
        verloop.KlikOpAchtergrond();
        verloop.ZetVerborgen(false);
        verloop.Tik();
        QCOMPARE(verloop.HuidigeFase(), Fase::Einde);
        QVERIFY(!verloop.AftellenLoopt());
        QVERIFY(!verloop.Beoordeel());
        QCOMPARE(staat.Seconden, qint16(5));
    }
};

QTEST_GUILESS_MAIN(TstVerloop)
#include "tst_verloop.moc"
