// The fault import from CSV through an import description: the checks of the
// job and of each row, how rows build faults, the fault import modes against
// stored faults and the save into the database, on SQLite and MariaDB.
#include "tests/zevav/db/excel_import_testhilfen.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/excel_werte.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/shell/cqexcel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using orvesta::test::CImportLog;
using orvesta::test::CZevavTestDatenbank;

// Each line ties a heading of the data file to a target field. The "+" after edbs_Coment makes
// later rows append to the remark instead of replacing it; a third part, where a test uses one, is
// the format of the column.
const char* const BESCHREIBUNG =
    "Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nXU;edbs_XU\n"
    "Beginn;edbs_TA\nBem;edbs_Coment+\nFE;edbf_FE\nDauer;edbv_Dauer\n";
// The headings must match the left sides of BESCHREIBUNG, and their order must match the values
// that zeile() writes. A key column whose heading is absent stops the job before any row is read.
const char* const KOPF = "Jahr;EVU;Netz;Nr;XU;Beginn;Bem;FE;Dauer\n";

// Database use, import mode, services and the description setting are global and outlive a test,
// so SetUp puts them into a known state and TearDown takes them back. Tests that need no database
// switch it off themselves after SetUp.
class StoerungExcelImport : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp, so it has to be
        // asked for here; otherwise the network would be stored without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_datenbank(true);
        setze_mode_stoerungs_import(0);
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
        // The code is taken from the stored network, so the rows name the same voltage group as N1
        // whatever group the base gave it.
        fxu = QString::fromStdString(gib_vdn_spannungsgruppe_code(fnetz->schluessel.spgruppe));
        flog.leere();
    }
    // GoogleTest calls this even when SetUp was skipped or failed, hence the check of fbereit
    // before the mode is reset. The base comes last, as it does the closing work for what the
    // lines above still use.
    void TearDown() override
    {
        CImport::verwirf_importbeschreibung();
        CImport::setze_excel_import_dienste({});
        setze_mit_datenbank(false);
        if (fbereit) setze_mode_stoerungs_import(0);
        setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString());
        CListenDatenbank::TearDown();
    }

    // One data line of the standard columns for network N1.
    std::string zeile(const char* nummer, const char* beginn, const char* bem, const char* fe,
                      const char* dauer) const
    {
        // The values go in by one arg() call, so a percent sign in one of them is not taken for a
        // placeholder. Example: zeile("E1", "", "b", "941", "") gives 2024;10042;N1;E1, the group
        // code, an empty begin, b, 941 and an empty duration.
        return QStringLiteral("2024;10042;N1;%1;%2;%3;%4;%5;%6\n")
            .arg(QLatin1String(nummer), fxu, QLatin1String(beginn), QLatin1String(bem), QLatin1String(fe),
                 QLatin1String(dauer))
            .toStdString();
    }
    // Writes description and data, then runs the job against flog. The heading line is KOPF in
    // every call, so a test with other columns has to write its files itself.
    void importiere(const std::string& daten, const char* beschreibung = BESCHREIBUNG)
    {
        const QString datei = orvesta::test::schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport",
                                                                    beschreibung, KOPF + daten);
        CImport::ImpStoerungExcel(&flog, CQString(datei));
    }
    // A stored fault of N1 with location code 940; its id.
    int gespeichert(const char* nummer)
    {
        // The fault is also held in the list in memory. Tests that want it in the database alone
        // call leere_stoerungsliste() afterwards, otherwise the import would meet the copy in
        // memory.
        CStoerung* st = neue_stoerung(fnetz, QLatin1String(nummer));
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value. An empty text means the save succeeded.
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        return st->gib_iddatenbank();
    }
    // Gives the stored location codes sorted and joined by commas, such as "940,951", so the order
    // of insertion does not matter. The result is empty when the fault has no locations or does
    // not exist. Faults of the same number in several networks would run together here;
    // fe_codes_von() keeps them apart.
    static QString fe_codes(const char* nummer)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT f.FE FROM ux_fehlerorte f, ux_stoerungen s WHERE f.stid = s.stid "
                                 "AND s.nummer = ? ORDER BY f.FE"));
        q.addBindValue(QString::fromLatin1(nummer));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList codes;
        while (q.next()) codes << q.value(0).toString();
        return codes.join(QLatin1Char(','));
    }
    // Selects by the database id, which is needed as soon as two networks hold a fault with the
    // same number.
    static QString fe_codes_von(int stid)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT FE FROM ux_fehlerorte WHERE stid = ? ORDER BY FE"));
        q.addBindValue(stid);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList codes;
        while (q.next()) codes << q.value(0).toString();
        return codes.join(QLatin1Char(','));
    }
    // Returns -1 when no fault has the number. Comparing the id before and after an import shows
    // whether the stored record was kept or a new one made.
    static int stoerungs_id(const char* nummer)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT stid FROM ux_stoerungen WHERE nummer = ?"));
        q.addBindValue(QString::fromLatin1(nummer));
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Looks at the list in memory, not at the database, and gives nullptr if the fault is not held
    // there. The voltage group is not part of the search, so the number should be unique within N1
    // when this is called.
    static CStoerung* im_speicher(const char* nummer)
    {
        return finde_stoerung(CQString("N1"), CQString("10042"), 2024, CQString(nummer));
    }

    // Collects over the whole test. Tests that run several imports and count messages use a log of
    // their own in each pass, so that counts do not add up.
    CImportLog flog;
    std::shared_ptr<CGGDatensatz> fnetz;
    // Text for the XU column, set in SetUp from the voltage group of fnetz.
    QString fxu;
};

