/*
 * Keeps the list of water faults in memory and moves faults between it, the database and exchange
 * files. The static methods work on one shared registry of raw pointers, so whoever deletes a
 * fault must see that it leaves the list. Loading runs in two steps: the database supplies fault
 * objects that are registered, then the contents of those not loaded yet are read. The export
 * reads a fault's contents on demand if that has not happened, and the import removes a fault that
 * was left unfinished. Look-ups and numbering go to the registry and see just what is in memory.
 */
#include "wasser/model/cwasserstoerungen.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserxmlparser.h"
#include "wasser/model/wasser_regeln.h"

#include "sektor/csektorregister.h"
#include "sektor/csektorxml.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CWasserStoerungen, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CWasserStoerungen", text); }

// The list is created on the first call, so it does not depend on the order in which static
// objects are set up.
CSektorStoerungsliste<CWasserStoerung>& register_()
{
    // Never destroyed: faults may leave it at program end.
    static auto* r = new CSektorStoerungsliste<CWasserStoerung>();
    return *r;
}

// Operator number and network number set and the report year set.
bool ist_vollstaendig(const CWasserSchluessel& s)
{
    // Year 0 counts as not set, and so does a key whose value is kNichtGesetzt.
    return !s.gib_evunr().isEmpty() && !s.gib_netz_nr().isEmpty() && s.gib_jahr() != 0 &&
           s.gib_wert() != CSektorDatensatz::kNichtGesetzt;
}

// A registered fault with a matching key and the same number.
bool ist_schon_angemeldet(const CWasserStoerung& stoerung)
{
    const CWasserSchluessel& k = stoerung.gib_schluessel();
    // With an incomplete key a duplicate cannot be established, so the fault counts as new.
    if (!ist_vollstaendig(k))
        return false;
    // The fault itself is skipped, since it may already be in the list and would otherwise be its
    // own duplicate.
    for (const CWasserStoerung* s : register_().liste)
        if (s && s != &stoerung && k.passt_zu(s->gib_schluessel()) && s->gib_nummer() == stoerung.gib_nummer())
            return true;
    return false;
}

// Registers what the database gave (doppelte_pruefen: faults already there
// are left out and dropped), then reads every registered fault not loaded yet.
void lade(const CBasisSchluessel* schluessel, const CQString& nummer, bool filter, bool doppelte_pruefen)
{
    // Without a connected database the registry stays as it is and no message appears.
    CWasserDatenbankZugriff* db = gib_wasser_datenbank_zugriff();
    if (!db || !db->ist_verbunden(false))
        return;
    const CWasserSchluessel wschluessel = schluessel ? CWasserSchluessel(*schluessel) : CWasserSchluessel();
    // The vector holds bare pointers: from here on each object has to end up in the registry or be
    // deleted. A null key is passed on as null, not as the empty key built above.
    std::vector<CWasserStoerung*> gelesen = db->gib_dbstoerungen(schluessel ? &wschluessel : nullptr, nummer, filter);
    // Declared outside the try block because the handler needs to know how far the loop came.
    size_t i = 0;
    try {
        for (; i < gelesen.size(); ++i) {
            CWasserStoerung* stoerung = gelesen[i];
            if (!stoerung)
                continue;
            // A duplicate is deleted and the registered fault stays, with any changes made to it
            // in memory. The second test keeps an object that is already listed from being entered
            // twice.
            if (doppelte_pruefen && ist_schon_angemeldet(*stoerung))
                delete stoerung;
            else if (!register_().ist_gelistet(stoerung))
                register_().liste.push_back(stoerung);
        }
    } catch (CFehlerBasis&) {
        // Goes on behind the entry that threw, as a second delete on it could hit an object
        // already destroyed. Of the remaining ones, those not listed are deleted because nobody
        // else would hold them. The exception ends here, and faults registered so far are still
        // read below.
        for (++i; i < gelesen.size(); ++i)
            if (!register_().ist_gelistet(gelesen[i]))
                delete gelesen[i];
    }
    QString fehler;
    // Reading may not change the registry; a copy is walked.
    const std::vector<CWasserStoerung*> kopie = register_().liste;
    // Walks the whole registry, so faults registered earlier but not yet read are caught up on as
    // well. One failing fault does not stop the others; the messages are collected and shown
    // together.
    for (CWasserStoerung* stoerung : kopie)
        if (stoerung && !stoerung->ist_geladen())
            fehler += db->lese_stoerung(*stoerung);
    if (!fehler.isEmpty())
        CQCat::gib_instanz()->error(CQString(fehler));
}

}  // namespace

