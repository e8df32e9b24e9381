/*
 * Shows the simulation objects of one scenario in a table and edits the scenario's parameters next
 * to it, saving each change at once. fszenario holds the loaded scenario, while fsimulation is a
 * single working object that is refilled for whichever row is being listed, added, changed or
 * deleted. Loading runs from lade_szenario through liste_objekte to fuege_objektzeile_an and
 * setze_modellzellen, which also count the rows with an ageing model. That count, the cost model,
 * the duration, the strategy and the budget decide in pruefe_szenario whether the start button is
 * enabled. Values set by the code itself need blockiere_signale around them, otherwise the slots
 * would save them back.
 */
#include "asset/forms/clistesimulationsmodelle.h"

#include "ui_simulation.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_infobasen.h"
#include "asset/calterungsmodell.h"
#include "asset/ckostenmodell.h"
#include "asset/clistealterungsmodelle.h"
#include "asset/clistemengeobject.h"
#include "asset/cmengeobject.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/csimulation.h"
#include "asset/forms/calterbuttondelegate.h"
#include "asset/forms/clistescenarios.h"
#include "asset/forms/cneuscenario.h"
#include "asset/mengen_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "evaluations/chilfesystem.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cdialog.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/guihilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/vdncodes.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Name of the control variable that Slot_CSV passes to the file dialog. It has to be registered as
// a CQStringSteuer, otherwise no CSV file is written.
constexpr const char* AUSGABEVERZEICHNIS = "/Privat/AssetSimulation/Ausgabeverzeichnis";

// A modal dialog holding one widget in a grid without spacing or margins.
struct SAuswahldialog {
    // The content widget is created with the dialog as its parent and dies with it, so callers
    // read their selection while this object is still in scope.
    SAuswahldialog(QWidget* eltern, const QString& titel) : dialog(eltern, CQString(), true, Qt::WindowFlags())
    {
        dialog.setWindowTitle(titel);
        raster = new QGridLayout(&dialog);
        raster->setSpacing(0);
        raster->setContentsMargins(0, 0, 0, 0);
    }
    // The grid has the single cell 0,0, so this is meant to be called once per dialog and before
    // ausfuehren.
    void setze(QWidget* inhalt) { raster->addWidget(inhalt, 0, 0, 1, 1); }
    // Blocks in a nested event loop until the dialog closes. False stands for every way of leaving
    // it other than accepting.
    bool ausfuehren() { return dialog.exec() == QDialog::Accepted; }

    CDialog dialog;
    QGridLayout* raster = nullptr;
};

