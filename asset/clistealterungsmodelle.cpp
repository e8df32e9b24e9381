/*
 * Shows the aging models of the database in a filtered table and lets them be viewed, edited,
 * created, deleted, exported or picked for a dialog. The base class runs the whole sequence and
 * asks the derived class through hooks for filter, columns, SQL, rows and texts. One template
 * object is the shared state: it holds the filter's key for the query and is then overwritten by
 * each row read, so the key is saved and put back around such loops. The derived constructors have
 * to call initialisiere_liste, which builds the window and fills it once at the end.
 */
#include "asset/clistealterungsmodelle.h"

#include "ui_listealterungsmodelle.h"

#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "asset/cfiltermodellwidget.h"
#include "asset/cnewalterungsmodell.h"
#include "asset/mengen_fensterhilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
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

#include <set>

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999u;
constexpr uint32_t ALLE = 999u;

// Tells whether a subclass or type narrows the search. 0, 999 and 99999999 don't, and
// baue_anweisung writes no condition for them.
bool ist_typcode(uint32_t wert) { return wert != 0u && wert != ALLE && wert != NICHT_GESETZT; }

}  // namespace

// ---------------------------------------------------------------------------
// What both lists share

CListeModelle::CListeModelle(QWidget* parent, const CQString& name, QDialog* auswahldialog, bool auswahl,
                             const CBasisMengeKey& schluessel)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_ListeAlterungsModelle>()),
      fauswahldialog(auswahldialog), fauswahl(auswahl), fauswahlschluessel(schluessel)
{
}

// Closes the surrounding window if the list goes first. The pointer is cleared before close(), so
// code that runs during closing no longer finds it. If the frame goes first, the handler from
// zeige_im_mdi_fenster has already cleared it and nothing is closed here.
CListeModelle::~CListeModelle()
{
    if (fmdi_fenster) {
        CQMdiSubWindow* fenster = fmdi_fenster;
        fmdi_fenster = nullptr;
        fenster->close();
    }
}

void CListeModelle::setze_signale_gesperrt(bool gesperrt)
{
    // blockSignals holds back only what the list itself emits; signals of the filter, the table
    // and the buttons still reach its slots.
    blockSignals(gesperrt);
    fsignale_gesperrt = gesperrt;
}

// Runs once per list, and the order matters: the template must exist before its key is set, the
// key before erzeuge_filter builds the filter from it, and the columns before the table is set up.
// It calls overridden hooks, so it belongs in the derived constructor; in the base constructor
// these calls would not reach the derived class.
void CListeModelle::initialisiere_liste()
{
    form->setupUi(this);
    form->uebernehmenButton->hide();
    form->ButtonRefresh->hide();
    setze_signale_gesperrt(true);
    lege_vorlage_an();
    if (fauswahl) {
        form->addButton->setText(tr("Modell übernehmen"));
        form->addButton->setToolTip(text_uebernehmen());
        form->removeButton->hide();
        // In selection mode the caller's key sets the start of the filter; otherwise
        // lade_startmodell provides it.
        vorlage().fschluessel = fauswahlschluessel;
        vorlage().setze_beschriftungen();
    } else {
        lade_startmodell();
        form->addButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
        form->addButton->setText(QString());
        form->removeButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/minus.png")));
        form->removeButton->setText(QString());
    }

    ffilter = erzeuge_filter();
    form->gridLayout->addWidget(ffilter, 1, 0, 1, 2);
    // The form's placeholder gives way to the real filter, as its table does below. The pointers
    // are set to null so that nobody uses the deleted widgets through the form.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;

    ftabelle = new CTableWidget(this);
    ftabelle->setObjectName(QStringLiteral("liste"));
    form->gridLayout->addWidget(ftabelle, 3, 0, 1, 2);
    delete form->tableWidget;
    form->tableWidget = nullptr;

    setze_spalten();
    ftabelle->clear();
    ftabelle->setColumnCount(fspalten.size());
    ftabelle->setRowCount(0);
    richte_mengentabelle_ein(ftabelle);
    // Column 0 can be resized by hand unless the derived class declares it fixed.
    if (!spalte0_fest()) ftabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    ftabelle->setHorizontalHeaderLabels(fspalten);

    // These connections use names as text, which are checked at run time only. A renamed slot or
    // signal still compiles, but the button or filter then does nothing.
    connect(form->addButton, SIGNAL(clicked()), this, SLOT(addobject_slot()));
    // The minus button deletes what is marked, as the menu entry does.
    connect(form->removeButton, SIGNAL(clicked()), this, SLOT(Slot_Delete()));
    connect(ffilter, SIGNAL(auswahl_geandert_signal(int)), this, SLOT(filter_slot(int)));
    connect(ftabelle, SIGNAL(mouseRelease_signal()), this, SLOT(SlotmouseReleaseEvent()));
    verbinde_csv();
    setze_signale_gesperrt(false);
    // Fills the list for the first time, by the same path as a later change of the filter.
    filter_slot(0);
}

