#include "Ontwerp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace
{

// A key held down (Return that answered, say) repeats into the box and would close it before the
// child has read it: repeats are dropped while the box is open.
class HerhalingFilter : public QObject
{
public:
    explicit HerhalingFilter(QWidget *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *doel, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *widget = qobject_cast<QWidget *>(doel);
            if (widget && static_cast<QKeyEvent *>(event)->isAutoRepeat() &&
                (widget == m_box || m_box->isAncestorOf(widget)))
                return true;
        }
        return false;
    }

private:
    QWidget *m_box;
};

QString IcoonNaam(QMessageBox::Icon icoon)
{
    switch (icoon) {
    case QMessageBox::Information:
        return QStringLiteral("informatie");
    case QMessageBox::Warning:
        return QStringLiteral("waarschuwing");
    case QMessageBox::Critical:
        return QStringLiteral("fout");
    case QMessageBox::Question:
        return QStringLiteral("vraag");
    default:
        return QString();
    }
}

// `vak` moved as little as it takes to lie within `scherm`, where it is not larger.
QRect BinnenScherm(QRect vak, const QRect &scherm)
{
    vak.moveLeft(
        qBound(scherm.left(), vak.left(), qMax(scherm.left(), scherm.right() + 1 - vak.width())));
    vak.moveTop(
        qBound(scherm.top(), vak.top(), qMax(scherm.top(), scherm.bottom() + 1 - vak.height())));
    return vak;
}

// The widths of the lines tried, measured once: balancing tries the same lines at many widths.
class Regelmaat
{
public:
    explicit Regelmaat(const QFontMetricsF &maat) : m_maat(maat) {}
    double operator()(const QString &regel)
    {
        auto it = m_breedtes.constFind(regel);
        if (it == m_breedtes.constEnd())
            it = m_breedtes.insert(regel, m_maat.horizontalAdvance(regel));
        return *it;
    }

private:
    const QFontMetricsF &m_maat;
    QHash<QString, double> m_breedtes;
};

// The lines `woorden` make when each line takes as many words as fit in `breedte`.
QStringList VulRegels(const QStringList &woorden, Regelmaat &maat, double breedte)
{
    QStringList regels;
    QString regel;
    for (const QString &woord : woorden) {
        const QString langer = regel.isEmpty() ? woord : regel + QLatin1Char(' ') + woord;
        if (!regel.isEmpty() && maat(langer) > breedte) {
            regels << regel;
            regel = woord;
        } else {
            regel = langer;
        }
    }
    if (!regel.isEmpty())
        regels << regel;
    return regels;
}

