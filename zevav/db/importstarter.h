// Entry points of the import/export jobs: each builds the job window, lets
// its set-up start the worker and shows the window modally until it closes.
// The callers have chosen the values and checked the rights already.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

// The electricity module's update of its network-dependent actions after a
// database load; empty while the module is absent.
void setze_netzaktionen_hook(std::function<void()> hook);

// True when the load was cancelled.
bool starte_db_einlesen();
void starte_db_speichern();
// True when the job ended without an error and was not cancelled.
bool starte_netze_xml_einlesen(const CQString& datei);
void starte_strukturen_xml_einlesen(const CQString& datei);
bool starte_stoerungen_xml_einlesen(const CQString& datei);
void starte_stoerungen_excel_einlesen(const CQString& datei);
void starte_netze_excel_einlesen(const CQString& datei);
void starte_schaeden_einlesen(const CQString& datei);
void starte_anwenderverwaltung_einlesen(const CQString& datei);
void starte_sap_ns_stoerungen_einlesen(const CQString& datei);
void starte_psi_stoerungen_einlesen(const CQString& datei);
void starte_netze_stoerungen_fnn_exportieren(const CQString& datei, int jahr, const CQString& auswahl);
void starte_netze_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl);
void starte_strukturen_exportieren(const CQString& datei, int jahr, unsigned format,
                                   const CQString& auswahl);
void starte_stoerungen_exportieren(const CQString& datei, int jahr, unsigned format,
                                   const CQString& auswahl);
void starte_schaeden_exportieren(const CQString& datei, int jahr, bool tauschformat,
                                 const CQString& auswahl);
void starte_anwenderverwaltung_exportieren(const CQString& datei);
void starte_schaltversager_csv_exportieren(const CQString& datei);
void starte_csv_exportieren(const CQString& datei, int schema);
void starte_stoerungen_csv_exportieren(const CQString& datei, int schema);
void starte_fehlerorte_csv_exportieren(const CQString& datei, int schema);
void starte_versorgungsstufen_csv_exportieren(const CQString& datei, int schema);
void starte_vadro_stromkreise_importieren(const CQString& datei);
void starte_vadro_ms_trafos_importieren(const CQString& datei);
void starte_vadro_hs_trafos_importieren(const CQString& datei);
void starte_vadro_stationen_importieren(const CQString& datei);
void starte_vadro_gebietsservice_importieren(const CQString& datei);
void starte_netze_kopieren(int jahr, bool ueberschreiben);
void starte_anonymisieren(const CQString& datei, unsigned jahr, int art);
void starte_stoerungen_jahr_loeschen(int jahr);
void starte_netze_binaer_einlesen(const CQString& datei);
void starte_stoerungen_binaer_einlesen(const CQString& datei);
