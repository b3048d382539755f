#include "Geschiedenisbestand.h"

#include "OpMaat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// SQLite's primary result codes that decide what happens next.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoErr = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

int Code(const QSqlError &fout)
{
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal);
    // The driver may hand extended codes; their low byte is the primary one.
    return getal ? (code & 0xFF) : -1;
}

bool IsBeschadigd(int code)
{
    return code == SqliteCorrupt || code == SqliteNotADb;
}

// The schema, one step per version: step n brings a file from version n - 1 to n. A new version
// adds a step and never changes an old one.
QList<QStringList> Stappen()
{
    return {
        // 1: the children and their answers. The moment is milliseconds since 1970, UTC; an
        // answer of NULL is a time-out.
        {
            QStringLiteral("CREATE TABLE kind ("
                           " id INTEGER PRIMARY KEY,"
                           " naam TEXT NOT NULL UNIQUE)"),
            QStringLiteral("CREATE TABLE antwoord ("
                           " id INTEGER PRIMARY KEY,"
                           " kind INTEGER NOT NULL REFERENCES kind (id),"
                           " moment INTEGER NOT NULL,"
                           " doelgetal INTEGER NOT NULL,"
                           " niveau INTEGER NOT NULL,"
                           " gegeven TEXT NOT NULL,"
                           " juist_antwoord TEXT NOT NULL,"
                           " antwoord TEXT,"
                           " juist INTEGER NOT NULL,"
                           " punten INTEGER NOT NULL,"
                           " score INTEGER NOT NULL,"
                           " duur_ms INTEGER NOT NULL,"
                           " getimed INTEGER NOT NULL,"
                           " versie TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX antwoord_per_kind ON antwoord (kind, moment)"),
        },
        // 2: the outbox of a class server. Every answer gets an id of its own (a version 4
        // UUID, made here for the answers already recorded) and a mark once the server has it.
        {
            QStringLiteral("ALTER TABLE antwoord ADD COLUMN uid TEXT"),
            QStringLiteral("ALTER TABLE antwoord ADD COLUMN verzonden INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("UPDATE antwoord SET uid = lower("
                           " hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"
                           " substr(hex(randomblob(2)), 2) || '-' ||"
                           " substr('89ab', 1 + (random() & 3), 1) ||"
                           " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))"
                           " WHERE uid IS NULL"),
            QStringLiteral("CREATE UNIQUE INDEX antwoord_uid ON antwoord (uid)"),
            QStringLiteral(
                "CREATE INDEX antwoord_onverzonden ON antwoord (id) WHERE verzonden = 0"),
        },
        // 3: the class each answer was given in (NULL outside class mode: never sent), and the
        // server's reason where it refused an answer for its content (kept here, not sent again).
        {
            QStringLiteral("ALTER TABLE antwoord ADD COLUMN klas TEXT"),
            QStringLiteral("ALTER TABLE antwoord ADD COLUMN geweigerd TEXT"),
        },
        // 4: smaller. An answer's id is kept as its 16 bytes, not as 36 letters, in the table and
        // again in its index (IdsAlsBytes turns the old ones).
        {},
        // 5: what "Op maat" has learned of each child, up to and including the answer `tot`
        // (the stored sequence, not the clock): her rating, and the items she has answered;
        // `rijen` her rows up to `tot`, odd ones too, so that ratings that do not match her
        // history are noticed. Always rebuilt exactly from her answers when missing.
        {
            QStringLiteral("CREATE TABLE opmaat_kind ("
                           " kind INTEGER PRIMARY KEY REFERENCES kind (id),"
                           " tot INTEGER NOT NULL,"
                           " rijen INTEGER NOT NULL,"
                           " vaardigheid REAL NOT NULL,"
                           " aantal INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE opmaat_item ("
                           " kind INTEGER NOT NULL REFERENCES kind (id),"
                           " item INTEGER NOT NULL,"
                           " moeilijkheid REAL NOT NULL,"
                           " aantal INTEGER NOT NULL,"
                           " PRIMARY KEY (kind, item)) WITHOUT ROWID"),
        },
        // 6: a child's answers in the order they were stored, straight from an index: replaying
        // her history to rebuild her ratings, and counting her rows up to where they go, no
        // longer sort or search the whole table.
        {
            QStringLiteral("CREATE INDEX antwoord_kind_volgorde ON antwoord (kind, id)"),
        },
    };
}

// An answer's id as the file keeps it: the 16 bytes of a UUID; anything else as the text it is.
QVariant IdInBestand(const QString &id)
{
    const QUuid uuid = QUuid::fromString(id);
    if (uuid.isNull())
        return id;
    return uuid.toRfc4122();
}

QString IdUitBestand(const QVariant &waarde)
{
    if (waarde.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = waarde.toByteArray();
        if (bytes.size() == 16)
            return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
    }
    return waarde.toString();
}

// A new, empty file for the owner alone, in a folder made when missing. SQLite gives its
// journal files the same rights.
bool MaakBestand(const QString &pad)
{
    if (!QDir().mkpath(QFileInfo(pad).absolutePath()))
        return false;
    QFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A child's answers are for her parents and teacher: a file of ours that others could read is
// closed to them.
void AlleenVoorEigenaar(const QString &pad)
{
    const QFileDevice::Permissions anderen = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &bestand :
         {pad, pad + QStringLiteral("-wal"), pad + QStringLiteral("-shm")}) {
        const QFileInfo info(bestand);
        if (info.isFile() && info.ownerId() == ::geteuid() && (info.permissions() & anderen))
            QFile::setPermissions(bestand, info.permissions() & ~anderen);
    }
}

bool IsLink(const QString &pad)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QVariant Tekst(const QString &tekst)
{
    // A null text would be stored as NULL in a column that may not hold it.
    return tekst.isNull() ? QVariant(QStringLiteral("")) : QVariant(tekst);
}

qint64 VanafMs(const QDateTime &vanaf)
{
    return vanaf.isValid() ? vanaf.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

struct Geschiedenisbestand::OpMaatStand {
    OpMaatModel Model;
    qint64 Tot = 0;   // the last answer it has learned from; 0 for none
    qint64 Rijen = 0; // her rows up to Tot, those with odd values too
};

struct Geschiedenisbestand::Verbinding {
    QSqlDatabase Db;
    // The ratings of the children answering through this connection, as last stored.
    QHash<qint64, OpMaatStand> OpMaatStanden;
    // Prepared once per opening: the statements of every answer.
    std::unique_ptr<QSqlQuery> ZoekKind;
    std::unique_ptr<QSqlQuery> MaakKind;
    std::unique_ptr<QSqlQuery> VoegAntwoord;
};

Geschiedenisbestand::Geschiedenisbestand()
    : m_verbindingsNaam(
          QStringLiteral("zw_geschiedenis_%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

Geschiedenisbestand::~Geschiedenisbestand()
{
    Sluit();
}

void Geschiedenisbestand::Sluit()
{
    SluitVerbinding();
    // Only after the connection: closing a handle of the file lets go of this process's locks on
    // it.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool Geschiedenisbestand::HoudVast()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = ::open(QFile::encodeName(m_pad).constData(),
                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    return m_fd >= 0;
}

Geschiedenisbestand::Herkomst Geschiedenisbestand::Herken(int fd)
{
    // The header of an SQLite file: its magic text, then big-endian numbers at fixed places.
    unsigned char kop[100];
    if (::pread(fd, kop, sizeof kop, 0) != qsizetype(sizeof kop) ||
        std::memcmp(kop, "SQLite format 3", 16) != 0)
        return Herkomst::Onbekend; // new and empty, or for the database to call damaged
    auto getal = [&](int plaats) {
        return quint32(kop[plaats]) << 24 | quint32(kop[plaats + 1]) << 16 |
               quint32(kop[plaats + 2]) << 8 | quint32(kop[plaats + 3]);
    };
    const quint32 schema = getal(40);
    const quint32 versie = getal(60);
    const quint32 id = getal(68);
    if (id == quint32(ApplicatieId))
        return versie > quint32(SchemaVersie) ? Herkomst::Nieuwer : Herkomst::Eigen;
    // Ours are marked in the same step that makes their tables; a file with tables or a version
    // and no mark of ours is another program's.
    if (id != 0 || schema != 0 || versie != 0)
        return Herkomst::Vreemd;
    return Herkomst::Onbekend;
}

void Geschiedenisbestand::SluitVerbinding()
{
    WisAf(); // the last chance of this connection
    m_nogTeWissen = false;
    if (m_verbinding) {
        m_verbinding->ZoekKind.reset();
        m_verbinding->MaakKind.reset();
        m_verbinding->VoegAntwoord.reset();
        m_verbinding->Db.close();
        m_verbinding.reset();
    }
    if (QSqlDatabase::contains(m_verbindingsNaam))
        QSqlDatabase::removeDatabase(m_verbindingsNaam);
    m_staat = Toestand::Dicht;
}

Geschiedenisbestand::Opening Geschiedenisbestand::Open(const QString &pad, int wachtMs)
{
    Sluit();
    m_pad = pad;
    m_wachtMs = wachtMs;
    m_fout.clear();
    auto onbruikbaar = [this](const QString &reden) {
        Sluit();
        m_staat = Toestand::Onbruikbaar;
        return Opening{m_staat, QString(), reden};
    };
    if (pad.isEmpty())
        return onbruikbaar(QStringLiteral("Er is geen map voor de gegevens van deze gebruiker."));
    // A link may lead to another family's file, or let ours be written elsewhere: it is never
    // followed, not at the file and not at its journal.
    for (const QString &bestand :
         {pad, pad + QStringLiteral("-wal"), pad + QStringLiteral("-shm")}) {
        if (IsLink(bestand))
            return onbruikbaar(
                QStringLiteral("Op de plaats van de geschiedenis (%1) staat een koppeling naar een "
                               "ander bestand; Zwenteren volgt die niet en bewaart niets.")
                    .arg(bestand));
    }
    const QFileInfo info(pad);
    if (!info.exists() && !MaakBestand(pad))
        return onbruikbaar(QStringLiteral("De geschiedenis kan niet gemaakt worden in %1.")
                               .arg(info.absolutePath()));

    // What is at the path is looked at through one open handle, never through the path again.
    const bool vast = HoudVast();
    struct stat st {
    };
    if (!vast && errno == ELOOP)
        return onbruikbaar(QStringLiteral("Op de plaats van de geschiedenis (%1) staat een "
                                          "koppeling naar een ander bestand; Zwenteren volgt die "
                                          "niet en bewaart niets.")
                               .arg(pad));
    if (!vast || ::fstat(m_fd, &st) != 0)
        return onbruikbaar(
            QStringLiteral("De geschiedenis in %1 kan niet gelezen worden.").arg(pad));
    if (!S_ISREG(st.st_mode))
        // A folder, a pipe or a device would hang or fail the database.
        return onbruikbaar(
            QStringLiteral("Op de plaats van de geschiedenis (%1) staat geen gewoon bestand.")
                .arg(pad));

    switch (Herken(m_fd)) {
    case Herkomst::Vreemd:
        return onbruikbaar(
            QStringLiteral(
                "In %1 staat een database van een ander programma, geen geschiedenis van "
                "Zwenteren. Zwenteren laat die zoals ze is en bewaart er niets in.")
                .arg(pad));
    case Herkomst::Nieuwer:
        return OpenAlleenLezen(
            QStringLiteral("De geschiedenis in %1 komt van een nieuwere versie van Zwenteren; ze "
                           "wordt alleen gelezen en kan hier niet veranderd of gewist worden.")
                .arg(pad));
    case Herkomst::Eigen:
    case Herkomst::Onbekend:
        break;
    }
    if (st.st_uid != ::geteuid())
        return OpenAlleenLezen(
            QStringLiteral("De geschiedenis in %1 is van een andere gebruiker van deze computer; "
                           "ze wordt alleen gelezen en kan hier niet veranderd of gewist worden.")
                .arg(pad));
    // A place that cannot be written (a read-only folder or mount): the journal could not be
    // made beside the file, but what is in it can be shown.
    if (::access(QFile::encodeName(pad).constData(), W_OK) != 0 ||
        ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0)
        return OpenAlleenLezen(AlleenLezenReden());
    AlleenVoorEigenaar(pad);

    switch (OpenVerbinding()) {
    case Opzet::Gelukt:
        m_staat = Toestand::Open;
        return Opening{m_staat, QString(), QString()};
    case Opzet::Beschadigd:
        return ZetApartEnBegin(QStringLiteral(
            "De geschiedenis in %1 was beschadigd; ze is bewaard als %2 en er is een nieuwe "
            "begonnen."));
    case Opzet::Vreemd:
        return onbruikbaar(
            QStringLiteral(
                "In %1 staat een database van een ander programma, geen geschiedenis van "
                "Zwenteren. Zwenteren laat die zoals ze is en bewaart er niets in.")
                .arg(pad));
    case Opzet::Nieuwer:
        return OpenAlleenLezen(
            QStringLiteral("De geschiedenis in %1 komt van een nieuwere versie van Zwenteren; ze "
                           "wordt alleen gelezen en kan hier niet veranderd of gewist worden.")
                .arg(pad));
    case Opzet::AlleenLezen:
        return OpenAlleenLezen(AlleenLezenReden());
    case Opzet::Bezet:
        // Another copy is setting the file up or writing to it: the next try opens it.
        Sluit();
        return Opening{m_staat, QString(), QString()};
    case Opzet::Mislukt:
        break;
    }
    return onbruikbaar(
        QStringLiteral("De geschiedenis in %1 kan niet geopend worden (%2).").arg(pad, m_fout));
}

QString Geschiedenisbestand::AlleenLezenReden() const
{
    return QStringLiteral("De geschiedenis in %1 staat op een plaats waar niet geschreven mag "
                          "worden; ze wordt alleen gelezen en kan hier niet veranderd of gewist "
                          "worden.")
        .arg(m_pad);
}

bool Geschiedenisbestand::ZelfdeBestand() const
{
    struct stat gecontroleerd {
    };
    struct stat nu {
    };
    return m_fd >= 0 && ::fstat(m_fd, &gecontroleerd) == 0 &&
           ::lstat(QFile::encodeName(m_pad).constData(), &nu) == 0 &&
           gecontroleerd.st_dev == nu.st_dev && gecontroleerd.st_ino == nu.st_ino;
}

Geschiedenisbestand::Opening Geschiedenisbestand::BeginOpnieuw()
{
    return ZetApartEnBegin(QStringLiteral(
        "De geschiedenis in %1 bleek beschadigd; ze is bewaard als %2 en er is een nieuwe "
        "begonnen."));
}

Geschiedenisbestand::Opzet Geschiedenisbestand::OpenVerbinding()
{
    m_verbinding = std::make_unique<Verbinding>();
    m_verbinding->Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbindingsNaam);
    m_verbinding->Db.setDatabaseName(m_pad);
    m_verbinding->Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_wachtMs));
    if (!m_verbinding->Db.open()) {
        m_fout = m_verbinding->Db.lastError().text();
        return Opzet::Mislukt;
    }
    const Opzet opzet = Inrichten();
    if (opzet == Opzet::Gelukt && !ZelfdeBestand()) {
        // Swapped for something else while it was being opened.
        m_fout = QStringLiteral("het bestand werd verwisseld terwijl het geopend werd");
        return Opzet::Mislukt;
    }
    return opzet;
}

int Geschiedenisbestand::Voer(QSqlQuery &query)
{
    if (query.exec()) {
        m_foutCode = 0;
        return 0;
    }
    m_fout = query.lastError().text();
    m_foutCode = Code(query.lastError());
    return m_foutCode == 0 ? -1 : m_foutCode;
}

bool Geschiedenisbestand::Lees(QSqlQuery &query, const QString &sql, const QList<QVariant> &waarden)
{
    query.setForwardOnly(true);
    query.prepare(sql);
    for (int i = 0; i < waarden.size(); ++i)
        query.bindValue(i, waarden.at(i));
    return Voer(query) == 0;
}

Geschiedenisbestand::Opzet Geschiedenisbestand::Inrichten()
{
    QSqlDatabase &db = m_verbinding->Db;
    // First what the file is, without writing anything to it.
    auto lees = [&](const QString &sql, qint64 &waarde) -> int {
        QSqlQuery q(db);
        q.prepare(sql);
        if (const int code = Voer(q))
            return code;
        waarde = q.next() ? q.value(0).toLongLong() : 0;
        return 0;
    };
    qint64 id = 0;
    qint64 versie = 0;
    qint64 tabellen = 0;
    int code = lees(QStringLiteral("PRAGMA application_id"), id);
    if (!code)
        code = lees(QStringLiteral("PRAGMA user_version"), versie);
    if (!code)
        code = lees(QStringLiteral("SELECT count(*) FROM sqlite_master"), tabellen);
    if (code)
        return Fout(code, Opzet::Mislukt);
    if (id != ApplicatieId && (tabellen > 0 || versie != 0))
        return Opzet::Vreemd;
    if (versie > SchemaVersie)
        return Opzet::Nieuwer;

    // Committed answers survive the program being killed; only a power cut may lose the last.
    for (const char *instelling : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                   "PRAGMA secure_delete = ON"}) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(instelling));
        if (const int fout = Voer(q))
            return Fout(fout, Opzet::AlleenLezen);
    }
    if (versie < SchemaVersie && !Migreer(int(versie)))
        return Fout(m_foutCode, Opzet::AlleenLezen);

    auto bereid = [&](std::unique_ptr<QSqlQuery> &query, const QString &sql) {
        query = std::make_unique<QSqlQuery>(db);
        if (query->prepare(sql))
            return true;
        m_fout = query->lastError().text();
        return false;
    };
    if (!bereid(m_verbinding->ZoekKind, QStringLiteral("SELECT id FROM kind WHERE naam = ?")) ||
        !bereid(m_verbinding->MaakKind, QStringLiteral("INSERT INTO kind (naam) VALUES (?)")) ||
        !bereid(m_verbinding->VoegAntwoord,
                QStringLiteral("INSERT INTO antwoord (kind, moment, doelgetal, niveau, gegeven, "
                               "juist_antwoord, antwoord, juist, punten, score, duur_ms, getimed, "
                               "versie, uid, klas) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                               " ?, ?)"
                               // An answer handed in twice is one answer.
                               " ON CONFLICT (uid) DO NOTHING")))
        return Opzet::Mislukt;
    return Opzet::Gelukt;
}

