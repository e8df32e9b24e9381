#include "zevav/evaluations/causwertnetz.h"

bool CAuswertNetz::berechne() { return berechne_netzstatistik(false); }
bool CAuswertNetz::berechne_netzstatistik(bool)
{
    ergv.clear();
    num_of_rows = 0;
    return true;
}
std::vector<QVariant> CAuswertNetz::baue_netzzeile(const std::shared_ptr<CGGDatensatzBasis>&, CGGDatensatz*,
                                                   const CASchluessel&, bool)
{
    return {};
}
void CAuswertNetz::addiere_zeile(const CASchluessel&, const std::vector<QVariant>&) {}
