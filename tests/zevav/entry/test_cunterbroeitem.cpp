// The Austrian-scheme supply-interruption row: its fields by voltage level
// and report year, what each edit writes into the stage, clearing, the
// split of the network users, the read-only state, loading without writing,
// the model's sums of what the row shows, the operator selection and the
// row as the list mode makes it.
#include "zevav/entry/cunterbroeitem.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/causwahl_mitfilter.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <memory>

using erfassung_test::ErfassungTest;

namespace {

// The "not set" marker as the stage getters return it. It fits a signed 32-bit integer and is
// exact as a double, so one constant serves counts, class codes, power and energy; the int32_t
// getters need a cast in EXPECT_EQ.
constexpr uint32_t NG = 99999999;

// Times lie in March 2015 whatever report year a test passes to stufe(), so a "2014" stage still
// has 2015 times and only the fault carries the year.
CZeitVDN zeit(int tag, int stunde, int minute, int sekunde = 0)
{
    return CZeitVDN(QDateTime(QDate(2015, 3, tag), QTime(stunde, minute, sekunde)));
}

// Shared setup: stufe() makes the data, zeile() puts a row on it, and fgeaendert counts the row's
// change signals. The automatic-end setting is global, so the fixture saves it and puts it back.
class UnterbrechungOE : public ErfassungTest {
protected:
    // The setting is read in the initialiser list, before a test body can change it. Customer
    // version 0 is the neutral start; tests that need another call kunde() before they build their
    // row.
    UnterbrechungOE() : fauto(ist_auto_vu_ende()) { kunde(0); }
    ~UnterbrechungOE() override
    {
        // Rows go first, then items. Left to the compiler the order would be reversed, because
        // fitems is declared after fzeilen and members are destroyed last to first.
        fzeilen.clear();
        fitems.clear();
        setze_auto_vu_ende(fauto);
    }

    // A writable Austrian-scheme fault with one stage from 10:00 to 11:30.
    CVersorgungsstufen* stufe(int spgruppe, unsigned jahr = 2015, int modus = 2)
    {
        // The third argument stays true for each stage made here; only mode, voltage group and
        // report year vary.
        CStoerung* s = stoerung(modus, spgruppe, true, jahr);
        s->setze_schreibstatus(true);
        s->setze_ta(zeit(1, 9, 0));
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn_direkt(zeit(1, 10, 0));
        v->setze_ende_direkt(zeit(1, 11, 30));
        // Marks the count as typed, not estimated. A test that wants the estimated state must set
        // the flag back to true before calling zeile().
        v->setze_anz_unterbr_kunden_berechnet(false);
        return v;
    }

    // Builds a row without a parent and loads the stage into it. The fixture owns both the row and
    // the item it hands out. Whatever the row is to show must be in the stage beforehand, or
    // lese_werte_neu() has to be called afterwards.
    CUnterbrOEItem* zeile(CVersorgungsstufen* v)
    {
        auto* z = new CUnterbrOEItem(nullptr, CQString("UnterbrechungOE"));
        fzeilen.emplace_back(z);
        z->setze_unterbrechung(v, false, false, false, nullptr);
        fitems.emplace_back(z->gib_item());
        // Connected after loading, so the counter starts with the first change made to the
        // finished row.
        QObject::connect(z, &CUnterbrOEItem::wert_geandert_signal, [this] { ++fgeaendert; });
        return z;
    }

    // Most rows here are never shown, so isVisible() would be false for each field. isVisibleTo()
    // asks instead whether the field would appear if the row did.
    static bool sichtbar(QWidget* w, QWidget* zeile) { return w->isVisibleTo(zeile); }