void CListeModelle::zeige_fehler(const QString& text)
{
    QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

void CListeModelle::filter_slot(int ajmode)
{
    // Only mode 0 leads to a new query; other values of the filter's signal are ignored.
    if (ajmode != 0) return;
    vorlage().fschluessel = ffilter->gib_objekt().fschluessel;
    vorlage().setze_beschriftungen();
    liste_objekte();
}

// Empties the table and fills it from the database with the template's key. If binding or the
// query fails, a message appears and the table stays empty with sorting switched off, until a
// later successful run turns it on again.
void CListeModelle::liste_objekte()
{
    ftabelle->clearContents();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    // With sorting on, the table would move a row as soon as its sort cell is set, and the
    // remaining cells of that row would land in another one.
    ftabelle->setSortingEnabled(false);
    CQString fehler;
    // The second check runs only if the first succeeds, so fehler holds the text of the step that
    // failed.
    if (!pruefe_vorlage(fehler) || !fbindung.binde(fehler)) {
        zeige_fehler(fehler);
        return;
    }
    CSqlFelder werte;
    // The statement has to be built before the loop, while the template still holds the filter's
    // key.
    const CQString sql = baue_anweisung(werte);
    CSqlAbfrage abfrage(sql, werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, vorlage().gib_klassen_id(), CQString("liste_objekte"),
                         fbindung.tabellenname(tabelle()));
        zeige_fehler(zugriffsfehler());
        return;
    }
    // Reading a row takes the row's key into the template: the list's key
    // comes back afterwards, so that a refill keeps the filter's choice.
    const CBasisMengeKey listenschluessel = vorlage().fschluessel;
    while (abfrage.next()) {
        // A record that can't be read is left out, and the rest of the list still appears.
        if (!lies_zeile(abfrage)) continue;
        fuege_zeile_an();
    }
    vorlage().fschluessel = listenschluessel;
    vorlage().setze_beschriftungen();
    ftabelle->resizeColumnsToContents();
    ftabelle->setSortingEnabled(true);
    // Each refill starts sorted by ID, whatever column the user had sorted by before.
    ftabelle->sortItems(0, Qt::AscendingOrder);
    nach_liste();
}

// Cells are read-only because changes go through the editor dialogs. The table takes ownership of
// the item.
void CListeModelle::setze_zelle(int zeile, int spalte, const QString& text)
{
    auto* zelle = new QTableWidgetItem(text);
    zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    ftabelle->setItem(zeile, spalte, zelle);
}

void CListeModelle::setze_id(int zeile, int id)
{
    auto* zelle = new QTableWidgetItem();
    // Stored as a number, not as text, so that sorting puts 9 before 10; as text "10" would come
    // first.
    zelle->setData(Qt::DisplayRole, id);
    zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    ftabelle->setItem(zeile, 0, zelle);
}

