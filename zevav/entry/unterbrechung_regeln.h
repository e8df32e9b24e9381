// Rules every supply-interruption row follows, without widgets: the texts
// of counts and values (99999999 shows empty), reading counts and powers
// back (empty, invalid or not positive stores 99999999), the corrections of
// begin and end when a stage is shown, the end that follows a new begin,
// whether a stage may be written, the station choice of the customer
// versions, and the transformer-class rule of customer version 2.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <cstdint>

class CVersorgungsstufen;
class CVu_base;

namespace unterbrechung_regeln {

constexpr uint32_t NICHT_GESETZT = 99999999u;
constexpr double NICHT_GESETZT_WERT = 99999999.0;

// Plain decimal; empty for 99999999.
QString anzahl_text(uint32_t anzahl);
// 'g' with six significant digits; empty for 99999999.
QString wert_text(double wert);

// A count of at least 1 when the edit calls its text valid and it converts;
// else 99999999.
uint32_t lies_anzahl(const QString& text, bool gueltig);
// A power above 0 when valid and it converts (C format, then the system
// locale); else 99999999.
double lies_leistung(const QString& text, bool gueltig);
// Any number (C format, then the system locale, then with one comma as the
// decimal separator); 99999999 when it does not convert.
double lies_zahl(const QString& text);

// Hours from begin to end when both are set and the end is later; else
// 99999999.
double dauer_stunden(const CVu_base& stufe);

// The switching-order number as its box shows it: 0 to 9 as typed, any
// other (unset, negative) "0".
QString schaltauftrag_text(int32_t nummer);
// The number of a switching-order text; 0 when it is none.
int32_t lies_schaltauftrag(const QString& text);

// Begin and end of a stage as it is shown. When the capture mode does not
// fit, a begin before the fault's begin is raised to it. An end before the
// begin (a not-set time counts as earlier than any set one) is raised to
// the begin, plus the stage's duration as it was when auto_ende is on.
// Seconds and milliseconds are kept.
struct SZeiten {
    CZeitVDN beginn;
    CZeitVDN ende;
    bool beginn_geaendert = false;
    bool ende_geaendert = false;
};
SZeiten korrigiere_zeiten(const CZeitVDN& stoerbeginn, bool modus_passend, const CZeitVDN& beginn,
                          const CZeitVDN& ende, bool auto_ende);

// A new begin takes the end along (keeping the duration) when the automatic
// end is on or the new begin lies after the end (a not-set end included).
bool ende_folgt_beginn(bool auto_ende, const CZeitVDN& neuer_beginn, const CZeitVDN& ende);

// The stage may be written: there is one, the row is editable and the
// stage's fault (if any) is not write-protected.
bool ist_schreibbar(const CVu_base* stufe, bool editierbar);

// The stations of the generator are offered: never for customer version
// 41; with mit_datenbank only while its station database is open.
bool ist_vu_stationen_verfuegbar(unsigned kundenversion, bool mit_datenbank, bool datenbank_offen);

// Whether the station selection of a row opens the generator for its stage
// and with which two flags.
struct SStationsauswahl {
    bool oeffnen = false;
    bool erstes = false;
    bool zweites = false;
};
SStationsauswahl gib_stationsauswahl(unsigned kundenversion, bool datenbank_offen);

// Customer version 2: the transformer class "EST"/"EBT" clears the VDN
// relevance and the guard; "ONT", "LVT", "WVT" or the empty class set it
// while the guard is false. Exact, case-sensitive. True when the relevance
// is to be written (relevant holds the new value).
bool trafoklasse_relevanz(const QString& klasse, bool& schutz, bool& relevant);
// The guard as a stage is attached: with counted transformers whether the
// class is "ONT", "LVT" or "WVT", else the stage's relevance.
bool trafoklasse_schutz(bool zaehlt_trafos, const QString& klasse, bool vdnrelevant);
// A counted-transformer stage whose class is none of "ONT", "LVT", "WVT"
// may not be ticked VDN-relevant.
bool ist_trafoklasse_relevant(const QString& klasse);
// "K-" 1 (customer transformer), "N-" 0 (network transformer), else vutyp.
int32_t vutyp_aus_stationskennung(const QString& kennung, int32_t vutyp);
// The transformer kind of a station identifier: "Kundentransformator",
// "Netztransformator", else "?????????" (untranslated keys).
const char* trafoart_aus_stationskennung(const QString& kennung);

}  // namespace unterbrechung_regeln
