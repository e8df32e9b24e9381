// The report viewer: CGBrowser holds the one or two pages of a report (the
// rich-text view, or the web view for one-page reports when the setting asks
// for it), writes the report's HTML into its page file in the working
// directory, follows links, mails, prints (simply or framed with page numbers
// and a footer box) and saves as text, HTML or PDF. CGBrowserDiag is the
// report window with its tool bar of actions and a status bar.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class CAction;
class CGBrowserEx;
class CGBrowserWeb;
class CGMail;
class QAbstractTextDocumentLayout;
class QCloseEvent;
class QGridLayout;
class QMenu;
class QPainter;
class QPrinter;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTextDocument;
class QToolBar;
class QUrl;

// The web view only for a registered setting that says yes; an unknown key
// reads as the text "? nicht gefunden ?", which is no yes.
bool ist_webansicht_eingestellt(const QVariant& einstellung);

class CGBrowser : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE
    CGBrowser(QWidget* eltern, const CQString& name, const bool& zweiseitig);
    ~CGBrowser() override;
    void ausgabe(std::ostream&) const override {}

    // Writes the HTML text into "." + name (".browser" without one) + "2"
    // for page 2 + ".html" in the working directory and shows it; false
    // (logged) when the file cannot be written. Characters of the name other
    // than letters, digits, "-", "_" and blanks become "_".
    bool schreibe_ausgabedatei(const CQString& html, const CQString& name, const bool& zweite_seite = false);
    // Page 1 shows quelle; an empty quelle only forgets the output file.
    void zeige_quelle(const CQString& quelle);
    void entferne_seite2();
    bool verwendet_webansicht() const { return fwebansicht; }
    void setze_drucke_nach_laden();
    void vorwaerts();
    void zurueck();
    void startseite();
    void neu_laden();
    // Mails the report through CGMail unless another mail is being sent.
    void sende_mail();

    // modus 0 all pages, 1 page 1 only, 2 page 2 only.
    void drucke(const int& modus);
    // format 0 text, 1 HTML, 2 PDF; zeigen (PDF only) opens it afterwards.
    void speichern_unter(int format, const bool& zeigen);
    bool schreibe_html_datei(const CQString& datei);
    void speichere_pdf(const CQString& datei, const bool& zeigen);
    // The footer box of one page (art 1 or 2).
    CQString gib_rahmentabelle(int art, int seite) const;
    // The HTML without coloured backgrounds and with white text made black.
    CQString bereite_druckhtml_vor(const CQString& html) const;

    void setze_anlagen(const QStringList& anlagen) { fanlagen = anlagen; }
    void setze_betreff(const CQString& betreff) { fbetreff = betreff; }
    void setze_titel(const CQString& titel) { ftitel = titel; }
    void setze_link_modus(const int& modus) { flink_modus = modus; }
    void setze_zweiseitig(bool zweiseitig) { fzweiseitig = zweiseitig; }
    void setze_seitenraender(float oben, float unten, float links, float rechts);
    void setze_dateiname(const CQString& datei) { fdateiname = datei; }
    // Frame text and fault-report wording of this widget's printouts.
    void setze_kopfzelle(const CQString& text) { fkopfzelle = text; }
    void setze_stoerungsmeldung() { fstoerungsmeldung = true; }
    // File that receives the PDF data delivered to slotHandlePdfPrinted.
    void setze_pdfanlage(const CQString& datei) { fpdfanlage = datei; }

    CGBrowserEx* gib_seite1() const { return fseite1; }
    CGBrowserEx* gib_seite2() const { return fseite2; }
    CGBrowserWeb* gib_webseite() const { return fwebseite; }
    QTabWidget* gib_tabwidget() const { return ftabwidget; }
    bool ist_zweiseitig() const { return fzweiseitig; }
    int gib_link_modus() const { return flink_modus; }
    const CQString& gib_ausgabedatei() const { return fausgabedatei; }
    const CQString& gib_arbeitsverzeichnis_pfad() const { return farbeitsverzeichnis; }
    const QStringList& gib_anlagen() const { return fanlagen; }
    const CQString& gib_betreff() const { return fbetreff; }
    const CQString& gib_titel() const { return ftitel; }
    const CQString& gib_dateiname() const { return fdateiname; }
    const CQString& gib_kopfzelle() const { return fkopfzelle; }
    bool ist_stoerungsmeldung() const { return fstoerungsmeldung; }
    CGMail* gib_mail() const { return fmail.get(); }

    // Runs the print dialog on the printer; true when accepted. An empty
    // function restores QPrintDialog; returns the previous one.
    using FDruckdialog = std::function<bool(QPrinter& drucker, QWidget* eltern)>;
    static FDruckdialog setze_druckdialog(FDruckdialog dialog);

private slots:
    void highlightedSlot(CQString);
    void anchorClickedSlot(const QUrl& url);
    void anchorClickedSlot2(const QUrl& url);
    void slotHandlePdfPrinted(QByteArray daten);
    void zeigePDFSlot();

