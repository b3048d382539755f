#include "frmVoortgang.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Antwoordregel.h"
#include "GeschiedenisBron.h"
#include "Kansenraster.h"
#include "KlasBron.h"
#include "Niveaugrafiek.h"
#include "Ontwerp.h"
#include "Voortgangsgrafiek.h"

namespace
{

QString Datum(const QDate &dag)
{
    return dag.toString(QStringLiteral("dd-MM-yyyy"));
}

// A name as part of a file name: letters, digits, spaces, dashes; nothing that leads elsewhere.
QString VoorBestandsnaam(const QString &naam)
{
    QString veilig;
    for (const QChar c : naam) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-'))
            veilig += c;
        else
            veilig += QLatin1Char('_');
    }
    veilig = veilig.simplified().left(50);
    return veilig.isEmpty() ? QStringLiteral("kind") : veilig;
}

} // namespace

frmVoortgang::frmVoortgang(std::unique_ptr<Voortgangsbron> bron, QWidget *parent)
    : QDialog(parent), m_bron(std::move(bron))
{
    Bouw();
    VerbindBron();
    ToonGrafiek({});
    ZetOefenpunten({});
    ZetNiveauTekst(QStringLiteral("Nog geen oefeningen bewaard."));
    ZetKnoppen();
    ZetMelding();
    Ververs();
}

frmVoortgang::~frmVoortgang() = default;

std::unique_ptr<Voortgangsbron> frmVoortgang::BronVoor(Geschiedenis &historie, KlasOpslag *klas)
{
    if (klas)
        return std::make_unique<KlasBron>(*klas);
    return std::make_unique<GeschiedenisBron>(historie);
}

void frmVoortgang::Bouw()
{
    setWindowTitle(m_bron->Titel());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(Ontwerp::Arial(11));
    setSizeGripEnabled(true);

    lblMelding = new QLabel;
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setWordWrap(true);
    lblMelding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Ontwerp::ZetTekstKleur(lblMelding, Ontwerp::Kleur(Ontwerp::Donkerblauw));
    // Its place is kept while it is empty, so a message never moves the chart.
    lblMelding->setMinimumHeight(lblMelding->fontMetrics().lineSpacing());

    auto *midden = new QHBoxLayout;
    // A list with more columns than a name and a day gets as much room as the chart.
    midden->addLayout(BouwLijstKinderen(), m_bron->Kolommen().isEmpty() ? 1 : 3);
    midden->addLayout(BouwRechts(), 3);
    auto *venster = new QVBoxLayout(this);
    venster->addLayout(midden, 1);
    venster->addWidget(lblMelding);
    venster->addLayout(BouwKnoppen());

    // Tab follows reading order, through the page shown; the charts are looked at, not used.
    // The pages' tabs themselves (the tab widget hands its focus to them).
    QWidget *tabs = tabDelen->focusProxy() ? tabDelen->focusProxy() : tabDelen;
    setTabOrder(lstKinderen, tabs);
    setTabOrder(tabs, optWeek);
    setTabOrder(optWeek, optMaand);
    setTabOrder(optMaand, optAlles);
    setTabOrder(optAlles, lstOefen);
    setTabOrder(lstOefen, grdKansen);
    setTabOrder(grdKansen, cmdCsv);
    setTabOrder(cmdCsv, cmdPng);
    setTabOrder(cmdPng, cmdWissen);
    setTabOrder(cmdWissen, cmdSluiten);
    setTabOrder(cmdSluiten, lstKinderen);
    lstKinderen->setFocus();
    // What was recorded since, read again.
    auto *ververs = new QShortcut(QKeySequence::Refresh, this);
    connect(ververs, &QShortcut::activated, this, &frmVoortgang::Ververs);

    // 1000 by 700 at 96 dots per inch, less where the screen is smaller: the title bar and the
    // panel must fit as well.
    QSize maat(Ontwerp::Px(15000), Ontwerp::Px(10500));
    if (const QScreen *scherm = screen() ? screen() : QGuiApplication::primaryScreen())
        maat = maat.boundedTo(scherm->availableGeometry().size() * 0.9);
    resize(maat.expandedTo(minimumSizeHint()));
}