bool Geschiedenisbestand::IdsAlsBytes()
{
    // Inside the migration's transaction. SQLite keeps a blob as it is in a column declared TEXT.
    QSqlQuery lees(m_verbinding->Db);
    lees.setForwardOnly(true);
    lees.prepare(QStringLiteral("SELECT id, uid FROM antwoord WHERE typeof(uid) = 'text'"));
    if (Voer(lees))
        return false;
    QList<std::pair<qint64, QVariant>> nieuw;
    while (lees.next()) {
        const QVariant bytes = IdInBestand(lees.value(1).toString());
        if (bytes.typeId() == QMetaType::QByteArray)
            nieuw.append({lees.value(0).toLongLong(), bytes});
    }
    lees.finish();
    QSqlQuery zet(m_verbinding->Db);
    zet.prepare(QStringLiteral("UPDATE antwoord SET uid = ? WHERE id = ?"));
    for (const auto &[id, bytes] : std::as_const(nieuw)) {
        zet.bindValue(0, bytes);
        zet.bindValue(1, id);
        if (Voer(zet))
            return false;
    }
    return true;
}

bool Geschiedenisbestand::Migreer(int vanVersie)
{
    if (!Begin())
        return false;
    QSqlQuery q(m_verbinding->Db);
    // Another copy of the program may have brought the file up to date meanwhile.
    q.prepare(QStringLiteral("PRAGMA user_version"));
    if (Voer(q)) {
        Terug();
        return false;
    }
    const int versie = q.next() ? q.value(0).toInt() : vanVersie;
    q.finish();
    const QList<QStringList> stappen = Stappen();
    for (int stap = versie; stap < SchemaVersie; ++stap) {
        for (const QString &sql : stappen.at(stap)) {
            q.prepare(sql);
            if (Voer(q)) {
                Terug();
                return false;
            }
        }
        if (stap + 1 == 4 && !IdsAlsBytes()) {
            Terug();
            return false;
        }
    }
    // Our own constants: pragmas take no bound values.
    for (const QString &sql :
         {QStringLiteral("PRAGMA application_id = %1").arg(ApplicatieId),
          QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersie), QStringLiteral("COMMIT")}) {
        q.prepare(sql);
        if (Voer(q)) {
            Terug();
            return false;
        }
    }
    return true;
}

