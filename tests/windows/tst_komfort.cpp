// What makes the program comfortable for a child: answering by keyboard, a focus frame that
// shows, message boxes in letters large enough to read, captions that fit their controls, the
// farewell text, and pictures that stay sharp on screens of high pixel density.
// Run at several scale factors (QT_SCALE_FACTOR) by CTest.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

#include "KlikBeeld.h"
#include "KnopBeeld.h"
#include "Ontwerp.h"
#include "Paden.h"
#include "Proefvenster.h"
#include "Toeval.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmScores1.h"
#include "frmZwenteren.h"

namespace
{

// The widget that receives a key press the way the window system delivers it.
QWidget *Ontvanger(QWidget *venster)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == venster ? focus : venster;
}

// WCAG contrast ratio of two colours.
double Contrast(const QColor &a, const QColor &b)
{
    auto lichtheid = [](const QColor &k) {
        auto lin = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(k.redF()) + 0.7152 * lin(k.greenF()) + 0.0722 * lin(k.blueF());
    };
    const double la = lichtheid(a);
    const double lb = lichtheid(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TstKomfort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toetsen_data();
    void toetsen();
    void toetsTijdensBox();
    void rondeMetToetsen();
    void focusRand_data();
    void focusRand();
    void schuifFocus();
    void instellingenVrij();
    void berichtLetters();
    void opschriften();
    void afscheidsTekst();
    void diplomaVrij_data();
    void diplomaVrij();
    void scherpeBeelden_data();
    void scherpeBeelden();
    void scherpeAchtergrond();

private:
    Hoofd MaakVenster() { return m_map->MaakHoofdvenster(m_venster); }
    const Oefenstaat &Staat() const { return m_venster->LeesDril().Staat(); }
    static QString PastNiet(QWidget *w);

    std::unique_ptr<Proefmap> m_map;
    QPointer<frmZwenteren> m_venster;
};

void TstKomfort::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TstKomfort::init()
{
    m_map = std::make_unique<Proefmap>();
    QVERIFY(m_map->Klaar());
}

void TstKomfort::cleanup()
{
    delete m_venster;
    m_map.reset();
}

void TstKomfort::toetsen_data()
{
    QTest::addColumn<int>("toets");
    QTest::addColumn<Qt::KeyboardModifiers>("toetsen");
    QTest::addColumn<int>("focusKnop"); // the answer button with the focus, -1 for none
    QTest::addColumn<bool>("getimed");
    QTest::addColumn<int>("knop"); // the button pressed, -1 for none

    const Qt::KeyboardModifiers geen = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // The keys stand for the places: top left, top right, bottom left, bottom right.
    QTest::newRow("1") << int(Qt::Key_1) << geen << -1 << false << 0;
    QTest::newRow("2") << int(Qt::Key_2) << geen << -1 << false << 1;
    QTest::newRow("3") << int(Qt::Key_3) << geen << -1 << false << 2;
    QTest::newRow("4") << int(Qt::Key_4) << geen << -1 << false << 3;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << keypad << -1 << false << 0;
    QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << -1 << false << 1;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << keypad << -1 << false << 2;
    QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << -1 << false << 3;
    QTest::newRow("3, focus on button 2") << int(Qt::Key_3) << geen << 1 << false << 2;
    QTest::newRow("4 in timed mode") << int(Qt::Key_4) << geen << -1 << true << 3;
    QTest::newRow("keypad 2 in timed mode") << int(Qt::Key_2) << keypad << -1 << true << 1;
    QTest::newRow("Return on button 1") << int(Qt::Key_Return) << geen << 0 << false << 0;
    QTest::newRow("Return on button 3") << int(Qt::Key_Return) << geen << 2 << false << 2;
    QTest::newRow("Enter on button 4") << int(Qt::Key_Enter) << keypad << 3 << false << 3;
    QTest::newRow("Space on button 2") << int(Qt::Key_Space) << geen << 1 << false << 1;
    QTest::newRow("Return in timed mode") << int(Qt::Key_Return) << geen << 1 << true << 1;
    QTest::newRow("5") << int(Qt::Key_5) << geen << -1 << false << -1;
    QTest::newRow("0") << int(Qt::Key_0) << geen << -1 << false << -1;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1
                            << false << -1;
    QTest::newRow("Alt+2") << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::AltModifier) << -1
                           << false << -1;
}

