// What a fault contributes to the classification and fault-location columns:
// interruption and effect classes, cause groups, the counts of locations and
// relevant stages, the location columns summed over every location, and
// whether a location counts for a population value of its network.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Builds small faults by hand and checks what CAuswertungen counts for them, column by column. The
// fixture turns SOrt codes into fault locations and keeps the faults alive, while most tests walk
// a table of input, column id and expected result. For the values of a fault and the population
// check, -1 means that the id gives no answer for this input, while 0 means that it applies but
// does not count; the location counts give 0 in both cases. A second fixture adds networks with
// population values and installs a data source for as long as each test runs.
constexpr int NG = 99999999;
constexpr int MS = 2;  // 20 kV
constexpr int NS = 0;  // low voltage

// Location codes: line kind, station kind, element.
struct SOrt {
    // A location is coded either as a line or as a station. KABEL{3} sets only the line kind and
    // leaves the rest at NG, while a station such as UW has to write NG first to keep the line
    // kind unset.
    int ltg = NG;
    int art = NG;
    int element = NG;
    // Matches the last argument 2 of zaehle_fehlerorte; a location that should match argument 1
    // needs schaden 1.
    uint32_t schaden = 2;
};
const SOrt FREILEITUNG{2};
const SOrt KABEL{3};
const SOrt HAUSANSCHLUSS{18};
const SOrt VERTEILER{17};
const SOrt UNBEKANNT{1};  // the kind-1 location
const SOrt UW{NG, 1, 0};
const SOrt UW_TRAFO{NG, 1, 2};
const SOrt ONS{NG, 15, 0};
const SOrt ONS_TRAFO{NG, 15, 2};
const SOrt SONSTIGER{NG, NG, NG};

class Zaehlen : public ::testing::Test {
protected:
    // Locations are added in the order given, which matters to calls that look at the first one
    // only. The reference returned stays valid when further faults are created, because the vector
    // moves the pointers and not the faults; several tests hold two at once.
    CStoerung& stoerung(int spgruppe = MS, int anlass = 1, std::vector<SOrt> orte = {})
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(1, spgruppe));
        CStoerung& s = *fstoerungen.back();
        s.setze_anlass_nr(anlass);
        for (const SOrt& o : orte) setze(*s.neuer_fehlerort(true), o);
        return s;
    }

    // Takes the base type so that the same codes can fill locations of a fault, of a base record
    // and free-standing ones.
    static void setze(CFe_base& fe, const SOrt& o)
    {
        fe.setze_ltg(o.ltg);
        fe.setze_t1(o.art);
        // The second station code follows the first: UW with kind 1 gets 2, KABEL without a
        // station kind gets NG.
        fe.setze_t2(o.art == NG ? NG : 2);
        fe.setze_t3(o.element);
        fe.setze_schaden(o.schaden);
    }

    CAuswertungen fauswertung{nullptr, CQString()};
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

TEST_F(Zaehlen, UnterbrechungUndAuswirkung)
{
    struct Fall {
        int unterbrechung, auswirkung, wert_id, erwartet;
    };
    // Rows come in pairs that change one input at a time. For id 15, interruption 0 with effect 3
    // gives 1, while interruption 1 or effect 4 gives 0, so both conditions must hold. A missing
    // interruption (NG) still counts for 263. Id 3 gives -1 because it is a location column, not a
    // value of the fault.
    const Fall faelle[] = {
        {0, 0, 2, 1},     {0, 0, 543, 1},  {1, 0, 11, 1},    {NG, 0, 263, 1}, {0, 0, 11, 0},
        {0, 0, 410, 1},   {1, 0, 410, 0},  {NG, 0, 410, 0},  {0, 4, 12, 1},   {0, 1, 12, 0},
        {1, 4, 13, 1},    {0, 4, 13, 0},   {0, 4, 14, 1},    {1, 4, 14, 0},   {0, 3, 15, 1},
        {1, 3, 15, 0},    {0, 4, 15, 0},   {0, 28, 16, 1},   {1, 0, 16, 0},   {0, 1, 16, 0},
        {1, 0, 292, 1},   {0, 24, 292, 1}, {0, 1, 292, 0},   {0, 0, 999, -1}, {0, 0, 3, -1},
    };
    for (const Fall& f : faelle) {
        CStoerung& s = stoerung();
        s.setze_unterbrechung(f.unterbrechung);
        s.setze_auswirkung(f.auswirkung);
        EXPECT_EQ(fauswertung.gib_stoerungswert(&s, f.wert_id), f.erwartet)
            << "u " << f.unterbrechung << " a " << f.auswirkung << " id " << f.wert_id;
    }
    // A null fault gives the same -1 as an unknown id.
    EXPECT_EQ(fauswertung.gib_stoerungswert(nullptr, 2), -1);
}

