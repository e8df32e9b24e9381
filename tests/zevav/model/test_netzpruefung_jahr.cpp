#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/netzregeln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

class NetzeDesJahresPruefen : public SammlungTest {
protected:
    NetzeDesJahresPruefen() { loesche_netzregeln(); }
    ~NetzeDesJahresPruefen() override { loesche_netzregeln(); }

    // A medium-voltage network of the collection; gut: it passes the rule
    // set of its schema, else its negative nominal voltage fires a rule.
    static std::shared_ptr<CGGDatensatz> neu(const char* evu, const char* nr, uint32_t schema, bool gut,
                                             uint32_t jahr = 2020)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(1, evu, nr, jahr, 2, 1, 1));
        n->fschema = schema;
        n->addiere_vdn_netzwert(0, gut ? 10 : -20);
        n->addiere_vdn_netzwert(2, 0);
        n->addiere_vdn_netzwert(3, 50);
        n->addiere_vdn_netzwert(4, 0);
        n->addiere_vdn_netzwert(5, 0);
        n->addiere_vdn_netzwert(6, 0);
        n->addiere_vdn_freileitungwert(0, 50);
        n->addiere_vdn_scheinleistungwert(5, 10);
        return n;
    }

    std::vector<int> status() const
    {
        std::vector<int> s;
        for (const auto& n : netze) s.push_back(n->fpruefstatus);
        return s;
    }
    void zuruecksetzen()
    {
        for (const auto& n : netze) n->fpruefstatus = 0;
    }

    std::vector<std::shared_ptr<CGGDatensatz>> netze;
};

TEST_F(NetzeDesJahresPruefen, AuswahlBetreiberUndAbbruchBeimErstenBefund)
{
    // Key order: the greater operator number first.
    netze = {neu("10009", "OA1", E_SCHEMA_OE_A, false), neu("10001", "A1", E_SCHEMA_FNN_A, true),
             neu("10001", "O1", 99999999u, true), neu("10002", "A2", E_SCHEMA_FNN_A, true),
             neu("10001", "ALT", E_SCHEMA_FNN_A, false, 2019)};
    struct SFall {
        const char* evu;
        int auswahl;
        int ergebnis;
        std::vector<int> status;
    };
    const std::vector<SFall> faelle = {
        {"", 2, 0, {0, 0, 0, 0, 0}},
        {"", 0, 3, {0, 1, 1, 1, 0}},
        {"10001", 0, 2, {0, 1, 1, 0, 0}},
        {"", 1, -1, {2, 0, 0, 0, 0}},
        {"", -1, -1, {2, 0, 0, 0, 0}},
        {"10001", -1, 2, {0, 1, 1, 0, 0}},
        {"99999", -1, 0, {0, 0, 0, 0, 0}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.evu) + " " + std::to_string(f.auswahl));
        zuruecksetzen();
        EXPECT_EQ(CGGDatensaetze::pruefe_netze(2020, CQString(f.evu), f.auswahl), f.ergebnis);
        EXPECT_EQ(status(), f.status);
    }
}

}  // namespace
