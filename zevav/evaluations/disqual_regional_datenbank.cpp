/*
 * Builds region records from rows of the electricity database. A read first settles the years,
 * then fetches the rows, and a converter for the table turns each row into an SRegionalsatz.
 * Customer-centre and municipality rows fill both the named fields, which the reference sums use,
 * and the column map, from which the result cells are taken. Earth-fault areas arrive as finished
 * structures and take a path of their own without a column map. Once registered, the reader runs
 * on every call of the hook, so nothing is cached between calls here.
 */
#include "zevav/evaluations/disqual_regional_datenbank.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/db/regionaltabellen_db.h"
#include "zevav/model/cstoerungen.h"

#include <initializer_list>
#include <memory>

namespace disqual_regional {

namespace {

unsigned int gib_uint(const CDBDaten& z, unsigned int spalte) { return static_cast<unsigned int>(z.gib_int(spalte, true)); }
double gib_double(const CDBDaten& z, unsigned int spalte) { return z.gib_double(spalte, true); }

// The stored columns of a table row, by their data type.
void uebernimm_spalten(const CDBDaten& z, std::initializer_list<unsigned int> spalten, SRegionalsatz& s)
{
    const CDBTabelle* t = z.gib_tabelle();
    for (unsigned int spalte : spalten) {
        // Without a table description the type is NICHT_GESETZT_U, which matches neither number
        // branch, so even numbers are kept as text. gib_tabellenwert converts them back by the
        // type it determines itself.
        const unsigned int typ = t ? t->gib_datentyp(spalte) : NICHT_GESETZT_U;
        if (typ == 4)
            s.spalten[spalte] = gib_double(z, spalte);
        else if (typ == 6 || typ == 8 || typ == 17)
            s.spalten[spalte] = gib_uint(z, spalte);
        else
            s.spalten[spalte] = QString(z.gib_string(spalte));
    }
}

SRegionalsatz aus_nc(const CDBDaten& z)
{
    SRegionalsatz s;
    s.jahr = static_cast<int>(gib_uint(z, e_vadronc_i_jahr));
    s.nummer = z.gib_string(e_vadronc_s_nc);
    // A centre has no separate designation, so its name serves as row key and as designation.
    s.bezeichnung = s.nummer;
    s.anz_lv = gib_uint(z, e_vadronc_i_lv);
    s.sr_on = gib_double(z, e_vadronc_d_sr_on);
    s.sr_lv = gib_double(z, e_vadronc_d_sr_lv);
    s.sr_wv = gib_double(z, e_vadronc_d_sr_wv);
    s.sr_lv_pl = gib_double(z, e_vadronc_d_sr_lv_pl);
    s.sr_wv_pl = gib_double(z, e_vadronc_d_sr_wv_pl);
    // The sums read the fields above, the result cells read this map. A number column left out of
    // the list would show as 0, as if it were unset.
    uebernimm_spalten(z,
                      {e_vadronc_i_rid, e_vadronc_s_nc, e_vadronc_i_ncid, e_vadronc_i_jahr, e_vadronc_d_sr_wv_pl,
                       e_vadronc_d_sr_lv_pl, e_vadronc_d_sr_on, e_vadronc_d_sr_lv, e_vadronc_d_sr_wv, e_vadronc_i_lv,
                       e_vadronc_i_anz_ontr, e_vadronc_i_anz_lvtr, e_vadronc_i_anz_wvtr},
                      s);
    return s;
}

SRegionalsatz aus_gemeinde(const CDBDaten& z)
{
    SRegionalsatz s;
    s.jahr = static_cast<int>(gib_uint(z, e_vadrogem_i_jahr));
    s.nummer = z.gib_string(e_vadrogem_s_sap_tp);
    s.bezeichnung = z.gib_string(e_vadrogem_s_gemeinde);
    s.amt = z.gib_string(e_vadrogem_s_amt);
    s.kreis = z.gib_string(e_vadrogem_s_kreis);
    s.anz_lv = gib_uint(z, e_vadrogem_i_lv);
    s.sr_on = gib_double(z, e_vadrogem_d_sr_on);
    s.sr_lv = gib_double(z, e_vadrogem_d_sr_lv);
    s.sr_wv = gib_double(z, e_vadrogem_d_sr_wv);
    s.sr_lv_pl = gib_double(z, e_vadrogem_d_sr_lv_pl);
    s.sr_wv_pl = gib_double(z, e_vadrogem_d_sr_wv_pl);
    uebernimm_spalten(z,
                      {e_vadrogem_i_rid, e_vadrogem_s_gemeinde, e_vadrogem_s_sap_tp, e_vadrogem_d_sr_wv_pl,
                       e_vadrogem_d_sr_lv_pl, e_vadrogem_d_sr_on, e_vadrogem_d_sr_lv, e_vadrogem_i_lv,
                       e_vadrogem_i_anz_ontr, e_vadrogem_i_anz_lvtr, e_vadrogem_i_jahr, e_vadrogem_d_sr_wv,
                       e_vadrogem_i_anz_wvtr, e_vadrogem_s_amt, e_vadrogem_s_kreis, e_vadrogem_i_pg},
                      s);
    return s;
}

// The column map stays empty, so gib_tabellenwert finds no stored value in such a record; only the
// named fields carry data.
SRegionalsatz aus_gebiet(const regionaltabellen::SErdschlussgebiet& g)
{
    SRegionalsatz s;
    s.jahr = g.jahr;
    s.nummer = g.nummer;
    s.bezeichnung = g.egebiet;
    s.netz_nr = g.netz_nr;
    s.anz_lv = static_cast<uint32_t>(g.anzlv);
    s.anz_stat = static_cast<uint32_t>(g.anzstat);
    s.sr_on = g.sron;
    s.sr_lv = g.srlv;
    s.sr_wv = g.srwv;
    s.sr_lv_pl = g.srlv_pl;
    s.sr_wv_pl = g.srwv_pl;
    s.kabel = g.kabel;
    s.ltg = g.ltg;
    return s;
}

// The years to read: the list reader's years (null: every year), narrowed
// to the asked year.
std::set<int> gib_jahre(bool nur_stoerungsjahre, int jahr, bool& alle)
{
    // alle tells an empty set that means "no restriction" from one that means "no year qualifies";
    // the caller must look at it before using the set.
    alle = false;
    if (!nur_stoerungsjahre) {
        if (jahr == 0) alle = true;
        return jahr == 0 ? std::set<int>() : std::set<int>{jahr};
    }
    // With faults in 2021 and 2023, year 0 gives both years, 2023 gives {2023} and 2022 gives an
    // empty set.
    std::set<int> jahre = CStoerungen::gib_jahre_mit_stoerungen(CQString());
    if (jahr == 0) return jahre;
    return jahre.count(jahr) ? std::set<int>{jahr} : std::set<int>();
}

}  // namespace

SRegionalsatz aus_tabellenzeile(EListe liste, const CDBDaten& zeile)
{
    switch (liste) {
    case EListe::kundencenter: return aus_nc(zeile);
    case EListe::gemeinden:
    case EListe::oskil_gemeinden: return aus_gemeinde(zeile);
    case EListe::erdschlussgebiete: break;
    }
    return SRegionalsatz();
}

std::vector<SRegionalsatz> lies_saetze(EListe liste, int jahr)
{
    std::vector<SRegionalsatz> saetze;
    bool alle = false;
    if (liste == EListe::erdschlussgebiete) {
        std::vector<regionaltabellen::SErdschlussgebiet> zeilen;
        // With fault years only, gib_jahre leaves alle false, so the set itself is the whole
        // restriction here.
        if (!regionaltabellen::lies_erdschlussgebiete(gib_jahre(true, jahr, alle), zeilen)) return saetze;
        for (const regionaltabellen::SErdschlussgebiet& g : zeilen) saetze.push_back(aus_gebiet(g));
        return saetze;
    }
    // Oskil municipalities come from the same table as the municipalities but are read for years
    // without faults too.
    const bool nur_stoerungsjahre = liste == EListe::gemeinden;
    const std::set<int> jahre = gib_jahre(nur_stoerungsjahre, jahr, alle);
    regionaltabellen::SAuftrag auftrag;
    auftrag.tabelle = liste == EListe::kundencenter ? e_t_vadro_nc : e_t_vadro_gemeinden;
    auftrag.jahr_spalte = liste == EListe::kundencenter ? e_vadronc_i_jahr : e_vadrogem_i_jahr;
    // The order holds only a pointer to the local set, which therefore has to outlive the call of
    // lies below.
    auftrag.jahre = alle ? nullptr : &jahre;
    // Municipalities are ordered by year and then by name; for customer centres no sort columns
    // are set.
    if (liste != EListe::kundencenter) {
        auftrag.sortierung1 = e_vadrogem_i_jahr;
        auftrag.sortierung2 = e_vadrogem_s_gemeinde;
    }
    auftrag.leser = "lies_saetze";
    std::vector<std::unique_ptr<CDBDaten>> zeilen;
    if (!regionaltabellen::lies(auftrag, zeilen)) return saetze;
    for (const std::unique_ptr<CDBDaten>& z : zeilen) saetze.push_back(aus_tabellenzeile(liste, *z));
    return saetze;
}

// Replaces whatever reader the hook held before.
void registriere_regionallisten_aus_datenbank() { gib_regionallisten_anbindung().gib_saetze = &lies_saetze; }

}  // namespace disqual_regional
