// Structure data in the database: lock protocol, lookups, the bulk read and
// the component values, on SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "tests/users/db/bv_logsammler.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "zevav/db/datenbank_registrierung.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/struktur_db.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/struktur.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTextLog;
using orvesta::test::CZevavTestDatenbank;

// Exercises locking, lookup, bulk reading and creation of structure records by writing rows with
// plain SQL, calling CImport and reading the row or the record back. Rows live in ux_struktur,
// records in the program-wide collection CStrukturen; the database id links the two, and the
// change stamp tells whether a row is still the one that was read. This constant is the stamp
// given to rows and records alike. The closing test makes the calls with no database open.
const QDateTime kStempel(QDate(2024, 3, 5), QTime(10, 20, 30));

// Keeps shared state in order: the collection starts and ends empty, and user management is
// switched off again afterwards. The acting user is anna, and frecht sets her right.
class StrukturDb : public orvesta::test::CStromDatenbankTest {
protected:
    StrukturDb() : CStromDatenbankTest("orv_struktur") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A record left over could share its key with a row, and a repeated key ends the bulk read
        // with an exception.
        CStrukturen::loesche_alle();
    }
    void TearDown() override
    {
        CStrukturen::loesche_alle();
        setze_mit_benutzerverwaltung(false);
        CStromDatenbankTest::TearDown();
    }

    // Needs an open connection, and so do the helpers built on it.
    static QSqlQuery abfrage() { return QSqlQuery(CIDataBase::gib_datenbank()->gib_qsqldatabase()); }

    // A row; sperre and user NULL for an empty text.
    static void zeile(int rid, const QString& evu, const QString& netz, const QString& sperre = QString(),
                      const QString& user = QString(), int jahr = 2024)
    {
        QSqlQuery q = abfrage();
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ux_struktur (rid,jahr,evunummer,netz_nr,sperre,"
                                             "user_letzte_aenderung,aenderung,flaeche_ms,lv_ms,kommentar) "
                                             "VALUES (?,?,?,?,?,?,?,?,?,?)")));
        q.addBindValue(rid);
        q.addBindValue(jahr);
        q.addBindValue(evu);
        q.addBindValue(netz);
        // An empty text becomes a typed null variant, which binds SQL NULL instead of an empty
        // string.
        q.addBindValue(sperre.isEmpty() ? QVariant(QVariant::String) : QVariant(sperre));
        q.addBindValue(user.isEmpty() ? QVariant(QVariant::String) : QVariant(user));
        q.addBindValue(kStempel);
        // Fixed values that the bulk read test looks for again.
        q.addBindValue(12.5);
        q.addBindValue(7);
        q.addBindValue(QStringLiteral("Süd"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    struct SSperre {
        QString sperre;
        // A variant, so that NULL can be told from an empty name.
        QVariant user;
        QDateTime aenderung;
    };
    static SSperre sperre(int rid)
    {
        QSqlQuery q = abfrage();
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT sperre,user_letzte_aenderung,aenderung FROM ux_struktur "
                                          "WHERE rid=%1").arg(rid)));
        // The marker keeps a missing row apart from an unlocked one, whose text is empty.
        if (!q.next())
            return {QStringLiteral("<keine Zeile>"), QVariant(), QDateTime()};
        return {q.value(0).toString(), q.value(1), q.value(2).toDateTime()};
    }

    // A record of the row's id whose change stamp is the row's.
    static std::unique_ptr<CStruktur> satz(int rid)
    {
        auto s = std::make_unique<CStruktur>();
        s->setze_iddatenbank(rid);
        // Equal stamps say that the row has not changed since the record was read; a test shifts
        // this one to provoke the other case.
        s->setze_zeit(edbk_v_aenderung, CZeitVDN(kStempel));
        return s;
    }

    static CSchluessel strukturschluessel(const char* evu, const char* netz)
    {
        CSchluessel k;
        // Fits the default year of zeile().
        k.jahr = 2024;
        k.evunummer = CQString(evu);
        k.netz_nr = CQString(netz);
        return k;
    }
};

