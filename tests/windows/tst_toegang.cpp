// What lets every child see, reach and hear the program: the scale that fills the screen, the
// judgement box beside what it judges, balanced lines, a tree a screen reader can follow, the
// keyboard way to every tool, and reading aloud.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "KlikBeeld.h"
#include "KnopBeeld.h"
#include "Koppeling.h"
#include "Ontwerp.h"
#include "Proefvenster.h"
#include "Uitspraak.h"
#include "Voorkeuren.h"
#include "Voorlezer.h"
#include "frmVoortgang.h"
#include "frmZwenteren.h"

namespace
{

// A voice that says nothing and remembers what it was asked, and how many effects had been
// played by then.
class ProefVoorlezer : public Voorlezer
{
public:
    ProefVoorlezer(bool beschikbaar, std::function<int()> effecten)
        : m_beschikbaar(beschikbaar), m_effecten(std::move(effecten))
    {
    }
    bool Beschikbaar() const override { return m_beschikbaar && m_gezocht; }
    bool Gezocht() const override { return m_gezocht; }
    // A voice that is found some time after it was asked for.
    void LaatZoeken() { m_gezocht = false; }
    void Vind()
    {
        m_gezocht = true;
        emit Gevonden(m_beschikbaar);
    }
    int Zeg(const QString &tekst) override
    {
        Gezegd << tekst;
        EffectenBijZeggen << m_effecten();
        Ids << Gezegd.size();
        return Ids.last();
    }
    void Stop() override { ++Gestopt; }
    // What was asked last has been said; or, late, what was asked as `id`.
    void ZegKlaar(int id = 0) { emit Voorlezer::Gezegd(id ? id : Ids.last()); }

    QStringList Gezegd;
    QList<int> EffectenBijZeggen;
    QList<int> Ids; // what Zeg returned, in order
    int Gestopt = 0;

private:
    bool m_beschikbaar;
    bool m_gezocht = true;
    std::function<int()> m_effecten;
};

// Sound whose effects go on until the test ends them.
class LangeEffecten : public StilleAudio
{
public:
    void SpeelGeluid(const GeluidBuffer &) override { ++Gespeeld; }
    int Gespeeld = 0;
};

// Every accessible object below `ouder`, depth first.
void Verzamel(QAccessibleInterface *ouder, QList<QAccessibleInterface *> &alle)
{
    for (int i = 0; i < ouder->childCount(); ++i) {
        if (QAccessibleInterface *kind = ouder->child(i)) {
            alle << kind;
            Verzamel(kind, alle);
        }
    }
}

} // namespace

class TstToegang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kiesSchaal_data();
    void kiesSchaal();
    void eigenSchaal_data();
    void eigenSchaal();
    void balanceer_data();
    void balanceer();
    void plaatsBuiten_data();
    void plaatsBuiten();
    // Run by CTest on screens of 800x600, 1280x1024 and 1920x1080 at 100, 150 and 200 %.
    void oordeelInZicht();
    // Run by CTest on a screen of 1920x1080, before any other window.
    void grootScherm();
    // Run by CTest on screens of 800x600 and 1920x1080 (also at 200 %), before any other window.
    void vensterInMidden_data();
    void vensterInMidden();
    void schermlezer();
    void vensterBoom_data();
    void vensterBoom();
    void gereedschapMetToetsen_data();
    void gereedschapMetToetsen();
    void gereedschapMetTab_data();
    void gereedschapMetTab();
    void naamVraag();
    void hulpMetToetsen_data();
    void hulpMetToetsen();
    void koppelingenMetToetsen_data();
    void koppelingenMetToetsen();
    void infoTerugMetToetsen();
    void voorlezen_data();
    void voorlezen();
    void voorlezenVanafDeStart_data();
    void voorlezenVanafDeStart();
    void voorlezenLaatEinde();
    void vraagVoorSchermlezer();
    void voorlezenZonderStem_data();
    void voorlezenZonderStem();
    void keuzesBlijven();

private:
    Hoofd MaakVenster() { return m_map->MaakHoofdvenster(m_venster); }
    // The window a tool opens with Return, once it is there and takes the keys; else null.
    template <typename Venster> static Venster *OpenMetToetsen(KnopBeeld *tool)
    {
        tool->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tool, Qt::Key_Return);
        const QList<Venster *> vensters = Vensters<Venster>();
        if (vensters.size() != 1 ||
            !QTest::qWaitFor([&] { return vensters.first()->isActiveWindow(); }))
            return nullptr;
        return vensters.first();
    }
    const Oefenstaat &Staat() const { return m_venster->LeesDril().Staat(); }

    std::unique_ptr<Proefmap> m_map;
    QPointer<frmZwenteren> m_venster;
};

void TstToegang::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TstToegang::init()
{
    m_map = std::make_unique<Proefmap>();
    QVERIFY(m_map->Klaar());
}

void TstToegang::cleanup()
{
    delete m_venster;
    m_map.reset();
}

void TstToegang::kiesSchaal_data()
{
    QTest::addColumn<QSize>("beschikbaar"); // the screen without its panels, pixels at 100 %
    QTest::addColumn<double>("schaal");
    QTest::newRow("640x480") << QSize(640, 480) << 0.75;
    QTest::newRow("800x600") << QSize(800, 600) << 1.0;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.25;
    QTest::newRow("1024x768, panel") << QSize(1024, 738) << 1.0;
    QTest::newRow("1280x1024, panel") << QSize(1280, 994) << 1.5;
    QTest::newRow("1366x768, panel") << QSize(1366, 738) << 1.0;
    QTest::newRow("1440x900, panel") << QSize(1440, 870) << 1.25;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.75;
    QTest::newRow("1920x1080, panel") << QSize(1920, 1050) << 1.75;
    QTest::newRow("1920x1200, panel") << QSize(1920, 1170) << 2.0;
    QTest::newRow("2560x1440, panel") << QSize(2560, 1410) << 2.25;
    QTest::newRow("3840x2160, panel") << QSize(3840, 2130) << 3.5;
    QTest::newRow("1080x1920 upright") << QSize(1080, 1890) << 1.25;
    // A desktop that already doubles the pixels gives half the room in its own pixels.
    QTest::newRow("3840x2160 at 200 %") << QSize(1920, 1065) << 1.75;
    // The user's own QT_SCALE_FACTOR=2 on 1920x1080: less room than the design needs.
    QTest::newRow("1920x1080 with QT_SCALE_FACTOR=2") << QSize(960, 540) << 0.75;
}

void TstToegang::kiesSchaal()
{
    QFETCH(QSize, beschikbaar);
    QFETCH(double, schaal);
    QCOMPARE(Ontwerp::KiesSchaal(beschikbaar), schaal);
    // The windows fit at the scale chosen, and a step more would not fit.
    const QSize ontwerp = Ontwerp::OntwerpMaat();
    QVERIFY(ontwerp.width() * schaal <= beschikbaar.width());
    QVERIFY(ontwerp.height() * schaal + Ontwerp::VensterRand <= beschikbaar.height());
    const double meer = schaal + 0.25;
    QVERIFY(ontwerp.width() * meer > beschikbaar.width() ||
            ontwerp.height() * meer + Ontwerp::VensterRand > beschikbaar.height());
    // On the most common screen the exercise and its photo take most of its height.
    if (beschikbaar.width() == 1920 && beschikbaar.height() >= 1050)
        QVERIFY(ontwerp.height() * schaal >= 0.8 * 1080);
}

void TstToegang::eigenSchaal_data()
{
    QTest::addColumn<QByteArray>("variabele");
    QTest::addColumn<QByteArray>("waarde");
    QTest::addColumn<bool>("eigen");
    QTest::newRow("none") << QByteArray() << QByteArray() << false;
    QTest::newRow("QT_SCALE_FACTOR") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1") << true;
    QTest::newRow("QT_SCALE_FACTOR empty")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray() << false;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("2") << true;
}

