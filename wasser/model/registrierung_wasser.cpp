/*
 * Holds the settings and lookup catalogues of the water sector as objects that are created on
 * demand and live until the process ends. A setting's accessor keeps a pointer in a function-local
 * static, so its first call creates the variable with key and default, and later calls hand out
 * the same object; callers therefore share one state per key. The catalogues instead sit in one
 * array, and asking for one creates all of them. registriere_wasser_einstellungen() runs through
 * the settings in a fixed order and then builds the catalogues, so it must come before other
 * accesses if that order is to hold.
 */
#include "wasser/model/registrierung_wasser.h"

#include "wasser/model/cwasserinfobasis.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

// The setting accessors below follow this pattern. C++ initialises a local static once, even if
// several threads arrive together, so no lock is needed for the creation; that says nothing about
// later reads and writes of the value.
CVariableSteuer<unsigned int>& gib_sv_wasser_baumtab()
{
    // The static is a pointer and nothing deletes its target, so the variable can still be reached
    // from destructors of other static objects at program exit. A static object in its place would
    // be destroyed during that phase.
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Wasser_Baumtab", 0u, "", "");
    return *variable;
}

// The default is 0 and not the current year, so a reader has to cope with a value that names no
// calendar year.
CVariableSteuer<unsigned int>& gib_sv_wasser_erfassungsjahr()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Wasser_Erfassungsjahr", 0u, "", "");
    return *variable;
}

// This is a text setting although its description speaks of 1: compare with the string "1". The
// default "-1" is a third state beside 1 and 0, so a plain test for "1" treats an untouched
// setting as not shown.
CQStringSteuer& gib_sv_wasser_toolbareingeblendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser_ToolbarEingeblendet"), "-1", CQString("1 wenn die Toolbar eingeblendet ist"), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_db_mssql_format_zeit()
{
    // The default pattern has a date part only. Read as a Qt date pattern, it turns 5 March 2012
    // into 2012-03-05, without a time of day.
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

// Host, name, port, driver, user and password are separate objects. Changing one leaves the others
// as they were, so code that switches the database must set them together.
CQStringSteuer& gib_sv_wasser_db_db_host()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_db_db_name()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/DB-Name"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_wasser_db_db_port()
{
    // The default 99999999 lies above 65535, the highest TCP port, so it can't be a real port and
    // must be checked for before it is used as one.
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Wasser-DB/DB-Port", 99999999u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_wasser_db_db_treiber()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_db_db_user()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/DB-User"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_db_db_passwort()
{
    // The only text setting here that passes true as its last argument; keep that when copying or
    // reordering these blocks.
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser-DB/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

// The only key in the group "/Wasser"; its neighbours use "/Wasser-DB" and "/Orvesta/Wasser".
CQStringSteuer& gib_sv_wasser_docuploadfolder()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Wasser/DocUploadFolder"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_evu_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Wasser/evu_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_netz_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Wasser/netz_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

// The default is the text "0", not a number, so a caller that wants a numeric value has to convert
// it.
CQStringSteuer& gib_sv_wasser_plausi_classes()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Wasser/plausi_classes"), "0", CQString(""), false);
    return *variable;
}

// Starts at 1, whereas the other unsigned selections, such as the one for Auswahlart, start at 0.
CVariableSteuer<unsigned int>& gib_sv_wasser_erfassungsmodus()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Orvesta/Wasser/Erfassungsmodus", 1u, "", "");
    return *variable;
}

// Yes/no settings use EBool with E_JA and E_NEIN. This one stays off until it is set.
CVariableSteuer<EBool>& gib_sv_wasser_datenuebername_vom_anrufer()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Wasser/Datenuebername_vom_Anrufer", E_NEIN, "", "");
    return *variable;
}