void TstKomfort::toetsen()
{
    QFETCH(int, toets);
    QFETCH(Qt::KeyboardModifiers, toetsen);
    QFETCH(int, focusKnop);
    QFETCH(bool, getimed);
    QFETCH(int, knop);

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QCOMPARE(w.chkTijd->isChecked(), true);
    w.chkTijd->setChecked(getimed);
    w.cmdInstellen->click(); // restart with the mode chosen
    if (getimed) {
        w->StartAftellen();
        QVERIFY(w->LeesDril().AftellenLoopt());
    }
    if (focusKnop >= 0) {
        w.cmdAntwoord[focusKnop]->setFocus(Qt::TabFocusReason);
        QVERIFY(w.cmdAntwoord[focusKnop]->hasFocus());
    }
    std::array<std::unique_ptr<QSignalSpy>, 4> spionnen;
    for (int i = 0; i < 4; ++i)
        spionnen[i] = std::make_unique<QSignalSpy>(w.cmdAntwoord[i], &QPushButton::clicked);
    const bool juist = knop >= 0 && knop == Staat().Positie;
    const QString oudeScore = w.lblScore->text();

    Beantwoorder sluiter(QMessageBox::No, Beantwoorder::Ok::Return);
    QTest::keyClick(Ontvanger(w), Qt::Key(toets), toetsen);

    for (int i = 0; i < 4; ++i)
        QCOMPARE(spionnen[i]->count(), i == knop ? 1 : 0);
    if (knop < 0) {
        QCoreApplication::processEvents();
        QVERIFY(sluiter.Boxen.isEmpty());
        QCOMPARE(w.lblAantalOef->text(), QStringLiteral("1"));
        return;
    }
    // Judged as a click is: one box with the verdict, the next exercise on screen.
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(sluiter.Boxen.size(), 1);
    QCOMPARE(sluiter.Boxen.first().Titel,
             juist ? QStringLiteral("PRIMA !") : QStringLiteral("OEPS !"));
    QCOMPARE(w.lblScore->text() != oudeScore, juist);
    if (getimed)
        QVERIFY(w->LeesDril().AftellenLoopt());
}

