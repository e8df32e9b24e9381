#include "evaluations/cawauswahlliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>

#include <memory>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("AwAuswahlListe", text); }

}  // namespace

CAwAuswahlliste::CAwAuswahlliste(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl)
    : CDialog(parent, name, fl)
{
    setModal(modal);
    setObjectName(name.isEmpty() ? QStringLiteral("AwAuswahlListe") : QString(name));
    resize(415, 294);
    setWindowTitle(tr_form("Auswahl"));

    flayout = new QGridLayout(this);
    flayout->setSpacing(gib_layout_abstand());
    flayout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    ftabelle = new CQTableView(this, 0);
    ftabelle->setObjectName(QStringLiteral("tabelle"));
    flayout->addWidget(ftabelle, 0, 0, 1, 4);

    AbbruchButton = new QPushButton(tr_form("Abbruch"), this);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    DruckenButton = new QPushButton(tr_form("Drucken"), this);
    DruckenButton->setObjectName(QStringLiteral("DruckenButton"));
    OkButton = new QPushButton(tr_form("Übernehmen"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(false);
    flayout->addWidget(AbbruchButton, 1, 0);
    flayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    flayout->addWidget(DruckenButton, 1, 2);
    flayout->addWidget(OkButton, 1, 3);
    AbbruchButton->hide();
    DruckenButton->hide();
    OkButton->hide();

    fmodell = new QStandardItemModel(0, 1, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fmodell);
    ftabelle->setze_modelle(fmodell, fproxy);
    fspaltenbreiten.append(-1);
    fspaltenkoepfe.append(CQString(tr("Datenspalte")));

    connect(ftabelle, &QAbstractItemView::clicked, this, &CAwAuswahlliste::tabrowSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CAwAuswahlliste::AbbruchSlot);
    connect(OkButton, &QPushButton::clicked, this, &CAwAuswahlliste::OkSlot);
    connect(DruckenButton, &QPushButton::clicked, this, &CAwAuswahlliste::DruckenSlot);
    auto* kopieren = new QShortcut(QKeySequence(tr("Ctrl+C", "Copy")), ftabelle);
    connect(kopieren, &QShortcut::activated, this, &CAwAuswahlliste::Slot_fcopy);
}

CAwAuswahlliste::~CAwAuswahlliste() = default;

void CAwAuswahlliste::setze_spalte(int spalte, const CQString& kopf, int breite)
{
    if (spalte >= 0 && spalte < fspaltenanzahl && spalte < fspaltenkoepfe.size()) {
        fspaltenkoepfe[spalte] = kopf;
        fspaltenbreiten[spalte] = breite;
        return;
    }
    // A column at or past the end is appended and counted, so it reaches the table.
    fspaltenkoepfe.append(kopf);
    fspaltenbreiten.append(breite);
    ++fspaltenanzahl;
}

void CAwAuswahlliste::neue_spalte(const CQString& kopf)
{
    fspaltenkoepfe.append(kopf);
    fspaltenbreiten.append(-1);
    ++fspaltenanzahl;
}

void CAwAuswahlliste::setze_ausrichtung(int, int) {}

void CAwAuswahlliste::baue_modell()
{
    fmodell_gebaut = true;
    auto* modell = new QStandardItemModel(0, 0, this);
    fproxy->setSourceModel(modell);
    ftabelle->setze_modelle(modell, fproxy);
    delete fmodell;
    fmodell = modell;
    // The table counts no columns yet: each one is appended with its header.
    for (int i = 0; i < fspaltenanzahl; ++i)
        ftabelle->fuege_spalte_an(i < fspaltenkoepfe.size() ? fspaltenkoepfe.at(i) : CQString(),
                                  i < fspaltenbreiten.size() ? fspaltenbreiten.at(i) : -1);
}

int CAwAuswahlliste::neue_zeile(const QList<QVariant>& werte, bool auswaehlen)
{
    if (!fmodell_gebaut)
        baue_modell();
    return ftabelle->fuege_zeile_an(werte, auswaehlen, false);
}

void CAwAuswahlliste::waehle_zeile(int zeile, bool auswahl_loeschen)
{
    fvorauswahl_zeile = zeile;
    ftabelle->waehle_zeile(zeile, auswahl_loeschen);
}

QVariant CAwAuswahlliste::gib_wert(int zeile, int spalte) const { return ftabelle->gib_zellwert(zeile, spalte); }

QVariant CAwAuswahlliste::gib_auswahl_wert(int spalte) const
{
    if (!fgeklickt.isValid())
        return QVariant();
    return gib_wert(fgeklickt.row(), spalte);
}

void CAwAuswahlliste::setze_sortierspalte(int spalte)
{
    if (fsortierspalte < 0)
        return;
    fsortierspalte = spalte;
    ftabelle->setze_sortierindikator(spalte);
}

void CAwAuswahlliste::sortierung_aus()
{
    fsortierspalte = -1;
    ftabelle->setSortingEnabled(false);
}

int CAwAuswahlliste::gib_spaltenanzahl() const { return fmodell->columnCount(); }

void CAwAuswahlliste::setze_letzte_spalte_dehnen(bool an) { ftabelle->horizontalHeader()->setStretchLastSection(an); }

void CAwAuswahlliste::zeige_abbruchknopf() { AbbruchButton->show(); }

void CAwAuswahlliste::zeige_excel_knopf()
{
    DruckenButton->setText(tr("Speichern"));
    DruckenButton->setToolTip(tr("Tabelle als Excel speichern und Excel anzeigen"));
    DruckenButton->show();
}

void CAwAuswahlliste::setze_mehrfachauswahl(bool mit_ok)
{
    feinzelklick = false;
    AbbruchButton->show();
    if (mit_ok)
        OkButton->show();
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

int CAwAuswahlliste::exec()
{
    // A list without rows still shows its defined columns.
    if (!fmodell_gebaut)
        baue_modell();
    if (ftabelle->horizontalHeader()->isSortIndicatorShown() && fsortierspalte >= 0)
        ftabelle->setze_sortierindikator(fsortierspalte);
    if (fvorauswahl_zeile >= 0) {
        if (ftabelle->selectionModel())
            ftabelle->selectionModel()->clearSelection();
        ftabelle->setze_vorauswahl(0, fvorauswahl_zeile);
    }
    ftabelle->setze_spaltenbreiten();
    return CDialog::exec();
}

QList<int> CAwAuswahlliste::gewaehlte_zeilen() const
{
    QList<int> zeilen;
    const QItemSelectionModel* auswahl = ftabelle->selectionModel();
    if (!auswahl)
        return zeilen;
    QSet<int> markiert;
    for (const QModelIndex& index : auswahl->selectedIndexes())
        markiert.insert(index.row());
    for (int r = 0; r < fproxy->rowCount(); ++r)
        if (markiert.contains(r))
            zeilen.append(r);
    return zeilen;
}

void CAwAuswahlliste::tabrowSelected(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    fgeklickt = index;
    if (!feinzelklick) {
        const int anzahl = gewaehlte_zeilen().size();
        if (fmax_markierungen != -1 && anzahl > fmax_markierungen) {
            QMessageBox box(QMessageBox::Information, tr("Auswahl"),
                            tr("Nicht mehr als %1 Elemente markierbar!").arg(fmax_markierungen), QMessageBox::NoButton,
                            this);
            box.addButton(tr("Ok"), QMessageBox::AcceptRole);
            box.exec();
            ftabelle->clearSelection();
        }
        return;
    }
    if (!fuebernahme_bei_klick)
        return;
    fauswahl.clear();
    const QList<int> zeilen = gewaehlte_zeilen();
    if (!zeilen.isEmpty())
        fauswahl.append(zeilen.first());
    done(1);
}

// Cancel ends with 0: a caller that checks the result must not take it for
// a confirmed choice.
void CAwAuswahlliste::AbbruchSlot() { done(0); }

void CAwAuswahlliste::OkSlot()
{
    fauswahl.clear();
    for (const int r : gewaehlte_zeilen()) {
        if (fmax_markierungen != -1 && fauswahl.size() >= fmax_markierungen)
            break;
        fauswahl.append(r);
    }
    done(1);
}

void CAwAuswahlliste::DruckenSlot()
{
    const QString datei =
        QFileDialog::getSaveFileName(gib_hauptwidget(), tr("Dateiname zum Speichern der Excel-Liste vorgeben"),
                                     QStringLiteral("liste.xlsx"), tr("Excel Datei (*.xls *.xlsx)"));
    if (datei.isEmpty())
        return;
    schreibe_excel(CQString(datei));
}

void CAwAuswahlliste::schreibe_excel(const CQString& datei)
{
    QFile alt(datei);
    if (alt.exists() && !alt.remove()) {
        QMessageBox::critical(this, tr("Excel-Liste"),
                              tr("Datei %1 kann nicht gelöscht werden! ").arg(datei) + QLatin1Char('\n') +
                                  alt.errorString(),
                              QMessageBox::Ok);
        return;
    }
    auto excel = std::make_unique<CQExcel>(false, false, false);
    if (excel->hat_fehler()) {
        QMessageBox::critical(this, tr("Excel-Liste"),
                              tr("Fehler beim Verbinden mit Excel! ") + QLatin1Char('\n') +
                                  QString(excel->gib_fehlertext()));
        return;
    }
    if (!excel->erzeuge_exceltabelle(datei, CQString())) {
        QMessageBox::critical(this, gib_programmname(), tr("Fehler beim Öffnen der Datei %1").arg(datei));
        return;
    }
    const auto abbrechen = [&](const QString& text) {
        QMessageBox::critical(this, tr("Excel-Liste"),
                              QString(excel->gib_fehlertext()) + QLatin1Char('\n') + text.arg(datei));
        excel->schliessen(true, true);
    };
    if (!excel->neues_blatt(CQString("Tabelle"))) {
        abbrechen(tr("Fehler beim Erzeugen der Datei %1"));
        return;
    }
    for (const char* leer : {"LEER", "dummy"})
        if (excel->exist_blatt(CQString(leer)))
            excel->loesche_blatt(CQString(leer));
    if (!excel->setze_blatt(CQString("Tabelle"))) {
        abbrechen(tr("Fehler beim Erzeugen des Blattnamens von Datei %1"));
        return;
    }
    setze_wartecursor(true);
    zeige_statusmeldung(CQString(QCoreApplication::translate("QObject", "Datenausgabe nach Excel ...")), 99999999);
    for (int r = 0; r < fmodell->rowCount(); ++r)
        for (int c = 0; c < fmodell->columnCount(); ++c) {
            const QModelIndex quelle = fproxy->mapToSource(fproxy->index(r, c));
            // The workbook's string cell keeps a leading zero by itself.
            excel->setze_wert(r + 1, c + 1, CQString(quelle.data(Qt::DisplayRole).toString()));
        }
    const bool gespeichert = excel->abspeichen();
    setze_wartecursor(false);
    // A workbook that was not written is not reported as saved.
    if (!gespeichert) {
        abbrechen(tr("Fehler beim Erzeugen der Datei %1"));
        return;
    }
    excel->zeige_excel();
    if (!excel->schliessen(true, false)) {
        const QString text = excel->gib_fehlertext();
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        protokolliere_meldung(E_EINGABEFEHLER, nullptr, CQString("CAwAuswahlliste::DruckenSlot"), CQString(text));
        return;
    }
    protokolliere_meldung(E_INFO, nullptr, CQString("CAwAuswahlliste::DruckenSlot"),
                          CQString(tr("Exceldatei %1").arg(datei)));
}

void CAwAuswahlliste::Slot_fcopy() { ftabelle->kopiere_auswahl(false); }
