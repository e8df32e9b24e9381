// The gas XML report object: the fault, network and odorisation reports
// (record XML beside a copy of its XSL template, shown or mailed by the
// base), the report with actions and the customer begin and end mails
// (cgasxmlbericht.cpp); and the upload to the BNetzA through
// the tool bna_sender (cgasbnastart.cpp): the tool gets "-gas", the control
// file and "-" (the control number comes on its standard input, never on the
// command line); its HTML report becomes the transfer protocol shown in the
// report viewer.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

#include <QPointer>

#include <functional>

class CGasNetz;
class CGasStoerung;
class COdorierung;

class CGasXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    ORV_KLASSE
    // Mail kinds taken from the tags, and the states of a customer mail.
    enum { MAIL_KEINE = 0, MAIL_PRESSE = 1, MAIL_DULVEM = 2, MAIL_SMTP_BEGINN = 11, MAIL_SMTP_ENDE = 12 };
    enum { STATUS_KEIN = 0, STATUS_GESTARTET = 1, STATUS_BEENDET = 2 };

    // Told once when the upload is over (true: with an error, also when it
    // could not start or the tool wrote no report).
    using FBnaFertig = std::function<void(bool fehler)>;

    CGasXmlBericht(QWidget* eltern, const CQString& name, bool browseroption = false);
    ~CGasXmlBericht() override;

    // Runs the upload to its end (at most 120 seconds).
    void sendenBNA(const CQString& ordner, const CQString& ergebnisseite, const CQString& steuerdatei,
                   const CQString& kontrollnummer, FBnaFertig fertig);

    // Fault report with the mail text of "mailbody_gas.txt"; an empty XSL
    // name or title gives the default ones.
    void zeige_stoerungsbericht(CGasStoerung* stoerung, const CQString& xsl, const CQString& titel);
    // Report, mailed report, tag report or customer mail as the tags ask.
    void zeige_bericht_mit_aktionen(CGasStoerung* stoerung, const CBerichtDirektiven& tags, const CQString& xsl,
                                    const CQString& mailtext, const CQString& titel);
    void zeige_netzbericht(const CGasNetz& netz);
    void zeige_odorierungsbericht(const COdorierung& odorierung);
    // The tags as report XML; throws CQFehler when the file cannot be
    // written.
    bool exportiere_tags_xml(CBerichtDirektiven tags, const CQString& xml, const CQString& stylesheet);

    // A template line with every variable replaced (empty values as
    // "&nbsp;" when asked), and the value of one variable.
    CQString ersetze_variablen(const CQString& zeile, bool leer_als_nbsp);
    CQString gib_variablenwert(const CQString& variable);

    int gib_gas_mailart() const { return fmailart; }
    int gib_mailstatus() const { return fmailstatus; }
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    bool ist_prozess_fehlgeschlagen() const { return fprozessfehler; }
    const CQString& gib_protokolldatei() const { return fprotokolldatei; }
    CGasXmlBericht* gib_bna_fehlerbericht() const { return fbna_fehlerbericht.data(); }

public slots:
    // The state of a customer mail (customer version 24 only): its start
    // (abstart) or its end, recorded in the fault.
    void mailrelay_slot(const bool& aberr, const bool& abstart = false);

private:
    void slot_sendenBNA_process_fertig();

    struct SBerichtsdateien;
    // The common course: XSL copy, record XML, report or error page.
    void erzeuge_bericht(const SBerichtsdateien& dateien,
                         const std::function<bool(const CQString& xml, const CQString& stylesheet)>& schreibe,
                         bool senden);
    void melde_fehler(const QString& text);
    // The processed template as report text (and subject); false when it
    // cannot be found or read.
    bool lies_mailvorlage(const QString& name, bool im_support, bool mit_schema);

    CGasStoerung* fstoerung = nullptr;
    int fmailart = MAIL_KEINE;
    int fmailstatus = STATUS_KEIN;

    CQString fprotokolldatei;
    CQString ffehlerseite_alt;
    FBnaFertig fbna_fertig;
    bool fprozessfehler = false;
    bool fgelaufen = false;
    QPointer<CGasXmlBericht> fbna_fehlerbericht;
};
