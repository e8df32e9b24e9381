// Construction of the fault entry form: the header per customer version,
// the lock row, the site/region setting, the remark and documents tabs, the
// module's hooks.
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/app/fenster_testhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/entry/erfassung_registrierung.h"

#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctextedit.h"

#include "tests/support/formpruefung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <set>

using erfassung_test::ErfassungTest;

namespace {

// Adds nothing to ErfassungTest. Its own name gives these cases their own suite, since googletest
// ties a suite name to a single fixture class.
class Konstruktion : public ErfassungTest {};

// Widgets that the constructor may show; each case lists those it shows
// and those that stay in their layout.
QWidget* feld(CStoerungserfassungWidgetImpl* f, const char* name)
{
    // Gives null for an unknown name, and the callers dereference the result at once, so the names
    // in SCHALTBARE must match the object names in the form exactly.
    return f->findChild<QWidget*>(QString::fromLatin1(name));
}

// Looks at the direct items of the five header layouts. A widget that was taken out of them counts
// as outside even though it is still a child of the form. The casts are needed because the braced
// list must have one element type, and the layouts are of different classes.
bool im_layout(CStoerungserfassungWidgetImpl* f, QWidget* w)
{
    for (QLayout* l : {static_cast<QLayout*>(f->layout_led), static_cast<QLayout*>(f->layout_top),
                       static_cast<QLayout*>(f->layout_sperre), static_cast<QLayout*>(f->layout_netz),
                       static_cast<QLayout*>(f->layout_umspann)})
        if (l->indexOf(w) >= 0) return true;
    return false;
}

// The full list walked for each customer version: a name that a case does not list as shown must
// be hidden. A widget that the constructor newly shows or hides is checked only once it is added
// here, and then each case that shows it must name it.
const std::vector<const char*> SCHALTBARE = {
    "ferzStoeButton", "fabschaltformularButton", "fabschaltformularButton_2", "fmeldestelleLabel",
    "fmeldestelleCombo", "fredauswahllisteCheck", "fredauswahllisteLabel", "fbetriebsstelleLabel",
    "lineEditBetriebsstelle", "fnetzleitstelleLabel", "textNetzleitstelle", "fnetzbereichLabel",
    "fnetzbereichCombo", "lineEditAuftragsnummer", "fleitungButton", "lineEditkeyleitung", "lineEditleitung",
    "fUWButton", "lineEditkeyUW", "lineEditUW", "LBau", "LStOrt", "LStArt", "lEBau", "lEStOrt", "lEStArt",
    "fgeprueftLabel", "fgeprueftDatumEdit", "fgeprueft1Label", "lineEditpruefer", "fgeprueftDatumpB",
    "fgeprueftDatumC"};
// Those that leave their layout unless their flag keeps them.
const std::set<std::string> HERAUSNEHMBARE = {
    "ferzStoeButton", "fabschaltformularButton", "fabschaltformularButton_2", "fmeldestelleLabel",
    "fmeldestelleCombo", "fredauswahllisteCheck", "fredauswahllisteLabel", "fbetriebsstelleLabel",
    "lineEditBetriebsstelle", "fnetzleitstelleLabel", "textNetzleitstelle"};

// Builds one form per customer version and compares the whole set of switchable widgets, so a
// widget shown by mistake fails as well as a missing one. The first tab's title and tip are
// checked in the same pass, because they depend on the version too.
TEST_F(Konstruktion, KopfJeKundenversion)
{
    // One row per version. The last member has a default, so rows without widgets that are hidden
    // but keep their place can leave it out.
    struct Fall {
        unsigned kv;
        std::set<std::string> gezeigt;
        QString bemerkung_titel;
        QString bemerkung_tip;
        // Kept in their layout though hidden.
        std::set<std::string> bleibt_verborgen = {};
    };
    const QString tip = QStringLiteral("verbale Störungsbeschreibung");
    const std::vector<Fall> faelle = {
        {0, {}, "Bemerkungen", tip},
        {1,
         {"fgeprueftLabel", "fgeprueftDatumEdit", "fgeprueft1Label", "lineEditpruefer", "fgeprueftDatumpB",
          "fgeprueftDatumC"},
         "Bemerkungen", tip, {"fnetzleitstelleLabel", "textNetzleitstelle"}},
        {2, {"fabschaltformularButton", "fmeldestelleLabel", "fmeldestelleCombo"}, "Bemerkungen", tip},
        {3,
         {"fmeldestelleLabel", "fmeldestelleCombo", "fnetzleitstelleLabel", "textNetzleitstelle",
          "fabschaltformularButton"},
         "Bemerkungen", tip, {"fbetriebsstelleLabel", "lineEditBetriebsstelle"}},
        {5,
         {"fgeprueftLabel", "fgeprueftDatumEdit", "fgeprueft1Label", "lineEditpruefer", "fgeprueftDatumpB",
          "fgeprueftDatumC", "fleitungButton", "lineEditleitung"},
         "Bemerkungen", tip},
        {6, {"fnetzbereichLabel", "lineEditAuftragsnummer"}, "Bemerkung 1", tip},
        {10, {"fredauswahllisteCheck", "fredauswahllisteLabel"}, "Bemerkungen", tip},
        {20,
         {"fabschaltformularButton", "fmeldestelleLabel", "fmeldestelleCombo", "fredauswahllisteCheck",
          "fredauswahllisteLabel", "fnetzbereichLabel", "fnetzbereichCombo"},
         "Bemerkungen", tip},
        {27, {"ferzStoeButton", "fabschaltformularButton", "fabschaltformularButton_2"},
         "Erste Feststellungen/Maßnahmen", "Erste Feststellungen/Maßnahmen"},
        {33, {"fmeldestelleLabel", "fmeldestelleCombo"}, "Info Störung", tip},
        {36,
         {"fabschaltformularButton", "fabschaltformularButton_2", "fmeldestelleLabel", "fmeldestelleCombo",
          "fnetzbereichLabel", "fnetzbereichCombo"},
         "Bemerkungen", tip},
        {39, {"LBau", "LStOrt", "LStArt", "lEBau", "lEStOrt", "lEStArt"}, "Bemerkungen", tip},
    };
    // Pinned to 0 because the values 1 and 2 show the site and region fields whatever the version,
    // which would spoil the expectations for lineEditBetriebsstelle and textNetzleitstelle.
    gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(0);
    for (const Fall& fall : faelle) {
        // The version must be set before form() is called, since the header is checked in the
        // state the constructor leaves it in.
        kunde(fall.kv);
        auto* f = form();
        for (const char* name : SCHALTBARE) {
            const bool soll = fall.gezeigt.count(name) != 0;
            EXPECT_EQ(!feld(f, name)->isHidden(), soll) << "Kundenversion " << fall.kv << ": " << name;
            if (HERAUSNEHMBARE.count(name)) {
                // Shown widgets must be in a layout, and hidden ones only when the case lists
                // them. For version 3, lineEditBetriebsstelle is hidden but listed, so it must
                // still have its place; ferzStoeButton is neither shown nor listed, so it must be
                // gone from the layouts.
                EXPECT_EQ(im_layout(f, feld(f, name)), soll || fall.bleibt_verborgen.count(name) != 0)
                    << "Kundenversion " << fall.kv << ": " << name;
            }
        }
        // One tab is expected because the documents tab appears only when a hook for it is set.
        // The assertion also guards the access to page 0 below.
        ASSERT_EQ(f->ftabWidget->count(), 1) << fall.kv;
        EXPECT_EQ(f->ftabWidget->tabText(0), fall.bemerkung_titel) << fall.kv;
        EXPECT_EQ(f->ftabWidget->tabToolTip(0), fall.bemerkung_tip) << fall.kv;
        EXPECT_EQ(f->ftabWidget->widget(0)->objectName(), QStringLiteral("tabparbem"));
        EXPECT_FALSE(f->ist_ladend());
        EXPECT_EQ(f->gib_stoerung(), nullptr);
        EXPECT_EQ(f->objectName(), QStringLiteral("CStoerungserfassungWidget"));
    }
}

TEST_F(Konstruktion, Kundenversion20SetztFormularauswahlAnDenPlatzDesZweitenKnopfs)
{
    kunde(20);
    auto* f = form();
    // The combo box that takes the button's place has no object name, so it is found as the
    // unnamed CComboBox directly under the form. A second unnamed one there would make this lookup
    // ambiguous, because the last match wins.
    QComboBox* formularcombo = nullptr;
    for (auto* box : f->findChildren<CComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (box->objectName().isEmpty()) formularcombo = box;
    ASSERT_NE(formularcombo, nullptr);
    EXPECT_FALSE(formularcombo->isEditable());
    EXPECT_GE(f->layout_led->indexOf(formularcombo), 0);
    // The button is both hidden and out of the layout, so that the combo box gets its place
    // without leaving a gap.
    EXPECT_LT(f->layout_led->indexOf(f->fabschaltformularButton_2), 0);
    EXPECT_TRUE(f->fabschaltformularButton_2->isHidden());
}

TEST_F(Konstruktion, Kundenversion33BietetHslKategorien)
{
    kunde(33);
    auto* f = form();
    // The number of entries is asserted first, so the item texts below are read from existing
    // rows. The first entry, A, is also the one selected after construction.
    ASSERT_EQ(f->fmeldestelleCombo->count(), 3);
    EXPECT_EQ(f->fmeldestelleCombo->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(f->fmeldestelleCombo->itemText(1), QStringLiteral("V"));
    EXPECT_EQ(f->fmeldestelleCombo->itemText(2), QStringLiteral("AWE"));
    EXPECT_EQ(f->fmeldestelleCombo->currentText(), QStringLiteral("A"));
    // Equal minimum and maximum pin the width to 60, so the layout can neither stretch nor shrink
    // the box.
    EXPECT_EQ(f->fmeldestelleCombo->minimumWidth(), 60);
    EXPECT_EQ(f->fmeldestelleCombo->maximumWidth(), 60);
    EXPECT_EQ(f->fstoernmrLabel->text(), QStringLiteral("HSL-Nummer"));
    EXPECT_EQ(f->fmeldestelleLabel->text(), QStringLiteral("HSL-Kategorie"));
}

TEST_F(Konstruktion, SperrzeileNurMitDatenbank)
{
    kunde(0);
    for (bool datenbank : {true, false}) {
        // Set before the form is built, as the lock row is decided during construction. Without a
        // database the label and the check box are hidden and also leave layout_sperre, so no
        // empty cells remain in the row.
        setze_mit_datenbank(datenbank);
        auto* f = form();
        EXPECT_EQ(!f->fsperreLabel->isHidden(), datenbank);
        EXPECT_EQ(!f->fsperrecheck->isHidden(), datenbank);
        EXPECT_EQ(f->layout_sperre->indexOf(f->fsperreLabel) >= 0, datenbank);
        EXPECT_EQ(f->layout_sperre->indexOf(f->fsperrecheck) >= 0, datenbank);
    }
}

// The setting adds fields step by step: 1 shows the site, 2 shows region and site, 0 shows
// neither. The value 3 is there to prove that an unknown number acts like 0.
TEST_F(Konstruktion, StandortUndRegion)
{
    kunde(0);
    struct Fall {
        int wert;
        bool region;
        bool standort;
    };
    for (const Fall& fall : std::vector<Fall>{{0, false, false}, {1, false, true}, {2, true, true}, {3, false, false}}) {
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(fall.wert);
        auto* f = form();
        EXPECT_EQ(!f->fnetzleitstelleLabel->isHidden(), fall.region) << fall.wert;
        EXPECT_EQ(!f->textNetzleitstelle->isHidden(), fall.region) << fall.wert;
        EXPECT_EQ(f->layout_top->indexOf(f->textNetzleitstelle) >= 0, fall.region) << fall.wert;
        EXPECT_EQ(!f->lineEditBetriebsstelle->isHidden(), fall.standort) << fall.wert;
        EXPECT_EQ(f->layout_top->indexOf(f->lineEditBetriebsstelle) >= 0, fall.standort) << fall.wert;
        // The label texts are checked only where the field is shown; nothing is required of the
        // text of a hidden label.
        if (fall.region) {
            EXPECT_EQ(f->fnetzleitstelleLabel->text(), QStringLiteral("Region"));
        }
        if (fall.standort) {
            EXPECT_EQ(f->fbetriebsstelleLabel->text(), QStringLiteral("Standort"));
            // The site is for display in this mode: the edit is visible but cannot be typed into.
            EXPECT_FALSE(f->lineEditBetriebsstelle->isEnabled());
        }
    }
}

TEST_F(Konstruktion, DokumenteNurMitHookAlsZweiterReiter)
{
    kunde(0);
    int gemacht = 0;
    // The hook must be in place before form() is called, because the tab is made during
    // construction. It captures the counter by reference, so it may run only while this test's
    // locals exist. The new page gets the given parent, which then owns it under Qt's rules.
    gib_erfassungsseiten().erzeuge_dokumentseite = [&gemacht](QWidget* eltern, CErfassungsform*) {
        ++gemacht;
        return new erfassung_test::CTestSeite<CDokumentseite>(eltern, "doku");
    };
    auto* f = form();
    EXPECT_EQ(gemacht, 1);
    // The order matters as well as the presence: the remark tab stays first and the documents tab
    // follows it.
    EXPECT_EQ(reiter(f), (QStringList{"Bemerkungen", "Dokumente"}));
    EXPECT_EQ(f->ftabWidget->widget(1)->objectName(), QStringLiteral("doku"));
}

TEST_F(Konstruktion, ModulhakenOeffnenDieForm)
{
    kunde(0);
    // Registering overwrites a struct shared by the whole program, so a copy is kept and written
    // back in the last line for the tests that follow.
    SZevavAnbindung alt = gib_zevav_anbindung();
    registriere_zevav_erfassung();
    const SZevavAnbindung& a = gib_zevav_anbindung();
    ASSERT_TRUE(a.erzeuge_stoerungsform && a.zeige_stoerung_in_form && a.gib_formdatensatz &&
                a.uebernimm_formwerte && a.setze_bearbeitungsmodus && a.loese_stoerung_von_form);
    CStoerung* s = stoerung(0, 2, true);
    // Opened without a parent, the form belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QWidget> f(a.erzeuge_stoerungsform(nullptr, CQString("CStoerungsfenster"), s, 0));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->inherits("CStoerungserfassungWidgetImpl"));
    const SFormDatensatz d = a.gib_formdatensatz(f.get());
    EXPECT_EQ(d.stoerung, s);
    EXPECT_EQ(d.netz, s->gib_netz());
    CStoerung* t = stoerung(0, 2, true);
    a.zeige_stoerung_in_form(f.get(), t, 0);
    // Showing another fault replaces the one in the open form; the form is not built again.
    EXPECT_EQ(a.gib_formdatensatz(f.get()).stoerung, t);
    // Without a fault the hook gives no form but null, so a caller has to test the result.
    EXPECT_EQ(a.erzeuge_stoerungsform(nullptr, CQString("CStoerungsfenster"), nullptr, 0), nullptr);
    // The form is destroyed before the old hooks return, so its destructor still runs with the
    // hooks it was opened with.
    f.reset();
    gib_zevav_anbindung() = alt;
}

// The module's hooks registered and an MDI area as the module's, both put
// back when it goes.
class CModulBereich {
public:
    // The old area and hooks are copied in the initialiser list, before the body replaces them.
    // Swapping that order would save the new values, and the destructor would put back nothing
    // useful.
    CModulBereich() : falter_bereich(gib_mdi_bereich()), falt(gib_zevav_anbindung())
    {
        setze_mdi_bereich(&fmdi);
        registriere_zevav_erfassung();
    }
    // The destructor body runs before the members are destroyed, so the module no longer points to
    // fmdi when that area goes.
    ~CModulBereich()
    {
        gib_zevav_anbindung() = falt;
        setze_mdi_bereich(falter_bereich);
    }
    // Returned as a QPointer, which turns null when the form is deleted by its frame or by Qt. The
    // tests rely on that to see whether the form is gone.
    QPointer<QWidget> oeffne(CStoerung* s)
    {
        return gib_zevav_anbindung().erzeuge_stoerungsform(&fmdi, CQString("CStoerungsfenster"), s, 0);
    }
    QMdiArea fmdi;

private:
    QMdiArea* falter_bereich;
    SZevavAnbindung falt;
};

TEST_F(Konstruktion, FormImMdiBereichGehtMitIhremRahmen)
{
    kunde(0);
    CModulBereich bereich;
    QMdiArea& mdi = bereich.fmdi;
    CStoerung* s = stoerung(1, 2, true);
    QPointer<QWidget> f = bereich.oeffne(s);
    ASSERT_TRUE(f);
    ASSERT_EQ(mdi.subWindowList().size(), 1);
    // The form is wrapped in a subwindow of the area, and that frame has to go together with it,
    // as checked below.
    EXPECT_EQ(mdi.subWindowList().front()->widget(), f.data());
    EXPECT_NE(s->gib_bearbeiterform(), nullptr);

    // Destroyed without closing (closing hands the fault back first).
    delete f.data();
    // No event loop runs in the test, so objects released with deleteLater would stay. This call
    // carries out the pending deletions, and only afterwards can the list of subwindows be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_TRUE(mdi.subWindowList().isEmpty());
    // The fault outlives the form here, so its reference back to the form must be cleared, or it
    // would point to a deleted widget.
    EXPECT_EQ(s->gib_bearbeiterform(), nullptr);
}

// The module's store owns the faults it opens: a closed form leaves the
// fault alive and without references to the form.
TEST_F(Konstruktion, GeschlosseneFormLaesstDieStoerungDemSpeicher)
{
    kunde(0);
    CModulBereich bereich;
    QMdiArea& mdi = bereich.fmdi;
    CStoerung* s = stoerung(1, 2, true);
    QPointer<QWidget> f = bereich.oeffne(s);
    ASSERT_TRUE(f);
    // Closes the frame as the user would, not the form itself. The form goes only with the
    // deferred deletion that the next line carries out.
    mdi.subWindowList().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(s->gib_bearbeiterform(), nullptr);
    // Reading a text from the fault shows that the object still exists with its content after the
    // form has gone.
    EXPECT_EQ(s->gib_o(), CQString("S-0815"));
    // Opened again, as from the data tree.
    f = bereich.oeffne(s);
    ASSERT_TRUE(f);
    // The same fault can be opened a second time, which requires that closing has left no trace of
    // the first form on it.
    EXPECT_EQ(gib_zevav_anbindung().gib_formdatensatz(f.data()).stoerung, s);
    delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The module's mode: 1 (a new fault, writable) opens without the message
// that another edits it; 0 reports a fault found in write state.
TEST_F(Konstruktion, ModusDesModulsUnterdruecktDieMeldung)
{
    kunde(0);
    SZevavAnbindung alt = gib_zevav_anbindung();
    registriere_zevav_erfassung();
    for (const int modus : {1, 0}) {
        CStoerung* s = stoerung(0, 2, true);
        // Puts the fault into the write state before opening, the state that a fault being edited
        // is in. Both modes start from it, so any difference comes from the mode alone.
        s->setze_schreibschutz(false);
        // The catcher has to exist before the form is opened, since the message appears during
        // that call.
        orvesta::test::CMeldungsFaenger boxen({"OK"});
        std::unique_ptr<QWidget> f(
            gib_zevav_anbindung().erzeuge_stoerungsform(nullptr, CQString("CStoerungsfenster"), s, modus));
        ASSERT_NE(f, nullptr);
        if (modus == 1) {
            EXPECT_TRUE(boxen.fmeldungen.empty());
            // Mode 1 leaves the fault writable. In mode 0 the message is followed by write
            // protection, so the form then shows the fault for reading only.
            EXPECT_FALSE(s->ist_schreibgeschuetzt());
        } else {
            ASSERT_EQ(boxen.fmeldungen.size(), 1u);
            // Only the start of the text is compared, because the rest of it is not fixed by this
            // test.
            EXPECT_TRUE(boxen.fmeldungen[0].text.startsWith(QStringLiteral("Die Störung wird bereits BEARBEITET von")));
            EXPECT_TRUE(s->ist_schreibgeschuetzt());
        }
    }
    gib_zevav_anbindung() = alt;
}

}  // namespace
