// Reading a deviation list from a workbook written here, and handing it to
// the difference-row writer.
#include "tests/zevav/bna/bna_testdaten.h"

#include "foundation/shell/cqexcel.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include "tests/support/logmitschnitt.h"

#include <QFile>

#include <vector>

namespace {

// Checks how deviation lists are read from a workbook, paired with the reported records and
// written out again. schreibe_mappe builds a workbook in the fixture's folder, the test opens it
// through a second CQExcel and hands it to the function under test. The writers are tried once
// with a recording row writer, which shows the pairing, and once on a real sheet that is read back
// cell by cell. Lists are passed as raw pointers into vectors of the test, which have to stay
// unchanged in size meanwhile.
class BnaAbweichungen : public bna_test::BnaTest {
protected:
    QString pfad(const char* name) const { return fordner.filePath(QLatin1String(name)); }

    // Writes rows (cells from column 1) into sheet blatt of a new workbook.
    QString schreibe_mappe(const char* name, const char* blatt, const std::vector<std::vector<QString>>& zeilen,
                           const char* weiteres_blatt = nullptr)
    {
        const QString datei = pfad(name);
        CQExcel excel(false, false, false, 1);
        EXPECT_TRUE(excel.erzeuge_exceltabelle(CQString(datei), CQString(blatt)));
        // Indexes count from 0 and cells from 1, so zeilen[2][1] lands in row 3, column 2. Empty
        // texts are not written but keep their place, which lets a test leave out single cells or
        // whole rows.
        for (std::size_t z = 0; z < zeilen.size(); ++z)
            for (std::size_t s = 0; s < zeilen[z].size(); ++s)
                if (!zeilen[z][s].isEmpty())
                    excel.setze_wert(static_cast<int>(z) + 1, static_cast<int>(s) + 1, CQString(zeilen[z][s]));
        if (weiteres_blatt) excel.neues_blatt(CQString(weiteres_blatt));
        EXPECT_TRUE(excel.abspeichen());
        excel.schliessen(true, true);
        return datei;
    }
};

// The heading row is found by the text "BNetzA- Nummer"; row 1 has it without the blank and must
// not count. That heading and the duration occur twice: the number comes from the first column
// (123, not 9), the duration from the second (45, not 1). The empty row ends the list, so the 8
// below it is not read.
TEST_F(BnaAbweichungen, LiestDieZeilenDesJahres)
{
    const QString datei = schreibe_mappe(
        "k_abweichungen.xlsx", "2015",
        {
            {"Liste", "BNetzA-Nummer"},
            {},
            {"Dauer VU [min]", "BNetzA- Nummer", "Netz- ebene", "VU Beginn", "Unterbr.- art", "Störungs- anlass",
             "Text HG", "P/K Netz", "P/K Netzmin.", "P/K Kunde", "P/K Kundemin.", "begruendung", "BNetzA- Nummer",
             "Dauer VU [min]", "eliminiert"},
            {"1", " 1 2 3 ", " NS", "01.05.2015 10:00:00", "U", "HG", "Sturm", "2.5", "150", "3", "180", "Umbau", "9",
             "45", "eliminiert"},
            {"", " NEU ", "NS", "", "G", "ZBN", "", "", "", "12.9", "", "", "", "", "Eliminiert"},
            {"", "abc", "", "kaputt", "", "", "", "99999999", "x", "", "", " nein"},
            // Without any later column: still a data row.
            {"", "7"},
            {},
            {"", "8"},
        },
        "2016");

    CQExcel excel(false, false, false, 1);
    CQString fehler;
    ASSERT_TRUE(oeffne_abweichungsmappe(excel, CQString(datei), fehler)) << fehler.toStdString();
    const BNA_ABWEICHUNGSLISTE liste = lese_abweichungsliste(2015, CQString("1234"), CQString("1"), excel);
    ASSERT_EQ(liste.size(), 4u);
    const std::vector<CBNAStoe*> s = liste.gib_saetze();

    struct Erwartet {
        int nummer;
        const char* ebene;
        unsigned dauer;
        const char* art;
        const char* anlass;
        const char* hg;
        double ntrafo, nprodukt, ktrafo, kprodukt;
        unsigned kunden;
        const char* begruendung;
        bool eliminiert;
        bool beginn;
    };
    // Cell texts that do not fit fall back: " NS" with a blank is not "NS" and gives MS, NEU gives
    // -1, abc gives 0, a broken date stays invalid, and 99999999 or x as a figure gives 0.
    // "Eliminiert" with a capital does not count as eliminated, and " nein" as a reason gives an
    // empty one. Customers appear only in the NS row, 12.9 cut to 12.
    const Erwartet erwartet[] = {
        {123, "MS", 45, "U", "HG", "Sturm", 2.5, 150, 3, 180, 0, "Umbau", true, true},
        {-1, "NS", 0, "G", "ZBN", "", 0, 0, 12.9, 0, 12, "", false, false},
        {0, "MS", 0, "", "", "", 0, 0, 0, 0, 0, "", false, false},
        {7, "MS", 0, "", "", "", 0, 0, 0, 0, 0, "", false, false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Erwartet& e = erwartet[i];
        const CBNAStoe& r = *s[i];
        EXPECT_EQ(r.flfdnr, e.nummer) << i;
        EXPECT_EQ(QString(r.fnetzebene), QString(e.ebene)) << i;
        EXPECT_EQ(r.fdauer, e.dauer) << i;
        EXPECT_EQ(QString(r.funterbrechungsart), QString(e.art)) << i;
        EXPECT_EQ(QString(r.fanlass), QString(e.anlass)) << i;
        EXPECT_EQ(QString(r.fhoehere_gewalt), QString(e.hg)) << i;
        EXPECT_DOUBLE_EQ(r.fntrafo, e.ntrafo) << i;
        EXPECT_DOUBLE_EQ(r.fntrafo_produkt, e.nprodukt) << i;
        EXPECT_DOUBLE_EQ(r.fktrafo, e.ktrafo) << i;
        EXPECT_DOUBLE_EQ(r.fktrafo_produkt, e.kprodukt) << i;
        EXPECT_EQ(r.fkunden, e.kunden) << i;
        EXPECT_EQ(QString(r.fbegruendung), QString(e.begruendung)) << i;
        EXPECT_EQ(r.feliminiert, e.eliminiert) << i;
        EXPECT_EQ(!r.fbeginn.ist_ungueltig(), e.beginn) << i;
        // The records point to the network held by the list, so liste must outlive them.
        EXPECT_EQ(r.fnetz, liste.fnetz.get()) << i;
    }
    EXPECT_EQ(s[0]->fbeginn.gib_qdatetime(), QDateTime(QDate(2015, 5, 1), QTime(10, 0)));

    // A sheet without the heading, and a missing sheet: nothing.
    orvesta::test::CLogMitschnitt log;
    // 2016 exists but has no heading, 2017 does not exist; each gives an empty list and its own
    // message.
    EXPECT_TRUE(lese_abweichungsliste(2016, CQString("1234"), CQString("1"), excel).empty());
    EXPECT_TRUE(lese_abweichungsliste(2017, CQString("1234"), CQString("1"), excel).empty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Konnte Startzeile Spalte 'BNetzA- Nummer' nicht finden")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Konnte Excel-Blatt '2017' nicht finden")).size(), 1);
}

