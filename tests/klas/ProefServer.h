/*
 * Start finds the binaries, makes a temporary folder and a free port, then runs initdb and pg_ctl
 * start. Every command goes through Opdracht, which runs it as nobody when the test runs as root.
 * m_map is made in Start and the members that use its path need it, so Start must come first; Stop
 * and Begin then stop and restart the same cluster. Voer, Rijen and Waarde each open a fresh
 * connection over the socket, run one statement and drop the connection again. ProefBouncer writes
 * its user list and settings into a temporary folder of its own, points every database at the
 * server's socket and starts pgbouncer as a daemon, which its Stop ends through the pid file.
 */
#pragma once

// A PostgreSQL server of the test's own: Debian's binaries (initdb, pg_ctl) in a temporary folder,
// listening on a socket in that folder and on 127.0.0.1 at a free port (where a password is
// asked), as an unprivileged user. Gone with this object. For the class's tests and benchmark.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <memory>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

class ProefServer
{
public:
    ProefServer() = default;
    // Immediate mode stops without waiting for clients; if Start never made the folder, Stop does
    // nothing. The server is stopped here in the body, before the member m_map removes its folder.
    ~ProefServer() { Stop(QStringLiteral("immediate")); }
    // One object owns one server and its folder; a copy would stop the same server twice.
    ProefServer(const ProefServer &) = delete;
    ProefServer &operator=(const ProefServer &) = delete;

