#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

#include "OpMaatBeeld.h"

// A child's chance of a right answer on every target (rows "tot 1" to "tot 30") and level
// (columns, whole numbers to three decimals): each cell coloured by how far she is, and carrying
// its chance as text, tooltip and accessible name, so that colour is never the only sign. The
// arrow keys go from cell to cell; Tab leaves the grid.
class Kansenraster : public QTableWidget
{
    Q_OBJECT
public:
    // How far a child is with one target and level, by her chance of a right answer.
    enum class Stand { Beheerst, Bijna, Volgende, TeMoeilijk };
    static Stand StandVan(double kans);
    static QString StandNaam(Stand stand);
    static QColor Kleur(Stand stand);
    // "hele getallen", "één decimaal"...: a level as a parent says it.
    static QString NiveauTekst(int niveau);
    // "80 %": the chance rounded to whole percents.
    static QString Procent(double kans);
    // What a cell says: "tot 12, één decimaal: 80 % kans, bijna beheerst".
    static QString Zin(int doelgetal, int niveau, double kans);
    // The colours with what they mean, one line each.
    static QWidget *Legenda();

    explicit Kansenraster(QWidget *parent = nullptr);

    // The chances of `beeld`.
    void Toon(const OpMaatBeeld &beeld);
    // The sentence of the cell that has the keys; empty without one.
    QString HuidigeZin() const;
    // Wide enough for every column, where the window has room for it.
    QSize sizeHint() const override;

signals:
    // Another cell has the keys: what it says.
    void ZinGewijzigd(const QString &zin);
};
