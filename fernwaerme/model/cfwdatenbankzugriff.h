// What the district-heating records and collections need of the
// district-heating database object, reached through this interface so that
// the model holds no database code. The database object registers itself;
// until then there is none and the callers behave as without database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CDBDatenstruktur;
class CDBTabelle;
class CFWNetz;
class CFWSchluessel;
class CFWStoerung;

// The text of an operation whose implementation is not there yet.
CQString gib_text_fw_funktion_nicht_verfuegbar();

class CFWDatenbankZugriff {
public:
    virtual ~CFWDatenbankZugriff();

    // The district-heating table description; null while none is read.
    virtual CDBDatenstruktur* gib_datenstruktur() const = 0;
    // Connected and open; otherwise, with melden, the information box
    // "Funktion nur verfügbar, wenn Datenbank verbunden ist.".
    virtual bool fw_datenbank_verfuegbar(bool melden) = 0;

    // The defaults answer as without database: no records, the "not
    // available" text.
    // New networks owned by the caller that the user may read; key null = all.
    virtual std::vector<CFWNetz*> gib_dbnetze(const CFWSchluessel* schluessel);
    // New faults owned by the caller; with a key and a number only that
    // fault of the key's network.
    virtual std::vector<CFWStoerung*> gib_dbstoerungen(const CFWSchluessel* schluessel, const CQString& auswahl);
    // Reads the remaining data of a listed network; error text.
    virtual CQString read_from_db(CFWNetz& netz);
    // Reads the remaining data of a listed fault; error text.
    virtual CQString lese_stoerung(CFWStoerung& stoerung);
    // The fault's document rows, with zuerst_loeschen after deleting its old
    // ones; error text.
    virtual CQString save_documents_db(CFWStoerung& stoerung, bool zuerst_loeschen);
    // Deletes the fault's rows of that table; error text.
    virtual CQString delete_table_db(CFWStoerung& stoerung, unsigned int tabelle);
};

// The registered object, null while none is (not owned).
CFWDatenbankZugriff* gib_fw_datenbank_zugriff();
void setze_fw_datenbank_zugriff(CFWDatenbankZugriff* zugriff);

// The description of a district-heating table taken from the registered
// object; null without object or description.
const CDBTabelle* gib_fw_tabelle(unsigned int tabelle);
// Silent connection test: the registered object is ready.
bool ist_fw_datenbank_bereit();
