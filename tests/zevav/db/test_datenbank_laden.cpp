// The load of the whole electricity database (passes per report year,
// progress, structure version, cancel, the worker thread's own connection,
// the customer lists and damages), its save, and the two factor tables, on
// SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/users/db/bv_logsammler.h"

#include "foundation/core/cfehler.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "users/anmeldung/cuserman.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/importthread.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/regionen_db.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/regionen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/standorte.h"
#include "zevav/model/struktur.h"

#include <QTextDocumentFragment>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace orvesta::test;

namespace {

// Keeps its lines as plain text, its step counts and progress values in
// order; a line holding abbruch_bei cancels.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    void thread_beendet() override {}
    // The total starts at 0, so a step reported before any total was set also counts as past the
    // end. The flag stays set, which lets a test ask once after the whole load.
    void setze_fortschritt(const unsigned int& schritt) override
    {
        if (schritt > gesamt)
            ueber_ende = true;
        schritte.push_back(schritt);
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override
    {
        gesamt = anzahl;
        gesamtwerte.push_back(anzahl);
    }
    // Lines with markup are turned into plain text, so that tests can search for the message as it
    // is read on screen. A line of type 2 marks the log as faulty, and ist_fehlerfrei() reports it
    // later.
    void schreibe_zeile(const CQString& text, const int& typ) override
    {
        zeilen << (text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                                   : QString(text));
        if (typ == 2)
            setze_fehler();
    }
    void neue_textzeile(const CQString& text, int) override
    {
        zeilen << text;
        // The empty text has to be ruled out first: contains() is true for an empty string, so
        // without it the first line would cancel every load. Lines that come through
        // schreibe_zeile do not cancel.
        if (!abbruch_bei.isEmpty() && text.contains(abbruch_bei))
            setze_abbruch();
    }

    // Gives the first line holding the text, or -1. The position lets a test compare the order of
    // two messages and not just their presence.
    int index(const QString& teil) const
    {
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].contains(teil))
                return i;
        return -1;
    }
    bool hat(const QString& teil) const { return index(teil) >= 0; }

    QStringList zeilen;
    std::vector<unsigned> schritte;
    std::vector<unsigned> gesamtwerte;
    unsigned gesamt = 0;
    bool ueber_ende = false;
    QString abbruch_bei;
};

// An error the damage service can throw. The counter is static because the thrown object is gone
// by the time the test looks, so a test must set it to 0 before use.
class CTestFehler : public CFehlerBasis {
public:
    void melde(bool) override { ++gemeldet; }
    static inline int gemeldet = 0;
};

class DatenbankLaden : public CStromDatenbankTest {
protected:
    DatenbankLaden() : CStromDatenbankTest("orv_laden") {}

