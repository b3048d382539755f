/*
 * Connects the program to a PostgreSQL class server through Qt's QPSQL driver. It covers two kinds
 * of work: a pupil's computer sending answers and reading scores, progress and difficulties, and
 * an administrator setting up the schema from klas.sql and giving logins their roles. Each
 * instance owns one named connection, which Verbind creates and Sluit removes. Open adds checks of
 * the schema version and class membership on top of Verbind. Values are written into the SQL text
 * by Invullen, so each query goes out as one simple-protocol statement. Every failure passes
 * through ZetFout, which keeps the server's text and SQLSTATE and sorts them into a Soort and a
 * Dutch explanation; administrative work runs inside Beheer, which connects, runs the work and
 * closes again.
 */
#include "KlasBestand.h"

#include "OpMaat.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace
{

// libpq's value between single quotes, as the driver's connect options take it.
QString Geciteerd(QString waarde)
{
    // Backslashes are doubled before quotes are escaped, so the backslash put in front of a quote
    // is not doubled again: a'b becomes 'a\'b'.
    waarde.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    waarde.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + waarde + QLatin1Char('\'');
}

// PostgreSQL's text holds no NUL character; a name that has one would stop the outbox for good.
QVariant Tekst(const QString &tekst)
{
    // The copy is needed because the parameter is a const reference; every other character is kept
    // as it was.
    QString schoon = tekst;
    schoon.remove(QChar(0));
    return QVariant(schoon);
}

// An invalid moment becomes the Unix epoch in UTC, so the column always receives a timestamp. A
// valid one is sent in UTC so the server does not depend on the computer's time zone.
QVariant Moment(const QDateTime &moment)
{
    return QVariant(moment.isValid() ? moment.toUTC()
                                     : QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

// Statements of one step of klas.sql, split at the semicolons that end them (not those in quotes,
// dollar quotes or comments).
QStringList Opdrachten(const QString &tekst)
{
    // The scanner keeps two flags, one for inside a single-quoted literal and one for inside a $$
    // block. A semicolon ends a statement only when both flags are off.
    QStringList opdrachten;
    QString huidig;
    bool enkel = false;
    bool dollar = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // A line comment is skipped up to its newline, and a newline is written in its place. The
        // loop's ++i then steps past the original newline, so a semicolon inside the comment never
        // splits anything.
        if (!enkel && !dollar && c == QLatin1Char('-') && tekst.mid(i, 2) == QLatin1String("--")) {
            while (i < tekst.size() && tekst.at(i) != QLatin1Char('\n'))
                ++i;
            huidig += QLatin1Char('\n');
            continue;
        }
        // Only the bare $$ form is recognised. Both signs are copied, and i moves past the second
        // one so the two are not seen again as single characters.
        if (!enkel && tekst.mid(i, 2) == QLatin1String("$$")) {
            dollar = !dollar;
            huidig += QStringLiteral("$$");
            ++i;
            continue;
        }
        // A doubled quote such as 'it''s' flips the flag twice, so the literal still counts as
        // open until its real closing quote.
        if (!dollar && c == QLatin1Char('\''))
            enkel = !enkel;
        // Statements that are only whitespace, for example those between two semicolons, are
        // dropped.
        if (!enkel && !dollar && c == QLatin1Char(';')) {
            if (!huidig.trimmed().isEmpty())
                opdrachten.append(huidig.trimmed());
            huidig.clear();
            continue;
        }
        huidig += c;
    }
    // A last statement with no closing semicolon is still kept.
    if (!huidig.trimmed().isEmpty())
        opdrachten.append(huidig.trimmed());
    return opdrachten;
}

// The moment an answer counts at in the overview and the charts: the computer's own, unless it
// lies more than five minutes after the server received it (a clock that runs ahead).
// The progress questions read the answers through this, so their own text keeps `moment`.
const QLatin1String
    Geteld("(SELECT klas, naam, doelgetal, niveau, gegeven, juist_antwoord, juist, duur_ms,"
           " CASE WHEN moment > ontvangen + interval '5 minutes' THEN ontvangen ELSE moment END"
           " AS moment FROM antwoord) AS antwoord");

// The server refused the answer itself (a value out of range, a name too long for its index, a
// malformed id), not the connection or the login: SQLSTATE classes 22 (data exception), 23
// (integrity constraint) and 54 (program limit exceeded).
bool InhoudGeweigerd(const QSqlError &fout)
{
    // An empty code, as a lost connection gives, matches none of the three classes. The caller
    // then treats the failure as one of the whole send.
    const QString code = fout.nativeErrorCode();
    return code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")) ||
           code.startsWith(QLatin1String("54"));
}

} // namespace

// The handle sits behind a pointer so that a null m_verbinding means no connection has been made.
// Sluit can then drop the handle before Qt's named connection is removed.
struct KlasBestand::Verbinding {
    QSqlDatabase Db;
};

// A new UUID per instance gives each object its own Qt connection name, so two instances never
// share or remove each other's connection. Nothing connects until Verbind is called.
KlasBestand::KlasBestand(const KlasInstellingen &instellingen, int verbindMs)
    : m_instellingen(instellingen), m_verbindMs(verbindMs),
      m_naam(QStringLiteral("zw_klas_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

// Closes the connection and removes its name from Qt's registry, as Sluit does.
KlasBestand::~KlasBestand()
{
    Sluit();
}

bool KlasBestand::IsOpen() const
{
    // True only while a connection exists and the driver still reports it as open.
    return m_verbinding && m_verbinding->Db.isOpen();
}

// Returns true only for a connection that was made and has since closed. It records the driver's
// last error, or a ConnectionError with no code when the driver has none, and ZetFout then classes
// that as Onbereikbaar.
bool KlasBestand::Verbroken()
{
    if (!m_verbinding || m_verbinding->Db.isOpen())
        return false;
    const QSqlError laatste = m_verbinding->Db.lastError();
    ZetFout(laatste.type() != QSqlError::NoError
                ? laatste
                : QSqlError(QStringLiteral("the connection to the server was lost"), QString(),
                            QSqlError::ConnectionError));
    return true;
}

void KlasBestand::Sluit()
{
    if (m_verbinding) {
        // The handle is closed and destroyed before removeDatabase. Qt warns about, and keeps, a
        // connection that is removed while a QSqlDatabase for it still exists.
        m_verbinding->Db.close();
        m_verbinding.reset();
    }
    // The check lets Sluit run any number of times, including when Verbind never got as far as
    // addDatabase.
    if (QSqlDatabase::contains(m_naam))
        QSqlDatabase::removeDatabase(m_naam);
}

// The checks run in order and the first match wins, so a password message with a 28xxx code counts
// as a refused login even if it also mentions a database. For example, 08006 or an empty code
// gives Onbereikbaar, 3D000 gives a missing database, and a code such as 22001 falls through to
// the last branch and stays Geweigerd.
void KlasBestand::ZetFout(const QSqlError &fout)
{
    m_fout = fout.text().simplified();
    m_foutCode = fout.nativeErrorCode();
    const QString tekst = m_fout.toLower();
    const QString code = m_foutCode;
    const QString server = m_instellingen.Omschrijving();
    // Geweigerd is the default. Only the row-level security branch and the connection branch
    // change it, since only an unreachable server is worth retrying unchanged.
    m_soort = Soort::Geweigerd;
    // The server reports a row-level security violation when an insert names a class that this
    // login is not linked to in klas_login.
    if (tekst.contains(QLatin1String("row-level security"))) {
        m_soort = Soort::NietInKlas;
        m_uitleg = NietInKlas();
    } else if (code == QLatin1String("3D000") ||
               (tekst.contains(QLatin1String("database")) &&
                tekst.contains(QLatin1String("does not exist")))) {
        m_uitleg = QStringLiteral("De database op de klassenserver %1 bestaat niet; Zwenteren "
                                  "oefent verder en bewaart de antwoorden hier.")
                       .arg(server);
    } else if (code.startsWith(QLatin1String("28")) || code == QLatin1String("42501") ||
               code == QLatin1String("53300") || tekst.contains(QLatin1String("password")) ||
               tekst.contains(QLatin1String("authentication")) ||
               tekst.contains(QLatin1String("pg_hba.conf")) ||
               tekst.contains(QLatin1String("certificate")) ||
               tekst.contains(QLatin1String("too many connections")) ||
               tekst.contains(QLatin1String("permission denied"))) {
        m_uitleg = QStringLiteral("De klassenserver %1 laat deze computer niet binnen (aanmelding "
                                  "geweigerd); Zwenteren oefent verder en bewaart de antwoorden "
                                  "hier.")
                       .arg(server);
    } else if (fout.type() == QSqlError::ConnectionError || code.isEmpty() ||
               code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57"))) {
        // Gone, never there, shutting down, or a statement that took too long.
        m_soort = Soort::Onbereikbaar;
        m_uitleg = QStringLiteral("De klassenserver %1 is niet bereikbaar; Zwenteren oefent verder "
                                  "en stuurt de antwoorden later.")
                       .arg(server);
    } else {
        m_uitleg = QStringLiteral("De klassenserver %1 weigert de antwoorden van deze computer; "
                                  "Zwenteren oefent verder en bewaart de antwoorden hier.")
                       .arg(server);
    }
}

QString KlasBestand::NietInKlas() const
{
    // The message for a login that is not in the class; Open uses the same text, so both paths
    // explain it in the same way.
    return QStringLiteral(
               "Deze computer hoort op de klassenserver %1 niet bij de klas \"%2\" (zijn "
               "login staat niet in klas_login); vraag de beheerder om zwenteren "
               "--klas-login. Zwenteren oefent verder en bewaart de antwoorden hier.")
        .arg(m_instellingen.Omschrijving(), m_instellingen.Naam);
}

QString KlasBestand::Invullen(const QString &sql, const QList<QVariant> &waarden) const
{
    // The values as the driver writes them as literals (quotes doubled, backslashes as the
    // server reads them), which is what Qt's own prepared statements send too; but as one
    // statement of the simple protocol, with no named statement on the server that a pooler in
    // transaction mode could hand to another client's connection.
    const QSqlDriver *driver = m_verbinding->Db.driver();
    // Space for the SQL plus a rough 32 characters per value, so that most statements build
    // without reallocating.
    QString uit;
    uit.reserve(sql.size() + 32 * waarden.size());
    qsizetype volgende = 0;
    bool enkel = false;
    // Each ? outside a quoted literal is replaced in order by the next value. With {"4a", "Anna"},
    // "klas = ? AND naam = ?" becomes "klas = '4a' AND naam = 'Anna'". A ? inside quotes, and any
    // ? beyond the number of values, stays as it is.
    for (const QChar c : sql) {
        if (c == QLatin1Char('\''))
            enkel = !enkel;
        if (c != QLatin1Char('?') || enkel || volgende >= waarden.size()) {
            uit += c;
            continue;
        }
        const QVariant &waarde = waarden.at(volgende++);
        // The field takes the value's own type, so the driver picks the literal form by type:
        // numbers bare, text and timestamps quoted. A null QVariant of type QString becomes NULL.
        QSqlField veld(QString(), waarde.metaType());
        veld.setValue(waarde);
        uit += driver->formatValue(veld);
    }
    return uit;
}

// Also used for INSERT, UPDATE and DELETE, since it only runs the filled-in text. Forward-only
// keeps the driver from caching rows that are read once.
bool KlasBestand::Lees(QSqlQuery &q, const QString &sql, const QList<QVariant> &waarden)
{
    q.setForwardOnly(true);
    if (q.exec(Invullen(sql, waarden)))
        return true;
    ZetFout(q.lastError());
    return false;
}

// For fixed text with no values. The statement is sent exactly as given, so the caller builds any
// number into it.
bool KlasBestand::VoerTekst(const QString &sql)
{
    QSqlQuery q(m_verbinding->Db);
    if (q.exec(sql))
        return true;
    ZetFout(q.lastError());
    return false;
}

// Every run starts from a closed connection with cleared error state. Onbereikbaar is the kind
// until something says otherwise, and m_leerkracht is false until Open reads it.
bool KlasBestand::Verbind()
{
    Sluit();
    m_uitleg.clear();
    m_fout.clear();
    m_foutCode.clear();
    m_soort = Soort::Onbereikbaar;
    m_leerkracht = false;
    // A fault already found in the settings is reported as Geweigerd without any attempt to reach
    // the server.
    if (!m_instellingen.Fout.isEmpty()) {
        m_soort = Soort::Geweigerd;
        m_uitleg = m_fout = m_instellingen.Fout;
        return false;
    }
    m_verbinding = std::make_unique<Verbinding>();
    // The one handle of the connection is the member: removing it later finds none in use.
    QSqlDatabase &db = m_verbinding->Db;
    // addDatabase under this instance's own name, so the connection belongs to this object alone.
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_naam);
    // The handle is invalid when Qt cannot load the QPSQL plugin, the driver for PostgreSQL.
    if (!db.isValid()) {
        m_fout = db.lastError().text();
        m_uitleg = QStringLiteral("Zwenteren kan geen verbinding met een klassenserver maken: het "
                                  "stuurprogramma voor PostgreSQL (libqt6sql6-psql) ontbreekt.");
        Sluit();
        return false;
    }
    QStringList opties;
    bool wachttijd = false;
    bool programmaNaam = false;
    bool eigenTcp = false;
    // Four keys map to Qt's own setters. Every other key is passed on to libpq as a quoted connect
    // option, so any libpq setting in the configuration reaches the connection.
    for (const auto &[sleutel, waarde] : std::as_const(m_instellingen.Delen)) {
        if (sleutel == QLatin1String("host"))
            db.setHostName(waarde);
        else if (sleutel == QLatin1String("port"))
            db.setPort(waarde.toInt());
        else if (sleutel == QLatin1String("dbname"))
            db.setDatabaseName(waarde);
        else if (sleutel == QLatin1String("user"))
            db.setUserName(waarde);
        else
            opties.append(sleutel + QLatin1Char('=') + Geciteerd(waarde));
        // These flags record which defaults the configuration already supplies, so the defaults
        // below are added only where the administrator gave none.
        wachttijd = wachttijd || sleutel == QLatin1String("connect_timeout");
        programmaNaam = programmaNaam || sleutel == QLatin1String("application_name");
        eigenTcp = eigenTcp || sleutel.startsWith(QLatin1String("keepalives")) ||
                   sleutel == QLatin1String("tcp_user_timeout");
    }
    // A server that vanishes from the network in the middle of a send (a cable pulled, its
    // machine switched off) answers nothing, and the statement timeout is the server's own: TCP
    // gives up on it after about ten seconds, the send fails and the answers wait for the next
    // connection. Unix sockets ignore these. An administrator's own values win.
    if (!eigenTcp)
        opties.append(QStringLiteral("keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
                                     "tcp_user_timeout=10000"));
    // A server that does not answer holds the class's thread no longer than this.
    if (!wachttijd)
        opties.append(
            QStringLiteral("connect_timeout=%1").arg(qMax(2, (m_verbindMs + 999) / 1000)));
    if (!programmaNaam)
        opties.append(QStringLiteral("application_name=zwenteren"));
    // The driver reads its connect options as a list separated by semicolons. The keepalive group
    // is itself such a list, so it joins in without change.
    db.setConnectOptions(opties.join(QLatin1Char(';')));
    // On failure the error is classed first, and then the connection is removed, so the next
    // Verbind starts clean.
    if (!db.open()) {
        ZetFout(db.lastError());
        Sluit();
        return false;
    }
    return true;
}

bool KlasBestand::Open()
{
    // Verbind has already set the error state when it fails, so Open only passes that on.
    if (!Verbind())
        return false;
    bool ingericht = false;
    {
        QSqlQuery versie(m_verbinding->Db);
        // This is false when the table is missing (Lees has already recorded that error), when the
        // table is empty and max is NULL, which reads as 0, or when the version is below
        // OudsteVersie. Each case ends with the same message asking for the schema to be set up.
        ingericht = Lees(versie, QStringLiteral("SELECT max(versie) FROM schema_versie"), {}) &&
                    versie.next() && versie.value(0).toInt() >= OudsteVersie;
        // Kept for calls made later on this connection: Moeilijkheden asks only servers at version
        // 4 or above.
        m_serverVersie = ingericht ? versie.value(0).toInt() : 0;
    }
    if (!ingericht) {
        m_soort = Soort::Geweigerd;
        m_uitleg = QStringLiteral("De klassenserver %1 is nog niet ingericht voor deze versie van "
                                  "Zwenteren; vraag de beheerder om zwenteren --klas-opzetten. "
                                  "Zwenteren oefent verder en bewaart de antwoorden hier.")
                       .arg(m_instellingen.Omschrijving());
        Sluit();
        return false;
    }
    // A teacher's login reads the whole class; a computer's login must be in the class (its rows
    // in klas_login are the only ones it sees).
    QSqlQuery wie(m_verbinding->Db);
    // Both facts come in one round trip. The EXISTS sees only the rows the server lets this login
    // see, so it is true only when the login is linked to this class name.
    if (!Lees(wie,
              QStringLiteral("SELECT pg_has_role(session_user, 'zwenteren_leerkracht', 'MEMBER'),"
                             " EXISTS (SELECT FROM klas_login WHERE klas = ?)"),
              {Tekst(m_instellingen.Naam)}) ||
        !wie.next()) {
        Sluit();
        return false;
    }
    m_leerkracht = wie.value(0).toBool();
    // A teacher passes whether or not the class has a link, because a teacher's reads are not
    // limited to one class.
    if (!m_leerkracht && !wie.value(1).toBool()) {
        m_soort = Soort::NietInKlas;
        m_uitleg = NietInKlas();
        m_fout = QStringLiteral("login not in klas_login for this class");
        Sluit();
        return false;
    }
    return true;
}

// For callers that need no detail: this succeeds only when the transaction committed and no single
// answer was refused.
bool KlasBestand::Verstuur(const QList<Antwoordregel> &regels)
{
    QStringList verzonden;
    QList<QPair<QString, QString>> geweigerd;
    return Verstuur(regels, verzonden, geweigerd) && geweigerd.isEmpty();
}

bool KlasBestand::Verstuur(const QList<Antwoordregel> &regels, QStringList &verzonden,
                           QList<QPair<QString, QString>> &geweigerd)
{
    // Both lists are cleared first, so after a failure they are empty and the caller marks nothing
    // as sent.
    verzonden.clear();
    geweigerd.clear();
    if (!IsOpen())
        return false;
    QSqlDatabase &db = m_verbinding->Db;
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return false;
    }
    // Any error other than one about an answer's content undoes the whole transaction, including
    // answers that already went through. The lists are cleared for that reason, so none of them is
    // counted as sent.
    auto terug = [&](const QSqlError &fout) {
        ZetFout(fout);
        db.rollback();
        verzonden.clear();
        geweigerd.clear();
        return false;
    };
    QSqlQuery q(db);
    // For this transaction only: through a pooler the session is not ours to set.
    if (!q.exec(QStringLiteral("SET LOCAL statement_timeout = %1").arg(OpdrachtMs)))
        return terug(q.lastError());
    for (const Antwoordregel &r : regels) {
        // The class it was given in: an answer never moves to another class.
        const QVariant klas = Tekst(r.Klas.isEmpty() ? m_instellingen.Naam : r.Klas);
        // Each answer runs inside its own savepoint. In PostgreSQL, any error aborts the whole
        // transaction until a rollback, so without the savepoint one bad answer would lose all the
        // rest. ON CONFLICT on the id lets the same answer be sent again after a lost commit
        // reply; it is then counted as sent and not stored twice.
        QStringList opdrachten{
            QStringLiteral("SAVEPOINT antwoord"),
            Invullen(QStringLiteral("INSERT INTO antwoord (id, klas, naam, moment,"
                                    " doelgetal, niveau, gegeven, juist_antwoord, antwoord,"
                                    " juist, punten, score, duur_ms, getimed, versie)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                    " ON CONFLICT (id) DO NOTHING"),
                     {r.Id, klas, Tekst(r.Naam), Moment(r.Moment), r.Doelgetal, r.Niveau,
                      Tekst(r.Gegeven), Tekst(r.JuistAntwoord),
                      r.TijdOm ? QVariant(QMetaType::fromType<QString>()) : Tekst(r.Antwoord),
                      r.Juist, r.Punten, r.Score, r.DuurMs, r.Getimed, Tekst(r.Versie)})};
        // Only an answer that scored gets a score row. That row is also keyed by the answer's id,
        // so sending it again adds nothing.
        if (r.Score > 0)
            opdrachten.append(Invullen(
                QStringLiteral("INSERT INTO score (antwoord, klas, naam, score, niveau)"
                               " VALUES (?, ?, ?, ?, ?) ON CONFLICT (antwoord) DO NOTHING"),
                {r.Id, klas, Tekst(r.Naam), r.Score, r.Niveau}));
        opdrachten.append(QStringLiteral("RELEASE SAVEPOINT antwoord"));
        // find_if stops at the first statement that fails, so q.lastError is that statement's
        // error and the statements after it are not run.
        const auto mislukt = std::find_if(opdrachten.cbegin(), opdrachten.cend(),
                                          [&q](const QString &sql) { return !q.exec(sql); });
        if (mislukt == opdrachten.cend()) {
            verzonden.append(r.Id);
            continue;
        }
        const QSqlError fout = q.lastError();
        // Only SQLSTATE classes 22, 23 and 54 count as refusing this one answer. A row-level
        // security violation (42501) or a lost connection ends the whole send, and ZetFout
        // explains why.
        if (!InhoudGeweigerd(fout))
            return terug(fout);
        // This answer alone: the others of the send go on.
        if (!q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT antwoord")) ||
            !q.exec(QStringLiteral("RELEASE SAVEPOINT antwoord")))
            return terug(q.lastError());
        // The server's raw message is kept with the answer's id so that Reden can turn it into a
        // short cause.
        geweigerd.append({r.Id, fout.databaseText().simplified()});
    }
    // Only a successful commit makes the ids in verzonden true. A failed one goes through terug
    // and empties both lists.
    if (!db.commit())
        return terug(db.lastError());
    return true;
}

QString KlasBestand::Reden(const QString &serverTekst)
{
    // The checks of klas.sql by name; the name stands in the server's message whatever its
    // language.
    static const QList<QPair<QLatin1String, QString>> redenen = {
        {QLatin1String("\"antwoord_naam\""), QStringLiteral("naam te lang")},
        {QLatin1String("\"antwoord_klas\""), QStringLiteral("klasnaam te lang")},
        {QLatin1String("\"antwoord_teksten\""), QStringLiteral("antwoord te lang")},
        {QLatin1String("\"antwoord_doelgetal\""), QStringLiteral("doelgetal niet van 1 tot 30")},
        {QLatin1String("\"antwoord_niveau\""), QStringLiteral("niveau niet van 1 tot 4")},
        {QLatin1String("\"antwoord_punten\""),
         QStringLiteral("punten passen niet bij het antwoord")},
        {QLatin1String("\"antwoord_score\""), QStringLiteral("score onder nul")},
        {QLatin1String("\"antwoord_duur\""), QStringLiteral("tijd onder nul")},
    };
    // The list is checked in order and the first constraint name found in the text gives the
    // reason.
    for (const auto &[naam, reden] : redenen) {
        if (serverTekst.contains(naam))
            return reden;
    }
    const QString tekst = serverTekst.simplified();
    // An unknown message is shortened to 200 characters after collapsing whitespace. An empty one
    // becomes "zonder reden".
    return tekst.isEmpty() ? QStringLiteral("zonder reden") : tekst.left(200);
}

bool KlasBestand::TopTien(ScoreTabel &tabel)
{
    if (!IsOpen())
        return false;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT naam, score, niveau FROM score WHERE klas = ?"
                             " ORDER BY score DESC, volgnummer LIMIT 10"),
              {Tekst(m_instellingen.Naam)}))
        return false;
    // Filled in a fresh table and assigned only after success, so a failed read leaves the
    // caller's table untouched. Ranks beyond the rows read keep the defaults of a fresh
    // ScoreTabel.
    ScoreTabel nieuw;
    int rang = 0;
    // The loop also stops at AantalRangen, whatever the LIMIT returned.
    while (q.next() && rang < ScoreTabel::AantalRangen) {
        nieuw.Namen[rang] = q.value(0).toString();
        nieuw.Scores[rang] = q.value(1).toDouble();
        nieuw.Niveaus[rang] = q.value(2).toDouble();
        ++rang;
    }
    tabel = nieuw;
    return true;
}

