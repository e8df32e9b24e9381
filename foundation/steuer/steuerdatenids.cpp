/*
 * Finds registered variables by their fixed id and proposes ids for those without one. Both
 * lookups and the proposal go through one map from id to variable, built on first use, so the
 * settings should be registered before the first call. The number 99999999 marks a key without id
 * throughout.
 */
#include "foundation/steuer/steuerdatenids.h"

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/steuerids.h"

#include <cstdio>
#include <map>

namespace {

using CIdKarte = std::map<int, CVariableBasis*>;

// Built once from the variables registered at that moment; never freed.
const CIdKarte& id_karte()
{
    static const CIdKarte* karte = [] {
        gib_sch_id_tabelle();
        auto* neu = new CIdKarte;
        for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
            const int id = gib_sch_id(eintrag.first);
            // Keys without id must stay out: they would all share the one entry 99999999, which
            // would then also be the largest id.
            if (id != 99999999) (*neu)[id] = eintrag.second;
        }
        return neu;
    }();
    return *karte;
}

}  // namespace

CVariableBasis* gib_variable_zu_id(int id)
{
    const CIdKarte& karte = id_karte();
    const auto it = karte.find(id);
    return it == karte.end() ? nullptr : it->second;
}

CVariableBasis* gib_variable_zu_schluessel(const std::string& schluessel)
{
    const int id = gib_sch_id(schluessel);
    if (id == 99999999) return nullptr;
    return gib_variable_zu_id(id);
}

void schreibe_steuer_daten_ids()
{
    std::FILE* datei = std::fopen("steuer_daten_ids.txt", "w");
    if (!datei) return;
    const CIdKarte& karte = id_karte();
    // The map is ordered, so its last entry has the largest id: after 950 the proposals start at
    // 951.
    unsigned naechste = karte.empty() ? 1u : static_cast<unsigned>(karte.rbegin()->first) + 1u;
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        if (!schluessel_im_steuerbereich(eintrag.first)) continue;
        if (eintrag.second->gib_id() != 99999999) continue;
        const std::string zeile =
            "   smap_sch_id[\"" + eintrag.first + "\"] = " + std::to_string(naechste) + ";\n";
        std::fputs(zeile.c_str(), datei);
        ++naechste;
    }
    std::fclose(datei);
}
