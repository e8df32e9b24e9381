/*
 * Keeps one process-wide pointer to the object that does the district-heating database work, and
 * supplies the answers of methods it does not override. gib_fw_tabelle and ist_fw_datenbank_bereit
 * load that pointer at each call, so they follow a later registration or removal; without an
 * object they yield null and false.
 */
#include "fernwaerme/model/cfwdatenbankzugriff.h"

#include "foundation/db/cdbdatenstruktur.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// A function-local static is initialized on the first call, so registering during the start of the
// program already finds a valid atomic.
std::atomic<CFWDatenbankZugriff*>& zugriff()
{
    static std::atomic<CFWDatenbankZugriff*> objekt{nullptr};
    return objekt;
}

}  // namespace

CQString gib_text_fw_funktion_nicht_verfuegbar()
{
    return CQString(QCoreApplication::translate("CFWDataBase", "Funktion nicht verfügbar"));
}

// Withdraws only its own registration: if another object was registered meanwhile, the comparison
// with this fails and the newer pointer stays.
CFWDatenbankZugriff::~CFWDatenbankZugriff()
{
    CFWDatenbankZugriff* erwartet = this;
    zugriff().compare_exchange_strong(erwartet, nullptr);
}

std::vector<CFWNetz*> CFWDatenbankZugriff::gib_dbnetze(const CFWSchluessel*) { return {}; }

std::vector<CFWStoerung*> CFWDatenbankZugriff::gib_dbstoerungen(const CFWSchluessel*, const CQString&) { return {}; }

CQString CFWDatenbankZugriff::read_from_db(CFWNetz&) { return gib_text_fw_funktion_nicht_verfuegbar(); }

CQString CFWDatenbankZugriff::lese_stoerung(CFWStoerung&) { return gib_text_fw_funktion_nicht_verfuegbar(); }

CQString CFWDatenbankZugriff::save_documents_db(CFWStoerung&, bool) { return gib_text_fw_funktion_nicht_verfuegbar(); }

CQString CFWDatenbankZugriff::delete_table_db(CFWStoerung&, unsigned int)
{
    return gib_text_fw_funktion_nicht_verfuegbar();
}

CFWDatenbankZugriff* gib_fw_datenbank_zugriff() { return zugriff().load(); }

void setze_fw_datenbank_zugriff(CFWDatenbankZugriff* objekt) { zugriff().store(objekt); }

const CDBTabelle* gib_fw_tabelle(unsigned int tabelle)
{
    CFWDatenbankZugriff* objekt = gib_fw_datenbank_zugriff();
    CDBDatenstruktur* struktur = objekt ? objekt->gib_datenstruktur() : nullptr;
    // hat_tabelle is asked first, so a number the description does not know gives null.
    return struktur && struktur->hat_tabelle(tabelle) ? struktur->gib_tabelle(tabelle) : nullptr;
}

bool ist_fw_datenbank_bereit()
{
    CFWDatenbankZugriff* objekt = gib_fw_datenbank_zugriff();
    return objekt && objekt->fw_datenbank_verfuegbar(false);
}
