// The progress window, offscreen, on a history seeded for the test: the child chosen, the chart's
// series, the sums to practise, the CSV and PNG files, removal after the question, the keyboard,
// names that are no plain words, and letters that fit at every scale (run at 150 % and 200 % too).
#include <QAccessible>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QValueAxis>
#include <cmath>
#include <memory>
#include <unistd.h>

#include "Geschiedenis.h"
#include "GeschiedenisBron.h"
#include "GeschiedenisPad.h"
#include "Kansenraster.h"
#include "Niveaugrafiek.h"
#include "OpMaat.h"
#include "Proefbestand.h"
#include "Proefgeschiedenis.h"
#include "Proefvenster.h"
#include "Programma.h"
#include "frmVoortgang.h"

namespace
{

const QString Anna = QStringLiteral("Anna");
const QString Bram = QStringLiteral("Bram");
// Quotes, a semicolon, a line break and an emoji: everything a CSV file must quote right.
const QString Zoe = QStringLiteral("Zoë \"Zon\"; 2e\nklas 🌞");

QLineSeries *Lijn(QChart *grafiek, const QString &naam)
{
    const auto reeksen = grafiek->series();
    for (QAbstractSeries *reeks : reeksen) {
        if (reeks->name() == naam)
            return qobject_cast<QLineSeries *>(reeks);
    }
    return nullptr;
}

QBarSet *Staven(QChart *grafiek)
{
    const auto reeksen = grafiek->series();
    for (QAbstractSeries *reeks : reeksen) {
        if (auto *staven = qobject_cast<QBarSeries *>(reeks))
            return staven->barSets().value(0);
    }
    return nullptr;
}

QStringList Kolom(const QTreeWidget *lijst, int kolom)
{
    QStringList teksten;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        teksten << lijst->topLevelItem(i)->text(kolom);
    return teksten;
}

// A source that answers what the test sets: one child, no days, and the "Op maat" picture given.
class VasteBron : public Voortgangsbron
{
public:
    explicit VasteBron(const OpMaatBeeld &beeld) : m_beeld(beeld) {}
    QString Titel() const override { return QStringLiteral("Voortgang"); }
    quint64 VraagKinderen() override
    {
        return Later([this](quint64 vraag) {
            emit Kinderen(vraag, {{Anna, QDateTime::currentDateTimeUtc(), {}}});
        });
    }
    quint64 VraagDagen(const QString &, const QDateTime &) override
    {
        return Later([this](quint64 vraag) { emit Dagen(vraag, {}); });
    }
    quint64 VraagOefenpunten(const QString &, const QDateTime &, qint64) override
    {
        return Later([this](quint64 vraag) { emit Oefenpunten(vraag, {}); });
    }
    quint64 VraagVerwijder(const QString &naam) override
    {
        return Later([this, naam](quint64 vraag) { emit Verwijderd(vraag, naam, false, {}); });
    }
    quint64 VraagOpMaat(const QString &) override
    {
        ++Gevraagd;
        return Later([this](quint64 vraag) { emit OpMaat(vraag, m_beeld); });
    }
    int Gevraagd = 0;

private:
    template <typename Antwoord> quint64 Later(Antwoord antwoord)
    {
        const quint64 vraag = VolgendeVraag();
        QTimer::singleShot(0, this, [antwoord, vraag] { antwoord(vraag); });
        return vraag;
    }
    OpMaatBeeld m_beeld;
};

// The ratings after every answer of `naam` that counted, replayed from the history at `pad`.
QList<QPointF> Herspeeld(const QString &pad, const QString &naam, OpMaatModel *nu = nullptr)
{
    Geschiedenisbestand bestand;
    bestand.Open(pad);
    QList<QPointF> punten;
    bestand.OpMaatVerloop(naam, [&](const Antwoordregel &, const OpMaatModel &model) {
        punten.append(QPointF(model.AantalAntwoorden(), model.Vaardigheid()));
        return true;
    });
    if (nu)
        bestand.OpMaatVan(naam, *nu);
    return punten;
}

QString CelNaam(QWidget *raster, int rij, int kolom)
{
    QAccessibleInterface *tabel = QAccessible::queryAccessibleInterface(raster);
    if (!tabel || !tabel->tableInterface())
        return QString();
    QAccessibleInterface *cel = tabel->tableInterface()->cellAt(rij, kolom);
    return cel ? cel->text(QAccessible::Name) : QString();
}

} // namespace

class TstVoortgang : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    QList<Antwoordregel> m_anna;
    QPointer<frmVoortgang> m_venster;

    QString Pad() const { return m_map->path() + QStringLiteral("/geschiedenis.sqlite"); }

    template <typename T> T *Deel(const char *naam) const
    {
        return m_venster->findChild<T *>(QString::fromLatin1(naam));
    }
    QChart *Grafiek() const { return Deel<QChartView>("picGrafiek")->chart(); }
    QChart *Niveau() const { return Deel<QChartView>("picNiveau")->chart(); }

    // The level's page of the child `naam`, once it is in.
    bool ToonNiveau(const QString &naam)
    {
        QSignalSpy getoond(m_venster.data(), &frmVoortgang::OpMaatGetoond);
        const bool ander = m_venster->GekozenKind() != naam;
        m_venster->KiesKind(naam);
        m_venster->KiesDeel(frmVoortgang::Deel::Niveau);
        // Her level may be in already: asked again, it comes again.
        if (!ander)
            m_venster->Ververs();
        return getoond.wait(60000) && m_venster->GekozenKind() == naam;
    }

    // The window on the seeded history, shown, with its first child and chart in.
    frmVoortgang *Open(const QString &pad = QString())
    {
        m_venster =
            new frmVoortgang(std::make_unique<GeschiedenisBron>(pad.isEmpty() ? Pad() : pad));
        QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
        m_venster->show();
        m_venster->activateWindow();
        if (!QTest::qWaitForWindowActive(m_venster))
            return nullptr;
        // The answer may have come in while the window became active.
        if (getoond.isEmpty() && !getoond.wait(60000))
            return nullptr;
        return m_venster;
    }

    // Until the window shows what was asked last.
    bool WachtOpVoortgang()
    {
        QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
        return getoond.wait(60000);
    }

