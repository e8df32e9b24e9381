/*
 * Fills a sortable table with one row per supply stage and leads clicks on it to the stage dialog
 * or a context menu. fuelle_tabelle rebuilds the model and the map fzeile_stufe, which ties source
 * rows to stages. The view works with proxy indexes, so each slot maps an index back to its source
 * row before it looks up the stage. The menu slots take no argument and read the index that
 * erzeuge_kontextmenue stored. After a deletion the table is filled again, so that the map holds
 * no pointer to the removed stage.
 */
#include "wasser/entry/cwasservu_liste.h"

#include "wasser/entry/cwasserunterbr_einzel.h"
#include "wasser/entry/cwasserunterbr_widget.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "users/verwaltung/benannte_bilder.h"

#include "evaluations/causwahl_mitfilter.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QShortcut>
#include <QStandardItemModel>

namespace {

// Marks a number that was never entered; schreibe_zeile leaves such a cell empty.
constexpr unsigned kUngesetzt = 99999999u;
constexpr int kRechts = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kMitte = Qt::AlignHCenter | Qt::AlignVCenter;

// A missing or empty setting means grid lines on. Only "false" and "0" switch them off, after
// trimming and lowering the case: " False " hides the lines, "no" still shows them.
bool zeige_gitterlinien()
{
    const QVariant wert = gib_einstellung(CQString("/Orvesta/Gitterlinien"));
    if (!wert.isValid() || wert.toString().isEmpty()) return true;
    const QString text = wert.toString().trimmed().toLower();
    return !(text == QLatin1String("false") || text == QLatin1String("0"));
}

}  // namespace

// ---- sort proxy

CWAVU_SortFilterProxyModel::CWAVU_SortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

// Lets every row through, so the proxy only sorts and has as many rows as the model.
bool CWAVU_SortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const { return true; }

// Compares the stored variants and not their texts, as the columns hold date-times, whole numbers
// and doubles next to plain strings.
bool CWAVU_SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return ist_kleiner_nach_typ(sourceModel()->data(left, Qt::DisplayRole), sourceModel()->data(right, Qt::DisplayRole));
}

// ---- the table

CWasserVU_liste::CWasserVU_liste(QWidget* parent, const QString&, Qt::WindowFlags flags, CWasserStoerung* astoerung,
                                 CWasserUnterbrechContainerWidget* acontainer, QWidget* aform)
    : QWidget(parent, flags), fparent(parent), fstoerung(astoerung), fcontainer(acontainer), fform(aform)
{
    // The list itself shows nothing; it must not lie over the view.
    hide();
    // The view and its layout go into the parent widget, which must not have a layout yet, since
    // Qt does not install a second one.
    baue_ansicht();
}

void CWasserVU_liste::baue_ansicht()
{
    fview = new CQTableView(fparent, 0);
    fview->setObjectName(QStringLiteral("VU-Tabelle"));
    fview->setze_rechtsklick_klickt(true);
    fview->setToolTip(tr("Strg+C: markierten Bereich in Pastebuffer kopieren"));
    fview->setShowGrid(zeige_gitterlinien());
    fview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fview->verticalHeader()->hide();
    fview->setSelectionBehavior(QAbstractItemView::SelectRows);
    fspaltenkopf = fview->horizontalHeader();
    fzeilenkopf = fview->verticalHeader();
    fspaltenkopf->setStretchLastSection(false);
    fspaltenkopf->setSectionResizeMode(QHeaderView::Interactive);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    fspaltenanzahl = 6;
    fview->setMinimumSize(473, 10);

    fmodell = new QStandardItemModel(1, fspaltenanzahl, this);
    // The order here fixes the column numbers that schreibe_zeile writes to: 0 relevance, 1 begin,
    // 2 end, 3 duration, 4 LV, 5 LVMin.
    const QStringList koepfe{tr("relev."),
                             tr("Beginn"),
                             tr("Ende"),
                             tr("Dauer") + QLatin1Char('\n') + gib_dauer_format_text(),
                             tr("Unterbr.\nLV"),
                             tr("Unterbr.\nLVMin")};
    for (int c = 0; c < fspaltenanzahl; ++c) fmodell->setHeaderData(c, Qt::Horizontal, koepfe.at(c), Qt::EditRole);
    fproxy = new CWAVU_SortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Without this the proxy could reorder rows while cells are still being written;
    // fuelle_tabelle sorts once at its end instead.
    fproxy->setDynamicSortFilter(false);

    auto* gitter = new QGridLayout(fparent);
    gitter->setSpacing(0);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->addWidget(fview, 0, 0);
    // The view needs its models before fuelle_tabelle runs, which sets widths and heights and uses
    // the selection model.
    fview->setze_modelle(fmodell, fproxy);
    fview->setze_spaltenbreiten();

    fuelle_tabelle();

    connect(fview, &QAbstractItemView::clicked, this, &CWasserVU_liste::itemSelected);
    auto* kopieren = new QShortcut(QKeySequence(tr("Ctrl+C", "Copy")), fview);
    // The shortcut works only while the view or one of its children has the focus, so it leaves
    // Ctrl+C alone elsewhere in the window.
    kopieren->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kopieren, &QShortcut::activated, this, &CWasserVU_liste::Slot_fcopy);
}

