// The district-heating network collection: every loaded network in order of
// entry (owned), a key index (descending in operator number, network number
// and year), the set of report years, the operator directory and the network
// check rules. Everything is class-wide; used by one thread at a time.
#pragma once

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "sektor/csektorregister.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <map>
#include <set>
#include <vector>

class CFWNetze : public CObjekt {
public:
    ORV_KLASSE

    using Netzliste = std::vector<CFWNetz*>;
    // In key order (CBasisSchluessel::operator<, descending).
    using Schluesselmap = CSektorNetzregister<CFWNetz, CFWSchluessel>::Index;

    CFWNetze() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CFWNetze(const CFWNetze& andere);
    CFWNetze& operator=(const CFWNetze&) = delete;
    ~CFWNetze() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Throws CQFehler "Netz %1 ist bereits vorhanden !" for an indexed key;
    // else the new network is last in the list and indexed.
    static CFWNetz* neuesNetz(const CBasisSchluessel& schluessel);
    // Rebuilds years and index from the list; throws for a duplicate key.
    static void aktualisiere_felder();
    // Loads the readable networks (key null = all) and reads the data of
    // each one not read yet; a network whose complete key matches a listed
    // one is dropped. A duplicate key is reported, not swallowed.
    static void lese_aus_db(const CFWSchluessel* schluessel = nullptr);
    // Destroys every network and empties list, years and index.
    static void loesche_alle();
    // Out of list and index (the year stays until the next rebuild); not
    // destroyed.
    static void entferne_netz(CFWNetz* netz);

    static Netzliste& gib_netzliste();
    static const Schluesselmap& gib_schluesselmap();
    static const std::set<unsigned int>& gib_jahre();
    static unsigned int anzahl();
    // 0 without networks.
    static unsigned int gib_letztes_jahr();
    static unsigned int gib_juengstes_jahr() { return gib_letztes_jahr(); }
    // List order; year 0 gives every network.
    static Netzliste gib_netze(unsigned int jahr);
    static Netzliste gib_netze_des_jahres(unsigned int jahr) { return gib_netze(jahr); }
    // List order; year 0 matches only year 0.
    static Netzliste gib_netze(unsigned int jahr, const CQString& evunr);
    static Netzliste gib_netze_des_betreibers(unsigned int jahr, const CQString& evunr)
    {
        return gib_netze(jahr, evunr);
    }
    // The first network of each year, ascending by year.
    static Netzliste gib_netze_je_jahr();
    // Index order.
    static Netzliste gib_netze_sortiert();
    static Netzliste gib_netze_sortiert(unsigned int jahr);
    static Netzliste gib_netze_sortiert(const CQString& evunr);
    static Netzliste gib_netze_sortiert(unsigned int jahr, const CQString& evunr);
    static Netzliste gib_netze_nach_schluessel(unsigned int jahr) { return gib_netze_sortiert(jahr); }
    // The first network whose key matches (empty parts as wildcards).
    static CFWNetz* gib_netz(const CBasisSchluessel& schluessel);
    static CFWNetz* finde_netz_zu_schluessel(const CBasisSchluessel& schluessel) { return gib_netz(schluessel); }
    // All three parts exactly.
    static CFWNetz* gib_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr);
    static CFWNetz* finde_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
    {
        return gib_netz(jahr, evunr, netz_nr);
    }
    static CFWNetz* gib_netz_zu_id(int id);
    static CFWNetz* finde_netz_zu_id(int id) { return gib_netz_zu_id(id); }
    // The shared empty key with year 0 when no network has the id.
    static const CFWSchluessel& gib_schluessel_zu_id(int id);
    // The network check of each network of the year (and operator, unless
    // empty) in index order; false at the first that fails.
    static bool sind_netze_fehlerfrei(unsigned int jahr, const CQString& evunr);

    // ---- operator directory
    // Empty when the number is not there.
    static CQString gib_netzbetreibername(const CQString& evunr);
    static void loesche_netzbetreiber();
    static void setze_netzbetreiber(const CQString& evunr, const CQString& name);
    static const std::map<CQString, CQString>& gib_netzbetreiber();

    // ---- network check rules
    // Empties the table; an empty name stops there; a file that cannot be
    // opened throws CQFehler (FATALER FEHLER).
    static void importiere_netzregel(const CQString& datei);
    // "nr : text\n\n" (the four characters); an unknown number is logged.
    static CQString gib_netzregel(const CQString& nummer);
    static CQString gib_netzregel(unsigned int nummer);
};

// Appends the network at the end of the list; years and index are rebuilt
// by aktualisiere_felder afterwards.
void haenge_netz_an(CFWNetz* netz);
// The first network with exactly that key; null when none.
CFWNetz* suche_fw_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr);
