/*
 * Edits one cost model: the record fmodell holds the key, name, users and cost rows, and the key
 * filter, the name field and the table write their changes into it. Those changes end in
 * pruefe_eingaben, which passes the first failed check to setze_status and so switches both save
 * buttons. Saving goes through db_create, told by fneu whether the model is new. Row numbers of
 * the view serve directly as row numbers of the record's table, so the proxy between them must
 * neither sort nor filter. The dialog at the end wraps the editor, forwards its calls and relays
 * its signal.
 */
#include "asset/cnewkostenmodell.h"

#include "ui_newalterungsmodell.h"

#include "asset/cfiltermodellwidget.h"
#include "asset/ckostenmodell.h"
#include "asset/kosten_einstellungen.h"
#include "asset/mengen_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSortFilterProxyModel>

namespace {

// Column numbers of the cost table, counted from 0: the share of the budget and the replacement
// object. They must follow the column order of CKostenTableModel, because clicks and delegate
// values are told apart by these numbers alone.
constexpr int SPALTE_ANTEIL = 12;
constexpr int SPALTE_ERSATZ = 14;

// Gives budget_text, which is no member of the class, the translation context of the editor;
// inside the members the inherited tr is found first.
QString tr(const char* text) { return QCoreApplication::translate("CNewKostenModell", text); }

QString zeit_text(const CZeitVDN& zeit)
{
    return QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat);
}

// The budget message with the sum in the form of "%g".
QString budget_text(double summe)
{
    // Six significant digits without trailing zeros: 99.5 is shown as "99.5" and 66.6666667 as
    // "66.6667".
    return tr("Die Summe der Anteile am Budget beträgt %1! (100% erforderlich)").arg(QString::number(summe, 'g', 6));
}

}  // namespace

