/*
 * Checks the row that shows and edits one supply stage of a medium-voltage fault. Most cases build
 * a fault with one stage, bind a row to it, change a field through the widgets and read the result
 * from the stage; a refresh with lese_werte_neu tests the way back. Customer version, automatic
 * end and write state influence the binding, so they are set before the row is made. The adapter
 * item stands between the row and the list that holds it, and a dummy form records what the row
 * reports upwards.
 */
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/entry/cunterbrmsitem_murvask.h"
#include "zevav/entry/unterbrechung_regeln.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using erfassung_test::ErfassungTest;

// The values the stage returns for a number that is not set: NG for counts, NGW for the power and
// other doubles. They are ordinary large numbers, so code that adds or shows such fields must test
// for them first.
constexpr uint32_t NG = 99999999u;
constexpr double NGW = 99999999.0;

// Keeps the automatic end setting and the services as they were before the test and puts them back
// afterwards, since both are shared by the whole program. It also owns the rows and adapters, so a
// test can make several without cleaning up.
class UnterbrMSItem : public ErfassungTest {
protected:
    UnterbrMSItem() : fauto(ist_auto_vu_ende()), fdienste(gib_unterbrechungsdienste()) {}
    ~UnterbrMSItem() override
    {
        // The rows go first, while their adapters, the services and the faults they refer to still
        // exist.
        fzeilen.clear();
        setze_auto_vu_ende(fauto);
        gib_unterbrechungsdienste() = fdienste;
    }

    // A medium-voltage fault of the capture mode (0 fits, 1 does not) with
    // its begin and one stage.
    CVersorgungsstufen* stufe(int modus = 0, const char* beginn = "05.03.2024 10:00:00", const char* ende =
                                                                                             "05.03.2024 11:00:00")
    {
        // The fault always begins at 10:00:00, so a stage that begins at 09:00:10 lies before it.
        // A null begin or end leaves that time unset, which is how a missing end is tested. The
        // write state is on by default; a test that wants a read-only fault turns it off before it
        // makes the row.
        CStoerung* s = stoerung(modus, 2, true);
        s->setze_ta(CZeitVDN("05.03.2024 10:00:00"));
        s->setze_schreibstatus(true);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        if (beginn) v->setze_beginn_direkt(CZeitVDN(beginn));
        if (ende) v->setze_ende_direkt(CZeitVDN(ende));
        return v;
    }

    CUnterbrMSItem* zeile(CVersorgungsstufen* v, bool leistung = true, bool kunden = true, bool neu = false,
                          QWidget* form = nullptr)
    {
        // The row is bound before its adapter is fetched, because gib_item gives null until a
        // stage has been bound. The adapter is owned separately from the row, hence the two lists.
        // The returned pointer stays valid when the list grows, as only the unique_ptr moves and
        // not the row.
        auto z = std::make_unique<CUnterbrMSItem>(nullptr, CQString("UnterbrechungMS"));
        z->setze_unterbrechung(v, leistung, kunden, neu, form);
        fitems.emplace_back(z->gib_item());
        fzeilen.push_back(std::move(z));
        return fzeilen.back().get();
    }

    // What the user types into a number edit.
    static void tippe(CLineEdit* e, const char* text) { e->setText(QString::fromUtf8(text)); }

    bool fauto;
    SUnterbrechungsDienste fdienste;
    std::vector<std::unique_ptr<CUnterbrechungItem>> fitems;
    std::vector<std::unique_ptr<CUnterbrMSItem>> fzeilen;
};

// Compares times to the second. The tests only ask whether the difference is 0, so the direction
// of the subtraction does not matter to them.
int32_t sekunden(const CZeitVDN& a, const char* b) { return CZeitVDN::gib_differenz_sekunden(a, CZeitVDN(b)); }

