/*
 * Checks the common base of the control variables: splitting keys, deciding which keys belong to
 * the control area, the global list, the templates, and the check for required values.
 * Constructing a variable with a key enters it in a list shared by the whole program, and the
 * tests look it up there through static functions. Variables created with new stay in that list
 * for the rest of the run, so the tests use keys of their own. Taking a key or a template number
 * twice throws CFehler from the constructor. CNurBasis makes the abstract base constructible, so
 * its default behaviour can be observed alone.
 */
#include "probevariable.h"

#include "foundation/core/cstring.h"
#include "foundation/core/variables/cpruefeintrag.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace {

// The root itself, with the pure operations filled in.
class CNurBasis : public CVariableBasis {
public:
    explicit CNurBasis(CVariableBeschr* beschreibung) : CVariableBasis(beschreibung) {}
    void verknuepfe(CBasis*) override {}
    void verknuepfe(CBasis*, CBasis*) override {}
    // The text functions return the caller's buffer untouched, because the tests need the class to
    // be constructible, not to hold a value.
    const std::string& gib_wert_str(std::string& ziel, unsigned) const override { return ziel; }
    const std::string& gib_anzeige_str(std::string& ziel, unsigned, unsigned) const override { return ziel; }
    const std::string& gib_wert_roh_str(std::string& ziel, unsigned, bool) const override { return ziel; }
    std::string gib_zusatz_str() const override { return {}; }
    const std::string& gib_db_string(std::string& ziel) const override { return ziel; }
    const std::string& gib_db_typ(std::string& ziel) const override { return ziel; }
    void setze_wert_str(const std::string&, bool) override {}
    bool kopiere_wert(const CVariableBasis&) override { return false; }
    // Whether the variable counts as empty is a plain switch here, so the check for required
    // values can be tested without a real value.
    bool ist_leer(bool, bool) const override { return fleer; }
    int gib_variablenart() const override { return 0; }
    bool fleer = true;
};

using CVariableBasisTest = orvesta::test::ImTempVerzeichnis;

}  // namespace

TEST(CVariableBasis, SektionUndName)
{
    // The key is split at its last slash. "/Name" has it at the front, which leaves the section
    // empty; "/Privat/" has it at the end, which leaves the name empty; without a slash the whole
    // key is the name.
    const struct {
        const char* schluessel;
        const char* sektion;
        const char* name;
    } faelle[] = {
        {"/Privat/Dirs/ExpHTML", "/Privat/Dirs", "ExpHTML"},
        {"ExpHTML", "", "ExpHTML"},
        {"/Name", "", "Name"},
        {"/Privat/", "/Privat", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(CVariableBasis::gib_sektion(fall.schluessel), fall.sektion) << fall.schluessel;
        EXPECT_EQ(CVariableBasis::gib_variablenname(fall.schluessel), fall.name) << fall.schluessel;
    }
}

TEST(CVariableBasis, SchluesselImSteuerbereich)
{
    // Keys are excluded by how they begin, with case and the leading slash taken into account:
    // "/Allgemein/..." is outside, but "/allgemein/x" and "Allgemein/x" are inside. No section
    // boundary is required, so "/GrafikAlt" falls under "/Grafik". An empty key counts as inside.
    const struct {
        const char* schluessel;
        bool im_bereich;
    } faelle[] = {
        {"/Allgemein/Debug Ausgabe", false},
        {"/Grafik", false},
        {"/GrafikAlt/Farbe", false},  // plain text beginning
        {"/WertGruppenProfil/x", false},
        {"/NSGrafik/x", false},
        {"/Privat/Netzfilter", true},
        {"/allgemein/x", true},
        {"Allgemein/x", true},
        {"", true},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(schluessel_im_steuerbereich(fall.schluessel), fall.im_bereich) << fall.schluessel;
    }
}

TEST_F(CVariableBasisTest, DoppelterSchluesselIstProgrammierfehler)
{
    // Not deleted, because the list keeps pointing to this object.
    auto* erste = new CVariableSteuer<int>("/Test/Basis/Doppelt", 1, "", "");
    try {
        // The value type differs on purpose: the key alone decides, and it is compared across
        // types.
        CVariableSteuer<std::string> zweite("/Test/Basis/Doppelt", "", "", "");
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_klasse(), funktion_klasse());
        EXPECT_EQ(f.gib_methode(), "ergaenze_steuervar");
        EXPECT_EQ(f.gib_text(), "Steuervariable /Test/Basis/Doppelt bereits in Liste");
    }
    // The failed attempt must neither replace the entry nor leave a pointer to the object that was
    // never completed.
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Test/Basis/Doppelt"), erste);
}