// On by default, unlike the yes/no settings defined directly before and after it.
CVariableSteuer<EBool>& gib_sv_wasser_meldungen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Wasser/Meldungen", E_JA, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_wasser_mitgenerationwerkstoffgruppen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Wasser/mitGenerationWerkstoffgruppen", E_NEIN, "", "");
    return *variable;
}

// A yes/no switch that shares only its name with the catalogue from
// gib_wasserkatalog_druckstufe(); the two are separate objects.
CVariableSteuer<EBool>& gib_sv_wasser_druckstufe()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Wasser/Druckstufe", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_wasser_leitsystem()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Wasser/Leitsystem"), "", CQString(""), false);
    return *variable;
}

// Export and import, and each kind of data, have their own variable, so a new export path for
// Netzxml doesn't move the import path.
CQStringSteuer& gib_sv_wasser_dirs_expnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser/Dirs/ExpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_dirs_expstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser/Dirs/ExpStoexml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_dirs_experhebung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser/Dirs/ExpErhebung"), "", CQString(""), false);
    return *variable;
}

// Counterpart of ExpNetzxml. ExpStoexml has an import partner as well, ExpErhebung has none.
CQStringSteuer& gib_sv_wasser_dirs_impnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser/Dirs/ImpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_dirs_impstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Wasser/Dirs/ImpStoexml"), "", CQString(""), false);
    return *variable;
}

// The key contains a blank where the function name has an underscore, so the key can't be derived
// from the function name.
CVariableSteuer<EBool>& gib_sv_wasserfilter_filter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/WasserFilter/Filter aktiv", E_JA, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_wasserfilter_auswahlart()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/WasserFilter/Auswahlart", 0u, "", "");
    return *variable;
}

// The default is 3, while Auswahlart starts at 0; the two are stored independently, so changing
// one does not reset the other.
CVariableSteuer<unsigned int>& gib_sv_wasserfilter_monate()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/WasserFilter/Monate", 3u, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/WasserFilter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA, "", "");
    return *variable;
}

// The time is kept as text with the day first and a time of day, unlike the year-first pattern of
// the MSSQL setting. Code that changes the default must keep this layout.
CQStringSteuer& gib_sv_wasserfilter_zeitbereich_von()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/WasserFilter/Zeitbereich von"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasserfilter_zeitbereich_bis()
{
    // Same default as the lower bound, so the untouched range runs from 01.01.2008 00:00:00 to
    // that same moment and has no length until one of the two is changed.
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/WasserFilter/Zeitbereich bis"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

// Independent of gib_sv_wasserfilter_filter_aktiv(): this switch starts with E_NEIN, that one with
// E_JA, so by default one filter is on and the other off.
CVariableSteuer<EBool>& gib_sv_wassernetzfilter_wassernetzfilter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/WasserNetzfilter/WasserNetzfilter aktiv", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_wassernetzfilter_netze()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/WasserNetzfilter/Netze"), "", CQString(""), false);
    return *variable;
}

// The key lies directly under "/Privat", not under "/Privat/Wasser" like the directories above.
CQStringSteuer& gib_sv_wasser_dvgw_wasser_ausgabeordner()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/DVGW_WASSER_Ausgabeordner"), "", CQString(""), false);
    return *variable;
}

// From here on the settings share the prefix "/Privat/Auswertung_Wasser/Konfiguration/" and hold
// one text per evaluation, so changing the configuration of one evaluation leaves the others
// alone.
CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Stoeliste"), "", CQString(""), false);
    return *variable;
}

// The fault list has one evaluation identifier, etypawasser_stoeliste, but three configuration
// variables: Stoeliste, Stoeliste_HM and Stoeliste_Filter.
CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste_hm()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste_filter()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_Filter"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_netz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Netz"), "", CQString(""), false);
    return *variable;
}

// Separate from Netz without the suffix. The evaluation identifiers make the same split:
// etypawasser_netz is shown as "Netz bis 2012", etypawasser_netz_13 as "Netz".
CQStringSteuer& gib_sv_wasser_auswertkonf_netz_13()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Netz_13"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_vuliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/VUliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_schadenliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Schadenliste"), "", CQString(""), false);
    return *variable;
}

