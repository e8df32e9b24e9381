// The water filter dialogs and the copy wizard: the fault filter filled from
// each mode with the groups following it, "Sichern", "Filter zurücksetzen"
// and "Abbruch"; the network filter's cleaned list, its rows without a
// database and against one, "Netzauswahl" dropping stale ids only after the
// networks were read; the wizard's single year page; the module's hooks.
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/db/wasser_filter_testhilfen.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"

#include "wasser/model/registrierung_wasser.h"
#include "wasser/navigation/cwassernetzfilter.h"
#include "wasser/navigation/cwasserstoerungsfilter.h"
#include "wasser/navigation/cwasserwiz.h"
#include "wasser/navigation/wasser_navigation_registrierung.h"
#include "wasser/wasser_formular_dienste.h"
#include "wasser/model/wasser_zugriffe.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orvesta::test;

namespace {

class WasserFilterDialog : public ImTempVerzeichnis {
protected:
    // The dialogs read and write registered settings, so registration comes before each test body.
    void SetUp() override { registriere_wasser_einstellungen(); }
    CWasserFilterZurueck fzurueck;
};

// Collects the displayed texts of column s from the first row to the last, so that a whole column
// can be compared at once.
QStringList spalte(const QStandardItemModel* modell, int s)
{
    QStringList werte;
    for (int z = 0; z < modell->rowCount(); ++z) werte << modell->index(z, s).data().toString();
    return werte;
}

// Rejects the next modal dialog (the network selection) once it shows.
void schliesse_auswahl()
{
    // The selection dialog runs its own event loop and blocks the caller, so the rejection has to
    // be queued before the dialog is opened. The timer fires once inside that loop; if the active
    // modal window is not a dialog by then, nothing is rejected.
    QTimer::singleShot(50, [] {
        if (auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget())) fenster->reject();
    });
}

void speichere_bild(QWidget* w, const char* name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    // A picture that cannot be written fails the calling test, but lets it run on.
    EXPECT_TRUE(w->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/%1.png").arg(QLatin1String(name))));
}

TEST_F(WasserFilterDialog, StoerungsfilterFuelltSichJeAuswahlart)
{
    const struct {
        unsigned art;
        // A pointer to member names the radio button expected for each mode, so one loop can check
        // a different button of every new dialog.
        QRadioButton* CSektorStoerungsfilter::*knopf;
        bool bereich;
        bool fenster;
    } faelle[] = {{0, &CSektorStoerungsfilter::fanzahlalleButton, false, false},
                  {1, &CSektorStoerungsfilter::fzeitbereichButton, true, false},
                  {2, &CSektorStoerungsfilter::fzeitfensterButton, false, true},
                  {7, &CSektorStoerungsfilter::fanzahlalleButton, false, false}};
    // The limits are stored as text in the form day.month.year and time. They are filled into the
    // editors in every mode, even where the group around them is disabled.
    setze_wasserfilter_von(QStringLiteral("02.03.2023 04:05:06"));
    setze_wasserfilter_bis(QStringLiteral("31.12.2023 23:00:00"));
    for (const auto& f : faelle) {
        // Set before the dialog is built, which reads the mode while it is constructed. The
        // unknown mode 7 falls back to the button for all faults, like 0.
        setze_wasserfilter_auswahlart(f.art);
        CWasserStoerungsfilter d(nullptr, QStringLiteral("WasserStörungsfilter"));
        // The object name is formed from the name passed in: it gets the prefix ui_, and the
        // umlaut is written as oe.
        EXPECT_EQ(d.objectName(), QStringLiteral("ui_WasserStoerungsfilter"));
        EXPECT_TRUE((d.*f.knopf)->isChecked()) << f.art;
        // Each group is enabled exactly in its own mode.
        EXPECT_EQ(d.fgruppezeitbereich->isEnabled(), f.bereich) << f.art;
        EXPECT_EQ(d.fgruppezeitfenster->isEnabled(), f.fenster) << f.art;
        EXPECT_EQ(d.fvondateTimeEdit->isEnabled(), f.bereich) << f.art;
        EXPECT_EQ(d.fvondateTimeEdit->dateTime(), QDateTime(QDate(2023, 3, 2), QTime(4, 5, 6)));
        EXPECT_EQ(d.fbisdateTimeEdit->dateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 0, 0)));
    }
}

