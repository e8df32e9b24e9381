/*
 * Shows the lease companies in a table and lets the user decide which municipalities of a
 * company's year belong to it. The page rebuilds its table from the shared record lists and keeps
 * the chosen record in faktuell, which tabrowSelected derives from the selected row. A double
 * click or the change button hands that record to a modal dialog, where rows move between two
 * tables and two sets kept in step. The database assignment is written on OK, in one transaction
 * that clears the company's old municipalities and sets the new ones. The dialog needs
 * setze_pachtgesellschaft before initialisiere, and both before it is run.
 */
#include "zevav/master/regional/cvadro_pachtgesellschaften_v.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/transaktion.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regional_formhilfen.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The record is made on the first call and kept in a static, so the table description and the SQL
// error reports in accept name the same class.
KlassenId seitenklasse()
{
    static const KlassenId record = orv_erzeuge_record("C_CVADRO_Pachtgesellschaften_V");
    return record;
}

const SRegionalTabelle& pg_tabelle()
{
    // Filled once by the lambda on first use; later calls get a reference to the same object,
    // which lives until the program ends.
    static const SRegionalTabelle t = [] {
        SRegionalTabelle n;
        n.tabelle = e_t_vadro_pachtgesellschaften;
        n.id_spalte = e_vadropg_i_rid;
        n.jahr_spalte = e_vadropg_i_jahr;
        n.name_spalte = e_vadropg_s_pgname;
        n.sortierung1 = e_vadropg_i_jahr;
        n.sortierung2 = e_vadropg_s_pgname;
        n.klasse = seitenklasse();
        n.leser = "lese_pachtgesellschaften";
        return n;
    }();
    return t;
}

// Every row, through the selection model: also on a single-selection view.
void waehle_alle(CQTableView* t)
{
    QAbstractItemModel* m = t->model();
    if (m == nullptr || t->selectionModel() == nullptr) return;
    // The range must reach the last column, hidden ones included, because isRowSelected counts a
    // row only when the whole of it is selected. With 3 rows and 4 columns the corners are (0,0)
    // and (2,3). An empty model gives invalid corners and so an empty selection.
    const int zeilen = m->rowCount();
    const int spalten = m->columnCount();
    const QModelIndex oben = m->index(0, 0);
    const QModelIndex unten = m->index(qMax(0, zeilen - 1), qMax(0, spalten - 1));
    // Select adds to what is already selected and clears nothing, so the callers call
    // clearSelection first.
    t->selectionModel()->select(QItemSelection(oben, unten), QItemSelectionModel::Select);
}

