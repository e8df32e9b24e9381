// The ruled values of a stage taken at once are those of their own getters.
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base fixture and only gives the tests a suite name of their own.
class VuGeregelteWerteTest : public vu_test::VuTest {};

// Compares the values taken together with those of the single getters, so no expected numbers are
// needed. fuer and mva are a capture flag and the fault it was determined for; fall labels the
// failure messages.
void erwarte_wie_getter(const CVersorgungsstufen& vu, const CStoerung* fuer, bool mva, const char* fall)
{
    const CVu_base::SGeregelt w = vu.gib_geregelte_werte(true, true, fuer, mva);
    EXPECT_EQ(w.kunden, vu.gib_anz_unterbr_kunden_geregelt()) << fall;
    EXPECT_EQ(w.kundenmin, vu.gib_ausgef_kundenmin()) << fall;
    EXPECT_EQ(w.scheinleistung, vu.gib_unterbr_scheinleistung()) << fall;
    EXPECT_EQ(w.mvamin, vu.gib_ausgef_mvamin()) << fall;
    // Only what is asked for is taken.
    const CVu_base::SGeregelt nur_kunden = vu.gib_geregelte_werte(true, false, fuer, mva);
    EXPECT_EQ(nur_kunden.kundenmin, w.kundenmin) << fall;
    // The half that was not requested has to hold the not-set marker 99999999 instead of a value
    // nobody asked for.
    EXPECT_EQ(nur_kunden.mvamin, 99999999.0) << fall;
    const CVu_base::SGeregelt nur_leistung = vu.gib_geregelte_werte(false, true, fuer, mva);
    EXPECT_EQ(nur_leistung.kundenmin, 99999999.0) << fall;
    EXPECT_EQ(nur_leistung.mvamin, w.mvamin) << fall;
}

TEST_F(VuGeregelteWerteTest, WieDieEinzelnenGetter)
{
    // Set before any fault or stage is built, so that all comparisons run under the same setting.
    einstellung("/Orvesta/Unterbrocheneenergie", false);
    // Power capture: the first stage has power and no stations.
    CStoerung& mva = stoerung(0, 2, 2016);
    netz(mva, 0)->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    // Lasts 7 minutes 13 seconds and stores no minutes, so power and customer minutes have to come
    // from an uneven duration.
    CVersorgungsstufen& a = stufe(mva, "01.02.2016 10:00:00", "01.02.2016 10:07:13");
    a.setze_unterbr_scheinleistung_direkt(4.3);
    a.setze_anz_unterbr_kunden_direkt(17);
    CVersorgungsstufen& b = stufe(mva, "01.02.2016 10:00:00", "01.02.2016 10:31:00");
    b.setze_anz_unterbr_stationen_direkt(2);
    // Customer minutes are stored here, while the power is left unset and only stations are given.
    b.setze_ausgef_kundenmin(11.5);
    CVersorgungsstufen& c = stufe(mva, "01.02.2016 10:00:00", "01.02.2016 10:02:00");
    c.setze_unterbr_scheinleistung_direkt(1.0);
    // The stored 7.0 differs from 1.0 times 2 minutes, so mixing up stored and computed minutes
    // would show.
    c.setze_ausgef_mvamin(7.0);
    // The calls below pass true as the flag of this fault, which holds only if the fault really is
    // in power capture.
    ASSERT_TRUE(mva.ist_mva_erfassung());

    // Station capture: power from the network's transformers and stations.
    CStoerung& stationen = stoerung(0, 2, 2016);
    auto n = netz(stationen, 0);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 20);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    CVersorgungsstufen& d = stufe(stationen, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
    d.setze_anz_unterbr_stationen_direkt(2);
    d.setze_anz_unterbr_kunden_direkt(40);
    CVersorgungsstufen& e = stufe(stationen, "01.02.2016 10:00:00", "01.02.2016 10:06:00");
    e.setze_anz_unterbr_stationen_direkt(3);
    // The stored 12.0 station minutes differ from 3 stations times 6 minutes, which would be 18.
    e.setze_ausgef_stationenmin(12.0);
    // Without an end there is no duration, so both ways have to agree on this case too.
    CVersorgungsstufen& ohne_ende = stufe(stationen, "01.02.2016 10:00:00", nullptr);
    ohne_ende.setze_anz_unterbr_kunden_direkt(5);
    ASSERT_FALSE(stationen.ist_mva_erfassung());

    for (CVersorgungsstufen* v : {&a, &b, &c}) erwarte_wie_getter(*v, &mva, true, "power capture");
    for (CVersorgungsstufen* v : {&d, &e, &ohne_ende}) erwarte_wie_getter(*v, &stationen, false, "station capture");
    // A capture flag given for another fault is not taken.
    erwarte_wie_getter(d, &mva, true, "flag of another fault");
    erwarte_wie_getter(a, nullptr, false, "no fault given");

    // Without an owning fault.
    CVersorgungsstufen frei(nullptr);
    // A stage with a null owner has no fault from which a capture kind or a network could be
    // taken.
    frei.setze_beginn_direkt(CZeitVDN("01.02.2016 10:00:00"));
    frei.setze_ende_direkt(CZeitVDN("01.02.2016 10:10:00"));
    frei.setze_unterbr_scheinleistung_direkt(4.0);
    frei.setze_anz_unterbr_kunden_direkt(3);
    erwarte_wie_getter(frei, nullptr, true, "no owner");
    // Repeats the comparison with stored minutes, which takes the place of 3 customers times 10
    // minutes.
    frei.setze_ausgef_kundenmin(9.0);
    erwarte_wie_getter(frei, nullptr, true, "no owner, minutes stored");
}

}  // namespace
