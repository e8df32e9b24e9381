// Settings of the water sector. Each variable is built on first use and never
// destroyed; the comment names its key.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

class CQStringSteuer;

// "/Privat/Wasser_Baumtab"
CVariableSteuer<unsigned int>& gib_sv_wasser_baumtab();
// "/Privat/Wasser_Erfassungsjahr"
CVariableSteuer<unsigned int>& gib_sv_wasser_erfassungsjahr();
// "/Privat/Wasser_ToolbarEingeblendet"
CQStringSteuer& gib_sv_wasser_toolbareingeblendet();
// "/Wasser-DB/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_wasser_db_mssql_format_zeit();
// "/Wasser-DB/DB-Host"
CQStringSteuer& gib_sv_wasser_db_db_host();
// "/Wasser-DB/DB-Name"
CQStringSteuer& gib_sv_wasser_db_db_name();
// "/Wasser-DB/DB-Port"
CVariableSteuer<unsigned int>& gib_sv_wasser_db_db_port();
// "/Wasser-DB/DB-Treiber"
CQStringSteuer& gib_sv_wasser_db_db_treiber();
// "/Wasser-DB/DB-User"
CQStringSteuer& gib_sv_wasser_db_db_user();
// "/Wasser-DB/DB-Passwort"
CQStringSteuer& gib_sv_wasser_db_db_passwort();
// "/Wasser/DocUploadFolder"
CQStringSteuer& gib_sv_wasser_docuploadfolder();
// "/Orvesta/Wasser/evu_zuletzt_verwendet"
CQStringSteuer& gib_sv_wasser_evu_zuletzt_verwendet();
// "/Orvesta/Wasser/netz_zuletzt_verwendet"
CQStringSteuer& gib_sv_wasser_netz_zuletzt_verwendet();
// "/Orvesta/Wasser/plausi_classes"
CQStringSteuer& gib_sv_wasser_plausi_classes();
// "/Orvesta/Wasser/Erfassungsmodus"
CVariableSteuer<unsigned int>& gib_sv_wasser_erfassungsmodus();
// "/Orvesta/Wasser/Datenuebername_vom_Anrufer"
CVariableSteuer<EBool>& gib_sv_wasser_datenuebername_vom_anrufer();
// "/Orvesta/Wasser/Meldungen"
CVariableSteuer<EBool>& gib_sv_wasser_meldungen();
// "/Privat/Wasser/mitGenerationWerkstoffgruppen"
CVariableSteuer<EBool>& gib_sv_wasser_mitgenerationwerkstoffgruppen();
// "/Privat/Wasser/Druckstufe"
CVariableSteuer<EBool>& gib_sv_wasser_druckstufe();
// "/Orvesta/Wasser/Leitsystem"
CQStringSteuer& gib_sv_wasser_leitsystem();
// "/Privat/Wasser/Dirs/ExpNetzxml"
CQStringSteuer& gib_sv_wasser_dirs_expnetzxml();
// "/Privat/Wasser/Dirs/ExpStoexml"
CQStringSteuer& gib_sv_wasser_dirs_expstoexml();
// "/Privat/Wasser/Dirs/ExpErhebung"
CQStringSteuer& gib_sv_wasser_dirs_experhebung();
// "/Privat/Wasser/Dirs/ImpNetzxml"
CQStringSteuer& gib_sv_wasser_dirs_impnetzxml();
// "/Privat/Wasser/Dirs/ImpStoexml"
CQStringSteuer& gib_sv_wasser_dirs_impstoexml();
// "/Privat/WasserFilter/Filter aktiv"
CVariableSteuer<EBool>& gib_sv_wasserfilter_filter_aktiv();
// "/Privat/WasserFilter/Auswahlart"
CVariableSteuer<unsigned int>& gib_sv_wasserfilter_auswahlart();
// "/Privat/WasserFilter/Monate"
CVariableSteuer<unsigned int>& gib_sv_wasserfilter_monate();
// "/Privat/WasserFilter/Zukuenftige_Stoerungen_beruecksichtigen"
CVariableSteuer<EBool>& gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen();
// "/Privat/WasserFilter/Zeitbereich von"
CQStringSteuer& gib_sv_wasserfilter_zeitbereich_von();
// "/Privat/WasserFilter/Zeitbereich bis"
CQStringSteuer& gib_sv_wasserfilter_zeitbereich_bis();
// "/Privat/WasserNetzfilter/WasserNetzfilter aktiv"
CVariableSteuer<EBool>& gib_sv_wassernetzfilter_wassernetzfilter_aktiv();
// "/Privat/WasserNetzfilter/Netze"
CQStringSteuer& gib_sv_wassernetzfilter_netze();
// "/Privat/DVGW_WASSER_Ausgabeordner"
CQStringSteuer& gib_sv_wasser_dvgw_wasser_ausgabeordner();
// "/Privat/Auswertung_Wasser/Konfiguration/Stoeliste"
CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste();
// "/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_HM"
CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste_hm();
// "/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_Filter"
CQStringSteuer& gib_sv_wasser_auswertkonf_stoeliste_filter();
// "/Privat/Auswertung_Wasser/Konfiguration/Netz"
CQStringSteuer& gib_sv_wasser_auswertkonf_netz();
// "/Privat/Auswertung_Wasser/Konfiguration/Netz_13"
CQStringSteuer& gib_sv_wasser_auswertkonf_netz_13();
// "/Privat/Auswertung_Wasser/Konfiguration/VUliste"
CQStringSteuer& gib_sv_wasser_auswertkonf_vuliste();
// "/Privat/Auswertung_Wasser/Konfiguration/Schadenliste"
CQStringSteuer& gib_sv_wasser_auswertkonf_schadenliste();
// "/Privat/Auswertung_Wasser/Konfiguration/Schadenliste_13"
CQStringSteuer& gib_sv_wasser_auswertkonf_schadenliste_13();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWRohre"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwrohre();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWArmatur"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwarmatur();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWAnschlussltg"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwanschlussltg();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Leitungsnetz"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_leitungsnetz();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWbebau"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbebau();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWbefezu"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbefezu();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGWbehave"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgwbehave();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Anschlussnetz"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_anschlussnetz();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Leitungen"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_leitungen();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_FeZu"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_fezu();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_HaVe"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_have();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anschluss"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_anschluss();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anle"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_anle();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bauteil"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_bauteil();
// "/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bau"
CQStringSteuer& gib_sv_wasser_auswertkonf_dvgw_schaeden_bau();

class CWasserInfoBasis;

// The catalogues of the water statistics, all built in this order the first time one
// of them is asked for; of two with one name, a reference by name finds the
// first.
// "Druckstufe" (network record)
CWasserInfoBasis& gib_wasserkatalog_druckstufe();
// "Stoerungsanlass" (fault record)
CWasserInfoBasis& gib_wasserkatalog_stoerungsanlass();
// "Schadensort" (damage record)
CWasserInfoBasis& gib_wasserkatalog_schadensort();
// "Schadensort_13" (damage record)
CWasserInfoBasis& gib_wasserkatalog_schadensort_13();
// "Schadensort_A" (damage record)
CWasserInfoBasis& gib_wasserkatalog_schadensort_a();
// "Schadensort_B" (damage record)
CWasserInfoBasis& gib_wasserkatalog_schadensort_b();
// "Schadensursache" (damage record)
CWasserInfoBasis& gib_wasserkatalog_schadensursache();

// Builds every setting of the water sector in its order, then
// the catalogues; later calls do nothing.
void registriere_wasser_einstellungen();
