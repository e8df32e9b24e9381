// Loading of the district-heating faults into the fault list, and the fault
// check rules whose texts the fault checks quote. Everything is class-wide;
// used by one thread at a time.
#pragma once

#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <set>
#include <vector>

class CFWStoerungen : public CObjekt {
public:
    ORV_KLASSE

    CFWStoerungen() = default;
    // Refused: CFehler "Copy-Konstruktor ist noch nicht implementiert!".
    CFWStoerungen(const CFWStoerungen& andere);
    CFWStoerungen& operator=(const CFWStoerungen&) = delete;
    ~CFWStoerungen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Loads the readable faults (key null = all) into the fault list and
    // reads the data of every listed fault not read yet.
    static void lese_aus_db(const CFWSchluessel* schluessel = nullptr, const CQString& auswahl = CQString());
    // The faults of every given network, each once.
    static std::set<CFWStoerung*> gib_stoerungen_der_netze(const CFWNetze::Netzliste& netze);

    // Opens the file first (a file that cannot be opened throws CQFehler,
    // FATALER FEHLER, and the table keeps its content), then replaces the
    // table by the file's rules.
    static void importiere_regeln(const CQString& datei);
    // With mit_nummer "nr : " first, then the text; with mit_marke the four
    // characters \n\n. An unknown number is logged.
    static CQString gib_regel(const CQString& nummer, bool mit_marke, bool mit_nummer);
    static CQString gib_regel(int nummer);
};

// The shipped check rules "fernwaerme_regelwerk.inf" (network rules and fault
// rules in one file, told apart by their numbers): read at the module start
// from the program's support folder. False (and logged) when the file is
// missing or cannot be read; the tables stay as they were then.
bool lade_fw_pruefregeln();
// The same from a given file.
bool lade_fw_pruefregeln(const CQString& datei);
