// The registered gas database access with chosen record inserts refused:
// every other operation goes to the object that was registered before;
// registered while it lives.
#pragma once

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"

#include "foundation/steuer/cqstring.h"

#include <set>

namespace orvesta::test {

// Wraps the access object registered at construction and takes its place, so code that asks for
// the registered access reaches this one unknowingly. Inserts of nets and odorisation records pass
// through one shared counter, which decides between a refusal and forwarding; the remaining
// operations are handed on with their arguments and results unchanged. The destructor registers
// the wrapped object again. An access must therefore be registered beforehand, it must outlive
// this object, and nested objects must be destroyed in reverse order of creation.
class CGasVerweigerndeDb : public CGasDatenbankZugriff {
public:
    // verweigert: the numbers (from 1) of the insertions of nets and
    // odorisation records that fail with the text "abgelehnt".
    explicit CGasVerweigerndeDb(std::set<int> verweigert)
        : fecht(*gib_gas_datenbank_zugriff()), fverweigert(std::move(verweigert))
    {
        // The reference fecht is bound in the initialiser list, before this call. Looking up the
        // registered access afterwards would yield this object itself, and every forwarded call
        // would recurse without end.
        setze_gas_datenbank_zugriff(this);
    }
    // Puts back the object found at construction, whatever is registered now. With A created
    // before B, B wraps A; destroying A first would leave B to register the dead A again.
    ~CGasVerweigerndeDb() override { setze_gas_datenbank_zugriff(&fecht); }
    // A copy would not be registered, yet its destructor would register fecht and so take the
    // original out of service early.
    CGasVerweigerndeDb(const CGasVerweigerndeDb&) = delete;
    CGasVerweigerndeDb& operator=(const CGasVerweigerndeDb&) = delete;

    // Counts refused and forwarded attempts alike, nets and odorisation records together. Inserts
    // of faults are not included.
    int gib_versuche() const { return fversuche; }

