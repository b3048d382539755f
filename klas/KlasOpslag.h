#pragma once

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

#include "KlasBestand.h"
#include "KlasInstellingen.h"
#include "ScoreTabel.h"
#include "Werkdraad.h"

class Geschiedenis;
class KlasWerker;
class QTimer;

// A class on one PostgreSQL server: the answers of this computer's history sent there in the
// background, the class's top ten and (on a teacher's login) the class's overview read from there.
// Only the answers given in this class are sent (the history records the class of each). The
// connection lives on a thread of its own; the window's thread never waits for the server. The
// history is the outbox: what the server has not confirmed stays there, marked unsent, and goes
// with the next send (after every answer, at the start and after every reconnection). Every answer
// carries its own id, so sending one twice stores it once.
class KlasOpslag : public QObject
{
    Q_OBJECT
public:
    struct Afstelling {
        int VerbindMs = 3000;       // a connection attempt gives up after this
        int EersteWachtMs = 1000;   // after a failure the next attempt comes this much later,
        int LangsteWachtMs = 30000; // doubling up to this
        int Partij = 200;           // answers per transaction
        // While connected, this often the outbox is looked at again and the top ten read again:
        // what other computers entered shows without an answer here, and an answer a send
        // missed goes with the next look.
        int NakijkMs = 15000;
        // While connected, the class's item difficulties are read again this often (and at
        // every connection): they change slowly, and the server works through all the class's
        // answers for them.
        int MoeilijkheidMs = 600000;
    };

    // Sends what `historie` records (which must outlive this store).
    KlasOpslag(const KlasInstellingen &instellingen, Geschiedenis &historie,
               QObject *parent = nullptr);
    KlasOpslag(const KlasInstellingen &instellingen, Geschiedenis &historie,
               const Afstelling &afstelling, QObject *parent = nullptr);
    // Bounded: a server that hangs keeps the program from ending no longer than a few seconds.
    ~KlasOpslag() override;

    // Closing in two steps, so that every store of the program closes at once: the connection is
    // asked to close and this returns at once; WachtOpEinde waits for it until `tot` (false when
    // a connection attempt or a statement hangs; it is then left to the process). What the
    // server has not confirmed stays unsent in the history and goes at the next start.
    void BeginSluiten();
    bool WachtOpEinde(QDeadlineTimer tot);

    QString Klas() const { return m_instellingen.Naam; }
    QString Server() const { return m_instellingen.Omschrijving(); }
    // The sentence about a password left out of the setting; empty when there was none.
    QString WachtwoordMelding() const { return m_instellingen.WachtwoordMelding(); }
    bool IsVerbonden() const { return m_verbonden; }
    // The login is a teacher's: the class's overview may be read. Known once connected; a
    // computer's login reads only its class's top ten.
    bool IsLeerkracht() const { return m_verbonden && m_leerkracht; }
    // Connection attempts made so far.
    int Pogingen() const;
    // The class's top ten as last read; HeeftTabel is false until it has been read once since the
    // last connection.
    const ScoreTabel &Tabel() const { return m_tabel; }
    bool HeeftTabel() const { return m_verbonden && m_heeftTabel; }
    // Not connected because the server could not be reached (not: it refused this computer).
    bool IsOnbereikbaar() const { return !m_verbonden && m_storing; }
    // The last plain Dutch line about the server; empty while all is well.
    QString LaatsteMelding() const { return m_melding; }
    // Answers this store has had confirmed by the server.
    qint64 Verstuurd() const { return m_verstuurd; }

    // One Dutch line about the answers of this computer the server refused (id, the server's
    // reason, as the history keeps them): how many, why, and that they are kept here. Empty when
    // there are none.
    static QString GeweigerdeAntwoorden(const QList<QPair<QString, QString>> &geweigerd);

    // Sends what the history holds unsent (connected to the history's Bewaard).
    void Stuur();
    // Reads the top ten again (KlasTabel follows).
    void VraagTabel();
    // Reads the class's item difficulties again (KlasMoeilijkheden follows when they could be
    // read; nothing is said when they could not: the drill goes on with what it has).
    void VraagMoeilijkheden();
    // The class's item difficulties as last read (item number, difficulty); empty until then, or
    // when the class has answered too little yet.
    const QList<QPair<int, double>> &Moeilijkheden() const { return m_moeilijkheden; }

    // Runs `vraag(KlasBestand &)` on the store's thread (with the connection open or not, see
    // KlasBestand::IsOpen), then `klaar(result)` on this object's thread, unless `ontvanger` is
    // gone by then.
    template <typename Werk, typename Klaar> void Vraag(QObject *ontvanger, Werk vraag, Klaar klaar)
    {
        using Resultaat = std::invoke_result_t<Werk, KlasBestand &>;
        auto uitkomst = std::make_shared<Resultaat>();
        QPointer<QObject> wie(ontvanger);
        VoerUit([vraag = std::move(vraag), uitkomst](KlasBestand &b) { *uitkomst = vraag(b); },
                [klaar = std::move(klaar), uitkomst, wie, metOntvanger = ontvanger != nullptr] {
                    if (!metOntvanger || wie)
                        klaar(*uitkomst);
                });
    }

signals:
    void Verbonden();
    // The server cannot be used: one plain Dutch line. The drill goes on; the answers wait.
    void Onbereikbaar(const QString &uitleg);
    void KlasTabel(const ScoreTabel &tabel);
    void KlasMoeilijkheden(const QList<QPair<int, double>> &moeilijkheden);
    // The number of answers confirmed by the server so far; `duurMs` the last send's round trip.
    void Voortgang(qint64 verstuurd, qint64 duurMs);
    // The next connection attempt comes `wachtMs` from now: after each failure twice the wait
    // before, up to the longest; short again only once the server has taken answers.
    void VolgendePoging(int wachtMs);
    // Something the user should be told (a password left out of the setting, answers the server
    // refused).
    void Melding(const QString &uitleg);

private:
    void VoerUit(std::function<void(KlasBestand &)> werk, std::function<void()> klaar);
    void Verbinding(bool gelukt, bool leerkracht, const QString &uitleg, const QString &fout,
                    bool storing);
    void Verzonden(const QStringList &ids, const QList<QPair<QString, QString>> &geweigerd,
                   bool gelukt, const ScoreTabel &tabel, bool metTabel, qint64 duurMs);

    KlasInstellingen m_instellingen;
    Afstelling m_afstelling;
    QPointer<Geschiedenis> m_historie;
    Werkdraad m_draad{QStringLiteral("klas")};
    KlasWerker *m_werker = nullptr; // on m_draad, which deletes it
    int m_pogingenBijSluiten = 0;
    bool m_verbonden = false;
    bool m_leerkracht = false;
    bool m_heeftTabel = false;
    bool m_bezig = false;
    bool m_nogEens = false;
    bool m_tabelGevraagd = false; // a read of the top ten is on its way
    bool m_moeilijkhedenGevraagd = false;
    QElapsedTimer m_sindsMoeilijkheden; // since they were last asked for
    QList<QPair<int, double>> m_moeilijkheden;
    QTimer *m_nakijken = nullptr;
    ScoreTabel m_tabel;
    QString m_melding;
    // The last reason written to standard error: a server that lets this computer in but refuses
    // its answers would otherwise have it written again at every new attempt.
    QString m_gemeld;
    bool m_storing = false; // the last trouble was an outage, not a refusal
    qint64 m_verstuurd = 0;
};
