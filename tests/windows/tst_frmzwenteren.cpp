#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Geschiedenis.h"
#include "Geschiedenisbestand.h"
#include "KlikBeeld.h"
#include "KnopBeeld.h"
#include "Ontwerp.h"
#include "Paden.h"
#include "Proefvenster.h"
#include "Toeval.h"
#include "Voorkeuren.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmScores1.h"
#include "frmZwenteren.h"

namespace
{

QColor KnopKleur(QPushButton *knop)
{
    return knop->grab().toImage().pixelColor(6, 6);
}

QPoint Punt(int links, int boven)
{
    return QPoint(Ontwerp::Px(links), Ontwerp::Px(boven));
}

const QByteArray LegeRang = "\"\",0,0\r\n";

QColor FotoKleur(int nummer)
{
    return QColor(0, 40 + 20 * nummer, 0);
}

// The number of the photo a box shows, by its colour (a JPEG keeps it within a few steps).
int GetoondeFoto(const QLabel *foto)
{
    const QImage beeld = foto->pixmap().toImage();
    if (beeld.isNull())
        return 0;
    const int groen = beeld.pixelColor(beeld.width() / 2, beeld.height() / 2).green();
    return qRound((groen - 40) / 20.0);
}

} // namespace

class TstFrmZwenteren : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opMaat();

    void eersteOefening();
    void antwoord_data();
    void antwoord();
    void tijdOm();
    void geluidVoorDeBox_data();
    void geluidVoorDeBox();
    void aftellenWachtOpStart();
    void lettertypen();
    void verborgenPauzeert();
    void instellingenSluiten_data();
    void instellingenSluiten();
    void diavoorstelling_data();
    void diavoorstelling();
    void schuifbalk();
    void klikOpVenster_data();
    void klikOpVenster();
    void panelen_data();
    void panelen();
    void sluiten_data();
    void sluiten();
    void scoresNietTeSchrijven();
    void meldingHoudtAftellen();

private:
    Hoofd MaakVenster() { return m_map->MaakHoofdvenster(m_venster); }
    const Oefenstaat &Staat() const { return m_venster->LeesDril().Staat(); }
    QByteArray ScoreBestandInhoud() const;
    void Instellen(QRadioButton *optie, int doel, bool tijd);
    // The index of a button with the right answer, or of one with a wrong answer.
    int Knop(bool juist) const;
    // Clicks that button as the child does.
    void KlikAntwoord(bool juist);

    std::unique_ptr<Proefmap> m_map;
    QPointer<frmZwenteren> m_venster;
};

void TstFrmZwenteren::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The numbers are written as a Dutch-speaking child sees them, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
}

void TstFrmZwenteren::init()
{
    m_map = std::make_unique<Proefmap>();
    QVERIFY(m_map->Klaar());
    QDir map(m_map->Pad());
    // Ten photos, told apart by their shade of green.
    for (int n = 1; n <= 10; ++n) {
        QImage foto(40, 50, QImage::Format_RGB32);
        foto.fill(FotoKleur(n));
        QVERIFY(foto.save(map.filePath(QStringLiteral("Beeld/ierland%1.jpg").arg(n))));
    }
}

void TstFrmZwenteren::cleanup()
{
    delete m_venster;
    m_map.reset();
}

