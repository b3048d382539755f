// Stub: being written.
#include "ScoreBestand.h"
#include "Paden.h"
QString ScoreBestand::StandaardPad() { return Paden::DataBestand(QStringLiteral("scores1.dat")); }
ScoreBestand::ScoreBestand(const QString &pad) : m_pad(pad) {}
ScoreBestand::Leesresultaat ScoreBestand::Lees(ScoreTabel &) { return {}; }
bool ScoreBestand::Schrijf(const ScoreTabel &) { return true; }
QByteArray ScoreBestand::Opmaken(const ScoreTabel &) { return {}; }
ScoreBestand::Leesresultaat ScoreBestand::Ontleden(const QByteArray &, ScoreTabel &) { return {}; }
