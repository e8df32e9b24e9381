// The Austrian damage page: the first damage location created on first
// load, the pick lists and texts written into it, filling without writing
// back, reason 9 and statistics relevance, customer version 24 (cause and
// its follow-up columns, excavator flag, order reasons, account
// assignment) and the page hosted in the real fault form.
#include "gas/detail/cgasschadenoe_widget.h"
#include "gas/detail/gas_meldungsseiten_registrierung.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/seiten/ceintritthuvanto_widget.h"
#include "gas/model/cgasschaden.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include <memory>

using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;

namespace {

// Returns the item texts in list order, blank entries included, so a test can compare the whole
// list at once. A missing, extra or reordered entry then fails, which a check of the count or the
// current text would not show.
QStringList eintraege(const QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
    return texte;
}

// Stands in for a user's choice: the code goes into the edit field first, then the page's slot is
// called by hand with the list that changed. The order matters, because the slot is told only
// which list changed and not which code was chosen.
void waehle(CGasSchadenOE_widget& seite, CPopupAuswahl* auswahl, const char* code)
{
    auswahl->gib_edit()->setText(QString::fromUtf8(code));
    seite.auswahl_geandert_slot(auswahl);
}

class SchadenOeSeite : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share the loaded catalogues. They
    // depend on the content: "PE" must be a known code and "XX" an unknown one.
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }
    // The services are global and one test replaces two of them with lambdas. Putting a
    // default-constructed set back after each test keeps those answers out of the tests that
    // follow.
    void TearDown() override { gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste(); }
    // Gives the caller a fresh record, with the same key each time. Declare it before the page:
    // locals are destroyed in reverse order, and the page still has to take its inputs off the
    // record when it goes.
    std::unique_ptr<CGasStoerung> neue_stoerung()
    {
        return std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("9870001"), CQString("00001"), 2022));
    }
    CGasTestZugriff fzugriff;
};

TEST_F(SchadenOeSeite, ErsterSchadensortUndSeineSpalten)
{
    CGasFormularUmgebung umgebung(4);
    auto s = neue_stoerung();
    CGasSchadenOE_widget seite;
    // Checked before loading, so that the one location found afterwards must come from
    // setze_stoerung and not from the page's constructor.
    EXPECT_TRUE(s->gib_schaeden().empty());
    seite.setze_stoerung(s.get());
    ASSERT_EQ(s->gib_schaeden().size(), 1u);
    CGasSchaden* schaden = s->gib_ersten_schaden();
    EXPECT_EQ(seite.gib_schaden(), schaden);
    // isHidden reports the widget's own hide flag and therefore works on a page that is not shown,
    // where isVisible would be false throughout. Version 4 has the excavator box and no cause
    // list; the tests for version 24 expect that box hidden.
    EXPECT_TRUE(seite.fanlassAuswahl->isHidden());
    EXPECT_FALSE(seite.BaggerschadencB->isHidden());
    EXPECT_EQ(schaden->gib_eingabe_schadensort(), seite.fwerkstoffAuswahl->gib_eingabeinterface());

    waehle(seite, seite.fwerkstoffAuswahl, "PE");
    waehle(seite, seite.fdruckstufeAuswahl, "1");
    waehle(seite, seite.fgrundAuswahl, "3");
    EXPECT_EQ(QString(schaden->gib_string(e_go_s_so)), QStringLiteral("PE"));
    EXPECT_EQ(QString(schaden->gib_string(e_go_s_druck)), QStringLiteral("1"));
    EXPECT_EQ(QString(schaden->gib_string(e_go_s_su)), QStringLiteral("3"));
    seite.GasaustrittcB->setChecked(true);
    seite.BaggerschadencB->setChecked(true);
    seite.fMeldungstext->setPlainText(QStringLiteral("Leck am Schieber"));
    seite.fMessgeraet->setPlainText(QStringLiteral("GM 3, Nr. 17"));
    EXPECT_TRUE(schaden->gib_bool(e_go_b_gasaustritt));
    EXPECT_TRUE(schaden->gib_bool(e_go_b_baggerschaden));
    // A box nobody touched must stay false in the record. This catches a check box that is wired
    // to a neighbour's column.
    EXPECT_FALSE(schaden->gib_bool(e_go_b_bereitschaft));
    EXPECT_EQ(QString(schaden->gib_string(e_go_s_kommentar)), QStringLiteral("Leck am Schieber"));
    EXPECT_EQ(QString(schaden->gib_string(e_go_s_messgeraet)), QStringLiteral("GM 3, Nr. 17"));

    // Filled again: the same record, nothing written back.
    const QStringList vorher = orvesta::test::gas_stoerungsabbild(*s);
    // The second page loads the record while the first one is still attached. The count of 1 shows
    // that a location is created only when there is none, and the equal snapshots show that
    // setting the widgets did not run the write path.
    CGasSchadenOE_widget zweite;
    zweite.setze_stoerung(s.get());
    EXPECT_EQ(s->gib_schaeden().size(), 1u);
    EXPECT_EQ(orvesta::test::gas_stoerungsabbild(*s), vorher);
    EXPECT_EQ(QString(zweite.fwerkstoffAuswahl->gib_text()), QStringLiteral("PE"));
    EXPECT_EQ(zweite.fMessgeraet->toPlainText(), QStringLiteral("GM 3, Nr. 17"));
    EXPECT_TRUE(zweite.GasaustrittcB->isChecked());
}

