// The transfer window in the test process: cancelling and closing during a
// request, the dialog left without a transfer, and its picture.
#include "tools/bna_sender/bnadialog.h"
#include "tools/bna_sender/httclientwindow.h"

#include "bna_sender_testhilfen.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/shell/camisc.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvesta::test;

namespace {

// Runs HttclientWindow against an HTTPS server living in the same process, so both depend on the
// test's event loop turning. The fixture writes a configuration with the server's port, a network
// file and a control file into the temporary directory; bereite() feeds them to a window,
// starte_uebertragung() sends, and the tests judge the run by its log text, its buttons and the
// number of requests. Setting fstillstand makes the server withhold its replies, which holds a run
// in the middle of a request.
class TransferFenster : public ImTempVerzeichnis {
protected:
    TransferFenster()
        : fserver([this](const SHttpAnfrage& a) {
              QByteArray aktion = a.kopf.value("soapaction");
              aktion.replace('"', "");
              aktion = aktion.mid(aktion.lastIndexOf('/') + 1);
              // An empty array stands for no reply at all, so the request stays open until the
              // window gives it up.
              if (fstillstand) return QByteArray();
              // Only the reply to BeginnTransaktion carries a transaction number; the other
              // actions get an empty one.
              QByteArray werte = soap_werte("OK", "0", "ok", aktion == "BeginnTransaktion" ? QByteArray("T-9") : QByteArray());
              return http_antwort(200, "OK", soap_antwort(aktion, werte));
          })
    {
        // Must come after the server's construction, because the port is known only then, and
        // before lese_konfiguration(), which reads the file.
        schreibe_bytes(w(QStringLiteral("orvesta.conf")),
                       QStringLiteral("[BNetzA]\nZevav\\Host=127.0.0.1:%1\nZevav\\Subpath=/bna\nZevav\\SOAP=/d.asmx\n")
                           .arg(fserver.serverPort())
                           .toUtf8());
        lese_konfiguration();
        // The file name is made of the year, company and network number that the control file
        // below states: 2024, B1, N1. All three have to change together.
        schreibe_bytes(w(QStringLiteral("2024_B1_N1_netz.xml")), "<TransEinmalig>#transaktionsNummerTE#</TransEinmalig>");
        // w() without a name ends in a slash, and support_dir gets one appended, so both folders
        // are written in the same form.
        schreibe_bytes(w(QStringLiteral("bna_sender.steuer")),
                       ("berichtsJahrBT;2024\nbetriebsNummerBT;B1\nnetznummerBT;N1\nanzahlUntGesamtBT;0\nworking_dir;" + w() +
                        "\nsupport_dir;" + QStringLiteral(ORVESTA_SUPPORT_EXPORT) + "/\n")
                           .toUtf8());
    }
    ~TransferFenster() override { lese_konfiguration(); }
    QString w(const QString& name = QString()) const { return fverz.qpfad() + QLatin1Char('/') + name; }
    // Version, control file and control number have to be set before the preparation. The ASSERT
    // needs a void function and leaves only this helper, not the test that called it.
    void bereite(HttclientWindow& f)
    {
        f.setze_version(QStringLiteral("BNA_SENDER Version test"));
        f.setze_steuerdatei(w(QStringLiteral("bna_sender.steuer")));
        f.setze_kontrollnummer(QStringLiteral("K-1234-geheim"));
        ASSERT_TRUE(f.bereite_uebertragung_vor());
    }

    // Declared before the server because the server's reply function reads it: it exists before
    // the first request and outlives the server.
    bool fstillstand = false;
    CHttpsTestServer fserver;
};

TEST_F(TransferFenster, CancelAndCloseDuringARequestStopTheRun)
{
    fstillstand = true;
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "close" : "cancel");
        // The server counts on through both passes, so each pass measures from its own starting
        // value.
        const int vorher = fserver.anzahl_anfragen();
        HttclientWindow f;
        bereite(f);
        ASSERT_TRUE(f.starte_uebertragung());
        // Waits until the request has reached the server; cancelling earlier would test a run that
        // has not sent anything yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fserver.anzahl_anfragen() == vorher + 1; }, 10000));
        if (schliessen)
            f.close();
        else
            f.cancelAction();
        // The abort is reported through the event loop, so the log is complete only some time
        // after the call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.gib_protokolltext().contains(QStringLiteral("RequestAborted !!")); }, 10000));
        const QString text = f.gib_protokolltext();
        EXPECT_TRUE(text.contains(schliessen ? QStringLiteral("Übertragung abgebrochen (WindowClose).")
                                             : QStringLiteral("Übertragung abgebrochen (User).")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Failed: ")));
        // Gives a follow-up request time to arrive; without the pause the unchanged count would
        // prove nothing.
        QTest::qWait(100);
        EXPECT_EQ(fserver.anzahl_anfragen(), vorher + 1);
        EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("quit"))->isEnabled());
        EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("cancel"))->isEnabled());
        // -1 belongs to the aborted run; a finished run gets 0 from the same call, as the next
        // test checks.
        EXPECT_EQ(f.schreibe_protokoll(), -1);
        EXPECT_FALSE(text.contains(QStringLiteral("K-1234-geheim")));
    }
}

