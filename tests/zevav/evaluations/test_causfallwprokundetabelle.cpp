// DISQUAL availability table: the figures of network, sum and overall rows
// as hand-computed worked examples, the choice of networks and faults, the
// row layout over one and several years, and the window.
#include "zevav/evaluations/causfallwprokundetabelle.h"
#include "foundation/steuer/cvariablesteuer.h"

#include "tests/zevav/evaluations/disqual_testhilfe.h"

#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_logsammler.h"
#include "zevav/model/cggdatensaetze.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Art = SVerfuegbarkeitszeile::EArt;
using disqual_test::SStufe;

// Seconds from 1 January 00:00:00 to 31 December 23:59:59 of a common year.
constexpr double JAHR = 365.0 * 86400 - 1;

// A test builds its networks with netz_im_jahr, hangs faults on them with gezaehlt, and passes a
// selection through auftrag to berechne_verfuegbarkeit. Networks of further years only need to be
// created, not selected: the calculation finds them by itself.
class Verfuegbarkeit : public disqual_test::DisqualDaten {
protected:
    // A network of the year with the same number in every year.
    std::shared_ptr<CGGDatensatz> netz_im_jahr(const char* nr, int spg, uint32_t jahr, double kunden, double sr = 0,
                                               const char* name = "Netz")
    {
        auto n = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(spg, "E1", nr, jahr));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(n);
        n->setze_schema(1);
        n->setze_beschreibung(CQString(name));
        // Zero customers or zero power writes nothing at all. A test that needs a stored zero sets
        // it afterwards with setze_vdn_netzwert.
        if (kunden > 0) n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        if (sr > 0) n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, sr);
        // RowLayoutByYearsAndMethod searches this list for its 2019 networks.
        fnetze.push_back(n);
        return n;
    }
    // A counted fault: VDN check passed, one stage.
    CStoerung& gezaehlt(const std::shared_ptr<CGGDatensatz>& n, const SStufe& stufe)
    {
        CStoerung& st = fall(n, {stufe});
        // Only status 1 lets a fault into the figures; WhichFaultsCount shows that status 2 keeps
        // it out.
        st.setze_pruefstatus_vdn(1);
        return st;
    }
    static SVerfuegbarkeitsauftrag auftrag(std::vector<std::shared_ptr<CGGDatensatz>> netze, const CZeitVDN& von,
                                           const CZeitVDN& bis, const char* methode = "a")
    {
        SVerfuegbarkeitsauftrag a;
        // The method letter is needed twice, for the choice of networks here and for the
        // calculation below. Both must get the same one, since "c" keeps networks that "a" and "b"
        // drop.
        a.netze = waehle_auswertnetze(netze, CQString(methode));
        a.von = von;
        a.bis = bis;
        a.methode = CQString(methode);
        return a;
    }
};

