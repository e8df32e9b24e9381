// The DVGW leak tables over a small fixture: length rows, damage rows by
// cause and column, the pressure stages of each table and the DVGW check
// of K2 with its warning.
#include "gas/evaluations/cgasauswertdvgw.h"

#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_disqual_registrierung.h"
#include "gas/model/cgasnetze.h"
#include "gas/plausi/gas_plausi.h"
#include "tests/gas/evaluations/dvgw_disqual_testhilfen.h"
#include "tests/gas/evaluations/netz_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace orvesta::test;

namespace {

// Runs the four DVGW leak tables K1 to K4 over nets, faults and damages that each test builds
// itself, and compares the delivered rows with tables worked out by hand. Nets come from bnetz and
// faults from dvgw_stoerung; the damages hung on a fault name cause, material and kind of line.
// Only then are year and columns chosen and auswerten called, after which lies_zeilen reads the
// rows as text. K2 can also raise a warning box, so tests that expect one install a handler before
// the run. The last test checks the makers that build these tables by number.
constexpr int kJahr = 2024;

class DvgwTabellenTest : public NetzauswertungTest {
protected:
    // A net of capture scheme B (A with schema_a).
    CGasNetz& bnetz(int stufe, const char* nr, bool schema_a = false)
    {
        // The operator and year are the same for all these nets, so rows of different nets are
        // told apart by net number and pressure stage alone.
        CGasNetz& n = netz(stufe, "E1", nr, kJahr);
        n.setze_int(e_gn_i_schema, schema_a ? 0 : 1);
        return n;
    }
    // A DVGW-relevant fault whose DVGW check is switched off (passes).
    CGasStoerung& dvgw_stoerung(CGasNetz& n, bool relevant = true)
    {
        CGasStoerung& s = stoerung(n, false, 0);
        s.setze_bool(e_gs_b_DVGWrelevant, relevant);
        // Tests that need a fault to go through the check overwrite this field after the call.
        s.setze_string(e_gs_s_keine_plausi, CQString("1000"));
        return s;
    }
};

}  // namespace

TEST_F(DvgwTabellenTest, RegistersColumnsAndVariations)
{
    CGasAuswertDVGW_Vlth k1;
    CGasAuswertDVGW_Alth k2;
    CGasAuswertDVGW_Hlth k3;
    CGasAuswertDVGW_H16lth k4;
    EXPECT_EQ(k1.gib_aktuelle_auswertung(), 6);
    EXPECT_EQ(k4.gib_aktuelle_auswertung(), 9);
    // erg_all is the number of columns a table offers, and ergall holds their ids in order. K4
    // offers five, so index 4 below is its last column, 78.
    EXPECT_EQ(k1.erg_all, 15);
    EXPECT_EQ(k2.erg_all, 15);
    EXPECT_EQ(k3.erg_all, 9);
    EXPECT_EQ(k4.erg_all, 5);
    EXPECT_EQ(k2.ergall[0].first, 43);
    EXPECT_EQ(k4.ergall[4].first, 78);
    // No column chosen at first, no filters, the four variations.
    EXPECT_EQ(k1.erg_col, 0);
    EXPECT_EQ(k1.num_of_settings, 0);
    ASSERT_EQ(k1.num_of_variation, 4);
    const int ids[] = {2, 1, 5, 4};
    // Only the last two are preselected, net number (5) and pressure stage (4). Together with the
    // cause text they make the three key columns that K1GoldenTable finds in var_col.
    const bool gewaehlt[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<int>(k1.gib_variationskennung(i)), ids[i]);
        EXPECT_EQ(k1.ist_variation_gewaehlt(i), gewaehlt[i]);
    }
    // Valid positions run from 0 to 14, so 15 is the first one outside. The active columns are
    // still empty, which puts even position 0 out of range in the next three checks.
    EXPECT_EQ(k1.gib_ergebnisueberschrift(15), QStringLiteral("???"));
    EXPECT_EQ(k1.gib_aktive_ueberschrift(0), QStringLiteral("???"));
    EXPECT_EQ(k1.gib_aktives_format(0), 0);
    EXPECT_FALSE(k1.ist_summierbar(0));
    EXPECT_EQ(k1.gib_titel(), QStringLiteral("Auswertung K1 DVGW Versorgungsl."));
}

