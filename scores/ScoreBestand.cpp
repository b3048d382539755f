#include "ScoreBestand.h"

#include "Paden.h"
#include "Tekst.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

const QString Bestandsnaam = QStringLiteral("scores1.dat");

// Ten records of the longest name (4 bytes a character, quotes doubled at most 2) and two
// numbers of 10 digits stay far within what the reader takes in.
static_assert(ScoreTabel::AantalRangen * (ScoreBestand::MaxNaamLengte * 4 + 2 + 2 + 2 * 10 + 2) <
                  ScoreBestand::MaxGelezen / 100,
              "a file the program writes must be read back whole");

// How long an answer waits at most for another copy of the program to finish its write, which
// takes milliseconds; a lock older than the stale time belongs to a copy that hangs or died on
// another computer (a dead copy on this computer is recognised at once).
constexpr int SlotWachttijdMs = 300;
constexpr int SlotVerlopenMs = 10000;

QString Toon(const QString &pad)
{
    return QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath());
}

QString NietOpgeslagen(const QString &pad)
{
    return QStringLiteral("De scores konden niet worden opgeslagen in %1. Misschien is de schijf "
                          "vol of mag er in die map niet geschreven worden.")
        .arg(Toon(pad));
}

QString GeenBestand(const QString &pad)
{
    return QStringLiteral("De scores konden niet worden opgeslagen, want op de plaats van het "
                          "scorebestand %1 staat geen gewoon bestand.")
        .arg(Toon(pad));
}

QString OudNietGelezen(const QString &pad)
{
    return QStringLiteral("Het scorebestand %1 kon niet worden gelezen. Daarom zijn de nieuwe "
                          "scores niet opgeslagen, zodat de oude niet verloren gaan.")
        .arg(Toon(pad));
}

bool IsStuurteken(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029;
}

// A line break in a name would split its record, and other control characters would show as
// garbage in the list: they become spaces.
QString ZonderStuurtekens(QString naam)
{
    for (QChar &c : naam) {
        if (IsStuurteken(c))
            c = QLatin1Char(' ');
    }
    return naam;
}

// At most MaxNaamLengte characters; a letter outside the BMP counts once and is never split.
QString Ingekort(QString naam, bool *ingekort = nullptr)
{
    qsizetype i = 0;
    for (int tekens = 0; i < naam.size() && tekens < ScoreBestand::MaxNaamLengte; ++tekens) {
        const bool paar =
            naam[i].isHighSurrogate() && i + 1 < naam.size() && naam[i + 1].isLowSurrogate();
        i += paar ? 2 : 1;
    }
    if (i < naam.size()) {
        naam.truncate(i);
        if (ingekort)
            *ingekort = true;
    }
    return naam;
}

