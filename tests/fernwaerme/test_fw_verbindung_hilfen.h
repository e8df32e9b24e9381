// The district-heating database reached through the sector's own connect
// routine (see sektor_verbindungs_db.h).
#pragma once

#include "fernwaerme/cfwdbsetting.h"
#include "fernwaerme/cfwsqlthread.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "tests/sektor/sektor_verbindungs_db.h"

#include <array>
#include <string>

namespace orvesta::test {

// The district-heating sector's connection functions and texts.
struct SFWVerbindungsSektor {
    using Datenbank = CFWDataBase;
    static QString beschreibung() { return QStringLiteral("fernwaerme_data.inf"); }
    static QString mariadb_praefix() { return QStringLiteral("orv_fwv_"); }
    static QString sqlite_praefix() { return QStringLiteral("fw_"); }
    static void registriere_einstellungen() { registriere_fernwaerme_einstellungen(); }
    static void setze_treiber(const CQString& w) { setze_fw_db_treiber(w); }
    static void setze_host(const CQString& w) { setze_fw_db_host(w); }
    static void setze_name(const CQString& w) { setze_fw_db_name(w); }
    static void setze_benutzer(const CQString& w) { setze_fw_db_benutzer(w); }
    static void setze_passwort(const CQString& w) { setze_fw_db_passwort(w); }
    static CVariableSteuer<unsigned int>& port() { return gib_sv_fernwaerme_db_db_port(); }
    static void trenne() { trenne_fw_datenbank(); }
    static void setze_autotest(bool an) { setze_autom_tabellenpruefung(an); }
    static Datenbank* datenbank() { return gib_fw_datenbank(); }
    static CCDataBase* verbindung() { return gib_fw_db_verbindung(); }
    static bool verbinde() { return verbinde_fw_datenbank(); }
    static bool ist_verbunden() { return ist_fw_datenbank_verbunden(); }
    static void setze_debuglevel(int stufe) { setze_fw_sql_debuglevel(stufe); }
    static int gib_debuglevel() { return gib_fw_sql_debuglevel(); }
    static void setze_verbindung(CCDataBase* v) { setze_fw_db_verbindung(v); }
    static void tausche_verbindung(CCDataBase* alt, CCDataBase* neu) { tausche_fw_db_verbindung(alt, neu); }
    static CQString gib_treiber() { return gib_fw_db_treiber(); }
    static CQString gib_name() { return gib_fw_db_name(); }
    static std::array<unsigned int, 3> tabellen() { return {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments}; }
    static QString kurzname() { return QStringLiteral("fernwaerme"); }
    static QString fehlname() { return QStringLiteral("/gibt/es/nicht/fw.sqlite"); }
    static QString testname() { return QStringLiteral("Fernwaerme-Test"); }
};

using EFWArt = ESektorArt;
using CFWMisc = CSektorVerbindungsMisc;
using CFWVerbindungsDb = CSektorVerbindungsDb<SFWVerbindungsSektor>;

inline std::string fw_art_name(const ::testing::TestParamInfo<EFWArt>& info)
{
    return sektor_art_name(info);
}

// Rows of a district-heating table on the current connection; -1 on failure.
inline int fw_tabellenzeilen(unsigned int tabelle)
{
    return sektor_tabellenzeilen<SFWVerbindungsSektor>(tabelle);
}

// A locked row of the network or fault table, held by anwender.
inline bool fw_sperre_zeile(bool netz, int id, const QString& anwender)
{
    static const SSektorSperrspalten netze{e_t_FWnetze, e_fn_r_id, e_fn_i_jahr, e_fn_b_lock, e_fn_s_aktuellanwender};
    static const SSektorSperrspalten stoerungen{e_t_FWstoerungen, e_fs_r_id, e_fs_i_jahr, e_fs_b_lock,
                                                e_fs_s_aktuellanwender};
    return sektor_sperre_zeile<SFWVerbindungsSektor>(netz ? netze : stoerungen, id, anwender);
}

// The sector's database page and listing window, their texts and files.
struct SFWSeitenSektor : SFWVerbindungsSektor {
    using Seite = CFWDbSetting;
    using Fenster = CFWSQLThread;
    static bool speichere(Seite& seite) { return seite.uebernehme_einstellungen(); }
    static CQString gib_host() { return gib_fw_db_host(); }
    static CQString gib_benutzer() { return gib_fw_db_benutzer(); }
    static CQString gib_passwort() { return gib_fw_db_passwort(); }
    static std::string passwortschluessel() { return "/Fernwaerme-DB/DB-Passwort"; }
    static QString kurz() { return QStringLiteral("fw"); }
    static QString dateiname() { return QStringLiteral("fw.sqlite"); }
    static QString sektortext() { return QStringLiteral("Fernwärme"); }
    static QString artzeile() { return QStringLiteral("Art der Datenbank"); }
    static bool autotest_an() { return ist_autom_tabellenpruefung(); }
    static bool db_autotest_an() { return gib_fw_db_autotest(); }
    static bool sperre_zeile(bool netz, int id, const QString& anwender) { return fw_sperre_zeile(netz, id, anwender); }
    static QString bildordner() { return QStringLiteral("fernwaerme"); }
    static QString bildname() { return QStringLiteral("fernwaerme_sql_befehle.png"); }
    static QString getrennt_netze() { return QStringLiteral("-"); }
    static QString seitenbild() { return QStringLiteral("fernwaerme_datenbankseite.png"); }
};

}  // namespace orvesta::test
