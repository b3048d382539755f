// Any bytes as a score file: reading must not crash, whatever it reads fits the table's limits
// (32-bit counts, names of at most MaxNaamLengte characters), and it must survive a write and a
// second read unchanged, the written file staying far within what the reader takes in.
#include "ScoreFormaat.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ScoreTabel tabel;
    const ScoreFormaat::Ontleding r = ScoreFormaat::Ontleden(bytes, tabel);
    if (r.Gelezen < 0 || r.Gelezen > ScoreTabel::AantalRangen || r.Overgeslagen < 0 ||
        r.Overtollig < 0 || r.Ingekort < 0 || r.Ingekort > r.Gelezen)
        std::abort();
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        if (tabel.Namen[i].toUcs4().size() > ScoreFormaat::MaxNaamLengte ||
            !(tabel.Scores[i] >= 0 && tabel.Scores[i] <= ScoreTabel::GrootsteGetal) ||
            !(tabel.Niveaus[i] >= 0 && tabel.Niveaus[i] <= ScoreTabel::GrootsteGetal))
            std::abort();
    }

    const QByteArray geschreven = ScoreFormaat::Opmaken(tabel);
    if (geschreven.size() >= ScoreFormaat::MaxGelezen / 100)
        std::abort();
    ScoreTabel terug;
    const ScoreFormaat::Ontleding r2 = ScoreFormaat::Ontleden(geschreven, terug);
    if (r2.Gelezen != ScoreTabel::AantalRangen || r2.Overgeslagen != 0 || r2.Overtollig != 0 ||
        r2.Ingekort != 0)
        std::abort();
    for (int i = 0; i < ScoreTabel::AantalRangen; ++i) {
        if (terug.Namen[i] != tabel.Namen[i] || terug.Scores[i] != tabel.Scores[i] ||
            terug.Niveaus[i] != tabel.Niveaus[i]) {
            std::fprintf(stderr, "rank %d: \"%s\" became \"%s\"\n", i + 1,
                         qPrintable(tabel.Namen[i]), qPrintable(terug.Namen[i]));
            std::abort();
        }
    }
    return 0;
}
