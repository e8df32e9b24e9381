// The comparison of the 2013 workbook: its own rows in the sheet
// "<E|F|G>. Abweichung <jahr>", the inserted rows, the question before a
// long output and the missing sheet.
#include "tests/zevav/bna/bna_testdaten.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/model/vdnnetzwerte.h"

#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using bna_test::zeit;

namespace {

// Cause numbers as setze_anlass_nr takes them. The report files carry the letters instead, and the
// sheet shows the text that gib_bna_anlass_text gives for "AE" and "ZBN".
constexpr int AE = 5;
constexpr int ZBN = 30;

// One reported interruption on its way into the interruption file. The transformer figures are
// texts, not numbers, so that "" can leave an element out while "0" would still write one.
struct SBericht {
    int nummer;
    const char* ebene;
    const char* anlass;
    const char* hg;  // "" none
    QString beginn;
    // Minutes, whereas the stored side takes seconds: 30 here equals the 30 * 60 passed to
    // stoerung().
    int dauer;
    const char* ktrafo;  // "" left out
    // Given apart from ktrafo and dauer, so that a case can fit (10 * 30 = 300) or deliberately
    // not fit (1234567) the stored product.
    const char* kprodukt;
    const char* ntrafo;  // "" left out
    const char* nprodukt;
};

// Sets a report on disk against the stored interruptions. A test writes the report, attaches
// stored interruptions to fns or fms, builds a workbook with neue_mappe and then calls vergleiche;
// the cell readers look at the sheet that is current at that moment. A report record without a
// stored counterpart becomes "eliminiert", a stored one without a report "NEU".
class BnaExcelvergleich2013 : public bna_test::BnaTest {
protected:
    // The initialiser saves the global before the body creates any network, so the destructor puts
    // back the value from before the test and not one changed by it.
    BnaExcelvergleich2013() : falte_nummer(g_letzte_vergebene_nummer)
    {
        // The stored totals, 150 customers and 10 and 30 of transformer power, are the ones
        // schreibe_bericht puts into the network file. They agree, so differences come from the
        // interruptions alone.
        fns = netz(0, "1234", "1", 2023, "NS1");
        fns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        fms = netz(2, "1234", "1", 2023, "MS1");
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
    }
    // The counter is global to the test program; without this the 42 set in one test would carry
    // over to the next.
    ~BnaExcelvergleich2013() override { g_letzte_vergebene_nummer = falte_nummer; }

