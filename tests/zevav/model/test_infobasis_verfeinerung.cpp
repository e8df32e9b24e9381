/*
 * Runs the refinement modifiziere_klasse on catalogues filled with small probe entries and checks
 * which entries, texts and added groups remain. An entry's flag string has one digit per capture
 * mode, and the filter keeps an entry when the digit for the mode in force is set. Variant
 * catalogues first take over the entries of their base catalogue, so most tests fill the base, set
 * customer version and mode, refine the variant and then read its codes. Catalogues are fetched by
 * name and outlive a single loop pass, so the tests refill them before reuse.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using infobasis_test::codes;
using infobasis_test::eintrag;
using infobasis_test::neuer_name;
using verfeinerung_test::DebugSammler;
using verfeinerung_test::finde;
using verfeinerung_test::katalog;

namespace {

class VerfeinerungTest : public verfeinerung_test::SitzungsTest {
protected:
    // Customer version 3 is the default for every test here; a test that needs other rules calls
    // kunde again before it refines.
    VerfeinerungTest() { kunde(3); }
};

// One entry per capture mode ("m0" .. "m4", valid only there), a group
// without flags and a group with flags that admit no mode.
CInfoEintraege proben()
{
    CInfoEintraege e;
    const char* flags[] = {"10000", "01000", "00100", "00010", "00001"};
    for (int m = 0; m < 5; ++m)
        e.push_back(eintrag("", QStringLiteral("m%1").arg(m).toLatin1().constData(), "Probe", flags[m]));
    e.push_back(eintrag("", "#1", "Gruppe"));
    e.push_back(eintrag("", "#2", "Gruppe mit Flags", "00000"));
    return e;
}

// The probe codes left at the top of the catalogue, in order.
std::vector<std::string> probencodes(const CInfoBasis& k)
{
    // Restricting the result to known codes hides entries that the refinement adds itself. The
    // parent check matters too: in "Fehlerort_B" the station groups number on from the kept "#1",
    // so a child "#2" appears that must not pass for the dropped probe "#2".
    std::vector<std::string> c;
    for (const CInfoEintrag& e : k.eintraege()) {
        const std::string code = e.fcode.toStdString();
        if (!e.fvater.isEmpty()) continue;
        if (code == "eigen" || code == "#1" || code == "#2" || (code.size() == 2 && code[0] == 'm'))
            c.push_back(code);
    }
    return c;
}

// "#1" has no flags and therefore passes in every mode, while "#2" with "00000" passes in none.
// Exactly one "m" probe survives, which reveals the mode the filter really used.
std::vector<std::string> erwartet(int modus) { return {"m" + std::to_string(modus), "#1"}; }

}  // namespace

// Base catalogue and capture mode by the variant table.
TEST_F(VerfeinerungTest, VariantenTabelle)
{
    const QString basis = neuer_name("Basis");
    katalog(basis).setze_eintraege(proben());
    katalog(QStringLiteral("Stoerungsanlass")).setze_eintraege(proben());
    struct Fall {
        QString name;
        unsigned m0;
        bool kopie;  // entries come from the base catalogue
        int modus;
    };
    // The filter mode depends on both suffix and capture mode. "Stoerungsanlass_A_2006" filters
    // with mode 2 when m0 is 2 but with mode 0 when m0 is 1 or 4, while the "_I" row uses mode 4
    // although m0 is 0. Names without such a suffix filter with m0 itself.
    const Fall faelle[] = {
        {"Stoerungsanlass_A_2006", 1, true, 0},    {"Stoerungsanlass_A_2006", 2, true, 2},
        {"Stoerungsanlass_A_2006", 4, true, 0},    {"Stoerungsanlass_B_2006", 0, true, 1},
        {"Stoerungsanlass_B_2006", 3, true, 3},    {"Stoerungsanlass_A", 2, true, 2},
        {"Stoerungsanlass_A", 4, true, 0},         {"Stoerungsanlass_B", 4, true, 1},
        {"Stoerungsanlass_DE_A", 2, true, 0},      {"Stoerungsanlass_DE_B", 3, true, 1},
        {"Stoerungsanlass_DE_2005_A", 3, true, 0}, {"Stoerungsanlass_DE_2005_B", 2, true, 1},
        {"Stoerungsanlass EDFS", 3, false, 3},     {"Fehlerort_DE_A", 2, true, 0},
        {"Fehlerort_A", 3, true, 2},               {"Fehlerort_DE_B", 2, true, 1},
        {"Fehlerort_B", 2, true, 3},               {"Fehlerort_B", 4, true, 1},
        {"Fehlerort EDFS", 0, false, 0},           {basis + "_A", 3, true, 2},
        {basis + "_B", 1, true, 1},                {basis + "_I", 0, true, 4},
        {neuer_name("Ohne Suffix"), 2, false, 2},
    };
    for (const Fall& f : faelle) {
        katalog(QStringLiteral("Fehlerort")).setze_eintraege(proben());
        CInfoBasis& k = katalog(f.name);
        // In a copy row the catalogue starts with only "eigen", which is valid in every mode. If
        // the base entries did not replace it, "eigen" would survive the filter and show up in the
        // comparison.
        k.setze_eintraege(f.kopie ? CInfoEintraege{eintrag("", "eigen", "Eigen", "11111")} : proben());
        setze_erfassungsmodus(f.m0);
        modifiziere_klasse(k);
        EXPECT_EQ(probencodes(k), erwartet(f.modus)) << f.name.toStdString() << " m0=" << f.m0;
        // The variant's filter mode applies to this one refinement only; the session's capture
        // mode has to read the same afterwards, even in rows where the two differ.
        EXPECT_EQ(gib_erfassungsmodus(), f.m0) << f.name.toStdString();
    }
}

// "Spannungsgruppe_DE" passes through the refinement untouched, without a filter and without a
// debug line. "Spannungsgruppe" with the same entries is the counter-check that the filter does
// work in mode 3.
TEST_F(VerfeinerungTest, SpannungsgruppeDeBleibtWieAbgeleitet)
{
    CInfoBasis& de = gib_eingebaute_infobasis("Spannungsgruppe_DE");
    de.setze_eintraege(proben());
    CInfoBasis& sg = gib_eingebaute_infobasis("Spannungsgruppe");
    sg.setze_eintraege(proben());
    setze_erfassungsmodus(3);
    DebugSammler debug;
    modifiziere_klasse(de);
    EXPECT_EQ(probencodes(de), (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4", "#1", "#2"}));
    EXPECT_TRUE(debug.zeilen().isEmpty());
    modifiziere_klasse(sg);
    EXPECT_EQ(probencodes(sg), erwartet(3));
    EXPECT_EQ(gib_erfassungsmodus(), 3u);
}

// Flags "1111" are too short for mode 4; five catalogues keep every entry.
TEST_F(VerfeinerungTest, FuenfKatalogeBehaltenAlleEintraege)
{
    // Mode 4 reads the fifth digit. "1111" has none, so an ordinary filter drops "k" and keeps
    // "g", as the "_I" variant further down shows.
    const CInfoEintraege kurz = {eintrag("", "k", "Kurz", "1111"), eintrag("", "g", "Gueltig", "11111")};
    setze_erfassungsmodus(4);
    for (const char* name : {"Fehlerort", "VDN-Schaden", "Stoerungsanlass", "Auswirkungen auf nicht betrachtetes Netz"}) {
        CInfoBasis& k = katalog(QString::fromUtf8(name));
        k.setze_eintraege(kurz);
        modifiziere_klasse(k);
        EXPECT_EQ(codes(k), (std::vector<std::string>{"k", "g"})) << name;
    }
    // "Fehlerort_I" is the fifth catalogue. It copies "Fehlerort", so the base is filled again
    // just before.
    katalog(QStringLiteral("Fehlerort")).setze_eintraege(kurz);
    CInfoBasis& i = gib_eingebaute_infobasis("Fehlerort_I");
    modifiziere_klasse(i);
    // Looked up one by one instead of comparing the whole code list, because "Fehlerort_I" can
    // also hold entries added by the refinement, such as "#E".
    EXPECT_NE(finde(i, "k"), nullptr);
    EXPECT_NE(finde(i, "g"), nullptr);

    const QString basis = neuer_name("Kurz");
    katalog(basis).setze_eintraege(kurz);
    CInfoBasis& variante = katalog(basis + "_I");
    modifiziere_klasse(variante);
    EXPECT_EQ(codes(variante), (std::vector<std::string>{"g"}));
    // This variant gets no entries here; "k" and "g" come from "VDN-Schaden", which the loop above
    // filled and which kept both. With capture mode 1 the short flag string is long enough, so the
    // filter keeps "k" as well.
    CInfoBasis& vdn_a = gib_eingebaute_infobasis("VDN-Schaden_A");
    setze_erfassungsmodus(1);
    modifiziere_klasse(vdn_a);
    EXPECT_EQ(codes(vdn_a), (std::vector<std::string>{"k", "g"}));
}

TEST_F(VerfeinerungTest, BasiskatalogWirdGemeldetOderFehlt)
{
    const QString basis = neuer_name("Mit");
    katalog(basis).setze_eintraege(proben());
    CInfoBasis& mit = katalog(basis + "_A");
    // No catalogue exists under this name without the "_B", so there is nothing to copy and the
    // entries set on the next line have to be used.
    CInfoBasis& ohne = katalog(neuer_name("Ohne") + "_B");
    ohne.setze_eintraege(proben());
    setze_erfassungsmodus(1);
    DebugSammler debug;
    modifiziere_klasse(mit);
    modifiziere_klasse(ohne);
    // Exactly one line is expected, naming base and variant; arg fills both places of %1. A second
    // line would mean that the variant without a base had reported a copy too.
    EXPECT_EQ(debug.zeilen(), QStringList{QStringLiteral("Klasse_2 %1 -> %1_A").arg(basis)});
    EXPECT_EQ(probencodes(mit), erwartet(0));
    EXPECT_EQ(probencodes(ohne), erwartet(1));
}

// Without a "Stoerungsanlass" catalogue the cause variants keep to their own
// entries. ctest runs every test in a process of its own.
TEST_F(VerfeinerungTest, AnlassvariantenOhneBasiskatalog)
{
    // When the tests share one process, an earlier one may already have created the catalogue. The
    // precondition is then gone, so the test is skipped instead of failing.
    if (finde_infobasis(CQString("Stoerungsanlass")))
        GTEST_SKIP() << "braucht einen Prozess ohne Katalog Stoerungsanlass";
    const char* namen[] = {"Stoerungsanlass_A_2006", "Stoerungsanlass_B_2006",    "Stoerungsanlass_A",
                           "Stoerungsanlass_B",      "Stoerungsanlass_DE_A",      "Stoerungsanlass_DE_B",
                           "Stoerungsanlass_DE_2005_A", "Stoerungsanlass_DE_2005_B"};
    // The suffix still decides the mode when there is no base: with capture mode 1, "_A" filters
    // with mode 0 and "_B" with mode 1. The array runs parallel to namen.
    const int modi[] = {0, 1, 0, 1, 0, 1, 0, 1};
    setze_erfassungsmodus(1);
    DebugSammler debug;
    for (int n = 0; n < 8; ++n) {
        CInfoBasis& k = gib_eingebaute_infobasis(namen[n]);
        k.setze_eintraege(proben());
        modifiziere_klasse(k);
        EXPECT_EQ(probencodes(k), erwartet(modi[n])) << namen[n];
    }
    // Only the copy message is ruled out; other debug lines may appear.
    EXPECT_TRUE(debug.zeilen().filter(QStringLiteral("Klasse_2")).isEmpty());
}

TEST_F(VerfeinerungTest, RegelnDerStoerungsanlaesse)
{
    // Adds the short text, which eintrag does not take. The default flags admit every mode, so an
    // entry built without flags can only disappear through a rule for its code.
    auto anlass = [](const char* code, const char* lang, const char* kurz, const char* flags = "11111") {
        CInfoEintrag e = eintrag("", code, lang, flags);
        e.fkurztext = CQString(QString::fromUtf8(kurz));
        return e;
    };
    const CInfoEintraege basis = {anlass("G0", "Eigene Anlage  (G0)", "Eigen"),
                                  anlass("G1", "Beim Netzkunden, Netzkunden  (G1)", "Kunden"),
                                  anlass("G2", "Rückwirkung Netzkunden  (G2)", "Netzkunden"),
                                  anlass("G4", "Sonstige  (G4)", "Sonstige"),
                                  anlass("G9", "Ungueltig  (G9)", "x", "00000")};
    katalog(QStringLiteral("Stoerungsanlass")).setze_eintraege(basis);
    setze_erfassungsmodus(1);

    CInfoBasis& neu = gib_eingebaute_infobasis("Stoerungsanlass_B_2006");
    modifiziere_klasse(neu);
    // "G9" falls to its flags and "G0" to the rule for the 2006 variants. The older
    // "Stoerungsanlass_B" below does the reverse with the codes: it keeps "G0", drops "G4" and
    // leaves the wording alone.
    EXPECT_EQ(codes(neu), (std::vector<std::string>{"G1", "G2", "G4"}));
    EXPECT_EQ(finde(neu, "G1")->flangtext.toStdString(),
              "Beim Letztverbraucher/Weiterverteiler, Letztverbraucher/Weiterverteiler  (G1)");
    EXPECT_EQ(finde(neu, "G1")->fkurztext.toStdString(), "Letztverbraucher/Weiterverteiler");
    // Case-sensitive: "Netzkunden" holds no "Kunden".
    EXPECT_EQ(finde(neu, "G2")->flangtext.toStdString(), "Rückwirkung Letztverbraucher/Weiterverteiler  (G2)");
    EXPECT_EQ(finde(neu, "G2")->fkurztext.toStdString(), "Netzkunden");
    EXPECT_EQ(finde(neu, "G4")->flangtext.toStdString(), "Sonstige  (G4)");

    CInfoBasis& alt = gib_eingebaute_infobasis("Stoerungsanlass_B");
    modifiziere_klasse(alt);
    EXPECT_EQ(codes(alt), (std::vector<std::string>{"G0", "G1", "G2"}));
    EXPECT_EQ(finde(alt, "G1")->flangtext.toStdString(), "Beim Netzkunden, Netzkunden  (G1)");

    CInfoBasis& edfs = gib_eingebaute_infobasis("Stoerungsanlass EDFS");
    // This catalogue copies no base, so it needs the entries itself.
    edfs.setze_eintraege(basis);
    modifiziere_klasse(edfs);
    EXPECT_EQ(codes(edfs), (std::vector<std::string>{"G0", "G1", "G2"}));

    // Customer version 23: only the flag filter.
    kunde(23);
    // Refining again starts from the base once more. That is why "G0" and the old wording of "G1"
    // return, although the first pass had removed and replaced them in this same catalogue.
    modifiziere_klasse(neu);
    EXPECT_EQ(codes(neu), (std::vector<std::string>{"G0", "G1", "G2", "G4"}));
    EXPECT_EQ(finde(neu, "G1")->flangtext.toStdString(), "Beim Netzkunden, Netzkunden  (G1)");
}

TEST_F(VerfeinerungTest, RegelnDerFehlerorte)
{
    const CInfoEintraege basis = {eintrag("", "S", "Straßenbeleuchtung", "11111"),
                                  eintrag("", "N", "Fehlerort nicht im betrachteten Netz", "11111"),
                                  eintrag("", "951", "Sonder  (951)", "11111"),
                                  eintrag("", "952", "Sonder  (952)", "11111")};
    CInfoBasis& ort = gib_eingebaute_infobasis("Fehlerort");
    struct Fall {
        const char* name;
        unsigned kunde;
        unsigned m0;
        std::vector<std::string> bleiben;
    };
    // "S" falls in the rows that filter with mode 1 or 3, "N" in "Fehlerort_A" for customer
    // version 20, and "951" and "952" in "Fehlerort_I". Customer version 23 switches these rules
    // off. All flags are "11111", so no loss here comes from the flag filter.
    const std::vector<Fall> faelle = {
        {"Fehlerort_B", 3, 1, {"N", "951", "952"}},
        {"Fehlerort_A", 20, 1, {"S", "951", "952"}},
        {"Fehlerort_A", 3, 1, {"S", "N", "951", "952"}},
        {"Fehlerort_I", 3, 1, {"S", "N"}},
        {"Fehlerort", 3, 1, {"N", "951", "952"}},
        {"Fehlerort", 3, 0, {"S", "N", "951", "952"}},
        {"Fehlerort EDFS", 3, 3, {"N", "951", "952"}},
        {"Fehlerort_B", 23, 1, {"S", "N", "951", "952"}},
        {"Fehlerort_I", 23, 1, {"S", "N", "951", "952"}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        setze_erfassungsmodus(f.m0);
        // Refilled on each pass because refining "Fehlerort" itself removes "S" in mode 1, and the
        // following rows would start from the shortened list.
        ort.setze_eintraege(basis);
        CInfoBasis& k = gib_eingebaute_infobasis(f.name);
        if (std::string(f.name) == "Fehlerort EDFS") k.setze_eintraege(basis);
        modifiziere_klasse(k);
        std::vector<std::string> da;
        // Asking in the order of basis makes the result comparable with bleiben and ignores
        // entries the refinement has added.
        for (const char* c : {"S", "N", "951", "952"})
            if (finde(k, c)) da.push_back(c);
        EXPECT_EQ(da, f.bleiben) << f.name << " Kunde " << f.kunde << " m0 " << f.m0;
    }
}

// The station groups number on from the highest kept "#n".
TEST_F(VerfeinerungTest, GruppenzaehlerAusDenBehaltenenGruppen)
{
    // The highest kept number is 7, so the first new group is "#8". "#12x" does not count as 12,
    // "#-20" does not raise the maximum, and "#99" is dropped by its flags before counting;
    // otherwise numbering would begin at 100.
    gib_eingebaute_infobasis("Fehlerort").setze_eintraege(
        {eintrag("", "#3", "Drei"), eintrag("", "#7", "Sieben"), eintrag("", "#12x", "Keine Zahl"),
         eintrag("", "#-20", "Negativ"), eintrag("", "#99", "Ungueltig", "00000")});
    setze_erfassungsmodus(1);
    CInfoBasis& b = gib_eingebaute_infobasis("Fehlerort_B");
    modifiziere_klasse(b);
    EXPECT_EQ(verfeinerung_test::kindcodes(b, "Stationsfehler"),
              (std::vector<std::string>{"#8", "#14", "#20", "#26", "#32"}));
    EXPECT_EQ(finde(b, "#99"), nullptr);
}

TEST_F(VerfeinerungTest, ZusaetzeNurFuerDieGenanntenKataloge)
{
    kunde(2);
    setze_erfassungsmodus(1);
    struct Fall {
        const char* name;
        bool a, b, i;
    };
    const Fall faelle[] = {{"Fehlerort_A", true, false, false},  {"Fehlerort_DE_A", true, false, false},
                           {"Fehlerort_B", false, true, false},  {"Fehlerort_DE_B", false, true, false},
                           {"Fehlerort_I", false, false, true},  {"Fehlerort", false, false, false},
                           {"Fehlerort EDFS", false, false, false}};
    for (const Fall& f : faelle) {
        // The "Fehlerort" row empties this very catalogue two lines further down, so the base must
        // be filled anew on each pass.
        gib_eingebaute_infobasis("Fehlerort").setze_eintraege({eintrag("", "030", "Kabel  (030)", "11111")});
        CInfoBasis& k = gib_eingebaute_infobasis(f.name);
        // Clears what an earlier refinement left behind, so a marker code found afterwards was
        // added by this call.
        k.setze_eintraege({});
        modifiziere_klasse(k);
        EXPECT_EQ(finde(k, "306") != nullptr, f.a) << f.name;
        EXPECT_EQ(finde(k, "Stationsfehler2") != nullptr, f.b) << f.name;
        EXPECT_EQ(finde(k, "#E") != nullptr, f.i) << f.name;
    }
}

// The whole load: the file's "Fehlerort" refined first, its variants copy it.
TEST_F(VerfeinerungTest, LadenMitStatistikdatei)
{
    // "0A" is valid in mode 0 only, yet the load runs in mode 1. It reaches "Fehlerort_A" because
    // "Fehlerort" keeps entries regardless of flags, and the "_A" variant then filters its copy
    // with mode 0.
    const CQString pfad = datei("vdn_statistik.inf",
                                "! Testdatei\n"
                                "[Fehlerort]\n"
                                "Freileitung;010;11111\n"
                                "Straßenbeleuchtung;;11111\n"
                                "+Kabel;030;11111\n"
                                "Kunststoffkabel;031;11111\n"
                                "Nur A;0A;10000\n"
                                "[Stoerungsanlass]\n"
                                "Eigene Anlage;G0;11111\n"
                                "Sonstige;G4;11111\n");
    kunde(2);
    setze_erfassungsmodus(1);
    lese_alle(pfad);
    EXPECT_EQ(gib_erfassungsmodus(), 1u);

    const CInfoBasis& b = gib_eingebaute_infobasis("Fehlerort_B");
    EXPECT_NE(finde(b, "010"), nullptr);
    EXPECT_EQ(finde(b, "0A"), nullptr);
    // "011" is not in the file; the refinement adds it below "010". In the same way "031" receives
    // 316 to 318, whose short text begins with the parent's text.
    EXPECT_EQ(finde(b, "011")->fvater.toStdString(), "010");
    EXPECT_EQ(verfeinerung_test::kindcodes(b, "031"), (std::vector<std::string>{"316", "317", "318"}));
    EXPECT_EQ(finde(b, "316")->fkurztext.toStdString(), "Kunststoffkabel  , Endverschluss");
    EXPECT_NE(finde(b, "Stationsfehler"), nullptr);

    const CInfoBasis& a = gib_eingebaute_infobasis("Fehlerort_A");
    EXPECT_NE(finde(a, "0A"), nullptr);
    EXPECT_NE(finde(a, "308"), nullptr);
    EXPECT_EQ(finde(a, "Stationsfehler"), nullptr);

    // The two cause variants split the codes between them: the older one keeps "G0", the 2006 one
    // "G4".
    EXPECT_EQ(codes(gib_eingebaute_infobasis("Stoerungsanlass_B")), (std::vector<std::string>{"G0"}));
    EXPECT_EQ(codes(gib_eingebaute_infobasis("Stoerungsanlass_B_2006")), (std::vector<std::string>{"G4"}));
}
