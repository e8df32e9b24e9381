// The data pump's fault history on SQLite and MariaDB: the entries of one
// write carry the session's login and the server's clock whatever the
// request says, need the write right on the fault's stored network, and
// are written all or none.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/widgets/zeittexte.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>

using orvesta::test::CZevavTestDatenbank;

namespace {

struct SGespeichert {
    int stid;
    QString datum, benutzer, attr, alt, neu;
};

class DataPumpHistorie : public orvesta::test::CDataPumpTest {
protected:
    DataPumpHistorie() : CDataPumpTest("orv_pumpe_hi") {}

    void SetUp() override
    {
        CDataPumpTest::SetUp();
        if (!fbereit)
            return;
        fid = stoerung(netz("N1"), QStringLiteral("H1"))->gib_iddatenbank();
        ASSERT_GT(fid, 0);
    }

    void TearDown() override
    {
        // No reference to the test's session outlives it.
        CSessionVars& sv = CSessionVars::gib_instanz();
        sv.waehle_session(sv.gib_server());
        sv.hebe_session_auf();
        CDataPumpTest::TearDown();
    }

    static o2_zevav::MSchreibeHistorieAnfrage anfrage(int stid, std::initializer_list<const char*> neue_werte)
    {
        o2_zevav::MSchreibeHistorieAnfrage a;
        a.set_stid(stid);
        int i = 0;
        for (const char* neu : neue_werte) {
            o2_zevav::MHistorieEintrag* e = a.add_eintraege();
            // What a client may claim: ignored by the server.
            e->set_datum("01.01.1999 00:00:00");
            e->set_user("mallory");
            e->set_attr("Attribut " + std::to_string(++i));
            e->set_alt("O'Brien's \"alt\"");
            e->set_neu(neu);
        }
        return a;
    }

    std::string schreibe(const o2_zevav::MSchreibeHistorieAnfrage& a)
    {
        o2_zevav::MSchreibeHistorieAntwort antwort;
        EXPECT_TRUE(fpumpe.schreibeHistorie(a, antwort));
        return antwort.errmsg();
    }

    // Every row of the table, by id.
    static std::vector<SGespeichert> zeilen()
    {
        std::vector<SGespeichert> ergebnis;
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT stid, datum, benutzer, attr, alt, neu FROM ux_historie ORDER BY id")));
        while (q.next())
            ergebnis.push_back({q.value(0).isNull() ? -1 : q.value(0).toInt(), q.value(1).toString(),
                                q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                                q.value(5).toString()});
        return ergebnis;
    }

    // A trigger that refuses a row whose new value is "kaputt".
    static bool lege_sperre_an()
    {
        const bool sqlite = GetParam() == CZevavTestDatenbank::SQLite;
        for (const char* art : {"INSERT", "UPDATE"}) {
            const QString name = QStringLiteral("hi_kaputt_%1").arg(QLatin1String(art));
            const QString text =
                sqlite ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON ux_historie WHEN NEW.neu = 'kaputt' "
                                        "BEGIN SELECT RAISE(ABORT, 'kaputt'); END")
                             .arg(name, QLatin1String(art))
                       : QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON ux_historie FOR EACH ROW BEGIN IF NEW.neu = "
                                        "'kaputt' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kaputt'; END IF; "
                                        "END")
                             .arg(name, QLatin1String(art));
            if (!sql(text))
                return false;
        }
        return true;
    }

    int fid = -1;
};

