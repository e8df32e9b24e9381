// The sewage maintenance page in a real user administration window: its
// tabs and counts, the lock lists, and the removal of the topmost selected
// lock, refused without the administrator right.
#include "abwasser/cawverwaltung.h"

#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/sektor/sektor_verwaltungstests.h"
#include "tests/support/formpruefung.h"

#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QSqlQuery>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

struct SAWVerwaltungSektor : SAWSeitenSektor {
    using Verwaltung = CAWVerwaltung;
    // A locked network row of the user.
    static bool sperre_netz(int id, const QString& anwender)
    {
        CAWDataBase* db = gib_aw_datenbank();
        const unsigned t = e_t_AWnetze;
        QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
        return q.exec(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,2024,'0012','N%8','X','%9')")
                          .arg(db->gib_tabellenname(t), db->gib_spaltenname(t, e_an_r_id),
                               db->gib_spaltenname(t, e_an_i_jahr), db->gib_spaltenname(t, e_an_s_evunr),
                               db->gib_spaltenname(t, e_an_s_netz_nr), db->gib_spaltenname(t, e_an_b_lock),
                               db->gib_spaltenname(t, e_an_s_aktuellanwender))
                          .arg(id)
                          .arg(anwender));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(AW, SektorVerwaltung, SAWVerwaltungSektor);
// The sewage page has no rights page and no fault locks of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SektorVerwaltungMitRechten);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SektorVerwaltungOhneFenster);

class AWVerwaltung : public CSektorVerwaltungTest<SAWVerwaltungSektor> {};

TEST_F(AWVerwaltung, ReiterZahlenUndBild)
{
    ASSERT_TRUE(SAWVerwaltungSektor::sperre_netz(1, QStringLiteral("berta")));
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

}  // namespace
}  // namespace orvesta::test
