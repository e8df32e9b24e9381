/*
 * Resolves one table of the user-management database in the constructor and then hands out its
 * connection, description and column names. A step that fails leaves the later members at their
 * defaults, so callers test gueltig() and each column name before they build SQL.
 */
#include "users/rechte/bvtabelle.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqlname.h"
#include "users/db/cbvdatabase.h"

CBVTabelle::CBVTabelle(unsigned int tabelle) : fname(QStringLiteral("?tab?"))
{
    CBVDataBase* bv = gib_bv_datenbank();
    if (!bv) return;
    fhat_datenbank = true;
    fdb = bv->gib_ccdb();
    fstruktur = bv->gib_beschreibung();
    if (!fstruktur || !fstruktur->hat_tabelle(tabelle)) return;
    ftabelle = fstruktur->gib_tabelle(tabelle);
    fname = fstruktur->gib_tabellenname(tabelle);
    // Without a usable name the table counts as not described: gueltig() becomes false and
    // spalte() returns empty names.
    if (!ist_sql_name(fname)) ftabelle = nullptr;
}

bool CBVTabelle::hat_spalte(unsigned int nummer) const { return !spalte(nummer).isEmpty(); }

CQString CBVTabelle::spalte(unsigned int nummer) const
{
    if (!ftabelle || ftabelle->gib_index(nummer, false) < 0) return CQString();
    const CQString name = ftabelle->gib_spaltenname(nummer);
    return ist_sql_name(name) ? name : CQString();
}

QVariant lies_sessionwert(const QString& schluessel)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.ist_server_modus())
        return sv.gib_session_gewaehlt() ? sv.gib_aktuelle_session().gib_sessionvar(schluessel)
                                         : sv.gib_server().gib_sessionvar(schluessel);
    return sv.gib_self().gib_sessionvar(schluessel);
}
