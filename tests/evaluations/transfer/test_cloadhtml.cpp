/*
 * Checks downloads over HTTPS, first with CGetHtml writing to a test log and then through the
 * CLoadHtml dialog. A local server plays prepared pages, CGetHtml gets the log, an address and a
 * buffer, and starte_anfrage() returns when the download has ended. The tests then compare the
 * buffer or target file, the number of requests the server saw and the log lines by kind: 0 for
 * plain lines, 1 for redirects, 2 for errors. Login data, proxy and time limit are global
 * settings, so they must be set before the request starts, and the fixture resets the transfer
 * state around a test.
 */
#include "evaluations/transfer/cgethtml.h"
#include "evaluations/transfer/cloadhtml.h"

#include "https_testserver.h"
#include "transfer_testhilfen.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// One page of the prepared server, found by its path.
struct SSeite {
    QByteArray pfad;
    int status;
    QByteArray ort;  // Location; "%s" is replaced by the server's address
    QByteArray rumpf;
};

// One download: the pages the server offers, the address to start from and the state expected
// afterwards.
struct SLadeFall {
    const char* name;
    QList<SSeite> seiten;
    const char* start;     // path, or a whole address
    bool mit_laenge;
    bool groesse;          // a "Total size" line
    QByteArray puffer;     // buffer afterwards
    // Requests that reach the server; 0 means the address was refused before anything was sent.
    int anfragen;
    QStringList warnungen; // "%s" as above
    QStringList fehler;    // starts of the error lines
};

// Turns a page list into the server's answer function. The first page with the requested path
// wins, and an unknown path gives 404 with the body "fehlt". The lambda copies its arguments
// because the server calls it long after this function has returned.
CHttpAntwortgeber seitengeber(const QList<SSeite>& seiten, const QString& basis, bool mit_laenge)
{
    return [seiten, basis, mit_laenge](const SHttpAnfrage& a) {
        for (const SSeite& s : seiten) {
            if (s.pfad != a.pfad) continue;
            QList<QPair<QByteArray, QByteArray>> kopf;
            // replace() changes the array in place, so it works on a copy of the constant page.
            if (!s.ort.isEmpty()) kopf << qMakePair(QByteArray("Location"), QByteArray(s.ort).replace("%s", basis.toUtf8()));
            return http_antwort(s.status, s.status == 200 ? "OK" : "Moved", s.rumpf, kopf, mit_laenge);
        }
        return http_antwort(404, "Not Found", "fehlt");
    };
}

// Compares line by line by prefix, since the ends of error lines may hold varying text. The count
// must match too, so an empty list of expected starts demands that there are no lines, and the
// index stays valid in both lists.
bool beginnen_mit(const QStringList& zeilen, const QStringList& anfaenge)
{
    if (zeilen.size() != anfaenge.size()) return false;
    for (int i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].startsWith(anfaenge[i])) return false;
    return true;
}

// Common base of the download tests. The buffer starts as "vorher", which tells an untouched
// buffer from an emptied or a filled one.
class CGetHtmlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_transfer_zurueck();
        // The login is global; clearing it keeps the credentials of one test from answering the
        // 401 of the next.
        html_benutzer = CQString();
        html_kennwort = CQString();
    }
    void TearDown() override { setze_transfer_zurueck(); }
    CTestJobLog flog;
    QByteArray fpuffer = "vorher";
};

class DownloadFaelle : public CGetHtmlTest, public ::testing::WithParamInterface<SLadeFall> {};

