// The window action that follows the same action of the current page.
#include "browser/webactionmapper.h"
#include "tests/browser/test_webview_seiten.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineProfile>

namespace {

// Each test declares this before its pages and mapper, so the profile outlives the pages that use
// it and the root action outlives the mapper, except where a test deletes an action itself.
struct SAufbau {
    QWebEngineProfile profil;
    QAction wurzel{QStringLiteral("Neu laden"), nullptr};
};

}  // namespace

TEST(WebActionMapper, WurzelFolgtDerSeiteUndIhrenAenderungen)
{
    SAufbau a;
    // Both actions are made checkable, because a QAction that is not checkable never reports
    // itself as checked.
    a.wurzel.setCheckable(true);
    WebActionMapper mapper(&a.wurzel, QWebEnginePage::Reload, nullptr);
    // With no page bound there is nothing to act on, so the root starts disabled.
    EXPECT_FALSE(a.wurzel.isEnabled());
    EXPECT_EQ(mapper.mappedWebAction(), QWebEnginePage::Reload);

    QWebEnginePage seite(&a.profil);
    QAction* eigene = seite.action(QWebEnginePage::Reload);
    eigene->setCheckable(true);
    eigene->setEnabled(true);
    eigene->setChecked(true);
    // Binding copies the enabled and checked state at once, without waiting for the next change.
    mapper.setCurrentPage(&seite);
    EXPECT_TRUE(a.wurzel.isEnabled());
    EXPECT_TRUE(a.wurzel.isChecked());

    // Later changes of the bound page follow without a watch call.
    eigene->setEnabled(false);
    EXPECT_FALSE(a.wurzel.isEnabled());
    eigene->setEnabled(true);
    eigene->setChecked(false);
    EXPECT_TRUE(a.wurzel.isEnabled());
    EXPECT_FALSE(a.wurzel.isChecked());

    // Another page's action, even when watched, does not reach the root.
    QWebEnginePage andere(&a.profil);
    mapper.watchChildAction(andere.action(QWebEnginePage::Reload));
    andere.action(QWebEnginePage::Reload)->setEnabled(false);
    EXPECT_TRUE(a.wurzel.isEnabled());
    // A null action is accepted and ignored.
    mapper.watchChildAction(nullptr);

    mapper.setCurrentPage(nullptr);
    EXPECT_FALSE(a.wurzel.isEnabled());
    EXPECT_FALSE(a.wurzel.isChecked());
    // After unbinding, changes of the former page no longer reach the root.
    eigene->setEnabled(true);
    EXPECT_FALSE(a.wurzel.isEnabled());
}

TEST(WebActionMapper, ZerstoerteSeiteLoestDieBindung)
{
    SAufbau a;
    a.wurzel.setCheckable(true);
    WebActionMapper mapper(&a.wurzel, QWebEnginePage::Stop, nullptr);
    // On the heap, so the page can be destroyed while the mapper is still bound to it.
    auto* seite = new QWebEnginePage(&a.profil);
    seite->action(QWebEnginePage::Stop)->setEnabled(true);
    mapper.setCurrentPage(seite);
    // Checked by hand, so that the destruction has a state to reset.
    a.wurzel.setChecked(true);
    EXPECT_TRUE(a.wurzel.isEnabled());
    delete seite;
    EXPECT_FALSE(a.wurzel.isEnabled());
    EXPECT_FALSE(a.wurzel.isChecked());
    // Triggering without a page does nothing.
    a.wurzel.setEnabled(true);
    // A disabled QAction ignores trigger(), which is why the root was enabled by hand first.
    a.wurzel.trigger();
}

TEST(WebActionMapper, AusloesenDerWurzelLoestDieSeitenaktionAus)
{
    SAufbau a;
    WebActionMapper mapper(&a.wurzel, QWebEnginePage::Reload, nullptr);
    QWebEnginePage seite(&a.profil);
    QSignalSpy ausgeloest(seite.action(QWebEnginePage::Reload), &QAction::triggered);
    // The page's action must be enabled before binding: the root copies that state, and neither
    // action would fire while disabled.
    seite.action(QWebEnginePage::Reload)->setEnabled(true);
    mapper.setCurrentPage(&seite);
    a.wurzel.trigger();
    EXPECT_EQ(ausgeloest.count(), 1);
}

TEST(WebActionMapper, OhneWurzelBleibtAllesRuhig)
{
    QWebEngineProfile profil;
    QWebEnginePage seite(&profil);
    auto* wurzel = new QAction(QStringLiteral("Zurück"), nullptr);
    WebActionMapper mapper(wurzel, QWebEnginePage::Back, nullptr);
    // The root goes while the mapper lives on, so binding a page and changing its action must cope
    // with a missing target.
    delete wurzel;
    mapper.setCurrentPage(&seite);
    seite.action(QWebEnginePage::Back)->setEnabled(true);
    WebActionMapper ohne(nullptr, QWebEnginePage::Back, nullptr);
    ohne.setCurrentPage(&seite);
    // The check is that the calls above return; there is no state left to compare.
    SUCCEED();
}