    std::vector<std::unique_ptr<CUnterbrOEItem>> fzeilen;
    std::vector<std::unique_ptr<CUnterbrechungItem>> fitems;
    // One counter for all rows of a test, so loops set it to 0 again before the edit they measure.
    int fgeaendert = 0;

private:
    bool fauto;
};

TEST_F(UnterbrechungOE, FelderNachSpannungsebeneUndJahr)
{
    // Group 2 alone offers the transformer box, group 0 hides power and stations, and group 6
    // hides the split. The mandatory flag follows the year alone: it is expected for group 6 in
    // 2015 too, although the split edits are hidden there.
    struct Fall {
        int modus;
        int spgruppe;
        unsigned jahr;
        bool trafo, leistung, aufteilung, pflicht;
    } faelle[] = {
        {2, 0, 2014, false, false, true, false}, {3, 0, 2015, false, false, true, true},
        {2, 2, 2014, true, true, true, false},   {3, 2, 2015, true, true, true, true},
        {2, 5, 2015, false, true, true, true},   {3, 6, 2015, false, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "modus " << f.modus << " group " << f.spgruppe << " year " << f.jahr);
        CUnterbrOEItem* z = zeile(stufe(f.spgruppe, f.jahr, f.modus));
        EXPECT_EQ(sichtbar(z->form.fmsmstrafoCheck, z), f.trafo);
        EXPECT_EQ(sichtbar(z->form.funtrSrMWLineEdit, z), f.leistung);
        EXPECT_EQ(sichtbar(z->form.funtrStatlineEdit, z), f.leistung);
        EXPECT_EQ(sichtbar(z->form.frt_r_slineEdit, z), f.aufteilung);
        EXPECT_EQ(sichtbar(z->form.frt_kompLabel, z), f.aufteilung);
        EXPECT_EQ(z->form.frt_k_slineEdit->gib_pflicht(), f.pflicht);
        EXPECT_TRUE(sichtbar(z->gib_nbbutton(), z));
        EXPECT_FALSE(sichtbar(z->form.fschaltauftragcomboBox, z));
        EXPECT_FALSE(sichtbar(z->form.fstatlineEdit, z));
        // The stage runs from 10:00 to 11:30, which is 90 minutes and reads 1:30 in each case of
        // the table.
        EXPECT_EQ(z->form.fvudauer_anz->text(), QStringLiteral("1:30"));
        // Only the report year may type the network users, and no split.
        EXPECT_EQ(z->form.funtrNKlineEdit->isEnabled(), f.jahr < 2015 || f.spgruppe == 6);
    }
}

TEST_F(UnterbrechungOE, JedesFeldSchreibtUndLaesstSichLeeren)
{
    // Each case types one text into one edit and reads the stage back through wert. The result is
    // a double so that counts, power and the marker share one comparison.
    struct Fall {
        int spgruppe;
        const char* feld;
        const char* text;
        std::function<double(const CVersorgungsstufen&)> wert;
        double erwartet;
    };
    // The same edit, funtrSrMWLineEdit, writes apparent power for group 2 and active power for
    // group 5, hence two getters for it in the table.
    const auto schein = [](const CVersorgungsstufen& v) { return v.gib_unterbr_scheinleistung_direkt(); };
    const auto wirk = [](const CVersorgungsstufen& v) { return v.gib_unterbr_wirkleistung_direkt(); };
    const auto energie = [](const CVersorgungsstufen& v) { return v.gib_energie(); };
    const auto stationen = [](const CVersorgungsstufen& v) { return double(v.gib_anz_unterbr_stationen_direkt()); };
    const auto kunden = [](const CVersorgungsstufen& v) { return double(v.gib_anz_unterbr_kunden_direkt()); };
    // Cases come in pairs: a value that must arrive unchanged, then an empty text that must turn
    // the field into "not set" and not into 0.
    const Fall faelle[] = {
        {2, "funtrSrMWLineEdit", "2.5", schein, 2.5},    {2, "funtrSrMWLineEdit", "", schein, NG},
        {5, "funtrSrMWLineEdit", "7.25", wirk, 7.25},    {5, "funtrSrMWLineEdit", "", wirk, NG},
        {2, "funtrEnergieLineEdit", "1.5", energie, 1.5}, {2, "funtrEnergieLineEdit", "", energie, NG},
        {2, "funtrStatlineEdit", "4", stationen, 4},     {2, "funtrStatlineEdit", "", stationen, NG},
        {5, "funtrNKlineEdit", "12", kunden, 12},        {5, "funtrNKlineEdit", "", kunden, NG},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " <- '" + f.text + "'");
        // Year 2014 keeps funtrNKlineEdit enabled for group 5. From 2015 on the split supplies the
        // count and the enabled check below would stop the test.
        CVersorgungsstufen* v = stufe(f.spgruppe, 2014);
        CUnterbrOEItem* z = zeile(v);
        // Found by object name, so renaming a field in the form breaks the table at run time and
        // not at compile time.
        auto* edit = z->findChild<CLineEdit*>(QString::fromLatin1(f.feld));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isEnabled());
        // Clearing starts from a value.
        if (!*f.text) edit->setText(QStringLiteral("3"));
        // Set only after the "3" was filled in, since that edit may already drop the stored
        // customer minutes. The counter is reset here for the same reason: only the edit under
        // test should count.
        v->setze_ausgef_kundenmin(77);
        fgeaendert = 0;
        edit->setText(QString::fromLatin1(f.text));
        EXPECT_DOUBLE_EQ(f.wert(*v), f.erwartet);
        EXPECT_EQ(edit->text(), QString::fromLatin1(f.text));
        // At least one signal is required; the exact number per edit is left open.
        EXPECT_GE(fgeaendert, 1);
        // Customer minutes stored earlier must be dropped when the power changes; for the other
        // fields nothing is asserted about them.
        if (std::string(f.feld) == "funtrSrMWLineEdit") EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
    }
}

