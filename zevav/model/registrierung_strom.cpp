/*
 * Defines the settings of the electricity module, one accessor for each, and a few functions that
 * apply extra rules to some of them. An accessor returns a reference to one shared object built
 * from a key path, a starting value and a description, so a change made through one caller is seen
 * by the others. registriere_strom_einstellungen calls the accessors once, so that the objects
 * exist without waiting for their first use. The functions at the end complete the path of the BNA
 * file and pack three fields of a responsible person into one tab-separated text.
 */
#include "zevav/model/registrierung_strom.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QFileInfo>

// Each variable is built once and never destroyed, so that code running at
// program end can still read it.

// Electricity module.

CVariableSteuer<unsigned int>& gib_sv_privat_baumtab()
{
    // The arguments are the key, the starting value, a third one that is either empty or
    // LOCAL_ONLY, and the description. The starting value must fit the template type, hence the
    // suffix u on the unsigned settings.
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Baumtab", 0u, "", "");
    return *variable;
}

// The accessor's name does not follow the key here: the last part of the key is Breite_Datenbaum.
// Search for the key text, not for the function name, when tracing the stored setting. The value
// is signed, unlike that of the neighbouring numeric settings.
CVariableSteuer<int>& gib_sv_privat_zevav_datenbaum_breite()
{
    static auto* variable = new CVariableSteuer<int>("/Privat/Zevav/Datenbaum/Breite_Datenbaum", 0, "", "");
    return *variable;
}

// Starts at 0, so code that uses the value as a year has to handle 0 until a real one has been
// set.
CVariableSteuer<unsigned int>& gib_sv_privat_erfassungsjahr()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Erfassungsjahr", 0u, "", "");
    return *variable;
}

// The value is a text, not a number or an EBool, so it must be compared with "1" as a string. The
// starting value "-1" differs from the "1" named in the description, which means that an untouched
// setting does not read as shown.
CQStringSteuer& gib_sv_privat_toolbareingeblendet()
{
    // In this four-argument form the description comes third and a flag last. The flag is true for
    // the two database password settings and false for the other text settings.
    static auto* variable = new CQStringSteuer(CQString("/Privat/ToolbarEingeblendet"), "-1", CQString("1 wenn die Toolbar eingeblendet ist"), false);
    return *variable;
}


// Electricity database connection.

CQStringSteuer& gib_sv_database_mssql_format_zeit()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

// Starts as E_JA, so the option is on unless a different value has been set.
CVariableSteuer<EBool>& gib_sv_privat_einlesen_vu()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Einlesen-VU", E_JA, "", "");
    return *variable;
}

// First of four separate SSL texts. Each starts empty, and none of the accessors checks whether
// the four fit together, so code that sets up a connection has to treat them as a group itself.
CQStringSteuer& gib_sv_database_db_ssl_ca()
{
    // The five-argument form puts LOCAL_ONLY in third place and moves the description to the
    // fourth. Leaving LOCAL_ONLY out would still compile as the four-argument form, so its absence
    // is easy to miss when a line is copied.
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-SSL-CA"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_database_db_ssl_cert()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-SSL-Cert"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// Stored as free text and not checked here; the accessor hands out whatever has been set.
CQStringSteuer& gib_sv_database_db_ssl_cipher()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-SSL-Cipher"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_database_db_ssl_key()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-SSL-Key"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// Starts as E_NEIN, so the behaviour has to be switched on explicitly. Like the other settings in
// this group that do not describe the connection itself, it carries no LOCAL_ONLY.
CVariableSteuer<EBool>& gib_sv_database_netze_virtuell_in_real()
{
    static auto* variable = new CVariableSteuer<EBool>("/Database/Netze_Virtuell_in_Real", E_NEIN, "", "");
    return *variable;
}

// Declared as unsigned int rather than EBool, so callers compare it with numbers and not with E_JA
// or E_NEIN.
CVariableSteuer<unsigned int>& gib_sv_database_binaer()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Database/binaer", 0u, "", "");
    return *variable;
}

// Empty until configured. The setting of the same name under /NLS_Database is a separate object,
// so changing one connection does not touch the other.
CQStringSteuer& gib_sv_database_db_host()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-Host"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// Carries LOCAL_ONLY like the host, port, driver, user and password of this connection; the parts
// should keep the same marking, since they describe one connection together.
CQStringSteuer& gib_sv_database_db_name()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-Name"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// The port is numeric while the other parts of the connection are texts, so an empty text cannot
// stand for a port that has not been set.
CVariableSteuer<unsigned int>& gib_sv_database_db_port()
{
    // The starting value lies above 65535, the highest TCP port number, so it can never be used as
    // a port. Code that opens a connection has to recognise it before using the value.
    static auto* variable = new CVariableSteuer<unsigned int>("/Database/DB-Port", 99999999u, LOCAL_ONLY, "");
    return *variable;
}

// A free text without a list of permitted values here, so an unknown driver name shows up only
// where the setting is used.
CQStringSteuer& gib_sv_database_db_treiber()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-Treiber"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// Belongs to the database connection by its place in this group, but its key lies under /Privat
// and it carries no LOCAL_ONLY. It starts as E_JA.
CVariableSteuer<EBool>& gib_sv_privat_db_verbindung()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/DB-Verbindung", E_JA, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_database_db_passwort()
{
    // The last argument is true here, in contrast to the host, name and user settings. A new
    // password setting should follow this line and not that of an ordinary text.
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-Passwort"), "", LOCAL_ONLY, CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

CQStringSteuer& gib_sv_database_db_user()
{
    static auto* variable = new CQStringSteuer(CQString("/Database/DB-User"), "", LOCAL_ONLY, CQString(""), false);
    return *variable;
}

// Starts at 2 and not at 0 as most numeric settings do, so code must not take 0 for the untouched
// state.
CVariableSteuer<unsigned int>& gib_sv_database_temptable()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Database/temptable", 2u, "", "");
    return *variable;
}


// Database import.

CVariableSteuer<unsigned int>& gib_sv_orvesta_xml_import_multi_window()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Orvesta/XML_Import_multi_window", 0u, "", "");
    return *variable;
}