// Writes only the values that exist. The others stay blank because fuelle_tabelle has just
// inserted the row empty; on a row already filled, old values would remain.
void CWasserVU_liste::schreibe_zeile(int r, const CWasserVersorgungsstufen& v)
{
    auto setze = [&](int spalte, const QVariant& wert, int ausrichtung) {
        const QModelIndex i = fmodell->index(r, spalte);
        fmodell->setData(i, wert, Qt::EditRole);
        // An alignment of 0 means that the view's default is kept.
        if (ausrichtung) fmodell->setData(i, ausrichtung, Qt::TextAlignmentRole);
    };
    setze(0, v.ist_relevant() ? tr("J") : tr("N"), kMitte);
    const CZeitVDN beginn = v.gib_beginn();
    const CZeitVDN ende = v.gib_ende();
    if (!beginn.ist_ungueltig()) setze(1, beginn.gib_qdatetime(), 0);
    if (!ende.ist_ungueltig()) setze(2, ende.gib_qdatetime(), 0);
    // The duration needs both times and an end not before the begin, since a negative difference
    // would turn into a huge number in the cast to unsigned. Begin 10:00 and end 09:00 of the same
    // day leave the cell empty.
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && !(ende < beginn))
        setze(3,
              QString(formatiere_dauer_hhmm(static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(ende, beginn)),
                                            !ist_zeitformat_standard())),
              kRechts);
    const unsigned lv = v.gib_uint(e_wv_i_lv);
    if (lv != kUngesetzt) setze(4, lv, kRechts);
    const double lvmin = v.gib_lvmin();
    // The self-comparison is false only for NaN. The bound lies half a unit below the unset mark,
    // so that rounding in a double cannot let the mark through.
    if (lvmin == lvmin && lvmin < kUngesetzt - 0.5) setze(5, lvmin, kRechts);
}

// Rebuilds rows and map from the fault; without a fault the table stays empty. The map is keyed by
// source row, so sorting the view does not disturb it.
void CWasserVU_liste::fuelle_tabelle()
{
    fmodell->removeRows(0, fmodell->rowCount());
    fzeile_stufe.clear();
    if (!fstoerung) return;
    const auto stufen = fstoerung->gib_versorgungsstufen_sortiert();
    const int n = static_cast<int>(stufen.size());
    fmodell->insertRows(0, n);
    for (int r = 0; r < n; ++r) {
        CWasserVersorgungsstufen* v = stufen[static_cast<size_t>(r)];
        fzeile_stufe[r] = v;
        schreibe_zeile(r, *v);
    }
    // Read before setSortingEnabled, because that call sorts at once by the header's own indicator
    // and would overwrite the proxy's state.
    int spalte = fproxy->sortColumn();
    Qt::SortOrder folge = fproxy->sortOrder();
    fview->setSortingEnabled(true);
    // The proxy reports -1 before its first sort. That case and a sort by relevance (column 0)
    // both become begin, ascending.
    if (spalte < 1) {
        spalte = 1;
        folge = Qt::AscendingOrder;
    }
    fspaltenkopf->setSortIndicator(spalte, folge);
    fproxy->sort(spalte, folge);
    // One width per column: the array must have at least fspaltenanzahl entries.
    const int breiten[] = {100, 120, 120, 120, 100, 100};
    for (int c = 0; c < fspaltenanzahl; ++c) fview->setColumnWidth(c, breiten[c]);
    for (int r = 0; r < n; ++r) fview->setRowHeight(r, 20);
    // Selects the last clicked row again; a column of -1 means none is remembered. A source row
    // beyond the new row count gives an invalid index and selects nothing.
    if (fgemerkte_spalte >= 0) {
        const QModelIndex quelle = fmodell->index(fgemerkte_zeile, fgemerkte_spalte);
        const QModelIndex p = quelle.isValid() ? fproxy->mapFromSource(quelle) : QModelIndex();
        if (p.isValid()) {
            fview->selectionModel()->select(p, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            fview->scrollTo(p, QAbstractItemView::EnsureVisible);
        }
    }
}

void CWasserVU_liste::Slot_fcopy()
{
    fview->kopiere_auswahl(false);
    fview->clearSelection();
}

void CWasserVU_liste::itemSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QModelIndex q = fproxy->mapToSource(index);
    // Stored as source coordinates, which stay right when the user sorts the view differently.
    fgemerkte_spalte = q.column();
    fgemerkte_zeile = q.row();
    if (fview->ist_rechte_maustaste()) {
        zeige_kontextmenue(index, fview->gib_kontextposition());
        return;
    }
    oeffne_stufenmaske(index);
}