// Makes a read-only cell. The value stays a QVariant instead of being turned into text, so number
// columns sort by value, with 9 before 10. The caller owns the item until setItem hands it to the
// table.
QTableWidgetItem* fest(const QVariant& wert)
{
    auto* item = new QTableWidgetItem();
    item->setData(Qt::DisplayRole, wert);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

// Builds the form, replaces three designer widgets by the program's own ones, connects the slots
// and then opens the scenario that db_lese_letzes delivers. Because closing deletes the form, it
// has to be created with new. A null misc or vdnmisc leaves the current global instance as it is.
CListeSimulationsModelle::CListeSimulationsModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* eltern,
                                                   const CQString& name)
    : CWidget(eltern, name), form(std::make_unique<Ui::ui_Simulation>()), fmisc(misc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (misc) COVmisc::setze_instanz(misc);
    if (vdnmisc) CVDNmisc::setze_instanz(vdnmisc);
    form->setupUi(this);
    // The spin boxes are as wide as their largest value needs, the budget
    // also when it is written with the locale's group separators.
    for (QAbstractSpinBox* feld : std::initializer_list<QAbstractSpinBox*>{form->spinStart, form->spinDauer,
                                                                           form->spinZeitfenster, form->spinBudget})
        feld->setMinimumWidth(feld->sizeHint().width());
    {
        QDoubleSpinBox* budget = form->spinBudget;
        const QFontMetrics fm(budget->font());
        const int mehr = fm.horizontalAdvance(budget->locale().toString(budget->maximum(), 'f', budget->decimals())) -
                         fm.horizontalAdvance(budget->textFromValue(budget->maximum()));
        // Adds the width of the separators on top of the size hint. If the spin box already writes
        // them, the difference is zero and the width stays.
        if (mehr > 0) budget->setMinimumWidth(budget->minimumWidth() + mehr);
    }

    // Background of a model cell without an ageing model, in the colour of mandatory entries.
    // setze_modellzellen switches between this brush and the white one.
    fpinsel_fehlt = QBrush(gib_sv_farbe_pflichteintrag().gib_qcolor(), Qt::SolidPattern);
    fpinsel_gesetzt = QBrush(Qt::white, Qt::SolidPattern);
    fpositionieren = true;
    fstrategie = new CPopupAuswahl(this, CQString());
    fkurve = new CPopupAuswahl(this, CQString());
    // Comes after the creation of fstrategie, which is among the blocked objects, and stays on
    // until all connections are made.
    blockiere_signale(true);
    // Fixes the column layout for the life of the form: one type column when set, two otherwise.
    // It must be known before fspalten is built, and fuege_objektzeile_an relies on the same
    // value.
    fvariante38 = gib_ovmisc_kundenversion() == 38;
    // Owned through a raw pointer and freed in the destructor.
    fsimulation = new CSimulation();
    form->labelMonteCarlo->hide();
    form->addButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    form->addButton->setText(QString());
    form->removeButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/minus.png")));
    form->removeButton->setText(QString());

    ftabelle = new CTableWidget(this);
    form->gridLayout->addWidget(ftabelle, 0, 0, 1, 6);
    // The designer's table gives up its place to ftabelle. The pointer is set to null because the
    // generated form would otherwise keep a dangling address; both combo boxes further down are
    // treated the same way.
    delete form->tableWidget;
    form->tableWidget = nullptr;

    // The order must match the cell order in fuege_objektzeile_an. The model id and the model name
    // have to stay the last two columns, since the delegate and the CSV export count from the end.
    fspalten = QStringList{QStringLiteral("ID"), tr("Datenstand"), tr("Netzbetreiber"),
                           fvariante38 ? tr("Spannungsebene") : tr("Spannungsgruppe"), tr("Objekttyp"),
                           tr("Komponente")};
    if (fvariante38)
        fspalten << tr("Typ");
    else
        fspalten << tr("Typ1") << tr("Typ2");
    fspalten << tr("Alterungsmodell") << tr("Bezeichnung Alterungsmodell");
    ftabelle->clear();
    ftabelle->setColumnCount(fspalten.size());
    ftabelle->setRowCount(0);
    richte_mengentabelle_ein(ftabelle);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    ftabelle->setToolTip(QStringLiteral("Es können nur Mengengerüste hinzugefügt werden,\n") +
                         QStringLiteral("welche bei mindestens einem Baujahr eine relavante Anzahl > 0 haben.\n\n") +
                         QStringLiteral("Relevante Anzahlen sind Stück bzw. Längen bei Freileitungen/Kabeln.\n"));
    fdelegate = std::make_unique<CAlterButtonDelegate>();
    // The model id column is the last but one: index 8 of 10 columns, or index 7 of 9 with
    // fvariante38. The table does not take ownership of the delegate, so fdelegate keeps it alive.
    ftabelle->setItemDelegateForColumn(fspalten.size() - 2, fdelegate.get());

    form->pushSpeichern->hide();
    form->toolButtonUP->hide();
    form->toolButtonDOWN->hide();
    form->labelName->setText(QString());

    fstrategie->setze_infobasis(info_simu_erneuerungsstrategie);
    fstrategie->setze_beschreibung(CQString(tr("Auswahl Erneuerungsstrategie")));
    fstrategie->setze_eingabemodus(true);
    if (fstrategie->gib_edit()) fstrategie->gib_edit()->hide();
    form->gridLayout_3->addWidget(fstrategie, 0, 1, 1, 1);
    delete form->comboStrategie;
    form->comboStrategie = nullptr;

    fkurve->setze_infobasis(info_alterungskurve);
    fkurve->setze_beschreibung(CQString(tr("Auswahl Alterungskurve")));
    fkurve->setze_eingabemodus(true);
    if (fkurve->gib_edit()) fkurve->gib_edit()->hide();
    form->gridLayout_2->addWidget(fkurve, 0, 6, 1, 1);
    delete form->comboAlterkurve;
    form->comboAlterkurve = nullptr;

    connect(form->addButton, &QToolButton::clicked, this, &CListeSimulationsModelle::addobject_slot);
    connect(ftabelle, &CTableWidget::mouseRelease_signal, this, &CListeSimulationsModelle::SlotmouseReleaseEvent);
    connect(fdelegate.get(), &CAlterButtonDelegate::button_aktiviert, this,
            &CListeSimulationsModelle::SlotalterButton);
    connect(form->removeButton, &QToolButton::clicked, this, &CListeSimulationsModelle::Slot_Delete);
    connect(form->pushSpeichernCSV, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_CSV);
    connect(form->pushKosten, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_Kostenmodell);
    connect(form->pushLaden, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_Laden);
    connect(form->pushHilfe, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_Hilfe);
    connect(form->pushSpeichernUnter, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_SpeichernUnter);
    connect(form->pushDelete, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_DeleteScenario);
    connect(form->pushStart, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_Start);
    connect(form->pushAbbruch, &QPushButton::clicked, this, &CListeSimulationsModelle::Slot_Abbruch);
    connect(form->spinDauer, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CListeSimulationsModelle::Slot_simujahre);
    connect(form->spinZeitfenster, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CListeSimulationsModelle::Slot_zeitfenster);
    connect(form->checkBox, &QCheckBox::stateChanged, this, &CListeSimulationsModelle::Slot_option1);
    connect(form->spinBudget, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CListeSimulationsModelle::Slot_budget);
    connect(fstrategie, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CListeSimulationsModelle::Slot_strategie_geandert);
    connect(fkurve, &CPopupAuswahl::auswahl_geandert_signal, this, &CListeSimulationsModelle::Slot_kurve_geandert);
    blockiere_signale(false);

    // Runs after signals are released, since lade_szenario blocks and releases them itself.
    // Without a stored scenario the inputs stay disabled until one is loaded.
    if (fszenario.db_lese_letzes() && fszenario.fid >= 0)
        lade_szenario(fszenario.fid);
    else
        aktiviere_eingaben(false);
}

