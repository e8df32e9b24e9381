// The fixture of the fault-location evaluations: networks of 2023 of the
// operator "0010" in the network list, relevant faults with locations of
// given line kinds, the network values read through the evaluation data
// interface.
#pragma once

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fehlerort_test {

constexpr int kMasse = 4;        // line kind: mass-impregnated cable (value 15)
constexpr int kFreileitung = 2;  // overhead line (value 9)
constexpr int kSonstigesKabel = 11;  // other cable (value 18)

class FehlerortNetzTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
        gib_netzliste().clear();
        gib_alle_stoerungen().clear();
    }
    void TearDown() override
    {
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        gib_netzliste().clear();
        setze_auswertungs_daten_interface_quelle(nullptr);
    }
    std::shared_ptr<CGGDatensatz> netz(int schema, const char* nummer)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(static_cast<uint32_t>(schema));
        n->schluessel.jahr = 2023;
        n->schluessel.evunummer = CQString("0010");
        n->schluessel.spgruppe = E_SPG_20KV;
        n->schluessel.setze_netz_nr(CQString(nummer));
        gib_netzliste().push_back(n);
        return n;
    }
    // A relevant fault of the network with locations of those line kinds.
    CStoerung& stoerung(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const std::vector<int>& leitungen)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(n->ist_schema_a() ? 0 : 1, E_SPG_20KV));
        CStoerung& s = *fstoerungen.back();
        s.setze_schluessel(n->schluessel);
        s.setze_o(CQString(nummer));
        s.setze_gg(n);
        s.setze_vdnrelevant(true);
        s.setze_schreibrechte(true);
        for (int ltg : leitungen) s.neuer_fehlerort(true)->setze_ltg(ltg);
        gib_alle_stoerungen().push_back(&s);
        return s;
    }
    // A pole-station location (kind 15) appended to the fault.
    static CVDNFehlerort& maststation(CStoerung& s)
    {
        CVDNFehlerort* fe = s.neuer_fehlerort(true);
        fe->setze_t1(15);
        fe->setze_t2(2);
        fe->setze_t3(0);
        return *fe;
    }
    // Network value v of the cable group / of the station group.
    static void kabel(CGGDatensatz& n, uint32_t v, double wert)
    {
        n.addiere_vdn_kabelisolierungwert(gib_netzwert_index(v), wert);
    }
    static void station(CGGDatensatz& n, uint32_t v, double wert)
    {
        n.addiere_vdn_stationstypwert(gib_netzwert_index(v), wert);
    }

    COVSDatenInterface fdaten;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace fehlerort_test
