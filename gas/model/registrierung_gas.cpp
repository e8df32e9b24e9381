#include "gas/model/registrierung_gas.h"

#include "gas/model/cgasinfobasis.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

CQStringSteuer& gib_sv_gas_toolbareingeblendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas_ToolbarEingeblendet"), "-1", CQString("1 wenn die Toolbar eingeblendet ist"), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_baumtab()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Gas_Baumtab", 0u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_erfassungsjahr()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/Gas_Erfassungsjahr", 0u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_db_name()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/DB-Name"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_db_host()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_db_user()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/DB-User"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_db_passwort()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_db_treiber()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_mssql_format_zeit()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_db_db_port()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Gas-DB/DB-Port", 99999999u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_docuploadfolder()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas/DocUploadFolder"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_db_alleseinlesenbeiverbindungdb()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Gas-DB/allesEinlesenbeiVerbindungDB", E_JA, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_name()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-Name"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_host()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-Host"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_user()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-User"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_passwort()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-Passwort"), "", CQString("Kennwort des Datenbank Benutzers"), true);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_treiber()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-Treiber"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_mssql_format_zeit()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/MSSQL-Format_Zeit"), "yyyy-MM-dd", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_db_zusatz_db_schemaname()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Gas-DB_Zusatz/DB-Schemaname"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_db_zusatz_db_port()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Gas-DB_Zusatz/DB-Port", 99999999u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_db_zusatz_sync_timer()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Gas-DB_Zusatz/SYNC Timer", 3600000u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_evu_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Gas/evu_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_netz_zuletzt_verwendet()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Gas/netz_zuletzt_verwendet"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gas_erfassungsmodus()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Orvesta/Gas/Erfassungsmodus", 1u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_plausi_classes()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Gas/plausi_classes"), "0", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_impnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ImpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_impstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ImpStoexml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_impstoesap()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ImpStoeSAP"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_expnetzxml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ExpNetzxml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_expstoexml()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ExpStoexml"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_experhebung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ExpErhebung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dirs_exptagesbericht()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Gas-Dirs/ExpTagesbericht"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_meldungen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Meldungen", E_JA, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gasversorgungsgebiet()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Gasversorgungsgebiet", E_JA, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_datenuebername_vom_anrufer()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/Datenuebername_vom_Anrufer", E_NEIN, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_schadenserfassung()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/Schadenserfassung", E_NEIN, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_altdatenerfassung()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/Altdatenerfassung", E_NEIN, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_gis_import_anzeige()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/GIS_Import_Anzeige", E_JA, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_leitsystem()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Orvesta/Gas/Leitsystem"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gas_druckstufe()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/Druckstufe", E_JA, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_meldliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Meldliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_meldliste_hm()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Meldliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Stoeliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste_hm()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste_filter()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gasfilter_filter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/GasFilter/Filter aktiv", E_JA, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gasfilter_auswahlart()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/GasFilter/Auswahlart", 0u, "", "");
    return *variable;
}

CVariableSteuer<unsigned int>& gib_sv_gasfilter_monate()
{
    static auto* variable =
        new CVariableSteuer<unsigned int>("/Privat/GasFilter/Monate", 3u, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gasfilter_zeitbereich_von()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/GasFilter/Zeitbereich von"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gasfilter_zeitbereich_bis()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/GasFilter/Zeitbereich bis"), "01.01.2008 00:00:00", CQString(""), false);
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/GasFilter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gasnetzfilter_netze()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/GasNetzfilter/Netze"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gasnetzfilter_jahre()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/GasNetzfilter/Jahre"), "", CQString(""), false);
    return *variable;
}

CVariableSteuer<int>& gib_sv_gasnetzfilter_gasnetzfilter_typ()
{
    static auto* variable =
        new CVariableSteuer<int>("/Privat/GasNetzfilter/GasNetzfilter Typ", 0, "", "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_gasnetzfilter_gasnetzfilter_aktiv()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/GasNetzfilter/GasNetzfilter aktiv", E_NEIN, "", "");
    return *variable;
}