TEST_F(CVariableBasisTest, KernvariableZweimalDefiniert)
{
    // Whichever is constructed first, the core setting keeps its key.
    EXPECT_THROW(CVariableSteuer<EBool>("/Allgemein/Debug Ausgabe", E_JA, "", ""), CFehler);
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Allgemein/Debug Ausgabe"), &gib_sv_debug_ausgabe());
}

TEST_F(CVariableBasisTest, VorlageZweimalAufgenommen)
{
    // Templates are found by number, and number 2 belongs to "unsigned". The pointer is kept to
    // prove that the failed second registration leaves the slot as it was.
    const CVariableBasis* vorher = CVariableBasis::gib_vorlagen().at(2);
    try {
        CVariableSteuer<unsigned int> noch_eine(2u, "unsigned");
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_methode(), "ergaenze_steuervar_vorlage");
        EXPECT_EQ(f.gib_text(), "Vorlage wurde bereits aufgenommen");
    }
    EXPECT_EQ(CVariableBasis::gib_vorlagen().at(2), vorher);
}

TEST(CVariableBasis, FuenfVorlagenAusserhalbDerListe)
{
    const CVorlagenListe& vorlagen = CVariableBasis::gib_vorlagen();
    const struct {
        uint32_t nummer;
        const char* schluessel;
        int typ;
    } faelle[] = {{0, "double", 0}, {1, "int", 3}, {2, "unsigned", 2}, {3, "string", 4}, {4, "bool", 5}};
    // The number of a template is not its type: "int" has number 1 but type 3, while "unsigned"
    // has 2 for both.
    for (const auto& fall : faelle) {
        const CVariableBasis* vorlage = vorlagen.at(fall.nummer);
        EXPECT_EQ(vorlage->gib_schluessel(), fall.schluessel);
        EXPECT_EQ(vorlage->gib_typ(), fall.typ);
        EXPECT_EQ(vorlage->gib_id(), 99999999);
        EXPECT_EQ(vorlage->gib_hilfetext().als_std_string(), "Vorlage");
        // Templates have keys too, but they live in their own list, so the normal lookup must not
        // find them.
        EXPECT_EQ(CVariableBasis::gib_steuervariable(fall.schluessel), nullptr);
    }
}

TEST(CVariableBasis, SucheUndOrdnung)
{
    new CVariableSteuer<int>("/Test/Ordnung/a", 0, "", "");
    new CVariableSteuer<int>("/Test/Ordnung/Z", 0, "", "");
    // The lookup is exact, so a key in different case is not found.
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/test/ordnung/a"), nullptr);
    EXPECT_NE(CVariableBasis::gib_steuervariable("/Test/Ordnung/a"), nullptr);
    // Byte order: upper-case letters before lower-case.
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    auto z = liste.find("/Test/Ordnung/Z");
    auto a = liste.find("/Test/Ordnung/a");
    // Both entries must exist before std::next is applied, since advancing the end iterator is
    // undefined.
    ASSERT_NE(z, liste.end());
    // 'Z' is 0x5A and 'a' is 0x61, so the two keys are direct neighbours in this order; an order
    // that ignored case would reverse them.
    EXPECT_EQ(std::next(z), a);
}

TEST(CVariableBasis, KernvariablenStehenInDerListe)
{
    const char* schluessel[] = {"/Allgemein/Debug Ausgabe in fehler.txt", "/Allgemein/Debug Ausgabe",
                                "/Allgemein/Unterdruecke Warnungen", "/Allgemein/Unterdruecke Infos",
                                "/Allgemein/ASCII-Ausgabe", "/Allgemein/Fehler bei Syntaxverletzung",
                                "/Allgemein/Dezimaltrennzeichen", "/Html/Vorlagedatei",
                                "/Html/Pfad Grafiken", "/Html/URL Grafiken"};
    for (const char* s : schluessel) {
        const CVariableBasis* v = CVariableBasis::gib_steuervariable(s);
        // Stops before a missing entry is dereferenced, and names the key in question.
        ASSERT_NE(v, nullptr) << s;
        EXPECT_EQ(v->gib_schluessel(), s);
    }
    // From here on the values are the defaults, so a test that changes one of these settings must
    // put it back.
    EXPECT_EQ(gib_sv_debug_ausgabe_in_fehlertxt().gib_wert(), E_JA);
    EXPECT_EQ(gib_sv_fehler_bei_syntaxverletzung().gib_wert(), E_JA);
    EXPECT_EQ(gib_sv_ascii_ausgabe().gib_wert(), E_NEIN);
    EXPECT_EQ(gib_sv_html_vorlagedatei().gib_wert(), "htmldata.html");
    EXPECT_EQ(gib_sv_html_url_grafiken().gib_wert(), "");
    EXPECT_EQ(gib_sv_debug_ausgabe().gib_hilfetext().als_std_string(),
              "Ja - zusätzliche Ausgaben, welche bei der Analyse von Programmfehlern nützlich sind");
}

