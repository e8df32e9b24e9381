/*
 * Checks how a damage recorded under a fault turns its stored location and cause codes into
 * answers, and how those codes decide the fault's DVGW check. A test builds a fault, lets it
 * create the damage, writes codes straight into the columns or through the setters, and reads the
 * derived values back. For 2011 and 2012 the location also depends on options of the main network,
 * which comes from a static network collection. Faults and networks registered by one test would
 * reach the next, so the fixture empties both collections afterwards.
 */
#include "wasser/model/cwasserschaden.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/registrierung_wasser.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_codetabellen.h"
#include "wasser/model/wasser_regeln.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include "zevav/model/ceingabeinterface.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

// Counts the re-checks a damage causes through its fault's check state.
class Feld : public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    // Keeps just the latest value, so a test sees the present state of the field and not how often
    // it was told.
    void setze_schreibschutz(const bool& schreibgeschuetzt) override { gesperrt = schreibgeschuetzt; }
    bool gesperrt = false;
};

class WasserSchaden : public orvesta::test::ImTempVerzeichnis {
protected:
    // A fatal assertion in SetUp keeps googletest from running the test body, so nothing is tested
    // while fzugriff reports an error.
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }
    void TearDown() override
    {
        // Faults go before the networks because a fault can still refer to one through setze_netz.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::leere_netze();
    }

    // A loaded network of operator 123.
    static CWasserNetz* netz(const char* nummer, int jahr)
    {
        // The caller gets a plain pointer and does not delete it; the network stays reachable
        // through the collection until TearDown empties it.
        return CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("123"), CQString(nummer), jahr));
    }

    CWasserStoerungTestZugriff fzugriff;
};

TEST_F(WasserSchaden, CodesUndKuerzel)
{
    CWasserStoerung s;
    CWasserSchaden* d = s.neuer_schaden(true);
    EXPECT_EQ(d->gib_id(), -1);
    EXPECT_TRUE(d->ist_leer());
    EXPECT_EQ(d->gib_ursachenkuerzel(), QStringLiteral("??"));
    const std::vector<std::pair<const char*, const char*>> kuerzel = {
        {"10", "_FR"}, {"20", "_BB"}, {"30", "_KO"}, {"40", "_DR"}, {"50", "_ML"},
        {"60", "_UN"}, {"70", "_FU"}, {"80", "_SO"}, {"90", "??"},
    };
    for (const auto& k : kuerzel) {
        d->setze_schadensursache(CQString(k.first), true);
        EXPECT_EQ(d->gib_ursachenkuerzel(), QString::fromLatin1(k.second));
    }
    EXPECT_FALSE(d->ist_fremdeinwirkung());
    d->setze_schadensursache(CQString("10"), true);
    EXPECT_TRUE(d->ist_fremdeinwirkung());
    EXPECT_FALSE(d->ist_leer());
    d->setze_id(5);
    EXPECT_EQ(d->gib_int(e_wo_r_id), 5);
}

// The first character of the location code picks the group: 1, 4, 5 and 7 are pipes, 2 a service
// pipe, 3 a component. A leading 4 is a long-distance pipe on top of that, so 410 answers yes
// twice, while an empty code and 900 belong to no group.
TEST_F(WasserSchaden, BauteilgruppeNachErstemZeichen)
{
    struct Fall {
        const char* code;
        bool rohr, anschluss, bauteil, fern;
    };
    const std::vector<Fall> faelle = {
        {"100", true, false, false, false}, {"410", true, false, false, true}, {"520", true, false, false, false},
        {"720", true, false, false, false}, {"200", false, true, false, false}, {"300", false, false, true, false},
        {"", false, false, false, false},   {"900", false, false, false, false},
    };
    CWasserStoerung s;
    CWasserSchaden* d = s.neuer_schaden(true);
    for (const Fall& f : faelle) {
        d->setze_string(e_wo_s_so, CQString(f.code));
        EXPECT_EQ(d->ist_rohrleitung(), f.rohr) << f.code;
        EXPECT_EQ(d->ist_anschlussleitung(), f.anschluss) << f.code;
        EXPECT_EQ(d->ist_bauteil(), f.bauteil) << f.code;
        EXPECT_EQ(d->ist_fern_zubringerleitung(), f.fern) << f.code;
    }
}

