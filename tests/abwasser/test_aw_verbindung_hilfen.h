// The sewage database reached through the sector's own connect routine
// (see sektor_verbindungs_db.h).
#pragma once

#include "abwasser/cawdbsetting.h"
#include "abwasser/cawsqlthread.h"
#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "tests/sektor/sektor_verbindungs_db.h"

#include <array>
#include <string>

namespace orvesta::test {

// The sewage sector's connection functions and texts.
struct SAWVerbindungsSektor {
    using Datenbank = CAWDataBase;
    // The shared test templates take this struct as a type parameter and call its static members
    // by name, so names and signatures must match what they expect. There is no object and no
    // state here; each call goes straight to the sector's own function or returns a fixed text.
    static QString beschreibung() { return QStringLiteral("abwasser_data.inf"); }
    static QString mariadb_praefix() { return QStringLiteral("orv_awv_"); }
    static QString sqlite_praefix() { return QStringLiteral("aw_"); }
    static void registriere_einstellungen() { registriere_abwasser_einstellungen(); }
    static void setze_treiber(const CQString& w) { setze_aw_db_treiber(w); }
    static void setze_host(const CQString& w) { setze_aw_db_host(w); }
    static void setze_name(const CQString& w) { setze_aw_db_name(w); }
    static void setze_benutzer(const CQString& w) { setze_aw_db_benutzer(w); }
    static void setze_passwort(const CQString& w) { setze_aw_db_passwort(w); }
    // Unlike the setters above, this hands out the setting itself, so the caller can both read and
    // change the port through the reference.
    static CVariableSteuer<unsigned int>& port() { return gib_sv_abwasser_db_db_port(); }
    static void trenne() { trenne_aw_datenbank(); }
    static void setze_autotest(bool an) { setze_aw_db_autotest(an); }
    static Datenbank* datenbank() { return gib_aw_datenbank(); }
    static CCDataBase* verbindung() { return gib_aw_db_verbindung(); }
    static bool verbinde() { return verbinde_aw_datenbank(); }
    static bool ist_verbunden() { return ist_aw_db_verbunden(); }
    static void setze_debuglevel(int stufe) { setze_aw_sql_debuglevel(stufe); }
    static int gib_debuglevel() { return gib_aw_sql_debuglevel(); }
    // Takes a plain pointer; the fixtures pass nullptr to clear the connection before they destroy
    // the session behind it.
    static void setze_verbindung(CCDataBase* v) { setze_aw_db_verbindung(v); }
    static void tausche_verbindung(CCDataBase* alt, CCDataBase* neu) { tausche_aw_db_verbindung(alt, neu); }
    static CQString gib_treiber() { return gib_aw_db_treiber(); }
    static CQString gib_name() { return gib_aw_db_name(); }
    // The size is part of the return type: a fourth table needs a larger size, and a removed one
    // would leave a 0 at the end if the size stayed 3.
    static std::array<unsigned int, 3> tabellen() { return {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments}; }
    static QString kurzname() { return QStringLiteral("abwasser"); }
    // The directory does not exist. SQLite would create a missing file but not the directories
    // above it, so connecting to this name fails.
    static QString fehlname() { return QStringLiteral("/gibt/es/nicht/aw.sqlite"); }
    static QString testname() { return QStringLiteral("Abwasser-Test"); }
};

using EAWArt = ESektorArt;
using CAWVerbindungsDb = CSektorVerbindungsDb<SAWVerbindungsSektor>;

// Gives the sewage suites a name function of their own for INSTANTIATE_TEST_SUITE_P; the text
// comes from the helper shared by the sectors.
inline std::string aw_art_name(const ::testing::TestParamInfo<EAWArt>& info)
{
    return sektor_art_name(info);
}

using AWVerbindungTest = CSektorVerbindungTestBasis<SAWVerbindungsSektor>;

// The sector's database page and listing window, their texts and files.
struct SAWSeitenSektor : SAWVerbindungsSektor {
    using Seite = CAWDbSetting;
    using Fenster = CAWSQLThread;
    // Maps the shared name to the page's own method and passes its result on, so a test can tell a
    // refused save from a successful one.
    static bool speichere(Seite& seite) { return seite.pruefe_und_speichere(); }
    // The base struct has setters for host, user and password but getters only for driver and
    // name; the page tests need these three as well.
    static CQString gib_host() { return gib_aw_db_host(); }
    static CQString gib_benutzer() { return gib_aw_db_benutzer(); }
    static CQString gib_passwort() { return gib_aw_db_passwort(); }
    static std::string passwortschluessel() { return "/Abwasser-DB/DB-Passwort"; }
    static QString kurz() { return QStringLiteral("aw"); }
    static QString dateiname() { return QStringLiteral("aw.sqlite"); }
    static QString sektortext() { return QStringLiteral("Abwasser"); }
    static QString artzeile() { return QStringLiteral("Kind of data base"); }
    // This and the next function are separate questions for the shared tests, but in this sector
    // both are answered by the same call.
    static bool autotest_an() { return gib_aw_db_autotest(); }
    static bool db_autotest_an() { return gib_aw_db_autotest(); }
    static QString bildordner() { return QStringLiteral("abwasser"); }
    static QString bildname() { return QStringLiteral("abwasser_sql_befehle.png"); }
    static QString getrennt_netze() { return QStringLiteral("netze"); }
    static QString seitenbild() { return QStringLiteral("abwasser_datenbankseite.png"); }
};

}  // namespace orvesta::test
