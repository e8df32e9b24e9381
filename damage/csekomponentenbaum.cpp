/*
 * Shows the damages as a tree with four group levels, year, evu, voltage and network, and the
 * damages as leaves. Each damage's key is cut into four level keys, under which fgruppen holds the
 * group items; inserting builds the missing groups, and removing a damage takes away those left
 * empty. Item and damage point at each other, a link the item's destructor undoes. The counts in
 * column 1 come from a walk over the finished tree and have to be renewed after changes.
 * Activating a leaf opens its damage, and column widths are kept in control variables.
 */
#include "damage/csekomponentenbaum.h"

#include "damage/cschadendatum.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>

#include <vector>

namespace {

// The free functions here have no tr() of their own. The context has to stay the class name, or
// the translations are not found.
QString tr_baum(const char* text) { return QCoreApplication::translate("CSeKomponentenbaum", text); }

const char* const BREITE_SCHLUESSEL = "/Privat/Zevav/Datenbaum/Schaeden_Breite_Spalte_";

// The width setting of header column n (from 1), registered on first use;
// null when another kind of variable holds the key.
CVariableSteuer<int>* breite_variable(int n)
{
    static std::map<int, CVariableSteuer<int>*> variablen;
    const auto it = variablen.find(n);
    if (it != variablen.end()) return it->second;
    const std::string schluessel = QStringLiteral("%1%2").arg(QLatin1String(BREITE_SCHLUESSEL)).arg(n).toStdString();
    CVariableBasis* da = CVariableBasis::gib_steuervariable(schluessel);
    // The default 0 means no stored width; setze_spaltenkoepfe leaves the column alone then.
    CVariableSteuer<int>* v = da ? dynamic_cast<CVariableSteuer<int>*>(da) : new CVariableSteuer<int>(schluessel, 0, "", "");
    variablen[n] = v;
    return v;
}

CQString gruppentext(const CSeBaumSchluessel& k, int typ)
{
    switch (typ) {
    case CSeKomponentenbaum::e_jahr: return CQString(QStringLiteral("%1").arg(k.jahr));
    case CSeKomponentenbaum::e_evu: return k.evu;
    case CSeKomponentenbaum::e_spannung:
        return CQString(tr_baum("%1 kV %2")
                            .arg(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.xu))),
                                 QString(gib_sternpunkt_kurztext(static_cast<ESternpunkt>(k.xs)))));
    default: return k.netz;
    }
}

// The keys of the four levels, year first.
std::vector<CSeBaumSchluessel> ebenen(const CSeBaumSchluessel& k3)
{
    // Works from the deepest key outwards, clearing more each time; 99999999 stands for no
    // voltage. With year 2023, evu A, voltage 2/1 and network N the first key keeps only 2023, the
    // second adds A, the third 2/1 and the last N.
    CSeBaumSchluessel k2 = k3;
    k2.netz.clear();
    CSeBaumSchluessel k1 = k2;
    k1.xu = 99999999;
    k1.xs = 99999999;
    CSeBaumSchluessel k0 = k1;
    k0.evu.clear();
    return {k0, k1, k2, k3};
}

}  // namespace

// Compares the parts from year down to network, the order that fgruppen and the buckets of
// fuelle_baum rely on. Keys that agree in all five parts are the same group.
bool CSeBaumSchluessel::operator<(const CSeBaumSchluessel& b) const
{
    if (jahr != b.jahr) return jahr < b.jahr;
    if (QString(evu) != QString(b.evu)) return QString(evu) < QString(b.evu);
    if (xu != b.xu) return xu < b.xu;
    if (xs != b.xs) return xs < b.xs;
    return QString(netz) < QString(b.netz);
}

// ---- CSeListViewItem ----

CSeListViewItem::CSeListViewItem(QTreeWidgetItem* eltern, const CQString& text, CSeItemInterface* schaden, int typ)
    : CQTreeWidgetItem(eltern, text, typ), fschaden(schaden)
{
    if (CSchaden* s = gib_schaden())
        s->setze_baumeintrag(this);
    else if (fschaden)
        fschaden->fansicht = this;
    aktualisiere();
}