void TstKomfort::toetsTijdensBox()
{
    // Keys pressed while the box is open neither answer again nor skip an exercise.
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    Beantwoorder sluiter(QMessageBox::No, Beantwoorder::Ok::Return);
    sluiter.BijBox = [w] {
        for (Qt::Key toets : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
            QTest::keyClick(w, toets);
    };
    QTest::keyClick(Ontvanger(w), Qt::Key_1);
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QCOMPARE(sluiter.Boxen.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
}

void TstKomfort::rondeMetToetsen()
{
    // Tab to a button, answer, close the box with Return: ten exercises, no mouse.
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    Beantwoorder sluiter(QMessageBox::No, Beantwoorder::Ok::Return);
    for (int n = 0; n < 10; ++n) {
        // The window under the box takes the keys again once the box has closed.
        QTRY_VERIFY(w->isActiveWindow());
        const int juist = Staat().Positie;
        if (n % 2) {
            QTest::keyClick(Ontvanger(w), Qt::Key(Qt::Key_1 + juist));
        } else {
            // Tab from wherever the focus is to the right button, then Return.
            for (int stap = 0; stap < 16 && !w.cmdAntwoord[juist]->hasFocus(); ++stap)
                QTest::keyClick(Ontvanger(w), Qt::Key_Tab);
            QVERIFY(w.cmdAntwoord[juist]->hasFocus());
            QTest::keyClick(Ontvanger(w), Qt::Key_Return);
        }
        QTRY_COMPARE(w.lblAantalOef->text(), QString::number(n + 2));
        QCOMPARE(sluiter.Boxen.size(), n + 1);
        QCOMPARE(sluiter.Boxen.last().Titel, QStringLiteral("PRIMA !"));
    }
    // Ten right answers at eenheden with the timed mode ticked: 2 points each.
    QCOMPARE(w.lblScore->text(), QStringLiteral("20"));
    QCOMPARE(w.lblAantalOef->text(), QStringLiteral("11"));
}

void TstKomfort::focusRand_data()
{
    QTest::addColumn<quint32>("kleur");
    QTest::newRow("cyaan") << quint32(0x00FFFF00);
    QTest::newRow("rood") << quint32(0x000000FF);
    QTest::newRow("groen") << quint32(0x0000FF00);
}

void TstKomfort::focusRand()
{
    QFETCH(quint32, kleur);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QPushButton *knop = w.cmdAntwoord[1];
    QPushButton *ander = w.cmdAntwoord[0];
    const QColor vlak = Ontwerp::Kleur(kleur);
    Ontwerp::ZetKnopKleur(knop, vlak);
    Ontwerp::ZetKnopKleur(ander, vlak);
    const QRect plaats = knop->geometry();
    knop->setFocus(Qt::TabFocusReason);
    QVERIFY(knop->hasFocus());

    const QImage focus = knop->grab().toImage();
    const QImage zonder = ander->grab().toImage();
    const qreal dpr = focus.devicePixelRatio();
    // A frame of at least 2 px on every side, in a colour that stands out against the face.
    const int midX = int(focus.width() / 2);
    const int midY = int(focus.height() / 2);
    // At a fractional ratio the outermost row of device pixels is only partly the button's.
    const int vanaf = dpr == std::floor(dpr) ? 0 : 1;
    for (int d = vanaf; d < int(2 * dpr); ++d) {
        for (const QPoint &punt : {QPoint(midX, d), QPoint(midX, focus.height() - 1 - d),
                                   QPoint(d, midY), QPoint(focus.width() - 1 - d, midY)}) {
            const QColor rand = focus.pixelColor(punt);
            QVERIFY2(Contrast(rand, vlak) >= 3.0, qPrintable(QStringLiteral("%1 at (%2, %3) on %4")
                                                                 .arg(rand.name())
                                                                 .arg(punt.x())
                                                                 .arg(punt.y())
                                                                 .arg(vlak.name())));
        }
    }
    // Without the focus the edge is the face's own darker shade, not the frame.
    QVERIFY(Contrast(zonder.pixelColor(midX, 0), vlak) < 3.0);
    // The frame takes no room: the button keeps its place and size.
    QCOMPARE(knop->geometry(), plaats);
    QCOMPARE(focus.pixelColor(int(6 * dpr), midY), vlak);
}

// The target's scroll bar shows when the keys are in it, as the buttons do, without moving.
void TstKomfort::schuifFocus()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QTRY_VERIFY(w.HScroll1->hasFocus());
    const QRect plaats = w.HScroll1->geometry();
    const QImage focus = w.HScroll1->grab().toImage();
    QTest::keyClick(w.HScroll1, Qt::Key_Tab);
    QVERIFY(!w.HScroll1->hasFocus());
    const QImage zonder = w.HScroll1->grab().toImage();

    const qreal dpr = focus.devicePixelRatio();
    const int vanaf = dpr == std::floor(dpr) ? 0 : 1;
    const int midX = focus.width() / 2;
    const int midY = focus.height() / 2;
    for (int d = vanaf; d < int(2 * dpr) - vanaf; ++d) {
        for (const QPoint &punt : {QPoint(midX, d), QPoint(midX, focus.height() - 1 - d),
                                   QPoint(d, midY), QPoint(focus.width() - 1 - d, midY)}) {
            QCOMPARE(focus.pixelColor(punt), Ontwerp::FocusKleur());
            QVERIFY(zonder.pixelColor(punt) != Ontwerp::FocusKleur());
        }
    }
    QCOMPARE(w.HScroll1->geometry(), plaats);
}

// The settings' frames lie in two columns, one under the other: none covers another, the
// question line above them or the tool bar below, and every title is read whole; also with the
// longest note shown. CTest runs this also on screens of 800x600 and 1920x1080 (there also at
// 200 %, where the design's scale is below 1 and the letters take more room than designed), at
// the scale the program takes there.
void TstKomfort::instellingenVrij()
{
    // On a screen of its own, at the scale the program takes there.
    if (qEnvironmentVariableIsSet("ZW_SCHAAL_VAN_SCHERM"))
        Ontwerp::ZetSchaalBijStart(true);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    w->ToonGemaximaliseerd();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    // Without a voice, "Voorlezen" gets the longest note.
    w.chkVoorlezen->setChecked(true);
    QVERIFY(w.lblExtra->isVisible());
    QVERIFY(w.lblExtra->text().contains(QStringLiteral("geen Nederlandse stem")));

    const auto opVenster = [w](const QWidget *deel) {
        return QRect(deel->mapTo(w.venster, QPoint(0, 0)), deel->size());
    };
    QList<QGroupBox *> frames;
    for (int i = 1; i <= 6; ++i) {
        const QString naam =
            i == 1 ? QStringLiteral("fraInstellen") : QStringLiteral("fraInstellen%1").arg(i);
        auto *frame = w->findChild<QGroupBox *>(naam);
        QVERIFY2(frame && frame->isVisible(), qPrintable(naam));
        frames << frame;
    }
    const QList<QWidget *> vrij = {w.lblOpdracht1, w.lblVraag,  w.lblOpdracht2, w.lblVraag2,
                                   w.imgInfo,      w.imgMuziek, w.imgMuziek2,   w.imgHelp,
                                   w.imgInstellen, w.imgSluiten};
    for (int i = 0; i < frames.size(); ++i) {
        QGroupBox *frame = frames[i];
        const QRect vak = opVenster(frame);
        for (int j = i + 1; j < frames.size(); ++j)
            QVERIFY2(!vak.intersects(opVenster(frames[j])),
                     qPrintable(frame->objectName() + u' ' + frames[j]->objectName()));
        for (QWidget *deel : vrij)
            QVERIFY2(!vak.intersects(opVenster(deel)),
                     qPrintable(frame->objectName() + u' ' + deel->objectName()));
        // The title whole within the frame, and nothing of the frame over it.
        QStyleOptionGroupBox optie;
        optie.initFrom(frame);
        optie.text = frame->title();
        optie.textAlignment = frame->alignment();
        optie.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        optie.lineWidth = 1;
        const QRect titel = frame->style()->subControlRect(QStyle::CC_GroupBox, &optie,
                                                           QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->rect().contains(titel), qPrintable(frame->objectName()));
        QVERIFY2(titel.width() >= frame->fontMetrics().horizontalAdvance(frame->title()),
                 qPrintable(frame->objectName()));
        // Its controls within it, under the title, none over another.
        QList<QWidget *> delen;
        for (QWidget *deel : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!deel->isHidden())
                delen << deel;
        for (int d = 0; d < delen.size(); ++d) {
            const QRect plaats = delen[d]->geometry();
            QVERIFY2(!plaats.intersects(titel), qPrintable(delen[d]->objectName()));
            QVERIFY2(frame->rect().contains(plaats), qPrintable(delen[d]->objectName()));
            for (int e = d + 1; e < delen.size(); ++e)
                QVERIFY2(!plaats.intersects(delen[e]->geometry()),
                         qPrintable(delen[d]->objectName() + u' ' + delen[e]->objectName()));
        }
    }
}

void TstKomfort::berichtLetters()
{
    // Every box of the drill and of the closing: right, wrong, the scores that cannot be
    // written, the closing question.
    OnschrijfbareScores onschrijfbaar(*m_map);
    QVERIFY(onschrijfbaar.Klaar());

    const Hoofd w = MaakVenster();
    QVERIFY(w);
    Beantwoorder sluiter(QMessageBox::No, Beantwoorder::Ok::Return);
    QTest::keyClick(Ontvanger(w), Qt::Key(Qt::Key_1 + Staat().Positie));
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("2"));
    QTRY_COMPARE(sluiter.Boxen.size(), 2);
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(Ontvanger(w), Qt::Key(Qt::Key_1 + (Staat().Positie + 1) % 4));
    QTRY_COMPARE(w.lblAantalOef->text(), QStringLiteral("3"));
    QTest::mouseClick(w.imgSluiten, Qt::LeftButton);
    QTRY_VERIFY(Afscheid());

    QStringList titels;
    for (const auto &box : sluiter.Boxen) {
        titels << box.Titel;
        QVERIFY2(box.TekstPunten >= Ontwerp::BerichtPunten, qPrintable(box.Titel));
        QVERIFY2(box.KleinsteKnopPunten >= Ontwerp::BerichtPunten, qPrintable(box.Titel));
    }
    QCOMPARE(titels,
             QStringList({QStringLiteral("PRIMA !"), QStringLiteral("SCORES"),
                          QStringLiteral("OEPS !"), QStringLiteral("EINDE VAN 'GRINSEL'.")}));
}