Geschiedenisbestand::Opening Geschiedenisbestand::ZetApartEnBegin(const QString &reden)
{
    Sluit();
    const QString oud = m_pad;
    const QString basis = oud + QStringLiteral(".apart-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString apart = basis;
    for (int n = 2; QFileInfo::exists(apart) || QFileInfo(apart).isSymLink(); ++n)
        apart = basis + QLatin1Char('-') + QString::number(n);
    Opening opening;
    opening.Staat = m_staat = Toestand::Onbruikbaar;
    if (!QFile::rename(oud, apart)) {
        opening.Reden =
            QStringLiteral("De geschiedenis in %1 is beschadigd en kan niet opzij gezet worden.")
                .arg(oud);
        return opening;
    }
    // The journal belongs to the old file; the index of shared memory is rebuilt.
    if (QFileInfo::exists(oud + QStringLiteral("-wal")))
        QFile::rename(oud + QStringLiteral("-wal"), apart + QStringLiteral("-wal"));
    QFile::remove(oud + QStringLiteral("-shm"));
    opening.Apart = apart;
    opening.Reden = reden.arg(oud, apart);
    if (!MaakBestand(oud) || !HoudVast() || OpenVerbinding() != Opzet::Gelukt) {
        Sluit();
        m_staat = Toestand::Onbruikbaar;
        opening.Staat = m_staat;
        return opening;
    }
    opening.Staat = m_staat = Toestand::Open;
    return opening;
}

Geschiedenisbestand::Opening Geschiedenisbestand::OpenAlleenLezen(const QString &reden)
{
    SluitVerbinding();
    // Read only, and where the journal's index cannot be made beside the file (a read-only
    // folder or mount), as a file that nothing changes meanwhile.
    const QString adres = QUrl::fromLocalFile(m_pad).toString(QUrl::FullyEncoded);
    for (const QString &uri :
         {adres + QStringLiteral("?mode=ro"), adres + QStringLiteral("?mode=ro&immutable=1")}) {
        m_verbinding = std::make_unique<Verbinding>();
        m_verbinding->Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbindingsNaam);
        m_verbinding->Db.setDatabaseName(uri);
        m_verbinding->Db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")
                .arg(m_wachtMs));
        if (m_verbinding->Db.open()) {
            QSqlQuery q(m_verbinding->Db);
            q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            if (Voer(q) == 0 && ZelfdeBestand()) {
                q.finish();
                m_staat = Toestand::AlleenLezen;
                return Opening{m_staat, QString(), reden};
            }
        } else {
            m_fout = m_verbinding->Db.lastError().text();
        }
        SluitVerbinding();
    }
    Sluit();
    m_staat = Toestand::Onbruikbaar;
    return Opening{m_staat, QString(), reden};
}

