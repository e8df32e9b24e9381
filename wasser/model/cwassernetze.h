// The water network collection: every loaded network in order of entry
// (owned), a key map (descending in pressure stage, operator number, network
// number and year), the set of report years, the operator names and the
// network check rules. Everything is class-wide; used by one thread at a time.
#pragma once

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschluessel.h"
#include "sektor/csektorregister.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class CQLogBase;

class CWasserNetze : public CObjekt {
public:
    ORV_KLASSE

    using Netzliste = std::vector<CWasserNetz*>;
    // In key order (CWasserSchluessel::operator<, descending).
    using Schluesselmap = CSektorNetzregister<CWasserNetz, CWasserSchluessel>::Index;

    CWasserNetze() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CWasserNetze(const CWasserNetze& andere);
    CWasserNetze& operator=(const CWasserNetze&) = delete;
    ~CWasserNetze() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Throws CQFehler "Netz %1 ist bereits vorhanden !" for a mapped key;
    // else the new network is last in the list and mapped, with year column,
    // and capture mode from the setting.
    static CWasserNetz* neuesNetz(const CBasisSchluessel& schluessel);
    // Rebuilds years and key map from the list; throws for a duplicate key.
    static void aktualisiere_felder();
    // Merges the database's networks of the key (null = all) and reads the
    // details of each one not read yet; a network whose complete key matches
    // a listed one is dropped. A duplicate key is logged, not swallowed.
    static void lese_netze(const CWasserSchluessel* schluessel = nullptr);
    // Out of list and key map (the year stays until the next rebuild); not
    // destroyed.
    static void entferne_netz(CWasserNetz* netz);
    // Destroys every network and empties list, years and key map.
    static void loesche_alle();
    static void leere_netze() { loesche_alle(); }
    // Appends at the end of the list; years and key map follow at the next
    // rebuild.
    static void haenge_an(CWasserNetz* netz);

    static Netzliste& gib_netzliste();
    static const Schluesselmap& gib_schluesselmap();
    static const std::set<unsigned int>& gib_jahre();
    // The first network in list order whose key matches (unset parts as
    // wildcards), or null.
    static CWasserNetz* gib_netz(const CBasisSchluessel& schluessel);
    static CWasserNetz* finde_netz(const CBasisSchluessel& schluessel) { return gib_netz(schluessel); }
    // Year and both texts exactly (the pressure stage is not compared).
    static CWasserNetz* suche_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr);
    static CWasserNetz* finde_netz_genau(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
    {
        return suche_netz(jahr, evunr, netz_nr);
    }
    static CWasserNetz* gib_netz_zur_id(int id);
    // List order; year 0 gives every network.
    static Netzliste gib_netze(unsigned int jahr);
    // List order.
    static Netzliste gib_netze_betreiber(unsigned int jahr, const CQString& evunr);
    // Ascending by year; one year's networks in list order.
    static Netzliste gib_netze_nach_jahr();
    // Key-map order.
    static Netzliste gib_alle_netze();
    static Netzliste gib_netze_des_jahres(unsigned int jahr);
    // Key-map order; year 0, operator empty or "Alle", pressure stage 99 or
    // 99999999 and network number empty pass everything.
    static Netzliste gib_netze_gefiltert(unsigned int jahr, const CQString& evunr, int druckstufe,
                                         const CQString& netz_nr);
    // 0 without years.
    static unsigned int gib_max_jahr();

    // ---- operator names
    static void setze_netzbetreibername(const CQString& evunr, const CQString& name);
    static void setze_betreibername(const CQString& evunr, const CQString& name)
    {
        setze_netzbetreibername(evunr, name);
    }
    // Empty when the number is not registered.
    static CQString gib_netzbetreibername(const CQString& evunr);
    static void loesche_netzbetreibernamen();
    static void leere_betreibertabelle() { loesche_netzbetreibernamen(); }
    static const std::map<CQString, CQString>& gib_netzbetreibernamen();

    // ---- exchange XML
    // Writes all networks in key order into one exchange XML file (mode 10
    // with the extended header, else 1) and returns the number written.
    // Networks whose details cannot be read are left out, counted and
    // reported in the log and a message box. Throws CQFehler "Kann Datei
    // '%1' nicht zum Schreiben oeffnen".
    static int exportiere_xml(const CQString& datei, unsigned int jahr, bool erweiterter_kopf);
    // Reads the networks of an exchange XML file into the collection: the
    // pair (imported, not imported). A network left unfinished is taken out.
    // log may be null.
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* log);

    // ---- network check rules A and B (in the rules' own unit)
    // Empties both sets, then reads each file whose name is not empty.
    static void importiere_netzregel(const CQString& datei_a, const CQString& datei_b);
    // The message of a rule of set A (art 0) or B (art 1).
    static CQString gib_netzregel(int art, const CQString& nummer);
    static CQString gib_netzregel(int art, unsigned int nummer);
};

// A new list of the collection's networks in key order.
std::vector<CWasserNetz*> gib_alle_wassernetze();

// "Trinkwasser", "Abwasser", "Undefiniert" (translated).
CQString gib_text_trinkwasser();
CQString gib_text_abwasser();
CQString gib_text_undefiniert();
// "/Orvesta/Wasser/Datenuebername_vom_Anrufer" (default no).
bool ist_wasser_datenuebernahme_vom_anrufer();
// "/Orvesta/Wasser/Meldungen" (default yes).
bool sind_meldungen_aktiv();
