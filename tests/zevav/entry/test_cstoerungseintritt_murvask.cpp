// The Murvask occurrence page: the yes/no pairs shown from the fault and
// answered by clicks, the two groups shown and hidden, a read-only fault.
#include "zevav/entry/cstoerungseintritt_murvask.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace kundeneintritt_test;

namespace {

// Not-set value of the yes/no members: the question has not been answered.
constexpr int N = 99999999;

// Fixture for the page with its four yes/no pairs. Each pair is two check boxes over one number in
// the fault, 1 for yes and 0 for no. mit() sets the cause and the four numbers, setze_stoerung()
// brings them into the boxes, and the helpers below reduce boxes and groups to values that are
// easy to compare.
class Murvask : public KundeneintrittTest {
protected:
    Murvask() { kunde(2); }
    CStoerungseintritt_Murvask* seite()
    {
        return new CStoerungseintritt_Murvask(&feltern, CQString("CStoerungseintritt_Murvask"));
    }
    // A fault whose first cause has the number (26: operating error).
    CStoerung* mit(int anlass, int meldung, int zwangslage, int leitst, int kunde_)
    {
        CStoerung* s = fault(2);
        s->setze_anlass_nr(anlass);
        s->setze_murvask_meldung(meldung);
        s->setze_murvask_zwangslage(zwangslage);
        s->setze_murvask_fehlbedienung_leitst(leitst);
        s->setze_murvask_fehlbedienung_kunde(kunde_);
        // The same remark for every fault, so a test can tell whether it was shown, emptied or
        // overwritten.
        s->setze_murvask_fehlbedienung_text(CQString("Schalter verwechselt"));
        return s;
    }
    // Both boxes of a pair as one text: "J-" is yes, "-N" is no and "--" is unanswered. "JN" would
    // mean that the two no longer exclude each other.
    static std::string haken(const QCheckBox* ja, const QCheckBox* nein)
    {
        return std::string(ja->isChecked() ? "J" : "-") + (nein->isChecked() ? "N" : "-");
    }
    static std::vector<QWidget*> holding(const CStoerungseintritt_Murvask* p)
    {
        const auto& u = p->form;
        return {u.fholdingLabel,       u.fholdingLabel_1,       u.fholdingLabel_2,      u.fholding1checkBoxJa,
                u.fholding1checkBoxNein, u.fholding2checkBoxJa, u.fholding2checkBoxNein};
    }
    // The row with the remark is left out on purpose: its visibility also depends on the cause,
    // and the tests check it separately.
    static std::vector<QWidget*> fehlbedienung(const CStoerungseintritt_Murvask* p)
    {
        const auto& u = p->form;
        return {u.fFehlbedienungLabel, u.fehlbedienung1Label, u.fehlbedienung2Label, u.FehlLeitstellecheckBox,
                u.FehlOrtcheckBox,     u.FehlKundecheckBox,   u.FehlMurvaskcheckBox};
    }
    // True if all widgets of the group are in the wanted state. A half-shown group is therefore
    // false for either value of soll.
    static bool sichtbar(const std::vector<QWidget*>& gruppe, bool soll)
    {
        for (QWidget* w : gruppe)
            if (w->isHidden() == soll) return false;
        return true;
    }
};

TEST_F(Murvask, ZeigtDieAntwortenOhneSieZuAendern)
{
    // h2 shows meldung, h1 zwangslage, fl leitst and fk kunde_. Anything other than 0 and 1 leaves
    // a pair empty, as the 5 and the 7 do. In the last row the cause is 47, so fl and fk still
    // show "J-" and "-N" from the row before, although the fault has neither answer, while h2
    // follows the new fault.
    struct Fall {
        int anlass, meldung, zwangslage, leitst, kunde_;
        const char *h2, *h1, *fl, *fk, *text;
    } faelle[] = {
        {26, 1, 0, 0, 1, "J-", "-N", "-N", "J-", "Schalter verwechselt"},
        {26, N, 5, N, 7, "--", "--", "--", "--", "Schalter verwechselt"},
        {26, 0, 1, 1, 0, "-N", "J-", "J-", "-N", "Schalter verwechselt"},
        // Not an operating error: the group keeps what it showed.
        {47, 1, N, N, N, "J-", "--", "J-", "-N", "Schalter verwechselt"},
    };
    // The page is shared by all cases; the last one depends on what the case before has left in
    // it.
    auto* p = seite();
    EXPECT_TRUE(sichtbar(holding(p), false));
    EXPECT_TRUE(sichtbar(fehlbedienung(p), false));
    const auto& u = p->form;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.meldung) + "/" + std::to_string(f.zwangslage));
        CStoerung* s = mit(f.anlass, f.meldung, f.zwangslage, f.leitst, f.kunde_);
        p->setze_stoerung(s);
        EXPECT_EQ(haken(u.fholding2checkBoxJa, u.fholding2checkBoxNein), f.h2);
        EXPECT_EQ(haken(u.fholding1checkBoxJa, u.fholding1checkBoxNein), f.h1);
        EXPECT_EQ(haken(u.FehlLeitstellecheckBox, u.FehlOrtcheckBox), f.fl);
        EXPECT_EQ(haken(u.FehlKundecheckBox, u.FehlMurvaskcheckBox), f.fk);
        EXPECT_EQ(u.lineEditAnmerkungFehlbedienung->text(), QString::fromUtf8(f.text));
        // Unusual numbers such as 5 and 7 have to survive as well: an empty pair must not turn
        // them into the not-set value.
        EXPECT_EQ(s->gib_murvask_meldung(), f.meldung);
        EXPECT_EQ(s->gib_murvask_zwangslage(), f.zwangslage);
        EXPECT_EQ(s->gib_murvask_fehlbedienung_leitst(), f.leitst);
        EXPECT_EQ(s->gib_murvask_fehlbedienung_kunde(), f.kunde_);
        // Showing a fault changes no visibility.
        EXPECT_TRUE(sichtbar(holding(p), false));
    }

    // On a new page a cause that is no operating error leaves the group empty.
    auto* neu = seite();
    // All answers are 1 here, so a pair that stays empty shows that the cause was respected and
    // not that there was nothing to show.
    neu->setze_stoerung(mit(47, 1, 1, 1, 1));
    EXPECT_EQ(haken(neu->form.FehlLeitstellecheckBox, neu->form.FehlOrtcheckBox), "--");
    EXPECT_EQ(neu->form.lineEditAnmerkungFehlbedienung->text(), QString());
}

