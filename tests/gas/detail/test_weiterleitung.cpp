// The forwarding page of the gas fault form: loading without writing back,
// the time and name actions with their rule checks, the mandatory marks by
// alarm level, write permission and the no-data flag, the staff lists, the
// remark and its templates, the send buttons of customer version 24, the
// page hosted in the real fault form, text fit and screenshots.
#include "gas/detail/gas_weiterleitung_registrierung.h"
#include "gas/detail/gasweiterleitung_widget.h"
#include "gas/model/cssgasinterface.h"

#include "tests/gas/detail/weiterleitung_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cawauswahlliste.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QTest>

using orvesta::test::CBoxAntwort;
using orvesta::test::GasDetailseitenTest;

namespace {

using W = GasWeiterleitung_widget;

// Drives the GasWeiterleitung_widget page against a CGasStoerung record and compares three things:
// what the fields show, what the record holds and how many rule checks ran. A test sets up the
// customer version, staff lists and services first, then the record, and only then builds the page
// through seite(), which loads it. After that it calls slots directly or types and clicks as a
// user would. The counter pruefungen comes from the base fixture and is set back to zero where
// loading must not count. The parameterised fixtures run one body over tables of slots, alarm
// levels and customer versions, and a last fixture shows the page inside the real fault form.
class WeiterleitungTest : public GasDetailseitenTest {
protected:
    // The page has no parent, so the returned pointer is its sole owner. It is handed the fault as
    // a raw pointer, which is why callers declare the fault first: locals are destroyed in reverse
    // order and the page goes before its fault. Loading happens here, so whatever the page should
    // see while loading must be set before the call.
    std::unique_ptr<W> seite(CGasStoerung* s)
    {
        auto w = std::make_unique<W>(nullptr, "weiterleitung");
        w->setze_stoerung(s);
        return w;
    }
    // A staff file read as the gas module reads it at start.
    void lies_mitarbeiter(const QByteArray& inhalt)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which would go on without
        // the staff lists. The macro also requires the helper to return void.
        ASSERT_TRUE(fordner.isValid());
        const QString pfad = fordner.filePath(QStringLiteral("gas_mitarbeiter.txt"));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        // Closing flushes the buffered text to disk. Without it the reader below, which opens the
        // file by its path, could find it empty.
        datei.close();
        lese_mitarbeiterlisten(CQString(pfad));
    }
    // GoogleTest builds a new fixture for each test, so each gets its own directory, removed
    // together with its contents when the fixture is destroyed.
    QTemporaryDir fordner;
};

TEST_F(WeiterleitungTest, LoadingShowsTheColumnsAndWritesNothingBack)
{
    auto s = neue_stoerung();
    s->setze_zeit(e_gs_v_wl_um1, zeit(3, 5, 2023, 14, 20));
    s->setze_zeit(e_gs_v_wl_um10, zeit(3, 5, 2023, 18, 5));
    s->setze_string(e_gs_s_wl_an1, CQString("Bereitschaft Nord"));
    s->setze_string(e_gs_s_wl_an6, CQString("Feuerwache 2"));
    s->setze_bemerkung_30minuten(CQString("Stau auf der A7"));
    s->setze_meldetext(CQString("Gasgeruch im Keller"));
    // The copy is taken after the last setter and before the page exists, so a difference found
    // later can only come from loading.
    const CGasStoerung vorher(*s);
    auto w = seite(s.get());
    EXPECT_EQ(w->form.fum1->gib_qdatetime(), QDateTime(QDate(2023, 5, 3), QTime(14, 20)));
    EXPECT_EQ(w->form.fabgeschlossen->gib_qdatetime(), QDateTime(QDate(2023, 5, 3), QTime(18, 5)));
    EXPECT_EQ(w->form.fan1->text(), QString("Bereitschaft Nord"));
    EXPECT_EQ(w->form.fan6->text(), QString("Feuerwache 2"));
    EXPECT_EQ(w->form.fMeldungstext->toPlainText(), QString("Stau auf der A7"));
    EXPECT_TRUE(w->form.fum2->gib_zeit().ist_ungueltig());
    EXPECT_TRUE(s->ist_gleich(vorher, {})) << "filling wrote into the fault";
    EXPECT_EQ(pruefungen, 0);
    // No time was stored for step 5, yet its field reports a year: 2023, the same as in the key of
    // the fault.
    EXPECT_EQ(w->form.fum5->gib_jahr(), 2023);
}

