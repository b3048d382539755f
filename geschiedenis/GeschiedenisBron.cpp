#include "GeschiedenisBron.h"

#include <QTimer>

#include "Geschiedenis.h"
#include "GeschiedenisCsv.h"
#include "OpMaat.h"

GeschiedenisBron::GeschiedenisBron(Geschiedenis &historie, QObject *parent)
    : Voortgangsbron(parent), m_historie(&historie)
{
    Verbind();
}

GeschiedenisBron::GeschiedenisBron(const QString &pad, QObject *parent)
    : Voortgangsbron(parent), m_eigen(std::make_unique<Geschiedenis>(pad)),
      m_historie(m_eigen.get())
{
    Verbind();
}

GeschiedenisBron::~GeschiedenisBron() = default;

void GeschiedenisBron::Verbind()
{
    // While another copy reads, the removed pages are overwritten as soon as it lets go.
    m_wisAf.setInterval(2000);
    connect(&m_wisAf, &QTimer::timeout, this, &GeschiedenisBron::WisAf);
    const QStringList meldingen = m_historie->Meldingen();
    if (!meldingen.isEmpty())
        m_melding = meldingen.last();
    connect(m_historie, &Geschiedenis::Melding, this, &GeschiedenisBron::ZetMelding);
    // A drill in this program records while the window is open.
    connect(m_historie, &Geschiedenis::Bewaard, this, [this] {
        // An answer stored: trouble with storing no longer holds. Where an old file was put
        // aside stays said, as does a removal that waits for another copy.
        if (!m_melding.isEmpty() && m_melding != m_nogTeWissen &&
            !m_melding.contains(QLatin1String(".apart-")))
            ZetMelding(QString());
        emit Nieuw();
    });
}

void GeschiedenisBron::ZetMelding(const QString &melding)
{
    if (melding == m_melding)
        return;
    m_melding = melding;
    emit MeldingGewijzigd(m_melding);
}

QString GeschiedenisBron::Titel() const
{
    return QStringLiteral("Voortgang - Zwenteren");
}

quint64 GeschiedenisBron::VraagKinderen()
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this,
        [](Geschiedenisbestand &bestand) {
            const QList<KindOverzicht> kinderen = bestand.Kinderen();
            return std::make_pair(bestand.Staat() == Geschiedenisbestand::Toestand::Open, kinderen);
        },
        [this, vraag](const std::pair<bool, QList<KindOverzicht>> &uitkomst) {
            m_kanWissen = uitkomst.first;
            emit Kinderen(vraag, uitkomst.second);
        });
    return vraag;
}

quint64 GeschiedenisBron::VraagDagen(const QString &naam, const QDateTime &vanaf)
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this, [naam, vanaf](Geschiedenisbestand &bestand) { return bestand.PerDag(naam, vanaf); },
        [this, vraag](const QList<DagTotaal> &dagen) { emit Dagen(vraag, dagen); });
    return vraag;
}

quint64 GeschiedenisBron::VraagOefenpunten(const QString &naam, const QDateTime &vanaf,
                                           qint64 traagMs)
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this,
        [naam, vanaf, traagMs](Geschiedenisbestand &bestand) {
            return bestand.OefenNogEens(naam, vanaf, traagMs);
        },
        [this, vraag](const QList<Oefenpunt> &punten) { emit Oefenpunten(vraag, punten); });
    return vraag;
}

quint64 GeschiedenisBron::VraagVerwijder(const QString &naam)
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this,
        [naam](Geschiedenisbestand &bestand) {
            const qint64 weg = bestand.Verwijder(naam);
            return std::make_pair(weg, bestand.NogTeWissen());
        },
        [this, vraag, naam](const std::pair<qint64, bool> &uitkomst) {
            const bool gelukt = uitkomst.first >= 0;
            const QString wie = NaamOpEenRegel(naam);
            if (gelukt && uitkomst.second) {
                // Said plainly until it is true: the name is still in the file.
                m_nogTeWissen = QStringLiteral("Een ander Zwenteren leest de geschiedenis nog. "
                                               "Zodra het sluit, is wat van "
                                               "%1 bewaard was ook uit het bestand verdwenen.")
                                    .arg(wie);
                ZetMelding(m_nogTeWissen);
                m_wisAf.start();
            }
            emit Verwijderd(
                vraag, naam, gelukt,
                gelukt ? QStringLiteral("De geschiedenis van %1 is gewist.").arg(wie)
                       : QStringLiteral("De geschiedenis van %1 kon niet gewist worden.").arg(wie));
        });
    return vraag;
}

void GeschiedenisBron::WisAf()
{
    m_historie->Vraag(
        this, [](Geschiedenisbestand &bestand) { return bestand.WisAf(); },
        [this](bool klaar) {
            if (!klaar)
                return;
            m_wisAf.stop();
            if (m_melding == m_nogTeWissen)
                ZetMelding(QString());
            m_nogTeWissen.clear();
        });
}

quint64 GeschiedenisBron::VraagCsv(const QString &naam, const QString &pad)
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this,
        [naam, pad](Geschiedenisbestand &bestand) {
            QString fout;
            const bool gelukt = GeschiedenisCsv::Schrijf(bestand, naam, pad, &fout);
            return std::make_pair(gelukt, fout);
        },
        [this, vraag, pad](const std::pair<bool, QString> &uitkomst) {
            emit CsvBewaard(
                vraag, pad, uitkomst.first,
                uitkomst.first
                    ? QStringLiteral("De antwoorden zijn bewaard in %1.").arg(pad)
                    : QStringLiteral("De antwoorden konden niet bewaard worden in %1 (%2).")
                          .arg(pad, uitkomst.second));
        });
    return vraag;
}

quint64 GeschiedenisBron::VraagOpMaat(const QString &naam)
{
    const quint64 vraag = VolgendeVraag();
    m_historie->Vraag(
        this,
        [naam](Geschiedenisbestand &bestand) {
            // The line from her answers replayed in the order they were recorded; the chances
            // from her ratings as stored, which the drill chooses by.
            NiveauVerloop verloop;
            OpMaatModel nu;
            const bool gelezen = bestand.OpMaatVerloop(naam, [&](const Antwoordregel &regel,
                                                                 const OpMaatModel &model) {
                verloop.Voeg(regel.Moment, model);
                return true;
            }) && bestand.OpMaatVan(naam, nu);
            OpMaatBeeld beeld = verloop.Beeld(nu);
            if (!gelezen) {
                beeld = OpMaatBeeld();
                beeld.Fout = QStringLiteral("Het niveau van %1 kon niet uit de geschiedenis "
                                            "gelezen worden.")
                                 .arg(NaamOpEenRegel(naam));
            }
            return beeld;
        },
        [this, vraag](const OpMaatBeeld &beeld) { emit OpMaat(vraag, beeld); });
    return vraag;
}
