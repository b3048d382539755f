#include "KlasBestand.h"

#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace
{

// libpq's value between single quotes, as the driver's connect options take it.
QString Geciteerd(QString waarde)
{
    waarde.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    waarde.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + waarde + QLatin1Char('\'');
}

// PostgreSQL's text holds no NUL character; a name that has one would stop the outbox for good.
QVariant Tekst(const QString &tekst)
{
    QString schoon = tekst;
    schoon.remove(QChar(0));
    return QVariant(schoon);
}

QVariant Moment(const QDateTime &moment)
{
    return QVariant(moment.isValid() ? moment.toUTC()
                                     : QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

// Statements of one step of klas.sql, split at the semicolons that end them (not those in quotes,
// dollar quotes or comments).
QStringList Opdrachten(const QString &tekst)
{
    QStringList opdrachten;
    QString huidig;
    bool enkel = false;
    bool dollar = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (!enkel && !dollar && c == QLatin1Char('-') && tekst.mid(i, 2) == QLatin1String("--")) {
            while (i < tekst.size() && tekst.at(i) != QLatin1Char('\n'))
                ++i;
            huidig += QLatin1Char('\n');
            continue;
        }
        if (!enkel && tekst.mid(i, 2) == QLatin1String("$$")) {
            dollar = !dollar;
            huidig += QStringLiteral("$$");
            ++i;
            continue;
        }
        if (!dollar && c == QLatin1Char('\''))
            enkel = !enkel;
        if (!enkel && !dollar && c == QLatin1Char(';')) {
            if (!huidig.trimmed().isEmpty())
                opdrachten.append(huidig.trimmed());
            huidig.clear();
            continue;
        }
        huidig += c;
    }
    if (!huidig.trimmed().isEmpty())
        opdrachten.append(huidig.trimmed());
    return opdrachten;
}

} // namespace

struct KlasBestand::Verbinding {
    QSqlDatabase Db;
    std::unique_ptr<QSqlQuery> VoegAntwoord;
    std::unique_ptr<QSqlQuery> VoegScore;
};

KlasBestand::KlasBestand(const KlasInstellingen &instellingen, int verbindMs)
    : m_instellingen(instellingen), m_verbindMs(verbindMs),
      m_naam(QStringLiteral("zw_klas_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

KlasBestand::~KlasBestand()
{
    Sluit();
}

bool KlasBestand::IsOpen() const
{
    return m_verbinding && m_verbinding->Db.isOpen();
}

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
        m_verbinding->VoegAntwoord.reset();
        m_verbinding->VoegScore.reset();
        m_verbinding->Db.close();
        m_verbinding.reset();
    }
    if (QSqlDatabase::contains(m_naam))
        QSqlDatabase::removeDatabase(m_naam);
}

void KlasBestand::ZetFout(const QSqlError &fout)
{
    m_fout = fout.text().simplified();
    const QString tekst = m_fout.toLower();
    const QString server = m_instellingen.Omschrijving();
    if (tekst.contains(QLatin1String("row-level security"))) {
        m_uitleg = QStringLiteral("Deze computer hoort op de klassenserver %1 niet bij de klas "
                                  "\"%2\"; vraag de beheerder om hem bij die klas te zetten. "
                                  "Zwenteren oefent verder en bewaart de antwoorden hier.")
                       .arg(server, m_instellingen.Naam);
    } else if (tekst.contains(QLatin1String("password")) ||
               tekst.contains(QLatin1String("authentication")) ||
               tekst.contains(QLatin1String("pg_hba.conf")) ||
               tekst.contains(QLatin1String("role")) ||
               tekst.contains(QLatin1String("permission denied"))) {
        m_uitleg = QStringLiteral("De klassenserver %1 laat deze computer niet binnen (aanmelding "
                                  "geweigerd); Zwenteren oefent verder en bewaart de antwoorden "
                                  "hier.")
                       .arg(server);
    } else if (tekst.contains(QLatin1String("database")) &&
               tekst.contains(QLatin1String("does not exist"))) {
        m_uitleg = QStringLiteral("De database op de klassenserver %1 bestaat niet; Zwenteren "
                                  "oefent verder en bewaart de antwoorden hier.")
                       .arg(server);
    } else {
        m_uitleg = QStringLiteral("De klassenserver %1 is niet bereikbaar; Zwenteren oefent verder "
                                  "en stuurt de antwoorden later.")
                       .arg(server);
    }
}

bool KlasBestand::Voer(QSqlQuery &q)
{
    if (q.exec())
        return true;
    ZetFout(q.lastError());
    return false;
}

bool KlasBestand::Lees(QSqlQuery &q, const QString &sql, const QList<QVariant> &waarden)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        ZetFout(q.lastError());
        return false;
    }
    for (int i = 0; i < waarden.size(); ++i)
        q.bindValue(i, waarden.at(i));
    return Voer(q);
}

