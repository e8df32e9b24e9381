// The regions' side of the reliability figures: which supply-interruption
// stages of the loaded faults belong to an earth-fault area, a
// municipality, an office, a district or a customer centre; the totals of
// final customers and rated apparent power of a group of regions; and the
// figures of regionale_kennzahlen with each family's rules.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/master/regional/regionale_kennzahlen.h"

#include <set>
#include <vector>

class CErdschlussGebiete;
class COskilNetzGemeinde;
class CSpaltenwertDatensatz;
class CStoerung;
class CVADROGemeinde;
class CVADRONC;

namespace regionale_kennzahlen {

using CStufen = std::vector<const CVu_base*>;

// ---- stage selections over the loaded faults (VDN-relevant faults and stages)
// The stages of the year whose earth-fault area text is the area's name.
CStufen gib_versorgungsstufen(const CErdschlussGebiete& gebiet, int jahr);
// The stages of the municipality's own year whose municipality key is its
// technical place (municipalities of both variants).
CStufen gib_versorgungsstufen(const CSpaltenwertDatensatz& gemeinde);
// The same, of low-voltage (ns) or medium-voltage (ms) faults of that cause
// class (99999999: any).
CStufen gib_versorgungsstufen_ns(const CSpaltenwertDatensatz& gemeinde, unsigned int ursachenklasse);
CStufen gib_versorgungsstufen_ms(const CSpaltenwertDatensatz& gemeinde, unsigned int ursachenklasse);
// The municipality's stages of one fault (no year test).
CStufen gib_versorgungsstufen_stoerung(const CSpaltenwertDatensatz& gemeinde, const CStoerung& stoerung);
// The faults of the municipality's year with at least one of its stages.
std::vector<const CStoerung*> gib_stoerungen(const CSpaltenwertDatensatz& gemeinde);
// Every relevant stage of the faults of the year whose service group names
// the customer centre.
std::set<const CVu_base*> gib_versorgungsstufen(const CVADRONC& nc, int jahr);
// The stages of the year whose office (district) text is the given one.
CStufen gib_versorgungsstufen_amt(int jahr, const CQString& amt);
CStufen gib_versorgungsstufen_kreis(int jahr, const CQString& kreis);
// 804 force majeure; alternative catalogue 805 ("G4") or 806; else by the
// cause's category A 800, E 801, R 803, none 802.
unsigned int gib_ursachenklasse(const CStoerung& stoerung);
// The municipalities that faults of the networks of the years touch.
std::set<CVADROGemeinde*> gib_betroffene_gemeinden(int von, int bis, const CQString& betreiber);
std::set<COskilNetzGemeinde*> gib_betroffene_oskil_gemeinden(int von, int bis, const CQString& betreiber);

// ---- totals (unset values count 0)
unsigned int gib_summe_lv(const std::vector<CErdschlussGebiete*>& gebiete);
unsigned int gib_summe_lv(const std::vector<CVADROGemeinde*>& gemeinden);
unsigned int gib_summe_lv(const std::vector<COskilNetzGemeinde*>& gemeinden);
unsigned int gib_summe_lv(const std::vector<CVADRONC*>& ncs);
double gib_summe_sr(const std::vector<CErdschlussGebiete*>& gebiete, int art, bool mit_pl);
double gib_summe_sr(const std::vector<CVADROGemeinde*>& gemeinden, int art, bool mit_pl);
double gib_summe_sr(const std::vector<COskilNetzGemeinde*>& gemeinden, int art);
double gib_summe_sr(const std::vector<CVADRONC*>& ncs, int art, bool mit_pl);
double gib_sr(const CVADROGemeinde& gemeinde, int art, bool mit_pl);
double gib_sr(const COskilNetzGemeinde& gemeinde, int art);
unsigned int gib_anz_lv(const CSpaltenwertDatensatz& gemeinde);

// ---- figures with the family's rules (mit_pl is not used for the Oskil
// municipalities); kundenbezogen chooses the customer- or power-based form.
double gib_hu(bool kundenbezogen, const std::vector<CErdschlussGebiete*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_hu(bool kundenbezogen, const std::vector<CVADROGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_hu(bool kundenbezogen, const std::vector<COskilNetzGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_hu(bool kundenbezogen, const std::vector<CVADRONC*>& r, const std::set<const CVu_base*>& s,
              const CZeitVDN& von, const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_qu(bool kundenbezogen, const std::vector<CErdschlussGebiete*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_qu(bool kundenbezogen, const std::vector<CVADROGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_qu(bool kundenbezogen, const std::vector<COskilNetzGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
double gib_qu(bool kundenbezogen, const std::vector<CVADRONC*>& r, const std::set<const CVu_base*>& s,
              const CZeitVDN& von, const CZeitVDN& bis, int art, int dauerklasse, bool mit_pl);
// Tu and the number of counted interruptions: the family only sets the filter.
enum class EFamilie { egebiet, gemeinde, oskil, nc };
double gib_tu(EFamilie familie, bool kundenbezogen, const CStufen& s, const CZeitVDN& von, const CZeitVDN& bis, int art,
              int dauerklasse);
int gib_anzahl_vu(EFamilie familie, bool kundenbezogen, const CStufen& s, const CZeitVDN& von, const CZeitVDN& bis,
                  int art, int dauerklasse);
// The rules of a family for the customer-based (lv) forms; the power-based
// forms always take the full filter.
SRegeln gib_regeln(EFamilie familie);

}  // namespace regionale_kennzahlen