// A caption as it shows: "&&" for an ampersand, a lone "&" marks the access key.
QString Zichtbaar(QString tekst)
{
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return tekst;
}

// The room the lines of a caption take: from the pen's start to the right edge of its ink (a
// letter may end before its advance), and from the top of the first line to the baseline of
// the last.
QSizeF Inkt(const QFont &font, const QString &tekst)
{
    const QFontMetricsF maat(font);
    const QStringList regels = Zichtbaar(tekst).split(QLatin1Char('\n'));
    double breed = 0;
    for (const QString &regel : regels) {
        const QRectF inkt = maat.tightBoundingRect(regel);
        breed = qMax(breed, qMax(inkt.right(), 0.0) - qMin(inkt.left(), 0.0));
    }
    return QSizeF(breed, maat.lineSpacing() * (regels.size() - 1) + maat.ascent());
}

// Where a caption leaves ink when it is written in `ruimte` with `uitlijning`, as a style writes
// it: its lines as high as the font, placed by the alignment, each letter's own ink.
QRectF InktVak(const QFont &font, const QString &tekst, const QRectF &ruimte,
               Qt::Alignment uitlijning)
{
    const QFontMetricsF maat(font);
    const QStringList regels = Zichtbaar(tekst).split(QLatin1Char('\n'));
    const double hoog = maat.lineSpacing() * (regels.size() - 1) + maat.height();
    double boven = ruimte.top();
    if (uitlijning & Qt::AlignVCenter)
        boven = ruimte.center().y() - hoog / 2;
    else if (uitlijning & Qt::AlignBottom)
        boven = ruimte.bottom() - hoog;
    QRectF inkt;
    for (int i = 0; i < regels.size(); ++i) {
        const double breed = maat.horizontalAdvance(regels.at(i));
        double links = ruimte.left();
        if (uitlijning & Qt::AlignHCenter)
            links = ruimte.center().x() - breed / 2;
        else if (uitlijning & Qt::AlignRight)
            links = ruimte.right() - breed;
        inkt |= maat.tightBoundingRect(regels.at(i))
                    .translated(links, boven + maat.ascent() + i * maat.lineSpacing());
    }
    return inkt;
}

