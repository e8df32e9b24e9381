// Keeps one window action (Back, Reload, Copy...) in step with the same
// action of the current page: enabled state and check mark follow the
// page's action, triggering the window action triggers the page's.
#pragma once

#include <QObject>
#include <QWebEnginePage>

class QAction;

class WebActionMapper : public QObject {
    Q_OBJECT
public:
    // Disables root at once; it stays disabled until a page is bound.
    WebActionMapper(QAction* root, QWebEnginePage::WebAction webAction, QObject* parent);

    QWebEnginePage::WebAction mappedWebAction() const { return fweb_action; }
    // Follows the changes of action; only those of the current page's own
    // action reach the root.
    void watchChildAction(QAction* action);
    // Binds the page (or none: the root is disabled and unchecked).
    void setCurrentPage(QWebEnginePage* page);

private slots:
    void rootTriggered();
    void childChanged();
    void rootDestroyed();
    void currentDestroyed();

private:
    QWebEnginePage* fcurrent_page = nullptr;
    QAction* froot = nullptr;
    QWebEnginePage::WebAction fweb_action;
};
