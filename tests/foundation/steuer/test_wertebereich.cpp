/*
 * Checks the range test of variables for whole numbers, floating-point numbers, texts and yes/no
 * values. A test sets the limits in a descriptor, then builds variables on it and calls
 * pruefe_wert, which returns a code and adds an entry to a list. Code 3 stands for a value outside
 * the permitted range or a missing mandatory value, 2 for one that is merely implausible, and 0
 * leaves the list empty. The variables refer to the descriptor, so it has to outlive them.
 */
#include "probevariable.h"

#include <gtest/gtest.h>

namespace {

template <class T>
struct SBereichsfall {
    T wert;
    int code;
    const char* text;  // expected entry text; null: no entry
};

// Gives every case a new variable and an empty list, so an entry can only come from the case at
// hand. A range finding carries a finished text and no message record.
template <class T>
void pruefe_faelle(CVariableBeschrTemplate<T>& beschr, const std::vector<SBereichsfall<T>>& faelle)
{
    for (const auto& fall : faelle) {
        CProbeVariable<T> v(&beschr, fall.wert);
        std::vector<SPruefEintrag> liste;
        EXPECT_EQ(v.pruefe_wert(liste), fall.code) << ::testing::PrintToString(fall.wert);
        if (!fall.text) {
            EXPECT_TRUE(liste.empty());
            continue;
        }
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].fcode, fall.code);
        EXPECT_EQ(liste[0].fmeldung, nullptr);
        EXPECT_EQ(liste[0].ftext, fall.text);
    }
}

}  // namespace

TEST(Wertebereich, GanzzahlZulaessigUndPlausibel)
{
    auto beschr = probe_beschreiber<int>("Spannung");
    beschr.funtergrenze = 1;
    beschr.fobergrenze = 10;
    beschr.fplausibel_unten = 3;
    beschr.fplausibel_oben = 8;
    // The limits themselves are allowed: 3 passes, and 1 is permitted but below the plausible 3,
    // hence code 2. 0 breaks both ranges, yet only the graver finding is reported.
    pruefe_faelle<int>(beschr, {
        {11, 3, "Wert 11 der Variablen Spannung liegt oberhalb des zulässigen Wertebereichs (1 - 10)"},
        {0, 3, "Wert 0 der Variablen Spannung liegt unterhalb des zulässigen Wertebereichs (1 - 10)"},
        {2, 2, "Wert 2 der Variablen Spannung liegt unterhalb des plausiblen Wertebereichs (3 - 8)"},
        {9, 2, "Wert 9 der Variablen Spannung liegt oberhalb des plausiblen Wertebereichs (3 - 8)"},
        {1, 2, "Wert 1 der Variablen Spannung liegt unterhalb des plausiblen Wertebereichs (3 - 8)"},
        {5, 0, nullptr},
        {3, 0, nullptr},
        {99999999, 0, nullptr},  // no value: no range test
    });
}

TEST(Wertebereich, OffeneGrenzeHeisstUnbegrenzt)
{
    auto beschr = probe_beschreiber<int>("Stufe");
    // The upper limit is left as the descriptor was created, which counts as open.
    beschr.funtergrenze = 1;
    pruefe_faelle<int>(beschr, {
        {0, 3, "Wert 0 der Variablen Stufe liegt unterhalb des zulässigen Wertebereichs (1 - unbegrenzt)"},
        {1000, 0, nullptr},
    });
    auto ubeschr = probe_beschreiber<unsigned int>("Zahl");
    ubeschr.fplausibel_oben = 5;
    pruefe_faelle<unsigned int>(ubeschr, {
        {6, 2, "Wert 6 der Variablen Zahl liegt oberhalb des plausiblen Wertebereichs (unbegrenzt - 5)"},
        {0, 0, nullptr},
    });
}

TEST(Wertebereich, DoubleMitRelativerToleranz)
{
    auto beschr = probe_beschreiber<double>("Laenge");
    beschr.funtergrenze = 100.0;
    // 99.995 misses the limit by 0.005, a relative 0.00005, and still passes. 99.9 misses it by
    // 0.1, a relative 0.001, and is rejected.
    CProbeVariable<double> knapp(&beschr, 99.995);
    CProbeVariable<double> darunter(&beschr, 99.9);
    std::vector<SPruefEintrag> liste;
    EXPECT_EQ(knapp.pruefe_wert(liste), 0);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(darunter.pruefe_wert(liste), 3);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_NE(liste[0].ftext.find("unterhalb des zulässigen Wertebereichs"), std::string::npos);
}

TEST(Wertebereich, TextUndJaNein)
{
    // Texts are compared by their order. The empty text would sort before "B", but it counts as no
    // value and is not tested.
    auto beschr = probe_beschreiber<std::string>("Kennung");
    beschr.funtergrenze = "B";
    beschr.fobergrenze = "M";
    pruefe_faelle<std::string>(beschr, {
        {"Z", 3, "Wert Z der Variablen Kennung liegt oberhalb des zulässigen Wertebereichs (B - M)"},
        {"A", 3, "Wert A der Variablen Kennung liegt unterhalb des zulässigen Wertebereichs (B - M)"},
        {"C", 0, nullptr},
        {"", 0, nullptr},
    });
    auto bbeschr = probe_beschreiber<EBool>("Schalter");
    // Yes ranks above No, so this limit permits only No.
    bbeschr.fobergrenze = E_NEIN;
    pruefe_faelle<EBool>(bbeschr, {
        {E_JA, 3, "Wert Ja der Variablen Schalter liegt oberhalb des zulässigen Wertebereichs (unbegrenzt - Nein)"},
        {E_NEIN, 0, nullptr},
    });
}

TEST(Wertebereich, ZustandNullSchaltetAus)
{
    auto beschr = probe_beschreiber<int>("Stufe");
    beschr.fobergrenze = 10;
    // State 0 turns the test off: 11 is above 10 and still gives no finding.
    beschr.fzustaende[0] = 0;
    pruefe_faelle<int>(beschr, {{11, 0, nullptr}});
}

TEST(Wertebereich, PflichtBefundGehtVor)
{
    // The message records are kept per descriptor until program end.
    static auto beschr = probe_beschreiber<int>("Pflicht");
    // With state 4 a value is mandatory.
    beschr.fzustaende[0] = 4;
    beschr.fobergrenze = 10;
    // Has no value, so the finding is a message record and the text stays empty.
    CProbeVariable<int> leer(&beschr);
    std::vector<SPruefEintrag> liste;
    EXPECT_EQ(leer.pruefe_wert(liste), 3);
    ASSERT_EQ(liste.size(), 1u);
    ASSERT_NE(liste[0].fmeldung, nullptr);
    EXPECT_TRUE(liste[0].ftext.empty());

    // Has a value, so the mandatory check is met and the range test reports 11 with a text of its
    // own.
    CProbeVariable<int> zu_gross(&beschr, 11);
    liste.clear();
    EXPECT_EQ(zu_gross.pruefe_wert(liste), 3);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].fmeldung, nullptr);
}