// A whole number of 0 or more that fits the table's 32-bit counts: ASCII digits only, blanks
// around it allowed.
bool LeesGetal(QStringView veld, double &waarde)
{
    veld = veld.trimmed();
    if (veld.isEmpty())
        return false;
    for (const QChar c : veld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    while (veld.size() > 1 && veld.front() == QLatin1Char('0'))
        veld = veld.mid(1);
    if (veld.size() > 10)
        return false;
    bool ok = false;
    const qlonglong getal = veld.toLongLong(&ok);
    if (!ok || getal > qlonglong(ScoreTabel::GrootsteGetal))
        return false;
    waarde = double(getal);
    return true;
}

QString Getal(double waarde)
{
    if (!std::isfinite(waarde) || !(waarde >= 0))
        return QStringLiteral("0");
    return QString::number(std::floor(waarde), 'f', 0);
}

// One line into a name, score and level. The numbers are the last two comma-separated fields,
// so a comma inside the quoted name belongs to the name. Inside the quotes a doubled quote is one
// quote; a lone quote (written unescaped by older versions) is kept as it is.
bool LeesRecord(QStringView regel, Inschrijving &record, bool &ingekort)
{
    const qsizetype kommaNiveau = regel.lastIndexOf(QLatin1Char(','));
    if (kommaNiveau < 0)
        return false;
    const qsizetype kommaScore = regel.left(kommaNiveau).lastIndexOf(QLatin1Char(','));
    if (kommaScore < 0)
        return false;
    if (!LeesGetal(regel.mid(kommaNiveau + 1), record.Niveau) ||
        !LeesGetal(regel.mid(kommaScore + 1, kommaNiveau - kommaScore - 1), record.Score))
        return false;
    const QStringView veld = regel.left(kommaScore).trimmed();
    if (veld.size() < 2 || !veld.startsWith(QLatin1Char('"')) || !veld.endsWith(QLatin1Char('"')))
        return false;
    record.Naam =
        Ingekort(ZonderStuurtekens(veld.mid(1, veld.size() - 2)
                                       .toString()
                                       .replace(QStringLiteral("\"\""), QStringLiteral("\""))),
                 &ingekort);
    return true;
}

// What lies at a path, a symbolic link followed. A link that leads nowhere is not "missing":
// writing through it would create a file somewhere else.
enum class Soort { Ontbreekt, Bestand, Anders };

Soort SoortVan(const QString &pad)
{
#ifdef Q_OS_UNIX
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {
    };
    if (::stat(naam.constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? Soort::Bestand : Soort::Anders;
    if (errno != ENOENT)
        return Soort::Anders;
    return ::lstat(naam.constData(), &st) == 0 ? Soort::Anders : Soort::Ontbreekt;
#else
    const QFileInfo info(pad);
    if (!info.exists())
        return info.isSymLink() ? Soort::Anders : Soort::Ontbreekt;
    return info.isFile() ? Soort::Bestand : Soort::Anders;
#endif
}

// Why nothing can be written at `pad`, or empty when its folder is there (made when missing) and
// nothing but a regular file stands at the path.
QString PlaatsFout(const QString &pad)
{
    if (SoortVan(pad) == Soort::Anders)
        return GeenBestand(pad);
    if (!QDir().mkpath(QFileInfo(pad).absolutePath()))
        return NietOpgeslagen(pad);
    return QString();
}

// Opens a regular file for reading, and nothing else. Opening never waits: a named pipe or a
// device put at the path is refused, also when it appears between the check and the opening.
bool OpenVoorLezen(QFile &bestand, const QString &pad)
{
    if (SoortVan(pad) != Soort::Bestand)
        return false;
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    bestand.setFileName(pad);
    return bestand.open(QIODevice::ReadOnly);
#endif
}

bool ZelfdeInhoud(const QString &a, const QString &b)
{
    QFile fa;
    QFile fb;
    if (!OpenVoorLezen(fa, a) || !OpenVoorLezen(fb, b) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray blokA = fa.read(1 << 16);
        if (blokA.isEmpty() || blokA != fb.read(blokA.size()))
            return false;
    }
    return fb.atEnd();
}

// Reads at most MaxGelezen bytes; a longer file is cut at its last line end (CR or LF). False
// when the file could not be read.
bool LeesBegin(QFile &bestand, QByteArray &bytes, bool &afgekapt)
{
    bytes = bestand.read(ScoreBestand::MaxGelezen);
    if (bestand.error() != QFileDevice::NoError)
        return false;
    afgekapt = !bestand.atEnd();
    if (afgekapt)
        bytes.truncate(qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    return true;
}

// The data and the name of a file reach the disk before the call returns, so a copy made
// before a replacement is really there when the replacement is.
bool NaarSchijf(int fd)
{
#ifdef Q_OS_UNIX
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
#else
    Q_UNUSED(fd);
    return true;
#endif
}

void MapNaarSchijf(const QString &map)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(map);
#endif
}

// Replaces (or creates) a regular file at `pad` with `inhoud` followed by the rest of `rest`,
// atomically.
bool SchrijfAtomair(const QString &pad, const QByteArray &inhoud, QIODevice *rest = nullptr)
{
    const Soort soort = SoortVan(pad);
    if (soort == Soort::Anders)
        return false;
    QSaveFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly))
        return false;
    bool goed = uit.write(inhoud) == inhoud.size();
    while (goed && rest && !rest->atEnd()) {
        const QByteArray blok = rest->read(1 << 16);
        goed = !blok.isEmpty() && uit.write(blok) == blok.size();
    }
    // The explicit flush matters: QSaveFile::commit() (Qt 6.4) loses the error of a flush that
    // writes only part of the buffer, as on a full disk, and would replace the file with a stump.
    if (!goed || !uit.flush() || !NaarSchijf(int(uit.handle())) || !uit.commit()) {
        uit.cancelWriting();
        return false;
    }
    MapNaarSchijf(QFileInfo(pad).absolutePath());
    return true;
}

// The file a path leads to (a symbolic link followed): the lock and the temporary files of a
// write lie beside it.
QString Doel(const QString &pad)
{
    const QString echt = QFileInfo(pad).canonicalFilePath();
    return echt.isEmpty() ? QFileInfo(pad).absoluteFilePath() : echt;
}

// A write that was cut off between the naming of its temporary file (<file>.XXXXXX) and its
// rename leaves that file behind. Called with the lock held, so no write of another copy of the
// program is under way.
void RuimOp(const QString &doel)
{
    const QFileInfo info(doel);
    const QRegularExpression tijdelijk(QStringLiteral("^%1(\\.bak\\d*)?\\.[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(info.fileName())));
    const QDir map = info.absoluteDir();
    const QStringList namen = map.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &naam : namen) {
        if (!tijdelijk.match(naam).hasMatch())
            continue;
        const QFileInfo rest(map.filePath(naam));
        if (!rest.isSymLink() && SoortVan(rest.filePath()) == Soort::Bestand)
            QFile::remove(rest.filePath());
    }
}

// The user's own copy: readable and writable by its owner, whatever mode it came with.
void MaakSchrijfbaar(const QString &pad)
{
    QFile::setPermissions(pad, QFile::permissions(pad) | QFile::ReadOwner | QFile::WriteOwner |
                                   QFile::ReadUser | QFile::WriteUser);
}

struct Padkeuze {
    QString ProgrammaMap;
    QString GebruikersPad;
    QString Pad;
};

Padkeuze &Gekozen()
{
    static Padkeuze keuze;
    return keuze;
}

} // namespace

QString ScoreBestand::StandaardPad()
{
    // Deciding costs a trial file: it is done once for a program folder, not at every answer.
    const QString programma = Paden::ProgrammaMap();
    const QString gebruiker = GebruikersPad();
    Padkeuze &keuze = Gekozen();
    if (keuze.Pad.isEmpty() || keuze.ProgrammaMap != programma ||
        keuze.GebruikersPad != gebruiker) {
        const bool beschrijfbaar =
            !Paden::IsGedeeldeInstallatie() && KanSchrijvenIn(programma + QStringLiteral("/Data"));
        keuze = {programma, gebruiker, KiesPad(beschrijfbaar)};
    }
    return keuze.Pad;
}

void ScoreBestand::KiesPadOpnieuw()
{
    Gekozen() = {};
}

QString ScoreBestand::KiesPad(bool programmaDataBeschrijfbaar)
{
    const QString geinstalleerd = Paden::DataBestand(Bestandsnaam);
    if (programmaDataBeschrijfbaar)
        return geinstalleerd;
    const QString eigen = GebruikersPad();
    const Soort soort = SoortVan(eigen);
    if (soort == Soort::Ontbreekt) {
        // The installed file's content, not its permissions: an installed file is often
        // read-only, and a read-only copy could never take a score.
        QFile bron;
        QByteArray inhoud;
        bool afgekapt = false;
        if (OpenVoorLezen(bron, geinstalleerd) && LeesBegin(bron, inhoud, afgekapt) &&
            QDir().mkpath(QFileInfo(eigen).absolutePath()) && SchrijfAtomair(eigen, inhoud))
            MaakSchrijfbaar(eigen);
    } else if (soort == Soort::Bestand) {
        // Earlier versions copied the installed file's read-only mode along: such a copy is
        // the user's own and is made writable again.
        const QFileInfo info(eigen);
        const bool eigenBestand =
#ifdef Q_OS_UNIX
            info.ownerId() == ::geteuid();
#else
            true;
#endif
        if (eigenBestand && !(info.permissions() & QFile::WriteOwner))
            MaakSchrijfbaar(eigen);
    }
    return eigen;
}

QString ScoreBestand::GebruikersPad()
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (map.isEmpty())
        map = QDir::homePath() + QStringLiteral("/.zwenteren");
    return map + QStringLiteral("/Data/") + Bestandsnaam;
}

