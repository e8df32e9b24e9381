/*
 * Shows stored quantity records in a table and lets the user edit, copy, delete, export or pick
 * them. One record object, fobjekt, holds both the key the listing searches with and the row being
 * read, so listing and deleting save that key and put it back. A filter change or an update signal
 * from the entry dialog sets the key, liste_objekte turns it into a query, and fuege_zeile_an adds
 * the rows. Later actions find their record through the id in column 0, because sorting moves the
 * rows.
 */
#include "asset/clistemengeobject.h"

#include "ui_listemengeobject.h"

#include "asset/cbasismengefilter.h"
#include "asset/cmengeobject.h"
#include "asset/cnewmengeobject.h"
#include "asset/cvisualisieremenge.h"
#include "asset/mengen_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "damage/csedatabase.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/vdncodes.h"

#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>
#include <vector>

namespace {

// Marks a number that was not set. 0 is a different case: for the years, the subclass and the
// types the listing takes it as "no restriction".
constexpr uint32_t NICHT_GESETZT = 99999999u;
constexpr uint32_t ALLE = 999u;

void melde_fehler(const QString& text)
{
    QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

}  // namespace

// The shared objects are set before einrichten runs, because einrichten already reads a record and
// fills the table. setupUi also has to come first, as einrichten replaces widgets of the form. A
// null db leaves the damage database as it is.
CListeMengeObject::CListeMengeObject(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent, const CQString& name,
                                     CSEDataBase* db, const bool& auswahl)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_ListeMengeObject>()), fparent(parent), fauswahl(auswahl)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setze_globale_objekte(misc, vdnmisc);
    if (db) setze_schadensdatenbank(db);
    if (fauswahl) setWindowModality(Qt::WindowModal);
    form->setupUi(this);
    einrichten();
}

// fmdi_fenster is cleared before close(), so code reached through the closing frame no longer
// finds it here. If the frame goes first, the handler from zeige_fenster has already set the
// pointer to null and the frame is not closed again.
CListeMengeObject::~CListeMengeObject()
{
    delete fobjekt;
    fobjekt = nullptr;
    if (fmdi_fenster) {
        CQMdiSubWindow* fenster = fmdi_fenster;
        fmdi_fenster = nullptr;
        fenster->close();
    }
}

// blockSignals holds back what this widget emits, not what its children emit, so slots connected
// to the filter or the table can still run meanwhile.
void CListeMengeObject::blockiere_signale(const bool& an)
{
    blockSignals(an);
    fsignale_blockiert = an;
}

void CListeMengeObject::einrichten()
{
    blockiere_signale(true);
    fspannungsebene = ist_menge_kundenversion38();
    fobjekt = new CMengeObject();
    // The record with the highest id supplies the first filter choice. Its construction year is
    // set to 0, which adds no condition; otherwise the first listing would be limited to that
    // year.
    fobjekt->db_lese_letzten();
    fobjekt->fschluessel.fbjahr = 0;

    if (fauswahl) {
        form->addButton->setText(tr("Markiertes Objekt übernehmen"));
        form->removeButton->hide();
    } else {
        form->addButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
        form->addButton->setText(QString());
        form->removeButton->hide();
        form->removeButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/minus.png")));
        form->removeButton->setText(QString());
    }
    connect(form->addButton, SIGNAL(clicked()), this, SLOT(addobject_slot()));

    // The filter starts from the key in fobjekt, so the record has to be read before this.
    ffilter = new CFilterMengeWidget(this, CQString("filter"), *fobjekt, true);
    form->gridLayout->addWidget(ffilter, 1, 0, 1, 2);
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;
    connect(ffilter, SIGNAL(auswahl_geandert_signal(int)), this, SLOT(filter_slot(int)));

    ftabelle = new CTableWidget(this);
    ftabelle->setObjectName(QStringLiteral("liste"));
    form->gridLayout->addWidget(ftabelle, 3, 0, 1, 2);
    delete form->tableWidget;
    form->tableWidget = nullptr;

    setze_spalten();
    ftabelle->setRowCount(0);
    richte_mengentabelle_ein(ftabelle);

    connect(ftabelle, SIGNAL(mouseRelease_signal()), this, SLOT(SlotmouseReleaseEvent()));
    connect(form->pushSpeichernCSV, SIGNAL(clicked()), this, SLOT(Slot_CSV()));
    blockiere_signale(false);
    filter_slot(0);
}