void TstToegang::eigenSchaal()
{
    QFETCH(QByteArray, variabele);
    QFETCH(QByteArray, waarde);
    QFETCH(bool, eigen);
    if (!variabele.isEmpty())
        qputenv(variabele.constData(), waarde);
    const bool gevonden = Ontwerp::EigenSchaal();
    if (!variabele.isEmpty())
        qunsetenv(variabele.constData());
    QCOMPARE(gevonden, eigen);
    // "Groot scherm" off, or a window already on screen: the scale stays as it is.
    QCOMPARE(Ontwerp::ZetSchaalBijStart(false), 1.0);
}

void TstToegang::balanceer_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("breedteEm");
    QTest::addColumn<int>("regels"); // lines of the longest sentence
    const QString som = QStringLiteral("Je moet 13,154 bij 16,846 tellen om 30 te krijgen.");
    QTest::newRow("fits") << som << 40.0 << 1;
    QTest::newRow("two lines") << som << 20.0 << 2;
    QTest::newRow("three lines") << som << 12.0 << 3;
    QTest::newRow("with line breaks")
        << QStringLiteral("Je antwoord is JUIST.\r\n\r\n") + som << 20.0 << 2;
    QTest::newRow("one long word") << QStringLiteral("Zwenteren") << 2.0 << 1;
}

void TstToegang::balanceer()
{
    QFETCH(QString, tekst);
    QFETCH(double, breedteEm);
    QFETCH(int, regels);
    const QFontMetricsF maat(Ontwerp::Arial(Ontwerp::BerichtPunten));
    const double breedte = breedteEm * maat.horizontalAdvance(u'M');
    const QString uit = Ontwerp::Balanceer(tekst, maat, breedte);

    // Nothing but the breaks is changed, and the text's own breaks stay.
    QString terug = uit;
    terug.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
    QCOMPARE(terug, tekst);
    QCOMPARE(uit.count(QStringLiteral("\r\n")), tekst.count(QStringLiteral("\r\n")));

    const QStringList alinea = uit.split(QLatin1Char('\n')).last().split(QChar::LineSeparator);
    QCOMPARE(alinea.size(), regels);
    double breedst = 0;
    double smalst = 1e9;
    for (const QString &regel : alinea) {
        const double b = maat.horizontalAdvance(regel);
        if (alinea.size() > 1 || !regel.contains(QLatin1Char(' ')))
            breedst = qMax(breedst, b);
        smalst = qMin(smalst, b);
        // No line of one lone word, where the sentence has words to share.
        if (alinea.size() > 1)
            QVERIFY2(regel.contains(QLatin1Char(' ')), qPrintable(regel));
    }
    if (alinea.size() > 1) {
        QVERIFY(breedst <= breedte);
        // Balanced: the shortest line is at least half as wide as the longest.
        QVERIFY2(smalst >= breedst / 2, qPrintable(alinea.join(QLatin1Char('|'))));
    }
}

void TstToegang::plaatsBuiten_data()
{
    QTest::addColumn<QRect>("scherm");
    QTest::addColumn<QRect>("vrij");
    QTest::addColumn<QString>("kant"); // where the box lands: rechts, onder, links, boven, geen
    const QRect scherm(0, 0, 800, 600);
    QTest::newRow("room on the right") << scherm << QRect(50, 80, 280, 300) << "rechts";
    QTest::newRow("only below") << scherm << QRect(50, 80, 700, 150) << "onder";
    QTest::newRow("only on the left") << scherm << QRect(450, 0, 340, 600) << "links";
    QTest::newRow("only above") << scherm << QRect(0, 420, 800, 180) << "boven";
    QTest::newRow("nowhere") << scherm << QRect(100, 100, 600, 400) << "geen";
    QTest::newRow("second screen")
        << QRect(1920, 0, 1280, 1024) << QRect(1980, 100, 300, 300) << "rechts";
}

void TstToegang::plaatsBuiten()
{
    QFETCH(QRect, scherm);
    QFETCH(QRect, vrij);
    QFETCH(QString, kant);
    // A box of 300 x 200 at its widest; narrower, it grows taller, down to 200 x 300.
    const auto maat = [](int breedte) {
        const int b = qBound(200, breedte, 300);
        return QSize(b, 60000 / b);
    };
    bool gelukt = false;
    const QRect vak = Ontwerp::PlaatsBuiten(scherm, vrij, 8, maat, &gelukt);
    QVERIFY(scherm.contains(vak));
    QCOMPARE(gelukt, kant != QLatin1String("geen"));
    if (!gelukt)
        return;
    QVERIFY(!vak.intersects(vrij.marginsAdded(QMargins(7, 7, 7, 7))));
    if (kant == QLatin1String("rechts"))
        QVERIFY(vak.left() > vrij.right() && vak.top() == vrij.top());
    else if (kant == QLatin1String("onder"))
        QVERIFY(vak.top() > vrij.bottom());
    else if (kant == QLatin1String("links"))
        QVERIFY(vak.right() < vrij.left());
    else
        QVERIFY(vak.bottom() < vrij.top());
}

void TstToegang::oordeelInZicht()
{
    // The main window as the program shows it, filling the screen; every kind of judgement,
    // the longest sums included.
    const QByteArray verwacht = qgetenv("ZW_VRIJ"); // alles, knoppen or empty
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->ToonGemaximaliseerd();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w.opt4->setChecked(true);
    w.HScroll1->setValue(30);
    w.cmdInstellen->click();
    const QRect scherm = w->screen()->availableGeometry();

    Beantwoorder sluiter;
    QList<QRect> knoppen;
    QList<QRect> alles;
    sluiter.BijBox = [&] {
        QRect k;
        for (QPushButton *knop : w.cmdAntwoord)
            k |= QRect(knop->mapToGlobal(QPoint(0, 0)), knop->size());
        knoppen << k;
        QRect a = k;
        for (QWidget *deel :
             {static_cast<QWidget *>(w.imgControle), static_cast<QWidget *>(w.lblTijd),
              static_cast<QWidget *>(w.lblTijd2)})
            a |= QRect(deel->mapToGlobal(QPoint(0, 0)), deel->size());
        alles << a;
    };
    for (int n = 0; n < 4; ++n) {
        const int knop = n % 2 ? Staat().Positie : (Staat().Positie + 1) % 4;
        QTest::mouseClick(w.cmdAntwoord[knop], Qt::LeftButton);
        QTRY_COMPARE(w.lblAantalOef->text(), QString::number(n + 2));
    }
    QCOMPARE(sluiter.Boxen.size(), 4);
    for (int i = 0; i < sluiter.Boxen.size(); ++i) {
        const auto &box = sluiter.Boxen.at(i);
        const QString waar = QStringLiteral("box %1 at %2,%3 %4x%5 on %6x%7")
                                 .arg(box.Titel)
                                 .arg(box.Vak.x())
                                 .arg(box.Vak.y())
                                 .arg(box.Vak.width())
                                 .arg(box.Vak.height())
                                 .arg(scherm.width())
                                 .arg(scherm.height());
        // Its title bar on the screen always; the whole box where the screen is large enough.
        QVERIFY2(scherm.contains(box.Vak.topLeft()), qPrintable(waar));
        if (!verwacht.isEmpty())
            QVERIFY2(scherm.contains(box.Vak), qPrintable(waar));
        if (verwacht == "alles")
            QVERIFY2(!box.Vak.intersects(alles.at(i)), qPrintable(waar));
        if (verwacht == "alles" || verwacht == "knoppen")
            QVERIFY2(!box.Vak.intersects(knoppen.at(i)), qPrintable(waar));
        // Every sentence in balanced lines, none ending in a lone word (a screen half the
        // window's size has room for a word or two to a line).
        if (verwacht.isEmpty())
            continue;
        for (const QString &alinea : box.Getoond.split(QLatin1Char('\n'))) {
            const QStringList regels = alinea.split(QChar::LineSeparator);
            for (const QString &regel : regels)
                QVERIFY2(regels.size() == 1 || regel.trimmed().contains(QLatin1Char(' ')),
                         qPrintable(box.Getoond));
        }
    }
}

