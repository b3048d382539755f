#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include "OpMaatBeeld.h"
#include "Voortgangscijfers.h"

// Where the progress window's figures come from: this computer's history, or a class on its
// server. Every question returns at once with its number; the answer comes later by the signal of
// the same name, carrying that number, so that a window can drop the answer to a question it has
// since left behind. A source never makes the window wait for a file or a server.
class Voortgangsbron : public QObject
{
    Q_OBJECT
public:
    // A column of the list of children after the name (the class's week figures).
    struct Kolom {
        QString Kop;
        QString Uitleg; // its tooltip
    };

    using QObject::QObject;

    // The window's title.
    virtual QString Titel() const = 0;
    // The columns each KindOverzicht's Cijfers fill; none by default.
    virtual QList<Kolom> Kolommen() const { return {}; }
    // Why the answers cannot be saved as CSV here; empty where they can.
    virtual QString GeenCsv() const { return {}; }
    // False while nothing can be removed (a history that is only read).
    virtual bool KanWissen() const { return true; }
    // The trouble that holds now, in one plain Dutch line; empty while all is well.
    virtual QString Melding() const { return {}; }

    // The children, by name: Kinderen follows, or Melding when they could not be read.
    virtual quint64 VraagKinderen() = 0;
    // The days from `vanaf` on (all days when invalid) on which `naam` answered, oldest first.
    virtual quint64 VraagDagen(const QString &naam, const QDateTime &vanaf) = 0;
    // Per target and level, from `vanaf` on: the wrong and slow answers, most first.
    virtual quint64 VraagOefenpunten(const QString &naam, const QDateTime &vanaf,
                                     qint64 traagMs) = 0;
    // Removes everything recorded of `naam`.
    virtual quint64 VraagVerwijder(const QString &naam) = 0;
    // Every answer of `naam` as CSV into the file at `pad`.
    virtual quint64 VraagCsv(const QString &naam, const QString &pad);
    // What "Op maat" knows of `naam`: her rating over her answers and her chances now. By
    // default a source does not know it, and says so in the answer's Fout.
    virtual quint64 VraagOpMaat(const QString &naam);

signals:
    void Kinderen(quint64 vraag, const QList<KindOverzicht> &kinderen);
    void Dagen(quint64 vraag, const QList<DagTotaal> &dagen);
    void Oefenpunten(quint64 vraag, const QList<Oefenpunt> &punten);
    // `uitleg` says how it went, as the window shows it.
    void Verwijderd(quint64 vraag, const QString &naam, bool gelukt, const QString &uitleg);
    void CsvBewaard(quint64 vraag, const QString &pad, bool gelukt, const QString &uitleg);
    void OpMaat(quint64 vraag, const OpMaatBeeld &beeld);
    // Melding() changed; empty when the trouble is over.
    void MeldingGewijzigd(const QString &melding);
    // New answers came in, or the source came back: what is shown may be old.
    void Nieuw();

protected:
    quint64 VolgendeVraag() { return ++m_vraag; }

private:
    quint64 m_vraag = 0;
};

// A name on one line, as a list row, a title or a sentence shows it.
QString NaamOpEenRegel(const QString &naam);