TEST_F(Zaehlen, AnlassgruppenAbsolutUndBezogen)
{
    // Cause number -> its group among 00, 10, 20, 30, 40, 50, 60, 70, 90, G.
    const std::map<int, int> faelle = {{0, 0},  {65, 0}, {1, 1},  {12, 1}, {13, 2}, {23, 2}, {24, 3},
                                       {25, 4}, {26, 5}, {63, 5}, {33, 6}, {82, 6}, {34, 7}, {40, 7},
                                       {41, 8}, {86, 8}, {45, 9}, {77, 9}};
    // Each cause is tried against all ten groups in both id ranges, so exactly one column per
    // range may give 1. Cause 13 belongs to group 2 and therefore counts in 473 and 483 only.
    for (const auto& [anlass, gruppe] : faelle) {
        CStoerung& s = stoerung(MS, anlass);
        for (int g = 0; g < 10; ++g) {
            EXPECT_EQ(fauswertung.gib_stoerungswert(&s, 471 + g), g == gruppe ? 1 : 0) << anlass << " " << g;
            EXPECT_EQ(fauswertung.gib_stoerungswert(&s, 481 + g), g == gruppe ? 1 : 0) << anlass << " " << g;
        }
    }
    // Without a cause the ids remain known, so they give 0 and not -1.
    CStoerung& ohne = stoerung(MS, NG);
    for (int id = 471; id <= 490; ++id) EXPECT_EQ(fauswertung.gib_stoerungswert(&ohne, id), 0) << id;
}

TEST_F(Zaehlen, AnzahlOrteUndRelevanteStufen)
{
    CStoerung& s = stoerung(MS, 1, {KABEL, FREILEITUNG});
    s.neue_versorgungsstufe(true)->setze_vdnrelevant(true);
    // The one stage that is not relevant: id 206 has to give 2 although there are three stages.
    s.neue_versorgungsstufe(true)->setze_vdnrelevant(false);
    s.neue_versorgungsstufe(true)->setze_vdnrelevant(true);
    EXPECT_EQ(fauswertung.gib_stoerungswert(&s, 174), 2);
    EXPECT_EQ(fauswertung.gib_stoerungswert(&s, 206), 2);
}

TEST_F(Zaehlen, BasisdatensatzLiestSeineBasislisten)
{
    CSt_base basis(1, MS);
    basis.setze_unterbrechung(0);
    basis.setze_auswirkung(3);
    // Cause 45 makes the record a planned one. It falls into group 9, hence the 1 for id 480 (471
    // + 9) below.
    basis.setze_anlass_nr(45);
    for (const SOrt& o : {KABEL, KABEL, ONS}) {
        auto* fe = new CFe_base(&basis);
        setze(*fe, o);
        basis.fuege_basis_fe_an(fe);
    }
    EXPECT_EQ(fauswertung.gib_stoerungswert_basis(&basis, 174), 3);
    // Interruption 0 together with effect 3, the same pair that counts for id 15 in a full fault.
    EXPECT_EQ(fauswertung.gib_stoerungswert_basis(&basis, 15), 1);
    EXPECT_EQ(fauswertung.gib_stoerungswert_basis(&basis, 480), 1);
    EXPECT_EQ(fauswertung.gib_stoerungswert_basis(&basis, 4711), -1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte_basis(&basis, false, 4, 0), 2);
    // Only the first location is looked at, and that is a cable; the ONS in third place would
    // count in column 6 but is not reached.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte_basis(&basis, true, 6, 0), 0);
    // Planned: other locations are not counted.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte_basis(&basis, false, 9, 0), 0);
    // The location count gives 0 for a null record, unlike the fault values with their -1.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte_basis(nullptr, false, 4, 0), 0);
}

