/*
 * Builds the maintenance dialog of the electricity sector, with one tab page per kind of lock, a
 * page of data import, copy and deletion buttons and an editable table of network operators.
 * setupUi creates the whole form first, with plain table views as placeholders, and fills in its
 * texts through retranslateUi. The constructor then swaps five of these views for CQTableView
 * objects in the same grid cells. The operator table also gets a context menu whose two actions
 * insert or delete a row. Both actions work on fmodell_nb and do nothing without a model, a
 * selected row or the right to administer.
 */
#include "zevav/app/czevav_wartung.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqtableview.h"
#include "users/rechteseite/seitenhilfen.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/db/netzbetreiber_db.h"
#include "zevav/model/strom_datenstruktur.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>

namespace {

template <class T>
T* neu(QWidget* eltern, const char* name)
{
    return einstellungen_intern::neues_element<T>(eltern, name);
}

// Passing the page to the layout's constructor installs the grid as that page's layout, so a
// widget added later becomes the page's child. Without mit_rand the margins stay those of the
// style.
QGridLayout* gitter(QWidget* seite, const char* name, bool mit_rand = true)
{
    auto* g = new QGridLayout(seite);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    if (mit_rand) g->setContentsMargins(11, 11, 11, 11);
    return g;
}

// The gap takes up spare width only; the given width is its preferred size, not a limit. A gap
// that must grow downwards has to be built directly, as spacerItem8 is.
QSpacerItem* luecke(int breite, int hoehe)
{
    return new QSpacerItem(breite, hoehe, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QLabel* zaehlerlabel(QWidget* eltern, const char* name)
{
    auto* l = neu<QLabel>(eltern, name);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

// The context string is the key of the form's translations. The texts in the constructor and the
// delete question use the context "CZevav_Wartung" instead, so a text moved between the two loses
// its translation.
QString tr_form(const char* text) { return QCoreApplication::translate("Zevav_Wartung", text); }

// One translated template serves four import buttons, because the names are inserted after the
// translation. A translation must therefore keep %1 (data), %2 (sheet) and %3 (table): for the
// circuits these become "Stromkreisdaten", "stromkreise" and "ux_stromkreise".
QString import_tooltip(const char* was, const char* blatt, const char* tabelle)
{
    return tr_form("<html><head/><body><p>Importieren der %1 aus Excel-Tabelle Blatt '%2' in Tabelle "
                   "'%3'.</p><p>ACHTUNG: der alte Tabelleninhalt wird gelöscht.</p><p>Die Angaben in "
                   "Spalte 'KC' werden gegen die 'betroffenen KC' in Tabelle 'ux_service' "
                   "verriegelt.</p></body></html>")
        .arg(QString::fromUtf8(was), QString::fromLatin1(blatt), QString::fromLatin1(tabelle));
}

// Finds the tab by its page instead of a fixed index, so texts stay with their pages when the tab
// order changes. A page that is not in the tab widget gives -1 and is skipped.
void setze_reitertext(QTabWidget* reiter, QWidget* seite, const QString& text)
{
    const int index = reiter->indexOf(seite);
    if (index >= 0) reiter->setTabText(index, text);
}

// Number under which the data structure knows the operator table; insertRowNB takes the column
// names from there.
constexpr unsigned kTabelleNetzbetreiber = 32;
// Number of repeats after the first attempt to insert an operator, so the loop makes up to 2001
// attempts.
constexpr int kMaxWiederholungen = 2000;

}  // namespace

// Creation order matters here: pages and controls first, then texts, then the start page and the
// automatic slot connections. The placeholders must stand in cell 0,0 of their grids, where the
// constructor puts their replacements.
void Ui_Zevav_Wartung::setupUi(QDialog* form)
{
    // A name given to the dialog before this call is kept.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("Zevav_Wartung"));
    form->resize(636, 529);
    gridLayout_2 = gitter(form, "gridLayout_2");

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    // Addresses of the label members, so that the loop can assign them. Each row belongs to the
    // row of the same index in namen, so a new counter needs an entry in both arrays and a higher
    // loop limit.
    QLabel** zaehler[][2] = {{&tl_lock_netz, &anz_lock_netz},         {&tl_lock_stoe, &anz_lock_stoe},
                             {&tl_lock_schaden, &anz_lock_schaden},   {&tl_lock_struktur, &anz_lock_struktur},
                             {&tl_lock_region, &anz_lock_region},     {&tl_lock_standort, &anz_lock_standort}};
    const char* namen[][2] = {{"tl_lock_netz", "anz_lock_netz"},         {"tl_lock_stoe", "anz_lock_stoe"},
                              {"tl_lock_schaden", "anz_lock_schaden"},   {"tl_lock_struktur", "anz_lock_struktur"},
                              {"tl_lock_region", "anz_lock_region"},     {"tl_lock_standort", "anz_lock_standort"}};
    for (int zeile = 0; zeile < 6; ++zeile) {
        *zaehler[zeile][0] = zaehlerlabel(form, namen[zeile][0]);
        *zaehler[zeile][1] = zaehlerlabel(form, namen[zeile][1]);
        gridLayout->addWidget(*zaehler[zeile][0], zeile, 0);
        gridLayout->addWidget(*zaehler[zeile][1], zeile, 1);
    }
    // The counters span grid rows 0 and 1 on the left, while the button shares row 0 with its
    // gaps. The tab widget below covers all four columns.
    gridLayout_2->addLayout(gridLayout, 0, 0, 2, 1);
    spacerItem = luecke(112, 20);
    gridLayout_2->addItem(spacerItem, 0, 1);
    pErzeugeNBTabelle = neu<QPushButton>(form, "pErzeugeNBTabelle");
    gridLayout_2->addWidget(pErzeugeNBTabelle, 0, 2);
    spacerItem1 = luecke(112, 20);
    gridLayout_2->addItem(spacerItem1, 0, 3);
    spacerItem2 = luecke(331, 20);
    gridLayout_2->addItem(spacerItem2, 1, 1, 1, 3);

    tab_subwartung = neu<QTabWidget>(form, "tab_subwartung");
    gridLayout_2->addWidget(tab_subwartung, 2, 0, 1, 4);

    // A lock page: its table and, on three of them, the hint below it.
    auto sperrseite = [&](QWidget*& seite, const char* seitenname, QGridLayout*& g, const char* gittername,
                          QTableView*& tabelle, const char* tabellenname, QLabel** hinweis,
                          const char* hinweisname, QSpacerItem** rest, int restbreite) {
        // The page starts without a parent; addTab hands it to the tab widget. The reference
        // parameters are the form's members, which are filled here.
        seite = new QWidget();
        seite->setObjectName(QString::fromLatin1(seitenname));
        g = gitter(seite, gittername);
        tabelle = neu<QTableView>(seite, tabellenname);
        // A null hinweis means a page without a hint. The hint's name and the rest pointer are
        // then not touched, so they may be null as well.
        if (hinweis == nullptr) {
            g->addWidget(tabelle, 0, 0);
        } else {
            // The table spans two columns because the row below holds the hint and the gap beside
            // it.
            g->addWidget(tabelle, 0, 0, 1, 2);
            *hinweis = neu<QLabel>(seite, hinweisname);
            g->addWidget(*hinweis, 1, 0);
            *rest = luecke(restbreite, 20);
            g->addItem(*rest, 1, 1);
        }
        // The tab title stays empty until retranslateUi sets it.
        tab_subwartung->addTab(seite, QString());
    };
    // The order of these calls fixes the tab indexes: networks 0, structure data 1, regions 2,
    // sites 3, faults 4, damages 5. The data page follows as 6 and the operators as 7.
    sperrseite(tab_lock_netz, "tab_lock_netz", gridLayout1, "gridLayout1", tableViewNetze, "tableViewNetze",
               &textLabel2, "textLabel2", &spacerItem3, 81);
    sperrseite(tab_lock_struktur, "tab_lock_struktur", gridLayout_3, "gridLayout_3", tableViewStruktur,
               "tableViewStruktur", nullptr, nullptr, nullptr, 0);
    sperrseite(tab_lock_region, "tab_lock_region", gridLayout_31, "gridLayout_31", tableViewRegion,
               "tableViewRegion", nullptr, nullptr, nullptr, 0);
    sperrseite(tab_lock_standort, "tab_lock_standort", gridLayout_32, "gridLayout_32", tableViewStandort,
               "tableViewStandort", nullptr, nullptr, nullptr, 0);
    sperrseite(tab_lock_stoe, "tab_lock_stoe", gridLayout2, "gridLayout2", tableViewStoer, "tableViewStoer",
               &textLabel1_3, "textLabel1_3", &spacerItem4, 100);
    sperrseite(tab_lock_schaden, "tab_lock_schaden", gridLayout3, "gridLayout3", tableViewSchaden,
               "tableViewSchaden", &textLabel3, "textLabel3", &spacerItem5, 51);

    tab_daten = new QWidget();
    tab_daten->setObjectName(QStringLiteral("tab_daten"));
    gridLayout_4 = gitter(tab_daten, "gridLayout_4");
    push_stromkreise = neu<QPushButton>(tab_daten, "push_stromkreise");
    gridLayout_4->addWidget(push_stromkreise, 0, 0);
    spacerItem6 = luecke(221, 20);
    gridLayout_4->addItem(spacerItem6, 0, 1, 1, 4);
    push_stationsdaten = neu<QPushButton>(tab_daten, "push_stationsdaten");
    gridLayout_4->addWidget(push_stationsdaten, 1, 0);
    push_MStrafodaten = neu<QPushButton>(tab_daten, "push_MStrafodaten");
    gridLayout_4->addWidget(push_MStrafodaten, 2, 0);
    push_HStrafodaten = neu<QPushButton>(tab_daten, "push_HStrafodaten");
    gridLayout_4->addWidget(push_HStrafodaten, 3, 0);
    push_mitarbeiter = neu<QPushButton>(tab_daten, "push_mitarbeiter");
    gridLayout_4->addWidget(push_mitarbeiter, 4, 0);
    push_LoeschEGebiete = neu<QPushButton>(tab_daten, "push_LoeschEGebiete");
    push_LoeschEGebiete->setMinimumWidth(120);
    gridLayout_4->addWidget(push_LoeschEGebiete, 5, 0);
    // Row 5 holds everything that belongs to deleting the E areas: the button, the box for all
    // years, the year and its label, with a gap taking the rest.
    checkBoxLoeschAlle = neu<QCheckBox>(tab_daten, "checkBoxLoeschAlle");
    checkBoxLoeschAlle->setChecked(false);
    gridLayout_4->addWidget(checkBoxLoeschAlle, 5, 1);
    spinBoxLoeschJahr = neu<QSpinBox>(tab_daten, "spinBoxLoeschJahr");
    spinBoxLoeschJahr->setRange(2000, 2020);
    spinBoxLoeschJahr->setValue(2000);
    gridLayout_4->addWidget(spinBoxLoeschJahr, 5, 2);
    LJahr = neu<QLabel>(tab_daten, "LJahr");
    gridLayout_4->addWidget(LJahr, 5, 3);
    spacerItem7 = luecke(180, 20);
    gridLayout_4->addItem(spacerItem7, 5, 4);
    push_EGebiete = neu<QPushButton>(tab_daten, "push_EGebiete");
    gridLayout_4->addWidget(push_EGebiete, 6, 0);
    push_Gemeinden = neu<QPushButton>(tab_daten, "push_Gemeinden");
    gridLayout_4->addWidget(push_Gemeinden, 7, 0);
    push_KopiereGemeinden = neu<QPushButton>(tab_daten, "push_KopiereGemeinden");
    gridLayout_4->addWidget(push_KopiereGemeinden, 8, 0, 1, 3);
    spinBoxKopiereJahr = neu<QSpinBox>(tab_daten, "spinBoxKopiereJahr");
    // The range has to come before the value: a new spin box ends at 99 and setValue cuts to the
    // current range, so a start value above the minimum would otherwise be lost.
    spinBoxKopiereJahr->setRange(2010, 2040);
    spinBoxKopiereJahr->setValue(2010);
    spinBoxKopiereJahr->setMaximumWidth(50);
    gridLayout_4->addWidget(spinBoxKopiereJahr, 8, 3, 1, 2);
    push_NC = neu<QPushButton>(tab_daten, "push_NC");
    gridLayout_4->addWidget(push_NC, 9, 0);
    // Takes the spare height below the last button, so that the rows above keep together at the
    // top.
    spacerItem8 = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(spacerItem8, 10, 0);
    tab_subwartung->addTab(tab_daten, QString());

    tab_NB = new QWidget();
    tab_NB->setObjectName(QStringLiteral("tab_NB"));
    gridLayout_5 = gitter(tab_NB, "gridLayout_5");
    tableViewNB = neu<QTableView>(tab_NB, "tableViewNB");
    gridLayout_5->addWidget(tableViewNB, 0, 0);
    tab_subwartung->addTab(tab_NB, QString());

    // Each call puts the second control directly behind the first, so the calls must form a chain
    // in the wanted order; a new control has to be linked in between its neighbours.
    QWidget::setTabOrder(tab_subwartung, push_stromkreise);
    QWidget::setTabOrder(push_stromkreise, push_stationsdaten);
    QWidget::setTabOrder(push_stationsdaten, push_MStrafodaten);
    QWidget::setTabOrder(push_MStrafodaten, push_HStrafodaten);
    QWidget::setTabOrder(push_HStrafodaten, push_mitarbeiter);
    QWidget::setTabOrder(push_mitarbeiter, push_LoeschEGebiete);
    QWidget::setTabOrder(push_LoeschEGebiete, checkBoxLoeschAlle);
    QWidget::setTabOrder(checkBoxLoeschAlle, spinBoxLoeschJahr);
    QWidget::setTabOrder(spinBoxLoeschJahr, push_EGebiete);
    QWidget::setTabOrder(push_EGebiete, push_Gemeinden);

    // Needs every control and page to exist already, since it accesses all of them without a null
    // check and looks the pages up in the tab widget.
    retranslateUi(form);
    // Index 6 is the data page, after the six lock pages. Adding or moving a page before it means
    // changing this number.
    tab_subwartung->setCurrentIndex(6);
    // Connects slots of the dialog that follow Qt's on_object_signal name pattern. It finds the
    // controls by object name, so it must run after they are created and named.
    QMetaObject::connectSlotsByName(form);
}

// Sets texts only and can run again, for example after a change of language. It then also puts the
// anz_ labels back to fixed words such as "netze", so counts shown there must be written again.
// Column heads and action texts from the constructor are not renewed here.
void Ui_Zevav_Wartung::retranslateUi(QDialog* form)
{
    form->setWindowTitle(tr_form("Zevav_Wartung"));
    tl_lock_netz->setText(tr_form("Gelockte Netze:"));
    anz_lock_netz->setText(tr_form("netze"));
    tl_lock_stoe->setText(tr_form("Gelockte Störungen:"));
    anz_lock_stoe->setText(tr_form("stoerungen"));
    tl_lock_schaden->setText(tr_form("Gelockte Schäden:"));
    anz_lock_schaden->setText(tr_form("schäden"));
    tl_lock_struktur->setText(tr_form("Gelockte Strukturd.:"));
    anz_lock_struktur->setText(tr_form("strukturen"));
    tl_lock_region->setText(tr_form("Gelockte Region:"));
    anz_lock_region->setText(tr_form("region"));
    tl_lock_standort->setText(tr_form("Gelockter Standort:"));
    anz_lock_standort->setText(tr_form("standort"));
    pErzeugeNBTabelle->setToolTip(
        tr_form("Erzeugen der Tabelle der Netzbetreiber zum Ergänzen/Modifizieren von Netzbetreiberdaten"));
    pErzeugeNBTabelle->setText(tr_form("Erzeuge Netzbetreibertabelle"));
    const QString hinweis = tr_form("Zum Löschen eines Lockeintrages Tabellenzeile mit rechter Maustaste anklicken");
    textLabel2->setText(hinweis);
    textLabel1_3->setText(hinweis);
    textLabel3->setText(hinweis);
    setze_reitertext(tab_subwartung, tab_lock_netz, tr_form("Gelockte Netze"));
    setze_reitertext(tab_subwartung, tab_lock_struktur, tr_form("Gelockte Strukturdaten"));
    setze_reitertext(tab_subwartung, tab_lock_region, tr_form("Gelockte Regionen"));
    setze_reitertext(tab_subwartung, tab_lock_standort, tr_form("Gelockter Standort"));
    setze_reitertext(tab_subwartung, tab_lock_stoe, tr_form("Gelockte Störungen"));
    setze_reitertext(tab_subwartung, tab_lock_schaden, tr_form("Gelockte Schäden"));
    setze_reitertext(tab_subwartung, tab_daten, tr_form("Daten"));
    setze_reitertext(tab_subwartung, tab_NB, tr_form("Netzbetreiber"));

    push_stromkreise->setToolTip(import_tooltip("Stromkreisdaten", "stromkreise", "ux_stromkreise"));
    push_stromkreise->setText(tr_form("Stromkreisdaten"));
    push_stationsdaten->setToolTip(import_tooltip("Stationsdaten", "stationen", "ux_ns_stationen"));
    push_stationsdaten->setText(tr_form("Stationsdaten"));
    push_MStrafodaten->setToolTip(import_tooltip("MS-Trafodaten", "MStrafo", "ux_ms_trafo"));
    push_MStrafodaten->setText(tr_form("MS-Transformatordaten"));
    push_HStrafodaten->setToolTip(import_tooltip("HS-Trafodaten", "HStrafo", "ux_hs_trafo"));
    push_HStrafodaten->setText(tr_form("HS-Transformatordaten"));
    // Has its own text instead of the shared template, because the checked column and the table it
    // is checked against differ.
    push_mitarbeiter->setToolTip(tr_form(
        "<html><head/><body><p>Importieren der Gebietservice-Mitarbeiter aus Excel-Tabellee Blatt "
        "'kundencenter' in Tabelle 'ux_gservicemitarbeiter'.</p><p>ACHTUNG: der alte Tabelleninhalt wird "
        "gelöscht.</p><p>Die Angaben in Spalte 'GSERVICE' werden gegen die 'GSERVICEC' in Tabelle "
        "'ux_gservice' verriegelt.</p></body></html>"));
    push_mitarbeiter->setText(tr_form("Gebietsservice-Mitarbeiter"));
    push_LoeschEGebiete->setToolTip(tr_form("Löschen von E-Gebieten (eines Jahres)"));
    push_LoeschEGebiete->setText(tr_form("Lösche E-Gebiete"));
    checkBoxLoeschAlle->setText(tr_form("Alle"));
    LJahr->setText(tr_form("Jahr"));
    push_EGebiete->setToolTip(tr_form("Einlesen von E-Gebieten über CSV-Datei"));
    push_EGebiete->setText(tr_form("Import E-Gebiete"));
    push_Gemeinden->setText(tr_form("Import Gemeinden"));
    push_KopiereGemeinden->setToolTip(
        tr_form("Kopieren der Daten aus dem Vorjahr, bereits vorhandene werden NICHT überschrieben"));
    push_KopiereGemeinden->setText(tr_form("Kopiere Gemeinden aus dem Vorjahr in das Jahr"));
    push_NC->setText(tr_form("Import Kundencenter"));
}

// The region and site pages keep the plain views of the form; the other three lock kinds besides
// networks and the operator table get their own view here.
CZevav_Wartung::CZevav_Wartung() : CDialog(nullptr, CQString())
{
    setupUi(this);
    CQTableView** ansichten[] = {&ftabelle_netze, &ftabelle_struktur, &ftabelle_stoerungen, &ftabelle_schaeden,
                                 &ftabelle_nb};
    // The dialog is only the first parent; addWidget below moves each view to its tab page.
    for (CQTableView** ansicht : ansichten) *ansicht = new CQTableView(this, 0);
    // The operator table is left out, as its right click opens the context menu set up below.
    for (CQTableView* ansicht : {ftabelle_netze, ftabelle_struktur, ftabelle_stoerungen, ftabelle_schaeden})
        ansicht->setze_rechtsklick_klickt(true);

    // What one swap needs: the new view, the placeholder, their common grid and the column heads
    // from left to right.
    struct SSperrtabelle {
        CQTableView* ansicht;
        QTableView* form;
        QGridLayout* gitter;
        QStringList koepfe;
    };
    const auto tr_k = [](const char* t) { return QCoreApplication::translate("CZevav_Wartung", t); };
    const SSperrtabelle tabellen[] = {
        {ftabelle_netze, tableViewNetze, gridLayout1,
         {tr_k("ID"), tr_k("Anwender"), tr_k("Lockdatum"), tr_k("Jahr"), tr_k("EVU"), tr_k("Spg"), tr_k("Nummer")}},
        {ftabelle_struktur, tableViewStruktur, gridLayout_3,
         {tr_k("ID"), tr_k("Anwender"), tr_k("Lockdatum"), tr_k("Jahr"), tr_k("EVU"), tr_k("Nummer")}},
        {ftabelle_stoerungen, tableViewStoer, gridLayout2,
         {tr_k("ID"), tr_k("Anwender"), tr_k("Lockdatum"), tr_k("Jahr"), tr_k("EVU"), tr_k("Spg"),
          tr_k("Netznummer"), tr_k("Störungsnummer")}},
        {ftabelle_schaeden, tableViewSchaden, gridLayout3,
         {tr_k("ID"), tr_k("Anwender"), tr_k("Lockdatum"), tr_k("Jahr"), tr_k("EVU"), tr_k("Spg"),
          tr_k("Netznummer"), tr_k("Schadensnummer")}},
        {ftabelle_nb, tableViewNB, gridLayout_5, {}},
    };
    for (const SSperrtabelle& t : tabellen) {
        // removeWidget only takes the placeholder out of the layout. It remains a child of the
        // page and would still be drawn over it if it were not hidden.
        t.form->hide();
        t.gitter->removeWidget(t.form);
        // Spans two columns like the placeholder on pages with a hint; on the other pages the
        // second column is empty and takes no room.
        t.gitter->addWidget(t.ansicht, 0, 0, 1, 2);
        for (const QString& kopf : t.koepfe) t.ansicht->fuege_spalte_an(CQString(kopf), -1);
        // The operator table has an empty head list, so it gets neither columns nor widths here.
        if (!t.koepfe.isEmpty()) t.ansicht->setze_spaltenbreiten();
    }

    feinfuegen = new QAction(this);
    floeschen = new QAction(this);
    // Qt builds the context menu from the actions attached to the view, so this and the
    // ActionsContextMenu policy below are both needed for the entries to appear.
    ftabelle_nb->addAction(feinfuegen);
    ftabelle_nb->addAction(floeschen);
    feinfuegen->setText(QStringLiteral("Zeile einfügen"));
    floeschen->setText(QStringLiteral("Zeile löschen"));
    feinfuegen->setEnabled(true);
    floeschen->setEnabled(true);
    // A click on any cell selects the whole row, which is what insertRowNB and deleteRowNB look
    // for.
    ftabelle_nb->setSelectionBehavior(QAbstractItemView::SelectRows);
    ftabelle_nb->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(feinfuegen, &QAction::triggered, this, &CZevav_Wartung::insertRowNB);
    connect(floeschen, &QAction::triggered, this, &CZevav_Wartung::deleteRowNB);
}

// The views belong to the tab pages by now. Deleting one here also removes it from its page's
// children, so the later deletion of the pages does not reach it a second time.
CZevav_Wartung::~CZevav_Wartung()
{
    delete ftabelle_netze;
    delete ftabelle_struktur;
    delete ftabelle_stoerungen;
    delete ftabelle_schaeden;
    delete ftabelle_nb;
}

// Returns the topmost selected row among the first zeilen rows, or -1 when none is selected or the
// view has no model yet. With rows 2 and 5 selected the result is 2, so both commands act on one
// row only.
int CZevav_Wartung::gib_gewaehlte_nb_zeile(int zeilen) const
{
    const QItemSelectionModel* auswahl = ftabelle_nb->selectionModel();
    if (auswahl == nullptr || ftabelle_nb->model() == nullptr) return -1;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        // isRowSelected needs the full row; the second test also accepts a row in which just some
        // cells are selected.
        if (auswahl->isRowSelected(zeile, QModelIndex()) || auswahl->rowIntersectsSelection(zeile, QModelIndex()))
            return zeile;
    }
    return -1;
}

// Inserts a row of sample values at the selected row, for the user to overwrite. The id is found
// by trying, as the row count says nothing about gaps or higher ids in the table.
void CZevav_Wartung::insertRowNB()
{
    const CDBDatenstruktur* struktur = gib_db_datenstruktur();
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(kTabelleNetzbetreiber) : nullptr;
    if (fmodell_nb == nullptr || tabelle == nullptr) return;
    // The selection is tested first, so darf_verwalten is asked only when there is a row to work
    // at.
    if (gib_gewaehlte_nb_zeile(fmodell_nb->rowCount()) < 0 || !zevav_sperren::darf_verwalten()) return;
    const int n = fmodell_nb->rowCount();
    // First guess for a free id. With 40 rows it is 41; if 41 and 42 are refused, the row is
    // stored with 43.
    int id = n + 1;
    QSqlRecord satz;
    // The id must stay the first field, because its value is set by position 0 below.
    satz.append(QSqlField(QStringLiteral("id"), QVariant::Int));
    const std::pair<unsigned, const char*> felder[] = {{nb_s_nummer, "NB-Nummer"},
                                                      {nb_s_name, "NB-Name"},
                                                      {nb_s_bundesland, "Bundesland"},
                                                      {nb_s_bnanummer, "BNA-Nummer"},
                                                      {nb_s_bnanetznr, "1"}};
    // The column names come from the data structure so that they match the database; the model
    // assigns the fields of a record by name, not by position.
    for (const auto& [spalte, text] : felder) {
        QSqlField feld(tabelle->gib_spaltenname(spalte), QVariant::String);
        feld.setValue(QString::fromUtf8(text));
        satz.append(feld);
    }
    satz.setValue(0, id);
    // The selected row is the insert position, so the new row appears above it.
    const int zeile = gib_gewaehlte_nb_zeile(n);
    if (zeile < 0) return;
    for (int versuch = 0; versuch <= kMaxWiederholungen; ++versuch) {
        // A taken id: the model takes its row back.
        if (fmodell_nb->insertRecord(zeile, satz)) return;
        // Raises the id before storing it in the record, so each attempt uses a new one. With 40
        // rows the attempts run from 41 to 2041 at most.
        satz.setValue(0, ++id);
    }
}

// Deletes one operator, the topmost selected one, after a confirmation that names it.
void CZevav_Wartung::deleteRowNB()
{
    if (fmodell_nb == nullptr) return;
    const int zeile = gib_gewaehlte_nb_zeile(fmodell_nb->rowCount());
    // The right is checked before the question, so a user without it is not asked to confirm a
    // deletion that cannot follow.
    if (zeile < 0 || !zevav_sperren::darf_verwalten()) return;
    // Read before the removal, while the row index still points to this operator.
    const QString nummer = fmodell_nb->data(fmodell_nb->index(zeile, 1)).toString();
    const CQString frage(
        QCoreApplication::translate("CZevav_Wartung", "Netzbetreiber '%1' aus der Tabelle löschen?").arg(nummer));
    // Any answer but yes leaves the model untouched.
    if (!rechteseite::frage_ja_nein(this, gib_programmname(), frage)) return;
    fmodell_nb->removeRow(zeile);
}
