/*
 * Checks how fault codes, short texts such as "2A", are converted to stored numbers and back,
 * first on the free conversion functions and then through the setters and getters of CStoerung.
 * The free functions either return the not-set number 99999999 or throw for an unknown code. The
 * record's methods absorb those errors, log them and store not set. A counter attached to a record
 * shows which setter calls start a check, the last argument of a setter being true to suppress it.
 * Some results depend on the customer version set by kunde, so those tests set it before the calls
 * they examine.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Adds the check counter to the shared fault fixture. A test has to call fzaehler.beobachte for
// its record before the counts mean anything.
class CodeTest : public stoerung_test::StoerungTest {
protected:
    CodeTest()
    {
    }

    // The VDN checks of the faults it watches.
    pruef_test::PruefZaehler fzaehler;
    // Reference to the counter's own field, so writing fpruefungen = 0 resets the counter itself.
    // It has to stay below fzaehler, because members are initialised in the order of their
    // declaration.
    int& fpruefungen = fzaehler.laeufe;
};

// One pair of a conversion table: the text code and the number that must come from it and lead
// back to it.
struct CodeFall {
    const char* code;
    int wert;
};

TEST(StoerungsCodes, TablesBothWays)
{
    // The number cannot be computed from the code: "36" is 11 while "97" and "98" stand in reverse
    // order as 29 and 28. The samples therefore pin single table positions.
    const std::vector<CodeFall> auswirkung{{"11", 0}, {"36", 11}, {"98", 28}, {"97", 29}, {"B1", 30}, {"X9", 54}};
    for (const CodeFall& f : auswirkung) {
        // Both directions share one name. A text argument selects code to number, an int argument
        // selects number to code.
        EXPECT_EQ(gib_vdn_stoerungsauswirkung(f.code, false), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_stoerungsauswirkung(f.wert), f.code);
    }
    for (const CodeFall& f : std::vector<CodeFall>{{"11", 0}, {"19", 3}, {"40", 6}, {"69", 9}, {"91", 16}}) {
        EXPECT_EQ(gib_vdn_fehlerart(std::string(f.code)), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_fehlerart(f.wert), f.code);
    }
    // "1" gives 1 and "11" gives 2, so the whole text has to match and not just its beginning.
    for (const CodeFall& f : std::vector<CodeFall>{{"0", 0}, {"1", 1}, {"11", 2}, {"21", 4}, {"51", 13}}) {
        EXPECT_EQ(gib_vdn_unterbrechung(std::string(f.code)), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_unterbrechung(f.wert), f.code);
    }
    for (const CodeFall& f : std::vector<CodeFall>{{"0", 0}, {"1", 1}}) {
        EXPECT_EQ(gib_spannungseinbruch(std::string(f.code)), f.wert);
        EXPECT_EQ(gib_spannungseinbruch(f.wert), f.code);
    }
    for (const CodeFall& f : std::vector<CodeFall>{{"0", 0}, {"4", 4}, {"9", 9}}) {
        EXPECT_EQ(gib_vdn_hg(f.code, false), f.wert);
        EXPECT_EQ(gib_vdn_hg(f.wert), f.code);
    }
    for (const CodeFall& f :
         std::vector<CodeFall>{{"00", 0}, {"2A", 20}, {"2F", 23}, {"73", 36}, {"01", 64}, {"G5", 75}, {"95", 87}}) {
        // Here too the numbers do not follow the sort order of the codes: "01" is 64, far behind
        // "73" with 36.
        EXPECT_EQ(gib_vdn_stoerungsanlass(std::string(f.code)), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_stoerungsanlass(f.wert), f.code);
    }
}

TEST(StoerungsCodes, UnknownAndUnset)
{
    // Unknown codes become "not set" or throw; "not set" writes "", other
    // non-members throw (fault types write "").
    for (const char* c : {"10", "3", "x", " 11"}) EXPECT_EQ(gib_vdn_stoerungsauswirkung(c, false), 99999999) << c;
    EXPECT_EQ(gib_vdn_fehlerart(std::string("10")), 99999999);
    // Supply interruption and voltage dip throw for an unknown code, whereas the fault type above
    // returns 99999999. Callers of these two need a handler.
    EXPECT_THROW(gib_vdn_unterbrechung(std::string("2")), CFehler);
    EXPECT_THROW(gib_spannungseinbruch(std::string("2")), CFehler);
    // Blanks are not trimmed, so " 1" is unknown although "1" is valid. The empty text is a value
    // of its own here and gives 0, not 99999999.
    EXPECT_EQ(gib_vdn_hg(" 1", false), 99999999);
    EXPECT_EQ(gib_vdn_hg("", false), 0);
    // "0" is not completed to "00", which is the code for number 0.
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("0")), 99999999);
    // "A03" works in one direction: number 54 writes it, but reading it gives not set.
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("A03")), 99999999);
    EXPECT_EQ(gib_vdn_stoerungsanlass(54), "A03");
    EXPECT_EQ(gib_vdn_stoerungsauswirkung(99999999), "");
    EXPECT_EQ(gib_vdn_unterbrechung(99999999), "");
    EXPECT_EQ(gib_vdn_hg(99999999), "");
    // The fault type writes the empty text for every number tried here, where the three functions
    // below throw for the same -1 and 55.
    for (int w : {99999999, -1, 55}) EXPECT_EQ(gib_vdn_fehlerart(w), "");
    for (int w : {-1, 55}) {
        EXPECT_THROW(gib_vdn_stoerungsauswirkung(w), CFehler) << w;
        EXPECT_THROW(gib_vdn_unterbrechung(w), CFehler) << w;
        EXPECT_THROW(gib_vdn_hg(w), CFehler) << w;
    }
    // Number 51 lies between valid cause numbers but has no code, so a range test alone would not
    // catch it.
    EXPECT_THROW(gib_vdn_stoerungsanlass(51), CFehler);
    // Two numbers, 79 and 90, write the same code "G9". Reading it back therefore needs a further
    // criterion, the customer version.
    EXPECT_EQ(gib_vdn_stoerungsanlass(90), "G9");
    EXPECT_EQ(gib_vdn_stoerungsanlass(79), "G9");
}

TEST_F(CodeTest, G9ByCustomerVersion)
{
    // Without a special customer version "G9" becomes 79, with version 24 it becomes 90. A stored
    // number is thus tied to the version under which the code was read.
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("G9")), 79);
    kunde(24);
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("G9")), 90);
}

TEST_F(CodeTest, CodeSettersCheckOnlyOnChange)
{
    using Setzer = void (CStoerung::*)(const std::string&, bool);
    using Geber = std::string (CStoerung::*)() const;
    // One setter and getter pair. Both codes must be valid for the pair and differ from each
    // other, otherwise the expected change does not happen.
    struct Fall {
        Setzer setze;
        Geber gib;
        const char* code;
        const char* anderer;
    };
    const std::vector<Fall> faelle{
        {&CStoerung::setze_auswirkung_code, &CStoerung::gib_auswirkung_code, "21", "98"},
        {&CStoerung::setze_fehlerart_code, &CStoerung::gib_fehlerart_code, "13", "40"},
        {&CStoerung::setze_unterbrechung_code, &CStoerung::gib_unterbrechung_code, "21", "51"},
        {&CStoerung::setze_spannungseinbruch_code, &CStoerung::gib_spannungseinbruch_code, "1", "0"},
        {&CStoerung::setze_hr_code, &CStoerung::gib_hr_code, "3", "6"},
        {&CStoerung::setze_hg_code, &CStoerung::gib_hg_code, "2", "9"},
        {&CStoerung::setze_anlass, &CStoerung::gib_anlass_text, "2A", "G5"}};
    for (const Fall& f : faelle) {
        // A new record for each pair keeps the values and counts of one setter out of the next
        // case.
        CStoerung st(1, 2);
        fzaehler.beobachte(st);
        (st.*f.setze)(f.code, true);
        EXPECT_EQ((st.*f.gib)(), f.code);
        // Counting starts after the first value is stored, so the next two calls are measured from
        // zero.
        fpruefungen = 0;
        (st.*f.setze)(f.code, false);
        // Setting the stored code again is no change and starts no check, even though checking is
        // allowed by false.
        EXPECT_EQ(fpruefungen, 0) << f.code;
        (st.*f.setze)(f.anderer, false);
        EXPECT_EQ((st.*f.gib)(), f.anderer);
        EXPECT_EQ(fpruefungen, 1) << f.anderer;
        (st.*f.setze)(f.code, true);
        // The value does change back here, but true suppresses the check and the count stays at 1.
        EXPECT_EQ(fpruefungen, 1);
    }
}

TEST_F(CodeTest, StoredNumbers)
{
    CStoerung st(1, 2);
    st.setze_auswirkung_code("36", true);
    EXPECT_EQ(st.gib_auswirkung(), 11);
    // "37" is no known code. It replaces the 11 stored before with not set, and the getter then
    // returns the empty text instead of failing.
    st.setze_auswirkung_code("37", true);
    EXPECT_EQ(st.gib_auswirkung(), 99999999);
    EXPECT_EQ(st.gib_auswirkung_code(), "");
    st.setze_hg_code("3", true);
    EXPECT_EQ(st.gib_hg(), 3);
    // The flag follows the stored number: 3 makes it true and 0 makes it false.
    EXPECT_TRUE(st.ist_hoehere_gewalt_direkt());
    st.setze_hg_code("0", true);
    EXPECT_FALSE(st.ist_hoehere_gewalt_direkt());
    // "M" is the fault's own voltage level: medium voltage gives 5.
    st.setze_hr_code("M", true);
    EXPECT_EQ(st.gib_hr(), 5);
    st.setze_hr_code("Q", true);
    EXPECT_EQ(st.gib_hr(), 99999999);
    st.setze_anlass("2A", true);
    EXPECT_EQ(st.gib_anlass(), 20);
    EXPECT_EQ(st.gib_anlass_nr(), 20);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "2A");
    // Setting the cause by number also renews the text of the entry: 75 gives "G5" in place of
    // "2A".
    st.setze_anlass_nr(75);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "G5");
}

// Unlike the code setters above, these write straight into the key and do not compare with the old
// value first.
TEST_F(CodeTest, KeySettersAlwaysStoreAndCheck)
{
    CStoerung st(1, 2);
    fzaehler.beobachte(st);
    st.setze_netzart_code("2", false);
    EXPECT_EQ(st.schluessel().netzart, 1);
    // The same code a second time still counts as a check, which makes 2 in all.
    st.setze_netzart_code("2", false);
    EXPECT_EQ(fpruefungen, 2);
    st.setze_netzart_code("4", true);
    EXPECT_EQ(st.schluessel().netzart, 99999999);
    // Key codes and key numbers may differ: "3" is stored as 2 here and "2" as 1 for the network
    // type, while "4" stays 4 for the neutral point.
    st.setze_erdschluss_code("3", true);
    EXPECT_EQ(st.schluessel().erdschluss, 2);
    st.setze_sternpunkt_code("4", true);
    EXPECT_EQ(st.schluessel().sternpunkt, 4);
    st.setze_sternpunkt_code("", true);
    EXPECT_EQ(st.schluessel().sternpunkt, 99999999);
    st.setze_spannungsgruppe_code("6", true);
    EXPECT_EQ(st.schluessel().spgruppe, 6);
    st.setze_spannungsgruppe_code("Z", true);
    EXPECT_EQ(st.schluessel().spgruppe, 99999999);
    // The calls since the last count all passed true, so none of them added a check.
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(CodeTest, CauseUnderCustomerVersion23)
{
    kunde(23);
    // Selects variant 23, in which the cause is a free text looked up in the catalogue and not a
    // number from the table.
    setze_nicht_variante_23(false);
    CStoerung st(1, 2);
    fzaehler.beobachte(st);
    // A new record already holds the empty text, so this is no change and no check runs.
    st.setze_anlass("", false);
    EXPECT_EQ(fpruefungen, 0);
    EXPECT_EQ(st.gib_anlass_nr(), 0);
    // Without the catalogue holding it, the text is refused but checked.
    st.setze_anlass("Q7", false);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "");
    EXPECT_EQ(fpruefungen, 1);
    CInfoEintrag e;
    e.fcode = CQString("Q7");
    CInfoBasis& katalog = verfeinerung_test::katalog(QStringLiteral("Stoerungsanlass_A"));
    // A copy of the entries, because the catalogue object is shared and is changed in the next
    // line.
    const CInfoEintraege alt = katalog.gib_eintraege();
    katalog.fuege_eintrag_an(e);
    st.setze_anlass("Q7", false);
    // Put back before the expectations, so that the added "Q7" does not reach later tests.
    katalog.setze_eintraege(alt);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "Q7");
    // In this variant the accepted text stands alone. The number stays 0, so code that looks at
    // the number alone would miss the cause.
    EXPECT_EQ(st.gib_anlass(), 0);
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(CodeTest, DisplayNumberDocumentsAndCatalogue)
{
    CStoerung st(1, 2);
    st.setze_o(CQString("17"));
    EXPECT_EQ(QString(st.gib_anzeigenummer()), QStringLiteral("17"));
    kunde(33);
    // Version 33 appends an underscore and the second number, and the underscore appears even
    // while that number is empty.
    EXPECT_EQ(QString(st.gib_anzeigenummer()), QStringLiteral("17_"));
    st.setze_kokrs_nr(CQString("K1"));
    EXPECT_EQ(QString(st.gib_anzeigenummer()), QStringLiteral("17_K1"));

    st.setze_dokumente({QStringList{"a", "b", "c"}, QStringList{"x"}});
    EXPECT_EQ(st.gib_dokumente().first, (QStringList{"a", "b", "c"}));
    // A shorter document list is filled up with empty texts to three entries: "x" becomes "x", "",
    // "".
    EXPECT_EQ(st.gib_dokumente().second, (QStringList{"x", "", ""}));

    // Customer version, scheme and report year together choose the name of the cause catalogue.
    struct Fall {
        unsigned kunde;
        int modus;
        unsigned jahr;
        const char* name;
    };
    // The year matters at its border: scheme 0 takes the plain name in 2005 and the name ending in
    // _2006 from the key year 2006. Version 25 has separate names for schemes 0 and 1, while its
    // scheme 2 takes the plain one.
    for (const Fall& f : std::vector<Fall>{{0, 0, 2005, "Stoerungsanlass_A"},
                                           {0, 1, 2010, "Stoerungsanlass_B_2006"},
                                           {0, 0, 2006, "Stoerungsanlass_A_2006"},
                                           {0, 3, 2010, "Stoerungsanlass_B"},
                                           {25, 2, 2010, "Stoerungsanlass_A"},
                                           {25, 0, 2005, "Stoerungsanlass_DE_2005_A"},
                                           {25, 1, 2005, "Stoerungsanlass_DE_2005_B"},
                                           {25, 1, 2010, "Stoerungsanlass_DE_B"}}) {
        kunde(f.kunde);
        CStoerung s(f.modus, 2);
        s.schluessel().jahr = f.jahr;
        EXPECT_EQ(QString(s.gib_anlasskatalog_name()), QString::fromLatin1(f.name)) << f.kunde << f.modus << f.jahr;
    }
}

}  // namespace

namespace {

TEST_F(CodeTest, CauseTestsOfTheEntry)
{
    CStoerung st(1, 2);
    // A record without a cause also counts as true, so this result does not prove that a cause is
    // set.
    EXPECT_TRUE(st.ist_anlass_ohne_edfs());
    struct Fall {
        const char* code;
        bool ohne_edfs;
    };
    for (const Fall& f : std::vector<Fall>{{"11", true}, {"89", true}, {"10", false}, {"2A", false}, {"G5", false}}) {
        st.setze_anlass(f.code, true);
        EXPECT_EQ(st.ist_anlass_ohne_edfs(), f.ohne_edfs) << f.code;
    }
    // The entry's number, not its code "90" (number 41).
    st.setze_anlass("90", true);
    EXPECT_EQ(st.gib_anlass(), 41);
    EXPECT_FALSE(st.ist_anlass_90());
    // Number 90 writes "G9" and satisfies the test, while the code "90" is stored as number 41 and
    // does not.
    st.setze_anlass_nr(90);
    EXPECT_TRUE(st.ist_anlass_90());
    EXPECT_EQ(st.gib_anlass_text(), "G9");
}

}  // namespace

namespace {

// The record's setters and getters never throw for a code or a stored value
// that the conversion rejects: the code is logged and stored as not set, a
// value without code reads as the empty text and stays stored.
TEST_F(CodeTest, SetterUndGetterFangenDieFehlerDerUmwandlung)
{
    CStoerung st(1, 2);
    // Collects the log messages from here on, so it has to exist before the first rejected code.
    infobasis_test::Sammler log;
    // A valid code goes in first each time. Otherwise a rejected code that left the record
    // untouched could not be told from one stored as not set.
    st.setze_unterbrechung_code("21", true);
    EXPECT_NO_THROW(st.setze_unterbrechung_code("2", true));
    EXPECT_EQ(st.gib_unterbrechung(), 99999999);
    st.setze_spannungseinbruch_code("1", true);
    EXPECT_NO_THROW(st.setze_spannungseinbruch_code("x", true));
    EXPECT_EQ(st.gib_spannungseinbruch(), 99999999);
    st.setze_auswirkung_code("21", true);
    EXPECT_NO_THROW(st.setze_auswirkung_code("x1", true));
    EXPECT_EQ(st.gib_auswirkung(), 99999999);
    st.setze_hg_code("2", true);
    EXPECT_NO_THROW(st.setze_hg_code("7", true));
    EXPECT_EQ(st.gib_hg(), 99999999);
    // The message begins with the rejected code itself, and exactly one message is expected for
    // one rejected call.
    EXPECT_EQ(log.zaehle(QStringLiteral("2 ist unzulaessige Kennung bei Versorgungsunterbrechung")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("x ist unzulaessige Kennung bei Spannungseinbruch")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("x1 ist unzulaessige Kennung bei Stoerungsauswirkung")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("7 ist unzulaessige Kennung bei H")), 1);

    // The number setters take any value without a check, which is how a record can come to hold
    // numbers that have no code.
    st.setze_auswirkung(55);
    st.setze_unterbrechung(14);
    st.setze_spannungseinbruch(2);
    st.setze_hg(5);
    // Starts with a text no getter returns here, so that an empty result proves the assignment
    // took place.
    std::string code = "?";
    EXPECT_NO_THROW(code = st.gib_auswirkung_code());
    EXPECT_EQ(code, "");
    EXPECT_NO_THROW(code = st.gib_unterbrechung_code());
    EXPECT_EQ(code, "");
    EXPECT_NO_THROW(code = st.gib_spannungseinbruch_code());
    EXPECT_EQ(code, "");
    EXPECT_NO_THROW(code = st.gib_hg_code());
    EXPECT_EQ(code, "");
    EXPECT_EQ(st.gib_auswirkung(), 55);
    EXPECT_EQ(st.gib_hg(), 5);
    // One message for each of the four text getters called above. Reading the plain numbers adds
    // none.
    EXPECT_EQ(log.zaehle(QStringLiteral("Aufzaehlungstyp nicht beruecksichigt")), 4);

    // A cause number without code keeps the number and has no text.
    st.setze_anlass("2A", true);
    EXPECT_NO_THROW(st.setze_anlass_nr(51));
    EXPECT_EQ(st.gib_anlass(), 51);
    EXPECT_EQ(st.gib_anlass_nr(), 51);
    EXPECT_EQ(st.gib_anlass_text(), "");
    // "A" codes are written but not read back.
    st.setze_anlass_nr(54);
    EXPECT_EQ(st.gib_anlass_text(), "A03");
}

TEST_F(CodeTest, AbgelehnterAnlassDerVariante23WirdProtokolliert)
{
    kunde(23);
    CStoerung st(1, 2);
    infobasis_test::Sammler log;
    // The refusal shows in the log and not as an exception, and the text stays empty.
    EXPECT_NO_THROW(st.setze_anlass("Q8", false));
    EXPECT_EQ(st.gib_anlass_text(), "");
    EXPECT_EQ(log.zaehle(QStringLiteral("Q8 ist unzulaessige Kennung bei Stoerungsanlass")), 1);
    // Without the check the text is taken as it is.
    st.setze_anlass("Q8", true);
    // With the check suppressed the catalogue is not consulted for acceptance, so the refused text
    // of a moment ago is stored.
    EXPECT_EQ(st.gib_anlass_text(), "Q8");
    EXPECT_EQ(st.gib_anlass(), 0);
}

}  // namespace
