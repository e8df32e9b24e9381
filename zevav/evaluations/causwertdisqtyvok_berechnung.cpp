// Reliability indices of customer version 23: the run and the indices.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

bool CAuswertDisqTYVOK::auswerten()
{
    ergv.clear();
    num_of_rows = 0;
    return true;
}

CAuswertDisqTYVOK::SKennzahlen CAuswertDisqTYVOK::berechne_kennzahlen(
    const std::vector<std::shared_ptr<CGGDatensatz>>&, const std::vector<CStoerung*>&, const CZeitVDN&,
    const CZeitVDN&, bool, int, int, int32_t)
{
    return {};
}
