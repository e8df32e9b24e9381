// The user-management database object: identifiers, description file,
// per-thread connections, table check and creation, the SQL listing and the
// small helpers.

#include "users/db/cbvdatabase.h"
#include "users/db/cbvsqlthread.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextEdit>
#include <QThread>

#include <map>
#include <set>
#include <thread>
#include <vector>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestDatenbank;
using orvesta::test::CBVTextLog;

namespace {

// The same value is checked against gib_unbekannt_id() in NamenUndNummern, so changing the
// "unknown" number in the database object makes the tests here fail until this constant follows.
constexpr unsigned int kNicht = 99999999;

// Qt keeps connection names in one process-wide registry. Comparing this list before and after a
// piece of work therefore shows connections that a thread left behind. Only names with the prefix
// "BV-DB_" count; a connection made under another name, such as "BV_setze_test", does not appear.
QStringList bv_verbindungsnamen()
{
    return QSqlDatabase::connectionNames().filter(QRegularExpression(QStringLiteral("^BV-DB_")));
}

// Runs f on a new QThread and waits for its end.
template <class F>
void auf_qthread(F f)
{
    // The object from QThread::create() belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QThread> thread(QThread::create(f));
    thread->start();
    // Once wait() has returned true, f has ended, so callers may read variables captured by
    // reference without a lock. A failed assertion leaves only this helper; the calling test goes
    // on with its next line.
    ASSERT_TRUE(thread->wait(30000));
}

// SQLite and MariaDB; MariaDB is skipped when no test server runs.
class MitDatenbank : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CBVTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // With false the database has a description but no tables yet, which
        // TabellenAnlegenUndPruefen relies on when it expects the first tabellen_anlegen() to
        // create them.
        fdb = std::make_unique<CBVTestDatenbank>(GetParam(), false);
        ASSERT_NE(fdb->bv(), nullptr) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->bv()->hat_beschreibung());
    }
    // Runs after a skipped SetUp() too, where fdb is still null and reset() does nothing.
    // Otherwise the database goes while fboxen still exists, the same order in which the two
    // members would be destroyed.
    void TearDown() override { fdb.reset(); }

    QStringList tabellen() const { return fdb->db()->gib_qsqldatabase().tables(); }
    // Compared without regard to case because a database server may report table names in another
    // case than the one they were created with.
    bool hat_tabelle(const QString& name) const
    {
        return tabellen().contains(name, Qt::CaseInsensitive);
    }

    CBoxSchliesser fboxen;
    std::unique_ptr<CBVTestDatenbank> fdb;
};

}  // namespace

// --- Identifiers and description file

TEST(BVBezeichner, NamenUndNummern)
{
    // Pairs of name and expected number. The lookup is exact: upper case, a trailing blank and the
    // empty name are all unknown. The spelling "e_ac_s_rigth" is the valid one, while
    // "e_ac_s_right" is expected to be unknown. Number 103 occurs twice, for e_ws_i_webport and
    // e_pr_v_datum, so a column number is unique only together with its table.
    const std::vector<std::pair<const char*, unsigned int>> faelle = {
        {"e_t_groups", 0},       {"e_t_user", 1},          {"e_t_webblock", 9},
        {"e_gr_r_id", 10},       {"e_pr_r_id", 15},        {"e_us_s_username", 34},
        {"e_ac_s_rigth", 53},    {"ei_mt_i_rid", 80},      {"e_ws_i_webport", 103},
        {"e_pr_v_datum", 103},   {"e_wb_s_weburl", 113},   {"E_T_GROUPS", kNicht},
        {"E_US_S_USERNAME", kNicht}, {"e_ac_s_right", kNicht}, {"", kNicht},
        {"e_t_groups ", kNicht},
    };
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    for (const auto& f : faelle) {
        // The free function and the method of the database object must agree for every case.
        EXPECT_EQ(gib_bv_bezeichner(QString::fromUtf8(f.first)), f.second) << f.first;
        EXPECT_EQ(db.bv()->gib_enum_id(CQString(f.first)), f.second) << f.first;
    }
    EXPECT_EQ(db.bv()->gib_unbekannt_id(), kNicht);
}