TEST_P(DownloadFaelle, LaedtNurUeberHttpsUndFolgtHoechstensEinerUmleitung)
{
    const SLadeFall& fall = GetParam();
    // The page function is made before the server has a port, so no base address can be passed;
    // the Locations in the table are paths or whole addresses.
    CHttpsTestServer echt(seitengeber(fall.seiten, QString(), fall.mit_laenge));
    const QString echte_basis = echt.adresse();
    CHttpsTestServer* s = &echt;
    const QString start = QString::fromUtf8(fall.start).startsWith(QLatin1Char('/'))
                              ? echte_basis + QString::fromUtf8(fall.start)
                              : QString::fromUtf8(fall.start).replace(QStringLiteral("%s"), echte_basis);
    {
        // The inner block destroys the download object before the checks, so they see the final
        // state of log and buffer.
        CGetHtml laden(&flog, CQString(start), &fpuffer, false);
        laden.starte_anfrage(laden.gib_start_url());
    }
    // Locations of the table name the serving server.
    QStringList warnungen;
    for (QString w : fall.warnungen) warnungen << w.replace(QStringLiteral("%s"), echte_basis);
    EXPECT_EQ(flog.zeilen(1), warnungen);
    EXPECT_TRUE(beginnen_mit(flog.zeilen(2), fall.fehler)) << flog.text().toStdString();
    EXPECT_EQ(fpuffer, fall.puffer);
    EXPECT_EQ(s->anzahl_anfragen(), fall.anfragen);
    // The log's own error state has to agree with the error lines: fault-free exactly when none is
    // expected.
    EXPECT_EQ(flog.ist_fehlerfrei(), fall.fehler.isEmpty());
    EXPECT_EQ(flog.zeilen(0).first(), QStringLiteral("Get: ") + start);
    // The size line depends on Content-Length: the same page gives it with the header and not
    // without.
    EXPECT_EQ(flog.text().contains(QStringLiteral("Total size: ")), fall.groesse);
}

// In "relative_umleitung" the Location "b/c" is resolved against "/a/x" and gives "/a/b/c". In
// "zweite_umleitung" the step to "/b" is followed, the one to "/c" is logged but refused: two
// requests, and neither redirect body reaches the buffer. A redirect to http is logged as well and
// then refused after one request. After a 404 the buffer holds the error page "fehlt", so callers
// must look at the error state and not at the buffer alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DownloadFaelle,
    ::testing::Values(
        SLadeFall{"puffer", {{"/v", 200, "", "Version 5"}}, "/v", true, true, "Version 5", 1, {}, {}},
        SLadeFall{"ohne_gesamtgroesse", {{"/v", 200, "", "Version 5"}}, "/v", false, false, "Version 5", 1, {}, {}},
        SLadeFall{"http_abgelehnt", {}, "http://127.0.0.1:9/v", true, false, "vorher", 0, {},
                  {"Download abgelehnt: nur https-Adressen"}},
        SLadeFall{"http_fehler", {}, "/nichts", true, false, "fehlt", 1, {}, {"Download failed: "}},
        SLadeFall{"relative_umleitung", {{"/a/x", 302, "b/c", "umleitung"}, {"/a/b/c", 200, "", "inhalt"}}, "/a/x",
                  true, true, "inhalt", 2, {"Redirect to %s/a/b/c"}, {}},
        SLadeFall{"zweite_umleitung", {{"/a", 302, "/b", "eins"}, {"/b", 302, "/c", "zwei"}, {"/c", 200, "", "drei"}},
                  "/a", true, false, "vorher", 2, {"Redirect to %s/b", "Redirect to %s/c"}, {"Zu viele Umleitungen: "}},
        SLadeFall{"umleitung_auf_http", {{"/a", 302, "http://127.0.0.1:9/b", "eins"}}, "/a", true, false, "vorher", 1,
                  {"Redirect to http://127.0.0.1:9/b"}, {"Umleitung abgelehnt: "}}),
    [](const ::testing::TestParamInfo<SLadeFall>& info) { return std::string(info.param.name); });

// One download into a file, with the checksum handed over and what the file must hold afterwards.
struct SDateiFall {
    const char* name;
    const char* summe;   // "" none, "richtig" the body's, else as given
    QByteArray datei;    // file contents afterwards
    int anfragen;
    const char* fehler;  // start of the one error line, "" none
};

class DateiDownload : public CGetHtmlTest, public ::testing::WithParamInterface<SDateiFall> {};

