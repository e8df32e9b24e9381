/*
 * Carries out one exchange of interruption reports with a SOAP service and shows its progress, log
 * and result in a dialog. bereite_uebertragung_vor loads settings and run values from a control
 * file or from BnaDialog, and must come before starte_uebertragung, which picks the mode and first
 * action. After that the run is a state machine driven by network replies: nextAction posts one
 * request, SLOThttpFinished hands the reply to verarbeite_antwort, and folge_antwort chooses the
 * next action or ends the run. The number in faktion, the values in fwerte and the result code in
 * fergebnis link these steps.
 */
#include "tools/bna_sender/httclientwindow.h"

#include "tools/bna_sender/bna_pakete.h"
#include "tools/bna_sender/bnadialog.h"
#include "tools/bna_sender/structureparser.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QAuthenticator>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <cstdio>

namespace {

QString tr_ui(const char* text) { return QCoreApplication::translate("ui_widget", text); }
// Texts of the form are looked up in the context ui_widget, all other texts in HttclientWindow.
// Moving a string from one helper to the other makes Qt search the other context, and the
// untranslated source text appears if it has no entry there.
QString tr_h(const char* text) { return QCoreApplication::translate("HttclientWindow", text); }

QString jetzt_text()
{
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// Plain text on the error output as Latin-1, never as a format.
void auf_fehlerausgabe(const QString& text, bool zeilenende)
{
    // Characters outside Latin-1 are turned into a replacement character by toLatin1, so the byte
    // count is taken from the converted array and not from the string.
    const QByteArray bytes = text.toLatin1();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    if (zeilenende) std::fputc('\n', stderr);
    std::fflush(stderr);
}

QString lies_utf8(QFile& datei) { return QString::fromUtf8(datei.readAll()); }

// The settings value as text, or the default when absent.
QString einstellung(const char* schluessel, const QString& vorgabe = QString())
{
    const QVariant wert = gib_settings_wert(CQString(schluessel));
    return wert.isValid() ? wert.toString() : vorgabe;
}

// Replaced as ASCII: what is not ASCII does not survive.
QString als_ascii(const QString& text) { return QString::fromUtf8(text.toLatin1()); }

}  // namespace

// The form comes first because the buttons connected here are created in baue_formular. Both
// buttons react to pressed, so the action starts on mouse down and not on release. qOverload is
// needed because SLOTauthenticationRequired exists in two forms.
HttclientWindow::HttclientWindow(QWidget* eltern) : QDialog(eltern), fmanager(new CQNetworkAccessManager())
{
    baue_formular();
    connect(quit, &QPushButton::pressed, qApp, &QApplication::quit);
    connect(cancel, &QPushButton::pressed, this, &HttclientWindow::cancelAction);
    connect(fmanager.get(), &QNetworkAccessManager::authenticationRequired, this,
            qOverload<QNetworkReply*, QAuthenticator*>(&HttclientWindow::SLOTauthenticationRequired));
    connect(fmanager.get(), &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &HttclientWindow::SLOTproxyAuthenticationRequired);
}

// A running request is cut off from the window before it is aborted. abort emits finished at once,
// and without the disconnect SLOThttpFinished would run on an object that is being destroyed.
HttclientWindow::~HttclientWindow()
{
    if (fantwort) {
        fantwort->disconnect(this);
        fantwort->abort();
    }
}

// Builds the form by hand in a grid of four columns: labels in column 0, fields across columns 1
// to 3, the log over the full width, and the buttons in row 5. Every widget gets the window as its
// parent, so Qt deletes them with it. The bar aktionDialog follows the steps of the run,
// progressDialog the bytes of the current reply.
void HttclientWindow::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_widget"));
    resize(608, 428);
    setWindowTitle(tr_ui("HttpDaemon"));
    setSizeGripEnabled(true);
    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(9, 9, 9, 9);
    // Returns the label because one of them, label_tra, is kept in a member: starte_uebertragung
    // changes its text for the echo test.
    const auto beschriftung = [this](const char* name, const char* text) {
        auto* l = new QLabel(tr_ui(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        return l;
    };
    gitter->addWidget(beschriftung("label", "Laufende Aktion"), 0, 0);
    urlLineEdit = new QLineEdit(this);
    urlLineEdit->setObjectName(QStringLiteral("urlLineEdit"));
    urlLineEdit->setEnabled(false);
    gitter->addWidget(urlLineEdit, 0, 1, 1, 3);
    label_tra = beschriftung("label_tra", "Transaktionsnummer");
    gitter->addWidget(label_tra, 1, 0);
    transactLineEdit = new QLineEdit(this);
    transactLineEdit->setObjectName(QStringLiteral("transactLineEdit"));
    transactLineEdit->setEnabled(false);
    gitter->addWidget(transactLineEdit, 1, 1, 1, 3);
    gitter->addWidget(beschriftung("label_2", "Aktionen"), 2, 0);
    aktionDialog = new QProgressBar(this);
    aktionDialog->setObjectName(QStringLiteral("aktionDialog"));
    aktionDialog->setOrientation(Qt::Horizontal);
    gitter->addWidget(aktionDialog, 2, 1, 1, 3);
    gitter->addWidget(beschriftung("label_3", "Daten"), 3, 0);
    progressDialog = new QProgressBar(this);
    progressDialog->setObjectName(QStringLiteral("progressDialog"));
    progressDialog->setOrientation(Qt::Horizontal);
    gitter->addWidget(progressDialog, 3, 1, 1, 3);
    textBrowser = new QTextBrowser(this);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    gitter->addWidget(textBrowser, 4, 0, 1, 4);
    gitter->addItem(new QSpacerItem(271, 23, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 0, 1, 2);
    cancel = new QPushButton(tr_ui("Übertragung abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    gitter->addWidget(cancel, 5, 2);
    quit = new QPushButton(tr_ui("Schliessen"), this);
    quit->setObjectName(QStringLiteral("quit"));
    gitter->addWidget(quit, 5, 3);
    urlLineEdit->clear();
    transactLineEdit->clear();
    aktionDialog->setValue(0);
    progressDialog->setValue(0);
}

QString HttclientWindow::gib_protokolltext() const { return textBrowser->toPlainText(); }

QNetworkProxy HttclientWindow::gib_proxy() const { return fmanager->proxy(); }

// The control number as "***"; a number too short to be told from other
// text stays.
QString HttclientWindow::maskiert(QString text) const
{
    // The length test also covers the empty number: QString::replace with an empty search text
    // would insert "***" between all characters. With the number 12345678 the text "Nr 12345678"
    // becomes "Nr ***", while a number such as 123 is left in place.
    const QString& nr = fwerte.kontrollNummerBT;
    if (nr.size() >= 4) text.replace(nr, QStringLiteral("***"));
    return text;
}

// Every log line passes through here, so masking in this one place also covers the log file that
// schreibe_protokoll writes from the browser. append reads the text as rich text when it looks
// like markup, so callers escape outside values with toHtmlEscaped and leave only their own tags.
void HttclientWindow::protokolliere(const QString& text) { textBrowser->append(maskiert(text)); }

// Reports an error in the log and, depending on the mode, in a message box or on the error output.
// The wait cursor is taken off first, since it would otherwise stay over the message box. It does
// not end the run; beende_nach_fehler does that.
void HttclientWindow::melde(const QString& text)
{
    QApplication::restoreOverrideCursor();
    protokolliere(text.toHtmlEscaped());
    if (fdialogmodus)
        QMessageBox::critical(this, tr_h("HTTP"), text);
    else
        auf_fehlerausgabe(maskiert(text), true);
}

// ---------------------------------------------------------------------------
// Files

bool HttclientWindow::lese_steuerdatei()
{
    // The control number is carried over the reset of all other values, so one that was set before
    // this call is still there when a control file is applied. In dialog mode the number from the
    // dialog replaces it.
    const QString kontrollnummer = fwerte.kontrollNummerBT;
    fwerte = SBnaSteuerwerte();
    fwerte.kontrollNummerBT = kontrollnummer;
    fpraefix.clear();

    // Templates beside the program, else in the installation's share folder.
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    fwerte.support_dir = programm + QStringLiteral("/bna_export/");
    if (!QFileInfo::exists(fwerte.support_dir + QStringLiteral("bna_BeginnTransaktion.xml")))
        fwerte.support_dir = gib_orvesta_root().absolutePath() + QStringLiteral("/bna_export/");

    // Without a control file the user supplies the values. exec blocks until the dialog is closed,
    // and anything but Accepted returns false, upon which bereite_uebertragung_vor closes this
    // window too.
    if (fsteuerdatei.isEmpty()) {
        fdialogmodus = true;
        BnaDialog dialog(this, fgas);
        dialog.setWindowTitle(tr_h("Datenübertragung an die BNetzA") +
                              (fgas ? QStringLiteral(" Gas") : QStringLiteral(" Zevav")) + QStringLiteral(" (") +
                              fversion + QLatin1Char(')'));
        if (dialog.exec() != QDialog::Accepted) return false;
        fwerte.kontrollNummerBT = dialog.gib_kontrollnummer();
        fwerte.betriebsNummerBT = dialog.gib_betriebsnummer();
        fwerte.netznummerBT = dialog.gib_netznummer();
        fwerte.berichtsJahrBT = dialog.gib_jahr();
        fpraefix = gib_statuspraefix(fwerte.berichtsJahrBT, fgas);
        fwerte.verbose = dialog.ist_verbose();
        fwerte.https = dialog.ist_https();
        fwerte.transaktionsNummer = dialog.gib_transaktionsnummer();
        fwerte.working_dir = dialog.gib_ausgabeordner();
        fwerte.proxy_dir = fwerte.working_dir;
        // The action number of the dialog takes the place of the interruption count.
        // starte_uebertragung reads the mode from it together with the transaction number: below
        // zero without a transaction number means invalidate, zero with one means query the
        // result.
        fwerte.anzahlUntGesamtBT = dialog.gib_aktionsnummer();
        fwerte.anzahlUntGesamtText = QString::number(fwerte.anzahlUntGesamtBT);
        return true;
    }

    fdialogmodus = false;
    QStringList zeilen;
    if (!lies_bna_textzeilen(fsteuerdatei, zeilen)) {
        const QString text = tr_h("Kann Steuerdatei '%1' nicht zum Lesen öffnen!").arg(fsteuerdatei);
        protokolliere(text.toHtmlEscaped());
        zeige_fehler(text);
        return false;
    }
    // The lines must be applied before the prefix is formed, as gib_statuspraefix needs the report
    // year, and before the checks below, which read tranArtBT, bhttps_zeile and proxy_dir from the
    // same values.
    wende_steuerzeilen_an(zeilen, fwerte);
    fpraefix = gib_statuspraefix(fwerte.berichtsJahrBT, fgas);
    if (fwerte.bhttps_zeile) {
        // Production data never leave over plain http.
        if (fwerte.tranArtBT == QLatin1String("EchtDaten"))
            protokolliere(tr_h("<b>bhttps nicht beachtet: Echtdaten werden nur über https gesendet</b>"));
        else
            fwerte.https = false;
    }
    // proxy_dir is optional in the control file; lese_proxy_conf then looks for proxy.conf in the
    // working folder, as it does in dialog mode.
    if (fwerte.proxy_dir.isEmpty()) fwerte.proxy_dir = fwerte.working_dir;
    if (fwerte.tranArtBT != QLatin1String("EchtDaten"))
        protokolliere(QStringLiteral("<b>ACHTUNG Testoption gesetzt</b> ") + fwerte.tranArtBT.toHtmlEscaped());
    protokolliere(QStringLiteral("Datum\t:%1").arg(jetzt_text()));
    return true;
}

// proxy.conf is optional: if it cannot be read, the proxy values found so far stay. They are then
// copied to the shared settings variables step by step, the user only with a host and the password
// only with a user, so an incomplete entry does not overwrite what is stored there. The result is
// true on every path.
bool HttclientWindow::lese_proxy_conf()
{
    QStringList zeilen;
    if (lies_bna_textzeilen(fwerte.proxy_dir + QStringLiteral("proxy.conf"), zeilen))
        wende_proxyzeilen_an(zeilen, fwerte);
    if (!fwerte.proxy_host.isEmpty()) {
        gib_sv_proxy_host().setze_wert(fwerte.proxy_host.toStdString());
        gib_sv_proxy_port().setze_wert(fwerte.proxy_port);
        if (!fwerte.proxy_user.isEmpty()) {
            gib_sv_proxy_user().setze_wert(fwerte.proxy_user.toStdString());
            if (!fwerte.proxy_pass.isEmpty()) gib_sv_proxy_pass().setze_wert(fwerte.proxy_pass.toStdString());
        }
    }
    return true;
}

// Fills fstatus from the status file of one combination of year, operator and network. fstatus is
// emptied first, so a rejected name part or an unreadable file leaves an empty status and not that
// of the combination read before.
void HttclientWindow::lese_status(const QString& ordner, const QString& praefixjahr, const QString& betrieb,
                                  const QString& netz)
{
    qDebug() << "lese_status berichtsJahrBT" << praefixjahr;
    fstatus = SBnaStatus();
    if (!ist_sicherer_namensteil(praefixjahr) || !ist_sicherer_namensteil(betrieb) || !ist_sicherer_namensteil(netz))
        return;
    const QString name = gib_statusdateiname(ordner, praefixjahr, betrieb, netz);
    qDebug() << name;
    QStringList zeilen;
    if (!lies_bna_textzeilen(name, zeilen)) return;
    fstatus = lies_statuszeilen(zeilen);
    qDebug() << "anzahlUntGesamtBT=" << fstatus.anzahlUntGesamtBT << "transaktionsNummer=" << fstatus.transaktionsNummer
             << "BNADatum=" << fstatus.BNADatum << "BNAStatus=" << fstatus.BNAStatus;
}

void HttclientWindow::lese_eigenen_status()
{
    lese_status(fwerte.working_dir, fpraefix, fwerte.betriebsNummerBT, fwerte.netznummerBT);
}

// Writes fstatus back under the name that lese_eigenen_status reads. The name parts are tested
// before the write in the same condition, so evaluation stops at a rejected part and no file is
// touched. A rejected part and a failed write give the same message.
void HttclientWindow::schreibe_status()
{
    const QString name = gib_statusdateiname(fwerte.working_dir, fpraefix, fwerte.betriebsNummerBT, fwerte.netznummerBT);
    qDebug() << "Schreibe " << name << fstatus.anzahlUntGesamtBT << fstatus.transaktionsNummer << fstatus.BNADatum
             << fstatus.BNAStatus;
    QString fehler;
    if (!ist_sicherer_namensteil(fpraefix) || !ist_sicherer_namensteil(fwerte.betriebsNummerBT) ||
        !ist_sicherer_namensteil(fwerte.netznummerBT) || !schreibe_bna_textdatei(name, gib_statustext(fstatus), fehler))
        melde(tr_h("Datei %1 kann nicht schreibend geöffnet werden!").arg(name));
}

// Joins folder, prefix, operator, network and ending. No separator is put after the folder, so
// working_dir has to end with one: "/out/", "2023", "12345678" and "1" with "_daten.xml" give
// "/out/2023_12345678_1_daten.xml".
QString HttclientWindow::gib_datei(const char* endung) const
{
    return fwerte.working_dir + fpraefix + QLatin1Char('_') + fwerte.betriebsNummerBT + QLatin1Char('_') +
           fwerte.netznummerBT + QLatin1String(endung);
}

// Opens an output file, emptying an existing one, and hands it to the given pointer. On failure
// the pointer is null afterwards, which schreibe_antwortzeile and schreibe_ergebniszeile take as
// "do not write", so the run can go on without this file.
bool HttclientWindow::oeffne_ausgabe(std::unique_ptr<QFile>& datei, const QString& name, bool mit_deklaration)
{
    datei = std::make_unique<QFile>(name);
    if (!datei->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        melde(tr_h("Speichern in Datei %1 nicht möglich: %2.").arg(name, datei->errorString()));
        datei.reset();
        return false;
    }
    if (mit_deklaration) {
        datei->write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
        // The style sheet name stands inside a quoted attribute; toHtmlEscaped also replaces the
        // double quote, so the name cannot end the attribute early.
        if (!fwerte.style_sheet.isEmpty())
            datei->write("<?xml-stylesheet type=\"text/xsl\" href=\"" + fwerte.style_sheet.toHtmlEscaped().toUtf8() +
                         "\"?>\n");
        datei->flush();
    }
    return true;
}

void HttclientWindow::schreibe_antwortzeile(const QString& zeile)
{
    if (!fantwortdatei) return;
    // Flushed after each line, so what has been received is handed to the system even if the run
    // stops later. The control number is masked here as in the log, since the service may return
    // it.
    fantwortdatei->write(maskiert(zeile).toUtf8() + '\n');
    fantwortdatei->flush();
}

void HttclientWindow::schreibe_ergebniszeile(const QString& zeile)
{
    if (!fergebnisdatei) return;
    fergebnisdatei->write(maskiert(zeile).toUtf8() + '\n');
    fergebnisdatei->flush();
}

// ---------------------------------------------------------------------------
// Preparation and start

QString HttclientWindow::gib_dienst_host() const { return fhost; }

// First half of a run: reads host, path and SOAP path for gas or Zevav, the time limit, the run
// values and the proxy. Nothing is sent here. On false starte_uebertragung must not follow, as the
// run values are incomplete.
bool HttclientWindow::bereite_uebertragung_vor()
{
    const QString sektor = fgas ? QStringLiteral(" Gas") : QStringLiteral(" Zevav");
    setWindowTitle(tr_h("Datenübertragung zur Bundesnetzagentur") + sektor);
    fhost = einstellung(fgas ? "BNetzA/Gas/Host" : "BNetzA/Zevav/Host");
    fsubpfad = einstellung(fgas ? "BNetzA/Gas/Subpath" : "BNetzA/Zevav/Subpath");
    fsoap_pfad = einstellung(fgas ? "BNetzA/Gas/SOAP" : "BNetzA/Zevav/SOAP");
    bool ok = false;
    const int zeitlimit = gib_settings_wert(CQString("BNetzA/Zeitlimit_ms")).toInt(&ok);
    // A missing, non-numeric or non-positive setting keeps the preset limit.
    if (ok && zeitlimit > 0) fzeitlimit_ms = zeitlimit;
    if (!lese_steuerdatei()) {
        // In dialog mode the user has cancelled, so the window is closed with result 0. With a
        // control file the window is left to the caller, after lese_steuerdatei has reported the
        // error.
        if (fdialogmodus) done(0);
        return false;
    }
    lese_proxy_conf();
    return true;
}

// Translates an action name into the number that drives nextAction, verarbeite_antwort and
// folge_antwort. Names of the two sectors share a number where the handling is the same, for
// example TransEinmalig and TransNetzdaten with 1. The name itself is kept because it becomes part
// of the SOAPAction header.
void HttclientWindow::setze_aktion(const QString& name)
{
    static const QList<QPair<const char*, int32_t>> aktionen = {
        {"BeginnTransaktion", 0},        {"TransEinmalig", 1},       {"TransNetzdaten", 1},
        {"TransUnterbrechungen", 2},     {"AbbruchTransaktion", 3},  {"AbschlussTransaktion", 4},
        {"RueckgabeEinmalig", 5},        {"RueckgabeNetzdaten", 5},  {"RueckgabeUnterbrechungen", 6},
        {"ErgebnisVorPruefung", 7},      {"ErgebnisPruefung", 7}};
    // 99 stays for the empty name and for unknown ones. folge_antwort uses this to end a run: it
    // leaves the next name empty, and 99 is not below 7.
    faktion = 99;
    for (const auto& [n, index] : aktionen)
        if (name == QLatin1String(n)) faktion = index;
    faktionsname = name;
}

// Second half of a run: resets the counters, checks the values, picks the mode, opens the output
// files, works out the packets and posts the first request. It returns as soon as that request is
// under way; the rest happens in the reply slots. The echo test calls it again for each test
// string.
bool HttclientWindow::starte_uebertragung()
{
    fschritte = 0;
    fpaket = 1;
    flauf_beendet = false;
    faktionsname = QStringLiteral("AbbruchTransaktion");
    faktion = 3;
    protokolliere(fversion.toHtmlEscaped());
    protokolliere(fgas ? QStringLiteral("Datenmeldung GAS") : QStringLiteral("Datenmeldung Zevav"));
    cancel->setEnabled(true);
    cancel->setFocus();
    quit->setEnabled(false);

    const QString transaktion = fwerte.transaktionsNummer;
    lese_eigenen_status();
    fwerte.transaktionsNummer = transaktion;

    // The names of the run's files take parts from outside input.
    for (const QString& teil : {fpraefix, fwerte.betriebsNummerBT, fwerte.netznummerBT})
        if (!ist_sicherer_namensteil(teil)) {
            beende_nach_fehler(tr_h("Ungültiger Teil eines Dateinamens: '%1'").arg(teil));
            return false;
        }

    // Log and response of an earlier run are removed before anything can fail further down, so
    // that they are not mistaken for the result of this one.
    const QString protokolldatei = fwerte.working_dir + QStringLiteral(".bna_sender.html");
    const QString antwortdatei = fwerte.working_dir + QStringLiteral("Webclient_Response.xml");
    QFile::remove(protokolldatei);
    QFile::remove(antwortdatei);
    const bool echotest = fwerte.tranArtBT == QLatin1String("TestSoapEcho");
    oeffne_ausgabe(fantwortdatei, antwortdatei, !echotest);

    // The echo test sends one string to a test service and shows the reply. It is switched to
    // dialog mode, so the window stays open, and the cancel button becomes the send button:
    // cancelAction takes the text from the field and starts the next test.
    if (echotest) {
        fmodus = BNA_MODUS_SOAPTEST;
        fmodusname = faktionsname = QStringLiteral("SoapTest");
        faktion = 8;
        fwerte.anzahlUntGesamtBT = -1;
        fwerte.anzahlUntGesamtText = QStringLiteral("-1");
        fdialogmodus = true;
        transactLineEdit->setEnabled(true);
        transactLineEdit->setText(fteststring);
        label_tra->setText(tr_h("Eingabe Teststring"));
        cancel->setText(tr_h("Teststring senden"));
        quit->setEnabled(true);
    } else {
        if (fwerte.https) {
            CQString meldung;
            if (!pruefe_openssl(meldung)) {
                protokolliere(QString(meldung).toHtmlEscaped());
                fwerte.https = false;
                return false;
            }
        }
        // The service answers with the credentials of the request only:
        // none are taken from the settings.
        const QUrl basis(QStringLiteral("https://") + fhost + fsubpfad);
        if (!basis.userInfo().isEmpty() || fhost.contains(QLatin1Char('@'))) {
            beende_nach_fehler(tr_h("Die Einstellung des Dienst-Hosts enthält Zugangsdaten; sie werden nicht "
                                    "verwendet. Bitte nur den Host angeben."));
            return false;
        }
        // The packet count below divides by packet_size, so zero has to be stopped here, and a
        // negative size would give a meaningless count.
        if (fwerte.packet_size <= 0) {
            beende_nach_fehler(tr_h("Ungültige Paketgröße %1 (packet_size)").arg(fwerte.packet_size));
            return false;
        }
        if (fwerte.verbose)
            protokolliere(QStringLiteral("URL:") + (QStringLiteral("https://") + fhost + fsubpfad + fsoap_pfad).toHtmlEscaped());
        protokolliere(QStringLiteral("Host:") + (fwerte.https ? QStringLiteral("https://") : QStringLiteral("http://")) +
                      basis.host().toHtmlEscaped());
        // Negative types are treated as 0. nextAction knows two kinds: 1 is a SOCKS5 proxy,
        // everything else an HTTP proxy.
        if (fwerte.proxy_typ < 0) fwerte.proxy_typ = 0;
        if (!fwerte.proxy_host.isEmpty()) {
            protokolliere(QStringLiteral("Proxy Host\t:%1").arg(fwerte.proxy_host.toHtmlEscaped()));
            protokolliere(QStringLiteral("Proxy Port\t:%1").arg(fwerte.proxy_port));
            if (!fwerte.proxy_user.isEmpty()) {
                protokolliere(QStringLiteral("Proxy User\t:%1").arg(fwerte.proxy_user.toHtmlEscaped()));
                if (!fwerte.proxy_pass.isEmpty()) protokolliere(QStringLiteral("Proxy Pass\t: ***"));
            }
            protokolliere(QStringLiteral("Proxy Typ\t:%1").arg(fwerte.proxy_typ));
        }
        const auto kopf = [this] {
            protokolliere(QStringLiteral("BetriebsNummer\t:") + fwerte.betriebsNummerBT.toHtmlEscaped());
            protokolliere(QStringLiteral("KontrollNummer\t:***"));
            protokolliere(QStringLiteral("Berichtsjahr\t:") + fwerte.berichtsJahrBT.toHtmlEscaped());
            protokolliere(QStringLiteral("Netzbereich\t:") + fwerte.netznummerBT.toHtmlEscaped());
        };
        // The mode follows from two values. Without a transaction number a new transaction begins:
        // a count of 0 or more sends data, a negative one invalidates data already sent. With a
        // number an existing transaction is queried: a count other than 0 fetches its data back, 0
        // asks for the check result.
        if (fwerte.transaktionsNummer.isEmpty()) {
            fmodus = BNA_MODUS_SENDEN;
            fmodusname = QStringLiteral("DatenSenden");
            kopf();
            protokolliere(QStringLiteral("Anz. Störungen\t:%1").arg(fwerte.anzahlUntGesamtBT));
            if (fwerte.anzahlUntGesamtBT < 0) {
                fmodus = BNA_MODUS_INVALIDIEREN;
                fmodusname = QStringLiteral("DatenInvalidieren");
                protokolliere(QStringLiteral("<b>RESET: Bereits gesendete Daten werden invalidiert!</b>"));
            }
            protokolliere(QStringLiteral("<BR>"));
            setze_aktion(QStringLiteral("BeginnTransaktion"));
        } else {
            kopf();
            protokolliere(QStringLiteral("Transaktionsnummer:") + fwerte.transaktionsNummer.toHtmlEscaped());
            protokolliere(QStringLiteral("<BR>"));
            if (fwerte.anzahlUntGesamtBT != 0) {
                fmodus = BNA_MODUS_RUECKGABE;
                fmodusname = QStringLiteral("RueckgabeUnterbrechungen");
                transactLineEdit->setText(fwerte.transaktionsNummer);
                setze_aktion(QStringLiteral("RueckgabeEinmalig"));
            } else {
                fmodus = BNA_MODUS_PRUEFUNG;
                setze_aktion(fgas ? QStringLiteral("ErgebnisPruefung") : QStringLiteral("ErgebnisVorPruefung"));
                fmodusname = faktionsname;
            }
        }
        // The old check result is dropped in each of the four modes. The data file survives only a
        // check run, which writes _status.xml and does not fetch the data again.
        QFile::remove(gib_datei("_status.xml"));
        if (fmodus != BNA_MODUS_PRUEFUNG) QFile::remove(gib_datei("_daten.xml"));
        // An invalidating run opens no result file; schreibe_ergebniszeile then does nothing and
        // the reply goes only to the response file.
        if (fmodus == BNA_MODUS_SENDEN || fmodus == BNA_MODUS_RUECKGABE)
            oeffne_ausgabe(fergebnisdatei, gib_datei("_daten.xml"), true);
        else if (fmodus == BNA_MODUS_PRUEFUNG)
            oeffne_ausgabe(fergebnisdatei, gib_datei("_status.xml"), true);
    }

    fergebnis = 0;
    const int32_t n = fwerte.anzahlUntGesamtBT;
    // Rounds up to whole packets: 250 interruptions with packet_size 100 give (250 + 99) / 100 =
    // 3. The sum is formed in 64 bits because a count near the upper end of int32_t would
    // overflow. Counts of 0 or less give no packet.
    fpakete = n > 0 ? static_cast<int32_t>((static_cast<int64_t>(n) + fwerte.packet_size - 1) / fwerte.packet_size) : 0;
    if (fmodus == BNA_MODUS_SOAPTEST) fpakete = 0;
    fanzahl_text = QString::number(n);
    fpakete_text = QString::number(fpakete);
    // With a single packet its size is the count itself, so 80 of at most 100 are announced as 80.
    // With several packets the full packet size is announced, and without data 0.
    fpro_paket_text = QString::number(fpakete == 1 ? n : (n < 1 ? 0 : fwerte.packet_size));

    // A send run needs four requests besides the packets: begin, network data, reading these back,
    // and completion. Each packet adds two, one to send it and one to read it back, so 3 packets
    // give 4 + 6 = 10.
    int maximum = (faktion == 7 || n < 0) ? 1 : 4;
    if (n > 0 && fmodus != BNA_MODUS_SOAPTEST) {
        const QString name = gib_datei("_stoerungen.xml");
        fstoerungen = std::make_unique<QFile>(name);
        if (!fstoerungen->open(QIODevice::ReadOnly)) {
            fstoerungen.reset();
            // The file is opened before the first request, so a missing file is noticed before a
            // transaction has been begun by this run. In dialog mode the window stays open with
            // the message and no request is sent.
            melde(tr_h("XML Datei kann nicht geöffnet werden: %1.").arg(name));
            if (fdialogmodus) return true;
            setze_aktion(QStringLiteral("AbbruchTransaktion"));
            cancelAction();
            zeige_fehler(QString());
            return false;
        }
        // The reader gets a bare pointer while fstoerungen keeps ownership, so the file must stay
        // open for as long as lies_paket is called.
        fpaketleser = std::make_unique<CBnaPaketleser>(fstoerungen.get(), fwerte.packet_size, fgas);
        maximum += 2 * fpakete;
    }
    aktionDialog->setMaximum(maximum);
    aktionDialog->setValue(0);
    nextAction();
    return true;
}

// ---------------------------------------------------------------------------
// One request

QString HttclientWindow::ersetze_platzhalter(QString text) const
{
    // Fills the template of the current action. Each template has its own ending on the
    // placeholder names, and the spelling has to match it exactly, for instance
    // "transaktionNummerRE" without the s: replace leaves the text unchanged when nothing matches,
    // and the placeholder would be sent to the service.
    const QString& nr = fwerte.transaktionsNummer;
    switch (faktion) {
    case 0: {
        // For 250 interruptions in packets of 100 the request announces leermeldungBT false, 3
        // packets, 250 in total and 100 per packet. A count of 0 announces an empty report: true,
        // 0, 0 and 0.
        const int32_t n = fwerte.anzahlUntGesamtBT;
        const QList<QPair<const char*, QString>> werte = {
            {"#betriebsNummerBT#", fwerte.betriebsNummerBT},
            {"#kontrollNummerBT#", fwerte.kontrollNummerBT},
            {"#netznummerBT#", fwerte.netznummerBT},
            {"#berichtsJahrBT#", fwerte.berichtsJahrBT},
            {"#leermeldungBT#", n < 1 ? QStringLiteral("true") : QStringLiteral("false")},
            {"#paketeGesamtBT#", fpakete_text},
            {"#anzahlUntGesamtBT#", fanzahl_text},
            {"#anzahlUntInPaketBT#", fpro_paket_text},
            {"#tranArtBT#", fwerte.tranArtBT}};
        for (const auto& [platzhalter, wert] : werte) text.replace(QLatin1String(platzhalter), als_ascii(wert));
        break;
    }
    case 1:
        text.replace(QLatin1String("#transaktionsNummerTE#"), nr);
        break;
    case 2:
        text.replace(QLatin1String("#transaktionsNummerTU#"), nr);
        text.replace(QLatin1String("#paketAktuellTU#"), als_ascii(QString::number(fpaket)));
        break;
    case 3:
        text.replace(QLatin1String("#transaktionsNummerTR#"), nr);
        break;
    case 4:
        text.replace(QLatin1String("#transaktionsNummerTA#"), nr);
        break;
    case 5:
        text.replace(QLatin1String("#transaktionNummerRE#"), nr);
        break;
    case 6:
        text.replace(QLatin1String("#transaktionNummerRU#"), nr);
        text.replace(QLatin1String("#paketAktuellRU#"), QString::number(fpaket));
        break;
    case 7:
        text.replace(QLatin1String("#betriebsNummerEV#"), fwerte.betriebsNummerBT);
        text.replace(QLatin1String("#kontrollNummerEV#"), fwerte.kontrollNummerBT);
        text.replace(QLatin1String("#transaktionsNummerEV#"), nr);
        break;
    case 8:
        // The test string is typed in by the user and is escaped, so that characters such as < and
        // & do not break the XML of the request.
        text.replace(QLatin1String("#inputString#"), fteststring.toHtmlEscaped());
        break;
    default:
        break;
    }
    return text;
}

// Builds and posts the request for the current action, then returns; the reply arrives through the
// slots connected at the end. faktion and faktionsname must have been set, and for actions 2 and 6
// fpaket has to hold the packet number, counted from 1.
void HttclientWindow::nextAction()
{
    fergebnis = 0;
    progressDialog->setValue(0);
    urlLineEdit->setText(faktionsname);
    protokolliere(QStringLiteral("<BR>"));
    if (faktion == 2 || faktion == 6)
        protokolliere(QStringLiteral("<b>") + faktionsname + QLatin1Char(' ') + QString::number(fpaket) + QStringLiteral("</b>"));
    else
        protokolliere(QStringLiteral("<b>") + faktionsname + QStringLiteral("</b>"));

    const QString v = fwerte.support_dir + (fgas ? QStringLiteral("bna_gas_") : QStringLiteral("bna_"));
    QString quelle;
    // Only action 1 sends a prepared file of the run, _netz.xml in the working folder; the others
    // use templates from support_dir. Both sectors take the template named ErgebnisVorPruefung for
    // action 7, though the action has a different name for gas.
    switch (faktion) {
    case 0: quelle = v + QStringLiteral("BeginnTransaktion.xml"); break;
    case 1: quelle = gib_datei("_netz.xml"); break;
    case 2: quelle = v + QStringLiteral("TransUnterbrechungen_header.xml"); break;
    case 3: quelle = v + QStringLiteral("AbbruchTransaktion.xml"); break;
    case 4: quelle = v + QStringLiteral("AbschlussTransaktion.xml"); break;
    case 5: quelle = v + QStringLiteral("RueckgabeEinmalig.xml"); break;
    case 6: quelle = v + QStringLiteral("RueckgabeUnterbrechungen.xml"); break;
    case 7: quelle = v + QStringLiteral("ErgebnisVorPruefung.xml"); break;
    case 8: quelle = fwerte.support_dir + QStringLiteral("bna_gas_SoapTest.xml"); break;
    default: return;
    }
    if (faktion == 8) {
        fwerte.https = false;
        protokolliere(QStringLiteral("Datei:") + quelle.toHtmlEscaped());
    }
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) {
        beende_nach_fehler(tr_h("XML Datei kann nicht geöffnet werden %1: %2.").arg(quelle, datei.errorString()));
        return;
    }
    // Set only after the template is open, so the error exit above has nothing to undo. From here
    // on each exit has to restore the cursor; for a posted request verarbeite_antwort does so.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // Proxy of the window's own values.
    if (!fwerte.proxy_host.isEmpty()) {
        QNetworkProxy proxy(fwerte.proxy_typ == 1 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                            fwerte.proxy_host, static_cast<quint16>(fwerte.proxy_port));
        if (!fwerte.proxy_user.isEmpty()) {
            proxy.setUser(fwerte.proxy_user);
            // The password goes through lies_geheimnis only at this point, directly into the proxy
            // object; fwerte keeps it in the form in which it was read.
            if (!fwerte.proxy_pass.isEmpty()) proxy.setPassword(lies_geheimnis(CQString(fwerte.proxy_pass)));
        }
        fmanager->setProxy(proxy);
        qDebug() << "Proxy" << fwerte.proxy_host << fwerte.proxy_user;
    }
    // Cleared for each request, since it marks the abort of the current one. SLOThttpFinished
    // would otherwise throw away the reply.
    fabgebrochen = false;

    QString rumpf = lies_utf8(datei);
    // The path is adjusted before the placeholders are filled, and the packet data are added after
    // both, so neither replacement can change reported values.
    if (fgas) rumpf.replace(QStringLiteral("/WsVersorgUnterbrGas"), QStringLiteral("/WS_VersorgUnterbrGas"));
    rumpf = ersetze_platzhalter(rumpf);

    // A packet request has three parts: the header template, the interruptions that lies_paket
    // appends to the same string, and the closing template. The reader moves through its file from
    // packet to packet, so each packet must be requested once and in order.
    if (faktion == 2) {
        if (fpaketleser) fpaketleser->lies_paket(rumpf);
        QFile unten(v + QStringLiteral("TransUnterbrechungen_bottom.xml"));
        if (!unten.open(QIODevice::ReadOnly)) {
            QApplication::restoreOverrideCursor();
            beende_nach_fehler(tr_h("Datei kann nicht geöffnet werden %1: %2.").arg(unten.fileName(), unten.errorString()));
            return;
        }
        rumpf += lies_utf8(unten);
    }
    // The number is cleared only after ersetze_platzhalter has put it into the body, as the
    // service must be told which transaction to abort. With the number gone, the status file
    // written at the end of the run no longer refers to the aborted transaction.
    if (faktion == 3) {
        fwerte.transaktionsNummer.clear();
        fstatus.BNADatum.clear();
        fstatus.BNAStatus.clear();
    }

    // The SOAPAction header names the operation, not the connection, so it begins with https even
    // when the request itself goes out over http. For action 0 it is the quoted address followed
    // by /BeginnTransaktion.
    QString basis = QStringLiteral("https://") + fhost + fsubpfad;
    QString soapaction = QLatin1Char('"') + basis + QLatin1Char('/') + faktionsname + QLatin1Char('"');
    QUrl url;
    if (faktion == 8) {
        const QString echo = einstellung("BNetzA/Echo/Host", QStringLiteral("www.mssoapinterop.org"));
        soapaction = QLatin1Char('"') + einstellung("BNetzA/Echo/SOAPAction", QStringLiteral("http://soapinterop.org/")) +
                     QLatin1Char('"');
        protokolliere(QStringLiteral("Host:") + echo.toHtmlEscaped());
        protokolliere(QStringLiteral("SOAPAction:") + soapaction.toHtmlEscaped());
        url = QUrl(QStringLiteral("http://") + echo + QStringLiteral("/asmx/simple.asmx"));
    } else {
        url = QUrl((fwerte.https ? QStringLiteral("https://") : QStringLiteral("http://")) + fhost + fsubpfad + fsoap_pfad);
    }
    if (fwerte.verbose) protokolliere(maskiert(rumpf).toHtmlEscaped());

    QNetworkRequest anfrage(url);
    anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    anfrage.setRawHeader("SOAPAction", soapaction.toLatin1());
    // Qt aborts the request when no data move for this long; it then ends in SLOThttpFinished with
    // an error, so an unattended run does not wait forever.
    anfrage.setTransferTimeout(fzeitlimit_ms);
    fantwort_bytes.clear();
    // The signals are connected after post without losing any, because Qt reports the progress of
    // the reply later, from the event loop.
    fantwort = fmanager->post(anfrage, rumpf.toUtf8());
    connect(fantwort, &QNetworkReply::errorOccurred, this, &HttclientWindow::SLOThttpError);
    connect(fantwort, &QNetworkReply::finished, this, &HttclientWindow::SLOThttpFinished);
    connect(fantwort, &QNetworkReply::readyRead, this, &HttclientWindow::SLOThttpReadyRead);
    connect(fantwort, &QNetworkReply::downloadProgress, this, &HttclientWindow::SLOTDataReadProgress);
    connect(fantwort, &QNetworkReply::sslErrors, this, &HttclientWindow::SlotsslErrors);
}

// ---------------------------------------------------------------------------
// Replies

void HttclientWindow::SLOThttpError(QNetworkReply::NetworkError)
{
    // Only logs. What follows from the error is decided in SLOThttpFinished, as Qt emits finished
    // after errorOccurred.
    if (fantwort) protokolliere(QStringLiteral("Failed: %1").arg(fantwort->errorString().toHtmlEscaped()));
}

// Only logs the certificate errors. ignoreSslErrors is not called, so Qt ends the request with an
// error whatever is printed here.
void HttclientWindow::SlotsslErrors(const QList<QSslError>& fehler)
{
    if (fwerte.verbose) {
        protokolliere(QStringLiteral("SSl-Fehler:"));
        for (const QSslError& f : fehler)
            protokolliere(QStringLiteral("(%1) %2").arg(static_cast<int>(f.error())).arg(f.errorString().toHtmlEscaped()));
        return;
    }
    // Without verbose, error numbers 11, 12 and 17 are left out of the log. This affects the text
    // alone, not the outcome of the request.
    QList<QSslError> gezaehlt;
    for (const QSslError& f : fehler) {
        const int nr = static_cast<int>(f.error());
        if (nr != 11 && nr != 12 && nr != 17) gezaehlt << f;
    }
    if (gezaehlt.isEmpty()) return;
    protokolliere(QStringLiteral("SSl-Fehler (%1):").arg(gezaehlt.size()));
    for (const QSslError& f : gezaehlt)
        protokolliere(QStringLiteral("(%1) %2").arg(static_cast<int>(f.error())).arg(f.errorString().toHtmlEscaped()));
}

void HttclientWindow::SLOTDataReadProgress(qint64 empfangen, qint64 erwartet)
{
    if (fabgebrochen) return;
    // Qt reports -1 as the total when the length is unknown. It becomes 0, and a range of 0 to 0
    // makes the bar show activity without a percentage. The upper bound keeps 64-bit sizes within
    // int.
    progressDialog->setMaximum(static_cast<int>(qBound<qint64>(0, erwartet, INT_MAX)));
    progressDialog->setValue(static_cast<int>(qBound<qint64>(0, empfangen, INT_MAX)));
}

// Leaves the authenticator untouched, so no credentials are given to the server. The counter is
// not reset between requests, and from the third demand on nothing more is logged.
void HttclientWindow::SLOTauthenticationRequired(QNetworkReply*, QAuthenticator*)
{
    ++fserver_anfragen;
    if (fserver_anfragen == 1)
        protokolliere(QStringLiteral("Web-Server erfordert Authentification"));
    else if (fserver_anfragen == 2)
        protokolliere(QStringLiteral("- falscher Benutzername ? -"));
}

void HttclientWindow::SLOTauthenticationRequired(const QString&, quint16, QAuthenticator* auth)
{
    SLOTauthenticationRequired(static_cast<QNetworkReply*>(nullptr), auth);
}

// The proxy already got its user and password in nextAction, so a demand here means they are
// missing or were refused. The first demand names a missing user, the second points to the
// password as well; the authenticator is not filled in.
void HttclientWindow::SLOTproxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator*)
{
    ++fproxy_anfragen;
    if (fproxy_anfragen == 1) {
        protokolliere(QStringLiteral("Proxy-Server erfordert Authentification"));
        if (fwerte.proxy_user.isEmpty()) protokolliere(QStringLiteral("- fehlender Benutzername -"));
    } else if (fproxy_anfragen == 2) {
        protokolliere(QStringLiteral("- falscher Benutzername ? -"));
        protokolliere(fwerte.proxy_pass.isEmpty() ? QStringLiteral("- fehlendes Benutzerkennwort ? -")
                                                  : QStringLiteral("- falsches Benutzerkennwort ? -"));
    }
}

void HttclientWindow::SLOThttpFinished()
{
    // Kept in a local variable because verarbeite_antwort can post the next request, after which
    // fantwort points to the new reply. deleteLater has to reach the finished one.
    QNetworkReply* antwort = fantwort;
    if (!antwort) return;
    faktionsname.clear();
    // With false only the cursor and the step bar are updated. This comes before the abort and
    // error branches because they need it as well.
    verarbeite_antwort(false);
    // brich_ab has already logged the reason and set the buttons, so only the reply is released
    // here and no further action starts.
    if (fabgebrochen) {
        protokolliere(QStringLiteral("RequestAborted !!"));
        antwort->deleteLater();
        return;
    }
    // An HTTP status other than 200 is a reply of the service, evaluated
    // as such; without a status the transport failed.
    const bool hat_status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (antwort->error() != QNetworkReply::NoError && !hat_status) {
        const QString text = antwort->errorString();
        protokolliere(QStringLiteral("Failed (SLOThttpFinished): %1").arg(text.toHtmlEscaped()));
        progressDialog->setValue(0);
        antwort->deleteLater();
        // Unattended, the run ends here instead of waiting for a user.
        if (!fdialogmodus) {
            zeige_fehler(text);
            beende_lauf();
        } else {
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    if (fwerte.verbose) protokolliere(QStringLiteral("... finished ..."));
    verarbeite_antwort(true);
    progressDialog->setValue(0);
    antwort->deleteLater();
}

// Writes the common head of a result block: function, operator, network, transaction and time,
// with tranArtBT added only when it is not EchtDaten. The target is recognised by comparing
// pointers, and a null target is allowed because the two line methods drop the text when their
// file is not open.
void HttclientWindow::schreibe_datenblock(QFile* datei, bool mit_jahr)
{
    const auto zeile = [this, datei](const QString& text) {
        if (datei == fantwortdatei.get())
            schreibe_antwortzeile(text);
        else
            schreibe_ergebniszeile(text);
    };
    zeile(QStringLiteral("<Funktion>") + fmodusname + QStringLiteral("</Funktion>"));
    if (fwerte.tranArtBT != QLatin1String("EchtDaten"))
        zeile(QStringLiteral("   <tranArtBT>") + fwerte.tranArtBT.toHtmlEscaped() + QStringLiteral("</tranArtBT>"));
    if (mit_jahr)
        zeile(QStringLiteral("   <berichtsJahrBT>") + fwerte.berichtsJahrBT.toHtmlEscaped() + QStringLiteral("</berichtsJahrBT>"));
    zeile(QStringLiteral("   <betriebsNummerBT>") + fwerte.betriebsNummerBT.toHtmlEscaped() + QStringLiteral("</betriebsNummerBT>"));
    zeile(QStringLiteral("   <netznummerBT>") + fwerte.netznummerBT.toHtmlEscaped() + QStringLiteral("</netznummerBT>"));
    zeile(QStringLiteral("   <Transaktionsnummer>") + fwerte.transaktionsNummer.toHtmlEscaped() +
          QStringLiteral("</Transaktionsnummer>"));
    zeile(QStringLiteral("   <Datum>") + jetzt_text().toHtmlEscaped() + QStringLiteral("</Datum>"));
}

// Evaluates the reply to the current action. fergebnis takes the HTTP status first and may then be
// replaced by a negative message code or by -1 for an unreadable reply; folge_antwort takes 200
// and 0 as success. With auswerten false it stops after the cursor and the step bar.
void HttclientWindow::verarbeite_antwort(bool auswerten)
{
    QApplication::restoreOverrideCursor();
    if (faktion != 3) {
        ++fschritte;
        // Limited to the maximum because QProgressBar ignores a value outside its range.
        aktionDialog->setValue(qMin(fschritte, aktionDialog->maximum()));
    }
    if (!auswerten || !fantwort) return;
    QString fehlertext;
    const QVariant status_wert = fantwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = status_wert.isValid() ? status_wert.toInt() : 0;
    if (status_wert.isValid()) {
        fergebnis = status;
        if (fwerte.verbose || status != 200) {
            fehlertext = QStringLiteral("Header-Status:%1 ").arg(status) +
                         fantwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            protokolliere(fehlertext.toHtmlEscaped());
        }
    }
    const QByteArray roh = fantwort->readAll();
    if (roh.isEmpty() && status == 200 && faktion != 8) {
        // No reply to read is no success either.
        protokolliere(QStringLiteral("<font color=\"red\">Fehler beim Parsen der Server-Antwort</font>"));
        fehlertext = tr_h("Fehler beim Parsen der Server-Antwort");
        fergebnis = -1;
    }
    if (!roh.isEmpty()) {
        if (fwerte.verbose || status != 200) protokolliere(QStringLiteral("DATA:"));
        const QString text = QString::fromUtf8(roh);
        // Converted back from the decoded text, so the parser gets valid UTF-8 even if the reply
        // held broken byte sequences.
        fantwort_bytes = text.toUtf8();
        if (fwerte.verbose || status != 200 || faktion == 8) {
            protokolliere(QStringLiteral("Server Antwort: %1 Bytes").arg(roh.size()));
            protokolliere(text.toHtmlEscaped());
            qDebug().noquote() << maskiert(text);
            // Named after the action, so each reply to the same action replaces the one before: of
            // three packets only the last reply stays in the copy. The control number is masked
            // here too.
            QFile kopie(fwerte.working_dir + QStringLiteral("log_%1.html").arg(gib_aktionsname()));
            if (kopie.open(QIODevice::WriteOnly | QIODevice::Truncate)) kopie.write(maskiert(text).toUtf8());
        }
        StructureParser parser;
        // The echo reply is not parsed. It is written as received and the response file is closed;
        // the next test opens a new one.
        if (faktion == 8) {
            if (fantwortdatei) {
                schreibe_antwortzeile(QString::fromUtf8(fantwort_bytes));
                fantwortdatei.reset();
            }
            fergebnis = 0;
        } else {
            const bool gelesen = lies_bna_antwort(fantwort_bytes, parser);
            const QString host = einstellung("BNetzA/Namensraum_Host", QStringLiteral("www.bundesnetzagentur.de"));
            if (status == 200 && gelesen) {
                protokolliere(QStringLiteral("StatusWs\t:") + parser.gib_status_ws().toHtmlEscaped());
                protokolliere(QStringLiteral("MeldungsCode\t:") + parser.gib_meldungs_code().toHtmlEscaped());
                protokolliere(QStringLiteral("Meldung\t:") + parser.gib_meldung().toHtmlEscaped());
                const int32_t code = bna_ganzzahl(parser.gib_meldungs_code());
                // A negative message code counts as failure only for EchtDaten. With another
                // tranArtBT it is logged and the run goes on.
                if (code < 0 && fwerte.tranArtBT == QLatin1String("EchtDaten")) fergebnis = code;
                if (faktion == 0) {
                    fwerte.transaktionsNummer = parser.gib_transaktionsnummer();
                    transactLineEdit->setText(fwerte.transaktionsNummer);
                    protokolliere(QStringLiteral("Transaktionsnummer\t:") + fwerte.transaktionsNummer.toHtmlEscaped());
                    if (fwerte.transaktionsNummer.isEmpty()) {
                        // Without a number nothing can follow.
                        fergebnis = code;
                        fehlertext = QStringLiteral("StatusWs:%1 MeldungsCode:%2 Meldung:%3")
                                         .arg(parser.gib_status_ws(), parser.gib_meldungs_code(), parser.gib_meldung());
                        schreibe_antwortzeile(QStringLiteral("<BeginnTransaktionResponse>"));
                        schreibe_antwortzeile(QStringLiteral("   <StatusWs>") + parser.gib_status_ws().toHtmlEscaped() +
                                              QStringLiteral("</StatusWs>"));
                        schreibe_antwortzeile(QStringLiteral("   <MeldungsCode>") +
                                              parser.gib_meldungs_code().toHtmlEscaped() + QStringLiteral("</MeldungsCode>"));
                        schreibe_antwortzeile(QStringLiteral("   <Meldung>") + parser.gib_meldung().toHtmlEscaped() +
                                              QStringLiteral("</Meldung>"));
                        schreibe_antwortzeile(QStringLiteral("</BeginnTransaktionResponse>"));
                    }
                }
                if (faktion == 7) {
                    fstatus.BNAStatus = fgas ? parser.gib_meldung() : parser.gib_status_ws();
                    // For a result query this code, -911 for gas and -331 for Zevav, is an
                    // accepted answer. It is set to 200, so that the run ends normally and the
                    // status text just taken over is stored.
                    if (fergebnis == (fgas ? -911 : -331)) fergebnis = 200;
                }
                // An abort yields a result block only in a run that invalidates data, recognised
                // by the negative count. After a failed step the abort reply is only logged.
                const bool reset = faktion == 3 && fwerte.anzahlUntGesamtBT < 0;
                if (faktion == 5 || faktion == 6 || faktion == 7 || reset) {
                    // The SOAP envelope is cut from a copy, so fantwort_bytes keeps the whole
                    // reply.
                    QByteArray ohne = fantwort_bytes;
                    entferne_soap_huelle(ohne, host);
                    const QString fragment = QString::fromUtf8(ohne);
                    if (faktion == 5) {
                        const QString datum = jetzt_text();
                        fstatus.BNADatum = datum;
                        // The same block goes to two files: pass 0 writes the response file, pass
                        // 1 the result file.
                        for (int d = 0; d < 2; ++d) {
                            QFile* ziel = d == 0 ? fantwortdatei.get() : fergebnisdatei.get();
                            const auto zeile = [&](const QString& z) {
                                d == 0 ? schreibe_antwortzeile(z) : schreibe_ergebniszeile(z);
                            };
                            zeile(QStringLiteral("<TransaktionDaten>"));
                            schreibe_datenblock(ziel, true);
                            zeile(QStringLiteral("   <anzahlUntGesamtBT>") + fanzahl_text + QStringLiteral("</anzahlUntGesamtBT>"));
                            zeile(fragment);
                            // With interruptions to follow, TransaktionDaten stays open in the
                            // result file, because TransaktionStoerungen is nested in it. A send
                            // run whose counts agree closes both elements in folge_antwort. The
                            // response file gets no packets and is closed at once.
                            if (d == 0 || fwerte.anzahlUntGesamtBT < 1) zeile(QStringLiteral("</TransaktionDaten>"));
                        }
                    } else if (faktion == 6) {
                        // The surrounding element is opened with the first packet only; the
                        // fragments of further packets follow inside it.
                        if (fpaket == 1) schreibe_ergebniszeile(QStringLiteral("<TransaktionStoerungen>"));
                        schreibe_ergebniszeile(fragment);
                    } else if (faktion == 7) {
                        for (int d = 0; d < 2; ++d) {
                            QFile* ziel = d == 0 ? fantwortdatei.get() : fergebnisdatei.get();
                            const auto zeile = [&](const QString& z) {
                                d == 0 ? schreibe_antwortzeile(z) : schreibe_ergebniszeile(z);
                            };
                            zeile(QLatin1Char('<') + fmodusname + QLatin1Char('>'));
                            schreibe_datenblock(ziel, true);
                            zeile(fragment);
                            zeile(QStringLiteral("</") + fmodusname + QLatin1Char('>'));
                        }
                    } else {
                        schreibe_antwortzeile(QStringLiteral("<DatenInvalidieren>"));
                        schreibe_datenblock(fantwortdatei.get(), false);
                        schreibe_antwortzeile(fragment);
                        schreibe_antwortzeile(QStringLiteral("</DatenInvalidieren>"));
                    }
                }
            } else if (status == 200) {
                // A reply that cannot be read is no success.
                protokolliere(QStringLiteral("<font color=\"red\">Fehler beim Parsen der Server-Antwort</font>"));
                fehlertext = tr_h("Fehler beim Parsen der Server-Antwort");
                if (!parser.gib_faultstring().isEmpty()) {
                    fehlertext = QStringLiteral("Fehlermeldung:") + parser.gib_faultstring();
                    protokolliere(fehlertext.toHtmlEscaped());
                }
                if (!fwerte.verbose) protokolliere(QStringLiteral("<BR>\n") + text.toHtmlEscaped());
                fergebnis = -1;
            } else if (fantwort_bytes.contains("<?xml version") && fantwortdatei) {
                // The document sent with an error status brings its own XML declaration, so it
                // replaces the content collected so far. Appended, it would give a file with two
                // declarations, which is not valid XML.
                fantwortdatei->resize(0);
                fantwortdatei->seek(0);
                schreibe_antwortzeile(QString::fromUtf8(fantwort_bytes));
            }
        }
    }
    folge_antwort(fehlertext);
}

// Works from the number, since SLOThttpFinished has already cleared faktionsname when the reply is
// evaluated. Gas actions get the name in this table: TransNetzdaten, number 1, is logged as
// TransEinmalig.
QString HttclientWindow::gib_aktionsname() const
{
    static const char* const namen[] = {"BeginnTransaktion",    "TransEinmalig",     "TransUnterbrechungen",
                                        "AbbruchTransaktion",   "AbschlussTransaktion", "RueckgabeEinmalig",
                                        "RueckgabeUnterbrechungen", "ErgebnisVorPruefung"};
    if (faktion >= 0 && faktion <= 7) return QString::fromLatin1(namen[faktion]);
    return faktionsname;
}

// Chooses what follows a reply. A send run goes through actions 0, 1, 5, then 2 and 6 once per
// packet, and 4; with no packets 4 comes directly after 5. Fetching data back starts at 5 and
// leaves out 2, invalidating is 0 and 3, and a check is 7 alone. The run is over when no next
// action is set.
void HttclientWindow::folge_antwort(const QString& fehlertext)
{
    if (fergebnis == 200) fergebnis = 0;
    const bool fertig_reset = fwerte.anzahlUntGesamtBT < 0;
    const auto fertig = [this] {
        protokolliere(QStringLiteral("<BR>"));
        protokolliere(QStringLiteral("-- fertig --"));
        protokolliere(QStringLiteral("<BR>"));
        fexitcode = 0;
    };
    QString naechste;
    if (fergebnis != 0) {
        // In these three cases there is nothing to withdraw: beginning failed, the abort itself
        // failed, or only a result was queried. After any other failed step of a transaction the
        // service is told to abort it.
        if (faktion == 0 || faktion == 3 || faktion == 7) {
            zeige_fehler(fehlertext);
            beende_lauf();
            return;
        }
        if (faktion == 8) {
            zeige_fehler(QString());
            if (fantwortdatei) schreibe_antwortzeile(QString::fromUtf8(fantwort_bytes));
            return;
        }
        naechste = QStringLiteral("AbbruchTransaktion");
        if (fertig_reset) fertig();
    } else {
        switch (faktion) {
        case 0:
            // Invalidating begins a transaction and aborts it straight away; no data are sent in
            // between.
            naechste = fertig_reset ? QStringLiteral("AbbruchTransaktion")
                                    : (fgas ? QStringLiteral("TransNetzdaten") : QStringLiteral("TransEinmalig"));
            break;
        case 1:
            naechste = fgas ? QStringLiteral("RueckgabeNetzdaten") : QStringLiteral("RueckgabeEinmalig");
            break;
        case 2:
            // With 3 packets fpaket goes 1, 2, 3 and then 4, which is above fpakete. It returns to
            // 1, because action 6 now reads the same packets back and counts from the start.
            ++fpaket;
            if (fpaket > fpakete) {
                fpaket = 1;
                naechste = QStringLiteral("RueckgabeUnterbrechungen");
            } else {
                naechste = QStringLiteral("TransUnterbrechungen");
            }
            break;
        case 3:
            if (fertig_reset) fertig();
            break;
        case 4:
        case 7:
            fertig();
            break;
        case 5:
            // The network data have been read back. Without packets the transaction can be
            // completed; otherwise a send run sends its packets first, while a run that only
            // fetches data goes on to read them.
            if (fpakete < 1)
                naechste = QStringLiteral("AbschlussTransaktion");
            else
                naechste = fmodus == BNA_MODUS_RUECKGABE ? QStringLiteral("RueckgabeUnterbrechungen")
                                                         : QStringLiteral("TransUnterbrechungen");
            break;
        case 6: {
            ++fpaket;
            if (fpaket <= fpakete) {
                naechste = QStringLiteral("RueckgabeUnterbrechungen");
            } else if (fmodus == BNA_MODUS_RUECKGABE) {
                naechste = QStringLiteral("AbschlussTransaktion");
            } else {
                // Before completion the number of interruptions taken from the file is compared
                // with the announced count. If 250 were announced and 248 sent, the transaction is
                // aborted and not completed, and the result file keeps its open elements.
                const int32_t gesendet = fpaketleser ? fpaketleser->gib_gesendet() : 0;
                if (gesendet == fwerte.anzahlUntGesamtBT) {
                    schreibe_ergebniszeile(QStringLiteral("</TransaktionStoerungen>"));
                    schreibe_ergebniszeile(QStringLiteral("</TransaktionDaten>"));
                    fergebnisdatei.reset();
                    naechste = QStringLiteral("AbschlussTransaktion");
                } else {
                    const QString text = tr_h("Anzahl Störungen Vorgabe (%1) ungleich Anzahl übertragene Störungen (%2)")
                                             .arg(fwerte.anzahlUntGesamtBT)
                                             .arg(gesendet);
                    protokolliere(QStringLiteral("<BR>"));
                    protokolliere(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"));
                    QApplication::restoreOverrideCursor();
                    if (fdialogmodus)
                        QMessageBox::critical(this, tr_h("HTTP"), text);
                    else
                        auf_fehlerausgabe(text, true);
                    naechste = QStringLiteral("AbbruchTransaktion");
                }
            }
            break;
        }
        default:
            break;
        }
    }
    // An empty name gives 99, which is how the finished cases pass the test below and reach the
    // end of the run.
    setze_aktion(naechste);
    if (faktion < 7) {
        nextAction();
        return;
    }
    // After an echo test the buttons stay as they are, so another string can be sent, and no
    // status is written.
    if (fmodus == BNA_MODUS_SOAPTEST) return;
    cancel->setEnabled(false);
    quit->setEnabled(true);
    quit->setFocus();
    // A check result stored earlier belongs to the previous transmission and no longer applies
    // once a send run has ended.
    if (fmodus == BNA_MODUS_SENDEN) fstatus.BNAStatus.clear();
    if (fmodus == BNA_MODUS_INVALIDIEREN) {
        fwerte.transaktionsNummer.clear();
        fstatus.BNADatum.clear();
        fstatus.BNAStatus.clear();
    }
    // After an aborted run the number is already empty, since nextAction cleared it, so the status
    // file does not offer that transaction for a later query.
    fstatus.transaktionsNummer = fwerte.transaktionsNummer;
    // A send run records the count it sent; the other runs keep the stored one.
    if (fmodus == BNA_MODUS_SENDEN) fstatus.anzahlUntGesamtBT = fwerte.anzahlUntGesamtText;
    schreibe_status();
    beende_lauf();
}

// Marks the run as failed: sets the exit code to -1, frees the close button and writes the error
// mark to the log. It does not end the run, so callers add beende_lauf where needed. An empty text
// means that the message has already been given, for example by melde.
void HttclientWindow::zeige_fehler(const QString& text)
{
    fexitcode = -1;
    QApplication::restoreOverrideCursor();
    quit->setEnabled(true);
    quit->setFocus();
    cancel->setEnabled(false);
    protokolliere(QStringLiteral("<BR>"));
    protokolliere(QStringLiteral("<b>-- FEHLER --</b>"));
    protokolliere(QStringLiteral("<BR>"));
    if (!fdialogmodus && !text.isEmpty()) auf_fehlerausgabe(maskiert(text), true);
}

// Reports through melde and, when unattended, ends the run with exit code -1. In dialog mode it
// returns after the message, and the window stays open with its log.
void HttclientWindow::beende_nach_fehler(const QString& text)
{
    QApplication::restoreOverrideCursor();
    melde(text);
    if (fdialogmodus) return;
    zeige_fehler(QString());
    beende_lauf();
}

// In dialog mode only the mark is set, so the user can read the log before closing the window.
// Unattended, the window closes itself; the exit code is read when the queued call runs, so a
// value set after this method still counts.
void HttclientWindow::beende_lauf()
{
    flauf_beendet = true;
    if (fdialogmodus) return;
    // Queued: the modal loop may not run yet.
    QTimer::singleShot(0, this, [this] { done(fexitcode); });
}

void HttclientWindow::cancelAction()
{
    if (fmodus == BNA_MODUS_SOAPTEST) {
        // The text has to be saved first, because starte_uebertragung writes fteststring back into
        // the same field.
        fteststring = transactLineEdit->text();
        fmodusname = faktionsname = QStringLiteral("SoapTest");
        fwerte.anzahlUntGesamtBT = -1;
        starte_uebertragung();
        return;
    }
    brich_ab(tr_h("Übertragung abgebrochen (User)."));
}

// Stops the current request locally; no AbbruchTransaktion is sent to the service. Used for the
// cancel button and for closing the window.
void HttclientWindow::brich_ab(const QString& grund)
{
    QApplication::restoreOverrideCursor();
    protokolliere(grund.toHtmlEscaped());
    // Must be set before abort, which emits finished at once: SLOThttpFinished would otherwise
    // treat the cancelled request as a transport failure.
    fabgebrochen = true;
    if (fantwort) fantwort->abort();
    progressDialog->setValue(0);
    quit->setEnabled(true);
    quit->setFocus();
    cancel->setEnabled(false);
}

void HttclientWindow::closeEvent(QCloseEvent* ereignis)
{
    QApplication::restoreOverrideCursor();
    // The close button is disabled while a run is active, so its state tells whether there is
    // something to abort.
    if (!quit->isEnabled()) brich_ab(tr_h("Übertragung abgebrochen (WindowClose)."));
    ereignis->accept();
}

// Closes the output files, saves the log as HTML and returns the exit code of the run. A log that
// cannot be written turns even a successful run into -1. Call it after the run, as lines written
// to the two files afterwards are dropped.
int HttclientWindow::schreibe_protokoll()
{
    fantwortdatei.reset();
    fergebnisdatei.reset();
    const QString name = fwerte.working_dir + QStringLiteral(".bna_sender.html");
    QString fehler;
    if (!schreibe_bna_textdatei(name, textBrowser->document()->toHtml(QByteArrayLiteral("utf-8")), fehler)) {
        fexitcode = -1;
        if (!fdialogmodus) auf_fehlerausgabe(tr_h("Schreiben der Protokolldatei nicht möglich!"), true);
    }
    return fexitcode;
}
