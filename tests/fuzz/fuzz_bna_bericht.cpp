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
        if (satz.fktrafo > 0 && satz.fkunden != static_cast<unsigned>(std::trunc(satz.fktrafo)))
            __builtin_trap();
    } else if (satz.fkunden != 0) {
        __builtin_trap();
    }
    if (!std::isfinite(satz.fktrafo) || !std::isfinite(satz.fntrafo) || !std::isfinite(satz.fktrafo_produkt) ||
        !std::isfinite(satz.fntrafo_produkt))
        __builtin_trap();
    // No amount or duration is the no-value 99999999 or beyond what a
    // double holds to the unit.
    for (double wert : {satz.fktrafo, satz.fntrafo, satz.fktrafo_produkt, satz.fntrafo_produkt,
                        static_cast<double>(satz.fdauer)})
        if (wert == 99999999.0 || std::fabs(wert) >= 1e15) __builtin_trap();
}

size_t lies(const QByteArray& bytes, CBNANetz* netz, bool& ok)
{
    QByteArray kopie(bytes);
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    BNAStructureParser parser;
    parser.setze_netz(netz);
    ok = parser.lese(puffer);
    // A failed parse names its reason and hands out no record.
    if (ok != parser.gib_fehler().isEmpty()) __builtin_trap();
    const auto saetze = parser.gib_datensaetze();
    if (!ok && !saetze.empty()) __builtin_trap();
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
    bool ok_ohne = false;
    bool ok_mit = false;
    const size_t ohne_netz = lies(bytes, nullptr, ok_ohne);
    const size_t mit_netz = lies(bytes, &netz, ok_mit);
    // Both readings accept or refuse the same input; reading for a network
    // takes the "VU" records too, never fewer.
    if (ok_ohne != ok_mit || mit_netz < ohne_netz) __builtin_trap();
    return 0;
}
