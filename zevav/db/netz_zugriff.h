// Single network records: id by key and key by id, the lock holder, taking
// the lock, the client's read through the server, and creating, saving and
// deleting a network with its protocol entry. Text results are error texts,
// empty on success.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"


class CSchluessel;
class CZeitVDN;

namespace CImport {

// Client: the server; server: SQL; any other mode -1. A key without voltage
// group matches every group; of several rows the last one read counts.
int gibNetzID(const CSchluessel& schluessel);
int o2_client_gibNetzID(const CSchluessel& schluessel);
int o2_server_gibNetzID(const CSchluessel& schluessel);
// The id of the network fed by the network with that id; -1 when none.
int gibNetzIDMitEinspeisenetz(int netzid);
// From the loaded networks, else from the table; an empty key when none.
CSchluessel gibSchluesselZuNetzID(int netzid);
// The holder of the network's lock; empty when free or on failure.
CQString ist_netz_gelockt(int netzid);
CQString lockNetz(const CNetzZeiger& netz);
// Client: the server reads (and with setlock locks) the network; islocked
// tells whether another user holds the lock, modified whether the stored
// network changed since zeit. Server: nothing to do, empty. Mode 0: failure.
CQString LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock, bool& islocked,
                  bool& modified, int* fehler_db_netze = nullptr, int* zahl_netze = nullptr);
CQString o2_client_LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze = nullptr,
                            int* zahl_netze = nullptr);
// Deletes the network unless another user holds its lock or it changed
// since it was read; a lock this call took is released again when the
// delete fails. Writes the protocol entry.
CQString loescheNetz(const CNetzZeiger& netz);
// A real network is stored locked, a virtual one free; protocol entry.
CQString erzeugeNetz(const CNetzZeiger& netz);
// Saves the network; an Austrian full network's components afterwards
// (in a client the server stores them with the network).
CQString SchreibeNetz(const CNetzZeiger& netz, bool strukturupdate, bool unlock);

}  // namespace CImport
