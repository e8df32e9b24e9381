/*
 * Checks how ergaenze_stoerung fills one fault with values from another. A table of plain
 * attributes, each with a reader and a setter, is run through the combinations of set and unset
 * values with and without overwriting. The other tests cover what has rules of its own, such as
 * flags, the begin, the cause and the fault locations. Where a rule also decides whether the VDN
 * check runs, the fault is first registered with the fixture's counter, and the count is compared
 * after each merge. The callback for fault locations is static state of CStoerung, so the fixture
 * clears it when a test ends.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int NG = 99999999;

class StoerungErgaenzungTest : public stoerung_test::StoerungTest {
protected:
    StoerungErgaenzungTest() = default;
    // The callback registered by a test captures that test's local variables by reference. Left in
    // place, it would be called by a later merge after those variables are gone.
    ~StoerungErgaenzungTest() override { CStoerung::setze_fehlerort_ergaenzung(nullptr); }

    // One attribute: how to read it as text, and how to set it.
    struct Merkmal {
        const char* name;
        // Text is the common form that lets a single comparison serve integers, decimals, dates
        // and strings.
        std::function<std::string(const CStoerung&)> lies;
        std::function<void(CStoerung&, int)> setze;  // 1 and 2: two distinct set values
    };
    // Each setter turns the index 1 or 2 into values its field accepts, for example 11 and 12 for
    // fursache or 22 and 23 for fauswirkung. A new attribute that follows the plain rule needs
    // only an entry here to pass through all the combinations below.
    static std::vector<Merkmal> merkmale()
    {
        return {
            {"fursache", [](const CStoerung& s) { return std::to_string(s.gib_ursache()); },
             [](CStoerung& s, int i) { s.setze_ursache(10 + i); }},
            {"funterbrechung", [](const CStoerung& s) { return std::to_string(s.gib_unterbrechung()); },
             [](CStoerung& s, int i) { s.setze_unterbrechung(i); }},
            {"fhr", [](const CStoerung& s) { return std::to_string(s.gib_hr()); },
             [](CStoerung& s, int i) { s.setze_hr(i); }},
            {"fta", [](const CStoerung& s) { return s.gib_ta().gib_datum_zeit_text(true, true, false); },
             [](CStoerung& s, int i) { s.setze_ta(CZeitVDN(i, 3, 2023, 10, 0, 0, 0)); }},
            {"fnaturkatastrophe", [](const CStoerung& s) { return QString(s.gib_naturkatastrophe()).toStdString(); },
             [](CStoerung& s, int i) { s.setze_naturkatastrophe(CQString(QString::number(i))); }},
            {"fvadroausfall", [](const CStoerung& s) { return std::to_string(s.gib_vadroausfall()); },
             [](CStoerung& s, int i) { s.setze_vadroausfall(i * 1.5); }},
            {"fvadroideinsatz", [](const CStoerung& s) { return std::to_string(s.gib_vadroideinsatz()); },
             [](CStoerung& s, int i) { s.setze_vadroideinsatz(i); }},
            {"fkm_vudauer", [](const CStoerung& s) { return std::to_string(s.gib_km_vudauer()); },
             [](CStoerung& s, int i) { s.setze_km_vudauer(i); }},
            {"fanzahl_awe", [](const CStoerung& s) { return std::to_string(s.gib_anzahl_awe()); },
             [](CStoerung& s, int i) { s.setze_anzahl_awe(static_cast<unsigned>(i)); }},
            {"fc40_zevav_de", [](const CStoerung& s) { return std::to_string(s.gib_c40_zevav_de()); },
             [](CStoerung& s, int i) { s.setze_c40_zevav_de(i); }},
            {"fmoausgefmw", [](const CStoerung& s) { return std::to_string(s.gib_moausgefmw()); },
             [](CStoerung& s, int i) { s.setze_moausgefmw(i); }},
            {"fmurvask_fehlbedienung_kunde",
             [](const CStoerung& s) { return std::to_string(s.gib_murvask_fehlbedienung_kunde()); },
             [](CStoerung& s, int i) { s.setze_murvask_fehlbedienung_kunde(i); }},
            {"fauswirkung", [](const CStoerung& s) { return s.gib_auswirkung_code(); },
             [](CStoerung& s, int i) { s.setze_auswirkung(21 + i); }},
        };
    }

    // The VDN checks of the faults it watches.
    pruef_test::PruefZaehler fzaehler;
    // Refers to the counter itself, so a test sees the current number after each merge.
    const int& fvdn = fzaehler.laeufe;
};

TEST_F(StoerungErgaenzungTest, GesetztUndUngesetztJeArt)
{
    struct Fall {
        int eigen;   // 0 not set, else the value index
        int anders;
        bool ueberschreiben;
        int erwartet;
    };
    // Without overwriting, an own value stays (1 and 2 give 1) and only a gap is filled (0 and 2
    // give 2). With overwriting the other's value wins (1 and 2 give 2), but an unset value on the
    // other side erases nothing: 1 and 0 still give 1.
    const std::vector<Fall> faelle = {
        {1, 2, false, 1}, {0, 2, false, 2}, {0, 0, false, 0}, {1, 0, false, 1},
        {1, 2, true, 2},  {0, 2, true, 2},  {1, 0, true, 1},  {0, 0, true, 0},
    };
    for (const Merkmal& m : merkmale()) {
        for (const Fall& f : faelle) {
            CStoerung eigen(0, 2);
            CStoerung anders(0, 2);
            // The expected fault gets its value straight from the setter and is read the same way
            // as the result. The table therefore needs no knowledge of how an unset field reads;
            // for 0 it is compared with an untouched fault.
            CStoerung soll(0, 2);
            if (f.eigen) m.setze(eigen, f.eigen);
            if (f.anders) m.setze(anders, f.anders);
            if (f.erwartet) m.setze(soll, f.erwartet);
            // Read before the merge to show that the source fault is left unchanged.
            const std::string vorher = m.lies(anders);
            eigen.ergaenze_stoerung(anders, f.ueberschreiben);
            EXPECT_EQ(m.lies(eigen), m.lies(soll))
                << m.name << " " << f.eigen << " " << f.anders << " " << f.ueberschreiben;
            EXPECT_EQ(m.lies(anders), vorher) << m.name;
        }
    }
}

TEST_F(StoerungErgaenzungTest, MerkmaleWerdenNurGesetzt)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    anders.setze_closed(true);
    anders.setze_vadroueberstrtrafo(true);
    anders.setze_aggregateinsatz(true);
    eigen.setze_vadrol1(true);
    // Overwriting is switched on because it is the stronger case: even then the other's unset
    // fvadrol1 must not clear the own flag.
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_TRUE(eigen.ist_closed());
    EXPECT_TRUE(eigen.ist_vadroueberstrtrafo());
    EXPECT_TRUE(eigen.ist_aggregateinsatz());
    // A flag is never reset.
    EXPECT_TRUE(eigen.ist_vadrol1());
}

TEST_F(StoerungErgaenzungTest, NichtBesuchteMerkmaleBleiben)
{
    CStoerung eigen(0, 2);
    // Capture mode, voltage group and the fields set below all differ from the target, so anything
    // carried over by mistake would show. Most of these fields are unset in the target and
    // overwriting is on, so neither an existing value nor the mode can explain why they stay.
    CStoerung anders(3, 5);
    anders.setze_schluessel(netz_test::schluessel(5, "1", "9", 2020));
    anders.setze_te(CZeitVDN(2, 3, 2023, 10, 0, 0, 0));
    anders.setze_bemerkung(CQString("andere"));
    anders.neue_versorgungsstufe(true);
    // A copy taken before the merge, as the comparison needs the old key.
    const CSchluessel schluessel = eigen.gib_schluessel();
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(eigen.gib_schluessel(), schluessel);
    EXPECT_EQ(eigen.gib_erfassungsmodus(), 0);
    EXPECT_TRUE(eigen.gib_te().ist_ungueltig());
    EXPECT_TRUE(eigen.gib_bemerkung().isEmpty());
    EXPECT_TRUE(eigen.gib_versorgungsstufen().empty());
}

TEST_F(StoerungErgaenzungTest, HoehereGewaltUndNaturkatastrophe)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    eigen.setze_hoehere_gewalt(false);
    eigen.ergaenze_stoerung(anders, true);  // fhg 0: untouched
    EXPECT_EQ(eigen.gib_hg(), 0);
    EXPECT_FALSE(eigen.ist_hoehere_gewalt_direkt());
    anders.setze_hg(3);
    anders.setze_naturkatastrophe(CQString("x"));
    // The value 0 in the target counts as unset, so 3 is taken over even without overwriting. The
    // direct query then reports true, although force majeure had been set to false explicitly.
    eigen.ergaenze_stoerung(anders, false);
    EXPECT_EQ(eigen.gib_hg(), 3);
    EXPECT_TRUE(eigen.ist_hoehere_gewalt_direkt());
}

TEST_F(StoerungErgaenzungTest, UngueltigerBeginnNichtUebernommen)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    // Year 0 makes this time invalid, which the assertion confirms before the test relies on it.
    anders.setze_ta(CZeitVDN(1, 3, 0, 10, 0, 0, 0));
    ASSERT_TRUE(anders.gib_ta().ist_ungueltig());
    eigen.setze_ta(CZeitVDN(5, 3, 2023, 10, 0, 0, 0));
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(eigen.gib_ta().gib_tag(), 5);
    CStoerung leer(0, 2);
    // The reverse direction: an invalid begin in the target counts as a gap, so the valid one from
    // 2023 fills it without overwriting.
    leer.setze_ta(CZeitVDN(1, 3, 0, 10, 0, 0, 0));
    leer.ergaenze_stoerung(eigen, false);
    EXPECT_EQ(leer.gib_ta().gib_jahr(), 2023);
}

TEST_F(StoerungErgaenzungTest, VdnRelevanz)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    eigen.setze_vdnrelevant(false);
    anders.setze_vdnrelevant(false);
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_FALSE(eigen.ist_vdnrelevant());
    anders.setze_vdnrelevant(true);
    // True is taken over without overwriting too, even though the target was explicitly set to
    // false.
    eigen.ergaenze_stoerung(anders, false);
    EXPECT_TRUE(eigen.ist_vdnrelevant());
    // The other's relevance is never taken back to false.
    anders.setze_vdnrelevant(false);
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_TRUE(eigen.ist_vdnrelevant());
}

TEST_F(StoerungErgaenzungTest, GleicheAuswirkungOhnePruefung)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    // Only the target is watched, so setting values on the other fault does not change the count.
    fzaehler.beobachte(eigen);
    eigen.setze_auswirkung(22);
    anders.setze_auswirkung(22);
    // Makes sure the source really has a code. With an empty one the merge would skip the field as
    // unset, and the zero count would prove nothing about equal values.
    ASSERT_FALSE(anders.gib_auswirkung_code().empty());
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(fvdn, 0);
    anders.setze_auswirkung(23);
    // Now 23 replaces 22, and this one change runs the check exactly once.
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(eigen.gib_auswirkung(), 23);
    EXPECT_EQ(fvdn, 1);
}

TEST_F(StoerungErgaenzungTest, AnlassUeberSetzerMitPruefung)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    fzaehler.beobachte(eigen);
    anders.setze_anlass("2A", true);
    // The cause reaches the target together with its number: the text 2A reads back as 20, and the
    // check runs once.
    eigen.ergaenze_stoerung(anders, false);
    EXPECT_EQ(eigen.gib_anlass_text(), "2A");
    EXPECT_EQ(eigen.gib_anlass(), 20);
    EXPECT_EQ(fvdn, 1);
    // Equal text: nothing and no check.
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(fvdn, 1);
    // Set in both without overwriting: kept.
    anders.setze_anlass("G5", true);
    eigen.ergaenze_stoerung(anders, false);
    EXPECT_EQ(eigen.gib_anlass_text(), "2A");
    eigen.ergaenze_stoerung(anders, true);
    EXPECT_EQ(eigen.gib_anlass_text(), "G5");
    // "Not determinable" (01) counts as no cause: neither taken over nor kept.
    CStoerung unbestimmt(0, 2);
    unbestimmt.setze_anlass("01", true);
    CStoerung leer_std(0, 2);
    leer_std.ergaenze_stoerung(unbestimmt, false);
    EXPECT_EQ(leer_std.gib_anlass_text(), "");
    // The target holds 01 and overwriting is off, yet G5 is taken, because 01 is treated like an
    // empty cause.
    unbestimmt.ergaenze_stoerung(anders, false);
    EXPECT_EQ(unbestimmt.gib_anlass_text(), "G5");
    // The catalogue check of the alternative catalogue rejects it.
    kunde(23);
    setze_nicht_variante_23(false);
    CStoerung leer(0, 2);
    // The target is empty, so the merge would normally take G5 as it did above; it stays empty
    // because of the catalogue.
    leer.ergaenze_stoerung(anders, false);
    EXPECT_EQ(leer.gib_anlass_text(), "");
}

TEST_F(StoerungErgaenzungTest, FehlerorteAusDemErstenDesAnderen)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    std::vector<CVDNFehlerort*> eigene;
    for (int i = 0; i < 3; ++i) eigene.push_back(eigen.neuer_fehlerort(true));
    CVDNFehlerort* erster = anders.neuer_fehlerort(true);
    // A second location in the source, so that the test can tell the first one from any other.
    anders.neuer_fehlerort(true);
    // Records target and source address for each call, in call order.
    std::vector<std::pair<CVDNFehlerort*, const CVDNFehlerort*>> aufrufe;
    // Not registered: nothing happens.
    eigen.ergaenze_stoerung(anders, false);
    CStoerung::setze_fehlerort_ergaenzung(
        [&](CVDNFehlerort& z, const CVDNFehlerort& q, const bool& u) {
            EXPECT_TRUE(u);
            aufrufe.emplace_back(&z, &q);
        });
    // Each of the three own locations is paired with the same source location, the first; the
    // source's second one is not used.
    eigen.ergaenze_stoerung(anders, true);
    ASSERT_EQ(aufrufe.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(aufrufe[i].first, eigene[i]);
        EXPECT_EQ(aufrufe[i].second, erster);
    }
    // The other without locations: none looked at; this without: none gained.
    aufrufe.clear();
    // Tried in both directions while the callback is still registered, so an empty record means
    // that it was not called.
    CStoerung ohne(0, 2);
    eigen.ergaenze_stoerung(ohne, true);
    ohne.ergaenze_stoerung(anders, true);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_TRUE(ohne.gib_fehlerorte().empty());
}

}  // namespace
