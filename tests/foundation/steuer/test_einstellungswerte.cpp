/*
 * Checks access to settings by key, where each reader and the setter must fit the value type of
 * the registered variable. One set of variables is created on first use and shared by all tests,
 * so values written by one test are seen by later ones. A wrong type or unknown key gives a
 * neutral value on reading and false on writing, and only unknown keys are recorded.
 */
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

// Variables of every value type under keys of this test alone.
struct Variablen {
    CVariableSteuer<EBool> ja{"/Test/Werte/ja", E_NICHT_GESETZT, "", ""};
    // The defaults of the numbers and the text differ from what an unknown key yields (0 or
    // empty), so a failed lookup cannot pass as a default.
    CVariableSteuer<unsigned int> zahl{"/Test/Werte/zahl", 7u, "", ""};
    CVariableSteuer<int> ganz{"/Test/Werte/ganz", -3, "", ""};
    CVariableSteuer<double> komma{"/Test/Werte/komma", 1.5, "", ""};
    CQStringSteuer text{"/Test/Werte/text", "vorgabe", "", 0};
};

// The static object registers its keys once and keeps them until the program ends. Tests call this
// first even when they ignore the result, because the lookups need the keys.
Variablen& variablen()
{
    static Variablen v;
    return v;
}

}  // namespace

TEST(Einstellungswerte, LesenGibtDenWertOderDieVorgabe)
{
    // Expects untouched defaults, so this test has to run before those that write to the shared
    // variables.
    variablen();
    EXPECT_EQ(gib_ebool_einstellung("/Test/Werte/ja"), E_NICHT_GESETZT);
    EXPECT_FALSE(einstellung_ist_ja("/Test/Werte/ja"));
    EXPECT_EQ(gib_uint_einstellung("/Test/Werte/zahl"), 7u);
    EXPECT_EQ(gib_int_einstellung("/Test/Werte/ganz"), -3);
    EXPECT_DOUBLE_EQ(gib_double_einstellung("/Test/Werte/komma"), 1.5);
    EXPECT_EQ(gib_text_einstellung("/Test/Werte/text"), QString("vorgabe"));
}

TEST(Einstellungswerte, SetzenWandeltNachDemTypDerVariablen)
{
    variablen();
    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/ja", true));
    EXPECT_EQ(gib_ebool_einstellung("/Test/Werte/ja"), E_JA);
    EXPECT_TRUE(einstellung_ist_ja("/Test/Werte/ja"));
    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/ja", false));
    EXPECT_EQ(gib_ebool_einstellung("/Test/Werte/ja"), E_NEIN);

    // int to an unsigned setting unchanged, to an int setting as it is
    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/zahl", 42));
    EXPECT_EQ(gib_uint_einstellung("/Test/Werte/zahl"), 42u);
    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/ganz", -8));
    EXPECT_EQ(gib_int_einstellung("/Test/Werte/ganz"), -8);

    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/komma", 2.25));
    EXPECT_DOUBLE_EQ(gib_double_einstellung("/Test/Werte/komma"), 2.25);
    EXPECT_TRUE(setze_einstellung_wert("/Test/Werte/text", CQString("Grün")));
    EXPECT_EQ(gib_text_einstellung("/Test/Werte/text"), QString("Grün"));
}

// A key without a variable, or with one of another type, changes nothing.
TEST(Einstellungswerte, FalscherTypOderUnbekannterSchluessel)
{
    variablen();
    // Sets a known start value, so the checks do not depend on what earlier tests wrote.
    setze_einstellung_wert("/Test/Werte/zahl", 5u);
    EXPECT_FALSE(setze_einstellung_wert("/Test/Werte/zahl", true));
    // Text is not parsed into a number, even if it looks like one.
    EXPECT_FALSE(setze_einstellung_wert("/Test/Werte/zahl", "9"));
    EXPECT_EQ(gib_uint_einstellung("/Test/Werte/zahl"), 5u);
    EXPECT_EQ(gib_ebool_einstellung("/Test/Werte/zahl"), E_NICHT_GESETZT);

    EXPECT_FALSE(setze_einstellung_wert("/Test/Werte/gibtsnicht", 1.0));
    EXPECT_EQ(gib_uint_einstellung("/Test/Werte/gibtsnicht"), 0u);
    EXPECT_TRUE(gib_text_einstellung("/Test/Werte/gibtsnicht").isEmpty());
}

// The changeable flag is read and set whatever the value type.
TEST(Einstellungswerte, AenderbarFuerJedenWerttyp)
{
    Variablen& v = variablen();
    // The variables are passed through their common base, so the functions must find the value
    // type themselves.
    for (CVariableBasis* variable : std::initializer_list<CVariableBasis*>{&v.ja, &v.zahl, &v.ganz, &v.komma, &v.text}) {
        // Starts as the opposite of the expected value, so the result must come from the call.
        bool aenderbar = false;
        ASSERT_TRUE(gib_variable_aenderbar(variable, aenderbar)) << variable->gib_schluessel();
        EXPECT_TRUE(aenderbar);
        EXPECT_TRUE(setze_variable_aenderbar(variable, false));
        ASSERT_TRUE(gib_variable_aenderbar(variable, aenderbar));
        EXPECT_FALSE(aenderbar) << variable->gib_schluessel();
        // The variables are shared, so the flag is put back for the tests that follow.
        setze_variable_aenderbar(variable, true);
    }
    bool unveraendert = true;
    // Without a variable the call reports false and leaves the output argument as it was.
    EXPECT_FALSE(gib_variable_aenderbar(nullptr, unveraendert));
    EXPECT_TRUE(unveraendert);
}

// A read of a key that no registration defines is recorded once, whatever
// reader asked; registered keys, also read with another value type, are not.
TEST(Einstellungswerte, UnregistrierteSchluesselWerdenGemerkt)
{
    variablen();
    // Earlier tests may have asked for unknown keys, so the record is emptied first.
    vergiss_unregistrierte_einstellungen();
    gib_uint_einstellung("/Test/Werte/zahl");
    EXPECT_EQ(gib_ebool_einstellung("/Test/Werte/zahl"), E_NICHT_GESETZT);  // wrong type
    EXPECT_TRUE(gib_unregistrierte_einstellungen().empty());

    EXPECT_EQ(gib_int_einstellung("/Test/Werte/fehlt"), 0);
    EXPECT_EQ(gib_text_einstellung("/Test/Werte/fehlt"), QString());
    // A failed write records its key as well. The list keeps the order of first use: three reads
    // of fehlt give one entry, followed by auch_nicht.
    EXPECT_FALSE(setze_einstellung_wert("/Test/Werte/auch_nicht", 1));
    EXPECT_FALSE(einstellung_ist_ja("/Test/Werte/fehlt"));
    EXPECT_EQ(gib_unregistrierte_einstellungen(),
              (std::vector<std::string>{"/Test/Werte/fehlt", "/Test/Werte/auch_nicht"}));

    vergiss_unregistrierte_einstellungen();
    EXPECT_TRUE(gib_unregistrierte_einstellungen().empty());
}