TEST_F(Verfuegbarkeit, OverallRowsOverTwoYearsAreNotDividedByTheLastYearsShare)
{
    // One low-voltage network of 1000 customers in 2018 and in 2019; 100
    // customers interrupted for 60 min in 2018, 50 for 30 min in 2019.
    auto n18 = netz_im_jahr("N1", 0, 2018, 1000);
    // Not part of the selection, which names only the 2018 record. The calculation has to find the
    // 2019 record of the same network.
    auto n19 = netz_im_jahr("N1", 0, 2019, 1000);
    // A stage gives begin, end, interrupted customers and interrupted MVA. 100 customers for 60
    // minutes make 6000 customer-minutes.
    gezaehlt(n18, {"10.03.2018 10:00", "10.03.2018 11:00", 100, 0});
    gezaehlt(n19, {"10.03.2019 10:00", "10.03.2019 10:30", 50, 0});
    // 1 January 2018 to 30 June 2019 23:59:59.
    const auto zeilen = berechne_verfuegbarkeit(
        auftrag({n18}, CZeitVDN(1, 1, 2018, 0, 0, 0, 0), CZeitVDN(30, 6, 2019, 23, 59, 59, 0)));
    // Stops the test on a wrong count, because the checks below read rows up to index 6.
    ASSERT_EQ(zeilen.size(), 7u);
    const Art arten[] = {Art::netz, Art::summe, Art::trenner, Art::netz, Art::summe, Art::trenner, Art::gesamt};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(zeilen[i].art, arten[i]) << i;

    // 2018, the whole year: 100 / 1000; 6000 customer-minutes / 1000; 60 min.
    EXPECT_NEAR(zeilen[0].hu, 0.1, 1e-12);
    EXPECT_NEAR(zeilen[0].qu, 6.0, 1e-9);
    EXPECT_NEAR(zeilen[0].tu, 60.0, 1e-9);
    // 2019, half a year (181 days - 1 s) scaled to the year.
    const double halb = 181.0 * 86400 - 1;
    // The half year is a share of 0.49589, so 0.05 interruptions per customer in the window become
    // about 0.1008 per year. Qu is scaled in the same way, from 1.5 to about 3.02 minutes.
    EXPECT_NEAR(zeilen[3].hu, 50.0 / 1000 * JAHR / halb, 1e-12);
    EXPECT_NEAR(zeilen[3].qu, 1500.0 / 1000 * JAHR / halb, 1e-9);
    // Tu is not scaled: it divides customer-minutes by interrupted customers, 1500 / 50, and the
    // length of the window cancels out.
    EXPECT_NEAR(zeilen[3].tu, 30.0, 1e-9);
    EXPECT_EQ(zeilen[4].jahr, 2019u);
    EXPECT_EQ(zeilen[4].methode, "a");

    // Overall: 150 interrupted of 2 x 1000 customer-years, Y = 2 years, T =
    // 546 days - 1 s: 150 * 63071998 / (47174399 * 2000) = 0.100275 ("0.1003");
    // dividing again by the last year's share 0.49589 would give 0.2022.
    const SVerfuegbarkeitszeile& g = zeilen[6];
    EXPECT_EQ(g.netznummer, "Gesamt");
    const double t = 546.0 * 86400 - 1;
    EXPECT_NEAR(g.hu, 150.0 * 2 * JAHR / (t * 2000), 1e-12);
    // The tolerance is half a unit of the fourth decimal, so this holds the figure to what a table
    // with four decimals shows.
    EXPECT_NEAR(g.hu, 0.1003, 5e-5);
    EXPECT_NEAR(g.qu, 7500.0 * 2 * JAHR / (t * 2000), 1e-9);
    // The customer-minutes of both years are added before dividing: 7500 / 150 = 50 minutes. The
    // plain mean of 60 and 30 would be 45.
    EXPECT_NEAR(g.tu, 7500.0 / 150, 1e-9);
}

TEST_F(Verfuegbarkeit, NetworksWithTheSameNumberAndNameStayApart)
{
    // Low and medium voltage under one number and name; the medium-voltage
    // network is a DISQUAL network with 10 MVA.
    auto ns = netz_im_jahr("N1", 0, 2020, 1000);
    // Differs from the first network only in the voltage group of its key, so rows grouped by
    // number or name would merge the two.
    auto ms = netz_im_jahr("N1", 2, 2020, 0, 10.0);
    gezaehlt(ns, {"01.02.2020 10:00", "01.02.2020 11:00", 100, 0});
    // 2 MVA for 30 minutes make 60 MVA-minutes. For this network power takes the place of the
    // customers.
    gezaehlt(ms, {"01.03.2020 10:00", "01.03.2020 10:30", 0, 2.0});
    // Each chosen twice: still one row each.
    const auto zeilen = berechne_verfuegbarkeit(
        auftrag({ns, ms, ns, ms}, CZeitVDN(1, 1, 2020, 0, 0, 0, 0), CZeitVDN(31, 12, 2020, 23, 59, 59, 0), "b"));
    ASSERT_EQ(zeilen.size(), 4u);
    // Method "b" was asked for, yet the low-voltage row carries "a": the chosen letter applies to
    // DISQUAL networks only.
    EXPECT_EQ(zeilen[0].methode, "a");
    EXPECT_NEAR(zeilen[0].hu, 0.1, 1e-12);
    EXPECT_EQ(zeilen[1].methode, "b");
    // 2 MVA interrupted of 10 MVA; 60 MVA-minutes.
    EXPECT_NEAR(zeilen[1].hu, 0.2, 1e-12);
    EXPECT_NEAR(zeilen[1].qu, 6.0, 1e-9);
    EXPECT_NEAR(zeilen[1].tu, 30.0, 1e-9);
    // The sums count each network and fault once.
    EXPECT_EQ(zeilen[2].methode, "a");
    EXPECT_NEAR(zeilen[2].hu, 0.1, 1e-12);
    EXPECT_EQ(zeilen[3].methode, "b");
    // If the fault alone were counted twice, this would be 0.4; if the network's power alone were,
    // 0.1.
    EXPECT_NEAR(zeilen[3].hu, 0.2, 1e-12);
}