// The scale chosen at the start, in a process of its own on a screen of a fixed size, with or
// without the user's QT_SCALE_FACTOR: the largest step at which the main window fits the screen,
// counting the user's factor; the stage centred across a wider screen; letters and pictures
// scaled with the design, sharp; and what a screen reader is told of a control's place is where
// it is.
void TstToegang::grootScherm()
{
    QScreen *scherm = QGuiApplication::primaryScreen();
    const QRect ruimte = scherm->availableGeometry();
    const double schaal = Ontwerp::ZetSchaalBijStart(true);
    QCOMPARE(schaal, Ontwerp::KiesSchaal(ruimte.size()));
    if (scherm->size() * scherm->devicePixelRatio() == QSize(1920, 1080))
        QCOMPARE(schaal, scherm->devicePixelRatio() == 1 ? 1.75 : 0.75);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->ToonGemaximaliseerd();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Qt's own scale is the user's alone.
    QCOMPARE(w->devicePixelRatioF(), scherm->devicePixelRatio());

    // Every control of the stage lies on the screen, the tool bar and the photo included.
    const auto opScherm = [](const QWidget *deel) {
        return QRect(deel->mapToGlobal(QPoint(0, 0)), deel->size());
    };
    for (const QWidget *deel : std::initializer_list<const QWidget *>{
             w.imgInfo, w.imgSluiten, w.img01, w.cmdAntwoord[0], w.cmdAntwoord[3]})
        QVERIFY2(ruimte.contains(opScherm(deel)), qPrintable(deel->objectName()));
    // They take the screen's height: at least 80 % of it on the most common screen.
    const int onder = opScherm(w.img01).bottom();
    if (schaal == 1.75)
        QVERIFY2(onder >= 0.8 * 1080 - 1, qPrintable(QString::number(onder)));
    // The stage across the middle of a window wider than it.
    const int links = w.imgInfo->parentWidget()->x();
    const int rechts = w->width() - links - int(Ontwerp::OntwerpMaat().width() * schaal);
    QVERIFY2(qAbs(links - qMax(0, rechts)) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(links).arg(rechts)));
    // The letters and the pictures at the design's scale; the pictures from their 2x files from
    // a density of 1.5 on, and the help text composed at the density.
    QCOMPARE(w.cmdAntwoord[0]->font().pointSizeF(), 18 * schaal);
    const double dichtheid = scherm->devicePixelRatio() * schaal;
    QCOMPARE(w.imgInfo->Beeld().width(), dichtheid >= 1.5 ? 84 : 42);
    QCOMPARE(w.imgInfo->Beeld().deviceIndependentSize(), QSizeF(42, 42) * schaal);
    frmHelp help(m_map->Ctx.Mappen.DataBestand(QStringLiteral("Help.txt")));
    QCOMPARE(help.Beeld().devicePixelRatio(), dichtheid);
    QCOMPARE(help.Beeld().width(), qRound(Ontwerp::Px(8415) * scherm->devicePixelRatio()));
    // A screen reader is told the places where the controls are.
    for (const QWidget *deel :
         std::initializer_list<const QWidget *>{w.imgInfo, w.img01, w.cmdAntwoord[2]}) {
        QAccessibleInterface *toegang =
            QAccessible::queryAccessibleInterface(const_cast<QWidget *>(deel));
        QVERIFY(toegang);
        QCOMPARE(toegang->rect(), opScherm(deel));
    }
}

void TstToegang::vensterInMidden_data()
{
    QTest::addColumn<bool>("afscheid");
    QTest::newRow("farewell") << true;
    QTest::newRow("information") << false;
}

void TstToegang::vensterInMidden()
{
    QFETCH(bool, afscheid);
    QScreen *scherm = QGuiApplication::primaryScreen();
    const QRect ruimte = scherm->availableGeometry();
    // The scale the main window takes on this screen.
    const double schaal = Ontwerp::ZetSchaalBijStart(true);
    QPointer<QWidget> venster;
    QList<QWidget *> delen;
    QList<double> punten; // the design's letter size of each
    if (afscheid) {
        auto *einde = new frmEinde(m_map->Ctx);
        einde->Timer1->stop();
        einde->ToonGemaximaliseerd();
        venster = einde;
        delen = {einde->lblNaam, einde->Label1};
        punten = {20.25, 15.75};
    } else {
        auto *info = new frmGebruik(m_map->Ctx, nullptr);
        info->ToonGemaximaliseerd();
        venster = info;
        delen = {info->lblMail, info->lblURL, info->Text2, info->cmdSluit};
        punten = {12, 12, 9.75, 9.75};
    }
    QVERIFY(QTest::qWaitForWindowExposed(venster));
    // The design's stage across the middle of the window, at the design's scale.
    const QWidget *toneel = delen.first()->parentWidget();
    QCOMPARE(toneel->parentWidget()->size(), venster->size());
    const int links = toneel->x();
    const int rechts = venster->width() - links - int(Ontwerp::OntwerpMaat().width() * schaal);
    QVERIFY2(qAbs(links - qMax(0, rechts)) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(links).arg(rechts)));
    for (int i = 0; i < delen.size(); ++i) {
        QWidget *deel = delen.at(i);
        QCOMPARE(deel->parentWidget(), toneel);
        QCOMPARE(deel->font().pointSizeF(), punten.at(i) * schaal);
        // Whole on the screen, and a screen reader told where it is.
        const QRect opScherm(deel->mapToGlobal(QPoint(0, 0)), deel->size());
        QVERIFY2(ruimte.contains(opScherm), qPrintable(deel->objectName()));
        QAccessibleInterface *toegang = QAccessible::queryAccessibleInterface(deel);
        QVERIFY(toegang);
        QCOMPARE(toegang->rect(), opScherm);
    }
    if (!afscheid) {
        // A link's focus frame as thick as the design's scale makes it, and no thicker.
        auto *link = static_cast<frmGebruik *>(venster.data())->lblMail;
        link->setFocus(Qt::TabFocusReason);
        const QImage beeld = link->grab().toImage();
        const qreal dpr = beeld.devicePixelRatio();
        const int dik = int(Ontwerp::Dikte(2) * dpr);
        QCOMPARE(Ontwerp::Dikte(2), std::max(1.0, std::round(2 * schaal)));
        for (int d = 0; d < dik; ++d)
            QCOMPARE(beeld.pixelColor(d, beeld.height() / 2), Ontwerp::FocusKleur());
        QVERIFY(beeld.pixelColor(dik + int(dpr), beeld.height() / 2) != Ontwerp::FocusKleur());
    }
    delete venster;
}

