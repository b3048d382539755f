#include "ScoreBestand.h"

#include "Paden.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>

namespace
{

const QString Bestandsnaam = QStringLiteral("scores1.dat");

// A real score file is a few hundred bytes; a huge one is read no further than this, so a
// stray file cannot eat the memory of a child's computer.
constexpr qint64 MaxGelezen = 1 << 20;

QString Toon(const QString &pad)
{
    return QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath());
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

// A whole number of 0 or more: ASCII digits only, blanks around it allowed.
bool LeesGetal(QStringView veld, double &waarde)
{
    veld = veld.trimmed();
    if (veld.isEmpty())
        return false;
    for (const QChar c : veld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    waarde = veld.toDouble(&ok);
    return ok && std::isfinite(waarde);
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
bool LeesRecord(QStringView regel, QString &naam, double &score, double &niveau)
{
    const qsizetype kommaNiveau = regel.lastIndexOf(QLatin1Char(','));
    if (kommaNiveau < 0)
        return false;
    const qsizetype kommaScore = regel.left(kommaNiveau).lastIndexOf(QLatin1Char(','));
    if (kommaScore < 0)
        return false;
    if (!LeesGetal(regel.mid(kommaNiveau + 1), niveau) ||
        !LeesGetal(regel.mid(kommaScore + 1, kommaNiveau - kommaScore - 1), score))
        return false;
    const QStringView veld = regel.left(kommaScore).trimmed();
    if (veld.size() < 2 || !veld.startsWith(QLatin1Char('"')) || !veld.endsWith(QLatin1Char('"')))
        return false;
    naam = ZonderStuurtekens(veld.mid(1, veld.size() - 2)
                                 .toString()
                                 .replace(QStringLiteral("\"\""), QStringLiteral("\"")));
    return true;
}

bool ZelfdeInhoud(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        const QByteArray blokA = fa.read(1 << 16);
        if (blokA.isEmpty() || blokA != fb.read(blokA.size()))
            return false;
    }
    return fb.atEnd();
}

// Reads at most MaxGelezen bytes; a longer file is cut at its last whole line. False when the
// file could not be read.
bool LeesBegin(QFile &bestand, QByteArray &bytes, bool &afgekapt)
{
    bytes = bestand.read(MaxGelezen);
    if (bestand.error() != QFileDevice::NoError)
        return false;
    afgekapt = !bestand.atEnd();
    if (afgekapt)
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return true;
}

} // namespace

QString ScoreBestand::StandaardPad()
{
    return KiesPad(KanSchrijvenIn(Paden::ProgrammaMap() + QStringLiteral("/Data")));
}

QString ScoreBestand::KiesPad(bool programmaDataBeschrijfbaar)
{
    const QString geinstalleerd = Paden::DataBestand(Bestandsnaam);
    if (programmaDataBeschrijfbaar)
        return geinstalleerd;
    const QString eigen = GebruikersPad();
    if (!QFileInfo::exists(eigen) && QFileInfo(geinstalleerd).isFile()) {
        QDir().mkpath(QFileInfo(eigen).absolutePath());
        if (!QFile::copy(geinstalleerd, eigen) || !ZelfdeInhoud(geinstalleerd, eigen))
            QFile::remove(eigen);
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
    // disks), so a trial file decides.
    const QFileInfo map(dataMap);
    QString proefMap = dataMap;
    if (map.exists()) {
        if (!map.isDir())
            return false;
        const QFileInfo bestand(dataMap + QLatin1Char('/') + Bestandsnaam);
        if (bestand.exists() && (!bestand.isFile() || !bestand.isWritable()))
            return false;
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
    m_fout.clear();
    Leesresultaat resultaat;
    const QFileInfo info(m_pad);
    if (!info.exists()) {
        resultaat.Ontbreekt = true;
        return resultaat;
    }
    QFile bestand(m_pad);
    QByteArray bytes;
    bool afgekapt = false;
    if (info.isDir() || !bestand.open(QIODevice::ReadOnly) ||
        !LeesBegin(bestand, bytes, afgekapt)) {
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
    m_fout.clear();
    m_reservekopie.clear();
    const QString nietOpgeslagen =
        QStringLiteral("De scores konden niet worden opgeslagen in %1. Misschien is de schijf vol "
                       "of mag er in die map niet geschreven worden.")
            .arg(Toon(m_pad));

    const QFileInfo info(m_pad);
    if (!QDir().mkpath(info.absolutePath())) {
        m_fout = nietOpgeslagen;
        return false;
    }

    if (info.exists()) {
        // What the table cannot hold (lines it could not read, records after the tenth) is kept
        // in a copy before the file is replaced.
        QFile oud(m_pad);
        QByteArray bytes;
        bool afgekapt = false;
        if (info.isDir() || !oud.open(QIODevice::ReadOnly) || !LeesBegin(oud, bytes, afgekapt)) {
            m_fout = QStringLiteral("Het scorebestand %1 kon niet worden gelezen. Daarom zijn de "
                                    "nieuwe scores niet opgeslagen, zodat de oude niet verloren "
                                    "gaan.")
                         .arg(Toon(m_pad));
            return false;
        }
        oud.close();
        ScoreTabel weggooi;
        const Leesresultaat r = Ontleden(bytes, weggooi);
        if ((afgekapt || r.Overgeslagen > 0 || r.Overtollig > 0) && !BewaarReservekopie()) {
            m_fout = QStringLiteral("Het scorebestand %1 bevat regels die niet in de top 10 "
                                    "passen, en er kon geen reservekopie van worden gemaakt. "
                                    "Daarom zijn de nieuwe scores niet opgeslagen.")
                         .arg(Toon(m_pad));
            return false;
        }
    }

    QSaveFile uit(m_pad);
    if (!uit.open(QIODevice::WriteOnly)) {
        m_fout = nietOpgeslagen;
        return false;
    }
    const QByteArray inhoud = Opmaken(tabel);
    // The explicit flush matters: QSaveFile::commit() (Qt 6.4) loses the error of a flush that
    // writes only part of the buffer, as on a full disk, and would replace the file with a stump.
    if (uit.write(inhoud) != inhoud.size() || !uit.flush() || !uit.commit()) {
        uit.cancelWriting();
        m_fout = nietOpgeslagen;
        return false;
    }
    return true;
}

bool ScoreBestand::BewaarReservekopie()
{
    // scores1.dat.bak, or when that holds something else, .bak2, .bak3 ...: an earlier copy is
    // never overwritten, and the same content is not copied twice.
    for (int n = 1; n < 100; ++n) {
        const QString kandidaat =
            m_pad + QStringLiteral(".bak") + (n > 1 ? QString::number(n) : QString());
        if (QFileInfo::exists(kandidaat) || QFileInfo(kandidaat).isSymLink()) {
            if (ZelfdeInhoud(m_pad, kandidaat)) {
                m_reservekopie = kandidaat;
                return true;
            }
            continue;
        }
        if (QFile::copy(m_pad, kandidaat) && ZelfdeInhoud(m_pad, kandidaat)) {
            m_reservekopie = kandidaat;
            return true;
        }
        QFile::remove(kandidaat);
        return false;
    }
    return false;
}

QByteArray ScoreBestand::Opmaken(const ScoreTabel &tabel)
{
    QString tekst;
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        QString naam = ZonderStuurtekens(tabel.Namen[i]);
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

        QString naam;
        double score = 0;
        double niveau = 0;
        if (!LeesRecord(regel, naam, score, niveau)) {
            ++resultaat.Overgeslagen;
        } else if (resultaat.Gelezen < ScoreTabel::AantalRangen) {
            const int i = resultaat.Gelezen++;
            tabel.Namen[i] = naam;
            tabel.Scores[i] = score;
            tabel.Niveaus[i] = niveau;
        } else {
            ++resultaat.Overtollig;
        }
    }
    return resultaat;
}
