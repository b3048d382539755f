#include "frmVoortgang.h"

#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "KlasOpslag.h"

#include "Geschiedenis.h"
#include "GeschiedenisCsv.h"
#include "Ontwerp.h"

namespace
{

// Beyond this many days a chart shows only the days practised.
constexpr int MaxDagenOpAs = 62;

const QColor StaafKleur(70, 120, 190);
const QColor GoedKleur(30, 140, 60);
const QColor TijdKleur(215, 110, 20);

QString Datum(const QDate &dag)
{
    return dag.toString(QStringLiteral("dd-MM-yyyy"));
}

// A week's days by name and date; of more days, a date now and then.
QString DagOpAs(const QDate &dag, bool kort)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands)
        .toString(dag, kort ? QStringLiteral("d-M") : QStringLiteral("ddd d-M"));
}

// At most this many dates under the bars, so that each can be read whole.
constexpr int MaxLabels = 8;

// A name on one line, as a list row or a title shows it.
QString OpEenRegel(const QString &naam)
{
    QString regel = naam;
    regel.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    regel.replace(QLatin1Char('\n'), QLatin1Char(' '));
    regel.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return regel;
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

// A round upper bound for an axis: 1, 2, 5 times a power of ten.
double RondBoven(double waarde)
{
    if (waarde <= 1)
        return 1;
    const double macht = std::pow(10.0, std::floor(std::log10(waarde)));
    for (double stap : {1.0, 2.0, 5.0, 10.0}) {
        if (waarde <= stap * macht)
            return stap * macht;
    }
    return 10 * macht;
}

// The days practised as a screen reader says them.
QString Voorgelezen(const QList<DagTotaal> &dagen)
{
    const QLocale taal(QLocale::Dutch);
    QStringList zinnen;
    for (const DagTotaal &dag : dagen) {
        if (dag.Aantal <= 0)
            continue;
        zinnen << QStringLiteral("%1: %2 %3, %4 procent goed, gemiddeld %5 seconden")
                      .arg(Datum(dag.Dag), QString::number(dag.Aantal),
                           dag.Aantal == 1 ? QStringLiteral("oefening")
                                           : QStringLiteral("oefeningen"),
                           QString::number(qRound(100.0 * dag.Juist / dag.Aantal)),
                           taal.toString(dag.GemiddeldeMs / 1000.0, 'f', 1));
    }
    return zinnen.join(QStringLiteral(". "));
}

QValueAxis *WaardeAs(const QString &titel, double max, const char *opmaak, const QColor &kleur,
                     const QFont &font)
{
    auto *as = new QValueAxis;
    as->setRange(0, max);
    // Whole steps: from 0 to 1 or 2 in five steps the labels would read "0 0 0 0 0 1".
    as->setTickCount(max < 5 ? int(max) + 1 : 6);
    as->setLabelFormat(QString::fromLatin1(opmaak));
    as->setTitleText(titel);
    as->setLabelsFont(font);
    as->setTitleFont(font);
    as->setLabelsColor(kleur);
    as->setTitleBrush(kleur);
    as->setLinePenColor(kleur);
    return as;
}

} // namespace

frmVoortgang::frmVoortgang(Geschiedenis &geschiedenis, KlasOpslag *klas, QWidget *parent)
    : QDialog(parent), m_geschiedenis(&geschiedenis), m_klas(klas)
{
    Bouw();
}

frmVoortgang::frmVoortgang(const QString &pad, QWidget *parent)
    : QDialog(parent), m_eigen(std::make_unique<Geschiedenis>(pad)), m_geschiedenis(m_eigen.get())
{
    Bouw();
}

frmVoortgang::~frmVoortgang() = default;