bool Geschiedenisbestand::Begin()
{
    // The write lock at once, so that a second copy makes this wait here and not halfway.
    QSqlQuery q(m_verbinding->Db);
    q.prepare(QStringLiteral("BEGIN IMMEDIATE"));
    return Voer(q) == 0;
}

void Geschiedenisbestand::Terug()
{
    const QString fout = m_fout;
    const int code = m_foutCode;
    QSqlQuery q(m_verbinding->Db);
    q.prepare(QStringLiteral("ROLLBACK"));
    q.exec(); // SQLite may have rolled back already
    m_fout = fout;
    m_foutCode = code;
}

Geschiedenisbestand::Opzet Geschiedenisbestand::Fout(int code, Opzet anders) const
{
    if (code == SqliteBusy || code == SqliteLocked)
        return Opzet::Bezet;
    if (IsBeschadigd(code))
        return Opzet::Beschadigd;
    // A file we may read but not write, or whose journal cannot be made beside it.
    if (anders == Opzet::AlleenLezen && (code == SqliteReadOnly || code == SqliteCantOpen))
        return Opzet::AlleenLezen;
    return Opzet::Mislukt;
}

QString Geschiedenisbestand::FoutUitleg() const
{
    switch (m_foutCode) {
    case SqliteFull:
        return QStringLiteral("de schijf is vol");
    case SqliteIoErr:
        return QStringLiteral("de schijf weigert te schrijven; misschien is ze vol");
    case SqliteReadOnly:
        return QStringLiteral("het bestand mag niet beschreven worden");
    case SqliteBusy:
    case SqliteLocked:
        return QStringLiteral("een ander Zwenteren houdt het bestand vast");
    default:
        return m_fout;
    }
}

