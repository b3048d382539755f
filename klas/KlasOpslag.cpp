#include "KlasOpslag.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "Geschiedenis.h"
#include "GeschiedenisUitvak.h"

namespace
{

// One line for whoever started the program from a terminal or reads its log; never a password
// (the setting's is left out before anything is said or connected).
void Schrijf(const QString &uitleg, const QString &fout = QString())
{
    QString regel = uitleg;
    if (!regel.isEmpty())
        regel[0] = regel[0].toLower();
    if (!fout.isEmpty() && fout != uitleg)
        regel += QStringLiteral(" (") + fout + QLatin1Char(')');
    std::fprintf(stderr, "Zwenteren: %s\n", regel.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

// The store's own thread: the one connection to the server, the attempts to make it.
class KlasWerker : public QObject
{
    Q_OBJECT
public:
    KlasWerker(const KlasInstellingen &instellingen, const KlasOpslag::Afstelling &afstelling)
        : m_bestand(instellingen, afstelling.VerbindMs), m_afstelling(afstelling),
          m_wachtMs(afstelling.EersteWachtMs)
    {
        m_opnieuw.setSingleShot(true);
        connect(&m_opnieuw, &QTimer::timeout, this, &KlasWerker::Verbind);
    }

    void Verbind()
    {
        if (m_gesloten)
            return;
        m_opnieuw.stop();
        // The wait is made short again only once the server has taken something: a server
        // that lets this computer in and then refuses it is asked less and less often, as one
        // that cannot be reached.
        if (m_bestand.Open()) {
            ++m_pogingen;
            emit Verbinding(true, m_bestand.IsLeerkracht(), QString(), QString(), false);
            return;
        }
        ++m_pogingen;
        Verloren();
    }

    void Verstuur(const QList<Antwoordregel> &regels)
    {
        QStringList verzonden;
        QList<QPair<QString, QString>> geweigerd;
        ScoreTabel tabel;
        if (!Open()) {
            emit Verzonden(verzonden, geweigerd, false, tabel, false, 0);
            return;
        }
        QElapsedTimer klok;
        klok.start();
        if (!m_bestand.Verstuur(regels, verzonden, geweigerd)) {
            m_geweigerd = m_bestand.FoutSoort() != KlasBestand::Soort::Onbereikbaar;
            emit Verzonden(verzonden, geweigerd, false, tabel, false, klok.elapsed());
            Verloren();
            return;
        }
        m_geweigerd = false;
        m_wachtMs = m_afstelling.EersteWachtMs;
        const qint64 duurMs = klok.elapsed();
        const bool metTabel = m_bestand.TopTien(tabel);
        emit Verzonden(verzonden, geweigerd, true, tabel, metTabel, duurMs);
        if (!metTabel)
            Verloren();
    }

    void LeesTabel()
    {
        ScoreTabel tabel;
        if (!Open()) {
            emit Tabel(tabel, false);
            return;
        }
        if (m_bestand.TopTien(tabel)) {
            // Not while the server refuses this computer's answers: reading is no sign it
            // will take them.
            if (!m_geweigerd)
                m_wachtMs = m_afstelling.EersteWachtMs;
            emit Tabel(tabel, true);
            return;
        }
        emit Tabel(tabel, false);
        Verloren();
    }

    void Voer(const std::function<void(KlasBestand &)> &werk, const std::function<void()> &klaar)
    {
        werk(m_bestand);
        Open();
        emit Gedaan(klaar);
    }

    void Sluit()
    {
        m_gesloten = true;
        m_opnieuw.stop();
        m_bestand.Sluit();
    }

    // Connection attempts made so far (for the tests: a refused computer must not hammer the
    // server).
    int Pogingen() const { return m_pogingen; }

signals:
    // `storing`: the server could not be reached (not: it refused this computer).
    void Verbinding(bool gelukt, bool leerkracht, const QString &uitleg, const QString &fout,
                    bool storing);
    void Verzonden(const QStringList &ids, const QList<QPair<QString, QString>> &geweigerd,
                   bool gelukt, const ScoreTabel &tabel, bool metTabel, qint64 duurMs);
    void Tabel(const ScoreTabel &tabel, bool gelezen);
    void Uitgesteld(int wachtMs);
    // A question of KlasOpslag::Vraag answered: what follows runs on the store's thread.
    void Gedaan(const std::function<void()> &klaar);

private:
    // Whether the connection is open. One that went without a step here failing is lost all the
    // same: said, and made again; otherwise every later step would find it closed and the
    // answers would wait for good with the store thinking itself connected.
    bool Open()
    {
        if (m_bestand.IsOpen())
            return true;
        if (m_bestand.Verbroken())
            Verloren();
        return false;
    }

    // The connection is gone or could not be made: said, closed, tried again later, each time
    // a little later up to the longest wait.
    void Verloren()
    {
        emit Verbinding(false, false, m_bestand.Uitleg(), m_bestand.Fout(),
                        m_bestand.FoutSoort() == KlasBestand::Soort::Onbereikbaar);
        m_bestand.Sluit();
        if (m_gesloten)
            return;
        m_opnieuw.start(m_wachtMs);
        emit Uitgesteld(m_wachtMs);
        m_wachtMs = qMin(m_wachtMs * 2, m_afstelling.LangsteWachtMs);
    }

    KlasBestand m_bestand;
    KlasOpslag::Afstelling m_afstelling;
    QTimer m_opnieuw{this};
    int m_wachtMs;
    std::atomic<int> m_pogingen{0};
    bool m_geweigerd = false; // the last send was refused (not for want of the server)
    bool m_gesloten = false;
};

KlasOpslag::KlasOpslag(const KlasInstellingen &instellingen, Geschiedenis &historie,
                       QObject *parent)
    : KlasOpslag(instellingen, historie, Afstelling(), parent)
{
}

KlasOpslag::KlasOpslag(const KlasInstellingen &instellingen, Geschiedenis &historie,
                       const Afstelling &afstelling, QObject *parent)
    : QObject(parent), m_instellingen(instellingen), m_afstelling(afstelling),
      m_historie(&historie), m_werker(new KlasWerker(instellingen, afstelling))
{
    connect(m_werker, &KlasWerker::Verbinding, this, &KlasOpslag::Verbinding);
    connect(m_werker, &KlasWerker::Verzonden, this, &KlasOpslag::Verzonden);
    connect(m_werker, &KlasWerker::Uitgesteld, this, &KlasOpslag::VolgendePoging);
    // Through a connection, so that nothing reaches this object once it has let go of a worker
    // that hangs.
    connect(m_werker, &KlasWerker::Gedaan, this,
            [](const std::function<void()> &klaar) { klaar(); });
    connect(m_werker, &KlasWerker::Tabel, this, [this](const ScoreTabel &tabel, bool gelezen) {
        m_tabelGevraagd = false;
        if (!m_verbonden || !gelezen)
            return;
        m_tabel = tabel;
        m_heeftTabel = true;
        emit KlasTabel(m_tabel);
    });
    // From now on the answers are given in this class; only those are sent to it.
    historie.ZetKlas(m_instellingen.Naam);
    // Whatever the history records is sent as soon as it is there.
    connect(&historie, &Geschiedenis::Bewaard, this, &KlasOpslag::Stuur);
    m_nakijken = new QTimer(this);
    m_nakijken->setInterval(m_afstelling.NakijkMs);
    connect(m_nakijken, &QTimer::timeout, this, [this] {
        if (!m_verbonden)
            return;
        Stuur();
        VraagTabel();
        if (m_sindsMoeilijkheden.isValid() &&
            m_sindsMoeilijkheden.hasExpired(m_afstelling.MoeilijkheidMs))
            VraagMoeilijkheden();
    });
    m_draad.Start(m_werker);
    if (const QString melding = m_instellingen.WachtwoordMelding(); !melding.isEmpty()) {
        Schrijf(melding);
        // After the caller's connections are made.
        QMetaObject::invokeMethod(
            this, [this, melding] { emit Melding(melding); }, Qt::QueuedConnection);
    }
    m_draad.Voer([werker = m_werker] { werker->Verbind(); });
}

KlasOpslag::~KlasOpslag()
{
    if (m_historie)
        m_historie->ZetKlas(QString());
    BeginSluiten();
    // A connection attempt or a statement on its way ends by its own time limit; one that does
    // not is left to end with the process rather than keep the program open.
    WachtOpEinde(QDeadlineTimer(m_afstelling.VerbindMs + KlasBestand::OpdrachtMs));
}

void KlasOpslag::BeginSluiten()
{
    m_nakijken->stop();
    if (!m_draad.IsGestopt())
        m_pogingenBijSluiten = m_werker->Pogingen();
    m_draad.Stop([werker = m_werker] { werker->Sluit(); });
}

bool KlasOpslag::WachtOpEinde(QDeadlineTimer tot)
{
    if (m_draad.IsKlaar())
        return true;
    const bool klaar = m_draad.Wacht(tot);
    m_werker = nullptr;
    return klaar;
}

void KlasOpslag::VoerUit(std::function<void(KlasBestand &)> werk, std::function<void()> klaar)
{
    m_draad.Voer([werker = m_werker, werk = std::move(werk), klaar = std::move(klaar)] {
        werker->Voer(werk, klaar);
    });
}

int KlasOpslag::Pogingen() const
{
    // Once the end is asked for, the worker may go with its thread at any moment.
    return m_draad.IsGestopt() ? m_pogingenBijSluiten : m_werker->Pogingen();
}

void KlasOpslag::Verbinding(bool gelukt, bool leerkracht, const QString &uitleg,
                            const QString &fout, bool storing)
{
    if (gelukt) {
        // An outage ends with the connection, whether or not there is anything to send: the
        // next one is told again. A refusal is not over until the server takes answers.
        if (m_storing)
            m_gemeld.clear();
        m_storing = false;
        const bool was = m_verbonden;
        m_verbonden = true;
        m_leerkracht = leerkracht;
        m_melding.clear();
        if (!was)
            emit Verbonden();
        m_tabelGevraagd = false;
        m_nakijken->start();
        Stuur();
        VraagTabel();
        VraagMoeilijkheden();
        return;
    }
    m_verbonden = false;
    m_heeftTabel = false;
    m_tabelGevraagd = false;
    m_nakijken->stop();
    m_storing = storing;
    // Said once per outage, and once until the server takes answers again however often it lets
    // this computer in and refuses it.
    m_melding = uitleg;
    if (uitleg != m_gemeld) {
        m_gemeld = uitleg;
        Schrijf(uitleg, fout);
        emit Onbereikbaar(uitleg);
    }
}

QString KlasOpslag::GeweigerdeAntwoorden(const QList<QPair<QString, QString>> &geweigerd)
{
    if (geweigerd.isEmpty())
        return {};
    // Each reason once, most frequent first, with its number where there are several.
    QList<QPair<QString, int>> redenen;
    for (const auto &[id, serverTekst] : geweigerd) {
        const QString reden = KlasBestand::Reden(serverTekst);
        auto gevonden = std::find_if(redenen.begin(), redenen.end(),
                                     [&reden](const auto &r) { return r.first == reden; });
        if (gevonden == redenen.end())
            redenen.append({reden, 1});
        else
            ++gevonden->second;
    }
    std::stable_sort(redenen.begin(), redenen.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList delen;
    for (const auto &[reden, aantal] : std::as_const(redenen))
        delen.append(redenen.size() == 1 ? reden
                                         : QStringLiteral("%1 keer %2").arg(aantal).arg(reden));
    const QString waarom = delen.join(QStringLiteral("; "));
    if (geweigerd.size() == 1)
        return QStringLiteral("1 antwoord is door de klassenserver geweigerd (%1); het blijft "
                              "bewaard op deze computer.")
            .arg(waarom);
    return QStringLiteral("%1 antwoorden zijn door de klassenserver geweigerd (%2); ze blijven "
                          "bewaard op deze computer.")
        .arg(geweigerd.size())
        .arg(waarom);
}

void KlasOpslag::VraagTabel()
{
    // One at a time: a server that answers slowly does not get a queue of them.
    if (m_tabelGevraagd)
        return;
    m_tabelGevraagd = true;
    m_draad.Voer([werker = m_werker] { werker->LeesTabel(); });
}

void KlasOpslag::VraagMoeilijkheden()
{
    if (m_moeilijkhedenGevraagd)
        return;
    m_moeilijkhedenGevraagd = true;
    m_sindsMoeilijkheden.start();
    using Uitkomst = std::pair<bool, QList<QPair<int, double>>>;
    Vraag(
        this,
        [](KlasBestand &bestand) {
            Uitkomst uit;
            uit.first = bestand.Moeilijkheden(uit.second);
            return uit;
        },
        [this](const Uitkomst &uit) {
            m_moeilijkhedenGevraagd = false;
            // Not read (the server went, or was set up for an earlier version): the ones read
            // before still hold, or the built-in start values.
            if (!uit.first)
                return;
            m_moeilijkheden = uit.second;
            emit KlasMoeilijkheden(m_moeilijkheden);
        });
}

void KlasOpslag::Stuur()
{
    if (!m_historie)
        return;
    if (!m_verbonden || m_bezig) {
        m_nogEens = true;
        return;
    }
    m_bezig = true;
    m_nogEens = false;
    const int partij = m_afstelling.Partij;
    GeschiedenisUitvak::VraagOnverzonden(
        *m_historie, this, m_instellingen.Naam, partij, [this](const QList<Antwoordregel> &regels) {
            if (regels.isEmpty() || !m_verbonden) {
                m_bezig = false;
                // An answer recorded while the outbox was read was not in it.
                if (m_verbonden && m_nogEens)
                    Stuur();
                return;
            }
            m_draad.Voer([werker = m_werker, regels] { werker->Verstuur(regels); });
        });
}

void KlasOpslag::Verzonden(const QStringList &ids, const QList<QPair<QString, QString>> &geweigerd,
                           bool gelukt, const ScoreTabel &tabel, bool metTabel, qint64 duurMs)
{
    if (!gelukt || !m_historie) {
        m_bezig = false;
        return;
    }
    m_gemeld.clear();
    if (metTabel) {
        m_tabel = tabel;
        m_heeftTabel = true;
        emit KlasTabel(m_tabel);
    }
    if (!geweigerd.isEmpty()) {
        // Kept here with the server's reason, and not sent again: one odd answer never holds
        // back the ones after it.
        const QString uitleg =
            geweigerd.size() == 1
                ? QStringLiteral("De klassenserver %1 heeft een antwoord geweigerd; het blijft op "
                                 "deze computer bewaard, met de reden in de geschiedenis.")
                      .arg(Server())
                : QStringLiteral("De klassenserver %1 heeft %2 antwoorden geweigerd; ze blijven op "
                                 "deze computer bewaard, met de reden in de geschiedenis.")
                      .arg(Server())
                      .arg(geweigerd.size());
        Schrijf(uitleg, geweigerd.first().second);
        emit Melding(uitleg);
    }
    const bool vol = ids.size() + geweigerd.size() >= m_afstelling.Partij;
    GeschiedenisUitvak::MarkeerVerzonden(
        *m_historie, this, ids, geweigerd, [this, n = ids.size(), duurMs, vol](bool gemarkeerd) {
            m_bezig = false;
            if (!gemarkeerd) // sent again with the next answer; the server keeps one
                return;
            m_verstuurd += n;
            emit Voortgang(m_verstuurd, duurMs);
            if (vol || m_nogEens)
                Stuur();
        });
}

#include "KlasOpslag.moc"
