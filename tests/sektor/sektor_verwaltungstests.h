// The maintenance page of a sector in a real user administration window:
// its tabs and counts, the lock lists, the rights page, and the removal of
// the topmost selected lock, refused without the administrator right.
//
// TSektor: the connection functions of sektor_verbindungstests.h and
// Verwaltung (the page's class), sperre_netz(id, anwender) (a locked
// network row), sperre_zeile(netz, id, anwender), sektortext() (the tab),
// wartungstitel(), netzspalten(), stoerungsspalten(), kopfzeilen() (header
// texts checked: network list?, column, text), bildordner().
#pragma once

#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_verbindungs_db.h"
#include "tests/support/formpruefung.h"

#include "foundation/shell/cqtableview.h"
#include "sektor/csektorwartung.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

// A header text of a lock list.
struct SSektorKopfzeile {
    // True checks the header in listViewNetze, false in listViewStoer.
    bool netze;
    // Zero-based column, passed to headerData as the section.
    int spalte;
    // Decoded as UTF-8 before comparing, so umlauts must be stored that way in the sector's list.
    const char* text;
};

// A connected SQLite database; boxes of the user administration window are
// closed and kept.
template <class TSektor>
class CSektorVerwaltungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A modal box blocks the calling slot in its own event loop, where this timer still fires.
        // The handler notes the text and ends the box with Ok, so a test that opens one runs on by
        // itself.
        QObject::connect(&fschliesser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                fboxtexte << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        fschliesser.start(5);
        ASSERT_TRUE(fdb.ist_bereit());
        // The constructor of fdb only prepares the settings; the connection is opened here, before
        // a test inserts its locked rows.
        ASSERT_TRUE(TSektor::verbinde());
    }
    // The page sits in the window's tab widget, so it is released first, then the window, and both
    // before fdb disconnects.
    void TearDown() override
    {
        fverwaltung.reset();
        ffenster.reset();
    }
    // The window must exist before the page is constructed, as a page without one gets no dialog.
    // A test calls this before form(), which dereferences the form checked here.
    void baue()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<typename TSektor::Verwaltung>(&fhaupt);
        ASSERT_TRUE(fverwaltung->gib_form());
    }
    Ui_SektorWartung& form() const { return *fverwaltung->gib_form(); }
    int gesperrte_netze() const
    {
        // Starts at -1 so that a count that was never written cannot pass for a real number of
        // locks.
        int anzahl = -1;
        TSektor::datenbank()->CountLocksNetz(false, anzahl);
        return anzahl;
    }
    // Setting the index that is already current emits no change signal, so the detour over tab 2
    // makes the step to tab 0 a real change, whichever tab was shown.
    void zeige_netzreiter()
    {
        // The network table is filled when its tab becomes current.
        form().tab_subwartung->setCurrentIndex(2);
        form().tab_subwartung->setCurrentIndex(0);
    }

    // Declared before fdb, which puts the description and the SQLite file into the working folder;
    // members are destroyed in reverse, so the connection is closed before the folder goes.
    TempArbeitsverzeichnis fverz;
    QTimer fschliesser;
    // Texts pile up in order of appearance until a test clears them.
    QStringList fboxtexte;
    CSektorVerbindungsDb<TSektor> fdb{ESektorArt::SQLite};
    // Passed to the page's constructor and declared before it, so it outlives the page.
    QMainWindow fhaupt;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<typename TSektor::Verwaltung> fverwaltung;
};

// The cases of every sector's page.
template <class TSektor>
class SektorVerwaltung : public CSektorVerwaltungTest<TSektor> {};

TYPED_TEST_SUITE_P(SektorVerwaltung);