TEST_F(DvgwTabellenTest, ConfigurationInItsOwnSetting)
{
    CGasAuswertDVGW_Hlth k3;
    k3.schreibe_konfiguration(CQString("K3-Konfiguration"));
    EXPECT_EQ(k3.lese_konfiguration(), QStringLiteral("K3-Konfiguration"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_dvgw_hlth().gib_qwert(), QStringLiteral("K3-Konfiguration"));
    EXPECT_NE(gib_sv_gas_auswertkonf_dvgw_vlth().gib_qwert(), QStringLiteral("K3-Konfiguration"));
    // The variable outlives k3, so the text is cleared here to keep it from reaching a later test.
    k3.schreibe_konfiguration(CQString());
}

TEST_F(DvgwTabellenTest, K1GoldenTable)
{
    // Nets: 001 stage 1 (steel1 10 km, PE1 5 km), 002 stage 2 (steel1
    // 2.5 km), 003 stage 1 of scheme A (steel1 100 km: no length row),
    // 004 stage 4 (not in K1).
    CGasNetz& n1 = bnetz(1, "001");
    n1.setze_double(e_gn_d_v_stahl1, 10.0);
    n1.setze_double(e_gn_d_v_pe1, 5.0);
    bnetz(2, "002").setze_double(e_gn_d_v_stahl1, 2.5);
    CGasNetz& na = bnetz(1, "003", true);
    na.setze_double(e_gn_d_v_stahl1, 100.0);
    CGasNetz& n4 = bnetz(4, "004");
    n4.setze_double(e_gn_d_v_stahl1, 7.0);

    CGasStoerung& f1 = dvgw_stoerung(n1);
    schaden(f1, "0", "S0V");  // cause 0, steel1
    schaden(f1, "0", "P0V");  // cause 0, PE1: a row of its own
    schaden(f1, "3", "S0V");  // cause 3, steel1
    schaden(f1, "0", "S0V");  // cause 0, steel1 again
    schaden(f1, "7", "S0V");  // no DVGW cause
    schaden(f1, "", "S0V");   // no cause
    schaden(f1, "9", "S0A");  // a connection line: not K1
    schaden(dvgw_stoerung(n1, false), "1", "S0V");  // not DVGW-relevant
    schaden(dvgw_stoerung(na), "2", "S1V");  // steel2, not chosen: zeros
    schaden(dvgw_stoerung(n4), "0", "S0V");  // stage 4

    CGasAuswertDVGW_Vlth k1;
    waehle_alles(k1, kJahr);
    // Column 36 takes steel1 and column 37 takes PE1; they fill the last two cells of each row in
    // that order.
    waehle_spalten(k1, {36, 37});
    ASSERT_TRUE(k1.auswerten(nullptr));
    // Two length rows (002 and 001), one cause row for 003 and three for 001: cause 3, and cause 0
    // once for PE1 and once for steel1. Net 004 adds neither a length nor a damage row.
    EXPECT_EQ(k1.num_of_rows, 6);
    EXPECT_EQ(k1.var_col, 3);
    EXPECT_EQ(k1.gib_aktive_ueberschrift(0), CGasmisc::gib_spaltentitel(36));

    // Stage descending, then net number, then cause, then column.
    const QString s1 = CGasmisc::gib_text_druckstufe(1);
    const QString s2 = CGasmisc::gib_text_druckstufe(2);
    // Each key runs downwards: stage 2 before 1, net 003 before 001, cause 3 (Korrossion) before
    // cause 0 (mech. Fremdeinwirkung), and PE1 (37) before steel1 (36). The length row leads its
    // net. Net 003 gets a row of zeros because its damage counts as a row even though the steel2
    // column is not shown.
    const std::vector<QStringList> erwartet{
        {"002", s2, "Leitungslängen [km]", "2.5000", "0.0000"},
        {"003", s1, "Bodenbewegnung", "0.0000", "0.0000"},
        {"001", s1, "Leitungslängen [km]", "10.0000", "5.0000"},
        {"001", s1, "Korrossion", "1.0000", "0.0000"},
        {"001", s1, "mech. Fremdeinwirkung", "0.0000", "1.0000"},
        {"001", s1, "mech. Fremdeinwirkung", "2.0000", "0.0000"},
    };
    EXPECT_EQ(lies_zeilen(k1), erwartet);

    // A second run starts afresh.
    ASSERT_TRUE(k1.auswerten(nullptr));
    // Counts carried over from the first run would show here, for example 4 instead of 2 for
    // steel1 under cause 0.
    EXPECT_EQ(lies_zeilen(k1), erwartet);
}

TEST_F(DvgwTabellenTest, K1LengthProbeTakesEveryStageButFive)
{
    // Grouped by nothing: one block; the probe's stage 9 sums stage 1 and
    // 4 nets (10 + 7 km), not the stage 5 net.
    bnetz(1, "001").setze_double(e_gn_d_v_stahl1, 10.0);
    bnetz(5, "005").setze_double(e_gn_d_v_stahl1, 30.0);
    bnetz(4, "004").setze_double(e_gn_d_v_stahl1, 7.0);
    CGasAuswertDVGW_Vlth k1;
    waehle_alles(k1, kJahr);
    waehle_spalten(k1, {36});
    // With no variation chosen, net number and stage drop out of the key and only the row label is
    // left, so the lengths of all nets taken fall into a single row.
    waehle_variationen(k1, {});
    ASSERT_TRUE(k1.auswerten(nullptr));
    const std::vector<QStringList> erwartet{{"Leitungslängen [km]", "17.0000"}};
    EXPECT_EQ(lies_zeilen(k1), erwartet);
}

TEST_F(DvgwTabellenTest, K3AndK4TakeTheirStageOnly)
{
    bnetz(1, "001").setze_double(e_gn_d_v_stahl1, 10.0);
    CGasNetz& n4 = bnetz(4, "004");
    n4.setze_double(e_gn_d_v_stahl1, 7.0);
    CGasNetz& n5 = bnetz(5, "005");
    n5.setze_double(e_gn_d_v_stahl4, 3.0);
    // Cause 5 and steel1 on a high-pressure line: this is the one damage K3 counts. The next one
    // differs only in its last letter, V for a supply line, and must not raise the count to 2.
    schaden(dvgw_stoerung(n4), "5", "S0H");
    schaden(dvgw_stoerung(n4), "5", "S0V");  // not a high-pressure damage
    schaden(dvgw_stoerung(n5), "6", "S3H");  // steel4

    CGasAuswertDVGW_Hlth k3;
    waehle_alles(k3, kJahr);
    waehle_spalten(k3, {36});
    ASSERT_TRUE(k3.auswerten(nullptr));
    const QString s4 = CGasmisc::gib_text_druckstufe(4);
    const std::vector<QStringList> k3_erwartet{{"004", s4, "Leitungslängen [km]", "7.0000"},
                                               {"004", s4, "Defekte Rohrverbindung", "1.0000"}};
    EXPECT_EQ(lies_zeilen(k3), k3_erwartet);

    CGasAuswertDVGW_H16lth k4;
    waehle_alles(k4, kJahr);
    // Steel1 (36) stays zero in both K4 rows, since net 005 has only steel4 figures; these go to
    // column 77 as 3 km and one damage.
    waehle_spalten(k4, {36, 77});
    ASSERT_TRUE(k4.auswerten(nullptr));
    const QString s5 = CGasmisc::gib_text_druckstufe(5);
    const std::vector<QStringList> k4_erwartet{{"005", s5, "Leitungslängen [km]", "0.0000", "3.0000"},
                                               {"005", s5, "Mängel Ltg.", "0.0000", "1.0000"}};
    EXPECT_EQ(lies_zeilen(k4), k4_erwartet);
}

TEST_F(DvgwTabellenTest, NothingToCountGivesNoRowsAndNoWarning)
{
    CGasAuswertDVGW_Alth k2;
    waehle_alles(k2, kJahr);
    waehle_spalten(k2, {43});
    // A box shown by mistake is closed and noted (the timer ends with the test).
    bool gezeigt = false;
    // The run below is on the GUI thread, so a modal box would block it. The timer still fires
    // inside the box's own event loop and closes it, which keeps a failure from hanging the test.
    // The timer is declared after gezeigt and therefore destroyed first, so the lambda cannot
    // write to a dead variable.
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&gezeigt] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gezeigt = true;
            box->accept();
        }
    });
    waechter.start();
    ASSERT_TRUE(k2.auswerten(nullptr));
    // Gives events still queued after the run a chance to be handled before the flag is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(k2.num_of_rows, 0);
    EXPECT_FALSE(k2.erste_zeile());
}

