#include "https_testserver.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace orvesta::test {

QByteArray http_antwort(int status, const QByteArray& grund, const QByteArray& rumpf,
                        const QList<QPair<QByteArray, QByteArray>>& kopf, bool mit_laenge)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + grund + "\r\n";
    for (const auto& k : kopf) text += k.first + ": " + k.second + "\r\n";
    if (mit_laenge) text += "Content-Length: " + QByteArray::number(rumpf.size()) + "\r\n";
    text += "Connection: close\r\n\r\n" + rumpf;
    return text;
}

namespace {

QTemporaryDir& zertifikat_ordner()
{
    static QTemporaryDir ordner;
    return ordner;
}

SZertifikat erzeuge(const QString& name)
{
    const QDir ordner(zertifikat_ordner().path());
    SZertifikat z{ordner.filePath(name + QStringLiteral(".pem")), ordner.filePath(name + QStringLiteral(".key"))};
    if (QFile::exists(z.zertifikat)) return z;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), z.schluessel,
                   QStringLiteral("-out"), z.zertifikat, QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    EXPECT_TRUE(openssl.waitForFinished(60000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().constData();
    return z;
}

QByteArray lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace

SZertifikat gib_testzertifikat(bool vertraut)
{
    return erzeuge(vertraut ? QStringLiteral("vertraut") : QStringLiteral("fremd"));
}

void vertraue_testzertifikat()
{
    static const bool erledigt = [] {
        QSslConfiguration konf = QSslConfiguration::defaultConfiguration();
        konf.addCaCertificates(QSslCertificate::fromData(lies(gib_testzertifikat(true).zertifikat)));
        QSslConfiguration::setDefaultConfiguration(konf);
        return true;
    }();
    (void)erledigt;
}

CHttpsTestServer::CHttpsTestServer(CHttpAntwortgeber antwortgeber, bool vertraut)
    : fantwortgeber(std::move(antwortgeber)), fzertifikat(gib_testzertifikat(vertraut))
{
    vertraue_testzertifikat();
    listen(QHostAddress::LocalHost, 0);
}

QString CHttpsTestServer::adresse(const QString& pfad) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(pfad);
}

QList<SHttpAnfrage> CHttpsTestServer::anfragen() const
{
    QMutexLocker sperre(&fsperre);
    return fanfragen;
}

int CHttpsTestServer::anzahl_anfragen() const { return anfragen().size(); }

void CHttpsTestServer::incomingConnection(qintptr deskriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(deskriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(QSslCertificate(lies(fzertifikat.zertifikat)));
    socket->setPrivateKey(QSslKey(lies(fzertifikat.schluessel), QSsl::Rsa));
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto puffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, puffer] {
        *puffer += socket->readAll();
        const int ende = puffer->indexOf("\r\n\r\n");
        if (ende < 0) return;
        SHttpAnfrage anfrage;
        const QList<QByteArray> zeilen = puffer->left(ende).split('\n');
        const QList<QByteArray> erste = zeilen.value(0).trimmed().split(' ');
        anfrage.methode = erste.value(0);
        anfrage.pfad = erste.value(1);
        for (int i = 1; i < zeilen.size(); ++i) {
            const int doppelpunkt = zeilen[i].indexOf(':');
            if (doppelpunkt > 0)
                anfrage.kopf.insert(zeilen[i].left(doppelpunkt).trimmed().toLower(),
                                    zeilen[i].mid(doppelpunkt + 1).trimmed());
        }
        const int laenge = anfrage.kopf.value("content-length").toInt();
        if (puffer->size() < ende + 4 + laenge) return;
        anfrage.rumpf = puffer->mid(ende + 4, laenge);
        puffer->remove(0, ende + 4 + laenge);
        {
            QMutexLocker sperre(&fsperre);
            fanfragen << anfrage;
        }
        const QByteArray antwort = fantwortgeber(anfrage);
        if (antwort.isEmpty()) return;
        QTimer::singleShot(fverzoegerung_ms, socket, [socket, antwort] {
            socket->write(antwort);
            socket->disconnectFromHost();
        });
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void CTestJobLog::schreibe_zeile(const CQString& text, const int& typ)
{
    const QString klar =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : QString(text);
    {
        QMutexLocker sperre(&fsperre);
        fzeilen << qMakePair(klar, static_cast<int>(typ));
    }
    CCBaseLog::schreibe_zeile(text, typ);
}

QStringList CTestJobLog::zeilen(int typ) const
{
    QMutexLocker sperre(&fsperre);
    QStringList ergebnis;
    for (const auto& z : fzeilen)
        if (typ < 0 || z.second == typ) ergebnis << z.first;
    return ergebnis;
}

QString CTestJobLog::text() const { return zeilen().join(QLatin1Char('\n')); }

}  // namespace orvesta::test
