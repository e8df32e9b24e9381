// The gas stage generator of customer version 24: the proposed times of its
// set-up, the look-up criteria of its filters, the rows it shows, the stages
// it takes over from marked rows, its time check, the form's texts and its
// start through the interruption tab's slot.
#include "gas/kunden/cgasvu_generator.h"
#include "gas/kunden/gas_vu_registrierung.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "tests/gas/seiten/unterbrechung/unterbrechung_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

using namespace orvesta::test;

namespace {

// The number expected in a stage's e_gv_i_G3E_FID when the row's cell gives no usable id: both the
// text "0" and an empty cell lead to it, while "123abc" gives 123.
constexpr int kUnset = 99999999;

// One recorded look-up of house connections, with its arguments in the order the source receives
// them, so that a test can check which filters the dialog combined.
struct SAufruf {
    QString kriterium, gemeinde, muster;
    bool nach_bezirk = true;
};

// Replaces the dialog's data sources with lambdas that answer from fixed lists and note how they
// were asked. Tests set the filters, let the dialog ask, and then read aufrufe and gemeinden_von
// next to the displayed rows; no database is involved in the look-ups.
class VuGeneratorTest : public UnterbrechungTest {
protected:
    void SetUp() override
    {
        UnterbrechungTest::SetUp();
        // The sources are one shared object, and two of the lambdas below capture this fixture.
        // They must not outlive it, which is why TearDown puts an empty object back.
        SGasVUAnschlussQuellen& q = gib_gas_vu_anschlussquellen();
        q.bezirke = [] { return QStringList{QString(), QStringLiteral("Nord"), QStringLiteral("Süd")}; };
        q.versorgungsbereiche = [] { return QStringList{QString(), QStringLiteral("VB Ost")}; };
        q.gemeinden = [this](const CQString& bezirk) {
            gemeinden_von << QString(bezirk);
            return QStringList{QString(), QStringLiteral("Altdorf"), QStringLiteral("Neudorf")};
        };
        q.anschluesse = [this](const CQString& k, const CQString& g, const CQString& m, bool b, QStringList& e) {
            aufrufe.push_back({k, g, m, b});
            // With neither criterion nor pattern the source reports failure and leaves e
            // untouched; the call has been recorded by then, so tests can still see that it was
            // made.
            if (k.isEmpty() && m.isEmpty()) return false;
            e = zeilen;
            return true;
        };
    }
    void TearDown() override
    {
        // Dropping the lambdas here, while the fixture still exists, keeps a later test from
        // calling into a destroyed object. The list and generator slots are emptied too, since one
        // test fills them.
        gib_gas_vu_anschlussquellen() = SGasVUAnschlussQuellen();
        registriere_gas_vu_liste(FGasVUListe());
        registriere_gas_vu_generator(FGasVUGenerator());
        UnterbrechungTest::TearDown();
    }

    // A fault that may be edited and begins on day 5 at 9:00. That begin is what the dialog
    // proposes as long as the fault has no stages, so the tests only have to supply an end.
    CGasStoerung* bearbeitbare_stoerung()
    {
        CGasStoerung* s = stoerung(netz(2023));
        s->setze_schreibschutz(false);
        s->setze_zeit(e_gs_v_ta, zeit(5, 9, 0));
        return s;
    }