// The follow-up of each slot: the rule checks run or not, and the value
// that stays in the column.
struct SAktion {
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    void (W::*slot)();
    // The column the slot is expected to change. It need not carry the slot's number:
    // uebernahme10Slot is listed with the column of step 3.
    unsigned spalte;
    bool jetzt;  // false: cleared
    // Says only whether checks run at all. The number of runs is left open.
    bool pruefung;
};

class WeiterleitungAktion : public WeiterleitungTest, public ::testing::WithParamInterface<SAktion> {};

// The column starts at 1 February 2023, 08:00, so both outcomes differ from the start value:
// taking over must replace it with the current time and clearing must make it invalid. A slot that
// did nothing would fail in either case.
TEST_P(WeiterleitungAktion, TakesOverOrClearsTheTimeWithItsFollowUp)
{
    const SAktion& a = GetParam();
    kunde(3);
    auto s = neue_stoerung();
    s->setze_zeit(a.spalte, zeit(1, 2, 2023, 8, 0));
    auto w = seite(s.get());
    // Only checks started by the slot itself may count, so anything counted while building the
    // page is dropped.
    pruefungen = 0;
    // Together with the 60 seconds below this leaves 61 seconds of slack, enough for a value kept
    // to the minute. A click at 14:20:45 stored as 14:20:00 still passes, because the lower bound
    // is 14:19:44.
    const QDateTime vor = QDateTime::currentDateTime().addSecs(-1);
    (w.get()->*a.slot)();
    const CZeitVDN gespeichert = s->gib_zeit(a.spalte);
    if (a.jetzt) {
        ASSERT_FALSE(gespeichert.ist_ungueltig());
        EXPECT_GE(gespeichert.gib_qdatetime(), vor.addSecs(-60));
        EXPECT_LE(gespeichert.gib_qdatetime(), QDateTime::currentDateTime().addSecs(1));
    } else {
        EXPECT_TRUE(gespeichert.ist_ungueltig());
        EXPECT_EQ(gespeichert.gib_jahr(), 3001) << "the cleared value";
    }
    // Compares two truth values, so a row marked false fails on a single check just as a row
    // marked true fails on none.
    EXPECT_EQ(pruefungen > 0, a.pruefung);
}