TEST_F(WasserFilterDialog, SichernSchreibtAlleWerte)
{
    CWasserStoerungsfilter d(nullptr);
    d.show();
    // Clicking the button for the time window is what selects mode 2, the value expected after
    // saving.
    d.fzeitfensterButton->click();
    d.fmonatespinBox->setValue(4);
    d.cBmonate_zukunft->setChecked(false);
    // The start lies in February 2021 and the end in November 2020. The dialog neither swaps nor
    // rejects them, and the 789 milliseconds have no place in the stored text.
    d.fvondateTimeEdit->setDateTime(QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6, 789)));
    d.fbisdateTimeEdit->setDateTime(QDateTime(QDate(2020, 11, 12), QTime(13, 14, 15)));
    d.buttonSave->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gib_wasserfilter_auswahlart(), 2u);
    EXPECT_EQ(gib_wasserfilter_monate(), 4u);
    EXPECT_FALSE(gib_wasserfilter_zukuenftige());
    // Milliseconds dropped; a start after the end stored as entered.
    EXPECT_EQ(gib_sv_wasserfilter_zeitbereich_von().gib_wert(), "03.02.2021 04:05:06");
    EXPECT_EQ(gib_sv_wasserfilter_zeitbereich_bis().gib_wert(), "12.11.2020 13:14:15");
    EXPECT_FALSE(ist_wasserfilter_aus());
}

TEST_F(WasserFilterDialog, ZuruecksetzenUndAbbruchLassenDieWerte)
{
    setze_wasserfilter_auswahlart(1);
    setze_wasserfilter_monate(4);
    {
        CWasserStoerungsfilter d(nullptr);
        // Resetting changes the widgets alone. The stored mode 1 is still there after "Abbruch",
        // and so is the active filter that was unticked here.
        d.ButtonClear->click();
        EXPECT_TRUE(d.fanzahlalleButton->isChecked());
        d.ffiltercheck->setChecked(false);
        d.ButtonAbbruch->click();
    }
    EXPECT_TRUE(gib_wasserfilter_aktiv());
    EXPECT_EQ(gib_wasserfilter_auswahlart(), 1u);
    CWasserStoerungsfilter d(nullptr);
    d.ButtonClear->click();
    // Only saving makes the reset count: the mode becomes 0 and the filter is off, whereas the
    // number of months keeps its 4.
    d.buttonSave->click();
    EXPECT_EQ(gib_wasserfilter_auswahlart(), 0u);
    EXPECT_EQ(gib_wasserfilter_monate(), 4u);
    EXPECT_TRUE(ist_wasserfilter_aus());
}

TEST_F(WasserFilterDialog, StoerungsfilterTexteUndBildschirmfoto)
{
    setze_wasserfilter_auswahlart(1);
    CWasserStoerungsfilter d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Störungsauswahlfilter"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    speichere_bild(&d, "wasser_stoerungsfilter");
}

TEST_F(WasserFilterDialog, NetzfilterBereinigtUndAbbruchStelltWiederHer)
{
    setze_wassernetzfilter_netze(QStringLiteral(";;12;;;17;"));
    setze_wassernetzfilter_aktiv(true);
    CLogMitschnitt log;
    // Building the dialog already cleans the stored list: repeated separators are dropped and one
    // leading separator remains, so ";;12;;;17;" becomes ";12;17;".
    CWasserNetzfilter d(nullptr, QStringLiteral("WasserNetzfilter"));
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_WasserNetzfilter"));
    EXPECT_TRUE(d.fNetzfiltercheck->isChecked());
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral(";12;17;"));
    EXPECT_EQ(gib_wassernetzfilter_netzids(), (std::set<int>{12, 17}));
    // Without a database each chosen id is a row of its own.
    EXPECT_EQ(spalte(d.gib_modell(), 4), (QStringList{QStringLiteral("12"), QStringLiteral("17")}));
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Datenbank ist nicht verbunden !")).size(), 1);
    // Changes the stored list behind the open dialog. "Abbruch" must undo this too and goes back
    // to the cleaned list, not to the text stored before the dialog was built.
    fuege_wassernetzfilter_netz_hinzu(QStringLiteral("7"));
    d.fNetzfiltercheck->setChecked(false);
    d.ButtonAbbruch->click();
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral(";12;17;"));
    EXPECT_TRUE(ist_netzfilter_aktiv());
}

TEST_F(WasserFilterDialog, NetzauswahlOhneDatenbankBehaeltDieListe)
{
    // Without a database it cannot be known which ids are gone. Both stay, and the text is left
    // exactly as it was.
    setze_wassernetzfilter_netze(QStringLiteral("12;40;"));
    CWasserNetzfilter d(nullptr);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral("12;40;"));
}