// A message box that wraps its text in balanced lines, as wide as a child reads easily and
// as its place allows, and opens where it leaves free what the window asks.
class Berichtbox : public QMessageBox
{
public:
    Berichtbox(QMessageBox::Icon icoon, const QString &titel, const QString &tekst,
               QMessageBox::StandardButtons knoppen, QWidget *ouder,
               std::function<QList<QRect>()> vrijHouden)
        : QMessageBox(icoon, titel, tekst, knoppen, ouder), m_tekst(tekst),
          m_vrijHouden(std::move(vrijHouden))
    {
        // A text never becomes markup, whatever a name or a file's words hold.
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes and centres the box
        Plaats();
    }

private:
    void Plaats()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QScreen *scherm = screen();
        if (!label || !scherm || !layout())
            return;
        const QRect ruimte = scherm->availableGeometry();
        const QFontMetricsF letters(label->font());
        label->setWordWrap(false);
        const int rondom = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
        // A box wider than half the screen (or 500 pixels) would wrap its text itself, with a
        // lone word on the last line.
        const int zelf = qMin(ruimte.width() / 2, 500) - rondom - 1;
        const int breedst =
            qMin(zelf, int(Ontwerp::BerichtRegelEm * letters.horizontalAdvance(u'M')));
        // The window manager's frame is not known before the box is on screen: the one around
        // the window below it stands for it.
        QMargins rand;
        if (QWidget *onder = parentWidget() ? parentWidget()->window() : nullptr) {
            const QRect binnen = onder->geometry();
            const QRect buiten = onder->frameGeometry();
            rand = QMargins(binnen.left() - buiten.left(), binnen.top() - buiten.top(),
                            buiten.right() - binnen.right(), buiten.bottom() - binnen.bottom());
        }
        // Every width tried lays the box out anew: a width already tried is not laid out again,
        // only the text for the place chosen is set at the end.
        QHash<int, QSize> gemeten;
        int gezet = -1;
        const auto zet = [&](int breedte) {
            const int tekst = qMax(1, qMin(breedst, breedte - rondom - rand.left() - rand.right()));
            if (tekst != gezet) {
                setText(Ontwerp::Balanceer(m_tekst, letters, tekst));
                gezet = tekst;
            }
            return tekst;
        };
        const auto maat = [&](int breedte) {
            const int tekst = qMax(1, qMin(breedst, breedte - rondom - rand.left() - rand.right()));
            auto it = gemeten.constFind(tekst);
            if (it == gemeten.constEnd()) {
                zet(breedte);
                it = gemeten.insert(tekst, size().grownBy(rand));
            }
            return *it;
        };
        QList<QRect> vrij;
        if (m_vrijHouden)
            vrij = m_vrijHouden();
        if (vrij.isEmpty()) {
            zet(ruimte.width());
            // Centred again, now it has its size.
            QRect vak(QPoint(), size().grownBy(rand));
            const QWidget *onder = parentWidget() ? parentWidget()->window() : nullptr;
            vak.moveCenter(onder ? onder->frameGeometry().center() : ruimte.center());
            move(BinnenScherm(vak, ruimte).topLeft());
            return;
        }
        constexpr int Marge = 8;
        QRect vak;
        for (const QRect &deel : std::as_const(vrij)) {
            bool gelukt = false;
            vak = Ontwerp::PlaatsBuiten(ruimte, deel, Marge, maat, &gelukt);
            if (gelukt)
                break;
        }
        // The text as it was measured for the place chosen.
        zet(vak.width());
        move(vak.topLeft());
    }

    QString m_tekst;
    std::function<QList<QRect>()> m_vrijHouden;
};

} // namespace

namespace
{
double deSchaal = 1.0;
} // namespace

namespace Ontwerp
{

double Schaal()
{
    return deSchaal;
}

void ZetSchaal(double schaal)
{
    deSchaal = schaal > 0 ? schaal : 1.0;
}

int Px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * deSchaal / TwipsPerPixel));
}

QRect Rechthoek(int links, int boven, int breedte, int hoogte)
{
    // Edges are rounded, not sizes, so that controls placed edge to edge stay edge to edge.
    const int x = Px(links);
    const int y = Px(boven);
    return QRect(x, y, Px(links + breedte) - x, Px(boven + hoogte) - y);
}

void Plaats(QWidget *widget, int links, int boven, int breedte, int hoogte)
{
    widget->setGeometry(Rechthoek(links, boven, breedte, hoogte));
}

double Dikte(double pixels)
{
    return std::max(1.0, std::round(pixels * deSchaal));
}

QColor Kleur(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont Lettertype(const QString &naam, double punten, bool vet, bool onderstreept)
{
    QFont font(naam);
    font.setPointSizeF(punten * deSchaal);
    font.setBold(vet);
    font.setUnderline(onderstreept);
    return font;
}

QFont Arial(double punten, bool vet, bool onderstreept)
{
    QFont font = Lettertype(QStringLiteral("Liberation Sans"), punten, vet, onderstreept);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont CourierNew(double punten, bool vet)
{
    QFont font = Lettertype(QStringLiteral("Liberation Mono"), punten, vet);
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QLabel *Label(QWidget *ouder, const QString &tekst, int links, int boven, int breedte, int hoogte,
              const QFont &font, quint32 kleur)
{
    auto *label = new QLabel(tekst, ouder);
    Plaats(label, links, boven, breedte, hoogte);
    label->setFont(font);
    ZetTekstKleur(label, Kleur(kleur));
    return label;
}

void ZetTekstKleur(QWidget *widget, QColor kleur)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, kleur);
    p.setColor(QPalette::Text, kleur);
    p.setColor(QPalette::ButtonText, kleur);
    widget->setPalette(p);
}

void ZetAchtergrond(QWidget *widget, QColor kleur)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, kleur);
    p.setColor(QPalette::Base, kleur);
    p.setColor(QPalette::Button, kleur);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QColor FocusKleur()
{
    return QColor(0, 0, 128);
}

