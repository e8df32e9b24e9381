/*
 * Builds and maintains a tree in which group rows for year, operator, pressure stage and name
 * stand above rows that show one record each. fuelle_baum rebuilds everything from the loaded
 * data, while fuege_datensatz_ein and entferne_datensatz change the tree one record at a time.
 * They find group rows through fgruppen, a map from key to row, and a record finds its own row
 * through its flistitem link. A row has to leave fgruppen before it is deleted, and
 * zaehle_eintraege writes the totals once the structure has changed. Activating a record row
 * passes its record to the gas module for display.
 */
#include "gas/navigation/cgaskomponentenbaum.h"

#include "gas/navigation/cgaslistviewitem.h"

#include "gas/cgaseinstellungen.h"
#include "gas/cux_gas.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QHeaderView>

#include <vector>

namespace {

// Stage value in keys without a pressure stage, such as those of year rows; it sorts behind the
// message stage 99.
constexpr int kUnbelegt = 99999999;
// Operator value in the key of a year row. An operator row with an empty number can have the key
// (2023, "", unset, ""), so the year row needs a value of its own to stay distinct from it.
const char* const kKeinBetreiber = "-999999";

// Read anew at each call, so a tree that is already filled keeps its shape after a change of the
// setting until fuelle_baum runs again.
bool druckstufen_an() { return gib_sv_gas_druckstufe().gib_wert() == E_JA; }


// Pressure-stage row text: with unit, 99 as the message text, unset empty.
QString stufentext(int druckstufe)
{
    // 99 has to be caught before the general formatting, because it marks a message and is not a
    // real stage.
    if (druckstufe == 99) return gib_text_meldung();
    if (druckstufe == kUnbelegt) return QString();
    return CGasmisc::gib_druckstufe_text(druckstufe, true);
}

// The name of the net of a fault when it has one.
CQString netzname_der_stoerung(CGasItemInterface* datensatz)
{
    // Nets, odorisation records and faults without a net all end in the empty name, which callers
    // take as "keep the name already in the key".
    if (auto* s = dynamic_cast<CGasStoerung*>(datensatz))
        if (CGasNetz* netz = s->gib_netz()) return netz->gib_netzname();
    return CQString();
}

// G: messages grouped by supply area.
bool nach_gebiet(int art, bool druckstufen)
{
    // Odorisation records are never grouped this way. Nets are as soon as the pressure stages are
    // on, even with the supply area setting off; faults follow that setting alone.
    return art != CGasKomponentenbaum::odorierungen &&
           (CGasEinstellungen::ist_versorgungsgebiet_aktiv() || (art == CGasKomponentenbaum::netze && druckstufen));
}

// The name group of a message without net: its area code ("Leer" when
// empty) with G, else the message text.
CQString meldungsname(const CGasStoerung& meldung, bool gebiet)
{
    if (!gebiet) return gib_text_meldung();
    const CQString kc = meldung.gib_string(e_gs_s_KC);
    return kc.isEmpty() ? CQString(QStringLiteral("Leer")) : kc;
}

QString baumtext(CGasItemInterface* datensatz) { return datensatz->gib_nummer(); }

// Gives the record's row only if it belongs to this tree. A record has a single flistitem link,
// which may be empty or point to a row of another tree; both count as having no row here.
CGasListViewItem* zeile_von(CGasItemInterface* datensatz, const QTreeWidget* baum)
{
    if (!datensatz) return nullptr;
    auto* zeile = dynamic_cast<CGasListViewItem*>(datensatz->flistitem);
    return zeile && zeile->treeWidget() == baum ? zeile : nullptr;
}

}  // namespace

CVariableSteuer<int>& gib_gas_baum_breitenvariable(const QString& schluessel)
{
    const std::string name = schluessel.toStdString();
    // A variable registered under the name but not holding an int fails the cast and is treated
    // like a missing one.
    if (auto* v = dynamic_cast<CVariableSteuer<int>*>(CVariableBasis::gib_steuervariable(name))) return *v;
    return *new CVariableSteuer<int>(name, 0, "", "");
}

// ---- CGasBaumSchluessel

CGasBaumSchluessel::CGasBaumSchluessel(int jahr_, const CQString& evu_nr_, int druckstufe_, const CQString& name_)
    : jahr(jahr_), evu_nr(evu_nr_), druckstufe(druckstufe_), name(name_)
{
}

