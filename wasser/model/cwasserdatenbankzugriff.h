// What the water records and collections need of the water database object,
// reached through this interface so that the model holds no database code.
// The database object registers itself; until then there is none and the
// callers behave as without database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CDBDatenstruktur;
class CDBTabelle;
class CWasserNetz;
class CWasserSchluessel;
class CWasserStoerung;

// The text of an operation whose implementation is not there yet.
CQString gib_text_wasser_funktion_nicht_verfuegbar();

class CWasserDatenbankZugriff {
public:
    virtual ~CWasserDatenbankZugriff();

    // The water table description; null while none is read.
    virtual CDBDatenstruktur* gib_datenstruktur() const = 0;
    // Connected and open; otherwise, with melden, the user is told.
    virtual bool ist_verbunden(bool melden) = 0;

    // The defaults answer as without database: no records, the "not
    // available" text.
    // New networks owned by the caller that the user may read, restricted by
    // the active network filter; key null = all.
    virtual std::vector<CWasserNetz*> gib_dbnetze(const CWasserSchluessel* schluessel);
    // New faults owned by the caller; with a key and a number only that
    // fault of the key's network; without a number, mit_zeitfenster limits
    // them to the fault filter's time window.
    virtual std::vector<CWasserStoerung*> gib_dbstoerungen(const CWasserSchluessel* schluessel,
                                                           const CQString& auswahl, bool mit_zeitfenster);
    // Reads the values, comment and satellites of a listed network; error text.
    virtual CQString read_from_db(CWasserNetz& netz);
    // Reads the remaining data of a listed fault; error text.
    virtual CQString lese_stoerung(CWasserStoerung& stoerung);
    // The fault's document rows, with zuerst_loeschen after deleting its old
    // ones; error text.
    virtual CQString save_documents_db(CWasserStoerung& stoerung, bool zuerst_loeschen);
    // Deletes the fault's rows of that table; error text.
    virtual CQString delete_table_db(CWasserStoerung& stoerung, unsigned int tabelle);
};

// The registered object, null while none is (not owned).
CWasserDatenbankZugriff* gib_wasser_datenbank_zugriff();
void setze_wasser_datenbank_zugriff(CWasserDatenbankZugriff* zugriff);

// The description of a water table taken from the registered object; null
// without object or description.
const CDBTabelle* gib_wasser_tabelle(unsigned int tabelle);
// Silent connection test: the registered object is connected.
bool ist_wasser_datenbank_bereit();