CQStringSteuer& gib_sv_gas_bna_gas_ausgabeordner()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/BNA_GAS_Ausgabeordner"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gasconfigordner()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/GasConfigordner"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_dvgw_gas_ausgabeordner()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/DVGW_GAS_Ausgabeordner"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_bnagasdatei()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/BNAGASDatei"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_kontierungsfiltergas_abrechungsnummer()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/KontierungsfilterGas/Abrechungsnummer"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_kontierungsfiltergas_abrechungsbeschreibung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/KontierungsfilterGas/Abrechungsbeschreibung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_kontierungsfiltergas_nummer()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/KontierungsfilterGas/Nummer"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_kontierungsfiltergas_kontierungsbeschreibung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/KontierungsfilterGas/Kontierungsbeschreibung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_kontierungsfiltergas_verantwortlich()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/KontierungsfilterGas/Verantwortlich"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auto_gasvu_beginn_huvanto()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/auto_gasvu_beginn_huvanto"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auto_gasvu_ende_huvanto()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/auto_gasvu_ende_huvanto"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_netz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Netz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_odorierung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Odorierung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoelistekunde()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteKunde"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoelisteltghas()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteLTGHAS"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_stoelisteanlage()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteAnlage"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_disqual()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Disqual"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_vlth()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/DVGW_Vlth"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_alth()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/DVGW_Alth"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_hlth()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/DVGW_Hlth"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_h16lth()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/DVGW_H16lth"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_vuliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/VUliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_schadenliste()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Schadenliste"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_geruchsmeldungen()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Geruchsmeldungen"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_ku()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Ereignisse_KU"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_gta()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Ereignisse_GTA"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_ltg()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Ereignisse_LTG"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_bestand_ha()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Bestand_HA"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gal()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gal16()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL16"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gta()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/Bestand_GTA"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_hal1()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL1"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_hal2()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL2"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_mop1()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP1"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_mop2()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP2"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_plausistoerung()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/PlausiStoerung"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_plausinetz()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/PlausiNetz"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_gas_auswertkonf_plausiodo()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Auswertung_Gas/Konfiguration/PlausiOdo"), "", CQString(""), false);
    return *variable;
}

namespace {

const char* const katalognamen[] = {
    "Druckstufe",
    "Meldungsinhalt",
    "Alarmplan",
    "Stoerungsanlass",
    "Stoerungsanlass_Pelm",
    "Stoerungsanlass_Huvanto",
    "Stoerungsauswirkung",
    "Versorgungsunterbrechung",
    "Druckstufe",
    "Unfall/Schaden",
    "Unfallort",
    "Unfallart",
    "Unfallart_OE",
    "Versorgungsart",
    "Unfallursache_E",
    "Unfallursache_K",
    "Unfallursache_OE",
    "Anlagenart_E",
    "Anlagenart_K",
    "Anlagenteile",
    "Anlagenart_OE",
    "Rohrmaterial",
    "Rohrmaterial_OE",
    "Nennweite",
    "Schadensursache",
    "Stoerungsort",
    "MOP",
    "Nominaldurchmesser",
    "Material",
    "Baujahr",
    "Ereignisursache",
    "Erstmeldung",
    "Leckagegroesse",
    "Bauteil",
    "Speicherart",
    "Armaturengruppe",
    "Molchstation",
    "Betriebsgelaende",
    "Gebaeudeart",
    "Schadensort",
    "Schadensursache",
    "Grund_OE",
    "Werkstoff_OE",
    "Druckstufe_OE",
    "Fehlerursache_HUVANTO",
};

constexpr size_t anzahl_kataloge = sizeof(katalognamen) / sizeof(katalognamen[0]);

// Built all at once so that the registry always holds them in this order;
// never destroyed.
CGasInfoBasis* const* kataloge()
{
    static CGasInfoBasis* const* liste = [] {
        auto** neu = new CGasInfoBasis*[anzahl_kataloge];
        for (size_t i = 0; i < anzahl_kataloge; ++i) neu[i] = new CGasInfoBasis(CQString(katalognamen[i]));
        return neu;
    }();
    return liste;
}

}  // namespace

CGasInfoBasis& gib_gaskatalog_druckstufe()
{
    return *kataloge()[0];
}

CGasInfoBasis& gib_gaskatalog_meldungsinhalt()
{
    return *kataloge()[1];
}

CGasInfoBasis& gib_gaskatalog_alarmplan()
{
    return *kataloge()[2];
}

CGasInfoBasis& gib_gaskatalog_stoerungsanlass()
{
    return *kataloge()[3];
}

CGasInfoBasis& gib_gaskatalog_stoerungsanlass_pelm()
{
    return *kataloge()[4];
}

CGasInfoBasis& gib_gaskatalog_stoerungsanlass_huvanto()
{
    return *kataloge()[5];
}

CGasInfoBasis& gib_gaskatalog_stoerungsauswirkung()
{
    return *kataloge()[6];
}

CGasInfoBasis& gib_gaskatalog_versorgungsunterbrechung()
{
    return *kataloge()[7];
}

CGasInfoBasis& gib_gaskatalog_druckstufe_2()
{
    return *kataloge()[8];
}

CGasInfoBasis& gib_gaskatalog_unfall_schaden()
{
    return *kataloge()[9];
}

CGasInfoBasis& gib_gaskatalog_unfallort()
{
    return *kataloge()[10];
}