TEST_P(StrukturDb, LockNachPruefung)
{
    ASSERT_TRUE(fbereit);
    struct Fall {
        const char* name;
        const char* sperre;
        const char* user;
        bool anderer_stempel;
        bool gelockt;
        bool geaendert;
        bool nimmt_sperre;
    };
    // A set lock refuses, even when anna holds it herself. A different stamp refuses as changed if
    // the row names a last user; with no user it does not count as a change and the lock is taken.
    const Fall faelle[] = {
        {"frei ohne Benutzer", "", "", true, false, false, true},
        {"frei, gleicher Stempel", "", "bob", false, false, false, true},
        {"frei, anderer Stempel", "", "bob", true, false, true, false},
        {"leerer Text ist frei", " ", "bob", false, false, false, true},
        {"von bob gesperrt", "X", "bob", false, true, false, false},
        {"vom Anwender selbst gesperrt", "X", "anna", false, true, false, false},
    };
    int rid = 10;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++rid;
        // The id doubles as network number, so the rows 11 to 16 have different keys.
        zeile(rid, QStringLiteral("10042"), QString::number(rid), QString::fromUtf8(f.sperre).trimmed(),
              QString::fromUtf8(f.user));
        auto s = satz(rid);
        if (f.anderer_stempel)
            s->setze_zeit(edbk_v_aenderung, CZeitVDN(kStempel.addDays(-1)));
        const SSperre vorher = sperre(rid);
        // Both start true, so a false result must have been written by the call.
        bool gelockt = true, geaendert = true;
        EXPECT_EQ(CImport::lockStruktur(*s, gelockt, geaendert), CQString());
        EXPECT_EQ(gelockt, f.gelockt);
        EXPECT_EQ(geaendert, f.geaendert);
        const SSperre nachher = sperre(rid);
        if (f.nimmt_sperre) {
            EXPECT_EQ(nachher.sperre, QStringLiteral("X"));
            EXPECT_EQ(nachher.user.toString(), QStringLiteral("anna"));
            // The record takes over the stamp and user written with the lock. Otherwise anna's own
            // lock would look like a change by someone else at the next comparison.
            EXPECT_EQ(CZeitVDN(nachher.aenderung), s->gib_zeit(edbk_v_aenderung));
            EXPECT_EQ(s->gib_string(edbk_s_user_letzte_aenderung), CQString("anna"));
        } else {
            // A refusal leaves lock, user and stamp as they were.
            EXPECT_EQ(nachher.sperre, vorher.sperre);
            EXPECT_EQ(nachher.user, vorher.user);
            EXPECT_EQ(nachher.aenderung, vorher.aenderung);
        }
    }
    // No row: nothing to lock, no message.
    auto ohne = satz(999);
    bool gelockt = true, geaendert = true;
    EXPECT_EQ(CImport::lockStruktur(*ohne, gelockt, geaendert), CQString());
    EXPECT_FALSE(gelockt);
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(sperre(999).sperre, QStringLiteral("<keine Zeile>"));
}

// Unlike lockStruktur(), setzeLockStruktur() looks at the holder: a lock of another user is
// refused with a text naming the holder, while one's own passes.
TEST_P(StrukturDb, LockNimmtKeineFremdeSperre)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("bob"));
    zeile(2, QStringLiteral("10042"), QStringLiteral("2"), QStringLiteral("X"), QStringLiteral("anna"));
    auto fremd = satz(1);
    const CQString antwort = CImport::setzeLockStruktur(*fremd);
    EXPECT_TRUE(antwort.contains("bob")) << antwort.toStdString();
    EXPECT_EQ(sperre(1).user.toString(), QStringLiteral("bob"));
    // The own lock is taken again.
    auto eigen = satz(2);
    EXPECT_EQ(CImport::setzeLockStruktur(*eigen), CQString());
    EXPECT_EQ(sperre(2).sperre, QStringLiteral("X"));
    EXPECT_EQ(sperre(2).user.toString(), QStringLiteral("anna"));
}

