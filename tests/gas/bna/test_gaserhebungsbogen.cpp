// The survey workbook writer: cells of the three sheets written from nets
// and faults in memory, read back from the saved workbook.
#include "gas/bna/cgaserhebungsbogen.h"

#include "gas/gas_erhebungsbogen_vorlage.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/cqexceldatei.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace orvesta::test;

// Nets, loaded faults, operator names and the session mode are global state that the writer reads.
// The fixture saves what it replaces, starts with no nets and no faults, and builds a fresh
// template and an output path in the temporary directory.
class GasErhebungsbogenSchreiben : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Copies the pointers of faults loaded before the test; clearing the list afterwards
        // empties it without deleting those faults.
        fvorher = CGasStoerung::geladene_stoerungen();
        CGasStoerung::geladene_stoerungen().clear();
        CGasNetze::loesche_alle();
        fnamen = CGasNetzBetreiberData::gib_namen();
        CGasNetzBetreiberData::gib_namen()[CQString("4711")] = CQString("Stadtwerke Nord");
        fvorlage = QDir::current().absoluteFilePath(QStringLiteral("vorlage.xltx"));
        QString fehler;
        ASSERT_TRUE(schreibe_gas_erhebungsbogen_vorlage(fvorlage, fehler)) << fehler.toStdString();
        fdatei = QDir::current().absoluteFilePath(QStringLiteral("bogen.xlsx"));
    }
    void TearDown() override
    {
        // The global list holds raw pointers to the faults owned by fstoerungen. It gets its
        // former content back first, so that it does not point at freed objects once the vector is
        // cleared.
        CGasStoerung::geladene_stoerungen() = fvorher;
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        CGasNetzBetreiberData::gib_namen() = fnamen;
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        ImTempVerzeichnis::TearDown();
    }

    // A net of operator 4711 for 2024 with the master data the first sheet shows. The key is fixed
    // except for the net number, so two nets in one test need different numbers.
    static CGasNetz& netz(const char* nr, const char* bnanummer, int lv, double leistung)
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("4711"), CQString(nr), 2024));
        n->setze_komplett_eingelesen(true);
        n->setze_string(e_gn_s_bnaevunummer, CQString("10001234"));
        n->setze_string(e_gn_s_bnanummer, CQString(bnanummer));
        n->setze_uint(e_gn_i_anzahl_lv, lv);
        n->setze_double(e_gn_d_leistung, leistung);
        n->setze_double(e_gn_d_kapa_vorgel_nb, 100.25);
        // Stands for a capacity that is not set. The tests expect 0 in the cell for it and no
        // share of it in the capacity sum.
        n->setze_double(e_gn_d_kapa_nachgel_nb, 99999999);
        return *n;
    }
    // The fixture owns the fault while the global list gets the raw pointer the writer finds it
    // by. The returned reference stays valid when the vector grows, because only the unique_ptr
    // moves and not the fault it points to.
    CGasStoerung& stoerung(CGasNetz& n, const char* nummer, const char* anlass)
    {
        auto s = std::make_unique<CGasStoerung>(n.gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_netz(&n);
        s->setze_bool(e_gs_b_BNArelevant, true);
        s->setze_string(e_gs_s_a, CQString(anlass));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        fstoerungen.push_back(std::move(s));
        return *fstoerungen.back();
    }
    // A relevant stage from 5 March 2024 08:05 lasting sekunden.
    static CGasVersorgungsstufen& stufe(CGasStoerung& s, int kg, int sekunden)
    {
        CGasVersorgungsstufen* v = s.neue_versorgungsstufe(true);
        v->setze_bool(e_gv_b_relevant, true);
        v->setze_uint(e_gv_i_kg, kg);
        CZeitVDN beginn(5, 3, 2024, 8, 5, 0, 0);
        v->setze_zeit(e_gv_v_tva, beginn);
        // The same variable serves as begin and then as end, so the begin has to be stored before
        // this line: 08:05:00 plus 5430 seconds is 09:35:30.
        beginn.addiere_sekunden(sekunden);
        v->setze_zeit(e_gv_v_tve, beginn);
        return *v;
    }

    // The cells of the written workbook: sheet name -> (row, column) -> text.
    std::map<QString, std::map<std::pair<int, int>, QString>> lies() const
    {
        // The result holds only cells that exist in the file, so count() tells a cell that was not
        // written from one holding an empty text. The name of the active sheet is kept aside in
        // faktives, which is mutable because the method is const.
        std::vector<CQExcelDatei::CBlatt> blaetter;
        QString fehler;
        int aktiv = -1;
        EXPECT_TRUE(CQExcelDatei::lese_mappe(fdatei, blaetter, fehler, &aktiv)) << fehler.toStdString();
        std::map<QString, std::map<std::pair<int, int>, QString>> ergebnis;
        for (const auto& b : blaetter)
            for (const auto& [stelle, zelle] : b.zellen) ergebnis[b.name][stelle] = zelle.wert.toString();
        // The index stays -1 when reading fails, and the check against the number of sheets keeps
        // it from reaching past the vector.
        if (aktiv >= 0 && aktiv < static_cast<int>(blaetter.size())) faktives = blaetter[aktiv].name;
        return ergebnis;
    }
    // Year and operator are fixed, and only the selection of nets varies. The result is the error
    // message, empty on success.
    QString schreibe(const QString& auswahl)
    {
        return QString(schreibe_gas_erhebungsbogen(fvorlage, fdatei, 2024, QStringLiteral("4711"), auswahl));
    }

    CGasTestZugriff fzugriff;
    std::vector<CGasStoerung*> fvorher;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    CGasTextTabelle fnamen;
    QString fvorlage;
    QString fdatei;
    mutable QString faktives;
    int fmodus = 0;
};

