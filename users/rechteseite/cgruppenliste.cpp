/*
 * Page for maintaining the user groups: tabs for editing and searching sit above a sortable table
 * of the group rows. The current group is kept as an id, which combo box, table row and a new
 * entry all set and which change and delete work on. Column positions depend on whether the group
 * table has the two optional columns, and they are settled before any widget is built. After a
 * successful write the program's group list is read again, and both table and combo boxes are
 * refilled. Until database and description are present nothing is built and the slots return at
 * once; load tries the setup again.
 */
#include "users/rechteseite/cgruppenliste.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cvalidatoren.h"
#include "users/anmeldung/cacluser.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>

using rechteseite::darf_schreiben;
using rechteseite::neues_gitter;
using rechteseite::zeige_information;
using rechteseite::zeige_kritisch;

namespace {

// Null without a database or its description; initialisiere and load stop in that case.
CDBTabelle* gruppentabelle()
{
    CBVDataBase* datenbank = gib_bv_datenbank();
    if (datenbank == nullptr || !datenbank->hat_beschreibung()) return nullptr;
    return datenbank->gib_tabelle(e_t_groups);
}

CCDataBase* verbindung()
{
    CBVDataBase* datenbank = gib_bv_datenbank();
    return datenbank != nullptr ? datenbank->gib_ccdb() : nullptr;
}

// Physical table and column names of the group table; empty when one of
// them is no plain SQL name.
struct SGruppenNamen {
    CQString tabelle, id, name, bezirk, telefon;
    bool gueltig = false;
};

// The optional names are fetched only on request, so a table without these columns is no error.
// The names are put into the SQL as text, which is why each must be a plain SQL name. Callers have
// to test gueltig before they build a statement; without a database it is false and no error is
// logged.
SGruppenNamen gruppennamen(bool mit_bezirk, bool mit_telefon)
{
    SGruppenNamen n;
    CBVDataBase* datenbank = gib_bv_datenbank();
    if (datenbank == nullptr) return n;
    n.tabelle = datenbank->gib_tabellenname(e_t_groups);
    n.id = datenbank->gib_spaltenname(e_t_groups, e_gr_r_id);
    n.name = datenbank->gib_spaltenname(e_t_groups, e_gr_s_grpname);
    if (mit_bezirk) n.bezirk = datenbank->gib_spaltenname(e_t_groups, e_gr_s_bezirk);
    if (mit_telefon) n.telefon = datenbank->gib_spaltenname(e_t_groups, e_gr_s_telefon);
    // An optional name counts only when it was asked for: with (false, false), as in
    // gruppeLoeschen, just table, id and name column must be valid.
    n.gueltig = ist_sql_name(n.tabelle) && ist_sql_name(n.id) && ist_sql_name(n.name) &&
                (!mit_bezirk || ist_sql_name(n.bezirk)) && (!mit_telefon || ist_sql_name(n.telefon));
    if (!n.gueltig)
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("Struktur oder Definition der Tabelle '%1' fehlerhaft!").arg(n.tabelle)));
    return n;
}

}  // namespace

CGruppenListe::CGruppenListe(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    initialisiere();
}

CGruppenListe::~CGruppenListe() = default;

// Called by the constructor and again by load as long as fbeschrieben is not set. The two early
// returns leave it unset, so the page can still be built once the database is there.
void CGruppenListe::initialisiere()
{
    fgruppen_id = -1;
    fspaltenanzahl = 2;
    fspalte_bezirk = -1;
    fspalte_telefon = -1;
    if (verbindung() == nullptr) return;
    CDBTabelle* tabelle = gruppentabelle();
    if (tabelle == nullptr) return;
    // A negative index means the column does not exist. With both columns the positions are 2 and
    // 3 and the count is 4; with the telephone column alone it takes position 2 and the count is
    // 3.
    if (tabelle->gib_index(e_gr_s_bezirk, false) >= 0) {
        fspalte_bezirk = 2;
        fspaltenanzahl = 3;
    }
    if (tabelle->gib_index(e_gr_s_telefon, false) >= 0) {
        fspalte_telefon = fspaltenanzahl;
        ++fspaltenanzahl;
    }
    // Must be set before erzeuge_reiter, which calls aktualisiere: load would otherwise start this
    // setup again from within itself.
    fbeschrieben = true;
    flayout = neues_gitter(this);
    faktualisierung = false;
    // The table comes first, because erzeuge_reiter already fills it through aktualisiere.
    erzeuge_tabelle();
    erzeuge_reiter();
    flayout->setRowStretch(0, 0);
    // The table row takes the spare height, the tabs keep theirs.
    flayout->setRowStretch(1, 1);
    resize(QSize(374, 250).expandedTo(sizeHint()));
    show();
}

