// Loading the whole electricity database into memory (the server's start-up
// load and the job "DB einlesen") and writing the networks and faults held
// in memory back (the job "DB speichern"); the network-charge and the
// monetisation factor tables that the monetised values of faults and supply
// stages use.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/db/servicegruppen.h"

#include <functional>

class CCBaseLog;
class CIDataBase;

// Readers that the load calls, most of them from later layers. An empty
// member is a service that is absent: the load says so with an error line.
struct SDatenbankLadeDienste {
    // Customer version 1: the master lists, each answering the number of
    // records read (negative on failure). The service groups are read here.
    std::function<int()> lese_gruppen = ::lese_gruppen;  // service groups ("Betroffene KCs")
    std::function<int()> lese_gebiete;           // earth-fault areas
    std::function<int()> lese_gebietsservice;    // area services
    std::function<int()> lese_gemeinden;         // municipalities of customer version 1
    std::function<int()> lese_nc;                // customer centres
    // The customer centres missing from the service table, one line each;
    // empty when all are found.
    std::function<CQString()> pruefe_nc_in_service;
    // Customer version 43: its municipalities.
    std::function<int()> lese_gemeinden_43;
    // The damage records from the damage database; may throw CFehlerBasis.
    std::function<void()> update_schaeden;
};
void setze_datenbank_lade_dienste(const SDatenbankLadeDienste& dienste);
SDatenbankLadeDienste gib_datenbank_lade_dienste();

// The calling worker thread's own copy of the electricity connection for the
// guard's lifetime: opened and checked at construction (with the setting
// "/Allgemein/DB_ohne_Connect_Thread" only at the thread's first statement),
// closed and removed at destruction, so that the database object uses only
// its own connection again. Nothing happens on the application thread or
// when the thread holds a connection already. A copy that cannot be opened
// is removed at once; gib_fehler then holds the driver's text.
class CEigeneThreadVerbindung {
public:
    explicit CEigeneThreadVerbindung(CIDataBase* datenbank);
    ~CEigeneThreadVerbindung();
    CEigeneThreadVerbindung(const CEigeneThreadVerbindung&) = delete;
    CEigeneThreadVerbindung& operator=(const CEigeneThreadVerbindung&) = delete;

    bool ist_fehlgeschlagen() const { return !ffehler.isEmpty(); }
    const CQString& gib_fehler() const { return ffehler; }

private:
    CIDataBase* fdatenbank = nullptr;
    bool faktiv = false;
    CQString ffehler;
};

namespace CImport {

// Reads regions and sites, networks, component and structure data, faults,
// both factor tables, the customer master lists and the damage records.
// log may be null (the server's loader): then no progress, heading or mark
// is written. keine_netze_als_fehler: no network in memory is an error line
// instead of a warning. Every failure marks the log failed and writes its
// line in the job's log. Customer version 92 loads one report year per
// pass; the master data that no year filter narrows are read in the first
// pass only.
void ImportDB(CCBaseLog* log, bool& keine_netze_als_fehler);
// Writes the networks and then the faults held in memory into the database.
void ExpDB(CCBaseLog* log);

// Replaces the network-charge factors (report year and operator number ->
// customers per transformer power) from the networks table. An operator
// whose transformer power sums to 0 gets no factor. Empty on success, else
// the message; the factors then stay as they were.
CQString lese_netzentgeltfaktoren();
// Reads the yearly monetisation factors once per process (customer version
// 2, or 1 when the table exists); empty on success or when there is nothing
// to read, else the message.
CQString Imp_Montearisierung();

}  // namespace CImport
