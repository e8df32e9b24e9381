// Write operations of the fault selection filter settings ("/Privat/Filter/"),
// the test whether the stored filter restricts anything, and the texts of the
// network-area codes. The readers are in stromglobal.h.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <string>

bool ist_filter_aktiv();
void setze_filter_aktiv(bool an);
void setze_auswahlart(const unsigned& wert);
// Date-time text "dd.MM.yyyy hh:mm:ss".
void setze_zeitbereich_von(const std::string& text);
void setze_zeitbereich_bis(const std::string& text);
void setze_monate(int monate);
void setze_zukuenftige_stoerungen(bool an);

void setze_anlassart(const unsigned& wert);
void setze_auswirkungsart(const unsigned& wert);
void setze_fehlerartart(const unsigned& wert);
void setze_fehlerortart(const unsigned& wert);
void setze_spannungsart(const unsigned& wert);
void setze_ausfallart(const unsigned& wert);

void setze_anlassauswahl_a(const CQString& auswahl);
void setze_anlassauswahl_b(const CQString& auswahl);
void setze_auswirkungauswahl(const CQString& auswahl);
void setze_fehlerartauswahl(const CQString& auswahl);
void setze_fehlerortauswahl_a(const CQString& auswahl);
void setze_fehlerortauswahl_b(const CQString& auswahl);
void setze_spannungauswahl(const CQString& auswahl);
void setze_ausfallauswahl(const CQString& auswahl);

// Store the empty selection; the matching type key stays.
void loesche_anlassauswahl_a();
void loesche_anlassauswahl_b();
void loesche_auswirkungauswahl();
void loesche_fehlerartauswahl();
void loesche_fehlerortauswahl_a();
void loesche_fehlerortauswahl_b();
void loesche_spannungauswahl();
void loesche_ausfallauswahl();

void setze_statusart(const unsigned& wert);
void setze_schaeden(const unsigned& wert);
void setze_vu(const unsigned& wert);
void setze_schaltversager(const unsigned& wert);
void setze_vdn_relevant(const unsigned& wert);
void setze_hoehere_gewalt(const unsigned& wert);

void setze_leitung_umspannungart(const unsigned& wert);
void setze_cfehlerortart(const unsigned& wert);
void setze_snameart(const unsigned& wert);

void setze_ruskel_netzbereich(const unsigned& wert);
void setze_ruskel_meldestelle(bool an);
void setze_ruskel_gemeinde(bool an);
void setze_ruskel_ort(bool an);
void setze_ruskel_strasse(bool an);
void setze_ruskel_organisation(bool an);
void setze_ruskel_meldestelleauswahl(const CQString& auswahl);
void setze_ruskel_gemeindeauswahl(const CQString& auswahl);
void setze_ruskel_ortauswahl(const CQString& auswahl);
void setze_ruskel_strasseauswahl(const CQString& auswahl);
void setze_ruskel_organisationsauswahl(const CQString& auswahl);

// True when the stored filter restricts nothing: it is off, or every type
// key and code is on "all"/"no filter" (selection strings, months and the
// time range do not count). Outside customer version 2 it resets
// "Schaltversager" to 6.
bool ist_filter_neutral();

// Translated text of a "RUSKEL/Netzbereich" code 1 to 3; empty for others.
CQString gib_netzbereich_text(unsigned code);
