// The old-data page of the gas fault form: the five free lists filled from
// the record without changing it, typing and choosing write their columns,
// customer version 1 adds the accident coding and a damage location, the
// page's tab in the real fault form by setting, year and variant, text fit
// and a screenshot.
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/cgasaltdaten_widget.h"
#include "gas/detail/gas_weiterleitung_registrierung.h"
#include "gas/model/cgasschaden.h"

#include "tests/gas/detail/weiterleitung_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QFrame>
#include <QLineEdit>
#include <QtTest/QTest>

using orvesta::test::GasDetailseitenTest;

namespace {

// Drives the old-data page first alone and then inside the real fault form. The page fills its
// lists from a service function, adds the text stored in the record and writes user input straight
// back to the record's columns. Customer version 1 additionally shows the accident coding, appends
// a damage location and links its input fields to the record, so the order in which page and
// record are destroyed matters. The form tests switch a global setting that decides about the tab
// and reset it at their end.
class AltdatenTest : public GasDetailseitenTest {
protected:
    void SetUp() override
    {
        GasDetailseitenTest::SetUp();
        // The kinds have different texts, so a box filled with the wrong kind is noticed. An
        // unknown kind gives an empty list. This is set after the base SetUp so that it is not
        // overwritten there.
        gib_gas_meldungsseiten_dienste().gib_liste = [](int art) {
            const auto l = [](std::initializer_list<const char*> texte) {
                std::list<CQString> liste;
                for (const char* t : texte) liste.emplace_back(t);
                return liste;
            };
            switch (art) {
            case 5: return l({"Undichtigkeit", "Bruch"});
            case 6: return l({"Korrosion", "Fremdeinwirkung"});
            case 3: return l({"Abgesperrt"});
            case 1: return l({"Behoben"});
            case 2: return l({"Ja", "Nein"});
            default: return std::list<CQString>();
            }
        };
    }
    // The page only points to the record; the caller keeps ownership and decides which of the two
    // goes first.
    std::unique_ptr<CGasAltdaten_widget> seite(CGasStoerung* s)
    {
        auto w = std::make_unique<CGasAltdaten_widget>(nullptr, CQString("altdatenwidget"), false);
        w->setze_stoerung(s);
        return w;
    }
    static QStringList eintraege(const QComboBox* box)
    {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
        return t;
    }
};

TEST_F(AltdatenTest, TheListsShowTheTableAndTheStoredTextAndChangeNothing)
{
    kunde(2);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_ursache, CQString("Wurzeleinwuchs"));
    s->setze_string(e_gs_s_HAE, CQString("Nein"));
    // A full copy taken before the page exists, so that any write during loading shows up in the
    // comparison.
    const CGasStoerung vorher(*s);
    auto w = seite(s.get());
    // The record holds no fault text, so an empty entry is appended and selected; otherwise the
    // box would show "Undichtigkeit", which nobody chose.
    EXPECT_EQ(eintraege(w->form.fStoerungCombo), (QStringList{"Undichtigkeit", "Bruch", ""}));
    EXPECT_EQ(w->form.fStoerungCombo->currentText(), QString());
    // A stored text that the table lacks is added at the end, so old records keep their wording.
    EXPECT_EQ(eintraege(w->form.fUrsacheCombo), (QStringList{"Korrosion", "Fremdeinwirkung", "Wurzeleinwuchs"}));
    EXPECT_EQ(w->form.fUrsacheCombo->currentText(), QString("Wurzeleinwuchs"));
    EXPECT_EQ(w->form.fHAECombo->currentText(), QString("Nein"));
    EXPECT_TRUE(s->ist_gleich(vorher, {})) << "loading changed the fault";
    EXPECT_TRUE(s->gib_schaeden().empty()) << "no damage location outside version 1";
    EXPECT_TRUE(w->form.fUAuswahl->isHidden());
    EXPECT_TRUE(w->form.lineEditVerursacher->isHidden());
    // Loading outside version 1 must not start the plausibility checks.
    EXPECT_EQ(pruefungen, 0);
}

