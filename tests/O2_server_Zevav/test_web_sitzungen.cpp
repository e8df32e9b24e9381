// Web sessions, block list and administration lists on the user-management
// database (SQLite and MariaDB).
#include "O2_server_Zevav/web_sitzungen.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Every test gets its own empty user-management database and a CWebSitzungen working on it. The
// tests act through the web functions and then read the table with SQL, so they check both the
// answer and the stored row. A lambda accepts "anna" and "bert" with one password in place of a
// real password check.
class WebSitzungen : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CBVTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CBVTestDatenbank>(GetParam(), true);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        CCDataBase* db = fdb->db();
        fweb = std::make_unique<CWebSitzungen>(
            db, fdb->bv()->gib_datenstruktur(),
            [db] { return std::shared_ptr<CCDataBase>(db, [](CCDataBase*) {}); },
            [](const QString& anwender, const QString& kennwort) {
                return (anwender == "anna" || anwender == "bert") && kennwort == "geheim";
            });
    }
    void TearDown() override
    {
        // The sessions hold a raw pointer to the database and must go before it.
        fweb.reset();
        fdb.reset();
    }

    // Returns the first column of the first row. Without a row the result is a null string,
    // whereas an SQL NULL arrives as the text "NULL", which the checks on letzte_aktion rely on.
    QString wert(const QString& select)
    {
        const auto z = fdb->zeilen(select);
        return z.empty() || z.front().isEmpty() ? QString() : z.front().front();
    }
    QString anmelden(const QString& parameter, bool& akzeptiert, const QString& adresse = "10.0.0.5",
                     int port = 8080)
    {
        return fweb->web_anmelden(adresse, port, parameter, akzeptiert);
    }

    std::unique_ptr<CBVTestDatenbank> fdb;
    std::unique_ptr<CWebSitzungen> fweb;
};

TEST_P(WebSitzungen, ParameterEntscheidenUeberDieAnmeldung)
{
    const struct {
        const char* parameter;
        bool akzeptiert;
    } faelle[] = {
        {"kolibrix=anna&pelorb=", false},          // an empty password does not count
        {"kolibrix=anna&pelorb=geheim=y", true},   // the value ends at the second "="
        {"kolibrix=a&kolibrix=anna", false},       // two names, no password
        {"kolibrix=anna&pelorb=falsch", false},
        {"pelorb=geheim&&kolibrix=bert", true},
        {"kolibrix=anna%26x&pelorb=geheim", false}, // values are not decoded
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.parameter);
        // The row count below is 1 or 0 per case, which holds only if each case starts with an
        // empty table.
        fdb->sql("DELETE FROM ux_websession");
        // Starting from the opposite value proves that the login sets the flag in both directions.
        bool akzeptiert = !f.akzeptiert;
        anmelden(f.parameter, akzeptiert);
        EXPECT_EQ(akzeptiert, f.akzeptiert);
        EXPECT_EQ(wert("SELECT COUNT(*) FROM ux_websession"), f.akzeptiert ? "1" : "0");
    }
}