QByteArray TstFrmZwenteren::ScoreBestandInhoud() const
{
    QFile f(QDir(m_map->Pad()).filePath(QStringLiteral("Data/scores1.dat")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

int TstFrmZwenteren::Knop(bool juist) const
{
    const int positie = Staat().Positie;
    return juist ? positie : (positie + 1) % 4;
}

void TstFrmZwenteren::KlikAntwoord(bool juist)
{
    QTest::mouseClick(Hoofd(m_venster).cmdAntwoord[Knop(juist)], Qt::LeftButton);
}

// Through the settings panel as the child does it; closing the panel restarts the drill.
void TstFrmZwenteren::Instellen(QRadioButton *optie, int doel, bool tijd)
{
    const Hoofd w = m_venster.data();
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QVERIFY(w.fraInstellen2->isVisible());
    optie->setChecked(true);
    w.HScroll1->setValue(doel);
    w.chkTijd->setChecked(tijd);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QVERIFY(!w.fraInstellen2->isVisible());
}

void TstFrmZwenteren::eersteOefening()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("   ZWENTEREN"));
    QVERIFY(w->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(w.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));
    QCOMPARE(w.img01->geometry(), Ontwerp::Rechthoek(5640, 120, 6255, 8145));
    QCOMPARE(w.chkTijd->text(), QStringLiteral("5 seconden"));
    for (QPushButton *knop : w.cmdAntwoord) {
        QVERIFY(!knop->text().isEmpty());
        QCOMPARE(KnopKleur(knop), QColor(0, 255, 255));
    }
    // The diploma is missing from the fixture: its image stays empty and the drill goes on.
    QVERIFY(w->LeesDiploma().isNull());
    QVERIFY(!w.img01->pixmap().isNull());
}

void TstFrmZwenteren::antwoord_data()
{
    QTest::addColumn<bool>("juist");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("doel");
    QTest::addColumn<bool>("tijd");
    QTest::addColumn<int>("punten");
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QString>("tekst");

    const QByteArray piet = "\"Piet\",20,2\r\n", mies = "\"Mies\",15,1\r\n",
                     jan = "\"Jan\",4,1\r\n";
    QTest::newRow("juist, honderdsten, tot 20, op tijd")
        << true << 3 << 20 << true << 5
        << piet + mies + "\"Anna\",5,3\r\n" + jan + LegeRang.repeated(6)
        << QStringLiteral("Je antwoord is JUIST.\r\n\r\n"
                          "We zochten : 13,74\r\n\r\n"
                          "Je moet 13,74 bij 6,26 tellen om 20 te krijgen.\r\n\r\n"
                          "Probeer het volgende getal eens te vinden.");
    QTest::newRow("juist, eenheden, tot 15")
        << true << 1 << 15 << false << 1
        << piet + mies + jan + "\"Anna\",1,1\r\n" + LegeRang.repeated(6)
        << QStringLiteral("Je antwoord is JUIST.\r\n\r\n"
                          "We zochten : 11\r\n\r\n"
                          "Je moet 11 bij 4 tellen om 15 te krijgen.\r\n\r\n"
                          "Probeer het volgende getal eens te vinden.");
    QTest::newRow("juist, eenheden, tot 16")
        << true << 1 << 16 << false << 2
        << piet + mies + jan + "\"Anna\",2,1\r\n" + LegeRang.repeated(6)
        << QStringLiteral("Je antwoord is JUIST.\r\n\r\n"
                          "We zochten : 11\r\n\r\n"
                          "Je moet 11 bij 5 tellen om 16 te krijgen.\r\n\r\n"
                          "Probeer het volgende getal eens te vinden.");
    QTest::newRow("juist, duizendsten, tot 30, op tijd")
        << true << 4 << 30 << true << 6
        << piet + mies + "\"Anna\",6,4\r\n" + jan + LegeRang.repeated(6)
        << QStringLiteral("Je antwoord is JUIST.\r\n\r\n"
                          "We zochten : 20,971\r\n\r\n"
                          "Je moet 20,971 bij 9,029 tellen om 30 te krijgen.\r\n\r\n"
                          "Probeer het volgende getal eens te vinden.");
    QTest::newRow("fout, tienden")
        << false << 2 << 10 << true << 0 << piet + mies + jan + LegeRang.repeated(7)
        << QStringLiteral("Je antwoord is NIET JUIST !\r\n\r\n"
                          "We zochten : 6,5\r\n\r\n"
                          "Je moet 6,5 bij 3,5 tellen om 10 te krijgen.\r\n\r\n"
                          "Probeer het volgende getal eens te vinden.");
}

void TstFrmZwenteren::antwoord()
{
    QFETCH(bool, juist);
    QFETCH(int, niveau);
    QFETCH(int, doel);
    QFETCH(bool, tijd);
    QFETCH(int, punten);
    QFETCH(QByteArray, bestand);
    QFETCH(QString, tekst);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    QRadioButton *opties[] = {w.opt1, w.opt2, w.opt3, w.opt4};
    // The exercise that closing the panel makes is drawn from a known seed.
    m_map->Ctx.Kans = Toeval(20240611);
    m_map->Ctx.Kans.ZetKlok([] { return quint64(20240611); });
    Instellen(opties[niveau - 1], doel, tijd);

    const int knop = Knop(juist);
    QCOMPARE(Staat().Getal1, QString::number(doel));

    Beantwoorder beantwoorder;
    QColor kleurBijBox;
    QString scoreBijBox;
    bool tekenBijBox = false;
    beantwoorder.BijBox = [&] {
        kleurBijBox = KnopKleur(w.cmdAntwoord[knop]);
        scoreBijBox = w.lblScore->text();
        tekenBijBox = w.imgControle->isVisible() && !w.imgControle->pixmap().isNull();
    };
    QTest::mouseClick(w.cmdAntwoord[knop], Qt::LeftButton);

    // The next exercise follows the box.
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(beantwoorder.Boxen.size(), 1);
    const auto &box = beantwoorder.Boxen.first();
    QCOMPARE(box.Modaliteit, Qt::WindowModal);
    // Opened without an event loop of its own: nothing waits on the window's thread.
    QCOMPARE(box.Lussen, 0);
    QCOMPARE(box.Icoon, QMessageBox::Information);
    QCOMPARE(box.Knoppen, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.Titel, juist ? QStringLiteral("PRIMA !") : QStringLiteral("OEPS !"));
    QCOMPARE(box.Tekst, tekst);
    QCOMPARE(kleurBijBox, juist ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QCOMPARE(scoreBijBox, QString::number(punten));
    QVERIFY(tekenBijBox);

    QTRY_COMPARE(ScoreBestandInhoud(), bestand);
    // The list window exists from the first answer on, hidden, and shows the file.
    QCOMPARE(Vensters<frmScores1>().size(), 1);
    frmScores1 *lijst = Vensters<frmScores1>().first();
    QVERIFY(!lijst->isVisible());
    QTRY_COMPARE(lijst->lstScores->count(), 10);
    QTRY_VERIFY(lijst->lstScores->item(0)->text().startsWith(QStringLiteral("1. Piet")));

    // The next exercise is on screen.
    QVERIFY(!w.imgControle->isVisible());
    QCOMPARE(KnopKleur(w.cmdAntwoord[knop]), QColor(0, 255, 255));
    QCOMPARE(w.lblScore->text(), QString::number(punten));
}

void TstFrmZwenteren::tijdOm()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    for (int s = 4; s >= 1; --s) {
        m_map->Klok().Verder(1000);
        QCOMPARE(w.lblTijd->text(), QString::number(s));
    }

    Beantwoorder beantwoorder;
    QList<QColor> kleurenBijBox;
    bool tekenBijBox = false;
    beantwoorder.BijBox = [&] {
        for (QPushButton *knop : w.cmdAntwoord)
            kleurenBijBox.append(KnopKleur(knop));
        tekenBijBox = w.imgControle->isVisible();
    };
    m_map->Klok().Verder(1000);

    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(beantwoorder.Boxen.size(), 1);
    QCOMPARE(beantwoorder.Boxen.first().Titel, QStringLiteral("OEPS !"));
    QVERIFY(beantwoorder.Boxen.first().Tekst.startsWith(
        QStringLiteral("De tijd is om !\r\nJe antwoord is NIET JUIST !\r\n\r\n")));
    QCOMPARE(kleurenBijBox, QList<QColor>(4, QColor(0, 255, 255)));
    QVERIFY(tekenBijBox);
    QCOMPARE(w.lblScore->text(), QStringLiteral("0"));
    // The next exercise counts down from 5 again.
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    QVERIFY(w->LeesDril().AftellenLoopt());
}

// Sound that ends only when the test says so.
class WachtendeAudio : public StilleAudio
{
public:
    void SpeelGeluid(const GeluidBuffer &buffer) override { Gespeeld.append(buffer.Bytes()); }
    QList<QByteArray> Gespeeld;
};

void TstFrmZwenteren::geluidVoorDeBox_data()
{
    QTest::addColumn<bool>("juist");
    QTest::addColumn<bool>("eindeGemeld");
    QTest::newRow("juist") << true << true;
    QTest::newRow("fout") << false << true;
    // A sound whose end is never told does not keep the box away for good.
    QTest::newRow("einde nooit gemeld") << true << false;
}

// Sign, sound, box: the box opens when the sound has ended, and the window's thread is not held
// meanwhile.
void TstFrmZwenteren::geluidVoorDeBox()
{
    QFETCH(bool, juist);
    QFETCH(bool, eindeGemeld);
    QDir map(m_map->Pad());
    for (const char *naam : {"goed.wav", "fout.wav"}) {
        QFile wav(map.filePath(QStringLiteral("Geluid/") + QLatin1String(naam)));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(QByteArray("RIFF....WAVE") + naam);
    }
    auto *audio = new WachtendeAudio;
    m_map->Ctx.Geluid.reset(audio);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w.chkGeluid->setChecked(true);
    w->StartAftellen();

    Beantwoorder beantwoorder;
    KlikAntwoord(juist);
    QCOMPARE(audio->Gespeeld.size(), 1);
    QVERIFY(audio->Gespeeld.first().endsWith(juist ? "goed.wav" : "fout.wav"));
    QVERIFY(w.imgControle->isVisible());
    QCOMPARE(KnopKleur(w.cmdAntwoord[Knop(juist)]), juist ? QColor(0, 255, 0) : QColor(255, 0, 0));
    // The marquee goes on while the sound plays: nothing holds the window.
    QSignalSpy titel(w.venster, &QWidget::windowTitleChanged);
    m_map->Klok().Verder(600);
    QCOMPARE(titel.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(beantwoorder.Boxen.size(), 0);
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));

    if (eindeGemeld) {
        emit audio->GeluidAfgelopen();
    } else {
        // The drill waits five seconds of its clock at most.
        m_map->Klok().Verder(Dril::LangsteGeluidMs - 600 - 1);
        QCoreApplication::processEvents();
        QCOMPARE(beantwoorder.Boxen.size(), 0);
        m_map->Klok().Verder(1);
    }
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(beantwoorder.Boxen.size(), 1);
    // An end told late changes nothing more.
    emit audio->GeluidAfgelopen();
    QCoreApplication::processEvents();
    QCOMPARE(beantwoorder.Boxen.size(), 1);
}