TEST_P(DateiDownload, SchreibtNurGepruefteInhalteInDieDatei)
{
    const SDateiFall& fall = GetParam();
    // Larger than the 16384 bytes a TLS record can carry, so the body arrives in several pieces
    // and must be put together in order.
    const QByteArray archiv(100000, 'z');
    // The redirect has a body of its own; it must end up neither in the file nor in the checksum.
    CHttpsTestServer server(seitengeber({{"/alt", 302, "/neu", "umleitungsrumpf"}, {"/neu", 200, "", archiv}}, QString(), true));
    QTemporaryFile datei;
    ASSERT_TRUE(datei.open());
    {
        CGetHtml laden(&flog, CQString(server.adresse(QStringLiteral("/alt"))), &fpuffer, false);
        // Target and checksum have to be set before the start: a target without a checksum is
        // refused before any request.
        laden.setze_ziel(&datei);
        const QByteArray richtig = QCryptographicHash::hash(archiv, QCryptographicHash::Sha256).toHex();
        // "richtig" stands for the SHA-256 of the archive, computed here as 64 hex digits. Other
        // table values are passed on unchanged, and "" means that no checksum is known.
        laden.setze_pruefsumme(QString::fromLatin1(qstrcmp(fall.summe, "richtig") == 0 ? richtig : QByteArray(fall.summe)));
        laden.starte_anfrage(laden.gib_start_url());
    }
    datei.flush();
    // Reading starts at the current position, which writing has moved to the end of the data, so
    // go back to the start.
    datei.seek(0);
    // Compared as a bool, so a failure does not print 100000 bytes.
    EXPECT_EQ(datei.readAll() == fall.datei, true);
    EXPECT_EQ(server.anzahl_anfragen(), fall.anfragen);
    EXPECT_TRUE(beginnen_mit(flog.zeilen(2), *fall.fehler ? QStringList(QString::fromUtf8(fall.fehler)) : QStringList()))
        << flog.text().toStdString();
    // With a target file the content must not turn up in the buffer; it may be emptied or left
    // alone.
    EXPECT_TRUE(fpuffer.isEmpty() || fpuffer == "vorher");
    EXPECT_TRUE(flog.zeilen(0).contains(QStringLiteral("Destination: ") + datei.fileName()));
}

// With a wrong checksum both requests are made, but the file ends up empty, so unverified content
// does not stay behind. Without a checksum the server sees no request at all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DateiDownload,
    ::testing::Values(SDateiFall{"geprueft", "richtig", QByteArray(100000, 'z'), 2, ""},
                      SDateiFall{"falsche_summe", "00ff", QByteArray(), 2, "SHA-256-Prüfsumme stimmt nicht"},
                      SDateiFall{"ohne_summe", "", QByteArray(), 0, "Download abgelehnt: für die Zieldatei"}),
    [](const ::testing::TestParamInfo<SDateiFall>& info) { return std::string(info.param.name); });

TEST_F(CGetHtmlTest, ZeitlimitBeendetEinenStillenServer)
{
    // The server never answers, so this limit is what ends the wait. It must be set before the
    // request starts.
    setze_netz_zeitlimit_ms(300);
    CHttpsTestServer server([](const SHttpAnfrage&) { return QByteArray(); });
    QElapsedTimer uhr;
    uhr.start();
    {
        CGetHtml laden(&flog, CQString(server.adresse(QStringLiteral("/v"))), &fpuffer, false);
        laden.starte_anfrage(laden.gib_start_url());
    }
    // Far above the 300 ms limit, to allow for slow machines; the error text below shows that the
    // time limit was the cause.
    EXPECT_LT(uhr.elapsed(), 5000);
    EXPECT_TRUE(beginnen_mit(flog.zeilen(2), {QStringLiteral("Download failed: Zeitüberschreitung")}))
        << flog.text().toStdString();
    EXPECT_EQ(fpuffer, QByteArray("vorher"));
}

struct SAnmeldeFall {
    const char* name;
    const char* benutzer;
    const char* kennwort;
    // Whether the server accepts the login. If not, it answers 401 even to the right header.
    bool annehmen;
    // 2 means one request without login and one repeat with it.
    int anfragen;
    QStringList fehler;
};

