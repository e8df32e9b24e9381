// Searches, removals and numbering over the faults held in memory
// (gib_alle_stoerungen), the check run of all faults and the navigation
// over the list.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

class CGGDatensatzBasis;
class CQLogBase;
class CStoerung;

// ---- the list ----
// Takes the first entry equal to the pointer out; the fault is not deleted.
void entferne_aus_stoerungsliste(CStoerung* stoerung);
// Takes the first fault with that number and a matching key
// (CSchluessel::passt_zu) out; not deleted.
void entferne_stoerung_mit_nummer(const CQString& nummer, CSchluessel schluessel);
// Faults without a network record for capture (gib_ggdatensatz), of the
// year (0: any) and operator (empty: any).
std::set<CStoerung*> gib_stoerungen_ohne_netz(unsigned jahr, const CQString& evunummer);
std::vector<CStoerung*> gib_stoerungen_ohne_netz_liste(unsigned jahr, const CQString& evunummer);
// Key network number, operator and year equal; number compared case-blind.
bool gibt_stoerung(const CQString& netz_nr, const CQString& evunummer, unsigned jahr, const CQString& nummer);
// The same with the number compared exactly; null when none.
CStoerung* finde_stoerung(const CQString& netz_nr, const CQString& evunummer, unsigned jahr,
                          const CQString& nummer);
// A fault without a linked network of the year with that number (and of
// that operator unless it is empty).
CStoerung* finde_stoerung_ohne_netz(unsigned jahr, const CQString& nummer, const CQString& evunummer);
// Null for a negative id.
CStoerung* finde_stoerung_nach_dbid(int id);
CStoerung* finde_stoerung_nach_schluessel(const CSchluessel& schluessel);
// Deletes every fault (errors are reported and skipped) and empties the list
// and the record lists of the equipment statistics.
void loesche_alle_stoerungen();

// What the list needs of later layers; none registered: nothing happens.
struct SStoerungslisteDienste {
    // The equipment-statistics output.
    std::function<void()> schreibe_betriebsmittelstatistik;
    // Empties the two record lists of the equipment statistics.
    std::function<void()> leere_betriebsmittelstatistik;
    // The server's answer to the number search of a client.
    std::function<CStoerung*(const CQString& nummer, const CGGDatensatzBasis& netz, const CStoerung* ausser)>
        finde_stoerung_mit_nummer_beim_server;
};
SStoerungslisteDienste& gib_stoerungsliste_dienste();
void schreibe_betriebsmittelstatistik();

// ---- numbering ----
// The first fault of the network with that number other than ausser. Client:
// asked of the server; server: the network's faults; any other mode: null.
CStoerung* finde_stoerung_mit_nummer(const CQString& nummer, const CGGDatensatzBasis* netz,
                                     const CStoerung* ausser);
CStoerung* finde_stoerung_mit_nummer_im_jahr(const CQString& nummer, unsigned jahr);
bool ist_nummer_eindeutig(const CQString& nummer, const CGGDatensatzBasis* netz, const CStoerung* ausser);
// Number of the latest first-captured fault of the counting scope; empty
// for none.
CQString gib_letzte_nummer(const CGGDatensatzBasis* netz);
// Counts up the trailing digits (length kept) until the number is unique;
// empty when no number can be formed.
CQString gib_naechste_nummer(const CGGDatensatzBasis* netz, const CQString& nummer);
// The last digits counted up by one, length kept; empty without digits or
// when all of them are 9.
CQString zaehle_nummer_hoch(const CQString& nummer);
// A number unique in the network for the fault, and whether uniqueness was
// reached.
std::pair<CQString, bool> erzeuge_eindeutige_nummer(const CGGDatensatzBasis* netz, const CStoerung& stoerung);

// ---- check of all faults (a worker job) ----
void pruefe_alle_stoerungen(CQLogBase* log);
void pruefe_eindeutigkeit(CQLogBase* log);
bool keine_fehlerhaften_stoerungen(unsigned jahr, const CQString& evunummer);

// ---- program-wide read-only state ----
bool ist_programm_schreibgeschuetzt();
void setze_programm_schreibgeschuetzt(bool an);

// ---- navigation over the list ----
// Null for an empty list; the last fault when s is the first or absent.
CStoerung* gib_vorherige_stoerung(const CStoerung* s);
CStoerung* gib_stoerung_oder_erste(CStoerung* s);
// s and every faulty (check status 2) / open fault in list order; the next
// (vorwaerts) or previous one, cyclic.
CStoerung* gib_naechste_fehlerhafte_stoerung(CStoerung* s, bool vorwaerts);
CStoerung* gib_naechste_offene_stoerung(CStoerung* s, bool vorwaerts);
