// Process-wide questions of the electricity code: server or client of the
// server, database in use, the connection of the calling thread, the flags
// set at start-up by the electricity module, and typed reads and writes of
// its settings. The flags are plain values: written on the GUI thread at
// start-up or from settings pages, read from any thread.
#pragma once

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class CCDataBase;
class CDatenInterface;
class CSessionVars;
class QThread;
class QWidget;

// ---- access mode (mode 0, not yet set, is neither) ----
bool ist_client_modus(const CSessionVars& sv);  // mode 2
bool ist_server_modus(const CSessionVars& sv);  // mode 1

// ---- database in use: false until the database set-up says otherwise ----
bool mit_datenbank();
// The electricity database set-up: false for the driver "NODB".
void setze_mit_datenbank(bool an);
// true unless the driver is "NODB".
bool ist_datenbanktreiber(const CQString& treiber);
// The flag of the user administration.
bool mit_benutzerverwaltung_zevav();

// ---- connection of the calling thread ----
// "_" and the low 32 bits of the thread object's address in hexadecimal, at
// least 8 digits; empty for the application's thread or without a thread.
QString gib_thread_suffix(const QThread* thread);
QString gib_thread_suffix_adresse(uintptr_t adresse);

// The per-thread connections of one database: the application's thread uses
// the main connection, every other thread one connection of its own, made
// from the main connection on its first call and kept until this object
// ends. Entries belong to the thread that made them, not to its address: a
// thread started after another has ended never gets the ended thread's
// connection, even when its thread object sits at the same address.
class CThreadVerbindungen {
public:
    using FErzeuge = std::function<std::unique_ptr<CCDataBase>(const CCDataBase& haupt)>;

    // The main connection is not owned. Without erzeuge the connection is
    // made by CCDataBase's thread copy, which opens it at once.
    explicit CThreadVerbindungen(CCDataBase* haupt, FErzeuge erzeuge = FErzeuge());
    ~CThreadVerbindungen();
    CThreadVerbindungen(const CThreadVerbindungen&) = delete;
    CThreadVerbindungen& operator=(const CThreadVerbindungen&) = delete;

    CCDataBase* gib_verbindung();
    CCDataBase* gib_hauptverbindung() const { return fhaupt; }
    // Connections made for threads so far.
    size_t gib_anzahl() const;

private:
    CCDataBase* fhaupt;
    FErzeuge ferzeuge;
    mutable std::mutex fsperre;
    std::map<uint64_t, std::unique_ptr<CCDataBase>> fverbindungen;
};

// ---- site and region usage ("/Orvesta/Zevav/Verwendung_Standort_Region") ----
void setze_standort_region_verwendung(int wert);
bool verwendet_standort();  // 1
bool verwendet_region();    // 2

// ---- flags set by the electricity module ----
// The separator of the electricity CSV writers: stored in the catalogue
// unit's copy (CInfoBasis::gib_csv_trennzeichen), a plain value.
void setze_csv_separator(const CQString& separator);
void setze_csv_dezimalpunkt(bool punkt);
bool gib_csv_dezimalpunkt();
// Not owned; null when none is set.
void setze_datenschnittstelle(CDatenInterface* schnittstelle);
CDatenInterface* gib_datenschnittstelle();
void setze_summe_kunden_0_erlaubt(bool an);
bool ist_summe_kunden_0_erlaubt();
void setze_schadenserfassung_aktiv(bool an);
bool ist_schadenserfassung_aktiv();
void setze_tabellenmerker_a(bool an);
bool ist_tabellenmerker_a();
// true for the Austrian supply-interruption items (customer versions 24,
// 1, 2 and 20).
void setze_vu_merker(bool an);
bool ist_vu_merker();
bool ist_vu_merker_kundenversion(unsigned kundenversion);
// 0 COM, 1 ActiveX, 99 none.
void setze_excel_modus(int modus);
int gib_excel_modus();
// Not owned.
void setze_schadensmodul_fenster(QWidget* fenster);
QWidget* gib_schadensmodul_fenster();
// "/Privat/Import_Bearbeiter" is not 1.
bool ist_import_ohne_bearbeiter();
void setze_netzbetreiber_db_gelesen(bool an);
bool ist_netzbetreiber_db_gelesen();
void setze_netzbetreiber_geladen(bool an);
bool ist_netzbetreiber_geladen();
void setze_xml_import_merker(bool an);
bool ist_xml_import_merker();
// The fault's plausibility check re-runs at once when the station identifier
// or station text of a supply stage is edited.
void setze_sofortige_stufenpruefung(bool an);
bool ist_sofortige_stufenpruefung();