// The table is a child of the form and would normally be deleted by the QWidget destructor. That
// runs after the members are destroyed, so fdelegate would be gone before the table; hence the
// explicit delete.
CListeSimulationsModelle::~CListeSimulationsModelle()
{
    delete fsimulation;
    // The table goes before the delegate it uses.
    delete ftabelle;
    ftabelle = nullptr;
    if (fmdi_fenster) {
        // The member is cleared before close(), so nothing that runs while the frame closes can
        // reach the frame through it.
        CQMdiSubWindow* rahmen = fmdi_fenster;
        fmdi_fenster = nullptr;
        rahmen->close();
    }
}

// Puts the form into an MDI frame. When the frame goes first, the lambda clears the pointer, and
// the destructor then does not close a frame that is already on its way out. With this as context
// the connection ends with the form.
void CListeSimulationsModelle::zeige_fenster()
{
    fmdi_fenster = zeige_mengen_mdi_fenster(this, true);
    // The frame deletes the form with itself: forget it first.
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
}

// Blocks at two levels: Qt signals of the listed objects, and fsignale_blockiert, which the value
// slots test themselves. The check box is not in the list and depends on the flag alone. Calls do
// not nest: one call with false releases everything, however many calls with true came before.
void CListeSimulationsModelle::blockiere_signale(bool an)
{
    blockSignals(an);
    for (QObject* o : std::initializer_list<QObject*>{form->spinStart, form->spinDauer, form->pushKosten,
                                                      fstrategie, form->spinZeitfenster, form->spinBudget})
        if (o) o->blockSignals(an);
    fsignale_blockiert = an;
}

// Red rich text for the two hint labels. With status set it contains the word STATUS, which
// pruefe_szenario replaces by its message; otherwise it is the finished request to choose a cost
// model.
QString CListeSimulationsModelle::gib_hinweis_html(bool status) const
{
    const QString kopf = QStringLiteral("<html><head/><body><p><span style=\"color:#ff0000;\">");
    if (status) return kopf + QStringLiteral("STATUS</span></p></body></html>");
    return kopf + QStringLiteral("%1</span></p></body></html>").arg(tr("Bitte Kostenmodell auswählen"));
}

// Builds operator number, network number and model name, separated by blanks. An empty result
// means that the id is negative or the model could not be read, as db_lese returns an error text
// and an empty one stands for success. Callers use this as their test for a usable cost model.
QString CListeSimulationsModelle::gib_kostentext(int32_t id) const
{
    if (id < 0) return QString();
    CKostenModell modell;
    if (!modell.db_lese(id, false).isEmpty()) return QString();
    const CSchluessel& s = modell.fschluessel.fnetzschluessel;
    return s.evunummer + QLatin1Char(' ') + s.netz_nr + QLatin1Char(' ') + modell.gib_name();
}

// Makes the given scenario the current one. The fields are filled from fszenario with signals
// blocked, because the value slots would otherwise write every field back while the rest still
// shows the previous scenario.
void CListeSimulationsModelle::lade_szenario(int32_t id)
{
    fszenario.db_lese_objekt(id);
    // fsimulation has to know the scenario before the list is refilled, as new objects are created
    // under this id.
    fsimulation->setze_szenario_id(fszenario.fid);
    form->labelName->setText(fszenario.fname);
    blockiere_signale(true);
    const QString kosten = gib_kostentext(fszenario.fkostenmodell_id);
    form->labelKosten->setText(kosten.isEmpty() ? gib_hinweis_html(false) : kosten);
    fstrategie->setze_text(CQString(QString::number(fszenario.fstrategie)));
    fkurve->setze_text(CQString(QString::number(fszenario.falterungskurve)));
    form->spinStart->setValue(fszenario.fstartjahr);
    form->spinDauer->setValue(fszenario.fdauer);
    // The minimum is lowered first, since a spin box clamps values below it and a stored 0 would
    // be shown as something else.
    form->spinZeitfenster->setMinimum(0);
    form->spinZeitfenster->setValue(fszenario.fzeitfenster);
    form->checkBox->setChecked(fszenario.foption1);
    form->spinBudget->setValue(fszenario.fbudget);
    blockiere_signale(false);
    filter_slot(0);
}

