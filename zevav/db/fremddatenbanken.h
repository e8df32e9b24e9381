// The two outside databases read beside the electricity database: the work
// orders of IBM Maximo ("MAXIMO.inf") and the customer's station database
// ("vu_stationen.inf", "vu_wirlo.inf" for WIRLO). Their connection files are
// read from the customer's system folder and the support folder only.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <map>

class CQIOZeileExcel;

class CCDataBase;

bool oeffne_maximo_datenbank();
void schliesse_maximo_datenbank();
CCDataBase* gib_maximo_verbindung();
const CQString& gib_maximo_select_status();
const CQString& gib_maximo_select_ua();
const CQString& gib_maximo_datenbankname();

// 1 connected, 0 not configured, -1 failed (the alternative too).
int oeffne_vu_stationen_datenbank();
void schliesse_vu_stationen_datenbank();
CCDataBase* gib_vu_verbindung();
// The interrupted-stations module (every customer version but 41); with
// verbunden, only while its database is connected.
bool ist_modul_vu_stationen(const bool& verbunden);
// The statements run on the electricity database's connection.
bool ist_vu_geteilt();
const CQString& gib_vu_select_status();
const CQString& gib_vu_select_hv();
// Program's column key to the column name of the station statements.
const std::map<CQString, CQString>& gib_vu_spalten();
const CQString& gib_vu_datenbankname();

// A connection file: the customer's system folder (with, then without the
// language folder), then the support folder; empty when none exists.
QString suche_verbindungsdatei(const QString& name);

// The lines "key;value[;...]" of a connection file (MAXIMO.inf,
// vu_stationen.inf): "!" comments and empty lines skipped, lines with fewer
// than two fields and overlong lines passed over; at most 1 MiB is read.
// False when the file cannot be opened.
bool lese_verbindungsdatei(const QString& pfad, const std::function<void(const CQIOZeileExcel&)>& zeile_gelesen);