TEST_P(StrukturDb, EntlockenNurDurchHalterOderAdministrator)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("anna"));
    zeile(2, QStringLiteral("10042"), QStringLiteral("2"), QStringLiteral("X"), QStringLiteral("bob"));
    // Right level 3: may write, is no administrator.
    setze_mit_benutzerverwaltung(true);
    frecht = 3;
    // anna holds this lock herself, so level 3 is enough.
    EXPECT_EQ(CImport::entlockeStruktur(1), CQString());
    const SSperre frei = sperre(1);
    EXPECT_NE(frei.sperre, QStringLiteral("X"));
    // Unlocking clears the user but leaves the change stamp, so a record read earlier still
    // matches the row.
    EXPECT_TRUE(frei.user.isNull());
    EXPECT_EQ(frei.aenderung, kStempel);
    EXPECT_EQ(CImport::gibStrukturGelockt(1), CQString());

    // Level 3 does not lift the lock of another user; the answer names the holder and the row
    // stays locked.
    EXPECT_TRUE(CImport::entlockeStruktur(2).contains("bob"));
    EXPECT_EQ(sperre(2).sperre, QStringLiteral("X"));
    EXPECT_EQ(CImport::gibStrukturGelockt(2), CQString("bob"));

    // Level 5 counts as administrator and may lift any holder's lock. A row that does not exist is
    // no error either.
    frecht = 5;
    EXPECT_EQ(CImport::entlockeStruktur(2), CQString());
    EXPECT_NE(sperre(2).sperre, QStringLiteral("X"));
    EXPECT_EQ(CImport::entlockeStruktur(999), CQString());
}

TEST_P(StrukturDb, SchreibenOhneRechtAbgelehnt)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"));
    zeile(2, QStringLiteral("10042"), QStringLiteral("2"), QStringLiteral("X"), QStringLiteral("anna"));
    setze_mit_benutzerverwaltung(true);
    // With right 0 the three writing calls answer with a text and change nothing. Being the holder
    // does not help: anna's own lock on row 2 stays.
    frecht = 0;
    auto s = satz(1);
    bool gelockt = false, geaendert = false;
    EXPECT_FALSE(CImport::lockStruktur(*s, gelockt, geaendert).isEmpty());
    EXPECT_FALSE(CImport::setzeLockStruktur(*s).isEmpty());
    EXPECT_FALSE(CImport::entlockeStruktur(2).isEmpty());
    EXPECT_TRUE(sperre(1).sperre.isEmpty());
    EXPECT_EQ(sperre(2).sperre, QStringLiteral("X"));
}

