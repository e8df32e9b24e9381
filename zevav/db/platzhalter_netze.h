// Functions of neighbouring headers that the network reads and exports call
// (stoerung_abfragen.h, netzfilter.h, schadennummern.h). Until those land,
// platzhalter_netze.cpp holds weak stand-ins; the merge replaces this
// header by theirs and deletes the stand-ins.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

class CSchluessel;

namespace CImport {

// The electricity database object exists and its connection is open.
bool ist_datenbank_verbunden();
// Rebuilds the network filter's id set.
void make_netzid_list();
// Whether the network table holds the record (by id, else by key) / the key.
bool istNetzVorhanden(const CNetzZeiger& netz);
bool istNetzVorhanden(const CSchluessel& schluessel);

}  // namespace CImport
