// The per-user settings of the gas fault filter ("/Privat/GasFilter/") and
// of the gas net filter ("/Privat/GasNetzfilter/"), read in one place: the
// database layer's loads (on the loading thread) and the filter dialogs use
// these readers. They only read or write settings and take no lock.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <set>

// ---- fault filter

// "Filter aktiv" equals yes.
bool gib_stoerungsfilter_aktiv();
void setze_stoerungsfilter_aktiv(bool aktiv);
// "Auswahlart": 0 all, 1 time range, 2 dynamic window.
unsigned int gib_stoerungsfilter_auswahlart();
void setze_stoerungsfilter_auswahlart(unsigned int art);
unsigned int gib_stoerungsfilter_monate();
void setze_stoerungsfilter_monate(unsigned int monate);
// "Zukuenftige_Stoerungen_beruecksichtigen" equals yes.
bool gib_stoerungsfilter_zukuenftige();
void setze_stoerungsfilter_zukuenftige(bool zukuenftige);
// The stored range bounds; a text CZeitVDN cannot read gives an invalid
// time and an error line in the log.
CZeitVDN gib_stoerungsfilter_von();
CZeitVDN gib_stoerungsfilter_bis();
void setze_stoerungsfilter_von(const std::string& text);
void setze_stoerungsfilter_bis(const std::string& text);
// No time restriction: the master switch is off or the mode is 0.
bool ist_stoerungsfilter_ungefiltert();

// The bounds of the fault-list time condition at heute for the stored mode
// (1 range, 2 window); false when there is none (mode 0 or other, or a
// range bound that cannot be read).
struct SStoerungsfilterZeitraum {
    CZeitVDN von;
    CZeitVDN bis;
    // Mode 2 with future faults: only the lower bound counts, exclusive.
    bool ohne_ende = false;
};
bool gib_stoerungsfilter_zeitraum(const QDate& heute, SStoerungsfilterZeitraum& zeitraum);

// ---- net filter

// "GasNetzfilter aktiv" holds 1.
bool ist_gas_netzfilter_aktiv();
void setze_gas_netzfilter_aktiv(bool aktiv);
// "GasNetzfilter Typ": 0 none, 1 nets, 2 years.
int gib_gas_netzfilter_typ();
void setze_gas_netzfilter_typ(int typ);
QString gib_gas_netzfilter_netztext();
QString gib_gas_netzfilter_jahrtext();
void setze_gas_netzfilter_netztext(const QString& text);
void setze_gas_netzfilter_jahrtext(const QString& text);
// The stored lists as numbers.
std::set<int> gib_gas_netzfilter_netze();
std::set<int> gib_gas_netzfilter_jahre();
// A list text as a set of numbers: split at ";", leading blanks ignored,
// empty fields and fields that are not a whole decimal number skipped.
std::set<int> lies_filterliste(const QString& text);
