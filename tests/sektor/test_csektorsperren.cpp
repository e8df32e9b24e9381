// Record locks of the sector tables on SQLite and MariaDB: one conditional
// UPDATE decides, two sessions contend and exactly one wins, user names and
// ids are bound or refused.
#include "sektor/csektorsperren.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The test parameter: each TEST_P below runs once per value.
enum EArt { SQLite, MariaDB };

// Identifiers of the test table; the sector gives its own.
enum : unsigned int { kTabelle = 7, kId = 70, kLock = 71, kBenutzer = 72, kZeit = 73, kName = 74 };

// The table structure asks for a name lookup. This one answers every name with 99999999, as the
// tests register table and columns by number and need no names.
class CKeineNamen : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString&) override { return 99999999; }
};

// Two connections to the same database stand for two users. The table is described by hand,
// created through the first connection and dropped in TearDown; the lock functions get connection,
// description and fsperre on each call.
class SektorSperren : public ::testing::TestWithParam<EArt> {
protected:
    void SetUp() override
    {
        // Twelve hex digits keep table, file and connection names of different runs apart, which
        // matters on MariaDB, where the database is shared. Id128 has no dashes, so the text fits
        // into an unquoted SQL name.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        ftabelle = QStringLiteral("sperrtest_") + kennung;
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("sperren_%1.sqlite").arg(kennung)));
        if (GetParam() == MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            // Kept in a member because the local zugang ends with this block while the loop below
            // still needs host and login.
            fzugang = zugang;
            treiber = CQString("QMYSQL");
            name = CQString(zugang.datenbank);
        }
        for (int i = 0; i < 2; ++i) {
            // Qt looks connections up by name across the process, so the session index must be
            // part of it.
            const CQString verbindungsname(QStringLiteral("sperren_%1_%2").arg(kennung).arg(i));
            auto v = std::make_unique<CCDataBase>(treiber, verbindungsname, verbindungsname, true);
            v->setze_datenbankname(name);
            if (GetParam() == MariaDB) {
                v->setze_host(CQString(fzugang.host));
                v->setze_port(fzugang.port);
                v->setze_benutzer(CQString(fzugang.benutzer));
                v->setze_passwort(CQString(fzugang.passwort));
            }
            QString fehler;
            ASSERT_TRUE(v->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
            // Moved in only after opening succeeded; a slot that stays null is skipped in
            // TearDown.
            fsitzung[i] = std::move(v);
        }
        fstruktur = std::make_unique<CDBDatenstruktur>(CQString(), CQString(), &fnamen);
        CDBTabelle* t = fstruktur->neue_tabelle(kTabelle, CQString(ftabelle));
        const struct {
            unsigned int id;
            const char* typ;
            const char* spalte;
        } spalten[] = {{kId, "r", "r_id"}, {kLock, "b", "b_lock"}, {kBenutzer, "s", "s_anwender"},
                       {kZeit, "v", "v_zeit"}, {kName, "s", "s_name"}};
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString(s.spalte));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            // Text columns get the length "40", the other kinds none.
            t->setze_spaltendaten(s.id, CQString(s.spalte), CQString(), CQString(s.typ[0] == 's' ? "40" : ""));
        }
        ASSERT_TRUE(fsitzung[0]->TabelleAnlegen(CQString(ftabelle), t, nullptr, CQString(), true));
        ASSERT_TRUE(fsitzung[0]->pruefe_tabelle(CQString(ftabelle), t, nullptr, nullptr));
        // Lock, holder and time stay NULL, so the row is free and has never been saved. That is
        // why nimm can take it with its default, unset read time.
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %1 (r_id, s_name) VALUES (1, 'eins')").arg(ftabelle)));
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %1 (r_id, s_name) VALUES (2, 'zwei')").arg(ftabelle)));
        // Set last, so TearDown drops the table only after a complete setup.
        fbereit = true;
    }

    void TearDown() override
    {
        // Must come before the loop: sql runs on the first connection, which the loop closes.
        if (fbereit)
            sql(QStringLiteral("DROP TABLE %1").arg(ftabelle));
        for (auto& s : fsitzung)
            if (s) loesche_verbindung(s.release());
    }

    bool sql(const QString& text)
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        return q.exec(text);
    }

    // Markers keep a missing row or failed query apart from a NULL column, so an expected "<NULL>"
    // also proves that the row exists.
    QString wert(const QString& spalte, int id)
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE r_id=%3").arg(spalte, ftabelle).arg(id)) || !q.next())
            return QStringLiteral("<keine Zeile>");
        return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
    }

    // Tries the lock as the given session. The session index becomes the seconds of the lock time:
    // session 0 writes 10:30:00, session 1 writes 10:30:01, so a stored time shows who took the
    // lock. gelesen is the time the caller's record knows.
    ESektorSperrErgebnis nimm(int sitzung, int id, const CQString& benutzer, const CZeitVDN& gelesen = CZeitVDN())
    {
        CZeitVDN jetzt(15, 3, 2026, 10, 30, sitzung, 0);
        CQString fehler;
        const auto e = nimm_sektor_sperre(fsitzung[sitzung].get(), fstruktur.get(), fsperre, id, gelesen, benutzer,
                                          jetzt, fehler);
        // Checked on each call: an error text comes with the result fehler and with no other.
        EXPECT_EQ(e == ESektorSperrErgebnis::fehler, !fehler.isEmpty()) << fehler.toStdString();
        return e;
    }

    // Stands before fstruktur, which is given its address, and so is destroyed after it.
    CKeineNamen fnamen;
    orvesta::test::MariaDbZugang fzugang;
    std::unique_ptr<CCDataBase> fsitzung[2];
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    const SSektorSperre fsperre{kTabelle, kId, kLock, kBenutzer, kZeit};
    QString ftabelle;
    bool fbereit = false;
};