// Which fields a customer version shows (power-based, customer-exact).
TEST_F(UnterbrMSItem, SichtbareFelderJeKundenversion)
{
    struct Fall {
        unsigned kv;
        std::vector<std::string> sichtbar;
        std::vector<std::string> verborgen;
    };
    // A field named in neither list is not checked for that version, so a new field must be added
    // to the rows it concerns.
    const std::vector<Fall> faelle = {
        {0,
         {"fstkennungEdit", "fsttextEdit", "fsttextLabel", "fstkennungLabel", "funtrSrLineEdit", "funtrNKlineEdit"},
         {"fstkennungButton", "fstatlineEdit", "fvudauer_anz", "groupBox", "fspgEdit", "fLVEdit", "fegebietEdit",
          "combo_service", "funtrStatlineEdit"}},
        {1,
         {"fstkennungLabel", "fspgEdit", "fLVEdit", "fnumlineEdit", "fegebietEdit",
          "gemeindelineEdit"},
         {"fstkennungButton", "fstatlineEdit", "fvudauer_anz", "groupBox"}},
        {2, {"groupBox", "fvudauer_anz"}, {"fstkennungEdit", "fsttextEdit", "fstkennungButton", "fstatlineEdit"}},
        {3,
         {"fstkennungButton", "fstkennungEdit", "fsttextEdit", "fstatlineEdit"},
         {"fvudauer_anz", "fstkennungLabel"}},
        {10, {"fstkennungEdit", "fsttextEdit"}, {"fstatlineEdit", "fstkennungButton", "fvudauer_anz"}},
        {17, {"fstkennungLabel", "fegebietEdit", "fegebiettextLabel"}, {"fstkennungButton", "fstatlineEdit"}},
        {23, {"combo_service"}, {"fvdnrelCheck"}},
        {41, {"fstkennungLabel", "fstkennungEdit"}, {"fsttextEdit", "fsttextLabel", "fstkennungButton"}},
        {43,
         {"gemeindelineEdit", "gemeindeschluessellineEdit", "gemeindeButton"},
         {"fstkennungEdit", "fsttextEdit", "fstkennungButton", "fstatlineEdit", "fLVEdit"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kv " << f.kv);
        kunde(f.kv);
        CUnterbrMSItem* z = zeile(stufe());
        for (const std::string& n : f.sichtbar) {
            QWidget* w = z->findChild<QWidget*>(QString::fromStdString(n));
            ASSERT_NE(w, nullptr) << n;
            // The row is never shown here, so isVisible would be false throughout. isVisibleTo
            // asks whether the widget would appear if the row did, and it also takes hidden
            // containers in between into account.
            EXPECT_TRUE(w->isVisibleTo(z)) << n;
        }
        for (const std::string& n : f.verborgen) {
            QWidget* w = z->findChild<QWidget*>(QString::fromStdString(n));
            ASSERT_NE(w, nullptr) << n;
            EXPECT_FALSE(w->isVisibleTo(z)) << n;
        }
    }
}

// Station-based capture shows stations, not power; without customer-exact
// capture the customer fields go.
TEST_F(UnterbrMSItem, ErfassungsartBestimmtZahlfelder)
{
    kunde(0);
    // Both capture flags are off: the first swaps power for stations, the second removes the
    // customer count. Each label with derived minutes must disappear together with its edit.
    CUnterbrMSItem* z = zeile(stufe(), false, false);
    EXPECT_TRUE(z->form.funtrStatlineEdit->isVisibleTo(z));
    EXPECT_TRUE(z->form.fstattextLabel->isVisibleTo(z));
    EXPECT_FALSE(z->form.funtrSrLineEdit->isVisibleTo(z));
    EXPECT_FALSE(z->form.fmvamintextLabel->isVisibleTo(z));
    EXPECT_FALSE(z->form.funtrNKlineEdit->isVisibleTo(z));
    EXPECT_FALSE(z->form.funtrKmintextLabel->isVisibleTo(z));
}

// Shown times keep their seconds; an end before the begin is raised and
// stored exactly; a begin before the fault's begin is raised when the
// capture mode does not fit.
TEST_F(UnterbrMSItem, ZeitenBeimAnzeigen)
{
    struct Fall {
        const char* name;
        int modus;
        bool auto_ende;
        const char* beginn;
        const char* ende;
        const char* beginn_nachher;
        const char* ende_nachher;
    };
    // With the automatic end the duration survives the correction: 09:00:10 to 09:30:20 lasts 30
    // minutes 10 seconds, so with the begin raised to 10:00:00 the end becomes 10:30:10. Without
    // it, an end that already lies after the raised begin stays as it is. A missing end, or one
    // before the begin, becomes equal to the begin, which gives a stage of zero length.
    const Fall faelle[] = {
        {"sekunden bleiben", 0, true, "05.03.2024 10:00:30", "05.03.2024 11:20:45", "05.03.2024 10:00:30",
         "05.03.2024 11:20:45"},
        {"ende vor beginn", 0, false, "05.03.2024 10:30:30", "05.03.2024 10:10:00", "05.03.2024 10:30:30",
         "05.03.2024 10:30:30"},
        {"ende fehlt", 0, true, "05.03.2024 10:30:30", nullptr, "05.03.2024 10:30:30", "05.03.2024 10:30:30"},
        {"beginn vor stoerung, auto", 1, true, "05.03.2024 09:00:10", "05.03.2024 09:30:20", "05.03.2024 10:00:00",
         "05.03.2024 10:30:10"},
        {"nur beginn angehoben", 1, false, "05.03.2024 09:00:10", "05.03.2024 10:30:20", "05.03.2024 10:00:00",
         "05.03.2024 10:30:20"},
        {"beginn vor stoerung, modus passt", 0, true, "05.03.2024 09:00:10", "05.03.2024 09:30:20",
         "05.03.2024 09:00:10", "05.03.2024 09:30:20"},
    };
    kunde(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Must come before the row is made, because the correction happens during binding.
        setze_auto_vu_ende(f.auto_ende);
        CVersorgungsstufen* v = stufe(f.modus, f.beginn, f.ende);
        // Stored customer minutes serve as a probe: they are dropped when a time is corrected and
        // kept when nothing changes, so the last check also reveals needless writes.
        v->setze_ausgef_kundenmin(5.0);
        zeile(v);
        EXPECT_EQ(sekunden(v->gib_beginn_direkt(), f.beginn_nachher), 0);
        EXPECT_EQ(sekunden(v->gib_ende_direkt(), f.ende_nachher), 0);
        // The test for a null end stands before the comparison, since building a std::string from
        // a null pointer is not allowed.
        const bool geaendert =
            std::string(f.beginn) != f.beginn_nachher || !f.ende || std::string(f.ende) != f.ende_nachher;
        EXPECT_EQ(v->ist_ausgef_kundenmin_gesetzt(), !geaendert);
    }
}

// A read-only fault is shown as it is: nothing corrected, nothing written.
TEST_F(UnterbrMSItem, SchreibgeschuetztSchreibtNichts)
{
    kunde(0);
    // Begin before the fault and end before the begin, in the mode that does not fit: a writable
    // fault would have both times corrected.
    CVersorgungsstufen* v = stufe(1, "05.03.2024 09:00:10", "05.03.2024 08:00:00");
    v->gib_stoerung()->setze_schreibstatus(false);
    v->setze_anz_unterbr_kunden_direkt(12);
    CUnterbrMSItem* z = zeile(v);
    EXPECT_EQ(sekunden(v->gib_beginn_direkt(), "05.03.2024 09:00:10"), 0);
    EXPECT_EQ(sekunden(v->gib_ende_direkt(), "05.03.2024 08:00:00"), 0);
    EXPECT_FALSE(z->ist_editierbar());
    // The edit shows whole minutes, 09:00, while the stage keeps 09:00:10. Writing the shown value
    // back would lose the ten seconds, which is why merely showing a stage must not write.
    EXPECT_EQ(z->form.fbeginDatumEdit2->gib_qdatetime().time(), QTime(9, 0));
    EXPECT_EQ(z->form.fendeDatumEdit2->gib_qdatetime().time(), QTime(8, 0));
    for (QWidget* w : std::initializer_list<QWidget*>{z->form.funtrNKlineEdit, z->form.funtrSrLineEdit,
                                                      z->form.fbeginDatumEdit2, z->form.fendeDatumEdit2,
                                                      z->form.fvdnrelCheck, z->form.fdeleteButton,
                                                      z->form.fstkennungEdit, z->form.fVUartcomboBox})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The slots return early even when called.
    z->form.funtrNKlineEdit->setEnabled(true);
    // The edit was enabled by hand just before, so the value is held back by the row's own check
    // and not by the disabled widget: the stage must keep its 12 customers instead of taking 40.
    tippe(z->form.funtrNKlineEdit, "40");
    z->form.fstkennungEdit->setText(QStringLiteral("X"));
    z->VDNrelevantChanged_slot(false);
    int entfernt = 0;
    QObject::connect(z, &CUnterbrMSItem::entferne_item_signal, [&entfernt](CUnterbrechungItem*) { ++entfernt; });
    z->entferne_item_slot();
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 12u);
    EXPECT_EQ(QString(v->gib_stkennung()), QString());
    EXPECT_TRUE(v->ist_vdnrelevant());
    // A read-only row must not even ask for its removal, so the signal count stays 0.
    EXPECT_EQ(entfernt, 0);
}

// The page's read-only switch (through the adapter) stops the writes of an
// open fault too.
TEST_F(UnterbrMSItem, NichtEditierbarUeberAdapter)
{
    kunde(0);
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem* z = zeile(v);
    z->gib_item()->setze_editierbar(false);
    EXPECT_FALSE(z->form.funtrSrLineEdit->isEnabled());
    tippe(z->form.funtrSrLineEdit, "3.5");
    // The text reached the edit but not the stage, where the power is still not set.
    EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), NGW);
    z->gib_item()->setze_editierbar(true);
    EXPECT_TRUE(z->form.funtrSrLineEdit->isEnabled());
    // The duration field stays disabled although the row can be edited again; the switch must not
    // simply enable each widget.
    EXPECT_FALSE(z->form.fvudauer_anz->isEnabled());
    // The edit still holds 3.5 from the blocked attempt, and setting an equal text sends no change
    // signal. Clearing it first makes the second entry a real change.
    tippe(z->form.funtrSrLineEdit, "");
    tippe(z->form.funtrSrLineEdit, "3.5");
    EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), 3.5);
}

