// The per-user settings of the water fault filter ("/Privat/WasserFilter/")
// and network filter ("/Privat/WasserNetzfilter/"), read in one place: the
// database layer's lists (also on the loading thread), the module's filter
// actions and the filter dialogs use these functions. They only read or
// write settings and take no lock.
#pragma once

#include "sektor/sektor_filterliste.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <set>

class QDate;

// ---- fault filter

// "Filter aktiv" equals yes.
bool gib_wasserfilter_aktiv();
void setze_wasserfilter_aktiv(bool aktiv);
// "Auswahlart": 0 all, 1 time range, 2 window of recent months.
unsigned int gib_wasserfilter_auswahlart();
void setze_wasserfilter_auswahlart(unsigned int art);
unsigned int gib_wasserfilter_monate();
void setze_wasserfilter_monate(unsigned int monate);
// "Zukuenftige_Stoerungen_beruecksichtigen" equals yes.
bool gib_wasserfilter_zukuenftige();
void setze_wasserfilter_zukuenftige(bool zukuenftige);
// The stored range bounds; a text that is no date-time gives an invalid time.
CZeitVDN gib_wasserfilter_von();
CZeitVDN gib_wasserfilter_bis();
// Stored as text "DD.MM.YYYY hh:mm:ss".
void setze_wasserfilter_von(const QString& text);
void setze_wasserfilter_bis(const QString& text);
void setze_wasserfilter_von(const CZeitVDN& zeit);
void setze_wasserfilter_bis(const CZeitVDN& zeit);

// True when the filter restricts nothing: "Filter aktiv" is no or
// "Auswahlart" is 0.
bool ist_wasserfilter_aus();
// The same question under the module's name for it.
bool ist_wasser_stoerungsfilter_aus();

// The bounds of the fault-list time condition at heute; false when there is
// none (filter off, another mode, or a range bound that cannot be read).
bool gib_wasserfilter_zeitraum(const QDate& heute, SSektorStoerungsfilterZeitraum& zeitraum);

// ---- network filter

// Whether it is on: ist_netzfilter_aktiv (wasser/model/wasser_zugriffe.h).
void setze_wassernetzfilter_aktiv(bool aktiv);
// The stored list "Netze", each id followed by ";".
CQString gib_wassernetzfilter_netze();
void setze_wassernetzfilter_netze(const QString& text);
// The stored list as a set of ids (see lies_sektor_netzfilter_ids).
std::set<int> gib_wassernetzfilter_netzids();
// Appends "id;" to the stored list unless it holds that id already.
void fuege_wassernetzfilter_netz_hinzu(const QString& id);
// Removes the entry of id with its ";" from the stored list.
void entferne_wassernetzfilter_netz(const QString& id);
