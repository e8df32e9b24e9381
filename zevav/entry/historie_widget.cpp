/*
 * Shows the history of a fault as a sorted table and stores its pending changes. Stored entries
 * come from the database into feintraege; pending ones are recomputed from the comparison with the
 * copy each time they are shown or written, and the page does not keep them. A caller sets fault
 * and copy with setze_vergleich, then fills the table with aktualisiere. schreibe_historie is
 * static and works from its arguments alone, so saving does not depend on what the table shows.
 */
#include "zevav/entry/historie_widget.h"

#include "zevav/db/historie_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_vergleich.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/zeittexte.h"

#include <QBrush>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QMetaObject>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

#include <vector>

namespace {

QString tr_seite(const char* text) { return QCoreApplication::translate("CHistorie_widget", text); }

// The fault's pending changes, rebuilt from the comparison with the copy.
// An error of the comparison is reported; the rows made so far count.
std::vector<CHistorieEintrag> gib_aenderungen(CStoerung& stoerung, const CStoerung* kopie)
{
    try {
        vergleiche_stoerung(stoerung, kopie);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    }
    return stoerung.gib_historie();
}

}  // namespace

void ui_Historie::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_Historie"));
    seite->resize(988, 354);
    gridLayout = new QGridLayout(seite);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    spacer = new QSpacerItem(20, 27, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer, 1, 0);
    tableView = new QTableView(seite);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 0, 0, 1, 2);
    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void ui_Historie::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(QCoreApplication::translate("ui_Historie", "Historie"));
}

CHistorie_widget::CHistorie_widget(QWidget* parent, const CQString& name)
    : CWidget(parent, name), fspaltenbreiten({120, 150, 270, 170, 170}), feltern(parent)
{
    fform.setupUi(this);
    // The help system is installed on the page once the program has one.
    setWindowTitle(tr_seite("Historie"));
    fform.gridLayout->setSpacing(3);
    fform.gridLayout->setContentsMargins(3, 3, 3, 3);
    // The table from setupUi is hidden and leaves the layout because fansicht takes over the
    // display; it still exists as a child of the page.
    fform.tableView->hide();
    fform.gridLayout->removeWidget(fform.tableView);

    fansicht = new CQTableView(this, 1);
    fkopfzeile = fansicht->horizontalHeader();
    fzeilenkopf = fansicht->verticalHeader();
    fkopfzeile->setStretchLastSection(false);
    fansicht->setMaximumSize(16777215, 16777215);
    fform.gridLayout->addWidget(fansicht, 1, 0);
    fansicht->setze_spaltenbreiten();
    fansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fkopfzeile->setSectionResizeMode(QHeaderView::Interactive);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);

    fdatenmodell = new QStandardItemModel(0, fspaltenzahl, this);
    fsortiermodell = new QSortFilterProxyModel(this);
    fsortiermodell->setSourceModel(fdatenmodell);
    // Without dynamic sorting the view is not reordered while zeige_historie inserts its rows cell
    // by cell; that method sorts once at the end instead.
    fsortiermodell->setDynamicSortFilter(false);
    fansicht->setze_modelle(fdatenmodell, fsortiermodell);
    fansicht->setSortingEnabled(true);
    // Column 0 is the date, so the newest entry stands first until another sort order is chosen.
    fansicht->sortByColumn(0, Qt::DescendingOrder);

    setze_spalte(0, CQString(tr_seite("Datum")), fspaltenbreiten.at(0));
    setze_spalte(1, CQString(tr_seite("Anwender")), fspaltenbreiten.at(1));
    setze_spalte(2, CQString(tr_seite("Attribut")), fspaltenbreiten.at(2));
    setze_spalte(3, CQString(tr_seite("alter Wert")), fspaltenbreiten.at(3));
    setze_spalte(4, CQString(tr_seite("neuer Wert")), fspaltenbreiten.at(4));
    fdatenmodell->setColumnCount(fspaltenzahl);
}

CHistorie_widget::~CHistorie_widget() = default;

// Sets heading and width of one column. The range check protects the index into fspaltenbreiten,
// and a negative width makes zeige_historie use the header's size hint.
void CHistorie_widget::setze_spalte(int spalte, const CQString& kopftext, int breite)
{
    if (spalte < 0 || spalte >= fspaltenzahl) return;
    fdatenmodell->setHeaderData(spalte, Qt::Horizontal, QString(kopftext), Qt::EditRole);
    fspaltenbreiten[spalte] = breite;
}

void CHistorie_widget::closeEvent(QCloseEvent* ereignis) { QWidget::closeEvent(ereignis); }