    // If the base has no database ready, nothing further is set up, and TearDown asks the same
    // flag. The memory and the network filter are emptied because both are global and a load
    // changes them.
    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit)
            return;
        // The per-network rights come from the user administration.
        fbv.emplace(CBVTestDatenbank::SQLite);
        ASSERT_TRUE(fbv->ist_bereit());
        leere_speicher();
        setze_filter(false, 0, "");
        SDatenbankLadeDienste d;
        // Stands in for the reading of the damages. It counts the runs and notes how many thread
        // connections exist at that moment, which is in the middle of a load and cannot be seen
        // from outside.
        d.update_schaeden = [this] {
            ++fschadenlaeufe;
            fthread_verbindungen = gib_zevav_datenbank()->gib_anzahl_thread_verbindungen();
        };
        setze_datenbank_lade_dienste(d);
    }
    void TearDown() override
    {
        if (fbereit) {
            // The service holds a pointer to this fixture, so it must be replaced before the
            // fixture is destroyed.
            setze_datenbank_lade_dienste({});
            setze_filter(false, 0, "");
            setze_standort_region_verwendung(0);
            gib_batchlauf().setze_batch(false);
            leere_speicher();
        }
        // The user database is released before the base takes down its own, the reverse of the
        // order in SetUp.
        fbv.reset();
        CStromDatenbankTest::TearDown();
    }

    // Empties the stores that a load fills, so that whatever a test finds afterwards was read from
    // the database. The database itself is untouched.
    static void leere_speicher()
    {
        raeume_auf();
        CStrukturen::loesche_alle();
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        CInfoBasis::setze_netzentgeltfaktoren({});
        CInfoBasis::setze_monetarisierungsfaktoren({});
    }
    // A load over several report years leaves the filter set to the last of them, so a test that
    // loads again has to reset it.
    static void setze_filter(bool aktiv, int typ, const char* jahre)
    {
        gib_sv_privat_netzfilter_jahre().setze_qwert(CQString(jahre));
        setze_netzfilter_typ(typ);
        setze_netzfilter_aktiv(aktiv);
    }

    // A stored network of the year; the store keeps it.
    static void netz(uint32_t jahr, const char* nr)
    {
        CSchluessel k = schluessel(nr);
        k.jahr = jahr;
        auto n = CGGDatensaetze::neuesNetz(k);
        n->fschema = 1;
        EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
    }

    static QSqlDatabase qdb() { return CIDataBase::gib_datenbank()->gib_qsqldatabase(); }
    static QString tabelle(unsigned t) { return CIDataBase::gib_tabellenname(t); }

    // One row of the networks table with the columns the factors read.
    static void netzzeile(int id, const QVariant& jahr, const char* evu, const char* xu, const QVariant& kunden,
                          const QVariant& netztrafo, const QVariant& kundentrafo)
    {
        fuehre_test_sql_aus(qdb(),
                            QStringLiteral("INSERT INTO %1 (netzid, jahr, evunummer, XU, anz_kunden, "
                                           "leistung_netztransformator, leistung_kundentransformator) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)")
                                .arg(tabelle(edbt_netze)),
                            {id, jahr, QString::fromLatin1(evu), QString::fromLatin1(xu), kunden, netztrafo,
                             kundentrafo});
    }

    // Customers 10 and transformer power 5 for every stored network.
    static void mit_kunden_und_leistung()
    {
        fuehre_test_sql_aus(qdb(), QStringLiteral("UPDATE %1 SET anz_kunden=10, leistung_netztransformator=5")
                                       .arg(tabelle(edbt_netze)));
    }

    // Runs the load on a worker thread of its own.
    static void lade_im_thread(TestLog* log)
    {
        QThread* t = QThread::create([log] {
            bool als_fehler = false;
            CImport::ImportDB(log, als_fehler);
        });
        t->start();
        t->wait();
        delete t;
    }

    // Built in SetUp once the main database is ready, and released by hand in TearDown so that the
    // order does not depend on the destructor.
    std::optional<CBVTestDatenbank> fbv;
    int fschadenlaeufe = 0;
    // Stays at -1 until the damages are read, so 0 connections can be told from a load that never
    // came that far.
    int fthread_verbindungen = -1;
    CBVLogSammler fsammler;
};

// A null value of type double, which is bound as NULL.
const QVariant NULLWERT{QVariant::Double};

// The factor is the sum of customers divided by the sum of both transformer powers, for each year
// and operator. For 2021 and operator 100 this is 60 / 20 = 3.0.
TEST_P(DatenbankLaden, NetzentgeltfaktorenJeJahrUndBetreiber)
{
    // 2021/100: customers 10+20+30 (level 0 counts customers only), power
    // 5 + (NULL as 0 plus 15) = 20.
    netzzeile(1, "2021", "100", "1", 10, 5.0, NULLWERT);
    netzzeile(2, "2021", "100", "2", 20, NULLWERT, 15.0);
    netzzeile(3, "2021", "100", "0", 30, 1000.0, 1000.0);
    // Only level 0: no power, no factor.
    netzzeile(4, "2021", "200", "0", 50, NULLWERT, NULLWERT);
    // Power summing to 0: no factor instead of a division by zero.
    netzzeile(5, "2021", "300", "1", 7, 0.0, NULLWERT);
    netzzeile(6, "2021", "400", "3", 7, NULLWERT, NULLWERT);
    // NULL customers count 0.
    netzzeile(7, "2022", "100", "4", NULLWERT, 4.0, 4.0);
    // Passed over: no year, year 0, no operator, another level.
    netzzeile(8, "abc", "100", "1", 99, 1.0, NULLWERT);
    netzzeile(9, "0", "100", "1", 99, 1.0, NULLWERT);
    netzzeile(10, "2021", "", "1", 99, 1.0, NULLWERT);
    netzzeile(11, "2021", "100", "5", 99, 1.0, NULLWERT);
    // An old factor that the table does not hold. It must vanish, which shows that a successful
    // read replaces the whole map instead of adding to it.
    CInfoBasis::setze_netzentgeltfaktoren({{CQString("1999 alt"), 1.0}});

    EXPECT_EQ(CImport::lese_netzentgeltfaktoren(), CQString());
    // The key is the year, a blank and the operator number. The entry for 2022 has power 8 and no
    // customers, so its factor is 0.0 and present, unlike the operators without power, which have
    // no entry.
    const std::map<CQString, double> erwartet{{CQString("2021 100"), 3.0}, {CQString("2022 100"), 0.0}};
    EXPECT_EQ(CInfoBasis::gib_netzentgeltfaktoren(), erwartet);
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(2021, CQString("100")), 3.0);

    // A table that cannot be read keeps the factors.
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("DROP TABLE %1").arg(tabelle(edbt_netze))));
    EXPECT_EQ(CImport::lese_netzentgeltfaktoren(),
              CQString(QStringLiteral("lese_netzentgeltfaktoren: Fehler beim Zugriff auf Daten der Tabelle %1")
                           .arg(tabelle(edbt_netze))));
    // The map is replaced after a successful read, so after a failure the earlier factors can
    // still be used.
    EXPECT_EQ(CInfoBasis::gib_netzentgeltfaktoren(), erwartet);
}

