/*
 * Fills, extends, prunes and walks a tree of networks or faults, and opens the record behind an
 * activated row. A rebuild clears the tree and copies the server's ready-made tree recursively. A
 * single record is instead turned into a list of path levels, which is followed from the top down
 * while lacking rows are created. Removal, stepping and activation work from the database id in a
 * row's fwert1. Opening masks and finding the dock's trees go through a service struct set from
 * outside, and a service that is not set is skipped.
 */
#include "zevav/db/client_komponentenbaum.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/komponentenbaum_anzahlen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/caclright.h"

#include "o2_zevav_kb.pb.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QHeaderView>
#include <QTime>
#include <QTreeWidgetItemIterator>

#include <exception>

namespace {

// Data columns beyond this are not taken from the server's tree.
constexpr int MAX_SPALTE = 256;

// A function-local static is built on first use, so registering services does not depend on the
// order in which the statics of different files are initialised.
SKomponentenbaumDienste& dienste()
{
    static SKomponentenbaumDienste d;
    return d;
}

// A null row and a row of another class fail the cast and give -1, the number of a group row, so
// callers need just the one test for a negative id.
int gib_zeilen_id(const QTreeWidgetItem* zeile)
{
    const auto* z = dynamic_cast<const CQTreeWidgetItem*>(zeile);
    return z ? z->fwert1 : -1;
}

// Runs f; no exception leaves it (slots and event handlers).
template <class F>
void ohne_ausnahme(const char* wo, F&& f)
{
    const CQString text = CQString(QStringLiteral("Fehler in CClientKomponentenBaum::%1").arg(QLatin1String(wo)));
    // Qt does not support exceptions passing through its signal and event dispatch, hence the
    // catch-all at the end. The first matching handler wins, so the more special types stand
    // before the general ones.
    try {
        f();
    } catch (CFehlerBasis& fehler) {
        fang_protokolliere(fehler, text);
    } catch (const std::exception& e) {
        fang_logge(CQString(text + QStringLiteral(": ") + QString::fromLocal8Bit(e.what())));
    } catch (...) {
        fang_logge(text);
    }
}

// Dates and times are stored as typed values, not as texts, so that they can be ordered by time
// instead of by their first digits.
void setze_spaltenwert(QTreeWidgetItem& zeile, int spalte, const o2_zevav::MVariant& wert)
{
    // The column is a key from the message. QTreeWidgetItem grows to take the column it is given,
    // so the limit keeps one huge key from creating a huge row; 256 itself is still accepted.
    if (spalte < 0 || spalte > MAX_SPALTE) return;
    switch (wert.value_case()) {
    case o2_zevav::MVariant::kStrval: zeile.setText(spalte, QString::fromStdString(wert.strval())); break;
    case o2_zevav::MVariant::kDateval: {
        const auto& d = wert.dateval();
        zeile.setData(spalte, Qt::DisplayRole,
                      QDate(static_cast<int>(d.year()), static_cast<int>(d.month()), static_cast<int>(d.day())));
        break;
    }
    case o2_zevav::MVariant::kTimeofdayval: {
        const auto& t = wert.timeofdayval();
        zeile.setData(spalte, Qt::DisplayRole,
                      QTime(static_cast<int>(t.hour()), static_cast<int>(t.min()), static_cast<int>(t.sec()), 0));
        break;
    }
    case o2_zevav::MVariant::kTsval:
        // Whole seconds since the epoch, shown in the local time of the desktop.
        zeile.setData(spalte, Qt::DisplayRole, QDateTime::fromSecsSinceEpoch(wert.tsval().seconds()));
        break;
    // A value that is not set or of another kind leaves the column as it was.
    default: break;
    }
}

}  // namespace

void setze_komponentenbaum_dienste(const SKomponentenbaumDienste& neu) { dienste() = neu; }

const SKomponentenbaumDienste& gib_komponentenbaum_dienste() { return dienste(); }

void fordere_baumaktualisierung_an(int wert)
{
    // postEvent may be called from other threads and takes ownership of the event, which must
    // therefore come from the heap and is not deleted here. The call returns before the rebuild
    // has run.
    if (QWidget* haupt = gib_hauptwidget())
        QCoreApplication::postEvent(haupt, new CMainWindowEvent(wert), Qt::NormalEventPriority);
}