// Same split as for Netz_13: the entry without the suffix belongs to the name shown as
// "Schadensliste bis 2012".
CQStringSteuer& gib_sv_wasser_auswertkonf_schadenliste_13()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/Schadenliste_13"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwrohre()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWRohre"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwarmatur()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWArmatur"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwanschlussltg()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWAnschlussltg"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_leitungsnetz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Leitungsnetz"), "", CQString(""), false);
    return *variable;
}

// The key is spelled DVGWbebau while the evaluation identifier is etypawasser_dvgw_bebau, so one
// can't be built from the other by adding a prefix. The same holds for DVGWbefezu and DVGWbehave.
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbebau()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWbebau"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbefezu()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWbefezu"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbehave()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGWbehave"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_anschlussnetz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Anschlussnetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_leitungen()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Leitungen"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_fezu()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_FeZu"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_have()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_HaVe"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_anschluss()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anschluss"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_anle()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anle"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_bauteil()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bauteil"), "", CQString(""), false);
    return *variable;
}

// This key is a prefix of DVGW_Schaeden_Bauteil. They are two settings, so keys must be compared
// in full and not by their beginning.
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_bau()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bau"), "", CQString(""), false);
    return *variable;
}

namespace {

// The position in this list is the index that the gib_wasserkatalog accessors below use. Append
// new names at the end; inserting or swapping one makes accessors return the wrong catalogue
// without a compile error.
const char* const katalognamen[] = {
    "Druckstufe",
    "Stoerungsanlass",
    "Schadensort",
    "Schadensort_13",
    "Schadensort_A",
    "Schadensort_B",
    "Schadensursache",
};

// Derived from the list, so it follows when a name is added: 7 pointers of 8 bytes give 56 / 8 =
// 7.
constexpr size_t anzahl_kataloge = sizeof(katalognamen) / sizeof(katalognamen[0]);

// Built all at once so that the registry always holds them in this order;
// never destroyed.
CWasserInfoBasis* const* kataloge()
{
    // The lambda runs once, during the initialisation of the static. The constructor of
    // CWasserInfoBasis must not call kataloge() again, since re-entering a static's initialisation
    // is undefined behaviour. If the lambda throws, the static stays uninitialised and the next
    // call starts over at the first name.
    static CWasserInfoBasis* const* liste = [] {
        auto** neu = new CWasserInfoBasis*[anzahl_kataloge];
        // Ascending order matters twice: it ties index i to name i, and it is the order in which
        // the catalogues come into being.
        for (size_t i = 0; i < anzahl_kataloge; ++i) neu[i] = new CWasserInfoBasis(CQString(katalognamen[i]));
        return neu;
    }();
    // The array and its entries are read-only for callers, but the catalogues they point to can be
    // changed.
    return liste;
}

}  // namespace

// Asking for this one catalogue builds the other six too; the same holds for the accessors that
// follow.
CWasserInfoBasis& gib_wasserkatalog_druckstufe()
{
    return *kataloge()[0];
}

CWasserInfoBasis& gib_wasserkatalog_stoerungsanlass()
{
    return *kataloge()[1];
}

CWasserInfoBasis& gib_wasserkatalog_schadensort()
{
    return *kataloge()[2];
}

// A catalogue of its own beside Schadensort, so entries of one are not found through the other.
CWasserInfoBasis& gib_wasserkatalog_schadensort_13()
{
    return *kataloge()[3];
}

CWasserInfoBasis& gib_wasserkatalog_schadensort_a()
{
    return *kataloge()[4];
}

CWasserInfoBasis& gib_wasserkatalog_schadensort_b()
{
    return *kataloge()[5];
}

CWasserInfoBasis& gib_wasserkatalog_schadensursache()
{
    // Index 6 is the last valid one with seven names; there is no range check, so a shortened list
    // would be read past its end.
    return *kataloge()[6];
}