    void schreibe_bericht(const std::vector<SBericht>& saetze) const
    {
        // Same totals as the constructor stores, in the same order: 150, 10, 30. The other four
        // figures are zero.
        schreibe(QStringLiteral("2023_1234_1_netz.xml"),
                 bna_test::netzdatei({QStringLiteral("150"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

        std::vector<bna_test::SUnterbrechungssatz> datei;
        for (const SBericht& s : saetze) {
            datei.push_back(bna_test::unterbrechung(s.ebene, s.anlass, s.beginn, s.dauer, s.ktrafo, s.kprodukt,
                                                    s.ntrafo, s.nprodukt));
            // The number and the force majeure text are not parameters of unterbrechung(), so they
            // are set on the record just appended.
            datei.back().nummer = s.nummer;
            datei.back().hg = QString::fromUtf8(s.hg);
        }
        schreibe(QStringLiteral("2023_1234_1_stoerungen.xml"), bna_test::unterbrechungsdatei(datei, false));
    }

    // n reported NS interruptions that are no longer stored.
    void schreibe_eliminierte(int n) const
    {
        // The starts lie one hour apart and each interruption lasts 30 minutes, so no two share a
        // start. Even 503 records stay within January: the last begins 502 hours after the first,
        // on 21 January at 22:00. Tests using this store nothing, which makes all n records
        // differences.
        std::vector<SBericht> saetze;
        for (int i = 0; i < n; ++i)
            saetze.push_back({i + 1, "NS", "AE", "",
                              QDateTime(QDate(2023, 1, 1), QTime(0, 0)).addSecs(3600 * i).toString(Qt::ISODate), 30,
                              "10", "300", "", ""});
        schreibe_bericht(saetze);
    }

    // Workbook with the sheet, rows 7..9 of columns 1..40 holding "x",
    // a footer in row 106 and an end mark in row 107.
    void neue_mappe(const char* blatt)
    {
        // Replaces the workbook of an earlier loop pass; the previous CQExcel is destroyed once
        // the new one exists.
        fmappe = std::make_unique<CQExcel>(false, false, false, 1);
        CQExcel& fexcel = *fmappe;
        // The counter gives each workbook of a test its own file name, as all of them land in the
        // same folder.
        const QString datei = fordner.filePath(QStringLiteral("v2013_%1.xlsx").arg(++fmappen));
        // A failed ASSERT leaves this helper but not the calling test, which would go on with an
        // incomplete workbook.
        ASSERT_TRUE(fexcel.erzeuge_exceltabelle(CQString(datei), CQString("Start")));
        ASSERT_TRUE(fexcel.neues_blatt(CQString(blatt)));
        ASSERT_TRUE(fexcel.setze_blatt(CQString(blatt)));
        // The "x" tells a cell the comparison left alone from one it wrote as empty; both would
        // read as "" in a blank sheet.
        for (int z = 7; z <= 9; ++z)
            for (int s = 1; s <= 40; ++s) fexcel.setze_wert(z, s, CQString("x"));
        // Rows 7 to 105 offer 99 places for output, so the footer is the first row that a
        // hundredth difference reaches. The end mark below it shows how far rows were moved.
        fexcel.setze_wert(106, 1, CQString("Fuss"));
        fexcel.setze_wert(107, 1, CQString("Ende"));
        // Leaves another sheet current, so the comparison has to find and select its sheet itself.
        fexcel.setze_blatt(CQString("Start"));
    }

    // Compares the report for 2023; startjahr decides which letter the sheet name begins with,
    // 2023 giving E and 2021 giving G. In the result, first is false when low voltage differs and
    // second is false when medium voltage differs.
    std::pair<bool, bool> vergleiche(int startjahr = 2023)
    {
        bool ignoriere = false;
        return vergleiche_bna_excel_2013(startjahr, 2023, CQString("1234"), CQString("1"), mappe(), ignoriere, false);
    }

    // Joins the cells with a bar, so an empty cell still holds its place: "a", "" and "b" give
    // "a||b". A shifted column therefore shows up in the text.
    std::string zeile(int z, int von, int bis)
    {
        QStringList l;
        for (int s = von; s <= bis; ++s) l << QString(mappe().lese_zelle(z, s));
        return l.join(QLatin1Char('|')).toStdString();
    }
    QString zelle(int z, int s) { return mappe().lese_zelle(z, s); }

    // Null until neue_mappe has run; mappe() and the cell readers dereference it without a check.
    std::unique_ptr<CQExcel> fmappe;
    CQExcel& mappe() { return *fmappe; }
    int fmappen = 0;
    int falte_nummer;
    std::shared_ptr<CGGDatensatz> fns, fms;
};

// One record for each kind of row. The February NS record exists on both sides with different
// figures, the April MS record is only reported and the May MS record is only stored. Column 1
// shows 1, 2 and 3 although the reported numbers are 3 and 1: it counts the rows of the sheet.
TEST_F(BnaExcelvergleich2013, ZeilenDerDreiArten)
{
    // The reported product 1234567 has seven digits and appears in the sheet as 1.23457e+06, that
    // is with six significant digits.
    schreibe_bericht({{3, "NS", "HG", "Sturm", QStringLiteral("2023-02-01T10:00:00"), 30, "10", "1234567", "", ""},
                      {1, "MS", "ZBN", "", QStringLiteral("2023-04-01T09:00:00"), 60, "2", "120", "0.5", "30"}});
    // 12 customers for 30 minutes give the stored product 360, against the reported 10 and
    // 1234567.
    CStoerung* ns = stoerung(fns, "1", zeit(2023, 2, 1, 10, 0), 30 * 60, 12, 0, 0);
    ns->setze_anlass_nr(AE);
    // The final 1 puts the power on the customer side: 2 for 60 minutes appears as 2 and 120 in
    // columns 36 and 39, while the operator columns hold 0.
    CStoerung* ms = stoerung(fms, "2", zeit(2023, 5, 1, 9, 0), 60 * 60, 0, 2, 1);
    ms->setze_anlass_nr(ZBN);
    neue_mappe("E. Abweichung 2023");
    // Any recognisable value will do; the check after the comparison shows that the run leaves the
    // global counter as it found it.
    g_letzte_vergebene_nummer = 42;
    orvesta::test::CBoxAntworten boxen;
    orvesta::test::CLogMitschnitt log;

    const auto flags = vergleiche();
    EXPECT_FALSE(flags.first);
    EXPECT_FALSE(flags.second);
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(g_letzte_vergebene_nummer, 42);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Anzahl Abweichungen")).isEmpty());
    ASSERT_EQ(QString(mappe().gib_blattname(0)), QStringLiteral("E. Abweichung 2023"));

    // Expected cause texts come from the same lookup the sheet uses, so a reworded cause does not
    // break the row checks.
    const QString hg = gib_bna_anlass_text(CQString("HG"));
    const QString ae = gib_bna_anlass_text(CQString("AE"));
    const QString zbn = gib_bna_anlass_text(CQString("ZBN"));
    // Changed NS: the stored cause is no force majeure, column 18 stays.
    EXPECT_EQ(zeile(7, 1, 28), (QStringList{"1", "01.02.2023", "01.02.2023", "x", "10:00:00", "10:00:00", "x", "30",
                                            "30", "x", "ungeplant", "ungeplant", "x", hg, ae, "x", "Sturm", "x", "x",
                                            "NS", "NS", "x", "10", "12", "x", "1.23457e+06", "360", "x"})
                                   .join(QLatin1Char('|'))
                                   .toStdString());
    // Columns 29 to 40 hold the MS transformer figures in groups of three: reported, stored and a
    // third cell left alone. An NS row must not touch them, just as the MS rows leave 23 to 28
    // untouched.
    EXPECT_EQ(zeile(7, 29, 40), std::string("x|x|x|x|x|x|x|x|x|x|x|x"));
    // No longer stored MS.
    EXPECT_EQ(zeile(8, 1, 40),
              (QStringList{"2", "01.04.2023", "x", "eliminiert", "09:00:00", "x", "eliminiert", "60", "0", "x",
                           "ungeplant", "", "x", zbn, "", "x", "", "x", "x", "MS", "", "x", "x", "x", "x", "x", "x",
                           "x", "0.5", "0", "x", "30", "0", "x", "2", "0", "x", "120", "0", "x"})
                  .join(QLatin1Char('|'))
                  .toStdString());
    // Never reported MS: column 18 is written whatever the cause.
    EXPECT_EQ(zeile(9, 1, 40),
              (QStringList{"3", "x", "01.05.2023", "NEU", "x", "09:00:00", "NEU", "0", "60", "x", "", "ungeplant",
                           "x", "", zbn, "x", "x", "", "x", "", "MS", "x", "x", "x", "x", "x", "x", "x", "0", "0",
                           "x", "0", "0", "x", "0", "2", "x", "0", "120", "x"})
                  .join(QLatin1Char('|'))
                  .toStdString());
}

TEST_F(BnaExcelvergleich2013, ZeilenUeber105WerdenEingefuegt)
{
    // Column 1 of the four rows around the end of the prepared area, after the given number of
    // differences.
    struct Fall {
        int paare;
        const char* zeile105;
        const char* zeile106;
        const char* zeile107;
        const char* zeile108;
    };
    // 99 differences end in row 105 and nothing moves. The hundredth needs one inserted row: it
    // stands in 106, the footer row is emptied and moves to 107, and the end mark goes from 107 to
    // 108.
    const Fall faelle[] = {{99, "99", "Fuss", "Ende", ""}, {100, "99", "100", "", "Ende"}, {101, "99", "100", "101", ""}};
    for (const Fall& f : faelle) {
        schreibe_eliminierte(f.paare);
        neue_mappe("E. Abweichung 2023");
        vergleiche();
        EXPECT_EQ(zelle(7, 1), QStringLiteral("1")) << f.paare;
        EXPECT_EQ(zelle(105, 1), QLatin1String(f.zeile105)) << f.paare;
        EXPECT_EQ(zelle(106, 1), QLatin1String(f.zeile106)) << f.paare;
        EXPECT_EQ(zelle(107, 1), QLatin1String(f.zeile107)) << f.paare;
        EXPECT_EQ(zelle(108, 1), QLatin1String(f.zeile108)) << f.paare;
    }
    // Two inserted rows: the emptied footer and the end mark moved by two.
    EXPECT_EQ(zelle(108, 1), QString());
    // The readers still see the workbook of the last pass, the one with 101 differences: 107 + 2 =
    // 109.
    EXPECT_EQ(zelle(109, 1), QStringLiteral("Ende"));
}

TEST_F(BnaExcelvergleich2013, LangeAusgabeFragtVorher)
{
    struct Fall {
        int paare;
        const char* antwort;  // "" no question expected
        int letzte_nummer;    // running number of the last row written
        const char* schluss;  // column 2 after the last row; "" none
    };
    // 500 is the last size written without asking. "Ja" accepts the limit, so 503 differences give
    // 500 rows and a note about the other 3; "Nein" declines it and all 501 are written.
    const Fall faelle[] = {
        {500, "", 500, ""},
        {503, "Ja", 500, "ACHTUNG Ausgabe abgebrochen - Weitere 3 Differenzen"},
        {501, "Nein", 501, ""},
    };
    for (const Fall& f : faelle) {
        schreibe_eliminierte(f.paare);
        neue_mappe("E. Abweichung 2023");
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QString::fromLatin1(f.antwort));
        vergleiche();
        if (*f.antwort) {
            // Stops here on a wrong count, because first() below needs an element.
            ASSERT_EQ(boxen.texte().size(), 1) << f.paare;
            EXPECT_EQ(boxen.texte().first(),
                      QStringLiteral("Die Ausgabe in Tabellenblatt 'E. Abweichung 2023' umfasst %1 Zeilen.\nDas kann "
                                     "sehr lange dauern.\nSoll die Ausgabe auf 500 Zeilen begrenzt werden ?")
                          .arg(f.paare));
            EXPECT_EQ(boxen.titel().first(), QString(gib_programmname()));
        } else {
            EXPECT_TRUE(boxen.texte().isEmpty()) << f.paare;
        }
        // Output begins in row 7, so number n stands in row 6 + n. With 500 rows the last is 506,
        // the closing note or emptied footer follows in 507 and the end mark in 508.
        const int letzte = 6 + f.letzte_nummer;
        EXPECT_EQ(zelle(letzte, 1), QString::number(f.letzte_nummer)) << f.paare;
        EXPECT_EQ(zelle(letzte, 4), QStringLiteral("eliminiert")) << f.paare;
        EXPECT_EQ(zelle(letzte + 1, 2), QString::fromUtf8(f.schluss)) << f.paare;
        // The footer row follows the written rows (and the closing line).
        EXPECT_EQ(zelle(letzte + 2, 1), QStringLiteral("Ende")) << f.paare;
    }
}

// Cancelling ends the output but not the comparison: the flags still report the NS difference.
TEST_F(BnaExcelvergleich2013, AbbrechenSchreibtNurDenHinweis)
{
    schreibe_eliminierte(501);
    neue_mappe("E. Abweichung 2023");
    orvesta::test::CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Abbrechen"));
    const auto flags = vergleiche();
    EXPECT_EQ(boxen.texte().size(), 1);
    EXPECT_FALSE(flags.first);
    EXPECT_TRUE(flags.second);
    // The note gives the full number of differences, as no row was written, and takes the first
    // output row.
    EXPECT_EQ(zelle(7, 2), QStringLiteral("ACHTUNG Ausgabe abgebrochen - 501 Differenzen"));
    EXPECT_EQ(zelle(7, 1), QStringLiteral("x"));
    EXPECT_EQ(zeile(7, 3, 5), std::string("x|x|x"));
    EXPECT_EQ(zeile(8, 1, 2), std::string("x|x"));
    // The footer is still in its prepared row, so no rows were inserted before the question was
    // answered.
    EXPECT_EQ(zelle(106, 1), QStringLiteral("Fuss"));
}

// Runs the comparison outside the main thread, once with the question about long output and once
// with the message about a missing sheet.
TEST_F(BnaExcelvergleich2013, BoxenAusDemArbeitsthread)
{
    struct Fall {
        int paare;
        const char* blatt;
        const char* text;  // start of the box text
    };
    const Fall faelle[] = {{501, "E. Abweichung 2023", "Die Ausgabe in Tabellenblatt"},
                           {1, "F. Abweichung 2023", "Konnte Blatt 'E. Abweichung 2023 ' nicht finden."}};
    for (const Fall& f : faelle) {
        schreibe_eliminierte(f.paare);
        neue_mappe(f.blatt);
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Abbrechen"));
        // Atomic because the worker sets it while the loop below polls it.
        std::atomic<bool> fertig{false};
        std::thread arbeit([&] {
            vergleiche();
            fertig = true;
        });
        while (!fertig) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The workbook and the box texts are read after the join, when the worker no longer uses
        // them.
        arbeit.join();
        ASSERT_EQ(boxen.texte().size(), 1) << f.paare;
        EXPECT_TRUE(boxen.texte().first().startsWith(QString::fromUtf8(f.text))) << boxen.texte().first().toStdString();
        // The answer reached the worker: only the note was written.
        mappe().setze_blatt(CQString(f.blatt));
        EXPECT_EQ(zelle(7, 2), f.paare > 500 ? QStringLiteral("ACHTUNG Ausgabe abgebrochen - 501 Differenzen")
                                             : QStringLiteral("x"));
    }
}

// Which sheet name a start year leads to, and what happens when the workbook lacks it.
TEST_F(BnaExcelvergleich2013, BlattSuche)
{
    schreibe_eliminierte(1);
    struct Fall {
        int startjahr;
        const char* blatt;      // sheet of the workbook
        const char* fehlt;      // name in the message; "" found
    };
    // 2023 looks for E and 2021 for G; 2020 has no letter and gives "?", which cannot be found.
    // The sheet may carry a trailing blank, as G does here, or lack it, as in the other tests.
    const Fall faelle[] = {
        {2021, "G. Abweichung 2023 ", ""},
        {2023, "F. Abweichung 2023", "E. Abweichung 2023 "},
        {2020, "E. Abweichung 2023", "?. Abweichung 2023 "},
    };
    for (const Fall& f : faelle) {
        neue_mappe(f.blatt);
        orvesta::test::CBoxAntworten boxen;
        orvesta::test::CLogMitschnitt log;
        const auto flags = vergleiche(f.startjahr);
        // The flags are the comparison's in any case.
        EXPECT_FALSE(flags.first) << f.blatt;
        EXPECT_TRUE(flags.second) << f.blatt;
        // After a failed search the output sheet need not be current, so it is selected before
        // reading.
        mappe().setze_blatt(CQString(f.blatt));
        if (*f.fehlt) {
            const QString text = QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(QLatin1String(f.fehlt));
            EXPECT_EQ(boxen.texte(), QStringList{text}) << f.blatt;
            EXPECT_EQ(boxen.titel(), QStringList{QString(gib_programmname())});
            // The message goes to the log as well as to the box, and just once.
            EXPECT_EQ(log.zeilen.filter(QStringLiteral("ERROR|") + text).size(), 1) << log.zeilen.join('\n').toStdString();
            EXPECT_EQ(zelle(7, 1), QStringLiteral("x")) << f.blatt;
        } else {
            EXPECT_TRUE(boxen.texte().isEmpty()) << f.blatt;
            EXPECT_EQ(zelle(7, 1), QStringLiteral("1")) << f.blatt;
        }
    }
}

TEST_F(BnaExcelvergleich2013, OhneUnterschiedNichtsGeschrieben)
{
    // 10 for 30 minutes with product 300 matches the stored 10 customers over 30 * 60 seconds, so
    // neither voltage level differs.
    schreibe_bericht({{1, "NS", "AE", "", QStringLiteral("2023-02-01T10:00:00"), 30, "10", "300", "", ""}});
    stoerung(fns, "1", zeit(2023, 2, 1, 10, 0), 30 * 60, 10, 0, 0)->setze_anlass_nr(AE);
    neue_mappe("E. Abweichung 2023");
    orvesta::test::CBoxAntworten boxen;
    const auto flags = vergleiche();
    EXPECT_TRUE(flags.first && flags.second);
    // Selected by hand, since a run with nothing to write need not have switched sheets.
    mappe().setze_blatt(CQString("E. Abweichung 2023"));
    EXPECT_EQ(zelle(7, 1), QStringLiteral("x"));
    EXPECT_TRUE(boxen.texte().isEmpty());
}

}  // namespace
