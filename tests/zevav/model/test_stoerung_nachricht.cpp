/*
 * Tests that a CStoerung keeps its state when it is written to an o2_zevav::MStoerung and read
 * back. The message has two halves, b and st, and the helpers schreibe and lies move both of them.
 * Round trips start from the filled message of volle_nachricht() or from a fault built by hand.
 * Other tests read into a fault that already has content, to pin down what is replaced, what is
 * refilled in place and what stays. The counter zerstoert is shared by the whole file, so the
 * fixture resets it before each test.
 */
#include "tests/zevav/model/nachricht_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nachricht_test::fuelle_alle;
using nachricht_test::leere_felder;
using nachricht_test::unterschiede;

namespace {

// Raised by the destructors of the four Zaehl types below. It lives at file scope because the
// objects are deleted inside CStoerung, where a test has no other handle on them.
int zerstoert = 0;

// The fault holds its entries through base class pointers; the overridden destructor is reached
// through them as well, so a delete inside the fault is counted.
struct ZaehlFehlerort : CVDNFehlerort {
    using CVDNFehlerort::CVDNFehlerort;
    ~ZaehlFehlerort() override { ++zerstoert; }
};
struct ZaehlStufe : CVersorgungsstufen {
    using CVersorgungsstufen::CVersorgungsstufen;
    ~ZaehlStufe() override { ++zerstoert; }
};
struct ZaehlBasisVu : CVu_base {
    using CVu_base::CVu_base;
    ~ZaehlBasisVu() override { ++zerstoert; }
};
struct ZaehlBasisFe : CFe_base {
    using CFe_base::CFe_base;
    ~ZaehlBasisFe() override { ++zerstoert; }
};

class StoerungNachrichtTest : public stoerung_test::StoerungTest {
protected:
    // The test framework builds a new fixture for each test, so objects destroyed by an earlier
    // test do not count in the next one.
    StoerungNachrichtTest() { zerstoert = 0; }
};

// Both halves are needed: each call fills only the sub-message it is given. The mutable_ accessors
// create the halves, so they are present even for an empty fault.
void schreibe(const CStoerung& st, o2_zevav::MStoerung& m)
{
    st.schreibe_in_nachricht(*m.mutable_b());
    st.schreibe_in_nachricht(*m.mutable_st());
}

// For a half that is absent, b() and st() return the default instance, so an empty message is read
// as default values and does not fail.
void lies(CStoerung& st, const o2_zevav::MStoerung& m)
{
    st.lese_aus_nachricht(m.b());
    st.lese_aus_nachricht(m.st());
}

// The protection and dip rows need the table description; without one here
// they are neither sent nor taken (their round trip is a server test).
o2_zevav::MStoerung ohne_zeilen(o2_zevav::MStoerung m)
{
    // The parameter is a copy, so the caller's message keeps its rows.
    o2_zevav::MCStoerung& st = *m.mutable_st();
    st.clear_fschutz();
    st.clear_fspannungseinbrueche();
    // The _gesendet flags go together with their lists; a flag left behind would announce rows
    // that the message does not hold.
    st.clear_fschutz_gesendet();
    st.clear_fspannungseinbrueche_gesendet();
    st.clear_fauftraege();
    st.clear_fauftraege_gesendet();
    return m;
}

// Compared as a whole vector with the result of leere_felder, so order counts as well as content.
// A field that the writer forgets would turn up as an extra path.
const std::vector<std::string> ZEILENFELDER = {"st.fschutz",          "st.fspannungseinbrueche",
                                               "st.fschutz_gesendet", "st.fspannungseinbrueche_gesendet",
                                               "st.fauftraege",       "st.fauftraege_gesendet"};

// A message with content in its fields except the row lists. The key is set by hand with plausible
// values, among them a non-ASCII utility number and the year 2023 that a test checks later.
o2_zevav::MStoerung volle_nachricht()
{
    o2_zevav::MStoerung m;
    int zaehler = 0;
    fuelle_alle(m, zaehler, {"MCSchluessel"});
    o2_zevav::MCSchluessel& s = *m.mutable_b()->mutable_fschluessel();
    s.set_spgruppe(2);
    s.set_sternpunkt(1);
    s.set_evunummer("Süd 1");
    s.set_netz_nr("N4");
    s.set_netzart(1);
    s.set_erdseil(1);
    s.set_erdschluss(1);
    s.set_jahr(2023);
    return ohne_zeilen(m);
}

}  // namespace