private slots:
    void init();
    void cleanup();

    void kindEnGrafiek();
    void periode_data();
    void periode();
    void anderKindMetToetsen();
    void oefenNogEens();
    void csv();
    void csvGekozen();
    void png();
    void nieuwInDeGeschiedenis();
    void wissen_data();
    void wissen();
    void toetsenbord();
    void leesbaar();
    void leeg();
    void assen_data();
    void assen();
    void nieuwereVersie();
    void alleenGelezen();
    void langePeriode();
    void inDeToekomst();
    void naamAlsOpmaak();
    void vanuitDeTopTien();
    void alleenDitVenster();
    void programmaMetVoortgang();
    void niveauVerloop();
    void kansenVolgenHetModel();
    void niveauMetToetsen();
    void niveauZonderAntwoorden_data();
    void niveauZonderAntwoorden();
    void niveauGrafiekAlsPng();
    void niveauPasAlsHetGetoondWordt();
};

void TstVoortgang::init()
{
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
    const QDate vandaag = QDate::currentDate();
    m_anna = OefenDagen(Anna, vandaag, 40, 20, 7);
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    QCOMPARE(bestand.VoegToe(m_anna), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    QCOMPARE(bestand.VoegToe(OefenDagen(Bram, vandaag.addDays(-10), 5, 12, 8)),
             Geschiedenisbestand::Schrijfresultaat::Bewaard);
    // Zoë's answers are at noon yesterday; Anna's today: Anna practised last.
    QCOMPARE(bestand.VoegToe(OefenDagen(Zoe, vandaag.addDays(-1), 2, 6, 9)),
             Geschiedenisbestand::Schrijfresultaat::Bewaard);
}

void TstVoortgang::cleanup()
{
    delete m_venster;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_map.reset();
}

void TstVoortgang::kindEnGrafiek()
{
    QVERIFY(Open());
    // Every child recorded, by name, with her last day; the one who practised last is shown.
    const auto *kinderen = Deel<QTreeWidget>("lstKinderen");
    QCOMPARE(Kolom(kinderen, 0),
             (QStringList{Anna, Bram, QStringLiteral("Zoë \"Zon\"; 2e klas 🌞")}));
    const QDate vandaag = QDate::currentDate();
    QCOMPARE(Kolom(kinderen, 1),
             (QStringList{vandaag.toString(QStringLiteral("dd-MM-yyyy")),
                          vandaag.addDays(-10).toString(QStringLiteral("dd-MM-yyyy")),
                          vandaag.addDays(-1).toString(QStringLiteral("dd-MM-yyyy"))}));
    QCOMPARE(m_venster->GekozenKind(), Anna);
    QCOMPARE(kinderen->currentItem()->text(0), Anna);

    // The last month, day by day: the answers, the share right and the mean time of each day.
    QMap<QDate, QList<Antwoordregel>> perDag;
    for (const Antwoordregel &r : std::as_const(m_anna))
        perDag[r.Moment.toLocalTime().date()].append(r);
    const QDate eerste = vandaag.addMonths(-1).addDays(1);
    QChart *grafiek = Grafiek();
    QVERIFY(grafiek->title().contains(Anna));
    QBarSet *staven = Staven(grafiek);
    QLineSeries *goed = Lijn(grafiek, QStringLiteral("% goed"));
    QLineSeries *tijd = Lijn(grafiek, QStringLiteral("Gem. bedenktijd (s)"));
    QVERIFY(staven && goed && tijd);
    QCOMPARE(staven->count(), int(eerste.daysTo(vandaag)) + 1);
    QCOMPARE(goed->count(), staven->count());
    for (int i = 0; i < staven->count(); ++i) {
        const QList<Antwoordregel> dag = perDag.value(eerste.addDays(i));
        QCOMPARE(staven->at(i), double(dag.size()));
        int juist = 0;
        qint64 ms = 0;
        for (const Antwoordregel &r : dag) {
            juist += r.Juist ? 1 : 0;
            ms += r.DuurMs;
        }
        QCOMPARE(goed->at(i).x(), double(i));
        QCOMPARE(goed->at(i).y(), 100.0 * juist / dag.size());
        QVERIFY(qAbs(tijd->at(i).y() - double(ms) / dag.size() / 1000.0) < 1e-9);
    }
    // A date under every few bars, today's under the last; the whole period under them.
    auto *dagAs = qobject_cast<QCategoryAxis *>(grafiek->axes(Qt::Horizontal).value(0));
    QVERIFY(dagAs);
    const QStringList labels = dagAs->categoriesLabels();
    QVERIFY(labels.size() >= 4 && labels.size() <= 8);
    QCOMPARE(labels.last(), QLocale(QLocale::Dutch).toString(vandaag, QStringLiteral("d-M")));
    QCOMPARE(dagAs->endValue(labels.last()), double(staven->count() - 1));
    QCOMPARE(dagAs->titleText(), QStringLiteral("%1 tot en met %2")
                                     .arg(eerste.toString(QStringLiteral("dd-MM-yyyy")),
                                          vandaag.toString(QStringLiteral("dd-MM-yyyy"))));
}

void TstVoortgang::periode_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<int>("staven");
    QTest::addColumn<int>("punten"); // days practised in the period
    QTest::newRow("week") << "optWeek" << 7 << 7;
    QTest::newRow("all") << "optAlles" << 40 << 40;
    QTest::newRow("month")
        << "optMaand"
        << int(QDate::currentDate().addMonths(-1).addDays(1).daysTo(QDate::currentDate())) + 1
        << int(QDate::currentDate().addMonths(-1).addDays(1).daysTo(QDate::currentDate())) + 1;
}

