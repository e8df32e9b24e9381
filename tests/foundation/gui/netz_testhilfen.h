// In-process HTTP(S) servers on 127.0.0.1 and test certificates made with
// the openssl program, for the tests of the network code.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace netztest {

// False if the program cannot be started, runs longer than 30 seconds, crashes or returns a code
// other than 0.
inline bool openssl(const QString& verzeichnis, const QStringList& argumente)
{
    QProcess p;
    p.setWorkingDirectory(verzeichnis);
    p.start(QStringLiteral("openssl"), argumente);
    if (!p.waitForFinished(30000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The paths are kept beside the loaded objects because erzeuge hands them to openssl when this
// certificate signs another.
struct SZertifikat {
    QSslCertificate zertifikat;
    QSslKey schluessel;
    QString crt;
    QString key;
};

// Reports no error: a missing or unreadable file leaves a null certificate or key. alg must match
// the kind of key in the file.
inline SZertifikat lies(const QString& verzeichnis, const QString& name, QSsl::KeyAlgorithm alg)
{
    SZertifikat z;
    z.crt = verzeichnis + "/" + name + ".crt";
    z.key = verzeichnis + "/" + name + ".key";
    z.zertifikat = QSslCertificate::fromPath(z.crt).value(0);
    QFile k(z.key);
    if (k.open(QIODevice::ReadOnly)) z.schluessel = QSslKey(&k, alg);
    return z;
}

// EC (P-256) key; subj e.g. "/CN=x/O=y"; issuer null: self-signed. The
// certificate holds IP:127.0.0.1 as alternative name.
inline SZertifikat erzeuge(const QString& verzeichnis, const QString& name, const QString& subj,
                           const SZertifikat* aussteller, const QString& serial, bool ca)
{
    const QString key = name + ".key";
    const QString crt = name + ".crt";
    const QString ext = name + ".ext";
    // Used only when an issuer signs, through -extfile; the self-signed branch takes the same
    // extensions from the .cnf file.
    QFile e(verzeichnis + "/" + ext);
    e.open(QIODevice::WriteOnly);
    e.write(ca ? "basicConstraints=critical,CA:TRUE\nkeyUsage=keyCertSign,cRLSign\n"
               : "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n");
    e.close();
    if (!openssl(verzeichnis, {"ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", key}))
        return SZertifikat();
    QFile cnf(verzeichnis + "/" + name + ".cnf");
    cnf.open(QIODevice::WriteOnly);
    // Ends with the section v3, so the extensions written next belong to it and -extensions v3
    // finds them.
    cnf.write("[req]\ndistinguished_name=dn\n[dn]\n[v3]\n");
    cnf.write(ca ? "basicConstraints=critical,CA:TRUE\nkeyUsage=keyCertSign,cRLSign\n"
                 : "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n");
    cnf.close();
    if (aussteller == nullptr) {
        if (!openssl(verzeichnis, {"req", "-x509", "-new", "-key", key, "-subj", subj, "-days", "2",
                                   "-set_serial", serial, "-config", name + ".cnf", "-extensions",
                                   "v3", "-out", crt}))
            return SZertifikat();
    } else {
        // Signing by an issuer takes two steps: a request made with the new key, then a
        // certificate signed with the issuer's files, which must still exist on disk.
        const QString csr = name + ".csr";
        if (!openssl(verzeichnis, {"req", "-new", "-key", key, "-subj", subj, "-config",
                                   name + ".cnf", "-out", csr}))
            return SZertifikat();
        if (!openssl(verzeichnis, {"x509", "-req", "-in", csr, "-CA", aussteller->crt, "-CAkey",
                                   aussteller->key, "-set_serial", serial, "-days", "2",
                                   "-extfile", ext, "-out", crt}))
            return SZertifikat();
    }
    return lies(verzeichnis, name, QSsl::Ec);
}

// Answers every request with antwort(request head) (nothing: the connection
// is kept open without an answer). With a certificate: TLS.
class CTestServer : public QTcpServer {
public:
    using Antwort = std::function<QByteArray(const QByteArray& kopf)>;

    CTestServer(Antwort antwort, QList<QSslCertificate> kette = {}, QSslKey schluessel = {})
        : fantwort(std::move(antwort)), fkette(std::move(kette)), fschluessel(std::move(schluessel))
    {
        // Port 0 lets the system choose a free one, so several servers can run side by side;
        // basis() reports the port chosen.
        listen(QHostAddress(QHostAddress::LocalHost), 0);
    }

    QString basis() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(fkette.isEmpty() ? "http" : "https")
            .arg(serverPort());
    }

    // Request heads in order of arrival, without the closing blank line. Requests that get no
    // answer are recorded too.
    QList<QByteArray> fkoepfe;

protected:
    // Runs from the event loop, as do the socket handlers below, so the thread of the server must
    // keep processing events.
    void incomingConnection(qintptr deskriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (!fkette.isEmpty()) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(deskriptor);
            // The server's own certificate comes first in the chain and must fit fschluessel. Both
            // have to be set before the handshake starts.
            ssl->setLocalCertificateChain(fkette);
            ssl->setPrivateKey(fschluessel);
            // The server asks for no client certificate; this does not affect how the client
            // checks the server.
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(deskriptor);
        }
        // One buffer per connection, kept alive by the handler, because a head may arrive in
        // several pieces.
        auto puffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, puffer] {
            puffer->append(socket->readAll());
            const int ende = puffer->indexOf("\r\n\r\n");
            // The head is still incomplete, so wait for more data.
            if (ende < 0) return;
            const QByteArray kopf = puffer->left(ende);
            // The 4 is the length of the blank-line mark, which belongs neither to the head nor to
            // what follows.
            puffer->remove(0, ende + 4);
            fkoepfe.append(kopf);
            const QByteArray antwort = fantwort(kopf);
            if (antwort.isEmpty()) return;
            socket->write(antwort);
            socket->flush();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    Antwort fantwort;
    QList<QSslCertificate> fkette;
    QSslKey fschluessel;
};

// zusatz holds complete header lines, each ending in CR LF. Status 200, "OK" and the body "abc"
// give "HTTP/1.1 200 OK", Content-Length 3, a blank line and abc.
inline QByteArray http_antwort(int status, const QByteArray& text, const QByteArray& rumpf,
                               const QByteArray& zusatz = QByteArray())
{
    return "HTTP/1.1 " + QByteArray::number(status) + " " + text + "\r\n" + zusatz +
           "Content-Length: " + QByteArray::number(rumpf.size()) + "\r\nConnection: close\r\n\r\n" +
           rumpf;
}

// Takes the second word of the request line, query included: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
// A line without a second word gives an empty result.
inline QByteArray pfad_von(const QByteArray& kopf)
{
    const QList<QByteArray> teile = kopf.split('\n').value(0).split(' ');
    return teile.value(1);
}

// Adds ca to the default TLS configuration while it lives.
class CCaImStandard {
public:
    explicit CCaImStandard(const QSslCertificate& ca) : falt(QSslConfiguration::defaultConfiguration())
    {
        // Works on a copy, so the saved configuration stays unchanged for the destructor.
        QSslConfiguration neu = falt;
        QList<QSslCertificate> cas = neu.caCertificates();
        cas.append(ca);
        neu.setCaCertificates(cas);
        QSslConfiguration::setDefaultConfiguration(neu);
    }
    // Puts back the whole saved configuration, including anything else changed meanwhile. Nested
    // objects must therefore be destroyed in reverse order, as scopes do.
    ~CCaImStandard() { QSslConfiguration::setDefaultConfiguration(falt); }

private:
    QSslConfiguration falt;
};

}  // namespace netztest
