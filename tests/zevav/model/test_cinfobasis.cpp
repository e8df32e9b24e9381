/*
 * Checks the catalogue class without reading files: the global list of catalogues, lookups by
 * code, filtering by capture mode, tree output and the settings shared by the whole class.
 * Catalogues enter the list on construction, so tests build them under fresh names and fill them
 * directly with entries made of parent code, code, text, mode flags and mark. A parent code links
 * an entry to its group, and the child lists and the tree output follow these links. Capture mode
 * and class-wide settings are global state, which the tests set before use.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace infobasis_test;

namespace {

// Keeps order and duplicates, so comparing with its result checks the sequence as well as the
// content.
std::vector<std::string> paarcodes(const CInfoPaarListe& paare)
{
    std::vector<std::string> c;
    for (const CInfoPaar& p : paare) c.push_back(p.first.toStdString());
    return c;
}

}  // namespace

TEST_F(InfoBasisTest, EingebauteKatalogeStehenInIhrerReihenfolgeVorn)
{
    const std::vector<const char*>& namen = gib_eingebaute_infobasis_namen();
    ASSERT_EQ(namen.size(), 76u);
    // A catalogue made at run time joins the list behind the 76 built-in ones, so positions 0 to
    // 75 stay in line with the name table.
    CInfoBasis neu(neuer_name("Laufzeit"));
    const std::vector<CInfoBasis*>& liste = gib_infobasis_liste();
    ASSERT_GT(liste.size(), 76u);
    for (size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(liste[i]->gib_name().toStdString(), namen[i]) << i;
    EXPECT_EQ(std::string(namen.front()), "Stoerungsanlass_A");
    EXPECT_EQ(std::string(namen[17]), "Spannungsgruppe");
    EXPECT_EQ(std::string(namen[22]), "Fehlerort");
    EXPECT_EQ(std::string(namen.back()), "Auftragsstatus");
    EXPECT_EQ(liste.back(), &neu);
    EXPECT_EQ(&gib_eingebaute_infobasis("Fehlerort_B"), finde_infobasis(CQString("Fehlerort_B")));
    EXPECT_EQ(gib_eingebaute_infobasis("Fehlerort EDFS").gib_name(), QStringLiteral("Fehlerort EDFS"));
    // The name lacks its variant ending, as in Stoerungsanlass_A. Asking for a built-in catalogue
    // by an unknown name throws, whereas finde_infobasis returns a null pointer.
    EXPECT_THROW(gib_eingebaute_infobasis("Stoerungsanlass"), CFehlerBasis);
}

TEST_F(InfoBasisTest, NamensucheNimmtDenErstenKatalog)
{
    const CQString name = neuer_name("Doppelt");
    EXPECT_EQ(finde_infobasis(name), nullptr);
    CInfoBasis* erster = new CInfoBasis(name);
    CInfoBasis* zweiter = new CInfoBasis(name);
    EXPECT_NE(erster, zweiter);
    // Two catalogues may share a name; the search returns the one registered first, so the second
    // cannot be reached by name.
    EXPECT_EQ(finde_infobasis(name), erster);
    EXPECT_FALSE(erster->ist_geladen());
    erster->setze_geladen();
    EXPECT_TRUE(erster->ist_geladen());
    EXPECT_TRUE(erster->ist_typ(CInfoBasis::klassen_id()));
    EXPECT_TRUE(erster->ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(erster->ist_typ(CQString::klassen_id()));
}

TEST_F(InfoBasisTest, NachschlagenNimmtDenErstenTrefferUndKenntFallbacks)
{
    CInfoBasis k(neuer_name("Nachschlagen"));
    CInfoEintrag zweiter = eintrag("#0", "A", "Zweiter", "", "zz");
    zweiter.fkurztext = zweiter.fhtmltext = zweiter.fzusatztext = CQString("zweiter");
    // Code A appears twice under #0 on purpose: text lookups must stop at the first, while the
    // lists must show both. The group has no mode flags, and the last entry has an empty code.
    k.setze_eintraege({eintrag("", "#0", "Gruppe"), eintrag("#0", "A", "Erster", "11111", "xy"), zweiter,
                       eintrag("", "B#1", "Mit Raute"), eintrag("", "", "Ohne Code")});
    EXPECT_EQ(k.gib_langtext(CQString("A")), QStringLiteral("Erster"));
    EXPECT_EQ(k.gib_kurztext(CQString("A")), QStringLiteral("k-A"));
    EXPECT_EQ(k.gib_htmltext(CQString("A")), QStringLiteral("h-A"));
    EXPECT_EQ(k.gib_zusatztext(CQString("A")), QStringLiteral("z-A"));
    EXPECT_EQ(k.gib_kennung(CQString("A")), QStringLiteral("xy"));
    // "Z" does not exist and "a" differs from "A" only in case, so codes are case-sensitive. A
    // miss gives an empty text, except for the additional text, which has a placeholder.
    for (const char* code : {"Z", "a"}) {
        EXPECT_TRUE(k.gib_langtext(CQString(code)).isEmpty()) << code;
        EXPECT_TRUE(k.gib_kurztext(CQString(code)).isEmpty()) << code;
        EXPECT_TRUE(k.gib_htmltext(CQString(code)).isEmpty()) << code;
        EXPECT_TRUE(k.gib_kennung(CQString(code)).isEmpty()) << code;
        EXPECT_EQ(k.gib_zusatztext(CQString(code)), QStringLiteral("<fehlende Angabe>")) << code;
    }
    // An empty parent code selects the top level, in entry order; the two A entries are missing
    // because their parent is #0.
    EXPECT_EQ(paarcodes(k.gib_kinder_langtext(CQString())), (std::vector<std::string>{"#0", "B#1", ""}));
    const CInfoPaarListe kinder = k.gib_kinder_kurztext(CQString("#0"));
    ASSERT_EQ(kinder.size(), 2u);
    EXPECT_EQ(kinder[1].second, QStringLiteral("zweiter"));
    // With false, group codes are dropped. What counts is a leading #, so B#1 stays although it
    // contains one.
    EXPECT_EQ(paarcodes(k.gib_alle_langtext(false)), (std::vector<std::string>{"A", "A", "B#1", ""}));
    EXPECT_EQ(paarcodes(k.gib_alle_kurztext(true)), (std::vector<std::string>{"#0", "A", "A", "B#1", ""}));
    // Index 0 depends on the flag: without groups it is the first A, with groups it is #0.
    EXPECT_EQ(k.gib_alle_kurztext(false)[0].second, QStringLiteral("k-A"));
    EXPECT_EQ(k.gib_alle_langtext(true)[0].second, QStringLiteral("Gruppe"));

    struct Fall {
        const char* code;
        bool nur_blatt;
        bool erwartet;
    };
    // The second argument limits the search to non-group entries: #0 exists, but no longer counts
    // once that is true.
    const Fall faelle[] = {{"#0", false, true}, {"#0", true, false}, {"A", true, true},
                           {"Z", false, false}, {"Z", true, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(k.existiert_code(CQString(f.code), f.nur_blatt), f.erwartet) << f.code << f.nur_blatt;
    // Through the interface as the other sectors' code sees it.
    const CInfoBasisInterface& schnittstelle = k;
    EXPECT_EQ(schnittstelle.gib_langtext(CQString("B#1")), QStringLiteral("Mit Raute"));
}

TEST_F(InfoBasisTest, ModusflagsGeltenNurAnDerStelleDesModus)
{
    struct Fall {
        const char* flags;
        unsigned modus;
        bool erwartet;
    };
    // The mode is used as a zero-based position in the flags, and just a '1' there is valid.
    // "10101" is valid in mode 4 but not in 3; "1111" has no position 4 and fails; in "1x111"
    // position 1 holds an x and fails.
    const Fall faelle[] = {{"10101", 4, true}, {"10101", 3, false}, {"1111", 4, false}, {"", 0, false},
                           {"01", 1, true},    {"01", 0, false},    {"11111", 2, true}, {"1x111", 1, false}};
    for (const Fall& f : faelle) {
        setze_erfassungsmodus(f.modus);
        EXPECT_EQ(CInfoBasis::ist_im_erfassungsmodus_gueltig(CQString(f.flags)), f.erwartet) << f.flags << " " << f.modus;
    }
}

TEST_F(InfoBasisTest, BaumausgabeRuecktJeEbeneUmDreiLeerzeichenEin)
{
    CInfoBasis k(neuer_name("Baum"));
    // Output starts at the entries without a parent and goes down from there. "Waise" names the
    // parent XX, which does not exist, so it is never reached and not printed.
    k.setze_eintraege({eintrag("", "#0", "Freileitung"), eintrag("#0", "#1", "Mast"), eintrag("#1", "12", "Mastfuß"),
                       eintrag("", "20", "Kabel"), eintrag("XX", "99", "Waise")});
    std::ostringstream aus;
    k.schreibe(aus);
    EXPECT_EQ(aus.str(), "#0 - Freileitung\n   #1 - Mast\n      12 - Mastfuß\n20 - Kabel\n");
    std::ostringstream ueber_objekt;
    // Streaming through a base class pointer must end in the same tree output, not in a printed
    // address.
    ueber_objekt << static_cast<const CObjekt*>(&k);
    EXPECT_EQ(ueber_objekt.str(), aus.str());
}

TEST_F(InfoBasisTest, BaumausgabeEndetBeiEinemEintragDerSeinEigenerVorfahrIst)
{
    CInfoBasis k(neuer_name("Zyklus"));
    // A is the parent of B and B the parent of a second A. That A is still printed, but its
    // children are not followed again; otherwise the output would recurse without end.
    k.setze_eintraege({eintrag("", "A", "Oben"), eintrag("A", "B", "Mitte"), eintrag("B", "A", "Wieder oben")});
    std::ostringstream aus;
    k.schreibe(aus);
    EXPECT_EQ(aus.str(), "A - Oben\n   B - Mitte\n      A - Wieder oben\n");
}

TEST_F(InfoBasisTest, WerteDerKatalogeinheit)
{
    EXPECT_EQ(CInfoBasis::gib_statistik_datei(), fstatistik);
    CInfoBasis::setze_csv_trennzeichen(CQString("\t"));
    EXPECT_EQ(CInfoBasis::gib_csv_trennzeichen(), QStringLiteral("\t"));
    CInfoBasis::setze_dokumentenordner(CQString("/daten/dok"));
    EXPECT_EQ(CInfoBasis::gib_dokumentenordner(), QStringLiteral("/daten/dok"));
    CInfoBasis::setze_versionstext(CQString("PRG 5.1"));
    EXPECT_EQ(CInfoBasis::gib_versionstext(), QStringLiteral("PRG 5.1"));
    CInfoBasis::setze_versionsteile({QStringLiteral("5"), QStringLiteral("1")});
    EXPECT_EQ(CInfoBasis::gib_versionsteile().size(), 2);

    CInfoBasis::setze_monetarisierungsfaktoren({{2019, 0.2}, {2021, 0.3}});
    EXPECT_EQ(CInfoBasis::gib_monetarisierungsfaktoren().size(), 2u);
    // Setting the factors replaces the whole table: 2019 and 2021 are gone afterwards, not merged
    // with 2022.
    CInfoBasis::setze_monetarisierungsfaktoren({{2022, 0.4}});
    EXPECT_EQ(CInfoBasis::gib_monetarisierungsfaktoren(), (std::map<int, double>{{2022, 0.4}}));

    CInfoBasis::setze_netzentgeltfaktoren({{CQString("N1"), 1.5}});
    double f = -1;
    EXPECT_TRUE(CInfoBasis::finde_netzentgeltfaktor(CQString("N1"), &f));
    EXPECT_DOUBLE_EQ(f, 1.5);
    // Reset to -1 so that the next check can prove that a miss leaves the output value untouched.
    f = -1;
    EXPECT_FALSE(CInfoBasis::finde_netzentgeltfaktor(CQString("N2"), &f));
    EXPECT_DOUBLE_EQ(f, -1);
    // An empty table removes N1 again, so the factor found before is no longer available.
    CInfoBasis::setze_netzentgeltfaktoren({});
    EXPECT_FALSE(CInfoBasis::finde_netzentgeltfaktor(CQString("N1"), &f));
    // These values belong to the class and not to an object, so they outlive the test and are
    // emptied here for the tests that follow.
    CInfoBasis::setze_monetarisierungsfaktoren({});
    CInfoBasis::setze_csv_trennzeichen(CQString());
    CInfoBasis::setze_dokumentenordner(CQString());
    CInfoBasis::setze_versionstext(CQString());
    CInfoBasis::setze_versionsteile({});
}

TEST_F(InfoBasisTest, ErfassungsmodusUndSeineSicherung)
{
    setze_erfassungsmodus(3);
    {
        // The guard remembers mode 3 on construction and restores it at the end of the block,
        // whatever was set in between.
        CErfassungsmodusSicherung sicherung;
        EXPECT_EQ(sicherung.gib_alt(), 3u);
        setze_erfassungsmodus(4);
        EXPECT_EQ(gib_erfassungsmodus(), 4u);
    }
    EXPECT_EQ(gib_erfassungsmodus(), 3u);
    struct Fall {
        unsigned m0, a, b;
    };
    // Modes 2 and 3 form a pair of their own: their A variant is 2 and their B variant 3. For 0, 1
    // and 4 the variants are 0 and 1.
    for (const Fall& f : {Fall{0, 0, 1}, Fall{1, 0, 1}, Fall{2, 2, 3}, Fall{3, 2, 3}, Fall{4, 0, 1}}) {
        EXPECT_EQ(gib_variantenmodus_a(f.m0), f.a) << f.m0;
        EXPECT_EQ(gib_variantenmodus_b(f.m0), f.b) << f.m0;
    }
}
