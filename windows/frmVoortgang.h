#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "Voortgangsbron.h"

class Geschiedenis;
class Kansenraster;
class KlasOpslag;
class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

// The progress window for a parent or a teacher, apart from the child's drill: a child chosen from
// the names recorded, a chart per day (or week, or month) of the exercises done, the share right
// and the mean time to answer, the sums to practise again, the answers as CSV, the chart as a
// picture, and removing a child's history. Everything it shows comes from one source, this
// computer's history or a class's server, which answers later by signals: the window never waits.
class frmVoortgang : public QDialog
{
    Q_OBJECT
public:
    enum class Periode { Week, Maand, Alles };

    // A right answer that took longer than the timed mode allows counts as slow.
    static constexpr qint64 TraagMs = 5000;
    // "Lately" for the sums to practise: the four weeks up to the child's last day of practice.
    static constexpr int RecentDagen = 28;

    // Shows what `bron` answers; the window keeps it.
    explicit frmVoortgang(std::unique_ptr<Voortgangsbron> bron, QWidget *parent = nullptr);
    // The source a program has: the class on its server in class mode (`klas`), else the history.
    static std::unique_ptr<Voortgangsbron> BronVoor(Geschiedenis &historie, KlasOpslag *klas);
    ~frmVoortgang() override;

    // Chooses a child by name (also before the list has come in); the one who practised last
    // is chosen when this one is not there.
    void KiesKind(const QString &naam);
    QString GekozenKind() const { return m_kind; }
    void KiesPeriode(Periode periode);
    Periode GekozenPeriode() const { return m_periode; }
    // The pages: the exercises per day, and her level "Op maat".
    enum class Deel { Oefeningen, Niveau };
    void KiesDeel(Deel deel);

    // The chart of the page shown as a PNG picture. False when it could not be written.
    bool BewaarPng(const QString &pad);
    // The chosen child's answers as CSV; CsvBewaard tells how it went.
    void BewaarCsv(const QString &pad);
    // Asks whether the chosen child's history should be removed, and removes it after "Ja".
    void VraagWissen();
    // Asks the source again for everything shown (F5, and on coming back to the window).
    void Ververs();
    // A standing line about where the figures come from (the class's server that cannot be
    // reached, answers it refused), shown under the source's own; empty to remove it.
    void ZetToelichting(const QString &toelichting);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    // The list of children has been filled from the history.
    void KinderenGetoond();
    // The chart and the sums to practise show the chosen child and period.
    void VoortgangGetoond();
    // The level and the grid of chances (or why they are not there) show the chosen child.
    void OpMaatGetoond();
    void CsvBewaard(const QString &pad, bool gelukt);
    void Gewist(const QString &naam, bool gelukt);

private:
    void Bouw();
    QLayout *BouwLijstKinderen();
    QLayout *BouwRechts();
    QWidget *BouwOefeningen();
    QWidget *BouwNiveau();
    QLayout *BouwKnoppen();
    void VerbindBron();
    void ToonKinderen(quint64 vraag, const QList<KindOverzicht> &kinderen);
    void VolgNieuweAntwoorden();
    void KindGekozen();
    void VraagVoortgang();
    void ToonDagen(quint64 vraag, const QList<DagTotaal> &dagen);
    void ToonOefenpunten(quint64 vraag, const QList<Oefenpunt> &punten);
    void VraagNiveau();
    void ToonOpMaat(quint64 vraag, const OpMaatBeeld &beeld);
    // The level's page without a chart: `tekst` says why.
    void ZetNiveauTekst(const QString &tekst);
    QChartView *GetoondeGrafiek() const;
    void ToonGrafiek(const QList<DagTotaal> &dagen);
    void ZetOefenpunten(const QList<Oefenpunt> &punten);
    void ToonMelding(const QString &uitkomst);
    void ZetMelding();
    void ZetKnoppen();
    QDateTime Vanaf() const;
    QDate LaatsteDag() const;
    QString BestandsVoorstel(const QString &extensie) const;
    void KiesBestand(const QString &titel, const QString &extensie, const QString &filter,
                     void (frmVoortgang::*bewaar)(const QString &));
    void BewaarPngStil(const QString &pad) { BewaarPng(pad); }

    std::unique_ptr<Voortgangsbron> m_bron;

    QTreeWidget *lstKinderen = nullptr;
    QRadioButton *optWeek = nullptr;
    QRadioButton *optMaand = nullptr;
    QRadioButton *optAlles = nullptr;
    QTabWidget *tabDelen = nullptr;
    QChartView *picGrafiek = nullptr;
    QLabel *lblNiveau = nullptr;
    QWidget *fraNiveau = nullptr; // the chart and the grid, hidden while there is nothing to show
    QChartView *picNiveau = nullptr;
    Kansenraster *grdKansen = nullptr;
    QLabel *lblKans = nullptr;
    QLabel *lblOefen = nullptr;
    QTreeWidget *lstOefen = nullptr;
    QLabel *lblMelding = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdPng = nullptr;
    QPushButton *cmdWissen = nullptr;
    QPushButton *cmdSluiten = nullptr;

    QList<KindOverzicht> m_kinderen;
    QString m_kind;     // the child shown
    QString m_gewenst;  // asked for before the list came in
    QString m_uitkomst; // what the last saving or removing did
    QString m_toelichting;
    Periode m_periode = Periode::Maand;
    quint64 m_vraagKinderen = 0; // the latest questions; older answers are dropped
    quint64 m_vraagDagen = 0;
    quint64 m_vraagPunten = 0;
    quint64 m_vraagOpMaat = 0;
    bool m_niveauGetoond = false;  // the level's page has a chart
    bool m_niveauGevraagd = false; // her level has been asked since the child or data changed
    QString m_niveauVan;           // the child whose level the page shows
    bool m_dagenIn = false;        // the latest days and practice points have come in
    bool m_puntenIn = false;
    bool m_ververst = false; // a refresh after new answers is on its way
    bool m_weg = false;      // another window was active since
};
