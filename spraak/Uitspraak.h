#pragma once

#include <QString>

struct Uitslag;

// What the read-aloud says, as a Dutch child hears it from a teacher: whole numbers in words,
// decimals digit by digit after "komma" ("13,154" is "dertien komma één vijf vier"), so that
// every digit and its place is heard, a trailing zero too ("13,10" is not "dertien komma tien").
namespace Uitspraak
{

// A whole number in Dutch words: 21 "eenentwintig", 22 "tweeëntwintig", -3 "min drie".
QString GetalInWoorden(qint64 getal);
// A number text as the exercise writes it, with `komma` as its decimal separator, in words;
// a text that is no number comes back as it is.
QString Getal(const QString &tekst, QChar komma);
// Every number in a sentence in words, the rest of the sentence as it stands.
QString Zin(const QString &tekst, QChar komma);
// A text of the program, as it is to be heard: its numbers in words, its capitals (the
// box's "JUIST") as an ordinary word rather than spelled letter by letter, its line breaks as
// pauses, the spaced colon ("We zochten : 6,3") as one.
QString Tekst(const QString &tekst, QChar komma);

// The question of an exercise: "Hoeveel moet je toevoegen bij drie komma zeven om tien te
// krijgen?"
QString Vraag(const QString &doelgetal, const QString &gegeven, QChar komma);
// The answer the child chose and the judgement box after it; a time-out has no chosen answer.
QString Oordeel(const Uitslag &uitslag, QChar komma);

} // namespace Uitspraak
