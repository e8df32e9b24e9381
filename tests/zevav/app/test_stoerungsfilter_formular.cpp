// The fault selection filter form: widget tree, initial states, texts of
// pages that were removed, the default button.
#include "zevav/app/stoerungsfilter_formular.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Builds the filter form on plain QDialogs through setupUi and checks what a user meets before any
// input: names, tab order, checked buttons, selection modes and the reaction to Return. Each test
// makes its own dialog and Ui_Stoerungsfilter, so no state passes from one test to the next.
// setupUi has to run before a widget member is read; retranslateUi may follow later on the same
// dialog, even after pages were taken out. The helper below collects the tab captions in index
// order so that the whole row is compared at once.
QStringList reitertexte(const QTabWidget* reiter)
{
    QStringList texte;
    for (int i = 0; i < reiter->count(); ++i) texte << reiter->tabText(i);
    return texte;
}

TEST(StoerungsfilterFormular, NameNurWennDerDialogKeinenHat)
{
    QDialog ohne;
    Ui_Stoerungsfilter a;
    a.setupUi(&ohne);
    EXPECT_EQ(ohne.objectName(), QStringLiteral("Stoerungsfilter"));
    EXPECT_EQ(ohne.windowTitle(), QString::fromUtf8("Störungsauswahlfilter"));
    EXPECT_EQ(ohne.size(), QSize(826, 714));
    EXPECT_TRUE(ohne.isSizeGripEnabled());

    // A name set before setupUi has to survive it: code that looks the dialog up by its own name
    // would otherwise no longer find it.
    QDialog mit;
    mit.setObjectName(QStringLiteral("eigener"));
    Ui_Stoerungsfilter b;
    b.setupUi(&mit);
    EXPECT_EQ(mit.objectName(), QStringLiteral("eigener"));
}

TEST(StoerungsfilterFormular, ZwoelfSeitenInReihenfolgeUndSeiteAusfallart)
{
    QDialog d;
    Ui_Stoerungsfilter ui;
    ui.setupUi(&d);
    // Splitting at '|' gives twelve entries, compared as one list, so a missing, additional or
    // swapped caption fails here.
    EXPECT_EQ(reitertexte(ui.tabWidget),
              QString::fromUtf8("Störungsbeginn|Störungsanlass|Störungsauswirkung|Fehlerart|Fehlerort|"
                                "Spannungsgruppe|Ausfallart|Sonstiges|MORBRIN|Status|RUSKEL|PLONDREK")
                  .split('|'));
    const char* seiten[] = {"beginn",  "anlass",    "auswirkung",  "fehlerart", "fehlerort",  "spannung",
                            "ausfallart", "sonstiges", "MORBRINPage", "status", "RUSKELPage", "PLONDREKPage"};
    // Captions do not prove that the right page lies behind them, so the object names are compared
    // at the same positions; the streamed i names the failing index.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ui.tabWidget->widget(i)->objectName(), QString::fromLatin1(seiten[i])) << i;
    // Tab indices start at 0, so 6 is the seventh caption, "Ausfallart".
    EXPECT_EQ(ui.tabWidget->currentIndex(), 6);
}