TEST_F(Murvask, JedesPaarIstEineWahl)
{
    using Gib = std::function<int(const CStoerung*)>;
    // Pointers to members let one loop drive all four pairs, and wert reads the number that
    // belongs to the pair.
    struct Paar {
        const char* name;
        QCheckBox* CStoerungseintritt_MurvaskForm::*ja;
        QCheckBox* CStoerungseintritt_MurvaskForm::*nein;
        Gib wert;
    } paare[] = {
        {"holding2", &CStoerungseintritt_MurvaskForm::fholding2checkBoxJa,
         &CStoerungseintritt_MurvaskForm::fholding2checkBoxNein, [](const CStoerung* s) { return s->gib_murvask_meldung(); }},
        {"holding1", &CStoerungseintritt_MurvaskForm::fholding1checkBoxJa,
         &CStoerungseintritt_MurvaskForm::fholding1checkBoxNein,
         [](const CStoerung* s) { return s->gib_murvask_zwangslage(); }},
        {"leitstelle", &CStoerungseintritt_MurvaskForm::FehlLeitstellecheckBox,
         &CStoerungseintritt_MurvaskForm::FehlOrtcheckBox,
         [](const CStoerung* s) { return s->gib_murvask_fehlbedienung_leitst(); }},
        {"kunde", &CStoerungseintritt_MurvaskForm::FehlKundecheckBox, &CStoerungseintritt_MurvaskForm::FehlMurvaskcheckBox,
         [](const CStoerung* s) { return s->gib_murvask_fehlbedienung_kunde(); }},
    };
    for (const Paar& paar : paare) {
        SCOPED_TRACE(paar.name);
        auto* p = seite();
        // All four numbers start unanswered, so the first click is also the first answer.
        CStoerung* s = mit(26, N, N, N, N);
        p->setze_stoerung(s);
        QCheckBox* ja = p->form.*paar.ja;
        QCheckBox* nein = p->form.*paar.nein;
        ja->click();
        EXPECT_EQ(paar.wert(s), 1);
        EXPECT_EQ(haken(ja, nein), "J-");
        // A click on the checked box does not clear the pair but turns the answer round: yes
        // becomes no, 1 becomes 0. In this sequence the clicks never lead back to "unanswered".
        ja->click();
        EXPECT_EQ(paar.wert(s), 0);
        EXPECT_EQ(haken(ja, nein), "-N");
        // The same from the other side: clicking the checked no gives yes again.
        nein->click();
        EXPECT_EQ(paar.wert(s), 1);
        EXPECT_EQ(haken(ja, nein), "J-");
        nein->click();
        EXPECT_EQ(paar.wert(s), 0);
        EXPECT_EQ(haken(ja, nein), "-N");
        delete p;
    }
}

