#pragma once

#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "Audio.h"
#include "Context.h"
#include "Dril.h"
#include "Gereedschapsbalk.h"

class Helpvensters;
class Instellingenpaneel;
class KlikBeeld;
class Meldingvak;
class Muziekkeuze;
class Oefenvak;
class Podium;
class Stemkoppeling;
class frmScores1;

// The main window in which the drill is played. The drill (settings, exercise, score, phase,
// countdown and the order of an answer) lives in a Dril; the window's parts show it: the
// exercise (Oefenvak), the tool bar (Gereedschapsbalk), the settings panel
// (Instellingenpaneel) and the music choice (Muziekkeuze); reading aloud has its own wiring
// (Stemkoppeling); the background, the stage and what is painted on it have theirs (Podium).
// The window itself wires the drill to its parts, the sounds and the stores, and keeps what is
// its own: the photo show, the marquee, the diploma, the boxes, and the windows it opens.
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

    // For tests and tools, read only: the drill, the marquee's text, the photo on show and the
    // diploma's picture. The controls are found by their object names (cmdAntwoord0 to
    // cmdAntwoord3, imgHelp, HScroll1, ...).
    const Dril &LeesDril() const { return m_dril; }
    const QString &LeesTitelTekst() const { return TitelTekst; }
    int LeesFotoNummer() const { return FotoNummer; }
    const QPixmap &LeesDiploma() const { return img02; }

signals:
    // The judgement box of an answer is on screen (for tests and tools).
    void OordeelGetoond(QMessageBox *box);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The drill to the parts, the sounds and the boxes; the parts' clicks to the drill.
    void VerbindDril();
    void VerbindDelen();
    // "Op maat" as kept, to the drill; and what the child has shown, read from her history.
    void ZetOpMaat();
    void LeesOpMaat();
    // The load sequence: new photo, sounds read again, a new drill with its first exercise.
    void Load();
    void ToonFoto();
    void tmrFoto_Timer();
    void tmrTitel_Timer();
    // A click on the window itself (background, the tool bar's box or a line).
    void Form_Click();
    void Gereedschap(Gereedschapsbalk::Gereedschap gereedschap);
    // Help or a panel opened over the exercise, or closed: the drill holds it meanwhile.
    void Houd(Dril::Pauze reden, bool open);
    // The boxes the drill asks for; each tells the drill when it is closed.
    void OpenOordeel(const Uitslag &uitslag);
    void OpenMelding(const QString &titel, const QString &tekst);
    // The stores take every judged answer: the top ten and the history.
    void BewaarUitslag(const Uitslag &uitslag);
    void MeldSchrijfFout(const QString &uitleg);
    // The top-ten list window, made hidden when it is first needed.
    frmScores1 *Scorelijst();
    // The closing question and what follows it, up to closing this window.
    void imgSluiten_Click();
    void SluitVraag();
    // The diploma's box: a click there is no click on the window.
    static QRect DiplomaVak();

    Context &m_ctx;
    Dril m_dril;
    Oefenvak *m_oefening = nullptr;
    Gereedschapsbalk *m_balk = nullptr;
    Instellingenpaneel *m_instellingen = nullptr;
    Muziekkeuze *m_muziek = nullptr;
    Stemkoppeling *m_stem = nullptr;
    Helpvensters *m_help = nullptr;

    GeluidBuffer GeluidGoed;
    GeluidBuffer GeluidFout;
    QString TitelTekst;
    int FotoNummer = 1;
    Meldingvak *lblGeschiedenis = nullptr; // news about the history
    KlikBeeld *img01 = nullptr;
    QPixmap img02;              // the diploma: a picture of the window itself, not a control
    Podium *m_podium = nullptr; // the background, the stage with the controls, its pictures
    std::unique_ptr<Wekker> tmrFoto;
    std::unique_ptr<Wekker> tmrTitel;

    QPointer<frmScores1> m_scorelijst;
    QPointer<QMessageBox> m_box; // the box the drill asked for, while it is open
    bool m_schrijfFoutGemeld = false;
    bool m_magSluiten = false; // the closing question has been answered
};