// Reads the ID back from column 0, which works after any sorting because the ID moves with its
// row. -1 means that there is no cell or no number in it, and the callers skip such rows.
int CListeModelle::zeilen_id(int zeile) const
{
    const QTableWidgetItem* zelle = ftabelle->item(zeile, 0);
    if (!zelle) return -1;
    bool ok = false;
    const int id = zelle->text().toInt(&ok);
    return ok ? id : -1;
}

int CListeModelle::anzahl_markiert() const
{
    int n = 0;
    // With rows 2 to 4 and row 7 marked, the two ranges give 3 + 1 = 4.
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges()) n += b.rowCount();
    return n;
}

// Takes one ID per marked block, that of its top row: rows 2 to 4 and row 7 give the IDs of rows 2
// and 7. Viewing, editing, creating and picking use this, while deleting uses markierte_ids, which
// returns all four.
std::vector<int> CListeModelle::obere_ids() const
{
    std::vector<int> ids;
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges()) {
        const int id = zeilen_id(b.topRow());
        if (id >= 0) ids.push_back(id);
    }
    return ids;
}

std::vector<int> CListeModelle::markierte_ids() const
{
    std::vector<int> ids;
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges())
        for (int z = b.topRow(); z <= b.bottomRow(); ++z) {
            const int id = zeilen_id(z);
            if (id >= 0) ids.push_back(id);
        }
    return ids;
}

// Without a marked row the result is empty and no menu opens. In selection mode the entries that
// change data are missing, so with several rows marked just "Quit" remains.
QStringList CListeModelle::gib_menue_eintraege() const
{
    QStringList eintraege;
    const int n = anzahl_markiert();
    if (n == 0) return eintraege;
    if (n == 1) eintraege << text_anzeigen();
    if (n == 1 && !fauswahl) eintraege << text_bearbeiten() << text_neu();
    if (!fauswahl) eintraege << text_loeschen(n > 1);
    eintraege << tr("Quit");
    return eintraege;
}

void CListeModelle::SlotmouseReleaseEvent()
{
    const QStringList eintraege = gib_menue_eintraege();
    if (eintraege.isEmpty()) return;
    QMenu menue(this);
    // The entries are told apart by their text, so the texts from the hooks must differ from each
    // other and from "Quit".
    for (const QString& text : eintraege) {
        QAction* aktion = menue.addAction(text);
        if (text == text_anzeigen()) {
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Anzeigen()));
        } else if (text == text_bearbeiten()) {
            aktion->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/edit.png")));
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Edit()));
        } else if (text == text_neu()) {
            aktion->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Neu()));
        } else if (text != tr("Quit")) {
            aktion->setIcon(gib_icon_minicross());
            connect(aktion, SIGNAL(triggered()), this, SLOT(Slot_Delete()));
        }
    }
    menue.exec(QCursor::pos());
}

// Deletes the marked models after a confirmation and reloads the list in any case. The hidden
// minus button stays connected in selection mode, hence the check at the start.
void CListeModelle::Slot_Delete()
{
    if (fauswahl) return;
    const int n = anzahl_markiert();
    if (n == 0) return;
    if (!rechteseite::frage_ja_nein(gib_hauptwidget(), gib_programmname(),
                                    CQString(n == 1 ? tr("Soll das Objekt wirklich gelöscht werden?")
                                                    : tr("Sollen die %1 Objekte wirklich gelöscht werden?").arg(n))))
        return;
    const CBasisMengeKey listenschluessel = vorlage().fschluessel;
    // The IDs are collected before the first deletion. The loop stops at the first failure, and
    // models already deleted by then are not restored here. An empty message means that nothing is
    // shown for that failure.
    for (int id : markierte_ids()) {
        QString meldung;
        if (!loesche_modell(id, meldung)) {
            if (!meldung.isEmpty()) zeige_fehler(meldung);
            break;
        }
    }
    // loesche_modell reads each model into the template, so the filter's key has to be put back
    // before the list is queried again.
    vorlage().fschluessel = listenschluessel;
    vorlage().setze_beschriftungen();
    nach_loeschen();
    liste_objekte();
}