TYPED_TEST_P(SektorVerwaltung, NurDieObersteGewaehlteSperreWirdEntferntUndNurVomAdministrator)
{
    using S = TypeParam;
    for (int id : {1, 2, 3})
        ASSERT_TRUE(S::sperre_netz(id, QStringLiteral("berta")));
    // The fixture's base depends on the template parameter, so its members are only found through
    // this->.
    this->baue();
    this->zeige_netzreiter();
    CQTableView* tabelle = this->form().listViewNetze;
    ASSERT_EQ(tabelle->model()->rowCount(), 3);
    // Selects the rows additively, then reports a click on the middle row. With rows 0 to 2
    // selected and row 1 clicked, a removal of row 0 shows that the selection decides and not the
    // click.
    const auto waehle_alle = [&] {
        for (int zeile = 0; zeile < 3; ++zeile)
            tabelle->selectionModel()->select(tabelle->model()->index(zeile, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        this->fverwaltung->slot_tabrowSelected(tabelle->model()->index(1, 0));
        EXPECT_EQ(this->fverwaltung->gib_gewaehlte_tabelle(), tabelle);
    };
    {
        // User administration is on but the right is missing. The block ends this object before
        // the next one stores the session values to put back.
        CSektorTestAdministrator rechte(false);
        this->fboxtexte.clear();
        waehle_alle();
        this->fverwaltung->slot_deleteLock();
        EXPECT_EQ(this->fboxtexte, QStringList{QStringLiteral("Funktion nur für Administratoren verfügbar.")});
        EXPECT_EQ(this->gesperrte_netze(), 3);
        // The refusal also forgets the chosen table, so the rows have to be chosen again below.
        EXPECT_EQ(this->fverwaltung->gib_gewaehlte_tabelle(), nullptr);
    }
    // Lives to the end of the test, so the last call removes nothing for want of a table and not
    // for want of the right.
    CSektorTestAdministrator rechte(true);
    waehle_alle();
    // Read before the removal, since the row is gone afterwards and the two remaining ones are
    // compared with it.
    const QString oberste = tabelle->gib_zellwert(0, 0).toString();
    this->fverwaltung->slot_deleteLock();
    EXPECT_EQ(this->gesperrte_netze(), 2);
    ASSERT_EQ(tabelle->model()->rowCount(), 2);
    for (int zeile = 0; zeile < 2; ++zeile)
        EXPECT_NE(tabelle->gib_zellwert(zeile, 0).toString(), oberste);
    // Without a table clicked nothing is removed.
    this->fverwaltung->slot_deleteLock();
    EXPECT_EQ(this->gesperrte_netze(), 2);
}

// Every case of the suite has to be named here; the types follow when a sector's program
// instantiates it.
REGISTER_TYPED_TEST_SUITE_P(SektorVerwaltung, NurDieObersteGewaehlteSperreWirdEntferntUndNurVomAdministrator);

// The cases of the pages with a rights page and fault locks.
template <class TSektor>
class SektorVerwaltungMitRechten : public CSektorVerwaltungTest<TSektor> {};

TYPED_TEST_SUITE_P(SektorVerwaltungMitRechten);

TYPED_TEST_P(SektorVerwaltungMitRechten, ReiterZahlenRechteseiteUndBild)
{
    using S = TypeParam;
    // One network lock and one fault lock with different holders, so each counter must show 1 and
    // the holder tells the lists apart.
    ASSERT_TRUE(S::sperre_zeile(true, 1, QStringLiteral("berta")));
    ASSERT_TRUE(S::sperre_zeile(false, 7, QStringLiteral("carl")));
    this->baue();
    auto& verwaltung = *this->fverwaltung;
    Ui_SektorWartung& form = this->form();
    QTabWidget* sparten = this->ffenster->gib_wartungs_tabwidget();
    const int index = sparten->indexOf(verwaltung.gib_seite());
    EXPECT_EQ(sparten->tabText(index), S::sektortext());
    EXPECT_EQ(verwaltung.gib_seite()->windowTitle(), S::wartungstitel());
    QStringList reiter;
    for (int i = 0; i < form.tab_subwartung->count(); ++i)
        reiter << form.tab_subwartung->tabText(i);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(reiter, (QStringList{"Gelockte Netze", "Gelockte Ereignisse", "Daten"}));
    EXPECT_EQ(form.tab_subwartung->currentWidget(), form.tab_lock_stoe);
    // The rights page waits hidden; the protocol is off by default.
    ASSERT_NE(verwaltung.gib_rechte(), nullptr);
    EXPECT_EQ(verwaltung.gib_rechte()->objectName(), QStringLiteral("netze"));
    EXPECT_FALSE(verwaltung.gib_rechte()->isVisible());
    EXPECT_EQ(verwaltung.gib_protokoll(), nullptr);

    // Every user's locks are counted when the page becomes current.
    verwaltung.slotWartungChanged(index);
    EXPECT_EQ(form.anz_lock_netz->text(), QStringLiteral("1"));
    EXPECT_EQ(form.anz_lock_stoe->text(), QStringLiteral("1"));
    EXPECT_EQ(form.listViewNetze->model()->columnCount(), S::netzspalten());
    EXPECT_EQ(form.listViewStoer->model()->columnCount(), S::stoerungsspalten());
    for (const SSektorKopfzeile& kopf : S::kopfzeilen())
        EXPECT_EQ((kopf.netze ? form.listViewNetze : form.listViewStoer)
                      ->model()
                      ->headerData(kopf.spalte, Qt::Horizontal)
                      .toString(),
                  QString::fromUtf8(kopf.text));
    this->zeige_netzreiter();
    EXPECT_EQ(form.listViewNetze->model()->rowCount(), 1);
    // The network tab is current after zeige_netzreiter(), so this is a real change of tab.
    form.tab_subwartung->setCurrentIndex(1);
    ASSERT_EQ(form.listViewStoer->model()->rowCount(), 1);
    EXPECT_EQ(form.listViewStoer->gib_zellwert(0, 1).toString(), QStringLiteral("carl"));
    form.tab_subwartung->setCurrentIndex(2);
    EXPECT_TRUE(form.tab_daten->isEnabled());

    S::trenne();
    // The same call as above, now without a connection: the counters show a dash instead of a
    // number.
    verwaltung.slotWartungChanged(index);
    EXPECT_EQ(form.anz_lock_netz->text(), QStringLiteral("-"));
    EXPECT_EQ(form.anz_lock_stoe->text(), QStringLiteral("-"));
    EXPECT_FALSE(form.tl_lock_netz->isEnabled());
    // Tab 2 is still current from before the disconnect, so it is left and entered again to have
    // its state worked out anew.
    form.tab_subwartung->setCurrentIndex(0);
    form.tab_subwartung->setCurrentIndex(2);
    EXPECT_FALSE(form.tab_daten->isEnabled());

    QDialog* seite = verwaltung.gib_seite();
    seite->resize(640, 420);
    EXPECT_TRUE(pruefe_texte_passen(seite));
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + S::bildordner();
    // The folder must exist, as saving the picture does not create it.
    QDir().mkpath(ordner);
    EXPECT_TRUE(seite->grab().save(ordner + QLatin1Char('/') + S::bildordner() + QStringLiteral("_wartung.png")));
}

REGISTER_TYPED_TEST_SUITE_P(SektorVerwaltungMitRechten, ReiterZahlenRechteseiteUndBild);

// Without a user administration window.
template <class TSektor>
class SektorVerwaltungOhneFenster : public ::testing::Test {};

TYPED_TEST_SUITE_P(SektorVerwaltungOhneFenster);

TYPED_TEST_P(SektorVerwaltungOhneFenster, OhneVerwaltungsfensterEntstehtKeineSeite)
{
    QMainWindow haupt;
    typename TypeParam::Verwaltung verwaltung(&haupt);
    EXPECT_EQ(verwaltung.gib_seite(), nullptr);
    EXPECT_EQ(verwaltung.gib_rechte(), nullptr);
    // Has no expectation of its own: without page and chosen table the call merely has to return.
    verwaltung.slot_deleteLock();
}

REGISTER_TYPED_TEST_SUITE_P(SektorVerwaltungOhneFenster, OhneVerwaltungsfensterEntstehtKeineSeite);

}  // namespace orvesta::test