TEST_F(UnterbrechungOE, AufteilungBis2014)
{
    CVersorgungsstufen* v = stufe(2, 2014);
    CUnterbrOEItem* z = zeile(v);
    // Before 2015 the count may be typed as long as no split has been entered.
    EXPECT_TRUE(z->form.funtrNKlineEdit->isEnabled());
    // The first entry into an empty split fills the remaining edits with "0", and those zeros
    // reach the stage as well.
    z->form.frt_r_slineEdit->setText(QStringLiteral("3"));
    for (CLineEdit* e : z->form.aufteilung_edits())
        if (e != z->form.frt_r_slineEdit) EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_EQ(v->gib_rt_r_s(), 3);
    // Index 0 is left out: the code just typed holds 3, while 1 to 7 must all be 0.
    for (int k = 1; k < 8; ++k) EXPECT_EQ(v->gib_kundenklasse(k), 0) << k;
    // Regional 3, components 0: the count is not set and its edit empty.
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NG);
    EXPECT_EQ(z->form.funtrNKlineEdit->text(), QString());
    // Even in a year that allows typing, an entered split locks the count, also when the split
    // gives no valid sum.
    EXPECT_FALSE(z->form.funtrNKlineEdit->isEnabled());

    // Emptying an edit before 2015: that code alone becomes not set.
    fgeaendert = 0;
    z->form.frt_r_slineEdit->setText(QString());
    EXPECT_EQ(v->gib_rt_r_s(), static_cast<int32_t>(NG));
    EXPECT_EQ(v->gib_rt_r_i(), 0);
    // Changes in the split edits do not raise wert_geandert_signal, unlike the fields in the table
    // test above.
    EXPECT_EQ(fgeaendert, 0);
    // The emptied edit is not filled later; its code is stored as 0.
    z->form.frt_k_hlineEdit->setText(QStringLiteral("2"));
    EXPECT_EQ(z->form.frt_r_slineEdit->text(), QString());
    EXPECT_EQ(v->gib_rt_r_s(), 0);
}

TEST_F(UnterbrechungOE, AufteilungAb2015GibtDieNetzbenutzer)
{
    CVersorgungsstufen* v = stufe(2, 2015);
    CUnterbrOEItem* z = zeile(v);
    z->form.frt_r_slineEdit->setText(QStringLiteral("5"));
    z->form.frt_k_hlineEdit->setText(QStringLiteral("5"));
    // The regional codes and the component codes divide the same users twice, so they are compared
    // and not added: 5 and 5 give 5, not 10.
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 5u);
    EXPECT_EQ(z->form.funtrNKlineEdit->text(), QStringLiteral("5"));

    // An emptied edit from 2015 on: the stage no longer keeps the old 5
    // for it (it holds 0, which the sum leaves out alike).
    z->form.frt_k_hlineEdit->setText(QString());
    EXPECT_EQ(v->gib_rt_k_h(), 0);
    // Regional 5 now faces components 0, so the two sides disagree and the count falls back to
    // "not set".
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NG);
    EXPECT_EQ(z->form.funtrNKlineEdit->text(), QString());
    // The next change of another edit fills it with "0".
    z->form.frt_k_glineEdit->setText(QStringLiteral("5"));
    // With 5 in another component code both sides match again, which brings the count back to 5.
    EXPECT_EQ(z->form.frt_k_hlineEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 5u);
}

TEST_F(UnterbrechungOE, TrafostufeMittelspannung)
{
    // Year 2014 is needed so that the 9 can be typed; in 2015 group 2 locks this edit.
    CVersorgungsstufen* v = stufe(2, 2014);
    CUnterbrOEItem* z = zeile(v);
    z->form.funtrNKlineEdit->setText(QStringLiteral("9"));
    ASSERT_EQ(v->gib_anz_unterbr_kunden_direkt(), 9u);
    z->form.fmsmstrafoCheck->setChecked(true);
    EXPECT_EQ(v->gib_vutyp(), 1);
    // A transformer stage has no network users, so the count becomes a real 0 and not the "not
    // set" marker.
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 0u);
    EXPECT_FALSE(z->form.funtrNKlineEdit->isEnabled());
    EXPECT_FALSE(sichtbar(z->form.frt_r_slineEdit, z));
    EXPECT_FALSE(sichtbar(z->gib_nbbutton(), z));
    EXPECT_FALSE(sichtbar(z->form.fNetzbetreiber, z));
    z->form.fmsmstrafoCheck->setChecked(false);
    EXPECT_EQ(v->gib_vutyp(), 0);
    EXPECT_TRUE(sichtbar(z->form.frt_r_slineEdit, z));
    // Typable again, because no split was entered in between. Whether the earlier 9 returns is not
    // checked.
    EXPECT_TRUE(z->form.funtrNKlineEdit->isEnabled());
}