void CListeModelle::Slot_Anzeigen()
{
    for (int id : obere_ids()) zeige_modell(id);
}

void CListeModelle::Slot_Edit()
{
    // Stays -1 if nothing was edited. The base version of nach_bearbeiten ignores the ID and just
    // refills; an override can make use of it.
    int letzte = -1;
    for (int id : obere_ids()) {
        bearbeite_modell(id);
        letzte = id;
    }
    if (!fauswahl) nach_bearbeiten(letzte);
}

void CListeModelle::Slot_Neu()
{
    // obere_ids returns a copy, so the loop goes on correctly even when a dialog's update signal
    // refills the table in between.
    for (int id : obere_ids()) neues_modell(id);
}

// One button with two jobs: in selection mode it takes over the marked model, otherwise it opens
// the dialog for an empty new one.
void CListeModelle::addobject_slot()
{
    if (fauswahl) {
        fgewaehlte_id = -1;
        // With several marked blocks the last one wins. With none the ID stays -1 and the dialog
        // is accepted all the same, so the caller has to check for -1.
        for (int id : obere_ids()) fgewaehlte_id = id;
        if (fauswahldialog) fauswahldialog->accept();
        return;
    }
    neues_modell_leer();
}

// Receives the key that a dialog for a new model sends. It starts from the filter's present choice
// and widens it just far enough to cover this key too, so that the new model appears in the list.
void CListeModelle::Slot_liste_objekte(CBasisMengeKey aschluessel)
{
    vorlage().fschluessel = ffilter->gib_objekt().fschluessel;
    vorlage().setze_beschriftungen();
    erweitere_schluessel(aschluessel);
    vorlage().setze_beschriftungen();
    // Without the block, setting the filter could call filter_slot and query the list a second
    // time.
    ffilter->blockiere_signale(true);
    // The qualified name calls the base class version directly, even if the filter's own class
    // overrides it.
    ffilter->CBasismengeFilter::setze_objekt(vorlage(), true);
    ffilter->blockiere_signale(false);
    liste_objekte();
}

void CListeModelle::nach_bearbeiten(int) { liste_objekte(); }

void CListeModelle::zeige_im_mdi_fenster()
{
    fmdi_fenster = zeige_mengen_mdi_fenster(this, true);
    // The frame deletes the list with itself: forget it first.
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
}

void CListeModelle::display1()
{
    hide();
    positioniere_fenster(this);
}

// ---------------------------------------------------------------------------
// Aging models

CListeAlterungsModelle::CListeAlterungsModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent,
                                               const CQString& name)
    : CListeModelle(parent, name, nullptr, false, CBasisMengeKey())
{
    setze_globale_objekte(misc, vdnmisc);
    // The window deletes itself on closing, so a list made with this constructor must be created
    // with new and not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    initialisiere_liste();
}

// The dialog is both the parent and the one that addobject_slot accepts.
CListeAlterungsModelle::CListeAlterungsModelle(QDialog* dialog, const CQString& name,
                                               const CBasisMengeKey& schluessel)
    : CListeModelle(dialog, name, dialog, true, schluessel)
{
    initialisiere_liste();
}

CListeAlterungsModelle::~CListeAlterungsModelle() = default;

CFilterAlterungsModellWidget* CListeAlterungsModelle::gib_filter() const
{
    // The cast is valid because erzeuge_filter below creates exactly this type; change the two
    // together.
    return static_cast<CFilterAlterungsModellWidget*>(ffilter);
}

// Needs lege_vorlage_an to have run, otherwise there is no object to refer to. Although the method
// is const, the caller can change the template through the result.
CBasisMengeObject& CListeAlterungsModelle::vorlage() const { return *fvorlage; }