bool KlasBestand::VoerTekst(const QString &sql)
{
    QSqlQuery q(m_verbinding->Db);
    if (q.exec(sql))
        return true;
    ZetFout(q.lastError());
    return false;
}

bool KlasBestand::Verbind()
{
    Sluit();
    m_uitleg.clear();
    m_fout.clear();
    if (!m_instellingen.Fout.isEmpty()) {
        m_uitleg = m_fout = m_instellingen.Fout;
        return false;
    }
    m_verbinding = std::make_unique<Verbinding>();
    // The one handle of the connection is the member: removing it later finds none in use.
    QSqlDatabase &db = m_verbinding->Db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_naam);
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
    db.setConnectOptions(opties.join(QLatin1Char(';')));
    if (!db.open()) {
        ZetFout(db.lastError());
        Sluit();
        return false;
    }
    return true;
}

bool KlasBestand::Open()
{
    if (!Verbind())
        return false;
    QSqlDatabase &db = m_verbinding->Db;
    if (!VoerTekst(QStringLiteral("SET statement_timeout = %1").arg(OpdrachtMs))) {
        Sluit();
        return false;
    }
    bool ingericht = false;
    {
        QSqlQuery versie(db);
        ingericht = Lees(versie, QStringLiteral("SELECT max(versie) FROM schema_versie"), {}) &&
                    versie.next() && versie.value(0).toInt() >= SchemaVersie;
    }
    if (!ingericht) {
        m_uitleg = QStringLiteral("De klassenserver %1 is nog niet ingericht voor deze versie van "
                                  "Zwenteren; vraag de beheerder om zwenteren --klas-opzetten. "
                                  "Zwenteren oefent verder en bewaart de antwoorden hier.")
                       .arg(m_instellingen.Omschrijving());
        Sluit();
        return false;
    }
    auto bereid = [&](std::unique_ptr<QSqlQuery> &q, const QString &sql) {
        q = std::make_unique<QSqlQuery>(db);
        if (q->prepare(sql))
            return true;
        ZetFout(q->lastError());
        return false;
    };
    if (!bereid(m_verbinding->VoegAntwoord,
                QStringLiteral("INSERT INTO antwoord (id, klas, naam, moment, doelgetal, niveau,"
                               " gegeven, juist_antwoord, antwoord, juist, punten, score, duur_ms,"
                               " getimed, versie) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                               " ?, ?) ON CONFLICT (id) DO NOTHING")) ||
        !bereid(m_verbinding->VoegScore,
                QStringLiteral("INSERT INTO score (antwoord, klas, naam, score, niveau)"
                               " VALUES (?, ?, ?, ?, ?) ON CONFLICT (antwoord) DO NOTHING"))) {
        Sluit();
        return false;
    }
    return true;
}

bool KlasBestand::Verstuur(const QList<Antwoordregel> &regels)
{
    if (!IsOpen())
        return false;
    QSqlDatabase &db = m_verbinding->Db;
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return false;
    }
    const QString klas = m_instellingen.Naam;
    QSqlQuery &antwoord = *m_verbinding->VoegAntwoord;
    QSqlQuery &score = *m_verbinding->VoegScore;
    for (const Antwoordregel &r : regels) {
        antwoord.bindValue(0, r.Id);
        antwoord.bindValue(1, Tekst(klas));
        antwoord.bindValue(2, Tekst(r.Naam));
        antwoord.bindValue(3, Moment(r.Moment));
        antwoord.bindValue(4, r.Doelgetal);
        antwoord.bindValue(5, r.Niveau);
        antwoord.bindValue(6, Tekst(r.Gegeven));
        antwoord.bindValue(7, Tekst(r.JuistAntwoord));
        antwoord.bindValue(8,
                           r.TijdOm ? QVariant(QMetaType::fromType<QString>()) : Tekst(r.Antwoord));
        antwoord.bindValue(9, r.Juist);
        antwoord.bindValue(10, r.Punten);
        antwoord.bindValue(11, r.Score);
        antwoord.bindValue(12, r.DuurMs);
        antwoord.bindValue(13, r.Getimed);
        antwoord.bindValue(14, Tekst(r.Versie));
        bool gelukt = Voer(antwoord);
        if (gelukt && r.Score > 0) {
            score.bindValue(0, r.Id);
            score.bindValue(1, Tekst(klas));
            score.bindValue(2, Tekst(r.Naam));
            score.bindValue(3, r.Score);
            score.bindValue(4, r.Niveau);
            gelukt = Voer(score);
        }
        if (!gelukt) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        ZetFout(db.lastError());
        db.rollback();
        return false;
    }
    return true;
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
    ScoreTabel nieuw;
    int rang = 0;
    while (q.next() && rang < ScoreTabel::AantalRangen) {
        nieuw.Namen[rang] = q.value(0).toString();
        nieuw.Scores[rang] = q.value(1).toDouble();
        nieuw.Niveaus[rang] = q.value(2).toDouble();
        ++rang;
    }
    tabel = nieuw;
    return true;
}