TEST_F(AltdatenTest, TypingAndChoosingWriteTheirColumns)
{
    auto s = neue_stoerung();
    auto w = seite(s.get());
    QTest::keyClicks(w->form.fMassnahmeCombo->lineEdit(), QStringLiteral("Abgesperrt und belueftet"));
    EXPECT_EQ(s->gib_string(e_gs_s_massnahme), QString("Abgesperrt und belueftet"));
    w->form.fErgebnisCombo->setCurrentIndex(0);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit w->form.fErgebnisCombo->activated(0);
    EXPECT_EQ(s->gib_string(e_gs_s_ergebnis), QString("Behoben"));
    // This box takes no typed text, which leaves choosing as its only way to write.
    EXPECT_FALSE(w->form.fHAECombo->isEditable());
    w->form.fHAECombo->setCurrentIndex(1);
    EXPECT_TRUE(s->gib_string(e_gs_s_HAE).isEmpty()) << "only choosing writes the HAE state";
    emit w->form.fHAECombo->activated(1);
    EXPECT_EQ(s->gib_string(e_gs_s_HAE), QString("Nein"));
    EXPECT_EQ(pruefungen, 0);
}

TEST_F(AltdatenTest, WithoutTheTableTheListsHoldOnlyTheStoredText)
{
    // Both service sets are replaced by empty ones, which removes the list function installed in
    // SetUp. The page has to work without it and not call an empty function.
    gib_gas_weiterleitung_dienste() = SGasWeiterleitungDienste();
    gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste();
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_stoerung, CQString("Bruch"));
    auto w = seite(s.get());
    EXPECT_EQ(eintraege(w->form.fStoerungCombo), QStringList{"Bruch"});
    EXPECT_EQ(s->gib_string(e_gs_s_stoerung), QString("Bruch"));
}

TEST_F(AltdatenTest, CustomerVersion1AddsTheAccidentCodingAndADamageLocation)
{
    kunde(1);
    auto s = neue_stoerung();
    CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
    s->setze_string(e_gs_s_verursacher, CQString("Bagger Fa. Müller"));
    auto w = seite(s.get());
    EXPECT_FALSE(w->form.fUAuswahl->isHidden());
    // The same loading step leaves the damage list empty for customer version 2.
    EXPECT_EQ(s->gib_schaeden().size(), 1u) << "loading appends a damage location";
    EXPECT_GT(pruefungen, 0) << "the new location runs the checks";
    EXPECT_EQ(w->form.lineEditVerursacher->text(), QString("Bagger Fa. Müller"));
    // The record keeps a link to the input field of this column, so it refers to a widget owned by
    // the page.
    EXPECT_EQ(s->gib_eingabe(e_gs_s_us), w->form.fUAuswahl->gib_eingabeinterface());
    // Typing starts in an empty field; otherwise the new name would be added to the old one.
    w->form.lineEditVerursacher->clear();
    QTest::keyClicks(w->form.lineEditVerursacher, QStringLiteral("Anwohner"));
    EXPECT_EQ(s->gib_string(e_gs_s_verursacher), QString("Anwohner"));
    // The page goes first while the record lives on. Links that stayed behind would point to
    // destroyed widgets.
    w.reset();
    EXPECT_EQ(s->gib_eingabe(e_gs_s_us), nullptr) << "the page withdraws its input links";
    EXPECT_EQ(s->gib_eingabe(e_gs_s_urm), nullptr);
    // Undoes the registration from the start of the test while the record still exists.
    CGasStoerung::entferne_geladene_stoerung(s.get());
}

// The reverse order: the record is deleted while the page still shows it. Version 1 is used
// because there the page has links to withdraw on its way out. Nothing is compared; the test
// passes if destroying the page does not touch freed memory.
TEST_F(AltdatenTest, APageThatOutlivesItsRecordLeavesItAlone)
{
    kunde(1);
    auto* s = new CGasStoerung(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2023));
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    auto w = seite(s);
    delete s;
    w.reset();
    SUCCEED() << "the page did not touch the deleted record";
}

class AltdatenImFormular : public orvesta::test::GasStoerungsformularTest {
protected:
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        // The registration has to precede the construction of the form, which then can offer the
        // old-data page.
        registriere_gas_weiterleitung_und_altdaten();
    }
};

