/*
 * Shows a table in which the user takes one row by a click or marks several rows and confirms them
 * with OkButton. Rows go into a source model and are displayed through a sorting proxy, so display
 * rows and source rows differ after sorting and have to be mapped before a cell is read. The
 * holder sets the headings, appends rows and calls passe_tabelle_an once filling is done. Results
 * land in the public text fields or lists before uebernehmen_signal is emitted, so a receiver
 * reads them there. The adapter class and its factory offer the same table to the staff chooser.
 */
#include "evaluations/cwauswahltabelle.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/gui/cmitarbeiterauswahl.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

namespace {
QString tr_form(const char* text) { return QCoreApplication::translate("WAuswahlTabelle", text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CWAuswahlTabelle", text); }

// The table as the staff chooser reaches it: a click takes the row.
class CAuswahlTabelleMitZugang : public CWAuswahlTabelle, public CAuswahlTabelleZugang {
public:
    CAuswahlTabelleMitZugang(int spalten, QWidget* eltern) : CWAuswahlTabelle(spalten, eltern) {}
    QWidget* gib_widget() override { return this; }
    void setze_spalte(int index, const CQString& titel, int breite) override { setze_eintrag(index, titel, breite); }
    void setze_tooltip(const CQString& text) override { CWAuswahlTabelle::setze_tooltip(text); }
    void neue_zeile(const QList<QVariant>& werte, bool markieren) override
    {
        fuege_zeile_an(werte.toVector(), markieren);
    }
    void loesche_zeilen() override { CWAuswahlTabelle::loesche_zeilen(); }
    void beende_fuellen() override { passe_tabelle_an(); }
    // The key is the text of column 0 of the row last clicked, so it is meaningful only after
    // uebernehmen_signal.
    CQString gib_schluessel() const override { return fspalte0; }
};
}  // namespace

void registriere_auswahltabellen_macher()
{
    // The factory hands out the table as its access interface; gib_widget leads back to the
    // QWidget for placing it in a layout.
    setze_auswahltabellen_macher(
        [](int spalten, QWidget* eltern) -> CAuswahlTabelleZugang* { return new CAuswahlTabelleMitZugang(spalten, eltern); });
}

// A negative column count is raised to 0, so the loops and range checks below can rely on
// fspaltenzahl >= 0.
CWAuswahlTabelle::CWAuswahlTabelle(int spaltenzahl, QWidget* eltern, Qt::WindowFlags flags)
    : CWidget(eltern, CQString(), flags), fspaltenzahl(qMax(0, spaltenzahl))
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("WAuswahlTabelle"));
    resize(668, 400);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 0, 0, 1, 3);
    AbbruchButton = new QPushButton(this);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    gridLayout->addWidget(AbbruchButton, 1, 0);
    gridLayout->addItem(new QSpacerItem(366, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    gridLayout->addWidget(OkButton, 1, 2);
    setWindowTitle(tr_form("Auswahl"));
    AbbruchButton->setText(tr_form("Abbruch"));
    OkButton->setText(tr_form("Übernehmen"));

    setze_titel(CQString(tr_form("Auswahl")));
    tableView->setToolTip(tr_klasse("Element durch Anklicken übernehmen"));
    // Single-click mode is the default and takes the row at once, so there is nothing to confirm;
    // setze_mehrfachauswahl brings the button back.
    OkButton->hide();

    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    fkopf_h = tableView->horizontalHeader();
    fkopf_v = tableView->verticalHeader();
    fkopf_h->setStretchLastSection(false);
    // Columns follow their contents, which is why the widths given to setze_eintrag have no effect
    // on the display.
    fkopf_h->setSectionResizeMode(QHeaderView::ResizeToContents);
    fkopf_v->setSectionResizeMode(QHeaderView::Fixed);

    fmodell = new QStandardItemModel(0, fspaltenzahl, this);
    fproxy = new QSortFilterProxyModel(this);
    // Without dynamic sorting a row keeps its display position while cells are being filled; rows
    // are reordered only when a sort is requested.
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fmodell);
    tableView->setModel(fproxy);
    tableView->setSortingEnabled(true);

    // setModel creates the selection model, so this connection has to come after it; setting
    // another model later would leave SlotSelect connected to the old one.
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CWAuswahlTabelle::SlotSelect);
    connect(tableView, &QAbstractItemView::clicked, this, &CWAuswahlTabelle::stations_itemSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CWAuswahlTabelle::AbbruchSlot);
    connect(OkButton, &QPushButton::clicked, this, &CWAuswahlTabelle::OkSlot);
}