// Starts at 10000. The accessor enforces no lower bound, so code that divides by the value or
// counts up to it has to deal with a stored 0.
CVariableSteuer<unsigned int>& gib_sv_orvesta_xml_split_limit()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Orvesta/XML_split_limit", 10000u, "", "");
    return *variable;
}

// Caps the catalogue entries that subcatalogues add while the statistics file is read, as its
// description says. It is the only import setting with LOCAL_ONLY, and its starting value of
// 100000 is ten times that of the split limit above.
CVariableSteuer<unsigned int>& gib_sv_orvesta_limit_katalogeintraege()
{
    static auto* variable = new CVariableSteuer<unsigned int>(
        "/Orvesta/limit_katalogeintraege", 100000u, LOCAL_ONLY,
        "Größte Zahl der Katalogeinträge, die Unterkataloge beim Einlesen der Statistikdatei hinzufügen");
    return *variable;
}


// Network filter.

CQStringSteuer& gib_sv_privat_netzfilter_jahre()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Netzfilter/Jahre"), "", CQString(""), false);
    return *variable;
}

// Stored separately from the years, so a complete network filter consists of this text, the years,
// the type and the switch below.
CQStringSteuer& gib_sv_privat_netzfilter_netze()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Netzfilter/Netze"), "", CQString(""), false);
    return *variable;
}

// The filter starts switched off. The switch is a setting of its own, so the stored years and
// networks survive when the filter is turned off and on again.
CVariableSteuer<EBool>& gib_sv_privat_netzfilter_netzfilter_aktiv()
{
    // The key contains a space, while the accessor's name has an underscore in its place. The key
    // text must stay exactly as it is, because it is what identifies the setting.
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Netzfilter/Netzfilter aktiv", E_NEIN, "", "");
    return *variable;
}

// A signed int, unlike the unsigned kinds used by the fault selection filter further down, so
// comparisons between the two need care.
CVariableSteuer<int>& gib_sv_privat_netzfilter_netzfilter_typ()
{
    static auto* variable = new CVariableSteuer<int>("/Privat/Netzfilter/Netzfilter Typ", 0, "", "");
    return *variable;
}


// Control-system (NLS) database.

CQStringSteuer& gib_sv_nls_database_mssql_format_zeit()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

// The settings of this group carry no LOCAL_ONLY, in contrast to the host, name, port, driver,
// user and password under /Database. Keep that difference in mind when copying a line from one
// group to the other.
CQStringSteuer& gib_sv_nls_database_db_host()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_nls_database_db_name()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-Name"), "", CQString(""), false);
    return *variable;
}

// Uses the same out-of-range starting value as the port under /Database, so a shared check for a
// port that has not been set works for both.
CVariableSteuer<unsigned int>& gib_sv_nls_database_db_port()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/NLS_Database/DB-Port", 99999999u, "", "");
    return *variable;
}

// Has no counterpart under /Database: the schema name is configured for the control-system
// connection only.
CQStringSteuer& gib_sv_nls_database_db_schemaname()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-Schemaname"), "", CQString(""), false);
    return *variable;
}

// Kept apart from the driver under /Database, so the two connections can run on different drivers.
CQStringSteuer& gib_sv_nls_database_db_treiber()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

// The flag at the end is true as for the other password, but this form has four arguments, so the
// description stands in third place.
CQStringSteuer& gib_sv_nls_database_db_passwort()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

// The interval is stored as a plain number and the setting does not name its unit, so code has to
// agree with the starting value of 3600000 in magnitude.
CVariableSteuer<unsigned int>& gib_sv_nls_database_sync_timer()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/NLS_Database/SYNC Timer", 3600000u, "", "");
    return *variable;
}

// The user of the control-system connection, independent of the user under /Database; a change of
// one login needs no change of the other.
CQStringSteuer& gib_sv_nls_database_db_user()
{
    static auto* variable = new CQStringSteuer(CQString("/NLS_Database/DB-User"), "", CQString(""), false);
    return *variable;
}


// Usage options, program folders, remembered file locations.

CVariableSteuer<EBool>& gib_sv_privat_verwendung_ns_bezugsnetz()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Verwendung_NS_Bezugsnetz", E_JA, "", "");
    return *variable;
}

// An opt-in setting: nothing changes until E_JA has been stored.
CVariableSteuer<EBool>& gib_sv_privat_tyvok_scada_only()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/TYVOK_SCADA_only", E_NEIN, "", "");
    return *variable;
}

// Starts switched on, so a user who does not want the display has to store E_NEIN explicitly.
CVariableSteuer<EBool>& gib_sv_privat_vuauto_anzeige_stufe()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/vuauto_anzeige_stufe", E_JA, "", "");
    return *variable;
}

// Its key lies under /Orvesta although other folders of the same group lie under /Privat/Dirs.
// Code that walks the remembered folders by their common prefix does not meet this one.
CQStringSteuer& gib_sv_orvesta_ordnerbnakonvert()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/OrdnerBNAKonvert"), "", CQString(""), false);
    return *variable;
}

// Starts as E_NEIN, so the name is taken over from the caller only after the option has been
// switched on.
CVariableSteuer<EBool>& gib_sv_orvesta_datenuebername_vom_anrufer()
{
    static auto* variable = new CVariableSteuer<EBool>("/Orvesta/Datenuebername_vom_Anrufer", E_NEIN, "", "");
    return *variable;
}

// First of the remembered locations under /Privat/Dirs. Each import or export has its own text, so
// choosing a folder in one of them leaves the starting folder of the others alone. All of them
// start empty, and the accessors do not check whether a folder still exists.
CQStringSteuer& gib_sv_privat_dirs_einlesennetzbin()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/EinlesenNetzbin"), "", CQString(""), false);
    return *variable;
}

// The counterpart for faults to the network location above; the pair is split so that both kinds
// of file can come from different folders.
CQStringSteuer& gib_sv_privat_dirs_einlesenstoebin()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/EinlesenStoebin"), "", CQString(""), false);
    return *variable;
}

// A program folder and not a remembered file location, hence the root /Orvesta. It starts empty,
// so code that launches something from it needs an answer for the empty text.
CQStringSteuer& gib_sv_orvesta_ordnerjava()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/OrdnerJava"), "", CQString(""), false);
    return *variable;
}

