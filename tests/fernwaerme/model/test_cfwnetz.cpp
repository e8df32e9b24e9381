/*
 * Tests the single network record: unset values, columns, copying, check status, release, the rule
 * check, display text and the choice of network numbers. Tests of numbers and links work on the
 * global network list, which netz() fills and the static functions search by year and operator.
 * The fixture loads the shipped rule file and lifts the global write protection, because an
 * unforced status change is dropped while that is on.
 */
#include "fernwaerme/model/cfwnetz.h"

#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/cfwstoerungen.h"
#include "sektor/sektor_dienste.h"
#include "tests/fernwaerme/model/fw_testzugriff.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::fwmodell::CFWTestZugriff;
using orvesta::test::fwmodell::SFWSammlungenLeeren;

// Takes operator, network number, year in this order. The number queries below pass an empty
// network number, since they look at year and operator.
CFWSchluessel k(const char* evunr, const char* netz_nr, unsigned int jahr)
{
    return CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr);
}

// Just the day varies, so a larger day is a later change.
CZeitVDN zeit(int tag) { return CZeitVDN(tag, 3, 2023, 10, 0, 0, 0); }

class FWNetz : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        ASSERT_TRUE(lade_fw_pruefregeln(CQString(ORVESTA_SUPPORT_QUELLE "/fernwaerme_regelwerk.inf")));
        setze_globalen_schreibschutz(false);
    }
    // Switches the protection on outright; no earlier value is saved, so tests may change the flag
    // freely.
    void TearDown() override { setze_globalen_schreibschutz(true); }

    // A listed network changed at that day.
    CFWNetz* netz(const char* evunr, const char* netz_nr, unsigned int jahr, int tag = 1)
    {
        // neuesNetz lists the record and throws for a key that is listed already, so each call
        // within a test needs a key of its own.
        CFWNetz* n = CFWNetze::neuesNetz(k(evunr, netz_nr, jahr));
        n->setze_aenderungszeit(zeit(tag));
        return n;
    }

    CFWTestZugriff fzugriff;
    SFWSammlungenLeeren fleeren;
};

TEST_F(FWNetz, NeuesNetzHatUngesetzteWerteUndKeinSchreibrecht)
{
    const CFWNetz netz(k("1", "2", 2020));
    EXPECT_EQ(netz.gib_id(), -1);
    EXPECT_FALSE(netz.ist_aus_db_gelesen());
    EXPECT_TRUE(netz.ist_freigegeben());
    // Off until the rights of the user are read.
    EXPECT_FALSE(netz.darf_nschreiben());
    EXPECT_FALSE(netz.darf_sschreiben());
    // 99999999 marks an unset number, for whole numbers, doubles and the protocol action alike.
    // The id is different and starts at -1.
    EXPECT_EQ(netz.gib_uint(e_fn_i_pstatus), 99999999u);
    EXPECT_EQ(netz.gib_double(e_fn_i_jahr), 99999999.0);
    EXPECT_TRUE(netz.gib_zeit(e_fn_v_aktuelldatum).ist_ungueltig());
    EXPECT_TRUE(netz.gib_netzname().isEmpty());
    EXPECT_FALSE(netz.gib_bool(e_fn_b_lock));
    EXPECT_EQ(netz.gib_protokollaktion(), 99999999);
}

TEST_F(FWNetz, FremdeSpaltenWerdenIgnoriert)
{
    CFWNetz netz;
    // The e_fs_ columns belong to faults. Writing one on a network is dropped without an error,
    // and reading it gives the empty or unset value.
    netz.setze_string(e_fs_s_meld_name, CQString("x"));
    netz.setze_uint(e_fs_i_jahr, 5);
    EXPECT_TRUE(netz.gib_string(e_fs_s_meld_name).isEmpty());
    EXPECT_EQ(netz.gib_uint(e_fs_i_jahr), 99999999u);
    netz.setze_uint(e_fn_i_pstatus, 2);
    EXPECT_EQ(netz.gib_uint(e_fn_i_pstatus), 2u);
}

TEST_F(FWNetz, KopieIstUnabhaengigUndInBearbeitung)
{
    CFWNetz quelle(k("1", "2", 2020));
    quelle.setze_id(17);
    quelle.setze_aus_db_gelesen(true);
    quelle.setze_darf_nschreiben(true);
    quelle.setze_kommentar(CQString("Kommentar"));
    quelle.setze_netzname(CQString("Nord"));
    quelle.setze_pruefstatus(2, true);
    // A copy counts as a new record: the id goes back to -1 and the database flag is cleared. It
    // also comes out locked, while a network built from a key starts released. Write right,
    // status, comment and key are taken over.
    CFWNetz kopie(quelle);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_int(e_fn_r_id), -1);
    EXPECT_FALSE(kopie.ist_aus_db_gelesen());
    EXPECT_FALSE(kopie.ist_freigegeben());
    EXPECT_TRUE(kopie.darf_nschreiben());
    EXPECT_EQ(kopie.gib_pruefstatus(), 2);
    EXPECT_EQ(kopie.gib_kommentar(), QStringLiteral("Kommentar"));
    EXPECT_TRUE(kopie.gib_schluessel().ist_gleich(quelle.gib_schluessel()));
    // Changed after copying to show that the two records do not share their values.
    kopie.setze_netzname(CQString("Sued"));
    EXPECT_EQ(quelle.gib_netzname(), QStringLiteral("Nord"));
    EXPECT_EQ(kopie.gib_listviewitem(), nullptr);
}