// Cuts a link only if it still points at this item, since the damage may have been given a newer
// one. The damage is accessed here, so it has to be alive when its item is deleted.
CSeListViewItem::~CSeListViewItem()
{
    if (CSchaden* s = gib_schaden()) {
        if (s->gib_baumeintrag() == this) s->setze_baumeintrag(nullptr);
        if (s->fansicht == this) s->fansicht = nullptr;
    } else if (fschaden && fschaden->fansicht == this) {
        fschaden->fansicht = nullptr;
    }
}

void CSeListViewItem::setze_spaltenwert(int spalte, const QVariant& wert) { setData(spalte, Qt::DisplayRole, wert); }

CSchaden* CSeListViewItem::gib_schaden() const { return dynamic_cast<CSchaden*>(fschaden); }

void CSeListViewItem::aktualisiere()
{
    const CSchaden* s = gib_schaden();
    if (!s) return;
    const CZeitVDN& datum = s->gib_schadensdatum();
    if (datum.ist_ungueltig()) {
        setze_spaltenwert(2, QString());
        setze_spaltenwert(3, QString());
    } else {
        const QDateTime dt = datum.gib_qdatetime();
        setze_spaltenwert(2, dt.date());
        setze_spaltenwert(3, dt.time());
    }
    setze_spaltenwert(4, QString(s->gib_schadenort_text()));
    setze_spaltenwert(5, QString(s->gib_string(e_d_s_komponente)));
    QString status;
    // A status other than 2 and 0 counts as passed, and the protection flag decides the text:
    // status 1 gives "ok" with it and "formal ok" without.
    switch (s->gib_pruefstatus()) {
    case 2: status = tr_baum("Fehler"); break;
    case 0: status = tr_baum("ungeprüft"); break;
    default: status = s->gib_bool(e_d_b_geschuetzt) ? tr_baum("ok") : tr_baum("formal ok"); break;
    }
    setze_spaltenwert(1, status);
}

void CSeListViewItem::zeige_pruefstatus(const int& /*status*/) { aktualisiere(); }

// ---- CSeKomponentenbaum ----

CSeKomponentenbaum::CSeKomponentenbaum(QWidget* besitzer, int zaehlmodus)
    : QTreeWidget(nullptr), fzaehlmodus(zaehlmodus), fbesitzer(besitzer)
{
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { slot_tabelle_gewaehlt(item); });
}

CSeKomponentenbaum::~CSeKomponentenbaum()
{
    fgruppen.clear();
    // The items go with the widget; their damages lose the link first.
    clear();
}