TEST_F(SchadenOeSeite, UnbekannterCodeBleibtUnangezeigt)
{
    CGasFormularUmgebung umgebung(4);
    auto s = neue_stoerung();
    // The location exists before loading, so the page takes it over. The list has no entry for
    // "XX" and stays blank, but that blank must not reach the record, or merely opening such a
    // fault would lose its stored code.
    s->neuer_schaden(true)->setze_string(e_go_s_so, CQString("XX"));
    CGasSchadenOE_widget seite;
    seite.setze_stoerung(s.get());
    EXPECT_TRUE(seite.fwerkstoffAuswahl->gib_text().isEmpty());
    EXPECT_EQ(QString(s->gib_ersten_schaden()->gib_string(e_go_s_so)), QStringLiteral("XX"));
}

TEST_F(SchadenOeSeite, AbmeldungBeimZerstoeren)
{
    CGasFormularUmgebung umgebung(24);
    auto s = neue_stoerung();
    {
        // The inner block destroys the page while the record lives on. Inputs are registered in
        // two places, on the damage location and on the fault itself, and both must be null
        // afterwards, or the record would keep pointers to destroyed widgets.
        CGasSchadenOE_widget seite;
        seite.setze_stoerung(s.get());
        EXPECT_NE(s->gib_ersten_schaden()->gib_eingabe_druck(), nullptr);
        EXPECT_EQ(s->gib_eingabe(e_gs_s_a), seite.fanlassAuswahl->gib_eingabeinterface());
    }
    CGasSchaden* schaden = s->gib_ersten_schaden();
    EXPECT_EQ(schaden->gib_eingabe_druck(), nullptr);
    EXPECT_EQ(schaden->gib_eingabe_schadensort(), nullptr);
    EXPECT_EQ(schaden->gib_eingabe_schadensursache(), nullptr);
    EXPECT_EQ(schaden->gib_eingabe_code2(), nullptr);
    EXPECT_EQ(s->gib_eingabe(e_gs_s_a), nullptr);
}

TEST_F(SchadenOeSeite, GeloeschterSchadensortWirdNichtMehrBeschrieben)
{
    CGasFormularUmgebung umgebung(4);
    auto s = neue_stoerung();
    {
        CGasSchadenOE_widget seite;
        seite.setze_stoerung(s.get());
        // The page loses its damage location while still open. A check box, a text field and a
        // pick list are then used, one for each way of writing. The final check follows the page's
        // destruction, so neither a late write nor the destructor may bring a location back.
        s->loesche_alle_schaeden();  // as a rolled-back fault does
        seite.GasaustrittcB->setChecked(true);
        seite.fMeldungstext->setPlainText(QStringLiteral("danach"));
        waehle(seite, seite.fwerkstoffAuswahl, "PE");
    }
    EXPECT_TRUE(s->gib_schaeden().empty());
}

