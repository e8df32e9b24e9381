// The network import from CSV through an import description: new networks
// with their values, the network import modes against stored networks and
// the save into the database, region and site prefixes, and the global lock
// test, on SQLite and MariaDB.
#include "tests/zevav/db/excel_import_testhilfen.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/importthread.h"
#include "zevav/db/netz_excel_import.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/einstellungen/ceinstellungen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvesta::test::CImportLog;
using orvesta::test::CZevavTestDatenbank;

// Each line ties a column title of the CSV file to an attribute. The titles have to match those in
// KOPF, and zeile writes its fields in that same order.
const char* const BESCHREIBUNG =
    "Jahr;edbn_jahr\nEVU;edbn_evunummer\nNetz;edbn_netz_nr\nXU;edbn_XU\nKunden;edbn_anz_kunden\n"
    "Ind;edbn_industrienetz\nBeschr;edbn_beschr\nReg;reg_s_key\nSort;sort_s_key\n";
const char* const KOPF = "Jahr;EVU;Netz;XU;Kunden;Ind;Beschr;Reg;Sort\n";

// The fixture starts each test with network N1, stored and loaded, and with import mode 0. Tests
// run an import and then look at three places: the log, the loaded networks through im_speicher
// and the table through kunden_in_db.
class NetzExcelImport : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_datenbank(true);
        setze_netz_importmodus_programm(0);
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
        // The rows reuse the voltage group code of N1, so a row for "N1" leads to the stored
        // network and not to a new one.
        fxu = QString::fromStdString(gib_vdn_spannungsgruppe_code(fnetz->schluessel.spgruppe));
        // Emptied last, so the counts in a test cover only its own import.
        flog.leere();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped or failed SetUp as well, so nothing here may
        // rely on fnetz. The switches, lists and the setting are global and would otherwise carry
        // over into the next test.
        CImport::verwirf_importbeschreibung();
        setze_mit_datenbank(false);
        setze_netz_importmodus_programm(0);
        // Sites go first, since each was created with a pointer to its region.
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        setze_einstellung_wert("/Orvesta/KonfigZevavNetzimport", CQString());
        CListenDatenbank::TearDown();
    }

    std::string zeile(const char* netz, const char* kunden, const char* ind = "", const char* beschr = "",
                      const char* reg = "", const char* sort = "") const
    {
        // Year and EVU number are fixed. zeile("N1", "500") gives 2024;10042;N1;, then the voltage
        // code, then 500;;;; with the last four columns empty.
        return QStringLiteral("2024;10042;%1;%2;%3;%4;%5;%6;%7\n")
            .arg(QLatin1String(netz), fxu, QLatin1String(kunden), QLatin1String(ind), QLatin1String(beschr),
                 QLatin1String(reg), QLatin1String(sort))
            .toStdString();
    }
    void importiere(const std::string& daten)
    {
        const QString datei = orvesta::test::schreibe_importdateien(fverz, "/Orvesta/KonfigZevavNetzimport",
                                                                    BESCHREIBUNG, KOPF + daten);
        CImport::ImpNetzExcel(&flog, CQString(datei));
    }
    static std::shared_ptr<CGGDatensatz> im_speicher(const char* nr)
    {
        // The result is null when no network fits the key or when the one found is of another
        // type.
        return std::dynamic_pointer_cast<CGGDatensatz>(gib_netzdaten_zu_schluessel(schluessel(QLatin1String(nr))));
    }
    static double kunden_in_db(const char* nr)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT anz_kunden FROM ux_netze WHERE netz_nr = ?"));
        q.addBindValue(QString::fromLatin1(nr));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // No row gives -1, which no test imports as a customer count, while a NULL in the column
        // reads as 0.
        return q.next() ? q.value(0).toDouble() : -1.0;
    }

    CImportLog flog;
    std::shared_ptr<CGGDatensatz> fnetz;
    QString fxu;
};