// 2011 and 2012 read a stored code by the main network's breakdown options.
TEST_F(WasserSchaden, SchadensortDerJahre2011Und2012)
{
    // Network 1 is the main network, but the fault hangs on network 2. The options therefore have
    // to come from the collection and not from the network the fault points to.
    CWasserNetz* haupt = netz("1", 2012);
    CWasserNetz* neben = netz("2", 2012);
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("2"), 2012));
    s.setze_netz(neben);
    CWasserSchaden* d = s.neuer_schaden(true);

    d->setze_string(e_wo_s_so, CQString("500"));
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("100"));
    // The option of the other network does not count, the main network's does.
    neben->setze_bool(e_wn_b_optgrauguss, true);
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("100"));
    haupt->setze_bool(e_wn_b_optgrauguss, true);
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("500"));
    // With the option on, 500 stands for itself and 100 is read as 600, so the option changes the
    // reading of both codes.
    d->setze_string(e_wo_s_so, CQString("100"));
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("600"));
    // Steel has no breakdown option on the main network: subdivided reads plain.
    d->setze_string(e_wo_s_so, CQString("721"));
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("121"));
    // The reading is worked out on each call and not written back: 721 stays stored while it reads
    // as 121 without the steel option and as 721 with it.
    EXPECT_EQ(d->gib_schadensort_gespeichert(), QStringLiteral("721"));
    haupt->setze_bool(e_wn_b_optstahl, true);
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("721"));

    // Other years read the stored code.
    for (int jahr : {2010, 2013}) {
        CWasserStoerung t(CWasserSchluessel(99, CQString("123"), CQString("1"), jahr));
        t.setze_netz(haupt);
        CWasserSchaden* e = t.neuer_schaden(true);
        e->setze_string(e_wo_s_so, CQString("500"));
        EXPECT_EQ(e->gib_schadensort(), QStringLiteral("500")) << jahr;
    }
}

TEST_F(WasserSchaden, OhneHauptnetzBleibtDerCode)
{
    // A network outside the collection has no main network to read from.
    CWasserNetz einzeln(CWasserSchluessel(99, CQString("123"), CQString("9"), 2012));
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("9"), 2012));
    s.setze_netz(&einzeln);
    CWasserSchaden* d = s.neuer_schaden(true);
    d->setze_string(e_wo_s_so, CQString("500"));
    // Opened right before the call, so lines logged during the set-up are not counted. A missing
    // main network must not be logged as an error.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(d->gib_schadensort(), QStringLiteral("500"));
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("FEHLER")).isEmpty()) << log.zeilen.join('\n').toStdString();
}

TEST_F(WasserSchaden, GleicheLesartAendertNichts)
{
    CWasserNetz* haupt = netz("1", 2012);
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("1"), 2012));
    s.setze_netz(haupt);
    s.setze_bool(e_ws_b_DVGWrelevant, true);
    CWasserSchaden* d = s.neuer_schaden(true);
    d->setze_string(e_wo_s_so, CQString("500"));
    // In 2012 without options the stored 500 already reads as 100, so setting 100 changes nothing.
    // The setter goes by the reading, keeps 500 and leaves the state at 0 although the call is not
    // quiet.
    d->setze_schadensort(CQString("100"), false);
    EXPECT_EQ(d->gib_schadensort_gespeichert(), QStringLiteral("500"));
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    // A new code quietly stored does not check the fault either.
    d->setze_schadensort(CQString("110"), true);
    EXPECT_EQ(d->gib_schadensort_gespeichert(), QStringLiteral("110"));
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    // Not quiet: the fault is checked.
    d->setze_schadensursache(CQString("20"), false);
    EXPECT_NE(s.gib_pruefstatus(), 0);
}

TEST_F(WasserSchaden, NetzbestandBis2012UndAb2013)
{
    CWasserNetz* n = netz("1", 2012);
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("1"), 2012));
    CWasserSchaden* d = s.neuer_schaden(true);
    d->setze_string(e_wo_s_so, CQString("100"));
    // The conditions are added one at a time: no network gives no, a network without a quantity
    // gives no, and a quantity in column 41 makes location 100 part of the inventory.
    EXPECT_FALSE(d->ist_im_netzbestand());
    s.setze_netz(n);
    EXPECT_FALSE(d->ist_im_netzbestand());
    n->setze_double(41, 12.5);
    EXPECT_TRUE(d->ist_im_netzbestand());
    // Column 41 is still filled, but it does not answer for 190 or for an empty location.
    d->setze_string(e_wo_s_so, CQString("190"));
    EXPECT_FALSE(d->ist_im_netzbestand());
    d->setze_string(e_wo_s_so, CQString(""));
    EXPECT_FALSE(d->ist_im_netzbestand());

    // From 2013 without the 2013 records nothing is in the inventory.
    CWasserNetz* m = netz("1", 2013);
    CWasserStoerung t(CWasserSchluessel(99, CQString("123"), CQString("1"), 2013));
    t.setze_netz(m);
    CWasserSchaden* e = t.neuer_schaden(true);
    e->setze_string(e_wo_s_so, CQString("410"));
    // The expected value is taken from the network's own record, and a missing record means no.
    // Location 410 is looked up in the record from gib_dvgw_13fz, 110 in the one from
    // gib_dvgw_13so. The null test comes first because either record may be absent.
    EXPECT_EQ(e->ist_im_netzbestand(), m->gib_dvgw_13fz() && m->gib_dvgw_13fz()->hat_bestand(CQString("410")));
    e->setze_string(e_wo_s_so, CQString("110"));
    EXPECT_EQ(e->ist_im_netzbestand(), m->gib_dvgw_13so() && m->gib_dvgw_13so()->hat_bestand(CQString("110")));
}

