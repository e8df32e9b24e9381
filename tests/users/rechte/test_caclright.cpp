/*
 * Checks how CAclRight decides what a user may do in a network, and how the rights rows are
 * loaded, changed, copied and deleted. The Rechte tests fill the list in memory and supply the
 * asking user through a session rights source. RechteImClient shows that a client passes its
 * questions to a CRechteAnfragen object. RechteDb works on real tables, where a server test
 * usually loads the rights, selects a user with server_sitzung() and sets the sector with
 * setze_app_modus(). Where nobody can answer, the expected result is no right.
 */
#include "tests/users/rechte/rechtetest.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "users/rechte/caclright.h"

#include <atomic>
#include <cstring>
#include <thread>

using namespace rechtetest;

namespace {

// Answers in the order bdarf_lesen, bdarf_nschreiben, bdarf_sschreiben. The case tables below fill
// it by position, so changing the order would silently swap expectations.
struct SAntworten {
    bool lesen, netz, stoer;
};

SAntworten frage(int32_t netz)
{
    return {CAclRight::bdarf_lesen(netz), CAclRight::bdarf_nschreiben(netz),
            CAclRight::bdarf_sschreiben(netz)};
}

class Rechte : public CUmgebung {
protected:
    // Server, sector 0, asked by a user of group 7 without global right.
    void SetUp() override
    {
        // Has to come first: it clears the session and the rights source that the next lines set.
        CUmgebung::SetUp();
        server_sitzung(42);
        setze_app_modus(0);
        // The lambda reads fwer at the time of each question, so a test changes the asking user by
        // writing to fwer. It captures this, and the base TearDown() removes it before the fixture
        // dies.
        setze_sitzungsrechte_quelle([this] { return fwer; });
    }
    // Group 7 with no global right, so that only the rows of the list can grant something.
    SSitzungsrechte fwer{7, ACL_KEIN};
};

TEST_F(Rechte, DasRechtDerGruppeEntscheidetDieDreiFragen)
{
    // Rights 0 to 3 include reading; on top of that, 1 adds bdarf_sschreiben, 2 adds
    // bdarf_nschreiben and 3 adds both. From 4 upwards a row grants nothing, not even reading.
    struct {
        int32_t recht;
        SAntworten erwartet;
    } faelle[] = {{0, {true, false, false}}, {1, {true, false, true}}, {2, {true, true, false}},
                  {3, {true, true, true}},   {4, {false, false, false}},
                  {5, {false, false, false}}, {6, {false, false, false}},
                  {7, {false, false, false}}, {ACL_KEIN, {false, false, false}}};
    for (const auto& f : faelle) {
        // Without this the row of the previous case would still come first and would answer for
        // the new one.
        CAclRight::leere_liste();
        // The arguments are row id, network, group, sector and right.
        CAclRight::neues_recht(1, 100, 7, 0, f.recht);
        const SAntworten a = frage(100);
        EXPECT_EQ(a.lesen, f.erwartet.lesen) << f.recht;
        EXPECT_EQ(a.netz, f.erwartet.netz) << f.recht;
        EXPECT_EQ(a.stoer, f.erwartet.stoer) << f.recht;
        // Another network and another group get nothing from the row.
        EXPECT_FALSE(CAclRight::bdarf_lesen(101));
        fwer.gruppen_id = 8;
        EXPECT_FALSE(CAclRight::bdarf_lesen(100));
        fwer.gruppen_id = 7;
    }
}

TEST_F(Rechte, ErsteZeileDesSektorsEntscheidet)
{
    // In sector 0 this row is passed over. Row 2 then decides with right 0, so only reading is
    // allowed although rows 1 and 3 both carry right 3.
    CAclRight::neues_recht(1, 100, 7, 1, 3);  // gas
    CAclRight::neues_recht(2, 100, 7, 0, 0);
    CAclRight::neues_recht(3, 100, 7, 0, 3);  // ignored: row 2 comes first
    const SAntworten a = frage(100);
    EXPECT_TRUE(a.lesen);
    EXPECT_FALSE(a.netz);
    EXPECT_FALSE(a.stoer);
    // The right of the group is that of the current sector.
    EXPECT_EQ(CAclRight::gib_netz_recht(100, 7), 0);
    EXPECT_EQ(CAclRight::gib_netz_recht(100, 8), ACL_KEIN);
    setze_app_modus(1);
    EXPECT_EQ(CAclRight::gib_netz_recht(100, 7), 3);
    setze_app_modus(2);
    EXPECT_EQ(CAclRight::gib_netz_recht(100, 7), ACL_KEIN);
    // The count covers the rows of the group in all sectors: it is 3 although the current sector 2
    // has none.
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(7), 3);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(8), 0);
}