TEST_P(StrukturDb, SuchenNachSchluesselUndId)
{
    ASSERT_TRUE(fbereit);
    // The quote is part of the operator text and has to reach the query as data. Rows 5 and 9
    // share a key; row 12 differs by its year alone and must not be found.
    zeile(5, QStringLiteral("O'1"), QStringLiteral("3"));
    zeile(9, QStringLiteral("O'1"), QStringLiteral("3"));
    zeile(12, QStringLiteral("O'1"), QStringLiteral("3"), QString(), QString(), 2023);
    zeile(14, QStringLiteral("10042"), QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("bob"));
    // Two matching rows: the one read last.
    EXPECT_EQ(CImport::gibStrukturID(strukturschluessel("O'1", "3")), 9);
    EXPECT_EQ(CImport::gibStrukturID(strukturschluessel("O'1", "4")), -1);
    // Compared as plain text, this matches no stored operator.
    EXPECT_EQ(CImport::gibStrukturID(strukturschluessel("' OR ''='", "3")), -1);
    EXPECT_TRUE(CImport::istStrukturVorhanden(strukturschluessel("10042", "3")));
    EXPECT_FALSE(CImport::istStrukturVorhanden(strukturschluessel("10042", "9")));

    CStruktur neu(strukturschluessel("10042", "3"));
    EXPECT_TRUE(CImport::istStrukturVorhanden(neu));
    CStruktur anderer(strukturschluessel("10042", "8"));
    EXPECT_FALSE(CImport::istStrukturVorhanden(anderer));
    // A stored record is asked by its id, not by its key.
    anderer.setze_iddatenbank(12);
    // Id 12 exists, so the answer is yes although no row has the key with network 8; id 13 fits no
    // row.
    EXPECT_TRUE(CImport::istStrukturVorhanden(anderer));
    anderer.setze_iddatenbank(13);
    EXPECT_FALSE(CImport::istStrukturVorhanden(anderer));

    EXPECT_EQ(CImport::gibStrukturGelockt(14), CQString("bob"));
    EXPECT_EQ(CImport::gibStrukturGelockt(5), CQString());
    CStruktur ungespeichert;
    // A record without a database id has no row that could be locked.
    EXPECT_EQ(CImport::gibStrukturGelockt(ungespeichert), CQString());
}

TEST_P(StrukturDb, EinlesenAllerZeilen)
{
    ASSERT_TRUE(fbereit);
    zeile(3, QStringLiteral("10042"), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("bob"));
    zeile(4, QStringLiteral("10042"), QStringLiteral("2"));
    // NULL numbers have to arrive as 0.0 and 0 instead of stopping the read.
    ASSERT_TRUE(abfrage().exec(QStringLiteral("UPDATE ux_struktur SET flaeche_ms=NULL, lv_ms=NULL WHERE rid=4")));
    CBVTextLog log;
    CImport::ImpDBStruktur(&log);
    EXPECT_EQ(log.zeilen(), QStringList({"Strukturdaten einlesen  ..."}));
    EXPECT_TRUE(log.ist_fehlerfrei());
    ASSERT_EQ(CStrukturen::gib_anzahl(), 2);
    CStruktur* s = CStrukturen::suche_struktur_id(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_schluessel().netz_nr, CQString("1"));
    EXPECT_EQ(s->gib_jahr(), 2024u);
    EXPECT_EQ(s->gib_double(edbk_d_flaeche_ms, true), 12.5);
    EXPECT_EQ(s->gib_uint(edbk_i_lv_ms, true), 7);
    // The umlaut checks the character encoding on the way through the driver.
    EXPECT_EQ(s->gib_string(edbk_s_kommentar), CQString("Süd"));
    EXPECT_EQ(s->gib_string(edbk_s_user_letzte_aenderung), CQString("bob"));
    EXPECT_EQ(s->gib_zeit(edbk_v_aenderung), CZeitVDN(kStempel));
    // 'X' is no true bool value.
    EXPECT_FALSE(s->gib_bool(edbk_b_lock));
    CStruktur* leer = CStrukturen::suche_struktur_id(4);
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->gib_double(edbk_d_flaeche_ms, true), 0.0);
    EXPECT_EQ(leer->gib_uint(edbk_i_lv_ms, true), 0);
}

TEST_P(StrukturDb, DoppelterSchluesselBeendetDasEinlesen)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"));
    zeile(2, QStringLiteral("10042"), QStringLiteral("1"));
    zeile(3, QStringLiteral("10042"), QStringLiteral("2"));
    // Row 2 repeats the key of row 1 and throws. Row 1 stays in the collection and row 3 is not
    // reached, so the count is 1.
    EXPECT_THROW(CImport::ImpDBStruktur(nullptr), CQFehler);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 1);
}

