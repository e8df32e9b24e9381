// Shared helpers of the earth-fault area, import and lease-company tests: the
// description of the regional tables, their CREATE statements (SQLite and
// MariaDB alike), and report years held in memory (a loaded network with
// one fault per year).
#pragma once

#include "tests/zevav/master/regional/regional_beschreibung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace regional_test {

// Provides CREATE statements for the regional tables and a scope object that makes given years
// known. The column names have to match those of kRegionalBeschreibung, through which the program
// addresses the same tables. No column is declared NOT NULL, so a test can store a number that was
// left empty. CBekannteJahre works on global lists: it fills them when constructed and empties
// them when destroyed, so only one may live at a time.
inline const char* const kEgebietTabelle =
    "CREATE TABLE ux_egebiet (stid INTEGER PRIMARY KEY, jahr INTEGER, nummer VARCHAR(40), "
    "egebiet VARCHAR(80), netz_nr VARCHAR(20), anzlv INTEGER, srlv DOUBLE, sron DOUBLE, anzstat INTEGER, "
    "kabel DOUBLE, ltg DOUBLE, srwv DOUBLE, srlv_pl DOUBLE, srwv_pl DOUBLE)";
inline const char* const kGemeindeTabelle =
    "CREATE TABLE ux_vadro_gemeinden (id INTEGER PRIMARY KEY, gemeinde VARCHAR(80), sap_tp VARCHAR(80), "
    "sr_wv_pl DOUBLE, sr_lv_pl DOUBLE, sr_on DOUBLE, sr_lv DOUBLE, lv INTEGER, anz_ontr INTEGER, "
    "anz_lvtr INTEGER, jahr INTEGER, sr_wv DOUBLE, anz_wvtr INTEGER, amt VARCHAR(80), kreis VARCHAR(80), "
    "pachtgesellschaft INTEGER)";
inline const char* const kNcTabelle =
    "CREATE TABLE ux_vadro_nc (rid INTEGER PRIMARY KEY, nc VARCHAR(80), ncid INTEGER, jahr INTEGER, "
    "sr_wv_pl DOUBLE, sr_lv_pl DOUBLE, sr_on DOUBLE, sr_lv DOUBLE, sr_wv DOUBLE, lv INTEGER, "
    "anz_ontr INTEGER, anz_lvtr INTEGER, anz_wvtr INTEGER)";
inline const char* const kGserviceTabelle =
    "CREATE TABLE ux_gservice (stid INTEGER PRIMARY KEY, servicegrp VARCHAR(80), gservice VARCHAR(80))";
inline const char* const kPachtTabelle =
    "CREATE TABLE ux_vadro_pachtgesellschaften (rid INTEGER PRIMARY KEY, pgname VARCHAR(80), jahr INTEGER)";

// The years count as report years of the loaded faults while it lives.
class CBekannteJahre {
public:
    // Each year gets an entry in the year set, a network in the list and a fault tied to that
    // network. With {2011, 2012} there are two of each.
    explicit CBekannteJahre(std::initializer_list<unsigned> jahre)
    {
        // Networks and years left by earlier code would otherwise count as known too.
        leere();
        for (unsigned jahr : jahre) {
            gib_netzjahre_aenderbar().insert(jahr);
            auto netz = std::make_shared<CGGDatensatz>();
            netz->schluessel.jahr = jahr;
            netz->schluessel.evunummer = CQString("100");
            netz->schluessel.netz_nr = CQString("1");
            netz->fschema = 1;
            gib_netzliste().push_back(netz);
            auto st = std::make_unique<CStoerung>(1, 2);
            st->setze_gg(netz);
            // The global list takes a plain pointer; fstoerungen below owns the fault and has to
            // outlive that entry.
            gib_alle_stoerungen().push_back(st.get());
            fstoerungen.push_back(std::move(st));
        }
    }
    ~CBekannteJahre()
    {
        // The plain pointers go first, then the faults they point to, and last the networks the
        // faults refer to.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        leere();
    }
    // A copy would empty the global lists on its destruction while the original still relies on
    // them.
    CBekannteJahre(const CBekannteJahre&) = delete;
    CBekannteJahre& operator=(const CBekannteJahre&) = delete;

private:
    static void leere()
    {
        leere_netze();
        gib_netzjahre_aenderbar().clear();
    }
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace regional_test