// Goes through the text of the cell, so a number and its string form are read alike. Empty or
// non-numeric text returns false and leaves 0 in wert; a caller must test the result before using
// the year.
bool als_int(const QVariant& v, int& wert)
{
    bool ok = false;
    wert = v.toString().toInt(&ok);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// The page

CVADRO_Pachtgesellschaften_V::CVADRO_Pachtgesellschaften_V(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // The constructor builds the form and an empty table; the rows come with aktualisiere_liste.
    flayout = rechteseite::neues_gitter(this);
    ftabs = new QTabWidget(this);
    auto* bearbeiten = new QWidget(ftabs);
    QGridLayout* raster = rechteseite::neues_gitter(bearbeiten);
    auto* l_jahr = new CQLabel(tr("Jahr"), bearbeiten);
    fjahr = new CLineEdit(bearbeiten, CQString());
    regional::begrenze(fjahr, 35, 20, QStringLiteral("2050"));
    // Limits what can be typed, yet a half-typed year such as "20" still passes as an intermediate
    // state. Code that reads the field therefore converts it with an ok flag.
    fjahr->setValidator(new QIntValidator(2000, 2050, this));
    auto* l_gemeinde = new CQLabel(tr("Gemeinde"), bearbeiten);
    fgemeinde = new CLineEdit(bearbeiten, CQString("gemeinde"));
    fgemeinde->setObjectName(QStringLiteral("gemeinde"));
    fgemeinde->setMinimumSize(180, 20);
    l_jahr->setBuddy(fjahr);
    l_gemeinde->setBuddy(fgemeinde);
    raster->addWidget(l_jahr, 0, 0);
    raster->addWidget(fjahr, 1, 0);
    raster->addWidget(l_gemeinde, 0, 1);
    raster->addWidget(fgemeinde, 1, 1);
    fhinzufuegen = new CPushButton(tr("Hinzufügen"), bearbeiten, CQString("hinzufuegen"));
    fhinzufuegen->setToolTip(tr("Neues Gebiet in der Datenbank anlegen"));
    faendern = new CPushButton(tr("&Ändern"), bearbeiten, CQString("aendern"));
    faendern->setToolTip(tr("Änderungen übernehmen und in Datenbank speichern"));
    floeschen = new CPushButton(tr("&Löschen"), bearbeiten, CQString("loeschen"));
    floeschen->setToolTip(tr("Gebiet löschen\n(oder rechte Maustaste in Liste)"));
    raster->addWidget(fhinzufuegen, 0, 12);
    raster->addWidget(faendern, 1, 12);
    raster->addWidget(floeschen, 0, 13);
    ftabs->addTab(bearbeiten, tr("Bearbeiten"));
    flayout->addWidget(ftabs, 0, 0);
    connect(faendern, &QPushButton::clicked, this, &CVADRO_Pachtgesellschaften_V::changeEntry);

    fmodell = new QStandardItemModel(0, sp_anzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    // With dynamic sorting off the proxy does not re-sort on each appended row, so rows keep their
    // places while the table is being filled.
    fsortierung->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, sp_anzahl);
    ftabelle->setObjectName(QStringLiteral("pachtgesellschaften_tabelle"));
    ftabelle->setze_rechtsklick_klickt(true);
    // The right click noted here is taken again by nimm_rechtsklick in tabrowSelected, which then
    // opens the context menu.
    rechteseite::merke_rechtsklicks(ftabelle);
    ftabelle->setze_modelle(fmodell, fsortierung);
    ftabelle->setze_spalte(sp_id, CQString("ID"), 40);
    ftabelle->setze_spalte(sp_jahr, CQString(tr("Jahr")), 40);
    ftabelle->setze_spalte(sp_name, CQString(tr("Pachtgesellschaft")), -1);
    flayout->addWidget(ftabelle, 1, 0);
    ftabelle->setze_spaltenbreiten();
    connect(ftabelle, &QTableView::clicked, this, &CVADRO_Pachtgesellschaften_V::tabrowSelected);
    // The first click of a double click has already run tabrowSelected, so faktuell is set to the
    // clicked row by the time the dialog opens.
    connect(ftabelle, &QTableView::doubleClicked, this, &CVADRO_Pachtgesellschaften_V::oeffne_pgmaske);
    flayout->setRowStretch(0, 0);
    // Extra height goes to the table row; the form row above keeps its own height.
    flayout->setRowStretch(1, 1);
    resize(QSize(374, 250).expandedTo(minimumSizeHint()));
    show();
}

CVADRO_Pachtgesellschaften_V::~CVADRO_Pachtgesellschaften_V() = default;

int CVADRO_Pachtgesellschaften_V::lese_pachtgesellschaften()
{
    // The helper gets three callbacks: one empties the shared list, one creates a record, one adds
    // it to the list. The static_cast holds because the records it receives come from the factory
    // callback beside it.
    return regional::lese_liste(
        pg_tabelle(), true, tr("Fehler beim Lesen der VADRO-Pachtgesellschaften aus der Datenbank"),
        &CVADRO_Pachtgesellschaften::loesche_alle, [] { return new CVADRO_Pachtgesellschaft(); },
        [](CSpaltenwertDatensatz* s) {
            CVADRO_Pachtgesellschaften::fuege_hinzu(static_cast<CVADRO_Pachtgesellschaft*>(s));
        });
}

// Rebuilds the table from a fresh read and tries to keep the former choice, recognised by the ID
// in fid together with the year in the year field. With fid 7 and "2021" in the field, the row
// with ID 7 of 2021 is marked again.
void CVADRO_Pachtgesellschaften_V::aktualisiere_liste()
{
    ftabelle->loesche_alle_zeilen();
    lese_pachtgesellschaften();
    fjahr_text = fjahr->gib_text();
    bool ok = false;
    const int jahr = QString(fjahr_text).toInt(&ok);
    // Reset after the read, since the pointer came from the list that has just been emptied and
    // filled anew; the loop below looks the record up again.
    faktuell = nullptr;
    const std::vector<CVADRO_Pachtgesellschaft*> liste = CVADRO_Pachtgesellschaften::gib_pachtgesellschaften_jahr(0);
    for (CVADRO_Pachtgesellschaft* pg : liste) {
        const int pg_jahr = static_cast<int>(pg->gib_uint(e_vadropg_i_jahr));
        // Both parts must match. An empty or unreadable year makes ok false, so no row matches and
        // the first-row fallback below applies.
        const bool treffer = ok && pg_jahr == jahr && pg->frid == fid;
        if (treffer) faktuell = pg;
        ftabelle->fuege_zeile_an({pg->frid, pg_jahr, QString(pg->gib_string(e_vadropg_s_pgname))}, treffer, false);
    }
    ftabelle->passe_spaltenbreiten_an(false);
    ftabelle->resizeColumnsToContents();
    ftabelle->setze_sortierindikator(sp_jahr);
    // Falls back to the first row when the former choice is gone. With an empty list faktuell
    // stays null.
    if (faktuell == nullptr && !liste.empty()) {
        faktuell = liste.front();
        ftabelle->waehle_zeile(0, true);
    }
    // The handler ignores its index and reads the selection, so an empty index will do. The call
    // brings fid, fname, the year field and faktuell into line with the row that is really
    // selected.
    tabrowSelected(QModelIndex());
}

// Takes over the first selected row. The row numbers are those of the sorted view, which is why
// the loop counts the rows of the proxy and not of the data model.
void CVADRO_Pachtgesellschaften_V::tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        fid = ftabelle->gib_zellwert(zeile, sp_id).toInt();
        fname = CQString(ftabelle->gib_zellwert(zeile, sp_name).toString());
        fjahr_text = CQString(ftabelle->gib_zellwert(zeile, sp_jahr).toString());
        {
            // Keeps the field from announcing this as a change by the user; the block ends with
            // the inner scope.
            const QSignalBlocker sperre(fjahr);
            fjahr->setze_text(fjahr_text);
        }
        bool ok = false;
        const int jahr = QString(fjahr_text).toInt(&ok);
        // The record is looked up by year and ID together. If the year cell is no number, faktuell
        // keeps its earlier value.
        if (ok) faktuell = CVADRO_Pachtgesellschaften::suche(jahr, fid);
        break;
    }
    // Handled after the selection has been taken over, so the menu belongs to the row just
    // clicked. exec blocks until the menu closes, so menu and action may live on this stack frame.
    if (rechteseite::nimm_rechtsklick(ftabelle)) {
        CQMenu menue(this);
        auto* aktion = new CAction(gib_icon_minicross(), tr("Löschen"), &menue);
        aktion->setStatusTip(tr("Löschen Pachtgesellschaft"));
        connect(aktion, &QAction::triggered, this, &CVADRO_Pachtgesellschaften_V::deleteEntry);
        menue.addAction(aktion);
        menue.exec(ftabelle->gib_kontextposition());
    }
}

