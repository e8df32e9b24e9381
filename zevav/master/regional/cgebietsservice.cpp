#include "zevav/master/regional/cgebietsservice.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/transaktion.h"
#include "zevav/master/regional/cgebietsservicen.h"
#include "zevav/master/regional/regional_spalten.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <map>

namespace {

CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_vadro_gservice); }
CQString spalte(unsigned nummer) { return CIDataBase::gib_spaltenname_vadro_gservice(nummer); }

bool namen_gueltig()
{
    return ist_sql_name(tabelle()) && ist_sql_name(spalte(edbc_stid)) && ist_sql_name(spalte(edbc_servicegrp)) &&
           ist_sql_name(spalte(edbc_gservice));
}

void melde_fehler(QWidget* seite, const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                  const char* methode)
{
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, gebietsservice_klasse(), CQString(methode), tabelle());
    melde_kritisch(seite, gib_programmname(),
                   CQString(QCoreApplication::translate("CGebietsservice", "Fehler beim Zugriff auf Gebietsservicestabelle !")));
}

}  // namespace

CGebietsservice::CGebietsservice(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags())
{
    baue_formular();
    aktuelle_id = -1;
    aktuelle_gid = -1;
    aktualisiere_liste();
    fs_gruppe->setChecked(true);
    fs_service->setChecked(false);
    fsuchen->setEnabled(true);
    show();
}

CGebietsservice::~CGebietsservice() = default;

void CGebietsservice::baue_formular()
{
    flayout = rechteseite::neues_gitter(this);
    ftabs = new QTabWidget(this);
    flayout->addWidget(ftabs, 0, 0);

    auto* bearbeiten = new QWidget(ftabs);
    QGridLayout* raster = rechteseite::neues_gitter(bearbeiten);
    auto* l_gruppe = new CQLabel(tr("Betroffenes KC"), bearbeiten);
    auto* l_service = new CQLabel(tr("Gebietsservice / SG"), bearbeiten);
    fgruppe = new CComboBox(false, bearbeiten, CQString("service_igruppe"));
    fgruppe->setObjectName(QStringLiteral("service_igruppe"));
    fservice = new CLineEdit(bearbeiten, CQString("iService"));
    fservice->setObjectName(QStringLiteral("iService"));
    fservice->setze_dezimalpunkt_lassen(true);
    l_gruppe->setBuddy(fgruppe);
    l_service->setBuddy(fservice);
    fhinzufuegen = new CPushButton(tr("Hinzufügen"), bearbeiten, CQString("hinzufuegen"));
    fhinzufuegen->setToolTip(tr("Neue Gebietsservice in der Datenbank anlegen"));
    floeschen = new CPushButton(tr("&Löschen"), bearbeiten, CQString("loeschen"));
    floeschen->setToolTip(tr("Das in der Tabelle markierte Paar KC / Gebietsservice aus Liste entfernen\n"
                             "(oder rechte Maustaste in Liste)"));
    faendern = new CPushButton(tr("&Ändern"), bearbeiten, CQString("aendern"));
    faendern->setToolTip(tr("Änderungen übernehmen und in Datenbank speichern"));
    raster->addWidget(l_gruppe, 0, 0);
    raster->addWidget(fgruppe, 1, 0);
    raster->addWidget(l_service, 0, 1);
    raster->addWidget(fservice, 1, 1);
    raster->addWidget(fhinzufuegen, 0, 5);
    raster->addWidget(floeschen, 0, 6);
    raster->addWidget(faendern, 1, 6);
    ftabs->addTab(bearbeiten, tr("Bearbeiten"));

    auto* suchen = new QWidget(ftabs);
    QGridLayout* sraster = rechteseite::neues_gitter(suchen);
    fs_gruppe = new QCheckBox(tr("Betroffenes KC"), suchen);
    fs_service = new QCheckBox(tr("Gebietsservice / SG"), suchen);
    fs_gruppe_auswahl = new CComboBox(false, suchen, CQString("service_sgruppe"));
    fs_gruppe_auswahl->setObjectName(QStringLiteral("service_sgruppe"));
    fs_text = new CLineEdit(suchen, CQString());
    fs_text->setze_dezimalpunkt_lassen(true);
    fsuchen = new CPushButton(tr("&Suchen"), suchen, CQString("suchen"));
    sraster->addWidget(fs_gruppe, 0, 0);
    sraster->addWidget(fs_service, 0, 4);
    sraster->addWidget(fs_gruppe_auswahl, 1, 0);
    sraster->addWidget(fs_text, 1, 4);
    sraster->addWidget(fsuchen, 1, 6);
    ftabs->addTab(suchen, tr("Suchen"));

    fmodell = new QStandardItemModel(0, sp_anzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    fsortierung->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, sp_anzahl);
    ftabelle->setObjectName(QStringLiteral("gebietsservice_tabelle"));
    ftabelle->setze_modelle(fmodell, fsortierung);
    ftabelle->setze_rechtsklick_klickt(true);
    rechteseite::merke_rechtsklicks(ftabelle);
    ftabelle->setze_spalte(sp_id, CQString("ID"), 40);
    ftabelle->setze_spalte(sp_gid, CQString("GID"), 40);
    ftabelle->setze_spalte(sp_kc, CQString(tr("Betroffenes KC")), -1);
    ftabelle->setze_spalte(sp_service, CQString(tr("Gebietsservice / SG")), -1);
    ftabelle->horizontalHeader()->setStretchLastSection(true);
    flayout->addWidget(ftabelle, 1, 0);
    ftabelle->setze_spaltenbreiten();
    flayout->setRowStretch(0, 0);
    flayout->setRowStretch(1, 1);

    connect(fservice, &QLineEdit::editingFinished, this, &CGebietsservice::changeService);
    connect(fservice, &QLineEdit::textChanged, this, &CGebietsservice::changeService);
    connect(fgruppe, QOverload<int>::of(&QComboBox::activated), this, &CGebietsservice::changeGroup);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CGebietsservice::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CGebietsservice::deleteEntry);
    connect(faendern, &QPushButton::clicked, this, &CGebietsservice::changeEntry);
    connect(fs_gruppe, &QCheckBox::clicked, this, &CGebietsservice::toggleGruppe);
    connect(fs_service, &QCheckBox::clicked, this, &CGebietsservice::toggleService);
    connect(fsuchen, &QPushButton::clicked, this, &CGebietsservice::findEntries);
    connect(ftabelle, &QTableView::clicked, this, &CGebietsservice::tabrowSelected);
}

