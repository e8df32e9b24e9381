// The supply-interruption tab: the head page's totals over overlapping and
// gapped stages (German and Austrian schemes), the numbering by time, adding
// and removing stages through the list mode, what a typed row entry stores,
// the automatic end, and the tab hosted in the real fault form.
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/registrierung_gas.h"
#include "gas/seiten/unterbrechung/cunterbrkopf_widget.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"
#include "gas/seiten/unterbrechung/gas_unterbrechungsseite_registrierung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "tests/gas/seiten/unterbrechung/unterbrechung_testhilfen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace orvesta::test;

namespace {

// What gib_uint returns for a number that is not set, when its second argument is true. The tests
// also store it to leave a number open; it is distinct from 0, which is a real entry.
constexpr int kUnset = 99999999;

// Shows a value in a date edit as if the user had picked it.
void waehle(CDatumLineEdit2* edit, const CZeitVDN& wert)
{
    // With the signals blocked, setting the value does not start the edit's own handling. The
    // caller then runs the slot itself, once and with the argument it wants to test.
    edit->blockiere_signale(true);
    edit->setze_wert(wert.gib_qdatetime());
    edit->blockiere_signale(false);
}

// The stages last 10:00 to 11:00, 12:00 to 12:30 and 10:30 to 10:45. The third lies inside the
// first and adds nothing, so the duration is 60 + 30 = 90 minutes. The end shown is the begin plus
// that duration, 11:30, and not the last stage's 12:30. The consumers are 10 + 5 = 15.
TEST_F(UnterbrechungTest, TheHeadPageSumsTakeTheGapsOutAndCountOnlyGroup1Consumers)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0), 1, 10);
    stufe(s, zeit(5, 12, 0), zeit(5, 12, 30), 1, 5);
    // Created last but beginning second, so it must land in the middle row. Its consumers stay
    // unset and its capacity of 40 goes into the group 2 total.
    CGasVersorgungsstufen* kg2 = stufe(s, zeit(5, 10, 30), zeit(5, 10, 45), 2, kUnset);
    kg2->setze_uint(e_gv_i_leistung_lv, 40);
    STab& tab = baue_tab(s);
    CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->ftvatextLabel->text(), QStringLiteral("5.3.2023 10:00:00"));
    EXPECT_EQ(kopf->ftvetextLabel->text(), QStringLiteral("5.3.2023 11:30:00"));
    EXPECT_EQ(kopf->fvudauer_anz->text(), QStringLiteral("1:30"));
    EXPECT_EQ(kopf->frn4textLabel->text(), QStringLiteral("15  (KG 1)"));
    EXPECT_EQ(kopf->frn3textLabel->text(), QStringLiteral("40  (KG 2)"));
    // No stage has a capacity for downstream operators, so the total is blank and just the suffix
    // remains.
    EXPECT_EQ(kopf->frn6textLabel->text(), QStringLiteral("   (KG 2)"));
    EXPECT_FALSE(kopf->vertrSrLVLabel->isHidden());
    EXPECT_EQ(kopf->textdLabel->text(), QStringLiteral("Dauer [h:mm]"));
    // The rows are numbered by begin; the head stays where it is.
    EXPECT_EQ(tab.modus->gib_anzahl(), 3);
    EXPECT_EQ(zeile(*tab.modus, 0)->fnrtextLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(zeile(*tab.modus, 1)->gib_versorgungsstufe(), kg2);
    EXPECT_EQ(zeile(*tab.modus, 2)->fnrtextLabel->text(), QStringLiteral("3"));
    // Showing the fault again leaves one head page and one column head.
    tab.modus->setze_stoerung(s, nullptr, nullptr);
    EXPECT_EQ(tab.seite->findChildren<CUnterbr_widget*>().size(), 1);
    EXPECT_EQ(tab.seite->findChildren<CUnterbrkopf_widget*>().size(), 1);
    EXPECT_EQ(tab.modus->gib_anzahl(), 3);
}

