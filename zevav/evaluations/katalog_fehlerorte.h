// Which network value counts the equipment of a fault location, a station or
// a switchgear kind, and the checks of a fault location against a network
// whose population records only the "other" kind of a class.
//
// Station kind codes in the combined form (kind and insulation in one number):
// 0 to 5 switchgear kinds, 6/7/8 built-in (none stated, air, gas), 9/10/11
// building, 12/13/14 compact, 15 pole, 16 other local station, 20 customer
// station.
#pragma once

#include <memory>

class CFe_base;
class CGGDatensatz;

// The network value counting the location's equipment; 99999999 when none.
int gib_grundgesamtheit_id(const CFe_base& fehlerort);
// The network value counting installations / fields of a station kind;
// 99999999 otherwise.
int gib_anlagen_grundgesamtheit_id(int stationsart);
int gib_feld_grundgesamtheit_id(int stationsart);

// A network captured by scheme B whose named kinds are all 0 or unset while
// the other kind is above 0. False for scheme A or without network.
bool hat_nur_sonstige_kabel(const std::shared_ptr<CGGDatensatz>& netz);
bool hat_nur_sonstige_stationen(const std::shared_ptr<CGGDatensatz>& netz);
bool hat_nur_sonstige_schaltanlagen(const std::shared_ptr<CGGDatensatz>& netz);
bool hat_nur_sonstige_stationsfelder(const std::shared_ptr<CGGDatensatz>& netz);
bool hat_nur_sonstige_schaltanlagenfelder(const std::shared_ptr<CGGDatensatz>& netz);

// True when the fault location contradicts the network's population.
bool pruefe_kabel_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz);
bool pruefe_stations_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz);
bool pruefe_schaltanlagen_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz);