// The way is message, fault, message, so reader and writer are tested together. An empty
// difference text means that both messages agree.
TEST_F(StoerungNachrichtTest, EveryFieldSurvivesInItsOwnField)
{
    const o2_zevav::MStoerung hin = volle_nachricht();
    CStoerung st;
    lies(st, hin);
    o2_zevav::MStoerung zurueck;
    schreibe(st, zurueck);
    EXPECT_EQ(unterschiede(hin, zurueck), "");
    EXPECT_EQ(leere_felder(zurueck), ZEILENFELDER);

    // The counts are asserted first because the owner loops below would pass on empty lists
    // without testing anything.
    ASSERT_EQ(st.gib_fehlerorte().size(), 2u);
    ASSERT_EQ(st.gib_versorgungsstufen().size(), 2u);
    ASSERT_EQ(st.gib_basisvu().size(), 2u);
    ASSERT_EQ(st.gib_basisfe().size(), 2u);
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) EXPECT_EQ(fe->gib_eigentuemer(), &st);
    for (const CVersorgungsstufen* vs : st.gib_versorgungsstufen()) EXPECT_EQ(vs->gib_eigentuemer(), &st);
    for (const CVu_base* vu : st.gib_basisvu()) EXPECT_EQ(vu->gib_eigentuemer(), &st);
    for (const CFe_base* fe : st.gib_basisfe()) EXPECT_EQ(fe->gib_eigentuemer(), &st);
    EXPECT_EQ(st.gib_anlass1()->gib_eigentuemer(), &st);
    EXPECT_EQ(st.gib_iddatenbank(), hin.st().fiddatenbank());
    EXPECT_EQ(st.gib_o(), QString::fromStdString(hin.b().fo()));
    EXPECT_EQ(st.gib_schluessel().jahr, 2023u);
}

// Rows that cannot be taken (here: no description of their table) are
// refused; the fault keeps its rows and becomes read-only, so that a later
// save cannot lose the stored ones.
TEST_F(StoerungNachrichtTest, RowsNotTakenLeaveTheFaultReadOnly)
{
    o2_zevav::MStoerung m = volle_nachricht();
    // Together with the check after reading, this shows that the message itself does not make the
    // fault read-only; in the loop only the added row can be the cause.
    m.mutable_st()->set_fschreibstatus(true);
    CStoerung st;
    lies(st, m);
    EXPECT_FALSE(st.ist_schreibgeschuetzt());

    // One pass for each kind of row, each with a fresh copy of the message and a fresh fault, so
    // that one refusal cannot hide a missing one for another kind.
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        o2_zevav::MStoerung mit = m;
        o2_zevav::MCStoerung& n = *mit.mutable_st();
        o2_zevav::MStoerungsZeile* z =
            art == 0 ? n.add_fschutz() : art == 1 ? n.add_fspannungseinbrueche() : n.add_fauftraege();
        z->set_tabelle(art == 0 ? 25 : art == 1 ? 26 : 20);
        if (art == 0)
            n.set_fschutz_gesendet(true);
        else if (art == 1)
            n.set_fspannungseinbrueche_gesendet(true);
        else
            n.set_fauftraege_gesendet(true);
        CStoerung ziel;
        // This entry is there before reading and must survive in all three passes, also when the
        // refused row is itself an entry for this list.
        CAuftrag* eigener = ziel.neuer_auftrag();
        lies(ziel, mit);
        EXPECT_TRUE(ziel.ist_schreibgeschuetzt());
        EXPECT_TRUE(ziel.gib_schutz().empty());
        EXPECT_TRUE(ziel.gib_spannungseinbrueche().empty());
        EXPECT_EQ(ziel.gib_auftraege(), (std::vector<CAuftrag*>{eigener}));
    }
}