// The customer version decides whether the table is read. Of two rows for one year the first
// counts, so 2020 keeps 1.5 and not 9.5; year 0 is passed over, and a missing factor becomes
// 99999999.0.
TEST_P(DatenbankLaden, MonetarisierungErsteZeileJeJahrEinmalJeProzess)
{
    const QString t = tabelle(e_t_montearisierung);
    const QString insert = QStringLiteral("INSERT INTO %1 (id, jahr, faktor) VALUES (?, ?, ?)").arg(t);
    fuehre_test_sql_aus(qdb(), insert, {1, 2020, 1.5});
    fuehre_test_sql_aus(qdb(), insert, {2, 2020, 9.5});
    fuehre_test_sql_aus(qdb(), insert, {3, 0, 5.0});
    fuehre_test_sql_aus(qdb(), insert, {4, 2022, NULLWERT});

    // Customer version 0 reads nothing.
    EXPECT_EQ(CImport::Imp_Montearisierung(), CQString());
    EXPECT_TRUE(CInfoBasis::gib_monetarisierungsfaktoren().empty());

    setze_infobasis_kundenversion(1);
    EXPECT_EQ(CImport::Imp_Montearisierung(), CQString());
    const std::map<int, double> erwartet{{2020, 1.5}, {2022, 99999999.0}};
    EXPECT_EQ(CInfoBasis::gib_monetarisierungsfaktoren(), erwartet);

    // Read once per process: a changed table is not read again.
    fuehre_test_sql_aus(qdb(), insert, {5, 2023, 2.0});
    EXPECT_EQ(CImport::Imp_Montearisierung(), CQString());
    // The row for 2023 is in the table but not in the map, which proves that the second call did
    // not read.
    EXPECT_EQ(CInfoBasis::gib_monetarisierungsfaktoren(), erwartet);

    // Version 2 reads even without the table: the failure is the answer.
    CInfoBasis::setze_monetarisierungsfaktoren({});
    setze_infobasis_kundenversion(2);
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("DROP TABLE %1").arg(t)));
    EXPECT_EQ(CImport::Imp_Montearisierung(),
              CQString(QStringLiteral("Imp_Montearisierung: Fehler beim Zugriff auf Daten der Tabelle %1").arg(t)));
    EXPECT_TRUE(CInfoBasis::gib_monetarisierungsfaktoren().empty());
}

// The plain case: one stored network, one pass, then factors and damages. The networks are cleared
// from memory beforehand, so the one found afterwards comes from the table.
TEST_P(DatenbankLaden, LaedtAllesInDerReihenfolge)
{
    netz(2024, "A");
    mit_kunden_und_leistung();
    leere_netze();
    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(2024, CQString("10042")), 2.0);
    EXPECT_EQ(fschadenlaeufe, 1);
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(log.ueber_ende);
    // One pass has two steps, and the last one reported must equal the total.
    EXPECT_EQ(log.gesamtwerte.back(), 2u);
    EXPECT_EQ(log.schritte.back(), 2u);
    EXPECT_TRUE(log.hat(QStringLiteral("Lese DB-Schadenserfassung ...")));

    // The server's loader has no log.
    leere_speicher();
    // A null log is allowed and must not shorten the load: the network is back and the damages
    // have been read a second time.
    CImport::ImportDB(nullptr, als_fehler);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(fschadenlaeufe, 2);
}

