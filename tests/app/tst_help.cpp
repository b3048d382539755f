#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frmHelp.h"

class TstHelp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map;

    void SchrijfHelp(const QByteArray &inhoud)
    {
        QFile bestand(m_map.filePath(QStringLiteral("Data/Help.txt")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    }
    QString HelpBestand() const { return m_map.filePath(QStringLiteral("Data/Help.txt")); }
    void Tik(frmHelp &venster, int keer)
    {
        for (int i = 0; i < keer; ++i)
            venster.tmrVeld_Timer();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_map.isValid());
        QVERIFY(QDir(m_map.path()).mkpath(QStringLiteral("Data")));
    }
    void init() { QFile::remove(m_map.filePath(QStringLiteral("Data/Help.txt"))); }
    void cleanup()
    {
        for (QWidget *venster : QApplication::topLevelWidgets())
            delete venster;
    }

    // The gradient runs from pure blue at the top to (nearly) black at the bottom, never
    // getting lighter on the way down, and a line is drawn over it in its height's colour:
    // white low in the picture, blue-white higher up, black at the top.
    void regelKleur_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("245 wit") << 245 << QColor(255, 255, 255);
        QTest::newRow("244 wit door afkappen") << 244 << QColor(255, 255, 255);
        QTest::newRow("100") << 100 << QColor(109, 109, 255);
        QTest::newRow("31") << 31 << QColor(34, 34, 255);
        QTest::newRow("30 zwart") << 30 << QColor(0, 0, 0);
    }
    void regelKleur()
    {
        QFETCH(int, y);
        QFETCH(QColor, kleur);
        SchrijfHelp("MMMMMMMM\r\n");
        frmHelp venster(HelpBestand());
        const int H = venster.Verschuiving;
        // Line 1 has its top at 18 + H - t + 1 on tick t.
        Tik(venster, 18 + H + 1 - y);
        const QImage beeld = venster.Beeld();
        QCOMPARE(beeld.height(), H);

        QCOMPARE(beeld.pixelColor(0, 0), QColor(0, 0, 255));
        QVERIFY(beeld.pixelColor(0, H - 1).blue() <= 2);
        for (int r = 1; r < H; ++r)
            QVERIFY(beeld.pixelColor(0, r).blue() <= beeld.pixelColor(0, r - 1).blue());

        int inKleur = 0;
        for (int r = 0; r < H; ++r) {
            for (int x = 0; x < beeld.width(); ++x) {
                const QColor c = beeld.pixelColor(x, r);
                if (r < y || r >= y + 18)
                    QCOMPARE(c.red(), 0); // only the gradient outside the line
                else if (c == kleur)
                    ++inKleur;
            }
        }
        QVERIFY(inKleur > 50);
    }

    void eindeVanDeDoorgang_data()
    {
        QTest::addColumn<QByteArray>("inhoud"); // "-" for no file at all
        QTest::addColumn<int>("tikken");        // beyond H
        QTest::addColumn<bool>("sluiten");
        QTest::newRow("een regel, tik H+44") << QByteArray("Hallo\r\n") << 44 << false;
        QTest::newRow("een regel, tik H+45") << QByteArray("Hallo\r\n") << 45 << true;
        QTest::newRow("drie regels zonder laatste regeleinde")
            << QByteArray("a\r\n\r\nc") << 45 + 36 << true;
        QTest::newRow("drie regels, een tik te vroeg")
            << QByteArray("a\r\nb\r\nc\r\n") << 44 + 36 << false;
        QTest::newRow("geen Help.txt") << QByteArray("-") << 45 << true;
        QTest::newRow("leeg bestand") << QByteArray() << 3000 << false;
    }
    void eindeVanDeDoorgang()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(int, tikken);
        QFETCH(bool, sluiten);
        if (inhoud != "-")
            SchrijfHelp(inhoud);
        frmHelp venster(HelpBestand());
        const int H = venster.Verschuiving;
        const QPoint plaats = venster.pos();
        venster.move(plaats + QPoint(123, 45)); // dragged away by its title bar
        Tik(venster, H + tikken);

        QCOMPARE(!venster.cmdEinde->isHidden(), sluiten);
        if (sluiten) {
            // The reload put the window back and cleared the frame of this tick to black;
            // the next pass starts from the bottom.
            QCOMPARE(venster.pos(), plaats);
            const QImage beeld = venster.Beeld();
            QCOMPARE(beeld.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(beeld.pixelColor(beeld.width() / 2, beeld.height() / 2), QColor(Qt::black));
            QCOMPARE(venster.Verschuiving, H - 1);
            QVERIFY(venster.tmrVeld->isActive());
        }
    }

    void ontbrekendBestandZegtHet()
    {
        frmHelp venster(HelpBestand());
        QCOMPARE(venster.AantalRegels, 1);
        QVERIFY(venster.Regels.first().contains(QStringLiteral("Help.txt")));
        QVERIFY(venster.Regels.first().contains(QStringLiteral("ontbreekt")));
    }

    // The help text goes through the program's one decoder (its cases are tested there): a help
    // file from an older system reads right.
    void tekenset()
    {
        SchrijfHelp("Drie\xebn \x80 na\xef"
                    "ef\r\ntwee\r\n");
        frmHelp venster(HelpBestand());
        QCOMPARE(venster.Regels,
                 QStringList({QStringLiteral("Drieën € naïef"), QStringLiteral("twee")}));
    }

    void hoogstens3000Regels()
    {
        QByteArray inhoud;
        for (int i = 1; i <= 3005; ++i)
            inhoud += QByteArray::number(i) + "\r\n";
        SchrijfHelp(inhoud);
        frmHelp venster(HelpBestand());
        QCOMPARE(venster.AantalRegels, 3000);
        QCOMPARE(venster.Regels.last(), QStringLiteral("3000"));
    }

    // Two help windows lie on each other and scroll each on its own timer.
    void tweeVensters()
    {
        SchrijfHelp("Uitleg\r\n");
        QPointer<frmHelp> eerste = new frmHelp(HelpBestand());
        QPointer<frmHelp> tweede = new frmHelp(HelpBestand());
        eerste->show();
        tweede->show();
        QCOMPARE(eerste->pos(), tweede->pos());
        const int eersteVoor = eerste->Verschuiving;
        const int tweedeVoor = tweede->Verschuiving;
        QTRY_VERIFY(eerste->Verschuiving < eersteVoor && tweede->Verschuiving < tweedeVoor);
        Tik(*eerste, 10);
        QVERIFY(eerste->Verschuiving < tweede->Verschuiving - 5);
    }

    void sluitenKnopSluitHetVenster()
    {
        SchrijfHelp("Uitleg\r\n");
        QPointer<frmHelp> venster = new frmHelp(HelpBestand());
        venster->show();
        Tik(*venster, venster->Verschuiving + 45);
        QVERIFY(venster->cmdEinde->isVisible());
        QTest::mouseClick(venster->cmdEinde, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(venster.isNull());
    }
};

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
