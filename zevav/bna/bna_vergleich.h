// Pairing of reported interruptions with the stored ones and the test of a
// pair for differences that have to be declared.
#pragma once

#include <utility>
#include <vector>

class CBNAStoe;
class QString;

using BNA_PAAR = std::pair<CBNAStoe*, CBNAStoe*>;

// Information under "BNA_Excel" to the loggers.
void melde_bna_excel(const QString& text);

// Voltage level "NS", resp. "NS" or "MS".
bool ist_bna_ns(const CBNAStoe& s);
bool ist_bna_ns_oder_ms(const CBNAStoe& s);

// The pair (reported, stored) differs: duration by more than a minute, type,
// cause, the force-majeure text of an "HG" record, for NS the customers, for
// other levels "P/K Netz", "P/K Kunde", "P/K Netzmin.", on every level
// "P/K Kundemin.". With ignoriere, a difference of a stored record with a
// fault is dropped by the edit times of that fault. A standing difference
// clears ns_gleich (NS) or ms_gleich (other levels). True when the pair is
// listed: a standing difference, or every pair with alle.
bool pruefe_unterschiede(bool& ns_gleich, bool& ms_gleich, bool ignoriere, const CBNAStoe& gemeldet,
                         const CBNAStoe& gespeichert, bool alle);

// One pass with the key of pass durchlauf: each reported record not done is
// paired with the first stored record not done whose key matches (in key
// order); both are marked done and listed pairs appended.
void ordne_stoerungen_zu(int durchlauf, std::vector<BNA_PAAR>& paare, bool& ns_gleich, bool& ms_gleich,
                         const std::vector<CBNAStoe*>& gemeldet, const std::vector<CBNAStoe*>& gespeichert,
                         bool ignoriere, bool alle);

// Six passes from the strictest key to the loosest; the listed pairs.
std::vector<BNA_PAAR> vergleiche_bna_stoerungen(const std::vector<CBNAStoe*>& gemeldet,
                                                const std::vector<CBNAStoe*>& gespeichert, bool ignoriere,
                                                bool alle);
// The same; a standing difference clears ns_gleich (NS) or ms_gleich.
std::vector<BNA_PAAR> vergleiche_bna_stoerungen(const std::vector<CBNAStoe*>& gemeldet,
                                                const std::vector<CBNAStoe*>& gespeichert, bool ignoriere,
                                                bool alle, bool& ns_gleich, bool& ms_gleich);