TEST_P(WebSitzungen, LebenslaufEinerSitzung)
{
    bool ok = false;
    testing::internal::CaptureStdout();
    const QString token = anmelden("kolibrix=anna&pelorb=geheim", ok);
    const std::string konsole = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok);
    // The token is 32 lower-case hex digits and is thus never mistaken for a row id.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(token).hasMatch()) << token.toStdString();
    const QString id = wert("SELECT id FROM ux_websession");
    EXPECT_EQ(wert("SELECT status FROM ux_websession"), "login");
    // The console names the row, never the token.
    EXPECT_NE(konsole.find("Session 10.0.0.5 anna " + format_sitzungskennung(id.toInt()).toStdString()),
              std::string::npos);
    EXPECT_EQ(konsole.find(token.toStdString()), std::string::npos);
    EXPECT_EQ(fweb->ist_angemeldet("anna", QString(), -1), id.toInt());
    EXPECT_EQ(fweb->fsitzungen.at(id.toInt()), "anna");

    // A second two-value login gets the open session's id, not a new one.
    bool zweite = true;
    EXPECT_EQ(anmelden("kolibrix=anna&pelorb=geheim", zweite, "10.0.0.9", 1), token);
    // The token is returned although the login is refused, so a caller has to go by the flag and
    // not by whether the text is empty.
    EXPECT_FALSE(zweite);

    // Neither the row id nor a foreign token ends it.
    EXPECT_FALSE(fweb->web_abmelden(format_sitzungskennung(id.toInt()), false));
    EXPECT_FALSE(fweb->web_abmelden("0123456789abcdef0123456789abcdef", false));
    // With true as the second argument the row ends with the status "rauswurf" instead of that of
    // an ordinary logout.
    ASSERT_TRUE(fweb->web_abmelden(token, true));
    EXPECT_EQ(wert("SELECT status FROM ux_websession"), "rauswurf");
    EXPECT_EQ(fweb->ist_angemeldet("anna", QString(), -1), -1);
    // ist_angemeldet sees only open sessions, while war_angemeldet also finds the ended row by
    // user, address and port. This row is the one the next login reuses.
    EXPECT_EQ(fweb->war_angemeldet("anna", "10.0.0.5", 8080), id.toInt());
    // The map in memory follows the table: the entry goes as soon as the session ends.
    EXPECT_TRUE(fweb->fsitzungen.empty());

    // The next login from the same address and port takes the row up again
    // under a new token; the old one is dead.
    const QString neu = anmelden("kolibrix=anna&pelorb=geheim", ok);
    ASSERT_TRUE(ok);
    EXPECT_NE(neu, token);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM ux_websession"), "1");
    EXPECT_EQ(wert("SELECT id FROM ux_websession"), id);
    // Reusing the row clears the time of the last action, so nothing of the earlier session is
    // carried over.
    EXPECT_EQ(wert("SELECT letzte_aktion FROM ux_websession"), "NULL");
    EXPECT_FALSE(fweb->web_abmelden(token, false));

    // The action text replaces the status and sets the time of the last action. Its single quotes
    // must reach the column unchanged.
    fweb->web_log_action(neu, "Liste 'x'");
    EXPECT_EQ(wert("SELECT status FROM ux_websession"), "Liste 'x'");
    EXPECT_NE(wert("SELECT letzte_aktion FROM ux_websession"), "NULL");
}

TEST_P(WebSitzungen, DreiWerteNurFuerDieEigeneSitzung)
{
    bool ok = false;
    const QString anna = anmelden("kolibrix=anna&pelorb=geheim", ok);
    ASSERT_TRUE(ok);
    bool bert_ok = true;
    // The name and password are right, but the session id belongs to anna. The login is refused
    // and leaves her row as it was.
    anmelden("kolibrix=bert&pelorb=geheim&sessionid=" + anna, bert_ok);
    EXPECT_FALSE(bert_ok);
    EXPECT_EQ(wert("SELECT anwender FROM ux_websession"), "anna");
    bool wieder = false;
    // With the open session's own token the same user is accepted again, whereas a login without
    // it is refused while that session is open. The token stays the same and no second row
    // appears.
    EXPECT_EQ(anmelden("kolibrix=anna&pelorb=geheim&sessionid=" + anna, wieder), anna);
    EXPECT_TRUE(wieder);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM ux_websession"), "1");
}

TEST_P(WebSitzungen, SpracheUndAdminlinkDesSitzungsinhabers)
{
    // The two rows differ in their right: "A" gets the link to the administration page, "G" gets
    // an empty text.
    ASSERT_TRUE(fdb->sql("INSERT INTO ux_anwender (id, username, recht, userlang) VALUES (1, 'anna', 'A', 'Anna A.')"));
    ASSERT_TRUE(fdb->sql("INSERT INTO ux_anwender (id, username, recht, userlang) VALUES (2, 'bert', 'G', 'Bert B.')"));
    bool ok = false;
    const QString anna = anmelden("kolibrix=anna&pelorb=geheim", ok);
    const QString bert = anmelden("kolibrix=bert&pelorb=geheim", ok, "10.0.0.6");
    EXPECT_EQ(fweb->gib_userlang(anna), "Anna A.");
    // A token without a session gives three question marks here, but an empty text for the
    // administration link.
    EXPECT_EQ(fweb->gib_userlang("000000000000001"), "???");
    EXPECT_EQ(fweb->gib_adminlink(anna), "<a href=\"./server_status.html\" target=\"_blank\">Admin</a>");
    EXPECT_EQ(fweb->gib_adminlink(bert), "");
    EXPECT_EQ(fweb->gib_adminlink("nichts"), "");
}

