// The transfer of the control system's waiting faults: which control rows
// wait, a record into a saved fault with its stages and place texts, the
// answer in the control row (fault number, or the error text), and what a
// failed row leaves. The control-system database is a second SQLite file;
// the electricity database runs on SQLite and MariaDB.
#include "zevav/master/imports/suldrak_funkt.h"

#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/app/einstellungen_nls.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/db/ccdatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::setze_wert;
using S = CSULDRAK_funkt;

// Faults waiting in a control-system database are carried into the electricity database, and the
// outcome is written back into their control row. This text describes the three tables the fixture
// creates in a fresh SQLite file. STEUER holds the queue and the answers, DATEN the record found
// by REC_NUM, and VSTUFEN its stages, found by DSID equal to the record's ID. A test fills these
// rows with the helpers, calls importiere_nls_stoerungen and compares the answers, the saved rows
// and the faults in memory.
const char* const BESCHREIBUNG =
    "e_t_suldrak_steuerdaten;STEUER;e_d_i_suldrak_steuerdaten_rec_num;i;;REC_NUM\n"
    "e_t_suldrak_steuerdaten;;e_d_s_suldrak_steuerdaten_bearbeiter;s;;BEARB\n"
    "e_t_suldrak_steuerdaten;;e_d_s_suldrak_steuerdaten_status;s;;STATUS\n"
    "e_t_suldrak_steuerdaten;;e_d_s_suldrak_steuerdaten_ux_ds_nr;s;;UX_NR\n"
    "e_t_suldrak_steuerdaten;;e_d_s_suldrak_steuerdaten_ux_err_msg;s;;UX_ERR\n"
    "e_t_suldrak_datensatz;DATEN;e_d_i_suldrak_datensatz_id;i;;ID\n"
    "e_t_suldrak_datensatz;;e_d_i_suldrak_datensatz_rec_num;i;;REC_NUM\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_netz;s;;NETZ\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_bearbeiter;s;;BEARB\n"
    "e_t_suldrak_datensatz;;e_d_i_suldrak_datensatz_jahr;i;;JAHR\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_tst_kennung;s;;TST_KENN\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_tst_name;s;;TST_NAME\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_uw_name;s;;UW_NAME\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_uw_abzw;s;;UW_ABZW\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_ltg_kennung;s;;LTG\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_ns_abzw_name;s;;NS_ABZW\n"
    "e_t_suldrak_datensatz;;e_d_v_suldrak_datensatz_sto_begin;v;;BEGINN\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_bemerkung1;s;;BEM1\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_bemerkung2;s;;BEM2\n"
    "e_t_suldrak_datensatz;;e_d_s_suldrak_datensatz_sto_anlass;s;;ANLASS\n"
    "e_t_suldrak_vstufen;VSTUFEN;e_d_i_suldrak_vstufen_dsid;i;;DSID\n"
    "e_t_suldrak_vstufen;;e_d_v_suldrak_vstufen_vs_begin;v;;VBEGINN\n"
    "e_t_suldrak_vstufen;;e_d_v_suldrak_vstufen_vs_ende;v;;VENDE\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_ausfalltrst;i;;TRST\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_ausfallkd;i;;KD\n"
    "e_t_suldrak_vstufen;;e_d_d_suldrak_vstufen_vs_ausfallp;d;;P\n"
    "e_t_suldrak_vstufen;;e_d_d_suldrak_vstufen_vs_ausfallw;d;;W\n"
    "e_t_suldrak_vstufen;;e_d_d_suldrak_vstufen_vs_ausfalle;d;;E\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_regkl_stadt;i;;RS\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_regkl_inter;i;;RI\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_regkl_land;i;;RL\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_evgr_lpz;i;;LPZ\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_evgr_haushalt;i;;HH\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_evgr_gewerbe;i;;GEW\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_evgr_landwirt;i;;LW\n"
    "e_t_suldrak_vstufen;;e_d_i_suldrak_vstufen_vs_evgr_sonstige;i;;SON\n";