TEST_P(NetzExcelImport, NeueNetzeMitWertenGespeichert)
{
    importiere(zeile("N5", "120", "ja", "x") + zeile("N6", "7", "Nein", "y"));
    // The two errors are the two lines about edbn_beschr checked below. They don't stop the rows,
    // whose other values are still imported.
    EXPECT_EQ(flog.fehler(), 2) << flog.alles().toStdString();
    // A column without a rule: one line per row.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Attribut edbn_beschr konnte nicht zugeordnet werden (Zeile 2)."), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Attribut edbn_beschr konnte nicht zugeordnet werden (Zeile 3)."), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 2 Netze  - überlesen: 0 Netze"), 0), 1);
    const auto n5 = im_speicher("N5");
    const auto n6 = im_speicher("N6");
    ASSERT_TRUE(n5 && n6);
    EXPECT_DOUBLE_EQ(n5->gib_vdn_netzwert(2), 120.0);
    // Value 8 comes from the column Ind: "ja" becomes 1 and "Nein" becomes 0. Value 2 holds the
    // customers.
    EXPECT_DOUBLE_EQ(n5->gib_vdn_netzwert(8), 1.0);
    EXPECT_DOUBLE_EQ(n6->gib_vdn_netzwert(8), 0.0);
    EXPECT_GT(n5->gib_iddatenbank(), 0);
    EXPECT_DOUBLE_EQ(kunden_in_db("N5"), 120.0);
    EXPECT_DOUBLE_EQ(kunden_in_db("N6"), 7.0);
}

TEST_P(NetzExcelImport, ZeilenpruefungenZaehlenNicht)
{
    importiere(zeile("", "1") + QStringLiteral("0;10042;N7;%1;1;;;;\n").arg(fxu).toStdString() +
               "2024;10042;N8;;1;;;;\n");
    EXPECT_EQ(flog.anzahl(QStringLiteral("Netznummer ist leer in Zeile 2"), 2), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Jahr ist 0 in Zeile 3"), 2), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Spannungsgruppe in Zeile 4 nicht vorhanden"), 2), 1);
    // Rows that fail these checks are counted neither as read nor as skipped.
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 0 Netze  - überlesen: 0 Netze"), 0), 1);
}

TEST_P(NetzExcelImport, Modus0UeberliestGespeichertesNetz)
{
    importiere(zeile("N1", "500"));
    EXPECT_EQ(flog.anzahl(QStringLiteral("ist bereits in DB vorhanden!"), 2), 1) << flog.alles().toStdString();
    // Unlike the rows with missing keys, a network that is already stored counts as skipped.
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 0 Netze  - überlesen: 1 Netze"), 1), 1);
    EXPECT_NE(kunden_in_db("N1"), 500.0);
}

TEST_P(NetzExcelImport, Modus1VergibtNummerMitZ)
{
    // With ZN1 taken as well, one Z in front of N1 is not enough. The import goes on to ZZN1, the
    // first free number, and leaves N1 as it was.
    gespeichertes_netz(QStringLiteral("ZN1"));
    setze_netz_importmodus_programm(1);
    importiere(zeile("N1", "500"));
    EXPECT_EQ(flog.anzahl(QStringLiteral("Netz umbenennen:: N1 -> ZZN1"), 2), 1) << flog.alles().toStdString();
    ASSERT_TRUE(im_speicher("ZZN1"));
    EXPECT_DOUBLE_EQ(kunden_in_db("ZZN1"), 500.0);
    EXPECT_NE(kunden_in_db("N1"), 500.0);
}

TEST_P(NetzExcelImport, Modus2UeberschreibtGespeichertesNetzInDerDatenbank)
{
    setze_netz_importmodus_programm(2);
    const size_t netze = gib_netzliste().size();
    // Size and id are taken before the import, because mode 2 must neither add a record nor give
    // the network a new row.
    const int id = fnetz->gib_iddatenbank();
    importiere(zeile("N1", "500"));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    // No new record: the row changes the loaded one, and the save reaches the table.
    EXPECT_EQ(gib_netzliste().size(), netze);
    EXPECT_DOUBLE_EQ(fnetz->gib_vdn_netzwert(2), 500.0);
    EXPECT_EQ(fnetz->gib_iddatenbank(), id);
    EXPECT_DOUBLE_EQ(kunden_in_db("N1"), 500.0);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_netze")), 1);
}

TEST_P(NetzExcelImport, Modus2LiestNichtGeladenesNetzUndBehaeltSeineWerte)
{
    auto n2 = CGGDatensaetze::neuesNetz(schluessel(QStringLiteral("N2")));
    // Value 4 is stored in anz_haus, a column the CSV file does not have, so it shows below
    // whether the import keeps what the row leaves out.
    n2->setze_vdn_netzwert(4, 5.0);
    ASSERT_EQ(CImport::schreibeNeuesNetz(n2, false), CQString());
    // Both steps are needed to drop N2 from memory: the local pointer and the list of loaded
    // networks. The import can then get the value 5 only from the table.
    n2.reset();
    leere_netze();
    setze_netz_importmodus_programm(2);
    importiere(zeile("N2", "500"));
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
    EXPECT_DOUBLE_EQ(kunden_in_db("N2"), 500.0);
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT anz_haus FROM ux_netze WHERE netz_nr = 'N2'")));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 5.0);
    // The two rows are N1 from SetUp and N2; the import has added none.
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_netze")), 2);
}