// Rows sharing a column can differ in their follow-up, so the follow-up belongs to the slot and
// not to the column. jetzt3 and jetzt10 both fill the column of step 3, but only jetzt3 runs
// checks; jetzt_erledigt and jetzt12 differ in the same way on um12.
INSTANTIATE_TEST_SUITE_P(
    Slots, WeiterleitungAktion,
    ::testing::Values(SAktion{"jetzt1", &W::uebernahme1Slot, e_gs_v_wl_um1, true, true},
                      SAktion{"leeren1", &W::clear1Slot, e_gs_v_wl_um1, false, true},
                      SAktion{"jetzt3", &W::uebernahme3Slot, e_gs_v_wl_um3, true, true},
                      SAktion{"leeren3", &W::clear3Slot, e_gs_v_wl_um3, false, true},
                      SAktion{"leeren4", &W::clear4Slot, e_gs_v_wl_um4, false, true},
                      SAktion{"jetzt6", &W::uebernahme6Slot, e_gs_v_wl_um6, true, false},
                      SAktion{"leeren6", &W::clear6Slot, e_gs_v_wl_um6, false, false},
                      SAktion{"jetzt9", &W::uebernahme9Slot, e_gs_v_wl_um9, true, true},
                      SAktion{"jetzt10", &W::uebernahme10Slot, e_gs_v_wl_um3, true, false},
                      SAktion{"jetzt_gefahr", &W::uebernahmegefahrenabwehrSlot, e_gs_v_wl_um11, true, false},
                      SAktion{"jetzt_abgeschlossen", &W::uebernahmeabgeschlossenSlot, e_gs_v_wl_um10, true, true},
                      SAktion{"jetzt_erledigt", &W::uebernahmearbeit_erledigtSlot, e_gs_v_wl_um12, true, false},
                      SAktion{"jetzt_um13", &W::uebernahme_um13Slot, e_gs_v_wl_um13, true, false},
                      SAktion{"leeren_erledigt", &W::cleararbeit_erledigtSlot, e_gs_v_wl_um12, false, false},
                      SAktion{"jetzt12", &W::uebernahme12Slot, e_gs_v_wl_um12, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeiterleitungTest, ClearOnStepThreeRunsNoChecksOfItsOwn)
{
    // The field's own change runs the checks once; "C" adds none.
    auto s = neue_stoerung();
    s->setze_zeit(e_gs_v_wl_um3, zeit(1, 2, 2023, 8, 0));
    auto w = seite(s.get());
    pruefungen = 0;
    w->clear3Slot();
    // The count after clearing serves as the baseline. The test asks only that taking over runs
    // more checks than this, so it doesn't depend on the exact number.
    const int nach_leeren = pruefungen;
    pruefungen = 0;
    s->setze_zeit(e_gs_v_wl_um3, zeit(1, 2, 2023, 8, 0));
    w->setze_stoerung(s.get());
    w->uebernahme3Slot();
    EXPECT_GT(pruefungen, nach_leeren) << "aZ checks, C does not";
}

// Only the day is taken from the report, not its time: a report on 17 June at 22:41 gives step 5
// the value 17 June, 00:00. Step 6 already has 23:10 and must keep it.
TEST_F(WeiterleitungTest, ANameTypedIntoAnUnsetStepTakesTheDayOfTheReport)
{
    auto s = neue_stoerung();
    s->setze_zeit(e_gs_v_meld_zeit, zeit(17, 6, 2023, 22, 41));
    s->setze_zeit(e_gs_v_wl_um6, zeit(17, 6, 2023, 23, 10));
    auto w = seite(s.get());
    // The record is read right after typing, without Enter or a change of focus, so the page has
    // to store the name while it is being typed.
    QTest::keyClicks(w->form.fan5, QStringLiteral("Polizei Nord"));
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an5), QString("Polizei Nord"));
    EXPECT_EQ(s->gib_zeit(e_gs_v_wl_um5).gib_qdatetime(), QDateTime(QDate(2023, 6, 17), QTime(0, 0)));
    EXPECT_EQ(w->form.fum5->gib_qdatetime(), QDateTime(QDate(2023, 6, 17), QTime(0, 0)));

    QTest::keyClicks(w->form.fan6, QStringLiteral("Wache"));
    EXPECT_EQ(s->gib_zeit(e_gs_v_wl_um6).gib_qdatetime(), QDateTime(QDate(2023, 6, 17), QTime(23, 10)))
        << "a set time stays";

    w->form.fan5->clear();
    EXPECT_TRUE(s->gib_string(e_gs_s_wl_an5).isEmpty());
    EXPECT_FALSE(s->gib_zeit(e_gs_v_wl_um5).ist_ungueltig()) << "clearing the name keeps the time";
}

// The new fault has no report time, so there is no day to pre-fill. The name must still be stored,
// and the time must stay invalid rather than receive a made-up date.
TEST_F(WeiterleitungTest, WithoutAReportTimeTheNameLeavesTheTimeUnset)
{
    auto s = neue_stoerung();
    auto w = seite(s.get());
    QTest::keyClicks(w->form.fan7, QStringLiteral("Notarzt"));
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an7), QString("Notarzt"));
    EXPECT_TRUE(s->gib_zeit(e_gs_v_wl_um7).ist_ungueltig());
}