TEST_F(WasserFilterDialog, LetztesNetzEntferntSchaltetDenFilterAb)
{
    setze_wassernetzfilter_netze(QStringLiteral("12;"));
    setze_wassernetzfilter_aktiv(true);
    CWasserNetzfilter d(nullptr);
    d.show();
    d.netzView->selectAll();
    // Removing the selected rows takes effect in the settings at once, before anything is saved.
    // As no network is left, the filter is switched off along with it.
    d.ButtonClear->click();
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QString());
    EXPECT_FALSE(ist_netzfilter_aktiv());
    // "Abbruch" puts both back.
    d.ButtonAbbruch->click();
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral("12;"));
    EXPECT_TRUE(ist_netzfilter_aktiv());
}

TEST_F(WasserFilterDialog, NetzfilterTexteUndBildschirmfoto)
{
    setze_wassernetzfilter_netze(QStringLiteral("12;15;"));
    CWasserNetzfilter d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzauswahlfilter"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    speichere_bild(&d, "wasser_netzfilter");
}

TEST_F(WasserFilterDialog, KopierassistentEineSeiteMitDemJahr)
{
    CLogMitschnitt log;
    // The nearest values outside the permitted range of 300 to 399. The wizard can still be
    // constructed, but reports that it is not ready, which callers have to ask for.
    for (int art : {299, 400}) {
        CWasserWiz wiz(nullptr, {}, art);
        EXPECT_FALSE(wiz.ist_bereit()) << art;
    }
    EXPECT_TRUE(log.zeilen.join('\n').contains(
        QStringLiteral("CWasserWiz: ungültige Art-Kennziffer (299)! Zulässig (300 - 399)")));

    registriere_wasser_navigation();
    ASSERT_TRUE(gib_wasser_wiz());
    // The hook returns a pointer to the general wizard class, owned by the caller; the cast then
    // shows that the water wizard stands behind it.
    std::unique_ptr<CCMeldungWiz> basis(gib_wasser_wiz()(nullptr, CWasserWiz::ART_KOPIEREN));
    auto* wiz = dynamic_cast<CWasserWiz*>(basis.get());
    ASSERT_NE(wiz, nullptr);
    EXPECT_TRUE(wiz->ist_bereit());
    // The visibility checks below need a shown wizard, because a widget in a hidden window does
    // not count as visible.
    wiz->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(wiz->objectName(), QStringLiteral("CWasserWiz"));
    EXPECT_EQ(wiz->windowTitle(), QStringLiteral("Wasser-Netzdaten Kopieren"));
    EXPECT_EQ(wiz->buttonText(QWizard::FinishButton), QStringLiteral("Kopieren"));
    EXPECT_EQ(wiz->gib_jahr(), QDate::currentDate().year());
    EXPECT_EQ(wiz->pageIds().size(), 1);
    auto* spinn = wiz->findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"));
    auto* betreiber = wiz->findChild<QWidget*>(QStringLiteral("fEVUCombo"));
    ASSERT_TRUE(spinn && betreiber);
    EXPECT_TRUE(spinn->isVisible());
    // The operator box exists in the form but is hidden for copying, so it has to be found first
    // and then checked for visibility.
    EXPECT_FALSE(betreiber->isVisible());
    EXPECT_EQ(spinn->minimum(), 1994);
    EXPECT_EQ(spinn->maximum(), 2050);
    spinn->setValue(2030);
    // A second change right after the first shows that gib_jahr() follows the spin box and does
    // not stay at the first value chosen.
    spinn->setValue(2031);
    EXPECT_EQ(wiz->gib_jahr(), 2031);
    EXPECT_TRUE(pruefe_texte_passen(wiz));
    speichere_bild(wiz, "wasser_netze_vorjahr");
}

TEST_F(WasserFilterDialog, HooksOeffnenDieFilterNichtModal)
{
    registriere_wasser_navigation();
    QMainWindow fenster;
    ASSERT_TRUE(gib_wasser_stoerungsfilter() && gib_wasser_netzfilter() && gib_wasser_datendock_fabrik());
    // The hooks create the dialogs, show them without blocking and return them. The main window is
    // their parent and deletes them at the end of the test.
    QWidget* stoerung = gib_wasser_stoerungsfilter()(&fenster);
    QWidget* netz = gib_wasser_netzfilter()(&fenster);
    EXPECT_TRUE(dynamic_cast<CWasserStoerungsfilter*>(stoerung));
    EXPECT_TRUE(dynamic_cast<CWasserNetzfilter*>(netz));
    EXPECT_EQ(stoerung->parent(), &fenster);
    EXPECT_FALSE(stoerung->isModal());
    // The hook leaves the plain name on the dialog, without the ui_ prefix seen when the dialog is
    // constructed directly.
    EXPECT_EQ(netz->objectName(), QStringLiteral("WasserNetzfilter"));
    EXPECT_TRUE(stoerung->isVisible());
    // Declared after the main window, so the dock is destroyed first and leaves its parent before
    // the parent deletes its children.
    std::unique_ptr<CWasserDatenDock> dock(gib_wasser_datendock_fabrik()(&fenster));
    EXPECT_EQ(dock->gib_tab(), 99999999);
}

