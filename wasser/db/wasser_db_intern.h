// Helpers the water database operations share.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektoranweisung.h"
#include "sektor/csektorsperren.h"
#include "sektor/sektor_dbhilfen.h"
#include "wasser/model/wasser_bezeichner.h"

#include <functional>
#include <vector>

class CWasserDataBase;

namespace wasser_db {

// Owner kind of the document rows of a fault.
inline constexpr int kObjekttypStoerung = 2;
// The document columns.
inline constexpr SSektorDokumentspalten kDokumentspalten{e_wd_g_stid, e_wd_i_obtyp, e_wd_l_document, e_wd_l_docdesc};

// The lock columns of networks (e_t_wassernetze) and faults
// (e_t_wasserstoerungen); empty for any other table.
SSektorSperre gib_sperre(unsigned int tabelle);

// The described table with its checked names.
sektor_anweisungen::SSektorSatz gib_satz(CWasserDataBase& db, unsigned int tabelle);

// "Ok" for status 1, else "Fehler".
CQString pruefstatus_text(int status);

// Translated in the object's context.
QString tr(const char* text);

}  // namespace wasser_db

class CWasserSatellit;

namespace wasser_db {

// The columns of a part row per statement, the link column left out (it
// leads every statement).
using Teile = std::vector<std::vector<unsigned int>>;

// The part's row written as a new row of its table for network netzid: the
// first statement makes the row, the others update it, all in one
// transaction. Empty text on success, else erster_fehler (the first
// statement failed), folgefehler (a later one) or the connection's text;
// logtext goes to the error log. The part's id stays as it was.
CQString schreibe_teil(CWasserDataBase& db, const CWasserSatellit& teil, int netzid, const Teile& teile,
                       const char* kontext, const CQString& erster_fehler, const CQString& folgefehler,
                       const CQString& logtext);

// Reads the rows of the part table whose link column holds netzid: for each
// row neu gives the record that takes its values (the last row stays).
// False when the statement failed (reported under kontext, fehler logged).
bool lies_teil(CWasserDataBase& db, unsigned int tabelle, unsigned int linkspalte, int netzid,
               const std::function<CWasserSatellit&()>& neu, const char* kontext, const CQString& fehler);

}  // namespace wasser_db

class CDBTabelle;

namespace wasser_db {

// How the part rows are split into statements (key and link column never
// among them): the DVGW row by integer positions 1-100, 101-200 and the
// rest; the 2013 rows with at most 127 counted columns, the decimal columns
// carried on; the option rows likewise with the integer positions carried on.
Teile gib_dvgw_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte);
Teile gib_dvgw13_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte);
Teile gib_opt_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte);

}  // namespace wasser_db
