/*
 * Shows either networks (mode 0) or faults (mode 1) grouped by year and operator, with a further
 * network level for faults. The map fitems leads from a group key to its item. fuelle_baum
 * rebuilds everything from the collections, while fuege_ein and entferne change one record and
 * create or remove the groups around it. Since the map holds plain pointers, an item must leave it
 * before being deleted. Counts are recomputed by walking the finished tree, and activating a leaf
 * opens the record's window.
 */
#include "wasser/navigation/cwasserkomponentenbaum.h"

#include "wasser/navigation/cwasserlistviewitem.h"

#include "wasser/cux_wasser.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "sektor/csektorstart.h"
#include "sektor/sektor_dienste.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <vector>

namespace {

// The network text of a fault: its network's name when it has one.
CQString netzname_der_stoerung(CWasserItemInterface* datensatz)
{
    // A network record fails this cast and yields empty text, so gib_baumschluessel then keeps the
    // network number from the record's key.
    if (auto* stoerung = dynamic_cast<CWasserStoerung*>(datensatz))
        if (CWasserNetz* netz = stoerung->gib_netz()) return netz->gib_netzname();
    return CQString();
}

// Gives null for a missing record, for one without an item and for an item of another class, so
// callers need a single test.
CWasserListViewItem* blatt_von(CWasserItemInterface* datensatz)
{
    return datensatz ? dynamic_cast<CWasserListViewItem*>(datensatz->gib_listviewitem()) : nullptr;
}

QString jahrtext(uint32_t jahr) { return QStringLiteral("%1").arg(jahr); }

}  // namespace

// ---- CWasserBaumSchluessel

CWasserBaumSchluessel::CWasserBaumSchluessel(uint32_t jahr, const CQString& evunr, int32_t druckstufe,
                                             const CQString& netz)
    : fjahr(jahr), fevunr(evunr), fdruckstufe(druckstufe), fnetz(netz)
{
}

// The network part starts as the number; gib_baumschluessel and fuelle_baum replace it with a name
// where there is one.
CWasserBaumSchluessel::CWasserBaumSchluessel(const CWasserSchluessel& schluessel)
    : fjahr(schluessel.gib_jahr()),
      fevunr(schluessel.gib_evunr()),
      fdruckstufe(schluessel.gib_druckstufe()),
      fnetz(schluessel.gib_netz_nr())
{
}

// Orders by year, operator, stage and network. fuelle_baum depends on this sequence: records of
// one year, and within it of one operator, lie next to each other in its map.
bool CWasserBaumSchluessel::operator<(const CWasserBaumSchluessel& b) const
{
    if (fjahr != b.fjahr) return fjahr < b.fjahr;
    if (const int c = QString::compare(fevunr, b.fevunr)) return c < 0;
    if (fdruckstufe != b.fdruckstufe) return fdruckstufe < b.fdruckstufe;
    return QString::compare(fnetz, b.fnetz) < 0;
}

// Derived from the ordering, so equality here means the same as a shared key in the map.
bool CWasserBaumSchluessel::operator==(const CWasserBaumSchluessel& b) const { return !(*this < b) && !(b < *this); }

// ---- CWasserKomponentenbaum

CWasserKomponentenbaum::CWasserKomponentenbaum(CWasserDockAuswahl*, const char*, int modus)
    : QTreeWidget(nullptr), fmodus(modus)
{
    // With sorting on, items appear by the text of the first column, whatever the order in which
    // they were inserted.
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this, &CWasserKomponentenbaum::slot_tabelle_gewaehlt);
}

// Deletes the items while fitems still exists; left to the base class, they would go after the
// members of this class.
CWasserKomponentenbaum::~CWasserKomponentenbaum() { leere_baum(); }

QString CWasserKomponentenbaum::gib_spaltenschluessel(int spalte) const
{
    // Column numbers in the settings start at 1, so column 0 is stored as 1. The mode is part of
    // the key, which keeps the widths of the two trees apart.
    return gib_sektor_spaltenschluessel("Wasser", fmodus == 0, spalte + 1);
}