    // With {2} as the refused numbers, a net goes through as 1, an odorisation record after it is
    // refused as 2, and the next net goes through as 3.
    CQString create_in_db(CGasNetz& netz) override
    {
        // The counter is raised before the look-up, so numbering starts at 1 and a 0 in the set
        // never matches. A refused record does not reach the wrapped object and stays unchanged.
        if (fverweigert.count(++fversuche)) return CQString("abgelehnt");
        // An error text from the wrapped object is passed on as it is, so a failure with a text
        // other than the one above comes from there.
        return fecht.create_in_db(netz);
    }
    // Uses the same counter as the overload for nets, so the number of a refusal depends on the
    // order in which both kinds are inserted.
    CQString create_in_db(COdorierung& odorierung) override
    {
        if (fverweigert.count(++fversuche)) return CQString("abgelehnt");
        return fecht.create_in_db(odorierung);
    }
    CDBDatenstruktur* gib_datenstruktur() const override { return fecht.gib_datenstruktur(); }
    // Statements run directly on this connection bypass the class and are neither counted nor
    // refused.
    CCDataBase* gib_verbindung() const override { return fecht.gib_verbindung(); }
    unsigned int gib_spaltennummer(const CQString& bezeichner) const override { return fecht.gib_spaltennummer(bezeichner); }
    CQString gib_text_nicht_verbunden() const override { return fecht.gib_text_nicht_verbunden(); }
    bool ist_gas_datenbank_verbunden(bool melden) const override { return fecht.ist_gas_datenbank_verbunden(melden); }
    bool ist_gas_administrator() const override { return fecht.ist_gas_administrator(); }
    bool ist_gas_codespalte(unsigned int spalte) const override { return fecht.ist_gas_codespalte(spalte); }
    unsigned int gib_gas_tabelle_zu_spalte(unsigned int spalte) const override { return fecht.gib_gas_tabelle_zu_spalte(spalte); }
    unsigned int gib_gas_spalte_zu_spaltenname(const CQString& name) const override { return fecht.gib_gas_spalte_zu_spaltenname(name); }
    unsigned int gib_gas_spalte_in_tabelle(unsigned int tabelle, const CQString& name) const override { return fecht.gib_gas_spalte_in_tabelle(tabelle, name); }
    int zaehle_tabelle(unsigned int tabelle) override { return fecht.zaehle_tabelle(tabelle); }
    // Saving an existing record is no insert: it leaves the counter alone, so a refusal hits new
    // records and not later changes to them.
    CQString save_in_db(CGasNetz& netz, bool freigeben) override { return fecht.save_in_db(netz, freigeben); }
    CQString read_from_db(CGasNetz& netz) override { return fecht.read_from_db(netz); }
    // The two flags are passed on by reference, so the caller sees what the wrapped object wrote
    // into them.
    CQString lock_in_db(CGasNetz& netz, bool& gelockt, bool& geaendert) override { return fecht.lock_in_db(netz, gelockt, geaendert); }
    CQString ist_netz_gelockt(int id) override { return fecht.ist_netz_gelockt(id); }
    CQString save_in_db(COdorierung& odorierung) override { return fecht.save_in_db(odorierung); }
    CQString read_from_db(COdorierung& odorierung) override { return fecht.read_from_db(odorierung); }
    CQString lock_in_db(COdorierung& odorierung, bool& gelockt, bool& geaendert) override { return fecht.lock_in_db(odorierung, gelockt, geaendert); }
    CQString ist_odierung_gelockt(int id) override { return fecht.ist_odierung_gelockt(id); }
    CQString loesche_odorierung(COdorierung& odorierung) override { return fecht.loesche_odorierung(odorierung); }
    // The one insert that is not intercepted: faults are forwarded without counting, so they do
    // not shift the numbers of nets and odorisation records.
    CQString create_in_db(CGasStoerung& stoerung) override { return fecht.create_in_db(stoerung); }
    CQString save_in_db(CGasStoerung& stoerung, bool freigeben) override { return fecht.save_in_db(stoerung, freigeben); }
    CQString save_in_db_netzid(CGasStoerung& stoerung, unsigned int netzid) override { return fecht.save_in_db_netzid(stoerung, netzid); }
    CQString loesche_stoerung(CGasStoerung& stoerung) override { return fecht.loesche_stoerung(stoerung); }
    CQString lock_in_db(CGasStoerung& stoerung, bool& gelockt, bool& geaendert) override { return fecht.lock_in_db(stoerung, gelockt, geaendert); }
    CQString ist_stoerung_gelockt(unsigned int id) override { return fecht.ist_stoerung_gelockt(id); }
    CQString ResetLock(CGasStoerung& stoerung) override { return fecht.ResetLock(stoerung); }
    bool CountLocks(bool nur_eigene, int& anzahl) override { return fecht.CountLocks(nur_eigene, anzahl); }
    bool CountLocksNetz(bool nur_eigene, int& anzahl) override { return fecht.CountLocksNetz(nur_eigene, anzahl); }
    bool CountLocksOdorierung(bool nur_eigene, int& anzahl) override { return fecht.CountLocksOdorierung(nur_eigene, anzahl); }
    bool DeleteLocksStoerung(bool nur_eigene, const CQString& id) override { return fecht.DeleteLocksStoerung(nur_eigene, id); }
    bool DeleteLocksNetz(bool nur_eigene, const CQString& id) override { return fecht.DeleteLocksNetz(nur_eigene, id); }
    bool DeleteLocksOdorierung(bool nur_eigene, const CQString& id) override { return fecht.DeleteLocksOdorierung(nur_eigene, id); }
    CGasSchluessel* gib_key_zu_id(unsigned int netzid) override { return fecht.gib_key_zu_id(netzid); }
    CQString read_from_db(CGasStoerung& stoerung) override { return fecht.read_from_db(stoerung); }
    CQString read_documents_db(CGasStoerung& stoerung) override { return fecht.read_documents_db(stoerung); }
    CQString save_documents_db(CGasStoerung& stoerung, bool ersetzen) override { return fecht.save_documents_db(stoerung, ersetzen); }
    CQString delete_table_db(CGasStoerung& stoerung, unsigned int tabellenart) override { return fecht.delete_table_db(stoerung, tabellenart); }
    // Deletions are forwarded even after a refusal, so code that takes back earlier inserts really
    // removes their rows through the wrapped object.
    CQString delete_in_db(CGasNetz& netz) override { return fecht.delete_in_db(netz); }
    CQString delete_in_db(COdorierung& odorierung) override { return fecht.delete_in_db(odorierung); }
    CQString delete_in_db(CGasStoerung& stoerung) override { return fecht.delete_in_db(stoerung); }
    CQString lese_stoerung_vollstaendig(CGasStoerung& stoerung) override { return fecht.lese_stoerung_vollstaendig(stoerung); }
    unsigned int gib_netzid(const CGasSchluessel& schluessel) override { return fecht.gib_netzid(schluessel); }
    unsigned int gib_odorierungid(const CGasSchluessel& schluessel) override { return fecht.gib_odorierungid(schluessel); }
    unsigned int gib_stoerungsid(const CGasSchluessel& schluessel, const CQString& nummer) override { return fecht.gib_stoerungsid(schluessel, nummer); }
    bool istNetzVorhanden(const CGasSchluessel& schluessel) override { return fecht.istNetzVorhanden(schluessel); }
    bool istOdorierungVorhanden(const CGasSchluessel& schluessel) override { return fecht.istOdorierungVorhanden(schluessel); }
    // The pointers are returned as received; this class neither keeps nor frees the records.
    std::vector<CGasNetz*> gib_dbnetze(CQLogBase* fortschritt, const CGasSchluessel* schluessel) override { return fecht.gib_dbnetze(fortschritt, schluessel); }
    std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel, const CQString& filter) override { return fecht.gib_dbstoerungen(fortschritt, schluessel, filter); }
    bool netzbetreibertabelle_leer() override { return fecht.netzbetreibertabelle_leer(); }
    void lese_netzbetreiber() override { fecht.lese_netzbetreiber(); }
    // No copy of the flag is kept here, so it cannot differ from what the wrapped object knows.
    void setze_netzbetreiber_gelesen(bool gelesen) override { fecht.setze_netzbetreiber_gelesen(gelesen); }
    CQString lese_gasnetzbetreiber(CQLogBase* log) override { return fecht.lese_gasnetzbetreiber(log); }
    // Inside this call the wrapped object is at work. Inserts it makes through its own
    // create_in_db are not counted; those made through the registered access come back here and
    // are.
    std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log, const CQString& titel) override { return fecht.importiere_excel(datei, log, titel); }

private:
    // A reference, not an owner: the wrapped object has to live at least until the destructor has
    // registered it again.
    CGasDatenbankZugriff& fecht;
    // Being a set, it ignores the order and repetition of the numbers. It is not changed after
    // construction.
    std::set<int> fverweigert;
    // Never reset, so a new series of numbers needs a new object.
    int fversuche = 0;
};

}  // namespace orvesta::test
