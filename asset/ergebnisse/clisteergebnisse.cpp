/*
 * Fills a result table from the database and lets a row be opened or deleted. A change in the
 * filter widget arrives in filter_slot, which copies the chosen key into fobjekt and lets
 * fuelle_liste rebuild the table from scratch. Reading goes through one shared record, fergebnis,
 * which the database calls overwrite, so its content belongs to whatever was loaded last and not
 * to the selected row. Opening and deleting therefore take the ID from column 0 and look the
 * result up again.
 */
#include "asset/ergebnisse/clisteergebnisse.h"

#include "asset/asset_infobasen.h"
#include "asset/asset_listenhilfen.h"
#include "asset/cbasismengeobject.h"
#include "asset/cmengeobject.h"
#include "asset/csimuergebnis.h"
#include "asset/cspinbox.h"
#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/cassauswertungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/vdncodes.h"

#include "ui_filtermengeobject.h"
#include "ui_listealterungsmodelle.h"

#include <QCursor>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidgetItem>

namespace {

// In the class, component and type fields this value stands for "no restriction".
constexpr uint32_t kAlle = 999u;
// The voltage has this second value for "no restriction"; passt skips the voltage check for 20 as
// well as for 999.
constexpr int kSpannungAlle = 20;

// The variant keeps its type in the display role, and sorting compares by that type: an int 9
// comes before 10, while as text "10" would come before "9". The caller passes the new cell to
// setItem, which hands it to the table.
QTableWidgetItem* neues_feld(const QVariant& wert)
{
    auto* feld = new QTableWidgetItem();
    feld->setData(Qt::DisplayRole, wert);
    // Clears just the edit flag, so that cells stay selectable and clickable; the menu and both
    // actions depend on the selection.
    feld->setFlags(feld->flags() & ~Qt::ItemIsEditable);
    return feld;
}

void meldung(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, gib_programmname(), text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

// The catalogue is keyed by text, so the number is converted first. A null catalogue gives an
// empty cell text.
QString katalogtext(CDynInfoBasis* katalog, int code)
{
    return katalog ? QString(katalog->gib_langtext(CQString(QString::number(code)))) : QString();
}

// The filter's restriction of the equipment classes; 999 is none.
struct SFilterwerte {
    CQString evu;
    int spannung = 999;
    uint32_t klasse = kAlle;
    uint32_t komponente = kAlle;
    uint32_t typ1 = kAlle;
    uint32_t typ2 = kAlle;

    // Component and types are taken over only if a class is chosen and the object's matching fmit
    // flag is set; otherwise they stay at 999. With klasse 999, a leftover component 3 in the key
    // thus has no effect.
    explicit SFilterwerte(const CBasisMengeObject& objekt)
    {
        const CBasisMengeKey& k = objekt.fschluessel;
        evu = k.fnetzschluessel.evunummer;
        spannung = static_cast<int>(k.fnetzschluessel.spgruppe);
        klasse = k.fclass;
        if (klasse != kAlle) {
            if (objekt.fmit_subclass) komponente = k.fsubclass;
            if (objekt.fmit_typ1) typ1 = k.ftyp1;
            if (objekt.fmit_typ2) typ2 = k.ftyp2;
        }
    }

    // Compares from coarse to fine and stops at the first mismatch; an empty operator number
    // matches all operators. Example: a filter with klasse 5, komponente 999 and typ1 2 accepts a
    // key 5/7/2 and rejects 5/7/3.
    bool passt(const CBasisMengeKey& k) const
    {
        if (!evu.isEmpty() && k.fnetzschluessel.evunummer != evu) return false;
        if (spannung != kSpannungAlle && spannung != 999 && static_cast<int>(k.fnetzschluessel.spgruppe) != spannung)
            return false;
        // Without a class the finer fields have no meaning, so the key has passed once operator
        // and voltage fit.
        if (klasse == kAlle) return true;
        if (k.fclass != klasse) return false;
        if (komponente != kAlle && k.fsubclass != komponente) return false;
        if (typ1 != kAlle && k.ftyp1 != typ1) return false;
        if (typ2 != kAlle && k.ftyp2 != typ2) return false;
        return true;
    }
};

}  // namespace

// ---- the filter ----

CFilterErgebnisseWidget::CFilterErgebnisseWidget(QWidget* parent, const CQString& name,
                                                 const CBasisMengeObject& aobjekt, bool amodus)
    : CBasismengeFilter(parent, name, aobjekt, amodus)
{
    verberge_unbenutzte_filter();
    setze_alle_netzbetreiber();
}

CFilterErgebnisseWidget::~CFilterErgebnisseWidget() = default;

void CFilterErgebnisseWidget::verberge_unbenutzte_filter()
{
    form->checkLeer->hide();
    if (fjahrSpinBox) fjahrSpinBox->hide();
    form->fberichtsjahrLabel->hide();
    // The spacer would keep its gap after its neighbours are hidden. The cell may be empty or hold
    // a widget, so only a real spacer is taken out; removeItem gives up ownership, hence the
    // delete.
    if (QLayoutItem* platz = form->gridLayout->itemAtPosition(0, 3); platz && platz->spacerItem()) {
        form->gridLayout->removeItem(platz);
        delete platz;
    }
    form->fbaujahrLabel->hide();
    if (fbaujahrSpinBox) fbaujahrSpinBox->hide();
    if (QLayoutItem* platz = form->gridLayout->itemAtPosition(7, 3); platz && platz->spacerItem()) {
        form->gridLayout->removeItem(platz);
        delete platz;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{form->fstoerungLabel, form->cstoerungauswahl,
                                                      form->fkurznameLabel, form->nameEdit})
        w->hide();
}

// Ticks the "all" box exactly when the key names no operator. Signals are blocked meanwhile, so
// that this preset is not reported as a user's choice.
void CFilterErgebnisseWidget::setze_alle_netzbetreiber()
{
    blockiere_signale(true);
    form->checkAlle->setChecked(fobjekt.fschluessel.fnetzschluessel.evunummer.isEmpty());
    blockiere_signale(false);
}

// The argument 0 is the one mode on which CListeErgebnisse::filter_slot reloads the list.
void CFilterErgebnisseWidget::melde_auswahl_geaendert()
{
    if (!fblockiert) emit auswahl_geandert_signal(0);
}

// ---- the list ----

CListeErgebnisse::CListeErgebnisse(COVmisc* amisc, CVDNmisc* avdnmisc, QWidget* parent, const CQString& name)
    : CWidget(parent, name), fergebnis(std::make_unique<CSimuErgebnis>())
{
    // Null leaves the instance already set in place.
    if (amisc) COVmisc::setze_instanz(amisc);
    if (avdnmisc) CVDNmisc::setze_instanz(avdnmisc);
    // Closing deletes the widget, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    initialisiere_liste();
}

CListeErgebnisse::CListeErgebnisse(QWidget* parent, const CQString& name, const CBasisMengeKey& akey)
    : CWidget(parent, name), fergebnis(std::make_unique<CSimuErgebnis>()), fschluessel(akey)
{
    // Must be set before initialisiere_liste, which reads the flag to decide between the given key
    // and the preset from the last result.
    fschluessel_vorgegeben = true;
    initialisiere_liste();
}

// fobjekt is a plain object without a Qt parent, so it is deleted here by hand; filter and table
// are child widgets and go with this one.
CListeErgebnisse::~CListeErgebnisse()
{
    delete fobjekt;
    fobjekt = nullptr;
    // The member is cleared before the frame is closed, so that nothing running during close()
    // finds a frame that is going away.
    if (ffenster) {
        CQMdiSubWindow* fenster = ffenster;
        ffenster = nullptr;
        // The list is the sub-window's widget: take it out before closing.
        if (fenster->widget() == this) fenster->setWidget(nullptr);
        if (QMdiArea* bereich = fenster->mdiArea()) bereich->removeSubWindow(fenster);
        fenster->close();
    }
}

// blockSignals mutes only what this object itself emits; signals from the filter, the table and
// the buttons still reach the slots.
void CListeErgebnisse::setze_signale_gesperrt(bool an)
{
    blockSignals(an);
    fsignale_gesperrt = an;
}

// The order matters: filter and table must exist before the signals are connected, the header
// before the columns are counted, and all of it before the first fill at the end.
void CListeErgebnisse::initialisiere_liste()
{
    form = std::make_unique<Ui::ui_ListeAlterungsModelle>();
    form->setupUi(this);
    form->uebernehmenButton->hide();
    form->addButton->hide();
    form->removeButton->hide();
    form->ButtonRefresh->show();
    setWindowTitle(tr("Liste Ergebnisse"));
    setze_signale_gesperrt(true);
    // Read before the header is built, because it decides the number of columns: 16 for version 38
    // and 17 otherwise. The row writers test the same flag.
    fkundenversion38 = gib_ovmisc_kundenversion() == 38;

    fobjekt = new CBasisMengeObject();
    // The filter is built from fobjekt, so the given key has to be in it by then.
    if (fschluessel_vorgegeben) fobjekt->fschluessel = fschluessel;
    ffilter = new CFilterErgebnisseWidget(this, CQString("filter"), *fobjekt, true);
    form->PlatzhalterLayout->addWidget(ffilter, 0, 0, 1, 1);
    // The form's placeholder gives way to the real widget; the pointer is cleared so that no one
    // uses the deleted label. The form's table is replaced in the same manner below.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;

    ftabelle = new CTableWidget(this);
    form->gridLayout->addWidget(ftabelle, 3, 0, 1, 2);
    delete form->tableWidget;
    form->tableWidget = nullptr;

    // The order of the titles must match the order in which setze_objektspalten and then
    // setze_szenariospalten write their cells.
    fheader << tr("ID") << tr("Name") << tr("Netzbetreiber")
            << (fkundenversion38 ? tr("Spannungsebene") : tr("Spannungsgruppe")) << tr("Objekttyp") << tr("Komponente");
    if (fkundenversion38)
        fheader << tr("Typ");
    else
        fheader << tr("Typ1") << tr("Typ2");
    fheader << tr("Startzeit") << tr("berechnet von") << tr("Variante") << tr("Startjahr") << tr("Sim. Jahre")
            << tr("Kurve Alter") << tr("Option") << tr("Abbau Rückstau [Jahre]") << tr("Gesamtbudget [t€]");
    ftabelle->clear();
    ftabelle->setColumnCount(fheader.size());
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fheader);
    richte_mengentabelle_ein(ftabelle);