TEST(StoerungsfilterFormular, AnfangszustandDerKnoepfeUndListen)
{
    QDialog d;
    Ui_Stoerungsfilter ui;
    ui.setupUi(&d);
    EXPECT_TRUE(ui.fanzahlalleButton->isChecked());
    EXPECT_FALSE(ui.fzeitbereichButton->isChecked());
    EXPECT_FALSE(ui.fzeitfensterButton->isChecked());
    // These buttons are all checked at once, so they must sit in separate exclusive groups; in a
    // shared one, checking the next would clear the one before.
    for (QRadioButton* k : {ui.fschaedenalleButton, ui.fVUalleButton, ui.fSFalleButton, ui.fVDNalleButton,
                            ui.fHGalleButton, ui.fNBalleButton, ui.fstatusalleButton})
        EXPECT_TRUE(k->isChecked()) << k->objectName().toStdString();
    for (QRadioButton* k : {ui.fstatusfehlerButton, ui.fstatusformalokButton, ui.fstatusokButton})
        EXPECT_FALSE(k->isChecked()) << k->objectName().toStdString();
    for (QCheckBox* k : {ui.ffiltercheck, ui.fanlassallecheckBox, ui.fauswirkungallecheckBox, ui.ffartallecheckBox,
                         ui.ffortallecheckBox, ui.fspgallecheckBox, ui.fausfallallecheckBox, ui.fMSallecheckBox,
                         ui.fgemeindeallecheckBox, ui.fortallecheckBox, ui.fstrasseallecheckBox, ui.cBOrgalle,
                         ui.cBMSalle, ui.cBOrt, ui.cBmonate_zukunft})
        EXPECT_FALSE(k->isChecked()) << k->objectName().toStdString();
    for (QListWidget* l : {ui.fanlassAlistBox, ui.fanlassBlistBox, ui.fauswirkunglistBox, ui.ffartlistBox,
                           ui.fortAlistBox, ui.fortBlistBox, ui.fortStlistBox, ui.fortIsolistBox, ui.fortLalistBox,
                           ui.fspglistBox, ui.fausfalllistBox})
        EXPECT_EQ(l->selectionMode(), QAbstractItemView::MultiSelection) << l->objectName().toStdString();
    // QSpinBox clamps to its range: setting 0 gives 1 and setting 13 gives 12.
    EXPECT_EQ(ui.fmonatespinBox->minimum(), 1);
    EXPECT_EQ(ui.fmonatespinBox->maximum(), 12);
    // The status buttons may be checked together.
    ui.fstatusfehlerButton->setChecked(true);
    EXPECT_TRUE(ui.fstatusalleButton->isChecked());
    // The three-way buttons exclude each other within their group only.
    ui.fVUJaButton->setChecked(true);
    EXPECT_FALSE(ui.fVUalleButton->isChecked());
    EXPECT_TRUE(ui.fschaedenalleButton->isChecked());
}

TEST(StoerungsfilterFormular, NeuUebersetzenNachEntferntenSeiten)
{
    QDialog d;
    Ui_Stoerungsfilter ui;
    ui.setupUi(&d);
    // The index is looked up anew in each pass because a removal shifts the pages behind it:
    // PLONDREKPage starts at 11 and stands at 9 once pages 8 and 10 are gone. removeTab does not
    // delete the page.
    for (QWidget* s : {ui.MORBRINPage, ui.RUSKELPage, ui.PLONDREKPage})
        ui.tabWidget->removeTab(ui.tabWidget->indexOf(s));
    // The foreign caption shows that retranslateUi really writes the text again.
    ui.tabWidget->setTabText(0, QStringLiteral("x"));
    ui.retranslateUi(&d);
    EXPECT_EQ(ui.tabWidget->count(), 9);
    EXPECT_EQ(ui.tabWidget->tabText(0), QString::fromUtf8("Störungsbeginn"));
    // The status page moved from index 9 to 8. Texts assigned by fixed index would put "MORBRIN"
    // here.
    EXPECT_EQ(ui.tabWidget->tabText(8), QStringLiteral("Status"));
    // The controls of a removed page stay addressable.
    EXPECT_EQ(ui.cBOrt->text(), QStringLiteral("Kein Filter"));
    EXPECT_EQ(d.findChild<QTableView*>(QStringLiteral("lVOrttableView")), ui.lVOrttableView);
}

TEST(StoerungsfilterFormular, EingabetasteLoestFilternAus)
{
    QDialog d;
    Ui_Stoerungsfilter ui;
    ui.setupUi(&d);
    EXPECT_TRUE(ui.buttonFilter->isDefault());
    EXPECT_FALSE(ui.buttonSave->isDefault());
    EXPECT_TRUE(ui.buttonSave->shortcut().isEmpty());
    EXPECT_EQ(ui.buttonFilter->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
    // The spies must be connected before the key press, as they count only what is emitted
    // afterwards.
    QSignalSpy filtern(ui.buttonFilter, &QPushButton::clicked);
    QSignalSpy sichern(ui.buttonSave, &QPushButton::clicked);
    d.show();
    // The list is on a page that is hidden until it becomes current, and a hidden widget cannot
    // take the focus.
    ui.tabWidget->setCurrentWidget(ui.anlass);
    ui.fanlassAlistBox->setFocus();
    // The key goes to the list, not to the button. The list leaves Return unhandled, so it travels
    // up to the dialog, which clicks its default button.
    QTest::keyClick(ui.fanlassAlistBox, Qt::Key_Return);
    EXPECT_EQ(filtern.count(), 1);
    EXPECT_EQ(sichern.count(), 0);
}

}  // namespace