TEST_P(NetzExcelImport, Modus2LaesstNetzEinesAnderenBearbeitersUnveraendert)
{
    // The lock is written straight into the table, so the loaded record knows nothing of it and
    // the import has to find it in the row.
    fuehre_aus(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netz_nr='N1'"));
    setze_netz_importmodus_programm(2);
    importiere(zeile("N1", "500"));
    EXPECT_EQ(flog.anzahl(QStringLiteral("wird gerade von bert bearbeitet"), 2), 1) << flog.alles().toStdString();
    // This summary has one blank before the dash, while the one in the mode 0 test has two. The
    // texts are compared as they stand, so the two can't share a constant.
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 0 Netze - überlesen: 1 Netze")), 1);
    EXPECT_NE(kunden_in_db("N1"), 500.0);
}

TEST_P(NetzExcelImport, RegionUndStandortVorDerNetznummer)
{
    // The cases look only at loaded networks, so the import runs without the database.
    setze_mit_datenbank(false);
    CRegion* region = CRegionen::neueRegion(CQString("10042"), CQString("R1"), CQString("Region 1"));
    ASSERT_NE(region, nullptr);
    CStandort* standort = CStandorte::neuerStandort(region, CQString("10042"), CQString("S2"), CQString("Ort"));
    ASSERT_NE(standort, nullptr);
    struct Fall {
        const char* reg;
        const char* sort;
        const char* netz;
        const char* erwartet;
        bool mit_standort;
    };
    // A key that already stands in the number is not put in front again. R1 and S2 with 100 give
    // R1_S2_100, but with R1_100 only S2 is added, giving S2_R1_100, and with X_S2_100 only R1,
    // giving R1_X_S2_100. If either key is unknown, as S9 or R9 here, the number stays as it is
    // and the network gets no site, even when the other key exists.
    const Fall faelle[] = {
        {"R1", "S2", "100", "R1_S2_100", true},      {"R1", "S2", "R1_100", "S2_R1_100", true},
        {"R1", "S2", "R1_S2_100", "R1_S2_100", true}, {"R1", "S2", "X_S2_100", "R1_X_S2_100", true},
        {"", "S2", "S2_7", "S2_7", true},             {"", "S2", "7", "S2_7", true},
        {"R1", "S9", "7", "7", false},                {"R9", "S2", "7", "7", false},
    };
    for (const Fall& f : faelle) {
        // The first and third case both expect R1_S2_100. Without this the network of the first
        // would satisfy the check of the third, and the count of one below would fail.
        leere_netze();
        CImportLog log;
        const QString datei = orvesta::test::schreibe_importdateien(
            fverz, "/Orvesta/KonfigZevavNetzimport", BESCHREIBUNG, KOPF + zeile(f.netz, "1", "", "", f.reg, f.sort));
        CImport::ImpNetzExcel(&log, CQString(datei));
        const auto netz = im_speicher(f.erwartet);
        ASSERT_TRUE(netz) << f.reg << "/" << f.sort << "/" << f.netz << "\n" << log.alles().toStdString();
        EXPECT_EQ(netz->gib_standort(), f.mit_standort ? standort : nullptr) << f.netz;
        EXPECT_EQ(gib_netzliste().size(), 1u) << f.netz;
    }
}

TEST_P(NetzExcelImport, GlobaleSperre)
{
    CIDataBase* db = gib_zevav_datenbank();
    EXPECT_FALSE(CImport::ist_global_gelockt());
    // The query also reports a lock set by this same program, not just one held by others.
    ASSERT_TRUE(db->global_lock(true, false, false));
    EXPECT_TRUE(CImport::ist_global_gelockt());
    db->global_lock(false, false, false);
    EXPECT_FALSE(CImport::ist_global_gelockt());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzExcelImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(NetzExcelImportVorgang, RegistriertUndStrukturimportNichtGebaut)
{
    // The entry is emptied first, so the check below proves this registration and not one left by
    // an earlier test.
    CImport::registriere_vorgang(VORGANG_NETZE_EXCEL, nullptr);
    CImport::registriere_netz_excel_import();
    EXPECT_TRUE(static_cast<bool>(CImport::gib_vorgang(VORGANG_NETZE_EXCEL)));
    EXPECT_FALSE(CImport::importiere_struktur_excel(CQString("egal.xlsx")));
}

}  // namespace
