// The structure-data records and damages that an import added to memory
// are created in the database. A record that cannot be created stays in
// memory, unsaved, so that nothing the import read is lost.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <vector>

class CQLogBase;
class CStruktur;

// Creating a structure-data record in the database (master-data layer),
// registered by it; without it every creation fails ("nicht implementiert").
struct SStrukturDienste {
    std::function<CQString(CStruktur& struktur)> neue_struktur;
};
void setze_struktur_dienste(const SStrukturDienste& dienste);
const SStrukturDienste& gib_struktur_dienste();

// One loaded damage as the damage module hands it over.
struct SSchaden {
    const void* datensatz = nullptr;  // the module's record, opaque here
    CSchluessel schluessel;
    CQString eigener_text;  // the damage's own key text
    CQString text;          // year, operator, voltage and damage number
    int iddatenbank = -1;
    bool hat_netz = false;
};

// The damage module, registered by it; without it there are no damages to
// create and no damage tree.
struct SSchadenDienste {
    std::function<std::vector<SSchaden>()> gib_schaeden;
    std::function<CQString(const SSchaden&)> erzeuge_schaden;
    std::function<void(const SSchaden&, bool wert)> setze_schreibstatus;
    std::function<CQString(const SSchaden&, bool flag)> save_in_db;
    std::function<void(const SSchaden&)> entferne_schaden;
    // Widget work, run on the GUI thread.
    std::function<void(const SSchaden&)> aktualisiere_baumeintrag;
    std::function<void()> baue_schadenbaum;
};
void setze_schaden_dienste(const SSchadenDienste& dienste);
const SSchadenDienste& gib_schaden_dienste();

// Rebuilds the damage tree of the data dock from the loaded damages.
void aktualisiere_schadensansicht();

namespace CImport {

// log: the job's log, which gets the failure lines (null: the log category
// alone).
void erzeugeNeueStrukturen(CQLogBase* log);
void erzeugeNeueSchaeden(CQLogBase* log);

}  // namespace CImport