// Here the name field starts out as the net number; the callers replace it with the net name where
// there is one.
CGasBaumSchluessel::CGasBaumSchluessel(const CGasSchluessel& schluessel)
    : jahr(schluessel.gib_jahr()),
      evu_nr(schluessel.gib_evunummer()),
      druckstufe(schluessel.gib_druckstufe()),
      name(schluessel.gib_netznummer())
{
}

bool CGasBaumSchluessel::operator<(const CGasBaumSchluessel& andere) const
{
    // The first differing field decides: (2022, "50", 5, "B") comes before (2023, "10", 1, "A").
    // fuelle_baum relies on this order, since it makes the records of one year, and within it of
    // one operator, follow each other.
    if (jahr != andere.jahr) return jahr < andere.jahr;
    if (int c = QString::compare(evu_nr, andere.evu_nr)) return c < 0;
    if (druckstufe != andere.druckstufe) return druckstufe < andere.druckstufe;
    return QString::compare(name, andere.name) < 0;
}

bool CGasBaumSchluessel::operator==(const CGasBaumSchluessel& andere) const
{
    // Compares as plain QString, as operator< does, so that two keys are equal exactly when
    // neither sorts before the other.
    return jahr == andere.jahr && QString(evu_nr) == QString(andere.evu_nr) && druckstufe == andere.druckstufe &&
           QString(name) == QString(andere.name);
}

// ---- CGasKomponentenbaum

CGasKomponentenbaum::CGasKomponentenbaum(CGasDockAuswahl* dock, int art) : QTreeWidget(nullptr), fart(art), fdock(dock)
{
    // With sorting on, Qt moves each new row to its sorted place, so the order in which rows are
    // created does not decide what the user sees.
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    connect(this, &QTreeWidget::itemActivated, this, &CGasKomponentenbaum::slot_tabelle_gewaehlt);
}

CGasKomponentenbaum::~CGasKomponentenbaum() { leere_baum(); }

QTreeWidgetItem* CGasKomponentenbaum::gib_gruppe(const CGasBaumSchluessel& schluessel) const
{
    const auto it = fgruppen.find(schluessel);
    return it == fgruppen.end() ? nullptr : it->second;
}

QTreeWidgetItem* CGasKomponentenbaum::neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ,
                                                  const CGasBaumSchluessel& schluessel)
{
    QTreeWidgetItem* zeile = eltern ? new CQTreeWidgetItem(eltern, CQString(text), typ)
                                    : new CQTreeWidgetItem(this, CQString(text), typ);
    fgruppen[schluessel] = zeile;
    return zeile;
}

void CGasKomponentenbaum::vergiss_zeile(QTreeWidgetItem* zeile)
{
    // Walks the whole map because it is ordered by key and not by row, and one row may be
    // registered under more than one key. erase returns the next iterator, which keeps the loop
    // valid.
    for (auto it = fgruppen.begin(); it != fgruppen.end();) it = it->second == zeile ? fgruppen.erase(it) : std::next(it);
}

void CGasKomponentenbaum::leere_baum()
{
    // The map goes first, since clear deletes the rows it points to. The destructors of the record
    // rows reset the flistitem of their records, so the records must still exist at this point.
    fgruppen.clear();
    clear();
}

// Gives the key under which a record's group is looked up. A fault with a named net is keyed by
// that name, as in fuelle_baum; other records keep the net number. The record must not be null,
// which the callers check.
CGasBaumSchluessel CGasKomponentenbaum::gib_baumschluessel(CGasItemInterface* datensatz) const
{
    CGasBaumSchluessel k(datensatz->gib_schluessel());
    const CQString netzname = netzname_der_stoerung(datensatz);
    if (!netzname.isEmpty()) k.name = netzname;
    return k;
}