void TstFrmZwenteren::aftellenWachtOpStart()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    // The name prompt is still open: the first exercise waits.
    QVERIFY(w.chkTijd->isChecked());
    QVERIFY(!w->LeesDril().AftellenLoopt());
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
    w->StartAftellen();
    QVERIFY(w->LeesDril().AftellenLoopt());
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
    QCOMPARE(Staat().Seconden, qint16(4));
}

// The design's Arial is the metric-compatible Liberation Sans, also for the music options,
// whose longest caption must not be cut off.
void TstFrmZwenteren::lettertypen()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    const QList<QWidget *> besturing = {w.lblOpdracht2, w.cmdAntwoord[0], w.chkTijd, w.optMuziek[2],
                                        w.cmdMuziekKeuze};
    for (QWidget *b : besturing)
        QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(w.optMuziek[2]->text(), QStringLiteral("kleine symfonie"));
    for (QRadioButton *optie : w.optMuziek)
        QVERIFY2(optie->width() >= optie->sizeHint().width(), qPrintable(optie->text()));
}

void TstFrmZwenteren::verborgenPauzeert()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    m_map->Klok().Verder(1000);
    m_map->Klok().Verder(1000);
    QCOMPARE(Staat().Seconden, qint16(3));

    QTest::mouseClick(w.imgInfo, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->LeesDril().AftellenLoopt());

    w->show();
    QVERIFY(w->LeesDril().AftellenLoopt());
    QCOMPARE(Staat().Seconden, qint16(3));
    QCOMPARE(w.lblTijd->text(), QStringLiteral("3"));
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));
}

