/*
 * Makes the decisions the web engine leaves to the application: where a new window opens, whether
 * a certificate error is overridden and who is asked for credentials. One opener function, shared
 * by all pages, supplies tabs and main windows; dialogs, and everything while no opener is set,
 * become pop-up windows. The credential requests arrive as signals of the base class and lead to
 * one common login dialog, which differs in its form and introduction.
 */
#include "browser/webpage.h"

#include "browser/authdialoge.h"
#include "browser/popupwindow.h"
#include "browser/webview.h"
#include "foundation/core/fangen.h"

#include <QAuthenticator>
#include <QMessageBox>
#include <QWebEngineCertificateError>

namespace {

WebPage::FFensterOeffner& fenster_oeffner()
{
    static WebPage::FFensterOeffner oeffner;
    return oeffner;
}

}  // namespace

void WebPage::setze_fenster_oeffner(FFensterOeffner oeffner)
{
    fenster_oeffner() = std::move(oeffner);
}

bool WebPage::ist_fenster_oeffner_gesetzt()
{
    return static_cast<bool>(fenster_oeffner());
}

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // The slots bear the names of the inherited signals and hide them, so the signal has to be
    // named through the base class.
    connect(this, &QWebEnginePage::authenticationRequired, this, &WebPage::authenticationRequired);
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this, &WebPage::proxyAuthenticationRequired);
}

void WebPage::merke_mausdruck(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten)
{
    // The values stay until the next press. The opener is handed this page and can read them to
    // choose where a link opens.
    fmaustasten = knoepfe;
    ftastenmodifikatoren = tasten;
}

QWebEnginePage* WebPage::createWindow(QWebEnginePage::WebWindowType type)
{
    // Tabs and main windows belong to the tabbed browser; without it every
    // new window is a pop-up window, so that the page is shown somewhere.
    if (type != QWebEnginePage::WebDialog && fenster_oeffner()) {
        WebView* view = fenster_oeffner()(this, type);
        // An opener that gives no view refuses the window: null tells the engine so, and no pop-up
        // takes its place.
        return view ? view->page() : nullptr;
    }
    auto* fenster = new PopupWindow(profile());
    // The window has no owner here, so it must delete itself when closed. It uses this page's
    // profile and so shares its cookies and cache.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->show();
    return fenster->gib_page();
}

bool WebPage::certificateError(const QWebEngineCertificateError& certificateError)
{
    if (certificateError.isOverridable()) {
        QMessageBox box;
        box.setIcon(QMessageBox::Warning);
        // The title names the address, so that the user knows which host
        // asks to be trusted.
        box.setWindowTitle(certificateError.url().toDisplayString());
        box.setText(certificateError.errorDescription());
        box.setInformativeText(
            tr("If you wish so, you may continue with an unverified certificate. Accepting an unverified certificate "
               "means you may not be connected with the host you tried to connect to.\nDo you wish to override the "
               "security check and continue?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Blocks until the user answers. Only Yes returns true and lets the load go on; No is
        // preset, so pressing Return by habit rejects the certificate.
        return box.exec() == QMessageBox::Yes;
    }
    // An error that can't be overridden is only reported, and the load is refused in any case.
    QMessageBox::critical(view(), tr("Certificate Error"), certificateError.errorDescription(), QMessageBox::Ok,
                          QMessageBox::NoButton);
    return false;
}

QWidget* WebPage::gib_dialogeltern() const
{
    // A page without a view has no window of its own, so its dialogs go to the main window.
    if (QWidget* v = view()) return v->window();
    return gib_hauptwidget();
}

void WebPage::authenticationRequired(const QUrl& requestUrl, QAuthenticator* auth)
{
    // Realm and address come from outside and are shown as rich text, hence the escaping. Passing
    // both to one arg() call replaces them in a single pass, so a realm containing "%2" isn't
    // filled with the address.
    const QString intro = tr("<qt>Enter username and password for \"%1\" at %2</qt>")
                              .arg(auth->realm().toHtmlEscaped(), requestUrl.toDisplayString().toHtmlEscaped());
    frage_anmeldung(gib_dialogeltern(), EAnmeldeform::seite, intro, auth);
}

void WebPage::proxyAuthenticationRequired(const QUrl&, QAuthenticator* auth, const QString& proxyHost)
{
    const QString intro = tr("<qt>Connect to proxy \"%1\" using:</qt>").arg(proxyHost.toHtmlEscaped());
    frage_anmeldung(gib_dialogeltern(), EAnmeldeform::proxy, intro, auth);
}