QLayout *frmVoortgang::BouwLijstKinderen()
{
    auto *lblKind = new QLabel(QStringLiteral("&Kind:"));
    lstKinderen = new QTreeWidget;
    lstKinderen->setObjectName(QStringLiteral("lstKinderen"));
    const QList<Voortgangsbron::Kolom> kolommen = m_bron->Kolommen();
    QStringList koppen{QStringLiteral("Naam")};
    for (const Voortgangsbron::Kolom &kolom : kolommen)
        koppen << kolom.Kop;
    koppen << (kolommen.isEmpty() ? QStringLiteral("Laatst geoefend") : QStringLiteral("Laatst"));
    lstKinderen->setHeaderLabels(koppen);
    for (int i = 0; i < kolommen.size(); ++i)
        lstKinderen->headerItem()->setToolTip(i + 1, kolommen.at(i).Uitleg);
    lstKinderen->headerItem()->setToolTip(int(koppen.size()) - 1,
                                          QStringLiteral("Laatst geoefend"));
    lstKinderen->setRootIsDecorated(false);
    lstKinderen->setUniformRowHeights(true);
    lstKinderen->setAllColumnsShowFocus(true);
    lstKinderen->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long name is cut in its middle, where its start and end still tell it apart; the whole
    // name is its tooltip.
    lstKinderen->setTextElideMode(Qt::ElideMiddle);
    lstKinderen->header()->setStretchLastSection(false);
    lstKinderen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int kolom = 1; kolom < lstKinderen->columnCount(); ++kolom)
        lstKinderen->header()->setSectionResizeMode(kolom, QHeaderView::ResizeToContents);
    lblKind->setBuddy(lstKinderen);
    lstKinderen->setAccessibleName(QStringLiteral("Kind"));
    connect(lstKinderen, &QTreeWidget::currentItemChanged, this, &frmVoortgang::KindGekozen);
    auto *links = new QVBoxLayout;
    links->addWidget(lblKind);
    links->addWidget(lstKinderen);
    return links;
}

QLayout *frmVoortgang::BouwRechts()
{
    tabDelen = new QTabWidget;
    tabDelen->setObjectName(QStringLiteral("tabDelen"));
    tabDelen->addTab(BouwOefeningen(), QStringLiteral("Oefeningen per &dag"));
    tabDelen->addTab(BouwNiveau(), QStringLiteral("&Niveau (Op maat)"));
    tabDelen->setAccessibleName(QStringLiteral("Wat te zien is"));
    connect(tabDelen, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == int(Deel::Niveau) && !m_niveauGevraagd)
            VraagNiveau();
        ZetKnoppen();
    });
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(tabDelen);
    return rechts;
}

