// Small single-record operations of the electricity database: the damage
// numbers of fault locations, whether a stored fault is locked, whether a
// network is stored.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

class CSchluessel;
class CStoerung;
class CVDNFehlerort;

namespace CImport {

// Removes the first entry equal to nummer from every location of the fault
// that holds it and writes the location's list; the error text of the last
// failed write, empty otherwise. Locations without database id change in
// memory only.
CQString entferne_schadennr(CStoerung& stoerung, const CQString& nummer);
// Writes the location's list when it holds nummer (the caller added it).
CQString ergaenze_schadennr(CVDNFehlerort& fehlerort, const CQString& nummer);

// The stored fault is held under an edit lock.
bool stoerung_gelockt_in_db(CStoerung& stoerung);

// The network is stored: in the server by its id (by its key without one),
// in the client the server's answer by its key (no answer: false); false in
// mode 0.
bool istNetzVorhanden(const CNetzZeiger& netz);
// By the key: the database is connected and gibNetzID finds it.
bool istNetzVorhanden(const CSchluessel& schluessel);
// The SQL path of the record form.
bool o2_server_istNetzVorhanden(const CNetzZeiger& netz);

}  // namespace CImport