void CWasserKomponentenbaum::setze_spalten(const QStringList& beschriftungen)
{
    // The labels set the number of columns, so they come before the widths are restored. The
    // signal is connected last, so on the first call the restoring is not written back, and a
    // repeated call adds no second connection.
    setHeaderLabels(beschriftungen);
    setze_sektor_spaltenbreiten(header(), header()->count(), [this](int i) { return gib_spaltenschluessel(i); });
    connect(header(), &QHeaderView::sectionResized, this, &CWasserKomponentenbaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CWasserKomponentenbaum::slot_aktualisiere_Spaltenbreite(int aspalte, int, int aneueBreite)
{
    merke_sektor_spaltenbreite(gib_spaltenschluessel(aspalte), aneueBreite);
}

QTreeWidgetItem* CWasserKomponentenbaum::gib_item(const CWasserBaumSchluessel& schluessel) const
{
    const auto it = fitems.find(schluessel);
    return it == fitems.end() ? nullptr : it->second;
}

// Expects a record, since it is dereferenced untested. A fault with a named network is grouped
// under that name, one without under the number in its key.
CWasserBaumSchluessel CWasserKomponentenbaum::gib_baumschluessel(CWasserItemInterface* datensatz) const
{
    CWasserBaumSchluessel k(datensatz->gib_schluessel());
    const CQString name = netzname_der_stoerung(datensatz);
    if (!name.isEmpty()) k.fnetz = name;
    return k;
}

// Without a parent the group goes to the top level. An entry already stored under the key is
// redirected to the new item, so fuege_ein looks the key up first.
QTreeWidgetItem* CWasserKomponentenbaum::neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ,
                                                     const CWasserBaumSchluessel& schluessel)
{
    QTreeWidgetItem* item = eltern ? new CQTreeWidgetItem(eltern, CQString(text), typ)
                                   : new CQTreeWidgetItem(this, CQString(text), typ);
    fitems[schluessel] = item;
    return item;
}

// Searches by item instead of key: fuelle_baum files networks under their name, whereas
// gib_baumschluessel gives their number. An item that is not in the map changes nothing.
void CWasserKomponentenbaum::vergiss(QTreeWidgetItem* item)
{
    for (auto it = fitems.begin(); it != fitems.end();) it = it->second == item ? fitems.erase(it) : std::next(it);
}

void CWasserKomponentenbaum::leere_baum()
{
    // The map is emptied first, so it holds no pointers to items that clear() deletes.
    fitems.clear();
    clear();
}

void CWasserKomponentenbaum::fuelle_baum()
{
    leere_baum();
    std::map<CWasserBaumSchluessel, std::vector<CWasserItemInterface*>> gruppen;
    if (fmodus == 1) {
        for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle()) {
            if (!stoerung) continue;
            CWasserBaumSchluessel k = gib_baumschluessel(stoerung);
            // All records get the common group stage here, so different pressure stages do not
            // split an operator into several groups.
            k.fdruckstufe = fgruppen_druckstufe;
            gruppen[k].push_back(stoerung);
        }
    } else {
        for (CWasserNetz* netz : CWasserNetze::gib_netzliste()) {
            if (!netz) continue;
            CWasserBaumSchluessel k(netz->gib_schluessel());
            k.fdruckstufe = fgruppen_druckstufe;
            if (!netz->gib_netzname().isEmpty()) k.fnetz = netz->gib_netzname();
            gruppen[k].push_back(netz);
        }
    }

    const bool mit_namen = ist_nbname_im_baum();
    QTreeWidgetItem* jahr = nullptr;
    QTreeWidgetItem* betreiber = nullptr;
    QTreeWidgetItem* netzgruppe = nullptr;
    const CWasserBaumSchluessel* vorher = nullptr;
    for (const auto& [k, datensaetze] : gruppen) {
        // A new group starts wherever the key differs from its predecessor, and a higher level
        // forces the lower ones. Keys (2023, 0012, A), (2023, 0012, B), (2024, 0012, A) open two
        // years, two operators and three networks. The first test also shields the later ones from
        // the null vorher of the first pass.
        const bool neues_jahr = !vorher || k.fjahr != vorher->fjahr;
        const bool neuer_betreiber = neues_jahr || QString(k.fevunr) != QString(vorher->fevunr);
        const bool neues_netz = neuer_betreiber || QString(k.fnetz) != QString(vorher->fnetz);
        if (neues_jahr)
            jahr = neue_gruppe(nullptr, jahrtext(k.fjahr), typ_jahr,
                               CWasserBaumSchluessel(k.fjahr, CQString(), fgruppen_druckstufe, CQString()));
        if (neuer_betreiber)
            betreiber = neue_gruppe(jahr, mit_namen ? QString(gib_wasser_netzbetreibername(k.fevunr)) : QString(k.fevunr),
                                    typ_betreiber, CWasserBaumSchluessel(k.fjahr, k.fevunr, fgruppen_druckstufe, CQString()));
        if (fmodus == 1 && neues_netz) netzgruppe = neue_gruppe(betreiber, k.fnetz, typ_netz, k);
        for (CWasserItemInterface* datensatz : datensaetze) {
            if (fmodus == 1) {
                new CWasserListViewItem(netzgruppe, datensatz->gib_nummer(), datensatz, typ_blatt);
            } else {
                // Networks carry typ_netz here, the type zaehle_eintraege counts in this mode. If
                // several share a key, each gets an item, but the map keeps the last.
                fitems[k] = new CWasserListViewItem(betreiber, k.fnetz, datensatz, typ_netz);
            }
        }
        // The pointer refers to a key inside gruppen, which does not change during the loop.
        vorher = &k;
    }
    zaehle_eintraege();
    viewport()->update();
}

