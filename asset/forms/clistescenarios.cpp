/*
 * Shows the stored scenarios in a table and lets the user add, delete or accept them. A single
 * Cszenario, fszenario, serves as both database access and record buffer: listing, creating,
 * deleting and accepting all work through its fields, so it holds whatever record was handled
 * last. Adding and deleting end by reading the whole list again, which keeps the table in line
 * with the database. Accepting loads the chosen scenario into fszenario and then closes the
 * surrounding dialog.
 */
#include "asset/forms/clistescenarios.h"

#include "asset/asset_listenhilfen.h"
#include "asset/cmengeobject.h"
#include "asset/mengen_fensterhilfen.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/forms/cneuscenario.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/gui/ctablewidget.h"

#include "ui_listealterungsmodelle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidgetItem>

#include <set>

namespace {

void kritisch(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

QTableWidgetItem* neues_feld(const QVariant& wert)
{
    auto* feld = new QTableWidgetItem();
    // The value keeps its type, so a column of ids sorts as numbers: 2 comes before 10, whereas as
    // text "10" would come before "2".
    feld->setData(Qt::DisplayRole, wert);
    feld->setFlags(feld->flags() & ~Qt::ItemIsEditable);
    return feld;
}

}  // namespace

CListeScenarios::CListeScenarios(QWidget* parent, const CQString& name)
    : CWidget(parent, name),
      form(std::make_unique<Ui::ui_ListeAlterungsModelle>()),
      fparent(parent),
      fszenario(std::make_unique<Cszenario>())
{
    form->setupUi(this);
    blockiere_signale(true);
    form->labelFilter->hide();
    form->ButtonRefresh->hide();
    form->labelListe->hide();
    // The CSV button has nothing to save here.
    form->pushSpeichernCSV->hide();
    // The form's placeholder and table make way for the CTableWidget created below. The pointers
    // are nulled so that the form does not keep addresses of deleted widgets.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;
    delete form->tableWidget;
    form->tableWidget = nullptr;

    form->addButton->setText(QString());
    form->addButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    form->addButton->setToolTip(tr("neues Szenario hinzufügen"));
    form->removeButton->setText(QString());
    form->removeButton->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/minus.png")));
    form->removeButton->setToolTip(tr("markierte(s) Szenario/ien löschen"));
    form->uebernehmenButton->setText(tr("Szenario übernehmen"));
    form->uebernehmenButton->setToolTip(tr("Markiertes Szenario übernehmen und Auswahl benden"));
    connect(form->addButton, &QPushButton::clicked, this, &CListeScenarios::addobject_slot);
    connect(form->removeButton, &QPushButton::clicked, this, &CListeScenarios::Slot_Delete);
    connect(form->uebernehmenButton, &QPushButton::clicked, this, &CListeScenarios::Slot_Accept);

    ftabelle = new CTableWidget(this);
    form->gridLayout->addWidget(ftabelle, 3, 0, 1, 2);
    fheader << tr("ID") << tr("Bearbeiter") << tr("Änderungsdatum") << tr("Name Szenario");
    ftabelle->setColumnCount(fheader.size());
    ftabelle->setHorizontalHeaderLabels(fheader);
    richte_mengentabelle_ein(ftabelle);
    blockiere_signale(false);
    // The first listing comes last because it needs the table and the header texts.
    filter_slot(0);
}

CListeScenarios::~CListeScenarios() = default;

void CListeScenarios::blockiere_signale(bool an)
{
    // This silences only signals emitted by this widget itself; its buttons and table go on
    // sending theirs.
    blockSignals(an);
    fsignale_blockiert = an;
}

void CListeScenarios::filter_slot(int ajmode)
{
    if (ajmode == 0) liste_objekte();
}

void CListeScenarios::liste_objekte()
{
    // clear() removes the header texts as well, so they are set again from fheader.
    ftabelle->clear();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fheader);
    // With sorting on, setting a cell in the sort column could move the row at once, and the
    // remaining cells would land in a different row.
    ftabelle->setSortingEnabled(false);
    // The table is already empty here, so a failed check or query leaves no outdated rows on
    // display.
    if (!fszenario->db_pruefe()) {
        kritisch(fszenario->fmeldung);
        return;
    }
    const CQString sql = fszenario->gib_select() + CQString(";");
    CSqlAbfrage abfrage(sql, fszenario->fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, Cszenario::klassen_id(), CQString("liste_objekte"), fszenario->ftabellenname);
        kritisch(QCoreApplication::translate("", "Fehler beim Zugriff auf Scenarien !"));
        return;
    }
    while (abfrage.next()) {
        fszenario->fverbindung->protokolliere_sql_zeile(abfrage, 8, false);
        // lese_zeile fills the fields of fszenario from which the cells below are made; a record
        // it refuses is left out and the listing goes on.
        if (!fszenario->lese_zeile(abfrage)) continue;
        const int zeile = ftabelle->rowCount();
        ftabelle->insertRow(zeile);
        ftabelle->setItem(zeile, 0, neues_feld(static_cast<int>(fszenario->fid)));
        ftabelle->setItem(zeile, 1, neues_feld(QString(fszenario->fbearbeiter)));
        ftabelle->setItem(zeile, 2, neues_feld(fszenario->fbearbeitdatum.gib_qdatetime()));
        ftabelle->setItem(zeile, 3, neues_feld(QString(fszenario->fname)));
    }
    ftabelle->resizeColumnsToContents();
    ftabelle->setSortingEnabled(true);
    // Each refresh returns to ascending ids, whatever column the user had sorted by.
    ftabelle->sortByColumn(0, Qt::AscendingOrder);
}

