/*
 * Keeps the regional master records of the running process in one vector per record type and
 * answers selections and lookups on them by linear scans. Earth-fault areas hold their values in
 * plain members, while the other record types share a base class that reads and writes a column
 * store laid out by a table number. Records enter a list through neu or fuege_hinzu, the
 * selections hand out new vectors of the same pointers, and loesche_alle deletes the records
 * behind them. Pointers kept from an earlier selection must therefore be dropped before the list
 * is cleared. Service groups can only be linked to customer centres that are already in their
 * list.
 */
#include "zevav/master/regional/regionale_datensaetze.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/model/strom_datenstruktur.h"

ORV_KLASSE_DEF(CErdschlussGebiete, CObjekt)
ORV_KLASSE_DEF(CSpaltenwertDatensatz, CObjekt)
ORV_KLASSE_DEF(CVADROGemeinde, CSpaltenwertDatensatz)
ORV_KLASSE_DEF(COskilNetzGemeinde, CSpaltenwertDatensatz)
ORV_KLASSE_DEF(CVADRONC, CSpaltenwertDatensatz)
ORV_KLASSE_DEF_NAME(CVADRO_Pachtgesellschaft, CSpaltenwertDatensatz, "C_CVADRO_Pachtgesellschaft")
ORV_KLASSE_DEF(CVADRO_Gemeinden, CObjekt)
ORV_KLASSE_DEF(COskilNetz_Gemeinden, CObjekt)
ORV_KLASSE_DEF(CVADRO_NCs, CObjekt)
ORV_KLASSE_DEF_NAME(CVADRO_Pachtgesellschaften, CObjekt, "C_CVADRO_Pachtgesellschaften")

namespace {

// The record type alone picks the list: each T gets its own static vector, created on the first
// call, and every function naming the same T works on that one vector. The vector holds raw
// pointers, so its destruction at program end does not delete records that are still listed.
template <class T>
std::vector<T*>& liste()
{
    static std::vector<T*> l;
    return l;
}

template <class T>
void leere(std::vector<T*>& l)
{
    // The list is emptied before the first delete, so code reached from a destructor finds an
    // empty list and not pointers to records already gone. Null entries do no harm, as delete
    // ignores them.
    const std::vector<T*> kopie = l;
    l.clear();
    for (T* satz : kopie) delete satz;
}

// Records of the year (0: all) by the year column.
template <class T>
std::vector<T*> des_jahres(const std::vector<T*>& l, int jahr, unsigned int jahr_spalte, bool null_alle = true)
{
    std::vector<T*> ergebnis;
    // With null_alle false, year 0 is an ordinary value. For records of the years 2019, 2020 and
    // 0, jahr 0 selects all three when null_alle is true but only the last one when it is false;
    // jahr 2020 selects the second either way. Null entries are dropped in both cases, so callers
    // may dereference the result without a test.
    for (T* satz : l)
        if (satz != nullptr && ((null_alle && jahr == 0) ||
                                static_cast<int>(satz->gib_uint(jahr_spalte)) == jahr))
            ergebnis.push_back(satz);
    return ergebnis;
}

// Returns the first hit in order of appending, so a later record with the same year and key stays
// hidden. Year 0 is no wildcard here, unlike in des_jahres with its default. Both columns are read
// through gib_uint and gib_string, which is why the earth-fault areas, lacking these methods, have
// loops of their own.
template <class T>
T* suche_in(const std::vector<T*>& l, int jahr, unsigned int jahr_spalte, unsigned int schluessel_spalte,
            const CQString& schluessel)
{
    for (T* satz : l)
        if (satz != nullptr && static_cast<int>(satz->gib_uint(jahr_spalte)) == jahr &&
            satz->gib_string(schluessel_spalte) == schluessel)
            return satz;
    return nullptr;
}

CQString als_text(int zahl) { return CQString(QString::number(zahl)); }

}  // namespace

// ---- CErdschlussGebiete

CErdschlussGebiete::CErdschlussGebiete() = default;