CGasInfoBasis& gib_gaskatalog_unfallart()
{
    return *kataloge()[11];
}

CGasInfoBasis& gib_gaskatalog_unfallart_oe()
{
    return *kataloge()[12];
}

CGasInfoBasis& gib_gaskatalog_versorgungsart()
{
    return *kataloge()[13];
}

CGasInfoBasis& gib_gaskatalog_unfallursache_e()
{
    return *kataloge()[14];
}

CGasInfoBasis& gib_gaskatalog_unfallursache_k()
{
    return *kataloge()[15];
}

CGasInfoBasis& gib_gaskatalog_unfallursache_oe()
{
    return *kataloge()[16];
}

CGasInfoBasis& gib_gaskatalog_anlagenart_e()
{
    return *kataloge()[17];
}

CGasInfoBasis& gib_gaskatalog_anlagenart_k()
{
    return *kataloge()[18];
}

CGasInfoBasis& gib_gaskatalog_anlagenteile()
{
    return *kataloge()[19];
}

CGasInfoBasis& gib_gaskatalog_anlagenart_oe()
{
    return *kataloge()[20];
}

CGasInfoBasis& gib_gaskatalog_rohrmaterial()
{
    return *kataloge()[21];
}

CGasInfoBasis& gib_gaskatalog_rohrmaterial_oe()
{
    return *kataloge()[22];
}

CGasInfoBasis& gib_gaskatalog_nennweite()
{
    return *kataloge()[23];
}

CGasInfoBasis& gib_gaskatalog_schadensursache()
{
    return *kataloge()[24];
}

CGasInfoBasis& gib_gaskatalog_stoerungsort()
{
    return *kataloge()[25];
}

CGasInfoBasis& gib_gaskatalog_mop()
{
    return *kataloge()[26];
}

CGasInfoBasis& gib_gaskatalog_nominaldurchmesser()
{
    return *kataloge()[27];
}

CGasInfoBasis& gib_gaskatalog_material()
{
    return *kataloge()[28];
}

CGasInfoBasis& gib_gaskatalog_baujahr()
{
    return *kataloge()[29];
}

CGasInfoBasis& gib_gaskatalog_ereignisursache()
{
    return *kataloge()[30];
}

CGasInfoBasis& gib_gaskatalog_erstmeldung()
{
    return *kataloge()[31];
}

CGasInfoBasis& gib_gaskatalog_leckagegroesse()
{
    return *kataloge()[32];
}

CGasInfoBasis& gib_gaskatalog_bauteil()
{
    return *kataloge()[33];
}

CGasInfoBasis& gib_gaskatalog_speicherart()
{
    return *kataloge()[34];
}

CGasInfoBasis& gib_gaskatalog_armaturengruppe()
{
    return *kataloge()[35];
}

CGasInfoBasis& gib_gaskatalog_molchstation()
{
    return *kataloge()[36];
}

CGasInfoBasis& gib_gaskatalog_betriebsgelaende()
{
    return *kataloge()[37];
}

CGasInfoBasis& gib_gaskatalog_gebaeudeart()
{
    return *kataloge()[38];
}

CGasInfoBasis& gib_gaskatalog_schadensort()
{
    return *kataloge()[39];
}

CGasInfoBasis& gib_gaskatalog_schadensursache_2()
{
    return *kataloge()[40];
}

CGasInfoBasis& gib_gaskatalog_grund_oe()
{
    return *kataloge()[41];
}

CGasInfoBasis& gib_gaskatalog_werkstoff_oe()
{
    return *kataloge()[42];
}

CGasInfoBasis& gib_gaskatalog_druckstufe_oe()
{
    return *kataloge()[43];
}

CGasInfoBasis& gib_gaskatalog_fehlerursache_huvanto()
{
    return *kataloge()[44];
}