QWidget *frmVoortgang::BouwOefeningen()
{
    auto *lblPeriode = new QLabel(QStringLiteral("Periode:"));
    optWeek = new QRadioButton(QStringLiteral("de laatste &week"));
    optMaand = new QRadioButton(QStringLiteral("de laatste &maand"));
    optAlles = new QRadioButton(QStringLiteral("&alles"));
    optWeek->setObjectName(QStringLiteral("optWeek"));
    optMaand->setObjectName(QStringLiteral("optMaand"));
    optAlles->setObjectName(QStringLiteral("optAlles"));
    optMaand->setChecked(true);
    auto *periodes = new QButtonGroup(this);
    periodes->addButton(optWeek, int(Periode::Week));
    periodes->addButton(optMaand, int(Periode::Maand));
    periodes->addButton(optAlles, int(Periode::Alles));
    connect(periodes, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
        if (aan)
            KiesPeriode(Periode(id));
    });
    // The three are one stop for Tab, on the period chosen; the arrow keys choose another.
    for (QRadioButton *knop : {optWeek, optMaand, optAlles})
        knop->installEventFilter(this);

    picGrafiek = new QChartView;
    picGrafiek->setObjectName(QStringLiteral("picGrafiek"));
    picGrafiek->setRenderHint(QPainter::Antialiasing);
    picGrafiek->setFocusPolicy(Qt::NoFocus);
    picGrafiek->setMinimumSize(Ontwerp::Px(6000), Ontwerp::Px(3000));

    lblOefen = new QLabel(QStringLiteral("&Oefen nog eens"));
    lblOefen->setWordWrap(true);
    lstOefen = new QTreeWidget;
    lstOefen->setObjectName(QStringLiteral("lstOefen"));
    lstOefen->setHeaderLabels({QStringLiteral("Tot"), QStringLiteral("Niveau"),
                               QStringLiteral("Fout"), QStringLiteral("Traag"),
                               QStringLiteral("Van de"), QStringLiteral("Vaakst gemist")});
    lstOefen->headerItem()->setToolTip(2, QStringLiteral("Fout beantwoord of de tijd was om"));
    lstOefen->headerItem()->setToolTip(
        3, QStringLiteral("Goed, maar na meer dan %1 seconden").arg(TraagMs / 1000));
    lstOefen->headerItem()->setToolTip(4, QStringLiteral("Oefeningen van dit soort"));
    lstOefen->setRootIsDecorated(false);
    lstOefen->setUniformRowHeights(true);
    lstOefen->setAllColumnsShowFocus(true);
    lstOefen->setMinimumHeight(Ontwerp::Px(1350));
    lblOefen->setBuddy(lstOefen);
    lstOefen->setAccessibleName(QStringLiteral("Oefen nog eens"));

    auto *periode = new QHBoxLayout;
    periode->addWidget(lblPeriode);
    periode->addWidget(optWeek);
    periode->addWidget(optMaand);
    periode->addWidget(optAlles);
    periode->addStretch();
    auto *pagina = new QWidget;
    auto *rechts = new QVBoxLayout(pagina);
    // The page's frame is margin enough: the chart keeps its height on a small screen.
    rechts->setContentsMargins(Ontwerp::Px(60), Ontwerp::Px(60), Ontwerp::Px(60), Ontwerp::Px(60));
    rechts->addLayout(periode);
    rechts->addWidget(picGrafiek, 3);
    rechts->addWidget(lblOefen);
    rechts->addWidget(lstOefen, 1);
    return pagina;
}

QWidget *frmVoortgang::BouwNiveau()
{
    lblNiveau = new QLabel;
    lblNiveau->setObjectName(QStringLiteral("lblNiveau"));
    lblNiveau->setTextFormat(Qt::PlainText);
    lblNiveau->setWordWrap(true);
    lblNiveau->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    picNiveau = new QChartView;
    picNiveau->setObjectName(QStringLiteral("picNiveau"));
    picNiveau->setRenderHint(QPainter::Antialiasing);
    picNiveau->setFocusPolicy(Qt::NoFocus);
    picNiveau->setMinimumSize(Ontwerp::Px(3000), Ontwerp::Px(2700));

    auto *lblKansen = new QLabel(QStringLiteral("Kans op een &goed antwoord:"));
    grdKansen = new Kansenraster;
    lblKansen->setBuddy(grdKansen);
    // What the cell with the keys says, in words, for whoever does not see the colours well.
    lblKans = new QLabel;
    lblKans->setObjectName(QStringLiteral("lblKans"));
    lblKans->setTextFormat(Qt::PlainText);
    lblKans->setWordWrap(true);
    lblKans->setMinimumHeight(2 * lblKans->fontMetrics().lineSpacing());
    lblKans->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(grdKansen, &Kansenraster::ZinGewijzigd, lblKans, &QLabel::setText);

    auto *kansen = new QVBoxLayout;
    kansen->addWidget(lblKansen);
    kansen->addWidget(grdKansen, 1);
    kansen->addWidget(lblKans);
    kansen->addWidget(Kansenraster::Legenda());
    fraNiveau = new QWidget;
    auto *naast = new QHBoxLayout(fraNiveau);
    naast->setContentsMargins(0, 0, 0, 0);
    // The grid as wide as its columns where there is room; the chart takes the rest.
    naast->addWidget(picNiveau, 1);
    naast->addLayout(kansen, 0);

    auto *pagina = new QWidget;
    auto *onder = new QVBoxLayout(pagina);
    onder->setContentsMargins(Ontwerp::Px(60), Ontwerp::Px(60), Ontwerp::Px(60), Ontwerp::Px(60));
    onder->addWidget(lblNiveau);
    onder->addWidget(fraNiveau, 1);
    return pagina;
}

