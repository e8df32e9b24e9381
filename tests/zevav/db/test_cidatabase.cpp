// The electricity database object: enumerators, names, per-thread
// connections, the description with its required tables, the SQL helpers.

#include "zevav/db/cidatabase.h"

#include "foundation/db/cdbtabelle.h"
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

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;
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
    void SetUp() override
    {
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite,
                                                    QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST(CIDataBase, Enumeratoren)
{
    CIDataBase db(CQString("QSQLITE"), CQString(":memory:"), 0u, CQString("Zevav_DB_enum"));
    EXPECT_EQ(db.gib_enum(CQString("edbt_netze")), 4u);
    EXPECT_EQ(db.gib_enum(CQString("edba_stid")), 50u);
    EXPECT_EQ(db.gib_enum(CQString("ei_t_documents")), 17u);
    EXPECT_EQ(db.gib_enum(CQString("ei_d_i_serid")), 31u);
    EXPECT_EQ(db.gib_enum(CQString("kein_name")), 99999999u);
    EXPECT_EQ(db.gib_enum_undefiniert(), 99999999u);
    EXPECT_EQ(gib_zevav_datenbank(), &db);
}

TEST(CIDataBase, InstanzUndNamenOhneBeschreibung)
{
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("?"));
    EXPECT_FALSE(CIDataBase::ist_tabelle_beschrieben(edbt_netze));
    EXPECT_EQ(CIDataBase::gib_datenbank(), nullptr);
    {
        CIDataBase db(CQString("QSQLITE"), CQString(":memory:"), 2u, CQString("Zevav_DB_ohne"));
        EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("?"));
        EXPECT_EQ(CIDataBase::gib_spaltenname_netze(70), CQString("?"));
        EXPECT_EQ(CIDataBase::gib_datenbank(), db.gib_verbindung());
        EXPECT_EQ(db.gib_verbindung()->gib_sql_debug(), 2);
        EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    }
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
}

TEST_F(MitBeschreibung, NamenNachEnumerator)
{
    EXPECT_EQ(CIDataBase::gib_tabellenname(edbt_netze), CQString("t_netze"));
    EXPECT_EQ(CIDataBase::gib_tabellenname(ei_t_session), CQString("?tab?"));
    EXPECT_TRUE(CIDataBase::ist_tabelle_beschrieben(ei_t_documents));
    EXPECT_FALSE(CIDataBase::ist_tabelle_beschrieben(ei_t_session));
    EXPECT_EQ(CIDataBase::gib_spaltenname_allg(50), CQString("stid"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_stoe(157), CQString("schema_bez"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_fehl(1), CQString("?"));
    CBVLogSammler log;
    EXPECT_EQ(CIDataBase::gib_spaltenname_netze(160), CQString("?col index?"));
    EXPECT_TRUE(log.enthaelt("in CDBTabelle-gib_index Enumerator 160 nicht in Tagliste", 300))
        << log.alles().toStdString();
    // The process-wide description of the model.
    EXPECT_EQ(gib_db_datenstruktur(), fdb->db()->gib_datenstruktur());
}

TEST_F(MitBeschreibung, StoerungstabelleErhaeltDieRecordId)
{
    const CDBTabelle* t = fdb->db()->gib_datenstruktur()->gib_tabelle(e_t_stoerungen);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gib_id_spalte(), 150u);
    EXPECT_EQ(t->gib_spaltenname(150), CQString("stid"));
    EXPECT_EQ(t->gib_tag(150), CQString("edbs_stid"));
    EXPECT_EQ(t->gib_datentyp(150), ZEVAV_TYP_RECORDID);
    EXPECT_EQ(t->gib_anzahl_spalten(), 2);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join("|").toStdString();
}

TEST_F(MitBeschreibung, VerbindungJeThread)
{
    CIDataBase* db = fdb->db();
    EXPECT_TRUE(CIDataBase::gib_thread_kennung().isEmpty());
    EXPECT_EQ(db->gib_verbindung(), fdb->verbindung());

    struct SErgebnis {
        CQString kennung;
        QString erwartet;
        CCDataBase* verbindung = nullptr;
        CCDataBase* wieder = nullptr;
        bool offen = false;
    };
    SErgebnis a, b;
    QSemaphore beide_da;
    QSemaphore weiter;
    auto arbeit = [&](SErgebnis& e) {
        e.kennung = CIDataBase::gib_thread_kennung();
        e.erwartet = QStringLiteral("_%1").arg(
            static_cast<quint32>(reinterpret_cast<quintptr>(QThread::currentThread())), 8, 16,
            QLatin1Char('0'));
        e.verbindung = db->gib_verbindung();
        e.wieder = db->gib_verbindung();
        e.offen = e.verbindung && e.verbindung->ist_offen();
        beide_da.release();
        weiter.acquire();  // both threads alive: two thread objects
    };
    std::unique_ptr<QThread> ta(QThread::create([&] { arbeit(a); }));
    std::unique_ptr<QThread> tb(QThread::create([&] { arbeit(b); }));
    ta->start();
    tb->start();
    beide_da.acquire(2);
    weiter.release(2);
    ASSERT_TRUE(ta->wait(30000));
    ASSERT_TRUE(tb->wait(30000));

    for (const SErgebnis* e : {&a, &b}) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^_[0-9a-f]{8}$")).match(e->kennung).hasMatch())
            << e->kennung.toStdString();
        EXPECT_EQ(QString(e->kennung), e->erwartet);
        EXPECT_NE(e->verbindung, nullptr);
        EXPECT_NE(e->verbindung, fdb->verbindung());
        EXPECT_EQ(e->verbindung, e->wieder);
        EXPECT_TRUE(e->offen);
    }
    EXPECT_NE(a.kennung, b.kennung);
    EXPECT_NE(a.verbindung, b.verbindung);
    EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 2);
}

TEST_F(MitBeschreibung, ThreadVerbindungLoeschen)
{
    CIDataBase* db = fdb->db();
    std::unique_ptr<QThread> t(QThread::create([&] {
        ASSERT_NE(db->gib_verbindung(), nullptr);
        EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 1);
        db->loesche_thread_verbindung();
        EXPECT_EQ(db->gib_anzahl_thread_verbindungen(), 0);
    }));
    t->start();
    ASSERT_TRUE(t->wait(30000));
    EXPECT_NE(db->gib_verbindung(), nullptr);
}

TEST_F(MitBeschreibung, FehlendeDateiGibtFalse)
{
    ASSERT_TRUE(QFile::remove(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI)));
    EXPECT_FALSE(fdb->db()->lese_datenbeschreibung());
}

}  // namespace