TEST_F(Rechte, GasOhneNetzFragtDieErsteGaszeile)
{
    CAclRight::neues_recht(1, 100, 7, 0, 3);
    CAclRight::neues_recht(2, 300, 7, 1, 1);
    setze_app_modus(1);
    // Without a network the gas sector takes the group's first gas row, here row 2. Its right 1
    // allows reading, but the writing it would permit in a named network is refused.
    EXPECT_TRUE(CAclRight::bdarf_lesen(ACL_KEIN));
    EXPECT_FALSE(CAclRight::bdarf_sschreiben(ACL_KEIN));
    EXPECT_FALSE(CAclRight::bdarf_nschreiben(ACL_KEIN));
    setze_app_modus(0);
    // The shortcut is limited to gas: in sector 0 the same question is refused, although row 1
    // there holds right 3.
    EXPECT_FALSE(CAclRight::bdarf_lesen(ACL_KEIN));
}

TEST_F(Rechte, GlobaleRechtestufeOhneZeilen)
{
    // The global level answers for network 555, which has no row. Its scale differs from that of
    // the rows: 3, 4 and 5 allow everything, 6 nothing and 7 only reading, whereas a row with 4 or
    // more grants nothing.
    struct {
        int32_t stufe;
        SAntworten erwartet;
    } faelle[] = {{0, {true, false, false}},  {1, {true, false, true}},
                  {2, {true, true, false}},   {3, {true, true, true}},
                  {4, {true, true, true}},    {5, {true, true, true}},
                  {6, {false, false, false}}, {7, {true, false, false}},
                  {ACL_KEIN, {false, false, false}}};
    for (const auto& f : faelle) {
        fwer.recht_stufe = f.stufe;
        const SAntworten a = frage(555);
        EXPECT_EQ(a.lesen, f.erwartet.lesen) << f.stufe;
        EXPECT_EQ(a.netz, f.erwartet.netz) << f.stufe;
        EXPECT_EQ(a.stoer, f.erwartet.stoer) << f.stufe;
    }
}

// Four threads ask while this thread rebuilds the list. The answers vary with the timing and are
// thrown away; what counts is that neither side disturbs the other and that enough questions were
// asked.
TEST_F(Rechte, ListeHaeltSichBeiGleichzeitigemLesenUndNeuaufbau)
{
    std::atomic<bool> ende{false};
    std::atomic<int> fragen{0};
    std::vector<std::thread> leser;
    for (int i = 0; i < 4; ++i)
        leser.emplace_back([&] {
            while (!ende) {
                o2_server_aclright_ngruppe_vorhanden(7);
                o2_server_gib_netz_recht(100, 7);
                ++fragen;
            }
        });
    // Rebuilt until the readers have asked often enough, however late a busy
    // machine starts them.
    for (int runde = 0; runde < 300 || fragen.load() < 1000; ++runde) {
        for (int i = 0; i < 20; ++i) CAclRight::neues_recht(i, 100 + i, 7, 0, i % 4);
        // Networks 105 and 106 were just added in this round, by i = 5 and i = 6, so the change
        // and the removal both meet an existing row.
        CAclRight::aendere_recht(105, 7, 0, 2);
        CAclRight::entferne_recht(106, 7, 0);
        CAclRight::leere_liste();
    }
    // Must be set before the joins, because the readers loop until they see it.
    ende = true;
    for (auto& t : leser) t.join();
    EXPECT_GE(fragen.load(), 1000);
}

