// The per-user settings of the district-heating fault filter
// ("/Privat/FernwaermeFilter/") and network filter
// ("/Privat/FernwaermeNetzfilter/"), read in one place: the database layer's
// lists (also on the loading thread), the module's filter actions and the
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
bool gib_fw_filter_aktiv();
void setze_fw_filter_aktiv(bool aktiv);
// "Auswahlart": 0 all, 1 time range, 2 window of recent months.
unsigned int gib_fw_filter_auswahlart();
void setze_fw_filter_auswahlart(unsigned int art);
unsigned int gib_fw_filter_monate();
void setze_fw_filter_monate(unsigned int monate);
// "Zukuenftige_Stoerungen_beruecksichtigen" equals yes.
bool gib_fw_filter_zukuenftige();
void setze_fw_filter_zukuenftige(bool zukuenftige);
// The stored range bounds; a text that is no date-time gives an invalid time.
CZeitVDN gib_fw_filter_zeit_von();
CZeitVDN gib_fw_filter_zeit_bis();
// Stored as text "DD.MM.YYYY hh:mm:ss".
void setze_fw_filter_zeit_von(const QString& text);
void setze_fw_filter_zeit_bis(const QString& text);
void setze_fw_filter_zeit_von(const CZeitVDN& zeit);
void setze_fw_filter_zeit_bis(const CZeitVDN& zeit);

// True when the time filter restricts nothing: "Filter aktiv" is no or
// "Auswahlart" is 0.
bool ist_fw_zeitfilter_aus();
// The same question as the fault filter dialog answers it.
bool ist_fehlerfilter_inaktiv();

// The bounds of the fault-list time condition at heute; false when there is
// none (filter off, another mode, or a range bound that cannot be read).
bool gib_fw_filter_zeitraum(const QDate& heute, SSektorStoerungsfilterZeitraum& zeitraum);

// ---- network filter

// "FernwaermeNetzfilter aktiv" equals yes.
bool gib_fw_netzfilter_aktiv();
bool ist_fw_netzfilter_aktiv();
void setze_fw_netzfilter_aktiv(bool aktiv);
// The stored list "Netze", each id followed by ";".
QString gib_fw_netzfilter_netze();
void setze_fw_netzfilter_netze(const QString& text);
// The stored list as a set of ids (see lies_sektor_netzfilter_ids).
std::set<int> gib_fw_netzfilter_ids();
// Appends "id;" to the stored list unless it holds that id already.
void fuege_fw_netzfilter_netz_hinzu(const QString& id);
// Removes the entry of id with its ";" from the stored list.
void entferne_fw_netzfilter_netz(const QString& id);