// Showing and hiding the groups is a step of its own after setze_stoerung(), and the cause of the
// current fault decides whether the remark row comes along.
TEST_F(Murvask, GruppenZeigenUndLeeren)
{
    auto* p = seite();
    const auto& u = p->form;
    CStoerung* s = mit(26, 1, 0, 1, 0);
    p->setze_stoerung(s);
    p->zeige_holding();
    EXPECT_TRUE(sichtbar(holding(p), true));
    p->zeige_fehlbedienung();
    EXPECT_TRUE(sichtbar(fehlbedienung(p), true));
    // Cause 26: the remark row is hidden and emptied, the fault keeps it.
    EXPECT_TRUE(u.fehlbedienung3Label->isHidden());
    EXPECT_TRUE(u.lineEditAnmerkungFehlbedienung->isHidden());
    EXPECT_EQ(u.lineEditAnmerkungFehlbedienung->text(), QString());
    EXPECT_EQ(s->gib_murvask_fehlbedienung_text(), CQString("Schalter verwechselt"));

    // With cause 63 the remark row belongs to the group. It has to appear and be filled again,
    // although the fault before has left it hidden and empty.
    CStoerung* s63 = mit(63, 1, 0, 1, 0);
    p->setze_stoerung(s63);
    p->zeige_fehlbedienung();
    EXPECT_FALSE(u.fehlbedienung3Label->isHidden());
    EXPECT_FALSE(u.lineEditAnmerkungFehlbedienung->isHidden());
    EXPECT_EQ(u.lineEditAnmerkungFehlbedienung->text(), QStringLiteral("Schalter verwechselt"));
    // Now that the row is in use, a change of its text goes straight into the fault.
    u.lineEditAnmerkungFehlbedienung->setText(QStringLiteral("Trenner"));
    EXPECT_EQ(s63->gib_murvask_fehlbedienung_text(), CQString("Trenner"));

    pruefe_und_speichere(p, "kundeneintritt_murvask.png");

    // Hiding also empties the boxes and the remark. This must not count as input: the remark field
    // has just written "Trenner" into the fault, and the fault has to keep it when the field is
    // cleared.
    p->verberge_holding();
    p->verberge_fehlbedienung();
    EXPECT_TRUE(sichtbar(holding(p), false));
    EXPECT_TRUE(sichtbar(fehlbedienung(p), false));
    EXPECT_TRUE(u.lineEditAnmerkungFehlbedienung->isHidden());
    EXPECT_EQ(haken(u.fholding2checkBoxJa, u.fholding2checkBoxNein), "--");
    EXPECT_EQ(haken(u.FehlLeitstellecheckBox, u.FehlOrtcheckBox), "--");
    EXPECT_EQ(u.lineEditAnmerkungFehlbedienung->text(), QString());
    // Hiding leaves the fault alone; page B resets the members itself.
    EXPECT_EQ(s63->gib_murvask_meldung(), 1);
    EXPECT_EQ(s63->gib_murvask_zwangslage(), 0);
    EXPECT_EQ(s63->gib_murvask_fehlbedienung_leitst(), 1);
    EXPECT_EQ(s63->gib_murvask_fehlbedienung_text(), CQString("Trenner"));
}

// The page must not change a protected fault, whichever input is used; only the fault is compared,
// not what the boxes show afterwards.
TEST_F(Murvask, SchreibgeschuetzteStoerungBleibtUnveraendert)
{
    auto* p = seite();
    CStoerung* s = mit(63, N, 0, N, 1);
    // Set only after mit() has filled in the values, so that the protection applies to the page's
    // writes alone.
    s->setze_schreibschutz(true);
    p->setze_stoerung(s);
    p->zeige_fehlbedienung();
    // The holding boxes are still hidden, but click() works on a hidden button as long as it is
    // enabled. On an unprotected fault this click would turn the not-set value into 1.
    p->form.fholding2checkBoxJa->click();
    p->form.fholding1checkBoxJa->click();
    p->form.FehlOrtcheckBox->click();
    // The stored answer is yes, so without the protection this click would turn it into no.
    p->form.FehlKundecheckBox->click();
    p->form.lineEditAnmerkungFehlbedienung->setText(QStringLiteral("x"));
    EXPECT_EQ(s->gib_murvask_meldung(), N);
    EXPECT_EQ(s->gib_murvask_zwangslage(), 0);
    EXPECT_EQ(s->gib_murvask_fehlbedienung_leitst(), N);
    EXPECT_EQ(s->gib_murvask_fehlbedienung_kunde(), 1);
    EXPECT_EQ(s->gib_murvask_fehlbedienung_text(), CQString("Schalter verwechselt"));
}

}  // namespace
