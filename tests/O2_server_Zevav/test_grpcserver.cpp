// The gRPC server: address and transport from the settings, the session
// checks of the service methods, the RPC mutex, exceptions, message sizes.

#include "tests/O2_server_Zevav/server_testhilfen.h"
#include "tests/support/testhilfen.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include <QProcess>

#include <google/protobuf/descriptor.h>
#include <grpcpp/generic/generic_stub.h>

#include <future>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orvesta::test;

namespace {

// Builds a settings map from literal pairs, as a settings file would deliver it: each value stays
// text, so the tests can also pass numbers that do not parse. QMap::insert replaces, so of two
// pairs with the same key the later one counts.
QMap<QString, QString> einstellungen(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    QMap<QString, QString> e;
    for (const auto& p : paare) e.insert(QString::fromLatin1(p.first), QString::fromLatin1(p.second));
    return e;
}

// Each row maps settings to the resulting address. A missing port gives 50061, but a port that is
// no number ("fuenf") gives 0. An IPv6 mask is put in brackets, so "::1" and "7" become "[::1]:7".
// A message limit of -3 falls back to 0 and an idle time of "x" to 480.
TEST(ServerAdresse, AusDenEinstellungen)
{
    struct SFall {
        QMap<QString, QString> werte;
        std::string adresse;
        std::string zertifikat;
        int max;
        int leerlauf;
    } faelle[] = {
        {{}, "0.0.0.0:50061", "", 0, 480},
        {einstellungen({{"OV2-Port", "50100"}, {"OV2-Mask", "127.0.0.1"}}), "127.0.0.1:50100", "", 0, 480},
        {einstellungen({{"OV2-Port", "fuenf"}}), "0.0.0.0:0", "", 0, 480},
        {einstellungen({{"OV2-Mask", "::1"}, {"OV2-Port", "7"}}), "[::1]:7", "", 0, 480},
        {einstellungen({{"OV2-TLS-Zertifikat", "tls/server.pem"}, {"OV2-Max-Nachricht", "1000"},
                        {"OV2-Session-Leerlauf", "5"}}),
         "0.0.0.0:50061", "/etc/orvesta/tls/server.pem", 1000, 5},
        {einstellungen({{"OV2-TLS-Zertifikat", "/abs/c.pem"}, {"OV2-Max-Nachricht", "-3"},
                        {"OV2-Session-Leerlauf", "x"}}),
         "0.0.0.0:50061", "/abs/c.pem", 0, 480},
    };
    for (const SFall& f : faelle) {
        // The second argument is the directory for relative file names: "tls/server.pem" becomes
        // "/etc/orvesta/tls/server.pem", while "/abs/c.pem" stays as it is.
        const SServerAdresse a = bestimme_server_adresse(f.werte, QStringLiteral("/etc/orvesta"));
        EXPECT_EQ(a.adresse(), f.adresse);
        EXPECT_EQ(a.tls_zertifikat, f.zertifikat);
        EXPECT_EQ(a.max_nachricht, f.max) << f.adresse;
        EXPECT_EQ(a.leerlauf_minuten, f.leerlauf) << f.adresse;
    }
}

// Without a certificate the server may listen on loopback only. The refusal happens in the
// constructor, and the test reads it from ist_gestartet and gib_fehler, as no exception is
// expected.
TEST(ServerAdresse, OhneTlsNurAufLoopback)
{
    CDataPump pumpe;
    for (const char* maske : {"0.0.0.0", "192.0.2.1", "::"}) {
        const GRPCServer server(&pumpe, SServerAdresse{maske, 0});
        EXPECT_FALSE(server.ist_gestartet()) << maske;
        // The text must name TLS. Binding to an address this machine does not have would also
        // fail, and that failure must not pass for the refusal meant here.
        EXPECT_NE(server.gib_fehler().find("TLS"), std::string::npos) << server.gib_fehler();
    }
    for (const char* maske : {"127.0.0.1", "localhost", "::1"}) {
        const GRPCServer server(&pumpe, SServerAdresse{maske, 0});
        EXPECT_TRUE(server.ist_gestartet()) << maske << ": " << server.gib_fehler();
        // Port 0 lets the system choose a free port, so gib_port has to report the port really
        // bound and not the 0 that was asked for.
        EXPECT_GT(server.gib_port(), 0);
    }
    // A TLS file that cannot be read refuses the start too.
    SServerAdresse tls{"0.0.0.0", 0};
    tls.tls_zertifikat = "/nicht/da/cert.pem";
    tls.tls_schluessel = "/nicht/da/key.pem";
    const GRPCServer server(&pumpe, tls);
    EXPECT_FALSE(server.ist_gestartet());
    // Certificate and key share this directory, so the check holds whichever of the two files the
    // server tries to read first.
    EXPECT_NE(server.gib_fehler().find("/nicht/da/"), std::string::npos) << server.gib_fehler();
}

// The first server takes a free port and stays alive to the end of the test, so the port is surely
// occupied when the second one asks for it. The second must report this as an error text and not
// share the port.
TEST(ServerAdresse, BelegterPortStartetNicht)
{
    CDataPump pumpe;
    const GRPCServer erster(&pumpe, SServerAdresse{"127.0.0.1", 0});
    ASSERT_TRUE(erster.ist_gestartet());
    const GRPCServer zweiter(&pumpe, SServerAdresse{"127.0.0.1", static_cast<unsigned>(erster.gib_port())});
    EXPECT_FALSE(zweiter.ist_gestartet());
    EXPECT_FALSE(zweiter.gib_fehler().empty());
}

class Dienste : public CServerTest {};

// Takes the TLS path from the settings to a real handshake: a client that trusts the certificate
// gets its answer, a plaintext client on the same port gets none.
TEST_F(Dienste, TlsMitZertifikatUndSchluessel)
{
    TempArbeitsverzeichnis verz;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", verz.qpfad("key.pem"), "-out",
                   verz.qpfad("cert.pem")});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without openssl skips the test and does not fail it.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) GTEST_SKIP() << "openssl nicht nutzbar";
    // The file names are relative on purpose: bestimme_server_adresse has to join them with the
    // temporary directory passed below.
    const QMap<QString, QString> e{{"OV2-Mask", "127.0.0.1"},
                                   {"OV2-Port", "0"},
                                   {"OV2-TLS-Zertifikat", "cert.pem"},
                                   {"OV2-TLS-Schluessel", "key.pem"}};
    CDataPump pumpe;
    const GRPCServer server(&pumpe, bestimme_server_adresse(e, verz.qpfad()));
    ASSERT_TRUE(server.ist_gestartet()) << server.gib_fehler();
    const std::string ziel = "127.0.0.1:" + std::to_string(server.gib_port());

    grpc::SslCredentialsOptions optionen;
    // A self-signed certificate is its own issuer, so the client can use the server's certificate
    // as its root.
    optionen.pem_root_certs = lese_datei(verz.pfad("cert.pem"));
    auto tls = o2_session::SessionService::NewStub(grpc::CreateChannel(ziel, grpc::SslCredentials(optionen)));
    auto klar = o2_session::SessionService::NewStub(grpc::CreateChannel(ziel, grpc::InsecureChannelCredentials()));
    o2_session::MBasisZugangAnfrage anfrage;
    o2_session::MBasisZugangAntwort antwort;
    {
        // A ClientContext serves one call only, hence a new one in each block.
        grpc::ClientContext k;
        k.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
        EXPECT_TRUE(tls->basis_zugang(&k, anfrage, &antwort).ok());
    }
    {
        grpc::ClientContext k;
        k.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
        // UNAVAILABLE means that the connection failed. Had the call merely run into its five
        // seconds, the code would be DEADLINE_EXCEEDED.
        EXPECT_EQ(klar->basis_zugang(&k, anfrage, &antwort).error_code(), grpc::StatusCode::UNAVAILABLE);
    }
}