// The description file of the installation maps every identifier to its table.
TEST(BVBezeichner, BeschreibungsdateiVollstaendig)
{
    // Table number mapped to its column numbers in the order of the description file. The lists
    // are compared as vectors, so a column added to the file must be added here at the same
    // position, and the ID column must stay first.
    const std::map<unsigned int, std::vector<unsigned int>> soll = {
        {e_t_groups, {e_gr_r_id, e_gr_s_grpname, e_gr_s_bezirk, e_gr_s_telefon}},
        {e_t_user, {e_us_r_id, e_us_g_ggid, e_us_b_lock, e_us_v_login, e_us_v_logoff,
                    e_us_s_username, e_us_s_kennwort, e_us_s_right, e_us_s_userlang,
                    e_us_s_abteilung, e_us_s_telefon, e_us_s_telefax, e_us_s_email, e_us_b_zevav,
                    e_us_b_gas, e_us_b_wasser, e_us_b_fernwaerme, e_us_b_abwasser,
                    e_us_s_hostname, e_us_s_bemerkung}},
        {e_t_access, {e_ac_r_id, e_ac_g_ggid, e_ac_g_netid, e_ac_e_typ, e_ac_s_rigth}},
        {e_t_einstellungen, {e_ei_r_id, e_ei_s_para, e_ei_s_wert, e_ei_b_fest}},
        {e_t_einstellungen_vorl, {e_ev_r_id, e_ev_s_para, e_ev_s_wert, e_ev_b_fest}},
        {e_t_mitarbeiter, {ei_mt_i_rid, ei_mt_s_personalnr, ei_mt_s_titel, ei_mt_s_vorname,
                           ei_mt_s_nachname, ei_mt_s_telefon, ei_mt_s_organisation,
                           ei_mt_s_kostenstelle, ei_mt_s_firma, ei_mt_s_email}},
        {e_t_websession, {e_ws_i_rid, e_ws_s_webip, e_ws_s_user, e_ws_v_login, e_ws_v_lastac,
                          e_ws_v_logoff, e_ws_s_status, e_ws_i_webport, e_ws_s_token}},
        {e_t_webconfig, {e_wc_i_rid, e_wc_s_user, e_wc_e_etypa, e_wc_s_config, e_wc_s_spalten,
                         e_wc_s_export}},
        {e_t_protokoll, {e_pr_r_id, e_pr_v_datum, e_pr_s_modus, e_pr_s_aktion, e_pr_s_nummer,
                         e_pr_s_netz, e_pr_s_user, e_pr_s_status}},
        {e_t_webblock, {e_wb_i_rid, e_wb_s_webip, e_wb_v_webdate, e_wb_s_weburl}},
    };
    CBVLogSammler log;
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_TRUE(db.bv() && db.bv()->hat_beschreibung()) << db.gib_fehler().toStdString();
    // An empty notice means that the version number of the file was accepted; compare
    // FehlendeDateiUndFalscheVersion, where a wrong one leaves a text here.
    EXPECT_EQ(db.bv()->gib_hinweis(), QString());
    EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.alles().toStdString();

    const auto beschreibung = db.bv()->gib_beschreibung();
    // The loop below only looks up the expected tables, so this comparison is what catches an
    // additional table in the file.
    ASSERT_EQ(beschreibung->gib_tabellen().size(), soll.size());
    std::set<QString> tabellennamen;
    for (const auto& [tabelle, spalten] : soll) {
        const CDBTabelle* t = db.bv()->gib_tabelle(tabelle);
        ASSERT_NE(t, nullptr) << tabelle;
        // Names are collected in lower case so that two tables differing only in case count as one
        // and make the size check after the loop fail.
        tabellennamen.insert(db.bv()->gib_tabellenname(tabelle).toLower());
        // Equality covers content and order: swapping two columns in the file fails here although
        // none is missing.
        EXPECT_EQ(t->gib_enumeratoren(), spalten) << tabelle;
        EXPECT_EQ(t->gib_id_spalte(), spalten.front()) << tabelle;
        std::set<QString> namen;
        for (unsigned int s : spalten) {
            const CQString name = t->gib_spaltenname(s);
            // Only plain lower-case names pass: a leading digit, a blank or an upper-case letter
            // is refused. The number printed on failure is the column identifier.
            EXPECT_TRUE(QRegularExpression("^[a-z_][a-z0-9_]*$").match(name).hasMatch()) << s;
            namen.insert(name.toLower());
        }
        // A set drops duplicates, so for e_t_user it must still hold 20 names; 19 would mean that
        // two columns share one name.
        EXPECT_EQ(namen.size(), spalten.size()) << "doppelte Spaltennamen in " << tabelle;
    }
    EXPECT_EQ(tabellennamen.size(), soll.size());
    EXPECT_EQ(tabellennamen.count("ux_sperrejahre"), 0u);
}

