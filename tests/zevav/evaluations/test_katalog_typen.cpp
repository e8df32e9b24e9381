// Evaluation types: keys, labels, unknown types and translation.
#include "zevav/evaluations/katalog_typen.h"

#include "tests/zevav/evaluations/qobject_uebersetzer.h"

#include <gtest/gtest.h>

#include <set>

using orvesta::test::CQObjectUebersetzer;

namespace {

TEST(KatalogTypen, JederTypHatEigenenSchluesselUndText)
{
    std::set<QString> schluessel;
    // Only the keys have to be unique. Labels may repeat, as types 24 and 47 both read "Disqual
    // Gemeinde".
    for (unsigned int typ = 0; typ < AUSWERTTYP_ANZAHL; ++typ) {
        const QString s = gib_auswerttyp_schluessel(typ);
        EXPECT_TRUE(s.startsWith("etypa_")) << typ << " " << s.toStdString();
        EXPECT_TRUE(schluessel.insert(s).second) << "doppelt: " << s.toStdString();
        EXPECT_NE(gib_auswerttyp_text(typ), "?aw?") << typ;
    }
}

TEST(KatalogTypen, AusgewaehlteZeilen)
{
    struct SFall {
        unsigned int typ;
        const char* schluessel;
        const char* text;
    };
    // The number in a label need not match the one in its key: "etypa_stoe2" reads "Störungen 1".
    const SFall faelle[] = {
        {0, "etypa_netz", "Netz"},
        {2, "etypa_stoe1", "Störungen"},
        {3, "etypa_stoe2", "Störungen 1"},
        {4, "etypa_stoe3", "Störungen 2"},
        {12, "etypa_korr_netz_felist", "Korrektur FE - Netz nur sonst."},
        {24, "etypa_disqualgemeinde", "Disqual Gemeinde"},
        {46, "etypa_mittlAnzahlVU", "Mittl. Anzahl VU"},
        {47, "etypa_disqualgemeinde_oskilnetz", "Disqual Gemeinde"},
        {50, "etypa_stoepgliste", "Pachtgesellschaft bez. Störungsliste"},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(gib_auswerttyp_schluessel(f.typ), QString::fromUtf8(f.schluessel)) << f.typ;
        EXPECT_EQ(gib_auswerttyp_text(f.typ), QString::fromUtf8(f.text)) << f.typ;
    }
}

TEST(KatalogTypen, UnbekannteTypenUnuebersetzt)
{
    CQObjectUebersetzer uebersetzer;
    // 51 is the first number after the last valid type, 50. The markers must stay bare while the
    // translator is active.
    for (unsigned int typ : {51u, 99999999u, static_cast<unsigned int>(-1)}) {
        EXPECT_EQ(gib_auswerttyp_schluessel(typ), "?atyp?") << typ;
        EXPECT_EQ(gib_auswerttyp_text(typ), "?aw?") << typ;
    }
}

TEST(KatalogTypen, TextFolgtDerUebersetzungSchluesselNicht)
{
    {
        // The translation lasts as long as this object, so the inner block ends it before the last
        // check.
        CQObjectUebersetzer uebersetzer;
        EXPECT_EQ(gib_auswerttyp_text(1), "T:Störungsliste");
        EXPECT_EQ(gib_auswerttyp_schluessel(1), "etypa_stoeliste");
    }
    // Without the translation the next lookup is the source text again.
    EXPECT_EQ(gib_auswerttyp_text(1), "Störungsliste");
}

TEST(KatalogTypen, SucheNachSchluesselNimmtDenErstenTreffer)
{
    // Gives "x" for ids 0 and 1, "b" for 5 and "a" for all others from 2 on, so "a" has several
    // matches.
    const auto schluessel = [](unsigned int id) { return CQString(id == 5 ? "b" : id >= 2 ? "a" : "x"); };
    EXPECT_EQ(katalog_suche_schluessel(CQString("a"), 8, schluessel), 2u);
    EXPECT_EQ(katalog_suche_schluessel(CQString("b"), 8, schluessel), 5u);
    // The second argument is an exclusive limit: with 5 only ids 0 to 4 are searched and the "b"
    // at 5 is not reached, while with 8 it is found.
    EXPECT_EQ(katalog_suche_schluessel(CQString("b"), 5, schluessel), KATALOG_UNDEFINIERT);
    // The comparison is case-sensitive.
    EXPECT_EQ(katalog_suche_schluessel(CQString("A"), 8, schluessel), KATALOG_UNDEFINIERT);
}

}  // namespace
