// The BNetzA report reader over a report file or web-service reply, once as
// a plain reader and once reading for a network.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include <QBuffer>

#include <cmath>

namespace {

void pruefe_satz(const CBNAStoe& satz, CBNANetz* netz)
{
    if (!satz.fgueltig || satz.fnetz != netz || satz.fstoerung != nullptr) __builtin_trap();
    // Customers only on the low-voltage level, taken from "P/K Kunde".
    if (satz.fnetzebene == QLatin1String("NS")) {
        if (satz.fktrafo > 0 && satz.fktrafo < 4294967295.0 &&
            satz.fkunden != static_cast<unsigned>(std::trunc(satz.fktrafo)))
            __builtin_trap();
    } else if (satz.fkunden != 0) {
        __builtin_trap();
    }
    if (!std::isfinite(satz.fktrafo) || !std::isfinite(satz.fntrafo) || !std::isfinite(satz.fktrafo_produkt) ||
        !std::isfinite(satz.fntrafo_produkt))
        __builtin_trap();
}

size_t lies(const QByteArray& bytes, CBNANetz* netz)
{
    QByteArray kopie(bytes);
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    BNAStructureParser parser;
    parser.setze_netz(netz);
    parser.lese(puffer);
    const auto saetze = parser.gib_datensaetze();
    for (const auto& satz : saetze) pruefe_satz(*satz, netz);
    // Taken over: a second call hands out nothing.
    if (!parser.gib_datensaetze().empty()) __builtin_trap();
    return saetze.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    CBNANetz netz(99, 2023, CQString("1"), CQString("2"));
    const size_t ohne_netz = lies(bytes, nullptr);
    const size_t mit_netz = lies(bytes, &netz);
    // Reading for a network takes the "VU" records too, never fewer.
    if (mit_netz < ohne_netz) __builtin_trap();
    return 0;
}