    connect(ffilter, &CBasismengeFilter::auswahl_geandert_signal, this, &CListeErgebnisse::filter_slot);
    connect(ftabelle, &CTableWidget::mouseRelease_signal, this, &CListeErgebnisse::SlotmouseReleaseEvent);
    // A single click is enough to open a result, despite the slot's name.
    connect(ftabelle, &QTableWidget::itemClicked, this, &CListeErgebnisse::SlotitemDoubleClicked);
    connect(form->ButtonRefresh, &QPushButton::clicked, this, [this]() { filter_slot(0); });

    // Presets the filter with the equipment set of the last result's simulation. If one of the two
    // reads fails, the filter keeps its initial state.
    if (!fschluessel_vorgegeben && fergebnis->db_lese_letzes()) {
        CSimulation simulation;
        if (simulation.db_lese(fergebnis->fsimulation_id)) ffilter->setze_objekt(simulation.fmengenobjekt, true);
    }
    setze_signale_gesperrt(false);
    // Blocked signals are dropped and not delivered later, so the first fill is called directly.
    filter_slot(0);
}

void CListeErgebnisse::zeige_im_mdi_fenster()
{
    // The frame is kept so that the destructor can detach from it and close it.
    ffenster = zeige_mengen_mdi_fenster(this, true);
    // A frame closed by the user goes first.
    connect(ffenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { ffenster = nullptr; });
}

