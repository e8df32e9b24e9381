// Registration of the electricity settings: one accessor per key, each
// variable built on first call.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

#include <string>

class CQString;
class CQStringSteuer;

// Electricity module.
CVariableSteuer<unsigned int>& gib_sv_privat_baumtab();  // "/Privat/Baumtab"
CVariableSteuer<unsigned int>& gib_sv_privat_erfassungsjahr();  // "/Privat/Erfassungsjahr"
CQStringSteuer& gib_sv_privat_toolbareingeblendet();  // "/Privat/ToolbarEingeblendet"
CVariableSteuer<int>& gib_sv_privat_zevav_datenbaum_breite();  // "/Privat/Zevav/Datenbaum/Breite_Datenbaum"

// Electricity database connection.
CQStringSteuer& gib_sv_database_mssql_format_zeit();  // "/Database/MSSQL-Format_Zeit"
CVariableSteuer<EBool>& gib_sv_privat_einlesen_vu();  // "/Privat/Einlesen-VU"
CQStringSteuer& gib_sv_database_db_ssl_ca();  // "/Database/DB-SSL-CA"
CQStringSteuer& gib_sv_database_db_ssl_cert();  // "/Database/DB-SSL-Cert"
CQStringSteuer& gib_sv_database_db_ssl_cipher();  // "/Database/DB-SSL-Cipher"
CQStringSteuer& gib_sv_database_db_ssl_key();  // "/Database/DB-SSL-Key"
CVariableSteuer<EBool>& gib_sv_database_netze_virtuell_in_real();  // "/Database/Netze_Virtuell_in_Real"
CVariableSteuer<unsigned int>& gib_sv_database_binaer();  // "/Database/binaer"
CQStringSteuer& gib_sv_database_db_host();  // "/Database/DB-Host"
CQStringSteuer& gib_sv_database_db_name();  // "/Database/DB-Name"
CVariableSteuer<unsigned int>& gib_sv_database_db_port();  // "/Database/DB-Port"
CQStringSteuer& gib_sv_database_db_treiber();  // "/Database/DB-Treiber"
CVariableSteuer<EBool>& gib_sv_privat_db_verbindung();  // "/Privat/DB-Verbindung"
CQStringSteuer& gib_sv_database_db_passwort();  // "/Database/DB-Passwort"
CQStringSteuer& gib_sv_database_db_user();  // "/Database/DB-User"
CVariableSteuer<unsigned int>& gib_sv_database_temptable();  // "/Database/temptable"

// Database import.
CVariableSteuer<unsigned int>& gib_sv_orvesta_xml_import_multi_window();  // "/Orvesta/XML_Import_multi_window"
CVariableSteuer<unsigned int>& gib_sv_orvesta_xml_split_limit();  // "/Orvesta/XML_split_limit"

// Catalogues: entries that the sub-catalogue links of one reading of the
// statistics definition file may add (each program its own value).
CVariableSteuer<unsigned int>& gib_sv_orvesta_limit_katalogeintraege();  // "/Orvesta/limit_katalogeintraege"

// Network filter.
CQStringSteuer& gib_sv_privat_netzfilter_jahre();  // "/Privat/Netzfilter/Jahre"
CQStringSteuer& gib_sv_privat_netzfilter_netze();  // "/Privat/Netzfilter/Netze"
CVariableSteuer<EBool>& gib_sv_privat_netzfilter_netzfilter_aktiv();  // "/Privat/Netzfilter/Netzfilter aktiv"
CVariableSteuer<int>& gib_sv_privat_netzfilter_netzfilter_typ();  // "/Privat/Netzfilter/Netzfilter Typ"

// Control-system (NLS) database.
CQStringSteuer& gib_sv_nls_database_mssql_format_zeit();  // "/NLS_Database/MSSQL-Format_Zeit"
CQStringSteuer& gib_sv_nls_database_db_host();  // "/NLS_Database/DB-Host"
CQStringSteuer& gib_sv_nls_database_db_name();  // "/NLS_Database/DB-Name"
CVariableSteuer<unsigned int>& gib_sv_nls_database_db_port();  // "/NLS_Database/DB-Port"
CQStringSteuer& gib_sv_nls_database_db_schemaname();  // "/NLS_Database/DB-Schemaname"
CQStringSteuer& gib_sv_nls_database_db_treiber();  // "/NLS_Database/DB-Treiber"
CQStringSteuer& gib_sv_nls_database_db_passwort();  // "/NLS_Database/DB-Passwort"
CVariableSteuer<unsigned int>& gib_sv_nls_database_sync_timer();  // "/NLS_Database/SYNC Timer"
CQStringSteuer& gib_sv_nls_database_db_user();  // "/NLS_Database/DB-User"

