// The rights answers of a test in which the user may read and write every
// network of a sector.
#pragma once

#include "users/rechte/caclright.h"

namespace orvesta::test {

class CSektorAlleRechte : public CRechteAnfragen {
public:
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = 3), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 1), true; }
};

}  // namespace orvesta::test
