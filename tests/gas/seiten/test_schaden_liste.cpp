// The damage list of the gas fault form: rows added and removed with their
// damages and numbers, the head locked while writing is not allowed or for
// a planned fault, the keys of a row, the code lines of customer version 3,
// and the page hosted in the real form.
#include "gas/seiten/cgasschadencontainerwidget.h"
#include "gas/seiten/gas_unfallseiten_registrierung.h"

#include "gas/model/cgasschaden.h"
#include "gas/model/gas_fremddienste.h"
#include "tests/gas/seiten/unfall_testhilfen.h"

#include <QLabel>
#include <QPushButton>

using namespace orvesta::test;

namespace {

// Drives the damage list through its buttons, slots and page interface and compares it with the
// damages of the fault. The page holds one row per damage in the same order, so adding or deleting
// a row has to change both lists and renumber the labels. Deleted rows are destroyed later by the
// event loop, which the tests stand in for by sending those events themselves. A counter of the
// fixture tells whether an action ran the rule check. The last tests open the page inside the
// fault form, including a fault that is deleted before its form.
class SchadenListe : public UnfallSeitenTest {
protected:
    void TearDown() override
    {
        // Deferred deletions wait for an event loop, which does not run here. They are carried out
        // before the base fixture cleans up, so leftover rows do not outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnfallSeitenTest::TearDown();
    }
};

// Reads the numbers from the labels, not from the positions, so a missing renumbering shows.
QStringList nummern(const CGasSchadenContainerWidget& seite)
{
    QStringList n;
    for (CSchadenitem_widget* item : seite.gib_itemvector()) n << item->fnrLabel->text();
    return n;
}

}  // namespace

TEST_F(SchadenListe, AddingAndRemovingRowsKeepsDamagesAndNumbersInStep)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CGasSchadenContainerWidget seite;
    seite.setze_stoerung(s);
    EXPECT_TRUE(seite.gib_itemvector().isEmpty());
    for (int i = 0; i < 3; ++i) seite.gib_kopf()->fneuerSchadenButton->click();
    ASSERT_EQ(s->gib_schaeden().size(), 3u);
    EXPECT_EQ(nummern(seite), (QStringList{"1", "2", "3"}));
    // Compares pointers: row i has to stand for damage i itself, not for one with equal content.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seite.gib_itemvector()[i]->gib_schaden(), s->gib_schaeden()[i]);
    EXPECT_NE(s->gib_schaeden()[1]->gib_eingabe_schadensort(), nullptr);

    // Both pointers are kept so that the check after the deletion can tell which damages are left,
    // not merely how many.
    CGasSchaden* erster = s->gib_schaeden()[0];
    CGasSchaden* dritter = s->gib_schaeden()[2];
    // Removing the middle row moves the third damage to index 1 and its label from "3" to "2".
    seite.gib_itemvector()[1]->fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(s->gib_schaeden().size(), 2u);
    EXPECT_EQ(s->gib_schaeden()[0], erster);
    EXPECT_EQ(s->gib_schaeden()[1], dritter);
    EXPECT_EQ(nummern(seite), (QStringList{"1", "2"}));

    seite.gib_itemvector()[0]->fdeleteButton->click();
    // Index 0 is used again without sending the deferred deletions in between, so the page has to
    // take a row out of its list at once and not when the widget dies.
    seite.gib_itemvector()[0]->fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s->gib_schaeden().empty());
    EXPECT_TRUE(seite.gib_itemvector().isEmpty());
}

// Removal goes by the row widget. The foreign row carries the very damage that the page shows, so
// a search by damage would wrongly find a match and delete it.
TEST_F(SchadenListe, ARowOfAnotherPageLeavesItsDamageAlone)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CGasSchadenContainerWidget seite;
    seite.setze_stoerung(s);
    seite.neuer_schaden_slot();
    CSchadenitem_widget fremd;
    fremd.setze_schaden(s->gib_schaeden()[0]);
    seite.entferne_item_slot(&fremd);
    EXPECT_EQ(s->gib_schaeden().size(), 1u);
    EXPECT_EQ(seite.gib_itemvector().size(), 1);
}

TEST_F(SchadenListe, TheHeadFollowsWritePermissionAndIsLockedForAPlannedFault)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CGasSchadenContainerWidget seite;
    // setze_bearbeitbar and fuelle are called through the interface, the way a host that knows
    // only the page base would use them.
    CGasStoerungsseite* schnittstelle = &seite;
    schnittstelle->fuelle(s);
    seite.neuer_schaden_slot();
    schnittstelle->setze_bearbeitbar(false);
    EXPECT_FALSE(seite.gib_kopf()->isEnabled());
    schnittstelle->setze_bearbeitbar(true);
    EXPECT_TRUE(seite.gib_kopf()->isEnabled());
    // Written straight into the record. The head takes notice of the planned cause at the next
    // setze_bearbeitbar, which is why that is called again with true.
    s->setze_string(e_gs_s_a, CQString("G1"));
    schnittstelle->setze_bearbeitbar(true);
    EXPECT_FALSE(seite.gib_kopf()->isEnabled());
    EXPECT_TRUE(seite.gib_itemvector()[0]->fdeleteButton->isEnabled()) << "rows stay editable";
}

