/*
 * Sends a request to a server and shows the certificate chain the reply carries; the reply's body
 * is not read. starte_abfrage sends the request, SLOThttpFinished takes chain and errors from the
 * finished reply, and zeige_zertifikatskette fills the upper list. Selecting a row there makes
 * updateCertificateInfo describe that certificate in the lower list. The row number is also the
 * index into fkette, so list and chain must be filled in the same order.
 */
#include "foundation/gui/certificateinfo.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/textplatz.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkReply>
#include <QSpacerItem>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrl>

// Builds four rows in one grid: URL, certificate path, description and button. Widgets and layouts
// end up owned by the dialog through Qt's parent links, while the struct itself is no QObject and
// has to be deleted by its owner. The constructor of CertificateInfo replaces some of the titles
// set here, so it must do that after this call.
void Ui::CertificateInfo::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("CertificateInfo"));
    dialog->resize(643, 696);
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    groupBox_0 = new QGroupBox(dialog);
    groupBox_0->setObjectName(QStringLiteral("groupBox_0"));
    gridLayout = new QGridLayout(groupBox_0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    url_label = new QLabel(groupBox_0);
    url_label->setObjectName(QStringLiteral("url_label"));
    gridLayout->addWidget(url_label, 0, 0, 1, 1);
    gridLayout_2->addWidget(groupBox_0, 0, 0, 1, 1);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    hboxLayout = new QHBoxLayout(groupBox);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    certificationPathView = new QListWidget(groupBox);
    certificationPathView->setObjectName(QStringLiteral("certificationPathView"));
    hboxLayout->addWidget(certificationPathView);
    gridLayout_2->addWidget(groupBox, 1, 0, 1, 1);

    groupBox_2 = new QGroupBox(dialog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    hboxLayout1 = new QHBoxLayout(groupBox_2);
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    certificateInfoView = new QListWidget(groupBox_2);
    certificateInfoView->setObjectName(QStringLiteral("certificateInfoView"));
    certificateInfoView->setMinimumSize(QSize(0, 450));
    hboxLayout1->addWidget(certificateInfoView);
    gridLayout_2->addWidget(groupBox_2, 2, 0, 1, 1);

    // Created without a parent; addLayout below gives it its owner.
    hboxLayout2 = new QHBoxLayout();
    hboxLayout2->setObjectName(QStringLiteral("hboxLayout2"));
    // The expanding spacer takes up the free width and so pushes the button to the right edge.
    hboxLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    hboxLayout2->addWidget(buttonBox);
    gridLayout_2->addLayout(hboxLayout2, 3, 0, 1, 1);

    dialog->setWindowTitle(QStringLiteral("Display Certificate Information"));
    groupBox_0->setTitle(QStringLiteral("URL"));
    url_label->setText(QStringLiteral("TextLabel"));
    groupBox->setTitle(QStringLiteral("Certification Path"));
    groupBox_2->setTitle(QStringLiteral("Certificate Information"));

    // Close has the reject role and would not raise the box's accepted signal. Listening to
    // clicked ends the dialog with accept whatever button is pressed.
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, dialog, &QDialog::accept);
    QMetaObject::connectSlotsByName(dialog);
}

namespace {

// Qt returns a list because a name field can occur several times in a certificate: the units "IT"
// and "Web" become "IT Web", an absent field becomes an empty text.
QString verbunden(const QStringList& werte) { return werte.join(QLatin1Char(' ')); }

QString datumstext(const QDateTime& zeit)
{
    // Uses the application's default locale, not the German one that the dialog sets for its
    // button box.
    return QLocale().toString(zeit, QLocale::ShortFormat);
}

}  // namespace

QString gib_schluesselalgorithmus(const QSslCertificate& zertifikat)
{
    switch (zertifikat.publicKey().algorithm()) {
    case QSsl::Rsa:
        return QStringLiteral("RSA");
    case QSsl::Dsa:
        return QStringLiteral("DSA");
    case QSsl::Ec:
        return QStringLiteral("EC");
    case QSsl::Dh:
        return QStringLiteral("DH");
    // Takes in key types outside the four above, such as an opaque key handle.
    default:
        return QStringLiteral("unbekannt");
    }
}