void frmVoortgang::Bouw()
{
    setWindowTitle(
        m_klas ? QStringLiteral("Voortgang van klas %1 - Zwenteren").arg(OpEenRegel(m_klas->Klas()))
               : QStringLiteral("Voortgang - Zwenteren"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(Ontwerp::Arial(11));
    setSizeGripEnabled(true);

    auto *lblKind = new QLabel(QStringLiteral("&Kind:"));
    lstKinderen = new QTreeWidget;
    lstKinderen->setObjectName(QStringLiteral("lstKinderen"));
    if (m_klas) {
        // The teacher's overview: the week of every child at a glance.
        lstKinderen->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Week"),
                                      QStringLiteral("Goed"), QStringLiteral("Trend"),
                                      QStringLiteral("Laatst")});
        lstKinderen->headerItem()->setToolTip(1, QStringLiteral("Oefeningen sinds maandag"));
        lstKinderen->headerItem()->setToolTip(2, QStringLiteral("Deel goed beantwoord, deze week"));
        lstKinderen->headerItem()->setToolTip(
            3, QStringLiteral("Deel goed deze week tegenover vorige week"));
        lstKinderen->headerItem()->setToolTip(4, QStringLiteral("Laatst geoefend"));
    } else {
        lstKinderen->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Laatst geoefend")});
    }
    lstKinderen->setRootIsDecorated(false);
    lstKinderen->setUniformRowHeights(true);
    lstKinderen->setAllColumnsShowFocus(true);
    lstKinderen->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKinderen->header()->setStretchLastSection(false);
    lstKinderen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int kolom = 1; kolom < lstKinderen->columnCount(); ++kolom)
        lstKinderen->header()->setSectionResizeMode(kolom, QHeaderView::ResizeToContents);
    lblKind->setBuddy(lstKinderen);
    lstKinderen->setAccessibleName(QStringLiteral("Kind"));
    connect(lstKinderen, &QTreeWidget::currentItemChanged, this, &frmVoortgang::KindGekozen);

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
    picGrafiek->setMinimumSize(Ontwerp::Px(6000), Ontwerp::Px(3300));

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

    lblMelding = new QLabel;
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setWordWrap(true);
    lblMelding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Ontwerp::ZetTekstKleur(lblMelding, Ontwerp::Kleur(Ontwerp::Donkerblauw));
    // Its place is kept while it is empty, so a message never moves the chart.
    lblMelding->setMinimumHeight(lblMelding->fontMetrics().lineSpacing());

    cmdCsv = new QPushButton(QStringLiteral("&CSV bewaren…"));
    cmdPng = new QPushButton(QStringLiteral("Grafiek als &PNG…"));
    cmdWissen = new QPushButton(QStringLiteral("Geschiedenis w&issen…"));
    cmdSluiten = new QPushButton(QLatin1Char('&') + Ontwerp::SluitenTekst());
    cmdCsv->setObjectName(QStringLiteral("cmdCsv"));
    cmdPng->setObjectName(QStringLiteral("cmdPng"));
    cmdWissen->setObjectName(QStringLiteral("cmdWissen"));
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    cmdCsv->setToolTip(QStringLiteral("Alle antwoorden van dit kind, voor een rekenblad"));
    cmdWissen->setToolTip(QStringLiteral("Alles wat van dit kind bewaard is, vergeten"));
    connect(cmdCsv, &QPushButton::clicked, this, &frmVoortgang::cmdCsv_Click);
    connect(cmdPng, &QPushButton::clicked, this, &frmVoortgang::cmdPng_Click);
    connect(cmdWissen, &QPushButton::clicked, this, &frmVoortgang::VraagWissen);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);

    auto *links = new QVBoxLayout;
    links->addWidget(lblKind);
    links->addWidget(lstKinderen);
    auto *periode = new QHBoxLayout;
    periode->addWidget(lblPeriode);
    periode->addWidget(optWeek);
    periode->addWidget(optMaand);
    periode->addWidget(optAlles);
    periode->addStretch();
    auto *rechts = new QVBoxLayout;
    rechts->addLayout(periode);
    rechts->addWidget(picGrafiek, 3);
    rechts->addWidget(lblOefen);
    rechts->addWidget(lstOefen, 1);
    auto *midden = new QHBoxLayout;
    // The class's overview has four columns more than a name and a day.
    midden->addLayout(links, m_klas ? 3 : 1);
    midden->addLayout(rechts, 3);
    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdCsv);
    knoppen->addWidget(cmdPng);
    knoppen->addWidget(cmdWissen);
    knoppen->addStretch();
    knoppen->addWidget(cmdSluiten);
    auto *venster = new QVBoxLayout(this);
    venster->addLayout(midden, 1);
    venster->addWidget(lblMelding);
    venster->addLayout(knoppen);

    // Tab follows reading order; the chart is looked at, not used.
    setTabOrder(lstKinderen, optWeek);
    setTabOrder(optWeek, optMaand);
    setTabOrder(optMaand, optAlles);
    setTabOrder(optAlles, lstOefen);
    setTabOrder(lstOefen, cmdCsv);
    setTabOrder(cmdCsv, cmdPng);
    setTabOrder(cmdPng, cmdWissen);
    setTabOrder(cmdWissen, cmdSluiten);
    lstKinderen->setFocus();

    // 1000 by 700 at 96 dots per inch, less where the screen is smaller: the title bar and the
    // panel must fit as well.
    QSize maat(Ontwerp::Px(15000), Ontwerp::Px(10500));
    if (const QScreen *scherm = screen() ? screen() : QGuiApplication::primaryScreen())
        maat = maat.boundedTo(scherm->availableGeometry().size() * 0.9);
    resize(maat.expandedTo(minimumSizeHint()));

    if (m_klas) {
        // The class's answers come from the server; what this computer sends, and a server that
        // comes back, are followed.
        connect(m_klas, &KlasOpslag::Voortgang, this, &frmVoortgang::VolgNieuweAntwoorden);
        connect(m_klas, &KlasOpslag::Verbonden, this, [this] {
            ToonMelding(QString());
            VraagKinderen();
        });
        connect(m_klas, &KlasOpslag::Onbereikbaar, this, &frmVoortgang::ToonMelding);
        if (!m_klas->LaatsteMelding().isEmpty())
            ToonMelding(m_klas->LaatsteMelding());
        cmdCsv->setToolTip(QStringLiteral("De antwoorden van de klas staan in de view antwoorden "
                                          "op de klassenserver"));
    } else {
        connect(m_geschiedenis, &Geschiedenis::Melding, this, &frmVoortgang::ToonMelding);
        const QStringList meldingen = m_geschiedenis->Meldingen();
        for (const QString &melding : meldingen)
            ToonMelding(melding);
        // A drill in this program records while the window is open: it follows, now and then.
        connect(m_geschiedenis, &Geschiedenis::Bewaard, this, &frmVoortgang::VolgNieuweAntwoorden);
    }
    ToonGrafiek({});
    ToonOefenpunten({});
    ZetKnoppen();
    VraagKinderen();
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