// The last two parameters are kabel, then ltg, while the members are declared the other way round.
// Both are double, so swapped arguments would compile without complaint.
CErdschlussGebiete::CErdschlussGebiete(int stid, int jahr, const CQString& egebiet, const CQString& nummer,
                                       const CQString& netz_nr, int anzlv, double srlv, double sron,
                                       double srwv, double srlv_pl, double srwv_pl, int anzstat,
                                       double kabel, double ltg)
    : fstid(stid),
      fegebiet(egebiet),
      fnummer(nummer),
      fnetz_nr(netz_nr),
      fjahr(jahr),
      fanzlv(anzlv),
      fanzstat(anzstat),
      fsrlv(srlv),
      fsron(sron),
      fsrwv(srwv),
      fsrlv_pl(srlv_pl),
      fsrwv_pl(srwv_pl),
      fltg(ltg),
      fkabel(kabel)
{
}

CErdschlussGebiete::~CErdschlussGebiete() = default;

void CErdschlussGebiete::ausgabe(std::ostream&) const {}

CErdschlussGebiete* CErdschlussGebiete::neu(int stid, int jahr, const CQString& egebiet,
                                            const CQString& nummer, const CQString& netz_nr, int anzlv,
                                            double srlv, double sron, double srwv, double srlv_pl,
                                            double srwv_pl, int anzstat, double kabel, double ltg)
{
    auto* gebiet = new CErdschlussGebiete(stid, jahr, egebiet, nummer, netz_nr, anzlv, srlv, sron, srwv,
                                          srlv_pl, srwv_pl, anzstat, kabel, ltg);
    // Nothing checks for duplicates. A second area with the same id, or the same year and name, is
    // listed as well, but the lookups below keep returning the first. The returned pointer remains
    // the property of the list.
    liste<CErdschlussGebiete>().push_back(gebiet);
    return gebiet;
}

void CErdschlussGebiete::loesche_alle() { leere(liste<CErdschlussGebiete>()); }

const std::vector<CErdschlussGebiete*>& CErdschlussGebiete::gib_liste() { return liste<CErdschlussGebiete>(); }

// Year 0 selects only areas whose year is 0; it does not stand for all years as in the year
// selections of the other lists.
std::vector<CErdschlussGebiete*> CErdschlussGebiete::gib_gebiete_jahr(int jahr)
{
    std::vector<CErdschlussGebiete*> ergebnis;
    for (CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fjahr == jahr) ergebnis.push_back(g);
    return ergebnis;
}

std::vector<CErdschlussGebiete*> CErdschlussGebiete::gib_gebiete_netz(int jahr, const CQString& netz_nr)
{
    std::vector<CErdschlussGebiete*> ergebnis;
    for (CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fjahr == jahr && g->fnetz_nr == netz_nr) ergebnis.push_back(g);
    return ergebnis;
}

// The year plays no part: if an id occurs in several years, the area appended first decides. An
// unknown id 17 yields the text "17", whereas a known area with an empty number yields the empty
// text. The test for -1 comes first so that this value does not end up as the text "-1".
CQString CErdschlussGebiete::gib_nummer_zu_id(int stid)
{
    if (stid == -1) return CQString();
    for (const CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fstid == stid) return g->fnummer;
    return als_text(stid);
}

CQString CErdschlussGebiete::gib_name_zu_id(int stid)
{
    if (stid == -1) return CQString();
    for (const CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fstid == stid) return g->fegebiet;
    return als_text(stid);
}

// Falling back to the name means the result alone does not tell whether an area was found; use
// suche where that matters.
CQString CErdschlussGebiete::gib_nummer_zu_name(int jahr, const CQString& name)
{
    if (name.isEmpty()) return CQString();
    for (const CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fjahr == jahr && g->fegebiet == name) return g->fnummer;
    return name;
}

CQString CErdschlussGebiete::gib_name_zu_nummer(int jahr, const CQString& nummer)
{
    if (nummer.isEmpty()) return CQString();
    for (const CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fjahr == jahr && g->fnummer == nummer) return g->fegebiet;
    return nummer;
}

// An empty name is not turned away here as it is in gib_nummer_zu_name; it matches the first area
// of the year whose own name is empty.
CErdschlussGebiete* CErdschlussGebiete::suche(int jahr, const CQString& name)
{
    for (CErdschlussGebiete* g : liste<CErdschlussGebiete>())
        if (g != nullptr && g->fjahr == jahr && g->fegebiet == name) return g;
    return nullptr;
}