// What an edit of a count or the power stores; cleared or not positive is
// not set, and the edit then shows empty.
TEST_F(UnterbrMSItem, ZahlenSchreibenUndLoeschen)
{
    struct Fall {
        const char* text;
        uint32_t anzahl;
        double leistung;
    };
    // Counts accept whole numbers only, so 2.5 leaves the count not set, while the power takes it
    // as 2.5. An entry of 0 is treated like an empty field in both.
    const Fall faelle[] = {{"12", 12, 12.0}, {"", NG, NGW}, {"0", NG, NGW}, {"2.5", NG, 2.5}, {"7", 7, 7.0}};
    kunde(0);
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem* z = zeile(v);
    // A second row on a fault of its own, captured by stations, because the station count is shown
    // only when the power is not captured.
    CUnterbrMSItem* zs = zeile(stufe(), false, true);
    CVersorgungsstufen* vs = zs->gib_versorgungsstufe();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Typing 5 first makes sure that the text under test is a change. Without it, the empty
        // text in an empty edit would send no signal and the case would prove nothing.
        tippe(z->form.funtrNKlineEdit, "5");
        tippe(z->form.funtrNKlineEdit, f.text);
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), f.anzahl);
        tippe(z->form.funtrSrLineEdit, "1");
        tippe(z->form.funtrSrLineEdit, f.text);
        EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), f.leistung);
        tippe(zs->form.funtrStatlineEdit, "5");
        tippe(zs->form.funtrStatlineEdit, f.text);
        EXPECT_EQ(vs->gib_anz_unterbr_stationen_direkt(), f.anzahl);
        // The refresh writes the stage's values into the edits. For the entry 0 it has to replace
        // the typed 0 by an empty text and must not show the large number that stands for not set.
        z->lese_werte_neu();
        zs->lese_werte_neu();
        if (f.anzahl == NG) {
            EXPECT_EQ(z->form.funtrNKlineEdit->text(), QString());
            EXPECT_EQ(zs->form.funtrStatlineEdit->text(), QString());
        }
        if (f.leistung == NGW) {
            EXPECT_EQ(z->form.funtrSrLineEdit->text(), QString());
        }
    }
}

