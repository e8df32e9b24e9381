// Process-wide state of the electricity fault persistence: the registries
// that let sub-record rows find their fault, the export mode of the bulk
// export with its id counters, and the statistics of the fault import.
// Not locked: one fault read or bulk export runs at a time.
#pragma once

#include <cstdint>
#include <map>

class CStoerung;
class CSt_base;

namespace CImport {

// Fault database id -> fault in memory (owned elsewhere).
std::map<int, CStoerung*>& gib_stoerungsregister();
// The same for the base faults of the evaluation variant.
std::map<int, CSt_base*>& gib_basisstoerungsregister();
// The registered fault of that id; null when none.
CStoerung* finde_registrierte_stoerung(int id);
void leere_stoerungsregister();

// Export mode: on while the bulk export holds the global lock; one counter
// per table (edbt_stoe, edbt_fehl, edbt_vu) holds the next free id.
bool ist_exportmodus();
void setze_exportmodus(bool an);
// tabelle: 1, 2 or 3; other tables have no counter (0).
int gib_export_id(unsigned int tabelle);
void setze_export_id(unsigned int tabelle, int naechste);
// The next free id of the table, counted on.
int ziehe_export_id(unsigned int tabelle);

// Import statistics: milliseconds (steady clock) spent executing statements
// and the number of statements executed.
struct SImportStatistik {
    int64_t db_wartezeit = 0;
    int64_t sql_anweisungen = 0;
};
SImportStatistik& gib_importstatistik();
void setze_importstatistik_zurueck();

}  // namespace CImport