// ---- CSpaltenwertDatensatz

CSpaltenwertDatensatz::CSpaltenwertDatensatz(unsigned int tabelle)
    : fdaten(std::make_unique<CDBDaten>(gib_db_tabelle(tabelle))), ftabellennummer(tabelle)
{
}

// The unnamed bool is not evaluated. It only gives this constructor a signature different from the
// deleted copy constructor, so that a derived class has to ask for a copy explicitly. The copy
// gets a value store of its own, and frid starts at its default of -1.
CSpaltenwertDatensatz::CSpaltenwertDatensatz(const CSpaltenwertDatensatz& andere, bool)
    : CObjekt(), fdaten(std::make_unique<CDBDaten>(*andere.fdaten)), ftabellennummer(andere.ftabellennummer)
{
}

CSpaltenwertDatensatz::~CSpaltenwertDatensatz() = default;

void CSpaltenwertDatensatz::ausgabe(std::ostream&) const {}

const CDBTabelle* CSpaltenwertDatensatz::gib_tabelle() const { return fdaten->gib_tabelle(); }

CQString CSpaltenwertDatensatz::gib_string(unsigned int spalte) const { return fdaten->gib_string(spalte); }

unsigned int CSpaltenwertDatensatz::gib_uint(unsigned int spalte) const
{
    // A negative stored value wraps to a large unsigned one. The year comparisons cast the result
    // back to int, which restores it: -1 becomes 4294967295 and then -1 again.
    return static_cast<unsigned int>(fdaten->gib_int(spalte, true));
}

double CSpaltenwertDatensatz::gib_double(unsigned int spalte) const { return fdaten->gib_double(spalte, true); }

void CSpaltenwertDatensatz::setze_bool(unsigned int spalte, bool wert) { fdaten->setze_bool(spalte, wert); }

void CSpaltenwertDatensatz::setze_int(unsigned int spalte, int wert)
{
    // The column's data type decides which setter of the store is used. Without a table entry the
    // type cannot be asked, and the value is stored as a plain integer.
    const CDBTabelle* t = gib_tabelle();
    if (t != nullptr && t->gib_datentyp(spalte) == 5)
        fdaten->setze_enum(spalte, static_cast<unsigned int>(wert));
    else
        fdaten->setze_int(spalte, wert);
}

// Goes straight to the store's integer setter without the data type test of setze_int, so
// enumerator columns should be written through setze_int.
void CSpaltenwertDatensatz::setze_uint(unsigned int spalte, unsigned int wert)
{
    fdaten->setze_int(spalte, static_cast<int>(wert));
}

void CSpaltenwertDatensatz::setze_double(unsigned int spalte, double wert) { fdaten->setze_double(spalte, wert); }

void CSpaltenwertDatensatz::setze_string(unsigned int spalte, const CQString& wert)
{
    fdaten->setze_string(spalte, wert);
}

void CSpaltenwertDatensatz::setze_zeit(unsigned int spalte, const CZeitVDN& wert) { fdaten->setze_zeit(spalte, wert); }

// ---- the records

CVADROGemeinde::CVADROGemeinde() : CSpaltenwertDatensatz(e_t_vadro_gemeinden) {}
CVADROGemeinde::~CVADROGemeinde() = default;

// Using the same table as CVADROGemeinde makes the e_vadrogem_ columns valid for both types. The
// separate type is what keeps the two kinds of municipality in different lists.
COskilNetzGemeinde::COskilNetzGemeinde() : CSpaltenwertDatensatz(e_t_vadro_gemeinden) {}
COskilNetzGemeinde::COskilNetzGemeinde(const COskilNetzGemeinde& andere) : CSpaltenwertDatensatz(andere, true) {}
COskilNetzGemeinde::~COskilNetzGemeinde() = default;

CVADRONC::CVADRONC() : CSpaltenwertDatensatz(e_t_vadro_nc) {}
CVADRONC::~CVADRONC() = default;

