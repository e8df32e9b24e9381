// The main window's construction: menu bar, MDI area, log window, File and
// mode menus, help actions, drag and drop, and the File-menu builder.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/hauptfenster_intern.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "zevav/app/cux_zevav.h"

#include "users/anmeldung/cuserman.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/pixmaps.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QStatusBar>

namespace {

// The window, or the construction marker while it is being built.
OrvestaQtMainWindow* const IM_BAU = reinterpret_cast<OrvestaQtMainWindow*>(1);
// Has three states: null before the first request, IM_BAU during construction, then the real
// window. IM_BAU is no valid address, so it must be ruled out before any access.
OrvestaQtMainWindow* s_instanz = nullptr;

QIcon datei_icon(const char* name)
{
    const QString pfad = gib_support_dir(false).absolutePath() + QLatin1Char('/') + QLatin1String(name);
    // A missing file gives an empty icon, and the action simply appears without a picture.
    if (!QFile::exists(pfad)) return QIcon();
    return QIcon(QPixmap(pfad));
}

// The window as the login sees it.
class CFensterFuerAnmeldung : public CHauptfensterAnbindung {
public:
    // The marker counts as no window, so a login query during construction does not follow an
    // invalid pointer. The two methods below rely on this test.
    bool hat_hauptfenster() override { return s_instanz && s_instanz != IM_BAU; }
    bool ist_programmende_angefordert() override
    {
        return hat_hauptfenster() && s_instanz->ist_programmende_angefordert();
    }
    void aktualisiere_verwaltungsaktionen(bool nur_verwaltung) override
    {
        if (hat_hauptfenster()) s_instanz->setze_benutzeraktionen(nur_verwaltung ? 1 : 0);
    }
};

}  // namespace

CVariableSteuer<EBool>& gib_sv_aktiviere_dragdrop()
{
    // Created at the first call and not deleted, so the returned reference stays valid until the
    // program ends.
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Aktiviere_DragDrop", E_JA, CLIENT_ONLY, "");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_abfrage_windowclose()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/Abfrage_Orvesta_Windowclose", E_JA, CLIENT_ONLY, "");
    return *variable;
}

OrvestaQtMainWindow* OrvestaQtMainWindow::gib_instanz()
{
    // Code called by the constructor may ask for the window; it gets null instead of starting a
    // second construction. Callers that can run this early must cope with null.
    if (s_instanz == IM_BAU) return nullptr;
    if (!s_instanz) {
        s_instanz = IM_BAU;
        OrvestaQtMainWindow* fenster = nullptr;
        try {
            fenster = new OrvestaQtMainWindow();
        } catch (...) {
            // Without the reset the marker would stay after a failed construction, and each later
            // call would return null instead of trying again.
            s_instanz = nullptr;
            throw;
        }
        s_instanz = fenster;
    }
    return s_instanz;
}