using Z = std::pair<int, int>;

// The names have to match the sheets of the template. They are used as map keys with operator[],
// so a misspelt name would not fail by itself but give an empty sheet.
const QString UNTERBRECHUNGEN = QStringLiteral("Versorgungsunterbrechungen");
const QString GRUNDDATEN = QStringLiteral("Grunddaten");
const QString BERICHTE = QStringLiteral("Berichte gemäß §52 S.3 und 4");

TEST_F(GasErhebungsbogenSchreiben, RowsMasterDataAndQuotasAreWrittenToTheirCells)
{
    CGasNetz& n = netz("N1", "7", 1000, 500.5);
    // Group 1, 90 min 30 s, cause "20" -> number 1, counts for the quota.
    CGasStoerung& a = stoerung(n, "000001", "20");
    // 5430 seconds appear as 90 whole minutes in column 3, but the consumer minutes in column 9
    // use the exact length: 10 consumers times 90.5 minutes is 905.
    CGasVersorgungsstufen& a1 = stufe(a, 1, 90 * 60 + 30);
    a1.setze_uint(e_gv_i_lv, 10);
    // Group 2 with downstream capacity unset: extent 30, minutes 30 * 60.
    CGasStoerung& b = stoerung(n, "000002", "00");
    CGasVersorgungsstufen& b1 = stufe(b, 2, 3600);
    b1.setze_uint(e_gv_i_leistung_lv, 30);
    // Cause "9x": number 3 with explanation and EIC code, not in the quota.
    CGasStoerung& c = stoerung(n, "000003", "91");
    c.setze_string(e_gs_s_ae, CQString("Fremdnetz"));
    // 600 seconds are 10 minutes, which with 4 consumers gives the 40 expected in column 9 of row
    // 6.
    CGasVersorgungsstufen& c1 = stufe(c, 1, 600);
    c1.setze_uint(e_gv_i_lv, 4);
    c1.setze_string(e_gv_s_ETSO_EIC, CQString("21X000000001234Q"));

    EXPECT_EQ(schreibe(QStringLiteral("Alle")), QString());
    auto z = lies();
    EXPECT_EQ(faktives, GRUNDDATEN);
    auto& u = z[UNTERBRECHUNGEN];
    // Faults fill the rows from 4 on in the order they were added. The columns are date, time,
    // minutes, cause number, group, extent, explanation, EIC code and the product of extent and
    // duration.
    const std::map<std::pair<int, int>, QString> erwartet{
        {{4, 1}, "05.03.2024"}, {{4, 2}, "08:05"}, {{4, 3}, "90"}, {{4, 4}, "1"}, {{4, 5}, "1"},
        {{4, 6}, "10"},         {{4, 9}, "905"},   {{5, 3}, "60"}, {{5, 4}, "2"}, {{5, 5}, "2"},
        {{5, 6}, "30"},         {{5, 9}, "1800"},  {{6, 3}, "10"}, {{6, 4}, "3"}, {{6, 7}, "Fremdnetz"},
        {{6, 8}, "21X000000001234Q"},              {{6, 9}, "40"}};
    for (const auto& [stelle, text] : erwartet)
        EXPECT_EQ(u[stelle], text) << stelle.first << "/" << stelle.second;
    // Asks with count(), because operator[] would create the cell. The fault of row 4 has no
    // explanation, that of row 5 no EIC code, and row 7 shows that the list ends after three
    // faults.
    EXPECT_EQ(u.count({4, 7}), 0u);
    EXPECT_EQ(u.count({5, 8}), 0u);
    EXPECT_EQ(u.count({7, 1}), 0u);

    auto& g = z[GRUNDDATEN];
    EXPECT_EQ(g[Z(3, 3)], "10001234");
    EXPECT_EQ(g[Z(4, 3)], "7");
    EXPECT_EQ(g[Z(5, 3)], "Stadtwerke Nord");
    EXPECT_EQ(g[Z(8, 3)], "1000");
    EXPECT_EQ(g[Z(9, 3)], "500.5");
    EXPECT_EQ(g[Z(10, 3)], "100.25");
    EXPECT_EQ(g[Z(11, 3)], "0");
    // Row 12 says whether there was nothing to report: "nein" as soon as one interruption is
    // listed, "ja" for an empty list.
    EXPECT_EQ(g[Z(12, 3)], "nein");

    // Group 1: 905 final-consumer minutes of the faults with number 1 or 2
    // over 1000 consumers; group 2: 1800 capacity minutes over 500 (the
    // capacity sum is whole, downstream capacity unset).
    auto& q = z[BERICHTE];
    // 905 minutes over 1000 consumers. The 40 minutes of the third fault are left out; with them
    // the result would be 0.945.
    EXPECT_NEAR(q[Z(7, 3)].toDouble(), 0.905, 1e-9);
    // 1800 over 500 is 3.6. With the fraction of 500.5 kept, the result would be about 3.596 and
    // miss the tolerance.
    EXPECT_NEAR(q[Z(8, 3)].toDouble(), 3.6, 1e-9);
}