// Builds the form in dependent steps: the record first, then the filter and the table that show
// it, then the first check, and the connections last, so that no slot runs on a half-built editor.
CNewKostenModell::CNewKostenModell(QWidget* parent, const CQString& name, const bool& neu)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_NewAlterungsModell>()), feltern(parent), fneu(neu)
{
    setAttribute(Qt::WA_DeleteOnClose);
    form->setupUi(this);
    setWindowTitle(tr("Neues Kostenmodell"));
    setMinimumWidth(800);

    // Owned by the editor through a plain pointer and deleted in the destructor; the filter and
    // the table below are built from it, so it has to exist before them.
    fmodell = new CKostenModell();
    // The header of the newest model; the first check finds it by its key
    // and reads its rows, so a new model starts as a copy of it.
    const bool gefunden = fneu && fmodell->db_lese_letzes();
    if (gefunden) {
        // Its rows are the new model's starting values; the record itself
        // stays a model not stored, so that nothing of the newest one is
        // deleted or overwritten through it.
        fmodell->db_lese_kosten();
        fmodell->markiere_zeilen_neu();
        fmodell->fid = -1;
    }
    setze_signale_gesperrt(true);

    form->ButtonImport->setToolTip(tr("Import aus XML-Datei"));
    form->speichernButton->hide();
    form->refreshButton->setText(tr("Reset"));
    form->refreshButton->setToolTip(tr("Alle Kosten zu 0 setzen"));
    form->pushSpeichernXML->setText(tr("Export"));
    form->pushSpeichernXML->setToolTip(tr("Modell im XML Format exportieren"));

    ffilter = new CFilterKostenModellWidget(this, CQString("filter"), *fmodell, false);
    form->gridLayout->addWidget(ffilter, 0, 0, 2, 1);
    // The filter has taken over this cell of the grid. Deleting the label also takes it out of the
    // layout, and the pointer is cleared because the form object lives on.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;

    ftabelle = new CQTableView(this, 0);
    // Must stay off: the click and delegate slots pass the row of the view straight to gib_zeile
    // of the unsorted source table.
    ftabelle->setSortingEnabled(false);
    ftabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    ftabelle->setEditTriggers(QAbstractItemView::DoubleClicked);
    ftabelle->setze_rechtsklick_klickt(true);
    ftabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ftabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Created before verbinde_tabelle, which hands this delegate on to the table model.
    fdelegate = new CKostenSpinBoxDelegate(this, fmodell->gib_kostentabelle());
    fdelegate->setze_erste_spalte(6);
    ftabelle->setItemDelegate(fdelegate);
    verbinde_tabelle();
    ftabelle->horizontalHeader()->setSortIndicatorShown(false);
    ftabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ftabelle->setMinimumWidth(300);
    form->splitter->addWidget(ftabelle);

    CComboBox* anwender = form->eAnwender;
    fuelle_benutzer_combobox(1, anwender, true, false, CQString());
    // A free name can be typed only without user management; with it the user has to be picked
    // from the list.
    anwender->setEditable(!mit_benutzerverwaltung());
    if (mit_benutzerverwaltung()) anwender->setEnabled(true);
    // Starting value for the user written on saving. zeige_kopffelder replaces it by the user of a
    // loaded record, and pruefe_eingaben reads the box again only when there is no user
    // management.
    fanwender = anwender->currentText().trimmed();

    form->bNNWeiter->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    form->bNNWeiter->setText(QString());
    form->bNNWeiter->setToolTip(tr("Neues Objekt in die Datenbank schreiben, anschließend weiteres Objekt bearbeiten"));
    form->bNNOk->setToolTip(fneu ? tr("Neues Objekt in die Datenbank schreiben")
                                 : tr("Modifiziertes Objekt in die Datenbank schreiben"));
    // The form's placeholders stay empty without a model.
    form->lErstellername->clear();
    form->lErstellerzeit->clear();
    form->lAnwenderzeit->clear();
    if (gefunden) zeige_kopffelder();
    // Called by hand, since no slot is connected yet. A new model copied from the newest one still
    // carries that model's key, so this check finds it stored and both save buttons start disabled
    // until another key is chosen.
    pruefe_eingaben();
    setze_signale_gesperrt(false);

    connect(form->pushHilfe, &QPushButton::clicked, this, &CNewKostenModell::Slot_Hilfe);
    connect(form->pushSpeichernCSV, &QPushButton::clicked, this, &CNewKostenModell::Slot_CSV);
    connect(form->refreshButton, &QPushButton::clicked, this, &CNewKostenModell::reset_slot);
    connect(ffilter, &CBasismengeFilter::auswahl_geandert_signal, this, &CNewKostenModell::filter_slot);
    connect(ffilter, &CBasismengeFilter::zeige_anzahl_signal, this, &CNewKostenModell::filter_zeige_slot);
    connect(form->bNNOk, &QPushButton::clicked, this, &CNewKostenModell::create_object);
    connect(form->bNNWeiter, &QPushButton::clicked, this, &CNewKostenModell::create_objects);
    connect(form->bNNCancel, &QPushButton::clicked, this, &CNewKostenModell::reject_slot);
    connect(form->nameBezeichnung, &QLineEdit::textChanged, this, &CNewKostenModell::bezeichnung_slot);
    connect(ftabelle, &QAbstractItemView::clicked, this, &CNewKostenModell::tabrowSelected);
    connect(form->ButtonImport, &QPushButton::clicked, this, &CNewKostenModell::Slot_import_XML);
    connect(form->pushSpeichernXML, &QPushButton::clicked, this, &CNewKostenModell::Slot_export_XML);
    connect(fdelegate, &CKostenSpinBoxDelegate::modWert_signal, this, &CNewKostenModell::Slot_SpinBoxChanged);
    setze_spalten();
}

// The key widget holds a copy of the key only; the record and its rows go
// with the editor, after the view has let go of them.
CNewKostenModell::~CNewKostenModell()
{
    if (ftabelle) ftabelle->setModel(nullptr);
    delete fmodell;
}

// Puts the record's current table behind the view. It runs in the constructor and again after an
// import, so that the view, the delegate and the change signal follow whichever table the record
// holds by then.
void CNewKostenModell::verbinde_tabelle()
{
    CKostenTableModel* kosten = fmodell->gib_kostentabelle();
    // The view's proxy: sorting is off, so its rows are the sequence numbers.
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(kosten);
    // Fetched before setze_modelle replaces it. Only a proxy made here, recognised by its parent,
    // is deleted, and with deleteLater, so that it outlives events still under way.
    QAbstractItemModel* alt = ftabelle->model();
    ftabelle->setze_modelle(kosten, proxy);
    if (alt && alt->parent() == this) alt->deleteLater();
    kosten->setze_delegate(fdelegate);
    // The unique connection keeps a second call on the same table from running the check twice for
    // each change.
    connect(kosten, &CKostenTableModel::dataChanged_signal, this, &CNewKostenModell::Slot_dataChanged,
            Qt::UniqueConnection);
}

