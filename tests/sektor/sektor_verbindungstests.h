// The process-wide connection of a sector, the same cases for every sector:
// connect from the settings on SQLite and MariaDB, the tables made usable,
// the database object and its description kept across a disconnect, the
// failures that leave no connection (a failed table creation among them),
// the port and debug level handed on, and the exchange of connections.
//
// A sector's test program includes this once and instantiates both suites
// with its connection functions (see sektor_verbindungs_db.h) and these
// static members: verbinde(), ist_verbunden(), setze_/gib_debuglevel(),
// setze_verbindung(), tausche_verbindung(), gib_treiber(), gib_name(),
// tabellen() (networks, faults, documents), kurzname() (a database name),
// fehlname() (a file that cannot exist), testname() (a connection name).
#pragma once

#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_verbindungs_db.h"
#include "tests/support/boxantworten.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/widgethilfen.h"
#include "users/db/cbvdatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {

// A sector and the kind of its database, as a type.
template <class TSektor, ESektorArt A>
struct SSektorMitArt {
    using Sektor = TSektor;
    static constexpr ESektorArt art = A;
};

struct SSektorArtTypname {
    template <class T>
    static std::string GetName(int)
    {
        return T::art == ESektorArt::SQLite ? "SQLite" : "MariaDB";
    }
};

template <class T>
class SektorVerbindungTest : public ::testing::Test {
protected:
    using S = typename T::Sektor;
    void SetUp() override
    {
        if (T::art == ESektorArt::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CSektorVerbindungsDb<S>>(T::art);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CSektorVerbindungsDb<S>> fdb;
};

TYPED_TEST_SUITE_P(SektorVerbindungTest);

TYPED_TEST_P(SektorVerbindungTest, VerbindenLegtTabellenAnUndTrennenBehaeltDatenbankobjektUndBeschreibung)
{
    using S = typename TypeParam::Sektor;
    S::setze_debuglevel(2);
    ASSERT_TRUE(S::verbinde());
    ASSERT_TRUE(S::ist_verbunden());
    // The level in force when connecting reaches the new connection.
    EXPECT_EQ(S::verbindung()->gib_sql_debug(), 2);
    S::setze_debuglevel(0);
    auto* db = S::datenbank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->gib_verbindung(), S::verbindung());
    const CDBDatenstruktur* beschreibung = db->gib_datenstruktur();
    ASSERT_NE(beschreibung, nullptr);
    for (unsigned int t : S::tabellen())
        EXPECT_EQ(sektor_tabellenzeilen<S>(t), 0) << t;

    S::trenne();
    EXPECT_FALSE(S::ist_verbunden());
    EXPECT_EQ(S::verbindung(), nullptr);
    ASSERT_EQ(S::datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);

    // Connecting again hands the new connection to the same object, which
    // keeps its description.
    ASSERT_TRUE(S::verbinde());
    EXPECT_EQ(S::datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), S::verbindung());
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);
}

REGISTER_TYPED_TEST_SUITE_P(SektorVerbindungTest,
                            VerbindenLegtTabellenAnUndTrennenBehaeltDatenbankobjektUndBeschreibung);

// The failures and the rest on a SQLite file.
template <class TSektor>
class SektorVerbindungFehler : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CSektorVerbindungsDb<TSektor> fdb{ESektorArt::SQLite};
};

TYPED_TEST_SUITE_P(SektorVerbindungFehler);

TYPED_TEST_P(SektorVerbindungFehler, OhneHostOderOhneDateiBleibtKeineVerbindung)
{
    using S = TypeParam;
    struct SFall {
        const char* treiber;
        const char* host;
        QString name;
    };
    const SFall faelle[] = {
        {"QMYSQL", "", S::kurzname()},
        {"QODBC", "", S::kurzname()},
        {"", "", S::kurzname()},
        {"QSQLITE", "", S::fehlname()},
    };
    for (const SFall& fall : faelle) {
        S::setze_treiber(CQString(fall.treiber));
        S::setze_host(CQString(fall.host));
        S::setze_name(CQString(fall.name));
        CBoxAntworten boxen;
        EXPECT_FALSE(S::verbinde()) << fall.treiber;
        EXPECT_FALSE(S::ist_verbunden()) << fall.treiber;
        EXPECT_EQ(S::verbindung(), nullptr) << fall.treiber;
        EXPECT_FALSE(ist_wartecursor_an()) << fall.treiber;
    }
}

TYPED_TEST_P(SektorVerbindungFehler, DateiartenBrauchenKeinenHost)
{
    using S = TypeParam;
    S::setze_host(CQString());
    EXPECT_TRUE(S::verbinde());
    EXPECT_FALSE(ist_wartecursor_an());
}