void CGruppenListe::erzeuge_tabelle()
{
    fmodell = new QStandardItemModel(0, fspaltenanzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    // Rows are not sorted again when a cell changes. changeEntry relies on this: it writes up to
    // three cells by the same row number, the name among them.
    fsortierung->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, fspaltenanzahl);
    ftabelle->setze_modelle(fmodell, fsortierung);
    ftabelle->setze_rechtsklick_klickt(true);
    // The right clicks noted here are picked up by nimm_rechtsklick in tabrowSelected.
    rechteseite::merke_rechtsklicks(ftabelle);
    CDBTabelle* tabelle = gruppentabelle();
    ftabelle->setze_spalte(0, CQString("ID"), -1);
    ftabelle->setze_spalte(1, CQString(tr("Gruppe")), -1);
    // tabelle is used without a test, since initialisiere only gets this far after gruppentabelle
    // has returned one.
    if (fspalte_bezirk >= 0) ftabelle->setze_spalte(fspalte_bezirk, tabelle->gib_gui_name(e_gr_s_bezirk), -1);
    if (fspalte_telefon >= 0)
        ftabelle->setze_spalte(fspalte_telefon, tabelle->gib_gui_name(e_gr_s_telefon), -1);
    flayout->addWidget(ftabelle, 1, 0);
    connect(ftabelle, &QTableView::clicked, this, &CGruppenListe::tabrowSelected);
}