// Stored minutes are shown; a change of power clears them and the derived
// minutes follow; the labels show what the model's sums read.
TEST_F(UnterbrMSItem, MinutenGespeichertUndAbgeleitet)
{
    kunde(0);
    CVersorgungsstufen* v = stufe(0, "05.03.2024 10:00:00", "05.03.2024 10:30:00");
    v->setze_unterbr_scheinleistung_direkt(2.0);
    v->setze_anz_unterbr_kunden_direkt(100);
    v->setze_ausgef_mvamin(77.0);
    v->setze_ausgef_kundenmin(1234.0);
    CUnterbrMSItem* z = zeile(v, true, true, true);
    // The stored 77 wins over the value that could be derived, which would be 2.0 times 30
    // minutes, or 60.
    EXPECT_EQ(z->form.fmvamintextLabel->text(), QStringLiteral("77"));
    EXPECT_EQ(z->form.funtrKmintextLabel->text(), QStringLiteral("1234"));
    // Clears both stored values, the customer minutes too, although only the power changed. The
    // labels then show derived values for the 30 minutes from 10:00 to 10:30: 3 times 30 is 90,
    // and 100 customers times 30 is 3000.
    tippe(z->form.funtrSrLineEdit, "3");
    EXPECT_FALSE(v->ist_ausgef_mvamin_gesetzt());
    EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
    EXPECT_EQ(z->form.fmvamintextLabel->text(), unterbrechung_regeln::wert_text(v->gib_ausgef_mvamin()));
    EXPECT_EQ(z->form.fmvamintextLabel->text(), QStringLiteral("90"));
    EXPECT_EQ(z->form.funtrKmintextLabel->text(), QStringLiteral("3000"));
    CStoerung* st = v->gib_stoerung();
    // The model's sums over this single stage must give the numbers that the edits show, so that
    // row and totals cannot drift apart.
    EXPECT_EQ(st->gib_kunden_summe({v}), 100u);
    EXPECT_EQ(st->gib_scheinleistung_summe({v}), 3.0);
    EXPECT_EQ(z->form.funtrNKlineEdit->text(), QString::number(st->gib_kunden_summe({v})));
    // The count edits leave stored minutes in place.
    v->setze_ausgef_kundenmin(50.0);
    tippe(z->form.funtrNKlineEdit, "200");
    EXPECT_EQ(v->gib_ausgef_kundenmin_direkt(), 50.0);
}