QLayout *frmVoortgang::BouwKnoppen()
{
    cmdCsv = new QPushButton(QStringLiteral("&CSV bewaren…"));
    cmdPng = new QPushButton(QStringLiteral("Grafiek als &PNG…"));
    cmdWissen = new QPushButton(QStringLiteral("Geschiedenis w&issen…"));
    cmdSluiten = new QPushButton(QLatin1Char('&') + Ontwerp::SluitenTekst());
    cmdCsv->setObjectName(QStringLiteral("cmdCsv"));
    cmdPng->setObjectName(QStringLiteral("cmdPng"));
    cmdWissen->setObjectName(QStringLiteral("cmdWissen"));
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    const QString geenCsv = m_bron->GeenCsv();
    cmdCsv->setToolTip(geenCsv.isEmpty()
                           ? QStringLiteral("Alle antwoorden van dit kind, voor een rekenblad")
                           : geenCsv);
    cmdWissen->setToolTip(QStringLiteral("Alles wat van dit kind bewaard is, vergeten"));
    connect(cmdCsv, &QPushButton::clicked, this, [this] {
        KiesBestand(QStringLiteral("Antwoorden bewaren als CSV"), QStringLiteral(".csv"),
                    QStringLiteral("CSV-bestanden (*.csv)"), &frmVoortgang::BewaarCsv);
    });
    connect(cmdPng, &QPushButton::clicked, this, [this] {
        KiesBestand(QStringLiteral("Grafiek bewaren als PNG"), QStringLiteral(".png"),
                    QStringLiteral("PNG-afbeeldingen (*.png)"), &frmVoortgang::BewaarPngStil);
    });
    connect(cmdWissen, &QPushButton::clicked, this, &frmVoortgang::VraagWissen);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);
    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdCsv);
    knoppen->addWidget(cmdPng);
    knoppen->addWidget(cmdWissen);
    knoppen->addStretch();
    knoppen->addWidget(cmdSluiten);
    return knoppen;
}

void frmVoortgang::VerbindBron()
{
    Voortgangsbron *bron = m_bron.get();
    connect(bron, &Voortgangsbron::Kinderen, this, &frmVoortgang::ToonKinderen);
    connect(bron, &Voortgangsbron::Dagen, this, &frmVoortgang::ToonDagen);
    connect(bron, &Voortgangsbron::Oefenpunten, this, &frmVoortgang::ToonOefenpunten);
    connect(bron, &Voortgangsbron::OpMaat, this, &frmVoortgang::ToonOpMaat);
    connect(bron, &Voortgangsbron::MeldingGewijzigd, this, [this] {
        ZetMelding();
        ZetKnoppen();
    });
    connect(bron, &Voortgangsbron::Nieuw, this, &frmVoortgang::VolgNieuweAntwoorden);
    connect(bron, &Voortgangsbron::Verwijderd, this,
            [this](quint64, const QString &naam, bool gelukt, const QString &uitleg) {
                ToonMelding(uitleg);
                emit Gewist(naam, gelukt);
                Ververs();
            });
    connect(bron, &Voortgangsbron::CsvBewaard, this,
            [this](quint64, const QString &pad, bool gelukt, const QString &uitleg) {
                ToonMelding(uitleg);
                emit CsvBewaard(pad, gelukt);
            });
}