TEST_F(WeiterleitungTest, AChangeWhileLoadingWritesNothing)
{
    auto s = neue_stoerung();
    auto w = seite(s.get());
    // The slots are called directly here, and blocking Qt signals does not stop a plain function
    // call. The page therefore has to honour the block inside the slots.
    w->blockiere_signale(true);
    w->an5_slot();
    w->uebernahme5Slot();
    w->form.fMeldungstext->setPlainText(QStringLiteral("x"));
    w->Meldungstext_slot();
    w->blockiere_signale(false);
    EXPECT_TRUE(s->gib_zeit(e_gs_v_wl_um5).ist_ungueltig());
    EXPECT_TRUE(s->gib_bemerkung_30minuten().isEmpty());

    // This page never receives a fault. The calls pass if none of them dereferences the missing
    // pointer; there is no value to compare.
    W ohne(nullptr, "weiterleitung");
    ohne.uebernahme1Slot();
    ohne.clear1Slot();
    ohne.an1_slot();
    ohne.keineDatenSlot(true);
    SUCCEED() << "no fault: the slots do nothing";
}

// Customer version 1 marks steps 3 and 4 by the alarm level.
struct SPflicht {
    const char* stufe;
    bool drei, vier;
};

class WeiterleitungPflicht : public WeiterleitungTest, public ::testing::WithParamInterface<SPflicht> {};

// The four marks are set by hand before the call, so a false in the table proves that
// setze_pflicht removes a mark and doesn't just leave the default. With level "2" the time and
// name of step 3 stay marked while both of step 4 lose their mark.
TEST_P(WeiterleitungPflicht, TheAlarmLevelMarksStepsThreeAndFour)
{
    const SPflicht& p = GetParam();
    kunde(1);
    auto s = neue_stoerung();
    auto w = seite(s.get());
    // Marks left by an earlier level: all set.
    for (CDatumLineEdit2* f : {w->form.fum3, w->form.fum4}) f->setze_pflicht(true);
    for (CLineEdit* f : {w->form.fan3, w->form.fan4}) f->setze_pflicht(true);
    s->setze_string(e_gs_s_meld_alarmstufe, CQString(p.stufe));
    w->setze_pflicht(s.get());
    EXPECT_EQ(w->form.fum3->gib_pflicht(), p.drei);
    EXPECT_EQ(w->form.fan3->gib_pflicht(), p.drei);
    EXPECT_EQ(w->form.fum4->gib_pflicht(), p.vier);
    EXPECT_EQ(w->form.fan4->gib_pflicht(), p.vier);
}

// Only "1" and "2" relax the marks. An empty level, an unlisted number and text that is no number
// end up like "3", with both steps mandatory.
INSTANTIATE_TEST_SUITE_P(Stufen, WeiterleitungPflicht,
                         ::testing::Values(SPflicht{"1", false, false}, SPflicht{"2", true, false},
                                           SPflicht{"3", true, true}, SPflicht{"", true, true},
                                           SPflicht{"7", true, true}, SPflicht{"x", true, true}));

TEST_F(WeiterleitungTest, OtherCustomerVersionsMarkNothing)
{
    kunde(2);
    auto s = neue_stoerung();
    // Level "3" marks both steps under customer version 1, so unmarked fields here are due to the
    // version and not to the level.
    s->setze_string(e_gs_s_meld_alarmstufe, CQString("3"));
    auto w = seite(s.get());
    w->setze_pflicht(s.get());
    EXPECT_FALSE(w->form.fum3->gib_pflicht());
    EXPECT_FALSE(w->form.fan4->gib_pflicht());
    // The page is never shown, so isVisible() would be false for each field. isHidden() tells
    // whether the field itself was hidden and works without showing the page.
    EXPECT_TRUE(w->form.fum12->isHidden());
    EXPECT_TRUE(w->form.ftextvorlagepB->isHidden());
}

