/*
 * Wraps a web view in a window of its own, with title, address line, size and closing driven by
 * the signals of the view and its page.
 */
#include "browser/popupwindow.h"

#include "browser/webpage.h"
#include "browser/webview.h"

#include <QLineEdit>
#include <QVBoxLayout>

PopupWindow::PopupWindow(QWebEngineProfile* profile)
    : QWidget(nullptr), fadresszeile(new QLineEdit(this)), fview(new WebView(this))
{
    // The page must be set before the connections below, which attach to the page that page()
    // returns at that moment.
    fview->setze_page(new WebPage(profile, fview));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fadresszeile);
    layout->addWidget(fview);
    fview->setFocus();
    connect(fview, &WebView::titleChanged, this, &QWidget::setWindowTitle);
    connect(fview, &WebView::urlChanged, this, &PopupWindow::setUrl);
    connect(fview->page(), &QWebEnginePage::geometryChangeRequested, this, &PopupWindow::adjustGeometry);
    connect(fview->page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
}

WebPage* PopupWindow::gib_page() const
{
    return fview->gib_webpage();
}

void PopupWindow::setUrl(const QUrl& url)
{
    fadresszeile->setText(url.toDisplayString());
}

void PopupWindow::adjustGeometry(const QRect& newGeometry)
{
    const int links = frameGeometry().left() - geometry().left();
    const int oben = frameGeometry().top() - geometry().top();
    const int rechts = frameGeometry().right() - geometry().right();
    const int unten = frameGeometry().bottom() - geometry().bottom();
    // With a frame 30 high at the top and an address line of 25, the top edge moves up by 55, say
    // from 200 to 145.
    setGeometry(newGeometry.adjusted(links, oben - fadresszeile->height(), rechts, unten));
}