// The column order is shared with fuege_zeile_an, which counts cells up from 0, and with the type
// list in schreibe_csv, so a new column has to go into all three at the same place. With
// quantities there are 11 columns, or 10 when fspannungsebene drops Typ2.
void CListeMengeObject::setze_spalten()
{
    fspalten.clear();
    fspalten << tr("ID") << tr("Erfassungsjahr") << tr("Netzbetreiber")
             << (fspannungsebene ? tr("Spannungsebene") : tr("Spannungsgruppe")) << tr("Objekttyp")
             << tr("Komponente") << (fspannungsebene ? tr("Typ") : tr("Typ1"));
    if (!fspannungsebene) fspalten << tr("Typ2");
    if (fmit_mengen) fspalten << tr("Baujahr") << tr("Anzahl") << (fspannungsebene ? tr("Menge [km]") : tr("Menge"));
    ftabelle->clear();
    ftabelle->setColumnCount(fspalten.size());
    ftabelle->setHorizontalHeaderLabels(fspalten);
    if (fspannungsebene)
        ftabelle->horizontalHeader()->setToolTip(tr("Menge") + QLatin1Char('\n') +
                                                 tr("Einheit Länge in km bei Kabeln und Freileitungen") +
                                                 QLatin1Char('\n'));
}

// The value is stored as a number, so the column sorts by size: 9 comes before 10, whereas as text
// "10" would come first. An unset value leaves the cell empty, and qlonglong holds the whole
// uint32_t range.
void CListeMengeObject::setze_zahl(int zeile, int spalte, uint32_t wert)
{
    auto* zelle = new QTableWidgetItem();
    if (wert != NICHT_GESETZT) zelle->setData(Qt::DisplayRole, static_cast<qlonglong>(wert));
    zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    ftabelle->setItem(zeile, spalte, zelle);
}

void CListeMengeObject::setze_wert(int zeile, int spalte, double wert)
{
    auto* zelle = new QTableWidgetItem();
    if (wert != 99999999.0) zelle->setData(Qt::DisplayRole, wert);
    zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    ftabelle->setItem(zeile, spalte, zelle);
}

// Appends one row from the current contents of fobjekt, whose labels must already match its key.
// Sorting has to be off: otherwise setting a cell in the sort column can move the row, and the
// remaining cells would land in another record's row.
void CListeMengeObject::fuege_zeile_an()
{
    fletzte_zeile = ftabelle->rowCount();
    const int z = fletzte_zeile;
    ftabelle->insertRow(z);
    const CBasisMengeKey& k = fobjekt->fschluessel;
    auto text = [this, z](int spalte, const QString& t) {
        auto* zelle = new QTableWidgetItem(t);
        zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
        ftabelle->setItem(z, spalte, zelle);
    };
    int s = 0;
    setze_zahl(z, s++, static_cast<uint32_t>(fobjekt->gib_id()));
    setze_zahl(z, s++, k.fnetzschluessel.jahr);
    text(s++, k.fnetzschluessel.evunummer);
    text(s++, gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe));
    text(s++, fobjekt->gib_klassentext());
    text(s++, fobjekt->gib_unterklassentext());
    text(s++, fobjekt->gib_typ1text());
    if (!fspannungsebene) text(s++, fobjekt->gib_typ2text());
    if (fmit_mengen) {
        setze_zahl(z, s++, k.fbjahr);
        setze_zahl(z, s++, fobjekt->gib_anzahl());
        setze_wert(z, s++, fobjekt->gib_dwert());
        const uint32_t anzahl = fobjekt->gib_anzahl();
        // Zeros and unset values stay out of the sums: counts of 5, 99999999 and 7 add up to 12.
        if (anzahl > 0 && anzahl != NICHT_GESETZT) fsumme_anzahl += static_cast<int32_t>(anzahl);
        const double menge = fobjekt->gib_dwert();
        if (menge > 0.0 && menge != 99999999.0) fsumme_menge += menge;
    } else {
        // The id is hidden but still filled in, because the sort in liste_objekte and zeilen_id
        // use column 0.
        ftabelle->setColumnHidden(0, true);
    }
}

