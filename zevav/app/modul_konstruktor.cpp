// Construction of the electricity module object: start values of the data
// layer, the settings dialog, every action, the menus, both toolbars and the
// data dock.
#include "zevav/app/bna_uebertragung_registrierung.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/datenexport_registrierung.h"
#include "zevav/app/konzession_registrierung.h"
#include "zevav/app/tagesbericht_registrierung.h"
#include "zevav/app/modul_einstellungen.h"
#include "zevav/app/stammdatenliste_registrierung.h"
#include "zevav/app/verfuegbarkeit_registrierung.h"
#include "zevav/app/stoeliste_registrierung.h"
#include "zevav/app/stoerungsliste_registrierung.h"
#include "zevav/app/zuverlaessigkeit_registrierung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/bna_ansichten.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/czevavawinterface.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

// Made on the first call and kept until the process ends, as nothing here deletes it; references
// handed out stay valid even while other static objects are destroyed.
CQStringSteuer& gib_sv_privat_tastatur_kuerzel_suchen()
{
    static auto* variable =
        new CQStringSteuer(CQString("/Privat/Tastatur_Kuerzel_Suchen"), "", CQString(), false);
    return *variable;
}

// Turns the stored text into shortcut and tip. Empty text gives the platform's Find key. A text
// such as F7 gives that key and a tip ending in "Taste:F7". A text that cannot be read as a key
// gives an empty sequence.
SSuchtaste gib_suchtaste(const CQString& text)
{
    SSuchtaste ergebnis;
    if (text.isEmpty()) {
        ergebnis.ftaste = QKeySequence(QKeySequence::Find);
        ergebnis.ftooltip = CUX_Zevav::tr("Störung(en) suchen (konfigurierbare Störung-Liste) Taste:Strg+F");
        return ergebnis;
    }
    ergebnis.ftaste = QKeySequence::fromString(text, QKeySequence::NativeText);
    // A text that is no key sequence gives no shortcut.
    if (ergebnis.ftaste.toString(QKeySequence::NativeText).isEmpty() || ergebnis.ftaste[0] == Qt::Key_unknown)
        ergebnis.ftaste = QKeySequence();
    // Built from the stored text, not from the parsed key, so the user can see what is configured
    // even when it gives no shortcut.
    ergebnis.ftooltip = CUX_Zevav::tr("Störung(en) suchen (konfigurierbare Störung-Liste) Taste:%1").arg(text);
    return ergebnis;
}

QIcon gib_modul_icon(const char* name) { return gib_standard_icon(CQString(name)); }

QIcon gib_modul_icon_datei(const char* name) { return gib_icon(CQString(name), true); }

QIcon gib_modul_icon_klein(const char* name)
{
    return QIcon(*lade_pixmap(CQString(STANDARD_BILDORDNER), CQString(name), 0, 0, true));
}

