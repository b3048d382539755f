#pragma once

#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "Audio.h"
#include "Context.h"
#include "Dril.h"
#include "ScoreTabel.h"

class KlikBeeld;
class KnopBeeld;
class frmHelp;
class frmScores1;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The main window in which the drill is played: the view of the drill. The drill (settings,
// exercise, score, phase and countdown) lives in a Dril; the window shows what it tells, turns
// clicks and keys into calls, and plays the sign, the sound and the box of every answer.
class frmZwenteren : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and runs its load sequence (the first exercise).
    explicit frmZwenteren(Context &context, QWidget *parent = nullptr);
    ~frmZwenteren() override;

    void ToonGemaximaliseerd();
    // The start-up's name prompt has closed: the first exercise's countdown may run.
    void StartAftellen();

    // The photo box's place for the selected level option.
    static QRect FotoVak(int niveauOptie);

    // For tests and tools, read only: the drill and the marquee's text. The controls are found
    // by their object names (cmdAntwoord0 to cmdAntwoord3, imgHelp, ...).
    const Dril &LeesDril() const { return m_dril; }
    const QString &LeesTitelTekst() const { return TitelTekst; }

signals:
    // The judgement box of an answer is on screen (for tests and tools).
    void OordeelGetoond(QMessageBox *box);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The window's own test drives the handlers and looks at the controls directly.
    friend class TstFrmZwenteren;
    friend class TstKomfort;
    friend class TstToegang;

    // The controls, section by section; pictures first, as the rest lies above them.
    void MaakBesturing();
    void MaakBeelden();
    void MaakOefenvak();
    void MaakGereedschap();
    void MaakAntwoordKnoppen();
    void MaakInstellingen();
    void MaakMuziekKeuze();

    // The load sequence: new photo, sounds read again, a new drill with its first exercise.
    void Load();
    // The exercise the drill made, on screen.
    void ToonOefening(const Oefenstaat &staat);
    // The answer on cmdAntwoord(index).
    void cmdAntwoord_Click(int index);
    // Picture, button colour and score of a judged answer or time-out, then its sound; the box
    // follows when the sound has ended.
    void ToonOordeel(const Uitslag &uitslag);
    void GeluidAfgelopen();
    void OpenOordeel();
    // Where on screen the judgement box must not come, in order of importance.
    QList<QRect> OordeelVrij() const;
    // The stores take every judged answer: the top ten and the history.
    void BewaarUitslag(const Uitslag &uitslag);
    void LaatScoresZien(const ScoreTabel &tabel);
    void MeldSchrijfFout(const QString &uitleg);
    void ToonMeldingen();
    void tmrFoto_Timer();
    void tmrTitel_Timer();
    // A click on the window itself (background, the tool bar's box or a line).
    void Form_Click();
    void HScroll1_Change(int waarde);
    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void imgHelp_Click();
    void imgInstellen_Click();
    void imgSluiten_Click();
    void cmdInstellen_Click();
    void optMuziek_Click(int index);
    void chkVoorlezen_Click(bool aan);
    // The voice while reading aloud is on and one was found; else null.
    Voorlezer *Stem() const;
    QChar Komma() const;
    void LeesVraagVoor();
    // The voice, looked for on the first call; the setting tells how the looking went.
    Voorlezer *ZoekStem();
    void ToonStemGezocht();
    // A note under the choices that hold on the next start; none with an empty text.
    void ToonExtra(const QString &tekst);
    void cmdMuziekKeuze_Click();

    void ToonFoto();
    // The diploma's box: a click there is no click on the window.
    static QRect DiplomaVak();
    // The sign of the judged answer, named for a screen reader.
    void ToonTeken(bool juist);
    // The top-ten list window, made hidden when it is first needed.
    frmScores1 *Scorelijst();
    void SluitHelpVensters();
    // The closing question and what follows it, up to closing this window.
    void SluitVraag();

    Context &m_ctx;
    Dril m_dril;
    GeluidBuffer GeluidGoed;
    GeluidBuffer GeluidFout;
    QString TitelTekst;
    int FotoNummer = 1;

    // Exercise area
    QLabel *lblOpdracht1 = nullptr;
    QLabel *lblVraag = nullptr;
    QLabel *lblOpdracht2 = nullptr;
    QLabel *lblVraag2 = nullptr;
    std::array<QPushButton *, 4> cmdAntwoord{};
    QLabel *lblTijd2 = nullptr;
    QLabel *lblTijd = nullptr;
    KlikBeeld *imgControle = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lblAantalOef = nullptr;
    QPixmap img02; // the diploma: a picture of the window itself, not a control
    KlikBeeld *img01 = nullptr;
    QPixmap imgGoed;
    QPixmap imgFout;

    // Tool bar
    KnopBeeld *imgInfo = nullptr;
    KnopBeeld *imgMuziek = nullptr;
    KnopBeeld *imgMuziek2 = nullptr;
    KnopBeeld *imgHelp = nullptr;
    KnopBeeld *imgInstellen = nullptr;
    KnopBeeld *imgSluiten = nullptr;

    // Settings panel
    QGroupBox *fraInstellen = nullptr;
    QGroupBox *fraInstellen2 = nullptr;
    QGroupBox *fraInstellen3 = nullptr;
    QGroupBox *fraInstellen4 = nullptr;
    QLabel *lblGetal = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QRadioButton *opt1 = nullptr;
    QRadioButton *opt2 = nullptr;
    QRadioButton *opt3 = nullptr;
    QRadioButton *opt4 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr;
    QCheckBox *chkTijd = nullptr;
    QGroupBox *fraInstellen5 = nullptr;
    QCheckBox *chkVoorlezen = nullptr;
    QCheckBox *chkGrootScherm = nullptr;
    QLabel *lblExtra = nullptr;

    // Music choice
    QGroupBox *fraMuziek = nullptr;
    std::array<QRadioButton *, 7> optMuziek{};
    QPushButton *cmdMuziekKeuze = nullptr;

    QTimer *tmrFoto = nullptr;
    QTimer *tmrTitel = nullptr;
    // The longest an effect may keep its box waiting, should its end never be told.
    QTimer *tmrGeluid = nullptr;

    QPixmap m_achtergrond;
    QPointer<frmScores1> m_scorelijst;
    QList<QPointer<frmHelp>> m_helpVensters;
    QPointer<QMessageBox> m_oordeelBox;
    Uitslag m_oordeel;            // the judged exercise whose sound or box is under way
    bool m_wachtOpGeluid = false; // the box waits for the end of the sound
    QStringList m_meldingen;      // told when no box of the drill is open
    bool m_schrijfFoutGemeld = false;
    bool m_magSluiten = false;    // the closing question has been answered
    bool m_stemGevolgd = false;   // the voice tells this window when it has been found
    bool m_muisIngedrukt = false; // a press on the window itself, awaiting its release
};