bool frmVoortgang::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reden = static_cast<QFocusEvent *>(event)->reason();
        auto *knop = qobject_cast<QRadioButton *>(object);
        QRadioButton *gekozen = m_periode == Periode::Week    ? optWeek
                                : m_periode == Periode::Maand ? optMaand
                                                              : optAlles;
        if (knop && knop != gekozen &&
            (reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason)) {
            gekozen->setFocus(reden);
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

void frmVoortgang::changeEvent(QEvent *event)
{
    // Back from another window (a drill, a spreadsheet): what was recorded meanwhile shows.
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow())
            m_weg = true;
        else if (m_weg) {
            m_weg = false;
            Ververs();
        }
    }
    QDialog::changeEvent(event);
}

void frmVoortgang::VolgNieuweAntwoorden()
{
    if (m_ververst)
        return;
    m_ververst = true;
    // Many answers in a row are one refresh.
    QTimer::singleShot(1000, this, [this] {
        m_ververst = false;
        Ververs();
    });
}

void frmVoortgang::Ververs()
{
    m_vraagKinderen = m_bron->VraagKinderen();
}

void frmVoortgang::ToonKinderen(quint64 vraag, const QList<KindOverzicht> &kinderen)
{
    if (vraag != m_vraagKinderen)
        return;
    m_kinderen = kinderen;
    QString kies = m_gewenst.isEmpty() ? m_kind : m_gewenst;
    m_gewenst.clear();
    auto heeft = [&](const QString &naam) {
        return std::any_of(kinderen.begin(), kinderen.end(),
                           [&](const KindOverzicht &k) { return k.Naam == naam; });
    };
    if (!heeft(kies)) {
        // The child who practised last: after a round, the one a parent looks for.
        const auto laatste = std::max_element(
            kinderen.begin(), kinderen.end(),
            [](const KindOverzicht &a, const KindOverzicht &b) { return a.Laatste < b.Laatste; });
        kies = laatste == kinderen.end() ? QString() : laatste->Naam;
    }
    {
        const QSignalBlocker stil(lstKinderen);
        lstKinderen->clear();
        for (const KindOverzicht &kind : kinderen) {
            const QStringList kolommen = QStringList{NaamOpEenRegel(kind.Naam)} + kind.Cijfers +
                                         QStringList{Datum(kind.Laatste.toLocalTime().date())};
            auto *rij = new QTreeWidgetItem(lstKinderen, kolommen);
            for (int kolom = 1; kolom + 1 < kolommen.size(); ++kolom)
                rij->setTextAlignment(kolom, Qt::AlignRight | Qt::AlignVCenter);
            rij->setData(0, Qt::UserRole, kind.Naam);
            rij->setToolTip(0, NaamOpEenRegel(kind.Naam));
            if (kind.Naam == kies)
                lstKinderen->setCurrentItem(rij);
        }
    }
    m_kind = kies;
    emit KinderenGetoond();
    VraagVoortgang();
}

void frmVoortgang::KindGekozen()
{
    const QTreeWidgetItem *rij = lstKinderen->currentItem();
    const QString naam = rij ? rij->data(0, Qt::UserRole).toString() : QString();
    if (!rij || naam == m_kind)
        return;
    m_kind = naam;
    VraagVoortgang();
}

void frmVoortgang::KiesKind(const QString &naam)
{
    for (int i = 0; i < lstKinderen->topLevelItemCount(); ++i) {
        QTreeWidgetItem *rij = lstKinderen->topLevelItem(i);
        if (rij->data(0, Qt::UserRole).toString() == naam) {
            lstKinderen->setCurrentItem(rij);
            return;
        }
    }
    m_gewenst = naam;
}

void frmVoortgang::KiesDeel(Deel deel)
{
    tabDelen->setCurrentIndex(int(deel));
}