// One of the few texts with a non-empty starting value. An empty result therefore means that an
// empty text has been stored, not that the setting is untouched.
CQStringSteuer& gib_sv_orvesta_abteilungsbezeichnung()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/Abteilungsbezeichnung"), "NF", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_dirs_bna_excel()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/BNA_Excel"), "", CQString(""), false);
    return *variable;
}

// The locations whose keys begin with Exp belong to exports and those with Imp to imports. The
// direction is part of the key only; the objects themselves are all of the same kind.
CQStringSteuer& gib_sv_privat_dirs_expecg()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ExpECG"), "", CQString(""), false);
    return *variable;
}

// Export of networks; the import of the same format remembers its folder under ImpNetzVDNxml, so
// writing a file does not move the place where the next one is read.
CQStringSteuer& gib_sv_privat_dirs_expnetzvdnxml()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ExpNetzVDNxml"), "", CQString(""), false);
    return *variable;
}

// Separate from the network export above, which allows the two files of one delivery to be kept in
// different folders.
CQStringSteuer& gib_sv_privat_dirs_expstoevdnxml()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ExpStoeVDNxml"), "", CQString(""), false);
    return *variable;
}

// The key ends in cvs, whereas the SAP import further down ends in csv. Keep both spellings, since
// a corrected key would address a different setting and leave the stored value behind.
CQStringSteuer& gib_sv_privat_dirs_expcvs()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/Expcvs"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_dirs_impvadroexcel()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpVadroExcel"), "", CQString(""), false);
    return *variable;
}

// The network import has one location for the binary and one for the XML form, so switching the
// format also switches the remembered folder.
CQStringSteuer& gib_sv_privat_dirs_impnetzvdnbin()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpNetzVDNbin"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_dirs_impnetzvdnxml()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpNetzVDNxml"), "", CQString(""), false);
    return *variable;
}

// The key carries the source of the data as well as its kind, so this location is not shared with
// the other fault imports.
CQStringSteuer& gib_sv_privat_dirs_impstoevadrogrevtal()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpStoeVadroGrevtal"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_dirs_impstoesapcsv()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpStoeSAPcsv"), "", CQString(""), false);
    return *variable;
}

// Mirrors the network pair for faults: one location for the binary and one for the XML form.
CQStringSteuer& gib_sv_privat_dirs_impstoevdnbin()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpStoeVDNbin"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_dirs_impstoevdnxml()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpStoeVDNxml"), "", CQString(""), false);
    return *variable;
}

// A free text that starts empty and is not limited to known values here. Code that compares it has
// to expect the empty text and unknown names.
CQStringSteuer& gib_sv_orvesta_leitsystem()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/Leitsystem"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_orvesta_ticker()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/Ticker"), "", CQString(""), false);
    return *variable;
}

// Starts as E_NEIN, so the behaviour of the tab key handling in question stays as it is until the
// option is set.
CVariableSteuer<EBool>& gib_sv_privat_verhalten_stoerungstabulator()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Verhalten_Stoerungstabulator", E_NEIN, "", "");
    return *variable;
}

// First of four switches for toolbar buttons, one for each combination of import or export with
// network or fault. All four start as E_NEIN, so none of the buttons is requested until its own
// switch has been set.
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_importiere_netz()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Toolbar/Zevav/Button_Importiere_Netz", E_NEIN, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_importiere_stoerung()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Toolbar/Zevav/Button_Importiere_Stoerung", E_NEIN, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_exportiere_netz()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Toolbar/Zevav/Button_Exportiere_Netz", E_NEIN, "", "");
    return *variable;
}

// The switches are independent of one another; a button added for a further direction or kind
// needs its own key, its own accessor and its own line in registriere_strom_einstellungen.
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_exportiere_stoerung()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Toolbar/Zevav/Button_Exportiere_Stoerung", E_NEIN, "", "");
    return *variable;
}


// Fault selection filter.

CVariableSteuer<unsigned int>& gib_sv_privat_filter_anlassart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Anlassart", 0u, "", "");
    return *variable;
}

// This criterion has two texts, A and B, for one number. Both have to be read and written together
// with Anlassart.
CQStringSteuer& gib_sv_privat_filter_anlassauswahl_a()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Anlassauswahl A"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_anlassauswahl_b()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Anlassauswahl B"), "", CQString(""), false);
    return *variable;
}

// Has no text of its own beside it, so the number alone carries the whole choice.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_auswahlart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Auswahlart", 0u, "", "");
    return *variable;
}

// Forms a pair with Ausfallauswahl below; 0 and the empty text are the starting state of the pair.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ausfallart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Ausfallart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_ausfallauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Ausfallauswahl"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_privat_filter_auswirkungsart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Auswirkungsart", 0u, "", "");
    return *variable;
}

// The key is spelled without the s that its partner Auswirkungsart has. Deriving one key of a pair
// from the other by replacing the ending therefore does not work for every criterion.
CQStringSteuer& gib_sv_privat_filter_auswirkungauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Auswirkungauswahl"), "", CQString(""), false);
    return *variable;
}

// The doubled ending is intended as part of the key: Fehlerart is the criterion, and art is the
// ending that the number of a pair takes. Its text is stored under Fehlerartauswahl.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_fehlerartart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Fehlerartart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_fehlerartauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Fehlerartauswahl"), "", CQString(""), false);
    return *variable;
}

// Distinct from FehlerOrtart further down in spite of the similar name. The two have separate
// keys, and this one has a single text instead of an A and a B text.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_cfehlerortart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/CFehlerortart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_cfehlerortauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/CFehlerortauswahl"), "", CQString(""), false);
    return *variable;
}

// The key has a capital O in the middle, while the texts belonging to it are written
// Fehlerortauswahl. Keep the case of both as it stands.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_fehlerortart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/FehlerOrtart", 0u, "", "");
    return *variable;
}

// Together with the B text this holds the items for one number, as with Anlassauswahl A and B.
// Storing only one of them leaves the other with its former items.
CQStringSteuer& gib_sv_privat_filter_fehlerortauswahl_a()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Fehlerortauswahl A"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_fehlerortauswahl_b()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Fehlerortauswahl B"), "", CQString(""), false);
    return *variable;
}

// The criteria under RUSKEL name the number without the ending art: Gemeinde holds the number and
// Gemeindeauswahl the text.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_gemeinde()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/Gemeinde", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_ruskel_gemeindeauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/RUSKEL/Gemeindeauswahl"), "", CQString(""), false);
    return *variable;
}

