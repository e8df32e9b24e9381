/*
 * Checks how an input field is driven by competing requests for a lock, a restricted selection, a
 * mandatory entry or free input. Requests are stored by kind under a number, and an evaluation
 * applies the strongest kind present: a lock goes before a mandatory entry, a selection also goes
 * before it, and free input comes after it. Protokollfeld takes the place of a real field and logs
 * the calls it receives, so the tests compare exact call sequences.
 */
#include "zevav/model/ceingabeinterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call of the field side as one text.
class Protokollfeld : public CEingabeInterface {
public:
    void sperre_feld(const bool& gesperrt) override { rufe(gesperrt ? "sperre" : "entsperre"); }
    void setze_eingabemodus(const bool& frei) override { rufe(frei ? "frei" : "nicht frei"); }
    void uebernimm_pflichteintrag(const CQString& eintrag) override { rufe("pflicht " + eintrag.toStdString()); }
    void beschraenke_auswahl(const CEingabeAuswahl& erlaubt) override
    {
        std::string text = "auswahl";
        for (const CQString& e : erlaubt) text += " " + e.toStdString();
        rufe(text);
    }
    void setze_schreibschutz(const bool& an) override { rufe(an ? "schutz" : "kein schutz"); }

    // The calls since the last question.
    std::vector<std::string> nimm()
    {
        std::vector<std::string> r;
        r.swap(frufe);
        return r;
    }

private:
    void rufe(const std::string& text) { frufe.push_back(text); }
    std::vector<std::string> frufe;
};

using Rufe = std::vector<std::string>;

CEingabeAuswahl auswahl(std::initializer_list<const char*> texte)
{
    CEingabeAuswahl a;
    for (const char* t : texte) a.insert(CQString(t));
    return a;
}

class EingabeTest : public ::testing::Test {
protected:
    // The switch is global; the destructor resets it even when a test ends early.
    ~EingabeTest() override { setze_feldaktualisierung_aus(false); }
    Protokollfeld feld;
};

}  // namespace

TEST_F(EingabeTest, OhneAnfrageEntsperrtUndNichtFrei)
{
    feld.aktualisiere();
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "nicht frei"}));
    feld.entferne_sperre(77);  // absent key: still re-evaluates
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "nicht frei"}));
}

TEST_F(EingabeTest, SperreVorPflichteintrag)
{
    // A lock ends the evaluation, so neither an unlock nor a further call follows.
    feld.setze_sperre(5);
    EXPECT_EQ(feld.nimm(), (Rufe{"sperre"}));
    // The mandatory entry is passed on at once, even under the lock. The next evaluation, caused
    // here by the free input, reports just the lock again.
    feld.setze_pflichteintrag(9, CQString("X"));
    EXPECT_EQ(feld.nimm(), (Rufe{"pflicht X"}));
    feld.setze_freie_eingabe(1);
    EXPECT_EQ(feld.nimm(), (Rufe{"sperre"}));
    feld.entferne_sperre(5);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "pflicht X"}));
    feld.entferne_pflichteintrag(9);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "frei"}));
    feld.entferne_freie_eingabe(1);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "nicht frei"}));
}

TEST_F(EingabeTest, KleinsterSchluesselGewinnt)
{
    feld.setze_auswahlbeschraenkung(1501, auswahl({"a", "b"}));
    // The smaller key 231 wins though it came later; 1501 applies again once 231 is removed.
    feld.setze_auswahlbeschraenkung(231, auswahl({"c"}));
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "auswahl a b", "entsperre", "auswahl c"}));
    feld.entferne_auswahlbeschraenkung(231);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "auswahl a b"}));
    // Keys are compared as unsigned numbers.
    feld.setze_auswahlbeschraenkung(0xFFFFFFFFu, auswahl({"z"}));
    // Read as a signed number, 0xFFFFFFFF would be -1 and would win over 1501.
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "auswahl a b"}));
}

TEST_F(EingabeTest, PflichteintragSofortDieNaechsteAuswertungStelltDieOrdnungHer)
{
    feld.setze_auswahlbeschraenkung(3, auswahl({"a"}));
    feld.nimm();
    feld.setze_pflichteintrag(2, CQString("P"));
    EXPECT_EQ(feld.nimm(), (Rufe{"pflicht P"}));
    feld.setze_pflichteintrag(2, CQString("Q"));  // replaces the earlier entry
    EXPECT_EQ(feld.nimm(), (Rufe{"pflicht Q"}));
    // This request runs a full evaluation, in which the selection displaces the entry Q, although
    // Q stays stored.
    feld.setze_freie_eingabe(8);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "auswahl a"}));
    EXPECT_EQ(feld.gib_pflichteintraege().at(2), QStringLiteral("Q"));
}

TEST_F(EingabeTest, AusgeschalteteAktualisierungAendertNurDieAnfragen)
{
    setze_feldaktualisierung_aus(true);
    EXPECT_TRUE(ist_feldaktualisierung_aus());
    feld.setze_sperre(1);
    feld.setze_pflichteintrag(2, CQString("P"));
    feld.setze_auswahlbeschraenkung(3, auswahl({"a"}));
    feld.aktualisiere();
    // The requests above are stored while the switch is on, but the field receives no call, not
    // even from aktualisiere.
    EXPECT_TRUE(feld.nimm().empty());
    EXPECT_TRUE(CEingabeInterface::enthaelt(1, feld.gib_sperren()));
    EXPECT_TRUE(CEingabeInterface::enthaelt(2, feld.gib_pflichteintraege()));
    EXPECT_TRUE(CEingabeInterface::enthaelt(3, feld.gib_auswahlbeschraenkungen()));
    setze_feldaktualisierung_aus(false);
    // Removing the lock evaluates what was stored meanwhile. The selection under key 3 beats the
    // mandatory entry under key 2, so the kind ranks before the key.
    feld.entferne_sperre(1);
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "auswahl a"}));
}

TEST_F(EingabeTest, LeereBeruehrtDasFeldErstBeimNaechstenMal)
{
    feld.setze_sperre(1);
    feld.setze_freie_eingabe(2);
    feld.nimm();
    // leere drops the requests without calling the field, which keeps its last state until
    // aktualisiere runs.
    feld.leere();
    EXPECT_TRUE(feld.nimm().empty());
    EXPECT_FALSE(CEingabeInterface::enthaelt(1, feld.gib_sperren()));
    EXPECT_FALSE(CEingabeInterface::enthaelt(2, feld.gib_freie_eingaben()));
    feld.aktualisiere();
    EXPECT_EQ(feld.nimm(), (Rufe{"entsperre", "nicht frei"}));
}