    // The folder of initdb and pg_ctl; empty when the server's package is not installed.
    static QString BinMap()
    {
        // The version folders, listed by name, such as "13", "15" and "16".
        QStringList mappen = QDir(QStringLiteral("/usr/lib/postgresql"))
                                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Version 15 first, else the newest there is.
        std::sort(mappen.begin(), mappen.end(), [](const QString &a, const QString &b) {
            // When exactly one side is "15" it comes first; otherwise higher numbers come first.
            // So {"13", "15", "16"} sorts to "15", "16", "13", and a non-numeric name counts as 0
            // and goes last.
            if ((a == QLatin1String("15")) != (b == QLatin1String("15")))
                return a == QLatin1String("15");
            return a.toInt() > b.toInt();
        });
        // The first version in that order with both programs present and executable wins.
        for (const QString &versie : mappen) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(versie);
            if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable() &&
                QFileInfo(bin + QStringLiteral("/pg_ctl")).isExecutable())
                return bin;
        }
        return QString();
    }

    // Makes and starts the server. False with `waarom` set when it could not be had.
    bool Start(QString &waarom)
    {
        m_bin = BinMap();
        if (m_bin.isEmpty()) {
            waarom = QStringLiteral("PostgreSQL's server (package postgresql) is not installed");
            return false;
        }
        // Checked before any folder or process is made.
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            waarom = QStringLiteral("Qt's PostgreSQL driver (package libqt6sql6-psql) is missing");
            return false;
        }
        // QTemporaryDir replaces the XXXXXX with random characters. The folder holds the data, the
        // log and the socket.
        m_map = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zwpg-XXXXXX"));
        if (!m_map->isValid()) {
            waarom = QStringLiteral("no temporary folder");
            return false;
        }
        // initdb refuses root: the server runs as nobody in a folder of nobody's.
        if (::geteuid() == 0) {
            const passwd *wie = ::getpwnam("nobody");
            if (!wie ||
                ::chown(m_map->path().toLocal8Bit().constData(), wie->pw_uid, wie->pw_gid) != 0) {
                waarom = QStringLiteral("the folder cannot be given to the user nobody");
                return false;
            }
            // From here on, Opdracht wraps each command in runuser.
            m_alsAnder = true;
        }
        {
            // Listening on port 0 lets the system pick a free port. The listener closes when it
            // leaves this block, which frees the port again for the server.
            QTcpServer vrij;
            if (!vrij.listen(QHostAddress::LocalHost, 0)) {
                waarom = QStringLiteral("no free port");
                return false;
            }
            m_poort = vrij.serverPort();
        }
        QString uit;
        // The superuser is named by Beheerder. Connections over the socket are trusted, while TCP
        // ones need a SCRAM password. --no-sync skips flushing to disk, and the encoding and
        // locale are fixed.
        if (!Draai(QStringLiteral("initdb"),
                   {QStringLiteral("-D"), Data(), QStringLiteral("-U"), Beheerder(),
                    QStringLiteral("--auth-local=trust"),
                    QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("--no-sync"),
                    QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C")},
                   uit)) {
            waarom = QStringLiteral("initdb failed: ") + uit;
            return false;
        }
        if (!Begin(uit)) {
            waarom = QStringLiteral("pg_ctl start failed: ") + uit;
            return false;
        }
        return true;
    }

    // Starts the server again after Stop.
    bool Begin(QString &uit) { return Draai(QStringLiteral("pg_ctl"), StartArgumenten(), uit); }
    // The same, for callers that do not need pg_ctl's output.
    bool Begin()
    {
        QString uit;
        return Begin(uit);
    }
    // Stops the server: "fast" ends the connections as a server's shutdown does.
    bool Stop(const QString &wijze = QStringLiteral("fast"))
    {
        // False when Start never got as far as making the folder.
        if (!m_map)
            return false;
        QString uit;
        // -w waits until the server has stopped.
        return Draai(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), Data(), QStringLiteral("-m"), wijze,
                      QStringLiteral("-w"), QStringLiteral("stop")},
                     uit);
    }
    // The same, without waiting for it: for the benchmark, whose window thread must not wait.
    QStringList StopOpdracht() const
    {
        // The whole command line, program first and with runuser in front when running as root,
        // for the caller to start itself.
        return Opdracht(QStringLiteral("pg_ctl"),
                        {QStringLiteral("-D"), Data(), QStringLiteral("-m"), QStringLiteral("fast"),
                         QStringLiteral("-w"), QStringLiteral("stop")});
    }
    // The whole command line to start the server again, built the same way.
    QStringList StartOpdracht() const
    {
        return Opdracht(QStringLiteral("pg_ctl"), StartArgumenten());
    }
    // pg_ctl's arguments to start the server on its socket and port, with its log.
    QStringList StartArgumenten() const
    {
        // -k puts the socket in the temporary folder and -p picks the port: with folder
        // /tmp/zwpg-abc123 and port 54321 the socket is /tmp/zwpg-abc123/.s.PGSQL.54321. TCP
        // listens on the loopback only, fsync is off and 150 connections are allowed.
        return {QStringLiteral("-D"),
                Data(),
                QStringLiteral("-l"),
                m_map->path() + QStringLiteral("/log"),
                QStringLiteral("-w"),
                QStringLiteral("-o"),
                QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                               "-c max_connections=150")
                    .arg(m_map->path())
                    .arg(m_poort),
                QStringLiteral("start")};
    }

    // The socket folder, which is also what Met and Verbinding give libpq as the host.
    QString Socketmap() const { return m_map->path(); }
    int Poort() const { return m_poort; }
    static QString Beheerder() { return QStringLiteral("beheer"); }

    // A libpq connection over the socket.
    QString Verbinding(const QString &database, const QString &gebruiker = Beheerder()) const
    {
        // A host beginning with '/' makes libpq use the socket in that folder. No password is
        // given, since the socket is trusted.
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
            .arg(m_map->path())
            .arg(m_poort)
            .arg(database, gebruiker);
    }

    // Runs `sql` as the administrator in `database`; the error text, empty when it went well.
    QString Voer(const QString &database, const QString &sql, const QVariantList &waarden = {},
                 const QString &gebruiker = Beheerder())
    {
        // Kept when the connection cannot be opened, and cleared once it is.
        QString fout = QStringLiteral("no connection");
        Met(database, gebruiker, [&](QSqlDatabase &db) {
            fout.clear();
            QSqlQuery q(db);
            // CREATE DATABASE, ALTER ROLE and the like cannot be prepared.
            if (waarden.isEmpty()) {
                if (!q.exec(sql))
                    fout = q.lastError().text();
                return;
            }
            // With values, the statement is prepared and the values are bound by position, the
            // first value to the first placeholder.
            if (!q.prepare(sql)) {
                fout = q.lastError().text();
                return;
            }
            for (int i = 0; i < waarden.size(); ++i)
                q.bindValue(i, waarden.at(i));
            if (!q.exec())
                fout = q.lastError().text();
        });
        return fout;
    }
    // The rows of a query, each a list of its values (none when it failed).
    QList<QVariantList> Rijen(const QString &database, const QString &sql,
                              const QVariantList &waarden = {},
                              const QString &gebruiker = Beheerder())
    {
        // Left empty when the connection or the query fails, so a failure looks the same as no
        // rows.
        QList<QVariantList> rijen;
        Met(database, gebruiker, [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            // A failed prepare is not checked here; exec then fails and no rows are returned.
            q.prepare(sql);
            for (int i = 0; i < waarden.size(); ++i)
                q.bindValue(i, waarden.at(i));
            if (!q.exec())
                return;
            while (q.next()) {
                QVariantList rij;
                // Each row holds every column of the result, in order.
                for (int i = 0; i < q.record().count(); ++i)
                    rij.append(q.value(i));
                rijen.append(rij);
            }
        });
        return rijen;
    }
    QVariant Waarde(const QString &database, const QString &sql, const QVariantList &waarden = {})
    {
        // Always runs as the administrator. The result is an invalid QVariant when there is no row
        // or no column, or the query failed.
        const QList<QVariantList> rijen = Rijen(database, sql, waarden);
        return rijen.isEmpty() || rijen.first().isEmpty() ? QVariant() : rijen.first().first();
    }