// The three cases fail before the first row: an error is logged, the closing line with "-
// gelesen:" does not appear and no fault is stored, although the data row in the last two cases is
// filled in.
TEST_P(StoerungExcelImport, OhneBeschreibungOderSchluesselspalteKeinImport)
{
    struct Fall {
        const char* beschreibung;  // nullptr: the setting stays empty
        const char* zeile;
    };
    const Fall faelle[] = {
        {nullptr, "Fehler : Beschreibungsdatei fehlt"},
        // Only the first missing key column is reported.
        {"Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\n", "Fehler : Definition von edbs_nummer fehlt"},
        // Mapped, but the data file has no such heading.
        {"Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nSpg;edbs_XU\n",
         "Fehler : Definition von edbs_XU fehlt"},
    };
    for (const Fall& f : faelle) {
        CImportLog log;
        // Emptied in each pass, since the setting of the pass before would otherwise still be
        // there. The first case relies on it staying empty; the others have it set by
        // schreibe_importdateien().
        setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString());
        QString datei = fverz.qpfad("daten.csv");
        if (f.beschreibung)
            datei = orvesta::test::schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport", f.beschreibung,
                                                          KOPF + zeile("E1", "", "", "940", ""));
        CImport::ImpStoerungExcel(&log, CQString(datei));
        EXPECT_EQ(log.anzahl(QLatin1String(f.zeile), 2), 1) << log.alles().toStdString();
        // In the second case edbs_nummer and edbs_XU are both undefined, yet one message is
        // expected: the check ends at the first gap.
        EXPECT_EQ(log.anzahl(QStringLiteral("Definition von")), f.beschreibung ? 1 : 0);
        EXPECT_GT(log.fehler(), 0);
        EXPECT_EQ(log.anzahl(QStringLiteral("- gelesen:")), 0);
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 0);
    }
}