// ---- settings ----
unsigned gib_stoerungsliste_beim_start();
unsigned gib_database_binaer();
unsigned gib_erfassungsjahr();
void setze_erfassungsjahr(unsigned jahr);
unsigned gib_nls_sync_timer();
// gib_zeitformat: czeitvdn.h.
void setze_zeitformat(unsigned format);
inline bool ist_zeitformat_2() { return ist_zeitformat_millisek(); }
// Capture mode 4, and the Austrian modes 2 and 3.
inline bool ist_erfassungsmodus_4() { return ist_erfassungsmodus_i(); }
bool ist_erfassungsmodus_at();
bool ist_datenbaum_bei_start();
bool ist_dso_auswertung();
bool ist_hs_importanzeige();
bool ist_ms_importanzeige();
bool ist_ns_importanzeige();
bool ist_csv_aufl_kennzeichen();
bool ist_einlesen_vu();
bool ist_netze_virtuell_in_real();
// "/Orvesta/Unterbrocheneenergie" is 1 (default 1).
bool ist_unterbrochene_energie();
// "/Orvesta/Kundengenaueerfassung" is 1 (default 0).
bool ist_kundengenaue_erfassung();
// ---- general electricity settings (yes/no: true exactly when 1) ----
// "/Orvesta/Versorgungsmodus": stages grouped by stations (default yes).
bool ist_versorgungsmodus_us();
// "/Orvesta/Netzbenutzererfassung": network users entered (default yes).
bool ist_netzbenutzererfassung_direkt();
// "/Orvesta/Netzbenutzererfassung durch Leistung" (default no).
bool ist_netzbenutzererfassung_durch_leistung();
// "/Orvesta/Disqualgrenze VUStufe" (default no).
bool ist_disqualgrenze_je_vustufe();
// "/Orvesta/Datenuebername_vom_Anrufer" (default no).
bool ist_datenuebernahme_vom_anrufer();
// "/Orvesta/detallierteBehandlungGVU" (default yes).
bool ist_detaillierte_behandlung_gvu();
// "/Orvesta/Zevav/netzentgeltberechnen_bei_HG" (default no).
bool ist_netzentgeltberechnung_bei_hg();
// "/Privat/TYVOK_SCADA_only" (default no).
bool ist_tyvok_scada_only();
// ist_allgemeiner_monetarisierungsfaktor, gib_monetarisierungsfaktor and
// ist_vereinfachte_schadenserfassung: infobasis_einstellungen.h.
void setze_versorgungsmodus_us(const bool& an);
void setze_netzbenutzererfassung_direkt(const bool& an);
void setze_netzbenutzererfassung_durch_leistung(const bool& an);
void setze_disqualgrenze_je_vustufe(const bool& an);
void setze_datenuebernahme_vom_anrufer(const bool& an);
void setze_detaillierte_behandlung_gvu(const bool& an);
void setze_netzentgeltberechnung_bei_hg(const bool& an);
void setze_allgemeiner_monetarisierungsfaktor(const bool& an);
void setze_vereinfachte_schadenserfassung(const bool& an);
void setze_tyvok_scada_only(const bool& an);
// "/Orvesta/Monetarisierungsfaktor", stored unchanged.
void setze_monetarisierungsfaktor(const double& faktor);
// ---- further settings ----
CQString gib_konfig_zevav_netzimport();
CQString gib_csv_separator();
CQString gib_csv_separator_kopie();
QString gib_evu_zuletzt_verwendet();
int gib_netzfilter_typ();
void setze_netzfilter_jahre(const CQString& jahre);
void setze_fensteranordnung(unsigned anordnung);
void setze_anzahl_vu_in_liste(unsigned anzahl);
void setze_excel_konfiguration(bool an);
void setze_excel_konfiguration_wrap(bool an);
void setze_unterdruecke_infos(bool an);
void setze_xml_stoerungsbericht(bool an);

// ---- fault-filter settings ("/Privat/Filter/...") ----
unsigned gib_filter_fehlerartart();
unsigned gib_filter_cfehlerortart();
unsigned gib_filter_fehlerortart();
unsigned gib_filter_leitung_umspannungart();
unsigned gib_filter_snameart();
unsigned gib_filter_spannungsart();
unsigned gib_filter_statusart();
unsigned gib_filter_schaeden();
CQString gib_filter_fehlerartauswahl();
CQString gib_filter_cfehlerortauswahl();
CQString gib_filter_fehlerortauswahl_a();
CQString gib_filter_fehlerortauswahl_b();
CQString gib_filter_leitung_umspannungauswahl();
CQString gib_filter_snameauswahl();
CQString gib_filter_spannungauswahl();
unsigned gib_filter_hoehere_gewalt();
unsigned gib_filter_schaltversager();
unsigned gib_filter_vdn_relevant();
unsigned gib_filter_vu();
unsigned gib_filter_monate();
// The stored date and time; 01.01.2017 00:00:00 when none (or an unreadable
// one) is stored.
CZeitVDN gib_filter_zeitbereich_von();
CZeitVDN gib_filter_zeitbereich_bis();
bool ist_filter_zukuenftige_stoerungen();
bool ist_filter_ruskel_gemeinde();
bool ist_filter_ruskel_meldestelle();
bool ist_filter_ruskel_organisation();
bool ist_filter_ruskel_ort();
bool ist_filter_ruskel_strasse();
CQString gib_filter_ruskel_gemeindeauswahl();
CQString gib_filter_ruskel_meldestelleauswahl();
CQString gib_filter_ruskel_organisationsauswahl();
CQString gib_filter_ruskel_ortauswahl();
CQString gib_filter_ruskel_strasseauswahl();
unsigned gib_filter_ruskel_netzbereich();

// ---- small helpers ----
// Customer versions 9 and 79.
bool ist_eigene_kundenversion();
inline bool ist_immer_wahr() { return true; }
// Longest free text kept by the fault save and the text editors.
inline int gib_max_textlaenge() { return 500; }
CQString gib_zahl_text(unsigned zahl);
