/*
 * Checks the odorants used in a year: their periods must add up to exactly the days of that year,
 * and both measurement series of each odorant in use must have their mean between minimum and
 * maximum. One loop over the odorants does the series checks and adds up the days, which are
 * compared once after it. The outcome goes into the record's status and its result entry 1, and
 * true is returned when a rule was violated.
 */
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

using namespace gas_plausi;

namespace {

// The odorants in check order; the columns of each kind lie in this order
// one after the other, so an odorant's column is the first one plus its
// index.
struct SOdoriermittel {
    // Goes into the DVGW35 text as its first value.
    const char* name;
};
const SOdoriermittel odoriermittel[] = {{"Gasodor S-Free"}, {"Scentinel E"},   {"Scentinel TB"},
                                        {"Spotleak 1005"},  {"Spotleak 1009"}, {"Spotleak Z"},
                                        {"Tetrahydrothiophen"}};
constexpr int anzahl_mittel = 7;
// First and last column of a kind must lie 6 apart, so adding or removing an odorant in the enum
// alone stops the build. The order in between has to be kept by hand.
static_assert(e_gno_b_tetrahyd - e_gno_b_gasodor == anzahl_mittel - 1, "odorant flags in order");
static_assert(e_gno_v_tetrahyd_b - e_gno_v_gasodor_b == anzahl_mittel - 1, "odorant ends in order");
static_assert(e_gno_d_tetrahyd_max2 - e_gno_d_gasodor_max2 == anzahl_mittel - 1, "odorant series in order");
static_assert(e_gno_d_tetrahyd_min1 - e_gno_d_gasodor_min1 == anzahl_mittel - 1, "odorant series in order");

// Minimum strictly below the mean, maximum strictly above (unset fails).
bool reihe_passt(const COdorierung& odorierung, int min, int mittel, int max)
{
    const double mi = odorierung.gib_double(min, true);
    const double m = odorierung.gib_double(mittel, true);
    const double ma = odorierung.gib_double(max, true);
    // Unset values are sorted out before comparing. 8, 12 and 15 pass; 12, 12 and 15 fail because
    // the mean must not touch the minimum.
    if (ist_unbelegt(mi) || ist_unbelegt(m) || ist_unbelegt(ma)) return false;
    return mi < m && ma > m;
}

} // namespace

bool pruefe_plausibilitaet(COdorierung& odorierung, CQString& text)
{
    bool fehler = false;
    long tage = 0;
    for (int i = 0; i < anzahl_mittel; ++i) {
        // An odorant that is not in use is skipped entirely, so leftover dates or values in its
        // columns do no harm.
        if (!odorierung.gib_bool(e_gno_b_gasodor + i)) continue;
        const CZeitVDN von = odorierung.gib_zeit(e_gno_v_gasodor_v + i);
        const CZeitVDN bis = odorierung.gib_zeit(e_gno_v_gasodor_b + i);
        // Both end days count, hence the 1. January to June gives 181 days and July to December
        // 184, together the 365 of a common year. Days covered by two odorants count twice.
        tage += von.gib_tage_bis(bis) + 1;
        const QString name = QString::fromUtf8(odoriermittel[i].name);
        if (!reihe_passt(odorierung, e_gno_d_gasodor_min1 + i, e_gno_d_gasodor_m1 + i, e_gno_d_gasodor_max1 + i)) {
            melde_netzregel(text, katalog_b, "DVGW35", {name, QStringLiteral("1")});
            fehler = true;
        }
        // Checked whatever the first series gave, so one odorant can bring two DVGW35 entries,
        // told apart by the second value.
        if (!reihe_passt(odorierung, e_gno_d_gasodor_min2 + i, e_gno_d_gasodor_m2 + i, e_gno_d_gasodor_max2 + i)) {
            melde_netzregel(text, katalog_b, "DVGW35", {name, QStringLiteral("2")});
            fehler = true;
        }
    }
    const long tage_im_jahr = CZeitVDN::gib_tage_im_jahr(odorierung.gib_schluessel().gib_jahr());
    // With no odorant in use the sum is 0, which ends up here as well.
    if (tage < tage_im_jahr) {
        melde_netzregel(text, katalog_b, "DVGW33");
        fehler = true;
    } else if (tage > tage_im_jahr) {
        melde_netzregel(text, katalog_b, "DVGW34");
        fehler = true;
    }
    odorierung.setze_pstatus(fehler ? 2 : 1, true);
    odorierung.gib_plausi_ergebnisse()[1] = !fehler;
    return fehler;
}