void CGruppenListe::erzeuge_reiter()
{
    CDBTabelle* tabelle = gruppentabelle();
    ftabs = new QTabWidget(this);
    flayout->addWidget(ftabs, 0, 0);

    auto* bearbeiten = new QWidget(ftabs);
    QGridLayout* gitter = neues_gitter(bearbeiten);
    gitter->addWidget(new QLabel(tr("Gruppe"), bearbeiten), 0, 0);
    fgruppe = new CComboBox(true, bearbeiten, CQString("grp_igruppe"));
    fgruppe->setValidator(new CStringValidator(fgruppe));
    gitter->addWidget(fgruppe, 1, 0);
    // The field exists only with its column, so other methods test the pointer before using it.
    if (fspalte_bezirk >= 0) {
        gitter->addWidget(new QLabel(tabelle->gib_gui_name(e_gr_s_bezirk), bearbeiten), 0, 1);
        fbezirkfeld = new QLineEdit(bearbeiten);
        gitter->addWidget(fbezirkfeld, 1, 1);
    }
    if (fspalte_telefon >= 0) {
        gitter->addWidget(new QLabel(tabelle->gib_gui_name(e_gr_s_telefon), bearbeiten), 0, 2);
        ftelefonfeld = new QLineEdit(bearbeiten);
        gitter->addWidget(ftelefonfeld, 1, 2);
    }
    fhinzufuegen = new QPushButton(tr("Hinzufügen"), bearbeiten);
    fhinzufuegen->setToolTip(tr("Neue Gruppe in der Datenbank anlegen"));
    gitter->addWidget(fhinzufuegen, 0, 5);
    floeschen = new QPushButton(tr("&Löschen"), bearbeiten);
    floeschen->setToolTip(tr("Gruppe löschen") + QLatin1Char('\n') +
                          tr("(oder rechte Maustaste in Liste)"));
    gitter->addWidget(floeschen, 0, 6);
    faendern = new QPushButton(tr("&Ändern"), bearbeiten);
    faendern->setToolTip(tr("Änderungen übernehmen und in Datenbank speichern"));
    gitter->addWidget(faendern, 1, 6);
    ftabs->addTab(bearbeiten, tr("Bearbeiten"));

    auto* suchen = new QWidget(ftabs);
    QGridLayout* sgitter = neues_gitter(suchen);
    sgitter->addWidget(new QLabel(tr("Gruppe"), suchen), 0, 0);
    fsuche = new CComboBox(true, suchen, CQString("grp_sgruppe"));
    // Stays disabled until aktualisiere has filled the list.
    fsuche->setEnabled(false);
    sgitter->addWidget(fsuche, 1, 0);
    fsuchen = new QPushButton(tr("&Suchen"), suchen);
    sgitter->addWidget(fsuchen, 1, 6);
    ftabs->addTab(suchen, tr("Suchen"));

    // Runs before the connections are made, so clearing and filling the boxes triggers no slot on
    // this first pass. aktualisiere calls changeGroup itself.
    aktualisiere();

    // activated reports only a choice by the user, not setCurrentIndex. editTextChanged comes in
    // both cases, which is why textGroup checks faktualisierung.
    connect(fgruppe, QOverload<int>::of(&QComboBox::activated), this, &CGruppenListe::changeGroup);
    connect(fgruppe, &QComboBox::editTextChanged, this, &CGruppenListe::textGroup);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CGruppenListe::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CGruppenListe::deleteEntry);
    connect(faendern, &QPushButton::clicked, this, &CGruppenListe::action_slot);
    connect(fsuchen, &QPushButton::clicked, this, &CGruppenListe::findEntries);
    if (fbezirkfeld != nullptr) {
        connect(fbezirkfeld, &QLineEdit::editingFinished, this, &CGruppenListe::changeBezirk);
        // textChanged also fires on setText, so fbezirk follows values set by the program as well
        // as typed ones.
        connect(fbezirkfeld, &QLineEdit::textChanged, this, &CGruppenListe::changeBezirk);
    }
    if (ftelefonfeld != nullptr) {
        connect(ftelefonfeld, &QLineEdit::editingFinished, this, &CGruppenListe::changeTelefon);
        connect(ftelefonfeld, &QLineEdit::textChanged, this, &CGruppenListe::changeTelefon);
    }
}

// Fills the table only; the combo boxes are filled by aktualisiere, which calls this first.
void CGruppenListe::load()
{
    if (!fbeschrieben) initialisiere();
    if (!fbeschrieben) return;
    // Emptied before the remaining checks, so a failure shows an empty table and no outdated rows.
    ftabelle->loesche_alle_zeilen();
    CCDataBase* db = verbindung();
    if (db == nullptr || gruppentabelle() == nullptr) return;
    const SGruppenNamen n = gruppennamen(fspalte_bezirk >= 0, fspalte_telefon >= 0);
    if (!n.gueltig) return;
    // The fields are selected in the order of the table columns: id, name, then the optional ones.
    // The loop below can therefore use one number both as result field and as table column.
    QString sql = QStringLiteral("SELECT %1").arg(n.id) + QStringLiteral(",%1").arg(n.name);
    if (fspalte_bezirk >= 0) sql += QStringLiteral(",%1").arg(n.bezirk);
    if (fspalte_telefon >= 0) sql += QStringLiteral(",%1").arg(n.telefon);
    sql += QStringLiteral(" FROM %1;").arg(n.tabelle);
    CSqlAbfrage abfrage{CQString(sql), db, true};
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, CQString(sql), nullptr, "load");
        return;
    }
    while (abfrage.next()) {
        db->protokolliere_sql_zeile(abfrage, fspaltenanzahl, false);
        QList<QVariant> werte{abfrage.value(0), QString(db->gib_text(abfrage.value(1)))};
        for (int spalte = 2; spalte < fspaltenanzahl; ++spalte) werte << abfrage.value(spalte);
        ftabelle->fuege_zeile_an(werte, false, false);
        ftabelle->resizeColumnsToContents();
    }
    ftabelle->setze_sortierindikator(1);
}

