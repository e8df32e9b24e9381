/*
 * Fills a menu from an item model each time it is about to open. aboutToShow discards the old
 * entries and calls fillMenu for the root; items that have children become empty submenus, which
 * run the same slot on their first opening and are filled then. The model index kept in each
 * action's data ties the parts together: it tells aboutToShow which folder to fill, and triggered
 * and hovered which item to report.
 */
#include "browser/modelmenu.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QIcon>

namespace {

QIcon icon_von(const QModelIndex& index)
{
    const QVariant wert = index.data(Qt::DecorationRole);
    return wert.canConvert<QIcon>() ? qvariant_cast<QIcon>(wert) : QIcon();
}

QModelIndex index_von(const QAction* action)
{
    // A null action, or one whose data holds no index, gives an invalid index, which the callers
    // take as nothing to report.
    const QVariant wert = action ? action->data() : QVariant();
    return wert.canConvert<QModelIndex>() ? qvariant_cast<QModelIndex>(wert) : QModelIndex();
}

}  // namespace

ModelMenu::ModelMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::aboutToShow, this, &ModelMenu::aboutToShow);
}

void ModelMenu::setSourceModel(QAbstractItemModel* model) { fmodel = model; }
QAbstractItemModel* ModelMenu::sourceModel() const { return fmodel; }
void ModelMenu::setRowLimit(int limit) { frow_limit = limit; }
int ModelMenu::rowLimit() const { return frow_limit; }
void ModelMenu::setSeparatorAfter(int rows) { fseparator_after = rows; }
int ModelMenu::separatorAfter() const { return fseparator_after; }
void ModelMenu::setRootItem(const QModelIndex& index) { froot = index; }
QModelIndex ModelMenu::rootItem() const { return froot; }
void ModelMenu::setStatusTextRole(int role) { fstatus_text_role = role; }
int ModelMenu::statusTextRole() const { return fstatus_text_role; }
void ModelMenu::setSeparatorFlagRole(int role) { fseparator_flag_role = role; }
int ModelMenu::separatorFlagRole() const { return fseparator_flag_role; }

bool ModelMenu::beforeFill() { return false; }
void ModelMenu::afterFill() {}

void ModelMenu::aboutToShow()
{
    // The slot serves this menu and its submenus: a sender whose action carries an index is a
    // submenu to fill, otherwise the whole menu is rebuilt.
    if (auto* untermenue = qobject_cast<QMenu*>(sender())) {
        const QVariant wert = untermenue->menuAction()->data();
        if (wert.canConvert<QModelIndex>()) {
            fillMenu(qvariant_cast<QModelIndex>(wert), -1, untermenue, untermenue);
            // Filled once only; with the connection left in place, each further opening would
            // append the rows again.
            disconnect(untermenue, &QMenu::aboutToShow, this, &ModelMenu::aboutToShow);
            return;
        }
    }
    clear();
    entferne_untermenues();
    if (beforeFill()) addSeparator();
    int budget = frow_limit;
    if (budget != -1) budget += fseparator_after;
    if (fmodel) fillMenu(froot, budget, this, this);
    afterFill();
}

void ModelMenu::entferne_untermenues()
{
    // Their entries belong to this menu but are shown in the submenu only.
    for (const QPointer<QMenu>& untermenue : funtermenues) {
        if (!untermenue) continue;
        // clear() on this menu does not reach these actions, as they are shown in the submenu.
        // actions() returns a list of its own, so deleting an entry does not upset the loop.
        for (QAction* action : untermenue->actions())
            if (action->parent() == this) delete action;
        delete untermenue.data();
    }
    funtermenues.clear();
}

void ModelMenu::fillMenu(const QModelIndex& parent, int budget, QMenu* parent_menu, QMenu* menu)
{
    if (!menu) {
        // Nested submenus too are children of this menu, not of parent_menu, so funtermenues must
        // list each one for removal.
        auto* untermenue = new QMenu(parent.data().toString(), this);
        untermenue->setIcon(icon_von(parent));
        parent_menu->addMenu(untermenue);
        untermenue->menuAction()->setData(QVariant::fromValue(QModelIndex(parent)));
        connect(untermenue, &QMenu::aboutToShow, this, &ModelMenu::aboutToShow);
        funtermenues.append(untermenue);
        return;
    }
    if (!fmodel) return;

    int ende = fmodel->rowCount(parent);
    if (budget != -1) ende = qMin(budget, ende);

    // The top level is filled anew on each opening; without UniqueConnection one click would then
    // emit activated several times.
    connect(menu, &QMenu::triggered, this, qOverload<QAction*>(&ModelMenu::triggered), Qt::UniqueConnection);
    connect(menu, &QMenu::hovered, this, qOverload<QAction*>(&ModelMenu::hovered), Qt::UniqueConnection);

    for (int i = 0; i < ende; ++i) {
        const QModelIndex index = fmodel->index(i, 0, parent);
        if (fmodel->hasChildren(index))
            fillMenu(index, -1, menu);
        else if (fseparator_flag_role != 0 && index.data(fseparator_flag_role).toBool())
            menu->addSeparator();
        else
            menu->addAction(actionForIndex(index));
        // With a value of 3 the separator follows the row i = 2; -1 never matches, since i + 1
        // starts at 1.
        if (menu == this && i + 1 == fseparator_after) addSeparator();
    }
}

QAction* ModelMenu::actionForIndex(const QModelIndex& index)
{
    QAction* action = elidedAction(icon_von(index), index.data().toString(), this);
    action->setData(QVariant::fromValue(index));
    return action;
}

QAction* ModelMenu::elidedAction(const QIcon& icon, const QString& text, QObject* parent)
{
    // Measured once, on first use, as the width of 30 letters m.
    if (felide_width == -1) felide_width = QFontMetrics(font()).horizontalAdvance(QLatin1Char('m')) * 30;
    const QString gekuerzt = QFontMetrics(font()).elidedText(text, Qt::ElideMiddle, felide_width);
    return new QAction(icon, gekuerzt, parent);
}

// Qt passes an entry's triggered and hovered on to the menus above it as
// well; only the menu that shows the entry reports it.
void ModelMenu::triggered(QAction* action)
{
    auto* menu = qobject_cast<QMenu*>(sender());
    if (menu && !menu->actions().contains(action)) return;
    const QModelIndex index = index_von(action);
    if (index.isValid()) emit activated(index);
}

void ModelMenu::hovered(QAction* action)
{
    auto* menu = qobject_cast<QMenu*>(sender());
    if (menu && !menu->actions().contains(action)) return;
    const QModelIndex index = index_von(action);
    if (!index.isValid()) return;
    const QString text = index.data(fstatus_text_role).toString();
    if (!text.isEmpty()) emit hovered(text);
}