void TstFrmZwenteren::instellingenSluiten_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QRect>("fotoVak");
    QTest::newRow("eenheden") << 1 << Ontwerp::Rechthoek(5640, 120, 6255, 8145);
    QTest::newRow("tienden") << 2 << Ontwerp::Rechthoek(5880, 120, 6015, 8145);
    QTest::newRow("honderdsten") << 3 << Ontwerp::Rechthoek(6120, 120, 5775, 8145);
    QTest::newRow("duizendsten") << 4 << Ontwerp::Rechthoek(6360, 120, 5535, 8145);
}

void TstFrmZwenteren::instellingenSluiten()
{
    QFETCH(int, niveau);
    QFETCH(QRect, fotoVak);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    {
        Beantwoorder beantwoorder;
        KlikAntwoord(true);
        QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    }
    QVERIFY(w.lblScore->text() != QStringLiteral("0"));
    for (int i = 0; i < 7; ++i)
        m_map->Klok().Verder(600);

    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    for (QGroupBox *frame : {w.fraInstellen, w.fraInstellen2, w.fraInstellen3, w.fraInstellen4})
        QVERIFY(frame->isVisible());
    QVERIFY(!w->LeesDril().AftellenLoopt());
    QRadioButton *opties[] = {w.opt1, w.opt2, w.opt3, w.opt4};
    QTest::mouseClick(opties[niveau - 1], Qt::LeftButton);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);

    QCOMPARE(w.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));
    QCOMPARE(w.img01->geometry(), fotoVak);
    QCOMPARE(Staat().Niveau, niveau);
    QVERIFY(w->LeesDril().AftellenLoopt());

    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QCOMPARE(w->LeesTitelTekst().size(), 42);
    m_map->Klok().Verder(600);
    QCOMPARE(w->windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("   ZWENTEREN "));
}