TEST_F(UnterbrechungOE, BeginnMitUndOhneAutomatischesEnde)
{
    for (bool automatisch : {true, false}) {
        SCOPED_TRACE(automatisch);
        // Must be set before the row is edited: the setting decides whether a moved begin takes
        // the end with it.
        setze_auto_vu_ende(automatisch);
        CVersorgungsstufen* v = stufe(2, 2015);
        v->setze_rt_r_s(4);
        v->berechne_rt_minuten();
        CUnterbrOEItem* z = zeile(v);
        // Stored after the row was built, so that its disappearance below is due to the changed
        // begin.
        v->setze_ausgef_kundenmin(5);
        // The begin moves by 30 minutes. With the automatic end the end moves too, to 12:00, and
        // the duration stays 90 minutes; without it the end stays at 11:30 and 60 minutes remain.
        z->form.fbeginDatumEdit2->setDateTime(zeit(1, 10, 30).gib_qdatetime());
        EXPECT_EQ(v->gib_beginn_direkt(), zeit(1, 10, 30));
        EXPECT_EQ(v->gib_ende_direkt(), automatisch ? zeit(1, 12, 0) : zeit(1, 11, 30));
        EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
        // The class minutes follow the new duration.
        EXPECT_DOUBLE_EQ(v->gib_rt_r_s_min(), (automatisch ? 90.0 : 60.0) * 4);
        EXPECT_EQ(z->form.fvudauer_anz->text(), automatisch ? QStringLiteral("1:30") : QStringLiteral("1:00"));
    }
}

TEST_F(UnterbrechungOE, SchreibgeschuetztNimmtKeineEingabe)
{
    // Three ways to a locked row: the fault is write-protected, the row is set not editable, or
    // the fault is protected and the row is asked to be editable all the same. In the last case
    // the protection must win.
    enum class Art { Geschuetzt, NichtEditierbar, GeschuetztUndEditierbarVerlangt };
    for (Art art : {Art::Geschuetzt, Art::NichtEditierbar, Art::GeschuetztUndEditierbarVerlangt}) {
        SCOPED_TRACE(static_cast<int>(art));
        CVersorgungsstufen* v = stufe(2, 2014);
        v->setze_betroffene_nb(CQString("2000"));
        CStoerung* s = v->gib_stoerung();
        // Done before zeile(), so the row already meets the protected fault while loading.
        if (art != Art::NichtEditierbar) s->setze_schreibstatus(false);
        CUnterbrOEItem* z = zeile(v);
        z->gib_item()->setze_editierbar(art == Art::GeschuetztUndEditierbarVerlangt);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 z->form.funtrNKlineEdit, z->form.funtrSrMWLineEdit, z->form.funtrEnergieLineEdit,
                 z->form.funtrStatlineEdit, z->form.fbeginDatumEdit2, z->form.fendeDatumEdit2,
                 z->form.fmsmstrafoCheck, z->form.fvdnrelCheck, z->form.frt_r_slineEdit, z->form.fdeleteButton,
                 z->gib_nbbutton()})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        fgeaendert = 0;
        bool entfernt = false;
        QObject::connect(z, &CUnterbrOEItem::entferne_item_signal, [&](CUnterbrechungItem*) { entfernt = true; });
        // Disabling a widget stops the user, not code: setText() and setChecked() still send their
        // change signals. These calls therefore reach the row's handlers and show that the
        // handlers themselves refuse to write.
        z->form.funtrSrMWLineEdit->setText(QStringLiteral("3"));
        z->form.funtrNKlineEdit->setText(QStringLiteral("3"));
        z->form.frt_r_slineEdit->setText(QStringLiteral("3"));
        z->form.fmsmstrafoCheck->setChecked(true);
        z->form.fvdnrelCheck->setChecked(false);
        z->form.fbeginDatumEdit2->setDateTime(zeit(1, 10, 30).gib_qdatetime());
        // The slots are called directly as well, because a disabled widget alone would not keep
        // other code from calling them.
        z->unterbrocheneEnergie_geaendert_slot(true);
        z->untrNKEingChanged_slot(true);
        z->entferne_item_slot();
        // Called by name through the meta object. The direct connection runs it at once, before
        // the checks below read the stage.
        QMetaObject::invokeMethod(z, "deletNBSlot", Qt::DirectConnection);
        EXPECT_FALSE(z->aufteilung_geaendert(z->form.frt_k_hlineEdit, QStringLiteral("3")));
        EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), 99999999.0);
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NG);
        EXPECT_EQ(v->gib_rt_r_s(), static_cast<int32_t>(NG));
        EXPECT_EQ(v->gib_vutyp(), 0);
        EXPECT_TRUE(v->ist_vdnrelevant());
        EXPECT_EQ(v->gib_beginn_direkt(), zeit(1, 10, 0));
        // The slot call with true above would have switched the count to "estimated".
        EXPECT_FALSE(v->ist_anz_unterbr_kunden_berechnet());
        EXPECT_EQ(QString(v->gib_betroffene_nb()), QStringLiteral("2000"));
        EXPECT_EQ(fgeaendert, 0);
        EXPECT_FALSE(entfernt);
    }
}

