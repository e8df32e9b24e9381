// Settings of the gas sector. Each variable is built on first use and never
// destroyed; the comment names its key.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

class CQStringSteuer;

// "/Privat/Gas_ToolbarEingeblendet"
CQStringSteuer& gib_sv_gas_toolbareingeblendet();
// "/Privat/Gas_Baumtab"
CVariableSteuer<unsigned int>& gib_sv_gas_baumtab();
// "/Privat/Gas_Erfassungsjahr"
CVariableSteuer<unsigned int>& gib_sv_gas_erfassungsjahr();
// "/Gas-DB/DB-Name"
CQStringSteuer& gib_sv_gas_db_db_name();
// "/Gas-DB/DB-Host"
CQStringSteuer& gib_sv_gas_db_db_host();
// "/Gas-DB/DB-User"
CQStringSteuer& gib_sv_gas_db_db_user();
// "/Gas-DB/DB-Passwort"
CQStringSteuer& gib_sv_gas_db_db_passwort();
// "/Gas-DB/DB-Treiber"
CQStringSteuer& gib_sv_gas_db_db_treiber();
// "/Gas-DB/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_gas_db_mssql_format_zeit();
// "/Gas-DB/DB-Port"
CVariableSteuer<unsigned int>& gib_sv_gas_db_db_port();
// "/Gas/DocUploadFolder"
CQStringSteuer& gib_sv_gas_docuploadfolder();
// "/Gas-DB/allesEinlesenbeiVerbindungDB"
CVariableSteuer<EBool>& gib_sv_gas_db_alleseinlesenbeiverbindungdb();
// "/Gas-DB_Zusatz/DB-Name"
CQStringSteuer& gib_sv_gas_db_zusatz_db_name();
// "/Gas-DB_Zusatz/DB-Host"
CQStringSteuer& gib_sv_gas_db_zusatz_db_host();
// "/Gas-DB_Zusatz/DB-User"
CQStringSteuer& gib_sv_gas_db_zusatz_db_user();
// "/Gas-DB_Zusatz/DB-Passwort"
CQStringSteuer& gib_sv_gas_db_zusatz_db_passwort();
// "/Gas-DB_Zusatz/DB-Treiber"
CQStringSteuer& gib_sv_gas_db_zusatz_db_treiber();
// "/Gas-DB_Zusatz/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_gas_db_zusatz_mssql_format_zeit();
// "/Gas-DB_Zusatz/DB-Schemaname"
CQStringSteuer& gib_sv_gas_db_zusatz_db_schemaname();
// "/Gas-DB_Zusatz/DB-Port"
CVariableSteuer<unsigned int>& gib_sv_gas_db_zusatz_db_port();
// "/Gas-DB_Zusatz/SYNC Timer"
CVariableSteuer<unsigned int>& gib_sv_gas_db_zusatz_sync_timer();
// "/Orvesta/Gas/evu_zuletzt_verwendet"
CQStringSteuer& gib_sv_gas_evu_zuletzt_verwendet();
// "/Orvesta/Gas/netz_zuletzt_verwendet"
CQStringSteuer& gib_sv_gas_netz_zuletzt_verwendet();
// "/Orvesta/Gas/Erfassungsmodus"
CVariableSteuer<unsigned int>& gib_sv_gas_erfassungsmodus();
// "/Orvesta/Gas/plausi_classes"
CQStringSteuer& gib_sv_gas_plausi_classes();
// "/Privat/Gas-Dirs/ImpNetzxml"
CQStringSteuer& gib_sv_gas_dirs_impnetzxml();
// "/Privat/Gas-Dirs/ImpStoexml"
CQStringSteuer& gib_sv_gas_dirs_impstoexml();
// "/Privat/Gas-Dirs/ImpStoeSAP"
CQStringSteuer& gib_sv_gas_dirs_impstoesap();
// "/Privat/Gas-Dirs/ExpNetzxml"
CQStringSteuer& gib_sv_gas_dirs_expnetzxml();
// "/Privat/Gas-Dirs/ExpStoexml"
CQStringSteuer& gib_sv_gas_dirs_expstoexml();
// "/Privat/Gas-Dirs/ExpErhebung"
CQStringSteuer& gib_sv_gas_dirs_experhebung();
// "/Privat/Gas-Dirs/ExpTagesbericht"
CQStringSteuer& gib_sv_gas_dirs_exptagesbericht();
// "/Privat/Meldungen"
CVariableSteuer<EBool>& gib_sv_gas_meldungen();
// "/Privat/Gasversorgungsgebiet"
CVariableSteuer<EBool>& gib_sv_gasversorgungsgebiet();
// "/Orvesta/Gas/Datenuebername_vom_Anrufer"
CVariableSteuer<EBool>& gib_sv_gas_datenuebername_vom_anrufer();
// "/Orvesta/Gas/Schadenserfassung"
CVariableSteuer<EBool>& gib_sv_gas_schadenserfassung();
// "/Orvesta/Gas/Altdatenerfassung"
CVariableSteuer<EBool>& gib_sv_gas_altdatenerfassung();
// "/Orvesta/Gas/GIS_Import_Anzeige"
CVariableSteuer<EBool>& gib_sv_gas_gis_import_anzeige();
// "/Orvesta/Gas/Leitsystem"
CQStringSteuer& gib_sv_gas_leitsystem();
// "/Orvesta/Gas/Druckstufe"
CVariableSteuer<EBool>& gib_sv_gas_druckstufe();
// "/Privat/Auswertung_Gas/Konfiguration/Meldliste"
CQStringSteuer& gib_sv_gas_auswertkonf_meldliste();
// "/Privat/Auswertung_Gas/Konfiguration/Meldliste_HM"
CQStringSteuer& gib_sv_gas_auswertkonf_meldliste_hm();
// "/Privat/Auswertung_Gas/Konfiguration/Stoeliste"
CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste();
// "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM"
CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste_hm();
// "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter"
CQStringSteuer& gib_sv_gas_auswertkonf_stoeliste_filter();
// "/Privat/GasFilter/Filter aktiv"
CVariableSteuer<EBool>& gib_sv_gasfilter_filter_aktiv();
// "/Privat/GasFilter/Auswahlart"
CVariableSteuer<unsigned int>& gib_sv_gasfilter_auswahlart();
// "/Privat/GasFilter/Monate"
CVariableSteuer<unsigned int>& gib_sv_gasfilter_monate();
// "/Privat/GasFilter/Zeitbereich von"
CQStringSteuer& gib_sv_gasfilter_zeitbereich_von();
// "/Privat/GasFilter/Zeitbereich bis"
CQStringSteuer& gib_sv_gasfilter_zeitbereich_bis();
// "/Privat/GasFilter/Zukuenftige_Stoerungen_beruecksichtigen"
CVariableSteuer<EBool>& gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen();
// "/Privat/GasNetzfilter/Netze"
CQStringSteuer& gib_sv_gasnetzfilter_netze();
// "/Privat/GasNetzfilter/Jahre"
CQStringSteuer& gib_sv_gasnetzfilter_jahre();
// "/Privat/GasNetzfilter/GasNetzfilter Typ"
CVariableSteuer<int>& gib_sv_gasnetzfilter_gasnetzfilter_typ();
// "/Privat/GasNetzfilter/GasNetzfilter aktiv"
CVariableSteuer<EBool>& gib_sv_gasnetzfilter_gasnetzfilter_aktiv();
// "/Privat/BNA_GAS_Ausgabeordner"
CQStringSteuer& gib_sv_gas_bna_gas_ausgabeordner();
// "/Privat/GasConfigordner"
CQStringSteuer& gib_sv_gasconfigordner();
// "/Privat/DVGW_GAS_Ausgabeordner"
CQStringSteuer& gib_sv_gas_dvgw_gas_ausgabeordner();
// "/Privat/BNAGASDatei"
CQStringSteuer& gib_sv_gas_bnagasdatei();
// "/Privat/KontierungsfilterGas/Abrechungsnummer"
CQStringSteuer& gib_sv_gas_kontierungsfiltergas_abrechungsnummer();
// "/Privat/KontierungsfilterGas/Abrechungsbeschreibung"
CQStringSteuer& gib_sv_gas_kontierungsfiltergas_abrechungsbeschreibung();
// "/Privat/KontierungsfilterGas/Nummer"
CQStringSteuer& gib_sv_gas_kontierungsfiltergas_nummer();
// "/Privat/KontierungsfilterGas/Kontierungsbeschreibung"
CQStringSteuer& gib_sv_gas_kontierungsfiltergas_kontierungsbeschreibung();
// "/Privat/KontierungsfilterGas/Verantwortlich"
CQStringSteuer& gib_sv_gas_kontierungsfiltergas_verantwortlich();
// "/Privat/auto_gasvu_beginn_huvanto"
CQStringSteuer& gib_sv_gas_auto_gasvu_beginn_huvanto();
// "/Privat/auto_gasvu_ende_huvanto"
CQStringSteuer& gib_sv_gas_auto_gasvu_ende_huvanto();
// "/Privat/Auswertung_Gas/Konfiguration/Netz"
CQStringSteuer& gib_sv_gas_auswertkonf_netz();
// "/Privat/Auswertung_Gas/Konfiguration/Odorierung"
CQStringSteuer& gib_sv_gas_auswertkonf_odorierung();
// "/Privat/Auswertung_Gas/Konfiguration/StoelisteKunde"
CQStringSteuer& gib_sv_gas_auswertkonf_stoelistekunde();
// "/Privat/Auswertung_Gas/Konfiguration/StoelisteLTGHAS"
CQStringSteuer& gib_sv_gas_auswertkonf_stoelisteltghas();
// "/Privat/Auswertung_Gas/Konfiguration/StoelisteAnlage"
CQStringSteuer& gib_sv_gas_auswertkonf_stoelisteanlage();
// "/Privat/Auswertung_Gas/Konfiguration/Disqual"
CQStringSteuer& gib_sv_gas_auswertkonf_disqual();
// "/Privat/Auswertung_Gas/Konfiguration/DVGW_Vlth"
CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_vlth();
// "/Privat/Auswertung_Gas/Konfiguration/DVGW_Alth"
CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_alth();
// "/Privat/Auswertung_Gas/Konfiguration/DVGW_Hlth"
CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_hlth();
// "/Privat/Auswertung_Gas/Konfiguration/DVGW_H16lth"
CQStringSteuer& gib_sv_gas_auswertkonf_dvgw_h16lth();
// "/Privat/Auswertung_Gas/Konfiguration/VUliste"
CQStringSteuer& gib_sv_gas_auswertkonf_vuliste();
// "/Privat/Auswertung_Gas/Konfiguration/Schadenliste"
CQStringSteuer& gib_sv_gas_auswertkonf_schadenliste();
// "/Privat/Auswertung_Gas/Konfiguration/Geruchsmeldungen"
CQStringSteuer& gib_sv_gas_auswertkonf_geruchsmeldungen();
// "/Privat/Auswertung_Gas/Konfiguration/Ereignisse_KU"
CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_ku();
// "/Privat/Auswertung_Gas/Konfiguration/Ereignisse_GTA"
CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_gta();
// "/Privat/Auswertung_Gas/Konfiguration/Ereignisse_LTG"
CQStringSteuer& gib_sv_gas_auswertkonf_ereignisse_ltg();
// "/Privat/Auswertung_Gas/Konfiguration/Bestand_HA"
CQStringSteuer& gib_sv_gas_auswertkonf_bestand_ha();
// "/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL"
CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gal();
// "/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL16"
CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gal16();
// "/Privat/Auswertung_Gas/Konfiguration/Bestand_GTA"
CQStringSteuer& gib_sv_gas_auswertkonf_bestand_gta();
// "/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL1"
CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_hal1();
// "/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL2"
CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_hal2();
// "/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP1"
CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_mop1();
// "/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP2"
CQStringSteuer& gib_sv_gas_auswertkonf_oevgw_mop2();
// "/Privat/Auswertung_Gas/Konfiguration/PlausiStoerung"
CQStringSteuer& gib_sv_gas_auswertkonf_plausistoerung();
// "/Privat/Auswertung_Gas/Konfiguration/PlausiNetz"
CQStringSteuer& gib_sv_gas_auswertkonf_plausinetz();
// "/Privat/Auswertung_Gas/Konfiguration/PlausiOdo"
CQStringSteuer& gib_sv_gas_auswertkonf_plausiodo();

