/*
 * Adds a sector's maintenance page to the tabs of the administration dialog, where locks are
 * counted, listed and removed. Tab changes drive it: selecting the page counts the locks,
 * selecting a lock tab reloads its list. A right click notes the table in fgewaehlte_tabelle and
 * opens the menu, whose action ends in slot_deleteLock; that takes the noted table, has the lock
 * removed and reloads the list. The database work is left to zaehle_sperren, liste_sperren and
 * loesche_sperre; in the last two, true as first argument means networks and false events.
 */
#include "sektor/csektorwartung.h"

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
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTabWidget>

namespace {

// Column 2 holds the lock time as date and time.
constexpr int kDatumZeit = 16;
// Pairs of column number and type, handed to liste_sperren for both lists; column 2 is "Lockdatum"
// in the headings set by the constructor.
const std::vector<std::pair<int, int>> kSpaltentypen = {{2, kDatumZeit}};

void trace(const char* slot, const QString& text)
{
    qDebug().noquote() << QStringLiteral("%1:%2:").arg(QLatin1String(slot), text);
}

QLabel* kopflabel(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->setWordWrap(false);
    return l;
}

}  // namespace

void Ui_SektorWartung::setupUi(QDialog* form, const char* formname, int reiter)
{
    // Set first because retranslateUi, called below, uses it as translation context.
    fkontext = formname;
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(formname));
    form->resize(581, 396);
    gridLayout = baue_sektor_gitter(form, "gridLayout");

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    tl_lock_netz = kopflabel(form, "tl_lock_netz");
    anz_lock_netz = kopflabel(form, "anz_lock_netz");
    tl_lock_stoe = kopflabel(form, "tl_lock_stoe");
    anz_lock_stoe = kopflabel(form, "anz_lock_stoe");
    gridLayout1->addWidget(tl_lock_netz, 0, 0);
    gridLayout1->addWidget(anz_lock_netz, 0, 1);
    gridLayout1->addWidget(tl_lock_stoe, 1, 0);
    gridLayout1->addWidget(anz_lock_stoe, 1, 1);
    gridLayout->addLayout(gridLayout1, 0, 0);
    gridLayout->addItem(new QSpacerItem(331, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    tab_subwartung = new QTabWidget(form);
    tab_subwartung->setObjectName(QStringLiteral("tab_subwartung"));
    gridLayout->addWidget(tab_subwartung, 1, 0, 1, 2);

    // The page, grid, table and label members are assigned through reference parameters, so
    // setTabOrder and retranslateUi may only follow these calls.
    baue_sektor_sperrseite(tab_subwartung, tab_lock_netz, "tab_lock_netz", gridLayout2, "gridLayout2", listViewNetze,
                           "listViewNetze", textLabel1, "textLabel1");
    baue_sektor_sperrseite(tab_subwartung, tab_lock_stoe, "tab_lock_stoe", gridLayout3, "gridLayout3", listViewStoer,
                           "listViewStoer", textLabel1_3, "textLabel1_3");
    tab_daten = new QWidget();
    tab_daten->setObjectName(QStringLiteral("tab_daten"));
    gridLayout4 = baue_sektor_gitter(tab_daten, "gridLayout4");
    tab_subwartung->addTab(tab_daten, QString());

    QWidget::setTabOrder(tab_subwartung, listViewNetze);
    QWidget::setTabOrder(listViewNetze, listViewStoer);
    retranslateUi(form);
    // 0 opens the networks, every other value the events; the data tab cannot be the start. The
    // constructor connects the tab signals only later, so this does not fill a list.
    tab_subwartung->setCurrentWidget(reiter == 0 ? tab_lock_netz : tab_lock_stoe);
}

void Ui_SektorWartung::retranslateUi(QDialog* form)
{
    const auto tr = [this](const char* text) { return QCoreApplication::translate(fkontext.constData(), text); };
    // The form name is also the source text of the title, so without a translation the window
    // shows that name.
    form->setWindowTitle(tr(fkontext.constData()));
    tl_lock_netz->setText(tr("Gelockte Netze:"));
    anz_lock_netz->setText(tr("netze"));
    tl_lock_stoe->setText(tr("Gelockte Ereignisse:"));
    anz_lock_stoe->setText(tr("stoerungen"));
    const QString hinweis = tr("Zum Löschen eines Lockeintrages Tabellenzeile mit rechter Maustaste anklicken");
    textLabel1->setText(hinweis);
    textLabel1_3->setText(hinweis);
    // Looked up by page instead of a fixed index, so the titles stay right if the order of the
    // tabs changes.
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_netz), tr("Gelockte Netze"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_stoe), tr("Gelockte Ereignisse"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_daten), tr("Daten"));
}

