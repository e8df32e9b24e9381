#include "evaluations/auto/cautoauswertlauf.h"

CAutoAuswertLauf& gib_autoauswertlauf()
{
    static CAutoAuswertLauf lauf;
    return lauf;
}