// Why a caption does not fit its control, or an empty text when it does.
QString TstKomfort::PastNiet(QWidget *w)
{
    QRectF ruimte;
    QSizeF nodig;
    QString tekst;
    // Where the caption leaves ink, and a check box's or option's box, in w's coordinates.
    QRectF vak;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        ruimte = label->contentsRect();
        tekst = label->text();
        const bool rijk =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->wordWrap() || rijk) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            if (rijk)
                doc.setHtml(label->text());
            else
                doc.setPlainText(label->text());
            if (label->wordWrap())
                doc.setTextWidth(ruimte.width());
            nodig = QSizeF(doc.idealWidth(), doc.size().height());
            vak = ruimte;
        } else {
            nodig = Inkt(label->font(), tekst);
            vak = InktVak(label->font(), tekst, ruimte, label->alignment());
        }
    } else if (auto *knop = qobject_cast<QAbstractButton *>(w)) {
        QStyleOptionButton optie;
        optie.initFrom(knop);
        optie.text = knop->text();
        const bool keuze = qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w);
        const QStyle::SubElement deel =
            qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
            : qobject_cast<QCheckBox *>(w)  ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_PushButtonContents;
        ruimte = knop->style()->subElementRect(deel, &optie, knop);
        tekst = knop->text();
        nodig = Inkt(knop->font(), tekst);
        vak = InktVak(knop->font(), tekst, ruimte,
                      Qt::AlignVCenter | (keuze ? Qt::AlignLeft : Qt::AlignHCenter));
        if (keuze)
            vak |= knop->style()->subElementRect(qobject_cast<QRadioButton *>(w)
                                                     ? QStyle::SE_RadioButtonIndicator
                                                     : QStyle::SE_CheckBoxIndicator,
                                                 &optie, knop);
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox optie;
        optie.initFrom(frame);
        optie.text = frame->title();
        optie.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titel = frame->style()->subControlRect(QStyle::CC_GroupBox, &optie,
                                                           QStyle::SC_GroupBoxLabel, frame);
        ruimte = QRectF(titel.left(), titel.top(), frame->width() - titel.left(), titel.height());
        tekst = frame->title();
        nodig = Inkt(frame->font(), tekst);
    }
    if (nodig.width() > ruimte.width() + 0.5)
        return QStringLiteral("text %1 px wide, room %2 px").arg(nodig.width()).arg(ruimte.width());
    if (nodig.height() > ruimte.height() + 0.5)
        return QStringLiteral("text %1 px high, room %2 px")
            .arg(nodig.height())
            .arg(ruimte.height());
    // Where the caption sticks out of the control it lies in, that control cuts it off; in a
    // frame, it must stay clear of the frame's title and border, below the one and within the
    // other.
    QWidget *ouder = w->parentWidget();
    if (ouder && !ouder->isWindow() && !vak.isNull()) {
        vak.translate(w->pos());
        const auto *frame = qobject_cast<QGroupBox *>(ouder);
        const QRectF binnen = frame ? QRectF(frame->contentsRect()) : QRectF(ouder->rect());
        if (!binnen.contains(vak))
            return QStringLiteral("text at %1,%2 to %3,%4 leaves its frame's room %5,%6 to %7,%8")
                .arg(vak.left())
                .arg(vak.top())
                .arg(vak.right())
                .arg(vak.bottom())
                .arg(binnen.left())
                .arg(binnen.top())
                .arg(binnen.right())
                .arg(binnen.bottom());
    }
    return {};
}

