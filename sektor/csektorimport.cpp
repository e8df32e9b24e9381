/*
 * Owns one import description per sector in a static table; the loader builds one and passes it to
 * the setter, while the getter lends a plain pointer.
 */
#include "sektor/csektorimport.h"

#include "foundation/gui/cimportconfig.h"
#include "foundation/steuer/einstellungswerte.h"

#include <array>

namespace {

std::unique_ptr<CImportConfig>* ablage(int sektor)
{
    static std::array<std::unique_ptr<CImportConfig>, 4> beschreibungen;
    if (sektor < 1 || sektor > 4) return nullptr;
    // Sector 1 uses index 0, sector 4 index 3.
    return &beschreibungen[static_cast<size_t>(sektor - 1)];
}

}  // namespace

CImportConfig* gib_sektor_importbeschreibung(int sektor)
{
    std::unique_ptr<CImportConfig>* b = ablage(sektor);
    return b ? b->get() : nullptr;
}

void setze_sektor_importbeschreibung(int sektor, std::unique_ptr<CImportConfig> beschreibung)
{
    std::unique_ptr<CImportConfig>* b = ablage(sektor);
    if (!b) return;
    // Closed first, since the assignment then deletes it; pointers fetched earlier become invalid.
    if (*b) (*b)->schliessen();
    *b = std::move(beschreibung);
}

bool lade_sektor_importbeschreibung(int sektor, const std::string& einstellung, const QString& datei,
                                    CQLogBase* log)
{
    if (!ablage(sektor)) return false;
    const CQString beschreibung = gib_text_einstellung(einstellung);
    if (beschreibung.isEmpty()) return false;
    setze_sektor_importbeschreibung(sektor, std::make_unique<CImportConfig>(beschreibung, CQString(datei), log));
    return true;
}
