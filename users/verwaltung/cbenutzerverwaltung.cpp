/*
 * Dialog that administers groups and users of the user database, with tabs for the connection,
 * locked users and, by customer version, locked years and control data. The constructor builds the
 * fixed form, connects and checks access, then adds the remaining tabs even when the connection
 * failed; only a requested program end stops it before that. Afterwards zeige_fenster chooses the
 * start tab, and a page is refreshed when it comes to the front. Sector pages registered from
 * outside are told about group changes, showing and closing. Locked years are edited in a list
 * kept outside the dialog, with fjahre_gesichert as the state to return to.
 */
#include "users/verwaltung/cbenutzerverwaltung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/gui/csteuerdatenedit.h"
#include "foundation/widgets/cwidget.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anwenderliste/canwenderliste.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/db/cbvdatabase.h"
#include "users/db/sperrejahre.h"
#include "users/rechteseite/cgruppenliste.h"
#include "users/verwaltung/benannte_bilder.h"
#include "users/verwaltung/formularraster.h"
#include "users/verwaltung/verwaltungsseite.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace {
// Compared with gib_ovmisc_kundenversion() in baue_reiter_auf: 2 activates the tab of the locked
// years, 9 appends the tab "Steuerdaten", and 1 only changes the title of the group tab to
// "Schaltleitung".
constexpr unsigned KUNDENVERSION_SPERRJAHRE = 2;
constexpr unsigned KUNDENVERSION_STEUERDATEN = 9;
constexpr unsigned KUNDENVERSION_SCHALTLEITUNG = 1;
// Order in which the sector pages are asked.
constexpr int SEKTOR_REIHENFOLGE[5] = {0, 1, 4, 2, 3};

// Looks texts up under the context "BenutzerVerwaltung", without the leading C of the class. A
// text moved from here to tr() would be searched in another context and lose its translation.
QString formtext(const char* text)
{
    return QCoreApplication::translate("BenutzerVerwaltung", text);
}

// One help callback for the whole program, not one per dialog. It comes back as a reference so
// that the setter can replace it, and it is empty until then; the help button tests for that at
// the click.
std::function<void()>& verwaltungs_hilfe()
{
    static std::function<void()> anzeige;
    return anzeige;
}

// The spacer has no parent. The layout it is added to takes ownership, so each result has to go
// into a layout.
QSpacerItem* waagrechter_abstand(int breite)
{
    return new QSpacerItem(breite, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QLabel* neues_label(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(false);
    return label;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text,
                         const QString& tooltip)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    if (!tooltip.isEmpty()) knopf->setToolTip(tooltip);
    return knopf;
}

void setze_programmabstaende(QGridLayout* layout)
{
    layout->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    layout->setContentsMargins(rand, rand, rand, rand);
}

// The main window is asked for first: without one the second question is never put and the answer
// is false.
bool programmende_angefordert()
{
    CHauptfensterAnbindung& hauptfenster = gib_hauptfenster_anbindung();
    return hauptfenster.hat_hauptfenster() && hauptfenster.ist_programmende_angefordert();
}
}  // namespace

// Takes effect in a dialog that is already open too, because the button reads the callback at each
// click. An empty function makes the button do nothing.
void setze_verwaltungs_hilfe(std::function<void()> anzeige)
{
    verwaltungs_hilfe() = std::move(anzeige);
}

