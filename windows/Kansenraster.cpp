#include "Kansenraster.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <algorithm>

Kansenraster::Stand Kansenraster::StandVan(double kans)
{
    // Mastered where she gets nine in ten right, as the "makkelijk" drill aims at; "next" where the
    // drill "gewoon" and "uitdagend" would ask her.
    if (kans >= 0.9)
        return Stand::Beheerst;
    if (kans >= 0.75)
        return Stand::Bijna;
    if (kans >= 0.5)
        return Stand::Volgende;
    return Stand::TeMoeilijk;
}

QString Kansenraster::StandNaam(Stand stand)
{
    switch (stand) {
    case Stand::Beheerst:
        return QStringLiteral("beheerst");
    case Stand::Bijna:
        return QStringLiteral("bijna beheerst");
    case Stand::Volgende:
        return QStringLiteral("volgende stap");
    case Stand::TeMoeilijk:
        break;
    }
    return QStringLiteral("nog te moeilijk");
}

QColor Kansenraster::Kleur(Stand stand)
{
    // Light colours, so the black text on them stays easy to read; from green (mastered) over
    // yellow (next) to a pale red (not yet).
    switch (stand) {
    case Stand::Beheerst:
        return QColor(120, 200, 120);
    case Stand::Bijna:
        return QColor(200, 232, 160);
    case Stand::Volgende:
        return QColor(255, 222, 120);
    case Stand::TeMoeilijk:
        break;
    }
    return QColor(240, 190, 180);
}

QString Kansenraster::NiveauTekst(int niveau)
{
    switch (niveau) {
    case 1:
        return QStringLiteral("hele getallen");
    case 2:
        return QStringLiteral("één decimaal");
    case 3:
        return QStringLiteral("twee decimalen");
    case 4:
        return QStringLiteral("drie decimalen");
    }
    return QString::number(niveau);
}

QString Kansenraster::Procent(double kans)
{
    return QStringLiteral("%1 %").arg(qRound(100 * kans));
}

QString Kansenraster::Zin(int doelgetal, int niveau, double kans)
{
    return QStringLiteral("tot %1, %2: %3 kans, %4")
        .arg(doelgetal)
        .arg(NiveauTekst(niveau), Procent(kans), StandNaam(StandVan(kans)));
}

QWidget *Kansenraster::Legenda()
{
    auto *legenda = new QWidget;
    legenda->setObjectName(QStringLiteral("Legenda"));
    auto *rooster = new QGridLayout(legenda);
    rooster->setContentsMargins(0, 0, 0, 0);
    struct Regel {
        Stand Soort;
        QString Grenzen;
        QString Kleurnaam; // for whoever matches the colours by name
    };
    const QList<Regel> regels{
        {Stand::Beheerst, QStringLiteral("90 % of meer"), QStringLiteral("groen")},
        {Stand::Bijna, QStringLiteral("75 tot 90 %"), QStringLiteral("lichtgroen")},
        {Stand::Volgende, QStringLiteral("50 tot 75 %"), QStringLiteral("geel")},
        {Stand::TeMoeilijk, QStringLiteral("minder dan 50 %"), QStringLiteral("lichtrood")}};
    int rij = 0;
    for (const auto &[stand, grenzen, kleurnaam] : regels) {
        auto *vak = new QLabel;
        vak->setAccessibleName(kleurnaam);
        vak->setToolTip(kleurnaam);
        const int maat = vak->fontMetrics().height();
        vak->setFixedSize(maat * 2, maat);
        vak->setAutoFillBackground(true);
        QPalette kleuren = vak->palette();
        kleuren.setColor(QPalette::Window, Kleur(stand));
        vak->setPalette(kleuren);
        vak->setFrameShape(QFrame::Box);
        auto *tekst = new QLabel(StandNaam(stand) + QStringLiteral(": ") + grenzen);
        tekst->setWordWrap(true);
        rooster->addWidget(vak, rij, 0);
        rooster->addWidget(tekst, rij, 1);
        ++rij;
    }
    rooster->setColumnStretch(1, 1);
    return legenda;
}

Kansenraster::Kansenraster(QWidget *parent)
    : QTableWidget(OpMaatBeeld::Doelgetallen, OpMaatBeeld::Niveaus, parent)
{
    setObjectName(QStringLiteral("grdKansen"));
    setAccessibleName(QStringLiteral("Kans op een goed antwoord per doelgetal en niveau"));
    // Tab goes on to the next control; the arrow keys go through the cells.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The header's short names, in two lines, keep the grid narrow; each cell says them whole.
    const QStringList koppen{QStringLiteral("hele\ngetallen"), QStringLiteral("één\ndecimaal"),
                             QStringLiteral("twee\ndecimalen"), QStringLiteral("drie\ndecimalen")};
    setHorizontalHeaderLabels(koppen);
    QStringList rijen;
    for (int doelgetal = 1; doelgetal <= OpMaatBeeld::Doelgetallen; ++doelgetal)
        rijen << QStringLiteral("tot %1").arg(doelgetal);
    setVerticalHeaderLabels(rijen);
    for (int niveau = 1; niveau <= OpMaatBeeld::Niveaus; ++niveau) {
        horizontalHeaderItem(niveau - 1)->setToolTip(NiveauTekst(niveau));
        horizontalHeaderItem(niveau - 1)->setData(Qt::AccessibleTextRole, NiveauTekst(niveau));
    }
    for (int rij = 0; rij < rowCount(); ++rij) {
        for (int kolom = 0; kolom < columnCount(); ++kolom) {
            auto *cel = new QTableWidgetItem;
            cel->setTextAlignment(Qt::AlignCenter);
            cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(rij, kolom, cel);
        }
    }
    // The cell that has the keys is white on navy whatever the style: its colour is said under
    // the grid.
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::Highlight, QColor(0, 0, 128));
    kleuren.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(kleuren);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this] { emit ZinGewijzigd(HuidigeZin()); });
}

void Kansenraster::Toon(const OpMaatBeeld &beeld)
{
    for (int doelgetal = 1; doelgetal <= OpMaatBeeld::Doelgetallen; ++doelgetal) {
        for (int niveau = 1; niveau <= OpMaatBeeld::Niveaus; ++niveau) {
            const double kans = beeld.Kans(doelgetal, niveau);
            QTableWidgetItem *cel = item(doelgetal - 1, niveau - 1);
            const QString zin = Zin(doelgetal, niveau, kans);
            cel->setText(Procent(kans));
            cel->setBackground(Kleur(StandVan(kans)));
            cel->setForeground(QColor(Qt::black));
            cel->setToolTip(zin);
            cel->setData(Qt::AccessibleTextRole, zin);
        }
    }
    if (!currentItem())
        setCurrentCell(9, 0); // "tot 10", whole numbers: where every child starts
    emit ZinGewijzigd(HuidigeZin());
}

QSize Kansenraster::sizeHint() const
{
    int breedte = 2 * frameWidth() + verticalHeader()->sizeHint().width() +
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int kolom = 0; kolom < columnCount(); ++kolom)
        breedte += std::max(sizeHintForColumn(kolom), horizontalHeader()->sectionSizeHint(kolom));
    return {breedte, QTableWidget::sizeHint().height()};
}

QString Kansenraster::HuidigeZin() const
{
    const QTableWidgetItem *cel = currentItem();
    return cel ? cel->data(Qt::AccessibleTextRole).toString() : QString();
}