void TstToegang::schermlezer()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QAccessibleInterface *venster = QAccessible::queryAccessibleInterface(w);
    QVERIFY(venster);
    // A fixed name, not the scrolling title.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(venster->text(QAccessible::Name), QStringLiteral("Zwenteren"));
        m_map->Klok().Verder(600);
    }
    QVERIFY(w->windowTitle() != QStringLiteral("Zwenteren"));

    // Every tool a button with its name, which a screen reader can press; the music's a toggle
    // that tells whether it is on.
    const std::pair<KnopBeeld *, const char *> tools[] = {
        {w.imgInfo, "Over TELVIX"},       {w.imgMuziek, "Muziek aan of uit"},
        {w.imgMuziek2, "Muziek kiezen"},  {w.imgHelp, "Help: uitleg"},
        {w.imgInstellen, "Instellingen"}, {w.imgSluiten, "Afsluiten"}};
    for (const auto &[knop, naam] : tools) {
        QAccessibleInterface *tool = QAccessible::queryAccessibleInterface(knop);
        const bool schakelaar = knop == w.imgMuziek;
        QCOMPARE(tool->role(), schakelaar ? QAccessible::CheckBox : QAccessible::Button);
        QCOMPARE(bool(tool->state().checkable), schakelaar);
        QCOMPARE(tool->text(QAccessible::Name), QString::fromUtf8(naam));
        QVERIFY(tool->actionInterface());
        QVERIFY(tool->actionInterface()->actionNames().contains(
            schakelaar ? QAccessibleActionInterface::toggleAction()
                       : QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface *instellen = QAccessible::queryAccessibleInterface(w.imgInstellen);
    instellen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(w.fraInstellen->isVisible());
    w.cmdInstellen->click();

    // The question, then the four answers in reading order, named by what they show.
    QList<QAccessibleInterface *> alle;
    Verzamel(venster, alle);
    const auto plaats = [&alle](QObject *object) {
        for (int i = 0; i < alle.size(); ++i)
            if (alle.at(i)->object() == object)
                return i;
        return -1;
    };
    int vorige = -1;
    for (QObject *deel : std::initializer_list<QObject *>{
             w.lblOpdracht1, w.lblVraag, w.lblOpdracht2, w.lblVraag2, w.cmdAntwoord[0],
             w.cmdAntwoord[1], w.cmdAntwoord[2], w.cmdAntwoord[3]}) {
        const int hier = plaats(deel);
        QVERIFY2(hier > vorige, qPrintable(deel->objectName()));
        vorige = hier;
    }
    for (QPushButton *knop : w.cmdAntwoord)
        QCOMPARE(alle.at(plaats(knop))->text(QAccessible::Name), knop->text());
    QCOMPARE(alle.at(plaats(w.lblVraag2))->text(QAccessible::Name), Staat().Getal2);
    QCOMPARE(alle.at(plaats(w.img01))->text(QAccessible::Name), QStringLiteral("foto"));

    // Every picture that is a control has a name; the diploma is no control at all.
    for (QAccessibleInterface *deel : std::as_const(alle)) {
        if (deel->role() == QAccessible::Graphic || deel->role() == QAccessible::Button)
            QVERIFY2(!deel->text(QAccessible::Name).isEmpty(),
                     qPrintable(deel->object()->objectName()));
    }
    QVERIFY(!w->findChild<QLabel *>(QStringLiteral("img02")));

    // The sign after an answer, and the box's text.
    Beantwoorder sluiter;
    QString teken;
    QString boxTekst;
    sluiter.BijBox = [&] {
        teken = QAccessible::queryAccessibleInterface(w.imgControle)->text(QAccessible::Name);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QList<QAccessibleInterface *> inBox;
        if (box)
            Verzamel(QAccessible::queryAccessibleInterface(box), inBox);
        for (QAccessibleInterface *deel : std::as_const(inBox))
            if (deel->role() == QAccessible::StaticText)
                boxTekst += deel->text(QAccessible::Name);
    };
    QTest::mouseClick(w.cmdAntwoord[Staat().Positie], Qt::LeftButton);
    QTRY_COMPARE(sluiter.Boxen.size(), 1);
    QCOMPARE(teken, QStringLiteral("juist"));
    QVERIFY(boxTekst.contains(QStringLiteral("Je antwoord is JUIST.")));
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QTest::mouseClick(w.cmdAntwoord[(Staat().Positie + 1) % 4], Qt::LeftButton);
    QTRY_COMPARE(sluiter.Boxen.size(), 2);
    QCOMPARE(teken, QStringLiteral("niet juist"));
}

void TstToegang::vensterBoom_data()
{
    QTest::addColumn<QString>("venster");
    for (const char *venster :
         {"start", "drill", "help", "information", "question", "top ten", "farewell", "progress"})
        QTest::newRow(venster) << QString::fromLatin1(venster);
}

void TstToegang::vensterBoom()
{
    // Every window a child or parent meets, as a screen reader finds it: a name for the window,
    // for every control that does something and for every picture it shows.
    QFETCH(QString, venster);
    QWidget *w = nullptr;
    std::unique_ptr<frmVoortgang> voortgang;
    if (venster == QLatin1String("start")) {
        auto *intro = new frmIntro(m_map->Ctx);
        intro->Timer1->stop();
        w = intro;
    } else if (venster == QLatin1String("drill")) {
        const Hoofd hoofd = MaakVenster();
        QVERIFY(hoofd);
        hoofd.imgInstellen->click();
        hoofd.imgMuziek2->click();
        w = hoofd;
    } else if (venster == QLatin1String("help")) {
        auto *help = new frmHelp(m_map->Ctx.Mappen.DataBestand(QStringLiteral("Help.txt")));
        help->tmrVeld->stop();
        while (help->cmdEinde->isHidden())
            help->tmrVeld_Timer();
        w = help;
    } else if (venster == QLatin1String("information")) {
        w = new frmGebruik(m_map->Ctx, nullptr);
    } else if (venster == QLatin1String("question")) {
        const Hoofd hoofd = MaakVenster();
        QVERIFY(hoofd);
        hoofd.imgSluiten->click();
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        w = QApplication::activeModalWidget();
    } else if (venster == QLatin1String("top ten")) {
        auto *lijst = new frmScores1(m_map->Ctx);
        QTRY_COMPARE(lijst->lstScores->item(0)->text().left(7), QStringLiteral("1. Piet"));
        // A rank read as a sentence, not as columns of spaces.
        QAccessibleInterface *rang =
            QAccessible::queryAccessibleInterface(lijst->lstScores)->child(0);
        QVERIFY(rang);
        QCOMPARE(rang->text(QAccessible::Name), QStringLiteral("1. Piet, score 20, niveau 2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(lijst->lstScores)
                     ->child(3)
                     ->text(QAccessible::Name),
                 QStringLiteral("4. nog niemand"));
        w = lijst;
    } else if (venster == QLatin1String("farewell")) {
        auto *einde = new frmEinde(m_map->Ctx);
        einde->Timer1->stop();
        w = einde;
    } else {
        m_map->Ctx.Historie =
            std::make_unique<Geschiedenis>(m_map->Pad() + QStringLiteral("/geschiedenis.sqlite"));
        voortgang =
            std::make_unique<frmVoortgang>(frmVoortgang::BronVoor(*m_map->Ctx.Historie, nullptr));
        w = voortgang.get();
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QAccessibleInterface *boom = QAccessible::queryAccessibleInterface(w);
    QVERIFY(!boom->text(QAccessible::Name).trimmed().isEmpty());
    QList<QAccessibleInterface *> alle;
    Verzamel(boom, alle);
    const QList<QAccessible::Role> doen = {
        QAccessible::Button,  QAccessible::Link,  QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::List,    QAccessible::Tree,  QAccessible::Table,    QAccessible::ScrollBar,
        QAccessible::Graphic, QAccessible::Slider};
    QStringList naamloos;
    for (QAccessibleInterface *deel : std::as_const(alle)) {
        // An empty label read by another's name (its frame's title) says what is not there.
        auto *label = qobject_cast<QLabel *>(deel->object());
        if (!deel->state().invisible && label && label->text().isEmpty() &&
            label->accessibleName().isEmpty() && !deel->text(QAccessible::Name).isEmpty())
            naamloos
                << QStringLiteral("empty label read as \"%1\"").arg(deel->text(QAccessible::Name));
        if (deel->state().invisible || !doen.contains(deel->role()))
            continue;
        // A text box's own scroll bars are part of it.
        bool inVak = false;
        for (QObject *o = deel->object(); o && !inVak; o = o->parent())
            inVak = o != deel->object() && qobject_cast<QAbstractScrollArea *>(o);
        if (deel->role() == QAccessible::ScrollBar && inVak)
            continue;
        if (deel->text(QAccessible::Name).trimmed().isEmpty())
            naamloos << QStringLiteral("%1 (%2)").arg(
                deel->object() ? QString::fromLatin1(deel->object()->metaObject()->className())
                               : QString(),
                QString::number(deel->role()));
    }
    QVERIFY2(naamloos.isEmpty(), qPrintable(naamloos.join(QStringLiteral(", "))));
    if (venster == QLatin1String("question"))
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
}

void TstToegang::gereedschapMetToetsen_data()
{
    QTest::addColumn<int>("stappen"); // arrow keys to the right from the first tool
    QTest::addColumn<QString>("tool");
    QTest::newRow("info") << 0 << "imgInfo";
    QTest::newRow("music") << 1 << "imgMuziek";
    QTest::newRow("music choice") << 2 << "imgMuziek2";
    QTest::newRow("help") << 3 << "imgHelp";
    QTest::newRow("settings") << 4 << "imgInstellen";
    QTest::newRow("stop") << 5 << "imgSluiten";
    QTest::newRow("past the end") << 7 << "imgSluiten";
}

void TstToegang::gereedschapMetToetsen()
{
    QFETCH(int, stappen);
    QFETCH(QString, tool);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    const auto toets = [w](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == w ? focus : static_cast<QWidget *>(w), k, m);
    };
    // From the last answer, Tab goes to the tool bar's first tool; the arrows go along it.
    w.cmdAntwoord[3]->setFocus(Qt::TabFocusReason);
    toets(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.imgInfo));
    for (int i = 0; i < stappen; ++i)
        toets(Qt::Key_Right);
    auto *gekozen = w->findChild<KnopBeeld *>(tool);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(gekozen));
    // Tab goes on from there, Shift+Tab comes back to the same tool.
    toets(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != gekozen);
    toets(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(gekozen));
    // The keys 1 to 4 still answer while a tool has the focus.
    {
        Beantwoorder sluiter;
        toets(Qt::Key_2);
        QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
        QTRY_VERIFY(w->isActiveWindow());
    }
    gekozen->setFocus(Qt::TabFocusReason);

    // Return opens the tool.
    Beantwoorder sluiter(QMessageBox::No);
    const int muziek = m_map->Geluid().MuziekToestand();
    toets(Qt::Key_Return);
    if (tool == QLatin1String("imgInfo")) {
        QTRY_COMPARE(Vensters<frmGebruik>().size(), 1);
    } else if (tool == QLatin1String("imgMuziek")) {
        QVERIFY(m_map->Geluid().MuziekToestand() != muziek);
    } else if (tool == QLatin1String("imgMuziek2")) {
        QVERIFY(w.fraMuziek->isVisible());
        // The keys go on in the panel: a tune with the arrows, O.K. with Tab and Return.
        QVERIFY(w.fraMuziek->isAncestorOf(QApplication::focusWidget()));
        toets(Qt::Key_Down);
        for (int i = 0; i < 3 && QApplication::focusWidget() != w.cmdMuziekKeuze; ++i)
            toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmdMuziekKeuze));
        toets(Qt::Key_Return);
        QVERIFY(!w.fraMuziek->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.imgMuziek2));
    } else if (tool == QLatin1String("imgHelp")) {
        QCOMPARE(Vensters<frmHelp>().size(), 1);
    } else if (tool == QLatin1String("imgInstellen")) {
        QVERIFY(w.fraInstellen->isVisible());
        // The target with the arrows, then Tab on to "Sluiten" and Return.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.HScroll1));
        toets(Qt::Key_Right);
        QCOMPARE(w.lblVraag->text(), QStringLiteral("11"));
        for (int i = 0; i < 12 && QApplication::focusWidget() != w.cmdInstellen; ++i)
            toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmdInstellen));
        toets(Qt::Key_Return);
        QVERIFY(!w.fraInstellen->isVisible());
        QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));
        QCOMPARE(w->LeesDril().Staat().Getal1, QStringLiteral("11"));
    } else {
        QTRY_VERIFY(Afscheid());
    }
}