// Works on the description file in the current directory: first with a changed version, then with
// the file removed. The original text is read before the first change because the end of the test
// writes it back.
TEST(BVBeschreibung, FehlendeDateiUndFalscheVersion)
{
    CBoxSchliesser boxen;
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    const QString pfad = QDir::current().absoluteFilePath(BV_BESCHREIBUNGSDATEI);
    const QString inhalt = QString::fromStdString(orvesta::test::lese_datei(pfad.toStdString()));

    // Wrong version: the notice is shown, the description is used.
    QString falsch = inhalt;
    // If the file ever moves on from version 003, replace() finds nothing, the text stays as it
    // is, and the expectations about the notice fail. The expected texts below must then be
    // changed along with this line.
    falsch.replace(QStringLiteral("versionsnummer;003"), QStringLiteral("versionsnummer;002"));
    orvesta::test::schreibe_datei(pfad.toStdString(), falsch.toStdString());
    EXPECT_TRUE(db.bv()->lese_datenbankbeschreibung());
    EXPECT_TRUE(db.bv()->hat_beschreibung());
    EXPECT_TRUE(db.bv()->gib_hinweis().startsWith("Falsche Versionsnummer '002' (Soll 003)"));
    // Asserted rather than expected, since the next lines read element 0 of the recorded boxes.
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].contains("Falsche Versionsnummer"));
    EXPECT_EQ(boxen.titel()[0], "Orvesta");

    // Missing file: no description, nothing open.
    ASSERT_TRUE(QFile::remove(pfad));
    CBVLogSammler log;
    EXPECT_FALSE(db.bv()->lese_datenbankbeschreibung());
    // A failed reading must also discard the description loaded before; keeping the old one would
    // make this true.
    EXPECT_FALSE(db.bv()->hat_beschreibung());
    // The connection itself was not touched. Being open needs a description as well, and the
    // record count answers -1, which differs from the 0 of an empty table.
    EXPECT_FALSE(ist_bv_datenbank_offen());
    EXPECT_EQ(gib_bv_anzahl_records(e_t_user), -1);
    EXPECT_FALSE(db.bv()->tabellen_anlegen(nullptr));
    EXPECT_TRUE(log.enthaelt("Datei nicht gefunden")) << log.alles().toStdString();
    orvesta::test::schreibe_datei(pfad.toStdString(), inhalt.toStdString());
}

// --- Helpers without an instance

TEST(BVHilfen, OhneInstanz)
{
    // Precondition of the whole test: tests that ran earlier in this process must have left no
    // database object registered.
    ASSERT_EQ(gib_bv_datenbank(), nullptr);
    CBoxSchliesser boxen;
    EXPECT_FALSE(ist_bv_datenbank_offen());
    EXPECT_EQ(gib_bv_anzahl_records(e_t_user), -1);
    // The argument decides whether the user is told. The silent call comes first because the
    // recorded boxes add up, so a box from it would still be seen as not belonging there.
    EXPECT_FALSE(pruefe_bv_verbindung(false));
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_FALSE(pruefe_bv_verbindung(true));
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte()[0], QString::fromUtf8("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
}

// Without user management everybody is an administrator, whatever the flag says; with it the
// session flag "CUserMan/b_admin" decides. The three checks go through false/off, false/on and
// true/on.
TEST(BVHilfen, Administrator)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    // The session object is shared by the whole process, so the mode and the user-management
    // switch are saved here and put back at the end.
    const int alter_modus = sv.gib_modus();
    const bool alte_bv = mit_benutzerverwaltung();
    // The mode stays the same for all three checks, so that only the two switches can change the
    // result.
    sv.setze_modus_wert(2);

    sv.setze_bool(QStringLiteral("CUserMan/b_admin"), false);
    setze_mit_benutzerverwaltung(false);
    EXPECT_TRUE(ist_administrator());
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(ist_administrator());
    sv.setze_bool(QStringLiteral("CUserMan/b_admin"), true);
    EXPECT_TRUE(ist_administrator());

    sv.setze_bool(QStringLiteral("CUserMan/b_admin"), false);
    setze_mit_benutzerverwaltung(alte_bv);
    sv.setze_modus_wert(alter_modus);
}