TEST_F(UnterbrechungTest, WithoutStagesTheTotalsAreBlankAndTheAustrianSchemeHasNoSuffixes)
{
    CGasNetz* n = netz(2023);
    // Customer number 0 gives the German scheme and 4 the Austrian one; both rounds run the same
    // checks with opposite expectations.
    for (unsigned kunde : {0u, 4u}) {
        CGasFormularUmgebung umgebung(kunde);
        // Both rounds share one network, so the faults get different numbers, 100 and 104.
        CGasStoerung* s = weitere_stoerung(n, 100 + static_cast<int>(kunde));
        STab& tab = baue_tab(s);
        CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
        EXPECT_EQ(kopf->ftvatextLabel->text(), QString());
        EXPECT_EQ(kopf->fvudauer_anz->text(), QString());
        const QString suffix = kunde ? QString() : QStringLiteral("  (KG 1)");
        // An empty total is one blank followed by the suffix: three blanks and "(KG 1)" in the
        // German scheme, a single blank in the Austrian one.
        EXPECT_EQ(kopf->frn4textLabel->text(), QStringLiteral(" ") + suffix) << kunde;
        EXPECT_EQ(kopf->vertrSrLVLabel->isHidden(), kunde == 4);
        // The cause block only outside the Austrian scheme.
        EXPECT_EQ(kopf->fanlassAuswahl->isHidden(), kunde == 4);
        auto* spalten = tab.container->findChild<CUnterbrkopf_widget*>();
        ASSERT_NE(spalten, nullptr);
        EXPECT_EQ(spalten->LFremdverursacht->isHidden(), kunde == 0);
        EXPECT_EQ(spalten->kgtextLabel->text(), kunde ? QStringLiteral("Netz-\nebene") : QStringLiteral("KG 1/2"));
        EXPECT_EQ(tab.modus->gib_anzahl(), 0);
        // The page goes before umgebung ends with the round, and the next round builds its own.
        fseite.reset();
    }
}

TEST_F(UnterbrechungTest, NewStagesGetTheirDefaultsAndTheKgButtonTheOtherGroupWithTheSameTimes)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // Gives the default begin a lower limit: the new stage may begin at 8:00 or later, but not
    // before the fault.
    s->setze_zeit(e_gs_v_ta, zeit(5, 8, 0));
    STab& tab = baue_tab(s);
    tab.modus->gib_kopfseite()->neuVersorgButton->click();
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    CGasVersorgungsstufen* erste = s->gib_versorgungsstufen().front();
    EXPECT_TRUE(erste->gib_bool(e_gv_b_relevant));
    // A new stage starts in group 1 with one consumer, not with unset numbers.
    EXPECT_EQ(erste->gib_uint(e_gv_i_kg, true), 1);
    EXPECT_EQ(erste->gib_uint(e_gv_i_lv, true), 1);
    EXPECT_FALSE(erste->gib_vu_beginn() < zeit(5, 8, 0));
    EXPECT_EQ(tab.modus->gib_anzahl(), 1);
    // A new end is set here so that the comparison of times below covers a known span.
    erste->setze_vu_ende(zeit(5, 9, 0));

    // The slot is called directly in place of the button. The groups alternate over the calls: the
    // first stage has 1, the second gets 2 and the third gets 1 again.
    tab.modus->neue_unterbrechung_kunden_slot();
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 2u);
    CGasVersorgungsstufen* zweite = s->gib_versorgungsstufen().back();
    EXPECT_EQ(zweite->gib_uint(e_gv_i_kg, true), 2);
    // A group 2 stage has no consumers of its own, and that is stored as 0 and not as unset.
    EXPECT_EQ(zweite->gib_uint(e_gv_i_lv, true), 0);
    EXPECT_TRUE(zweite->hat_gleiche_zeiten(*erste));
    tab.modus->neue_unterbrechung_kunden_slot();
    EXPECT_EQ(s->gib_versorgungsstufen().back()->gib_uint(e_gv_i_kg, true), 1);
    EXPECT_EQ(tab.modus->gib_anzahl(), 3);
}