void CGebietsservice::aktualisiere_liste()
{
    kc_ids.clear();
    {
        const QSignalBlocker s1(fservice), s2(fgruppe);
        fgruppe->clear();
        fs_gruppe_auswahl->clear();
        // Each name once, with the id of its last record.
        std::map<QString, int> namen;
        for (const auto& g : *gib_servicegruppenliste()) namen[g->gib_kc()] = g->gib_id();
        for (const auto& [name, id] : namen) {
            kc_ids << id;
            fgruppe->addItem(name);
            fs_gruppe_auswahl->addItem(name);
        }
    }
    zeige_liste();
}

void CGebietsservice::zeige_liste()
{
    setze_wartecursor(true);
    ftabelle->loesche_alle_zeilen();
    lese_gebietsservice();
    bool gewaehlt = false;
    const auto& liste = CGebietsservicen::gib_liste();
    for (const auto& satz : liste) {
        const bool auswaehlen = satz->id == aktuelle_id;
        ftabelle->fuege_zeile_an({satz->id, satz->gid, QString(satz->servicegruppe), QString(satz->gservice)},
                                 auswaehlen, false);
        gewaehlt = gewaehlt || auswaehlen;
    }
    ftabelle->setze_sortierindikator(sp_kc);
    ftabelle->passe_spaltenbreiten_an(false);
    ftabelle->resizeColumnsToContents();
    const bool mit_ids = gib_sql_debug() >= 1;
    ftabelle->setColumnHidden(sp_id, !mit_ids);
    ftabelle->setColumnHidden(sp_gid, !mit_ids);
    if (!gewaehlt && !liste.empty()) ftabelle->waehle_zeile(0, true);
    if (!liste.empty()) tabrowSelected(QModelIndex());
    setze_wartecursor(false);
}

