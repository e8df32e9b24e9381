/*
 * Maintains the pairs of a Schaltleitung, which is a user group, and a Betroffenes KC in the
 * service table of the database. The form is built once, then the group boxes are filled and after
 * them the table, because showing a row needs the group ids. fid and fgruppen_id hold the pair
 * being worked on, with -1 for none; clicks, typed text and the group box update them, and
 * changing or deleting reads them. Each successful write reloads the table from the database,
 * which selects the pair again by fid. The second tab searches the rows already shown without a
 * new query.
 */
#include "zevav/app/cservicegruppe.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccheckbox.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/app/cqtabwidget.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/transaktion.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Column numbers of the table model. fuelle_tabelle passes its cell values in this same order, so
// a new column has to be added in both places.
enum { sp_id = 0, sp_gid = 1, sp_schaltleitung = 2, sp_kc = 3, sp_anzahl = 4 };

QGridLayout* neues_raster(QWidget* eltern)
{
    auto* raster = new QGridLayout(eltern);
    raster->setSpacing(3);
    raster->setContentsMargins(3, 3, 3, 3);
    return raster;
}

CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_vadro_service); }
CQString spalte(unsigned nummer) { return CIDataBase::gib_spaltenname_vadro_service(nummer); }

// Length limit of the customer-centre column (0: none known).
int kc_grenze(CCDataBase& db)
{
    // Each step may yield null, and the first null ends in the answer 0.
    CIDataBase* zevav = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    CDBTabelle* t = struktur != nullptr ? struktur->gib_tabelle(edbt_vadro_service) : nullptr;
    if (t == nullptr) return 0;
    const int groesse = t->gib_groesse(428, 0);
    // A size of 0 or less in the table description means that the database's standard length for
    // the column's data type is used instead.
    return groesse > 0 ? groesse : db.gib_standardlaenge(t->gib_datentyp(428));
}

}  // namespace

CServiceGruppe::CServiceGruppe(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // The widgets must exist before the display is filled, and the ids must be set before it too:
    // filling the table takes over the first row's ids, which a later reset to -1 would discard.
    baue_formular();
    fid = -1;
    fgruppen_id = -1;
    aktualisiere_anzeige();
    fs_service->setChecked(true);
    fs_gruppe->setChecked(false);
    fsuchen->setEnabled(true);
    show();
}

CServiceGruppe::~CServiceGruppe() = default;

