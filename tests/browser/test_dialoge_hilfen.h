// Helpers of the browser's menu and dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace browser_test {

// Opens the menu as Qt does before showing it.
inline void oeffne(QMenu* menu)
{
    emit menu->aboutToShow();
}

// The menu's entries: "|" a separator, "title>" a submenu.
inline QStringList beschreibung(const QMenu* menu)
{
    QStringList texte;
    for (QAction* a : menu->actions())
        texte << (a->isSeparator() ? QStringLiteral("|") : a->menu() ? a->text() + QStringLiteral(">") : a->text());
    return texte;
}

inline QMenu* untermenue(const QMenu* menu, const QString& titel)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == titel) return a->menu();
    return nullptr;
}

inline void bildschirmfoto(QWidget* w, const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + name));
}

}  // namespace browser_test