TEST_F(UnterbrechungOE, LadenSchreibtNichtsInDieStufe)
{
    // Switched on deliberately: if filling the begin edit counted as a user's change, the end
    // would be moved along with it.
    setze_auto_vu_ende(true);
    CVersorgungsstufen* v = stufe(2, 2015);
    // End before begin, seconds, a transformer stage with customers, a
    // partial split, a gappy operator list.
    v->setze_beginn_direkt(zeit(1, 10, 0, 30));
    v->setze_ende_direkt(zeit(1, 9, 0, 15));
    // A contradiction on purpose: ticking the transformer box by hand sets the count to 0, but
    // loading such a stage must leave the 5 alone.
    v->setze_vutyp(1);
    v->setze_anz_unterbr_kunden_direkt(5);
    v->setze_rt_r_s(5);
    v->setze_ausgef_kundenmin(12);
    v->setze_betroffene_nb(CQString("2000;;3000;"));
    v->setze_int1(12);
    CUnterbrOEItem* z = zeile(v);
    // Reading again and switching to editable refill or touch the fields once more, so both must
    // be as free of writes as the first load.
    z->gib_item()->lese_werte_neu();
    z->gib_item()->setze_editierbar(true);
    EXPECT_EQ(v->gib_beginn_direkt(), zeit(1, 10, 0, 30));
    EXPECT_EQ(v->gib_ende_direkt(), zeit(1, 9, 0, 15));
    EXPECT_EQ(v->gib_vutyp(), 1);
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 5u);
    EXPECT_EQ(v->gib_rt_r_s(), 5);
    // When typed, a single split code fills the others with 0; when loaded, the missing ones must
    // stay "not set".
    EXPECT_EQ(v->gib_rt_r_i(), static_cast<int32_t>(NG));
    EXPECT_DOUBLE_EQ(v->gib_ausgef_kundenmin_direkt(), 12.0);
    EXPECT_EQ(QString(v->gib_betroffene_nb()), QStringLiteral("2000;;3000;"));
    EXPECT_EQ(v->gib_int1(), 12);
    EXPECT_EQ(fgeaendert, 0);
    // The end lies before the begin, so the duration is left empty and no negative time is shown.
    EXPECT_EQ(z->form.fvudauer_anz->text(), QString());
}