// Reads the stored entries at once, whereas zeige_stoerung only swaps the pointer; neither touches
// the table rows.
void CHistorie_widget::setze_stoerung(CStoerung* astoerung)
{
    fstoerung = astoerung;
    lese_historie();
}

void CHistorie_widget::setze_kopie(CStoerung* akopie) { fkopie = akopie; }

void CHistorie_widget::setze_vergleich(CStoerung* astoerung, CStoerung* akopie)
{
    setze_stoerung(astoerung);
    setze_kopie(akopie);
}

void CHistorie_widget::lese_historie()
{
    if (!fstoerung) return;
    std::vector<CHistorieEintrag> gelesene;
    bool gelesen = false;
    const CQString fehler = CImport::leseHistorie(fstoerung->gib_iddatenbank(), gelesene, gelesen);
    if (!fehler.isEmpty()) {
        const CQString text(tr_seite("Fehler beim Lesen der Historie aus der Datenbank"));
        CQCat::gib_instanz()->error(text);
        if (fehler != text) CQCat::gib_instanz()->error(fehler);
        return;
    }
    if (!gelesen) return;
    // The old list gives way only after a successful read, so the earlier returns leave feintraege
    // as it was.
    feintraege.clear();
    for (const CHistorieEintrag& e : gelesene) feintraege.append(e);
}

// Without a copy the method returns before removing rows, so what the table showed stays.
void CHistorie_widget::zeige_historie()
{
    if (!fkopie) return;
    // Pending changes join only this local list. feintraege keeps its size as the border between
    // the two kinds: with 3 stored and 2 pending entries, numbers 4 and 5 exceed 3 and are drawn
    // dark red.
    QList<CHistorieEintrag> liste = feintraege;
    fdatenmodell->removeRows(0, fdatenmodell->rowCount());
    if (fstoerung)
        for (const CHistorieEintrag& e : gib_aenderungen(*fstoerung, fkopie)) liste.append(e);

    // The current sort order is noted here and applied again after the refill.
    const int sortierspalte = fsortiermodell->sortColumn();
    const Qt::SortOrder reihenfolge = fsortiermodell->sortOrder();
    int nummer = 0;
    for (const CHistorieEintrag& e : liste) {
        ++nummer;
        // The values follow the column order set in the constructor. The date goes in converted
        // rather than as text, so that the column sorts by time.
        const QList<QVariant> werte{gib_qdatetime_aus_text(e.fdatum), QString(e.fanwender), QString(e.fattribut),
                                    QString(e.falter_wert), QString(e.fneuer_wert)};
        const QBrush pinsel(nummer > feintraege.size() ? Qt::darkRed : Qt::black, Qt::SolidPattern);
        const int zeile = fdatenmodell->rowCount();
        fdatenmodell->insertRow(zeile);
        for (int spalte = 0; spalte < werte.size(); ++spalte) {
            const QModelIndex index = fdatenmodell->index(zeile, spalte);
            fdatenmodell->setData(index, pinsel, Qt::ForegroundRole);
            fdatenmodell->setData(index, werte.at(spalte), Qt::EditRole);
        }
    }
    fansicht->setze_spaltenbreiten();
    for (int zeile = 0; zeile < fsortiermodell->rowCount(); ++zeile) fansicht->setRowHeight(zeile, 20);
    for (int spalte = 0; spalte < fspaltenzahl; ++spalte) {
        const int breite = fspaltenbreiten.at(spalte);
        fansicht->setColumnWidth(spalte, breite >= 0 ? breite : fkopfzeile->sectionSizeHint(spalte));
    }
    fansicht->sortByColumn(sortierspalte, reihenfolge);
}

// Runs the comparison afresh, so it writes the difference between the two faults at the time of
// the call; an empty result ends the method before any database access.
void CHistorie_widget::schreibe_historie(CStoerung* astoerung, CStoerung* akopie)
{
    if (!astoerung || !akopie) return;
    const std::vector<CHistorieEintrag> liste = gib_aenderungen(*astoerung, akopie);
    if (liste.empty()) return;
    // All entries of the save or none; date and user are the writer's.
    const CQString fehler = CImport::schreibeHistorie(astoerung->gib_iddatenbank(), liste);
    if (fehler.isEmpty()) return;
    CQCat::gib_instanz()->error(fehler);
    zeige_protokollfenster();
}

void registriere_historienseite()
{
    // The hook ignores the form argument; the new page gets eltern as its Qt parent, which then
    // owns it.
    gib_erfassungsseiten().erzeuge_historie = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CHistorie_widget(eltern, CQString());
    };
}
