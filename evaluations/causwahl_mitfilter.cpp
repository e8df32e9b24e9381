/*
 * Shows a one- or two-column list to pick from, with text filter and sorting. The setters store
 * the data and zeige_tabelle rebuilds the whole model from it: chosen entries in red on top, a
 * blank row, then the remaining entries that pass the filter. A click copies the row's key and
 * text into fschluessel and ftext; in single choice that closes the dialog, in multiple choice the
 * buttons move the key into or out of frot1 or frot2 and rebuild. A non-empty fdaten2 takes
 * precedence over fdaten1.
 */
#include "evaluations/causwahl_mitfilter.h"

#include "foundation/shell/widgethilfen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>

// ---- CSortFilterProxyModel ----

CSortFilterProxyModel::CSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

CSortFilterProxyModel::~CSortFilterProxyModel() = default;

// Filtering is done in zeige_tabelle before rows reach the model, so the red rows and the blank
// row stay visible whatever the filter text is.
bool CSortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const { return true; }

bool CSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant l = left.data(Qt::DisplayRole);
    const QVariant r = right.data(Qt::DisplayRole);
    // The row that would move in front of the other: a fixed row never gets
    // passed, so the fixed rows keep their place on top.
    const int zeile = sortOrder() == Qt::AscendingOrder ? right.row() : left.row();
    // Row numbers are those of the source model, which is why zeige_tabelle must append the fixed
    // rows first. With ffixzeilen 3, rows 0 to 2 cannot be overtaken in either sort direction.
    if (zeile < ffixzeilen) return false;
    return ist_kleiner_nach_typ(l, r);
}

// The type of the left value decides and the right one is converted to it, so a column should hold
// one type. The integers 9 and 10 compare as numbers; texts and types not listed compare by the
// rules of the locale.
bool ist_kleiner_nach_typ(const QVariant& l, const QVariant& r)
{
    switch (l.userType()) {
    case QMetaType::Int: return l.toInt() < r.toInt();
    case QMetaType::UInt: return l.toUInt() < r.toUInt();
    case QMetaType::Double: return l.toDouble() < r.toDouble();
    case QMetaType::QDate: return l.toDate() < r.toDate();
    case QMetaType::QTime: return l.toTime() < r.toTime();
    case QMetaType::QDateTime: return l.toDateTime() < r.toDateTime();
    default: return QString::localeAwareCompare(l.toString(), r.toString()) < 0;
    }
}

// ---- CAuswahl_mitFilter ----

namespace {
QString tr_klasse(const char* text) { return QCoreApplication::translate("CAuswahl_mitFilter", text); }

// Wait cursor for the duration of a fill.
class CWarten {
public:
    CWarten() { setze_wartecursor(true, false); }
    // The destructor switches the cursor back however the fill is left.
    ~CWarten() { setze_wartecursor(false, false); }
    CWarten(const CWarten&) = delete;
    CWarten& operator=(const CWarten&) = delete;
};
}  // namespace

CAuswahl_mitFilter::CAuswahl_mitFilter(QWidget* parent, const CQString& name, bool, Qt::WindowFlags f)
    : CDialog(parent, name, f)
{
    if (!name.isEmpty()) setObjectName(name);
    form.setupUi(this);

    connect(form.filterE, &QLineEdit::textChanged, this, &CAuswahl_mitFilter::SlotFilter);
    connect(form.tabelle, &QAbstractItemView::clicked, this, &CAuswahl_mitFilter::itemSelected);
    connect(form.AbbruchButton, &QPushButton::clicked, this, &CAuswahl_mitFilter::SlotAusTabelleAbbruch);
    connect(form.MitnehmenButton, &QPushButton::clicked, this, &CAuswahl_mitFilter::SlotMitnehmen);
    connect(form.EntfernenButton, &QPushButton::clicked, this, &CAuswahl_mitFilter::SlotEntfernen);
    connect(form.OKButton, &QPushButton::clicked, this, &CAuswahl_mitFilter::SlotOK);

    setze_mehrfachauswahl(false);

    fmodell = new QStandardItemModel(0, fspalten, this);
    fproxy = new CSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Keeps the proxy from sorting again by itself while rows are being filled in cell by cell.
    fproxy->setDynamicSortFilter(false);
    form.tabelle->setModel(fproxy);
    // No sort until the user clicks a heading: rows stay in fill order.
    form.tabelle->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching this on sorts at once by the current indicator, so the indicator has to be -1
    // before this call.
    form.tabelle->setSortingEnabled(true);
}

CAuswahl_mitFilter::~CAuswahl_mitFilter() = default;

// The three buttons serve only multiple choice. In single choice a click on a row already closes
// the dialog, so cancelling is the only button needed.
void CAuswahl_mitFilter::setze_mehrfachauswahl(bool mehrfach)
{
    fmehrfach = mehrfach;
    for (QPushButton* knopf : {form.MitnehmenButton, form.EntfernenButton, form.OKButton})
        knopf->setVisible(mehrfach);
    form.AbbruchButton->setVisible(true);
}

