// Evaluation variables: keys and their reverse lookup, labels, one-line
// labels and column precisions.
#include "zevav/evaluations/katalog_variablen.h"

#include "tests/zevav/evaluations/qobject_uebersetzer.h"

#include <gtest/gtest.h>

#include <set>

using orvesta::test::CQObjectUebersetzer;

namespace {

TEST(KatalogVariablen, SchluesselEindeutigUndZurueckgefunden)
{
    std::set<QString> schluessel;
    for (unsigned int var = 0; var < VARIABLEN_ANZAHL; ++var) {
        const CQString s = gib_variablen_schluessel(var);
        // Position 4 holds a letter that varies, as in "evarn_seq", "evars_fenum" and
        // "evarf_fenum", so only the characters around it are checked.
        EXPECT_TRUE(s.startsWith("evar") && s.mid(5, 1) == "_") << var << " " << s.toStdString();
        EXPECT_TRUE(schluessel.insert(s).second) << "doppelt: " << s.toStdString();
        // The way back from key to number works only while keys are unique; a repeated key could
        // lead to just one of its numbers.
        EXPECT_EQ(gib_variable_zum_schluessel(s), var) << s.toStdString();
        EXPECT_NE(gib_variablen_text(var), "?var") << var;
    }
}

TEST(KatalogVariablen, SucheNachSchluessel)
{
    struct SFall {
        const char* schluessel;
        unsigned int variable;
    };
    // The lookup wants an exact match: other case or a trailing blank finds nothing. The marker
    // "?var" is not a key either, so the result of a failed lookup cannot be turned back into a
    // variable. 17 and 18 differ in one letter of the key and share a label.
    const SFall faelle[] = {
        {"evarn_seq", 0},
        {"evars_fenum", 17},
        {"evarf_fenum", 18},
        {"evarn_BNA_NetzNr", 36},
        {"evarn_standort", 41},
        {"EVARN_STANDORT", KATALOG_UNDEFINIERT},
        {"evarn_standort ", KATALOG_UNDEFINIERT},
        {"evarn_bna_netznr", KATALOG_UNDEFINIERT},
        {"?var", KATALOG_UNDEFINIERT},
        {"", KATALOG_UNDEFINIERT},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_variable_zum_schluessel(CQString(f.schluessel)), f.variable) << f.schluessel;
}

TEST(KatalogVariablen, TexteZweizeiligUndEinzeilig)
{
    struct SFall {
        unsigned int variable;
        const char* text;
        const char* einzeilig;
    };
    // The one-line form drops the line feed and puts nothing in its place: "Netz-\nNummer" becomes
    // "Netz-Nummer", but "Service\narea" becomes "Servicearea". 42 is the first number without a
    // variable.
    const SFall faelle[] = {
        {5, "Netz-\nNummer", "Netz-Nummer"},
        {17, "Nr. FE", "Nr. FE"},
        {18, "Nr. FE", "Nr. FE"},
        {21, "Threshold\nduration", "Thresholdduration"},
        {23, "Service\narea", "Servicearea"},
        {33, "Störungsanlass BNetzA", "Störungsanlass BNetzA"},
        {36, "BNA Netz-\nNummer", "BNA Netz-Nummer"},
        {37, "Kennung\nRegion", "KennungRegion"},
        {41, "Standort", "Standort"},
        {42, "?var", "?var"},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(gib_variablen_text(f.variable), QString::fromUtf8(f.text)) << f.variable;
        EXPECT_EQ(gib_variablen_text_einzeilig(f.variable), QString::fromUtf8(f.einzeilig)) << f.variable;
    }
    EXPECT_EQ(gib_variablen_schluessel(42), "?var");
}

TEST(KatalogVariablen, NurZahlspaltenHabenGenauigkeitNull)
{
    const std::set<unsigned int> ganzzahlig = {2, 26, 28, 29, 34, 39};
    // Runs one past the last variable, so the first unknown number is covered too and must give
    // -1.
    for (unsigned int var = 0; var <= VARIABLEN_ANZAHL; ++var)
        EXPECT_EQ(gib_variablen_genauigkeit(var), ganzzahlig.count(var) ? 0 : -1) << var;
    EXPECT_EQ(gib_variablen_genauigkeit(27), -1);  // month: "01_Januar"
    EXPECT_EQ(gib_variablen_genauigkeit(99999999u), -1);
}

TEST(KatalogVariablen, UebersetzungGiltAuchEinzeilig)
{
    CQObjectUebersetzer uebersetzer;
    EXPECT_EQ(gib_variablen_text(37), "T:Kennung\nRegion");
    // The one-line label carries the translator's prefix as well, while the key and the marker
    // below do not.
    EXPECT_EQ(gib_variablen_text_einzeilig(37), "T:KennungRegion");
    EXPECT_EQ(gib_variablen_schluessel(37), "evarn_regionkey");
    EXPECT_EQ(gib_variablen_text(42), "?var");
}

}  // namespace