void TstFrmZwenteren::diavoorstelling_data()
{
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("naar");
    QTest::addColumn<bool>("ontbreekt");
    QTest::newRow("10 wordt 1") << 10 << 1 << false;
    QTest::newRow("3 wordt 4") << 3 << 4 << false;
    QTest::newRow("foto ontbreekt") << 6 << 7 << true;
}

void TstFrmZwenteren::diavoorstelling()
{
    QFETCH(int, van);
    QFETCH(int, naar);
    QFETCH(bool, ontbreekt);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    if (ontbreekt)
        QVERIFY(QFile::remove(
            m_map->Ctx.Mappen.BeeldBestand(QStringLiteral("ierland%1.jpg").arg(naar))));
    // Every six seconds the next photo.
    for (int stap = 0; stap < 10 && w->LeesFotoNummer() != van; ++stap)
        m_map->Klok().Verder(6000);
    QCOMPARE(w->LeesFotoNummer(), van);
    m_map->Klok().Verder(5999);
    QCOMPARE(w->LeesFotoNummer(), van);
    m_map->Klok().Verder(1);
    QCOMPARE(w->LeesFotoNummer(), naar);
    if (ontbreekt) {
        QVERIFY(w.img01->pixmap().isNull());
        m_map->Klok().Verder(6000);
        QCOMPARE(GetoondeFoto(w.img01), naar + 1);
    } else {
        QCOMPARE(GetoondeFoto(w.img01), naar);
    }
    // The photo is made ready for its box: no larger copy is kept.
    QCOMPARE(w.img01->pixmap().deviceIndependentSize().toSize(), w.img01->contentsRect().size());
}

void TstFrmZwenteren::schuifbalk()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    const QString getal2 = w.lblVraag2->text();
    QStringList knoppen;
    for (QPushButton *knop : w.cmdAntwoord)
        knoppen << knop->text();

    w.HScroll1->setValue(30);
    QCOMPARE(w.lblGetal->text(), QStringLiteral("30"));
    QCOMPARE(w.lblVraag->text(), QStringLiteral("30"));
    QCOMPARE(w.lblVraag2->text(), getal2);
    QCOMPARE(Staat().Getal1, QStringLiteral("10"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.cmdAntwoord[i]->text(), knoppen[i]);

    Beantwoorder beantwoorder;
    QTest::mouseClick(w.cmdAntwoord[0], Qt::LeftButton);
    QTRY_COMPARE(Staat().Getal1, QStringLiteral("30"));
}

void TstFrmZwenteren::klikOpVenster_data()
{
    QTest::addColumn<QPoint>("punt");
    QTest::addColumn<bool>("paneelOpen");
    QTest::addColumn<bool>("isVenster");
    QTest::newRow("achtergrond") << Punt(5000, 3300) << false << true;
    QTest::newRow("gereedschapsvak") << Punt(4650, 8000) << false << true;
    QTest::newRow("lijn rechts") << Punt(12000, 4000) << false << true;
    QTest::newRow("achtergrond, paneel open") << Punt(5200, 7900) << true << true;
    QTest::newRow("label") << Punt(1000, 900) << false << false;
    QTest::newRow("diploma") << Punt(600, 4500) << false << false;
    QTest::newRow("gereedschap") << Punt(2800, 7800) << false << false;
    QTest::newRow("frame") << Punt(4600, 3000) << true << false;
}

