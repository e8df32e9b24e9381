// The web evaluation's session: only the token of a logged-in session names
// its row; row ids, foreign tokens and ended sessions name none; the entry
// without a server object.
#include "O2_server_Zevav/orvesta_server.h"
#include "O2_server_Zevav/web_eintritt.h"
#include "O2_server_Zevav/web_sitzungen.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Each test runs once per database kind on a fresh user-management database. A login hands out a
// token, and gib_aktive_sitzung turns this token back into the row id, or into -1 if it names no
// open session. The password check is a lambda that knows two users, so no user rows are needed.
class WebAuswertungSitzung : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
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
        // The connection factory returns the fixture's own database in a shared_ptr whose deleter
        // does nothing. fdb stays the owner; a normal deleter would destroy the database a second
        // time.
        fweb = std::make_unique<CWebSitzungen>(
            db, fdb->bv()->gib_datenstruktur(), [db] { return std::shared_ptr<CCDataBase>(db, [](CCDataBase*) {}); },
            [](const QString& anwender, const QString& kennwort) {
                return (anwender == "anna" || anwender == "bert") && kennwort == "geheim";
            });
    }
    // Logs in with the fixed password and returns the token. The login writes a line to the
    // console, which is captured and dropped to keep it out of the test output.
    QString anmelden(const char* anwender)
    {
        bool ok = false;
        testing::internal::CaptureStdout();
        const QString token = fweb->web_anmelden("10.0.0.5", 8080, QStringLiteral("kolibrix=%1&pelorb=geheim").arg(anwender), ok);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok);
        return token;
    }

    // Members are destroyed in reverse order, so fweb goes first and never outlives the database
    // whose raw pointer it was given.
    std::unique_ptr<CBVTestDatenbank> fdb;
    std::unique_ptr<CWebSitzungen> fweb;
};

TEST_P(WebAuswertungSitzung, NurDerTokenEinerOffenenSitzung)
{
    const QString anna = anmelden("anna");
    QString anwender;
    const int id = fweb->gib_aktive_sitzung(anna, &anwender);
    ASSERT_GE(id, 0);
    EXPECT_EQ(anwender, QStringLiteral("anna"));
    // The values are the row id as a plain number and in its formatted form, a zero, an empty
    // string, a well-formed token that was never issued, and a piece of SQL that would match every
    // row if it were pasted into the query.
    for (const QString& fremd : {QString::number(id), format_sitzungskennung(id), QStringLiteral("0"), QString(),
                                 QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("' OR 1=1 --")})
        EXPECT_EQ(fweb->gib_aktive_sitzung(fremd), -1) << fremd.toStdString();
    const QString bert = anmelden("bert");
    EXPECT_NE(fweb->gib_aktive_sitzung(bert), id);
    ASSERT_TRUE(fweb->web_abmelden(anna, false));
    // An ended session keeps its token in the row but names no session.
    EXPECT_EQ(fweb->gib_aktive_sitzung(anna), -1);
    // Ending one session must leave the other one open.
    EXPECT_GE(fweb->gib_aktive_sitzung(bert), 0);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, WebAuswertungSitzung,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB));

TEST(WebAuswertungEintritt, OhneServerobjekt)
{
    // The expected texts hold only while the process has no server object, so this is checked
    // first.
    ASSERT_EQ(COrvesta_server::gib_instanz(), nullptr);
    // Both output values start with the opposite of what is expected, so the checks below prove
    // that the call itself resets them.
    QString meldung = QStringLiteral("alt");
    bool fertig = true;
    EXPECT_EQ(sweb_auswertung("F", "B", "#tabelleninhalt#", "x", nullptr, meldung, true, fertig, false, QString(),
                              QString()),
              QStringLiteral("interner Fehler: sweb_auswertung"));
    EXPECT_FALSE(fertig);
    EXPECT_TRUE(meldung.isEmpty());
}

}  // namespace