// A fake server client of the client path.
class CAntwortendeAnfragen : public CRechteAnfragen {
public:
    // The return value says whether the server replied, the out-parameter what it said. With false
    // the methods still fill in their values, so a caller that ignored the return value would
    // grant rights.
    bool antwortet = true;
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override
    {
        recht = 2;
        return antwortet;
    }
    bool bdarf_lesen(int32_t netz, bool& darf) override
    {
        // Depends on the network, which shows that the caller passes the number through.
        darf = netz == 1;
        return antwortet;
    }
    bool bdarf_nschreiben(int32_t, bool& darf) override
    {
        darf = true;
        return antwortet;
    }
    bool bdarf_sschreiben(int32_t, bool& darf) override
    {
        darf = true;
        return antwortet;
    }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override
    {
        anzahl = 4;
        return antwortet;
    }
};

class RechteImClient : public CUmgebung {};

TEST_F(RechteImClient, FragenGehenAnDenServer)
{
    client_modus();
    // The client's own list and its own flags never answer.
    CAclRight::neues_recht(1, 1, 7, 0, 3);
    CSessionVars::gib_instanz().gib_self().setze_sessionvar("CUserMan/b_read", true);
    // No request object is installed yet, so the question is refused despite the matching row and
    // the read flag set above.
    EXPECT_FALSE(CAclRight::bdarf_lesen(1));
    EXPECT_EQ(CAclRight::gib_netz_recht(1, 7), ACL_KEIN);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(7), 0);

    auto server = std::make_shared<CAntwortendeAnfragen>();
    setze_rechte_anfragen(server);
    EXPECT_TRUE(CAclRight::bdarf_lesen(1));
    EXPECT_FALSE(CAclRight::bdarf_lesen(2));
    EXPECT_TRUE(CAclRight::bdarf_nschreiben(2));
    // Right 2 and the count of 4 can only come from the server object, as the client's own list
    // holds one row with right 3.
    EXPECT_EQ(CAclRight::gib_netz_recht(1, 7), 2);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(7), 4);

    server->antwortet = false;
    EXPECT_FALSE(CAclRight::bdarf_lesen(1));
    EXPECT_FALSE(CAclRight::bdarf_sschreiben(1));
    EXPECT_EQ(CAclRight::gib_netz_recht(1, 7), ACL_KEIN);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(7), 0);
}

TEST_F(RechteImClient, OhneModusKeinRecht)
{
    // Before the program is desktop or server nothing is granted.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // A matching row and a server that would reply are both present, so the refusal comes from
    // mode 0 alone.
    CAclRight::neues_recht(1, 1, 7, 0, 3);
    setze_rechte_anfragen(std::make_shared<CAntwortendeAnfragen>());
    EXPECT_EQ(CAclRight::gib_netz_recht(1, 7), ACL_KEIN);
    EXPECT_FALSE(CAclRight::bdarf_lesen(1));
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(7), 0);
}

TEST_F(RechteImClient, EinlesenNurImServer)
{
    client_modus();
    CAclRight::neues_recht(1, 1, 7, 0, 3);
    EXPECT_FALSE(CAclRight::netz_rechte_einlesen(nullptr));
    EXPECT_TRUE(log_enthaelt("CAclRight::netz_rechte_einlesen() nur im Server"));
    // The refused load must not have emptied the list: the row entered above is still there.
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 1u);
}

// ---------------------------------------------------------------------------
// With the rights table

