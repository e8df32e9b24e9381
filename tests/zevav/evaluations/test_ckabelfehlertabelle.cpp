// Cable fault count window: counting by year of construction and by fault
// month, the table's columns and rows, and the clipboard text.
#include "zevav/evaluations/ckabelfehlertabelle.h"

#include "auswertung_testdaten.h"

#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/core/sessionvars.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include "foundation/shell/camisc.h"

#include <gtest/gtest.h>

namespace {

// Describes one location for stoerung(). Its baujahr becomes the year of damage kind 1, and 0
// stands for an unknown year.
struct SOrt {
    int ltg;       // 3 is a cable, 1 an overhead line
    unsigned baujahr;
};

// Builds faults in memory and enters them in the global fault list. The tests give the window no
// data of their own: they fill that list first and then choose a kind with setze_art().
class Kabelfehler : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CStoerung* st : fstoerungen) delete st;
        fstoerungen.clear();
    }

    // A fault of report year jahr at the voltage group spg, begin in monat
    // (0: no valid begin), cause anlass, with the given locations.
    CStoerung* stoerung(unsigned jahr, int spg, int monat, int anlass, std::vector<SOrt> orte)
    {
        auto* st = new CStoerung(0, spg);
        // The report year sits in the key, apart from the begin. A fault without a begin can
        // therefore still be counted under its report year, as the 2021 fault is in kind 0.
        st->setze_schluessel(auswertung_test::netzschluessel(spg, "E1", "N1", jahr));
        st->gib_anlass1()->setze_anlass(anlass);
        // Month 3 of 2020 becomes "03.03.2020 10:00", the month padded to two digits. With month 0
        // the begin is left as the constructor set it.
        if (monat > 0)
            st->setze_ta(CZeitVDN(CQString("03.%1.%2 10:00").arg(monat, 2, 10, QChar('0')).arg(jahr)));
        for (const SOrt& o : orte) {
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            fe->setze_ltg(o.ltg);
            fe->setze_baujahrschaden(1, o.baujahr);
        }
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return st;
    }

    static QString zeilenkopf(CQTableView* t, int z)
    {
        return t->gib_datenmodell()->headerData(z, Qt::Vertical).toString();
    }
    static QString spaltenkopf(CQTableView* t, int s)
    {
        return t->gib_datenmodell()->headerData(s, Qt::Horizontal).toString();
    }

    // Holds the faults made by stoerung() for deletion in TearDown, so a test must not delete them
    // itself.
    std::vector<CStoerung*> fstoerungen;
};

// Voltage groups go into both the constructor and the key of a fault. The counts take faults of MS
// and leave out those of NS.
constexpr int MS = 2;
constexpr int NS = 0;
constexpr int OHNE = 1;      // no external influence
constexpr int FREMD = 14;    // external influence