bool ScoreBestand::KanSchrijvenIn(const QString &dataMap)
{
    // Permission bits do not tell the whole story (administrators, access lists, read-only
    // disks), so a trial file decides. A file without any write permission was made read-only
    // on purpose, which holds for an administrator too.
    const QFileInfo map(dataMap);
    QString proefMap = dataMap;
    if (map.exists()) {
        if (!map.isDir())
            return false;
        const QString pad = dataMap + QLatin1Char('/') + Bestandsnaam;
        const Soort soort = SoortVan(pad);
        if (soort == Soort::Anders)
            return false;
        if (soort == Soort::Bestand) {
            const QFileInfo bestand(pad);
            if (!bestand.isWritable() ||
                !(bestand.permissions() &
                  (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
                return false;
        }
    } else {
        proefMap = map.absolutePath();
        if (!QFileInfo(proefMap).isDir())
            return false;
    }
    QTemporaryFile proef(proefMap + QStringLiteral("/.zwenteren-XXXXXX"));
    return proef.open();
}

ScoreBestand::ScoreBestand(const QString &pad) : m_pad(pad) {}

ScoreBestand::Leesresultaat ScoreBestand::Lees(ScoreTabel &tabel)
{
    const Leesresultaat resultaat = LeesMetWachtenden(tabel);
    for (QString &naam : tabel.Namen) {
        for (const QString &speler : std::as_const(tabel.Spelers)) {
            if (naam.size() < speler.size() && naam == Ingekort(ZonderStuurtekens(speler)))
                naam = speler;
        }
    }
    return resultaat;
}

ScoreBestand::Leesresultaat ScoreBestand::LeesMetWachtenden(ScoreTabel &tabel)
{
    if (tabel.NietBewaard.isEmpty())
        return LeesBestand(tabel);
    // The entries still waiting go on top of the file as it is now, not on top of ranks the
    // table kept from before, which may hold those entries already.
    ScoreTabel vers;
    const Leesresultaat resultaat = LeesBestand(vers);
    if (resultaat.Onleesbaar)
        return resultaat;
    for (const Inschrijving &e : std::as_const(tabel.NietBewaard))
        ZetIn(vers, e);
    vers.NietBewaard = tabel.NietBewaard;
    vers.Spelers = tabel.Spelers;
    tabel = vers;
    return resultaat;
}

ScoreBestand::Leesresultaat ScoreBestand::LeesBestand(ScoreTabel &tabel)
{
    m_fout.clear();
    Leesresultaat resultaat;
    const Soort soort = SoortVan(m_pad);
    if (soort == Soort::Ontbreekt) {
        resultaat.Ontbreekt = true;
        return resultaat;
    }
    QFile bestand;
    QByteArray bytes;
    bool afgekapt = false;
    if (!OpenVoorLezen(bestand, m_pad) || !LeesBegin(bestand, bytes, afgekapt)) {
        resultaat.Onleesbaar = true;
        m_fout = QStringLiteral("Het scorebestand %1 kon niet worden gelezen.").arg(Toon(m_pad));
        return resultaat;
    }
    resultaat = Ontleden(bytes, tabel);
    if (afgekapt)
        ++resultaat.Overgeslagen; // the rest of the file counts as one line that was not read
    return resultaat;
}

bool ScoreBestand::Schrijf(const ScoreTabel &tabel)
{
    m_reservekopie.clear();
    m_fout = PlaatsFout(m_pad);
    if (!m_fout.isEmpty())
        return false;
    const Soort soort = SoortVan(m_pad);

    if (soort == Soort::Bestand) {
        // What the table cannot hold (lines it could not read, records after the tenth, names
        // that were too long) is kept in a copy before the file is replaced.
        QFile oud;
        QByteArray bytes;
        bool afgekapt = false;
        if (!OpenVoorLezen(oud, m_pad) || !LeesBegin(oud, bytes, afgekapt)) {
            m_fout = OudNietGelezen(m_pad);
            return false;
        }
        oud.close();
        ScoreTabel weggooi;
        const Leesresultaat r = Ontleden(bytes, weggooi);
        if ((afgekapt || r.Overgeslagen > 0 || r.Overtollig > 0 || r.Ingekort > 0) &&
            !BewaarReservekopie()) {
            m_fout = QStringLiteral("Het scorebestand %1 bevat regels die niet in de top 10 "
                                    "passen, en er kon geen reservekopie van worden gemaakt. "
                                    "Daarom zijn de nieuwe scores niet opgeslagen.")
                         .arg(Toon(m_pad));
            return false;
        }
    }

    if (!SchrijfAtomair(m_pad, Opmaken(tabel))) {
        m_fout = NietOpgeslagen(m_pad);
        return false;
    }
    return true;
}

ScoreBestand::Bijwerking ScoreBestand::WerkBij(ScoreTabel &tabel)
{
    // Only a path that StandaardPad() gave is chosen again; asking it here would decide a path
    // (and maybe make a user's copy) for a caller that never wanted one.
    const bool standaard = !Gekozen().Pad.isEmpty() && m_pad == Gekozen().Pad;
    Bijwerking uitkomst = WerkBijOnderSlot(tabel);
    if (uitkomst == Bijwerking::Mislukt && standaard) {
        // The place may have changed since it was chosen (a file made read-only, a folder
        // removed): choose again, and when that gives another place, save there now.
        KiesPadOpnieuw();
        const QString nieuw = StandaardPad();
        if (nieuw != m_pad) {
            m_pad = nieuw;
            uitkomst = WerkBijOnderSlot(tabel);
        }
    }
    return uitkomst;
}

ScoreBestand::Bijwerking ScoreBestand::WerkBijOnderSlot(ScoreTabel &tabel)
{
    m_reservekopie.clear();
    m_fout = PlaatsFout(m_pad);
    if (!m_fout.isEmpty())
        return Bijwerking::Mislukt;

    // Read, enter and write under one lock, so that two copies of the program (a class running
    // it from one shared folder) do not write over each other's scores.
    const QString doel = Doel(m_pad);
    QLockFile slot(doel + QStringLiteral(".lock"));
    slot.setStaleLockTime(SlotVerlopenMs);
    const QDeadlineTimer wachttijd(SlotWachttijdMs);
    bool vast = slot.tryLock(0);
    while (!vast && slot.error() == QLockFile::LockFailedError && !wachttijd.hasExpired()) {
        QThread::msleep(5);
        vast = slot.tryLock(0);
    }
    if (!vast) {
        if (slot.error() == QLockFile::LockFailedError)
            return Bijwerking::Bezet;
        m_fout = NietOpgeslagen(m_pad);
        return Bijwerking::Mislukt;
    }

    RuimOp(doel);
    // The file as it is now, with the waiting entries entered again; the ranks the table held
    // before do not count.
    ScoreTabel vers;
    vers.NietBewaard = tabel.NietBewaard;
    vers.Spelers = tabel.Spelers;
    if (LeesMetWachtenden(vers).Onleesbaar) {
        m_fout = OudNietGelezen(m_pad);
        return Bijwerking::Mislukt;
    }
    const bool bewaard = Schrijf(vers);
    if (bewaard)
        vers.NietBewaard.clear();
    tabel = vers;
    return bewaard ? Bijwerking::Bewaard : Bijwerking::Mislukt;
}

bool ScoreBestand::BewaarReservekopie()
{
    // scores1.dat.bak, or when that holds something else, .bak2, .bak3 ...: an earlier copy is
    // never overwritten, the same content is not copied twice, and a name taken by anything
    // but a regular file is passed by untouched.
    for (int n = 1; n < 100; ++n) {
        const QString kandidaat =
            m_pad + QStringLiteral(".bak") + (n > 1 ? QString::number(n) : QString());
        const Soort soort = SoortVan(kandidaat);
        if (soort == Soort::Anders)
            continue;
        if (soort == Soort::Bestand) {
            if (ZelfdeInhoud(m_pad, kandidaat)) {
                m_reservekopie = kandidaat;
                return true;
            }
            continue;
        }
        QFile bron;
        if (!OpenVoorLezen(bron, m_pad) || !SchrijfAtomair(kandidaat, QByteArray(), &bron))
            return false;
        m_reservekopie = kandidaat;
        return true;
    }
    return false;
}

QByteArray ScoreBestand::Opmaken(const ScoreTabel &tabel)
{
    QString tekst;
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        QString naam = Ingekort(ZonderStuurtekens(tabel.Namen[i]));
        naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        tekst += QLatin1Char('"') + naam + QStringLiteral("\",") + Getal(tabel.Scores[i]) +
                 QLatin1Char(',') + Getal(tabel.Niveaus[i]) + QStringLiteral("\r\n");
    }
    return tekst.toUtf8();
}

ScoreBestand::Leesresultaat ScoreBestand::Ontleden(const QByteArray &bytes, ScoreTabel &tabel)
{
    Leesresultaat resultaat;
    const QString tekst = TekstUitBytes(bytes);
    const QStringView alles(tekst);

    // A line ends at CR LF, LF or CR; a last line without an end is a line all the same. A line
    // that is not a record is skipped and takes no rank: the records keep their order.
    qsizetype begin = 0;
    while (begin < alles.size()) {
        qsizetype eind = begin;
        while (eind < alles.size() && alles[eind] != QLatin1Char('\n') &&
               alles[eind] != QLatin1Char('\r'))
            ++eind;
        const QStringView regel = alles.mid(begin, eind - begin);
        begin = eind + 1;
        if (eind + 1 < alles.size() && alles[eind] == QLatin1Char('\r') &&
            alles[eind + 1] == QLatin1Char('\n'))
            ++begin;

        Inschrijving record;
        bool ingekort = false;
        if (!LeesRecord(regel, record, ingekort)) {
            ++resultaat.Overgeslagen;
        } else if (resultaat.Gelezen < ScoreTabel::AantalRangen) {
            const int i = resultaat.Gelezen++;
            tabel.Namen[i] = record.Naam;
            tabel.Scores[i] = record.Score;
            tabel.Niveaus[i] = record.Niveau;
            resultaat.Ingekort += ingekort;
        } else {
            ++resultaat.Overtollig;
        }
    }
    return resultaat;
}
