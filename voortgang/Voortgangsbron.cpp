#include "Voortgangsbron.h"

#include <QTimer>

quint64 Voortgangsbron::VraagCsv(const QString &, const QString &pad)
{
    const quint64 vraag = VolgendeVraag();
    // Answered later all the same: the window handles every answer the same way.
    QTimer::singleShot(0, this, [this, vraag, pad, uitleg = GeenCsv()] {
        emit CsvBewaard(vraag, pad, false, uitleg);
    });
    return vraag;
}

quint64 Voortgangsbron::VraagOpMaat(const QString &)
{
    const quint64 vraag = VolgendeVraag();
    QTimer::singleShot(0, this, [this, vraag] {
        OpMaatBeeld beeld;
        beeld.Fout = QStringLiteral("Het niveau van \"Op maat\" is hier niet te zien.");
        emit OpMaat(vraag, beeld);
    });
    return vraag;
}

QString NaamOpEenRegel(const QString &naam)
{
    QString regel = naam;
    regel.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    regel.replace(QLatin1Char('\n'), QLatin1Char(' '));
    regel.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return regel;
}
