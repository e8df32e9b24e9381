// The single-interruption dialog on its own: one row for the stage, the
// begin taken from the fault, the automatic-end box (an untick counts, the
// next dialog starts from the setting again), read-only faults, and the
// dialog closing itself when its stage is removed.
#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/widgets/clineedit.h"
#include "tests/gas/seiten/unterbrechung/unterbrechung_testhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace orvesta::test;

namespace {

// A table that counts its refreshes.
class CZaehlListe : public CGasVUListe {
public:
    // The widget becomes a child of eltern, so Qt deletes it together with that parent; fwidget is
    // just a pointer to it.
    explicit CZaehlListe(QWidget* eltern) : fwidget(new QWidget(eltern)) {}
    QWidget* gib_widget() override { return fwidget; }
    // Counts the call and loads nothing. The tests read the counter after the tab is built and
    // compare against that start value, so refreshes during the build do not matter.
    void aktualisiere() override { ++aufrufe; }
    QWidget* fwidget;
    int aufrufe = 0;
};

class UnterbrechungEinzelTest : public UnterbrechungTest {
protected:
    void TearDown() override
    {
        // The factory is registered globally, so an empty function takes CZaehlListe out again
        // before the next test builds a tab.
        registriere_gas_vu_liste(FGasVUListe());
        // Without a running event loop a deleteLater stays queued. Sending the deferred deletes
        // here removes closed dialogs before the base fixture takes its own things down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnterbrechungTest::TearDown();
    }
};

TEST_F(UnterbrechungEinzelTest, TheDialogEditsItsStageAndTakesTheBeginFromTheFault)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_schreibschutz(false);
    // The fault time is the 4th at 6:00 while the stage begins on the 5th at 8:00, so a begin
    // taken from the fault is easy to tell from the stage's own.
    s->setze_zeit(e_gs_v_ta, zeit(4, 6, 0));
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0), 1, 3);
    // QPointer turns null once the dialog is destroyed, which the last check of this test depends
    // on.
    QPointer<CGasUnterbr_Einzel> d = new CGasUnterbr_Einzel(nullptr, CQString(), true, Qt::WindowFlags(), v, nullptr, nullptr);
    ASSERT_EQ(d->gib_modus()->gib_anzahl(), 1);
    auto* z = static_cast<CUnterbritem_widget*>(d->gib_modus()->gib_item(0)->gib_widget());
    EXPECT_EQ(z->objectName(), QStringLiteral("UnterbrechungOS"));
    EXPECT_EQ(d->gib_modus()->gib_kopfseite(), nullptr);
    EXPECT_FALSE(d->beginnButton->isHidden());
    EXPECT_FALSE(d->endzeitBox->isHidden());
    EXPECT_TRUE(d->ohneEndzeitBox->isHidden());
    // The box has no function in the gas dialog, so it does not show.
    EXPECT_TRUE(d->mitZeitenBox->isHidden());
    tippe_gas_feld(z->funtrLVlineEdit, QStringLiteral("12"));
    // The stage started with 3 consumers and has 12 right after typing, so the row writes through
    // at once and needs no confirming button.
    EXPECT_EQ(v->gib_uint(e_gv_i_lv, true), 12);
    // Without a message time the fault time is the begin.
    d->beginnButton->click();
    EXPECT_EQ(v->gib_vu_beginn().gib_datum_zeit_text(true, true, false),
              zeit(4, 6, 0).gib_datum_zeit_text(true, true, false));
    // With both times set the message time wins: the begin moves from 6:00 to 7:15, and the hour
    // alone tells them apart.
    s->setze_zeit(e_gs_v_meld_zeit, zeit(4, 7, 15));
    d->beginnButton->click();
    EXPECT_EQ(v->gib_vu_beginn().gib_stunde(), 7);

    EXPECT_TRUE(pruefe_texte_passen(d));
    d->show();
    QCoreApplication::processEvents();
    speichere_gas_bild(d, "unterbrechung_einzel.png");
    // Cancel closes the dialog, but its deletion may still be queued; the deferred deletes have to
    // be sent before the pointer can be expected to be null.
    d->buttonCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST_F(UnterbrechungEinzelTest, AnUntickSwitchesTheAutomaticEndOffAndTheNextDialogStartsFromTheSetting)
{
    CGasFormularUmgebung umgebung;
    // Has to be set before the dialog is built, because the box is expected to be ticked straight
    // after construction.
    setze_einstellung_wert("/Orvesta/Auto_VUEnde", true);
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_schreibschutz(false);
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0));
    // Round 0 unticks the box and so turns the running switch off. Round 1 builds a new dialog,
    // which must show the box ticked and the switch on again; an untick that outlived its dialog
    // would fail there.
    for (int runde = 0; runde < 2; ++runde) {
        auto* d = new CGasUnterbr_Einzel(nullptr, CQString(), true, Qt::WindowFlags(), v, nullptr, nullptr);
        EXPECT_EQ(d->endzeitBox->checkState(), Qt::Checked) << runde;
        EXPECT_TRUE(ist_auto_vu_ende());
        d->endzeitBox->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(ist_auto_vu_ende());
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The dialog leaves the setting alone.
    EXPECT_NE(gib_ebool_einstellung("/Orvesta/Auto_VUEnde"), E_NEIN);
}