TEST_F(GasErhebungsbogenSchreiben, APlannedStageUnderAnHourIsNotListed)
{
    // The limit is inclusive: a planned stage of 59 minutes is left out, one of exactly 60 is
    // listed.
    const std::pair<int, bool> faelle[] = {{59 * 60, false}, {3600, true}};
    for (const auto& [sekunden, gelistet] : faelle) {
        CGasNetze::loesche_alle();
        fstoerungen.clear();
        CGasNetz& n = netz("N1", "", 50, 10);
        CGasStoerung& s = stoerung(n, "000001", "G6");
        s.setze_string(e_gs_s_ae, CQString("Umbau"));
        stufe(s, 1, sekunden).setze_uint(e_gv_i_lv, 2);
        // A stage that is not relevant and a fault that is not BNetzA relevant never count.
        stufe(s, 1, 7200).setze_bool(e_gv_b_relevant, false);
        // The cause would count and the stage is long enough, so only the missing relevance of the
        // fault itself keeps it off the sheet.
        CGasStoerung& t = stoerung(n, "000002", "20");
        t.setze_bool(e_gs_b_BNArelevant, false);
        stufe(t, 1, 7200);
        EXPECT_EQ(schreibe(QStringLiteral("Alle")), QString());
        auto z = lies();
        auto& u = z[UNTERBRECHUNGEN];
        EXPECT_EQ(u.count({4, 1}), gelistet ? 1u : 0u) << sekunden;
        // Row 5 would be filled if the irrelevant stage or the irrelevant fault were listed as
        // well.
        EXPECT_EQ(u.count({5, 1}), 0u);
        if (gelistet) {
            EXPECT_EQ(u[Z(4, 4)], "6");
            EXPECT_EQ(u[Z(4, 7)], "Umbau");
        }
        EXPECT_EQ(z[GRUNDDATEN][Z(12, 3)], gelistet ? "nein" : "ja");
        // A planned interruption is not in the quota.
        EXPECT_EQ(z[BERICHTE][Z(7, 3)], "0");
    }
}

