// Construction of the sewage module object: actions, menus, toolbars, dock,
// maintenance object; the file menu and the repeatable menu assembly.
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/cawthread.h"
#include "abwasser/cawverwaltung.h"
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/registrierung_abwasser.h"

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

// Ties an action number to the description it is built from. Rows are found by comparing aktion,
// so the position of a row in the table does not decide where its action is stored.
struct SAktionZeile {
    EAWAktion aktion;
    SSektorAktion zeile;
};

// Holds one row for each of the 20 EAWAktion values before anzahl; a value without a row would
// leave a null in faktionen. QT_TRANSLATE_NOOP marks a text for the translation tools but leaves
// it untranslated, so its context must stay the "CUX_AW" that the constructor hands to
// erzeuge_aktion. The SLOT names are plain strings which the compiler does not check against the
// class, so a renamed slot has to be renamed here as well. The closing flag is false for the five
// copy and delete commands and true for the other rows.
const SAktionZeile kAktionen[] = {
    {EAWAktion::eigenschaften, {QT_TRANSLATE_NOOP("CUX_AW", "Eigenschaften"), "configure",
     QT_TRANSLATE_NOOP("CUX_AW", "Eigenschaften der Anwendung"), nullptr, nullptr, SLOT(SlotEigenschaften()), true}},
    {EAWAktion::stoerungsliste, {QT_TRANSLATE_NOOP("CUX_AW", "Störungsliste"), "stoeconf",
     QT_TRANSLATE_NOOP("CUX_AW", "Störungsauswahl-Liste"), nullptr, nullptr, SLOT(SlotStoeliste()), true}},
    {EAWAktion::stoerungsfilter, {QT_TRANSLATE_NOOP("CUX_AW", "Störungsfilter"), "crop",
     QT_TRANSLATE_NOOP("CUX_AW", "Störungsauswahl-Filter"), nullptr, nullptr, SLOT(SlotFilter()), true}},
    {EAWAktion::netzfilter, {QT_TRANSLATE_NOOP("CUX_AW", "Netzfilter"), "netzfilter",
     QT_TRANSLATE_NOOP("CUX_AW", "Netzauswahl-Filter"), QT_TRANSLATE_NOOP("CUX_AW", "Netzauswahl-Filter"), nullptr,
     SLOT(SlotNetzFilter()), true}},
    {EAWAktion::datenabgleich, {QT_TRANSLATE_NOOP("CUX_AW", "Datenabgleich"), "gear",
     QT_TRANSLATE_NOOP("CUX_AW", "Datenabgleich"),
     QT_TRANSLATE_NOOP("CUX_AW", "Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"),
     nullptr, SLOT(SlotDatenabgleich()), true}},
    {EAWAktion::imp_netz, {QT_TRANSLATE_NOOP("CUX_AW", "Netz ZEL Format"), "netzexport_vdn",
     QT_TRANSLATE_NOOP("CUX_AW", "Datenimport Netz ZEL Format"), "=", nullptr, SLOT(SlotImpNetzXML()), true}},
    {EAWAktion::imp_stoerungen, {QT_TRANSLATE_NOOP("CUX_AW", "Störungen ZEL Format"), "folderopen",
     QT_TRANSLATE_NOOP("CUX_AW", "Datenimport Störungen ZEL Format"), "=", nullptr, SLOT(SlotImpStoerungenXML()), true}},
    {EAWAktion::imp_stoerungen_excel, {QT_TRANSLATE_NOOP("CUX_AW", "Störungen Excel/CSV-Format"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Datenimport Störungen Excel/CSV-Format"), "=", nullptr,
     SLOT(SlotImpStoerungenExcel()), true}},
    {EAWAktion::exp_netz, {QT_TRANSLATE_NOOP("CUX_AW", "Netz ZEL Tauschformat"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Datenexport Netz ZEL Tauschformat"), "=", nullptr, SLOT(SlotExpNetzZEL()), true}},
    {EAWAktion::exp_stoerungen, {QT_TRANSLATE_NOOP("CUX_AW", "Störungen ZEL Tauschformat"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Datenexport Störungen ZEL Tauschformat"), "=", nullptr, SLOT(SlotExpStoerungenZEL()),
     true}},
    {EAWAktion::netze_vorjahr, {QT_TRANSLATE_NOOP("CUX_AW", "Netze Vorjahr"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netze des Vorjahres übernehmen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netze Vorjahr\n\nÜber diese Funktion können Sie alle Netze des Vorjahres in das "
                                 "Bearbeitungsjahr kopieren."),
     SLOT(SlotVorjahrNetzDaten()), true}},
    {EAWAktion::neues_netz, {QT_TRANSLATE_NOOP("CUX_AW", "Neuer Netzdatensatz"), "netzdata",
     QT_TRANSLATE_NOOP("CUX_AW", "Neuer Netzdatensatz"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Neuer Netzdatensatz\n\nÜber diese Funktion legen Sie ein neues Netz an."),
     SLOT(SlotNeuNetzDaten()), true}},
    {EAWAktion::netz_kopieren, {QT_TRANSLATE_NOOP("CUX_AW", "Kopieren"), "netzcopy",
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz kopieren"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz kopieren\n\nMit dieser Funktion kopieren Sie ein Netz."),
     SLOT(SlotKopiereNetzDaten()), false}},
    {EAWAktion::netz_loeschen, {QT_TRANSLATE_NOOP("CUX_AW", "Löschen"), "netzdelete",
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     SLOT(SlotLeereNetzdatenLoeschen()), false}},
    {EAWAktion::netz_loeschen_mit_stoerungen, {QT_TRANSLATE_NOOP("CUX_AW", "Löschen incl. Störungen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz incl. Störungen löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Netzdatensatz incl. Störungen löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     SLOT(SlotNetzdatenStoerungenLoeschen()), false}},
    {EAWAktion::neue_stoerung, {QT_TRANSLATE_NOOP("CUX_AW", "Neue Störung"), "data",
     QT_TRANSLATE_NOOP("CUX_AW", "Neue Störung anlegen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Neue Störung\n\nMittels dieser Funktion legen Sie eine neue Störung an."),
     SLOT(SlotNeueStoerungsDaten()), true}},
    {EAWAktion::stoerung_kopieren, {QT_TRANSLATE_NOOP("CUX_AW", "Störung kopieren"), "editcopy",
     QT_TRANSLATE_NOOP("CUX_AW", "Störung kopieren"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Störung kopieren\n\nMit dieser Funktion kopieren Sie einen Störungsdatensatz."),
     SLOT(SlotKopiereStoerungsDaten()), false}},
    {EAWAktion::stoerung_loeschen, {QT_TRANSLATE_NOOP("CUX_AW", "Lösche Störung"), "editdelete",
     QT_TRANSLATE_NOOP("CUX_AW", "Störung löschen"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Störung löschen\n\nMit dieser Funktion löschen Sie einen Störungsdatensatz."),
     SLOT(SlotStoerungsdatenLoeschen()), false}},
    {EAWAktion::auswertungen, {QT_TRANSLATE_NOOP("CUX_AW", "Auswertungen"), "*",
     QT_TRANSLATE_NOOP("CUX_AW", "Abwasser Auswertungen"), nullptr, QT_TRANSLATE_NOOP("CUX_AW", "Abwasser Auswertungen"),
     SLOT(SlotGenericAuswertung()), true}},
    {EAWAktion::auto_auswertung, {QT_TRANSLATE_NOOP("CUX_AW", "Automatische Auswertung"), "*",
     QT_TRANSLATE_NOOP("CUX_AW", "Automatische Auswertung"), nullptr,
     QT_TRANSLATE_NOOP("CUX_AW", "Automatische Auswertung"), SLOT(SlotAutoAuswertung()), true}},
};

// Takes menus and toolbars alike, since both are QWidgets. Entries appear in the order of the
// calls.
void fuege_an(QWidget* ziel, QAction* aktion) { CSektorModulRahmen::haenge_an(ziel, aktion); }

void trenner(QWidget* ziel) { CSektorModulRahmen::haenge_trenner_an(ziel); }

// Read again for each toolbar that is created, so the tools toolbar, made later in baue_menues,
// gets the state stored at that moment.
CQString toolbarzustand() { return CQString(gib_sv_abwasser_toolbareingeblendet().gib_qwert()); }

}  // namespace

// Null means either a value outside 0 to 19 (anzahl itself is 20 and is refused) or an action not
// built yet, because faktionen starts out zeroed. The pointer is the one shared object behind the
// menu and toolbar entries, so a change to it shows in both.
QAction* CUX_AW::gib_aktion(EAWAktion aktion) const
{
    const int i = static_cast<int>(aktion);
    if (i < 0 || i >= static_cast<int>(EAWAktion::anzahl)) return nullptr;
    return faktionen[i];
}

// Builds in order of dependency: the file actions, the transfer menus, the file menu that shows
// both, the three sector menus, and then the toolbars, which reuse actions the menus have created.
// Moving a step ahead of what it uses would hand on null pointers from faktionen or from the menu
// members.
CUX_AW::CUX_AW(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt)
    : CSektorModulRahmen(hauptfenster, hauptfensterobjekt), fdatum(QDate::currentDate()),
      fschluessel(std::make_unique<CAWSchluessel>())
{
    setObjectName(QStringLiteral("CUX_AW"));
    setze_app_modus(4);
    setze_ux_modus(4);
    // Without an MDI area the module does not follow window changes. Qt also emits
    // subWindowActivated with a null window when none is active any more, so the slot has to
    // accept null.
    if (QMdiArea* mdi = gib_mdi_bereich())
        connect(mdi, &QMdiArea::subWindowActivated, this, &CUX_AW::SlotNeuesAktFenster);

    // Looks up the table row of an action, creates the action and returns it, so that a call can
    // be nested directly in fuege_an.
    auto baue = [this](EAWAktion aktion) -> CQAction* {
        for (const SAktionZeile& z : kAktionen) {
            if (z.aktion != aktion) continue;
            CQAction* a = erzeuge_aktion(z.zeile, "CUX_AW");
            // Stored under the enum value, where gib_aktion finds it later. A second call for the
            // same value would create another object and overwrite this pointer, so the
            // constructor builds each action exactly once.
            faktionen[static_cast<int>(aktion)] = a;
            return a;
        }
        return nullptr;
    };

    // These five come first because baue_dateimenue fetches them through gib_aktion and calls
    // methods on the two filter actions directly.
    for (EAWAktion a : {EAWAktion::eigenschaften, EAWAktion::stoerungsliste, EAWAktion::stoerungsfilter,
                        EAWAktion::netzfilter, EAWAktion::datenabgleich})
        baue(a);
    faktionen[static_cast<int>(EAWAktion::stoerungsfilter)]->setCheckable(true);
    faktionen[static_cast<int>(EAWAktion::netzfilter)]->setCheckable(true);

    // Sets the three menu pointers, which are null until here. The import and export entries below
    // need them, and baue_dateimenue hangs fmenue_datentransfer into the file menu.
    erzeuge_transfermenues("CUX_AW", fmenue_datentransfer, fmenue_importieren, fmenue_exportieren);

    fuege_an(fmenue_importieren, baue(EAWAktion::imp_netz));
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, baue(EAWAktion::imp_stoerungen));
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, baue(EAWAktion::imp_stoerungen_excel));
    fuege_an(fmenue_exportieren, baue(EAWAktion::exp_netz));
    trenner(fmenue_exportieren);
    fuege_an(fmenue_exportieren, baue(EAWAktion::exp_stoerungen));

    baue_dateimenue();

    // feintrag_netze keeps the entry that stands for the menu, so that baue_menues can make it
    // visible without searching for it.
    fmenue_netze = erzeuge_sektormenue(tr("Abwasser Netze"), feintrag_netze);
    for (EAWAktion a : {EAWAktion::netze_vorjahr, EAWAktion::neues_netz, EAWAktion::netz_kopieren,
                        EAWAktion::netz_loeschen, EAWAktion::netz_loeschen_mit_stoerungen})
        fuege_an(fmenue_netze, baue(a));

    fmenue_stoerungen = erzeuge_sektormenue(tr("Abwasser Störungen"), feintrag_stoerungen);
    for (EAWAktion a : {EAWAktion::neue_stoerung, EAWAktion::stoerung_kopieren, EAWAktion::stoerung_loeschen})
        fuege_an(fmenue_stoerungen, baue(a));

    fmenue_auswertung = erzeuge_sektormenue(tr("Abwasser Auswertung"), feintrag_auswertung);
    fuege_an(fmenue_auswertung, baue(EAWAktion::auswertungen));
    fuege_an(fmenue_auswertung, baue(EAWAktion::auto_auswertung));

    // Uses gib_aktion instead of baue: the menu above has already created these actions, and
    // building them again would split menu and toolbar into separate objects. Copying last year's
    // networks and deleting with faults are left to the menu.
    ftoolbar_netze = erzeuge_sektortoolbar(tr("Abwasser-Netze"), "toolAWBarNetz", toolbarzustand(),
                                           {gib_aktion(EAWAktion::neues_netz), gib_aktion(EAWAktion::netz_kopieren),
                                            gib_aktion(EAWAktion::netz_loeschen)});
    ftoolbar_stoerungen = erzeuge_sektortoolbar(tr("Abwasser-Störungen"), "toolAWBarStoe", toolbarzustand(),
                                                {gib_aktion(EAWAktion::neue_stoerung),
                                                 gib_aktion(EAWAktion::stoerung_kopieren),
                                                 gib_aktion(EAWAktion::stoerung_loeschen)});

    // The dock comes from a registered factory, which may be empty or may return null. In both
    // cases no dock widget is added and gib_datendock returns null, so callers have to test for
    // it.
    if (const FAWDatenDock& fabrik = gib_aw_datendock_fabrik()) {
        fdock = fabrik(hauptfenster);
        if (fdock) lege_datendock_an(fdock->gib_dockwidget());
    }

    // The keys start with the year of the construction date; a module built on 31.12.2023 starts
    // with 2023. fdatum is not renewed here when the program runs past midnight.
    fschluessel->setze_jahr(fdatum.year());
    fverwaltung = new CAWVerwaltung(hauptfenster);
}

// Defined here because destroying the unique_ptr needs the complete CAWSchluessel, which the
// header only declares.
CUX_AW::~CUX_AW() = default;

// Empties the file menu and fills it again, so it can run from the constructor and again from
// every baue_menues. It does nothing when there is no window object or no file menu. The file
// actions and fmenue_datentransfer must exist by then.
void CUX_AW::baue_dateimenue()
{
    CMainWindowInterface* fenster = gib_fensterobjekt();
    QMenu* datei = fenster ? fenster->gib_dateimenue() : nullptr;
    if (!datei) return;
    leere_menue(datei);
    // The calls with 0 and 1 let the main window add its own part before and after the sector's
    // entries, so both must stay around them.
    fenster->baue_dateimenue(0, gib_aktion(EAWAktion::eigenschaften));
    fuege_an(datei, gib_aktion(EAWAktion::stoerungsliste));
    QAction* filter = gib_aktion(EAWAktion::stoerungsfilter);
    filter->setCheckable(true);
    // Ticked when the filter really restricts something: a filter switched on with selection 0
    // stays unticked. The action has to be checkable before it can show a tick.
    filter->setChecked(!ist_stoerungsfilter_aus());
    fuege_an(datei, filter);
    QAction* netzfilter = gib_aktion(EAWAktion::netzfilter);
    netzfilter->setCheckable(true);
    // Here the switch alone decides; the tick also shows when the stored list of networks is
    // empty.
    netzfilter->setChecked(gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().gib_wert() == E_JA);
    fuege_an(datei, netzfilter);
    fuege_an(datei, gib_aktion(EAWAktion::datenabgleich));
    // The returned id is needed to address the new submenu entry when its icon and text are set.
    const int id = fuege_eintrag_ein(datei, tr("Datentransfer"), fmenue_datentransfer);
    setze_eintrag(datei, id, gib_standard_icon(CQString("data")), tr("Datentransfer"));
    fenster->baue_dateimenue(1, nullptr);
}

// Refills menus with the actions stored in faktionen and builds none anew. It relies on
// leere_menue leaving the actions alive, since the same pointers are added again right after.
void CUX_AW::baue_menues()
{
    leere_menue(fmenue_exportieren);
    fuege_an(fmenue_exportieren, gib_aktion(EAWAktion::exp_netz));
    trenner(fmenue_exportieren);
    fuege_an(fmenue_exportieren, gib_aktion(EAWAktion::exp_stoerungen));

    leere_menue(fmenue_importieren);
    fuege_an(fmenue_importieren, gib_aktion(EAWAktion::imp_netz));
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, gib_aktion(EAWAktion::imp_stoerungen));
    trenner(fmenue_importieren);
    fuege_an(fmenue_importieren, gib_aktion(EAWAktion::imp_stoerungen_excel));

    baue_dateimenue();

    leere_menue(fmenue_netze);
    if (feintrag_netze) feintrag_netze->setVisible(true);
    for (EAWAktion a : {EAWAktion::netze_vorjahr, EAWAktion::neues_netz, EAWAktion::netz_kopieren,
                        EAWAktion::netz_loeschen, EAWAktion::netz_loeschen_mit_stoerungen})
        fuege_an(fmenue_netze, gib_aktion(a));

    leere_menue(fmenue_stoerungen);
    if (feintrag_stoerungen) feintrag_stoerungen->setVisible(true);
    // The fault toolbar is refilled together with its menu. The network toolbar is not touched and
    // keeps the three actions from the constructor.
    leere_menue(ftoolbar_stoerungen);
    for (EAWAktion a : {EAWAktion::neue_stoerung, EAWAktion::stoerung_kopieren, EAWAktion::stoerung_loeschen}) {
        fuege_an(fmenue_stoerungen, gib_aktion(a));
        fuege_an(ftoolbar_stoerungen, gib_aktion(a));
    }

    // The analysis menu keeps its two entries from the constructor; just its menu entry is made
    // visible.
    if (feintrag_auswertung) feintrag_auswertung->setVisible(true);

    // Created and registered on the first call. Later calls empty the existing toolbar, so no
    // second one named toolAWBar appears.
    if (ftoolbar_werkzeuge) {
        leere_menue(ftoolbar_werkzeuge);
    } else {
        ftoolbar_werkzeuge = erzeuge_toolbar(tr("Abwasser-Tools"), "toolAWBar", toolbarzustand());
        merke_toolbar(ftoolbar_werkzeuge);
    }
    for (EAWAktion a :
         {EAWAktion::stoerungsliste, EAWAktion::stoerungsfilter, EAWAktion::netzfilter, EAWAktion::datenabgleich})
        fuege_an(ftoolbar_werkzeuge, gib_aktion(a));

    // A QPointer turns null when its toolbar is destroyed, hence the test before use.
    for (const QPointer<CQToolBar>& t : gib_toolbars())
        if (t) t->setEnabled(true);
}

// A click on a checkable action flips its tick by itself, so this sets the tick back to what the
// stored settings say, by the same rule as in baue_dateimenue.
void CUX_AW::SlotFilterStatus()
{
    if (QAction* a = gib_aktion(EAWAktion::stoerungsfilter)) a->setChecked(!ist_stoerungsfilter_aus());
}

// Does the same for the network filter, from its switch alone.
void CUX_AW::SlotNetzFilterStatus()
{
    if (QAction* a = gib_aktion(EAWAktion::netzfilter))
        a->setChecked(gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().gib_wert() == E_JA);
}