bool KlasBestand::Kinderen(const QDate &vandaag, QList<KlasKind> &kinderen)
{
    if (!IsOpen())
        return false;
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    const QDateTime dezeWeek = QDateTime(maandag, QTime(0, 0)).toUTC();
    const QDateTime vorigeWeek = QDateTime(maandag.addDays(-7), QTime(0, 0)).toUTC();
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT naam,"
                             " count(*) FILTER (WHERE moment >= ?),"
                             " count(*) FILTER (WHERE moment >= ? AND juist),"
                             " count(*) FILTER (WHERE moment >= ? AND moment < ?),"
                             " count(*) FILTER (WHERE moment >= ? AND moment < ? AND juist),"
                             " max(moment)"
                             " FROM antwoord WHERE klas = ? GROUP BY naam"),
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
        k.Laatste = q.value(5).toDateTime().toUTC();
        lijst.append(k);
    }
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
    if (!Lees(q,
              QStringLiteral("SELECT floor(extract(epoch FROM moment) * 1000 / ?)::bigint AS k,"
                             " count(*), sum(juist::int), sum(duur_ms)"
                             " FROM antwoord WHERE klas = ? AND naam = ? AND moment >= ?"
                             " GROUP BY k ORDER BY k"),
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
    if (!Lees(q,
              QStringLiteral("SELECT doelgetal, niveau, fout, traag, totaal FROM ("
                             " SELECT doelgetal, niveau, count(*) FILTER (WHERE NOT juist) AS fout,"
                             "  count(*) FILTER (WHERE juist AND duur_ms > ?) AS traag,"
                             "  count(*) AS totaal FROM antwoord"
                             "  WHERE klas = ? AND naam = ? AND moment >= ?"
                             "  GROUP BY doelgetal, niveau) AS t WHERE fout + traag > 0"
                             " ORDER BY fout + traag DESC, fout DESC, doelgetal, niveau"),
              {traagMs, klas, Tekst(naam), Moment(vanaf)}))
        return punten;
    punten = OefenpuntenUit(q);
    q.finish();
    QSqlQuery som(m_verbinding->Db);
    if (!Lees(
            som,
            QStringLiteral("SELECT doelgetal, niveau, gegeven, juist_antwoord, keren FROM ("
                           " SELECT doelgetal, niveau, gegeven, juist_antwoord, count(*) AS keren,"
                           "  row_number() OVER (PARTITION BY doelgetal, niveau"
                           "   ORDER BY count(*) DESC, max(moment) DESC) AS rang"
                           " FROM antwoord WHERE klas = ? AND naam = ? AND moment >= ?"
                           "  AND (NOT juist OR duur_ms > ?)"
                           " GROUP BY doelgetal, niveau, gegeven, juist_antwoord) AS t"
                           " WHERE rang = 1"),
            {klas, Tekst(naam), Moment(vanaf), traagMs}))
        return punten;
    VulVaakstGemist(punten, som);
    return punten;
}

qint64 KlasBestand::Verwijder(const QString &naam)
{
    if (!IsOpen())
        return -1;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q, QStringLiteral("DELETE FROM antwoord WHERE klas = ? AND naam = ?"),
              {Tekst(m_instellingen.Naam), Tekst(naam)}))
        return -1;
    return q.numRowsAffected();
}

