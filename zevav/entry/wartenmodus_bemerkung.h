// The remark text of the control-room mode window: the creator's contact
// data, the place, the protection trips, the restoration and the report,
// composed under fixed headings, and those parts read back from a remark.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <memory>

// What the window puts into the remark.
struct SWartenbemerkung {
    CQString erstdatum;
    CQString bearbeiter;
    CQString bereich;
    CQString telefon;
    CQString email;
    CQString ort;
    CQString anlage[3];
    CQString abzweig[3];
    int anzahl[3] = {0, 0, 0};
    CQString behebung;
    CQString bericht;
};

// The remark; a protection row is written only when its plant is not empty.
CQString baue_wartenbemerkung(const SWartenbemerkung& b);

// The parts of a remark written as above (texts empty, counts 0 where the
// remark has none).
struct CZOBRELBerichtsdaten {
    CQString ort;
    CQString behebung;
    CQString bericht;
    CQString anlage[3];
    CQString abzweig[3];
    int anzahl[3] = {0, 0, 0};
};

// Reads a remark by its headings, line by line; the protection rows in the
// order found (at most three).
std::unique_ptr<CZOBRELBerichtsdaten> lese_wartenbemerkung(const QString& text);
