// The comparison of a report year for the difference sheets: report files
// against the stored faults, NS and MS only, pairing over the passes, the
// unpaired records, the order of the list and the flags.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_excelvergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/shell/cqexcel.h"

#include "tests/support/logmitschnitt.h"

#include <QRegularExpression>

#include <functional>

using bna_test::zeit;

namespace {

// Tests how the interruptions reported in XML files for a year are paired with the stored faults,
// and how the remaining differences reach the workbook. The first fixture stores networks and
// faults, writes the two report files and calls the comparison directly; its tests look at the
// pairs, the flags per level and the log. The second fixture builds on it: it creates a workbook,
// lets a comparison write into it, saves it and opens it again to read the cells. Report and
// faults must exist before the comparison runs. The runs share two global variables, which the
// fixtures restore.
constexpr int AE = 5;
// Cause number of a stored fault that matches the reported text "ZBN", as AE matches "AE". A fault
// and a report with matching cause can pair without difference.
constexpr int ZBN = 30;

// One reported interruption in short form, with dauer in minutes. The products are the value times
// the duration, so 10 over 30 minutes is "300". The struct keeps bare pointers, so the texts must
// live until the file is written.
struct SBericht {
    int nummer;
    const char* ebene;
    const char* anlass;
    const char* beginn;
    int dauer;
    // For NS this is the number of interrupted end consumers, compared with the kunden of the
    // stored fault; for MS it is a power, compared with its mva.
    const char* ktrafo;  // "" left out
    const char* kprodukt;
    const char* ntrafo;  // "" left out
    const char* nprodukt;
};

// Holds one network each for NS, MS and HS under the same key 1234-1 and year 2023. Tests add
// faults to them and write the report files to compare against.
class BnaExcelvergleich : public bna_test::BnaTest {
protected:
    // The figures 150, 10, 30 and 100 are the ones schreibe_bericht writes into the network file.
    // Report and stored networks therefore agree, and the tests vary only the interruptions.
    BnaExcelvergleich() : falte_nummer(g_letzte_vergebene_nummer)
    {
        fns = netz(0, "1234", "1", 2023, "NS1");
        fns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        fms = netz(2, "1234", "1", 2023, "MS1");
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        fhs = netz(5, "1234", "1", 2023, "HS1");
        fhs->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 100);
    }
    // The comparison changes this global number, so it is put back; otherwise a test would depend
    // on the ones run before it.
    ~BnaExcelvergleich() override { g_letzte_vergebene_nummer = falte_nummer; }

    // Network file of the report (end consumers and the six powers; fewer
    // values leave the last ones out).
    void schreibe_netzdatei(const std::vector<QString>& werte, int jahr = 2023) const
    {
        // Year and key in the name are those the comparison is called with; a test for another
        // year has to pass it here as well.
        schreibe(QStringLiteral("%1_1234_1_netz.xml").arg(jahr), bna_test::netzdatei(werte));
    }

    void schreibe_stoerungsdatei(const std::vector<SBericht>& saetze, int jahr = 2023) const
    {
        std::vector<bna_test::SUnterbrechungssatz> datei;
        for (const SBericht& s : saetze) {
            datei.push_back(bna_test::unterbrechung(s.ebene, s.anlass, QLatin1String(s.beginn), s.dauer, s.ktrafo,
                                                    s.kprodukt, s.ntrafo, s.nprodukt));
            // The number is set afterwards because unterbrechung() does not take one.
            datei.back().nummer = s.nummer;
        }
        schreibe(QStringLiteral("%1_1234_1_stoerungen.xml").arg(jahr), bna_test::unterbrechungsdatei(datei, false));
    }

    // Writes a complete report: a network file with all seven values and the file of
    // interruptions. Tests that need a shortened network file call the two writers separately.
    void schreibe_bericht(const std::vector<SBericht>& saetze, int jahr = 2023)
    {
        schreibe_netzdatei({"150", "10", "30", "100", "0", "0", "0"}, jahr);
        schreibe_stoerungsdatei(saetze, jahr);
    }

