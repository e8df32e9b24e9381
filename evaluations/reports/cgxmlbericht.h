// The XML report view: turns an XML file into an HTML report through an XSL
// stylesheet and hands it to the report viewer, an external web browser, the
// report's storage place or the mail. Every step is written to a small HTML
// page in the working directory, shown as error report when a step fails.
// The view itself is never shown; it carries the files, viewers and mail.
#pragma once

#include "evaluations/cgbrowser.h"
#include "evaluations/reports/xmlberichtvorlage.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class CGMail;

// Directives of a report (key → value), e.g. "automatische_aktion".
using CBerichtDirektiven = std::map<CQString, CQString>;

class CGXmlBericht : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE
    // An empty name gives the object name "CGXmlBericht" and the title
    // tr("XML-Bericht"); otherwise name, title, mail text and subject are
    // the name. The view deletes itself when closed.
    CGXmlBericht(QWidget* eltern, const CQString& name);
    ~CGXmlBericht() override;
    void ausgabe(std::ostream&) const override {}

    // Transforms and hands over; with mail_erzwungen the report is mailed
    // whatever the XML says. False when the protocol page cannot be opened
    // or the report could not be produced.
    bool zeige_bericht(const CQString& xsl, const CQString& xml, bool mail_erzwungen);
    // Hands an HTML file to the automatic action or a new report viewer.
    void zeige_html(const CQString& html, bool danach_schliessen);
    // Shows a file (normally the protocol page) in a new error viewer.
    void zeige_fehlerbericht(const CQString& datei, bool danach_schliessen);
    // Opens a file with the desktop's handler; true when it was opened.
    bool zeige_html_extern(const CQString& datei);
    // Tail of a sector report after its XML export: the error page, or
    // zeige_bericht with the stored stylesheet and XML.
    void beende_export(bool fehlgeschlagen, bool exportfehler);
    // The automatic mail of the HTML file; the mail kind comes from the
    // directive "automatische_aktion". Always true.
    bool fuehre_aktion_aus(const CQString& html, const CBerichtDirektiven& direktiven);

    void setze_htmldatei(const CQString& datei) { fhtmldatei = datei; }
    // The page on which the steps are written and shown on failure.
    void setze_protokollseite(const CQString& seite) { fprotokollseite = seite; }
    void setze_mailtext(const CQString& text) { fmailtext = text; }
    void setze_titel(const CQString& titel) { ftitel = titel; }
    // The user named in the report (the stylesheet parameter "bearbeiter").
    void setze_anwender(const CQString& anwender) { fanwender = anwender; }
    const CQString& gib_anwender() const { return fanwender; }
    void setze_betreff(const CQString& betreff) { fbetreff = betreff; }
    void setze_xwdir(const CQString& basis);
    void setze_positionsfest(bool fest) { fpositionsfest = fest; }
    // Absolute path of the directory plus "/".
    void setze_ausgabeverzeichnis(const CQString& verzeichnis);
    void setze_anlagen(const QStringList& anlagen) { fanlagen = anlagen; }
    void setze_kopfzeilentext(const CQString& text) { fkopfzeilentext = text; }
    // Set by the electricity view: a fault report prints its page header
    // as a fault notification.
    void setze_stoerungsbezug(const void* stoerung) { fstoerung = stoerung; }
    void setze_netzbezug(const void* netz) { fnetz = netz; }

    // Preparation of the stylesheet working copy with its text variables.
    bool bereite_vorlage_vor(bool& extern_, const CQString& berichtsname, const CQString& vorlage,
                             CQString& xml_datei);
    bool kopiere_vorlage(const CQString& vorlage, const CQString& ziel);
    CQString ersetze_variablen(const CQString& zeile);
    CQString gib_variablenwert(const CQString& variable);

    const QStringList& gib_anlagen() const { return fanlagen; }
    int gib_verweismodus() const { return fverweismodus; }
    bool ist_externer_browser() const { return fextern; }
    bool ist_webengine() const { return fwebengine; }
    const CQString& gib_titel() const { return ftitel; }
    const CQString& gib_basisverzeichnis() const { return fbasisverzeichnis; }
    const CQString& gib_ausgabeverzeichnis() const { return fausgabeverzeichnis; }
    const CQString& gib_htmldatei() const { return fhtmldatei; }
    const CQString& gib_protokollseite() const { return fprotokollseite; }
    const CQString& gib_mailtext() const { return fmailtext; }
    const CQString& gib_betreff() const { return fbetreff; }
    const CQString& gib_speicherort() const { return fspeicherort; }
    const CQString& gib_xsldatei() const { return fxsldatei; }
    const CQString& gib_xmldatei() const { return fxmldatei; }
    bool ist_mail_erlaubt() const { return fmail_erlaubt; }
    bool hat_seitenraender() const { return fseitenraender; }
    // Top, bottom, left, right in cm.
    const float* gib_raender() const { return fraender; }
    int gib_aktionsmodus() const { return faktionsmodus; }
    int gib_mailart() const { return fmailart; }
    CGMail* gib_mail() const { return fmail.get(); }
    CGBrowserDiag* gib_berichtsfenster() const { return fberichtsfenster.data(); }
    CGBrowserDiag* gib_fehlerfenster() const { return ffehlerfenster.data(); }

    // The mail kind of a value of "automatische_aktion"; 0 for any other.
    static int gib_mailmodus(const CQString& aktion);
    // The HTML of the stylesheet run on the XML file with the parameters
    // bound as XSL variables; empty with a message in fehler on failure.
    static QString transformiere(const QString& xml_datei, const QString& xsl_datei,
                                 const CBerichtDirektiven& parameter, QString& fehler);
    // The heading of the protocol page.
    static CQString gib_protokollkopf();

    // Report method "/Privat/MethodeXmlBericht": 0 undefined, 1 empty,
    // 2 Qt WebEngine, 3 external web browser.
    static const QStringList& gib_methodenliste();
    static unsigned gib_methode();
    static void setze_methode(unsigned methode);
    static bool ist_webengine_methode();
    static bool ist_browser_methode();

    // Starts a program detached with its arguments; true when it started.
    // The default uses QProcess; returns the previous starter.
    using FProgrammstarter = std::function<bool(const QString& programm, const QStringList& argumente)>;
    static FProgrammstarter setze_programmstarter(FProgrammstarter starter);

    // Full path of an auxiliary program of the installation's support/bin
    // folder; empty when it is not there or not executable.
    static QString gib_hilfsprogramm(const QString& name);
    // The BNetzA upload tool: the configured program when it is an absolute
    // path to an executable, else bna_sender beside the running program (the
    // bin folder of the build tree and of an installation), else bna_sender
    // of support/bin; may be empty.
    static QString gib_bna_sender();
    // A tool's HTML result page as text; empty when missing, unreadable or
    // blank.
    static QString lies_ergebnisseite(const QString& pfad);
    // Writes the text as UTF-8 with the open mode added to WriteOnly; true
    // when all was written.
    static bool schreibe_text(const QString& pfad, const QString& text, QIODevice::OpenMode modus);

