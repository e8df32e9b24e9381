// The electricity database object: enumerators, names, per-thread
// connections, the description with its required tables, the SQL helpers.

#include "zevav/db/cidatabase.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/dbdienste.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QSqlError>

#include <functional>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;
using orvesta::test::CZevavKunde;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Base tables 0, 1 and 4, the documents and fault extension tables.
const char* const kBeschreibung = R"(versionsnummer;004
edbt_allg;t_allg;edba_stid;r;ID;stid
edbt_allg;;edba_rtyp;s;Typ;rtyp;;1
edbt_allg;;edba_date;u;Datum;datum
edbt_allg;;edba_string;s;Text;text;;255
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
edbt_stoe;;edbs_jahr;i;Jahr;jahr
edbt_stoe;;edbs_schema;s;Schema;schema_bez;;10
edbt_netze;t_netze;edbn_netzid;r;ID;netzid
edbt_netze;;edbn_beschr;x;Beschreibung;beschr
ei_t_documents;t_dokumente;ei_d_i_dorid;r;ID;dorid
ei_t_documents;;ei_d_i_doevrid;g;Stoerung;doevrid
ei_t_documents;;ei_d_l_docdesc;s;Beschreibung;docdesc;;255
e_t_stoerungen;t_stoe;e_ss_s_meld_text;s;Meldung;meld_text;;255
e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;rid
e_t_texthg;;ei_hg_s_text;s;Text;text;;255
)";

// The object over SQLite with the description read; customer version 0,
// neither sites nor regions.
class MitBeschreibung : public orvesta::test::ImTempVerzeichnis {
protected:
    // The database is built here and not in the constructor so that ASSERT_TRUE can stop the test
    // when the description or the connection fails.
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite,
                                                    QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // The database goes first, while customer, services and box closer still exist.
    void TearDown() override { fdb.reset(); }

    // Customer version and site setting decide which table descriptions are required, so this
    // member must exist before SetUp creates the database.
    CZevavKunde fkunde{0};
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST(CIDataBase, Enumeratoren)
{
    // Enumerator names resolve without a description having been read; an in-memory database is
    // enough.
    CIDataBase db(CQString("QSQLITE"), CQString(":memory:"), 0u, CQString("Zevav_DB_enum"));
    EXPECT_EQ(db.gib_enum(CQString("edbt_netze")), 4u);
    EXPECT_EQ(db.gib_enum(CQString("edba_stid")), 50u);
    EXPECT_EQ(db.gib_enum(CQString("ei_t_documents")), 17u);
    EXPECT_EQ(db.gib_enum(CQString("ei_d_i_serid")), 31u);
    // An unknown name gives the same number that gib_enum_undefiniert returns, so callers can
    // compare against that.
    EXPECT_EQ(db.gib_enum(CQString("kein_name")), 99999999u);
    EXPECT_EQ(db.gib_enum_undefiniert(), 99999999u);
    // Constructing the object is what registers it as the process-wide database.
    EXPECT_EQ(gib_zevav_datenbank(), &db);
}

TEST(CIDataBase, InstanzUndNamenOhneBeschreibung)
{
    // The static functions must answer with no object present: "?" for names, false and nullptr
    // otherwise. This also needs earlier database objects to have been destroyed.
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("?"));
    EXPECT_FALSE(CIDataBase::ist_tabelle_beschrieben(edbt_netze));
    EXPECT_EQ(CIDataBase::gib_datenbank(), nullptr);
    {
        // The inner block ends the object's life before the last check, which expects the
        // destructor to have cleared the registration.
        CIDataBase db(CQString("QSQLITE"), CQString(":memory:"), 2u, CQString("Zevav_DB_ohne"));
        // An object alone is not enough for names; until a description is read, the answer stays
        // "?".
        EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("?"));
        EXPECT_EQ(CIDataBase::gib_spaltenname_netze(70), CQString("?"));
        EXPECT_EQ(CIDataBase::gib_datenbank(), db.gib_verbindung());
        // The third constructor argument, 2 here, arrives at the connection as its SQL debug
        // level.
        EXPECT_EQ(db.gib_verbindung()->gib_sql_debug(), 2);
        EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    }
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
}

