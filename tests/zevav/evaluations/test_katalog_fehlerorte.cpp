// Which network value counts the equipment of a fault location, by station
// kind, and the checks of fault locations against a small network whose
// population records only the other kinds.
#include "zevav/evaluations/katalog_fehlerorte.h"

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int NG = 99999999;

// Schema codes of the network record.
constexpr int SCHEMA_A = 0;
constexpr int SCHEMA_B = 1;
constexpr int KEIN_NETZ = -1;

// Station kinds (first number of the code) and elements.
constexpr int MAST = 15, KOMPAKT = 12, GEBAEUDE = 9, EINBAU = 6, ONS_SONSTIGE = 16;
constexpr int LUFT = 2, GAS = 3;
constexpr int SAMMELSCHIENE = 0, TRAFO = 2, FELD_LS = 9, FELD_TS_AB = 10, FELD_SONST_AB = 12;

struct SOrt {
    int ltg = NG;  // line kind: 2 overhead, 3-11 cables, 17 cabinet, 18 house connection
    int art = NG;  // station kind
    int iso = NG;
    int element = NG;
};

class KatalogFehlerorte : public ::testing::Test {
protected:
    // A fault of the voltage group in a network of the schema, and one
    // location on it.
    CFe_base& ort(const SOrt& o, int spgruppe = 2, int schema = SCHEMA_B)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(1, spgruppe));
        CStoerung& s = *fstoerungen.back();
        if (schema != KEIN_NETZ) {
            auto netz = std::make_shared<CGGDatensatz>();
            netz->setze_schema(static_cast<uint32_t>(schema));
            s.setze_gg(netz);
        }
        forte.push_back(std::make_unique<CVDNFehlerort>(&s));
        CVDNFehlerort& fe = *forte.back();
        fe.setze_ltg(o.ltg);
        fe.setze_t1(o.art);
        fe.setze_t2(o.iso);
        fe.setze_t3(o.element);
        return fe;
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<CVDNFehlerort>> forte;
};

// A network with the given network values, read through the registered
// electricity data interface.
class Grundgesamtheit : public KatalogFehlerorte {
protected:
    Grundgesamtheit()
    {
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }
    ~Grundgesamtheit() override { setze_auswertungs_daten_interface_quelle(nullptr); }

    static std::shared_ptr<CGGDatensatz> netz(int schema, const std::map<uint32_t, double>& werte)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(static_cast<uint32_t>(schema));
        for (const auto& [id, wert] : werte) {
            const int32_t pos = gib_netzwert_index(id);
            switch (gib_netzwert_gruppe(id)) {
            case E_NWG_STATIONEN: n->addiere_vdn_stationstypwert(pos, wert); break;
            case E_NWG_FELDER: n->addiere_vdn_feldwert(1, pos, wert); break;
            case E_NWG_KABEL: n->addiere_vdn_kabelisolierungwert(pos, wert); break;
            default: ADD_FAILURE() << "no population value: " << id;
            }
            EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, id), wert == 99999999.0 ? 0.0 : wert) << id;
        }
        return n;
    }

    // A location of the kind on a 20 kV fault in the network.
    CFe_base& ort_im_netz(const SOrt& o, const std::shared_ptr<CGGDatensatz>& n)
    {
        CFe_base& fe = ort(o, 2, KEIN_NETZ);
        fstoerungen.back()->setze_gg(n);
        return fe;
    }

    COVSDatenInterface fdaten;
};