// Lease companies are not written here: adding and deleting do nothing.
void CVADRO_Pachtgesellschaften_V::addEntry() {}
void CVADRO_Pachtgesellschaften_V::deleteEntry() {}
void CVADRO_Pachtgesellschaften_V::aktiviere_addEntry() {}

void CVADRO_Pachtgesellschaften_V::changeEntry()
{
    // A new dialog is built for each run, so its sets and tables start empty. The record must be
    // set before initialisiere, which reads the name and the year from it.
    CVADRO_PachtgesellschaftenDialog dialog(nullptr, CQString(), 0, Qt::WindowFlags());
    dialog.setze_pachtgesellschaft(faktuell);
    dialog.initialisiere();
    fuehre_dialog_aus(dialog);
}

void CVADRO_Pachtgesellschaften_V::oeffne_pgmaske(const QModelIndex& /*index*/) { changeEntry(); }

void CVADRO_Pachtgesellschaften_V::fuehre_dialog_aus(QDialog& dialog) { dialog.exec(); }

// ---------------------------------------------------------------------------
// The dialog

CVADRO_PachtgesellschaftenDialog::CVADRO_PachtgesellschaftenDialog(QWidget* eltern, const CQString& /*name*/,
                                                                   int /*nummer*/, Qt::WindowFlags flags)
    : QDialog(eltern, flags)
{
    baue_formular();
}