TEST_P(WebSitzungen, SitzungslisteSortiertUndMaskiert)
{
    // The rows are inserted in the order 3, 1, 2, which is neither the expected order nor that of
    // the ids, so the list has to sort them itself.
    const char* zeilen[] = {
        "INSERT INTO ux_websession (id, webip, anwender, login_zeit, logoff_zeit, status) VALUES "
        "(3, '1.1.1.1', 'b', '2024-01-02 10:00:00', NULL, 'login')",
        "INSERT INTO ux_websession (id, webip, anwender, login_zeit, logoff_zeit, status) VALUES "
        "(1, '1.1.1.2', 'b', '2024-01-01 10:00:00', '2024-01-01 11:00:00', 'logoff')",
        "INSERT INTO ux_websession (id, webip, anwender, login_zeit, logoff_zeit, status) VALUES "
        "(2, '1.1.1.3', 'a', '2024-01-03 10:00:00', '2024-01-02 11:00:00', '<b>x</b>')",
    };
    for (const char* z : zeilen) ASSERT_TRUE(fdb->sql(z));
    const QString alle = fweb->gib_sitzungsliste(false);
    // The user comes first, then the login time. Row 2 leads because "a" is before "b", although
    // its login is the latest; rows 1 and 3 of "b" follow by date. fid_liste keeps the ids in the
    // order of the lines shown.
    EXPECT_EQ(fweb->fid_liste, (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(alle.startsWith("<tr><td>2</td><td>1.1.1.3</td><td></td><td>a</td>")) << alle.toStdString();
    EXPECT_TRUE(alle.contains("<td>&lt;b&gt;x&lt;/b&gt;</td></tr>"));
    EXPECT_EQ(alle.count("<tr>"), 3);
    fweb->gib_sitzungsliste(true);
    // Only open sessions remain. Row 3 has no logoff time, and row 2 counts as open because its
    // logoff of 2 January lies before its login of 3 January, as in a row that was taken up again.
    // Row 1 ended an hour after its login and drops out.
    EXPECT_EQ(fweb->fid_liste, (std::vector<int>{2, 3}));
}

TEST_P(WebSitzungen, Sperrliste)
{
    EXPECT_EQ(fweb->gib_web_blockliste(), "");
    EXPECT_TRUE(fweb->fid_liste.empty());
    // The address has 4 + 300 = 304 characters, more than the 255 that are kept, and its quote
    // must not end the SQL string.
    const QString url = "/a'b" + QString(300, QLatin1Char('x'));
    fweb->web_blockieren("10.1.1.1", url);
    fweb->web_blockieren("10.1.1.1", "/zwei");
    EXPECT_TRUE(fweb->ist_client_gesperrt("10.1.1.1"));
    EXPECT_FALSE(fweb->ist_client_gesperrt("10.1.1.2"));
    // The whole text is compared as an address. Pasted into the query unescaped, it would match
    // every row and report a block.
    EXPECT_FALSE(fweb->ist_client_gesperrt("10.1.1.1' OR '1'='1"));
    // The pattern picks the long address and leaves out "/zwei", which is stored for the same
    // client.
    EXPECT_EQ(wert("SELECT weburl FROM ux_webblock WHERE weburl LIKE '/a%'"), url.left(255));
    fweb->gib_web_blockliste();
    // Blocking one client twice gives two rows, so the list is kept per blocked request and not
    // per address.
    EXPECT_EQ(fweb->fid_liste.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, WebSitzungen,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB), bv_art_name);

}  // namespace