    // A stored fault with its cause; minutes whole.
    CStoerung* gespeichert(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const CZeitVDN& beginn,
                           int minuten, unsigned kunden, double mva, int typ, int anlass)
    {
        // stoerung() takes the duration in seconds, while the report gives minutes: 30 becomes
        // 1800 here.
        CStoerung* st = stoerung(n, nummer, beginn, minuten * 60, kunden, mva, typ);
        st->setze_anlass_nr(anlass);
        return st;
    }

    // Runs the comparison for the year and key of the fixture with the ignore option off; only the
    // way of comparing can be varied.
    static BNA_EXCELVERGLEICH vergleiche(const BNA_VERGLEICHSART& art = BNA_VERGLEICHSART())
    {
        return vergleiche_bna_jahr(2023, CQString("1234"), CQString("1"), false, art);
    }

    static QStringList loops(const orvesta::test::CLogMitschnitt& log)
    {
        QStringList z = log.zeilen.filter(QStringLiteral("Loop "));
        // Log lines start with their level and a '|', as in "ERROR|...". Cutting up to the first
        // '|' lets the tests compare the bare message text.
        for (QString& s : z) s = s.section(QLatin1Char('|'), 1);
        return z;
    }

    // Value of the global number before the test, for the destructor.
    int falte_nummer;
    std::shared_ptr<CGGDatensatz> fns, fms, fhs;
};

// Without report files both flags stay true although nothing was compared. A caller therefore has
// to look at fdaten before it takes the flags as agreement.
TEST_F(BnaExcelvergleich, OhneBerichtKeinVergleich)
{
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    // An arbitrary number that the run must leave as it is when there is no report.
    g_letzte_vergebene_nummer = 77;
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_FALSE(e.fdaten);
    EXPECT_TRUE(e.fns_gleich && e.fms_gleich);
    EXPECT_TRUE(e.fpaare.empty());
    EXPECT_EQ(g_letzte_vergebene_nummer, 77);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Anzahl")).isEmpty()) << log.zeilen.join("\n").toStdString();
}

