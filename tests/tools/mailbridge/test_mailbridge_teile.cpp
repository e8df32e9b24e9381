// The mailer's parts in the test process: the walk of the command line, the
// interface file's lines, and the mail session's logon, send and error
// texts over a recording mail system.
#include "foundation/core/bauversion.h"
#include "tools/mailbridge/cmapimail.h"
#include "tools/mailbridge/mailbridge.h"
#include "tools/mailbridge/schnittstellendatei.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// Each row states the whole expected result, so an option that also disturbs a field it does not
// own makes its row fail. The first element stands for the program name and yields no value.
TEST(MailAufruf, ArgumenteWieDerDesktopUndDieOutlookSchnittstelle)
{
    // The texts are compared with ==, for which Qt treats a null and an empty QString as equal. An
    // "" in a row therefore means "nothing set", whichever of the two the parser leaves behind.
    struct Fall {
        QStringList argumente;
        EMailModus modus;
        bool version;
        const char* schnittstelle;
        const char* ziel;
        const char* name;
        const char* ergebnis;
    };
    // In the row with -MAIL, the values "/t/r.csv", "/z" and "n" are examined again as plain
    // arguments like "b" in the row before, but the mode is no longer MS-MAPI, so the interface
    // file stays empty. The same row shows that options are matched without regard to letter case.
    const std::vector<Fall> faelle = {
        {{"MailBridge"}, EMailModus::ms_mapi, false, "", "", "", ""},
        {{"MailBridge", "/w/.mapi.txt", "-na"}, EMailModus::ms_mapi, false, "/w/.mapi.txt", "", "", ""},
        // The folder after "-wd" is not the interface file.
        {{"MailBridge", "/w/.mapi.txt", "-na", "-wd", "/w"}, EMailModus::ms_mapi, false, "/w/.mapi.txt", "", "", ""},
        // Values are examined again: the last plain argument wins.
        {{"MailBridge", "-mapi", "a", "-name", "b"}, EMailModus::ms_mapi, false, "b", "", "b", ""},
        {{"MailBridge", "-MAIL", "-Back", "/t/r.csv", "-DEST", "/z", "-name", "n"}, EMailModus::mail, false, "", "/z",
         "n", "/t/r.csv"},
        {{"MailBridge", "-anlage", "-name", "x.msg"}, EMailModus::anlage, false, "", "", "x.msg", ""},
        // Plain arguments after a mode other than MS-MAPI name nothing.
        {{"MailBridge", "-mail", "datei"}, EMailModus::mail, false, "", "", "", ""},
        {{"MailBridge", "-mail", "-VERSION", "datei"}, EMailModus::mail, true, "", "", "", ""},
        // An option at the end has no value.
        {{"MailBridge", "x", "-back"}, EMailModus::ms_mapi, false, "x", "", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const SMailAufruf a = lies_mailaufruf(f.argumente);
        EXPECT_EQ(a.fmodus, f.modus);
        EXPECT_EQ(a.fversion, f.version);
        EXPECT_EQ(a.fschnittstelle, QString::fromUtf8(f.schnittstelle));
        EXPECT_EQ(a.fziel, QString::fromUtf8(f.ziel));
        EXPECT_EQ(a.fname, QString::fromUtf8(f.name));
        EXPECT_EQ(a.fergebnisdatei, QString::fromUtf8(f.ergebnis));
    }
    // Version and build date come from the same functions the header line uses, so the expectation
    // holds for any build and pins only the fixed text and the mode name.
    EXPECT_EQ(gib_kopfzeile(EMailModus::anlage), QStringLiteral("inf;MailBridge (%1 %2) Anlage").arg(gib_projektversion(), gib_baudatum_text()));
}

// The lines are read strictly in order: profile, password, subject, then five lists that each
// start with a count (To, Cc, Bcc, attachment paths, attachment titles), then the body. Here "2"
// takes two addresses, "x1" and "0" take none, the two "1" lines take one path and one title, and
// the last three lines are the body.
TEST(Schnittstelle, ZeilenZaehlerUndText)
{
    const SSchnittstelle s = lese_schnittstelle({"Profil", "geheim", "Betreff", "2", "a@example.org", "<b@example.org>",
                                                 "x1", "0", "1", "/tmp/a b/c.pdf", "1", "c.pdf", "Zeile 1", "",
                                                 "Zeile 3"});
    EXPECT_EQ(s.fprofil, QStringLiteral("Profil"));
    const CMailAuftrag& a = s.fauftrag;
    EXPECT_EQ(a.fbetreff, QStringLiteral("Betreff"));
    // Angle brackets survive the reading; they are dealt with only when the mail is sent.
    EXPECT_EQ(a.fto, QStringList({"a@example.org", "<b@example.org>"}));
    // A count with a letter is 0; the next line is the next count.
    EXPECT_TRUE(a.fcc.isEmpty());
    EXPECT_TRUE(a.fbcc.isEmpty());
    // Slashes become backslashes, while the blank inside the path stays and does not split the
    // entry.
    EXPECT_EQ(a.fanlagen, QStringList({"\\tmp\\a b\\c.pdf"}));
    EXPECT_EQ(a.ftitel, QStringList({"c.pdf"}));
    // Each body line gets its own CRLF, the blank one and the last one included, so three lines
    // give three line ends.
    EXPECT_EQ(a.ftext, QStringLiteral("Zeile 1\r\n\r\nZeile 3\r\n"));
}

// The count 4000000000 lies above the signed 32-bit range but fits an unsigned one. Reading has to
// stop at the end of the lines rather than trust the number: "a" and "b" become recipients and
// nothing is left for the later lists or the body.
TEST(Schnittstelle, ZaehlerUeberDasDateiendeNimmtNurDieRestlichenZeilen)
{
    const SSchnittstelle s = lese_schnittstelle({"", "", "B", "4000000000", "a", "b"});
    EXPECT_EQ(s.fauftrag.fto, QStringList({"a", "b"}));
    EXPECT_TRUE(s.fauftrag.fanlagen.isEmpty());
    EXPECT_TRUE(s.fauftrag.ftext.isEmpty());
    // Past the end every line is empty: no count, no body.
    const SSchnittstelle leer = lese_schnittstelle({});
    EXPECT_TRUE(leer.fprofil.isEmpty());
    EXPECT_TRUE(leer.fauftrag.fto.isEmpty());
    EXPECT_TRUE(leer.fauftrag.ftext.isEmpty());
    // In the trace a list puts a semicolon after each entry, so two recipients give 'a;b;' with a
    // closing one, and an empty list gives ''. The labels are padded to equal width.
    const QStringList spur = gib_protokollzeilen(QStringLiteral("/p"), s);
    EXPECT_EQ(spur, QStringList({"P1   '/p'", "MAPI ''", "INFO 'B'", "TO   'a;b;'", "CC   ''", "BCC  ''", "ATTA ''",
                                 "ATTT ''", "BODY ''"}));
}

// Records the calls and answers with the codes queued for each.
class CAufzeichnendesMailsystem : public CMapiBibliothek {
public:
    // The optionals keep a null pointer apart from an empty string, because passing no profile at
    // all is what the logon tests look for.
    struct SLogon {
        std::optional<QString> profil;
        std::optional<QString> kennwort;
        uint32_t flags;
    };
    // These pointers lead to containers of the fixture and are not owned. CMapiMail takes over the
    // mail system object, so the records have to live outside it to be readable by the test. They
    // have no initial value and must be set before the first call.
    std::vector<SLogon>* logons;
    std::vector<SMapiNachricht>* gesendet;
    std::deque<uint32_t>* logon_codes;
    std::deque<uint32_t>* sende_codes;

    uint32_t logon(const QString* profil, const QString* kennwort, uint32_t flags, uintptr_t& sitzung) override
    {
        logons->push_back({profil ? std::optional<QString>(*profil) : std::nullopt,
                           kennwort ? std::optional<QString>(*kennwort) : std::nullopt, flags});
        const uint32_t code = naechster(*logon_codes);
        // A session handle other than zero goes only with code 0; a failed logon hands back zero.
        // The number 42 itself has no meaning.
        sitzung = code == 0 ? 42 : 0;
        return code;
    }
    uint32_t logoff(uintptr_t) override { return 0; }
    uint32_t loese_name_auf(uintptr_t, const QString& name, QString& anzeigename) override
    {
        // The prefix makes it visible in the sent message which names went through the address
        // book and which were taken as they were.
        anzeigename = QStringLiteral("Buch: ") + name;
        return 0;
    }
    uint32_t sende(uintptr_t, const SMapiNachricht& nachricht, uint32_t flags) override
    {
        // Checking here covers each send that reaches this mail system, without a separate check
        // in the tests.
        EXPECT_EQ(flags, mapi::DIALOG);
        // The message is recorded before the code is chosen, so sends answered with an error are
        // recorded too.
        gesendet->push_back(nachricht);
        return naechster(*sende_codes);
    }

private:
    // An empty queue answers 0, which is success, so a test queues only the codes that matter to
    // it. With {3, 0} the first call gets 3, the second 0, and any later one 0 as well.
    static uint32_t naechster(std::deque<uint32_t>& codes)
    {
        if (codes.empty()) return 0;
        const uint32_t c = codes.front();
        codes.pop_front();
        return c;
    }
};

class MapiSitzung : public ::testing::Test {
protected:
    // Each call builds a new mail system over the same four containers of the fixture. A CMapiMail
    // made in a test body is destroyed before the fixture, so the pointers stay valid for as long
    // as it lives.
    std::unique_ptr<CMapiBibliothek> system()
    {
        auto s = std::make_unique<CAufzeichnendesMailsystem>();
        s->logons = &flogons;
        s->gesendet = &fgesendet;
        s->logon_codes = &flogon_codes;
        s->sende_codes = &fsende_codes;
        return s;
    }
    std::vector<CAufzeichnendesMailsystem::SLogon> flogons;
    std::vector<SMapiNachricht> fgesendet;
    std::deque<uint32_t> flogon_codes;
    std::deque<uint32_t> fsende_codes;
};

TEST_F(MapiSitzung, LogonMitUndOhneProfil)
{
    CMapiMail mail(system());
    ASSERT_TRUE(mail.ist_geladen());
    EXPECT_TRUE(mail.logon(QString(), QString()));
    ASSERT_EQ(flogons.size(), 1u);
    EXPECT_FALSE(flogons[0].profil.has_value());
    EXPECT_FALSE(flogons[0].kennwort.has_value());
    // Without a profile the mail system has to ask the user, hence the dialog flag next to the one
    // for a new session. With a profile given, the first attempt below goes without the dialog.
    EXPECT_EQ(flogons[0].flags, mapi::LOGON_UI | mapi::NEW_SESSION);
    EXPECT_TRUE(mail.hat_sitzung());

    // A failed first logon is repeated once without profile and new session.
    flogons.clear();
    flogon_codes = {3, 0};
    EXPECT_TRUE(mail.logon(QStringLiteral("Outlook"), QString()));
    ASSERT_EQ(flogons.size(), 2u);
    EXPECT_EQ(flogons[0].profil.value_or(QString()), QStringLiteral("Outlook"));
    EXPECT_EQ(flogons[0].flags, mapi::NEW_SESSION);
    EXPECT_FALSE(flogons[1].profil.has_value());
    EXPECT_EQ(flogons[1].flags, 0u);
    EXPECT_EQ(mail.gib_fehlercode(), 0u);
    // The description of the failed first attempt remains after the second one succeeded, but the
    // code is 0 again and the full error text is empty. Callers therefore cannot take a filled
    // description as a sign of failure.
    EXPECT_EQ(mail.gib_fehlerbeschreibung(), QStringLiteral("Fehler bei MAPI new session"));
    EXPECT_TRUE(mail.gib_fehlertext().isEmpty());

    flogon_codes = {3, 3};
    EXPECT_FALSE(mail.logon(QStringLiteral("Outlook"), QString()));
    // The blank before the closing bracket belongs to the name in the error table.
    EXPECT_EQ(mail.gib_fehlertext(), QStringLiteral("Fehler bei MAPI Logon (LOGON_FAILURE )"));
    // A cancelled logon dialog is no error.
    flogon_codes = {1};
    // Only one code is queued. Had the cancelled logon been repeated, the empty queue would have
    // answered 0 and the logon would have succeeded, so the false result also shows that there was
    // no second attempt.
    EXPECT_FALSE(mail.logon(QString(), QString()));
    EXPECT_EQ(mail.gib_fehlercode(), 0u);
    EXPECT_TRUE(mail.gib_fehlertext().isEmpty());
}

TEST_F(MapiSitzung, EmpfaengerAnlagenUndTitel)
{
    CMapiMail mail(system());
    ASSERT_TRUE(mail.logon(QString(), QString()));
    // An address in angle brackets loses the brackets and is used directly; a bare name such as
    // "Hans" is resolved and comes back as "Buch: Hans". In the message the recipients stand in
    // the order To, Cc, Bcc.
    CMailAuftrag a;
    a.fto = QStringList{"<a@example.org>", "Hans"};
    a.fcc = QStringList{"Cc"};
    a.fbcc = QStringList{"<b@example.org>"};
    a.fbetreff = QStringLiteral("S");
    a.ftext = QStringLiteral("T\r\n");
    a.fanlagen = QStringList{"\\p\\1", "\\p\\2"};
    a.ftitel = QStringList{"eins", "zwei"};
    ASSERT_TRUE(mail.sende_mail(a));
    a.ftitel = QStringList{"eins"};
    ASSERT_TRUE(mail.sende_mail(a));
    // Both sends must have been recorded, since the checks below index the first and the second
    // message.
    ASSERT_EQ(fgesendet.size(), 2u);
    const SMapiNachricht& n = fgesendet[0];
    EXPECT_EQ(n.fbetreff, QStringLiteral("S"));
    EXPECT_EQ(n.ftext, QStringLiteral("T\r\n"));
    ASSERT_EQ(n.fempfaenger.size(), 4u);
    const std::vector<std::pair<uint32_t, QString>> erwartet = {
        {mapi::TO, "a@example.org"}, {mapi::TO, "Buch: Hans"}, {mapi::CC, "Buch: Cc"}, {mapi::BCC, "b@example.org"}};
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(n.fempfaenger[i].fklasse, erwartet[i].first);
        EXPECT_EQ(n.fempfaenger[i].fname, erwartet[i].second);
    }
    ASSERT_EQ(n.fanlagen.size(), 2u);
    EXPECT_EQ(n.fanlagen[1].fpfad, QStringLiteral("\\p\\2"));
    EXPECT_EQ(n.fanlagen[1].fdateiname, QStringLiteral("zwei"));
    // One title for two paths: both named by their paths.
    EXPECT_EQ(fgesendet[1].fanlagen[0].fdateiname, QStringLiteral("\\p\\1"));
    EXPECT_EQ(fgesendet[1].fanlagen[1].fdateiname, QStringLiteral("\\p\\2"));
}