// The order matters: the MDI area must be the central widget before the background is loaded, the
// actions must exist before baue_dateimenue adds them, and the link to the login comes last.
OrvestaQtMainWindow::OrvestaQtMainWindow(QWidget* eltern, Qt::WindowFlags flags)
    : CMainWindowInterface(eltern, flags), fhauptfenster(this)
{
    // Created without a parent because setMenuBar takes ownership.
    setMenuBar(new CQMenuBar(nullptr));

    // Made first: replacing an older misc object writes its values back.
    COVmisc* misc = COVmisc::gib_instanz();
    setze_hauptwidget(this);
    setze_statusleiste(statusBar());

    fmdi = new CQWorkspace(this);
    fmdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fmdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = fmdi->palette();
    palette.setColor(fmdi->backgroundRole(), QPalette().color(QPalette::Button));
    fmdi->setPalette(palette);
    fmdi->setBackground(QPalette().color(QPalette::Button));
    setCentralWidget(fmdi);
    setze_mdi_bereich(fmdi);
    misc->uebernimm_globale_werte();

    fhintergrund_quelle = QPixmap();
    // Must be set before lade_arbeitsbereich_bild below: skaliere_hintergrundbild hands the
    // picture to the MDI area only when this is true.
    fhintergrund_als_pinsel = true;
    // SlotWSSizeChanged takes a non-null pointer for a running timer, so it needs a defined start
    // value before the first resize.
    fresize_timer = nullptr;

    pruefe_windows_theme();
    richte_protokollfenster_ein();

    const QString name = gib_programmname();
    setWindowTitle(name);
    setWindowIcon(QIcon(gib_programmsymbol()));

    // File menu
    fdateimenue = new CQMenu(this);
    menuBar()->addMenu(fdateimenue)->setText(tr("&Datei"));

    // The actions are children of the File menu. QMenu::clear would delete those shown nowhere
    // else and leave the fakt_ members dangling. With an empty tip Qt uses the action's text as
    // tool tip.
    auto aktion = [this](const QString& text, const char* icon, const QString& status,
                         const QString& tip, const char* slot) {
        auto* a = new QAction(gib_standard_icon(CQString(icon)), text, fdateimenue);
        a->setStatusTip(status);
        if (!tip.isEmpty()) a->setToolTip(tip);
        connect(a, SIGNAL(triggered()), this, slot);
        return a;
    };
    fakt_steuerdaten = aktion(tr("Steuerdaten"), "settings", tr("Bearbeitung der Einstellungen (Eigenschaften)"),
                              tr("Bearbeitung einfacher Einstellungen/Steuerschlüssel (Eigenschaften)"),
                              SLOT(SlotSteuerdaten()));
    fakt_seite_einrichten = aktion(tr("Seite einrichten..."), "print", tr("%1 Drucker verwalten").arg(name),
                                   tr("Zuordnen und Konfigurieren der %1-Drucker").arg(name),
                                   SLOT(SlotSeiteEinrichten()));
    fakt_kennwort = aktion(tr("Kennwort ändern"), "lock", tr("Ändern des Kennwortes des Anwender"),
                           tr("Ändern des Kennwortes des Anwender"), SLOT(SlotKennwort()));
    fakt_anwenderverwaltung = aktion(tr("Anwenderverwaltung"), "wizard", tr("Verwaltung der %1 Anwender").arg(name),
                                     tr("Verwaltung der %1 Anwender").arg(name), SLOT(SlotBenutzerVwtg()));
    // Only a server-verified administrator gets these (setze_benutzeraktionen).
    fakt_steuerdaten->setEnabled(false);
    fakt_kennwort->setEnabled(false);
    fakt_anwenderverwaltung->setEnabled(false);
    fdateimenue->addAction(fakt_steuerdaten);
    fdateimenue->addAction(fakt_seite_einrichten);
    fdateimenue->addAction(fakt_kennwort);
    fdateimenue->addAction(fakt_anwenderverwaltung);
    // Adds the four actions a second time. Qt takes an action that is already in the menu out and
    // appends it again, so nothing appears twice and the order stays the same.
    baue_dateimenue(0, nullptr);

    fakt_protokoll_speichern = aktion(tr("Protokoll speichern"), "filesaveas",
                                      tr("Speichert den Protokoll-Fensterinhalt in eine Datei"), QString(),
                                      SLOT(slot_doc_save()));
    fakt_protokoll_drucken = aktion(tr("Protokoll drucken"), "print", tr("Gibt den Protokoll-Fensterinhalt auf Drucker aus"),
                                    tr("Gibt den Protokoll-Fensterinhalt auf Drucker aus - Mit Dialog zur Druckerauswahl"),
                                    SLOT(slot_doc_print_dlg()));
    fakt_protokoll_drucken_default = aktion(tr("Protokoll drucken (Default)"), "print",
                                            tr("Gibt den Protokoll-Fensterinhalt auf Drucker aus"),
                                            tr("Gibt den Protokoll-Fensterinhalt auf Orvesta Defaultdrucker aus"),
                                            SLOT(slot_doc_print()));
    fakt_beenden = aktion(tr("Beenden"), "exit", tr("Beendet die Anwendung"), tr("Beendet die Anwendung"),
                          SLOT(SlotBeenden()));
    fakt_beenden->setWhatsThis(tr("Beenden") + QStringLiteral("\n\n") + tr("Über diese Funktion verlassen")
                               + QStringLiteral("\n") + tr("Sie das Programm %1 .").arg(name));
    // Any part other than 0 means the closing block. The log and exit actions have to exist by
    // now, because null ones are left out without notice.
    baue_dateimenue(9, nullptr);

    // Mode menu
    fmodusmenue = new CQMenu(this);
    fmodusmenue_eintrag = menuBar()->addMenu(fmodusmenue);
    fmodusmenue_eintrag->setText(tr("Modus"));
    connect(fmodusmenue, SIGNAL(triggered(QAction*)), this, SLOT(SlotUX_Modus(QAction*)));
    // The mode number doubles as the entry's id. The current mode is disabled, as there is nothing
    // to switch to: in mode 2, entry 2 is grey and the other five can be chosen.
    for (unsigned modus = 0; modus <= 5; ++modus) {
        fuege_eintrag_ein(fmodusmenue, gib_modulname(modus), static_cast<int>(modus), -1);
        aktiviere_eintrag(fmodusmenue, static_cast<int>(modus), modus != gib_aktueller_sektor());
    }

    // Help actions; the set-up after login puts them into "&Hilfe".
    auto hilfe = [this](const QIcon& icon, const QString& text, const QString& tip, const char* slot) {
        // The parent is the window, since no help menu exists yet at this point; the actions
        // therefore do not depend on the life of a menu.
        auto* a = new QAction(icon, text, this);
        a->setToolTip(tip);
        a->setStatusTip(tip);
        connect(a, SIGNAL(triggered()), this, slot);
        return a;
    };
    fakt_manual = hilfe(gib_standard_icon(CQString("help")), tr("Manual"),
                        tr("Orvesta Online Hilfe\n\nMit dieser Funktion schalten Sie einen Browser für die Online Hilfe auf."),
                        SLOT(SlotManual()));
    // Replaces the status tip set by the helper, whose text has several lines and does not suit
    // the one-line status bar.
    fakt_manual->setStatusTip(tr("Orvesta Online Hilfe"));
    // Qt honours an action's shortcut only once the action belongs to a widget, so F1 works from
    // the moment the help menu takes it in.
    fakt_manual->setShortcut(QKeySequence(Qt::Key_F1));
    fakt_manual->setEnabled(true);
    fakt_fnn_anleitung = hilfe(datei_icon("reader.png"), tr("FNN Anleitung"),
                               tr("Anleitung zur FNN Störungs- und Verfügbarkeitsstatistik"), SLOT(SlotFNNAnleitung()));
    fakt_oe_anleitung = hilfe(datei_icon("reader.png"), tr("OE Anleitung"),
                              tr("Anleitung zur E-Wirtschaft Österreichs (Valtreon) Ausfalls- und Störungsstatistik"),
                              SLOT(SlotXUEVAnleitung()));
    fakt_kennziffern = hilfe(datei_icon("event_daily_report_16.png"), tr("Kennziffernverzeichnis"),
                             tr("Kennziffernverzeichnis (für aktuelles Erfassungs-Jahr)"),
                             SLOT(SlotKennziffernverzeichnis()));
    fakt_web = hilfe(datei_icon("logo.png"), tr("%1 im Web").arg(name),
                     tr("%1 im Web - Startseite: Release-Notes").arg(name), SLOT(SlotInternet()));
    fakt_bugreport = hilfe(datei_icon("bugreport.png"), tr("%1 Bugreport").arg(name),
                           tr("Bugreport im Web - Fehler melden oder Fragen zu %1 stellen").arg(name),
                           SLOT(SlotBugreport()));
    fakt_info = hilfe(QIcon(gib_programmsymbol()), tr("Info"), tr("Info über") + QLatin1Char(' ') + name,
                      SLOT(SlotShowAbout()));

    // The window has not been laid out yet, so this scaling is provisional; the resize events that
    // follow bring the picture to the final size.
    lade_arbeitsbereich_bild();

    // Evaluated while the window is built: a later change of the setting neither connects nor
    // disconnects anything here.
    if (gib_sv_aktiviere_dragdrop().gib_wert() == E_JA) {
        fmdi->erlaube_xml_drop(true);
        fmdi->erlaube_datei_drop(true, QStringList{QStringLiteral("csv"), QStringLiteral("xls"), QStringLiteral("xlsx")});
        connect(fmdi, SIGNAL(dropXMLFile(QStringList, bool)), this, SLOT(slotDropXML(QStringList, bool)));
        connect(fmdi, SIGNAL(dropFile(QStringList, bool)), this, SLOT(slotWSDropFile(QStringList, bool)));
    }

    // Needed besides resizeEvent, because the area can change its size while the window keeps its
    // own.
    connect(fmdi, SIGNAL(signalWSSizeChanged()), this, SLOT(SlotWSSizeChanged()));

    // Static, so the address handed out stays valid after the constructor. It stores nothing and
    // asks s_instanz at each call; as that still holds the marker here, the login sees no window
    // until gib_instanz has finished.
    static CFensterFuerAnmeldung anmeldung;
    setze_hauptfenster_anbindung(&anmeldung);
}