TEST_F(MitBeschreibung, NamenNachEnumerator)
{
    EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("t_netze"));
    // Once a description is read, a table missing from it answers "?tab?" instead of the "?" given
    // without a description. A missing column of a described table answers "?col index?" further
    // down.
    EXPECT_EQ(CIDataBase::gib_tabellenname(ei_t_session), CQString("?tab?"));
    EXPECT_TRUE(CIDataBase::ist_tabelle_beschrieben(ei_t_documents));
    EXPECT_FALSE(CIDataBase::ist_tabelle_beschrieben(ei_t_session));
    EXPECT_EQ(CIDataBase::gib_spaltenname_allg(50), CQString("stid"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_stoe(157), CQString("schema_bez"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_fehl(1), CQString("?"));
    // Created just before the call whose log entry is wanted, since the column look-up reports the
    // unknown enumerator there.
    CBVLogSammler log;
    EXPECT_EQ(CIDataBase::gib_spaltenname_netze(160), CQString("?col index?"));
    EXPECT_TRUE(log.enthaelt("in CDBTabelle-gib_index Enumerator 160 nicht in Tagliste", 300))
        << log.alles().toStdString();
    // The process-wide description of the model.
    EXPECT_EQ(gib_db_datenstruktur(), fdb->db()->gib_datenstruktur());
}

TEST_F(MitBeschreibung, StoerungstabelleErhaeltDieRecordId)
{
    // The description gives e_t_stoerungen one line, the message text, and no id. The id column
    // 150 is added from edbt_stoe, which names the same database table t_stoe, hence two columns
    // in the end.
    const CDBTabelle* t = fdb->db()->gib_datenstruktur()->gib_tabelle(e_t_stoerungen);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gib_id_spalte(), 150u);
    EXPECT_EQ(t->gib_spaltenname(150), CQString("stid"));
    EXPECT_EQ(t->gib_tag(150), CQString("edbs_stid"));
    EXPECT_EQ(t->gib_datentyp(150), ZEVAV_TYP_RECORDID);
    EXPECT_EQ(t->gib_anzahl_spalten(), 2);
    // A message box would mean that a required table is missing; for customer version 0 the
    // description holds what is needed.
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join("|").toStdString();
}

TEST_F(MitBeschreibung, VerbindungJeThread)
{
    CIDataBase* db = fdb->db();
    // The thread that owns the database object has an empty thread id and works on the main
    // connection.
    EXPECT_TRUE(CIDataBase::gib_thread_kennung().isEmpty());
    EXPECT_EQ(db->gib_verbindung(), fdb->verbindung());

    // The worker threads only record their results here; the expectations on them run in the
    // test's own thread after both have ended.
    struct SErgebnis {
        CQString kennung;
        CQString nochmal;
        QString erwartet;
        CCDataBase* verbindung = nullptr;
        CCDataBase* wieder = nullptr;
        bool offen = false;
    };
    SErgebnis a, b;
    // beide_da counts the threads that have filled their result, weiter holds them until both have
    // done so. Without this, one thread could be over before the other starts, and the two
    // connections would not exist side by side.
    QSemaphore beide_da;
    QSemaphore weiter;
    auto arbeit = [&](SErgebnis& e) {
        e.kennung = CIDataBase::gib_thread_kennung();
        // The thread id is "_" and the low 32 bits of the QThread address as eight hex digits with
        // leading zeros: an address 0x7f1200b0c0d0 gives "_00b0c0d0".
        e.erwartet = QStringLiteral("_%1").arg(
            static_cast<quint32>(reinterpret_cast<quintptr>(QThread::currentThread())), 8, 16,
            QLatin1Char('0'));
        e.verbindung = db->gib_verbindung();
        // A second request in the same thread must return the connection already made for it, not
        // open another.
        e.wieder = db->gib_verbindung();
        e.nochmal = CIDataBase::gib_thread_kennung();
        e.offen = e.verbindung && e.verbindung->ist_offen();
        beide_da.release();
        weiter.acquire();  // both threads alive: two thread objects
    };
    std::unique_ptr<QThread> ta(QThread::create([&] { arbeit(a); }));
    std::unique_ptr<QThread> tb(QThread::create([&] { arbeit(b); }));
    ta->start();
    tb->start();
    // Both permits are needed before either thread may go on; then each gets one permit back.
    beide_da.acquire(2);
    weiter.release(2);
    // After wait() returns, the thread has finished writing, so a and b can be read without a
    // lock.
    ASSERT_TRUE(ta->wait(30000));
    ASSERT_TRUE(tb->wait(30000));

    for (const SErgebnis* e : {&a, &b}) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^_[0-9a-f]{8}$")).match(e->kennung).hasMatch())
            << e->kennung.toStdString();
        EXPECT_EQ(QString(e->kennung), e->erwartet);
        EXPECT_EQ(QString(e->nochmal), e->erwartet);
        EXPECT_NE(e->verbindung, nullptr);
        EXPECT_NE(e->verbindung, fdb->verbindung());
        EXPECT_EQ(e->verbindung, e->wieder);
        EXPECT_TRUE(e->offen);
    }
    EXPECT_NE(a.kennung, b.kennung);
    EXPECT_NE(a.verbindung, b.verbindung);
    // The count covers the connections of the two worker threads, not the owner's, and they are
    // still held after the threads have ended.
    EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 2);
    // The own thread keeps the owner's connection.
    EXPECT_TRUE(CIDataBase::gib_thread_kennung().isEmpty());
    EXPECT_EQ(db->gib_verbindung(), fdb->verbindung());
}

