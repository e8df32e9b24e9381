// Rules shared by the occurrence pages A and B (and the report intake
// page): which force-majeure inputs a fault gets, the postcode prefix of
// the force-majeure text, the comment limit, the EDFS classes, the end time
// after a new begin. Plain values in, plain values out; no widgets.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>

class CStoerung;

namespace eintritt_logik {

// ---- force-majeure inputs on loading (by capture mode and report year) ----
enum class EHgAnzeige {
    Rae,             // modes 2 and 3: box hidden, text line optional (non-FNN colour)
    Auswahl,         // from 2006 under the mode rule: code list and text instead of line and box
    TextPflicht,     // from 2006 without the mode rule: line mandatory on white
    Keine            // before 2006: line, its label and the box hidden
};
EHgAnzeige bestimme_hg_anzeige(bool modus_2_oder_3, unsigned jahr, bool modusregel);

// ---- force-majeure entry (flags "first" and "second" of the pages) ----
// Row 1 (second false): box unchecked, both texts emptied and disabled.
// Row 2 (both true): texts enabled and showing the fault's text; the line is
// mandatory unless in modes 2 and 3. Row 3 (second true, first false): texts
// emptied and disabled, box left as it is.
struct SHgEintrag {
    bool texte_aktiv = false;      // lineEditNaturkat and fHGtextEdit enabled
    bool box_abwaehlen = false;    // fkatastropheCheck unchecked
    bool zeile_pflicht = false;    // lineEditNaturkat mandatory
    bool text_zeigen = false;      // show the fault's text (else both emptied)
    // The fault's text becomes "": only for an edit of the user, never while
    // a fault is shown.
    bool stoerung_text_leeren = false;
};
SHgEintrag bestimme_hg_eintrag(bool erstes, bool zweites, bool modus_2_oder_3, bool beim_laden);

// ---- postcode prefix of the force-majeure text ----
// The prefix step applies for customer version 1, report year 2016 on and a
// fault with a first fault location.
bool gilt_plz_praefix(unsigned kundenversion, unsigned jahr, bool hat_fehlerort);
// "P O:" (postcode, blank, place, colon); empty when both parts are empty.
CQString bilde_plz_praefix(const CQString& plz, const CQString& ort);
// The text with the prefix in front, or the text unchanged: an empty text,
// an empty prefix, a text with a group of exactly five digits and a text
// that already begins with the prefix stay as they are, so the prefix is
// added once only.
CQString setze_plz_praefix(const CQString& text, const CQString& plz, const CQString& ort);
// Postcode and place of the fault's first fault location (postcode fplz;
// place: first part of fzwischenstat, else the municipality).
void gib_plz_und_ort(const CStoerung& stoerung, CQString& plz, CQString& ort);

// ---- comment KO ----
constexpr int MAX_KOMMENTARLAENGE = 500;
// The first 500 characters.
QString begrenze_kommentar(const QString& text);
// "12/500".
QString gib_kommentarzaehler(int laenge);
// The comment exists from report year 2024 on.
bool ist_kommentar_sichtbar(unsigned jahr);

// ---- network operator HR ----
// Mandatory in mode 4, in modes 2 and 3 from report year 2015, else not.
bool ist_hr_nb_pflicht(int modus, unsigned jahr);
// Page A: the button caption for the kind (fltg) of the first fault
// location; empty when the kind gets no button.
QString gib_hr_knopftext_a(int fltg, bool modus_2_oder_3);
// Page A: HR_NBL may be edited (fault writable, first location present).
bool ist_hr_nb_editierbar_a(bool schreibgeschuetzt, int modus, bool hat_fehlerort, int fltg);

// Entries (number to name) and preselection of the operator selection for
// the stored HR value (numbers separated by ";"): a stored value the
// operator list does not know is an entry of its own (number and name the
// value) and preselected; then every operator but the fault's own one,
// preselected when its number is one of the stored ones (any case).
struct SNetzbetreiberAuswahl {
    std::map<CQString, CQString> eintraege;
    std::map<CQString, CQString> vorauswahl;
};
SNetzbetreiberAuswahl gib_netzbetreiber_auswahl(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& namen);

// ---- EDFS classes (customer version 33) ----
// "EDFS_A" .. "EDFS_F" for the mapped cause keys, "EDFS_G" for any other.
std::string gib_edfs_klasse(const std::string& anlass);
// The key has a class A to F.
bool ist_edfs_anlass(const std::string& anlass);

// ---- begin and end (customer versions 1 and 24) ----
// The end after a new begin: the stored end when it is set and not before
// the begin, else the begin.
CZeitVDN passe_ende_an(const CZeitVDN& beginn, const CZeitVDN& ende);
// The end time is wanted: interruption code "0" and effect neither 1 nor 3.
bool ist_ende_gewuenscht(const std::string& unterbrechung_code, int auswirkung);

// ---- customer version 24 ----
// A cause 90 switches the fault's VDN relevance off.
bool schaltet_vdn_relevanz_ab(unsigned kundenversion, bool anlass_90);

// ---- flag "Verwendung für Q-Element" ----
// Only an administrator may change it (checked where it is written, not
// only by the disabled box).
bool darf_hg_verwendet_aendern();

// ---- activity lists (customer version 1) ----
// Process-wide activity texts of low and medium voltage, filled when the
// customer's table is read; empty until then. The pages only read them.
QStringList& gib_taetigkeitsliste_ns();
QStringList& gib_taetigkeitsliste_ms();

}  // namespace eintritt_logik
