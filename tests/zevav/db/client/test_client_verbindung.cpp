// The connection context: target from the settings, transport rule, session
// id, the call convention (metadata, failure line) and the variable
// synchronisation.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_verbindung.h"
#include "zevav/db/variablen_sync.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"
#include "tests/support/testhilfen.h"

#include "o2_sessionvar.pb.h"
#include "o2_steuervar.pb.h"
#include "o2_ux_zevav.pb.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Builds a settings map from UTF-8 pairs; if a key occurs twice, the later pair replaces the
// earlier one.
QMap<QString, QString> werte(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    QMap<QString, QString> m;
    for (const auto& p : paare) m.insert(QString::fromUtf8(p.first), QString::fromUtf8(p.second));
    return m;
}

TEST(Verbindungsziel, AusDenEinstellungen)
{
    struct Fall {
        QMap<QString, QString> einstellungen;
        const char* ziel;
        bool loopback;
    };
    const Fall faelle[] = {
        {{}, "127.0.0.1:50061", true},
        {werte({{"OV2-Port", "50123"}}), "127.0.0.1:50123", true},
        {werte({{"OV2-Port", "abc"}}), "127.0.0.1:0", true},
        {werte({{"OV2-Port", "-5"}}), "127.0.0.1:0", true},
        {werte({{"OV2-Host", "localhost"}, {"OV2-Port", "7"}}), "localhost:7", true},
        {werte({{"OV2-Host", "::1"}}), "[::1]:50061", true},
        {werte({{"OV2-Host", "127.0.0.2"}}), "127.0.0.2:50061", true},
        {werte({{"OV2-Host", "kora.example.org"}}), "kora.example.org:50061", false},
        {werte({{"OV2-Host", "10.1.2.3"}, {"OV2-Port", "1"}}), "10.1.2.3:1", false},
    };
    for (const auto& f : faelle) {
        const SVerbindungsziel z = bestimme_verbindungsziel(f.einstellungen);
        EXPECT_EQ(z.ziel, f.ziel);
        EXPECT_EQ(z.ist_loopback, f.loopback) << f.ziel;
    }
}

TEST(Verbindungsziel, ZeilenDieDerLeserUebergehtLassenDieVorgabe)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // The first line has two equal signs and the second has no value; the reader skips both, so
    // host and port keep their defaults. The third line is well formed and must still be read,
    // which shows that a skipped line does not end the reading.
    orvesta::test::schreibe_datei(verz.pfad("einstellungen_db.inf"),
                                  "OV2-Port=1=2\nOV2-Host=\nOV2-TLS-CA=ca.pem\n");
    const SVerbindungsziel z = bestimme_verbindungsziel(lese_einstellungen_db(verz.qpfad("einstellungen_db.inf")));
    EXPECT_EQ(z.ziel, "127.0.0.1:50061");
    EXPECT_EQ(z.ca_datei, QStringLiteral("ca.pem"));
}

class Verbindung : public ClientTest {};

TEST_F(Verbindung, EineInstanzMitEinemKanalZumTestdienst)
{
    CClientVerbindung& v = CClientVerbindung::gib_instanz();
    EXPECT_EQ(&v, &CClientVerbindung::gib_instanz());
    // Comparing the raw pointers shows that both calls share one channel and do not each open
    // their own.
    EXPECT_EQ(v.gib_channel().get(), CClientVerbindung::gib_instanz().gib_channel().get());
    EXPECT_FALSE(v.ist_verweigert());
    // The fixture must have pointed the connection at the test service's own port before this body
    // runs.
    EXPECT_EQ(v.gib_ziel().ziel, "127.0.0.1:" + std::to_string(dienste().gib_port()));
}

// The form the server takes for a new session: 128 random bits in hex.
TEST_F(Verbindung, SessionIdSind32Hexziffern)
{
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    CClientVerbindung& v = CClientVerbindung::gib_instanz();
    // Held as a copy, since the next call replaces the stored id; a reference could end up
    // comparing the new id with itself.
    const std::string alt = v.gib_session_id();
    EXPECT_TRUE(form.match(QString::fromStdString(alt)).hasMatch()) << alt;
    const std::string neu = v.neue_session_id();
    EXPECT_TRUE(form.match(QString::fromStdString(neu)).hasMatch()) << neu;
    EXPECT_NE(alt, neu);
    // The returned id and the stored one must be the same, because later calls take theirs from
    // the connection.
    EXPECT_EQ(v.gib_session_id(), neu);
}

