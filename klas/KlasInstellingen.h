#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QSettings;

// Where a class's server is and which class this computer belongs to: the group [Klas] of the
// program's settings (Verbinding, a libpq connection string or URI; Naam, the class's name). A
// school's administrator puts it in the system-wide file (/etc/xdg/TELVIX/Zwenteren.conf); a
// user's own file may override it.
//
// A password in the connection is never used, kept, shown or logged: libpq's own sources
// (~/.pgpass, PGPASSFILE, peer or certificate authentication) do the logging in.
struct KlasInstellingen {
    // The connection's keywords and values, the password left out (host, port, dbname, user,
    // sslmode, ...), in the order given.
    QList<QPair<QString, QString>> Delen;
    QString Naam;
    // A connection was given (even one that could not be read).
    bool VerbindingGegeven = false;
    // A password stood in the setting and was left out.
    bool WachtwoordWeggelaten = false;
    // Why the connection could not be read; empty when it could.
    QString Fout;

    // Both the connection and the class's name are given: the program works in class mode.
    bool IsIngesteld() const;
    QString Waarde(const QString &sleutel) const;
    // The server as a person reads it: "host:poort/database", never with a password.
    QString Omschrijving() const;
    // The sentence for the user about the password left out; empty when there was none.
    QString WachtwoordMelding() const;

    // The setting as the program reads it: QSettings with the program's organisation and
    // application names, so the system's file and the user's own are both read.
    static KlasInstellingen Lees();
    static KlasInstellingen Lees(QSettings &instellingen);
    // From the setting's two texts (also for tests).
    static KlasInstellingen Uit(const QString &verbinding, const QString &naam);
};
