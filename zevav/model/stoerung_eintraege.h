// What the order, protection and voltage-dip lists and the further queries
// of a fault need of the records and catalogues built above the fault
// record. Each is registered at start-up by its owner; until then the
// default applies.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>

class CAuftrag;
class CSchutz;
class CSpannungseinbruch;
class CStoerung;

struct SStoerungEintragDienste {
    // An empty entry with the fault as owner; none registered: none.
    std::function<CAuftrag*(CStoerung* eigentuemer)> erzeuge_auftrag;
    std::function<CSchutz*(CStoerung* eigentuemer)> erzeuge_schutz;
    std::function<CSpannungseinbruch*(CStoerung* eigentuemer)> erzeuge_spgeinbruch;
    // Destruction of a removed protection entry; none registered: not
    // destroyed (orders and dips use SStoerungDienste).
    std::function<void(CSchutz*)> loesche_schutz;
    // Sort keys; none registered: all equal (list order).
    std::function<int(const CAuftrag&)> auftrag_nummer;
    std::function<int(const CSchutz&)> schutz_sortierung;
    std::function<CZeitVDN(const CSpannungseinbruch&)> spgeinbruch_zeit;
    // The release state code and the status text of an order; none
    // registered: not set (no order counts as released) and empty.
    std::function<int(const CAuftrag&)> auftrag_freigabestatus;
    std::function<CQString(const CAuftrag&)> auftrag_status_text;
    // The announcement catalogue; none registered: no entries (99999999 and
    // empty).
    std::function<int(const CQString& text)> bekanntgabe_code;
    std::function<CQString(int code)> bekanntgabe_text;
    // The attached label of the fault takes the text; none registered:
    // nothing.
    std::function<void(CStoerung&, const CQString& text)> setze_label_text;
};
SStoerungEintragDienste& gib_stoerung_eintrag_dienste();
