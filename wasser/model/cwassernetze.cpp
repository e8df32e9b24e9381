/*
 * Keeps the loaded water networks of the whole program and serves lookups, filtered lists,
 * database loading and XML exchange from them. The static methods share one register with a list
 * in order of arrival, an index by key, the years in use and the operator names. neuesNetz enters
 * a network everywhere at once, whereas haenge_an only extends the list, so aktualisiere_felder
 * has to follow before the index knows the newcomer. Exports draw on the index, and imports and
 * database reads end by rebuilding it.
 */
#include "wasser/model/cwassernetze.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserxmlparser.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_regeln.h"
#include "sektor/csektorregister.h"
#include "sektor/csektorxml.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CWasserNetze, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CWasserNetze", text); }

struct SNetzRegister : CSektorNetzregister<CWasserNetz, CWasserSchluessel> {
    // Operator number to name. It is independent of the networks: loesche_alle leaves it alone,
    // and loesche_netzbetreibernamen empties it.
    std::map<CQString, CQString> betreiber;
};

SNetzRegister& reg()
{
    // Never destroyed: networks may unregister themselves at program end.
    static auto* r = new SNetzRegister();
    return *r;
}

// Only builds the error; throwing is left to the caller, whose method name goes into it.
CQFehler doppelt_fehler(const char* methode, const CBasisSchluessel& s)
{
    return CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(methode),
                    CQString(tr("Netz %1 ist bereits vorhanden !").arg(gib_netzschluessel_text(s, CQString(), 3, false))));
}

// Reads the details of a stored network not read yet; the error text.
CQString lies_details(CWasserNetz& netz)
{
    // A negative id marks a network that is not in the database, so there is nothing to fetch. An
    // empty result means no error, which includes the cases where nothing was read.
    if (netz.ist_daten_gelesen() || netz.gib_id() < 0)
        return CQString();
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    return zugriff ? zugriff->read_from_db(netz) : CQString();
}

}  // namespace

