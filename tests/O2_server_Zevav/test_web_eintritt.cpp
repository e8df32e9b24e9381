// Entry functions of the web interface while no server object exists.
#include "O2_server_Zevav/orvesta_server.h"
#include "O2_server_Zevav/web_eintritt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Without a server object the text functions answer with a fixed error text that ends in their own
// name, the yes/no functions answer false, and the functions without a result simply return. The
// first check makes sure that this state really holds.
TEST(WebEintritt, OhneServerobjektInternerFehler)
{
    ASSERT_EQ(COrvesta_server::gib_instanz(), nullptr);
    const QString x = QStringLiteral("x");
    // The lambdas bring calls with different parameter counts to one form. The string beside each
    // is also the expected end of its error text, so it must match the function name letter by
    // letter.
    const std::pair<const char*, std::function<QString()>> faelle[] = {
        {"sgib_nameaw", [&] { return sgib_nameaw(x); }},
        {"sspalten_auswahl", [&] { return sspalten_auswahl(x, x); }},
        {"sconfig_auswertung", [&] { return sconfig_auswertung(x, x, x); }},
        {"sconfig_spalten", [&] { return sconfig_spalten(x, x, x); }},
        {"szeige_konfiguration", [&] { return szeige_konfiguration(x, x, x); }},
        {"sexport_auswertung", [&] { return sexport_auswertung(x, x, x); }},
        {"sgib_userlang", [&] { return sgib_userlang(x); }},
        {"sgib_sitzungsliste", [&] { return sgib_sitzungsliste(true); }},
        {"sgib_web_blockliste", [&] { return sgib_web_blockliste(); }},
        {"sgib_auswertungen", [&] { return sgib_auswertungen(x); }},
        {"sgib_adminlink", [&] { return sgib_adminlink(x); }},
    };
    for (const auto& [name, aufruf] : faelle)
        EXPECT_EQ(aufruf(), QStringLiteral("interner Fehler: ") + QLatin1String(name));

    // The flags start as true, so the false found afterwards must have been written by the call.
    bool flag = true;
    EXPECT_EQ(szeige_auswertung(x, x, x, true, flag), QStringLiteral("interner Fehler: szeige_auswertung"));
    EXPECT_FALSE(flag);
    bool akzeptiert = true;
    EXPECT_EQ(sweb_anmelden(x, 1, QStringLiteral("kolibrix=a&pelorb=b"), akzeptiert),
              QStringLiteral("interner Fehler: sweb_anmelden"));
    EXPECT_FALSE(akzeptiert);
    EXPECT_FALSE(sweb_abmelden(x, false));
    EXPECT_FALSE(sist_client_gesperrt(x));
    EXPECT_FALSE(sist_server_bereit());
    // These calls return nothing to compare. The test only shows that they come back without a
    // server object, with the lock both set and released.
    sweb_blockieren(x, x);
    sdb_sperre(true);
    sdb_sperre(false);
}

TEST(WebEintritt, AuswertungsantwortenMaskierenDieSitzung)
{
    // The answer is the given name between two question marks, so an empty name leaves just the
    // two marks.
    EXPECT_EQ(gib_nameaw(QStringLiteral("n")), QStringLiteral("?n?"));
    EXPECT_EQ(gib_auswertungen(QString()), QStringLiteral("??"));
    EXPECT_EQ(gib_ungueltige_sitzung(QStringLiteral("<s>")), QString::fromUtf8("ungültige Sitzungskenngung '&lt;s&gt;'!"));
}

}  // namespace