// Looks for the deepest group that already exists and creates the missing ones from the year
// downwards. With zaehlen false the totals stay as they were until the next count.
void CWasserKomponentenbaum::fuege_ein(CWasserItemInterface* datensatz, bool zaehlen)
{
    if (!datensatz) return;
    const CWasserBaumSchluessel k = gib_baumschluessel(datensatz);
    // The keys of the levels above the record: p2 the stage, p3 the operator, p4 the year. Empty
    // texts stand for the parts a level does not fix.
    const CWasserBaumSchluessel p2(k.fjahr, k.fevunr, k.fdruckstufe, CQString());
    const CWasserBaumSchluessel p3(k.fjahr, k.fevunr, fgruppen_druckstufe, CQString());
    const CWasserBaumSchluessel p4(k.fjahr, CQString(), fgruppen_druckstufe, CQString());
    const bool stoerungen = fmodus == 1;

    QTreeWidgetItem* eltern = gib_item(k);
    if (!eltern) {
        QTreeWidgetItem* stufe = gib_item(p2);
        if (!stufe) {
            QTreeWidgetItem* betreiber = gib_item(p3);
            if (!betreiber) {
                QTreeWidgetItem* jahr = gib_item(p4);
                if (!jahr) jahr = neue_gruppe(nullptr, jahrtext(k.fjahr), typ_jahr, p4);
                betreiber = neue_gruppe(jahr, k.fevunr, typ_betreiber, p3);
            }
            // Without a stage of its own (99) the operator group is the
            // stage group: both have one key.
            stufe = p2 == p3 ? betreiber : neue_gruppe(betreiber, QString(), typ_netz, p2);
        }
        // Faults get a network group of their own; a network hangs directly below its stage or
        // operator.
        eltern = stoerungen ? neue_gruppe(stufe, k.fnetz, typ_netz, k) : stufe;
    }
    new CWasserListViewItem(eltern, datensatz->gib_nummer(), datensatz, typ_blatt);
    if (zaehlen) zaehle_eintraege();
}

// The record must still have the year, operator and network it was inserted with, because the
// groups to clean up are found from its current key. A record without an item is logged and
// nothing else changes.
void CWasserKomponentenbaum::entferne(CWasserItemInterface* datensatz)
{
    CWasserListViewItem* blatt = blatt_von(datensatz);
    if (!blatt) {
        CQCat::gib_instanz()->error(
            CQString(QCoreApplication::translate("CWasserKomponentenbaum", "Item nicht verkunepft")));
        return;
    }
    vergiss(blatt);
    delete blatt;

    const CWasserBaumSchluessel k = gib_baumschluessel(datensatz);
    // Deletes a group when it exists and has no children. False ends the climb: a group that still
    // has children keeps its parents filled as well.
    auto loesche_leere = [this](const CWasserBaumSchluessel& schluessel) {
        QTreeWidgetItem* item = gib_item(schluessel);
        if (!item || item->childCount() > 0) return false;
        vergiss(item);
        delete item;
        return true;
    };
    // Upwards while the groups are empty: network (faults tree), stage,
    // operator, year. With stage 99 the stage group is the operator group,
    // so the walk ends there.
    if (fmodus != 1 || loesche_leere(k)) {
        const CWasserBaumSchluessel weg[] = {{k.fjahr, k.fevunr, k.fdruckstufe, CQString()},
                                             {k.fjahr, k.fevunr, fgruppen_druckstufe, CQString()},
                                             {k.fjahr, CQString(), fgruppen_druckstufe, CQString()}};
        for (const CWasserBaumSchluessel& schluessel : weg)
            if (!loesche_leere(schluessel)) break;
    }
    // The leaf was deleted above, so the record must not keep its pointer.
    datensatz->setze_listviewitem(nullptr);
    zaehle_eintraege();
}

