#include "KlasInstellingen.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace
{

// libpq's keyword/value form: keyword = value, the value bare or between single quotes, a
// backslash escaping the next character. False when the text does not keep to it.
bool LeesSleutels(const QString &tekst, QList<QPair<QString, QString>> &delen)
{
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    auto slaWitOver = [&] {
        while (i < n && tekst.at(i).isSpace())
            ++i;
    };
    while (true) {
        slaWitOver();
        if (i >= n)
            return true;
        QString sleutel;
        while (i < n && !tekst.at(i).isSpace() && tekst.at(i) != QLatin1Char('='))
            sleutel += tekst.at(i++);
        slaWitOver();
        if (sleutel.isEmpty() || i >= n || tekst.at(i) != QLatin1Char('='))
            return false;
        ++i;
        slaWitOver();
        QString waarde;
        if (i < n && tekst.at(i) == QLatin1Char('\'')) {
            ++i;
            bool dicht = false;
            while (i < n) {
                const QChar c = tekst.at(i++);
                if (c == QLatin1Char('\\') && i < n) {
                    waarde += tekst.at(i++);
                } else if (c == QLatin1Char('\'')) {
                    dicht = true;
                    break;
                } else {
                    waarde += c;
                }
            }
            if (!dicht)
                return false;
        } else {
            while (i < n && !tekst.at(i).isSpace()) {
                const QChar c = tekst.at(i++);
                if (c == QLatin1Char('\\') && i < n)
                    waarde += tekst.at(i++);
                else
                    waarde += c;
            }
        }
        delen.append({sleutel.toLower(), waarde});
    }
}

// The URI form: postgresql://user:password@host:port/dbname?sslmode=require
bool LeesUri(const QString &tekst, QList<QPair<QString, QString>> &delen, bool &wachtwoord)
{
    const QUrl url(tekst, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (!url.host().isEmpty())
        delen.append({QStringLiteral("host"), url.host()});
    if (url.port() != -1)
        delen.append({QStringLiteral("port"), QString::number(url.port())});
    const QString database = url.path(QUrl::FullyDecoded).mid(1);
    if (!database.isEmpty())
        delen.append({QStringLiteral("dbname"), database});
    if (!url.userName().isEmpty())
        delen.append({QStringLiteral("user"), url.userName(QUrl::FullyDecoded)});
    wachtwoord = !url.password().isEmpty();
    const QUrlQuery vraag(url);
    for (const auto &[sleutel, waarde] : vraag.queryItems(QUrl::FullyDecoded))
        delen.append({sleutel.toLower(), waarde});
    return true;
}

} // namespace

bool KlasInstellingen::IsIngesteld() const
{
    return VerbindingGegeven && !Naam.isEmpty();
}

QString KlasInstellingen::Waarde(const QString &sleutel) const
{
    for (const auto &[s, w] : Delen) {
        if (s == sleutel)
            return w;
    }
    return QString();
}

QString KlasInstellingen::Omschrijving() const
{
    QString host = Waarde(QStringLiteral("host"));
    if (host.isEmpty())
        host = Waarde(QStringLiteral("hostaddr"));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    const QString poort = Waarde(QStringLiteral("port"));
    QString tekst = poort.isEmpty() ? host : host + QLatin1Char(':') + poort;
    const QString database = Waarde(QStringLiteral("dbname"));
    if (!database.isEmpty())
        tekst += QLatin1Char('/') + database;
    return tekst;
}

QString KlasInstellingen::WachtwoordMelding() const
{
    if (!WachtwoordWeggelaten)
        return QString();
    return QStringLiteral("Het wachtwoord in de instelling Verbinding van [Klas] wordt niet "
                          "gebruikt; zet het in ~/.pgpass van deze gebruiker.");
}

KlasInstellingen KlasInstellingen::Uit(const QString &verbinding, const QString &naam)
{
    KlasInstellingen k;
    k.Naam = naam.trimmed();
    const QString tekst = verbinding.trimmed();
    if (tekst.isEmpty())
        return k;
    k.VerbindingGegeven = true;
    QList<QPair<QString, QString>> delen;
    bool wachtwoord = false;
    const bool uri = tekst.startsWith(QStringLiteral("postgresql://")) ||
                     tekst.startsWith(QStringLiteral("postgres://"));
    if (!(uri ? LeesUri(tekst, delen, wachtwoord) : LeesSleutels(tekst, delen))) {
        // Not a word of it is repeated: it may hold a password.
        k.Fout = QStringLiteral("De instelling Verbinding van [Klas] is geen geldige verbinding "
                                "voor PostgreSQL.");
        return k;
    }
    for (const auto &deel : std::as_const(delen)) {
        if (deel.first == QLatin1String("password")) {
            wachtwoord = true;
            continue;
        }
        k.Delen.append(deel);
    }
    k.WachtwoordWeggelaten = wachtwoord;
    return k;
}

KlasInstellingen KlasInstellingen::Lees(QSettings &instellingen)
{
    instellingen.beginGroup(QStringLiteral("Klas"));
    const QString verbinding = instellingen.value(QStringLiteral("Verbinding")).toString();
    const QString naam = instellingen.value(QStringLiteral("Naam")).toString();
    instellingen.endGroup();
    return Uit(verbinding, naam);
}

KlasInstellingen KlasInstellingen::Lees()
{
    QSettings instellingen(QSettings::NativeFormat, QSettings::UserScope,
                           QCoreApplication::organizationName(),
                           QCoreApplication::applicationName());
    return Lees(instellingen);
}