void CListeErgebnisse::display1()
{
    hide();
    positioniere_fenster(this);
    show();
}

// Modes other than 0 are ignored. The key is replaced first, then the captions are renewed, and
// then the list is read again.
void CListeErgebnisse::filter_slot(int amode)
{
    if (amode != 0) return;
    fobjekt->fschluessel = ffilter->gib_objekt().fschluessel;
    fobjekt->setze_beschriftungen();
    fuelle_liste();
}

void CListeErgebnisse::fuelle_liste()
{
    ftabelle->clear();
    ftabelle->setRowCount(0);
    // clear() has removed the header texts too, so they are set again with each fill.
    ftabelle->setHorizontalHeaderLabels(fheader);
    // With sorting on, the table could move a row as soon as its first cell is set, and the
    // remaining cells would land in another row.
    ftabelle->setSortingEnabled(false);
    // On failure the list stays empty with its header, and sorting stays off until a later fill
    // succeeds.
    if (!fergebnis->db_initialisiere()) {
        meldung(QMessageBox::Critical, fergebnis->gib_fehlertext());
        return;
    }
    const SFilterwerte filter(*fobjekt);
    CSimuErgebnis& e = *fergebnis;
    for (int szenario : e.gib_scenarien()) {
        if (!e.db_gib_scenario(szenario)) continue;
        // -1 stands for the scenario's overall result. Its row is added without asking the filter.
        e.fsimulation_id = -1;
        if (e.db_gib_ergebnis()) {
            const int zeile = ftabelle->rowCount();
            ftabelle->insertRow(zeile);
            int spalte = 0;
            setze_objektspalten(zeile, nullptr, spalte);
            setze_szenariospalten(zeile, spalte);
        }
        CSimulation leser;
        for (int32_t id : leser.db_gib_simulationsobjekte(szenario)) {
            CSimulation simulation;
            if (!simulation.db_lese(id)) continue;
            // The key is known only after the simulation has been read; a simulation that does not
            // fit costs no further result queries.
            if (!filter.passt(simulation.fmengenobjekt.fschluessel)) continue;
            if (!e.db_hat_ergebnisse(-1, id)) continue;
            // Both row writers read from the shared record, so scenario and result are loaded
            // again right before the row is written.
            if (!e.db_gib_scenario(szenario) || !e.db_gib_ergebnis()) continue;
            const int zeile = ftabelle->rowCount();
            ftabelle->insertRow(zeile);
            int spalte = 0;
            setze_objektspalten(zeile, &simulation, spalte);
            setze_szenariospalten(zeile, spalte);
        }
    }
    ftabelle->resizeColumnsToContents();
    ftabelle->setSortingEnabled(true);
    // Column 0 holds the ID as an int, so the order is numeric.
    ftabelle->sortByColumn(0, Qt::AscendingOrder);
}

