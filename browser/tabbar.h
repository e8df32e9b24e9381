// The tab bar of a browser window: Ctrl+1 ... Ctrl+9 select a tab, a
// context menu per tab, middle click closes, dragging a tab straight up
// drags its address out of the window.
#pragma once

#include <QList>
#include <QPoint>
#include <QTabBar>

class QShortcut;

class TabBar : public QTabBar {
    Q_OBJECT
signals:
    void newTab();
    void cloneTab(int index);
    void closeTab(int index);
    void closeOtherTabs(int index);
    void reloadTab(int index);
    void muteTab(int index, bool mute);
    void reloadAllTabs();

public:
    explicit TabBar(QWidget* parent = nullptr);

    // Ctrl+1 ... Ctrl+9, position 0 ... 8.
    const QList<QShortcut*>& gib_tabkuerzel() const { return ftabkuerzel; }
    // Whether a move by (dx, dy) from the press point drags the address.
    static bool ist_adressziehen(int dx, int dy);
    // The context menu's entries for a position; the caller owns the menu.
    QMenu* baue_kontextmenue(const QPoint& position);

public slots:
    // Also called by the tab widget for clicks beside the bar.
    void contextMenuRequested(const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void selectTabAction();
    void cloneTab();
    void closeTab();
    void closeOtherTabs();
    void reloadTab();
    void muteTab();
    void unmuteTab();

private:
    int gib_aktionsindex() const;

    QList<QShortcut*> ftabkuerzel;
    QPoint fdrag_start;
};
