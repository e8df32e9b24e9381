/*
 * Sits between the engine's view and the program page. The constructor ties the load and
 * render-process signals to slots that track progress and report whether the history can move;
 * setze_page swaps the page and connects its icon and permission signals, so a page set past it
 * would miss that wiring. A mouse press is recorded on the page, and the release reads that record
 * to open a selected address on a middle click.
 */
#include "browser/webview.h"

#include "browser/browsersymbole.h"
#include "browser/featurepermissionbar.h"
#include "browser/webpage.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineContextMenuData>
#include <QWebEngineHistory>

namespace {

QString beendigungstext(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus: return QStringLiteral("(normal exit)");
    case QWebEnginePage::AbnormalTerminationStatus: return QStringLiteral("(abnormal exit)");
    case QWebEnginePage::CrashedTerminationStatus: return QStringLiteral("(crashed)");
    case QWebEnginePage::KilledTerminationStatus: return QStringLiteral("(killed)");
    }
    return QString();
}

}  // namespace

WebView::WebView(QWidget* parent) : QWebEngineView(parent)
{
    connect(this, &QWebEngineView::loadProgress, this, &WebView::setProgress);
    connect(this, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
    connect(this, &QWebEngineView::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                qInfo().noquote() << "Render process exited with code" << code << beendigungstext(status);
                // The zero timer moves the reload to a later pass of the event loop, after this
                // signal has been handled. With the view as context, the call is dropped if the
                // view is destroyed first.
                QTimer::singleShot(0, this, [this] { reload(); });
            });
}

void WebView::setze_page(WebPage* page)
{
    // The guarded pointer turns null should setPage delete the old page, so the deleteLater below
    // cannot touch a dead object.
    QPointer<WebPage> alt = fpage;
    fpage = page;
    setPage(page);
    if (alt && alt != page) alt->deleteLater();
    if (!page) return;
    // Has to follow setPage, which makes the view forward the page's icon. Without the cut,
    // iconChanged would come twice, once with a null icon where onIconChanged puts the default.
    disconnect(page, &QWebEnginePage::iconChanged, this, &QWebEngineView::iconChanged);
    // Unique, because setting the same page again would otherwise add a second connection and run
    // the slot twice per signal.
    connect(page, &QWebEnginePage::iconChanged, this, &WebView::onIconChanged, Qt::UniqueConnection);
    connect(page, &QWebEnginePage::featurePermissionRequested, this, &WebView::onFeaturePermissionRequested,
            Qt::UniqueConnection);
}

void WebView::lade_url(const QUrl& url)
{
    // gib_url answers with this address until the engine reports one of its own.
    finitial_url = url;
    load(url);
}

QUrl WebView::gib_url() const
{
    const QUrl jetzt = url();
    return jetzt.isEmpty() ? finitial_url : jetzt;
}

void WebView::setProgress(int progress)
{
    ffortschritt = progress;
}

void WebView::loadFinished(bool success)
{
    // Looks at the last reported progress before it is reset; a failed load may stop below 100
    // without a warning.
    if (success && ffortschritt != 100)
        qWarning() << "Received finished signal while progress is still:" << ffortschritt << "Url:" << gib_url();
    ffortschritt = 0;
    emit backwardAvailable(history()->canGoBack());
    emit forwardAvailable(history()->canGoForward());
}

void WebView::setStatusBarText(const QString& string)
{
    fstatustext = string;
}

void WebView::openLinkInNewTab()
{
    triggerPageAction(QWebEnginePage::OpenLinkInNewTab);
}

void WebView::onFeaturePermissionRequested(const QUrl& securityOrigin, QWebEnginePage::Feature feature)
{
    if (!fpage) return;
    auto* leiste = new FeaturePermissionBar(this);
    connect(leiste, &FeaturePermissionBar::featurePermissionProvided, fpage, &QWebEnginePage::setFeaturePermission);
    // A question left unanswered goes away with the next load, since it concerned the content
    // shown before.
    connect(fpage, &QWebEnginePage::loadStarted, leiste, &QObject::deleteLater);
    leiste->askPermission(securityOrigin, feature);
}

void WebView::onIconChanged(const QIcon& icon)
{
    emit iconChanged(icon.isNull() ? browser_standard_icon() : icon);
}

void WebView::mousePressEvent(QMouseEvent* event)
{
    // Recorded at the press because a release event's buttons() no longer contains the button just
    // released.
    if (fpage) fpage->merke_mausdruck(event->buttons(), event->modifiers());
    QWebEngineView::mousePressEvent(event);
}

void WebView::mouseReleaseEvent(QMouseEvent* event)
{
    QWebEngineView::mouseReleaseEvent(event);
    // Goes on only if the base class left the event unaccepted and the recorded press included the
    // middle button.
    if (event->isAccepted() || !fpage || !(fpage->gib_maustasten() & Qt::MiddleButton)) return;
    const QUrl ziel = auswahl_als_adresse(QApplication::clipboard()->text(QClipboard::Selection));
    if (!ziel.isEmpty()) setUrl(ziel);
}

QUrl WebView::auswahl_als_adresse(const QString& text)
{
    // A plain word such as "readme" parses as a relative URL without a scheme and is refused
    // below.
    const QUrl ziel(text);
    // A selection is anybody's text: no script runs from it.
    if (ziel.isEmpty() || !ziel.isValid() || ziel.scheme().isEmpty() ||
        ziel.scheme().compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0)
        return QUrl();
    return ziel;
}

void WebView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menue = nullptr;
    if (page()->contextMenuData().linkUrl().isValid()) {
        menue = new QMenu(this);
        menue->addAction(pageAction(QWebEnginePage::OpenLinkInThisWindow));
        menue->addAction(pageAction(QWebEnginePage::OpenLinkInNewWindow));
        menue->addAction(pageAction(QWebEnginePage::OpenLinkInNewBackgroundTab));
        menue->addSeparator();
        menue->addAction(pageAction(QWebEnginePage::DownloadLinkToDisk));
        menue->addAction(pageAction(QWebEnginePage::CopyLinkToClipboard));
    } else {
        menue = page()->createStandardContextMenu();
    }
    // No request of the engine behind the event: nothing to offer.
    if (!menue) return;
    if (!page()->hasSelection()) menue->addAction(pageAction(QWebEnginePage::SavePage));
    // popup() returns at once, so the menu has to outlive this method and deletes itself when
    // closed.
    menue->setAttribute(Qt::WA_DeleteOnClose, true);
    menue->popup(event->globalPos());
}
