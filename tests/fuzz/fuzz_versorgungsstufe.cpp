// The supply-stage record of the electricity binary fault file
// (CVersorgungsstufen). The first byte gives the format version (0 to 15),
// the rest are records read one after the other until the end or an input
// error. Each record read is written again and must read back in the
// current format, taking exactly the bytes written.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/cversorgungsstufen.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <memory>

namespace {

const unsigned AKTUELLE_VERSION = 15;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse == 0) return 0;
    const unsigned version = daten[0] % (AKTUELLE_VERSION + 1);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten + 1), static_cast<int>(groesse - 1));
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::ReadOnly)) __builtin_trap();
    QDataStream datei(&puffer);
    while (!puffer.atEnd()) {
        std::unique_ptr<CVersorgungsstufen> stufe;
        try {
            stufe = std::make_unique<CVersorgungsstufen>(nullptr, datei, version);
        } catch (const CFehlerBasis&) {
            // An input error ends the reading.
            break;
        }
        // What was read can be written and read again (an error escapes).
        QByteArray geschrieben;
        QDataStream aus(&geschrieben, QIODevice::WriteOnly);
        stufe->schreibe_binaer(aus);
        QBuffer wieder_puffer(&geschrieben);
        if (!wieder_puffer.open(QIODevice::ReadOnly)) __builtin_trap();
        QDataStream ein(&wieder_puffer);
        const CVersorgungsstufen wieder(nullptr, ein, AKTUELLE_VERSION);
        if (!wieder_puffer.atEnd() || wieder.gib_vutyp() != stufe->gib_vutyp() ||
            wieder.gib_sttext() != stufe->gib_sttext() || wieder.gib_stkennung() != stufe->gib_stkennung())
            __builtin_trap();
    }
    return 0;
}