Geschiedenisbestand::Schrijfresultaat Geschiedenisbestand::Soort(int code) const
{
    if (code == SqliteBusy || code == SqliteLocked)
        return Schrijfresultaat::Bezet;
    if (IsBeschadigd(code))
        return Schrijfresultaat::Beschadigd;
    return Schrijfresultaat::Mislukt;
}

qint64 Geschiedenisbestand::KindId(const QString &naam, bool maak)
{
    // A file that is only read has none of the prepared statements: it is asked once.
    std::unique_ptr<QSqlQuery> eenmalig;
    if (!m_verbinding->ZoekKind) {
        if (maak)
            return -1;
        eenmalig = std::make_unique<QSqlQuery>(m_verbinding->Db);
        eenmalig->prepare(QStringLiteral("SELECT id FROM kind WHERE naam = ?"));
    }
    QSqlQuery &zoek = eenmalig ? *eenmalig : *m_verbinding->ZoekKind;
    zoek.bindValue(0, naam);
    if (Voer(zoek))
        return -1;
    const qint64 id = zoek.next() ? zoek.value(0).toLongLong() : 0;
    zoek.finish();
    if (id > 0 || !maak)
        return id;
    QSqlQuery &nieuw = *m_verbinding->MaakKind;
    nieuw.bindValue(0, naam);
    if (Voer(nieuw))
        return -1;
    return nieuw.lastInsertId().toLongLong();
}

bool Geschiedenisbestand::VoegEenToe(const Antwoordregel &r)
{
    const qint64 kind = KindId(r.Naam, true);
    if (kind <= 0)
        return false;
    QSqlQuery &q = *m_verbinding->VoegAntwoord;
    q.bindValue(0, kind);
    q.bindValue(1, r.Moment.toMSecsSinceEpoch());
    q.bindValue(2, r.Doelgetal);
    q.bindValue(3, r.Niveau);
    q.bindValue(4, Tekst(r.Gegeven));
    q.bindValue(5, Tekst(r.JuistAntwoord));
    q.bindValue(6, r.TijdOm ? QVariant(QMetaType::fromType<QString>()) : Tekst(r.Antwoord));
    q.bindValue(7, r.Juist ? 1 : 0);
    q.bindValue(8, r.Punten);
    q.bindValue(9, r.Score);
    q.bindValue(10, r.DuurMs);
    q.bindValue(11, r.Getimed ? 1 : 0);
    q.bindValue(12, Tekst(r.Versie));
    q.bindValue(13, IdInBestand(r.Id.isEmpty() ? NieuwId() : r.Id));
    q.bindValue(14, r.Klas.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : Tekst(r.Klas));
    if (Voer(q) != 0)
        return false;
    // An answer handed in twice is learned from once.
    if (q.numRowsAffected() == 1)
        OpMaatNaAntwoord(kind, q.lastInsertId().toLongLong(), r);
    return true;
}

Geschiedenisbestand::Schrijfresultaat Geschiedenisbestand::Voeg(const Antwoordregel &regel)
{
    return VoegToe({regel});
}

Geschiedenisbestand::Schrijfresultaat
Geschiedenisbestand::VoegToe(const QList<Antwoordregel> &regels)
{
    if (m_staat != Toestand::Open)
        return Schrijfresultaat::Geweigerd;
    if (!Begin())
        return Soort(m_foutCode);
    for (const Antwoordregel &regel : regels) {
        if (!VoegEenToe(regel)) {
            Terug();
            return Soort(m_foutCode);
        }
    }
    QSqlQuery q(m_verbinding->Db);
    q.prepare(QStringLiteral("COMMIT"));
    if (Voer(q)) {
        Terug();
        return Soort(m_foutCode);
    }
    return Schrijfresultaat::Bewaard;
}

QList<KindOverzicht> Geschiedenisbestand::Kinderen()
{
    QList<KindOverzicht> kinderen;
    if (!m_verbinding)
        return kinderen;
    // The last moment of each child is one step down the index, however long her history.
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT naam, (SELECT max(moment) FROM antwoord"
                             " WHERE antwoord.kind = kind.id) FROM kind"),
              {}))
        return kinderen;
    while (q.next()) {
        if (q.value(1).isNull())
            continue;
        kinderen.append({q.value(0).toString(),
                         QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC),
                         {}});
    }
    SorteerOpNaam(kinderen);
    return kinderen;
}

QList<DagTotaal> Geschiedenisbestand::PerDag(const QString &naam, const QDateTime &vanaf)
{
    QList<DagTotaal> dagen;
    if (!m_verbinding)
        return dagen;
    // Integer sums per quarter cost the database far less than a local date for every answer of
    // a long history.
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT moment / ? AS kwartier, count(*), sum(juist), sum(duur_ms)"
                             " FROM antwoord"
                             " WHERE kind = (SELECT id FROM kind WHERE naam = ?) AND moment >= ?"
                             " GROUP BY kwartier ORDER BY kwartier"),
              {KwartierMs, naam, VanafMs(vanaf)}))
        return dagen;
    return PerDagUitKwartieren(q);
}

