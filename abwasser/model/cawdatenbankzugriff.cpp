/*
 * Holds the process-wide pointer through which the model reaches the database object, and supplies
 * the answers for operations that a derived class does not override. Records fetch their table
 * description here while they are being constructed, so one made before an object is registered
 * and its description read is built with a null table.
 */
#include "abwasser/model/cawdatenbankzugriff.h"

#include "foundation/db/cdbdatenstruktur.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<CAWDatenbankZugriff*>& zugriff()
{
    static std::atomic<CAWDatenbankZugriff*> objekt{nullptr};
    return objekt;
}

}  // namespace

CQString gib_text_aw_funktion_nicht_verfuegbar()
{
    return CQString(QCoreApplication::translate("CAWDataBase", "Funktion nicht verfügbar"));
}

CAWDatenbankZugriff::~CAWDatenbankZugriff()
{
    CAWDatenbankZugriff* erwartet = this;
    // Clears the pointer only while it still names this object: if B was registered after A,
    // destroying A leaves B in place. A failed exchange overwrites its first argument, hence the
    // local variable.
    zugriff().compare_exchange_strong(erwartet, nullptr);
}

std::vector<CAWNetz*> CAWDatenbankZugriff::gib_dbnetze(const CAWSchluessel*) { return {}; }

std::vector<CAWStoerung*> CAWDatenbankZugriff::gib_dbstoerungen(const CAWSchluessel*, const CQString&) { return {}; }

CQString CAWDatenbankZugriff::read_from_db(CAWNetz&) { return gib_text_aw_funktion_nicht_verfuegbar(); }

CQString CAWDatenbankZugriff::lies_stoerungsdaten(CAWStoerung&) { return gib_text_aw_funktion_nicht_verfuegbar(); }

CQString CAWDatenbankZugriff::save_documents_db(CAWStoerung&, bool) { return gib_text_aw_funktion_nicht_verfuegbar(); }

CQString CAWDatenbankZugriff::delete_table_db(CAWStoerung&, unsigned int)
{
    return gib_text_aw_funktion_nicht_verfuegbar();
}

CAWDatenbankZugriff* gib_aw_datenbank_zugriff() { return zugriff().load(); }

void setze_aw_datenbank_zugriff(CAWDatenbankZugriff* objekt) { zugriff().store(objekt); }

const CDBTabelle* gib_aw_tabelle(unsigned int tabelle)
{
    // Loaded once, so the null test and the call use the same pointer. The atomic protects the
    // pointer, not the lifetime of the object behind it.
    CAWDatenbankZugriff* objekt = gib_aw_datenbank_zugriff();
    CDBDatenstruktur* struktur = objekt ? objekt->gib_datenstruktur() : nullptr;
    return struktur && struktur->hat_tabelle(tabelle) ? struktur->gib_tabelle(tabelle) : nullptr;
}

bool ist_aw_datenbank_bereit()
{
    CAWDatenbankZugriff* objekt = gib_aw_datenbank_zugriff();
    return objekt && objekt->ist_bereit_fuer_aktion(false);
}
