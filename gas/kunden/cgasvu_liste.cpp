/*
 * Shows the supply stages of one fault in a sortable table and lets the user open, copy or delete
 * them. Each refresh empties the source model and refills it from the fault, while a map from
 * source row to stage pointer leads from a clicked cell back to its record. The view speaks in
 * proxy indexes, so they must be mapped to the source model before the map is asked. A click
 * stores the source cell, which the next refresh uses to restore the selection; a right click also
 * stores the proxy index on which the menu slots act later.
 */
#include "gas/kunden/cgasvu_liste.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"

#include "users/verwaltung/benannte_bilder.h"

#include "evaluations/causwahl_mitfilter.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"

#include <QAction>
#include <QBrush>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QShortcut>
#include <QStandardItemModel>

namespace {

// Marks a value that was never entered. Whole numbers are compared with it exactly, minutes
// through ist_gesetzt, and in both cases the cell stays empty.
constexpr int kUngesetzt = 99999999;
constexpr int kRechts = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kMitte = Qt::AlignHCenter | Qt::AlignVCenter;

// The grid is on unless the setting clearly says no. The text is trimmed and lowercased first, so
// " False " and "0" hide the grid, while a missing, empty or unknown value keeps it.
bool zeige_gitterlinien()
{
    const QVariant wert = gib_einstellung(CQString("/Orvesta/Gitterlinien"));
    if (!wert.isValid() || wert.toString().isEmpty()) return true;
    const QString text = wert.toString().trimmed().toLower();
    return !(text == QLatin1String("false") || text == QLatin1String("0"));
}

// 13 contract columns outside Austria above 0.1 bar.
int spaltenanzahl(const CGasStoerung& stoerung)
{
    // The Austrian variant is decided first, so the pressure stage has no influence there.
    // Customer version 24 gets 8 columns because it lacks the "Fremdverursacht" one.
    if (ist_oesterreich_variante()) return gib_ovmisc_kundenversion() == 24 ? 8 : 9;
    if (stoerung.ist_druckstufe_0() || stoerung.ist_druckstufe_1()) return 6;
    return 13;
}

// NaN fails the comparison with itself and so counts as not set. The half below the mark absorbs
// rounding: 99999998 is still a value, 99999999.0 is not.
bool ist_gesetzt(double wert) { return wert == wert && wert < kUngesetzt - 0.5; }

}  // namespace

// ---- sort proxy

CGasVU_SortFilterProxyModel::CGasVU_SortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

// The proxy only sorts and hides nothing, so proxy and source have equally many rows; the row
// height loop in aktualisiere_liste relies on this.
bool CGasVU_SortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const { return true; }

bool CGasVU_SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // QStandardItemModel treats the edit and display roles as one, so the numbers and times that
    // schreibe_zeile stores arrive here with their types: 9 sorts before 10.
    return ist_kleiner_nach_typ(sourceModel()->data(left, Qt::DisplayRole), sourceModel()->data(right, Qt::DisplayRole));
}

// ---- the list

CGasVU_liste::CGasVU_liste(QWidget* parent, const QString&, Qt::WindowFlags flags, CGasStoerung* stoerung,
                           CGasUnterbrechContainerWidget* container, QWidget* form)
    : QWidget(parent, flags), fparent(parent), fstoerung(stoerung), fcontainer(container), fform(form)
{
    // Closing destroys this object together with the model and the proxy, which are its children.
    // The view is a child of fparent and is not destroyed along with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controller itself shows nothing; it must not lie over the view.
    hide();
    baue_tabelle();
}

CGasVU_liste::~CGasVU_liste() = default;

QWidget* CGasVU_liste::gib_widget() { return fview; }