TEST_F(UnterbrechungOE, SummenDesModellsLesenWasDieZeileZeigt)
{
    CVersorgungsstufen* v = stufe(2, 2015);
    CStoerung* s = v->gib_stoerung();
    CUnterbrOEItem* z = zeile(v);
    // Regional 5 against components 3 + 2: both sides agree, so the row shows 5 and the model has
    // to count the same 5.
    z->form.frt_r_slineEdit->setText(QStringLiteral("5"));
    z->form.frt_k_hlineEdit->setText(QStringLiteral("3"));
    z->form.frt_k_glineEdit->setText(QStringLiteral("2"));
    ASSERT_EQ(z->form.funtrNKlineEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(s->gib_vu_anzahl(0, 0, {v}), 5u);
    // 90 minutes times 5 users is 450; the component code with 3 users gets 270.
    EXPECT_DOUBLE_EQ(v->gib_ausgef_kundenmin(), 90.0 * 5);
    EXPECT_DOUBLE_EQ(v->gib_rt_k_h_min(), 90.0 * 3);
    // A later end: the minutes follow.
    z->form.fendeDatumEdit2->setDateTime(zeit(1, 12, 0).gib_qdatetime());
    EXPECT_EQ(z->form.fvudauer_anz->text(), QStringLiteral("2:00"));
    // The customer minutes were already asked for once, so this also shows that the later end
    // replaces them: 600 instead of 450.
    EXPECT_DOUBLE_EQ(v->gib_ausgef_kundenmin(), 120.0 * 5);
    EXPECT_DOUBLE_EQ(v->gib_rt_r_s_min(), 120.0 * 5);
    EXPECT_DOUBLE_EQ(v->gib_rt_k_g_min(), 120.0 * 2);
}

// Swaps two pieces of global state, the map of active operators and the catalogue the row looks
// names up in, and restores both afterwards.
class UnterbrechungOENetzbetreiber : public UnterbrechungOE {
protected:
    // Takes a copy, because the map itself is overwritten in the body.
    UnterbrechungOENetzbetreiber() : falt(CNetzBetreiberData::aktive_namen())
    {
        CNetzBetreiberData::aktive_namen() = {{CQString("2000"), CQString("Zwei")},
                                             {CQString("3000"), CQString("Drei")},
                                             {CQString("10042"), CQString("Eigen")}};
        fkatalog_alt = CVDNmisc::gib_instanz()->gib_netzbetreiber_namen();
        // The catalogue keeps only a pointer. It is aimed at the global map and not at a member of
        // this fixture, so it does not depend on the fixture's lifetime.
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(&CNetzBetreiberData::aktive_namen());
    }
    // Runs before the base destructor, so the rows still exist while the names are switched back.
    ~UnterbrechungOENetzbetreiber() override
    {
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(fkatalog_alt);
        CNetzBetreiberData::aktive_namen() = falt;
    }
    CNetzbetreiberMap falt;
    // Only remembered, not owned.
    const CNetzbetreiberMap* fkatalog_alt = nullptr;
};

TEST_F(UnterbrechungOENetzbetreiber, AnzeigeAuswahlUndLoeschen)
{
    CVersorgungsstufen* v = stufe(2, 2015);
    // The gap is skipped in the display, and 4711, which the catalogue does not know, appears as
    // its bare code.
    v->setze_betroffene_nb(CQString("3000;;4711;"));
    CUnterbrOEItem* z = zeile(v);
    EXPECT_EQ(z->form.fNetzbetreiber->text(), QStringLiteral("Drei; 4711"));

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->form.AbbruchButton->click();
    });
    z->gib_nbbutton()->showPopup();
    // Cancelling also leaves the gaps in the list as they were; nothing is tidied up.
    EXPECT_EQ(QString(v->gib_betroffene_nb()), QStringLiteral("3000;;4711;"));

    QStringList angeboten;
    CAuswahl_mitFilter::CTextMap vorauswahl;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("Netzbetreiberauswahl"));
        auto* m = d->form.tabelle->model();
        for (int r = 0; r < m->rowCount(); ++r) angeboten << m->index(r, 0).data().toString();
        // Read before the selection is replaced below, so it holds what the row itself passed in.
        vorauswahl = d->gib_auswahl();
        // Two chosen; a foreign entry slipped into the list is not taken.
        d->setze_vorauswahl({{CQString("3000"), CQString("Drei")},
                             {CQString("2000"), CQString("Zwei")},
                             {CQString("10042"), CQString("Eigen")}});
        d->form.OKButton->click();
    });
    fgeaendert = 0;
    z->gib_nbbutton()->showPopup();
    // 10042 has a name in the catalogue and is still not offered.
    EXPECT_FALSE(angeboten.contains(QStringLiteral("10042")));
    EXPECT_TRUE(angeboten.contains(QStringLiteral("2000")));
    // Of the stored 3000 and 4711 only the one known to the catalogue is preselected.
    ASSERT_EQ(vorauswahl.size(), 1u);
    EXPECT_EQ(QString(vorauswahl.begin()->first), QStringLiteral("3000"));
    // Stored in code order although 3000 was passed first. The confirmed choice replaces the whole
    // old text, so 4711 and the gaps are gone.
    EXPECT_EQ(QString(v->gib_betroffene_nb()), QStringLiteral("2000;3000"));
    EXPECT_EQ(z->form.fNetzbetreiber->text(), QStringLiteral("Zwei; Drei"));
    EXPECT_EQ(fgeaendert, 0);

    // The context menu's "Löschen" clears the list.
    emit z->gib_nbbutton()->rightButtonPressed(z->gib_nbbutton());
    auto* menue = z->gib_nbbutton()->findChild<CQMenu*>();
    ASSERT_NE(menue, nullptr);
    ASSERT_EQ(menue->actions().size(), 1);
    EXPECT_EQ(menue->actions().front()->text(), QStringLiteral("Löschen"));
    menue->actions().front()->trigger();
    EXPECT_EQ(QString(v->gib_betroffene_nb()), QString());
    EXPECT_EQ(z->form.fNetzbetreiber->text(), QString());
}