TEST_P(StoerungExcelImport, ZeilenpruefungenUeberlesenUndZaehlen)
{
    const QString xu = fxu;
    // The word "xu" stands for the valid group code; any other text goes into the column as it is,
    // so "" tests the missing group.
    const auto z = [&](const char* jahr, const char* evu, const char* netz, const char* spg) {
        return QStringLiteral("%1;%2;%3;E1;%4;;;940;\n")
            .arg(QLatin1String(jahr), QLatin1String(evu), QLatin1String(netz),
                 QLatin1String(spg) == QLatin1String("xu") ? xu : QLatin1String(spg))
            .toStdString();
    };
    importiere(z("", "", "", "xu")                 // line 2: passed over silently
               + z("0", "10042", "N1", "xu")      // 3
               + z("2024", "10042", "", "xu")     // 4
               + z("2024", "", "N1", "xu")        // 5
               + z("2024", "10042", "N1", "")     // 6
               + z("2024", "10042", "N9", "xu")   // 7
               + ";;;;;;;;\n"                      // ends the import
               + z("2024", "10042", "N1", "xu"));
    EXPECT_EQ(flog.anzahl(QStringLiteral("Jahr ist 0 in Zeile 3"), 2), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Netznummer ist leer in Zeile 4"), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("EVU-Nummer ist leer in Zeile 5"), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Spannungsgruppe in Zeile 6 nicht vorhanden"), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("ist nicht im Arbeitsspeicher"), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Zeile 2")), 0);
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 0 Störungen  - überlesen: 5 Störungen"), 1), 1);
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 0);
}

// Rows with the same key fill one fault: texts are appended, locations collected, and parts for
// which a row has no values are dropped again.
TEST_P(StoerungExcelImport, ZeilenEinerNummerBauenEineStoerung)
{
    importiere(zeile("E1", "2024-03-05T09:15:00", "a", "940", "30") + zeile("E1", "", "b", "941", "") +
               zeile("E1", "", "c", "", ""));
    // The line counts rows and not faults: three rows are read although one fault results.
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 3 Störungen  - überlesen: 0 Störungen"), 0), 1)
        << flog.alles().toStdString();
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    CStoerung* st = gib_alle_stoerungen().front();
    EXPECT_EQ(QString(st->gib_o()), QStringLiteral("E1"));
    EXPECT_EQ(QString(st->gib_bemerkung()), QStringLiteral("a b c"));
    EXPECT_EQ(st->gib_userersteaenderung(), QStringLiteral("anna"));
    // Empty locations and stages of a row go again.
    EXPECT_EQ(st->gib_fehlerorte().size(), 2u);
    // The first row alone has a begin and a duration, so one stage is left. Its end is derived:
    // 09:15 plus 30 minutes is 09:45.
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
    const CVersorgungsstufen* vu = st->gib_versorgungsstufen().front();
    EXPECT_EQ(vu->gib_beginn_direkt().gib_qdatetime(), QDateTime(QDate(2024, 3, 5), QTime(9, 15)));
    EXPECT_EQ(vu->gib_ende_direkt().gib_qdatetime(), QDateTime(QDate(2024, 3, 5), QTime(9, 45)));
    // Saved into the database.
    EXPECT_EQ(fe_codes("E1"), QStringLiteral("940,941"));
    EXPECT_GT(st->gib_iddatenbank(), 0);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_versorgu")), 1);
}

