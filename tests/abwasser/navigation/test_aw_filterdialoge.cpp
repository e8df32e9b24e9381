// The sewage filter dialogs: the fault filter filled from each mode, its
// enabling, "Sichern" writing all six settings, "Filter zurücksetzen" and
// "Abbruch"; the network filter's clean-up at opening, its rows without a
// database and the removal of marked networks switching an emptied filter
// off.
#include "tests/abwasser/db/aw_filter_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/cawnetzfilter.h"
#include "abwasser/navigation/cawstoerungsfilter.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// googletest builds a new fixture object for each test, so the member below is constructed before
// every test body and destroyed after it. Tests rely on this: some read a setting they have not
// written and expect its default, although another test stores a different value.
class AWFilterDialog : public ImTempVerzeichnis {
protected:
    CAWFilterZurueck fzurueck;
};

void setze_bereich(const char* von, const char* bis)
{
    gib_sv_abwasserfilter_zeitbereich_von().setze_wert(von);
    gib_sv_abwasserfilter_zeitbereich_bis().setze_wert(bis);
}

TEST_F(AWFilterDialog, StoerungsfilterFuelltSichJeAuswahlart)
{
    // One row per stored mode: the radio button expected to be checked, given as a pointer to
    // member because the dialog does not exist yet, and whether the date fields and the month
    // group are enabled.
    struct SFall {
        unsigned art;
        QRadioButton* CAWStoerungsfilter::*knopf;
        bool felder;
        bool fenster;
    };
    // Mode 9 stands for a stored number outside 0 to 2; it must end up on the same button as mode
    // 0, with both groups of inputs disabled.
    const SFall faelle[] = {{0, &CAWStoerungsfilter::fanzahlalleButton, false, false},
                            {1, &CAWStoerungsfilter::fzeitbereichButton, true, false},
                            {2, &CAWStoerungsfilter::fzeitfensterButton, false, true},
                            {9, &CAWStoerungsfilter::fanzahlalleButton, false, false}};
    // Day, month, hour, minute and second all differ in the start value, so swapped parts would
    // show: 02.03. must be read as 2 March, not 3 February.
    setze_bereich("02.03.2023 04:05:06", "31.12.2023 23:00:00");
    for (const SFall& f : faelle) {
        setze_aw_stoerungsfilter_auswahlart(f.art);
        // The dialog reads the settings when it is constructed, so each pass stores the mode first
        // and then builds a new one.
        CAWStoerungsfilter d(nullptr, "egal");
        EXPECT_EQ(d.objectName(), QStringLiteral("ui_AWStoerungsfilter"));
        EXPECT_TRUE((d.*f.knopf)->isChecked()) << f.art;
        EXPECT_EQ(d.fvondateTimeEdit->isEnabled(), f.felder) << f.art;
        EXPECT_EQ(d.fbisdateTimeEdit->isEnabled(), f.felder) << f.art;
        EXPECT_EQ(d.fgruppezeitfenster->isEnabled(), f.fenster) << f.art;
        // The stored range is shown in every mode, even where the fields are disabled.
        EXPECT_EQ(d.fvondateTimeEdit->dateTime(), QDateTime(QDate(2023, 3, 2), QTime(4, 5, 6)));
        EXPECT_EQ(d.fbisdateTimeEdit->dateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 0, 0)));
    }
    // A stored month count outside 1 to 12 is shown clamped.
    for (const auto& [gespeichert, gezeigt] : {std::pair<unsigned, int>{0, 1}, {20, 12}, {7, 7}}) {
        setze_aw_stoerungsfilter_monate(gespeichert);
        CAWStoerungsfilter d(nullptr, "egal");
        EXPECT_EQ(d.fmonatespinBox->value(), gezeigt);
    }
}

