// The code directory: sections in order, each heading, entries and an empty
// row; the cause sections by customer variant.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_kennziffern.h"
#include "zevav/app/zevav_anbindung.h"

#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/model/cinfobasis.h"

#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Zeilen = std::vector<std::pair<CQString, CQString>>;

// Fixture that replaces the contents of the built-in catalogues, which are shared by the whole
// program, with a few known codes. Catalogues not filled here stay empty, so the expected rows do
// not depend on the real entries.
class Kennziffern : public ::testing::Test {
protected:
    Kennziffern()
    {
        setze_kundenversion(1);
        for (const char* name : gib_eingebaute_infobasis_namen()) {
            CInfoBasis& k = gib_eingebaute_infobasis(name);
            // Saved before the entries are cleared; the destructor writes them back under the same
            // name.
            falt[name] = k.gib_eintraege();
            k.setze_eintraege({});
        }
        // The dated and undated catalogues differ on purpose: G3 and Y occur only in the dated
        // ones, X only in an undated one. The codes in a section thus show which catalogue was
        // read and which entries were dropped.
        fuelle("Stoerungsanlass_A", {"G1", "G2", "S1"});
        fuelle("Stoerungsanlass_A_2006", {"G1", "S1", "G2", "G3"});
        fuelle("Stoerungsanlass_B", {"G2", "X"});
        fuelle("Stoerungsanlass_B_2006", {"G2", "Y"});
        fuelle("Fehlerort_B", {"Kabel", "Stationsfehler", "Freileitung"});
        fuelle("Spannungsgruppe", {"HS", "MS"});
        fuelle("Rueckwirkung aus nicht betrachtetem Netz", {"R1"});
    }
    ~Kennziffern() override
    {
        for (const auto& [name, eintraege] : falt) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        setze_kundenversion(falte_version);
    }
    // Replaces the whole content. Each short text is "Text " plus the code, so the second column
    // of a row can be predicted.
    static void fuelle(const char* name, const std::vector<const char*>& codes)
    {
        CInfoEintraege eintraege;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString("Text ") + CQString(code);
            eintraege.push_back(e);
        }
        gib_eingebaute_infobasis(name).setze_eintraege(eintraege);
    }
    // The rows of the section whose heading is (titel, schema).
    static Zeilen abschnitt(const Zeilen& alle, const char* titel, const char* schema)
    {
        Zeilen teil;
        for (size_t i = 0; i < alle.size(); ++i) {
            if (alle[i].first != CQString(titel) || alle[i].second != CQString(schema)) continue;
            // Collects up to the first row with an empty first column and ignores later headings
            // of the same name. The result is empty both for a missing heading and for a section
            // without entries.
            for (size_t j = i + 1; j < alle.size() && !alle[j].first.isEmpty(); ++j) teil.push_back(alle[j]);
            break;
        }
        return teil;
    }
    static std::vector<CQString> codes(const Zeilen& zeilen)
    {
        std::vector<CQString> c;
        for (const auto& z : zeilen) c.push_back(z.first);
        return c;
    }

    orvesta::test::CZugriffsmodus fmodus;
    std::map<std::string, CInfoEintraege> falt;
    unsigned falte_version = gib_ovmisc_kundenversion();
};