TEST_F(Zaehlen, OhneFehlerortZaehltNurDieGeplanteStoerung)
{
    // Neither fault has a location; they differ only in the cause, 45 being planned and 1 not.
    CStoerung& geplant = stoerung(MS, 45);
    CStoerung& ungeplant = stoerung(MS, 1);
    for (int id : {10, 39, 82}) {
        EXPECT_EQ(fauswertung.zaehle_fehlerorte(&geplant, false, id, 0), 1) << id;
        EXPECT_EQ(fauswertung.zaehle_fehlerorte(&ungeplant, false, id, 0), 0) << id;
    }
    // The single count for a planned fault without location is limited to the totals above; total
    // 280 and the cable column 4 stay at 0.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&geplant, false, 280, 0), 0);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&geplant, false, 4, 0), 0);
}

TEST_F(Zaehlen, JederFehlerortZaehlt)
{
    CStoerung& zwei_kabel = stoerung(MS, 1, {KABEL, KABEL});
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&zwei_kabel, false, 4, 0), 2);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&zwei_kabel, true, 4, 0), 1);
    // Column 280 counts both cables as well, so it sums over locations and not over faults.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&zwei_kabel, false, 280, 0), 2);

    // The order carries the test: both columns find their location in the full count, but with
    // first_only just the cable counts and column 3 drops to 0.
    CStoerung& kabel_dann_ltg = stoerung(MS, 1, {KABEL, FREILEITUNG});
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&kabel_dann_ltg, false, 4, 0), 1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&kabel_dann_ltg, false, 3, 0), 1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&kabel_dann_ltg, true, 4, 0), 1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&kabel_dann_ltg, true, 3, 0), 0);
}

TEST_F(Zaehlen, OrtsartNachSchadenEI)
{
    SOrt mit_schaden = KABEL;
    mit_schaden.schaden = 1;
    CStoerung& s = stoerung(MS, 1, {KABEL, mit_schaden, FREILEITUNG});
    // The last argument filters by schaden: 0 takes both cables, 1 only the changed copy, 2 only
    // the plain cable.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&s, false, 4, 0), 2);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&s, false, 4, 1), 1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&s, false, 4, 2), 1);
    // Column 10 takes any line kind here, so filter 2 finds the plain cable and the overhead line.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&s, false, 10, 2), 2);
    // first_only looks at the first location even when it is not eligible.
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&s, true, 4, 1), 0);
}

TEST_F(Zaehlen, SpaltenDesFehlerorts)
{
    struct Fall {
        const char* name;
        SOrt ort;
        bool geplant, ns;
        std::vector<int> zaehlt;  // the columns giving 1 (other columns 0)
    };
    // Every location is checked against all of these columns, so a count in a wrong column fails
    // just like a missing one.
    const std::vector<int> spalten = {3,   4,   5,   249, 250, 6,   253, 254, 7,   8,
                                      357, 10,  280, 269, 270, 271, 272, 273, 274, 360};
    // The two UW rows differ only in the ns flag: it removes columns 5 and 271, while 249 and 272
    // keep counting.
    const Fall faelle[] = {
        {"Freileitung", FREILEITUNG, false, false, {3, 269, 10, 280}},
        {"Kabel", KABEL, false, false, {4, 270, 10, 280}},
        {"UW", UW, false, false, {5, 271, 249, 272, 10, 280}},
        {"UW in NS", UW, false, true, {249, 272, 10, 280}},
        {"UW Trafo", UW_TRAFO, false, false, {5, 271, 250, 273, 8, 10, 280}},
        {"ONS", ONS, false, false, {6, 274, 253, 10, 280}},
        {"ONS Trafo", ONS_TRAFO, false, false, {6, 274, 254, 8, 10, 280}},
        {"Hausanschluss", HAUSANSCHLUSS, false, false, {7, 10, 280}},
        {"Verteiler", VERTEILER, false, false, {357, 360, 10, 280}},
    };
    for (const Fall& f : faelle) {
        // The location belongs to no fault, which is why planned and low voltage are passed as
        // arguments.
        CVDNFehlerort fe(nullptr);
        setze(fe, f.ort);
        for (int id : spalten) {
            const bool soll = std::find(f.zaehlt.begin(), f.zaehlt.end(), id) != f.zaehlt.end();
            EXPECT_EQ(fauswertung.zaehle_fehlerort(&fe, f.geplant, f.ns, id), soll ? 1 : 0) << f.name << " " << id;
        }
        // An unknown column gives 0 here, not -1 as for the values of a fault.
        EXPECT_EQ(fauswertung.zaehle_fehlerort(&fe, f.geplant, f.ns, 4711), 0) << f.name;
    }
    EXPECT_EQ(fauswertung.zaehle_fehlerort(nullptr, false, false, 10), 0);
}