TEST_F(Verfuegbarkeit, RowLayoutByYearsAndMethod)
{
    for (uint32_t jahr : {2019u, 2020u, 2021u}) {
        netz_im_jahr("NS", 0, jahr, 1000);
        netz_im_jahr("MS", 2, jahr, 0, 10.0);
    }
    // Returns the 2019 record only. In the case with three years, the rows of 2020 and 2021 must
    // come from the calculation's own search.
    const auto im_jahr = [this](const char* nr, int spg) {
        for (const auto& n : fnetze)
            if (n->gib_schluessel_wert().netz_nr == nr && static_cast<int>(n->gib_schluessel_wert().spgruppe) == spg &&
                n->gib_schluessel_wert().jahr == 2019)
                return n;
        return std::shared_ptr<CGGDatensatz>();
    };
    struct SFall {
        const char* name;
        std::vector<const char*> netze;
        const char* methode;
        int bis_jahr;
        // N network, S sum, - separator, G overall; the letters of S and G.
        const char* arten;
        const char* buchstaben;
    };
    // Under "a" both kinds share one sum row, under "b" each kind present gets its own. Separators
    // and overall rows appear only with several years. Separators have no letter, so three years
    // of NNSS and the final GG give 12 + 2 = 14 letters.
    const SFall faelle[] = {
        {"one year, a with both kinds", {"NS", "MS"}, "a", 2019, "NNS", "aaa"},
        {"one year, b with both kinds", {"NS", "MS"}, "b", 2019, "NNSS", "abab"},
        {"one year, c with DISQUAL only", {"MS"}, "c", 2019, "NS", "cc"},
        {"one year, b with others only", {"NS"}, "b", 2019, "NS", "aa"},
        {"three years", {"NS", "MS"}, "b", 2021, "NNSS-NNSS-NNSS-GG", "abababababab" "ab"},
    };
    for (const SFall& f : faelle) {
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        // The networks carry their kind in the number: "NS" was created with voltage group 0, "MS"
        // with 2.
        for (const char* nr : f.netze) netze.push_back(im_jahr(nr, QLatin1String(nr) == QLatin1String("NS") ? 0 : 2));
        const auto zeilen = berechne_verfuegbarkeit(
            auftrag(netze, CZeitVDN(1, 1, 2019, 0, 0, 0, 0), CZeitVDN(31, 12, f.bis_jahr, 23, 59, 59, 0), f.methode));
        QString arten, buchstaben;
        for (const auto& z : zeilen) {
            // Turns the rows into one short text, so a wrong layout is readable from the failure
            // message. No faults exist here; only the kinds and letters of the rows matter.
            arten += z.art == Art::netz ? 'N' : z.art == Art::summe ? 'S' : z.art == Art::gesamt ? 'G' : '-';
            if (z.art != Art::trenner) buchstaben += QString(z.methode);
        }
        EXPECT_EQ(arten, QString::fromLatin1(f.arten)) << f.name;
        EXPECT_EQ(buchstaben, QString::fromLatin1(f.buchstaben)) << f.name;
    }
}