// Sends the same call with five kinds of session id. The client learns nothing but CANCELLED with
// an empty message; which check refused the call can only be read from the log line.
TEST_F(Dienste, SessionpruefungVorJedemAufruf)
{
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    const std::string leer;
    // A well-formed id that was generated here but belongs to no session, so it fails in the
    // lookup and not because of its form.
    const std::string unbekannt = erzeuge_session_id().toStdString();
    // The id must match exactly. If the server trimmed blanks, this one would find the session.
    const std::string mit_blank = " " + id;
    struct SFall {
        // A pointer, so that a call without any session-id (nullptr) and a call with an empty one
        // (&leer) remain two cases with two different log lines.
        const std::string* id;
        bool ok;
        const char* zeile;
    } faelle[] = {
        {nullptr, false, "bdarf_lesen() hat keine session-id"},
        {&leer, false, "bdarf_lesen() hat leere session-id"},
        {&unbekannt, false, "bdarf_lesen() session nicht gefunden"},
        {&mit_blank, false, "bdarf_lesen() session nicht gefunden"},
        {&id, true, "bdarf_lesen() session-id: ...na-no...na-no...na-no..."},
    };
    for (const SFall& f : faelle) {
        CMeldungsrekorder meldungen;
        // The unknown id and the one with a blank expect the same line. Without emptying the
        // record, the line of the former would satisfy the check of the latter.
        CMeldungsrekorder::leeren();
        const grpc::Status s = frage_lesen(f.id);
        EXPECT_EQ(s.ok(), f.ok) << f.zeile;
        if (!f.ok) {
            EXPECT_EQ(s.error_code(), grpc::StatusCode::CANCELLED);
            EXPECT_EQ(s.error_message(), "");
        }
        EXPECT_TRUE(CMeldungsrekorder::enthaelt(QString::fromLatin1(f.zeile))) << f.zeile;
        // No id is ever written to the log.
        for (const QString& z : CMeldungsrekorder::zeilen()) {
            // This also covers the id with the leading blank, since that string contains the real
            // id.
            EXPECT_FALSE(z.contains(QString::fromStdString(id))) << z.toStdString();
            EXPECT_FALSE(z.contains(QString::fromStdString(unbekannt))) << z.toStdString();
        }
    }
    // Between calls no session stays selected.
    EXPECT_TRUE(frage_lesen(&id).ok());
    // The selection belongs to the duration of one call. If it stayed, a later call without a
    // session check would work on the data of the previous caller.
    EXPECT_FALSE(CSessionVars::gib_instanz().gib_session_gewaehlt());
    // The refused id stays the pump's current one.
    frage_lesen(&unbekannt);
    EXPECT_EQ(fpumpe->fsession_id, unbekannt);
}