TEST_F(MitBeschreibung, ThreadVerbindungLoeschen)
{
    CIDataBase* db = fdb->db();
    // Deletion has to run inside the worker, since loesche_thread_verbindung takes no argument and
    // works on the calling thread's connection.
    std::unique_ptr<QThread> t(QThread::create([&] {
        ASSERT_NE(db->gib_verbindung(), nullptr);
        EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 1);
        db->loesche_thread_verbindung();
        EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 0);
    }));
    t->start();
    ASSERT_TRUE(t->wait(30000));
    // Deleting the worker's connection must leave the owner's untouched.
    EXPECT_NE(db->gib_verbindung(), nullptr);
}

TEST_F(MitBeschreibung, FehlendeDateiGibtFalse)
{
    // The file was written into the test's temporary directory and is found by its relative name.
    // Reading again without it must return false, although a description had been read before.
    ASSERT_TRUE(QFile::remove(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI)));
    EXPECT_FALSE(fdb->db()->lese_datenbeschreibung());
}

// A process without an open database (a client desktop) reads the same
// description, completed the same way; an open database's comes first.
TEST_F(MitBeschreibung, BeschreibungOhneDatenbank)
{
    // Not readable: false, nothing registered.
    ASSERT_TRUE(QFile::remove(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI)));
    // A failed read must not count as the one read that is done, because the same call has to
    // succeed once the file is back.
    EXPECT_FALSE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());

    ASSERT_TRUE(orvesta::test::schreibe_zevav_beschreibung(QString::fromUtf8(kBeschreibung)));
    // The registered description is still that of the open database, before and after the separate
    // read: the second one stays in the background as long as the database lives.
    ASSERT_EQ(gib_db_datenstruktur(), fdb->db()->gib_datenstruktur());
    ASSERT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    EXPECT_EQ(gib_db_datenstruktur(), fdb->db()->gib_datenstruktur());

    // Destroying the database uncovers the description read without one, and gib_db_tabelle
    // answers from there.
    fdb.reset();
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    const CDBTabelle* t = gib_db_tabelle(e_t_stoerungen);
    ASSERT_NE(t, nullptr);
    // This description is completed as well: e_t_stoerungen has received the id column 150 that
    // its own line does not give.
    EXPECT_EQ(t->gib_id_spalte(), 150u);
    EXPECT_EQ(t->gib_spaltenname(150), CQString("stid"));
    EXPECT_NE(gib_db_tabelle(e_t_texthg), nullptr);
    EXPECT_EQ(gib_db_tabelle(e_t_schutz), nullptr);

    // Read once: the tables records point at stay.
    EXPECT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    EXPECT_EQ(gib_db_tabelle(e_t_stoerungen), t);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join("|").toStdString();
}