// Rebuilds the table from the key in fobjekt, or from the filter's key when filter_uebernehmen is
// true; callers that have just set the key pass false. If the subclass or first type is still
// unset, the table stays empty.
void CListeMengeObject::liste_objekte(const bool& filter_uebernehmen)
{
    if (filter_uebernehmen) {
        fobjekt->fschluessel = ffilter->gib_objekt().fschluessel;
        fobjekt->setze_beschriftungen();
    }
    ftabelle->clearContents();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    ftabelle->setSortingEnabled(false);
    if (!fobjekt->db_pruefe_verbindung()) {
        melde_fehler(fobjekt->gib_fehlertext());
        return;
    }
    CBasisMengeKey& k = fobjekt->fschluessel;
    uint32_t c = k.fclass, s = k.fsubclass, t1 = k.ftyp1, t2 = k.ftyp2;
    if (s == NICHT_GESETZT || t1 == NICHT_GESETZT) return;
    setze_wartecursor(true);
    // A wide choice opens the levels below it: class 999 with subclass 5 and type 3 becomes 999 on
    // every level, so none of them restricts the query. Only the local copies change; the stored
    // key keeps 5 and 3.
    if (c == ALLE) s = ALLE;
    if (s == ALLE) t1 = t2 = ALLE;
    k.fpflicht_bjahr = fmit_mengen;

    const CDBTabelle* tabelle = fobjekt->gib_tabelle();
    auto spalte = [tabelle](unsigned int id) {
        return tabelle ? QString(tabelle->gib_spaltenname(id)) : QStringLiteral("?col index?");
    };
    // Every value is bound; only the column names of the description go
    // into the text.
    QStringList bedingungen;
    CSqlFelder werte;
    // Adds a condition together with its value, so question marks and bound values stay in the
    // same order. Year 2020 and class 3 alone give "WHERE ((..=?) AND (..=?))" with 2020 and 3
    // bound.
    auto gleich = [&](unsigned int id, const QVariant& wert) {
        bedingungen << QStringLiteral("(%1=?)").arg(spalte(id));
        werte.binde(wert);
    };
    const CSchluessel& n = k.fnetzschluessel;
    if (n.jahr != 0) gleich(e_smenge_i_jahr, n.jahr);
    if (!n.evunummer.isEmpty()) gleich(e_smenge_s_evunr, QString(n.evunummer));
    const int spg = static_cast<int>(n.spgruppe);
    if (spg != 20 && spg != 999) gleich(e_smenge_e_XU, spg);
    if (c != ALLE) gleich(e_smenge_e_class, c);
    if (s != 0 && s != ALLE) gleich(e_smenge_e_subclass, s);
    if (t1 != 0 && t1 != ALLE && t1 != NICHT_GESETZT) gleich(e_smenge_e_typ1, t1);
    if (t2 != 0 && t2 != ALLE && t2 != NICHT_GESETZT) gleich(e_smenge_e_typ2, t2);
    if (k.fbjahr != 0) gleich(e_smenge_i_bjahr, k.fbjahr);
    QString sql = fobjekt->gib_select_text();
    // Without conditions the WHERE has to go entirely, since an empty pair of brackets is not
    // valid SQL.
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE (") + bedingungen.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    sql += QLatin1Char(';');

    CSqlAbfrage abfrage(CQString(sql), werte, fobjekt->fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(sql), werte, CBasisMengeObject::klassen_id(), CQString("liste_objekte"),
                         fobjekt->gib_tabellenname());
        setze_wartecursor(false);
        melde_fehler(tr("Fehler beim Zugriff auf Mengengerüst !"));
        return;
    }
    // fuege_zeile_an adds to these sums, so they restart with each listing. The number of hits is
    // later fletzte_zeile + 1: a last row of 2 means 3 hits, and -1 means none.
    fsumme_anzahl = 0;
    fsumme_menge = 0.0;
    fletzte_zeile = -1;
    std::map<CBasisMengeKey, int32_t> schluessel;
    // Reading the rows overwrites the record's key: the list's key comes
    // back afterwards, so later listings keep the filter's choice.
    const CBasisMengeKey listenschluessel = k;
    while (abfrage.next()) {
        fobjekt->fverbindung->protokolliere_sql_zeile(abfrage, 11, false);
        fobjekt->lese_zeile(abfrage, true);
        if (fobjekt->gib_id() < 0) continue;
        if (fmit_mengen) {
            fuege_zeile_an();
        } else {
            if (fobjekt->fmit_anzahl && fobjekt->gib_anzahl() == 0) continue;
            if (fobjekt->fmit_dwert && !(fobjekt->gib_dwert() > 0.0)) continue;
            CBasisMengeKey kopie = fobjekt->fschluessel;
            // Without the construction year, records that differ in nothing else share one map
            // entry: the same key stored for 1990, 1995 and 2000 gives one row, carrying the id of
            // the record read last.
            kopie.fbjahr = 0;
            schluessel[kopie] = fobjekt->gib_id();
        }
    }
    if (!fmit_mengen) {
        // Rows are built from fobjekt, so id, key and labels are loaded back into it for each
        // entry. Count and value still belong to the last record read, but this mode does not show
        // them.
        for (const auto& [key, id] : schluessel) {
            fobjekt->setze_id(id);
            fobjekt->setze_schluessel(key);
            fobjekt->setze_beschriftungen();
            fuege_zeile_an();
        }
    }
    fobjekt->setze_schluessel(listenschluessel);
    fobjekt->setze_beschriftungen();
    if (fletzte_zeile < 0) {
        form->ergebnis->hide();
    } else {
        QString text = tr("Objekte gefunden: %1").arg(fletzte_zeile + 1);
        if (fmit_mengen)
            text += QStringLiteral("\t\t\t\t\t\t\t\t") +
                    tr("Summen: Anzahl %1\t\tMenge %2").arg(fsumme_anzahl).arg(fsumme_menge, 0, 'g', 6);
        form->ergebnis->setText(text);
        form->ergebnis->show();
    }
    ftabelle->resizeColumnsToContents();
    ftabelle->setSortingEnabled(true);
    ftabelle->sortItems(0, Qt::AscendingOrder);
    setze_wartecursor(false);
}

