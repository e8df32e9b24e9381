// Test-only generic Qt plugin (QT_QPA_GENERIC_PLUGINS=orvestabnavertrauen,
// QT_PLUGIN_PATH at the test's plugin folder): when the program starts, the
// certificates of the PEM file named by ORVESTA_TEST_CA join its default SSL
// configuration, so that it trusts the loopback test server. Never
// installed, never in a product.
#include <QFile>
#include <QGenericPlugin>
#include <QSslCertificate>
#include <QSslConfiguration>

class CCaVertrauenPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ca_vertrauen.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        QFile pem(qEnvironmentVariable("ORVESTA_TEST_CA"));
        if (!pem.open(QIODevice::ReadOnly)) return nullptr;
        QSslConfiguration konf = QSslConfiguration::defaultConfiguration();
        konf.addCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(konf);
        return nullptr;
    }
};

#include "ca_vertrauen_plugin.moc"
