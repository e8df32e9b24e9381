// The web channel over a loopback WebSocket: echo, the test data
// interface's answers, the access check and the transport's rejections.
#include "browser/webchannel.h"
#include "browser/webchanneltestdaten.h"
#include "browser/websocketclientwrapper.h"
#include "browser/websockettransport.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include "tests/support/qtry_gtest.h"

namespace {

// Drives the process-wide web channel server with real WebSocket clients on the loopback
// interface. Kanalclient opens the socket with verbinde, learns the method and signal numbers in
// melde_an and then trades texts with frage, so these three must run in that order. Incoming
// frames pile up in nachrichten and are taken out from the front. The server is shared through
// gib_instanz, so a living CtestDatenInterface changes the answers: with one, "Dx:" requests are
// answered from templates, without one they are merely echoed. Vorlagenwurzel supplies small
// templates and must exist before the data interface that reads them. The transport tests send raw
// text or run a server of their own.
constexpr int WARTEZEIT_MS = 10000;

// A page's side of the channel, speaking the WebChannel protocol.
class Kanalclient {
public:
    // The origin goes out as the handshake's Origin header, which the access check judges. The
    // default stands for a client that names no origin.
    explicit Kanalclient(const QString& origin = QString()) : fsocket(origin)
    {
        QObject::connect(&fsocket, &QWebSocket::textMessageReceived, [this](const QString& t) { nachrichten << t; });
    }
    // A null token leaves the query out altogether, while an empty one still sends "token=". The
    // access test needs both cases, so the check below is isNull and not isEmpty.
    static QUrl adresse(const QString& token)
    {
        QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(WebChannelServer::gib_instanz()->gib_port()));
        if (!token.isNull()) {
            QUrlQuery q;
            q.addQueryItem(QStringLiteral("token"), token);
            url.setQuery(q);
        }
        return url;
    }
    // True means the socket is connected at the moment of return. A server that completes the
    // handshake and then drops the client can still yield true here, so a refusal has to be
    // confirmed with ist_getrennt. The default key is read anew on each call.
    bool verbinde(const QString& token = WebChannelServer::gib_instanz()->gib_zugangsschluessel())
    {
        bool ende = false;
        const auto c1 = QObject::connect(&fsocket, &QWebSocket::connected, [&] { ende = true; });
        // A drop also ends the wait, so a failed attempt need not use up the full ten seconds.
        const auto c2 = QObject::connect(&fsocket, &QWebSocket::disconnected, [&] { ende = true; });
        fsocket.open(adresse(token));
        QTest::qWaitFor([&] { return ende; }, WARTEZEIT_MS);
        // Both lambdas hold a reference to the local ende. Left connected, a later disconnect
        // would write to a variable that no longer exists.
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        return fsocket.state() == QAbstractSocket::ConnectedState;
    }
    // Init and signal connection; false when the channel does not answer.
    bool melde_an()
    {
        sende(QJsonObject{{"type", 3}, {"id", 1}});
        if (!QTest::qWaitFor([this] { return !nachrichten.isEmpty(); }, WARTEZEIT_MS))
            return false;
        // The reply to Init is taken to be the first frame in the queue, so melde_an belongs
        // directly after verbinde, before any other message is sent.
        const QJsonObject antwort = QJsonDocument::fromJson(nachrichten.takeFirst().toUtf8()).object();
        const QJsonObject objekt = antwort.value("data").toObject().value("webchannelinterface").toObject();
        // Each entry is a pair of name and number. The prefix test also accepts a name followed by
        // a parameter list; if several entries match, the last one's number is kept.
        for (const QJsonValue m : objekt.value("methods").toArray()) {
            if (m.toArray().at(0).toString().startsWith("DataFromClient"))
                fmethode = m.toArray().at(1).toInt();
        }
        for (const QJsonValue s : objekt.value("signals").toArray()) {
            if (s.toArray().at(0).toString() == "DataFromServer")
                fsignal = s.toArray().at(1).toInt();
        }
        // Both numbers start at -1, so a reply without the object, the method or the signal ends
        // here instead of leading to calls with an invalid number.
        if (fmethode < 0 || fsignal < 0)
            return false;
        // The channel passes on a signal only after it was asked for; without this message
        // naechste_antwort would run into its time-out. No reply is awaited, because frames on one
        // socket are handled in order and a later call therefore finds the subscription in place.
        sende(QJsonObject{{"type", 7}, {"object", "webchannelinterface"}, {"signal", fsignal}});
        return true;
    }
    void rufe(const QString& text)
    {
        // Type 6 invokes a method. The counter is raised before use, so the first call carries id
        // 2 and does not reuse the 1 of the Init message.
        sende(QJsonObject{{"type", 6}, {"object", "webchannelinterface"}, {"method", fmethode},
                          {"args", QJsonArray{text}}, {"id", ++fid}});
    }
    // The next DataFromServer text; null on time-out.
    QString naechste_antwort(int ms = WARTEZEIT_MS)
    {
        QString text;
        QTest::qWaitFor(
            [&] {
                // Frames that are not the wanted signal are dropped, among them the channel's own
                // replies to calls. With a call reply and then a signal in the queue, the first is
                // discarded and the second supplies the text. Frames behind the match stay queued
                // for the next call.
                while (!nachrichten.isEmpty()) {
                    const QJsonObject o = QJsonDocument::fromJson(nachrichten.takeFirst().toUtf8()).object();
                    if (o.value("type").toInt() == 1 && o.value("signal").toInt() == fsignal) {
                        text = o.value("args").toArray().at(0).toString();
                        return true;
                    }
                }
                return false;
            },
            ms);
        return text;
    }
    // Pairs a call with the next signal by order alone, not by id. An unread answer from an
    // earlier rufe would be taken for the answer to this text.
    QString frage(const QString& text)
    {
        rufe(text);
        return naechste_antwort();
    }
    void sende(const QJsonObject& o) { fsocket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); }
    bool ist_getrennt(int ms = WARTEZEIT_MS)
    {
        return QTest::qWaitFor([this] { return fsocket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }

    // Public so that the transport test can send text that sende, which takes an object, could not
    // produce.
    QWebSocket fsocket;
    QStringList nachrichten;

private:
    int fmethode = -1;
    int fsignal = -1;
    int fid = 1;
};

// A support root of this test with small templates.
class Vorlagenwurzel {
public:
    Vorlagenwurzel()
    {
        const QString test = fordner.filePath("support/webchannel/test");
        QDir().mkpath(test + "/images");
        // $port stands here twice so that a replacement of just the first occurrence would be
        // noticed; $tabelle in the overview template does the same.
        schreibe(test + "/webchannel_data.js", "var p = \"$port\"; var t = \"$token\"; var q = \"$port\";");
        schreibe(test + "/login.html", "<p>Anmeldung</p>");
        schreibe(test + "/show_uebersicht.html", "U[$tabelle|$versfilter|$tabelle]");
        schreibe(test + "/show_versionspruefung.html", "V[$vername|$tabelle|$kat1filter$kat2filter$userfilter]");
        schreibe(test + "/images/zoomin.png", "png");
        setze_orvesta_root(CQString(fordner.path()));
    }
    // Points the root back at the source tree for later tests. The destructor body runs before the
    // member fordner is destroyed, so the root never names a folder already removed.
    ~Vorlagenwurzel() { setze_orvesta_root(CQString(QString::fromStdString(orvesta::test::quellpfad(".")))); }
    static void schreibe(const QString& pfad, const QByteArray& text)
    {
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QTemporaryDir fordner;
};

QString uebersichtszeile(int n, int fuenfte)
{
    // The first arg fills every %1 and the second the remaining %2. For n = 1 and fuenfte = 2 the
    // cells after the image read 1, 07.08.001, 105, 2, 1.
    return QStringLiteral("<tr><td onclick=\"show_entry('versionspruefung', 'alt', %1)\"><img src=\"./images/zoomin.png\"/></td>"
                          "<td>%1</td><td>07.08.00%1</td><td>105</td><td>%2</td><td>%1</td></tr>")
        .arg(n)
        .arg(fuenfte);
}

const QString PRUEFZEILE = QStringLiteral(
    "<tr><td>26</td><td>Fenster Prüfprotokoll</td><td>Benutzeroberfläche</td><td>Masken</td><td>Fehler</td>"
    "<td>Mustermann</td><td>23.01.2017 15:32</td></tr>");

// Keeps order and duplicates, so comparing the result with a list checks number, order and wording
// of the log lines at once.
QStringList zeilen_mit(const QStringList& zeilen, const QString& teil)
{
    QStringList treffer;
    for (const QString& z : zeilen)
        if (z.contains(teil)) treffer << z;
    return treffer;
}

}  // namespace

TEST(WebChannel, EchoOhneDatenschnittstelle)
{
    ASSERT_GT(WebChannelServer::gib_instanz()->gib_port(), 0);
    Kanalclient client;
    ASSERT_TRUE(client.verbinde());
    ASSERT_TRUE(client.melde_an());
    // The capture starts after the login, so the log holds this one exchange.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(client.frage("Hallo Welt"), "RE: Hallo Welt");
    EXPECT_EQ(zeilen_mit(log.zeilen, "message:"),
              (QStringList{"INFO|Received message: Hallo Welt", "INFO|Sent message: RE: Hallo Welt"}));
    EXPECT_EQ(WebChannelServer::gib_instanz()->gib_interface()->gib_letzte_nachricht(), "Hallo Welt");
}

TEST(WebChannel, AntwortenDerTestdaten)
{
    Vorlagenwurzel wurzel;
    // Built after wurzel so that it finds the small templates, and destroyed before it, since
    // locals go in reverse order.
    CtestDatenInterface daten;
    Kanalclient client;
    ASSERT_TRUE(client.verbinde());
    ASSERT_TRUE(client.melde_an());

    // Row 1 has 2 in its fifth column, rows 2 to 4 have 0.
    QString uebersicht;
    for (int n = 1; n <= 4; ++n)
        uebersicht += uebersichtszeile(n, n == 1 ? 2 : 0);
    const QString pruefung = PRUEFZEILE.repeated(6);
    struct Fall {
        QString anfrage;
        QString antwort;
    };
    const Fall faelle[] = {
        {"Hallo", "RE: Hallo"},
        {"x Dx:show_uebersicht.html", "RE: x Dx:show_uebersicht.html"},
        {"Dx:", "Dx:"},
        {"Dx:?P", "Dx:"},
        {"Dx:andere.html?P&Q&R", "Dx:P???"},
        {"Dx:andere.html", "Dx:???"},
        {"Dx:show_uebersicht.html", "Dx:U[" + uebersicht + "|'07.08.001', |" + uebersicht + "]"},
        {"Dx:show_uebersicht.html?login", "Dx:loginU[" + uebersicht + "|'07.08.001', |" + uebersicht + "]"},
        {"Dx:show_versionspruefung.html?alt&3",
         "Dx:altV[1.2.3|" + pruefung + "|'kat1filter', 'kat2filter', 'mustermann', ]"},
        {"Dx:andere.html?eins?zwei", "Dx:eins???"},
        {"Dx:andDx:ere.html?Dx:P", "Dx:P???"},
        {"Dx:Show_uebersicht.html", "Dx:???"},
    };
    // All cases share one connection, so a surplus answer to one request would surface as a wrong
    // answer to the next.
    for (const Fall& f : faelle)
        EXPECT_EQ(client.frage(f.anfrage), f.antwort) << f.anfrage.toStdString();

    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(client.frage("Zeile"), "RE: Zeile");
    // With a data interface the text is logged exactly once, in place of the Received and Sent
    // pair of the plain echo.
    EXPECT_EQ(zeilen_mit(log.zeilen, "Zeile"), QStringList{"INFO|Daten empfangen: Zeile"});
}

TEST(WebChannel, ArbeitskopieMitPortUndSchluessel)
{
    Vorlagenwurzel wurzel;
    CtestDatenInterface daten;
    const QString port = QString::number(daten.gib_port());
    // The expected text ends in a line feed that the template lacks: the copy with filled-in
    // placeholders gains one, while login.html below comes back unchanged.
    EXPECT_EQ(daten.lese_arbeitsdatei("webchannel_data.js"),
              "var p = \"" + port + "\"; var t = \"" + daten.gib_zugangsschluessel() + "\"; var q = \"" + port + "\";\n");
    EXPECT_EQ(daten.lese_arbeitsdatei("login.html"), "<p>Anmeldung</p>");
    EXPECT_TRUE(QFile::exists(daten.gib_arbeitsverzeichnis() + "/images/zoomin.png"));
    EXPECT_TRUE(daten.gib_arbeitsverzeichnis().endsWith("/webchannel/test"));
    // A null and an empty QString compare equal, so either satisfies this for a missing template.
    EXPECT_EQ(daten.lese_vorlage("fehlt.html"), QString());
    // The run's folder is the user's alone.
    const QFileInfo basis(QFileInfo(QFileInfo(daten.gib_arbeitsverzeichnis()).path()).path());
    EXPECT_EQ(basis.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    EXPECT_GE(daten.gib_zugangsschluessel().size(), 32);
}

TEST(WebChannel, MitgelieferteSeitenHabenIhrePlatzhalter)
{
    setze_orvesta_root(CQString(QString::fromStdString(orvesta::test::quellpfad("."))));
    CtestDatenInterface daten;
    EXPECT_TRUE(daten.lese_vorlage("webchannel_data.js").contains("$port"));
    EXPECT_TRUE(daten.lese_vorlage("webchannel_data.js").contains("$token"));
    // The template keeps its placeholder, the working copy must not.
    EXPECT_FALSE(daten.lese_arbeitsdatei("webchannel_data.js").contains("$port"));
    EXPECT_TRUE(daten.lese_arbeitsdatei("login.html").contains("webchannel_data.js"));
    for (const char* p : {"$tabelle", "$versfilter"})
        EXPECT_TRUE(daten.lese_vorlage("show_uebersicht.html").contains(p)) << p;
    for (const char* p : {"$vername", "$tabelle", "$kat1filter", "$kat2filter", "$userfilter"})
        EXPECT_TRUE(daten.lese_vorlage("show_versionspruefung.html").contains(p)) << p;
    EXPECT_TRUE(QFile::exists(daten.gib_arbeitsverzeichnis() + "/images/zoomin.png"));
}

TEST(WebChannel, ZweiteSchnittstelleErsetztErsteUndEndeSchliesstVerbindungen)
{
    Vorlagenwurzel wurzel;
    auto erste = std::make_unique<CtestDatenInterface>();
    Kanalclient client;
    ASSERT_TRUE(client.verbinde());
    ASSERT_TRUE(client.melde_an());
    // The second interface registers while the first still lives, so the later destruction of the
    // first must not clear the new entry.
    auto zweite = std::make_unique<CtestDatenInterface>();
    EXPECT_EQ(WebChannelServer::gib_instanz()->gib_interface()->gib_datenschnittstelle(), zweite.get());
    erste.reset();  // no longer registered: the connection stays
    EXPECT_EQ(client.frage("Dx:"), "Dx:");
    zweite.reset();
    // The close reaches the client through the event loop, hence a wait and not a plain look at
    // the state.
    EXPECT_TRUE(client.ist_getrennt());
    EXPECT_EQ(WebChannelServer::gib_instanz()->gib_interface()->gib_datenschnittstelle(), nullptr);

    Kanalclient neu;
    ASSERT_TRUE(neu.verbinde());
    ASSERT_TRUE(neu.melde_an());
    // The server goes on accepting clients; with no data interface left, the marker is echoed like
    // other text.
    EXPECT_EQ(neu.frage("Dx:"), "RE: Dx:");
}

TEST(WebChannel, FremdeVerbindungenWerdenAbgewiesen)
{
    const QString schluessel = WebChannelServer::gib_instanz()->gib_zugangsschluessel();
    const QString eigen = QStringLiteral("http://127.0.0.1:%1").arg(WebChannelServer::gib_instanz()->gib_port());
    struct Fall {
        QString origin;
        QString token;
        bool zugelassen;
    };
    const Fall faelle[] = {
        {"", QString(), false},
        {"", "", false},
        {"", schluessel.left(31) + (schluessel.endsWith('0') ? "1" : "0"), false},
        {"", schluessel + "0", false},
        {"http://boese.example", schluessel, false},
        {"http://127.0.0.1", schluessel, false},
        {"null", schluessel, false},
        {"", schluessel, true},
        {"file://", schluessel, true},
        {eigen, schluessel, true},
    };
    for (const Fall& f : faelle) {
        orvesta::test::CLogMitschnitt log;
        Kanalclient client(f.origin);
        // Only an admitted client has to connect here. A refused one may return either value,
        // depending on when the server drops it.
        ASSERT_TRUE(client.verbinde(f.token) || !f.zugelassen) << f.origin.toStdString();
        if (f.zugelassen) {
            ASSERT_TRUE(client.melde_an()) << f.origin.toStdString();
            EXPECT_EQ(client.frage("x"), "RE: x");
        } else {
            EXPECT_TRUE(client.ist_getrennt()) << f.origin.toStdString() << " " << f.token.toStdString();
            // The capture is new for each case, so exactly one refusal line must turn up, possibly
            // a little after the drop.
            QTRY_COMPARE_WITH_TIMEOUT(zeilen_mit(log.zeilen, "refused").count(), 1, WARTEZEIT_MS);
            // The log must not reveal the key. For an empty list value(0) gives an empty string
            // instead of an invalid access.
            EXPECT_FALSE(zeilen_mit(log.zeilen, "refused").value(0).contains(schluessel));
        }
    }
}

namespace {

// A Qt message handler is a plain function and cannot capture, so it reaches the test's list
// through this pointer. Null means collect nothing.
QStringList* gwarnungen = nullptr;

void sammle_warnungen(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    if (gwarnungen && typ == QtWarningMsg)
        *gwarnungen << text;
}

}  // namespace

TEST(WebSocketTransport, VerwirftNichtObjekteUndBleibtVerbunden)
{
    QStringList warnungen;
    gwarnungen = &warnungen;
    const QtMessageHandler alt = qInstallMessageHandler(sammle_warnungen);
    Kanalclient client;
    ASSERT_TRUE(client.verbinde());
    ASSERT_TRUE(client.melde_an());
    client.fsocket.sendTextMessage("[1, 2]");
    client.fsocket.sendTextMessage("{");
    client.fsocket.sendTextMessage("\"text\"");
    // Frames on one socket are handled in order, so this answer proves that the three bad ones
    // before it were processed and did not end the connection. The warnings need no wait of their
    // own.
    EXPECT_EQ(client.frage("danach"), "RE: danach");
    // Restored before the first check on the list, because a failing ASSERT leaves the function
    // and the list is local.
    qInstallMessageHandler(alt);
    gwarnungen = nullptr;
    ASSERT_EQ(warnungen.count(), 3) << warnungen.join("\n").toStdString();
    EXPECT_TRUE(warnungen.at(0).startsWith("Received JSON message that is not an object: "));
    EXPECT_TRUE(warnungen.at(0).contains("[1, 2]"));
    EXPECT_TRUE(warnungen.at(1).startsWith("Failed to parse text message as JSON object: \"{\" Error is:"));
    // Qt 5 takes a bare value for no document at all.
    EXPECT_TRUE(warnungen.at(2).startsWith("Failed to parse text message as JSON object: "));
}

TEST(WebSocketTransport, KompaktGesendetUndJeClientEigenerTransport)
{
    QWebSocketServer server(QStringLiteral("Test"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    WebSocketClientWrapper wrapper(&server);
    // QPointer turns null when a transport is deleted, which the end of the test watches for.
    QList<QPointer<WebSocketTransport>> transporte;
    QList<QJsonObject> empfangen;
    QObject::connect(&wrapper, &WebSocketClientWrapper::clientConnected, [&](WebSocketTransport* t) {
        transporte << t;
        QObject::connect(t, &WebSocketTransport::messageReceived,
                         [&](const QJsonObject& o, QWebChannelAbstractTransport*) { empfangen << o; });
    });
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort()));
    QWebSocket a, b;
    QStringList bei_a, bei_b;
    QObject::connect(&a, &QWebSocket::textMessageReceived, [&](const QString& t) { bei_a << t; });
    QObject::connect(&b, &QWebSocket::textMessageReceived, [&](const QString& t) { bei_b << t; });
    a.open(url);
    // Waiting for the first client before opening the second fixes the order: index 0 belongs to
    // a, index 1 to b.
    QTRY_COMPARE_WITH_TIMEOUT(transporte.count(), 1, WARTEZEIT_MS);
    b.open(url);
    QTRY_COMPARE_WITH_TIMEOUT(transporte.count(), 2, WARTEZEIT_MS);
    ASSERT_NE(transporte.at(0), transporte.at(1));

    transporte.at(0)->sendMessage(QJsonObject{{"a", 1}, {"b", QJsonArray{1, "x y"}}});
    QTRY_COMPARE_WITH_TIMEOUT(bei_a.count(), 1, WARTEZEIT_MS);
    EXPECT_EQ(bei_a.first(), R"({"a":1,"b":[1,"x y"]})");
    // An empty object with blanks around it is valid JSON and must arrive as an object, not be
    // rejected.
    a.sendTextMessage(" { } ");
    QTRY_COMPARE_WITH_TIMEOUT(empfangen.count(), 1, WARTEZEIT_MS);
    EXPECT_TRUE(empfangen.first().isEmpty());

    // Fetched before the close, since the transport that hands it out is gone afterwards.
    QPointer<QWebSocket> socket_a = transporte.at(0)->gib_socket();
    a.close();
    QTRY_VERIFY_WITH_TIMEOUT(transporte.at(0).isNull(), WARTEZEIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(socket_a.isNull(), WARTEZEIT_MS);
    transporte.at(1)->sendMessage(QJsonObject{{"noch", true}});
    // Comparing the whole list also shows that the message sent to a never reached b.
    QTRY_COMPARE_WITH_TIMEOUT(bei_b, QStringList{R"({"noch":true})"}, WARTEZEIT_MS);
}