TEST_P(DataPumpHistorie, NutzerUndZeitSindDesServersUndLesenGibtSieZurueck)
{
    if (!fbereit)
        return;
    // The desktop's user setting says "anna"; the session's login is "bert".
    CSessionDaten sitzung(QStringLiteral("bert"));
    CSessionVars::gib_instanz().waehle_session(sitzung);

    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(schreibe(anfrage(fid, {"neu 1", "neu 2"})), "");
    const QDateTime nachher = QDateTime::currentDateTime().addSecs(1);

    const std::vector<SGespeichert> z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    for (size_t i = 0; i < z.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].stid, fid);
        EXPECT_EQ(z[i].benutzer, QStringLiteral("bert"));
        EXPECT_EQ(z[i].attr, QStringLiteral("Attribut %1").arg(i + 1));
        EXPECT_EQ(z[i].alt, QStringLiteral("O'Brien's \"alt\""));
        EXPECT_EQ(z[i].neu, QStringLiteral("neu %1").arg(i + 1));
        // "dd.MM.yyyy hh:mm:ss" of the server's clock.
        const QDateTime zeit = QDateTime::fromString(z[i].datum, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        ASSERT_TRUE(zeit.isValid()) << z[i].datum.toStdString();
        EXPECT_TRUE(zeit >= vorher && zeit <= nachher) << z[i].datum.toStdString();
        EXPECT_EQ(gib_qdatetime_aus_text(CQString(z[i].datum)), zeit);
    }

    o2_zevav::MLeseHistorieAnfrage frage;
    frage.set_stid(fid);
    o2_zevav::MLeseHistorieAntwort antwort;
    ASSERT_TRUE(fpumpe.leseHistorie(frage, antwort));
    EXPECT_EQ(antwort.errmsg(), "");
    ASSERT_EQ(antwort.eintraege_size(), 2);
    for (const o2_zevav::MHistorieEintrag& e : antwort.eintraege()) {
        EXPECT_EQ(e.user(), "bert");
        EXPECT_EQ(e.datum(), z[0].datum.toStdString());
        EXPECT_EQ(e.alt(), "O'Brien's \"alt\"");
    }
    // Another fault's rows are not among them.
    frage.set_stid(stoerung(netz("N2"), QStringLiteral("H2"))->gib_iddatenbank());
    o2_zevav::MLeseHistorieAntwort andere;
    ASSERT_TRUE(fpumpe.leseHistorie(frage, andere));
    EXPECT_EQ(andere.errmsg(), "");
    EXPECT_EQ(andere.eintraege_size(), 0);
}

// Without the write right on the fault's network, or for a fault without a
// stored row, nothing is written; reading needs the read right.
TEST_P(DataPumpHistorie, OhneRechtOderOhneStoerungNichtsGeschrieben)
{
    if (!fbereit)
        return;
    const struct {
        int32_t recht;
        int stid;
        bool lesen;
    } faelle[] = {
        {0, fid, true},         // read only
        {-1, fid, false},       // no right at all
        {5, fid + 50, false},   // no such fault
        {5, -1, false},         // never stored
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.recht << " " << f.stid);
        frecht = f.recht;
        EXPECT_NE(schreibe(anfrage(f.stid, {"neu"})), "");
        o2_zevav::MLeseHistorieAnfrage frage;
        frage.set_stid(f.stid);
        o2_zevav::MLeseHistorieAntwort antwort;
        ASSERT_TRUE(fpumpe.leseHistorie(frage, antwort));
        if (f.stid < 0)
            EXPECT_EQ(antwort.errmsg(), "");
        else
            EXPECT_EQ(antwort.errmsg().empty(), f.lesen);
    }
    frecht = 5;
    EXPECT_TRUE(zeilen().empty());
}

// A row that fails takes the rows of the same write with it, the rows
// NeuerDatensatz made too; the next write goes through.
TEST_P(DataPumpHistorie, FehlerInEinerZeileSchreibtKeine)
{
    if (!fbereit)
        return;
    ASSERT_TRUE(lege_sperre_an());
    for (auto werte : {std::initializer_list<const char*>{"kaputt", "b", "c"}, {"a", "kaputt", "c"},
                       {"a", "b", "kaputt"}}) {
        EXPECT_NE(schreibe(anfrage(fid, werte)), "");
        EXPECT_TRUE(zeilen().empty());
    }
    ASSERT_EQ(schreibe(anfrage(fid, {"a", "b"})), "");
    const std::vector<SGespeichert> z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].neu, QStringLiteral("a"));
    EXPECT_EQ(z[1].neu, QStringLiteral("b"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpHistorie,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