void TstVoortgang::periode()
{
    QFETCH(QString, knop);
    QFETCH(int, staven);
    QFETCH(int, punten);
    QVERIFY(Open());
    if (knop == QLatin1String("optMaand")) {
        // From another period back to the month.
        Deel<QRadioButton>("optWeek")->click();
        QVERIFY(WachtOpVoortgang());
    }
    QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
    QTest::mouseClick(Deel<QRadioButton>(qPrintable(knop)), Qt::LeftButton);
    QVERIFY(getoond.wait(60000));
    QCOMPARE(Staven(Grafiek())->count(), staven);
    QCOMPARE(Lijn(Grafiek(), QStringLiteral("% goed"))->count(), punten);
    // A week's days by name and date, the last one today.
    if (knop == QLatin1String("optWeek")) {
        auto *dagAs = qobject_cast<QCategoryAxis *>(Grafiek()->axes(Qt::Horizontal).value(0));
        QCOMPARE(dagAs->categoriesLabels().size(), 7);
        QCOMPARE(dagAs->categoriesLabels().last(),
                 QLocale(QLocale::Dutch).toString(QDate::currentDate(), QStringLiteral("ddd d-M")));
    }
}

void TstVoortgang::anderKindMetToetsen()
{
    QVERIFY(Open());
    auto *kinderen = Deel<QTreeWidget>("lstKinderen");
    QVERIFY(kinderen->hasFocus());
    QTest::keyClick(kinderen, Qt::Key_Down);
    QVERIFY(WachtOpVoortgang());
    QCOMPARE(m_venster->GekozenKind(), Bram);
    QVERIFY(Grafiek()->title().contains(Bram));
    // Bram last practised ten days ago: the week shows nothing of him.
    Deel<QRadioButton>("optWeek")->click();
    QVERIFY(WachtOpVoortgang());
    QCOMPARE(Lijn(Grafiek(), QStringLiteral("% goed"))->count(), 0);
    QVERIFY(Grafiek()->title().startsWith(QLatin1String("Geen oefeningen")));
}

void TstVoortgang::oefenNogEens()
{
    QVERIFY(Open());
    // What the window lists is what the history answers for the four weeks up to her last day.
    Geschiedenisbestand bestand;
    QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
    const QList<Oefenpunt> punten = bestand.OefenNogEens(
        Anna, QDateTime(QDate::currentDate().addDays(1 - frmVoortgang::RecentDagen), QTime(0, 0)),
        frmVoortgang::TraagMs);
    QVERIFY(punten.size() >= 3);
    const auto *lijst = Deel<QTreeWidget>("lstOefen");
    QCOMPARE(lijst->topLevelItemCount(), punten.size());
    int vorige = INT_MAX;
    for (int i = 0; i < punten.size(); ++i) {
        const QTreeWidgetItem *rij = lijst->topLevelItem(i);
        QCOMPARE(rij->text(0), QString::number(punten.at(i).Doelgetal));
        QCOMPARE(rij->text(1), NiveauNaam(punten.at(i).Niveau));
        QCOMPARE(rij->text(2), QString::number(punten.at(i).Fout));
        QCOMPARE(rij->text(3), QString::number(punten.at(i).Traag));
        QCOMPARE(rij->text(4), QString::number(punten.at(i).Totaal));
        QVERIFY(rij->text(5).startsWith(punten.at(i).VaakstGemist));
        // Largest first.
        const int samen = rij->text(2).toInt() + rij->text(3).toInt();
        QVERIFY(samen <= vorige);
        vorige = samen;
    }
}

void TstVoortgang::csv()
{
    QVERIFY(Open());
    m_venster->KiesKind(Zoe);
    QVERIFY(WachtOpVoortgang());
    QCOMPARE(m_venster->GekozenKind(), Zoe);
    const QString pad = m_map->path() + QStringLiteral("/zoe.csv");
    QSignalSpy bewaard(m_venster.data(), &frmVoortgang::CsvBewaard);
    m_venster->BewaarCsv(pad);
    QVERIFY(bewaard.wait(60000));
    QCOMPARE(bewaard.first().at(1).toBool(), true);

    const QByteArray bytes = Inhoud(pad);
    // UTF-8 with a byte order mark, ";" between fields, CR LF after each record.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "Naam;Datum;Tijd;Doelgetal;Niveau;"));
    QVERIFY(bytes.endsWith("\r\n"));
    // The name quoted, its quotes doubled, its line break and emoji as they are.
    QVERIFY(bytes.contains("\r\n\"Zo\xC3\xAB \"\"Zon\"\"; 2e\nklas \xF0\x9F\x8C\x9E\";"));
    const QList<QStringList> records = LeesCsv(bytes.mid(3));
    QCOMPARE(records.size(), 1 + 12);
    const int seconden = records.first().indexOf(QStringLiteral("Bedenktijd (s)"));
    const int gegeven = records.first().indexOf(QStringLiteral("Gegeven getal"));
    QVERIFY(seconden > 0 && gegeven > 0);
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &record = records.at(i);
        QCOMPARE(record.size(), records.first().size());
        QCOMPARE(record.first(), Zoe);
        // A decimal comma, never a point.
        QVERIFY2(record.at(seconden).contains(QLatin1Char(',')), qPrintable(record.at(seconden)));
        QVERIFY(!record.at(seconden).contains(QLatin1Char('.')));
        QVERIFY(!record.at(gegeven).contains(QLatin1Char('.')));
    }
}

void TstVoortgang::csvGekozen()
{
    // The button opens the file chooser beside the window; the file chosen gets the answers.
    QVERIFY(Open());
    QSignalSpy bewaard(m_venster.data(), &frmVoortgang::CsvBewaard);
    Deel<QPushButton>("cmdCsv")->click();
    QFileDialog *kies = nullptr;
    QTRY_VERIFY((kies = m_venster->findChild<QFileDialog *>()) && kies->isVisible());
    QVERIFY(kies->selectedFiles().value(0).endsWith(QLatin1String(".csv")));
    QVERIFY(kies->selectedFiles().value(0).contains(Anna));
    const QString pad = m_map->path() + QStringLiteral("/gekozen.csv");
    kies->selectFile(pad);
    QVERIFY(QMetaObject::invokeMethod(kies, "accept"));
    QVERIFY(bewaard.wait(60000));
    QCOMPARE(bewaard.first().at(0).toString(), pad);
    QCOMPARE(bewaard.first().at(1).toBool(), true);
    QVERIFY(Inhoud(pad).contains("Anna;"));
}