TEST_F(UnterbrechungEinzelTest, OnAReadOnlyFaultNothingReachesTheStageAndNothingIsRefreshed)
{
    CGasFormularUmgebung umgebung;
    // Registered before baue_tab, since the tab takes its table from this factory while it is
    // being built.
    registriere_gas_vu_liste([](QWidget* eltern, CGasStoerung*, CGasUnterbrechContainerWidget*, QWidget*) {
        return new CZaehlListe(eltern);
    });
    CGasStoerung* s = stoerung(netz(2023));
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0), 1, 3);
    // Table mode: the container shows the registered table.
    STab& tab = baue_tab(s);
    ASSERT_TRUE(tab.container->ist_tabellenmodus());
    // The unchecked cast holds because the factory above creates nothing but CZaehlListe.
    auto* liste = static_cast<CZaehlListe*>(tab.modus->gib_vu_liste());
    ASSERT_NE(liste, nullptr);
    const int vorher = liste->aufrufe;

    // The protection is set after the tab is built but before the dialog, whose buttons must
    // already be hidden when its constructor returns.
    s->setze_schreibschutz(true);
    auto* d = new CGasUnterbr_Einzel(tab.container, CQString(), true, Qt::WindowFlags(), v, tab.container, nullptr);
    auto* z = static_cast<CUnterbritem_widget*>(d->gib_modus()->gib_item(0)->gib_widget());
    EXPECT_TRUE(d->beginnButton->isHidden());
    EXPECT_TRUE(d->endzeitBox->isHidden());
    EXPECT_FALSE(z->funtrLVlineEdit->isEnabled());
    EXPECT_FALSE(z->fdeleteButton->isEnabled());
    EXPECT_TRUE(d->buttonCancel->isEnabled());
    d->buttonCancel->click();
    // Closing the read-only dialog leaves the counter at its start value and the stage at its 3
    // consumers.
    EXPECT_EQ(liste->aufrufe, vorher);
    EXPECT_EQ(v->gib_uint(e_gv_i_lv, true), 3);

    // Writable again: closing refreshes the calling table.
    s->setze_schreibschutz(false);
    // The same call as before with the protection lifted; a plain close without an edit must add
    // exactly one refresh.
    auto* d2 = new CGasUnterbr_Einzel(tab.container, CQString(), true, Qt::WindowFlags(), v, tab.container, nullptr);
    d2->close();
    EXPECT_EQ(liste->aufrufe, vorher + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(UnterbrechungEinzelTest, RemovingTheOnlyRowClosesTheDialog)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_schreibschutz(false);
    // Starts at "1" so that the change to "0" after the last stage is gone can be seen.
    s->setze_string(e_gs_s_re, CQString("1"));
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0));
    QPointer<CGasUnterbr_Einzel> d = new CGasUnterbr_Einzel(nullptr, CQString(), true, Qt::WindowFlags(), v, nullptr, nullptr);
    // exec() blocks in its own event loop, so the click is queued beforehand and runs inside that
    // loop. Capturing d by reference works because exec() returns before d leaves its scope.
    QTimer::singleShot(0, [&] {
        static_cast<CUnterbritem_widget*>(d->gib_modus()->gib_item(0)->gib_widget())->fdeleteButton->click();
    });
    EXPECT_EQ(d->exec(), QDialog::Rejected);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_EQ(s->gib_string(e_gs_s_re), CQString("0"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

}  // namespace

namespace {

TEST_F(UnterbrechungEinzelTest, InTableModeANewStageIsEnteredInTheDialogAndTheTableFollows)
{
    CGasFormularUmgebung umgebung;
    registriere_gas_vu_liste([](QWidget* eltern, CGasStoerung*, CGasUnterbrechContainerWidget*, QWidget*) {
        return new CZaehlListe(eltern);
    });
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_schreibschutz(false);
    STab& tab = baue_tab(s);
    ASSERT_TRUE(tab.container->ist_tabellenmodus());
    // No column head and no rows in table mode.
    EXPECT_EQ(tab.container->gib_kopf(), nullptr);
    auto* liste = static_cast<CZaehlListe*>(tab.modus->gib_vu_liste());
    // Building the tab may already have refreshed the table, so this count is the base for the
    // comparison at the end.
    const int vorher = liste->aufrufe;
    bool gesehen = false;
    // The click on the new button further down does not return until the modal dialog closes. This
    // queued step runs meanwhile, inspects the dialog and cancels it; without it the test would
    // hang.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CGasUnterbr_Einzel*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The fault began without stages, so the last one in the list is the one the button has
        // just created.
        gesehen = d->gib_stufe() == s->gib_versorgungsstufen().back();
        d->buttonCancel->click();
    });
    tab.modus->gib_kopfseite()->neuVersorgButton->click();
    EXPECT_TRUE(gesehen);
    // Cancel closes the dialog but does not take the new stage back.
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(tab.modus->gib_anzahl(), 0);
    EXPECT_GT(liste->aufrufe, vorher);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
