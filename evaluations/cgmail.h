// Mails one report through the external mailer: writes the report's HTML
// file (and a PDF of it), the mailer interface file ".mapi.txt" (UTF-8 with
// byte-order mark) in the working directory, and starts MailBridge (MAPI profiles) or MailRelay
// ("SMTP;" profiles) as a separate process. A process-wide guard keeps a
// second MAPI mail from starting while the first one's send window is open.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QStringList>

#include <functional>

class CProzess;

class CGMail : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE
    CGMail();
    ~CGMail() override;
    void ausgabe(std::ostream&) const override {}

    void setze_berichtsdatei(const CQString& datei, bool lesen);
    void setze_xml_bericht(const CQString& xml_datei, const CQString& html_datei, bool lesen);
    void setze_html_teil(const CQString& html);
    void setze_inhalt(const CQString& inhalt) { finhalt = inhalt; }
    void setze_anlagen(const QStringList& anlagen) { fanlagen = anlagen; }
    void setze_betreff(const CQString& betreff) { fbetreff = betreff; }
    void setze_titel(const CQString& titel) { ftitel = titel; }
    void setze_link_modus(int modus) { flinkmodus = modus; }
    void setze_versandart(int art) { fversandart = art; }
    bool gib_fehler() const { return ffehler; }

    // Prepares the report files and sends.
    void sende_bericht();

    // The guard: false while a MAPI mail is active (warned when meldung),
    // except for every fifth call in a row.
    static bool pruefe_mailversand(bool meldung);
    static void setze_versand_beendet(bool beendet);

    bool schreibe_html_datei(const CQString& datei, bool logo_ersetzen);
    static CQString gib_anlagenname(int nummer, const CQString& pfad);
    static void zeige_versandfehler(const CQString& detail);

    // Starts the prepared runner; true when the start reported no error.
    // The default runs CProzess::work. Returns the previous starter.
    using FStarter = std::function<bool(CProzess& prozess)>;
    static FStarter setze_starter(FStarter starter);

signals:
    void mailrelay_signal();

public slots:
    void sende_mailSlot();
    void prozessfertig_slot();

private:
    bool versand_fehler(const QString& text, bool mit_detail);

    bool fhtmlteil = false;
    bool fsmtp = false;
    bool ffehler = false;
    int flinkmodus = 0;
    int fversandart = 0;
    CQString fberichtsdatei;
    CQString fxmlquelle;
    QStringList fanlagen;
    CQString fbetreff;
    CQString ftitel;
    CQString fremote_logo;
    CQString flokales_logo;
    bool flogo_ersetzen = false;
    CQString fbasisverzeichnis;
    CQString finhalt;
    CQString fhtmlteiltext;
    CProzess* fprozess = nullptr;
    CQString fhtmldatei;
    CQString fhtmldatei2;
    CQString fkoerper;
};