void TstToegang::gereedschapMetTab_data()
{
    QTest::addColumn<int>("tabs"); // Tab presses from the last answer
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("toets");
    for (const auto &[toets, naam] :
         {std::pair{int(Qt::Key_Space), "Space"}, std::pair{int(Qt::Key_Return), "Return"}}) {
        const QString bij = QStringLiteral(", ") + QLatin1String(naam);
        QTest::newRow(qPrintable(QStringLiteral("music choice") + bij))
            << 3 << "imgMuziek2" << toets;
        QTest::newRow(qPrintable(QStringLiteral("help") + bij)) << 4 << "imgHelp" << toets;
        QTest::newRow(qPrintable(QStringLiteral("settings") + bij)) << 5 << "imgInstellen" << toets;
        QTest::newRow(qPrintable(QStringLiteral("stop") + bij)) << 6 << "imgSluiten" << toets;
    }
}

void TstToegang::gereedschapMetTab()
{
    QFETCH(int, tabs);
    QFETCH(QString, tool);
    QFETCH(int, toets);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    auto *gekozen = w->findChild<KnopBeeld *>(tool);
    QVERIFY(gekozen);
    // Every tool is a control a screen reader is told can take the keys.
    for (KnopBeeld *knop :
         {w.imgInfo, w.imgMuziek, w.imgMuziek2, w.imgHelp, w.imgInstellen, w.imgSluiten})
        QVERIFY2(QAccessible::queryAccessibleInterface(knop)->state().focusable,
                 qPrintable(knop->objectName()));
    const QImage zonder = gekozen->grab().toImage();

    // Tab alone goes from the answers over the tools in their order, one at a time.
    w.cmdAntwoord[3]->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(gekozen));
    QAccessibleInterface *toegang = QAccessible::queryAccessibleInterface(gekozen);
    QVERIFY(toegang->state().focused);
    // The tool that has the keys shows it: a navy frame round its picture.
    const QImage met = gekozen->grab().toImage();
    const QPoint rand(met.width() / 2, int(met.devicePixelRatio()));
    QCOMPARE(met.pixelColor(rand), Ontwerp::FocusKleur());
    QVERIFY(zonder.pixelColor(rand) != Ontwerp::FocusKleur());

    // The key opens it, as a click does.
    Beantwoorder sluiter(QMessageBox::No);
    QTest::keyClick(gekozen, Qt::Key(toets));
    if (tool == QLatin1String("imgMuziek2")) {
        QVERIFY(w.fraMuziek->isVisible());
    } else if (tool == QLatin1String("imgHelp")) {
        QCOMPARE(Vensters<frmHelp>().size(), 1);
    } else if (tool == QLatin1String("imgInstellen")) {
        QVERIFY(w.fraInstellen->isVisible());
    } else {
        QTRY_VERIFY(Afscheid());
        QCOMPARE(sluiter.Boxen.size(), 1);
    }
}

