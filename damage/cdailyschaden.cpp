/*
 * Connects the damage module to the main window: it builds the menu and toolbar, opens and closes
 * the damage database, and turns menu commands into calls to the module's other functions. The
 * actions are shared by menu and toolbar, so enabling one changes both places. Copy and delete
 * depend on the active window, which the caller must report through neues_aktives_fenster().
 * Signals about faults are passed on to whoever listens to this object. The switch for the entry
 * scheme and the service hooks are global state reached through accessor functions.
 */
#include "damage/cdailyschaden.h"

#include "damage/csedatabase.h"
#include "damage/schaden_aktiv.h"
#include "damage/schaden_excel_import.h"
#include "damage/schaden_formzugang.h"
#include "damage/schaden_sammlung.h"
#include "damage/cschadendatum.h"
#include "damage/csekomponentenbaum.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/causwertschadenliste.h"
#include "zevav/model/cschaden.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

namespace {

const char* const SCHEMA_C_SCHLUESSEL = "/Orvesta/Zevav/ErfassungsschemaC";

// Holds the one switch behind gib_erfassungsschema_c() and setze_erfassungsschema_c(). Returning a
// reference lets the setter assign through it, and the local static is initialised on first use,
// whatever the start order of other globals.
bool& schema_c_schalter()
{
    static bool schalter = true;
    return schalter;
}

// The fixed context lets the free functions here share the translations of CDailySchaden.
QString tr_modul(const char* text) { return QCoreApplication::translate("CDailySchaden", text); }

// A null connection counts as closed, so callers need no check of their own.
bool ist_offen(CCDataBase* verbindung) { return verbindung && verbindung->ist_offen(); }

// The parent owns the action. A null icon name leaves the action without an icon, and the tip
// serves as both status and tool tip.
QAction* neue_aktion(QObject* eltern, const QString& text, const char* icon, const QString& tipp, bool aktiv)
{
    auto* aktion = new QAction(text, eltern);
    if (icon) aktion->setIcon(gib_icon(CQString(icon), true));
    aktion->setStatusTip(tipp);
    aktion->setToolTip(tipp);
    aktion->setEnabled(aktiv);
    return aktion;
}

// The critical box and log line of a command that needs a connection.
void melde_nicht_verbunden(const char* befehl)
{
    const QString text = tr_modul("Datenbank ist nicht verbunden !");
    // befehl must contain %1, which receives the message: "Erzeuge neuen Schaden: %1" is logged as
    // "Erzeuge neuen Schaden: Datenbank ist nicht verbunden !". The box shows the message alone.
    CQCat::gib_instanz()->error(CQString(tr_modul(befehl).arg(text)));
    QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

}  // namespace

// Returns a reference that can be written to, so other code can install its hooks;
// SlotNeueObjektMenge() tests its hook before use, as it may be empty.
SSchadensmodulDienste& gib_schadensmodul_dienste()
{
    static SSchadensmodulDienste dienste;
    return dienste;
}

bool gib_erfassungsschema_c() { return schema_c_schalter(); }
void setze_erfassungsschema_c(bool an) { schema_c_schalter() = an; }

static int lies_schema_c_einstellung()
{
    // Not registered as a variable by this module: a missing key reads as 0.
    const CVariableBasis* v = CVariableBasis::gib_steuervariable(SCHEMA_C_SCHLUESSEL);
    if (!v) return 0;
    std::string text;
    bool ok = false;
    const int wert = QString::fromStdString(v->gib_wert_str(text)).trimmed().toInt(&ok);
    // Text that is not a whole number also gives 0: " 1 " is trimmed and reads as 1, while "ja"
    // reads as 0.
    return ok ? wert : 0;
}

CDailySchaden::CDailySchaden(COVmisc* misc, CVDNmisc* vdnmisc, QMainWindow* fenster, QAction* vor_eintrag,
                             CZevavEinstellungen* einstellungen, CIDataBase* stromdatenbank,
                             const CQString& toolbar_zustand)
    : QObject(nullptr),
      fmisc(misc),
      feinstellungen(einstellungen),
      fstromdatenbank(stromdatenbank),
      ffenster(fenster),
      fvdnmisc(vdnmisc)
{
    setze_erfassungsschema_c(true);
    // Any value other than 0 keeps the switch on; a missing or unreadable setting turns it off.
    if (lies_schema_c_einstellung() == 0) setze_erfassungsschema_c(false);
    // An existing data interface is kept, so a second object of this class does not replace it.
    if (!gib_daten_interface()) erzeuge_daten_interface();

    fmenue = new CQMenu(ffenster);
    QMenuBar* leiste = ffenster ? ffenster->menuBar() : nullptr;
    if (leiste) fmenue_eintrag = leiste->insertMenu(vor_eintrag, fmenue);
    // Without a window or menu bar the menu's own action is used, so fmenue_eintrag is not null
    // when its text is set below.
    if (!fmenue_eintrag) fmenue_eintrag = fmenue->menuAction();
    fmenue_eintrag->setText(tr_modul("Schadendaten"));
    fmenue->setTitle(tr_modul("Schadendaten"));

    // Without a window this object becomes the parent, so the actions have an owner in either
    // case.
    QObject* eltern = ffenster ? static_cast<QObject*>(ffenster) : static_cast<QObject*>(this);
    fakt_menge = neue_aktion(eltern, tr_modul("Mengengerüst"), nullptr, tr_modul("Mengengerüst anzeigen und verwalten"),
                             true);
    fakt_neu = neue_aktion(eltern, tr_modul("Neuer Schaden"), "event_new", tr_modul("Erzeuge neuen Schaden"), true);
    // Copy and delete start disabled, as no damage form has been reported as active yet.
    fakt_kopieren =
        neue_aktion(eltern, tr_modul("Kopiere Schaden"), "event_copy", tr_modul("Kopiere markierten Schaden"), false);
    fakt_loeschen =
        neue_aktion(eltern, tr_modul("Lösche Schaden"), "event_delete", tr_modul("Lösche markierten Schaden"), false);
    fakt_liste =
        neue_aktion(eltern, tr_modul("Schadensliste"), "event_daily_report", tr_modul("Aufruf der Schadensliste"), true);
    connect(fakt_menge, &QAction::triggered, this, &CDailySchaden::SlotNeueObjektMenge);
    connect(fakt_neu, &QAction::triggered, this, &CDailySchaden::SlotNeueSchadenDaten);
    connect(fakt_kopieren, &QAction::triggered, this, &CDailySchaden::SlotKopiereSchadenDaten);
    connect(fakt_loeschen, &QAction::triggered, this, &CDailySchaden::SlotSchadendatenLoeschen);
    connect(fakt_liste, &QAction::triggered, this, &CDailySchaden::SlotSchadenliste);
    fmenue->addAction(fakt_menge);
    fmenue->addSeparator();
    fmenue->addAction(fakt_neu);
    fmenue->addAction(fakt_kopieren);
    fmenue->addAction(fakt_loeschen);
    fmenue->addSeparator();
    fmenue->addAction(fakt_liste);
    // The Excel import appears only in this variant; its action belongs to the menu and is not put
    // on the toolbar.
    if (gib_ovmisc_kundenversion() == 9) {
        fmenue->addSeparator();
        fakt_excel = neue_aktion(fmenue, tr_modul("Schadenimport aus Excel"), nullptr,
                                 tr_modul("Nur Zel: Importiere Schäden aus Excel-Datei"), true);
        connect(fakt_excel, &QAction::triggered, this, &CDailySchaden::SlotSchadenExcel);
        fmenue->addAction(fakt_excel);
    }

    ftoolbar = new CQToolBar(CQString(tr_modul("Schaden")), CQString("toolBarSchaden"), Qt::TopToolBarArea,
                             toolbar_zustand, ffenster);
    // QMainWindow identifies toolbars by object name when it saves and restores its layout, so
    // changing this name loses the stored position.
    ftoolbar->setObjectName(QStringLiteral("toolBarSchaden"));
    for (QAction* a : {fakt_neu, fakt_kopieren, fakt_loeschen, fakt_liste}) ftoolbar->addAction(a);
}

CDailySchaden::~CDailySchaden() = default;

QAction* CDailySchaden::gib_menue_eintrag() const { return fmenue_eintrag; }

// Remembers the database even if opening fails, because SlotNeueSchadenDaten() checks that
// database's connection itself.
bool CDailySchaden::oeffne_schadensdb(CIDataBase* stromdatenbank)
{
    fstromdatenbank = stromdatenbank;
    return oeffne_schadensdatenbank(stromdatenbank, feinstellungen);
}

// Loads the damages only after a successful opening. The result tells about the opening alone;
// loading does not change it.
bool CDailySchaden::verbinde_schadensdb(CIDataBase* stromdatenbank, bool lade_schaeden)
{
    fstromdatenbank = stromdatenbank;
    if (!oeffne_schadensdatenbank(stromdatenbank, feinstellungen)) return false;
    if (lade_schaeden) update_schaeden(nullptr);
    return true;
}

void CDailySchaden::trenne_schadensdb() { schliesse_schadensdatenbank(); }

void CDailySchaden::lese_schaeden() { update_schaeden(nullptr); }

bool CDailySchaden::lade_startdaten(CCBaseLog* /*log*/) { return true; }

bool CDailySchaden::neues_aktives_fenster(QWidget* widget)
{
    // Disabled first, so that the early return for any other kind of window leaves both commands
    // off.
    fakt_kopieren->setEnabled(false);
    fakt_loeschen->setEnabled(false);
    CSchaden* schaden = gib_schaden_der_form(widget);
    if (!ist_schadensform(widget)) return false;
    fakt_kopieren->setEnabled(true);
    fakt_loeschen->setEnabled(true);
    // One connection per form, however often it becomes active.
    connect(widget, SIGNAL(zeigestoe_signal(CStoerung*)), this, SLOT(Slot_Zeige_Stoerung(CStoerung*)),
            Qt::UniqueConnection);
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->waehle_schaden(schaden);
    return true;
}

void CDailySchaden::SlotNeueSchadenDaten()
{
    if (!fstromdatenbank || !ist_offen(fstromdatenbank->gib_verbindung())) {
        melde_nicht_verbunden(QT_TRANSLATE_NOOP("CDailySchaden", "Erzeuge neuen Schaden: %1"));
        return;
    }
    // Nothing is called on this object and it ends with the block, so the whole entry of the new
    // damage runs within its constructor and destructor.
    CSchadenDatum datum(ffenster, CSchadenDatum::e_neu, nullptr, nullptr);
}

void CDailySchaden::SlotKopiereSchadenDaten() { kopiere_aktiven_schaden(); }

void CDailySchaden::SlotSchadendatenLoeschen()
{
    // The checks of loesche_aktiven_schaden run first there; the fault is
    // looked up only for a damage that may be deleted.
    CSchaden* schaden = gib_aktiven_schaden();
    // Stays null without an active damage or when ist_gesperrt() is false; the deletion is still
    // requested then, but no signal is sent. The lambda copies both pointers, so it does not
    // depend on these locals.
    CStoerung* stoerung = schaden && schaden->ist_gesperrt() ? schaden->gib_stoerung() : nullptr;
    loesche_aktiven_schaden([this, stoerung, schaden] {
        if (stoerung) emit entferne_schadennr_signal(stoerung, schaden);
    });
}

void CDailySchaden::SlotSchadenliste() { CAuswertSchadenliste::starte_vom_schadensmodul(true); }

void CDailySchaden::SlotSchadenExcel() { importiere_schaeden_excel(ffenster); }

void CDailySchaden::SlotNeueObjektMenge()
{
    CSEDataBase* db = gib_schadensdatenbank();
    // Tests the damage database, whereas SlotNeueSchadenDaten() tests the one in fstromdatenbank.
    // A missing database and a closed connection end in the same message.
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (!ist_offen(verbindung)) {
        melde_nicht_verbunden(QT_TRANSLATE_NOOP("CDailySchaden", "Erzeuge Object Menge: %1"));
        return;
    }
    const auto& zeige = gib_schadensmodul_dienste().zeige_mengenliste;
    if (!zeige) {
        meldung_nicht_implementiert(QStringLiteral("SlotNeueObjektMenge()"));
        return;
    }
    zeige(fmisc, fvdnmisc, ffenster);
}

// Second half of the relay set up in neues_aktives_fenster(): listeners connect once to this
// object instead of to each form.
void CDailySchaden::Slot_Zeige_Stoerung(CStoerung* astoerung) { emit zeigestoe_signal(astoerung); }