// Refills table and combo boxes and restores the current group. fgruppen_ids runs parallel to the
// entries of both boxes, so a box index leads straight to an id. The names come from
// gib_gruppenliste and not from the table, so that list has to be up to date beforehand.
void CGruppenListe::aktualisiere()
{
    load();
    if (!fbeschrieben) return;
    // Keeps textGroup quiet while clearing and inserting change the edit text.
    faktualisierung = true;
    fgruppen_ids.clear();
    fgruppe->clear();
    fsuche->clear();
    int position = 0;
    for (const CAclGroup& gruppe : gib_gruppenliste()) {
        // The size before the insertion is the index of this group: with ids 4, 7, 9 and current
        // id 7, position becomes 1. If the id is not in the list, position stays 0, the first
        // group.
        if (gruppe.gib_id() == fgruppen_id) position = static_cast<int>(fgruppen_ids.size());
        fgruppen_ids.push_back(gruppe.gib_id());
        fgruppe->fuege_eintrag_ein(gruppe.gib_name(), -1);
        fsuche->fuege_eintrag_ein(gruppe.gib_name(), -1);
    }
    fsuche->setEnabled(true);
    fsuchen->setEnabled(true);
    fsuche->setFocus();
    setze_knoepfe(true);
    faktualisierung = false;
    // With an empty list position 0 does not exist, so -1 is set.
    fgruppe->setCurrentIndex(position < fgruppe->count() ? position : -1);
    // Called directly, because setCurrentIndex does not emit activated.
    changeGroup(position);
}

// Counts rows of the sorted model, so the result is a displayed row and is valid only until the
// next sorting or refill.
int CGruppenListe::finde_zeile_mit_id(int id) const
{
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        bool ok = false;
        // ok is needed because toInt returns 0 for text that is no number, which would otherwise
        // match id 0.
        if (ftabelle->gib_zellwert(zeile, 0).toInt(&ok) == id && ok) return zeile;
    }
    return -1;
}

// Compares exactly, letter case included, and returns the first match in displayed order.
int CGruppenListe::finde_zeile_mit_name(const QString& name) const
{
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile)
        if (ftabelle->gib_zellwert(zeile, 1).toString() == name) return zeile;
    return -1;
}

// The index gives the id, but the row is found by the name in the edit field. If there is such a
// row, tabrowSelected sets the id again from it. An index outside fgruppen_ids, as with an empty
// list, leaves the id as it was.
void CGruppenListe::changeGroup(int index)
{
    if (!fbeschrieben) return;
    if (index >= 0 && index < static_cast<int>(fgruppen_ids.size())) fgruppen_id = fgruppen_ids[index];
    const int zeile = finde_zeile_mit_name(fgruppe->currentText().trimmed());
    if (zeile >= 0) {
        ftabelle->waehle_zeile(zeile, true);
        tabrowSelected(ftabelle->gib_index(zeile));
    }
    setze_knoepfe(true);
}

// Reacts to each change of the typed name. An existing name selects its row; any other enables
// adding and leaves fgruppen_id alone, so the group chosen before can still be renamed with the
// change button. Empty text is ignored and keeps row and buttons as they are.
void CGruppenListe::textGroup(const QString& text)
{
    if (faktualisierung || text.isEmpty() || !fbeschrieben) return;
    const int zeile = finde_zeile_mit_name(text);
    if (zeile >= 0) {
        ftabelle->waehle_zeile(zeile, true);
        tabrowSelected(ftabelle->gib_index(zeile));
    }
    setze_knoepfe(zeile >= 0);
}