// Starts at 12 rather than 0. Resetting the filter by writing 0 to every number would therefore
// not restore the starting state; this holds for Monate, Schaltversager, VDN-relevant and VU as
// well.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_hoehere_gewalt()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Hoehere Gewalt", 12u, "", "");
    return *variable;
}

// The key contains a hyphen, which becomes an underscore in the accessor's name. The text of the
// pair is the next setting.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_leitung_umspannungart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Leitung-Umspannungart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_leitung_umspannungauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Leitung-Umspannungauswahl"), "", CQString(""), false);
    return *variable;
}

// Follows the RUSKEL pattern, with the number here and the items in Meldestelleauswahl.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_meldestelle()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/Meldestelle", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_ruskel_meldestelleauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/RUSKEL/Meldestelleauswahl"), "", CQString(""), false);
    return *variable;
}

// Starts at 3 and has no text beside it. The accessor sets no upper limit, so a range check
// belongs to the code that uses the number.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_monate()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Monate", 3u, "", "");
    return *variable;
}

// Starts as E_JA, so faults in the future are taken into account until the user excludes them.
CVariableSteuer<EBool>& gib_sv_privat_filter_zukuenftige_stoerungen_beruecksichtigen()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Filter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA, "", "");
    return *variable;
}

// The only number under RUSKEL without a matching text, so code that handles these criteria in a
// loop has to treat it separately.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_netzbereich()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/Netzbereich", 0u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_organisation()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/Organisation", 0u, "", "");
    return *variable;
}

// This key joins its two parts with an s, Organisationsauswahl, unlike Gemeindeauswahl or
// Ortauswahl.
CQStringSteuer& gib_sv_privat_filter_ruskel_organisationsauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/RUSKEL/Organisationsauswahl"), "", CQString(""), false);
    return *variable;
}

// The number to Ortauswahl. It is independent of Gemeinde and Strasse, and nothing here keeps the
// three consistent with each other.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_ort()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/Ort", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_ruskel_ortauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/RUSKEL/Ortauswahl"), "", CQString(""), false);
    return *variable;
}

// A single number without a text, like Statusart and Auswahlart.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_schaeden()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Schaeden", 0u, "", "");
    return *variable;
}

// Starts at 6, another of the criteria whose untouched state is not 0.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_schaltversager()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Schaltversager", 6u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_privat_filter_snameart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/SNameart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_snameauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/SNameauswahl"), "", CQString(""), false);
    return *variable;
}

// Its text is stored under Spannungauswahl, without the s in the middle.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_spannungsart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Spannungsart", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_spannungauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Spannungauswahl"), "", CQString(""), false);
    return *variable;
}

// Carries the choice as a number only, so there is no item text to clear when it is reset.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_statusart()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/Statusart", 0u, "", "");
    return *variable;
}

// The fault filter starts switched on, whereas the network filter starts switched off. The
// criteria keep their values when this switch is turned off.
CVariableSteuer<EBool>& gib_sv_privat_filter_filter_aktiv()
{
    // The word Filter occurs twice because the last part of the key repeats it after the path.
    // This also explains the doubled word in the accessor's name.
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Filter/Filter aktiv", E_JA, "", "");
    return *variable;
}

// The last part of the key begins with a small s, while its text is stored under Strasseauswahl
// with a capital. Adapting the case would change the key.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_strasse()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/RUSKEL/strasse", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_privat_filter_ruskel_strasseauswahl()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/RUSKEL/Strasseauswahl"), "", CQString(""), false);
    return *variable;
}

// Starts at 9, so a value of 0 here always comes from an explicit change.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_vdn_relevant()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/VDN-relevant", 9u, "", "");
    return *variable;
}

// Starts at 3, the same as Monate, but the two numbers have nothing to do with each other beyond
// that.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_vu()
{
    static auto* variable = new CVariableSteuer<unsigned int>("/Privat/Filter/VU", 3u, "", "");
    return *variable;
}

// The end of the time range is a text with day, month, year and time. It starts with the same
// moment as the beginning, so the untouched range has no length until at least one end has been
// set.
CQStringSteuer& gib_sv_privat_filter_zeitbereich_bis()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Zeitbereich bis"), "01.01.2017 00:00:00", CQString(""), false);
    return *variable;
}

// Being texts with the day first, the two ends cannot be ordered by comparing strings: "02.01."
// sorts after "01.02." although it is the earlier day. Convert both before comparing them.
CQStringSteuer& gib_sv_privat_filter_zeitbereich_von()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Filter/Zeitbereich von"), "01.01.2017 00:00:00", CQString(""), false);
    return *variable;
}


// Stored evaluation configurations.

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_zuvkenn()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Zuvkenn"), "", CQString(""), false);
    return *variable;
}

// The fault list has four independent slots: this one and those ending in _Filter, _HM and _SU.
// Storing one of them leaves the other three unchanged.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoeliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_filter()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoeliste_Filter"), "", CQString(""), false);
    return *variable;
}

// A slot of its own and not an addition to Stoeliste; nothing falls back to the plain list when
// this text is empty.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_hm()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoeliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_su()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoeliste_SU"), "", CQString(""), false);
    return *variable;
}

// The network and the fault evaluation for BNA are stored apart, and BNACompStoe is a third text
// that shares only the prefix of its name.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnanetz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/BNANetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnastoe()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/BNAStoe"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnacompstoe()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/BNACompStoe"), "", CQString(""), false);
    return *variable;
}

// The hyphen belongs to the key; the accessor's name replaces it with an underscore.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_q_element()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Q-Element"), "", CQString(""), false);
    return *variable;
}


// BNetzA conversion.

CQStringSteuer& gib_sv_privat_bna_ausgabeordner()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/BNA_Ausgabeordner"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_configordner()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Configordner"), "", CQString(""), false);
    return *variable;
}


// Document folder.

CQStringSteuer& gib_sv_orvesta_docuploadfolder()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/DocUploadFolder"), "", CQString(""), false);
    return *variable;
}


// Responsible persons and accounting (customer version 24).

CVariableSteuer<EBool>& gib_sv_privat_kontierung_mit_filter()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Kontierung mit Filter", E_JA, "", "");
    return *variable;
}

