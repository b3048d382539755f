#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "KlikBeeld.h"
#include "Paden.h"
#include "Programma.h"
#include "ScoreBestand.h"
#include "SpelerNaam.h"
#include "Toeval.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmMuziek.h"
#include "frmScores1.h"
#include "frmZwenteren.h"

namespace
{

// Answers the next modal box from inside its own event loop, as a child would.
void BeantwoordModaal(std::function<void(QWidget *)> antwoord)
{
    auto *wachter = new QTimer;
    wachter->setInterval(10);
    QObject::connect(wachter, &QTimer::timeout, [wachter, antwoord] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            wachter->stop();
            wachter->deleteLater();
            antwoord(box);
        }
    });
    wachter->start();
}

void DrukKnop(QWidget *box, QMessageBox::StandardButton knop)
{
    auto *bericht = qobject_cast<QMessageBox *>(box);
    QVERIFY(bericht);
    QTest::mouseClick(bericht->button(knop), Qt::LeftButton);
}

QStringList Regels(const QListWidget *lijst)
{
    QStringList regels;
    for (int i = 0; i < lijst->count(); ++i)
        regels << lijst->item(i)->text();
    return regels;
}

QStringList RegelsVanHetBestand()
{
    ScoreTabel tabel;
    ScoreBestand(ScoreBestand::StandaardPad()).Lees(tabel);
    return ScoreRegels(tabel);
}

// Clicks a control of a window, found by its name, as the child does.
void Klik(QWidget *venster, const char *naam)
{
    auto *besturing = venster->findChild<QWidget *>(QLatin1String(naam));
    QVERIFY2(besturing, naam);
    QTest::mouseClick(besturing, Qt::LeftButton);
}

