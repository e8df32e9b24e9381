/*
 * Decides whether a damage may be written by checking the write right on its network's database
 * id.
 */
#include "damage/schadensrechte.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"

#include "users/rechte/caclright.h"

bool darf_schaden_schreiben(const CSchaden& schaden)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = schaden.gib_netz();
    if (!netz) return false;
    return CAclRight::bdarf_sschreiben(netz->gib_iddatenbank());
}