QList<Oefenpunt> Geschiedenisbestand::OefenNogEens(const QString &naam, const QDateTime &vanaf,
                                                   qint64 traagMs)
{
    QList<Oefenpunt> punten;
    if (!m_verbinding)
        return punten;
    const qint64 van = VanafMs(vanaf);
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT doelgetal, niveau, sum(juist = 0) AS fout,"
                             " sum(juist <> 0 AND duur_ms > ?) AS traag, count(*) FROM antwoord"
                             " WHERE kind = (SELECT id FROM kind WHERE naam = ?) AND moment >= ?"
                             " GROUP BY doelgetal, niveau HAVING fout + traag > 0"
                             " ORDER BY fout + traag DESC, fout DESC, doelgetal, niveau"),
              {traagMs, naam, van}))
        return punten;
    punten = OefenpuntenUit(q);
    q.finish();

    // Per target and level, the one sum missed most often (the latest of equals).
    QSqlQuery som(m_verbinding->Db);
    if (!Lees(
            som,
            QStringLiteral("SELECT doelgetal, niveau, gegeven, juist_antwoord, keren FROM ("
                           " SELECT doelgetal, niveau, gegeven, juist_antwoord, count(*) AS keren,"
                           "  row_number() OVER (PARTITION BY doelgetal, niveau"
                           "   ORDER BY count(*) DESC, max(moment) DESC) AS rang"
                           " FROM antwoord"
                           " WHERE kind = (SELECT id FROM kind WHERE naam = ?) AND moment >= ?"
                           "  AND (juist = 0 OR duur_ms > ?)"
                           " GROUP BY doelgetal, niveau, gegeven, juist_antwoord)"
                           " WHERE rang = 1"),
            {naam, van, traagMs}))
        return punten;
    VulVaakstGemist(punten, som);
    return punten;
}

namespace
{

// The columns of one answer, as AntwoordUitRij reads them.
const QLatin1String
    AntwoordKolommen("moment, doelgetal, niveau, gegeven, juist_antwoord, "
                     "antwoord, juist, punten, score, duur_ms, getimed, versie, uid, klas");

// The answer in the row `q` is on, its columns from `eerste` on (the child's name is the caller's).
Antwoordregel AntwoordUitRij(const QSqlQuery &q, int eerste)
{
    const auto kolom = [&](int i) { return q.value(eerste + i); };
    Antwoordregel r;
    r.Moment = QDateTime::fromMSecsSinceEpoch(kolom(0).toLongLong(), Qt::UTC);
    r.Doelgetal = kolom(1).toInt();
    r.Niveau = kolom(2).toInt();
    r.Gegeven = kolom(3).toString();
    r.JuistAntwoord = kolom(4).toString();
    r.TijdOm = kolom(5).isNull();
    r.Antwoord = r.TijdOm ? QString() : kolom(5).toString();
    r.Juist = kolom(6).toInt() != 0;
    r.Punten = kolom(7).toInt();
    r.Score = kolom(8).toInt();
    r.DuurMs = kolom(9).toLongLong();
    r.Getimed = kolom(10).toInt() != 0;
    r.Versie = kolom(11).toString();
    r.Id = IdUitBestand(kolom(12));
    r.Klas = kolom(13).toString();
    return r;
}

} // namespace

bool Geschiedenisbestand::LeesAntwoorden(const QString &naam,
                                         const std::function<bool(const Antwoordregel &)> &per)
{
    if (!m_verbinding)
        return false;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT %1 FROM antwoord WHERE kind = (SELECT id FROM kind WHERE"
                             " naam = ?) ORDER BY moment, id")
                  .arg(AntwoordKolommen),
              {naam}))
        return false;
    while (q.next()) {
        Antwoordregel r = AntwoordUitRij(q, 0);
        r.Naam = naam;
        if (!per(r))
            break;
    }
    return q.lastError().type() == QSqlError::NoError;
}

qint64 Geschiedenisbestand::Verwijder(const QString &naam)
{
    if (m_staat != Toestand::Open || !Begin())
        return -1;
    const qint64 kind = KindId(naam, false);
    if (kind < 0) {
        Terug();
        return -1;
    }
    qint64 weg = 0;
    QSqlQuery q(m_verbinding->Db);
    if (kind > 0) {
        q.prepare(QStringLiteral("DELETE FROM antwoord WHERE kind = ?"));
        q.bindValue(0, kind);
        if (Voer(q)) {
            Terug();
            return -1;
        }
        weg = q.numRowsAffected();
        for (const char *tabel : {"opmaat_item", "opmaat_kind"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE kind = ?").arg(QLatin1String(tabel)));
            q.bindValue(0, kind);
            if (Voer(q)) {
                Terug();
                return -1;
            }
        }
        m_verbinding->OpMaatStanden.remove(kind);
        q.prepare(QStringLiteral("DELETE FROM kind WHERE id = ?"));
        q.bindValue(0, kind);
        if (Voer(q)) {
            Terug();
            return -1;
        }
    }
    q.prepare(QStringLiteral("COMMIT"));
    if (Voer(q)) {
        Terug();
        return -1;
    }
    m_nogTeWissen = true;
    WisAf();
    return weg;
}

bool Geschiedenisbestand::WisAf()
{
    if (!m_nogTeWissen || !m_verbinding)
        return !m_nogTeWissen;
    // With secure_delete the freed pages are overwritten; moving them from the journal into the
    // file and emptying the journal leaves no copy of the old pages behind. It waits for readers
    // as long as any step waits, and cannot finish while another copy still reads old pages.
    QSqlQuery q(m_verbinding->Db);
    q.prepare(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (Voer(q) == 0 && q.next() && q.value(0).toInt() == 0 &&
        q.value(1).toLongLong() == q.value(2).toLongLong())
        m_nogTeWissen = false;
    return !m_nogTeWissen;
}

qint64 Geschiedenisbestand::Aantal()
{
    if (!m_verbinding)
        return -1;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q, QStringLiteral("SELECT count(*) FROM antwoord"), {}) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

QList<Antwoordregel> Geschiedenisbestand::Onverzonden(const QString &klas, int hoogstens)
{
    QList<Antwoordregel> regels;
    if (!m_verbinding || hoogstens <= 0 || klas.isEmpty())
        return regels;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT kind.naam, %1 FROM antwoord JOIN kind ON kind.id ="
                             " antwoord.kind WHERE verzonden = 0 AND geweigerd IS NULL"
                             " AND klas = ? ORDER BY antwoord.id LIMIT ?")
                  .arg(AntwoordKolommen),
              {Tekst(klas), hoogstens}))
        return regels;
    while (q.next()) {
        Antwoordregel r = AntwoordUitRij(q, 1);
        r.Naam = q.value(0).toString();
        regels.append(r);
    }
    return regels;
}