TEST_F(FWNetz, PruefstatusNurOhneSchreibschutzOderErzwungen)
{
    CFWNetz netz;
    setze_globalen_schreibschutz(true);
    // The second argument forces the change. Without it the call is ignored under write protection
    // and the status stays 0; with it the 2 gets through.
    netz.setze_pruefstatus(2, false);
    EXPECT_EQ(netz.gib_pruefstatus(), 0);
    netz.setze_pruefstatus(2, true);
    EXPECT_EQ(netz.gib_pruefstatus(), 2);
    setze_globalen_schreibschutz(false);
    netz.setze_pruefstatus(1, false);
    EXPECT_EQ(netz.gib_pruefstatus(), 1);
    EXPECT_EQ(netz.gib_statustext(), QStringLiteral("Ok"));
}

TEST_F(FWNetz, FreigabeMeldetDemSperrziel)
{
    // Declared before the key and the network that refer to it, so it is destroyed after them.
    struct Ziel : CSektorBeobachter {
        void schreibschutz_geaendert(bool f) override { meldungen.push_back(f); }
        std::vector<bool> meldungen;
    } ziel;
    CFWSchluessel s = k("1", "2", 2020);
    // The target travels in the key; the network itself is given none. Each setze_freigabe call
    // then reaches it with its flag.
    s.setze_sperrziel(&ziel);
    CFWNetz netz(s);
    netz.setze_freigabe(false);
    EXPECT_FALSE(netz.ist_freigegeben());
    netz.setze_freigabe(true);
    EXPECT_TRUE(netz.ist_freigegeben());
    EXPECT_EQ(ziel.meldungen, (std::vector<bool>{false, true}));
}

TEST_F(FWNetz, NetzpruefungMeldetRegelEinsUndDrei)
{
    struct Fall {
        const char* evunr;
        unsigned int jahr;
        bool fehler;
        const char* text;
    };
    // Here true means that an error was found. 2003 and 0 break rule 3 while 2004 is the first
    // year that passes; an empty operator number adds rule 1 in front. The doubled backslashes are
    // wanted: the mark in the text is a backslash and an n, not a line break.
    for (const Fall& f : {Fall{"", 2003, true, "1 : Die Netzbetreibernummer des Netzes fehlt.\\n\\n"
                                               "3 : Das Berichtsjahr des Netzes liegt vor 2004.\\n\\n"},
                          Fall{"4711", 0, true, "3 : Das Berichtsjahr des Netzes liegt vor 2004.\\n\\n"},
                          Fall{"4711", 2004, false, ""}}) {
        const CFWNetz netz(k(f.evunr, "N", f.jahr));
        CQString meldung;
        EXPECT_EQ(netz.pruefe_schluessel(meldung), f.fehler) << f.jahr;
        EXPECT_EQ(meldung, QString::fromUtf8(f.text));
        CQString zweite;
        // The full check of a network holds a single entry, class 0, with the same flag as the key
        // check.
        EXPECT_EQ(netz.pruefe(zweite), (CFWNetz::Pruefergebnisse{{0, f.fehler}}));
    }
}

TEST_F(FWNetz, TextMitNetzname)
{
    CFWNetz netz(k("4711", "0815", 2021));
    netz.setze_netzname(CQString("Nord"));
    // Mode 0 shows year, operator, number and name, and mode 3 leaves out the name. Mode 2 shows
    // number and name; its leading blank stays even when the name is empty.
    EXPECT_EQ(netz.gib_text(0), QStringLiteral("2021 4711  0815 Nord"));
    EXPECT_EQ(netz.gib_text(3), QStringLiteral("2021 4711  0815"));
    netz.setze_netzname(CQString());
    EXPECT_EQ(netz.gib_text(2), QStringLiteral(" 0815"));
}