bool KlasBestand::Moeilijkheden(QList<QPair<int, double>> &moeilijkheden)
{
    moeilijkheden.clear();
    if (!IsOpen())
        return false;
    // Older servers lack the function used below. For them the result is an empty list and true,
    // not an error.
    if (m_serverVersie < 4)
        return true;
    // The server may work through all of the class's answers (once in ten minutes a class):
    // bounded, as a send is.
    QSqlDatabase &db = m_verbinding->Db;
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    // The timeout is set only if the transaction began. If setting it fails, the query is not run,
    // and the rollback below ends the transaction.
    const bool gelezen =
        VoerTekst(QStringLiteral("SET LOCAL statement_timeout = %1").arg(OpdrachtMs)) &&
        Lees(q,
             QStringLiteral("SELECT doelgetal, niveau, deel, moeilijkheid FROM"
                            " klas_moeilijkheden(?)"),
             {Tekst(m_instellingen.Naam)});
    QList<QPair<int, double>> gelezenWaarden;
    while (gelezen && q.next()) {
        const int doelgetal = q.value(0).toInt();
        const int niveau = q.value(1).toInt();
        const int deel = q.value(2).toInt();
        // Rows outside doelgetal 1 to 30, niveau 1 to 4 and deel 0 to AantalDelen-1 are skipped,
        // so Nummer only ever receives a triple it can map.
        if (doelgetal >= 1 && doelgetal <= 30 && niveau >= 1 && niveau <= 4 && deel >= 0 &&
            deel < OpMaatModel::AantalDelen)
            gelezenWaarden.append(
                {OpMaatModel::Nummer({doelgetal, niveau, deel}), q.value(3).toDouble()});
    }
    // The result set is released before the commit or rollback, so the transaction does not end
    // while a result is still open on the connection.
    q.finish();
    if (!gelezen) {
        db.rollback();
        return false;
    }
    // Figures read are good even when what the server kept of them could not be committed: it
    // works them out again for the next one.
    if (!db.commit())
        ZetFout(db.lastError());
    moeilijkheden = gelezenWaarden;
    return true;
}

