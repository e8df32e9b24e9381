// Dialog that queries a web server and shows the TLS certificate chain it
// presents, with a German description of the selected certificate.
#pragma once

#include <QDialog>
#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QStringList>

class CQNetworkAccessManager;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QNetworkReply;
class QUrl;

namespace Ui {
// The dialog's form.
struct CertificateInfo {
    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* groupBox_0 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* url_label = nullptr;
    QGroupBox* groupBox = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QListWidget* certificationPathView = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QListWidget* certificateInfoView = nullptr;
    QHBoxLayout* hboxLayout2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
};
}  // namespace Ui

// The 22 description lines of a certificate; empty for a null certificate.
QStringList gib_zertifikatstext(const QSslCertificate& zertifikat);
// Name of the public key's algorithm ("RSA", "DSA", "EC", "DH", else
// "unbekannt").
QString gib_schluesselalgorithmus(const QSslCertificate& zertifikat);

class CertificateInfo : public QDialog {
    Q_OBJECT
public:
    explicit CertificateInfo(QWidget* parent);
    ~CertificateInfo() override;

    // Queries url and runs the dialog modally (returns at once when TLS
    // support is missing for an https URL).
    void frage_zertifikat_ab(const QUrl& url);
    void zeige_zertifikatskette(const QList<QSslCertificate>& kette);

    // For tests and owners.
    Ui::CertificateInfo* gib_ui() const { return ui; }
    QNetworkReply* gib_antwort() const { return fantwort; }
    CQNetworkAccessManager* gib_manager() const { return fmanager; }

    // Starts the query without running the dialog (frage_zertifikat_ab
    // without exec); false when TLS support is missing.
    bool starte_abfrage(const QUrl& url);

private slots:
    void updateCertificateInfo(int index);
    void SLOThttpFinished();

private:
    Ui::CertificateInfo* ui = nullptr;
    QList<QSslCertificate> fkette;
    CQNetworkAccessManager* fmanager = nullptr;
    QNetworkRequest frequest;
    QNetworkReply* fantwort = nullptr;
};