class DownloadAnmeldung : public CGetHtmlTest, public ::testing::WithParamInterface<SAnmeldeFall> {};

TEST_P(DownloadAnmeldung, BeantwortetEinmalAusDenZugangsdaten)
{
    const SAnmeldeFall& fall = GetParam();
    html_benutzer = CQString(fall.benutzer);
    html_kennwort = CQString(fall.kennwort);
    // The member calls bind before the plus, so just "user:password" is encoded and "Basic " stays
    // plain.
    const QByteArray gut = "Basic " + QByteArray(fall.benutzer).append(':').append(fall.kennwort).toBase64();
    CHttpsTestServer server([&](const SHttpAnfrage& a) {
        if (fall.annehmen && a.kopf.value("authorization") == gut) return http_antwort(200, "OK", "Version 5");
        return http_antwort(401, "Unauthorized", "nein", {{"WWW-Authenticate", "Basic realm=\"upd\""}});
    });
    {
        CGetHtml laden(&flog, CQString(server.adresse(QStringLiteral("/v"))), &fpuffer, false);
        laden.starte_anfrage(laden.gib_start_url());
    }
    EXPECT_EQ(flog.zeilen(2), fall.fehler) << flog.text().toStdString();
    EXPECT_EQ(server.anzahl_anfragen(), fall.anfragen);
    EXPECT_EQ(fpuffer, fall.annehmen ? QByteArray("Version 5") : QByteArray("vorher"));
    // The password must not appear in the log. An empty one is left out, because every string
    // contains the empty string and the check would fail.
    if (*fall.kennwort) EXPECT_FALSE(flog.text().contains(QString::fromUtf8(fall.kennwort)));
}

// "abgewiesen" shows the limit: after the second 401 the download stops with an error and sends no
// third request. Without a user name there is nothing to answer with, so it stops after the first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DownloadAnmeldung,
    ::testing::Values(SAnmeldeFall{"angenommen", "upd", "Geheim42", true, 2, {}},
                      SAnmeldeFall{"abgewiesen", "upd", "Geheim42", false, 2,
                                   {"Server Authentification:  falsches Benutzerkennwort ?"}},
                      SAnmeldeFall{"ohne_benutzer", "", "", false, 1,
                                   {"Server Authentification: fehlender Benutzername !"}}),
    [](const ::testing::TestParamInfo<SAnmeldeFall>& info) { return std::string(info.param.name); });

TEST_F(CGetHtmlTest, ProxyOhnePortSendetNichts)
{
    // A proxy host without a usable port is an error. The download must not fall back to a direct
    // connection, hence no request at the server.
    gib_sv_proxy_host().setze_wert("proxy.invalid");
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", "Version 5"); });
    {
        CGetHtml laden(&flog, CQString(server.adresse(QStringLiteral("/v"))), &fpuffer, false);
        laden.starte_anfrage(laden.gib_start_url());
    }
    EXPECT_EQ(flog.zeilen(2), QStringList(QStringLiteral("Proxy-Port ist nicht gesetzt (Proxy-Server proxy.invalid)")));
    EXPECT_EQ(server.anzahl_anfragen(), 0);
    EXPECT_EQ(fpuffer, QByteArray("vorher"));
}

TEST_F(CGetHtmlTest, SslFehlerBeendenDenDownload)
{
    // The false picks the certificate the client does not know, so the TLS handshake fails.
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", "Version 5"); }, false);
    {
        CGetHtml laden(&flog, CQString(server.adresse(QStringLiteral("/v"))), &fpuffer, false);
        laden.starte_anfrage(laden.gib_start_url());
    }
    const QStringList fehler = flog.zeilen(2);
    // Stops here on a shorter list, since first() and last() below need entries.
    ASSERT_GE(fehler.size(), 2) << flog.text().toStdString();
    EXPECT_TRUE(fehler.first().startsWith(QStringLiteral("SSl-Fehler:")));
    EXPECT_TRUE(fehler.last().startsWith(QStringLiteral("Download failed: ")));
    // The request would travel inside the encrypted connection, which never came about.
    EXPECT_EQ(server.anzahl_anfragen(), 0);
}

