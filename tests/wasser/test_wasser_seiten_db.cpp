// The water database page: the cases of every sector (see
// sektor_dbseitentests.h), the page without database, the driver alias and
// the form's names and grid.
#include "wasser/cwasserdbsetting.h"
#include "ui_wasserdatabase.h"

#include "tests/sektor/sektor_dbseitentests.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"

#include <QGridLayout>

#include <gtest/gtest.h>

#include <tuple>

namespace orvesta::test {
namespace {

// Runs the database page suites shared by the sectors with the water traits, then adds water cases
// that each build their own CWasserDbSetting. These drive the page through its public form and its
// driver slot, and compare it with the process-wide driver name. Page and free functions work on
// that one stored name, so a choice on the page shows in gib_wasser_db_treiber(), and a name
// stored earlier decides what a new page shows.
INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorDbSeite, SWasserSeitenSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorDbSeiteDienste, SWasserSeitenSektor);

class WasserDbSeite : public CSektorDbSeitenTest<SWasserSeitenSektor> {};

int index_der_art(const CWasserDbSetting& seite, int art)
{
    return sektor_index_der_art(seite, art);
}

TEST_F(WasserDbSeite, OhneDatenbankSperrtVerbindenUndTabellenbefehle)
{
    CWasserDbSetting seite;
    // Beyond the list of kinds lies kind 6 (no database).
    seite.dbdriverauswahl_slot(seite.ui.cDriver->count());
    EXPECT_TRUE(seite.ist_ohne_datenbank());
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QString(gib_treibername(eOhneDatenbank)));
    for (QWidget* w : {static_cast<QWidget*>(seite.ui.bConnect), static_cast<QWidget*>(seite.ui.zeige_sql),
                       static_cast<QWidget*>(seite.ui.xAutoTest), static_cast<QWidget*>(seite.ui.sSQLdebug)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The row is looked up by kind, since the list need not hold each kind. Leaving the state
    // without database must give the buttons back on the same page object.
    seite.dbdriverauswahl_slot(index_der_art(seite, eSQLite));
    EXPECT_FALSE(seite.ist_ohne_datenbank());
    EXPECT_TRUE(seite.ui.bConnect->isEnabled());
    EXPECT_TRUE(seite.ui.zeige_sql->isEnabled());
}

TEST_F(WasserDbSeite, BekannterTreibernameWirdZumStandardnamenSeinerArt)
{
    const int art = gib_datenbanktyp(CQString("QODBC3"));
    // The alias has to be stored before the page is built, because the page picks its row from the
    // stored name while it is constructed.
    setze_wasser_db_treiber(CQString("QODBC3"));
    CWasserDbSetting seite;
    // A negative index means the list lacks this kind, so the case is skipped rather than failed.
    if (index_der_art(seite, art) < 0)
        GTEST_SKIP() << "no ODBC driver";
    EXPECT_EQ(seite.gib_datenbankart(seite.ui.cDriver->currentIndex()), art);
    // Building the page is enough to rewrite the setting: QODBC3 goes in and QODBC is stored,
    // without any slot call.
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QStringLiteral("QODBC"));
}

TEST_F(WasserDbSeite, FormularHatDieNamenUndDasRasterDerSeite)
{
    CWasserDbSetting seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_wasserdatabase"));
    EXPECT_EQ(seite.windowTitle(), QStringLiteral("Datenbank"));
    EXPECT_EQ(seite.ui.eHost->maxLength(), 256);
    EXPECT_EQ(seite.ui.ePass->maxLength(), 100);
    EXPECT_EQ(seite.ui.ePass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(seite.ui.sSQLdebug->maximum(), 4);
    EXPECT_EQ(seite.ui.gridLayout->columnCount(), 11);
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    seite.ui.gridLayout->getItemPosition(seite.ui.gridLayout->indexOf(seite.ui.push_delete), &zeile, &spalte, &hoehe,
                                         &breite);
    // Row 14, column 7, one row high and four columns wide: the button covers columns 7 to 10, the
    // last four of the 11 checked above.
    EXPECT_EQ(std::make_tuple(zeile, spalte, hoehe, breite), std::make_tuple(14, 7, 1, 4));
}

}  // namespace
}  // namespace orvesta::test
