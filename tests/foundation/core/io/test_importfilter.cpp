/*
 * Checks how import lines and settings are filtered: a line is cut at its first unescaped
 * exclamation mark, and a key or a registered variable is matched against a mode number. Modes 1
 * and 2 accept opposite groups, and the other numbers tried here accept both.
 */
#include <gtest/gtest.h>

#include "foundation/core/io/importfilter.h"
#include "foundation/core/variables/cvariablesteuerui.h"

TEST(Importfilter, EntferneKommentar) {
    // The blank before the mark survives the cut, and an escaped mark keeps its backslash, so "\!a
    // ! b ! c" becomes "\!a ".
    const std::pair<std::string, std::string> faelle[] = {
        {"a = 1 ! note", "a = 1 "},
        {"a = x\\!y ! note", "a = x\\!y "},
        {"!all", ""},
        {"a = 1", "a = 1"},
        {"a = x\\!y", "a = x\\!y"},
        {"a = 1!", "a = 1"},
        {"\\!a ! b ! c", "\\!a "},
        {"", ""},
    };
    for (const auto& f : faelle) {
        std::string zeile = f.first;
        entferne_kommentar(zeile);
        EXPECT_EQ(zeile, f.second) << f.first;
    }
}

TEST(Importfilter, SchluesselPasst) {
    // The kind is reported even when the key does not match, and case counts: "/grafik/Farbe" is
    // kind 1, "/Grafik/Farbe" kind 2.
    struct {
        const char* schluessel;
        int modus;
        bool passt;
        int art;
    } faelle[] = {
        {"/Grafik/Farbe", 0, true, 2},    {"/Grafik/Farbe", 1, false, 2}, {"/Grafik/Farbe", 2, true, 2},
        {"/Privat/Netz", 0, true, 1},     {"/Privat/Netz", 1, true, 1},   {"/Privat/Netz", 2, false, 1},
        {"/Tabelle/Breite", 7, true, 2},  {"/Allgemeinheit", 1, false, 2}, {"/grafik/Farbe", 1, true, 1},
    };
    for (const auto& f : faelle) {
        int art = 0;
        EXPECT_EQ(schluessel_passt(f.schluessel, f.modus, &art), f.passt) << f.schluessel << " " << f.modus;
        EXPECT_EQ(art, f.art) << f.schluessel;
    }
    EXPECT_FALSE(schluessel_passt("/Grafik/Farbe", 1));
}

TEST(Importfilter, VariablePasst) {
    // Registered variables stay in the list of control variables: never destroyed.
    static auto& ui = *new CVariableSteuerUI<int>("/Privat/Importfilter/UI", 0, "Hilfe", "");
    // The keys are crossed: judged by key, this variable would match mode 2 and the one above mode
    // 1.
    static auto& steuer = *new CVariableSteuer<int>("/Grafik/Importfilter/Steuer", 0, "Hilfe", "");
    // The variable's own scope test decides, not its key.
    EXPECT_TRUE(variable_passt(steuer, 1));
    EXPECT_FALSE(variable_passt(steuer, 2));
    EXPECT_FALSE(variable_passt(ui, 1));
    EXPECT_TRUE(variable_passt(ui, 2));
    for (int modus : {0, 3, -1}) {
        EXPECT_TRUE(variable_passt(steuer, modus));
        EXPECT_TRUE(variable_passt(ui, modus));
    }
}
