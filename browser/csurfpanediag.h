// The single-page browser window: one web view with a tool bar that doubles
// as menu bar, a status bar with the load progress, and a small separate
// window for typing an address.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>

class QAction;
class QAuthenticator;
class QCloseEvent;
class QGridLayout;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QWebEngineDownloadItem;
class UrlLineEdit;
class WebActionMapper;
class WebView;

// The address entry window: a line with the URL line edit; return hands the
// text on and hides the window.
class CUrlEingabe : public QWidget {
    Q_OBJECT
public:
    CUrlEingabe();

    UrlLineEdit* gib_lineedit() const { return flineedit; }

signals:
    void loadPageSig(QString url);

private slots:
    void lineEditReturnPressed();

private:
    UrlLineEdit* flineedit = nullptr;
};

class CSurfPaneDiag : public QDialog {
    Q_OBJECT
public:
    explicit CSurfPaneDiag(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSurfPaneDiag() override;

    // Sets the start address (its local path when it names a local file)
    // and loads it.
    void oeffne_adresse(const QString& adresse);

    // None once the window was closed.
    WebView* gib_webview() const { return fview; }
    CUrlEingabe* gib_urleingabe() { return &furleingabe; }
    QProgressBar* gib_fortschrittsbalken() const { return fprogress; }
    QStatusBar* gib_statusbar() const { return fstatusbar; }
    QToolBar* gib_toolbar() const { return ftoolbar; }
    QString gib_startadresse() const { return fstartadresse; }
    QString gib_suchtext() const { return fsuchtext; }
    QAction* gib_zurueck() const { return fback; }
    QAction* gib_vorwaerts() const { return fforward; }
    QAction* gib_stop() const { return fstop; }
    QAction* gib_neuladen() const { return freload; }
    // "Zurück", "Vorwärts" and "Startseite": the entries of "Chronik".
    QList<QAction*> gib_chronik() const { return fchronik; }

public slots:
    void slotHome();
    void loadPage(const QString& url);
    void LoadProgressSlot(int progress);
    void slotFileNew();
    void slotFileOpen();
    void loadUrl(const QUrl& url);
    void slotSelectLineEdit();
    void authenticationRequired(const QUrl& requestUrl, QAuthenticator* auth);
    void proxyAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth, const QString& proxyHost);
    void slotFilePrintToPDF();
    void slotHandlePdfPrinted(const QByteArray& data);
    void slotEditFind();
    void slotEditFindNext();
    void slotEditFindPrevious();
    void slotPreferences();
    void slotViewZoomIn();
    void slotViewZoomOut();
    void slotViewResetZoom();
    void slotViewPageSource();
    void slotDownloadManager();
    void downloadRequested(QWebEngineDownloadItem* download);
    void slotAboutApplication();
    void webViewUrlChanged(const QUrl& url);
    void setBackwardAvailableSlot(bool available);
    void setForwardAvailableSlot(bool available);
    void showMessageSlot(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void baue_menues();
    QAction* spiegele(QAction* aktion, int web_aktion);
    void binde_mapper();

    QGridLayout* flayout = nullptr;
    QToolBar* ftoolbar = nullptr;
    QStatusBar* fstatusbar = nullptr;
    QProgressBar* fprogress = nullptr;
    WebView* fview = nullptr;
    QString fstartadresse;
    CUrlEingabe furleingabe;
    QString fpdfdatei;
    QString fsuchtext;
    QAction* fback = nullptr;
    QAction* fforward = nullptr;
    QAction* fstop = nullptr;
    QAction* freload = nullptr;
    QList<WebActionMapper*> fmapper;
    QList<QAction*> fchronik;
};
