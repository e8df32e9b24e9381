/*
 * Keeps one process-wide pointer to the gas database access object and supplies answers for an
 * access class that reaches no database. Code that needs the database fetches the pointer through
 * the getter after the setter has stored it; until then the getter yields null. The methods here
 * ignore their arguments and return a "not available" text, a fixed number, false or an empty
 * result.
 */
#include "gas/model/cgasdatenbankzugriff.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// The function-local static is built on first use, so even initialisers of other globals can call
// this.
std::atomic<CGasDatenbankZugriff*>& zugriff()
{
    static std::atomic<CGasDatenbankZugriff*> objekt{nullptr};
    return objekt;
}

}  // namespace

CQString gib_text_gas_funktion_nicht_verfuegbar()
{
    // Translated on each call, so the text follows the translators installed at that moment.
    return CQString(QCoreApplication::translate("CGasDataBase", "Funktion ist nicht verfügbar."));
}

CGasDatenbankZugriff* gib_gas_datenbank_zugriff() { return zugriff().load(); }
// Swaps the pointer only: the previous object is not deleted, and the atomic does not guard the
// object's own state.
void setze_gas_datenbank_zugriff(CGasDatenbankZugriff* objekt) { zugriff().store(objekt); }

CGasDatenbankZugriff::~CGasDatenbankZugriff() = default;

CQString CGasDatenbankZugriff::read_from_db(CGasStoerung&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::read_documents_db(CGasStoerung&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::save_documents_db(CGasStoerung&, bool) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::delete_table_db(CGasStoerung&, unsigned int) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::delete_in_db(CGasNetz&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::delete_in_db(COdorierung&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::delete_in_db(CGasStoerung&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
CQString CGasDatenbankZugriff::lese_stoerung_vollstaendig(CGasStoerung&) { return gib_text_gas_funktion_nicht_verfuegbar(); }
unsigned int CGasDatenbankZugriff::gib_netzid(const CGasSchluessel&) { return 99999999; }
unsigned int CGasDatenbankZugriff::gib_odorierungid(const CGasSchluessel&) { return 99999999; }
unsigned int CGasDatenbankZugriff::gib_stoerungsid(const CGasSchluessel&, const CQString&) { return 99999999; }
bool CGasDatenbankZugriff::istNetzVorhanden(const CGasSchluessel&) { return false; }
bool CGasDatenbankZugriff::istOdorierungVorhanden(const CGasSchluessel&) { return false; }
// The pointer arguments are never dereferenced, so null is harmless here.
std::vector<CGasNetz*> CGasDatenbankZugriff::gib_dbnetze(CQLogBase*, const CGasSchluessel*) { return {}; }
std::vector<CGasStoerung*> CGasDatenbankZugriff::gib_dbstoerungen(CQLogBase*, const CGasSchluessel*, const CQString&)
{
    return {};
}
// Stays true even after lese_netzbetreiber() or setze_netzbetreiber_gelesen(true), as both do
// nothing.
bool CGasDatenbankZugriff::netzbetreibertabelle_leer() { return true; }
void CGasDatenbankZugriff::lese_netzbetreiber() {}
void CGasDatenbankZugriff::setze_netzbetreiber_gelesen(bool) {}
CQString CGasDatenbankZugriff::lese_gasnetzbetreiber(CQLogBase*) { return gib_text_gas_funktion_nicht_verfuegbar(); }
std::pair<int, int> CGasDatenbankZugriff::importiere_excel(const CQString&, CQLogBase*, const CQString&) { return {0, 0}; }
