// In-process test services of every service that the server client calls,
// on 127.0.0.1 at a free port: answers set per call, requests and metadata
// recorded. One server for the whole test program; its environment puts the
// program into client mode and points the client connection at the server
// before the connection's first use.
#pragma once

#include <google/protobuf/message.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using CTestMetadaten = std::multimap<std::string, std::string>;

// One recorded call.
struct STestAufruf {
    std::string methode;  // the RPC's name, e.g. "gibNetzID"
    std::shared_ptr<google::protobuf::Message> anfrage;
    CTestMetadaten metadaten;
};

class CTestDienste {
public:
    // Started on first use; the client connection is pointed at it then.
    static CTestDienste& gib_instanz();
    int gib_port() const { return fport; }

    // Every later call of the method answers OK with a copy of antwort.
    void antworte(const std::string& methode, const google::protobuf::Message& antwort);
    // Every later call of the method fails with the status.
    void scheitere(const std::string& methode, grpc::StatusCode code = grpc::StatusCode::UNAVAILABLE,
                   const std::string& text = "Testdienst nicht erreichbar");
    // Every call of every method without its own answer fails (true) or
    // answers OK with an empty message (false, the default).
    void scheitere_alle(bool an);
    // A handler of its own for the method (answer and status).
    using FHandler = std::function<grpc::Status(const google::protobuf::Message& anfrage,
                                                google::protobuf::Message& antwort,
                                                const CTestMetadaten& metadaten)>;
    void setze_handler(const std::string& methode, FHandler handler);
    // Forgets answers, handlers and recorded calls.
    void zuruecksetzen();

    // Calls in arrival order (all, or those of the method).
    std::vector<STestAufruf> gib_aufrufe(const std::string& methode = std::string()) const;
    int anzahl(const std::string& methode = std::string()) const;
    // The last request of the method; an empty message (and a test failure)
    // when none came.
    template <class M>
    M letzte_anfrage(const std::string& methode) const
    {
        M nachricht;
        const auto aufrufe = gib_aufrufe(methode);
        if (aufrufe.empty())
            ADD_FAILURE() << "kein Aufruf von " << methode;
        else
            nachricht.CopyFrom(*aufrufe.back().anfrage);
        return nachricht;
    }
    CTestMetadaten letzte_metadaten(const std::string& methode) const;

    // Used by the services.
    grpc::Status beantworte(const char* methode, grpc::ServerContext* kontext,
                            const google::protobuf::Message& anfrage, google::protobuf::Message* antwort);

    CTestDienste(const CTestDienste&) = delete;
    CTestDienste& operator=(const CTestDienste&) = delete;

private:
    CTestDienste();
    ~CTestDienste();

    struct SDienste;
    struct SAntwort {
        grpc::Status status;
        std::shared_ptr<google::protobuf::Message> nachricht;
        FHandler handler;
    };
    std::unique_ptr<SDienste> fdienste;
    std::unique_ptr<grpc::Server> fserver;
    int fport = 0;
    mutable std::mutex fsperre;
    std::map<std::string, SAntwort> fantworten;
    std::vector<STestAufruf> faufrufe;
    bool falle_scheitern = false;
};

// A second server of the electricity service, over TLS (key and
// certificate as PEM), answering and recording as the test services do.
class CTlsTestserver {
public:
    CTlsTestserver(const std::string& schluessel_pem, const std::string& zertifikat_pem);
    ~CTlsTestserver();
    int gib_port() const { return fport; }

private:
    std::unique_ptr<grpc::Service> fdienst;
    std::unique_ptr<grpc::Server> fserver;
    int fport = 0;
};

// Fixture: fresh answers and records before each test.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CTestDienste& dienste() { return CTestDienste::gib_instanz(); }
};

// Qt's messages while the object lives (debug lines and the rest).
class CTestMeldungen {
public:
    CTestMeldungen();
    ~CTestMeldungen();
    std::vector<QString> debug_zeilen() const;
    std::vector<QString> alle() const;

private:
    static void empfange(QtMsgType typ, const QMessageLogContext& kontext, const QString& text);
    QtMessageHandler fvorher = nullptr;
};