TEST_F(DvgwTabellenTest, K2OneRowPerCauseAndWarnsOfFaultyFaults)
{
    CGasNetz& n1 = bnetz(1, "001");
    n1.setze_double(e_gn_d_a_stahl1, 4.0);
    n1.setze_double(e_gn_d_a_pe1, 6.0);
    CGasStoerung& gut = dvgw_stoerung(n1);
    schaden(gut, "4", "S0A");
    schaden(gut, "4", "P0A");
    schaden(gut, "4", "S0V");  // a supply line: not K2
    // Two faults with their DVGW check on that fail it; their damages
    // count nowhere.
    for (int i = 0; i < 2; ++i) {
        CGasStoerung& schlecht = dvgw_stoerung(n1);
        // Takes back the exemption dvgw_stoerung has set, so the check really runs on this fault.
        schlecht.setze_string(e_gs_s_keine_plausi, CQString());
        schaden(schlecht, "4", "S0A");
        schaden(schlecht, "4", "S0A");
        CQString text;
        // Makes sure the fixture is as intended: false means that the fault fails the check.
        // Without this, a missing warning could not be told from a fault that passes.
        ASSERT_FALSE(plausi_dvgw(schlecht, text, false, true, false));
    }

    CGasAuswertDVGW_Alth k2;
    waehle_alles(k2, kJahr);
    waehle_spalten(k2, {43, 44});
    QString titel;
    QString text;
    bool passt = false;
    // Has to be installed before auswerten, which does not return until the box is closed. Title,
    // text and the result of the fit check are copied out because the box is not available after
    // the run.
    beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        titel = box.windowTitle();
        text = box.text();
        passt = pruefe_texte_passen(&box);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
        EXPECT_TRUE(box.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_dvgw_k2_warnung.png")));
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.buttons().front()->text(), QStringLiteral("Ok"));
        box.buttons().front()->click();
    });
    ASSERT_TRUE(k2.auswerten(nullptr));
    // titel starts empty, so this also fails when no box was shown at all.
    EXPECT_EQ(titel, QStringLiteral("Warnung"));
    // The number of faults, not of damages.
    EXPECT_EQ(text, QStringLiteral("Achtung: 2 Störung(en) mit DVGW-fehlerhaft."));
    EXPECT_TRUE(passt);

    const QString s1 = CGasmisc::gib_text_druckstufe(1);
    // Steel1 and PE1 damages of cause 4 share one row here, whereas K1 gives each material a row
    // of its own. The four damages of the two failing faults would otherwise make the steel1 cell
    // 5.
    const std::vector<QStringList> erwartet{{"001", s1, "Leitungslängen [km]", "4.0000", "6.0000"},
                                            {"001", s1, "Defekte Stemmmuffen", "1.0000", "1.0000"}};
    EXPECT_EQ(lies_zeilen(k2), erwartet);
}