// With the settings made below, the load goes through the report years one at a time, in ascending
// order although 2022 was stored first. Networks add up over the passes, while structures and
// regions must not be read twice.
TEST_P(DatenbankLaden, EinDurchlaufJeBerichtsjahr)
{
    netz(2022, "B");
    netz(2021, "A");
    leere_netze();
    // Master data that no year narrows: read once, not once per pass (a
    // second read of the structures would refuse their keys).
    setze_standort_region_verwendung(2);
    CRegion* region = CRegionen::neueRegion(CQString("10042"), CQString("R1"), CQString("Nord"));
    ASSERT_EQ(CImport::SchreibeRegion(region), CQString());
    // The region is removed from memory after it was written, so the count of 1 below is the one
    // read from the database.
    CRegionen::loesche_alle();
    fuehre_test_sql_aus(qdb(), QStringLiteral("INSERT INTO %1 (rid, jahr, evunummer, netz_nr) VALUES (1, 2021, "
                                              "'10042', 'A')")
                                   .arg(tabelle(e_t_struktur)));
    setze_infobasis_kundenversion(92);

    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    const int a = log.index(QStringLiteral("Daten des Berichtsjahres 2021 importieren"));
    const int b = log.index(QStringLiteral("Daten des Berichtsjahres 2022 importieren"));
    EXPECT_GE(a, 0) << log.zeilen.join('\n').toStdString();
    EXPECT_GT(b, a);
    EXPECT_EQ(gib_netzliste().size(), 2u);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 1);
    EXPECT_EQ(CRegionen::gib_anzahl(), 1);
    // The filter is how a pass is limited to its year, and the load leaves it on the last one,
    // 2022.
    EXPECT_EQ(gib_sv_privat_netzfilter_jahre().gib_qwert(), CQString("2022;"));
    EXPECT_EQ(gib_netzfilter_typ(), 2);
    EXPECT_TRUE(ist_netzfilter_aktiv(false));
    // Two steps per pass, and the progress never past its end.
    EXPECT_FALSE(log.ueber_ende);
    // Two passes of two steps make 4. The total is set for all passes together, otherwise the
    // second pass would run past the end.
    EXPECT_EQ(log.gesamtwerte.back(), 4u);
    EXPECT_EQ(log.schritte.back(), 4u);
    EXPECT_EQ(fschadenlaeufe, 1);
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.zeilen.join('\n').toStdString();

    // No report year: no pass, but the damages are still read.
    leere_speicher();
    // Without this the filter would still name 2022 from the load before.
    setze_filter(false, 0, "");
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("DELETE FROM %1").arg(tabelle(edbt_netze))));
    TestLog leer;
    CImport::ImportDB(&leer, als_fehler);
    EXPECT_TRUE(gib_netzliste().empty());
    EXPECT_FALSE(leer.hat(QStringLiteral("Daten des Berichtsjahres")));
    // Having no report year is not the same as finding no networks in a pass, so that message is
    // absent and the load goes on to the damages.
    EXPECT_FALSE(leer.hat(QStringLiteral("Keine Netze im Speicher")));
    EXPECT_EQ(fschadenlaeufe, 2);
}

