// Tests of faults and fault locations that the equipment-class evaluations
// ask: station and switchgear kinds (Anlagenart) and cable types that
// contain each other, the part of plant and the protection location read
// from a location's code, and the protection events of a fault.
#pragma once

class CFe_base;
class CStoerung;

// Anlagenart a and b match (passt_stationstyp): equal; never when either is
// 99999999; else, in either order, 25 matches every kind, 21 matches 2, 22
// matches 3, 24 matches 0 to 5, 21 and 22, 23 matches 6 to 16, and the
// station families 6, 9 and 12 match their air- and gas-insulated members.
bool passt_anlagenart(int a, int b);
// Equal, or either side 9.
bool passt_kabeltyp(int a, int b);

// The part-of-plant code of the location's code (9 circuit breaker);
// 99999999 when it cannot be decoded.
int gib_komponente(const CFe_base& fehlerort);
// The location's code names the protection equipment ("910").
bool ist_schutzfehlerort(const CFe_base& fehlerort);

// A location with breaker failure as consequential outage ("6") at a
// circuit breaker.
bool hat_ls_versager(const CStoerung& stoerung);
// A protection location with breaker failure as consequential outage ("6").
bool ist_schutz_ls_versager(const CStoerung& stoerung);
// A protection location with protection over-function as consequential
// outage ("5").
bool ist_schutzueberfunktion(const CStoerung& stoerung);
// The first location is a single outage ("1") at a protection location with
// a code, and the cause is 35 (customer version 23: its catalogue text
// begins with "X").
bool ist_spontane_ls_oeffnung(const CStoerung& stoerung);