TEST_P(StoerungExcelImport, Modus0UeberliestGespeicherteStoerung)
{
    gespeichert("E1");
    // With the list empty, the import can find E1 in the database alone, which is the case to be
    // tested.
    leere_stoerungsliste();
    importiere(zeile("E1", "", "", "951", "") + zeile("E2", "", "", "952", ""));
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störung E1 (Netz "), 2), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("bereits in DB vorhanden!"), 2), 1);
    // A fault that already exists costs its own row and does not stop the job: E1 is passed over,
    // E2 is read and saved.
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 1 Störungen  - überlesen: 1 Störungen"), 1), 1);
    EXPECT_EQ(fe_codes("E1"), QStringLiteral("940"));
    EXPECT_EQ(fe_codes("E2"), QStringLiteral("952"));
}

// In mode 1 a Z is put in front until the number is free. E1 and ZE1 are both stored, so the new
// fault becomes ZZE1 and the stored E1 keeps its 940.
TEST_P(StoerungExcelImport, Modus1VergibtNummerMitZ)
{
    gespeichert("E1");
    gespeichert("ZE1");
    leere_stoerungsliste();
    setze_mode_stoerungs_import(1);
    importiere(zeile("E1", "", "", "951", "") + zeile("E1", "", "", "952", ""));
    // Both rows report the renaming, and both must arrive at the same number. If the second row
    // went on to ZZZE1, the fault would be split in two.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störung umbenennen:: E1 -> ZZE1")), 2) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störung E1  bereits vorhanden im Netz"), 1), 2);
    ASSERT_NE(im_speicher("ZZE1"), nullptr);
    EXPECT_EQ(im_speicher("ZZE1")->gib_fehlerorte().size(), 2u);
    EXPECT_EQ(fe_codes("ZZE1"), QStringLiteral("951,952"));
    EXPECT_EQ(fe_codes("E1"), QStringLiteral("940"));
}

// Mode 2 replaces the content and keeps the record: the id stays, the old location 940 disappears
// and both new rows are present. The second row must add to the new fault and not replace the
// first row again.
TEST_P(StoerungExcelImport, Modus2ErsetztGespeicherteStoerungBeimSpeichern)
{
    const int id = gespeichert("E1");
    leere_stoerungsliste();
    setze_mode_stoerungs_import(2);
    importiere(zeile("E1", "", "", "951", "") + zeile("E1", "", "", "952", ""));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störung 'E1' wird beim Speichern überschrieben")), 1);
    EXPECT_EQ(stoerungs_id("E1"), id);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 1);
    EXPECT_EQ(fe_codes("E1"), QStringLiteral("951,952"));
}

TEST_P(StoerungExcelImport, Modus2OhneGelungeneSpeicherungBleibtGespeicherteStoerung)
{
    gespeichert("E1");
    leere_stoerungsliste();
    // The stages cannot be written: the save fails and is taken back.
    fuehre_aus(QStringLiteral("ALTER TABLE ux_versorgu RENAME TO ux_versorgu_weg"));
    setze_mode_stoerungs_import(2);
    importiere(zeile("E1", "", "", "951", ""));
    // Renamed back before the checks, so that whatever uses the table afterwards finds it again.
    fuehre_aus(QStringLiteral("ALTER TABLE ux_versorgu_weg RENAME TO ux_versorgu"));
    EXPECT_GT(flog.fehler(), 0) << flog.alles().toStdString();
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 1);
    // The old location is still there, so removing the old content and writing the new one take
    // effect together or not at all.
    EXPECT_EQ(fe_codes("E1"), QStringLiteral("940"));
}