// Two databases are open at once: the parameter picks the kind of the electricity database, while
// the control-system side is SQLite in both runs.
class SuldrakImport : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // Returning from the base SetUp doesn't end this one, so a skipped or failed start has to
        // be asked for here.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_datenbank(true);
        // N1 is the network that the records name; N9 in the tests is deliberately never stored.
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
        const QString beschreibung = QDir::current().absoluteFilePath(QStringLiteral("nls_data.inf"));
        QFile f(beschreibung);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(BESCHREIBUNG);
        f.close();
        // Only the first line of each table gives its name; the later ones leave that field empty
        // and the name stays. The table and column names must agree with the CREATE TABLE
        // statements below.
        ASSERT_TRUE(S::lese_datenbeschreibung(CQString(beschreibung)));
        // A random part in the name gives each test a new file, as CREATE TABLE would fail on
        // tables left by an earlier one.
        const QString name = QStringLiteral("nls_%1.sqlite").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        // Driver, file name and schema have to be set before the connection is opened from them.
        setze_wert("/NLS_Database/DB-Treiber", "QSQLITE");
        setze_wert("/NLS_Database/DB-Name", QDir::current().absoluteFilePath(name).toUtf8().constData());
        setze_wert("/NLS_Database/DB-Schemaname", "");
        ASSERT_TRUE(oeffne_nls_datenbank());
        // REC_NUM is text although the description gives it the type letter i; this lets the tests
        // use keys with a quote such as 4'x.
        nls({"CREATE TABLE STEUER (REC_NUM TEXT, BEARB TEXT, STATUS TEXT, UX_NR TEXT, UX_ERR TEXT)",
             "CREATE TABLE DATEN (ID INTEGER, REC_NUM TEXT, NETZ TEXT, BEARB TEXT, JAHR INTEGER, TST_KENN TEXT, "
             "TST_NAME TEXT, UW_NAME TEXT, UW_ABZW TEXT, LTG TEXT, NS_ABZW TEXT, BEGINN TEXT, BEM1 TEXT, "
             "BEM2 TEXT, ANLASS TEXT)",
             "CREATE TABLE VSTUFEN (DSID INTEGER, VBEGINN TEXT, VENDE TEXT, TRST INTEGER, KD INTEGER, P REAL, "
             "W REAL, E REAL, RS INTEGER, RI INTEGER, RL INTEGER, LPZ INTEGER, HH INTEGER, GEW INTEGER, "
             "LW INTEGER, SON INTEGER)"});
    }
    void TearDown() override
    {
        // The control-system connection is opened by this fixture and not by the base class, so it
        // is closed here first.
        schliesse_nls_datenbank();
        setze_mit_datenbank(false);
        CListenDatenbank::TearDown();
    }
    // The values are bound anew to every statement, so a call with values should pass just one
    // statement. A failed ASSERT leaves only this helper; the calling test runs on.
    void nls(const QStringList& anweisungen, const QVariantList& werte = {})
    {
        for (const QString& sql : anweisungen) {
            QSqlQuery q(gib_nls_datenbank()->gib_qsqldatabase());
            ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
            for (const QVariant& w : werte) q.addBindValue(w);
            ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }
    // Editor and number are variants because an empty QVariant is bound as NULL, which differs
    // from an empty text here. UX_ERR isn't listed and therefore starts as NULL.
    void steuerzeile(const QString& rec, const QVariant& bearbeiter, const QString& status, const QVariant& nummer)
    {
        nls({"INSERT INTO STEUER (REC_NUM, BEARB, STATUS, UX_NR) VALUES (?, ?, ?, ?)"},
            {rec, bearbeiter, status, nummer});
    }
    // The id links the record to its stages and rec links it to the control row. Everything else
    // is fixed, so records differ only in these keys and in their network.
    void datensatz(int id, const QString& rec, const QString& netz)
    {
        nls({"INSERT INTO DATEN VALUES (?, ?, ?, 'eva', 2024, 'TK', 'TN', 'UW Nord', 'Abzweig 3', 'L7', 'NS2', "
             "'2024-03-05 06:07:08', 'erste', 'zweite', '')"},
            {id, rec, netz});
    }
    // Only customers and P vary; each stage lasts from 06:10 to 07:00 and has two stations.
    void stufe(int dsid, int kunden, double p)
    {
        nls({"INSERT INTO VSTUFEN VALUES (?, '2024-03-05 06:10:00', '2024-03-05 07:00:00', 2, ?, ?, 9, 1.5, "
             "1, 2, 3, 0, 4, 0, 0, 0)"},
            {dsid, kunden, p});
    }
    // (UX_NR, UX_ERR) of the control row; NULL as "<null>".
    std::pair<QString, QString> antwort(const QString& rec)
    {
        QSqlQuery q(gib_nls_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT UX_NR, UX_ERR FROM STEUER WHERE REC_NUM = ?"));
        q.addBindValue(rec);
        EXPECT_TRUE(q.exec());
        // Keeps a missing control row apart from one whose fields are NULL.
        if (!q.next()) return {"<keine>", "<keine>"};
        // isNull is asked first, since toString would turn NULL into an empty text and hide
        // whether an answer was written.
        const auto t = [&](int i) { return q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString(); };
        return {t(0), t(1)};
    }

    std::shared_ptr<CGGDatensatz> fnetz;
};

// A row waits only with an editor, exactly the status "orvesta" and no fault number. Row 2 lacks
// the editor, row 3 has a trailing blank, row 4 a capital letter and row 5 already has a number.
// The key 6'x must come back unchanged.
TEST_P(SuldrakImport, NurWartendeZeilenWerdenGezaehltUndGelistet)
{
    ASSERT_TRUE(fbereit);
    steuerzeile("1", "eva", "orvesta", QVariant());
    steuerzeile("2", QVariant(), "orvesta", QVariant());
    steuerzeile("3", "eva", "orvesta ", QVariant());
    steuerzeile("4", "eva", "Orvesta", QVariant());
    steuerzeile("5", "eva", "orvesta", "00007");
    steuerzeile("6'x", "eva", "orvesta", QVariant());
    EXPECT_EQ(S::gib_einzulesende_stoerungen(), (QStringList{"1", "6'x"}));
    EXPECT_EQ(S::gib_anzahl_einzulesende_stoerungen(), 2);
    // Without a connection both queries give an empty result and log one message each.
    schliesse_nls_datenbank();
    CLogMitschnitt log;
    EXPECT_TRUE(S::gib_einzulesende_stoerungen().isEmpty());
    EXPECT_EQ(S::gib_anzahl_einzulesende_stoerungen(), 0);
    // Counted before the import is called, so that the two messages come from the list and the
    // count alone.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Datenbank NLS ist nicht verbunden!")).size(), 2);
    EXPECT_TRUE(S::importiere_nls_stoerungen().isEmpty());
}

TEST_P(SuldrakImport, LaufSpeichertUndAntwortetJeZeile)
{
    ASSERT_TRUE(fbereit);
    // Five waiting rows: 1 and 4'x are complete, 2 has a record without stages, 3 names an unknown
    // network and 5 has no record.
    steuerzeile("1", "eva", "orvesta", QVariant());
    datensatz(11, "1", "N1");
    stufe(11, 25, 0.4);
    // A stage with zero customers and zero power, whose conversion is checked further down.
    stufe(11, 0, 0);
    steuerzeile("2", "eva", "orvesta", QVariant());
    datensatz(12, "2", "N1");
    steuerzeile("3", "eva", "orvesta", QVariant());
    datensatz(13, "3", "N9");
    steuerzeile("4'x", "eva", "orvesta", QVariant());
    datensatz(14, "4'x", "N1");
    stufe(14, 3, 0);
    steuerzeile("5", "eva", "orvesta", QVariant());

    const QString text = S::importiere_nls_stoerungen();
    // Two faults saved, their numbers answered.
    EXPECT_EQ(zaehle(QStringLiteral("SELECT COUNT(*) FROM ux_stoerungen")), 2);
    const auto a1 = antwort("1");
    const auto a4 = antwort("4'x");
    EXPECT_FALSE(a1.first.isEmpty());
    EXPECT_NE(a1.first, QStringLiteral("<null>"));
    EXPECT_EQ(a1.second, QStringLiteral("<null>"));
    EXPECT_NE(a4.first, QStringLiteral("<null>"));
    // Each saved fault has to get a number of its own.
    EXPECT_NE(a4.first, a1.first);
    // Two stages of record 1 and one of record 4'x; the failed rows leave none behind.
    EXPECT_EQ(zaehle(QStringLiteral("SELECT COUNT(*) FROM ux_versorgu")), 3);
    // A record without stages, an unknown network and a missing record:
    // the error text in the row, no fault.
    const auto a2 = antwort("2");
    // The number stays NULL on failure, which keeps the row waiting for the next run.
    EXPECT_EQ(a2.first, QStringLiteral("<null>"));
    EXPECT_TRUE(a2.second.startsWith(QStringLiteral("Achtung: Keine VU vorhanden!  Import VU fehlerhaft von Störung: ")))
        << a2.second.toStdString();
    EXPECT_EQ(antwort("3").second,
              QStringLiteral("Fehler: Netz N9 (Jahr 2024) für REC_NUM 3 in die Tabelle DATEN nicht vorhanden"));
    // With no record to read from, the network is empty and the year 0 in the message.
    EXPECT_EQ(antwort("5").second,
              QStringLiteral("Fehler: Netz  (Jahr 0) für REC_NUM 5 in die Tabelle DATEN nicht vorhanden"));
    // The returned text has one line for each failed row; saved rows add nothing to it.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(antwort("3").second));

    // The fault of record 1: texts and stage values.
    CStoerung* st = nullptr;
    // Records 1 and 4'x carry the same texts, so the answered number is what tells their faults
    // apart.
    for (CStoerung* s : gib_alle_stoerungen())
        if (s->gib_o() == a1.first) st = s;
    // The checks below go through this pointer, so the test must end here if no fault matches.
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(QString(st->gib_suldrakuw()), QStringLiteral("UW Nord"));
    EXPECT_EQ(QString(st->gib_morbrinleitung()), QStringLiteral("Abzweig 3"));
    // For this network the place texts come from UW_NAME and UW_ABZW, and the key stays empty
    // although TST_KENN is filled.
    EXPECT_TRUE(st->gib_suldrakkeyuw().isEmpty());
    EXPECT_EQ(QString(st->gib_bemerkung()), QStringLiteral("erste"));
    EXPECT_EQ(QString(st->gib_bemerkung2()), QStringLiteral("zweite"));
    EXPECT_EQ(QString(st->gib_userersteaenderung()), QStringLiteral("eva"));
    // The fault keeps the REC_NUM of its control row here; the next test finds its faults by it.
    EXPECT_EQ(QString(st->gib_kokrs_nr()), QStringLiteral("1"));
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 2u);
    const CVersorgungsstufen* v1 = st->gib_versorgungsstufen()[0];
    const CVersorgungsstufen* v2 = st->gib_versorgungsstufen()[1];
    EXPECT_EQ(v1->gib_anz_unterbr_kunden_direkt(), 25u);
    EXPECT_DOUBLE_EQ(v1->gib_unterbr_scheinleistung_direkt(), 0.4);
    EXPECT_EQ(v1->gib_anz_unterbr_stationen_direkt(), 2u);
    // Zero is not stored as zero: 0 customers and 0 power both arrive as 99999999, whereas 25 and
    // 0.4 of the first stage pass through.
    EXPECT_EQ(v2->gib_anz_unterbr_kunden_direkt(), 99999999u);
    EXPECT_DOUBLE_EQ(v2->gib_unterbr_scheinleistung_direkt(), 99999999.0);

    // The next run tries only the rows that failed.
    const QString zweiter = S::importiere_nls_stoerungen();
    EXPECT_EQ(zaehle(QStringLiteral("SELECT COUNT(*) FROM ux_stoerungen")), 2);
    EXPECT_EQ(zweiter.count(QLatin1Char('\n')), 3);
}