class RechteDb : public CDbUmgebung {
protected:
    // Takes the group before the network, the reverse of neues_recht(). The letter in ac_right is
    // read as a number: R is 0, S is 1, N is 2 and W is 3.
    void recht(int id, int grp, int netz, QVariant typ, const char* kennung)
    {
        // An invalid typ becomes an integer null, so the row is stored without a sector.
        if (!typ.isValid()) typ = QVariant(QVariant::Int);
        sql(QStringLiteral("INSERT INTO %1 (ac_id, ac_ggid, ac_netid, ac_typ, ac_right) "
                           "VALUES (?, ?, ?, ?, ?)")
                .arg(tab("access")),
            {id, grp, netz, typ, QString::fromUtf8(kennung)});
    }
    // Modules: one flag per sector 0..4 ("1" yes, other no).
    void benutzer(int id, int grp, const char* name, const char* kennung, const char* module = "1")
    {
        // The letter in us_right is the user's global right. D leaves the decision to the network
        // rows, R allows reading in every network, and G also allows managing the rights.
        sql(QStringLiteral("INSERT INTO %1 (us_id, us_ggid, us_name, us_right, us_zevav, us_gas, "
                           "us_wasser, us_fernwaerme, us_abwasser) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(tab("user")),
            {id, grp, QString::fromUtf8(name), QString::fromUtf8(kennung), flag(module, 0), flag(module, 1),
             flag(module, 2), flag(module, 3), flag(module, 4)});
    }
    static QVariant flag(const char* module, int m)
    {
        // The length is checked first, so sectors beyond the end of the string count as 0. "1"
        // therefore means the same as "10000".
        return static_cast<int>(std::strlen(module)) > m && module[m] == '1' ? QStringLiteral("1")
                                                                             : QStringLiteral("0");
    }
    // Ordered by network, group and id, so that tests can address rows by index.
    std::vector<QStringList> tabelle()
    {
        return zeilen(QStringLiteral("SELECT ac_id, ac_ggid, ac_netid, ac_typ, ac_right FROM %1 "
                                     "ORDER BY ac_netid, ac_ggid, ac_id")
                          .arg(tab("access")));
    }
    // Sets both flags on every call, so a later call takes back what an earlier one granted.
    void als_client(bool admin, bool grant = false)
    {
        client_modus();
        auto& self = CSessionVars::gib_instanz().gib_self();
        self.setze_sessionvar("CUserMan/b_admin", admin ? 1 : 0);
        self.setze_sessionvar("CUserMan/b_grant", grant);
    }
};

TEST_P(RechteDb, ServerLiestDieTabelle)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    CSessionVars::gib_instanz().setze_modus_wert(1);
    // An empty table is a successful load with an empty list; only a hint goes to the log.
    EXPECT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));
    EXPECT_TRUE(log_enthaelt("Hinweis: Keine Netz-Rechte in DB gefunden"));
    EXPECT_TRUE(CAclRight::gib_rechteliste().empty());

    recht(1, 2, 10, QVariant(), "W");
    recht(2, 3, 11, 1, "x");
    recht(3, 2, 12, 2, "N");
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));
    const auto liste = CAclRight::gib_rechteliste();
    ASSERT_EQ(liste.size(), 3u);
    // Keyed by row id, so the checks do not depend on the order of the list.
    std::map<int, CAclRight> nach_id;
    for (const auto& r : liste) nach_id[r.gib_stid()] = r;
    EXPECT_EQ(nach_id[1].gib_typ(), 0);  // NULL: electricity
    EXPECT_EQ(nach_id[1].gib_acright(), 3);
    EXPECT_EQ(nach_id[1].gib_grp_id(), 2);
    EXPECT_EQ(nach_id[1].gib_netz_id(), 10);
    EXPECT_EQ(nach_id[2].gib_acright(), ACL_KEIN);  // unknown letter grants nothing
    EXPECT_EQ(nach_id[3].gib_typ(), 2);
    EXPECT_TRUE(log_enthaelt("Datenbank eingelesen (3 Netz-Recht(e))"));

    // The server's own values left by a base access (group -1) do not stop
    // its own loading.
    CSessionVars::gib_instanz().gib_server().setze_sessionvar("CUserMan/meine_gruppenid", -1);
    EXPECT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 3u);
}

