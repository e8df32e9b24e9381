// The survey workbook import: rows read into faults (values as an .xls
// delivers them), and whole workbooks imported into the gas database on
// SQLite, among them the writer's own output.
#include "gas/bna/cgaserhebungsbogen_import.h"

#include "gas/bna/cgaserhebungsbogen.h"
#include "gas/gas_erhebungsbogen_vorlage.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/gas/gas_verweigernde_db.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/shell/cqexceldatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace orvesta::test;
using Z = std::pair<int, int>;

// Same names as in the writer's sheets. The import looks up the sheets of a workbook by them,
// except that the name of the master data sheet is passed in by the caller.
const QString UNTERBRECHUNGEN = QStringLiteral("Versorgungsunterbrechungen");
const QString GRUNDDATEN = QStringLiteral("Grunddaten");
const QString BERICHTE = QStringLiteral("Berichte gemäß §52 S.3 und 4");

// Cells with the value types of the .xls reader: dates, times and
// date-and-times as such, numbers as doubles, the rest as text.
class CXlsZellen : public CGasErhebungsZellen {
public:
    // Keyed by row and column, both counted from 1. Tests fill it through setze and clear it
    // between cases.
    std::map<Z, QVariant> werte;
    // Turns dates and times into German notation and leaves the rest to QVariant, so that a double
    // 250 reads "250". An empty cell gives an empty text.
    QString text(int zeile, int spalte) override
    {
        const QVariant w = wert(zeile, spalte);
        if (w.type() == QVariant::Date) return w.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (w.type() == QVariant::Time) return w.toTime().toString(QStringLiteral("HH:mm:ss"));
        if (w.type() == QVariant::DateTime) return w.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        return w.toString();
    }
    // An absent cell gives an invalid QVariant, which the row reader has to treat as empty.
    QVariant wert(int zeile, int spalte) override
    {
        const auto it = werte.find(Z(zeile, spalte));
        return it == werte.end() ? QVariant() : it->second;
    }
};