void TstToegang::naamVraag()
{
    // The first thing a child reads, in the letters of the boxes.
    auto *intro = new frmIntro(m_map->Ctx);
    QPointer<QInputDialog> vraag;
    connect(intro, &frmIntro::NaamGevraagd, this, [&vraag](QInputDialog *v) { vraag = v; });
    intro->show();
    QTRY_VERIFY(vraag);
    const auto delen = vraag->findChildren<QWidget *>();
    for (QWidget *deel : delen)
        if (qobject_cast<QLabel *>(deel) || qobject_cast<QAbstractButton *>(deel))
            QVERIFY2(QFontInfo(deel->font()).pointSizeF() >= Ontwerp::BerichtPunten - 0.01,
                     qPrintable(deel->objectName()));
    vraag->reject();
    // Gone, with the start window, before the fixture clears the windows away.
    QTRY_VERIFY(!vraag);
    // The drill takes the keys, also where no window manager hands them over.
    QCOMPARE(Vensters<frmZwenteren>().size(), 1);
    QTRY_VERIFY(Vensters<frmZwenteren>().first()->isActiveWindow());
}

void TstToegang::hulpMetToetsen_data()
{
    QTest::addColumn<bool>("uitgelezen"); // the first pass has ended, "Sluiten" shows
    QTest::addColumn<int>("toets");
    QTest::addColumn<Qt::KeyboardModifiers>("toetsen");
    const Qt::KeyboardModifiers geen = Qt::NoModifier;
    QTest::newRow("Escape while it scrolls") << false << int(Qt::Key_Escape) << geen;
    QTest::newRow("Return on Sluiten") << true << int(Qt::Key_Return) << geen;
    QTest::newRow("Enter on Sluiten")
        << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space on Sluiten") << true << int(Qt::Key_Space) << geen;
    QTest::newRow("Escape with Sluiten") << true << int(Qt::Key_Escape) << geen;
}

void TstToegang::hulpMetToetsen()
{
    QFETCH(bool, uitgelezen);
    QFETCH(int, toets);
    QFETCH(Qt::KeyboardModifiers, toetsen);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    // Help opened from the tool bar with the keys: the keys go on in the help window.
    QPointer<frmHelp> help = OpenMetToetsen<frmHelp>(w.imgHelp);
    QVERIFY(help);
    help->tmrVeld->stop();

    // A screen reader finds the whole text of the scroll, and "Sluiten" as a button it can
    // press.
    QAccessibleInterface *tekst = nullptr;
    QList<QAccessibleInterface *> delen;
    Verzamel(QAccessible::queryAccessibleInterface(help), delen);
    for (QAccessibleInterface *deel : std::as_const(delen))
        if (deel->text(QAccessible::Name) == QLatin1String("Uitleg"))
            tekst = deel;
    QVERIFY(tekst);
    QVERIFY(tekst->text(QAccessible::Description).contains(help->Regels.first()));

    if (uitgelezen) {
        while (help->cmdEinde->isHidden())
            help->tmrVeld_Timer();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(help->cmdEinde));
        QAccessibleInterface *sluiten = QAccessible::queryAccessibleInterface(help->cmdEinde);
        QCOMPARE(sluiten->role(), QAccessible::Button);
        QCOMPARE(sluiten->text(QAccessible::Name), QStringLiteral("Sluiten"));
        QVERIFY(sluiten->state().focusable && sluiten->state().focused);
        QVERIFY(sluiten->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Another pass keeps the keys on it.
        for (int i = 0; i < 1000 && help->isVisible(); ++i)
            help->tmrVeld_Timer();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(help->cmdEinde));
    }
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == help ? focus : static_cast<QWidget *>(help),
                    Qt::Key(toets), toetsen);
    QTRY_VERIFY(!help);
    // Back in the drill, on the tool that opened it.
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.imgHelp));
}

void TstToegang::koppelingenMetToetsen_data()
{
    QTest::addColumn<bool>("mail");
    QTest::addColumn<int>("toets");
    QTest::addColumn<Qt::KeyboardModifiers>("toetsen");
    const Qt::KeyboardModifiers geen = Qt::NoModifier;
    QTest::newRow("mail, Return") << true << int(Qt::Key_Return) << geen;
    QTest::newRow("mail, Space") << true << int(Qt::Key_Space) << geen;
    QTest::newRow("web, Return") << false << int(Qt::Key_Return) << geen;
    QTest::newRow("web, Enter") << false << int(Qt::Key_Enter)
                                << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TstToegang::koppelingenMetToetsen()
{
    QFETCH(bool, mail);
    QFETCH(int, toets);
    QFETCH(Qt::KeyboardModifiers, toetsen);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    frmGebruik *info = OpenMetToetsen<frmGebruik>(w.imgInfo);
    QVERIFY(info);
    // The keys start in the agreement: Return there opens nothing.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(info->Text2));
    QTest::keyClick(info->Text2, Qt::Key_Return);
    QVERIFY(m_map->GeopendeAdressen.isEmpty());

    // Tab to the link, then the key opens it, once.
    Koppeling *link = mail ? info->lblMail : info->lblURL;
    for (int i = 0; i < 6 && QApplication::focusWidget() != link; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(link));
    QTest::keyClick(link, Qt::Key(toets), toetsen);
    QCOMPARE(m_map->GeopendeAdressen,
             QList<QUrl>{mail ? frmGebruik::MailAdres() : frmGebruik::WebAdres()});
    // A key held down opens it no more.
    QTest::keyPress(link, Qt::Key(toets), toetsen);
    QKeyEvent herhaling(QEvent::KeyPress, toets, toetsen, QString(), true);
    QApplication::sendEvent(link, &herhaling);
    QTest::keyRelease(link, Qt::Key(toets), toetsen);
    QCOMPARE(m_map->GeopendeAdressen.size(), 2);
    QVERIFY(info->isVisible());

    // A screen reader finds a link, named by its address and labelled by the text before it,
    // and opens it.
    QAccessibleInterface *toegang = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(toegang->role(), QAccessible::Link);
    QCOMPARE(toegang->text(QAccessible::Name), link->text());
    QVERIFY(!toegang->text(QAccessible::Description).isEmpty());
    QVERIFY(toegang->state().focusable && toegang->state().focused);
    QVERIFY(toegang->state().linked);
    const auto labels = toegang->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name),
             mail ? QStringLiteral("E-mail : ") : QStringLiteral("Website : "));
    QVERIFY(toegang->actionInterface());
    toegang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_map->GeopendeAdressen.size(), 3);
}

void TstToegang::infoTerugMetToetsen()
{
    // From the information window back to the drill without a mouse.
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QPointer<frmGebruik> info = OpenMetToetsen<frmGebruik>(w.imgInfo);
    QVERIFY(info);
    QVERIFY(!w->isVisible());
    for (int i = 0; i < 6 && QApplication::focusWidget() != info->cmdSluit; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(info->cmdSluit));
    QTest::keyClick(info->cmdSluit, Qt::Key_Return);
    QTRY_VERIFY(!info);
    QVERIFY(w->isVisible());
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.imgInfo));
}

void TstToegang::voorlezen_data()
{
    QTest::addColumn<QLocale>("taal");
    QTest::addColumn<bool>("geluid");
    QTest::addColumn<bool>("laat"); // the voice is found after the panel has closed
    QTest::newRow("Dutch, sounds on")
        << QLocale(QLocale::Dutch, QLocale::Netherlands) << true << false;
    QTest::newRow("Dutch, sounds off")
        << QLocale(QLocale::Dutch, QLocale::Belgium) << false << false;
    // A full stop as the separator: the voice still says "komma".
    QTest::newRow("English setting")
        << QLocale(QLocale::English, QLocale::UnitedStates) << true << false;
    QTest::newRow("voice found late")
        << QLocale(QLocale::Dutch, QLocale::Netherlands) << true << true;
}

