// Network rows of table edbt_netze: create, save, lock, delete and read one
// yearly network record. Entry points choose between the SQL branch (in the
// server) and a call to the server (in a client). Every operation returns an
// error text, empty on success.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <map>
#include <memory>

class QSqlQuery;

// Column ids of edbt_netze (data dictionary).
enum ENetzSpalte : unsigned int {
    edbn_netzid = 63,
    edbn_ggid = 64,
    edbn_lock = 65,
    edbn_namelock = 66,
    edbn_aenderung = 67,
    edbn_crenam = 68,
    edbn_credat = 69,
    edbn_schema = 70,
    edbn_virtid = 71,
    edbn_jahr = 72,
    edbn_evunummer = 73,
    edbn_netz_nr = 74,
    edbn_BNA_EVUNr = 75,
    edbn_BNA_NetzNr = 76,
    edbn_XU = 77,
    edbn_XL = 78,
    edbn_XS = 79,
    edbn_XE = 80,
    edbn_XB = 81,
    edbn_beschr = 82,
    edbn_betriebsstuetzpunkt = 86,
    edbn_Coment = 141,
    edbn_feinspeisenetz = 156,
    edbn_standortid = 158,
};

// Calls to the server, registered by the server client. Each returns false
// when no answer came (a record that is no full network is not sent); the
// answer's error text goes to fehler.
struct SNetzClientDienste {
    std::function<bool(const CNetzZeiger& netz, bool block, CQString& fehler)> neues_netz;
    std::function<bool(const CNetzZeiger& netz, bool strukturupdate, bool unlock, CQString& fehler)>
        schreibe_netz;
};
void setze_netz_client_dienste(const SNetzClientDienste& dienste);
const SNetzClientDienste& gib_netz_client_dienste();

namespace CImport {

// --- Save
// Client mode: the server; server mode: SQL; any other mode: nothing, empty.
CQString schreibeNeuesNetz(const CNetzZeiger& netz, bool block);
CQString schreibeNetz(const CNetzZeiger& netz, bool strukturupdate, bool unlock);
CQString o2_client_neuesNetzPrivat(const CNetzZeiger& netz, bool block);
CQString o2_client_SchreibeNetzPrivat(const CNetzZeiger& netz, bool strukturupdate, bool unlock);
// New id by NeuerDatensatz, then the row and the comment in one
// transaction; on failure nothing stays and the record keeps id -1.
CQString o2_server_neuesNetzPrivat(const CNetzZeiger& netz, bool block);
// Creates or updates the row and writes one change-protocol entry.
CQString o2_server_SchreibeNetzPrivat(const CNetzZeiger& netz, bool strukturupdate, bool unlock);
// The row statement and the comment. An UPDATE changes the row only while
// it is unlocked or locked by the current user; a row that is gone or locked
// by another user is an error.
CQString insupNetzPrivat(bool einfuegen, unsigned int id, CGGDatensatzBasis& netz, bool sperren,
                         bool& strukturupdate);

// --- Lock: set for the current user unless another user holds it.
CQString lockNetzPrivat(const CNetzZeiger& netz);

// --- Delete (the row and, for Austrian schemes or on request, its
// component rows, in one transaction). A record without an id: nothing. A
// row that is gone or that another user holds locked is an error; the
// lock is read in the same transaction.
CQString loescheNetzPrivat(const CNetzZeiger& netz);
CQString loescheNetzPrivat(unsigned int id, bool mit_komponenten);

// --- Read
// Positions of the columns of the current network SELECT (edbn_netzid at 0).
std::map<unsigned int, int>& gib_netz_spaltenpositionen();
// -1 when the statement did not select the column (the reader then leaves
// its field alone).
int gib_netz_spaltenposition(unsigned int spalte);
// "SELECT <every column leseNetzPrivat reads> FROM <table>" without a tail;
// fills the positions.
CQString gib_netz_select();
// One row into the loaded networks: modus 0 real networks only, 1 virtual
// only, else every row.
CQString leseNetzPrivat(int modus, QSqlQuery& abfrage, bool& gelesen, bool& gesperrt,
                        CNetzZeiger& netz, bool mit_netzfilter);

}  // namespace CImport

// Network filter of the fault-list layer, registered by it; without it no
// row is filtered.
struct SNetzfilterDienste {
    std::function<bool()> ist_aktiv;
    std::function<bool(int id)> laesst_durch;
};
void setze_netzfilter_dienste(const SNetzfilterDienste& dienste);
const SNetzfilterDienste& gib_netzfilter_dienste();