CWasserStoerungen::CWasserStoerungen(const CWasserStoerungen& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, kurzausgabe_klasse(), "Copy-Konstruktor",
                  "Copy-Konstruktor ist noch nicht implementiert!");
}

CWasserStoerungen::~CWasserStoerungen() = default;

void CWasserStoerungen::ausgabe(std::ostream&) const {}

// ---- the registry

void CWasserStoerungen::melde_stoerung_an(CWasserStoerung* stoerung) { register_().liste.push_back(stoerung); }

void CWasserStoerungen::melde_stoerung_ab(CWasserStoerung* stoerung) { register_().entferne(stoerung); }

// Hands out the live list, not a copy. Registering or removing a fault while walking it
// invalidates the iterators.
CWasserStoerungen::Stoerungsliste& CWasserStoerungen::gib_alle() { return register_().liste; }

bool CWasserStoerungen::ist_angemeldet(const CWasserStoerung* stoerung) { return register_().ist_gelistet(stoerung); }

void CWasserStoerungen::loesche_alle_stoerungen()
{
    // The faults are taken out first, so that no destructor searches the list.
    std::vector<CWasserStoerung*> weg;
    weg.swap(register_().liste);
    for (CWasserStoerung* stoerung : weg) {
        // The exception is caught per fault, so one failing destructor does not keep the remaining
        // faults from being deleted.
        try {
            delete stoerung;
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        } catch (...) {
        }
    }
    // The swap already emptied the list; this drops entries that were registered while the faults
    // were being deleted.
    register_().liste.clear();
}

// Returns a list of its own, so the caller may change the registry while walking it. The faults
// themselves are shared.
CWasserStoerungen::Stoerungsliste CWasserStoerungen::gib_stoerungen_des_jahres(unsigned int jahr)
{
    return register_().des_jahres(jahr);
}

// Network number comes before operator number. Both are strings, so swapped arguments compile and
// simply find the wrong thing.
CWasserStoerung* CWasserStoerungen::suche_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                                   const CQString& nummer)
{
    return register_().finde(netz_nr, evunr, jahr, nummer);
}

bool CWasserStoerungen::ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CWasserStoerung* ausser)
{
    return register_().ist_nummer_frei(nummer, jahr, ausser);
}

CQString CWasserStoerungen::gib_letzte_nummer(unsigned int jahr) { return register_().letzte_nummer(jahr); }

CQString CWasserStoerungen::gib_naechste_nummer(unsigned int jahr, const CQString& vorschlag)
{
    return register_().neue_nummer(jahr, vorschlag);
}

CQString CWasserStoerungen::gib_naechste_nummer(unsigned int jahr, const CQString& vorschlag,
                                                const std::function<bool(const CQString&)>& auch_frei)
{
    // The search starts at the proposal, or at the year's last number if the proposal is empty.
    const CQString start = vorschlag.isEmpty() ? gib_letzte_nummer(jahr) : vorschlag;
    return gib_naechste_freie_nummer(start, [&](const CQString& nummer) {
        // Memory is asked first, so auch_frei, which may query the database, runs just for numbers
        // that are free here. The test for an empty function is needed because calling one throws.
        return ist_nummer_frei(nummer, jahr, nullptr) && (!auch_frei || auch_frei(nummer));
    });
}

bool CWasserStoerungen::sind_alle_fehlerfrei()
{
    // Null entries are passed over, and an empty registry counts as free of errors.
    const Stoerungsliste& liste = register_().liste;
    return std::none_of(liste.begin(), liste.end(), [](const CWasserStoerung* s) { return s && s->gib_pruefstatus() == 2; });
}

// ---- loading