TEST_P(StrukturDb, OesterreichOhneStrukturdaten)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"));
    // Version 5 skips the structure data before a log line is written; 25 reads the one row as
    // usual.
    for (unsigned version : {5u, 25u}) {
        SCOPED_TRACE(version);
        // Emptied per version, so the count belongs to this pass.
        CStrukturen::loesche_alle();
        setze_kundenversion(version);
        CBVTextLog log;
        CImport::ImpDBStruktur(&log);
        EXPECT_EQ(CStrukturen::gib_anzahl(), version == 25 ? 1 : 0);
        EXPECT_EQ(log.zeilen().size(), version == 25 ? 1 : 0);
    }
}

TEST_P(StrukturDb, KomponentenEinerZeile)
{
    ASSERT_TRUE(fbereit);
    QSqlQuery q = abfrage();
    // The columns come back in a fixed order: k00 is index 0 and k42 the last of 15, index 14. The
    // NULL in k01 becomes 0.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid,k00,k01,k42) VALUES (1,77,4,NULL,9)")));
    const std::vector<int32_t> werte = CImport::lese_komponenten(77);
    ASSERT_EQ(werte.size(), 15u);
    EXPECT_EQ(werte[0], 4);
    EXPECT_EQ(werte[1], 0);
    EXPECT_EQ(werte[14], 9);
    // No row gives an empty vector, which a caller can tell from a row full of zeros.
    EXPECT_TRUE(CImport::lese_komponenten(78).empty());
}

TEST_P(StrukturDb, SpeichernNichtImplementiert)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"));
    auto s = satz(1);
    CBVLogSammler log;
    EXPECT_EQ(CImport::SchreibeStruktur(*s), CQString("nicht implementiert"));
    EXPECT_EQ(CImport::neueStruktur(*s), CQString("nicht implementiert"));
    EXPECT_EQ(CImport::loescheStruktur(*s), CQString("nicht implementiert"));
    // The calls return their text and also log a line; the lines are compared whole and in call
    // order.
    EXPECT_EQ(log.zeilen(300), QStringList({"SchreibeStruktur() nicht implementiert",
                                            "neueStruktur(() nicht implementiert",
                                            "loescheStruktur() nicht implementiert"}));
    // The empty lock text also proves that the row still exists after loescheStruktur(), as a
    // missing one would give the marker.
    EXPECT_TRUE(sperre(1).sperre.isEmpty());
}

// The services of the database layer as the program registers them, for
// one test; the previous ones come back afterwards.
class CDatenbankdiensteImTest {
public:
    // The initialiser list runs before the body, so the members hold the services from before the
    // registration.
    CDatenbankdiensteImTest()
        : fstruktur(gib_struktur_dienste()), fliste(CImport::gib_stoerungsliste_dienste()),
          fexcel(CImport::gib_excel_import_dienste()), fnetzxml(gib_netzxml_dienste())
    {
        registriere_zevav_datenbank();
    }
    // Done in the destructor, the restore also happens when an ASSERT leaves the test early.
    ~CDatenbankdiensteImTest()
    {
        setze_struktur_dienste(fstruktur);
        CImport::setze_stoerungsliste_dienste(fliste);
        CImport::setze_excel_import_dienste(fexcel);
        setze_netzxml_dienste(fnetzxml);
    }

private:
    SStrukturDienste fstruktur;
    CImport::SStoerungslisteDienste fliste;
    CImport::SExcelImportDienste fexcel;
    SNetzXmlDienste fnetzxml;
};

// Year and operator match the stored rows, so the network number alone decides whether a key
// collides.
CSchluessel importschluessel(const char* netz)
{
    CSchluessel k;
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString(netz);
    k.spgruppe = static_cast<ESpannungsgruppe>(20);
    return k;
}