// Tries network, stage, operator and year in turn, so a year and operator without records still
// lead to the nearest group present. When none exists, the current item stays.
void CWasserKomponentenbaum::waehle_gruppe(CWasserItemInterface* datensatz)
{
    if (!datensatz) return;
    const CWasserBaumSchluessel k = gib_baumschluessel(datensatz);
    const CWasserBaumSchluessel schluessel[] = {k,
                                                {k.fjahr, k.fevunr, k.fdruckstufe, CQString()},
                                                {k.fjahr, k.fevunr, fgruppen_druckstufe, CQString()},
                                                {k.fjahr, CQString(), fgruppen_druckstufe, CQString()}};
    for (const CWasserBaumSchluessel& s : schluessel) {
        if (QTreeWidgetItem* item = gib_item(s)) {
            setCurrentItem(item);
            return;
        }
    }
}

void CWasserKomponentenbaum::zeige_item(CWasserItemInterface* datensatz)
{
    if (blatt_von(datensatz)) waehle_item(datensatz, true);
}

void CWasserKomponentenbaum::waehle_item(CWasserItemInterface* datensatz, bool auswaehlen)
{
    CWasserListViewItem* blatt = blatt_von(datensatz);
    // The record's item may sit in another tree widget, and setCurrentItem must be given an item
    // of this one.
    if (!blatt || blatt->treeWidget() != this) return;
    // Clears the whole selection, not just this record's; with auswaehlen false that is all the
    // call does.
    for (QTreeWidgetItem* item : selectedItems()) item->setSelected(false);
    if (!auswaehlen) return;
    if (QTreeWidgetItem* gruppe = gib_item(gib_baumschluessel(datensatz))) setCurrentItem(gruppe, 1);
    // The leaf comes after its group, so it ends up as the current item.
    setCurrentItem(blatt);
    blatt->setSelected(true);
}

// Counts in one walk, parents before children: i for the year, j for the operator, k for the
// network. A total is written when the next item of its level appears. If operator A has 2 faults
// in network X and 1 in Y, and B has 1, then X gets 2, Y 1, A 3, B 1 and the year 4.
void CWasserKomponentenbaum::zaehle_eintraege()
{
    if (topLevelItemCount() == 0) return;
    const bool stoerungen = fmodus == 1;
    int i = 0, j = 0, k = 0;
    QTreeWidgetItem* jahr = nullptr;
    QTreeWidgetItem* betreiber = nullptr;
    QTreeWidgetItem* netz = nullptr;
    auto schreibe = [](QTreeWidgetItem* item, int anzahl) {
        if (item) item->setText(1, QStringLiteral("%1").arg(anzahl));
    };
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem* item = *it;
        switch (item->type()) {
        case typ_jahr:
            // The operator's total is written too, since its successor lies under another year. k
            // stays pending, as netz still points to its group and the next network item writes
            // it.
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
            if (k > 0) {
                if (stoerungen) schreibe(netz, k);
                k = 0;
            }
            netz = item;
            // In the networks tree this item is itself the record, so it adds to the totals and
            // gets no count of its own.
            if (!stoerungen) {
                ++i;
                ++j;
                ++k;
            }
            break;
        case typ_blatt:
            if (stoerungen) {
                ++i;
                ++j;
                ++k;
            }
            break;
        default:
            break;
        }
    }
    // The last item of each level has no successor to trigger its writing, so its total is written
    // here.
    if (i > 0) schreibe(jahr, i);
    if (j > 0) schreibe(betreiber, j);
    if (stoerungen && k > 0) schreibe(netz, k);
}

void CWasserKomponentenbaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    // Group items are of another class and fail this cast, so activating them opens no window.
    auto* item = dynamic_cast<CWasserListViewItem*>(aitem);
    CUX_Wasser* modul = CUX_Wasser::gib_instanz();
    if (!item || !modul) return;
    if (CWasserNetz* netz = item->gib_netz())
        modul->oeffne_netzfenster(netz, false);
    else if (CWasserStoerung* stoerung = item->gib_stoerung())
        modul->oeffne_stoerungsfenster(stoerung, false);
}
