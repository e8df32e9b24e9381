// The bookmarks menu, toolbar, add-bookmark dialog and bookmarks dialog
// over a manager whose tree starts from the built-in bookmarks.
#include "browser/addbookmarkdialog.h"
#include "browser/bookmarknode.h"
#include "browser/bookmarksdialog.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmenu.h"
#include "browser/bookmarksmodel.h"
#include "browser/bookmarkstoolbar.h"
#include "browser/editviews.h"
#include "browser/searchlineedit.h"

#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using browser_test::beschreibung;
using browser_test::bildschirmfoto;
using browser_test::oeffne;
using browser_test::untermenue;

namespace {

// Each test gets its own manager over a freshly removed bookmarks file, and the widgets under test
// are built on that manager or its model. Edits made through the manager, the widgets or the
// dialogs all land in the same tree, so a test may change it at one end and look at it from the
// other.
class BookmarksOberflaecheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must go before the manager is created: entries left by an earlier run would otherwise
        // join the two standard folders and upset the expected rows.
        QFile::remove(BookmarksManager::bookmarksFile());
        fmanager = std::make_unique<BookmarksManager>();
        fmodel = fmanager->itemModel();
    }
    void TearDown() override
    {
        // Closed dialogs are deleted through a deferred delete, and no event loop follows the test
        // body. They are flushed here while the manager they were built on still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fmanager.reset();
        // Removed after the manager is gone, because its destructor may still write pending
        // changes and would bring the file back.
        QFile::remove(BookmarksManager::bookmarksFile());
    }
    // Appends a new entry to the folder and returns it for later use. It goes through the manager,
    // so each call also puts one step on the undo stack; tests that count steps must include
    // these.
    BookmarkNode* neu(BookmarkNode* eltern, BookmarkNode::Type art, const QString& titel)
    {
        auto* k = new BookmarkNode(art);
        k->title = titel;
        if (art == BookmarkNode::Bookmark) k->url = "http://" + titel.toLower() + ".example/";
        fmanager->insertBookmark(eltern, k);
        return k;
    }
    // Titles of the direct children in tree order, without descending. A separator made with an
    // empty title shows up as an empty string.
    static QStringList titel(const BookmarkNode* knoten)
    {
        QStringList liste;
        for (const BookmarkNode* k : knoten->children()) liste << k->title;
        return liste;
    }

    std::unique_ptr<BookmarksManager> fmanager;
    // Borrowed from fmanager in SetUp; not to be used once TearDown has reset the manager.
    BookmarksModel* fmodel = nullptr;
};

// Finds the first action whose text matches exactly. Submenus are not searched, and the result is
// null when nothing matches, so callers check it first.
QAction* aktion(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// The entries of the next pop-up menu; it is closed afterwards.
void lies_popup(QStringList* texte)
{
    // Polls from a timer because the caller's next step opens a menu and does not return until it
    // closes. This function must therefore run before the menu is opened, and texte must live
    // until the menu has been read. The timer outlives this call and disposes of itself.
    auto* zeitgeber = new QTimer;
    zeitgeber->setInterval(5);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, texte] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No menu yet: the next tick, 5 ms later, tries again.
        if (!menu) return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        *texte = beschreibung(menu);
        // Closing ends the menu's own event loop and lets the blocked caller go on. The entries
        // are read before this, since the menu may be gone afterwards.
        menu->close();
    });
    zeitgeber->start();
}

// Plays a complete drag and drop at pos, given in the widget's own coordinates. An invalid address
// or an empty text is left out of the data, which is how a test offers text alone. Both events are
// delivered synchronously, so the result can be checked right after the call.
void lass_fallen(QWidget* ziel, const QPoint& pos, const QUrl& url, const QString& text)
{
    // Lives on the stack: the events merely point to it, and both are handled before the function
    // returns.
    QMimeData daten;
    if (url.isValid()) daten.setUrls({url});
    if (!text.isEmpty()) daten.setText(text);
    // Qt delivers a drop to the widget that took the drag's entry.
    QDragEnterEvent eintritt(pos, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &eintritt);
    QDropEvent ereignis(pos, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ereignis);
}

}  // namespace

