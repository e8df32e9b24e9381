// Calls into functions that other parts of the electricity database layer
// provide (fault identity and existence queries, fault save through the
// server, network id, fault lock holder, network filter). Declared here
// until their own headers are in; the merge removes this file and the
// weak stand-ins in platzhalter_liste.cpp.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <set>

class CSchluessel;
class CStoerung;

namespace CImport {

// stoerung_abfragen.h: the electricity database object exists and its
// connection is open.
bool ist_datenbank_verbunden();

// stoerung_zugriff.h: database id of the fault found by its identity, -1
// when it is not stored.
int gibStoerungID(CStoerung& stoerung);
// stoerung_zugriff.h: in the client mode the fault sent to the server; the
// error text of the answer.
CQString o2_client_SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int id,
                                    bool unlock);

// stoerung_sperre.h: holder of the fault's edit lock, empty when free.
CQString ist_stoerung_gelockt(int id);

// netz_zugriff.h: database id of the network of that key, -1 when none.
int gibNetzID(const CSchluessel& schluessel);

}  // namespace CImport

// netzfilter.h: the network filter of the user.
bool ist_netzfilter_aktiv(bool mit_liste);
std::set<int32_t> gib_netzid_liste();
