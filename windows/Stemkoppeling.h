#pragma once

#include <QObject>

class Context;
class Dril;
class Instellingenpaneel;
class Voorlezer;

// Reading aloud for the main window: the child's choice kept for the next start, the voice
// looked for when it is first needed, what the drill asks to be read turned into spoken Dutch,
// and the drill told when the voice is ready and when it has said its piece. The settings panel
// says how the looking went.
class Stemkoppeling : public QObject
{
    Q_OBJECT
public:
    Stemkoppeling(Context &context, Dril &dril, Instellingenpaneel &paneel, QObject *parent);

    // Looks for the voice now, where reading aloud is on and none has been looked for.
    void ZoekAlsNodig();
    // The child switched reading aloud on or off in the settings panel.
    void VoorlezenGewijzigd(bool aan);

private:
    Voorlezer *ZoekStem();
    // The voice, while the drill reads aloud; else null.
    Voorlezer *Stem() const;
    void ToonStemGezocht();
    QChar Komma() const;

    Context &m_ctx;
    Dril &m_dril;
    Instellingenpaneel &m_paneel;
    bool m_stemGevolgd = false;
    int m_vraag = 0; // what the voice was given to say for the question being read; 0 for none
};
