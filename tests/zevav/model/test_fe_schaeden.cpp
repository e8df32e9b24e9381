/*
 * Checks the damage data of a fault location: five slots with kind, count and year, the code
 * setters, the list of damage numbers, the write protection passed to editors, and the takeover of
 * values from another location. fpruefungen counts the checks that a setter starts on the fault.
 * It runs on through a test, so an expected number includes the calls before it and the order of
 * lines matters. Where a setter has a closing bool, true stores the value without a check.
 */
#include "tests/zevav/model/fe_testhilfe.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/schadencodes.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fe_test;

namespace {

class FeSchaeden : public FeTest {};

class Editor : public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool& an) override { fzustaende.push_back(an); }
    // One entry per call, oldest first, so both the number and the order of the calls can be
    // compared.
    std::vector<bool> fzustaende;
};

}  // namespace

TEST_F(FeSchaeden, SlotsUndIndex)
{
    CVDNFehlerort fe(&stoerung(1));
    // Slots outside 1 to 5 land in slot 5. Slot -3, for example, stores 7, which is then read from
    // slot 5. The stored value differs in each round, so a leftover from the round before cannot
    // pass.
    for (int slot : {0, 5, 7, -3}) {
        fe.setze_schadenart(slot, slot + 10);
        EXPECT_EQ(fe.gib_schadenart(5), slot + 10);
    }
    fe.setze_schadenart(2, 96);
    fe.setze_anzschaden(2, 1);
    fe.setze_baujahrschaden(2, 2001);
    // Kind 96 reads as code "364". A slot without a kind gives two blanks, not an empty string.
    EXPECT_EQ(fe.gib_schadenart_code(2), "364");
    EXPECT_EQ(fe.gib_schadenart_code(1), "  ");
    EXPECT_EQ(fe.gib_anzschaden(2), 1u);
    EXPECT_EQ(fe.gib_baujahrschaden(2), 2001u);
}

