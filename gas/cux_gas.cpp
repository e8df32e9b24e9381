// Construction of the gas module object: actions, menus, toolbars, dock,
// administration object; the file menu and the repeatable menu assembly.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"
#include "gas/cgasverwaltung.h"
#include "gas/db/gas_filtereinstellungen.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "users/db/cbvdatabase.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/pixmaps.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// One row describes one action; aus_zeile turns it into a CQAction. The texts lie here
// untranslated, because QT_TRANSLATE_NOOP only marks them for the translation tools, and tr_gas
// looks them up when the action is built. A null text leaves that property as erzeuge_aktion set
// it.
struct SAktionZeile {
    // Index into faktionen as well as key for zeile(), so it must be unique in the table: zeile()
    // returns the first match, and menus and toolbars refer to actions by this number alone.
    int nummer;
    const char* text;
    // "=" stands for the translated text of the action itself. Row 16 thus gets the status tip
    // "Neuer Netzdatensatz" without the string being repeated.
    const char* status;
    const char* tipp;
    // "=S" takes over the finished status tip. Row 35 thus shows its long sentence about the
    // transfer to the Bundesnetzagentur as What's This help too.
    const char* hilfe;
    const char* icon;
    // The string that SLOT() makes from the signature. The compiler does not check it, so a
    // renamed slot has to be followed up here by hand.
    const char* slot;
    // Enabled state right after creation. The rows that copy, rename or delete a record (17 to 19,
    // 21 to 23, 28, 29) start disabled; the others start enabled.
    bool aktiv;
};

