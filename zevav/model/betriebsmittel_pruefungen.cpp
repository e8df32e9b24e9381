/*
 * Answers questions about a fault from its locations and cause, without changing it. Three of the
 * tests search all locations through ein_fehlerort, while ist_spontane_ls_oeffnung looks at the
 * first location and first cause alone.
 */
#include "zevav/model/betriebsmittel_pruefungen.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"

namespace {

// Outage kinds "1", "5" and "6".
constexpr int EINFACHAUSFALL = 100000001;
// The last digit is not the code: "5" is 100000004 and "6" is 100000005.
constexpr int SCHUTZUEBERFUNKTION = 100000004;
constexpr int LS_VERSAGER = 100000005;

// One location must meet the whole test; conditions met by two different locations do not add up.
// Null entries are skipped, and a fault without locations gives false.
template <class Test>
bool ein_fehlerort(const CStoerung& st, Test test)
{
    for (const CVDNFehlerort* fe : st.gib_fehlerorte())
        if (fe && test(*fe)) return true;
    return false;
}

}  // namespace

bool passt_anlagenart(int a, int b) { return passt_stationstyp(a, b); }

bool passt_kabeltyp(int a, int b) { return a == b || a == 9 || b == 9; }

int gib_komponente(const CFe_base& fe) { return fe.gib_stationselement(); }

bool ist_schutzfehlerort(const CFe_base& fe) { return fe.ist_fehlerort_910(); }

bool hat_ls_versager(const CStoerung& st)
{
    return ein_fehlerort(st, [](const CVDNFehlerort& fe) {
        return fe.gib_ausfallart() == LS_VERSAGER && gib_komponente(fe) == 9;
    });
}

bool ist_schutz_ls_versager(const CStoerung& st)
{
    return ein_fehlerort(st, [](const CVDNFehlerort& fe) {
        return fe.gib_ausfallart() == LS_VERSAGER && ist_schutzfehlerort(fe);
    });
}

bool ist_schutzueberfunktion(const CStoerung& st)
{
    return ein_fehlerort(st, [](const CVDNFehlerort& fe) {
        return fe.gib_ausfallart() == SCHUTZUEBERFUNKTION && ist_schutzfehlerort(fe);
    });
}

bool ist_spontane_ls_oeffnung(const CStoerung& st)
{
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    // The null test has to stay first, as the conditions after it dereference fe.
    if (!fe || fe->gib_ausfallart() != EINFACHAUSFALL || fe->gib_vdn_code().empty() || !ist_schutzfehlerort(*fe))
        return false;
    const CA_StAnlass* anlass = st.gib_anlass1();
    // Customer version 23 replaces the test for cause 35 instead of adding to it; without a first
    // cause both variants give false.
    if (gib_kundenversion() == 23) return anlass && anlass->ist_hilfseinrichtung();
    return anlass && anlass->gib_anlass() == 35;
}