void frmVoortgang::KiesPeriode(Periode periode)
{
    QRadioButton *knop = periode == Periode::Week    ? optWeek
                         : periode == Periode::Maand ? optMaand
                                                     : optAlles;
    if (!knop->isChecked())
        knop->setChecked(true); // comes back here through the group
    if (m_periode == periode)
        return;
    m_periode = periode;
    VraagVoortgang();
}

QDateTime frmVoortgang::Vanaf() const
{
    const QDate vandaag = QDate::currentDate();
    switch (m_periode) {
    case Periode::Week:
        return QDateTime(vandaag.addDays(-6), QTime(0, 0));
    case Periode::Maand:
        return QDateTime(vandaag.addMonths(-1).addDays(1), QTime(0, 0));
    case Periode::Alles:
        break;
    }
    return QDateTime();
}

QDate frmVoortgang::LaatsteDag() const
{
    for (const KindOverzicht &kind : std::as_const(m_kinderen)) {
        if (kind.Naam == m_kind)
            return kind.Laatste.toLocalTime().date();
    }
    return QDate::currentDate();
}

void frmVoortgang::VraagVoortgang()
{
    ZetKnoppen();
    m_dagenIn = m_puntenIn = false;
    // Her level is replayed from all her answers: asked only once its page is looked at.
    m_niveauGevraagd = false;
    if (tabDelen->currentIndex() == int(Deel::Niveau))
        VraagNiveau();
    else if (m_niveauVan != m_kind)
        ZetNiveauTekst(QString()); // never another child's level under her name
    if (m_kind.isEmpty()) {
        m_vraagDagen = m_vraagPunten = 0;
        ToonDagen(0, {});
        ToonOefenpunten(0, {});
        return;
    }
    // "Lately" ends on her last day of practice, also one dated after today.
    const QDateTime recent(LaatsteDag().addDays(1 - RecentDagen), QTime(0, 0));
    m_vraagDagen = m_bron->VraagDagen(m_kind, Vanaf());
    m_vraagPunten = m_bron->VraagOefenpunten(m_kind, recent, TraagMs);
}

void frmVoortgang::VraagNiveau()
{
    m_niveauGevraagd = true;
    if (m_kind.isEmpty()) {
        m_vraagOpMaat = 0;
        ToonOpMaat(0, {});
        return;
    }
    m_vraagOpMaat = m_bron->VraagOpMaat(m_kind);
}

void frmVoortgang::ToonDagen(quint64 vraag, const QList<DagTotaal> &dagen)
{
    // The answer to a child or period since left behind is not shown.
    if (vraag != m_vraagDagen)
        return;
    ToonGrafiek(dagen);
    m_dagenIn = true;
    if (m_puntenIn)
        emit VoortgangGetoond();
}

void frmVoortgang::ToonOefenpunten(quint64 vraag, const QList<Oefenpunt> &punten)
{
    if (vraag != m_vraagPunten)
        return;
    ZetOefenpunten(punten);
    m_puntenIn = true;
    if (m_dagenIn)
        emit VoortgangGetoond();
}