// With an empty tree the menu consists of the leading action and the bar folder as a submenu. In
// the descriptions "|" stands for a separator and a trailing ">" for a submenu.
TEST_F(BookmarksOberflaecheTest, MenueMitFrischemBaum)
{
    QAction hinzufuegen(QStringLiteral("Add Bookmark..."));
    BookmarksMenu menu(nullptr, fmanager.get());
    menu.setLeadingActions({&hinzufuegen});
    // Before the first opening just the leading action is there; the bookmark entries are filled
    // in when the menu opens.
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Add Bookmark..."}));
    // Opened twice, because each opening fills the menu again: entries left from the first round
    // would appear doubled in the second.
    for (int i = 0; i < 2; ++i) {
        oeffne(&menu);
        EXPECT_EQ(beschreibung(&menu), (QStringList{"Add Bookmark...", "|", "Bookmarks Bar>", "|"}));
    }
    QMenu* leiste = untermenue(&menu, QStringLiteral("Bookmarks Bar"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_FALSE(leiste->icon().isNull());
    // No limit on the entries, unlike the folder pop-ups of the toolbar, which stop at six.
    EXPECT_EQ(menu.rowLimit(), -1);
    EXPECT_EQ(menu.statusTextRole(), int(BookmarksModel::UrlTextRole));
    EXPECT_EQ(menu.separatorFlagRole(), int(BookmarksModel::SeparatorRole));
}

// The bar folder comes first as a submenu, then a separator, then the menu folder's own entries
// laid out directly in the menu.
TEST_F(BookmarksOberflaecheTest, MenueZeigtDenZweitenOrdnerUndMeldetAdressen)
{
    BookmarkNode* menue = fmanager->menuFolder();
    neu(menue, BookmarkNode::Bookmark, "Qt");
    neu(menue, BookmarkNode::Separator, "");
    BookmarkNode* ordner = neu(menue, BookmarkNode::Folder, "Viele");
    QStringList acht;
    // Eight entries exceed the six that a toolbar pop-up would show, so a limit creeping into the
    // submenus would be noticed.
    for (int i = 0; i < 8; ++i) {
        neu(ordner, BookmarkNode::Bookmark, QStringLiteral("V%1").arg(i));
        acht << QStringLiteral("V%1").arg(i);
    }
    neu(fmanager->barFolder(), BookmarkNode::Bookmark, "Leiste");

    BookmarksMenu menu(nullptr, fmanager.get());
    // Both spies sit on the top menu, so the triggers inside submenus below also prove that
    // addresses are passed up to it.
    QSignalSpy adressen(&menu, &BookmarksMenu::openUrl);
    // The signal is overloaded; this picks the variant that carries the status text.
    QSignalSpy status(&menu, qOverload<const QString&>(&ModelMenu::hovered));
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Bookmarks Bar>", "|", "Qt", "|", "Viele>"}));

    QAction* qt = aktion(&menu, QStringLiteral("Qt"));
    ASSERT_NE(qt, nullptr);
    qt->hover();
    ASSERT_EQ(status.count(), 1);
    // The status text is the address, not the title.
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("http://qt.example/"));
    qt->trigger();
    ASSERT_EQ(adressen.count(), 1);
    EXPECT_EQ(adressen.at(0).at(0).toUrl(), QUrl(QStringLiteral("http://qt.example/")));

    // A folder of the menu lists all its entries.
    QMenu* viele = untermenue(&menu, QStringLiteral("Viele"));
    ASSERT_NE(viele, nullptr);
    // Submenus are filled on opening too, so reading the entries without this step would not show
    // the folder's content.
    oeffne(viele);
    EXPECT_EQ(beschreibung(viele), acht);
    QMenu* leiste = untermenue(&menu, QStringLiteral("Bookmarks Bar"));
    oeffne(leiste);
    EXPECT_EQ(beschreibung(leiste), (QStringList{"Leiste"}));
    leiste->actions().first()->trigger();
    // The spy counts on from the earlier trigger, so this is its second entry, at position 1.
    ASSERT_EQ(adressen.count(), 2);
    EXPECT_EQ(adressen.at(1).at(0).toUrl(), QUrl(QStringLiteral("http://leiste.example/")));
}

// Without a manager there is no tree to read: opening leaves the leading action and its separator,
// and the bar submenu is absent.
TEST_F(BookmarksOberflaecheTest, MenueOhneVerwalterZeigtNurDieFestenEintraege)
{
    QAction hinzufuegen(QStringLiteral("Add Bookmark..."));
    BookmarksMenu menu(nullptr, nullptr);
    menu.setLeadingActions({&hinzufuegen});
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Add Bookmark...", "|"}));
}

// The toolbar shows the children of the bar folder; "ImMenue" lies in the menu folder and must not
// appear.
TEST_F(BookmarksOberflaecheTest, LeisteZeigtDenErstenOrdner)
{
    BookmarkNode* leiste = fmanager->barFolder();
    neu(leiste, BookmarkNode::Bookmark, "Eins");
    BookmarkNode* ordner = neu(leiste, BookmarkNode::Folder, "Ordner");
    for (int i = 0; i < 8; ++i) neu(ordner, BookmarkNode::Bookmark, QStringLiteral("O%1").arg(i));
    neu(leiste, BookmarkNode::Separator, "");
    neu(fmanager->menuFolder(), BookmarkNode::Bookmark, "ImMenue");

    BookmarksToolBar bar(fmodel);
    EXPECT_EQ(bar.windowTitle(), QStringLiteral("Bookmark"));
    EXPECT_TRUE(bar.acceptDrops());
    QStringList texte;
    for (QAction* a : bar.actions()) texte << a->text();
    // A separator entry becomes an action whose text is a row of fifty middle dots, not an empty
    // text.
    EXPECT_EQ(texte, (QStringList{"Eins", "Ordner", QString(50, QChar(0x00B7))}));

    QSignalSpy adressen(&bar, &BookmarksToolBar::openUrl);
    bar.actions().at(0)->trigger();
    ASSERT_EQ(adressen.count(), 1);
    EXPECT_EQ(adressen.at(0).at(0).toUrl(), QUrl(QStringLiteral("http://eins.example/")));

    // A folder's pop-up keeps the model menu's default budget: six entries.
    auto* knopf = qobject_cast<QToolButton*>(bar.widgetForAction(bar.actions().at(1)));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Ordner"));
    EXPECT_EQ(knopf->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QMenu* popup = knopf->menu();
    ASSERT_NE(popup, nullptr);
    // Until it is opened the pop-up holds a single action. Opening replaces it with O0 to O5, the
    // first six of the folder's eight entries.
    EXPECT_EQ(popup->actions().size(), 1);
    oeffne(popup);
    EXPECT_EQ(beschreibung(popup), (QStringList{"O0", "O1", "O2", "O3", "O4", "O5"}));
    popup->actions().at(2)->trigger();
    ASSERT_EQ(adressen.count(), 2);
    EXPECT_EQ(adressen.at(1).at(0).toUrl(), QUrl(QStringLiteral("http://o2.example/")));
    // A folder button carries no address.
    bar.actions().at(1)->trigger();
    EXPECT_EQ(adressen.count(), 2);
}

// Each change in the model rebuilds the bar. The actions follow at once, while the old folder
// buttons wait for their deferred deletion, so the button count has to be compared after a flush.
TEST_F(BookmarksOberflaecheTest, LeisteFolgtDemModellOhneAlteKnoepfeZuHaeufen)
{
    BookmarkNode* leiste = fmanager->barFolder();
    BookmarkNode* ordner = neu(leiste, BookmarkNode::Folder, "Ordner");
    neu(ordner, BookmarkNode::Bookmark, "Innen");
    BookmarksToolBar bar(fmodel);
    // Flushes buttons discarded during construction, so that the count below is a true baseline.
    // It is compared with itself later rather than with a fixed number, since a toolbar also has
    // tool buttons of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int knoepfe = bar.findChildren<QToolButton*>().size();

    BookmarkNode* zwei = neu(leiste, BookmarkNode::Bookmark, "Zwei");
    // Insertion and renaming both have to reach the bar, so the text must read "Zwo" without the
    // bar being built anew by the test.
    fmanager->setBookmarkName(zwei, QStringLiteral("Zwo"));
    QStringList texte;
    for (QAction* a : bar.actions()) texte << a->text();
    EXPECT_EQ(texte, (QStringList{"Ordner", "Zwo"}));
    fmanager->removeBookmark(zwei);
    EXPECT_EQ(bar.actions().size(), 1);
    // Without this flush the discarded buttons would still be found as children and the count
    // would come out too high.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar.findChildren<QToolButton*>().size(), knoepfe);
}

// The place of the drop decides the target: before a bookmark, into a folder, or at the end of the
// bar. Each step builds on the tree the previous one left behind.
TEST_F(BookmarksOberflaecheTest, GefalleneLinksWerdenLesezeichen)
{
    BookmarkNode* leiste = fmanager->barFolder();
    neu(leiste, BookmarkNode::Bookmark, "Eins");
    BookmarkNode* ordner = neu(leiste, BookmarkNode::Folder, "Ordner");
    neu(ordner, BookmarkNode::Bookmark, "Innen");
    neu(leiste, BookmarkNode::Bookmark, "Drei");

    BookmarksToolBar bar(fmodel);
    // Wide enough to leave an empty stretch to the right of the buttons, which the drop at x = 590
    // relies on.
    bar.resize(600, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The rebuilt bar is laid out by the event loop.
    auto mitte = [&bar](int i) {
        QApplication::processEvents();
        // Looked up anew for each drop, because an accepted drop shifts the positions: once "A" is
        // in, "Drei" moves from 2 to 3.
        return bar.actionGeometry(bar.actions().at(i)).center();
    };

    // Onto a bookmark: before it.
    lass_fallen(&bar, mitte(2), QUrl(QStringLiteral("http://a.example/")), QStringLiteral("A"));
    // Position 2 was "Drei", so "A" takes that place and "Drei" moves one further.
    EXPECT_EQ(titel(leiste), (QStringList{"Eins", "Ordner", "A", "Drei"}));
    EXPECT_EQ(leiste->children().at(2)->url, QStringLiteral("http://a.example/"));
    EXPECT_EQ(leiste->children().at(2)->type(), BookmarkNode::Bookmark);
    // Onto a folder: at its end.
    lass_fallen(&bar, mitte(1), QUrl(QStringLiteral("http://b.example/")), QStringLiteral("B"));
    EXPECT_EQ(titel(ordner), (QStringList{"Innen", "B"}));
    // Onto the empty part: at the end of the bar.
    QApplication::processEvents();
    lass_fallen(&bar, QPoint(590, 20), QUrl(QStringLiteral("http://c.example/")), QStringLiteral("C"));
    // Also shows that "B" went into the folder and not onto the bar.
    EXPECT_EQ(titel(leiste), (QStringList{"Eins", "Ordner", "A", "Drei", "C"}));
    // Text without an address is not taken.
    lass_fallen(&bar, mitte(0), QUrl(), QStringLiteral("D"));
    EXPECT_EQ(titel(leiste), (QStringList{"Eins", "Ordner", "A", "Drei", "C"}));
}

// Two buttons share a title and the drop hits the second. A lookup by title would find the first
// and give "Neu", "Gleich", "Gleich"; the expected order requires the position to be taken from
// the button itself.
TEST_F(BookmarksOberflaecheTest, GleicherTitelTrifftDenKnopfUnterDerMaus)
{
    BookmarkNode* leiste = fmanager->barFolder();
    neu(leiste, BookmarkNode::Bookmark, "Gleich");
    neu(leiste, BookmarkNode::Bookmark, "Gleich");
    BookmarksToolBar bar(fmodel);
    bar.resize(600, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    lass_fallen(&bar, bar.actionGeometry(bar.actions().at(1)).center(), QUrl(QStringLiteral("http://n.example/")),
                QStringLiteral("Neu"));
    EXPECT_EQ(titel(leiste), (QStringList{"Gleich", "Neu", "Gleich"}));
}

// The location list offers the folders of the tree and starts on the bookmarks menu. The chosen
// folder receives the new entry under the name as edited in the dialog.
TEST_F(BookmarksOberflaecheTest, HinzufuegenBietetNurOrdnerUndBeginntImMenue)
{
    BookmarkNode* ordner = neu(fmanager->menuFolder(), BookmarkNode::Folder, "Eigener");
    neu(fmanager->menuFolder(), BookmarkNode::Bookmark, "KeinOrdner");
    AddBookmarkDialog dialog(QStringLiteral("http://seite.example/"), QStringLiteral("Seite"), nullptr, fmanager.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Bookmark"));
    EXPECT_EQ(dialog.name->text(), QStringLiteral("Seite"));
    // Two top rows, the bar at 0 and the menu at 1. "Eigener" lies beneath the menu and is not
    // counted here.
    EXPECT_EQ(dialog.location->count(), 2);
    EXPECT_EQ(dialog.location->currentText(), QStringLiteral("Bookmarks Menu"));
    QAbstractItemModel* liste = dialog.location->model();
    EXPECT_EQ(liste->columnCount(), 1);
    const QModelIndex menue = liste->index(1, 0);
    // The folder has two children, but "KeinOrdner" is a bookmark and is filtered out, which
    // leaves one row.
    ASSERT_EQ(liste->rowCount(menue), 1);
    EXPECT_EQ(liste->index(0, 0, menue).data().toString(), QStringLiteral("Eigener"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    bildschirmfoto(&dialog, QStringLiteral("browser_lesezeichen_hinzufuegen.png"));

    // Into the folder chosen in the list.
    dialog.location->view()->setCurrentIndex(liste->index(0, 0, menue));
    dialog.name->setText(QStringLiteral("Umbenannt"));
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(ordner->children().size(), 1);
    EXPECT_EQ(ordner->children().at(0)->title, QStringLiteral("Umbenannt"));
    EXPECT_EQ(ordner->children().at(0)->url, QStringLiteral("http://seite.example/"));
    EXPECT_EQ(ordner->children().at(0)->type(), BookmarkNode::Bookmark);
}

// Three outcomes in a row: untouched, the dialog stores into the menu folder; with no current row,
// into the bar folder; cancelled, nowhere. Each dialog has its own block, so it is gone before the
// tree is checked.
TEST_F(BookmarksOberflaecheTest, HinzufuegenStandardMenueOhneWahlLeisteAbbruchNichts)
{
    {
        AddBookmarkDialog dialog(QStringLiteral("http://m.example/"), QStringLiteral("M"), nullptr, fmanager.get());
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(titel(fmanager->menuFolder()), (QStringList{"M"}));
    {
        AddBookmarkDialog dialog(QStringLiteral("http://l.example/"), QStringLiteral("L"), nullptr, fmanager.get());
        // An invalid index clears the row that the dialog had preselected, which sends the entry
        // to the bar folder instead of the menu.
        dialog.location->view()->setCurrentIndex(QModelIndex());
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(titel(fmanager->barFolder()), (QStringList{"L"}));
    {
        AddBookmarkDialog dialog(QStringLiteral("http://x.example/"), QStringLiteral("X"), nullptr, fmanager.get());
        dialog.buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Both lists are compared once more, as the cancelled entry could have landed in either
    // folder.
    EXPECT_EQ(titel(fmanager->menuFolder()), (QStringList{"M"}));
    EXPECT_EQ(titel(fmanager->barFolder()), (QStringList{"L"}));
}

namespace {

// The tree shows the model through the search field's filter.
QModelIndex im_baum(BookmarksDialog* dialog, const QModelIndex& index)
{
    // Takes an index of the manager's model and returns the one the tree uses. The result is
    // invalid when the filter hides the row, so entries should be mapped while they are visible.
    auto* filter = qobject_cast<QSortFilterProxyModel*>(dialog->tree->model());
    return filter ? filter->mapFromSource(index) : QModelIndex();
}

}  // namespace

// Opening an entry emits its address for a bookmark and nothing for a folder. The test also holds
// the dialog to deleting itself when closed.
TEST_F(BookmarksOberflaecheTest, DialogZeigtDenBaumUndOeffnetNurLesezeichen)
{
    BookmarkNode* menue = fmanager->menuFolder();
    neu(menue, BookmarkNode::Bookmark, "Qt");
    neu(menue, BookmarkNode::Folder, "Ordner");
    // On the heap because the dialog deletes itself on closing; the guarded pointer turns null
    // then, which the last check relies on.
    QPointer<BookmarksDialog> dialog = new BookmarksDialog(nullptr, fmanager.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bookmarks"));
    auto* filter = qobject_cast<QSortFilterProxyModel*>(dialog->tree->model());
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->sourceModel(), fmodel);
    EXPECT_EQ(dialog->tree->dragDropMode(), QAbstractItemView::InternalMove);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->tree->expandAll();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(dialog));
    bildschirmfoto(dialog, QStringLiteral("browser_lesezeichen.png"));

    QSignalSpy adressen(dialog.data(), &BookmarksDialog::openUrl);
    // Row 1 of the top level is the bookmarks menu; row 0 is the bar.
    const QModelIndex menue_index = im_baum(dialog, fmodel->index(1, 0));
    dialog->tree->setCurrentIndex(menue_index);
    // Emitted directly, since it depends on the platform's style whether a single or a double
    // click activates a row. The current index is set beforehand so that it agrees with the
    // signal.
    emit dialog->tree->activated(menue_index);
    EXPECT_EQ(adressen.count(), 0);
    const QModelIndex qt = im_baum(dialog, fmodel->index(0, 0, fmodel->index(1, 0)));
    dialog->tree->setCurrentIndex(qt);
    emit dialog->tree->activated(qt);
    ASSERT_EQ(adressen.count(), 1);
    EXPECT_EQ(adressen.at(0).at(0).toUrl(), QUrl(QStringLiteral("http://qt.example/")));

    dialog->close();
    // Closing merely schedules the deletion; it has to be carried out before the pointer can be
    // seen to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

// Removing in the dialog goes through the manager's undo stack, and the two standard folders
// withstand the button.
TEST_F(BookmarksOberflaecheTest, DialogEntferntUeberDenVerwalter)
{
    BookmarkNode* menue = fmanager->menuFolder();
    neu(menue, BookmarkNode::Bookmark, "A");
    neu(menue, BookmarkNode::Bookmark, "B");
    auto* dialog = new BookmarksDialog(nullptr, fmanager.get());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QModelIndex menue_index = im_baum(dialog, fmodel->index(1, 0));
    dialog->tree->setCurrentIndex(im_baum(dialog, fmodel->index(0, 0, fmodel->index(1, 0))));
    dialog->removeButton->click();
    EXPECT_EQ(titel(menue), (QStringList{"B"}));
    // Two insertions by neu plus the one removal, so the dialog must add exactly one step.
    EXPECT_EQ(fmanager->undoStack()->count(), 3);
    // The standard folders stay.
    dialog->tree->setCurrentIndex(menue_index);
    dialog->removeButton->click();
    EXPECT_EQ(fmodel->rowCount(), 2);
    dialog->close();
}

// A bookmark offers opening and deleting; a standard folder and the empty area below the rows
// offer deleting alone.
TEST_F(BookmarksOberflaecheTest, KontextmenueJeNachZeile)
{
    BookmarkNode* menue = fmanager->menuFolder();
    neu(menue, BookmarkNode::Bookmark, "Qt");
    auto* dialog = new BookmarksDialog(nullptr, fmanager.get());
    // Tall enough for free space below the three visible rows, which the last case needs.
    dialog->resize(758, 450);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // The bookmark's row has to be visible: a row inside a collapsed folder has an empty
    // rectangle, and its centre would hit something else.
    dialog->tree->expandAll();
    const QModelIndex qt = im_baum(dialog, fmodel->index(0, 0, fmodel->index(1, 0)));
    struct Fall {
        QPoint pos;
        QStringList erwartet;
    };
    // All positions are in the coordinates of the tree's viewport, as the context menu signal
    // expects them.
    const Fall faelle[] = {
        {dialog->tree->visualRect(qt).center(), {"Open", "|", "Delete"}},
        {dialog->tree->visualRect(im_baum(dialog, fmodel->index(0, 0))).center(), {"Delete"}},
        {QPoint(5, dialog->tree->viewport()->height() - 5), {"Delete"}},
    };
    for (const Fall& f : faelle) {
        QStringList texte;
        // Has to be set up before the signal, because the menu runs inside the emission and would
        // otherwise wait for a user.
        lies_popup(&texte);
        emit dialog->tree->customContextMenuRequested(f.pos);
        EXPECT_EQ(texte, f.erwartet) << f.pos.x() << "," << f.pos.y();
    }
    dialog->close();
}

// First the search, then the new folder, whose place depends on the current entry. The search is
// cleared in between, since hidden rows could not be mapped to the tree.
TEST_F(BookmarksOberflaecheTest, DialogSuchtUndLegtOrdnerAn)
{
    BookmarkNode* menue = fmanager->menuFolder();
    neu(menue, BookmarkNode::Bookmark, "Qt");
    BookmarkNode* ordner = neu(menue, BookmarkNode::Folder, "Ordner");
    neu(ordner, BookmarkNode::Bookmark, "Netzbetreiber");
    auto* dialog = new BookmarksDialog(nullptr, fmanager.get());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QAbstractItemModel* baum = dialog->tree->model();

    // A match deep in a folder keeps its folders; the rest is hidden.
    dialog->search->gib_lineedit()->setText(QStringLiteral("netzbet"));
    // The text matches "Netzbetreiber" regardless of case, two levels down. Only the menu folder
    // and "Ordner" lead there, so the bar and "Qt" disappear.
    ASSERT_EQ(baum->rowCount(), 1);
    const QModelIndex m = baum->index(0, 0);
    ASSERT_EQ(baum->rowCount(m), 1);
    EXPECT_EQ(baum->index(0, 0, m).data().toString(), QStringLiteral("Ordner"));
    dialog->search->gib_lineedit()->clear();
    EXPECT_EQ(baum->rowCount(), 2);

    // In the current entry's folder, then in the folder itself; without a
    // current entry in the bookmarks menu.
    struct Fall {
        QModelIndex aktuell;
        BookmarkNode* ziel;
    };
    const Fall faelle[] = {
        {im_baum(dialog, fmodel->indexForNode(menue->children().at(0))), menue},
        {im_baum(dialog, fmodel->indexForNode(ordner)), ordner},
        {QModelIndex(), menue},
    };
    for (const Fall& f : faelle) {
        // Counted for each case, because the menu folder is the target twice and has grown by the
        // second time.
        const int vorher = f.ziel->children().size();
        // Set explicitly each time, even to an invalid index: the previous click left its new
        // folder current, and the next one would be created inside it.
        dialog->tree->setCurrentIndex(f.aktuell);
        dialog->addFolderButton->click();
        ASSERT_EQ(f.ziel->children().size(), vorher + 1);
        BookmarkNode* neuer = f.ziel->children().last();
        EXPECT_EQ(neuer->type(), BookmarkNode::Folder);
        EXPECT_EQ(neuer->title, QStringLiteral("New Folder"));
        // The new folder becomes the current entry in the tree.
        EXPECT_EQ(dialog->tree->currentIndex(), im_baum(dialog, fmodel->indexForNode(neuer)));
    }
    // One undo step each.
    fmanager->undoStack()->undo();
    // The menu began with "Qt" and "Ordner" and gained one folder each from the first and third
    // case. Undoing the last step takes it from four back to three.
    EXPECT_EQ(menue->children().size(), 3);
    dialog->close();
}