TEST_P(StoerungExcelImport, StoerungEinesAnderenBearbeitersBleibtUnveraendert)
{
    // SetUp runs once for the whole test, so each pass has to clear memory and tables itself.
    // Locations and stages are deleted before the faults they belong to.
    for (unsigned modus : {2u, 3u}) {
        leere_stoerungsliste();
        fuehre_aus(QStringLiteral("DELETE FROM ux_fehlerorte"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_versorgu"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_stoerungen"));
        gespeichert("E1");
        gespeichert("E2");
        leere_stoerungsliste();
        // The lock is written straight into the table, as if another user had the fault open. It
        // has to come after saving and before the import.
        fuehre_aus(QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='bert' WHERE nummer='E2'"));
        setze_mode_stoerungs_import(modus);
        CImportLog log;
        const QString datei = orvesta::test::schreibe_importdateien(
            fverz, "/Orvesta/KonfigStromimport", BESCHREIBUNG,
            KOPF + zeile("E1", "", "", "951", "") + zeile("E2", "", "", "952", ""));
        CImport::ImpStoerungExcel(&log, CQString(datei));
        EXPECT_EQ(log.anzahl(QStringLiteral("Störung E2 wird gerade von bert bearbeitet"), 2), 1)
            << modus << log.alles().toStdString();
        // Exactly one error: the locked E2 is refused while E1 from the same file is still saved.
        EXPECT_EQ(log.fehler(), 1) << modus << log.alles().toStdString();
        // Mode 2 replaces the location, giving 951; mode 3 adds to the stored ones, giving 940 and
        // 951.
        EXPECT_EQ(fe_codes("E1"), modus == 2 ? QStringLiteral("951") : QStringLiteral("940,951")) << modus;
        EXPECT_EQ(fe_codes("E2"), QStringLiteral("940")) << modus;
    }
}

// Modes 3, 4 and 5 are alike in what is checked here: the stored record keeps its id and its
// location 940 and gains 951. Where the three differ is not covered by this test.
TEST_P(StoerungExcelImport, MischModiErgaenzenGespeicherteStoerung)
{
    for (unsigned modus : {3u, 4u, 5u}) {
        leere_stoerungsliste();
        fuehre_aus(QStringLiteral("DELETE FROM ux_fehlerorte"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_versorgu"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_stoerungen"));
        const int id = gespeichert("E1");
        leere_stoerungsliste();
        setze_mode_stoerungs_import(modus);
        CImportLog log;
        const QString datei = orvesta::test::schreibe_importdateien(
            fverz, "/Orvesta/KonfigStromimport", BESCHREIBUNG, KOPF + zeile("E1", "", "x", "951", ""));
        CImport::ImpStoerungExcel(&log, CQString(datei));
        EXPECT_EQ(log.fehler(), 0) << modus << log.alles().toStdString();
        EXPECT_EQ(stoerungs_id("E1"), id) << modus;
        EXPECT_EQ(fe_codes("E1"), QStringLiteral("940,951")) << modus;
    }
}

TEST_P(StoerungExcelImport, MischenTrifftDieStoerungDerEigenenSpannungsgruppe)
{
    // Network N1 once more, differing only in its voltage group, with a
    // fault of the same number held in memory.
    CSchluessel k3 = schluessel(QStringLiteral("N1"));
    // This has to be a different group from that of fnetz, otherwise both networks would have the
    // same key and the test would lose its meaning.
    k3.spgruppe = static_cast<ESpannungsgruppe>(3);
    auto netz3 = CGGDatensaetze::neuesNetz(k3);
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz3, false), CQString());
    const int id2 = gespeichert("E1");
    // Takes the fault of the first network out of memory while it stays in the database. From here
    // on the E1 in memory belongs to the other network, which tempts a search that ignores the
    // group.
    delete im_speicher("E1");
    CStoerung* andere = neue_stoerung(netz3, QStringLiteral("E1"));
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*andere, false, true), CQString());
    andere->setze_schreibschutz(true);
    setze_mode_stoerungs_import(3);
    // The row carries fxu, the group of fnetz, so 951 has to reach the stored fault id2 and not
    // the one held in memory.
    importiere(zeile("E1", "", "", "951", ""));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    EXPECT_EQ(andere->gib_fehlerorte().size(), 1u);
    EXPECT_EQ(fe_codes_von(id2), QStringLiteral("940,951"));
    EXPECT_EQ(fe_codes_von(andere->gib_iddatenbank()), QStringLiteral("940"));
}

TEST_P(StoerungExcelImport, ArbeitsmappeMitTageszahlen)
{
    setze_mit_datenbank(false);
    const QString mappe = fverz.qpfad("daten.xlsx");
    {
        // The block ends the life of the workbook object before the import opens the same file.
        CQExcel excel(false, false, false);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(mappe), CQString("Tabelle1")));
        const char* const kopf[] = {"Jahr", "EVU", "Netz", "Nr", "XU", "Beginn", "Bem", "FE", "Dauer"};
        // Rows and columns count from 1, with the headings in row 1. Column 7, the remark, gets no
        // value in row 2.
        for (int i = 0; i < 9; ++i) excel.setze_wert(1, i + 1, CQString(kopf[i]));
        excel.setze_wert(2, 1, 2024);
        excel.setze_wert(2, 2, CQString("10042"));
        excel.setze_wert(2, 3, CQString("N1"));
        excel.setze_wert(2, 4, CQString("E1"));
        excel.setze_wert(2, 5, CQString(fxu));
        // 5 March 2024, 12:00 as the workbook counts days.
        excel.setze_wert(2, 6, 45356.5, 4);
        excel.setze_wert(2, 8, CQString("940"));
        excel.setze_wert(2, 9, 30);
        ASSERT_TRUE(excel.speichern_unter(CQString(mappe)));
        excel.schliessen(true, true);
    }
    // Called for the description and the setting; the CSV file it also writes is not used, as the
    // import gets the workbook.
    orvesta::test::schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport", BESCHREIBUNG, KOPF);
    CImport::ImpStoerungExcel(&flog, CQString(mappe));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    CStoerung* st = im_speicher("E1");
    ASSERT_NE(st, nullptr) << flog.alles().toStdString();
    // The fraction .5 is half a day and gives 12:00. The 30 minutes in column 9 then put the end
    // of the stage at 12:30.
    EXPECT_EQ(st->gib_ta().gib_qdatetime(), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(st->gib_versorgungsstufen().front()->gib_ende_direkt().gib_qdatetime(),
              QDateTime(QDate(2024, 3, 5), QTime(12, 30)));
}

