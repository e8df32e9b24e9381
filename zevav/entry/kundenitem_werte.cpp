/*
 * Converts counts between text and number, with 99999999 standing for not given, and tests whether
 * an item may be edited.
 */
#include "zevav/entry/kundenitem_werte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <limits>

namespace kundenitem {

int32_t anzahl_wert(const QString& text)
{
    bool ok = false;
    const uint wert = text.toUInt(&ok, 10);
    // "3000000000" parses as uint but exceeds 2147483647, so it yields 99999999, as does "-1".
    if (!ok || wert > static_cast<uint>(std::numeric_limits<int32_t>::max())) return 99999999;
    return static_cast<int32_t>(wert);
}

QString anzahl_text(int32_t wert)
{
    return wert == 99999999 ? QString() : QString::number(static_cast<uint32_t>(wert));
}

bool ist_aenderbar(const CVDNFehlerort* fehlerort, bool bearbeitbar)
{
    if (!fehlerort || !bearbeitbar) return false;
    const CStoerung* st = fehlerort->gib_stoerung();
    // A record without a fault counts as editable.
    return !st || !st->ist_schreibgeschuetzt();
}

}  // namespace kundenitem