TEST_F(AWFilterDialog, SichernSchreibtAlleSechsAuchBeiAnderemModus)
{
    // 20 is outside the spin box range, so the dialog shows 12. The test leaves the spin box
    // alone, and saving then replaces the stored 20 with the shown 12.
    setze_aw_stoerungsfilter_monate(20);
    CAWStoerungsfilter d(nullptr, "egal");
    // Without showing the dialog first, the later check that saving has closed it would pass
    // trivially.
    d.show();
    d.fzeitfensterButton->click();
    EXPECT_TRUE(d.fgruppezeitfenster->isEnabled());
    EXPECT_FALSE(d.fvondateTimeEdit->isEnabled());
    d.cBmonate_zukunft->setChecked(false);
    d.ffiltercheck->setChecked(false);
    // The field is disabled in this mode but can still be set from code, which proves that saving
    // does not skip the inputs of the other mode. The 789 milliseconds are lost, as the stored
    // text ends at the seconds.
    d.fvondateTimeEdit->setDateTime(QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6, 789)));
    d.fbisdateTimeEdit->setDateTime(QDateTime(QDate(2020, 11, 12), QTime(13, 14, 15)));
    d.buttonSave->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(gib_aw_stoerungsfilter_aktiv());
    EXPECT_EQ(gib_aw_stoerungsfilter_auswahlart(), 2u);
    EXPECT_EQ(gib_aw_stoerungsfilter_monate(), 12u);
    EXPECT_FALSE(gib_aw_stoerungsfilter_zukuenftige());
    // The range, start after end, stored unchanged.
    EXPECT_EQ(gib_sv_abwasserfilter_zeitbereich_von().gib_wert(), "03.02.2021 04:05:06");
    EXPECT_EQ(gib_sv_abwasserfilter_zeitbereich_bis().gib_wert(), "12.11.2020 13:14:15");
    // Off because of the switch, although mode 2 is stored. The reset test below reaches the same
    // answer with the switch on and mode 0.
    EXPECT_TRUE(ist_stoerungsfilter_aus());
}

TEST_F(AWFilterDialog, ZuruecksetzenSpeichertErstMitSichern)
{
    setze_aw_stoerungsfilter_auswahlart(1);
    setze_aw_stoerungsfilter_monate(4);
    setze_bereich("01.01.2022 00:00:00", "31.12.2022 00:00:00");
    {
        CAWStoerungsfilter d(nullptr, "egal");
        // Resetting changes the widgets alone. The edits that follow add further unsaved changes,
        // so that cancelling has several values to discard.
        d.ButtonClear->click();
        EXPECT_TRUE(d.fanzahlalleButton->isChecked());
        EXPECT_FALSE(d.fgruppezeitbereich->isEnabled());
        d.ffiltercheck->setChecked(false);
        d.fmonatespinBox->setValue(9);
        d.ButtonAbbruch->click();
    }
    // This test has not written the switch, so true is its default; the unchecked box was
    // discarded along with the 9 months.
    EXPECT_TRUE(gib_aw_stoerungsfilter_aktiv());
    EXPECT_EQ(gib_aw_stoerungsfilter_auswahlart(), 1u);
    EXPECT_EQ(gib_aw_stoerungsfilter_monate(), 4u);
    EXPECT_EQ(gib_sv_abwasserfilter_zeitbereich_von().gib_wert(), "01.01.2022 00:00:00");
    // Built after the first dialog is gone, it starts again from the stored mode 1. This time the
    // reset is followed by saving, and mode 0 reaches the settings.
    CAWStoerungsfilter d(nullptr, "egal");
    d.ButtonClear->click();
    d.buttonSave->click();
    EXPECT_EQ(gib_aw_stoerungsfilter_auswahlart(), 0u);
    EXPECT_TRUE(gib_aw_stoerungsfilter_aktiv());
    EXPECT_TRUE(ist_stoerungsfilter_aus());
}

TEST_F(AWFilterDialog, StoerungsfilterTexteUndBildschirmfoto)
{
    setze_aw_stoerungsfilter_auswahlart(1);
    CAWStoerungsfilter d(nullptr, "egal");
    // Shown first so that the layout has given the widgets their real sizes before the texts are
    // measured.
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Störungsauswahlfilter"));
    // Enter is meant to trigger buttonFilter; the save button must not take over that role.
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_FALSE(d.buttonSave->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    // Saving an image does not create folders, so the path is made first. An existing folder is no
    // error for mkpath, and a failed one shows up in the save check below.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/aw_stoerungsfilter.png")));
}

// ---- network filter (no sewage database: the rows hold the ids only)

QStringList spalte(const QStandardItemModel* modell, int s)
{
    // Reads the display text through the index, so a cell without data yields an empty string
    // instead of failing. The tests use this for columns that stay blank without a database.
    QStringList werte;
    for (int z = 0; z < modell->rowCount(); ++z) werte << modell->index(z, s).data().toString();
    return werte;
}

TEST_F(AWFilterDialog, NetzfilterBereinigtDieListeBeimOeffnenAuchBeiAbbruch)
{
    setze_aw_netzfilter_text(QStringLiteral("12;;;15;"));
    setze_aw_netzfilter_aktiv(true);
    // Must exist before the dialog, because the message about the missing database is logged while
    // the dialog is being constructed.
    CLogMitschnitt log;
    CAWNetzfilter d(nullptr, "egal");
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_AWNetzfilter"));
    EXPECT_TRUE(d.fNetzfiltercheck->isChecked());
    // Checked before any button is pressed: construction alone has turned "12;;;15;" into "12;15;"
    // and stored it.
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("12;15;"));
    EXPECT_EQ(spalte(d.gib_modell(), 4), (QStringList{QStringLiteral("12"), QStringLiteral("15")}));
    EXPECT_EQ(spalte(d.gib_modell(), 0), (QStringList{QString(), QString()}));
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Datenbank ist nicht verbunden !")).size(), 1);
    // Cancelling discards the changed switch but does not bring back the list as it was before the
    // clean-up.
    d.fNetzfiltercheck->setChecked(false);
    d.ButtonAbbruch->click();
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("12;15;"));
    EXPECT_TRUE(ist_aw_netzfilter_aktiv());
}