// Starts as E_NEIN. The persons in the six settings below are stored independently of this switch,
// so they remain when it is turned off.
CVariableSteuer<EBool>& gib_sv_privat_vorgabe_verantwortlicher()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Vorgabe Verantwortlicher", E_NEIN, "", "");
    return *variable;
}

// The six person settings hold a std::string with three fields separated by tabs. Use
// gib_verantwortlicher_feld and setze_verantwortlicher rather than the raw value, so that the
// layout stays in one place.
CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_hs()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Auftragsverantwortlicher_HS", std::string(""), "", "");
    return *variable;
}

CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_ms()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Auftragsverantwortlicher_MS", std::string(""), "", "");
    return *variable;
}

CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_ns()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Auftragsverantwortlicher_NS", std::string(""), "", "");
    return *variable;
}

// The settings without the prefix Auftrag supply fields 1 to 3 of gib_verantwortlicher_feld, and
// those with it supply fields 4 to 6.
CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_hs()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Verantwortlicher_HS", std::string(""), "", "");
    return *variable;
}

CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_ms()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Verantwortlicher_MS", std::string(""), "", "");
    return *variable;
}

CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_ns()
{
    static auto* variable = new CVariableSteuer<std::string>("/Privat/Verantwortlicher_NS", std::string(""), "", "");
    return *variable;
}


// BNetzA additional data.

CQStringSteuer& gib_sv_privat_bnadatei()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/BNADatei"), "", CQString(""), false);
    return *variable;
}


// Accounting filter (customer version 24).

CQStringSteuer& gib_sv_privat_kontierungsfilter_abrechungsbeschreibung()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Kontierungsfilter/Abrechungsbeschreibung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_kontierungsfilter_abrechungsnummer()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Kontierungsfilter/Abrechungsnummer"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_kontierungsfilter_kontierungsbeschreibung()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Kontierungsfilter/Kontierungsbeschreibung"), "", CQString(""), false);
    return *variable;
}

// A text although the key speaks of a number, so leading zeros are preserved and non-digits are
// possible.
CQStringSteuer& gib_sv_privat_kontierungsfilter_nummer()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Kontierungsfilter/Nummer"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_kontierungsfilter_verantwortlich()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Kontierungsfilter/Verantwortlich"), "", CQString(""), false);
    return *variable;
}


// Supply-interruption generators.

CQStringSteuer& gib_sv_privat_auto_vu_beginn()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/auto_vu_beginn"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auto_vu_ende()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/auto_vu_ende"), "", CQString(""), false);
    return *variable;
}

// A second pair for huvanto, separate from the general one, so that both generators can remember
// different times.
CQStringSteuer& gib_sv_privat_auto_vu_beginn_huvanto()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/auto_vu_beginn_huvanto"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auto_vu_ende_huvanto()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/auto_vu_ende_huvanto"), "", CQString(""), false);
    return *variable;
}

// Supply-interruption checks and site/region usage.

CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt()
{
    static auto* variable = new CVariableSteuer<EBool>("/Orvesta/Zevav/VU/summe_kunden_0_erlaubt", E_NEIN, "", "");
    return *variable;
}

// An int and not an EBool, so there can be more than two modes; code should not test it merely for
// being non-zero without checking the values in use.
CVariableSteuer<int>& gib_sv_orvesta_zevav_verwendung_standort_region()
{
    static auto* variable = new CVariableSteuer<int>("/Orvesta/Zevav/Verwendung_Standort_Region", 0, "", "");
    return *variable;
}

// Austrian regulator survey.

CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vuv_melde_ns_stoerungen()
{
    static auto* variable = new CVariableSteuer<EBool>("/Orvesta/Zevav/VUV/Melde_NS_Stoerungen", E_NEIN, "", "");
    return *variable;
}

// Kept as text, so a number with leading zeros survives unchanged. It starts empty.
CQStringSteuer& gib_sv_orvesta_zevav_vuv_netzbetreibernummer()
{
    static auto* variable = new CQStringSteuer(CQString("/Orvesta/Zevav/VUV/Netzbetreibernummer"), "", CQString(""), false);
    return *variable;
}

// Independent of Melde_NS_Stoerungen above; either option can be set without the other.
CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden()
{
    static auto* variable = new CVariableSteuer<EBool>("/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden", E_NEIN, "", "");
    return *variable;
}


// Stored evaluation configurations.

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_netz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Netz"), "", CQString(""), false);
    return *variable;
}

// Stoe1, Stoe2 and Stoe3 are three separate texts and not versions of one another; the number is
// simply part of the key.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe1()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoe1"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe2()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoe2"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe3()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Stoe3"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_feort()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/FEort"), "", CQString(""), false);
    return *variable;
}

// The keys that begin with Disqual share only this prefix. Each evaluation reads its own text, and
// a change to this one is not passed on to the others.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqual()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Disqual"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualkumuliert()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualKumuliert"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualegebiet()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualEGebiet"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualnc()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualNC"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualgemeinde()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualGemeinde"), "", CQString(""), false);
    return *variable;
}

// Not the same slot as DisqualGemeinde: the ending _OskilNetz makes it a different key, as it does
// for the Amt and Kreis evaluations below.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualgemeinde_oskilnetz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualGemeinde_OskilNetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualamt_oskilnetz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualAmt_OskilNetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualkreis_oskilnetz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqualKreis_OskilNetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disq1()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Disq1"), "", CQString(""), false);
    return *variable;
}

// Stands beside FEort as a slot of its own, so both evaluations can be configured differently.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_feort2()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/FEort2"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqtyvok()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/DisqTYVOK"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_artfeort()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/ArtFEort"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ausdauer()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Ausdauer"), "", CQString(""), false);
    return *variable;
}

// Differs from NErrlist below by a single letter; both are separate settings, and mixing them up
// would overwrite the other list's configuration.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_errlist()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Errlist"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_nerrlist()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/NErrlist"), "", CQString(""), false);
    return *variable;
}

// This key and k_netz_fe are written in small letters, unlike the other evaluation keys. Keep the
// case as it is.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_p_netz_fe()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/p_netz_fe"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_k_netz_fe()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/k_netz_fe"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_betreiber()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Betreiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_statliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Statliste"), "", CQString(""), false);
    return *variable;
}