CWAuswahlTabelle::~CWAuswahlTabelle() = default;

void CWAuswahlTabelle::setze_titel(const CQString&) {}

void CWAuswahlTabelle::setze_eintrag(int spalte, const CQString& titel, const int& breite)
{
    if (spalte < 0 || spalte >= fspaltenzahl) return;
    fmodell->setHeaderData(spalte, Qt::Horizontal, QString(titel), Qt::EditRole);
    // Widths are kept in call order, so entry k belongs to column k only when the headings are set
    // once each from column 0 upwards.
    fbreiten << breite;
}

void CWAuswahlTabelle::setze_tooltip(const CQString& text) { tableView->setToolTip(QString(text)); }

void CWAuswahlTabelle::verstecke_spalte(int spalte) { tableView->hideColumn(spalte); }

void CWAuswahlTabelle::setze_mehrfachauswahl()
{
    // From here on a click no longer takes a row over; it only checks the limit, and OkSlot
    // collects the rows. The view keeps Qt's extended selection, so Ctrl and Shift mark several
    // rows.
    feinfachauswahl = false;
    AbbruchButton->show();
    OkButton->show();
}

void CWAuswahlTabelle::setze_max_markierbar(int anzahl) { fmax_markierbar = anzahl; }

void CWAuswahlTabelle::zeige_abbruch() { AbbruchButton->show(); }

void CWAuswahlTabelle::setze_abbruch_sichtbar(const bool& sichtbar) { AbbruchButton->setVisible(sichtbar); }

void CWAuswahlTabelle::fuege_zeile_an(const QVector<QVariant>& werte, const bool& markieren)
{
    const int zeile = fmodell->rowCount();
    fmodell->insertRow(zeile);
    // With three values and five columns, columns 3 and 4 stay empty.
    for (int i = 0; i < werte.size() && i < fspaltenzahl; ++i)
        fmodell->setData(fmodell->index(zeile, i), werte[i], Qt::EditRole);
    if (markieren) {
        // The mark is a source row and there is just one: a later marked row replaces an earlier
        // one.
        fmarkiert_spalte = 0;
        fmarkiert_zeile = zeile;
    }
}

void CWAuswahlTabelle::loesche_zeilen() { fmodell->removeRows(0, fmodell->rowCount()); }

void CWAuswahlTabelle::passe_tabelle_an()
{
    tableView->show();
    // The header's minimum follows the font and may lie above 20.
    fkopf_v->setMinimumSectionSize(qMin(20, fkopf_v->minimumSectionSize()));
    for (int r = 0; r < fproxy->rowCount(); ++r) tableView->setRowHeight(r, 20);
    if (fmarkiert_zeile < 0 || fmarkiert_spalte < 0) return;
    const QModelIndex quelle = fmodell->index(fmarkiert_zeile, fmarkiert_spalte);
    if (!quelle.isValid()) return;
    // Sorting may have moved the marked row, so its source position is translated into the display
    // row before selecting and scrolling.
    const QModelIndex ziel = fproxy->mapFromSource(quelle);
    if (!ziel.isValid() || fspaltenzahl <= 0) return;
    // A selection made through the selection model ignores the view's SelectRows behaviour, so the
    // range spans the row from first to last column explicitly.
    const QItemSelection zeile(fproxy->index(ziel.row(), 0), fproxy->index(ziel.row(), fspaltenzahl - 1));
    tableView->selectionModel()->select(zeile, QItemSelectionModel::Select);
    tableView->scrollTo(ziel, QAbstractItemView::EnsureVisible);
}