bool KlasBestand::Kinderen(const QDate &vandaag, QList<KlasKind> &kinderen)
{
    if (!IsOpen())
        return false;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday (3) this steps back 2 days,
    // and on a Monday it stays.
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    // Local midnight is turned into UTC, so week boundaries follow the computer's calendar while
    // the server compares UTC moments.
    const QDateTime dezeWeek = QDateTime(maandag, QTime(0, 0)).toUTC();
    const QDateTime vorigeWeek = QDateTime(maandag.addDays(-7), QTime(0, 0)).toUTC();
    QSqlQuery q(m_verbinding->Db);
    // The values fill the ? signs in order: this week's Monday twice, then last week's Monday and
    // this Monday twice, and the class last. This week counts everything from this Monday on, and
    // last week runs from the Monday before up to, but not including, this Monday.
    if (!Lees(q,
              QStringLiteral("SELECT naam,"
                             " count(*) FILTER (WHERE moment >= ?),"
                             " count(*) FILTER (WHERE moment >= ? AND juist),"
                             " count(*) FILTER (WHERE moment >= ? AND moment < ?),"
                             " count(*) FILTER (WHERE moment >= ? AND moment < ? AND juist),"
                             " max(moment)"
                             " FROM %1 WHERE klas = ? GROUP BY naam")
                  .arg(Geteld),
              {dezeWeek, dezeWeek, vorigeWeek, dezeWeek, vorigeWeek, dezeWeek,
               Tekst(m_instellingen.Naam)}))
        return false;
    QList<KlasKind> lijst;
    while (q.next()) {
        KlasKind k;
        k.Naam = q.value(0).toString();
        k.DezeWeek = q.value(1).toInt();
        k.JuistDezeWeek = q.value(2).toInt();
        k.VorigeWeek = q.value(3).toInt();
        k.JuistVorigeWeek = q.value(4).toInt();
        // max(moment) goes through Geteld, so the last moment shown is never more than five
        // minutes past the moment the server received it.
        k.Laatste = q.value(5).toDateTime().toUTC();
        lijst.append(k);
    }
    // The sort is done here because the query groups by name but does not order.
    SorteerOpNaam(lijst);
    kinderen = lijst;
    return true;
}