// Not-set codes, ids, values and times arrive as they are.
TEST_F(StoerungNachrichtTest, NotSetValuesArriveUnchanged)
{
    CStoerung neu;
    o2_zevav::MStoerung leer;
    schreibe(neu, leer);
    EXPECT_EQ(leer.b().fanlass(), 99999999);
    EXPECT_EQ(leer.st().fiddatenbank(), -1);
    EXPECT_EQ(leer.st().fvadroausfall(), 99999999.0);
    // Cause and times are written as present sub-messages even when nothing is set in them.
    EXPECT_TRUE(leer.st().has_fanlass1());
    EXPECT_TRUE(leer.st().has_fte());
    EXPECT_TRUE(leer.st().has_fkm_vuende());

    CStoerung st;
    // The fault is filled first. Without this step a reader that skipped the not-set values would
    // pass too, because a new fault holds them already.
    lies(st, volle_nachricht());
    lies(st, leer);
    o2_zevav::MStoerung zurueck;
    schreibe(st, zurueck);
    EXPECT_EQ(unterschiede(leer, zurueck), "");
    EXPECT_EQ(st.gib_anlass(), 99999999);
    EXPECT_EQ(st.gib_iddatenbank(), -1);
    EXPECT_EQ(st.gib_te().gib_jahr(), 0);
}

