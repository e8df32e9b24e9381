/*
 * Keeps the sewage sector's settings, one function per setting, each with its key path and default
 * value. Each such function holds a static pointer that is filled on the first call, so later
 * calls hand out the same object and a change made through one reference is seen through the
 * others. Because the objects are not deleted, a reference stays valid until the program ends,
 * even in destructors of static objects. The registration calls the functions in turn to build the
 * full set early; the look-ups at the end use the same functions and so also work before it has
 * run.
 */
#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

CVariableSteuer<unsigned int>& gib_sv_abwasser_baumtab()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Abwasser_Baumtab", 0u, "", "");
    return *variable;
}

// The default 0 is no calendar year; a caller that needs a real year has to test for it before
// using the value.
CVariableSteuer<unsigned int>& gib_sv_abwasser_erfassungsjahr()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Abwasser_Erfassungsjahr", 0u, "", "");
    return *variable;
}

// Held as text: the default -1 differs from the 1 that the description names for a shown toolbar,
// so compare with the text 1 and do not just test for a non-empty value.
CQStringSteuer& gib_sv_abwasser_toolbareingeblendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser_ToolbarEingeblendet"), "-1", CQString("1 wenn die Toolbar eingeblendet ist"), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_db_db_treiber()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_db_db_host()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_db_db_name()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/DB-Name"), "", CQString(""), false);
    return *variable;
}

// The default 99999999 lies above 65535, the highest TCP port, so it cannot be mixed up with a
// real port. Check the range before connecting with it.
CVariableSteuer<unsigned int>& gib_sv_abwasser_db_db_port()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Abwasser-DB/DB-Port", 99999999u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_db_db_user()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/DB-User"), "", CQString(""), false);
    return *variable;
}

// Of the text settings here, only this one passes true as the last constructor argument; using
// this function as a pattern for another setting would carry that along.
CQStringSteuer& gib_sv_abwasser_db_db_passwort()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

// If the pattern is read by Qt's date formatting, capital MM is the month while lower-case mm
// would be minutes: 5 March 2024 becomes 2024-03-05, without a time of day.
CQStringSteuer& gib_sv_abwasser_db_mssql_format_zeit()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser-DB/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_docuploadfolder()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Abwasser/DocUploadFolder"), "", CQString(""), false);
    return *variable;
}

// Operator and network are two separate settings. Writing this one leaves the network number as it
// was, so after a change of operator the old network number remains until it is written too.
CQStringSteuer& gib_sv_abwasser_evu_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Abwasser/evu_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_netz_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Abwasser/netz_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

// The key is spelled differently from the look-up at the end that reads it. Keep the literal as it
// is, since another spelling would name another setting.
CVariableSteuer<EBool>& gib_sv_abwasser_datenuebername_vom_anrufer()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Abwasser/Datenuebername_vom_Anrufer", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_leitsystem()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Abwasser/Leitsystem"), "", CQString(""), false);
    return *variable;
}

// Starts with the text 0, so isEmpty() does not tell whether it was ever set.
CQStringSteuer& gib_sv_abwasser_plausi_classes()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Abwasser/plausi_classes"), "0", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_abwasser_erfassungsmodus()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Orvesta/Abwasser/Erfassungsmodus", 1u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_dirs_experhebung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser/Dirs/ExpErhebung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_dirs_expnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser/Dirs/ExpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_dirs_expstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser/Dirs/ExpStoexml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_dirs_impnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser/Dirs/ImpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_dirs_impstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Abwasser/Dirs/ImpStoexml"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_abwasserfilter_auswahlart()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/AbwasserFilter/Auswahlart", 0u, "", "");
    return *variable;
}

// Unsigned, so subtracting more than the stored months wraps to a huge number: with 32 bits 3u -
// 4u gives 4294967295. Convert to int before calculating backwards.
CVariableSteuer<unsigned int>& gib_sv_abwasserfilter_monate()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/AbwasserFilter/Monate", 3u, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/AbwasserFilter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA, "", "");
    return *variable;
}

// This filter starts switched on, while the AbwasserNetzfilter below starts switched off.
CVariableSteuer<EBool>& gib_sv_abwasserfilter_filter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/AbwasserFilter/Filter aktiv", E_JA, "", "");
    return *variable;
}

