// Session values and switches of the electricity code: customer version,
// Austria flag, user name, fault-import mode, capture-mode tests, factors,
// plausibility classes and a few customer switches.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <vector>

// ---- text session variables (mode rules of CSessionVars) ----
// Client: its own set; server: the selected session's set, else the
// server's own set; any other mode: empty.
CQString gib_session_string(const QString& schluessel);
// Client: sent to the server while the session is active, stored in its own
// set; server with a session: stored (and marked changed) only when it
// differs; server without: the server's set; any other mode: nothing.
void setze_session_string(const QString& schluessel, const CQString& text);

// ---- session variables of the catalogue unit ----
// The customer version: the misc object's one value
// (gib_ovmisc_kundenversion, foundation/gui/covmisc.h).
unsigned gib_kundenversion();
// The customer version is 9 or 79.
bool ist_kundenversion_9_oder_79();
// Sets it through the misc object's setze_kundenversion (which also writes
// the copy "CInfoBasis/skunden_version") and sets ist_nicht_variante_23 to
// (version != 23).
void setze_infobasis_kundenversion(unsigned version);
// "CInfoBasis/sboesterreich".
bool ist_oesterreich();
void setze_oesterreich(bool an);
// "CInfoBasis/anwender".
CQString gib_infobasis_anwender();
void setze_infobasis_anwender(const CQString& name);
// "CInfoBasis/mode_stoerungs_import".
unsigned gib_mode_stoerungs_import();
void setze_mode_stoerungs_import(unsigned modus);

// True at program start; false while the customer version is 23. The misc
// object reports its version changes through COVmiscDienste::
// setze_katalog_aktiv, whose implementation calls setze_nicht_variante_23.
bool ist_nicht_variante_23();
void setze_nicht_variante_23(bool an);

// ---- capture mode ----
bool ist_erfassungsmodus_a();  // 0 or 2
bool ist_erfassungsmodus_b();  // 1 or 3
bool ist_erfassungsmodus_i();  // 4

// ---- customer switches ----
// Customer versions 1, 5, 6, 20, 24, 25, 29.
bool ist_schadenserfassung_fest_aktiviert();
// Those versions, else the setting "/Orvesta/Vereinfachte Schadenserfassung".
bool ist_vereinfachte_schadenserfassung();
bool vereinfachte_schadenserfassung_gesetzt();
// False for customer versions 4, 12, 13, 14, 15.
bool erlaubt_plausi_klasse_3();
// True for versions 1 and 9; else the data interface's setting
// "/Orvesta/keinePruefungGVU_G3"; false without a data interface.
bool keine_pruefung_gvu_g3();
// Customer version 2 and the year is locked (users/db/sperrejahre.h, which
// also counts every year as locked while the locked years are not known).
bool ist_berichtsjahr_gesperrt(int jahr);

// ---- factors ----
// The setting "/Orvesta/Monetarisierungsfaktor" unless customer version 1 or
// 2 asks for a yearly factor: then the factor of the greatest year not after
// jahr (the smallest year's before all, 0 for an empty table).
double gib_monetarisierungsfaktor(int jahr);
// "/Orvesta/Zevav/verwende_monetarisierungsfaktor".
bool ist_allgemeiner_monetarisierungsfaktor();
// 0 for an unknown key.
double gib_netzentgeltfaktor(const CQString& schluessel);
// The table key of a (report year, operator number) pair: year, blank,
// operator number; and the factor of the pair (0 when none).
CQString gib_netzentgelt_schluessel(int jahr, const CQString& evunummer);
double gib_netzentgeltfaktor(int jahr, const CQString& evunummer);

// ---- plausibility classes ("/Orvesta/plausi_classes", "1;7;5") ----
// Class 0, then the stored numbers in their order, each once; texts that
// are no number are skipped, class 3 only while erlaubt_plausi_klasse_3.
std::vector<int> gib_plausiklassen();
bool ist_in_steuerliste(int klasse);
// Class 0 and a class already in the wanted state are left alone; else the
// text is rebuilt from the classes in use without the class, each followed
// by ";", and the class appended without one when switched on.
void setze_plausiklasse(int klasse, bool an);
// 0 "FNN", 1 "EVU", 2 "Statistik", 3 "ZUVKENN", 4 "Schaden Warnungen"; ""
// for any other number.
QString gib_plausiklassen_name(int klasse);