void CServiceGruppe::baue_formular()
{
    flayout = neues_raster(this);
    ftabs = new CQTabWidget(this, CQString("service_tabs"));
    flayout->addWidget(ftabs, 0, 0);

    fmodell = new QStandardItemModel(0, sp_anzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    // The proxy does not sort again by itself when the model changes, so row numbers stay put
    // while rows are being appended or walked through.
    fsortierung->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, sp_anzahl);
    ftabelle->setObjectName(QStringLiteral("service_tabelle"));
    ftabelle->setze_modelle(fmodell, fsortierung);
    // A right click has to reach tabrowSelected like a left one, because that slot first takes
    // over the row and then asks whether to open the delete menu.
    ftabelle->setze_rechtsklick_klickt(true);
    rechteseite::merke_rechtsklicks(ftabelle);
    ftabelle->setze_spalte(sp_id, CQString("ID"), 40);
    ftabelle->setze_spalte(sp_gid, CQString("GID"), 40);
    ftabelle->setze_spalte(sp_schaltleitung, CQString(tr("Schaltleitung")), -1);
    ftabelle->setze_spalte(sp_kc, CQString(tr("Betroffenes KC")), -1);
    flayout->addWidget(ftabelle, 1, 0);
    flayout->setRowStretch(0, 0);
    flayout->setRowStretch(1, 1);

    fseite_bearbeiten = new QWidget(ftabs);
    QGridLayout* raster = neues_raster(fseite_bearbeiten);
    flabel_gruppe = new CQLabel(tr("Schaltleitung"), fseite_bearbeiten);
    flabel_service = new CQLabel(tr("Betroffenes KC"), fseite_bearbeiten);
    fgruppe = new CComboBox(fseite_bearbeiten, CQString("service_igruppe"));
    fservice = new CLineEdit(fseite_bearbeiten, CQString("iService"));
    fservice->setObjectName(QStringLiteral("iService"));
    flabel_gruppe->setBuddy(fgruppe);
    flabel_service->setBuddy(fservice);
    fhinzufuegen = new CPushButton(tr("Hinzufügen"), fseite_bearbeiten, CQString("hinzufuegen"));
    fhinzufuegen->setToolTip(tr("Neue Gruppe in der Datenbank anlegen"));
    floeschen = new CPushButton(tr("&Löschen"), fseite_bearbeiten, CQString("loeschen"));
    floeschen->setToolTip(tr("Das in der Tabelle markierte Paar Schaltleitung / Betroffenes KC aus "
                             "Liste entfernen\n(oder rechte Maustaste in Liste)"));
    faendern = new CPushButton(tr("&Ändern"), fseite_bearbeiten, CQString("aendern"));
    faendern->setToolTip(tr("Dem betroffenen KC wird eine andere Schaltleitung zugeordnet.\n"
                            "Änderungen übernehmen und in Datenbank speichern"));
    raster->addWidget(flabel_gruppe, 0, 0);
    raster->addWidget(flabel_service, 0, 1);
    raster->addWidget(fgruppe, 1, 0);
    raster->addWidget(fservice, 1, 1);
    raster->addWidget(fhinzufuegen, 0, 5);
    raster->addWidget(floeschen, 0, 6);
    raster->addWidget(faendern, 1, 6);
    ftabs->addTab(fseite_bearbeiten, tr("Bearbeiten"));

    fseite_suchen = new QWidget(ftabs);
    QGridLayout* sraster = neues_raster(fseite_suchen);
    fs_gruppe = new CCheckBox(tr("&Schaltleitung"), fseite_suchen);
    fs_service = new CCheckBox(tr("&Betroffenes KC"), fseite_suchen);
    fs_gruppe_auswahl = new CComboBox(fseite_suchen, CQString("service_sgruppe"));
    fs_text = new CLineEdit(fseite_suchen, CQString("service_stext"));
    fsuchen = new CPushButton(tr("Suchen"), fseite_suchen, CQString("suchen"));
    sraster->addWidget(fs_gruppe, 0, 0);
    sraster->addWidget(fs_service, 0, 4);
    sraster->addWidget(fs_gruppe_auswahl, 1, 0);
    sraster->addWidget(fs_text, 1, 4);
    sraster->addWidget(fsuchen, 1, 6);
    ftabs->addTab(fseite_suchen, tr("&Suchen"));

    // activated reports a choice made by the user and not setCurrentIndex, so filling the form
    // from a row does not come back as a group change.
    connect(fgruppe, QOverload<int>::of(&QComboBox::activated), this, &CServiceGruppe::changeGroup);
    // Both signals lead to the same slot: the buttons follow each typed character and are worked
    // out once more when editing ends.
    connect(fservice, &QLineEdit::editingFinished, this, &CServiceGruppe::changeService);
    connect(fservice, &QLineEdit::textChanged, this, &CServiceGruppe::changeService);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CServiceGruppe::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CServiceGruppe::deleteEntry);
    connect(faendern, &QPushButton::clicked, this, &CServiceGruppe::changeEntry);
    // clicked is not sent by setChecked, so the constructor's presetting of the two boxes does not
    // run these slots.
    connect(fs_gruppe, &QCheckBox::clicked, this, &CServiceGruppe::toggleGruppe);
    connect(fs_service, &QCheckBox::clicked, this, &CServiceGruppe::toggleService);
    connect(fsuchen, &QPushButton::clicked, this, &CServiceGruppe::findEntries);
    connect(ftabelle, &QTableView::clicked, this, &CServiceGruppe::tabrowSelected);
}

void CServiceGruppe::aktualisiere_anzeige()
{
    {
        // Clearing and refilling would otherwise send change signals while the boxes and the id
        // list are out of step.
        const QSignalBlocker sperre_text(fservice);
        const QSignalBlocker sperre_gruppe(fgruppe);
        fgruppen_ids.clear();
        fgruppe->clear();
        fs_gruppe_auswahl->clear();
        for (const CAclGroup& gruppe : gib_gruppenliste()) {
            // The ids and both boxes grow in the same loop, so position i means the same group in
            // all three. changeGroup and tabrowSelected translate between position and id on this
            // basis.
            fgruppen_ids << gruppe.gib_id();
            fgruppe->addItem(gruppe.gib_name());
            fs_gruppe_auswahl->addItem(gruppe.gib_name());
        }
    }
    fuelle_tabelle();
}

