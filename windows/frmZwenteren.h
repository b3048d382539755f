#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>

#include "Beoordeling.h"
#include "Geluid.h"
#include "GetalTekst.h"
#include "Oefening.h"
#include "ScoreTabel.h"
#include "Verloop.h"

class KlikBeeld;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The main window in which the drill is played: the view of the drill. The drill state lives in
// Staat, the top ten in ScoreTabel and the flow (phase and countdown) in a Verloop; the window
// shows them, turns clicks into calls and orders the events of an answer.
class frmZwenteren : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and runs its load sequence (the first exercise).
    explicit frmZwenteren(QWidget *parent = nullptr);
    ~frmZwenteren() override;

    // The one main window, or nullptr.
    static frmZwenteren *Instantie();

    void ToonGemaximaliseerd();
    // The start-up's name prompt has closed: the first exercise's countdown may run.
    void StartAftellen();

    // The photo box's place for the selected level option.
    static QRect FotoVak(int niveauOptie);

    // For tests and tools, read only: the drill as it stands and the marquee's text. The
    // controls are found by their object names (cmdAntwoord0 to cmdAntwoord3, imgHelp, ...).
    const Oefenstaat &LeesStaat() const { return Staat; }
    const QString &LeesTitelTekst() const { return TitelTekst; }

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

    // The controls, section by section; pictures first, as the rest lies above them.
    void MaakBesturing();
    void MaakBeelden();
    void MaakOefenvak();
    void MaakGereedschap();
    void MaakAntwoordKnoppen();
    void MaakInstellingen();
    void MaakMuziekKeuze();

    // The load sequence: new photo, drill reset, sounds read again, first exercise.
    void Load();
    // The next exercise on screen; in timed mode the countdown starts again at 5.
    void NieuweOefening();
    // The answer on cmdAntwoord(index).
    void cmdAntwoord_Click(int index);
    // The countdown ran out.
    void TijdOm();
    void tmrFoto_Timer();
    void tmrTitel_Timer();
    // After every judged answer: LeesScores, BewaarScore, SchrijfScores, LeesScores,
    // NieuweOefening.
    void NaHetAntwoord();
    void LeesScores();
    void BewaarScore();
    void SchrijfScores();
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
    void cmdMuziekKeuze_Click();

    // The settings as the controls hold them now.
    Instellingen LeesInstellingen() const;
    void ToonFoto();
    // Picture, sound, button colour, score and message box of a judged answer or time-out.
    void ToonOordeel(const Oordeel &oordeel, int knop);
    // The closing question and what follows it, up to closing the help windows.
    void SluitVraag();

    Oefenstaat Staat;
    ::ScoreTabel ScoreTabel;
    Verloop m_verloop{Staat};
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
    KlikBeeld *img02 = nullptr;
    KlikBeeld *img01 = nullptr;
    QPixmap imgGoed;
    QPixmap imgFout;

    // Tool bar
    KlikBeeld *imgInfo = nullptr;
    KlikBeeld *imgMuziek = nullptr;
    KlikBeeld *imgMuziek2 = nullptr;
    KlikBeeld *imgHelp = nullptr;
    KlikBeeld *imgInstellen = nullptr;
    KlikBeeld *imgSluiten = nullptr;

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

    // Music choice
    QGroupBox *fraMuziek = nullptr;
    std::array<QRadioButton *, 7> optMuziek{};
    QPushButton *cmdMuziekKeuze = nullptr;

    QTimer *tmrFoto = nullptr;
    QTimer *tmrTitel = nullptr;

    GetalTekst m_getallen;
    QPixmap m_achtergrond;
    bool m_schrijfFoutGemeld = false; // the score file's write failure has been told once
    bool m_muisIngedrukt = false;     // a press on the window itself, awaiting its release
};