// Writes the left block and moves spalte on, so that setze_szenariospalten continues behind it:
// starting at 0 it ends at 7 for version 38 and at 8 otherwise.
void CListeErgebnisse::setze_objektspalten(int zeile, const CSimulation* simulation, int& spalte)
{
    auto text = [&](const QString& t) { ftabelle->setItem(zeile, spalte++, neues_feld(t)); };
    ftabelle->setItem(zeile, spalte++, neues_feld(static_cast<int>(fergebnis->fergebnis_id)));
    text(fergebnis->fname);
    // The overall result has no equipment set; the empty cells keep the columns after them
    // aligned.
    if (!simulation) {
        text(QString());
        text(QString());
        text(tr("Gesamtergebnis"));
        text(QString());
        text(QString());
        if (!fkundenversion38) text(QString());
        return;
    }
    CBasisMengeObject objekt(simulation->fmengenobjekt);
    const CSchluessel& n = objekt.fschluessel.fnetzschluessel;
    text(n.evunummer);
    text(gib_spannungsgruppe_text(n.spgruppe));
    text(objekt.gib_klassentext());
    text(objekt.gib_unterklassentext());
    text(objekt.gib_typ1text());
    if (!fkundenversion38) text(objekt.gib_typ2text());
}

void CListeErgebnisse::setze_szenariospalten(int zeile, int& spalte)
{
    const CSimuErgebnis& e = *fergebnis;
    auto text = [&](const QString& t) { ftabelle->setItem(zeile, spalte++, neues_feld(t)); };
    const QString ohne = QStringLiteral("--");
    text(QLocale::system().toString(e.ferstelldatum.gib_qdatetime().date(), QLocale::ShortFormat));
    text(e.fersteller);
    text(katalogtext(info_simu_erneuerungsstrategie, e.fstrategie));
    text(QString::number(e.fstartjahr));
    text(QString::number(e.fdauer));
    text(katalogtext(info_alterungskurve, e.falterungskurve));
    // Option, years and budget depend on the strategy, and "--" marks what does not apply.
    // Strategy 31 shows yes or no, "--" and the budget; 40 shows yes or no, the years and "--"; 20
    // shows "--" twice and then the budget.
    const bool mit_option = e.fstrategie == 31 || e.fstrategie == 32 || e.fstrategie == 40;
    text(mit_option ? (e.foption1 ? tr("ja") : tr("nein")) : ohne);
    text(e.fstrategie == 40 ? QString::number(e.fzeitfenster) : ohne);
    const bool mit_budget = e.fstrategie == 20 || e.fstrategie == 30 || e.fstrategie == 31 || e.fstrategie == 32;
    text(mit_budget ? QString::number(e.fbudget, 'g') : ohne);
}