// Makes a displayed row the current group and brings combo boxes, fields and buttons into line
// with it. It is reached by a click and also called directly by changeGroup, textGroup and
// findEntries.
void CGruppenListe::tabrowSelected(const QModelIndex& index)
{
    if (!index.isValid() || !fbeschrieben) return;
    const int zeile = index.row();
    bool ok = false;
    fgruppen_id = ftabelle->gib_zellwert(zeile, 0).toInt(&ok);
    // A row without a numeric id leaves no current group, so change and delete do nothing.
    if (!ok) {
        fgruppen_id = -1;
        return;
    }
    const auto treffer = std::find(fgruppen_ids.begin(), fgruppen_ids.end(), fgruppen_id);
    if (treffer != fgruppen_ids.end()) {
        const int position = static_cast<int>(treffer - fgruppen_ids.begin());
        const bool vorher = faktualisierung;
        // Without this, setting the index would change the edit text and lead through textGroup
        // back into this method. The former value is restored afterwards, not false, so a
        // suppression begun by a caller stays in force.
        faktualisierung = true;
        fgruppe->setCurrentIndex(position);
        fsuche->setCurrentIndex(position);
        faktualisierung = vorher;
    }
    if (fbezirkfeld != nullptr) {
        fbezirk = ftabelle->gib_zellwert(zeile, fspalte_bezirk).toString();
        fbezirkfeld->setText(fbezirk);
    }
    if (ftelefonfeld != nullptr) {
        ftelefon = ftabelle->gib_zellwert(zeile, fspalte_telefon).toString();
        ftelefonfeld->setText(ftelefon);
    }
    setze_knoepfe(true);
    // The menu opens only for a noted right click. DeleteItem then works on the selection of the
    // table and not on fgruppen_id.
    if (rechteseite::nimm_rechtsklick(ftabelle)) {
        CQMenu menue(this);
        auto* aktion = new CAction(gib_icon_minicross(), tr("Löschen"), &menue);
        aktion->setStatusTip(tr("Löschen Gruppen-Eintrag"));
        aktion->setToolTip(tr("Gruppe Löschen"));
        connect(aktion, &QAction::triggered, this, &CGruppenListe::DeleteItem);
        menue.addAction(aktion);
        menue.exec(ftabelle->gib_kontextposition());
    }
}

// addEntry and changeEntry write fbezirk, not the field itself, so it must follow every edit.
void CGruppenListe::changeBezirk()
{
    if (fbezirkfeld != nullptr) fbezirk = fbezirkfeld->text();
}

void CGruppenListe::changeTelefon()
{
    if (ftelefonfeld != nullptr) ftelefon = ftelefonfeld->text();
}

// werte may be null for statements without a field list, which selects the matching form of
// zeige_sql_fehler. Without a database "?tab?" stands in for the table name.
void CGruppenListe::melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql,
                                     const CSqlFelder* werte, const char* methode)
{
    CBVDataBase* datenbank = gib_bv_datenbank();
    const CQString tabelle = datenbank != nullptr ? datenbank->gib_tabellenname(e_t_groups)
                                                  : CQString("?tab?");
    if (werte != nullptr)
        zeige_sql_fehler(abfrage, sql, *werte, nullptr, CQString(methode), tabelle);
    else
        zeige_sql_fehler(abfrage, sql, nullptr, CQString(methode), tabelle);
    zeige_kritisch(this, gib_programmname(), tr("Fehler beim Zugriff auf Gruppentabelle !"));
}

// ausser is the id passed on to the check: addEntry gives -1, changeEntry the id of the group
// being changed. An empty reason means the name is accepted; otherwise the user is shown the
// reason.
bool CGruppenListe::pruefe_gruppenname(const CQString& name, int ausser)
{
    const CQString grund = CAclGroup::pruefe_gruppenname(name, ausser);
    if (grund.isEmpty()) return true;
    zeige_information(this, gib_programmname(), grund, tr("&Ok"));
    return false;
}