// Copies the record into the header fields. Callers block the signals around it, otherwise setting
// the name would start bezeichnung_slot and a check in the middle of filling.
void CNewKostenModell::zeige_kopffelder()
{
    form->lErstellername->setText(fmodell->gib_ersteller());
    form->lErstellerzeit->setText(zeit_text(fmodell->gib_erstelldatum()));
    form->lAnwenderzeit->setText(zeit_text(fmodell->gib_aktuelldatum()));
    fanwender = fmodell->gib_aktuellanwender();
    // The box is touched only when it shows another user; an empty user in the record leaves the
    // present choice standing.
    if (!fanwender.isEmpty() && fanwender != form->eAnwender->currentText().trimmed())
        form->eAnwender->setze_aktuellen_text(CQString(fanwender));
    form->nameBezeichnung->setText(fmodell->gib_name());
}

// Reads first and changes the editor's state only after success: db_lese returns an error text,
// and an empty one means the model was read. With neu set, the stored model serves as a template:
// its rows are marked as new, and the check reports the key as taken until it is changed.
bool CNewKostenModell::lade_modell(int id, const bool& neu)
{
    if (!fmodell->db_lese(id, true).isEmpty()) return false;
    fneu = neu;
    fgeladene_id = id;
    if (fneu) {
        fmodell->markiere_zeilen_neu();
    } else {
        // Saving and continuing makes sense for new models only, as the next one needs a different
        // key.
        form->bNNWeiter->hide();
        setze_titel(tr("Bearbeiten Kostenmodell"));
    }
    ffilter->setze_modell(*fmodell, true);
    setze_signale_gesperrt(true);
    zeige_kopffelder();
    setze_spalten();
    pruefe_eingaben();
    setze_signale_gesperrt(false);
    return true;
}

// Call it after lade_modell, whose title it replaces. Clearing feditierbar is what keeps the save
// buttons off for good: a later check that passes would otherwise enable them again in
// setze_status.
void CNewKostenModell::setze_anzeigemodus()
{
    feditierbar = false;
    form->ButtonImport->setEnabled(false);
    form->eAnwender->setEnabled(false);
    form->nameBezeichnung->setEnabled(false);
    form->refreshButton->setEnabled(false);
    form->bNNOk->setEnabled(false);
    form->bNNWeiter->setEnabled(false);
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setze_titel(tr("Anzeigen Kostenmodell"));
}

void CNewKostenModell::zeige_im_mdi_fenster() { fmdi = zeige_mengen_mdi_fenster(this, true); }

void CNewKostenModell::setze_titel(const QString& titel)
{
    // feltern is the dialog only when setze_im_dialog was called; in an MDI window the title stays
    // with the editor itself.
    if (fim_dialog && feltern)
        feltern->setWindowTitle(titel);
    else
        setWindowTitle(titel);
}

// A plain switch without a counter: the first call with false opens everything again, even inside
// an outer block. Blocking the editor itself also holds back update_signal, so nothing may be
// saved in between. Signals of the table model are not covered.
void CNewKostenModell::setze_signale_gesperrt(bool gesperrt)
{
    fsignale_gesperrt = gesperrt;
    blockSignals(gesperrt);
    // The constructor's first call comes before the filter exists.
    if (ffilter) ffilter->blockSignals(gesperrt);
    form->nameBezeichnung->blockSignals(gesperrt);
}

void CNewKostenModell::setze_spalten()
{
    ftabelle->setColumnHidden(5, ist_menge_kundenversion38());
    ftabelle->horizontalHeader()->setToolTip(
        tr("Reparaturkosten [T€]: pro Schaden - Erneuerungskosten [T€]: pro Stück bzw. Kilometer"));
    ftabelle->resizeColumnsToContents();
    ftabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Set after resizeColumnsToContents, which would otherwise replace the fixed width by one
    // fitted to the content.
    ftabelle->setColumnWidth(0, 50);
}

// The one place that couples the message with the save buttons: an empty text hides the label and
// enables both, unless the editor is read-only, and any other text shows in red and disables both.
void CNewKostenModell::setze_status(const QString& text)
{
    fstatus = text;
    if (text.isEmpty()) {
        form->statuslabel->hide();
        form->bNNOk->setEnabled(feditierbar);
        form->bNNWeiter->setEnabled(feditierbar);
        return;
    }
    // Escaped because the label renders HTML; a "<" or "&" from a database error would otherwise
    // be taken as markup.
    form->statuslabel->setText(QStringLiteral("<html><head/><body><p><span style=\"color:#ff0000;\">") +
                               text.toHtmlEscaped() + QStringLiteral("</span></p></body></html>"));
    form->statuslabel->show();
    form->bNNOk->setEnabled(false);
    form->bNNWeiter->setEnabled(false);
}