// Connects and checks access during construction; fverbunden holds the outcome. A failure does not
// prevent the dialog: it is reported, and the tabs are still built.
CBenutzerVerwaltung::CBenutzerVerwaltung(const bool& mit_pruefung, QWidget* eltern,
                                         const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setWindowIcon(QIcon(gib_pixmap_wizard(0, 0)));
    // Both registrations point to this object, the second through the captured this. The
    // destructor has to take them back, or a later group change would call into a deleted dialog.
    setze_benutzerverwaltung(this);
    setze_gruppen_id_empfaenger([this](int gruppen_id) { setze_gruppen_id(gruppen_id); });
    // Has to come before any step that touches the widgets. After an early return below only this
    // part of the dialog exists, without the tabs for database, groups and users.
    baue_formular();

    CQString meldung;
    // With mit_pruefung false the dialog connects and the setting is not even read; with true it
    // connects only when the setting says yes.
    const bool verbinden = !mit_pruefung || einstellung_ist_ja("/Privat/BVDB-Verbindung");
    if (verbinden) {
        try {
            fverbunden = verbinde_bv_datenbank(true);
            if (!fverbunden) {
                meldung = gib_bv_verbindungsfehler();
            } else {
                // The program end may have been requested while the connection was being made. The
                // constructor then leaves without message and without further tabs; the connection
                // is closed by the destructor.
                if (programmende_angefordert()) {
                    fverbunden = false;
                    return;
                }
                // Clears the mode before the access check. closeEvent later uses the same mode as
                // the index of the sector page to inform.
                setze_app_modus(OVMISC_NICHT_GESETZT);
                // The password is always checked; no start-up word skips it.
                const CQString fehler = CUserMan::basis_zugang(true);
                // An empty text means that access was granted. Any other text is the reason for
                // the refusal: it is logged, kept for the message box, and the connection just
                // made is dropped again.
                if (!fehler.isEmpty()) {
                    meldung = fehler;
                    CQCat::gib_instanz()->error(fehler);
                    fverbunden = false;
                    trenne_bv_datenbank();
                    if (programmende_angefordert()) return;
                }
            }
        } catch (CFehlerBasis& fehler) {
            CQCat::gib_instanz()->error(CQString(QObject::tr(
                "Fehler beim Einlesen der Orvesta-Benutzerverwaltung Datenbankbeschreibung")));
            // If connecting itself threw, the assignment to fverbunden never took place and it is
            // not true here, so there is nothing to disconnect. Only an exception after a
            // successful connection needs the branch below.
            fehler.melde(true);
            // Connected, but the base access did not finish: not connected.
            if (fverbunden) {
                fverbunden = false;
                trenne_bv_datenbank();
            }
        }
        // meldung holds the connection error or the reason for the refusal. It is empty when the
        // connection or the access check threw, and the box then ends with the general sentence.
        if (!fverbunden) {
            melde_kritisch(gib_hauptwidget(), gib_programmname(),
                           CQString(QObject::tr("Benutzerverwaltung") + "<BR><BR>" +
                                    QObject::tr("Verbindung zur Datenbank fehlgeschlagen!") +
                                    "<BR>" + meldung));
        }
    } else {
        melde_warnung(gib_hauptwidget(), gib_programmname(),
                      CQString(QObject::tr("Benutzerverwaltung") + "<BR><BR>" +
                               QObject::tr("Achtung: Datenbank ist nicht verbunden!")));
    }
    // Runs without a connection too, so that the tab "Datenbank" with the connection settings can
    // still be reached.
    baue_reiter_auf();
}

// logout() runs while the connection is still up, so keep it ahead of trenne_bv_datenbank(). The
// three pages are deleted by hand before Qt removes the remaining children; a deleted widget
// leaves its parent, so none is freed twice.
CBenutzerVerwaltung::~CBenutzerVerwaltung()
{
    logout();
    trenne_bv_datenbank();
    delete fdbsetting;
    fdbsetting = nullptr;
    delete fgruppenliste;
    fgruppenliste = nullptr;
    delete fanwenderliste;
    fanwenderliste = nullptr;
    // Only the dialog that is still registered clears the registrations. If another one has
    // registered since, its entries stay untouched.
    if (gib_benutzerverwaltung() == this) {
        setze_benutzerverwaltung(nullptr);
        setze_gruppen_id_empfaenger({});
    }
}

