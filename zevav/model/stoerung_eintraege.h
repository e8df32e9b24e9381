// What the further queries of a fault need of the catalogues and views
// built above the fault record. Each is registered
// at start-up by its owner; until then the default applies.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>

class CStoerung;

struct SStoerungEintragDienste {
    // The announcement catalogue; none registered: no entries (99999999 and
    // empty).
    std::function<int(const CQString& text)> bekanntgabe_code;
    std::function<CQString(int code)> bekanntgabe_text;
    // The attached label of the fault takes the text; none registered:
    // nothing.
    std::function<void(CStoerung&, const CQString& text)> setze_label_text;
};
SStoerungEintragDienste& gib_stoerung_eintrag_dienste();
