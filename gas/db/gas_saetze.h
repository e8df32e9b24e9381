// The steps that the gas record operations share: a new row, an UPDATE by
// id, the long text, a row read into a record's values and the edit lock.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>
#include <set>

class CCDataBase;
class CDBDaten;
class CDBTabelle;
class CGasDataBase;

namespace sektor_anweisungen {
class CAnweisung;
}
namespace gas_anweisungen {
using sektor_anweisungen::CAnweisung;
}

// One described table of the gas database with its checked names.
struct SGasSatz {
    SGasSatz(CGasDataBase& db, unsigned int tabelle);
    bool ok() const { return tabelle && !name.isEmpty() && !idname.isEmpty(); }

    CGasDataBase& db;
    CCDataBase* verbindung = nullptr;
    const CDBTabelle* tabelle = nullptr;
    CQString name;
    CQString idname;
};

namespace gas_saetze {

// A new row (new id from the connection) with the columns of schreibe, in one
// transaction; setze_id gets the id on success. The connection's text when
// no id is had, fehler (logged with logtext) when the statement fails.
CQString erzeuge_zeile(SGasSatz& satz, const std::function<void(gas_anweisungen::CAnweisung&)>& schreibe,
                       const std::function<void(int)>& setze_id, const CQString& fehler,
                       const CQString& logtext);
// Closes and runs the UPDATE for row id; fehler (logged with logtext) when it
// fails. An UPDATE without columns does nothing.
CQString fuehre_update(SGasSatz& satz, gas_anweisungen::CAnweisung& anweisung, int id, bool semikolon,
                       const char* kontext, const CQString& fehler, const CQString& logtext);
// The long text bound (NULL when empty).
CQString schreibe_langtext(SGasSatz& satz, unsigned int spalte, const CQString& text, int id);
// False when the statement failed.
bool lies_langtext(SGasSatz& satz, unsigned int spalte, int id, CQString& text);
// Reads lock and change time first, then every readable column not in
// ausser, into daten. False when the statement failed; zeile tells whether
// a row was there.
bool lies_zeile(SGasSatz& satz, CDBDaten& daten, int id, unsigned int lockspalte, unsigned int zeitspalte,
                const std::set<unsigned int>& ausser, bool mit_id, bool& zeile);
// Takes the edit lock of row id for the current user at the current time
// (one conditional UPDATE); uebernimm gives the record that user and time
// once the lock is taken. gelockt / geaendert when refused; the error text
// otherwise ("... keine Daten" for a missing row). Without an open
// connection nicht_verbunden.
CQString sperre(CGasDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gelockt,
                bool& geaendert, const CQString& nicht_verbunden, const CQString& lesefehler,
                const CQString& setzfehler, const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm);

}  // namespace gas_saetze