// Creates the tabs "Wartung" and "Eingabesperre Jahre" and the button row, without connecting a
// signal. baue_reiter_auf does the wiring and puts further tabs in front of these two.
void CBenutzerVerwaltung::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("BenutzerVerwaltung"));
    resize(699, 476);
    setWindowTitle(formtext("Anwenderverwaltung"));

    gridLayout_3 = neues_formularraster(this, "gridLayout_3");

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    // Maintenance tab with the locked users.
    tab_wartung = new QWidget();
    tab_wartung->setObjectName(QStringLiteral("tab_wartung"));
    gridLayout_2 = neues_formularraster(tab_wartung, "gridLayout_2");
    tab_subwartung = new QTabWidget(tab_wartung);
    tab_subwartung->setObjectName(QStringLiteral("tab_subwartung"));
    tab_lock_user = new QWidget();
    tab_lock_user->setObjectName(QStringLiteral("tab_lock_user"));
    gridLayout = neues_formularraster(tab_lock_user, "gridLayout");
    tl_lock_user = neues_label(tab_lock_user, "tl_lock_user", formtext("Gelockte Anwender:"));
    anz_lock_user = neues_label(tab_lock_user, "anz_lock_user", formtext("user"));
    for (QLabel* label : {tl_lock_user, anz_lock_user})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Only holds the place: baue_reiter_auf hides this view and puts flock_tabelle into the same
    // cells, row 1 across four columns.
    tableViewUser = new QTableView(tab_lock_user);
    tableViewUser->setObjectName(QStringLiteral("tableViewUser"));
    textLabel1 = neues_label(
        tab_lock_user, "textLabel1",
        formtext("Zum Löschen eines Lockeintrages Tabellenzeile mit rechter Maustaste anklicken"));
    gridLayout->addWidget(tl_lock_user, 0, 0);
    gridLayout->addWidget(anz_lock_user, 0, 1);
    gridLayout->addItem(waagrechter_abstand(111), 0, 2, 1, 2);
    gridLayout->addWidget(tableViewUser, 1, 0, 1, 4);
    gridLayout->addWidget(textLabel1, 2, 0, 1, 3);
    gridLayout->addItem(waagrechter_abstand(40), 2, 3);
    tab_subwartung->addTab(tab_lock_user, formtext("Gelockte Anwender"));
    gridLayout_2->addWidget(tab_subwartung, 0, 0);
    // The page was created without a parent; addTab hands it to the tab widget, which owns it from
    // here on.
    tabWidget->addTab(tab_wartung, formtext("Wartung"));

    // Locked report years.
    tab_sperre = new QWidget();
    tab_sperre->setObjectName(QStringLiteral("tab_sperre"));
    gridLayout_5 = neues_formularraster(tab_sperre, "gridLayout_5");
    groupBox = new QGroupBox(formtext("Eingabesperre"), tab_sperre);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout_4 = neues_formularraster(groupBox, "gridLayout_4");
    LNeueJahr = neues_label(groupBox, "LNeueJahr", formtext("Neues Jahr"));
    fneuesJahrLE = new QLineEdit(groupBox);
    fneuesJahrLE->setObjectName(QStringLiteral("fneuesJahrLE"));
    fneuesJahrLE->setMaximumWidth(60);
    fJahruebernehmenPB = neuer_knopf(groupBox, "fJahruebernehmenPB", formtext("Jahr übernehmen"),
                                     formtext("Aufschalten der Liste mit den Netzen bzw. Jahren"));
    fJahruebernehmenPB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fJahruebernehmenPB->setMaximumWidth(150);
    fJahruebernehmenPB->setFocusPolicy(Qt::StrongFocus);
    gridLayout_4->addWidget(LNeueJahr, 0, 0);
    gridLayout_4->addWidget(fneuesJahrLE, 0, 1);
    gridLayout_4->addWidget(fJahruebernehmenPB, 0, 2);
    gridLayout_4->addItem(waagrechter_abstand(410), 0, 3);
    textLabelTabelle = neues_label(tab_sperre, "textLabelTabelle", formtext("Ausgewählte Jahre :"));
    textLabelTabelle->setMaximumHeight(30);
    SperrejahreView = new QTableView(tab_sperre);
    SperrejahreView->setObjectName(QStringLiteral("SperrejahreView"));
    SperrejahreView->setToolTip(formtext("Netze durch Anklicken markieren") + "\n" +
                                formtext("Strg: weitere Netze") + "\n" +
                                formtext("Shift: Bereich markieren"));
    SperrejahreView->setMinimumHeight(200);
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    SperreClear = neuer_knopf(tab_sperre, "SperreClear", formtext("Entfernen markierter Jahre"),
                              formtext("Entfernt die markierten Netze aus der Liste der der "
                                       "filternenden Netze"));
    SperreAbbruch = neuer_knopf(tab_sperre, "SperreAbbruch", formtext("Abbruch"),
                                formtext("Abbruch, die Änderungen werden verworfen"));
    SperreSave = neuer_knopf(tab_sperre, "SperreSave", formtext("Sichern"),
                             formtext("Änderungen werden übernommen"));
    SperreSave->setAutoDefault(true);
    SperreSave->setDefault(false);
    hboxLayout->addWidget(SperreClear);
    hboxLayout->addItem(waagrechter_abstand(220));
    hboxLayout->addWidget(SperreAbbruch);
    hboxLayout->addWidget(SperreSave);
    gridLayout_5->addWidget(groupBox, 0, 0);
    gridLayout_5->addWidget(textLabelTabelle, 1, 0);
    gridLayout_5->addWidget(SperrejahreView, 2, 0);
    gridLayout_5->addLayout(hboxLayout, 3, 0);
    tabWidget->addTab(tab_sperre, formtext("Eingabesperre Jahre"));

    // Buttons below the tabs.
    buttonHelp = neuer_knopf(this, "buttonHelp", formtext("&Hilfe"), QString());
    buttonHelp->setShortcut(QKeySequence(QStringLiteral("Alt+H")));
    buttonHelp->setAutoDefault(true);
    // Label, icon, shortcut and tooltip of these two buttons are set in baue_reiter_auf.
    fmarkbutton = neuer_knopf(this, "fmarkbutton", QString(), QString());
    fcopybutton = neuer_knopf(this, "fcopybutton", QString(), QString());
    QuitPushButton = neuer_knopf(this, "QuitPushButton", formtext("&Ok"),
                                 formtext("Anwenderverwaltung beenden"));
    QuitPushButton->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    QuitPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The tabs span five columns because the row below has five cells: help, spacer, mark, copy
    // and OK.
    gridLayout_3->addWidget(tabWidget, 0, 0, 1, 5);
    gridLayout_3->addWidget(buttonHelp, 1, 0);
    gridLayout_3->addItem(waagrechter_abstand(140), 1, 1);
    gridLayout_3->addWidget(fmarkbutton, 1, 2);
    gridLayout_3->addWidget(fcopybutton, 1, 3);
    gridLayout_3->addWidget(QuitPushButton, 1, 4);
}