QList<DagTotaal> KlasBestand::PerDag(const QString &naam, const QDateTime &vanaf)
{
    QList<DagTotaal> dagen;
    if (!IsOpen())
        return dagen;
    // As the history does it: totals per quarter of an hour, summed here into local days.
    QSqlQuery q(m_verbinding->Db);
    // k numbers the interval of KwartierMs milliseconds since the epoch that each moment falls in.
    // sum(juist::int) counts the correct answers, and PerDagUitKwartieren groups the intervals
    // into local days.
    if (!Lees(q,
              QStringLiteral("SELECT floor(extract(epoch FROM moment) * 1000 / ?)::bigint AS k,"
                             " count(*), sum(juist::int), sum(duur_ms)"
                             " FROM %1 WHERE klas = ? AND naam = ? AND moment >= ?"
                             " GROUP BY k ORDER BY k")
                  .arg(Geteld),
              {KwartierMs, Tekst(m_instellingen.Naam), Tekst(naam), Moment(vanaf)}))
        return dagen;
    return PerDagUitKwartieren(q);
}

QList<Oefenpunt> KlasBestand::OefenNogEens(const QString &naam, const QDateTime &vanaf,
                                           qint64 traagMs)
{
    QList<Oefenpunt> punten;
    if (!IsOpen())
        return punten;
    const QVariant klas = Tekst(m_instellingen.Naam);
    QSqlQuery q(m_verbinding->Db);
    // For each doelgetal and niveau, this counts wrong answers, correct answers slower than
    // traagMs, and all answers. Only the pairs with at least one wrong or slow answer are kept,
    // ordered by wrong and slow together, then by wrong alone. traagMs comes first in the values
    // because its ? comes first in the text.
    if (!Lees(q,
              QStringLiteral("SELECT doelgetal, niveau, fout, traag, totaal FROM ("
                             " SELECT doelgetal, niveau, count(*) FILTER (WHERE NOT juist) AS fout,"
                             "  count(*) FILTER (WHERE juist AND duur_ms > ?) AS traag,"
                             "  count(*) AS totaal FROM %1"
                             "  WHERE klas = ? AND naam = ? AND moment >= ?"
                             "  GROUP BY doelgetal, niveau) AS t WHERE fout + traag > 0"
                             " ORDER BY fout + traag DESC, fout DESC, doelgetal, niveau")
                  .arg(Geteld),
              {traagMs, klas, Tekst(naam), Moment(vanaf)}))
        return punten;
    punten = OefenpuntenUit(q);
    // The first result is released before a second query runs on the same connection.
    q.finish();
    QSqlQuery som(m_verbinding->Db);
    // For each doelgetal and niveau, this picks the sum that was missed or slow most often, and on
    // a tie the one seen most recently. Here traagMs is the last value, matching where its ?
    // stands in this text.
    if (!Lees(
            som,
            QStringLiteral("SELECT doelgetal, niveau, gegeven, juist_antwoord, keren FROM ("
                           " SELECT doelgetal, niveau, gegeven, juist_antwoord, count(*) AS keren,"
                           "  row_number() OVER (PARTITION BY doelgetal, niveau"
                           "   ORDER BY count(*) DESC, max(moment) DESC) AS rang"
                           " FROM %1 WHERE klas = ? AND naam = ? AND moment >= ?"
                           "  AND (NOT juist OR duur_ms > ?)"
                           " GROUP BY doelgetal, niveau, gegeven, juist_antwoord) AS t"
                           " WHERE rang = 1")
                .arg(Geteld),
            {klas, Tekst(naam), Moment(vanaf), traagMs}))
        return punten;
    // If this second query fails, the points are still returned without their most-missed sums.
    VulVaakstGemist(punten, som);
    return punten;
}