void TstFrmZwenteren::klikOpVenster()
{
    QFETCH(QPoint, punt);
    QFETCH(bool, paneelOpen);
    QFETCH(bool, isVenster);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    m_map->Klok().Verder(1000);
    QTest::mouseClick(w.imgHelp, Qt::LeftButton);
    QCOMPARE(Vensters<frmHelp>().size(), 1);
    QVERIFY(!w->LeesDril().AftellenLoopt());
    if (paneelOpen)
        QTest::mouseClick(w.imgInstellen, Qt::LeftButton);

    // Through the window system, so the widget under the point gets the click; the points lie
    // on the design's stage, which the controls lie on.
    const QPoint podium = w.img01->parentWidget()->pos();
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, podium + punt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The click closes help; an open settings panel still holds the exercise.
    QCOMPARE(w->LeesDril().AftellenLoopt(), isVenster && !paneelOpen);
    QCOMPARE(Vensters<frmHelp>().isEmpty(), isVenster);
    // The countdown goes on from where it was.
    QCOMPARE(Staat().Seconden, qint16(4));
}

void TstFrmZwenteren::panelen_data()
{
    QTest::addColumn<QString>("gereedschap");
    QTest::addColumn<bool>("metToetsen");
    QTest::newRow("help") << "imgHelp" << false;
    QTest::newRow("help, keys") << "imgHelp" << true;
    QTest::newRow("settings") << "imgInstellen" << false;
    QTest::newRow("settings, keys") << "imgInstellen" << true;
    QTest::newRow("music") << "imgMuziek2" << false;
    QTest::newRow("music, keys") << "imgMuziek2" << true;
}

// Help, the settings panel and the music choice take the keys, however they were opened, and
// hold the exercise behind them: no second counts down and no key answers it. Escape closes
// each; the exercise then goes on from where it stood (a new drill after the settings).
void TstFrmZwenteren::panelen()
{
    QFETCH(QString, gereedschap);
    QFETCH(bool, metToetsen);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
    QSignalSpy oordelen(&w->LeesDril(), &Dril::Beoordeeld);

    auto *tool = w->findChild<KnopBeeld *>(gereedschap);
    if (metToetsen) {
        tool->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tool, Qt::Key_Space);
    } else {
        QTest::mouseClick(tool, Qt::LeftButton);
    }
    QWidget *paneel = nullptr;
    if (gereedschap == QLatin1String("imgHelp")) {
        QCOMPARE(Vensters<frmHelp>().size(), 1);
        paneel = Vensters<frmHelp>().first();
        QTRY_COMPARE(QApplication::activeWindow(), paneel);
    } else {
        paneel = gereedschap == QLatin1String("imgInstellen")
                     ? static_cast<QWidget *>(w.fraInstellen)
                     : w.fraMuziek;
        QVERIFY(paneel->isVisible());
        QVERIFY(paneel->isAncestorOf(QApplication::focusWidget()));
    }
    QVERIFY(!w->LeesDril().AftellenLoopt());
    QVERIFY(!w.cmdAntwoord[0]->isEnabled());
    m_map->Klok().Verder(10000);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("4"));
    QTest::keyClick(w.venster, Qt::Key_1);
    QCOMPARE(oordelen.size(), 0);

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : paneel,
                    Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (gereedschap == QLatin1String("imgHelp")) {
        QTRY_VERIFY(Vensters<frmHelp>().isEmpty());
    } else {
        QVERIFY(!paneel->isVisible());
        // The keys go back to the tool.
        QVERIFY(tool->hasFocus());
    }
    QVERIFY(w.cmdAntwoord[0]->isEnabled());
    QVERIFY(w->LeesDril().AftellenLoopt());
    const bool nieuw = gereedschap == QLatin1String("imgInstellen");
    QCOMPARE(w.lblTijd->text(), nieuw ? QStringLiteral("5") : QStringLiteral("4"));
    m_map->Klok().Verder(1000);
    QCOMPARE(w.lblTijd->text(), nieuw ? QStringLiteral("4") : QStringLiteral("3"));
    Beantwoorder beantwoorder;
    QTest::keyClick(w.venster, Qt::Key_1);
    QCOMPARE(oordelen.size(), 1);
}

void TstFrmZwenteren::sluiten_data()
{
    QTest::addColumn<bool>("doorVenstersysteem");
    QTest::addColumn<bool>("ja");
    QTest::newRow("AFSLUITEN, nee") << false << false;
    QTest::newRow("AFSLUITEN, ja") << false << true;
    QTest::newRow("Alt+F4, nee") << true << false;
    QTest::newRow("Alt+F4, ja") << true << true;
}