CVADRO_PachtgesellschaftenDialog::~CVADRO_PachtgesellschaftenDialog() = default;

void CVADRO_PachtgesellschaftenDialog::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CVADRO_PachtgesellschaftenDialog"));
    resize(586, 410);
    setWindowTitle(tr("Dialog"));
    auto* vertikal = new QVBoxLayout(this);
    vertikal->setObjectName(QStringLiteral("verticalLayout"));
    auto* gitter = new QGridLayout();
    gitter->setObjectName(QStringLiteral("gridLayout_2"));
    gemeindenLabel = new QLabel(tr("Gemeinden"), this);
    gemeindenLabel->setObjectName(QStringLiteral("gemeindenLabel"));
    pachtgesellschaftlabel = new QLabel(tr("Pachtgesellschaft"), this);
    pachtgesellschaftlabel->setObjectName(QStringLiteral("pachtgesellschaftlabel"));
    fpachtgesellschaftnameLineEdit = new QLineEdit(this);
    fpachtgesellschaftnameLineEdit->setObjectName(QStringLiteral("fpachtgesellschaftnameLineEdit"));
    auto* suche1 = new QLabel(tr("Suche:"), this);
    suche1->setObjectName(QStringLiteral("sucheLabel"));
    fgemeindenSearchLineEdit = new QLineEdit(this);
    fgemeindenSearchLineEdit->setObjectName(QStringLiteral("fgemeindenSearchLineEdit"));
    auto* suche2 = new QLabel(tr("Suche:"), this);
    suche2->setObjectName(QStringLiteral("sucheLabel2"));
    fpachtgesellschaftSearchLineEdit = new QLineEdit(this);
    fpachtgesellschaftSearchLineEdit->setObjectName(QStringLiteral("fpachtgesellschaftSearchLineEdit"));
    fplusButton = new QPushButton(QStringLiteral(">>"), this);
    fplusButton->setObjectName(QStringLiteral("fplusButton"));
    fminusButton = new QPushButton(QStringLiteral("<<"), this);
    fminusButton->setObjectName(QStringLiteral("fminusButton"));
    falleButton = new QPushButton(tr("alle"), this);
    falleButton->setObjectName(QStringLiteral("falleButton"));
    fkeineButton = new QPushButton(tr("keine"), this);
    fkeineButton->setObjectName(QStringLiteral("fkeineButton"));
    // This grid and the one for the lease company stay empty here; initialisiere puts the tables
    // into them once the record is known.
    fgemeindengridLayout = new QGridLayout();
    fgemeindengridLayout->setObjectName(QStringLiteral("fgemeindengridLayout"));
    fpachtgesellschaftengridLayout = new QGridLayout();
    fpachtgesellschaftengridLayout->setObjectName(QStringLiteral("fpachtgesellschaftengridLayout"));
    gitter->addWidget(gemeindenLabel, 0, 0);
    gitter->addWidget(pachtgesellschaftlabel, 0, 3);
    gitter->addWidget(fpachtgesellschaftnameLineEdit, 0, 4);
    gitter->addWidget(suche1, 2, 0);
    gitter->addWidget(fgemeindenSearchLineEdit, 2, 1);
    gitter->addWidget(suche2, 2, 3);
    gitter->addWidget(fpachtgesellschaftSearchLineEdit, 2, 4);
    // Five rows from row 3 cover rows 3 to 7, the same height as the column between the tables:
    // two arrow buttons, the spacer in row 5, then the buttons for all and none.
    gitter->addLayout(fgemeindengridLayout, 3, 0, 5, 2);
    gitter->addWidget(fplusButton, 3, 2);
    gitter->addWidget(fminusButton, 4, 2);
    gitter->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 2);
    gitter->addWidget(falleButton, 6, 2);
    gitter->addWidget(fkeineButton, 7, 2);
    gitter->addLayout(fpachtgesellschaftengridLayout, 3, 3, 5, 2);
    vertikal->addLayout(gitter);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    knoepfe->setObjectName(QStringLiteral("buttonBox"));
    vertikal->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CVADRO_PachtgesellschaftenDialog::accept);
    // Cancel needs no undo: moving rows changes the dialog's own sets and tables and leaves the
    // municipality records as they were.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Call it once per dialog, since each call creates new models and views and connects the buttons