TEST_F(WeiterleitungTest, WritePermissionAndTheNoDataFlag)
{
    auto s = neue_stoerung();
    auto w = seite(s.get());
    // Must come before the clicks below, because Qt ignores click() on a disabled button and the
    // flag would never change.
    w->setze_bearbeitbar(true);
    EXPECT_TRUE(w->form.fan1->isEnabled());
    EXPECT_TRUE(w->form.cBKeineDaten->isEnabled());

    w->form.cBKeineDaten->click();
    EXPECT_TRUE(s->gib_bool(e_gs_b_wl_keineDaten));
    EXPECT_FALSE(w->form.fan1->isEnabled()) << "the flag locks the inputs at once";
    EXPECT_FALSE(w->form.fum1->isEnabled());
    EXPECT_TRUE(w->form.fMeldungstext->isReadOnly());
    EXPECT_TRUE(w->form.cBKeineDaten->isEnabled()) << "so that it can be cleared";

    // Loads the fault again to show that the flag is read back from the record, and that granting
    // write permission afterwards doesn't override the lock.
    w->setze_stoerung(s.get());
    w->setze_bearbeitbar(true);
    EXPECT_TRUE(w->form.cBKeineDaten->isChecked());
    EXPECT_FALSE(w->form.fan1->isEnabled()) << "with no data the inputs stay locked";

    w->form.cBKeineDaten->click();
    EXPECT_FALSE(s->gib_bool(e_gs_b_wl_keineDaten));
    EXPECT_TRUE(w->form.fan1->isEnabled());

    w->setze_bearbeitbar(false);
    EXPECT_FALSE(w->form.fan1->isEnabled());
    EXPECT_FALSE(w->form.cBKeineDaten->isEnabled());
    EXPECT_EQ(pruefungen, 0) << "the flag runs no checks";
}

TEST_F(WeiterleitungTest, StaffListsChooseTheNameListsAndKeepAStoredName)
{
    // The step 3 list is built from the entries with 3 and the one with 0. Meier with 1 is left
    // out, the line starting with "!" is skipped, the second Schulz is dropped and the rest is
    // sorted. The stored name Fremdfirma is in no entry and is appended at the end, so loading
    // doesn't lose it.
    lies_mitarbeiter("Schulz;3\nAdler;3\n!;Kommentarzeile\nBereitschaft;0\nMeier;1\nSchulz;3\n");
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_wl_an3, CQString("Fremdfirma"));
    auto w = seite(s.get());
    EXPECT_TRUE(w->form.fan3->isHidden());
    EXPECT_FALSE(w->form.ean3->isHidden());
    EXPECT_FALSE(w->form.fan5->isHidden()) << "steps 5 to 7 always use their name field";
    QStringList eintraege;
    for (int i = 0; i < w->form.ean3->count(); ++i) eintraege << w->form.ean3->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"Adler", "Bereitschaft", "Schulz", "Fremdfirma"}));
    EXPECT_EQ(w->form.ean3->currentText(), QString("Fremdfirma"));
    EXPECT_EQ(w->form.ean1->itemText(w->form.ean1->count() - 1), QString()) << "an empty name is an extra item";
    EXPECT_EQ(w->form.ean1->currentText(), QString());

    w->form.ean3->setCurrentIndex(0);
    // setCurrentIndex() alone doesn't emit activated(), which Qt reserves for a choice by the
    // user, so the test sends the signal itself.
    emit w->form.ean3->activated(0);
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an3), QString("Adler"));
    EXPECT_TRUE(s->gib_zeit(e_gs_v_wl_um3).ist_ungueltig()) << "a picked name pre-fills no date";
}

