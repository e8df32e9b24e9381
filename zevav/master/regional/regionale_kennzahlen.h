// Reliability figures of the DISQUAL family over supply-interruption
// stages of a group of regions: interruption frequency Hu [1/a],
// unavailability Qu [min/a] and mean duration Tu [min], customer-based
// (interrupted final customers) and power-based (interrupted rated apparent
// power), with the number of counted interruptions and of distinct faults.
//
// The engine takes the stages and the totals of the regions; the families
// (earth-fault areas, municipalities, Oskil municipalities, customer
// centres) differ only in their stage filter, in whether a stage's own VDN
// flag is tested, and in how they add up their totals.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <vector>

class CVu_base;

namespace regionale_kennzahlen {

// Value and number of counted stages.
struct SKennzahl {
    double wert = 0.0;
    int anzahl = 0;
};

// Stage filter by kind: none; reduced (kind 1 needs ON, kind 2 drops all,
// kind 3 needs WV, kinds 7-9 drop WV); full (as reduced, kind 2 needs LV).
enum class EFilter { keiner, reduziert, voll };

struct SRegeln {
    EFilter filter = EFilter::keiner;
    // Test the stage's own VDN flag (not for customer centres, whose
    // selection holds only relevant stages).
    bool pruefe_vdn = true;
};

// Seconds from 1 January 00:00:00 to 31 December 23:59:59 of the year.
int gib_jahreslaenge(int jahr);
// end - start in seconds; 0 when a time is invalid or the end does not lie
// after the start.
double gib_zeitraumlaenge(const CZeitVDN& von, const CZeitVDN& bis);

bool besteht_filter(const CVu_base& stufe, int art, EFilter filter);

// The figures. summe: the customer total (lv forms) or the power total (sr
// forms) of the regions.
SKennzahl gib_hu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, double summe, const SRegeln& regeln);
SKennzahl gib_qu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, double summe, const SRegeln& regeln);
SKennzahl gib_tu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, const SRegeln& regeln);
SKennzahl gib_hu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, double summe, const SRegeln& regeln);
SKennzahl gib_qu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, double summe, const SRegeln& regeln);
SKennzahl gib_tu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis,
                    int art, int dauerklasse, const SRegeln& regeln);

// Distinct faults among the stages whose fault's low-voltage test equals
// niederspannung (always the full filter and the VDN test).
int gib_anzahl_stoerungen(bool niederspannung, const std::vector<const CVu_base*>& stufen, const CZeitVDN& von,
                          const CZeitVDN& bis, int art, int dauerklasse);

// Power total of one region by kind from its five rated powers (ON, LV, WV,
// LV-Pl., WV-Pl.). The areas' form knows kinds 4 and 5; the municipalities'
// form counts them as any other kind; the Oskil form knows no Pl. groups.
enum class ESummenform { egebiet, gemeinde, oskil };
double gib_sr(ESummenform form, int art, bool mit_pl, double on, double lv, double wv, double lv_pl, double wv_pl);

// A raw column value for a sum: unset (99999999) counts 0.
double summenwert(double wert);

}  // namespace regionale_kennzahlen
