/*
 * Keeps its state in function-local statics, created at first use and reached through accessors
 * that hand out references. The registries hold bare pointers and never delete a fault. Export
 * mode and id counters are independent: switching the mode resets no counter, so the start ids
 * have to be set before ids are drawn.
 */
#include "zevav/db/persistenz_register.h"

namespace CImport {

namespace {

struct SExport {
    bool an = false;
    int naechste[3] = {0, 0, 0};
};

SExport& exportzustand()
{
    static SExport zustand;
    return zustand;
}

// Maps table 1 to 3 onto index 0 to 2; null for any other number, which callers must check.
int* zaehler(unsigned int tabelle)
{
    if (tabelle < 1 || tabelle > 3)
        return nullptr;
    return &exportzustand().naechste[tabelle - 1];
}

}  // namespace

std::map<int, CStoerung*>& gib_stoerungsregister()
{
    static std::map<int, CStoerung*> register_;
    return register_;
}

std::map<int, CSt_base*>& gib_basisstoerungsregister()
{
    static std::map<int, CSt_base*> register_;
    return register_;
}

CStoerung* finde_registrierte_stoerung(int id)
{
    // find instead of operator[], which would insert a null entry for an unknown id.
    const auto& register_ = gib_stoerungsregister();
    const auto it = register_.find(id);
    return it == register_.end() ? nullptr : it->second;
}

void leere_stoerungsregister()
{
    gib_stoerungsregister().clear();
    gib_basisstoerungsregister().clear();
}

bool ist_exportmodus() { return exportzustand().an; }
void setze_exportmodus(bool an) { exportzustand().an = an; }

int gib_export_id(unsigned int tabelle)
{
    const int* z = zaehler(tabelle);
    return z ? *z : 0;
}

void setze_export_id(unsigned int tabelle, int naechste)
{
    if (int* z = zaehler(tabelle))
        *z = naechste;
}

int ziehe_export_id(unsigned int tabelle)
{
    int* z = zaehler(tabelle);
    // A counter at 41 yields 41 and then stands at 42.
    return z ? (*z)++ : 0;
}

SImportStatistik& gib_importstatistik()
{
    static SImportStatistik statistik;
    return statistik;
}

void setze_importstatistik_zurueck() { gib_importstatistik() = SImportStatistik(); }

}  // namespace CImport
