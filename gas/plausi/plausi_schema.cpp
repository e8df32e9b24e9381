// The fault rules of the earlier DVGW schemes "Gas Schema A" and "Gas Schema B".
#include "gas/plausi/gas_plausi.h"

#include "gas/model/cgasstoerung.h"

bool plausi_dvgw_schema_a(CGasStoerung& stoerung, CQString& text, bool durchreichen)
{
    (void)stoerung; (void)text; (void)durchreichen;
    return true;
}

bool plausi_dvgw_schema_b(CGasStoerung& stoerung, CQString& text, bool durchreichen)
{
    (void)stoerung; (void)text; (void)durchreichen;
    return true;
}
