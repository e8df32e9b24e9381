// What the two fault statistics share: the offered columns and their
// headings, the common settings and variations, the force-majeure mode,
// the walk over the loaded faults and the accumulation into the rows.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <functional>
#include <utility>
#include <vector>

class CSt_base;
class CStoerung;

namespace stoe_gemeinsam {

// Appends the offered types with their selected flags and makes the
// selected ones active.
void biete_spalten_an(CAuswertungen& a, const std::vector<std::pair<int, bool>>& angebot);

// Settings 114 ("nur" FNN relevance), 1 (method), 51 (force majeure).
void registriere_fnn_einstellung(CAuswertungen& a);
void registriere_methoden_einstellung(CAuswertungen& a);
void registriere_hg_einstellung(CAuswertungen& a);
// Variations 26 ("Woche" with its entries) and 3 ("Spannungsebene" with
// the second switch "Spannungsgruppe", on).
void registriere_zeitvariation(CAuswertungen& a);
void registriere_spannungsvariation(CAuswertungen& a);
// Clears the variations, then 2, 26 (mit_zeit), 1, 3, 6 and 7 in this order.
void registriere_grundvariationen(CAuswertungen& a, bool mit_zeit);

// Ids of the force-majeure settings (51, 52, 143, 155 to 157).
bool ist_hg_kennung(unsigned id);
// The force-majeure mode of the chosen text; bisher when no label equals it.
int32_t lies_hg_modus(const CQString& text, int32_t bisher);
// 1 all, 0 without force majeure, 9 only it, 2/3/4 only that code.
bool passt_hg_modus(const CSt_base& stoerung, int32_t modus);

// Cause code 45 to 49 or 75 to 79.
bool ist_anlass_geplant(int anlass);
// Effect code of a trip.
bool ist_auswirkung_aus(int auswirkung);
// Row of an outage-kind code: 0 to 10 ('5' to '7' join row 10 with
// nur_erster_fehlerort), -1 for anything but one known character.
int gib_ausfallart_kategorie(const QString& code, bool nur_erster_fehlerort);
// A time-slice kind of the template key (26 to 29, 39).
bool ist_zeitschnitt(int32_t stime);

// Earth-fault kinds of a fault-kind code (0 to 4, 6).
bool ist_erdschlussart(int fehlerart);
// The fault lists' cause-category filter: 55 planned, 61 unplanned, 54
// unplanned with a supply interruption (68: and no earth fault), 67
// unplanned with another interruption code (69: and no earth fault); any
// other value passes.
bool passt_stoerungskategorie(const CAuswertungen& a, const CStoerung& st, int filter);

// Walks the plain records when that list is not empty, else the full
// faults (basis is the record, st the full fault or null); stops when the
// visitor answers false.
void fuer_jede_stoerung(const std::function<bool(CSt_base* basis, CStoerung* st)>& besuche);
// Runs the step; an exception is logged with the fault's number and the
// walk goes on.
void fange_je_stoerung(CSt_base* basis, const char* methode, const std::function<void()>& schritt);
// The log line of a fault whose step threw: "Störung <number>: <reason>".
void melde_stoerungsfehler(CSt_base* basis, const char* methode, const QString& grund);

// Adds the values into the first row whose key matches (passt_zu), else
// inserts a row. ohne_null: 0 adds nothing, a 99999999 cell takes the
// value, and a new row keeps 0 as 99999999.
void addiere_in_zeile(CAuswertungen::ErgebnisMap& erg, const CASchluessel& k, const std::vector<double>& werte,
                      bool ohne_null);

}  // namespace stoe_gemeinsam