void TstVoortgang::nieuwInDeGeschiedenis()
{
    // Another copy of the program records a child while the window is open: F5 shows her.
    QVERIFY(Open());
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->topLevelItemCount(), 3);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(OefenDagen(QStringLiteral("Daan"), QDate::currentDate(), 1, 2, 4)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QSignalSpy kinderen(m_venster.data(), &frmVoortgang::KinderenGetoond);
    QTest::keyClick(m_venster.data(), Qt::Key_F5);
    QVERIFY(kinderen.wait(60000));
    QVERIFY(Kolom(Deel<QTreeWidget>("lstKinderen"), 0).contains(QStringLiteral("Daan")));
}

void TstVoortgang::png()
{
    QVERIFY(Open());
    const QString pad = m_map->path() + QStringLiteral("/grafiek.png");
    QVERIFY(m_venster->BewaarPng(pad));
    QVERIFY(Inhoud(pad).startsWith("\x89PNG\r\n\x1A\n"));
    const QImage beeld(pad);
    const QWidget *grafiek = Deel<QChartView>("picGrafiek");
    QCOMPARE(beeld.size(), grafiek->size() * grafiek->devicePixelRatioF());
    // Not an empty picture: the bars' blue is in it.
    bool blauw = false;
    for (int y = 0; y < beeld.height() && !blauw; y += 2)
        for (int x = 0; x < beeld.width() && !blauw; x += 2)
            blauw = beeld.pixelColor(x, y) == QColor(70, 120, 190);
    QVERIFY(blauw);
    // A folder that does not exist is said, not hidden.
    QVERIFY(!m_venster->BewaarPng(m_map->path() + QStringLiteral("/nergens/grafiek.png")));
    QVERIFY(Deel<QLabel>("lblMelding")->text().contains(QLatin1String("niet")));
}

void TstVoortgang::wissen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja: removed") << true;
    QTest::newRow("Nee: kept") << false;
}