TEST_F(Verfuegbarkeit, WhichFaultsCount)
{
    auto n = netz_im_jahr("N1", 0, 2020, 1000);
    const CZeitVDN von(1, 3, 2020, 0, 0, 0, 0);
    // The window is half open: a fault that begins exactly at the start counts, one that begins
    // exactly at this end does not.
    const CZeitVDN bis(1, 4, 2020, 0, 0, 0, 0);
    struct SFall {
        const char* name;
        SStufe stufe;
        int pruefstatus;
        bool relevant;
        bool hoehere_gewalt;
        bool mit_hoeherer_gewalt;
        // Selects the shortest duration that counts, and the limit itself is excluded: with 0 a
        // fault of exactly 1 s is left out, with 4 one of 180 s is left out while 181 s counts.
        int dauerklasse;
        bool zaehlt;
    };
    const SFall faelle[] = {
        {"counted", {"10.03.2020 10:00", "10.03.2020 11:00", 10, 0}, 1, true, false, false, 0, true},
        {"check status not 1", {"10.03.2020 10:00", "10.03.2020 11:00", 10, 0}, 2, true, false, false, 0, false},
        {"not relevant", {"10.03.2020 10:00", "10.03.2020 11:00", 10, 0}, 1, false, false, false, 0, false},
        {"force majeure left out", {"10.03.2020 10:00", "10.03.2020 11:00", 10, 0}, 1, true, true, false, 0, false},
        {"force majeure asked for", {"10.03.2020 10:00", "10.03.2020 11:00", 10, 0}, 1, true, true, true, 0, true},
        {"exactly 1 s, DISQUAL-like", {"10.03.2020 10:00:00", "10.03.2020 10:00:01", 10, 0}, 1, true, false, false, 0, false},
        {"exactly 180 s, original", {"10.03.2020 10:00", "10.03.2020 10:03", 10, 0}, 1, true, false, false, 4, false},
        {"181 s, original", {"10.03.2020 10:00:00", "10.03.2020 10:03:01", 10, 0}, 1, true, false, false, 4, true},
        {"begins at the start", {"01.03.2020 00:00", "01.03.2020 01:00", 10, 0}, 1, true, false, false, 0, true},
        {"begins at the end", {"01.04.2020 00:00", "01.04.2020 01:00", 10, 0}, 1, true, false, false, 0, false},
    };
    for (const SFall& f : faelle) {
        CStoerung& st = fall(n, {f.stufe});
        st.setze_pruefstatus_vdn(f.pruefstatus);
        st.setze_vdnrelevant(f.relevant);
        st.setze_hoehere_gewalt(f.hoehere_gewalt);
        if (f.hoehere_gewalt) st.setze_hg(1);
        // Makes sure the fault really is in the state the case describes. Otherwise a "left out"
        // result could have another cause.
        ASSERT_EQ(st.ist_hoehere_gewalt(), f.hoehere_gewalt) << f.name;
        SVerfuegbarkeitsauftrag a = auftrag({n}, von, bis);
        a.hoehere_gewalt = f.mit_hoeherer_gewalt;
        a.dauerklasse = f.dauerklasse;
        const auto zeilen = berechne_verfuegbarkeit(a);
        // Even without a counted fault the network row and the sum row are there, with figures of
        // zero.
        ASSERT_EQ(zeilen.size(), 2u) << f.name;
        // The exact figure does not matter here: the single fault either raises Hu above zero or
        // leaves it at zero.
        EXPECT_EQ(zeilen[0].hu > 0.0, f.zaehlt) << f.name;
        // The fault stays for the next case only as long as it is tested.
        gib_alle_stoerungen().erase(std::remove(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), &st),
                                    gib_alle_stoerungen().end());
    }
}

TEST_F(Verfuegbarkeit, NetworksWithoutCustomersOrPowerAreLeftOut)
{
    auto ns_ohne = netz_im_jahr("A", 0, 2020, 0);
    // The helper writes nothing for zero customers, so the zero is stored explicitly.
    ns_ohne->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 0.0);
    auto ns = netz_im_jahr("D", 0, 2020, 10);
    auto ms_ohne = netz_im_jahr("B", 2, 2020, 0, 0.0);
    auto ms = netz_im_jahr("C", 2, 2020, 0, 5.0);
    // Joins the names in the order returned, so the checks cover the order as well as the choice.
    // The name given here is the network number, not the description "Netz".
    const auto nummern = [](const std::vector<std::shared_ptr<CGGDatensatz>>& netze) {
        QStringList n;
        for (const auto& x : netze) n << QString(x->gib_name());
        return n.join(',');
    };
    // DISQUAL networks without power stay only for "c".
    EXPECT_EQ(nummern(waehle_auswertnetze({ns_ohne, ns, ms_ohne, ms}, CQString("b"))), "D,C");
    // B has no power and stays only here. A, a low-voltage network without customers, is dropped
    // under all three letters.
    EXPECT_EQ(nummern(waehle_auswertnetze({ns_ohne, ns, ms_ohne, ms}, CQString("c"))), "D,B,C");
    EXPECT_EQ(nummern(waehle_auswertnetze({ns_ohne, ns, ms_ohne, ms}, CQString("a"))), "D,C");
}