TEST_F(DvgwTabellenTest, K2WarningFromTheWorkerThreadShowsOnTheGuiThread)
{
    CGasNetz& n1 = bnetz(1, "001");
    CGasStoerung& schlecht = dvgw_stoerung(n1);
    schlecht.setze_string(e_gs_s_keine_plausi, CQString());
    schaden(schlecht, "4", "S0A");
    CGasAuswertDVGW_Alth k2;
    waehle_alles(k2, kJahr);
    waehle_spalten(k2, {43});
    QThread* gezeigt_in = nullptr;
    beim_zeigen<QMessageBox>([&gezeigt_in](QMessageBox& box) {
        gezeigt_in = QThread::currentThread();
        box.accept();
    });
    // Written by the worker and read by the loop below, hence atomic. It is set only after
    // auswerten has returned.
    std::atomic<bool> fertig{false};
    std::thread arbeiter([&] {
        k2.auswerten(nullptr);
        fertig = true;
    });
    while (!fertig) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The loop above keeps the GUI thread handling events so that the box can appear there;
    // joining straight away would block that thread. The join still has to come before k2 and
    // fertig go out of scope, as the worker uses both by reference.
    arbeiter.join();
    EXPECT_EQ(gezeigt_in, QCoreApplication::instance()->thread());
}

TEST_F(DvgwTabellenTest, MakersByNumber)
{
    // Must come before the lookups, which find only makers already registered.
    registriere_gas_disqual_und_dvgw();
    for (int nummer = 5; nummer <= 9; ++nummer) {
        SCOPED_TRACE(nummer);
        const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(nummer);
        ASSERT_TRUE(static_cast<bool>(fabrik));
        std::unique_ptr<CGasAuswertungen> a(fabrik());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->gib_aktuelle_auswertung(), nummer);
        // Without a parent the unique_ptr is the sole owner, so the object is deleted exactly
        // once.
        EXPECT_EQ(a->parent(), nullptr);
    }
    // The temporary unique_ptr lives until the end of the full expression, so the object still
    // exists while the cast result is compared.
    EXPECT_NE(dynamic_cast<CGasAuswertDVGW_Alth*>(std::unique_ptr<CGasAuswertungen>(gib_gas_auswertung_fabrik(7)()).get()),
              nullptr);
}
