// Reliability figures of networks over a set of faults and a time range,
// scaled to one year: the fault-set sum x Y / P / the networks' size, where
// Y is the seconds of the report year of von (times the number of years
// when bis lies in a later one) and P the seconds from von to bis.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/stoerung_summen.h"

#include <utility>
#include <vector>

// Customer-minutes per customer of the networks (customer values chosen by
// the selection) or MVA-minutes per MVA of installed rated power, with
// the number of faults that added to it; the value is 0 when P or the
// divisor is 0. Per customer, selection 2 gives (0, 0) outside the
// Austrian variant.
std::pair<double, int> gib_nichtverfuegbarkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                                      const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                      const CZeitVDN& bis, int auswahl, int dauerklasse);
std::pair<double, int> gib_nichtverfuegbarkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                        const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                        const CZeitVDN& bis, int auswahl, int dauerklasse);
double gib_nichtverfuegbarkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze,
                               const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                               int dauerklasse);
