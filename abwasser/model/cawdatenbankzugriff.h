// What the sewage records and collections need of the sewage database: the
// operations of the database object, reached through this interface so that
// the model holds no database code. The database object registers itself;
// until then there is none and the callers behave as without database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CDBDatenstruktur;
class CDBTabelle;
class CAWNetz;
class CAWSchluessel;
class CAWStoerung;

// The text of an operation whose implementation is not there yet.
CQString gib_text_aw_funktion_nicht_verfuegbar();

class CAWDatenbankZugriff {
public:
    virtual ~CAWDatenbankZugriff();

    // The sewage table description; null while none is read.
    virtual CDBDatenstruktur* gib_datenstruktur() const = 0;
    // Connected and open; otherwise, with melden, the information box
    // "Funktion nur verfügbar, wenn Datenbank verbunden ist.".
    virtual bool ist_bereit_fuer_aktion(bool melden) = 0;

    // The defaults answer as without database: no records, the "not
    // available" text.
    // New networks owned by the caller that the user may read; filter null = all.
    virtual std::vector<CAWNetz*> gib_dbnetze(const CAWSchluessel* filter);
    // New faults owned by the caller; a key with a number selects one fault.
    virtual std::vector<CAWStoerung*> gib_dbstoerungen(const CAWSchluessel* schluessel, const CQString& nummer);
    // Reads the whole row of a network held in summary form; error text.
    virtual CQString read_from_db(CAWNetz& netz);
    // Reads the whole row of a fault held in summary form; error text.
    virtual CQString lies_stoerungsdaten(CAWStoerung& stoerung);
    // The fault's document rows, with loeschen_zuerst after deleting its old
    // ones; error text.
    virtual CQString save_documents_db(CAWStoerung& stoerung, bool loeschen_zuerst);
    // Deletes the fault's rows of that table; error text.
    virtual CQString delete_table_db(CAWStoerung& stoerung, unsigned int tabelle);
};

// The registered object, null while none is (not owned).
CAWDatenbankZugriff* gib_aw_datenbank_zugriff();
void setze_aw_datenbank_zugriff(CAWDatenbankZugriff* zugriff);

// The description of a sewage table taken from the registered object; null
// without object or description.
const CDBTabelle* gib_aw_tabelle(unsigned int tabelle);
// Silent connection test: the registered object is ready.
bool ist_aw_datenbank_bereit();
