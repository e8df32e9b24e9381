// The sewage network filter against a database: the row texts of the
// network table, and "Netzauswahl" dropping stored ids of networks that are
// gone before the selection is shown.
#include "tests/abwasser/db/aw_filter_testhilfen.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include "abwasser/navigation/cawnetzfilter.h"

#include <QApplication>
#include <QDialog>
#include <QStandardItemModel>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Runs the network filter on SQLite and on MariaDB. SetUp writes three networks straight into the
// network table through fs, which the base fixture provides, and the tests read them back through
// CAWNetzfilter. One test checks the row texts and the ids, the other stores a filter text first
// and then builds the dialog that works on it.
class AWNetzfilterDb : public AWDbTest {
protected:
    void SetUp() override
    {
        AWDbTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp only leaves that function, so it has to be
        // asked for here before fs is used.
        if (HasFatalFailure() || IsSkipped()) return;
        // The blanks around E1 are stored as they stand, yet the row text expected below is
        // "2024;E1;N1;Ost;3".
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral(" E1 "), QStringLiteral("N1")));
        ASSERT_TRUE(fs->netz(12, 2023, QStringLiteral("E2"), QStringLiteral("")));
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='Ost' WHERE %3=3")
                                .arg(fs->tabelle(e_t_AWnetze), fs->spalte(e_t_AWnetze, e_an_s_netzname),
                                     fs->spalte(e_t_AWnetze, e_an_r_id))));
        // A network without year is neither shown nor offered.
        ASSERT_TRUE(fs->sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (20,'N9')")
                                .arg(fs->tabelle(e_t_AWnetze), fs->spalte(e_t_AWnetze, e_an_r_id),
                                     fs->spalte(e_t_AWnetze, e_an_s_netz_nr))));
    }
    CAWFilterZurueck fzurueck;
};

TEST_P(AWNetzfilterDb, ZeilentexteDerNetztabelle)
{
    std::set<int> ids;
    bool gelesen = false;
    const std::set<CQString> alle = CAWNetzfilter::gib_netz_liste(true, ids, &gelesen);
    EXPECT_TRUE(gelesen);
    // Network 20 has no row text, but its id is still reported.
    EXPECT_EQ(ids, (std::set<int>{3, 12, 20}));
    EXPECT_EQ(alle, (std::set<CQString>{CQString("2023;;;;12"), CQString("2024;E1;N1;Ost;3")}));
    // With false the set restricts the result: 12 gives its row, 99 matches no network and adds
    // nothing, 3 is left out.
    std::set<int> nur{12, 99};
    EXPECT_EQ(CAWNetzfilter::gib_netz_liste(false, nur), std::set<CQString>{CQString("2023;;;;12")});
}

TEST_P(AWNetzfilterDb, NetzauswahlEntferntVerschwundeneNetze)
{
    setze_aw_netzfilter_text(QStringLiteral("12;77;3;"));
    CAWNetzfilter d(nullptr, "egal");
    EXPECT_EQ(d.gib_modell()->rowCount(), 2);
    // The selection is shown modally; close it unconfirmed.
    QTimer::singleShot(50, [] {
        // The slot blocks until its dialog closes, so the timer has to be started before the call.
        if (auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget())) fenster->reject();
    });
    d.NetzauswahlSlot();
    // 77 is gone although the dialog was rejected, and the ids now stand in numeric order, 3
    // before 12.
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("3;12;"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AWNetzfilterDb,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
