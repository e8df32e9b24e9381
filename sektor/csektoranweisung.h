// Statement building of the sectors' record operations: columns written and
// read by the kind the description declares, every value bound, names only
// from the description; and the steps every record operation shares (a new
// row, an UPDATE by id, the long text, a row read into a record's values).
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

class CCDataBase;
class CDBDaten;
class CDBTabelle;
class CSqlAbfrage;
class QSqlQuery;

namespace sektor_anweisungen {

// Type codes of the description letters.
enum ETyp : unsigned int {
    typ_bool = 1, typ_double = 4, typ_enum = 5, typ_zeile = 6, typ_int = 8, typ_liste = 11,
    typ_id = 17, typ_text = 18, typ_zeit = 19, typ_datumzeit = 20, typ_vdnzeit = 21, typ_langtext = 22,
};

// The kinds of columns a statement writes or reads, in the order given.
enum class EArt { zeit, bool_, ganzzahl, aufzaehlung, gleitkomma, text };

// A statement being built on one table.
class CAnweisung {
public:
    CAnweisung(CCDataBase* verbindung, const CDBTabelle* tabelle, const CQString& tabellenname);

    // "INSERT INTO t (id" ... ") VALUES (?" with the id bound.
    void beginne_insert(const CQString& idspalte, int id);
    // "UPDATE t SET "
    void beginne_update();
    bool ist_insert() const { return finsert; }

    // One column by its declared kind from the record's value.
    void schreibe(unsigned int spalte, const CDBDaten& daten);
    void schreibe_text(unsigned int spalte, const CQString& text);
    void schreibe_zeit(unsigned int spalte, const CZeitVDN& zeit);
    void schreibe_zahl(unsigned int spalte, int zahl);
    void schreibe_lock(unsigned int spalte, bool gesetzt);
    // Every column of that kind in description order, except those listed.
    void schreibe_art(EArt art, const CDBDaten& daten, const std::set<unsigned int>& ausser);

    // The statement closed: INSERT with ");", UPDATE with its first comma
    // made a blank and " WHERE id=?" (";" when semikolon).
    CQString schliesse(const CQString& idspalte, int id, bool semikolon);
    CSqlFelder& gib_felder() { return ffelder; }
    // Keeps / restores the state at this point (an UPDATE's head).
    CAnweisung kopie() const { return *this; }

    // Whether any column was written after the head.
    bool hat_spalten() const;

private:
    CCDataBase* fverbindung;
    const CDBTabelle* ftabelle;
    CQString ftabellenname;
    CSqlFelder ffelder;
    bool finsert = false;
    int fkopflaenge = 0;
};

// Columns of one kind of the table, in description order.
std::vector<unsigned int> gib_spalten(const CDBTabelle* tabelle, EArt art);

// Runs the statement; reports a failure through zeige_sql_fehler under the
// class record klasse.
bool fuehre_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder, KlassenId klasse,
                const CQString& kontext, const CQString& tabelle);

// Stores a value read from the database in the record by the column's kind.
void lies_wert(CCDataBase* verbindung, const CDBTabelle* tabelle, CDBDaten& daten, unsigned int spalte,
               const QVariant& wert);

// Whether the column's kind is one read by the record reads (bool, double,
// enumerator, integer, text, times; the id kind with mit_id).
bool ist_lesbar(const CDBTabelle* tabelle, unsigned int spalte, bool mit_id);

// The driver's result size when it reports one, else the rows stepped
// through (each logged).
int zaehle_treffer(CSqlAbfrage& abfrage, CCDataBase& verbindung);
// The placeholder text of a time of the connection's kind, its value bound
// into werte.
CQString binde_zeit(CCDataBase& verbindung, CSqlFelder& werte, const CZeitVDN& zeit);

// One described table of a sector database with its checked names.
struct SSektorSatz {
    SSektorSatz(CCDataBase* verbindung, const CDBTabelle* tabelle, const CQString& name, KlassenId klasse);
    bool ok() const { return verbindung && tabelle && !name.isEmpty() && !idname.isEmpty(); }

    CCDataBase* verbindung = nullptr;
    const CDBTabelle* tabelle = nullptr;
    CQString name;
    CQString idname;
    KlassenId klasse;
};

// A new row (new id from the connection) with the columns of schreibe, in one
// transaction; setze_id gets the id on success. The connection's text when
// no id is had, fehler (logged with logtext) when the statement fails.
CQString erzeuge_zeile(SSektorSatz& satz, const std::function<void(CAnweisung&)>& schreibe,
                       const std::function<void(int)>& setze_id, const CQString& fehler,
                       const CQString& logtext);
// Closes and runs the UPDATE for row id; fehler (logged with logtext) when it
// fails. An UPDATE without columns does nothing.
CQString fuehre_update(SSektorSatz& satz, CAnweisung& anweisung, int id, bool semikolon, const char* kontext,
                       const CQString& fehler, const CQString& logtext);
// The long text bound (NULL when empty).
CQString schreibe_langtext(SSektorSatz& satz, unsigned int spalte, const CQString& text, int id);
// False when the statement failed (reported under kontext).
bool lies_langtext(SSektorSatz& satz, unsigned int spalte, int id, CQString& text,
                   const char* kontext = "read_from_db");
// Reads lock and change time first, then every readable column not in
// ausser, into daten. False when the statement failed; zeile tells whether
// a row was there.
bool lies_zeile(SSektorSatz& satz, CDBDaten& daten, int id, unsigned int lockspalte, unsigned int zeitspalte,
                const std::set<unsigned int>& ausser, bool mit_id, bool& zeile,
                const char* kontext = "read_from_db");

}  // namespace sektor_anweisungen
