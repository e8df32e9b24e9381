// The sewage network collection: every loaded network in insertion order
// (owned), a key index (descending in operator number, network number and
// year), the set of report years, the operator names and the network check
// rules. Everything is class-wide; used by one thread at a time.
#pragma once

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawschluessel.h"
#include "sektor/csektorregister.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

class CAWNetze : public CObjekt {
public:
    ORV_KLASSE

    using Netzliste = std::vector<CAWNetz*>;
    // CAWSchluessel::operator< (three parts, descending).
    using Netzindex = CSektorNetzregister<CAWNetz, CAWSchluessel>::Index;

    CAWNetze() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CAWNetze(const CAWNetze& andere);
    CAWNetze& operator=(const CAWNetze&) = delete;
    ~CAWNetze() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Loads the readable networks from the database (filter null = all);
    // a network whose complete key matches a loaded one is skipped. A
    // duplicate key is logged, not swallowed.
    static void lade_netze(const CAWSchluessel* filter = nullptr);
    // Throws CQFehler "Netz %1 ist bereits vorhanden !" for an indexed key.
    static CAWNetz* neuesNetz(const CBasisSchluessel& schluessel);
    // Rebuilds index and years from the list; throws for a duplicate key.
    static void aktualisiere_felder();
    // Appends only; aktualisiere_felder afterwards.
    static void fuege_netz_an(CAWNetz* netz);
    // Out of list and index; not destroyed.
    static void entferne_netz(CAWNetz* netz);
    static void loesche_alle_netze();

    static Netzliste& gib_netzliste();
    static const Netzindex& gib_netzindex();
    static int gib_anzahl();
    static std::set<unsigned int> gib_jahre();
    static std::set<unsigned int> gib_berichtsjahre() { return gib_jahre(); }
    // 0 without networks.
    static unsigned int gib_letztes_jahr();
    static unsigned int gib_juengstes_jahr() { return gib_letztes_jahr(); }
    // Year 0: every network. List order.
    static Netzliste gib_netze_des_jahres(unsigned int jahr);
    static Netzliste gib_netze_des_betreibers(unsigned int jahr, const CQString& evunr);
    static Netzliste gib_netze_zu_betreiber(unsigned int jahr, const CQString& evunr)
    {
        return gib_netze_des_betreibers(jahr, evunr);
    }
    // By year ascending, equal years in list order.
    static Netzliste gib_netze_nach_jahr();
    // Index order.
    static Netzliste gib_netze_sortiert();
    static Netzliste gib_netze_sortiert(unsigned int jahr);
    static Netzliste gib_netze_sortiert(const CQString& evunr);
    static Netzliste gib_netze_sortiert(unsigned int jahr, const CQString& evunr);
    static Netzliste gib_netze_im_index(unsigned int jahr) { return gib_netze_sortiert(jahr); }
    static CAWNetz* gib_netz_zu_id(int id);
    static CAWNetz* suche_netz_id(int id) { return gib_netz_zu_id(id); }
    // The shared empty key with year 0 when no network has the id.
    static const CAWSchluessel& gib_netzschluessel_zu_id(int id);
    // Wildcard match, or all three parts equal.
    static CAWNetz* gib_netz(const CBasisSchluessel& schluessel);
    static CAWNetz* suche_netz(const CBasisSchluessel& schluessel) { return gib_netz(schluessel); }
    // All three parts exactly.
    static CAWNetz* suche_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr);
    static CAWNetz* gib_netz_zu_schluessel(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
    {
        return suche_netz(jahr, evunr, netz_nr);
    }

    // ---- operator names
    // Empty when unknown.
    static CQString gib_netzbetreibername(const CQString& evunr);
    static void setze_netzbetreibername(const CQString& evunr, const CQString& name);
    static void loesche_netzbetreiber();
    static const std::map<QString, QString>& gib_netzbetreiber();

    // Sum of a double (type 4) or integer (type 8) column over the networks.
    static double summiere_spalte(const Netzliste& netze, int spalte);

    // ---- network check rules
    // Throws CQFehler (FATALER FEHLER) when the file cannot be opened.
    static void importiere_netzregel(const CQString& datei);
    // "nr : text\n\n" (the four characters); an unknown number is logged.
    static CQString gib_netzregel(const CQString& nummer);
    static CQString gib_netzregel(unsigned int nummer);
};

// The program-wide collection.
CAWNetze& gib_abwasser_netze();
// The operator name of the sewage operator catalogue; empty when unknown.
CQString gib_netzbetreibername(const CQString& evunr);
