// The water maintenance page in a real user administration
// window: its tabs and counts, the lock lists, the rights page, and the
// removal of the topmost selected lock, refused without the administrator
// right.
#include "wasser/cwasserverwaltung.h"

#include "wasser/cwasserrechte.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include "foundation/db/ccdatabase.h"

#include "foundation/shell/cqtableview.h"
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

namespace orvesta::test {
namespace {

class WasserVerwaltung : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Boxes of the user administration window are closed and kept.
        QObject::connect(&fschliesser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                fboxtexte << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        fschliesser.start(5);
        ASSERT_TRUE(fdb.ist_bereit());
        ASSERT_TRUE(verbinde_wasser_db());
    }
    void TearDown() override
    {
        fverwaltung.reset();
        ffenster.reset();
    }
    void baue()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<CWasserVerwaltung>(&fhaupt);
        ASSERT_TRUE(fverwaltung->gib_form());
    }
    Ui_SektorWartung& form() const { return *fverwaltung->gib_form(); }
    int gesperrte_netze() const
    {
        int anzahl = -1;
        gib_wasser_datenbank()->CountLocksNetz(false, anzahl);
        return anzahl;
    }
    void zeige_netzreiter()
    {
        // The network table is filled when its tab becomes current.
        form().tab_subwartung->setCurrentIndex(2);
        form().tab_subwartung->setCurrentIndex(0);
    }

    TempArbeitsverzeichnis fverz;
    QTimer fschliesser;
    QStringList fboxtexte;
    CWasserVerbindungsDb fdb{EWasserArt::SQLite};
    QMainWindow fhaupt;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CWasserVerwaltung> fverwaltung;
};