TEST_P(SektorSperren, ZweiSitzungenUmEineSperreNurEineGewinnt)
{
    EXPECT_EQ(nimm(0, 1, CQString("anna")), ESektorSperrErgebnis::genommen);
    EXPECT_EQ(nimm(1, 1, CQString("bert")), ESektorSperrErgebnis::gelockt);
    // The refused attempt changed nothing: the row still names the first holder.
    EXPECT_EQ(wert("b_lock", 1), "X");
    EXPECT_EQ(wert("s_anwender", 1), "anna");
    // The other row stays free for the second session.
    EXPECT_EQ(nimm(1, 2, CQString("bert")), ESektorSperrErgebnis::genommen);
    EXPECT_EQ(wert("s_anwender", 2), "bert");
}

TEST_P(SektorSperren, GeaenderteZeileWirdNichtGesperrt)
{
    // The row was saved at a time the record in memory does not know.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET s_anwender='carl', v_zeit='2026-03-01 08:00:00' WHERE r_id=1")
                        .arg(ftabelle)));
    // The record knows 07:00, the row says 08:00, so somebody saved in between. The result differs
    // from gelockt because the row is free, and neither lock nor holder may be touched.
    EXPECT_EQ(nimm(0, 1, CQString("anna"), CZeitVDN(1, 3, 2026, 7, 0, 0, 0)), ESektorSperrErgebnis::geaendert);
    EXPECT_EQ(wert("b_lock", 1), "<NULL>");
    EXPECT_EQ(wert("s_anwender", 1), "carl");
    // With the stored time the lock is taken.
    EXPECT_EQ(nimm(0, 1, CQString("anna"), CZeitVDN(1, 3, 2026, 8, 0, 0, 0)), ESektorSperrErgebnis::genommen);
    EXPECT_EQ(wert("s_anwender", 1), "anna");
}