// Two records with identical texts and stages differ only in their network, so each difference in
// the saved faults comes from the network's voltage group.
TEST_P(SuldrakImport, OrtstexteNachSpannungsgruppe)
{
    ASSERT_TRUE(fbereit);
    CSchluessel k = schluessel(QStringLiteral("N0"));
    k.spgruppe = static_cast<ESpannungsgruppe>(0);
    auto ns = CGGDatensaetze::neuesNetz(k);
    // The second network must be in the database as well, because the fault saved for record 1
    // belongs to it.
    ASSERT_EQ(CImport::schreibeNeuesNetz(ns, false), CQString());
    steuerzeile("1", "eva", "orvesta", QVariant());
    datensatz(11, "1", "N0");
    stufe(11, 4, 0.3);
    steuerzeile("2", "eva", "orvesta", QVariant());
    datensatz(12, "2", "N1");
    stufe(12, 4, 0.3);
    // An empty text means that neither row failed, so both faults can be looked up below.
    EXPECT_TRUE(S::importiere_nls_stoerungen().isEmpty());
    struct Fall {
        const char* rec;
        const char* keyuw;
        const char* uw;
        const char* keyleitung;
        const char* leitung;
        // The same P of 0.3 goes into both stages: under group 0 it is replaced by 99999999, for
        // N1 it is kept.
        double scheinleistung;
    } faelle[] = {
        {"1", "TK", "TN", "NS2", "", 99999999.0},
        {"2", "", "UW Nord", "", "Abzweig 3", 0.3},
    };
    for (const Fall& f : faelle) {
        CStoerung* st = nullptr;
        // The faults are matched by REC_NUM, as their numbers are given out during the run.
        for (CStoerung* s : gib_alle_stoerungen())
            if (s->gib_kokrs_nr() == f.rec) st = s;
        ASSERT_NE(st, nullptr) << f.rec;
        EXPECT_EQ(QString(st->gib_suldrakkeyuw()), QString(f.keyuw)) << f.rec;
        EXPECT_EQ(QString(st->gib_suldrakuw()), QString(f.uw)) << f.rec;
        EXPECT_EQ(QString(st->gib_morbrinkeyleitung()), QString(f.keyleitung)) << f.rec;
        EXPECT_EQ(QString(st->gib_morbrinleitung()), QString(f.leitung)) << f.rec;
        // Guards the access to the first stage in the next line.
        ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
        EXPECT_DOUBLE_EQ(st->gib_versorgungsstufen()[0]->gib_unterbr_scheinleistung_direkt(), f.scheinleistung);
    }
}

// Both runs use the same expectations, so neither database kind may change the answers or the
// stored values.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SuldrakImport,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
