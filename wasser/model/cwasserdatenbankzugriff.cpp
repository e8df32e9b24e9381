/*
 * Keeps one process-wide pointer to the water database object and answers in its place while there
 * is none. Registration stores the pointer, the table lookup and the connection test load it, and
 * the object's destructor withdraws it. The pointer is atomic, but this does not keep the object
 * alive for a caller that has already loaded it.
 */
#include "wasser/model/cwasserdatenbankzugriff.h"

#include "foundation/db/cdbdatenstruktur.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// Created on first use, so registration also works from static constructors of other source files.
std::atomic<CWasserDatenbankZugriff*>& zugriff()
{
    static std::atomic<CWasserDatenbankZugriff*> objekt{nullptr};
    return objekt;
}

}  // namespace

CQString gib_text_wasser_funktion_nicht_verfuegbar()
{
    return CQString(QCoreApplication::translate("CWasserDataBase", "Funktion nicht verfügbar"));
}

CWasserDatenbankZugriff::~CWasserDatenbankZugriff()
{
    CWasserDatenbankZugriff* erwartet = this;
    // Clears the pointer only if it still names this object. If B was registered after A,
    // destroying A leaves B in place.
    zugriff().compare_exchange_strong(erwartet, nullptr);
}

std::vector<CWasserNetz*> CWasserDatenbankZugriff::gib_dbnetze(const CWasserSchluessel*) { return {}; }

std::vector<CWasserStoerung*> CWasserDatenbankZugriff::gib_dbstoerungen(const CWasserSchluessel*, const CQString&, bool)
{
    return {};
}

CQString CWasserDatenbankZugriff::read_from_db(CWasserNetz&) { return gib_text_wasser_funktion_nicht_verfuegbar(); }

CQString CWasserDatenbankZugriff::lese_stoerung(CWasserStoerung&)
{
    return gib_text_wasser_funktion_nicht_verfuegbar();
}

CQString CWasserDatenbankZugriff::save_documents_db(CWasserStoerung&, bool)
{
    return gib_text_wasser_funktion_nicht_verfuegbar();
}

CQString CWasserDatenbankZugriff::delete_table_db(CWasserStoerung&, unsigned int)
{
    return gib_text_wasser_funktion_nicht_verfuegbar();
}

CWasserDatenbankZugriff* gib_wasser_datenbank_zugriff() { return zugriff().load(); }

void setze_wasser_datenbank_zugriff(CWasserDatenbankZugriff* objekt) { zugriff().store(objekt); }

const CDBTabelle* gib_wasser_tabelle(unsigned int tabelle)
{
    CWasserDatenbankZugriff* objekt = gib_wasser_datenbank_zugriff();
    CDBDatenstruktur* struktur = objekt ? objekt->gib_datenstruktur() : nullptr;
    // The table is asked for only after hat_tabelle has confirmed it.
    return struktur && struktur->hat_tabelle(tabelle) ? struktur->gib_tabelle(tabelle) : nullptr;
}

bool ist_wasser_datenbank_bereit()
{
    CWasserDatenbankZugriff* objekt = gib_wasser_datenbank_zugriff();
    return objekt && objekt->ist_verbunden(false);
}