// Usage options, program folders, remembered file locations.
CVariableSteuer<EBool>& gib_sv_privat_verwendung_ns_bezugsnetz();  // "/Privat/Verwendung_NS_Bezugsnetz"
CVariableSteuer<EBool>& gib_sv_privat_tyvok_scada_only();  // "/Privat/TYVOK_SCADA_only"
CVariableSteuer<EBool>& gib_sv_privat_vuauto_anzeige_stufe();  // "/Privat/vuauto_anzeige_stufe"
CQStringSteuer& gib_sv_orvesta_ordnerbnakonvert();  // "/Orvesta/OrdnerBNAKonvert"
CVariableSteuer<EBool>& gib_sv_orvesta_datenuebername_vom_anrufer();  // "/Orvesta/Datenuebername_vom_Anrufer"
CQStringSteuer& gib_sv_privat_dirs_einlesennetzbin();  // "/Privat/Dirs/EinlesenNetzbin"
CQStringSteuer& gib_sv_privat_dirs_einlesenstoebin();  // "/Privat/Dirs/EinlesenStoebin"
CQStringSteuer& gib_sv_orvesta_ordnerjava();  // "/Orvesta/OrdnerJava"
CQStringSteuer& gib_sv_orvesta_abteilungsbezeichnung();  // "/Orvesta/Abteilungsbezeichnung"
CQStringSteuer& gib_sv_privat_dirs_bna_excel();  // "/Privat/Dirs/BNA_Excel"
CQStringSteuer& gib_sv_privat_dirs_expecg();  // "/Privat/Dirs/ExpECG"
CQStringSteuer& gib_sv_privat_dirs_expnetzvdnxml();  // "/Privat/Dirs/ExpNetzVDNxml"
CQStringSteuer& gib_sv_privat_dirs_expstoevdnxml();  // "/Privat/Dirs/ExpStoeVDNxml"
CQStringSteuer& gib_sv_privat_dirs_expcvs();  // "/Privat/Dirs/Expcvs"
CQStringSteuer& gib_sv_privat_dirs_impvadroexcel();  // "/Privat/Dirs/ImpVadroExcel"
CQStringSteuer& gib_sv_privat_dirs_impnetzvdnbin();  // "/Privat/Dirs/ImpNetzVDNbin"
CQStringSteuer& gib_sv_privat_dirs_impnetzvdnxml();  // "/Privat/Dirs/ImpNetzVDNxml"
CQStringSteuer& gib_sv_privat_dirs_impstoevadrogrevtal();  // "/Privat/Dirs/ImpStoeVadroGrevtal"
CQStringSteuer& gib_sv_privat_dirs_impstoesapcsv();  // "/Privat/Dirs/ImpStoeSAPcsv"
CQStringSteuer& gib_sv_privat_dirs_impstoevdnbin();  // "/Privat/Dirs/ImpStoeVDNbin"
CQStringSteuer& gib_sv_privat_dirs_impstoevdnxml();  // "/Privat/Dirs/ImpStoeVDNxml"
CQStringSteuer& gib_sv_orvesta_leitsystem();  // "/Orvesta/Leitsystem"
CQStringSteuer& gib_sv_orvesta_ticker();  // "/Orvesta/Ticker"

// Menu rebuild: browsing tips, optional buttons of the Tools toolbar.
CVariableSteuer<EBool>& gib_sv_privat_verhalten_stoerungstabulator();  // "/Privat/Verhalten_Stoerungstabulator"
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_importiere_netz();  // "/Privat/Toolbar/Zevav/Button_Importiere_Netz"
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_importiere_stoerung();  // "/Privat/Toolbar/Zevav/Button_Importiere_Stoerung"
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_exportiere_netz();  // "/Privat/Toolbar/Zevav/Button_Exportiere_Netz"
CVariableSteuer<EBool>& gib_sv_privat_toolbar_zevav_button_exportiere_stoerung();  // "/Privat/Toolbar/Zevav/Button_Exportiere_Stoerung"