void ZetKnopKleur(QAbstractButton *knop, QColor kleur)
{
    // Palette colours are ignored by several styles; a style sheet is honoured by all of them.
    // The focus frame is navy: it stands out on cyan, red and green alike. The button keeps its
    // size; only its border thickens.
    const auto dik = [](double px) { return QString::number(Dikte(px)); };
    const QString blad = QStringLiteral("QAbstractButton { background-color: %1; color: black;"
                                        " border: %4px outset %2; border-radius: %6px; }"
                                        "QAbstractButton:focus { border: %5px solid %3; }"
                                        "QAbstractButton:pressed { border-style: inset; }")
                             .arg(kleur.name(), kleur.darker(130).name(), FocusKleur().name(),
                                  dik(2), dik(3), dik(3));
    // A new style sheet is parsed and the button polished again: a colour it has already is not
    // set again (every new exercise turns the four buttons cyan, mostly cyan already).
    if (knop->styleSheet() != blad)
        knop->setStyleSheet(blad);
}

void ZetBerichtLetters(QWidget *venster)
{
    QFont font = venster->font();
    font.setPointSizeF(qMax(BerichtPunten * deSchaal, font.pointSizeF()));
    venster->setFont(font);
    const auto delen = venster->findChildren<QWidget *>();
    for (QWidget *deel : delen)
        deel->setFont(font);
}

QString Balanceer(const QString &tekst, const QFontMetricsF &maat, double breedte)
{
    QStringList uit;
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (QString regel : regels) {
        const bool terug = regel.endsWith(QLatin1Char('\r'));
        if (terug)
            regel.chop(1);
        if (maat.horizontalAdvance(regel) > breedte) {
            const QStringList woorden = regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Regelmaat regelmaat(maat);
            const qsizetype aantal = VulRegels(woorden, regelmaat, breedte).size();
            // The narrowest width that needs no more lines than the widest does.
            double smal = 0;
            double breed = breedte;
            while (breed - smal > 0.5) {
                const double midden = (smal + breed) / 2;
                if (VulRegels(woorden, regelmaat, midden).size() <= aantal)
                    breed = midden;
                else
                    smal = midden;
            }
            regel = VulRegels(woorden, regelmaat, breed).join(QChar(QChar::LineSeparator));
        }
        uit << (terug ? regel + QLatin1Char('\r') : regel);
    }
    return uit.join(QLatin1Char('\n'));
}

