// A small fixture for the DVGW event tables: one net of 2022 and faults
// added to the loaded-fault list; they leave that list again at the end.
#pragma once

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <memory>
#include <vector>

namespace orvesta::test {

class CErgFixture {
public:
    CErgFixture() : fnetz(CGasSchluessel(2, CQString("E1"), CQString("0815"), 2022)) { lies_gas_kataloge(); }
    ~CErgFixture()
    {
        for (auto& s : fstoerungen) {
            CGasStoerung::entferne_geladene_stoerung(s.get());
            s->setze_netz(nullptr);
        }
    }
    CErgFixture(const CErgFixture&) = delete;
    CErgFixture& operator=(const CErgFixture&) = delete;

    // A complete, DVGW-relevant fault without DVGW check (so it passes).
    CGasStoerung& neu(const char* nummer, const char* ort, const char* art, int verletzte = 0, int tote = 0,
                      bool geladen = true)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("0815"), 2022));
        s->setze_nummer(CQString(nummer));
        s->setze_string(e_gs_s_stoerort, CQString(ort));
        s->setze_string(e_gs_s_ua, CQString(art));
        s->setze_uint(e_gs_i_uva, verletzte);
        s->setze_uint(e_gs_i_uta, tote);
        s->setze_bool(e_gs_b_DVGWrelevant, true);
        s->setze_pruefung_dvgw(false);
        s->setze_netz(&fnetz);
        s->setze_komplett_eingelesen(geladen);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        fstoerungen.push_back(std::move(s));
        return *fstoerungen.back();
    }

    CGasTestZugriff fzugriff;
    CGasNetz fnetz;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
};

}  // namespace orvesta::test