TEST_F(UnterbrechungOE, StationszeileUndSchaltauftragNachKunde)
{
    kunde(16);
    struct Fall {
        // With customer version 16 the row shows only the last of the parts separated by #+#, here
        // "St 12". A text without the separator shows nothing, while the stage keeps the full text
        // in both cases.
        const char* kennung;
        const char* angezeigt;
    } faelle[] = {{"UW1#+#A7#+#St 12", "St 12"}, {"ohne Trenner", ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        CVersorgungsstufen* v = stufe(2, 2015);
        v->setze_stkennung(CQString(f.kennung));
        CUnterbrOEItem* z = zeile(v);
        EXPECT_EQ(z->form.fstkennungEdit->text(), QString::fromLatin1(f.angezeigt));
        EXPECT_FALSE(z->form.fstkennungEdit->isEnabled());
        EXPECT_EQ(QString(v->gib_stkennung()), QString::fromLatin1(f.kennung));
    }

    kunde(24);
    CVersorgungsstufen* v = stufe(2, 2015);
    CUnterbrOEItem* z = zeile(v);
    CComboBox* box = z->form.fschaltauftragcomboBox;
    // The entries are added after the row was built, so the stored 7 can only be selected by the
    // reload that follows.
    for (const char* t : {"", "1", "7"}) box->fuege_eintrag_ein(CQString(t));
    v->setze_int1(7);
    z->lese_werte_neu();
    EXPECT_EQ(box->currentText(), QStringLiteral("7"));
    // Index 0 is the empty entry, which the slot writes as 0.
    box->setCurrentIndex(0);
    z->schaltauftragSlot();
    EXPECT_EQ(v->gib_int1(), 0);
}

TEST_F(UnterbrechungOE, StufeVorDemStoerungsbeginnZeigtIhrenBeginn)
{
    // Capture mode 3: the fault's begin bounds the stage's begin.
    CVersorgungsstufen* v = stufe(2, 2015, 3);
    // The fault now starts half an hour after the stage. If the edit enforced that limit, it would
    // show 10:30 and a duration of 1:00.
    v->gib_stoerung()->setze_ta(zeit(1, 10, 30));
    v->setze_beginn_direkt(zeit(1, 10, 0));
    CUnterbrOEItem* z = zeile(v);
    EXPECT_EQ(CZeitVDN(z->form.fbeginDatumEdit2->gib_qdatetime()), zeit(1, 10, 0));
    EXPECT_EQ(v->gib_beginn_direkt(), zeit(1, 10, 0));
    EXPECT_EQ(z->form.fvudauer_anz->text(), QStringLiteral("1:30"));
}

TEST_F(UnterbrechungOE, StationsauswahlUeberDenGenerator)
{
    kunde(25);
    SUnterbrechungsDienste& d = gib_unterbrechungsdienste();
    // The services are global and d is a reference to them, so the copy is what the last line puts
    // back. This test uses only EXPECT checks; a failing ASSERT would return early and leave a
    // replaced generator that refers to dead local variables.
    const SUnterbrechungsDienste alt = d;
    CVersorgungsstufen* v = stufe(2, 2015);
    CUnterbrOEItem* z = zeile(v);

    // Without the generator: a message, nothing changes.
    d.zeige_generator = nullptr;
    QString meldung;
    // Reads the message from the modal box and closes it, since the click below does not return
    // while the box is open.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) meldung = box->text();
            w->close();
        }
    });
    z->form.fstkennungButton->click();
    EXPECT_EQ(meldung, QStringLiteral("Die Stationsauswahl ist nicht verfügbar."));
    EXPECT_EQ(QString(v->gib_stkennung()), QString());

    // The two flags start as the opposite of what is expected, so a generator that was never
    // called fails the checks.
    struct {
        QWidget* eltern = nullptr;
        CVersorgungsstufen* stufe = nullptr;
        bool erstes = false, zweites = true;
    } aufruf;
    // Stands in for the generator dialog: it records its arguments, writes into the stage as a
    // selection would, and returns 1. The row must then show the new texts without a further call.
    d.zeige_generator = [&](QWidget* eltern, CStoerung*, CVersorgungsstufen* stufe, QWidget*, bool erstes,
                            bool zweites) {
        aufruf = {eltern, stufe, erstes, zweites};
        stufe->setze_stkennung(CQString("ST-1"));
        stufe->setze_sttext(CQString("Nord"));
        return 1;
    };
    z->form.fstkennungButton->click();
    EXPECT_EQ(aufruf.eltern, z);
    EXPECT_EQ(aufruf.stufe, v);
    EXPECT_TRUE(aufruf.erstes);
    EXPECT_FALSE(aufruf.zweites);
    EXPECT_EQ(z->form.fstkennungEdit->text(), QStringLiteral("ST-1"));
    EXPECT_EQ(z->form.fsttextEdit->text(), QStringLiteral("Nord"));

    // Typed texts go into the stage as they are.
    z->form.fsttextEdit->setText(QStringLiteral("Süd"));
    EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("Süd"));
    d = alt;
}

TEST_F(UnterbrechungOE, GeschaetzteNetzbenutzerWerdenNichtGetippt)
{
    CVersorgungsstufen* v = stufe(2, 2014);
    // Overrides the "typed" state that stufe() sets, before the row loads it.
    v->setze_anz_unterbr_kunden_berechnet(true);
    CUnterbrOEItem* z = zeile(v);
    EXPECT_TRUE(z->form.funtrNKEingCheck->isChecked());
    EXPECT_FALSE(z->form.funtrNKlineEdit->isEnabled());
    // Unticked: the count is typed, the box goes.
    z->form.funtrNKEingCheck->setChecked(false);
    EXPECT_FALSE(v->ist_anz_unterbr_kunden_berechnet());
    EXPECT_TRUE(z->form.funtrNKlineEdit->isEnabled());
    EXPECT_FALSE(sichtbar(z->form.funtrNKEingCheck, z));
}