bool Geschiedenisbestand::MarkeerVerzonden(const QStringList &ids)
{
    if (ids.isEmpty())
        return true;
    if (m_staat != Toestand::Open || !Begin())
        return false;
    QList<QPair<QString, QString>> rijen;
    for (const QString &id : ids)
        rijen.append({id, QString()});
    return MarkeerRijen(QStringLiteral("UPDATE antwoord SET verzonden = 1 WHERE uid = :uid"),
                        rijen);
}

bool Geschiedenisbestand::MarkeerGeweigerd(const QList<QPair<QString, QString>> &redenen)
{
    if (redenen.isEmpty())
        return true;
    if (m_staat != Toestand::Open || !Begin())
        return false;
    QList<QPair<QString, QString>> rijen;
    // Never empty: an empty reason would read as not refused.
    for (const auto &[id, reden] : redenen)
        rijen.append({id, reden.isEmpty() ? QStringLiteral("geweigerd") : reden});
    return MarkeerRijen(QStringLiteral("UPDATE antwoord SET geweigerd = :tekst WHERE uid = :uid"),
                        rijen);
}

bool Geschiedenisbestand::MarkeerRijen(const QString &update,
                                       const QList<QPair<QString, QString>> &rijen)
{
    QSqlQuery q(m_verbinding->Db);
    q.prepare(update);
    const bool metTekst = update.contains(QLatin1String(":tekst"));
    for (const auto &[id, tekst] : rijen) {
        if (metTekst)
            q.bindValue(QStringLiteral(":tekst"), Tekst(tekst));
        q.bindValue(QStringLiteral(":uid"), IdInBestand(id));
        if (Voer(q)) {
            Terug();
            return false;
        }
    }
    q.prepare(QStringLiteral("COMMIT"));
    if (Voer(q)) {
        Terug();
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> Geschiedenisbestand::Geweigerd()
{
    QList<QPair<QString, QString>> lijst;
    if (!m_verbinding)
        return lijst;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT uid, geweigerd FROM antwoord WHERE geweigerd IS NOT NULL"
                             " ORDER BY id"),
              {}))
        return lijst;
    while (q.next())
        lijst.append({IdUitBestand(q.value(0)), q.value(1).toString()});
    return lijst;
}

qint64 Geschiedenisbestand::AantalOnverzonden()
{
    if (!m_verbinding)
        return -1;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q, QStringLiteral("SELECT count(*) FROM antwoord WHERE verzonden = 0"), {}) ||
        !q.next())
        return -1;
    return q.value(0).toLongLong();
}

namespace
{

// The columns of an answer that "Op maat" learns from, then its id.
const QLatin1String OpMaatKolommen("doelgetal, niveau, gegeven, juist, antwoord IS NULL, duur_ms, "
                                   "id");

OpMaatAntwoord OpMaatUitRij(const QSqlQuery &q)
{
    return {q.value(0).toInt(),      q.value(1).toInt(),      q.value(2).toString(),
            q.value(3).toInt() != 0, q.value(4).toInt() != 0, q.value(5).toLongLong()};
}

OpMaatAntwoord OpMaatUitRegel(const Antwoordregel &r)
{
    return {r.Doelgetal, r.Niveau, r.Gegeven, r.Juist, r.TijdOm, r.DuurMs};
}

} // namespace

bool Geschiedenisbestand::LaadOpMaat(qint64 kind, OpMaatStand &stand, bool &bijgewerkt)
{
    stand = OpMaatStand();
    bijgewerkt = false;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT tot, rijen, vaardigheid, aantal FROM opmaat_kind WHERE"
                             " kind = ?"),
              {kind}))
        return false;
    if (q.next()) {
        OpMaatModel::Toestand t = OpMaatModel().Bewaar();
        bool goed[4] = {};
        const qint64 tot = q.value(0).toLongLong(&goed[0]);
        const qint64 rijen = q.value(1).toLongLong(&goed[1]);
        t.Vaardigheid = q.value(2).toDouble(&goed[2]);
        t.Aantal = q.value(3).toInt(&goed[3]);
        bool bruikbaar = goed[0] && goed[1] && goed[2] && goed[3] && tot > 0;
        q.finish();
        if (bruikbaar) {
            if (!Lees(q,
                      QStringLiteral("SELECT item, moeilijkheid, aantal FROM opmaat_item WHERE"
                                     " kind = ?"),
                      {kind}))
                return false;
            while (bruikbaar && q.next()) {
                bool a = false, b = false, c = false;
                const int item = q.value(0).toInt(&a);
                const double moeilijkheid = q.value(1).toDouble(&b);
                const int aantal = q.value(2).toInt(&c);
                bruikbaar = a && b && c && item >= 0 && item < OpMaatModel::AantalItems;
                if (bruikbaar) {
                    t.Moeilijkheid[size_t(item)] = moeilijkheid;
                    t.AantalOpItem[size_t(item)] = aantal;
                }
            }
            q.finish();
        }
        if (bruikbaar) {
            // Her rows up to where the ratings go must be the rows they were learned from.
            if (!Lees(q, QStringLiteral("SELECT count(*) FROM antwoord WHERE kind = ? AND id <= ?"),
                      {kind, tot}) ||
                !q.next())
                return false;
            bruikbaar = q.value(0).toLongLong() == rijen;
            q.finish();
        }
        // Odd or mismatched stored values: her history tells it all again.
        if (bruikbaar && stand.Model.Herstel(t)) {
            stand.Tot = tot;
            stand.Rijen = rijen;
        } else {
            stand.Model = OpMaatModel();
        }
    }
    q.finish();
    if (stand.Tot == 0)
        bijgewerkt = true; // nothing usable was stored
    if (!Lees(q,
              QStringLiteral("SELECT %1 FROM antwoord WHERE kind = ? AND id > ? ORDER BY id")
                  .arg(OpMaatKolommen),
              {kind, stand.Tot}))
        return false;
    while (q.next()) {
        stand.Model.Verwerk(OpMaatUitRij(q));
        stand.Tot = q.value(6).toLongLong();
        ++stand.Rijen;
        bijgewerkt = true;
    }
    return q.lastError().type() == QSqlError::NoError;
}

