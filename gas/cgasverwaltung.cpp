/*
 * Adds the gas page to the administration window, where locks on nets and faults are listed and
 * removed and the operator table is created and edited. The constructor builds the page into the
 * tab widgets of the base class. After that, tab changes drive the loading: the counts when the
 * gas page comes up, a list or the operator table when its sub tab is chosen. A click in a lock
 * list notes that list in fgewaehlte_locktabelle, which slot_deleteLock uses up. The gas database
 * is fetched at each use and may be null, so the methods check it first.
 */
#include "gas/cgasverwaltung.h"

#include "gas/cgasrechte.h"
#include "gas/db/cgasdatabase.h"
#include "gas/gas_wartung.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"

#include "sektor/csektorverwaltung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdialog.h"
#include "users/bvsetting/cprotokolltab.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/verwaltung_sperren.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CGasVerwaltung", text); }

// Bounds the search for a free id in insertRowNB; the loop there includes the limit, which makes
// at most 2001 attempts.
constexpr int kMaxWiederholungen = 2000;

// The operator table exists in the description and holds rows.
bool hat_betreibertabelle(CGasDataBase* db) { return db && !db->ist_netzbetreiber_tabelle_leer(); }

}  // namespace

CGasVerwaltung::CGasVerwaltung(QMainWindow* hauptfenster) : CBasisVerwaltung(hauptfenster)
{
    // Without the dialog nothing is built and the pointers keep their null defaults, which is why
    // the slots test fform before using it.
    if (!fdialog) return;

    fseite = new CDialog(fspartentabs, CQString());
    fform = new Ui::Gas_Wartung();
    fform->setupUi(fseite);
    fspartentabs->addTab(fseite, tr_v("Gas"));

    // The table view from the form is only a placeholder: it is hidden and taken out of the
    // layout, and the own view takes row 1 across both columns.
    fbetreiberansicht = new CQTableView(fform->tab_NB, 0);
    fform->tableViewNB->hide();
    fform->gridLayout_NB->removeWidget(fform->tableViewNB);
    fform->gridLayout_NB->addWidget(fbetreiberansicht, 1, 0, 1, 2);

    // Qt emits clicked for the left button only, while slot_tabrowSelected opens its menu on a
    // right click, so that slot depends on these two switches.
    fform->listViewNetze->setze_rechtsklick_klickt(true);
    fform->listViewStoer->setze_rechtsklick_klickt(true);

    // Connected after the gas page was added, so the tab change that addTab can cause does not
    // reach slotWartungChanged while the form is being set up.
    connect(fhaupttabs, &QTabWidget::currentChanged, this, &CGasVerwaltung::slotMainChanged);
    connect(fspartentabs, &QTabWidget::currentChanged, this, &CGasVerwaltung::slotWartungChanged);
    connect(fform->tab_subwartung, &QTabWidget::currentChanged, this, &CGasVerwaltung::slotSubWartungChanged);
    connect(fform->listViewNetze, &QAbstractItemView::clicked, this, &CGasVerwaltung::slot_tabrowSelected);
    connect(fform->listViewStoer, &QAbstractItemView::clicked, this, &CGasVerwaltung::slot_tabrowSelected);
    connect(fform->pErzeugeNBTabelle, &QPushButton::released, this, &CGasVerwaltung::slotErzeugeNBTabelle);

    // Without a gas database the button keeps the state it has in the form.
    if (CGasDataBase* db = gib_gas_datenbank()) {
        fform->pErzeugeNBTabelle->setEnabled(false);
        // Offered only in service mode and while the operator table is empty. Pressing it is
        // checked separately, by darf_verwalten in slotErzeugeNBTabelle.
        fform->pErzeugeNBTabelle->setEnabled(ist_service_modus() && db->ist_netzbetreiber_tabelle_leer());
    }

    // slot_deleteLock reads the id from column 0 and the user from column 1 of either list, so
    // these two headings must stay in front. The fault list has one column more, the net number
    // before its own number.
    const char* netzkoepfe[] = {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Druckstufe", "Nummer"};
    for (const char* kopf : netzkoepfe) fform->listViewNetze->fuege_spalte_an(CQString(tr_v(kopf)), -1);
    fform->listViewNetze->setze_spaltenbreiten();
    const char* stoerkoepfe[] = {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Druckstufe", "Netznummer", "Nummer"};
    for (const char* kopf : stoerkoepfe) fform->listViewStoer->fuege_spalte_an(CQString(tr_v(kopf)), -1);
    fform->listViewStoer->setze_spaltenbreiten();

    auto* einfuegen = new QAction(tr_v("Zeile einfügen"), fbetreiberansicht);
    auto* loeschen = new QAction(tr_v("Zeile löschen"), fbetreiberansicht);
    fbetreiberansicht->addAction(einfuegen);
    fbetreiberansicht->addAction(loeschen);
    connect(einfuegen, &QAction::triggered, this, &CGasVerwaltung::insertRowNB);
    connect(loeschen, &QAction::triggered, this, &CGasVerwaltung::deleteRowNB);
    fbetreiberansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With this policy Qt builds the context menu from the actions added to the view, so the two
    // actions above need no menu code of their own.
    fbetreiberansicht->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The position of the maintenance tab is kept for the rights page before the protocol tab is
    // inserted at the same place. With maintenance at 3, the protocol tab takes 3 and maintenance
    // moves to 4. If the tab is not found, k is -1 and insertTab appends at the end.
    const int k = fhaupttabs->indexOf(fdialog->gib_wartungsreiter());
    auto* rechte = new CGasRechte(fhaupttabs, CQString("netze"));
    frechte = rechte;
    rechte->hide();
    frechte_index = k;
    rechte->zeige_netzrechte(-1, CGasSchluessel());
    rechte->setze_netzverwaltung_schreibberechtigung(true);

    if (einstellung_ist_ja("/BV-DB/Protokollierung")) {
        fprotokoll = new CProtokollTab(fhaupttabs, CQString("protokoll"), true);
        const int index = fhaupttabs->insertTab(k, fprotokoll, tr_v("Protokoll"));
        fhaupttabs->setTabToolTip(index, tr_v("Anzeigen Protokoll"));
    }
}

// The form object has no Qt parent and is deleted here, while the widgets it points to belong to
// their parents. After an early return of the constructor it is null, which delete accepts.
CGasVerwaltung::~CGasVerwaltung() { delete fform; }

void CGasVerwaltung::slotMainChanged(int index)
{
    if (fhaupttabs) qDebug().noquote() << QStringLiteral("CGasVerwaltung::slotMainChanged:%1:").arg(fhaupttabs->tabText(index));
}

void CGasVerwaltung::slotWartungChanged(int index)
{
    // The tab widget also reports changes to pages other than this one; index -1 yields a null
    // widget and is turned away as well.
    if (!fform || fspartentabs->widget(index) != fseite) return;
    // A dash instead of a number tells "not connected" apart from a count of zero.
    if (!ist_gas_db_verbunden()) {
        fform->tl_lock_netz->setEnabled(false);
        fform->tl_lock_stoe->setEnabled(false);
        fform->anz_lock_netz->setText(QStringLiteral("-"));
        fform->anz_lock_stoe->setText(QStringLiteral("-"));
        return;
    }
    fform->tl_lock_netz->setEnabled(true);
    fform->tl_lock_stoe->setEnabled(true);
    fform->anz_lock_netz->setText(QStringLiteral("..."));
    fform->anz_lock_stoe->setText(QStringLiteral("..."));
    int netze = 0;
    int stoerungen = 0;
    if (CGasDataBase* db = gib_gas_datenbank()) {
        // A count that fails is shown as 0, whatever the call may have left in the variable.
        if (!db->CountLocksNetz(false, netze)) netze = 0;
        if (!db->CountLocks(false, stoerungen)) stoerungen = 0;
    }
    fform->anz_lock_netz->setText(QString::number(netze));
    fform->anz_lock_stoe->setText(QString::number(stoerungen));
}

void CGasVerwaltung::slotSubWartungChanged(int index)
{
    if (!fform) return;
    // A change of the sub tab drops the noted list, so a later delete cannot act on a choice made
    // on another page.
    fgewaehlte_locktabelle = nullptr;
    // The pages are compared by pointer and not by index, so their order in the form can change
    // without touching this code.
    QWidget* seite = fform->tab_subwartung->widget(index);
    if (seite == fform->tab_lock_netz)
        zeige_lock_netze();
    else if (seite == fform->tab_lock_stoe)
        zeige_lock_stoerungen();
    else if (seite == fform->tab_daten)
        fform->tab_daten->setEnabled(ist_gas_db_verbunden());
    else if (seite == fform->tab_NB)
        zeige_netzbetreibertabelle();
}

void CGasVerwaltung::zeige_lock_netze()
{
    if (!fform) return;
    // Emptied before the database is asked for, so that without one the list is blank instead of
    // showing old locks.
    fform->listViewNetze->loesche_alle_zeilen();
    if (CGasDataBase* db = gib_gas_datenbank()) {
        fspalten = {qMakePair(2, 21)};
        db->ListLocksNetz(fform->listViewNetze, {{2, 21}});
    }
}

void CGasVerwaltung::zeige_lock_stoerungen()
{
    if (!fform) return;
    fform->listViewStoer->loesche_alle_zeilen();
    if (CGasDataBase* db = gib_gas_datenbank()) {
        fspalten = {qMakePair(2, 21)};
        db->ListLocksStoerung(fform->listViewStoer, {{2, 21}});
    }
}

// Both lists share this slot, and the model of the index tells which one was clicked. A left click
// only notes the list and its kind; a right click goes on to the menu.
void CGasVerwaltung::slot_tabrowSelected(const QModelIndex& index)
{
    fgewaehlte_locktabelle = nullptr;
    fart = QStringLiteral("???");
    if (!fform) return;
    if (index.model() == fform->listViewNetze->model()) {
        fgewaehlte_locktabelle = fform->listViewNetze;
        fart = tr_v("Netz");
    } else if (index.model() == fform->listViewStoer->model()) {
        fgewaehlte_locktabelle = fform->listViewStoer;
        fart = tr_v("Störung");
    }
    CQTableView* tabelle = fgewaehlte_locktabelle;
    if (!tabelle || !tabelle->ist_rechte_maustaste()) return;
    // The menu action receives no table: slot_deleteLock reads fgewaehlte_locktabelle, which
    // therefore has to be set before the menu opens.
    zeige_sperrmenue(tabelle, fart, [this] { slot_deleteLock(); });
}

void CGasVerwaltung::slot_deleteLock()
{
    CQTableView* tabelle = fgewaehlte_locktabelle;
    if (!tabelle || !fform) return;
    // Cleared before the checks, so one choice allows one attempt: even if the right or the row is
    // missing, the user has to click in the list again.
    fgewaehlte_locktabelle = nullptr;
    CGasDataBase* db = gib_gas_datenbank();
    const int zeile = gib_erste_gewaehlte_zeile(tabelle);
    if (!db || zeile < 0 || !zevav_sperren::darf_verwalten()) return;
    // Both values are copied out of the cells first, because the reload further down empties the
    // list.
    const QString id = tabelle->gib_zellwert(zeile, 0).toString();
    const QString anwender = tabelle->gib_zellwert(zeile, 1).toString();
    if (tabelle == fform->listViewNetze) {
        db->DeleteLocksNetz(false, CQString(id));
        // The placeholders go by number, not by position: user "u1" and id "17" give "ID=17,
        // gelockt von 'u1'".
        CQCat::gib_instanz()->warn(CQString(tr_v("Lock Netz (ID=%2, gelockt von '%1') entfernt").arg(anwender, id)));
        zeige_lock_netze();
    } else {
        db->DeleteLocksStoerung(false, CQString(id));
        CQCat::gib_instanz()->warn(
            CQString(tr_v("Lock Störung (ID=%2, gelockt von '%1') entfernt").arg(anwender, id)));
        zeige_lock_stoerungen();
    }
    slotSubWartungChanged(fform->tab_subwartung->currentIndex());
    fgewaehlte_locktabelle = nullptr;
}

// The number of rows decides the course. A negative count leads to creating the table, zero to
// filling it, and a positive one ends with a message and nothing written. A missing table thus
// goes from negative through creation to zero and is filled in the same call.
void CGasVerwaltung::slotErzeugeNBTabelle()
{
    // Creating and filling a table is the administrator's.
    if (!fform || !zevav_sperren::darf_verwalten()) return;
    CGasDataBase* db = gib_gas_datenbank();
    const CDBTabelle* beschreibung = db ? db->gib_tabelle(e_t_gasnetzbetreiber) : nullptr;
    CCDataBase* v = db ? db->gib_verbindung() : nullptr;
    if (!db || !beschreibung || !v) {
        CQCat::gib_instanz()->warn(CQString(tr_v("Datenbank NICHT verbunden !")));
        return;
    }
    const CQString tabelle = db->gib_tabellenname(e_t_gasnetzbetreiber);
    int anzahl = db->gib_anzahl_datensaetze(e_t_gasnetzbetreiber);
    if (anzahl < 0) {
        const bool angelegt =
            v->TabelleAnlegen(tabelle, beschreibung, nullptr, beschreibung->gib_spaltenname(e_gnb_r_id), true);
        // Counted again after creation: only a count of zero or more shows that the new table can
        // be read.
        if (angelegt) anzahl = db->gib_anzahl_datensaetze(e_t_gasnetzbetreiber);
        if (!angelegt || anzahl < 0) {
            CQCat::gib_instanz()->error(CQString(tr_v("Fehler beim Erzeugen der Tabelle '%1'").arg(tabelle)));
            CQCat::gib_instanz()->error(CQString(tr_v("Tabelle '%1' nicht vollständig").arg(tabelle)));
            return;
        }
        if (!v->pruefe_tabelle(tabelle, beschreibung, nullptr, nullptr)) {
            CQCat::gib_instanz()->error(CQString(tr_v("Tabelle '%1' nicht vollständig").arg(tabelle)));
            return;
        }
    }
    if (anzahl > 0) {
        CQCat::gib_instanz()->error(CQString(tr_v("Tabelle '%1' bereits erzeugt").arg(tabelle)));
        return;
    }
    for (const auto& eintrag : CGasNetzBetreiberData::gib_namen()) {
        const CGasNetzBetreiberZeiger betreiber = CGasNetzBetreiberData::gib_netzbetreiber(eintrag.first);
        // Operators with the status "del", and names without a record, do not get into the new
        // table.
        if (!betreiber || betreiber->fstatus == QLatin1String("del")) continue;
        db->SchreibeNetzbetreiber(*betreiber);
    }
    db->setze_netzbetreiber_gelesen(true);
    // If nothing was written the table is still empty, and the button stays available for another
    // attempt.
    if (hat_betreibertabelle(db)) fform->pErzeugeNBTabelle->setEnabled(false);
    zeige_netzbetreibertabelle();
}

// Builds a new model at each call. With an empty table or no connection it returns early, and the
// view keeps the model it had.
void CGasVerwaltung::zeige_netzbetreibertabelle()
{
    CGasDataBase* db = gib_gas_datenbank();
    if (!fbetreiberansicht || !hat_betreibertabelle(db) || !db->gib_verbindung()) return;
    auto* modell = new QSqlTableModel(fbetreiberansicht, db->gib_verbindung()->gib_qsqldatabase());
    modell->setTable(db->gib_tabellenname(e_t_gasnetzbetreiber));
    const char* koepfe[] = {"ID", "NB-Nummer", "NB-Name", "Bundesland", "Fax Energieaufsicht", "Fax DVGW", "Status"};
    // The headings are assigned by position, so their order has to match the order of the columns
    // in the table.
    for (int spalte = 0; spalte < 7; ++spalte)
        modell->setHeaderData(spalte, Qt::Horizontal, tr_v(koepfe[spalte]), Qt::EditRole);
    // An edited row is written to the database when the user moves to another row; inserting and
    // removing rows take effect at once.
    modell->setEditStrategy(QSqlTableModel::OnRowChange);
    modell->select();
    QAbstractItemModel* alt = fbetreiberansicht->model();
    fbetreiberansicht->setModel(modell);
    // A view does not own its model, so without this the replaced ones would pile up until the
    // view is destroyed. Only a model made here is removed, after the switch and through the event
    // loop, so nothing still working with it loses it midway.
    if (alt && alt != modell && alt == fbetreibermodell) alt->deleteLater();
    fbetreibermodell = modell;
    // Only an administrator edits the operators.
    fbetreiberansicht->setEditTriggers(ist_administrator()
                                           ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    fbetreiberansicht->setze_spaltenbreiten();
    fbetreiberansicht->resizeColumnsToContents();
}

void CGasVerwaltung::insertRowNB()
{
    CGasDataBase* db = gib_gas_datenbank();
    const CDBTabelle* tabelle = db ? db->gib_tabelle(e_t_gasnetzbetreiber) : nullptr;
    if (!fbetreibermodell || !tabelle) return;
    const int zeile = gib_erste_gewaehlte_zeile(fbetreiberansicht);
    if (zeile < 0 || !zevav_sperren::darf_verwalten()) return;
    // A first guess, right when the ids run without gaps. With five rows and the ids 1, 2, 3, 4
    // and 6 the guess 6 is taken, and the loop below goes on to 7. The model may also count only
    // the rows fetched so far, which the same loop makes up for.
    int id = fbetreibermodell->rowCount() + 1;
    QSqlRecord satz;
    satz.append(QSqlField(QStringLiteral("id"), QVariant::Int));
    // The new row starts with the column headings as sample values for the user to overwrite. The
    // id has to be the first field, because setValue(0, ...) addresses it by position.
    const std::pair<unsigned int, const char*> felder[] = {{e_gnb_s_nummer, "NB-Nummer"},
                                                          {e_gnb_s_name, "NB-Name"},
                                                          {e_gnb_s_bundesland, "Bundesland"},
                                                          {e_gnb_s_fax_energie, "Fax Energieaufsicht"},
                                                          {e_gnb_s_fax_DVGW, "Fax DVGW"}};
    for (const auto& [spalte, text] : felder) {
        QSqlField feld(tabelle->gib_spaltenname(spalte), QVariant::String);
        feld.setValue(QString::fromUtf8(text));
        satz.append(feld);
    }
    satz.setValue(0, id);
    for (int versuch = 0; versuch <= kMaxWiederholungen; ++versuch) {
        // A taken id: the model takes its row back.
        if (fbetreibermodell->insertRecord(zeile, satz)) return;
        fbetreibermodell->revertAll();
        satz.setValue(0, ++id);
    }
}

void CGasVerwaltung::deleteRowNB()
{
    if (!fbetreibermodell) return;
    const int zeile = gib_erste_gewaehlte_zeile(fbetreiberansicht);
    // Deleting data is the administrator's.
    if (zeile < 0 || !zevav_sperren::darf_verwalten()) return;
    // Under OnRowChange the deletion goes to the database immediately; the model keeps a blank row
    // in its place until the next select.
    fbetreibermodell->removeRow(zeile);
}