CVADRO_Pachtgesellschaft::CVADRO_Pachtgesellschaft() : CSpaltenwertDatensatz(e_t_vadro_pachtgesellschaften) {}
CVADRO_Pachtgesellschaft::~CVADRO_Pachtgesellschaft() = default;

// Reads the year through the stored pointers. They belong to the municipality list, so after
// CVADRO_Gemeinden::loesche_alle they dangle and fgemeinden must be refilled before this is called
// again.
std::vector<CVADROGemeinde*> CVADRO_Pachtgesellschaft::gib_gemeinden_jahr(int jahr) const
{
    return des_jahres(fgemeinden, jahr, e_vadrogem_i_jahr);
}

// ---- CVADRO_Gemeinden

void CVADRO_Gemeinden::ausgabe(std::ostream&) const {}

// The same record must not be added twice, because leere would then delete it twice.
void CVADRO_Gemeinden::fuege_hinzu(CVADROGemeinde* gemeinde) { liste<CVADROGemeinde>().push_back(gemeinde); }

void CVADRO_Gemeinden::loesche_alle() { leere(liste<CVADROGemeinde>()); }

const std::vector<CVADROGemeinde*>& CVADRO_Gemeinden::gib_liste() { return liste<CVADROGemeinde>(); }

std::vector<CVADROGemeinde*> CVADRO_Gemeinden::gib_gemeinden_jahr(int jahr)
{
    return des_jahres(liste<CVADROGemeinde>(), jahr, e_vadrogem_i_jahr);
}

CVADROGemeinde* CVADRO_Gemeinden::suche(int jahr, const CQString& sap_tp)
{
    return suche_in(liste<CVADROGemeinde>(), jahr, e_vadrogem_i_jahr, e_vadrogem_s_sap_tp, sap_tp);
}

// ---- COskilNetz_Gemeinden

void COskilNetz_Gemeinden::ausgabe(std::ostream&) const {}

void COskilNetz_Gemeinden::fuege_hinzu(COskilNetzGemeinde* gemeinde)
{
    liste<COskilNetzGemeinde>().push_back(gemeinde);
}

void COskilNetz_Gemeinden::loesche_alle() { leere(liste<COskilNetzGemeinde>()); }

const std::vector<COskilNetzGemeinde*>& COskilNetz_Gemeinden::gib_liste() { return liste<COskilNetzGemeinde>(); }

std::vector<COskilNetzGemeinde*> COskilNetz_Gemeinden::gib_gemeinden_jahr(int jahr)
{
    return des_jahres(liste<COskilNetzGemeinde>(), jahr, e_vadrogem_i_jahr);
}

// The key is compared with the same column as the technical place in CVADRO_Gemeinden::suche.
COskilNetzGemeinde* COskilNetz_Gemeinden::suche(int jahr, const CQString& schluessel)
{
    return suche_in(liste<COskilNetzGemeinde>(), jahr, e_vadrogem_i_jahr, e_vadrogem_s_sap_tp, schluessel);
}

std::set<CQString> COskilNetz_Gemeinden::gib_aemter(int jahr)
{
    std::set<CQString> ergebnis;
    for (const COskilNetzGemeinde* g : gib_gemeinden_jahr(jahr)) ergebnis.insert(g->gib_string(e_vadrogem_s_amt));
    return ergebnis;
}

std::set<CQString> COskilNetz_Gemeinden::gib_kreise(int jahr)
{
    std::set<CQString> ergebnis;
    for (const COskilNetzGemeinde* g : gib_gemeinden_jahr(jahr)) ergebnis.insert(g->gib_string(e_vadrogem_s_kreis));
    return ergebnis;
}

std::vector<COskilNetzGemeinde*> COskilNetz_Gemeinden::gib_gemeinden_amt(int jahr, const CQString& amt)
{
    std::vector<COskilNetzGemeinde*> ergebnis;
    // The false makes year 0 literal, in contrast to gib_aemter. With a single record of 2020 and
    // office "A", gib_aemter(0) contains "A", yet this selection for year 0 and "A" is empty.
    for (COskilNetzGemeinde* g : des_jahres(liste<COskilNetzGemeinde>(), jahr, e_vadrogem_i_jahr, false))
        if (g->gib_string(e_vadrogem_s_amt) == amt) ergebnis.push_back(g);
    return ergebnis;
}