void TstToegang::voorlezen()
{
    QFETCH(QLocale, taal);
    QFETCH(bool, geluid);
    QFETCH(bool, laat);
    QLocale::setDefault(taal);
    auto effecten = std::make_unique<LangeEffecten>();
    LangeEffecten *audio = effecten.get();
    m_map->Ctx.Geluid = std::move(effecten);
    ProefVoorlezer *stem = nullptr;
    int gemaakt = 0;
    m_map->Ctx.MaakVoorlezer = [&] {
        ++gemaakt;
        auto v = std::make_unique<ProefVoorlezer>(true, [audio] { return audio->Gespeeld; });
        if (laat)
            v->LaatZoeken();
        stem = v.get();
        return v;
    };
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    QCoreApplication::processEvents();
    // Off by default: no voice is even looked for.
    QCOMPARE(gemaakt, 0);

    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    w.chkVoorlezen->setChecked(true);
    QCOMPARE(gemaakt, 1);
    // While the voice is looked for, the setting says so.
    QCOMPARE(w.lblExtra->text().isEmpty(), !laat);
    w.chkGeluid->setChecked(geluid);
    w.opt2->setChecked(true);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QVERIFY(stem);
    if (laat) {
        // The question waits for the voice, and its five seconds with it.
        QVERIFY(stem->Gezegd.isEmpty());
        m_map->Klok().Verder(2000);
        QVERIFY(!w->LeesDril().AftellenLoopt());
        QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
        stem->Vind();
    }

    // The question, its numbers as a Dutch child says them.
    const QRegularExpression cijfer(QStringLiteral("\\d"));
    QCOMPARE(stem->Gezegd.size(), 1);
    const QString vraag = stem->Gezegd.last();
    QVERIFY2(vraag.startsWith(QStringLiteral("Hoeveel moet je toevoegen bij ")), qPrintable(vraag));
    QVERIFY2(vraag.contains(QStringLiteral(" komma ")), qPrintable(vraag));
    QVERIFY2(vraag.endsWith(QStringLiteral(" om tien te krijgen?")), qPrintable(vraag));
    QVERIFY2(!vraag.contains(cijfer), qPrintable(vraag));

    // Against the clock, the five seconds start once the question has been heard.
    QVERIFY(!w->LeesDril().AftellenLoopt());
    m_map->Klok().Verder(3000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    // An end that is not this question's is no end.
    stem->ZegKlaar(stem->Ids.last() + 1);
    QVERIFY(!w->LeesDril().AftellenLoopt());
    stem->ZegKlaar();
    QVERIFY(w->LeesDril().AftellenLoopt());
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));

    // The answer: the reading stops; the effect first, and only after it the judgement.
    Beantwoorder sluiter;
    QStringList bijBox;
    sluiter.BijBox = [&] { bijBox = stem->Gezegd; };
    const int gestopt = stem->Gestopt;
    const QString gekozen = Staat().Knoppen[Staat().Positie];
    QTest::mouseClick(w.cmdAntwoord[Staat().Positie], Qt::LeftButton);
    QVERIFY(stem->Gestopt > gestopt);
    if (geluid) {
        QCOMPARE(audio->Gespeeld, 1);
        QCoreApplication::processEvents();
        QCOMPARE(stem->Gezegd.size(), 1);
        QVERIFY(sluiter.Boxen.isEmpty());
        emit audio->GeluidAfgelopen();
    }
    QTRY_COMPARE(sluiter.Boxen.size(), 1);
    QCOMPARE(bijBox.size(), 2);
    const QString oordeel = bijBox.last();
    QCOMPARE(stem->EffectenBijZeggen.at(1), geluid ? 1 : 0);
    QVERIFY2(oordeel.startsWith(QStringLiteral("Je koos ") +
                                Uitspraak::Getal(gekozen, taal.decimalPoint().at(0)) +
                                QStringLiteral(". Je antwoord is juist.")),
             qPrintable(oordeel));
    QVERIFY2(oordeel.contains(QStringLiteral(" om tien te krijgen.")), qPrintable(oordeel));
    QVERIFY2(!oordeel.contains(cijfer), qPrintable(oordeel));
    // The box closed: the next question.
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(stem->Gezegd.size(), 3);
    QVERIFY(stem->Gezegd.last().startsWith(QStringLiteral("Hoeveel moet je toevoegen bij ")));
    QLocale::setDefault(QLocale::c());
}

// Reading aloud kept on from an earlier run: the voice is looked for while the name prompt is
// open, reads the first question once the name is given, and that question's five seconds start
// when it has been heard. A voice still looked for when the name is given is waited for; where
// none is found, the countdown starts then.
void TstToegang::voorlezenVanafDeStart_data()
{
    QTest::addColumn<bool>("laat");        // found after the name was given
    QTest::addColumn<bool>("beschikbaar"); // a Dutch voice is found
    QTest::newRow("found during the prompt") << false << true;
    QTest::newRow("found after the prompt") << true << true;
    QTest::newRow("none found after the prompt") << true << false;
}

void TstToegang::voorlezenVanafDeStart()
{
    QFETCH(bool, laat);
    QFETCH(bool, beschikbaar);
    m_map->Ctx.Keuzes->ZetVoorlezen(true);
    ProefVoorlezer *stem = nullptr;
    m_map->Ctx.MaakVoorlezer = [&] {
        auto v = std::make_unique<ProefVoorlezer>(beschikbaar, [] { return 0; });
        if (laat)
            v->LaatZoeken();
        stem = v.get();
        return v;
    };
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QTRY_VERIFY(stem);
    QVERIFY(stem->Gezegd.isEmpty());
    w->StartAftellen();
    if (laat) {
        QVERIFY(stem->Gezegd.isEmpty());
        m_map->Klok().Verder(2000);
        QVERIFY(!w->LeesDril().AftellenLoopt());
        QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
        stem->Vind();
        if (!beschikbaar) {
            QVERIFY(stem->Gezegd.isEmpty());
            QVERIFY(w->LeesDril().AftellenLoopt());
            m_map->Klok().Verder(1000);
            QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
            return;
        }
    }
    QCOMPARE(stem->Gezegd.size(), 1);
    QVERIFY(stem->Gezegd.first().startsWith(QStringLiteral("Hoeveel moet je toevoegen bij ")));
    QVERIFY(!w->LeesDril().AftellenLoopt());
    m_map->Klok().Verder(4000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    stem->ZegKlaar();
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
}

// The end of a judgement cut off by the child, told only after the next question began, does
// not start that question's five seconds: they start when the question itself has been said,
// and last all five. A question whose end is never told still gets its countdown.
void TstToegang::voorlezenLaatEinde()
{
    m_map->Ctx.Keuzes->ZetVoorlezen(true);
    ProefVoorlezer *stem = nullptr;
    m_map->Ctx.MaakVoorlezer = [&] {
        auto v = std::make_unique<ProefVoorlezer>(true, [] { return 0; });
        stem = v.get();
        return v;
    };
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QTRY_VERIFY(stem);
    w->StartAftellen();
    QCOMPARE(stem->Gezegd.size(), 1);
    const Dril &dril = w->LeesDril();

    // The box of the first answer: its judgement is read, and the child closes it before the
    // voice is done; the next question is asked for.
    int oordeel = 0;
    {
        Beantwoorder sluiter;
        sluiter.BijBox = [&] { oordeel = stem->Ids.last(); };
        QTest::mouseClick(w.cmdAntwoord[Staat().Positie], Qt::LeftButton);
        QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    }
    QCOMPARE(stem->Gezegd.size(), 3);
    QVERIFY(stem->Gezegd.at(1).startsWith(QStringLiteral("Je koos ")));
    QCOMPARE(oordeel, stem->Ids.at(1));
    QVERIFY(stem->Gestopt > 0);
    const int vraag = stem->Ids.last();
    QVERIFY(stem->Gezegd.last().startsWith(QStringLiteral("Hoeveel moet je toevoegen bij ")));

    // The cut-off judgement's end comes in now.
    m_map->Klok().Verder(500);
    stem->ZegKlaar(oordeel);
    QVERIFY(!dril.AftellenLoopt());
    QCOMPARE(dril.HuidigePauze(), Dril::Pauze::Stem);
    m_map->Klok().Verder(3000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));

    // The question has been said: the five seconds start, the whole five.
    stem->ZegKlaar(vraag);
    QVERIFY(dril.AftellenLoopt());
    QCOMPARE(dril.HuidigeFase(), Dril::Fase::Bezig);
    m_map->Klok().Verder(4000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("1"));
    QVERIFY(dril.KanAntwoorden());
    // Told twice, the end counts once.
    stem->ZegKlaar(vraag);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("1"));
    {
        Beantwoorder sluiter;
        m_map->Klok().Verder(1000);
        QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("3"));
        QCOMPARE(sluiter.Boxen.size(), 1);
        QVERIFY(sluiter.Boxen.first().Tekst.contains(QStringLiteral("tijd")));
    }

    // A voice that never tells the end of the third question: its countdown starts after the
    // longest a question takes to read.
    QVERIFY(stem->Gezegd.last().startsWith(QStringLiteral("Hoeveel moet je toevoegen bij ")));
    m_map->Klok().Verder(Dril::LangsteVraagMs - 1);
    QVERIFY(!dril.AftellenLoopt());
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    m_map->Klok().Verder(1);
    QVERIFY(dril.AftellenLoopt());
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
}

