/*
 * Shows networks or faults, depending on fArt, as a tree of year, operator and network with the
 * number of records per group. The map fItems leads from a path to its group or network item,
 * while a record leads to its own item through flistviewitem. Loading builds the whole tree from
 * the sorted collection; inserting and removing change single branches and create or delete groups
 * as needed. Items deleted in any way leave the map through the model's signals, so the map holds
 * no dangling pointers, and the counts are worked out anew after each change.
 */
#include "fernwaerme/navigation/cfwkomponentenbaum.h"

#include "fernwaerme/navigation/cfwlistviewitem.h"

#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "sektor/sektor_dienste.h"

#include "sektor/csektorstart.h"

#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <vector>

namespace {

// Null for a null record, for one without an item and for one linked to an item of another class.
CFWListViewItem* item_von(CFWItemInterface* datensatz)
{
    return datensatz ? dynamic_cast<CFWListViewItem*>(datensatz->flistviewitem) : nullptr;
}

QString jahrtext(uint32_t jahr) { return QStringLiteral("%1").arg(jahr); }

}  // namespace

// ---- Baumpfad

bool Baumpfad::operator<(const Baumpfad& b) const
{
    // The year weighs most, then the operator, then the network, so all paths of one group are
    // neighbours in a sorted map. The walk in lade_baum depends on this.
    if (jahr != b.jahr) return jahr < b.jahr;
    if (QString(betreiber) != QString(b.betreiber)) return QString::compare(betreiber, b.betreiber) < 0;
    return QString::compare(netz, b.netz) < 0;
}

bool Baumpfad::operator==(const Baumpfad& b) const
{
    return jahr == b.jahr && QString(betreiber) == QString(b.betreiber) && QString(netz) == QString(b.netz);
}

// ---- CFWKomponentenbaum

CFWKomponentenbaum::CFWKomponentenbaum(CFWDockAuswahl* dock, const char*, int art)
    : QTreeWidget(nullptr), fArt(art), fDock(dock)
{
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this, &CFWKomponentenbaum::slot_tabelle_gewaehlt);
    // Items removed by anyone (clear() included) leave the map.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { fItems.clear(); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFWKomponentenbaum::vergiss_zeilen);
}

CFWKomponentenbaum::~CFWKomponentenbaum()
{
    // The base class destructor still tears down the model after fItems is gone; without the
    // disconnect its signals could reach the destroyed map.
    fItems.clear();
    disconnect(model(), nullptr, this, nullptr);
}

QString CFWKomponentenbaum::gib_spaltenschluessel(int spalte) const
{
    // Header sections count from 0, the keys from 1: section 0 uses the key of column 1.
    return gib_sektor_spaltenschluessel("Fernwaerme", fArt == netze, spalte + 1);
}