// Every RPC of the eight services is served: without a session id the
// methods with a session check refuse, those without one answer.
TEST_F(Dienste, AlleMethodenPfadeMitIhrerPruefung)
{
    // The comparison uses the bare method name without its service, so a method of the same name
    // in another service would be treated the same way. A new RPC that works without a session has
    // to be entered here.
    const std::set<std::string> ohne_session{"gibInit", "gibIstAnwender", "gibAnwenderListe",
                                             "gibAnwenderKennwort", "basis_zugang"};
    // The generic stub calls by path, so the loop can reach the methods found in the descriptors
    // without naming a generated stub for each.
    grpc::GenericStub stub(fkanal);
    int anzahl = 0;
    for (const char* name : {"o2_test.Greeter", "o2_zevav.CStoerungService", "o2_zevav.CUXZevavService",
                             "o2_login.LoginService", "o2_session.SessionService", "o2_session.SteuerVarService",
                             "o2_session.SessionVarService", "o2_zevav.ZevavAuswertungService"}) {
        // The generated pool knows the services whose generated code is linked into the test; a
        // misspelt or renamed service yields nullptr.
        const auto* dienst = google::protobuf::DescriptorPool::generated_pool()->FindServiceByName(name);
        ASSERT_NE(dienst, nullptr) << name;
        for (int i = 0; i < dienst->method_count(); ++i) {
            const std::string rpc = dienst->method(i)->name();
            const std::string pfad = "/" + std::string(name) + "/" + rpc;
            grpc::ClientContext k;
            // Zero bytes are a valid protobuf message with all fields at their defaults, so one
            // empty request fits every method.
            grpc::Slice leer(std::string{});
            grpc::ByteBuffer anfrage(&leer, 1), antwort;
            // The callback runs on a thread of gRPC. The promise carries the status back, and
            // waiting for it keeps the buffers and the context alive until the call is over.
            std::promise<grpc::Status> ergebnis;
            stub.UnaryCall(&k, pfad, grpc::StubOptions(), &anfrage, &antwort,
                           [&](grpc::Status s) { ergebnis.set_value(s); });
            const grpc::Status s = ergebnis.get_future().get();
            // gRPC itself answers UNIMPLEMENTED when a service or method is not registered. For
            // methods without a session check any other code will do, because the empty request
            // may well be refused for its content.
            if (ohne_session.count(rpc))
                EXPECT_NE(s.error_code(), grpc::StatusCode::UNIMPLEMENTED) << pfad;
            else
                EXPECT_EQ(s.error_code(), grpc::StatusCode::CANCELLED) << pfad;
            ++anzahl;
        }
    }
    // The fixed total notices methods that are added or dropped. Whoever adds an RPC adjusts this
    // number and decides whether the method belongs in ohne_session.
    EXPECT_EQ(anzahl, 65);
    // None of the calls, not even those answered without an id, may leave a session behind.
    EXPECT_TRUE(fpumpe->fsessions.empty());
}