void frmVoortgang::VolgNieuweAntwoorden()
{
    if (m_ververst)
        return;
    m_ververst = true;
    QTimer::singleShot(1000, this, [this] {
        m_ververst = false;
        VraagKinderen();
    });
}

void frmVoortgang::VraagKinderen()
{
    if (m_klas) {
        m_klas->Vraag(
            this,
            [](KlasBestand &bestand) {
                QList<KlasKind> kinderen;
                const bool gelezen = bestand.Kinderen(QDate::currentDate(), kinderen);
                return std::make_pair(gelezen, kinderen);
            },
            [this](const std::pair<bool, QList<KlasKind>> &uitkomst) {
                if (uitkomst.first)
                    ToonKlas(uitkomst.second);
                else if (!m_klas->LaatsteMelding().isEmpty())
                    ToonMelding(m_klas->LaatsteMelding());
            });
        return;
    }
    m_geschiedenis->Vraag(
        this, [](Geschiedenisbestand &bestand) { return bestand.Kinderen(); },
        [this](const QList<KindOverzicht> &kinderen) { ToonKinderen(kinderen); });
}

void frmVoortgang::ToonKlas(const QList<KlasKind> &kinderen)
{
    const QLocale locale;
    auto deel = [&](int juist, int aantal) { return aantal > 0 ? 100.0 * juist / aantal : 0.0; };
    QList<KindOverzicht> overzicht;
    QList<QStringList> cijfers;
    for (const KlasKind &k : kinderen) {
        overzicht.append({k.Naam, k.Laatste});
        const QString goed =
            k.DezeWeek > 0
                ? locale.toString(qRound(deel(k.JuistDezeWeek, k.DezeWeek))) + QLatin1Char('%')
                : QStringLiteral("–");
        QString trend = QStringLiteral("–");
        if (k.DezeWeek > 0 && k.VorigeWeek > 0) {
            const int verschil =
                qRound(deel(k.JuistDezeWeek, k.DezeWeek) - deel(k.JuistVorigeWeek, k.VorigeWeek));
            trend = verschil >= 5    ? QStringLiteral("beter (+%1%)").arg(verschil)
                    : verschil <= -5 ? QStringLiteral("minder (−%1%)").arg(-verschil)
                                     : QStringLiteral("gelijk");
        }
        cijfers.append({locale.toString(k.DezeWeek), goed, trend});
    }
    ToonKinderen(overzicht, cijfers);
}

