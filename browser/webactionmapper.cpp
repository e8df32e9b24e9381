/*
 * Mirrors one action of the bound page onto a root action and sends triggers the other way.
 * Binding a page copies the state once and then listens to its action, so later changes arrive
 * through childChanged(). Root and page may both be destroyed first; each pointer is then cleared
 * and the remaining calls do nothing.
 */
#include "browser/webactionmapper.h"

#include <QAction>

WebActionMapper::WebActionMapper(QAction* root, QWebEnginePage::WebAction webAction, QObject* parent)
    : QObject(parent), froot(root), fweb_action(webAction)
{
    if (!froot) return;
    connect(froot, &QAction::triggered, this, &WebActionMapper::rootTriggered);
    connect(froot, &QObject::destroyed, this, &WebActionMapper::rootDestroyed);
    froot->setEnabled(false);
}

void WebActionMapper::watchChildAction(QAction* action)
{
    if (!action) return;
    // The unique connection keeps a page that is bound again from reporting each change twice.
    connect(action, &QAction::changed, this, &WebActionMapper::childChanged, Qt::UniqueConnection);
}

void WebActionMapper::setCurrentPage(QWebEnginePage* page)
{
    if (fcurrent_page) disconnect(fcurrent_page, &QObject::destroyed, this, &WebActionMapper::currentDestroyed);
    fcurrent_page = page;
    if (!froot) return;
    if (!fcurrent_page) {
        froot->setEnabled(false);
        froot->setChecked(false);
        return;
    }
    QAction* quelle = fcurrent_page->action(fweb_action);
    // The bound page's later changes (Back after a navigation) follow too.
    watchChildAction(quelle);
    froot->setChecked(quelle->isChecked());
    froot->setEnabled(quelle->isEnabled());
    connect(fcurrent_page, &QObject::destroyed, this, &WebActionMapper::currentDestroyed);
}

void WebActionMapper::rootTriggered()
{
    if (fcurrent_page) fcurrent_page->action(fweb_action)->trigger();
}

void WebActionMapper::childChanged()
{
    auto* quelle = qobject_cast<QAction*>(sender());
    // Actions of pages bound earlier stay connected, so the parent test drops their changes;
    // otherwise a background page could alter the root.
    if (!quelle || !froot || !fcurrent_page || quelle->parent() != fcurrent_page) return;
    // Setting the check mark doesn't emit triggered(), so this can't run back into
    // rootTriggered().
    froot->setChecked(quelle->isChecked());
    froot->setEnabled(quelle->isEnabled());
}

void WebActionMapper::rootDestroyed()
{
    froot = nullptr;
}

void WebActionMapper::currentDestroyed()
{
    setCurrentPage(nullptr);
}