// Fault selection filter.
CVariableSteuer<unsigned int>& gib_sv_privat_filter_anlassart();  // "/Privat/Filter/Anlassart"
CQStringSteuer& gib_sv_privat_filter_anlassauswahl_a();  // "/Privat/Filter/Anlassauswahl A"
CQStringSteuer& gib_sv_privat_filter_anlassauswahl_b();  // "/Privat/Filter/Anlassauswahl B"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_auswahlart();  // "/Privat/Filter/Auswahlart"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ausfallart();  // "/Privat/Filter/Ausfallart"
CQStringSteuer& gib_sv_privat_filter_ausfallauswahl();  // "/Privat/Filter/Ausfallauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_auswirkungsart();  // "/Privat/Filter/Auswirkungsart"
CQStringSteuer& gib_sv_privat_filter_auswirkungauswahl();  // "/Privat/Filter/Auswirkungauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_fehlerartart();  // "/Privat/Filter/Fehlerartart"
CQStringSteuer& gib_sv_privat_filter_fehlerartauswahl();  // "/Privat/Filter/Fehlerartauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_cfehlerortart();  // "/Privat/Filter/CFehlerortart"
CQStringSteuer& gib_sv_privat_filter_cfehlerortauswahl();  // "/Privat/Filter/CFehlerortauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_fehlerortart();  // "/Privat/Filter/FehlerOrtart"
CQStringSteuer& gib_sv_privat_filter_fehlerortauswahl_a();  // "/Privat/Filter/Fehlerortauswahl A"
CQStringSteuer& gib_sv_privat_filter_fehlerortauswahl_b();  // "/Privat/Filter/Fehlerortauswahl B"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_gemeinde();  // "/Privat/Filter/RUSKEL/Gemeinde"
CQStringSteuer& gib_sv_privat_filter_ruskel_gemeindeauswahl();  // "/Privat/Filter/RUSKEL/Gemeindeauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_hoehere_gewalt();  // "/Privat/Filter/Hoehere Gewalt"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_leitung_umspannungart();  // "/Privat/Filter/Leitung-Umspannungart"
CQStringSteuer& gib_sv_privat_filter_leitung_umspannungauswahl();  // "/Privat/Filter/Leitung-Umspannungauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_meldestelle();  // "/Privat/Filter/RUSKEL/Meldestelle"
CQStringSteuer& gib_sv_privat_filter_ruskel_meldestelleauswahl();  // "/Privat/Filter/RUSKEL/Meldestelleauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_monate();  // "/Privat/Filter/Monate"
CVariableSteuer<EBool>& gib_sv_privat_filter_zukuenftige_stoerungen_beruecksichtigen();  // "/Privat/Filter/Zukuenftige_Stoerungen_beruecksichtigen"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_netzbereich();  // "/Privat/Filter/RUSKEL/Netzbereich"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_organisation();  // "/Privat/Filter/RUSKEL/Organisation"
CQStringSteuer& gib_sv_privat_filter_ruskel_organisationsauswahl();  // "/Privat/Filter/RUSKEL/Organisationsauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_ort();  // "/Privat/Filter/RUSKEL/Ort"
CQStringSteuer& gib_sv_privat_filter_ruskel_ortauswahl();  // "/Privat/Filter/RUSKEL/Ortauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_schaeden();  // "/Privat/Filter/Schaeden"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_schaltversager();  // "/Privat/Filter/Schaltversager"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_snameart();  // "/Privat/Filter/SNameart"
CQStringSteuer& gib_sv_privat_filter_snameauswahl();  // "/Privat/Filter/SNameauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_spannungsart();  // "/Privat/Filter/Spannungsart"
CQStringSteuer& gib_sv_privat_filter_spannungauswahl();  // "/Privat/Filter/Spannungauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_statusart();  // "/Privat/Filter/Statusart"
CVariableSteuer<EBool>& gib_sv_privat_filter_filter_aktiv();  // "/Privat/Filter/Filter aktiv"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_ruskel_strasse();  // "/Privat/Filter/RUSKEL/strasse"
CQStringSteuer& gib_sv_privat_filter_ruskel_strasseauswahl();  // "/Privat/Filter/RUSKEL/Strasseauswahl"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_vdn_relevant();  // "/Privat/Filter/VDN-relevant"
CVariableSteuer<unsigned int>& gib_sv_privat_filter_vu();  // "/Privat/Filter/VU"
CQStringSteuer& gib_sv_privat_filter_zeitbereich_bis();  // "/Privat/Filter/Zeitbereich bis"
CQStringSteuer& gib_sv_privat_filter_zeitbereich_von();  // "/Privat/Filter/Zeitbereich von"

// Stored evaluation configurations.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_zuvkenn();  // "/Privat/Auswertung/Konfiguration/Zuvkenn"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste();  // "/Privat/Auswertung/Konfiguration/Stoeliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_filter();  // "/Privat/Auswertung/Konfiguration/Stoeliste_Filter"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_hm();  // "/Privat/Auswertung/Konfiguration/Stoeliste_HM"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeliste_su();  // "/Privat/Auswertung/Konfiguration/Stoeliste_SU"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnanetz();  // "/Privat/Auswertung/Konfiguration/BNANetz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnastoe();  // "/Privat/Auswertung/Konfiguration/BNAStoe"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_bnacompstoe();  // "/Privat/Auswertung/Konfiguration/BNACompStoe"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_q_element();  // "/Privat/Auswertung/Konfiguration/Q-Element"