// Three loads with a stored version of 12, 10 on Oracle and 10 on the real database kind, while
// the program has 11. Only the Oracle case stops the load.
TEST_P(DatenbankLaden, StrukturversionDerDatenbank)
{
    netz(2024, "A");
    leere_netze();
    // Newer than the program: an error, and the load still runs.
    setze_gespeicherte_db_version(12);
    TestLog neuer;
    bool als_fehler = false;
    CImport::ImportDB(&neuer, als_fehler);
    EXPECT_TRUE(neuer.hat(QStringLiteral("ACHTUNG Die Datenbankversion (12) ist neuer als Ihre Orvesta DB-Version (11) !")));
    EXPECT_FALSE(neuer.ist_fehlerfrei());
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(fschadenlaeufe, 1);

    // Older on Oracle: the notes, and nothing is read.
    leere_speicher();
    const CQString treiber = gib_text_einstellung("/Database/DB-Treiber");
    setze_gespeicherte_db_version(10);
    const bool benutzerverwaltung = mit_benutzerverwaltung();
    // Just the setting says Oracle; the connection is still the test's own database. That is
    // enough because the load decides by the setting before it reads anything.
    setze_einstellung_wert("/Database/DB-Treiber", CQString("QOCI"));
    setze_mit_benutzerverwaltung(false);
    TestLog oracle;
    CImport::ImportDB(&oracle, als_fehler);
    // Put back before the next load, which has to see the real kind again.
    setze_einstellung_wert("/Database/DB-Treiber", treiber);
    setze_mit_benutzerverwaltung(benutzerverwaltung);
    EXPECT_TRUE(oracle.hat(QStringLiteral("Orvesta verwendet jetzt Oracle-SEQUENCE")));
    EXPECT_TRUE(oracle.hat(QStringLiteral("Aktivieren Sie die automatische Tabellenprüfung der Zevav-Datenbank!")));
    EXPECT_TRUE(oracle.ist_fehlerfrei());
    EXPECT_TRUE(gib_netzliste().empty());
    // Still the 1 from the load before: the stop comes ahead of the damages as well.
    EXPECT_EQ(fschadenlaeufe, 1);

    // Older on another kind: no note, the load runs.
    TestLog aelter;
    CImport::ImportDB(&aelter, als_fehler);
    EXPECT_FALSE(aelter.hat(QStringLiteral("Oracle-SEQUENCE")));
    EXPECT_EQ(gib_netzliste().size(), 1u);
}

// A load on a worker thread uses a copy of the connection that belongs to that thread. The copy
// has to exist during the load and be gone afterwards, also when the load is cancelled or the copy
// was made late; a copy that was there before must survive.
TEST_P(DatenbankLaden, ImEigenenThreadMitEigenerVerbindung)
{
    netz(2024, "A");
    mit_kunden_und_leistung();
    leere_netze();
    TestLog log;
    lade_im_thread(&log);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(2024, CQString("10042")), 2.0);
    EXPECT_EQ(fschadenlaeufe, 1);
    // Counted by the damage service in the middle of the load, whereas the count on the next line
    // is taken after the thread has ended.
    EXPECT_EQ(fthread_verbindungen, 1);
    EXPECT_EQ(gib_zevav_datenbank()->gib_anzahl_thread_verbindungen(), 0);

    // Cancelled while the structures are read: no faults, factors or
    // damages; the thread's copy is gone all the same.
    leere_speicher();
    CInfoBasis::setze_netzentgeltfaktoren({{CQString("1999 alt"), 1.0}});
    TestLog abbruch;
    // The log cancels as soon as this line is written. The network had been read by then, so it is
    // in memory, but the old factor is still the single entry and the damages were not read again.
    abbruch.abbruch_bei = QStringLiteral("Strukturdaten einlesen");
    lade_im_thread(&abbruch);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(CInfoBasis::gib_netzentgeltfaktoren().size(), 1u);
    EXPECT_EQ(fschadenlaeufe, 1);
    EXPECT_EQ(gib_zevav_datenbank()->gib_anzahl_thread_verbindungen(), 0);

    // Without the copy made up front the thread's first statement makes it;
    // it goes at the end all the same.
    leere_speicher();
    // Turns off the copy made at the start of the load, so the first statement of the thread has
    // to create it. The setting is global and is reset right after the run.
    ASSERT_TRUE(setze_einstellung_wert("/Allgemein/DB_ohne_Connect_Thread", true));
    TestLog ohne_vorab;
    lade_im_thread(&ohne_vorab);
    setze_einstellung_wert("/Allgemein/DB_ohne_Connect_Thread", false);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(fthread_verbindungen, 1);
    EXPECT_EQ(gib_zevav_datenbank()->gib_anzahl_thread_verbindungen(), 0);

    // A connection the thread held before the load stays its own.
    bool behalten = false;
    // The thread takes its connection before the load and compares the pointer afterwards. Since
    // the load leaves it in place, the thread must remove it itself, and the count of 0 at the end
    // confirms that. The result is captured by reference and read after the wait.
    QThread* t = QThread::create([&behalten] {
        CIDataBase* db = gib_zevav_datenbank();
        CCDataBase* vorher = db->gib_verbindung();
        bool als_fehler = false;
        CImport::ImportDB(nullptr, als_fehler);
        behalten = db->hat_thread_verbindung() && db->gib_verbindung() == vorher;
        db->loesche_thread_verbindung();
    });
    t->start();
    t->wait();
    delete t;
    EXPECT_TRUE(behalten);
    EXPECT_EQ(gib_zevav_datenbank()->gib_anzahl_thread_verbindungen(), 0);
}