TEST_F(UnterbrechungTest, RemovingRowsTakesTheStagesOutAndOnlyWithoutAFormClosesTheList)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // Starts at "1" so that the reset to "0" after the last removal shows.
    s->setze_string(e_gs_s_re, CQString("1"));
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0));
    stufe(s, zeit(5, 12, 0), zeit(5, 13, 0));
    STab& tab = baue_tab(s);
    QSignalSpy schliessen(tab.modus.get(), &CGasUnterbrechungModus::schliesse_widget_signal);
    // Takes out the 10:00 stage. The one from 12:00 to 13:00 moves up, is numbered 1 and now
    // supplies the begin on the head page.
    zeile(*tab.modus, 0)->fdeleteButton->click();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(tab.modus->gib_anzahl(), 1);
    EXPECT_EQ(zeile(*tab.modus, 0)->fnrtextLabel->text(), QStringLiteral("1"));
    // The head page follows the removal.
    EXPECT_EQ(tab.modus->gib_kopfseite()->ftvatextLabel->text(), QStringLiteral("5.3.2023 12:00:00"));
    // No host form: the mode asks its holder to close.
    EXPECT_EQ(schliessen.count(), 1);

    // "Nein" keeps every stage, "Ja" removes them all.
    CBoxAntwort nein(QMessageBox::NoRole);
    tab.modus->gib_kopfseite()->AlleVULoeschenButton->click();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    // The same object now answers with the other role, so the second click goes through with the
    // removal.
    nein.setze_rolle(QMessageBox::YesRole);
    tab.modus->gib_kopfseite()->AlleVULoeschenButton->click();
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_EQ(tab.modus->gib_anzahl(), 0);
    EXPECT_EQ(s->gib_string(e_gs_s_re), CQString("0"));
    EXPECT_EQ(tab.modus->gib_kopfseite()->frn4textLabel->text(), QStringLiteral("   (KG 1)"));
}

TEST_F(UnterbrechungTest, TypedRowEntriesLandInTheStage)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // The row starts in group 2 with unset consumers, which is why the consumer field is closed
    // and the capacity field open at first.
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 10, 30), 2, kUnset);
    STab& tab = baue_tab(s);
    CUnterbritem_widget* z = zeile(*tab.modus, 0);
    EXPECT_FALSE(z->funtrLVlineEdit->isEnabled());
    EXPECT_TRUE(z->funtrSrNBLineEdit->isEnabled());
    struct SFall {
        CLineEdit* feld;
        const char* text;
        int spalte;
        int wert;
    };
    // The order matters for the downstream capacity: 5 is stored, an empty text turns it into
    // unset, and "0" then stores a real 0. Empty and zero must not be mixed up.
    const SFall faelle[] = {
        {z->funtrSrLVLineEdit, "120", e_gv_i_leistung_lv, 120},
        {z->funtrSrNBLineEdit, "5", e_gv_i_leistung_nb, 5},
        {z->funtrSrNBLineEdit, "", e_gv_i_leistung_nb, kUnset},
        {z->funtrSrNBLineEdit, "0", e_gv_i_leistung_nb, 0},
    };
    for (const SFall& f : faelle) {
        tippe_gas_feld(f.feld, QString::fromLatin1(f.text));
        EXPECT_EQ(v->gib_uint(f.spalte, true), f.wert) << f.feld->objectName().toStdString() << " '" << f.text << "'";
    }
    // Capacity to downstream operators decides about the code field.
    tippe_gas_feld(z->funtrSrNBLineEdit, QStringLiteral("5"));
    EXPECT_TRUE(z->fcodeEdit->isEnabled());
    tippe_gas_feld(z->funtrSrNBLineEdit, QString());
    EXPECT_FALSE(z->fcodeEdit->isEnabled());
    tippe_gas_feld(z->fKommentarEdit, QStringLiteral("Hauptstraße"));
    EXPECT_EQ(v->gib_string(e_gv_s_kommentar), CQString("Hauptstraße"));

    // Group 1 clears the capacities, group 2 the consumers.
    z->fKGcomboBox->setCurrentIndex(z->fKGcomboBox->findText(QStringLiteral("1")));
    z->kg_geaendert_slot();
    EXPECT_EQ(v->gib_uint(e_gv_i_kg, true), 1);
    // The 120 typed above becomes 0, not unset, when the stage moves to group 1.
    EXPECT_EQ(v->gib_uint(e_gv_i_leistung_lv, true), 0);
    EXPECT_TRUE(z->funtrLVlineEdit->isEnabled());
    EXPECT_FALSE(z->funtrSrLVLineEdit->isEnabled());
    tippe_gas_feld(z->funtrLVlineEdit, QStringLiteral("7"));
    EXPECT_EQ(v->gib_uint(e_gv_i_lv, true), 7);
    tippe_gas_feld(z->funtrLVlineEdit, QString());
    EXPECT_EQ(v->gib_uint(e_gv_i_lv, true), kUnset);
    EXPECT_TRUE(z->funtrLVlineEdit->text().isEmpty());
    z->fKGcomboBox->setCurrentIndex(z->fKGcomboBox->findText(QStringLiteral("2")));
    z->kg_geaendert_slot();
    // The consumers were last cleared to unset; the change to group 2 turns that into a stored 0
    // as well.
    EXPECT_EQ(v->gib_uint(e_gv_i_lv, true), 0);

    // A click toggles the box, and the stage counted as relevant until now.
    z->frelevantCheck->click();
    EXPECT_FALSE(v->gib_bool(e_gv_b_relevant));
}

