#include "zevav/master/regional/regional_disqual_anbindung.h"

#include "foundation/db/cdbtabelle.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <initializer_list>

using namespace disqual_regional;

namespace {

// The stored columns of a table record, by their data type.
void uebernimm_spalten(const CSpaltenwertDatensatz& r, std::initializer_list<unsigned int> spalten, SRegionalsatz& s)
{
    const CDBTabelle* t = r.gib_tabelle();
    for (unsigned int spalte : spalten) {
        const unsigned int typ = t ? t->gib_datentyp(spalte) : NICHT_GESETZT_U;
        if (typ == 4)
            s.spalten[spalte] = r.gib_double(spalte);
        else if (typ == 6 || typ == 8 || typ == 17)
            s.spalten[spalte] = r.gib_uint(spalte);
        else
            s.spalten[spalte] = QString(r.gib_string(spalte));
    }
}

SRegionalsatz aus_gebiet(const CErdschlussGebiete& g)
{
    SRegionalsatz s;
    s.jahr = g.gib_jahr();
    s.nummer = g.gib_nummer();
    s.bezeichnung = g.gib_egebiet();
    s.netz_nr = g.gib_netz_nr();
    s.anz_lv = static_cast<uint32_t>(g.gib_anzlv());
    s.anz_stat = static_cast<uint32_t>(g.gib_anzstat());
    s.sr_on = g.gib_sron();
    s.sr_lv = g.gib_srlv();
    s.sr_wv = g.gib_srwv();
    s.sr_lv_pl = g.gib_srlv_pl();
    s.sr_wv_pl = g.gib_srwv_pl();
    s.kabel = g.gib_kabel();
    s.ltg = g.gib_ltg();
    return s;
}

SRegionalsatz aus_nc(const CVADRONC& r)
{
    SRegionalsatz s;
    s.jahr = static_cast<int>(r.gib_uint(e_vadronc_i_jahr));
    s.nummer = r.gib_string(e_vadronc_s_nc);
    s.bezeichnung = s.nummer;
    s.anz_lv = r.gib_uint(e_vadronc_i_lv);
    s.sr_on = r.gib_double(e_vadronc_d_sr_on);
    s.sr_lv = r.gib_double(e_vadronc_d_sr_lv);
    s.sr_wv = r.gib_double(e_vadronc_d_sr_wv);
    s.sr_lv_pl = r.gib_double(e_vadronc_d_sr_lv_pl);
    s.sr_wv_pl = r.gib_double(e_vadronc_d_sr_wv_pl);
    uebernimm_spalten(r,
                      {e_vadronc_i_rid, e_vadronc_s_nc, e_vadronc_i_ncid, e_vadronc_i_jahr, e_vadronc_d_sr_wv_pl,
                       e_vadronc_d_sr_lv_pl, e_vadronc_d_sr_on, e_vadronc_d_sr_lv, e_vadronc_d_sr_wv, e_vadronc_i_lv,
                       e_vadronc_i_anz_ontr, e_vadronc_i_anz_lvtr, e_vadronc_i_anz_wvtr},
                      s);
    return s;
}

SRegionalsatz aus_gemeinde(const CSpaltenwertDatensatz& r)
{
    SRegionalsatz s;
    s.jahr = static_cast<int>(r.gib_uint(e_vadrogem_i_jahr));
    s.nummer = r.gib_string(e_vadrogem_s_sap_tp);
    s.bezeichnung = r.gib_string(e_vadrogem_s_gemeinde);
    s.amt = r.gib_string(e_vadrogem_s_amt);
    s.kreis = r.gib_string(e_vadrogem_s_kreis);
    s.anz_lv = r.gib_uint(e_vadrogem_i_lv);
    s.sr_on = r.gib_double(e_vadrogem_d_sr_on);
    s.sr_lv = r.gib_double(e_vadrogem_d_sr_lv);
    s.sr_wv = r.gib_double(e_vadrogem_d_sr_wv);
    s.sr_lv_pl = r.gib_double(e_vadrogem_d_sr_lv_pl);
    s.sr_wv_pl = r.gib_double(e_vadrogem_d_sr_wv_pl);
    uebernimm_spalten(r,
                      {e_vadrogem_i_rid, e_vadrogem_s_gemeinde, e_vadrogem_s_sap_tp, e_vadrogem_d_sr_wv_pl,
                       e_vadrogem_d_sr_lv_pl, e_vadrogem_d_sr_on, e_vadrogem_d_sr_lv, e_vadrogem_i_lv,
                       e_vadrogem_i_anz_ontr, e_vadrogem_i_anz_lvtr, e_vadrogem_i_jahr, e_vadrogem_d_sr_wv,
                       e_vadrogem_i_anz_wvtr, e_vadrogem_s_amt, e_vadrogem_s_kreis, e_vadrogem_i_pg},
                      s);
    return s;
}

std::vector<SRegionalsatz> gib_regionalsaetze(EListe liste, int jahr)
{
    std::vector<SRegionalsatz> r;
    switch (liste) {
    case EListe::erdschlussgebiete:
        for (const CErdschlussGebiete* g : CErdschlussGebiete::gib_liste())
            if (g && (jahr == 0 || g->gib_jahr() == jahr)) r.push_back(aus_gebiet(*g));
        break;
    case EListe::kundencenter:
        for (const CVADRONC* nc : CVADRO_NCs::gib_nc_jahr(jahr))
            if (nc) r.push_back(aus_nc(*nc));
        break;
    case EListe::gemeinden:
        for (const CVADROGemeinde* g : CVADRO_Gemeinden::gib_gemeinden_jahr(jahr))
            if (g) r.push_back(aus_gemeinde(*g));
        break;
    case EListe::oskil_gemeinden:
        for (const COskilNetzGemeinde* g : COskilNetz_Gemeinden::gib_gemeinden_jahr(jahr))
            if (g) r.push_back(aus_gemeinde(*g));
        break;
    }
    return r;
}

}  // namespace

void registriere_disqual_regionallisten() { gib_regionallisten_anbindung().gib_saetze = &gib_regionalsaetze; }
