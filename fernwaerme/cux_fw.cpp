// Construction of the district-heating module object: actions, menus,
// toolbars, dock, administration object; the file menu and the repeatable
// menu assembly.
#include "fernwaerme/cux_fw.h"

#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cfwverwaltung.h"
#include "fernwaerme/db/fw_filtereinstellungen.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/pixmaps.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Ties an action member of the module to its description. The member pointer serves both as the
// search key and as the place where the built action is stored.
struct SAktionZeile {
    CQAction* CUX_FW::*aktion;
    SSektorAktion zeile;
};

// The texts are only marked for translation here and are translated when the action is built, so
// their context must stay "CUX_FW", the one handed to baue_aktion(). SLOT() turns the slot names
// into strings: renaming a slot without changing its row still compiles and shows up only when the
// connection is made at run time. Each action the constructor builds needs a row here.
const SAktionZeile kAktionen[] = {
    {&CUX_FW::fa_eigenschaften, {QT_TRANSLATE_NOOP("CUX_FW", "Eigenschaften"), "configure",
     QT_TRANSLATE_NOOP("CUX_FW", "Eigenschaften der Anwendung"), nullptr, nullptr, SLOT(SlotEigenschaften()), true}},
    {&CUX_FW::fa_stoeliste, {QT_TRANSLATE_NOOP("CUX_FW", "Störungsliste"), "stoeconf",
     QT_TRANSLATE_NOOP("CUX_FW", "Störungsauswahl-Liste"), nullptr, nullptr, SLOT(SlotStoeliste()), true}},
    {&CUX_FW::fa_filter, {QT_TRANSLATE_NOOP("CUX_FW", "Störungsfilter"), "crop",
     QT_TRANSLATE_NOOP("CUX_FW", "Störungsauswahl-Filter"), nullptr, nullptr, SLOT(SlotFilter()), true}},
    {&CUX_FW::fa_netzfilter, {QT_TRANSLATE_NOOP("CUX_FW", "Netzfilter"), "netzfilter",
     QT_TRANSLATE_NOOP("CUX_FW", "Netzauswahl-Filter"), "=", nullptr, SLOT(SlotNetzFilter()), true}},
    {&CUX_FW::fa_datenabgleich, {QT_TRANSLATE_NOOP("CUX_FW", "Datenabgleich"), "gear",
     QT_TRANSLATE_NOOP("CUX_FW", "Datenabgleich"),
     QT_TRANSLATE_NOOP("CUX_FW", "Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"),
     nullptr, SLOT(SlotDatenabgleich()), true}},
    {&CUX_FW::fa_imp_netz, {QT_TRANSLATE_NOOP("CUX_FW", "Netz ZEL Format"), "netzexport_vdn",
     QT_TRANSLATE_NOOP("CUX_FW", "Datenimport Netz ZEL Format"), "=", nullptr, SLOT(SlotImpNetzXML()), true}},
    {&CUX_FW::fa_imp_stoerungen, {QT_TRANSLATE_NOOP("CUX_FW", "Störungen ZEL Format"), "folderopen",
     QT_TRANSLATE_NOOP("CUX_FW", "Datenimport Störungen ZEL Format"), "=", nullptr, SLOT(SlotImpStoerungenXML()), true}},
    {&CUX_FW::fa_exp_netz, {QT_TRANSLATE_NOOP("CUX_FW", "Netz ZEL Tauschformat"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Datenexport Netz ZEL Tauschformat"), "=", nullptr, SLOT(SlotExpNetzZEL()), true}},
    {&CUX_FW::fa_exp_stoerungen, {QT_TRANSLATE_NOOP("CUX_FW", "Störungen ZEL Tauschformat"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Datenexport Störungen ZEL Tauschformat"), "=", nullptr, SLOT(SlotExpStoerungenZEL()),
     true}},
    {&CUX_FW::fa_vorjahr, {QT_TRANSLATE_NOOP("CUX_FW", "Netze Vorjahr"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netze des Vorjahres übernehmen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netze Vorjahr\n\nÜber diese Funktion können Sie alle Netze des Vorjahres in das "
                                 "Bearbeitungsjahr kopieren."),
     SLOT(SlotVorjahrNetzDaten()), true}},
    {&CUX_FW::fa_neues_netz, {QT_TRANSLATE_NOOP("CUX_FW", "Neuer Netzdatensatz"), "netzdata",
     QT_TRANSLATE_NOOP("CUX_FW", "Neuer Netzdatensatz"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Neuer Netzdatensatz\n\nÜber diese Funktion legen Sie ein neues Netz an."),
     SLOT(SlotNeuNetzDaten()), true}},
    {&CUX_FW::fa_kopiere_netz, {QT_TRANSLATE_NOOP("CUX_FW", "Kopieren"), "netzcopy",
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz kopieren"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz kopieren\n\nMit dieser Funktion kopieren Sie ein Netz."),
     SLOT(SlotKopiereNetzDaten()), false}},
    {&CUX_FW::fa_loesche_netz, {QT_TRANSLATE_NOOP("CUX_FW", "Löschen"), "netzdelete",
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     SLOT(SlotLeereNetzdatenLoeschen()), false}},
    {&CUX_FW::fa_loesche_netz_stoerungen, {QT_TRANSLATE_NOOP("CUX_FW", "Löschen incl. &Störungen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz incl. Störungen löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Netzdatensatz incl. Störungen löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     SLOT(SlotNetzdatenStoerungenLoeschen()), false}},
    {&CUX_FW::fa_neue_stoerung, {QT_TRANSLATE_NOOP("CUX_FW", "Neue Störung"), "data",
     QT_TRANSLATE_NOOP("CUX_FW", "Neue Störung anlegen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Neue Störung\n\nMittels dieser Funktion legen Sie eine neue Störung an."),
     SLOT(SlotNeueStoerungsDaten()), true}},
    {&CUX_FW::fa_kopiere_stoerung, {QT_TRANSLATE_NOOP("CUX_FW", "Störung kopieren"), "editcopy",
     QT_TRANSLATE_NOOP("CUX_FW", "Störung kopieren"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Störung kopieren\n\nMit dieser Funktion kopieren Sie einen Störungsdatensatz."),
     SLOT(SlotKopiereStoerungsDaten()), false}},
    {&CUX_FW::fa_loesche_stoerung, {QT_TRANSLATE_NOOP("CUX_FW", "Lösche Störung"), "editdelete",
     QT_TRANSLATE_NOOP("CUX_FW", "Störung löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Störung löschen\n\nMit dieser Funktion löschen Sie einen Störungsdatensatz."),
     SLOT(SlotStoerungsdatenLoeschen()), false}},
    {&CUX_FW::fa_auswertung, {QT_TRANSLATE_NOOP("CUX_FW", "Auswertungen"), "*",
     QT_TRANSLATE_NOOP("CUX_FW", "Fernwärme Auswertungen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Fernwärme Auswertungen"), SLOT(SlotGenericAuswertung()), true}},
    {&CUX_FW::fa_autoauswertung, {QT_TRANSLATE_NOOP("CUX_FW", "Automatische Auswertung"), "*",
     QT_TRANSLATE_NOOP("CUX_FW", "Automatische Auswertung"), nullptr,
     QT_TRANSLATE_NOOP("CUX_FW", "Automatische Auswertung"), SLOT(SlotAutoAuswertung()), true}},
};

void fuege_an(QWidget* ziel, QAction* aktion) { CSektorModulRahmen::haenge_an(ziel, aktion); }

void trenner(QWidget* ziel) { CSektorModulRahmen::haenge_trenner_an(ziel); }

// The network, fault and tools toolbars are all created with this one setting, so they have no
// separate saved states.
CQString toolbarzustand() { return CQString(gib_sv_fernwaerme_toolbareingeblendet().gib_qwert()); }

// Returns a reference, so the constructor and destructor can set the pointer through it. The
// static inside the function is initialised on first use and does not depend on the initialisation
// order of other source files.
CUX_FW*& instanz_zeiger()
{
    static CUX_FW* modul = nullptr;
    return modul;
}

}  // namespace

CUX_FW* CUX_FW::gib_instanz() { return instanz_zeiger(); }

// The order of the steps matters. Actions must exist before the menus and toolbars that take them,
// and the transfer menu must exist before fuelle_dateimenue() hangs it into the file menu. The key
// object is created in the initialiser list because the report year is written into it near the
// end.
CUX_FW::CUX_FW(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt)
    : CSektorModulRahmen(hauptfenster, hauptfensterobjekt), fschluessel(std::make_unique<CFWSchluessel>())
{
    setObjectName(QStringLiteral("CUX_FW"));
    // The first object stays the registered one; a further object would not replace it.
    if (!instanz_zeiger()) instanz_zeiger() = this;
    setze_app_modus(3);
    setze_ux_modus(3);
    if (QMdiArea* mdi = gib_mdi_bereich())
        connect(mdi, &QMdiArea::subWindowActivated, this, &CUX_FW::SlotNeuesAktFenster);

    // Builds the action for one member and returns it, so the result can be appended to a menu in
    // the same expression.
    auto baue = [this](CQAction* CUX_FW::*ziel) { return baue_aktion(*this, kAktionen, ziel, "CUX_FW"); };

    // These five go into no menu yet. fuelle_dateimenue() places them and uses the two filter
    // actions without a null check, so they have to be built before it runs.
    for (CQAction* CUX_FW::*a : {&CUX_FW::fa_eigenschaften, &CUX_FW::fa_stoeliste, &CUX_FW::fa_filter,
                                 &CUX_FW::fa_netzfilter, &CUX_FW::fa_datenabgleich})
        baue(a);
    fa_filter->setCheckable(true);
    fa_netzfilter->setCheckable(true);
    // The file menu only empties itself, so these may live under it.
    if (CMainWindowInterface* fenster = gib_fensterobjekt())
        if (QMenu* datei = fenster->gib_dateimenue())
            for (QAction* a : {static_cast<QAction*>(fa_stoeliste), static_cast<QAction*>(fa_filter),
                               static_cast<QAction*>(fa_netzfilter)})
                a->setParent(datei);

    // Sets the three menu pointers that the next lines and fuelle_dateimenue() rely on.
    erzeuge_transfermenues("CUX_FW", fm_datentransfer, fm_import, fm_export);

    fuege_an(fm_import, baue(&CUX_FW::fa_imp_netz));
    trenner(fm_import);
    fuege_an(fm_import, baue(&CUX_FW::fa_imp_stoerungen));
    fuege_an(fm_export, baue(&CUX_FW::fa_exp_netz));
    trenner(fm_export);
    fuege_an(fm_export, baue(&CUX_FW::fa_exp_stoerungen));

    fuelle_dateimenue();

    // The menu and its entry in the menu bar are kept separately: fm_netze is emptied and refilled
    // later, while fmb_netze is used to show the entry again.
    fm_netze = erzeuge_sektormenue(tr("Fernwärme Netze"), fmb_netze);
    for (CQAction* CUX_FW::*a : {&CUX_FW::fa_vorjahr, &CUX_FW::fa_neues_netz, &CUX_FW::fa_kopiere_netz,
                                 &CUX_FW::fa_loesche_netz, &CUX_FW::fa_loesche_netz_stoerungen})
        fuege_an(fm_netze, baue(a));

    fm_stoerungen = erzeuge_sektormenue(tr("Fernwärme Störungen"), fmb_stoerungen);
    for (CQAction* CUX_FW::*a : {&CUX_FW::fa_neue_stoerung, &CUX_FW::fa_kopiere_stoerung, &CUX_FW::fa_loesche_stoerung})
        fuege_an(fm_stoerungen, baue(a));
    trenner(fm_stoerungen);

    fm_auswertung = erzeuge_sektormenue(tr("Fernwärme Auswertung"), fmb_auswertung);
    fuege_an(fm_auswertung, baue(&CUX_FW::fa_auswertung));
    fuege_an(fm_auswertung, baue(&CUX_FW::fa_autoauswertung));
    // The evaluation menu may own its two actions, since baue_menues() only makes it visible again
    // and does not empty and refill it.
    fa_auswertung->setParent(fm_auswertung);
    fa_autoauswertung->setParent(fm_auswertung);

    // The toolbars take the same action objects as the menus, so enabling or disabling an action
    // changes both places at once. Deleting a network together with its faults is offered in the
    // menu only.
    ftb_netz = erzeuge_sektortoolbar(tr("Fernwärme-Netze"), "toolFWBarNetz", toolbarzustand(),
                                     {fa_neues_netz, fa_kopiere_netz, fa_loesche_netz});
    ftb_stoerung = erzeuge_sektortoolbar(tr("Fernwärme-Störungen"), "toolFWBarStoe", toolbarzustand(),
                                         {fa_neue_stoerung, fa_kopiere_stoerung, fa_loesche_stoerung});

    // Both the factory and the dock it returns may be missing. fdock then stays null, and users of
    // gib_datendock() must be prepared for that.
    if (const FFWDatenDock& fabrik = gib_fw_datendock_fabrik()) {
        fdock = fabrik(hauptfenster);
        if (fdock) lege_datendock_an(fdock->gib_dockwidget());
    }

    fdatum = QDate::currentDate();
    // Presets the key with the current year, so a start in May 2024 gives 2024. fdatum has to be
    // set before this line.
    fschluessel->setze_jahr(static_cast<unsigned>(fdatum.year()));
    // With the user administration off there is no administration object, and gib_verwaltung()
    // returns null.
    if (mit_benutzerverwaltung()) fverwaltung = new CFWVerwaltung(hauptfenster);
}

CUX_FW::~CUX_FW()
{
    // Only the registered object clears the pointer, so destroying another one leaves
    // gib_instanz() intact. Afterwards callers such as the loading job get null and skip the
    // module.
    if (instanz_zeiger() == this) instanz_zeiger() = nullptr;
}

// Builds the file menu from scratch each time, for the constructor as well as for baue_menues().
// The window's own entries come from two calls, one before and one after the sector's entries, so
// the order of the calls is the order in the menu. Without a window object or a file menu nothing
// happens.
void CUX_FW::fuelle_dateimenue()
{
    CMainWindowInterface* fenster = gib_fensterobjekt();
    QMenu* datei = fenster ? fenster->gib_dateimenue() : nullptr;
    if (!datei) return;
    leere_menue(datei);
    fenster->baue_dateimenue(0, fa_eigenschaften);
    fuege_an(datei, fa_stoeliste);
    fa_filter->setCheckable(true);
    // The two filter queries answer in opposite senses. The fault filter reports whether it is
    // inactive, so false must become a check mark; the network filter reports whether it is active
    // and is used as it is.
    fa_filter->setChecked(!ist_fehlerfilter_inaktiv());
    fuege_an(datei, fa_filter);
    fa_netzfilter->setCheckable(true);
    fa_netzfilter->setChecked(ist_fw_netzfilter_aktiv());
    fuege_an(datei, fa_netzfilter);
    fuege_an(datei, fa_datenabgleich);
    // The returned id identifies the new submenu entry, which the next call needs to give it its
    // icon.
    const int id = fuege_eintrag_ein(datei, tr("Datentransfer"), fm_datentransfer);
    setze_eintrag(datei, id, gib_standard_icon(CQString("data")), tr("Datentransfer"));
    fenster->baue_dateimenue(9, nullptr);
}

// Puts the existing actions back into place without building new ones. Whatever is refilled here
// is emptied first, which is what makes repeated calls harmless. The network toolbar and the
// evaluation menu are not refilled and keep the contents the constructor gave them.
void CUX_FW::baue_menues()
{
    leere_menue(fm_export);
    fuege_an(fm_export, fa_exp_netz);
    trenner(fm_export);
    fuege_an(fm_export, fa_exp_stoerungen);

    leere_menue(fm_import);
    fuege_an(fm_import, fa_imp_netz);
    trenner(fm_import);
    fuege_an(fm_import, fa_imp_stoerungen);

    fuelle_dateimenue();

    leere_menue(fm_netze);
    // Refilling a menu does not bring back a hidden entry in the menu bar, so it is shown
    // explicitly.
    if (fmb_netze) fmb_netze->setVisible(true);
    for (CQAction* a : {fa_vorjahr, fa_neues_netz, fa_kopiere_netz, fa_loesche_netz, fa_loesche_netz_stoerungen})
        fuege_an(fm_netze, a);

    leere_menue(fm_stoerungen);
    if (fmb_stoerungen) fmb_stoerungen->setVisible(true);
    // The fault toolbar is emptied along with the menu because the loop below fills both, which
    // keeps their entries in the same order.
    leere_menue(ftb_stoerung);
    for (CQAction* a : {fa_neue_stoerung, fa_kopiere_stoerung, fa_loesche_stoerung}) {
        fuege_an(fm_stoerungen, a);
        fuege_an(ftb_stoerung, a);
    }

    if (fmb_auswertung) fmb_auswertung->setVisible(true);

    // The tools toolbar is created on the first call and reused afterwards. merke_toolbar()
    // therefore runs once per toolbar, and a second call of baue_menues() does not register it
    // again.
    if (ftb_tools) {
        leere_menue(ftb_tools);
    } else {
        ftb_tools = erzeuge_toolbar(tr("Fernwärme-Tools"), "toolFWBar", toolbarzustand());
        merke_toolbar(ftb_tools);
    }
    for (CQAction* a : {fa_stoeliste, fa_filter, fa_netzfilter, fa_datenabgleich}) fuege_an(ftb_tools, a);

    // The list holds QPointers, which turn null when a toolbar is destroyed, hence the check
    // before each use.
    for (const QPointer<CQToolBar>& t : gib_toolbars())
        if (t) t->setEnabled(true);
}

// Brings the check mark in line with the filter's real state. setChecked() can emit toggled() but
// not triggered(), so slots connected to triggered() are not run by this.
void CUX_FW::SlotFilterStatus()
{
    if (fa_filter) fa_filter->setChecked(!ist_fehlerfilter_inaktiv());
}

void CUX_FW::SlotNetzFilterStatus()
{
    if (fa_netzfilter) fa_netzfilter->setChecked(ist_fw_netzfilter_aktiv());
}

unsigned gib_fw_erfassungsjahr() { return gib_sv_fernwaerme_erfassungsjahr().gib_wert(); }

// A null pointer leaves the saved year unchanged; a pointer to 2024 saves 2024.
void setze_fw_erfassungsjahr(const unsigned* jahr)
{
    if (jahr) gib_sv_fernwaerme_erfassungsjahr().setze_wert(*jahr);
}

// The text is stored as given, without trimming or checking, so an empty text replaces the
// previous number too.
void setze_letzte_evu_nr(const CQString& text) { gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(text); }

void setze_letzte_netz_nr(const CQString& text) { gib_sv_fernwaerme_netz_zuletzt_verwendet().setze_qwert(text); }