TEST_F(WeiterleitungTest, CustomerVersion24UsesNoStaffLists)
{
    // The lists are filled on purpose: the hidden combo boxes must follow from the customer
    // version, not from a lack of names.
    lies_mitarbeiter("Schulz;3\nMeier;1\n");
    kunde(24);
    auto s = neue_stoerung();
    auto w = seite(s.get());
    EXPECT_FALSE(w->form.fan10->isHidden());
    EXPECT_TRUE(w->form.ean10->isHidden());
    EXPECT_TRUE(w->form.ean1->isHidden());
    ASSERT_NE(w->pBWeitergabe, nullptr);
    EXPECT_EQ(w->pBWeitergabe->text(), QString("Weitergegeben an"));
    ASSERT_NE(w->pBSchadenbehoben, nullptr);
    EXPECT_EQ(w->pBSchadenbehoben->text(), QString("Einsatz beendet"));
    EXPECT_EQ(w->form.textBeginngesendet->text(), QString("noch nicht gesendet"));
}

// Under this version the name field of step 10 stands in for that of step 3, so text typed there
// lands in the an3 column. The remark field is hidden, and text set in it must neither reach the
// record nor count as a remark.
TEST_F(WeiterleitungTest, AustrianVariantsEditStepThreeThroughStepTenAndKeepNoRemark)
{
    kunde(4);
    auto s = neue_stoerung();
    auto w = seite(s.get());
    w->show();
    EXPECT_TRUE(w->form.fMeldungstext->isHidden());
    EXPECT_TRUE(w->form.fan3->isHidden());
    EXPECT_FALSE(w->form.fan10->isHidden());
    pruefungen = 0;
    QTest::keyClicks(w->form.fan10, QStringLiteral("Zweite Person"));
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an3), QString("Zweite Person"));
    EXPECT_EQ(pruefungen, 0) << "step 10 runs no follow-up";
    w->form.fMeldungstext->setPlainText(QStringLiteral("verborgen"));
    EXPECT_TRUE(s->gib_bemerkung_30minuten().isEmpty());
    EXPECT_FALSE(w->hat_meldungstext());
}

TEST_F(WeiterleitungTest, TheRemarkGoesIntoTheThirtyMinuteBlock)
{
    auto s = neue_stoerung();
    // Message text and remark are filled beforehand so that a page writing to the wrong one of the
    // three texts would be noticed.
    s->setze_meldetext(CQString("Gasgeruch"));
    s->setze_bemerkung(CQString("Bemerkung"));
    auto w = seite(s.get());
    QTest::keyClicks(w->form.fMeldungstext, QStringLiteral("Stau"));
    EXPECT_EQ(s->gib_bemerkung_30minuten(), QString("Stau"));
    EXPECT_EQ(s->gib_meldetext(), QString("Gasgeruch"));
    EXPECT_EQ(s->gib_bemerkung(), QString("Bemerkung"));
    EXPECT_GT(pruefungen, 0);
}

// The remark has to be loaded and read as plain text. Taken as rich text, the tags would turn into
// bold type and the text read back would be "Leitung DN 100 undicht".
TEST_F(WeiterleitungTest, ARemarkThatLooksLikeMarkupKeepsItsTags)
{
    auto s = neue_stoerung();
    s->setze_bemerkung_30minuten(CQString("Leitung <b>DN 100</b> undicht"));
    auto w = seite(s.get());
    EXPECT_EQ(w->gib_meldungstext(), QString("Leitung <b>DN 100</b> undicht"));
}