// The column SE is mapped in both passes; whether it creates a voltage dip depends on the answer
// of the service. Without consent the fault is still imported, but with no dip.
TEST_P(StoerungExcelImport, SpannungseinbruchNurMitSchalter)
{
    setze_mit_datenbank(false);
    const std::string beschreibung = std::string(BESCHREIBUNG) + "SE;se_i_dauer\n";
    for (bool schalter : {false, true}) {
        leere_stoerungsliste();
        CImport::SExcelImportDienste d;
        // Captured by value, so the stored function does not depend on the loop variable.
        d.spannungseinbrueche_erfassen = [schalter] { return schalter; };
        CImport::setze_excel_import_dienste(d);
        const QString datei = orvesta::test::schreibe_importdateien(
            fverz, "/Orvesta/KonfigStromimport", beschreibung,
            "Jahr;EVU;Netz;Nr;XU;Beginn;Bem;FE;Dauer;SE\n" +
                QStringLiteral("2024;10042;N1;E1;%1;;;940;;5\n").arg(fxu).toStdString());
        CImport::ImpStoerungExcel(&flog, CQString(datei));
        ASSERT_NE(im_speicher("E1"), nullptr);
        // A reference into the fault in memory; it must not be used once the next pass has cleared
        // the list.
        const auto& dips = im_speicher("E1")->gib_spannungseinbrueche();
        ASSERT_EQ(dips.size(), schalter ? 1u : 0u) << flog.alles().toStdString();
        if (schalter) {
            EXPECT_EQ(dips.front()->gib_uint(CSpannungseinbruch::SPALTE_DAUER, true), 5);
        }
    }
}