// Runs the checks in a fixed order and stops at the first failure, so the status names one problem
// at a time: missing user, key already stored, budget sum. Shares of 60 and 30 give the message
// with 90; raising the second to 40 gives 100, clears the status and opens the save buttons.
void CNewKostenModell::pruefe_eingaben()
{
    if (!mit_benutzerverwaltung()) {
        fanwender = form->eAnwender->currentText().trimmed();
        if (fanwender.isEmpty()) {
            setze_status(tr("Angabe für Anwender/Bearbeiter fehlt !"));
            return;
        }
    }
    // Only a new model can collide with a stored one; a changed model is expected to be found
    // under its key.
    if (fneu) {
        // The look-up works on a copy: the record keeps its own id, name,
        // creator and rows when a stored model has its key.
        CKostenModell probe(*fmodell);
        probe.ftabelle = std::make_shared<CKostenTableModel>();
        if (probe.db_lese()) {
            setze_status(tr("Objekt ist in der Datenbank bereits vorhanden !"));
            return;
        }
    }
    const double summe = fmodell->gib_summe_anteil_budget();
    if (summe != 100.0) {
        setze_status(budget_text(summe));
        return;
    }
    setze_status(QString());
}

// Stamps the record and stores it. Creator and creation time are set only on request, so that
// changing a stored model keeps both, while the last editor is always written. On failure the
// status disables the save buttons until the next check passes.
bool CNewKostenModell::speichere(bool mit_erstelldatum)
{
    if (mit_erstelldatum) {
        fmodell->setze_ersteller(CQString(fanwender));
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        fmodell->setze_erstelldatum(jetzt);
    }
    fmodell->setze_aktuellanwender(CQString(fanwender));
    if (fmodell->db_create(fneu)) return true;
    setze_status(tr("Das Objekt konnte in der Datenbank nicht angelegt werden!\n%1").arg(fmodell->gib_fehlertext()));
    return false;
}

void CNewKostenModell::create_object()
{
    if (!fmodell) return;
    // Checked once more at the moment of saving, without the database look-up of pruefe_eingaben.
    const double summe = fmodell->gib_summe_anteil_budget();
    if (summe != 100.0) {
        setze_status(budget_text(summe));
        form->bNNOk->setEnabled(false);
        return;
    }
    if (!speichere(fneu)) return;
    // Sent for new models only and before the dialog closes, so receivers get the key while the
    // editor still exists.
    if (fneu) emit update_signal(fmodell->fschluessel);
    if (fim_dialog) {
        if (auto* dialog = qobject_cast<QDialog*>(feltern)) dialog->accept();
    }
}

void CNewKostenModell::create_objects()
{
    if (!fmodell) return;
    fmodell->setze_ersteller(CQString(fanwender));
    fmodell->setze_aktuellanwender(CQString(fanwender));
    if (!fmodell->db_create(fneu)) {
        setze_status(
            tr("Das Objekt konnte in der Datenbank nicht angelegt werden!\n%1").arg(fmodell->gib_fehlertext()));
        return;
    }
    emit update_signal(fmodell->fschluessel);
    QMessageBox::information(gib_hauptwidget(), gib_programmname(), tr("Objekt in Datenbank ergänzt"),
                             QMessageBox::Ok);
    // fneu stays true, so this check finds the key just stored and locks saving until the user
    // chooses another one; the entered values remain as the start of the next model.
    pruefe_eingaben();
}

void CNewKostenModell::reject_slot()
{
    if (fim_dialog) {
        if (auto* dialog = qobject_cast<QDialog*>(feltern)) dialog->reject();
        return;
    }
    // A local copy, because closing the editor may delete it and its member with it. The QPointer
    // becomes null if the frame goes away during close, which the test below catches.
    QPointer<CQMdiSubWindow> rahmen = fmdi;
    close();
    if (rahmen) rahmen->close();
}

void CNewKostenModell::filter_slot(int ajmode)
{
    if (ajmode != 0) return;
    // The filter keeps its own copy of the key, so the record has to be brought up to date before
    // the check looks that key up in the database.
    fmodell->fschluessel = ffilter->gib_schluessel();
    fmodell->setze_beschriftungen();
    pruefe_eingaben();
}

void CNewKostenModell::filter_zeige_slot(int, bool, QString) {}