TEST_F(FWNetz, LetzteNetznummerNurDesJahresUndBetreibers)
{
    // The latest change decides, not the highest number: 00002 from day 5 wins over 00004 from day
    // 3. The two networks of day 9 are later still but differ in year or operator.
    netz("4711", "00004", 2021, 3);
    netz("4711", "00002", 2021, 5);
    netz("4711", "00009", 2022, 9);  // other year
    netz("0815", "00007", 2021, 9);  // other operator
    EXPECT_EQ(CFWNetz::gib_letzte_netznummer(k("4711", "", 2021)), QStringLiteral("00002"));
    // Of equal times the later in the list wins.
    netz("4711", "00003", 2021, 5);
    EXPECT_EQ(CFWNetz::gib_letzte_netznummer(k("4711", "", 2021)), QStringLiteral("00003"));
    EXPECT_TRUE(CFWNetz::gib_letzte_netznummer(k("4711", "", 2019)).isEmpty());
}

TEST_F(FWNetz, NeueNetznummer)
{
    EXPECT_EQ(CFWNetz::gib_neue_netznummer(k("4711", "", 2021)), QStringLiteral("00001"));
    netz("4711", "00001", 2021, 5);
    netz("4711", "00002", 2021, 1);
    // Counting starts from the network changed last, 00001 of day 5. The next number, 00002, is
    // taken, so the result is 00003.
    EXPECT_EQ(CFWNetz::gib_neue_netznummer(k("4711", "", 2021)), QStringLiteral("00003"));
    struct Fall {
        const char* letzte;
        const char* neu;
    };
    // The digits at the end count up within their width: N-099 becomes N-100 and 0009 becomes
    // 0010. A9 and N-999 would need one more digit and ABC has no digits, so these give an empty
    // text.
    for (const Fall& f : {Fall{"A9", ""}, Fall{"7", "8"}, Fall{"N-099", "N-100"}, Fall{"0009", "0010"},
                          Fall{"N-999", ""}, Fall{"ABC", ""}}) {
        netz("0001", f.letzte, 2030, 1);
        EXPECT_EQ(CFWNetz::gib_neue_netznummer(k("0001", "", 2030)), QString::fromUtf8(f.neu)) << f.letzte;
        // Emptied each round; otherwise networks of earlier rounds, with the same operator, year
        // and change day, would take part in the search.
        CFWNetze::loesche_alle();
    }
}

TEST_F(FWNetz, NetznummerFrei)
{
    CFWNetz* a = netz("4711", "00001", 2021);
    EXPECT_FALSE(CFWNetz::ist_netznummer_frei(CQString("00001"), k("4711", "", 2021), nullptr));
    // The network passed last is left out of the comparison, so a record may keep its own number.
    EXPECT_TRUE(CFWNetz::ist_netznummer_frei(CQString("00001"), k("4711", "", 2021), a));
    EXPECT_TRUE(CFWNetz::ist_netznummer_frei(CQString("00001"), k("4711", "", 2022), nullptr));
    EXPECT_TRUE(CFWNetz::ist_netznummer_frei(CQString("00001"), k("0815", "", 2021), nullptr));
}

TEST_F(FWNetz, StoerungenDesNetzesUndGeloeschtesNetz)
{
    CFWNetz* a = netz("4711", "N1", 2021);
    CFWNetz* b = netz("4711", "N2", 2021);
    EXPECT_TRUE(a->gib_stoerungen().empty());
    auto* s1 = new CFWStoerung(a->gib_schluessel());
    auto* s2 = new CFWStoerung(b->gib_schluessel());
    haenge_stoerung_an(s1);
    haenge_stoerung_an(s2);
    s1->setze_netz(a);
    s2->setze_netz(b);
    EXPECT_EQ(a->gib_stoerungen(), (std::set<CFWStoerung*>{s1}));
    // Network a is named twice, but the result is a set and holds its fault once.
    EXPECT_EQ(CFWStoerungen::gib_stoerungen_der_netze({a, b, a}), (std::set<CFWStoerung*>{s1, s2}));
    // A deleted network leaves no dangling link behind.
    delete a;
    EXPECT_EQ(s1->gib_netz(), nullptr);
    EXPECT_EQ(s2->gib_netz(), b);
    // Deleting the network also took it off the global list, with no call to entferne_netz.
    EXPECT_EQ(CFWNetze::anzahl(), 1u);
}

TEST_F(FWNetz, SchluesselSetzenBautDenIndexNeu)
{
    CFWNetz* a = netz("4711", "N1", 2021);
    netz("4711", "N2", 2021);
    // A listed network changes its key, so the index must follow: it is found under N3 of 2022 and
    // no longer under N1 of 2021. A key that another listed network holds is refused with an
    // exception.
    a->setze_schluessel(k("4711", "N3", 2022));
    EXPECT_EQ(CFWNetze::gib_netz(2022, CQString("4711"), CQString("N3")), a);
    EXPECT_EQ(CFWNetze::gib_schluesselmap().count(k("4711", "N3", 2022)), 1u);
    EXPECT_EQ(CFWNetze::gib_schluesselmap().count(k("4711", "N1", 2021)), 0u);
    EXPECT_THROW(a->setze_schluessel(k("4711", "N2", 2021)), CQFehler);
}

}  // namespace