bool KlasBestand::LeesAntwoorden(const QString &naam,
                                 const std::function<bool(const Antwoordregel &)> &per)
{
    if (!IsOpen())
        return false;
    QSqlQuery q(m_verbinding->Db);
    // Reads the stored moment as it was sent, not the corrected one, in the order the server
    // received the answers.
    if (!Lees(q,
              QStringLiteral("SELECT moment, doelgetal, niveau, gegeven, antwoord IS NULL, juist,"
                             " duur_ms FROM antwoord WHERE klas = ? AND naam = ?"
                             " ORDER BY volgnummer"),
              {Tekst(m_instellingen.Naam), Tekst(naam)}))
        return false;
    while (q.next()) {
        Antwoordregel r;
        r.Naam = naam;
        r.Moment = q.value(0).toDateTime().toUTC();
        r.Doelgetal = q.value(1).toInt();
        r.Niveau = q.value(2).toInt();
        r.Gegeven = q.value(3).toString();
        // A NULL answer is how Verstuur stores an answer whose time ran out, so this gives back
        // TijdOm.
        r.TijdOm = q.value(4).toBool();
        r.Juist = q.value(5).toBool();
        r.DuurMs = q.value(6).toLongLong();
        // The callback stops the read by returning false. That counts as success, not as an error.
        if (!per(r))
            return true;
    }
    // next() also returns false when fetching fails, so the error is checked after the loop to
    // tell a failure from the end of the rows.
    if (q.lastError().type() != QSqlError::NoError) {
        ZetFout(q.lastError());
        return false;
    }
    return true;
}