void CGasVU_liste::baue_tabelle()
{
    fview = new CQTableView(fparent, 0);
    fview->setObjectName(QStringLiteral("VU-Tabelle"));
    // itemSelected serves both mouse buttons from the one clicked signal and asks the view which
    // it was, so right clicks must arrive there too.
    fview->setze_rechtsklick_klickt(true);
    fview->setToolTip(tr("Strg+C: markierten Bereich in Pastebuffer kopieren"));
    fview->setShowGrid(zeige_gitterlinien());
    fview->verticalHeader()->hide();
    fview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fview->setSelectionBehavior(QAbstractItemView::SelectRows);
    fspaltenkopf = fview->horizontalHeader();
    fzeilenkopf = fview->verticalHeader();
    fspaltenkopf->setStretchLastSection(false);
    fspaltenkopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);

    // Fixed once for the life of the table: schreibe_zeile picks its branch by this number, and a
    // later change of the fault's pressure stage does not alter the columns. Without a fault the
    // six common columns remain.
    fspaltenanzahl = fstoerung ? spaltenanzahl(*fstoerung) : 6;
    fview->setMinimumSize(fspaltenanzahl == 13 ? 844 : 473, 10);

    // The single starting row is removed by the first refresh; without a fault the refresh returns
    // early and this empty row stays.
    fmodell = new QStandardItemModel(1, fspaltenanzahl, this);
    // The order must match the fixed column numbers in schreibe_zeile. The first six headings are
    // common to all variants.
    QStringList koepfe{tr("relev."),        tr("Beginn"),         tr("Ende"),
                       tr("Dauer") + QLatin1Char('\n') + gib_dauer_format_text(),
                       tr("Unterbr.\nLV"),  tr("Unterbr.\nLVMin")};
    if (fspaltenanzahl == 8) {
        koepfe << tr("Netz-\nebene") << tr("Kommentar");
    } else if (fspaltenanzahl == 9) {
        koepfe << tr("Netz-\nebene") << tr("Fremd-\nverursacht") << tr("Kommentar");
    } else if (fspaltenanzahl == 13) {
        koepfe << tr("Vertragl.\nkWh/h von LV") << tr("Vertragl.\nkWh/hMin von LV") << tr("Vertragl.\nkWh/h an NB")
               << tr("Vertragl.\nkWh/hMin an NB") << tr("Kunden-\nGruppe") << tr("ETSO/EIC\nCode")
               << tr("Kommentar");
    }
    // The list must hold at least fspaltenanzahl entries, as at() does not tolerate an index
    // beyond the end. The branches give 6 + 2, 6 + 3 and 6 + 7, so a new column count needs its
    // own branch here.
    for (int c = 0; c < fspaltenanzahl; ++c) fmodell->setHeaderData(c, Qt::Horizontal, koepfe.at(c), Qt::DisplayRole);

    fproxy = new CGasVU_SortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Otherwise the many single cell writes of a refresh could each trigger a new sort;
    // aktualisiere_liste sorts explicitly once the rows are filled.
    fproxy->setDynamicSortFilter(false);
    fview->setze_modelle(fmodell, fproxy);

    if (fparent && !fparent->layout()) {
        auto* gitter = new QGridLayout(fparent);
        gitter->setSpacing(0);
        gitter->setContentsMargins(0, 0, 0, 0);
        gitter->addWidget(fview, 0, 0);
    }
    fview->show();
    fview->setze_spaltenbreiten();

    aktualisiere_liste();

    connect(fview, &QAbstractItemView::clicked, this, &CGasVU_liste::itemSelected);
    auto* kopieren = new QShortcut(QKeySequence(tr("Ctrl+C", "Copy")), fview);
    // The shortcut works while the focus is anywhere in the window, not just in the table.
    kopieren->setContext(Qt::WindowShortcut);
    connect(kopieren, &QShortcut::activated, this, &CGasVU_liste::Slot_fcopy);
}