QStringList gib_zertifikatstext(const QSslCertificate& z)
{
    QStringList zeilen;
    if (z.isNull()) return zeilen;
    // The two helpers differ only in their source: s reads the certificate's owner, i its issuer.
    // For a self-signed certificate both blocks show the same names.
    auto s = [&](QSslCertificate::SubjectInfo info) { return verbunden(z.subjectInfo(info)); };
    auto i = [&](QSslCertificate::SubjectInfo info) { return verbunden(z.issuerInfo(info)); };
    // Headings start at the left edge and their values are indented by two blanks. The blocks add
    // up to 7 + 7 + 6 lines, then the algorithm and a blank line: 22. The answer to
    // "zurückgezogen" comes from Qt's built-in blacklist through isBlacklisted.
    zeilen << QStringLiteral("Ausgestellt für")
           << QStringLiteral("  Allgemeiner Name (CN): %1").arg(s(QSslCertificate::CommonName))
           << QStringLiteral("  Organisation (O): %1").arg(s(QSslCertificate::Organization))
           << QStringLiteral("  Organisationseinheit (OU): %1")
                  .arg(s(QSslCertificate::OrganizationalUnitName))
           << QStringLiteral("  Staat (C): %1").arg(s(QSslCertificate::CountryName))
           << QStringLiteral("  Provinz (ST): %1").arg(s(QSslCertificate::StateOrProvinceName))
           << QStringLiteral("  Ort (L): %1").arg(s(QSslCertificate::LocalityName))
           << QStringLiteral("Ausgestellt von")
           << QStringLiteral("  Allgemeiner Name (CN): %1").arg(i(QSslCertificate::CommonName))
           << QStringLiteral("  Organisation (O): %1").arg(i(QSslCertificate::Organization))
           << QStringLiteral("  Organisationseinheit (OU): %1")
                  .arg(i(QSslCertificate::OrganizationalUnitName))
           << QStringLiteral("  Land (C): %1").arg(i(QSslCertificate::CountryName))
           << QStringLiteral("  Provinz (ST): %1").arg(i(QSslCertificate::StateOrProvinceName))
           << QStringLiteral("  Ort (L): %1").arg(i(QSslCertificate::LocalityName))
           << QStringLiteral("Validität")
           << QStringLiteral("  Ausgestellt am: %1").arg(datumstext(z.effectiveDate()))
           << QStringLiteral("  Läuft ab am: %1").arg(datumstext(z.expiryDate()))
           // Qt gives the serial as hex byte pairs ("01:0a:..."); shown as is.
           << QStringLiteral("  Seriennummer: %1").arg(QString::fromLatin1(z.serialNumber()))
           << QStringLiteral("  Version: %1").arg(QString::fromLatin1(z.version()))
           << QStringLiteral("  Zertifikat zurückgezogen: %1")
                  .arg(z.isBlacklisted() ? QStringLiteral("ja") : QStringLiteral("nein"))
           << QStringLiteral("Algorithmus: %1").arg(gib_schluesselalgorithmus(z))
           << QStringLiteral(" ");
    return zeilen;
}

CertificateInfo::CertificateInfo(QWidget* parent) : QDialog(parent), ui(new Ui::CertificateInfo)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Zeige Informationen zum Zertifikat"));
    ui->groupBox->setTitle(QStringLiteral("Zertifikatshierarchie"));
    ui->groupBox_2->setTitle(QStringLiteral("Zertifikat Informationen"));
    ui->buttonBox->setLocale(QLocale(QLocale::German, QLocale::Germany));
}

CertificateInfo::~CertificateInfo()
{
    // The manager was created without a parent, so it has to be released here. deleteLater leaves
    // it alive until control is back in the event loop, in case one of its signals is being
    // handled right now.
    if (fmanager != nullptr) fmanager->deleteLater();
    // Needed when the dialog goes before the reply has finished; otherwise SLOThttpFinished has
    // already reset the cursor.
    setze_wartecursor(false, false);
    delete ui;
}

