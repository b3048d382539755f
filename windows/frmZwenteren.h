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

class KlikBeeld;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The main window in which the drill is played. The drill state lives in Staat, the top ten in
// ScoreTabel; the window shows them and orders the events of an answer.
class frmZwenteren : public QWidget
{
    Q_OBJECT
public:
    // Creates the window and runs its load sequence (the first exercise).
    explicit frmZwenteren(QWidget *parent = nullptr);
    ~frmZwenteren() override;

    // The one main window, or nullptr.
    static frmZwenteren *Instantie();

    // Shows the window maximised.
    void ToonGemaximaliseerd();
    // The start-up's name prompt has closed: the first exercise's countdown may run.
    void StartAftellen();

    // The load sequence: new photo, drill reset, sounds read again, first exercise.
    void Load();
    // The next exercise on screen; in timed mode the countdown starts again at 5.
    void NieuweOefening();
    // The answer on cmdAntwoord(index).
    void cmdAntwoord_Click(int index);
    // One second of the countdown; at 0 the time-out.
    void tmrTijd_Timer();
    void tmrFoto_Timer();
    void tmrTitel_Timer();
    // After every judged answer: LeesScores, BewaarScore, SchrijfScores, LeesScores,
    // NieuweOefening.
    void NaHetAntwoord();
    void LeesScores();
    void BewaarScore();
    void SchrijfScores();
    // A click on the window itself (background, shp1 or a line).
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
    // The photo box's place for the selected level option.
    static QRect FotoVak(int niveauOptie);

    Oefenstaat Staat;
    ::ScoreTabel ScoreTabel;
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

    QTimer *tmrTijd = nullptr;
    QTimer *tmrFoto = nullptr;
    QTimer *tmrTitel = nullptr;

    // The exercise on screen has been judged; no second judgement until the next exercise.
    bool IsBeoordeeld() const { return m_beoordeeld; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MaakBesturing();
    void ToonFoto();
    // Picture, sound, button colour, score and message box of a judged answer or time-out.
    void ToonOordeel(const Oordeel &oordeel, int knop);
    // Starts the countdown where it may run now; while hidden it waits for the window to show.
    void ZetAftellenAan();
    // The closing question and what follows it, up to closing the help windows.
    void SluitVraag();

    GetalTekst m_getallen;
    QPixmap m_achtergrond;
    bool m_aftellenToegestaan = false; // StartAftellen has been called
    bool m_oefeningGetimed = false;    // the exercise on screen was made in timed mode
    bool m_beoordeeld = false;
    bool m_verborgen = false;
    bool m_hervatBijTonen = false;
    bool m_sluitend = false;
    bool m_schrijfFoutGemeld = false;
    bool m_muisIngedrukt = false;
};
