// A fresh district-heating database with two sessions (see
// sektor_zwei_datenbanken.h): "fernwaerme_data.inf" read and every table
// created.
#pragma once

#include "fernwaerme/db/cfwdatabase.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_datenbanken.h"

namespace orvesta::test {

using CFWSitzungenMisc = CSektorSitzungenMisc;

// Stateless adapter that fits the district-heating database to the shared two-session test base:
// CSektorZweiDatenbanken takes it as a template argument and reaches the database type, its
// creation and its tables through these static members.
struct SFWZweiSitzungenSektor {
    using Datenbank = CFWDataBase;
    static QString beschreibung() { return QStringLiteral("fernwaerme_data.inf"); }
    static QString kurz() { return QStringLiteral("fw"); }
    static Datenbank* erzeuge(CCDataBase* verbindung) { return erzeuge_fw_datenbank(verbindung); }
    static bool lies(Datenbank& db) { return db.lade_beschreibung(); }
    static bool lege_tabellen_an(Datenbank& db) { return db.erzeuge_fehlende_tabellen(nullptr); }
    static SSektorNetzspalten netzspalten()
    {
        // The values are assigned by position: table first, then the columns in the order of the
        // result's fields. Two swapped columns of the same type would still compile.
        return {e_t_FWnetze, e_fn_r_id, e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr, e_fn_b_lock, e_fn_s_aktuellanwender};
    }
    static SSektorStoerungsspalten stoerungsspalten()
    {
        return {e_t_FWstoerungen, e_fs_r_id,   e_fs_g_netzid,         e_fs_i_jahr,
                e_fs_s_nummer,    e_fs_b_lock, e_fs_s_aktuellanwender};
    }
};

class CFWZweiSitzungen : public CSektorZweiDatenbanken<SFWZweiSitzungenSektor> {
public:
    using CSektorZweiDatenbanken::CSektorZweiDatenbanken;

    // A fault row with the lock columns, creation and report time given.
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString(),
                  const QString& meldezeit = QString())
    {
        // Both times travel as extra column and value pairs, even when left at their default, a
        // null QString.
        return stoerungszeile(id, netzid, jahr, nummer, lock, anwender,
                              {{e_fs_v_erstelldatum, erstellt}, {e_fs_v_meld_zeit, meldezeit}});
    }
};

using FWDbTest = CSektorDbTest<CFWZweiSitzungen>;

// Takes the fixture's name and passes it on unchanged to the macro shared by the sectors.
#define FW_DB_TESTS(name) SEKTOR_DB_TESTS(name)

}  // namespace orvesta::test