// Records the text lines and the last progress and total values. The using lines keep overloads of
// the base class visible that the overrides of the same name would otherwise hide.
class CTestLog : public CQLogBase {
public:
    CTestLog() : CQLogBase(false) {}
    using CQLogBase::schreibe_titelzeile;
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    void schreibe_zeile(const CQString&, const int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void setze_fortschritt(const unsigned int& schritt) override { fortschritt = schritt; }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    QStringList zeilen;
    unsigned fortschritt = 0;
    unsigned gesamt = 0;
};

TEST_P(RechteDb, EinlesenMitJobprotokoll)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    recht(1, 2, 10, 0, "W");
    recht(2, 2, 11, 0, "R");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    CTestLog log;
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(&log));
    EXPECT_EQ(log.zeilen, QStringList({"Rechte abfragen  ...", "Rechte einlesen  (2) ..."}));
    EXPECT_EQ(log.gesamt, 2u);
    // The progress ends at the announced total, one step for each of the two rows.
    EXPECT_EQ(log.fortschritt, 2u);
    EXPECT_TRUE(log.ist_fehlerfrei());
    // The broken row below can be built only in SQLite, which keeps text that is not a number in
    // an INTEGER column.
    if (fmariadb) return;

    // A row whose group is no number stops the reading; the rows before it
    // stay.
    recht(3, 2, 12, 0, "W");
    sql(QStringLiteral("UPDATE %1 SET ac_ggid = 'abc' WHERE ac_id = 3").arg(tab("access")));
    CTestLog log2;
    EXPECT_FALSE(CAclRight::netz_rechte_einlesen(&log2));
    EXPECT_TRUE(log2.zeilen.contains("Lesefehler Rechte-Datensatz Nr. 3"));
    EXPECT_FALSE(log2.ist_fehlerfrei());
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 2u);
}

TEST_P(RechteDb, AntwortBeruhtAufDenTabellenDesServers)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    recht(1, 9, 100, 0, "W");
    benutzer(5, 2, "fremd", "D");
    benutzer(6, 9, "netzler", "D");
    benutzer(7, 3, "leser", "R");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));

    // What a client sent into its session does not count.
    CSessionDaten& s = server_sitzung(5);
    // These variables claim read and write, level 5 and group 9, the very group that has the row
    // for network 100. The table puts user 5 in group 2 with right D, and that decides, so
    // everything is refused.
    s.setze_sessionvar("CUserMan/b_read", true);
    s.setze_sessionvar("CUserMan/b_write", true);
    s.setze_sessionvar("CUserMan/my_right", 5);
    s.setze_sessionvar("CUserMan/meine_gruppenid", 9);
    SAntworten a = frage(100);
    EXPECT_FALSE(a.lesen);
    EXPECT_FALSE(a.netz);
    EXPECT_FALSE(a.stoer);
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());

    // User 6 is in group 9 by its table row and gets the full right W, but only in network 100;
    // 101 has no row.
    server_sitzung(6);
    a = frage(100);
    EXPECT_TRUE(a.lesen && a.netz && a.stoer);
    EXPECT_FALSE(CAclRight::bdarf_lesen(101));

    server_sitzung(7);  // right "read": every network
    a = frage(101);
    EXPECT_TRUE(a.lesen);
    EXPECT_FALSE(a.netz || a.stoer);

    server_sitzung(-1);  // nobody logged in
    EXPECT_FALSE(CAclRight::bdarf_lesen(100));
    // The same load succeeded above without any session. The server may read for itself, but not
    // on behalf of a session in which nobody is logged in.
    EXPECT_FALSE(CAclRight::netz_rechte_einlesen(nullptr));
    EXPECT_TRUE(log_enthaelt("Der Anwender besitzt keine Zugriffsrechte !!"));
}