CWasserNetze::CWasserNetze(const CWasserNetze& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

CWasserNetze::~CWasserNetze() = default;

void CWasserNetze::ausgabe(std::ostream&) const {}

// Creates an empty network for a key and registers it. The returned pointer stays in the register
// until entferne_netz or loesche_alle takes it out.
CWasserNetz* CWasserNetze::neuesNetz(const CBasisSchluessel& schluessel)
{
    const CWasserSchluessel k(schluessel);
    // Checked before anything is allocated or entered, so a duplicate leaves the register as it
    // was.
    if (reg().index.count(k))
        throw doppelt_fehler("neuesNetz", k);
    auto* netz = new CWasserNetz();
    reg().jahre.insert(k.gib_jahr());
    CWasserSchluessel& neu = netz->gib_schluessel();
    // Assigns only the base part of the key. This must happen before the index entry is made,
    // since the entry is filed under the network's own key. A later change of that key does not
    // move the entry; aktualisiere_felder is needed for that.
    static_cast<CBasisSchluessel&>(neu) = k;
    reg().index[neu] = netz;
    reg().liste.push_back(netz);
    netz->setze_uint(e_wn_i_jahr, k.gib_jahr());
    netz->setze_erfassungsmodus(static_cast<int>(gib_sv_wasser_erfassungsmodus().gib_wert()));
    return netz;
}

void CWasserNetze::aktualisiere_felder()
{
    // Every network is mapped; the first duplicate is reported after the
    // whole pass, so that no network behind it goes missing from the map.
    if (const CWasserNetz* doppelt = reg().baue_index_neu())
        throw doppelt_fehler("aktualisiere_felder", doppelt->gib_schluessel());
}

// Loads in two passes: first the networks matching the key are taken into the register, then their
// details are read. Without a ready database it returns silently.
void CWasserNetze::lese_netze(const CWasserSchluessel* schluessel)
{
    if (!ist_wasser_datenbank_bereit())
        return;
    CWasserDatenbankZugriff* db = gib_wasser_datenbank_zugriff();
    // A duplicate key is reported; what was appended before it stays.
    reg().uebernimm(db->gib_dbnetze(schluessel), [] { aktualisiere_felder(); });

    CQString fehler;
    // Runs over the whole register and not just the networks fetched now, so details still
    // outstanding from earlier are read as well.
    for (CWasserNetz* netz : gib_alle_netze()) {
        if (netz->ist_daten_gelesen())
            continue;
        fehler += db->read_from_db(*netz);
        // Stops at the first error, so one message is shown instead of one for each remaining
        // network. The others stay unread and are tried again on the next call.
        if (!fehler.isEmpty())
            break;
    }
    if (!fehler.isEmpty()) {
        // The wait cursor has to go before the message appears.
        setze_wartecursor(false);
        CQCat::gib_instanz()->error(fehler);
    }
}

void CWasserNetze::entferne_netz(CWasserNetz* netz) { reg().entferne(netz); }

void CWasserNetze::loesche_alle()
{
    // Taken out first: each destructor then finds nothing to remove.
    Netzliste netze;
    netze.swap(reg().liste);
    reg().index.clear();
    reg().jahre.clear();
    CWasserNetz::loesche_netze(netze);
    // Cleared once more so that the register ends up empty whatever the deletions did to it.
    reg().liste.clear();
    reg().jahre.clear();
    reg().index.clear();
}

// Ignores null and does not look for duplicates; those come to light in aktualisiere_felder.
void CWasserNetze::haenge_an(CWasserNetz* netz)
{
    if (netz)
        reg().liste.push_back(netz);
}

// Hands out the list itself for changes. Whatever is altered through it bypasses the index and the
// years.
CWasserNetze::Netzliste& CWasserNetze::gib_netzliste() { return reg().liste; }

const CWasserNetze::Schluesselmap& CWasserNetze::gib_schluesselmap() { return reg().index; }

const std::set<unsigned int>& CWasserNetze::gib_jahre() { return reg().jahre; }

CWasserNetz* CWasserNetze::gib_netz(const CBasisSchluessel& schluessel) { return reg().passend(schluessel); }

CWasserNetz* CWasserNetze::suche_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
{
    return reg().genau(jahr, evunr, netz_nr);
}

CWasserNetz* CWasserNetze::gib_netz_zur_id(int id) { return reg().zu_id(id); }

// Year 0 selects all years, in list order.
CWasserNetze::Netzliste CWasserNetze::gib_netze(unsigned int jahr)
{
    return reg().in_listenfolge([jahr](const CWasserSchluessel& k) { return jahr == 0 || k.gib_jahr() == jahr; });
}

// Here the year must match exactly; 0 is no wildcard. The operator summary gathers its networks
// through this method.
CWasserNetze::Netzliste CWasserNetze::gib_netze_betreiber(unsigned int jahr, const CQString& evunr)
{
    return reg().in_listenfolge(
        [&](const CWasserSchluessel& k) { return k.gib_jahr() == jahr && k.gib_evunr() == evunr; });
}

CWasserNetze::Netzliste CWasserNetze::gib_netze_nach_jahr()
{
    Netzliste netze = reg().in_listenfolge([](const CWasserSchluessel&) { return true; });
    // The stable sort keeps the list order within a year.
    std::stable_sort(netze.begin(), netze.end(),
                     [](const CWasserNetz* a, const CWasserNetz* b) { return a->gib_jahr() < b->gib_jahr(); });
    return netze;
}

CWasserNetze::Netzliste CWasserNetze::gib_alle_netze()
{
    return reg().in_indexfolge([](const CWasserSchluessel&) { return true; });
}

// Unlike gib_netze this takes year 0 literally and follows the index order.
CWasserNetze::Netzliste CWasserNetze::gib_netze_des_jahres(unsigned int jahr)
{
    return reg().in_indexfolge([jahr](const CWasserSchluessel& k) { return k.gib_jahr() == jahr; });
}

// Each argument has a value that switches its test off: year 0, an empty operator or "Alle",
// either of two stage markers, and an empty network number. So 2012, "Alle", 3 and an empty number
// give each operator's networks of 2012 with stage 3.
CWasserNetze::Netzliste CWasserNetze::gib_netze_gefiltert(unsigned int jahr, const CQString& evunr, int druckstufe,
                                                          const CQString& netz_nr)
{
    const bool alle_betreiber = evunr.isEmpty() || evunr == QLatin1String("Alle");
    // Accepts the key's own "no stage" value as well as the general "not set" marker, so callers
    // can pass either.
    const bool alle_stufen = druckstufe == CWasserSchluessel::kKeineDruckstufe ||
                             druckstufe == CSektorDatensatz::kNichtGesetzt;
    return reg().in_indexfolge([&](const CWasserSchluessel& k) {
        return (jahr == 0 || k.gib_jahr() == jahr) && (alle_betreiber || k.gib_evunr() == evunr) &&
               (alle_stufen || k.gib_druckstufe() == druckstufe) && (netz_nr.isEmpty() || k.gib_netz_nr() == netz_nr);
    });
}

unsigned int CWasserNetze::gib_max_jahr() { return reg().letztes_jahr(); }

void CWasserNetze::setze_netzbetreibername(const CQString& evunr, const CQString& name)
{
    reg().betreiber[evunr] = name;
}

CQString CWasserNetze::gib_netzbetreibername(const CQString& evunr)
{
    // Looks up with find, because operator[] would add an empty name for each unknown number. An
    // unknown operator gives an empty text.
    const auto it = reg().betreiber.find(evunr);
    return it == reg().betreiber.end() ? CQString() : it->second;
}

void CWasserNetze::loesche_netzbetreibernamen() { reg().betreiber.clear(); }

const std::map<CQString, CQString>& CWasserNetze::gib_netzbetreibernamen() { return reg().betreiber; }

int CWasserNetze::exportiere_xml(const CQString& datei, unsigned int jahr, bool erweiterter_kopf)
{
    // Networks whose details cannot be read would be written incomplete:
    // they are left out and reported with the read errors.
    Netzliste netze;
    CQString fehler;
    int ausgelassen = 0;
    // Details are read before the file is begun, since the number of networks to write must be
    // known by then.
    for (CWasserNetz* netz : gib_alle_netze()) {
        const CQString f = lies_details(*netz);
        if (f.isEmpty()) {
            netze.push_back(netz);
        } else {
            fehler += f;
            ++ausgelassen;
        }
    }
    if (ausgelassen)
        fehler += tr("\n%1 Netz(e) wegen Lesefehlern nicht exportiert.").arg(ausgelassen);

    SSektorXmlRahmen rahmen;
    rahmen.formatart = erweiterter_kopf ? 10 : 1;
    // The year goes into the document head only. It does not filter: networks of all years are
    // exported.
    rahmen.berichtsjahr = jahr;
    rahmen.abschnitt = CQString("Netzdaten");
    rahmen.sparte = 2;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    const int geschrieben =
        exportiere_sektor_sammlung(datei, rahmen, CQString("exportiere_xml"), static_cast<int>(netze.size()), nullptr,
                                   [&](int i) {
                                       // The network writes to the current writer, so the callback
                                       // only has to pick the entry.
                                       netze[static_cast<size_t>(i)]->schreibe_netz_xml();
                                       return CQString();
                                   });
    // Read errors are reported after the file is done. They do not stop the export, so the return
    // value alone does not show that networks were left out.
    if (!fehler.isEmpty()) {
        setze_wartecursor(false);
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("exportiere_xml"), fehler);
        zeige_protokollfenster();
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
    }
    return geschrieben;
}

