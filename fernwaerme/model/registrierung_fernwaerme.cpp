/*
 * Gives the district-heating sector its named settings. Each getter keeps one heap-built variable
 * behind a function-local static pointer, so it is built exactly once, even when two threads ask
 * first at the same moment, and it stays valid while other static objects are being destroyed. The
 * arguments are the key, the start value and, for text settings, a description and a flag. The
 * registration function at the end calls the getters one after another so that every setting
 * exists from then on; a getter called earlier has already built its own setting, and the pass
 * just finds it.
 */
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

// Returns the one shared variable by reference, so a value set through it is seen by all other
// callers of this getter.
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_baumtab()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Fernwaerme_Baumtab", 0u, "", "");
    return *variable;
}

// Starts at 0, which is no usable calendar year; code that reads the setting directly has to
// expect 0 as well as a real year.
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_erfassungsjahr()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Fernwaerme_Erfassungsjahr", 0u, "", "");
    return *variable;
}

// Kept as text although it holds a number: the start value is "-1", which an unsigned setting like
// the two above could not hold.
CQStringSteuer& gib_sv_fernwaerme_toolbareingeblendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme_ToolbarEingeblendet"), "-1", CQString("1 wenn die Toolbar eingeblendet ist"), false);
    return *variable;
}

// First of the settings under "/Fernwaerme-DB/". The hyphen belongs to the key and separates this
// group from "/Fernwaerme/" and "/Privat/Fernwaerme/". Driver, host, name, user and password start
// empty, so a connection cannot be built from them before they have been set.
CQStringSteuer& gib_sv_fernwaerme_db_db_treiber()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_db_db_host()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_db_db_name()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/DB-Name"), "", CQString(""), false);
    return *variable;
}

// The start value 99999999 is above 65535, the highest TCP port number, so a port that was never
// set cannot be confused with a real one.
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_db_db_port()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Fernwaerme-DB/DB-Port", 99999999u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_db_db_user()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/DB-User"), "", CQString(""), false);
    return *variable;
}

// The one text setting here that passes true as its last argument; keep that flag when the line is
// changed or copied.
CQStringSteuer& gib_sv_fernwaerme_db_db_passwort()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

// The start pattern has year, month and day but no hour or minute part, although the key speaks of
// Zeit.
CQStringSteuer& gib_sv_fernwaerme_db_mssql_format_zeit()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme-DB/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_docuploadfolder()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Fernwaerme/DocUploadFolder"), "", CQString(""), false);
    return *variable;
}

// The data tree dock reads this through gib_fw_evu_zuletzt_verwendet to choose the operator group
// after a reload. With the empty start value no operator is named, and the search there can fall
// back to the year group.
CQStringSteuer& gib_sv_fernwaerme_evu_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Fernwaerme/evu_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_netz_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Fernwaerme/netz_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

// The spelling of the key is part of its identity: a corrected spelling would be a different
// setting, and a value kept under this key would no longer be found.
CVariableSteuer<EBool>& gib_sv_fernwaerme_datenuebername_vom_anrufer()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_leitsystem()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Fernwaerme/Leitsystem"), "", CQString(""), false);
    return *variable;
}

// A text setting whose start value is the text "0", not an empty text, so a test for empty does
// not recognise the unset state.
CQStringSteuer& gib_sv_fernwaerme_plausi_classes()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Fernwaerme/plausi_classes"), "0", CQString(""), false);
    return *variable;
}

// Starts at 1, so a reader gets 1 and not 0 when nothing was ever set.
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_erfassungsmodus()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Orvesta/Fernwaerme/Erfassungsmodus", 1u, "", "");
    return *variable;
}

// The five folder settings under "/Privat/Fernwaerme/Dirs/" are separate by direction (Exp, Imp)
// and by content, so a folder kept for an export does not replace the one for the matching import.
CQStringSteuer& gib_sv_fernwaerme_dirs_experhebung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme/Dirs/ExpErhebung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_dirs_expnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme/Dirs/ExpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_dirs_expstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme/Dirs/ExpStoexml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_dirs_impnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme/Dirs/ImpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_dirs_impstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Fernwaerme/Dirs/ImpStoexml"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_fernwaermefilter_auswahlart()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/FernwaermeFilter/Auswahlart", 0u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_fernwaermefilter_monate()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/FernwaermeFilter/Monate", 3u, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/FernwaermeFilter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA, "", "");
    return *variable;
}