// Feeds single rows to lies_gas_erhebungszeile without a workbook or a database. A net has to
// exist, because the reader links each fault to it.
class GasErhebungszeile : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        CGasNetze::loesche_alle();
        fnetz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("4711"), CQString("BNetzA"), 2024));
        // Any recognisable id will do; the test of the columns checks that it arrives in the
        // fault.
        fnetz->setze_id(17);
    }
    void TearDown() override
    {
        CGasNetze::loesche_alle();
        ImTempVerzeichnis::TearDown();
    }
    std::unique_ptr<CGasStoerung> zeile(int r) { return lies_gas_erhebungszeile(fzellen, r, *fnetz, 2024, "4711"); }
    // Adds cells to a row and leaves others standing, so a test with several cases has to clear
    // fzellen.werte before each.
    void setze(int r, std::initializer_list<std::pair<int, QVariant>> spalten)
    {
        for (const auto& [spalte, wert] : spalten) fzellen.werte[Z(r, spalte)] = wert;
    }
    // Reads the first stage, so the fault needs at least one; front() on an empty list is
    // undefined.
    static QString beginn(const CGasStoerung& s)
    {
        return s.gib_versorgungsstufen().front()->gib_zeit(e_gv_v_tva).gib_qdatetime().toString(
            QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    // An end that was not set gives an invalid date, whose text is empty. That is how the duration
    // test recognises a missing end.
    static QString ende(const CGasStoerung& s)
    {
        return s.gib_versorgungsstufen().front()->gib_zeit(e_gv_v_tve).gib_qdatetime().toString(
            QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }

    CGasTestZugriff fzugriff;
    CXlsZellen fzellen;
    CGasNetz* fnetz = nullptr;
};

TEST_F(GasErhebungszeile, TheBeginTimeFallsBackFromBToTheTimeOfAThenTen)
{
    const QDate tag(2024, 3, 5);
    struct SFall {
        QVariant a, b;
        const char* erwartet;
    };
    // Column B wins when it holds a usable time, even over a time within A: 06:00 in A and 08:15
    // in B begin at 08:15. Text such as "7:30" is accepted as a time. If B is empty or unreadable,
    // the time within A counts, and a date alone begins at 10:00. The date itself may also come as
    // text.
    const SFall faelle[] = {
        {tag, QTime(8, 15), "05.03.2024 08:15:00"},
        {QDateTime(tag, QTime(6, 0)), QTime(8, 15), "05.03.2024 08:15:00"},
        {tag, QStringLiteral("7:30"), "05.03.2024 07:30:00"},
        {QDateTime(tag, QTime(6, 45)), QVariant(), "05.03.2024 06:45:00"},
        {tag, QVariant(), "05.03.2024 10:00:00"},
        {tag, QStringLiteral("spät"), "05.03.2024 10:00:00"},
        {QStringLiteral("05.03.2024"), QVariant(), "05.03.2024 10:00:00"},
    };
    for (const SFall& f : faelle) {
        fzellen.werte.clear();
        setze(4, {{1, f.a}, {2, f.b}});
        const auto s = zeile(4);
        ASSERT_TRUE(s) << f.erwartet;
        EXPECT_EQ(beginn(*s), QString::fromLatin1(f.erwartet));
    }
    // No date in A: no fault; a plain number is no date.
    for (const QVariant& a : {QVariant(), QVariant(45356.0), QVariant(QStringLiteral("Summe"))}) {
        // The time in B is valid in these cases, so the missing date alone is what makes the
        // reader return no fault.
        fzellen.werte.clear();
        setze(4, {{1, a}, {2, QTime(8, 0)}});
        EXPECT_FALSE(zeile(4)) << a.toString().toStdString();
    }
}

TEST_F(GasErhebungszeile, TheDurationInWholeOrDecimalMinutesGivesTheEnd)
{
    // The rows begin at 08:00. 90 minutes end at 09:30, as a number or as text, and "1.5" minutes
    // are 90 seconds, giving 08:01:30. Text that is no number, an empty cell and a number far too
    // large for a time span such as 1e300 leave the end unset, but the fault is still created.
    const std::pair<QVariant, const char*> faelle[] = {
        {90.0, "05.03.2024 09:30:00"},
        {QStringLiteral("90"), "05.03.2024 09:30:00"},
        {QStringLiteral("1.5"), "05.03.2024 08:01:30"},
        {QStringLiteral("lang"), ""},
        {QStringLiteral("1e300"), ""},
        {QVariant(), ""},
    };
    for (const auto& [dauer, erwartet] : faelle) {
        fzellen.werte.clear();
        setze(4, {{1, QDate(2024, 3, 5)}, {2, QTime(8, 0)}, {3, dauer}});
        const auto s = zeile(4);
        ASSERT_TRUE(s);
        EXPECT_EQ(ende(*s), QString::fromLatin1(erwartet)) << dauer.toString().toStdString();
    }
}

TEST_F(GasErhebungszeile, CauseGroupExtentAndMinutesGoToTheirColumns)
{
    // One row of the mapping from the cause number in column 4 to the fault: cause, second cause
    // field, and the two fields that can take the explanation from column 7.
    struct SFall {
        const char* code;
        int gruppe;
        const char* anlass;
        const char* b;
        const char* ae;
        const char* hge;
    };
    // Codes 1 and 4 both give cause "20"; only the explanation in e_gs_s_hge and the force majeure
    // flag keep them apart. Codes 3 and 5 put the explanation into e_gs_s_ae, the others drop it.
    // Codes 6 and 9 leave e_gs_s_b empty. An unknown code such as "0" or "x" gives an empty cause
    // but not a rejected row.
    const SFall faelle[] = {
        {"1", 1, "20", "42", "", ""},          {"2", 2, "00", "42", "", ""},
        {"3", 1, "91", "42", "Text", ""},      {"4", 2, "20", "42", "", "Text"},
        {"5", 1, "30", "42", "Text", ""},      {"6", 2, "G6", "", "", ""},
        {"9", 1, "G9", "", "", ""},            {"0", 1, "", "42", "", ""},
        {"x", 1, "", "42", "", ""},
    };
    for (const SFall& f : faelle) {
        fzellen.werte.clear();
        // The extent comes as a number and the minutes as text, so both kinds of cell are covered.
        // Column 7 is filled for each code, which shows for which of them the explanation is
        // ignored.
        setze(7, {{1, QDate(2024, 3, 5)}, {4, QString::fromLatin1(f.code)}, {5, double(f.gruppe)}, {6, 25.0},
                  {7, QStringLiteral("Text")}, {8, QStringLiteral("EI")}, {9, QStringLiteral("250")}});
        const auto s = zeile(7);
        ASSERT_TRUE(s);
        // The fault number is the row less 3, padded to six digits, because the list begins in row
        // 4: row 7 gives 000004.
        EXPECT_EQ(QString(s->gib_nummer()), QStringLiteral("000004"));
        EXPECT_EQ(QString(s->gib_string(e_gs_s_a)), QString::fromLatin1(f.anlass)) << f.code;
        EXPECT_EQ(QString(s->gib_string(e_gs_s_b)), QString::fromLatin1(f.b)) << f.code;
        EXPECT_EQ(QString(s->gib_string(e_gs_s_ae)), QString::fromLatin1(f.ae)) << f.code;
        EXPECT_EQ(QString(s->gib_string(e_gs_s_hge)), QString::fromLatin1(f.hge)) << f.code;
        EXPECT_EQ(s->ist_hoehere_gewalt(), QLatin1String(f.code) == QLatin1String("4")) << f.code;
        EXPECT_TRUE(s->gib_bool(e_gs_b_BNArelevant));
        EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant));
        // The id set on the net in SetUp, so the fault is tied to its net before it is stored.
        EXPECT_EQ(s->gib_uint(e_gs_g_netzid, true), 17);
        const CGasVersorgungsstufen& v = *s->gib_versorgungsstufen().front();
        EXPECT_TRUE(v.ist_relevant());
        EXPECT_EQ(v.gib_uint(e_gv_i_kg, true), f.gruppe);
        // Group 1: consumers and their minutes; else capacity and its minutes.
        EXPECT_EQ(v.gib_uint(e_gv_i_lv, true), f.gruppe == 1 ? 25 : 99999999);
        // The extent lands in one of two fields depending on the group, and the other field has to
        // keep 99999999, the value for "not set". Otherwise 25 would be counted as consumers and
        // as capacity at once.
        EXPECT_EQ(v.gib_uint(e_gv_i_leistung_lv, true), f.gruppe == 1 ? 99999999 : 25);
        EXPECT_EQ(v.gib_double(e_gv_d_lvmin, true), f.gruppe == 1 ? 250.0 : 99999999.0);
        EXPECT_EQ(v.gib_double(e_gv_d_leistungmin_lv, true), f.gruppe == 1 ? 99999999.0 : 250.0);
        // An EIC code of two characters is ignored.
        EXPECT_EQ(QString(v.gib_string(e_gv_s_ETSO_EIC)), QString());
    }
}