// --- Required table descriptions

struct SPflichtFall {
    // Becomes the suffix of the test name, so it must be unique and consist of characters
    // GoogleTest accepts there.
    const char* name;
    unsigned version;
    // 1 makes e_t_standort a required table, 2 makes e_t_region one, and 0 neither.
    int standort_region;
    const char* zusatz;  // further description lines
    // Table names in the order in which their warnings appear; the test compares the lists entry
    // by entry.
    std::vector<const char*> warnungen;
};

// The version line and edbt_stoe are common to the cases. The text ends with a line break, so
// further description lines can be appended directly.
const char* const kPflichtBasis = R"(versionsnummer;004
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
)";
// A pointer, not a literal, so it cannot be joined with a neighbouring string literal; the case
// Version1 therefore writes the same line out again.
const char* const kTexthg = "e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;rid\n";
const char* const kKomponenten = "e_t_netz_komponenten;t_nek;nek_i_rid;r;ID;rid\n";

// Builds the exact warning text for one table, as the comparison is on the full message and not on
// a part of it.
QString pflicht_warnung(const char* tabelle)
{
    return QStringLiteral("ACHTUNG Datenbeschreibung für Tabelle '%1' fehlt in Datei "
                          "'orvesta_data.inf'")
        .arg(QLatin1String(tabelle));
}

class PflichtTabellen : public ::testing::TestWithParam<SPflichtFall> {
protected:
    // Every case gets its own working directory, so a description file left by another case cannot
    // fill the gaps being tested.
    orvesta::test::TempArbeitsverzeichnis fverz;
    CBVTestMiscDaten fmisc;
};

TEST_P(PflichtTabellen, WarntFuerFehlendeBeschreibungen)
{
    const SPflichtFall& fall = GetParam();
    // Customer, box closer and log collector must stand before the database is created: its
    // constructor reads the description, and the warnings appear during that step.
    CZevavKunde kunde(fall.version, fall.standort_region);
    CBoxSchliesser boxen;
    CBVLogSammler log;
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite,
                           QString::fromUtf8(kPflichtBasis) + QString::fromUtf8(fall.zusatz));
    // Missing descriptions only warn. The database must be usable afterwards even in the cases
    // that expect boxes.
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    QStringList erwartet;
    for (const char* t : fall.warnungen)
        erwartet << pflicht_warnung(t);
    // For a case without warnings the expected list is empty, so a single unexpected box fails the
    // test.
    EXPECT_EQ(boxen.texte(), erwartet);
    for (QMessageBox::Icon symbol : boxen.symbole())
        EXPECT_EQ(symbol, QMessageBox::Warning);
    for (const QString& titel : boxen.titel())
        EXPECT_EQ(titel, QStringLiteral("Orvesta"));
    // The check for a missing table looks up its enumerator, which leaves a log entry. Cases
    // without warnings make no statement about the log.
    if (!fall.warnungen.empty())
        EXPECT_TRUE(log.enthaelt("in CDBDatenstruktur-gib_index Enumerator", 300));
}