// again. The views and connections are made before the null check, so they exist even when it
// returns false.
bool CVADRO_PachtgesellschaftenDialog::initialisiere()
{
    // Model and proxy are passed as references to the pointers, so the lambda fills the member
    // variables of whichever side it builds.
    const auto baue_tabelle = [this](QStandardItemModel*& modell, QSortFilterProxyModel*& proxy) {
        modell = new QStandardItemModel(0, 4, this);
        proxy = new QSortFilterProxyModel(this);
        proxy->setSourceModel(modell);
        proxy->setDynamicSortFilter(false);
        auto* tabelle = new CQTableView(this, 4);
        tabelle->setze_modelle(modell, proxy);
        tabelle->setze_spalte(fidSpalte, CQString("ID"), 40);
        tabelle->setze_spalte(fjahrSpalte, CQString(tr("Jahr")), 40);
        tabelle->setze_spalte(fgemeindeSpalte, CQString(tr("Gemeinde")), -1);
        tabelle->setze_spalte(fsaptpSpalte, CQString(tr("SAP_TP")), 40);
        // The ID column is hidden but still part of the model, so the column numbers stay 0 to 3.
        tabelle->setColumnHidden(fidSpalte, true);
        return tabelle;
    };
    fgemeindenTableView = baue_tabelle(fgemeindenModel, fgemeindenProxyModel);
    fgemeindenTableView->setObjectName(QStringLiteral("fgemeindenTableView"));
    fgemeindenTableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fpachtgesellschaftTableView = baue_tabelle(fpachtgesellschaftModel, fpachtgesellschaftProxyModel);
    fpachtgesellschaftTableView->setObjectName(QStringLiteral("fpachtgesellschaftTableView"));
    fgemeindengridLayout->addWidget(fgemeindenTableView, 1, 0);
    fpachtgesellschaftengridLayout->addWidget(fpachtgesellschaftTableView, 1, 0);
    fgemeindenTableView->setze_spaltenbreiten();
    fpachtgesellschaftTableView->setze_spaltenbreiten();
    connect(fgemeindenTableView, &QTableView::clicked, this, &CVADRO_PachtgesellschaftenDialog::gem_tabrowSelected);
    connect(fpachtgesellschaftTableView, &QTableView::clicked, this,
            &CVADRO_PachtgesellschaftenDialog::pg_tabrowSelected);
    // Connected to pressed and not to clicked, so the move runs as the button goes down, before it
    // is released.
    connect(fplusButton, &QPushButton::pressed, this, &CVADRO_PachtgesellschaftenDialog::add_gemeinde);
    connect(fminusButton, &QPushButton::pressed, this, &CVADRO_PachtgesellschaftenDialog::remove_gemeinde);
    connect(falleButton, &QPushButton::pressed, this, &CVADRO_PachtgesellschaftenDialog::add_alle);
    connect(fkeineButton, &QPushButton::pressed, this, &CVADRO_PachtgesellschaftenDialog::remove_alle);
    // Both arrows stay off until a click in the matching table enables them.
    fplusButton->setEnabled(false);
    fminusButton->setEnabled(false);
    if (fpachtgesellschaft == nullptr) return false;
    fpachtgesellschaftnameLineEdit->setText(fpachtgesellschaft->gib_string(e_vadropg_s_pgname));
    // Read before the sets are filled, because they keep pointers to the records of this list. The
    // dialog does not own them and never deletes them.
    CVADRO_Gemeinden_V::lese_gemeinden();
    const int jahr = static_cast<int>(fpachtgesellschaft->gib_uint(e_vadropg_i_jahr));
    for (CVADROGemeinde* g : CVADRO_Gemeinden::gib_gemeinden_jahr(jahr)) {
        // For a company with frid 12 and year 2021, a municipality of 2021 with 12 in this column
        // goes right, one with 7 goes left. The left table can thus hold municipalities of other
        // lease companies, and moving one across takes it from that company on OK.
        const bool zugeordnet = static_cast<int>(g->gib_uint(e_vadrogem_i_pg)) == fpachtgesellschaft->frid;
        if (zugeordnet) {
            fgemeindenZugeordnet.insert(g);
            haenge_an(fpachtgesellschaftTableView, g);
        } else {
            fgemeindenLinks.insert(g);
            haenge_an(fgemeindenTableView, g);
        }
    }
    fgemeindenTableView->resizeColumnsToContents();
    fpachtgesellschaftTableView->resizeColumnsToContents();
    return true;
}