void CListeAlterungsModelle::lege_vorlage_an()
{
    // Fixed once per window: headings and cells both depend on it, and a change in between would
    // shift the columns against each other.
    fspannungsebene = ist_menge_kundenversion38();
    fvorlage = std::make_unique<CAlterungsModell>();
}

void CListeAlterungsModelle::lade_startmodell()
{
    // The filter starts with the key of the newest model; an empty
    // database leaves the fresh key.
    if (!fvorlage->db_lese_letztes()) {
        const CBasisMengeKey frisch;
        fvorlage->fschluessel = frisch;
    }
    fvorlage->setze_beschriftungen();
}

CBasismengeFilter* CListeAlterungsModelle::erzeuge_filter()
{
    return new CFilterAlterungsModellWidget(this, CQString("filter"), *fvorlage, true);
}

// The order must match fuege_zeile_an cell by cell. There are ten columns, or nine when the
// voltage level is shown and the second type is left out. schreibe_csv takes its column count from
// here.
void CListeAlterungsModelle::setze_spalten()
{
    fspalten.clear();
    fspalten << tr("ID") << tr("Netzbetreiber") << (fspannungsebene ? tr("Spannungsebene") : tr("Spannungsgruppe"))
             << tr("Objekttyp") << tr("Komponente") << (fspannungsebene ? tr("Typ") : tr("Typ1"));
    if (!fspannungsebene) fspalten << tr("Typ2");
    fspalten << tr("Störung") << tr("Name") << tr("Bezeichnung");
}

bool CListeAlterungsModelle::pruefe_vorlage(CQString& fehler)
{
    if (fvorlage->verbinde_datenbank()) return true;
    fehler = fvorlage->ffehlertext;
    return false;
}

unsigned int CListeAlterungsModelle::tabelle() const { return e_t_alterungsmodelle; }

// Turns the template's key into a SELECT with one condition per narrowed field. With voltage group
// 2, class 3, subclass 5 and the rest open, three conditions are joined by AND and the values 2, 3
// and 5 are bound in that order.
CQString CListeAlterungsModelle::baue_anweisung(CSqlFelder& werte) const
{
    const CBasisMengeKey& k = fvorlage->fschluessel;
    const CSchluessel& n = k.fnetzschluessel;
    uint32_t c = k.fclass, s = k.fsubclass, t1 = k.ftyp1, t2 = k.ftyp2;
    // An open class opens the subclass, and an open subclass opens both types. Class 999 with
    // subclass 5 thus searches all classes and not subclass 5 in each. Working on copies leaves
    // the template's key as it is.
    if (c == ALLE) s = ALLE;
    if (s == ALLE) t1 = t2 = ALLE;
    const int spg = static_cast<int>(n.spgruppe);
    const int schaden = static_cast<int>(n.sternpunkt);

    // Every value is bound; only the column names of the description go
    // into the text.
    QStringList bedingungen;
    // Adds the condition and its value in one step, so that the question marks and the bound
    // values keep the same order.
    auto gleich = [&](unsigned int spalte, const QVariant& wert) {
        bedingungen << QStringLiteral("(%1=?)").arg(fbindung.spaltenname(e_t_alterungsmodelle, spalte));
        werte.binde(wert);
    };
    if (!n.evunummer.isEmpty()) gleich(e_am_s_evunr, QString(n.evunummer));
    if (!n.netz_nr.isEmpty()) gleich(e_am_s_nummer, QString(n.netz_nr));
    // 20 and 999 both stand for an open voltage group; erweitere_schluessel sets one or the other,
    // depending on fspannungsebene.
    if (spg != 20 && spg != 999) gleich(e_am_e_spggrp, spg);
    if (schaden != 999) gleich(e_am_e_motyp, schaden);
    // Unlike the subclass and the types, the class is left out only for 999; a class of 0 would be
    // searched for as 0.
    if (c != ALLE) gleich(e_am_e_class, c);
    if (ist_typcode(s)) gleich(e_am_e_subclass, s);
    if (ist_typcode(t1)) gleich(e_am_e_typ1, t1);
    if (ist_typcode(t2)) gleich(e_am_e_typ2, t2);
    QString sql = fvorlage->baue_select();
    // Without conditions the statement has no WHERE and returns all models.
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" WHERE (") + bedingungen.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    sql += QLatin1Char(';');
    return CQString(sql);
}

