// Column layout of the region and site records.
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

namespace {

// One column: its number, its database name and the type letter handed to setze_datentyp. The
// texts are string literals, so the pointers stay valid.
struct SSpalte {
    unsigned nummer;
    const char* tag;
    const char* typ;
};

const SSpalte kRegionSpalten[] = {
    {E_D_I_REGION_ID, "reg_i_id", "r"},
    {E_D_B_REGION_LOCK, "reg_b_lock", "b"},
    {E_D_V_REGION_LOCKZEIT, "reg_v_aenderungsdatum", "v"},
    {E_D_S_REGION_LOCKANWENDER, "reg_s_letzter_benutzer", "s"},
    {E_D_S_REGION_ANWENDER, "reg_s_ersteller", "s"},
    {E_D_V_REGION_DATUM, "reg_v_erstelldatum", "v"},
    {E_D_S_REGION_NETZBETREIBER, "reg_s_evunummer", "s"},
    {E_D_S_REGION_KENNUNG, "reg_s_key", "s"},
    {E_D_S_REGION_NAME, "reg_s_name", "s"},
};

const SSpalte kStandortSpalten[] = {
    {E_D_I_STANDORT_ID, "sort_i_rid", "r"},
    {E_D_I_STANDORT_REGIONID, "sort_i_idregion", "i"},
    {E_D_S_STANDORT_NETZBETREIBER, "sort_s_evunummer", "s"},
    {E_D_B_STANDORT_LOCK, "sort_b_lock", "b"},
    {E_D_V_STANDORT_LOCKZEIT, "sort_v_aenderungsdatum", "v"},
    {E_D_S_STANDORT_LOCKANWENDER, "sort_s_letzter_benutzer", "s"},
    {E_D_S_STANDORT_ANWENDER, "sort_s_ersteller", "s"},
    {E_D_V_STANDORT_DATUM, "sort_v_erstelldatum", "v"},
    {E_D_S_STANDORT_KENNUNG, "sort_s_key", "s"},
    {E_D_S_STANDORT_NAME, "sort_s_name", "s"},
};

// Builds a new table from a column list of any length, N being deduced from the array; the caller
// owns the result.
template <size_t N>
CDBTabelle* baue(const SSpalte (&spalten)[N])
{
    auto* tabelle = new CDBTabelle();
    for (const SSpalte& s : spalten) {
        // The column must exist before its type is set, since setze_datentyp addresses it by
        // number.
        tabelle->neue_spalte(s.nummer, CQString(s.tag));
        tabelle->setze_datentyp(s.nummer, QString::fromLatin1(s.typ));
    }
    return tabelle;
}

}  // namespace

// The loaded database description takes precedence; the built-in lists serve only when it lacks
// the table. Table numbers other than region and site give null.
const CDBTabelle* gib_stammdaten_tabelle(unsigned tabelle)
{
    if (tabelle != E_T_REGION && tabelle != E_T_STANDORT) return nullptr;
    if (const CDBTabelle* t = gib_db_tabelle(tabelle)) return t;
    // Both tables are built once, on the first call that needs the fallback, and are not deleted
    // here, so rows may keep pointing to them.
    static const CDBTabelle* const region = baue(kRegionSpalten);
    static const CDBTabelle* const standort = baue(kStandortSpalten);
    return tabelle == E_T_REGION ? region : standort;
}