// The required tables depend on the version. Version 22 needs e_t_netz_komponenten but not
// e_t_texthg, 25 needs both, and 24 gets by without e_t_texthg but also wants e_t_auftraege. Of
// the three further tables of version 1, version 43 needs just e_t_vadro_gemeinden.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PflichtTabellen,
    ::testing::Values(
        SPflichtFall{"Version0", 0, 0, kTexthg, {}},
        SPflichtFall{"Version0OhneTexte", 0, 0, "", {"e_t_texthg"}},
        // 24 is an Austrian variant.
        SPflichtFall{"Version24", 24, 0, kKomponenten, {"e_t_auftraege"}},
        SPflichtFall{"Version1", 1, 0,
                     "e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;rid\n"
                     "e_t_montearisierung;t_mon;se_i_rid;r;ID;rid\n",
                     {"e_t_vadro_gemeinden", "e_t_vadro_nc"}},
        SPflichtFall{"Version1OhneFaktor", 1, 0, kTexthg,
                     {"e_t_vadro_gemeinden", "e_t_vadro_nc", "e_t_montearisierung"}},
        SPflichtFall{"Version43", 43, 0, kTexthg, {"e_t_vadro_gemeinden"}},
        SPflichtFall{"Version2", 2, 0, kTexthg, {"e_t_historie"}},
        SPflichtFall{"Oesterreich22", 22, 0, "", {"e_t_netz_komponenten"}},
        SPflichtFall{"Oesterreich25", 25, 0, "", {"e_t_texthg", "e_t_netz_komponenten"}},
        SPflichtFall{"Regionen", 0, 2, kTexthg, {"e_t_region"}},
        SPflichtFall{"Standorte", 0, 1, kTexthg, {"e_t_standort"}}),
    [](const ::testing::TestParamInfo<SPflichtFall>& info) { return std::string(info.param.name); });

TEST(CIDataBaseBeschreibung, FalscheVersionZeigtHinweisNachDenWarnungen)
{
    // The fixed customer version 24 with its component table described leaves exactly one table
    // missing, so there is one warning to compare the position of the version notice with.
    orvesta::test::TempArbeitsverzeichnis verz;
    CBVTestMiscDaten misc;
    CZevavKunde kunde(24);
    CBoxSchliesser boxen;
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite,
                           QStringLiteral("versionsnummer;003\n") + QString::fromUtf8(kKomponenten));
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    // An assertion, because the entries 0 and 1 are accessed next.
    ASSERT_EQ(boxen.texte().size(), 2) << boxen.texte().join("|").toStdString();
    EXPECT_EQ(boxen.texte()[0], pflicht_warnung("e_t_auftraege"));
    EXPECT_TRUE(boxen.texte()[1].contains(QStringLiteral("Falsche Versionsnummer '003' (Soll 004)")))
        << boxen.texte()[1].toStdString();
    EXPECT_EQ(boxen.symbole()[1], QMessageBox::Information);
}

// --- SQL helpers