// The DB password keeps its coded form; a plain stored value is taken as is.
TEST(BVHilfen, PasswortBleibtVerschluesselt)
{
    // The settings have to be registered before the password can be stored under its key and read
    // back.
    registriere_anwendung_einstellungen();
    // The quote and the backslash are characters that a careless coding or quoting step would
    // alter, so the round trip has to return them unchanged.
    setze_bv_passwort(CQString("Ge'heim\\1"));
    const CQString gespeichert = gib_text_einstellung("/BV-DB/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    // Checks the stored text and not the getter: gib_bv_passwort() decodes and would hide a value
    // that was stored in plain form.
    EXPECT_FALSE(gespeichert.contains("Ge'heim"));
    EXPECT_EQ(gib_bv_passwort(), QString("Ge'heim\\1"));

    // Writes past setze_bv_passwort(), as if the value had been entered in the settings by hand.
    // The getter must recognise that it is not coded and return it as it stands.
    setze_einstellung_wert("/BV-DB/DB-Passwort", CQString("klartext!"));
    EXPECT_EQ(gib_bv_passwort(), QString("klartext!"));
    setze_bv_passwort(CQString());
    EXPECT_EQ(gib_bv_passwort(), QString());
}

// --- Connections per thread

TEST(BVVerbindungen, JeThreadEigeneUndAufgeraeumt)
{
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, true);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    CBVDataBase* bv = db.bv();
    CCDataBase* haupt = bv->gib_ccdb();
    EXPECT_EQ(bv->gib_ccdb(), haupt);
    // Taken after the main thread has its connection, so whatever that one is called, it stands in
    // both lists and cancels out.
    const QStringList vorher = bv_verbindungsnamen();

    CCDataBase* im_thread = nullptr;
    CCDataBase* zweimal = nullptr;
    QString name;
    bool offen = false;
    // Starts at -2 because -1 means "not open" and 0 is the expected count; a lambda that never
    // ran cannot be mistaken for either.
    int anzahl = -2;
    auf_qthread([&]() {
        im_thread = bv->gib_ccdb();
        zweimal = bv->gib_ccdb();
        // The name is copied inside the thread. After the thread has ended the connection no
        // longer exists, so outside only the pointer values are compared and nothing is read
        // through them.
        name = im_thread->gib_verbindungsname();
        // The free functions take no connection and work with that of the calling thread, so they
        // have to be called in here to test the thread's own one.
        offen = ist_bv_datenbank_offen();
        anzahl = gib_bv_anzahl_records(e_t_user);
    });
    // haupt is still alive, so the new connection cannot have received the same address by chance.
    EXPECT_NE(im_thread, haupt);
    EXPECT_EQ(im_thread, zweimal);
    EXPECT_TRUE(QRegularExpression("^BV-DB_[0-9a-f]{8}$").match(name).hasMatch()) << name.toStdString();
    EXPECT_TRUE(offen);
    // The tables exist but hold no user, hence 0 and not -1.
    EXPECT_EQ(anzahl, 0);
    // The ended thread's connection is gone; the main thread's stays.
    EXPECT_EQ(bv_verbindungsnamen(), vorher);
    EXPECT_FALSE(QSqlDatabase::contains(name));
    // The end of another thread must not remove or close the connection of this one.
    EXPECT_EQ(bv->gib_ccdb(), haupt);
    EXPECT_TRUE(haupt->ist_offen());

    // A thread not started by Qt is cleaned up the same way.
    std::thread fremd([&]() {
        name = bv->gib_ccdb()->gib_verbindungsname();
        offen = bv->gib_ccdb()->ist_offen();
    });
    // The registry is checked directly after join(), with no event loop in between. The cleanup
    // therefore has to be finished when the thread ends and may not wait for a queued signal.
    fremd.join();
    EXPECT_TRUE(offen);
    EXPECT_FALSE(QSqlDatabase::contains(name));

    // Many short threads leave nothing behind.
    for (int i = 0; i < 5; ++i)
        auf_qthread([&]() { bv->gib_ccdb(); });
    EXPECT_EQ(bv_verbindungsnamen(), vorher);
}

