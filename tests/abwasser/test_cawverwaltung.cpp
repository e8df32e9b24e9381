// The sewage maintenance page in a real user administration window: its
// tabs and counts, the lock lists, and the removal of the topmost selected
// lock, refused without the administrator right.
#include "abwasser/cawverwaltung.h"

#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/support/formpruefung.h"

#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QSqlQuery>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

class AWVerwaltung : public ::testing::Test {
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
        ASSERT_TRUE(verbinde_aw_datenbank());
    }
    void TearDown() override
    {
        fverwaltung.reset();
        ffenster.reset();
    }
    void baue()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<CAWVerwaltung>(&fhaupt);
        ASSERT_TRUE(fverwaltung->gib_form());
    }
    Ui_SektorWartung& form() const { return *fverwaltung->gib_form(); }
    // A locked network row of the user.
    void sperre_netz(int id, const QString& anwender)
    {
        CAWDataBase* db = gib_aw_datenbank();
        const unsigned t = e_t_AWnetze;
        QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,2024,'0012','N%8','X','%9')")
                               .arg(db->gib_tabellenname(t), db->gib_spaltenname(t, e_an_r_id),
                                    db->gib_spaltenname(t, e_an_i_jahr), db->gib_spaltenname(t, e_an_s_evunr),
                                    db->gib_spaltenname(t, e_an_s_netz_nr), db->gib_spaltenname(t, e_an_b_lock),
                                    db->gib_spaltenname(t, e_an_s_aktuellanwender))
                               .arg(id)
                               .arg(anwender)));
    }
    int gesperrte_netze() const
    {
        int anzahl = -1;
        gib_aw_datenbank()->CountLocksNetz(false, anzahl);
        return anzahl;
    }
    void zeige_netzreiter()
    {
        // The network table is filled when its tab becomes current again.
        form().tab_subwartung->setCurrentIndex(2);
        form().tab_subwartung->setCurrentIndex(0);
    }

    TempArbeitsverzeichnis fverz;
    QTimer fschliesser;
    QStringList fboxtexte;
    CAWVerbindungsDb fdb{EAWArt::SQLite};
    QMainWindow fhaupt;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CAWVerwaltung> fverwaltung;
};

TEST_F(AWVerwaltung, ReiterZahlenUndBild)
{
    sperre_netz(1, QStringLiteral("berta"));
    baue();
    QTabWidget* sparten = ffenster->gib_wartungs_tabwidget();
    const int index = sparten->indexOf(fverwaltung->gib_seite());
    EXPECT_EQ(sparten->tabText(index), QStringLiteral("Abwasser"));
    QStringList reiter;
    for (int i = 0; i < form().tab_subwartung->count(); ++i)
        reiter << form().tab_subwartung->tabText(i);
    EXPECT_EQ(reiter, (QStringList{"Gelockte Netze", "Gelockte Ereignisse", "Daten"}));
    EXPECT_EQ(form().tab_subwartung->currentIndex(), 0);
    // Every user's locks are counted when the page becomes current.
    fverwaltung->slotWartungChanged(index);
    EXPECT_EQ(form().anz_lock_netz->text(), QStringLiteral("1"));
    EXPECT_EQ(form().anz_lock_stoe->text(), QStringLiteral("0"));
    EXPECT_EQ(form().listViewNetze->model()->columnCount(), 6);
    EXPECT_EQ(form().listViewStoer->model()->columnCount(), 7);
    zeige_netzreiter();
    EXPECT_EQ(form().listViewNetze->model()->rowCount(), 1);
    form().tab_subwartung->setCurrentIndex(2);
    EXPECT_TRUE(form().tab_daten->isEnabled());

    trenne_aw_datenbank();
    fverwaltung->slotWartungChanged(index);
    EXPECT_EQ(form().anz_lock_netz->text(), QStringLiteral("-"));
    EXPECT_FALSE(form().tl_lock_netz->isEnabled());
    form().tab_subwartung->setCurrentIndex(0);
    form().tab_subwartung->setCurrentIndex(2);
    EXPECT_FALSE(form().tab_daten->isEnabled());

    QDialog* seite = fverwaltung->gib_seite();
    seite->resize(640, 420);
    EXPECT_TRUE(pruefe_texte_passen(seite));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(seite->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/abwasser_wartung.png")));
}

TEST_F(AWVerwaltung, NurDieObersteGewaehlteSperreWirdEntferntUndNurVomAdministrator)
{
    for (int id : {1, 2, 3})
        sperre_netz(id, QStringLiteral("berta"));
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
        CAWTestAdministrator rechte(false);
        fboxtexte.clear();
        waehle_alle();
        fverwaltung->slot_deleteLock();
        EXPECT_EQ(fboxtexte, QStringList{QStringLiteral("Funktion nur für Administratoren verfügbar.")});
        EXPECT_EQ(gesperrte_netze(), 3);
        EXPECT_EQ(fverwaltung->gib_gewaehlte_tabelle(), nullptr);
    }
    CAWTestAdministrator rechte(true);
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

}  // namespace
}  // namespace orvesta::test