class SqlHilfen : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            // The macro declares zugang, which is not used further here; the cast keeps the
            // compiler from warning about it.
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The description supplies names and types but the statements need real tables, so they
        // are created with the same table and column names.
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "CREATE TABLE t_stoe (stid INTEGER, jahr INTEGER, schema_bez VARCHAR(10))")));
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "CREATE TABLE t_netze (netzid INTEGER, beschr TEXT)")));
    }
    void TearDown() override { fdb.reset(); }

    // Reports a failing statement with its text and the database's error, and returns the state so
    // that callers can stop with ASSERT_TRUE.
    bool fuehre_aus(const CQString& sql, const CSqlFelder& felder)
    {
        CSqlAbfrage abfrage(sql, felder, fdb->verbindung());
        EXPECT_TRUE(abfrage.isActive()) << sql.toStdString() << ": "
                                        << abfrage.lastError().text().toStdString();
        return abfrage.isActive();
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    CZevavKunde fkunde{0};
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(SqlHilfen, TextfeldWirdGebundenUndGekuerzt)
{
    struct SFall {
        const char* wert;
        int maxlaenge;
        const char* werte_text;
        const char* literal;  // nullptr: no bound value
    };
    // A maximum length of 0 means no limit; 5 cuts "Achtbuch" to "Achtb", and 8 equals its length
    // and cuts nothing. An empty text becomes the word NULL in the statement with no value bound
    // to it.
    const SFall faelle[] = {
        {"", 0, ",NULL", nullptr},
        {"O'Neil", 0, ",?", "'O''Neil'"},
        {"Achtbuch", 5, ",?", "'Achtb'"},
        {"Achtbuch", 0, ",?", "'Achtbuch'"},
        {"Achtbuch", 8, ",?", "'Achtbuch'"},
    };
    for (const SFall& f : faelle) {
        CSqlFelder felder;
        // The leading true selects the insert form, in which column names and values are collected
        // in two separate lists, each entry with a comma in front.
        CIDataBase::schreibe_feld_text(true, felder, CQString("schema_bez"), f.maxlaenge,
                                       CQString(f.wert));
        EXPECT_EQ(felder.spalten(), CQString(",schema_bez")) << f.wert;
        EXPECT_EQ(felder.werte(), CQString(f.werte_text)) << f.wert;
        if (f.literal) {
            ASSERT_EQ(felder.gib_anzahl(), 1);
            EXPECT_EQ(felder.gib_literale().front(), QString::fromUtf8(f.literal));
        } else {
            EXPECT_EQ(felder.gib_anzahl(), 0);
        }
    }
}

TEST_P(SqlHilfen, InsertUndUpdateMitGebundenenWerten)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    const CQString id = CIDataBase::gib_spaltenname_stoe(150);
    CSqlFelder felder;
    // The id 7 is bound first, because gib_insert_text puts the id column in front of the
    // collected columns. Calling this after a field was written would shift the values against
    // their placeholders.
    CIDataBase::beginne_insert(felder, 7);
    // The value 99999999 means undefined for an int field and goes into the statement as NULL, so
    // three columns have only two placeholders.
    CIDataBase::schreibe_feld_int(true, felder, CIDataBase::gib_spaltenname_stoe(160), 99999999);
    CIDataBase::schreibe_feld_text(true, felder, CIDataBase::gib_spaltenname_stoe(157), 5,
                                   CQString("O'Ne\\il; DROP"));
    const CQString insert = CIDataBase::gib_insert_text(felder, tabelle, id);
    EXPECT_EQ(insert, CQString("INSERT INTO t_stoe (stid,jahr,schema_bez) VALUES (?,NULL,?);"));
    ASSERT_TRUE(fuehre_aus(insert, felder));
    // The limit of 5 leaves O, quote, N, e and backslash. Both characters arrive unchanged because
    // the value is bound; in a MariaDB literal the backslash would start an escape.
    EXPECT_EQ(fdb->zeilen("SELECT stid, jahr, schema_bez FROM t_stoe"),
              (std::vector<QStringList>{{"7", "NULL", "O'Ne\\"}}));

    CSqlFelder update;
    // Unlike the int variant, the unsigned one stores 99999999 as an ordinary number, as the row
    // read back confirms.
    CIDataBase::schreibe_feld_uint(false, update, CQString("jahr"), 99999999u);
    CIDataBase::schreibe_feld_text(false, update, CQString("schema_bez"), 0, CQString("B"));
    // Two values are bound up to here and the statement has three placeholders: gib_update_text
    // adds the id as the last one. It therefore has to run after the fields and once per field
    // set.
    const CQString text = CIDataBase::gib_update_text(update, tabelle, id, 7);
    EXPECT_EQ(text, CQString("UPDATE t_stoe SET  jahr=?,schema_bez=? WHERE stid=?;"));
    ASSERT_TRUE(fuehre_aus(text, update));
    EXPECT_EQ(fdb->zeilen("SELECT stid, jahr, schema_bez FROM t_stoe"),
              (std::vector<QStringList>{{"7", "99999999", "B"}}));
}

// A failed statement is reported with its placeholders: the values (names,
// addresses of callers) stay out of the log.
TEST_P(SqlHilfen, FehlerberichtOhneWerte)
{
    CSqlFelder felder;
    CIDataBase::beginne_insert(felder, 8);
    // The column does not exist in t_stoe, which makes the database reject the statement.
    CIDataBase::schreibe_feld_text(true, felder, CQString("gibtsnicht"), 0, CQString("Erika Muster"));
    const CQString sql = CIDataBase::gib_insert_text(felder, CQString("t_stoe"), CQString("stid"));
    CSqlAbfrage abfrage(sql, felder, fdb->verbindung());
    ASSERT_FALSE(abfrage.isActive());
    // Collecting starts after the failed query, so what is checked is the report of
    // melde_sql_fehler itself.
    CBVLogSammler log;
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString("test"),
                                 CQString("t_stoe"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("SQL-Befehl: INSERT INTO t_stoe (stid,gibtsnicht) VALUES (?,?);")));
    EXPECT_FALSE(log.zeilen().join('\n').contains(QStringLiteral("Erika")));
}