TEST(BVVerbindungen, SetzeUndEntferne)
{
    // Follows a connection handed in from outside: it replaces the thread's own one, is removed
    // again, and is then followed by a newly made one.
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    CBVDataBase* bv = db.bv();
    // Makes sure that this thread already has a connection, so that setze_ccdb() has to replace
    // one instead of filling an empty place.
    CCDataBase* erste = bv->gib_ccdb();
    CCDataBase* neu = erzeuge_bv_verbindung(CQString("BV_setze_test"));
    QString fehler;
    ASSERT_TRUE(neu->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    // From here on the database object manages neu. The test never deletes it, and entferne_ccdb()
    // is expected to take it out of Qt's registry.
    bv->setze_ccdb(neu);
    EXPECT_EQ(bv->gib_ccdb(), neu);
    // neu was created while erste still existed, so different addresses are certain even if erste
    // has been deleted since.
    EXPECT_NE(neu, erste);
    bv->entferne_ccdb();
    // Asked before the next gib_ccdb(), which would create a connection again; hat_ccdb() itself
    // only looks.
    EXPECT_FALSE(bv->hat_ccdb());
    EXPECT_FALSE(QSqlDatabase::contains("BV_setze_test"));
    // The next use makes a fresh one from the template.
    CCDataBase* wieder = bv->gib_ccdb();
    ASSERT_NE(wieder, nullptr);
    EXPECT_TRUE(wieder->ist_offen());
    // The name proves that the connection is new. Comparing the address with neu would prove
    // nothing, because freed memory may be handed out again.
    EXPECT_TRUE(wieder->gib_verbindungsname().startsWith("BV-DB_"));
}

// A thread whose connection cannot be opened keeps it (logged once) and
// sees the database as not open.
TEST(BVVerbindungen, OeffnenScheitertImThread)
{
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, true);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    const CQString alt = gib_text_einstellung("/BV-DB/DB-Name");
    // SQLite creates a missing file but not a missing directory, so opening under this path is
    // sure to fail.
    setze_einstellung_wert("/BV-DB/DB-Name", CQString("/gibt/es/nicht/bv.sqlite"));
    // A new object takes the template from the settings of now.
    CCDataBase* haupt = erzeuge_bv_verbindung(CQString("BV_scheitert_haupt"));
    QString fehler;
    // The connection was created from the settings and so carries the bad path. It gets the valid
    // name before it is opened, so the main thread works while the template keeps the bad one.
    haupt->setze_datenbankname(alt);
    ASSERT_TRUE(haupt->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    setze_bv_datenbank(new CBVDataBase(haupt));
    // The new object starts without a description, and without one the database would count as not
    // open even on the main thread.
    ASSERT_TRUE(gib_bv_datenbank()->lese_datenbankbeschreibung());

    CBVLogSammler log;
    // Both flags start with the opposite of the expected value, so a lambda that did not run fails
    // the test.
    bool offen = true;
    bool gleich = false;
    auf_qthread([&]() {
        CCDataBase* erste = gib_bv_datenbank()->gib_ccdb();
        offen = ist_bv_datenbank_offen();
        // The failed connection must be kept. Discarding it would mean a new attempt, and a new
        // log line, with each call.
        gleich = gib_bv_datenbank()->gib_ccdb() == erste;
    });
    EXPECT_FALSE(offen);
    EXPECT_TRUE(gleich);
    // gib_ccdb() is called twice in the thread, yet one line with this prefix is allowed.
    EXPECT_EQ(log.zeilen(300).filter("CBVDataBase::gib_ccdb(): ").size(), 1) << log.alles().toStdString();
    // The failure stays with its thread; the main connection was opened with the valid name.
    EXPECT_TRUE(ist_bv_datenbank_offen());
    setze_einstellung_wert("/BV-DB/DB-Name", alt);
}

// The SSL settings reach the template and every thread's connection.
TEST(BVVerbindungen, SslEinstellungenErreichenJedeVerbindung)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    const std::string ca = verz.pfad("ca.pem");
    const std::string cert = verz.pfad("cert.pem");
    const std::string key = verz.pfad("key.pem");
    for (const std::string& p : {ca, cert, key})
        orvesta::test::schreibe_datei(p, "-----BEGIN-----\n");
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    // The values are set before the connections below are created, because a connection takes its
    // SSL paths from the settings at that moment.
    setze_einstellung_wert("/BV-DB/DB-SSL-CA", CQString(ca));
    setze_einstellung_wert("/BV-DB/DB-SSL-Cert", CQString(cert));
    setze_einstellung_wert("/BV-DB/DB-SSL-Key", CQString(key));
    setze_einstellung_wert("/BV-DB/DB-SSL-Cipher", CQString("TLS_AES_256_GCM_SHA384"));

    // An assertion inside the lambda ends only the lambda. The text in wo tells which of the
    // checked connections failed.
    auto pruefe = [&](const CCDataBase* v, const char* wo) {
        ASSERT_NE(v, nullptr) << wo;
        EXPECT_EQ(v->gib_ssl_ca(), QString::fromStdString(ca)) << wo;
        EXPECT_EQ(v->gib_ssl_cert(), QString::fromStdString(cert)) << wo;
        EXPECT_EQ(v->gib_ssl_key(), QString::fromStdString(key)) << wo;
    };
    // The connection is given back through loesche_verbindung and not by a plain delete, so the
    // unique_ptr carries that function as its deleter.
    std::unique_ptr<CCDataBase, void (*)(CCDataBase*)> verbindung(
        erzeuge_bv_verbindung(CQString("BV_ssl_test")), loesche_verbindung);
    pruefe(verbindung.get(), "Verbindungsschritt");

    {
        // The inner block ends the life of this object before the SSL settings are emptied below.
        CBVDataBase neu(erzeuge_bv_verbindung(CQString("BV_ssl_test2")));
        pruefe(neu.gib_vorlage(), "Vorlage");
        CCDataBase* im_thread_ca = nullptr;
        QString ca_im_thread, cert_im_thread;
        auf_qthread([&]() {
            im_thread_ca = neu.gib_ccdb();
            // The paths are copied while the thread runs, since its connection ends with it.
            ca_im_thread = im_thread_ca->gib_ssl_ca();
            cert_im_thread = im_thread_ca->gib_ssl_cert();
        });
        EXPECT_EQ(ca_im_thread, QString::fromStdString(ca));
        EXPECT_EQ(cert_im_thread, QString::fromStdString(cert));
        neu.entferne_ccdb();
    }
    // Emptied again so that connections of later tests are not set up with these temporary files.
    for (const char* k : {"/BV-DB/DB-SSL-CA", "/BV-DB/DB-SSL-Cert", "/BV-DB/DB-SSL-Key",
                          "/BV-DB/DB-SSL-Cipher"})
        setze_einstellung_wert(k, CQString());
}

