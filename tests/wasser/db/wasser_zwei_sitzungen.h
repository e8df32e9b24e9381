// A fresh water database with two sessions (see sektor_zwei_datenbanken.h):
// "wasser_data.inf" read and every table created.
#pragma once

#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_datenbanken.h"
#include "wasser/db/cwasserdatabase.h"

namespace orvesta::test {

using CWasserSitzungenMisc = CSektorSitzungenMisc;

// Compile-time traits for the shared two-session template, handed over as its template argument.
// The members are static, so no object of this type is needed.
struct SWasserZweiSitzungenSektor {
    using Datenbank = CWasserDataBase;
    static QString beschreibung() { return QStringLiteral("wasser_data.inf"); }
    static QString kurz() { return QStringLiteral("wa"); }
    static Datenbank* erzeuge(CCDataBase* verbindung) { return erzeuge_wasser_datenbank(verbindung); }
    static bool lies(Datenbank& db) { return db.lese_datenbankbeschreibung(); }
    static bool lege_tabellen_an(Datenbank& db) { return db.pruefe_und_erzeuge_tabellen(nullptr); }
    // The values are matched by position, so their order has to follow the members of
    // SSektorNetzspalten: table first, then row id, year and the remaining columns.
    static SSektorNetzspalten netzspalten()
    {
        return {e_t_wassernetze, e_wn_r_id,    e_wn_i_jahr, e_wn_s_evunr,
                e_wn_s_netz_nr,  e_wn_b_lock, e_wn_s_aktuellanwender};
    }
    static SSektorStoerungsspalten stoerungsspalten()
    {
        // Unlike the network columns, the network id sits between row id and year here. Swapping
        // two entries would still compile but address the wrong column.
        return {e_t_wasserstoerungen, e_ws_r_id,   e_ws_g_netzid,         e_ws_i_jahr,
                e_ws_s_nummer,        e_ws_b_lock, e_ws_s_aktuellanwender};
    }
};

class CWasserZweiSitzungen : public CSektorZweiDatenbanken<SWasserZweiSitzungenSektor> {
public:
    using CSektorZweiDatenbanken::CSektorZweiDatenbanken;

    // A fault row with the lock columns given.
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString())
    {
        return stoerungszeile(id, netzid, jahr, nummer, lock, anwender);
    }
};

using WasserDbTest = CSektorDbTest<CWasserZweiSitzungen>;

// Macros ignore namespaces, so this name is visible wherever the header is included.
#define WASSER_DB_TESTS(name) SEKTOR_DB_TESTS(name)

}  // namespace orvesta::test
