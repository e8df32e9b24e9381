// What the protection list and the further queries of a fault need of the
// records and catalogues built above the fault record. Each is registered
// at start-up by its owner; until then the default applies.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>

class CSchutz;
class CStoerung;

struct SStoerungEintragDienste {
    // An empty protection entry with the fault as owner; none registered:
    // none.
    std::function<CSchutz*(CStoerung* eigentuemer)> erzeuge_schutz;
    // Destruction of a removed protection entry; none registered: not
    // destroyed.
    std::function<void(CSchutz*)> loesche_schutz;
    // Sort key of the protection entries; none registered: all equal (list
    // order).
    std::function<int(const CSchutz&)> schutz_sortierung;
    // The announcement catalogue; none registered: no entries (99999999 and
    // empty).
    std::function<int(const CQString& text)> bekanntgabe_code;
    std::function<CQString(int code)> bekanntgabe_text;
    // The attached label of the fault takes the text; none registered:
    // nothing.
    std::function<void(CStoerung&, const CQString& text)> setze_label_text;
};
SStoerungEintragDienste& gib_stoerung_eintrag_dienste();