// Both ends of the range start with the same moment, so an untouched range has no length. The text
// puts the day first and so does not sort by time: 02.01.2008 is earlier than 01.02.2008 but
// greater as text. Turn it into a date before comparing.
CQStringSteuer& gib_sv_abwasserfilter_zeitbereich_von()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/AbwasserFilter/Zeitbereich von"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasserfilter_zeitbereich_bis()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/AbwasserFilter/Zeitbereich bis"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwassernetzfilter_netze()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/AbwasserNetzfilter/Netze"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/AbwasserNetzfilter/AbwasserNetzfilter aktiv", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste_hm()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste_filter()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_Filter"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_abwasser_auswertkonf_netz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Abwasser/Konfiguration/Netz"), "", CQString(""), false);
    return *variable;
}

// A setting added above must be entered in this list as well, otherwise it is first built when
// someone asks for it. The order holds only for settings nobody has used yet: one fetched earlier
// already exists, and its call here just returns it.
void registriere_abwasser_einstellungen()
{
    // The lambda runs once, to initialise the static flag. Should a constructor throw, the flag
    // stays unset and the next call starts again; settings already built are kept and passed over.
    static const bool fertig = [] {
        gib_sv_abwasser_baumtab();
        gib_sv_abwasser_erfassungsjahr();
        gib_sv_abwasser_toolbareingeblendet();
        gib_sv_abwasser_db_db_treiber();
        gib_sv_abwasser_db_db_host();
        gib_sv_abwasser_db_db_name();
        gib_sv_abwasser_db_db_port();
        gib_sv_abwasser_db_db_user();
        gib_sv_abwasser_db_db_passwort();
        gib_sv_abwasser_db_mssql_format_zeit();
        gib_sv_abwasser_docuploadfolder();
        gib_sv_abwasser_evu_zuletzt_verwendet();
        gib_sv_abwasser_netz_zuletzt_verwendet();
        gib_sv_abwasser_datenuebername_vom_anrufer();
        gib_sv_abwasser_leitsystem();
        gib_sv_abwasser_plausi_classes();
        gib_sv_abwasser_erfassungsmodus();
        gib_sv_abwasser_dirs_experhebung();
        gib_sv_abwasser_dirs_expnetzxml();
        gib_sv_abwasser_dirs_expstoexml();
        gib_sv_abwasser_dirs_impnetzxml();
        gib_sv_abwasser_dirs_impstoexml();
        gib_sv_abwasserfilter_auswahlart();
        gib_sv_abwasserfilter_monate();
        gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen();
        gib_sv_abwasserfilter_filter_aktiv();
        gib_sv_abwasserfilter_zeitbereich_von();
        gib_sv_abwasserfilter_zeitbereich_bis();
        gib_sv_abwassernetzfilter_netze();
        gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv();
        gib_sv_abwasser_auswertkonf_stoeliste();
        gib_sv_abwasser_auswertkonf_stoeliste_hm();
        gib_sv_abwasser_auswertkonf_stoeliste_filter();
        gib_sv_abwasser_auswertkonf_netz();
        return true;
    }();
    (void)fertig;
}

unsigned int gib_aw_erfassungsjahr() { return gib_sv_abwasser_erfassungsjahr().gib_wert(); }
void setze_aw_erfassungsjahr(unsigned int jahr) { gib_sv_abwasser_erfassungsjahr().setze_wert(jahr); }
CQString gib_aw_evu_zuletzt_verwendet() { return gib_sv_abwasser_evu_zuletzt_verwendet().gib_qwert(); }
void setze_aw_evu_zuletzt_verwendet(const CQString& evunr) { gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(evunr); }
CQString gib_aw_netz_zuletzt_verwendet() { return gib_sv_abwasser_netz_zuletzt_verwendet().gib_qwert(); }
void setze_aw_netz_zuletzt_verwendet(const CQString& netz_nr) { gib_sv_abwasser_netz_zuletzt_verwendet().setze_qwert(netz_nr); }
// Compares with E_JA instead of converting, so any other value of EBool counts as off.
bool ist_aw_datenuebernahme_vom_anrufer() { return gib_sv_abwasser_datenuebername_vom_anrufer().gib_wert() == E_JA; }