// --- Tables

TEST_P(MitDatenbank, TabellenAnlegenUndPruefen)
{
    CBVDataBase* bv = fdb->bv();
    CBVLogSammler log;
    // Empty database: every table is created with all its columns; creating
    // counts as a problem and the missing-tables notice is given once.
    EXPECT_TRUE(bv->tabellen_anlegen(nullptr));
    // Runs over the tables of the description and not over a fixed list, so a new table is covered
    // without a change here.
    for (unsigned int t : bv->gib_beschreibung()->gib_tabellen())
        EXPECT_TRUE(hat_tabelle(bv->gib_tabellenname(t))) << t;
    EXPECT_EQ(log.zeilen(300).count("Fehlende Orvesta Datenbank Tabellen (Anwenderverwaltung)!"), 1)
        << log.alles().toStdString();
    EXPECT_EQ(gib_bv_anzahl_records(e_t_user), 0);
    EXPECT_TRUE(ist_bv_datenbank_offen());

    // The switch is static and therefore holds for all database objects of the process; the last
    // line of the test turns it off again.
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    // The old entry shows that the check empties the list before it adds its own messages.
    QStringList fehler{"alt"};
    EXPECT_TRUE(bv->pruefe_alle_tabellen(fehler));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();

    // A second run finds everything and changes nothing.
    EXPECT_FALSE(bv->tabellen_anlegen(nullptr));

    // A missing column: not touched by the creation step, added by the check.
    const QString user = bv->gib_tabellenname(e_t_user);
    const QString bemerkung = bv->gib_spaltenname(e_t_user, e_us_s_bemerkung);
    fdb->sql(QStringLiteral("DROP TABLE %1").arg(user));
    // Recreates the user table with only the ID and the user name, so every other described
    // column, e_us_s_bemerkung among them, is missing.
    fdb->sql(QStringLiteral("CREATE TABLE %1 (%2 INT, %3 VARCHAR(40))")
                 .arg(user, bv->gib_spaltenname(e_t_user, e_us_r_id),
                      bv->gib_spaltenname(e_t_user, e_us_s_username)));
    // Creation looks only at whether the table exists. This one does, so there is nothing to do
    // and the result is false.
    EXPECT_FALSE(bv->tabellen_anlegen(nullptr));
    EXPECT_FALSE(fdb->db()->hat_spalte(CQString(user), CQString(bemerkung)));
    // The result is not checked here; what counts is that the column exists afterwards.
    bv->pruefe_alle_tabellen(fehler);
    EXPECT_TRUE(fdb->db()->hat_spalte(CQString(user), CQString(bemerkung)));

    // With the automatic check off nothing is looked at.
    CBVDataBase::setze_automatische_tabellenpruefung(false);
    fdb->sql(QStringLiteral("DROP TABLE %1").arg(bv->gib_tabellenname(e_t_webblock)));
    // True although a table was just dropped: with the switch off the check reports success
    // without looking.
    EXPECT_TRUE(bv->pruefe_alle_tabellen(fehler));
    EXPECT_FALSE(hat_tabelle(bv->gib_tabellenname(e_t_webblock)));
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    // Same database state as before, only the switch differs. A missing table is reported as an
    // error, whereas the missing column above was added.
    EXPECT_FALSE(bv->pruefe_alle_tabellen(fehler));
    EXPECT_EQ(fehler.filter("Fehlende Tabelle").size(), 1) << fehler.join('\n').toStdString();
    CBVDataBase::setze_automatische_tabellenpruefung(false);
}