// The rows share one CMapiMail and depend on their order: code 7 has no message of its own, so its
// expected text starts with what the row for code 18 left behind. Moving or removing a row changes
// the texts after it.
TEST_F(MapiSitzung, SendefehlerUndIhreTexte)
{
    struct Fall {
        uint32_t code;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {11, "The specified attachment was not found. No message was sent.\nFehler beim Senden der EMail "
             "(ATTACHMENT_NOT_FOUND)"},
        {18, "The text in the message was too large. No message was sent.\nFehler beim Senden der EMail "
             "(TEXT_TOO_LARGE)"},
        // Without a message of its own the text before is kept.
        {7, "The text in the message was too large. No message was sent.\nFehler beim Senden der EMail\nFehler beim "
            "Senden der EMail (Errorcode:7)"},
        {1, ""},
    };
    CMapiMail mail(system());
    ASSERT_TRUE(mail.logon(QString(), QString()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        fsende_codes = {f.code};
        EXPECT_FALSE(mail.sende_mail(CMailAuftrag()));
        EXPECT_EQ(mail.gib_fehlertext(), QString::fromUtf8(f.text));
    }
    EXPECT_TRUE(mail.logoff());
    EXPECT_FALSE(mail.hat_sitzung());
    // The code queue is empty by now and the mail system would answer 0, so this refusal comes
    // from CMapiMail itself, which has no session any more.
    EXPECT_FALSE(mail.sende_mail(CMailAuftrag()));
}

TEST_F(MapiSitzung, OhneMailsystemGehtNichts)
{
    // The braces are needed: with parentheses the line would declare a function instead of an
    // object.
    CMapiMail mail{std::unique_ptr<CMapiBibliothek>()};
    EXPECT_FALSE(mail.ist_geladen());
    EXPECT_EQ(mail.gib_fehlercode(), mapi::E_INVALID_SESSION);
    EXPECT_EQ(mail.gib_fehlertext(),
              QStringLiteral("Fehler bei MAPI Initialisierung (INVALID_SESSION: unable to load 'xdg-email')"));
    EXPECT_FALSE(mail.logon(QString(), QString()));
    EXPECT_FALSE(mail.sende_mail(CMailAuftrag()));
    EXPECT_FALSE(mail.logoff());
    // A name that cannot be looked up comes back unchanged, so the recipient is not lost.
    EXPECT_EQ(mail.loese_empfaenger_auf(QStringLiteral("Hans")), QStringLiteral("Hans"));
    EXPECT_TRUE(flogons.empty());
}

// A code without a name of its own is shown by its number. That holds for 7, a gap inside the
// table, and for 27, the first one after the last name checked here.
TEST(MapiFehlername, Tabelle)
{
    EXPECT_EQ(gib_mapi_fehlername(0), QStringLiteral("NO_ERROR"));
    EXPECT_EQ(gib_mapi_fehlername(3), QStringLiteral("LOGON_FAILURE "));
    EXPECT_EQ(gib_mapi_fehlername(7), QStringLiteral("Errorcode:7"));
    EXPECT_EQ(gib_mapi_fehlername(19), QStringLiteral("INVALID_SESSION"));
    EXPECT_EQ(gib_mapi_fehlername(26), QStringLiteral("NOT_SUPPORTED"));
    EXPECT_EQ(gib_mapi_fehlername(27), QStringLiteral("Errorcode:27"));
}

}  // namespace