TEST_F(Dienste, AufrufeOhneSession)
{
    // The context is not passed through fuelle, so the call carries no session id.
    grpc::ClientContext k;
    o2_session::MBasisZugangAnfrage anfrage;
    o2_session::MBasisZugangAntwort antwort;
    EXPECT_TRUE(fsession->basis_zugang(&k, anfrage, &antwort).ok());
    EXPECT_EQ(antwort.errmsg(), "");
    // It ran without a selected session.
    EXPECT_FALSE(CSessionVars::gib_instanz().gib_session_gewaehlt());
}

// Calls bediene directly, without a network, to see how each outcome of an operation becomes a
// status: an exception gives INTERNAL, false gives CANCELLED, true gives OK. The calls follow one
// another on the same pump, so a lock left behind by a throwing operation would block one of the
// later ones.
TEST_F(Dienste, AusnahmeWirdInternUndGibtDieSperreFrei)
{
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    grpc::ServerContext kontext;
    const grpc::Status std_fehler = bediene(&kontext, fpumpe.get(), "test", EPruefung::Keine,
                                            []() -> bool { throw std::runtime_error("kaputt"); });
    EXPECT_EQ(std_fehler.error_code(), grpc::StatusCode::INTERNAL);
    // An int is not derived from std::exception, so a handler for that class alone would let it
    // through.
    const grpc::Status anderer = bediene(&kontext, fpumpe.get(), "test", EPruefung::Keine, []() -> bool { throw 7; });
    EXPECT_EQ(anderer.error_code(), grpc::StatusCode::INTERNAL);
    // Without a pump the result is INTERNAL although the operation itself would return true.
    EXPECT_EQ(bediene(&kontext, nullptr, "test", EPruefung::Keine, [] { return true; }).error_code(),
              grpc::StatusCode::INTERNAL);
    EXPECT_TRUE(bediene(&kontext, fpumpe.get(), "test", EPruefung::Keine, [] { return true; }).ok());
    EXPECT_EQ(bediene(&kontext, fpumpe.get(), "test", EPruefung::Keine, [] { return false; }).error_code(),
              grpc::StatusCode::CANCELLED);
    // The mutex is free again and the server still answers.
    EXPECT_TRUE(frage_lesen(&id).ok());
}

