/*
 * Manages the networks in one process-wide register made up of a list, an index by key and a set
 * of years, which the static methods share. New networks enter through neuesNetz, through
 * lese_aus_db or, in the list alone, through haenge_netz_an; a network's destructor takes it out
 * again. The index does not notice a changed key by itself, so aktualisiere_felder has to run
 * after each such change. Operator names and rule texts lie in the same register but do not depend
 * on the networks.
 */
#include "fernwaerme/model/cfwnetze.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "sektor/csektorregister.h"
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CFWNetze, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CFWNetze", text); }

struct SNetzRegister : CSektorNetzregister<CFWNetz, CFWSchluessel> {
    std::map<CQString, CQString> betreiber;
    CRegeltabelle regeln;
};

SNetzRegister& reg()
{
    // Never destroyed: networks may unregister themselves at program end.
    static auto* r = new SNetzRegister();
    return *r;
}

// Builds the exception without throwing it, so that both places that detect a duplicate report it
// with the same text and their own method name.
CQFehler doppelt_fehler(const char* methode, const CBasisSchluessel& s)
{
    return CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(methode),
                    CQString(tr("Netz %1 ist bereits vorhanden !").arg(s.gib_schluessel_text(CQString(), 3))));
}

}  // namespace

CFWNetze::CFWNetze(const CFWNetze& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

CFWNetze::~CFWNetze() = default;

void CFWNetze::ausgabe(std::ostream&) const {}

// Creates a network and enters it in list, index and years at once, without rebuilding the index.
// The collection keeps ownership of the returned pointer.
CFWNetz* CFWNetze::neuesNetz(const CBasisSchluessel& schluessel)
{
    const CFWSchluessel k(schluessel.gib_text(), schluessel.gib_text2(), static_cast<unsigned int>(schluessel.gib_wert()));
    // Checked before anything is created or entered, so a duplicate leaves the register unchanged.
    if (reg().index.count(k))
        throw doppelt_fehler("neuesNetz", k);
    auto* netz = new CFWNetz();
    reg().jahre.insert(k.gib_jahr());
    // This is a reference to the network's own key. It must be complete before it is used for the
    // index, or the entry would be filed under an unfinished key.
    CFWSchluessel& neu = netz->gib_schluessel();
    neu.setze_evunr(k.gib_evunr());
    neu.setze_netz_nr(k.gib_netz_nr());
    neu.setze_jahr(k.gib_jahr());
    reg().index[neu] = netz;
    reg().liste.push_back(netz);
    // The year exists in the key and as a column; both have to agree.
    netz->setze_int(e_fn_i_jahr, static_cast<int>(k.gib_jahr()));
    return netz;
}

void CFWNetze::aktualisiere_felder()
{
    // Every network is indexed; the first duplicate is reported after the
    // whole pass, so that no network behind it goes missing from the index.
    if (const CFWNetz* doppelt = reg().baue_index_neu())
        throw doppelt_fehler("aktualisiere_felder", doppelt->gib_schluessel());
}

// Works in two stages: the first takes over the networks the database lists and reindexes, the
// second reads the remaining data of each network not yet marked as read. Networks from earlier
// calls that are still unmarked are therefore tried again.
void CFWNetze::lese_aus_db(const CFWSchluessel* schluessel)
{
    if (!ist_fw_datenbank_bereit())
        return;
    // Not null here, because the readiness test is false without a registered object.
    CFWDatenbankZugriff* db = gib_fw_datenbank_zugriff();
    reg().uebernimm(db->gib_dbnetze(schluessel), [] { aktualisiere_felder(); });

    CQString fehler;
    for (CFWNetz* netz : gib_netze_sortiert()) {
        if (netz->ist_aus_db_gelesen())
            continue;
        // The first error ends the loop, so one failure leads to one message instead of one for
        // each network; those behind it are not read in this call.
        fehler = db->read_from_db(*netz);
        if (!fehler.isEmpty())
            break;
    }
    if (!fehler.isEmpty()) {
        // The wait cursor goes first, as the user now has a message to deal with.
        setze_wartecursor(false);
        CQCat::gib_instanz()->error(fehler);
        zeige_protokollfenster();
    }
}

// Empties list, index and years and destroys the networks; pointers to them held elsewhere become
// invalid. Operator names and rule texts remain.
void CFWNetze::loesche_alle()
{
    // Taken out first: each destructor then finds nothing to remove.
    Netzliste netze;
    netze.swap(reg().liste);
    reg().index.clear();
    reg().jahre.clear();
    CFWNetz::loesche_netze(netze);
    reg().liste.clear();
    reg().jahre.clear();
    reg().index.clear();
}

// Only takes the network out of the register and does not delete it; the network's destructor
// calls this.
void CFWNetze::entferne_netz(CFWNetz* netz) { reg().entferne(netz); }

// Hands out the register's own list for writing. Whoever changes it directly bypasses index and
// years.
CFWNetze::Netzliste& CFWNetze::gib_netzliste() { return reg().liste; }

const CFWNetze::Schluesselmap& CFWNetze::gib_schluesselmap() { return reg().index; }

const std::set<unsigned int>& CFWNetze::gib_jahre() { return reg().jahre; }

unsigned int CFWNetze::anzahl() { return static_cast<unsigned int>(reg().liste.size()); }

unsigned int CFWNetze::gib_letztes_jahr() { return reg().letztes_jahr(); }

// Year 0 stands for all networks. The result is a copy, so the caller may go through it while the
// register changes.
CFWNetze::Netzliste CFWNetze::gib_netze(unsigned int jahr)
{
    if (jahr == 0)
        return reg().liste;
    return reg().in_listenfolge([&](const CFWSchluessel& k) { return k.gib_jahr() == jahr; });
}

// Here year 0 is no wildcard: it matches only networks whose key has year 0, and an empty operator
// number only those without one.
CFWNetze::Netzliste CFWNetze::gib_netze(unsigned int jahr, const CQString& evunr)
{
    return reg().in_listenfolge([&](const CFWSchluessel& k) { return k.gib_jahr() == jahr && k.gib_evunr() == evunr; });
}

CFWNetze::Netzliste CFWNetze::gib_netze_je_jahr() { return reg().erste_je_jahr(); }

// The sorted variants follow the order of the index, that is of the keys, whereas gib_netze keeps
// the order of the list.
CFWNetze::Netzliste CFWNetze::gib_netze_sortiert()
{
    return reg().in_indexfolge([](const CFWSchluessel&) { return true; });
}

CFWNetze::Netzliste CFWNetze::gib_netze_sortiert(unsigned int jahr)
{
    return reg().in_indexfolge([&](const CFWSchluessel& k) { return k.gib_jahr() == jahr; });
}

CFWNetze::Netzliste CFWNetze::gib_netze_sortiert(const CQString& evunr)
{
    return reg().in_indexfolge([&](const CFWSchluessel& k) { return k.gib_evunr() == evunr; });
}

CFWNetze::Netzliste CFWNetze::gib_netze_sortiert(unsigned int jahr, const CQString& evunr)
{
    return reg().in_indexfolge([&](const CFWSchluessel& k) { return k.gib_jahr() == jahr && k.gib_evunr() == evunr; });
}

CFWNetz* CFWNetze::gib_netz(const CBasisSchluessel& schluessel) { return reg().passend(schluessel); }

CFWNetz* CFWNetze::gib_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
{
    return reg().genau(jahr, evunr, netz_nr);
}

CFWNetz* CFWNetze::gib_netz_zu_id(int id) { return reg().zu_id(id); }

// An unknown id gives a shared key with year 0, by which the caller can tell the miss. The year is
// set again each time because all misses return the same object; a key that was found lives only
// as long as its network.
const CFWSchluessel& CFWNetze::gib_schluessel_zu_id(int id)
{
    if (const CFWNetz* netz = gib_netz_zu_id(id))
        return netz->gib_schluessel();
    static CFWSchluessel leer;
    leer.setze_jahr(0);
    return leer;
}

// An empty operator number includes all operators. Without a matching network the answer is true.
// The rule texts are discarded, so the search can stop at the first violation.
bool CFWNetze::sind_netze_fehlerfrei(unsigned int jahr, const CQString& evunr)
{
    for (const CFWNetz* netz : gib_netze_sortiert(jahr)) {
        if (!evunr.isEmpty() && netz->gib_schluessel().gib_evunr() != evunr)
            continue;
        CQString meldung;
        if (netz->pruefe_schluessel(meldung))
            return false;
    }
    return true;
}

CQString CFWNetze::gib_netzbetreibername(const CQString& evunr)
{
    // Uses find because operator[] would enter an empty name for each unknown number.
    const auto it = reg().betreiber.find(evunr);
    return it == reg().betreiber.end() ? CQString() : it->second;
}

void CFWNetze::loesche_netzbetreiber() { reg().betreiber.clear(); }

// A number already present gets the new name.
void CFWNetze::setze_netzbetreiber(const CQString& evunr, const CQString& name) { reg().betreiber[evunr] = name; }

const std::map<CQString, CQString>& CFWNetze::gib_netzbetreiber() { return reg().betreiber; }

void CFWNetze::importiere_netzregel(const CQString& datei) { importiere_sektor_netzregeln(reg().regeln, datei); }

CQString CFWNetze::gib_netzregel(const CQString& nummer) { return gib_sektor_netzregel(reg().regeln, nummer, klassen_id()); }

// The rules are looked up by text: 3u becomes "3", without leading zeros.
CQString CFWNetze::gib_netzregel(unsigned int nummer) { return gib_netzregel(CQString(QString::number(nummer))); }

// Extends the list alone and checks for no duplicate; index and years stay unchanged. The network
// is missing from gib_schluesselmap until aktualisiere_felder runs, and a duplicate is reported
// only then.
void haenge_netz_an(CFWNetz* netz) { reg().liste.push_back(netz); }

CFWNetz* suche_fw_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
{
    return CFWNetze::gib_netz(jahr, evunr, netz_nr);
}
