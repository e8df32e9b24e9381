// The upload window of bna_sender: one BNetzA transaction of SOAP requests
// built from templates, sent one after the other over HTTPS, with the
// replies recorded in the response, result, status and protocol files.
#pragma once

#include "tools/bna_sender/bna_transferdateien.h"

#include <QDialog>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>

#include <cstdint>
#include <memory>

class CBnaPaketleser;
class CQNetworkAccessManager;
class QAuthenticator;
class QFile;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;

// Run modes of a transfer.
enum : int32_t {
    BNA_MODUS_SENDEN = 0,
    BNA_MODUS_PRUEFUNG = 1,
    BNA_MODUS_SOAPTEST = 2,
    BNA_MODUS_INVALIDIEREN = 3,
    BNA_MODUS_RUECKGABE = 4
};

// The setters only store inputs, and the two bool steps, bereite_uebertragung_vor() and
// starte_uebertragung(), are separate calls. Replies arrive through slots, after the starting
// function may already have returned, so the progress of a run lives in members rather than in
// locals. As a widget, the window must be created and used in the GUI thread.
class HttclientWindow : public QDialog {
    Q_OBJECT
public:
    explicit HttclientWindow(QWidget* eltern = nullptr);
    // Must be defined where QFile, CBnaPaketleser and CQNetworkAccessManager are complete types.
    // They are only forward-declared here, and unique_ptr cannot delete an incomplete type, so an
    // inline or defaulted destructor in this header would not compile.
    ~HttclientWindow() override;

    void setze_version(const QString& version) { fversion = version; }
    void setze_steuerdatei(const QString& datei) { fsteuerdatei = datei; }
    // Goes straight into fwerte, the struct gib_werte() exposes, so code that replaces fwerte as a
    // whole also drops this number.
    void setze_kontrollnummer(const QString& nummer) { fwerte.kontrollNummerBT = nummer; }
    void setze_gas(bool gas) { fgas = gas; }
    bool ist_gas() const { return fgas; }
    bool ist_dialogmodus() const { return fdialogmodus; }
    QString gib_version() const { return fversion; }

    bool bereite_uebertragung_vor();
    bool starte_uebertragung();
    // Writes ".bna_sender.html" and returns the exit code.
    int schreibe_protokoll();

    bool lese_steuerdatei();
    bool lese_proxy_conf();
    void lese_status(const QString& ordner, const QString& praefixjahr, const QString& betrieb,
                     const QString& netz);
    void lese_eigenen_status();
    void schreibe_status();

    QString gib_aktionsname() const;
    void zeige_fehler(const QString& text);
    void verarbeite_antwort(bool auswerten);

    // The reference points into the window: it shows later changes and is valid only while the
    // window exists.
    const SBnaSteuerwerte& gib_werte() const { return fwerte; }
    const SBnaStatus& gib_status() const { return fstatus; }
    int gib_exitcode() const { return fexitcode; }
    QString gib_protokolltext() const;
    // The proxy the requests go through (none before the first request).
    QNetworkProxy gib_proxy() const;

public slots:
    void nextAction();
    void cancelAction();
    void SLOThttpError(QNetworkReply::NetworkError fehler);
    void SLOThttpFinished();
    // Takes nothing from the reply, so received bytes stay buffered there. Reading here would
    // remove them from whatever later reads the whole body.
    void SLOThttpReadyRead() {}
    void SLOTDataReadProgress(qint64 empfangen, qint64 erwartet);
    void SlotsslErrors(const QList<QSslError>& fehler);
    // Overloaded with the host and port form below, so a connect by member pointer has to select
    // one, for example with qOverload.
    void SLOTauthenticationRequired(QNetworkReply* antwort, QAuthenticator* auth);
    void SLOTauthenticationRequired(const QString& host, quint16 port, QAuthenticator* auth);
    void SLOTproxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* auth);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();
    void protokolliere(const QString& text);
    // Log line, then a box titled "HTTP" in dialog mode or the error output.
    void melde(const QString& text);
    void brich_ab(const QString& grund);
    void folge_antwort(const QString& fehlertext);
    void beende_lauf();
    void beende_nach_fehler(const QString& text);
    void schreibe_antwortzeile(const QString& zeile);
    void schreibe_ergebniszeile(const QString& zeile);
    void schreibe_datenblock(QFile* datei, bool mit_jahr);
    QString ersetze_platzhalter(QString text) const;
    QString maskiert(QString text) const;
    bool oeffne_ausgabe(std::unique_ptr<QFile>& datei, const QString& name, bool mit_deklaration);
    QString gib_datei(const char* endung) const;
    void setze_aktion(const QString& name);
    QString gib_dienst_host() const;

    // Form.
    QLineEdit* urlLineEdit = nullptr;
    QLineEdit* transactLineEdit = nullptr;
    QLabel* label_tra = nullptr;
    QProgressBar* aktionDialog = nullptr;
    QProgressBar* progressDialog = nullptr;
    QTextBrowser* textBrowser = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* quit = nullptr;

    // Inputs.
    QString fversion;
    QString fsteuerdatei;
    bool fgas = false;
    // On by default and without a public setter, so only the class's own code can switch it off.
    bool fdialogmodus = true;
    SBnaSteuerwerte fwerte;
    SBnaStatus fstatus;
    QString fpraefix;
    QString fteststring = QStringLiteral("ae:ä Ae:Ä oe:ö Oe:Ö ue:ü Ue:Ü ss:ß");

    // Service.
    QString fhost, fsubpfad, fsoap_pfad;
    int fzeitlimit_ms = 60000;

    // Run.
    int32_t faktion = 3;
    QString faktionsname;
    // A new window starts in sending mode; the other modes have to be chosen explicitly.
    int32_t fmodus = BNA_MODUS_SENDEN;
    QString fmodusname;
    int32_t fergebnis = 0;
    int32_t fpakete = 0;
    // Starts at 1 while fpakete starts at 0, so fpaket > fpakete already holds before a run has
    // set its counts.
    int32_t fpaket = 1;
    int32_t fschritte = 0;
    // Stays -1 until a result is assigned, which keeps "no result yet" apart from 0, the usual
    // code for success.
    int fexitcode = -1;
    bool fabgebrochen = false;
    bool flauf_beendet = false;
    QString fanzahl_text, fpakete_text, fpro_paket_text;
    QByteArray fantwort_bytes;
    int fserver_anfragen = 0;
    int fproxy_anfragen = 0;

    std::unique_ptr<CQNetworkAccessManager> fmanager;
    // QPointer turns null once the reply object is destroyed, so test it before use.
    QPointer<QNetworkReply> fantwort;
    std::unique_ptr<QFile> fstoerungen;
    std::unique_ptr<CBnaPaketleser> fpaketleser;
    std::unique_ptr<QFile> fantwortdatei;
    std::unique_ptr<QFile> fergebnisdatei;
};