TEST_F(CVariableBasisTest, BasisOhneIdUndDefaultBodies)
{
    // Built from a descriptor alone, without a key or an id. The type 3 comes from the int
    // descriptor and matches the type of the "int" template.
    CNurBasis basis(gib_standard_beschreiber<int>());
    EXPECT_EQ(basis.gib_id(), 99999999);
    EXPECT_EQ(basis.gib_typ(), 3);
    EXPECT_EQ(basis.gib_scope(), CLIENT_AND_SERVER);
    EXPECT_TRUE(basis.ist_steuerbereich());
    EXPECT_FALSE(basis.ist_typisiert());
    EXPECT_EQ(basis.erzeuge_aus_vorlage("/x", "1", "", "", nullptr), nullptr);
    EXPECT_EQ(basis.gib_hilfetext().als_std_string(), "Steuervariable");
    try {
        // The base has no place for an id and throws instead of ignoring the call. It is a fatal
        // error here, unlike the programming error for a key taken twice.
        basis.setze_id(5);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_klasse(), CVariableBasis::klassen_id());
        EXPECT_EQ(f.gib_text(), "Id in dieser Variable nicht unterstüzt: ");
    }
    // The base cannot answer these questions, so a derived class that forgets to implement them
    // fails loudly instead of returning a plausible wrong value.
    EXPECT_THROW(basis.ist_geaendert(), CFehler);
    EXPECT_THROW(basis.ungleich_defaultwert(), CFehler);
    EXPECT_THROW(basis.gib_dbobjekt(), CFehler);
    EXPECT_THROW(basis.ergaenze_geaendert(), CFehler);
}

TEST(CVariableBasis, PflichtpruefungTeiltDieMeldung)
{
    // The message records are kept per descriptor until program end.
    static auto beschr = probe_beschreiber<int>("Spannung");
    // With state 4 an empty variable is reported; with state 5, set at the end, the same variable
    // passes. The state sits in the descriptor, so it applies to the three variables below at
    // once.
    beschr.fzustaende[0] = 4;
    CNurBasis leer1(&beschr);
    CNurBasis leer2(&beschr);
    CNurBasis belegt(&beschr);
    belegt.fleer = false;

    std::vector<SPruefEintrag> liste;
    // A variable with a value returns 0 and adds no entry.
    EXPECT_EQ(belegt.pruefe_wert(liste), 0);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(leer1.pruefe_wert(liste), 3);
    // pruefe_wert appends to the list without clearing it, so several variables can be checked
    // into one list.
    EXPECT_EQ(leer2.pruefe_wert(liste), 3);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].fcode, 3);
    // The entry has no text of its own; the wording is in the message record it points to.
    EXPECT_TRUE(liste[0].ftext.empty());
    ASSERT_NE(liste[0].fmeldung, nullptr);
    // Both entries point to the same record, because it belongs to the shared descriptor and not
    // to the single variable. Its text is therefore built from the descriptor's name, "Spannung".
    EXPECT_EQ(liste[0].fmeldung, liste[1].fmeldung);
    EXPECT_EQ(liste[0].fmeldung->fbeschreibung, &beschr);
    EXPECT_EQ(liste[0].fmeldung->ftext,
              "Variable Spannung muss im aktuellen Berechnungsverfahren belegt sein und hat keinen Wert");

    beschr.fzustaende[0] = 5;
    EXPECT_EQ(leer1.pruefe_wert(liste), 0);
    // Still the two entries from before: a passed check leaves the list as it is.
    EXPECT_EQ(liste.size(), 2u);
}