class CGasInfoBasis;

// The catalogues of the gas statistics, all built in this order the first time one
// of them is asked for; of two with one name, a reference by name finds the
// first.
// "Druckstufe" (network record CGasNetz)
CGasInfoBasis& gib_gaskatalog_druckstufe();
// "Meldungsinhalt" (fault record CGasStoerung)
CGasInfoBasis& gib_gaskatalog_meldungsinhalt();
// "Alarmplan" (fault record)
CGasInfoBasis& gib_gaskatalog_alarmplan();
// "Stoerungsanlass" (fault record)
CGasInfoBasis& gib_gaskatalog_stoerungsanlass();
// "Stoerungsanlass_Pelm" (fault record)
CGasInfoBasis& gib_gaskatalog_stoerungsanlass_pelm();
// "Stoerungsanlass_Huvanto" (fault record)
CGasInfoBasis& gib_gaskatalog_stoerungsanlass_huvanto();
// "Stoerungsauswirkung" (fault record)
CGasInfoBasis& gib_gaskatalog_stoerungsauswirkung();
// "Versorgungsunterbrechung" (fault record)
CGasInfoBasis& gib_gaskatalog_versorgungsunterbrechung();
// "Druckstufe" (fault record)
CGasInfoBasis& gib_gaskatalog_druckstufe_2();
// "Unfall/Schaden" (fault record)
CGasInfoBasis& gib_gaskatalog_unfall_schaden();
// "Unfallort" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallort();
// "Unfallart" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallart();
// "Unfallart_OE" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallart_oe();
// "Versorgungsart" (fault record)
CGasInfoBasis& gib_gaskatalog_versorgungsart();
// "Unfallursache_E" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallursache_e();
// "Unfallursache_K" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallursache_k();
// "Unfallursache_OE" (fault record)
CGasInfoBasis& gib_gaskatalog_unfallursache_oe();
// "Anlagenart_E" (fault record)
CGasInfoBasis& gib_gaskatalog_anlagenart_e();
// "Anlagenart_K" (fault record)
CGasInfoBasis& gib_gaskatalog_anlagenart_k();
// "Anlagenteile" (fault record)
CGasInfoBasis& gib_gaskatalog_anlagenteile();
// "Anlagenart_OE" (fault record)
CGasInfoBasis& gib_gaskatalog_anlagenart_oe();
// "Rohrmaterial" (fault record)
CGasInfoBasis& gib_gaskatalog_rohrmaterial();
// "Rohrmaterial_OE" (fault record)
CGasInfoBasis& gib_gaskatalog_rohrmaterial_oe();
// "Nennweite" (fault record)
CGasInfoBasis& gib_gaskatalog_nennweite();
// "Schadensursache" (fault record)
CGasInfoBasis& gib_gaskatalog_schadensursache();
// "Stoerungsort" (fault record)
CGasInfoBasis& gib_gaskatalog_stoerungsort();
// "MOP" (fault record)
CGasInfoBasis& gib_gaskatalog_mop();
// "Nominaldurchmesser" (fault record)
CGasInfoBasis& gib_gaskatalog_nominaldurchmesser();
// "Material" (fault record)
CGasInfoBasis& gib_gaskatalog_material();
// "Baujahr" (fault record)
CGasInfoBasis& gib_gaskatalog_baujahr();
// "Ereignisursache" (fault record)
CGasInfoBasis& gib_gaskatalog_ereignisursache();
// "Erstmeldung" (fault record)
CGasInfoBasis& gib_gaskatalog_erstmeldung();
// "Leckagegroesse" (fault record)
CGasInfoBasis& gib_gaskatalog_leckagegroesse();
// "Bauteil" (fault record)
CGasInfoBasis& gib_gaskatalog_bauteil();
// "Speicherart" (fault record)
CGasInfoBasis& gib_gaskatalog_speicherart();
// "Armaturengruppe" (fault record)
CGasInfoBasis& gib_gaskatalog_armaturengruppe();
// "Molchstation" (fault record)
CGasInfoBasis& gib_gaskatalog_molchstation();
// "Betriebsgelaende" (fault record)
CGasInfoBasis& gib_gaskatalog_betriebsgelaende();
// "Gebaeudeart" (fault record)
CGasInfoBasis& gib_gaskatalog_gebaeudeart();
// "Schadensort" (damage record CGasSchaden)
CGasInfoBasis& gib_gaskatalog_schadensort();
// "Schadensursache" (damage record)
CGasInfoBasis& gib_gaskatalog_schadensursache_2();
// "Grund_OE" (damage record)
CGasInfoBasis& gib_gaskatalog_grund_oe();
// "Werkstoff_OE" (damage record)
CGasInfoBasis& gib_gaskatalog_werkstoff_oe();
// "Druckstufe_OE" (damage record)
CGasInfoBasis& gib_gaskatalog_druckstufe_oe();
// "Fehlerursache_HUVANTO" (damage record)
CGasInfoBasis& gib_gaskatalog_fehlerursache_huvanto();

// Builds every setting of the gas sector in its order, then
// the catalogues; later calls do nothing.
void registriere_gas_einstellungen();