signals:
    void mailrelay_signal(const bool& aberr);

public slots:
    void mailrelay_slot();
    void prozessfertigSlot();

private:
    // False (logged) when the protocol page cannot be opened for appending.
    bool oeffne_protokoll();
    // One line on the open page, the values already escaped.
    void schreibe_protokoll(const QString& html);
    bool erzeuge_protokollseite();
    void lies_seitenraender(const QString& xsl);
    void schliesse_selbst(bool danach_schliessen);
    // The storage place as absolute file path under the output directory,
    // empty (logged) when refused or not confirmed for overwriting.
    QString pruefe_speicherort(const QString& html) const;
    bool starte_browser();
    void sende_browsermail(const QString& xsl);
    void melde_fehlerzeile(const QString& text);

    QStringList fanlagen;
    int fverweismodus = 0;
    bool fextern = false;
    bool fwebengine = false;
    CQString ftitel;
    CQString fanwender;
    CQString fbasisverzeichnis;
    CQString fausgabeverzeichnis;
    CQString fhtmldatei;
    CQString fprotokollseite;
    const void* fstoerung = nullptr;
    const void* fnetz = nullptr;
    bool fpositionsfest = false;
    bool fmail_erlaubt = true;
    bool fseitenraender = false;
    float fraender[4] = {0, 0, 0, 0};
    int fmailart = 0;
    CQString fmailtext;
    CQString fbetreff;
    CQString fspeicherort;
    CQString fxsldatei;
    CQString fxmldatei;
    CQString fxwdir;
    CQString fkopfzeilentext;
    // "automatische_aktion" of the XML when it starts the mail.
    CQString fxml_aktion;
    int faktionsmodus = 0;
    std::unique_ptr<CGMail> fmail;
    QPointer<CGBrowserDiag> fberichtsfenster;
    QPointer<CGBrowserDiag> ffehlerfenster;
    CXmlBerichtVorlage fvorlage;
};

// True when the report method "/Privat/MethodeXmlBericht" is 2.
bool ist_methode_xml_bericht_2();