// A fault save's document list is checked before the RPC mutex: while the
// check of session A's oversized list is held, session B's gibStoerung is
// served; then A is refused with the reason.
TEST_F(Dienste, PruefungEinerAnfrageHaeltKeinenAnderenAufruf)
{
    const std::string a = neue_session("anna");
    const std::string b = neue_session("bert");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Two signals order the threads: in_pruefung tells the test that A's check has begun, b_fertig
    // tells the check that B's call is over. A promise can be set only once, so the observer must
    // meet SchreibeStoerung only once in this test.
    std::promise<void> in_pruefung;
    std::future<void> pruefung_begonnen = in_pruefung.get_future();
    std::promise<void> b_fertig;
    std::shared_future<void> b_ist_fertig = b_fertig.get_future().share();
    // Written on the thread that serves A and read on the test's thread, hence atomic.
    std::atomic<bool> b_abgewartet{false};
    // The observer is global and refers to local variables of this test, so it must be removed
    // before they go out of scope. It ignores other RPCs, since B's call must not wait here.
    vorpruefung_beobachter() = [&](const char* rpc) {
        if (std::string(rpc) != "SchreibeStoerung") return;
        in_pruefung.set_value();
        // The wait is bounded, so a server that serves B only after A makes the test fail and not
        // hang. B's deadline of 20 seconds is shorter than these 30: a blocked B ends with
        // DEADLINE_EXCEEDED while A's check is still being held.
        b_abgewartet = b_ist_fertig.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    };
    o2_zevav::MSchreibeStoeAnfrage gross;
    gross.mutable_st()->set_fiddatenbank(7);
    gross.mutable_st()->set_fdokumente_gesendet(true);
    // The <= makes one entry more than allowed: with the limit of 1000 named in the message below,
    // D0 to D1000 are 1001 documents.
    for (int i = 0; i <= MAX_DOKUMENTE_JE_STOERUNG; ++i) {
        gross.mutable_st()->add_fdokumente_first("D" + std::to_string(i));
        gross.mutable_st()->add_fdokumente_second("");
    }
    auto ux = o2_zevav::CUXZevavService::NewStub(fkanal);
    o2_zevav::MSchreibeStoeAntwort antwort_a;
    grpc::Status status_a;
    // A's call blocks until its check is released, so it needs a thread of its own.
    std::thread faden_a([&] {
        grpc::ClientContext k;
        fuelle(k, &a);
        status_a = ux->SchreibeStoerung(&k, gross, &antwort_a);
    });
    // The result is kept and asserted only after the join. An ASSERT here would leave the function
    // with a running thread, and the destructor of a joinable std::thread ends the program.
    const bool begonnen = pruefung_begonnen.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    grpc::Status status_b(grpc::StatusCode::UNKNOWN, "nicht gefragt");
    if (begonnen) {
        grpc::ClientContext k;
        fuelle(k, &b);
        k.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
        o2_zevav::CStoerungAnfrage frage;
        frage.set_stid(7);
        o2_zevav::CStoerungAntwort antwort_b;
        status_b = o2_zevav::CStoerungService::NewStub(fkanal)->gibStoerung(&k, frage, &antwort_b);
    }
    // Set even if B was never asked, so that A's check goes on at once and the join below does not
    // wait for the timeout.
    b_fertig.set_value();
    // status_a and antwort_a are written by this thread and may be read only after the join.
    faden_a.join();
    // Comes after the join, so A's call can no longer be using the observer when it is taken away.
    vorpruefung_beobachter() = nullptr;
    ASSERT_TRUE(begonnen);
    // Served while A's check was held (no fault 7 in memory: CANCELLED).
    EXPECT_EQ(status_b.error_code(), grpc::StatusCode::CANCELLED) << status_b.error_message();
    EXPECT_TRUE(b_abgewartet);
    // The refusal is not a failed RPC: the status is OK and the reason stands in errmsg.
    EXPECT_TRUE(status_a.ok()) << status_a.error_message();
    EXPECT_NE(antwort_a.errmsg().find("Mehr als 1000 Dokumente"), std::string::npos) << antwort_a.errmsg();
}