// ---- whole workbooks into the database

class GasErhebungsbogenImport : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        // A failed ASSERT or a skip in the base class only leaves its own SetUp, so this one has
        // to stop by itself before it uses a database that was not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        // The import's messages go to the log whichever shell services
        // earlier tests of the binary installed.
        fshell = &gib_shell_dienste();
        setze_shell_dienste(nullptr);
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The setter returns the former object, which TearDown puts back.
        frechte = setze_rechte_anfragen(std::make_shared<CGasAlleRechte>());
        fzugriff_vorher = gib_gas_datenbank_zugriff();
        // The import reaches the database through this global access, not through a parameter.
        setze_gas_datenbank_zugriff(&db());
        fvorher = CGasStoerung::geladene_stoerungen();
        CGasStoerung::geladene_stoerungen().clear();
        CGasNetze::loesche_alle();
        fnamen = CGasNetzBetreiberData::gib_namen();
        // Two operators share one name, so that looking up a number by name is ambiguous; the
        // import has to take the lower one, 0815.
        CGasNetzBetreiberData::gib_namen()[CQString("0815")] = CQString("Stadtwerke Nord");
        CGasNetzBetreiberData::gib_namen()[CQString("4711")] = CQString("Stadtwerke Nord");
        CGasNetzBetreiberData::gib_namen()[CQString("9999")] = CQString("Gaswerk Süd");
    }
    void TearDown() override
    {
        // Removes the faults of the test while the global list still holds them. Assigning the
        // saved list first would lose the only way to reach them.
        CGasStoerung::loesche_alle_stoerungen();
        CGasStoerung::geladene_stoerungen() = fvorher;
        CGasNetze::loesche_alle();
        CGasNetzBetreiberData::gib_namen() = fnamen;
        setze_gas_datenbank_zugriff(fzugriff_vorher);
        setze_rechte_anfragen(frechte);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        // Stays null if SetUp stopped early; the shell services were not replaced then.
        if (fshell) setze_shell_dienste(fshell);
        GasAbfrageTest::TearDown();
    }
    CShellDienste* fshell = nullptr;

    // A workbook of the sheets given, with their cells.
    QString mappe(const char* name, const std::map<QString, std::map<Z, QVariant>>& zellen, bool mit_berichten = true)
    {
        std::vector<CQExcelDatei::CBlatt> blaetter;
        // Writes the sheets in this fixed order and not in that of the map, leaving out those
        // without cells in zellen. Omitting a sheet is how the tests build an incomplete workbook.
        for (const QString& n : {GRUNDDATEN, UNTERBRECHUNGEN, BERICHTE}) {
            const auto it = zellen.find(n);
            if (it == zellen.end() || (n == BERICHTE && !mit_berichten)) continue;
            CQExcelDatei::CBlatt b;
            b.name = n;
            for (const auto& [stelle, wert] : it->second) b.zellen[stelle].wert = wert;
            blaetter.push_back(b);
        }
        const QString pfad = fverz.qpfad(name);
        QString fehler;
        EXPECT_TRUE(CQExcelDatei::schreibe_mappe(pfad, blaetter, fehler, 0)) << fehler.toStdString();
        return pfad;
    }
    // A complete, importable workbook apart from the interruption rows, which the caller supplies.
    // Its operator name is the ambiguous one, so the nets imported from it belong to 0815, and the
    // quotas are plain values not derived from the rows.
    static std::map<QString, std::map<Z, QVariant>> grunddaten(std::map<Z, QVariant> zeilen)
    {
        return {{GRUNDDATEN,
                 {{Z(3, 3), QStringLiteral("10001234")}, {Z(4, 3), QStringLiteral("7")},
                  {Z(5, 3), QStringLiteral("Stadtwerke Nord")}, {Z(8, 3), 1000.0}, {Z(9, 3), 500.5},
                  {Z(10, 3), 100.0}, {Z(11, 3), 50.0}}},
                {UNTERBRECHUNGEN, zeilen},
                {BERICHTE, {{Z(5, 1), QStringLiteral("Keine Besonderheiten")}, {Z(7, 3), QStringLiteral("0.5")},
                            {Z(8, 3), QStringLiteral("1.25")}}}};
    }
    SGasErhebungsImportErgebnis importiere(const QString& pfad, const QString& blatt = GRUNDDATEN)
    {
        // A fixed start time keeps the import independent of the clock here.
        CZeitVDN start(1, 2, 2025, 9, 0, 0, 0);
        return importiere_gas_erhebungsbogen_datei(pfad, blatt, start);
    }
    // Counts rows in the database itself, so that objects held only in memory do not pass for
    // stored ones.
    int netze() const { return fdb->zaehle(e_t_gasnetze); }
    int stoerungen() const { return fdb->zaehle(e_t_gasstoerungen); }
    // Reads one value past the model by plain SQL. The condition is a complete WHERE clause;
    // without it the first row the database returns is used, which is definite only for a table
    // with a single row. A marker text separates "no row" from an empty value.
    QString wert(unsigned tabelle, unsigned spalte, const QString& bedingung = QString()) const
    {
        QSqlQuery q(fdb->verbindung()->gib_qsqldatabase());
        q.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(fdb->spalte(tabelle, spalte), db().gib_tabellenname(tabelle), bedingung));
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }

    int fmodus = 0;
    std::shared_ptr<CRechteAnfragen> frechte;
    CGasDatenbankZugriff* fzugriff_vorher = nullptr;
    std::vector<CGasStoerung*> fvorher;
    CGasTextTabelle fnamen;
};

