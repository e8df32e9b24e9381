// Reliability figures of networks over a set of faults and a time range,
// scaled to one year: the fault-set sum x Y / P / the networks' size, where
// Y is the seconds of the report year of von (times the number of years
// when bis lies in a later one) and P the seconds from von to bis. Only
// real network records count; a virtual one or null adds nothing.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/stoerung_summen.h"

#include <utility>
#include <vector>

class CStoerung;

// ---- sizes of the networks ----
// Customers for the selection, each value truncated: network customers for
// 0, 1, 7, 8 and 9; final consumers and redistributors for 0 and 3 from
// 2013; final-consumer feeders of scheme I for 0, 4, 7, 8 and 9.
double gib_kunden(const std::vector<CNetzZeiger>& netze, int auswahl);
// Installed rated apparent power of the selector, in MVA.
double gib_leistung(const std::vector<CNetzZeiger>& netze, int auswahl);
// Local network stations.
double gib_stationen(const std::vector<CNetzZeiger>& netze);

// ---- scaled figures: (value, number of faults that added to the sum);
// the value is 0 when P or the divisor is 0. The customer figures give
// (0, 0) for selection 2 outside the Austrian variant. ----
// Interrupted customers per customer.
std::pair<double, int> gib_haeufigkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                              const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                              const CZeitVDN& bis, int auswahl, int dauerklasse);
// Customer-minutes per customer.
std::pair<double, int> gib_nichtverfuegbarkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                                      const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                      const CZeitVDN& bis, int auswahl, int dauerklasse);
// Interrupted MVA per MVA installed.
std::pair<double, int> gib_haeufigkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                const CZeitVDN& bis, int auswahl, int dauerklasse);
// MVA-minutes per MVA installed.
std::pair<double, int> gib_nichtverfuegbarkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                        const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                        const CZeitVDN& bis, int auswahl, int dauerklasse);
// Interrupted stations per local station.
std::pair<double, int> gib_haeufigkeit_stationen(const std::vector<CNetzZeiger>& netze,
                                                 const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, int auswahl, int dauerklasse);
// Station-minutes per local station.
std::pair<double, int> gib_nichtverfuegbarkeit_stationen(const std::vector<CNetzZeiger>& netze,
                                                         const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                         const CZeitVDN& bis, int auswahl, int dauerklasse);

// ---- mean durations over the faults whose interruption begins in
// [von, bis): the minutes summed over the interrupted quantity summed,
// with the number of faults whose quantity is set; (0, 0) when that sum is
// 0. An unset quantity or unset minutes are no term. ----
// Minutes per interrupted customer; (0, 0) for selection 2 outside the
// Austrian variant.
std::pair<double, int> gib_dauer_kunden(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse);
// Minutes per interrupted MVA; faults of weight 0 are left out.
std::pair<double, int> gib_dauer_leistung(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                          int auswahl, int dauerklasse);
// Minutes per interrupted station; a base record gives its customer-minutes.
std::pair<double, int> gib_dauer_stationen(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                           const CZeitVDN& bis, int auswahl, int dauerklasse);
// The mean net interruption of the faults whose duration is set and in the
// duration class, x Y / P / 60; 0 when none counts or P is 0.
double gib_mittlere_unterbrechungsdauer(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse);

// ---- per customer or per power ----
double gib_haeufigkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze, const CStoerungsmenge& stoerungen,
                       const CZeitVDN& von, const CZeitVDN& bis, int auswahl, int dauerklasse);
int gib_anzahl_haeufigkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze, const CStoerungsmenge& stoerungen,
                           const CZeitVDN& von, const CZeitVDN& bis, int auswahl, int dauerklasse);
double gib_nichtverfuegbarkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze,
                               const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                               int dauerklasse);
double gib_mittlere_dauer(bool pro_kunde, const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                          int auswahl, int dauerklasse);
int gib_anzahl_mittlere_dauer(bool pro_kunde, const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                              const CZeitVDN& bis, int auswahl, int dauerklasse);

// ---- line lengths (unset values are no term) ----
double gib_laenge_freileitung(const std::vector<CNetzZeiger>& netze);
double gib_laenge_kabel(const std::vector<CNetzZeiger>& netze);
double gib_laenge_gesamt(const std::vector<CNetzZeiger>& netze);

// ---- faults of the networks, network by network, every cause ----
std::vector<CStoerung*> gib_stoerungen_der_netze(const std::vector<CNetzZeiger>& netze);
std::vector<CSt_base*> gib_basisstoerungen_der_netze(const std::vector<CNetzZeiger>& netze);
// The VDN-relevant faults of the networks not failed in the VDN check whose
// start (else the first change) falls into the period of its year: kind 1
// day of the year, 2 week, 3 month, 4 two-month period (1 to 6), any other
// quarter.
int zaehle_stoerungen_im_zeitraum(const std::vector<CNetzZeiger>& netze, int art, int nummer);