// A screen reader hears the whole question, as one sentence, with every answer button, and the
// new one after an answer; the music tool tells whether the music is on.
void TstToegang::vraagVoorSchermlezer()
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    const auto beschrijvingen = [&w] {
        QStringList lijst;
        for (QPushButton *knop : w.cmdAntwoord)
            lijst << QAccessible::queryAccessibleInterface(knop)->text(QAccessible::Description);
        return lijst;
    };
    const QString eerste =
        QStringLiteral("Hoeveel moet je toevoegen bij %1 om 10 te krijgen?").arg(Staat().Getal2);
    QCOMPARE(beschrijvingen(), QStringList(4, eerste));
    {
        Beantwoorder sluiter;
        QTest::mouseClick(w.cmdAntwoord[Staat().Positie], Qt::LeftButton);
        QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    }
    const QString tweede =
        QStringLiteral("Hoeveel moet je toevoegen bij %1 om 10 te krijgen?").arg(Staat().Getal2);
    QCOMPARE(beschrijvingen(), QStringList(4, tweede));

    QAccessibleInterface *muziek = QAccessible::queryAccessibleInterface(w.imgMuziek);
    QVERIFY(muziek->state().checkable);
    const bool aan = muziek->state().checked;
    QCOMPARE(aan, m_map->Geluid().MuziekToestand() != Audio::Gestopt);
    QTest::mouseClick(w.imgMuziek, Qt::LeftButton);
    QCOMPARE(bool(muziek->state().checked), !aan);
    QCOMPARE(m_map->Geluid().MuziekToestand() != Audio::Gestopt, !aan);
    QLocale::setDefault(QLocale::c());
}

void TstToegang::voorlezenZonderStem_data()
{
    QTest::addColumn<bool>("stemGemaakt"); // an engine without a Dutch voice, or none at all
    QTest::newRow("no engine") << false;
    QTest::newRow("no Dutch voice") << true;
}

void TstToegang::voorlezenZonderStem()
{
    QFETCH(bool, stemGemaakt);
    if (stemGemaakt)
        m_map->Ctx.MaakVoorlezer = [] {
            return std::make_unique<ProefVoorlezer>(false, [] { return 0; });
        };
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    w.chkVoorlezen->setChecked(true);
    // The setting says so, in words a parent understands; the drill goes on.
    QVERIFY(w.lblExtra->isVisible());
    QVERIFY(w.lblExtra->text().contains(QStringLiteral("geen Nederlandse stem")));
    // Shown whole: every line of it within the label, the label within its frame.
    QVERIFY(w.lblExtra->height() >= w.lblExtra->heightForWidth(w.lblExtra->width()));
    QVERIFY(w.fraInstellen5->contentsRect().contains(w.lblExtra->geometry()));

    // Tab goes as the eye does: down the left column, then the choices on the right.
    QStringList volgorde;
    w.HScroll1->setFocus(Qt::TabFocusReason);
    for (int stap = 0; stap < 12; ++stap) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || volgorde.contains(focus->objectName()))
            break;
        volgorde << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QStringList verwacht = {QStringLiteral("HScroll1"),     QStringLiteral("opt1"),
                                  QStringLiteral("chkGeluid"),    QStringLiteral("cmdInstellen"),
                                  QStringLiteral("chkTijd"),      QStringLiteral("chkOpMaat"),
                                  QStringLiteral("chkVoorlezen"), QStringLiteral("chkGrootScherm")};
    int vorige = -1;
    for (const QString &naam : verwacht) {
        const int waar = volgorde.indexOf(naam);
        QVERIFY2(waar > vorige, qPrintable(volgorde.join(QLatin1Char(' '))));
        vorige = waar;
    }
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    Beantwoorder sluiter;
    QTest::mouseClick(w.cmdAntwoord[Staat().Positie], Qt::LeftButton);
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(sluiter.Boxen.size(), 1);
}

void TstToegang::keuzesBlijven()
{
    // The choices hold on the next start, in the file they were given.
    const QString bestand = m_map->Pad() + QStringLiteral("/instellingen.ini");
    m_map->Ctx.Keuzes = std::make_unique<Voorkeuren>(bestand);
    QCOMPARE(m_map->Ctx.Keuzes->GrootScherm(), true);
    QCOMPARE(m_map->Ctx.Keuzes->Voorlezen(), false);
    {
        const Hoofd w = MaakVenster();
        QVERIFY(w);
        QVERIFY(w.chkGrootScherm->isChecked());
        QVERIFY(!w.chkVoorlezen->isChecked());
        QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
        w.chkGrootScherm->setChecked(false);
        // Told that it counts from the next start.
        QVERIFY(w.lblExtra->text().contains(QStringLiteral("volgende start")));
        w.chkVoorlezen->setChecked(true);
        delete m_venster;
    }
    Voorkeuren later(bestand);
    QCOMPARE(later.GrootScherm(), false);
    QCOMPARE(later.Voorlezen(), true);
    // "Groot scherm" off: the scale stays as it is.
    QCOMPARE(Ontwerp::ZetSchaalBijStart(later.GrootScherm()), 1.0);
    m_map->Ctx.Keuzes = std::make_unique<Voorkeuren>(bestand);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QVERIFY(!w.chkGrootScherm->isChecked());
    QVERIFY(w.chkVoorlezen->isChecked());

    // A file spoilt by hand gives the defaults; one that cannot be read too.
    QFile kapot(bestand);
    QVERIFY(kapot.open(QIODevice::WriteOnly));
    kapot.write("[Scherm]\nGrootScherm=misschien\n[Spraak\nVoorlezen=\x01\n");
    kapot.close();
    Voorkeuren bedorven(bestand);
    QCOMPARE(bedorven.GrootScherm(), true);
    QCOMPARE(bedorven.Voorlezen(), false);
    Voorkeuren nergens(m_map->Pad() + QStringLiteral("/bestaat/niet/instellingen.ini"));
    QCOMPARE(nergens.GrootScherm(), true);
    nergens.ZetVoorlezen(true); // kept for the run, whether or not it can be written
    QCOMPARE(nergens.Voorlezen(), true);
}

QTEST_MAIN(TstToegang)
#include "tst_toegang.moc"