TEST_P(GasErhebungsbogenImport, TheWritersWorkbookComesBackAsNetAndFaults)
{
    // Nets and faults of operator 4711 written to the survey workbook.
    CGasNetz* quelle = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2024));
    quelle->setze_string(e_gn_s_bnaevunummer, CQString("10001234"));
    quelle->setze_string(e_gn_s_bnanummer, CQString("7"));
    quelle->setze_uint(e_gn_i_anzahl_lv, 1000);
    quelle->setze_double(e_gn_d_leistung, 500.5);
    // Builds a fault with one stage starting at 08:05 and registers it in the global list, through
    // which it is removed again before the import.
    const auto stoerung = [&](const char* nr, const char* anlass, int kg, int menge, int sekunden) {
        auto* s = new CGasStoerung(quelle->gib_schluessel());
        s->setze_nummer(CQString(nr));
        s->setze_netz(quelle);
        s->setze_bool(e_gs_b_BNArelevant, true);
        s->setze_string(e_gs_s_a, CQString(anlass));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        CGasVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_bool(e_gv_b_relevant, true);
        v->setze_uint(e_gv_i_kg, kg);
        // The amount means consumers in group 1 and capacity otherwise, matching the two fields
        // the import fills.
        v->setze_uint(kg == 1 ? e_gv_i_lv : e_gv_i_leistung_lv, menge);
        CZeitVDN zeit(5, 3, 2024, 8, 5, 0, 0);
        v->setze_zeit(e_gv_v_tva, zeit);
        zeit.addiere_sekunden(sekunden);
        v->setze_zeit(e_gv_v_tve, zeit);
        return s;
    };
    stoerung("A", "20", 1, 10, 90 * 60);
    stoerung("B", "00", 2, 30, 3600)->setze_string(e_gs_s_ae, CQString("nicht gelistet"));
    const QString vorlage = fverz.qpfad("vorlage.xltx");
    QString fehler;
    ASSERT_TRUE(schreibe_gas_erhebungsbogen_vorlage(vorlage, fehler));
    const QString pfad = fverz.qpfad("bogen.xlsx");
    ASSERT_EQ(QString(schreibe_gas_erhebungsbogen(vorlage, pfad, 2024, "4711", "Alle")), QString());
    // Empties memory, so that what the import finds afterwards can only come from the workbook.
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();

    CLogMitschnitt log;
    const SGasErhebungsImportErgebnis e = importiere(pfad);
    ASSERT_TRUE(e.durchgelaufen) << log.zeilen.join('\n').toStdString();
    // The quotas are those the writer calculated: 10 consumers for 90 minutes over 1000 give 0.9,
    // and 30 for 60 minutes over 500 give 3.6. The net appears under 0815 although it was exported
    // for 4711, because the workbook carries the operator's name and not the number.
    EXPECT_EQ(e.bericht, QStringList({"Exceldatei " + pfad, "Netz 0815 2024 BNA-Nr. 10001234", "VU gelesen 2",
                                      "Qu <= 100 mbar: 0.9", "Qu > 100 mbar: 3.6"}));
    EXPECT_EQ(e.gespeichert, 2);
    EXPECT_EQ(e.fehlerhaft, 0);

    // The first operator of the designation, in ascending number.
    CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(2024, CQString("0815"), CQString("BNetzA"));
    ASSERT_TRUE(netz);
    EXPECT_EQ(netze(), 1);
    EXPECT_EQ(wert(e_t_gasnetze, e_gn_s_bnanummer), "7");
    EXPECT_EQ(wert(e_t_gasnetze, e_gn_i_anzahl_lv), "1000");
    EXPECT_EQ(wert(e_t_gasnetze, e_gn_d_leistung).toDouble(), 500.5);
    // The imported net must not stay locked, or nobody could edit it; the same is checked for the
    // fault below.
    EXPECT_EQ(wert(e_t_gasnetze, e_gn_b_lock).toInt(), 0);
    EXPECT_EQ(stoerungen(), 2);
    // The numbers "A" and "B" are not in the workbook. The import numbers by row, so the fault
    // from row 4 is now 000001.
    const QString erste = QStringLiteral("WHERE %1 = '000001'").arg(fdb->spalte(e_t_gasstoerungen, e_gs_s_nummer));
    EXPECT_EQ(wert(e_t_gasstoerungen, e_gs_s_a, erste), "20");
    EXPECT_EQ(wert(e_t_gasstoerungen, e_gs_g_netzid, erste).toInt(), netz->gib_id());
    EXPECT_EQ(wert(e_t_gasstoerungen, e_gs_b_lock, erste).toInt(), 0);
    EXPECT_EQ(fdb->zaehle(e_t_gasversorgu), 2);

    CGasStoerung* a = CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), 2024, CQString("000001"));
    ASSERT_TRUE(a);
    const CGasVersorgungsstufen& v = *a->gib_versorgungsstufen().front();
    // The length survives because it was a whole number of minutes; the sheet holds no seconds in
    // its duration column.
    EXPECT_EQ(v.gib_dauer_sekunden(), 90 * 60);
    EXPECT_EQ(v.gib_uint(e_gv_i_lv, true), 10);
    // 10 consumers times 90 minutes, taken from column 9.
    EXPECT_EQ(v.gib_double(e_gv_d_lvmin, true), 900.0);
    CGasStoerung* b = CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), 2024, CQString("000002"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_string(e_gs_s_a)), "00");
    EXPECT_EQ(b->gib_versorgungsstufen().front()->gib_uint(e_gv_i_leistung_lv, true), 30);

    // A second run stops at the existing net and leaves its faults alone,
    // also when the net is stored but not loaded.
    const SGasErhebungsImportErgebnis zweite = importiere(pfad);
    EXPECT_FALSE(zweite.durchgelaufen);
    // With nothing loaded, the next run can notice the existing net only by asking the database.
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    EXPECT_FALSE(importiere(pfad).durchgelaufen);
    // The refused run must not leave the net it prepared in memory.
    EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
    EXPECT_EQ(netze(), 1);
    EXPECT_EQ(stoerungen(), 2);
    // One message for each of the two refused runs, the one with the net loaded and the one with
    // it only stored.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("ist bereits vorhanden !")).size(), 2);
}