// Second stage after baue_formular. Inserting at positions 0, 1 and 2 moves the two existing tabs
// back, which gives 0 Datenbank, 1 Gruppen, 2 Anwender, 3 Wartung, 4 Eingabesperre Jahre and, for
// customer version 9, 5 Steuerdaten. zeige_fenster relies on the numbers 0 and 1.
void CBenutzerVerwaltung::baue_reiter_auf()
{
    // Only these three layouts get the spacing of the program; gridLayout_4 and gridLayout_5 keep
    // what neues_formularraster gave them.
    for (QGridLayout* layout : {gridLayout_3, gridLayout_2, gridLayout})
        setze_programmabstaende(layout);

    connect(tabWidget, &QTabWidget::currentChanged, this, &CBenutzerVerwaltung::slotCurrentChanged);
    connect(tab_subwartung, &QTabWidget::currentChanged, this,
            &CBenutzerVerwaltung::slotCurrentChangedsub);
    connect(QuitPushButton, &QPushButton::clicked, this, &CBenutzerVerwaltung::slotFertig);
    connect(buttonHelp, &QPushButton::clicked, this, []() {
        if (verwaltungs_hilfe()) verwaltungs_hilfe()();
    });

    int position = 0;
    fdbseite = new CWidget(tabWidget, CQString("dbsetting"));
    fdbseite->setObjectName(QStringLiteral("dbsetting"));
    auto* dblayout = new QGridLayout(fdbseite);
    setze_programmabstaende(dblayout);
    if (fdbsetting == nullptr) {
        fdbsetting = new CDbBVsetting(fdbseite, CQString("dbsetting"));
        dblayout->addWidget(fdbsetting, 0, 0);
    }
    tabWidget->insertTab(position++, fdbseite, tr("Datenbank"));

    const unsigned kundenversion = gib_ovmisc_kundenversion();
    if (fgruppenliste == nullptr) fgruppenliste = new CGruppenListe(tabWidget, CQString("gruppen"));
    tabWidget->insertTab(
        position, fgruppenliste,
        kundenversion == KUNDENVERSION_SCHALTLEITUNG ? tr("Schaltleitung") : tr("Gruppen"));
    // The position is counted up here and not in insertTab above, because the tooltip needs the
    // index of the tab just inserted.
    tabWidget->setTabToolTip(position++, tr("Verwalten der Anwender-Gruppen"));

    if (fanwenderliste == nullptr)
        fanwenderliste = new CAnwenderListe(tabWidget, CQString("anwender"));
    tabWidget->insertTab(position, fanwenderliste, tr("Anwender"));
    tabWidget->setTabToolTip(position++, tr("Verwalten der Anwender"));

    if (kundenversion == KUNDENVERSION_SPERRJAHRE) {
        lade_sperrejahre(kundenversion);
        // The years just loaded are the first state that "Abbruch" returns to.
        fjahre_gesichert = gib_sperrejahre();
        if (!ist_orvesta_admin()) {
            fneuesJahrLE->setEnabled(false);
            fJahruebernehmenPB->setEnabled(false);
        }
        baue_sperrjahre_auf();
        zeige_sperrejahre();
    } else {
        // For other customer versions the tab stays visible but greyed out, and no model is
        // created. That is why zeige_sperrejahre and SperreJahrClearSlot test fjahre_modell for
        // null.
        tab_sperre->setEnabled(false);
    }

    // Locked users.
    tableViewUser->hide();
    // Taking the view out of the layout frees its cells for flock_tabelle but does not delete it;
    // it remains a hidden child of the page.
    gridLayout->removeWidget(tableViewUser);
    // An empty title means that the column is not used. Five columns are fixed (ID, Anwender,
    // Gruppe, Login, Logoff), so one title gives 6 and both give 7. The heading loop below skips
    // empty titles in the same way; the two places have to agree.
    const CQString titel_langname = gib_spaltentitel_anwender(e_us_s_userlang);
    const CQString titel_abteilung = gib_spaltentitel_anwender(e_us_s_abteilung);
    const int spalten =
        5 + (titel_langname.isEmpty() ? 0 : 1) + (titel_abteilung.isEmpty() ? 0 : 1);
    flock_modell = new QStandardItemModel(0, spalten, this);
    flock_proxy = new QSortFilterProxyModel(this);
    flock_proxy->setSourceModel(flock_modell);
    // Otherwise the proxy would sort again with each value written, and rows would move while the
    // table is being filled.
    flock_proxy->setDynamicSortFilter(false);
    flock_tabelle = new CQTableView(this, spalten);
    flock_tabelle->setObjectName(QStringLiteral("flock_tabelle"));
    // Qt's views emit clicked for the left button only. itemSelected hangs on that signal and
    // accepts only the right button, so the table has to report right clicks as well.
    flock_tabelle->setze_rechtsklick_klickt(true);
    gridLayout->addWidget(flock_tabelle, 1, 0, 1, 4);
    flock_tabelle->setze_modelle(flock_modell, flock_proxy);
    int spalte = 0;
    for (const QString& kopf :
         {QStringLiteral("ID"), tr("Anwender"), QString(titel_langname), QString(titel_abteilung),
          tr("Gruppe"), tr("Login"), tr("Logoff")}) {
        // spalte advances only for headings that are set, which closes the gap of a missing one.
        // ID and Anwender come before the optional columns and so keep the numbers 0 and 1 that
        // DeleteLock reads.
        if (kopf.isEmpty()) continue;
        flock_tabelle->setze_spalte(spalte++, CQString(kopf), -1);
    }
    connect(flock_tabelle, &QTableView::clicked, this, &CBenutzerVerwaltung::itemSelected);

    fmarkbutton->setText(tr("Markiere alles"));
    fmarkbutton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_A));
    fmarkbutton->setToolTip(tr("Markiere alles (Strg+A)"));
    fmarkbutton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fcopybutton->setIcon(QIcon(gib_pixmap_editcopy(0, 0)));
    fcopybutton->setShortcut(QKeySequence(tr("Ctrl+C")));
    fcopybutton->setToolTip(tr("Markierte Daten in Zwischenablage kopieren (Strg+C)"));
    fcopybutton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // slotCurrentChanged shows both buttons on the tab "Anwender" only. Shortcuts of hidden
    // buttons do not fire, so the buttons' Ctrl+A and Ctrl+C are limited to that tab too.
    fmarkbutton->hide();
    fcopybutton->hide();

    // The additional column needs more width. The window gets 950 x 400 or the minimum of the
    // layout, whichever is larger in each direction: a minimum of 1000 x 380 gives 1000 x 400.
    if (fanwenderliste->hat_abteilungsspalte()) {
        const QSize mindest = minimumSizeHint();
        resize(qMax(950, mindest.width()), qMax(400, mindest.height()));
    }

    if (kundenversion == KUNDENVERSION_STEUERDATEN) {
        // Created without a parent and owned by the tab widget after addTab. Being appended, it
        // leaves the indices of the other tabs unchanged.
        fsteuerdaten = new CSteuerDatenEdit();
        tabWidget->addTab(fsteuerdaten, tr("Steuerdaten"));
    }
}

