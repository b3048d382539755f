#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "Geschiedenisbestand.h"

class Geschiedenis;
class KlasOpslag;
struct KlasKind;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The progress window for a parent or a teacher, apart from the child's drill: a child chosen from
// the names recorded, a chart per day of the exercises done, the share right and the mean time to
// answer, the sums to practise again, the answers as CSV, the chart as a picture, and removing a
// child's history. Everything it reads comes from the history's own thread; the window never
// waits for the file.
class frmVoortgang : public QDialog
{
    Q_OBJECT
public:
    enum class Periode { Week, Maand, Alles };

    // A right answer that took longer than the timed mode allows counts as slow.
    static constexpr qint64 TraagMs = 5000;
    // "Lately" for the sums to practise: the four weeks up to the child's last day of practice.
    static constexpr int RecentDagen = 28;

    // Shows the history `geschiedenis` keeps, which outlives the window; with `klas`, the class on
    // its server instead: every child of the class with her week, and her chart and sums to
    // practise as for one child.
    explicit frmVoortgang(Geschiedenis &geschiedenis, KlasOpslag *klas = nullptr,
                          QWidget *parent = nullptr);
    // Opens the history file at `pad` for as long as the window lives.
    explicit frmVoortgang(const QString &pad, QWidget *parent = nullptr);
    ~frmVoortgang() override;

    // Chooses a child by name (also before the list has come in); the one who practised last
    // is chosen when this one is not there.
    void KiesKind(const QString &naam);
    QString GekozenKind() const { return m_kind; }
    void KiesPeriode(Periode periode);
    Periode GekozenPeriode() const { return m_periode; }

    // The chart as a PNG picture. False when it could not be written.
    bool BewaarPng(const QString &pad);
    // The chosen child's answers as CSV; CsvBewaard tells how it went.
    void BewaarCsv(const QString &pad);
    // Asks whether the chosen child's history should be removed, and removes it after "Ja".
    void VraagWissen();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    // The list of children has been filled from the history.
    void KinderenGetoond();
    // The chart and the sums to practise show the chosen child and period.
    void VoortgangGetoond();
    void CsvBewaard(const QString &pad, bool gelukt);
    void Gewist(const QString &naam, bool gelukt);

private:
    struct Voortgang {
        QList<DagTotaal> Dagen;
        QList<Oefenpunt> Oefenpunten;
    };

    void Bouw();
    void VraagKinderen();
    void ToonKinderen(const QList<KindOverzicht> &kinderen, const QList<QStringList> &cijfers = {});
    void ToonKlas(const QList<KlasKind> &kinderen);
    void VolgNieuweAntwoorden();
    void KindGekozen();
    void VraagVoortgang();
    void ToonVoortgang(const Voortgang &voortgang);
    void ToonGrafiek(const QList<DagTotaal> &dagen);
    void ToonOefenpunten(const QList<Oefenpunt> &punten);
    void ToonMelding(const QString &tekst);
    void ZetKnoppen();
    QDateTime Vanaf() const;
    QString BestandsVoorstel(const QString &extensie) const;
    void cmdCsv_Click();
    void cmdPng_Click();

    std::unique_ptr<Geschiedenis> m_eigen;
    Geschiedenis *m_geschiedenis = nullptr;
    KlasOpslag *m_klas = nullptr; // the class view; null for this computer's history

    QTreeWidget *lstKinderen = nullptr;
    QRadioButton *optWeek = nullptr;
    QRadioButton *optMaand = nullptr;
    QRadioButton *optAlles = nullptr;
    QChartView *picGrafiek = nullptr;
    QLabel *lblOefen = nullptr;
    QTreeWidget *lstOefen = nullptr;
    QLabel *lblMelding = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdPng = nullptr;
    QPushButton *cmdWissen = nullptr;
    QPushButton *cmdSluiten = nullptr;

    QList<KindOverzicht> m_kinderen;
    QString m_kind;    // the child shown
    QString m_gewenst; // asked for before the list came in
    Periode m_periode = Periode::Maand;
    quint64 m_vraag = 0;     // the latest question; older answers are dropped
    bool m_ververst = false; // a refresh after new answers is on its way
};