// The values must come in column order 0 to 3: ID, year, municipality, SAP_TP. gemeinde_der_zeile
// later reads year and SAP_TP back from these cells to find the record.
void CVADRO_PachtgesellschaftenDialog::haenge_an(CQTableView* tabelle, const CVADROGemeinde* g)
{
    tabelle->fuege_zeile_an({g->frid, static_cast<int>(g->gib_uint(e_vadrogem_i_jahr)),
                             QString(g->gib_string(e_vadrogem_s_gemeinde)), QString(g->gib_string(e_vadrogem_s_sap_tp))},
                            false, false);
}

// Finds the record again from the cell texts, as the row stores no pointer. jahr_ok tells the two
// null results apart: false means the year cell was unreadable, true with null means the search
// found nothing. Callers that do not care pass null for it.
CVADROGemeinde* CVADRO_PachtgesellschaftenDialog::gemeinde_der_zeile(CQTableView* tabelle, int zeile,
                                                                     bool* jahr_ok) const
{
    int jahr = 0;
    const bool ok = als_int(tabelle->gib_zellwert(zeile, fjahrSpalte), jahr);
    if (jahr_ok != nullptr) *jahr_ok = ok;
    if (!ok) return nullptr;
    return CVADRO_Gemeinden::suche(jahr, CQString(tabelle->gib_zellwert(zeile, fsaptpSpalte).toString()));
}

// Remembers the municipality of the first selected row. The pointer mainly tells add_gemeinde that
// something was chosen; which rows move is decided by the selection itself.
void CVADRO_PachtgesellschaftenDialog::gem_tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = fgemeindenTableView->selectionModel();
    for (int zeile = 0; auswahl != nullptr && zeile < fgemeindenProxyModel->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        bool ok = false;
        CVADROGemeinde* g = gemeinde_der_zeile(fgemeindenTableView, zeile, &ok);
        if (ok) faktuelleGemeindeLinks = g;
        break;
    }
    fplusButton->setEnabled(true);
}

// The counterpart for the right table, feeding remove_gemeinde.
void CVADRO_PachtgesellschaftenDialog::pg_tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = fpachtgesellschaftTableView->selectionModel();
    for (int zeile = 0; auswahl != nullptr && zeile < fpachtgesellschaftProxyModel->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        bool ok = false;
        CVADROGemeinde* g = gemeinde_der_zeile(fpachtgesellschaftTableView, zeile, &ok);
        if (ok) faktuelleGemeindeRechts = g;
        break;
    }
    fminusButton->setEnabled(true);
}