// A new setting needs its accessor above, its declaration in the header and a line here. Without
// that line it still works, but comes into being only at its first use, outside the fixed order.
void registriere_wasser_einstellungen()
{
    // The static serves as a run-once guard: the lambda runs in the first call, and a parallel
    // caller waits until it has finished.
    static const bool fertig = [] {
        // The calls are made for their side effect; the returned references are dropped. A setting
        // that was already used keeps its earlier creation, and this call then changes nothing.
        gib_sv_wasser_baumtab();
        gib_sv_wasser_erfassungsjahr();
        gib_sv_wasser_toolbareingeblendet();
        gib_sv_wasser_db_mssql_format_zeit();
        gib_sv_wasser_db_db_host();
        gib_sv_wasser_db_db_name();
        gib_sv_wasser_db_db_port();
        gib_sv_wasser_db_db_treiber();
        gib_sv_wasser_db_db_user();
        gib_sv_wasser_db_db_passwort();
        gib_sv_wasser_docuploadfolder();
        gib_sv_wasser_evu_zuletzt_verwendet();
        gib_sv_wasser_netz_zuletzt_verwendet();
        gib_sv_wasser_plausi_classes();
        gib_sv_wasser_erfassungsmodus();
        gib_sv_wasser_datenuebername_vom_anrufer();
        gib_sv_wasser_meldungen();
        gib_sv_wasser_mitgenerationwerkstoffgruppen();
        gib_sv_wasser_druckstufe();
        gib_sv_wasser_leitsystem();
        gib_sv_wasser_dirs_expnetzxml();
        gib_sv_wasser_dirs_expstoexml();
        gib_sv_wasser_dirs_experhebung();
        gib_sv_wasser_dirs_impnetzxml();
        gib_sv_wasser_dirs_impstoexml();
        gib_sv_wasserfilter_filter_aktiv();
        gib_sv_wasserfilter_auswahlart();
        gib_sv_wasserfilter_monate();
        gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen();
        gib_sv_wasserfilter_zeitbereich_von();
        gib_sv_wasserfilter_zeitbereich_bis();
        gib_sv_wassernetzfilter_wassernetzfilter_aktiv();
        gib_sv_wassernetzfilter_netze();
        gib_sv_wasser_dvgw_wasser_ausgabeordner();
        gib_sv_wasser_auswertkonf_stoeliste();
        gib_sv_wasser_auswertkonf_stoeliste_hm();
        gib_sv_wasser_auswertkonf_stoeliste_filter();
        gib_sv_wasser_auswertkonf_netz();
        gib_sv_wasser_auswertkonf_netz_13();
        gib_sv_wasser_auswertkonf_vuliste();
        gib_sv_wasser_auswertkonf_schadenliste();
        gib_sv_wasser_auswertkonf_schadenliste_13();
        gib_sv_wasser_auswertkonf_dvgwrohre();
        gib_sv_wasser_auswertkonf_dvgwarmatur();
        gib_sv_wasser_auswertkonf_dvgwanschlussltg();
        gib_sv_wasser_auswertkonf_dvgw_leitungsnetz();
        gib_sv_wasser_auswertkonf_dvgwbebau();
        gib_sv_wasser_auswertkonf_dvgwbefezu();
        gib_sv_wasser_auswertkonf_dvgwbehave();
        gib_sv_wasser_auswertkonf_dvgw_anschlussnetz();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_leitungen();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_fezu();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_have();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_anschluss();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_anle();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_bauteil();
        gib_sv_wasser_auswertkonf_dvgw_schaeden_bau();
        // Last on purpose of the order: settings first, then catalogues. If a catalogue was
        // requested before, all seven already exist and only the settings are new.
        kataloge();
        // The value carries no information; it only gives the static something to be initialised
        // with.
        return true;
    }();
    (void)fertig;
}
