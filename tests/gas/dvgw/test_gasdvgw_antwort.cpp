// The portal's verdict in a DVGW reply and the per-fault access values.
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/model/cgasstoerung.h"

using namespace orvesta::test;

namespace {

// Wraps the given child elements in a SOAP envelope with a single return element, so a case states
// only the fields it is about. An empty argument leaves the return element empty, which the table
// below expects to be unreadable rather than accepted.
QByteArray antwort(const QByteArray& kinder)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<ns:PruefeResponse xmlns:ns=\"urn:dvgw:g410\"><return>"
           + kinder + "</return></ns:PruefeResponse></soap:Body></soap:Envelope>";
}

struct SAntwortFall {
    const char* name;
    QByteArray rumpf;
    EDvgwAntwort ergebnis;
    const char* text;  // null: not compared
};

class DvgwAntwort : public ::testing::TestWithParam<SAntwortFall> {};

}  // namespace

TEST_P(DvgwAntwort, Verdict)
{
    // The parameter is held by reference, so the case name and body stay available for the failure
    // messages without copying them.
    const SAntwortFall& f = GetParam();
    CQString text;
    EXPECT_EQ(werte_dvgw_antwort_aus(f.rumpf, text), f.ergebnis) << f.name;
    // An empty string is not null: the accepted cases give "" and so do check that no text comes
    // back.
    if (f.text) EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.name;
    if (f.ergebnis != EDvgwAntwort::angenommen) EXPECT_FALSE(text.isEmpty()) << "a failure has a message";
}

// The cases fix that the elements count in document order. E17 follows accepted=false and is
// listed, E1 stands before it and is left out. Only the exact lower-case "false" refuses, so a
// readable return value with anything else, or without the element, is accepted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DvgwAntwort,
    ::testing::Values(
        SAntwortFall{"refusal with code and messages",
                     antwort("<accepted>false</accepted><errorCode>E17</errorCode><errors><e>a</e><e>b</e></errors>"),
                     EDvgwAntwort::abgelehnt,
                     "Die gesendeten Daten wurden NICHT akzeptiert:\n\nerrorCode:E17\n\na\nb\n"},
        SAntwortFall{"code before the refusal is not listed",
                     antwort("<errorCode>E1</errorCode><accepted>false</accepted>"), EDvgwAntwort::abgelehnt,
                     "Die gesendeten Daten wurden NICHT akzeptiert:\n\n"},
        SAntwortFall{"accepted even with errors", antwort("<accepted>true</accepted><errors><e>a</e></errors>"),
                     EDvgwAntwort::angenommen, ""},
        SAntwortFall{"FALSE in capitals is no refusal", antwort("<accepted>FALSE</accepted>"),
                     EDvgwAntwort::angenommen, ""},
        SAntwortFall{"no accepted element", antwort("<jahr>2023</jahr>"), EDvgwAntwort::angenommen, ""},
        SAntwortFall{"not XML", "Internal Server Error", EDvgwAntwort::unlesbar, nullptr},
        SAntwortFall{"empty body", "", EDvgwAntwort::unlesbar, nullptr},
        SAntwortFall{"no return value", antwort(""), EDvgwAntwort::unlesbar, nullptr},
        SAntwortFall{"SOAP fault",
                     "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                     "<faultcode>soap:Server</faultcode><faultstring>kaputt</faultstring></soap:Fault></soap:Body>"
                     "</soap:Envelope>",
                     EDvgwAntwort::unlesbar, nullptr}));

TEST(DvgwAntwortAnzeige, ARefusalOrAnUnreadableReplyIsShownAndCountsAsNotTransferred)
{
    QStringList gezeigt;
    // The callback takes the place of the message window. Each shown reply appends a title and a
    // text, so sizes of 2 and 4 mean one and two messages.
    setze_dvgw_ablehnungsanzeige([&](const CQString& titel, const CQString& text) { gezeigt << titel << text; });
    // The result is true when the data count as not transferred, so acceptance gives false.
    EXPECT_FALSE(pruefe_dvgw_antwort(antwort("<accepted>true</accepted>"), CQString("Ereignis Hausanschluss")));
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_TRUE(pruefe_dvgw_antwort(antwort("<accepted>false</accepted>"), CQString("Ereignis Hausanschluss")));
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], QStringLiteral("Sende Ereignis Hausanschluss"));
    EXPECT_TRUE(pruefe_dvgw_antwort("<html>", CQString("X")));
    EXPECT_EQ(gezeigt.size(), 4);
    // The callback refers to the local list and must be removed before that list goes out of
    // scope.
    setze_dvgw_ablehnungsanzeige(nullptr);
}

TEST(DvgwAntwortAnzeige, TheMessageWindowShowsTheRefusal)
{
    // Has to exist before the call, because it collects the text of the window opened during it.
    // No display callback is set in this test.
    CModalAntwort antwort_;
    EXPECT_TRUE(pruefe_dvgw_antwort(antwort("<accepted>false</accepted><errorCode>E9</errorCode>"), CQString("X")));
    EXPECT_EQ(antwort_.texte().size(), 1);
}

TEST(DvgwZugang, TheFaultsOperatorAndYearAreLoadedWithoutTheOldLogin)
{
    CDvgwOrdner ordner;
    // The operator in the file name matches the one in the fault's key below. The file has no
    // password line.
    ordner.schreibe(QStringLiteral("DVGW_BN_4711.conf"), "benutzerName;nb\nEHA_ANSP_NAME;Anna\nEHA_ANSP_TEL;07\n");
    dvgw_benutzer = CQString("anderer");
    dvgw_passwort = CQString("geheim");
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    // Asking for the contact also loads the access values of the fault's operator and year, which
    // the next checks read from the globals.
    EXPECT_EQ(gib_dvgw_ansprechpartner(&s), QStringLiteral("Anna"));
    EXPECT_EQ(dvgw_betrieb, QStringLiteral("4711"));
    EXPECT_EQ(dvgw_jahr, QStringLiteral("2023"));
    EXPECT_EQ(dvgw_benutzer, QStringLiteral("nb"));
    EXPECT_TRUE(dvgw_passwort.isEmpty()) << "no password in the file: none kept from another operator";
    EXPECT_EQ(gib_dvgw_telefon(&s), QStringLiteral("07"));
    // Without a fault the loaded values stay as they are.
    lade_dvgw_zugang(nullptr);
    EXPECT_EQ(dvgw_betrieb, QStringLiteral("4711"));
}
