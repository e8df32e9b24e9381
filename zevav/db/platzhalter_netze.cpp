// Weak stand-ins for functions of neighbouring headers (see
// platzhalter_netze.h); the merge deletes this file.
#include "zevav/db/platzhalter_netze.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"

#include <QSqlDatabase>
#include <QVariant>

namespace CImport {

__attribute__((weak)) bool ist_datenbank_verbunden()
{
    // The connection is asked for only when the database object exists; otherwise the result is
    // false.
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    if (!verbindung)
        return false;
    const QSqlDatabase db = verbindung->gib_qsqldatabase();
    return db.isValid() && db.isOpen();
}

// Stand-in: the filter's id set is rebuilt by the filter.
__attribute__((weak)) void make_netzid_list() {}

__attribute__((weak)) bool istNetzVorhanden(const CSchluessel& schluessel)
{
    // Without a connection the id lookup is skipped. Id 0 counts as present, a negative one as
    // absent.
    return ist_datenbank_verbunden() && gibNetzID(schluessel) >= 0;
}

__attribute__((weak)) bool istNetzVorhanden(const CNetzZeiger& netz)
{
    if (!netz || !ist_datenbank_verbunden())
        return false;
    // An id of -1 means none is known, so the key decides. Any other id is looked up alone,
    // without comparing the key.
    if (netz->fiddatenbank == -1)
        return istNetzVorhanden(netz->schluessel);
    // The id is bound to the question mark; %1 puts the same column name in both places.
    CSqlFelder felder;
    felder.binde(QVariant(netz->fiddatenbank));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;")
                           .arg(CIDataBase::gib_spaltenname_netze(edbn_netzid),
                                CIDataBase::gib_tabellenname(edbt_netze)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    // A failed statement also gives false, so callers can't tell it from a missing network.
    return abfrage.isActive() && abfrage.next();
}

}  // namespace CImport