// Mode 0 reloads the table; other modes do nothing.
void CListeSimulationsModelle::filter_slot(int ajmode)
{
    if (ajmode == 0) liste_objekte();
}

void CListeSimulationsModelle::Slot_liste_objekte(CBasisMengeKey aschluessel)
{
    (void)aschluessel;
    liste_objekte();
}

// Rebuilds the table from the database for the current scenario. Without a scenario it ends with
// an empty table and disabled inputs. Listing also writes: the start year is derived again from
// the first object and saved.
void CListeSimulationsModelle::liste_objekte()
{
    ftabelle->clear();
    ftabelle->setRowCount(0);
    // clear() removes the header labels together with the cells, so they are set again.
    ftabelle->setHorizontalHeaderLabels(fspalten);
    // The counter starts at zero because setze_modellzellen raises it again for every row with a
    // model.
    fszenario.fanzahl_modelle = 0;
    aktiviere_eingaben(fszenario.fid >= 0);
    if (fszenario.fid < 0) return;

    // With sorting on, a new row could move as soon as its first cell is set, and the following
    // cells would land in another row.
    ftabelle->setSortingEnabled(false);
    if (!fsimulation->db_pruefe()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), fsimulation->gib_fehler());
        return;
    }
    const CDBTabelle* tabelle = fsimulation->gib_tabelle();
    const CQString id_spalte = tabelle ? tabelle->gib_spaltenname(e_si_r_id) : CQString();
    // Column and table names come from the table description; the scenario id is bound to the
    // question mark. The ascending order decides which object counts as the first one below.
    const CQString sql = CQString(QStringLiteral("SELECT %1").arg(id_spalte)) +
                         CQString(QStringLiteral(" FROM %1").arg(fsimulation->gib_tabellenname())) +
                         CQString(QStringLiteral(" WHERE (%1=?)").arg(tabelle ? tabelle->gib_spaltenname(e_si_g_sid)
                                                                               : CQString())) +
                         CQString(QStringLiteral(" ORDER BY %1 ASC;").arg(id_spalte));
    CSqlFelder werte;
    werte.binde(fszenario.fid);
    // The ids are collected first and the query ends with the inner block, so no result set is
    // open while the objects are read one by one through fsimulation.
    std::vector<int32_t> ids;
    {
        CSqlAbfrage abfrage(sql, werte, fsimulation->gib_verbindung(), true);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, werte, funktion_klasse(), CQString("liste_objekte"),
                             fsimulation->gib_tabellenname());
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                   CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
            return;
        }
        while (abfrage.next()) {
            fsimulation->gib_verbindung()->protokolliere_sql_zeile(abfrage, 1, false);
            bool ok = false;
            const int id = abfrage.value(0).toInt(&ok);
            if (ok) ids.push_back(id);
        }
    }
    bool erstes = true;
    for (int32_t id : ids) {
        // An object that cannot be read gets no row, and the list goes on with the next id.
        if (!fsimulation->db_lese(id)) continue;
        if (erstes) {
            erstes = false;
            // The simulation begins in the year after the data: objects as of 2020 give the start
            // year 2021. The first readable object alone decides, whatever year the later ones
            // have.
            fszenario.fstartjahr = static_cast<int32_t>(fsimulation->fmengenobjekt.fschluessel.fnetzschluessel.jahr) + 1;
            fszenario.db_update();
            form->spinStart->blockSignals(true);
            form->spinStart->setValue(fszenario.fstartjahr);
            // Restores the state of the form instead of simply unblocking, so a surrounding
            // blockiere_signale(true) stays in force.
            form->spinStart->blockSignals(fsignale_blockiert);
        }
        fuege_objektzeile_an();
    }
    ftabelle->resizeColumnsToContents();
    ftabelle->setSortingEnabled(true);
    ftabelle->sortByColumn(0, Qt::AscendingOrder);
    aktiviere_eingaben(true);
}

// Appends the object currently held by fsimulation as a row, so that object must be loaded or
// created beforehand. Callers switch sorting off first, since the row number has to stay valid
// until the last cell is set.
void CListeSimulationsModelle::fuege_objektzeile_an()
{
    CMengeObject menge = fsimulation->fmengenobjekt;
    const CBasisMengeKey& k = menge.fschluessel;
    const int zeile = ftabelle->rowCount();
    ftabelle->insertRow(zeile);
    int spalte = 0;
    ftabelle->setItem(zeile, spalte++, fest(fsimulation->fid));
    ftabelle->setItem(zeile, spalte++, fest(k.fnetzschluessel.jahr));
    ftabelle->setItem(zeile, spalte++, fest(QString(k.fnetzschluessel.evunummer)));
    ftabelle->setItem(zeile, spalte++, fest(QString(gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe))));
    ftabelle->setItem(zeile, spalte++, fest(QString(menge.gib_klassentext())));
    ftabelle->setItem(zeile, spalte++, fest(QString(menge.gib_unterklassentext())));
    ftabelle->setItem(zeile, spalte++, fest(QString(menge.gib_typ1text())));
    if (!fvariante38) ftabelle->setItem(zeile, spalte++, fest(QString(menge.gib_typ2text())));
    // By now spalte is 8, or 7 with fvariante38, which is the model column. The new item tells
    // setze_modellzellen that the row has not been counted yet.
    setze_modellzellen(zeile, spalte, new QTableWidgetItem());
}