// The group list must be read before aktualisiere, which fills the combo boxes from it. If reading
// fails the page is not refilled, so a row already added or changed in the table stays visible.
void CGruppenListe::lese_gruppenliste_neu()
{
    CQString fehler;
    int anzahl = 0;
    CAclGroup::lese_gruppen(fehler, anzahl);
    if (fehler.isEmpty())
        aktualisiere();
    else
        zeige_kritisch(this, gib_programmname(), fehler);
}

void CGruppenListe::addEntry()
{
    CCDataBase* db = verbindung();
    if (!fbeschrieben || db == nullptr || !darf_schreiben("addEntry")) return;
    const CQString name(fgruppe->currentText().trimmed());
    if (!pruefe_gruppenname(name, -1)) return;
    const SGruppenNamen n = gruppennamen(fspalte_bezirk >= 0, fspalte_telefon >= 0);
    if (!n.gueltig) return;
    int id = -1;
    bool einfuegen = false;
    // Sets both id and einfuegen. If einfuegen is true the row is still to be inserted with this
    // id; if false a row with only the id exists already and is filled by an UPDATE.
    const CQString fehler = db->NeuerDatensatz(n.tabelle, n.id, id, einfuegen);
    if (!fehler.isEmpty()) {
        zeige_kritisch(this, gib_programmname(), fehler);
        return;
    }
    CSqlFelder felder;
    db->schreibe_feld_text(einfuegen, felder, n.name, 0, name);
    if (fspalte_bezirk >= 0) db->schreibe_feld_text(einfuegen, felder, n.bezirk, 0, fbezirk);
    if (fspalte_telefon >= 0) db->schreibe_feld_text(einfuegen, felder, n.telefon, 0, ftelefon);
    QString sql;
    // Each entry in spalten() starts with a comma. The INSERT relies on it: "id" followed by
    // ",name,bezirk" gives "id,name,bezirk". The UPDATE has nothing in front, so mid(1) cuts the
    // first comma off.
    if (einfuegen)
        sql = QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4%5);")
                  .arg(n.tabelle, n.id, felder.spalten())
                  .arg(id)
                  .arg(felder.werte());
    else
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4;")
                  .arg(n.tabelle, felder.spalten().mid(1), n.id)
                  .arg(id);
    CSqlAbfrage abfrage(CQString(sql), felder, db, false);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, CQString(sql), &felder, "addEntry");
        // After a failed INSERT there is no row to remove.
        if (!einfuegen) {
            // Drop the row that holds only the new id.
            CSqlAbfrage entfernen(
                CQString(QStringLiteral("DELETE FROM %1 WHERE %2=%3;").arg(n.tabelle, n.id).arg(id)),
                db, false);
        }
        return;
    }
    // Set before the list is read again, so that aktualisiere finds the new group and selects it.
    fgruppen_id = id;
    QList<QVariant> werte{id, QString(name)};
    if (fspalte_bezirk >= 0) werte << QString(fbezirk);
    if (fspalte_telefon >= 0) werte << QString(ftelefon);
    ftabelle->fuege_zeile_an(werte, false, false);
    ftabelle->resizeColumnsToContents();
    setze_knoepfe(true);
    lese_gruppenliste_neu();
}

