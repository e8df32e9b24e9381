/*
 * Exercises the fault object CStoerung through its getters: what the default, two-argument and
 * copy constructors leave behind, how the lists of fault locations and supply stages are numbered,
 * searched and sorted, and when checks notify an observer. Several tests set a global setting
 * first, such as the customer number, and build the object afterwards, because the constructors
 * read those settings. Sub-records are created through the fault's own factory methods, so
 * ownership is tested by comparing owner pointers and by destroying one fault while another lives
 * on. Settings and the global fault list outlive a single object, which is why some tests put them
 * back at the end.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/spannungseinbruch.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// TEST_F pastes the fixture name into the name of a generated class, so a qualified name cannot be
// used there. Deriving a class with the plain name makes the shared fixture usable.
class StoerungTest : public stoerung_test::StoerungTest {};

using Text = std::function<CQString(const CStoerung&)>;

TEST_F(StoerungTest, DefaultsOfTheDefaultConstructor)
{
    CStoerung st;
    EXPECT_EQ(st.gib_item_id(), -1);
    EXPECT_EQ(st.gib_iddatenbank(), -1);
    // The same number turns up as the default of integer, unsigned and floating-point fields
    // alike, whereas the ids start at -1. Code that tests for an untouched field has to use the
    // right one of the two.
    EXPECT_EQ(st.gib_protokollaktion(), 99999999);
    EXPECT_EQ(st.gib_ereignisart(), "0");
    EXPECT_TRUE(st.gib_einsatz().empty());
    EXPECT_TRUE(st.gib_te().ist_ungueltig());
    EXPECT_FALSE(st.ist_b_delete());
    EXPECT_FALSE(st.ist_datengelesen());
    EXPECT_TRUE(st.ist_schreibgeschuetzt());
    EXPECT_TRUE(st.ist_schreibrechte());
    EXPECT_TRUE(st.ist_vdnrelevant());
    EXPECT_FALSE(st.ist_closed());
    EXPECT_TRUE(st.ist_start_mit_VU());
    EXPECT_TRUE(st.ist_hg_verwendet());
    EXPECT_EQ(st.gib_vadroideinsatz(), -1);
    EXPECT_EQ(st.gib_km_vudauer(), -1);
    EXPECT_EQ(st.gib_anzahl_awe(), 99999999u);
    EXPECT_EQ(st.gib_vadroausfall(), 99999999.0);
    EXPECT_EQ(st.gib_fortimpedanz(), 99999999.0);
    EXPECT_EQ(st.gib_murvask_zwangslage(), 99999999);
    EXPECT_EQ(st.gib_pruefungstiefe(), 0);
    EXPECT_FALSE(st.ist_eca_relevant());
    EXPECT_EQ(st.gib_meldung(), nullptr);
    // Compared as a whole map, so an extra or absent key fails too. The default constructor fills
    // keys 0 to 3 with true, unlike the two-argument constructor, which the NewFault test expects
    // to give keys 0 to 4 with false.
    const std::map<int, bool> alle_wahr{{0, true}, {1, true}, {2, true}, {3, true}};
    EXPECT_EQ(st.gib_pruefstatus_vek(), alle_wahr);
    for (int i = 0; i < CStoerung::ANZAHL_FORMULAR_LINKS; ++i) EXPECT_EQ(st.gib_formular_link(i), nullptr);
    // Empty texts and null texts.
    EXPECT_FALSE(st.gib_bemerkung().isNull());
    EXPECT_FALSE(st.gib_hr_NB().isNull());
    EXPECT_FALSE(st.gib_kokrs_bez().isNull());
    EXPECT_FALSE(st.gib_verursacher().isNull());
    // A null text also counts as empty in Qt, so isEmpty() could not tell these fields from the
    // ones above. Only isNull() separates them.
    EXPECT_TRUE(st.gib_userpruefung().isNull());
    EXPECT_TRUE(st.gib_kommentar_ko().isNull());
    EXPECT_TRUE(st.gib_murvask_erddauer().isNull());
    EXPECT_TRUE(st.gib_fehlerorte().empty());
    EXPECT_TRUE(st.gib_versorgungsstufen().empty());
}

TEST_F(StoerungTest, CustomerVersionTexts)
{
    struct Fall {
        unsigned kunde;
        Text text;
        bool leer;  // empty (not null) text
    };
    // Each row pairs a customer number with one getter. Several getters appear twice to show both
    // outcomes: gib_bemerkung3 is empty but not null for customer 5 and null for customer 6.
    // Wrapping the result in CQString gives every lambda the return type that Text asks for.
    for (const Fall& f : {Fall{0, [](const CStoerung& s) { return CQString(s.gib_bemerkung2()); }, false}, Fall{0, [](const CStoerung& s) { return CQString(s.gib_leitsystem()); }, false},
                          Fall{3, [](const CStoerung& s) { return CQString(s.gib_bemerkung2()); }, true}, Fall{3, [](const CStoerung& s) { return CQString(s.gib_leitsystem()); }, true},
                          Fall{1, [](const CStoerung& s) { return CQString(s.gib_vadromitarbeiter()); }, true}, Fall{0, [](const CStoerung& s) { return CQString(s.gib_vadromitarbeiter()); }, false},
                          Fall{2, [](const CStoerung& s) { return CQString(s.gib_murvask_kuppel()); }, true}, Fall{20, [](const CStoerung& s) { return CQString(s.gib_netzbereich()); }, true},
                          Fall{20, [](const CStoerung& s) { return CQString(s.gib_murvask_meldestelle()); }, true},
                          Fall{6, [](const CStoerung& s) { return CQString(s.gib_suldrakkeyuw()); }, true}, Fall{24, [](const CStoerung& s) { return CQString(s.gib_mostatus()); }, true},
                          Fall{24, [](const CStoerung& s) { return CQString(s.gib_motext()); }, true}, Fall{1, [](const CStoerung& s) { return CQString(s.gib_motext()); }, false},
                          Fall{2, [](const CStoerung& s) { return CQString(s.gib_droenmel_betriebsstelle()); }, true},
                          Fall{5, [](const CStoerung& s) { return CQString(s.gib_bemerkung3()); }, true}, Fall{6, [](const CStoerung& s) { return CQString(s.gib_bemerkung3()); }, false}}) {
        // Has to come before the construction, since the choice between a null and an empty text
        // is made there.
        kunde(f.kunde);
        CStoerung st;
        const CQString t = f.text(st);
        EXPECT_TRUE(t.isEmpty());
        // isEmpty() holds for both kinds of text, so this line carries the real distinction. The
        // customer number is streamed out because a failure inside the loop would not otherwise
        // show its row.
        EXPECT_EQ(!t.isNull(), f.leer) << f.kunde;
    }
    // Customer 0 gives a null gib_leitsystem in the table above, so a non-null text below can come
    // only from the Austria setting. That setting is switched off before the text is read, which
    // shows that the constructor decided it.
    kunde(0);
    setze_oesterreich(true);
    CStoerung at;
    setze_oesterreich(false);
    EXPECT_FALSE(at.gib_leitsystem().isNull());
}

TEST_F(StoerungTest, StageGroupingFollowsTheSetting)
{
    setze_versorgungsmodus_us(false);
    EXPECT_EQ(CStoerung().gib_vu_gruppiert_nach_stationen(), 1u);
    // The two-argument constructor is tried as well, because both constructors must honour the
    // setting.
    EXPECT_EQ(CStoerung(1, 2).gib_vu_gruppiert_nach_stationen(), 1u);
    setze_versorgungsmodus_us(true);
    EXPECT_EQ(CStoerung().gib_vu_gruppiert_nach_stationen(), 2u);
    CStoerung st;
    // Overrides the value 2 taken from the setting for this one object: the getter falls back to 1
    // and both queries turn false while the setting itself stays on.
    st.setze_vu_gruppiert(false);
    EXPECT_EQ(st.gib_vu_gruppiert_nach_stationen(), 1u);
    EXPECT_FALSE(st.ist_vu_gruppiert());
    EXPECT_FALSE(st.ist_vu_gruppierung_offen());
}

TEST_F(StoerungTest, NewFault)
{
    struct Fall {
        unsigned kunde;
        int modus;
        int unterbrechung;
    };
    // The interruption value is 0 for modes 1 and 3 under customer 0. Mode 0 keeps 99999999, and
    // so does mode 1 under customer 2, so both mode and customer take part in the choice.
    for (const Fall& f : {Fall{0, 1, 0}, Fall{0, 3, 0}, Fall{0, 0, 99999999}, Fall{2, 1, 99999999}}) {
        kunde(f.kunde);
        CStoerung st(f.modus, 4);
        EXPECT_EQ(st.gib_unterbrechung(), f.unterbrechung) << f.kunde << " " << f.modus;
        EXPECT_EQ(st.gib_erfassungsmodus(), f.modus);
        EXPECT_EQ(st.schluessel().spgruppe, 4);
    }
    kunde(0);
    CStoerung st(1, 4);
    const std::map<int, bool> alle_falsch{{0, false}, {1, false}, {2, false}, {3, false}, {4, false}};
    EXPECT_EQ(st.gib_pruefstatus_vek(), alle_falsch);
    EXPECT_EQ(st.gib_murvask_cbekanntgabe(), 2);
    // Under the same customer 0 the default constructor leaves this text and the next two null, so
    // the two constructors must not be merged without keeping that difference.
    EXPECT_FALSE(st.gib_bemerkung2().isNull());
    EXPECT_FALSE(st.gib_leitsystem().isNull());
    EXPECT_FALSE(st.gib_murvask_erddauer().isNull());
    EXPECT_TRUE(st.gib_userpruefung().isNull());
    EXPECT_TRUE(st.gib_vadrofomess().isNull());
    EXPECT_TRUE(st.gib_kommentar_ko().isNull());
}

TEST_F(StoerungTest, CopyIsANewFaultWithDeepSubRecords)
{
    CStoerung quelle(1, 2);
    quelle.schluessel().jahr = 2022;
    quelle.setze_o(CQString("0815"));
    // Both ids are set to a real value so that the -1 expected in the copy proves a reset.
    quelle.setze_iddatenbank(55);
    quelle.setze_id(55);
    quelle.setze_ta(CZeitVDN(1, 2, 2022, 3, 4, 5, 0));
    quelle.setze_te(CZeitVDN(1, 2, 2022, 5, 4, 5, 0));
    quelle.setze_zeitersteaenderung(CZeitVDN(1, 1, 2022, 0, 0, 0, 0));
    quelle.setze_zeitletzteaenderung(CZeitVDN(2, 1, 2022, 0, 0, 0, 0));
    quelle.setze_kommentar_ko(QStringLiteral("Kommentar"));
    quelle.setze_vadrofomess(CQString("FO"));
    quelle.setze_vadrol2(true);
    quelle.setze_bemerkung(CQString("B"));
    quelle.setze_anlass_edfs("A1");
    quelle.setze_pruefungstiefe(4);
    quelle.setze_schreibstatus(true);
    quelle.gib_pruefstatus_vek()[0] = true;
    quelle.gib_smartmeter_vu_ids().push_back(9);
    quelle.gib_historie().push_back(CHistorieEintrag());
    quelle.gib_dokumente().first << "a.pdf";
    // This null entry is only a filler to make the list non-empty. It is taken out again at the
    // end of the test, before quelle is destroyed.
    quelle.gib_schutz().push_back(nullptr);
    // The test only compares link 3 of the copy with null, so here it needs nothing more than a
    // non-null pointer.
    quelle.setze_formular_link(3, reinterpret_cast<CEingabeInterface*>(&quelle));
    quelle.setze_gg(netz(12, 1, 2022));
    // Gives the locations the values 10, 11 and 12, so that a copy in the wrong order would be
    // noticed.
    for (int i = 0; i < 3; ++i) quelle.neuer_fehlerort(true)->setze_ltg(10 + i);
    // Only this location has a database id, so the later check for -1 at index 1 shows that the
    // copy does not take it over.
    quelle.gib_fehlerorte()[1]->setze_iddatenbank(99);
    quelle.neue_versorgungsstufe(true)->setze_anz_unterbr_kunden_direkt(7);

    // Held on the heap so that the copy can be destroyed while its source is still in use.
    auto kopie = std::make_unique<CStoerung>(quelle);
    EXPECT_EQ(kopie->gib_item_id(), -1);
    EXPECT_FALSE(kopie->ist_in_datenbank());
    EXPECT_EQ(kopie->gib_o(), QStringLiteral("0815"));
    EXPECT_EQ(kopie->schluessel().jahr, 2022u);
    EXPECT_EQ(kopie->gib_ta(), quelle.gib_ta());
    EXPECT_EQ(kopie->gib_te(), quelle.gib_te());
    // The time of the last change is copied, but the time of the first change is not.
    EXPECT_EQ(kopie->gib_zeitletzteaenderung(), quelle.gib_zeitletzteaenderung());
    EXPECT_TRUE(kopie->gib_zeitersteaenderung().ist_ungueltig());
    EXPECT_TRUE(kopie->gib_kommentar_ko().isNull());
    EXPECT_TRUE(kopie->gib_vadrofomess().isNull());
    EXPECT_TRUE(kopie->ist_vadrol2());
    EXPECT_EQ(kopie->gib_bemerkung(), QStringLiteral("B"));
    EXPECT_TRUE(kopie->gib_anlass_edfs().empty());
    EXPECT_EQ(kopie->gib_pruefungstiefe(), 0);
    // Differs from a default-constructed fault, which reports false here.
    EXPECT_TRUE(kopie->ist_datengelesen());
    EXPECT_TRUE(kopie->ist_schreibgeschuetzt());
    // The copy starts with no check status at all, neither the all-true map of the default
    // constructor nor the all-false one of the two-argument constructor.
    EXPECT_TRUE(kopie->gib_pruefstatus_vek().empty());
    EXPECT_TRUE(kopie->gib_smartmeter_vu_ids().empty());
    EXPECT_TRUE(kopie->gib_historie().empty());
    EXPECT_TRUE(kopie->gib_dokumente().first.isEmpty());
    EXPECT_TRUE(kopie->gib_schutz().empty());
    EXPECT_EQ(kopie->gib_formular_link(3), nullptr);
    // The network object is dropped while its number 12, the first argument of netz() above,
    // survives in the copy.
    EXPECT_FALSE(kopie->gib_gg());
    EXPECT_EQ(kopie->gib_netzid(), 12);

    ASSERT_EQ(kopie->gib_fehlerorte().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const CVDNFehlerort* fe = kopie->gib_fehlerorte()[i];
        // Different addresses together with the new owner show a deep copy: each location is a
        // separate record that points back to the copy instead of to quelle.
        EXPECT_NE(fe, quelle.gib_fehlerorte()[i]);
        EXPECT_EQ(fe->gib_eigentuemer(), kopie.get());
        EXPECT_EQ(fe->gib_ltg(), static_cast<int32_t>(10 + i));
        EXPECT_EQ(fe->gib_iddatenbank(), -1);
    }
    ASSERT_EQ(kopie->gib_versorgungsstufen().size(), 1u);
    const CVersorgungsstufen* vu = kopie->gib_versorgungsstufen()[0];
    EXPECT_NE(vu, quelle.gib_versorgungsstufen()[0]);
    EXPECT_EQ(vu->gib_eigentuemer(), kopie.get());
    EXPECT_EQ(vu->gib_stoerung(), kopie.get());
    EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_EQ(vu->gib_nr(), 1);

    // Destroying the copy first would take the source's records with it if the two shared them.
    // The reads below then show that quelle still has its three locations and its stage, with
    // itself as owner.
    kopie.reset();
    ASSERT_EQ(quelle.gib_fehlerorte().size(), 3u);
    EXPECT_EQ(quelle.gib_fehlerorte()[2]->gib_ltg(), 12);
    EXPECT_EQ(quelle.gib_fehlerorte()[2]->gib_eigentuemer(), &quelle);
    EXPECT_EQ(quelle.gib_versorgungsstufen()[0]->gib_eigentuemer(), &quelle);
    quelle.gib_schutz().clear();
}

TEST_F(StoerungTest, CopyUnderCustomerVersions)
{
    kunde(24);
    CStoerung q24;
    q24.setze_murvask_kuppel(CQString("K"));
    q24.setze_mostatus(CQString("M"));
    CStoerung k24(q24);
    EXPECT_TRUE(k24.gib_murvask_kuppel().isEmpty());
    EXPECT_FALSE(k24.gib_murvask_kuppel().isNull());
    EXPECT_EQ(k24.gib_mostatus(), QStringLiteral("M"));
    kunde(10);
    // Copies the same source under another customer, with the opposite result: customer 24 empties
    // the first text and keeps the second, customer 10 does the reverse. The copy constructor
    // therefore goes by the customer set at the time of copying, not by the one under which the
    // source was built.
    CStoerung k10(q24);
    EXPECT_TRUE(k10.gib_mostatus().isEmpty());
    EXPECT_EQ(k10.gib_murvask_kuppel(), QStringLiteral("K"));
}

TEST_F(StoerungTest, OwnedSubRecordsAndServicesAreUsed)
{
    {
        CStoerung st;
        CAuftrag* auftrag = st.neuer_auftrag();
        CSpannungseinbruch* einbruch = st.neuer_spgeinbruch();
        CStoerung kopie(st);
        ASSERT_EQ(kopie.gib_anzahl_auftraege(), 1u);
        ASSERT_EQ(kopie.gib_spannungseinbrueche().size(), 1u);
        EXPECT_NE(kopie.gib_auftraege()[0], auftrag);
        EXPECT_EQ(kopie.gib_auftraege()[0]->gib_stoerung(), &kopie);
        EXPECT_NE(kopie.gib_spannungseinbrueche()[0], einbruch);
        EXPECT_EQ(kopie.gib_spannungseinbrueche()[0]->gib_stoerung(), &kopie);
        // Must be an ASSERT, as the pointer is dereferenced below.
        ASSERT_NE(kopie.gib_anlass1(), nullptr);
        EXPECT_NE(kopie.gib_anlass1(), st.gib_anlass1());
        EXPECT_EQ(kopie.gib_anlass1()->gib_eigentuemer(), &kopie);
    }
    // The orders, dips and cause entries go with their faults (the leak
    // check of the sanitized tree sees them).
}

TEST_F(StoerungTest, RemovalOfAForeignEntryThrows)
{
    CStoerung a;
    CStoerung b;
    CVDNFehlerort* fremd = b.neuer_fehlerort(true);
    a.neuer_fehlerort(true);
    // A try block instead of EXPECT_THROW, because the type, method name and text of the error are
    // checked too. ADD_FAILURE is reached only if nothing is thrown.
    try {
        a.entferne_fehlerort(fremd, true);
        ADD_FAILURE();
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_methode(), QStringLiteral("entferne_fehlerort"));
        EXPECT_EQ(f.gib_text(), QStringLiteral("Fehlerort ist nicht in Liste enthalten"));
    }
    // The failed removal must leave both lists as they were, the caller's and the real owner's.
    EXPECT_EQ(a.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(b.gib_fehlerorte().size(), 1u);
    CVersorgungsstufen* vu = b.neue_versorgungsstufe(true);
    try {
        a.entferne_versorgungsstufe(vu, true);
        ADD_FAILURE();
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_methode(), QStringLiteral("entferne_versorgungsstufe"));
        EXPECT_EQ(f.gib_text(), QStringLiteral("Versorgungsstufe ist nicht in Liste enthalten"));
    }
    EXPECT_EQ(b.gib_versorgungsstufen().size(), 1u);
}

TEST_F(StoerungTest, ChecksRunUnlessSuppressed)
{
    // Each VDN check ends by telling the observer the check status.
    struct Beobachter : CStoerungsBeobachter {
        explicit Beobachter(const CStoerung& s) : st(s) {}
        const CStoerung& st;
        int vdn = 0;
        // Starts at -1 so that "no check has seen a stage" stays distinct from 0, the number of a
        // stage that has not been numbered yet.
        int nr_bei_pruefung = -1;
        void zeige_pruefstatus(int) override
        {
            ++vdn;
            // The newest stage is at the back of the list, so this records the number it has at
            // the moment of the check.
            if (!st.gib_versorgungsstufen().empty()) nr_bei_pruefung = st.gib_versorgungsstufen().back()->gib_nr();
        }
        // ... and each full run by telling the result.
        int voll = 0;
        void zeige_pruefergebnis(const std::map<int, bool>&) override { ++voll; }
    };
    CStoerung st;
    Beobachter b(st);
    st.setze_beobachter(&b);
    // References, not copies, so the short names follow the counters as the observer is called.
    const int& vdn = b.vdn;
    const int& nr_bei_pruefung = b.nr_bei_pruefung;
    const int& voll = b.voll;
    // The argument false lets the check run and true suppresses it, hence one call after this line
    // and still one after the next.
    CVDNFehlerort* fe = st.neuer_fehlerort(false);
    EXPECT_EQ(vdn, 1);
    st.neuer_fehlerort(true);
    EXPECT_EQ(vdn, 1);
    CVersorgungsstufen* vu = st.neue_versorgungsstufe(false);
    EXPECT_EQ(vdn, 2);
    EXPECT_EQ(nr_bei_pruefung, 0);  // the check sees the stage before it is numbered
    EXPECT_EQ(vu->gib_nr(), 1);
    // Removing a location triggers a full run, counted in voll, whereas adding one is counted in
    // vdn.
    st.entferne_fehlerort(fe, false);
    EXPECT_EQ(voll, 1);
    st.entferne_versorgungsstufe(vu, true);
    EXPECT_EQ(voll, 1);
}

TEST_F(StoerungTest, StageNumbersAreNotReused)
{
    CStoerung st;
    CVersorgungsstufen* s1 = st.neue_versorgungsstufe(true);
    CVersorgungsstufen* s2 = st.neue_versorgungsstufe(true);
    CVersorgungsstufen* s3 = st.neue_versorgungsstufe(true);
    EXPECT_EQ(s1->gib_nr(), 1);
    EXPECT_EQ(s3->gib_nr(), 3);
    st.entferne_versorgungsstufe(s2, true);
    // Two stages are left at this point, so a number taken from the list size would be 3 and
    // collide with s3. The gap at 2 is not filled either.
    EXPECT_EQ(st.neue_versorgungsstufe(true)->gib_nr(), 4);
    EXPECT_EQ(s3->gib_nr(), 3);
    EXPECT_TRUE(st.hat_versorgungsstufe_nr(4));
    EXPECT_FALSE(st.hat_versorgungsstufe_nr(2));
    EXPECT_EQ(st.gib_versorgungsstufe_zu_nr(3), s3);
}

TEST_F(StoerungTest, LocationLookups)
{
    CStoerung st;
    EXPECT_EQ(st.gib_fehlerort_nr(1), nullptr);
    EXPECT_EQ(st.gib_ausfallart_erster_fehlerort(), 99999999);
    // A null pointer gives 0 while the list is empty and 1 as soon as there is a location.
    EXPECT_EQ(st.gib_fehlerort_position(nullptr), 0);
    CVDNFehlerort* a = st.neuer_fehlerort(true);
    a->setze_ausfallart(100000003);
    EXPECT_EQ(st.gib_fehlerort_position(nullptr), 1);
    CVDNFehlerort* b = st.neuer_fehlerort(true);
    // Numbers start at 1, so with two locations both 0 and 3 lie outside the range and give null.
    EXPECT_EQ(st.gib_fehlerort_nr(0), nullptr);
    EXPECT_EQ(st.gib_fehlerort_nr(2), b);
    EXPECT_EQ(st.gib_fehlerort_nr(3), nullptr);
    EXPECT_EQ(st.gib_fehlerort_position(b), 2);
    EXPECT_TRUE(st.ist_erster_fehlerort(a));
    EXPECT_FALSE(st.ist_erster_fehlerort(b));
    EXPECT_EQ(st.gib_ausfallart_erster_fehlerort(), 100000003);

    CFe_base basis(nullptr);
    basis.setze_ltg(24);
    // Takes over a plain base object by appending a new entry: the list grows from two to three,
    // and the entry carries the value 24 and belongs to st.
    st.uebernimm_fehlerorte({&basis});
    ASSERT_EQ(st.gib_fehlerorte().size(), 3u);
    EXPECT_EQ(st.gib_fehlerorte()[2]->gib_ltg(), 24);
    EXPECT_EQ(st.gib_fehlerorte()[2]->gib_eigentuemer(), &st);
}

TEST_F(StoerungTest, SortedStagesAndTimeGroups)
{
    CStoerung st(0, 2);
    // All times lie on the same day, so only hours and minutes matter for the order.
    auto stufe = [&](int h1, int m1, int h2, int m2) {
        CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
        v->setze_beginn_direkt(CZeitVDN(1, 3, 2022, h1, m1, 0, 0));
        v->setze_ende_direkt(CZeitVDN(1, 3, 2022, h2, m2, 0, 0));
        return v;
    };
    CVersorgungsstufen* x = stufe(10, 0, 10, 30);
    CVersorgungsstufen* y = stufe(10, 0, 10, 30);
    CVersorgungsstufen* lang = stufe(9, 0, 12, 0);
    const std::vector<CVersorgungsstufen*> sortiert = st.gib_versorgungsstufen_sortiert();
    // The stage lang comes first although it was created last. x and y have equal times and keep
    // their order of creation.
    EXPECT_EQ(sortiert, (std::vector<CVersorgungsstufen*>{lang, x, y}));
    EXPECT_EQ(st.gib_versorgungsstufe_sortiert_nr(1), lang);
    EXPECT_EQ(st.gib_versorgungsstufe_sortiert_nr(4), nullptr);
    // Both position methods count from 1 but over different orders: x is second in the sorted
    // list, while lang is third in the order of creation.
    EXPECT_EQ(st.gib_versorgungsstufe_sortiert_position(x), 2u);
    EXPECT_EQ(st.gib_versorgungsstufe_position(lang), 3u);
    EXPECT_EQ(st.gib_versorgungsstufen_zeitgruppe(1), std::vector<CVersorgungsstufen*>{lang});
    // Stages with the same beginning and end share a group, and groups are numbered along the
    // sorted order: lang is group 1, x and y together are group 2, and group 3 is empty.
    EXPECT_EQ(st.gib_versorgungsstufen_zeitgruppe(2), (std::vector<CVersorgungsstufen*>{x, y}));
    EXPECT_TRUE(st.gib_versorgungsstufen_zeitgruppe(3).empty());

    // A stage that does not count belongs to no group and separates none.
    CVersorgungsstufen* zwischen = stufe(9, 30, 11, 0);
    // With 9:30 to 11:00 this stage would sort between lang and x and form group 2 itself, pushing
    // x and y to group 3. Marked as not relevant, it leaves the numbering alone.
    zwischen->setze_vdnrelevant(false);
    EXPECT_EQ(st.gib_versorgungsstufen_zeitgruppe(2), (std::vector<CVersorgungsstufen*>{x, y}));

    CStoerung andere;
    // A stage that is not found gives 0 if the list has entries, but the largest 32-bit unsigned
    // value if the list is empty. Callers have to reckon with both.
    EXPECT_EQ(st.gib_versorgungsstufe_position(andere.neue_versorgungsstufe(true)), 0u);
    CStoerung leer;
    EXPECT_EQ(leer.gib_versorgungsstufe_position(x), 4294967295u);
    EXPECT_EQ(leer.gib_versorgungsstufe_sortiert_position(x), 4294967295u);
    EXPECT_TRUE(leer.gib_versorgungsstufen_zeitgruppe(1).empty());
}

TEST_F(StoerungTest, DestroyedFaultLeavesTheListInEveryMode)
{
    for (int modus : {0, 1, 2}) {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        auto st = std::make_unique<CStoerung>();
        CStoerung bleibt;
        // The global list holds plain pointers, so the destructor has to take its own entry out or
        // a dangling one would remain. The second fault shows that only the destroyed one goes.
        gib_alle_stoerungen() = {st.get(), &bleibt};
        st.reset();
        ASSERT_EQ(gib_alle_stoerungen().size(), 1u) << modus;
        EXPECT_EQ(gib_alle_stoerungen()[0], &bleibt);
        gib_alle_stoerungen().clear();
    }
    // The session variables are a singleton, so the last mode of the loop would otherwise carry
    // over into later tests.
    CSessionVars::gib_instanz().setze_modus_wert(1);
}

TEST_F(StoerungTest, ItemInterface)
{
    CStoerung st;
    st.setze_o(CQString("17"));
    st.setze_iddatenbank(4);
    // Differs from the database id on purpose: the item id expected below is 4, so it comes from
    // setze_iddatenbank and not from setze_id.
    st.setze_id(3);
    CItemInterface& item = st;
    EXPECT_EQ(item.gib_item_id(), 4);
    EXPECT_EQ(item.gib_item_text(), QStringLiteral("17"));
    // Compares addresses: the interface hands out the fault's own key, not a copy of it.
    EXPECT_EQ(item.gib_item_schluessel(), &st.schluessel());
    EXPECT_NE(dynamic_cast<CStoerung*>(&item), nullptr);
}

}  // namespace