// ---------------------------------------------------------------------------
// The job dialog


class CLoadHtmlTest : public CGetHtmlTest {};

TEST_F(CLoadHtmlTest, ErfolgSchliesstSichSelbstAusfuehrlichBleibtOffen)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", "Version 5"); });
    (new CLoadHtml(nullptr, CQString(), CQString(), false))->lade(CQString(server.adresse(QStringLiteral("/v"))), &fpuffer);
    // Getting here already shows that the dialog closed itself: no watcher was registered, and
    // lade() returns after the dialog is gone.
    EXPECT_FALSE(CLoadHtml::hatte_fehler());
    EXPECT_FALSE(CLoadHtml::war_abgebrochen());
    EXPECT_EQ(fpuffer, QByteArray("Version 5"));

    QString text;
    // In the verbose run the dialog stays open after success, so the watcher waits for the end of
    // the thread and for the final line, keeps the text and closes it.
    beim_dialog<CLoadHtml>([&](CLoadHtml& d) {
        if (d.gib_thread() || !text_von(d).contains(QStringLiteral("- Vorgang beendet -"))) return false;
        text = text_von(d);
        d.close();
        return true;
    });
    (new CLoadHtml(nullptr, CQString(), CQString(), true))->lade(CQString(server.adresse(QStringLiteral("/v"))), &fpuffer);
    // "Version 5" has 9 characters, one byte each.
    EXPECT_TRUE(text.contains(QStringLiteral("Total size: 9 Bytes")));
    EXPECT_FALSE(CLoadHtml::hatte_fehler());
}

TEST_F(CLoadHtmlTest, UpdatepruefungOhneBenutzerEndetMitFehler)
{
    CHttpsTestServer server([](const SHttpAnfrage&) {
        return http_antwort(401, "Unauthorized", "nein", {{"WWW-Authenticate", "Basic realm=\"upd\""}});
    });
    QString text;
    // The missing user name is an error and keeps the dialog open although the job is not verbose;
    // the watcher has to close it.
    beim_dialog<CLoadHtml>([&](CLoadHtml& d) {
        if (d.gib_thread() || !text_von(d).contains(QStringLiteral("Benutzername"))) return false;
        text = text_von(d);
        d.close();
        return true;
    });
    (new CLoadHtml(nullptr, CQString(), CQString(), false))->lade(CQString(server.adresse(QStringLiteral("/v"))), &fpuffer);
    EXPECT_TRUE(CLoadHtml::hatte_fehler());
    EXPECT_TRUE(text.contains(QStringLiteral("Server Authentification: fehlender Benutzername !")));
    // The refused login is reported once by its own line, without a general download error on top.
    EXPECT_FALSE(text.contains(QStringLiteral("Download failed")));
}

TEST_F(CLoadHtmlTest, AbbruchOhneDownloadFehlerUndMitAbbruchzeile)
{
    // No answer comes, so the job can end early only through the abort.
    CHttpsTestServer server([](const SHttpAnfrage&) { return QByteArray(); });
    // Stays -1 if the abort never happens, which the first check below catches.
    qint64 dauer = -1;
    QString text;
    beim_abbruch<CLoadHtml>(server, dauer, text);
    (new CLoadHtml(nullptr, CQString(), CQString(), false))->lade(CQString(server.adresse(QStringLiteral("/v"))), &fpuffer);
    EXPECT_GE(dauer, 0);
    EXPECT_LT(dauer, 1000);
    EXPECT_TRUE(CLoadHtml::war_abgebrochen());
    EXPECT_FALSE(CLoadHtml::hatte_fehler());
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang wurde abgebrochen !! -")));
    // Aborting also breaks off the network request; that must not be logged as a failed download.
    EXPECT_FALSE(text.contains(QStringLiteral("Download failed")));
    EXPECT_EQ(fpuffer, QByteArray("vorher"));
}

}  // namespace