    // Marks whole rows by their displayed number, that is, through the proxy after sorting, not by
    // their position in zeilen. Select adds to the existing selection, so several rows can be
    // marked one after the other.
    static void markiere(CVU_gasgenerator_huvanto& d, std::initializer_list<int> zeilen)
    {
        QItemSelectionModel* a = d.gib_form().tabelleView->selectionModel();
        for (int r : zeilen)
            a->select(d.gib_proxy()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The source's answer: tab-separated fields under an empty first entry. The rows are
    // deliberately not in alphabetical order, and their id and level fields hold a number with
    // trailing letters, a zero, empty texts and the non-number "x" to exercise the conversions.
    QStringList zeilen{QString(),
                       QStringLiteral("West\t1002\tHA Lindenweg 2\tNord\tAltdorf\tVB Ost\t123abc\t4\t"),
                       QStringLiteral("Mitte\t1001\tHA Bahnhofstr. 1\tNord\tAltdorf\tVB Ost\t0\t\t"),
                       QStringLiteral("Nord\t1003\tHA Feldweg 9\tNord\tNeudorf\tVB Ost\t\tx\t")};
    std::vector<SAufruf> aufrufe;
    QStringList gemeinden_von;
};

// The later stage is added first, so the expected begin of 9:30 can only come from comparing the
// stages, not from taking the first one. The end is checked against the fault's own calculation.
TEST_F(VuGeneratorTest, TheSetUpProposesTheStagesSpanAndFillsTheFilters)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0));
    stufe(s, zeit(5, 9, 30), zeit(5, 10, 30));
    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    Ui_vu_gasgenerator_huvanto& f = d.gib_form();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Generierung Versorgungsunterbrechungen"));
    EXPECT_EQ(f.netzanzeigeLabel->text(), QStringLiteral("N-17"));
    EXPECT_EQ(f.fnetznameLabel->text(), QString(s->gib_netzname()));
    EXPECT_EQ(d.gib_zeit_beginn(), zeit(5, 9, 30));
    EXPECT_EQ(d.gib_zeit_ende(), s->gib_vu_ende(0, 0, false));
    EXPECT_EQ(f.BezirkcB->count(), 3);
    EXPECT_EQ(f.VersorgungsbereichcB->count(), 2);
    EXPECT_EQ(f.VersorgungsbereichcB->currentText(), QString());
    // Municipalities depend on a district, so the list stays empty until one is activated.
    EXPECT_EQ(f.GemeindecB->count(), 0);
    // After set-up alone the take-over is still locked and the hint shows; the other tests unlock
    // it by setting an end.
    EXPECT_FALSE(f.pokButton->isEnabled());
    // isHidden is asked because the dialog is not shown here: isVisible would be false for every
    // child, whatever the dialog had decided.
    EXPECT_FALSE(f.pokButton->isHidden());
    EXPECT_FALSE(f.HinweistextLabel->isHidden());
    EXPECT_EQ(d.gib_modell()->columnCount(), 8);
    EXPECT_EQ(d.gib_modell()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Bezeichung"));

    // Only viewed: nothing can be taken over.
    s->setze_schreibschutz(true);
    // A second dialog is set up after the write protection is on, so its button state comes from a
    // set-up that already saw the protected fault.
    CVU_gasgenerator_huvanto nur_lesen(nullptr, CQString("CVU_gasgenerator_huvanto"));
    nur_lesen.initialisiere(s);
    EXPECT_TRUE(nur_lesen.gib_form().pokButton->isHidden());
}

// Walks the time check through refused, accepted and refused again. Setting the end field is
// enough to trigger the check; no slot is called by hand.
TEST_F(VuGeneratorTest, AFaultWithoutStagesProposesItsBeginTwiceAndTheCheckFails)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    Ui_vu_gasgenerator_huvanto& f = d.gib_form();
    EXPECT_EQ(d.gib_zeit_beginn(), zeit(5, 9, 0));
    // The end on the proposed begin is not allowed.
    f.fendeDatumEdit2->setDateTime(zeit(5, 9, 0).gib_qdatetime());
    EXPECT_FALSE(f.pokButton->isEnabled());
    EXPECT_FALSE(f.HinweistextLabel->isHidden());
    // A refused span shows no duration, not a zero.
    EXPECT_EQ(f.fvudauer_anz->text(), QString());
    f.fendeDatumEdit2->setDateTime(zeit(5, 10, 30).gib_qdatetime());
    EXPECT_TRUE(f.pokButton->isEnabled());
    EXPECT_TRUE(f.HinweistextLabel->isHidden());
    // From 9:00 to 10:30 makes 1.5 hours.
    EXPECT_EQ(f.fvudauer_anz->gib_stunden(), 1.5);
    f.fendeDatumEdit2->setDateTime(zeit(5, 9, 0).gib_qdatetime());
    EXPECT_FALSE(f.pokButton->isEnabled());
}

