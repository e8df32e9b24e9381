// Fixture of the fault-location code tests: faults of a scheme, voltage
// group and network scheme, the catalogue "Fehlerort_B" with given entries,
// and a counter of the faults' VDN checks.
#pragma once

#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <memory>
#include <utility>
#include <vector>

namespace fe_test {

constexpr int NG = 99999999;

class FeTest : public stoerung_test::StoerungTest {
protected:
    FeTest() : fkatalog(gib_eingebaute_infobasis("Fehlerort_B")), falt(fkatalog.gib_eintraege()) {}
    ~FeTest() override { fkatalog.setze_eintraege(falt); }

    // netzschema -1: no network record.
    CStoerung& stoerung(int erfassungsmodus, int spgruppe = 1, int netzschema = -1)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(erfassungsmodus, spgruppe));
        CStoerung& s = *fstoerungen.back();
        fzaehler.beobachte(s);
        if (netzschema >= 0) {
            auto netz = std::make_shared<CGGDatensatzBasis>();
            netz->setze_schema(static_cast<uint32_t>(netzschema));
            s.setze_gg(netz);
        }
        return s;
    }

    // Customer version 23 with catalogue entries of key and VDN code.
    void variante_23(const std::vector<std::pair<const char*, const char*>>& eintraege)
    {
        kunde(23);
        CInfoEintraege liste;
        for (const auto& [schluessel, code] : eintraege) {
            CInfoEintrag e;
            e.fcode = CQString(schluessel);
            e.fkurztext = CQString(schluessel);
            e.fkennung = CQString(code);
            liste.push_back(e);
        }
        fkatalog.setze_eintraege(liste);
    }

    CInfoBasis& fkatalog;
    CInfoEintraege falt;
    pruef_test::PruefZaehler fzaehler;
    int& fpruefungen = fzaehler.laeufe;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace fe_test