TEST_F(SchadenListe, TheRowWritesItsKeysAndShowsOnlyKnownOnes)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CGasSchaden* bekannt = s->neuer_schaden(true);
    bekannt->setze_string(e_go_s_so, CQString("HA"));
    bekannt->setze_string(e_go_s_su, CQString("zz"));
    CGasSchadenContainerWidget seite;
    seite.setze_stoerung(s);
    // value(0) yields null for an empty list, so the assertion can report a missing row; indexing
    // would be out of range.
    CSchadenitem_widget* item = seite.gib_itemvector().value(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fSOAuswahl->gib_text(), QStringLiteral("HA"));
    EXPECT_TRUE(item->fSUAuswahl->gib_text().isEmpty());
    EXPECT_EQ(bekannt->gib_string(e_go_s_su), QStringLiteral("zz")) << "showing changes nothing";
    EXPECT_EQ(fpruefungen, 0);

    waehle(item->fSUAuswahl, "3");
    EXPECT_EQ(bekannt->gib_string(e_go_s_su), QStringLiteral("3"));
    EXPECT_GT(fpruefungen, 0);
    // The counter is read again because the selection above has raised it. The signal is then sent
    // by hand with the key already stored, and the row has to notice that nothing changed.
    const int vorher = fpruefungen;
    emit item->fSUAuswahl->auswahl_geandert_signal(item->fSUAuswahl);
    EXPECT_EQ(fpruefungen, vorher) << "the stored key again: no check";
    waehle(item->fSOAuswahl, "L");
    EXPECT_EQ(bekannt->gib_string(e_go_s_so), QStringLiteral("L"));
    // The code lines belong to customer version 3; with the default version they stay hidden.
    EXPECT_TRUE(item->Lcode2->isHidden());
    seite.resize(800, 400);
    speichere_gas_bild(&seite, "schaeden.png");
    EXPECT_TRUE(pruefe_texte_passen(&seite));
}

TEST_F(SchadenListe, CustomerVersion3ShowsTheCodeLines)
{
    CGasFormularUmgebung umgebung(3);
    CGasStoerung* s = stoerung(netz(2023));
    CGasSchaden* schaden = s->neuer_schaden(true);
    schaden->setze_string(e_go_s_code2, CQString("C2"));
    schaden->setze_string(e_go_s_code4, CQString("C4"));
    CGasSchadenContainerWidget seite;
    seite.setze_stoerung(s);
    CSchadenitem_widget* item = seite.gib_itemvector().value(0);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Lcode2->isHidden());
    EXPECT_TRUE(item->Lcode2->text().endsWith(QLatin1Char(':')));
    EXPECT_EQ(item->Wcode2->text(), QStringLiteral("C2"));
    EXPECT_EQ(item->Wcode4->text(), QStringLiteral("C4"));
}

TEST_F(SchadenListe, TheFormShowsTheDamageTabWhenTheSettingAsks)
{
    CGasFormularUmgebung umgebung;
    // The pages have to be registered before the form is built, or it would have no damage page to
    // put into a tab.
    registriere_gas_unfall_und_schadensseiten();
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", true);
    CGasStoerung* s = stoerung(netz(2023));
    s->neuer_schaden(true);
    {
        CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
        f.setze_stoerung(s, false);
        const int index = tabs(f).indexOf(QStringLiteral("Schäden"));
        ASSERT_GE(index, 0) << tabs(f).join(QLatin1Char(',')).toStdString();
        auto* seite = qobject_cast<CGasSchadenContainerWidget*>(f.ftabWidget->widget(index));
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->gib_itemvector().size(), 1);
        f.ftabWidget->setCurrentIndex(index);
        f.resize(900, 600);
        speichere_gas_bild(&f, "schaeden_formular.png");
        f.close();
    }
    // The setting is global to the program and is put back so that later tests do not get the
    // damage tab.
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", false);
}

// The fault is deleted while the closed form and its pages still exist. Neither the fault's
// destructor nor the later one of the form may reach through a link to the other side that is
// gone.
TEST_F(SchadenListe, PagesOutliveTheirFaultWithoutTouchingIt)
{
    CGasFormularUmgebung umgebung;
    registriere_gas_unfall_und_schadensseiten();
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", true);
    // 2023: damages and accident page; 2009: the older accident page.
    for (int jahr : {2023, 2009}) {
        CGasStoerung* s = stoerung(netz(jahr));
        s->neuer_schaden(true);
        // Created on the heap so that the test decides when the form dies, which here has to be
        // after the record.
        auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
        f->setze_stoerung(s, false);
        EXPECT_TRUE(tabs(*f).contains(QStringLiteral("Unfälle")) || tabs(*f).contains(QStringLiteral("Schäden")));
        f->close();
        delete s;  // the record goes before the closed form is deleted
        // The pointer is no longer valid and serves purely as a value to look up: deleting a fault
        // has to take it off the loaded ones.
        EXPECT_FALSE(CGasStoerung::ist_geladen(s));
        delete f;
    }
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", false);
}