TEST_F(UnterbrechungTest, MovingTheBeginKeepsTheDurationOnlyWithTheAutomaticEnd)
{
    CGasFormularUmgebung umgebung;
    struct SFall {
        bool auto_ende;
        CZeitVDN ende_vorher;
        CZeitVDN ende_nachher;
    };
    // The begin moves from 8:00 to 9:00 in all cases. With the automatic end, 8:00 to 10:30 lasts
    // 2:30, so the end becomes 11:30; without it the end stays at 10:30. An end at 7:00 lies
    // before the begin, so the duration is 0 and the end falls on the new begin, 9:00.
    const SFall faelle[] = {
        {true, zeit(5, 10, 30), zeit(5, 11, 30)},
        {false, zeit(5, 10, 30), zeit(5, 10, 30)},
        // A reversed span counts as no duration.
        {true, zeit(5, 7, 0), zeit(5, 9, 0)},
    };
    CGasNetz* n = netz(2023);
    int nummer = 200;
    for (const SFall& f : faelle) {
        // Set in each round, because the switch is global and would otherwise carry over from the
        // case before.
        setze_auto_vu_ende_schalter(f.auto_ende);
        CGasStoerung* s = weitere_stoerung(n, ++nummer);
        // An early fault time, the 1st at 0:00, keeps the begins used here after the fault.
        s->setze_zeit(e_gs_v_ta, zeit(1, 0, 0));
        CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), f.ende_vorher);
        STab& tab = baue_tab(s);
        CUnterbritem_widget* z = zeile(*tab.modus, 0);
        waehle(z->fbeginDatumEdit2, zeit(5, 9, 0));
        z->begin_geaendert_slot(true);
        EXPECT_EQ(v->gib_vu_beginn().gib_datum_zeit_text(true, true, false),
                  zeit(5, 9, 0).gib_datum_zeit_text(true, true, false));
        EXPECT_EQ(v->gib_vu_ende().gib_datum_zeit_text(true, true, false),
                  f.ende_nachher.gib_datum_zeit_text(true, true, false))
            << f.auto_ende;
        // An invalid begin writes nothing.
        waehle(z->fbeginDatumEdit2, zeit(6, 9, 0));
        // The edit shows the 6th and the slot gets false; the stage must still hold the 5th.
        z->begin_geaendert_slot(false);
        EXPECT_EQ(v->gib_vu_beginn().gib_tag(), 5);
        fseite.reset();
    }
}

TEST_F(UnterbrechungTest, AFaultWithoutFaultTimeGetsTheDefaultTimeOfItsYear)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // The stage is created without a begin, and the last check needs it to stay that way.
    CGasVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    // Building the tab is the whole action: showing the fault fills its missing time, with the
    // year taken from the network.
    baue_tab(s);
    EXPECT_FALSE(s->gib_zeit(e_gs_v_ta).ist_ungueltig());
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_jahr(), 2023);
    // Showing the fault time writes no stage time.
    EXPECT_TRUE(v->gib_vu_beginn().ist_ungueltig());
}