// The damage list has a plain slot and one ending in _HM, while Schaeden further down belongs to a
// different key and is not a third variant.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schadenliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Schadenliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schadenliste_hm()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Schadenliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schaeden()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Schaeden"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_regeln()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Regeln"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_fortliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Fortliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_auftragliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Auftragliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schutzliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Schutzliste"), "", CQString(""), false);
    return *variable;
}

// The key is written with a hyphen, VU-Liste, while the accessor has an underscore. VU1 is a
// separate evaluation slot.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_vu_liste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/VU-Liste"), "", CQString(""), false);
    return *variable;
}

// Has the same variants _Filter and _HM as the fault list, but no _SU slot.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Meldliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste_filter()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Meldliste_Filter"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste_hm()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Meldliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_vu1()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/VU1"), "", CQString(""), false);
    return *variable;
}

// The three slots with the prefix ECG are independent of the evaluations with similar names but
// without the prefix, such as Netz and Disqual.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgnetz()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/ECGNetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgvuliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/ECGVUListe"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgdisqual()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/ECGDisqual"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schaderrlist()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/SchadErrlist"), "", CQString(""), false);
    return *variable;
}

// The lists by Gemeinde, PG and EGebiet each have their own text and do not fall back on
// Stoeliste.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoegemeindeliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/StoeGemeindeliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoepgliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/StoePGliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeegebietliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/StoeEGebietliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_spgeinbruchliste()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/SpgEinbruchliste"), "", CQString(""), false);
    return *variable;
}

// Stores how the evaluation is configured. Whether sites and regions are used at all is a
// different setting, Verwendung_Standort_Region.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_region()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Region"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_standort()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/Standort"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_auswertung_konfiguration_mittlanzahlvu()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Auswertung/Konfiguration/MittlAnzahlVU"), "", CQString(""), false);
    return *variable;
}

// Returns the path of the BNA file with the ending .xml. With mit_pruefung set and no such file,
// the result is the path followed by a message, meant for display and not for opening. Callers
// that want to open the file must pass false or test for its existence themselves.
CQString gib_bna_datei(bool mit_pruefung)
{
    CQStringSteuer& variable = gib_sv_privat_bnadatei();
    CQString pfad = variable.gib_qwert();
    // An empty setting is returned before the ending is added; otherwise a path consisting only of
    // ".xml" would be stored.
    if (pfad.isEmpty()) return pfad;
    // The comparison ignores case, so "Netz.XML" stays as it is, while "netz" becomes "netz.xml"
    // and "netz.txt" becomes "netz.txt.xml". For a path shorter than four characters right(4)
    // gives the whole text, which then gets the ending.
    if (pfad.right(4).compare(QLatin1String(".xml"), Qt::CaseInsensitive) != 0) {
        pfad += QLatin1String(".xml");
        // The completed path is written back, so this getter changes the setting, even without
        // mit_pruefung. The next call finds the ending in place and writes nothing.
        variable.setze_qwert(pfad);
    }
    if (mit_pruefung && !QFileInfo::exists(pfad))
        return CQString(pfad + QStringLiteral(" -- Die Datei existiert nicht !"));
    return pfad;
}

// Stores the path unchanged; the ending is added by the next gib_bna_datei.
void setze_bna_datei(const CQString& pfad)
{
    gib_sv_privat_bnadatei().setze_qwert(pfad);
}

namespace {

// Chooses one of the six person settings from level and kind. Level 1 gives NS and 2 gives MS;
// every other number, including 0 and negative ones, ends up at HS. Reading and writing both go
// through here, so they always agree on the setting.
CVariableSteuer<std::string>& verantwortlicher_variable(int ebene, bool auftrag)
{
    switch (ebene) {
    case 1:
        return auftrag ? gib_sv_privat_auftragsverantwortlicher_ns() : gib_sv_privat_verantwortlicher_ns();
    case 2:
        return auftrag ? gib_sv_privat_auftragsverantwortlicher_ms() : gib_sv_privat_verantwortlicher_ms();
    default:
        return auftrag ? gib_sv_privat_auftragsverantwortlicher_hs() : gib_sv_privat_verantwortlicher_hs();
    }
}

}  // namespace