// Writes the model id and name of the object in fsimulation and keeps fanzahl_modelle in step. A
// passed item belongs to a new row and counts if it has a model. Without one the existing cell is
// updated and counts only on the change from none to some: from -1 to 7 adds one, from 7 to 9 adds
// nothing.
void CListeSimulationsModelle::setze_modellzellen(int zeile, int spalte, QTableWidgetItem* item)
{
    const int32_t id = fsimulation->falterungsmodell_id;
    if (item) {
        if (id >= 0) ++fszenario.fanzahl_modelle;
    } else {
        item = ftabelle->item(zeile, spalte);
        if (!item) {
            item = new QTableWidgetItem();
            if (id >= 0) ++fszenario.fanzahl_modelle;
        } else if (id >= 0 && item->data(Qt::EditRole).toInt() < 0) {
            ++fszenario.fanzahl_modelle;
        }
    }
    item->setData(Qt::DisplayRole, id);
    item->setToolTip(QString());
    QString name;
    if (id < 0) {
        item->setBackground(fpinsel_fehlt);
    } else {
        item->setBackground(fpinsel_gesetzt);
        CAlterungsModell modell;
        // If the model cannot be read, the id stays visible and the name cell stays empty.
        if (modell.db_lese(id, true)) name = modell.fname;
    }
    // The cell remains editable because the column's delegate works on it; the other cells come
    // from fest and are read-only.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // Sorting would move the row under the hands of the cell writes.
    const bool sortiert = ftabelle->isSortingEnabled();
    ftabelle->setSortingEnabled(false);
    // An item already in the table must not be set a second time, as Qt refuses items that a table
    // owns.
    if (ftabelle->item(zeile, spalte) != item) ftabelle->setItem(zeile, spalte, item);
    ftabelle->setItem(zeile, spalte + 1, fest(name));
    ftabelle->setSortingEnabled(sortiert);
    // The count may have changed, so the status line and the start button are evaluated again.
    aktiviere_eingaben(true);
}

// Sets the basic state of all inputs and lets pruefe_szenario adapt it to the strategy. The budget
// is shown and the time window and check box are hidden first, which undoes what the previous
// strategy had changed.
void CListeSimulationsModelle::aktiviere_eingaben(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*>{form->addButton, form->removeButton, form->spinDauer,
                                                      form->pushKosten, form->spinZeitfenster, form->spinBudget,
                                                      form->pushSpeichernUnter, form->pushDelete, form->label_6})
        w->setEnabled(an);
    fstrategie->setze_aktiv(an);
    // The start year follows from the objects and is never entered by hand here.
    form->spinStart->setEnabled(false);
    form->label_6->show();
    form->spinBudget->show();
    form->spinZeitfenster->hide();
    form->labelZeitfenster->hide();
    form->checkBox->hide();
    pruefe_szenario(an);
}