// Part 0 fills the start of the menu, any other value the end. Both only append, so part 0 has to
// come first when the menu is refilled.
void OrvestaQtMainWindow::baue_dateimenue(int teil, QAction* eintrag)
{
    if (!fdateimenue) return;
    if (teil == 0) {
        // The extra entry ends up ahead of the four actions, even if they are already in the menu,
        // because adding them again moves them behind it. The closing part ignores eintrag.
        if (eintrag) fdateimenue->addAction(eintrag);
        fdateimenue->addAction(fakt_steuerdaten);
        if (fakt_seite_einrichten) fdateimenue->addAction(fakt_seite_einrichten);
        fdateimenue->addAction(fakt_kennwort);
        fdateimenue->addAction(fakt_anwenderverwaltung);
        return;
    }
    // Separators are new objects at each call, unlike the actions, which only move. Calling this
    // part again without emptying the menu leaves the earlier separators behind.
    fdateimenue->addSeparator();
    if (fakt_protokoll_speichern) fdateimenue->addAction(fakt_protokoll_speichern);
    if (fakt_protokoll_drucken_default) fdateimenue->addAction(fakt_protokoll_drucken_default);
    if (fakt_protokoll_drucken) fdateimenue->addAction(fakt_protokoll_drucken);
    fdateimenue->addSeparator();
    if (fakt_beenden) fdateimenue->addAction(fakt_beenden);
}

void OrvestaQtMainWindow::aktualisiere_einstellungsseiten()
{
    // Modules that have not been created are null and are skipped; the first one has its own
    // method name and is therefore handled outside the loop.
    if (fzevav) fzevav->erneuere_einstellungsseiten();
    for (CSektorModul* modul : {fgas, fwasser, ffw, faw, fasset})
        if (modul) modul->aktualisiere_einstellungsseiten();
}

QMenu* OrvestaQtMainWindow::gib_dateimenue() { return fdateimenue; }
// Not set by the constructor, unlike the File menu; the same holds for the help menu below, so
// neither is available while the window is being built.
QAction* OrvestaQtMainWindow::gib_fenstermenue_eintrag() { return ffenstermenue_eintrag; }
QMenu* OrvestaQtMainWindow::gib_hilfemenue() { return fhilfemenue; }