TEST_P(GasErhebungsbogenImport, AnEmptyRowFourIsSkippedAndTheFirstEmptyRowAfterEndsTheList)
{
    const QDate tag(2024, 6, 1);
    // Row 4 is empty but tolerated, rows 5 and 6 are read, and the empty row 7 ends the list, so
    // row 8 is not reached although it holds a date. The last argument leaves out the report
    // sheet, which the import does not need.
    const QString pfad = mappe("luecke.xlsx", grunddaten({{Z(5, 1), tag}, {Z(5, 3), QStringLiteral("30")},
                                                            {Z(6, 1), tag}, {Z(8, 1), tag}}), false);
    CLogMitschnitt log;
    const SGasErhebungsImportErgebnis e = importiere(pfad);
    ASSERT_TRUE(e.durchgelaufen);
    // A4 holds no date: the year before the current one.
    const int jahr = QDate::currentDate().year() - 1;
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Das Berichtsjahr konnte nicht ermittelt werden. Setze %1").arg(jahr)).size(), 1);
    // The first two lines name the file and the net and are cut off. The number read is 3 for rows
    // 4 to 6, although row 4 gives no fault and only two are stored. Without the report sheet no
    // quota lines follow.
    EXPECT_EQ(e.bericht.mid(2), QStringList({"VU gelesen 3"}));
    EXPECT_EQ(stoerungen(), 2);
    // Numbers follow the rows and not the count of faults: row 5 gives 000002 and row 6 gives
    // 000003, while 000001 stays unused.
    EXPECT_TRUE(CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), jahr, CQString("000002")));
    EXPECT_TRUE(CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), jahr, CQString("000003")));
    EXPECT_FALSE(CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), jahr, CQString("000005")));
    // Empty cause, group and extent are logged per row.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Angabe in 'BNA - Anlass' Zeile 5")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Angabe in 'Ausmass' Zeile 6")).size(), 1);
}

