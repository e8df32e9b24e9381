/*
 * Turns clicks, shortcuts, menu choices and drags on the tab strip into signals that carry a tab
 * index; opening, closing and reloading tabs is left to the receiver. Menu entries for one tab
 * hold its index as action data, and the slots without parameters read it back through
 * gib_aktionsindex before emitting the matching signal. Selecting a tab by shortcut is done here
 * directly.
 */
#include "browser/tabbar.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>

TabBar::TabBar(QWidget* parent) : QTabBar(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TabBar::contextMenuRequested);

    const QString kuerzel = QStringLiteral("Ctrl+%1");
    for (int i = 1; i <= 9; ++i) {
        auto* shortcut = new QShortcut(QKeySequence(kuerzel.arg(i)), this);
        shortcut->setContext(Qt::WindowShortcut);
        ftabkuerzel.append(shortcut);
        // One slot serves these shortcuts and tells them apart by their place in ftabkuerzel, so
        // the order of appending matters: Ctrl+i sits at position i - 1.
        connect(shortcut, &QShortcut::activated, this, &TabBar::selectTabAction);
    }
    setTabsClosable(true);
    connect(this, &QTabBar::tabCloseRequested, this, qOverload<int>(&TabBar::closeTab));
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    setMovable(true);
}

void TabBar::selectTabAction()
{
    auto* shortcut = qobject_cast<QShortcut*>(sender());
    if (!shortcut) return;
    // Ctrl+3 is found at position 2 and selects the third tab; with two tabs open it does nothing.
    const int index = ftabkuerzel.indexOf(shortcut);
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

QMenu* TabBar::baue_kontextmenue(const QPoint& position)
{
    auto* menu = new QMenu;
    menu->addAction(tr("New &Tab"), this, qOverload<>(&TabBar::newTab), QKeySequence::AddTab);
    const int index = tabAt(position);
    if (index != -1) {
        QAction* action = menu->addAction(tr("Clone Tab"), this, qOverload<>(&TabBar::cloneTab));
        action->setData(index);
        menu->addSeparator();
        action = menu->addAction(tr("&Close Tab"), this, qOverload<>(&TabBar::closeTab), QKeySequence::Close);
        action->setData(index);
        action = menu->addAction(tr("Close &Other Tabs"), this, qOverload<>(&TabBar::closeOtherTabs));
        action->setData(index);
        menu->addSeparator();
        action = menu->addAction(tr("Reload Tab"), this, qOverload<>(&TabBar::reloadTab), QKeySequence::Refresh);
        action->setData(index);
        action = menu->addAction(tr("Mute tab"), this, qOverload<>(&TabBar::muteTab));
        action->setData(index);
        action = menu->addAction(tr("Unmute tab"), this, &TabBar::unmuteTab);
        action->setData(index);
    } else {
        menu->addSeparator();
    }
    menu->addAction(tr("Reload All Tabs"), this, &TabBar::reloadAllTabs);
    return menu;
}

void TabBar::contextMenuRequested(const QPoint& position)
{
    QMenu* menu = baue_kontextmenue(position);
    // exec blocks until the menu closes and the chosen action's slot runs meanwhile, so the menu
    // may be deleted only afterwards.
    menu->exec(QCursor::pos());
    delete menu;
}

// Relies on sender(), so it gives an index only while a slot triggered by an action is running. An
// action without data makes toInt fail and yields -1, which the callers drop; 0 is a valid tab.
int TabBar::gib_aktionsindex() const
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return -1;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    return ok ? index : -1;
}

void TabBar::cloneTab()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit cloneTab(index);
}

void TabBar::closeTab()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit closeTab(index);
}

void TabBar::closeOtherTabs()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit closeOtherTabs(index);
}

void TabBar::reloadTab()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit reloadTab(index);
}

void TabBar::muteTab()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit muteTab(index, true);
}

void TabBar::unmuteTab()
{
    const int index = gib_aktionsindex();
    if (index >= 0) emit muteTab(index, false);
}

void TabBar::mousePressEvent(QMouseEvent* event)
{
    // mouseMoveEvent measures its distance from this point.
    if (event->button() == Qt::LeftButton) fdrag_start = event->pos();
    QTabBar::mousePressEvent(event);
    if (event->button() == Qt::MiddleButton) {
        const int index = tabAt(event->pos());
        if (index != -1) emit closeTab(index);
    }
}

bool TabBar::ist_adressziehen(int dx, int dy)
{
    const QPoint versatz(dx, dy);
    // Accepts an almost vertical upward move, which leaves sideways moves to tab reordering. With
    // a start distance of 10, (2, -11) starts a drag, while (3, -40) is too far sideways and (0,
    // -10) too short.
    return versatz.manhattanLength() > QApplication::startDragDistance() && dx > -3 && dx < 3 && dy < -10;
}

void TabBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const QPoint versatz = event->pos() - fdrag_start;
        if (ist_adressziehen(versatz.x(), versatz.y())) {
            auto* drag = new QDrag(this);
            auto* mime = new QMimeData;
            const int index = tabAt(event->pos());
            // The tab data is the address that TabWidget::webViewUrlChanged stores.
            mime->setUrls({tabData(index).toUrl()});
            mime->setText(tabText(index));
            mime->setData(QStringLiteral("action"), QByteArrayLiteral("tab-reordering"));
            drag->setMimeData(mime);
            drag->exec(Qt::MoveAction);
        }
    }
    QTabBar::mouseMoveEvent(event);
}
