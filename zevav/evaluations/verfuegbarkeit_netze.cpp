/*
 * Classifies network records by voltage group, customers and schema, collects the networks of a
 * year under their keys, and copies a key into another year.
 */
#include "zevav/evaluations/verfuegbarkeit_netze.h"

#include "foundation/gui/covmisc.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

namespace verfuegbarkeit {

bool ist_disqual_netz(const CGGDatensatz& netz)
{
    const CSchluessel& s = netz.gib_schluessel_wert();
    const int spg = static_cast<int>(s.spgruppe);
    if (spg >= 1 && spg <= 3) return true;
    if (spg != 4) return false;
    const unsigned kunde = gib_ovmisc_kundenversion();
    // Group 4 depends on the year: 2006 qualifies, 2005 does not. Groups 1 to 3 have already
    // returned true for any year, customer or schema.
    return kunde != 19 && kunde != 23 && !ist_oesterreichisches_schema(netz) && s.jahr >= 2006;
}

bool hat_kunden(const CGGDatensatz& netz)
{
    const auto nicht_null = [&netz](int wert) { return netz.gib_vdn_netzwert(wert) != 0.0; };
    // For netzart 4 either figure is enough; other kinds are judged by the second alone.
    if (static_cast<int>(netz.gib_schluessel_wert().netzart) == 4 && nicht_null(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE))
        return true;
    return nicht_null(E_VDN_NETZ_NETZKUNDEN);
}

bool ist_oesterreichisches_schema(const CGGDatensatz& netz)
{
    return netz.gib_schema() == 2 || netz.gib_schema() == 3;
}

CNetzNachSchluessel gib_netze_des_jahres(uint32_t jahr)
{
    CNetzNachSchluessel netze;
    // The leading :: is needed, as the plain name would find this function itself.
    for (const std::shared_ptr<CGGDatensatz>& netz : ::gib_netze_des_jahres(jahr))
        if (netz) netze.emplace(netz->gib_schluessel_wert(), netz);
    return netze;
}

CSchluessel im_jahr(const CSchluessel& schluessel, uint32_t jahr)
{
    CSchluessel s(schluessel);
    s.jahr = jahr;
    return s;
}

}  // namespace verfuegbarkeit