std::vector<COskilNetzGemeinde*> COskilNetz_Gemeinden::gib_gemeinden_kreis(int jahr, const CQString& kreis)
{
    std::vector<COskilNetzGemeinde*> ergebnis;
    for (COskilNetzGemeinde* g : des_jahres(liste<COskilNetzGemeinde>(), jahr, e_vadrogem_i_jahr, false))
        if (g->gib_string(e_vadrogem_s_kreis) == kreis) ergebnis.push_back(g);
    return ergebnis;
}

// ---- CVADRO_NCs

void CVADRO_NCs::ausgabe(std::ostream&) const {}

void CVADRO_NCs::fuege_hinzu(CVADRONC* nc) { liste<CVADRONC>().push_back(nc); }

void CVADRO_NCs::loesche_alle() { leere(liste<CVADRONC>()); }

const std::vector<CVADRONC*>& CVADRO_NCs::gib_liste() { return liste<CVADRONC>(); }

std::vector<CVADRONC*> CVADRO_NCs::gib_nc_jahr(int jahr) { return des_jahres(liste<CVADRONC>(), jahr, e_vadronc_i_jahr); }

CVADRONC* CVADRO_NCs::suche(int jahr, const CQString& name)
{
    return suche_in(liste<CVADRONC>(), jahr, e_vadronc_i_jahr, e_vadronc_s_nc, name);
}

// Ids are only added, so a repeated run creates no duplicates but also leaves links from an
// earlier run in place.
CQString CVADRO_NCs::verknuepfe_services()
{
    const auto gruppen = gib_servicegruppenliste();
    CQString ergebnis;
    for (CVADRONC* nc : liste<CVADRONC>()) {
        if (nc == nullptr) continue;
        const CQString name = nc->gib_string(e_vadronc_s_nc);
        bool gefunden = false;
        for (const auto& gruppe : *gruppen) {
            // The loop goes on after a hit, since several service groups may carry the same
            // customer centre name and all their ids are wanted.
            if (gruppe && gruppe->gib_kc() == name) {
                nc->fuege_service_id_hinzu(gruppe->gib_id());
                gefunden = true;
            }
        }
        // Reported per record, not per name: a centre listed for 2019 and 2020 without a service
        // group produces two lines.
        if (!gefunden)
            ergebnis += CQString(QStringLiteral("NC %1 aus Tabelle UX_SERVICE nicht gefunden.\n").arg(name));
    }
    return ergebnis;
}

// ---- CVADRO_Pachtgesellschaften

void CVADRO_Pachtgesellschaften::ausgabe(std::ostream&) const {}

void CVADRO_Pachtgesellschaften::fuege_hinzu(CVADRO_Pachtgesellschaft* pg)
{
    liste<CVADRO_Pachtgesellschaft>().push_back(pg);
}

// Deletes only the lease companies; the municipalities they point to stay alive in their own list.
void CVADRO_Pachtgesellschaften::loesche_alle() { leere(liste<CVADRO_Pachtgesellschaft>()); }

const std::vector<CVADRO_Pachtgesellschaft*>& CVADRO_Pachtgesellschaften::gib_liste()
{
    return liste<CVADRO_Pachtgesellschaft>();
}

std::vector<CVADRO_Pachtgesellschaft*> CVADRO_Pachtgesellschaften::gib_pachtgesellschaften_jahr(int jahr)
{
    return des_jahres(liste<CVADRO_Pachtgesellschaft>(), jahr, e_vadropg_i_jahr);
}

CVADRO_Pachtgesellschaft* CVADRO_Pachtgesellschaften::suche(int jahr, int rid)
{
    // The row id is a member and not a column, so suche_in cannot be used. Records not yet stored
    // share the id -1, and a search for -1 returns the first of them in that year.
    for (CVADRO_Pachtgesellschaft* pg : liste<CVADRO_Pachtgesellschaft>())
        if (pg != nullptr && pg->frid == rid && static_cast<int>(pg->gib_uint(e_vadropg_i_jahr)) == jahr)
            return pg;
    return nullptr;
}