// Stored minutes on a stage that is not new lock times and counts in the
// refresh; the binding's own enabling frees them again.
TEST_F(UnterbrMSItem, GespeicherteMinutenSperrenNurBeimAnzeigen)
{
    kunde(0);
    CVersorgungsstufen* v = stufe();
    v->setze_ausgef_mvamin(10.0);
    CUnterbrMSItem* z = zeile(v);
    EXPECT_TRUE(z->form.funtrSrLineEdit->isEnabled());
    // After binding the fields are enabled despite the stored minutes. A later refresh has no such
    // enabling after it, so the lock takes effect here.
    z->lese_werte_neu();
    EXPECT_FALSE(z->form.fstatlineEdit->isEnabled());
    CVersorgungsstufen* neu = stufe();
    neu->setze_ausgef_mvamin(10.0);
    // The same stored minutes, but the stage is marked as new: the refresh leaves the fields open,
    // so that the user can finish entering it.
    CUnterbrMSItem* zn = zeile(neu, true, true, true);
    zn->lese_werte_neu();
    EXPECT_TRUE(zn->form.fstatlineEdit->isEnabled());
}

// A new begin: the end follows (duration kept) with the automatic end or
// when the begin passes the end; otherwise the end stays.
TEST_F(UnterbrMSItem, BeginnVerschiebtEnde)
{
    struct Fall {
        bool auto_ende;
        const char* neu;
        const char* ende_nachher;
    };
    // The stage starts as 10:00 to 11:00, one hour. Moving the begin to 10:10 gives 11:10 with the
    // automatic end and leaves 11:00 without it. A begin at 12:00 would pass the end, so the hour
    // is kept even without the automatic end and the result is 13:00.
    const Fall faelle[] = {
        {true, "05.03.2024 10:10:00", "05.03.2024 11:10:00"},
        {false, "05.03.2024 10:10:00", "05.03.2024 11:00:00"},
        {false, "05.03.2024 12:00:00", "05.03.2024 13:00:00"},
    };
    kunde(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.neu);
        setze_auto_vu_ende(f.auto_ende);
        CVersorgungsstufen* v = stufe();
        CUnterbrMSItem* z = zeile(v);
        int meldungen = 0;
        QObject::connect(z, &CUnterbrMSItem::wert_geandert_signal, [&meldungen] { ++meldungen; });
        z->form.fbeginDatumEdit2->setDateTime(CZeitVDN(f.neu).gib_qdatetime());
        EXPECT_EQ(sekunden(v->gib_beginn_direkt(), f.neu), 0);
        EXPECT_EQ(sekunden(v->gib_ende_direkt(), f.ende_nachher), 0);
        // At least one signal is required, not exactly one, since moving the begin can move the
        // end as well and so report more than once.
        EXPECT_GE(meldungen, 1);
    }
}

