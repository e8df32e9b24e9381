/*
 * Exercises the program-wide list of loaded faults: searching, removing, numbering, uniqueness,
 * the check of the whole list and navigation. The list holds raw pointers, while the fixture owns
 * most of the faults and registers them in creation order, which decides which match is found
 * first, which duplicate is marked and which neighbour comes next. Customer version, session mode,
 * write protection and the replaceable services are shared state that selects between behaviours,
 * so tests set them first and the fixture or the test puts back what it changed.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stoerungspruefung_job.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using netz_test::geladen;
using netz_test::schluessel;

// Counts the steps and cancels at a given step.
class AbbruchLog : public CQLogBase {
public:
    explicit AbbruchLog(unsigned abbruch_bei) : fabbruch_bei(abbruch_bei) {}
    void setze_fortschritt(const unsigned int& schritt) override
    {
        // The flag is only ever raised here, so a cancelled log stays cancelled. A check that
        // needs to run through gets a new log with a limit it cannot reach.
        if (schritt >= fabbruch_bei) fabbruch = true;
    }
    // Lines are kept after cancellation too; their number shows how far a cancelled check still
    // went.
    void schreibe_zeile(const CQString& text, const int&) override { zeilen.push_back(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    std::vector<QString> zeilen;

private:
    unsigned fabbruch_bei;
};

class StoerungslisteTest : public stoerung_test::StoerungTest {
protected:
    StoerungslisteTest()
    {
        gib_netzliste().clear();
        setze_programm_schreibgeschuetzt(false);
        // Keeps a copy of the services, because tests replace single callbacks in the shared
        // instance.
        fliste_dienste = gib_stoerungsliste_dienste();
    }
    ~StoerungslisteTest() override
    {
        // Callbacks installed by a test capture its local variables by reference, and those are
        // gone once the test body has ended, so the saved services return before anything else is
        // torn down.
        gib_stoerungsliste_dienste() = fliste_dienste;
        setze_programm_schreibgeschuetzt(false);
        // The list must be emptied before the faults are destroyed; the other way round it would
        // hold dangling pointers for a while.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        gib_netzliste().clear();
    }

    // A loaded fault of the network (may be null: none linked) with its
    // key, number and first capture.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatzBasis>& netz, const char* nummer,
                        const CZeitVDN& erfasst = CZeitVDN())
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        if (netz) {
            // The fault takes over the key of its network. Faults created without a network keep
            // an unset key, which the tests fill in by hand where they need one.
            st->setze_schluessel(netz->gib_schluessel_wert());
            st->setze_gg(netz);
        }
        st->setze_o(CQString(nummer));
        st->setze_zeitersteaenderung(erfasst);
        // The raw pointer stays valid after the move in the next line, since moving a unique_ptr
        // does not relocate the object it owns.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    // Passes the VDN check: not subject to it.
    static void bestehend(CStoerung* st) { st->setze_vdnrelevant(false); }
    // Fails it: two supply stages that overlap.
    static void ueberlappend(CStoerung* st)
    {
        st->setze_vu_gruppiert(false);
        // Produces one stage from 10 to 12 and one from 11 to 13 o'clock on the same day, so they
        // share the hour from 11 to 12.
        for (int stunde : {10, 11}) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, stunde, 0, 0, 0));
            vu->setze_ende_direkt(CZeitVDN(1, 3, 2023, stunde + 2, 0, 0, 0));
        }
    }

    SStoerungslisteDienste fliste_dienste;
    // Owns the faults made by stoerung(). Removing one from the global list therefore leaves it
    // usable until the fixture goes away.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

// ---- the list ----

TEST_F(StoerungslisteTest, SuchenNachSchluesselNummerUndId)
{
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* a = stoerung(n, "ABC");
    CStoerung* b = stoerung(n, "abc");
    b->setze_iddatenbank(7);
    // The existence test ignores case, so "aBc" is taken by "ABC" and "abc". finde_stoerung needs
    // the exact spelling and returns null for the same text.
    EXPECT_TRUE(gibt_stoerung(CQString("N1"), CQString("10042"), 2023, CQString("aBc")));
    EXPECT_EQ(finde_stoerung(CQString("N1"), CQString("10042"), 2023, CQString("abc")), b);
    EXPECT_EQ(finde_stoerung(CQString("N1"), CQString("10042"), 2023, CQString("ABC")), a);
    EXPECT_EQ(finde_stoerung(CQString("N1"), CQString("10042"), 2023, CQString("aBc")), nullptr);
    EXPECT_FALSE(gibt_stoerung(CQString("N1"), CQString("10042"), 2022, CQString("abc")));
    EXPECT_EQ(finde_stoerung_nach_dbid(7), b);
    // A new fault has id -1, which finds nothing.
    EXPECT_EQ(a->gib_iddatenbank(), -1);
    EXPECT_EQ(finde_stoerung_nach_dbid(-1), nullptr);
    // Unset key parts match every fault whose set parts agree.
    CSchluessel muster;
    muster.netz_nr = CQString("N1");
    // Both faults fit this pattern; the first in list order is returned.
    EXPECT_EQ(finde_stoerung_nach_schluessel(muster), a);
    muster.jahr = 2022;
    EXPECT_EQ(finde_stoerung_nach_schluessel(muster), nullptr);
}

TEST_F(StoerungslisteTest, StoerungenOhneNetz)
{
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    stoerung(n, "1");
    CStoerung* frei1 = stoerung(nullptr, "2");
    // Without a network there is no key to copy, so the year and utility number that the filters
    // compare are set directly.
    frei1->schluessel().jahr = 2023;
    frei1->schluessel().evunummer = CQString("10042");
    CStoerung* frei2 = stoerung(nullptr, "3");
    frei2->schluessel().jahr = 2022;
    frei2->schluessel().evunummer = CQString("999");
    // Year 0 and an empty utility number switch the respective filter off. The result keeps the
    // list order and leaves out the fault that has a network.
    EXPECT_EQ(gib_stoerungen_ohne_netz_liste(0, CQString()), (std::vector<CStoerung*>{frei1, frei2}));
    EXPECT_EQ(gib_stoerungen_ohne_netz(0, CQString()).size(), 2u);
    EXPECT_EQ(gib_stoerungen_ohne_netz_liste(2023, CQString()), (std::vector<CStoerung*>{frei1}));
    EXPECT_EQ(gib_stoerungen_ohne_netz_liste(0, CQString("999")), (std::vector<CStoerung*>{frei2}));
    EXPECT_EQ(finde_stoerung_ohne_netz(2022, CQString("3"), CQString()), frei2);
    EXPECT_EQ(finde_stoerung_ohne_netz(2022, CQString("3"), CQString("10042")), nullptr);
    // Number and year fit the first fault, but it is linked to a network and so does not count
    // here.
    EXPECT_EQ(finde_stoerung_ohne_netz(2023, CQString("1"), CQString()), nullptr);
}

TEST_F(StoerungslisteTest, EntfernenLoeschtNicht)
{
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* a = stoerung(n, "1");
    CStoerung* b = stoerung(n, "1");
    CSchluessel anderes = n->gib_schluessel_wert();
    anderes.jahr = 2020;
    // The key must match as well as the number: with the year 2020 nothing is removed.
    entferne_stoerung_mit_nummer(CQString("1"), anderes);
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
    // Both faults fit, but one call removes only the first of them, so b stays in the list.
    entferne_stoerung_mit_nummer(CQString("1"), n->gib_schluessel_wert());
    EXPECT_EQ(gib_alle_stoerungen(), (std::vector<CStoerung*>{b}));
    // a has already left the list; removing it again must do no harm.
    entferne_aus_stoerungsliste(a);
    entferne_aus_stoerungsliste(b);
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(a->gib_o(), QString("1"));
}

TEST_F(StoerungslisteTest, LoescheAlleUeberspringtNullUndDoppelte)
{
    // Created with new and kept out of fstoerungen, because loesche_alle_stoerungen deletes what
    // it finds in the list. As doppelt is listed twice, it must be deleted only once.
    auto* doppelt = new CStoerung(1, 1);
    gib_alle_stoerungen().push_back(doppelt);
    gib_alle_stoerungen().push_back(nullptr);
    gib_alle_stoerungen().push_back(new CStoerung(1, 1));
    gib_alle_stoerungen().push_back(doppelt);
    int geleert = 0;
    gib_stoerungsliste_dienste().leere_betriebsmittelstatistik = [&] { ++geleert; };
    loesche_alle_stoerungen();
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    // The statistics are cleared once per call, not once per fault.
    EXPECT_EQ(geleert, 1);
}

// ---- numbering ----

TEST_F(StoerungslisteTest, ZaehleHoch)
{
    // Only the digits at the end count, and their width is fixed: "A099" becomes "A100" with the
    // prefix kept, and "X9Y19" leaves the first 9 alone. "99" has no room for a carry and gives
    // the empty text, as does a text without trailing digits.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"A099", "A100"}, {"0099", "0100"}, {"99", ""}, {"ABC", ""}, {"", ""},
        {"2023-0009", "2023-0010"}, {"17", "18"}, {"X9Y19", "X9Y20"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(zaehle_nummer_hoch(CQString(ein)), QString(aus)) << ein;
}

TEST_F(StoerungslisteTest, NaechsteNummerUeberspringtBelegte)
{
    auto leer = geladen(schluessel(2, "10042", "N0", 2023), 0);
    // With no faults in the network and no starting number, counting begins at "00001".
    EXPECT_EQ(gib_naechste_nummer(leer.get(), CQString()), QString("00001"));
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    stoerung(n, "2023-0010");
    // Counting up from "2023-0009" first yields "2023-0010", which is taken, so the search goes
    // one further.
    EXPECT_EQ(gib_naechste_nummer(n.get(), CQString("2023-0009")), QString("2023-0011"));
    EXPECT_EQ(gib_naechste_nummer(n.get(), CQString("ABC")), QString());
    // The number of the latest first capture; equal times: the later entry.
    stoerung(n, "0007", CZeitVDN(1, 3, 2023, 10, 0, 0, 0));
    // Added after "0007" but captured earlier, so it does not become the last number: the capture
    // time decides, not the position in the list.
    stoerung(n, "0003", CZeitVDN(1, 2, 2023, 10, 0, 0, 0));
    EXPECT_EQ(gib_letzte_nummer(n.get()), QString("0007"));
    stoerung(n, "0005", CZeitVDN(1, 3, 2023, 10, 0, 0, 0));
    EXPECT_EQ(gib_letzte_nummer(n.get()), QString("0005"));
    EXPECT_EQ(gib_naechste_nummer(n.get(), CQString()), QString("0006"));
    // Other networks do not count without the setting.
    EXPECT_EQ(gib_letzte_nummer(leer.get()), QString());
    EXPECT_EQ(gib_letzte_nummer(nullptr), QString());
}

TEST_F(StoerungslisteTest, NaechsteNummerZaehltUeberNetzeBeiVariante37)
{
    kunde(37);
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    auto b = geladen(schluessel(2, "10042", "N2", 2023), 0);
    auto anderes_jahr = geladen(schluessel(2, "10042", "N3", 2022), 0);
    stoerung(a, "0004", CZeitVDN(1, 3, 2023, 10, 0, 0, 0));
    // This fault has the latest capture time of all but belongs to a network of 2022. Counting
    // across networks stays within the year of the network asked about, so "0099" is ignored.
    stoerung(anderes_jahr, "0099", CZeitVDN(1, 3, 2024, 10, 0, 0, 0));
    EXPECT_EQ(gib_letzte_nummer(b.get()), QString("0004"));
    // Uniqueness stays per network: b may take 0005 even when a has it.
    stoerung(a, "0005");
    EXPECT_EQ(gib_naechste_nummer(b.get(), CQString()), QString("0005"));
}

TEST_F(StoerungslisteTest, EindeutigkeitJeNetzImServer)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    auto b = geladen(schluessel(2, "10042", "N2", 2023), 0);
    CStoerung* x = stoerung(a, "17");
    CStoerung* y = stoerung(b, "17");
    // The third argument is left out of the search, so a fault does not collide with itself. With
    // null in its place, x is found and the number counts as taken.
    EXPECT_TRUE(ist_nummer_eindeutig(CQString("17"), a.get(), x));
    EXPECT_FALSE(ist_nummer_eindeutig(CQString("17"), a.get(), nullptr));
    EXPECT_EQ(finde_stoerung_mit_nummer(CQString("17"), b.get(), nullptr), y);
    EXPECT_TRUE(x->ist_nummer_eindeutig());
    stoerung(a, "17");
    EXPECT_FALSE(x->ist_nummer_eindeutig());
    // A fault without a network is reported as not unique, even though nobody else has its number.
    EXPECT_FALSE(stoerung(nullptr, "99")->ist_nummer_eindeutig());
    // Searching by year ignores the network: x and y both fit, and x comes first in the list.
    EXPECT_EQ(finde_stoerung_mit_nummer_im_jahr(CQString("17"), 2023), x);
    EXPECT_EQ(finde_stoerung_mit_nummer_im_jahr(CQString("17"), 2022), nullptr);
    // Neither server nor client: no search.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_EQ(finde_stoerung_mit_nummer(CQString("17"), b.get(), nullptr), nullptr);
    // Client: the server answers; without it, nothing is found.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_EQ(finde_stoerung_mit_nummer(CQString("17"), b.get(), nullptr), nullptr);
    // Stands in for the server. In client mode its answer is passed on as the result.
    gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server =
        [&](const CQString&, const CGGDatensatzBasis&, const CStoerung*) { return y; };
    EXPECT_EQ(finde_stoerung_mit_nummer(CQString("17"), b.get(), nullptr), y);
    // The mode belongs to a singleton that the fixture does not reset, so without this line later
    // tests would run in client mode.
    CSessionVars::gib_instanz().setze_modus_wert(1);
}

// A client's fault hangs on the base record the server named; its number
// is checked against that network by the server, not reported as taken.
TEST_F(StoerungslisteTest, EindeutigkeitAmBasisdatensatzDesClients)
{
    auto basis = std::make_shared<CGGDatensatzBasis>();
    basis->setze_schluessel(schluessel(2, "0001", "J20", 2026));
    CStoerung* x = stoerung(basis, "J-1");
    // The network is only a base record here, so the accessor for the full record gives null.
    // Uniqueness must therefore work from the base record instead of taking null for "no network".
    ASSERT_EQ(x->gib_ggdatensatz(), nullptr);
    CStoerung anderer;
    CStoerung* antwort = nullptr;
    const CGGDatensatzBasis* gefragt = nullptr;
    // Notes which network was asked about and returns whatever antwort holds at that moment, so
    // the same callback first reports the number as free and later as taken.
    gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server =
        [&](const CQString&, const CGGDatensatzBasis& netz, const CStoerung*) {
            gefragt = &netz;
            return antwort;
        };
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_TRUE(x->ist_nummer_eindeutig());
    // Compares addresses: the very record linked to the fault must reach the service.
    EXPECT_EQ(gefragt, basis.get());
    antwort = &anderer;
    EXPECT_FALSE(x->ist_nummer_eindeutig());
    CSessionVars::gib_instanz().setze_modus_wert(1);
}

TEST_F(StoerungslisteTest, EindeutigeNummerMitZ)
{
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    stoerung(n, "17");
    CStoerung* neu = stoerung(n, "17");
    // Another fault already has "17", so "Z" is put in front until the number is free. The flag in
    // the pair tells whether that succeeded.
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *neu), std::make_pair(CQString("Z17"), true));
    stoerung(n, "Z17");
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *neu), std::make_pair(CQString("ZZ17"), true));
    // Giving up past 100 characters.
    QString z = QStringLiteral("17");
    // Occupies the numbers with 1 to 101 leading Z, the longest having 103 characters, so that no
    // candidate is free before the length limit ends the search.
    for (int i = 0; i < 101; ++i) {
        z.prepend(QLatin1Char('Z'));
        stoerung(n, z.toUtf8().constData());
    }
    const auto [nummer, eindeutig] = erzeuge_eindeutige_nummer(n.get(), *neu);
    EXPECT_FALSE(eindeutig);
    EXPECT_GT(nummer.size(), 100);
}

TEST_F(StoerungslisteTest, EindeutigeNummerVariante29)
{
    kunde(29);
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* a = stoerung(n, "4711");
    stoerung(n, "4711V01");
    // Under this version a "V" with two digits is appended instead of a prefix. "4711V01" is
    // taken, so the result is "4711V02".
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *a), std::make_pair(CQString("4711V02"), true));
    CStoerung* b = stoerung(n, "4711V01");
    // An existing suffix is counted up, not extended to something like "4711V01V01". "4711V02" is
    // still free because the call before only returned it and did not store it in a fault.
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *b).first, QString("4711V02"));
    // Shorter than three characters: read inside the text only.
    CStoerung* c = stoerung(n, "7");
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *c), std::make_pair(CQString("7V01"), true));
    CStoerung* d = stoerung(n, "");
    EXPECT_EQ(erzeuge_eindeutige_nummer(n.get(), *d).first, QString("V01"));
}

// ---- check of all faults ----

TEST_F(StoerungslisteTest, EindeutigkeitMarkiertAlleAusserDemLetzten)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    auto b = geladen(schluessel(2, "10042", "N2", 2023), 0);
    auto c = geladen(schluessel(2, "10042", "N1", 2022), 0);
    // Elements in a braced list are evaluated from left to right, so the indexes match the order
    // in the global list, on which the marking depends.
    std::vector<CStoerung*> siebzehn = {stoerung(a, "17"), stoerung(a, "17"), stoerung(a, "18"), stoerung(a, "17")};
    // The same number in another network or year is no duplicate.
    CStoerung* anderes_netz = stoerung(b, "17");
    CStoerung* anderes_jahr = stoerung(c, "17");
    // Starts from status 1 so that a mark, status 2, can be told from a fault the check left
    // alone.
    for (CStoerung* st : gib_alle_stoerungen()) st->setze_pruefstatus_vdn(1);
    pruefe_eindeutigkeit(nullptr);
    // A fault is marked when a later one in the same network and year has its number. Indexes 0
    // and 1 are followed by index 3, which is the last "17" and keeps its status.
    EXPECT_EQ(siebzehn[0]->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(siebzehn[1]->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(siebzehn[2]->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(siebzehn[3]->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(anderes_netz->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(anderes_jahr->gib_pruefstatus_vdn(), 1);
    EXPECT_FALSE(keine_fehlerhaften_stoerungen(0, CQString()));
    EXPECT_FALSE(keine_fehlerhaften_stoerungen(2023, CQString("10042")));
    EXPECT_TRUE(keine_fehlerhaften_stoerungen(2022, CQString()));
    // No fault belongs to this utility, and an empty selection counts as free of faulty ones.
    EXPECT_TRUE(keine_fehlerhaften_stoerungen(0, CQString("999")));
}

TEST_F(StoerungslisteTest, SchreibschutzBehaeltStatusAusserErzwungen)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* x = stoerung(a, "17");
    stoerung(a, "17");
    x->setze_pruefstatus_vdn(1);
    setze_programm_schreibgeschuetzt(true);
    pruefe_eindeutigkeit(nullptr);
    // Without write protection x would now be 2, because a later fault has the same number. The
    // protected program drops the change, and only the forced call below gets through.
    EXPECT_EQ(x->gib_pruefstatus_vdn(), 1);
    x->setze_pruefstatus(2, true);
    EXPECT_EQ(x->gib_pruefstatus_vdn(), 2);
}

TEST_F(StoerungslisteTest, PruefeAlleSetztStatusUndPrueftEindeutigkeit)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* gut = stoerung(a, "1");
    CStoerung* schlecht = stoerung(a, "2");
    CStoerung* doppelt = stoerung(a, "1");
    bestehend(gut);
    bestehend(doppelt);
    ueberlappend(schlecht);
    // Read-only faults: the check leaves the program read-only.
    pruefe_alle_stoerungen(nullptr);
    EXPECT_TRUE(ist_programm_schreibgeschuetzt());
    // Forced statuses; the uniqueness marks are not forced.
    EXPECT_EQ(gut->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(schlecht->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(doppelt->gib_pruefstatus_vdn(), 1);
    for (CStoerung* st : {gut, schlecht, doppelt}) st->setze_schreibstatus(true);
    pruefe_alle_stoerungen(nullptr);
    EXPECT_FALSE(ist_programm_schreibgeschuetzt());
    // The single check finds nothing wrong with this fault, but the uniqueness check runs
    // afterwards and replaces its status, because doppelt comes later with the same number.
    EXPECT_EQ(gut->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(doppelt->gib_pruefstatus_vdn(), 1);
}

TEST_F(StoerungslisteTest, AbgebrochenePruefungPrueftEindeutigkeitTrotzdem)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* erste = stoerung(a, "1");
    CStoerung* zweite = stoerung(a, "1");
    for (CStoerung* st : {erste, zweite}) {
        bestehend(st);
        st->setze_schreibstatus(true);
    }
    // Counts the check runs of the fault it observes, which shows whether a fault was reached at
    // all, independently of its status.
    pruef_test::PruefZaehler erste_laeufe;
    pruef_test::PruefZaehler zweite_laeufe;
    erste_laeufe.beobachte(*erste);
    zweite_laeufe.beobachte(*zweite);
    for (unsigned kunde_nr : {0u, 91u}) {
        kunde(kunde_nr);
        erste->setze_pruefstatus_vdn(0);
        zweite->setze_pruefstatus_vdn(0);
        erste_laeufe.laeufe = 0;
        zweite_laeufe.laeufe = 0;
        // Step 1 goes through and step 2 raises the cancel flag, so exactly the first fault is
        // checked and the second keeps status 0.
        AbbruchLog log(2);
        pruefe_alle_stoerungen(&log);
        EXPECT_GT(erste_laeufe.laeufe, 0) << kunde_nr;
        EXPECT_EQ(zweite_laeufe.laeufe, 0) << kunde_nr;
        // Not 2, although both faults have the number "1": the cancelled uniqueness check ends
        // before marking anything.
        EXPECT_EQ(erste->gib_pruefstatus_vdn(), 1) << kunde_nr;
        EXPECT_EQ(zweite->gib_pruefstatus_vdn(), 0) << kunde_nr;
        // The uniqueness check is cancelled as well, at its first step.
        EXPECT_EQ(log.zeilen.size(), kunde_nr == 91 ? 1u : 2u) << kunde_nr;
    }
    // Not cancelled: the duplicate is marked.
    kunde(0);
    AbbruchLog log(100);
    pruefe_alle_stoerungen(&log);
    EXPECT_EQ(erste->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(zweite->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(log.zeilen.size(), 2u);
}

TEST_F(StoerungslisteTest, PruefungLaeuftImWorkerThread)
{
    auto a = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* erste = stoerung(a, "1");
    CStoerung* zweite = stoerung(a, "1");
    for (CStoerung* st : {erste, zweite}) {
        bestehend(st);
        st->setze_schreibstatus(true);
    }
    // Status changes are not told to the views while a worker runs.
    pruef_test::PruefZaehler laeufe;
    laeufe.beobachte(*erste);
    AbbruchLog log(100);
    {
        CStoerungsPruefungThread thread(&log);
        thread.start();
        // Once wait returns true the worker has finished, so the statuses and log lines can be
        // read from this thread. The limit is ten seconds.
        ASSERT_TRUE(thread.wait(10000));
    }
    // Zero although the check did run, as the statuses below show: the observer was simply not
    // notified from the worker.
    EXPECT_EQ(laeufe.laeufe, 0);
    EXPECT_EQ(erste->gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(zweite->gib_pruefstatus_vdn(), 1);
    EXPECT_EQ(log.zeilen.size(), 2u);
}

// ---- navigation ----

TEST_F(StoerungslisteTest, Navigation)
{
    // With an empty list there is no neighbour and no first fault, so null comes back.
    EXPECT_EQ(gib_vorherige_stoerung(nullptr), nullptr);
    EXPECT_EQ(gib_stoerung_oder_erste(nullptr), nullptr);
    auto n = geladen(schluessel(2, "10042", "N1", 2023), 0);
    CStoerung* a = stoerung(n, "1");
    CStoerung* b = stoerung(n, "2");
    CStoerung* c = stoerung(n, "3");
    CStoerung fremd(1, 1);
    EXPECT_EQ(gib_vorherige_stoerung(b), a);
    // Going back from the first fault wraps around to the last. A fault that is not in the list
    // leads there as well.
    EXPECT_EQ(gib_vorherige_stoerung(a), c);
    EXPECT_EQ(gib_vorherige_stoerung(&fremd), c);
    EXPECT_EQ(gib_stoerung_oder_erste(b), b);
    EXPECT_EQ(gib_stoerung_oder_erste(&fremd), a);

    // No faulty fault but s: s itself both ways.
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(b, true), b);
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(b, false), b);
    a->setze_pruefstatus_vdn(2);
    c->setze_pruefstatus_vdn(2);
    // The flag selects the direction, true for forward. The search wraps at both ends: from c
    // forward it reaches a, and from a backward it reaches c.
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(b, true), c);
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(b, false), a);
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(c, true), a);
    EXPECT_EQ(gib_naechste_fehlerhafte_stoerung(a, false), c);

    a->setze_closed(true);
    // Forward from c the search wraps to a, skips it because it is closed, and stops at b.
    EXPECT_EQ(gib_naechste_offene_stoerung(c, true), b);
    EXPECT_EQ(gib_naechste_offene_stoerung(b, false), c);
    EXPECT_EQ(gib_naechste_offene_stoerung(a, true), b);
}

}  // namespace