void CGasKomponentenbaum::fuelle_baum()
{
    // The settings are read once, so that one rebuild uses the same grouping for all its rows.
    const bool d = druckstufen_an();
    const bool g = nach_gebiet(fart, d);
    const bool n = ist_nbname_im_baum();
    leere_baum();

    // Collecting the records in an ordered map first brings equal keys together, so the loop
    // further down can make a new group row whenever a field differs from the previous key.
    std::map<CGasBaumSchluessel, std::vector<CGasItemInterface*>> gruppen;
    if (fart == odorierungen) {
        for (COdorierung* o : COdorierungen::gib_alle())
            if (o) gruppen[CGasBaumSchluessel(o->gib_schluessel())].push_back(o);
    } else if (fart == netze) {
        for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
            if (!netz) continue;
            CGasBaumSchluessel k(netz->gib_schluessel());
            // Nets with the same year, operator, stage and name share one key; a net without a
            // name stays under its number.
            if (!netz->gib_netzname().isEmpty()) k.name = netz->gib_netzname();
            gruppen[k].push_back(netz);
        }
    } else {
        for (CGasStoerung* s : CGasStoerung::geladene_stoerungen()) {
            if (!s) continue;
            CGasBaumSchluessel k(s->gib_schluessel());
            if (CGasNetz* netz = s->gib_netz()) {
                if (!netz->gib_netzname().isEmpty()) k.name = netz->gib_netzname();
            } else if (k.druckstufe == 99) {
                // A message has no net to name its group. With area grouping one with area code
                // "A1" goes into group "A1" and one without code into "Leer"; otherwise all go
                // under the message text.
                k.name = meldungsname(*s, g);
            }
            gruppen[k].push_back(s);
        }
    }

    QTreeWidgetItem* jahr_zeile = nullptr;
    QTreeWidgetItem* evu_zeile = nullptr;
    QTreeWidgetItem* stufe_zeile = nullptr;
    QTreeWidgetItem* name_zeile = nullptr;
    // The start values never decide anything: the row pointers are still null, so the first key
    // makes its rows in any case.
    CGasBaumSchluessel vorher(0, CQString(), kUnbelegt, CQString());
    for (const auto& [k, datensaetze] : gruppen) {
        if (datensaetze.empty()) continue;
        if (!jahr_zeile || k.jahr != vorher.jahr) {
            jahr_zeile = neue_gruppe(nullptr, QString::number(k.jahr), 0,
                                     CGasBaumSchluessel(k.jahr, CQString(kKeinBetreiber), kUnbelegt, CQString()));
            // The lower rows belong to the previous year. Without the reset, operator "12" of 2023
            // would be hung under its row of 2022 when it was also the last operator there.
            evu_zeile = stufe_zeile = name_zeile = nullptr;
        }
        if (!evu_zeile || QString(k.evu_nr) != QString(vorher.evu_nr)) {
            const QString text = n ? QString(CGasNetzBetreiberData::gib_netzbetreibername(k.evu_nr)) : QString(k.evu_nr);
            // The key depends on the first record of the operator: 99 if that is a message shown
            // without a stage row, otherwise unset. fuege_datensatz_ein therefore looks for the
            // operator row under both.
            const int stufe = !g && k.druckstufe == 99 ? 99 : kUnbelegt;
            evu_zeile = neue_gruppe(jahr_zeile, text, 1, CGasBaumSchluessel(k.jahr, k.evu_nr, stufe, CQString()));
            stufe_zeile = name_zeile = nullptr;
        }
        // With area grouping each record gets a stage row, even when the pressure stages are off.
        // Without it messages hang directly under the operator, and so does everything else when
        // the stages are off.
        const bool ohne_stufe = !g && (k.druckstufe == 99 || !d);
        QTreeWidgetItem* oben = evu_zeile;
        if (!ohne_stufe) {
            if (!stufe_zeile || k.druckstufe != vorher.druckstufe) {
                stufe_zeile = neue_gruppe(evu_zeile, stufentext(k.druckstufe), 2,
                                          CGasBaumSchluessel(k.jahr, k.evu_nr, k.druckstufe, CQString()));
                name_zeile = nullptr;
            }
            oben = stufe_zeile;
        }
        if (fart == stoerungen) {
            // The parent is compared too, because the name alone is not enough: after "Nord" under
            // stage 5, a message group "Nord" directly under the operator needs a row of its own.
            if (!name_zeile || name_zeile->parent() != oben || QString(k.name) != QString(vorher.name)) {
                // Without a stage row the name group is registered under 99 whatever stage the
                // record has, so a lookup has to use 99 as well.
                const int stufe = ohne_stufe ? 99 : k.druckstufe;
                name_zeile = neue_gruppe(oben, k.name, 3, CGasBaumSchluessel(k.jahr, k.evu_nr, stufe, k.name));
            }
            // The new rows belong to their parent row, and their constructor sets the link from
            // the record, so the pointer need not be kept here.
            for (CGasItemInterface* s : datensaetze) new CGasListViewItem(name_zeile, baumtext(s), s, 4);
        } else if (ohne_stufe) {
            for (CGasItemInterface* r : datensaetze)
                new CGasListViewItem(oben, fart == netze ? QString(k.name) : baumtext(r), r, 2);
        } else {
            for (CGasItemInterface* r : datensaetze) {
                auto* zeile = new CGasListViewItem(oben, baumtext(r), r, 3);
                // A net row is registered like a group, under its displayed text, so gib_gruppe
                // can return a record row too. That is why entferne_datensatz also takes the
                // record row out of the map.
                if (fart == netze && d)
                    fgruppen[CGasBaumSchluessel(k.jahr, k.evu_nr, k.druckstufe, CQString(zeile->text(0)))] = zeile;
            }
        }
        vorher = k;
    }
    zaehle_eintraege();
    viewport()->update();
}