// The id comes from the cell and not from the row number, because the user can sort the table. A
// missing or empty cell gives -1.
int CListeMengeObject::zeilen_id(int zeile) const
{
    const QTableWidgetItem* zelle = ftabelle->item(zeile, 0);
    if (!zelle) return -1;
    bool ok = false;
    const int id = zelle->text().toInt(&ok);
    return ok ? id : -1;
}

// insert reports whether a row is new, which drops repeats and keeps the order: ranges 2 to 4 and
// 4 to 5 give 2, 3, 4, 5. The count in the menu and the delete question depend on this.
std::vector<int> CListeMengeObject::markierte_zeilen() const
{
    // Range by range, top to bottom; a row selected in several ranges once.
    std::vector<int> zeilen;
    std::set<int> gesehen;
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges())
        for (int z = b.topRow(); z <= b.bottomRow(); ++z)
            if (gesehen.insert(z).second) zeilen.push_back(z);
    return zeilen;
}

int CListeMengeObject::anzahl_markiert() const { return static_cast<int>(markierte_zeilen().size()); }

int CListeMengeObject::erste_markierte_id() const
{
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges()) {
        const int id = zeilen_id(b.topRow());
        if (id >= 0) return id;
    }
    return -1;
}

// The texts also act as keys: SlotmouseReleaseEvent compares them to choose the slot, so a text
// has to change in both places. One selected row offers editing and copying too, three rows just
// the plural delete entry and Quit. Key mode has no menu, as a row there can stand for several
// records.
QStringList CListeMengeObject::gib_menue_eintraege() const
{
    QStringList eintraege;
    if (!fmit_mengen) return eintraege;
    const int n = anzahl_markiert();
    if (n == 0) return eintraege;
    if (n == 1) {
        if (fspannungsebene) eintraege << tr("Mengengerüst visualisieren");
        eintraege << tr("Mengengerüst bearbeiten") << tr("Neues Mengengerüst (mit diesem Schlüssel)");
    }
    eintraege << (n > 1 ? tr("Löschen Mengengerüste") : tr("Löschen Mengengerüst")) << tr("Quit");
    return eintraege;
}