// Column 0 filters by key, other values by text, and a negative one hides the filter box. The
// table is not rebuilt here; the column takes effect with the next zeige_tabelle.
void CAuswahl_mitFilter::zeige_spalte(int spalte)
{
    ffilterspalte = spalte;
    zeige_filter(spalte >= 0);
}

void CAuswahl_mitFilter::zeige_filter(bool zeigen)
{
    form.filtergB->setVisible(zeigen);
    form.filterE->setVisible(zeigen);
}

void CAuswahl_mitFilter::setze_ueberschrift(const CQString& text, int spalte, int breite)
{
    // Columns above 1 are treated as column 0, negative ones are ignored, and a width of 0 means
    // 200.
    if (spalte > 1) spalte = 0;
    if (breite == 0) breite = 200;
    const QString titel = text.isEmpty() ? tr_klasse("Überschrift nicht gesetzt") : QString(text);
    if (spalte >= 0 && spalte < fspalten) {
        fmodell->setHeaderData(spalte, Qt::Horizontal, titel, Qt::EditRole);
        // Widths are stored in the order of the calls, not by column, so the headings must be set
        // from left to right and once each.
        fbreiten << breite;
    }
}

void CAuswahl_mitFilter::setze_sortierspalte(int spalte) { fsortierspalte = spalte; }

void CAuswahl_mitFilter::setze_daten(const CTextMap& daten)
{
    fdaten2 = daten;
    fspalten = 2;
    // A preceding one-column list took the second column away.
    if (fmodell->columnCount() < fspalten) fmodell->setColumnCount(fspalten);
    zeige_tabelle();
}

void CAuswahl_mitFilter::setze_liste(const CTextSet& liste)
{
    fdaten1 = liste;
    fspalten = 1;
    // Removes the second column left over from a two-column list; setze_daten adds it again.
    if (fmodell->columnCount() > 1) fmodell->removeColumns(1, fmodell->columnCount() - 1);
    zeige_tabelle();
}

// The preselection is drawn only together with fdaten2. Set before the data, it appears once
// setze_daten rebuilds the table.
void CAuswahl_mitFilter::setze_vorauswahl(const CTextMap& auswahl)
{
    frot2 = auswahl;
    zeige_tabelle();
}

// Appends directly, without a rebuild, and so keeps the values' types for sorting. The next
// zeige_tabelle removes this row again; the first value is recorded in fdaten1 as text for such a
// rebuild.
int CAuswahl_mitFilter::fuege_zeile_an(const QList<QVariant>& werte, const bool& markieren)
{
    if (!werte.isEmpty()) fdaten1.insert(CQString(werte.first().toString()));
    return haenge_zeile_an(werte, QColor(Qt::black), markieren);
}

int CAuswahl_mitFilter::haenge_zeile_an(const QList<QVariant>& werte, const QColor& farbe, bool markieren)
{
    const int zeile = fmodell->rowCount();
    fmodell->insertRow(zeile);
    // Surplus values are dropped and missing ones leave their cells empty.
    const int n = qMin(werte.size(), fspalten);
    for (int i = 0; i < n; ++i) {
        const QModelIndex zelle = fmodell->index(zeile, i);
        fmodell->setData(zelle, werte.at(i), Qt::EditRole);
        // Black is the default and is not stored, so ordinary rows keep the view's own text
        // colour.
        if (farbe != QColor(Qt::black)) fmodell->setData(zelle, farbe, Qt::ForegroundRole);
    }
    if (markieren && zeile < fproxy->rowCount()) {
        const QItemSelection zellen(fproxy->index(zeile, 0), fproxy->index(zeile, fproxy->columnCount() - 1));
        form.tabelle->selectionModel()->select(zellen, QItemSelectionModel::Select);
    }
    return zeile;
}

bool CAuswahl_mitFilter::passt_zum_filter(const QString& text) const
{
    return ffiltertext.isEmpty() || text.contains(ffiltertext, Qt::CaseInsensitive);
}