void TstKomfort::opschriften()
{
    // The real windows, every panel open.
    const Hoofd hoofd = MaakVenster();
    QVERIFY(hoofd);
    hoofd.imgInstellen->click();
    hoofd.imgMuziek2->click();
    auto *intro = new frmIntro(m_map->Ctx);
    intro->Timer1->stop();
    auto *info = new frmGebruik(m_map->Ctx, hoofd);
    auto *help = new frmHelp(m_map->Ctx.Mappen.DataBestand(QStringLiteral("Help.txt")));
    help->tmrVeld->stop();
    help->cmdEinde->show();
    auto *lijst = new frmScores1(m_map->Ctx);
    auto *einde = new frmEinde(m_map->Ctx);
    einde->Timer1->stop();

    QStringList fouten;
    QString symfonie = QStringLiteral("not found");
    int bekeken = 0;
    for (QWidget *venster :
         std::initializer_list<QWidget *>{hoofd, intro, info, help, lijst, einde}) {
        const QString naam = QString::fromLatin1(venster->metaObject()->className());
        const auto delen = venster->findChildren<QWidget *>();
        for (QWidget *deel : delen) {
            QString tekst;
            if (auto *label = qobject_cast<QLabel *>(deel))
                tekst = label->text();
            else if (auto *knop = qobject_cast<QAbstractButton *>(deel))
                tekst = knop->text();
            else if (auto *frame = qobject_cast<QGroupBox *>(deel))
                tekst = frame->title();
            if (tekst.trimmed().isEmpty() || deel->inherits("QMessageBox"))
                continue;
            ++bekeken;
            const QString fout = PastNiet(deel);
            if (tekst == QLatin1String("kleine symfonie"))
                symfonie = fout;
            else if (!fout.isEmpty())
                fouten << QStringLiteral("%1 \"%2\": %3").arg(naam, tekst.simplified(), fout);
        }
    }
    QVERIFY(bekeken > 40);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("\n"))));
    QVERIFY2(symfonie.isEmpty(), qPrintable(QStringLiteral("kleine symfonie: ") + symfonie));
}

void TstKomfort::afscheidsTekst()
{
    frmEinde einde(m_map->Ctx);
    einde.Timer1->stop();
    einde.show();
    QVERIFY(QTest::qWaitForWindowExposed(&einde));
    // One sentence to a line, never broken inside, no runs of spaces.
    const QStringList regels = einde.Label1->text().split(QLatin1Char('\n'));
    QCOMPARE(regels, QStringList({QStringLiteral("Vond je het de moeite waard ?"),
                                  QStringLiteral("Fijn zo !"),
                                  QStringLiteral("Bedankt voor je moeite en ..."),
                                  QStringLiteral("tot een volgende keer !")}));
    QVERIFY(!einde.Label1->wordWrap());
    const QFontMetricsF maat(einde.Label1->font());
    for (const QString &regel : regels)
        QVERIFY2(maat.horizontalAdvance(regel) <= einde.Label1->contentsRect().width(),
                 qPrintable(regel));
    QVERIFY(maat.lineSpacing() * 3 + maat.height() <= einde.Label1->contentsRect().height() + 1);
}

void TstKomfort::diplomaVrij_data()
{
    QTest::addColumn<bool>("afscheid"); // the farewell window, else the main window
    QTest::newRow("main window") << false;
    QTest::newRow("farewell") << true;
}