// An end typed before the begin: the refresh raises it to the begin.
TEST_F(UnterbrMSItem, EndeVorBeginnWirdAngehoben)
{
    kunde(0);
    setze_auto_vu_ende(false);
    CVersorgungsstufen* v = stufe(0, "05.03.2024 10:00:00", "05.03.2024 11:00:00");
    CUnterbrMSItem* z = zeile(v);
    z->form.fendeDatumEdit2->setze_wert(CZeitVDN("05.03.2024 09:00:00"), CZeitVDN(), true);
    // The slot is called directly, so the check does not depend on which signal of the edit leads
    // to it.
    z->ende_geaendert_slot(false);
    // Written as not less than, so an end raised to exactly the begin passes.
    EXPECT_FALSE(v->gib_ende_direkt() < v->gib_beginn_direkt());
}

TEST_F(UnterbrMSItem, VuTypUndRelevanz)
{
    kunde(0);
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem* z = zeile(v);
    CComboBox* box = z->form.fVUartcomboBox;
    ASSERT_GT(box->count(), 0);
    CStoerung* st = v->gib_stoerung();
    const int i3 = box->findText(QString(gib_vutyp_name(3, st->gib_spannungsebene(), st->gib_erfassungsmodus())));
    // Set to true first, so that the loss of relevance through the choice of type 3 is visible as
    // a change.
    v->setze_vdnrelevant(true);
    // findText gives -1 when the type is not offered for this voltage level and capture mode; the
    // part about the type is then skipped and only the check box is tested.
    if (i3 >= 0) {
        box->setCurrentIndex(i3);
        z->VUartSlot();
        EXPECT_EQ(v->gib_vutyp(), 3);
        EXPECT_FALSE(v->ist_vdnrelevant());
        EXPECT_FALSE(z->form.fvdnrelCheck->isChecked());
    }
    // The type only presets the relevance; the user can still set it again with the check box
    // afterwards.
    z->form.fvdnrelCheck->setChecked(true);
    EXPECT_TRUE(v->ist_vdnrelevant());
    z->form.fvdnrelCheck->setChecked(false);
    EXPECT_FALSE(v->ist_vdnrelevant());
}

