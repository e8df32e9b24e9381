// The water faults as a whole: the registry of the faults held in memory
// (registration order, look-ups, numbering), loading them from the water
// database, the exchange XML of all of them, and the fault check rules.
// Everything is class-wide; used by one thread at a time.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <functional>
#include <utility>
#include <vector>

class CBasisSchluessel;
class CQLogBase;
class CWasserStoerung;

class CWasserStoerungen : public CObjekt {
public:
    ORV_KLASSE

    using Stoerungsliste = std::vector<CWasserStoerung*>;

    CWasserStoerungen() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CWasserStoerungen(const CWasserStoerungen& andere);
    CWasserStoerungen& operator=(const CWasserStoerungen&) = delete;
    ~CWasserStoerungen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- the registry (in the order of registration)
    static void melde_stoerung_an(CWasserStoerung* stoerung);
    // The first entry; nothing when absent. The fault stays.
    static void melde_stoerung_ab(CWasserStoerung* stoerung);
    static Stoerungsliste& gib_alle();
    static Stoerungsliste& gib_alle_stoerungen() { return gib_alle(); }
    static bool ist_angemeldet(const CWasserStoerung* stoerung);
    // Deletes every registered fault (a failing one reports itself), then
    // empties the registry.
    static void loesche_alle_stoerungen();
    static void leere_stoerungen() { loesche_alle_stoerungen(); }
    static Stoerungsliste gib_stoerungen_des_jahres(unsigned int jahr);
    static CWasserStoerung* suche_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                           const CQString& nummer);
    // No registered fault of the year but ausser has the number.
    static bool ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CWasserStoerung* ausser);
    // Number of the year's fault created last; empty when none.
    static CQString gib_letzte_nummer(unsigned int jahr);
    // The first free successor of the proposal (or of the last number);
    // "00001" without either; empty when none can be made. Numbers in
    // memory only: the database's numbers are the database layer's.
    static CQString gib_naechste_nummer(unsigned int jahr, const CQString& vorschlag);
    // The same, a candidate also having to pass auch_frei (the database's
    // numbers of the year, asked by the caller).
    static CQString gib_naechste_nummer(unsigned int jahr, const CQString& vorschlag,
                                        const std::function<bool(const CQString&)>& auch_frei);
    // No registered fault has check state 2.
    static bool sind_alle_fehlerfrei();

    // ---- loading from the water database (nothing when not connected)
    // Key null = all faults; an empty number applies the user's selection.
    static void lade_stoerungen(const CBasisSchluessel* schluessel, const CQString& nummer);
    static void lese_stoerungen(const CBasisSchluessel* schluessel, const CQString& nummer)
    {
        lade_stoerungen(schluessel, nummer);
    }
    // The faults of one network, without the user's selection.
    static void lade_netzstoerungen(const CBasisSchluessel* schluessel);

    // ---- exchange XML
    // Every registered fault into one file; the number written. Throws
    // CQFehler when the file cannot be opened.
    static int exportiere_xml(const CQString& datei, unsigned int jahr, bool erweitert);
    // The faults of a file into the registry: (imported, not imported).
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* protokoll);

    // ---- the fault check rules (sets A = 0 and B = 1)
    // Throws CQFehler when a file cannot be opened; the sets stay then.
    static void importiere_regeln(const CQString& datei_a, const CQString& datei_b);
    static CQString gib_regel(int art, const CQString& nummer, bool mit_umbruch, bool mit_nummer);
};

// The registry's look-ups under the names the database layer uses.
CWasserStoerung* gib_wasserstoerung_zu_schluessel(const CQString& netz_nr, const CQString& evunr,
                                                 unsigned int jahr, const CQString& nummer);
void entferne_wasserstoerung(CWasserStoerung* stoerung);
// The faults of a network's key when the database is connected.
void lade_stoerungen_des_netzes(const CBasisSchluessel& schluessel);