void TstKomfort::diplomaVrij()
{
    // The texts beside and below the diploma stand on the window's own background, not on a
    // pale canvas around the diploma, and can be read there.
    QFETCH(bool, afscheid);
    QVERIFY(QFile::copy(QStringLiteral(ZW_DATA_DIR "/Beeld/diploma.gif"),
                        m_map->Ctx.Mappen.BeeldBestand(QStringLiteral("diploma.gif"))));
    QWidget *venster = nullptr;
    std::function<void()> zonderDiploma;
    QList<QLabel *> teksten;
    std::unique_ptr<frmEinde> einde;
    if (afscheid) {
        // A farewell as the program opens it; without the diploma's file, a second one in its
        // place, its texts where the first one had them.
        const auto maakAfscheid = [this, &einde, &venster, &teksten] {
            einde = std::make_unique<frmEinde>(m_map->Ctx);
            einde->Timer1->stop();
            einde->show();
            QVERIFY(QTest::qWaitForWindowExposed(einde.get()));
            venster = einde.get();
            teksten.clear();
            for (QLabel *label : einde->findChildren<QLabel *>())
                if (label->text() == QLatin1String("Bedankt,") || label == einde->lblNaam)
                    teksten << label;
            QCOMPARE(teksten.size(), 2);
        };
        maakAfscheid();
        QVERIFY(!einde->imgEinde.isNull());
        zonderDiploma = [this, maakAfscheid, &einde] {
            QFile::remove(m_map->Ctx.Mappen.BeeldBestand(QStringLiteral("diploma.gif")));
            maakAfscheid();
            QVERIFY(einde->imgEinde.isNull());
        };
    } else {
        const Hoofd w = MaakVenster();
        QVERIFY(w);
        venster = w;
        QVERIFY(!w->LeesDiploma().isNull());
        // Without its file, the next load sequence leaves the diploma's place empty.
        zonderDiploma = [this, w] {
            QFile::remove(m_map->Ctx.Mappen.BeeldBestand(QStringLiteral("diploma.gif")));
            w.imgInstellen->click();
            w.cmdInstellen->click();
            QVERIFY(w->LeesDiploma().isNull());
        };
        teksten = {w.lblTijd2, w.lbl1, w.lbl2};
    }

    // The window without its texts, once with the diploma and once without.
    for (QLabel *tekst : std::as_const(teksten))
        tekst->hide();
    const QImage met = venster->grab().toImage();
    zonderDiploma();
    for (QLabel *tekst : std::as_const(teksten))
        tekst->hide();
    const QImage zonder = venster->grab().toImage();
    for (QLabel *tekst : std::as_const(teksten))
        tekst->show();
    QVERIFY(met != zonder); // the diploma is painted
    const qreal dpr = met.devicePixelRatio();

    for (QLabel *tekst : std::as_const(teksten)) {
        // Where the letters stand, in device pixels.
        const QFontMetrics maat(tekst->font());
        const QRect letters = QStyle::alignedRect(
            Qt::LeftToRight, tekst->alignment(), maat.size(0, tekst->text()),
            tekst->contentsRect().translated(tekst->mapTo(venster, QPoint(0, 0))));
        const QRect vak(QPointF(letters.topLeft() * dpr).toPoint(),
                        QPointF((letters.bottomRight() + QPoint(1, 1)) * dpr).toPoint() -
                            QPoint(1, 1));
        QVERIFY2(met.copy(vak) == zonder.copy(vak), qPrintable(tekst->text()));
        // Dark letters on a light ground: at least the contrast large letters need.
        const QColor kleur = tekst->palette().color(QPalette::WindowText);
        double slechtst = 21;
        for (int y = vak.top(); y <= vak.bottom(); ++y)
            for (int x = vak.left(); x <= vak.right(); ++x)
                slechtst = qMin(slechtst, Contrast(kleur, met.pixelColor(x, y)));
        QVERIFY2(slechtst >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(tekst->text()).arg(slechtst)));
    }
}

void TstKomfort::scherpeBeelden_data()
{
    QTest::addColumn<QString>("beeld");
    QTest::addColumn<QSize>("maat");
    for (const char *icoon : {"info", "muziek", "muziekkeuze", "help", "instellen", "sluiten"})
        QTest::newRow(icoon) << QString::fromLatin1(icoon) << QSize(42, 42);
    QTest::newRow("goed") << QStringLiteral("goed") << QSize(32, 32);
    QTest::newRow("fout") << QStringLiteral("fout") << QSize(32, 32);
    QTest::newRow("hand") << QStringLiteral("hand") << QSize(32, 32);
    QTest::newRow("telvix") << QStringLiteral("telvix") << QSize(360, 204);
}