TEST_F(Kabelfehler, CountsOnlyCableLocationsOfMediumVoltageFaultsWithoutExternalInfluence)
{
    // Gives 2 and not 3: the overhead line is dropped although it has the same year as the two
    // cables.
    stoerung(2020, MS, 3, OHNE, {{3, 1990}, {3, 1990}, {1, 1990}});  // two cables, one line
    stoerung(2020, MS, 5, FREMD, {{3, 1990}});                         // external influence
    stoerung(2020, NS, 5, OHNE, {{3, 1990}});                          // low voltage
    // In kind 0 the location of 1985 counts and the one with year 0 does not. In kind 1 the whole
    // fault drops out because it has no month.
    stoerung(2021, MS, 0, OHNE, {{3, 1985}, {3, 0}});                  // no begin; unknown year

    struct SFall {
        int art;
        CKabelfehlerZaehlung erwartet;
    };
    // The key pairs the report year with the year of construction in kind 0 and with the month of
    // the begin in kind 1. Comparing whole maps also catches surplus entries, such as one for year
    // 0.
    const SFall faelle[] = {
        {0, {{{2020, 1990}, 2}, {{2021, 1985}, 1}}},
        {1, {{{2020, 3}, 2}}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(zaehle_kabelfehler(gib_alle_stoerungen(), f.art), f.erwartet) << "art " << f.art;
}

TEST_F(Kabelfehler, YearOfConstructionTableSpansAllYearsWithZeroGaps)
{
    // Neither 2019 nor 1991 occurs in the faults, yet both must appear, which makes a table of
    // three by three.
    stoerung(2018, MS, 3, OHNE, {{3, 1990}, {3, 1990}});
    stoerung(2020, MS, 4, OHNE, {{3, 1992}});
    auto* fenster = new CKabelfehlerTabelle();
    fenster->setze_art(0);
    CQTableView* t = fenster->gib_tabelle();
    QAbstractItemModel* m = t->gib_datenmodell();
    // The sizes are asserted because the checks below index fixed rows and columns.
    ASSERT_EQ(m->columnCount(), 3);
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(spaltenkopf(t, 0), "1990");
    EXPECT_EQ(spaltenkopf(t, 1), "1991");
    EXPECT_EQ(spaltenkopf(t, 2), "1992");
    // A year heading is never cut.
    EXPECT_GE(t->columnWidth(0), t->fontMetrics().horizontalAdvance(QStringLiteral("1990")));
    // Rows are 2018 to 2020, columns 1990 to 1992. The two cables of the first fault land at 0/0,
    // the single one of the second at 2/2.
    const int erwartet[3][3] = {{2, 0, 0}, {0, 0, 0}, {0, 0, 1}};
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(zeilenkopf(t, z), QString::number(2018 + z));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(m->data(m->index(z, s)).toInt(), erwartet[z][s]) << z << "/" << s;
    }
    // The label is looked up by its object name, so renaming it in the form makes findChild()
    // return null here.
    EXPECT_EQ(fenster->findChild<QLabel*>("fArtTextField")->text(),
              QString::fromUtf8("Kabelfehleranzahl nach Berichtsjahr und Baujahr (nur Störungen ohne Fremde Einwirkung)"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    fenster->resize(640, 360);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // QPixmap::save() does not create folders, so the target folder has to exist first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/kabelfehlertabelle.png")));
    delete fenster;
}

TEST_F(Kabelfehler, MonthTableHasTwelveColumnsAndCopiesWithHeaders)
{
    // The month kind does not need a year of construction: the cable with year 0 counts too, which
    // gives 2 for February 2019.
    stoerung(2019, MS, 2, OHNE, {{3, 0}, {3, 1970}});
    stoerung(2020, MS, 12, OHNE, {{3, 1980}});
    auto* fenster = new CKabelfehlerTabelle();
    fenster->setze_art(1);
    CQTableView* t = fenster->gib_tabelle();
    ASSERT_EQ(t->gib_datenmodell()->columnCount(), 12);
    EXPECT_EQ(spaltenkopf(t, 0), QString::fromUtf8("Jän."));
    EXPECT_EQ(spaltenkopf(t, 11), "Dez.");
    // The selection has to be made before copying. Three lines are then expected: the headings and
    // the two report years.
    fenster->allesmarkieren();
    fenster->copy();
    const QStringList zeilen = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    // The blank before the first tab heads the column of report years, so the heading line has 13
    // fields like the lines below it.
    EXPECT_EQ(zeilen[0], QString::fromUtf8(" \tJän.\tFeber\tMärz\tApril\tMai\tJuni\tJuli\tAug.\tSep.\tOkt.\tNov\tDez."));
    EXPECT_EQ(zeilen[1], "2019\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(zeilen[2], "2020\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1");
    delete fenster;
}

TEST_F(Kabelfehler, NothingCountedLeavesTheTableEmpty)
{
    stoerung(2020, MS, 0, OHNE, {{3, 1990}});  // no valid begin: nothing in kind 1
    auto* fenster = new CKabelfehlerTabelle();
    fenster->setze_art(1);
    // With nothing counted the twelve month columns are missing as well. The title still names the
    // kind.
    EXPECT_EQ(fenster->gib_tabelle()->gib_datenmodell()->columnCount(), 0);
    EXPECT_EQ(fenster->gib_tabelle()->gib_datenmodell()->rowCount(), 0);
    EXPECT_TRUE(fenster->findChild<QLabel*>("fArtTextField")->text().contains("Störungsmonat"));
    delete fenster;
}

// Customer versions 24 and 5 keep the cable's year in int3; the others use
// the first damage kind's year. Unset values are unknown (0).
TEST_F(Kabelfehler, YearOfConstructionFollowsTheCustomerVersion)
{
    // Mode and customer version are global. The version is read after the mode switch and put back
    // before the old mode returns, so both are handled under the same mode.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    const unsigned kunde = gib_ovmisc_kundenversion();
    struct SFall {
        unsigned kv;
        int32_t int3;
        unsigned schaden;
        unsigned erwartet;
    };
    // Versions 24 and 5 do not fall back on the damage year: an int3 of 0 or 99999999 gives 0 even
    // though 1990 is present. Version 1 ignores the 1975 in int3 in the same way.
    const SFall faelle[] = {
        {24, 1975, 1990, 1975}, {5, 1975, 1990, 1975}, {24, 99999999, 1990, 0}, {24, 0, 1990, 0},
        {1, 1975, 1990, 1990},  {1, 1975, 0, 0},       {1, 1975, 99999999, 0},
    };
    for (const SFall& f : faelle) {
        setze_infobasis_kundenversion(f.kv);
        CStoerung st(0, MS);
        CVDNFehlerort* fe = st.neuer_fehlerort(true);
        fe->setze_int3(f.int3);
        fe->setze_baujahrschaden(1, f.schaden);
        EXPECT_EQ(gib_kabelbaujahr(*fe), f.erwartet) << f.kv << " " << f.int3 << " " << f.schaden;
    }
    setze_infobasis_kundenversion(kunde);
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}

// Closing either the window or its sub-window deletes both, once.
TEST_F(Kabelfehler, ClosingWindowOrSubWindowDeletesBoth)
{
    stoerung(2020, MS, 3, OHNE, {{3, 1990}});
    QMdiArea bereich;
    setze_mdi_bereich(&bereich);
    for (bool ueber_rahmen : {false, true}) {
        // A QPointer turns null when its object is deleted, so the checks after closing never
        // touch freed memory.
        QPointer<CKabelfehlerTabelle> fenster = new CKabelfehlerTabelle();
        fenster->setze_art(0);
        fenster->zeige_fenster();
        ASSERT_EQ(bereich.subWindowList().size(), 1);
        QPointer<QMdiSubWindow> rahmen = bereich.subWindowList().front();
        EXPECT_EQ(rahmen->widget(), fenster.data());
        if (ueber_rahmen)
            rahmen->close();
        else
            fenster->close();
        // Objects given to deleteLater() go away when this event is delivered. Several passes are
        // made because deleting one object can queue the deletion of another.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(fenster.isNull()) << ueber_rahmen;
        EXPECT_TRUE(rahmen.isNull()) << ueber_rahmen;
        EXPECT_TRUE(bereich.subWindowList().isEmpty()) << ueber_rahmen;
    }
    // The global pointer must be reset before the local area goes out of scope, or it would point
    // to a destroyed object.
    setze_mdi_bereich(nullptr);
}

}  // namespace