// Fills one source row and skips the cells of unset values instead of clearing them. The row must
// therefore be freshly inserted, or old contents would show through.
void CGasVU_liste::schreibe_zeile(int r, const CGasVersorgungsstufen& v)
{
    int c = 0;
    auto setze = [&](int spalte, const QVariant& wert, int ausrichtung) {
        const QModelIndex i = fmodell->index(r, spalte);
        fmodell->setData(i, wert, Qt::EditRole);
        // An alignment of 0 leaves the cell with the view's default.
        if (ausrichtung) fmodell->setData(i, ausrichtung, Qt::TextAlignmentRole);
    };
    auto zahl = [&](int spalte, int wert) {
        if (wert != kUngesetzt) setze(spalte, static_cast<unsigned>(wert), kRechts);
    };
    auto minuten = [&](int spalte, double wert) {
        if (ist_gesetzt(wert)) setze(spalte, wert, kRechts);
    };
    setze(c++, v.gib_bool(e_gv_b_relevant) ? QStringLiteral("J") : QStringLiteral("N"), kMitte);
    const CZeitVDN beginn = v.gib_zeit(e_gv_v_tva);
    const CZeitVDN ende = v.gib_zeit(e_gv_v_tve);
    if (!beginn.ist_ungueltig()) setze(1, beginn.gib_qdatetime(), 0);
    if (!ende.ist_ungueltig()) setze(2, ende.gib_qdatetime(), 0);
    // The end must not lie before the beginning, since a negative difference would turn into a
    // huge number in the unsigned cast. Equal times are allowed and give a duration of zero; 10:00
    // to 11:30 gives 5400 seconds.
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && !(ende < beginn))
        setze(3,
              QString(formatiere_dauer_hhmm(static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(ende, beginn)),
                                            !ist_zeitformat_standard())),
              kRechts);
    zahl(4, v.gib_uint_roh(e_gv_i_lv));
    minuten(5, v.gib_lvminuten());
    const QString kommentar = v.gib_string(e_gv_s_kommentar);
    if (fspaltenanzahl == 8 || fspaltenanzahl == 9) {
        // The same field serves as network level here and as customer group in the 13 column
        // table.
        setze(6, QString::number(v.gib_uint_roh(e_gv_i_kg)), kMitte);
        if (fspaltenanzahl == 9)
            setze(7, v.gib_bool(e_gv_b_fremdverursacht) ? QStringLiteral("J") : QStringLiteral("N"), kMitte);
        // The comment sits in the last column of either layout: 7 of 8 columns, or 8 of 9.
        if (!kommentar.isEmpty()) setze(fspaltenanzahl - 1, kommentar, kMitte);
    } else if (fspaltenanzahl == 13) {
        // Group 1 leaves the four contract columns 6 to 9 empty. Every other value of the field is
        // shown as group 2.
        const bool gruppe1 = v.gib_uint_roh(e_gv_i_kg) == 1;
        if (!gruppe1) {
            zahl(6, v.gib_uint_roh(e_gv_i_leistung_lv));
            minuten(7, v.gib_leistungminuten_lv());
            zahl(8, v.gib_uint_roh(e_gv_i_leistung_nb));
            minuten(9, v.gib_leistungminuten_nb());
        }
        setze(10, gruppe1 ? QStringLiteral("1") : QStringLiteral("2"), kMitte);
        const QString eic = v.gib_string(e_gv_s_ETSO_EIC);
        if (!eic.isEmpty()) setze(11, eic, 0);
        if (!kommentar.isEmpty()) setze(12, kommentar, kMitte);
    }
}

// Must run after stages are added or removed, because fzeilen holds plain pointers into the
// fault's records until it is refilled here.
void CGasVU_liste::aktualisiere_liste()
{
    if (!fstoerung) return;
    fmodell->removeRows(0, fmodell->rowCount());
    fzeilen.clear();
    const std::vector<CGasVersorgungsstufen*> stufen = fstoerung->gib_versorgungsstufen_sortiert();
    const int n = static_cast<int>(stufen.size());
    fmodell->insertRows(0, n);
    for (int r = 0; r < n; ++r) {
        CGasVersorgungsstufen* v = stufen[static_cast<size_t>(r)];
        // The key is the source row. Sorting moves rows only in the proxy, so the map stays right
        // however the user sorts.
        fzeilen[r] = v;
        schreibe_zeile(r, *v);
        if (!v->ist_plausibel()) {
            const QBrush rot(Qt::red, Qt::SolidPattern);
            for (int c = 0; c < fspaltenanzahl; ++c) fmodell->setData(fmodell->index(r, c), rot, Qt::ForegroundRole);
        }
    }
    fview->setSortingEnabled(true);
    // Keeps the user's sorting across a refresh. No sorting yet (-1) and sorting by the first
    // column (0) both fall back to the beginning, ascending.
    int spalte = fproxy->sortColumn();
    Qt::SortOrder folge = fproxy->sortOrder();
    if (spalte < 1) {
        spalte = 1;
        folge = Qt::AscendingOrder;
    }
    fspaltenkopf->setSortIndicator(spalte, folge);
    fproxy->sort(spalte, folge);
    for (int r = 0; r < n; ++r) fview->setRowHeight(r, 20);
    // Restores the selection by position, not by record. A remembered row beyond the new end gives
    // an invalid index and selects nothing.
    if (fspalte >= 0) {
        const QModelIndex quelle = fmodell->index(fzeile, fspalte);
        const QModelIndex p = quelle.isValid() ? fproxy->mapFromSource(quelle) : QModelIndex();
        if (p.isValid()) {
            fview->selectionModel()->select(p, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            fview->scrollTo(p);
        }
    }
}

// Takes an index of the proxy, never one of the source model. Gives null for an invalid index or a
// row without a stage, which callers must check.
CGasVersorgungsstufen* CGasVU_liste::gib_stufe(const QModelIndex& proxyindex) const
{
    if (!proxyindex.isValid()) return nullptr;
    const QModelIndex q = fproxy->mapToSource(proxyindex);
    if (!q.isValid()) return nullptr;
    const auto it = fzeilen.find(q.row());
    return it == fzeilen.end() ? nullptr : it->second;
}

void CGasVU_liste::Slot_fcopy()
{
    fview->kopiere_auswahl(false);
    // The remembered cell is left alone, so the next refresh selects its row again.
    fview->clearSelection();
}

void CGasVU_liste::itemSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QModelIndex q = fproxy->mapToSource(index);
    fspalte = q.column();
    fzeile = q.row();
    if (fview->ist_rechte_maustaste()) {
        QMenu* menue = erzeuge_kontextmenue(index);
        menue->setAttribute(Qt::WA_DeleteOnClose);
        // popup returns at once, so the chosen action runs after this method has ended and finds
        // its row through fmenueindex.
        menue->popup(fview->gib_kontextposition());
        return;
    }
    oeffne_stufe(index);
}