// Names of a description go into SQL text only when they are plain names.
TEST_P(MitDatenbank, UnzulaessigerTabellennameWirdNichtAusgefuehrt)
{
    CBVDataBase* bv = fdb->bv();
    // A table that no description knows. It serves as a marker: if the text in the table name
    // below were executed, it would be gone.
    fdb->sql(QStringLiteral("CREATE TABLE bv_opfer (id INT)"));
    auto beschreibung = std::make_shared<CDBDatenstruktur>(CQString(), CQString("003"), bv);
    // Put into CREATE TABLE as it stands, this name would close the statement after its own column
    // list, append a DROP TABLE for bv_opfer and turn the rest into a comment.
    CDBTabelle* boese = beschreibung->neue_tabelle(e_t_groups, CQString("x (id INT); DROP TABLE bv_opfer; --"));
    // The column is complete with type and name, so the table name is the only reason left for
    // refusing this table.
    boese->neue_spalte(e_gr_r_id, CQString("e_gr_r_id"));
    boese->setze_datentyp(e_gr_r_id, QStringLiteral("r"));
    boese->setze_spaltenname(e_gr_r_id, CQString("id"));
    // The opposite case: a plain table name, but no ID column. It must not be created and gets its
    // own message.
    CDBTabelle* ohne_id = beschreibung->neue_tabelle(e_t_access, CQString("bv_ohne_id"));
    ohne_id->neue_spalte(e_ac_s_rigth, CQString("e_ac_s_rigth"));
    ohne_id->setze_datentyp(e_ac_s_rigth, QStringLiteral("s"));
    ohne_id->setze_spaltenname(e_ac_s_rigth, CQString("recht"));
    bv->setze_datenstruktur(beschreibung);

    CBVLogSammler log;
    // True here means that there was a problem, not that a table was created.
    EXPECT_TRUE(bv->tabellen_anlegen(nullptr));
    EXPECT_TRUE(hat_tabelle("bv_opfer"));
    EXPECT_FALSE(hat_tabelle("bv_ohne_id"));
    EXPECT_TRUE(log.enthaelt("Tabelle 'bv_ohne_id' fehlende Definition der Spalte 'ID'", 300));
    EXPECT_TRUE(log.enthaelt("Fehler beim Erzeugen der Tabelle", 300));
    // Removed by hand, because bv_opfer belongs to no description.
    fdb->sql(QStringLiteral("DROP TABLE bv_opfer"));
}