// Works in two passes: first it notes source row and record for each selected row, then it moves
// them. The sets and the tables change together, and accept relies on that, as it stores the set
// and not the table.
void CVADRO_PachtgesellschaftenDialog::verschiebe(CQTableView* von, CQTableView* nach, std::set<CVADROGemeinde*>& aus,
                                                  std::set<CVADROGemeinde*>& in)
{
    QItemSelectionModel* auswahl = von->selectionModel();
    auto* proxy = von->gib_sortiermodell();
    std::vector<int> zeilen;
    for (int zeile = 0; auswahl != nullptr && zeile < proxy->rowCount(); ++zeile)
        if (auswahl->isRowSelected(zeile, QModelIndex())) zeilen.push_back(zeile);
    // From the highest row down: a removed row shifts none still to come.
    std::vector<int> quellzeilen;
    // Selection and cell access use view rows, removal uses source rows; with a sorted view the
    // two differ.
    for (int zeile : zeilen) quellzeilen.push_back(proxy->mapToSource(proxy->index(zeile, 0)).row());
    std::vector<std::pair<int, CVADROGemeinde*>> gemeinden;
    // The records are resolved before the first removal, because each removal shifts the view
    // rows.
    for (size_t k = 0; k < zeilen.size(); ++k) gemeinden.emplace_back(quellzeilen[k], gemeinde_der_zeile(von, zeilen[k], nullptr));
    // Sorted by source row, since view order says nothing about it. If view rows 0 and 2 map to
    // source rows 1 and 5, row 5 goes first; removing 1 first would turn 5 into 4.
    std::sort(gemeinden.begin(), gemeinden.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [quellzeile, g] : gemeinden) {
        if (g != nullptr) {
            in.insert(g);
            haenge_an(nach, g);
            aus.erase(g);
        }
        von->gib_datenmodell()->removeRow(quellzeile);
    }
    nach->resizeColumnsToContents();
    von->viewport()->update();
}

void CVADRO_PachtgesellschaftenDialog::add_gemeinde()
{
    // Without a remembered municipality nothing moves. After the move the pointer is reset and the
    // button disabled, so the next move needs a new click or the button for all.
    if (faktuelleGemeindeLinks == nullptr) return;
    verschiebe(fgemeindenTableView, fpachtgesellschaftTableView, fgemeindenLinks, fgemeindenZugeordnet);
    faktuelleGemeindeLinks = nullptr;
    fplusButton->setEnabled(false);
}

void CVADRO_PachtgesellschaftenDialog::remove_gemeinde()
{
    if (faktuelleGemeindeRechts == nullptr) return;
    verschiebe(fpachtgesellschaftTableView, fgemeindenTableView, fgemeindenZugeordnet, fgemeindenLinks);
    faktuelleGemeindeRechts = nullptr;
    fminusButton->setEnabled(false);
}

void CVADRO_PachtgesellschaftenDialog::add_alle()
{
    if (fgemeindenTableView == nullptr) return;
    fgemeindenTableView->clearSelection();
    // Selects the whole table and then goes the way of a single move, so there is one path for
    // moving rows.
    waehle_alle(fgemeindenTableView);
    if (fgemeindenProxyModel->rowCount() > 0) {
        bool ok = false;
        // add_gemeinde returns at once while the pointer is null, so the first row stands in for
        // the click. An empty table skips this step.
        CVADROGemeinde* g = gemeinde_der_zeile(fgemeindenTableView, 0, &ok);
        if (ok) faktuelleGemeindeLinks = g;
    }
    add_gemeinde();
}

// Mirrors add_alle for the other direction. Afterwards the assigned set is empty, and accept then
// runs just its clearing statement.
void CVADRO_PachtgesellschaftenDialog::remove_alle()
{
    if (fpachtgesellschaftTableView == nullptr) return;
    fpachtgesellschaftTableView->clearSelection();
    waehle_alle(fpachtgesellschaftTableView);
    if (fpachtgesellschaftProxyModel->rowCount() > 0) {
        bool ok = false;
        CVADROGemeinde* g = gemeinde_der_zeile(fpachtgesellschaftTableView, 0, &ok);
        if (ok) faktuelleGemeindeRechts = g;
    }
    remove_gemeinde();
}