private:
    // Steps 2 to 6 of a mail (without the guard).
    void starte_mail();
    CQString gib_seitenhtml(int seite) const;
    CQString gib_seitentext(int seite) const;
    void drucke_seiten(CGBrowserEx* seite1, CGBrowserEx* seite2, int modus);
    bool drucke_dokument(QPainter& maler, QPrinter& drucker, const CQString& html, int& versatz,
                         bool seite2_folgt);
    bool drucke_seitenfolge(QPainter& maler, QPrinter& drucker, QTextDocument& dokument, int& versatz,
                            bool seite2_folgt);
    void drucke_seite(QPainter& maler, QTextDocument& dokument, int seite, int nummer, bool seite2_folgt);
    static bool fuehre_druckdialog_aus(QPrinter& drucker, QWidget* eltern);

    CGBrowserEx* fseite1 = nullptr;
    CGBrowserEx* fseite2 = nullptr;
    CGBrowserWeb* fwebseite = nullptr;
    bool fzweiseitig = false;
    bool fwebansicht = false;
    int flink_modus = 0;
    QTabWidget* ftabwidget = nullptr;
    CQString farbeitsverzeichnis;
    QStringList fanlagen;
    CQString fbetreff;
    CQString ftitel;
    CQString fausgabedatei;
    CQString fdateiname;
    CQString fpdfanlage;
    float frand_oben = 1.0f;
    float frand_unten = 1.0f;
    float frand_links = 0.8f;
    float frand_rechts = 0.8f;
    int frand_oben_px = 0;
    int frand_unten_px = 0;
    int frand_links_px = 0;
    int frand_rechts_px = 0;
    std::unique_ptr<CGMail> fmail;
    // Each widget keeps its own frame: a later report window does not
    // change the printouts of an earlier one.
    bool fstoerungsmeldung = false;
    CQString fkopfzelle;

    // State of the framed print in progress.
    int ffuss_hoehe = 0;
    QPoint ffuss_position;
    QAbstractTextDocumentLayout* flayout = nullptr;
};

class CGBrowserDiag : public CDialog {
    Q_OBJECT
public:
    // spaet_positionieren: the caller places the window later (positioniere
    // with erzwingen).
    CGBrowserDiag(QWidget* eltern, const CQString& name, bool spaet_positionieren = false,
                  Qt::WindowFlags flags = {}, bool zweiseitig = false);
    ~CGBrowserDiag() override;

    CGBrowser* gib_browser() const { return fbrowser; }
    bool ist_zweiseitig() const { return fzweiseitig; }

    // Places the window in the cascade over the main widget.
    void positioniere(bool erzwingen);
    void setze_mail_sichtbar(bool sichtbar);
    // A two-page window prints everything from now on and drops page 2.
    void setze_einseitig();
    static bool oeffne_url(const QString& url, bool ist_url);
    // Prints on entry index of the printer list after asking for copies.
    void drucke_auf_drucker(int index);

    // Writes page 1 (or 2) of the report; see CGBrowser.
    bool schreibe_ausgabedatei(const CQString& html, const CQString& name, bool zweite_seite = false);

    // Report windows placed in the cascade and not yet closed.
    static int gib_anzahl_berichtsfenster();
    static void setze_anzahl_berichtsfenster(int anzahl);
    QPoint gib_position() const { return fposition; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

protected slots:
    virtual void languageChange();

private slots:
    void print0Slot();
    void print1Slot();
    void print2Slot();
    void domailSlot();
    void saveAsTextSlot();
    void saveAsHTMLSlot();
    void saveAsPDFSlot();
    void zeigePDFSlot();
    void drucker_dlgSlot();
    void drucker0Slot();
    void drucker1Slot();
    void drucker2Slot();
    void drucker3Slot();
    void drucker4Slot();
    void drucker5Slot();
    void drucker6Slot();
    void drucker7Slot();
    void drucker8Slot();
    void drucker9Slot();
    void drucker10Slot();
    void refreshSlot();
    void homeSlot();
    void backwardSlot();
    void forwardSlot();
    void setBackwardAvailableSlot(bool verfuegbar);
    void setForwardAvailableSlot(bool verfuegbar);
    void setHomeAvailableSlot(bool verfuegbar);
    void slotLoadProgress(int wert);

private:
    CGBrowser* fbrowser = nullptr;
    CAction* fdrucken_alles = nullptr;
    CAction* fdrucken_seite1 = nullptr;
    CAction* fdrucken_seite2 = nullptr;
    CAction* fdrucken = nullptr;
    CAction* fmailen = nullptr;
    CAction* fpdf_zeigen = nullptr;
    CAction* fneu_laden = nullptr;
    CAction* fzurueck = nullptr;
    CAction* fvorwaerts = nullptr;
    QGridLayout* flayout = nullptr;
    QStatusBar* fstatusleiste = nullptr;
    QProgressBar* ffortschritt = nullptr;
    QToolBar* fwerkzeugleiste = nullptr;
    CAction* fspeichern_text = nullptr;
    CAction* fspeichern_html = nullptr;
    CAction* fspeichern_pdf = nullptr;
    CAction* fdrucken_auswahl = nullptr;
    QMenu* fmenue = nullptr;
    CAction* fok = nullptr;
    CAction* fhome = nullptr;
    CAction* fspeichern_unter = nullptr;
    bool fspaet_positionieren = false;
    bool fgezaehlt = false;
    bool fzweiseitig = false;
    QPoint fposition;
};

// Makes the report window the viewer of the page setup's HTML test print
// and of the job protocol ("Vorgangsprotokoll").
void registriere_berichtsbetrachter();