TEST_F(UnterbrechungTest, TheCauseRulesOfTheHeadPage)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // These three texts are filled in first so that the checks after the loop can show that they
    // were cleared.
    s->setze_string(e_gs_s_ae, CQString("alt"));
    s->setze_string(e_gs_s_hge, CQString("Sturm"));
    s->setze_string(e_gs_s_b, CQString("3"));
    STab& tab = baue_tab(s);
    CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
    // The field gets its catalogue by hand, so that the codes set below can be looked up.
    kopf->fanlassAuswahl->setze_infobasis(&gib_gaskatalog_stoerungsanlass());
    struct SFall {
        const char* code;
        bool ae;
        const char* titel;
        bool hg;
        const char* re;
    };
    // The cases run one after another on the same fault, so "99" has to stay last: the checks
    // after the loop describe the state it leaves behind.
    const SFall faelle[] = {
        {"30", true, "Erläuterung zu Anlass Sonstiges", true, ""},
        {"G6", true, "Hinweis, ob Gruppenbildung zwecks Sammelmeldung", false, "1"},
        {"93", true, "Kurzname des vorgelagerten NB", true, "1"},
        {"99", false, "Anmerkung AE", false, "0"},
    };
    for (const SFall& f : faelle) {
        kopf->fanlassAuswahl->setze_text(CQString(f.code));
        // Setting the text alone is not relied on to report a change, so the slot is called with
        // the field that changed.
        kopf->auswahl_geandert_slot(kopf->fanlassAuswahl);
        EXPECT_EQ(s->gib_anlass(), CQString(f.code));
        EXPECT_EQ(kopf->lineEditAE->isEnabled(), f.ae) << f.code;
        EXPECT_EQ(kopf->fAEtextLabel->text(), QString::fromUtf8(f.titel)) << f.code;
        EXPECT_EQ(kopf->fHGcheckBox->isEnabled(), f.hg) << f.code;
        // An empty expectation means that the case says nothing about this value, as with "30".
        if (*f.re) EXPECT_EQ(s->gib_string(e_gs_s_re), CQString(f.re)) << f.code;
    }
    // Cause "99" closes the explanation and the check box, and what was stored behind them must go
    // too, so that no old text stays on the fault.
    EXPECT_TRUE(s->gib_string(e_gs_s_ae).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_hge).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_b).isEmpty());
    EXPECT_EQ(s->gib_string(e_gs_s_us), CQString("0"));
    EXPECT_FALSE(s->ist_hoehere_gewalt());
}

TEST_F(UnterbrechungTest, TheTabInTheRealFaultFormFollowsTheWritePermission)
{
    CGasFormularUmgebung umgebung;
    // Must come before the form is built, since the form gets this page through the registration.
    registriere_gas_unterbrechungsseite();
    CGasNetz* n = netz(2023);
    CGasStoerung* s = weitere_stoerung(n, 301);
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("BNA-Daten")));
    CGasStoerungsseite* seite = f.gib_seite(EGasStoerungsseite::unterbrechungen);
    ASSERT_NE(seite, nullptr);
    auto zeilen = seite->gib_widget()->findChildren<CUnterbritem_widget*>();
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_NE(seite->gib_widget()->findChild<QGridLayout*>(QStringLiteral("unterbrLayout")), nullptr);

    // Closes the page as the form does without write permission: both the rows and the button for
    // new stages have to follow.
    seite->setze_bearbeitbar(false);
    EXPECT_FALSE(zeilen.front()->funtrLVlineEdit->isEnabled());
    EXPECT_FALSE(seite->gib_widget()->findChild<QPushButton*>(QStringLiteral("neuVersorgButton"))->isEnabled());
    // Shown again read-only, the new rows stay closed too.
    seite->fuelle(s);
    // Filling the page again replaces its rows, and the old ones may still be waiting for
    // deletion. They are removed here so that the search finds the new rows; the pointers in
    // zeilen must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (CUnterbritem_widget* z : seite->gib_widget()->findChildren<CUnterbritem_widget*>())
        EXPECT_FALSE(z->fKommentarEdit->isEnabled());
    seite->setze_bearbeitbar(true);
    EXPECT_TRUE(seite->gib_widget()->findChild<QPushButton*>(QStringLiteral("neuVersorgButton"))->isEnabled());

    // Adding the first stage in the form makes the fault BNA-relevant.
    CGasStoerung* leer = weitere_stoerung(n, 302);
    CGasStoerungErfassungWidget f2(nullptr, CQString("CStoerungsfenster"));
    f2.setze_stoerung(leer, false);
    CGasStoerungsseite* seite2 = f2.gib_seite(EGasStoerungsseite::unterbrechungen);
    ASSERT_NE(seite2, nullptr);
    // The fault's own write protection and the page's editing state are separate, so both are
    // opened before the click.
    leer->setze_schreibschutz(false);
    seite2->setze_bearbeitbar(true);
    seite2->gib_widget()->findChild<QPushButton*>(QStringLiteral("neuVersorgButton"))->click();
    EXPECT_EQ(leer->gib_versorgungsstufen().size(), 1u);
    EXPECT_TRUE(leer->gib_bool(e_gs_b_BNArelevant));
    // Has no expectation of its own; the call just has to run through on a page inside a real
    // form.
    seite2->aktualisiere_summen();

    f.resize(1200, 700);
    f.show();
    QCoreApplication::processEvents();
    QWidget* p = seite->gib_widget();
    // Moves to the following tab first so that the next line is a real tab change. If the page
    // were the last tab, Qt would ignore the index out of range.
    f.ftabWidget->setCurrentIndex(f.ftabWidget->indexOf(p) + 1);
    f.ftabWidget->setCurrentWidget(p);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pruefe_texte_passen(p));
    EXPECT_TRUE(p->isVisible());
    speichere_gas_bild(&f, "unterbrechungen_tab.png");
}

}  // namespace