void CListeMengeObject::SlotmouseReleaseEvent()
{
    const QStringList eintraege = gib_menue_eintraege();
    if (eintraege.isEmpty()) return;
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& text : eintraege) {
        QAction* aktion = menue->addAction(text);
        if (text == tr("Mengengerüst visualisieren")) {
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Show()));
        } else if (text == tr("Mengengerüst bearbeiten")) {
            aktion->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/edit.png")));
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Edit()));
        } else if (text == tr("Neues Mengengerüst (mit diesem Schlüssel)")) {
            aktion->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Neu()));
        } else if (text != tr("Quit")) {
            // Whatever matches no text above and is not Quit arrives here and is wired to
            // deletion, so a new menu entry needs its own branch before this one.
            aktion->setIcon(gib_icon_minicross());
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Delete()));
        }
    }
    menue->exec(QCursor::pos());
}

void CListeMengeObject::Slot_Delete()
{
    const int n = anzahl_markiert();
    if (n == 0) return;
    if (!rechteseite::frage_ja_nein(gib_hauptwidget(), gib_programmname(),
                                    CQString(n == 1 ? tr("Soll das Objekt wirklich gelöscht werden?")
                                                    : tr("Sollen die %1 Objekte wirklich gelöscht werden?").arg(n))))
        return;
    // The ids are collected before the first deletion. A failure ends the loop, and the list is
    // then read again so that it shows what the database still holds.
    std::vector<int> ids;
    for (int z : markierte_zeilen()) ids.push_back(zeilen_id(z));
    const CBasisMengeKey listenschluessel = fobjekt->fschluessel;
    for (int id : ids) {
        if (id < 0) continue;
        // The record is loaded first because db_loesche checks the permission with the key in
        // fobjekt and deletes by its id. Loading overwrites the list's key, hence the copy above
        // that goes back after the loop.
        if (!fobjekt->db_lese(static_cast<unsigned int>(id))) break;
        if (!fobjekt->db_loesche()) {
            melde_fehler(tr("Das Objekt konnte in der Datenbank nicht gelöscht werden!\n%1").arg(fobjekt->gib_fehlertext()));
            break;
        }
    }
    fobjekt->setze_schluessel(listenschluessel);
    fobjekt->setze_beschriftungen();
    liste_objekte(false);
}

void CListeMengeObject::Slot_Show()
{
    const int id = erste_markierte_id();
    if (id < 0) return;
    auto* fenster = new CVisualisiereMenge(gib_hauptwidget(), CQString(), id);
    fenster->zeige_fenster();
}

void CListeMengeObject::Slot_Edit()
{
    const int id = erste_markierte_id();
    if (id >= 0) {
        CNewMengeObject dialog(gib_hauptwidget(), CQString(), false);
        if (dialog.lade_objekt(id, false)) dialog.exec();
    }
    liste_objekte(false);
}

// Unlike Slot_Edit, this does not list again after exec(): the refresh comes through
// update_signal, with the key that the dialog sends.
void CListeMengeObject::Slot_Neu()
{
    const int id = erste_markierte_id();
    if (id < 0) return;
    CNewMengeObject dialog(gib_hauptwidget(), CQString(), false);
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    if (dialog.lade_objekt(id, true)) dialog.exec();
}

