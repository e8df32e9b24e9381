// Numbers of leaf entries below the grouping entries of the component tree
// of the client: item types 0 to 3 are grouping levels from the top down, 4
// the leaves; in display mode 0 the items of type 3 are the leaves and type
// 4 is not counted, in mode 3 a top group counts its level-2 items. The
// numbers go into column 1; an entry with nothing below keeps its text.
#pragma once

class QTreeWidget;

void aktualisiere_anzahlen(QTreeWidget& baum, int modus);
