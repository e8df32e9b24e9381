// The water database reached through the sector's own connect routine
// (see sektor_verbindungs_db.h).
#pragma once

#include "wasser/cwasserdbsetting.h"
#include "wasser/cwassersqlthread.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/wasser_verbindung.h"
#include "wasser/model/registrierung_wasser.h"
#include "tests/sektor/sektor_verbindungs_db.h"

#include <array>
#include <string>

namespace orvesta::test {

// The water sector's connection functions and texts.
struct SWasserVerbindungsSektor {
    using Datenbank = CWasserDataBase;
    // All members are static, so the sector is handed to the shared templates as a type argument
    // and no object of it is needed.
    static QString beschreibung() { return QStringLiteral("wasser_data.inf"); }
    static QString mariadb_praefix() { return QStringLiteral("orv_wav_"); }
    static QString sqlite_praefix() { return QStringLiteral("wasser_"); }
    static void registriere_einstellungen() { registriere_wasser_einstellungen(); }
    static void setze_treiber(const CQString& w) { setze_wasser_db_treiber(w); }
    static void setze_host(const CQString& w) { setze_wasser_db_host(w); }
    static void setze_name(const CQString& w) { setze_wasser_db_name(w); }
    static void setze_benutzer(const CQString& w) { setze_wasser_db_user(w); }
    static void setze_passwort(const CQString& w) { setze_wasser_db_passwort(w); }
    // Unlike the other connection settings this one has no setter here. The caller gets a
    // reference to the setting's own control object, so a write through it changes the live
    // setting, and a test must put the old value back itself.
    static CVariableSteuer<unsigned int>& port() { return gib_sv_wasser_db_db_port(); }
    static void trenne() { trenne_wasser_db(); }
    static void setze_autotest(bool an) { setze_wasser_db_autotest(an); }
    static Datenbank* datenbank() { return gib_wasser_datenbank(); }
    static CCDataBase* verbindung() { return gib_wasser_verbindung(); }
    static bool verbinde() { return verbinde_wasser_db(); }
    static bool ist_verbunden() { return ist_wasser_db_verbunden(); }
    static void setze_debuglevel(int stufe) { setze_wasser_sql_debuglevel(stufe); }
    static int gib_debuglevel() { return gib_wasser_sql_debuglevel(); }
    static void setze_verbindung(CCDataBase* v) { setze_wasser_verbindung(v); }
    static void tausche_verbindung(CCDataBase* alt, CCDataBase* neu) { tausche_wasser_verbindung(alt, neu); }
    static CQString gib_treiber() { return gib_wasser_db_treiber(); }
    static CQString gib_name() { return gib_wasser_db_name(); }
    // The array has a fixed size of three. A further table needs the size in the return type
    // raised as well.
    static std::array<unsigned int, 3> tabellen() { return {e_t_wassernetze, e_t_wasserstoerungen, e_t_wasserdocuments}; }
    static QString kurzname() { return QStringLiteral("wasser"); }
    // The path must point into a directory that does not exist. SQLite creates a missing file when
    // it opens a database, but not a missing directory, so opening this name fails. With an
    // existing directory the same call would succeed on an empty new database.
    static QString fehlname() { return QStringLiteral("/gibt/es/nicht/wasser.sqlite"); }
    static QString testname() { return QStringLiteral("Wasser-Test"); }
};

using EWasserArt = ESektorArt;
using CWasserMisc = CSektorVerbindungsMisc;
using CWasserVerbindungsDb = CSektorVerbindungsDb<SWasserVerbindungsSektor>;

inline std::string wasser_art_name(const ::testing::TestParamInfo<EWasserArt>& info)
{
    // EWasserArt is an alias of ESektorArt, so the parameter info already has the type the shared
    // naming function expects and needs no conversion.
    return sektor_art_name(info);
}

// Rows of a water table on the current connection; -1 on failure.
inline int wasser_tabellenzeilen(unsigned int tabelle)
{
    return sektor_tabellenzeilen<SWasserVerbindungsSektor>(tabelle);
}

// A locked row of the network or fault table, held by anwender.
inline bool wasser_sperre_zeile(bool netz, int id, const QString& anwender)
{
    // The columns are matched by position: table, row id, year, lock flag, current user. Both
    // descriptions must keep this order, because swapped columns of the same type would still
    // compile. Being static, they are built on the first call and reused afterwards.
    static const SSektorSperrspalten netze{e_t_wassernetze, e_wn_r_id, e_wn_i_jahr, e_wn_b_lock,
                                           e_wn_s_aktuellanwender};
    static const SSektorSperrspalten stoerungen{e_t_wasserstoerungen, e_ws_r_id, e_ws_i_jahr, e_ws_b_lock,
                                                e_ws_s_aktuellanwender};
    // The flag picks the description, true for the networks and false for the faults. The sector
    // type given here decides which connection the lock is written through.
    return sektor_sperre_zeile<SWasserVerbindungsSektor>(netz ? netze : stoerungen, id, anwender);
}

// The sector's database page and listing window, their texts and files.
struct SWasserSeitenSektor : SWasserVerbindungsSektor {
    using Seite = CWasserDbSetting;
    using Fenster = CWasserSQLThread;
    // The page's own check and save routine is called, and its result is passed on, so a caller
    // can tell a refused page from a stored one.
    static bool speichere(Seite& seite) { return seite.pruefe_und_speichere(); }
    static CQString gib_host() { return gib_wasser_db_host(); }
    static CQString gib_benutzer() { return gib_wasser_db_user(); }
    static CQString gib_passwort() { return gib_wasser_db_passwort(); }
    // This key is a std::string, while the other texts of the struct are QString. It names the
    // settings entry in which the password is stored.
    static std::string passwortschluessel() { return "/Wasser-DB/DB-Passwort"; }
    static QString kurz() { return QStringLiteral("wa"); }
    static QString dateiname() { return QStringLiteral("wasser.sqlite"); }
    static QString sektortext() { return QStringLiteral("Wasser"); }
    static QString artzeile() { return QStringLiteral("Art der Datenbank"); }
    // This and the next function read the same flag. For this sector the page's view and the
    // database's view of the automatic test can therefore not differ.
    static bool autotest_an() { return gib_wasser_db_autotest(); }
    static bool db_autotest_an() { return gib_wasser_db_autotest(); }
    // The lock goes through the free function above, which works with the base sector. Both sector
    // types share the same connection functions, so the locked row is seen by the page as well.
    static bool sperre_zeile(bool netz, int id, const QString& anwender) { return wasser_sperre_zeile(netz, id, anwender); }
    static QString bildordner() { return QStringLiteral("wasser"); }
    static QString bildname() { return QStringLiteral("wasser_sql_befehle.png"); }
    static QString getrennt_netze() { return QStringLiteral("-"); }
    static QString seitenbild() { return QStringLiteral("wasser_datenbankseite.png"); }
};

}  // namespace orvesta::test
