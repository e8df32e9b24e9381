/*
 * Checks the decimal separator, the switches that suppress warnings and infos, and the exchange of
 * the translation table. The separator comes from a setting shared by all threads, unless a
 * CDezimaltrennzeichenWechsel is active in the calling thread and overrides it. Setting the
 * separator during such a change alters only the override, otherwise the shared setting. As the
 * settings outlive a test, the fixture puts them back after each one.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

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
    // Starts from the comma, not the default, so the last check can tell a kept value from a reset
    // one.
    setze_dezimal_trennzeichen(',');
    try {
        setze_dezimal_trennzeichen(';');
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        // The separator is set by a free function, so the error carries the class id of CObjekt.
        EXPECT_EQ(f.gib_klasse(), CObjekt::klassen_id());
        EXPECT_EQ(f.gib_methode(), "setze_dezimal_trennzeichen");
        EXPECT_EQ(f.gib_text(),
                  "Das Zeichen \";\" ist als Dezimaltrennzeichen nicht zulaessig. Bitte \".\" oder \",\" angeben.");
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
}

// Values written straight to the setting bypass the check for allowed characters. An empty text
// then reads as a point, and of ",x" only the first character counts.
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
    // The table has to be put back before the test ends: andere is a local object, and the global
    // pointer would outlive it.
    EXPECT_EQ(setze_ci18n(aktuell), &andere);
    EXPECT_EQ(gib_ci18n(), aktuell);
}

TEST_F(DezimaltrennzeichenTest, WechselGiltNurImThreadUndStelltZurueck)
{
    setze_dezimal_trennzeichen(',');
    {
        CDezimaltrennzeichenWechsel punkt('.');
        EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
        char im_anderen_thread = 0;
        // join waits for the thread, so the result is complete before it is read.
        std::thread([&] { im_anderen_thread = gib_dezimal_trennzeichen(); }).join();
        EXPECT_EQ(im_anderen_thread, ',');
        EXPECT_EQ(gib_sv_dezimaltrennzeichen().gib_wert(), ",");
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');

    char im_thread_waehrend = 0;
    char im_thread_danach = 0;
    char hier_waehrend = 0;
    std::thread([&] {
        CDezimaltrennzeichenWechsel punkt('.');
        im_thread_waehrend = gib_dezimal_trennzeichen();
        // Ends the change before its scope does. The destructor still runs later on the ended
        // object.
        punkt.beende();
        im_thread_danach = gib_dezimal_trennzeichen();
    }).join();
    hier_waehrend = gib_dezimal_trennzeichen();
    EXPECT_EQ(im_thread_waehrend, '.');
    EXPECT_EQ(im_thread_danach, ',');
    EXPECT_EQ(hier_waehrend, ',');
}

// Ending a change must not simply bring back the value it found. Here c began while b's point was
// in force; restoring that at c's end would give a point, although a still demands the comma.
TEST_F(DezimaltrennzeichenTest, WechselVerschachteltInBeliebigerReihenfolge)
{
    auto a = std::make_unique<CDezimaltrennzeichenWechsel>(',');
    auto b = std::make_unique<CDezimaltrennzeichenWechsel>('.');
    auto c = std::make_unique<CDezimaltrennzeichenWechsel>(',');
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
    b.reset();
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
    c.reset();
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');  // a is still active
    a->beende();
    EXPECT_FALSE(a->ist_aktiv());
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');  // the setting again
    // Ending a change twice has no further effect.
    a->beende();
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');

    EXPECT_THROW(CDezimaltrennzeichenWechsel(';'), CFehler);
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}

TEST_F(DezimaltrennzeichenTest, SetzenImWechselBleibtImThread)
{
    {
        CDezimaltrennzeichenWechsel komma(',');
        const char vorher = gib_dezimal_trennzeichen();
        setze_dezimal_trennzeichen('.');
        EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
        // Code that saves the separator, changes it and puts it back also works inside a change.
        // The shared setting keeps its point throughout.
        setze_dezimal_trennzeichen(vorher);
        EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
        EXPECT_EQ(gib_sv_dezimaltrennzeichen().gib_wert(), ".");
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}