TEST_P(RechteDb, SchreibenAendernUndBerechtigung)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    als_client(false);
    // The arguments are new row yes or no, row id, network, group, sector and right. A refused
    // call returns -1 and writes nothing.
    EXPECT_EQ(CAclRight::schreibe_record(true, 0, 10, 2, 0, 3), -1);
    EXPECT_TRUE(tabelle().empty());
    EXPECT_TRUE(log_enthaelt("Keine Berechtigung"));
    // The delete functions return an error text; an empty text means success.
    EXPECT_FALSE(CAclRight::loesche_recht(1).isEmpty());

    als_client(false, true);  // grant
    // The grant flag is enough without being administrator. The sector ACL_KEIN is stored as NULL
    // and right 1 as the letter S.
    const int id = CAclRight::schreibe_record(true, 0, 10, 2, ACL_KEIN, 1);
    ASSERT_GT(id, 0);
    auto t = tabelle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], QStringList({QString::number(id), "2", "10", "NULL", "S"}));
    // A successful write also enters the row in the list in memory, without another load.
    ASSERT_EQ(CAclRight::gib_rechteliste().size(), 1u);
    EXPECT_EQ(CAclRight::gib_rechteliste()[0].gib_stid(), id);

    als_client(true);
    const int id2 = CAclRight::schreibe_record(true, 0, 11, 3, 1, 0);
    ASSERT_GT(id2, id);
    // An update changes group and right only.
    EXPECT_EQ(CAclRight::schreibe_record(false, id2, 99, 4, 3, 2), id2);
    t = tabelle();
    ASSERT_EQ(t.size(), 2u);
    // Network 99 and sector 3 from the update call are ignored: the row keeps 11 and 1, while the
    // group becomes 4 and right 2 is stored as N.
    EXPECT_EQ(t[1], QStringList({QString::number(id2), "4", "11", "1", "N"}));
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 2u);

    EXPECT_TRUE(CAclRight::loesche_recht(id).isEmpty());
    t = tabelle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][0], QString::number(id2));
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
}

TEST_P(RechteDb, ServerFolgtSeinenEigenenAenderungen)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    benutzer(8, 1, "verwalter", "G");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));
    server_sitzung(8);
    setze_app_modus(0);
    const int id = CAclRight::schreibe_record(true, 0, 10, 2, 0, 2);
    ASSERT_GT(id, 0);
    // The new right answers at once, although the rights were last loaded before it was written.
    EXPECT_EQ(CAclRight::gib_netz_recht(10, 2), 2);
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 1u);
    EXPECT_TRUE(CAclRight::loesche_rechte(10).isEmpty());
    EXPECT_EQ(CAclRight::gib_netz_recht(10, 2), ACL_KEIN);
}

// The sector the session names counts only when the user's row allows its
// module; a changed row counts at the next question.
TEST_P(RechteDb, SektorNurMitModulrechtDesAnwenders)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    // Group 9 has the full right in both sectors, so any difference below comes from the module
    // flags of the user.
    recht(1, 9, 100, 1, "W");  // gas network 100
    recht(2, 9, 100, 0, "W");
    benutzer(6, 9, "strom", "D", "10000");
    // This user has the global right W, and even that must not reach into a sector whose module is
    // off.
    benutzer(7, 9, "schreiber", "W", "10000");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));

    for (int id : {6, 7}) {
        server_sitzung(id);
        setze_app_modus(0);
        SAntworten a = frage(100);
        EXPECT_TRUE(a.lesen && a.netz && a.stoer) << id;
        EXPECT_EQ(CAclRight::gib_netz_recht(100, 9), 3) << id;
        setze_app_modus(1);  // pushed by the client
        a = frage(100);
        EXPECT_FALSE(a.lesen || a.netz || a.stoer) << id;
        EXPECT_EQ(CAclRight::gib_netz_recht(100, 9), ACL_KEIN) << id;
        // With no sector set there is no module to check, and the question is refused.
        setze_app_modus(OVMISC_NICHT_GESETZT);
        EXPECT_FALSE(CAclRight::bdarf_lesen(100)) << id;
    }
    // A rights administrator without the gas module deletes no gas rows.
    benutzer(9, 9, "verwalter", "G", "10000");
    server_sitzung(9);
    setze_app_modus(1);
    EXPECT_FALSE(CAclRight::loesche_rechte(100).isEmpty());
    EXPECT_EQ(tabelle().size(), 2u);
    // In the electricity sector the same user may delete, and only row 2 goes; the gas row stays.
    setze_app_modus(0);
    EXPECT_TRUE(CAclRight::loesche_rechte(100).isEmpty());
    EXPECT_EQ(tabelle().size(), 1u);

    // With the gas module switched on, gas row 1 with its W counts for user 6.
    sql(QStringLiteral("UPDATE %1 SET us_gas='1' WHERE us_id=6").arg(tab("user")));
    server_sitzung(6);
    setze_app_modus(1);
    EXPECT_TRUE(CAclRight::bdarf_nschreiben(100));
    // R alone would allow reading in every network, so the refusal below is due to the gas flag.
    sql(QStringLiteral("UPDATE %1 SET us_right='R', us_gas='0' WHERE us_id=6").arg(tab("user")));
    EXPECT_FALSE(CAclRight::bdarf_lesen(100));
}