TEST_F(WeiterleitungTest, ATemplateGoesInFrontOfTheRemark)
{
    kunde(1);
    QList<int> arten;
    // The lambda holds a reference to a local of this test. That is sound because TearDown
    // replaces the services with empty ones before another test can call it.
    gib_gas_weiterleitung_dienste().vorlagetexte = [&](int art) {
        arten << art;
        return QStringList{"Stau: ", "Umleitung: "};
    };
    auto s = neue_stoerung();
    s->setze_bemerkung_30minuten(CQString("Bahnübergang"));
    auto w = seite(s.get());
    EXPECT_FALSE(w->form.ftextvorlagepB->isHidden());
    QString titel;
    // The click blocks while the modal dialog is open. The timer in bei_dialog fires inside the
    // dialog's own event loop and makes the choice there. Rows count from zero, so row 1 is
    // "Umleitung: ", which is put before the existing "Bahnübergang".
    bei_dialog<CAwAuswahlliste>(
        [&](CAwAuswahlliste* d) {
            titel = d->windowTitle();
            d->waehle_zeile(1, true);
            d->OkSlot();
        },
        [&] { w->form.ftextvorlagepB->click(); });
    EXPECT_EQ(arten, QList<int>{7});
    EXPECT_EQ(titel, QString("Auswahl Vorlagetext"));
    EXPECT_EQ(s->gib_bemerkung_30minuten(), QString("Umleitung: Bahnübergang"));

    bei_dialog<CAwAuswahlliste>([](CAwAuswahlliste* d) { d->AbbruchSlot(); },
                                [&] { w->form.ftextvorlagepB->click(); });
    EXPECT_EQ(s->gib_bemerkung_30minuten(), QString("Umleitung: Bahnübergang")) << "cancel changes nothing";
}

TEST_F(WeiterleitungTest, WithoutTemplatesTheButtonSaysItIsNotAvailable)
{
    kunde(1);
    auto s = neue_stoerung();
    auto w = seite(s.get());
    // Has to exist before the click, because the message appears and is collected while the click
    // is still running.
    CBoxAntwort antwort;
    w->form.ftextvorlagepB->click();
    EXPECT_FALSE(antwort.texte.isEmpty());
    EXPECT_TRUE(s->gib_bemerkung_30minuten().isEmpty());
}

TEST_F(WeiterleitungTest, AFailedSendIsReportedAndTheEntriesStay)
{
    kunde(24);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_wl_an1, CQString("Netz / Karl Meier (k.meier@example.org)"));
    auto w = seite(s.get());
    int art = -1;
    const CSSGasInterface* handle = nullptr;
    // Stands in for the mail service and records how the page calls it. The returned text is the
    // error the page must show; the record must stay as it was, with no send state entered.
    gib_gas_weiterleitung_dienste().sende_statusmail = [&](CGasStoerung* st, int a, CSSGasInterface* h) {
        EXPECT_EQ(st, s.get());
        art = a;
        handle = h;
        return QStringLiteral("Fehler beim Senden: Server nicht erreichbar");
    };
    const CGasStoerung vorher(*s);
    CBoxAntwort antwort;
    w->pBSendenEnde->click();
    EXPECT_EQ(art, 1);
    // The pointer is used after the click has returned, so the page must keep the interface object
    // alive beyond the send. The check comes first because the next line dereferences it.
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->gib_statuswidget(), w->form.textEndegesendet);
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("Server nicht erreichbar")));
    EXPECT_TRUE(s->ist_gleich(vorher, {}));
    EXPECT_EQ(w->form.fan1->text(), QString("Netz / Karl Meier (k.meier@example.org)"));
}

TEST_F(WeiterleitungTest, WithoutAMailServiceSendingSaysItIsNotAvailable)
{
    kunde(24);
    auto s = neue_stoerung();
    auto w = seite(s.get());
    CBoxAntwort antwort;
    w->pBSendenBeginn->click();
    EXPECT_EQ(antwort.texte.size(), 1);
    EXPECT_EQ(w->form.textBeginngesendet->text(), QString("noch nicht gesendet"));
}

TEST_F(WeiterleitungTest, ACancelledPassOnChangesNothing)
{
    kunde(24);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_wl_an2, CQString("bisher"));
    auto w = seite(s.get());
    // bei_dialog returns quietly if no matching dialog opens, and the name would then be unchanged
    // as well. This flag proves that the dialog was shown and cancelled.
    bool gezeigt = false;
    bei_dialog<CMitarbeiterauswahl>(
        [&](CMitarbeiterauswahl* d) {
            gezeigt = true;
            d->reject();
        },
        [&] { w->pBvorOrt->click(); });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an2), QString("bisher"));
    EXPECT_EQ(w->form.fan2->text(), QString("bisher"));
}