// The request check refuses before the operation runs, the session check
// still comes first, and a list within the bounds reaches the operation
// (which finds no fault 7 here).
TEST_F(Dienste, VorpruefungNachDerSessionVorDerOperation)
{
    const std::string id = neue_session("anna");
    ASSERT_FALSE(id.empty());
    // "ä" is two bytes: 600 of them are 1200 bytes and 600 characters.
    std::string umlaute;
    for (int i = 0; i < 600; ++i) umlaute += "\xc3\xa4";
    // Fills the document lists of a fault with pairs of a text of the given length and an empty
    // text. The umlaut text goes into the second list alone, which is then one entry longer than
    // the first.
    const auto liste = [&](o2_zevav::MCStoerung& st, int anzahl, size_t laenge, bool mit_umlauten) {
        st.set_fiddatenbank(7);
        st.set_fdokumente_gesendet(true);
        for (int i = 0; i < anzahl; ++i) {
            st.add_fdokumente_first(std::string(laenge, 'x'));
            st.add_fdokumente_second("");
        }
        if (mit_umlauten) st.add_fdokumente_second(umlaute);
    };
    // "nicht gefunden" is the operation's own answer, so it proves that the check let the request
    // pass. The umlaut row shows that the limit counts characters: 600 are below 1024, though
    // their 1200 bytes are above it. A null errmsg stands for an answer that must carry no text.
    const struct {
        const char* fall;
        bool mit_session;
        int anzahl;
        size_t laenge;
        bool mit_umlauten;
        grpc::StatusCode status;
        const char* errmsg;
    } faelle[] = {
        {"zu viele", true, MAX_DOKUMENTE_JE_STOERUNG + 1, 1, false, grpc::StatusCode::OK, "Mehr als 1000"},
        {"zu lang", true, 1, MAX_DOKUMENTTEXT_LAENGE + 1, false, grpc::StatusCode::OK, "länger als 1024"},
        {"mehr Bytes als Zeichen", true, 1, 1, true, grpc::StatusCode::OK, "nicht gefunden"},
        {"in den Grenzen", true, MAX_DOKUMENTE_JE_STOERUNG, MAX_DOKUMENTTEXT_LAENGE, false, grpc::StatusCode::OK,
         "nicht gefunden"},
        {"ohne Session", false, MAX_DOKUMENTE_JE_STOERUNG + 1, 1, false, grpc::StatusCode::CANCELLED, nullptr},
    };
    auto ux = o2_zevav::CUXZevavService::NewStub(fkanal);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Saving and synchronising take the same list through different messages, so each row runs
        // through both RPCs.
        for (const bool synchron : {false, true}) {
            grpc::ClientContext k;
            fuelle(k, f.mit_session ? &id : nullptr);
            grpc::Status status;
            std::string errmsg;
            if (synchron) {
                o2_zevav::MSyncStoeAnfrage anfrage;
                liste(*anfrage.mutable_st(), f.anzahl, f.laenge, f.mit_umlauten);
                o2_zevav::MSyncStoeAntwort antwort;
                status = ux->SyncStoerung(&k, anfrage, &antwort);
                errmsg = antwort.errmsg();
            } else {
                o2_zevav::MSchreibeStoeAnfrage anfrage;
                liste(*anfrage.mutable_st(), f.anzahl, f.laenge, f.mit_umlauten);
                o2_zevav::MSchreibeStoeAntwort antwort;
                status = ux->SchreibeStoerung(&k, anfrage, &antwort);
                errmsg = antwort.errmsg();
            }
            EXPECT_EQ(status.error_code(), f.status) << synchron << " " << status.error_message();
            if (f.errmsg)
                EXPECT_NE(errmsg.find(f.errmsg), std::string::npos) << synchron << " " << errmsg;
            else
                EXPECT_EQ(errmsg, "") << synchron;
        }
    }
    // A new fault refused by its check gets no id.
    grpc::ClientContext k;
    fuelle(k, &id);
    o2_zevav::MNeueStoeAnfrage neu;
    liste(*neu.mutable_st(), MAX_DOKUMENTE_JE_STOERUNG + 1, 1, false);
    o2_zevav::MNeueStoeAntwort antwort;
    // The 5 is overwritten by the answer, so the -1 below must come from the server and cannot be
    // a value left in the message.
    antwort.set_dbid(5);
    ASSERT_TRUE(ux->neueStoerung(&k, neu, &antwort).ok());
    EXPECT_EQ(antwort.dbid(), -1);
    EXPECT_NE(antwort.errmsg().find("Mehr als 1000"), std::string::npos) << antwort.errmsg();
}