CQString* CWAuswahlTabelle::spaltentext(int spalte)
{
    CQString* texte[] = {&fspalte0, &fspalte1, &fspalte2, &fspalte3, &fspalte4, &fspalte5,
                         &fspalte6, &fspalte7, &fspalte8, &fspalte9, &fspalte10};
    // Columns outside 0 to 10 have no field and give a null pointer; callers keep to that range
    // before dereferencing.
    return spalte >= 0 && spalte <= 10 ? texte[spalte] : nullptr;
}

QList<CQString>* CWAuswahlTabelle::werteliste(int spalte)
{
    QList<CQString>* listen[] = {&fwerte0, &fwerte1, &fwerte2, &fwerte3, &fwerte4, &fwerte5,
                                 &fwerte6, &fwerte7, &fwerte8, &fwerte9, &fwerte10};
    return spalte >= 0 && spalte <= 10 ? listen[spalte] : nullptr;
}

QString CWAuswahlTabelle::zelltext(int quellzeile, int spalte) const
{
    // Takes a source row, not a display row. An index outside the model gives an empty string.
    return fmodell->index(quellzeile, spalte).data(Qt::DisplayRole).toString();
}

void CWAuswahlTabelle::pruefe_grenze_und_leere()
{
    if (ist_auswahl_in_grenze(tableView->selectionModel(), fproxy, fmax_markierbar)) return;
    melde_auswahl_grenze(this, fmax_markierbar, "CWAuswahlTabelle");
    // Clearing raises selectionChanged again, but with no newly selected cells, so SlotSelect
    // returns early and the check does not repeat itself.
    tableView->clearSelection();
}

void CWAuswahlTabelle::stations_itemSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const int zeile = fproxy->mapToSource(fproxy->index(index.row(), 0)).row();
    if (feinfachauswahl) {
        // The texts come from the model, so columns hidden with verstecke_spalte are delivered
        // too; this is how a hidden key in column 0 can reach the form.
        for (int i = 0; i < fspaltenzahl && i <= 10; ++i) *spaltentext(i) = CQString(zelltext(zeile, i));
        emit uebernehmen_signal();
        return;
    }
    pruefe_grenze_und_leere();
}

void CWAuswahlTabelle::SlotSelect(const QItemSelection& neu, const QItemSelection&)
{
    if (feinfachauswahl || fmax_markierbar == -1) return;
    const QModelIndexList indizes = neu.indexes();
    if (indizes.isEmpty() || !indizes.first().isValid()) return;
    pruefe_grenze_und_leere();
}

void CWAuswahlTabelle::OkSlot()
{
    const int n = fmodell->rowCount();
    int m = 0;
    QItemSelectionModel* auswahl = tableView->selectionModel();
    // Going through display rows makes the lists follow the order the user sees. Entry i of each
    // filled list belongs to the same row.
    for (int j = 0; j < n; ++j) {
        if (!auswahl->isSelected(fproxy->index(j, 0))) continue;
        ++m;
        // With a limit of 2 and three marked rows, m reaches 3 at the third: the message appears
        // and that row is left out, while the first two are kept.
        if (fmax_markierbar != -1 && m > fmax_markierbar) {
            melde_auswahl_grenze(this, fmax_markierbar, "CWAuswahlTabelle");
            continue;
        }
        const int zeile = fproxy->mapToSource(fproxy->index(j, 0)).row();
        fwerte0 << CQString(zelltext(zeile, 0));
        // Column 1 gets an entry even in a one-column table, so fwerte0 and fwerte1 grow together;
        // lists from 2 on are filled only for existing columns.
        fwerte1 << CQString(fspaltenzahl > 1 ? zelltext(zeile, 1) : QString());
        for (int k = 2; k <= 10 && k < fspaltenzahl; ++k) *werteliste(k) << CQString(zelltext(zeile, k));
    }
    // The signal is sent even when no row was marked, so a receiver has to cope with empty lists.
    emit uebernehmen_signal();
}

void CWAuswahlTabelle::AbbruchSlot()
{
    // The lists are emptied before the signal, so a receiver of abbruch_signal finds no rows in
    // them.
    for (int k = 0; k <= 10; ++k) werteliste(k)->clear();
    emit abbruch_signal();
}