TEST_F(WasserVerwaltung, ReiterZahlenRechteseiteUndBild)
{
    ASSERT_TRUE(wasser_sperre_zeile(true, 1, QStringLiteral("berta")));
    ASSERT_TRUE(wasser_sperre_zeile(false, 7, QStringLiteral("carl")));
    baue();
    QTabWidget* sparten = ffenster->gib_wartungs_tabwidget();
    const int index = sparten->indexOf(fverwaltung->gib_seite());
    EXPECT_EQ(sparten->tabText(index), QStringLiteral("Wasser"));
    EXPECT_EQ(fverwaltung->gib_seite()->windowTitle(), QStringLiteral("Wasser_Wartung"));
    QStringList reiter;
    for (int i = 0; i < form().tab_subwartung->count(); ++i)
        reiter << form().tab_subwartung->tabText(i);
    EXPECT_EQ(reiter, (QStringList{"Gelockte Netze", "Gelockte Ereignisse", "Daten"}));
    EXPECT_EQ(form().tab_subwartung->currentWidget(), form().tab_lock_stoe);
    // The rights page waits hidden; the protocol is off by default.
    ASSERT_NE(fverwaltung->gib_rechte(), nullptr);
    EXPECT_EQ(fverwaltung->gib_rechte()->objectName(), QStringLiteral("netze"));
    EXPECT_FALSE(fverwaltung->gib_rechte()->isVisible());
    EXPECT_EQ(fverwaltung->gib_protokoll(), nullptr);

    // Every user's locks are counted when the page becomes current.
    fverwaltung->slotWartungChanged(index);
    EXPECT_EQ(form().anz_lock_netz->text(), QStringLiteral("1"));
    EXPECT_EQ(form().anz_lock_stoe->text(), QStringLiteral("1"));
    EXPECT_EQ(form().listViewNetze->model()->columnCount(), 7);
    EXPECT_EQ(form().listViewStoer->model()->columnCount(), 8);
    EXPECT_EQ(form().listViewNetze->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Druckstufe"));
    EXPECT_EQ(form().listViewStoer->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Netznummer"));
    zeige_netzreiter();
    EXPECT_EQ(form().listViewNetze->model()->rowCount(), 1);
    form().tab_subwartung->setCurrentIndex(1);
    ASSERT_EQ(form().listViewStoer->model()->rowCount(), 1);
    EXPECT_EQ(form().listViewStoer->gib_zellwert(0, 1).toString(), QStringLiteral("carl"));
    form().tab_subwartung->setCurrentIndex(2);
    EXPECT_TRUE(form().tab_daten->isEnabled());

    trenne_wasser_db();
    fverwaltung->slotWartungChanged(index);
    EXPECT_EQ(form().anz_lock_netz->text(), QStringLiteral("-"));
    EXPECT_EQ(form().anz_lock_stoe->text(), QStringLiteral("-"));
    EXPECT_FALSE(form().tl_lock_netz->isEnabled());
    form().tab_subwartung->setCurrentIndex(0);
    form().tab_subwartung->setCurrentIndex(2);
    EXPECT_FALSE(form().tab_daten->isEnabled());

    QDialog* seite = fverwaltung->gib_seite();
    seite->resize(640, 420);
    EXPECT_TRUE(pruefe_texte_passen(seite));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    EXPECT_TRUE(seite->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_wartung.png")));
}

TEST_F(WasserVerwaltung, NurDieObersteGewaehlteSperreWirdEntferntUndNurVomAdministrator)
{
    for (int id : {1, 2, 3})
        ASSERT_TRUE(wasser_sperre_zeile(true, id, QStringLiteral("berta")));
    baue();
    zeige_netzreiter();
    CQTableView* tabelle = form().listViewNetze;
    ASSERT_EQ(tabelle->model()->rowCount(), 3);
    const auto waehle_alle = [&] {
        for (int zeile = 0; zeile < 3; ++zeile)
            tabelle->selectionModel()->select(tabelle->model()->index(zeile, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        fverwaltung->slot_tabrowSelected(tabelle->model()->index(1, 0));
        EXPECT_EQ(fverwaltung->gib_gewaehlte_tabelle(), tabelle);
    };
    {
        CSektorTestAdministrator rechte(false);
        fboxtexte.clear();
        waehle_alle();
        fverwaltung->slot_deleteLock();
        EXPECT_EQ(fboxtexte, QStringList{QStringLiteral("Funktion nur für Administratoren verfügbar.")});
        EXPECT_EQ(gesperrte_netze(), 3);
        EXPECT_EQ(fverwaltung->gib_gewaehlte_tabelle(), nullptr);
    }
    CSektorTestAdministrator rechte(true);
    waehle_alle();
    const QString oberste = tabelle->gib_zellwert(0, 0).toString();
    fverwaltung->slot_deleteLock();
    EXPECT_EQ(gesperrte_netze(), 2);
    ASSERT_EQ(tabelle->model()->rowCount(), 2);
    for (int zeile = 0; zeile < 2; ++zeile)
        EXPECT_NE(tabelle->gib_zellwert(zeile, 0).toString(), oberste);
    // Without a table clicked nothing is removed.
    fverwaltung->slot_deleteLock();
    EXPECT_EQ(gesperrte_netze(), 2);
}

TEST_F(WasserVerwaltung, FehlgeschlageneEntfernungMeldetKeinEntfernt)
{
    ASSERT_TRUE(wasser_sperre_zeile(true, 1, QStringLiteral("berta")));
    baue();
    zeige_netzreiter();
    CQTableView* tabelle = form().listViewNetze;
    ASSERT_EQ(tabelle->model()->rowCount(), 1);
    tabelle->selectRow(0);
    fverwaltung->slot_tabrowSelected(tabelle->model()->index(0, 0));
    CSektorTestAdministrator rechte(true);
    // The connection is gone before the removal: the lock stays.
    gib_wasser_verbindung()->schliesse_datenbank();
    CLogMitschnitt mitschnitt;
    fverwaltung->slot_deleteLock();
    const QString log = mitschnitt.zeilen.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QStringLiteral("gelockt von 'berta') entfernt"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR|Lock Netz (ID=1, gelockt von 'berta') konnte nicht entfernt werden")))
        << log.toStdString();
}

TEST(WasserVerwaltungOhneFenster, OhneVerwaltungsfensterEntstehtKeineSeite)
{
    QMainWindow haupt;
    CWasserVerwaltung verwaltung(&haupt);
    EXPECT_EQ(verwaltung.gib_seite(), nullptr);
    EXPECT_EQ(verwaltung.gib_rechte(), nullptr);
    verwaltung.slot_deleteLock();
}

}  // namespace
}  // namespace orvesta::test