// Also stores the index for the menu slots, so building a menu changes which stage LoescheVUStufe
// and MaskeVUStufe act on.
QMenu* CGasVU_liste::erzeuge_kontextmenue(const QModelIndex& index)
{
    fmenueindex = index;
    auto* menue = new QMenu(this);
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt()) {
        QAction* loeschen = menue->addAction(gib_icon_minicross(), tr("Löschen"));
        loeschen->setStatusTip(tr("Lösche Versorgungsstufe"));
        connect(loeschen, &QAction::triggered, this, &CGasVU_liste::LoescheVUStufe);
    }
    QAction* maske = menue->addAction(tr("Maske"));
    maske->setStatusTip(tr("Aufschalten Versorgungsstufe"));
    connect(maske, &QAction::triggered, this, &CGasVU_liste::MaskeVUStufe);
    // Has no slot: choosing it merely closes the menu.
    QAction* beenden = menue->addAction(tr("Beenden"));
    beenden->setStatusTip(tr("Auswahl beenden"));
    return menue;
}

void CGasVU_liste::LoescheVUStufe()
{
    if (!fmenueindex.isValid()) {
        signalton();
        return;
    }
    // A viewed fault's stages stay as they are, whoever calls.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    if (!fproxy->mapToSource(fmenueindex).isValid()) return;
    // Forgets the remembered cell, or the refresh would select the stage that moves up into the
    // deleted row.
    fspalte = -1;
    CGasVersorgungsstufen* v = gib_stufe(fmenueindex);
    if (!v) return;
    fstoerung->entferne_versorgungsstufe(v, false);
    // The refresh removes all rows and makes this index stale. Cleared, a repeated call ends at
    // the signal tone instead of hitting another stage.
    fmenueindex = QModelIndex();
    aktualisiere_liste();
    CGasUnterbrechungModus* modus = fcontainer ? fcontainer->gib_modus() : nullptr;
    // Only the standard mode has a head page whose totals depend on the stages; other modes, or
    // none, are passed over.
    if (auto* std = dynamic_cast<CGasUnterbrechungModusStd*>(modus); std && std->gib_kopfseite())
        std->gib_kopfseite()->aktualisiere_summen();
}

void CGasVU_liste::MaskeVUStufe()
{
    if (!fmenueindex.isValid()) {
        signalton();
        return;
    }
    oeffne_stufe(fmenueindex);
}

// Blocks until the dialog ends. The table is not reread here, so changed values appear only after
// a call of aktualisiere_liste.
void CGasVU_liste::oeffne_stufe(const QModelIndex& proxyindex)
{
    CGasVersorgungsstufen* v = gib_stufe(proxyindex);
    if (!v) return;
    auto* dialog = new CGasUnterbr_Einzel(this, CQString("CGasUnterbr_Einzel"), true, Qt::WindowFlags(), v,
                                          fcontainer, fform);
    dialog->setModal(true);
    dialog->exec();
}