TEST_P(MitDatenbank, SqlAuflistung)
{
    CBVDataBase* bv = fdb->bv();
    CBVTextLog log;
    bv->schreibe_sql_befehle(&log, CQString("Titelzeile"));
    const QStringList z = log.zeilen();
    // Six is the smallest complete listing: three head lines, one statement and two closing lines.
    // The assertion also guards the index access from both ends.
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z[0], "-- REM Titelzeile");
    const QString art = GetParam() == CBVTestDatenbank::SQLite ? "SQLite (Version 3 und neuer)"
                                                               : "MySQL (4 und höher)";
    // The blank after the database kind belongs to the expected line.
    EXPECT_EQ(z[1], QStringLiteral("-- REM Art der Datenbank: %1 ").arg(art));
    EXPECT_EQ(z[2], "-- REM");
    EXPECT_EQ(z[z.size() - 1], "-- REM");
    EXPECT_EQ(z[z.size() - 2], "-- REM");
    // One statement for each of the ten tables that BeschreibungsdateiVollstaendig lists; a new
    // table changes both places.
    EXPECT_EQ(z.filter(QRegularExpression("^CREATE TABLE ")).size(), 10);
    // The whole line must match, so CREATE TABLE holds the ID column alone. For SQLite it ends in
    // "INTEGER PRIMARY KEY);", for MariaDB in "INT);".
    EXPECT_TRUE(z.contains(QStringLiteral("CREATE TABLE %1 (%2%3);")
                               .arg(bv->gib_tabellenname(e_t_user), bv->gib_spaltenname(e_t_user, e_us_r_id),
                                    GetParam() == CBVTestDatenbank::SQLite ? " INTEGER PRIMARY KEY" : " INT")))
        << z.join('\n').toStdString();
    // Listing only: nothing was created.
    EXPECT_FALSE(hat_tabelle(bv->gib_tabellenname(e_t_user)));
}

// Each TEST_P of this fixture runs once per database kind; bv_art_name supplies the name shown for
// the run.
INSTANTIATE_TEST_SUITE_P(Datenbanken, MitDatenbank,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB),
                         orvesta::test::bv_art_name);

TEST(BVSqlAuflistung, OhneVerbindungUndOhneBeschreibung)
{
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    // The description cannot be read on the job's thread: only the frame.
    const QString pfad = QDir::current().absoluteFilePath(BV_BESCHREIBUNGSDATEI);
    const std::string inhalt = orvesta::test::lese_datei(pfad.toStdString());
    // Both steps are needed: the description in memory is dropped here and the file is removed
    // next, so it cannot be read again either.
    db.bv()->setze_datenstruktur(nullptr);
    ASSERT_TRUE(QFile::remove(pfad));
    CBVTextLog log;
    db.bv()->schreibe_sql_befehle(&log, CQString("T"));
    // The line with the database kind is missing as well, so the frame has three lines here.
    EXPECT_EQ(log.zeilen(), QStringList({"-- REM T", "-- REM", "-- REM"}));
    orvesta::test::schreibe_datei(pfad.toStdString(), inhalt);
}

// The listing dialog runs the job on its own thread, whose connection goes
// with it.
TEST(BVSqlAuflistung, Dialog)
{
    // Checks the dialog from start to end without showing it to a user: title, text, the wish to
    // stay open, and the removal of the thread's connection.
    CBVTestDatenbank db(CBVTestDatenbank::SQLite, false);
    ASSERT_NE(db.bv(), nullptr);
    const QStringList vorher = bv_verbindungsnamen();
    CBVSQLThread dialog(nullptr);
    dialog.starte_sql_auflistung(0);
    EXPECT_EQ(dialog.windowTitle(), "SQL Befehle");
    QElapsedTimer uhr;
    uhr.start();
    // The end of the job reaches the dialog through the event loop, so the test has to process
    // events instead of blocking. A null gib_thread() means finished; after 30 seconds the loop
    // gives up and the next assertion fails.
    while (dialog.gib_thread() && uhr.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(dialog.gib_thread(), nullptr);
    // One more pass handles events that were still queued when the thread pointer became null.
    QCoreApplication::processEvents();
    ASSERT_NE(dialog.ftextview, nullptr);
    const QString text = dialog.ftextview->toPlainText();
    EXPECT_TRUE(text.contains("-- REM SQL Befehle zum Erzeugen der Orvesta Benutzerverwaltungs-Tabellen"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("CREATE TABLE"));
    EXPECT_TRUE(text.contains("- Vorgang beendet -"));
    EXPECT_TRUE(dialog.ist_offen_halten());
    EXPECT_EQ(bv_verbindungsnamen(), vorher);
}
