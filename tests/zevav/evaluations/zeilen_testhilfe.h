// Customer version and key catalogues of the row-label and row-list tests,
// restored after each test.
#pragma once

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvesta::test {

class ZeilenTest : public ::testing::Test {
protected:
    ZeilenTest() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The customer version is read from the session variables.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fkunde = gib_ovmisc_kundenversion();
        for (const char* name : {"Fehlerort_A", "Fehlerort_B", "Fehlerort_DE_A", "Fehlerort_DE_B", "Stoerungsanlass_B",
                                 "Stoerungsauswirkung"}) {
            CInfoBasis& k = gib_eingebaute_infobasis(name);
            falt[name] = k.gib_eintraege();
            k.setze_eintraege({});
        }
    }
    ~ZeilenTest() override
    {
        for (const auto& [name, eintraege] : falt) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        setze_infobasis_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // Entries of code and short text, in the given order.
    static void fuelle(const char* katalog, const std::vector<std::pair<const char*, QString>>& eintraege)
    {
        CInfoEintraege liste;
        for (const auto& [code, text] : eintraege) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(text);
            e.flangtext = CQString(text + QStringLiteral("  (") + QString::fromLatin1(code) + QLatin1Char(')'));
            liste.push_back(e);
        }
        gib_eingebaute_infobasis(katalog).setze_eintraege(liste);
    }

private:
    int fmodus;
    unsigned fkunde = 0;
    std::map<std::string, CInfoEintraege> falt;
};

}  // namespace orvesta::test