TEST_F(Verbindung, NachNeuerSessionIdGehtNurNochDieNeue)
{
    CClientVerbindung& v = CClientVerbindung::gib_instanz();
    const std::string alt = v.gib_session_id();
    const std::string neu = v.neue_session_id();
    ASSERT_TRUE(v.updateSessionVar(QStringLiteral("Test/a"), QVariant(3)));
    ASSERT_TRUE(v.updateSessionVar(QStringLiteral("Test/b"), QVariant(4)));
    // Checks each recorded call and not only the last, so an old id on the first call after the
    // change would be noticed.
    for (const auto& aufruf : dienste().gib_aufrufe("updateSessionVar")) {
        ASSERT_EQ(aufruf.metadaten.count("session-id"), 1u);
        EXPECT_EQ(aufruf.metadaten.find("session-id")->second, neu);
        EXPECT_NE(aufruf.metadaten.find("session-id")->second, alt);
    }
}

TEST_F(Verbindung, FehlschlagSchreibtEineDebugZeileMitCodeUndText)
{
    // PERMISSION_DENIED has the number 7 in gRPC, which is the code expected in the debug line.
    dienste().scheitere("updateSessionVar", grpc::StatusCode::PERMISSION_DENIED, "nicht erlaubt");
    CTestMeldungen meldungen;
    EXPECT_FALSE(CClientVerbindung::gib_instanz().updateSessionVar(QStringLiteral("Test/a"), QVariant(1)));
    const auto zeilen = meldungen.debug_zeilen();
    ASSERT_EQ(zeilen.size(), 1u);
    // The quotes and the doubled spaces come from the way qDebug prints strings and separates its
    // arguments, so the comparison depends on the exact spacing.
    EXPECT_EQ(zeilen[0], QStringLiteral("updateSessionVar() :  \"7\"  :  \"nicht erlaubt\""));
}

TEST(Transport, OhneTlsNurLoopback)
{
    EXPECT_TRUE(ist_loopback_host("127.0.0.1"));
    EXPECT_TRUE(ist_loopback_host("::1"));
    // The bracketed form is accepted too, as it appears in a finished target.
    EXPECT_TRUE(ist_loopback_host("[::1]"));
    EXPECT_TRUE(ist_loopback_host("LocalHost"));
    EXPECT_FALSE(ist_loopback_host("192.168.0.1"));
    // The whole name must match; a name that merely begins with localhost is a foreign host.
    EXPECT_FALSE(ist_loopback_host("localhost.example.org"));
    EXPECT_FALSE(ist_loopback_host(""));
}

// ---- variable synchronisation ----

class Variablen : public ClientTest {};

TEST_F(Variablen, SessionVarNachTyp)
{
    CClientVerbindung& v = CClientVerbindung::gib_instanz();
    struct Fall {
        QVariant wert;
        bool valid;
        o2_session::MSessionVariant::ValueCase fall;
    };
    const Fall faelle[] = {
        {QVariant(), false, o2_session::MSessionVariant::VALUE_NOT_SET},
        {QVariant(7u), true, o2_session::MSessionVariant::kUintval},
        {QVariant(-7), true, o2_session::MSessionVariant::kIntval},
        {QVariant(2.5), true, o2_session::MSessionVariant::kDoubleval},
        {QVariant(true), true, o2_session::MSessionVariant::kBoolval},
        {QVariant(QStringLiteral("ä")), true, o2_session::MSessionVariant::kStrval},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(v.updateSessionVar(QStringLiteral("Test/x"), f.wert));
        const auto a = dienste().letzte_anfrage<o2_session::MUpdateSessionVarAnfrage>("updateSessionVar");
        EXPECT_EQ(a.sessvar().schluessel(), "Test/x");
        EXPECT_EQ(a.sessvar().valid(), f.valid);
        EXPECT_EQ(a.sessvar().value_case(), f.fall);
    }
    // Reads the request of the last table row, so the string case must stay at the end. The letter
    // ä must arrive as its two UTF-8 bytes, c3 a4.
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MUpdateSessionVarAnfrage>("updateSessionVar").sessvar().strval(),
              "\xc3\xa4");
}