qint64 KlasBestand::Verwijder(const QString &naam)
{
    if (!IsOpen())
        return -1;
    QSqlDatabase &db = m_verbinding->Db;
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return -1;
    }
    // Kept removed: what a computer that was offline sends of her later is dropped.
    const QVariant klas = Tekst(m_instellingen.Naam);
    QSqlQuery graf(db);
    QSqlQuery q(db);
    // The marker is written before the delete and in the same transaction, so the two become
    // visible together or not at all. ON CONFLICT lets the same name be removed twice.
    if (!Lees(graf,
              QStringLiteral("INSERT INTO verwijderd (klas, naam) VALUES (?, ?)"
                             " ON CONFLICT DO NOTHING"),
              {klas, Tekst(naam)}) ||
        !Lees(q, QStringLiteral("DELETE FROM antwoord WHERE klas = ? AND naam = ?"),
              {klas, Tekst(naam)})) {
        db.rollback();
        return -1;
    }
    // The number of rows the DELETE removed, which is what the caller receives. It is 0 when the
    // name had no answers.
    const qint64 weg = q.numRowsAffected();
    // After a failed commit the error is kept, and -1 tells the caller nothing was removed.
    if (!db.commit()) {
        ZetFout(db.lastError());
        db.rollback();
        return -1;
    }
    return weg;
}

QStringList KlasBestand::Stappen(QString *rechten)
{
    // The schema is read from Qt resources. If that fails, the result is empty, which Inrichten
    // reports as a missing schema.
    QFile bestand(QStringLiteral(":/klas/klas.sql"));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    const QString tekst = QString::fromUtf8(bestand.readAll());
    QStringList stappen;
    QString huidig;
    bool inRechten = false;
    QString rechtenTekst;
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    auto sluit = [&] {
        if (!huidig.isEmpty())
            stappen.append(huidig);
        huidig.clear();
    };
    bool begonnen = false;
    // Each "-- stap " line closes the step before it, and text before the first such line is
    // ignored. From "-- rechten" on, every line goes to the rights text, so the rights come after
    // all the steps. Step index i brings the schema to version i+1.
    for (const QString &regel : regels) {
        const QString kaal = regel.trimmed();
        if (kaal.startsWith(QLatin1String("-- stap "))) {
            if (begonnen)
                sluit();
            begonnen = true;
            continue;
        }
        if (kaal == QLatin1String("-- rechten")) {
            sluit();
            inRechten = true;
            continue;
        }
        if (inRechten)
            rechtenTekst += regel + QLatin1Char('\n');
        else if (begonnen)
            huidig += regel + QLatin1Char('\n');
    }
    // Without a rights section, the last step has not been closed yet. With one, it was closed at
    // the marker.
    if (!inRechten)
        sluit();
    if (rechten)
        *rechten = rechtenTekst;
    return stappen;
}