void CVADRO_PachtgesellschaftenDialog::accept()
{
    if (fpachtgesellschaft == nullptr) return;
    fpachtgesellschaft->setze_string(e_vadropg_s_pgname, CQString(fpachtgesellschaftnameLineEdit->text()));
    // The names of the municipality table come from the description, as
    // the reader takes them.
    CIDataBase* zevav = gib_zevav_datenbank();
    // Two objects are involved: zevav supplies the description with table and column names, db is
    // the connection on which the statements and the transaction run.
    CCDataBase* db = CIDataBase::gib_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    CDBTabelle* t = struktur != nullptr ? struktur->gib_tabelle(e_t_vadro_gemeinden) : nullptr;
    const CQString tabelle = struktur != nullptr ? struktur->gib_tabellenname(e_t_vadro_gemeinden) : CQString();
    const CQString id = t != nullptr ? t->gib_spaltenname(e_vadrogem_i_rid) : CQString();
    const CQString pg = t != nullptr ? t->gib_spaltenname(e_vadrogem_i_pg) : CQString();
    const CQString fehlertext(tr("Die Zuordnung der Gemeinden konnte nicht gespeichert werden."));
    // Names cannot be bound as parameters and go into the SQL text itself, so each must pass
    // ist_sql_name first. On failure the method returns without QDialog::accept, and the dialog
    // stays open with the user's choice.
    if (db == nullptr || !ist_sql_name(tabelle) || !ist_sql_name(id) || !ist_sql_name(pg)) {
        melde_kritisch(this, gib_programmname(), fehlertext);
        return;
    }
    // Both statements or neither.
    CTransaktion transaktion(db);
    CSqlFelder frei;
    frei.binde(fpachtgesellschaft->frid);
    // Clears the company from all its municipalities first, so those moved to the left lose it
    // without being tracked. If company 12 had 3 and 4 and now has 4 and 9, this empties 3 and 4,
    // and the second statement sets 4 and 9.
    const CQString sql1(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 = ?;").arg(tabelle, pg));
    CSqlAbfrage abfrage1(db->passe_sql_an(sql1, frei), frei, db);
    bool ok = abfrage1.isActive();
    if (!ok) CIDataBase::melde_sql_fehler(abfrage1, sql1, frei, seitenklasse(), CQString("accept"), tabelle);
    // Skipped for an empty set, because IN () with no values is not valid SQL; the clearing above
    // is then the whole result.
    if (ok && !fgemeindenZugeordnet.empty()) {
        CSqlFelder werte;
        // The company ID is bound first because its placeholder, in SET, stands before those of
        // the IN list. One value and one question mark are added per municipality, so three of
        // them give IN (?,?,?) and four bound values.
        werte.binde(fpachtgesellschaft->frid);
        QStringList platz;
        for (const CVADROGemeinde* g : fgemeindenZugeordnet) {
            werte.binde(g->frid);
            platz << QStringLiteral("?");
        }
        const CQString sql2(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 IN (%4);")
                                .arg(tabelle, pg, id, platz.join(QLatin1Char(','))));
        CSqlAbfrage abfrage2(db->passe_sql_an(sql2, werte), werte, db);
        ok = abfrage2.isActive();
        if (!ok) CIDataBase::melde_sql_fehler(abfrage2, sql2, werte, seitenklasse(), CQString("accept"), tabelle);
    }
    // The commit is tried only when the statements succeeded. A failed statement and a failed
    // commit end alike: rollback, message, log window, dialog still open.
    if (!ok || !transaktion.bestaetige()) {
        transaktion.verwirf();
        melde_kritisch(this, gib_programmname(), fehlertext);
        zeige_protokollfenster();
        return;
    }
    // Reached only after the commit. The municipality records in memory still carry their old
    // company; the next initialisiere reads them anew.
    QDialog::accept();
}
