// Catalogues holding just the codes a test types or chooses; every
// catalogue touched is put back when the object goes.
#pragma once

#include "zevav/model/cinfobasis.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace katalog_test {

class KatalogCodes {
public:
    KatalogCodes() = default;
    KatalogCodes(const KatalogCodes&) = delete;
    KatalogCodes& operator=(const KatalogCodes&) = delete;
    ~KatalogCodes()
    {
        for (auto it = falt.rbegin(); it != falt.rend(); ++it) it->first->setze_eintraege(it->second);
    }

    // Each code becomes an entry with itself as long and short text.
    void setze(CInfoBasis* katalog, const std::vector<const char*>& codes)
    {
        ASSERT_NE(katalog, nullptr);
        falt.emplace_back(katalog, katalog->gib_eintraege());
        CInfoEintraege liste;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = e.flangtext = e.fkurztext = CQString(code);
            liste.push_back(e);
        }
        katalog->setze_eintraege(liste);
    }
    void setze(const char* name, const std::vector<const char*>& codes)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        ASSERT_NE(k, nullptr) << name;
        setze(k, codes);
    }

private:
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> falt;
};

}  // namespace katalog_test