TEST_F(Variablen, SessionVarOhneFeldWirdNichtGesendet)
{
    CTestMeldungen meldungen;
    // The message has no member for a date. The call must give false before anything is sent and
    // leave one debug line that names the key.
    EXPECT_FALSE(CClientVerbindung::gib_instanz().updateSessionVar(QStringLiteral("Test/d"),
                                                                   QVariant(QDate(2024, 1, 2))));
    EXPECT_EQ(dienste().anzahl("updateSessionVar"), 0);
    const auto zeilen = meldungen.debug_zeilen();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], QString::fromUtf8("\"Schlüssel \" \"Test/d\"  unbenutzt"));
}

TEST_F(Variablen, WerteDesServersGehenNieZumServer)
{
    // Each of these keys is refused on the client side: the result is false although the server
    // would answer, and no request goes out.
    for (const char* schluessel : {"CUserMan/gruppenid", "CAclUser/acright", "COVmisc/orvesta_admin"}) {
        EXPECT_FALSE(CClientVerbindung::gib_instanz().updateSessionVar(QString::fromUtf8(schluessel), QVariant(1)));
    }
    EXPECT_EQ(dienste().anzahl("updateSessionVar"), 0);
}

TEST_F(Variablen, SessionVarOhneAntwortFalsch)
{
    dienste().scheitere("updateSessionVar");
    EXPECT_FALSE(CClientVerbindung::gib_instanz().updateSessionVar(QStringLiteral("Test/a"), QVariant(1)));
}

TEST_F(Variablen, SteuerVarJaNeinUndKennwort)
{
    static CVariableSteuer<EBool> ja_nein("/Test/Client/JaNein", E_NEIN, "", "");
    // The two text variables differ in the last argument: with true the value is masked when sent,
    // with false it goes out as it is.
    static CQStringSteuer kennwort(CQString("/Test/Client/Kennwort"), "", 3, CQString(""), true);
    static CQStringSteuer text(CQString("/Test/Client/Text"), "", 3, CQString(""), false);
    // The values are assigned while the mode value is 0, and it is set to 2 before the explicit
    // updates below. Keep the three assignments between these two lines.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    ja_nein.setze_wert(E_JA);
    kennwort.setze_wert(std::string("geheim"));
    text.setze_wert(std::string("offen"));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CClientVerbindung& v = CClientVerbindung::gib_instanz();

    ASSERT_TRUE(v.updateSteuerVar("/Test/Client/JaNein", ja_nein));
    auto a = dienste().letzte_anfrage<o2_session::MSteuerVariant>("updateSteuerVar");
    EXPECT_EQ(a.schluessel(), "/Test/Client/JaNein");
    EXPECT_TRUE(a.valid());
    // The yes/no type must travel as a bool and not as a number or text.
    EXPECT_EQ(a.value_case(), o2_session::MSteuerVariant::kBoolval);
    EXPECT_TRUE(a.boolval());

    ASSERT_TRUE(v.updateSteuerVar("/Test/Client/Kennwort", kennwort));
    a = dienste().letzte_anfrage<o2_session::MSteuerVariant>("updateSteuerVar");
    // The mask has seven characters while "geheim" has six, so it does not follow the length of
    // the value.
    EXPECT_EQ(a.strval(), "*******");

    ASSERT_TRUE(v.updateSteuerVar("/Test/Client/Text", text));
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MSteuerVariant>("updateSteuerVar").strval(), "offen");

    // This overload takes plain text instead of a variable. The text is sent in strval although
    // valid is false, so a receiver cannot conclude from valid alone that strval is empty.
    ASSERT_TRUE(v.updateSteuerVar("/Test/Client/Text", std::string("frei")));
    a = dienste().letzte_anfrage<o2_session::MSteuerVariant>("updateSteuerVar");
    EXPECT_EQ(a.strval(), "frei");
    EXPECT_FALSE(a.valid());

    dienste().scheitere("updateSteuerVar");
    EXPECT_FALSE(v.updateSteuerVar("/Test/Client/JaNein", ja_nein));
}