// The row to change is given by fgruppen_id, the new name by the edit field, so typing over the
// name of the current group renames it. Without a current group, or when its row is no longer in
// the table, nothing is written.
void CGruppenListe::changeEntry()
{
    CCDataBase* db = verbindung();
    if (!fbeschrieben || db == nullptr || fgruppen_id < 0) return;
    const int zeile = finde_zeile_mit_id(fgruppen_id);
    if (zeile < 0 || !darf_schreiben("changeEntry")) return;
    const CQString name(fgruppe->currentText().trimmed());
    if (!pruefe_gruppenname(name, fgruppen_id)) return;
    const SGruppenNamen n = gruppennamen(fspalte_bezirk >= 0, fspalte_telefon >= 0);
    if (!n.gueltig) return;
    CSqlFelder felder;
    db->schreibe_feld_text(false, felder, n.name, 0, name);
    if (fspalte_bezirk >= 0) db->schreibe_feld_text(false, felder, n.bezirk, 0, fbezirk);
    if (fspalte_telefon >= 0) db->schreibe_feld_text(false, felder, n.telefon, 0, ftelefon);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE (%3=%4);")
                            .arg(n.tabelle, felder.spalten().mid(1), n.id)
                            .arg(fgruppen_id);
    CSqlAbfrage abfrage(CQString(sql), felder, db, false);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, CQString(sql), &felder, "changeEntry");
        return;
    }
    // Reached only after the database accepted the change, so the table does not show values that
    // were not stored.
    ftabelle->setze_zellwert(zeile, 1, QString(name));
    if (fspalte_bezirk >= 0) ftabelle->setze_zellwert(zeile, fspalte_bezirk, QString(fbezirk));
    if (fspalte_telefon >= 0) ftabelle->setze_zellwert(zeile, fspalte_telefon, QString(ftelefon));
    ftabelle->resizeColumnsToContents();
    lese_gruppenliste_neu();
}

void CGruppenListe::action_slot() { changeEntry(); }

// The button deletes the current group and looks up its row by id; after leere_eingabe there is
// none and nothing happens.
void CGruppenListe::deleteEntry()
{
    if (!fbeschrieben || fgruppen_id == -1) return;
    int zeile = finde_zeile_mit_id(fgruppen_id);
    if (zeile >= 0) gruppeLoeschen(zeile);
}

// The menu deletes from the selection. selectedIndexes returns one index per cell, so a row can
// occur several times; the smallest row number wins, and with rows 5 and 2 selected only row 2 is
// deleted.
void CGruppenListe::DeleteItem()
{
    if (!fbeschrieben || ftabelle->selectionModel() == nullptr) return;
    int erste = -1;
    for (const QModelIndex& index : ftabelle->selectionModel()->selectedIndexes())
        if (erste < 0 || index.row() < erste) erste = index.row();
    if (erste >= 0) gruppeLoeschen(erste);
}

// Refuses while users or rights still belong to the group, then asks, then deletes. The order
// spares the user a question whose answer could not be carried out. True is returned only after
// the DELETE has succeeded; zeile is not changed.
bool CGruppenListe::gruppeLoeschen(int& zeile)
{
    CCDataBase* db = verbindung();
    if (!fbeschrieben || db == nullptr || !darf_schreiben("gruppeLoeschen")) return false;
    bool ok = false;
    // The id comes from the row passed in, which need not be the current group when the call comes
    // from DeleteItem.
    const int id = ftabelle->gib_zellwert(zeile, 0).toInt(&ok);
    const QString name = ftabelle->gib_zellwert(zeile, 1).toString();
    if (!ok) return false;
    const QString titel = tr("Gruppe löschen");

    const int anwender = ngruppe_vorhanden(id);
    if (anwender > 0) {
        zeige_information(
            this, titel,
            anwender == 1
                ? tr("Gruppe '%1' kann nicht gelöscht werden, gelöscht werden, da dieser noch ein "
                     "Anwender zugeordnet ist !")
                      .arg(name)
                : tr("Gruppe '%1' kann nicht gelöscht werden, gelöscht werden, da dieser noch %2 "
                     "Anwender zugeordnet sind !")
                      .arg(name)
                      .arg(anwender),
            tr("&Ok"));
        return false;
    }

    // Counted in the table as well: without an answer of the server the
    // rights are not known, and a group with rights must stay.
    int rechte = CAclRight::aclright_ngruppe_vorhanden(id);
    CBVDataBase* datenbank = gib_bv_datenbank();
    const CQString rechtetabelle = datenbank->gib_tabellenname(e_t_access);
    const CQString gruppenspalte = datenbank->gib_spaltenname(e_t_access, e_ac_g_ggid);
    // 999 stands for an unknown count. It remains when the column name is not a plain SQL name and
    // is set again for a negative result, so either case blocks the deletion, and the message then
    // names 999.
    int gezaehlt = 999;
    if (ist_sql_name(gruppenspalte))
        gezaehlt = db->gib_anzahl_records(rechtetabelle, false,
                                          CQString(QStringLiteral("WHERE %1=?").arg(gruppenspalte)),
                                          QVariantList{id});
    if (gezaehlt < 0) gezaehlt = 999;
    // The larger count decides: 0 in memory and 2 in the table refuses the deletion, as does 2 in
    // memory and 0 in the table.
    rechte = std::max(rechte, gezaehlt);
    if (rechte > 0) {
        zeige_information(
            this, titel,
            rechte == 1
                ? tr("Gruppe '%1' kann nicht gelöscht werden, gelöscht werden, da dieser noch ein "
                     "Netzrecht zugeordnet ist !")
                      .arg(name)
                : tr("Gruppe '%1' kann nicht gelöscht werden, gelöscht werden, da dieser noch %2 "
                     "Netzrechte zugeordnet sind !")
                      .arg(name)
                      .arg(rechte),
            tr("&Ok"));
        return false;
    }

    if (!rechteseite::frage_ja_nein(this, titel, tr("Gruppe '%1' endgültig löschen?").arg(name)))
        return false;

    // The optional columns play no part in the DELETE and are not requested.
    const SGruppenNamen n = gruppennamen(false, false);
    if (!n.gueltig) return false;
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=%3;").arg(n.tabelle, n.id).arg(id));
    CSqlAbfrage abfrage(sql, db, false);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, nullptr, "gruppeLoeschen");
        return false;
    }
    CQCat::gib_instanz()->info(CQString(tr("Gruppe '%1' gelöscht").arg(name)));
    // If the deleted group was the current one, aktualisiere no longer finds its id and falls back
    // to the first group.
    lese_gruppenliste_neu();
    return true;
}