bool Geschiedenisbestand::SchrijfOpMaat(qint64 kind, const OpMaatStand &stand, int item)
{
    // All of it or nothing: a rating stored without its items would be counted twice later.
    QSqlQuery q(m_verbinding->Db);
    q.prepare(QStringLiteral("SAVEPOINT opmaat"));
    if (Voer(q))
        return false;
    auto terug = [&] {
        QSqlQuery t(m_verbinding->Db);
        t.prepare(QStringLiteral("ROLLBACK TO opmaat"));
        t.exec();
        t.prepare(QStringLiteral("RELEASE opmaat"));
        t.exec();
        return false;
    };
    if (item == AlleItems) {
        // Items she has not answered are where they start: no row.
        q.prepare(QStringLiteral("DELETE FROM opmaat_item WHERE kind = ?"));
        q.bindValue(0, kind);
        if (Voer(q))
            return terug();
    }
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO opmaat_item (kind, item, moeilijkheid, aantal)"
                             " VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < OpMaatModel::AantalItems; ++i) {
        if ((item != AlleItems && i != item) || stand.Model.AantalOpItem(i) == 0)
            continue;
        q.bindValue(0, kind);
        q.bindValue(1, i);
        q.bindValue(2, stand.Model.Moeilijkheid(i));
        q.bindValue(3, stand.Model.AantalOpItem(i));
        if (Voer(q))
            return terug();
    }
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO opmaat_kind (kind, tot, rijen, vaardigheid,"
                             " aantal) VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, kind);
    q.bindValue(1, stand.Tot);
    q.bindValue(2, stand.Rijen);
    q.bindValue(3, stand.Model.Vaardigheid());
    q.bindValue(4, stand.Model.AantalAntwoorden());
    if (Voer(q))
        return terug();
    q.prepare(QStringLiteral("RELEASE opmaat"));
    if (Voer(q))
        return terug();
    return true;
}

void Geschiedenisbestand::OpMaatNaAntwoord(qint64 kind, qint64 antwoord, const Antwoordregel &regel)
{
    auto &standen = m_verbinding->OpMaatStanden;
    // Another copy of the program may have recorded answers of hers since: what is stored then
    // says so, and is read again.
    QSqlQuery q(m_verbinding->Db);
    qint64 opgeslagen = -1;
    if (Lees(q, QStringLiteral("SELECT tot FROM opmaat_kind WHERE kind = ?"), {kind}))
        opgeslagen = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    auto it = standen.find(kind);
    if (it != standen.end() && opgeslagen == it->Tot && antwoord > it->Tot) {
        // Odd values teach nothing, but the row is counted.
        const bool geleerd = it->Model.Verwerk(OpMaatUitRegel(regel));
        const auto item = OpMaatModel::ItemVan(regel.Doelgetal, regel.Niveau, regel.Gegeven);
        it->Tot = antwoord;
        ++it->Rijen;
        if (!SchrijfOpMaat(kind, *it, geleerd ? *item : GeenItem))
            standen.erase(it); // the stored ratings stay as they were, and are caught up later
        return;
    }
    OpMaatStand stand;
    bool bijgewerkt = false;
    standen.remove(kind);
    if (LaadOpMaat(kind, stand, bijgewerkt) && SchrijfOpMaat(kind, stand, AlleItems))
        standen.insert(kind, stand);
}

bool Geschiedenisbestand::OpMaatVan(const QString &naam, OpMaatModel &model)
{
    model = OpMaatModel();
    if (!m_verbinding)
        return false;
    const qint64 kind = KindId(naam, false);
    if (kind < 0)
        return false;
    if (kind == 0)
        return true; // no answers yet: a new child
    OpMaatStand stand;
    bool bijgewerkt = false;
    if (!LaadOpMaat(kind, stand, bijgewerkt))
        return false;
    model = stand.Model;
    if (bijgewerkt && m_staat == Toestand::Open && Begin()) {
        // Stored for the next time; a file that cannot take it now is caught up then.
        QSqlQuery q(m_verbinding->Db);
        q.prepare(QStringLiteral("COMMIT"));
        if (SchrijfOpMaat(kind, stand, AlleItems) && Voer(q) == 0)
            m_verbinding->OpMaatStanden.insert(kind, stand);
        else
            Terug();
    }
    return true;
}

bool Geschiedenisbestand::OpMaatVerloop(
    const QString &naam, const std::function<bool(const Antwoordregel &, const OpMaatModel &)> &per)
{
    if (!m_verbinding)
        return false;
    QSqlQuery q(m_verbinding->Db);
    if (!Lees(q,
              QStringLiteral("SELECT %1 FROM antwoord WHERE kind = (SELECT id FROM kind WHERE"
                             " naam = ?) ORDER BY id")
                  .arg(AntwoordKolommen),
              {naam}))
        return false;
    OpMaatModel model;
    while (q.next()) {
        Antwoordregel r = AntwoordUitRij(q, 0);
        r.Naam = naam;
        if (model.Verwerk(OpMaatUitRegel(r)) && !per(r, model))
            break;
    }
    return q.lastError().type() == QSqlError::NoError;
}
