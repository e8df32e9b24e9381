// Access to the user table for the operations of the login: the instance,
// the calling thread's connection and the table's description, checked
// names, and the statement run with bound values.
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/core/cbasis.h"

#include <QVariant>

#include <memory>

class CBVDataBase;
class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CSqlAbfrage;

class CBenutzerTabelle {
public:
    // Looks for instance, connection (open) and description of the table.
    explicit CBenutzerTabelle(unsigned tabelle);
    bool ist_bereit() const { return fbereit; }

    CBVDataBase* gib_datenbank() const { return fdatenbank; }
    CCDataBase* gib_verbindung() const { return fverbindung; }
    const CQString& gib_name() const { return fname; }
    // Column name, empty when the table's description lacks the column or
    // the name is not a plain SQL name.
    CQString spalte(unsigned spalte) const;
    bool hat_spalte(unsigned spalte) const { return !this->spalte(spalte).isEmpty(); }

private:
    bool fbereit = false;
    CBVDataBase* fdatenbank = nullptr;
    CCDataBase* fverbindung = nullptr;
    std::shared_ptr<CDBDatenstruktur> fbeschreibung;
    CDBTabelle* ftabelle = nullptr;
    CQString fname;
};

// Runs the statement with the bound values; on failure reports it through
// zeige_sql_fehler under the class and operation (table name t) and
// returns false.
bool fuehre_sql_aus(CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                    KlassenId klasse, const char* operation, const CQString& tabelle);

// Row log at SQL debug level above 1 (the password column is never passed).
void protokolliere_zeile(CCDataBase* verbindung, const CSqlAbfrage& abfrage, int spalten);

// Message boxes of the login: on the GUI thread of a GUI program the box,
// elsewhere the text goes to the error log.
enum class EMeldeArt { kritisch, warnung, information };
void melde_box(EMeldeArt art, const CQString& titel, const CQString& text);

// Log lines under a class record.
void protokolliere_fehler(KlassenId klasse, const char* methode, const CQString& text);
void protokolliere_warnung(KlassenId klasse, const char* methode, const CQString& text);
void protokolliere_info(KlassenId klasse, const char* methode, const CQString& text);
void protokolliere_debug(KlassenId klasse, const char* methode, const CQString& text);

// Session mode of the store.
bool ist_client();
bool ist_server();