void CFWKomponentenbaum::setze_kopfzeile(const QStringList& beschriftungen)
{
    setHeaderLabels(beschriftungen);
    // The widths are applied before the first connect, so they are not written back as if the user
    // had dragged them. The unique connection keeps a second call from saving each change twice.
    setze_sektor_spaltenbreiten(header(), header()->count(), [this](int i) { return gib_spaltenschluessel(i); });
    connect(header(), &QHeaderView::sectionResized, this, &CFWKomponentenbaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CFWKomponentenbaum::slot_aktualisiere_Spaltenbreite(int aspalte, int, int aneueBreite)
{
    merke_sektor_spaltenbreite(gib_spaltenschluessel(aspalte), aneueBreite);
}

QTreeWidgetItem* CFWKomponentenbaum::gib_item(const Baumpfad& pfad) const
{
    const auto it = fItems.find(pfad);
    return it == fItems.end() ? nullptr : it->second;
}

// The record must not be null. A fault is filed under the name of its network, or under the
// network number of its key when there is no network or no name; networks of equal name under one
// operator and year share a group. The path is worked out afresh each time, so entferne finds the
// group only if key and name are the same as at insertion.
Baumpfad CFWKomponentenbaum::gib_pfad(CFWItemInterface* datensatz) const
{
    const CFWSchluessel& s = datensatz->gib_schluessel();
    Baumpfad pfad{static_cast<uint32_t>(s.gib_wert()), s.gib_text(), s.gib_text2()};
    if (auto* stoerung = dynamic_cast<CFWStoerung*>(datensatz))
        if (CFWNetz* netz = stoerung->gib_netz())
            if (!netz->gib_netzname().isEmpty()) pfad.netz = netz->gib_netzname();
    return pfad;
}

QTreeWidgetItem* CFWKomponentenbaum::neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ,
                                                 const Baumpfad& pfad)
{
    QTreeWidgetItem* item = eltern ? new CQTreeWidgetItem(eltern, CQString(text), typ)
                                   : new CQTreeWidgetItem(this, CQString(text), typ);
    fItems[pfad] = item;
    return item;
}

void CFWKomponentenbaum::vergiss(QTreeWidgetItem* item)
{
    if (!item) return;
    // The map is ordered by path, not by item, so it is searched completely and every entry
    // pointing to the item goes. The recursion does the same for the children, which vanish
    // together with their parent.
    for (auto it = fItems.begin(); it != fItems.end();) it = it->second == item ? fItems.erase(it) : std::next(it);
    for (int i = 0; i < item->childCount(); ++i) vergiss(item->child(i));
}

void CFWKomponentenbaum::vergiss_zeilen(const QModelIndex& eltern, int erste, int letzte)
{
    if (fItems.empty()) return;
    // An invalid parent index stands for the top level, where the year groups hang.
    QTreeWidgetItem* oben = eltern.isValid() ? itemFromIndex(eltern) : invisibleRootItem();
    if (!oben) return;
    for (int i = erste; i <= letzte && i < oben->childCount(); ++i) vergiss(oben->child(i));
}

void CFWKomponentenbaum::leere()
{
    clear();
    fItems.clear();
}

void CFWKomponentenbaum::lade_baum()
{
    leere();
    const bool nach_name = ist_nbname_im_baum();
    // The map sorts the groups, while records with the same path keep the order of their
    // collection.
    std::map<Baumpfad, std::vector<CFWItemInterface*>> gruppen;
    if (fArt == netze) {
        for (CFWNetz* netz : CFWNetze::gib_netzliste())
            if (netz) gruppen[gib_pfad(netz)].push_back(netz);
    } else {
        for (CFWStoerung* stoerung : CFWStoerung::gib_stoerungsliste())
            if (stoerung) gruppen[gib_pfad(stoerung)].push_back(stoerung);
    }

    QTreeWidgetItem* jahr_gruppe = nullptr;
    QTreeWidgetItem* betreiber_gruppe = nullptr;
    QTreeWidgetItem* netz_gruppe = nullptr;
    Baumpfad aktuell;
    // Sorting while inserting would reorder the siblings under the walk.
    setSortingEnabled(false);
    // Opens a new group wherever a part of the path changes. In the fault tree, 2023/A/N1,
    // 2023/A/N2 and 2024/A/N1 give year 2023 with operator A and two networks, then year 2024 with
    // an operator A and network N1 of its own.
    for (const auto& [pfad, datensaetze] : gruppen) {
        if (!jahr_gruppe || pfad.jahr != aktuell.jahr) {
            aktuell = pfad.jahrpfad();
            jahr_gruppe = neue_gruppe(nullptr, jahrtext(pfad.jahr), typ_jahr, aktuell);
            // Clearing the lower groups forces new ones under the new year, even when the operator
            // is the same as before.
            betreiber_gruppe = nullptr;
            netz_gruppe = nullptr;
        }
        if (!betreiber_gruppe || QString(pfad.betreiber) != QString(aktuell.betreiber)) {
            aktuell = pfad.betreiberpfad();
            // Only the label changes to the name; the path keeps the operator number, so lookups
            // work with either display.
            const QString text = nach_name ? QString(CFWNetze::gib_netzbetreibername(pfad.betreiber))
                                           : QString(pfad.betreiber);
            betreiber_gruppe = neue_gruppe(jahr_gruppe, text, typ_betreiber, aktuell);
            netz_gruppe = nullptr;
        }
        if (fArt == stoerungen) {
            if (!netz_gruppe || QString(pfad.netz) != QString(aktuell.netz)) {
                aktuell.netz = pfad.netz;
                netz_gruppe = neue_gruppe(betreiber_gruppe, pfad.netz, typ_netz, pfad);
            }
            // Faults get no map entry, since several share the path of their network group; they
            // are found through their record.
            for (CFWItemInterface* d : datensaetze) new CFWListViewItem(netz_gruppe, d->gib_nummer(), d, typ_stoerung);
        } else {
            for (CFWItemInterface* d : datensaetze)
                fItems[Baumpfad{aktuell.jahr, aktuell.betreiber, d->gib_nummer()}] =
                    new CFWListViewItem(betreiber_gruppe, d->gib_nummer(), d, typ_netz);
        }
    }
    setSortingEnabled(true);
    aktualisiere_anzahl();
    viewport()->update();
}

void CFWKomponentenbaum::fuege_ein(CFWItemInterface* datensatz, bool zaehlen)
{
    if (!datensatz) return;
    const Baumpfad pfad = gib_pfad(datensatz);
    // Searches from the most specific path upwards and creates what is missing from the year down.
    // A hit is the network group in the fault tree, but an existing network item in the network
    // tree.
    QTreeWidgetItem* eltern = gib_item(pfad);
    if (!eltern) {
        QTreeWidgetItem* betreiber = gib_item(pfad.betreiberpfad());
        if (!betreiber) {
            QTreeWidgetItem* jahr = gib_item(pfad.jahrpfad());
            if (!jahr) jahr = neue_gruppe(nullptr, jahrtext(pfad.jahr), typ_jahr, pfad.jahrpfad());
            betreiber = neue_gruppe(jahr, pfad.betreiber, typ_betreiber, pfad.betreiberpfad());
        }
        eltern = fArt == stoerungen ? neue_gruppe(betreiber, pfad.netz, typ_netz, pfad) : betreiber;
    }
    if (fArt == stoerungen) {
        new CFWListViewItem(eltern, datensatz->gib_nummer(), datensatz, typ_stoerung);
    } else {
        // A network item registered under the path is a sibling, not a parent.
        if (eltern->type() == typ_netz && eltern->parent()) eltern = eltern->parent();
        // A second network with the same path gets its own item, and the map then points to the
        // newer one.
        fItems[pfad] = new CFWListViewItem(eltern, datensatz->gib_nummer(), datensatz, typ_netz);
    }
    // With false the counts stay as they are; after a series of inserts, one call of
    // aktualisiere_anzahl brings them up to date.
    if (zaehlen) aktualisiere_anzahl();
}

void CFWKomponentenbaum::entferne(CFWItemInterface* datensatz)
{
    if (!datensatz) return;
    if (!datensatz->flistviewitem) {
        CQCat::gib_instanz()->error(CQString(QCoreApplication::translate("CFWKomponentenbaum", "Item nicht verkunepft")));
        return;
    }
    // Deleting the item drops its map entries (rowsAboutToBeRemoved).
    if (CFWListViewItem* item = item_von(datensatz)) delete item;
    const Baumpfad pfad = gib_pfad(datensatz);
    // True when the group is gone (or was never registered).
    const auto leer_weg = [this](const Baumpfad& p) {
        QTreeWidgetItem* gruppe = gib_item(p);
        if (!gruppe || gruppe->childCount() > 0) return false;
        delete gruppe;
        return true;
    };
    // Climbs from the innermost group and stops at the first one that still has children or is not
    // registered. If the last fault of a network goes but its operator has another network, only
    // the network group is deleted. In the network tree the climb starts at the operator, as the
    // network was the item itself.
    bool weiter = true;
    if (fArt == stoerungen) weiter = leer_weg(pfad);
    if (weiter && leer_weg(pfad.betreiberpfad())) leer_weg(pfad.jahrpfad());
    // Clears the link so that a further call for this record ends in the error branch above and
    // not at a deleted item.
    datensatz->flistviewitem = nullptr;
    aktualisiere_anzahl();
}

void CFWKomponentenbaum::waehle_naechstes(CFWItemInterface* datensatz)
{
    if (!datensatz) return;
    const Baumpfad pfad = gib_pfad(datensatz);
    // Takes the closest registered level: the full path, else the operator, else the year. If none
    // exists, the current item stays.
    QTreeWidgetItem* item = gib_item(pfad);
    if (!item) item = gib_item(pfad.betreiberpfad());
    if (!item) item = gib_item(pfad.jahrpfad());
    if (item) setCurrentItem(item, 1);
}

void CFWKomponentenbaum::markiere(CFWItemInterface* datensatz)
{
    if (item_von(datensatz)) markiere(datensatz, true);
}

void CFWKomponentenbaum::markiere(CFWItemInterface* datensatz, bool auswaehlen)
{
    CFWListViewItem* item = item_von(datensatz);
    // The record may be linked to an item of another tree, which must not be made current here.
    if (!item || item->treeWidget() != this) return;
    for (QTreeWidgetItem* gewaehlt : selectedItems()) gewaehlt->setSelected(false);
    if (!auswaehlen) return;
    // The group is made current first and the item last, so the item is the one that remains
    // current.
    if (QTreeWidgetItem* gruppe = gib_item(gib_pfad(datensatz))) setCurrentItem(gruppe, 1);
    setCurrentItem(item);
    item->setSelected(true);
}

void CFWKomponentenbaum::aktualisiere_anzahl()
{
    if (topLevelItemCount() == 0) return;
    int i = 0;
    int j = 0;
    int k = 0;
    QTreeWidgetItem* jahr = nullptr;
    QTreeWidgetItem* betreiber = nullptr;
    QTreeWidgetItem* netz = nullptr;
    const auto schreibe = [](QTreeWidgetItem* gruppe, int anzahl) {
        if (gruppe) gruppe->setText(1, QStringLiteral("%1").arg(anzahl));
    };
    // The iterator visits a group before its children, so a count is complete when the next group
    // of that level appears, and the last ones are written after the loop. With operator A holding
    // two faults and B one, reaching B writes 2 for A; the end writes 3 for the year and 1 for B.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem* item = *it;
        switch (item->type()) {
        case typ_jahr:
            if (i > 0) {
                schreibe(jahr, i);
                schreibe(betreiber, j);
                i = 0;
                j = 0;
            }
            jahr = item;
            break;
        case typ_betreiber:
            if (j > 0) {
                schreibe(betreiber, j);
                j = 0;
            }
            betreiber = item;
            break;
        case typ_netz:
            // typ_netz is a group in the fault tree but the counted record itself in the network
            // tree.
            if (fArt == stoerungen) {
                if (k > 0) {
                    schreibe(netz, k);
                    k = 0;
                }
                netz = item;
            } else {
                ++i;
                ++j;
                ++k;
            }
            break;
        case typ_stoerung:
            if (fArt == stoerungen) {
                ++i;
                ++j;
                ++k;
            }
            break;
        default:
            break;
        }
    }
    if (i > 0) schreibe(jahr, i);
    if (j > 0) schreibe(betreiber, j);
    if (fArt == stoerungen && k > 0) schreibe(netz, k);
}

void CFWKomponentenbaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    // Group items are of another class and give null, so activating a year or operator opens
    // nothing.
    auto* item = dynamic_cast<CFWListViewItem*>(aitem);
    CUX_FW* modul = CUX_FW::gib_instanz();
    if (!item || !modul) return;
    if (CFWNetz* netz = item->gib_netz())
        modul->oeffne_netz(netz, false);
    else if (CFWStoerung* stoerung = item->gib_stoerung())
        modul->oeffne_stoerung(stoerung, false);
}
