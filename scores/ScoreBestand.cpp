#include "ScoreBestand.h"

#include "Schijf.h"
#include "ScoreSlot.h"

#include <QDir>
#include <QFileInfo>

namespace
{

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

QString GeenSlot(const QString &slot)
{
    return QStringLiteral("De scores konden niet worden opgeslagen, want op de plaats van het "
                          "slotbestand %1, dat het scorebestand beschermt, staat geen gewoon "
                          "bestand.")
        .arg(Toon(slot));
}

QString OudNietGelezen(const QString &pad)
{
    return QStringLiteral("Het scorebestand %1 kon niet worden gelezen. Daarom zijn de nieuwe "
                          "scores niet opgeslagen, zodat de oude niet verloren gaan.")
        .arg(Toon(pad));
}

// Why nothing can be written at `pad`, or empty when its folder is there (made when missing) and
// nothing but a regular file stands at the path.
QString PlaatsFout(const QString &pad)
{
    if (pad.isEmpty())
        return QStringLiteral("De scores konden niet worden opgeslagen, want er is geen map voor "
                              "het scorebestand.");
    if (Schijf::SoortVan(pad) == Schijf::Soort::Anders)
        return GeenBestand(pad);
    if (!QDir().mkpath(QFileInfo(pad).absolutePath()))
        return NietOpgeslagen(pad);
    return QString();
}

} // namespace

ScoreBestand::ScoreBestand(const QString &pad) : m_pad(pad) {}

ScoreBestand::Leesresultaat ScoreBestand::Lees(ScoreTabel &tabel)
{
    const Leesresultaat resultaat = LeesMetWachtenden(tabel);
    ScoreFormaat::HeleNamen(tabel);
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
    const Schijf::Soort soort =
        m_pad.isEmpty() ? Schijf::Soort::Ontbreekt : Schijf::SoortVan(m_pad);
    if (soort == Schijf::Soort::Ontbreekt) {
        resultaat.Ontbreekt = true;
        return resultaat;
    }
    QFile bestand;
    QByteArray bytes;
    bool afgekapt = false;
    if (!Schijf::OpenVoorLezen(bestand, m_pad) ||
        !Schijf::LeesBegin(bestand, ScoreFormaat::MaxGelezen, bytes, afgekapt)) {
        resultaat.Onleesbaar = true;
        m_fout = QStringLiteral("Het scorebestand %1 kon niet worden gelezen.").arg(Toon(m_pad));
        return resultaat;
    }
    static_cast<ScoreFormaat::Ontleding &>(resultaat) = ScoreFormaat::Ontleden(bytes, tabel);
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
    Leesresultaat oud; // nothing there yet: nothing to keep
    if (Schijf::SoortVan(m_pad) == Schijf::Soort::Bestand) {
        ScoreTabel weggooi;
        oud = LeesBestand(weggooi);
        if (oud.Onleesbaar) {
            m_fout = OudNietGelezen(m_pad);
            return false;
        }
    }
    return SchrijfOver(tabel, oud);
}

bool ScoreBestand::SchrijfOver(const ScoreTabel &tabel, const Leesresultaat &oud)
{
    // What the table cannot hold (lines it could not read, a rest past what is read, records
    // after the tenth, names that were too long) is kept in a copy before the file is replaced.
    if ((oud.Overgeslagen > 0 || oud.Overtollig > 0 || oud.Ingekort > 0) && !BewaarReservekopie()) {
        m_fout = QStringLiteral("Het scorebestand %1 bevat regels die niet in de top 10 "
                                "passen, en er kon geen reservekopie van worden gemaakt. "
                                "Daarom zijn de nieuwe scores niet opgeslagen.")
                     .arg(Toon(m_pad));
        return false;
    }
    if (!Schijf::SchrijfAtomair(m_pad, ScoreFormaat::Opmaken(tabel))) {
        m_fout = NietOpgeslagen(m_pad);
        return false;
    }
    return true;
}

ScoreBestand::Bijwerking ScoreBestand::WerkBij(ScoreTabel &tabel)
{
    m_reservekopie.clear();
    m_fout = PlaatsFout(m_pad);
    if (!m_fout.isEmpty())
        return Bijwerking::Mislukt;

    // Read, enter and write under one lock, so that two copies of the program (a class running
    // it from one shared folder) do not write over each other's scores.
    const QString doel = Schijf::Doel(m_pad);
    ScoreSlot slot(doel + QStringLiteral(".lock"));
    switch (slot.Neem()) {
    case ScoreSlot::Uitkomst::Vast:
        break;
    case ScoreSlot::Uitkomst::Bezet:
        return Bijwerking::Bezet;
    case ScoreSlot::Uitkomst::GeenBestand:
        m_fout = GeenSlot(slot.Pad());
        return Bijwerking::Mislukt;
    case ScoreSlot::Uitkomst::Mislukt:
        m_fout = NietOpgeslagen(m_pad);
        return Bijwerking::Mislukt;
    }

    Schijf::RuimOp(m_pad);
    // The file as it is now, with the waiting entries entered again; the ranks the table held
    // before do not count.
    ScoreTabel vers;
    vers.NietBewaard = tabel.NietBewaard;
    vers.Spelers = tabel.Spelers;
    // The file is read once: what it held decides whether a copy of it is kept.
    const Leesresultaat oud = LeesMetWachtenden(vers);
    if (oud.Onleesbaar) {
        m_fout = OudNietGelezen(m_pad);
        return Bijwerking::Mislukt;
    }
    const bool bewaard = SchrijfOver(vers, oud);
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
        const Schijf::Soort soort = Schijf::SoortVan(kandidaat);
        if (soort == Schijf::Soort::Anders)
            continue;
        if (soort == Schijf::Soort::Bestand) {
            if (Schijf::ZelfdeInhoud(m_pad, kandidaat)) {
                m_reservekopie = kandidaat;
                return true;
            }
            continue;
        }
        QFile bron;
        if (!Schijf::OpenVoorLezen(bron, m_pad) ||
            !Schijf::SchrijfAtomair(kandidaat, QByteArray(), &bron))
            return false;
        m_reservekopie = kandidaat;
        return true;
    }
    return false;
}