TEST_F(Verfuegbarkeit, WindowShowsTheRowsAndCopiesThemWithTitles)
{
    auto n = netz_im_jahr("N1", 0, 2020, 1000, 0, "Nordnetz");
    auto ms = netz_im_jahr("M1", 2, 2020, 0, 10.0, "Mittelnetz");
    // 500 of 1000 customers for 120 minutes: Hu 0.5, Tu 120 minutes, Qu 60000 / 1000 = 60 minutes
    // per year.
    gezaehlt(n, {"01.02.2020 10:00", "01.02.2020 12:00", 500, 0});
    gezaehlt(ms, {"01.03.2020 10:00", "01.03.2020 10:30", 0, 20.0});
    auto* fenster = new CAusfallwproKundeTabelle();
    fenster->setze_daten({n, ms}, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)),
                         CQString("b"), true, false);
    // The label is looked up by its object name, so renaming it in the window breaks this line.
    EXPECT_EQ(fenster->findChild<QLabel*>("fvonDatumTextField")->text(), "01.01.2020 00:00");
    EXPECT_EQ(fenster->findChild<QLabel*>("fschemaTextField")->text(),
              QString::fromUtf8("DISQUAL-ähnlich (VU ab 1 Sekunde),  DISQUAL-Methode in MS 'b',  Berücksichtigung von "
                                "höherer Gewalt"));
    CQTableView* t = fenster->gib_tabelle();
    QAbstractItemModel* m = t->gib_datenmodell();
    // Two network rows, then one sum row for "a" and one for "b".
    ASSERT_EQ(m->rowCount(), 4);
    ASSERT_EQ(m->columnCount(), 7);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "N1");
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), "Nordnetz");
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), "Summe");
    EXPECT_TRUE(m->data(m->index(2, 2)).toString().isEmpty());
    // The default decimals: 4 for the frequency, 2 for the minutes (0.5
    // interruptions per year, 120 min, 60 min/a).
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QLocale().toString(0.5, 'f', 4));
    // The expected text is built with the same default locale, so the decimal separator of the
    // machine does not matter.
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), QLocale().toString(120.0, 'f', 2));
    EXPECT_EQ(m->data(m->index(0, 6)).toString(), QLocale().toString(60.0, 'f', 2));
    // Only the sum rows carry an icon in the vertical header: row 2 is the first sum, row 0 a
    // network.
    EXPECT_TRUE(m->headerData(2, Qt::Vertical, Qt::DecorationRole).isValid());
    EXPECT_FALSE(m->headerData(0, Qt::Vertical, Qt::DecorationRole).isValid());
    EXPECT_TRUE(t->toolTip().contains("b = "));
    // The tool tip explains "b", which was chosen, but not "c", which was not.
    EXPECT_FALSE(t->toolTip().contains("c = "));

    // copy() takes the selected cells, so everything has to be selected first.
    fenster->allesmarkieren();
    fenster->copy();
    const QStringList zeilen = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One title line and four rows. SkipEmptyParts ignores a line break at the end.
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], QString::fromUtf8("Jahr\tNetznummer\tNetzname\tDISQUAL-Methode\tUnterbrechungshäufigkeit "
                                           "[1/a]\tUnterbrechungsdauer [min]\tNichtverfügbarkeit [min/a]"));
    EXPECT_TRUE(zeilen[1].startsWith("2020\tN1\tNordnetz\ta\t"));
    // The year is never cut.
    EXPECT_GE(t->columnWidth(0), t->fontMetrics().horizontalAdvance(QStringLiteral("2020")));

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    // A fixed size keeps the saved picture comparable between runs.
    fenster->resize(900, 320);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving does not create folders, so the target path must exist before the picture is written.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/disqual_tabelle.png")));
    delete fenster;
}