void CGebietsservice::tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        aktuelle_id = ftabelle->gib_zellwert(zeile, sp_id).toInt();
        aktuelle_gid = ftabelle->gib_zellwert(zeile, sp_gid).toInt();
        const CQString text(ftabelle->gib_zellwert(zeile, sp_service).toString());
        const QSignalBlocker s1(fservice), s2(fgruppe);
        fservice->setze_text(text);
        const int position = qMax(0, kc_ids.indexOf(aktuelle_gid));
        fgruppe->setCurrentIndex(position);
        fs_text->setze_text(text);
        fs_gruppe_auswahl->setCurrentIndex(position);
        break;
    }
    if (rechteseite::nimm_rechtsklick(ftabelle)) {
        CQMenu menue(this);
        auto* aktion = new CAction(gib_icon_minicross(), tr("Löschen"), &menue);
        aktion->setStatusTip(tr("Löschen Gebietsservice"));
        aktion->setToolTip(tr("Das Paar KC / Gebietsservice aus Liste entfernen"));
        connect(aktion, &QAction::triggered, this, &CGebietsservice::deleteEntry);
        menue.addAction(aktion);
        menue.exec(ftabelle->gib_kontextposition());
    }
    fhinzufuegen->setze_aktiv(false);
    faendern->setze_aktiv(false);
    floeschen->setze_aktiv(true);
}

void CGebietsservice::changeService()
{
    const QString text = fservice->text();
    if (text.isEmpty()) return;
    markiere_aktuelle_zeile();
    const QString kc = fgruppe->currentText();
    bool kc_da = false;
    bool paar_da = false;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        const bool gleiches_kc = ftabelle->gib_zellwert(zeile, sp_kc).toString() == kc;
        kc_da = kc_da || gleiches_kc;
        if (ftabelle->gib_zellwert(zeile, sp_service).toString() != text) continue;
        ftabelle->selectionModel()->select(ftabelle->gib_index(zeile),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ftabelle->scrollTo(ftabelle->gib_index(zeile));
        paar_da = paar_da || gleiches_kc;
    }
    floeschen->setze_aktiv(false);
    if (paar_da) {
        fhinzufuegen->setze_aktiv(false);
        faendern->setze_aktiv(false);
    } else {
        fhinzufuegen->setze_aktiv(true);
        faendern->setze_aktiv(kc_da);
    }
}

void CGebietsservice::changeGroup(int index)
{
    if (index >= 0 && index < kc_ids.size()) aktuelle_gid = kc_ids[index];
    const QString kc = fgruppe->currentText();
    const QString text = fservice->text();
    if (text.isEmpty()) return;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (ftabelle->gib_zellwert(zeile, sp_kc).toString() == kc &&
            ftabelle->gib_zellwert(zeile, sp_service).toString() == text) {
            ftabelle->waehle_zeile(zeile, true);
            tabrowSelected(ftabelle->gib_index(zeile));
            return;
        }
    }
    markiere_aktuelle_zeile();
    aktiviere_buttons(false);
}

void CGebietsservice::markiere_aktuelle_zeile()
{
    ftabelle->clearSelection();
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (ftabelle->gib_zellwert(zeile, sp_id).toInt() == aktuelle_id) {
            ftabelle->waehle_zeile(zeile, true);
            return;
        }
    }
}

void CGebietsservice::aktiviere_buttons(bool bearbeiten)
{
    fhinzufuegen->setze_aktiv(!bearbeiten);
    faendern->setze_aktiv(bearbeiten);
    floeschen->setze_aktiv(false);
}