void CNewKostenModell::itemTabelleSelected(QModelIndex) {}

void CNewKostenModell::bezeichnung_slot()
{
    fmodell->setze_name(CQString(form->nameBezeichnung->text()));
    pruefe_eingaben();
}

void CNewKostenModell::Slot_Hilfe()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("kostenmodell"));
}

void CNewKostenModell::Slot_dataChanged(int, int)
{
    if (feditierbar) pruefe_eingaben();
}

// Takes a value from the delegate into the row. Only the budget share is copied here, because the
// check that follows sums up exactly this column; for other columns the row is just handed back to
// the table.
void CNewKostenModell::Slot_SpinBoxChanged(int arow, int acol, double aval)
{
    if (!feditierbar) return;
    CKostenTableModel* kosten = fmodell->gib_kostentabelle();
    if (!kosten) return;
    if (CKostenZeile* zeile = kosten->gib_zeile(arow)) {
        if (acol == SPALTE_ANTEIL) zeile->fanteil_budget = aval;
        kosten->ersetze_zeile(zeile);
    }
    pruefe_eingaben();
}

void CNewKostenModell::tabrowSelected(const QModelIndex& aindex)
{
    if (!feditierbar || !aindex.isValid()) return;
    // A left click assigns at once, and ersatzobjekt_zuordnen itself ignores other columns. A
    // right click offers the same action as a menu, but only on the replacement column of a row
    // with a detour factor above 0.
    if (!ftabelle->ist_rechte_maustaste()) {
        ersatzobjekt_zuordnen(aindex);
        return;
    }
    const CKostenZeile* zeile = fmodell->gib_kostentabelle()->gib_zeile(aindex.row());
    if (aindex.column() != SPALTE_ERSATZ || !zeile || zeile->fumwegfaktor <= 0.0) return;
    CQMenu menue(this);
    auto* zuordnen = new CAction(tr("Zuordnen"), &menue);
    zuordnen->setStatusTip(tr("Ersatztobjekt zuordnen"));
    zuordnen->setToolTip(tr("Ersatztobjekt zuordnen"));
    connect(zuordnen, &QAction::triggered, this, &CNewKostenModell::zuordnen_slot);
    menue.addAction(zuordnen);
    menue.exec(ftabelle->gib_kontextposition());
}

void CNewKostenModell::zuordnen_slot()
{
    // The menu action carries no cell, so the current index of the view tells which row is meant.
    const QModelIndex index = ftabelle->selectionModel() ? ftabelle->selectionModel()->currentIndex() : QModelIndex();
    if (index.isValid()) ersatzobjekt_zuordnen(index);
}

// Common end of left click and menu. It repeats the tests on column and detour factor, since both
// callers can arrive with a cell that takes no replacement object.
void CNewKostenModell::ersatzobjekt_zuordnen(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != SPALTE_ERSATZ) return;
    CKostenTableModel* kosten = fmodell->gib_kostentabelle();
    CKostenZeile* zeile = kosten ? kosten->gib_zeile(index.row()) : nullptr;
    if (!zeile || zeile->fumwegfaktor <= 0.0) return;
    const int ersatz = waehle_ersatzobjekt(kosten, zeile);
    // Changes no value; the table repaints the cell and reports it.
    ftabelle->model()->setData(index, ersatz, Qt::EditRole);
}

// Sets the three cost values of each row to 0 and leaves the budget shares alone, so the sum of
// 100 and the save buttons are not affected. For a stored model the zeros are written to the
// database right away, without waiting for Ok.
void CNewKostenModell::reset_slot()
{
    CKostenTableModel* kosten = fmodell->gib_kostentabelle();
    if (!kosten) return;
    for (int i = 0; i < kosten->gib_anzahl_zeilen(); ++i) {
        if (CKostenZeile* z = kosten->gib_zeile(i)) z->freparatur_schaden = z->freparatur_stoerung = z->ferneuerung = 0.0;
    }
    kosten->melde_layout_geaendert();
    if (!fneu) fmodell->db_schreibe_kosten();
}