bool bearbeite_baumereignis(QEvent* ereignis)
{
    if (!ereignis || ereignis->type() != static_cast<QEvent::Type>(CMainWindowEvent::TYP)) return false;
    // The type number alone does not prove the class, so the cast decides before the value is
    // read.
    const auto* e = dynamic_cast<const CMainWindowEvent*>(ereignis);
    if (!e) return false;
    int modus = -1;
    if (e->gib_wert() == BAUM_EREIGNIS_NETZE)
        modus = CClientKomponentenBaum::NETZBAUM;
    else if (e->gib_wert() == BAUM_EREIGNIS_STOERUNGEN)
        modus = CClientKomponentenBaum::STOERUNGSBAUM;
    else
        return false;
    ohne_ausnahme("bearbeite_baumereignis", [modus] {
        // Calling an empty std::function throws, so the service is tested first; the tree it
        // returns may be null as well.
        if (const auto& gib = dienste().gib_dockbaum)
            if (CClientKomponentenBaum* baum = gib(modus)) baum->aktualisiere_baum();
    });
    // Also true after a failed rebuild: the error has been logged by then, and the event still was
    // a request for this tree.
    return true;
}

CClientKomponentenBaum::CClientKomponentenBaum(CDockAuswahl* dock, const CQString&, int modus)
    : QTreeWidget(nullptr), fmodus(modus), fdock(dock)
{
    setSortingEnabled(true);
    // Switching sorting on sorts at once by whatever the header indicates, so column and direction
    // are set explicitly afterwards.
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this, &CClientKomponentenBaum::slot_tabelle_gewaehlt);
}

CClientKomponentenBaum::~CClientKomponentenBaum() = default;