QStringList KlasBestand::Stappen(QString *rechten)
{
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
    if (!inRechten)
        sluit();
    if (rechten)
        *rechten = rechtenTekst;
    return stappen;
}

QString KlasBestand::ZetOp()
{
    Sluit();
    if (!m_instellingen.Fout.isEmpty())
        return m_instellingen.Fout;
    if (!m_instellingen.IsIngesteld())
        return QStringLiteral("Er is geen klassenserver ingesteld: zet Verbinding en Naam in de "
                              "groep [Klas] van /etc/xdg/TELVIX/Zwenteren.conf.");
    if (!Verbind())
        return m_uitleg;
    const QString fout = Inrichten();
    Sluit();
    return fout;
}

QString KlasBestand::Inrichten()
{
    QSqlDatabase &db = m_verbinding->Db;
    auto mislukt = [this, &db](const QString &wat) {
        const QString fout = m_fout;
        db.rollback();
        return QStringLiteral("De klassendatabase %1 kon niet ingericht worden (%2): %3")
            .arg(m_instellingen.Omschrijving(), wat, fout);
    };
    QString rechten;
    const QStringList stappen = Stappen(&rechten);
    if (stappen.isEmpty())
        return mislukt(QStringLiteral("het schema ontbreekt in het programma"));
    if (!db.transaction()) {
        ZetFout(db.lastError());
        return mislukt(QStringLiteral("geen transactie"));
    }
    // Two administrators at once: the second waits for the first and then finds it done. The
    // server's notices ("already exists, skipping") are not for the administrator's screen.
    if (!VoerTekst(QStringLiteral("SET LOCAL client_min_messages = warning")) ||
        !VoerTekst(QStringLiteral("SELECT pg_advisory_xact_lock(5921457)")) ||
        !VoerTekst(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versie"
                                  " (versie integer NOT NULL)")))
        return mislukt(QStringLiteral("de versie van het schema"));
    bool leeg = true;
    int versie = 0;
    {
        QSqlQuery q(db);
        if (!Lees(q, QStringLiteral("SELECT max(versie) FROM schema_versie"), {}) || !q.next())
            return mislukt(QStringLiteral("de versie van het schema"));
        leeg = q.value(0).isNull();
        versie = q.value(0).toInt();
    }
    if (versie > stappen.size()) {
        db.rollback();
        return QStringLiteral("De klassendatabase %1 is van een nieuwere versie van Zwenteren "
                              "(schema %2); er is niets veranderd.")
            .arg(m_instellingen.Omschrijving())
            .arg(versie);
    }
    for (int stap = versie; stap < stappen.size(); ++stap) {
        for (const QString &opdracht : Opdrachten(stappen.at(stap))) {
            if (!VoerTekst(opdracht))
                return mislukt(QStringLiteral("stap %1").arg(stap + 1));
        }
    }
    {
        QSqlQuery zet(db);
        if (!Lees(zet,
                  leeg ? QStringLiteral("INSERT INTO schema_versie (versie) VALUES (?)")
                       : QStringLiteral("UPDATE schema_versie SET versie = ?"),
                  {int(stappen.size())}))
            return mislukt(QStringLiteral("de versie van het schema"));
    }
    for (const QString &opdracht : Opdrachten(rechten)) {
        if (!VoerTekst(opdracht))
            return mislukt(QStringLiteral("de rollen"));
    }
    if (!db.commit()) {
        ZetFout(db.lastError());
        return mislukt(QStringLiteral("vastleggen"));
    }
    return QString();
}
