// One pre-order pass over the tree with a counter and the latest item per
// grouping level; a level's number is written when the next item of that
// level or of a level above starts, and for the last groups at the end.
#include "zevav/model/komponentenbaum_anzahlen.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <array>

namespace {

void schreibe(QTreeWidgetItem* item, int anzahl)
{
    if (item && anzahl != 0) item->setText(1, QStringLiteral("%1").arg(anzahl));
}

}  // namespace

void aktualisiere_anzahlen(QTreeWidget& baum, int modus)
{
    if (baum.topLevelItemCount() == 0) return;
    std::array<int, 4> anzahl{0, 0, 0, 0};
    QTreeWidgetItem* erstes = baum.topLevelItem(0);
    std::array<QTreeWidgetItem*, 4> letztes{erstes, erstes, erstes, erstes};
    const auto alle_zaehlen = [&anzahl] {
        for (int& a : anzahl) ++a;
    };
    for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
        QTreeWidgetItem* item = *it;
        switch (item->type()) {
        case 0:
            if (anzahl[0] != 0) {
                for (int ebene = 0; ebene < 3; ++ebene) schreibe(letztes[ebene], anzahl[ebene]);
                if (modus == 1) schreibe(letztes[3], anzahl[3]);
                anzahl = {0, 0, 0, 0};
            }
            letztes[0] = item;
            break;
        case 1:
            if (anzahl[1] != 0) {
                schreibe(letztes[1], anzahl[1]);
                schreibe(letztes[2], anzahl[2]);
                anzahl[1] = anzahl[2] = 0;
            }
            letztes[1] = item;
            break;
        case 2:
            if (anzahl[2] != 0) {
                schreibe(letztes[2], anzahl[2]);
                anzahl[2] = 0;
            }
            letztes[2] = item;
            if (modus == 3) ++anzahl[0];
            break;
        case 3:
            if (anzahl[3] != 0 && modus != 0) {
                schreibe(letztes[3], anzahl[3]);
                anzahl[3] = 0;
            }
            letztes[3] = item;
            if (modus == 0) alle_zaehlen();
            break;
        case 4:
            if (modus != 0) alle_zaehlen();
            break;
        default: break;
        }
    }
    for (int ebene = 0; ebene < 3; ++ebene) schreibe(letztes[ebene], anzahl[ebene]);
    if (modus != 0) schreibe(letztes[3], anzahl[3]);
}