std::vector<int> CListeScenarios::gewaehlte_zeilen() const { return gib_gewaehlte_zeilen(ftabelle); }

void CListeScenarios::addobject_slot()
{
    CNeuScenario dialog(this, CQString());
    if (dialog.exec() != QDialog::Accepted) return;
    const CQString name = dialog.gib_name();
    if (name.isEmpty()) return;
    // The dialog has warned about a name in use already.
    if (fszenario->db_finde(name)) return;
    // fszenario may still carry the id of a record read earlier, for instance the last one listed;
    // -1 stands for no record, as in the checks on fid below.
    fszenario->fid = -1;
    fszenario->fname = name;
    if (!fszenario->db_create()) {
        // Nothing was stored: no simulation objects for it.
        kritisch(tr("Das Szenario konnte in der Datenbank nicht angelegt werden!") + QLatin1Char('\n') +
                 fszenario->fmeldung);
        liste_objekte();
        return;
    }
    if (dialog.gib_vorbelegen()) {
        CMengeObject menge;
        // The set holds each key once, so three quantity objects for this operator and year lead
        // to three simulations, and an empty set leaves the scenario without any.
        const std::set<CBasisMengeKey> schluessel =
            menge.gib_objekte(dialog.gib_netzbetreiber(), static_cast<unsigned int>(dialog.gib_erfassungsjahr()));
        for (const CBasisMengeKey& key : schluessel) {
            CMengeObject objekt;
            objekt.fschluessel = key;
            CSimulation simulation;
            // This needs the id that fszenario has after db_create, so the scenario must be stored
            // before its simulations.
            simulation.setze_szenario_id(fszenario->fid);
            simulation.setze_mengenobjekt(objekt);
            simulation.setze_default_alterungsmodell();
            simulation.db_create();
        }
    }
    liste_objekte();
}

void CListeScenarios::Slot_Accept()
{
    if (gewaehlte_zeilen().empty()) return;
    // Only one scenario is accepted: the top row of the first range with a usable id. If rows 2 to
    // 4 are marked as one range, row 2 is taken.
    for (const QTableWidgetSelectionRange& bereich : ftabelle->selectedRanges()) {
        QTableWidgetItem* feld = ftabelle->item(bereich.topRow(), 0);
        fid = feld ? feld->text().toInt() : -1;
        if (fid < 0) continue;
        // If loading fails, the dialog stays open and nothing is accepted.
        if (!fszenario->db_lese_objekt(fid)) return;
        // When the parent is not a dialog, the cast gives null and the scenario is merely loaded.
        if (auto* dialog = qobject_cast<QDialog*>(fparent)) dialog->accept();
        return;
    }
}

void CListeScenarios::Slot_Delete()
{
    const std::vector<int> zeilen = gewaehlte_zeilen();
    if (zeilen.empty()) return;
    QString frage;
    if (zeilen.size() == 1) {
        frage = tr("Soll das Szenario wirklich gelöscht werden?");
    } else {
        frage = tr("Sollen die %1 Szenarien").arg(zeilen.size()) + QLatin1Char('\n');
        // With several rows marked, the question names each scenario, so the user can check the
        // selection before confirming.
        for (int z : zeilen) {
            QTableWidgetItem* feld = ftabelle->item(z, 3);
            frage += QStringLiteral("- ") + (feld ? feld->text() : QString()) + QLatin1Char('\n');
        }
        frage += tr("wirklich gelöscht werden?");
    }
    frage += QLatin1Char('\n') + tr("ACHTUNG: Auch die Ergebnisse werden gelöscht !");
    if (!frage_ja_nein(gib_hauptwidget(), frage, tr("Ja"), tr("Nein"))) return;

    // The ids first: the table is not touched while deleting.
    std::vector<int> ids;
    for (int z : zeilen) {
        QTableWidgetItem* feld = ftabelle->item(z, 0);
        // A missing cell becomes -1, which the deletion loop skips.
        ids.push_back(feld ? feld->text().toInt() : -1);
    }
    for (int id : ids) {
        fid = id;
        if (fid < 0) continue;
        // db_loesche takes no id and works on the loaded record, so each scenario has to be read
        // first; one that cannot be read is passed over.
        if (!fszenario->db_lese_objekt(fid)) continue;
        if (!fszenario->db_loesche()) {
            kritisch(tr("Das Szenario konnte in der Datenbank nicht gelöscht werden!") + QLatin1Char('\n') +
                     fszenario->fmeldung);
            // Deletions made before the failure stand. With ids 4, 7 and 9 and a failure at 7, 4
            // is gone and 9 is not tried.
            break;
        }
    }
    // Runs after a break too, so the table shows which scenarios are really left.
    liste_objekte();
}