// Entries the fault owned before reading are destroyed, and the lists are built anew from the
// message.
TEST_F(StoerungNachrichtTest, ReadingRebuildsTheOwnedLists)
{
    CStoerung st;
    st.gib_fehlerorte().push_back(new ZaehlFehlerort(&st));
    st.gib_fehlerorte().push_back(new ZaehlFehlerort(&st));
    st.gib_versorgungsstufen().push_back(new ZaehlStufe(&st));
    st.fuege_basis_vu_an(new ZaehlBasisVu(&st));
    st.fuege_basis_fe_an(new ZaehlBasisFe(&st));

    o2_zevav::MStoerung m;
    CStoerung quelle;
    quelle.neuer_fehlerort(true)->setze_ort(CQString("Köln"));
    schreibe(quelle, m);
    lies(st, m);
    // Two fault locations, one stage, one CVu_base and one CFe_base entry make five; a lower
    // number means a leak. The check runs while st is still alive, so its own destructor adds
    // nothing.
    EXPECT_EQ(zerstoert, 5);
    ASSERT_EQ(st.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(st.gib_fehlerorte()[0]->gib_ort(), QString::fromUtf8("Köln"));
    EXPECT_EQ(st.gib_fehlerorte()[0]->gib_eigentuemer(), &st);
    // The source had no such entries, so a list without content in the message empties the one in
    // the fault.
    EXPECT_TRUE(st.gib_versorgungsstufen().empty());
    EXPECT_TRUE(st.gib_basisvu().empty());
    EXPECT_TRUE(st.gib_basisfe().empty());
}

// Counterpart to the rebuilt lists: links, ids, history and the row lists are not part of this
// message, and reading it must not reset them.
TEST_F(StoerungNachrichtTest, ReadingLeavesWhatTheMessageDoesNotCarry)
{
    CStoerung st;
    auto verknuepft = netz(7, 1, 2021);
    st.setze_gg(verknuepft);
    st.setze_id(42);
    // Only the address of this integer is used, as a recognisable pointer value; the test compares
    // it and never calls through it.
    int attrappe = 0;
    CAuftrag* echter_auftrag = st.neuer_auftrag();
    CSchutz* schutz = st.neuer_schutz();
    CSpannungseinbruch* einbruch = st.neuer_spgeinbruch();
    st.gib_smartmeter_vu_ids() = {3, 4};
    st.gib_historie().push_back(CHistorieEintrag());
    st.gib_historie_vorgemerkt().push_back(CHistorieEintrag());
    st.setze_formular_link(3, reinterpret_cast<CEingabeInterface*>(&attrappe));
    st.setze_kommentar_ko(QStringLiteral("Kommentar"));
    st.setze_pruefungstiefe(2);
    st.setze_eca_relevant(true);
    CA_StAnlass* alter_anlass = st.gib_anlass1();

    lies(st, volle_nachricht());
    EXPECT_EQ(st.gib_gg(), verknuepft);
    EXPECT_EQ(st.gib_id(), 42);
    // volle_nachricht() neither holds rows nor announces them, so the three row lists keep the
    // very same objects.
    EXPECT_EQ(st.gib_auftraege(), (std::vector<CAuftrag*>{echter_auftrag}));
    EXPECT_EQ(st.gib_schutz(), (std::vector<CSchutz*>{schutz}));
    EXPECT_EQ(st.gib_spannungseinbrueche(), (std::vector<CSpannungseinbruch*>{einbruch}));
    EXPECT_EQ(st.gib_smartmeter_vu_ids(), (std::vector<int>{3, 4}));
    EXPECT_EQ(st.gib_historie().size(), 1u);
    EXPECT_EQ(st.gib_historie_vorgemerkt().size(), 1u);
    EXPECT_EQ(st.gib_formular_link(3), reinterpret_cast<CEingabeInterface*>(&attrappe));
    EXPECT_EQ(st.gib_kommentar_ko(), QStringLiteral("Kommentar"));
    EXPECT_EQ(st.gib_pruefungstiefe(), 2);
    EXPECT_TRUE(st.ist_eca_relevant());
    // The cause entry is filled in place, so a pointer taken before reading stays valid.
    EXPECT_EQ(st.gib_anlass1(), alter_anlass);
}

// Absent sub-messages read as their empty defaults.
TEST_F(StoerungNachrichtTest, AbsentCauseAndEndReadEmpty)
{
    CStoerung st;
    lies(st, volle_nachricht());
    // Guards the test: there has to be a cause to clear, or the checks after the second read would
    // prove nothing.
    ASSERT_NE(st.gib_anlass1()->gib_anlass(), 0);
    ASSERT_NE(st.gib_anlass1()->gib_text(), "");
    lies(st, o2_zevav::MStoerung());
    // An absent cause gives 0, the message default, and not the 99999999 that a new fault writes
    // for a cause not set.
    EXPECT_EQ(st.gib_anlass1()->gib_anlass(), 0);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "");
    EXPECT_EQ(st.gib_te(), CZeitVDN());
    EXPECT_EQ(st.gib_schluessel().jahr, 0u);
}

// A fault always owns its cause entry; reading fills it and makes the fault
// its owner, a copy of the fault gets an entry of its own.
TEST_F(StoerungNachrichtTest, CauseEntryIsOwnedAndCarried)
{
    CStoerung st;
    ASSERT_NE(st.gib_anlass1(), nullptr);
    o2_zevav::MStoerung m;
    schreibe(st, m);
    EXPECT_TRUE(m.st().has_fanlass1());
    EXPECT_EQ(m.st().fanlass1().fanlass(), 99999999);
    EXPECT_EQ(m.st().fanlass1().fanlass_st(), "");
    CStoerung quelle;
    quelle.setze_anlass("2A", true);
    schreibe(quelle, m);
    CA_StAnlass* eintrag = st.gib_anlass1();
    // Takes the owner away so that the check below can only pass if reading sets it again.
    eintrag->setze_eigentuemer(nullptr);
    lies(st, m);
    EXPECT_EQ(st.gib_anlass1(), eintrag);
    EXPECT_EQ(eintrag->gib_eigentuemer(), &st);
    EXPECT_EQ(eintrag->gib_anlass(), 20);
    EXPECT_EQ(eintrag->gib_text(), "2A");
    CStoerung kopie(st);
    ASSERT_NE(kopie.gib_anlass1(), eintrag);
    EXPECT_EQ(kopie.gib_anlass1()->gib_eigentuemer(), &kopie);
    EXPECT_EQ(kopie.gib_anlass1()->gib_anlass(), 20);
    EXPECT_EQ(kopie.gib_anlass_text(), "2A");
}