bool CertificateInfo::starte_abfrage(const QUrl& url)
{
    ui->url_label->setText(url.toString());
    // Only https needs the TLS check, where a result of 0 means that support is missing and
    // meldung holds the text to show. Nothing has been created or changed up to then except the
    // URL label, so returning needs no tidying up.
    if (url.scheme().toLower() == QLatin1String("https")) {
        CQString meldung;
        if (pruefe_openssl(meldung) == 0) {
            QMessageBox::critical(this, QStringLiteral("Zerifikat-Info"), meldung,
                                  QMessageBox::Ok);
            return false;
        }
    }
    fmanager = new CQNetworkAccessManager();
    fmanager->setze_zertifikatabfrage(true);
    frequest.setUrl(url);
    setze_wartecursor(true, false);
    fantwort = fmanager->get(frequest);
    // These waiting lines stay until updateCertificateInfo clears the list. Without a chain they
    // remain, and the error lines are added below them.
    ui->certificateInfoView->addItem(QStringLiteral("Zerifikatdaten werden ermittelt"));
    ui->certificateInfoView->addItem(QStringLiteral("URL: %1").arg(fantwort->url().toString()));
    ui->certificateInfoView->addItem(QStringLiteral("\n-- Bitte warten --"));
    // get returns at once and the reply finishes through the event loop, so connecting after the
    // call loses no signal.
    connect(fantwort, &QNetworkReply::finished, this, &CertificateInfo::SLOThttpFinished);
    return true;
}

void CertificateInfo::frage_zertifikat_ab(const QUrl& url)
{
    // exec runs the event loop in which the reply arrives; the chain therefore appears while this
    // call is still waiting.
    if (starte_abfrage(url)) exec();
}

// Has three outcomes. A chain without errors is shown directly, a chain with errors is shown after
// a message box has been closed, and without a chain the errors go into the description list.
void CertificateInfo::SLOThttpFinished()
{
    setze_wartecursor(false, false);
    signalton();
    const QStringList fehler = fmanager != nullptr ? fmanager->gib_fehlerliste() : QStringList();
    const QList<QSslCertificate> kette =
        fantwort != nullptr ? fantwort->sslConfiguration().peerCertificateChain()
                            : QList<QSslCertificate>();
    // A non-empty chain implies that fantwort is not null, which the box text below relies on.
    if (!fehler.isEmpty() && !kette.isEmpty()) {
        auto* box = new CCMessageBox(gib_hauptwidget(), gib_programmname(), CQString());
        QString text = fantwort->url().toString() + QStringLiteral("\n\n");
        for (const QString& f : fehler) text += f + QLatin1Char('\n');
        box->haenge_text_an(CQString(text));
        box->setze_icon(3);
        box->neue_titelzeile(CQString(QStringLiteral("Fehler bei Netzwerkanfrage")));
        signalton();
        box->exec();
    }
    if (kette.isEmpty()) {
        ui->certificateInfoView->addItem(QStringLiteral("\n"));
        for (const QString& f : fehler) ui->certificateInfoView->addItem(f + QLatin1Char('\n'));
        ui->certificateInfoView->addItem(QStringLiteral("Kein Zertifikat verfügbar!"));
        signalton();
        return;
    }
    zeige_zertifikatskette(kette);
}

void CertificateInfo::zeige_zertifikatskette(const QList<QSslCertificate>& kette)
{
    // Stored before a row is selected, since updateCertificateInfo reads fkette as soon as the row
    // changes.
    fkette = kette;
    ui->certificationPathView->clear();
    for (int i = 0; i < kette.size(); ++i) {
        const QSslCertificate& z = kette.at(i);
        // The server's own certificate comes first and has no prefix, the following ones are
        // marked as issuers: "Muster (server)", then "Aussteller: Muster CA (root)". One arg call
        // with three texts replaces all places in a single pass, so a "%2" inside a name stays as
        // it is.
        ui->certificationPathView->addItem(
            QStringLiteral("%1%2 (%3)")
                .arg(i == 0 ? QString() : QStringLiteral("Aussteller: "),
                     verbunden(z.subjectInfo(QSslCertificate::Organization)),
                     verbunden(z.subjectInfo(QSslCertificate::CommonName))));
    }
    // UniqueConnection keeps a second chain in the same dialog from filling the description twice
    // per selection.
    connect(ui->certificationPathView, &QListWidget::currentRowChanged, this,
            &CertificateInfo::updateCertificateInfo, Qt::UniqueConnection);
    // Selecting the first row raises currentRowChanged and so fills the description without a
    // direct call. It has to follow the connect.
    ui->certificationPathView->setCurrentRow(0);
}

void CertificateInfo::updateCertificateInfo(int index)
{
    ui->certificateInfoView->clear();
    // Clearing the path list reports row -1, which ends here with an empty description.
    if (index < 0 || index >= fkette.size()) return;
    for (const QString& zeile : gib_zertifikatstext(fkette.at(index)))
        ui->certificateInfoView->addItem(zeile);
}