// ---- network filter against a database

class WasserNetzfilterDb : public WasserDbTest {
protected:
    void SetUp() override
    {
        WasserDbTest::SetUp();
        // A failed assertion or a skip in the base class only ends that function. Without this
        // check the lines below would use the session fs although it may not have been set up.
        if (HasFatalFailure() || IsSkipped()) return;
        registriere_wasser_einstellungen();
        setze_wasserfilter_zurueck();
        // The blanks around the operator are deliberate test data; the row text is expected to
        // show E1 without them.
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral(" E1 "), QStringLiteral("N1")));
        ASSERT_TRUE(fs->netz(12, 2023, QStringLiteral("E2"), QStringLiteral("")));
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='Ost' WHERE %3=3")
                                .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_s_netzname),
                                     fs->spalte(e_t_wassernetze, e_wn_r_id))));
        // A network without year is neither shown nor offered.
        ASSERT_TRUE(fs->sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (20,'N9')")
                                .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_r_id),
                                     fs->spalte(e_t_wassernetze, e_wn_s_netz_nr))));
    }
    void TearDown() override
    {
        // The filter settings outlive the test, so they are reset here as well as at the start.
        setze_wasserfilter_zurueck();
        WasserDbTest::TearDown();
    }
};

TEST_P(WasserNetzfilterDb, ZeilentexteDerNetztabelle)
{
    std::set<int> ids;
    std::set<CQString> alle;
    // With true as second argument the id set is an output and receives the ids found in the
    // table. It includes 20, the network without a year, although that one gets no row.
    EXPECT_TRUE(CWasserNetzfilter::gib_netz_liste(alle, true, ids));
    EXPECT_EQ(ids, (std::set<int>{3, 12, 20}));
    // A row text holds year, operator, network number, name and id, separated by semicolons.
    // Network 12 has the operator E2 but an empty network number, and its row leaves the three
    // middle fields empty.
    EXPECT_EQ(alle, (std::set<CQString>{CQString("2023;;;;12"), CQString("2024;E1;N1;Ost;3")}));
    // With false the set is an input that limits the rows to the ids in it. The unknown id 99 adds
    // no row and is no error.
    std::set<int> nur{12, 99};
    std::set<CQString> zeilen;
    EXPECT_TRUE(CWasserNetzfilter::gib_netz_liste(zeilen, false, nur));
    EXPECT_EQ(zeilen, std::set<CQString>{CQString("2023;;;;12")});
}

TEST_P(WasserNetzfilterDb, NetzauswahlEntferntNurVerschwundeneNetze)
{
    setze_wassernetzfilter_netze(QStringLiteral("12;77;20;3;"));
    CWasserNetzfilter d(nullptr);
    // Of the four chosen ids, 3 and 12 are shown. 20 has no year and 77 is not in the table.
    EXPECT_EQ(d.gib_modell()->rowCount(), 2);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    // 77 is dropped because the table was read and does not contain it. 20 stays although it is
    // not shown, since its network still exists. The list is written back in ascending order.
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral("3;12;20;"));
}

TEST_P(WasserNetzfilterDb, FehlgeschlageneAbfrageBehaeltDieListe)
{
    setze_wassernetzfilter_netze(QStringLiteral("3;77;"));
    // Dropping the table makes the query fail while the connection stands. That must not look like
    // a table without networks, or every chosen id would be taken for a vanished one.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    std::set<int> ids;
    std::set<CQString> zeilen;
    CLogMitschnitt log;
    EXPECT_FALSE(CWasserNetzfilter::gib_netz_liste(zeilen, true, ids));
    EXPECT_TRUE(zeilen.empty());
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Fehler beim Zugriff auf Netzdaten")).size(), 1);
    CWasserNetzfilter d(nullptr);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    // 77 would have been removed after a successful read, so its presence shows that the failed
    // read left the list alone.
    EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QStringLiteral("3;77;"));
}

WASSER_DB_TESTS(WasserNetzfilterDb);

}  // namespace
