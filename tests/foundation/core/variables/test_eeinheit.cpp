#include <gtest/gtest.h>

#include <cmath>

#include "foundation/core/variables/eeinheit.h"

TEST(EEinheit, TextUndCodeSindInvers) {
    for (int c = 0; c <= 43; ++c) {
        const EEinheit code = EEinheit(c);
        const std::string text = einheit_in_string(code);
        EXPECT_EQ(string_in_einheit(text), code) << c << " " << text;
    }
    EXPECT_EQ(string_in_einheit("kV"), EH_KV);
    EXPECT_EQ(einheit_in_string(EH_KV), "kV");
    EXPECT_EQ(einheit_in_string(EH_PRO_KM_A), "1/(km*a)");
    EXPECT_EQ(einheit_in_string(EH_PU), "p.u.");
    EXPECT_EQ(einheit_in_string(EH_KEINE), "");
}

TEST(EEinheit, UnbekannteTexte) {
    for (const char* text : {"KV", " kV", "kV ", "Volt", "uf"}) EXPECT_EQ(string_in_einheit(text), EH_UNBEKANNT) << text;
    EXPECT_EQ(string_in_einheit(""), EH_KEINE);
}

TEST(EEinheit, UnbekannterCodeGibtFehlertext) {
    const std::string fehler = "Fehler in cvariablebasis/string einheit_in_string(const EEinheit& aw) !!!";
    EXPECT_EQ(einheit_in_string(EEinheit(44)), fehler);
    EXPECT_EQ(einheit_in_string(EH_UNBEKANNT), fehler);
    EXPECT_EQ(einheit_in_string(EEinheit(-1)), fehler);
}

TEST(EEinheit, EinheitProKm) {
    const std::pair<EEinheit, EEinheit> faelle[] = {
        {EH_S, EH_S_PRO_KM},   {EH_MS, EH_MS_PRO_KM},         {EH_UF, EH_UF_PRO_KM},
        {EH_MICROF, EH_MICROF_PRO_KM}, {EH_NF, EH_NF_PRO_KM}, {EH_MF, EH_MF_PRO_KM},
        {EH_PRO_A, EH_PRO_KM_A}, {EH_PU, EH_PU_PRO_KM},       {EH_KV, EH_UNBEKANNT},
        {EH_S_PRO_KM, EH_UNBEKANNT}, {EH_KEINE, EH_UNBEKANNT}};
    for (const auto& f : faelle) EXPECT_EQ(gib_einheit_pro_km(f.first), f.second) << f.first;
}

struct SFaktorFall {
    const char* von;
    const char* nach;
    bool ersatz;
    double faktor;
};

TEST(EEinheit, Umrechnungsfaktoren) {
    const SFaktorFall faelle[] = {
        {"Hz", "kV", false, 1},
        {"", "Ohm", false, 1},
        {"%", "km", false, 1},
        {"kV", "Hz", true, 1},
        {"kV", "Hz", false, 99999999.0},
        {"S", "S/km", false, 99999999.0},
        {"S/km", "mS", false, 99999999.0},
        {"S/km", "mS", true, 1},
        {"mH", "mOhm", false, 314.1592653589793},
        {"uF", "mS", false, 0.3141592653589793},
        {"V", "kV", false, 0.001},
        {"kV", "V", false, 1000},
        {"kW", "GW", false, 1e-06},
        {"GW", "kW", false, 1000000},
        {"Mvar", "kvar", false, 1000},
        {"kVA", "MVA", false, 0.001},
        {"kW", "kvar", false, 99999999.0},
        {"kA", "A", false, 1000},
        {"km", "cm", false, 100000},
        {"mm", "km", false, 1e-06},
        {"cm", "mm", false, 10},
        {"min/a", "h/a", false, 0.016666666666666666},
        {"h/a", "min/a", false, 60},
        {"Ohm", "H", false, 0.003183098861837907},
        {"S", "nF", false, 3183098.8618379068},
        {"mF", "microF", false, 1000},
        {"S/km", "uF/km", false, 3183.098861837907},
        {"nF/km", "mF/km", false, 1e-06},
        {"uF/km", "uF", false, 99999999.0},
        {"p.u.", "p.u./km", false, 99999999.0},
        {"1/a", "h", false, 99999999.0},
        {"MWh/a", "MWh/a", false, 1},
    };
    for (const SFaktorFall& f : faelle)
        EXPECT_EQ(gib_umrechnungsfaktor(string_in_einheit(f.von), string_in_einheit(f.nach), f.ersatz), f.faktor)
            << f.von << " -> " << f.nach;
    EXPECT_EQ(gib_umrechnungsfaktor(EH_UNBEKANNT, EH_UNBEKANNT, false), 1);
    EXPECT_EQ(gib_umrechnungsfaktor(EH_UNBEKANNT, EH_KV, false), 99999999.0);
}

// Every stored factor and its reverse multiply to 1: catches a slip in the tables.
TEST(EEinheit, HinUndRueckergebenEins) {
    for (int a = 0; a <= 43; ++a)
        for (int b = 0; b <= 43; ++b) {
            const double hin = gib_umrechnungsfaktor(EEinheit(a), EEinheit(b), false);
            const double rueck = gib_umrechnungsfaktor(EEinheit(b), EEinheit(a), false);
            if (hin == 99999999.0 || rueck == 99999999.0 || a == 0 || a == 28 || a == 29 || b == 0 || b == 28 ||
                b == 29)
                continue;
            EXPECT_NEAR(hin * rueck, 1.0, 1e-12) << einheit_in_string(EEinheit(a)) << " <-> "
                                                 << einheit_in_string(EEinheit(b));
        }
}

// Within a family a -> b -> c equals a -> c.
TEST(EEinheit, FaktorenSindTransitiv) {
    auto f = [](int a, int b) { return gib_umrechnungsfaktor(EEinheit(a), EEinheit(b), false); };
    for (int a = 1; a <= 43; ++a)
        for (int b = 1; b <= 43; ++b)
            for (int c = 1; c <= 43; ++c) {
                if (a == 28 || a == 29 || b == 28 || b == 29) continue;
                if (f(a, b) == 99999999.0 || f(b, c) == 99999999.0 || f(a, c) == 99999999.0) continue;
                EXPECT_NEAR(f(a, b) * f(b, c) / f(a, c), 1.0, 1e-12) << a << " " << b << " " << c;
            }
}