QString KlasBestand::BeheerFout(const QString &wat) const
{
    // For the administrator: what failed, the server's own words, and what to look at, in one
    // line that ends in Dutch.
    const QString tekst = m_fout.toLower();
    const QString code = m_foutCode;
    QString advies;
    // The first match picks the advice, so a lock timeout comes before any login or certificate
    // text. An unknown error gets no advice and only the server's own words.
    if (code == QLatin1String("55P03") || tekst.contains(QLatin1String("lock timeout")))
        advies = QStringLiteral("Een andere sessie (een open rapport, een tweede beheerder) houdt "
                                "de tabellen vast; probeer het later opnieuw.");
    else if (tekst.contains(QLatin1String("certificate")) || tekst.contains(QLatin1String("ssl")))
        advies = QStringLiteral("De beveiligde verbinding lukt niet; kijk naar sslmode en "
                                "sslrootcert in Verbinding.");
    else if (code.startsWith(QLatin1String("28")) || tekst.contains(QLatin1String("password")) ||
             tekst.contains(QLatin1String("authentication")) ||
             tekst.contains(QLatin1String("pg_hba.conf")))
        advies = QStringLiteral("De server laat deze login niet binnen; kijk naar ~/.pgpass en "
                                "pg_hba.conf.");
    else if (code == QLatin1String("42501") || tekst.contains(QLatin1String("must be owner")) ||
             tekst.contains(QLatin1String("permission denied")))
        advies = QStringLiteral("Deze login mag dat niet; doe het als eigenaar van de database.");
    else if (code == QLatin1String("3D000"))
        advies = QStringLiteral("Maak de database eerst aan (createdb).");
    else if (code.isEmpty() || code.startsWith(QLatin1String("08")))
        advies = QStringLiteral("De server is niet bereikbaar; kijk naar host en port in "
                                "Verbinding.");
    // Every message ends by saying nothing changed, because each failing path rolls back or never
    // began.
    return QStringLiteral("De klassendatabase %1: %2 is niet gelukt; de server meldt \"%3\". %4"
                          "Er is niets veranderd.")
        .arg(m_instellingen.Omschrijving(), wat, m_fout,
             advies.isEmpty() ? QString() : advies + QLatin1Char(' '));
}

QString KlasBestand::Beheer(const std::function<QString()> &werk)
{
    // Any connection left from earlier work is closed first, so the administrative work gets a
    // connection of its own. The same connection is closed again afterwards.
    Sluit();
    if (!m_instellingen.Fout.isEmpty())
        return m_instellingen.Fout;
    // A missing connection setting is reported before any attempt is made, so nothing here depends
    // on an empty host.
    if (!m_instellingen.VerbindingGegeven)
        return QStringLiteral("Er is geen klassenserver ingesteld: zet Verbinding en Naam in de "
                              "groep [Klas] van /etc/xdg/TELVIX/Zwenteren.conf.");
    if (!Verbind())
        return BeheerFout(QStringLiteral("verbinden"));
    // The work returns an empty string on success or a message. Beheer passes that on unchanged.
    const QString fout = werk();
    Sluit();
    return fout;
}

QString KlasBestand::ZetOp(QString *bericht)
{
    // With no settings and no fault in them, the refusal comes before any connection is tried. A
    // fault in the settings is reported by Beheer instead.
    if (!m_instellingen.IsIngesteld() && m_instellingen.Fout.isEmpty())
        return QStringLiteral("Er is geen klassenserver ingesteld: zet Verbinding en Naam in de "
                              "groep [Klas] van /etc/xdg/TELVIX/Zwenteren.conf.");
    return Beheer([this, bericht] { return Inrichten(bericht); });
}

bool KlasBestand::Begin(const QString &wacht)
{
    // Requires an open connection. The caller must end the transaction, by commit or rollback, on
    // every path.
    QSqlDatabase &db = m_verbinding->Db;
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return false;
    }
    // Pupils practise meanwhile: a lock that is not had within this is given up, rather than
    // queueing every pupil's answer behind the wait. The server's notices ("already exists,
    // skipping") are not for the administrator's screen.
    return VoerTekst(QStringLiteral("SET LOCAL lock_timeout = '%1'").arg(wacht)) &&
           VoerTekst(QStringLiteral("SET LOCAL client_min_messages = warning"));
}

QString KlasBestand::Inrichten(QString *bericht)
{
    QSqlDatabase &db = m_verbinding->Db;
    // Builds the message before the rollback, because BeheerFout reads the error stored by the
    // step that failed.
    auto mislukt = [this, &db](const QString &wat) {
        const QString fout = BeheerFout(wat);
        db.rollback();
        return fout;
    };
    QString rechten;
    const QStringList stappen = Stappen(&rechten);
    if (stappen.isEmpty())
        return QStringLiteral("Het schema ontbreekt in dit programma; er is niets veranderd.");
    if (!Begin(QStringLiteral("5s")))
        return mislukt(QStringLiteral("beginnen"));
    // Two administrators at once: the second waits for the first and then finds it done.
    if (!VoerTekst(QStringLiteral("SELECT pg_advisory_xact_lock(5921457)")) ||
        !VoerTekst(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versie"
                                  " (versie integer NOT NULL)")))
        return mislukt(QStringLiteral("de versie van het schema lezen"));
    bool leeg = true;
    int versie = 0;
    QString vorigeRechten;
    {
        QSqlQuery q(db);
        if (!Lees(q,
                  QStringLiteral("SELECT max(versie), obj_description('schema_versie'::regclass,"
                                 " 'pg_class') FROM schema_versie"),
                  {}) ||
            !q.next())
            return mislukt(QStringLiteral("de versie van het schema lezen"));
        // An empty table (max is NULL) gets an INSERT, and one with a row gets an UPDATE, so the
        // table holds at most one version row.
        leeg = q.value(0).isNull();
        versie = q.value(0).toInt();
        vorigeRechten = q.value(1).toString();
    }
    // A database from a newer program has more steps than this one knows, so nothing is run
    // against it.
    if (versie > stappen.size()) {
        db.rollback();
        return QStringLiteral("De klassendatabase %1 is van een nieuwere versie van Zwenteren "
                              "(schema %2); er is niets veranderd.")
            .arg(m_instellingen.Omschrijving())
            .arg(versie);
    }
    // The SHA-256 of the rights text, in hex, is stored as the table's comment. A change in the
    // rights alone then reruns them even when the version is current. The tag holds only "rechten
    // " and hex digits, so it can stand inside the quotes below.
    const QString rechtenMerk =
        QStringLiteral("rechten ") +
        QString::fromLatin1(
            QCryptographicHash::hash(rechten.toUtf8(), QCryptographicHash::Sha256).toHex());
    // Up to date: nothing is locked, nothing changes.
    if (versie == stappen.size() && vorigeRechten == rechtenMerk) {
        db.rollback();
        return Ontbrekend(bericht) ? QString() : BeheerFout(QStringLiteral("klas_login lezen"));
    }
    // Version v means steps 0 to v-1 are done. From version 2 with 4 steps, the third and fourth
    // steps run and the version becomes 4.
    for (int stap = versie; stap < stappen.size(); ++stap) {
        for (const QString &opdracht : Opdrachten(stappen.at(stap))) {
            if (!VoerTekst(opdracht))
                return mislukt(QStringLiteral("stap %1 van het schema").arg(stap + 1));
        }
    }
    {
        QSqlQuery zet(db);
        if (!Lees(zet,
                  leeg ? QStringLiteral("INSERT INTO schema_versie (versie) VALUES (?)")
                       : QStringLiteral("UPDATE schema_versie SET versie = ?"),
                  {int(stappen.size())}))
            return mislukt(QStringLiteral("de versie van het schema zetten"));
    }
    // The rights are run again after any change, so new tables and functions from the steps get
    // their grants.
    for (const QString &opdracht : Opdrachten(rechten)) {
        if (!VoerTekst(opdracht))
            return mislukt(QStringLiteral("de rollen en rechten zetten"));
    }
    // The tag is written only after the rights succeeded, inside the same transaction.
    if (!VoerTekst(QStringLiteral("COMMENT ON TABLE schema_versie IS '%1'").arg(rechtenMerk)))
        return mislukt(QStringLiteral("de rollen en rechten zetten"));
    if (!db.commit()) {
        ZetFout(db.lastError());
        return mislukt(QStringLiteral("vastleggen"));
    }
    // The schema is committed by now. If only the check of klas_login fails, the message says so,
    // even though the setup itself was done.
    return Ontbrekend(bericht) ? QString() : BeheerFout(QStringLiteral("klas_login lezen"));
}