void CListeMengeObject::addobject_slot()
{
    if (fauswahl) {
        // Each range with an id overwrites the one before, so the last range wins, while
        // erste_markierte_id takes the first. The dialog is accepted even without a selection; the
        // id is then -1 and gib_ausgewaehltes_objekt returns null.
        fauswahl_id = -1;
        for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges()) {
            const int id = zeilen_id(b.topRow());
            if (id >= 0) fauswahl_id = id;
        }
        if (auto* dialog = qobject_cast<QDialog*>(fparent)) dialog->accept();
        return;
    }
    CNewMengeObject dialog(gib_hauptwidget(), CQString(), true);
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    dialog.exec();
}

void CListeMengeObject::Slot_liste_objekte(CBasisMengeKey akey)
{
    fobjekt->fschluessel = akey;
    fobjekt->setze_beschriftungen();
    CMengeObject kopie(*fobjekt);
    // The filter is set to the new key so that it agrees with the table. The qualified name calls
    // the base class's version directly, even if the widget class overrides it.
    ffilter->CBasismengeFilter::setze_objekt(kopie, true);
    liste_objekte(false);
}

void CListeMengeObject::filter_slot(int ajmode)
{
    if (ajmode != 0) return;
    fobjekt->fschluessel = ffilter->gib_objekt().fschluessel;
    fobjekt->setze_beschriftungen();
    liste_objekte(false);
}

CMengeObject* CListeMengeObject::gib_ausgewaehltes_objekt()
{
    // The unique_ptr frees the object when nothing was picked or the record can't be read;
    // release() hands it to the caller on success.
    auto objekt = std::make_unique<CMengeObject>();
    if (fauswahl_id < 0 || !objekt->db_lese(static_cast<unsigned int>(fauswahl_id))) return nullptr;
    return objekt.release();
}

// Empties the cells through setze_spalten without filling them again, so liste_objekte has to
// follow.
void CListeMengeObject::setze_mit_mengen(bool b)
{
    fmit_mengen = b;
    ffilter->zeige_baujahr(b);
    setze_spalten();
}

CQString CListeMengeObject::schreibe_csv(const QString& datei)
{
    // One type per column in the order of setze_spalten. The entry for Typ2 has to go in before
    // the last three, giving 11 types with it and 10 without.
    std::vector<int> typen = {eint, eint, estring, estring, estring, estring, estring};
    if (!fspannungsebene) typen.push_back(estring);
    typen.insert(typen.end(), {eint, eint, edouble});
    setze_wartecursor(true);
    const CQString fehler = CTable::speichere_csv(ftabelle, CQString(datei), typen, 3);
    setze_wartecursor(false);
    return fehler;
}

void CListeMengeObject::Slot_CSV()
{
    CQStringSteuer* variable = &gib_sv_privat_schadenerfassung_ausgabeverzeichnis();
    const QString datei = CFileDialog::waehle_datei(this, variable, tr("CSV-Datei"), tr("Mengengerüst"),
                                                    QStringLiteral(".csv"),
                                                    tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    const CQString fehler = schreibe_csv(datei);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}

void CListeMengeObject::zeige_fenster()
{
    // The destructor closes the frame through this pointer, so it must not outlive the frame. With
    // the list as context object, Qt drops the handler when the list is destroyed.
    fmdi_fenster = zeige_mengen_mdi_fenster(this, false);
    // The frame deletes the list with itself: forget it first.
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
}

void CListeMengeObject::display1()
{
    hide();
    positioniere_fenster(this);
}

// ---------------------------------------------------------------------------

void zeige_mengenliste(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* eltern)
{
    // The null database keeps the current one. Nothing here deletes the list: WA_DeleteOnClose
    // does that when it is closed.
    auto* liste = new CListeMengeObject(misc, vdnmisc, eltern, CQString(), nullptr, false);
    liste->zeige_fenster();
}