// Start, duration and cause agree and only the end consumers differ, 10 reported against 12
// stored. The two records must still form one pair with a difference, not one dropped and one new
// record.
TEST_F(BnaExcelvergleich, GeaenderteKundenPaarenAufStufeVier)
{
    schreibe_bericht({{3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 12, 0, 0, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_TRUE(e.fdaten);
    ASSERT_EQ(e.fpaare.size(), 1u);
    ASSERT_TRUE(e.fpaare[0].first && e.fpaare[0].second);
    // In a pair, first is the reported record and second the stored one; either is null if it has
    // no counterpart.
    EXPECT_EQ(e.fpaare[0].first->flfdnr, 3);
    EXPECT_EQ(e.fpaare[0].second->fkunden, 12u);
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_TRUE(e.fms_gleich);
    // The log counts one higher than the stage in the test names: stage four appears as "Loop 5",
    // stage two as "Loop 3".
    EXPECT_TRUE(loops(log).contains(QStringLiteral("Loop 5 gefunden 1 davon Unterschiede 1")))
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Abweichungen: 1")).size(), 1);
}

TEST_F(BnaExcelvergleich, IgnorierOptionGiltFuerDiePaare)
{
    // No report date; the fault was last changed in its own year.
    schreibe_bericht({{3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    CStoerung* st = gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 12, 0, 0, AE);
    st->setze_zeitersteaenderung(zeit(2023, 2, 1, 12, 0));
    st->setze_zeitletzteaenderung(zeit(2023, 6, 1, 12, 0));
    // With the option on, the difference of 10 to 12 consumers drops out of the list and also out
    // of the flags. The second call shows that the same data does differ without it.
    const BNA_EXCELVERGLEICH mit = vergleiche_bna_jahr(2023, CQString("1234"), CQString("1"), true);
    EXPECT_TRUE(mit.fpaare.empty());
    EXPECT_TRUE(mit.fns_gleich && mit.fms_gleich);
    const BNA_EXCELVERGLEICH ohne = vergleiche_bna_jahr(2023, CQString("1234"), CQString("1"), false);
    EXPECT_EQ(ohne.fpaare.size(), 1u);
    EXPECT_FALSE(ohne.fns_gleich);
}

// Only the cause differs, ZBN reported against AE stored. Since this is an MS record, the NS flag
// must stay true.
TEST_F(BnaExcelvergleich, GeaenderterAnlassPaartAufStufeZwei)
{
    schreibe_bericht({{1, "MS", "ZBN", "2023-04-01T09:00:00", 60, "2", "120", "0", "0"}});
    gespeichert(fms, "1", zeit(2023, 4, 1, 9, 0), 60, 0, 2, 1, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_EQ(e.fpaare.size(), 1u);
    EXPECT_TRUE(e.fpaare[0].first && e.fpaare[0].second);
    EXPECT_TRUE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
    EXPECT_TRUE(loops(log).contains(QStringLiteral("Loop 3 gefunden 1 davon Unterschiede 1")))
        << log.zeilen.join("\n").toStdString();
}

// Each record takes part in at most one pair. Of two equal stored faults the first uses up report
// 7 and the second remains as new; of two equal reports the earlier in the file gets the only
// stored fault.
TEST_F(BnaExcelvergleich, ZweiterGleicherGespeicherterBleibtNeu)
{
    schreibe_bericht({{7, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""},
                      {99999999, "NS", "AE", "2023-03-01T10:00:00", 20, "5", "100", "", ""},
                      {4, "NS", "AE", "2023-03-01T10:00:00", 20, "5", "100", "", ""}});
    CStoerung* erste = gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    CStoerung* zweite = gespeichert(fns, "2", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    gespeichert(fns, "3", zeit(2023, 3, 1, 10, 0), 20, 5, 0, 0, AE);
    const BNA_EXCELVERGLEICH e = vergleiche();
    // The reported record without a number pairs; the one numbered 4 stays.
    ASSERT_EQ(e.fpaare.size(), 2u);
    EXPECT_EQ(e.fpaare[0].first, nullptr);
    ASSERT_NE(e.fpaare[0].second, nullptr);
    // Both stored faults have the same values, so only the pointer tells which of them was left
    // over.
    EXPECT_EQ(e.fpaare[0].second->fstoerung, zweite);
    ASSERT_NE(e.fpaare[1].first, nullptr);
    EXPECT_EQ(e.fpaare[1].first->flfdnr, 4);
    EXPECT_EQ(e.fpaare[1].second, nullptr);
    EXPECT_NE(erste, zweite);
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_TRUE(e.fms_gleich);
    // The highest reported number; 99999999 is none.
    EXPECT_EQ(g_letzte_vergebene_nummer, 7);

    BNA_VERGLEICHSART ohne_nummer;
    // With this switch off the comparison may not touch the global number, although the report
    // still contains 7 as its highest.
    ohne_nummer.setze_nummer = false;
    g_letzte_vergebene_nummer = 55;
    vergleiche(ohne_nummer);
    EXPECT_EQ(g_letzte_vergebene_nummer, 55);
}

// A reported power of 0 is completed from product and duration before the pairing, so that the
// record can match a stored fault which does have a power.
TEST_F(BnaExcelvergleich, MsLeistungAusProduktUndDauer)
{
    // Reported with "P/K Kunde" 0: 1500 / 30 = 50 takes part; "P/K Netz"
    // 10 / 30 rounded to three decimals: 0.333.
    schreibe_bericht({{1, "MS", "ZBN", "2023-04-01T09:00:00", 30, "0", "1500", "0", "10"},
                      {2, "MS", "ZBN", "2023-05-01T09:00:00", 30, "0", "0", "", ""}});
    CStoerung* st = gespeichert(fms, "1", zeit(2023, 4, 1, 9, 0), 30, 0, 50, 1, ZBN);
    // Adds a step with the unrounded network power 1/3. It still has to count as equal to the
    // 0.333 calculated from the report.
    stufe(*st, zeit(2023, 4, 1, 9, 0), 30 * 60, 0, 1.0 / 3.0, 0);
    const BNA_EXCELVERGLEICH e = vergleiche();
    std::vector<CBNAStoe*> gemeldet;
    e.fbericht->lese_stoerungen(gemeldet, false, true);
    ASSERT_EQ(gemeldet.size(), 2u);
    EXPECT_DOUBLE_EQ(gemeldet[0]->fktrafo, 50.0);
    EXPECT_DOUBLE_EQ(gemeldet[0]->fntrafo, 0.333);
    // Without a product nothing is completed.
    EXPECT_DOUBLE_EQ(gemeldet[1]->fktrafo, 0.0);
    // The first pairs without difference; the second is no longer stored.
    ASSERT_EQ(e.fpaare.size(), 1u);
    // The pairs point to the report's own records and not to copies, which is why the pointers can
    // be compared.
    EXPECT_EQ(e.fpaare[0].first, gemeldet[1]);
    EXPECT_EQ(e.fpaare[0].second, nullptr);
    // A record that found its partner is marked, even though it is missing from the list because
    // it shows no difference.
    EXPECT_TRUE(gemeldet[0]->fverglichen);
}

// The HS report of April and the stored HS fault of June have no partner and would give two
// differences. They must appear only in the total counts, not in the list or the flags.
TEST_F(BnaExcelvergleich, AndereEbenenNehmenNichtTeil)
{
    schreibe_bericht({{1, "HS", "AE", "2023-04-01T09:00:00", 30, "", "", "5", "150"},
                      {2, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fhs, "1", zeit(2023, 6, 1, 9, 0), 30, 0, 5, 0, AE);
    gespeichert(fns, "2", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_TRUE(e.fpaare.empty());
    EXPECT_TRUE(e.fns_gleich && e.fms_gleich);
    // The total includes HS; the second number is what really takes part in the pairing.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("2023 Anzahl XML: 2 davon NS+MS: 1")).size(), 1)
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Core: 2 davon NS+MS: 1")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Abweichungen: 0")).size(), 1);

    // Debug output only: the count of differences is not logged.
    BNA_VERGLEICHSART still;
    still.protokolliere_abweichungen = false;
    // A capture of its own, so that the line logged by the first run is not found here.
    orvesta::test::CLogMitschnitt log2;
    vergleiche(still);
    EXPECT_TRUE(log2.zeilen.filter(QStringLiteral("Anzahl Abweichungen")).isEmpty());
    EXPECT_EQ(log2.zeilen.filter(QStringLiteral("Anzahl Core")).size(), 1);
}

// No report matches a stored fault, as their starts lie days apart, so all five records stay
// single. The input is deliberately unsorted, and reported and stored records must come out mixed
// by start within their level.
TEST_F(BnaExcelvergleich, ListeNsVorMsUndNachBeginn)
{
    schreibe_bericht({{1, "MS", "AE", "2023-01-05T09:00:00", 30, "1", "30", "0", "0"},
                      {2, "NS", "AE", "2023-03-01T10:00:00", 30, "10", "300", "", ""},
                      {3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fns, "1", zeit(2023, 2, 15, 10, 0), 30, 10, 0, 0, AE);
    gespeichert(fms, "2", zeit(2023, 1, 1, 9, 0), 30, 0, 1, 1, AE);
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_EQ(e.fpaare.size(), 5u);
    // One side of each pair is null here, so the start is taken from whichever record exists.
    auto beginn = [](const BNA_ABWEICHUNG& p) { return (p.first ? p.first : p.second)->fbeginn; };
    auto ebene = [](const BNA_ABWEICHUNG& p) { return QString((p.first ? p.first : p.second)->fnetzebene); };
    // MS comes last although its records of January start before all NS records: the level ranks
    // above the start.
    const char* ebenen[] = {"NS", "NS", "NS", "MS", "MS"};
    const CZeitVDN beginne[] = {zeit(2023, 2, 1, 10, 0), zeit(2023, 2, 15, 10, 0), zeit(2023, 3, 1, 10, 0),
                                zeit(2023, 1, 1, 9, 0), zeit(2023, 1, 5, 9, 0)};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ebene(e.fpaare[i]), QLatin1String(ebenen[i])) << i;
        EXPECT_TRUE(beginn(e.fpaare[i]) == beginne[i]) << i;
    }
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
}

// A network file that is cut short must not make the whole report count as missing; its
// interruptions are still compared.
TEST_F(BnaExcelvergleich, BerichtOhneLetztenWertWirdVerglichen)
{
    // The network file ends after the fourth power value.
    schreibe_netzdatei({"150", "10", "30", "100", "0"});
    schreibe_stoerungsdatei({{1, "MS", "AE", "2023-01-05T09:00:00", 30, "1", "30", "0", "0"}});
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_TRUE(e.fdaten);
    ASSERT_EQ(e.fpaare.size(), 1u);
    EXPECT_TRUE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
}

// The same against a workbook with the difference sheets, read back.
class BnaExcelvergleichMappe : public BnaExcelvergleich {
protected:
    // Sets the second global to 0 so that a value left by an earlier test has no influence; the
    // destructor puts the old one back.
    BnaExcelvergleichMappe() : falte_vorlagenzeile(g_letzte_vorlagenzeile_abweichung)
    {
        g_letzte_vorlagenzeile_abweichung = 0;
    }
    ~BnaExcelvergleichMappe() override { g_letzte_vorlagenzeile_abweichung = falte_vorlagenzeile; }

    QString mappe() const { return fmappe_verz.filePath(QStringLiteral("vergleich.xlsx")); }

    // A workbook with a first sheet "Daten" and the given sheets, each with
    // the text "Vorlage" in its cell (1, 1).
    void erzeuge(const QStringList& blaetter)
    {
        CQExcel excel(false, false, false);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(mappe()), CQString("Daten")));
        for (const QString& blatt : blaetter) {
            ASSERT_TRUE(excel.neues_blatt(CQString(blatt)));
            // setze_wert names no sheet and writes to the selected one, so the new sheet has to be
            // selected first.
            ASSERT_TRUE(excel.setze_blatt(CQString(blatt)));
            excel.setze_wert(1, 1, CQString("Vorlage"));
        }
        // The helpers below open the file again from disk, so the workbook has to be saved before
        // it is closed.
        ASSERT_TRUE(excel.speichern_unter(CQString(mappe())));
        excel.schliessen(true, true);
    }

    // Opens the workbook, runs the comparison on it and saves it.
    std::pair<bool, bool> bearbeite(const std::function<std::pair<bool, bool>(CQExcel&)>& vergleich)
    {
        // The comparison gets the open workbook and has to find its target sheet itself. Its
        // result, NS equal and MS equal, is passed on to the test.
        CQExcel excel(false, false, false);
        EXPECT_TRUE(excel.oeffne_mappe(CQString(mappe()), CQString()));
        const std::pair<bool, bool> ergebnis = vergleich(excel);
        EXPECT_TRUE(excel.speichern_unter(CQString(mappe())));
        excel.schliessen(true, true);
        return ergebnis;
    }

    // Reads from the saved file, so a value that was never saved is not found. Failures return a
    // marker text instead of an empty one, so a check for an empty cell cannot pass by mistake.
    QString zelle(const QString& blatt, int zeile, int spalte) const
    {
        CQExcel excel(false, false, false);
        if (!excel.oeffne_mappe(CQString(mappe()), CQString(blatt))) return QStringLiteral("<keine Mappe>");
        if (!excel.setze_blatt(CQString(blatt))) return QStringLiteral("<kein Blatt>");
        const QString text = excel.lese_zelle(zeile, spalte);
        excel.schliessen(true, true);
        return text;
    }

    // "row,column" of the cells of rows 1 to 20, columns 1 to 46 that hold a text.
    QStringList beschrieben(const QString& blatt) const
    {
        CQExcel excel(false, false, false);
        if (!excel.oeffne_mappe(CQString(mappe()), CQString(blatt)) || !excel.setze_blatt(CQString(blatt)))
            return {QStringLiteral("<kein Blatt>")};
        QStringList zellen;
        // Column 46 is the furthest one the tests expect to be written, the status in the sheet
        // for a first year of 2015.
        for (int zeile = 1; zeile <= 20; ++zeile)
            for (int spalte = 1; spalte <= 46; ++spalte)
                if (!excel.lese_zelle(zeile, spalte).isEmpty()) zellen << QStringLiteral("%1,%2").arg(zeile).arg(spalte);
        excel.schliessen(true, true);
        return zellen;
    }

    // One reported MS interruption (number 8) that is no longer stored.
    void melde_entfallene(int jahr)
    {
        // SBericht stores only the pointer, so the bytes need a variable that lives until the
        // report is written.
        const QByteArray beginn = QStringLiteral("%1-05-01T09:00:00").arg(jahr).toLatin1();
        schreibe_bericht({{8, "MS", "AE", beginn.constData(), 30, "1", "30", "0", "0"}}, jahr);
    }

    int falte_vorlagenzeile;
    // The workbook has its own directory, apart from the report files; it is removed together with
    // the fixture.
    QTemporaryDir fmappe_verz;
};

// Mixes all outcomes in one year: a changed record, an equal pair, a second equal fault that is
// new, a power completed as 1500 / 30 = 50, a report no longer stored, and HS records that are
// left out. Three rows must remain.
TEST_F(BnaExcelvergleichMappe, AbweichungenDesJahres2023)
{
    schreibe_bericht({{3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""},
                      {5, "NS", "AE", "2023-03-01T10:00:00", 20, "5", "100", "", ""},
                      {4, "MS", "ZBN", "2023-04-01T09:00:00", 30, "0", "1500", "0", "0"},
                      {2, "MS", "AE", "2023-05-01T09:00:00", 30, "1", "30", "0", "0"},
                      {1, "HS", "AE", "2023-06-01T09:00:00", 30, "", "", "5", "150"}});
    // Changed end consumers; two equal to the second report; the third
    // report with its power completed; another HS interruption.
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 12, 0, 0, AE);
    gespeichert(fns, "2", zeit(2023, 3, 1, 10, 0), 20, 5, 0, 0, AE);
    gespeichert(fns, "3", zeit(2023, 3, 1, 10, 0), 20, 5, 0, 0, AE);
    gespeichert(fms, "4", zeit(2023, 4, 1, 9, 0), 30, 0, 50, 1, ZBN);
    gespeichert(fhs, "5", zeit(2023, 7, 1, 9, 0), 30, 0, 5, 0, AE);
    erzeuge({QStringLiteral("Anpassungen_VU_2023")});

    orvesta::test::CLogMitschnitt log;
    const auto ergebnis = bearbeite([](CQExcel& excel) {
        return vergleiche_bna_excel_2023(2023, CQString("1234"), CQString("1"), excel,
                                         CQString("Anpassungen_VU_2023"), false);
    });
    // NS differs through the changed and the new fault, MS through the report that is no longer
    // stored.
    EXPECT_FALSE(ergebnis.first);
    EXPECT_FALSE(ergebnis.second);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Ausgabe in Blatt: Anpassungen_VU_2023")).size(), 1)
        << log.zeilen.join("\n").toStdString();

    // Changed, never reported (numbered on from the highest report, 5),
    // no longer stored; nothing of the HS interruptions.
    const QString blatt = QStringLiteral("Anpassungen_VU_2023");
    struct Zeile {
        const char* lfd;
        const char* gemeldet;
        const char* nummer;
        const char* ebene_r;
        const char* ebene_c;
        const char* status;
    };
    // Differences start in row 7 and are numbered 10.1, 10.2 and so on. Columns 3 and 10 belong to
    // the report, 16 and 23 to the stored side, so a new fault leaves the first two empty and a
    // dropped report the last two.
    const Zeile zeilen[] = {
        {"10.1", "3", "3", "NS", "NS", ""},
        {"10.2", "", "6", "", "NS", "neu"},
        {"10.3", "2", "", "MS", "", "eliminiert"},
    };
    for (int i = 0; i < 3; ++i) {
        const Zeile& z = zeilen[i];
        const int r = 7 + i;
        EXPECT_EQ(zelle(blatt, r, 2), QLatin1String(z.lfd)) << r;
        EXPECT_EQ(zelle(blatt, r, 3), QLatin1String(z.gemeldet)) << r;
        EXPECT_EQ(zelle(blatt, r, 16), QLatin1String(z.nummer)) << r;
        EXPECT_EQ(zelle(blatt, r, 10), QLatin1String(z.ebene_r)) << r;
        EXPECT_EQ(zelle(blatt, r, 23), QLatin1String(z.ebene_c)) << r;
        EXPECT_EQ(zelle(blatt, r, 28), QLatin1String(z.status)) << r;
    }
    // The new fault in row 8 brings its own 5 end consumers; row 7 shows the reported 10 beside
    // the stored 12.
    EXPECT_EQ(zelle(blatt, 8, 26), QStringLiteral("5"));
    EXPECT_EQ(zelle(blatt, 7, 13), QStringLiteral("10"));
    EXPECT_EQ(zelle(blatt, 7, 26), QStringLiteral("12"));
    // Matches the cells of rows 10 to 20: after the three differences nothing more may be written.
    EXPECT_TRUE(beschrieben(blatt).filter(QRegularExpression(QStringLiteral("^(1[0-9]|20),"))).isEmpty())
        << beschrieben(blatt).join(" ").toStdString();
    // Assigning 6 to the new fault also moves the global number on, so that a later one would not
    // get it again.
    EXPECT_EQ(g_letzte_vergebene_nummer, 6);
}

// If nothing differs, the target sheet is neither announced in the log nor written; only the text
// from erzeuge() remains in it.
TEST_F(BnaExcelvergleichMappe, OhneAbweichungBleibtDasBlattUnberuehrt)
{
    schreibe_bericht({{1, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    erzeuge({QStringLiteral("Anpassungen_VU_2023")});
    orvesta::test::CLogMitschnitt log;
    const auto ergebnis = bearbeite([](CQExcel& excel) {
        return vergleiche_bna_excel_2023(2023, CQString("1234"), CQString("1"), excel,
                                         CQString("Anpassungen_VU_2023"), false);
    });
    EXPECT_TRUE(ergebnis.first && ergebnis.second);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Ausgabe in Blatt")).isEmpty());
    const QString blatt = QStringLiteral("Anpassungen_VU_2023");
    EXPECT_EQ(zelle(blatt, 1, 1), QStringLiteral("Vorlage"));
    EXPECT_EQ(beschrieben(blatt), QStringList{QStringLiteral("1,1")});
}

// Runs each generation of the sheets with one reported MS record and no stored fault. That gives
// exactly one difference, whose row and columns depend on the layout.
TEST_F(BnaExcelvergleichMappe, BlattJeGeneration)
{
    using VERGLEICH = std::function<std::pair<bool, bool>(CQExcel&)>;
    // The lambdas in the table refer to these locals, so the cases have to run inside this
    // function.
    bool ignoriere = false;
    const CQString b("1234");
    const CQString n("1");
    // A case names the sheet to create, the call to make and the cells in which the single
    // difference must appear.
    struct Fall {
        const char* name;
        int jahr;
        const char* blatt;  // in the workbook
        VERGLEICH vergleich;
        int zeile;          // of the first difference
        int nummer_spalte;  // the reported number
        int status_spalte;
    };
    // In the 2016 generation the first year has a sheet and layout of its own (2015: row 10,
    // status in column 46), while later years use "VU_" and the year (row 14, column 27). A name
    // with a trailing blank is found as well. The 2021 and 2023 calls get the sheet name from the
    // caller.
    const Fall faelle[] = {
        {"2016, erstes Jahr 2015", 2015, "4_Abweichungen_2015",
         [&](CQExcel& e) { return vergleiche_bna_excel_2016(2015, 2015, b, n, e, ignoriere); }, 10, 4, 46},
        {"2016 ab 2016", 2016, "VU_2016",
         [&](CQExcel& e) { return vergleiche_bna_excel_2016(2015, 2016, b, n, e, ignoriere); }, 14, 3, 27},
        {"2016 mit Blank", 2016, "VU_2016 ",
         [&](CQExcel& e) { return vergleiche_bna_excel_2016(2015, 2016, b, n, e, ignoriere); }, 14, 3, 27},
        {"2019", 2019, "Änderungen_VU_2019",
         [&](CQExcel& e) { return vergleiche_bna_excel_2019(2017, 2019, b, n, e, ignoriere); }, 11, 3, 27},
        {"2021", 2018, "5_Korrekturen_VU_2018",
         [&](CQExcel& e) {
             return vergleiche_bna_excel_2021(2018, b, n, e, CQString("5_Korrekturen_VU_2018"), ignoriere);
         },
         6, 3, 28},
        {"2023", 2023, "Anpassungen_VU_2023",
         [&](CQExcel& e) {
             return vergleiche_bna_excel_2023(2023, b, n, e, CQString("Anpassungen_VU_2023"), ignoriere);
         },
         7, 3, 28},
    };
    for (const Fall& f : faelle) {
        melde_entfallene(f.jahr);
        // The target comes after another sheet, so a comparison that writes to the wrong one is
        // noticed by the check on "Andere".
        erzeuge({QStringLiteral("Andere"), QString::fromUtf8(f.blatt)});
        orvesta::test::CLogMitschnitt log;
        const auto ergebnis = bearbeite(f.vergleich);
        EXPECT_TRUE(ergebnis.first) << f.name;
        EXPECT_FALSE(ergebnis.second) << f.name;
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("nicht finden")).isEmpty())
            << f.name << "\n" << log.zeilen.join("\n").toStdString();
        const QString blatt = QString::fromUtf8(f.blatt);
        EXPECT_EQ(zelle(blatt, f.zeile, f.nummer_spalte), QStringLiteral("8")) << f.name;
        EXPECT_EQ(zelle(blatt, f.zeile, f.status_spalte), QStringLiteral("eliminiert")) << f.name;
        EXPECT_TRUE(zelle(blatt, f.zeile + 1, f.status_spalte).isEmpty()) << f.name;
        EXPECT_TRUE(zelle(QStringLiteral("Andere"), f.zeile, f.status_spalte).isEmpty()) << f.name;
        // The dropped report gets no new number, so the global stays at 8, the highest reported
        // one.
        EXPECT_EQ(g_letzte_vergebene_nummer, 8) << f.name;
    }
}

// If the target sheet is not in the workbook, nothing may be written to another sheet, but the
// flags still have to report the difference.
TEST_F(BnaExcelvergleichMappe, FehlendesBlattBleibtUngeschrieben)
{
    bool ignoriere = false;
    const CQString b("1234");
    const CQString n("1");
    struct Fall {
        const char* name;
        int jahr;
        const char* blatt;  // in the workbook
        std::function<std::pair<bool, bool>(CQExcel&)> vergleich;
        // Name expected in the error message. For 2016 and 2019 it is the one with a trailing
        // blank; for 2021 and 2023 it is the name passed in, unchanged.
        const char* gesucht;
    };
    // The first case differs only by a trailing blank in the workbook: unlike 2016, the 2021
    // comparison does not accept it.
    const Fall faelle[] = {
        {"2021 ohne Blank", 2018, "5_Korrekturen_VU_2018 ",
         [&](CQExcel& e) {
             return vergleiche_bna_excel_2021(2018, b, n, e, CQString("5_Korrekturen_VU_2018"), ignoriere);
         },
         "5_Korrekturen_VU_2018"},
        {"2023", 2023, "Anpassungen_VU_2022",
         [&](CQExcel& e) {
             return vergleiche_bna_excel_2023(2023, b, n, e, CQString("Anpassungen_VU_2023"), ignoriere);
         },
         "Anpassungen_VU_2023"},
        {"2016", 2016, "VU_2017",
         [&](CQExcel& e) { return vergleiche_bna_excel_2016(2015, 2016, b, n, e, ignoriere); }, "VU_2016 "},
        {"2019", 2019, "VU_2019",
         [&](CQExcel& e) { return vergleiche_bna_excel_2019(2017, 2019, b, n, e, ignoriere); },
         "Änderungen_VU_2019 "},
    };
    for (const Fall& f : faelle) {
        melde_entfallene(f.jahr);
        erzeuge({QString::fromUtf8(f.blatt)});
        orvesta::test::CLogMitschnitt log;
        const auto ergebnis = bearbeite(f.vergleich);
        // Only an MS difference: (true, false).
        EXPECT_TRUE(ergebnis.first) << f.name;
        EXPECT_FALSE(ergebnis.second) << f.name;
        const QString fehler = QStringLiteral("ERROR|Konnte Blatt '%1' nicht finden.").arg(QString::fromUtf8(f.gesucht));
        // One message is expected per run, also where the name is accepted with and without a
        // blank.
        EXPECT_EQ(log.zeilen.filter(fehler).size(), 1) << f.name << "\n" << log.zeilen.join("\n").toStdString();
        EXPECT_EQ(beschrieben(QStringLiteral("Daten")), QStringList()) << f.name;
        // The similarly named sheet still holds just its "Vorlage" text, so it was not taken as a
        // substitute.
        EXPECT_EQ(beschrieben(QString::fromUtf8(f.blatt)), QStringList{QStringLiteral("1,1")}) << f.name;
    }
}

}  // namespace
