/*
 * Checks that the "Op maat" ratings kept in the history file always match what replaying a child's
 * answers in recorded order gives. Each test seeds a fresh SQLite file through Geschiedenisbestand
 * and then damages, downgrades or interleaves it with raw SQL through EigenVerbinding. It then
 * reopens the file and compares the stored model with Geleerd, the in-memory replay. Shared state
 * is only the temporary directory that init makes and cleanup removes. A file must be closed, by
 * scope or Sluit, before it is reopened to check what was stored.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include "Geschiedenisbestand.h"
#include "OpMaat.h"
#include "OpMaatBeeld.h"
#include "Proefgeschiedenis.h"

namespace
{

// What "Op maat" learns from these answers, one after another in this order.
OpMaatModel Geleerd(const QList<Antwoordregel> &regels)
{
    // A default model is the expected state for a child with no answers, as the empty-name checks
    // below rely on.
    OpMaatModel model;
    for (const Antwoordregel &r : regels)
        model.Verwerk({r.Doelgetal, r.Niveau, r.Gegeven, r.Juist, r.TijdOm, r.DuurMs});
    return model;
}

// Reads the stored model of one child by name, the way the program does after opening.
OpMaatModel Gelezen(Geschiedenisbestand &bestand, const QString &naam)
{
    OpMaatModel model;
    // On a failed read this warns and returns the default model, so the caller's comparison fails
    // unless an empty model was expected.
    if (!bestand.OpMaatVan(naam, model))
        qWarning("de ratings konden niet gelezen worden");
    return model;
}

} // namespace

class TstOpMaatGeschiedenis : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    // The file sits in a "Data" subfolder that the fresh temporary directory lacks, so every first
    // Open must cope with a missing folder.
    QString Pad() const { return m_map->path() + QStringLiteral("/Data/geschiedenis.sqlite"); }

private slots:
    void init()
    {
        // A new directory for each test function and each data row, so no test sees another's
        // file.
        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(m_map->isValid());
    }
    // Resetting deletes the directory and the SQLite file in it.
    void cleanup() { m_map.reset(); }

    void blijvenNaHerstart();
    void ontbrekendOpnieuwOpgebouwd_data();
    void ontbrekendOpnieuwOpgebouwd();
    void volgordeVanOpslagNietDeKlok();
    void hernoemdKindHoudtHaarRatings();
    void vreemdeRijenOvergeslagen();
    void ouderBestandKrijgtRatings();
    void versieVijfBlijftHeel();
    void mislukteOmzettingLaatAlles();
    void tweeKopieenDoorElkaar();
    void verwijderdKindVergeten();
    void verloopPerAntwoord();
    void alleenGelezenBestand();
    void verloopUitgedund_data();
    void verloopUitgedund();
};

// Ratings written answer by answer must survive closing and reopening without being rebuilt from
// the answers.
void TstOpMaatGeschiedenis::blijvenNaHerstart()
{
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 5, 40, 1);
    const QList<Antwoordregel> bram =
        OefenDagen(QStringLiteral("Bram"), QDate(2026, 3, 1), 3, 30, 2);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        // One by one, as the drill records them, the two children taking turns.
        for (int i = 0; i < anna.size(); ++i) {
            QCOMPARE(bestand.Voeg(anna[i]), Geschiedenisbestand::Schrijfresultaat::Bewaard);
            if (i < bram.size())
                QCOMPARE(bestand.Voeg(bram[i]), Geschiedenisbestand::Schrijfresultaat::Bewaard);
        }
        // Read while the same file is still open, before any restart.
        QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == Geleerd(anna));
    }
    // After a restart the stored ratings are read as they were: nothing is replayed.
    EigenVerbinding db(Pad());
    // The stored 'tot' must be Anna's highest answer id, meaning her ratings cover every answer
    // written; a lower value would make Open treat them as behind.
    QCOMPARE(db.Waarde(QStringLiteral("SELECT tot FROM opmaat_kind JOIN kind ON kind.id ="
                                      " opmaat_kind.kind WHERE naam = 'Anna'"))
                 .toLongLong(),
             db.Waarde(QStringLiteral("SELECT max(antwoord.id) FROM antwoord JOIN kind ON kind.id"
                                      " = antwoord.kind WHERE naam = 'Anna'"))
                 .toLongLong());
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == Geleerd(anna));
    QVERIFY(Gelezen(bestand, QStringLiteral("Bram")) == Geleerd(bram));
    // A name never recorded reads as a fresh model, not as a failure.
    QVERIFY(Gelezen(bestand, QStringLiteral("Nieuw")) == OpMaatModel());
}

// Each row damages the stored ratings in one way, by deleting them, setting them behind, giving
// impossible values or miscounting, all while the answers stay whole.
void TstOpMaatGeschiedenis::ontbrekendOpnieuwOpgebouwd_data()
{
    QTest::addColumn<QString>("schade");
    QTest::newRow("alles weg") << "DELETE FROM opmaat_kind; DELETE FROM opmaat_item";
    QTest::newRow("rating weg") << "DELETE FROM opmaat_kind";
    QTest::newRow("items weg") << "DELETE FROM opmaat_item";
    // Leaves 'tot' 50 ids short of the last answer, so the ratings look as if they missed answers.
    QTest::newRow("achter") << "UPDATE opmaat_kind SET tot = tot - 50";
    QTest::newRow("weggelopen rating") << "UPDATE opmaat_kind SET vaardigheid = 1e300";
    QTest::newRow("tekst als rating") << "UPDATE opmaat_kind SET vaardigheid = 'veel'";
    QTest::newRow("vreemd item")
        << "UPDATE opmaat_item SET item = 99999 WHERE item = (SELECT min(item) FROM opmaat_item)";
    QTest::newRow("negatief aantal") << "UPDATE opmaat_item SET aantal = -3";
    QTest::newRow("tot nul") << "UPDATE opmaat_kind SET tot = 0";
    // Sets 'rijen' one higher than the answers counted, so the stored row count no longer matches
    // the file.
    QTest::newRow("rij geteld te veel") << "UPDATE opmaat_kind SET rijen = rijen + 1";
    QTest::newRow("item twee keer") << "UPDATE opmaat_item SET aantal = aantal * 2";
}

// After any damage, opening must rebuild Anna's ratings from her answers and store them again, so
// a later answer continues from the rebuilt state.
void TstOpMaatGeschiedenis::ontbrekendOpnieuwOpgebouwd()
{
    QFETCH(QString, schade);
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 4, 50, 3);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(anna), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    {
        EigenVerbinding db(Pad());
        // Damage strings with several statements are split on "; " and run one by one; each must
        // succeed, which shows up as an empty error text.
        for (const QString &sql : schade.split(QStringLiteral("; ")))
            QCOMPARE(db.Voer(sql), QString());
    }
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == Geleerd(anna));
    // Rebuilt and stored again: the next answer goes on from there.
    const QList<Antwoordregel> meer =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 9), 1, 20, 4);
    // These answers are added on top of the rebuilt ratings; the reopen below proves the rebuild
    // and this addition were both written.
    QCOMPARE(bestand.VoegToe(meer), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    bestand.Sluit();
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == Geleerd(anna + meer));
}

// Replay order is the order of storage, that is the answer id, not the Moment column.
void TstOpMaatGeschiedenis::volgordeVanOpslagNietDeKlok()
{
    // The computer's clock jumped back a day halfway: the answers count in the order they were
    // recorded, not by their moments.
    QList<Antwoordregel> regels = OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 2, 60, 5);
    // With 2 × 60 answers, indices 60 to 119 are moved three days back, so sorting by moment would
    // put them before the first 60.
    for (int i = 60; i < regels.size(); ++i)
        regels[i].Moment = regels[i].Moment.addDays(-3);
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QCOMPARE(bestand.VoegToe(regels), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    const OpMaatModel inVolgorde = Geleerd(regels);
    QList<Antwoordregel> opMoment = regels;
    std::stable_sort(opMoment.begin(), opMoment.end(),
                     [](const auto &a, const auto &b) { return a.Moment < b.Moment; });
    // Guards the test itself: if both orders taught the same model, this check would prove
    // nothing.
    QVERIFY(!(Geleerd(opMoment) == inVolgorde));
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == inVolgorde);
    {
        EigenVerbinding db(Pad());
        // Deleting the stored ratings forces a rebuild on the next Open, which must also follow
        // storage order.
        QCOMPARE(db.Voer(QStringLiteral("DELETE FROM opmaat_kind")), QString());
    }
    bestand.Sluit();
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == inVolgorde);
}

// Ratings are tied to the child's row, not her name, so renaming the kind row carries them along.
void TstOpMaatGeschiedenis::hernoemdKindHoudtHaarRatings()
{
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 3, 40, 6);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(anna), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    {
        EigenVerbinding db(Pad());
        QCOMPARE(db.Voer(QStringLiteral("UPDATE kind SET naam = 'Anna-Lena' WHERE naam = 'Anna'")),
                 QString());
    }
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna-Lena")) == Geleerd(anna));
    // The old name now belongs to no row and reads as a fresh child.
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == OpMaatModel());
    // Her next answers under the new name go on from there.
    QList<Antwoordregel> meer =
        OefenDagen(QStringLiteral("Anna-Lena"), QDate(2026, 3, 9), 1, 10, 7);
    QCOMPARE(bestand.VoegToe(meer), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna-Lena")) == Geleerd(anna + meer));
}

// Answers with out-of-range or odd values must be stored and then left out of the model when it is
// rebuilt.
void TstOpMaatGeschiedenis::vreemdeRijenOvergeslagen()
{
    QList<Antwoordregel> regels = OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 1, 30, 8);
    QList<Antwoordregel> vreemd;
    for (int i = 0; i < 6; ++i)
        vreemd << regels[i];
    // One value pushed out of range per copy: target 99, level 7, SQL-looking text, 3000 digits, a
    // negative duration and an emoji as the given answer.
    vreemd[0].Doelgetal = 99;
    vreemd[1].Niveau = 7;
    vreemd[2].Gegeven = QStringLiteral("'); DROP TABLE antwoord; --");
    vreemd[3].Gegeven = QString(3000, u'9');
    vreemd[4].DuurMs = -20;
    vreemd[5].Gegeven = QStringLiteral("🐸");
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    // The six odd answers go between the 10th and 11th ordinary ones, so skipping them must not
    // shift what comes after.
    QCOMPARE(bestand.VoegToe(regels.mid(0, 10) + vreemd + regels.mid(10)),
             Geschiedenisbestand::Schrijfresultaat::Bewaard);
    {
        // A row a hand put in: no number where one belongs.
        EigenVerbinding db(Pad());
        // One row per child, inserted straight into the table with text and a blob where numbers
        // belong; rebuilding must skip it rather than fail.
        QCOMPARE(
            db.Voer(QStringLiteral("INSERT INTO antwoord (kind, moment, doelgetal, niveau,"
                                   " gegeven, juist_antwoord, antwoord, juist, punten, score,"
                                   " duur_ms, getimed, versie, uid) SELECT id, 0, 'tien', x'00',"
                                   " 4, '', NULL, 'ja', 0, 0, 'lang', 0, '', 'hand' FROM kind")),
            QString());
        // Drops the stored ratings so the next read rebuilds from all rows, the odd ones included.
        QCOMPARE(db.Voer(QStringLiteral("DELETE FROM opmaat_kind")), QString());
    }
    const OpMaatModel verwacht = Geleerd(regels);
    // Shows that Geleerd counts every ordinary answer, so equality below means only the odd rows
    // were skipped.
    QCOMPARE(verwacht.AantalAntwoorden(), regels.size());
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == verwacht);
}

// A file from schema version 4, with answers but no rating tables and no ordering index, must be
// upgraded on Open and get ratings built from its answers.
void TstOpMaatGeschiedenis::ouderBestandKrijgtRatings()
{
    // A file of the version before, with a history and no ratings: they are made from it.
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 3, 30, 9);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(anna), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    {
        EigenVerbinding db(Pad());
        // Version 4: answers without ratings, and without the index of version 6.
        QCOMPARE(db.Voer(QStringLiteral("DROP INDEX antwoord_kind_volgorde")), QString());
        QCOMPARE(db.Voer(QStringLiteral("DROP TABLE opmaat_item")), QString());
        QCOMPARE(db.Voer(QStringLiteral("DROP TABLE opmaat_kind")), QString());
        // Marking the file as version 4 makes the next Open run every step from 4 to the current
        // version.
        QCOMPARE(db.Voer(QStringLiteral("PRAGMA user_version = 4")), QString());
    }
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(bestand, QStringLiteral("Anna")) == Geleerd(anna));
    EigenVerbinding db(Pad());
    QCOMPARE(db.Waarde(QStringLiteral("PRAGMA user_version")).toInt(),
             Geschiedenisbestand::SchemaVersie);
    // The upgrade must leave the answers untouched: same count as written.
    QCOMPARE(db.Waarde(QStringLiteral("SELECT count(*) FROM antwoord")).toInt(), anna.size());
}

namespace
{

// Every row of the answers and the ratings, as text, in a fixed order.
QStringList Inhoud(const EigenVerbinding &db)
{
    // On a failing query the list holds only that error text, so a comparison with a good snapshot
    // fails and shows why.
    QStringList rijen;
    for (const char *sql : {"SELECT * FROM kind ORDER BY id", "SELECT * FROM antwoord ORDER BY id",
                            "SELECT * FROM opmaat_kind ORDER BY kind",
                            "SELECT * FROM opmaat_item ORDER BY kind, item"}) {
        QSqlQuery q(db.Db());
        if (!q.exec(QString::fromLatin1(sql)))
            return {q.lastError().text()};
        while (q.next()) {
            QStringList velden;
            // Blob columns are written as hex so their bytes compare exactly; other types go
            // through their text form.
            for (int i = 0; i < q.record().count(); ++i)
                velden.append(q.value(i).typeId() == QMetaType::QByteArray
                                  ? QString::fromLatin1(q.value(i).toByteArray().toHex())
                                  : q.value(i).toString());
            rijen.append(velden.join(QLatin1Char('|')));
        }
    }
    return rijen;
}

// A file as the version before made it: two children's answers, recorded one by one with
// their ratings kept, without the index of this version.
void MaakVersieVijf(const QString &pad, const QList<Antwoordregel> &regels)
{
    {
        // Writing one answer at a time keeps ratings current after each answer, as a version 5
        // file would have them.
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(pad).Staat, Geschiedenisbestand::Toestand::Open);
        for (const Antwoordregel &r : regels)
            QCOMPARE(bestand.Voeg(r), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    EigenVerbinding db(pad);
    QCOMPARE(db.Voer(QStringLiteral("DROP INDEX antwoord_kind_volgorde")), QString());
    QCOMPARE(db.Voer(QStringLiteral("PRAGMA user_version = 5")), QString());
}

} // namespace

// Upgrading from 5 to 6 only adds the index and must change no answer and no stored rating.
void TstOpMaatGeschiedenis::versieVijfBlijftHeel()
{
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 3, 40, 11);
    // Bram's name holds an emoji and SQL-like text, checking that names pass through storage and
    // upgrade unchanged.
    const QList<Antwoordregel> bram = OefenDagen(
        QStringLiteral("Bram \U0001F600'; DROP TABLE kind; --"), QDate(2026, 3, 2), 2, 30, 12);
    MaakVersieVijf(Pad(), anna + bram);
    QStringList voor;
    {
        EigenVerbinding db(Pad());
        voor = Inhoud(db);
        // Both children have a stored rating row before the upgrade, so an unchanged snapshot
        // afterwards shows nothing was deleted and rebuilt.
        QCOMPARE(db.Waarde(QStringLiteral("SELECT count(*) FROM opmaat_kind")).toInt(), 2);
    }

    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    {
        EigenVerbinding db(Pad());
        // Opening upgrades the schema version to 6 and adds the index.
        QCOMPARE(db.Waarde(QStringLiteral("PRAGMA user_version")).toInt(), 6);
        QCOMPARE(db.Waarde(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type ="
                                          " 'index' AND name = 'antwoord_kind_volgorde'"))
                     .toInt(),
                 1);
        // Every answer and every stored rating as it was: nothing lost, nothing rebuilt.
        QCOMPARE(Inhoud(db), voor);
    }
    QVERIFY(Gelezen(bestand, anna.first().Naam) == Geleerd(anna));
    QVERIFY(Gelezen(bestand, bram.first().Naam) == Geleerd(bram));
    EigenVerbinding db(Pad());
    // Reading ratings after the upgrade must not rewrite them either.
    QCOMPARE(Inhoud(db), voor);
}

void TstOpMaatGeschiedenis::mislukteOmzettingLaatAlles()
{
    // The step to this version fails halfway (here: the name of its index is taken): the file
    // is not used, and stays as it was, every answer and rating in it.
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 2, 30, 13);
    MaakVersieVijf(Pad(), anna);
    QStringList voor;
    {
        EigenVerbinding db(Pad());
        // A table that takes the index's name makes CREATE INDEX fail during the upgrade.
        QCOMPARE(db.Voer(QStringLiteral("CREATE TABLE antwoord_kind_volgorde (x)")), QString());
        voor = Inhoud(db);
    }
    Geschiedenisbestand bestand;
    // A failed upgrade makes the file unusable, rather than opening it half converted.
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Onbruikbaar);
    bestand.Sluit();
    EigenVerbinding db(Pad());
    // The version number and every row stay as they were before the failed step.
    QCOMPARE(db.Waarde(QStringLiteral("PRAGMA user_version")).toInt(), 5);
    QCOMPARE(Inhoud(db), voor);
}

// Two open handles on one file, each writing in turn, must leave ratings equal to replaying all
// answers in write order, neither handle overwriting the other's progress.
void TstOpMaatGeschiedenis::tweeKopieenDoorElkaar()
{
    // Two copies of the program record answers of one child in turn (two windows open): the
    // stored ratings are those of all her answers in the order they were recorded.
    const QList<Antwoordregel> regels =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 2, 40, 10);
    Geschiedenisbestand een, twee;
    QCOMPARE(een.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QCOMPARE(twee.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    // Indices 0, 3, 6 and so on go through the second handle and the rest through the first, so
    // consecutive writes often switch handles.
    for (int i = 0; i < regels.size(); ++i)
        QCOMPARE((i % 3 == 0 ? twee : een).Voeg(regels[i]),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    QVERIFY(Gelezen(een, QStringLiteral("Anna")) == Geleerd(regels));
    een.Sluit();
    twee.Sluit();
    {
        // What is stored is what all her answers teach, without a replay.
        EigenVerbinding db(Pad());
        // The stored skill is compared exactly, so it must be the same double the in-memory replay
        // gives.
        QCOMPARE(db.Waarde(QStringLiteral("SELECT vaardigheid FROM opmaat_kind")).toDouble(),
                 Geleerd(regels).Vaardigheid());
        // 'rijen' counts answers from both handles: 2 × 40 = 80.
        QCOMPARE(db.Waarde(QStringLiteral("SELECT rijen FROM opmaat_kind")).toInt(), regels.size());
    }
    Geschiedenisbestand drie;
    QCOMPARE(drie.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QVERIFY(Gelezen(drie, QStringLiteral("Anna")) == Geleerd(regels));
}

// Removing a child also removes her stored ratings and items, so the same name later starts from
// nothing.
void TstOpMaatGeschiedenis::verwijderdKindVergeten()
{
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QCOMPARE(bestand.VoegToe(OefenDagen(QStringLiteral("Weg"), QDate(2026, 3, 1), 2, 30, 11)),
             Geschiedenisbestand::Schrijfresultaat::Bewaard);
    // Verwijder returns the number of answers removed: 2 × 30 = 60.
    QCOMPARE(bestand.Verwijder(QStringLiteral("Weg")), 60);
    EigenVerbinding db(Pad());
    QCOMPARE(db.Waarde(QStringLiteral("SELECT count(*) FROM opmaat_kind")).toInt(), 0);
    QCOMPARE(db.Waarde(QStringLiteral("SELECT count(*) FROM opmaat_item")).toInt(), 0);
    // A new child of that name starts afresh.
    const QList<Antwoordregel> nieuw =
        OefenDagen(QStringLiteral("Weg"), QDate(2026, 3, 5), 1, 5, 12);
    QCOMPARE(bestand.VoegToe(nieuw), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    QVERIFY(Gelezen(bestand, QStringLiteral("Weg")) == Geleerd(nieuw));
}

// OpMaatVerloop calls back once per counted answer with the model after that answer; the callback
// returns true for each one.
void TstOpMaatGeschiedenis::verloopPerAntwoord()
{
    const QList<Antwoordregel> regels =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 2, 25, 13);
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QCOMPARE(bestand.VoegToe(regels), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    QList<double> ratings;
    QVERIFY(bestand.OpMaatVerloop(QStringLiteral("Anna"),
                                  [&](const Antwoordregel &, const OpMaatModel &m) {
                                      ratings << m.Vaardigheid();
                                      return true;
                                  }));
    QCOMPARE(ratings.size(), regels.size());
    QCOMPARE(ratings.last(), Geleerd(regels).Vaardigheid());
    // The first callback carries the model after one answer, not the empty starting model.
    QCOMPARE(ratings.first(), Geleerd(regels.mid(0, 1)).Vaardigheid());
}

QTEST_GUILESS_MAIN(TstOpMaatGeschiedenis)
#include "tst_opmaatgeschiedenis.moc"

void TstOpMaatGeschiedenis::alleenGelezenBestand()
{
    // A newer program's history is only read: her ratings are read from it all the same, and a
    // name it does not hold is a new child.
    const QList<Antwoordregel> anna =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 3, 20, 4);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(anna), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    {
        EigenVerbinding db(Pad());
        // Version 99 is above any version this program writes, which makes the file read-only.
        QVERIFY(db.Voer(QStringLiteral("PRAGMA user_version = 99")).isEmpty());
    }
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::AlleenLezen);
    OpMaatModel model;
    QVERIFY(bestand.OpMaatVan(QStringLiteral("Anna"), model));
    QVERIFY(model == Geleerd(anna));
    // The same model object is passed again; reading an unknown name must reset it to no answers
    // instead of keeping Anna's.
    QVERIFY(bestand.OpMaatVan(QStringLiteral("Nog niemand"), model));
    QCOMPARE(model.AantalAntwoorden(), 0);
}

// Counts around the point limit: below it, at it, just over it, several times over plus a
// remainder, and far over it.
void TstOpMaatGeschiedenis::verloopUitgedund_data()
{
    QTest::addColumn<int>("aantal");
    for (int aantal : {1, 2, NiveauVerloop::MaxPunten - 1, NiveauVerloop::MaxPunten,
                       NiveauVerloop::MaxPunten + 1, 4 * NiveauVerloop::MaxPunten + 3, 20000})
        QTest::addRow("%d", aantal) << aantal;
}

// Checks NiveauVerloop thinning against an answer-by-answer replay with OpMaatModel.
void TstOpMaatGeschiedenis::verloopUitgedund()
{
    // However long her history, the line holds at most so many points, spread evenly, each the
    // rating after that answer, and ends at her last answer.
    QFETCH(int, aantal);
    const QList<Antwoordregel> regels =
        OefenDagen(QStringLiteral("Anna"), QDate(2026, 3, 1), 1, aantal, 7);
    NiveauVerloop verloop;
    OpMaatModel model;
    // Entry 0 is padding so that na[k] is the skill after k answers, matching the 1-based Nummer
    // of each point.
    QList<double> na{0};
    for (const Antwoordregel &r : regels) {
        QVERIFY(verloop.Verwerk(r));
        model.Verwerk({r.Doelgetal, r.Niveau, r.Gegeven, r.Juist, r.TijdOm, r.DuurMs});
        na.append(model.Vaardigheid());
    }
    const OpMaatBeeld beeld = verloop.Beeld();
    QCOMPARE(beeld.Aantal, aantal);
    const QList<NiveauPunt> &punten = beeld.Verloop;
    QVERIFY(punten.size() <= NiveauVerloop::MaxPunten);
    // Below the limit no thinning happens, so there is one point per answer.
    if (aantal < NiveauVerloop::MaxPunten)
        QCOMPARE(punten.size(), qsizetype(aantal));
    // Once thinned, at least half the allowed points remain, so a long history is not cut down to
    // a few points.
    QVERIFY(aantal < NiveauVerloop::MaxPunten || punten.size() >= NiveauVerloop::MaxPunten / 2);
    QCOMPARE(punten.last().Nummer, aantal);
    int stap = 0;
    for (qsizetype i = 0; i < punten.size(); ++i) {
        QCOMPARE(punten.at(i).Vaardigheid, na.at(punten.at(i).Nummer));
        // Each point takes the moment of the answer it follows; Nummer n is index n − 1 in the
        // list.
        QCOMPARE(punten.at(i).Moment, regels.at(punten.at(i).Nummer - 1).Moment);
        // Every gap between neighbouring points must equal the first gap, except the gap into the
        // last point; for example Nummers 3, 6, 9, 10 pass, since the final gap of 1 is not
        // checked.
        if (i > 0 && i + 1 < punten.size()) {
            const int verschil = punten.at(i).Nummer - punten.at(i - 1).Nummer;
            if (stap == 0)
                stap = verschil;
            QCOMPARE(verschil, stap); // evenly, apart from the last
        }
    }
    // The picture's chances must match the full model's for a sample target and level, so thinning
    // the line does not change the chances.
    QCOMPARE(beeld.Kans(10, 1), model.Kans(10, 1));
    QCOMPARE(beeld.Kans(30, 4), model.Kans(30, 4));
}