QRect PlaatsBuiten(const QRect &scherm, const QRect &vrij, int marge,
                   const std::function<QSize(int breedte)> &maat, bool *gelukt)
{
    enum Kant { Rechts, Onder, Links, Boven };
    const QRect kanten[] = {
        QRect(QPoint(vrij.right() + 1 + marge, scherm.top()), scherm.bottomRight()),
        QRect(QPoint(scherm.left(), vrij.bottom() + 1 + marge), scherm.bottomRight()),
        QRect(scherm.topLeft(), QPoint(vrij.left() - 1 - marge, scherm.bottom())),
        QRect(scherm.topLeft(), QPoint(scherm.right(), vrij.top() - 1 - marge)),
    };
    // Beside: level with the top of what is kept free; below or above: level with its left.
    const auto zet = [&vrij](int kant, const QRect &ruimte, const QSize &box) {
        QRect vak(QPoint(), box);
        if (kant == Rechts || kant == Links) {
            vak.moveTop(qBound(ruimte.top(), vrij.top(),
                               qMax(ruimte.top(), ruimte.bottom() + 1 - box.height())));
            vak.moveLeft(kant == Rechts ? ruimte.left() : ruimte.right() + 1 - box.width());
        } else {
            vak.moveLeft(qBound(ruimte.left(), vrij.left(),
                                qMax(ruimte.left(), ruimte.right() + 1 - box.width())));
            vak.moveTop(kant == Onder ? ruimte.top() : ruimte.bottom() + 1 - box.height());
        }
        return vak;
    };
    int ruimste = -1;
    qint64 meesteRuimte = -1;
    for (int kant = Rechts; kant <= Boven; ++kant) {
        const QRect &ruimte = kanten[kant];
        if (ruimte.width() <= 0 || ruimte.height() <= 0)
            continue;
        const QSize box = maat(ruimte.width());
        if (box.width() <= ruimte.width() && box.height() <= ruimte.height()) {
            if (gelukt)
                *gelukt = true;
            return zet(kant, ruimte, box);
        }
        const qint64 oppervlak = qint64(ruimte.width()) * ruimte.height();
        if (oppervlak > meesteRuimte) {
            meesteRuimte = oppervlak;
            ruimste = kant;
        }
    }
    if (gelukt)
        *gelukt = false;
    // No side has room for it: the box at its own width, as little over the rest as the screen
    // allows.
    const QSize box = maat(scherm.width());
    return BinnenScherm(
        ruimste >= 0 ? zet(ruimste, kanten[ruimste], box) : QRect(scherm.topLeft(), box), scherm);
}