// Station texts per customer version, where 28 swaps the two.
TEST_F(UnterbrMSItem, StationstexteJeKundenversion)
{
    struct Fall {
        unsigned kv;
        const char* kennung;
        const char* text;
    };
    // With version 28, K typed into fstkennungEdit lands in the stage's sttext and T in its
    // stkennung. The refresh has to swap them back, or each display would exchange the two fields.
    const Fall faelle[] = {{0, "K", "T"}, {28, "T", "K"}, {10, "K", "T"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        CVersorgungsstufen* v = stufe();
        CUnterbrMSItem* z = zeile(v);
        z->form.fstkennungEdit->setText(QStringLiteral("K"));
        z->form.fsttextEdit->setText(QStringLiteral("T"));
        EXPECT_EQ(QString(v->gib_stkennung()), QString::fromLatin1(f.kennung));
        EXPECT_EQ(QString(v->gib_sttext()), QString::fromLatin1(f.text));
        // Showing the stage gives the same texts back, and writes nothing.
        z->lese_werte_neu();
        EXPECT_EQ(z->form.fstkennungEdit->text(), QStringLiteral("K"));
        z->form.fstkennungEdit->clear();
        EXPECT_EQ(QString(f.kv == 28 ? v->gib_sttext() : v->gib_stkennung()), QString());
    }
}

// Customer version 1: the sections of the packed texts.
TEST_F(UnterbrMSItem, Kundenversion1Abschnitte)
{
    kunde(1);
    CVersorgungsstufen* v = stufe();
    v->setze_stkennung(CQString("nur"));
    CUnterbrMSItem* z = zeile(v);
    // A packed text without further sections goes whole into the first field, and the others stay
    // empty.
    EXPECT_EQ(z->form.fnamelineEdit->text(), QStringLiteral("nur"));
    EXPECT_EQ(z->form.fnumlineEdit->text(), QString());
    z->form.fLVnrEdit->setText(QStringLiteral("4711"));
    EXPECT_EQ(QString(v->gib_lv_nummer()), QStringLiteral("4711"));
    v->setze_double0(12.3456789);
    z->lese_werte_neu();
    // The refresh may show the number in a shorter form, but it must not write that form back: the
    // stage keeps all digits until the user really edits the field.
    EXPECT_EQ(v->gib_double0(), 12.3456789);
    z->form.fspgEdit->setText(QStringLiteral("20"));
    EXPECT_EQ(v->gib_double0(), 20.0);
    z->form.fspgEdit->setText(QStringLiteral("x"));
    // Text that is not a number clears the value to not set; the earlier 20 does not remain.
    EXPECT_EQ(v->gib_double0(), NGW);
}

// The generator's single-stage mode: absent it is a clear message, present
// it is called for this stage with the version's flags.
TEST_F(UnterbrMSItem, StationsauswahlUeberGenerator)
{
    kunde(10);
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem* z = zeile(v);
    gib_unterbrechungsdienste().zeige_generator = nullptr;
    z->stat_auswahlSlot();
    // The message does not block: the slot has returned while the box is still open, so the test
    // finds it as a named child of the row and closes it itself.
    auto* box = z->findChild<QMessageBox*>(QStringLiteral("keinGenerator"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->text().isEmpty());
    box->close();
    CVersorgungsstufen* gesehen = nullptr;
    // Both flags start as the opposite of what is expected, so the checks fail if the generator is
    // never called.
    bool erstes = true, zweites = false;
    gib_unterbrechungsdienste().zeige_generator = [&](QWidget*, CStoerung*, CVersorgungsstufen* s, QWidget*, bool a,
                                                      bool b) {
        gesehen = s;
        erstes = a;
        zweites = b;
        s->setze_stkennung(CQString("UW Nord"));
        return 1;
    };
    z->stat_auswahlSlot();
    EXPECT_EQ(gesehen, v);
    EXPECT_FALSE(erstes);
    EXPECT_TRUE(zweites);
    EXPECT_EQ(z->form.fstkennungEdit->text(), QStringLiteral("UW Nord"));
}

// The list mode's registry makes the row with its adapter.
TEST_F(UnterbrMSItem, RegistrierteZeile)
{
    kunde(0);
    registriere_unterbrechung_ms();
    const FUnterbrechungszeile& erzeuge = gib_unterbrechungszeile(EUnterbrechungsmodus::MS);
    ASSERT_TRUE(static_cast<bool>(erzeuge));
    // Declared before the item, so it is destroyed after it; the row widget is its child.
    QWidget bereich;
    CVersorgungsstufen* v = stufe();
    std::unique_ptr<CUnterbrechungItem> item(erzeuge(&bereich, v, true, false, true, nullptr));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gib_versorgungsstufe(), v);
    ASSERT_NE(item->gib_widget(), nullptr);
    EXPECT_EQ(item->gib_widget()->objectName(), QStringLiteral("UnterbrechungMS"));
    EXPECT_EQ(item->gib_widget()->parentWidget(), &bereich);
    item->setze_nummer(3);
    EXPECT_EQ(static_cast<CUnterbrMSItem*>(item->gib_widget())->form.fnrtextLabel->text(), QStringLiteral("3"));
    // The list mode connects the two signals by signature.
    QObject empfaenger;
    // Connections by signature are matched as text at run time, so renaming the signal or its
    // parameter type would still compile. The return value of connect is the only sign that the
    // text matches.
    EXPECT_TRUE(QObject::connect(item->gib_widget(), SIGNAL(entferne_item_signal(CUnterbrechungItem*)), &empfaenger,
                                 SLOT(deleteLater())));
    EXPECT_TRUE(QObject::connect(item->gib_widget(), SIGNAL(wert_geandert_signal()), &empfaenger, SLOT(deleteLater())));
    // Must happen before the click below: the receiver lives on the stack, and a delivered signal
    // would schedule it for deletion.
    QObject::disconnect(item->gib_widget(), nullptr, &empfaenger, nullptr);
    CUnterbrechungItem* gesendet = nullptr;
    QObject::connect(static_cast<CUnterbrMSItem*>(item->gib_widget()), &CUnterbrMSItem::entferne_item_signal,
                     [&gesendet](CUnterbrechungItem* i) { gesendet = i; });
    static_cast<CUnterbrMSItem*>(item->gib_widget())->form.fdeleteButton->click();
    // The signal carries the adapter, not the row, so the list can find its own entry by comparing
    // pointers.
    EXPECT_EQ(gesendet, item.get());
}

// What the row tells the form: whether a stage is VDN-relevant, and the
// stage times to take over (not for a read-only fault).
class CFormAttrappe : public QWidget, public CErfassungsform {
public:
    // Gives no fault on purpose, so the row has to take the fault from its stage.
    CStoerung* gib_formstoerung() const override { return nullptr; }
    bool ist_ladend() const override { return false; }
    void blockiere_signale(bool) override {}
    void setze_vdnrelevant(bool&) override {}
    void setze_unterbrechung_vorhanden(bool& avorhanden) override { fvorhanden.push_back(avorhanden); }
    void uebernimm_stufenzeiten() override { ++fuebernahmen; }
    void aktualisiere_eintritt() override {}
    void aktualisiere_hoehere_gewalt() override {}
    void zeige_bemerkung() override {}
    std::vector<bool> fvorhanden;
    int fuebernahmen = 0;
};

TEST_F(UnterbrMSItem, FormErfaehrtRelevanzUndZeiten)
{
    kunde(0);
    CFormAttrappe form;
    CVersorgungsstufen* v = stufe();
    v->setze_vdnrelevant(true);
    CUnterbrMSItem* z = zeile(v, true, true, false, &form);
    ASSERT_FALSE(form.fvorhanden.empty());
    EXPECT_TRUE(form.fvorhanden.back());
    const int vorher = form.fuebernahmen;
    // Binding alone already makes the form take over the times, so the count before the edit is
    // kept and the edit is judged by the increase.
    EXPECT_GT(vorher, 0);
    z->form.fvdnrelCheck->setChecked(false);
    EXPECT_FALSE(form.fvorhanden.back());
    EXPECT_GT(form.fuebernahmen, vorher);
    CFormAttrappe geschuetzt;
    CVersorgungsstufen* g = stufe();
    g->gib_stoerung()->setze_schreibstatus(false);
    zeile(g, true, true, false, &geschuetzt);
    EXPECT_FALSE(geschuetzt.fvorhanden.empty());
    // A read-only fault still reports its relevance, which is only for display, but must not start
    // a takeover of times, as that would change the fault.
    EXPECT_EQ(geschuetzt.fuebernahmen, 0);
}

TEST_F(UnterbrMSItem, OhneStufeKeineBindung)
{
    CUnterbrMSItem z(nullptr, CQString("UnterbrechungMS"));
    // Built directly and not through zeile, which would go on to fetch the adapter. After the
    // exception no half-made adapter may remain, so gib_item still gives null.
    EXPECT_ANY_THROW(z.setze_unterbrechung(nullptr, true, true, false, nullptr));
    EXPECT_EQ(z.gib_item(), nullptr);
}

TEST_F(UnterbrMSItem, FormUndBildschirmfoto)
{
    kunde(0);
    CVersorgungsstufen* v = stufe(0, "05.03.2024 10:00:00", "05.03.2024 11:30:00");
    v->setze_unterbr_scheinleistung_direkt(0.63);
    v->setze_anz_unterbr_kunden_direkt(120);
    v->setze_stkennung(CQString("Station Am Markt"));
    v->setze_sttext(CQString("Leitung 12"));
    CUnterbrMSItem* z = zeile(v);
    z->setze_nummer(1);
    // These object names are what findChild lookups depend on, so renaming one of the widgets has
    // to fail here.
    for (const char* name : {"fdeleteButton", "line4", "fnrtextLabel", "fvdnrelCheck", "fbeginDatumEdit2",
                             "fendeDatumEdit2", "funtrNKlineEdit", "funtrKmintextLabel", "funtrSrLineEdit",
                             "fmvamintextLabel", "funtrStatlineEdit", "fstattextLabel", "fvudauer_anz",
                             "fVUartcomboBox", "fstatlineEdit", "combo_service", "fstkennungButton",
                             "fstkennungEdit", "fsttextEdit", "groupBox"})
        EXPECT_NE(z->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(z->windowTitle(), QStringLiteral("CUnterbrMSItem"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(z));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // repeated runs work.
    QDir().mkpath(ablage);
    // Shown before the picture is taken, so the layout has given the fields their final sizes.
    // save returns false if the file cannot be written, so the last check covers the output folder
    // as well.
    z->show();
    EXPECT_TRUE(z->grab().save(ablage + QStringLiteral("/unterbrechung_ms.png")));
}

}  // namespace