// A right taken away, or a user deleted, ends at once in a running session.
TEST_P(RechteDb, EntzogenesRechtEndetSofort)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    benutzer(8, 1, "verwalter", "G");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    CSessionDaten& s = server_sitzung(8);
    s.fsession_id = QStringLiteral("s1");
    setze_app_modus(0);
    EXPECT_TRUE(CAclRight::darf_rechte_verwalten());
    // G allows writing in network 10 although no rights row exists for it.
    EXPECT_TRUE(CAclRight::bdarf_nschreiben(10));
    sql(QStringLiteral("UPDATE %1 SET us_right='R' WHERE us_id=8").arg(tab("user")));
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    EXPECT_FALSE(CAclRight::bdarf_nschreiben(10));
    EXPECT_EQ(CAclRight::schreibe_record(true, 0, 10, 2, 0, 2), -1);
    // Withdrawing the right does not end the session: once it is restored, the same session may
    // manage rights again. Deleting the user below is final.
    sql(QStringLiteral("UPDATE %1 SET us_right='G' WHERE us_id=8").arg(tab("user")));
    EXPECT_TRUE(CAclRight::darf_rechte_verwalten());
    sql(QStringLiteral("DELETE FROM %1 WHERE us_id=8").arg(tab("user")));
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    // The question after the deletion has reset the session's user id to -1. That is why the new
    // user 8 below does not inherit the session.
    EXPECT_EQ(s.fanwender_id, -1);
    // A new user under the old id does not take over the ended session.
    benutzer(8, 1, "anderer", "A");
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    EXPECT_FALSE(CAclRight::bdarf_lesen(10));
}

// A network right that the desktop's administration changes or takes away
// in the table counts at the server's next question, without the rights
// being read again.
TEST_P(RechteDb, GeaendertesNetzrechtZaehltBeiDerNaechstenFrage)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    recht(1, 9, 100, 0, "W");
    benutzer(6, 9, "netzler", "D");
    CSessionVars::gib_instanz().setze_modus_wert(1);
    ASSERT_TRUE(CAclRight::netz_rechte_einlesen(nullptr));
    server_sitzung(6);
    setze_app_modus(0);
    SAntworten a = frage(100);
    EXPECT_TRUE(a.lesen && a.netz && a.stoer);

    // Each case holds an SQL change, the three expected answers, the right of group 9 and its
    // number of rows.
    const struct {
        const char* aenderung;
        SAntworten erwartet;
        int32_t recht;
        int32_t zeilen;
    } faelle[] = {
        {"UPDATE %1 SET ac_right='R' WHERE ac_id=1", {true, false, false}, 0, 1},
        {"UPDATE %1 SET ac_right='S' WHERE ac_id=1", {true, false, true}, 1, 1},
        {"DELETE FROM %1 WHERE ac_id=1", {false, false, false}, ACL_KEIN, 0},
        {"INSERT INTO %1 (ac_id, ac_ggid, ac_netid, ac_typ, ac_right) VALUES (2, 9, 100, NULL, 'N')",
         {true, true, false}, 2, 1},
    };
    // The cases build on each other and have to run in this order: row 1 is changed twice, then
    // deleted, and row 2 is added after that. Row 2 has no sector and still answers in sector 0.
    for (const auto& f : faelle) {
        sql(QString::fromLatin1(f.aenderung).arg(tab("access")));
        a = frage(100);
        EXPECT_EQ(a.lesen, f.erwartet.lesen) << f.aenderung;
        EXPECT_EQ(a.netz, f.erwartet.netz) << f.aenderung;
        EXPECT_EQ(a.stoer, f.erwartet.stoer) << f.aenderung;
        EXPECT_EQ(CAclRight::gib_netz_recht(100, 9), f.recht) << f.aenderung;
        EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(9), f.zeilen) << f.aenderung;
    }
    // The list read at the start is no longer what answers.
    EXPECT_EQ(CAclRight::gib_rechteliste().size(), 1u);
    EXPECT_EQ(CAclRight::gib_rechteliste()[0].gib_acright(), 3);
}