// To be called once per dialog: a second call would connect the buttons again, and each click
// would then run its slot twice.
void CBenutzerVerwaltung::baue_sperrjahre_auf()
{
    fjahre_modell = new QStandardItemModel(0, 1, this);
    fjahre_modell->setHeaderData(0, Qt::Horizontal, tr("Jahr"), Qt::EditRole);
    fjahre_proxy = new QSortFilterProxyModel(this);
    fjahre_proxy->setSourceModel(fjahre_modell);
    fjahre_proxy->setDynamicSortFilter(false);
    SperrejahreView->setModel(fjahre_proxy);
    SperrejahreView->setSortingEnabled(true);
    SperrejahreView->setSelectionBehavior(QAbstractItemView::SelectRows);
    fneuesJahrLE->setValidator(new QIntValidator(1980, 2050, this));
    connect(fJahruebernehmenPB, &QPushButton::clicked, this,
            &CBenutzerVerwaltung::SperreJahrUebernehmenSlot);
    connect(SperreSave, &QPushButton::clicked, this, &CBenutzerVerwaltung::SperreJahrSaveSlot);
    connect(SperreAbbruch, &QPushButton::clicked, this,
            &CBenutzerVerwaltung::SperreJahrAbbruchSlot);
    connect(SperreClear, &QPushButton::clicked, this, &CBenutzerVerwaltung::SperreJahrClearSlot);
}

