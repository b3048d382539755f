#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "Antwoordregel.h"
#include "KlasInstellingen.h"
#include "ScoreTabel.h"
#include "Voortgangscijfers.h"

class QSqlError;
class QSqlQuery;

// A child of the class as the teacher's view shows her.
struct KlasKind {
    QString Naam;
    int DezeWeek = 0;        // exercises since Monday
    int JuistDezeWeek = 0;   // of which right
    int VorigeWeek = 0;      // the week before
    int JuistVorigeWeek = 0; // of which right
    QDateTime Laatste;       // her last answer (UTC)
};

// One connection to the class's server, used on one thread (a Qt SQL connection belongs to the
// thread that opened it). Every value goes in as a literal the driver writes: a name is data,
// never SQL. No named prepared statement is left on the server: the store works through a pooler
// in transaction mode (PgBouncer).
class KlasBestand
{
public:
    // The schema version this program reads and writes; `--klas-opzetten` brings a server to it.
    static constexpr int SchemaVersie = 4;
    // A server set up for an earlier version still takes the answers; it has no item
    // difficulties until it is brought up to date.
    static constexpr int OudsteVersie = 3;
    // A statement that takes longer (a server in trouble) is given up; what it sent stays in the
    // outbox.
    static constexpr int OpdrachtMs = 5000;

    KlasBestand(const KlasInstellingen &instellingen, int verbindMs);
    ~KlasBestand();
    KlasBestand(const KlasBestand &) = delete;
    KlasBestand &operator=(const KlasBestand &) = delete;

    // Opens the connection and checks the schema. False with Uitleg() set when it failed.
    bool Open();
    void Sluit();
    bool IsOpen() const;
    // True when the connection was open and has gone since without a step of this object failing
    // (libpq finds out while Qt frees a statement, or in a question of the teacher's view);
    // Uitleg() then says the server cannot be reached.
    bool Verbroken();
    // Why the last step failed, in one plain Dutch line (never with a password).
    QString Uitleg() const { return m_uitleg; }
    // What kind of failure it was: a server that cannot be reached is tried again as it was; one
    // that refuses this computer is asked again less and less often.
    enum class Soort { Onbereikbaar, Geweigerd, NietInKlas };
    Soort FoutSoort() const { return m_soort; }
    // The login is a teacher's (a member of zwenteren_leerkracht): it may read the whole class.
    // Known once the connection is open.
    bool IsLeerkracht() const { return m_leerkracht; }
    // The server's own words, for standard error.
    QString Fout() const { return m_fout; }

    // The answers and their score entries in one transaction, each in a savepoint of its own;
    // an answer the server has already is left as it is. An answer the server refuses for its
    // content is left out, with the server's reason in `geweigerd` (id, reason); the others go.
    // `verzonden` has the ids the server took. False when nothing was stored (connection, login).
    bool Verstuur(const QList<Antwoordregel> &regels, QStringList &verzonden,
                  QList<QPair<QString, QString>> &geweigerd);
    // The same; false also when one was refused.
    bool Verstuur(const QList<Antwoordregel> &regels);
    // The class's top ten. False when it could not be read.
    bool TopTien(ScoreTabel &tabel);
    // The item difficulties ("Op maat") the server works out from the class's answers: item
    // number and difficulty, only of items the class has answered often enough. Empty on a
    // server set up for an earlier version. False when they could not be read.
    bool Moeilijkheden(QList<QPair<int, double>> &moeilijkheden);

    // The teacher's view: every child of the class with her week and the week before (weeks
    // from Monday 0:00 local time of `vandaag`), by name.
    bool Kinderen(const QDate &vandaag, QList<KlasKind> &kinderen);
    QList<DagTotaal> PerDag(const QString &naam, const QDateTime &vanaf);
    QList<Oefenpunt> OefenNogEens(const QString &naam, const QDateTime &vanaf, qint64 traagMs);
    // Every answer of `naam` in the class, in the order the server received them (a computer sends
    // its answers in the order it recorded them), one by one; `per` returns false to stop. Read
    // with what the teacher's role may see. False when they could not be read.
    bool LeesAntwoorden(const QString &naam, const std::function<bool(const Antwoordregel &)> &per);
    // Removes a child from the class (the teacher's role may). The answers removed, -1 on failure.
    qint64 Verwijder(const QString &naam);

    // The administrator's commands, each in one transaction that gives up on a lock it cannot
    // have soon (pupils practise meanwhile). Empty when it went well, else one Dutch line for an
    // administrator with the server's own reason.
    //
    // Creates or upgrades the schema and the roles; `bericht` says which computers' logins are
    // not in klas_login yet (empty when none).
    QString ZetOp(QString *bericht = nullptr);
    // Puts an existing login in a class: klas_login, the program's role, a connection limit and
    // timeouts for the login.
    QString KlasLogin(const QString &login, const QString &klas);
    // Makes an existing login a teacher's.
    QString Leerkracht(const QString &login);

    // A refused answer's reason as the server gave it, in a few Dutch words where it names one of
    // the server's checks; otherwise the server's own words.
    static QString Reden(const QString &serverTekst);

    // The steps of klas.sql: step n at index n - 1; the grants apart.
    static QStringList Stappen(QString *rechten = nullptr);

private:
    bool Verbind();
    QString Beheer(const std::function<QString()> &werk);
    bool Begin(const QString &wacht);
    QString Inrichten(QString *bericht);
    bool Ontbrekend(QString *bericht);
    QString Rol(const QString &login, const QString &klas, bool leerkracht);
    QString BeheerFout(const QString &wat) const;
    QString NietInKlas() const;
    // `sql` with each ? outside quotes replaced by the next value as a literal.
    QString Invullen(const QString &sql, const QList<QVariant> &waarden) const;
    bool Lees(QSqlQuery &q, const QString &sql, const QList<QVariant> &waarden);
    void ZetFout(const QSqlError &fout);
    bool VoerTekst(const QString &sql);

    KlasInstellingen m_instellingen;
    int m_verbindMs;
    QString m_naam; // of the connection
    struct Verbinding;
    std::unique_ptr<Verbinding> m_verbinding;
    QString m_uitleg;
    QString m_fout;
    QString m_foutCode; // SQLSTATE
    Soort m_soort = Soort::Onbereikbaar;
    bool m_leerkracht = false;
    int m_serverVersie = 0;
};
