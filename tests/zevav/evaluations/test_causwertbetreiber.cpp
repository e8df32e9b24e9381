// The network operators: the operator workbook written by the test and
// merged into copies of the records (numbers padded, modified, deleted, new,
// the special operators, rows without number or name refused), the refusal
// of old workbooks and of a missing sheet, the regulator's list and its
// name matching, the rows and the same rows on the server.
#include "zevav/evaluations/causwertbetreiber.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/zevav/evaluations/pruefjob_testhilfe.h"

#include "foundation/shell/cqexceldatei.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

using Liste = CAuswertBetreiber::Betreiberliste;

std::shared_ptr<CNetzBetreiberData> betreiber(const char* nr, const char* name, const char* sitz, const char* land)
{
    auto b = std::make_shared<CNetzBetreiberData>(CQString(nr));
    b->fname = CQString(QString::fromUtf8(name));
    b->fsuchname = CNetzBetreiberData::gib_suchname(b->fname);
    b->fpostsitz = CQString(QString::fromUtf8(sitz));
    b->fbundesland = CQString(QString::fromUtf8(land));
    return b;
}

class BetreiberTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // Rows of cells from column 1 of the sheet; an empty text leaves the
    // cell out.
    QString mappe(const char* datei, const QString& blatt, const std::vector<QStringList>& zeilen)
    {
        CQExcelDatei::CBlatt b;
        b.name = blatt;
        for (int r = 0; r < static_cast<int>(zeilen.size()); ++r)
            for (int c = 0; c < zeilen[static_cast<size_t>(r)].size(); ++c)
                if (!zeilen[static_cast<size_t>(r)].at(c).isEmpty())
                    b.zellen[{r + 1, c + 1}].wert = zeilen[static_cast<size_t>(r)].at(c);
        const QString pfad = fverz.qpfad(QString::fromLatin1(datei));
        QString fehler;
        EXPECT_TRUE(CQExcelDatei::schreibe_mappe(pfad, {b}, fehler)) << fehler.toStdString();
        return pfad;
    }
    Liste vorher()
    {
        Liste l;
        l[CQString("0100")] = betreiber("0100", "Alpha Netz", "", "Bayern");
        l[CQString("0200")] = betreiber("0200", "Beta Strom", "Köln", "NRW");
        l[CQString("0200")]->fmoddatum = CZeitVDN(1, 2, 2020, 0, 0, 0, 0);
        l[CQString("0300")] = betreiber("0300", "Gamma", "", "");
        return l;
    }
};