void CSeKomponentenbaum::setze_spaltenkoepfe(const QStringList& koepfe)
{
    setHeaderLabels(koepfe);
    const int anzahl = headerItem() ? headerItem()->columnCount() : 0;
    for (int i = 0; i < anzahl; ++i) {
        const CVariableSteuer<int>* v = breite_variable(i + 1);
        const int breite = v ? v->gib_wert() : 0;
        if (breite > 1) header()->resizeSection(i, breite);
    }
    // Connected after the stored widths are set, so the first call does not report them back as
    // changes. The unique connection keeps repeated calls from adding another.
    connect(header(), &QHeaderView::sectionResized, this, &CSeKomponentenbaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CSeKomponentenbaum::slot_aktualisiere_Spaltenbreite(int aspalte, int /*aalteBreite*/, int aneueBreite)
{
    // Columns count from 0, the variables from 1: column 0 is stored under the suffix 1.
    if (CVariableSteuer<int>* v = breite_variable(aspalte + 1)) v->setze_wert(aneueBreite);
}

void CSeKomponentenbaum::leere_baum()
{
    // Emptied together with the items, as the map holds bare pointers to them and gib_gruppe would
    // otherwise return deleted ones.
    fgruppen.clear();
    clear();
}

// The damage's own key is the base; a CSchaden with a network takes the sternpunkt, and the name
// if it is not empty, from there. Null gives a default key.
CSeBaumSchluessel CSeKomponentenbaum::gib_baumschluessel(CSeItemInterface* schaden)
{
    CSeBaumSchluessel k;
    if (!schaden) return k;
    const CSchluessel& s = schaden->gib_schluessel().schluessel;
    k.jahr = static_cast<int>(s.jahr);
    k.evu = s.evunummer;
    k.xu = static_cast<int>(s.spgruppe);
    k.xs = static_cast<int>(s.sternpunkt);
    k.netz = s.netz_nr;
    if (auto* d = dynamic_cast<CSchaden*>(schaden)) {
        if (const std::shared_ptr<CGGDatensatzBasis> netz = d->gib_netz()) {
            k.xs = static_cast<int>(netz->gib_schluessel_wert().sternpunkt);
            const CQString name = netz->gib_beschreibung();
            if (!name.isEmpty()) k.netz = name;
        }
    }
    return k;
}

QTreeWidgetItem* CSeKomponentenbaum::gib_gruppe(const CSeBaumSchluessel& schluessel) const
{
    const auto it = fgruppen.find(schluessel);
    return it == fgruppen.end() ? nullptr : it->second;
}

QTreeWidgetItem* CSeKomponentenbaum::neue_gruppe(QTreeWidgetItem* eltern, const CSeBaumSchluessel& schluessel,
                                                 int typ)
{
    const CQString text = gruppentext(schluessel, typ);
    QTreeWidgetItem* item =
        eltern ? new CQTreeWidgetItem(eltern, text, typ) : new CQTreeWidgetItem(this, text, typ);
    fgruppen[schluessel] = item;
    return item;
}

// Finds the deepest group that exists and creates only those below it: with year and evu present
// tiefste is 1, and levels 2 and 3 are made; with none it is -1 and all four are.
void CSeKomponentenbaum::fuege_schaden_ein(CSeItemInterface* schaden, bool neu_zaehlen)
{
    if (!schaden) return;
    const std::vector<CSeBaumSchluessel> k = ebenen(gib_baumschluessel(schaden));
    int tiefste = -1;
    QTreeWidgetItem* oben = nullptr;
    for (int i = 3; i >= 0; --i) {
        if (QTreeWidgetItem* g = gib_gruppe(k[static_cast<size_t>(i)])) {
            tiefste = i;
            oben = g;
            break;
        }
    }
    // The level number doubles as the item type, so e_jahr to e_netz have to keep the values 0 to
    // 3.
    for (int i = tiefste + 1; i <= 3; ++i) oben = neue_gruppe(oben, k[static_cast<size_t>(i)], i);
    new CSeListViewItem(oben, schaden->gib_nummer(), schaden, e_schaden);
    if (neu_zaehlen) aktualisiere_anzahlen();
}

void CSeKomponentenbaum::fuelle_baum()
{
    leere_baum();
    std::map<CSeBaumSchluessel, std::vector<CSchaden*>> eimer;
    for (CSchaden* s : CSchaeden::gib_liste()) eimer[gib_baumschluessel(s)].push_back(s);
    // Inserts without counting; a count after each damage would walk the whole tree every time.
    for (const auto& [schluessel, schaeden] : eimer)
        for (CSchaden* s : schaeden) fuege_schaden_ein(s, false);
    aktualisiere_anzahlen();
    viewport()->update();
}

// Call it while the damage still has the key it was inserted with: the groups are looked up
// through a newly built key, and a network changed in between would leave the old ones behind.
void CSeKomponentenbaum::entferne_schaden(CSeItemInterface* schaden)
{
    if (!schaden) return;
    if (!schaden->fansicht) {
        CQCat::gib_instanz()->error(CQString(tr_baum("Item nicht verkunepft")));
        return;
    }
    if (auto* item = dynamic_cast<CSeListViewItem*>(schaden->fansicht)) delete item;
    const std::vector<CSeBaumSchluessel> k = ebenen(gib_baumschluessel(schaden));
    // Runs after the item is deleted, since that takes it out of its parent's child count. Going
    // upwards it stops at the first group that still has children: when the last damage of a
    // network goes, the voltage group stays if it holds another network.
    for (int i = 3; i >= 0; --i) {
        const auto it = fgruppen.find(k[static_cast<size_t>(i)]);
        if (it == fgruppen.end() || it->second->childCount() > 0) break;
        delete it->second;
        fgruppen.erase(it);
    }
    schaden->fansicht = nullptr;
    aktualisiere_anzahlen();
}

// Makes the deepest existing group on the damage's path current, with the year as last resort.
void CSeKomponentenbaum::zeige_gruppe(CSeItemInterface* schaden)
{
    if (!schaden) return;
    const std::vector<CSeBaumSchluessel> k = ebenen(gib_baumschluessel(schaden));
    for (int i = 3; i >= 0; --i) {
        if (QTreeWidgetItem* g = gib_gruppe(k[static_cast<size_t>(i)])) {
            setCurrentItem(g);
            return;
        }
    }
}

void CSeKomponentenbaum::waehle_schaden(CSeItemInterface* schaden)
{
    if (schaden && schaden->fansicht) markiere_schaden(schaden, true);
}

void CSeKomponentenbaum::markiere_schaden(CSeItemInterface* schaden, bool waehlen)
{
    if (!schaden || !schaden->fansicht) return;
    auto* item = dynamic_cast<CSeListViewItem*>(schaden->fansicht);
    // The damage has a single fansicht, which may belong to another tree; such an item is left
    // alone.
    if (!item || item->treeWidget() != this) return;
    clearSelection();
    if (waehlen) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

// A group's total is complete only when the walk reaches the next header of its level or above, so
// the running sums are written then. In mode 0 networks are counted and get no number themselves,
// in mode 1 damages: one network with three damages gives 3 on each of its four groups.
void CSeKomponentenbaum::aktualisiere_anzahlen()
{
    if (topLevelItemCount() == 0) return;
    QTreeWidgetItem* y = nullptr;
    QTreeWidgetItem* o = nullptr;
    QTreeWidgetItem* v = nullptr;
    QTreeWidgetItem* n = nullptr;
    int cy = 0, co = 0, cv = 0, cn = 0;
    const auto schreibe = [](QTreeWidgetItem* item, int c) {
        if (item) item->setText(1, QString::number(c));
    };
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        QTreeWidgetItem* item = *it;
        switch (item->type()) {
        case e_jahr:
            if (cy != 0) {
                schreibe(y, cy);
                schreibe(o, co);
                schreibe(v, cv);
                if (fzaehlmodus == 1) schreibe(n, cn);
            }
            cy = co = cv = cn = 0;
            y = item;
            break;
        case e_evu:
            if (co != 0) {
                schreibe(o, co);
                schreibe(v, cv);
            }
            co = cv = 0;
            o = item;
            break;
        case e_spannung:
            if (cv != 0) schreibe(v, cv);
            cv = 0;
            v = item;
            if (fzaehlmodus == 3) ++cy;
            break;
        case e_netz:
            if (cn != 0 && fzaehlmodus != 0) {
                schreibe(n, cn);
                cn = 0;
            }
            n = item;
            if (fzaehlmodus == 0) ++cy, ++co, ++cv, ++cn;
            break;
        case e_schaden:
            if (fzaehlmodus != 0) ++cy, ++co, ++cv, ++cn;
            break;
        default: break;
        }
    }
    // The last groups have no header after them, so their sums are written here.
    if (cy != 0) schreibe(y, cy);
    if (co != 0) schreibe(o, co);
    if (cv != 0) schreibe(v, cv);
    if (fzaehlmodus != 0 && cn != 0) schreibe(n, cn);
}

void CSeKomponentenbaum::setze_hintergrundfarbe(const QColor& farbe) { ::setze_hintergrundfarbe(this, farbe); }

void CSeKomponentenbaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    // Group items fail the cast and do nothing. The dialog object lives only for this call.
    auto* item = dynamic_cast<CSeListViewItem*>(aitem);
    if (!item || !item->gib_schaden()) return;
    CSchadenDatum datum(this, CSchadenDatum::e_halten, item->gib_schaden(), nullptr);
    datum.zeige_schaden(item->gib_schaden(), false);
}

CSeKomponentenbaum* gib_se_komponentenbaum() { return qobject_cast<CSeKomponentenbaum*>(gib_schadensbaum()); }

void markiere_schaden_im_baum(QWidget* baum, CSeItemInterface* schaden, bool waehlen)
{
    if (auto* b = qobject_cast<CSeKomponentenbaum*>(baum)) b->markiere_schaden(schaden, waehlen);
}
