// Figures of faults in regional areas: earth-fault areas and municipalities
// with their reference sums, the shares of one fault in an area's or a
// municipality's Hu and Qu, and the unavailability and interruption
// frequency per municipality of the concession report; the selections of
// stages, faults and municipalities these figures run over.
//
// Built on the DISQUAL arithmetic per region (disqual_regional.h); the
// records are the regional records that hook hands in. All periods include
// their end. Unset values (99999999) are never summed; a divisor of 0 gives 0.
// Faults and networks are the loaded ones; in a server run only those the
// session may read.
#pragma once

#include "zevav/evaluations/disqual_regional.h"

#include <cstdint>
#include <optional>
#include <vector>

class CStoerung;
class CVersorgungsstufen;
class CVu_base;
class CZeitVDN;

namespace gebietsanteile {

using disqual_regional::SRegionalsatz;
using Gebiete = std::vector<SRegionalsatz>;
using Stufen = std::vector<const CVu_base*>;

// The stages as the figures take them.
Stufen als_basisstufen(const std::vector<CVersorgungsstufen*>& stufen);

// ---- earth-fault areas ----

// The area of that year with exactly that name (designation).
std::optional<SRegionalsatz> gib_egebiet_des_jahres(int jahr, const CQString& name);
// Its number text; the name itself when there is no such area; empty for
// an empty name.
CQString gib_egebiet_text(int jahr, const CQString& name);
CQString gib_erdschlussgebiet_nummer(int jahr, const CQString& name);
// Sum of the customer counts.
uint32_t gib_egebiet_anz_lv(const Gebiete& gebiete);
// Rated power by kind: 0 ON + LV + WV (+ both pseudo loads), 1 ON, 2 LV
// (+ LV pseudo load), 3 WV (+ WV pseudo load), 4 LV pseudo load, 5 WV
// pseudo load, any other ON + LV (+ LV pseudo load).
double gib_egebiet_sr(const Gebiete& gebiete, int art, bool pseudolast);
// The fault's share in the areas' Hu [1/a] and Qu [min/a] over its stages
// that count under the variant (VDN-relevant, the variant's stage kind,
// begin in [von, bis], duration class), each by its weight: low voltage
// customers / customer minutes over the customer count, else apparent power
// / MVA minutes over the rated power of the variant; annualised by the
// seconds of von's year over the seconds of the period.
double gib_egebiet_anteil_hu(bool niederspannung, const Gebiete& gebiete, const Stufen& stufen, const CZeitVDN& von,
                             const CZeitVDN& bis, int variante, int dauerklasse, bool pseudolast);
double gib_egebiet_anteil_qu(bool niederspannung, const Gebiete& gebiete, const Stufen& stufen, const CZeitVDN& von,
                             const CZeitVDN& bis, int variante, int dauerklasse, bool pseudolast);
// Name of the area service: empty for -1, "???" for -2, the id as text when
// the list lacks it.
CQString gib_gebietsservice_text(int id);

// ---- municipalities ----

// The municipality of that year with that technical place.
std::optional<SRegionalsatz> gib_gemeinde_des_jahres(int jahr, const CQString& schluessel);
// The fault's share in the municipalities' Hu / Qu by the method (0 FNN,
// 7 par. 52, 8 Q-Element); as the area shares with the municipalities'
// installed power for the method.
double gib_gemeinde_anteil_qu(bool niederspannung, const Gebiete& gemeinden, const Stufen& stufen, const CZeitVDN& von,
                              const CZeitVDN& bis, int methode, int dauerklasse, bool pseudolast);
double gib_gemeinde_anteil_hu(bool niederspannung, const Gebiete& gemeinden, const Stufen& stufen, const CZeitVDN& von,
                              const CZeitVDN& bis, int methode, int dauerklasse, bool pseudolast);
// The fault's stages whose municipality key is the record's technical
// place, in stage order.
std::vector<CVersorgungsstufen*> gib_stufen_in_gemeinde(const SRegionalsatz& gemeinde, const CStoerung& stoerung);
// Of those the VDN-relevant ones; empty unless the fault is VDN-relevant.
std::vector<CVersorgungsstufen*> gib_relevante_stufen_in_gemeinde(const SRegionalsatz& gemeinde,
                                                                  const CStoerung& stoerung);

// ---- concession report ----

// Installed power by the area selector: 0 ON + LV + WV (+ both pseudo
// loads), 1 ON, 2 LV (+ LV pseudo load), 3 WV (+ WV pseudo load), any
// other ON + LV (+ LV pseudo load).
double gib_installierte_leistung(const SRegionalsatz& gemeinde, int gebietsauswahl, bool pseudolast);
// Unavailability [min/a]: customer or MVA minutes of the counting stages
// (VDN-relevant, area selector unless 0, begin in [beginn, ende], duration
// rule) by weight, over the customers or the installed power, annualised.
double berechne_nichtverfuegbarkeit(bool kundenbasiert, const Gebiete& gemeinden, const Stufen& stufen,
                                    const CZeitVDN& beginn, const CZeitVDN& ende, int gebietsauswahl, int dauerregel,
                                    bool pseudolast);
// Interruption frequency [1/a]: as above with interrupted customers (whole
// numbers, a halved count rounded down) or interrupted apparent power.
double berechne_unterbrechungshaeufigkeit(bool kundenbasiert, const Gebiete& gemeinden, const Stufen& stufen,
                                          const CZeitVDN& beginn, const CZeitVDN& ende, int gebietsauswahl,
                                          int dauerregel, bool pseudolast);
// 804 force majeure; planned: 805 cause "G4", else 806; else by the first
// cause: 800 atmospheric, 801 third parties, 803 reaction, 802 other.
int gib_konzessionsklasse(const CStoerung& stoerung);
// The municipalities met by a stage of a fault of the years' networks (of
// that operator unless empty): per year the records of the met technical
// places (ascending) that exist in that year.
std::vector<SRegionalsatz> gib_gemeinden_mit_stoerungen(int von_jahr, int bis_jahr, const CQString& betreiber);
// The records of the year in list order; every record for year 0.
std::vector<SRegionalsatz> gib_gemeinden_des_jahres(int jahr);
// The VDN-relevant stages in the municipality of the VDN-relevant low- or
// medium-voltage faults of the record's year of that concession class
// (99999999: any).
std::vector<CVersorgungsstufen*> gib_ns_versorgungsstufen(const SRegionalsatz& gemeinde, uint32_t klasse);
std::vector<CVersorgungsstufen*> gib_ms_versorgungsstufen(const SRegionalsatz& gemeinde, uint32_t klasse);
// The VDN-relevant faults of the record's year with a VDN-relevant stage in
// the municipality, each once, in list order.
std::vector<CStoerung*> gib_stoerungen_der_gemeinde(const SRegionalsatz& gemeinde);
// As gib_relevante_stufen_in_gemeinde.
std::vector<CVersorgungsstufen*> gib_versorgungsstufen_der_stoerung(const SRegionalsatz& gemeinde,
                                                                    const CStoerung& stoerung);
// The record's customer count (99999999 when unset).
uint32_t gib_anzahl_letztverbraucher(const SRegionalsatz& gemeinde);

}  // namespace gebietsanteile