TEST_F(Variablen, PruefungenMitServerwert)
{
    CClientVerbindung& v = CClientVerbindung::gib_instanz();
    // Starts with a valid value, so that the check after the first call shows that a match clears
    // it.
    QVariant server = QVariant(99);

    o2_session::MCheckSteuerVarAntwort gleich;
    gleich.set_ok(true);
    dienste().antworte("checkSteuerVar", gleich);
    EXPECT_TRUE(v.checkSteuerVar("/Test/x", QVariant(5), server));
    EXPECT_FALSE(server.isValid());
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MCheckSteuerVarAnfrage>("checkSteuerVar").steuervar().intval(), 5);

    o2_session::MCheckSteuerVarAntwort anders;
    // The ok flag is left at its default false. Together with a value this means a difference: the
    // result is false and server receives the 6 to compare with the local 5.
    anders.mutable_steuervar()->set_valid(true);
    anders.mutable_steuervar()->set_intval(6);
    dienste().antworte("checkSteuerVar", anders);
    EXPECT_FALSE(v.checkSteuerVar("/Test/x", QVariant(5), server));
    EXPECT_EQ(server, QVariant(6));

    o2_session::MCheckSteuerVarAntwort ohne_wert;  // ok false without a value
    dienste().antworte("checkSteuerVar", ohne_wert);
    // Without a value there is nothing to differ from, so the result is true despite ok being
    // false.
    EXPECT_TRUE(v.checkSteuerVar("/Test/x", QVariant(5), server));

    o2_session::MCheckSessionVarAntwort leer;
    // Unlike the case above, the variable is present here but marked invalid. That counts as a
    // difference, and the caller gets an invalid server value instead of the 1 set before.
    leer.mutable_sessvar()->set_valid(false);
    dienste().antworte("checkSessionVar", leer);
    server = QVariant(1);
    EXPECT_FALSE(v.checkSessionVar(QStringLiteral("Test/y"), QVariant(true), server));
    EXPECT_FALSE(server.isValid());

    // A failed call gives false, the same result as a difference, so the return value alone does
    // not tell the two apart.
    dienste().scheitere("checkSessionVar");
    EXPECT_FALSE(v.checkSessionVar(QStringLiteral("Test/y"), QVariant(true), server));
    EXPECT_FALSE(v.checkSessionVar(QStringLiteral("Test/y"), QVariant(QDate(2020, 1, 1)), server));
    // The prepared answer and the failed call make two; a failed call is counted as well.
    EXPECT_EQ(dienste().anzahl("checkSessionVar"), 2);  // the date was not sent
}

}  // namespace

namespace {

// A call over a channel made for the target: answer or not.
bool antwortet(const SVerbindungsziel& ziel, bool& verweigert, QString& zeile)
{
    // Capturing starts before the channel is made, so lines written during its creation are
    // collected too. The last line is then the one from the call itself.
    CTestMeldungen meldungen;
    // Each call makes a channel of its own, so a change in the settings takes effect at once;
    // erzeuge_kanal reports a refusal through verweigert.
    CUXZevavClient client(erzeuge_kanal(ziel, verweigert));
    const bool ok = client.netzfilter_aktiv("id", true) != nullptr;
    const auto zeilen = meldungen.debug_zeilen();
    // The check for empty is needed because back() on an empty container is undefined; a
    // successful call may leave no line.
    zeile = zeilen.empty() ? QString() : zeilen.back();
    return ok;
}

class Kanal : public ClientTest {};

TEST_F(Kanal, OhneTlsNurZuLoopback)
{
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Port"), QString::number(dienste().gib_port()));
    // Starts with true, so the false expected after the first call must have been written by
    // erzeuge_kanal.
    bool verweigert = true;
    QString zeile;
    EXPECT_TRUE(antwortet(bestimme_verbindungsziel(e), verweigert, zeile));
    EXPECT_FALSE(verweigert);

    e.insert(QStringLiteral("OV2-Host"), QStringLiteral("kora.example.org"));
    // A refusal does not give a null channel: the client can still be built on it, and its call
    // fails with the usual debug line.
    EXPECT_FALSE(antwortet(bestimme_verbindungsziel(e), verweigert, zeile));
    EXPECT_TRUE(verweigert);
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("netzfilter_aktiv():"))) << zeile.toStdString();

    // A CA that cannot be read refuses as well, also to loopback.
    e.insert(QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1"));
    e.insert(QStringLiteral("OV2-TLS-CA"), QStringLiteral("/nicht/da/ca.pem"));
    EXPECT_FALSE(antwortet(bestimme_verbindungsziel(e), verweigert, zeile));
    EXPECT_TRUE(verweigert);
    // Of the three calls only the first reached the service; the two refused ones must not have
    // sent anything.
    EXPECT_EQ(dienste().anzahl(), 1);
}