TEST_F(FeSchaeden, SchadenartCode)
{
    CVDNFehlerort fe(&stoerung(1));
    fe.setze_schadenart_code(1, "101", false);
    // Only the change from no kind to "101" has run a check so far, hence the count of 1.
    EXPECT_EQ(fe.gib_schadenart(1), gib_schaeden_zu_code("101"));
    EXPECT_EQ(fpruefungen, 1);
    // Empty or equal: nothing changes, no check.
    fe.setze_schadenart_code(1, "", false);
    fe.setze_schadenart_code(1, "101", false);
    EXPECT_EQ(fe.gib_schadenart_code(1), "101");
    EXPECT_EQ(fpruefungen, 1);
    // The code differs from the stored one, but true as last argument holds the check back and the
    // count stays at 1.
    fe.setze_schadenart_code(1, "102", true);
    EXPECT_EQ(fpruefungen, 1);
    // An unknown code is not refused: it resets the slot to NG, and as this is a change, the check
    // runs.
    fe.setze_schadenart_code(1, "zzz", false);
    EXPECT_EQ(fe.gib_schadenart(1), NG);
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(FeSchaeden, CodeFelder)
{
    CVDNFehlerort fe(&stoerung(1));
    // The rows build on each other, since one location is used throughout. "x" stores 2 and
    // checks; the "2" after it is already stored and does not check; the empty text leaves 2 but
    // does run a check, which brings the count to 4.
    const struct {
        const char* code;
        uint32_t schaden;
        int pruefungen;
    } faelle[] = {{"1", 1, 1}, {"0", 0, 2}, {"x", 2, 3}, {"2", 2, 3}, {"", 2, 4}, {"1", 1, 5}};
    for (const auto& f : faelle) {
        fe.setze_schadenkennung_code(f.code, false);
        EXPECT_EQ(fe.gib_schaden(), f.schaden) << f.code;
        EXPECT_EQ(fpruefungen, f.pruefungen) << f.code;
    }
    fe.setze_schadenkennung_code("0", true);
    EXPECT_EQ(fe.gib_schaden(), 0u);
    EXPECT_EQ(fpruefungen, 5);

    // Causes have an outer code and an inner number, here "44" and 9. This setter runs no check,
    // as the unchanged count of 5 shows below.
    fe.setze_ursache_code("44");
    EXPECT_EQ(fe.gib_ursache(), 9);
    EXPECT_EQ(fe.gib_ursache_code(), "44");
    // An unknown cause code is stored as 100000000, which reads back as an empty code.
    fe.setze_ursache_code("??");
    EXPECT_EQ(fe.gib_ursache(), 100000000);
    EXPECT_EQ(fe.gib_ursache_code(), "");
    EXPECT_EQ(fpruefungen, 5);

    fe.setze_ausfallart_code("U", false);
    EXPECT_EQ(fe.gib_ausfallart(), 100000009);
    EXPECT_EQ(fpruefungen, 6);
    // Setting the same outage type again is no change, so the count stays at 6.
    fe.setze_ausfallart_code("U", false);
    EXPECT_EQ(fpruefungen, 6);
    try {
        // Unlike damage kinds and causes, an unknown outage type throws. ADD_FAILURE reports a
        // missing exception, and the two lines after the handler show that value and count are
        // untouched.
        fe.setze_ausfallart_code("Q", false);
        ADD_FAILURE();
    } catch (const CFehler& fehler) {
        EXPECT_EQ(fehler.gib_text(), "Q ist unzulaessige Kennung bei Ausfallart");
    }
    EXPECT_EQ(fe.gib_ausfallart(), 100000009);
    EXPECT_EQ(fpruefungen, 6);
    // The empty text is allowed here and clears the outage type.
    fe.setze_ausfallart_code("", true);
    EXPECT_EQ(fe.gib_ausfallart(), NG);
}

TEST_F(FeSchaeden, SchadenFragen)
{
    CVDNFehlerort fe(&stoerung(1));
    EXPECT_FALSE(fe.hat_schaeden());
    EXPECT_FALSE(fe.hat_schadenanzahl());
    // Kind 96 with a count answers only the question for a count; it is not a damage for
    // hat_schaeden. Kind 114 in slot 2 behaves the same way.
    fe.setze_schadenart(1, 96);
    fe.setze_anzschaden(1, 3);
    EXPECT_FALSE(fe.hat_schaeden());
    EXPECT_TRUE(fe.hat_schadenanzahl());
    fe.setze_schadenart(2, 114);
    fe.setze_anzschaden(2, 1);
    EXPECT_FALSE(fe.hat_schaeden());
    // Kind 13 does qualify, but only together with a count: without one hat_schaeden stays false,
    // with count 1 it turns true.
    fe.setze_schadenart(3, 13);
    EXPECT_FALSE(fe.hat_schaeden());
    fe.setze_anzschaden(3, 1);
    EXPECT_TRUE(fe.hat_schaeden());
    CVDNFehlerort nur_nr(&stoerung(1));
    // A damage number alone is enough for hat_schaeden, though no slot is filled.
    nur_nr.fuege_schadennr_hinzu(CQString("S1"));
    EXPECT_TRUE(nur_nr.hat_schaeden());
    EXPECT_FALSE(nur_nr.hat_schadenanzahl());
}

TEST_F(FeSchaeden, Schadennummern)
{
    CVDNFehlerort fe(&stoerung(1));
    EXPECT_EQ(fe.gib_schaedennr_text(), QString(""));
    fe.setze_schaedennr_text(CQString("A1;B2;"));
    // The closing semicolon leaves an empty third entry in the list.
    EXPECT_EQ(fe.gib_schaedennr(), (QStringList{"A1", "B2", ""}));
    EXPECT_EQ(fe.gib_schaedennr_text(), QString("A1;B2;"));
    // Setting the text appends to the list and does not replace it: three entries plus "C3" make
    // four.
    fe.setze_schaedennr_text(CQString("C3"));
    EXPECT_EQ(fe.gib_schaedennr().size(), 4);
    // "A1" is already there and is skipped, while "a1" counts as different because case matters,
    // so the size grows by one only.
    fe.fuege_schadennr_hinzu(CQString("A1"));
    fe.fuege_schadennr_hinzu(CQString("a1"));
    EXPECT_EQ(fe.gib_schaedennr().size(), 5);
    EXPECT_TRUE(fe.hat_schadennr(CQString("a1")));
    EXPECT_FALSE(fe.hat_schadennr(CQString("A")));
    // schaedennr() gives direct access to the list, past the duplicate test, and so "A1" is in it
    // twice.
    fe.schaedennr() << "A1";
    // Removes the first match only. The "A1" appended last stays, and the text form then leaves
    // out the empty entry.
    fe.entferne_schadennr(CQString("A1"));
    EXPECT_EQ(fe.gib_schaedennr(), (QStringList{"B2", "", "C3", "a1", "A1"}));
    EXPECT_EQ(fe.gib_schaedennr_text(), QString("B2;C3;a1;A1;"));
}

TEST_F(FeSchaeden, Schreibschutz)
{
    CVDNFehlerort fe(&stoerung(1));
    Editor a, b, schaden;
    fe.feditoren[1] = &a;
    fe.feditoren[3] = &b;
    // Mask 0 lies outside the slots and goes to the last one, which is index 4 in the array.
    fe.setze_schadenmaske(0, &schaden);
    EXPECT_EQ(fe.fschadeneditoren[4], &schaden);
    fe.setze_schreibschutz(true);
    fe.setze_schreibschutz(false);
    EXPECT_EQ(a.fzustaende, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.fzustaende, (std::vector<bool>{true, false}));
    // Damage editors are not reached by setze_schreibschutz; only those in feditoren get both
    // calls.
    EXPECT_TRUE(schaden.fzustaende.empty());
}

TEST_F(FeSchaeden, Uebernahme)
{
    // The source. With false its values only fill gaps in the target, with true they replace what
    // is there.
    CVDNFehlerort q(&stoerung(1));
    q.fuwsw = CQString("UW");
    q.fort = CQString("Ort Q");
    q.fplz = CQString("53111");
    q.setze_gemeinde(CQString("Bonn"));
    q.setze_vdn_code("M01", true);
    q.setze_ausfallart(100000001);
    q.setze_ursache(3);
    q.setze_schaden(1);
    q.fltgtyp = CQString("NA2XS2Y");
    q.setze_impedanz(0.25);
    q.setze_anzschaden(1, 5);
    // 99999999 marks a count as not set. Even the overwriting takeover below therefore leaves the
    // 0 of the target in slot 2.
    q.setze_anzschaden(2, 99999999);
    q.setze_schadenart(1, 13);
    q.setze_baujahrschaden(1, 1980);
    q.setze_ausdauer_direkt(1.5);
    q.fint[2] = 4;
    q.fphase_l2 = true;
    q.fschutz_awe = true;
    q.setze_ltglaenge(CQString("12"));
    q.setze_fe_st_edfs_latin1(CQString("E1"));
    q.fschadennr = CQString("N");
    q.fuege_schadennr_hinzu(CQString("S"));

    CStoerung& ziel = stoerung(1);
    CVDNFehlerort fe(&ziel);
    fe.fort = CQString("Ort Z");
    fe.setze_vdn_code("940", true);
    fe.setze_schaden(0);
    // Phase 1 is on only in the target and phase 2 only in the source; afterwards both are on,
    // because flags are joined and not copied.
    fe.fphase_l1 = true;
    fe.setze_anzschaden(2, 0);
    // Gaps such as the substation and the postal code are filled, while "Ort Z", code "940" and
    // damage 0 count as set and stay.
    fe.uebernehme_werte(q, false);
    EXPECT_EQ(fe.fuwsw, QString("UW"));
    EXPECT_EQ(fe.fort, QString("Ort Z"));
    EXPECT_EQ(fe.fplz, QString("53111"));
    EXPECT_EQ(fe.gib_gemeinde(), QString("Bonn"));
    EXPECT_EQ(fe.gib_vdn_code(), "940");
    EXPECT_EQ(fe.gib_ausfallart(), 100000001);
    EXPECT_EQ(fe.gib_ursache(), 3);
    EXPECT_EQ(fe.gib_schaden(), 0u);
    EXPECT_EQ(fe.fltgtyp, QString("NA2XS2Y"));
    EXPECT_EQ(fe.gib_impedanz(), 0.25);
    // Counts of 0 are values and stay; a kind of 99999999 is replaced.
    EXPECT_EQ(fe.gib_anzschaden(1), 0u);
    EXPECT_EQ(fe.gib_anzschaden(2), 0u);
    EXPECT_EQ(fe.gib_schadenart(1), 13);
    EXPECT_EQ(fe.gib_baujahrschaden(1), 0u);
    EXPECT_EQ(fe.gib_ausdauer(), 1.5);
    EXPECT_EQ(fe.gib_int2(), 4);
    EXPECT_TRUE(fe.fphase_l1);
    EXPECT_TRUE(fe.fphase_l2);
    EXPECT_TRUE(fe.fschutz_awe);
    // Line length, the E1 text and both forms of damage number are not part of the takeover,
    // although the source has them.
    EXPECT_TRUE(fe.gib_ltglaenge().isEmpty());
    EXPECT_TRUE(fe.gib_fe_st_edfs().empty());
    EXPECT_TRUE(fe.fschadennr.isEmpty());
    EXPECT_TRUE(fe.gib_schaedennr().isEmpty());
    // Only the duration lets the fault run its check.
    EXPECT_EQ(fpruefungen, 1);

    fe.setze_anzschaden(1, 99999999);
    // Now the source wins: place, code, damage and year change. The duration is already 1.5, so no
    // further check is counted.
    fe.uebernehme_werte(q, true);
    EXPECT_EQ(fe.fort, QString("Ort Q"));
    EXPECT_EQ(fe.gib_vdn_code(), "M01");
    // The code brings its station numbers along: "M01" sets t1 to 15.
    EXPECT_EQ(fe.gib_t1(), 15);
    EXPECT_EQ(fe.gib_schaden(), 1u);
    EXPECT_EQ(fe.gib_anzschaden(1), 5u);
    EXPECT_EQ(fe.gib_anzschaden(2), 0u);
    EXPECT_EQ(fe.gib_baujahrschaden(1), 1980u);
    EXPECT_EQ(fpruefungen, 1);

    // A flag that is off never clears one that is on.
    CVDNFehlerort leer(&stoerung(1));
    // Overwriting from an empty location erases nothing: texts and values not set in the source
    // leave the target as it is.
    fe.uebernehme_werte(leer, true);
    EXPECT_TRUE(fe.fphase_l1);
    EXPECT_EQ(fe.fort, QString("Ort Q"));
    EXPECT_EQ(fe.gib_schaden(), 1u);
}
