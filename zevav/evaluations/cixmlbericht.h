// The XML/XSL report generator of a fault: writes the fault as XML beside
// the viewer's pages, transforms it with an XSL template of the support
// folders (XSLT 2.0) and shows the HTML in a report viewer; with the
// parameter "automatische_aktion" = "senden_an" the report is mailed at once.
#pragma once

#include "evaluations/cgbrowser.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QPointer>

class QUrl;

#include <functional>
#include <map>

// Hands a mailto address to the mail program; true when it was taken.
using FMailOeffner = std::function<bool(const QUrl& adresse)>;
// An empty function restores the desktop's handler; returns the previous one.
FMailOeffner setze_mail_oeffner(FMailOeffner oeffner);
bool uebergib_mailadresse(const QUrl& adresse);

class CStoerung;
class QWidget;

using CBerichtParameter = std::map<CQString, CQString>;

class CIXmlBericht : public QObject {
    Q_OBJECT
public:
    // The viewers become children of eltern; the generator itself belongs to
    // its creator. The flag is not used. Customer version 3 takes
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
    // The mail mode of the action text; 0 for another one.
    static int gib_mailmodus(const CQString& aktion);

    // The viewer of the last report (it belongs to the parent widget).
    CGBrowserDiag* gib_fenster() const { return ffenster; }
    // The mail subject of the fault.
    static CQString gib_mailbetreff(CStoerung* stoerung);
    // The HTML of the XSL transformation of the XML file; empty with a
    // message in fehler on failure. The parameters become XSL parameters.
    static QString transformiere(const QString& xml_datei, const QString& xsl_datei,
                                 const CBerichtParameter& parameter, QString& fehler);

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
};