// Checks the conditions for a start one after the other; the first one that fails supplies the
// message and ends the checks. As a side effect it shows or hides the fields of the strategy, but
// only if objects, cost model and duration are in order. It does not reset fields of an earlier
// strategy, which is the task of aktiviere_eingaben.
bool CListeSimulationsModelle::pruefe_szenario(bool an)
{
    QString meldung;
    // With an false the add button tells whether the inputs are enabled. Called from
    // aktiviere_eingaben(false), which has just disabled it, the check fails without a message.
    bool ok = an ? true : form->addButton->isEnabled();
    if (ok) {
        // This counts rows with an ageing model, not rows: three objects without a model still
        // give zero.
        ok = fszenario.fanzahl_modelle > 0;
        if (!ok)
            meldung = tr("Das Szenario enthält keine Betriebsmittel");
        else
            ok = fszenario.fkostenmodell_id >= 0;
    }
    if (ok) {
        CKostenModell kosten;
        // An id alone is not enough, the model must also be readable. If the id is negative this
        // step is skipped and the message stays empty; the request to choose a model is then in
        // labelKosten.
        ok = kosten.db_lese(fszenario.fkostenmodell_id, true).isEmpty();
        if (!ok) meldung = tr("Kein Kostenmodell zugeordnet");
    }
    if (ok) {
        ok = fszenario.fdauer > 0;
        if (!ok) meldung = tr("Die Zahl der Simulationsjahre muss > 0 sein!");
    }
    if (ok) {
        bool budget = false;
        // Strategies 0, 10 and 40 work without a budget and hide it, while 20, 30, 31 and 32
        // require one above zero. The check box has two meanings, so its text and tool tip are set
        // together with the strategy.
        switch (fszenario.fstrategie) {
        case 0:
        case 10:
            form->label_6->setEnabled(false);
            form->label_6->hide();
            form->spinBudget->setEnabled(false);
            form->spinBudget->hide();
            break;
        case 20:
        case 30: budget = true; break;
        case 31:
        case 32:
            form->checkBox->show();
            form->checkBox->setText(tr("nur Nutzungsdauer überschritten"));
            form->checkBox->setToolTip(
                tr("Ja = Es werden nur Betriebsmittel erneuert, die ihr technisches Nutzungsende überschritten haben"));
            budget = true;
            break;
        case 40:
            form->label_6->setEnabled(false);
            form->label_6->hide();
            form->spinBudget->setEnabled(false);
            form->spinBudget->hide();
            form->checkBox->show();
            form->checkBox->setText(tr("1:1 Ersatz"));
            form->checkBox->setToolTip(tr("Ja = 1:1 Ersatz, Nein = Gleichverteilung +/- 15% um Nutzungsdauer"));
            form->spinZeitfenster->show();
            form->labelZeitfenster->show();
            form->labelZeitfenster->setText(tr("Abbau Rückstau [Jahre]"));
            break;
        // A code without a case here blocks the start, so a new strategy needs its own entry.
        default:
            ok = false;
            meldung = tr("Simulationsverfahren noch nicht verfügbar");
            break;
        }
        if (ok && budget && fszenario.fbudget <= 0) {
            ok = false;
            meldung = tr("Kein Budget angegeben");
        }
    }
    if (ok) {
        form->labelStatus->hide();
    } else {
        form->labelStatus->show();
        form->labelStatus->setText(gib_hinweis_html(true).replace(QStringLiteral("STATUS"), meldung));
    }
    form->pushStart->setEnabled(ok);
    return ok;
}

// Adds a quantity object chosen in a dialog to the scenario. The object is assigned, given its
// scenario and default ageing model and stored before the row is appended, because the row shows
// the id held by fsimulation.
void CListeSimulationsModelle::addobject_slot()
{
    SAuswahldialog auswahl(this, tr("Mengenobjekt übernehmen"));
    auto* liste = new CListeMengeObject(fmisc, CVDNmisc::gib_instanz(), &auswahl.dialog, CQString("assimenge"),
                                        gib_mengendatenbank(), true);
    auswahl.setze(liste);
    liste->liste_objekte(true);
    if (!auswahl.ausfuehren()) return;
    // The chosen object is handed over to this method, which frees it on every return. Null means
    // that nothing was selected.
    std::unique_ptr<CMengeObject> gewaehlt(liste->gib_ausgewaehltes_objekt());
    if (!gewaehlt) return;
    fsimulation->setze_mengenobjekt(*gewaehlt);
    fsimulation->setze_szenario_id(fszenario.fid);
    fsimulation->setze_default_alterungsmodell();
    fsimulation->db_create();
    const int32_t jahr = static_cast<int32_t>(gewaehlt->fschluessel.fnetzschluessel.jahr) + 1;
    // Here the start year is only raised: with a start of 2021, an object as of 2023 moves it to
    // 2024, whereas one as of 2018 leaves it alone.
    if (fszenario.fstartjahr < jahr) {
        fszenario.fstartjahr = jahr;
        fszenario.db_update();
        form->spinStart->blockSignals(true);
        form->spinStart->setValue(fszenario.fstartjahr);
        form->spinStart->blockSignals(fsignale_blockiert);
    }
    const bool sortiert = ftabelle->isSortingEnabled();
    ftabelle->setSortingEnabled(false);
    fuege_objektzeile_an();
    ftabelle->setSortingEnabled(sortiert);
}

// Adds up the rows of the selected ranges: rows 2 to 4 and row 7 give 3 + 1 = 4.
int CListeSimulationsModelle::anzahl_markiert() const
{
    int anzahl = 0;
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges()) anzahl += b.rowCount();
    return anzahl;
}