void CGebietsservice::addEntry()
{
    const CQString text = fservice->gib_text();
    if (text.isEmpty()) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig()) return;
    // The new id and the row in one transaction: a failed completion leaves
    // no row holding only the id.
    CTransaktion transaktion(db);
    int id = -1;
    bool einfuegen = true;
    if (!db->NeuerDatensatz(tabelle(), spalte(edbc_stid), id, einfuegen).isEmpty()) return;
    aktuelle_id = id;
    const CQString kc(fgruppe->currentText());
    CSqlFelder felder;
    if (einfuegen) CIDataBase::beginne_insert(felder, id);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(edbc_servicegrp), 0, kc);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(edbc_gservice), 0, text);
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle(), spalte(edbc_stid))
                                   : CIDataBase::gib_update_text(felder, tabelle(), spalte(edbc_stid), id);
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (!abfrage.isActive() || !transaktion.bestaetige()) {
        transaktion.verwirf();
        melde_fehler(this, abfrage, sql, felder, "addEntry");
        return;
    }
    zeige_liste();
}

void CGebietsservice::changeEntry()
{
    if (aktuelle_id == -1 || aktuelle_gid == -1) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig()) return;
    CSqlFelder felder;
    CIDataBase::schreibe_feld_text(false, felder, spalte(edbc_servicegrp), 0, CQString(fgruppe->currentText()));
    CIDataBase::schreibe_feld_text(false, felder, spalte(edbc_gservice), 0, fservice->gib_text());
    felder.binde(aktuelle_id);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE (%3=?);")
                           .arg(tabelle(), QString(felder.spalten()).mid(1), spalte(edbc_stid)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (!abfrage.isActive()) {
        melde_fehler(this, abfrage, sql, felder, "changeEntry");
        return;
    }
    zeige_liste();
}

void CGebietsservice::deleteEntry()
{
    if (aktuelle_id == -1 || aktuelle_gid == -1) return;
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    int gefunden = -1;
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        bool ok = false;
        const int id = ftabelle->gib_zellwert(zeile, sp_id).toString().toInt(&ok);
        if (auswahl->isRowSelected(zeile, QModelIndex()) && ok && id == aktuelle_id) {
            gefunden = zeile;
            break;
        }
    }
    if (gefunden < 0) return;
    const QString service = ftabelle->gib_zellwert(gefunden, sp_service).toString();
    const QString kc = ftabelle->gib_zellwert(gefunden, sp_kc).toString();
    if (!rechteseite::frage_ja_nein(this, gib_programmname(),
                                    CQString(tr("Gebietsservice / SG '%1' (%2) endgültig löschen?").arg(service, kc))))
        return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig()) return;
    CSqlFelder felder;
    felder.binde(aktuelle_id);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(tabelle(), spalte(edbc_stid)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (!abfrage.isActive()) {
        melde_fehler(this, abfrage, sql, felder, "deleteEntry");
        return;
    }
    CQCat::gib_instanz()->info(CQString(tr("Gebietsservice / SG '%1' (%2) gelöscht").arg(service, kc)));
    zeige_liste();
}

void CGebietsservice::findEntries()
{
    const bool mit_kc = fs_gruppe->isChecked();
    const bool mit_service = fs_service->isChecked();
    if (!mit_kc && !mit_service) return;
    ftabelle->clearSelection();
    const QString text = fs_text->text();
    const QString kc = fs_gruppe_auswahl->currentText();
    bool erste = true;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        const bool passt =
            (!mit_service || ftabelle->gib_zellwert(zeile, sp_service).toString().contains(text, Qt::CaseSensitive)) &&
            (!mit_kc || ftabelle->gib_zellwert(zeile, sp_kc).toString() == kc);
        if (!passt) continue;
        ftabelle->waehle_zeile(zeile, erste);
        erste = false;
    }
}

void CGebietsservice::toggleGruppe()
{
    if (fs_gruppe->isChecked()) {
        fs_gruppe_auswahl->setEnabled(true);
        fs_gruppe_auswahl->setFocus();
    } else {
        fs_gruppe_auswahl->setEnabled(false);
    }
}

void CGebietsservice::toggleService()
{
    if (fs_service->isChecked()) {
        fs_text->setze_aktiv(true);
        fs_text->setFocus();
    } else {
        fs_text->setze_aktiv(false);
    }
}
