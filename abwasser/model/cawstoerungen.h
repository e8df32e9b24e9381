// Loading of the sewage faults into the fault list, and the fault check
// rules (table B) whose texts the fault checks quote. Everything is
// class-wide; used by one thread at a time.
#pragma once

#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <vector>

class CAWStoerungen : public CObjekt {
public:
    ORV_KLASSE

    CAWStoerungen() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CAWStoerungen(const CAWStoerungen& andere);
    CAWStoerungen& operator=(const CAWStoerungen&) = delete;
    ~CAWStoerungen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Loads the readable faults (key null = all) into the fault list and
    // reads the data of every fault not read yet.
    static void lade_stoerungen(const CAWSchluessel* schluessel = nullptr, const CQString& nummer = CQString());
    // Each fault once.
    static std::vector<CAWStoerung*> gib_stoerungen_der_netze(const CAWNetze::Netzliste& netze);

    static void fuege_hinzu(CAWStoerung* stoerung) { CAWStoerung::fuege_stoerung_an(stoerung); }
    static void entferne(CAWStoerung* stoerung) { CAWStoerung::entferne_stoerung(stoerung); }
    static CAWStoerung* suche_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                       const CQString& nummer)
    {
        return CAWStoerung::suche_stoerung(netz_nr, evunr, jahr, nummer);
    }

    // Throws CQFehler (FATALER FEHLER) when the file cannot be opened; the
    // table keeps its content then.
    static void importiere_regeln(const CQString& datei);
    // With mit_nummer "nr : " first, then the text; with mit_absatz the four
    // characters \n\n. An unknown number is logged.
    static CQString gib_regel(const CQString& nummer, bool mit_nummer, bool mit_absatz);
    static CQString gib_regel(int nummer);
};

// The program-wide collection.
CAWStoerungen& gib_abwasser_stoerungen();
CAWStoerung* finde_abwasser_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                     const CQString& nummer);
CAWNetz* finde_abwasser_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr);

// The shipped fault check rules "abwasser_regelwerk.inf": read at the sector
// start from the program's support folder. False (and logged) when the file
// is missing or cannot be read; the tables stay as they were then.
bool lade_aw_pruefregeln();
// The same from a given file.
bool lade_aw_pruefregeln(const CQString& datei);