TEST_P(GasErhebungsbogenImport, ABrokenOrIncompleteWorkbookStoresNothing)
{
    const QDate tag(2024, 6, 1);
    // Plain text under an Excel name, so the file exists but cannot be opened as a workbook.
    schreibe_datei(fverz.pfad("kaputt.xlsx"), "kein excel");
    std::map<QString, std::map<Z, QVariant>> ohne_vu = grunddaten({});
    ohne_vu.erase(UNTERBRECHUNGEN);
    std::map<QString, std::map<Z, QVariant>> fremd = grunddaten({{Z(4, 1), tag}});
    // The name of no registered operator, which leaves the import without a number to file the net
    // under.
    fremd[GRUNDDATEN][Z(5, 3)] = QStringLiteral("Unbekannte Werke");
    struct SFall {
        QString pfad;
        QString blatt;
        const char* meldung;
    };
    // The workbooks are written while this table is initialised. The fourth one is complete; only
    // the sheet name passed to the import is wrong. The second file does not exist at all.
    const SFall faelle[] = {
        {fverz.qpfad("kaputt.xlsx"), GRUNDDATEN, "Fehler beim Öffnen der Datei"},
        {fverz.qpfad("fehlt.xlsx"), GRUNDDATEN, "Fehler beim Öffnen der Datei"},
        {mappe("ohne_vu.xlsx", ohne_vu), GRUNDDATEN, "Fehler: Das Blatt 'Versorgungsunterbrechungen' ist nicht vorhanden!"},
        {mappe("blatt.xlsx", grunddaten({{Z(4, 1), tag}})), "Stammdaten", "Fehler: Das Blatt 'Stammdaten' ist nicht vorhanden!"},
        {mappe("fremd.xlsx", fremd), GRUNDDATEN,
         "Die DVGW-Netzbetreiber-Nummer konnte anhand der Angabe 'Unbekannte Werke' nicht ermittelt werden"},
    };
    for (const SFall& f : faelle) {
        CLogMitschnitt log;
        const SGasErhebungsImportErgebnis e = importiere(f.pfad, f.blatt);
        EXPECT_FALSE(e.durchgelaufen) << f.meldung;
        EXPECT_GE(log.zeilen.filter(QString::fromUtf8(f.meldung)).size(), 1) << log.zeilen.join('\n').toStdString();
        // The database is shared by the cases of the loop, so a net left behind by one would also
        // fail those after it. These checks show that the import gives up before storing anything,
        // and the last one that no net remains in memory either.
        EXPECT_EQ(netze(), 0);
        EXPECT_EQ(stoerungen(), 0);
        EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
    }
}