// An imported record lands in the table with its values and stamps and is
// read back as it was; one whose key is stored already stays in memory,
// unsaved, and adds no row.
TEST_P(StrukturDb, ImportierteStrukturLandetInDerDatenbank)
{
    ASSERT_TRUE(fbereit);
    zeile(1, QStringLiteral("10042"), QStringLiteral("1"));
    // Has to stand before erzeugeNeueStrukturen(), which works through the registered services.
    CDatenbankdiensteImTest dienste;
    CStruktur* neu = CStrukturen::neueStruktur(importschluessel("N7"));
    neu->setze_double(edbk_d_flaeche_ms, 3.5);
    neu->setze_uint(edbk_i_lv_ms, 4);
    // Quote and semicolon have to come back as text, with the table intact.
    neu->setze_string(edbk_s_kommentar, CQString("O'Brien; DROP TABLE ux_struktur"));
    // Marked as unsaved so that the creation has something to do; the flag must have turned
    // afterwards.
    neu->setze_gesichert(false);
    // Its key matches row 1, but no such record is in memory, so the collision shows up in the
    // database and not here.
    CStruktur* doppelt = CStrukturen::neueStruktur(importschluessel("1"));
    CBVLogSammler log;
    CImport::erzeugeNeueStrukturen(nullptr);

    EXPECT_GT(neu->gib_iddatenbank(), 0);
    EXPECT_FALSE(neu->ist_ungesichert());
    // The refused record keeps -1, the id of a record that is not stored.
    EXPECT_EQ(doppelt->gib_iddatenbank(), -1);
    EXPECT_TRUE(doppelt->ist_ungesichert());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler beim Erzeugen von Strukturdatensatz 2024 10042 1 in Datenbank: "
                                            "Struktur 2024 10042 1 ist bereits vorhanden !"),
                             300))
        << log.zeilen(300).join('\n').toStdString();
    QSqlQuery q = abfrage();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_struktur")));
    ASSERT_TRUE(q.next());
    // The row stored beforehand plus the new one: 1 + 1 = 2.
    EXPECT_EQ(q.value(0).toInt(), 2);

    // Taken out before the collection is emptied, since neu points into it. Emptying makes the
    // values below come from the table and keeps the read from meeting the key twice.
    const int id = neu->gib_iddatenbank();
    CStrukturen::loesche_alle();
    CImport::ImpDBStruktur(nullptr);
    CStruktur* gelesen = CStrukturen::suche_struktur_id(id);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_schluessel().netz_nr, CQString("N7"));
    EXPECT_EQ(gelesen->gib_schluessel().evunummer, CQString("10042"));
    EXPECT_EQ(gelesen->gib_jahr(), 2024u);
    EXPECT_EQ(gelesen->gib_double(edbk_d_flaeche_ms, true), 3.5);
    EXPECT_EQ(gelesen->gib_uint(edbk_i_lv_ms, true), 4);
    EXPECT_EQ(gelesen->gib_string(edbk_s_kommentar), CQString("O'Brien; DROP TABLE ux_struktur"));
    // The test sets neither name on the record; the creation enters the acting user as creator and
    // as last user.
    EXPECT_EQ(gelesen->gib_string(edbk_s_crenam), gib_anwender());
    EXPECT_EQ(gelesen->gib_string(edbk_s_user_letzte_aenderung), gib_anwender());
    EXPECT_FALSE(gelesen->gib_zeit(edbk_v_credat).ist_ungueltig());
    // A new row is created unlocked.
    EXPECT_TRUE(sperre(id).sperre.isEmpty());
}