// Clicks the answer button that shows the right answer; false when none does.
bool KlikJuisteAntwoord(frmZwenteren *hoofd)
{
    for (int i = 0; i < 4; ++i) {
        auto *knop = hoofd->findChild<QPushButton *>(QStringLiteral("cmdAntwoord%1").arg(i));
        if (knop && knop->text() == hoofd->LeesStaat().Getal3) {
            QTest::mouseClick(knop, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

frmEinde *Afscheid()
{
    for (QWidget *venster : QApplication::topLevelWidgets())
        if (auto *einde = qobject_cast<frmEinde *>(venster))
            return einde;
    return nullptr;
}

bool KopieerMap(const QString &van, const QString &naar)
{
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = naar + bron.mid(van.size());
        if (!QDir().mkpath(QFileInfo(doel).path()) || !QFile::copy(bron, doel))
            return false;
    }
    return true;
}

} // namespace

class TstProgramma : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map;
    QElapsedTimer m_klok;
    qint64 m_eindeOp = -1;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_map.isValid());
        QVERIFY(KopieerMap(QStringLiteral(ZW_DATA_DIR), m_map.path()));
        Paden::ZetProgrammaMap(m_map.path());
        QApplication::setQuitOnLastWindowClosed(false);
        Toeval::Programma() = Toeval(20240517);
        frmEinde::EindeProgramma() = [this] {
            if (m_eindeOp < 0)
                m_eindeOp = m_klok.elapsed();
        };
    }

    // The whole run: intro, name, one answer, the closing question, (the list,) the farewell
    // and the end.
    void heelProgramma_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("annuleren");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("lijstZien");
        QTest::newRow("ja, lange naam")
            << "Anna-Lies van der Berghe" << false << "Anna-Lies van der Berghe" << true;
        QTest::newRow("nee, geannuleerd") << "Bo" << true << "vriendje" << false;
        QTest::newRow("nee, spaties") << "  " << false << "  " << false;
    }
    void heelProgramma()
    {
        QFETCH(QString, getypt);
        QFETCH(bool, annuleren);
        QFETCH(QString, naam);
        QFETCH(bool, lijstZien);
        SpelerNaam.clear();
        m_eindeOp = -1;

        m_klok.start();
        QPointer<frmIntro> intro = Programma::Start();
        QVERIFY(QTest::qWaitForWindowExposed(intro));
        QVERIFY(intro->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(frmZwenteren::Instantie(), nullptr);

        // The name prompt opens inside the intro's timer and holds the event loop: it is
        // looked at and answered from within, as a child would.
        struct {
            qint64 geopendOp = -1;
            QString titel, tekst, begintekst;
            QPointer<frmZwenteren> hoofd;
            bool introErnaast = false;
            frmMuziek *muziek = nullptr;
            bool nogSteedsEen = false;
        } prompt;
        BeantwoordModaal([&](QWidget *box) {
            auto *dialoog = qobject_cast<QInputDialog *>(box);
            if (!dialoog)
                return;
            prompt.geopendOp = m_klok.elapsed();
            prompt.titel = dialoog->windowTitle();
            prompt.tekst = dialoog->labelText();
            prompt.begintekst = dialoog->textValue();
            prompt.hoofd = frmZwenteren::Instantie();
            prompt.introErnaast = intro && intro->isVisible();
            prompt.muziek = frmMuziek::Instantie();
            // The prompt does not start the sequence again, however long it stays open: the
            // start-up's timer has stopped and only one main window and one prompt exist.
            QTimer::singleShot(0, dialoog, [&, dialoog] {
                const QWidgetList vensters = QApplication::topLevelWidgets();
                prompt.nogSteedsEen =
                    intro && !intro->Timer1->isActive() &&
                    frmZwenteren::Instantie() == prompt.hoofd &&
                    frmMuziek::Instantie() == prompt.muziek &&
                    QApplication::activeModalWidget() == dialoog &&
                    std::count_if(vensters.begin(), vensters.end(), [](QWidget *w) {
                        return qobject_cast<QInputDialog *>(w) != nullptr;
                    }) == 1;
                auto *invoer = dialoog->findChild<QLineEdit *>();
                QTest::keyClicks(invoer, getypt);
                if (annuleren)
                    dialoog->reject();
                else
                    QTest::keyClick(invoer, Qt::Key_Return);
            });
        });
        QTRY_VERIFY_WITH_TIMEOUT(intro.isNull(), 30000);
        QVERIFY(prompt.geopendOp >= 3000);
        QCOMPARE(prompt.titel, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(prompt.tekst,
                 QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                "voor iets meer uitleg bij dit programma."));
        QVERIFY(prompt.begintekst.isEmpty());
        QVERIFY(prompt.hoofd);
        QVERIFY(prompt.introErnaast);
        QVERIFY(prompt.muziek);
        QVERIFY(prompt.nogSteedsEen);
        QPointer<frmZwenteren> hoofd = prompt.hoofd;
        QVERIFY(hoofd->isVisible());
        QCOMPARE(SpelerNaam, naam);
        QVERIFY(hoofd);

        // One exercise, answered right; its message box closed.
        BeantwoordModaal([](QWidget *box) { DrukKnop(box, QMessageBox::Ok); });
        QVERIFY(KlikJuisteAntwoord(hoofd));
        QVERIFY(hoofd->LeesStaat().Score > 0);
        QCOMPARE(hoofd->LeesStaat().AantalOef, 2);
        QPointer<frmScores1> lijst = frmScores1::Instantie();
        QVERIFY(lijst && lijst->isHidden());
        QCOMPARE(Regels(lijst->lstScores), RegelsVanHetBestand());
        QVERIFY(RegelsVanHetBestand().join(QLatin1Char('\n')).contains(naam));

        // A help window is open when the program is closed.
        Klik(hoofd, "imgHelp");
        QCOMPARE(frmHelp::Open().size(), 1);
        QPointer<frmHelp> help = frmHelp::Open().first();

        BeantwoordModaal([lijstZien](QWidget *box) {
            DrukKnop(box, lijstZien ? QMessageBox::Yes : QMessageBox::No);
        });
        qint64 afscheidVanaf = m_klok.elapsed();
        Klik(hoofd, "imgSluiten");
        QTRY_VERIFY(hoofd.isNull());
        QTRY_VERIFY(help.isNull());
        QVERIFY(frmHelp::Open().isEmpty());

        if (lijstZien) {
            QVERIFY(lijst && lijst->isVisible());
            QCOMPARE(Regels(lijst->lstScores), RegelsVanHetBestand());
            QCOMPARE(Afscheid(), nullptr);
            afscheidVanaf = m_klok.elapsed();
            QTest::mouseClick(lijst->cmdSluiten, Qt::LeftButton);
            QTRY_VERIFY(lijst.isNull());
        }
        QVERIFY(Afscheid() && Afscheid()->isVisible());
        QCOMPARE(Afscheid()->lblNaam->text(), naam);
        // The music plays on through the farewell.
        QVERIFY(frmMuziek::Instantie());

        QTRY_VERIFY_WITH_TIMEOUT(m_eindeOp >= 0, 20000);
        QVERIFY(m_eindeOp - afscheidVanaf >= 3500);
        QVERIFY(frmMuziek::Instantie());

        Programma::Einde();
        QCOMPARE(frmMuziek::Instantie(), nullptr);
        QCOMPARE(frmScores1::Instantie(), nullptr);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The information window hides the main window and brings the same one back, its drill as
    // it stood: no second load sequence.
    void infoVensterHoudtDeOefening()
    {
        SpelerNaam = QStringLiteral("Anna");
        QPointer<frmZwenteren> hoofd = new frmZwenteren;
        hoofd->ToonGemaximaliseerd();
        QVERIFY(QTest::qWaitForWindowExposed(hoofd));
        BeantwoordModaal([](QWidget *box) { DrukKnop(box, QMessageBox::Ok); });
        QVERIFY(KlikJuisteAntwoord(hoofd));
        const Oefenstaat voor = hoofd->LeesStaat();
        const QString titel = hoofd->LeesTitelTekst();
        QVERIFY(voor.Score > 0);

        Klik(hoofd, "imgInfo");
        QTRY_VERIFY(hoofd->isHidden());
        frmGebruik *info = nullptr;
        for (QWidget *venster : QApplication::topLevelWidgets())
            if (auto *gevonden = qobject_cast<frmGebruik *>(venster))
                info = gevonden;
        QVERIFY(info && info->isVisible());
        QTest::mouseClick(info->cmdSluit, Qt::LeftButton);

        QTRY_VERIFY(hoofd->isVisible());
        QCOMPARE(frmZwenteren::Instantie(), hoofd.data());
        QVERIFY(hoofd->isMaximized());
        QCOMPARE(hoofd->LeesStaat().Score, voor.Score);
        QCOMPARE(hoofd->LeesStaat().AantalOef, voor.AantalOef);
        QCOMPARE(hoofd->LeesStaat().Getal2, voor.Getal2);
        QCOMPARE(hoofd->LeesTitelTekst().size(), titel.size());
        QTRY_VERIFY(!QApplication::topLevelWidgets().contains(info));
        Programma::Einde();
    }
};

QTEST_MAIN(TstProgramma)
#include "tst_programma.moc"