// Walks the tree with a stack of its own instead of recursion and adds each counted record to all
// rows above it. A year with two operators of 3 and 2 faults shows 5, the operators 3 and 2.
// Groups without a counted record keep their column text.
void CGasKomponentenbaum::zaehle_eintraege()
{
    std::map<QTreeWidgetItem*, int> anzahl;
    std::vector<QTreeWidgetItem*> offen;
    for (int i = 0; i < topLevelItemCount(); ++i) offen.push_back(topLevelItem(i));
    std::vector<QTreeWidgetItem*> gruppen;
    while (!offen.empty()) {
        QTreeWidgetItem* zeile = offen.back();
        offen.pop_back();
        for (int i = 0; i < zeile->childCount(); ++i) offen.push_back(zeile->child(i));
        if (!dynamic_cast<CGasListViewItem*>(zeile)) {
            gruppen.push_back(zeile);
            continue;
        }
        const int typ = zeile->type();
        // The row type tells how deep a record hangs, and it decides which records count for all
        // the groups above them.
        const bool alle = (fart == stoerungen && typ == 4) || (fart == odorierungen && typ == 4) ||
                          (fart == netze && typ == 3);
        if (alle) {
            for (QTreeWidgetItem* p = zeile->parent(); p; p = p->parent()) ++anzahl[p];
        } else if (fart == odorierungen && typ == 2) {
            // An odorisation row directly under its operator counts only for the topmost row, the
            // year.
            QTreeWidgetItem* p = zeile->parent();
            while (p && p->parent()) p = p->parent();
            if (p) ++anzahl[p];
        }
    }
    for (QTreeWidgetItem* g : gruppen) {
        const auto it = anzahl.find(g);
        if (it != anzahl.end() && it->second > 0) g->setText(1, QStringLiteral("%1").arg(it->second));
    }
}

