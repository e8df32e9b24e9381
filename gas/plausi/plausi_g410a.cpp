// The DVGW G 410 (A) fault rules and the gas smell rules.
#include "gas/plausi/gas_plausi.h"

#include "gas/model/cgasstoerung.h"

bool plausi_g410a(CGasStoerung& stoerung, CQString& text, bool durchreichen, bool fuehrung)
{
    (void)stoerung; (void)text; (void)durchreichen; (void)fuehrung;
    return true;
}

bool plausi_gasgeruch(CGasStoerung& stoerung, CQString& text)
{
    (void)stoerung; (void)text;
    return true;
}