TYPED_TEST_P(SektorVerbindungFehler, GeschlosseneBenutzerverwaltungVerhindertDasVerbinden)
{
    using S = TypeParam;
    CSektorTestAdministrator verwaltung(true);
    ASSERT_FALSE(ist_bv_datenbank_offen());
    CBoxAntworten boxen;
    EXPECT_FALSE(S::verbinde());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Benutzerverwaltungs-Datenbank ist nicht verbunden !")});
    EXPECT_EQ(S::verbindung(), nullptr);
}

TYPED_TEST_P(SektorVerbindungFehler, NurGesetztePortangabenWerdenWeitergegeben)
{
    using S = TypeParam;
    const std::pair<unsigned int, int> faelle[] = {{0u, 99999999}, {99999999u, 99999999}, {4711u, 4711}};
    for (const auto& [port, erwartet] : faelle) {
        S::port().setze_wert(port);
        ASSERT_TRUE(S::verbinde()) << port;
        EXPECT_EQ(S::verbindung()->gib_port(), erwartet) << port;
        S::trenne();
    }
}

// A sector table name taken by a view that cannot be read: the table can
// neither be counted nor created.
template <class TSektor>
void sperre_sektor_tabellennamen()
{
    ASSERT_TRUE(TSektor::verbinde());
    const QString name = TSektor::datenbank()->gib_tabellenname(TSektor::tabellen()[2]);
    QSqlQuery q(TSektor::verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(name)));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM gibt_es_nicht").arg(name)));
    q.finish();
    TSektor::trenne();
}

TYPED_TEST_P(SektorVerbindungFehler, MisslungenesTabellenanlegenLaesstDasVerbindenScheitern)
{
    using S = TypeParam;
    sperre_sektor_tabellennamen<S>();
    for (bool autotest : {false, true}) {
        S::setze_autotest(autotest);
        CBoxAntworten boxen;
        EXPECT_FALSE(S::verbinde()) << autotest;
        EXPECT_FALSE(S::ist_verbunden()) << autotest;
        EXPECT_FALSE(ist_wartecursor_an()) << autotest;
    }
    S::setze_autotest(false);
}

TYPED_TEST_P(SektorVerbindungFehler, TauschenEntferntDieAlteUndSetztDieNeueVerbindung)
{
    using S = TypeParam;
    ASSERT_TRUE(S::verbinde());
    CCDataBase* alt = S::verbindung();
    auto* db = S::datenbank();
    auto* neu = new CCDataBase(S::gib_treiber(), CQString(S::testname()), CQString(S::testname()), true);
    neu->setze_datenbankname(S::gib_name());
    QString fehler;
    ASSERT_TRUE(neu->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();

    S::setze_verbindung(neu);
    EXPECT_EQ(S::verbindung(), neu);
    EXPECT_EQ(db->gib_verbindung(), neu);
    S::tausche_verbindung(neu, alt);
    EXPECT_EQ(S::verbindung(), alt);
    EXPECT_EQ(db->gib_verbindung(), alt);
    EXPECT_FALSE(QSqlDatabase::contains(S::testname()));
    EXPECT_TRUE(S::ist_verbunden());
}

TYPED_TEST_P(SektorVerbindungFehler, DebugstufeWirdBegrenztUndErreichtDieOffeneVerbindung)
{
    using S = TypeParam;
    ASSERT_TRUE(S::verbinde());
    const std::pair<int, int> faelle[] = {{3, 3}, {9, 4}, {-2, 0}};
    for (const auto& [stufe, erwartet] : faelle) {
        S::setze_debuglevel(stufe);
        EXPECT_EQ(S::gib_debuglevel(), erwartet) << stufe;
        EXPECT_EQ(S::verbindung()->gib_sql_debug(), erwartet) << stufe;
    }
    S::setze_debuglevel(0);
}

REGISTER_TYPED_TEST_SUITE_P(SektorVerbindungFehler, OhneHostOderOhneDateiBleibtKeineVerbindung,
                            DateiartenBrauchenKeinenHost, GeschlosseneBenutzerverwaltungVerhindertDasVerbinden,
                            NurGesetztePortangabenWerdenWeitergegeben,
                            MisslungenesTabellenanlegenLaesstDasVerbindenScheitern,
                            TauschenEntferntDieAlteUndSetztDieNeueVerbindung,
                            DebugstufeWirdBegrenztUndErreichtDieOffeneVerbindung);

template <class TSektor>
using TSektorBeideArten =
    ::testing::Types<SSektorMitArt<TSektor, ESektorArt::SQLite>, SSektorMitArt<TSektor, ESektorArt::MariaDB>>;

// Both suites for one sector, named by prefix.
#define SEKTOR_VERBINDUNGSTESTS(prefix, sektor)                                                        \
    INSTANTIATE_TYPED_TEST_SUITE_P(prefix, SektorVerbindungTest, TSektorBeideArten<sektor>, SSektorArtTypname); \
    INSTANTIATE_TYPED_TEST_SUITE_P(prefix, SektorVerbindungFehler, sektor)

}  // namespace orvesta::test
