// The real bna_sender for the tests of its callers: linked into the folder
// where the caller looks for it, trusting the loopback HTTPS test server
// (through the test plugin), with the service settings of "orvesta.conf" in
// the current folder pointed at that server, which answers every request
// as a well-going transaction.
#pragma once

#include "tests/evaluations/transfer/https_testserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

namespace orvesta::test {

// Prepares the surroundings in which a caller can start the sender program against a local server.
// The constructor links the program into the given folder, sets three environment variables for
// processes started later and writes the service addresses into the current folder, so the test
// must have chosen its working directory before. While the object lives, fserver answers through
// antwort with a success reply named after the requested action. The destructor puts back the
// environment only; the link and orvesta.conf stay where they are.
class CEchterBnaSender {
public:
    explicit CEchterBnaSender(const QString& bin_ordner)
        : fserver([](const SHttpAnfrage& a) { return antwort(a); })
    {
        // Without an executable program nothing is linked, set or written, and the destructor then
        // finds falt empty and changes nothing.
        if (!ist_da()) return;
        QDir().mkpath(bin_ordner);
        // QFile::link does not replace an existing name, so an entry left from an earlier object
        // has to go first.
        QFile::remove(bin_ordner + QStringLiteral("/bna_sender"));
        QFile::link(QStringLiteral(BNA_SENDER_PROGRAMM), bin_ordner + QStringLiteral("/bna_sender"));
        setze(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORVESTA_TEST_PLUGINS));
        setze(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestabnavertrauen"));
        setze(QStringLiteral("ORVESTA_TEST_CA"), gib_testzertifikat(true).zertifikat);
        QFile konf(QDir::current().filePath(QStringLiteral("orvesta.conf")));
        if (konf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QByteArray host = "127.0.0.1:" + QByteArray::number(fserver.serverPort());
            konf.write("[BNetzA]\nZevav\\Host=" + host + "\nZevav\\Subpath=/bna\nZevav\\SOAP=/dienst.asmx\nGas\\Host=" + host +
                       "\nGas\\Subpath=/bnagas\nGas\\SOAP=/gas.asmx\nZeitlimit_ms=5000\n");
        }
    }
    ~CEchterBnaSender()
    {
        for (const auto& [name, wert] : falt) {
            // A null value marks a variable that did not exist before; it is removed again instead
            // of being left behind as an empty one.
            if (wert.isNull())
                qunsetenv(name.toLatin1().constData());
            else
                qputenv(name.toLatin1().constData(), wert);
        }
    }
    CEchterBnaSender(const CEchterBnaSender&) = delete;
    CEchterBnaSender& operator=(const CEchterBnaSender&) = delete;

    static bool ist_da() { return QFileInfo(QStringLiteral(BNA_SENDER_PROGRAMM)).isExecutable(); }
    CHttpsTestServer& server() { return fserver; }

    // The control file of a new transfer without interruptions.
    static QByteArray steuerdatei(const QString& ordner)
    {
        // The slash after the folder is added here, so ordner comes without one: "/tmp/t" gives
        // "working_dir;/tmp/t/".
        return "berichtsJahrBT;2024\nbetriebsNummerBT;B1\nnetznummerBT;N1\nanzahlUntGesamtBT;0\nworking_dir;" +
               ordner.toUtf8() + "/\n";
    }
    // The network file the desktop writes for that transfer.
    static QByteArray netzdatei()
    {
        return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><TransEinmalig "
               "xmlns=\"https://www.bundesnetzagentur.de/WsVersorgUnterbrZevav\"><transaktionsNummerTE>"
               "#transaktionsNummerTE#</transaktionsNummerTE></TransEinmalig></soap:Body></soap:Envelope>\n";
    }

private:
    static QByteArray antwort(const SHttpAnfrage& a)
    {
        QByteArray aktion = a.kopf.value("soapaction");
        // The quotes must go first, or the closing one would end up in the element names below:
        // "ns/BeginnTransaktion" in quotes becomes BeginnTransaktion. Without a slash, lastIndexOf
        // gives -1 and mid(0) keeps the whole text.
        aktion.replace('"', "");
        aktion = aktion.mid(aktion.lastIndexOf('/') + 1);
        QByteArray werte = "<StatusWs>OK</StatusWs><MeldungsCode>0</MeldungsCode><Meldung>ok</Meldung>";
        if (aktion == "BeginnTransaktion") werte += "<Transaktionsnummer>T-4711</Transaktionsnummer>";
        return http_antwort(200, "OK",
                            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
                                aktion + "Response><" + aktion + "Result>" + werte + "</" + aktion + "Result></" +
                                aktion + "Response></soap:Body></soap:Envelope>");
    }
    void setze(const QString& name, const QString& wert)
    {
        const QByteArray n = name.toLatin1();
        // The old value has to be saved before qputenv replaces it. Each name is set once per
        // object, so the order of restoring does not matter.
        falt.append({name, qEnvironmentVariableIsSet(n.constData()) ? qgetenv(n.constData()) : QByteArray()});
        qputenv(n.constData(), QFile::encodeName(wert));
    }

    CHttpsTestServer fserver;
    QList<QPair<QString, QByteArray>> falt;
};

}  // namespace orvesta::test