// Overwrites the template, its key included; fuege_zeile_an then takes the cells from there, so
// the two must run in turn.
bool CListeAlterungsModelle::lies_zeile(CSqlAbfrage& abfrage) { return fvorlage->lese_datensatz(abfrage); }

// Appends the model just read as a new row. s counts along, so that leaving out the second type
// moves the later cells to the left, as in setze_spalten.
void CListeAlterungsModelle::fuege_zeile_an()
{
    const int z = ftabelle->rowCount();
    ftabelle->insertRow(z);
    const CBasisMengeKey& k = fvorlage->fschluessel;
    int s = 0;
    setze_id(z, fvorlage->fid);
    ++s;
    setze_zelle(z, s++, k.fnetzschluessel.evunummer);
    setze_zelle(z, s++, gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe));
    setze_zelle(z, s++, fvorlage->gib_klassentext());
    setze_zelle(z, s++, fvorlage->gib_unterklassentext());
    setze_zelle(z, s++, fvorlage->gib_typ1text());
    if (!fspannungsebene) setze_zelle(z, s++, fvorlage->gib_typ2text());
    const int schaden = static_cast<int>(k.fnetzschluessel.sternpunkt);
    // The neutral point field of the network key carries the fault marker here, 1 for "ohne" and 2
    // for "mit", and the network number below carries the model's name. baue_anweisung filters on
    // the same two fields.
    setze_zelle(z, s++, schaden == 1 ? tr("ohne") : schaden == 2 ? tr("mit") : QString());
    setze_zelle(z, s++, k.fnetzschluessel.netz_nr);
    setze_zelle(z, s++, fvorlage->fname);
}

QString CListeAlterungsModelle::zugriffsfehler() const { return tr("Fehler beim Zugriff auf Alterungsmodell !"); }
QString CListeAlterungsModelle::text_uebernehmen() const
{
    return tr("Markiertes Alterungsmodell übernehmen und Auswahl benden");
}
QString CListeAlterungsModelle::text_anzeigen() const { return tr("Alterungsmodell anzeigen"); }
QString CListeAlterungsModelle::text_bearbeiten() const { return tr("Alterungsmodell bearbeiten"); }
QString CListeAlterungsModelle::text_neu() const { return tr("Neues Alterungsmodell (mit diesem Schlüssel)"); }
QString CListeAlterungsModelle::text_loeschen(bool mehrere) const
{
    return mehrere ? tr("Löschen Alterungsmodelle") : tr("Löschen Alterungsmodell");
}

// Reads the model first, because db_loesche works on the loaded object. If reading fails, meldung
// stays empty and Slot_Delete stops without a message; a failed deletion returns the database's
// error text.
bool CListeAlterungsModelle::loesche_modell(int id, QString& meldung)
{
    meldung.clear();
    if (!fvorlage->db_lese(id, true)) return false;
    if (fvorlage->db_loesche()) return true;
    meldung = tr("Das Objekt konnte in der Datenbank nicht gelöscht werden!\n%1").arg(fvorlage->ffehlertext);
    return false;
}

void CListeAlterungsModelle::zeige_modell(int id)
{
    // The editor stays open in a window of its own after this method returns, so it is created
    // with new; if the model can't be loaded it is deleted at once.
    auto* editor = new CNewAlterungsModell(gib_hauptwidget(), CQString(), false);
    if (!editor->lade_modell(id, false)) {
        delete editor;
        return;
    }
    editor->setze_anzeigemodus();
    editor->zeige_im_mdi_fenster();
}

