#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "Antwoordregel.h"
#include "Voortgangscijfers.h"

class OpMaatModel;

class QSqlDatabase;
class QSqlQuery;

// The history file itself: one connection to one SQLite file, used on one thread (a Qt SQL
// connection belongs to the thread that opened it). Every query is prepared with bound values.
//
// The file is ours when its application id says so; its schema version is PRAGMA user_version,
// brought up to date step by step on opening. A damaged file is put aside under a dated name and a
// new one is started. Nothing else is ever changed: a link, anything other than a regular file,
// another program's database are left exactly as they are and nothing is recorded; a file of
// another user, of a newer program, or in a place that cannot be written is only read.
class Geschiedenisbestand
{
public:
    static constexpr int SchemaVersie = 6;
    static constexpr int ApplicatieId = 0x5A57454E; // "ZWEN"

    enum class Toestand {
        Dicht,       // not opened yet, or another copy held the file while it was opened: try
                     // again later
        Open,        // read and written
        AlleenLezen, // read only: a newer program's file, or one that cannot be written
        Onbruikbaar, // cannot be opened or made: nothing is read or written
    };

    struct Opening {
        Toestand Staat = Toestand::Dicht;
        QString Apart; // where a damaged or foreign file was put aside; empty when none was
        QString Reden; // why the file is read only or cannot be used; empty when it is fine
    };

    enum class Schrijfresultaat {
        Bewaard,
        Bezet,      // another copy held the file longer than the wait: try again later
        Beschadigd, // the file turned out to be damaged: BeginOpnieuw, then try again
        Mislukt,    // could not be written (disk full, read-only, ...): see Fout()
        Geweigerd,  // the file is not open for writing
    };

    Geschiedenisbestand();
    ~Geschiedenisbestand();
    Geschiedenisbestand(const Geschiedenisbestand &) = delete;
    Geschiedenisbestand &operator=(const Geschiedenisbestand &) = delete;

    // Opens the file at `pad`, creating it (owner-only) and its folder when missing; waits at
    // most `wachtMs` for another copy of the program that holds the file.
    Opening Open(const QString &pad, int wachtMs = 2000);
    // Puts the file aside under a dated name and starts a new one (after Beschadigd).
    Opening BeginOpnieuw();
    void Sluit();

    Toestand Staat() const { return m_staat; }
    QString Pad() const { return m_pad; }
    // The last error, as the database gave it.
    QString Fout() const { return m_fout; }
    // The last error as a parent reads it, in Dutch where it is a common one.
    QString FoutUitleg() const;

    // One answer, in a transaction of its own.
    Schrijfresultaat Voeg(const Antwoordregel &regel);
    // Many answers in one transaction: for imports and for making test and benchmark data.
    Schrijfresultaat VoegToe(const QList<Antwoordregel> &regels);

    // The children recorded, by name, with their last answer.
    QList<KindOverzicht> Kinderen();
    // The days from `vanaf` on (all days when invalid) on which `naam` answered, oldest first.
    QList<DagTotaal> PerDag(const QString &naam, const QDateTime &vanaf);
    // Per target and level, from `vanaf` on: the wrong and slow answers, most first; only those
    // with at least one of either.
    QList<Oefenpunt> OefenNogEens(const QString &naam, const QDateTime &vanaf, qint64 traagMs);
    // Every answer of `naam`, oldest first, one by one (a long history is never held whole);
    // `per` returns false to stop. False when the answers could not be read.
    bool LeesAntwoorden(const QString &naam, const std::function<bool(const Antwoordregel &)> &per);
    // Removes everything recorded of `naam`, and overwrites it in the file. The number of answers
    // removed, or -1 when it failed. While another copy still reads the old pages they stay in
    // the file: NogTeWissen is then true until WisAf has overwritten them.
    qint64 Verwijder(const QString &naam);
    bool NogTeWissen() const { return m_nogTeWissen; }
    // Folds the journal into the file and empties it, leaving no copy of removed pages; true when
    // nothing is left to overwrite.
    bool WisAf();
    // All answers recorded; -1 when unknown.
    qint64 Aantal();