TEST_F(Zaehlen, SonstigeFehlerorte)
{
    struct Fall {
        const char* name;
        SOrt ort;
        bool geplant, ns;
        int erwartet;
    };
    // Planned faults drop the locations without a kind and those of kind 1. A UW in low voltage
    // counts either way, and in medium voltage not at all.
    const Fall faelle[] = {
        {"sonstiger", SONSTIGER, false, false, 1},     {"sonstiger geplant", SONSTIGER, true, false, 0},
        {"Art 1", UNBEKANNT, false, false, 1},         {"Art 1 geplant", UNBEKANNT, true, false, 0},
        {"UW in NS", UW, false, true, 1},              {"UW in NS geplant", UW, true, true, 1},
        {"UW in MS", UW, false, false, 0},             {"Kabel", KABEL, false, true, 0},
    };
    for (const Fall& f : faelle) {
        CVDNFehlerort fe(nullptr);
        setze(fe, f.ort);
        // These four ids have to agree for each row.
        for (int id : {9, 38, 81, 279})
            EXPECT_EQ(fauswertung.zaehle_fehlerort(&fe, f.geplant, f.ns, id), f.erwartet) << f.name << " " << id;
    }
}

TEST_F(Zaehlen, UWInNiederspannungsstoerungIstSonstiger)
{
    // Here the low-voltage flag is not passed in but follows from the voltage group of the fault.
    // The same UW moves from column 5 to column 9 when the group changes from MS to NS.
    CStoerung& ns = stoerung(NS, 1, {UW});
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&ns, false, 9, 0), 1);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&ns, false, 5, 0), 0);
    CStoerung& ms = stoerung(MS, 1, {UW});
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&ms, false, 9, 0), 0);
    EXPECT_EQ(fauswertung.zaehle_fehlerorte(&ms, false, 5, 0), 1);
}

// ---- population of the network ----

class ZaehlenGrundgesamtheit : public Zaehlen {
protected:
    ZaehlenGrundgesamtheit()
    {
        // The source is set outside the fixture and hands out its member fdaten, so it may be used
        // only while the fixture exists.
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }
    // Resets the source, as the lambda would otherwise point into a destroyed fixture when a later
    // test asks for it.
    ~ZaehlenGrundgesamtheit() override { setze_auswertungs_daten_interface_quelle(nullptr); }

    // A 20 kV network of the schema with the given population values.
    static std::shared_ptr<CGGDatensatz> netz(int schema, const std::map<uint32_t, double>& werte)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(static_cast<uint32_t>(schema));
        n->schluessel.spgruppe = E_SPG_20KV;
        for (const auto& [id, wert] : werte) {
            // The id alone decides where a value is stored: its group selects the list, its index
            // the position in that list.
            const int32_t pos = gib_netzwert_index(id);
            switch (gib_netzwert_gruppe(id)) {
            case E_NWG_NETZ: n->addiere_vdn_netzwert(pos, wert); break;
            case E_NWG_STATIONEN: n->addiere_vdn_stationstypwert(pos, wert); break;
            case E_NWG_KABEL: n->addiere_vdn_kabelisolierungwert(pos, wert); break;
            case E_NWG_FELDER: n->addiere_vdn_feldwert(1, pos, wert); break;
            // Substation bays of a scheme A capture: the total at type 19.
            case E_NWG_DIREKT: n->addiere_vdn_feldwert(1, 19, wert); break;
            // An id outside these groups would leave the network without the value, so the test
            // fails here instead of comparing against a wrong setup.
            default: ADD_FAILURE() << "no population value: " << id;
            }
            // Reads the value back through the lookup by id, so a wrong position shows up here and
            // not as a puzzling result in the tests.
            EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, id), wert) << id;
        }
        return n;
    }

    // Creates a new fault for each call and ties it to the network. The reference remains valid
    // until the fixture ends, because fstoerungen owns the fault.
    CFe_base& ort_im_netz(const SOrt& o, const std::shared_ptr<CGGDatensatz>& n)
    {
        CStoerung& s = stoerung(MS, 1, {o});
        s.setze_gg(n);
        return *s.gib_fehlerorte().front();
    }

    COVSDatenInterface fdaten;
};