CSektorWartung::CSektorWartung(QMainWindow* hauptfenster, const char* formname, const QString& reitertext,
                               const char* kontext, int startreiter, bool mit_druckstufe)
    : CBasisVerwaltung(hauptfenster), fkontext(kontext)
{
    // Without the dialog of the base class nothing is built, hence the tests of fui in the slots.
    if (!fdialog)
        return;
    fwartungsseite = new CDialog(fspartentabs, CQString());
    fui = new Ui_SektorWartung();
    fui->setupUi(fwartungsseite, formname, startreiter);
    fspartentabs->addTab(fwartungsseite, reitertext);

    // Makes a right click emit clicked as well; slot_tabrowSelected opens the lock menu from that
    // signal.
    fui->listViewNetze->setze_rechtsklick_klickt(true);
    fui->listViewStoer->setze_rechtsklick_klickt(true);

    // Connected after the page and its tabs are in place, because adding the first tab to a tab
    // widget already emits currentChanged.
    connect(fhaupttabs, &QTabWidget::currentChanged, this, &CSektorWartung::slotMainChanged);
    connect(fspartentabs, &QTabWidget::currentChanged, this, &CSektorWartung::slotWartungChanged);
    connect(fui->tab_subwartung, &QTabWidget::currentChanged, this, &CSektorWartung::slotSubWartungChanged);
    connect(fui->listViewNetze, &QAbstractItemView::clicked, this, &CSektorWartung::slot_tabrowSelected);
    connect(fui->listViewStoer, &QAbstractItemView::clicked, this, &CSektorWartung::slot_tabrowSelected);

    // Sets the headings, with the pressure stage in between if wanted: "Nummer" of the networks is
    // column 6 with mit_druckstufe and 5 without. Columns 0 to 2 must stay where they are, since
    // slot_deleteLock reads id and holder from 0 and 1 and kSpaltentypen names 2. The rows that
    // liste_sperren delivers have to follow the same order.
    const auto koepfe = [&](CQTableView* tabelle, std::initializer_list<const char*> vorn,
                            std::initializer_list<const char*> hinten) {
        for (const char* kopf : vorn)
            tabelle->fuege_spalte_an(CQString(tr_k(kopf)), -1);
        if (mit_druckstufe)
            tabelle->fuege_spalte_an(CQString(tr_k("Druckstufe")), -1);
        for (const char* kopf : hinten)
            tabelle->fuege_spalte_an(CQString(tr_k(kopf)), -1);
        tabelle->setze_spaltenbreiten();
    };
    koepfe(fui->listViewNetze, {"ID", "Anwender", "Lockdatum", "Jahr", "EVU"}, {"Nummer"});
    koepfe(fui->listViewStoer, {"ID", "Anwender", "Lockdatum", "Jahr", "EVU"}, {"Netznummer", "Nummer"});
}

// Frees only the form object; the widgets it points to sit under Qt parents, which delete them.
CSektorWartung::~CSektorWartung() { delete fui; }

QString CSektorWartung::tr_k(const char* text) const { return QCoreApplication::translate(fkontext, text); }

void CSektorWartung::setze_rechteseite(QWidget* rechte)
{
    if (!fdialog || !rechte)
        return;
    // Position of the maintenance tab before anything is inserted: if it is 2, the log tab becomes
    // 2 and the maintenance tab moves to 3.
    const int position = fhaupttabs->indexOf(fdialog->gib_wartungsreiter());
    // The page is only remembered and hidden here, not put into a tab.
    frechte = rechte;
    frechte_index = position;
    rechte->hide();
    if (einstellung_ist_ja("/BV-DB/Protokollierung")) {
        fprotokoll = new CProtokollTab(fhaupttabs, CQString("protokoll"), true);
        fprotokoll_index = position;
        const int index = fhaupttabs->insertTab(position, fprotokoll, tr_k("Protokoll"));
        fhaupttabs->setTabToolTip(index, tr_k("Anzeigen Protokoll"));
    }
}

void CSektorWartung::slotMainChanged(int index)
{
    if (fhaupttabs)
        trace("slotMainChanged", fhaupttabs->tabText(index));
}

void CSektorWartung::slotWartungChanged(int index)
{
    if (!fui)
        return;
    trace("slotWartungChanged", fspartentabs->tabText(index));
    // Other tabs in fspartentabs end here; only this sector's own page has its locks counted.
    if (fspartentabs->widget(index) != fwartungsseite)
        return;
    const bool verbunden = ist_db_verbunden();
    fui->tl_lock_netz->setEnabled(verbunden);
    fui->tl_lock_stoe->setEnabled(verbunden);
    if (!verbunden) {
        fui->anz_lock_netz->setText(QStringLiteral("-"));
        fui->anz_lock_stoe->setText(QStringLiteral("-"));
        return;
    }
    fui->anz_lock_netz->setText(QStringLiteral("..."));
    fui->anz_lock_stoe->setText(QStringLiteral("..."));
    int netze = 0;
    int stoerungen = 0;
    // Connected but without a database object, both counts show 0, unlike the dash for no
    // connection.
    if (hat_db_objekt())
        zaehle_sperren(netze, stoerungen);
    fui->anz_lock_netz->setText(QString::number(netze));
    fui->anz_lock_stoe->setText(QString::number(stoerungen));
}