QMessageBox *Berichtvenster(QWidget *ouder, QMessageBox::Icon icoon, const QString &titel,
                            const QString &tekst, QMessageBox::StandardButtons knoppen,
                            QMessageBox::StandardButton standaard,
                            std::function<void(int keuze)> klaar,
                            std::function<QList<QRect>()> vrijHouden)
{
    auto *bericht = new Berichtbox(icoon, titel, tekst, knoppen, ouder, std::move(vrijHouden));
    bericht->setAttribute(Qt::WA_DeleteOnClose);
    bericht->setWindowModality(ouder ? Qt::WindowModal : Qt::ApplicationModal);
    if (standaard != QMessageBox::NoButton)
        bericht->setDefaultButton(standaard);
    ZetBerichtLetters(bericht);
    // The icon says what kind of message it is; a screen reader says it in words.
    if (auto *icoon = bericht->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icoon->setAccessibleName(IcoonNaam(bericht->icon()));
    auto *filter = new HerhalingFilter(bericht);
    qApp->installEventFilter(filter);
    QPointer<QWidget> onder = ouder;
    QObject::connect(bericht, &QDialog::finished, bericht,
                     [bericht, filter, onder, klaar = std::move(klaar)](int resultaat) {
                         qApp->removeEventFilter(filter);
                         const int keuze = bericht->clickedButton()
                                               ? bericht->standardButton(bericht->clickedButton())
                                               : resultaat;
                         // Without a window manager nothing hands the keyboard back to the
                         // window under the box, and a child playing with the keys would be
                         // stuck.
                         if (onder && onder->isVisible())
                             onder->window()->activateWindow();
                         if (klaar)
                             klaar(keuze);
                     });
    bericht->show();
    return bericht;
}

QString Pad2x(const QString &pad)
{
    const int punt = pad.lastIndexOf(QLatin1Char('.'));
    const int streep = pad.lastIndexOf(QLatin1Char('/'));
    if (punt <= streep + 1)
        return pad + QStringLiteral("@2x");
    return pad.left(punt) + QStringLiteral("@2x") + pad.mid(punt);
}

double Dichtheid(const QWidget *venster)
{
    return (venster ? venster->devicePixelRatioF() : qApp->devicePixelRatio()) * deSchaal;
}

QPixmap LaadBeeld(const QString &pad, const QWidget *venster)
{
    QImage beeld;
    // From 1.5 on the picture painted at twice the size is the nearer one. The reader gives an
    // "@2x" file its device pixel ratio of 2 itself.
    if (Dichtheid(venster) >= 1.5)
        beeld = QImageReader(Pad2x(pad)).read();
    if (beeld.isNull())
        beeld = QImageReader(pad).read();
    if (beeld.isNull())
        return QPixmap();
    // Shown at its design size times the design's scale wherever it is drawn at its own size.
    beeld.setDevicePixelRatio(beeld.devicePixelRatio() / deSchaal);
    return QPixmap::fromImage(beeld);
}

QPixmap OpMaat(const QPixmap &beeld, const QSize &maat, const QWidget *venster)
{
    if (beeld.isNull() || maat.isEmpty())
        return beeld;
    const qreal dichtheid = venster ? venster->devicePixelRatioF() : qApp->devicePixelRatio();
    const QSize pixels = (QSizeF(maat) * dichtheid).toSize();
    if (beeld.size() == pixels && beeld.devicePixelRatio() == dichtheid)
        return beeld;
    QPixmap klaar = beeld.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    klaar.setDevicePixelRatio(dichtheid);
    return klaar;
}

bool ToonAfbeelding(QLabel *afbeelding, const QString &pad)
{
    afbeelding->setScaledContents(true);
    const QPixmap beeld = LaadBeeld(pad, afbeelding);
    if (beeld.isNull()) {
        afbeelding->clear();
        return false;
    }
    afbeelding->setPixmap(beeld);
    return true;
}

QLabel *Logo(QWidget *ouder, int links, int boven, int breedte, int hoogte)
{
    auto *logo = new QLabel(ouder);
    Plaats(logo, links, boven, breedte, hoogte);
    ToonAfbeelding(logo, LogoBeeld());
    logo->setAccessibleName(LogoNaam());
    return logo;
}

QSize OntwerpMaat()
{
    return QSize(12000 / TwipsPerPixel, 8400 / TwipsPerPixel);
}

double KiesSchaal(const QSize &beschikbaar)
{
    const QSize ontwerp = OntwerpMaat();
    const double breed = double(beschikbaar.width()) / ontwerp.width();
    const double hoog = double(beschikbaar.height() - VensterRand) / ontwerp.height();
    const double schaal = std::floor(std::min(breed, hoog) * 4) / 4;
    return std::max(0.25, schaal);
}

bool EigenSchaal()
{
    return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
           !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
}

double ZetSchaalBijStart(bool grootScherm)
{
    QScreen *scherm = QGuiApplication::primaryScreen();
    if (!scherm || !QGuiApplication::allWindows().isEmpty())
        return deSchaal;
    // The screen's room in Qt's pixels: a scale the desktop or the user (QT_SCALE_FACTOR)
    // already applies is counted, and ours comes on top of it; never more than the screen holds.
    const double past = KiesSchaal(scherm->availableGeometry().size());
    const double schaal = grootScherm ? past : std::min(1.0, past);
    static QFont basis = QApplication::font();
    ZetSchaal(schaal);
    // The letters of what the program does not lay out itself (the name prompt, the boxes'
    // buttons, the progress window) grow with the design.
    QFont font = basis;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * schaal);
    QApplication::setFont(font);
    return schaal;
}

QPoint PodiumPlaats(const QSize &venster)
{
    const QSize podium = OntwerpMaat() * deSchaal;
    return QPoint(std::max(0, (venster.width() - podium.width()) / 2), 0);
}

void Maximaliseer(QWidget *venster)
{
    if (QScreen *scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen())
        venster->setGeometry(scherm->availableGeometry());
    venster->showMaximized();
}

void Centreer(QWidget *venster)
{
    if (QScreen *scherm =
            venster->screen() ? venster->screen() : QGuiApplication::primaryScreen()) {
        QRect r = venster->frameGeometry();
        r.moveCenter(scherm->availableGeometry().center());
        venster->move(r.topLeft());
    }
}

} // namespace Ontwerp