TEST_F(ZaehlenGrundgesamtheit, KabelUndStation)
{
    // Both networks carry the same ids, once with a stock and once with 0. That separates the
    // results: cable value 4 gives 1 for 12.5 and 0 for 0, while value 9 does not fit a cable and
    // gives -1.
    auto voll = netz(1, {{4, 12.5}, {27, 4}});
    auto leer = netz(1, {{4, 0}, {27, 0}});
    struct Fall {
        const char* name;
        SOrt ort;
        bool voll;
        int wert_id, erwartet;
    };
    // Sums follow the same rule as single values: a cable counts for 2 and 64 when 4 is filled.
    // The ONS sum 25 accepts the station with element 0 but not its transformer, which gives -1.
    const Fall faelle[] = {
        {"Kabel eigener Wert", KABEL, true, 4, 1},
        {"Kabel ohne Bestand", KABEL, false, 4, 0},
        {"Kabel alle Netze", KABEL, true, 64, 1},
        {"Kabel alle Orte", KABEL, false, 73, 0},
        {"Kabel Summe Kabel", KABEL, true, 2, 1},
        {"Kabel fremder Wert", KABEL, true, 9, -1},
        {"Mast eigener Wert", ONS, true, 27, 1},
        {"Mast Summe ONS", ONS, true, 25, 1},
        {"Mast Summe ONS leer", ONS, false, 25, 0},
        {"Mast Trafo nicht Summe", ONS_TRAFO, true, 25, -1},
        {"Mast Leistungsschalter", ONS, true, 19, -1},
        {"Freileitung ohne Wert im Test", SONSTIGER, true, 64, -1},
    };
    for (const Fall& f : faelle) {
        auto n = f.voll ? voll : leer;
        const CFe_base& fe = ort_im_netz(f.ort, n);
        EXPECT_EQ(CAuswertungen::hat_grundgesamtheit(n, fe, f.wert_id), f.erwartet) << f.name;
    }
    // Without a network there is nothing to look up, so even the cable's own value gives -1.
    EXPECT_EQ(CAuswertungen::hat_grundgesamtheit(nullptr, ort_im_netz(KABEL, voll), 4), -1);
}

// Schema A keeps substations as bays: the element names breaker or
// disconnector.
TEST_F(ZaehlenGrundgesamtheit, SchaltanlagenfelderImSchemaA)
{
    // Schema 0 with six bays under id 41 as its only population value; the positive answers below
    // all rest on it.
    auto a = netz(0, {{41, 6}});
    // Same station kind as UW; only the element, 9 or 10, separates the two locations.
    const SOrt ls{NG, 1, 9};
    const SOrt ts{NG, 1, 10};
    struct Fall {
        const char* name;
        SOrt ort;
        int wert_id, erwartet;
    };
    // Breaker and disconnector are tested crosswise: element 9 answers to 19 and gives -1 for 20,
    // element 10 the reverse. The UW with element 0 counts as a bay under 41 but not in sum 26.
    const Fall faelle[] = {
        {"LS als Leistungsschalter", ls, 19, 1}, {"LS nicht Trenner", ls, 20, -1},
        {"TS als Trenner", ts, 20, 1},           {"TS nicht Leistungsschalter", ts, 19, -1},
        {"Sammelschiene als Feld", UW, 41, 1},   {"Sammelschiene nicht Summe UW", UW, 26, -1},
        {"Kabel nicht Summe Kabel", KABEL, 2, -1},
    };
    for (const Fall& f : faelle) {
        const CFe_base& fe = ort_im_netz(f.ort, a);
        EXPECT_EQ(CAuswertungen::hat_grundgesamtheit(a, fe, f.wert_id), f.erwartet) << f.name;
    }
}

}  // namespace