namespace {

// Texts of an action; null pointers are left unset.
struct SAktionstexte {
    // The brace lists below fill the fields by position: text, status tip, tool tip, what's-this.
    // An empty field is not set; for the tool tip Qt then shows the action's text.
    QString text;
    QString status;
    QString tooltip;
    QString whatsthis;
};

// Gives the free functions of this file the translation context of CUX_Zevav, the one tr has
// inside the class; under another context the class's translations would not be found.
QString tr(const char* text) { return CUX_Zevav::tr(text); }

// Makes an action from texts, icon and a slot of the module. eltern owns the action and deletes
// it. Showing it in a menu or toolbar is left to the caller. slot must come from the SLOT macro
// and name a slot of CUX_Zevav: Qt resolves it at run time, so a wrong name compiles and gives
// just a warning and a dead entry.
QAction* neue_aktion(CUX_Zevav* modul, QObject* eltern, const SAktionstexte& t, const QIcon& icon,
                     const char* slot)
{
    auto* aktion = new QAction(eltern);
    aktion->setText(t.text);
    if (!icon.isNull()) aktion->setIcon(icon);
    if (!t.status.isEmpty()) aktion->setStatusTip(t.status);
    if (!t.tooltip.isEmpty()) aktion->setToolTip(t.tooltip);
    if (!t.whatsthis.isEmpty()) aktion->setWhatsThis(t.whatsthis);
    // Connected without the checked flag, so a checkable action such as the fault filter does not
    // tell its slot the new state.
    QObject::connect(aktion, SIGNAL(triggered()), modul, slot);
    return aktion;
}

// Status tip = tool tip.
SAktionstexte texte(const QString& text, const QString& tip, const QString& was = QString())
{
    // The tip is used twice: with "Neu" and "Neue Region" the second becomes both status tip and
    // tool tip. Without a third argument what's-this stays unset.
    return {text, tip, tip, was};
}

// The menu goes into the menu bar before "&Fenster"; its entry gets the text.
CQMenu* neues_menue(CUX_Zevav* m, const QString& eintragstext, QAction*& eintrag)
{
    // Inserting before the same entry puts a later menu to the right of an earlier one, so the
    // order of the calls is the order in the bar. Without a window object vor is null and Qt
    // appends at the end.
    auto* menue = new CQMenu(m->fhauptfenster);
    QAction* vor = m->ffensterobjekt ? m->ffensterobjekt->gib_fenstermenue_eintrag() : nullptr;
    eintrag = m->fmenueleiste->insertMenu(vor, menue);
    eintrag->setText(eintragstext);
    return menue;
}

// Makes the File menu's actions but adds none of them; baue_dateimenue later picks by customer
// version, storage mode and evaluation. Actions for customers other than the current one exist
// too, which lets that method use these pointers without checking them.
void baue_dateiaktionen(CUX_Zevav* m, QObject* datei)
{
    m->fakt_Eigenschaften = neue_aktion(m, datei, texte(tr("Eigenschaften"), tr("Eigenschaften der Anwendung")),
                                        gib_modul_icon("configure"), SLOT(SlotEigenschaften()));
    const SSuchtaste suche = gib_suchtaste(gib_sv_privat_tastatur_kuerzel_suchen().gib_qwert());
    m->fakt_StoeSuchen =
        neue_aktion(m, datei, {tr("Störung(en) suchen"), tr("Störung suchen (konfigurierbare Störung-Liste)"),
                               suche.ftooltip, QString()},
                    gib_modul_icon_datei("searchfind"), SLOT(SlotStoeSuchen()));
    // Qt answers to the shortcut while the action belongs to a widget, so the key depends on the
    // entry being added somewhere; baue_dateimenue leaves it out for some customers.
    m->fakt_StoeSuchen->setShortcut(suche.ftaste);
    m->fakt_ListeST = neue_aktion(m, datei, texte(tr("Störungsliste"), tr("Störungsauswahl-Liste")),
                                  gib_modul_icon("viewtext"), SLOT(SlotListeST()));
    m->fakt_ListeND = neue_aktion(m, datei,
                                  texte(tr("Liste noch nicht dokumentierter Störungen"),
                                        tr("Liste noch nicht dokumentierter Störungen")),
                                  gib_modul_icon("math_matrix"), SLOT(SlotListeND()));
    m->fakt_Stoeliste = neue_aktion(m, datei, texte(tr("konf. Störungsliste"), tr("konfigurierbare Störung-Liste")),
                                    gib_modul_icon("stoeconf"), SLOT(SlotStoeliste()));
    m->fakt_ListeSF = neue_aktion(m, datei, {tr("Schaltversagerliste"), tr("Schaltversager-Liste"), {}, {}},
                                  gib_modul_icon("math_matrix"), SLOT(SlotListeSF()));
    // Not checkable yet; baue_dateimenue makes both filter actions checkable and sets their marks
    // from the current filter state.
    m->fakt_Filter = neue_aktion(m, datei, texte(tr("Störungsfilter"), tr("Störungsauswahl-Filter")),
                                 gib_modul_icon("crop"), SLOT(SlotFilter()));
    m->fakt_NetzFilter = neue_aktion(m, datei, texte(tr("Netzfilter"), tr("Netzauswahl-Filter")),
                                     gib_modul_icon("netzfilter"), SLOT(SlotNetzFilter()));
    m->fakt_Datenabgleich = neue_aktion(
        m, datei,
        {tr("Datenabgleich"), tr("Datenabgleich"),
         tr("Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"), {}},
        gib_modul_icon("gear"), SLOT(SlotDatenabgleich()));
    m->fakt_SWTrevlunAbgleich = neue_aktion(
        m, datei,
        {tr("Datenabgleich mit SAP"), tr("Datenabgleich mit SAP"),
         tr("Datenabgleich: Nachträgliche Datenübernahme aus SAP"), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotSWTrevlunAbgleich()));
    // A second action on SlotImpStoerungenVDN besides fakt_ImpStoerungenVDN in the import submenu.
    // It is an object with its own status text, so disabling one does not affect the other.
    m->fakt_ImpStoerungenVDN_datei = neue_aktion(
        m, datei,
        texte(tr("Störungen FNN/ZEL Format"), tr("Störungen importieren im FNN/ZEL Format")),
        gib_modul_icon("rotate_ccw"), SLOT(SlotImpStoerungenVDN()));
    m->fakt_MAXIMOAbgleich = neue_aktion(
        m, datei,
        {tr("Datenabgleich mit MAXIMO"), tr("Datenabgleich mit MAXIMO"),
         tr("Datenabgleich: Störungen werden aus MAXIMO gelesen,alle Störungen geöffnet \nund korrekt "
            "eingelesene MAXIMO-Dateien in ein Unterverzeichnis verschoben."),
         {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotMAXIMOAbgleich()));
    m->fakt_VADROAbgleich = neue_aktion(
        m, datei,
        {tr("Datenübernahme BRUNVEK/NLS"), tr("Datenübernahme BRUNVEK/NLS"),
         tr("Nachträgliche Datenübernahme von BRUNVEK/NLS."), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotVADROAbgleich()));
    m->fakt_UmbriskAbgleich = neue_aktion(
        m, datei,
        {tr("Datenübernahme aus Excel"), tr("Datenübernahme Excel"), tr("Datenübernahme aus CSV/Excel-Liste"), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotUmbriskAbgleich()));
    // Reaches the menu for administrators of customer version 6; the action below follows the same
    // rule for version 42. The check sits in baue_dateimenue, not in the action.
    m->fakt_SULDRAKAbgleich = neue_aktion(
        m, datei,
        {tr("Datenübernahme NLS"), tr("Datenübernahme NLS"), tr("Nachträgliche Datenübernahme von NLS."), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotSULDRAKAbgleich()));
    m->fakt_KalvendraAbgleich = neue_aktion(
        m, datei, texte(tr("Datenimport aus PSIcommand"), tr("Datenimport aus PSIcommand")),
        gib_modul_icon("rotate_ccw"), SLOT(SlotKalvendraAbgleich()));
    m->fakt_PRAMOKAbgleich = neue_aktion(
        m, datei,
        {tr("Datenübernahme Leitsystem"), tr("Datenübernahme Leitsystem"),
         tr("Nachträgliche Datenübernahme von Leitsystem."), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotPRAMOKAbgleich()));
    // This one and the SAP import after it go together into the menu of customer version 3.
    m->fakt_UpdateDROENMELAbgleich = neue_aktion(
        m, datei,
        {tr("Datenübernahme Leitsystem (alt)"), tr("Datenübernahme Leitsystem (alt)"),
         tr("Nachträgliche Datenübernahme vom Leitsystem (alt)."), {}},
        gib_modul_icon("rotate_ccw"), SLOT(SlotUpdateDROENMELAbgleich()));
    m->fakt_SAP_DROENMEL_Import = neue_aktion(
        m, datei,
        {tr("Datenimport NS (SAP)"), tr("Datenimport von Niederspannungstörungen (SAP)"),
         tr("Datenimport von Niederspannungstörungen (SAP - csv-Format)"), {}},
        gib_modul_icon_datei("import_sap"), SLOT(SlotSAP_DROENMEL_Import()));
}

// Builds the transfer submenu with an import and an export part and the actions of both. The title
// and icon of the submenu and its place in the File menu come from baue_dateimenue, so this has to
// run before it.
void baue_datentransfer(CUX_Zevav* m, QObject* datei)
{
    m->fmenue_datentransfer = new CQMenu(m->fhauptfenster);
    // Meant for the File menu itself and not for the submenu: baue_dateimenue adds it there when
    // the FNN evaluation is on.
    m->fakt_AuswahlAnonymJahr = neue_aktion(
        m, datei,
        {tr("Einlesen Auswertungsjahr"), tr("Auswahl des Jahres zum Einlesen der anonymisierten Daten"), {},
         tr("Auswahl des Jahres zum Einlesen der anonymisierten Daten\n\nMit dieser Funktion können sie Daten "
            "eines anderen Jahres einlesen.")},
        gib_modul_icon("gear"), SLOT(SlotAuswahlAnonymJahr()));

    m->fmenue_import = new CQMenu(m->fhauptfenster);
    m->fmenue_export = new CQMenu(m->fhauptfenster);
    m->fmenue_datentransfer->addMenu(m->fmenue_import)->setText(tr("Importieren"));
    m->fmenue_datentransfer->addSeparator();
    m->fmenue_datentransfer->addMenu(m->fmenue_export)->setText(tr("Exportieren"));

    // Status tip only; im_menue adds the action, trenner a separator after it.
    QMenu* ziel = m->fmenue_import;
    // Captures ziel by reference, so the assignment before the export actions redirects both owner
    // and target menu for the calls after it. The two flags work independently: an action can be
    // made and stored in its member without being shown, and a separator can follow without the
    // action.
    const auto eintrag = [&](const QString& text, const QString& status, const QIcon& icon, const char* slot,
                             bool im_menue, bool trenner) {
        QAction* a = neue_aktion(m, ziel, {text, status, {}, {}}, icon, slot);
        if (im_menue) ziel->addAction(a);
        if (trenner) ziel->addSeparator();
        return a;
    };
    // Resulting order of the import part: three network formats, a separator, three fault formats,
    // a separator, damages, a separator, user administration.
    m->fakt_ImpNetzBin = eintrag(tr("Netze Binär-Format"), tr("Datenimport Netze Binär-Format"), QIcon(),
                                 SLOT(SlotImpNetzBin()), true, false);
    m->fakt_ImpNetzVDN = eintrag(tr("Netze FNN/ZEL Format"), tr("Datenimport Netze FNN/ZEL Format"),
                                 gib_modul_icon_datei("import_netz"), SLOT(SlotImpNetzVDN()), true, false);
    m->fakt_ImpNetzeExcel = eintrag(tr("Netze Excel/CSV Format"), tr("Datenimport Netze Excel/CSV Format"), QIcon(),
                                    SLOT(SlotImpNetzeExcel()), true, true);
    // Both structure imports are made but not added, so the separator set after the Excel networks
    // directly precedes the fault formats.
    m->fakt_ImpStruktur = eintrag(QStringLiteral("Strukturdaten FNN/ZEL Format"),
                                  tr("Datenimport Strukturdaten FNN/ZEL Format"), QIcon(), SLOT(SlotImpStruktur()),
                                  false, false);
    m->fakt_ImpStrukturExcel = eintrag(QStringLiteral("Strukturdaten Excel-Format"),
                                       tr("Datenimport Strukturdaten Excel-Format"), QIcon(),
                                       SLOT(SlotImpStrukturExcel()), false, false);
    m->fakt_ImpStoerungenBin = eintrag(tr("Störungen Binär-Format"), tr("Datenimport Störungen Binär-Format"),
                                       QIcon(), SLOT(SlotImpStoerungenBin()), true, false);
    m->fakt_ImpStoerungenVDN = eintrag(tr("Störungen FNN/ZEL Format"), tr("Datenimport Störungen FNN/ZEL Format"),
                                       gib_modul_icon_datei("import_stoerung"), SLOT(SlotImpStoerungenVDN()), true,
                                       false);
    m->fakt_ImpStoerungenExcel = eintrag(tr("Störungen Excel/CSV Format"),
                                         tr("Datenimport Störungen Excel/CSV Format"), QIcon(),
                                         SLOT(SlotImpStoerungenExcel()), true, true);
    m->fakt_ImpSchaedenZEL = eintrag(tr("Schäden FNN/ZEL Format"), tr("Datenimport Schäden FNN/ZEL Format"),
                                     QIcon(), SLOT(SlotImpSchaedenZEL()), true, true);
    m->fakt_ImpAnwenderverwaltung = eintrag(tr("Anwenderverwaltung"), tr("Datenimport Anwenderverwaltung"),
                                            QIcon(), SLOT(SlotImpAnwenderverwaltung()), true, false);

    // From here eintrag works on the export menu; moving a call across this line moves its action
    // to the other menu.
    ziel = m->fmenue_export;
    // Made without being added: the member is set, while the menu built here offers networks
    // through fakt_ExpNetzZEL. The status text is empty, so none is set.
    m->fakt_ExpNetzVDN = eintrag(QStringLiteral("VDN"), QString(), gib_modul_icon_datei("export_netz_fnn"),
                                 SLOT(SlotExpNetzVDN()), false, false);
    m->fakt_ExpStrukturVDN = eintrag(QStringLiteral("Strukturdaten FNN Format"),
                                     tr("Datenexport Strukturdaten im FNN Format"), QIcon(),
                                     SLOT(SlotExpStrukturVDN()), false, false);
    m->fakt_ExpNetzXUEV = eintrag(QStringLiteral("OE"), QString(), gib_modul_icon_datei("export_netz_oe"),
                                  SLOT(SlotExpNetzXUEV()), false, false);
    m->fakt_ExpNetzZEL = eintrag(tr("Netze ZEL Tauschformat"), tr("Datenexport Netze ZEL Tauschformat"), QIcon(),
                                 SLOT(SlotExpNetzZEL()), true, false);
    // Not shown itself, but its separator is: it closes the network group, which is
    // fakt_ExpNetzZEL alone. Dropping this call would join networks and faults in one group.
    m->fakt_ExpStrukturZEL = eintrag(tr("Strukturdaten ZEL Tauschformat"),
                                     tr("Datenexport Strukturdaten im ZEL Tauschformat"), QIcon(),
                                     SLOT(SlotExpStrukturZEL()), false, true);
    m->fakt_ExpStoerungenVDN = eintrag(QStringLiteral("VDN"), QString(), gib_modul_icon_datei("export_stoerung_fnn"),
                                       SLOT(SlotExpStoerungenVDN()), false, false);
    m->fakt_ExpStoerungenXUEV = eintrag(QStringLiteral("OE"), QString(), gib_modul_icon_datei("export_stoerung_oe"),
                                        SLOT(SlotExpStoerungenXUEV()), false, false);
    m->fakt_ExpStoerungenZEL = eintrag(tr("Störungen ZEL Tauschformat"), tr("Datenexport Störungen ZEL Tauschformat"),
                                       QIcon(), SLOT(SlotExpStoerungenZEL()), true, false);
    // Four CSV actions for two schemas, in pairs with the same texts but different slots, the
    // second pair ending in _OE. None is added here, and their slots give just a notice.
    m->fakt_ExpStoerungenCSVSchemaA = eintrag(tr("Störungen Schema A CSV"), tr("Datenexport Störungen Schema A CSV"),
                                              QIcon(), SLOT(SlotExpStoerungenCSVSchemaA()), false, false);
    m->fakt_ExpStoerungenCSVSchemaB = eintrag(tr("Störungen Schema B CSV"), tr("Datenexport Störungen Schema B CSV"),
                                              QIcon(), SLOT(SlotExpStoerungenCSVSchemaB()), false, false);
    m->fakt_ExpStoerungenCSVSchemaA_OE = eintrag(tr("Störungen Schema A CSV"),
                                                 tr("Datenexport Störungen Schema A CSV"), QIcon(),
                                                 SLOT(SlotExpStoerungenCSVSchemaA_OE()), false, false);
    m->fakt_ExpStoerungenCSVSchemaB_OE = eintrag(tr("Störungen Schema B CSV"),
                                                 tr("Datenexport Störungen Schema B CSV"), QIcon(),
                                                 SLOT(SlotExpStoerungenCSVSchemaB_OE()), false, false);
    // Directly follows the ZEL fault export in the menu, since the actions between them are not
    // added, and its separator ends the fault group.
    m->fakt_ExpStoerungenCSVSchemaC = eintrag(tr("Schaltversager CSV"), tr("Datenexport Schaltversager CSV"), QIcon(),
                                              SLOT(SlotExpStoerungenCSVSchemaC()), true, true);
    m->fakt_ExpSchaedenZEL = eintrag(tr("Schäden ZEL Tauschformat"), tr("Datenexport Schäden ZEL Tauschformat"),
                                     QIcon(), SLOT(SlotExpSchaedenZEL()), true, false);
    m->fakt_ExpSchaedenFNN = eintrag(tr("Schäden FNN-Format"), tr("Datenexport Schäden FNN-Format"), QIcon(),
                                     SLOT(SlotExpSchaedenFNN()), true, true);
    m->fakt_ExpAnwenderverwaltung = eintrag(tr("Anwenderverwaltung"), tr("Datenexport Anwenderverwaltung"), QIcon(),
                                            SLOT(SlotExpAnwenderverwaltung()), true, false);
}

// Fills the bar from Regionen to Extras by one pattern: create the menu, make its actions as
// children of that menu, then add them in display order. Creating an action does not show it; the
// addAction calls do. It runs before baue_toolbars, which puts some of these actions into the
// toolbars as well.
void baue_menues(CUX_Zevav* m)
{
    CQMenu* r = neues_menue(m, tr("&Regionen"), m->feintrag_regionen);
    m->fmenue_regionen = r;
    m->fakt_NeuRegionDaten = neue_aktion(
        m, r, texte(tr("Neu"), tr("Neue Region"), tr("Neue Region\n\nÜber diese Funktion legen Sie ein neues Region an.")),
        QIcon(), SLOT(SlotNeuRegionDaten()));
    m->fakt_ModRegionDaten = neue_aktion(
        m, r,
        texte(tr("Modifizieren"), tr("Modifiziere Region"),
              tr("Modifiziere Region\n\nÜber diese Funktion modifizieren Sie ein Region.")),
        QIcon(), SLOT(SlotModRegionDaten()));
    m->fakt_RegionLoeschen = neue_aktion(
        m, r,
        texte(tr("Löschen"), tr("Region löschen"), tr("Region löschen\n\nMit dieser Funktion löschen Sie eine Region.")),
        QIcon(), SLOT(SlotRegionLoeschen()));
    r->addAction(m->fakt_NeuRegionDaten);
    r->addAction(m->fakt_ModRegionDaten);
    r->addAction(m->fakt_RegionLoeschen);

    CQMenu* s = neues_menue(m, tr("&Standorte"), m->feintrag_standorte);
    m->fmenue_standorte = s;
    m->fakt_NeuStandortDaten = neue_aktion(
        m, s,
        texte(tr("Neu"), tr("Neuer Standort"), tr("Neuer Standort\n\nÜber diese Funktion legen Sie ein neuen Standort an.")),
        QIcon(), SLOT(SlotNeuStandortDaten()));
    m->fakt_ModStandortDaten = neue_aktion(
        m, s,
        texte(tr("Modifizieren"), tr("Modifiziere Standort"),
              tr("Modifiziere Standort\n\nÜber diese Funktion modifizieren Sie einen Standort.")),
        QIcon(), SLOT(SlotModStandortDaten()));
    m->fakt_StandortLoeschen = neue_aktion(
        m, s,
        texte(tr("Löschen"), tr("Standort löschen"),
              tr("Standort löschen\n\nMit dieser Funktion löschen Sie einen Standort.")),
        QIcon(), SLOT(SlotStandortLoeschen()));
    s->addAction(m->fakt_NeuStandortDaten);
    s->addAction(m->fakt_ModStandortDaten);
    s->addAction(m->fakt_StandortLoeschen);

    CQMenu* n = neues_menue(m, tr("&Netzdaten"), m->feintrag_netz);
    m->fmenue_netz = n;
    m->fakt_VorjahrNetzDaten = neue_aktion(
        m, n,
        texte(tr("Netze Vorjahr"), tr("Netze des Vorjahres übernehmen"),
              tr("Netze Vorjahr\n\nÜber diese Funktion können Sie alle Netze des Vorjahres in das Bearbeitungsjahr "
                 "kopieren.")),
        QIcon(), SLOT(SlotVorjahrNetzDaten()));
    m->fakt_NeuNetzDaten = neue_aktion(
        m, n,
        texte(tr("Neu"), tr("Neuer Netzdatensatz"), tr("Neuer Netzdatensatz\n\nÜber diese Funktion legen Sie ein neues Netz an.")),
        gib_modul_icon("netzdata"), SLOT(SlotNeuNetzDaten()));
    m->fakt_NeuVirtuellesNetz = neue_aktion(
        m, n,
        texte(tr("Neues virt. Netz"), tr("Neuer virtueller Netzdatensatz"),
              tr("Neuer virtueller Netzdatensatz\n\nÜber diese Funktion legen Sie einen neuen virtuellen "
                 "Netzdatensatz an, der einem Netz zugeordnet wird.")),
        gib_modul_icon("data"), SLOT(SlotNeuVirtuellesNetz()));
    m->fakt_KopiereNetzDaten = neue_aktion(
        m, n,
        texte(tr("Kopieren"), tr("Netzdatensatz kopieren"),
              tr("Netzdatensatz kopieren\n\nMit dieser Funktion kopieren Sie ein Netz.")),
        gib_modul_icon("netzcopy"), SLOT(SlotKopiereNetzDaten()));
    m->fakt_LeereNetzdatenLoeschen = neue_aktion(
        m, n,
        texte(tr("Löschen"), tr("Netzdatensatz löschen"), tr("Netzdatensatz löschen\n\nMit dieser Funktion löschen Sie ein Netz.")),
        gib_modul_icon("netzdelete"), SLOT(SlotLeereNetzdatenLoeschen()));
    m->fakt_NetzdatenStoerungenLoeschen = neue_aktion(
        m, n,
        texte(tr("Löschen incl. Störungen"), tr("Netzdatensatz incl. Störungen löschen"),
              tr("Netzdatensatz incl. Störungen löschen\n\nMit dieser Funktion löschen Sie ein Netz.")),
        QIcon(), SLOT(SlotNetzdatenStoerungenLoeschen()));
    // Copy and delete start disabled, while the deletion including faults is left enabled. The
    // state belongs to the action, so the entry here and the button in the network toolbar change
    // together.
    m->fakt_KopiereNetzDaten->setEnabled(false);
    m->fakt_LeereNetzdatenLoeschen->setEnabled(false);
    for (QAction* a : {m->fakt_VorjahrNetzDaten, m->fakt_NeuNetzDaten, m->fakt_NeuVirtuellesNetz,
                       m->fakt_KopiereNetzDaten, m->fakt_LeereNetzdatenLoeschen, m->fakt_NetzdatenStoerungenLoeschen})
        n->addAction(a);

    CQMenu* st = neues_menue(m, tr("&Störungsdaten"), m->feintrag_stoerung);
    m->fmenue_stoerung = st;
    // Unlike the network actions, those for new, copy, rename and delete put the long explanation
    // in the tool tip and leave what's-this empty, so it appears on hovering.
    m->fakt_NeuStoerungsDaten = neue_aktion(
        m, st,
        {tr("Neu"), tr("Neue Störung"), tr("Neue Störung\n\nÜber diese Funktion legen Sie eine neue Störung an."), {}},
        gib_modul_icon("data"), SLOT(SlotNeuStoerungsDaten()));
    m->fakt_KopiereStoerungsDaten = neue_aktion(
        m, st,
        {tr("Kopieren"), tr("Störung kopieren"),
         tr("Störung kopieren\n\nMit dieser Funktion kopieren Sie einen Störungsdatensatz."), {}},
        gib_modul_icon("editcopy"), SLOT(SlotKopiereStoerungsDaten()));
    m->fakt_StoerungUmbenennen = neue_aktion(
        m, st,
        {tr("Umbenennen"), tr("Störung umbenennen"),
         tr("Störung umbenennen\n\nMit dieser Funktion benennen Sie eine Störung um."), {}},
        gib_modul_icon("editpaste"), SLOT(SlotStoerungUmbenennen()));
    m->fakt_StoerungLoeschen = neue_aktion(
        m, st,
        {tr("Löschen"), tr("Störung löschen"),
         tr("Störung löschen\n\nMit dieser Funktion löschen Sie einen Störungsdatensatz."), {}},
        gib_modul_icon("editdelete"), SLOT(SlotStoerungLoeschen()));
    // The arrows for faulty entries come from image files on disk, unlike the icons of the next
    // pair, which are built into the program.
    m->fakt_StoerungFehlerVor = neue_aktion(
        m, st,
        {tr("Vorheriger Fehler"), tr("Vorherige fehlerhafte Störung öffnen"), tr("Vorherige fehlerhafte Störung öffnen"),
         tr("Zum vorherigen Fehler gehen\n\nMit dieser Funktion wird die vorherige fehlerhafte Störung geöffnet.")},
        gib_modul_icon_datei("leftarrow_red"), SLOT(SlotStoerungFehlerVor()));
    m->fakt_StoerungFehlerNach = neue_aktion(
        m, st,
        {tr("Nächster Fehler"), tr("Nächste fehlerhafte Störung öffnen"), tr("Nächste fehlerhafte Störung öffnen"),
         tr("Zum nächsten Fehler gehen\n\nMit dieser Funktion wird die nachfolgende fehlerhafte Störung geöffnet.")},
        gib_modul_icon_datei("rightarrow_red"), SLOT(SlotStoerungFehlerNach()));
    // Backwards uses the "down" icon and forwards "up". The tool tip is empty, so Qt shows the
    // action's text instead.
    m->fakt_StoerungNichtFertigVor = neue_aktion(
        m, st,
        {tr("Nicht abgeschlossenen Störung (rückwärts)"), tr("Vorherige nicht abgeschlossenen Störung öffnen"), {},
         tr("Zur vorherigen nicht abgeschlossenen Störung gehen\n\nMit dieser Funktion wird die vorherige noch "
            "nicht abgeschlossene Störung geöffnet.")},
        gib_modul_icon("down"), SLOT(SlotStoerungNichtFertigVor()));
    m->fakt_StoerungNichtFertigNach = neue_aktion(
        m, st,
        {tr("Nicht abgeschlossenen Störung (vorwärts)"), tr("Nächste nicht abgeschlossenen Störung öffnen"), {},
         tr("Zur nächsten nicht abgeschlossenen Störung gehen\n\nMit dieser Funktion wird die nachfolgende noch "
            "nicht abgeschlossene Störung geöffnet.")},
        gib_modul_icon("up"), SLOT(SlotStoerungNichtFertigNach()));
    // Copy, rename and delete start disabled, while "Neu" and the four jump commands are enabled
    // at once. The menu and the fault toolbar share the actions, so both show the same state.
    m->fakt_KopiereStoerungsDaten->setEnabled(false);
    m->fakt_StoerungUmbenennen->setEnabled(false);
    m->fakt_StoerungLoeschen->setEnabled(false);
    for (QAction* a : {m->fakt_NeuStoerungsDaten, m->fakt_KopiereStoerungsDaten, m->fakt_StoerungUmbenennen,
                       m->fakt_StoerungLoeschen, m->fakt_StoerungFehlerVor, m->fakt_StoerungFehlerNach,
                       m->fakt_StoerungNichtFertigVor, m->fakt_StoerungNichtFertigNach})
        st->addAction(a);

    CQMenu* aw = neues_menue(m, tr("&Auswertung"), m->feintrag_auswertung);
    m->fmenue_auswertung = aw;
    m->fakt_DisAuswertung = neue_aktion(
        m, aw,
        {tr("Verfügbarkeitskenngrößen (DISQUAL)"), tr("Berechnung der Verfügbarkeitskenngrößen nach DISQUAL "), {},
         tr("Berechnung der Verfügbarkeitskenngrößen nach DISQUAL")},
        gib_modul_icon_klein("wizard"), SLOT(SlotDisAuswertung()));
    m->fakt_GenericAuswertung = neue_aktion(
        m, aw, {tr("Auswertungen"), tr("Orvesta Auswertungen"), {}, tr("Orvesta Auswertungen")},
        gib_modul_icon_klein("math_matrix"), SLOT(SlotGenericAuswertung()));
    m->fakt_AutoAuswertung = neue_aktion(
        m, aw,
        {tr("Automatische Auswertung"), tr("Automatische Auswertung für Broschüre"), {},
         tr("Automatische Auswertung für Broschüre")},
        gib_modul_icon_klein("wizard"), SLOT(SlotAutoAuswertung()));
    for (QAction* a : {m->fakt_DisAuswertung, m->fakt_GenericAuswertung, m->fakt_AutoAuswertung}) aw->addAction(a);

    CQMenu* x = neues_menue(m, tr("E&xtras"), m->feintrag_extras);
    m->fmenue_extras = x;
    // This check and the one for networks also go on the fault toolbar, so baue_toolbars needs
    // both pointers set.
    m->fakt_StoerungPruefberichtAlle = neue_aktion(
        m, x,
        {tr("Prüfbericht aller Störungen"), tr("Prüfbericht aller Störungen anzeigen"), {},
         tr("Prüfbericht aller Störungen anzeigen\n\nMit dieser Funktion werden alle Störungen (im Arbeitsspeicher) "
            "geprüft.")},
        gib_modul_icon("check"), SLOT(SlotStoerungPruefberichtAlle()));
    m->fakt_NetzPruefberichtAlle = neue_aktion(
        m, x,
        {tr("Prüfbericht aller Netze"), tr("Prüfbericht aller Netze anzeigen"), {},
         tr("Prüfbericht aller Netze anzeigen\n\nMit dieser Funktion werden alle Netze (im Arbeitsspeicher) geprüft.")},
        gib_modul_icon("netzcheck"), SLOT(SlotNetzPruefberichtAlle()));
    m->fakt_FEPruefberichtGG = neue_aktion(
        m, x,
        {tr("Prüfbericht FE Grundgesamtheit"), tr("Prüfbericht FE Grundgesamtheit anzeigen"), {},
         tr("Prüfbericht FE Grundgesamtheit anzeigen\n\nMit dieser Funktion werden alle Fehlerorte ermittelt für die "
            "keine Grundgesamtheit\nbei den Netzen vorhanden ist (im Arbeitsspeicher).")},
        QIcon(), SLOT(SlotFEPruefberichtGG()));
    for (QAction* a : {m->fakt_StoerungPruefberichtAlle, m->fakt_NetzPruefberichtAlle, m->fakt_FEPruefberichtGG})
        x->addAction(a);
}

// Reuses the actions of the menus, so texts, icons and enabled state need no second upkeep. A
// toolbar shows these actions without owning them; they still belong to their menus.
void baue_toolbars(CUX_Zevav* m)
{
    m->ftoolbar_netz = new CQToolBar(CQString(CUX_Zevav::tr("Netz")), CQString("toolBarNetz"), Qt::TopToolBarArea,
                                     gib_sv_privat_toolbareingeblendet().gib_qwert(), m->fhauptfenster);
    // QMainWindow saves and restores toolbar positions by object name; changing the name would
    // lose a stored place of the bar.
    m->ftoolbar_netz->setObjectName(QStringLiteral("toolBarNetz"));
    for (QAction* a : {m->fakt_NeuNetzDaten, m->fakt_KopiereNetzDaten, m->fakt_LeereNetzdatenLoeschen})
        m->ftoolbar_netz->addAction(a);

    m->ftoolbar_stoe = new CQToolBar(CQString(CUX_Zevav::tr("Störung")), CQString("toolBarStoe"), Qt::TopToolBarArea,
                                     gib_sv_privat_toolbareingeblendet().gib_qwert(), m->fhauptfenster);
    m->ftoolbar_stoe->setObjectName(QStringLiteral("toolBarStoe"));
    // The list gives the order of the buttons. fakt_StoerungVor and fakt_StoerungNach are not made
    // by the builders above, so a null pointer is passed over instead of being added.
    for (QAction* a : {m->fakt_NeuStoerungsDaten, m->fakt_KopiereStoerungsDaten, m->fakt_StoerungUmbenennen,
                       m->fakt_StoerungLoeschen, m->fakt_StoerungVor, m->fakt_StoerungNach,
                       m->fakt_StoerungFehlerVor, m->fakt_StoerungFehlerNach, m->fakt_StoerungNichtFertigVor,
                       m->fakt_StoerungNichtFertigNach, m->fakt_StoerungPruefberichtAlle,
                       m->fakt_NetzPruefberichtAlle})
        if (a) m->ftoolbar_stoe->addAction(a);
}

}  // namespace

// Fills three services: the data interface with its source, the evaluation hub and the BNA
// evaluation. Each block first tests whether its service is set, so a service installed earlier
// stays and a repeated call does not replace it. The constructor relies on this, as it gets here
// twice, directly and through registriere_zevav_modul_haken.
void registriere_zevav_modul_dienste()
{
    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    // One data interface for the process, however often the module is built.
    if (!anbindung.erzeuge_auswertungs_daten_interface)
        anbindung.erzeuge_auswertungs_daten_interface = []() -> CDatenInterface* {
            static COVSDatenInterface schnittstelle;
            return &schnittstelle;
        };
    // The evaluations reach the data interface before the module exists.
    if (!ist_auswertungs_daten_interface_quelle_gesetzt()) {
        // Goes through the hook, so a factory installed beforehand is respected. The source keeps
        // the raw pointer, so the object must live as long as the source is used; the function's
        // static object meets this.
        CDatenInterface* schnittstelle = anbindung.erzeuge_auswertungs_daten_interface();
        if (schnittstelle) setze_auswertungs_daten_interface_quelle([schnittstelle] { return schnittstelle; });
    }
    if (!gib_befehlsdienste().erzeuge_auswertungen) {
        // The services are copied, changed and set as a whole, so fields filled by others are
        // kept.
        SBefehlsDienste dienste = gib_befehlsdienste();
        dienste.erzeuge_auswertungen = [](QObject* eltern) -> QObject* { return new CAuswertungen(eltern, CQString()); };
        dienste.starte_auswertungen = [](QObject* auswertungen) {
            // The service passes a plain QObject; the cast gives null for another type or a null
            // pointer, and the answer is then false instead of a call on the wrong object.
            auto* hub = qobject_cast<CAuswertungen*>(auswertungen);
            return hub && hub->starte_steuerung();
        };
        setze_befehlsdienste(dienste);
    }
    if (!gib_befehlsdienste().starte_bna_auswertung) {
        // A fresh copy, taken after the block above has stored its change; an older copy would
        // undo that change when set.
        SBefehlsDienste dienste = gib_befehlsdienste();
        dienste.starte_bna_auswertung = &starte_bna_auswertung;
        setze_befehlsdienste(dienste);
    }
}

// Registers what needs the module itself. The constructor calls this before the actions, menus and
// dock exist, so the functions called may keep the pointer but must not rely on those members yet.
void registriere_zevav_modul_haken(CUX_Zevav* modul)
{
    registriere_zevav_modul_dienste();
    registriere_stoeliste(modul);
    registriere_stammdatenlisten(modul);
    registriere_bna_uebertragung(modul);
    registriere_datenexport_assistent(modul);
    CIXmlBericht::registriere_bna_sender_start();
    registriere_tagesbericht(modul);
    registriere_stoerungslisten(modul);
    registriere_verfuegbarkeit(modul);
    registriere_konzession(modul);
    registriere_zuverlaessigkeit();
}

// Runs in dependent steps: settings of the data layer, settings dialog, services and hooks, then
// actions, menus, toolbars and dock. hauptfenster must not be null, as its menu and status bar are
// used at once. fensterobjekt may be; then the File menu is not built and the file actions belong
// to the main window. The object has no Qt parent, so its creator has to see to its deletion.
CUX_Zevav::CUX_Zevav(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt, bool konstruktionsflag)
    : QObject(nullptr), ffensterobjekt(fensterobjekt), fkonstruktionsflag(konstruktionsflag)
{
    fhauptfenster = hauptfenster;
    // May be null; the connection to window changes is then left out.
    fmdi = gib_mdi_bereich();

    // Start values of the electricity data layer.
    CInfoBasis::setze_versionstext(::gib_versionstext());
    setze_csv_dezimalpunkt(ist_csv_dezimalpunkt());
    setze_csv_separator(gib_csv_trenner());

    setze_ux_modus(0);

    // neues_menue inserts into this bar, so it is set before the menus are built. QMainWindow
    // creates an empty bar if it has none.
    fmenueleiste = fhauptfenster->menuBar();
    fstatusleiste = fhauptfenster->statusBar();
    fende_angefordert = false;

    CDBDatenstruktur::setze_vereinfachte_schadenserfassung(ist_vereinfachte_schadenserfassung());

    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    if (anbindung.erzeuge_einstellungen) {
        // The dialog is optional, and so are the help system and the page call that depend on it.
        // The help system is installed before page 0 is requested.
        feinstellungen = anbindung.erzeuge_einstellungen(fhauptfenster);
        if (feinstellungen && anbindung.installiere_hilfesystem) anbindung.installiere_hilfesystem(feinstellungen);
        if (feinstellungen && anbindung.zeige_einstellungsseite) anbindung.zeige_einstellungsseite(feinstellungen, 0);
    }

    registriere_zevav_modul_dienste();
    // Unlike the registration above, this sets the source even when one was already set, so the
    // factory in the hook has the last word. With the default factory it is the same static object
    // again.
    if (anbindung.erzeuge_auswertungs_daten_interface) {
        if (CDatenInterface* schnittstelle = anbindung.erzeuge_auswertungs_daten_interface())
            setze_auswertungs_daten_interface_quelle([schnittstelle] { return schnittstelle; });
    }

    // The electricity answers of the evaluation framework, and the hub of
    // the evaluation window behind the generic evaluation command.
    aktiviere_zevav_auswertung();

    setze_summe_kunden_0_erlaubt(gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt().gib_wert() == E_JA);
    registriere_zevav_modul_haken(this);

    // subWindowActivated passes null when the last active window is deactivated, so the slot has
    // to accept that.
    if (fmdi)
        connect(fmdi, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(SlotNeuesAktFenster(QMdiSubWindow*)));

    QMenu* datei = ffensterobjekt ? ffensterobjekt->gib_dateimenue() : nullptr;
    // Owner of the file actions: the File menu, or the main window when there is none. The casts
    // give both branches one type, as QMenu and QMainWindow pointers do not convert to each other.
    QObject* datei_eltern = datei ? static_cast<QObject*>(datei) : static_cast<QObject*>(fhauptfenster);
    // The order counts: baue_dateimenue adds actions that the two calls before it have made, and
    // baue_toolbars uses those of baue_menues. Swapped, they would work with pointers not yet set.
    baue_dateiaktionen(this, datei_eltern);
    baue_datentransfer(this, datei_eltern);
    baue_dateimenue();
    baue_menues(this);
    baue_toolbars(this);

    // The imports test fdock for null before they clear a tree, so the module also runs without a
    // dock. Placing it in the window needs the second hook, which gives its widget.
    if (anbindung.erzeuge_datendock) {
        fdock = anbindung.erzeuge_datendock();
        QDockWidget* dock = fdock && anbindung.gib_dockwidget ? anbindung.gib_dockwidget(fdock) : nullptr;
        if (dock) fhauptfenster->addDockWidget(Qt::LeftDockWidgetArea, dock);
    }

    // The key for new networks starts with the year of today; both values are taken once, at
    // construction.
    fheute = QDate::currentDate();
    fneues_netz_schluessel.jahr = static_cast<uint32_t>(fheute.year());
}

// Nothing is freed by hand: the actions and menus made here have Qt parents that delete them, and
// Qt cuts the signal connections to the module when it goes.
CUX_Zevav::~CUX_Zevav() = default;