TEST_F(BetreiberTest, ArbeitsmappeNeuGeaendertGeloeschtSonderUndLeereZeilen)
{
    const QString pfad = mappe("netzbetreiber.xlsx", QStringLiteral("netzbetreiber_neu"),
                               {{"Nr", "Name"},
                                {"100", "Alpha Netz", "München", "Bayern", "", "", ""},
                                {"0200", "Beta Strom", "Bonn", "NRW"},
                                {"   ", "Ohne Nummer"},
                                {"0400", "   "},
                                {"0500", "Delta", "", "", "x", "", "ok"},
                                {"0000", "Test"},
                                {},
                                {"0600", "nach dem Ende"}});
    Liste l = vorher();
    pruefjob_test::CZeilenLog log;
    int n = -1;
    ASSERT_TRUE(CAuswertBetreiber::importiere_arbeitsmappe(CQString(pfad), l, &log, n));
    // 0100, 0200, 0500, 0000; the two empty keys are refused, 0600 not read.
    EXPECT_EQ(n, 4);
    const QString programmlog = log.fprogrammlog.join(QLatin1Char('\n'));
    EXPECT_TRUE(programmlog.contains(QStringLiteral("Zeile 4:"))) << programmlog.toStdString();
    EXPECT_TRUE(programmlog.contains(QStringLiteral("Zeile 5:"))) << programmlog.toStdString();
    EXPECT_TRUE(programmlog.contains(QStringLiteral("4 Netzbetreiber eingelesen.")));
    EXPECT_EQ(l.count(CQString("")), 0u);
    EXPECT_EQ(l.count(CQString("0600")), 0u);

    // The seat was empty: filled, not "mod"; the status is the workbook's (empty).
    EXPECT_EQ(l[CQString("0100")]->fstatus, CQString(""));
    EXPECT_EQ(l[CQString("0100")]->fpostsitz, CQString(QString::fromUtf8("München")));
    // The seat changed: "mod" with the current date.
    EXPECT_EQ(l[CQString("0200")]->fstatus, CQString("mod"));
    EXPECT_GT(l[CQString("0200")]->fmoddatum.gib_qdatetime().date().year(), 2020);
    // Not in the workbook: "del" with a date.
    EXPECT_EQ(l[CQString("0300")]->fstatus, CQString("del"));
    EXPECT_FALSE(l[CQString("0300")]->fmoddatum.ist_ungueltig());
    // New, its own region.
    EXPECT_EQ(l[CQString("0500")]->fstatus, CQString("new"));
    EXPECT_EQ(l[CQString("0500")]->fwirksame_region, CQString("x"));
    // Special operators: no status, no date; the missing ones added.
    EXPECT_EQ(l[CQString("0000")]->fstatus, CQString(""));
    EXPECT_TRUE(l[CQString("0000")]->fmoddatum.ist_ungueltig());
    for (const char* nr : {"9996", "9997", "9998", "9999"}) EXPECT_EQ(l.count(CQString(nr)), 1u) << nr;
    EXPECT_EQ(l[CQString("9998")]->fwirksame_region, CQString("o"));
}