TEST_F(WasserSchaden, FelderFolgenDerSperreDerStoerung)
{
    CWasserStoerung s;
    CWasserSchaden* d = s.neuer_schaden(true);
    Feld ort;
    Feld ursache;
    d->setze_so_interface(&ort);
    d->setze_su_interface(&ursache);
    // The lock reaches the fields inverted: not editable on the fault becomes write-protected on
    // the field, by way of the damage they are hooked to.
    s.setze_bearbeitbar(false);
    EXPECT_TRUE(ort.gesperrt);
    EXPECT_TRUE(ursache.gesperrt);
    s.setze_bearbeitbar(true);
    EXPECT_FALSE(ort.gesperrt);
    EXPECT_FALSE(ursache.gesperrt);
    // Both fields are declared after the fault and are destroyed before it, so they are unhooked
    // first and the damage keeps no pointer to them.
    d->setze_so_interface(nullptr);
    d->setze_su_interface(nullptr);
}

TEST_F(WasserSchaden, DvgwPruefungDerSchaeden)
{
    importiere_wasser_stoerregeln(CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"),
                                  CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"));
    CWasserNetz* n = netz("1", 2012);
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("1"), 2012));
    s.setze_netz(n);
    // Two damages without location and cause, so a broken rule has to be reported once per damage;
    // hence the counts of 2 below.
    s.neuer_schaden(true);
    s.neuer_schaden(true);

    // Not DVGW-relevant: passes with state 1 whatever the damages hold.
    CQString meldung;
    EXPECT_TRUE(s.pruefe_schaeden(meldung));
    EXPECT_EQ(s.gib_pruefstatus(), 1);
    EXPECT_TRUE(meldung.isEmpty());

    s.setze_bool(e_ws_b_DVGWrelevant, true);
    EXPECT_FALSE(s.pruefe_schaeden(meldung));
    EXPECT_EQ(s.gib_pruefstatus(), 2);
    EXPECT_EQ(QString(meldung).count(QStringLiteral("DVGW10 : ")), 2);
    EXPECT_EQ(QString(meldung).count(QStringLiteral("DVGW20 : ")), 2);

    // A fitting with cause 20 breaks the cause rule, with cause 60 not.
    CWasserStoerung t(CWasserSchluessel(99, CQString("123"), CQString("1"), 2012));
    t.setze_netz(n);
    t.setze_bool(e_ws_b_DVGWrelevant, true);
    CWasserSchaden* d = t.neuer_schaden(true);
    d->setze_string(e_wo_s_so, CQString("300"));
    d->setze_string(e_wo_s_su, CQString("20"));
    CQString text;
    t.pruefe_dvgw_schaeden(text);
    EXPECT_TRUE(QString(text).contains(QStringLiteral("DVGW20 : ")));
    d->setze_string(e_wo_s_su, CQString("60"));
    // Cleared so that the DVGW20 message of the first run is not found again.
    text.clear();
    t.pruefe_dvgw_schaeden(text);
    EXPECT_FALSE(QString(text).contains(QStringLiteral("DVGW20 : ")));
}

// A known location whose component the network does not hold.
TEST_F(WasserSchaden, DvgwOrtNichtImNetzbestand)
{
    registriere_wasser_einstellungen();
    // The catalog path is static, so the old one is kept and put back at the end for later tests.
    const CQString alte_datei = CWasserInfoBasis::gib_katalogdatei();
    CWasserInfoBasis::setze_katalogdatei(
        CQString(QString::fromStdString(orvesta::test::quellpfad("support/wasser_statistik.inf"))));
    CWasserInfoBasis::lese_alle_gruppen();
    importiere_wasser_stoerregeln(CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"),
                                  CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"));
    CWasserNetz* n = netz("1", 2012);
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("1"), 2012));
    s.setze_netz(n);
    s.setze_bool(e_ws_b_DVGWrelevant, true);
    CWasserSchaden* d = s.neuer_schaden(true);
    // Location and cause are both set to known codes while column 41 is still unset, so the
    // inventory rule DVGW11 is what remains to fire.
    d->setze_string(e_wo_s_so, CQString("100"));
    d->setze_string(e_wo_s_su, CQString("10"));
    CQString text;
    EXPECT_FALSE(s.pruefe_dvgw_schaeden(text));
    EXPECT_TRUE(QString(text).startsWith(QStringLiteral("DVGW11 : "))) << text.toStdString();
    // %1 is the placeholder of QString::arg; finding it would mean the message went out without
    // its value.
    EXPECT_FALSE(QString(text).contains(QStringLiteral("%1")));
    n->setze_double(41, 3.0);
    text.clear();
    EXPECT_TRUE(s.pruefe_dvgw_schaeden(text)) << text.toStdString();
    // A failed EXPECT does not leave the test, so the path is put back in that case too.
    CWasserInfoBasis::setze_katalogdatei(alte_datei);
}

}  // namespace