void frmVoortgang::ToonOpMaat(quint64 vraag, const OpMaatBeeld &beeld)
{
    if (vraag != m_vraagOpMaat)
        return;
    m_niveauVan = m_kind;
    const QString wie = NaamOpEenRegel(m_kind);
    if (m_kind.isEmpty())
        ZetNiveauTekst(QStringLiteral("Nog geen oefeningen bewaard."));
    else if (!beeld.Fout.isEmpty())
        ZetNiveauTekst(beeld.Fout);
    else if (beeld.Aantal == 0)
        ZetNiveauTekst(QStringLiteral("Van %1 zijn nog geen oefeningen bewaard waar een niveau "
                                      "uit volgt. Zodra %1 oefent, staat hier hoe ver %1 is en "
                                      "wat de volgende stap is.")
                           .arg(wie));
    else {
        lblNiveau->setText(
            QStringLiteral("Zo ver is %1, volgens \"Op maat\" uit alle %2 oefeningen van %1 "
                           "(niet alleen die van de gekozen periode).")
                .arg(wie)
                .arg(beeld.Aantal));
        const QString titel = QStringLiteral("Niveau van %1 in de loop van de tijd").arg(wie);
        picNiveau->setAccessibleName(titel);
        picNiveau->setAccessibleDescription(Niveaugrafiek::Voorgelezen(beeld.Verloop));
        QChart *oud = picNiveau->chart();
        picNiveau->setChart(Niveaugrafiek::Maak(beeld.Verloop, titel));
        delete oud;
        grdKansen->Toon(beeld);
        fraNiveau->show();
        m_niveauGetoond = true;
    }
    ZetKnoppen();
    emit OpMaatGetoond();
}

void frmVoortgang::ZetNiveauTekst(const QString &tekst)
{
    lblNiveau->setText(tekst);
    fraNiveau->hide();
    m_niveauGetoond = false;
}

QChartView *frmVoortgang::GetoondeGrafiek() const
{
    if (tabDelen->currentIndex() == int(Deel::Niveau))
        return m_niveauGetoond ? picNiveau : nullptr;
    return picGrafiek;
}

void frmVoortgang::ToonGrafiek(const QList<DagTotaal> &dagen)
{
    QString titel;
    if (m_kind.isEmpty())
        titel = QStringLiteral("Nog geen oefeningen bewaard");
    else if (dagen.isEmpty())
        titel =
            QStringLiteral("Geen oefeningen van %1 in deze periode").arg(NaamOpEenRegel(m_kind));
    else
        titel = QStringLiteral("Voortgang van %1").arg(NaamOpEenRegel(m_kind));
    // A screen reader cannot read the chart: its title and its figures, day by day.
    picGrafiek->setAccessibleName(titel);
    picGrafiek->setAccessibleDescription(Voortgangsgrafiek::Voorgelezen(dagen));
    QChart *grafiek = Voortgangsgrafiek::Maak(
        Voortgangsgrafiek::ReeksVoor(dagen, Vanaf().date(), QDate::currentDate()), titel);
    QChart *oud = picGrafiek->chart();
    picGrafiek->setChart(grafiek);
    delete oud;
}

void frmVoortgang::ZetOefenpunten(const QList<Oefenpunt> &punten)
{
    lstOefen->clear();
    if (m_kind.isEmpty()) {
        lblOefen->setText(QStringLiteral("&Oefen nog eens"));
        return;
    }
    lblOefen->setText(QStringLiteral("&Oefen nog eens: vaak fout of traag in de %1 weken tot %2")
                          .arg(RecentDagen / 7)
                          .arg(Datum(LaatsteDag())));
    if (punten.isEmpty()) {
        auto *rij = new QTreeWidgetItem(
            lstOefen, {QStringLiteral("Niets om nog eens te oefenen: alles ging goed en vlot.")});
        rij->setFirstColumnSpanned(true);
        rij->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const Oefenpunt &punt : punten) {
        const QString som =
            punt.VaakstGemistKeren > 1
                ? QStringLiteral("%1 (%2 keer)").arg(punt.VaakstGemist).arg(punt.VaakstGemistKeren)
                : punt.VaakstGemist;
        new QTreeWidgetItem(lstOefen, {QString::number(punt.Doelgetal), NiveauNaam(punt.Niveau),
                                       QString::number(punt.Fout), QString::number(punt.Traag),
                                       QString::number(punt.Totaal), som});
    }
    for (int kolom = 0; kolom < lstOefen->columnCount(); ++kolom)
        lstOefen->resizeColumnToContents(kolom);
    lstOefen->setCurrentItem(lstOefen->topLevelItem(0));
}

void frmVoortgang::ToonMelding(const QString &uitkomst)
{
    m_uitkomst = uitkomst;
    ZetMelding();
}