void TstVoortgang::wissen()
{
    QFETCH(bool, ja);
    QVERIFY(Open());
    m_venster->KiesKind(Bram);
    QVERIFY(WachtOpVoortgang());
    QSignalSpy gewist(m_venster.data(), &frmVoortgang::Gewist);
    QSignalSpy kinderen(m_venster.data(), &frmVoortgang::KinderenGetoond);
    {
        Beantwoorder antwoord(ja ? QMessageBox::Yes : QMessageBox::No);
        QTest::mouseClick(Deel<QPushButton>("cmdWissen"), Qt::LeftButton);
        // The question is open beside the window, which goes on meanwhile.
        QTRY_COMPARE(antwoord.Boxen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(antwoord.Boxen.first().Titel, QStringLiteral("Geschiedenis wissen"));
        QVERIFY(antwoord.Boxen.first().Tekst.contains(Bram));
        // Nothing is removed by a key pressed by accident.
        QCOMPARE(antwoord.Boxen.first().Standaard, QMessageBox::No);
    }
    EigenVerbinding db(Pad());
    auto aantal = [&](const QString &naam) {
        return db
            .Waarde(QStringLiteral("SELECT count(*) FROM antwoord JOIN kind ON kind.id = "
                                   "antwoord.kind WHERE kind.naam = ?"),
                    {naam})
            .toInt();
    };
    if (ja) {
        QVERIFY(gewist.wait(60000));
        QCOMPARE(gewist.first().at(0).toString(), Bram);
        QCOMPARE(gewist.first().at(1).toBool(), true);
        QVERIFY(kinderen.wait(60000));
        QCOMPARE(Kolom(Deel<QTreeWidget>("lstKinderen"), 0).size(), 2);
        QVERIFY(!Kolom(Deel<QTreeWidget>("lstKinderen"), 0).contains(Bram));
        QCOMPARE(aantal(Bram), 0);
    } else {
        QCOMPARE(gewist.count(), 0);
        QCOMPARE(m_venster->GekozenKind(), Bram);
        QCOMPARE(aantal(Bram), 60);
    }
    QCOMPARE(aantal(Anna), 800);
}

void TstVoortgang::toetsenbord()
{
    QVERIFY(Open());
    // Tab goes through the window in reading order, past the chart.
    QStringList volgorde;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        volgorde << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(volgorde, (QStringList{"qt_tabwidget_tabbar", "optMaand", "lstOefen", "cmdCsv",
                                    "cmdPng", "cmdWissen", "cmdSluiten", "lstKinderen"}));
    // Alt with the underlined letter.
    QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
    QTest::keyClick(m_venster.data(), Qt::Key_W, Qt::AltModifier);
    QVERIFY(getoond.wait(60000));
    QVERIFY(Deel<QRadioButton>("optWeek")->isChecked());
    QCOMPARE(m_venster->GekozenPeriode(), frmVoortgang::Periode::Week);
    QTest::keyClick(m_venster.data(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstOefen"));
    // Return presses the button with the focus; Escape closes the window.
    Deel<QPushButton>("cmdSluiten")->setFocus();
    QSignalSpy klaar(m_venster.data(), &QDialog::finished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(klaar.count(), 1);
    QVERIFY(!m_venster->isVisible());
    m_venster->show();
    QVERIFY(QTest::qWaitForWindowActive(m_venster));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(klaar.count(), 2);
    QVERIFY(!m_venster->isVisible());
}

void TstVoortgang::leesbaar()
{
    // At every scale (CTest runs this at 100 %, 150 % and 200 %): the window fits a small laptop
    // screen at 150 % (1366 by 768 is 910 by 512, less a panel) and the screen it is on, where
    // that is larger; no caption, heading or button text is cut off.
    QVERIFY(Open());
    const QSize kleinste = m_venster->minimumSizeHint();
    QVERIFY2(kleinste.width() <= 900 && kleinste.height() <= 470,
             qPrintable(QStringLiteral("%1x%2").arg(kleinste.width()).arg(kleinste.height())));
    const QRect scherm = m_venster->screen()->availableGeometry();
    if (scherm.width() >= kleinste.width() && scherm.height() >= kleinste.height())
        QVERIFY2(scherm.contains(m_venster->geometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                        .arg(m_venster->width())
                                                                        .arg(m_venster->height())
                                                                        .arg(scherm.width())
                                                                        .arg(scherm.height())));
    const auto knoppen = m_venster->findChildren<QAbstractButton *>();
    for (const QAbstractButton *knop : knoppen) {
        if (!knop->isVisible())
            continue;
        QVERIFY2(knop->width() >= knop->sizeHint().width(), qPrintable(knop->text()));
        QVERIFY2(knop->height() >= knop->sizeHint().height(), qPrintable(knop->text()));
    }
    const auto labels = m_venster->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (!label->isVisible() || label->wordWrap())
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (const char *lijst : {"lstKinderen", "lstOefen"}) {
        const auto *boom = Deel<QTreeWidget>(lijst);
        for (int kolom = 0; kolom < boom->columnCount(); ++kolom) {
            const QString kop = boom->headerItem()->text(kolom);
            QVERIFY2(boom->header()->sectionSize(kolom) >=
                         boom->header()->fontMetrics().horizontalAdvance(kop),
                     qPrintable(kop));
        }
    }
    QVERIFY(Deel<QChartView>("picGrafiek")->height() >=
            Deel<QChartView>("picGrafiek")->minimumHeight());
}

void TstVoortgang::leeg()
{
    // No history yet: the window says so and offers nothing to save or remove.
    QVERIFY(Open(m_map->path() + QStringLiteral("/leeg/geschiedenis.sqlite")));
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->topLevelItemCount(), 0);
    QCOMPARE(Grafiek()->title(), QStringLiteral("Nog geen oefeningen bewaard"));
    for (const char *knop : {"cmdCsv", "cmdPng", "cmdWissen"})
        QVERIFY2(!Deel<QPushButton>(knop)->isEnabled(), knop);
    QVERIFY(Deel<QPushButton>("cmdSluiten")->isEnabled());
}

void TstVoortgang::assen_data()
{
    QTest::addColumn<int>("aantal"); // answers of one day
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
    QTest::newRow("40") << 40;
}

void TstVoortgang::assen()
{
    // A child's first day: the axes count in whole steps, never "0 0 0 0 0 1"; and a screen
    // reader, which cannot read the chart, finds its title and the day's figures.
    QFETCH(int, aantal);
    const QString kees = QStringLiteral("Kees");
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(OefenDagen(kees, QDate::currentDate(), 1, aantal, 3)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QVERIFY(Open());
    // He may have practised last, and be shown already.
    if (m_venster->GekozenKind() != kees) {
        m_venster->KiesKind(kees);
        QVERIFY(WachtOpVoortgang());
    }
    const auto assen = Grafiek()->axes(Qt::Vertical);
    QCOMPARE(assen.size(), 3);
    for (QAbstractAxis *as : assen) {
        auto *waarden = qobject_cast<QValueAxis *>(as);
        QVERIFY(waarden);
        const double stap = (waarden->max() - waarden->min()) / (waarden->tickCount() - 1);
        QVERIFY2(stap >= 1 && stap == std::floor(stap),
                 qPrintable(QStringLiteral("%1: %2 to %3 in %4 ticks")
                                .arg(waarden->titleText())
                                .arg(waarden->min())
                                .arg(waarden->max())
                                .arg(waarden->tickCount())));
    }
    QCOMPARE(Staven(Grafiek())->at(Staven(Grafiek())->count() - 1), double(aantal));
    const auto *grafiek = Deel<QChartView>("picGrafiek");
    QCOMPARE(grafiek->accessibleName(), QStringLiteral("Voortgang van Kees"));
    QVERIFY2(grafiek->accessibleDescription().startsWith(
                 QStringLiteral("%1: %2 oefening")
                     .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))
                     .arg(aantal)),
             qPrintable(grafiek->accessibleDescription()));
}

void TstVoortgang::nieuwereVersie()
{
    // A newer Zwenteren's history is shown, said, and never changed: removing fails plainly.
    {
        EigenVerbinding db(Pad());
        QVERIFY(db.Voer(QStringLiteral("PRAGMA user_version = 9")).isEmpty());
    }
    QVERIFY(Open());
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->topLevelItemCount(), 3);
    QVERIFY(Deel<QLabel>("lblMelding")->text().contains(QLatin1String("nieuwere versie")));
    // Nothing can be removed from it: the button says so by being off.
    QVERIFY(!Deel<QPushButton>("cmdWissen")->isEnabled());
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->topLevelItemCount(), 3);
}

