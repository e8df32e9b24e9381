#include "foundation/core/ci18n.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records every call and answers "[" + text + "]".
class CTestUebersetzer : public CUebersetzeInterface {
public:
    std::vector<std::string> fkontexte;

protected:
    void uebersetze_text(CString& ergebnis, const CString& text, const CString& kontext) override
    {
        fkontexte.push_back(kontext.als_std_string());
        ergebnis = "[" + text.als_std_string() + "]";
    }
};

// Makes a table current for one test and restores the previous one.
class UebersetzungTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { falt = setze_i18n(&ftabelle); }
    void TearDown() override { setze_i18n(falt); }

    CI18n ftabelle;
    CI18n* falt = nullptr;
};

} // namespace

TEST_F(UebersetzungTest, LeereTabelleLaesstTexteUnveraendert)
{
    EXPECT_EQ(gib_i18n(), &ftabelle);
    EXPECT_EQ(uebersetze(CString("Haus"), CObjekt::klassen_id()).als_std_string(), "Haus");
    EXPECT_EQ(uebersetze(CString("Haus"), CString("")).als_std_string(), "Haus");
    EXPECT_EQ(ftabelle.gib_uebersetzung(""), "");
    EXPECT_EQ(uebersetze_text("Haus", "x"), "Haus");
}

TEST_F(UebersetzungTest, EintraegeAuchLeereUebersetzungen)
{
    orvesta::test::schreibe_datei(fverz.pfad("en.itr"),
                                  "msgid \"Haus\"\nmsgstr \"house\"\nmsgid \"Leer\"\nmsgstr \"\"\n");
    ftabelle.importiere_uebersetzungen(fverz.pfad("en.itr"));
    EXPECT_EQ(ftabelle.gib_uebersetzung("Haus"), "house");
    EXPECT_EQ(uebersetze(CString("Haus"), CObjekt::klassen_id()).als_std_string(), "house");
    EXPECT_EQ(uebersetze(CString("Haus"), CString("egal")).als_std_string(), "house");
    EXPECT_EQ(uebersetze(CString("Leer"), CObjekt::klassen_id()).als_std_string(), "");
    EXPECT_EQ(uebersetze(CString("Leer"), CString("")).als_std_string(), "");
    EXPECT_EQ(uebersetze(CString("Fremd"), CString("")).als_std_string(), "Fremd");
}

TEST_F(UebersetzungTest, UebersetzerBekommtKontextUndTabelleSchweigt)
{
    orvesta::test::schreibe_datei(fverz.pfad("en.itr"), "msgid \"Haus\"\nmsgstr \"house\"\n");
    ftabelle.importiere_uebersetzungen(fverz.pfad("en.itr"));
    CTestUebersetzer uebersetzer;
    ftabelle.setze_uebersetzer(&uebersetzer);
    EXPECT_EQ(ftabelle.gib_uebersetzer(), &uebersetzer);

    EXPECT_EQ(uebersetze(CString("Haus"), CString::klassen_id()).als_std_string(), "[Haus]");
    EXPECT_EQ(uebersetze(CString("Haus"), CString("")).als_std_string(), "[Haus]");
    EXPECT_EQ(uebersetze(CString("Haus"), CString("CZufall")).als_std_string(), "[Haus]");
    EXPECT_EQ(uebersetze(CString("Haus"), KlassenId(nullptr)).als_std_string(), "[Haus]");
    const std::vector<std::string> erwartet = {"uebersetze_CString", "uebersetze_",
                                               "uebersetze_CZufall", "uebersetze_"};
    EXPECT_EQ(uebersetzer.fkontexte, erwartet);

    ftabelle.setze_uebersetzer(nullptr);
    EXPECT_EQ(uebersetze(CString("Haus"), CString("")).als_std_string(), "house");
}

TEST(Uebersetzungstabelle, SetzenGibtDieVorigeUndOhneTabelleEntstehtEine)
{
    CI18n eigene;
    CI18n* vorher = setze_i18n(&eigene);
    ASSERT_NE(vorher, nullptr);
    EXPECT_EQ(setze_i18n(nullptr), &eigene);
    CI18n* neu = gib_i18n();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, &eigene);
    EXPECT_EQ(gib_i18n(), neu);
    EXPECT_EQ(neu->gib_uebersetzer(), nullptr);
    EXPECT_TRUE(neu->ist_typ(CI18n::klassen_id()));
    EXPECT_TRUE(neu->ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(neu->gib_klassen_id()->gib_name(), "CI18n");
    setze_i18n(vorher);
}