void CAuswahl_mitFilter::zeige_tabelle()
{
    const CWarten warten;
    // Removing the rows also invalidates fgeklickt, so gib_wert returns nothing until the next
    // click. fschluessel and ftext are copies and survive.
    fmodell->removeRows(0, fmodell->rowCount());
    const QColor rot(Qt::red);
    const QColor standard(Qt::black);
    if (!fdaten2.empty()) {
        // Counts the blank row too: two chosen entries give 2 + 1 = 3 fixed rows.
        fproxy->setze_fixzeilen(frot2.empty() ? 0 : static_cast<int>(frot2.size()) + 1);
        for (const auto& [schluessel, text] : frot2)
            haenge_zeile_an({QString(schluessel), QString(text)}, rot, false);
        if (!frot2.empty()) haenge_zeile_an({QString(), QString()}, standard, false);
        for (const auto& [schluessel, text] : fdaten2) {
            // Already shown in red above, so it is not listed twice.
            if (frot2.count(schluessel)) continue;
            if (!passt_zum_filter(ffilterspalte == 0 ? schluessel : text)) continue;
            haenge_zeile_an({QString(schluessel), QString(text)}, standard, false);
        }
    } else if (!fdaten1.empty()) {
        fproxy->setze_fixzeilen(frot1.empty() ? 0 : static_cast<int>(frot1.size()) + 1);
        for (const CQString& eintrag : frot1) haenge_zeile_an({QString(eintrag)}, rot, false);
        if (!frot1.empty()) haenge_zeile_an({QString()}, standard, false);
        for (const CQString& eintrag : fdaten1) {
            if (frot1.count(eintrag) || !passt_zum_filter(eintrag)) continue;
            haenge_zeile_an({QString(eintrag)}, standard, false);
        }
    }
    passe_ansicht_an();
}

void CAuswahl_mitFilter::passe_ansicht_an()
{
    QTableView* tabelle = form.tabelle;
    tabelle->show();
    // Rows of 20 pixels even where the style asks for more.
    tabelle->verticalHeader()->setMinimumSectionSize(qMin(20, tabelle->verticalHeader()->minimumSectionSize()));
    for (int zeile = 0; zeile < fproxy->rowCount(); ++zeile) tabelle->setRowHeight(zeile, 20);
    QHeaderView* kopf = tabelle->horizontalHeader();
    for (int i = 0; i < fspalten && i < fproxy->columnCount(); ++i) {
        int breite = kopf->sectionSizeHint(i);
        // A negative stored width means the heading's own size hint is used.
        if (i < fbreiten.size() && fbreiten.at(i) >= 0) breite = fbreiten.at(i);
        tabelle->setColumnWidth(i, breite);
    }
    // Column 0 is not sorted here, as the stored order already applies.
    if (fsortierspalte > 0) tabelle->sortByColumn(fsortierspalte, Qt::AscendingOrder);
}

// Returns the clicked row's value with its original type, or an invalid QVariant without a valid
// click or column.
QVariant CAuswahl_mitFilter::gib_wert(int spalte) const
{
    if (!fgeklickt.isValid() || spalte < 0 || spalte >= fmodell->columnCount()) return QVariant();
    return fmodell->index(fgeklickt.row(), spalte).data(Qt::DisplayRole);
}

// The blank row has an empty key and therefore cannot be added.
void CAuswahl_mitFilter::SlotAusTabelleUebernehmen()
{
    if (fschluessel.isEmpty()) return;
    if (!fdaten2.empty())
        frot2[fschluessel] = ftext;
    else if (!fdaten1.empty())
        frot1.insert(fschluessel);
}

void CAuswahl_mitFilter::SlotAusTabelleAbbruch()
{
    // The result is 1 as in SlotOK, so this flag is what marks a cancel; the choices are emptied
    // as well.
    fabgebrochen = true;
    fschluessel.clear();
    ftext.clear();
    frot2.clear();
    frot1.clear();
    done(1);
}

void CAuswahl_mitFilter::SlotOK()
{
    // Adds the row clicked last even if it was not taken over with its button before.
    SlotAusTabelleUebernehmen();
    done(1);
}

void CAuswahl_mitFilter::SlotFilter()
{
    ffiltertext = CQString(form.filterE->text());
    zeige_tabelle();
}

void CAuswahl_mitFilter::SlotMitnehmen()
{
    if (fschluessel.isEmpty()) return;
    SlotAusTabelleUebernehmen();
    zeige_tabelle();
}

// Uses the key of the last selected row; erasing a key that was not chosen changes nothing.
void CAuswahl_mitFilter::SlotEntfernen()
{
    if (fschluessel.isEmpty()) return;
    if (!fdaten2.empty())
        frot2.erase(fschluessel);
    else if (!fdaten1.empty())
        frot1.erase(fschluessel);
    zeige_tabelle();
}

void CAuswahl_mitFilter::itemSelected(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != fproxy) return;
    // Sorting makes view rows differ from model rows, so the index is mapped back before values
    // are read.
    const QModelIndex quelle = fproxy->mapToSource(index);
    fgeklickt = QPersistentModelIndex(fmodell->index(quelle.row(), 0));
    // A click that deselects the cell updates fgeklickt only; the key and text of the previous
    // selection remain.
    if (!form.tabelle->selectionModel()->isSelected(index)) return;
    fschluessel = CQString(fmodell->index(quelle.row(), 0).data(Qt::DisplayRole).toString());
    if (fspalten == 2) ftext = CQString(fmodell->index(quelle.row(), 1).data(Qt::DisplayRole).toString());
    if (!fmehrfach) done(1);
}
