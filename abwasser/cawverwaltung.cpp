#include "abwasser/cawverwaltung.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/cawrechte.h"
#include "abwasser/cawverwaltung_wartung.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawschluessel.h"
#include "sektor/csektorverwaltung.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdialog.h"
#include "users/bvsetting/cprotokolltab.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/verwaltung_sperren.h"

#include <QCoreApplication>
#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CAWVerwaltung", text); }

// Column 2 holds the lock time as date and time.
const std::vector<std::pair<int, int>> kSpaltentypen = {{2, 16}};

void trace(const char* slot, const QString& text)
{
    qDebug().noquote() << QStringLiteral("%1:%2:").arg(QLatin1String(slot), text);
}

}  // namespace

CAWVerwaltung::CAWVerwaltung(QMainWindow* hauptfenster) : CBasisVerwaltung(hauptfenster)
{
    if (!fdialog)
        return;

    fseite = new CDialog(fspartentabs, CQString());
    fform = new Ui::AW_Wartung();
    fform->setupUi(fseite);
    fspartentabs->addTab(fseite, tr_v("Abwasser"));

    fform->listViewNetze->setze_rechtsklick_klickt(true);
    fform->listViewStoer->setze_rechtsklick_klickt(true);

    connect(fhaupttabs, &QTabWidget::currentChanged, this, &CAWVerwaltung::slotMainChanged);
    connect(fspartentabs, &QTabWidget::currentChanged, this, &CAWVerwaltung::slotWartungChanged);
    connect(fform->tab_subwartung, &QTabWidget::currentChanged, this, &CAWVerwaltung::slotSubWartungChanged);
    connect(fform->listViewNetze, &QAbstractItemView::clicked, this, &CAWVerwaltung::slot_tabrowSelected);
    connect(fform->listViewStoer, &QAbstractItemView::clicked, this, &CAWVerwaltung::slot_tabrowSelected);

    const char* netzkoepfe[] = {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Nummer"};
    for (const char* kopf : netzkoepfe)
        fform->listViewNetze->fuege_spalte_an(CQString(tr_v(kopf)), -1);
    fform->listViewNetze->setze_spaltenbreiten();
    const char* stoerkoepfe[] = {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Netznummer", "Nummer"};
    for (const char* kopf : stoerkoepfe)
        fform->listViewStoer->fuege_spalte_an(CQString(tr_v(kopf)), -1);
    fform->listViewStoer->setze_spaltenbreiten();

    const int position = fhaupttabs->indexOf(fdialog->gib_wartungsreiter());
    auto* rechte = new CAWRechte(fhaupttabs, CQString("netze"));
    frechte = rechte;
    rechte->hide();
    frechte_index = position;
    zeige_netzrechte(rechte, -1, CAWSchluessel());
    rechte->setze_netzverwaltung_schreibberechtigung(true);

    if (einstellung_ist_ja("/BV-DB/Protokollierung")) {
        fprotokoll = new CProtokollTab(fhaupttabs, CQString("protokoll"), true);
        const int index = fhaupttabs->insertTab(position, fprotokoll, tr_v("Protokoll"));
        fhaupttabs->setTabToolTip(index, tr_v("Anzeigen Protokoll"));
    }
}

CAWVerwaltung::~CAWVerwaltung() { delete fform; }

void CAWVerwaltung::slotMainChanged(int index)
{
    if (fhaupttabs)
        trace("slotMainChanged", fhaupttabs->tabText(index));
}

void CAWVerwaltung::slotWartungChanged(int index)
{
    if (!fform)
        return;
    trace("slotWartungChanged", fspartentabs->tabText(index));
    if (fspartentabs->widget(index) != fseite)
        return;
    if (!ist_aw_db_verbunden()) {
        fform->tl_lock_netz->setEnabled(false);
        fform->tl_lock_stoe->setEnabled(false);
        fform->anz_lock_netz->setText(QStringLiteral("-"));
        fform->anz_lock_stoe->setText(QStringLiteral("-"));
        return;
    }
    fform->tl_lock_netz->setEnabled(true);
    fform->tl_lock_stoe->setEnabled(true);
    fform->anz_lock_netz->setText(QStringLiteral("..."));
    fform->anz_lock_stoe->setText(QStringLiteral("..."));
    int netze = 0;
    int stoerungen = 0;
    if (CAWDataBase* db = gib_aw_datenbank()) {
        if (!db->CountLocksNetz(false, netze))
            netze = 0;
        if (!db->CountLocks(false, stoerungen))
            stoerungen = 0;
    }
    fform->anz_lock_netz->setText(QString::number(netze));
    fform->anz_lock_stoe->setText(QString::number(stoerungen));
}

void CAWVerwaltung::slotSubWartungChanged(int index)
{
    if (!fform)
        return;
    trace("slotSubWartungChanged", fform->tab_subwartung->tabText(index));
    aktuelle_tabelle = nullptr;
    QWidget* seite = fform->tab_subwartung->widget(index);
    if (seite == fform->tab_lock_netz)
        zeige_netzlocks();
    else if (seite == fform->tab_lock_stoe)
        zeige_stoerungslocks();
    else if (seite == fform->tab_daten)
        fform->tab_daten->setEnabled(ist_aw_db_verbunden());
}

void CAWVerwaltung::zeige_netzlocks()
{
    if (!fform)
        return;
    fform->listViewNetze->loesche_alle_zeilen();
    if (CAWDataBase* db = gib_aw_datenbank()) {
        fspalten = {qMakePair(2, 16)};
        db->ListLocksNetz(fform->listViewNetze, kSpaltentypen);
    }
}

void CAWVerwaltung::zeige_stoerungslocks()
{
    if (!fform)
        return;
    fform->listViewStoer->loesche_alle_zeilen();
    if (CAWDataBase* db = gib_aw_datenbank()) {
        fspalten = {qMakePair(2, 16)};
        db->ListLocksStoerung(fform->listViewStoer, kSpaltentypen);
    }
}

void CAWVerwaltung::slot_tabrowSelected(const QModelIndex& index)
{
    aktuelle_tabelle = nullptr;
    fart = QStringLiteral("???");
    if (!fform || !index.isValid())
        return;
    if (index.model() == fform->listViewNetze->model()) {
        aktuelle_tabelle = fform->listViewNetze;
        fart = tr_v("Netz");
    } else if (index.model() == fform->listViewStoer->model()) {
        aktuelle_tabelle = fform->listViewStoer;
        fart = tr_v("Störung");
    }
    CQTableView* tabelle = aktuelle_tabelle;
    if (!tabelle || !tabelle->ist_rechte_maustaste())
        return;
    zeige_sperrmenue(tabelle, fart, [this] { slot_deleteLock(); });
}

void CAWVerwaltung::slot_deleteLock()
{
    CQTableView* tabelle = aktuelle_tabelle;
    aktuelle_tabelle = nullptr;
    if (!tabelle || !fform)
        return;
    CAWDataBase* db = gib_aw_datenbank();
    const int zeile = gib_erste_gewaehlte_zeile(tabelle);
    // Another user's lock is removed only by an administrator.
    if (!db || zeile < 0 || !zevav_sperren::darf_verwalten())
        return;
    const QString id = tabelle->gib_zellwert(zeile, 0).toString();
    const QString anwender = tabelle->gib_zellwert(zeile, 1).toString();
    if (tabelle == fform->listViewNetze) {
        db->DeleteLocksNetz(false, CQString(id));
        CQCat::gib_instanz()->warn(CQString(tr_v("Lock Netz (ID=%2, gelockt von '%1') entfernt").arg(anwender, id)));
        zeige_netzlocks();
    } else {
        db->DeleteLocksStoerung(false, CQString(id));
        CQCat::gib_instanz()->warn(
            CQString(tr_v("Lock Störung (ID=%2, gelockt von '%1') entfernt").arg(anwender, id)));
        zeige_stoerungslocks();
    }
}