TEST_F(Kennziffern, AbschnitteMitUeberschriftUndLeerzeile)
{
    setze_kundenversion(1);
    const Zeilen z = gib_kennziffernzeilen();
    Zeilen ueberschriften;
    // A heading is the very first row or one that follows a completely empty row, so a missing
    // separator would hide the next heading from this list.
    for (size_t i = 0; i < z.size(); ++i)
        if (i == 0 || (z[i - 1].first.isEmpty() && z[i - 1].second.isEmpty())) ueberschriften.push_back(z[i]);
    // Title and schema together identify a section: "Störungsanlass A" and "Fehlerort E" each
    // appear twice, once per schema.
    const Zeilen erwartet = {
        {"Spannungsgruppe XU", ""},
        {"Netzart XL", ""},
        {"Sternpunktbehandlung XS", "Schema B"},
        {"Erdschlusserfassung", "Schema B"},
        {"Störungsanlass A", "Schema A"},
        {"Störungsanlass A", "Schema B"},
        {"Störungsauswirkung B", "Schema B"},
        {"Fehlerart C", "Schema B"},
        {"Höhere Gewalt HG", ""},
        {"Rückwirkung aus nicht betr. Netz HR", ""},
        {"Fehlerort E", "Schema A"},
        {"Fehlerort E", "Schema B"},
        {"Ausfallart RAB", "Schema B"},
    };
    EXPECT_EQ(ueberschriften, erwartet);
    // An empty catalogue: heading directly followed by the empty row.
    ASSERT_GE(z.size(), 3u);
    // size() is unsigned; the check before it also keeps size() - 2 from wrapping round.
    EXPECT_EQ(z[z.size() - 2], (std::pair<CQString, CQString>{"Ausfallart RAB", "Schema B"}));
    EXPECT_EQ(z.back(), (std::pair<CQString, CQString>{"", ""}));
    EXPECT_EQ(abschnitt(z, "Spannungsgruppe XU", ""),
              (Zeilen{{"HS", "Text HS"}, {"MS", "Text MS"}}));
    // "Stationsfehler" is in the catalogue filled above but must not appear in the section; the
    // other two keep their order.
    EXPECT_EQ(codes(abschnitt(z, "Fehlerort E", "Schema B")), (std::vector<CQString>{"Kabel", "Freileitung"}));
}

TEST_F(Kennziffern, AnlaesseNachKundenvariante)
{
    struct Fall {
        unsigned version;
        std::vector<CQString> a;
        std::vector<CQString> b;
    };
    // Versions 1 and 17 read the dated catalogues and leave out G1 and G2: G1, S1, G2, G3 becomes
    // S1, G3, and G2, Y becomes Y. The other three versions list the undated catalogues in full.
    const std::vector<Fall> faelle = {
        {1, {"S1", "G3"}, {"Y"}},
        {17, {"S1", "G3"}, {"Y"}},
        {4, {"G1", "G2", "S1"}, {"G2", "X"}},
        {25, {"G1", "G2", "S1"}, {"G2", "X"}},
        {79, {"G1", "G2", "S1"}, {"G2", "X"}},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        ASSERT_EQ(gib_ovmisc_kundenversion(), f.version);
        ASSERT_EQ(ist_oesterreich_variante(), f.version != 1 && f.version != 17);
        const Zeilen z = gib_kennziffernzeilen();
        EXPECT_EQ(codes(abschnitt(z, "Störungsanlass A", "Schema A")), f.a) << f.version;
        EXPECT_EQ(codes(abschnitt(z, "Störungsanlass A", "Schema B")), f.b) << f.version;
    }
}

TEST_F(Kennziffern, FuelltDieAuswahllisteZeileFuerZeile)
{
    orvesta::test::CMeldungsFaenger boxen;
    orvesta::test::CTestHauptfenster haupt;
    CUX_Zevav modul(&haupt, &haupt, false);
    // A copy of all hooks, put back at the end, because the replacement below refers to locals of
    // this test.
    const SZevavAnbindung alt = gib_zevav_anbindung();
    Zeilen angefuegt;
    // Serves as an address only. It is no real list, so neither the module nor the hook may access
    // it; they just pass it on.
    auto* liste = reinterpret_cast<CAwAuswahlliste*>(&haupt);
    std::vector<CAwAuswahlliste*> listen;
    gib_zevav_anbindung().fuege_auswahlzeile_an = [&](CAwAuswahlliste* l, const CQString& a, const CQString& b) {
        listen.push_back(l);
        angefuegt.emplace_back(a, b);
    };
    modul.fuelle_kennziffernverzeichnis(liste);
    EXPECT_EQ(angefuegt, gib_kennziffernzeilen());
    // One entry per added row, all equal to liste: every row has to go to the list that was passed
    // in.
    EXPECT_EQ(listen, std::vector<CAwAuswahlliste*>(angefuegt.size(), liste));
    gib_zevav_anbindung() = alt;
}

}  // namespace