void CClientKomponentenBaum::setze_spalten(const QStringList& beschriftungen)
{
    setHeaderLabels(beschriftungen);
    // The labels may be set more than once; without UniqueConnection each call would add a further
    // connection and the slot would run several times per resize.
    connect(header(), &QHeaderView::sectionResized, this, &CClientKomponentenBaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CClientKomponentenBaum::aktualisiere_baum()
{
    // Cleared before the request, so that old rows do not stay behind when no answer comes. A mode
    // other than the two below ends here with an empty tree.
    leere_baum();
    if (fmodus == NETZBAUM) {
        const std::unique_ptr<o2_zevav::MKBNetzeAntwort> antwort = CDatenFassade::gib_instanz().gibKBNetze();
        // The pointer leads into the answer, which lives to the end of this block; the rows copy
        // what they need and keep no reference to it.
        zeige_serverbaum(antwort && antwort->has_item_tree() ? &antwort->item_tree() : nullptr);
    } else if (fmodus == STOERUNGSBAUM) {
        const std::unique_ptr<o2_zevav::MKBStoerungenAntwort> antwort = CDatenFassade::gib_instanz().gibKBStoerungen();
        zeige_serverbaum(antwort && antwort->has_item_tree() ? &antwort->item_tree() : nullptr);
    }
}

void CClientKomponentenBaum::zeige_serverbaum(const o2_zevav::MKBTreeItem* wurzel)
{
    leere_baum();
    if (wurzel) {
        // Sorted once at the end instead of after every row.
        setSortingEnabled(false);
        // Top rows take over text and type only. The list entries of a node, with id, status and
        // data columns, are read from the second level down, in erzeuge_items.
        for (const o2_zevav::MKBTreeItem& oben : wurzel->children()) {
            auto* zeile = new CQTreeWidgetItem(this, CQString(QString::fromStdString(oben.text())), oben.type());
            for (const o2_zevav::MKBTreeItem& kind : oben.children()) erzeuge_items(zeile, kind);
        }
        setSortingEnabled(true);
        sortByColumn(0, Qt::AscendingOrder);
        aktualisiere_anzahl();
    }
    viewport()->update();
}

void CClientKomponentenBaum::erzeuge_items(QTreeWidgetItem* eltern, const o2_zevav::MKBTreeItem& item)
{
    auto* zeile = new CQTreeWidgetItem(eltern, CQString(QString::fromStdString(item.text())), item.type());
    // All entries of a node write to the same row, so later ones overwrite earlier ones. The id is
    // kept when an entry has none, but the status is not: id 17 with status 2, followed by an
    // entry without either, leaves 17 and -1.
    for (const o2_zevav::MKBListItem& eintrag : item.items()) {
        if (eintrag.has_dbid()) zeile->fwert1 = eintrag.dbid();
        zeile->fwert2 = eintrag.has_pruefstat() ? eintrag.pruefstat() : -1;
        for (const auto& [spalte, wert] : eintrag.data()) setze_spaltenwert(*zeile, spalte, wert);
    }
    for (const o2_zevav::MKBTreeItem& kind : item.children()) erzeuge_items(zeile, kind);
}

void CClientKomponentenBaum::leere_baum()
{
    // clear() deletes the rows, so the remembered one has to be forgotten first or it would point
    // to freed memory.
    fgefunden = nullptr;
    fang_schlucke([this] { clear(); });
}

// Fixes the kind of record by casts, takes default values from its key, replaces some of them by
// those of the linked network, and lists the levels from the top down. Year, operator and voltage
// come first for every kind. A plain network without region and site then has 4 levels, with a
// region 5, with region and site 6; faults and virtual networks have 5.
std::vector<Pfadstufe> CClientKomponentenBaum::gib_pfadstufen(CItemInterface& datensatz)
{
    auto* stoerung = dynamic_cast<CSt_base*>(&datensatz);
    auto* netz = dynamic_cast<CGGDatensatzBasis*>(&datensatz);
    auto* virtuell = dynamic_cast<CGGDatensatzVirtuell*>(&datensatz);
    const CSchluessel* schluessel = datensatz.gib_item_schluessel();
    // Without a key there is no place in the tree. This test also guarantees that netz is set
    // wherever stoerung is null, which the region and site branch below relies on.
    if ((!stoerung && !netz) || !schluessel) return {};

    CBaumPfad pfad;
    pfad.jahr = schluessel->jahr;
    pfad.evunummer = schluessel->evunummer;
    pfad.spgruppe = schluessel->spgruppe;
    pfad.sternpunkt = schluessel->sternpunkt;
    pfad.netz_nr = schluessel->netz_nr;
    if (stoerung) {
        // A fault hangs below its network, so the network's description and sternpunkt replace the
        // values of the fault's own key; with an empty description the key's netz_nr stays.
        if (const std::shared_ptr<CGGDatensatzBasis> gg = stoerung->gib_netz()) {
            const CQString beschreibung = gg->gib_beschreibung();
            if (!beschreibung.isEmpty()) pfad.netz_nr = beschreibung;
            pfad.sternpunkt = gg->gib_schluessel_wert().sternpunkt;
        } else {
            // Faults without a network gather under one row before the numbers.
            pfad.netz_nr = CQString(QStringLiteral("  ") + tr("Meldung"));
        }
    } else if (virtuell) {
        // Without a mother network the virtual one is grouped under the number from its own key.
        if (const std::shared_ptr<CGGDatensatz> mutter = virtuell->gib_mutternetz())
            pfad.netz_nr = mutter->gib_schluessel_wert().netz_nr;
    } else if (verwendet_standort() || verwendet_region()) {
        pfad.region = netz->gib_regionname();
        pfad.standort = netz->gib_standortname();
    }

    const QString anzeige = datensatz.gib_item_text();
    const int dbid = datensatz.gib_item_id();
    std::vector<Pfadstufe> stufen;
    // The year stays a number because vergleiche_werte compares level 0 numerically.
    stufen.push_back({QVariant(static_cast<uint>(pfad.jahr)), 0, -1});
    stufen.push_back({QVariant(QString(pfad.evunummer)), 1, -1});
    stufen.push_back({QVariant(QStringLiteral("%1 kV %2")
                                   .arg(gib_spannung_text(static_cast<ESpannungsgruppe>(pfad.spgruppe)),
                                        gib_sternpunkt_text(static_cast<ESternpunkt>(pfad.sternpunkt)))),
                      2, -1});
    if (stoerung) {
        stufen.push_back({QVariant(QString(pfad.netz_nr)), 3, -1});
        stufen.push_back({QVariant(anzeige), 4, dbid});
    } else if (virtuell) {
        stufen.push_back({QVariant(QString(pfad.netz_nr)), 3, -1});
        stufen.push_back({QVariant(anzeige), 3, dbid});
    } else {
        // typ names the kind of row, not its depth: with region and site the network is the sixth
        // level but still has type 3.
        if (verwendet_standort()) {
            stufen.push_back({QVariant(QString(pfad.region)), 5, -1});
            stufen.push_back({QVariant(QString(pfad.standort)), 6, -1});
        } else if (verwendet_region()) {
            stufen.push_back({QVariant(QString(pfad.region)), 5, -1});
        }
        stufen.push_back({QVariant(anzeige), 3, dbid});
    }
    return stufen;
}

// level 0 turns both sides into numbers, since a shown row returns its year as text. The other
// levels compare by character code, case-sensitive and without regard to numbers, so "110 kV"
// comes before "20 kV". The result is reduced to its sign because QString::compare may return any
// positive or negative number.
int CClientKomponentenBaum::vergleiche_werte(int stufe, const QVariant& a, const QVariant& b)
{
    if (stufe == 0) {
        const uint x = a.toUInt();
        const uint y = b.toUInt();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = QString::compare(a.toString(), b.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void CClientKomponentenBaum::fuege_datensatz_ein(CItemInterface* datensatz, bool neu_zaehlen)
{
    if (!datensatz) return;
    const std::vector<Pfadstufe> stufen = gib_pfadstufen(*datensatz);
    if (stufen.empty()) return;
    fuege_pfad_ein(stufen, invisibleRootItem(), 0);
    // A caller that inserts many records can pass false and recount once at the end.
    if (neu_zaehlen) aktualisiere_anzahl();
}

// Handles one level per call: it looks for a child with the level's value and descends into it,
// else it creates the row at its sorted place and goes on below that. With 2022 present and its
// operator not, the year row is reused and everything from the operator down is new.
void CClientKomponentenBaum::fuege_pfad_ein(const std::vector<Pfadstufe>& stufen, QTreeWidgetItem* zeile,
                                            size_t tiefe)
{
    if (!zeile || tiefe >= stufen.size()) return;
    const Pfadstufe& stufe = stufen[tiefe];
    const bool letzte = tiefe + 1 == stufen.size();
    const int ebene = static_cast<int>(tiefe);
    const auto wert_von = [](const QTreeWidgetItem* kind) { return kind->data(0, Qt::DisplayRole); };
    // The sign is that of the new value against the child: positive means the new row belongs
    // after it.
    const auto vergleiche = [&](const QTreeWidgetItem* kind) {
        return vergleiche_werte(ebene, stufe.wert, wert_von(kind));
    };
    const auto setze_ein = [&](int position) {
        auto* neu = new CQTreeWidgetItem(stufe.wert.toString(), stufe.typ);
        // Only the last level stands for the record; setting an id on a group row would make
        // removal and activation take it for one.
        if (letzte) neu->fwert1 = stufe.dbid;
        if (position < 0)
            zeile->addChild(neu);
        else
            zeile->insertChild(position, neu);
        fuege_pfad_ein(stufen, neu, tiefe + 1);
    };

    const int anzahl = zeile->childCount();
    // A row just created has no children, so the rest of a new path is built through this branch.
    if (anzahl == 0) {
        setze_ein(-1);
        return;
    }
    // Equality is searched over all children before any position is chosen, because the neighbour
    // test below is strict on both sides and would pass over an equal row.
    for (int i = 0; i < anzahl; ++i) {
        QTreeWidgetItem* kind = zeile->child(i);
        if (vergleiche(kind) != 0) continue;
        if (!letzte) {
            fuege_pfad_ein(stufen, kind, tiefe + 1);
            return;
        }
        // The record's own row: already shown, or a group row of the same
        // level (a mother network above its virtual ones) that now stands
        // for it. Another record with the same text gets a row of its own.
        auto* gleich = dynamic_cast<CQTreeWidgetItem*>(kind);
        if (!gleich || gleich->fwert1 == stufe.dbid) return;
        // Example: a virtual network came first and made the group row "N1" with id -1 and type 3.
        // When the mother network with the text "N1" and id 12 follows, that row gets the 12
        // instead of a twin beside it.
        if (gleich->fwert1 < 0 && gleich->type() == stufe.typ) {
            gleich->fwert1 = stufe.dbid;
            return;
        }
        setze_ein(i + 1);
        return;
    }
    // Looks for the gap between two neighbours: for 2021 among 2019 and 2022 the signs are 1 and
    // -1 at n = 0, so the row goes to position 1. A single child has no pair, and the tests after
    // the loop decide.
    for (int n = 0; n + 1 < anzahl; ++n) {
        const QTreeWidgetItem* it = zeile->child(n);
        const QTreeWidgetItem* it2 = zeile->child(n + 1);
        qDebug() << "it = " << wert_von(it) << " it2 = " << wert_von(it2) << "n =" << n;
        if (vergleiche(it) > 0 && vergleiche(it2) < 0) {
            setze_ein(n + 1);
            return;
        }
    }
    qDebug() << "insert before it = " << wert_von(zeile->child(0)) << "?";
    if (vergleiche(zeile->child(0)) < 0) {
        setze_ein(0);
        return;
    }
    // After the last child; also where the children are in no order the
    // comparison knows, so that no path is lost.
    qDebug() << "append after it = " << wert_von(zeile->child(anzahl - 1)) << "?";
    setze_ein(-1);
}

void CClientKomponentenBaum::entferne_item_dbid(int dbid)
{
    fgefunden = nullptr;
    // Group rows carry -1: no record to remove.
    if (dbid < 0) return;
    suche_item(invisibleRootItem(), dbid, 0);
    // The result is moved out of the member before the row is deleted, so that no pointer to it
    // remains.
    QTreeWidgetItem* gefunden = fgefunden;
    fgefunden = nullptr;
    if (gefunden) entferne_leere_zweige(gefunden);
}

// Depth-first search that leaves its hit in fgefunden, which must be null at the start: it is also
// the signal that ends the loops of all callers up the recursion. The first hit in tree order
// counts.
void CClientKomponentenBaum::suche_item(QTreeWidgetItem* zeile, int dbid, int tiefe)
{
    // Depths 0 to 8 look at nine levels of rows, more than the six that gib_pfadstufen makes at
    // most.
    if (tiefe > 8) return;
    for (int i = 0; i < zeile->childCount() && !fgefunden; ++i) {
        QTreeWidgetItem* kind = zeile->child(i);
        const auto* z = dynamic_cast<const CQTreeWidgetItem*>(kind);
        if (z && z->fwert1 == dbid) {
            fgefunden = kind;
            return;
        }
        if (kind->childCount() > 0) suche_item(kind, dbid, tiefe + 1);
    }
}

// Climbs from the row towards the root and deletes as long as a row has no children. Removing the
// last fault of a network takes the network row too, and so on up to the first row with another
// child.
void CClientKomponentenBaum::entferne_leere_zweige(QTreeWidgetItem* zeile)
{
    QTreeWidgetItem* wurzel = invisibleRootItem();
    while (zeile && zeile != wurzel && zeile->childCount() == 0) {
        // parent() is null for top-level rows although they hang below the invisible root, so the
        // root is put in; it ends the loop and must not be deleted.
        QTreeWidgetItem* eltern = zeile->parent() ? zeile->parent() : wurzel;
        // removeChild only detaches the row and leaves it to the caller, hence the delete. The
        // parent was fetched before, as the row cannot be asked afterwards.
        eltern->removeChild(zeile);
        delete zeile;
        zeile = eltern;
    }
}

// The record passed in is not looked at; the step starts from the tree's current row.
std::unique_ptr<CSt_base> CClientKomponentenBaum::naechster_datensatz(CItemInterface*, int filter)
{
    return wechsle_datensatz(true, filter);
}

std::unique_ptr<CSt_base> CClientKomponentenBaum::voriger_datensatz(CItemInterface*, int filter)
{
    return wechsle_datensatz(false, filter);
}

std::unique_ptr<CSt_base> CClientKomponentenBaum::wechsle_datensatz(bool vorwaerts, int filter)
{
    QTreeWidgetItem* aktuell = currentItem();
    const bool suche = filter == 1 || filter == 2;
    // The search for a faulty or not complete fault looks at every row in
    // tree order, also below collapsed ones, and without a current row
    // from the first (last) row on; a plain step goes to the visible row.
    if (!aktuell && !suche) return {};
    const auto weiter = [this, vorwaerts, suche](QTreeWidgetItem* z) -> QTreeWidgetItem* {
        if (!suche) return vorwaerts ? itemBelow(z) : itemAbove(z);
        // The iterator ignores whether branches are collapsed, and at either end of the tree it
        // yields null, which ends the search.
        QTreeWidgetItemIterator it(z);
        vorwaerts ? ++it : --it;
        return *it;
    };
    // Without a current row the first or last row is itself the candidate and is tested too; an
    // empty tree gives null.
    QTreeWidgetItem* kandidat = aktuell ? weiter(aktuell) : vorwaerts ? topLevelItem(0) : letzte_zeile();
    if (suche) {
        while (kandidat) {
            const auto* z = dynamic_cast<const CQTreeWidgetItem*>(kandidat);
            if (!z) break;
            // Filter 1 stops at status 2 alone; filter 2 stops at everything but 1, so both 2 and
            // -1 match.
            const bool passt = filter == 1 ? z->fwert2 == 2 : z->fwert2 != 1;
            if (passt) break;
            kandidat = weiter(kandidat);
        }
    }
    if (!kandidat || kandidat == aktuell) return {};
    // A search can end inside a collapsed branch, so the rows above are opened for the new current
    // row to be seen.
    for (QTreeWidgetItem* eltern = kandidat->parent(); eltern; eltern = eltern->parent()) eltern->setExpanded(true);
    setCurrentItem(kandidat);
    scrollToItem(kandidat);
    const int dbid = gib_zeilen_id(kandidat);
    // The current row has already moved here, so a null result does not mean that the tree stayed
    // where it was.
    if (dbid < 0) return {};
    bool gesperrt = false;
    bool geaendert = false;
    CStoerung* stoerung = nullptr;
    CQString fehler;
    CZevavFassade::gib_instanz().LeseEineStoerung(dbid, CZeitVDN(), false, gesperrt, geaendert, stoerung, fehler);
    // The read hands over a raw pointer, which the caller owns from here on. It started as null,
    // so a read without a record gives an empty result; the error text is not passed on.
    return std::unique_ptr<CSt_base>(stoerung);
}

QTreeWidgetItem* CClientKomponentenBaum::letzte_zeile() const
{
    QTreeWidgetItem* zeile = topLevelItemCount() > 0 ? topLevelItem(topLevelItemCount() - 1) : nullptr;
    while (zeile && zeile->childCount() > 0) zeile = zeile->child(zeile->childCount() - 1);
    return zeile;
}

void CClientKomponentenBaum::entferne_datensatz(CItemInterface*) {}

void CClientKomponentenBaum::zeige_datensatz(CItemInterface*) {}

void CClientKomponentenBaum::setze_auswahl(CItemInterface*, bool) {}

void CClientKomponentenBaum::waehle_datensatz(CItemInterface* datensatz)
{
    if (datensatz && datensatz->gib_item_zeiger()) setze_auswahl(datensatz, true);
}

void CClientKomponentenBaum::oeffne_netz(int dbid)
{
    std::shared_ptr<CGGDatensatzBasis> netz = CDatenFassade::gib_instanz().holeNetz(dbid);
    oeffne_netzsatz(netz);
}

void CClientKomponentenBaum::oeffne_netzsatz(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) {
        CQMessageBox::information(gib_hauptwidget(), CQString(tr("Keine Rechte")),
                                  CQString(tr("Keine Leserechte oder Netz kann nicht geladen werden")),
                                  QMessageBox::Ok);
        return;
    }
    // Rights go into the record before the mask gets it; both are asked for with the network's
    // database id.
    netz->setze_nschreibrechte(CAclRight::bdarf_nschreiben(netz->fiddatenbank));
    netz->setze_sschreibrechte(CAclRight::bdarf_sschreiben(netz->fiddatenbank));
    if (const auto& oeffne = dienste().oeffne_netzmaske) oeffne(netz);
}

void CClientKomponentenBaum::oeffne_stoerung(int dbid)
{
    oeffne_stoerungssatz(std::unique_ptr<CStoerung>(CDatenFassade::gib_instanz().gibStoerung(dbid)));
}

void CClientKomponentenBaum::oeffne_stoerungssatz(std::unique_ptr<CStoerung> stoerung)
{
    // Unlike a missing network, a missing fault is passed over without a message box.
    if (!stoerung) return;
    // The right belongs to the fault's network, so the network's id is asked, not the id of the
    // fault.
    stoerung->setze_schreibrechte(CAclRight::bdarf_sschreiben(stoerung->gib_netzid()));
    // The record moves into the service; when none is registered it is deleted on return.
    if (const auto& oeffne = dienste().oeffne_stoerungsmaske) oeffne(std::move(stoerung), false, false);
}

void CClientKomponentenBaum::Slot_entferne_item(int, int) {}

void CClientKomponentenBaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    ohne_ausnahme("slot_tabelle_gewaehlt", [this, aitem] {
        const int dbid = gib_zeilen_id(aitem);
        // Group rows have no record to open.
        if (dbid < 0) return;
        qDebug() << " item dbid = " << dbid;
        if (fmodus == NETZBAUM)
            oeffne_netz(dbid);
        else if (fmodus == STOERUNGSBAUM)
            oeffne_stoerung(dbid);
    });
}

void CClientKomponentenBaum::slot_aktualisiere_Spaltenbreite(int, int, int) {}

void CClientKomponentenBaum::aktualisiere_anzahl() { aktualisiere_anzahlen(*this, fmodus); }