// The load finds no networks and ends there. The flag passed in decides whether the message counts
// as an error, and in batch mode the line is not written at all.
TEST_P(DatenbankLaden, OhneNetzeImSpeicher)
{
    struct SFall {
        bool als_fehler;
        bool batch;
        bool zeile;
        bool fehlerfrei;
    };
    for (const SFall& f : {SFall{false, false, true, true}, SFall{true, false, true, false},
                           SFall{false, true, false, true}}) {
        gib_batchlauf().setze_batch(f.batch);
        CInfoBasis::setze_netzentgeltfaktoren({{CQString("1999 alt"), 1.0}});
        TestLog log;
        bool als_fehler = f.als_fehler;
        CImport::ImportDB(&log, als_fehler);
        EXPECT_EQ(log.hat(QStringLiteral("Keine Netze im Speicher vorhanden. Weiteres Einlesen abgebrochen!")), f.zeile)
            << f.als_fehler << f.batch;
        EXPECT_EQ(log.ist_fehlerfrei(), f.fehlerfrei) << f.als_fehler << f.batch;
        // The load ends there.
        EXPECT_EQ(CInfoBasis::gib_netzentgeltfaktoren().size(), 1u);
        EXPECT_EQ(fschadenlaeufe, 0);
    }
}

// Each customer list is read by a service that returns a number, and the number is shown in the
// log as it is, even -1. The service for the areas is not set here, so its line says that it is
// not available and no count follows.
TEST_P(DatenbankLaden, KundenlistenUndSchaeden)
{
    netz(2024, "A");
    leere_netze();
    setze_infobasis_kundenversion(1);
    SDatenbankLadeDienste d;
    d.lese_gruppen = [] { return 2; };
    d.lese_gebiete = [] { return -1; };
    d.lese_gemeinden = [] { return 5; };
    d.lese_nc = [] { return 1; };
    d.pruefe_nc_in_service = [] { return CQString("NC 7 aus Tabelle UX_SERVICE nicht gefunden.\n"); };
    // The error must not leave the load: it is reported once, the log gets a line and is marked
    // faulty, and the network already read stays in memory.
    d.update_schaeden = [] { throw CTestFehler(); };
    setze_datenbank_lade_dienste(d);
    CTestFehler::gemeldet = 0;

    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    for (const char* zeile :
         {"Betroffene KCs einlesen ...", "Datenbank eingelesen (2 Betroffene KC(s))",
          "Datenbank eingelesen (-1 Erdschlussgebiet(e))", "Gebietsservice einlesen ... Dienst nicht verfügbar.",
          "Datenbank eingelesen (5 Gemeinde(n))", "Datenbank eingelesen (1 Kundencenter(n))",
          "NC 7 aus Tabelle UX_SERVICE nicht gefunden.", "Fehler beim Lesen DB-Schadenserfassung"})
        EXPECT_TRUE(log.hat(QString::fromUtf8(zeile))) << zeile << "\n" << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(log.hat(QStringLiteral("Gebietsservice)")));
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_EQ(CTestFehler::gemeldet, 1);
    EXPECT_EQ(gib_netzliste().size(), 1u);

    // Without damage management the load says so and still succeeds.
    leere_speicher();
    setze_infobasis_kundenversion(0);
    // Empty services at customer version 0: having no damage management is a note and not an
    // error, unlike the thrown error above.
    setze_datenbank_lade_dienste({});
    TestLog ohne;
    CImport::ImportDB(&ohne, als_fehler);
    EXPECT_TRUE(ohne.hat(QString::fromUtf8("Keine Schadensverwaltung: keine Schäden zu lesen")));
    EXPECT_TRUE(ohne.ist_fehlerfrei()) << ohne.zeilen.join('\n').toStdString();
    EXPECT_EQ(gib_netzliste().size(), 1u);
}