TEST_F(Grundgesamtheit, NurSonstigeArten)
{
    using Test = bool (*)(const std::shared_ptr<CGGDatensatz>&);
    struct Fall {
        const char* name;
        Test test;
        std::vector<uint32_t> benannte;
        uint32_t sonstige;
    };
    const Fall faelle[] = {
        {"Kabel", hat_nur_sonstige_kabel, {11, 12, 13, 14, 15, 16, 17}, 18},
        {"Stationen", hat_nur_sonstige_stationen, {27, 28, 29, 30, 31, 32, 33}, 34},
        {"Schaltanlagen", hat_nur_sonstige_schaltanlagen, {36, 37, 38, 39}, 40},
        {"Stationsfelder", hat_nur_sonstige_stationsfelder, {42, 43, 44, 45, 46, 47, 48}, 49},
        {"Schaltanlagenfelder", hat_nur_sonstige_schaltanlagenfelder, {50, 51, 52, 53, 113}, 54},
    };
    for (const Fall& f : faelle) {
        // Named kinds 0 or unset, the other kind present.
        std::map<uint32_t, double> nur_sonstige{{f.sonstige, 5.0}};
        for (size_t i = 0; i < f.benannte.size(); ++i) nur_sonstige[f.benannte[i]] = i % 2 ? 0.0 : 99999999.0;
        EXPECT_TRUE(f.test(netz(SCHEMA_B, nur_sonstige))) << f.name;
        EXPECT_FALSE(f.test(netz(SCHEMA_A, nur_sonstige))) << f.name;
        EXPECT_FALSE(f.test(netz(3 /* Austrian B */, {{f.sonstige, 0.0}}))) << f.name;
        EXPECT_FALSE(f.test(netz(SCHEMA_B, {}))) << f.name;
        EXPECT_FALSE(f.test(nullptr)) << f.name;
        // Any named kind above 0 ends it.
        for (uint32_t benannt : f.benannte) {
            std::map<uint32_t, double> mit = nur_sonstige;
            mit[benannt] = 0.1;
            EXPECT_FALSE(f.test(netz(SCHEMA_B, mit))) << f.name << " " << benannt;
        }
    }
    // Ring-cable units are no named switchgear kind.
    EXPECT_TRUE(hat_nur_sonstige_schaltanlagen(netz(SCHEMA_B, {{112, 3.0}, {40, 1.0}})));
}

TEST_F(Grundgesamtheit, FehlerortGegenNetzMitNurSonstigen)
{
    const auto nur_sonstige = netz(SCHEMA_B, {{18, 5.0}, {34, 2.0}, {40, 1.0}, {49, 4.0}, {54, 3.0}});
    const auto mit_pe = netz(SCHEMA_B, {{18, 5.0}, {12, 0.1}, {34, 2.0}, {28, 1.0}, {40, 1.0}, {38, 2.0},
                                        {49, 4.0}, {43, 1.0}, {54, 3.0}, {113, 1.0}});
    struct Fall {
        const char* name;
        SOrt ort;
        bool kabel;
        bool station;
        bool schaltanlage;
    };
    // Each check looks only at the population of its own class; the caller
    // picks the check by the location's class.
    const Fall faelle[] = {
        {"PVC-Kabel", {7}, true, true, true},
        {"sonstiges Kabel", {11}, false, true, true},
        {"Kompaktstation", {NG, KOMPAKT, LUFT, SAMMELSCHIENE}, true, true, true},
        {"ONS sonstige", {NG, ONS_SONSTIGE, LUFT, SAMMELSCHIENE}, true, false, true},
        {"Trafo in Kompaktstation", {NG, KOMPAKT, LUFT, TRAFO}, true, false, false},
        {"Feld Kompakt Sonstiges", {NG, KOMPAKT, LUFT, FELD_SONST_AB}, true, true, true},
        {"Feld Kompakt Leistungsschalter", {NG, KOMPAKT, LUFT, FELD_LS}, true, false, false},
        {"Feld Kompakt Trennschalter", {NG, KOMPAKT, LUFT, FELD_TS_AB}, true, false, false},
        {"Feld ONS sonstige", {NG, ONS_SONSTIGE, LUFT, FELD_SONST_AB}, true, false, true},
        {"Schaltanlage metallgekapselt", {NG, 3, LUFT, SAMMELSCHIENE}, true, true, true},
        {"Schaltanlage sonstige", {NG, 0, LUFT, SAMMELSCHIENE}, true, true, false},
        {"Feld Schaltanlage sonstige", {NG, 0, LUFT, FELD_SONST_AB}, true, true, false},
    };
    for (const Fall& f : faelle) {
        CFe_base& fe = ort_im_netz(f.ort, nur_sonstige);
        EXPECT_EQ(pruefe_kabel_grundgesamtheit(fe, nur_sonstige), f.kabel) << f.name;
        EXPECT_EQ(pruefe_stations_grundgesamtheit(fe, nur_sonstige), f.station) << f.name;
        EXPECT_EQ(pruefe_schaltanlagen_grundgesamtheit(fe, nur_sonstige), f.schaltanlage) << f.name;
        CFe_base& belegt = ort_im_netz(f.ort, mit_pe);
        EXPECT_FALSE(pruefe_kabel_grundgesamtheit(belegt, mit_pe)) << f.name;
        EXPECT_FALSE(pruefe_stations_grundgesamtheit(belegt, mit_pe)) << f.name;
        EXPECT_FALSE(pruefe_schaltanlagen_grundgesamtheit(belegt, mit_pe)) << f.name;
        EXPECT_FALSE(pruefe_kabel_grundgesamtheit(fe, nullptr)) << f.name;
    }
    // The network holder handed in is released.
    auto netz_kopie = netz(SCHEMA_B, {{18, 5.0}});
    pruefe_kabel_grundgesamtheit(ort_im_netz({7}, nullptr), netz_kopie);
    EXPECT_EQ(netz_kopie.use_count(), 1);
}