void CSektorWartung::slotSubWartungChanged(int index)
{
    if (!fui)
        return;
    trace("slotSubWartungChanged", fui->tab_subwartung->tabText(index));
    // A table noted on the previous tab must not become the target of a later deletion.
    fgewaehlte_tabelle = nullptr;
    QWidget* seite = fui->tab_subwartung->widget(index);
    if (seite == fui->tab_lock_netz) {
        qDebug().noquote() << "Tab :tab_lock_netz:";
        zeige_gelockte_netze();
    } else if (seite == fui->tab_lock_stoe) {
        qDebug().noquote() << "Tab :tab_lock_stoe:";
        zeige_gelockte_ereignisse();
    } else if (seite == fui->tab_daten) {
        qDebug().noquote() << "Tab :tab_daten:";
        fui->tab_daten->setEnabled(ist_db_verbunden());
    }
}

void CSektorWartung::zeige_gelockte_netze()
{
    if (!fui)
        return;
    // Emptied before the test, so that without a database object no old locks stay in view.
    fui->listViewNetze->loesche_alle_zeilen();
    if (!hat_db_objekt())
        return;
    fspalten = {qMakePair(2, kDatumZeit)};
    liste_sperren(true, fui->listViewNetze, kSpaltentypen);
}

void CSektorWartung::zeige_gelockte_ereignisse()
{
    if (!fui)
        return;
    fui->listViewStoer->loesche_alle_zeilen();
    if (!hat_db_objekt())
        return;
    fspalten = {qMakePair(2, kDatumZeit)};
    liste_sperren(false, fui->listViewStoer, kSpaltentypen);
}

void CSektorWartung::slot_tabrowSelected(const QModelIndex& index)
{
    // Each click starts afresh, so an invalid index leaves no table behind for slot_deleteLock.
    fgewaehlte_tabelle = nullptr;
    QString art = QStringLiteral("???");
    if (!fui || !index.isValid())
        return;
    // Both tables share this slot; the model of the index tells which one was clicked.
    if (index.model() == fui->listViewNetze->model()) {
        fgewaehlte_tabelle = fui->listViewNetze;
        art = tr_k("Netz");
    } else if (index.model() == fui->listViewStoer->model()) {
        fgewaehlte_tabelle = fui->listViewStoer;
        art = tr_k("Störung");
    }
    CQTableView* tabelle = fgewaehlte_tabelle;
    // A left click ends here: the table stays noted, but no menu opens.
    if (!tabelle || !tabelle->ist_rechte_maustaste())
        return;
    zeige_sperrmenue(tabelle, art, [this] { slot_deleteLock(); });
}

void CSektorWartung::slot_deleteLock()
{
    CQTableView* tabelle = fgewaehlte_tabelle;
    // Taken and cleared at once, so one click in the table serves at most one deletion.
    fgewaehlte_tabelle = nullptr;
    if (!tabelle || !fui)
        return;
    // The selection is read now, not when the menu opened; it can be empty by then, which gives
    // -1.
    const int zeile = gib_erste_gewaehlte_zeile(tabelle);
    // Another user's lock is removed only by an administrator.
    if (!hat_db_objekt() || zeile < 0 || !zevav_sperren::darf_verwalten())
        return;
    // Read before the reload below empties the table, because the log lines need both values.
    const QString id = tabelle->gib_zellwert(zeile, 0).toString();
    const QString anwender = tabelle->gib_zellwert(zeile, 1).toString();
    const bool netz = tabelle == fui->listViewNetze;
    // "entfernt" only for a lock that is gone.
    if (loesche_sperre(netz, CQString(id))) {
        const char* text = netz ? "Lock Netz (ID=%2, gelockt von '%1') entfernt"
                                : "Lock Störung (ID=%2, gelockt von '%1') entfernt";
        // arg with two strings fills both places in one pass: %1 is the holder and %2 the id, in
        // whatever order the text names them, and a %2 inside a holder's name is left alone.
        CQCat::gib_instanz()->warn(CQString(tr_k(text).arg(anwender, id)));
    } else {
        const char* text = netz ? "Lock Netz (ID=%2, gelockt von '%1') konnte nicht entfernt werden"
                                : "Lock Störung (ID=%2, gelockt von '%1') konnte nicht entfernt werden";
        CQCat::gib_instanz()->error(CQString(tr_k(text).arg(anwender, id)));
    }
    // Reloaded after a failure as well, so that the list shows the locks as they are now.
    if (netz)
        zeige_gelockte_netze();
    else
        zeige_gelockte_ereignisse();
}