void frmVoortgang::ToonKinderen(const QList<KindOverzicht> &kinderen,
                                const QList<QStringList> &cijfers)
{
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
        for (qsizetype i = 0; i < kinderen.size(); ++i) {
            const KindOverzicht &kind = kinderen.at(i);
            const QStringList kolommen = QStringList{OpEenRegel(kind.Naam)} + cijfers.value(i) +
                                         QStringList{Datum(kind.Laatste.toLocalTime().date())};
            auto *rij = new QTreeWidgetItem(lstKinderen, kolommen);
            for (int kolom = 1; kolom + 1 < kolommen.size(); ++kolom)
                rij->setTextAlignment(kolom, Qt::AlignRight | Qt::AlignVCenter);
            rij->setData(0, Qt::UserRole, kind.Naam);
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

void frmVoortgang::VraagVoortgang()
{
    ZetKnoppen();
    const quint64 vraag = ++m_vraag;
    if (m_kind.isEmpty()) {
        ToonVoortgang(Voortgang());
        return;
    }
    const QString naam = m_kind;
    const QDateTime vanaf = Vanaf();
    QDate laatsteDag = QDate::currentDate();
    for (const KindOverzicht &kind : std::as_const(m_kinderen)) {
        if (kind.Naam == naam)
            laatsteDag = kind.Laatste.toLocalTime().date();
    }
    const QDateTime recent(laatsteDag.addDays(1 - RecentDagen), QTime(0, 0));
    auto toon = [this, vraag](const Voortgang &voortgang) {
        // The answer to a child or period since left behind is not shown.
        if (vraag == m_vraag)
            ToonVoortgang(voortgang);
    };
    // The same question of the class's server or of this computer's history.
    const auto vraagVan = [naam, vanaf, recent](auto &bestand) {
        return Voortgang{bestand.PerDag(naam, vanaf), bestand.OefenNogEens(naam, recent, TraagMs)};
    };
    if (m_klas)
        m_klas->Vraag(this, vraagVan, toon);
    else
        m_geschiedenis->Vraag(this, vraagVan, toon);
}

void frmVoortgang::ToonVoortgang(const Voortgang &voortgang)
{
    ToonGrafiek(voortgang.Dagen);
    ToonOefenpunten(voortgang.Oefenpunten);
    emit VoortgangGetoond();
}

void frmVoortgang::ToonGrafiek(const QList<DagTotaal> &dagen)
{
    const QFont letters = Ontwerp::Arial(10);
    auto *grafiek = new QChart;
    grafiek->setTitleFont(Ontwerp::Arial(13, true));
    grafiek->legend()->setFont(letters);
    grafiek->legend()->setAlignment(Qt::AlignBottom);
    // The room goes to the bars, not to frames around them.
    grafiek->setMargins(QMargins(4, 4, 4, 4));
    grafiek->setBackgroundRoundness(0);
    grafiek->layout()->setContentsMargins(0, 0, 0, 0);
    QString titel;
    if (m_kind.isEmpty())
        titel = QStringLiteral("Nog geen oefeningen bewaard");
    else if (dagen.isEmpty())
        titel = QStringLiteral("Geen oefeningen van %1 in deze periode").arg(OpEenRegel(m_kind));
    else
        titel = QStringLiteral("Voortgang van %1").arg(OpEenRegel(m_kind));
    // The chart's texts are read as HTML: a name is shown as it is, never as markup.
    grafiek->setTitle(titel.toHtmlEscaped());
    // A screen reader cannot read the chart: its title and its figures, day by day.
    picGrafiek->setAccessibleName(titel);
    picGrafiek->setAccessibleDescription(Voorgelezen(dagen));

    // Every day of a short period, practised or not; of a long one, the days practised.
    QList<DagTotaal> reeks;
    const QDate vandaag = QDate::currentDate();
    QDate eerste = Vanaf().date();
    if (!eerste.isValid() && !dagen.isEmpty())
        eerste = dagen.first().Dag;
    if (eerste.isValid() && eerste.daysTo(vandaag) < MaxDagenOpAs) {
        int i = 0;
        for (QDate dag = eerste; dag <= vandaag; dag = dag.addDays(1)) {
            while (i < dagen.size() && dagen.at(i).Dag < dag)
                ++i;
            reeks.append(i < dagen.size() && dagen.at(i).Dag == dag ? dagen.at(i)
                                                                    : DagTotaal{dag, 0, 0, 0});
        }
    } else {
        reeks = dagen;
    }

    auto *set = new QBarSet(QStringLiteral("Oefeningen"));
    set->setColor(StaafKleur);
    set->setBorderColor(StaafKleur.darker(120));
    auto *goed = new QLineSeries;
    goed->setName(QStringLiteral("% goed"));
    goed->setColor(GoedKleur);
    goed->setPointsVisible(true);
    auto *tijd = new QLineSeries;
    tijd->setName(QStringLiteral("Gem. bedenktijd (s)"));
    tijd->setColor(TijdKleur);
    tijd->setPointsVisible(true);
    int meeste = 0;
    double langste = 0;
    for (int i = 0; i < reeks.size(); ++i) {
        const DagTotaal &dag = reeks.at(i);
        *set << dag.Aantal;
        meeste = qMax(meeste, dag.Aantal);
        if (dag.Aantal > 0) {
            goed->append(i, 100.0 * dag.Juist / dag.Aantal);
            tijd->append(i, dag.GemiddeldeMs / 1000.0);
            langste = qMax(langste, dag.GemiddeldeMs / 1000.0);
        }
    }
    auto *staven = new QBarSeries;
    staven->append(set);
    grafiek->addSeries(staven);
    grafiek->addSeries(goed);
    grafiek->addSeries(tijd);

    // The bars stand at 0, 1, 2, ...; a date under every so many, the last one always.
    auto *dagAs = new QCategoryAxis;
    dagAs->setRange(-0.5, qMax<qsizetype>(1, reeks.size()) - 0.5);
    dagAs->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dagAs->setLabelsFont(letters);
    dagAs->setTitleFont(letters);
    dagAs->setGridLineVisible(false);
    const bool kort = reeks.size() > 7;
    const int stap = int((reeks.size() + MaxLabels - 1) / MaxLabels);
    QList<int> metLabel;
    for (int i = int(reeks.size()) - 1; i >= 0; i -= qMax(1, stap))
        metLabel.prepend(i);
    for (int i : std::as_const(metLabel))
        dagAs->append(DagOpAs(reeks.at(i).Dag, kort), i);
    if (kort)
        dagAs->setTitleText(QStringLiteral("%1 tot en met %2")
                                .arg(Datum(reeks.first().Dag), Datum(reeks.last().Dag)));
    grafiek->addAxis(dagAs, Qt::AlignBottom);
    // Short titles: at 200 % on a small screen a long one would be cut off; the legend says more.
    auto *aantalAs = WaardeAs(QStringLiteral("aantal"), RondBoven(meeste), "%d",
                              StaafKleur.darker(130), letters);
    grafiek->addAxis(aantalAs, Qt::AlignLeft);
    auto *goedAs = WaardeAs(QStringLiteral("% goed"), 100, "%d", GoedKleur, letters);
    grafiek->addAxis(goedAs, Qt::AlignRight);
    auto *tijdAs = WaardeAs(QStringLiteral("sec."), RondBoven(langste), "%.0f", TijdKleur, letters);
    grafiek->addAxis(tijdAs, Qt::AlignRight);
    for (QAbstractSeries *reeksen :
         {static_cast<QAbstractSeries *>(staven), static_cast<QAbstractSeries *>(goed),
          static_cast<QAbstractSeries *>(tijd)})
        reeksen->attachAxis(dagAs);
    staven->attachAxis(aantalAs);
    goed->attachAxis(goedAs);
    tijd->attachAxis(tijdAs);

    QChart *oud = picGrafiek->chart();
    picGrafiek->setChart(grafiek);
    delete oud;
}

void frmVoortgang::ToonOefenpunten(const QList<Oefenpunt> &punten)
{
    lstOefen->clear();
    if (m_kind.isEmpty()) {
        lblOefen->setText(QStringLiteral("&Oefen nog eens"));
        return;
    }
    QDate laatsteDag;
    for (const KindOverzicht &kind : std::as_const(m_kinderen)) {
        if (kind.Naam == m_kind)
            laatsteDag = kind.Laatste.toLocalTime().date();
    }
    lblOefen->setText(QStringLiteral("&Oefen nog eens: vaak fout of traag in de %1 weken tot %2")
                          .arg(RecentDagen / 7)
                          .arg(Datum(laatsteDag)));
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

void frmVoortgang::ToonMelding(const QString &tekst)
{
    lblMelding->setText(tekst);
}

void frmVoortgang::ZetKnoppen()
{
    const bool kind = !m_kind.isEmpty();
    cmdCsv->setEnabled(kind && !m_klas);
    cmdPng->setEnabled(kind);
    cmdWissen->setEnabled(kind);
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

void frmVoortgang::cmdCsv_Click()
{
    const QString pad = QFileDialog::getSaveFileName(
        this, QStringLiteral("Antwoorden bewaren als CSV"),
        BestandsVoorstel(QStringLiteral(".csv")), QStringLiteral("CSV-bestanden (*.csv)"));
    if (!pad.isEmpty())
        BewaarCsv(pad);
}

void frmVoortgang::cmdPng_Click()
{
    const QString pad = QFileDialog::getSaveFileName(
        this, QStringLiteral("Grafiek bewaren als PNG"), BestandsVoorstel(QStringLiteral(".png")),
        QStringLiteral("PNG-afbeeldingen (*.png)"));
    if (!pad.isEmpty())
        BewaarPng(pad);
}

void frmVoortgang::BewaarCsv(const QString &pad)
{
    const QString naam = m_kind;
    if (naam.isEmpty()) {
        emit CsvBewaard(pad, false);
        return;
    }
    m_geschiedenis->Vraag(
        this,
        [naam, pad](Geschiedenisbestand &bestand) {
            QString fout;
            const bool gelukt = GeschiedenisCsv::Schrijf(bestand, naam, pad, &fout);
            return std::make_pair(gelukt, fout);
        },
        [this, pad](const std::pair<bool, QString> &uitkomst) {
            ToonMelding(uitkomst.first
                            ? QStringLiteral("De antwoorden zijn bewaard in %1.").arg(pad)
                            : QStringLiteral("De antwoorden konden niet bewaard worden in %1 (%2).")
                                  .arg(pad, uitkomst.second));
            emit CsvBewaard(pad, uitkomst.first);
        });
}

bool frmVoortgang::BewaarPng(const QString &pad)
{
    const QPixmap beeld = picGrafiek->grab();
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
    if (naam.isEmpty())
        return;
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Geschiedenis wissen"),
                      QStringLiteral("Alles wat Zwenteren van %1 heeft bewaard, wordt gewist. Dat "
                                     "kan niet ongedaan gemaakt worden.\n\nDe geschiedenis van %1 "
                                     "wissen?")
                          .arg(OpEenRegel(naam)),
                      QMessageBox::Yes | QMessageBox::No, this);
    // A name is text, never markup.
    vraag.setTextFormat(Qt::PlainText);
    vraag.setDefaultButton(QMessageBox::No);
    if (vraag.exec() != QMessageBox::Yes)
        return;
    if (m_klas) {
        // Only a teacher's login may remove a child from the class.
        m_klas->Vraag(
            this, [naam](KlasBestand &bestand) { return bestand.Verwijder(naam); },
            [this, naam](qint64 weg) {
                const bool gelukt = weg >= 0;
                ToonMelding(gelukt ? QStringLiteral("De antwoorden van %1 zijn uit de klas gewist.")
                                         .arg(OpEenRegel(naam))
                                   : QStringLiteral("De antwoorden van %1 konden niet uit de klas "
                                                    "gewist worden; dat mag alleen de leerkracht.")
                                         .arg(OpEenRegel(naam)));
                emit Gewist(naam, gelukt);
                VraagKinderen();
            });
        return;
    }
    m_geschiedenis->Vraag(
        this, [naam](Geschiedenisbestand &bestand) { return bestand.Verwijder(naam); },
        [this, naam](qint64 weg) {
            const bool gelukt = weg >= 0;
            ToonMelding(
                gelukt ? QStringLiteral("De geschiedenis van %1 is gewist.").arg(OpEenRegel(naam))
                       : QStringLiteral("De geschiedenis van %1 kon niet gewist worden.")
                             .arg(OpEenRegel(naam)));
            emit Gewist(naam, gelukt);
            VraagKinderen();
        });
}