// The .xls file really exists, so the refusal comes from its ending; the second name has the right
// ending but no file.
TEST_F(BnaAbweichungen, NurXlsxWirdGeoeffnet)
{
    const QString alt = pfad("k_abweichungen.xls");
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    CQExcel excel(false, false, false, 1);
    CQString fehler;
    EXPECT_FALSE(oeffne_abweichungsmappe(excel, CQString(alt), fehler));
    EXPECT_TRUE(fehler.contains(QLatin1String(".xls"))) << fehler.toStdString();
    EXPECT_FALSE(excel.ist_mappe_offen());
    EXPECT_FALSE(oeffne_abweichungsmappe(excel, CQString(pfad("fehlt.xlsx")), fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

// With start year 2013 the leading number is 4 plus the years since then, 2015 giving 6, and a
// year before the start gives a question mark. With the start years 2014 and 2020 the name is VU_
// and the year.
TEST_F(BnaAbweichungen, BlattnamenDerDifferenzzeilen)
{
    struct Fall {
        int start, jahr;
        const char* name;
    };
    const Fall faelle[] = {{2013, 2013, "4_Abweichungen_2013"}, {2013, 2014, "5_Abweichungen_2014"},
                           {2013, 2015, "6_Abweichungen_2015"}, {2013, 2012, "?_Abweichungen_2012"},
                           {2014, 2016, "VU_2016"},             {2020, 2021, "VU_2021"}};
    for (const Fall& f : faelle) EXPECT_EQ(QString(gib_abweichungsblatt_vu(f.start, f.jahr)), QString(f.name));
}

// Fractions are cut, not rounded. Negative values and 1e308, which no unsigned can hold, give 0,
// and so does 99999999 although it would fit.
TEST_F(BnaAbweichungen, KundenAusPKKunde)
{
    const std::pair<double, unsigned> faelle[] = {{12.9, 12u}, {0.0, 0u}, {-3.0, 0u}, {99999999.0, 0u}, {1e308, 0u}};
    for (const auto& [ktrafo, kunden] : faelle) EXPECT_EQ(gib_abweichung_kunden(ktrafo), kunden) << ktrafo;
}

// One recorded call of the row writer. aktuell is null for an eliminated record with a partner,
// gemeldet is null where no reported record was matched.
struct Aufruf {
    int index;
    int jahr;
    CBNAStoe* aktuell;
    CBNAStoe* gemeldet;
};

CBNAStoe satz(int nummer, const char* ebene, bool eliminiert = false)
{
    CBNAStoe s(nullptr);
    s.flfdnr = nummer;
    s.fnetzebene = CQString(ebene);
    s.feliminiert = eliminiert;
    return s;
}

// Current and reported records are paired by number. Number 1 is reported for MS and for NS, and
// the MS record must get the MS one. A record with KEINE_NUMMER gets no partner although r holds
// one with the same value.
TEST_F(BnaAbweichungen, ReichtJedenSatzAnDenZeilenschreiber)
{
    schreibe_mappe("ziel.xlsx", "VU_2017 ", {{"x"}});
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(pfad("ziel.xlsx")), CQString()));

    std::vector<CBNAStoe> r = {satz(1, "MS"), satz(2, "MS"), satz(CBNAStoe::KEINE_NUMMER, "MS"), satz(1, "NS")};
    // Changed, eliminated, new, without partner, unset number.
    std::vector<CBNAStoe> w = {satz(1, "MS"), satz(2, "MS", true), satz(-1, "NS"), satz(5, "MS", true),
                               satz(CBNAStoe::KEINE_NUMMER, "MS")};
    // The pointers lead into r and w, so neither vector may grow from here on.
    std::vector<CBNAStoe*> rp, wp;
    for (auto& s : r) rp.push_back(&s);
    for (auto& s : w) wp.push_back(&s);

    std::vector<Aufruf> aufrufe;
    const BNA_DIFFZEILENSCHREIBER schreiber = [&](int index, int jahr, CQExcel&, CBNAStoe* a, CBNAStoe* g) {
        aufrufe.push_back({index, jahr, a, g});
    };
    orvesta::test::CLogMitschnitt log;
    // The pair tells whether nothing was passed on for a level, first for low voltage, second for
    // medium; w holds both levels, so both are false.
    const auto flags = schreibe_abweichungen_vu(2015, 2017, excel, wp, rp, schreiber);
    EXPECT_FALSE(flags.first);
    EXPECT_FALSE(flags.second);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Ausgabe in Blatt: VU_2017 ")).size(), 1);

    // The index rises for each record, paired or not. Number 5 is eliminated but was not reported,
    // so it is handed over as current instead of being dropped.
    const Aufruf erwartet[] = {
        {1, 2017, &w[0], &r[0]},
        {2, 2017, nullptr, &r[1]},
        {3, 2017, &w[2], nullptr},
        {4, 2017, &w[3], nullptr},
        {5, 2017, &w[4], nullptr},
    };
    ASSERT_EQ(aufrufe.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(aufrufe[i].index, erwartet[i].index) << i;
        EXPECT_EQ(aufrufe[i].jahr, erwartet[i].jahr) << i;
        EXPECT_EQ(aufrufe[i].aktuell, erwartet[i].aktuell) << i;
        EXPECT_EQ(aufrufe[i].gemeldet, erwartet[i].gemeldet) << i;
    }

    // Only medium voltage: the low-voltage flag stays.
    aufrufe.clear();
    std::vector<CBNAStoe*> nur_ms = {&w[0]};
    EXPECT_EQ(schreibe_abweichungen_vu(2015, 2017, excel, nur_ms, rp, schreiber), std::make_pair(true, false));
    // Empty list, missing sheet: nothing passed.
    aufrufe.clear();
    EXPECT_EQ(schreibe_abweichungen_vu(2015, 2017, excel, {}, rp, schreiber), std::make_pair(true, true));
    EXPECT_EQ(schreibe_abweichungen_vu(2015, 2018, excel, wp, rp, schreiber), std::make_pair(true, true));
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Konnte Blatt 'VU_2018 ' nicht finden.")).size(), 1);
}

// Gives records that agree in all but the arguments, so that a test can change one value and see
// just that difference. kunden also fills fktrafo.
CBNAStoe voll(int nummer, const char* ebene, unsigned dauer, unsigned kunden, double kprodukt)
{
    CBNAStoe s = satz(nummer, ebene);
    s.fbeginn = bna_test::zeit(2014, 3, 2, 8, 30);
    s.fdauer = dauer;
    s.fkunden = kunden;
    s.fktrafo = kunden;
    s.fktrafo_produkt = kprodukt;
    s.fntrafo = 2.5;
    s.fntrafo_produkt = 150;
    s.fanlass = CQString("ZBN");
    s.funterbrechungsart = CQString("U");
    s.fbegruendung = CQString("Umbau");
    return s;
}

TEST_F(BnaAbweichungen, SchreibtDasAbweichungsblatt2013)
{
    std::vector<std::vector<QString>> vorlage(106);
    // Index 105 is sheet row 106, so rows 7 to 105 leave room for 99 data rows above the sum.
    vorlage[105] = {"", "Summe"};
    schreibe_mappe("ziel2013.xlsx", "F. Abweichung 2014", vorlage);
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(pfad("ziel2013.xlsx")), CQString()));

    std::vector<CBNAStoe> r = {voll(1, "MS", 60, 0, 60), voll(2, "NS", 30, 12, 150.5)};
    // Expected as an empty cell in column 32, while the current 150 appears in column 33 with a
    // reason in 34.
    r[0].fntrafo_produkt = 99999999.0;
    CBNAStoe geaendert = voll(1, "MS", 70, 0, 60);
    CBNAStoe ohne_partner = voll(9, "MS", 70, 0, 60);
    CBNAStoe eliminiert = voll(2, "NS", 30, 12, 150.5);
    eliminiert.feliminiert = true;
    CBNAStoe neu = voll(-1, "NS", 45, 7, 315);
    neu.fbeginn = bna_test::zeit(2014, 6, 1, 12, 0);
    std::vector<CBNAStoe*> rp = {&r[0], &r[1]};
    std::vector<CBNAStoe*> wp = {&geaendert, &ohne_partner, &eliminiert, &neu};

    // Data starts in row 7 and each current record takes one row, also the one without partner,
    // whose row 8 stays empty. The running number in column 1 skips it: rows 7, 9 and 10 carry 1,
    // 2 and 3.
    EXPECT_EQ(schreibe_abweichungsliste(2013, 2014, excel, wp, rp), std::make_pair(false, false));
    const auto zelle = [&](int z, int s) { return QString(excel.lese_zelle(z, s)); };
    struct Zelle {
        int zeile, spalte;
        const char* text;
    };
    // Reported and current values stand side by side, as 60 and 70 in columns 8 and 9 of row 7.
    // For an eliminated record the current figure is 0, for a new one the reported figure.
    const Zelle zellen[] = {
        // Changed: reasons only where the values differ.
        {7, 1, "1"}, {7, 2, "02.03.2014"}, {7, 3, "02.03.2014"}, {7, 4, ""}, {7, 5, "08:30:00"}, {7, 8, "60"},
        {7, 9, "70"}, {7, 10, "Umbau"}, {7, 11, "ungeplant"}, {7, 13, ""}, {7, 16, "Umbau"}, {7, 20, "MS"},
        {7, 23, ""}, {7, 32, ""}, {7, 34, "Umbau"},
        // No reported partner: the row stays empty.
        {8, 1, ""}, {8, 2, ""}, {8, 9, ""},
        // Eliminated.
        {9, 1, "2"}, {9, 2, "02.03.2014"}, {9, 3, ""}, {9, 4, "eliminiert"}, {9, 7, "Umbau"}, {9, 8, "30"},
        {9, 9, "0"}, {9, 21, ""}, {9, 23, "12"}, {9, 24, "0"}, {9, 26, "150.5"}, {9, 27, "0"}, {9, 29, ""},
        // New.
        {10, 1, "3"}, {10, 2, ""}, {10, 3, "01.06.2014"}, {10, 4, "NEU"}, {10, 6, "12:00:00"}, {10, 8, "0"},
        {10, 9, "45"}, {10, 21, "NS"}, {10, 23, "0"}, {10, 24, "7"}, {10, 26, "0"}, {10, 27, "315"},
    };
    for (const Zelle& z : zellen) EXPECT_EQ(zelle(z.zeile, z.spalte), QString(z.text)) << z.zeile << "/" << z.spalte;
    EXPECT_DOUBLE_EQ(excel.lese_wert(7, 29).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(excel.lese_wert(7, 33).toDouble(), 150);

    // Only medium voltage written: the low-voltage flag stays.
    std::vector<CBNAStoe*> nur_ms = {&geaendert, &ohne_partner};
    EXPECT_EQ(schreibe_abweichungsliste(2013, 2014, excel, nur_ms, rp), std::make_pair(true, false));
}