// Adds one record without a rebuild: forms its key, finds the deepest group row that exists and
// makes the missing ones below it. With zaehlen false the caller has to run zaehle_eintraege
// afterwards to bring the totals up to date.
void CGasKomponentenbaum::fuege_datensatz_ein(CGasItemInterface* datensatz, bool zaehlen)
{
    if (!datensatz) return;
    const bool d = druckstufen_an();
    CGasBaumSchluessel k(datensatz->gib_schluessel());
    const CQString netzname = netzname_der_stoerung(datensatz);
    auto* stoerung = dynamic_cast<CGasStoerung*>(datensatz);
    if (d || fart != stoerungen) {
        if (!netzname.isEmpty()) k.name = netzname;
        // A message joins the name group the rebuild gives it.
        if (stoerung && !stoerung->gib_netz() && k.druckstufe == 99) k.name = meldungsname(*stoerung, nach_gebiet(fart, d));
    } else {
        k.druckstufe = kUnbelegt;
        // In this customer version the name groups stay in use with the stages off. Stage 99
        // matches the key that fuelle_baum gives a name row standing directly under its operator.
        if (gib_ovmisc_kundenversion() == 24) {
            k.druckstufe = 99;
            if (!netzname.isEmpty()) k.name = netzname;
        } else {
            k.name = CQString();
        }
    }
    // The keys of the possible parents, from stage (p) over operator (a) to year (y), each with
    // the fields below it blanked.
    const CGasBaumSchluessel p(k.jahr, k.evu_nr, k.druckstufe, CQString());
    const CGasBaumSchluessel a(k.jahr, k.evu_nr, kUnbelegt, CQString());
    const CGasBaumSchluessel y(k.jahr, CQString(kKeinBetreiber), kUnbelegt, CQString());

    // The rows below the group row of p (steps made top down).
    auto unter_p = [&](QTreeWidgetItem* r) {
        if (fart == netze) return r;
        return neue_gruppe(r, k.name, 3, k);
    };
    // The inner call is an argument and runs first, so the parent row exists before its child is
    // made.
    auto unter_a = [&](QTreeWidgetItem* r) { return unter_p(neue_gruppe(r, stufentext(p.druckstufe), 2, p)); };
    auto unter_y = [&](QTreeWidgetItem* r) {
        return unter_a(neue_gruppe(r, QString(k.evu_nr), 1, a));
    };

    // Searched from the deepest key upwards. For (2023, "12", 5, "Nord") with only the operator
    // row present, the search stops at a, and unter_a adds the row of stage 5 and below it the
    // name row.
    QTreeWidgetItem* eltern = gib_gruppe(k);
    if (!eltern) {
        if (QTreeWidgetItem* r = gib_gruppe(p)) {
            eltern = unter_p(r);
        } else if (QTreeWidgetItem* r = gib_gruppe(a)) {
            eltern = unter_a(r);
        } else if (QTreeWidgetItem* r = gib_gruppe(CGasBaumSchluessel(k.jahr, k.evu_nr, 99, CQString()));
                   r && r->type() == 1) {
            // An operator row registered under the message stage is the
            // operator's row too.
            eltern = unter_a(r);
        } else if (QTreeWidgetItem* r = gib_gruppe(y)) {
            eltern = unter_y(r);
        } else {
            eltern = unter_y(neue_gruppe(nullptr, QString::number(k.jahr), 0, y));
        }
    }
    new CGasListViewItem(eltern, baumtext(datensatz), datensatz, 4);
    if (zaehlen) zaehle_eintraege();
}

void CGasKomponentenbaum::entferne_datensatz(CGasItemInterface* datensatz)
{
    CGasListViewItem* zeile = zeile_von(datensatz, this);
    if (!zeile) {
        CQCat::gib_instanz()->error(CQString(tr("Item nicht verkunepft")));
        return;
    }
    // The group rows that became empty go, level by level, up to the first
    // that still has rows.
    QTreeWidgetItem* gruppe = zeile->parent();
    // Must come before the delete, or fgruppen would keep a pointer to a freed row.
    vergiss_zeile(zeile);
    delete zeile;
    datensatz->flistitem = nullptr;
    // The parent is read before its row is deleted. A row that shows a record ends the climb,
    // since it is not an emptied group.
    while (gruppe && gruppe->childCount() == 0 && !dynamic_cast<CGasListViewItem*>(gruppe)) {
        QTreeWidgetItem* oben = gruppe->parent();
        vergiss_zeile(gruppe);
        delete gruppe;
        gruppe = oben;
    }
    zaehle_eintraege();
}

void CGasKomponentenbaum::aktualisiere_datensatz(CGasItemInterface* datensatz)
{
    CGasListViewItem* zeile = zeile_von(datensatz, this);
    if (!zeile) {
        CQCat::gib_instanz()->error(CQString(tr("Item nicht verkunepft")));
        return;
    }
    zeile->aktualisiere_anzeige();
    waehle_datensatz(datensatz);
}

void CGasKomponentenbaum::waehle_datensatz(CGasItemInterface* datensatz)
{
    if (zeile_von(datensatz, this)) markiere_datensatz(datensatz, true);
}

void CGasKomponentenbaum::markiere_datensatz(CGasItemInterface* datensatz, bool markieren)
{
    CGasListViewItem* zeile = zeile_von(datensatz, this);
    if (!zeile) return;
    // selectedItems returns a copy, so deselecting does not disturb the loop. With markieren false
    // this is all that happens; if the record has no row in this tree, the selection stays as it
    // was.
    for (QTreeWidgetItem* gewaehlt : selectedItems()) gewaehlt->setSelected(false);
    if (!markieren) return;
    if (QTreeWidgetItem* gruppe = gib_gruppe(gib_baumschluessel(datensatz))) setCurrentItem(gruppe, 1);
    // Set after the group row, so that the record's row ends up as the current one.
    setCurrentItem(zeile);
    zeile->setSelected(true);
}