QMenu* CWasserVU_liste::erzeuge_kontextmenue(const QModelIndex& index)
{
    if (!index.isValid()) return nullptr;
    // The triggered signals carry no index, so the menu slots find the row through this member.
    faktueller_index = index;
    auto* menue = new QMenu(this);
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt()) {
        QAction* loeschen = menue->addAction(gib_icon_minicross(), tr("Löschen"));
        loeschen->setStatusTip(tr("Lösche Versorgungsstufe"));
        connect(loeschen, &QAction::triggered, this, &CWasserVU_liste::LoescheVUStufe);
    }
    QAction* maske = menue->addAction(tr("Maske"));
    maske->setStatusTip(tr("Aufschalten Versorgungsstufe"));
    connect(maske, &QAction::triggered, this, &CWasserVU_liste::MaskeVUStufe);
    // Has no slot: choosing it just closes the menu.
    QAction* beenden = menue->addAction(tr("Beenden"));
    beenden->setStatusTip(tr("Auswahl beenden"));
    return menue;
}

void CWasserVU_liste::zeige_kontextmenue(const QModelIndex& index, const QPoint& position)
{
    QMenu* menue = erzeuge_kontextmenue(index);
    if (!menue) {
        signalton();
        return;
    }
    // popup returns at once; the chosen action runs later from the event loop.
    menue->popup(position);
}

void CWasserVU_liste::LoescheVUStufe()
{
    if (!faktueller_index.isValid()) {
        signalton();
        return;
    }
    // A read-only fault keeps its stages, whoever calls.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    const QModelIndex q = fproxy->mapToSource(faktueller_index);
    if (!q.isValid()) return;
    // After the deletion the same row number would mean another stage, so nothing is selected
    // again.
    fgemerkte_spalte = -1;
    const auto it = fzeile_stufe.find(q.row());
    if (it == fzeile_stufe.end()) return;
    try {
        fstoerung->entferne_versorgungsstufe(it->second, false);
    } catch (const CQFehler& fehler) {
        // A slot must not throw: the stage had left the fault already.
        CQCat::gib_instanz()->error(CQString(QStringLiteral("CWasserVU_liste: ") + fehler.gib_text()));
    }
    faktueller_index = QModelIndex();
    // Runs after a caught error too, so that the row of a stage already gone disappears.
    fuelle_tabelle();
    // The totals block exists only in this mode; without a container or in another mode the cast
    // gives null and the refresh is skipped.
    auto* modus = dynamic_cast<CWasserUnterbrechungModusStd*>(fcontainer ? fcontainer->gib_modus() : nullptr);
    if (modus && modus->gib_summenblock()) modus->gib_summenblock()->aktualisiere();
}

void CWasserVU_liste::MaskeVUStufe()
{
    if (!faktueller_index.isValid()) {
        signalton();
        return;
    }
    oeffne_stufenmaske(faktueller_index);
}

// Clicks and the menu both end here. An index without a stage in the map is ignored silently.
void CWasserVU_liste::oeffne_stufenmaske(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QModelIndex q = fproxy->mapToSource(index);
    if (!q.isValid()) return;
    const auto it = fzeile_stufe.find(q.row());
    if (it == fzeile_stufe.end()) return;
    auto* dialog = new CWasserUnterbr_Einzel(this, CQString(tr("Versorgungsstufe modifizieren")), true,
                                             Qt::WindowFlags(), it->second, fcontainer, fform);
    dialog->exec();
}