TEST_F(SchadenOeSeite, Huvanto_AnlassUndFolgespalten)
{
    CGasFormularUmgebung umgebung(24);
    struct SFall {
        const char* anlass;
        const char* re;
        const char* us;
        bool b_leer;
    };
    // Each row gives the chosen cause, the expected values of the two follow-up columns and
    // whether e_gs_s_b ends up empty. Starting from "x", "x" and "B", cause "G1" leads to "1", "0"
    // and empty, while "24" leaves all three alone. "99" resets them just as "G9" does.
    const SFall faelle[] = {{"G9", "0", "0", true}, {"G1", "1", "0", true}, {"99", "0", "0", true}, {"24", "x", "x", false}};
    for (const SFall& f : faelle) {
        // Every case gets its own record and page. "99" expects the same result as "G9", so values
        // left over from an earlier case could hide a missing write. The start values "x" and "B"
        // tell a written "0" from an untouched column.
        auto s = neue_stoerung();
        s->setze_string(e_gs_s_b, CQString("B"));
        s->setze_string(e_gs_s_re, CQString("x"));
        s->setze_string(e_gs_s_us, CQString("x"));
        CGasSchadenOE_widget seite;
        seite.setze_stoerung(s.get());
        EXPECT_TRUE(seite.fgrundAuswahl->isHidden());
        EXPECT_TRUE(seite.BaggerschadencB->isHidden());
        waehle(seite, seite.fanlassAuswahl, f.anlass);
        EXPECT_EQ(QString(s->gib_string(e_gs_s_a)), QString::fromUtf8(f.anlass));
        EXPECT_EQ(QString(s->gib_string(e_gs_s_re)), QString::fromUtf8(f.re)) << f.anlass;
        EXPECT_EQ(QString(s->gib_string(e_gs_s_us)), QString::fromUtf8(f.us)) << f.anlass;
        EXPECT_EQ(s->gib_string(e_gs_s_b).isEmpty(), f.b_leer) << f.anlass;
    }
}

TEST_F(SchadenOeSeite, Huvanto_BaggerschadenAuftragsgrundKontierung)
{
    CGasFormularUmgebung umgebung(24);
    auto& dienste = gib_gas_meldungsseiten_dienste();
    // The mode passed in shows which list the page asked for: cause "24" leads to mode 1, an empty
    // cause to mode 0, and "G1" to the three-entry list. The return type is spelled out because it
    // cannot be deduced from braced lists.
    dienste.lese_auftragsgruende = [](int modus) -> std::list<CQString> {
        if (modus == 0) return {CQString()};
        if (modus == 1) return {CQString("Ereignisvorfall")};
        return {CQString(), CQString("Wartung"), CQString("Umbau")};
    };
    dienste.gib_abrechnungsbeschreibung = [](const CQString& k, const CQString& t, const CQString& n) {
        return k.isEmpty() || t.isEmpty() || n.isEmpty() ? CQString() : CQString(QStringLiteral("Kst %1").arg(QString(n)));
    };
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_a, CQString("24"));
    s->setze_string(e_gs_s_auftragsgrund, CQString("Wartung"));
    s->setze_string(e_gs_s_kontierung_kokrs, CQString("1000"));
    s->setze_string(e_gs_s_kontierung_typ, CQString("K"));
    s->setze_string(e_gs_s_kontierung_nr, CQString("4711"));
    s->setze_string(e_gs_s_hge, CQString("Hochwasser"));
    CGasSchadenOE_widget seite;
    seite.setze_stoerung(s.get());
    // Unlike a plain refill, this load does write. Cause "24" sets the excavator flag, the stored
    // "Wartung" gives way to the only reason on offer, and the three account columns "1000", "K"
    // and "4711" yield the description "Kst 4711".
    EXPECT_TRUE(s->gib_ersten_schaden()->gib_bool(e_go_b_baggerschaden));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_auftragsgrund)), QStringLiteral("Ereignisvorfall"));
    EXPECT_EQ(eintraege(seite.comboBoxGrund), (QStringList{"Ereignisvorfall"}));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_kontierung_bez)), QStringLiteral("Kst 4711"));
    EXPECT_EQ(seite.LBeschreibung->text(), QStringLiteral("Kst 4711"));
    EXPECT_EQ(seite.LKostenstelle->text(), QStringLiteral("K"));
    EXPECT_EQ(QString(seite.lineEditHGE->gib_text()), QStringLiteral("Hochwasser"));

    // A G cause keeps a stored reason as an extra entry; another cause
    // clears the excavator flag on the next load.
    s->setze_string(e_gs_s_a, CQString("G1"));
    seite.setze_stoerung(s.get());
    EXPECT_FALSE(s->gib_ersten_schaden()->gib_bool(e_go_b_baggerschaden));
    EXPECT_EQ(eintraege(seite.comboBoxGrund), (QStringList{"", "Wartung", "Umbau", "Ereignisvorfall"}));
    EXPECT_EQ(seite.comboBoxGrund->currentText(), QStringLiteral("Ereignisvorfall"));
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // test emits it itself. Index 1 is "Wartung", behind the blank entry.
    seite.comboBoxGrund->setCurrentIndex(1);
    emit seite.comboBoxGrund->activated(1);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_auftragsgrund)), QStringLiteral("Wartung"));

    // With the cause empty the service offers one blank entry. The stored reason is empty too and
    // must not be appended as a second blank.
    s->setze_string(e_gs_s_a, CQString());
    s->setze_string(e_gs_s_auftragsgrund, CQString());
    seite.setze_stoerung(s.get());
    EXPECT_EQ(eintraege(seite.comboBoxGrund), (QStringList{""}));

    orvesta::test::tippe_gas_feld(seite.lineEditHGE, QStringLiteral("Sturm"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_hge)), QStringLiteral("Sturm"));

    // The dialog stores the columns; the page shows them when accepted.
    registriere_gas_kontierungsdialog([](QWidget*, CGasStoerung* st) {
        st->setze_string(e_gs_s_kontierung_nr, CQString("0815"));
        st->setze_string(e_gs_s_kontierung_bez, CQString("Neu"));
        return true;
    });
    // The click runs the registered callback, which changes the record and returns true, and the
    // page then reads its labels again. "Neu" appears as stored, although the description service
    // would give "Kst 0815" for these columns. The empty callback set next removes the lambda from
    // the global registration.
    seite.pBKontierung->click();
    registriere_gas_kontierungsdialog({});
    EXPECT_EQ(seite.LAbrechnungsnr->text(), QStringLiteral("0815"));
    EXPECT_EQ(seite.LBeschreibung->text(), QStringLiteral("Neu"));
}