void CGasKomponentenbaum::waehle_gruppe(CGasItemInterface* datensatz)
{
    if (!datensatz) return;
    const CGasBaumSchluessel k = gib_baumschluessel(datensatz);
    // From the full key to the year; the first registered row wins. If not even the year exists,
    // the current row stays unchanged.
    for (const CGasBaumSchluessel& s :
         {k, CGasBaumSchluessel(k.jahr, k.evu_nr, k.druckstufe, CQString()),
          CGasBaumSchluessel(k.jahr, k.evu_nr, kUnbelegt, CQString()),
          CGasBaumSchluessel(k.jahr, CQString(kKeinBetreiber), kUnbelegt, CQString())}) {
        if (QTreeWidgetItem* zeile = gib_gruppe(s)) {
            setCurrentItem(zeile);
            return;
        }
    }
}

// Without a fault, the upward direction starts at the current row itself and the downward one
// gives null. itemAbove and itemBelow go by the visible rows, so at the edge of a group the
// neighbour is a group row and the result is null rather than the next group's fault.
CGasStoerung* CGasKomponentenbaum::gib_nachbar_stoerung(CGasStoerung* stoerung, bool abwaerts)
{
    QTreeWidgetItem* zeile = nullptr;
    if (!stoerung) {
        if (abwaerts) return nullptr;
        zeile = currentItem();
    } else {
        CGasListViewItem* eigene = zeile_von(stoerung, this);
        if (!eigene) return nullptr;
        zeile = abwaerts ? itemBelow(eigene) : itemAbove(eigene);
    }
    auto* nachbar = dynamic_cast<CGasListViewItem*>(zeile);
    return nachbar ? nachbar->gib_stoerung() : nullptr;
}

CGasStoerung* CGasKomponentenbaum::gib_naechste_stoerung(CGasStoerung* stoerung)
{
    return gib_nachbar_stoerung(stoerung, true);
}

CGasStoerung* CGasKomponentenbaum::gib_vorherige_stoerung(CGasStoerung* stoerung)
{
    return gib_nachbar_stoerung(stoerung, false);
}

QString CGasKomponentenbaum::gib_spaltenschluessel(int spalte) const
{
    // Each record kind keeps its own widths: column 2 is stored under ".../Breite_Spalte_2" for
    // faults and ".../Netze_Breite_Spalte_2" for nets.
    const char* teil = fart == netze ? "Netze_Breite_Spalte_" : fart == odorierungen ? "Odo_Breite_Spalte_"
                                                                                    : "Breite_Spalte_";
    return QStringLiteral("/Privat/Gas/Datenbaum/%1%2").arg(QLatin1String(teil)).arg(spalte);
}

void CGasKomponentenbaum::setze_spaltenkoepfe(const QStringList& koepfe)
{
    setHeaderLabels(koepfe);
    for (int i = 0; i < header()->count(); ++i) {
        // Sections count from 0, the settings from 1. A new setting starts at 0, so widths up to 1
        // mean that nothing has been stored and Qt's width stays.
        const int breite = gib_gas_baum_breitenvariable(gib_spaltenschluessel(i + 1)).gib_wert();
        if (breite > 1) header()->resizeSection(i, breite);
    }
    // Connected after the stored widths are applied, so the first call does not write them
    // straight back. The unique connection lets the headers be set again without the slot running
    // twice for each change.
    connect(header(), &QHeaderView::sectionResized, this, &CGasKomponentenbaum::slot_aktualisiere_Spaltenbreite,
            Qt::UniqueConnection);
}

void CGasKomponentenbaum::slot_aktualisiere_Spaltenbreite(int aspalte, int, int aneueBreite)
{
    gib_gas_baum_breitenvariable(gib_spaltenschluessel(aspalte + 1)).setze_wert(aneueBreite);
}

void CGasKomponentenbaum::slot_tabelle_gewaehlt(QTreeWidgetItem* aitem)
{
    auto* zeile = dynamic_cast<CGasListViewItem*>(aitem);
    // Group rows have no record to show, so activating them does nothing here.
    if (!zeile) return;
    CUX_Gas* modul = gib_gas_modul();
    if (!modul) return;
    if (CGasNetz* netz = zeile->gib_netz()) {
        modul->zeige_netz(netz, false);
    } else if (CGasStoerung* stoerung = zeile->gib_stoerung()) {
        modul->zeige_stoerung(stoerung, false, false);
    } else if (COdorierung* odorierung = zeile->gib_odorierung()) {
        modul->zeige_odorierung(odorierung, false);
    }
}
