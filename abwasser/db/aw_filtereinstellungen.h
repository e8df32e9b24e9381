// The per-user settings of the sewage fault filter ("/Privat/AbwasserFilter/")
// and of the sewage network filter ("/Privat/AbwasserNetzfilter/"), read in
// one place: the database layer's lists (also on the loading thread) and the
// filter dialogs use these functions. They only read or write settings and
// take no lock.
#pragma once

#include "sektor/sektor_filterliste.h"

#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <set>

class QDate;

// ---- fault filter

// "Filter aktiv" equals yes.
bool gib_aw_stoerungsfilter_aktiv();
void setze_aw_stoerungsfilter_aktiv(bool aktiv);
// "Auswahlart": 0 all, 1 time range, 2 window of recent months.
unsigned int gib_aw_stoerungsfilter_auswahlart();
void setze_aw_stoerungsfilter_auswahlart(unsigned int art);
unsigned int gib_aw_stoerungsfilter_monate();
void setze_aw_stoerungsfilter_monate(unsigned int monate);
// "Zukuenftige_Stoerungen_beruecksichtigen" equals yes.
bool gib_aw_stoerungsfilter_zukuenftige();
void setze_aw_stoerungsfilter_zukuenftige(bool zukuenftige);
// The stored range bounds; a text that is no date-time gives an invalid time.
CZeitVDN gib_aw_stoerungsfilter_von();
CZeitVDN gib_aw_stoerungsfilter_bis();
// Stored as date text, a blank and time text with seconds.
void setze_aw_stoerungsfilter_von(const CZeitVDN& zeit);
void setze_aw_stoerungsfilter_bis(const CZeitVDN& zeit);

// True when the filter restricts nothing: "Filter aktiv" is no or
// "Auswahlart" is 0.
bool ist_stoerungsfilter_aus();

// The bounds of the fault-list time condition at heute for the stored mode
// (1 range, 2 window); false when there is none (filter off, another mode,
// or a range bound that cannot be read).
using SAWStoerungsfilterZeitraum = SSektorStoerungsfilterZeitraum;
bool gib_aw_stoerungsfilter_zeitraum(const QDate& heute, SAWStoerungsfilterZeitraum& zeitraum);

// ---- network filter

// "AbwasserNetzfilter aktiv" equals yes.
bool ist_aw_netzfilter_aktiv();
void setze_aw_netzfilter_aktiv(bool aktiv);
// The stored list "Netze", each id followed by ";".
QString gib_aw_netzfilter_text();
void setze_aw_netzfilter_text(const QString& text);

// The stored list as a set of ids: split at ";", the piece behind the last
// ";" ignored, blanks around a piece dropped, empty pieces and pieces that
// are no decimal number skipped.
std::set<int> gib_netzfilter_ids();
// The same for a given list text.
std::set<int> lies_aw_netzfilter_ids(const QString& text);

// Appends "id;" to the stored list unless it holds that id already.
void netzfilter_fuege_hinzu(const QString& id);
// Removes the entry of id with its ";" from the stored list.
void netzfilter_entferne(const QString& id);
// The list text operations behind the two above, on a given text.
QString netzfilter_mit(const QString& liste, const QString& id);
QString netzfilter_ohne(const QString& liste, const QString& id);
