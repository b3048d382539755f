#include "frmGebruik.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <cmath>

#include "Context.h"
#include "Koppeling.h"
#include "Maker.h"
#include "Ontwerp.h"
#include "Podium.h"

namespace
{

QLabel *MaakLabel(QWidget *ouder, const QString &tekst, int links, int boven, int breedte,
                  int hoogte)
{
    return Ontwerp::Label(ouder, tekst, links, boven, breedte, hoogte, Ontwerp::Arial(12, true),
                          Ontwerp::Helderblauw);
}

// A link where the design has a label: its text stays where the label's stood, its focus frame
// around it; an address longer than the designed box is never cut off.
Koppeling *MaakKoppeling(QWidget *ouder, const QString &adres, int links, int boven, int breedte,
                         int hoogte)
{
    auto *link = new Koppeling(adres, ouder);
    link->setFont(Ontwerp::Arial(12, true));
    Ontwerp::ZetTekstKleur(link, Ontwerp::Kleur(Ontwerp::Helderblauw));
    Ontwerp::Plaats(link, links, boven, breedte, hoogte);
    link->setGeometry(
        link->geometry().marginsAdded(QMargins(Koppeling::Rand(), 0, Koppeling::Rand(), 0)));
    // As wide as its text: the hand and the focus frame show where a click opens it.
    link->resize(link->sizeHint().width(), link->height());
    return link;
}

QString LeesOvereenkomst(const QString &pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return QStringLiteral("De gebruiksovereenkomst (Overeenkomst.txt) ontbreekt of kan niet "
                              "gelezen worden.");
    QString tekst = QString::fromUtf8(bestand.readAll());
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return tekst;
}

} // namespace

frmGebruik::frmGebruik(Context &context, QWidget *hoofdvenster)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(context),
      m_hoofdvenster(hoofdvenster)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   TELVIX - Uw partner in educatieve software"));
    resize(Ontwerp::Px(16020), Ontwerp::Px(10110));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));
    if (hoofdvenster)
        m_hoofdvensterGemaximaliseerd = hoofdvenster->isMaximized();

    // The design's stage, centred on a wide screen, the window's grey all round.
    QWidget *toneel = (new Podium(this))->Toneel();
    Ontwerp::Logo(toneel, 360, 240, 3240, 2220);

    QLabel *lblEmail = MaakLabel(toneel, QStringLiteral("E-mail : "), 3840, 240, 1095, 375);
    lblMail = MaakKoppeling(toneel, QString::fromLatin1(Maker::MailAdres), 5760, 240, 3255, 375);
    lblMail->setAccessibleDescription(QStringLiteral("Schrijf TELVIX een e-mail"));
    QLabel *lblWebsite = MaakLabel(toneel, QStringLiteral("Website : "), 3840, 1680, 1455, 375);
    lblURL = MaakKoppeling(toneel, QString::fromLatin1(Maker::WebAdres), 5760, 1680, 2655, 375);
    lblURL->setAccessibleDescription(QStringLiteral("Open de website van TELVIX"));
    // A screen reader says what each link is: "E-mail", "Website".
    lblEmail->setBuddy(lblMail);
    lblWebsite->setBuddy(lblURL);
    // The click point lies on the fingertip, in the picture's own pixels: twice as far in at 2x.
    const QPixmap handBeeld = Ontwerp::LaadBeeld(QStringLiteral(":/beelden/hand.png"), this);
    const qreal handSchaal = handBeeld.devicePixelRatio();
    const QCursor hand(handBeeld, int(std::lround(13 * handSchaal)),
                       int(std::lround(5 * handSchaal)));
    for (Koppeling *link : {lblMail, lblURL})
        link->setCursor(hand);
    // A failure to open (no mail program, no browser) is not reported; the window stays.
    connect(lblMail, &Koppeling::Klik, this, [this] { m_ctx.OpenAdres(MailAdres()); });
    connect(lblURL, &Koppeling::Klik, this, [this] { m_ctx.OpenAdres(WebAdres()); });

    auto *lblGebruik = new QLabel(QStringLiteral("GEBRUIKSOVEREENKOMST"), toneel);
    Ontwerp::Plaats(lblGebruik, 360, 2760, 4455, 495);
    lblGebruik->setFont(Ontwerp::Arial(14.25, true, true));
    Ontwerp::ZetTekstKleur(lblGebruik, Ontwerp::Kleur(Ontwerp::Rood));

    Text2 = new QPlainTextEdit(toneel);
    Ontwerp::Plaats(Text2, 360, 3360, 11535, 3735);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(Ontwerp::Arial(9.75));
    Ontwerp::ZetAchtergrond(Text2, Ontwerp::Kleur(Ontwerp::Lichtgeel));
    Ontwerp::ZetTekstKleur(Text2, Qt::black);
    Text2->setPlainText(
        LeesOvereenkomst(m_ctx.Mappen.DataBestand(QStringLiteral("Overeenkomst.txt"))));
    Text2->setAccessibleName(QStringLiteral("Gebruiksovereenkomst"));
    // The keys start in the agreement, to read it with the arrows; Tab goes on to the button
    // and the links. Return on a link at once would open a mail program unasked.
    Text2->setFocus();

    // The caption is longer than the button is wide: it breaks over two lines, as it would wrap.
    cmdSluit =
        new QPushButton(QStringLiteral("Ik heb de overeenkomst gelezen\nen ga &akkoord"), toneel);
    Ontwerp::Plaats(cmdSluit, 4680, 7440, 3375, 615);
    cmdSluit->setFont(Ontwerp::Arial(9.75, true));
    // Return presses it once the keys have reached it, as Space does.
    cmdSluit->setAutoDefault(true);
    connect(cmdSluit, &QPushButton::clicked, this, [this] {
        // The same main window comes back with its drill as it stands; nothing is reloaded.
        if (m_hoofdvenster) {
            if (m_hoofdvensterGemaximaliseerd)
                Ontwerp::Maximaliseer(m_hoofdvenster);
            else
                m_hoofdvenster->show();
            // It takes the keys again, also where no window manager hands them over.
            m_hoofdvenster->activateWindow();
        }
        m_sluitToegestaan = true;
        close();
    });
}

frmGebruik::~frmGebruik() = default;

void frmGebruik::ToonGemaximaliseerd()
{
    Ontwerp::Maximaliseer(this);
    // The main window is hidden meanwhile: the keys come here.
    activateWindow();
}

QUrl frmGebruik::MailAdres()
{
    QUrl adres;
    adres.setScheme(QStringLiteral("mailto"));
    adres.setPath(QString::fromLatin1(Maker::MailAdres));
    QUrlQuery vraag;
    vraag.addQueryItem(QStringLiteral("subject"),
                       QStringLiteral("Een bedenking, een vraagje, ... voor TELVIX."));
    adres.setQuery(vraag);
    return adres;
}

QUrl frmGebruik::WebAdres()
{
    return QUrl(QString::fromLatin1(Maker::WebAdres) + QLatin1Char('/'));
}

void frmGebruik::closeEvent(QCloseEvent *event)
{
    if (m_sluitToegestaan)
        QWidget::closeEvent(event);
    else
        event->ignore();
}
