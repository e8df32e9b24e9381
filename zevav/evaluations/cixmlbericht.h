// The XML/XSL report generator of a fault: writes the fault as XML beside
// the viewer's pages, transforms it with an XSL template of the support
// folders (XSLT 2.0) and shows the HTML in a report viewer; with the
// parameter "automatische_aktion" = "senden_an" the report is mailed at once.
#pragma once

#include "evaluations/cgbrowser.h"
#include "evaluations/reports/cgxmlbericht.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QPointer>

class QUrl;

#include <functional>

// Hands a mailto address to the mail program; true when it was taken.
using FMailOeffner = std::function<bool(const QUrl& adresse)>;
// An empty function restores the desktop's handler; returns the previous one.
FMailOeffner setze_mail_oeffner(FMailOeffner oeffner);
bool uebergib_mailadresse(const QUrl& adresse);

class CStoerung;
class QWidget;

using CBerichtParameter = CBerichtDirektiven;

class CIXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    // The viewers become children of eltern; the generator itself belongs to
    // its creator (it is not deleted when closed). The flag is not used. Customer version 3 takes
    // "/Orvesta/Abteilungsbezeichnung" as the reporting person.
    CIXmlBericht(QWidget* eltern, const CQString& name, bool flag = false);
    ~CIXmlBericht() override;

    void setze_bearbeiter(const CQString& name) { fbearbeiter = name; }
    const CQString& gib_bearbeiter() const { return fbearbeiter; }

    // An empty mail text takes the template "mailbody.txt", an empty title
    // tr("Störungsbericht"). False when the template, the XML or the
    // transformation failed (reported: "Konnte XSL-Vorlage '%1' nicht
    // generieren.", "Konnte XML-Bericht '%1' nicht generieren.", "Fehler
    // beim Export in %1").
    bool erzeuge_stoerungsbericht(CStoerung* stoerung, const CBerichtParameter& parameter,
                                  const CQString& xsl = CQString("stoerung.xsl"), const CQString& mailtext = CQString(),
                                  const CQString& titel = CQString());
    bool erzeuge_arbeitsnachweis(CStoerung* stoerung, const CQString& xsl, const CQString& titel);

    // The network report "Netzbericht": the network in the full exchange
    // form transformed with "netz.xsl", titled tr("Bericht zum Netz %1"),
    // which is also the mail text. False for a virtual or missing network
    // and when the template, the XML or the transformation failed (reported
    // as for the fault report).
    bool erzeuge_netzbericht(const CNetzZeiger& netz);
    bool zeige_netzbericht(const CNetzZeiger& netz) { return erzeuge_netzbericht(netz); }

    // Mails the fault. The action "huvanto_aktion" names the body template
    // (else "mailbody.txt") and makes it a customer notice, whose progress
    // and outcome go into the fault's send status of the mail mode chosen
    // by "automatische_aktion" (smtp_beginn 11, smtp_ende 12,
    // smtp_beginn_ext 13, smtp_ende_ext 14); no report file is written for
    // a notice. The recipients are "/Privat/MapiToPresse". False when the
    // mail was not handed over.
    bool sende_stoerungsmail(CStoerung* stoerung, const CBerichtParameter& aktionen, const CQString& xsl,
                             const CQString& mailtext, const CQString& titel);
    // The body template's lines turned into the mail text; the subject of
    // the template (empty when it has none) goes into betreff.
    static QString erzeuge_mailtext(CStoerung* stoerung, const QStringList& zeilen, QString& betreff);

    // The viewer of the last report (it belongs to the parent widget).
    CGBrowserDiag* gib_fenster() const { return ffenster; }
    // The mail subject of the fault.
    static CQString gib_mailbetreff(CStoerung* stoerung);

private slots:
    // The mail program has ended the hand-over.
    void mail_beendet(bool fehler);