TEST_F(VuGeneratorTest, TheFiltersAskByDistrictOrBySupplyAreaAlone)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    Ui_vu_gasgenerator_huvanto& f = d.gib_form();
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user. The tests therefore emit it themselves when they want the reaction to a choice.
    f.BezirkcB->setCurrentIndex(1);
    emit f.BezirkcB->activated(1);
    EXPECT_EQ(gemeinden_von, QStringList{QStringLiteral("Nord")});
    EXPECT_EQ(f.GemeindecB->count(), 3);
    // Choosing a district loads its municipalities but does not look up connections yet.
    EXPECT_TRUE(aufrufe.empty());
    f.GemeindecB->setCurrentIndex(1);
    f.BezeichnunglE->setText(QStringLiteral("HA*"));
    emit f.GemeindecB->activated(1);
    // One call in total: setting the index and typing the pattern caused none, and the
    // municipality's activation picked up the pattern already in the field.
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].kriterium, QStringLiteral("Nord"));
    EXPECT_EQ(aufrufe[0].gemeinde, QStringLiteral("Altdorf"));
    EXPECT_EQ(aufrufe[0].muster, QStringLiteral("HA*"));
    EXPECT_TRUE(aufrufe[0].nach_bezirk);
    // The first entry is skipped; sorted by "Ortsteil"; the rest after
    // column 7 fills "Ebene".
    ASSERT_EQ(d.gib_proxy()->rowCount(), 3);
    // Sorting gives Mitte, Nord, West, so row 2 is connection 1002 and row 1 is the one with level
    // "x".
    EXPECT_EQ(d.gib_proxy()->index(0, 0).data().toString(), QStringLiteral("Mitte"));
    EXPECT_EQ(d.gib_proxy()->index(2, 1).data().toString(), QStringLiteral("1002"));
    EXPECT_EQ(d.gib_proxy()->index(1, 7).data().toString(), QStringLiteral("x"));

    // A supply area chosen after a district ignores district and municipality.
    f.VersorgungsbereichcB->setCurrentIndex(1);
    emit f.VersorgungsbereichcB->activated(1);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[1].kriterium, QStringLiteral("VB Ost"));
    EXPECT_EQ(aufrufe[1].gemeinde, QString());
    EXPECT_FALSE(aufrufe[1].nach_bezirk);
    // The empty supply area: no criterion, only the pattern.
    f.VersorgungsbereichcB->setCurrentIndex(0);
    f.BezeichnunglE->setText(QString());
    emit f.VersorgungsbereichcB->activated(0);
    ASSERT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[2].kriterium, QString());
    // The source answered false, and the three rows of the earlier look-up are gone instead of
    // staying behind as stale results.
    EXPECT_EQ(d.gib_proxy()->rowCount(), 0);
    // "Filtern" without supply area asks by district.
    f.pfilternButton->click();
    ASSERT_EQ(aufrufe.size(), 4u);
    EXPECT_EQ(aufrufe[3].kriterium, QStringLiteral("Nord"));
    EXPECT_TRUE(aufrufe[3].nach_bezirk);
}

