// Report page shown through the web engine: file or URL with history,
// the page as PDF file, as temporary PDF for the PDF viewer, and printing
// by drawing the page's PDF onto a printer (never the engine's print path).
// Reports are shown without JavaScript and without remote content.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

class CPrinter;
class QContextMenuEvent;
class QMouseEvent;
class QPrinter;
class QWebEngineProfile;
class QWheelEvent;

class CGBrowserWeb : public QWebEngineView {
    Q_OBJECT
public:
    explicit CGBrowserWeb(QWidget* eltern = nullptr);
    ~CGBrowserWeb() override;

    // A file path, "file:" URL or web address.
    void zeige_quelle(const CQString& quelle);
    void zeige_quelle_neu();
    // Shows quelle; every finished load of this view then writes its HTML to
    // htmldatei (when not empty) and its PDF to pdfdatei, then pdfFertig().
    void lade_als_dateien(const CQString& quelle, const CQString& pdfdatei, const CQString& htmldatei);
    // temporaer: PDF data into a new "tmp_ZEL_XXXXXX.pdf" in the temporary
    // folder, then pdfFertig(); else the page writes datei itself.
    void speichere_pdf(const QString& datei, bool temporaer, const QPageLayout& layout);
    // On the page setup's printer.
    void drucke();
    // On a printer chosen in a print dialog.
    void drucke_mit_dialog();
    void setze_drucke_nach_laden();

    CQString gib_html() const;
    CQString gib_text() const;
    const CQString& gib_pdfdatei() const { return fpdfdatei; }
    const CQString& gib_quelle() const { return fquelle; }
    // True while a print is in progress.
    bool ist_druck_aktiv() const { return fdrucker != nullptr; }

    // A4, portrait, no margins.
    static QPageLayout gib_seitenlayout();

signals:
    void backwardAvailable(bool available);
    void forwardAvailable(bool available);
    void homeAvailable(bool available);
    void pdfFertig();
    void linkHovered(const QString& link);
    void loadProgressSignal(int aval);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private slots:
    void setProgress(int progress);
    void loadFinished(bool success);
    void loadHTML(const QString& ainhalt);
    void urlChangedSlot(const QUrl url);
    void printLoadFinishedSlot(bool astatus);
    void slotloadHTML(const QString& ainhalt);
    void slotHandlePdfPrinted(const QByteArray& daten);
    void slotHandlePdfTmpPrinted(const QByteArray& daten);
    void slotHandlePagePrinted(bool astatus);
    void renderProcessTerminatedSlot(QWebEnginePage::RenderProcessTerminationStatus status, int code);

private:
    QUrl gib_aktuelle_url() const;
    // PDF data of the page in the fixed layout to the named slot.
    void fordere_pdf_an(const char* slot);

    CQString fquelle;
    QPrinter* fdrucker = nullptr;
    bool ftemp_pdf = false;
    bool fdrucke_nach_laden = false;
    QUrl fhome_url;
    int fprogress = 0;
    Qt::MouseButtons fmaustasten = Qt::NoButton;
    QWebEnginePage* fseite = nullptr;
    QString fhtml;
    CQString fpdfdatei;
    CQString fhtmldatei;
    QWebEngineProfile* fprofil = nullptr;
    // The printer of a dialog print, owned until that print ends.
    std::unique_ptr<CPrinter> feigener_drucker;
};