// The blank in "Filter aktiv" belongs to the key, as in the two Zeitbereich keys below.
CVariableSteuer<EBool>& gib_sv_fernwaermefilter_filter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/FernwaermeFilter/Filter aktiv", E_JA, "", "");
    return *variable;
}

// Start and end of the range begin with the same text, so a range that was never set has no
// length. Both are plain texts, and whoever uses them as times has to convert them.
CQStringSteuer& gib_sv_fernwaermefilter_zeitbereich_von()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/FernwaermeFilter/Zeitbereich von"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaermefilter_zeitbereich_bis()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/FernwaermeFilter/Zeitbereich bis"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaermenetzfilter_netze()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/FernwaermeNetzfilter/Netze"), "", CQString(""), false);
    return *variable;
}

// Starts at E_NEIN, in step with the empty list of networks above; the general filter, by
// contrast, starts at E_JA.
CVariableSteuer<EBool>& gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/FernwaermeNetzfilter/FernwaermeNetzfilter aktiv", E_NEIN, "", "");
    return *variable;
}

// The evaluation settings stand under "/Privat/Auswertung_Fernwaerme/", with the sector name last,
// and not under "/Privat/Fernwaerme/".
CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste_hm()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste_filter()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_Filter"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_fernwaerme_auswertkonf_netz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Fernwaerme/Konfiguration/Netz"), "", CQString(""), false);
    return *variable;
}

void registriere_fernwaerme_einstellungen()
{
    // The static is initialised by calling the lambda on the spot, so its body runs on the first
    // call and is skipped afterwards. If a getter throws, the static stays uninitialised and the
    // next call starts again; settings already built are then simply returned.
    static const bool fertig = [] {
        // Same order as the definitions above. A new setting needs its call here as well,
        // otherwise it is not built until somebody asks for it.
        gib_sv_fernwaerme_baumtab();
        gib_sv_fernwaerme_erfassungsjahr();
        gib_sv_fernwaerme_toolbareingeblendet();
        gib_sv_fernwaerme_db_db_treiber();
        gib_sv_fernwaerme_db_db_host();
        gib_sv_fernwaerme_db_db_name();
        gib_sv_fernwaerme_db_db_port();
        gib_sv_fernwaerme_db_db_user();
        gib_sv_fernwaerme_db_db_passwort();
        gib_sv_fernwaerme_db_mssql_format_zeit();
        gib_sv_fernwaerme_docuploadfolder();
        gib_sv_fernwaerme_evu_zuletzt_verwendet();
        gib_sv_fernwaerme_netz_zuletzt_verwendet();
        gib_sv_fernwaerme_datenuebername_vom_anrufer();
        gib_sv_fernwaerme_leitsystem();
        gib_sv_fernwaerme_plausi_classes();
        gib_sv_fernwaerme_erfassungsmodus();
        gib_sv_fernwaerme_dirs_experhebung();
        gib_sv_fernwaerme_dirs_expnetzxml();
        gib_sv_fernwaerme_dirs_expstoexml();
        gib_sv_fernwaerme_dirs_impnetzxml();
        gib_sv_fernwaerme_dirs_impstoexml();
        gib_sv_fernwaermefilter_auswahlart();
        gib_sv_fernwaermefilter_monate();
        gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen();
        gib_sv_fernwaermefilter_filter_aktiv();
        gib_sv_fernwaermefilter_zeitbereich_von();
        gib_sv_fernwaermefilter_zeitbereich_bis();
        gib_sv_fernwaermenetzfilter_netze();
        gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv();
        gib_sv_fernwaerme_auswertkonf_stoeliste();
        gib_sv_fernwaerme_auswertkonf_stoeliste_hm();
        gib_sv_fernwaerme_auswertkonf_stoeliste_filter();
        gib_sv_fernwaerme_auswertkonf_netz();
        // The value itself carries nothing; it only gives the static something to hold.
        return true;
    }();
    (void)fertig;
}
