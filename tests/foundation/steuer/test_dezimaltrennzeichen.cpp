#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace {

class DezimaltrennzeichenTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        gib_sv_dezimaltrennzeichen().setze_wert(".");
        gib_sv_unterdruecke_warnungen().setze_wert(E_NEIN);
        gib_sv_unterdruecke_infos().setze_wert(E_NEIN);
    }
};

}  // namespace

TEST_F(DezimaltrennzeichenTest, SetzenUndLesen)
{
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    setze_dezimal_trennzeichen(',');
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
    EXPECT_EQ(gib_sv_dezimaltrennzeichen().gib_wert(), ",");
    setze_dezimal_trennzeichen('.');
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}

TEST_F(DezimaltrennzeichenTest, NurPunktUndKomma)
{
    setze_dezimal_trennzeichen(',');
    try {
        setze_dezimal_trennzeichen(';');
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_klasse(), CObjekt::klassen_id());
        EXPECT_EQ(f.gib_methode(), "setze_dezimal_trennzeichen");
        EXPECT_EQ(f.gib_text(),
                  "Das Zeichen \";\" ist als Dezimaltrennzeichen nicht zulaessig. Bitte \".\" oder \",\" angeben.");
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
}

TEST_F(DezimaltrennzeichenTest, LeererWertGibtVorgabe)
{
    gib_sv_dezimaltrennzeichen().setze_wert("");
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    gib_sv_dezimaltrennzeichen().setze_wert(",x");
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
}

TEST_F(DezimaltrennzeichenTest, UnterdrueckungsSchalter)
{
    EXPECT_FALSE(ist_warnungen_unterdrueckt());
    EXPECT_FALSE(ist_infos_unterdrueckt());
    gib_sv_unterdruecke_warnungen().setze_wert(E_JA);
    EXPECT_TRUE(ist_warnungen_unterdrueckt());
    EXPECT_FALSE(ist_infos_unterdrueckt());
    gib_sv_unterdruecke_infos().setze_wert(E_JA);
    EXPECT_TRUE(ist_infos_unterdrueckt());
}

TEST(Uebersetzungstabelle, SetzenGibtDieVorigeZurueck)
{
    CI18n* aktuell = gib_ci18n();
    EXPECT_EQ(gib_ci18n(), aktuell);
    CI18n andere;
    EXPECT_EQ(setze_ci18n(&andere), aktuell);
    EXPECT_EQ(gib_ci18n(), &andere);
    EXPECT_EQ(setze_ci18n(aktuell), &andere);
    EXPECT_EQ(gib_ci18n(), aktuell);
}