TEST_F(Dienste, NachrichtengroesseAusDenEinstellungen)
{
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    // Above gRPC's 4 MB default: the default of the server takes it.
    const auto gross = [&](const std::string& sid, size_t laenge) {
        grpc::ClientContext k;
        fuelle(k, &sid);
        o2_session::MUpdateSessionVarAnfrage anfrage;
        anfrage.mutable_sessvar()->set_schluessel("Test/gross");
        anfrage.mutable_sessvar()->set_strval(std::string(laenge, 'a'));
        o2_session::MUpdateSessionVarAntwort a;
        return fsessionvar->updateSessionVar(&k, anfrage, &a);
    };
    EXPECT_TRUE(gross(id, 6u * 1024 * 1024).ok());

    SServerAdresse klein{"127.0.0.1", 0};
    klein.max_nachricht = 2000;
    // Restarts with a limit of 2000 bytes. The session is then opened anew, as the old id belongs
    // to the time before the restart.
    starte(klein);
    const std::string id2 = neue_session();
    ASSERT_FALSE(id2.empty());
    EXPECT_TRUE(gross(id2, 100).ok());
    // This code comes from gRPC, which drops the message of more than 5000 bytes before the
    // service method and its session check are reached.
    EXPECT_EQ(gross(id2, 5000).error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
}

// Eight clients write and check the same variable name in their own sessions at once, 40 rounds
// each. If a call ever worked on another caller's session, the check would meet a foreign number.
TEST_F(Dienste, GleichzeitigeAufrufeSehenJeIhreSession)
{
    constexpr int KLIENTEN = 8;
    constexpr int RUNDEN = 40;
    std::vector<std::string> ids;
    for (int i = 0; i < KLIENTEN; ++i) ids.push_back(neue_session("anwender" + std::to_string(i)));
    std::atomic<int> fehler{0};
    std::vector<std::thread> faeden;
    for (int i = 0; i < KLIENTEN; ++i) {
        // i is captured by value because the loop goes on counting while the thread runs. The rest
        // is captured by reference and lives until the join.
        faeden.emplace_back([&, i] {
            for (int r = 0; r < RUNDEN; ++r) {
                // The number tells client and round: client 3 writes 3005 in round 5. As the
                // rounds stay below 1000, no two clients ever write the same value.
                if (!setze_sessionvar(ids[i], "Test/wert", i * 1000 + r).ok()) ++fehler;
                grpc::ClientContext k;
                fuelle(k, &ids[i]);
                o2_session::MCheckSessionVarAnfrage anfrage;
                anfrage.mutable_sessvar()->set_schluessel("Test/wert");
                anfrage.mutable_sessvar()->set_valid(true);
                anfrage.mutable_sessvar()->set_intval(i * 1000 + r);
                o2_session::MCheckSessionVarAntwort a;
                // Two things count as errors: a failed call, and an answer that the value sent is
                // not the one stored in the session.
                if (!fsessionvar->checkSessionVar(&k, anfrage, &a).ok() || !a.ok()) ++fehler;
            }
        });
    }
    // Only after the join is the count final and may the sessions be read directly. Client 3 must
    // then hold 3039, the value of its last round.
    for (std::thread& t : faeden) t.join();
    EXPECT_EQ(fehler.load(), 0);
    for (int i = 0; i < KLIENTEN; ++i)
        EXPECT_EQ(session(ids[i])->gib_sessionvar("Test/wert"), QVariant(i * 1000 + RUNDEN - 1));
}

}  // namespace