void CListeAlterungsModelle::bearbeite_modell(int id)
{
    CNewAlterungsModellDlg dialog(gib_hauptwidget(), CQString(), false);
    // No update signal is connected here: exec() returns when the dialog closes, and Slot_Edit
    // then refills the list through nach_bearbeiten.
    if (dialog.lade_modell(id, false)) dialog.exec();
}

void CListeAlterungsModelle::neues_modell(int id)
{
    CNewAlterungsModellDlg dialog(gib_hauptwidget(), CQString(), false);
    // Connected before the dialog runs, so that a signal sent while it is still open updates the
    // list behind it.
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    if (dialog.lade_modell(id, true)) dialog.exec();
}

void CListeAlterungsModelle::neues_modell_leer()
{
    CNewAlterungsModellDlg dialog(gib_hauptwidget(), CQString(), true);
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    dialog.exec();
}

// Opens each field in which the filter and the given key differ and leaves equal ones alone. With
// the filter on class 3, subclass 5 and a new model of class 3, subclass 7, the class stays 3 and
// the subclass becomes 999. An already open field stays open.
void CListeAlterungsModelle::erweitere_schluessel(const CBasisMengeKey& aschluessel)
{
    CBasisMengeKey& k = fvorlage->fschluessel;
    CSchluessel& n = k.fnetzschluessel;
    const CSchluessel& a = aschluessel.fnetzschluessel;
    if (n.evunummer != a.evunummer) n.evunummer.clear();
    if (n.netz_nr != a.netz_nr) n.netz_nr.clear();
    if (n.spgruppe != a.spgruppe) n.spgruppe = static_cast<ESpannungsgruppe>(fspannungsebene ? 999 : 20);
    if (n.sternpunkt != a.sternpunkt) n.sternpunkt = static_cast<ESternpunkt>(ALLE);
    if (k.fclass != aschluessel.fclass) k.fclass = ALLE;
    if (k.fsubclass != aschluessel.fsubclass) k.fsubclass = ALLE;
    if (k.ftyp1 != aschluessel.ftyp1) k.ftyp1 = ALLE;
    if (k.ftyp2 != aschluessel.ftyp2) k.ftyp2 = ALLE;
}

void CListeAlterungsModelle::verbinde_csv()
{
    connect(form->pushSpeichernCSV, SIGNAL(clicked()), this, SLOT(Slot_CSV()));
}

CQString CListeAlterungsModelle::schreibe_csv(const QString& datei)
{
    // One type per column, all text except the ID in column 0. The vector has to be as long as the
    // heading list, which setze_spalten has filled by then.
    std::vector<int> typen(static_cast<size_t>(fspalten.size()), estring);
    typen[0] = eint;
    setze_wartecursor(true);
    const CQString fehler = CTable::speichere_csv(ftabelle, CQString(datei), typen, 3);
    // speichere_csv returns its error as text, so the cursor is reset on this path for success and
    // failure alike.
    setze_wartecursor(false);
    return fehler;
}

void CListeAlterungsModelle::Slot_CSV()
{
    const CQString schluessel(QStringLiteral("/Privat/AssetSimulation/Ausgabeverzeichnis"));
    CQStringSteuer* variable = gib_qstring_steuer(schluessel);
    // Without the control variable the file dialog can't be opened, so the problem is logged and
    // nothing is written.
    if (!variable) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Interner Fehler: Steuervariable '%1' nicht definiert !!").arg(schluessel)));
        return;
    }
    const QString datei = CFileDialog::waehle_datei(this, variable, tr("CSV-Datei"), tr("Alterungsmodell"),
                                                    QStringLiteral(".csv"),
                                                    tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    // An empty name means that no file was chosen, which ends the export without a message.
    if (datei.isEmpty()) return;
    const CQString fehler = schreibe_csv(datei);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}
