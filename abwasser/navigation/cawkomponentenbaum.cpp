/*
 * Builds and maintains a tree whose record items hang below year and operator nodes and, for
 * faults, network nodes. A full build sorts the records by path key and opens a new group node
 * wherever part of the key changes, while single inserts and removals look their groups up in
 * fknotenindex. That index holds plain item pointers, so the model's reset and row removal signals
 * drop entries before the items die. The counts in column 1 come from one walk over the whole
 * tree. Activating a record item opens its record through the sewage module.
 */
#include "abwasser/navigation/cawkomponentenbaum.h"

#include "abwasser/navigation/cawlistviewitem.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "sektor/csektorstart.h"
#include "sektor/sektor_dienste.h"

#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <vector>

namespace {

CAWListViewItem* item_von(CAWItemInterface* datensatz)
{
    // The cast gives null both for a record without an item and for an entry of another item
    // class, so callers need only one null test.
    return datensatz ? dynamic_cast<CAWListViewItem*>(datensatz->baumeintrag) : nullptr;
}

// The network text of a fault: its network's name, else its key's number.
CQString netztext_der_stoerung(CAWStoerung* stoerung)
{
    // A network with an empty name falls through to the number, just like a missing network.
    if (CAWNetz* netz = stoerung->gib_netz())
        if (!netz->gib_name().isEmpty()) return netz->gib_name();
    return stoerung->gib_schluessel().gib_netz_nr();
}

// Changes the visible text only; the index keys built in fuelle_baum keep the operator number
// either way.
QString betreibertext(const CQString& evunr, bool nach_name)
{
    return nach_name ? QString(gib_netzbetreibername(evunr)) : QString(evunr);
}

}  // namespace

// ---- CAWPfadschluessel

CAWPfadschluessel::CAWPfadschluessel(int jahr, const CQString& evunr, const CQString& netz)
    : fjahr(jahr), fevunr(evunr), fnetz(netz)
{
}

// The first differing part decides. Numbers compare as text, so operator "10" comes before "9". An
// empty text sorts before any other, so a year's key (2020, "", "") comes before its operator key
// (2020, "9", "").
bool CAWPfadschluessel::operator<(const CAWPfadschluessel& andere) const
{
    if (fjahr != andere.fjahr) return fjahr < andere.fjahr;
    if (QString(fevunr) != QString(andere.fevunr)) return QString::compare(fevunr, andere.fevunr) < 0;
    return QString::compare(fnetz, andere.fnetz) < 0;
}

// Tests the same three parts as the ordering, so two keys are equal exactly when neither is less
// than the other.
bool CAWPfadschluessel::operator==(const CAWPfadschluessel& andere) const
{
    return fjahr == andere.fjahr && QString(fevunr) == QString(andere.fevunr) && QString(fnetz) == QString(andere.fnetz);
}

// ---- CAWKomponentenbaum

CAWKomponentenbaum::CAWKomponentenbaum(CAWDockAuswahl* dock, const char*, int art)
    : QTreeWidget(nullptr), fart(art), fdock(dock)
{
    // With sorting on, an item's row follows the sort order and not the order of creation, so code
    // must not count on child positions.
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this, &CAWKomponentenbaum::slot_tabelle_gewaehlt);
    // Items removed by anyone (clear() included) leave the node index.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { fknotenindex.clear(); });
    // This signal comes while the rows still exist, which vergiss_zeilen needs in order to reach
    // the items through their positions.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CAWKomponentenbaum::vergiss_zeilen);
}

CAWKomponentenbaum::~CAWKomponentenbaum()
{
    // The base class tears down its model after this class's members are gone; without the
    // disconnect a late signal could reach handlers that use the destroyed index.
    fknotenindex.clear();
    disconnect(model(), nullptr, this, nullptr);
}

QString CAWKomponentenbaum::gib_spaltenschluessel(int spalte) const
{
    return gib_sektor_spaltenschluessel("Abwasser", fart == netze, spalte);
}