TEST_F(Kanal, MitCaUeberTlsZumServerDesZertifikats)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", verz.qpfad("key.pem"), "-out",
                   verz.qpfad("cert.pem")});
    // Waits up to 60 seconds for the key generation. If openssl is absent or fails, the test is
    // skipped and not counted as failed.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) GTEST_SKIP() << "openssl nicht nutzbar";
    const CTlsTestserver server(orvesta::test::lese_datei(verz.pfad("key.pem")),
                                orvesta::test::lese_datei(verz.pfad("cert.pem")));
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Port"), QString::number(server.gib_port()));
    // Being self-signed, the server's certificate serves as its own CA, so one file is enough for
    // both sides.
    e.insert(QStringLiteral("OV2-TLS-CA"), verz.qpfad(QStringLiteral("cert.pem")));
    bool verweigert = true;
    QString zeile;
    EXPECT_TRUE(antwortet(bestimme_verbindungsziel(e), verweigert, zeile)) << zeile.toStdString();
    EXPECT_FALSE(verweigert);
    // The call made over TLS is looked up in the fixture's services, so the TLS server must record
    // its calls there.
    EXPECT_EQ(dienste().anzahl("netzfilter_aktiv"), 1);
}

TEST_F(Kanal, GrosseAntwortenBisZurEingestelltenGroesse)
{
    o2_zevav::MGibJahrListeAntwort gross;
    // The text alone is 6291456 bytes, so the answer is larger than that before any protobuf
    // overhead.
    gross.set_errmsg(std::string(6 * 1024 * 1024, 'j'));
    dienste().antworte("gib_jahr_liste", gross);
    // Builds a new channel for each question, so the size limit in the settings passed in applies
    // to that call. It returns the bare status code, as the tests need to see why a call failed.
    const auto frage = [&](const QMap<QString, QString>& e) {
        bool verweigert = true;
        auto stub = o2_zevav::CUXZevavService::NewStub(erzeuge_kanal(bestimme_verbindungsziel(e), verweigert));
        // A gRPC client context serves one call only and must not be reused.
        grpc::ClientContext k;
        o2_zevav::MGibJahrListeAntwort a;
        return stub->gib_jahr_liste(&k, o2_zevav::MGibJahrListeAnfrage(), &a).error_code();
    };
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Port"), QString::number(dienste().gib_port()));
    // Above gRPC's 4 MB by default.
    EXPECT_EQ(frage(e), grpc::StatusCode::OK);
    // The limit is now 1000000 bytes, below the 6291456 of the answer. The client must reject it
    // with RESOURCE_EXHAUSTED although the same call succeeded before.
    e.insert(QStringLiteral("OV2-Max-Nachricht"), QStringLiteral("1000000"));
    EXPECT_EQ(bestimme_verbindungsziel(e).max_nachricht, 1000000);
    EXPECT_EQ(frage(e), grpc::StatusCode::RESOURCE_EXHAUSTED);
}

TEST_F(Kanal, MitCaNurUeberTls)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // Any PEM text: the plain test server does not speak TLS, so no answer.
    orvesta::test::schreibe_datei(verz.pfad("ca.pem"),
                                  "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Port"), QString::number(dienste().gib_port()));
    e.insert(QStringLiteral("OV2-TLS-CA"), verz.qpfad(QStringLiteral("ca.pem")));
    bool verweigert = true;
    QString zeile;
    EXPECT_FALSE(antwortet(bestimme_verbindungsziel(e), verweigert, zeile));
    // The file can be read, so the channel is not refused, unlike with a path that does not exist.
    // The call fails only when the connection is attempted.
    EXPECT_FALSE(verweigert);
    // No call may arrive, which shows that the client does not fall back to plain text when TLS
    // fails, even on loopback.
    EXPECT_EQ(dienste().anzahl(), 0);
}

}  // namespace