void TstKomfort::scherpeBeelden()
{
    QFETCH(QString, beeld);
    QFETCH(QSize, maat);
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    const qreal dpr = w->devicePixelRatioF();
    // Only whole ratios have pictures of their own; from 1.5 on the one at 2x is nearer.
    const int schaal = dpr >= 1.5 ? 2 : 1;

    QPixmap getoond;
    const std::pair<const char *, KnopBeeld *> iconen[] = {
        {"info", w.imgInfo}, {"muziek", w.imgMuziek},       {"muziekkeuze", w.imgMuziek2},
        {"help", w.imgHelp}, {"instellen", w.imgInstellen}, {"sluiten", w.imgSluiten}};
    for (const auto &[naam, knop] : iconen)
        if (beeld == QLatin1String(naam))
            getoond = knop->Beeld();
    if (beeld == QLatin1String("goed") || beeld == QLatin1String("fout")) {
        // The sign of an answer, right or wrong.
        const Oefenstaat &staat = w->LeesDril().Staat();
        const bool juist = beeld == QLatin1String("goed");
        int knop = 0;
        while ((staat.Knoppen[knop] == staat.Getal3) != juist)
            ++knop;
        QTest::mouseClick(w.cmdAntwoord[knop], Qt::LeftButton);
        QVERIFY(w.imgControle->isVisible());
        QCOMPARE(w.imgControle->accessibleName(),
                 juist ? QStringLiteral("juist") : QStringLiteral("niet juist"));
        getoond = w.imgControle->pixmap();
    }
    if (beeld == QLatin1String("hand")) {
        frmGebruik info(m_map->Ctx, w);
        getoond = info.lblMail->cursor().pixmap();
        // On the fingertip at every scale: the click point is in the picture's own pixels.
        QCOMPARE(info.lblMail->cursor().hotSpot(), QPoint(13, 5) * schaal);
    }
    if (beeld == QLatin1String("telvix")) {
        frmGebruik info(m_map->Ctx, w);
        for (QLabel *label : info.findChildren<QLabel *>())
            if (!label->pixmap().isNull())
                getoond = label->pixmap();
    }
    QVERIFY(!getoond.isNull());
    QCOMPARE(getoond.devicePixelRatio(), qreal(schaal));
    QCOMPARE(getoond.size(), maat * schaal);
    QCOMPARE(getoond.deviceIndependentSize().toSize(), maat);
    // The very picture the generator painted at that size, not the small one blown up. Compared
    // premultiplied: a label keeps its picture so, and the way back to straight alpha rounds
    // half-transparent edge pixels by one step.
    const QString bestand = QStringLiteral(":/beelden/%1.png").arg(beeld);
    const QImage bron = QImageReader(schaal == 2 ? Ontwerp::Pad2x(bestand) : bestand).read();
    QCOMPARE(getoond.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             bron.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TstKomfort::scherpeAchtergrond()
{
    const Hoofd w = MaakVenster();
    QVERIFY(w);
    const qreal dpr = w->devicePixelRatioF();
    const QImage scherm = w->grab().toImage();
    QCOMPARE(scherm.devicePixelRatio(), dpr);
    const QString bestand = QStringLiteral(":/beelden/achtergrond.gif");
    const QImage bron = QImageReader(dpr >= 1.5 ? Ontwerp::Pad2x(bestand) : bestand)
                            .read()
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bron.width(), dpr >= 1.5 ? 1700 : 850);
    // A patch of bare background between the labels and the photo, in device pixels; the
    // picture lies from the top left of the design's stage, which the controls lie on.
    const QRect vlak(QPoint(345, 300) * dpr, QSize(20, 20) * dpr);
    const QPoint podium = w.img01->parentWidget()->pos() * dpr;
    if (dpr == 1.0 || dpr == 2.0)
        QCOMPARE(scherm.copy(vlak.translated(podium)).convertToFormat(QImage::Format_RGB32),
                 bron.copy(vlak));
    else
        QCOMPARE(scherm.size(), w->size() * dpr);
}

QTEST_MAIN(TstKomfort)
#include "tst_komfort.moc"