// The default services already include the reading of the service groups, so a load without any
// special setup must find the row. The table is emptied first to make the count exactly 1.
TEST_P(DatenbankLaden, KundenversionEinsLiestDieServicegruppen)
{
    netz(2024, "A");
    leere_netze();
    setze_infobasis_kundenversion(1);
    fuehre_test_sql_aus(qdb(), QStringLiteral("DELETE FROM %1").arg(tabelle(edbt_vadro_service)));
    fuehre_test_sql_aus(qdb(),
                        QStringLiteral("INSERT INTO %1 (stid, ggid, servicegrp) VALUES (?, ?, ?)")
                            .arg(tabelle(edbt_vadro_service)),
                        {3, 7, QStringLiteral("Hafen")});
    // The services the load starts with: only the others are absent.
    setze_datenbank_lade_dienste({});

    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    EXPECT_TRUE(log.hat(QStringLiteral("Datenbank eingelesen (1 Betroffene KC(s))")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(log.hat(QString::fromUtf8("Betroffene KCs einlesen ... Dienst nicht verfügbar.")));
    const auto liste = gib_servicegruppenliste();
    EXPECT_EQ(liste->size(), 1u);
    // The size is asked again because EXPECT goes on after a failure and an index into an empty
    // list would be invalid. An ASSERT would leave the test before the cleanup below.
    if (liste->size() == 1u) {
        EXPECT_EQ((*liste)[0]->gib_id(), 3);
        EXPECT_EQ((*liste)[0]->gib_kc(), CQString("Hafen"));
    }
    loesche_servicegruppen();
    fuehre_test_sql_aus(qdb(), QStringLiteral("DELETE FROM %1").arg(tabelle(edbt_vadro_service)));
}

// The network exists in memory alone until the save. Afterwards it has an id from the database,
// and the table holds one row.
TEST_P(DatenbankLaden, SpeichernSchreibtNetzeDesSpeichers)
{
    auto n = CGGDatensaetze::neuesNetz(schluessel("N"));
    n->fschema = 1;
    // Both jobs must be permitted for the save to be tested at all, so a missing right ends the
    // test here instead of showing up as a missing row.
    ASSERT_TRUE(CImport::gib_vorgang(VORGANG_DB_SPEICHERN));
    ASSERT_TRUE(CImport::gib_vorgang(VORGANG_DB_EINLESEN));
    TestLog log;
    CImport::ExpDB(&log);
    EXPECT_GT(n->fiddatenbank, 0);
    EXPECT_EQ(lese_test_zeilen(qdb(), QStringLiteral("SELECT netzid FROM %1").arg(tabelle(edbt_netze))).size(), 1u);
}

// Operator, number and year are equal, so the voltage group alone keeps the three networks apart.
// If it were left out of the key, they would merge, and the faults, which also share their number,
// would end up at one network.
TEST_P(DatenbankLaden, NetzeEinerNummerBleibenJeSpannungsgruppeGetrennt)
{
    // One operator, number and year in three voltage groups with their own
    // star points, each with a stored fault of the same number.
    const int gruppen[] = {0, 1, 2};
    const auto schluessel_von = [](int gruppe, int sternpunkt) {
        CSchluessel k = schluessel("N", 1);
        k.spgruppe = static_cast<ESpannungsgruppe>(gruppe);
        k.sternpunkt = static_cast<ESternpunkt>(sternpunkt);
        return k;
    };
    for (int g : gruppen) {
        // The star point is the group plus 1, so the networks have 1, 2 and 3 and each can be
        // recognised after the load.
        auto n = CGGDatensaetze::neuesNetz(schluessel_von(g, g + 1));
        ASSERT_TRUE(n);
        n->fschema = 1;
        ASSERT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(n->schluessel);
        st->setze_gg(n);
        st->setze_o(CQString("S1"));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        // The fault is entered in the global list before it is stored, and it carries both the key
        // and the network itself, since the load has to restore that link from the database.
        gib_alle_stoerungen().push_back(st);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    leere_speicher();

    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.zeilen.join('\n').toStdString();
    ASSERT_EQ(gib_netzliste().size(), 3u);
    EXPECT_EQ(gib_netz_index().size(), 3u);
    ASSERT_EQ(gib_alle_stoerungen().size(), 3u);
    for (int g : gruppen) {
        // Found by the key of its group, whatever the star point asked.
        const auto netz = gib_netz_zu_schluessel(schluessel_von(g, 4));
        ASSERT_TRUE(netz) << g;
        EXPECT_EQ(static_cast<int>(netz->schluessel.spgruppe), g);
        EXPECT_EQ(static_cast<int>(netz->schluessel.sternpunkt), g + 1);
        // Compared by pointer: exactly one fault must hang on the very network object in the
        // store, not on an equal copy.
        EXPECT_EQ(std::count_if(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(),
                                [&](const CStoerung* st) { return st->gib_gg().get() == netz.get(); }),
                  1)
            << g;
    }

    // Saved again: still one row each.
    TestLog speichern;
    // The loaded networks and faults know their rows, so a save updates them. If they were taken
    // for new, there would be six rows instead of three.
    CImport::ExpDB(&speichern);
    EXPECT_EQ(lese_test_zeilen(qdb(), QStringLiteral("SELECT netzid FROM %1").arg(tabelle(edbt_netze))).size(), 3u);
    EXPECT_EQ(lese_test_zeilen(qdb(), QStringLiteral("SELECT stid FROM %1").arg(tabelle(e_t_stoerungen))).size(),
              3u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DatenbankLaden,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

// Without the database object: a failure in the job's log, not only in the
// log category.
TEST(DatenbankLadenOhneDatenbank, FehlerImJobprotokoll)
{
    // The tests before must have removed their database object, otherwise the load would find a
    // connection.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    CBVLogSammler sammler;
    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.hat(QStringLiteral("Datenbank NICHT verbunden !")));
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Datenbank NICHT verbunden !"), 300));

    // The server's loader: the log category only.
    CBVLogSammler server;
    CImport::ImportDB(nullptr, als_fehler);
    EXPECT_TRUE(server.enthaelt(QStringLiteral("Datenbank NICHT verbunden !"), 300));

    EXPECT_EQ(CImport::lese_netzentgeltfaktoren(),
              CQString("lese_netzentgeltfaktoren: Fehler: Datenbank ist nicht verbunden!"));
    EXPECT_EQ(CImport::Imp_Montearisierung(), CQString("Imp_Montearisierung: Fehler: Datenbank ist nicht verbunden!"));

    // A cancelled job does nothing at all.
    TestLog abbruch;
    // Cancelled before the start, so not even the message about the missing connection is written.
    abbruch.setze_abbruch();
    CImport::ImportDB(&abbruch, als_fehler);
    EXPECT_TRUE(abbruch.zeilen.isEmpty());
}

}  // namespace

namespace {

// A client whose user belongs to no group under the user administration
// reads nothing.
TEST(DatenbankLadenOhneDatenbank, ClientOhneGruppe)
{
    // Mode, user administration and group are global, so their old values are taken first and put
    // back after the load.
    CSessionVars& sv = CSessionVars::gib_instanz();
    const int modus = sv.gib_modus();
    const bool benutzerverwaltung = mit_benutzerverwaltung();
    sv.setze_modus_wert(2);
    setze_mit_benutzerverwaltung(true);
    const int gruppe = CUserMan::gib_meine_gruppenid();
    // The setter takes an unsigned value, so -1 has to be cast; the getter gives it back as -1,
    // the value for no group.
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
    TestLog log;
    bool als_fehler = false;
    CImport::ImportDB(&log, als_fehler);
    // Asked while the group is still changed but checked after everything is restored, because a
    // failing ASSERT leaves the test at once and would skip the restoring.
    const bool ohne_gruppe = CUserMan::gib_meine_gruppenid() == -1;
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(gruppe));
    setze_mit_benutzerverwaltung(benutzerverwaltung);
    sv.setze_modus_wert(modus);
    ASSERT_TRUE(ohne_gruppe);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.hat(QStringLiteral("Der Anwender besitzt keine Zugriffsrechte !!")));
    // There is no database here either, so the absence of this message shows that the rights are
    // checked before the connection.
    EXPECT_FALSE(log.hat(QStringLiteral("Datenbank NICHT verbunden !")));
}

}  // namespace