TEST_F(UnterbrechungOE, RelevanzUndTrafoflagSchreiben)
{
    CVersorgungsstufen* v = stufe(2, 2015);
    CUnterbrOEItem* z = zeile(v);
    ASSERT_TRUE(z->form.fvdnrelCheck->isChecked());
    fgeaendert = 0;
    z->form.fvdnrelCheck->setChecked(false);
    EXPECT_FALSE(v->ist_vdnrelevant());
    z->form.fvdnrelCheck->setChecked(true);
    EXPECT_TRUE(v->ist_vdnrelevant());
    // One signal for each of the two toggles.
    EXPECT_EQ(fgeaendert, 2);
    // Loading a stage that is not relevant shows it and writes nothing.
    v->setze_vdnrelevant(false);
    // The reload changes the check box from ticked to unticked, yet this must not count as a
    // user's change.
    z->lese_werte_neu();
    EXPECT_FALSE(z->form.fvdnrelCheck->isChecked());
    EXPECT_FALSE(v->ist_vdnrelevant());
    EXPECT_EQ(fgeaendert, 2);
}

TEST_F(UnterbrechungOE, KundenpruefungNachVersion)
{
    // The check depends on the customer version alone and is static, so no row is needed. Versions
    // 0, 5 and 25 stand for those without it.
    for (unsigned v : {0u, 1u, 2u, 5u, 20u, 24u, 25u}) {
        kunde(v);
        EXPECT_EQ(CUnterbrOEItem::ist_kundenpruefung_aktiv(), v == 1 || v == 2 || v == 20 || v == 24) << v;
    }
}

TEST_F(UnterbrechungOE, ZeileWieDieListeSieMacht)
{
    // The list mode gets its rows from a factory looked up by mode, so the registration has to
    // come before the lookup.
    registriere_unterbrechungszeile_oe();
    const FUnterbrechungszeile& erzeuge = gib_unterbrechungszeile(EUnterbrechungsmodus::OE);
    ASSERT_TRUE(erzeuge);
    // Declared before the item and therefore destroyed after it. As the parent widget it also owns
    // the row.
    QWidget bereich;
    CVersorgungsstufen* v = stufe(2, 2015);
    std::unique_ptr<CUnterbrechungItem> item(erzeuge(&bereich, v, false, false, true, nullptr));
    ASSERT_NE(item, nullptr);
    QWidget* w = item->gib_widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("UnterbrechungOE"));
    EXPECT_EQ(w->parentWidget(), &bereich);
    EXPECT_EQ(item->gib_versorgungsstufe(), v);
    const QMetaObject* mo = w->metaObject();
    // Searched by the exact signature text, so a renamed signal or a changed argument type shows
    // up here.
    EXPECT_GE(mo->indexOfSignal("entferne_item_signal(CUnterbrechungItem*)"), 0);
    EXPECT_GE(mo->indexOfSignal("wert_geandert_signal()"), 0);

    item->setze_nummer(3);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("fnrtextLabel"))->text(), QStringLiteral("3"));
    CUnterbrechungItem* entfernt = nullptr;
    int geaendert = 0;
    auto* zeile = static_cast<CUnterbrOEItem*>(w);
    QObject::connect(zeile, &CUnterbrOEItem::entferne_item_signal, [&](CUnterbrechungItem* i) { entfernt = i; });
    QObject::connect(zeile, &CUnterbrOEItem::wert_geandert_signal, [&] { ++geaendert; });
    // One click must name this very item and report one change. The row only asks to be removed;
    // the item is still held by the unique_ptr afterwards.
    zeile->form.fdeleteButton->click();
    EXPECT_EQ(entfernt, item.get());
    EXPECT_EQ(geaendert, 1);
}

TEST_F(UnterbrechungOE, FormularTexteUndBild)
{
    kunde(25);
    CVersorgungsstufen* v = stufe(2, 2015);
    // Regional and component codes both hold 5 and match the count, so the picture shows a
    // consistent row.
    v->setze_rt_r_s(5);
    v->setze_rt_k_h(5);
    v->setze_anz_unterbr_kunden_direkt(5);
    v->setze_unterbr_scheinleistung_direkt(1.25);
    v->setze_stkennung(CQString("ST-0815"));
    v->setze_sttext(CQString("Umspannwerk Nord"));
    CUnterbrOEItem* z = zeile(v);
    z->setze_nummer(1);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(z));

    // A fixed size keeps the saved picture comparable between runs.
    z->resize(1257, 193);
    z->show();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // The folder is created first, because saving a pixmap does not create missing directories.
    // The picture is only written, not compared with a reference.
    QDir().mkpath(ablage);
    EXPECT_TRUE(z->grab().save(ablage + QStringLiteral("/unterbrechung_oe.png")));
}

}  // namespace