// Reading must neither merge nor skip: key 7 has to vanish, and key 1 has to change from true to
// the false of the source.
TEST_F(StoerungNachrichtTest, CheckStatusMapIsReplaced)
{
    CStoerung quelle;
    for (int k = 0; k < 5; ++k) quelle.gib_pruefstatus_vek()[k] = k % 2 == 0;
    o2_zevav::MStoerung m;
    schreibe(quelle, m);
    // Keys 0, 2 and 4 are true, 1 and 3 false. Five entries show that false results are sent too.
    EXPECT_EQ(m.st().fpruefstatus_vek_size(), 5);

    CStoerung st;
    st.gib_pruefstatus_vek()[7] = true;
    st.gib_pruefstatus_vek()[1] = true;
    lies(st, m);
    EXPECT_EQ(st.gib_pruefstatus_vek(), quelle.gib_pruefstatus_vek());
}

// The two lists of the pair must stay apart. With an empty first list, "b.pdf" still has to arrive
// in the second, and the old entries have to go even when both new lists are empty.
TEST_F(StoerungNachrichtTest, DocumentListsKeepTheirShape)
{
    struct Fall {
        QStringList erste, zweite;
    };
    const Fall faelle[] = {
        {{}, {"b.pdf"}},
        {{"a.pdf", "ä.doc", "c"}, {"x"}},
        {{}, {}},
    };
    for (const Fall& f : faelle) {
        CStoerung quelle;
        quelle.gib_dokumente() = {f.erste, f.zweite};
        o2_zevav::MStoerung m;
        schreibe(quelle, m);
        CStoerung st;
        st.gib_dokumente() = {{"alt"}, {"alt", "alt"}};
        lies(st, m);
        EXPECT_EQ(st.gib_dokumente().first, f.erste);
        EXPECT_EQ(st.gib_dokumente().second, f.zweite);
    }
}

// The 8-bit code texts travel as UTF-8 so that the receiving peer can parse
// the message, and arrive as the same Latin-1 bytes.
TEST_F(StoerungNachrichtTest, LatinOneCodesSurviveTheWire)
{
    CStoerung st;
    st.setze_ereignisart("Gewitter \xFC");
    // A hex escape takes in every hex digit that follows. The next letter here is n, which is
    // none, so the escape ends after C4.
    st.setze_einsatz("\xC4nderung");
    st.setze_anlass_edfs("A\xDF");
    CVDNFehlerort* fe = new CVDNFehlerort(&st);
    fe->setze_fe_st_direkt("1\xE9");
    st.gib_fehlerorte().push_back(fe);

    o2_zevav::MStoerung m;
    schreibe(st, m);
    o2_zevav::MStoerung empfangen;
    ASSERT_TRUE(empfangen.ParseFromString(m.SerializeAsString()));
    // The one byte FC has become the two bytes C3 BC, the UTF-8 form of the same character.
    EXPECT_EQ(empfangen.st().fereignisart(), "Gewitter \xC3\xBC");

    CStoerung neu;
    lies(neu, empfangen);
    EXPECT_EQ(neu.gib_ereignisart(), "Gewitter \xFC");
    EXPECT_EQ(neu.gib_einsatz(), "\xC4nderung");
    EXPECT_EQ(neu.gib_anlass_edfs(), "A\xDF");
    ASSERT_EQ(neu.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(neu.gib_fehlerorte().front()->gib_fe_st(), "1\xE9");
}
