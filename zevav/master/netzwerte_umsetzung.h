// Moving a network's yearly values between the network record and the value
// record CNetzWerte, and the rules of the previous-year takeover. No widgets.
#pragma once

#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <vector>

class CGGDatensatz;
class CSchluessel;

constexpr int NETZWERT_NICHT_GESETZT = 99999999;

// 0 for the unset value, else n.
int wert_oder_null(int n);
// x with the given decimals; empty for the unset value.
CQString zahl_als_text(double x, int stellen);
// Empty for the unset value, else n in decimal.
CQString ganzzahl_als_text(int n);
// The set values summed; unset ones are no term. Unset when none is set.
int summe_gesetzter(const int* werte, size_t anzahl);

// Values of the record rec (the stored record of schluessel); cleared
// values when rec holds no values.
CNetzWerte lese_netzwerte(const CGGDatensatzBasis* rec, const CSchluessel& schluessel);

struct SNetzSchreibOptionen {
    // An Austrian medium-voltage network whose customers are those of the
    // low-voltage networks below it: EVDNNetz 2 stays.
    bool kunden_beibehalten = false;
};
// Writes werte into netz; schluessel gives the voltage group of the
// Austrian apparent powers. True when a tariff-relevant value changed
// (customers, EVDNScheinleistung 5 or 13).
bool schreibe_netzwerte(const CSchluessel& schluessel, const CNetzWerte& werte, CGGDatensatz& netz,
                        const SNetzSchreibOptionen& optionen = {});
// Whether kunden_beibehalten holds for the network (its scheme, voltage and
// the setting "/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden").
bool kunden_beibehalten(const CGGDatensatzBasis& netz, bool ms_netz_beinhaltet_ns_kunden);

// An empty text or "0" becomes "0.".
CQString als_nulltext(const CQString& text);

// Previous-year display: network type and earth-fault capture plus 1
// unless unset; without a record (no year) the four key values are unset.
CNetzWerte vorjahr_zur_anzeige(CNetzWerte werte);

// Any inventory value present (lines and cables not 0, whole numbers from
// cable 10 to the transformers not 0, a power text other than "0.").
bool hat_quantitative_daten(const CNetzWerte& werte);
// Absent current values of the merged groups taken from the previous year;
// the VIK-only values only for vik.
void mische_vorjahreswerte(const CNetzWerte& vorjahr, CNetzWerte& aktuell, bool vik);
// The 15 component entries taken over: the previous entry, or the current
// one when merging and it is above 0; unset entries count as 0.
std::vector<int32_t> uebernimm_komponenten(const std::vector<int32_t>& aktuell,
                                           const std::vector<int32_t>& vorjahr, bool mischen);