void CWasserStoerungen::lade_stoerungen(const CBasisSchluessel* schluessel, const CQString& nummer)
{
    // The user's selection applies when no number is given. Duplicates are looked for when both
    // key and number are given: a key with number "00007" gives filter false and check true, a key
    // alone gives filter true and check false.
    lade(schluessel, nummer, nummer.isEmpty(), schluessel && !nummer.isEmpty());
}

void CWasserStoerungen::lade_netzstoerungen(const CBasisSchluessel* schluessel)
{
    // Given a key, faults already in memory are not replaced by a second object from the database.
    lade(schluessel, CQString(), false, schluessel != nullptr);
}

// ---- exchange XML

int CWasserStoerungen::exportiere_xml(const CQString& datei, unsigned int jahr, bool erweitert)
{
    SSektorXmlRahmen rahmen;
    rahmen.formatart = erweitert ? 10u : 1u;
    rahmen.berichtsjahr = jahr;
    rahmen.abschnitt = CQString("Stoerungsdaten");
    rahmen.sparte = 2;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    // A copy keeps count and indexes steady while the export runs, even if reading a fault changes
    // the registry.
    const Stoerungsliste stoerungen = register_().liste;
    return exportiere_sektor_sammlung(datei, rahmen, CQString("exportiere_xml"), static_cast<int>(stoerungen.size()),
                                      nullptr, [&](int i) {
                                          CWasserStoerung& s = *stoerungen[static_cast<size_t>(i)];
                                          CQString fehler;
                                          // A fault known by key but not read yet is fetched now.
                                          // If that fails, it is still written with what it has,
                                          // and the message goes back to the collecting function.
                                          if (!s.ist_geladen()) {
                                              CWasserDatenbankZugriff* db = gib_wasser_datenbank_zugriff();
                                              fehler = db ? db->lese_stoerung(s)
                                                          : CQString(tr("Datenbank ist nicht verbunden!"));
                                          }
                                          s.schreibe_xml(erweitert);
                                          return fehler;
                                      });
}

std::pair<int, int> CWasserStoerungen::importiere_xml(const CQString& datei, CQLogBase* protokoll)
{
    // The callbacks below hold references to this parser, so it has to live until the import
    // returns.
    CWasserXmlParser parser;
    parser.setze_modus(false);
    SSektorXmlImport auftrag;
    auftrag.start_text = CQString(tr("Importiere Störungen aus %1").arg(datei));
    auftrag.unvollstaendig_text = tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.");
    auftrag.offener_name = [&parser] {
        return parser.gib_offene_stoerung() ? parser.gib_offene_stoerung()->gib_id() : CQString();
    };
    // The unfinished fault leaves the registry and is not kept.
    auftrag.entferne_offenen = [&parser] {
        // Taken off the list before the delete, so the registry at no point holds a pointer to a
        // destroyed fault.
        if (CWasserStoerung* offen = parser.gib_offene_stoerung()) {
            melde_stoerung_ab(offen);
            delete offen;
        }
    };
    return importiere_sektor_datei(datei, parser, protokoll, auftrag);
}

// ---- the fault check rules

void CWasserStoerungen::importiere_regeln(const CQString& datei_a, const CQString& datei_b)
{
    importiere_wasser_stoerregeln(datei_a, datei_b);
}

CQString CWasserStoerungen::gib_regel(int art, const CQString& nummer, bool mit_umbruch, bool mit_nummer)
{
    return gib_wasser_stoerregel(art, nummer, mit_umbruch, mit_nummer, klassen_id());
}

// ---- look-ups under the database layer's names

CWasserStoerung* gib_wasserstoerung_zu_schluessel(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                                 const CQString& nummer)
{
    return CWasserStoerungen::suche_stoerung(netz_nr, evunr, jahr, nummer);
}

// Takes the fault off the list without deleting it; the object still has to be disposed of by its
// holder.
void entferne_wasserstoerung(CWasserStoerung* stoerung) { CWasserStoerungen::melde_stoerung_ab(stoerung); }

void lade_stoerungen_des_netzes(const CBasisSchluessel& schluessel) { CWasserStoerungen::lade_netzstoerungen(&schluessel); }