namespace {

TEST_F(UnterbrechungTest, UnderTheAustrianSchemeTheEmptyGroupStoresUnset)
{
    CGasFormularUmgebung umgebung(4);
    CGasStoerung* s = stoerung(netz(2023));
    // The group is unset and there are 4 consumers, so the row has to start on the empty entry.
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0), kUnset, 4);
    STab& tab = baue_tab(s);
    CUnterbritem_widget* z = zeile(*tab.modus, 0);
    EXPECT_EQ(z->fKGcomboBox->currentText(), QString());
    EXPECT_TRUE(z->funtrSrLVLineEdit->isHidden());
    EXPECT_FALSE(z->FremdverursachtcB->isHidden());
    z->fKGcomboBox->setCurrentIndex(z->fKGcomboBox->findText(QStringLiteral("3")));
    z->kg_geaendert_slot();
    EXPECT_EQ(v->gib_uint(e_gv_i_kg, true), 3);
    // Index 0 is the empty entry. Going back to it from 3 must store the unset value, not 0 and
    // not the old 3.
    z->fKGcomboBox->setCurrentIndex(0);
    z->kg_geaendert_slot();
    EXPECT_EQ(v->gib_uint(e_gv_i_kg, true), kUnset);
    z->FremdverursachtcB->click();
    EXPECT_TRUE(v->gib_bool(e_gv_b_fremdverursacht));
}

}  // namespace

namespace {

TEST_F(UnterbrechungTest, PressureStage0HidesTheCapacityColumnsButKeepsConsumers)
{
    CGasFormularUmgebung umgebung;
    // Builds its own network, because the key decides the pressure stage and netz() would give one
    // that shows the capacity columns.
    CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(0, CQString("9870001"), CQString("N-18"), 2023));
    CGasStoerung* s = weitere_stoerung(n, 401);
    stufe(s, zeit(5, 8, 0), zeit(5, 9, 0));
    STab& tab = baue_tab(s);
    auto* spalten = tab.container->findChild<CUnterbrkopf_widget*>();
    ASSERT_NE(spalten, nullptr);
    // The group, both capacities and the code disappear together; the consumer column is checked
    // separately and stays.
    for (QLabel* l : {spalten->kgtextLabel, spalten->untrSrLVLabel, spalten->untrSrNBLabel, spalten->fCodeLabel})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    EXPECT_FALSE(spalten->untnktextLabel->isHidden());
    CUnterbritem_widget* z = zeile(*tab.modus, 0);
    // The row has to hide the same fields as the column head, or its entries would stand under the
    // wrong titles.
    EXPECT_TRUE(z->fKGcomboBox->isHidden());
    EXPECT_FALSE(z->funtrLVlineEdit->isHidden());
    CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
    EXPECT_TRUE(kopf->frn3textLabel->isHidden());
    EXPECT_FALSE(kopf->frn4textLabel->isHidden());
}

TEST_F(UnterbrechungTest, WithoutAGeneratorTheGisButtonSaysItIsNotAvailable)
{
    CGasFormularUmgebung umgebung(24);
    CGasStoerung* s = stoerung(netz(2023));
    STab& tab = baue_tab(s);
    CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
    EXPECT_TRUE(kopf->lineEditAE->isHidden());
    // The spy is connected before the first click, so its count covers both clicks: 0 after the
    // refused one and 1 after the generator has run.
    QSignalSpy neu(kopf, &CUnterbr_widget::refreshVersorgung_signal);
    // Closes the message box by itself and keeps its text for the check below.
    CBoxAntwort antwort;
    kopf->autoVersorgButton->click();
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("nicht verfügbar")));
    EXPECT_EQ(neu.count(), 0);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    // A generator that adds stages: the list shows their rows.
    registriere_gas_vu_generator([](QWidget*, CGasStoerung* st) {
        st->neue_versorgungsstufe(true)->setze_vu_beginn(zeit(5, 8, 0));
        return 1;
    });
    kopf->autoVersorgButton->click();
    // Taken out again straight after the click, since the registration is global and later tests
    // expect no generator.
    registriere_gas_vu_generator(FGasVUGenerator());
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(tab.modus->gib_anzahl(), 1);
}

}  // namespace