void registriere_gas_einstellungen()
{
    static const bool fertig = [] {
        gib_sv_gas_toolbareingeblendet();
        gib_sv_gas_baumtab();
        gib_sv_gas_erfassungsjahr();
        gib_sv_gas_db_db_name();
        gib_sv_gas_db_db_host();
        gib_sv_gas_db_db_user();
        gib_sv_gas_db_db_passwort();
        gib_sv_gas_db_db_treiber();
        gib_sv_gas_db_mssql_format_zeit();
        gib_sv_gas_db_db_port();
        gib_sv_gas_docuploadfolder();
        gib_sv_gas_db_alleseinlesenbeiverbindungdb();
        gib_sv_gas_db_zusatz_db_name();
        gib_sv_gas_db_zusatz_db_host();
        gib_sv_gas_db_zusatz_db_user();
        gib_sv_gas_db_zusatz_db_passwort();
        gib_sv_gas_db_zusatz_db_treiber();
        gib_sv_gas_db_zusatz_mssql_format_zeit();
        gib_sv_gas_db_zusatz_db_schemaname();
        gib_sv_gas_db_zusatz_db_port();
        gib_sv_gas_db_zusatz_sync_timer();
        gib_sv_gas_evu_zuletzt_verwendet();
        gib_sv_gas_netz_zuletzt_verwendet();
        gib_sv_gas_erfassungsmodus();
        gib_sv_gas_plausi_classes();
        gib_sv_gas_dirs_impnetzxml();
        gib_sv_gas_dirs_impstoexml();
        gib_sv_gas_dirs_impstoesap();
        gib_sv_gas_dirs_expnetzxml();
        gib_sv_gas_dirs_expstoexml();
        gib_sv_gas_dirs_experhebung();
        gib_sv_gas_dirs_exptagesbericht();
        gib_sv_gas_meldungen();
        gib_sv_gasversorgungsgebiet();
        gib_sv_gas_datenuebername_vom_anrufer();
        gib_sv_gas_schadenserfassung();
        gib_sv_gas_altdatenerfassung();
        gib_sv_gas_gis_import_anzeige();
        gib_sv_gas_leitsystem();
        gib_sv_gas_druckstufe();
        gib_sv_gas_auswertkonf_meldliste();
        gib_sv_gas_auswertkonf_meldliste_hm();
        gib_sv_gas_auswertkonf_stoeliste();
        gib_sv_gas_auswertkonf_stoeliste_hm();
        gib_sv_gas_auswertkonf_stoeliste_filter();
        gib_sv_gasfilter_filter_aktiv();
        gib_sv_gasfilter_auswahlart();
        gib_sv_gasfilter_monate();
        gib_sv_gasfilter_zeitbereich_von();
        gib_sv_gasfilter_zeitbereich_bis();
        gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen();
        gib_sv_gasnetzfilter_netze();
        gib_sv_gasnetzfilter_jahre();
        gib_sv_gasnetzfilter_gasnetzfilter_typ();
        gib_sv_gasnetzfilter_gasnetzfilter_aktiv();
        gib_sv_gas_bna_gas_ausgabeordner();
        gib_sv_gasconfigordner();
        gib_sv_gas_dvgw_gas_ausgabeordner();
        gib_sv_gas_bnagasdatei();
        gib_sv_gas_kontierungsfiltergas_abrechungsnummer();
        gib_sv_gas_kontierungsfiltergas_abrechungsbeschreibung();
        gib_sv_gas_kontierungsfiltergas_nummer();
        gib_sv_gas_kontierungsfiltergas_kontierungsbeschreibung();
        gib_sv_gas_kontierungsfiltergas_verantwortlich();
        gib_sv_gas_auto_gasvu_beginn_huvanto();
        gib_sv_gas_auto_gasvu_ende_huvanto();
        gib_sv_gas_auswertkonf_netz();
        gib_sv_gas_auswertkonf_odorierung();
        gib_sv_gas_auswertkonf_stoelistekunde();
        gib_sv_gas_auswertkonf_stoelisteltghas();
        gib_sv_gas_auswertkonf_stoelisteanlage();
        gib_sv_gas_auswertkonf_disqual();
        gib_sv_gas_auswertkonf_dvgw_vlth();
        gib_sv_gas_auswertkonf_dvgw_alth();
        gib_sv_gas_auswertkonf_dvgw_hlth();
        gib_sv_gas_auswertkonf_dvgw_h16lth();
        gib_sv_gas_auswertkonf_vuliste();
        gib_sv_gas_auswertkonf_schadenliste();
        gib_sv_gas_auswertkonf_geruchsmeldungen();
        gib_sv_gas_auswertkonf_ereignisse_ku();
        gib_sv_gas_auswertkonf_ereignisse_gta();
        gib_sv_gas_auswertkonf_ereignisse_ltg();
        gib_sv_gas_auswertkonf_bestand_ha();
        gib_sv_gas_auswertkonf_bestand_gal();
        gib_sv_gas_auswertkonf_bestand_gal16();
        gib_sv_gas_auswertkonf_bestand_gta();
        gib_sv_gas_auswertkonf_oevgw_hal1();
        gib_sv_gas_auswertkonf_oevgw_hal2();
        gib_sv_gas_auswertkonf_oevgw_mop1();
        gib_sv_gas_auswertkonf_oevgw_mop2();
        gib_sv_gas_auswertkonf_plausistoerung();
        gib_sv_gas_auswertkonf_plausinetz();
        gib_sv_gas_auswertkonf_plausiodo();
        kataloge();
        return true;
    }();
    (void)fertig;
}
