// A fresh sewage database with two sessions (see
// sektor_zwei_datenbanken.h): "abwasser_data.inf" read and every sewage
// table created.
#pragma once

#include "abwasser/db/cawdatabase.h"
#include "foundation/core/sessionvars.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_datenbanken.h"

namespace orvesta::test {

using CAWSitzungenMisc = CSektorSitzungenMisc;

// The shared two-session template takes everything particular to sewage from these static
// functions: the description file, the short name, how to create the database, read its
// description and create its tables, and which columns play which part. It calls them by name, so
// names and signatures must stay as they are.
struct SAWZweiSitzungenSektor {
    using Datenbank = CAWDataBase;
    static QString beschreibung() { return QStringLiteral("abwasser_data.inf"); }
    static QString kurz() { return QStringLiteral("aw"); }
    static Datenbank* erzeuge(CCDataBase* verbindung) { return erzeuge_aw_datenbank(verbindung); }
    static bool lies(Datenbank& db) { return db.lese_datenbeschreibung(); }
    static bool lege_tabellen_an(Datenbank& db) { return db.lege_tabellen_an(nullptr); }
    static SSektorNetzspalten netzspalten()
    {
        // The values are assigned by position: table, row id, year, company number, network
        // number, lock, current user. Two swapped columns of the same type would still compile.
        return {e_t_AWnetze, e_an_r_id, e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr, e_an_b_lock, e_an_s_aktuellanwender};
    }
    static SSektorStoerungsspalten stoerungsspalten()
    {
        // Here, too, the position decides. The network id stands between the row id and the year,
        // and lock and user come last.
        return {e_t_AWstoerungen, e_as_r_id,   e_as_g_netzid,         e_as_i_jahr,
                e_as_s_nummer,    e_as_b_lock, e_as_s_aktuellanwender};
    }
};

class CAWZweiSitzungen : public CSektorZweiDatenbanken<SAWZweiSitzungenSektor> {
public:
    using CSektorZweiDatenbanken::CSektorZweiDatenbanken;

    // A fault row with the lock columns and creation time given.
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString())
    {
        // The creation time is no parameter of the shared function, so it travels as an extra pair
        // of column and value.
        return stoerungszeile(id, netzid, jahr, nummer, lock, anwender, {{e_as_v_erstelldatum, erstellt}});
    }
};

using CAWTestAdministrator = CSektorTestAdministrator;

inline std::string aw_sitzungen_art_name(const ::testing::TestParamInfo<CSektorZweiSitzungen::EArt>& info)
{
    return sektor_sitzungen_art_name(info);
}

using AWDbTest = CSektorDbTest<CAWZweiSitzungen>;

}  // namespace orvesta::test