// Refuses the insert of the faults with the given numbers.
class CStoerungVerweigerndeDb : public CGasVerweigerndeDb {
public:
    explicit CStoerungVerweigerndeDb(std::set<QString> nummern) : CGasVerweigerndeDb({}), fnummern(std::move(nummern)) {}
    // Overrides only the insert of faults. The using declaration below brings back the other
    // overloads of create_in_db, which this one would otherwise hide.
    CQString create_in_db(CGasStoerung& s) override
    {
        // A non-empty return is the error text; it appears at the end of the import's log message.
        if (fnummern.count(QString(s.gib_nummer()))) return CQString("abgelehnt");
        return CGasVerweigerndeDb::create_in_db(s);
    }
    using CGasVerweigerndeDb::create_in_db;

private:
    std::set<QString> fnummern;
};

TEST_P(GasErhebungsbogenImport, AFaultTheDatabaseRefusesIsDroppedAndReported)
{
    const QDate tag(2024, 6, 1);
    // Three rows with a date give faults 000001 to 000003. The date in row 4 also sets the
    // reporting year to 2024.
    const QString pfad = mappe("drei.xlsx", grunddaten({{Z(4, 1), tag}, {Z(4, 4), QStringLiteral("1")},
                                                           {Z(5, 1), tag}, {Z(6, 1), tag}}));
    // No call receives this object; it takes effect by being constructed, so it has to exist
    // before the import starts and live until it ends.
    CStoerungVerweigerndeDb verweigert({QStringLiteral("000002")});
    CLogMitschnitt log;
    const SGasErhebungsImportErgebnis e = importiere(pfad);
    ASSERT_TRUE(e.durchgelaufen);
    // One refused fault does not stop the import: the rows after it are still stored, and the run
    // counts as completed with two stored and one failed.
    EXPECT_EQ(e.gespeichert, 2);
    EXPECT_EQ(e.fehlerhaft, 1);
    EXPECT_EQ(stoerungen(), 2);
    // The refused fault also has to leave memory, otherwise the program would show one that the
    // database does not hold.
    EXPECT_FALSE(CGasStoerung::gib_stoerung(CQString("BNetzA"), CQString("0815"), 2024, CQString("000002")));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Speichern der Störung Gas_2024 0815 BNetzA 000002 in Datenbank: abgelehnt")).size(), 1);
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("Fehler: 1 VU nicht vollständig in der Datenbank gespeichert")));
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("Bericht:")));
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("Keine Besonderheiten")));
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("Qu <= 100 mbar: 0.5")));

    // The summary the user sees.
    CCMessageBox* box = baue_gas_erhebungsbogen_zusammenfassung(e.bericht);
    // A fixed size makes the picture comparable between runs.
    box->resize(520, 260);
    box->show();
    // The title line arrives as a posted event.
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    // The result of save is not checked: the picture is for looking at and does not decide the
    // test.
    box->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas_erhebungsbogen_import.png"));
    // The box is built on the heap and belongs to the caller.
    delete box;
}

// Runs the import tests once for each of the two databases, with the database in the test's name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasErhebungsbogenImport,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