TEST_F(BnaAbweichungen, MehrAls99ZeilenWerdenEingefuegt)
{
    std::vector<std::vector<QString>> vorlage(106);
    vorlage[105] = {"", "Summe"};
    schreibe_mappe("lang.xlsx", "E. Abweichung 2013 ", vorlage);
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(pfad("lang.xlsx")), CQString()));
    // 101 records need two rows beyond the 99 of the template. They are inserted above the sum,
    // which moves from row 106 to 108 instead of being overwritten.
    std::vector<CBNAStoe> neue(101, voll(-1, "MS", 10, 0, 10));
    std::vector<CBNAStoe*> wp;
    for (auto& s : neue) wp.push_back(&s);
    EXPECT_EQ(schreibe_abweichungsliste(2013, 2013, excel, wp, {}), std::make_pair(true, false));
    EXPECT_EQ(QString(excel.lese_zelle(7, 1)), QString("1"));
    EXPECT_EQ(QString(excel.lese_zelle(105, 1)), QString("99"));
    EXPECT_EQ(QString(excel.lese_zelle(106, 1)), QString("100"));
    EXPECT_EQ(QString(excel.lese_zelle(107, 1)), QString("101"));
    EXPECT_EQ(QString(excel.lese_zelle(108, 2)), QString("Summe"));

    // A missing sheet is shown and nothing is written.
    QStringList gezeigt;
    // The handler holds a reference to gezeigt, so it is removed again before that list goes out
    // of scope.
    setze_abweichung_fehleranzeige([&](const QString& text) { gezeigt << text; });
    EXPECT_EQ(schreibe_abweichungsliste(2013, 2014, excel, wp, {}), std::make_pair(true, true));
    setze_abweichung_fehleranzeige(nullptr);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Konnte Blatt 'F. Abweichung 2014 ' nicht finden.")});
    // The letter follows the distance from the start year: E, F and G for 2013 to 2015, and a
    // question mark for 2016.
    EXPECT_EQ(QString(gib_abweichungsblatt_2013(2013, 2015)), QStringLiteral("G. Abweichung 2015"));
    EXPECT_EQ(QString(gib_abweichungsblatt_2013(2013, 2016)), QStringLiteral("?. Abweichung 2016"));
}

}  // namespace
