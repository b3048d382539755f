#include "frmHelp.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "Ontwerp.h"
#include "Paden.h"
#include "Tekst.h"

namespace
{

// Every window that is open, for SluitAlle() and the main window.
QList<frmHelp *> &AlleHelpVensters()
{
    static QList<frmHelp *> vensters;
    return vensters;
}

constexpr int LetterGrootte = 12; // points; used as pixels for the line pitch, as designed
constexpr int RegelAfstand = LetterGrootte + 6;

QFont HelpLettertype()
{
    return Ontwerp::Arial(LetterGrootte, true);
}

} // namespace

// picEinde: shows the finished frame; it never draws anything of its own.
class frmHelp::Scherm : public QWidget
{
public:
    explicit Scherm(frmHelp *venster) : QWidget(venster), m_venster(venster)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_venster->m_picEinde);
    }

private:
    frmHelp *m_venster;
};

frmHelp::frmHelp(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_letter(HelpLettertype()), m_maat(m_letter)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   UITLEG  BIJ   ZWENTEREN"));
    setFixedSize(Ontwerp::Px(8415), Ontwerp::Px(4920));
    Ontwerp::ZetAchtergrond(this, Ontwerp::Kleur(Ontwerp::Grijs));

    picEinde = new Scherm(this);
    Ontwerp::Plaats(picEinde, 0, 0, 8415, 4215);
    const QSize maat = picEinde->size();
    m_picEinde = QImage(maat, QImage::Format_RGB32);
    m_picEinde.fill(Qt::black);
    m_picBuffer = QImage(maat, QImage::Format_RGB32);
    m_picBackBuffer = QImage(maat, QImage::Format_RGB32);
    m_picBackBuffer.fill(Ontwerp::Kleur(Ontwerp::Zilver));

    cmdEinde = new QPushButton(Ontwerp::SluitenTekst(), this);
    Ontwerp::Plaats(cmdEinde, 3720, 4320, 1215, 495);
    cmdEinde->setFont(Ontwerp::Arial(15.75));
    Ontwerp::ZetKnopKleur(cmdEinde, Ontwerp::Kleur(Ontwerp::Cyaan));
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        tmrVeld->stop();
        close();
    });

    tmrVeld = new QTimer(this);
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    AlleHelpVensters().append(this);
    Load();
}

frmHelp::~frmHelp()
{
    AlleHelpVensters().removeAll(this);
}

QList<frmHelp *> frmHelp::Open()
{
    return AlleHelpVensters();
}

void frmHelp::SluitAlle()
{
    const QList<frmHelp *> vensters = AlleHelpVensters();
    for (frmHelp *venster : vensters) {
        venster->tmrVeld->stop();
        venster->close();
    }
}

QColor frmHelp::RegelKleur(double y)
{
    if (y >= 245)
        return Qt::white;
    if (y <= 30)
        return Qt::black;
    // std::nearbyint rounds halves to the even number.
    const auto deel = [](double waarde) { return int(std::min(255.0, std::nearbyint(waarde))); };
    const int roodGroen = deel(y * 255 / 235);
    return QColor(roodGroen, roodGroen, deel(y * 255 / 25));
}

void frmHelp::TekenAchtergrond(QImage &beeld)
{
    constexpr int T = Ontwerp::TwipsPerPixel;
    const int H = beeld.height() * T;
    float blauw = 255;
    const float stap = -1275.0f / float(H);
    QPainter p(&beeld);
    for (int y = 0; y <= H; y += 5) {
        // The band runs from y - 1 to y + 5 twips; it colours the pixel rows whose middle it
        // covers, so later bands overwrite the overlap as they do when drawn one after another.
        const int vanRij = int(std::ceil((y - 1 - T / 2.0) / T));
        const int totRij = int(std::ceil((y + 5 - T / 2.0) / T));
        if (totRij > vanRij)
            p.fillRect(0, vanRij, beeld.width(), totRij - vanRij,
                       QColor(0, 0, int(std::nearbyint(blauw))));
        blauw += stap;
    }
}

QStringList frmHelp::LeesHelpTekst(const QString &pad)
{
    QFile bestand(pad);
    if (!bestand.exists())
        return {QStringLiteral("De helptekst (Help.txt) ontbreekt.")};
    if (!bestand.open(QIODevice::ReadOnly))
        return {QStringLiteral("De helptekst (Help.txt) kan niet gelezen worden.")};

    QList<QByteArray> ruw;
    while (ruw.size() < MaxRegels && !bestand.atEnd()) {
        QByteArray regel = bestand.readLine();
        if (regel.endsWith('\n'))
            regel.chop(1);
        if (regel.endsWith('\r'))
            regel.chop(1);
        ruw.append(regel);
    }
    if (ruw.isEmpty())
        return {};
    return TekstUitBytes(ruw.join('\n')).split(QLatin1Char('\n'));
}

void frmHelp::Load()
{
    move(Ontwerp::Px(3000), Ontwerp::Px(2400));
    m_picBuffer.fill(Qt::black);
    Regels = LeesHelpTekst(Paden::DataBestand(QStringLiteral("Help.txt")));
    AantalRegels = qint16(Regels.size());
    Verschuiving = m_picBuffer.height();
    TekenAchtergrond(m_picBackBuffer);
    tmrVeld->start(100);
    cmdEinde->hide();
}

void frmHelp::tmrVeld_Timer()
{
    {
        QPainter p(&m_picBuffer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_picBackBuffer);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(m_letter);
        const QFontMetricsF &maat = m_maat;
        const double breedte = m_picBuffer.width();
        const int hoogte = m_picBuffer.height();

        // Only the lines that reach into the picture are drawn: the others would not show.
        const int n = AantalRegels;
        const int eerste =
            std::max(1, int(std::floor((-maat.height() - Verschuiving) / RegelAfstand)));
        const int laatste =
            std::min(n, int(std::ceil(double(hoogte - Verschuiving) / RegelAfstand)));
        for (int i = eerste; i <= laatste; ++i) {
            const double y = double(RegelAfstand) * i + Verschuiving;
            const QString &tekst = Regels.at(i - 1);
            const double x = breedte / 2 - maat.horizontalAdvance(tekst) / 2;
            p.setPen(RegelKleur(y));
            p.drawText(QPointF(x, y + maat.ascent()), tekst);
        }
    }

    // The pass ends when the last line is more than 25 pixels above the picture: the reload
    // clears the work surface, so this tick shows a black frame, and "Sluiten" appears.
    if (AantalRegels > 0 && double(RegelAfstand) * AantalRegels + Verschuiving < -25) {
        tmrVeld->stop();
        Load();
        cmdEinde->show();
    }

    // The finished frame goes to the screen whole; the old one becomes the next work surface.
    m_picEinde.swap(m_picBuffer);
    picEinde->update();
    --Verschuiving;
}
