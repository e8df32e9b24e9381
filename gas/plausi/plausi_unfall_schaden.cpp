// The accident and damage rules of the earlier DVGW schemes.
#include "gas/plausi/gas_plausi.h"

#include "gas/model/cgasstoerung.h"

bool plausi_dvgw_unfall_schaden(CGasStoerung& stoerung, CQString& text, int netzlaenge)
{
    (void)stoerung; (void)text; (void)netzlaenge;
    return true;
}
