// Settings of the district-heating sector. Each variable is built on first use and never
// destroyed; the comment names its key.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

class CQStringSteuer;

// "/Privat/Fernwaerme_Baumtab"
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_baumtab();
// "/Privat/Fernwaerme_Erfassungsjahr"
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_erfassungsjahr();
// "/Privat/Fernwaerme_ToolbarEingeblendet"
CQStringSteuer& gib_sv_fernwaerme_toolbareingeblendet();
// "/Fernwaerme-DB/DB-Treiber"
CQStringSteuer& gib_sv_fernwaerme_db_db_treiber();
// "/Fernwaerme-DB/DB-Host"
CQStringSteuer& gib_sv_fernwaerme_db_db_host();
// "/Fernwaerme-DB/DB-Name"
CQStringSteuer& gib_sv_fernwaerme_db_db_name();
// "/Fernwaerme-DB/DB-Port"
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_db_db_port();
// "/Fernwaerme-DB/DB-User"
CQStringSteuer& gib_sv_fernwaerme_db_db_user();
// "/Fernwaerme-DB/DB-Passwort"
CQStringSteuer& gib_sv_fernwaerme_db_db_passwort();
// "/Fernwaerme-DB/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_fernwaerme_db_mssql_format_zeit();
// "/Fernwaerme/DocUploadFolder"
CQStringSteuer& gib_sv_fernwaerme_docuploadfolder();
// "/Orvesta/Fernwaerme/evu_zuletzt_verwendet"
CQStringSteuer& gib_sv_fernwaerme_evu_zuletzt_verwendet();
// "/Orvesta/Fernwaerme/netz_zuletzt_verwendet"
CQStringSteuer& gib_sv_fernwaerme_netz_zuletzt_verwendet();
// "/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer"
CVariableSteuer<EBool>& gib_sv_fernwaerme_datenuebername_vom_anrufer();
// "/Orvesta/Fernwaerme/Leitsystem"
CQStringSteuer& gib_sv_fernwaerme_leitsystem();
// "/Orvesta/Fernwaerme/plausi_classes"
CQStringSteuer& gib_sv_fernwaerme_plausi_classes();
// "/Orvesta/Fernwaerme/Erfassungsmodus"
CVariableSteuer<unsigned int>& gib_sv_fernwaerme_erfassungsmodus();
// "/Privat/Fernwaerme/Dirs/ExpErhebung"
CQStringSteuer& gib_sv_fernwaerme_dirs_experhebung();
// "/Privat/Fernwaerme/Dirs/ExpNetzxml"
CQStringSteuer& gib_sv_fernwaerme_dirs_expnetzxml();
// "/Privat/Fernwaerme/Dirs/ExpStoexml"
CQStringSteuer& gib_sv_fernwaerme_dirs_expstoexml();
// "/Privat/Fernwaerme/Dirs/ImpNetzxml"
CQStringSteuer& gib_sv_fernwaerme_dirs_impnetzxml();
// "/Privat/Fernwaerme/Dirs/ImpStoexml"
CQStringSteuer& gib_sv_fernwaerme_dirs_impstoexml();
// "/Privat/FernwaermeFilter/Auswahlart"
CVariableSteuer<unsigned int>& gib_sv_fernwaermefilter_auswahlart();
// "/Privat/FernwaermeFilter/Monate"
CVariableSteuer<unsigned int>& gib_sv_fernwaermefilter_monate();
// "/Privat/FernwaermeFilter/Zukuenftige_Stoerungen_beruecksichtigen"
CVariableSteuer<EBool>& gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen();
// "/Privat/FernwaermeFilter/Filter aktiv"
CVariableSteuer<EBool>& gib_sv_fernwaermefilter_filter_aktiv();
// "/Privat/FernwaermeFilter/Zeitbereich von"
CQStringSteuer& gib_sv_fernwaermefilter_zeitbereich_von();
// "/Privat/FernwaermeFilter/Zeitbereich bis"
CQStringSteuer& gib_sv_fernwaermefilter_zeitbereich_bis();
// "/Privat/FernwaermeNetzfilter/Netze"
CQStringSteuer& gib_sv_fernwaermenetzfilter_netze();
// "/Privat/FernwaermeNetzfilter/FernwaermeNetzfilter aktiv"
CVariableSteuer<EBool>& gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv();
// "/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste"
CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste();
// "/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_HM"
CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste_hm();
// "/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_Filter"
CQStringSteuer& gib_sv_fernwaerme_auswertkonf_stoeliste_filter();
// "/Privat/Auswertung_Fernwaerme/Konfiguration/Netz"
CQStringSteuer& gib_sv_fernwaerme_auswertkonf_netz();

// Builds every setting of the district-heating sector in its order; later calls do nothing.
void registriere_fernwaerme_einstellungen();