// Only the state for the beginning is stored. The label for the end must fall back to its default
// text independently of the other one.
TEST_F(WeiterleitungTest, CustomerVersion24ShowsTheStoredSendStates)
{
    kunde(24);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_email_beginn, CQString("gesendet 03.05.2023 14:22"));
    auto w = seite(s.get());
    EXPECT_EQ(w->form.textBeginngesendet->text(), QString("gesendet 03.05.2023 14:22"));
    EXPECT_EQ(w->form.textEndegesendet->text(), QString("noch nicht gesendet"));
}

class WeiterleitungImFormular : public orvesta::test::GasStoerungsformularTest {
protected:
    // The page is registered here, before the test body builds the form, so that the form can
    // offer it as a tab.
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        registriere_gas_weiterleitung_und_altdaten();
    }
};

TEST_F(WeiterleitungImFormular, TheFormShowsThePageAndKeepsTheRemarkInItsBlock)
{
    CGasNetz* n = netz(2023);
    CGasStoerung* s = stoerung(n);
    s->setze_meldetext(CQString("Gasgeruch im Keller"));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Weiterleitung")));
    // The cast yields null if the form holds a different widget for this page, and the check below
    // then stops the test before the pointer is used.
    auto* w = dynamic_cast<W*>(f.gib_seite(EGasStoerungsseite::weiterleitung));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gib_erfassungswidget(), &f);
    w->setze_bearbeitbar(true);
    QTest::keyClicks(w->form.fMeldungstext, QStringLiteral("Stau"));
    // Taking over the form's inputs is the point where the page's remark could end up in the
    // message text, so both are compared afterwards.
    f.uebernehme_eingaben();
    EXPECT_EQ(s->gib_bemerkung_30minuten(), QString("Stau"));
    EXPECT_EQ(s->gib_meldetext(), QString("Gasgeruch im Keller")) << "the message text is not overwritten";
    EXPECT_TRUE(f.fkritMeldungshinweis->isHidden());
    w->form.fMeldungstext->clear();
    // The hint follows the remark directly: hidden while "Stau" is there, shown once the field is
    // empty, with no further call to the form.
    EXPECT_FALSE(f.fkritMeldungshinweis->isHidden());

    QTest::keyClicks(w->form.fan1, QStringLiteral("Bereitschaft"));
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an1), QString("Bereitschaft"));
    // Brings the page to the front so that the text check and the picture are made with this tab
    // open.
    f.ftabWidget->setCurrentWidget(w);
    f.resize(1300, 800);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&f));
    EXPECT_TRUE(f.grab().save(artefakt("gas_weiterleitung_im_formular.png")));
    f.close();
}

struct SBild {
    unsigned kunde;
    const char* datei;
};

class WeiterleitungBild : public WeiterleitungTest, public ::testing::WithParamInterface<SBild> {};

TEST_P(WeiterleitungBild, TextsFitInEachVariant)
{
    kunde(GetParam().kunde);
    auto s = neue_stoerung();
    s->setze_string(e_gs_s_wl_an1, CQString("Bereitschaft Nord"));
    s->setze_zeit(e_gs_v_wl_um1, zeit(3, 5, 2023, 14, 20));
    auto w = seite(s.get());
    // A fixed size makes the text check independent of the default size, which could differ
    // between the variants.
    w->resize(1300, 560);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w.get()));
    orvesta::test::speichere_gas_bild(w.get(), GetParam().datei);
}

// Each version has its own file name, so no picture overwrites another. No name function is given,
// so GoogleTest numbers the cases from 0.
INSTANTIATE_TEST_SUITE_P(Varianten, WeiterleitungBild,
                         ::testing::Values(SBild{0, "gas_weiterleitung.png"}, SBild{1, "gas_weiterleitung_k1.png"},
                                           SBild{3, "gas_weiterleitung_k3.png"},
                                           SBild{24, "gas_weiterleitung_k24.png"}));

}  // namespace