// BNetzA conversion.
CQStringSteuer& gib_sv_privat_bna_ausgabeordner();  // "/Privat/BNA_Ausgabeordner"
CQStringSteuer& gib_sv_privat_configordner();  // "/Privat/Configordner"

// Document folder.
CQStringSteuer& gib_sv_orvesta_docuploadfolder();  // "/Orvesta/DocUploadFolder"

// Responsible persons and accounting (customer version 24).
CVariableSteuer<EBool>& gib_sv_privat_kontierung_mit_filter();  // "/Privat/Kontierung mit Filter"
CVariableSteuer<EBool>& gib_sv_privat_vorgabe_verantwortlicher();  // "/Privat/Vorgabe Verantwortlicher"
CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_hs();  // "/Privat/Auftragsverantwortlicher_HS"
CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_ms();  // "/Privat/Auftragsverantwortlicher_MS"
CVariableSteuer<std::string>& gib_sv_privat_auftragsverantwortlicher_ns();  // "/Privat/Auftragsverantwortlicher_NS"
CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_hs();  // "/Privat/Verantwortlicher_HS"
CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_ms();  // "/Privat/Verantwortlicher_MS"
CVariableSteuer<std::string>& gib_sv_privat_verantwortlicher_ns();  // "/Privat/Verantwortlicher_NS"

// BNetzA additional data.
CQStringSteuer& gib_sv_privat_bnadatei();  // "/Privat/BNADatei"

// Accounting filter (customer version 24).
CQStringSteuer& gib_sv_privat_kontierungsfilter_abrechungsbeschreibung();  // "/Privat/Kontierungsfilter/Abrechungsbeschreibung"
CQStringSteuer& gib_sv_privat_kontierungsfilter_abrechungsnummer();  // "/Privat/Kontierungsfilter/Abrechungsnummer"
CQStringSteuer& gib_sv_privat_kontierungsfilter_kontierungsbeschreibung();  // "/Privat/Kontierungsfilter/Kontierungsbeschreibung"
CQStringSteuer& gib_sv_privat_kontierungsfilter_nummer();  // "/Privat/Kontierungsfilter/Nummer"
CQStringSteuer& gib_sv_privat_kontierungsfilter_verantwortlich();  // "/Privat/Kontierungsfilter/Verantwortlich"

// Supply-interruption generators.
CQStringSteuer& gib_sv_privat_auto_vu_beginn();  // "/Privat/auto_vu_beginn"
CQStringSteuer& gib_sv_privat_auto_vu_ende();  // "/Privat/auto_vu_ende"
CQStringSteuer& gib_sv_privat_auto_vu_beginn_huvanto();  // "/Privat/auto_vu_beginn_huvanto"
CQStringSteuer& gib_sv_privat_auto_vu_ende_huvanto();  // "/Privat/auto_vu_ende_huvanto"

// Supply-interruption checks and site/region usage.
CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt();  // "/Orvesta/Zevav/VU/summe_kunden_0_erlaubt"
CVariableSteuer<int>& gib_sv_orvesta_zevav_verwendung_standort_region();  // "/Orvesta/Zevav/Verwendung_Standort_Region"

// Austrian regulator survey.
CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vuv_melde_ns_stoerungen();  // "/Orvesta/Zevav/VUV/Melde_NS_Stoerungen"
CQStringSteuer& gib_sv_orvesta_zevav_vuv_netzbetreibernummer();  // "/Orvesta/Zevav/VUV/Netzbetreibernummer"
CVariableSteuer<EBool>& gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden();  // "/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden"

