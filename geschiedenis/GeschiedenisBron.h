#pragma once

#include <QStringList>
#include <QTimer>
#include <memory>

#include "Voortgangsbron.h"

class Geschiedenis;

// The progress window's figures from this computer's history, asked on the history's thread after
// what was handed in before them.
class GeschiedenisBron : public Voortgangsbron
{
    Q_OBJECT
public:
    // The history `historie` keeps, which outlives this source.
    explicit GeschiedenisBron(Geschiedenis &historie, QObject *parent = nullptr);
    // The history file at `pad`, open for as long as this source lives.
    explicit GeschiedenisBron(const QString &pad, QObject *parent = nullptr);
    ~GeschiedenisBron() override;

    QString Titel() const override;
    bool KanWissen() const override { return m_kanWissen; }
    QString Melding() const override { return m_melding; }

    quint64 VraagKinderen() override;
    quint64 VraagDagen(const QString &naam, const QDateTime &vanaf) override;
    quint64 VraagOefenpunten(const QString &naam, const QDateTime &vanaf, qint64 traagMs) override;
    quint64 VraagVerwijder(const QString &naam) override;
    quint64 VraagCsv(const QString &naam, const QString &pad) override;
    quint64 VraagOpMaat(const QString &naam) override;

private:
    void Verbind();
    void ZetMelding(const QString &melding);
    void WisAf();

    std::unique_ptr<Geschiedenis> m_eigen;
    Geschiedenis *m_historie = nullptr;
    QString m_melding;
    bool m_kanWissen = true;
    QString m_nogTeWissen; // said while a removal waits for another copy
    QTimer m_wisAf;
};
