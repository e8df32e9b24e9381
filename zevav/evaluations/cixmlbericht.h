// The XML report object of the electricity records: writes a fault, a
// network, a structure-data record or a damage as a hidden XML file into the
// working directory, copies the record's XSL template beside it and shows
// the transformed HTML in a report viewer. For a fault it also builds the
// mail text from a mail body template and mails the report, or sends a
// customer notice directly. The object itself is never shown.
#pragma once

#include "evaluations/cgbrowser.h"
#include "evaluations/reports/cgxmlbericht.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class QUrl;

// Hands a mailto address to the mail program; true when it was taken.
using FMailOeffner = std::function<bool(const QUrl& adresse)>;
// An empty function restores the desktop's handler; returns the previous one.
FMailOeffner setze_mail_oeffner(FMailOeffner oeffner);
bool uebergib_mailadresse(const QUrl& adresse);

class CSchaden;
class CStoerung;
class CStruktur;
class QWidget;

// Automatic actions of a fault report (key → value, in key order).
using CBerichtParameter = CBerichtDirektiven;

// Reduces a text taken from a record or document to letters, digits and
// "-" (every other character becomes "-"), so that it can be part of a file
// name without leaving its folder.
QString gib_sicheren_namensteil(const QString& text);

class CIXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    ORV_KLASSE
    // The viewers become children of the main widget; the object itself
    // belongs to its creator (it is not deleted when closed). Customer
    // version 3 takes "/Orvesta/Abteilungsbezeichnung" (default "NF") as the
    // department of the viewer.
    CIXmlBericht(QWidget* eltern, const CQString& name, bool browseroption = false);
    ~CIXmlBericht() override;

    // Automatic action codes and mail states.
    enum { AKTION_KEINE = 0, AKTION_PRESSE = 1, AKTION_DULVEM = 2, AKTION_SMTP_BEGINN = 11,
           AKTION_SMTP_ENDE = 12, AKTION_SMTP_BEGINN_EXT = 13, AKTION_SMTP_ENDE_EXT = 14 };
    enum { MAIL_KEIN_VERSAND = 0, MAIL_GESTARTET = 1, MAIL_BEENDET = 2 };

    void setze_bearbeiter(const CQString& name) { fbearbeiter = name; }
    const CQString& gib_bearbeiter() const { return fbearbeiter; }

    // The fault report. A non-empty action map switches to automatic mode
    // (files ".bericht.*", the XML is the tag export); "huvanto_aktion"
    // sends the mail text directly and writes no report. An empty template
    // means "stoerung.xsl", an empty mail text the mail body template, an
    // empty title tr("Störungsbericht"). False when the report or the
    // dispatch failed (reported in the log and on the error page).
    bool erzeuge_stoerungsbericht(CStoerung* stoerung, const CBerichtParameter& aktionen,
                                  const CQString& xsl = CQString("stoerung.xsl"), const CQString& mailtext = CQString(),
                                  const CQString& titel = CQString());
    bool erzeuge_stoerungsbericht(CStoerung* stoerung, const CQString& xsl, const CQString& titel);
    bool erzeuge_arbeitsnachweis(CStoerung* stoerung, const CQString& xsl, const CQString& titel);

    // The network report ".netzbericht.*" with "netz.xsl", titled
    // tr("Bericht zum Netz %1"). False for a virtual or missing network.
    bool erzeuge_netzbericht(const CNetzZeiger& netz);
    bool zeige_netzbericht(const CNetzZeiger& netz) { return erzeuge_netzbericht(netz); }
    // The structure-data report ".strukturbericht.*" with "struktur.xsl".
    bool erzeuge_strukturbericht(const CStruktur& struktur);
    // The damage report ".schadensbericht.*" with "schaden.xsl", written by
    // the damage module's writer; refused (logged) while none is registered.
    bool erzeuge_schadensbericht(CSchaden* schaden);

    // The actions as XML below "Stoerungsdaten", one element per key; a
    // value holding "<item>" becomes one "item" element per piece. Throws
    // CQFehler when the file cannot be opened.
    bool exportiere_tags_xml(CBerichtParameter aktionen, const CQString& xml, const CQString& stylesheet);
    // "stoerung.xsl" is found as the fault report looks it up.
    static bool ist_stoerungsbericht_xsl_vorhanden();

    // Mails the fault: with "huvanto_aktion" as customer notice, else as the
    // report mailed at once.
    bool sende_stoerungsmail(CStoerung* stoerung, const CBerichtParameter& aktionen, const CQString& xsl,
                             const CQString& mailtext, const CQString& titel);
    // The body template's lines turned into the mail text (through the
    // current fault's variables); the template's subject, empty when it has
    // none, goes into betreff.
    static QString erzeuge_mailtext(CStoerung* stoerung, const QStringList& zeilen, QString& betreff);

    // The viewer of the last report (it belongs to the main widget).
    CGBrowserDiag* gib_fenster() const { return ffenster; }
    // The report title (and mail subject) of the fault.
    static CQString gib_mailbetreff(CStoerung* stoerung);
    unsigned int gib_aktionscode() const { return faktionscode; }
    int gib_mailstatus() const { return fmailstatus; }
    // Attachments of the last fault report (documents of the fault).
    const QStringList& gib_dokumentanlagen() const { return fdokumentanlagen; }

private slots:
    // Mail state and send status of the customer notice (customer
    // version 24): abstart true reports the start, false the end.
    void mailrelay_slot(bool aberr, bool abstart);
    void mailrelay_slot(bool aberr);

private:
    struct SBerichtsart;
    // Frame of every record report: stylesheet copy, XML by the writer,
    // transformation and viewer. The writer gets the XML path and the
    // stylesheet reference.
    bool erzeuge_bericht(const SBerichtsart& art, const std::function<bool(const QString&, const QString&)>& schreibe);
    // Logs the text at error level and writes it to the error page.
    void melde_fehler(const QString& text);
    void zeige_fehlerseite();
    void haenge_dokumente_an(CStoerung* stoerung);
    bool sende_direkt(const CBerichtParameter& aktionen, const QString& text, const QString& betreff);

    CStoerung* fstoerung = nullptr;
    unsigned int faktionscode = 0;
    int fmailstatus = 0;
    bool fbrowseroption = false;
    CQString fname;
    CQString fbearbeiter;
    CQString fdokumentordner;
    QStringList fdokumentanlagen;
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