void CNewKostenModell::Slot_export_XML()
{
    CQStringSteuer* variable = &gib_sv_privat_kostenmodelle_ausgabeverzeichnis();
    const QString datei = CFileDialog::waehle_datei(this, variable, tr("XML-Datei"), QStringLiteral("Kostenmodell"),
                                                    QStringLiteral(".xml"),
                                                    tr("Datei zum Speichern der XML->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    // Writes the record as it stands in the editor, including changes not saved yet.
    fmodell->schreibe_xml(CQString(datei), CQString(), true);
}

void CNewKostenModell::Slot_import_XML()
{
    {
        // The same look-up on a copy as in pruefe_eingaben; the question appears only when a model
        // is already stored under the current key, and its default button is Abort.
        CKostenModell probe(*fmodell);
        probe.ftabelle = std::make_shared<CKostenTableModel>();
        if (probe.db_lese()) {
            // The stored model is what the import replaces: it becomes the
            // record, as the editor would have loaded it.
            const QMessageBox::StandardButton antwort = QMessageBox::question(
                gib_hauptwidget(), tr("Import - bereits vorhandene Daten werden gelöscht"),
                tr("ACHTUNG! Das Kostenmodell enthält bereits Daten.") + QLatin1Char('\n') +
                    tr("Diese Daten werden beim Import gelöscht.") + QStringLiteral("\n\n") +
                    tr("Weiter mit Datenimport?"),
                QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Abort);
            if (antwort != QMessageBox::Yes) return;
            fmodell->db_lese();
        }
    }
    CQStringSteuer* variable = &gib_sv_privat_kostenmodelle_importverzeichnis();
    const QString datei = CFileDialog::waehle_datei_lesen(this, variable, tr("Modellfunktion (*.xml)"),
                                                          tr("Datei mit XML Kostenmodell auswählen"), false);
    if (datei.isEmpty()) return;
    if (!fmodell->lese_xml(CQString(datei))) return;
    form->statuslabel->setText(tr("Kostenmodell importiert"));
    // Blocked so that filling the filter and the name starts no check before the new table is
    // connected.
    setze_signale_gesperrt(true);
    ffilter->setze_modell(*fmodell, true);
    form->nameBezeichnung->setText(fmodell->gib_name());
    fmodell->gib_kostentabelle()->melde_layout_geaendert();
    verbinde_tabelle();
    setze_spalten();
    fstatus.clear();
    pruefe_eingaben();
    // A passed check has just hidden the label, so the success text is set and shown afterwards;
    // when a check failed, its message stays instead.
    if (fstatus.isEmpty()) form->statuslabel->setText(tr("Kostenmodell importiert"));
    form->statuslabel->show();
    setze_signale_gesperrt(false);
}

void CNewKostenModell::Slot_CSV()
{
    CQStringSteuer* variable = &gib_sv_privat_assetsimulation_ausgabeverzeichnis();
    const QString datei = CFileDialog::waehle_datei(this, variable, tr("CSV-Datei"), QStringLiteral("Kostenmodell"),
                                                    QStringLiteral(".csv"),
                                                    tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    setze_wartecursor(true, false);
    const CQString fehler =
        ftabelle->exportiere_csv(CQString(datei), {1, 3, 3, 3, 3, 3, 2, 2, 1, 3, 2, 2, 2, 2, 3}, 3);
    // The wait cursor is taken back before an error message can open.
    setze_wartecursor(false, false);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}

void CNewKostenModell::display1()
{
    hide();
    positioniere_fenster(this);
}

// ---------------------------------------------------------------------------
// Dialog

CNewKostenModellDlg::CNewKostenModellDlg(QWidget* parent, const CQString& name, const bool& neu)
    : CDialog(parent, name)
{
    auto* raster = new QGridLayout(this);
    raster->setSpacing(0);
    raster->setContentsMargins(0, 0, 0, 0);
    feditor = new CNewKostenModell(this, name, neu);
    // Closing the dialog deletes it; the editor goes with it.
    feditor->setAttribute(Qt::WA_DeleteOnClose, false);
    raster->addWidget(feditor, 0, 0);
    // Set only after the editor's constructor, so its first title landed on the editor and is
    // copied to the dialog below; later titles reach the dialog through setze_titel.
    feditor->setze_im_dialog(true);
    setWindowTitle(feditor->windowTitle());
    connect(feditor, &CNewKostenModell::update_signal, this, &CNewKostenModellDlg::Slot_signal);
}

CNewKostenModellDlg::~CNewKostenModellDlg() = default;

bool CNewKostenModellDlg::lade_modell(int id, const bool& neu) { return feditor->lade_modell(id, neu); }

void CNewKostenModellDlg::setze_anzeigemodus() { feditor->setze_anzeigemodus(); }

// Passes the key on, so that callers connect to the dialog and need not know the editor inside it.
void CNewKostenModellDlg::Slot_signal(CBasisMengeKey akey) { emit update_signal(akey); }
