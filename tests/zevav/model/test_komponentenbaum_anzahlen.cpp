/*
 * Checks the leaf counts that aktualisiere_anzahlen writes into column 1 of a component tree. Each
 * case builds a tree from a flat list of depth, type and name, runs the update in place and
 * compares the rewritten texts by item name. Column 1 starts as "alt", so a group missing from the
 * expected map is one the update must leave alone.
 */
#include "zevav/model/komponentenbaum_anzahlen.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// An entry of the tree: depth, item type, name; column 1 starts as "alt".
struct Eintrag {
    int tiefe;
    int typ;
    const char* name;
};

void fuelle(QTreeWidget& baum, const std::vector<Eintrag>& eintraege)
{
    std::vector<QTreeWidgetItem*> eltern;
    for (const Eintrag& e : eintraege) {
        // Cuts the path back to the ancestors of the new item: after "b1" at depth 4, an entry at
        // depth 0 empties it. Depth may grow by only one per entry, since a larger step would pad
        // the path with null parents.
        eltern.resize(static_cast<size_t>(e.tiefe));
        QTreeWidgetItem* item = e.tiefe == 0 ? new QTreeWidgetItem(&baum, e.typ)
                                             : new QTreeWidgetItem(eltern.back(), e.typ);
        item->setText(0, e.name);
        item->setText(1, "alt");
        eltern.push_back(item);
    }
}

// Column 1 of every named item that no longer says "alt".
std::map<std::string, std::string> anzahlen(QTreeWidget& baum)
{
    // Keyed by name, so names must be unique within one tree; a repeated name would overwrite the
    // earlier count.
    std::map<std::string, std::string> ergebnis;
    for (QTreeWidgetItemIterator it(&baum); *it; ++it)
        if ((*it)->text(1) != "alt") ergebnis[(*it)->text(0).toStdString()] = (*it)->text(1).toStdString();
    return ergebnis;
}

// Two top groups: the first with two level-2 groups, the second of them
// with a level-3 group and one leaf; the second with one level-2 group.
const std::vector<Eintrag> zwei_gruppen = {{0, 0, "A"}, {1, 1, "A1"}, {2, 2, "A11"}, {2, 2, "A12"}, {3, 3, "A121"},
                                           {4, 4, "b1"}, {0, 0, "B"},  {1, 1, "B1"},  {2, 2, "B11"}};

TEST(KomponentenbaumAnzahlen, CountsPerDisplayMode)
{
    struct Fall {
        const char* was;
        int modus;
        std::vector<Eintrag> baum;
        std::map<std::string, std::string> erwartet;
    };
    // In mode 3 the top group adds its level-2 groups to the leaves: "A" has "A11", "A12" and the
    // leaf "b1", giving 3, and "B" has only "B11", giving 1. In mode 1 the same tree gives "A" 1
    // and leaves "B" unwritten, because only leaves count.
    const Fall faelle[] = {
        {"mode 1: one group per level, three leaves",
         1,
         {{0, 0, "A"}, {1, 1, "A1"}, {2, 2, "A11"}, {3, 3, "A111"}, {4, 4, "b1"}, {4, 4, "b2"}, {4, 4, "b3"}},
         {{"A", "3"}, {"A1", "3"}, {"A11", "3"}, {"A111", "3"}}},
        {"mode 1: two level-3 groups",
         1,
         {{0, 0, "A"},
          {1, 1, "A1"},
          {2, 2, "A11"},
          {3, 3, "A111"},
          {4, 4, "b1"},
          {4, 4, "b2"},
          {3, 3, "A112"},
          {4, 4, "b3"}},
         {{"A", "3"}, {"A1", "3"}, {"A11", "3"}, {"A111", "2"}, {"A112", "1"}}},
        {"mode 1: level 3 written at the change of top group",
         1,
         zwei_gruppen,
         {{"A", "1"}, {"A1", "1"}, {"A12", "1"}, {"A121", "1"}}},
        {"mode 3: level-2 groups count for the top group, level 3 dropped at the change",
         3,
         zwei_gruppen,
         {{"A", "3"}, {"A1", "1"}, {"A12", "1"}, {"B", "1"}}},
        {"mode 0: type 3 are the leaves, type 4 ignored",
         0,
         {{0, 0, "A"}, {1, 1, "A1"}, {2, 2, "A11"}, {3, 3, "c1"}, {4, 4, "b1"}, {3, 3, "c2"}, {1, 1, "A2"},
          {2, 2, "A21"}, {3, 3, "c3"}},
         {{"A", "3"}, {"A1", "2"}, {"A11", "2"}, {"A2", "1"}, {"A21", "1"}}},
        {"groups without leaves keep their text", 1, {{0, 0, "A"}, {1, 1, "A1"}, {2, 2, "A11"}}, {}},
    };
    for (const Fall& f : faelle) {
        QTreeWidget baum;
        baum.setColumnCount(2);
        fuelle(baum, f.baum);
        aktualisiere_anzahlen(baum, f.modus);
        EXPECT_EQ(anzahlen(baum), f.erwartet) << f.was;
        // Column 0 holds the names and must not be emptied by the update.
        for (QTreeWidgetItemIterator it(&baum); *it; ++it) EXPECT_FALSE((*it)->text(0).isEmpty()) << f.was;
    }
}

TEST(KomponentenbaumAnzahlen, EmptyTreeIsLeftAlone)
{
    // There is no first item to start from; the call has to return without adding one.
    QTreeWidget baum;
    aktualisiere_anzahlen(baum, 1);
    EXPECT_EQ(baum.topLevelItemCount(), 0);
}

}  // namespace