// Follows the rows from the source through sorting and marking to the created stages. Every stage
// gets the same begin and end from the dialog, while its other checked texts come from its own
// row.
TEST_F(VuGeneratorTest, MarkedRowsBecomeStagesWithTheDialogsTimes)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    Ui_vu_gasgenerator_huvanto& f = d.gib_form();
    // The proposed begin is 9:00, so an end of 12:00 passes the check and unlocks the button;
    // without this step the click below would do nothing.
    f.fendeDatumEdit2->setDateTime(zeit(5, 12, 0).gib_qdatetime());
    ASSERT_TRUE(f.pokButton->isEnabled());
    f.BezirkcB->setCurrentIndex(1);
    // The slot reads the boxes directly, so the district needs no activated signal here, and an
    // empty municipality is accepted.
    d.filternSlot();
    ASSERT_EQ(d.gib_proxy()->rowCount(), 3);
    markiere(d, {0, 1, 2});
    f.pokButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 3);
    const std::vector<CGasVersorgungsstufen*>& st = s->gib_versorgungsstufen();
    ASSERT_EQ(st.size(), 3u);
    // Expected conversions for each stage. The level "4" becomes 4, while an empty level and "x"
    // both fall back to 3.
    struct SErwartet {
        const char* kennung;
        int fid;
        int kg;
    };
    // In display order: Mitte, Nord, West.
    const SErwartet erwartet[] = {{"1001", kUnset, 3}, {"1003", kUnset, 3}, {"1002", 123, 4}};
    for (size_t i = 0; i < 3; ++i) {
        const CGasVersorgungsstufen* v = st[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(QString(v->gib_string(e_gv_s_kennung)), QLatin1String(erwartet[i].kennung));
        EXPECT_EQ(v->gib_uint_roh(e_gv_i_G3E_FID), erwartet[i].fid);
        EXPECT_EQ(v->gib_uint_roh(e_gv_i_kg), erwartet[i].kg);
        EXPECT_EQ(v->gib_uint_roh(e_gv_i_lv), 1);
        EXPECT_TRUE(v->gib_bool(e_gv_b_relevant));
        EXPECT_EQ(v->gib_vu_beginn(), zeit(5, 9, 0));
        EXPECT_EQ(v->gib_vu_ende(), zeit(5, 12, 0));
        EXPECT_EQ(QString(v->gib_string(e_gv_s_bezirk)), QStringLiteral("Nord"));
    }
    // The connection's designation from column 2 ends up as the stage's comment.
    EXPECT_EQ(QString(st[0]->gib_string(e_gv_s_kommentar)), QStringLiteral("HA Bahnhofstr. 1"));
    EXPECT_EQ(QString(st[1]->gib_string(e_gv_s_gemeinde)), QStringLiteral("Neudorf"));

    // Without marks: nothing, still accepted.
    CVU_gasgenerator_huvanto leer(nullptr, CQString("CVU_gasgenerator_huvanto"));
    leer.initialisiere(s);
    // Taking over with no marked row closes the dialog as accepted with a count of 0, and the
    // three stages created earlier stay as they are.
    leer.uebernehmen_slot();
    EXPECT_EQ(leer.result(), QDialog::Accepted);
    EXPECT_EQ(leer.gib_anzahl_neue_vu(), 0);
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 3u);
}

// No end is set, so the times fail the check. A row is marked on purpose: otherwise the missing
// stages could be explained by an empty selection.
TEST_F(VuGeneratorTest, TimesThatFailTheCheckCreateNothing)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    d.gib_form().BezirkcB->setCurrentIndex(1);
    d.filternSlot();
    markiere(d, {0});
    // Calling the slot directly goes round the disabled button and shows that the slot checks the
    // times itself.
    d.uebernehmen_slot();
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 0);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

TEST_F(VuGeneratorTest, TheFormsTextsFitAndItRunsThroughTheTabsSlot)
{
    CGasStoerung* s = bearbeitbare_stoerung();
    {
        // The inner block destroys this dialog before the second half, so that the search through
        // the top-level widgets below cannot meet it.
        CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
        d.initialisiere(s);
        d.gib_form().BezirkcB->setCurrentIndex(1);
        d.filternSlot();
        // The dialog has to be shown before its texts are measured and its picture is taken, as
        // its layout is settled by then.
        d.show();
        EXPECT_TRUE(pruefe_texte_passen(&d));
        EXPECT_TRUE(d.grab().save(artefakt("gas_vu_generator.png")));
    }
    registriere_gas_vu_generator_und_liste();
    const FGasVUGenerator& g = gib_gas_vu_generator();
    ASSERT_TRUE(static_cast<bool>(g));
    // "Abbrechen" adds nothing and reports 0.
    QTimer::singleShot(50, [] {
        // The timer must be armed before the generator is called, because that call returns only
        // once its dialog is closed. The click therefore comes from the event loop running inside
        // the call, and without it the test would hang.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CVU_gasgenerator_huvanto*>(w); d && d->isVisible())
                d->gib_form().pbreakButton->click();
    });
    EXPECT_EQ(g(nullptr, s), 0);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

}  // namespace