// Lets the parser fill the register and then rebuilds the index. The callbacks hold the parser by
// reference and ask it for the network still open, which is how one cut off in mid-file can be
// named and removed.
std::pair<int, int> CWasserNetze::importiere_xml(const CQString& datei, CQLogBase* log)
{
    CWasserXmlParser leser;
    leser.setze_modus(true);
    SSektorXmlImport auftrag;
    auftrag.start_text = CQString(tr("Importiere Netze aus %1").arg(datei));
    auftrag.unvollstaendig_text = CQString(tr("Netz %1 unvollständig eingelesen! Netz wird entfernt."));
    auftrag.offener_name = [&leser] {
        const CWasserNetz* netz = leser.gib_offenes_netz();
        return netz ? netz->gib_text(3) : CQString();
    };
    auftrag.entferne_offenen = [&leser] {
        CWasserNetz* netz = leser.gib_offenes_netz();
        // Taken out of the register before the delete, so that no list or index entry points to a
        // destroyed network.
        entferne_netz(netz);
        delete netz;
    };
    const std::pair<int, int> zaehler = importiere_sektor_datei(datei, leser, log, auftrag);
    // If the file brought in a key twice, this throws and the caller gets the error instead of the
    // counts; the imported networks stay registered.
    aktualisiere_felder();
    return zaehler;
}

void CWasserNetze::importiere_netzregel(const CQString& datei_a, const CQString& datei_b)
{
    importiere_wasser_netzregeln(datei_a, datei_b);
}

CQString CWasserNetze::gib_netzregel(int art, const CQString& nummer)
{
    return gib_wasser_netzregel(art, nummer, klassen_id());
}

CQString CWasserNetze::gib_netzregel(int art, unsigned int nummer)
{
    return gib_wasser_netzregel(art, static_cast<int>(nummer), klassen_id());
}

std::vector<CWasserNetz*> gib_alle_wassernetze() { return CWasserNetze::gib_alle_netze(); }

CQString gib_text_trinkwasser() { return CQString(tr("Trinkwasser")); }

CQString gib_text_abwasser() { return CQString(tr("Abwasser")); }

CQString gib_text_undefiniert() { return CQString(tr("Undefiniert")); }

// Any setting other than E_JA counts as no; the same holds for sind_meldungen_aktiv.
bool ist_wasser_datenuebernahme_vom_anrufer() { return gib_sv_wasser_datenuebername_vom_anrufer().gib_wert() == E_JA; }

bool sind_meldungen_aktiv() { return gib_sv_wasser_meldungen().gib_wert() == E_JA; }