// Returns one of six fields of a level: 1 to 3 come from the responsible person and 4 to 6 from
// the person responsible for orders. For example, field 5 selects the order setting and its second
// part, so the value "A<TAB>B<TAB>C" gives "B". Any other field number gives an empty text.
std::string gib_verantwortlicher_feld(int ebene, int feldnummer)
{
    if (feldnummer < 1 || feldnummer > 6) return std::string();
    const bool auftrag = feldnummer > 3;
    // Works on a copy of the value, so the positions found below stay valid even if the setting is
    // changed meanwhile by the same thread.
    const std::string wert = verantwortlicher_variable(ebene, auftrag).gib_wert();
    // Maps both groups of three to the number of tabs to skip: fields 1 and 4 give 0, 2 and 5 give
    // 1, 3 and 6 give 2.
    int feld = (feldnummer - 1) % 3;
    std::string::size_type anfang = 0;
    while (feld > 0) {
        const auto tab = wert.find('\t', anfang);
        // A value with too few tabs, such as the empty starting value, has no such field. This
        // yields an empty text, which the caller cannot tell from a field stored as empty.
        if (tab == std::string::npos) return std::string();
        anfang = tab + 1;
        --feld;
    }
    const auto ende = wert.find('\t', anfang);
    // The last field has no tab after it, so npos makes substr run to the end of the text. With
    // "A<TAB>B<TAB>C" and field 2, anfang is 2 and ende is 3, which cuts out one character.
    return wert.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

// Replaces all three fields of the setting at once; to change one, read the others first and pass
// them again. The fields must not contain a tab, because gib_verantwortlicher_feld splits at tabs
// and would shift the fields that follow.
void setze_verantwortlicher(int ebene, bool auftrag, const std::string& feld1,
                            const std::string& feld2, const std::string& feld3)
{
    // Both separators are written even when fields are empty, so three empty fields are stored as
    // two tabs and not as an empty text.
    verantwortlicher_variable(ebene, auftrag).setze_wert(feld1 + '\t' + feld2 + '\t' + feld3);
}

// Starts as E_NEIN. It stands apart from the groups above but is registered like them, as the last
// entry in the list below.
CVariableSteuer<EBool>& gib_sv_privat_alle_stoerungen_updaten()
{
    static auto* variable = new CVariableSteuer<EBool>("/Privat/Alle_Stoerungen_Updaten", E_NEIN, "", "");
    return *variable;
}

// Brings every setting of this file into being by calling its accessor and ignoring the returned
// reference. A new accessor needs a line here as well; without it the setting would exist only
// after its first use.
void registriere_strom_einstellungen()
{
    // The initialiser of the static runs the list on the first call only, and later calls skip it.
    // Threads that arrive meanwhile wait until it has finished. Should a constructor throw, the
    // static stays uninitialised and the next call starts again, with the objects already built
    // being returned as they are.
    static const bool fertig = [] {
        // The order of the lines is the order of construction, except for settings that were
        // already used earlier. None of the accessors here depends on another one.
        gib_sv_privat_baumtab();
        gib_sv_privat_erfassungsjahr();
        gib_sv_privat_toolbareingeblendet();
        gib_sv_privat_zevav_datenbaum_breite();
        gib_sv_database_mssql_format_zeit();
        gib_sv_privat_einlesen_vu();
        gib_sv_database_db_ssl_ca();
        gib_sv_database_db_ssl_cert();
        gib_sv_database_db_ssl_cipher();
        gib_sv_database_db_ssl_key();
        gib_sv_database_netze_virtuell_in_real();
        gib_sv_database_binaer();
        gib_sv_database_db_host();
        gib_sv_database_db_name();
        gib_sv_database_db_port();
        gib_sv_database_db_treiber();
        gib_sv_privat_db_verbindung();
        gib_sv_database_db_passwort();
        gib_sv_database_db_user();
        gib_sv_database_temptable();
        gib_sv_orvesta_xml_import_multi_window();
        gib_sv_orvesta_xml_split_limit();
        gib_sv_orvesta_limit_katalogeintraege();
        gib_sv_privat_netzfilter_jahre();
        gib_sv_privat_netzfilter_netze();
        gib_sv_privat_netzfilter_netzfilter_aktiv();
        gib_sv_privat_netzfilter_netzfilter_typ();
        gib_sv_nls_database_mssql_format_zeit();
        gib_sv_nls_database_db_host();
        gib_sv_nls_database_db_name();
        gib_sv_nls_database_db_port();
        gib_sv_nls_database_db_schemaname();
        gib_sv_nls_database_db_treiber();
        gib_sv_nls_database_db_passwort();
        gib_sv_nls_database_sync_timer();
        gib_sv_nls_database_db_user();
        gib_sv_privat_verwendung_ns_bezugsnetz();
        gib_sv_privat_tyvok_scada_only();
        gib_sv_privat_vuauto_anzeige_stufe();
        gib_sv_orvesta_ordnerbnakonvert();
        gib_sv_orvesta_datenuebername_vom_anrufer();
        gib_sv_privat_dirs_einlesennetzbin();
        gib_sv_privat_dirs_einlesenstoebin();
        gib_sv_orvesta_ordnerjava();
        gib_sv_orvesta_abteilungsbezeichnung();
        gib_sv_privat_dirs_bna_excel();
        gib_sv_privat_dirs_expecg();
        gib_sv_privat_dirs_expnetzvdnxml();
        gib_sv_privat_dirs_expstoevdnxml();
        gib_sv_privat_dirs_expcvs();
        gib_sv_privat_dirs_impvadroexcel();
        gib_sv_privat_dirs_impnetzvdnbin();
        gib_sv_privat_dirs_impnetzvdnxml();
        gib_sv_privat_dirs_impstoevadrogrevtal();
        gib_sv_privat_dirs_impstoesapcsv();
        gib_sv_privat_dirs_impstoevdnbin();
        gib_sv_privat_dirs_impstoevdnxml();
        gib_sv_orvesta_leitsystem();
        gib_sv_orvesta_ticker();
        gib_sv_privat_verhalten_stoerungstabulator();
        gib_sv_privat_toolbar_zevav_button_importiere_netz();
        gib_sv_privat_toolbar_zevav_button_importiere_stoerung();
        gib_sv_privat_toolbar_zevav_button_exportiere_netz();
        gib_sv_privat_toolbar_zevav_button_exportiere_stoerung();
        gib_sv_privat_filter_anlassart();
        gib_sv_privat_filter_anlassauswahl_a();
        gib_sv_privat_filter_anlassauswahl_b();
        gib_sv_privat_filter_auswahlart();
        gib_sv_privat_filter_ausfallart();
        gib_sv_privat_filter_ausfallauswahl();
        gib_sv_privat_filter_auswirkungsart();
        gib_sv_privat_filter_auswirkungauswahl();
        gib_sv_privat_filter_fehlerartart();
        gib_sv_privat_filter_fehlerartauswahl();
        gib_sv_privat_filter_cfehlerortart();
        gib_sv_privat_filter_cfehlerortauswahl();
        gib_sv_privat_filter_fehlerortart();
        gib_sv_privat_filter_fehlerortauswahl_a();
        gib_sv_privat_filter_fehlerortauswahl_b();
        gib_sv_privat_filter_ruskel_gemeinde();
        gib_sv_privat_filter_ruskel_gemeindeauswahl();
        gib_sv_privat_filter_hoehere_gewalt();
        gib_sv_privat_filter_leitung_umspannungart();
        gib_sv_privat_filter_leitung_umspannungauswahl();
        gib_sv_privat_filter_ruskel_meldestelle();
        gib_sv_privat_filter_ruskel_meldestelleauswahl();
        gib_sv_privat_filter_monate();
        gib_sv_privat_filter_zukuenftige_stoerungen_beruecksichtigen();
        gib_sv_privat_filter_ruskel_netzbereich();
        gib_sv_privat_filter_ruskel_organisation();
        gib_sv_privat_filter_ruskel_organisationsauswahl();
        gib_sv_privat_filter_ruskel_ort();
        gib_sv_privat_filter_ruskel_ortauswahl();
        gib_sv_privat_filter_schaeden();
        gib_sv_privat_filter_schaltversager();
        gib_sv_privat_filter_snameart();
        gib_sv_privat_filter_snameauswahl();
        gib_sv_privat_filter_spannungsart();
        gib_sv_privat_filter_spannungauswahl();
        gib_sv_privat_filter_statusart();
        gib_sv_privat_filter_filter_aktiv();
        gib_sv_privat_filter_ruskel_strasse();
        gib_sv_privat_filter_ruskel_strasseauswahl();
        gib_sv_privat_filter_vdn_relevant();
        gib_sv_privat_filter_vu();
        gib_sv_privat_filter_zeitbereich_bis();
        gib_sv_privat_filter_zeitbereich_von();
        gib_sv_privat_auswertung_konfiguration_zuvkenn();
        gib_sv_privat_auswertung_konfiguration_stoeliste();
        gib_sv_privat_auswertung_konfiguration_stoeliste_filter();
        gib_sv_privat_auswertung_konfiguration_stoeliste_hm();
        gib_sv_privat_auswertung_konfiguration_stoeliste_su();
        gib_sv_privat_auswertung_konfiguration_bnanetz();
        gib_sv_privat_auswertung_konfiguration_bnastoe();
        gib_sv_privat_auswertung_konfiguration_bnacompstoe();
        gib_sv_privat_auswertung_konfiguration_q_element();
        gib_sv_privat_bna_ausgabeordner();
        gib_sv_privat_configordner();
        gib_sv_orvesta_docuploadfolder();
        gib_sv_privat_kontierung_mit_filter();
        gib_sv_privat_vorgabe_verantwortlicher();
        gib_sv_privat_auftragsverantwortlicher_hs();
        gib_sv_privat_auftragsverantwortlicher_ms();
        gib_sv_privat_auftragsverantwortlicher_ns();
        gib_sv_privat_verantwortlicher_hs();
        gib_sv_privat_verantwortlicher_ms();
        gib_sv_privat_verantwortlicher_ns();
        gib_sv_privat_bnadatei();
        gib_sv_privat_kontierungsfilter_abrechungsbeschreibung();
        gib_sv_privat_kontierungsfilter_abrechungsnummer();
        gib_sv_privat_kontierungsfilter_kontierungsbeschreibung();
        gib_sv_privat_kontierungsfilter_nummer();
        gib_sv_privat_kontierungsfilter_verantwortlich();
        gib_sv_privat_auto_vu_beginn();
        gib_sv_privat_auto_vu_ende();
        gib_sv_privat_auto_vu_beginn_huvanto();
        gib_sv_privat_auto_vu_ende_huvanto();
        gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt();
        gib_sv_orvesta_zevav_verwendung_standort_region();
        gib_sv_orvesta_zevav_vuv_melde_ns_stoerungen();
        gib_sv_orvesta_zevav_vuv_netzbetreibernummer();
        gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden();
        gib_sv_privat_auswertung_konfiguration_netz();
        gib_sv_privat_auswertung_konfiguration_stoe1();
        gib_sv_privat_auswertung_konfiguration_stoe2();
        gib_sv_privat_auswertung_konfiguration_stoe3();
        gib_sv_privat_auswertung_konfiguration_feort();
        gib_sv_privat_auswertung_konfiguration_disqual();
        gib_sv_privat_auswertung_konfiguration_disqualkumuliert();
        gib_sv_privat_auswertung_konfiguration_disqualegebiet();
        gib_sv_privat_auswertung_konfiguration_disqualnc();
        gib_sv_privat_auswertung_konfiguration_disqualgemeinde();
        gib_sv_privat_auswertung_konfiguration_disqualgemeinde_oskilnetz();
        gib_sv_privat_auswertung_konfiguration_disqualamt_oskilnetz();
        gib_sv_privat_auswertung_konfiguration_disqualkreis_oskilnetz();
        gib_sv_privat_auswertung_konfiguration_disq1();
        gib_sv_privat_auswertung_konfiguration_feort2();
        gib_sv_privat_auswertung_konfiguration_disqtyvok();
        gib_sv_privat_auswertung_konfiguration_artfeort();
        gib_sv_privat_auswertung_konfiguration_ausdauer();
        gib_sv_privat_auswertung_konfiguration_errlist();
        gib_sv_privat_auswertung_konfiguration_nerrlist();
        gib_sv_privat_auswertung_konfiguration_p_netz_fe();
        gib_sv_privat_auswertung_konfiguration_k_netz_fe();
        gib_sv_privat_auswertung_konfiguration_betreiber();
        gib_sv_privat_auswertung_konfiguration_statliste();
        gib_sv_privat_auswertung_konfiguration_schadenliste();
        gib_sv_privat_auswertung_konfiguration_schadenliste_hm();
        gib_sv_privat_auswertung_konfiguration_schaeden();
        gib_sv_privat_auswertung_konfiguration_regeln();
        gib_sv_privat_auswertung_konfiguration_fortliste();
        gib_sv_privat_auswertung_konfiguration_auftragliste();
        gib_sv_privat_auswertung_konfiguration_schutzliste();
        gib_sv_privat_auswertung_konfiguration_vu_liste();
        gib_sv_privat_auswertung_konfiguration_meldliste();
        gib_sv_privat_auswertung_konfiguration_meldliste_filter();
        gib_sv_privat_auswertung_konfiguration_meldliste_hm();
        gib_sv_privat_auswertung_konfiguration_vu1();
        gib_sv_privat_auswertung_konfiguration_ecgnetz();
        gib_sv_privat_auswertung_konfiguration_ecgvuliste();
        gib_sv_privat_auswertung_konfiguration_ecgdisqual();
        gib_sv_privat_auswertung_konfiguration_schaderrlist();
        gib_sv_privat_auswertung_konfiguration_stoegemeindeliste();
        gib_sv_privat_auswertung_konfiguration_stoepgliste();
        gib_sv_privat_auswertung_konfiguration_stoeegebietliste();
        gib_sv_privat_auswertung_konfiguration_spgeinbruchliste();
        gib_sv_privat_auswertung_konfiguration_region();
        gib_sv_privat_auswertung_konfiguration_standort();
        gib_sv_privat_auswertung_konfiguration_mittlanzahlvu();
        gib_sv_privat_alle_stoerungen_updaten();
        // The value carries no information; the static just needs something to be initialised
        // with, and the cast below keeps the compiler from reporting it as unused.
        return true;
    }();
    (void)fertig;
}