// Stored evaluation configurations.
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_netz();  // "/Privat/Auswertung/Konfiguration/Netz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe1();  // "/Privat/Auswertung/Konfiguration/Stoe1"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe2();  // "/Privat/Auswertung/Konfiguration/Stoe2"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoe3();  // "/Privat/Auswertung/Konfiguration/Stoe3"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_feort();  // "/Privat/Auswertung/Konfiguration/FEort"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqual();  // "/Privat/Auswertung/Konfiguration/Disqual"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualkumuliert();  // "/Privat/Auswertung/Konfiguration/DisqualKumuliert"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualegebiet();  // "/Privat/Auswertung/Konfiguration/DisqualEGebiet"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualnc();  // "/Privat/Auswertung/Konfiguration/DisqualNC"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualgemeinde();  // "/Privat/Auswertung/Konfiguration/DisqualGemeinde"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualgemeinde_oskilnetz();  // "/Privat/Auswertung/Konfiguration/DisqualGemeinde_OskilNetz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualamt_oskilnetz();  // "/Privat/Auswertung/Konfiguration/DisqualAmt_OskilNetz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqualkreis_oskilnetz();  // "/Privat/Auswertung/Konfiguration/DisqualKreis_OskilNetz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disq1();  // "/Privat/Auswertung/Konfiguration/Disq1"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_feort2();  // "/Privat/Auswertung/Konfiguration/FEort2"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_disqtyvok();  // "/Privat/Auswertung/Konfiguration/DisqTYVOK"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_artfeort();  // "/Privat/Auswertung/Konfiguration/ArtFEort"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ausdauer();  // "/Privat/Auswertung/Konfiguration/Ausdauer"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_errlist();  // "/Privat/Auswertung/Konfiguration/Errlist"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_nerrlist();  // "/Privat/Auswertung/Konfiguration/NErrlist"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_p_netz_fe();  // "/Privat/Auswertung/Konfiguration/p_netz_fe"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_k_netz_fe();  // "/Privat/Auswertung/Konfiguration/k_netz_fe"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_betreiber();  // "/Privat/Auswertung/Konfiguration/Betreiber"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_statliste();  // "/Privat/Auswertung/Konfiguration/Statliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schadenliste();  // "/Privat/Auswertung/Konfiguration/Schadenliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schadenliste_hm();  // "/Privat/Auswertung/Konfiguration/Schadenliste_HM"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schaeden();  // "/Privat/Auswertung/Konfiguration/Schaeden"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_regeln();  // "/Privat/Auswertung/Konfiguration/Regeln"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_fortliste();  // "/Privat/Auswertung/Konfiguration/Fortliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_auftragliste();  // "/Privat/Auswertung/Konfiguration/Auftragliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schutzliste();  // "/Privat/Auswertung/Konfiguration/Schutzliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_vu_liste();  // "/Privat/Auswertung/Konfiguration/VU-Liste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste();  // "/Privat/Auswertung/Konfiguration/Meldliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste_filter();  // "/Privat/Auswertung/Konfiguration/Meldliste_Filter"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_meldliste_hm();  // "/Privat/Auswertung/Konfiguration/Meldliste_HM"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_vu1();  // "/Privat/Auswertung/Konfiguration/VU1"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgnetz();  // "/Privat/Auswertung/Konfiguration/ECGNetz"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgvuliste();  // "/Privat/Auswertung/Konfiguration/ECGVUListe"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_ecgdisqual();  // "/Privat/Auswertung/Konfiguration/ECGDisqual"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_schaderrlist();  // "/Privat/Auswertung/Konfiguration/SchadErrlist"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoegemeindeliste();  // "/Privat/Auswertung/Konfiguration/StoeGemeindeliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoepgliste();  // "/Privat/Auswertung/Konfiguration/StoePGliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_stoeegebietliste();  // "/Privat/Auswertung/Konfiguration/StoeEGebietliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_spgeinbruchliste();  // "/Privat/Auswertung/Konfiguration/SpgEinbruchliste"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_region();  // "/Privat/Auswertung/Konfiguration/Region"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_standort();  // "/Privat/Auswertung/Konfiguration/Standort"
CQStringSteuer& gib_sv_privat_auswertung_konfiguration_mittlanzahlvu();  // "/Privat/Auswertung/Konfiguration/MittlAnzahlVU"
CVariableSteuer<EBool>& gib_sv_privat_alle_stoerungen_updaten();  // "/Privat/Alle_Stoerungen_Updaten"

// Path of the BNetzA additional-data file. A non-empty path without the
// extension ".xml" (any case) gets it appended, and the lengthened path is
// stored back. With mit_pruefung a missing file is marked in the returned
// text (not in the stored value).
CQString gib_bna_datei(bool mit_pruefung = false);
void setze_bna_datei(const CQString& pfad);

// Responsible-person values: three texts joined by tabs, per voltage level
// (1 = low, 2 = medium, any other = high). Field numbers 1 to 3 read the
// fault's key, 4 to 6 the job order's; a missing field reads as empty.
std::string gib_verantwortlicher_feld(int ebene, int feldnummer);
void setze_verantwortlicher(int ebene, bool auftrag, const std::string& feld1,
                            const std::string& feld2, const std::string& feld3);

// Makes sure every electricity setting is registered; later calls do nothing.
void registriere_strom_einstellungen();