TEST_F(GasErhebungsbogenSchreiben, TheNetSelectionByBnaNumberTakesAnEmptyNumberAsOne)
{
    // The first net has no number and is found under "1", the second is found under "2"; "Alle"
    // adds both, 100 + 300 = 400 consumers.
    netz("N1", "", 100, 10);
    netz("N2", "2", 300, 30);
    // A net of another operator. Its 5000 consumers would stand out at once in a sum that forgot
    // to filter by operator.
    CGasNetz& andere = *CGasNetze::neuesNetz(CGasSchluessel(2, CQString("0815"), CQString("N3"), 2024));
    andere.setze_uint(e_gn_i_anzahl_lv, 5000);
    const std::pair<const char*, const char*> faelle[] = {{"Alle", "400"}, {"1", "100"}, {"2", "300"}};
    for (const auto& [auswahl, lv] : faelle) {
        EXPECT_EQ(schreibe(QString::fromLatin1(auswahl)), QString());
        EXPECT_EQ(lies()[GRUNDDATEN][Z(8, 3)], QString::fromLatin1(lv)) << auswahl;
    }
    // No net has the number: nothing listed, sums 0, rows 3 and 4 unwritten.
    EXPECT_EQ(schreibe(QStringLiteral("9")), QString());
    auto z = lies();
    auto& g = z[GRUNDDATEN];
    // The two count() checks have to ask before any access by operator[] to these cells, which
    // would create them.
    EXPECT_EQ(g.count({3, 3}), 0u);
    EXPECT_EQ(g.count({4, 3}), 0u);
    EXPECT_EQ(g[Z(8, 3)], "0");
    EXPECT_EQ(g[Z(9, 3)], "0");
    EXPECT_EQ(g[Z(12, 3)], "ja");
    EXPECT_EQ(z[BERICHTE][Z(7, 3)], "0");
    EXPECT_EQ(z[BERICHTE][Z(8, 3)], "0");
}

TEST_F(GasErhebungsbogenSchreiben, AMissingTemplateOrSheetIsReportedAndNoSuccessClaimed)
{
    netz("N1", "", 100, 10);
    // No template: every sheet fails, the last message stands.
    fvorlage = QDir::current().absoluteFilePath(QStringLiteral("fehlt.xltx"));
    EXPECT_EQ(schreibe(QStringLiteral("Alle")),
              QStringLiteral("Konnte vom Erhebungsbogen das Berichte-Blatt nicht erzeugen."));
    // A failed template must not leave an output file that could be mistaken for a result.
    EXPECT_FALSE(QFile::exists(fdatei));

    // A template without the report sheet: the others are written.
    std::vector<CQExcelDatei::CBlatt> blaetter = gib_gas_erhebungsbogen_vorlage();
    // Drops the report sheet, which relies on it being the last one in the template.
    blaetter.pop_back();
    fvorlage = QDir::current().absoluteFilePath(QStringLiteral("zwei.xltx"));
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(fvorlage, blaetter, fehler, 0));
    EXPECT_EQ(schreibe(QStringLiteral("Alle")),
              QStringLiteral("Konnte vom Erhebungsbogen das Berichte-Blatt nicht erzeugen."));
    // The message does not mean that nothing was written: the master data is still in the saved
    // file, with the 100 consumers of the net.
    EXPECT_EQ(lies()[GRUNDDATEN][Z(8, 3)], "100");

    // An output the back end cannot write.
    fdatei = QDir::current().absoluteFilePath(QStringLiteral("bogen.xls"));
    // The extension .xls makes the save fail. The message has to be non-empty and no file may
    // remain, while the wording is left open.
    EXPECT_FALSE(schreibe(QStringLiteral("Alle")).isEmpty());
    EXPECT_FALSE(QFile::exists(fdatei));
}

}  // namespace

namespace {

// The template's labels keep out of every cell the writer fills or the
// import reads, so that no label is taken for data.
TEST(GasErhebungsbogenVorlage, LabelsLeaveTheDataCellsFree)
{
    // Lists the cells reserved for data, by sheet. Column 3 of the first sheet takes the master
    // data, rows 4 to 40 of the second stand for the list of interruptions, and the third keeps
    // its report text and the two quotas.
    std::map<QString, std::vector<Z>> belegt;
    for (int zeile : {3, 4, 5, 8, 9, 10, 11, 12}) belegt[GRUNDDATEN].push_back(Z(zeile, 3));
    for (int zeile = 4; zeile <= 40; ++zeile)
        for (int spalte = 1; spalte <= 9; ++spalte) belegt[UNTERBRECHUNGEN].push_back(Z(zeile, spalte));
    belegt[BERICHTE] = {Z(5, 1), Z(7, 3), Z(8, 3)};
    for (const CQExcelDatei::CBlatt& blatt : gib_gas_erhebungsbogen_vorlage()) {
        // A sheet name that is not in the map stops the test here; without this, operator[] below
        // would create an empty list and the sheet would pass unchecked.
        ASSERT_EQ(belegt.count(blatt.name), 1u) << blatt.name.toStdString();
        for (const Z& stelle : belegt[blatt.name])
            EXPECT_EQ(blatt.zellen.count(stelle), 0u)
                << blatt.name.toStdString() << " " << stelle.first << "/" << stelle.second;
    }
}

}  // namespace