void TstFrmZwenteren::sluiten()
{
    QFETCH(bool, doorVenstersysteem);
    QFETCH(bool, ja);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    QTest::mouseClick(w.imgHelp, Qt::LeftButton);
    QCOMPARE(Vensters<frmHelp>().size(), 1);

    Beantwoorder beantwoorder(ja ? QMessageBox::Yes : QMessageBox::No);
    bool aftellenBijVraag = true;
    beantwoorder.BijBox = [&] {
        aftellenBijVraag = w->LeesDril().AftellenLoopt();
        // A click on an answer behind the question is not judged.
        w.cmdAntwoord[0]->click();
    };
    if (doorVenstersysteem)
        w->close();
    else
        QTest::mouseClick(w.imgSluiten, Qt::LeftButton);
    QTRY_VERIFY(m_venster.isNull());

    QCOMPARE(beantwoorder.Boxen.size(), 1);
    QVERIFY(!aftellenBijVraag);
    const auto &vraag = beantwoorder.Boxen.first();
    QCOMPARE(vraag.Titel, QStringLiteral("EINDE VAN 'GRINSEL'."));
    QCOMPARE(vraag.Tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    QCOMPARE(vraag.Icoon, QMessageBox::Information);
    QCOMPARE(vraag.Knoppen, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(vraag.Standaard, QMessageBox::Yes);
    QCOMPARE(vraag.Lussen, 0);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Vensters<frmHelp>().isEmpty());
    if (ja) {
        QCOMPARE(Vensters<frmScores1>().size(), 1);
        QVERIFY(Vensters<frmScores1>().first()->isVisible());
        // The keys go to the list, so that Return reaches its "Sluiten".
        QPointer<frmScores1> lijst = Vensters<frmScores1>().first();
        QTRY_COMPARE(QApplication::activeWindow(), lijst.data());
        QCOMPARE(QApplication::focusWidget(), lijst->cmdSluiten);
        QVERIFY(!Afscheid());
        // Escape closes the list, and the farewell follows as after "Sluiten".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(lijst.isNull() || !lijst->isVisible());
        QVERIFY(Afscheid());
        QVERIFY(Afscheid()->isVisible());
    } else {
        QVERIFY(Afscheid());
        QVERIFY(Afscheid()->isVisible());
    }
    QCOMPARE(m_map->Eindes, 0);
}

void TstFrmZwenteren::scoresNietTeSchrijven()
{
    // Neither the program's Data folder nor the user's own folder can take the file.
    OnschrijfbareScores onschrijfbaar(*m_map);
    QVERIFY(onschrijfbaar.Klaar());

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    Beantwoorder beantwoorder;
    KlikAntwoord(true);
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    // The store tells the failure when its update has run; the box waits for the drill's own.
    QTRY_COMPARE(beantwoorder.Boxen.size(), 2);
    QTRY_VERIFY(w->isActiveWindow());
    KlikAntwoord(true);
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("3"));

    // The failure is told once, after the box of the answer, in a box of its own.
    QStringList titels;
    for (const auto &box : beantwoorder.Boxen) {
        titels << box.Titel;
        QCOMPARE(box.Lussen, 0);
    }
    QCOMPARE(titels, QStringList({QStringLiteral("PRIMA !"), QStringLiteral("SCORES"),
                                  QStringLiteral("PRIMA !")}));
    // The table in memory still holds both running scores.
    const ScoreTabel &tabel = m_map->Ctx.Scores->Tabel();
    QCOMPARE(tabel.Namen[0], QStringLiteral("Anna"));
    QCOMPARE(tabel.Namen[1], QStringLiteral("Anna"));
    QTRY_VERIFY(Vensters<frmScores1>().first()->lstScores->item(0)->text().startsWith(
        QStringLiteral("1. Anna")));
}

// In the timed drill the box that tells the failure holds the countdown: the child cannot
// answer while it is open, so the exercise cannot run out meanwhile.
void TstFrmZwenteren::meldingHoudtAftellen()
{
    OnschrijfbareScores onschrijfbaar(*m_map);
    QVERIFY(onschrijfbaar.Klaar());
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->StartAftellen();
    Beantwoorder beantwoorder;
    bool looptBijMelding = true;
    beantwoorder.BijBox = [&] {
        if (beantwoorder.Boxen.last().Titel == QLatin1String("SCORES"))
            looptBijMelding = w->LeesDril().AftellenLoopt();
    };
    KlikAntwoord(true);
    QTRY_COMPARE(beantwoorder.Boxen.size(), 2);
    QCOMPARE(beantwoorder.Boxen.at(1).Titel, QStringLiteral("SCORES"));
    QVERIFY(!looptBijMelding);
    // Closed, the next exercise counts down from its 5 seconds.
    QTRY_VERIFY(w->LeesDril().AftellenLoopt());
    QCOMPARE(w->LeesDril().HuidigeFase(), Dril::Fase::Bezig);
    QCOMPARE(w.lblTijd->text(), QStringLiteral("5"));
}

