// Helpers the district-heating database operations share.
#pragma once

#include "fernwaerme/model/fw_bezeichner.h"
#include "foundation/steuer/cqstring.h"
#include "sektor/csektoranweisung.h"
#include "sektor/csektorsperren.h"
#include "sektor/sektor_dbhilfen.h"

#include <functional>

class CFWDataBase;

namespace fw_db {

// Owner kind of the document rows of a fault.
inline constexpr int kObjekttypStoerung = 2;
// The document columns.
inline constexpr SSektorDokumentspalten kDokumentspalten{e_fd_g_stid, e_fd_i_obtyp, e_fd_l_document, e_fd_l_docdesc};

// The lock columns of networks and faults.
SSektorSperre gib_sperre(unsigned int tabelle);

// The described table with its checked names.
sektor_anweisungen::SSektorSatz gib_satz(CFWDataBase& db, unsigned int tabelle);

// Whether this user may write (zum_loeschen false) or delete row id of the
// table; empty when he may, else the reason. The condition that keeps it so
// up to the statement goes into bedingung, its values into felder.
CQString pruefe_sperre(CFWDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder);

// Takes the edit lock of row id for the current user at the current time
// (one conditional UPDATE); uebernimm gives the record that user and time
// once it is taken. gesperrt / geaendert when refused; else the error text.
CQString sperre(CFWDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gesperrt,
                bool& geaendert, const CQString& lesefehler, const CQString& setzfehler,
                const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm);

// The key columns of network row netzid. False when the network table is
// empty, the row is missing or the statement failed (reported, with a
// message box).
bool lies_netzschluessel(CFWDataBase& db, int netzid, SSektorNetzschluessel& schluessel);

// "Ok" for status 1, else "Fehler".
CQString pruefstatus_text(int status);

}  // namespace fw_db