private:
    void melde_sendestatus(const CQString& text);

    QWidget* feltern = nullptr;
    CStoerung* fmailstoerung = nullptr;
    int fmailmodus = 0;
    bool fende_gemeldet = false;
    CQString fname;
    CQString fbearbeiter;
    QPointer<CGBrowserDiag> ffenster;

    // --- BNetzA upload and outside converter
public:
    // The transfer dialog derives from it to learn that an upload is over.
    class CBNAEmpfaenger {
    public:
        virtual ~CBNAEmpfaenger() = default;
        // fehlgeschlagen: the tool was absent, failed, timed out or left no
        // readable result page.
        virtual void uebertragung_beendet(bool fehlgeschlagen) = 0;
    };

    // Runs the upload tool of the support/bin folder with the control file
    // ordner/steuerdatei; the control number goes to its standard input
    // (argument "-"), never onto its command line. Waits for the end (at
    // most 120 s), shows the protocol built from ordner/ergebnisseite and
    // always tells the dialog (a CBNAEmpfaenger) the outcome.
    void starte_bna_uebertragung(const CQString& ordner, const CQString& ergebnisseite, const CQString& steuerdatei,
                                 const CQString& kontrollnummer, QObject* dialog);
    bool ist_prozess_fehlgeschlagen() const { return fprozess_fehler; }
    // The tool left a readable result page, which became the protocol.
    bool hat_bna_protokoll() const { return fbna_protokoll; }
    const CQString& gib_protokolldatei() const { return fprotokolldatei; }
    // Puts the upload start behind the transfer's hook: a report child of
    // the dialog runs the tool; the answer is evaluated when a protocol
    // came; false when the run failed or left no protocol.
    static void registriere_bna_sender_start();
    // The window report of a failed transfer with a result page.
    CIXmlBericht* gib_bna_fehlerbericht() const { return fbna_fehlerbericht.data(); }

    // The converter of the support/bin folder checks the files (gui: opens
    // its own window instead) and the check report is shown.
    void starte_fnn_pruefung(const QStringList& dateien, bool gui);
    // Mode 0 check, 1 conversion, 2 conversion and sending, 3 converter
    // window: gathers the inputs and copies the converter software.
    void starte_bna_konvertierung(const QStringList& dateien, int modus, bool test);
    void installiere_vdn();
    // Merges the sections of the details file into the conversion result;
    // false when a sending detail says that nothing was sent.
    bool fuege_details_ein(const CQString& detaildatei, int modus, const CQString& zusatztext);
    const CQString& gib_konvert_ergebnis() const { return fkonvert_ergebnis; }
    const CQString& gib_konvert_eingabe() const { return fkonvert_eingabe; }
    const CQString& gib_konvert_verzeichnis() const { return fkonvert_verzeichnis; }
    int gib_kopierschritt() const { return fkopierschritt; }
    // Full path of an auxiliary program of the installation's support/bin
    // folder; empty when it is not there or not executable.
    static QString gib_hilfsprogramm(const QString& name);

public slots:
    void slot_pruef_process_fertig();
    void slot_instvdn_process_fertig();
    void slot_sendenBNA_process_fertig();

private:
    void beende_konvertierung_mit_fehler(const QString& meldung);
    bool bereite_eingaben_vor(const QStringList& dateien, bool konvertierung);
    bool schreibe_fehlerseite(const QStringList& zeilen);

    bool fprozess_fehler = false;
    // The tool ran, so its result page is this transfer's.
    bool fbna_gelaufen = false;
    bool fbna_protokoll = false;
    CQString fprotokolldatei;
    CQString fgesicherte_fehlerseite;
    QPointer<QObject> fbna_dialog;
    QPointer<CIXmlBericht> fbna_fehlerbericht;
    CQString fkonvert_ergebnis;
    int fkonvert_modus = 0;
    int fkopierschritt = 0;
    bool fkonverter_gui = false;
    bool ftestsendung = false;
    CQString fkonvert_verzeichnis;
    CQString fkonvert_eingabe;
    // --- end
};