TEST_P(StoerungExcelImport, SpaltenregelnMitMehrerenZielen)
{
    setze_mit_datenbank(false);
    // Several headings may lead to the same field. The third part is a format, and for edbv_RN2 it
    // takes part in choosing the kind of the stage.
    const char* const beschreibung =
        "Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nXU;edbs_XU\n"
        "Beginn;edbs_TA\nBem;edbs_Coment\nFE1;edbf_FE;1\nFE2;edbf_FE;2\nAnz2;edbf_anzschaden2\n"
        "RN1;edbv_RN1\nRN2a;edbv_RN2;1\nRN2b;edbv_RN2;4\nRO2;edbv_RO2;1\nDauer;edbv_Dauer\n";
    const QString daten =
        QStringLiteral("Jahr;EVU;Netz;Nr;XU;Beginn;Bem;FE1;FE2;Anz2;RN1;RN2a;RN2b;RO2;Dauer\n"
                       "2024;10042;N1;E1;%1;2024-03-05T09:15:00;eins;940;941;3;-2;5;-3;7,5;30\n"
                       "2024;10042;N1;E1;%1;;zwei;942;;;;;;;30\n"
                       "2024;10042;N1;E2;%1;;;943;;;;;;;30\n")
            .arg(fxu);
    const QString datei = orvesta::test::schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport", beschreibung,
                                                                daten.toStdString());
    CImport::ImpStoerungExcel(&flog, CQString(datei));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    CStoerung* e1 = im_speicher("E1");
    CStoerung* e2 = im_speicher("E2");
    // The first two rows build E1 and the third builds E2, as the number decides which fault a row
    // belongs to.
    ASSERT_TRUE(e1 && e2);
    // Without "+" a column replaces the text.
    EXPECT_EQ(QString(e1->gib_bemerkung()), QStringLiteral("zwei"));
    // A second edbf_FE column of a row appends a location.
    ASSERT_EQ(e1->gib_fehlerorte().size(), 3u);
    EXPECT_EQ(e1->gib_fehlerorte()[0]->gib_vdn_code(), "940");
    EXPECT_EQ(e1->gib_fehlerorte()[1]->gib_vdn_code(), "941");
    EXPECT_EQ(e1->gib_fehlerorte()[2]->gib_vdn_code(), "942");
    // The number 3 from Anz2 belongs to the row's first location, 940, although FE2 has already
    // appended 941 by then. The digit at the end of the field name selects the counter, so counter
    // 1 stays 0.
    EXPECT_EQ(e1->gib_fehlerorte()[0]->gib_anzschaden(2), 3u);
    EXPECT_EQ(e1->gib_fehlerorte()[0]->gib_anzschaden(1), 0u);
    // The second edbv_RN2 of a row makes a stage of its own, with the
    // row stage's times; formats give the kinds, a negative value kind 3.
    const auto& stufen = e1->gib_versorgungsstufen();
    // The first row gives two stages, the row's own and the one from RN2b; the second row gives
    // the third through its duration.
    ASSERT_EQ(stufen.size(), 3u);
    const QDateTime beginn(QDate(2024, 3, 5), QTime(9, 15));
    const QDateTime ende(QDate(2024, 3, 5), QTime(9, 45));
    // The row stage stays at kind 1 although RN1 is negative. Signs are dropped: -2 is stored as 2
    // and, in the next stage, -3 as 3.
    EXPECT_EQ(stufen[0]->gib_vutyp(), 1);
    EXPECT_DOUBLE_EQ(stufen[0]->gib_unterbr_scheinleistung_direkt(), 5.0);
    EXPECT_DOUBLE_EQ(stufen[0]->gib_unterbr_wirkleistung_direkt(), 2.0);
    EXPECT_DOUBLE_EQ(stufen[0]->gib_ausgef_mvamin_direkt(), 7.5);
    EXPECT_EQ(stufen[1]->gib_vutyp(), 3);
    EXPECT_DOUBLE_EQ(stufen[1]->gib_unterbr_scheinleistung_direkt(), 3.0);
    // This includes the stage of the second row, whose begin column is empty: it takes 09:15 from
    // the fault and adds its own 30 minutes.
    for (const CVersorgungsstufen* v : stufen) {
        EXPECT_EQ(v->gib_beginn_direkt().gib_qdatetime(), beginn);
        EXPECT_EQ(v->gib_ende_direkt().gib_qdatetime(), ende);
    }
    // Without a begin of the fault the duration sets nothing: the stage
    // stays empty and goes.
    EXPECT_TRUE(e2->gib_versorgungsstufen().empty());
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 3 Störungen")), 1);
}

// For customer version 33 the job reports an error and reads no row. Unlike with a missing
// description, the closing line is still written, with both counts at 0.
TEST_P(StoerungExcelImport, KundenversionOhneEigenenImportIstEinFehler)
{
    setze_kundenversion(33);
    importiere(zeile("E1", "", "", "940", ""));
    // The customer version is global, so it is set back right after the import and before the
    // checks.
    setze_kundenversion(0);
    EXPECT_GT(flog.fehler(), 0);
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 0 Störungen  - überlesen: 0 Störungen")), 1);
}

