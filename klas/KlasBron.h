#pragma once

#include "Voortgangsbron.h"

class KlasOpslag;

// The progress window's figures from the class's server: every child of the class with her week
// beside her name, and her chart and sums to practise as for one child. Asked on the class
// store's thread; a server that cannot be reached is said, and followed until it is back.
class KlasBron : public Voortgangsbron
{
    Q_OBJECT
public:
    // `klas` outlives this source.
    explicit KlasBron(KlasOpslag &klas, QObject *parent = nullptr);

    QString Titel() const override;
    QList<Kolom> Kolommen() const override;
    QString GeenCsv() const override;
    QString Melding() const override { return m_melding; }

    quint64 VraagKinderen() override;
    quint64 VraagDagen(const QString &naam, const QDateTime &vanaf) override;
    quint64 VraagOefenpunten(const QString &naam, const QDateTime &vanaf, qint64 traagMs) override;
    quint64 VraagVerwijder(const QString &naam) override;
    quint64 VraagOpMaat(const QString &naam) override;

private:
    void ZetMelding(const QString &melding);

    KlasOpslag &m_klas;
    QString m_melding;
};