bool KlasBestand::Ontbrekend(QString *bericht)
{
    // Since version 2 a computer's login adds nothing until it is in klas_login.
    QSqlQuery q(m_verbinding->Db);
    // These are the roles that can log in, are not superusers, have the program role but not the
    // teacher role, and are missing from klas_login.
    if (!Lees(q,
              QStringLiteral("SELECT r.rolname FROM pg_roles r WHERE r.rolcanlogin"
                             " AND NOT r.rolsuper"
                             " AND pg_has_role(r.oid, 'zwenteren_programma', 'MEMBER')"
                             " AND NOT pg_has_role(r.oid, 'zwenteren_leerkracht', 'MEMBER')"
                             " AND r.rolname NOT IN (SELECT login FROM klas_login)"
                             " ORDER BY r.rolname"),
              {}))
        return false;
    QStringList logins;
    while (q.next())
        logins.append(q.value(0).toString());
    // bericht is set to empty when all logins are linked, so a caller can tell there is nothing to
    // report.
    if (bericht)
        *bericht = logins.isEmpty()
                       ? QString()
                       : QStringLiteral("Deze logins van zwenteren_programma staan nog niet in "
                                        "klas_login en kunnen niets sturen: %1. Zet ze bij hun "
                                        "klas met zwenteren --klas-login LOGIN KLAS.")
                             .arg(logins.join(QStringLiteral(", ")));
    return true;
}

QString KlasBestand::KlasLogin(const QString &login, const QString &klas)
{
    // A class name of only whitespace is refused before any connection is made.
    if (klas.trimmed().isEmpty())
        return QStringLiteral("Geef de klas van de login; er is niets veranderd.");
    return Rol(login, klas, false);
}

QString KlasBestand::Leerkracht(const QString &login)
{
    return Rol(login, QString(), true);
}

QString KlasBestand::Rol(const QString &login, const QString &klas, bool leerkracht)
{
    return Beheer([this, login, klas, leerkracht] {
        QSqlDatabase &db = m_verbinding->Db;
        auto mislukt = [this, &db](const QString &wat) {
            const QString fout = BeheerFout(wat);
            db.rollback();
            return fout;
        };
        if (!Begin(QStringLiteral("5s")))
            return mislukt(QStringLiteral("beginnen"));
        {
            QSqlQuery q(db);
            // The login must already exist and be able to log in. This code never creates a role.
            if (!Lees(q, QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname = ?"),
                      {login}))
                return mislukt(QStringLiteral("de login opzoeken"));
            if (!q.next() || !q.value(0).toBool()) {
                db.rollback();
                return QStringLiteral("Op de klassenserver %1 is geen login \"%2\"; maak haar "
                                      "eerst (createuser); er is niets veranderd.")
                    .arg(m_instellingen.Omschrijving(), login);
            }
        }
        // A computer's login: in its class, a few connections per computer of a class at most, and
        // no statement or idle transaction that holds the server for long. A teacher's reads
        // take longer.
        QStringList opdrachten;
        // Only a computer's login gets a class. Linking the same login and class twice changes
        // nothing.
        if (!leerkracht) {
            QSqlQuery q(db);
            if (!Lees(q,
                      QStringLiteral("INSERT INTO klas_login (login, klas) VALUES (?, ?)"
                                     " ON CONFLICT DO NOTHING"),
                      {login, Tekst(klas)}))
                return mislukt(QStringLiteral("de login in klas_login zetten"));
        }
        // Names of roles and the database as identifiers the server quotes itself (%I): a login
        // is never SQL.
        const QString rol = leerkracht ? QStringLiteral("zwenteren_leerkracht")
                                       : QStringLiteral("zwenteren_programma");
        const QList<std::pair<QString, QVariantList>> vormen{
            {QStringLiteral("SELECT format('GRANT %I TO %I', ?, ?)"), {rol, login}},
            {QStringLiteral("SELECT format('ALTER ROLE %I CONNECTION LIMIT %s', ?, ?)"),
             {login, leerkracht ? 10 : 40}},
            {QStringLiteral("SELECT format('ALTER ROLE %I IN DATABASE %I SET statement_timeout"
                            " = %L', ?, current_database(), ?)"),
             {login, leerkracht ? QStringLiteral("60s") : QStringLiteral("10s")}},
            {QStringLiteral("SELECT format('ALTER ROLE %I IN DATABASE %I SET"
                            " idle_in_transaction_session_timeout = %L', ?, current_database(),"
                            " ?)"),
             {login, QStringLiteral("30s")}},
        };
        // Each row is one statement built by the server. It is read, the result is released, and
        // then it runs on the same connection in the same transaction.
        for (const auto &[vorm, waarden] : vormen) {
            QSqlQuery q(db);
            if (!Lees(q, vorm, waarden) || !q.next())
                return mislukt(QStringLiteral("de rechten van de login zetten"));
            const QString opdracht = q.value(0).toString();
            q.finish();
            if (!VoerTekst(opdracht))
                return mislukt(QStringLiteral("de rechten van de login zetten"));
        }
        // If the commit fails, the role changes and the klas_login row are undone together, and
        // the message built from that error is returned.
        if (!db.commit()) {
            ZetFout(db.lastError());
            return mislukt(QStringLiteral("vastleggen"));
        }
        return QString();
    });
}