private:
    // The cluster's data folder, inside the temporary folder next to the log.
    QString Data() const { return m_map->path() + QStringLiteral("/data"); }

    // As root this gives, for example, runuser -u nobody -- /usr/lib/postgresql/15/bin/pg_ctl -D
    // ....
    QStringList Opdracht(const QString &programma, const QStringList &args) const
    {
        QStringList opdracht;
        if (m_alsAnder)
            opdracht << QStringLiteral("runuser") << QStringLiteral("-u")
                     << QStringLiteral("nobody") << QStringLiteral("--");
        opdracht << m_bin + QLatin1Char('/') + programma;
        opdracht << args;
        return opdracht;
    }

    bool Draai(const QString &programma, const QStringList &args, QString &uit)
    {
        const QStringList opdracht = Opdracht(programma, args);
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // When running as root this folder belongs to the user nobody, so a command run as nobody
        // can work from it.
        p.setWorkingDirectory(m_map->path());
        p.start(opdracht.first(), opdracht.mid(1));
        // Waits at most two minutes.
        p.waitForFinished(120000);
        // The output on one line with whitespace collapsed, for failure messages.
        uit = QString::fromLocal8Bit(p.readAll()).simplified();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Every call uses its own randomly named connection, so calls never share or disturb one
    // another's connection. The QSqlDatabase lives in an inner block so that no handle remains
    // when removeDatabase drops the connection.
    template <typename Werk> void Met(const QString &database, const QString &gebruiker, Werk werk)
    {
        const QString naam =
            QStringLiteral("proefserver_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), naam);
            // The socket folder as host, so the connection goes over the trusted socket.
            db.setHostName(m_map->path());
            db.setPort(m_poort);
            db.setDatabaseName(database);
            db.setUserName(gebruiker);
            // `werk` runs only on an open connection; when opening fails, the caller's defaults
            // stand.
            if (db.open())
                werk(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(naam);
    }

    // The folder of initdb and pg_ctl, as chosen by BinMap.
    QString m_bin;
    // Null until Start. It holds the data, the log and the socket, and removes them when
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_map;
    // The TCP port, which is also the number in the socket's name.
    int m_poort = 0;
    // Set when running as root, so that commands run as nobody.
    bool m_alsAnder = false;
};

// PgBouncer (Debian's pgbouncer) of the test's own in front of a ProefServer, in transaction mode,
// on 127.0.0.1 at a free port; every login of the server is let through without a password (the
// server itself trusts its socket). Stopped with this object.
class ProefBouncer
{
public:
    ProefBouncer() = default;
    // Ends the daemon and removes its folder, if Start made one.
    ~ProefBouncer() { Stop(); }
    ProefBouncer(const ProefBouncer &) = delete;
    ProefBouncer &operator=(const ProefBouncer &) = delete;

    // The first of the two usual paths that holds an executable pgbouncer; empty when neither
    // does.
    static QString Programma()
    {
        for (const char *pad : {"/usr/sbin/pgbouncer", "/usr/bin/pgbouncer"}) {
            if (QFileInfo(QString::fromLatin1(pad)).isExecutable())
                return QString::fromLatin1(pad);
        }
        return QString();
    }

    // `logins`: the server's logins the pooler lets through; `serverVerbindingen`: its pool per
    // database and login.
    bool Start(const ProefServer &server, const QStringList &logins, QString &waarom,
               int serverVerbindingen = 10)
    {
        const QString programma = Programma();
        if (programma.isEmpty()) {
            waarom = QStringLiteral("PgBouncer (package pgbouncer) is not installed");
            return false;
        }
        // A folder of its own for the settings, the user list, the log and the pid file.
        m_map = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zwpgb-XXXXXX"));
        if (!m_map->isValid()) {
            waarom = QStringLiteral("no temporary folder");
            return false;
        }
        {
            // A free port, found the same way as for the server.
            QTcpServer vrij;
            if (!vrij.listen(QHostAddress::LocalHost, 0)) {
                waarom = QStringLiteral("no free port");
                return false;
            }
            m_poort = vrij.serverPort();
        }
        // One line per login with an empty password, such as "kind" "" for the login kind. With
        // trust authentication only the name has to be listed.
        QString gebruikers;
        for (const QString &login : logins)
            gebruikers += QStringLiteral("\"%1\" \"\"\n").arg(login);
        Schrijf(QStringLiteral("gebruikers.txt"), gebruikers);
        // Each .arg fills every occurrence of the lowest remaining marker, so %4 stands for the
        // folder three times and %5 for the pool size twice. "* =" sends any database name to the
        // server's socket. unix_socket_dir is empty, so the pooler listens on TCP only, and
        // clients that send extra_float_digits are let in rather than refused.
        Schrijf(
            QStringLiteral("pgbouncer.ini"),
            QStringLiteral("[databases]\n* = host=%1 port=%2\n"
                           "[pgbouncer]\nlisten_addr = 127.0.0.1\nlisten_port = %3\n"
                           "unix_socket_dir =\nauth_type = trust\nauth_file = %4/gebruikers.txt\n"
                           "pool_mode = transaction\nmax_client_conn = 2000\n"
                           "default_pool_size = %5\nmax_db_connections = %5\n"
                           "ignore_startup_parameters = extra_float_digits\n"
                           "logfile = %4/pgbouncer.log\npidfile = %4/pgbouncer.pid\n")
                .arg(server.Socketmap())
                .arg(server.Poort())
                .arg(m_poort)
                .arg(m_map->path())
                .arg(serverVerbindingen));
        QStringList opdracht;
        // PgBouncer refuses root.
        if (::geteuid() == 0) {
            const passwd *wie = ::getpwnam("nobody");
            if (!wie) {
                waarom = QStringLiteral("no user nobody");
                return false;
            }
            // The empty name stands for the folder itself, which then belongs to nobody so that
            // the daemon can write its log and pid file there.
            for (const QString &bestand :
                 {QString(), QStringLiteral("/gebruikers.txt"), QStringLiteral("/pgbouncer.ini")}) {
                if (::chown((m_map->path() + bestand).toLocal8Bit().constData(), wie->pw_uid,
                            wie->pw_gid) != 0) {
                    waarom = QStringLiteral("the folder cannot be given to the user nobody");
                    return false;
                }
            }
            opdracht << QStringLiteral("runuser") << QStringLiteral("-u")
                     << QStringLiteral("nobody") << QStringLiteral("--");
        }
        // -d makes pgbouncer run as a daemon: the started process returns once the daemon has
        // split off, so waitForFinished does not wait for the pooler's whole life.
        opdracht << programma << QStringLiteral("-d")
                 << m_map->path() + QStringLiteral("/pgbouncer.ini");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(opdracht.first(), opdracht.mid(1));
        p.waitForFinished(30000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            waarom = QStringLiteral("pgbouncer did not start: ") +
                     QString::fromLocal8Bit(p.readAll()).simplified();
            return false;
        }
        return true;
    }

    void Stop()
    {
        if (!m_map)
            return;
        // The pid file is written by the daemon; without it, nothing is signalled.
        QFile pid(m_map->path() + QStringLiteral("/pgbouncer.pid"));
        if (pid.open(QIODevice::ReadOnly)) {
            // Text that is not a number gives 0, and then no signal is sent.
            const pid_t nummer = pid_t(pid.readAll().trimmed().toLongLong());
            if (nummer > 0)
                ::kill(nummer, SIGTERM);
        }
        m_map.reset();
    }

    int Poort() const { return m_poort; }
    // The whole log, or empty when it cannot be read.
    QString Log() const
    {
        QFile f(m_map->path() + QStringLiteral("/pgbouncer.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A libpq connection through the pooler.
    QString Verbinding(const QString &database, const QString &gebruiker) const
    {
        // Connects over TCP on the loopback with no password, since the pooler trusts every listed
        // login.
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3")
            .arg(m_poort)
            .arg(database, gebruiker);
    }

private:
    // An existing file is overwritten. When the file cannot be opened, nothing is written and
    // nothing is reported.
    void Schrijf(const QString &naam, const QString &tekst)
    {
        QFile f(m_map->path() + QLatin1Char('/') + naam);
        if (f.open(QIODevice::WriteOnly))
            f.write(tekst.toUtf8());
    }

    // Null until Start, and again after Stop.
    std::unique_ptr<QTemporaryDir> m_map;
    // The pooler's TCP port.
    int m_poort = 0;
};