// No is both the default and the escape button, so Enter and Esc do not confirm a deletion. The
// comparison with ja makes anything but a click on Yes a refusal.
bool CListeSimulationsModelle::frage(const QString& text)
{
    CQMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// Opens the context menu at the mouse pointer when something is selected. The second entry has no
// slot and merely closes the menu.
void CListeSimulationsModelle::SlotmouseReleaseEvent()
{
    const int anzahl = anzahl_markiert();
    if (anzahl < 1) return;
    QMenu menue(this);
    QAction* loeschen = menue.addAction(gib_icon_minicross(), anzahl > 1 ? tr("Löschen Simulationsobjekte")
                                                                         : tr("Löschen Simulationsobjekt"));
    connect(loeschen, &QAction::triggered, this, &CListeSimulationsModelle::Slot_Delete);
    menue.addAction(tr("Quit"));
    menue.exec(QCursor::pos());
}

// Assigns another ageing model to the object behind the button. The object is loaded into
// fsimulation first and stays there during the dialog, so the chosen id is stored for exactly this
// object.
void CListeSimulationsModelle::SlotalterButton(CAlterButton* button)
{
    if (!button || !fsimulation->db_lese(button->fobjid)) return;
    CBasisMengeKey schluessel = fsimulation->fmengenobjekt.fschluessel;
    // Changes the local copy of the key that is passed to the model list; the stored object keeps
    // its own value.
    schluessel.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(1);
    // Row and column are copied before the dialog opens, so the button is no longer needed once
    // its event loop has run.
    const int zeile = button->fzeile;
    const int spalte = button->fspalte;
    SAuswahldialog auswahl(this, tr("Alterungsmodell auswählen"));
    auto* liste = new CListeAlterungsModelle(&auswahl.dialog, CQString("assialter"), schluessel);
    auswahl.setze(liste);
    if (!auswahl.ausfuehren()) return;
    const int32_t id = liste->gib_gewaehlte_id();
    if (id < 0) return;
    fsimulation->setze_alterungsmodell_id(id);
    fsimulation->db_update();
    setze_modellzellen(zeile, spalte);
}

// Deletes the selected objects after a confirmation that also mentions their results. The first
// object that cannot be read or deleted ends the loop; earlier deletions remain, and the table is
// reloaded in either case to show what is left.
void CListeSimulationsModelle::Slot_Delete()
{
    const int anzahl = anzahl_markiert();
    if (anzahl < 1) return;
    QString text = anzahl == 1 ? tr("Soll das Objekt wirklich gelöscht werden?")
                               : tr("Sollen die %1 Objekte wirklich gelöscht werden?").arg(anzahl);
    text += QStringLiteral("\n") + tr("ACHTUNG: Auch die Ergebnisse werden gelöscht !");
    if (!frage(text)) return;
    // The ids first: the table is not touched while deleting.
    std::vector<int> ids;
    for (const QTableWidgetSelectionRange& b : ftabelle->selectedRanges())
        for (int z = b.topRow(); z <= b.bottomRow(); ++z) {
            const QTableWidgetItem* item = ftabelle->item(z, 0);
            // A row without an id cell yields -1, which the loop below passes over.
            ids.push_back(item ? item->text().toInt() : -1);
        }
    for (int id : ids) {
        if (id < 0) continue;
        if (!fsimulation->db_lese(id)) break;
        if (!fsimulation->db_loesche(-1)) {
            CQMessageBox::critical(
                gib_hauptwidget(), gib_programmname(),
                CQString(tr("Das Objekt konnte in der Datenbank nicht gelöscht werden!\n%1").arg(fsimulation->gib_fehler())));
            break;
        }
    }
    liste_objekte();
}

// Exports the table as shown. The cast gives null for an unknown variable as well as for one of
// another type, and both end with a log entry. An empty file name means that no file was chosen.
void CListeSimulationsModelle::Slot_CSV()
{
    auto* variable = dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(AUSGABEVERZEICHNIS));
    if (!variable) {
        CQCat::gib_instanz()->error(
            CQString(tr("Interner Fehler: Steuervariable '%1' nicht definiert !!").arg(AUSGABEVERZEICHNIS)));
        return;
    }
    const QString datei = CFileDialog::waehle_datei(this, variable, tr("CSV-Datei"), fszenario.fname,
                                                    QStringLiteral(".csv"),
                                                    tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    // There must be one type per column: two numbers, then texts, then the model id as a number
    // and its name. Ten columns give six texts in the middle, nine columns give five.
    std::vector<int> typen = {eint, eint};
    for (int i = 2; i < fspalten.size() - 2; ++i) typen.push_back(estring);
    typen.push_back(eint);
    typen.push_back(estring);
    setze_wartecursor(true);
    const CQString fehler = CTable::speichere_csv(ftabelle, CQString(datei), typen, 3);
    setze_wartecursor(false);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}

// The choice is stored only if its text can be built, that is, if the model is readable. The label
// and the inputs are refreshed after a cancel too.
void CListeSimulationsModelle::Slot_Kostenmodell()
{
    SAuswahldialog auswahl(this, tr("Kostenmodell auswählen"));
    auto* liste = new CListeKostenModelle(&auswahl.dialog, CQString("assikosten"), CBasisMengeKey());
    auswahl.setze(liste);
    if (auswahl.ausfuehren()) {
        const int32_t id = liste->gib_gewaehlte_id();
        if (id >= 0 && !gib_kostentext(id).isEmpty()) {
            fszenario.fkostenmodell_id = id;
            fszenario.db_update();
        }
    }
    const QString kosten = gib_kostentext(fszenario.fkostenmodell_id);
    form->labelKosten->setText(kosten.isEmpty() ? gib_hinweis_html(false) : kosten);
    aktiviere_eingaben(fszenario.fid >= 0);
}

// Cancelling, or accepting without a row taken from the table, keeps the current scenario.
void CListeSimulationsModelle::Slot_Laden()
{
    SAuswahldialog auswahl(this, tr("Szenario auswählen"));
    auto* liste = new CListeScenarios(&auswahl.dialog, CQString("awszene"));
    auswahl.setze(liste);
    if (auswahl.ausfuehren() && liste->gib_id() >= 0) lade_szenario(liste->gib_id());
}

void CListeSimulationsModelle::Slot_Hilfe()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem_fuer(CQString("asset_simulation")))
        hilfe->hilfe_slot(CQString("simulation"));
}