std::vector<int> CListeErgebnisse::gewaehlte_zeilen() const { return gib_gewaehlte_zeilen(ftabelle); }

// Offers the evaluation for exactly one selected row, deletion for one or more. "Quit" has no slot
// and merely closes the menu. exec() waits for the choice, so the menu can live on the stack.
void CListeErgebnisse::SlotmouseReleaseEvent()
{
    const std::size_t anzahl = gewaehlte_zeilen().size();
    if (anzahl == 0) return;
    QMenu menue(this);
    if (anzahl == 1) menue.addAction(tr("Ergebnis auswerten"), this, &CListeErgebnisse::Slot_Zeige);
    menue.addAction(gib_icon_minicross(), anzahl > 1 ? tr("Löschen Ergebnisse") : tr("Löschen Ergebnis"), this,
                    &CListeErgebnisse::Slot_Delete);
    menue.addAction(tr("Quit"));
    menue.exec(QCursor::pos());
}

void CListeErgebnisse::SlotitemDoubleClicked(QTableWidgetItem*) { Slot_Zeige(); }

void CListeErgebnisse::Slot_Delete()
{
    const std::vector<int> zeilen = gewaehlte_zeilen();
    if (zeilen.empty()) return;
    const QString frage = zeilen.size() == 1 ? tr("Soll das Ergebnis wirklich gelöscht werden?")
                                             : tr("Sollen die %1 Ergebnisse wirklich gelöscht werden?").arg(zeilen.size());
    if (!frage_ja_nein(gib_hauptwidget(), frage, tr("Ja"), tr("Nein"))) return;

    // The IDs are collected before the first deletion; a row without an ID cell yields -1 and is
    // skipped.
    std::vector<int> ids;
    for (int z : zeilen) {
        QTableWidgetItem* feld = ftabelle->item(z, 0);
        ids.push_back(feld ? feld->text().toInt() : -1);
    }
    CSimuErgebnis& e = *fergebnis;
    for (int id : ids) {
        if (id < 0) continue;
        // Loads the result and with it the scenario and simulation numbers used below. An ID that
        // is no longer found is passed over without a message.
        if (!e.db_suche_ergebnis(id)) continue;
        e.db_gib_scenario(e.fszenario_id);
        // An overall result, with a negative simulation number, is deleted through its scenario,
        // another one by its own ID.
        const bool ok = e.fsimulation_id < 0 ? e.db_loesche(e.fszenario_id, -2) : e.db_loesche_ergebnis(id);
        if (!ok) {
            meldung(QMessageBox::Critical,
                    tr("Das Ergebnis konnte in der Datenbank nicht gelöscht werden!\n%1").arg(e.gib_fehlertext()));
            // Stops at the first failure; what was deleted before stays deleted, and the refill
            // below shows the current state.
            break;
        }
    }
    fuelle_liste();
}

// Opens one window per selected block, for its top row: a block of rows 3 to 5 opens row 3.
void CListeErgebnisse::Slot_Zeige()
{
    for (const QTableWidgetSelectionRange& bereich : ftabelle->selectedRanges()) {
        QTableWidgetItem* feld = ftabelle->item(bereich.topRow(), 0);
        const int id = feld ? feld->text().toInt() : -1;
        if (!fergebnis->db_suche_ergebnis(id)) continue;
        // Confirms that the loaded record is the wanted one before the scenario is added and the
        // window opened.
        if (id == fergebnis->fergebnis_id) {
            fergebnis->db_gib_scenario(fergebnis->fszenario_id);
            auto* fenster = new CAssAuswertungen(gib_hauptwidget(), CQString(), *fergebnis);
            fenster->zeige_fenster();
        } else {
            meldung(QMessageBox::Warning, tr("Ergebnisliste ist nicht mehr aktuell! (Refresh()"));
        }
    }
}
