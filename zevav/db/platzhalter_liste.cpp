// Weak stand-ins for functions that other parts of the electricity database
// layer provide; the merge removes this file (see platzhalter_liste.h).
#include "zevav/db/platzhalter_liste.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/model/cstoerung.h"

namespace CImport {

__attribute__((weak)) bool ist_datenbank_verbunden()
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    return v && v->gib_qsqldatabase().isValid() && v->ist_offen();
}

// Stand-in: no identity query yet, a stored fault keeps the id it carries.
__attribute__((weak)) int gibStoerungID(CStoerung& stoerung) { return stoerung.gib_iddatenbank(); }

// Stand-in: no server client yet.
__attribute__((weak)) CQString o2_client_SchreibeStoerung(CStoerung&, bool, int, bool)
{
    return CQString("Keine Antwort vom Server");
}

// Stand-in: the holder column of the fault's row (last row), empty when the
// statement fails.
__attribute__((weak)) CQString ist_stoerung_gelockt(int id)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return CQString();
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?;")
                           .arg(CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_namelock),
                                CIDataBase::gib_tabellenname(edbt_stoe),
                                CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_stid)));
    CSqlFelder werte;
    werte.binde(QVariant(id));
    CSqlAbfrage abfrage(sql, werte, v);
    CQString halter;
    while (abfrage.isActive() && abfrage.next())
        halter = CIDataBase::gib_sql_wert(abfrage.value(0));
    return halter;
}

__attribute__((weak)) int gibNetzID(const CSchluessel&) { return -1; }

}  // namespace CImport

__attribute__((weak)) bool ist_netzfilter_aktiv(bool) { return false; }
__attribute__((weak)) std::set<int32_t> gib_netzid_liste() { return {}; }