void CServiceGruppe::fuelle_tabelle()
{
    setze_wartecursor(true);
    ftabelle->loesche_alle_zeilen();
    // The two id columns are for SQL debugging. When hidden they still hold the values from which
    // the slots read fid and fgruppen_id.
    const bool mit_ids = gib_sql_debug() > 0;
    ftabelle->setColumnHidden(sp_id, !mit_ids);
    ftabelle->setColumnHidden(sp_gid, !mit_ids);
    lese_gruppen();
    const auto liste = gib_servicegruppenliste();
    bool gewaehlt = false;
    for (const auto& satz : *liste) {
        // fid outlives the reload. After a change of record 7, row 7 is selected again; after an
        // insert it is the new row; after deleting 7 nothing matches and the first row is taken
        // below.
        const bool auswaehlen = satz->gib_id() == fid;
        ftabelle->fuege_zeile_an({satz->gib_id(), satz->gib_gruppen_id(),
                                  QString(satz->gib_schaltleitung()), QString(satz->gib_kc())},
                                 auswaehlen, false);
        gewaehlt = gewaehlt || auswaehlen;
    }
    ftabelle->resizeColumnsToContents();
    ftabelle->setze_sortierindikator(sp_kc);
    if (!gewaehlt && !liste->empty()) ftabelle->waehle_zeile(0, true);
    // Selecting a row from code does not send clicked, so the slot is called by hand to fill the
    // form. It ignores its argument and reads the selection, so an invalid index will do.
    if (!liste->empty()) tabrowSelected(QModelIndex());
    setze_wartecursor(false);
}

// A stored pair can be changed or deleted but not added again; without one, adding is what
// remains. Callers refine this afterwards where needed.
void CServiceGruppe::setze_knoepfe(bool gewaehlt)
{
    fhinzufuegen->setze_aktiv(!gewaehlt);
    faendern->setze_aktiv(gewaehlt);
    floeschen->setze_aktiv(gewaehlt);
}

void CServiceGruppe::markiere_eintrag()
{
    // If no row carries fid, the table is left without a selection.
    ftabelle->clearSelection();
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (ftabelle->gib_zellwert(zeile, sp_id).toInt() == fid) {
            ftabelle->waehle_zeile(zeile, true);
            return;
        }
    }
}

void CServiceGruppe::tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    // With several rows selected, as after a search, the topmost one is used.
    int gewaehlte_zeile = -1;
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        if (auswahl->isRowSelected(zeile, QModelIndex())) {
            gewaehlte_zeile = zeile;
            break;
        }
    }
    if (gewaehlte_zeile >= 0) {
        fid = ftabelle->gib_zellwert(gewaehlte_zeile, sp_id).toInt();
        fgruppen_id = ftabelle->gib_zellwert(gewaehlte_zeile, sp_gid).toInt();
        const CQString kc(ftabelle->gib_zellwert(gewaehlte_zeile, sp_kc).toString());
        // indexOf gives -1 for a group that is not in the list, and qMax turns this into position
        // 0. The box then shows the first group, while fgruppen_id keeps the id from the row.
        const int position = qMax(0, fgruppen_ids.indexOf(fgruppen_id));
        // Without the block, setting the text would run changeService, which takes fid from the
        // first row with the same KC and not from the row selected here.
        const QSignalBlocker sperre_text(fservice);
        const QSignalBlocker sperre_gruppe(fgruppe);
        fservice->setze_text(kc);
        fs_text->setze_text(kc);
        fgruppe->setCurrentIndex(position);
        fs_gruppe_auswahl->setCurrentIndex(position);
    }
    setze_knoepfe(true);
    // The form now equals the stored row, so there is nothing to change yet; deleting stays
    // possible.
    faendern->setze_aktiv(false);
    // The request is fetched after fid and fgruppen_id have been set, so the menu's delete entry
    // works on the row under consideration. The action belongs to the menu and goes with it when
    // the block ends.
    if (rechteseite::nimm_rechtsklick(ftabelle)) {
        CQMenu menue(this);
        auto* aktion = new CAction(gib_icon_minicross(), tr("Löschen"), &menue);
        aktion->setStatusTip(tr("Löschen Betroffenes KC"));
        aktion->setToolTip(tr("Das Paar Schaltleitung / Betroffenes KC aus Liste entfernen"));
        connect(aktion, &QAction::triggered, this, &CServiceGruppe::deleteEntry);
        menue.addAction(aktion);
        menue.exec(ftabelle->gib_kontextposition());
    }
}