// The first call starts on the groups (1) when the database is open, otherwise on the connection
// settings (0). Later calls stay on the tab that was used last.
void CBenutzerVerwaltung::zeige_fenster()
{
    if (ferstes_zeigen) {
        ferstes_zeigen = false;
        tabWidget->setCurrentIndex(ist_bv_datenbank_offen() ? 1 : 0);
    }
    // Called directly because setCurrentIndex emits nothing when the index stays the same. The
    // visible page is thus refreshed at each showing, at the price of a second refresh when the
    // index did change.
    slotCurrentChanged(tabWidget->currentIndex());
    for (int sektor : SEKTOR_REIHENFOLGE) {
        if (fverwaltung[sektor] != nullptr) fverwaltung[sektor]->zeige_reiter();
    }
    show();
}

// The dialog keeps only the pointer and never deletes the page. Registering null takes a page out
// again, since each use tests for it; a sector outside 0 to 4 is ignored.
void CBenutzerVerwaltung::setze_verwaltung(int sektor, CVerwaltungsseite* seite)
{
    if (sektor >= 0 && sektor < 5) fverwaltung[sektor] = seite;
}

// Null stands both for a sector outside 0 to 4 and for one without a page.
CVerwaltungsseite* CBenutzerVerwaltung::gib_verwaltung(int sektor) const
{
    return sektor >= 0 && sektor < 5 ? fverwaltung[sektor] : nullptr;
}

// Reached through the callback registered in the constructor; passes the id to the registered
// pages in the order 0, 1, 4, 2, 3.
void CBenutzerVerwaltung::setze_gruppen_id(int gruppen_id)
{
    for (int sektor : SEKTOR_REIHENFOLGE) {
        if (fverwaltung[sektor] != nullptr) fverwaltung[sektor]->setze_gruppen_id(gruppen_id);
    }
}