// The decimals follow their settings; 0 shows whole numbers.
TEST_F(Verfuegbarkeit, DecimalsFollowTheirSettings)
{
    auto n = netz_im_jahr("N1", 0, 2020, 1000, 0, "Nordnetz");
    gezaehlt(n, {"01.02.2020 10:00", "01.02.2020 12:00", 500, 0});
    CVariableSteuer<unsigned int>* variablen[] = {&gib_sv_disqual_kommastellen_qu(), &gib_sv_disqual_kommastellen_hu(),
                                                  &gib_sv_disqual_kommastellen_tu()};
    std::vector<unsigned int> vorher;
    // The settings are shared by the whole program. The old values are kept in the order of
    // variablen and written back at the end by the same index, because the window test above
    // expects the defaults.
    for (auto* v : variablen) vorher.push_back(v->gib_wert());
    // Three different values, so decimals applied to the wrong column would be seen: one for Qu,
    // none for Hu, three for Tu.
    gib_sv_disqual_kommastellen_qu().setze_wert(1u);
    gib_sv_disqual_kommastellen_hu().setze_wert(0u);
    gib_sv_disqual_kommastellen_tu().setze_wert(3u);
    auto* fenster = new CAusfallwproKundeTabelle();
    fenster->setze_daten({n}, QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                         QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)), CQString("a"), true, false);
    QAbstractItemModel* m = fenster->gib_tabelle()->gib_datenmodell();
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QLocale().toString(0.5, 'f', 0));
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), QLocale().toString(120.0, 'f', 3));
    EXPECT_EQ(m->data(m->index(0, 6)).toString(), QLocale().toString(60.0, 'f', 1));
    delete fenster;
    for (size_t i = 0; i < vorher.size(); ++i) variablen[i]->setze_wert(vorher[i]);
}

TEST_F(Verfuegbarkeit, NoUsableInputShowsNoResultsAndLogsTheError)
{
    auto ohne = netz_im_jahr("N1", 0, 2020, 0);
    ohne->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 0.0);
    // Would pass on its own, so the two cases that use it can fail only because of their start
    // time.
    auto gut = netz_im_jahr("N2", 0, 2020, 100);
    struct SFall {
        const char* name;
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        QDateTime von;
    };
    const SFall faelle[] = {
        {"invalid start", {gut}, QDateTime()},
        {"no network passes", {ohne}, QDateTime(QDate(2020, 1, 1), QTime(0, 0))},
        {"start after the end", {gut}, QDateTime(QDate(2021, 1, 1), QTime(0, 0))},
    };
    for (const SFall& f : faelle) {
        // Created anew in each case, so that a message from an earlier case cannot satisfy the
        // check.
        orvesta::test::CBVLogSammler log;
        CAusfallwproKundeTabelle fenster;
        fenster.setze_daten(f.netze, f.von, QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)), CQString("a"), false,
                            true);
        EXPECT_EQ(fenster.findChild<QLabel*>("fschemaTextField")->text(), "Keine Ergebnisse vorhanden!") << f.name;
        EXPECT_EQ(fenster.gib_tabelle()->gib_datenmodell()->rowCount(), 0) << f.name;
        EXPECT_TRUE(log.enthaelt("CAusfallwproKundeTabelle::setze_daten(): Fehler in der Initialisierung!", 300))
            << f.name;
        EXPECT_FALSE(fenster.gib_tabelle()->toolTip().isEmpty()) << f.name;
    }
}

TEST_F(Verfuegbarkeit, YearWithoutRecordsStillGetsItsSumRowAndIsLogged)
{
    auto n = netz_im_jahr("N1", 0, 2020, 1000);
    orvesta::test::CBVLogSammler log;
    // 2021 has no record of N1: 2020 rows, then 2021 only its sum row.
    auto zeilen =
        berechne_verfuegbarkeit(auftrag({n}, CZeitVDN(1, 1, 2020, 0, 0, 0, 0), CZeitVDN(31, 12, 2021, 23, 59, 59, 0)));
    // Network, sum and separator for 2020, sum and separator for 2021, then the overall row.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[3].art, Art::summe);
    EXPECT_EQ(zeilen[3].jahr, 2021u);
    // A year without customers must give zero, not the result of a division by zero.
    EXPECT_EQ(zeilen[3].hu, 0.0);
    // No record in any year: only sums, and the reason in the log.
    zeilen = berechne_verfuegbarkeit(auftrag({n}, CZeitVDN(1, 1, 2022, 0, 0, 0, 0), CZeitVDN(31, 12, 2022, 23, 59, 59, 0)));
    // A single year has neither a separator nor an overall row, so the sum stands alone.
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_TRUE(log.enthaelt("keines der gewählten Netze", 600));
}

}  // namespace
