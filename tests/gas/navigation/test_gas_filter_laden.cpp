// The fault-list load under the gas fault filter, on SQLite and MariaDB:
// range bounds included, the window's lower bound exclusive with future
// faults, a load by key or number unfiltered, a stored range that cannot be
// read giving no condition instead of an exception.
#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/gas/navigation/gas_filter_testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"

#include "foundation/core/sessionvars.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>
#include <set>

using namespace orvesta::test;

namespace {

// Each test writes faults straight into the database with stoerung(), sets the stored filter
// values, and then compares the set of fault numbers that geladen() reads back. Nothing goes
// through a dialog: the filter setters change shared state, and the load picks it up at its next
// call. SetUp swaps in a rights object and a session mode that are also shared, so TearDown puts
// both back before the base class takes the database down.
class GasFilterLaden : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        // A fatal failure or skip in the base SetUp ends just that function, so this one has to
        // stop by itself before it touches fdb.
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<CGasAlleRechte>());
        ASSERT_TRUE(fdb->netz(1, 2023, "0012", "N1", "2"));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp; fvorher is then still null and there is
        // nothing to put back.
        if (fvorher) setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        GasAbfrageTest::TearDown();
    }

    // A fault of net 1 with the report time.
    void stoerung(int id, const char* nummer, const CZeitVDN& meldezeit)
    {
        // The year comes from the report time, so a fault of 31.12.2022 is stored under 2022. The
        // ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(fdb->stoerung(id, 1, meldezeit.gib_jahr(), "0012", nummer));
        CSqlFelder werte;
        // The placeholder text comes from binde_zeit because it depends on the connection. Its
        // value must be bound before the ID, since the SET part stands before the WHERE part in
        // the statement.
        const CQString platz = gasdb::binde_zeit(*fdb->verbindung(), werte, meldezeit);
        werte.binde(QVariant(id));
        const CQString sql(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=?;")
                               .arg(db().gib_tabellenname(e_t_gasstoerungen),
                                    fdb->spalte(e_t_gasstoerungen, e_gs_v_meld_zeit), platz,
                                    fdb->spalte(e_t_gasstoerungen, e_gs_r_id)));
        CSqlAbfrage abfrage(sql, werte, fdb->verbindung());
        ASSERT_TRUE(abfrage.isActive());
    }

    // Without arguments this is the filtered list load. The loaded objects belong to the caller
    // and are deleted here; the set makes the comparison independent of row order.
    std::set<QString> geladen(const CGasSchluessel* schluessel = nullptr, const CQString& nummer = CQString())
    {
        std::set<QString> nummern;
        for (CGasStoerung* s : db().gib_dbstoerungen(nullptr, schluessel, nummer)) {
            nummern.insert(s->gib_nummer());
            delete s;
        }
        return nummern;
    }

    CGasFilterZurueck fzurueck;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

// The four faults sit around the bounds: one second before the lower one, exactly on each, and
// eight hours after the upper one. NACH has the same date as the upper bound and still drops out,
// so the bound is a point in time and not a whole day.
TEST_P(GasFilterLaden, ZeitbereichSchliesstBeideGrenzenEin)
{
    stoerung(10, "VOR", CZeitVDN(31, 12, 2022, 23, 59, 59, 0));
    stoerung(11, "ANFANG", CZeitVDN(1, 1, 2023, 0, 0, 0, 0));
    stoerung(12, "ENDE", CZeitVDN(31, 12, 2023, 0, 0, 0, 0));
    stoerung(13, "NACH", CZeitVDN(31, 12, 2023, 8, 0, 0, 0));
    setze_stoerungsfilter_auswahlart(1);
    setze_stoerungsfilter_von("01.01.2023 00:00:00");
    setze_stoerungsfilter_bis("31.12.2023 00:00:00");
    // The future flag plays no part in a range.
    setze_stoerungsfilter_zukuenftige(true);
    EXPECT_EQ(geladen(), (std::set<QString>{"ANFANG", "ENDE"}));
    // Master switch off: the same mode restricts nothing.
    setze_stoerungsfilter_aktiv(false);
    EXPECT_EQ(geladen().size(), 4u);
}

TEST_P(GasFilterLaden, ZeitfensterMitUndOhneZukunft)
{
    const QDate heute = QDate::currentDate();
    // Going back from the first of the month avoids a clipped day: on 15.3.2024 this gives
    // 1.1.2024 as the start of a two-month window.
    const QDate erster = QDate(heute.year(), heute.month(), 1).addMonths(-2);
    const CZeitVDN start(erster.day(), erster.month(), erster.year(), 0, 0, 0, 0);
    const QDate morgen = heute.addDays(1);
    stoerung(20, "START", start);
    stoerung(21, "DANACH", CZeitVDN(erster.day(), erster.month(), erster.year(), 0, 0, 1, 0));
    stoerung(22, "MORGEN", CZeitVDN(morgen.day(), morgen.month(), morgen.year(), 0, 0, 0, 0));
    // The last second of today lies ahead of the clock for nearly the whole day, yet it counts as
    // today and is loaded with the future flag off.
    stoerung(23, "HEUTE", CZeitVDN(heute.day(), heute.month(), heute.year(), 23, 59, 59, 0));
    setze_stoerungsfilter_auswahlart(2);
    setze_stoerungsfilter_monate(2);
    setze_stoerungsfilter_zukuenftige(true);
    EXPECT_EQ(geladen(), (std::set<QString>{"DANACH", "MORGEN", "HEUTE"}));
    setze_stoerungsfilter_zukuenftige(false);
    // With the flag off the lower bound is inclusive, so START appears here and is missing above,
    // while MORGEN drops out.
    EXPECT_EQ(geladen(), (std::set<QString>{"START", "DANACH", "HEUTE"}));
}

TEST_P(GasFilterLaden, LadenNachNummerOderSchluesselUngefiltert)
{
    stoerung(30, "ALT", CZeitVDN(1, 6, 2023, 12, 0, 0, 0));
    setze_stoerungsfilter_auswahlart(1);
    setze_stoerungsfilter_von("01.01.2024 00:00:00");
    setze_stoerungsfilter_bis("31.12.2024 00:00:00");
    EXPECT_TRUE(geladen().empty());
    // The key names the net created in SetUp. The fault of June 2023 lies outside the range of
    // 2024, which the empty result above has just shown.
    const CGasSchluessel schluessel(2, CQString("0012"), CQString("N1"), 2023);
    EXPECT_EQ(geladen(&schluessel, CQString("ALT")), (std::set<QString>{"ALT"}));
}

TEST_P(GasFilterLaden, UnlesbarerZeitbereichLaedtOhneBedingungMitLogzeile)
{
    stoerung(40, "A", CZeitVDN(1, 6, 2023, 12, 0, 0, 0));
    setze_stoerungsfilter_auswahlart(1);
    setze_stoerungsfilter_von("gestern");
    setze_stoerungsfilter_bis("31.12.2024 00:00:00");
    CLogMitschnitt log;
    std::set<QString> nummern;
    EXPECT_NO_THROW(nummern = geladen());
    EXPECT_EQ(nummern, (std::set<QString>{"A"}));
    // Exactly one error line may name the unreadable text, so the load reports it once and not per
    // row or per bound.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("ERROR|")).filter(QStringLiteral("gestern")).size() == 1)
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasFilterLaden,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