// An empty name counts as a cancel. After the copy fszenario.fid is passed on again and the table
// reloaded, so fsimulation and the rows follow the scenario that fszenario now holds.
void CListeSimulationsModelle::Slot_SpeichernUnter()
{
    CNeuScenario dialog(this, CQString());
    dialog.setze_speichern_unter(fszenario.fname);
    if (dialog.exec() != QDialog::Accepted || dialog.gib_name().isEmpty()) return;
    if (!fszenario.speichern_unter(dialog.gib_name())) return;
    fsimulation->setze_szenario_id(fszenario.fid);
    form->labelName->setText(fszenario.fname);
    liste_objekte();
}

void CListeSimulationsModelle::Slot_DeleteScenario()
{
    const QString text = tr("Soll das Szenario wirklich gelöscht werden?") + QStringLiteral("\n") +
                         tr("ACHTUNG: Auch die Ergebnisse werden gelöscht !");
    if (!frage(text)) return;
    if (!fszenario.db_loesche())
        CQMessageBox::critical(
            gib_hauptwidget(), gib_programmname(),
            CQString(tr("Das Szenario konnte in der Datenbank nicht gelöscht werden!\n%1").arg(fszenario.fmeldung)));
    form->labelName->setText(QString());
    // With fid at -1 liste_objekte empties the table, disables the inputs and returns before any
    // query.
    fszenario.fid = -1;
    fsimulation->setze_szenario_id(-1);
    liste_objekte();
}

// The start button is already controlled by pruefe_szenario; object count and duration are tested
// once more here, and a signal tone replaces the start if one of them is zero.
void CListeSimulationsModelle::Slot_Start()
{
    if (fszenario.fanzahl_modelle <= 0 || fszenario.fdauer <= 0) {
        signalton();
        return;
    }
    fszenario.starte_simulation();
}

void CListeSimulationsModelle::Slot_Abbruch() { close(); }

void CListeSimulationsModelle::Slot_startjahr(int aval)
{
    if (fsignale_blockiert) return;
    fszenario.fstartjahr = aval;
    fszenario.db_update();
}

// Like the other value slots, this returns while values are set by the code, and otherwise saves
// at once and checks again. A duration of 0 is saved too, but it disables the start.
void CListeSimulationsModelle::Slot_simujahre(int wert)
{
    if (fsignale_blockiert) return;
    fszenario.fdauer = wert;
    fszenario.db_update();
    pruefe_szenario(true);
}

void CListeSimulationsModelle::Slot_zeitfenster(int wert)
{
    if (fsignale_blockiert) return;
    fszenario.fzeitfenster = wert;
    fszenario.db_update();
    pruefe_szenario(true);
}

// Receives the Qt check state, where any value other than 0 counts as set.
void CListeSimulationsModelle::Slot_option1(int wert)
{
    if (fsignale_blockiert) return;
    fszenario.foption1 = wert != 0;
    fszenario.db_update();
    pruefe_szenario(true);
}

void CListeSimulationsModelle::Slot_budget(double wert)
{
    if (fsignale_blockiert) return;
    fszenario.fbudget = wert;
    fszenario.db_update();
    pruefe_szenario(true);
}

// Text that is not a decimal number becomes strategy 0. It goes through aktiviere_eingaben rather
// than pruefe_szenario alone: after a change from 40 to 20 the hidden budget field has to come
// back.
void CListeSimulationsModelle::Slot_strategie_geandert(CPopupAuswahl* apop)
{
    if (!apop) return;
    bool ok = false;
    const int code = QString(apop->gib_text()).toInt(&ok, 10);
    fszenario.fstrategie = ok ? code : 0;
    fszenario.db_update();
    aktiviere_eingaben(true);
}

// The curve code is read like the strategy, with 0 for unreadable text. It plays no part in the
// start conditions.
void CListeSimulationsModelle::Slot_kurve_geandert(CPopupAuswahl* apop)
{
    if (!apop) return;
    bool ok = false;
    const int code = QString(apop->gib_text()).toInt(&ok, 10);
    fszenario.falterungskurve = ok ? code : 0;
    fszenario.db_update();
    aktiviere_eingaben(true);
}

// Hides the form while positioniere_fenster works on it; the flag passed is the inverse of
// fpositionieren.
void CListeSimulationsModelle::display1()
{
    hide();
    positioniere_fenster(this, !fpositionieren);
}
