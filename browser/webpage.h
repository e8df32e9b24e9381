// The browser's page on the web engine: new windows, credentials and
// certificate decisions.
#pragma once

#include <QWebEnginePage>

#include <functional>

class QAuthenticator;
class WebView;

class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // Opens a tab (made current or not) or a main window of the tabbed
    // browser for a page's request; gives the view whose page the engine
    // fills, or none when it opened nothing.
    using FFensterOeffner = std::function<WebView*(WebPage* quelle, QWebEnginePage::WebWindowType art)>;
    static void setze_fenster_oeffner(FFensterOeffner oeffner);
    static bool ist_fenster_oeffner_gesetzt();

    WebPage(QWebEngineProfile* profile, QObject* parent);

    // The buttons and keyboard modifiers held at the last mouse press in
    // the page's view.
    void merke_mausdruck(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten);
    Qt::MouseButtons gib_maustasten() const { return fmaustasten; }
    Qt::KeyboardModifiers gib_tastenmodifikatoren() const { return ftastenmodifikatoren; }

protected:
    QWebEnginePage* createWindow(QWebEnginePage::WebWindowType type) override;
    bool certificateError(const QWebEngineCertificateError& certificateError) override;

private slots:
    void authenticationRequired(const QUrl& requestUrl, QAuthenticator* auth);
    void proxyAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth, const QString& proxyHost);

private:
    QWidget* gib_dialogeltern() const;

    Qt::KeyboardModifiers ftastenmodifikatoren = Qt::NoModifier;
    Qt::MouseButtons fmaustasten = Qt::NoButton;
};