// Runs each TEST_P above once per database kind; the tests below need no fixture and run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungExcelImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(StoerungExcelImportVorgang, IstAlsVorgang31Registriert)
{
    // An empty entry is registered first, so the check sees what registriere_excel_import() does
    // and not a registration left from earlier.
    CImport::registriere_vorgang(VORGANG_STOERUNGEN_EXCEL, nullptr);
    CImport::registriere_excel_import();
    EXPECT_TRUE(static_cast<bool>(CImport::gib_vorgang(VORGANG_STOERUNGEN_EXCEL)));
}

TEST(ExcelWerte, Umwandlungen)
{
    using namespace CImport::excel;
    // The comma is the decimal sign; text that is no number, and empty text, give 0 instead of an
    // error.
    EXPECT_DOUBLE_EQ(dezimal(QStringLiteral("12,5")), 12.5);
    EXPECT_DOUBLE_EQ(dezimal(QStringLiteral("abc")), 0.0);
    EXPECT_DOUBLE_EQ(dezimal(QStringLiteral("")), 0.0);
    // Double precision: a value a float would round.
    EXPECT_DOUBLE_EQ(dezimal(QStringLiteral("16777217,1")), 16777217.1);
    // Here reading ends at the comma, so the decimals are lost and not rounded.
    EXPECT_DOUBLE_EQ(dezimal_ohne_komma(QStringLiteral("12,5")), 12.0);
    EXPECT_EQ(zahl_vorne(QStringLiteral(" 42abc")), 42);
    EXPECT_EQ(zahl_vorne(QStringLiteral("x1")), 0);
    // A number too large for int is held at the largest int value and does not wrap round.
    EXPECT_EQ(zahl_vorne(QStringLiteral("99999999999")), 2147483647);
    // Unlike zahl_vorne(), the whole text has to be a number; the same "42abc" gives 42 there and
    // 0 here.
    EXPECT_EQ(ganzzahl(QStringLiteral("42abc")), 0);
    EXPECT_EQ(ganzzahl(QStringLiteral("2024")), 2024);
    for (const char* ja : {"X", "x", "Ja", "ja", "J", "j", "1"}) EXPECT_TRUE(ist_ja_text(QLatin1String(ja))) << ja;
    // The accepted words are not simply compared without case: "Ja" and "ja" count as yes, "JA"
    // does not.
    for (const char* nein : {"Nein", "0", "true", "JA", ""}) EXPECT_FALSE(ist_ja_text(QLatin1String(nein))) << nein;
    // A single "0" is widened to two or three zeros depending on the flag, while a code that
    // already has two characters stays as it is.
    EXPECT_EQ(QString(als_code(CQString("0"), false)), QStringLiteral("00"));
    EXPECT_EQ(QString(als_code(CQString("0"), true)), QStringLiteral("000"));
    EXPECT_EQ(QString(als_code(CQString("01"), true)), QStringLiteral("01"));
    EXPECT_EQ(QString(fuelle_evunummer(CQString("123"))), QStringLiteral("0123"));
    EXPECT_EQ(QString(fuelle_evunummer(CQString("12"))), QStringLiteral("0012"));
    // Two and three digits are filled up to four, but a single digit is left alone, as is a number
    // that is already longer.
    EXPECT_EQ(QString(fuelle_evunummer(CQString("1"))), QStringLiteral("1"));
    EXPECT_EQ(QString(fuelle_evunummer(CQString("12345"))), QStringLiteral("12345"));
    EXPECT_EQ(QString(angehaengt(CQString("a"), CQString("b"), true)), QStringLiteral("a b"));
    EXPECT_EQ(QString(angehaengt(CQString("a"), CQString("b"), false)), QStringLiteral("b"));
    EXPECT_EQ(nummer_am_ende(QStringLiteral("edbf_schaden2"), "edbf_schaden"), 2);
    // 0 stands for no usable number: 6 is outside the accepted range, and 12 is not read as its
    // last digit 2.
    EXPECT_EQ(nummer_am_ende(QStringLiteral("edbf_schaden6"), "edbf_schaden"), 0);
    EXPECT_EQ(nummer_am_ende(QStringLiteral("edbf_schaden12"), "edbf_schaden"), 0);
}

}  // namespace