TEST_F(BetreiberTest, AltesFormatUndFehlendesBlattAendernNichts)
{
    const struct {
        const char* datei;
        const char* blatt;
        const char* meldung;
    } faelle[] = {{"alt.xls", "netzbetreiber_neu", "(*.xlsx)"}, {"falsch.xlsx", "Tabelle1", "nicht gefunden"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString pfad = mappe(f.datei, QString::fromLatin1(f.blatt), {{"Nr"}, {"0100", "Neu"}});
        Liste l = vorher();
        pruefjob_test::CZeilenLog log;
        int n = -1;
        EXPECT_FALSE(CAuswertBetreiber::importiere_arbeitsmappe(CQString(pfad), l, &log, n));
        EXPECT_TRUE(log.fprogrammlog.join("\n").contains(QLatin1String(f.meldung))) << log.fprogrammlog.join("\n").toStdString();
        EXPECT_EQ(l[CQString("0100")]->fname, CQString("Alpha Netz"));
        EXPECT_EQ(l[CQString("0300")]->fstatus, CQString(""));
    }
}

TEST(BetreiberNamen, SuchnamenInDreiDurchgaengen)
{
    Liste l;
    l[CQString("0001")] = betreiber("0001", "Stadtwerke Nord", "", "Bayern");
    l[CQString("0002")] = betreiber("0002", "Stadtwerke Nord und Umland Versorgung GmbH", "", "");
    l[CQString("0003")] = betreiber("0003", "EVO", "", "");
    const struct {
        const char* name;
        const char* land;
        const char* nummer;
    } faelle[] = {
        {"Stadtwerke Nord", "Bayern", "0001"},       // pass 1, same state
        {"Stadtwerke Nord", "Hessen", "0001"},       // pass 2: first containing record
        {"Stadtwerke Nord", "", "0001"},             // pass 1, no state given
        {"Nord und Umland", "Hessen", "0002"},       // pass 2 only (more than twice as long)
        {"Nord und Umland", "", ""},                 // no pass 2 without a state
        {"EVO Energie", "", "0003"},                 // pass 3: record contained in the name
        {"", "Bayern", ""},                          // no search form: no match
        {" - ./", "Bayern", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CAuswertBetreiber::gib_nrnetzbetreiber(l, CQString(f.name), CQString(f.land)), CQString(f.nummer))
            << f.name << "/" << f.land;
}

TEST_F(BetreiberTest, BnetzaListeErsteNummerZaehltWeitereAngehaengt)
{
    const QString pfad = mappe("bnetza.xlsx", QStringLiteral("Liste"),
                               {{"Kopf"},
                                {"Nr", "Netz", "Name", "", "Land"},
                                {"10001", "N1", "Alpha Netz", "", "Bayern"},
                                {"10001", "N2", "Alpha Netz", "", "Bayern"},
                                {"10001", "N1", "Alpha Netz", "", "Bayern"},
                                {"10002", "N9", "", "", "Bayern"},
                                {"10003", "N3", "Beta Strom", "", "NRW"},
                                {"", "N4", "Gamma"}});
    Liste l = vorher();
    l[CQString("0200")]->fbna_evunr = CQString("999");
    l[CQString("0200")]->fbna_netznr = CQString("X");
    pruefjob_test::CZeilenLog log;
    EXPECT_EQ(CAuswertBetreiber::importiere_bnetza_datei(CQString(pfad), l, &log), 1);
    EXPECT_EQ(l[CQString("0100")]->fbna_evunr, CQString("10001"));
    EXPECT_EQ(l[CQString("0100")]->fbna_netznr, CQString("N1,N2"));
    EXPECT_EQ(l[CQString("0200")]->fbna_netznr, CQString("X,N3"));
    // The row without name assigns nothing, the empty number ends the list.
    EXPECT_TRUE(l[CQString("0300")]->fbna_evunr.isEmpty());
    EXPECT_TRUE(log.fprogrammlog.join("\n").contains(QStringLiteral("Zeile 6:")));
}

class BetreiberListeTest : public BetreiberTest {
protected:
    BetreiberListeTest() : fvorher(CNetzBetreiberData::betreiber()) { CNetzBetreiberData::betreiber() = vorher(); }
    ~BetreiberListeTest() override { CNetzBetreiberData::betreiber() = fvorher; }
    Liste fvorher;
};

TEST_F(BetreiberListeTest, ZeilenUndUebernahmeInDieEigenenDatensaetze)
{
    CAuswertBetreiber a;
    ASSERT_TRUE(a.werte_aus(false));
    const auto zeilen = orvesta::test::zeilen_als_text(a);
    // Operator, region, name, status, date.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1].mid(0, 5), (QStringList{"0200", "", "Beta Strom", "", CZeitVDN(1, 2, 2020, 0, 0, 0, 0).gib_qdatetime().toString(Qt::ISODateWithMs)}));
    EXPECT_FALSE(a.mit_aktion());

    const QString pfad = mappe("netz<b>&betreiber.xlsx", QStringLiteral("netzbetreiber_neu"),
                               {{"Nr"}, {"0200", "Beta Strom", "Bonn", "NRW"}, {"0700", "Neu GmbH"}});
    CAuswertBetreiber::fimportdatei() = CQString(pfad);
    const CNetzBetreiberZeiger beta = CNetzBetreiberData::betreiber()[CQString("0200")];
    pruefjob_test::CZeilenLog log;
    a.action_in_thread(&log);
    // The catalogue's own record changed in place, the new one only in the list.
    EXPECT_EQ(beta->fstatus, CQString("mod"));
    EXPECT_EQ(beta->fpostsitz, CQString("Bonn"));
    ASSERT_EQ(a.fnetzbetreiber.count(CQString("0700")), 1u);
    EXPECT_EQ(CNetzBetreiberData::betreiber().count(CQString("0700")), 0u);
    // The path is shown escaped in the log window.
    EXPECT_TRUE(log.fzeilen.join("\n").contains(QString(pfad).toHtmlEscaped()));
    EXPECT_FALSE(log.fzeilen.join("\n").contains(QStringLiteral("<b>&")));
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 3 + 1 + 5);
}

TEST_F(BetreiberListeTest, LokalUndAmServerGleich)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(new CAuswertBetreiber()); });
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.server, r.lokal);
}

}  // namespace