void CServiceGruppe::changeService()
{
    const QString text = fservice->text();
    // Empty text leaves the selection, fid and the buttons as they were.
    if (text.isEmpty()) return;
    markiere_eintrag();
    const QString gruppe = fgruppe->currentText();
    bool name_vorhanden = false;
    bool paar_vorhanden = false;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (ftabelle->gib_zellwert(zeile, sp_kc).toString() != text) continue;
        if (!name_vorhanden) {
            // fid comes from the first row with this KC. Further rows with the same KC are
            // selected as well but do not change it.
            fid = ftabelle->gib_zellwert(zeile, sp_id).toInt();
            ftabelle->waehle_zeile(zeile, true);
        } else {
            ftabelle->waehle_zeile(zeile, false);
        }
        name_vorhanden = true;
        if (ftabelle->gib_zellwert(zeile, sp_schaltleitung).toString() == gruppe) {
            paar_vorhanden = true;
            break;
        }
    }
    // Suppose the table holds KC1 under Nord. Typing KC1 with Nord chosen finds the pair, so
    // adding and changing are both off. KC1 with Süd finds the name alone: a second pair may be
    // added, or the existing one moved to Süd. KC3 finds nothing, so it can just be added.
    floeschen->setze_aktiv(false);
    if (paar_vorhanden) {
        fhinzufuegen->setze_aktiv(false);
        faendern->setze_aktiv(false);
    } else {
        fhinzufuegen->setze_aktiv(true);
        faendern->setze_aktiv(name_vorhanden);
    }
}

void CServiceGruppe::changeGroup(int index)
{
    // The id is taken over even if no KC has been entered, because changeEntry and addEntry use it
    // later. The range check covers an index without an entry in the id list.
    if (index >= 0 && index < fgruppen_ids.size()) fgruppen_id = fgruppen_ids[index];
    const QString gruppe = fgruppe->currentText();
    const QString kc = fservice->text();
    if (kc.isEmpty()) return;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        // If the chosen group and the typed KC already form a row, it is treated like a click on
        // that row, which also sets the buttons.
        if (ftabelle->gib_zellwert(zeile, sp_schaltleitung).toString() == gruppe &&
            ftabelle->gib_zellwert(zeile, sp_kc).toString() == kc) {
            ftabelle->waehle_zeile(zeile, true);
            tabrowSelected(ftabelle->gib_index(zeile));
            return;
        }
    }
    markiere_eintrag();
    setze_knoepfe(false);
}

bool CServiceGruppe::darf_aendern(const char* aktion)
{
    // Each writing slot asks here before it touches the database. A refusal is logged with the
    // slot's name and shown to the user, and the slot then ends without a change.
    if (ist_administrator()) return true;
    const CQString text(tr("Nur ein Administrator darf die Betroffenen KCs ändern."));
    CQCat::gib_instanz()->warn(CQString(QStringLiteral("%1: %2").arg(QString::fromUtf8(aktion), text)));
    melde_warnung(this, gib_programmname(), text);
    return false;
}

void CServiceGruppe::melde_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                                  const char* kontext)
{
    // The statement and its values go into the error report, while the user sees a general
    // message.
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, servicegruppe_klasse(), CQString(kontext), tabelle());
    melde_kritisch(this, gib_programmname(), CQString(tr("Fehler beim Zugriff auf Servicetabelle !")));
}

void CServiceGruppe::addEntry()
{
    const CQString kc(fservice->text());
    if (kc.isEmpty()) return;
    if (!darf_aendern("addEntry")) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return;
    const CQString id_spalte = spalte(426);

    // The new id and the row in one transaction: a failed completion leaves
    // no row holding only the id.
    CTransaktion transaktion(db);
    int id = -1;
    bool einfuegen = true;
    // A non-empty return text means that no new id was obtained. Otherwise id is set, and
    // einfuegen tells how the row has to be completed.
    if (!db->NeuerDatensatz(tabelle(), id_spalte, id, einfuegen).isEmpty()) return;
    fid = id;
    for (const CAclGroup& gruppe : gib_gruppenliste()) {
        // The group is found by the name shown in the box. If no group has that name, fgruppen_id
        // keeps its previous value.
        if (gruppe.gib_name() == CQString(fgruppe->currentText())) {
            fgruppen_id = gruppe.gib_id();
            break;
        }
    }
    CSqlFelder felder;
    // With einfuegen true the id is one more field of an INSERT. With false the row already exists
    // with its id, and an UPDATE fills in the other two columns.
    if (einfuegen) CIDataBase::beginne_insert(felder, fid);
    CIDataBase::schreibe_feld_int(einfuegen, felder, spalte(427), fgruppen_id);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(428), kc_grenze(*db), kc);
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle(), id_spalte)
                                   : CIDataBase::gib_update_text(felder, tabelle(), id_spalte, fid);
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    // The order matters: a failed statement ends the condition before the commit is tried. A
    // failed commit takes the same path, so in both cases the transaction is discarded and the
    // error is reported.
    if (!abfrage.isActive() || !transaktion.bestaetige()) {
        transaktion.verwirf();
        melde_fehler(abfrage, sql, felder, "addEntry");
        return;
    }
    // fid already holds the new id, so the reload selects the row just added.
    fuelle_tabelle();
}