TEST_F(TransferFenster, FinishedRunShowsItsLog)
{
    HttclientWindow f;
    bereite(f);
    f.show();
    ASSERT_TRUE(f.starte_uebertragung());
    // Every request is answered with OK, so the run has to reach its last line by itself; on a
    // timeout the log so far is printed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.gib_protokolltext().contains(QStringLiteral("-- fertig --")); }, 15000))
        << f.gib_protokolltext().toStdString();
    EXPECT_EQ(f.gib_exitcode(), 0);
    pruefe_texte_passen(&f);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/bna_sender"));
    EXPECT_TRUE(f.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/bna_sender/bna_uebertragung.png")));
    EXPECT_EQ(f.schreibe_protokoll(), 0);
    EXPECT_TRUE(lies_text(w(QStringLiteral(".bna_sender.html"))).contains(QStringLiteral("-- fertig --")));
}

// The desktop writes proxy.conf with the password under the user's or the
// installation's key: both are opened; a password in clear is never used.
TEST_F(TransferFenster, ProxyPasswordOfTheDesktopIsDecrypted)
{
    // Only the proxy settings and the log are examined, so no request needs a reply.
    fstillstand = true;
    struct Fall {
        const char* name;
        QString gespeichert;
        const char* erwartet;
    };
    // The first two cases store the password encrypted under different keys and expect it back in
    // clear, umlaut included; the third expects an empty password.
    const Fall faelle[] = {
        {"user's key", QString(speichere_geheimnis(CQString("pw-ä1"), EGeheimnis::benutzer)), "pw-ä1"},
        {"installation's key", QString(speichere_geheimnis(CQString("pw-ä2"), EGeheimnis::installation)), "pw-ä2"},
        {"clear text", QStringLiteral("klartext"), ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // An empty value would mean that nothing was encrypted. It would also spoil the log check
        // below, since contains() is true for an empty string.
        ASSERT_FALSE(f.gespeichert.isEmpty());
        // Written before the window is prepared, and each case takes a new window, so no settings
        // of the previous case are left in it.
        schreibe_bytes(w(QStringLiteral("proxy.conf")), ("proxy.host;127.0.0.1\nproxy.port;" +
                                                         QString::number(fserver.serverPort()) +
                                                         "\nproxy.user;nutzer\nproxy.pass;" + f.gespeichert + "\n")
                                                            .toUtf8());
        HttclientWindow fenster;
        bereite(fenster);
        fenster.starte_uebertragung();
        const QNetworkProxy proxy = fenster.gib_proxy();
        EXPECT_EQ(proxy.hostName(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(proxy.user(), QStringLiteral("nutzer"));
        EXPECT_EQ(proxy.password(), QString::fromUtf8(f.erwartet));
        // The log masks the password in every case, even where the one used is empty, and the
        // stored form must not show up either.
        EXPECT_TRUE(fenster.gib_protokolltext().contains(QStringLiteral("Proxy Pass\t: ***")));
        EXPECT_FALSE(fenster.gib_protokolltext().contains(f.gespeichert));
        // Ends the unanswered request before the window goes out of scope.
        fenster.cancelAction();
    }
}

// Started by hand without a control file: the dialog left without an
// action prepares nothing.
TEST_F(TransferFenster, DialogLeftWithoutActionEndsThePreparation)
{
    const QByteArray alt = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(w(QStringLiteral("konfig"))));
    HttclientWindow f;
    f.setze_version(QStringLiteral("V"));
    bool gesehen = false;
    // The timer has to be armed before the call: bereite_uebertragung_vor() blocks in the modal
    // dialog, and only that dialog's event loop can fire it. Should another window or none be
    // modal, gesehen stays false.
    QTimer::singleShot(50, [&] {
        if (auto* d = qobject_cast<BnaDialog*>(QApplication::activeModalWidget())) {
            gesehen = d->windowTitle() == QStringLiteral("Datenübertragung an die BNetzA Zevav (V)");
            d->reject();
        }
    });
    EXPECT_FALSE(f.bereite_uebertragung_vor());
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(f.ist_dialogmodus());
    qputenv("XDG_CONFIG_HOME", alt);
}

}  // namespace