// Without the network write right nothing is written, the record keeps no
// id; without the table the creation says so.
TEST_P(StrukturDb, StrukturAnlegenOhneRechtOderTabelle)
{
    ASSERT_TRUE(fbereit);
    setze_mit_benutzerverwaltung(true);
    frecht = 0;
    CStruktur s(importschluessel("N8"));
    EXPECT_FALSE(CImport::lege_struktur_an(s).isEmpty());
    EXPECT_EQ(s.gib_iddatenbank(), -1);
    QSqlQuery q = abfrage();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_struktur")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(StrukturDb, KomponentenDerGeladenenNetze)
{
    ASSERT_TRUE(fbereit);
    setze_kundenversion(5);
    // These networks are made in memory; the id set here is what nid in ux_netz_komponenten refers
    // to.
    auto netz = [](const char* nr, uint32_t jahr, int id, int spgruppe) {
        CSchluessel k = schluessel(nr);
        k.jahr = jahr;
        k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        auto n = CGGDatensaetze::neuesNetz(k);
        n->fschema = 2;
        n->setze_iddatenbank(id);
        return n;
    };
    // A of 2013 has a row but is passed over. B of 2014 has a row of nulls and gets 15 zeros. C
    // has no row and keeps the values set before the read. D and E, with spgruppe 0, are there for
    // the feeding network.
    auto alt = netz("A", 2013, 21, 2);
    auto leer = netz("B", 2014, 22, 2);
    auto ohne = netz("C", 2015, 23, 2);
    auto ns = netz("D", 2015, 24, 0);
    auto ns_ohne = netz("E", 2015, 25, 0);
    ohne->setze_komponenten(std::vector<int32_t>(15, 3), false);
    // D names its feeding network by id 22, which the read turns into the key of B. E has no such
    // id, so the key X it is given must survive.
    ns->setze_ideinspeisenetz(22);
    CSchluessel vorher = schluessel("X");
    ns_ohne->setze_keyeinspeisenetz(vorher);
    QSqlQuery q = abfrage();
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid,k00) VALUES (1,21,5)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid) VALUES (2,22)")));
    CBVTextLog log;
    CImport::ImpDBNetzKomponenten(&log);
    EXPECT_EQ(log.zeilen(), QStringList({"Netz Komponentendaten einlesen  ..."}));
    EXPECT_TRUE(alt->gib_komponenten(false).empty());
    EXPECT_EQ(leer->gib_komponenten(false), std::vector<int32_t>(15, 0));
    EXPECT_EQ(ohne->gib_komponenten(false), std::vector<int32_t>(15, 3));
    EXPECT_EQ(ns->gib_keyeinspeisenetz().netz_nr, CQString("B"));
    EXPECT_EQ(ns_ohne->gib_keyeinspeisenetz().netz_nr, CQString("X"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StrukturDb,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// With no connection the calls still return normally: those that answer in text give the same
// message, and the lookups say -1, false or empty.
TEST(StrukturDbOhneDatenbank, Antworten)
{
    {
        CStruktur s(importschluessel("N9"));
        EXPECT_EQ(CImport::lege_struktur_an(s), CQString("Datenbank NICHT verbunden !"));
        EXPECT_EQ(s.gib_iddatenbank(), -1);
    }
    // A database left open by an earlier test would make the answers below meaningless.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    CStruktur s;
    bool gelockt = true, geaendert = true;
    EXPECT_EQ(CImport::lockStruktur(s, gelockt, geaendert), CQString("Datenbank NICHT verbunden !"));
    // The lock flag is reset even though no row could be read.
    EXPECT_FALSE(gelockt);
    EXPECT_EQ(CImport::setzeLockStruktur(s), CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(CImport::entlockeStruktur(1), CQString("Datenbank NICHT verbunden !"));
    // The message stands where the holder's name is returned otherwise, so a caller that tests for
    // an empty answer takes the record as locked.
    EXPECT_EQ(CImport::gibStrukturGelockt(1), CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(CImport::gibStrukturID(s.gib_schluessel()), -1);
    EXPECT_FALSE(CImport::istStrukturVorhanden(s));
    EXPECT_TRUE(CImport::lese_komponenten(1).empty());
    // Emptied first, so the count of 0 shows that the read added nothing.
    CStrukturen::loesche_alle();
    CImport::ImpDBStruktur(nullptr);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 0);
    CBVLogSammler sammler;
    CBVTextLog log;
    // The missing connection is reported in two places here: the text log is marked as failed, and
    // the message goes to the program log once.
    CImport::ImpDBNetzRechte(&log);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_EQ(sammler.zeilen(300), QStringList({"Datenbank NICHT verbunden !"}));
}

}  // namespace
