/*
 * Gives the gas queries small shared steps: counting and time binding go straight to the sector
 * layer, while the first id and the cause code are worked out here.
 */
#include "gas/db/gasdb_hilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"
#include "sektor/csektoranweisung.h"

namespace gasdb {

bool ist_offen(const CCDataBase* verbindung) { return verbindung && verbindung->ist_offen(); }

int zaehle_treffer(CSqlAbfrage& abfrage, CCDataBase& verbindung)
{
    return sektor_anweisungen::zaehle_treffer(abfrage, verbindung);
}

unsigned int gib_erste_id(CSqlAbfrage& abfrage, CCDataBase& verbindung)
{
    if (!abfrage.next()) return kNichtGesetzt;
    verbindung.protokolliere_sql_zeile(abfrage, 1, false);
    bool ok = false;
    const int id = abfrage.value(0).toInt(&ok);
    // A value that does not convert counts like a missing row; the 0 that toInt returns then is
    // not passed off as an id.
    return ok ? static_cast<unsigned int>(id) : kNichtGesetzt;
}

CQString binde_zeit(CCDataBase& verbindung, CSqlFelder& werte, const CZeitVDN& zeit)
{
    return sektor_anweisungen::binde_zeit(verbindung, werte, zeit);
}

CQString normalisiere_anlass(const CQString& code, bool hg)
{
    // hg outranks the code: "09" with hg gives "80", not "01".
    if (hg) return CQString("80");
    if (code == QLatin1String("09")) return CQString("01");
    if (code == QLatin1String("91") || code == QLatin1String("92") || code == QLatin1String("93"))
        return CQString("90");
    return code;
}

}  // namespace gasdb