// Looks for the text anywhere in the displayed names, letter case included. Empty text is
// contained in every name and so hits all rows. Without a hit, selection and entry fields stay as
// they are.
void CGruppenListe::findEntries()
{
    if (!fbeschrieben) return;
    const QString text = fsuche->currentText();
    QList<int> treffer;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile)
        if (ftabelle->gib_zellwert(zeile, 1).toString().contains(text, Qt::CaseSensitive))
            treffer << zeile;
    if (treffer.isEmpty()) return;
    for (int i = 0; i < treffer.size(); ++i) ftabelle->waehle_zeile(treffer.at(i), i == 0);
    if (treffer.size() == 1) tabrowSelected(ftabelle->gib_index(treffer.first()));
    leere_eingabe();
}

// Clears the page's entry state only; the database is not touched. textGroup ignores the emptied
// name, so the buttons keep their state, but with the id at -1 changeEntry and deleteEntry return
// without effect.
void CGruppenListe::leere_eingabe()
{
    fgruppen_id = -1;
    fgruppe->clearEditText();
    if (fbezirkfeld != nullptr) fbezirkfeld->clear();
    if (ftelefonfeld != nullptr) ftelefonfeld->clear();
    // Cleared separately, because without the optional field no signal would do it.
    fbezirk.clear();
    ftelefon.clear();
}

// gewaehlt means that the name in the edit field belongs to an existing group. If so, change and
// delete are enabled and add is not. If not, add is enabled, and change too while fgruppen_id
// still names a group, which allows renaming.
void CGruppenListe::setze_knoepfe(bool gewaehlt)
{
    fgewaehlt = gewaehlt;
    // The buttons do not exist before erzeuge_reiter has run.
    if (fhinzufuegen == nullptr) return;
    fhinzufuegen->setEnabled(!gewaehlt);
    faendern->setEnabled(gewaehlt || fgruppen_id != -1);
    floeschen->setEnabled(gewaehlt);
    // Comes last so that it overrides the states set above: without the right to manage rights all
    // three buttons are disabled.
    if (!CAclRight::darf_rechte_verwalten())
        for (QPushButton* knopf : {fhinzufuegen, faendern, floeschen}) knopf->setEnabled(false);
}