// Walks one record through four steps: "0" is stored without effect, the first real kind "3"
// switches the relevance on, a change from 3 to 2 leaves it alone, and an unchanged cause code
// still runs the checks. The slot is called directly after setting the text, in place of a user's
// choice.
TEST_F(AltdatenImFormular, AnAccidentKindSwitchesDvgwRelevanceOnOnlyWhenFirstSet)
{
    orvesta::test::CGasFormularUmgebung umgebung(1);
    orvesta::test::lies_gas_kataloge();
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", true);
    int pruefungen = 0;
    SGasPlausiDienste dienste;
    // The registered check only counts its calls, so the test sees that checks ran without
    // depending on their results.
    dienste.plausibilisiere = [&](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++pruefungen; };
    registriere_gas_plausi_dienste(dienste);
    CGasStoerung* s = stoerung(netz(2012));
    // Set before the page is loaded, so that the page has to find the code in the catalogue and
    // show it.
    s->setze_string(e_gs_s_urm, CQString("1"));
    {
        CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
        f.setze_stoerung(s, false);
        auto* w = dynamic_cast<CGasAltdaten_widget*>(f.gib_seite(EGasStoerungsseite::altdaten));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(s->gib_schaeden().size(), 1u);
        EXPECT_EQ(w->form.fURMAuswahl->gib_schluessel(), QString("1")) << "a code of the catalogue is shown";

        s->setze_bool(e_gs_b_DVGWrelevant, false);
        w->form.fUAuswahl->setze_text(CQString("0"));
        w->auswahl_geandert_slot(w->form.fUAuswahl);
        EXPECT_EQ(s->gib_string(e_gs_s_us), QString("0"));
        EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant)) << "\"0\" is no accident";

        // Back to empty, because the relevance is switched on only when no kind was set before.
        s->setze_string(e_gs_s_us, CQString());
        w->form.fUAuswahl->setze_text(CQString("3"));
        w->auswahl_geandert_slot(w->form.fUAuswahl);
        EXPECT_EQ(s->gib_string(e_gs_s_us), QString("3"));
        EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant));

        // Switched off by hand, so that an unwanted switching on by the next change would be
        // visible.
        s->setze_bool(e_gs_b_DVGWrelevant, false);
        w->form.fUAuswahl->setze_text(CQString("2"));
        w->auswahl_geandert_slot(w->form.fUAuswahl);
        EXPECT_EQ(s->gib_string(e_gs_s_us), QString("2"));
        EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant)) << "changing a set kind leaves the relevance";

        // The earlier steps have already run checks; only calls from here on may count.
        pruefungen = 0;
        w->auswahl_geandert_slot(w->form.fURMAuswahl);
        EXPECT_EQ(s->gib_string(e_gs_s_urm), QString("1"));
        EXPECT_GT(pruefungen, 0) << "the closing checks run also for an equal code";
        f.close();
    }
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", false);
}

struct STab {
    const char* name;
    bool einstellung;
    int jahr;
    unsigned kunde;
    // The expected result: whether the tab is present.
    bool tab;
};

// The form fixture is a plain test class, so the parameter interface is added as a second base to
// provide GetParam.
class AltdatenTab : public AltdatenImFormular, public ::testing::WithParamInterface<STab> {};

TEST_P(AltdatenTab, TheTabFollowsSettingYearAndVariant)
{
    const STab& t = GetParam();
    orvesta::test::CGasFormularUmgebung umgebung(t.kunde);
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", t.einstellung);
    CGasStoerung* s = stoerung(netz(t.jahr));
    {
        CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
        f.setze_stoerung(s, false);
        EXPECT_EQ(tabs(f).contains(QStringLiteral("Altdaten")), t.tab);
        if (t.tab) {
            auto* w = dynamic_cast<CGasAltdaten_widget*>(f.gib_seite(EGasStoerungsseite::altdaten));
            ASSERT_NE(w, nullptr);
            // Only the current tab is laid out and visible, so the page is brought to the front
            // before the text fit is measured.
            f.ftabWidget->setCurrentWidget(w);
            EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&f));
        }
        f.close();
    }
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", false);
}

// The first case shows the tab. The other three each change just one condition, the setting, the
// year or the variant, so a failure names its cause. The names become part of the test names and
// must stay unique, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, AltdatenTab,
                         ::testing::Values(STab{"an_2012", true, 2012, 2, true}, STab{"aus", false, 2012, 2, false},
                                           STab{"jahr_2010", true, 2010, 2, false},
                                           STab{"oesterreich", true, 2012, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same record is shown in both layouts, since version 1 has additional fields that can be too
// narrow for their texts.
TEST_F(AltdatenTest, TextsFitAndScreenshot)
{
    kunde(1);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_stoerung, CQString("Undichtigkeit"));
    auto w = seite(s.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w.get()));
    orvesta::test::speichere_gas_bild(w.get(), "gas_altdaten_k1.png");
    kunde(2);
    auto w2 = seite(s.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w2.get()));
    orvesta::test::speichere_gas_bild(w2.get(), "gas_altdaten.png");
}

}  // namespace