TEST_F(KatalogFehlerorte, GrundgesamtheitDesFehlerorts)
{
    struct Fall {
        const char* name;
        SOrt ort;
        int spgruppe;
        int schema;
        int id;
    };
    const Fall faelle[] = {
        {"Freileitung", {2}, 2, SCHEMA_B, 9},
        {"Kabel ohne Art", {3}, 2, SCHEMA_B, 4},
        {"Massekabel", {4}, 2, SCHEMA_B, 15},
        {"PE-Kabel", {5}, 2, SCHEMA_B, 12},
        {"VPE-Kabel", {6}, 2, SCHEMA_B, 13},
        {"PVC-Kabel", {7}, 0, SCHEMA_B, 11},
        {"Oelkabel", {8}, 2, SCHEMA_B, 14},
        {"Gasaussendruck", {9}, 2, SCHEMA_B, 16},
        {"Gasinnendruck", {10}, 2, SCHEMA_B, 17},
        {"sonstiges Kabel", {11}, 2, SCHEMA_A, 18},
        {"Hausanschluss", {18}, 0, SCHEMA_B, 6},
        {"Verteiler", {17}, 0, SCHEMA_B, 85},
        {"Trafo in Kompaktstation", {NG, KOMPAKT, LUFT, TRAFO}, 2, SCHEMA_B, 21},
        {"Trafo in Schaltanlage", {NG, 3, LUFT, TRAFO}, 5, SCHEMA_A, 21},
        {"Mast", {NG, MAST, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 27},
        {"Kompakt luft", {NG, KOMPAKT, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 28},
        {"Kompakt luft Schema A", {NG, KOMPAKT, LUFT, SAMMELSCHIENE}, 2, SCHEMA_A, 25},
        {"Kompakt gas", {NG, KOMPAKT, GAS, SAMMELSCHIENE}, 2, SCHEMA_B, 29},
        {"Gebaeude luft", {NG, GEBAEUDE, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 30},
        {"Gebaeude gas", {NG, GEBAEUDE, GAS, SAMMELSCHIENE}, 2, SCHEMA_B, 31},
        {"Einbau luft", {NG, EINBAU, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 32},
        {"Einbau gas", {NG, EINBAU, GAS, SAMMELSCHIENE}, 2, SCHEMA_B, 33},
        {"ONS sonstige", {NG, ONS_SONSTIGE, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 34},
        {"Feld Kompakt luft", {NG, KOMPAKT, LUFT, FELD_LS}, 2, SCHEMA_B, 43},
        {"Feld Kompakt luft Schema A", {NG, KOMPAKT, LUFT, FELD_LS}, 2, SCHEMA_A, 43},
        {"Feld Kompakt gas", {NG, KOMPAKT, GAS, FELD_TS_AB}, 2, SCHEMA_B, 44},
        {"Feld Mast", {NG, MAST, LUFT, FELD_SONST_AB}, 2, SCHEMA_B, 42},
        {"Feld Einbau gas", {NG, EINBAU, GAS, FELD_LS}, 2, SCHEMA_B, 48},
        {"Feld ONS sonstige", {NG, ONS_SONSTIGE, LUFT, FELD_LS}, 2, SCHEMA_B, 49},
        {"Schaltanlage sonstige", {NG, 0, LUFT, SAMMELSCHIENE}, 5, SCHEMA_B, 40},
        {"Schaltanlage Freiluft", {NG, 1, LUFT, SAMMELSCHIENE}, 5, SCHEMA_B, 36},
        {"Schaltanlage metallgekapselt 20 kV", {NG, 3, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 38},
        {"Schaltanlage metallgekapselt Schema A", {NG, 3, LUFT, SAMMELSCHIENE}, 2, SCHEMA_A, 41},
        {"Schaltanlage metallgekapselt NS", {NG, 3, LUFT, SAMMELSCHIENE}, 0, SCHEMA_B, NG},
        {"Ringkabelanlage", {NG, 5, LUFT, SAMMELSCHIENE}, 2, SCHEMA_B, 112},
        {"Feld gasisoliert", {NG, 4, LUFT, FELD_LS}, 2, SCHEMA_B, 53},
        {"Feld Ringkabel", {NG, 5, LUFT, FELD_LS}, 2, SCHEMA_B, 113},
        {"Feld Schaltanlage Schema A", {NG, 1, LUFT, FELD_LS}, 5, SCHEMA_A, 41},
        {"Feld Schaltanlage NS", {NG, 1, LUFT, FELD_LS}, 0, SCHEMA_B, NG},
        {"ohne Netz", {NG, KOMPAKT, LUFT, SAMMELSCHIENE}, 2, KEIN_NETZ, 28},
        {"kein Code", {}, 2, SCHEMA_B, NG},
    };
    for (const Fall& f : faelle) EXPECT_EQ(gib_grundgesamtheit_id(ort(f.ort, f.spgruppe, f.schema)), f.id) << f.name;
}

// A location without a fault (no voltage, no network) still maps by its code.
TEST_F(KatalogFehlerorte, FehlerortOhneStoerung)
{
    CVDNFehlerort freileitung(nullptr);
    freileitung.setze_ltg(2);
    EXPECT_EQ(gib_grundgesamtheit_id(freileitung), 9);
    CVDNFehlerort station(nullptr);
    station.setze_t1(KOMPAKT);
    station.setze_t2(GAS);
    station.setze_t3(SAMMELSCHIENE);
    EXPECT_EQ(gib_grundgesamtheit_id(station), 29);
}

TEST_F(KatalogFehlerorte, GrundgesamtheitDerStationsart)
{
    struct Fall {
        int art;
        int anlagen;
        int felder;
    };
    const Fall faelle[] = {
        {0, 40, 54},  {1, 36, 50},  {2, 37, 51},  {3, 38, 52},  {4, 39, 53},   {5, 112, 113},
        {6, 32, 47},  {7, 32, 47},  {8, 33, 48},  {9, 30, 45},  {10, 30, 45},  {11, 31, 46},
        {12, 28, 43}, {13, 28, 43}, {14, 29, 44}, {15, 27, 42}, {16, 34, 49},  {20, 35, NG},
        {17, NG, NG}, {19, NG, NG}, {21, NG, NG}, {-1, NG, NG}, {NG, NG, NG},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_anlagen_grundgesamtheit_id(f.art), f.anlagen) << f.art;
        EXPECT_EQ(gib_feld_grundgesamtheit_id(f.art), f.felder) << f.art;
    }
}

}  // namespace
