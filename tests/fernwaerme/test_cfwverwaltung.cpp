// The district-heating maintenance page in a real user administration
// window: its tabs and counts, the lock lists, the rights page, and the
// removal of the topmost selected lock, refused without the administrator
// right.
#include "fernwaerme/cfwverwaltung.h"

#include "fernwaerme/cfwrechte.h"
#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/formpruefung.h"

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

class FWVerwaltung : public ::testing::Test {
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
        ASSERT_TRUE(verbinde_fw_datenbank());
    }
    void TearDown() override
    {
        fverwaltung.reset();
        ffenster.reset();
    }
    void baue()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<CFWVerwaltung>(&fhaupt);
        ASSERT_TRUE(fverwaltung->gib_form());
    }
    Ui_SektorWartung& form() const { return *fverwaltung->gib_form(); }
    int gesperrte_netze() const
    {
        int anzahl = -1;
        gib_fw_datenbank()->CountLocksNetz(false, anzahl);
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
    CFWVerbindungsDb fdb{EFWArt::SQLite};
    QMainWindow fhaupt;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CFWVerwaltung> fverwaltung;
};

TEST_F(FWVerwaltung, ReiterZahlenRechteseiteUndBild)
{
    ASSERT_TRUE(fw_sperre_zeile(true, 1, QStringLiteral("berta")));
    ASSERT_TRUE(fw_sperre_zeile(false, 7, QStringLiteral("carl")));
    baue();
    QTabWidget* sparten = ffenster->gib_wartungs_tabwidget();
    const int index = sparten->indexOf(fverwaltung->gib_seite());
    EXPECT_EQ(sparten->tabText(index), QStringLiteral("Fernwärme"));
    EXPECT_EQ(fverwaltung->gib_seite()->windowTitle(), QStringLiteral("FW_Wartung"));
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
    EXPECT_EQ(form().listViewNetze->model()->columnCount(), 6);
    EXPECT_EQ(form().listViewStoer->model()->columnCount(), 7);
    zeige_netzreiter();
    EXPECT_EQ(form().listViewNetze->model()->rowCount(), 1);
    form().tab_subwartung->setCurrentIndex(1);
    ASSERT_EQ(form().listViewStoer->model()->rowCount(), 1);
    EXPECT_EQ(form().listViewStoer->gib_zellwert(0, 1).toString(), QStringLiteral("carl"));
    form().tab_subwartung->setCurrentIndex(2);
    EXPECT_TRUE(form().tab_daten->isEnabled());

    trenne_fw_datenbank();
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
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(seite->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_wartung.png")));
}

TEST_F(FWVerwaltung, NurDieObersteGewaehlteSperreWirdEntferntUndNurVomAdministrator)
{
    for (int id : {1, 2, 3})
        ASSERT_TRUE(fw_sperre_zeile(true, id, QStringLiteral("berta")));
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

TEST(FWVerwaltungOhneFenster, OhneVerwaltungsfensterEntstehtKeineSeite)
{
    QMainWindow haupt;
    CFWVerwaltung verwaltung(&haupt);
    EXPECT_EQ(verwaltung.gib_seite(), nullptr);
    EXPECT_EQ(verwaltung.gib_rechte(), nullptr);
    verwaltung.slot_deleteLock();
}

}  // namespace
}  // namespace orvesta::test