void CServiceGruppe::changeEntry()
{
    if (fid == -1 || fgruppen_id == -1) return;
    if (!darf_aendern("changeEntry")) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return;
    CSqlFelder felder;
    // The values are bound in the order of the question marks: the group for SET first, then the
    // id for WHERE. The KC text of the record is not written.
    felder.binde(fgruppen_id);
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=?").arg(tabelle(), spalte(427)) +
                       QStringLiteral(" WHERE (%1=?);").arg(spalte(426)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, felder, "changeEntry");
        return;
    }
    fuelle_tabelle();
}

void CServiceGruppe::deleteEntry()
{
    if (fid == -1 || fgruppen_id == -1) return;
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    int gefunden = -1;
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        // The row of fid must still be selected. A search can select other rows without touching
        // fid, and then nothing is deleted instead of a pair the user no longer sees marked.
        if (auswahl->isRowSelected(zeile, QModelIndex()) &&
            ftabelle->gib_zellwert(zeile, sp_id).toInt() == fid) {
            gefunden = zeile;
            break;
        }
    }
    if (gefunden < 0) return;
    if (!darf_aendern("deleteEntry")) return;
    // The texts and the id are read once before the question, so the question, the DELETE and the
    // log entry all speak of the same row.
    const QString kc = ftabelle->gib_zellwert(gefunden, sp_kc).toString();
    const QString gruppe = ftabelle->gib_zellwert(gefunden, sp_schaltleitung).toString();
    const int id = ftabelle->gib_zellwert(gefunden, sp_id).toInt();
    if (!rechteseite::frage_ja_nein(this, gib_programmname(),
                                    CQString(tr("Betroffenes KC '%1' (%2) endgültig löschen?").arg(kc, gruppe))))
        return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return;
    CSqlFelder felder;
    felder.binde(id);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(tabelle(), spalte(426)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, felder, "deleteEntry");
        return;
    }
    CQCat::gib_instanz()->info(CQString(tr("Betroffenes KC '%1' (%2) gelöscht").arg(kc, gruppe)));
    fuelle_tabelle();
}

void CServiceGruppe::toggleService()
{
    if (fs_service->isChecked()) {
        fs_text->setze_aktiv(true);
        fs_text->setFocus();
    } else {
        fs_text->setze_aktiv(false);
    }
}

// The group box is usable just while its search criterion is ticked.
void CServiceGruppe::toggleGruppe() { fs_gruppe_auswahl->setEnabled(fs_gruppe->isChecked()); }

int CServiceGruppe::findEntries()
{
    const bool mit_kc = fs_service->isChecked();
    const bool mit_gruppe = fs_gruppe->isChecked();
    // Without a criterion every row would match, so the search stops here and leaves the selection
    // alone.
    if (!mit_kc && !mit_gruppe) return 0;
    ftabelle->clearSelection();
    const QString text = fs_text->text();
    const QString gruppe = fs_gruppe_auswahl->currentText();
    bool erste = true;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        // A criterion that is not ticked counts as met, and two ticked ones must both hold. The KC
        // is searched as part of the text with regard to case, so "Nord" finds "KC Nord" but not
        // "KC nord", and empty text fits every row. The group name must match in full.
        const bool passt =
            (!mit_kc || ftabelle->gib_zellwert(zeile, sp_kc).toString().contains(text, Qt::CaseSensitive)) &&
            (!mit_gruppe || ftabelle->gib_zellwert(zeile, sp_schaltleitung).toString() == gruppe);
        if (!passt) continue;
        // The flag is true for the first hit and false for the following ones, the same pattern
        // changeService uses to mark several rows.
        ftabelle->waehle_zeile(zeile, erste);
        erste = false;
    }
    return fsortierung->rowCount();
}
