// Settings of the sewage sector. Each variable is built on first use and never
// destroyed; the comment names its key.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"

class CQStringSteuer;

// "/Privat/Abwasser_Baumtab"
CVariableSteuer<unsigned int>& gib_sv_abwasser_baumtab();
// "/Privat/Abwasser_Erfassungsjahr"
CVariableSteuer<unsigned int>& gib_sv_abwasser_erfassungsjahr();
// "/Privat/Abwasser_ToolbarEingeblendet"
CQStringSteuer& gib_sv_abwasser_toolbareingeblendet();
// "/Abwasser-DB/DB-Treiber"
CQStringSteuer& gib_sv_abwasser_db_db_treiber();
// "/Abwasser-DB/DB-Host"
CQStringSteuer& gib_sv_abwasser_db_db_host();
// "/Abwasser-DB/DB-Name"
CQStringSteuer& gib_sv_abwasser_db_db_name();
// "/Abwasser-DB/DB-Port"
CVariableSteuer<unsigned int>& gib_sv_abwasser_db_db_port();
// "/Abwasser-DB/DB-User"
CQStringSteuer& gib_sv_abwasser_db_db_user();
// "/Abwasser-DB/DB-Passwort"
CQStringSteuer& gib_sv_abwasser_db_db_passwort();
// "/Abwasser-DB/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_abwasser_db_mssql_format_zeit();
// "/Abwasser/DocUploadFolder"
CQStringSteuer& gib_sv_abwasser_docuploadfolder();
// "/Orvesta/Abwasser/evu_zuletzt_verwendet"
CQStringSteuer& gib_sv_abwasser_evu_zuletzt_verwendet();
// "/Orvesta/Abwasser/netz_zuletzt_verwendet"
CQStringSteuer& gib_sv_abwasser_netz_zuletzt_verwendet();
// "/Orvesta/Abwasser/Datenuebername_vom_Anrufer"
CVariableSteuer<EBool>& gib_sv_abwasser_datenuebername_vom_anrufer();
// "/Orvesta/Abwasser/Leitsystem"
CQStringSteuer& gib_sv_abwasser_leitsystem();
// "/Orvesta/Abwasser/plausi_classes"
CQStringSteuer& gib_sv_abwasser_plausi_classes();
// "/Orvesta/Abwasser/Erfassungsmodus"
CVariableSteuer<unsigned int>& gib_sv_abwasser_erfassungsmodus();
// "/Privat/Abwasser/Dirs/ExpErhebung"
CQStringSteuer& gib_sv_abwasser_dirs_experhebung();
// "/Privat/Abwasser/Dirs/ExpNetzxml"
CQStringSteuer& gib_sv_abwasser_dirs_expnetzxml();
// "/Privat/Abwasser/Dirs/ExpStoexml"
CQStringSteuer& gib_sv_abwasser_dirs_expstoexml();
// "/Privat/Abwasser/Dirs/ImpNetzxml"
CQStringSteuer& gib_sv_abwasser_dirs_impnetzxml();
// "/Privat/Abwasser/Dirs/ImpStoexml"
CQStringSteuer& gib_sv_abwasser_dirs_impstoexml();
// "/Privat/AbwasserFilter/Auswahlart"
CVariableSteuer<unsigned int>& gib_sv_abwasserfilter_auswahlart();
// "/Privat/AbwasserFilter/Monate"
CVariableSteuer<unsigned int>& gib_sv_abwasserfilter_monate();
// "/Privat/AbwasserFilter/Zukuenftige_Stoerungen_beruecksichtigen"
CVariableSteuer<EBool>& gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen();
// "/Privat/AbwasserFilter/Filter aktiv"
CVariableSteuer<EBool>& gib_sv_abwasserfilter_filter_aktiv();
// "/Privat/AbwasserFilter/Zeitbereich von"
CQStringSteuer& gib_sv_abwasserfilter_zeitbereich_von();
// "/Privat/AbwasserFilter/Zeitbereich bis"
CQStringSteuer& gib_sv_abwasserfilter_zeitbereich_bis();
// "/Privat/AbwasserNetzfilter/Netze"
CQStringSteuer& gib_sv_abwassernetzfilter_netze();
// "/Privat/AbwasserNetzfilter/AbwasserNetzfilter aktiv"
CVariableSteuer<EBool>& gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv();
// "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste"
CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste();
// "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_HM"
CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste_hm();
// "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_Filter"
CQStringSteuer& gib_sv_abwasser_auswertkonf_stoeliste_filter();
// "/Privat/Auswertung_Abwasser/Konfiguration/Netz"
CQStringSteuer& gib_sv_abwasser_auswertkonf_netz();

// Look-ups of the settings above that the sector's pages and dialogs share
// (the electricity sector has its own of the plain names).
unsigned int gib_aw_erfassungsjahr();
void setze_aw_erfassungsjahr(unsigned int jahr);
CQString gib_aw_evu_zuletzt_verwendet();
void setze_aw_evu_zuletzt_verwendet(const CQString& evunr);
CQString gib_aw_netz_zuletzt_verwendet();
void setze_aw_netz_zuletzt_verwendet(const CQString& netz_nr);
// "/Orvesta/Abwasser/Datenuebername_vom_Anrufer" is on.
bool ist_aw_datenuebernahme_vom_anrufer();

// Builds every setting of the sewage sector in its order; later calls do nothing.
void registriere_abwasser_einstellungen();