TEST_P(RechteDb, NetzLoeschenNimmtAuchZeilenOhneSektor)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    recht(1, 2, 10, QVariant(), "W");
    recht(2, 3, 10, 0, "R");
    recht(3, 2, 10, 1, "W");
    recht(4, 2, 11, 0, "W");
    als_client(true);
    EXPECT_TRUE(CAclRight::loesche_rechte(10).isEmpty());
    auto t = tabelle();
    ASSERT_EQ(t.size(), 2u);
    // Row 1 without a sector went together with electricity row 2. Gas row 3 and row 4 of another
    // network remain.
    EXPECT_EQ(t[0][0], "3");
    EXPECT_EQ(t[1][0], "4");

    // In the gas sector only the gas rows go.
    setze_app_modus(1);
    EXPECT_TRUE(CAclRight::loesche_rechte(10).isEmpty());
    t = tabelle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][0], "4");
}

TEST_P(RechteDb, KopierenErgaenztFehlendeGruppen)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    recht(1, 2, 10, QVariant(), "W");
    recht(2, 3, 10, 0, "R");
    recht(3, 4, 10, 1, "S");  // another sector
    recht(4, 3, 20, 0, "N");  // stays
    als_client(true);
    // A source network of -1 is refused before anything is copied.
    EXPECT_FALSE(CAclRight::kopiere_rechte(-1, 20, 0));
    EXPECT_FALSE(CAclRight::exist_gruppe_in_netzacl(-1, 2, 0));
    // Row 1 has no sector and is found under sector 0, but not under sector 1.
    EXPECT_TRUE(CAclRight::exist_gruppe_in_netzacl(10, 2, 0));
    EXPECT_FALSE(CAclRight::exist_gruppe_in_netzacl(10, 2, 1));
    ASSERT_TRUE(CAclRight::kopiere_rechte(10, 20, 0));
    const auto t = zeilen(QStringLiteral("SELECT ac_ggid, ac_typ, ac_right FROM %1 WHERE "
                                         "ac_netid = 20 ORDER BY ac_ggid")
                              .arg(tab("access")));
    ASSERT_EQ(t.size(), 2u);
    // Copied from row 1, whose missing sector is written out as 0. Group 3 keeps its own N instead
    // of taking over R, and group 4 is not copied because its row belongs to gas.
    EXPECT_EQ(t[0], QStringList({"2", "0", "W"}));
    EXPECT_EQ(t[1], QStringList({"3", "0", "N"}));
    // Copying again writes nothing new.
    ASSERT_TRUE(CAclRight::kopiere_rechte(10, 20, 0));
    // The four rows from the start plus the one copied for group 2.
    EXPECT_EQ(tabelle().size(), 5u);

    als_client(false);
    EXPECT_FALSE(CAclRight::kopiere_rechte(10, 30, 0));
}

TEST_P(RechteDb, SelectOhneBeschreibungDerSpalte)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    const CQString sql = CAclRight::gib_select_rechte(false, 12);
    // The column and table names come from the description, including the prefix of this test.
    EXPECT_EQ(sql, QStringLiteral("SELECT ac_id,ac_ggid,ac_netid,ac_typ,ac_right FROM %1 WHERE "
                                  "ac_netid=12;")
                       .arg(tab("access")));
    // From here on there is no database: the SELECT text is empty and a write returns -1, while
    // deleting reports no error.
    entferne_datenbank();
    EXPECT_TRUE(CAclRight::gib_select_rechte(true, 0).isEmpty());
    EXPECT_EQ(CAclRight::schreibe_record(true, 0, 1, 1, 0, 0), -1);
    EXPECT_TRUE(CAclRight::loesche_rechte(1).isEmpty());
}

// Runs the RechteDb tests once per database kind; where baue() returns false, a test skips itself.
INSTANTIATE_TEST_SUITE_P(Db, RechteDb, ::testing::Values(EDb::SQLite, EDb::MariaDB), bv_art_name);

}  // namespace