TEST_F(AWFilterDialog, NetzfilterSichernSpeichertNurDenSchalter)
{
    // The switch is left at its default, off, so saving has a real change to store while the list
    // must stay as it is.
    setze_aw_netzfilter_text(QStringLiteral("7;"));
    CAWNetzfilter d(nullptr, "egal");
    EXPECT_FALSE(d.fNetzfiltercheck->isChecked());
    d.fNetzfiltercheck->setChecked(true);
    d.buttonSave->click();
    EXPECT_TRUE(ist_aw_netzfilter_aktiv());
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("7;"));
}

TEST_F(AWFilterDialog, EntfernenMarkierterNetzeSchaltetLeerenFilterAb)
{
    setze_aw_netzfilter_text(QStringLiteral("312;45;12;"));
    setze_aw_netzfilter_aktiv(true);
    CAWNetzfilter d(nullptr, "egal");
    d.show();
    ASSERT_EQ(d.gib_modell()->rowCount(), 3);
    // Marked: the rows of 12 and 45 (ascending row texts: 12, 312, 45).
    QItemSelectionModel* auswahl = d.netzView->selectionModel();
    for (int z = 0; z < 3; ++z) {
        // Rows are found by the id in column 4, not by position. In text order 312 lies between
        // the two marked rows, so the removal has to cope with a gap in the selection.
        const QString id = d.netzView->model()->index(z, 4).data().toString();
        if (id != QStringLiteral("312"))
            auswahl->select(d.netzView->model()->index(z, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Removal is stored at once, without the save button. One network is left, so the filter stays
    // on.
    d.ButtonClear->click();
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("312;"));
    EXPECT_TRUE(ist_aw_netzfilter_aktiv());
    EXPECT_EQ(spalte(d.gib_modell(), 4), QStringList{QStringLiteral("312")});

    // Marks the last remaining row. Emptying the list must clear both the check box and the stored
    // switch.
    d.netzView->selectAll();
    d.ButtonClear->click();
    EXPECT_EQ(gib_aw_netzfilter_text(), QString());
    EXPECT_FALSE(d.fNetzfiltercheck->isChecked());
    EXPECT_FALSE(ist_aw_netzfilter_aktiv());
}

TEST_F(AWFilterDialog, EntfernenOhneMarkierungMeldetUndAendertNichts)
{
    setze_aw_netzfilter_text(QStringLiteral("5;"));
    CAWNetzfilter d(nullptr, "egal");
    d.show();
    QString text;
    // The click below blocks in the message box's own event loop, so the answer has to be queued
    // beforehand. The timer fires inside that loop, copies the text and closes the box; text
    // outlives the lambda because the click returns after that.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->buttons().first()->click();
        }
    });
    d.ButtonClear->click();
    // If no message box had appeared, text would still be empty and this check would fail.
    EXPECT_EQ(text, QStringLiteral("Kein Netz ausgewählt !"));
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("5;"));
}

TEST_F(AWFilterDialog, NetzfilterTexteUndBildschirmfoto)
{
    // Two ids give the table some rows for the picture; their other columns depend on a database
    // that is not connected here.
    setze_aw_netzfilter_text(QStringLiteral("12;15;"));
    CAWNetzfilter d(nullptr, "egal");
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzauswahlfilter"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/aw_netzfilter.png")));
}

}  // namespace