// "Op maat" in the settings panel: off until chosen; on, the drill asks sums at the level her
// history shows, and the points follow each sum as shown.
void TstFrmZwenteren::opMaat()
{
    // Anna practised before: right and fast, "tot 20" in hundredths.
    const QString pad = m_map->Pad() + QStringLiteral("/geschiedenis.sqlite");
    {
        Geschiedenisbestand bestand;
        QCOMPARE(bestand.Open(pad).Staat, Geschiedenisbestand::Toestand::Open);
        QList<Antwoordregel> regels;
        for (int i = 0; i < 300; ++i) {
            Antwoordregel r;
            r.Moment = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addSecs(5 * i);
            r.Naam = QStringLiteral("Anna");
            r.Doelgetal = 20;
            r.Niveau = 3;
            r.Gegeven = QStringLiteral("7,25");
            r.JuistAntwoord = QStringLiteral("12,75");
            r.Antwoord = r.JuistAntwoord;
            r.Juist = true;
            r.Punten = 5;
            r.DuurMs = 600;
            r.Versie = QStringLiteral("1");
            regels << r;
        }
        QCOMPARE(bestand.VoegToe(regels), Geschiedenisbestand::Schrijfresultaat::Bewaard);
    }
    m_map->Ctx.Historie = std::make_unique<Geschiedenis>(pad);
    const QString ini = m_map->Pad() + QStringLiteral("/Zwenteren.ini");
    m_map->Ctx.Keuzes = std::make_unique<Voorkeuren>(ini);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    auto *chkOpMaat = w->findChild<QCheckBox *>(QStringLiteral("chkOpMaat"));
    auto *optUitdagend = w->findChild<QRadioButton *>(QStringLiteral("optUitdagend"));
    auto *optGewoon = w->findChild<QRadioButton *>(QStringLiteral("optGewoon"));
    QVERIFY(chkOpMaat && optUitdagend && optGewoon);
    QVERIFY(!chkOpMaat->isChecked());
    QVERIFY(optGewoon->isChecked());
    QVERIFY(!optUitdagend->isEnabled());
    w->StartAftellen();
    // Her history is read beside the window; meanwhile the drill goes on.
    QTRY_COMPARE(w->LeesDril().Model().AantalAntwoorden(), 300);
    // Off: the sums of the settings, whatever her history says.
    QCOMPARE(Staat().Getal1, QStringLiteral("10"));
    QCOMPARE(Staat().Niveau, 1);

    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QVERIFY(chkOpMaat->isVisible());
    const QPoint vakje(Ontwerp::Px(60), chkOpMaat->height() / 2);
    QTest::mouseClick(chkOpMaat, Qt::LeftButton, {}, vakje);
    QVERIFY(chkOpMaat->isChecked());
    QVERIFY(optUitdagend->isEnabled());
    QTest::mouseClick(optUitdagend, Qt::LeftButton, {},
                      QPoint(Ontwerp::Px(60), optUitdagend->height() / 2));
    QVERIFY(optUitdagend->isChecked());
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    {
        Voorkeuren later(ini);
        QVERIFY(later.OpMaat());
        QCOMPARE(later.OpMaatStand(), 2);
    }

    // On: her level, not "tot 10" in whole numbers; the level option (eenheden) does not count
    // for the points, the sum on screen does.
    QVERIFY(w.opt1->isChecked());
    Beantwoorder beantwoorder;
    for (int i = 0; i < 5; ++i) {
        const Oefenstaat s = Staat();
        QVERIFY2(s.Niveau >= 2, qPrintable(s.Getal1 + u' ' + s.Getal2));
        const int score = w.lblScore->text().toInt();
        KlikAntwoord(true);
        QTRY_COMPARE(w.lblAantalOef->text(), QString::number(i + 2));
        QCOMPARE(w.lblScore->text().toInt(),
                 score + s.Niveau + (s.Getal1.toInt() > 15 ? 1 : 0) + 1);
    }
    QCOMPARE(beantwoorder.Boxen.size(), 5);
}

QTEST_MAIN(TstFrmZwenteren)
#include "tst_frmzwenteren.moc"