// Rows 1 to 37 and 40, 41 (38 and 39 depend on a setting, see baue_menues).
const SAktionZeile kAktionen[] = {
    {1, QT_TRANSLATE_NOOP("CUX_Gas", "Eigenschaften"), QT_TRANSLATE_NOOP("CUX_Gas", "Eigenschaften der Anwendung"),
     nullptr, nullptr, "configure", SLOT(SlotEigenschaften()), true},
    {2, QT_TRANSLATE_NOOP("CUX_Gas", "Störungsliste"), QT_TRANSLATE_NOOP("CUX_Gas", "Störungsauswahl-Liste"), nullptr,
     nullptr, "stoeconf", SLOT(SlotStoeliste()), true},
    {3, QT_TRANSLATE_NOOP("CUX_Gas", "Meldungsliste abgeschlossen"), QT_TRANSLATE_NOOP("CUX_Gas", "Störungsauswahl-Liste"),
     nullptr, nullptr, "gasfertig", SLOT(SlotMeldliste_abgeschlossen()), true},
    {4, QT_TRANSLATE_NOOP("CUX_Gas", "Meldungsliste aktiv"), QT_TRANSLATE_NOOP("CUX_Gas", "Meldungs-Liste aktiv"), nullptr,
     nullptr, "gasalarm", SLOT(SlotMeldliste_aktiv()), true},
    {5, QT_TRANSLATE_NOOP("CUX_Gas", "Störungsfilter"), QT_TRANSLATE_NOOP("CUX_Gas", "Störungsauswahl-Filter"), nullptr,
     nullptr, "crop", SLOT(SlotFilter()), true},
    {6, QT_TRANSLATE_NOOP("CUX_Gas", "Netzfilter"), QT_TRANSLATE_NOOP("CUX_Gas", "Netzauswahl-Filter"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Netzauswahl-Filter"), nullptr, "netzfilter", SLOT(SlotNetzFilter()), true},
    {7, QT_TRANSLATE_NOOP("CUX_Gas", "Datenabgleich"), QT_TRANSLATE_NOOP("CUX_Gas", "Datenabgleich"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"),
     nullptr, "gear", SLOT(SlotDatenabgleich()), true},
    {8, QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport Netz ZEL Format"), nullptr, nullptr, nullptr, "netzexport_vdn",
     SLOT(SlotImpNetzXML()), true},
    {9, QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport Störungen ZEL Format"), nullptr, nullptr, nullptr, "folderopen",
     SLOT(SlotImpStoerungenXML()), true},
    {10, QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport Odorierungsdatensätze ZEL Format"), nullptr, nullptr, nullptr,
     "folderopen", SLOT(SlotImpOdorierungenXML()), true},
    {11, QT_TRANSLATE_NOOP("CUX_Gas", "Störungen Excel/CSV-Format"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport Störungen Excel/CSV-Format"), nullptr, nullptr, nullptr,
     SLOT(SlotImpStoerungenExcel()), true},
    {12, QT_TRANSLATE_NOOP("CUX_Gas", "Datenexport Netz ZEL Tauschformat"), nullptr, nullptr, nullptr, nullptr,
     SLOT(SlotExpNetzZEL()), true},
    {13, QT_TRANSLATE_NOOP("CUX_Gas", "Datenexport Störungen ZEL Tauschformat"), nullptr, nullptr, nullptr, nullptr,
     SLOT(SlotExpStoerungenZEL()), true},
    {14, QT_TRANSLATE_NOOP("CUX_Gas", "Datenexport Odorierungen ZEL Tauschformat"), nullptr, nullptr, nullptr, nullptr,
     SLOT(SlotExpOdorierungenZEL()), true},
    {15, QT_TRANSLATE_NOOP("CUX_Gas", "Netze des Vorjahres übernehmen"), "=",
     nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Netze Vorjahr\n\nÜber diese Funktion können Sie alle Netze des Vorjahres in das Bearbeitungsjahr kopieren."),
     nullptr, SLOT(SlotVorjahrNetzDaten()), true},
    {16, QT_TRANSLATE_NOOP("CUX_Gas", "Neuer Netzdatensatz"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Neuer Netzdatensatz\n\nÜber diese Funktion legen Sie ein neues Netz an."), "netzdata",
     SLOT(SlotNeuNetzDaten()), true},
    {17, QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz kopieren"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz kopieren\n\nMit dieser Funktion kopieren Sie ein Netz."), "netzcopy",
     SLOT(SlotKopiereNetzDaten()), false},
    {18, QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz löschen"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz löschen\n\nMit dieser Funktion löschen Sie ein Netz."), "netzdelete",
     SLOT(SlotLeereNetzdatenLoeschen()), false},
    {19, QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz incl. Störungen löschen"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Netzdatensatz incl. Störungen löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     nullptr, SLOT(SlotNetzdatenStoerungenLoeschen()), false},
    {20, QT_TRANSLATE_NOOP("CUX_Gas", "Neue Störung"), QT_TRANSLATE_NOOP("CUX_Gas", "Neue Störung anlegen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Neue Störung\n\nMittels dieser Funktion legen Sie eine neue Störung an."), "data",
     SLOT(SlotNeueStoerungsDaten()), true},
    {21, QT_TRANSLATE_NOOP("CUX_Gas", "Störung kopieren"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Störung kopieren\n\nMit dieser Funktion kopieren Sie einen Störungsdatensatz."),
     "editcopy", SLOT(SlotKopiereStoerungsDaten()), false},
    {22, QT_TRANSLATE_NOOP("CUX_Gas", "Umbenennen"), QT_TRANSLATE_NOOP("CUX_Gas", "Störung umbenennen"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Störung umbenennen:\nÄndern der Netzzuordnung,\noder Ändern der Störungsnummer."),
     QT_TRANSLATE_NOOP("CUX_Gas", "Störung umbenennen\n\nMit dieser Funktion benennen Sie eine Störung um."),
     "editpaste", SLOT(SlotStoerungUmbenennen()), false},
    {23, QT_TRANSLATE_NOOP("CUX_Gas", "Lösche Störung"), QT_TRANSLATE_NOOP("CUX_Gas", "Störung löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Störung löschen\n\nMit dieser Funktion löschen Sie einen Störungsdatensatz."),
     "editdelete", SLOT(SlotStoerungsdatenLoeschen()), false},
    {24, QT_TRANSLATE_NOOP("CUX_Gas", "Vorheriger Fehler"), QT_TRANSLATE_NOOP("CUX_Gas", "Vorherige fehlerhafte Störung öffnen"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Vorherige fehlerhafte Störung öffnen"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Zum vorherigen Fehler gehen\n\nMit dieser Funktion wird die vorherige fehlerhafte Störung geöffnet."),
     "leftarrow_red", SLOT(SlotStoerungFehlerVor()), true},
    {25, QT_TRANSLATE_NOOP("CUX_Gas", "Nächster Fehler"), QT_TRANSLATE_NOOP("CUX_Gas", "Nächste fehlerhafte Störung öffnen"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Nächste fehlerhafte Störung öffnen"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Zum nächsten Fehler gehen\n\nMit dieser Funktion wird die nachfolgende fehlerhafte Störung geöffnet."),
     "rightarrow_red", SLOT(SlotStoerungFehlerNach()), true},
    {26, QT_TRANSLATE_NOOP("CUX_Gas", "Odorierungen des Vorjahres übernehmen"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Odorierungen Vorjahr\n\nÜber diese Funktion können Sie alle Odorierungen des Vorjahres in das Bearbeitungsjahr kopieren."),
     nullptr, SLOT(SlotVorjahrOdorierungenDaten()), true},
    {27, QT_TRANSLATE_NOOP("CUX_Gas", "Neue Odorierungen"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Neue Odorierungen\n\nÜber diese Funktion legen Sie eine neue Odorierungen an."),
     "event_new", SLOT(SlotNeuOdorierungenDaten()), true},
    {28, QT_TRANSLATE_NOOP("CUX_Gas", "Odorierungen kopieren"), "=", nullptr, nullptr, "event_copy",
     SLOT(SlotKopiereOdorierungenDaten()), false},
    {29, QT_TRANSLATE_NOOP("CUX_Gas", "Odorierungen löschen"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Odorierungen löschen\n\nMit dieser Funktion löschen Sie eine Odorierung."),
     "event_delete", SLOT(SlotOdorierungenLoeschen()), false},
    {30, QT_TRANSLATE_NOOP("CUX_Gas", "Auswertungen"), QT_TRANSLATE_NOOP("CUX_Gas", "Gas Auswertungen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Gas Auswertungen"), "*logo", SLOT(SlotGenericAuswertung()), true},
    {31, QT_TRANSLATE_NOOP("CUX_Gas", "Automatische Auswertung"), QT_TRANSLATE_NOOP("CUX_Gas", "Automatische Auswertung"),
     nullptr, QT_TRANSLATE_NOOP("CUX_Gas", "Automatische Auswertung"), "*logo", SLOT(SlotAutoAuswertung()), true},
    {32, QT_TRANSLATE_NOOP("CUX_Gas", "Gaserhebungsbogen für BNetzA"), "=", nullptr,
     QT_TRANSLATE_NOOP("CUX_Gas", "Gaserhebungsbogen für BNetzA ausfüllen"), "*logo", SLOT(SlotGaserhebungsbogen()), true},
    {33, QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport SAP"), QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport von Gas-Störungen (SAP)"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Datenimport von Gas-Störungen (SAP - MS-Excel)"), nullptr, "import_sap",
     SLOT(SlotGasSAP_DROENMEL_Import()), true},
    {34, QT_TRANSLATE_NOOP("CUX_Gas", "Datenübernahme GIS"), "=", QT_TRANSLATE_NOOP("CUX_Gas", "Nachträgliche Datenübernahme von GIS"),
     nullptr, "rotate_ccw", SLOT(SlotVADROAbgleich()), true},
    {35, QT_TRANSLATE_NOOP("CUX_Gas", "BNetzA-Export"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Übertragung der Versorgungsunterbrechungen und der zugehörigen Allgemeinen Netzdaten an die Bundesnetzagentur mittels XML-Webservice"),
     nullptr, "=S", nullptr, SLOT(SlotBNAexport()), true},
    {36, QT_TRANSLATE_NOOP("CUX_Gas", "DVGW-Export"),
     QT_TRANSLATE_NOOP("CUX_Gas", "Übertragung der Versorgungsunterbrechungen und der zugehörigen Allgemeinen Netzdaten an die DVGW mittels XML-Webservice"),
     nullptr, "=S", nullptr, SLOT(SlotDVGWexport()), true},
    {40, QT_TRANSLATE_NOOP("CUX_Gas", "Tagesbericht"), QT_TRANSLATE_NOOP("CUX_Gas", "Erstellung Tagesbericht / Export in Excel-Tabelle"),
     nullptr, "=S", nullptr, SLOT(SlotVadroTagesbericht()), true},
    {41, QT_TRANSLATE_NOOP("CUX_Gas", "Monatsbericht"), QT_TRANSLATE_NOOP("CUX_Gas", "Erstellung Monatsbericht / Export in Excel-Tabelle"),
     nullptr, "=S", nullptr, SLOT(SlotVadroMonatsbericht()), true},
};

// The context has to be the same "CUX_Gas" as in the QT_TRANSLATE_NOOP marks of the table. With
// another context the lookup finds nothing and Qt returns the German source text.
QString tr_gas(const char* text) { return QCoreApplication::translate("CUX_Gas", text); }

// Linear search by number, not by position: the numbers have gaps, so row 40 does not stand at
// index 40. Numbers without a row, such as 37 to 39, give null; baue_menues builds those actions
// itself.
const SAktionZeile* zeile(int nummer)
{
    for (const SAktionZeile& z : kAktionen)
        if (z.nummer == nummer) return &z;
    return nullptr;
}

// Anything other than E_JA counts as off.
bool ist_an(CVariableSteuer<EBool>& variable) { return variable.gib_wert() == E_JA; }

// The action can be null here: the fill methods pass entries of faktionen unchecked, for example
// 33 and 34, which exist only for certain customer versions.
void fuege_an(QWidget* ziel, QAction* aktion) { CSektorModulRahmen::haenge_an(ziel, aktion); }

void trenner(QWidget* ziel) { CSektorModulRahmen::haenge_trenner_an(ziel); }

}  // namespace

// The filter module answers the opposite question, whether the faults are unfiltered; the negation
// gives the check mark of action 5 in baue_dateimenue.
bool ist_gas_stoerungsfilter_aktiv()
{
    return !ist_stoerungsfilter_ungefiltert();
}

// Creates the action and files it under its number. With a number of 0 or less, or beyond the end
// of faktionen, the action is still created and returned but not filed. An entry already there is
// overwritten and not deleted, so callers first test for null or, as with 40 and 41, delete the
// old action themselves.
CQAction* CUX_Gas::neue_aktion(int nummer, const QString& text, const char* icon, const char* slot)
{
    CQAction* aktion = erzeuge_aktion(text, icon, slot);
    if (nummer > 0 && nummer < static_cast<int>(faktionen.size())) faktionen[static_cast<size_t>(nummer)] = aktion;
    return aktion;
}

// Null has two meanings: the number is out of range, or the action has not been built for this
// variant, customer version or user.
CQAction* CUX_Gas::gib_aktion(int nummer) const
{
    if (nummer <= 0 || nummer >= static_cast<int>(faktionen.size())) return nullptr;
    return faktionen[static_cast<size_t>(nummer)];
}

namespace {

// Builds an action from its table row by way of neue_aktion, which also files it. The method comes
// in as a member pointer because access is checked where the pointer is formed, in the lambdas
// inside the class's own methods; this free function therefore works even if neue_aktion is not
// public.
CQAction* aus_zeile(CUX_Gas* modul, int nummer,
                    CQAction* (CUX_Gas::*bauen)(int, const QString&, const char*, const char*))
{
    const SAktionZeile* z = zeile(nummer);
    // Without a row nothing is created and faktionen stays as it was. Callers that use the result
    // or the entry at once, such as setCheckable on 5 and 6 or setParent on 40 and 41, depend on
    // those rows existing.
    if (!z) return nullptr;
    CQAction* a = (modul->*bauen)(nummer, tr_gas(z->text), z->icon, z->slot);
    const QString text = tr_gas(z->text);
    // Has to come before the What's This text, since "=S" reads the status tip back from the
    // action.
    if (z->status) a->setStatusTip(QLatin1String(z->status) == QLatin1String("=") ? text : tr_gas(z->status));
    // With no tool tip in the row, Qt derives one from the action's text.
    if (z->tipp) a->setToolTip(tr_gas(z->tipp));
    if (z->hilfe) a->setWhatsThis(QLatin1String(z->hilfe) == QLatin1String("=S") ? a->statusTip() : tr_gas(z->hilfe));
    a->setEnabled(z->aktiv);
    return a;
}

}  // namespace

// Builds what exists once per module object: actions 1 to 31 with the exceptions for Austria, 32
// for one customer version, the menus, three toolbars and the dock. The order matters, since
// actions must be in faktionen before a menu or toolbar takes them. Actions 33 to 41 and the tools
// toolbar are left to baue_menues, which may run repeatedly.
CUX_Gas::CUX_Gas(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt, bool flag)
    : CSektorModulRahmen(hauptfenster, fensterobjekt), fdatum(QDate::currentDate()),
      fschluessel(std::make_unique<CGasSchluessel>())
{
    (void)flag;
    setObjectName(QStringLiteral("CUX_Gas"));
    setze_app_modus(1);
    setze_ux_modus(1);
    // Without an MDI area there is no connection, and SlotNeuesAktFenster is then not triggered by
    // window changes.
    if (QMdiArea* mdi = gib_mdi_bereich())
        connect(mdi, &QMdiArea::subWindowActivated, this, &CUX_Gas::SlotNeuesAktFenster);

    const bool oesterreich = ist_oesterreich_variante();
    const unsigned kv = gib_ovmisc_kundenversion();
    auto baue = [this](int nummer) { return aus_zeile(this, nummer, &CUX_Gas::neue_aktion); };

    // These come first because baue_dateimenue needs all seven and dereferences 5 and 6 without a
    // null test.
    for (int i = 1; i <= 7; ++i) baue(i);
    faktionen[5]->setCheckable(true);
    faktionen[6]->setCheckable(true);

    fmenue_datentransfer = new CQMenu(hauptfenster);
    fmenue_datentransfer->setTitle(tr("Datentransfer"));
    fmenue_importieren = new CQMenu(hauptfenster);
    fmenue_importieren->setTitle(tr("Importieren"));
    fmenue_exportieren = new CQMenu(hauptfenster);
    fmenue_exportieren->setTitle(tr("Exportieren"));
    // The two submenus are attached while still empty; fuelle_importieren and fuelle_exportieren
    // fill them once actions 8 to 14 are built.
    fuege_eintrag_ein(fmenue_datentransfer, tr("Importieren"), fmenue_importieren);
    fuege_trenner_ein(fmenue_datentransfer);
    fuege_eintrag_ein(fmenue_datentransfer, tr("Exportieren"), fmenue_exportieren);

    baue(8);
    baue(9);
    if (oesterreich) {
        // For Austria these settings are overwritten at every construction, whatever they held
        // before. Messages are switched off unless the pressure stage setting is on. This has to
        // happen before baue_dateimenue, which reads the messages setting to decide on actions 3
        // and 4.
        gib_sv_gasversorgungsgebiet().setze_wert(E_NEIN);
        if (!ist_an(gib_sv_gas_druckstufe())) gib_sv_gas_meldungen().setze_wert(E_NEIN);
        gib_sv_gas_altdatenerfassung().setze_wert(E_NEIN);
        gib_sv_gas_schadenserfassung().setze_wert(E_JA);
        gib_sv_gas_gis_import_anzeige().setze_wert(E_NEIN);
    } else {
        // For Austria entry 10 stays null, and fuelle_importieren leaves out the item together
        // with its separator. Action 14 and fuelle_exportieren work the same way.
        baue(10);
    }
    if (kv == 25) {
        setze_plausi_klasse(1, true);
        setze_plausi_klasse(2, true);
    }
    baue(11);
    baue(12);
    baue(13);
    if (!oesterreich) baue(14);
    fuelle_importieren();
    fuelle_exportieren();

    // First version of the file menu, still without 33 and 34, which baue_menues builds later
    // before assembling this menu again.
    baue_dateimenue();

    fmenue_netze = new CQMenu(hauptfenster);
    fuege_menue_ein(fmenue_netze, tr("Gas Netze"));
    for (int i = 15; i <= 19; ++i) baue(i);
    fuelle_menue_netze();

    fmenue_stoerungen = new CQMenu(hauptfenster);
    fuege_menue_ein(fmenue_stoerungen, tr("Gas Störungen"));
    for (int i = 20; i <= 25; ++i) baue(i);
    // Provisional content: baue_menues empties this menu and refills it through
    // fuelle_menue_stoerungen, which puts 38 and 39 between 23 and 24.
    for (int i = 20; i <= 25; ++i) fuege_an(fmenue_stoerungen, faktionen[static_cast<size_t>(i)]);
    trenner(fmenue_stoerungen);

    if (!oesterreich) {
        fmenue_odorierungen = new CQMenu(hauptfenster);
        fuege_menue_ein(fmenue_odorierungen, tr("Odorierungen"));
        for (int i = 26; i <= 29; ++i) {
            baue(i);
            fuege_an(fmenue_odorierungen, faktionen[static_cast<size_t>(i)]);
        }
    }

    fmenue_auswertung = new CQMenu(hauptfenster);
    fuege_menue_ein(fmenue_auswertung, tr("Gas Auswertung"));
    fuege_an(fmenue_auswertung, baue(30));
    fuege_an(fmenue_auswertung, baue(31));
    // The only place where action 32 is built; for other customer versions gib_aktion(32) has
    // nothing to return.
    if (kv == 9) fuege_an(fmenue_auswertung, baue(32));

    // The sector toolbars and the later tools toolbar share one setting for being shown. Actions
    // 15 and 19, which have no icon, are offered only in the menu.
    ftoolbar_netze = erzeuge_toolbar(tr("Gas-Netze"), "toolGasBarNetz", gib_sv_gas_toolbareingeblendet().gib_qwert());
    for (int i : {16, 17, 18}) fuege_an(ftoolbar_netze, faktionen[static_cast<size_t>(i)]);
    merke_toolbar(ftoolbar_netze);
    ftoolbar_stoerungen = erzeuge_toolbar(tr("Gas-Störungen"), "toolGasBarStoe", gib_sv_gas_toolbareingeblendet().gib_qwert());
    for (int i : {20, 21, 22, 23}) fuege_an(ftoolbar_stoerungen, faktionen[static_cast<size_t>(i)]);
    merke_toolbar(ftoolbar_stoerungen);
    if (!oesterreich) {
        ftoolbar_odorierungen =
            erzeuge_toolbar(tr("Odorierungen"), "toolGasBarOdorierung", gib_sv_gas_toolbareingeblendet().gib_qwert());
        for (int i : {27, 28, 29}) fuege_an(ftoolbar_odorierungen, faktionen[static_cast<size_t>(i)]);
        merke_toolbar(ftoolbar_odorierungen);
    }

    // The dock is optional and comes from a factory registered elsewhere, so this class need not
    // know its concrete type. Without a factory or main window nothing is docked; a dock object
    // without a widget is tolerated, as the widget is tested before it is added.
    if (const FGasDatenDock& fabrik = gib_gas_datendock_fabrik()) {
        fdatendock = fabrik(hauptfenster);
        if (fdatendock && hauptfenster) {
            setze_dock(fdatendock->gib_dockwidget());
            if (QDockWidget* dock = fdatendock->gib_dockwidget()) hauptfenster->addDockWidget(Qt::LeftDockWidgetArea, dock);
        }
    }

    // The key object gets the year of fdatum, which the initializer list set to the current date.
    fschluessel->setze_jahr(fdatum.year());
    fverwaltung = new CGasVerwaltung(hauptfenster);
}

// Defined here and not in the header because destroying fschluessel needs the complete type
// CGasSchluessel, which this file includes.
CUX_Gas::~CUX_Gas() = default;

// Empties and refills, so it can be called again without doubling entries. The same action objects
// are hung in again each time, so emptying must not destroy them. The result is 8 | 9 | 10 | 11,
// or 8 | 9 | 11 when action 10 is missing.
void CUX_Gas::fuelle_importieren()
{
    leere_menue(fmenue_importieren);
    fuege_an(fmenue_importieren, faktionen[8]);
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, faktionen[9]);
    if (faktionen[10]) {
        trenner(fmenue_importieren);
        fuege_an(fmenue_importieren, faktionen[10]);
    }
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, faktionen[11]);
}

void CUX_Gas::fuelle_exportieren()
{
    leere_menue(fmenue_exportieren);
    fuege_an(fmenue_exportieren, faktionen[12]);
    trenner(fmenue_exportieren);
    fuege_an(fmenue_exportieren, faktionen[13]);
    // The separator belongs to action 14; without it the menu ends cleanly with 13.
    if (faktionen[14]) {
        trenner(fmenue_exportieren);
        fuege_an(fmenue_exportieren, faktionen[14]);
    }
}

void CUX_Gas::fuelle_menue_netze()
{
    leere_menue(fmenue_netze);
    for (int i = 15; i <= 19; ++i) fuege_an(fmenue_netze, faktionen[static_cast<size_t>(i)]);
}

// Fills menu and toolbar from one list so that both keep the same order: editing, then previous
// and next fault, then previous and next faulty one. Call it only after 38 and 39 have been
// created, otherwise their places hold null.
void CUX_Gas::fuelle_menue_stoerungen()
{
    leere_menue(fmenue_stoerungen);
    leere_menue(ftoolbar_stoerungen);
    for (int i : {20, 21, 22, 23, 38, 39, 24, 25}) {
        fuege_an(fmenue_stoerungen, faktionen[static_cast<size_t>(i)]);
        fuege_an(ftoolbar_stoerungen, faktionen[static_cast<size_t>(i)]);
    }
}

// Needs ftoolbar_werkzeuge, which baue_menues creates just before the first call. Message lists 4
// and 3 appear only while messages are switched on, as in the file menu.
void CUX_Gas::fuelle_werkzeuge()
{
    leere_menue(ftoolbar_werkzeuge);
    fuege_an(ftoolbar_werkzeuge, faktionen[2]);
    if (ist_an(gib_sv_gas_meldungen())) {
        fuege_an(ftoolbar_werkzeuge, faktionen[4]);
        fuege_an(ftoolbar_werkzeuge, faktionen[3]);
    }
    for (int i : {5, 6, 7, 34, 33}) fuege_an(ftoolbar_werkzeuge, faktionen[static_cast<size_t>(i)]);
}

// Assembles the file menu anew from the settings in force. The window object contributes in two
// steps, 0 before the module's entries and 1 after them, so the entries added here must stay
// between the two calls. Without a window object or file menu nothing happens.
void CUX_Gas::baue_dateimenue()
{
    CMainWindowInterface* fenster = gib_fensterobjekt();
    QMenu* datei = fenster ? fenster->gib_dateimenue() : nullptr;
    if (!datei) return;
    leere_menue(datei);
    fenster->baue_dateimenue(0, faktionen[1]);
    fuege_an(datei, faktionen[2]);
    if (ist_an(gib_sv_gas_meldungen())) {
        fuege_an(datei, faktionen[4]);
        fuege_an(datei, faktionen[3]);
    }
    faktionen[5]->setCheckable(true);
    // Brings the check marks in line with the filters at each rebuild. QAction::setChecked emits
    // toggled but not triggered, so it does not count as a click by the user.
    faktionen[5]->setChecked(ist_gas_stoerungsfilter_aktiv());
    fuege_an(datei, faktionen[5]);
    faktionen[6]->setCheckable(true);
    faktionen[6]->setChecked(ist_an(gib_sv_gasnetzfilter_gasnetzfilter_aktiv()));
    fuege_an(datei, faktionen[6]);
    fuege_an(datei, faktionen[7]);
    fuege_an(datei, faktionen[34]);
    fuege_an(datei, faktionen[33]);
    // The entry is first inserted with its text; the returned id then serves to give it the icon.
    const int id = fuege_eintrag_ein(datei, tr("Datentransfer"), fmenue_datentransfer);
    setze_eintrag(datei, id, gib_standard_icon(CQString("data")), tr("Datentransfer"));
    fenster->baue_dateimenue(1, nullptr);
}

// Brings menus and toolbars up to date and may be called repeatedly: fixed actions are created
// only while their entry in faktionen is null, whereas menus with changing content are emptied and
// refilled. It relies on the menus and actions made by the constructor.
void CUX_Gas::baue_menues()
{
    const bool oesterreich = ist_oesterreich_variante();
    const unsigned kv = gib_ovmisc_kundenversion();
    auto baue = [this](int nummer) { return aus_zeile(this, nummer, &CUX_Gas::neue_aktion); };
    QMainWindow* haupt = gib_qt_hauptfenster();
    (void)oesterreich;

    fuelle_exportieren();
    fuelle_importieren();
    // Must precede baue_dateimenue and fuelle_werkzeuge, which both hang in 33 and 34. Customer
    // version 3 gets the SAP import, version 1 the GIS transfer.
    if (kv == 3 && !faktionen[33]) baue(33);
    if (kv == 1 && !faktionen[34]) baue(34);
    baue_dateimenue();

    // The transfer menu is not emptied on a rebuild, so hanging in and separator sit under the
    // same test as the creation. Moved outside it, they would add a further entry with every call.
    if (!faktionen[35]) {
        trenner(fmenue_datentransfer);
        fuege_an(fmenue_datentransfer, baue(35));
    }
    if (!faktionen[36]) fuege_an(fmenue_datentransfer, baue(36));
    // The right is tested on every call, so the action is added on the next rebuild after a user
    // has become administrator. Once added, it stays.
    if (!faktionen[37] && ist_administrator()) {
        trenner(fmenue_datentransfer);
        // Built directly instead of from the table, because its tip is joined from four separately
        // translated pieces.
        CQAction* a = neue_aktion(37, tr("Import VU aus BNA-Excel"), nullptr, SLOT(SlotExcelimport()));
        const QString tipp = tr("Import von Gas-VU aus (altem) BNetzA-Excel-Format.\n")
                             + tr("Achtung:\nDas Netz darf nicht vorhanden sein!")
                             + tr("\nBlattname Netzdaten = 'Grunddaten'")
                             + tr("\nBlattname VU-Daten = 'Versorgungsunterbrechungen'");
        a->setStatusTip(tipp);
        a->setToolTip(tipp);
        fuege_an(fmenue_datentransfer, a);
    }

    fuelle_menue_netze();
    if (QAction* e = fmenue_netze->menuAction()) e->setVisible(true);

    // Decides only the wording, tree order or order by start of the fault, and is applied when 38
    // and 39 are created; later calls leave their texts alone.
    const bool baumordnung = gib_sv_privat_verhalten_stoerungstabulator().gib_wert() == E_JA;
    if (!faktionen[38]) {
        CQAction* a = neue_aktion(38, tr("vorige Störung"), "leftarrow", SLOT(SlotStoerungVor()));
        const QString tipp = baumordnung ? tr("Vorherige Störung öffnen (Störungsbaum)")
                                         : tr("Vorherige Störung öffnen (Störungsbeginn)");
        a->setStatusTip(tipp);
        a->setToolTip(tipp);
        a->setWhatsThis(baumordnung
                            ? tr("Zur vorherigen Störung gehen\n\nMit dieser Funktion wird die vorherige Störung geöffnet.")
                            : tr("Zur vorherigen Störung gehen\n\nMit dieser Funktion wird die zeitlich vorherige Störung geöffnet."));
    }
    if (!faktionen[39]) {
        CQAction* a = neue_aktion(39, tr("nächste Störung"), "rightarrow", SLOT(SlotStoerungNach()));
        const QString tipp = baumordnung ? tr("Nächste Störung öffnen (Störungsbaum)")
                                         : tr("Nächste Störung öffnen (Störungsbeginn)");
        a->setStatusTip(tipp);
        a->setToolTip(tipp);
        a->setWhatsThis(baumordnung
                            ? tr("Zum nächsten Störung gehen\n\nMit dieser Funktion wird die nachfolgende Störung geöffnet.")
                            : tr("Zum nächsten Störung gehen\n\nMit dieser Funktion wird die zeitlich nachfolgende Störung geöffnet."));
    }
    fuelle_menue_stoerungen();
    if (QAction* e = fmenue_stoerungen->menuAction()) e->setVisible(true);
    if (QAction* e = fmenue_auswertung->menuAction()) e->setVisible(true);

    if (kv == 1) {
        if (!fmenue_vadro) {
            fmenue_vadro = new CQMenu(haupt);
            feintrag_vadro = fuege_menue_ein(fmenue_vadro, tr("&V.ADRO"));
        } else {
            leere_menue(fmenue_vadro);
        }
        for (int i : {40, 41}) {
            // Unlike the other actions, 40 and 41 are made anew on each call. The old one is
            // deleted first because neue_aktion would merely overwrite the pointer; on the first
            // call the entry is null and delete does nothing.
            delete faktionen[static_cast<size_t>(i)];
            faktionen[static_cast<size_t>(i)] = nullptr;
            CQAction* a = baue(i);
            // Makes the menu the owner, so that deleting fmenue_vadro in the other branch destroys
            // both actions with it.
            a->setParent(fmenue_vadro);
            fuege_an(fmenue_vadro, a);
        }
    } else if (fmenue_vadro) {
        // The entries are only cleared, not deleted: the actions are children of the menu and go
        // with it in the next step. Leaving the pointers would make gib_aktion return destroyed
        // objects.
        for (int i : {40, 41}) faktionen[static_cast<size_t>(i)] = nullptr;
        delete fmenue_vadro;
        fmenue_vadro = nullptr;
        feintrag_vadro = nullptr;
    }

    if (!ftoolbar_werkzeuge) {
        ftoolbar_werkzeuge = erzeuge_toolbar(tr("Gas-Tools"), "toolGasBar", gib_sv_gas_toolbareingeblendet().gib_qwert());
        merke_toolbar(ftoolbar_werkzeuge);
    }
    // Comes after the creation of 33 and 34 and of the toolbar itself, and runs on every call so
    // that a changed messages setting shows up.
    fuelle_werkzeuge();
    // The list holds QPointers, which turn null when a toolbar is destroyed; such entries are
    // skipped.
    for (const QPointer<CQToolBar>& t : gib_toolbars())
        if (t) t->setEnabled(true);

    // The start message is shown only if this call reports true.
    if (erzeuge_statuslabel_und_zeitgeber(tr("Nachrichtenbreich"), 60000, SLOT(SlotAktualisiereMeldungsliste())))
        zeige_status(CQString(tr("Initialisiert")), 2000);
}