TEST_P(SqlHilfen, FeldWerte)
{
    struct SFall {
        std::function<void(CSqlFelder&)> schreibe;
        const char* werte_text;
        const char* literal;
    };
    // The lambdas below capture this column name by reference, so it has to outlive the table of
    // cases.
    const CQString s("x");
    // 99999999 stands for undefined in int, double and ebool fields, but not in unsigned ones.
    // Booleans are bound as the texts "1" and "0", a lock as "X" or NULL, and schreibe_wert takes
    // the text "NULL" as the SQL word, unbound.
    const SFall faelle[] = {
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_int(true, f, s, 99999999); }, ",NULL", nullptr},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_int(true, f, s, -3); }, ",?", "-3"},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_uint(true, f, s, 99999999u); }, ",?", "99999999"},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_double(true, f, s, 99999999.0); }, ",NULL", nullptr},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_bool(true, f, s, true); }, ",?", "'1'"},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_ebool(true, f, s, 0); }, ",?", "'0'"},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_ebool(true, f, s, 99999999); }, ",NULL", nullptr},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_lock(true, f, s, true); }, ",?", "'X'"},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_lock(true, f, s, false); }, ",NULL", nullptr},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_feld_datetime(true, f, s, QDateTime(), false); }, ",NULL", nullptr},
        {[&](CSqlFelder& f) { CIDataBase::schreibe_wert(true, f, CQString("NULL")); }, ",NULL", nullptr},
    };
    // The cases have no printable name, so their index identifies a failing one.
    int i = 0;
    for (const SFall& f : faelle) {
        CSqlFelder felder;
        f.schreibe(felder);
        EXPECT_EQ(felder.werte(), CQString(f.werte_text)) << i;
        if (f.literal) {
            ASSERT_EQ(felder.gib_anzahl(), 1) << i;
            EXPECT_EQ(felder.gib_literale().front(), QString::fromUtf8(f.literal)) << i;
        } else {
            EXPECT_EQ(felder.gib_anzahl(), 0) << i;
        }
        ++i;
    }
}

TEST_P(SqlHilfen, WerteLesen)
{
    // Row 1 holds nulls, row 2 the number 10 and the text "0", row 3 the lock mark "X". The query
    // sorts by stid, so the three next() calls meet them in this order.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_stoe (stid, jahr, schema_bez) VALUES "
                                        "(1, NULL, NULL), (2, 10, '0'), (3, 0, 'X')")));
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec("SELECT jahr, schema_bez FROM t_stoe ORDER BY stid"));
    ASSERT_TRUE(abfrage.next());
    // For NULL, the second argument is returned, which is why both defaults are tried. In the next
    // row the default is the opposite of the expected value, so a fallback would be noticed.
    EXPECT_TRUE(CIDataBase::gib_sql_bool(abfrage.value(0), true));
    EXPECT_FALSE(CIDataBase::gib_sql_bool(abfrage.value(0), false));
    // NULL turns into 99999999 in the ebool and raw variants, into 0 in gib_sql_int and into -1 in
    // gib_sql_int_minus1; callers choose by what they can tell apart from a real 0.
    EXPECT_EQ(CIDataBase::gib_sql_ebool(abfrage.value(0)), 99999999);
    EXPECT_EQ(CIDataBase::gib_sql_int_roh(abfrage.value(0)), 99999999);
    EXPECT_EQ(CIDataBase::gib_sql_int(abfrage.value(0)), 0);
    EXPECT_EQ(CIDataBase::gib_sql_int_minus1(abfrage.value(0)), -1);
    EXPECT_EQ(CIDataBase::gib_sql_double_roh(abfrage.value(0)), 99999999.0);
    EXPECT_EQ(CIDataBase::gib_sql_wert(abfrage.value(1)), CQString());
    EXPECT_FALSE(CIDataBase::gib_sql_lock(abfrage.value(1)));
    EXPECT_FALSE(CIDataBase::gib_sql_datetime(abfrage.value(1)).isValid());
    ASSERT_TRUE(abfrage.next());
    EXPECT_TRUE(CIDataBase::gib_sql_bool(abfrage.value(0), false));  // "10"
    EXPECT_FALSE(CIDataBase::gib_sql_bool(abfrage.value(1), true));  // "0"
    EXPECT_EQ(CIDataBase::gib_sql_ebool(abfrage.value(1)), 0);
    EXPECT_EQ(CIDataBase::gib_sql_int(abfrage.value(0)), 10);
    ASSERT_TRUE(abfrage.next());
    EXPECT_TRUE(CIDataBase::gib_sql_lock(abfrage.value(1)));
    EXPECT_EQ(CIDataBase::gib_sql_stdstring(abfrage.value(1)), "X");
}

