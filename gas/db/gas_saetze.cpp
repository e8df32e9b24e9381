/*
 * Carries out the row operations of the gas records by handing them to the sectors' shared
 * statement layer. An SGasSatz collects connection, table and names once; the row functions turn
 * it into the sector's form and pass their arguments on unchanged. The edit lock takes another
 * way: it starts from the CGasDataBase object and goes to sperre_sektor_datensatz. An SGasSatz
 * keeps the connection pointer it found when it was made, so it must not be used after a
 * reconnect.
 */
#include "gas/db/gas_saetze.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_anweisungen.h"
#include "sektor/csektorsperren.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace gas_anweisungen;

SGasSatz::SGasSatz(CGasDataBase& datenbank, unsigned int t)
    : db(datenbank), verbindung(datenbank.gib_verbindung()), tabelle(datenbank.gib_tabelle(t)),
      name(datenbank.gib_tabellenname(t))
{
    // 99999999 means that the table has no id column. idname then stays empty, as it does without
    // a table, and ok() is false. The functions below pass the object on without asking ok().
    if (tabelle && tabelle->gib_id_spalte() != 99999999)
        idname = datenbank.gib_spaltenname(t, tabelle->gib_id_spalte());
}

namespace gas_saetze {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

}  // namespace

namespace {

// Made anew for each call; the class record added here puts failures of the shared layer under the
// gas database.
sektor_anweisungen::SSektorSatz sektorsatz(SGasSatz& satz)
{
    return sektor_anweisungen::SSektorSatz(satz.verbindung, satz.tabelle, satz.name, gasdatabase_klasse());
}

}  // namespace

CQString erzeuge_zeile(SGasSatz& satz, const std::function<void(CAnweisung&)>& schreibe,
                       const std::function<void(int)>& setze_id, const CQString& fehler, const CQString& logtext)
{
    auto s = sektorsatz(satz);
    return sektor_anweisungen::erzeuge_zeile(s, schreibe, setze_id, fehler, logtext);
}

CQString fuehre_update(SGasSatz& satz, CAnweisung& anweisung, int id, bool semikolon, const char* kontext,
                       const CQString& fehler, const CQString& logtext)
{
    auto s = sektorsatz(satz);
    return sektor_anweisungen::fuehre_update(s, anweisung, id, semikolon, kontext, fehler, logtext);
}

CQString schreibe_langtext(SGasSatz& satz, unsigned int spalte, const CQString& text, int id)
{
    auto s = sektorsatz(satz);
    return sektor_anweisungen::schreibe_langtext(s, spalte, text, id);
}

bool lies_langtext(SGasSatz& satz, unsigned int spalte, int id, CQString& text)
{
    auto s = sektorsatz(satz);
    return sektor_anweisungen::lies_langtext(s, spalte, id, text);
}

bool lies_zeile(SGasSatz& satz, CDBDaten& daten, int id, unsigned int lockspalte, unsigned int zeitspalte,
                const std::set<unsigned int>& ausser, bool mit_id, bool& zeile)
{
    auto s = sektorsatz(satz);
    return sektor_anweisungen::lies_zeile(s, daten, id, lockspalte, zeitspalte, ausser, mit_id, zeile);
}

CQString sperre(CGasDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gelockt,
                bool& geaendert, const CQString& nicht_verbunden, const CQString& lesefehler,
                const CQString& setzfehler, const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    // Both flags are set before the first return, so without a connection the caller sees "neither
    // locked nor changed" together with the error text.
    gelockt = false;
    geaendert = false;
    if (!db.ist_gas_datenbank_verbunden(false))
        return nicht_verbunden;
    // The caller supplies the read and write error texts for its kind of record; the text for a
    // missing row is the same for all gas tables and is made here.
    return sperre_sektor_datensatz(db.gib_verbindung(), db.gib_datenstruktur(), CGasDataBase::gib_sperre(tabelle), id,
                                   gelesen, CGasDataBase::gib_anwender(), gelockt, geaendert, lesefehler, setzfehler,
                                   CQString(tr("Fehler beim Lesen der Gasdaten aus der Datenbank: keine Daten")),
                                   uebernimm);
}

}  // namespace gas_saetze