void TstVoortgang::alleenGelezen()
{
    // A history that may not be written here (another user's file; a read-only folder) is shown
    // whole, with a note that it cannot be changed, and nothing offers to remove it.
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(QFile::encodeName(Pad()).constData(), 65534, 65534), 0);
    else
        QVERIFY(
            QFile::setPermissions(m_map->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto terug = qScopeGuard([&] {
        QFile::setPermissions(m_map->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    });
    QVERIFY(Open());
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->topLevelItemCount(), 3);
    const QString melding = Deel<QLabel>("lblMelding")->text();
    QVERIFY2(melding.contains(QLatin1String("alleen gelezen")) &&
                 melding.contains(QLatin1String("niet veranderd")),
             qPrintable(melding));
    QVERIFY(!Deel<QPushButton>("cmdWissen")->isEnabled());
    QVERIFY(Deel<QPushButton>("cmdCsv")->isEnabled());
}

void TstVoortgang::langePeriode()
{
    // Two years of practice under "alles": a bar per month, not 730 bars in one block, and the
    // dates with their year.
    const QString lange = QStringLiteral("Lange");
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(OefenDagen(lange, QDate::currentDate().addDays(1), 730, 1, 5)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QVERIFY(Open());
    // The one who practised last may be shown already.
    if (m_venster->GekozenKind() != lange) {
        m_venster->KiesKind(lange);
        QVERIFY(WachtOpVoortgang());
    }
    Deel<QRadioButton>("optAlles")->click();
    QVERIFY(WachtOpVoortgang());
    QBarSet *staven = Staven(Grafiek());
    QVERIFY2(staven->count() >= 24 && staven->count() <= 26,
             qPrintable(QString::number(staven->count())));
    double samen = 0;
    for (int i = 0; i < staven->count(); ++i)
        samen += staven->at(i);
    QCOMPARE(samen, 730.0);
    auto *as = qobject_cast<QCategoryAxis *>(Grafiek()->axes(Qt::Horizontal).value(0));
    QVERIFY(as->titleText().startsWith(QLatin1String("per maand")));
    const QStringList labels = as->categoriesLabels();
    QVERIFY(labels.size() <= 8);
    for (const QString &label : labels)
        QVERIFY2(QRegularExpression(QStringLiteral("\\d{4}$")).match(label).hasMatch(),
                 qPrintable(label));
    // A year and a few weeks: a bar per week.
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QVERIFY(bestand.Verwijder(lange) > 0);
        QCOMPARE(bestand.VoegToe(OefenDagen(lange, QDate::currentDate(), 100, 1, 5)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
    m_venster->Ververs();
    QVERIFY(getoond.wait(60000));
    as = qobject_cast<QCategoryAxis *>(Grafiek()->axes(Qt::Horizontal).value(0));
    QVERIFY2(as->titleText().startsWith(QLatin1String("per week")), qPrintable(as->titleText()));
    QVERIFY(Staven(Grafiek())->count() <= 16);
}

void TstVoortgang::inDeToekomst()
{
    // Answers dated after today (a clock set wrong) count in the chart as in the list and the
    // sums to practise.
    const QString later = QStringLiteral("Later");
    const QDate overmorgen = QDate::currentDate().addDays(2);
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(OefenDagen(later, overmorgen, 1, 9, 6)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QVERIFY(Open());
    // The one who practised last may be shown already.
    if (m_venster->GekozenKind() != later) {
        m_venster->KiesKind(later);
        QVERIFY(WachtOpVoortgang());
    }
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->currentItem()->text(1),
             overmorgen.toString(QStringLiteral("dd-MM-yyyy")));
    QBarSet *staven = Staven(Grafiek());
    QCOMPARE(staven->at(staven->count() - 1), 9.0);
    int oefenTotaal = 0;
    const auto *oefen = Deel<QTreeWidget>("lstOefen");
    for (int i = 0; i < oefen->topLevelItemCount(); ++i)
        oefenTotaal += oefen->topLevelItem(i)->text(4).toInt();
    QVERIFY(oefenTotaal > 0 && oefenTotaal <= 9);
    auto *as = qobject_cast<QCategoryAxis *>(Grafiek()->axes(Qt::Horizontal).value(0));
    QVERIFY(as->titleText().endsWith(overmorgen.toString(QStringLiteral("dd-MM-yyyy"))));
}

void TstVoortgang::naamAlsOpmaak()
{
    // A name that looks like markup is shown as the letters it is, in the chart and the question.
    const QString naam = QStringLiteral("<b>Vet</b> & <img src=\"x.png\">");
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(Pad()).Staat, Geschiedenisbestand::Toestand::Open);
        QCOMPARE(bestand.VoegToe(OefenDagen(naam, QDate::currentDate().addDays(1), 1, 3, 10)),
                 Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    QVERIFY(Open());
    QCOMPARE(m_venster->GekozenKind(), naam);
    QCOMPARE(Deel<QTreeWidget>("lstKinderen")->currentItem()->text(0), naam);
    QVERIFY(Grafiek()->title().contains(naam.toHtmlEscaped()));
    Qt::TextFormat opmaak = Qt::RichText;
    {
        Beantwoorder antwoord(QMessageBox::No);
        antwoord.BijBox = [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                opmaak = box->textFormat();
        };
        Deel<QPushButton>("cmdWissen")->click();
        QTRY_COMPARE(antwoord.Boxen.size(), 1);
        QVERIFY(antwoord.Boxen.first().Tekst.contains(naam));
    }
    QCOMPARE(opmaak, Qt::PlainText);
}

void TstVoortgang::vanuitDeTopTien()
{
    // The top-ten list's button opens the progress window over the list, on the program's
    // history, with the child who just played chosen.
    Proefmap map;
    QVERIFY(map.Klaar());
    map.Ctx.SpelerNaam = Bram;
    map.Ctx.Historie = std::make_unique<Geschiedenis>(Pad());
    auto *lijst = new frmScores1(map.Ctx);
    lijst->show();
    QVERIFY(QTest::qWaitForWindowExposed(lijst));
    QVERIFY(lijst->cmdVoortgang->isVisible());
    QVERIFY(lijst->cmdVoortgang->width() >= lijst->cmdVoortgang->sizeHint().width());
    QTest::mouseClick(lijst->cmdVoortgang, Qt::LeftButton);
    QPointer<frmVoortgang> venster = lijst->findChild<frmVoortgang *>();
    QVERIFY(venster);
    QVERIFY(venster->isVisible());
    QCOMPARE(venster->windowModality(), Qt::WindowModal);
    QSignalSpy getoond(venster.data(), &frmVoortgang::VoortgangGetoond);
    QVERIFY(getoond.wait(60000));
    QCOMPARE(venster->GekozenKind(), Bram);
    QVERIFY(venster->findChild<QChartView *>(QStringLiteral("picGrafiek"))
                ->chart()
                ->title()
                .contains(Bram));
    delete lijst;
}

void TstVoortgang::alleenDitVenster()
{
    // zwenteren --voortgang: this window alone; no start-up window, no drill, no sound.
    Context ctx;
    ctx.Historie = std::make_unique<Geschiedenis>(Pad());
    m_venster = Programma::StartVoortgang(ctx);
    QVERIFY(m_venster);
    QSignalSpy getoond(m_venster.data(), &frmVoortgang::VoortgangGetoond);
    QVERIFY(getoond.wait(60000));
    QStringList zichtbaar;
    for (QWidget *venster : QApplication::topLevelWidgets()) {
        if (venster->isVisible())
            zichtbaar << QString::fromLatin1(venster->metaObject()->className());
    }
    QCOMPARE(zichtbaar, QStringList{QStringLiteral("frmVoortgang")});
    QVERIFY(m_venster->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(static_cast<StilleAudio &>(*ctx.Geluid).StartMuziekKeren, 0);
    QCOMPARE(m_venster->GekozenKind(), Anna);
    delete m_venster;
}

void TstVoortgang::programmaMetVoortgang()
{
    // The program itself, as the launcher's second action starts it: the progress window opens
    // the history named on the command line, and the program waits for the parent.
    const QString pad = m_map->path() + QStringLiteral("/tweede profiel/geschiedenis.sqlite");
    QProcess programma;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("HOME"), m_map->path());
    programma.setProcessEnvironment(omgeving);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(ZW_PROGRAMMA),
                    {QStringLiteral("--voortgang"), QStringLiteral("--geschiedenis"), pad});
    QVERIFY(programma.waitForStarted());
    auto stop = qScopeGuard([&] {
        programma.kill();
        programma.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pad) || programma.state() != QProcess::Running,
                             60000);
    QVERIFY2(programma.state() == QProcess::Running, programma.readAll().constData());
    QVERIFY(QFileInfo::exists(pad));
    // Nothing of the drill: no score file was looked for in this home.
    QVERIFY(!QFileInfo::exists(m_map->path() + QStringLiteral("/.local/share/TELVIX")));
}

QTEST_MAIN(TstVoortgang)
#include "tst_voortgang.moc"

void TstVoortgang::niveauVerloop()
{
    // Her level over time: one point after every answer that counted, as replaying her history
    // gives it; a long history is thinned, evenly, and still ends at her last answer.
    QVERIFY(Open());
    QVERIFY(ToonNiveau(Bram));
    const QList<QPointF> bram = Herspeeld(Pad(), Bram);
    QCOMPARE(bram.size(), 5 * 12);
    QLineSeries *lijn = Lijn(Niveau(), Niveaugrafiek::LijnNaam());
    QVERIFY(lijn);
    QCOMPARE(lijn->points(), bram);
    QCOMPARE(Niveau()->title(), QStringLiteral("Niveau van Bram in de loop van de tijd"));
    QVERIFY(Deel<QChartView>("picNiveau")->isVisible());
    const auto *as = qobject_cast<QValueAxis *>(Niveau()->axes(Qt::Vertical).value(0));
    QVERIFY(as);
    QCOMPARE(as->titleText(), QStringLiteral("niveau"));
    QVERIFY(as->min() <= 0 && as->max() >= 0);
    // A screen reader hears where she started and where she is.
    QVERIFY(Deel<QChartView>("picNiveau")
                ->accessibleDescription()
                .contains(QStringLiteral("na 60 oefeningen")));

    QVERIFY(ToonNiveau(Anna));
    const QList<QPointF> anna = Herspeeld(Pad(), Anna);
    QCOMPARE(anna.size(), 40 * 20);
    const QList<QPointF> getoond = Lijn(Niveau(), Niveaugrafiek::LijnNaam())->points();
    QVERIFY(getoond.size() <= NiveauVerloop::MaxPunten);
    QVERIFY(getoond.size() >= NiveauVerloop::MaxPunten / 2);
    QCOMPARE(getoond.last(), anna.last());
    for (const QPointF &punt : getoond)
        QCOMPARE(punt, anna.at(int(punt.x()) - 1));
}

void TstVoortgang::kansenVolgenHetModel()
{
    // Every cell: her chance on that target and level as her stored ratings give it, in text, in
    // its accessible name and in its colour.
    QVERIFY(Open());
    QVERIFY(ToonNiveau(Anna));
    OpMaatModel nu;
    Herspeeld(Pad(), Anna, &nu);
    QVERIFY(nu.AantalAntwoorden() > 0);
    auto *raster = Deel<Kansenraster>("grdKansen");
    QVERIFY(raster->isVisible());
    QCOMPARE(raster->rowCount(), 30);
    QCOMPARE(raster->columnCount(), 4);
    QSet<int> standen;
    for (int doelgetal = 1; doelgetal <= 30; ++doelgetal) {
        for (int niveau = 1; niveau <= 4; ++niveau) {
            const double kans = nu.Kans(doelgetal, niveau);
            const QTableWidgetItem *cel = raster->item(doelgetal - 1, niveau - 1);
            const QString procent = QStringLiteral("%1 %").arg(qRound(100 * kans));
            QCOMPARE(cel->text(), procent);
            const auto stand = Kansenraster::StandVan(kans);
            standen.insert(int(stand));
            QCOMPARE(cel->background().color(), Kansenraster::Kleur(stand));
            const QString zin = CelNaam(raster, doelgetal - 1, niveau - 1);
            QVERIFY2(zin.startsWith(QStringLiteral("tot %1, %2: %3 kans, ")
                                        .arg(doelgetal)
                                        .arg(Kansenraster::NiveauTekst(niveau), procent)),
                     qPrintable(zin));
        }
    }
    // Her grid shows what she has mastered as well as what is still too hard.
    QVERIFY(standen.contains(int(Kansenraster::Stand::Beheerst)));
    QVERIFY(standen.contains(int(Kansenraster::Stand::TeMoeilijk)));
    QCOMPARE(CelNaam(raster, 11, 1).left(22), QStringLiteral("tot 12, één decimaal: "));

    // A new child's grid, as a fixed case: "tot 10" in whole numbers is her next step.
    OpMaatBeeld nieuw;
    nieuw.ZetKansen(OpMaatModel());
    raster->Toon(nieuw);
    QCOMPARE(raster->item(9, 0)->text(), QStringLiteral("73 %"));
    QCOMPARE(CelNaam(raster, 9, 0),
             QStringLiteral("tot 10, hele getallen: 73 % kans, volgende stap"));
    QCOMPARE(raster->item(0, 0)->background().color(),
             Kansenraster::Kleur(Kansenraster::Stand::Beheerst));
    QCOMPARE(raster->item(29, 3)->background().color(),
             Kansenraster::Kleur(Kansenraster::Stand::TeMoeilijk));
    // The legend names every colour.
    const auto teksten = Deel<QWidget>("Legenda")->findChildren<QLabel *>();
    QStringList legenda;
    for (const QLabel *label : teksten)
        legenda << label->text();
    for (const char *stand :
         {"beheerst: ", "bijna beheerst: ", "volgende stap: ", "nog te moeilijk: "})
        QVERIFY2(legenda.join(QLatin1Char('|')).contains(QLatin1String(stand)), stand);
}

void TstVoortgang::niveauMetToetsen()
{
    // Alt+N shows her level; Tab reaches the grid, the arrow keys go from cell to cell and the
    // line under it says each cell in words; Tab goes on to the buttons.
    QVERIFY(Open());
    QVERIFY(ToonNiveau(Anna));
    QTest::keyClick(m_venster.data(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(!Deel<Kansenraster>("grdKansen")->isVisible());
    QTest::keyClick(m_venster.data(), Qt::Key_N, Qt::AltModifier);
    QVERIFY(Deel<Kansenraster>("grdKansen")->isVisible());
    Deel<QTreeWidget>("lstKinderen")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("qt_tabwidget_tabbar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *raster = Deel<Kansenraster>("grdKansen");
    QCOMPARE(QApplication::focusWidget(), raster);
    // She starts where every child starts: "tot 10", whole numbers.
    QCOMPARE(raster->currentRow(), 9);
    QCOMPARE(raster->currentColumn(), 0);
    QTest::keyClick(raster, Qt::Key_Down);
    QTest::keyClick(raster, Qt::Key_Down);
    QTest::keyClick(raster, Qt::Key_Right);
    QCOMPARE(raster->currentRow(), 11);
    QCOMPARE(raster->currentColumn(), 1);
    const QString zin = Deel<QLabel>("lblKans")->text();
    QVERIFY2(zin.startsWith(QStringLiteral("tot 12, één decimaal: ")), qPrintable(zin));
    QCOMPARE(CelNaam(raster, 11, 1), zin);
    QTest::keyClick(raster, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCsv"));
    // Back to the exercises: Alt+D.
    QTest::keyClick(m_venster.data(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(Deel<QChartView>("picGrafiek")->isVisible());
    QVERIFY(!raster->isVisible());
}

void TstVoortgang::niveauZonderAntwoorden_data()
{
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("fout");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("no answers yet")
        << 0 << QString() << QStringLiteral("Van Anna zijn nog geen oefeningen bewaard");
    QTest::newRow("source error") << 5
                                  << QStringLiteral("Het niveau van Anna kon niet gelezen worden.")
                                  << QStringLiteral("Het niveau van Anna kon niet gelezen worden.");
}

void TstVoortgang::niveauZonderAntwoorden()
{
    // Nothing to show: a plain sentence in its place, never an empty chart or a grid of guesses.
    QFETCH(int, aantal);
    QFETCH(QString, fout);
    QFETCH(QString, tekst);
    OpMaatBeeld beeld;
    if (aantal > 0) {
        beeld.Aantal = aantal;
        beeld.Verloop = {{1, QDateTime::currentDateTimeUtc(), 0.5}};
        beeld.ZetKansen(OpMaatModel());
    }
    beeld.Fout = fout;
    m_venster = new frmVoortgang(std::make_unique<VasteBron>(beeld));
    QSignalSpy getoond(m_venster.data(), &frmVoortgang::OpMaatGetoond);
    m_venster->show();
    m_venster->KiesDeel(frmVoortgang::Deel::Niveau);
    QVERIFY(getoond.wait(60000));
    QCOMPARE(m_venster->GekozenKind(), Anna);
    const auto *uitleg = Deel<QLabel>("lblNiveau");
    QVERIFY2(uitleg->text().startsWith(tekst), qPrintable(uitleg->text()));
    QVERIFY(uitleg->isVisible());
    QVERIFY(!Deel<QChartView>("picNiveau")->isVisible());
    QVERIFY(!Deel<Kansenraster>("grdKansen")->isVisible());
    // No chart on this page, so none to save.
    QVERIFY(!Deel<QPushButton>("cmdPng")->isEnabled());
}

void TstVoortgang::niveauGrafiekAlsPng()
{
    // On the level's page the picture saved is her level's chart.
    QVERIFY(Open());
    QVERIFY(ToonNiveau(Anna));
    QVERIFY(Deel<QPushButton>("cmdPng")->isEnabled());
    const QString pad = m_map->path() + QStringLiteral("/niveau.png");
    QVERIFY(m_venster->BewaarPng(pad));
    const QImage beeld(pad);
    const QWidget *grafiek = Deel<QChartView>("picNiveau");
    QCOMPARE(beeld.size(), grafiek->size() * grafiek->devicePixelRatioF());
}

void TstVoortgang::niveauPasAlsHetGetoondWordt()
{
    // Her level is worked out from all her answers: only asked once its page is chosen, once.
    OpMaatBeeld beeld;
    beeld.Aantal = 1;
    beeld.Verloop = {{1, QDateTime::currentDateTimeUtc(), 0.5}};
    beeld.ZetKansen(OpMaatModel());
    auto bron = std::make_unique<VasteBron>(beeld);
    VasteBron *vast = bron.get();
    m_venster = new frmVoortgang(std::move(bron));
    QSignalSpy voortgang(m_venster.data(), &frmVoortgang::VoortgangGetoond);
    m_venster->show();
    QVERIFY(voortgang.wait(60000));
    QCOMPARE(vast->Gevraagd, 0);
    QSignalSpy niveau(m_venster.data(), &frmVoortgang::OpMaatGetoond);
    m_venster->KiesDeel(frmVoortgang::Deel::Niveau);
    QVERIFY(niveau.wait(60000));
    QCOMPARE(vast->Gevraagd, 1);
    QVERIFY(Deel<Kansenraster>("grdKansen")->isVisible());
    m_venster->KiesDeel(frmVoortgang::Deel::Oefeningen);
    m_venster->KiesDeel(frmVoortgang::Deel::Niveau);
    QCOMPARE(vast->Gevraagd, 1);
}