void frmVoortgang::ZetToelichting(const QString &toelichting)
{
    m_toelichting = toelichting;
    ZetMelding();
}

void frmVoortgang::ZetMelding()
{
    // What holds now first, then what the last step did.
    QStringList regels;
    for (const QString &regel : {m_bron->Melding(), m_toelichting, m_uitkomst}) {
        if (!regel.isEmpty())
            regels << regel;
    }
    lblMelding->setText(regels.join(QLatin1Char('\n')));
}

void frmVoortgang::ZetKnoppen()
{
    const bool kind = !m_kind.isEmpty();
    cmdCsv->setEnabled(kind && m_bron->GeenCsv().isEmpty());
    cmdPng->setEnabled(kind && GetoondeGrafiek());
    cmdWissen->setEnabled(kind && m_bron->KanWissen());
}

QString frmVoortgang::BestandsVoorstel(const QString &extensie) const
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (map.isEmpty())
        map = QDir::homePath();
    return map + QStringLiteral("/Zwenteren - %1 - %2%3")
                     .arg(VoorBestandsnaam(m_kind),
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), extensie);
}

void frmVoortgang::KiesBestand(const QString &titel, const QString &extensie, const QString &filter,
                               void (frmVoortgang::*bewaar)(const QString &))
{
    // Window-modal and answered by a signal: the window's thread goes on meanwhile.
    auto *kies = new QFileDialog(this, titel, BestandsVoorstel(extensie), filter);
    kies->setObjectName(QStringLiteral("dlgBewaar"));
    kies->setAttribute(Qt::WA_DeleteOnClose);
    kies->setAcceptMode(QFileDialog::AcceptSave);
    kies->setFileMode(QFileDialog::AnyFile);
    kies->setDefaultSuffix(extensie.mid(1));
    kies->selectFile(BestandsVoorstel(extensie));
    kies->open(this, nullptr);
    connect(kies, &QFileDialog::fileSelected, this, [this, bewaar](const QString &pad) {
        if (!pad.isEmpty())
            (this->*bewaar)(pad);
    });
}

void frmVoortgang::BewaarCsv(const QString &pad)
{
    if (m_kind.isEmpty()) {
        emit CsvBewaard(pad, false);
        return;
    }
    m_bron->VraagCsv(m_kind, pad);
}

bool frmVoortgang::BewaarPng(const QString &pad)
{
    QChartView *grafiek = GetoondeGrafiek();
    const QPixmap beeld = grafiek ? grafiek->grab() : QPixmap();
    QSaveFile bestand(pad);
    const bool gelukt = !beeld.isNull() && bestand.open(QIODevice::WriteOnly) &&
                        beeld.save(&bestand, "PNG") && bestand.commit();
    ToonMelding(gelukt ? QStringLiteral("De grafiek is bewaard in %1.").arg(pad)
                       : QStringLiteral("De grafiek kon niet bewaard worden in %1.").arg(pad));
    return gelukt;
}

void frmVoortgang::VraagWissen()
{
    const QString naam = m_kind;
    if (naam.isEmpty() || !m_bron->KanWissen())
        return;
    auto *vraag = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Geschiedenis wissen"),
        QStringLiteral("Alles wat Zwenteren van %1 heeft bewaard, wordt gewist. Dat kan niet "
                       "ongedaan gemaakt worden.\n\nDe geschiedenis van %1 wissen?")
            .arg(NaamOpEenRegel(naam)),
        QMessageBox::Yes | QMessageBox::No, this);
    vraag->setAttribute(Qt::WA_DeleteOnClose);
    // A name is text, never markup.
    vraag->setTextFormat(Qt::PlainText);
    vraag->setDefaultButton(QMessageBox::No);
    connect(vraag, &QMessageBox::finished, this, [this, naam](int knop) {
        if (knop == QMessageBox::Yes)
            m_bron->VraagVerwijder(naam);
    });
    vraag->open();
}