    // The outbox of the class server: at most `hoogstens` answers given in the class `klas`, not
    // marked as sent or refused, in the order they were recorded, each with its Id. Empty when
    // there are none or they could not be read.
    QList<Antwoordregel> Onverzonden(const QString &klas, int hoogstens);
    // Marks the answers with these ids as sent. False when the file could not be written (they
    // are then sent again later, which the server ignores).
    bool MarkeerVerzonden(const QStringList &ids);
    // Marks answers the server refused for their content (id, the server's reason): they stay
    // here and are not sent again.
    bool MarkeerGeweigerd(const QList<QPair<QString, QString>> &redenen);
    // The answers the server refused: (id, reason), in the order they were recorded.
    QList<QPair<QString, QString>> Geweigerd();
    // The answers not sent yet; -1 when unknown.
    qint64 AantalOnverzonden();

    // What "Op maat" has learned of `naam`: her stored ratings brought up to date with the answers
    // recorded after them, or, where they are missing or odd, her whole history replayed in the
    // order it was recorded. Stored again when that changed them and the file can be written.
    // False when the history could not be read.
    bool OpMaatVan(const QString &naam, OpMaatModel &model);
    // Her whole history replayed in the order it was recorded; `per` sees every answer that
    // counted, with the ratings after it, and returns false to stop.
    bool OpMaatVerloop(const QString &naam,
                       const std::function<bool(const Antwoordregel &, const OpMaatModel &)> &per);

private:
    // One UPDATE per answer id (`:uid`, with `:tekst` where it has one) in one transaction,
    // begun by the caller; rolled back on the first failure.
    bool MarkeerRijen(const QString &update, const QList<QPair<QString, QString>> &rijen);
    struct Verbinding;

    enum class Opzet { Gelukt, Bezet, Beschadigd, Vreemd, Nieuwer, AlleenLezen, Mislukt };
    // What the file's first page says it is, read before anything is changed.
    enum class Herkomst { Onbekend, Eigen, Vreemd, Nieuwer };
    static Herkomst Herken(int fd);
    bool HoudVast();
    void SluitVerbinding();
    QString AlleenLezenReden() const;
    Opzet OpenVerbinding();
    Opzet Inrichten();
    Opzet Fout(int code, Opzet anders) const;
    Opening ZetApartEnBegin(const QString &reden);
    Opening OpenAlleenLezen(const QString &reden);
    bool ZelfdeBestand() const;
    bool Migreer(int vanVersie);
    bool IdsAlsBytes();
    bool VoegEenToe(const Antwoordregel &regel);
    struct OpMaatStand;
    // The stored ratings of `kind` brought up to date from her answers after them.
    bool LaadOpMaat(qint64 kind, OpMaatStand &stand, bool &bijgewerkt);
    // Writes the ratings (all items, only `item`, or none) within a savepoint of the open
    // transaction.
    static constexpr int AlleItems = -1;
    static constexpr int GeenItem = -2;
    bool SchrijfOpMaat(qint64 kind, const OpMaatStand &stand, int item);
    // After a new answer of `kind`, within its transaction: its ratings follow it.
    void OpMaatNaAntwoord(qint64 kind, qint64 antwoord, const Antwoordregel &regel);
    qint64 KindId(const QString &naam, bool maak);
    Schrijfresultaat Soort(int code) const;
    int Voer(QSqlQuery &query); // exec; 0 or the SQLite result code of the failure
    // A read, forward only, with its values bound in order. False when it failed.
    bool Lees(QSqlQuery &query, const QString &sql, const QList<QVariant> &waarden);
    bool Begin();
    void Terug();

    QString m_verbindingsNaam;
    std::unique_ptr<Verbinding> m_verbinding;
    QString m_pad;
    int m_wachtMs = 2000;
    Toestand m_staat = Toestand::Dicht;
    QString m_fout;
    int m_foutCode = 0;
    bool m_nogTeWissen = false;
    int m_fd = -1; // the file as it was checked, kept open to see it is still the one opened
};
