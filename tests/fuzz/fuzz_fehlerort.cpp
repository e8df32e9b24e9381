// The fault-location entry of the electricity binary data file
// (CVDNFehlerort). The first byte gives the format version (0 to 15), the
// rest are entries read one after the other until the end or an input
// error. Each entry read is written again and read back in the current
// format, which must give the same entry (a text cut to the longest the
// reader takes).
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstring>
#include <memory>

namespace {

bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The text written and read again: the same, or cut to the longest text
// the reader takes.
bool gleich(const QString& a, const QString& b)
{
    if (a.toUtf8().size() <= CVDNFehlerort::MAX_TEXTLAENGE) return a == b;
    if (!a.startsWith(b) || b.toUtf8().size() > CVDNFehlerort::MAX_TEXTLAENGE) return false;
    // The next character would not have fitted.
    const int zeichen = a.at(b.size()).isHighSurrogate() ? 2 : 1;
    return (b + a.mid(b.size(), zeichen)).toUtf8().size() > CVDNFehlerort::MAX_TEXTLAENGE;
}

bool gleich(const CVDNFehlerort& a, const CVDNFehlerort& b)
{
    return a.gib_ltg() == b.gib_ltg() && a.gib_t1() == b.gib_t1() && a.gib_t2() == b.gib_t2() &&
           a.gib_t3() == b.gib_t3() && a.gib_ausfallart() == b.gib_ausfallart() &&
           gleich(a.gib_ausdauer(), b.gib_ausdauer()) && a.gib_schaden() == b.gib_schaden() &&
           gleich(a.gib_betriebsmittelname(), b.gib_betriebsmittelname()) &&
           gleich(a.gib_betriebsmittelkenn(), b.gib_betriebsmittelkenn()) && a.gib_ursache() == b.gib_ursache();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse == 0) return 0;
    const unsigned version = daten[0] % (CVDNFehlerort::DATEIVERSION + 1);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten + 1), static_cast<int>(groesse - 1));
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::ReadOnly)) __builtin_trap();
    QDataStream datei(&puffer);
    while (!puffer.atEnd()) {
        std::unique_ptr<CVDNFehlerort> ort;
        try {
            ort = std::make_unique<CVDNFehlerort>(nullptr, datei, version);
        } catch (const CFehlerBasis&) {
            // An input error ends the reading.
            break;
        }
        // What was read can be written and read again (an error escapes).
        QByteArray geschrieben;
        QDataStream aus(&geschrieben, QIODevice::WriteOnly);
        ort->schreibe_datei(aus);
        QDataStream ein(geschrieben);
        const CVDNFehlerort wieder(nullptr, ein, CVDNFehlerort::DATEIVERSION);
        if (!gleich(*ort, wieder) || !ein.atEnd()) __builtin_trap();
    }
    return 0;
}