// Registers itself as the process-wide database services for as long as it lives. It answers one
// setting, the LOB type, with "CLOB" and leaves others invalid.
class CLobDienste : public CDBDienste {
public:
    CLobDienste() { setze_db_dienste(this); }
    ~CLobDienste() override { setze_db_dienste(nullptr); }
    QVariant gib_einstellung(const CQString& schluessel, bool) override
    {
        return schluessel == QLatin1String("Oracle/LOBtype") ? QVariant("CLOB") : QVariant();
    }
};

TEST_P(SqlHilfen, UpdateBlob)
{
    // Must stay in scope for the whole test, since its destructor removes the registration again.
    CLobDienste dienste;
    // update_blob reports through its return value: an error text on failure, an empty string on
    // success.
    EXPECT_EQ(CIDataBase::update_blob(CQString("Text"), ei_t_documents, 603, 30, 1, false),
              CQString("Fehler: Tabelle t_dokumente nicht vorgesehen für CLOB"));
    EXPECT_EQ(CIDataBase::update_blob(CQString(), ei_t_documents, 603, 30, 1, true), CQString());
    // The long text is written into an existing row, so row 4 has to be there first.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_netze (netzid) VALUES (4)")));
    // 3002 characters, with a quote and a non-ASCII letter at the very end: a text cut short,
    // badly quoted or wrongly encoded would differ when read back.
    const CQString lang(QString(3000, QLatin1Char('a')) + QStringLiteral("'ö"));
    EXPECT_EQ(CIDataBase::update_blob(lang, edbt_netze, 82, 63, 4, true), CQString());
    EXPECT_EQ(fdb->zeilen("SELECT beschr FROM t_netze"), (std::vector<QStringList>{{lang}}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SqlHilfen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(CIDataBaseSitzung, ServerSitzungNurMitDienst)
{
    CIDataBase db(CQString("QSQLITE"), CQString(":memory:"), 0u, CQString("Zevav_DB_sitzung"));
    // The services are process-wide, so the test begins with an empty set. Without a session
    // function the call returns false and the session id is 0.
    setze_zevav_db_dienste(SZevavDbDienste{});
    EXPECT_FALSE(db.erzeuge_server_sitzung());
    EXPECT_EQ(CIDataBase::gib_session_id(), 0);
    SZevavDbDienste ohne_antwort;
    // A service that refuses leads to the same result as none: false, and the id stays 0.
    ohne_antwort.erzeuge_sitzung = [](uint32_t&) { return false; };
    setze_zevav_db_dienste(ohne_antwort);
    EXPECT_FALSE(db.erzeuge_server_sitzung());
    EXPECT_EQ(CIDataBase::gib_session_id(), 0);
    SZevavDbDienste mit_antwort;
    // The service hands the id back through its reference parameter and confirms with true; only
    // then is 4711 taken over as the session id.
    mit_antwort.erzeuge_sitzung = [](uint32_t& id) {
        id = 4711;
        return true;
    };
    setze_zevav_db_dienste(mit_antwort);
    EXPECT_TRUE(db.erzeuge_server_sitzung());
    EXPECT_EQ(CIDataBase::gib_session_id(), 4711);
    // Removes the session service so that later tests in this process do not get sessions from it.
    setze_zevav_db_dienste(SZevavDbDienste{});
}

}  // namespace