void CAWKomponentenbaum::setze_spalten(const QStringList& koepfe)
{
    setHeaderLabels(koepfe);
    // Header sections count from 0 and the settings names from 1, so section 0 takes its width
    // from the name of column 1.
    setze_sektor_spaltenbreiten(header(), koepfe.size(), [this](int i) { return gib_spaltenschluessel(i + 1); });
    // Connected after the stored widths are applied. The unique connection keeps repeated calls
    // from adding handlers that would store one resize several times.
    connect(header(), &QHeaderView::sectionResized, this, &CAWKomponentenbaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CAWKomponentenbaum::slot_aktualisiere_Spaltenbreite(int aspalte, int, int aneueBreite)
{
    merke_sektor_spaltenbreite(gib_spaltenschluessel(aspalte + 1), aneueBreite);
}

QTreeWidgetItem* CAWKomponentenbaum::gib_knoten(const CAWPfadschluessel& schluessel) const
{
    const auto it = fknotenindex.find(schluessel);
    return it == fknotenindex.end() ? nullptr : it->second;
}

CAWPfadschluessel CAWKomponentenbaum::gib_pfadschluessel(CAWItemInterface* datensatz) const
{
    CAWSchluessel& s = datensatz->gib_schluessel();
    CAWPfadschluessel k(static_cast<int>(s.gib_jahr()), s.gib_evunr(), s.gib_netz_nr());
    // In the fault tree the third part is the visible network text, so faults share a network node
    // when year, operator and this text agree.
    if (fart == stoerungen)
        if (auto* stoerung = dynamic_cast<CAWStoerung*>(datensatz)) k.fnetz = netztext_der_stoerung(stoerung);
    return k;
}

QTreeWidgetItem* CAWKomponentenbaum::neuer_knoten(QTreeWidgetItem* eltern, const QString& text, int typ,
                                                  const CAWPfadschluessel& schluessel)
{
    // Passing the parent, or the tree for a top-level node, inserts the item at once, so the tree
    // owns it before the index refers to it.
    QTreeWidgetItem* knoten = eltern ? new CQTreeWidgetItem(eltern, CQString(text), typ)
                                     : new CQTreeWidgetItem(this, CQString(text), typ);
    fknotenindex[schluessel] = knoten;
    return knoten;
}

void CAWKomponentenbaum::vergiss_knoten(QTreeWidgetItem* knoten)
{
    if (!knoten) return;
    // A bare item does not tell its key, so the whole index is searched by pointer; items that
    // were never registered match nothing. erase returns the next valid position, which keeps the
    // loop usable while it removes.
    for (auto it = fknotenindex.begin(); it != fknotenindex.end();)
        it = it->second == knoten ? fknotenindex.erase(it) : std::next(it);
    // Qt reports only the top rows of a removed subtree, so the entries of the nodes below must be
    // dropped by this recursion.
    for (int i = 0; i < knoten->childCount(); ++i) vergiss_knoten(knoten->child(i));
}

void CAWKomponentenbaum::vergiss_zeilen(const QModelIndex& eltern, int erste, int letzte)
{
    if (fknotenindex.empty()) return;
    // An invalid index stands for the top level, whose rows are children of the invisible root
    // item.
    QTreeWidgetItem* oben = eltern.isValid() ? itemFromIndex(eltern) : invisibleRootItem();
    if (!oben) return;
    for (int i = erste; i <= letzte && i < oben->childCount(); ++i) vergiss_knoten(oben->child(i));
}

void CAWKomponentenbaum::leere_baum()
{
    clear();
    fknotenindex.clear();
}

void CAWKomponentenbaum::fuelle_baum()
{
    leere_baum();
    const bool nach_name = ist_nbname_im_baum();
    // The sorted map puts records with the same year, operator and network text side by side, so
    // the loop below only has to remember one open node per level.
    std::map<CAWPfadschluessel, std::vector<CAWItemInterface*>> gruppen;
    if (fart == netze) {
        for (CAWNetz* netz : CAWNetze::gib_netzliste()) {
            if (!netz) continue;
            CAWSchluessel& s = netz->gib_schluessel();
            CAWPfadschluessel k(static_cast<int>(s.gib_jahr()), s.gib_evunr(), s.gib_netz_nr());
            if (!netz->gib_name().isEmpty()) k.fnetz = netz->gib_name();
            gruppen[k].push_back(netz);
        }
    } else {
        for (CAWStoerung* stoerung : CAWStoerung::gib_stoerungsliste()) {
            if (!stoerung) continue;
            gruppen[gib_pfadschluessel(stoerung)].push_back(stoerung);
        }
    }

    QTreeWidgetItem* jahr_knoten = nullptr;
    QTreeWidgetItem* evu_knoten = nullptr;
    QTreeWidgetItem* netz_knoten = nullptr;
    // Holds the path of the open group nodes. For faults with keys (2020, A, x), (2020, A, y) and
    // (2021, A, x), the first opens three nodes, the second only a network node, and the third all
    // three again, because a new year resets the lower levels.
    CAWPfadschluessel pfad;
    for (const auto& [k, datensaetze] : gruppen) {
        if (!jahr_knoten || k.fjahr != pfad.fjahr) {
            pfad = CAWPfadschluessel(k.fjahr, CQString(), CQString());
            jahr_knoten = neuer_knoten(nullptr, QString::number(k.fjahr), typ_jahr, pfad);
            evu_knoten = nullptr;
            netz_knoten = nullptr;
        }
        if (!evu_knoten || QString(k.fevunr) != QString(pfad.fevunr)) {
            pfad = CAWPfadschluessel(k.fjahr, k.fevunr, CQString());
            evu_knoten = neuer_knoten(jahr_knoten, betreibertext(k.fevunr, nach_name), typ_betreiber, pfad);
            netz_knoten = nullptr;
        }
        if (fart == stoerungen) {
            if (!netz_knoten || QString(k.fnetz) != QString(pfad.fnetz)) {
                pfad.fnetz = k.fnetz;
                netz_knoten = neuer_knoten(evu_knoten, k.fnetz, typ_netz, k);
            }
            // The parent takes ownership and the constructor links the record to the item, so the
            // pointer is not kept here.
            for (CAWItemInterface* d : datensaetze) new CAWListViewItem(netz_knoten, d->gib_nummer(), d, typ_stoerung);
        } else {
            // Networks have no group node of their own; the record item itself is registered, and
            // if several share a key the last one stays in the index.
            for (CAWItemInterface* d : datensaetze)
                fknotenindex[k] = new CAWListViewItem(evu_knoten, k.fnetz, d, typ_netz);
        }
    }
    aktualisiere_anzahl();
    viewport()->update();
}

QTreeWidgetItem* CAWKomponentenbaum::gib_oder_lege_an(const CAWPfadschluessel& k)
{
    const CAWPfadschluessel jahr(k.fjahr, CQString(), CQString());
    const CAWPfadschluessel evu(k.fjahr, k.fevunr, CQString());
    // Searches from the lower level upwards: operator nodes are created only below a year node, so
    // the year matters only when the operator is missing. The network level is left to the caller.
    QTreeWidgetItem* evu_knoten = gib_knoten(evu);
    if (!evu_knoten) {
        QTreeWidgetItem* jahr_knoten = gib_knoten(jahr);
        if (!jahr_knoten) jahr_knoten = neuer_knoten(nullptr, QString::number(k.fjahr), typ_jahr, jahr);
        evu_knoten = neuer_knoten(jahr_knoten, k.fevunr, typ_betreiber, evu);
    }
    return evu_knoten;
}

void CAWKomponentenbaum::fuege_datensatz_ein(CAWItemInterface* datensatz, bool zaehlen)
{
    if (!datensatz) return;
    const CAWPfadschluessel k = gib_pfadschluessel(datensatz);
    if (fart == stoerungen) {
        QTreeWidgetItem* netz_knoten = gib_knoten(k);
        if (!netz_knoten) netz_knoten = neuer_knoten(gib_oder_lege_an(k), k.fnetz, typ_netz, k);
        new CAWListViewItem(netz_knoten, datensatz->gib_nummer(), datensatz, typ_stoerung);
    } else {
        new CAWListViewItem(gib_oder_lege_an(k), datensatz->gib_nummer(), datensatz, typ_netz);
    }
    // With zaehlen false the counts stay as they were, which lets a caller insert many records and
    // then walk the tree once.
    if (zaehlen) aktualisiere_anzahl();
}

void CAWKomponentenbaum::entferne_datensatz(CAWItemInterface* datensatz)
{
    CAWListViewItem* item = item_von(datensatz);
    if (!item) {
        CQCat::gib_instanz()->error(CQString(QCoreApplication::translate("CAWKomponentenbaum", "Item nicht verkunepft")));
        return;
    }
    // Deleting the item drops its index entry (rowsAboutToBeRemoved) and
    // the record's link.
    delete item;
    datensatz->baumeintrag = nullptr;
    // The record outlives its item, so its key can still be computed here to find the groups that
    // may now be empty.
    const CAWPfadschluessel k = gib_pfadschluessel(datensatz);
    // True means that this level is gone, whether deleted now or not found, so the level above may
    // be tested; a node that still has children stops the climb.
    const auto leer_weg = [this](const CAWPfadschluessel& schluessel) {
        QTreeWidgetItem* knoten = gib_knoten(schluessel);
        if (!knoten) return true;
        if (knoten->childCount() > 0) return false;
        delete knoten;
        return true;
    };
    bool weiter = true;
    if (fart == stoerungen) weiter = leer_weg(k);
    // Order matters, because deleting a node lowers the child count that the next test reads. If
    // the operator still has another child, the year node is not tested at all.
    if (weiter && leer_weg(CAWPfadschluessel(k.fjahr, k.fevunr, CQString())))
        leer_weg(CAWPfadschluessel(k.fjahr, CQString(), CQString()));
    aktualisiere_anzahl();
}

void CAWKomponentenbaum::zeige_pfad(CAWItemInterface* datensatz)
{
    if (!datensatz) return;
    const CAWPfadschluessel k = gib_pfadschluessel(datensatz);
    // Falls back one level at a time, so a record without a node of its own still leads to its
    // operator or year; if none exists, the current item stays.
    QTreeWidgetItem* knoten = gib_knoten(k);
    if (!knoten) knoten = gib_knoten(CAWPfadschluessel(k.fjahr, k.fevunr, CQString()));
    if (!knoten) knoten = gib_knoten(CAWPfadschluessel(k.fjahr, CQString(), CQString()));
    if (knoten) setCurrentItem(knoten, 1);
}

void CAWKomponentenbaum::zeige_datensatz(CAWItemInterface* datensatz)
{
    if (item_von(datensatz)) markiere_datensatz(datensatz, true);
}

void CAWKomponentenbaum::markiere_datensatz(CAWItemInterface* datensatz, bool markieren)
{
    CAWListViewItem* item = item_von(datensatz);
    // The linked item may sit in another tree, whose selection must not be changed from here.
    if (!item || item->treeWidget() != this) return;
    for (QTreeWidgetItem* gewaehlt : selectedItems()) gewaehlt->setSelected(false);
    if (!markieren) return;
    // The group node is made current before the record item, because the later call decides which
    // one stays current.
    if (QTreeWidgetItem* knoten = gib_knoten(gib_pfadschluessel(datensatz))) setCurrentItem(knoten, 1);
    setCurrentItem(item);
    item->setSelected(true);
}

void CAWKomponentenbaum::aktualisiere_anzahl()
{
    // typ_netz marks the records in the network tree but group nodes in the fault tree, so the
    // kind has to decide what is counted.
    const int satz_typ = fart == netze ? typ_netz : typ_stoerung;
    int n_jahr = 0;
    int n_evu = 0;
    int n_netz = 0;
    QTreeWidgetItem* letzt_jahr = nullptr;
    QTreeWidgetItem* letzt_evu = nullptr;
    QTreeWidgetItem* letzt_netz = nullptr;
    const auto schreibe = [](QTreeWidgetItem* knoten, int& zaehler) {
        if (knoten && zaehler != 0) knoten->setText(1, QString::number(zaehler));
        zaehler = 0;
    };
    QTreeWidgetItemIterator it(this);
    // The iterator visits a parent before its children, so a group is complete when the next node
    // of its level appears. With 2 faults under operator A and 1 under B, reaching B writes 2 to
    // A; the calls after the loop write 3 to the year and 1 to B.
    for (; *it; ++it) {
        QTreeWidgetItem* item = *it;
        const int typ = item->type();
        if (typ == satz_typ && dynamic_cast<CAWListViewItem*>(item)) {
            ++n_jahr;
            ++n_evu;
            ++n_netz;
        } else if (typ == typ_betreiber) {
            schreibe(letzt_evu, n_evu);
            letzt_evu = item;
        } else if (typ == typ_netz && fart == stoerungen) {
            schreibe(letzt_netz, n_netz);
            letzt_netz = item;
        } else if (typ == typ_jahr) {
            if (n_jahr != 0) {
                schreibe(letzt_jahr, n_jahr);
                schreibe(letzt_evu, n_evu);
            }
            letzt_jahr = item;
        }
    }
    schreibe(letzt_jahr, n_jahr);
    schreibe(letzt_evu, n_evu);
    if (fart == stoerungen) schreibe(letzt_netz, n_netz);
}

void CAWKomponentenbaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    // Group nodes are not of this class, so activating one has no effect here.
    auto* item = dynamic_cast<CAWListViewItem*>(aitem);
    CUX_AW* modul = gib_aw_modul();
    if (!item || !modul) return;
    bool neu = false;
    if (CAWNetz* netz = item->gib_netz())
        modul->oeffne_netz(netz, neu);
    else if (CAWStoerung* stoerung = item->gib_stoerung())
        modul->oeffne_stoerung(stoerung, neu);
}