class SchadenOeImFormular : public orvesta::test::GasStoerungsformularTest {
protected:
    // The page of a net's fault in the form of the customer version.
    CGasSchadenOE_widget* seite_im_formular(CGasStoerungErfassungWidget& f, CGasStoerung*& s)
    {
        orvesta::test::lies_gas_kataloge();
        registriere_gas_meldung_hal_schaden_oe();
        s = stoerung(netz(2023));
        f.setze_stoerung(s, false);
        auto* seite = dynamic_cast<CGasSchadenOE_widget*>(f.gib_seite(EGasStoerungsseite::schaden_oe));
        if (seite) {
            EXPECT_EQ(seite->gib_stoerung(), s);
        }
        return seite;
    }
};

TEST_F(SchadenOeImFormular, GrundNeunMachtStatistikrelevant)
{
    CGasFormularUmgebung umgebung(4);
    CGasStoerung* s = nullptr;
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    CGasSchadenOE_widget* seite = seite_im_formular(f, s);
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Schäden")));
    ASSERT_NE(s->gib_ersten_schaden(), nullptr);
    struct SFall {
        const char* grund;
        bool relevant;
    };
    // The expected flag alternates, so from the second step on each choice has to change it: "9"
    // sets it, "3" clears it, "09" sets it again and "X" clears it. "09" also shows that a leading
    // zero does not matter.
    for (const SFall& c : {SFall{"9", true}, SFall{"3", false}, SFall{"09", true}, SFall{"X", false}}) {
        waehle(*seite, seite->fgrundAuswahl, c.grund);
        EXPECT_EQ(s->gib_bool(e_gs_b_Statistikrelevant), c.relevant) << c.grund;
    }
    seite->resize(seite->sizeHint());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
    orvesta::test::speichere_gas_bild(seite, "gas_schaden_oe_seite.png");
}

TEST_F(SchadenOeImFormular, Huvanto_Fehlerursache)
{
    CGasFormularUmgebung umgebung(24);
    CGasStoerung* s = nullptr;
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    CGasSchadenOE_widget* seite = seite_im_formular(f, s);
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Fehlerursache")));
    // In version 24 the same page slot carries another tab title, and this list writes to the
    // code2 column of the damage location.
    waehle(*seite, seite->fursacheHUVANTOAuswahl, "9");
    EXPECT_EQ(QString(s->gib_ersten_schaden()->gib_string(e_go_s_code2)), QStringLiteral("9"));
    seite->resize(seite->sizeHint());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
    orvesta::test::speichere_gas_bild(seite, "gas_schaden_oe_huvanto_seite.png");
}

}  // namespace