// Hides the two extra buttons first, so that only the branch for the users has to bring them back.
// Groups, users and locks are loaded again at each switch; the other tabs need no refresh here.
void CBenutzerVerwaltung::slotCurrentChanged(int index)
{
    qDebug().noquote() << QStringLiteral("CBenutzerVerwaltung::slotCurrentChanged:%1:")
                              .arg(tabWidget->tabText(index));
    fmarkbutton->hide();
    fcopybutton->hide();
    QWidget* seite = tabWidget->widget(index);
    if (seite == nullptr || seite == fdbseite) return;
    if (seite == tab_wartung) {
        slotCurrentChangedsub(tab_subwartung->currentIndex());
    } else if (seite == fgruppenliste) {
        fgruppenliste->aktualisiere_gruppenliste();
    } else if (seite == fanwenderliste) {
        fmarkbutton->show();
        fcopybutton->show();
        fanwenderliste->aktualisiere_anwenderliste();
    }
}

// Goes through close() so that closeEvent runs and the settings are passed on; merely hiding the
// dialog would skip that.
void CBenutzerVerwaltung::slotFertig()
{
    close();
}

void CBenutzerVerwaltung::slotCurrentChangedsub(int index)
{
    if (tab_subwartung->widget(index) == tab_lock_user) aktualisiere_gelockte_anwender();
}

// The user list fills the lock table, and its return value becomes the displayed count. Without an
// open database the method leaves with count 0 and a greyed label.
void CBenutzerVerwaltung::aktualisiere_gelockte_anwender()
{
    fanzahl_gelockt = 0;
    if (!ist_bv_datenbank_offen()) {
        tl_lock_user->setEnabled(false);
        return;
    }
    tl_lock_user->setEnabled(true);
    anz_lock_user->setText(QStringLiteral("..."));
    if (fanwenderliste != nullptr)
        fanzahl_gelockt = fanwenderliste->upd_tab_lock_user(flock_tabelle);
    anz_lock_user->setText(QString::number(fanzahl_gelockt));
}

void CBenutzerVerwaltung::itemSelected(const QModelIndex& index)
{
    if (!index.isValid() || !flock_tabelle->ist_rechte_maustaste()) return;
    // The view reports the row pressed last; a right click beside the rows
    // opens nothing.
    const QPoint stelle =
        flock_tabelle->viewport()->mapFromGlobal(flock_tabelle->gib_kontextposition());
    // indexAt expects coordinates of the viewport, hence the mapping of the global click position
    // above. popup below takes the global position as it is.
    if (!flock_tabelle->indexAt(stelle).isValid()) return;
    // popup returns at once, so a menu on the stack would vanish immediately. This one deletes
    // itself on closing, together with the action, which is its child.
    auto* menue = new CQMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* aktion = new CAction(tr("Lock löschen"), menue);
    aktion->setToolTip(tr("Lock-Eintrag des Anwenders entfernen"));
    aktion->setIcon(gib_icon_minicross());
    connect(aktion, &QAction::triggered, this, &CBenutzerVerwaltung::DeleteLock);
    menue->addAction(aktion);
    menue->popup(flock_tabelle->gib_kontextposition());
}

// Removes one lock per call: the first row, from the top of the displayed order, that has a
// selection.
void CBenutzerVerwaltung::DeleteLock()
{
    if (flock_tabelle == nullptr) return;
    QItemSelectionModel* auswahl = flock_tabelle->selectionModel();
    if (auswahl == nullptr) return;
    const QAbstractItemModel* modell = flock_tabelle->model();
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        bool getroffen = false;
        // One selected cell is enough, so it does not matter whether the view selects cells or
        // whole rows.
        for (int spalte = 0; spalte < modell->columnCount() && !getroffen; ++spalte)
            getroffen = auswahl->isSelected(modell->index(zeile, spalte));
        if (!getroffen) continue;
        bool ok = false;
        const int user_id = flock_tabelle->gib_zellwert(zeile, 0).toString().toInt(&ok);
        const QString name = flock_tabelle->gib_zellwert(zeile, 1).toString();
        // An ID that is no number ends the method before anything is logged off.
        if (!ok) return;
        logoff(user_id, false);
        CQCat::gib_instanz()->warn(
            CQString(QObject::tr("Lock von User '%1' (ID=%2) entfernt").arg(name).arg(user_id)));
        // Reloading replaces the rows, so row numbers and selection no longer fit; the loop must
        // not go on after it.
        aktualisiere_gelockte_anwender();
        return;
    }
}

