/*
 * Converts the records of four regional lists into the flat rows the DISQUAL evaluations work on.
 * Registering stores just a function pointer, so rows are built anew from the master lists at each
 * call and handed back by value.
 */
#include "zevav/master/regional/regional_disqual_anbindung.h"

#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/disqual_regional_datenbank.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

using namespace disqual_regional;

namespace {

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

// Null entries are skipped in each list. An enumerator without a case would give an empty result.
std::vector<SRegionalsatz> gib_regionalsaetze(EListe liste, int jahr)
{
    std::vector<SRegionalsatz> r;
    switch (liste) {
    case EListe::erdschlussgebiete:
        // Walks the whole list and filters here, so that year 0 can let every year through; 2020
        // passes only records of 2020.
        for (const CErdschlussGebiete* g : CErdschlussGebiete::gib_liste())
            if (g && (jahr == 0 || g->gib_jahr() == jahr)) r.push_back(aus_gebiet(*g));
        break;
    case EListe::kundencenter:
        // The remaining lists go through generic column data, with liste telling the converter
        // which list the row comes from.
        for (const CVADRONC* nc : CVADRO_NCs::gib_nc_jahr(jahr))
            if (nc) r.push_back(aus_tabellenzeile(liste, nc->gib_daten()));
        break;
    case EListe::gemeinden:
        for (const CVADROGemeinde* g : CVADRO_Gemeinden::gib_gemeinden_jahr(jahr))
            if (g) r.push_back(aus_tabellenzeile(liste, g->gib_daten()));
        break;
    case EListe::oskil_gemeinden:
        for (const COskilNetzGemeinde* g : COskilNetz_Gemeinden::gib_gemeinden_jahr(jahr))
            if (g) r.push_back(aus_tabellenzeile(liste, g->gib_daten()));
        break;
    }
    return r;
}

}  // namespace

void registriere_disqual_regionallisten() { gib_regionallisten_anbindung().gib_saetze = &gib_regionalsaetze; }
