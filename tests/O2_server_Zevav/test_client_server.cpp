// The desktop's server client against the server's services in one
// process: what the client sends is what the server takes, and back.

#include "tests/O2_server_Zevav/server_testhilfen.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"

#include <QSqlQuery>

using namespace orvesta::test;

namespace {

// One server for the program: the client connection is pointed at it once.
struct SGemeinsamerServer {
    CDataPump pumpe;
    std::unique_ptr<GRPCServer> server;
    static SGemeinsamerServer& gib()
    {
        static SGemeinsamerServer* s = [] {
            auto* n = new SGemeinsamerServer;
            n->server = std::make_unique<GRPCServer>(&n->pumpe, SServerAdresse{"127.0.0.1", 0});
            QMap<QString, QString> e;
            e.insert(QStringLiteral("OV2-Port"), QString::number(n->server->gib_port()));
            CClientVerbindung::setze_einstellungen_fuer_test(e);
            return n;
        }();
        return *s;
    }
};

class ClientUndServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_mit_benutzerverwaltung(false);
        ASSERT_TRUE(SGemeinsamerServer::gib().server->ist_gestartet());
    }
    void TearDown() override
    {
        setze_sessionauswahl_zurueck();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus = 0;
};

TEST_F(ClientUndServer, AnmeldungVariablenUndAbmeldung)
{
    CDataPump& pumpe = SGemeinsamerServer::gib().pumpe;
    CAnmeldeFassade& fassade = CAnmeldeFassade::gib_instanz();
    CClientVerbindung& verbindung = CClientVerbindung::gib_instanz();
    ASSERT_TRUE(fassade.makeSession(CQString("anna"), -1, CQString("pc-7"), CQString("x")));
    const std::string id = verbindung.gib_session_id();
    ASSERT_EQ(pumpe.fsessions.count(id), 1u);
    EXPECT_EQ(pumpe.fsessions.at(id).fhost, QStringLiteral("pc-7"));

    bool ok = false;
    ASSERT_TRUE(fassade.login(-1, CQString("pc-7"), ok));
    EXPECT_TRUE(ok);

    EXPECT_TRUE(verbindung.updateSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Nord"))));
    EXPECT_EQ(pumpe.fsessions.at(id).gib_sessionvar("Test/ort"), QVariant(QStringLiteral("Nord")));
    QVariant server_wert;
    EXPECT_TRUE(verbindung.checkSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Nord")), server_wert));
    EXPECT_FALSE(verbindung.checkSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Sued")), server_wert));

    bool darf = false;
    EXPECT_TRUE(fassade.bdarf_nschreiben(4, darf));
    EXPECT_TRUE(darf);  // user administration off

    EXPECT_TRUE(fassade.logoff(-1));
    EXPECT_EQ(pumpe.fsessions.count(id), 0u);
    EXPECT_FALSE(fassade.bdarf_nschreiben(4, darf));
}

// The fault history written by the desktop's facade through the service:
// the rows carry the login of the call's session, not the user the
// desktop set or the entries name; without the write right nothing.
class HistorieUeberDenServer : public CStoerungZugriffTest {
protected:
    HistorieUeberDenServer() : CStoerungZugriffTest("orv_cs_historie") {}
    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        if (!fbereit) return;
        ASSERT_TRUE(SGemeinsamerServer::gib().server->ist_gestartet());
        fbenutzerverwaltung = mit_benutzerverwaltung();
        setze_mit_benutzerverwaltung(false);
        fid = stoerung(netz("N1"), QStringLiteral("H1"))->gib_iddatenbank();
    }
    void TearDown() override
    {
        if (fbereit) setze_mit_benutzerverwaltung(fbenutzerverwaltung);
        setze_sessionauswahl_zurueck();
        CStoerungZugriffTest::TearDown();
    }
    static std::vector<QString> benutzer()
    {
        std::vector<QString> b;
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT benutzer FROM ux_historie ORDER BY id")));
        while (q.next()) b.push_back(q.value(0).toString());
        return b;
    }
    bool fbenutzerverwaltung = false;
    int fid = -1;
};

TEST_P(HistorieUeberDenServer, AnwenderDerSitzung)
{
    if (!fbereit) return;
    CAnmeldeFassade& anmeldung = CAnmeldeFassade::gib_instanz();
    ASSERT_TRUE(anmeldung.makeSession(CQString("bert"), -1, CQString("pc-h"), CQString("x")));
    bool ok = false;
    ASSERT_TRUE(anmeldung.login(-1, CQString("pc-h"), ok));
    ASSERT_TRUE(ok);

    CHistorieEintrag e;
    e.fdatum = CQString("01.01.1999 00:00:00");
    e.fanwender = CQString("mallory");
    e.fattribut = CQString("Bemerkung");
    e.falter_wert = CQString("alt");
    e.fneuer_wert = CQString("neu");
    CZevavFassade& fassade = CZevavFassade::gib_instanz();
    EXPECT_EQ(fassade.schreibeHistorie(fid, {e, e}), CQString());
    EXPECT_EQ(benutzer(), (std::vector<QString>{QStringLiteral("bert"), QStringLiteral("bert")}));

    std::vector<CHistorieEintrag> gelesen;
    bool da = false;
    EXPECT_EQ(fassade.leseHistorie(fid, gelesen, da), CQString());
    EXPECT_TRUE(da);
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0].fanwender, CQString("bert"));
    EXPECT_NE(gelesen[0].fdatum, e.fdatum);
    EXPECT_EQ(gelesen[1].fneuer_wert, CQString("neu"));

    // Read only: refused, nothing more written.
    frecht = 0;
    EXPECT_NE(fassade.schreibeHistorie(fid, {e}), CQString());
    frecht = 5;
    EXPECT_EQ(benutzer().size(), 2u);
    EXPECT_TRUE(anmeldung.logoff(-1));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, HistorieUeberDenServer,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
