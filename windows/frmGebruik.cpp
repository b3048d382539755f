#include "frmGebruik.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <algorithm>

#include "Maker.h"
#include "Ontwerp.h"
#include "Paden.h"

namespace
{

QLabel *MaakLabel(QWidget *ouder, const QString &tekst, int links, int boven, int breedte,
                  int hoogte)
{
    return Ontwerp::Label(ouder, tekst, links, boven, breedte, hoogte, Ontwerp::Arial(12, true),
                          Ontwerp::Helderblauw);
}

QString LeesOvereenkomst()
{
    QFile bestand(Paden::DataBestand(QStringLiteral("Overeenkomst.txt")));
    if (!bestand.open(QIODevice::ReadOnly))
        return QStringLiteral("De gebruiksovereenkomst (Overeenkomst.txt) ontbreekt of kan niet "
                              "gelezen worden.");
    QString tekst = QString::fromUtf8(bestand.readAll());
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return tekst;
}

} // namespace

frmGebruik::frmGebruik(QWidget *hoofdvenster)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_hoofdvenster(hoofdvenster)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   TELVIX - Uw partner in educatieve software"));
    resize(Ontwerp::Px(16020), Ontwerp::Px(10110));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));
    if (hoofdvenster)
        m_hoofdvensterGemaximaliseerd = hoofdvenster->isMaximized();

    auto *imgTelvix = new QLabel(this);
    Ontwerp::Plaats(imgTelvix, 360, 240, 3240, 2220);
    Ontwerp::ToonAfbeelding(imgTelvix, Ontwerp::LogoBeeld());

    MaakLabel(this, QStringLiteral("E-mail : "), 3840, 240, 1095, 375);
    lblMail = MaakLabel(this, QString::fromLatin1(Maker::MailAdres), 5760, 240, 3255, 375);
    MaakLabel(this, QStringLiteral("Website : "), 3840, 1680, 1455, 375);
    lblURL = MaakLabel(this, QString::fromLatin1(Maker::WebAdres), 5760, 1680, 2655, 375);
    const QCursor hand(Ontwerp::LaadBeeld(QStringLiteral(":/beelden/hand.png"), this), 13, 5);
    for (QLabel *link : {lblMail, lblURL}) {
        // A distributor's own address may be longer than the designed box: it is never cut off.
        link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
        link->setCursor(hand);
        link->installEventFilter(this);
    }

    auto *lblGebruik = new QLabel(QStringLiteral("GEBRUIKSOVEREENKOMST"), this);
    Ontwerp::Plaats(lblGebruik, 360, 2760, 4455, 495);
    lblGebruik->setFont(Ontwerp::Arial(14.25, true, true));
    Ontwerp::ZetTekstKleur(lblGebruik, Ontwerp::Kleur(Ontwerp::Rood));

    Text2 = new QPlainTextEdit(this);
    Ontwerp::Plaats(Text2, 360, 3360, 11535, 3735);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(Ontwerp::Arial(9.75));
    Ontwerp::ZetAchtergrond(Text2, Ontwerp::Kleur(Ontwerp::Lichtgeel));
    Ontwerp::ZetTekstKleur(Text2, Qt::black);
    Text2->setPlainText(LeesOvereenkomst());

    // The caption is longer than the button is wide: it breaks over two lines, as it would wrap.
    cmdSluit =
        new QPushButton(QStringLiteral("Ik heb de overeenkomst gelezen\nen ga &akkoord"), this);
    Ontwerp::Plaats(cmdSluit, 4680, 7440, 3375, 615);
    cmdSluit->setFont(Ontwerp::Arial(9.75, true));
    connect(cmdSluit, &QPushButton::clicked, this, [this] {
        // The same main window comes back with its drill as it stands; nothing is reloaded.
        if (m_hoofdvenster) {
            if (m_hoofdvensterGemaximaliseerd)
                Ontwerp::Maximaliseer(m_hoofdvenster);
            else
                m_hoofdvenster->show();
        }
        m_sluitToegestaan = true;
        close();
    });
}

frmGebruik::~frmGebruik() = default;

void frmGebruik::ToonGemaximaliseerd()
{
    Ontwerp::Maximaliseer(this);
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

std::function<bool(const QUrl &)> &frmGebruik::OpenAdres()
{
    static std::function<bool(const QUrl &)> open = [](const QUrl &adres) {
        return QDesktopServices::openUrl(adres);
    };
    return open;
}

bool frmGebruik::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A failure to open (no mail program, no browser) is not reported; the window stays.
        if (object == lblMail)
            OpenAdres()(MailAdres());
        else if (object == lblURL)
            OpenAdres()(WebAdres());
    }
    return QWidget::eventFilter(object, event);
}

void frmGebruik::closeEvent(QCloseEvent *event)
{
    if (m_sluitToegestaan)
        QWidget::closeEvent(event);
    else
        event->ignore();
}