// Rebuilds the table from the working list. The table is only a display, so each change goes into
// the list first and is then shown by this method.
void CBenutzerVerwaltung::zeige_sperrejahre()
{
    if (fjahre_modell == nullptr) return;
    fjahre_modell->removeRows(0, fjahre_modell->rowCount());
    for (unsigned jahr : gib_sperrejahre()) {
        const int zeile = fjahre_modell->rowCount();
        fjahre_modell->insertRow(zeile);
        // Stored as a number and not as text, so that the proxy compares the years by value when
        // sorting.
        fjahre_modell->setData(fjahre_modell->index(zeile, 0), QVariant(jahr), Qt::EditRole);
    }
}

// Changes a copy and puts it back as the working list. Nothing is stored yet: SperreJahrSaveSlot
// writes it, SperreJahrAbbruchSlot discards it.
void CBenutzerVerwaltung::SperreJahrUebernehmenSlot()
{
    bool ok = false;
    const int jahr = fneuesJahrLE->text().toInt(&ok, 10);
    // An empty field or text that is no number leaves ok false, and the list stays as it is.
    if (!ok || jahr < 0) return;
    CSperrjahre jahre = gib_sperrejahre();
    jahre.insert(static_cast<unsigned>(jahr));
    setze_sperrejahre(jahre);
    zeige_sperrejahre();
}

void CBenutzerVerwaltung::SperreJahrSaveSlot()
{
    zeige_sperrejahre();
    const CSperrjahre jahre = gib_sperrejahre();
    // The state to return to moves on only when writing succeeded. After a failure "Abbruch" still
    // leads back to the years last stored.
    if (schreibe_sperrejahre(jahre)) fjahre_gesichert = jahre;
}

void CBenutzerVerwaltung::SperreJahrAbbruchSlot()
{
    // Back to the years as last read or saved.
    setze_sperrejahre(fjahre_gesichert);
    zeige_sperrejahre();
}

void CBenutzerVerwaltung::SperreJahrClearSlot()
{
    if (fjahre_modell == nullptr) return;
    CSperrjahre jahre = gib_sperrejahre();
    int gezaehlt = 0;
    QItemSelectionModel* auswahl = SperrejahreView->selectionModel();
    for (int j = 0; j < fjahre_modell->rowCount(); ++j) {
        // The selection belongs to the model of the view, so the loop asks the proxy; no filter is
        // set, so it has as many rows as the source. Reading the year from the same index keeps it
        // right under any sorting: with 2020, 2018 in the source and 2018 shown first, marking the
        // first row removes 2018.
        const QModelIndex index = fjahre_proxy->index(j, 0);
        if (auswahl == nullptr || !auswahl->isSelected(index)) continue;
        ++gezaehlt;
        jahre.erase(static_cast<unsigned>(index.data(Qt::DisplayRole).toInt()));
    }
    setze_sperrejahre(jahre);
    // Counts marked rows. With none, or without a selection model, the list was put back unchanged
    // and the user is told that nothing was selected.
    if (gezaehlt > 0) {
        zeige_sperrejahre();
    } else {
        QMessageBox box(QMessageBox::Information, tr("Objektauswahl"), tr("Kein Jahr ausgewählt !"),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
    }
}

// Runs at each closing, whether by the OK button or the window frame, and passes on the connection
// settings without asking.
void CBenutzerVerwaltung::closeEvent(QCloseEvent* ereignis)
{
    const unsigned sektor = gib_app_modus();
    // Modes 0 to 4 are the index of a sector page, and only the page of the current mode is told.
    // The mode is unsigned, so the upper limit alone keeps the index inside the array.
    if (sektor < 5 && fverwaltung[sektor] != nullptr) fverwaltung[sektor]->beim_schliessen();
    if (fdbsetting != nullptr) fdbsetting->uebernehme_einstellungen();
    CDialog::closeEvent(ereignis);
}