TEST_P(SektorSperren, FehlendeZeileUndFremderBezeichner)
{
    EXPECT_EQ(nimm(0, 99, CQString("anna")), ESektorSperrErgebnis::fehlt);
    // A copy with a column key the description lacks. The function is called directly since nimm
    // always passes fsperre.
    SSektorSperre falsch = fsperre;
    falsch.lock_spalte = 999;
    CQString fehler;
    EXPECT_EQ(nimm_sektor_sperre(fsitzung[0].get(), fstruktur.get(), falsch, 1, CZeitVDN(), CQString("anna"),
                                 CZeitVDN(), fehler),
              ESektorSperrErgebnis::fehler);
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_P(SektorSperren, ZaehlenInhaberUndLoesenMitGebundenenNamen)
{
    // The apostrophe would end a quoted SQL text early; counting, holder lookup and release below
    // only work if the name is passed as a value.
    const CQString quote("o'brien");
    ASSERT_EQ(nimm(0, 1, quote), ESektorSperrErgebnis::genommen);
    ASSERT_EQ(nimm(1, 2, CQString("bert")), ESektorSperrErgebnis::genommen);
    int anzahl = -1;
    // With false the locks of all users count, here 2; with true only those of the given name,
    // here 1.
    ASSERT_TRUE(zaehle_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, false, CQString(), anzahl,
                                      CQString("test")));
    EXPECT_EQ(anzahl, 2);
    ASSERT_TRUE(zaehle_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, true, quote, anzahl,
                                      CQString("test")));
    EXPECT_EQ(anzahl, 1);
    // Asked through the other session, so the lock must be visible beyond the connection that
    // wrote it.
    EXPECT_EQ(gib_sektor_sperrinhaber(fsitzung[1].get(), fstruktur.get(), fsperre, 1, CQString("test")), quote);
    EXPECT_TRUE(gib_sektor_sperrinhaber(fsitzung[1].get(), fstruktur.get(), fsperre, 99, CQString("test")).isEmpty());

    // An id that is no number releases nothing.
    EXPECT_FALSE(loese_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, false, CQString(),
                                      CQString("1 OR 1=1"), CQString("test")));
    EXPECT_EQ(wert("b_lock", 2), "X");
    // Own locks only: bert's stays.
    ASSERT_TRUE(loese_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, true, quote, CQString(),
                                     CQString("test")));
    EXPECT_EQ(wert("b_lock", 1), "<NULL>");
    EXPECT_EQ(wert("b_lock", 2), "X");
    // Another user's lock of a row by id stays with nur_eigene.
    ASSERT_TRUE(loese_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, true, quote, CQString("2"),
                                     CQString("test")));
    // The call returned true although it released nothing: success means the statement ran, not
    // that a row matched.
    EXPECT_EQ(wert("b_lock", 2), "X");
    ASSERT_TRUE(loese_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, false, CQString(), CQString("2"),
                                     CQString("test")));
    EXPECT_EQ(wert("b_lock", 2), "<NULL>");

    QVector<SSektorSperrzeile> zeilen;
    // Released rows keep holder and time: a record read before that lock is
    // changed; one that knows the time locks.
    EXPECT_EQ(nimm(1, 1, CQString("bert")), ESektorSperrErgebnis::geaendert);
    // Passing 10:30:00 matches the row; the new lock then stores 10:30:01, the time expected in
    // the list below.
    ASSERT_EQ(nimm(1, 1, CQString("bert"), CZeitVDN(15, 3, 2026, 10, 30, 0, 0)), ESektorSperrErgebnis::genommen);
    ASSERT_TRUE(liste_sektor_sperren(fsitzung[0].get(), fstruktur.get(), fsperre, {kName}, zeilen, CQString("test")));
    // Row 2 was released above, so only row 1 is listed.
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].id, 1);
    EXPECT_EQ(zeilen[0].benutzer, "bert");
    EXPECT_EQ(zeilen[0].zeit, CZeitVDN(15, 3, 2026, 10, 30, 1, 0));
    // The extra columns asked for, here only kName, arrive in weitere in the row's entry.
    EXPECT_EQ(zeilen[0].weitere.value(0).toString(), "eins");
}

TEST_P(SektorSperren, NamenDieKeineSqlNamenSindWerdenAbgelehnt)
{
    CDBDatenstruktur struktur(CQString(), CQString(), &fnamen);
    // SQL can bind values but not table names, so the name itself has to be checked. The column
    // names c70 to c73 are plain, which leaves the table name as the only reason for refusal.
    CDBTabelle* t = struktur.neue_tabelle(kTabelle, CQString(ftabelle + "; DROP TABLE x"));
    for (unsigned int s : {kId, kLock, kBenutzer, kZeit}) {
        t->neue_spalte(s, CQString("x"));
        t->setze_spaltendaten(s, CQString("c") + QString::number(s), CQString(), CQString());
    }
    SSektorSperrnamen namen;
    CQString fehler;
    EXPECT_FALSE(gib_sektor_sperrnamen(&struktur, fsperre, namen, fehler));
    // Starts at 5 so that the 0 below proves the count is cleared even when the call is refused.
    int anzahl = 5;
    EXPECT_FALSE(zaehle_sektor_sperren(fsitzung[0].get(), &struktur, fsperre, false, CQString(), anzahl,
                                       CQString("test")));
    EXPECT_EQ(anzahl, 0);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SektorSperren, ::testing::Values(SQLite, MariaDB),
                         [](const ::testing::TestParamInfo<EArt>& info) {
                             // Gives readable test names; googletest allows only letters, digits
                             // and underscores here.
                             return std::string(info.param == SQLite ? "SQLite" : "MariaDB");
                         });

}  // namespace
