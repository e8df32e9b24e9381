// The module's menu rebuild: data exchange, regulator, module and customer
// menus, the toolbars and the status area by customer version, storage
// mode, rights and start mode; and the settings saved at program end.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/evaluations/czuvthread.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/pixmaps.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// The conditions of one rebuild.
struct SBedingungen {
    // The customer version; many of the choices in passe_menues_an compare this number directly.
    unsigned kv = 0;
    bool at = false;   // Austrian variant
    bool fnn = false;  // FNN formats offered
    bool fe = false;   // FNN evaluation variant
    bool zv = false;   // the maker's own variants
    bool adm = false;
    // Database storage, but off for scada even when mit_datenbank() is true.
    bool db = false;
    bool scada = false;
    bool reg = false;
    bool site = false;
    bool nls = false;
};

// Reads the conditions once for each rebuild, so that all steps decide from the same values even
// if a step changes a setting.
SBedingungen ermittle_bedingungen()
{
    SBedingungen b;
    b.kv = gib_ovmisc_kundenversion();
    b.at = ist_oesterreich_variante();
    // at and fnn do not exclude each other. In the Austrian variant version 25 gives at and fnn
    // both true, and the menus then offer both formats; another version there gives fnn false.
    b.fnn = !b.at || b.kv == 25;
    b.fe = ist_fnn_auswertung(true);
    b.zv = ist_eigene_kundenversion();
    b.adm = ist_administrator();
    b.scada = b.kv == 23 && ist_tyvok_scada_only();
    // Uses b.scada, which must therefore be set in the line before.
    b.db = mit_datenbank() && !b.scada;
    b.reg = verwendet_region();
    // Regions include sites: with regions in use, site is true as well and both menus appear.
    b.site = verwendet_standort() || b.reg;
    b.nls = ist_nlsimport_modus();
    return b;
}

bool ist_gesetzt(CVariableSteuer<EBool>& variable) { return variable.gib_wert() == E_JA; }

// Takes menus and toolbars alike through QWidget. A null target or action is passed over, which
// lets the steps below list actions that may not have been created.
void fuege_an(QWidget* ziel, QAction* aktion)
{
    if (ziel && aktion) ziel->addAction(aktion);
}

void trenner(QWidget* ziel)
{
    if (ziel) fuege_trenner_ein(ziel);
}

// removeAction takes the action out of the widget but does not delete it, so the same pointer can
// be added again later.
void entferne(QWidget* ziel, QAction* aktion)
{
    if (ziel && aktion) ziel->removeAction(aktion);
}

void zeige_eintrag(QAction* eintrag, bool sichtbar = true)
{
    if (eintrag) eintrag->setVisible(sichtbar);
}

// Text with status tip and tool tip "<praefix><text>".
void setze_texte(QAction* aktion, const QString& text, const QString& praefix)
{
    if (!aktion) return;
    aktion->setText(text);
    aktion->setStatusTip(praefix + text);
    aktion->setToolTip(praefix + text);
}

// Has no null check, unlike setze_texte; its callers pass actions they have just created.
void setze_tipp_und_hilfe(QAction* aktion, const QString& text)
{
    aktion->setStatusTip(text);
    aktion->setWhatsThis(text);
}

// Appended once; a later call finds it there.
void fuege_einmal_an(QWidget* ziel, QAction* aktion)
{
    // Qt's addAction moves an action that is already present to the end. The check keeps its place
    // instead, which matters for menus that are not emptied on a rebuild.
    if (ziel && aktion && !ziel->actions().contains(aktion)) ziel->addAction(aktion);
}

// The ids are those of the evaluation entries in step 13; another id gives an empty name.
QString auswertungsname(int id)
{
    switch (id) {
    case 25: return QStringLiteral("BNetzA-Netze");
    case 26: return QStringLiteral("BNetzA-Störungen");
    case 31: return QStringLiteral("BNetzA Q-Element");
    case 41: return QStringLiteral("BNetzA Vergleich Störungen");
    default: return QString();
    }
}

}  // namespace

// Can run again whenever version, rights or mode change. Some menus are emptied and refilled,
// while objects created once are guarded by their null pointer. The order of the steps counts: the
// actions made in steps 6 and 9 are placed by steps 13 and 10, and steps 23 to 25 remove toolbars
// that step 21 has just filled.
void CUX_Zevav::passe_menues_an()
{
    // The module's own pointers come first, the application's main window is the fallback.
    // menuBar() is asked only if no menu bar was given.
    CMainWindowInterface* fenster = ffensterobjekt ? ffensterobjekt : gib_hauptfenster();
    QMainWindow* haupt = fhauptfenster ? fhauptfenster : fenster;
    QMenuBar* leiste = fmenueleiste ? fmenueleiste : (haupt ? haupt->menuBar() : nullptr);
    QAction* vor_fenster = fenster ? fenster->gib_fenstermenue_eintrag() : nullptr;
    // A menu of the main window, in the menu bar before "&Fenster".
    const auto neues_menue = [&](const QString& titel, QAction*& eintrag) {
        auto* menue = new CQMenu(haupt);
        menue->setTitle(titel);
        // Without a "Fenster" entry vor_fenster is null and insertMenu appends at the end. Without
        // a menu bar the menu is still created, but eintrag stays unchanged.
        if (leiste) eintrag = leiste->insertMenu(vor_fenster, menue);
        return menue;
    };
    // Creates and connects the action but puts it in no menu; the caller does that. A null parent
    // falls back to the main window.
    const auto neue_aktion = [this, haupt](QObject* eltern, const QString& text, void (CUX_Zevav::*slot)()) {
        auto* aktion = new CQAction(eltern ? eltern : haupt);
        aktion->setText(text);
        connect(aktion, &QAction::triggered, this, slot);
        return aktion;
    };

    // 1. to 3.
    const SBedingungen b = ermittle_bedingungen();
    // Only format 0 is replaced, so another time format that is already set stays.
    if (b.at && gib_zeitformat() == 0) setze_zeitformat(1);
    // Set on every rebuild, to false as well, so that leaving one of these versions turns the
    // immediate check off again.
    setze_sofortige_stufenpruefung(b.kv == 1 || b.kv == 2 || b.kv == 20 || b.kv == 24);

    // 4. Export submenu.
    if (fmenue_export) {
        CQMenu* m = fmenue_export;
        const QString exp = tr("Datenexport ");
        // The same member actions are added again right below, so emptying the menu must leave
        // them alive.
        leere_menue(m);
        if (b.fnn) {
            setze_texte(fakt_ExpNetzVDN, tr("Netze ") + tr("FNN Format"), exp);
            fuege_an(m, fakt_ExpNetzVDN);
        }
        if (b.at) {
            setze_texte(fakt_ExpNetzXUEV, tr("Netze ") + tr("OE Format"), exp);
            fuege_an(m, fakt_ExpNetzXUEV);
        }
        fuege_an(m, fakt_ExpNetzZEL);
        trenner(m);
        if (b.fnn) {
            fuege_an(m, fakt_ExpStrukturVDN);
            fuege_an(m, fakt_ExpStrukturZEL);
            trenner(m);
            setze_texte(fakt_ExpStoerungenVDN, tr("Störungen ") + tr("FNN Format"), exp);
            fuege_an(m, fakt_ExpStoerungenVDN);
        }
        if (b.at) {
            setze_texte(fakt_ExpStoerungenXUEV, tr("Störungen ") + tr("OE Format"), exp);
            fuege_an(m, fakt_ExpStoerungenXUEV);
        }
        fuege_an(m, fakt_ExpStoerungenZEL);
        // Version 25 can show the CSV entries of both formats with otherwise equal texts; the
        // suffix tells them apart, as in "Störungen Schema A CSV (FNN)" and "Störungen Schema A
        // CSV (OE)". Other versions have no suffix.
        const QString fnn_zusatz = b.kv == 25 ? QStringLiteral(" (FNN)") : QString();
        const QString oe_zusatz = b.kv == 25 ? QStringLiteral(" (OE)") : QString();
        const auto csv = [m](QAction* aktion, const QString& text) {
            if (!aktion) return;
            aktion->setText(text);
            m->addAction(aktion);
        };
        if (b.fnn) {
            csv(fakt_ExpStoerungenCSVSchemaA, tr("Störungen Schema A CSV") + fnn_zusatz);
            csv(fakt_ExpStoerungenCSVSchemaB, tr("Störungen Schema B CSV") + fnn_zusatz);
        }
        if (b.at) {
            csv(fakt_ExpStoerungenCSVSchemaA_OE, tr("Störungen Schema A CSV") + oe_zusatz);
            csv(fakt_ExpStoerungenCSVSchemaB_OE, tr("Störungen Schema B CSV") + oe_zusatz);
        }
        trenner(m);
        fuege_an(m, fakt_ExpSchaedenZEL);
        fuege_an(m, fakt_ExpSchaedenFNN);
        if (b.adm) {
            trenner(m);
            fuege_an(m, fakt_ExpAnwenderverwaltung);
        }
        if (b.kv == 2) fuege_an(m, fakt_ExpStoerungenCSVSchemaC);
    }
    if (b.kv == 2) setze_anzahl_vu_in_liste(0);

    // 4. Import submenu.
    if (fmenue_import) {
        CQMenu* m = fmenue_import;
        const QString imp = tr("Datenimport ");
        leere_menue(m);
        fuege_an(m, fakt_ImpNetzBin);
        // The title depends on the formats and is set again on each rebuild: with fnn it reads
        // "Netze FNN/ZEL Format", otherwise "Netze OE/ZEL Format".
        setze_texte(fakt_ImpNetzVDN,
                    tr("Netze ") + (b.fnn ? tr("FNN/") : tr("OE/")) + tr("ZEL ") + tr("Format"), imp);
        fuege_an(m, fakt_ImpNetzVDN);
        fuege_an(m, fakt_ImpNetzeExcel);
        trenner(m);
        if (b.fnn) {
            fuege_an(m, fakt_ImpStruktur);
            fuege_an(m, fakt_ImpStrukturExcel);
            trenner(m);
        }
        fuege_an(m, fakt_ImpStoerungenBin);
        // Here both prefixes can stand together: version 25 in the Austrian variant gives
        // "Störungen FNN/OE/ZEL Format".
        setze_texte(fakt_ImpStoerungenVDN,
                    tr("Störungen ") + (b.fnn ? tr("FNN/") : QString()) + (b.at ? tr("OE/") : QString()) +
                        tr("ZEL ") + tr("Format"),
                    imp);
        fuege_an(m, fakt_ImpStoerungenVDN);
        fuege_an(m, fakt_ImpStoerungenExcel);
        trenner(m);
        fuege_an(m, fakt_ImpSchaedenZEL);
        if (b.adm) {
            trenner(m);
            fuege_an(m, fakt_ImpAnwenderverwaltung);
        }
    }
    // Has to follow the filling of both menus, which adds these entries for version 23 too. The
    // evaluation menu is not refilled here, so its entry does not come back on a rebuild.
    if (b.kv == 23) {
        entferne(fmenue_import, fakt_ImpNetzBin);
        entferne(fmenue_import, fakt_ImpStoerungenBin);
        entferne(fmenue_export, fakt_ExpNetzVDN);
        entferne(fmenue_export, fakt_ExpStoerungenVDN);
        entferne(fmenue_auswertung, fakt_DisAuswertung);
    }

    // 5. File menu and its data-transfer entry.
    baue_dateimenue();

    // 6. The regulator transfer, once.
    if (!fakt_BNAexportNeu && b.kv != 23 && !b.fe && b.fnn) {
        fakt_BNAexportNeu = neue_aktion(fmenue_datentransfer, tr("BNetzA-Export (§52 EnWG)"),
                                        &CUX_Zevav::SlotBNAexportNeu);
        setze_tipp_und_hilfe(fakt_BNAexportNeu,
                             tr("Übertragung der Versorgungsunterbrechungen und der zugehörigen Allgemeinen "
                                "Netzdaten an die Bundesnetzagentur mittels XML-Webservice"));
        trenner(fmenue_datentransfer);
        fuege_an(fmenue_datentransfer, fakt_BNAexportNeu);
    }

    // 7. Regions and sites.
    const auto fuelle_ortsmenue = [&](CQMenu*& menue, QAction*& eintrag, const QString& titel,
                                      std::initializer_list<QAction*> aktionen) {
        // menue and eintrag refer to the module's members, so a menu created here is found again
        // by the next rebuild and by loesche_ortsmenue.
        if (!menue) menue = neues_menue(titel, eintrag);
        leere_menue(menue);
        zeige_eintrag(eintrag);
        for (QAction* a : aktionen) {
            if (!a) continue;
            // The menu becomes the owner of the actions and would delete them with itself;
            // loesche_ortsmenue has to take them back first.
            a->setParent(menue);
            menue->addAction(a);
        }
    };
    if (b.reg)
        fuelle_ortsmenue(fmenue_regionen, feintrag_regionen, tr("&Regionen"),
                         {fakt_NeuRegionDaten, fakt_RegionLoeschen, fakt_ModRegionDaten});
    // b.site is also true when regions are in use, so a region version gets this menu in addition
    // to the one above.
    if (b.site)
        fuelle_ortsmenue(fmenue_standorte, feintrag_standorte, tr("&Standorte"),
                         {fakt_NeuStandortDaten, fakt_StandortLoeschen, fakt_ModStandortDaten});

    // 8. Network menu.
    if (fmenue_netz) {
        // Emptied on each rebuild, so entries of later steps, such as the one for deleting EVU
        // data in step 14, must be added again every time.
        leere_menue(fmenue_netz);
        zeige_eintrag(feintrag_netz);
        fuege_an(fmenue_netz, fakt_VorjahrNetzDaten);
        fuege_an(fmenue_netz, fakt_NeuNetzDaten);
        if (b.kv != 4) fuege_an(fmenue_netz, fakt_NeuVirtuellesNetz);
        fuege_an(fmenue_netz, fakt_KopiereNetzDaten);
        fuege_an(fmenue_netz, fakt_LeereNetzdatenLoeschen);
        fuege_an(fmenue_netz, fakt_NetzdatenStoerungenLoeschen);
    }

    // 9. Browsing entries, their tips chosen once.
    const bool baumfolge = ist_gesetzt(gib_sv_privat_verhalten_stoerungstabulator());
    const auto blaettern = [&](QAction*& aktion, const QString& text, const char* symbol, void (CUX_Zevav::*slot)(),
                               const QString& tipp_baum, const QString& hilfe_baum, const QString& tipp_beginn,
                               const QString& hilfe_beginn) {
        // An existing action is left alone, so a rebuild neither connects its slot a second time
        // nor changes its tips.
        if (aktion) return;
        aktion = neue_aktion(fmenue_stoerung, text, slot);
        aktion->setIcon(gib_standard_icon(CQString(symbol)));
        const QString& tipp = baumfolge ? tipp_baum : tipp_beginn;
        aktion->setStatusTip(tipp);
        aktion->setToolTip(tipp);
        aktion->setWhatsThis(baumfolge ? hilfe_baum : hilfe_beginn);
    };
    blaettern(fakt_StoerungVor, tr("vorige Störung"), "leftarrow", &CUX_Zevav::SlotStoerungVor,
              tr("Vorherige Störung öffnen (Störungsbaum)"),
              tr("Zur vorherigen Störung gehen\n\nMit dieser Funktion wird die vorherige Störung geöffnet."),
              tr("Vorherige Störung öffnen (Störungsbeginn)"),
              tr("Zur vorherigen Störung gehen\n\nMit dieser Funktion wird die zeitlich vorherige Störung geöffnet."));
    blaettern(fakt_StoerungNach, tr("nächste Störung"), "rightarrow", &CUX_Zevav::SlotStoerungNach,
              tr("Nächste Störung öffnen (Störungsbaum)"),
              tr("Zum nächsten Störung gehen\n\nMit dieser Funktion wird die nachfolgende Störung geöffnet."),
              tr("Nächste Störung öffnen (Störungsbeginn)"),
              tr("Zum nächsten Störung gehen\n\nMit dieser Funktion wird die zeitlich nachfolgende Störung "
                 "geöffnet."));

    // 10. and 11. Fault menu and fault toolbar.
    const auto fuelle_stoerungen = [&](QWidget* ziel) {
        for (QAction* a : {fakt_NeuStoerungsDaten, fakt_KopiereStoerungsDaten, fakt_StoerungUmbenennen,
                           fakt_StoerungLoeschen, fakt_StoerungVor, fakt_StoerungNach, fakt_StoerungFehlerVor,
                           fakt_StoerungFehlerNach})
            fuege_an(ziel, a);
        if (b.db) {
            fuege_an(ziel, fakt_StoerungNichtFertigVor);
            fuege_an(ziel, fakt_StoerungNichtFertigNach);
        }
    };
    if (fmenue_stoerung) {
        leere_menue(fmenue_stoerung);
        zeige_eintrag(feintrag_stoerung);
        fuelle_stoerungen(fmenue_stoerung);
    }
    if (ftoolbar_stoe) {
        leere_menue(ftoolbar_stoe);
        fuelle_stoerungen(ftoolbar_stoe);
        fuege_an(ftoolbar_stoe, fakt_StoerungPruefberichtAlle);
        fuege_an(ftoolbar_stoe, fakt_NetzPruefberichtAlle);
    }
    // These two menus are not refilled here; only their entries in the menu bar are made visible
    // again.
    zeige_eintrag(feintrag_auswertung);
    zeige_eintrag(feintrag_extras);

    // 12. Customer menu; menus no longer needed go with their entries.
    if (b.kv == 1 || b.kv == 17) {
        if (!fmenue_kunde)
            fmenue_kunde = neues_menue(b.kv == 1 ? tr("&V.ADRO") : tr("GrevtalWerk"), feintrag_kunde);
        else
            leere_menue(fmenue_kunde);
        const auto eintrag = [&](const QString& text, const QString& tipp, void (CUX_Zevav::*slot)()) {
            // These actions are new on every rebuild and belong to the menu. That is why an
            // existing menu is emptied before it is filled again.
            QAction* a = neue_aktion(fmenue_kunde, text, slot);
            setze_tipp_und_hilfe(a, tipp);
            fmenue_kunde->addAction(a);
        };
        if (b.kv == 1) {
            eintrag(tr("Tagesbericht MS/HS"), tr("Erstellung Tagesbericht MS/HS / Export in Excel-Tabelle"),
                    &CUX_Zevav::SlotVadroTagesbericht);
            eintrag(tr("Tagesbericht NS"), tr("Erstellung Tagesbericht NS / Export in Excel-Tabelle"),
                    &CUX_Zevav::SlotVadroTagesberichtNS);
            eintrag(tr("Konzessionsbericht Gemeinde"),
                    tr("Erstellung Konzessionsbericht für Gemeinde / Export in Excel-Tabelle"),
                    &CUX_Zevav::SlotVadroKonzession);
        } else {
            eintrag(tr("Tagesbericht MS"), tr("Erstellung Tagesbericht MS / Export in Excel-Tabelle"),
                    &CUX_Zevav::SlotVadroTagesbericht);
            eintrag(tr("Tagesbericht HS/HÖS"), tr("Erstellung Tagesbericht HS/HÖS / Export in Excel-Tabelle"),
                    &CUX_Zevav::SlotVadroTagesberichtNS);
        }
    } else if (fmenue_kunde) {
        // Deleting a QMenu also deletes its entry in the menu bar, so feintrag_kunde would point
        // to a dead object if it were not cleared as well.
        delete fmenue_kunde;
        fmenue_kunde = nullptr;
        feintrag_kunde = nullptr;
    }
    // The constructor's actions of a deleted menu stay alive for a later one.
    const auto loesche_ortsmenue = [haupt](CQMenu*& menue, QAction*& eintrag,
                                           std::initializer_list<QAction*> aktionen) {
        if (!menue) return;
        // The change of parent must come before the delete, because a menu deletes its children.
        // Afterwards both references are null, and fuelle_ortsmenue builds a new menu when one is
        // needed again.
        for (QAction* a : aktionen)
            if (a) a->setParent(haupt);
        delete menue;
        menue = nullptr;
        eintrag = nullptr;
    };
    if (!b.reg)
        loesche_ortsmenue(fmenue_regionen, feintrag_regionen,
                          {fakt_NeuRegionDaten, fakt_ModRegionDaten, fakt_RegionLoeschen});
    // Sites remain as long as sites or regions are in use; the menu goes only when neither is.
    if (!b.reg && !b.site)
        loesche_ortsmenue(fmenue_standorte, feintrag_standorte,
                          {fakt_NeuStandortDaten, fakt_ModStandortDaten, fakt_StandortLoeschen});

    // 13. Regulator menu; it keeps its first title.
    if (b.kv != 23 && !b.fe) {
        if (!fmenue_regulierung) {
            fmenue_regulierung =
                neues_menue(b.at ? tr("Regulierungsbehörde") : tr("Bundesnetzagentur"), feintrag_regulierung);
            // Connected only when the menu is created, since a connection on each rebuild would
            // run the slot several times for one click. The signal comes for every entry of the
            // menu, so the slot is also called for entries with a slot of their own.
            connect(fmenue_regulierung, &QMenu::triggered, this, &CUX_Zevav::SlotBNAAuswertung);
        }
        leere_menue(fmenue_regulierung);
        zeige_eintrag(feintrag_regulierung);
        if (b.at) {
            QAction* a = neue_aktion(fmenue_regulierung, tr("VUV-Export"), &CUX_Zevav::SlotECGExport);
            setze_tipp_und_hilfe(a, tr("VUV-Export"));
            fmenue_regulierung->addAction(a);
        }
        if (b.fnn) {
            // The list gives the order in the menu, with 41 ahead of 31. Each entry carries its
            // id, and its text comes from auswertungsname: 25 becomes "Auswertung BNetzA-Netze".
            for (int id : {25, 26, 41, 31})
                fuege_eintrag_ein(fmenue_regulierung, tr("Auswertung") + QLatin1Char(' ') + auswertungsname(id), id);
            fuege_an(fmenue_regulierung, fakt_BNAexportNeu);
            QAction* a = neue_aktion(fmenue_regulierung, tr("BNetzA Kennzahlen (Excel, $19 EnWG)"),
                                     &CUX_Zevav::SlotBNAExcel);
            setze_tipp_und_hilfe(a, tr("Excel-Datei mit Kennzahlen zu Versorgungsunterbrechungen generieren "
                                       "(Q-Element NZV)") +
                                        QLatin1Char('\n') + tr("Datenerhebung zur Bestimmung des Qualitätselementes"));
            fmenue_regulierung->addAction(a);
        }
    } else {
        // A menu of an earlier version is not offered under this one.
        zeige_eintrag(feintrag_regulierung, false);
    }

    // 14. The maker's variants.
    if (b.zv) {
        // Created once but added below on every rebuild, because step 8 has emptied the network
        // menu in between.
        if (!fakt_EVUdatenLoeschen) {
            fakt_EVUdatenLoeschen =
                neue_aktion(fmenue_netz, tr("EVU Daten löschen"), &CUX_Zevav::SlotEVUdatenLoeschen);
            fakt_EVUdatenLoeschen->setStatusTip(tr("Netz- und Störungen eines EVU/Jahr löschen"));
            fakt_EVUdatenLoeschen->setWhatsThis(
                tr("Netz- und Störungen eines EVU/Jahr löschen\n\nMit dieser Funktion löschen Sie alle Netz- und "
                   "Störungsdaten eines EVU/Jahr."));
        }
        fuege_an(fmenue_netz, fakt_EVUdatenLoeschen);
        if (!fakt_StoerungLoescheFehler) {
            fakt_StoerungLoescheFehler = neue_aktion(fmenue_extras, tr("Lösche fehlerhafte Störungen"),
                                                     &CUX_Zevav::SlotStoerungLoescheFehler);
            fakt_StoerungLoescheFehler->setIcon(gib_standard_icon(CQString("editdelete")));
            fakt_StoerungLoescheFehler->setStatusTip(tr("Lösche fehlerhafte Störungen"));
            fakt_StoerungLoescheFehler->setWhatsThis(
                tr("Lösche fehlerhafte Störungen\n\nMit dieser Funktion werden alle fehlerhaften Störungen gelöscht."));
        }
        // The extras menu is not emptied here, so the entry is usually still present. It has to be
        // added again after step 17 has taken it out for another version.
        fuege_einmal_an(fmenue_extras, fakt_StoerungLoescheFehler);
    }

    // 15. Import of old faults from Excel: decided at its creation only.
    if (!fakt_ExcelImport) {
        // The cast gives both branches of the choice one type; a menu pointer and a main window
        // pointer have none in common that the compiler would pick by itself.
        fakt_ExcelImport = new CQAction(fmenue_extras ? static_cast<QObject*>(fmenue_extras) : haupt);
        fakt_ExcelImport->setText(tr("Störungsimport aus Excel"));
        // Other versions get the action too, but without menu entry and slot.
        if (b.kv == 9 || b.kv == 25) {
            if (b.kv == 9) {
                fakt_ExcelImport->setStatusTip(tr("Sonderfall Funktion siehe Quellen"));
                fakt_ExcelImport->setToolTip(tr("Sonderfall Funktion siehe Quellen\n\nZur Zeit wird die Funktion "
                                                "'Cmisc::setze_Alle_VU_VDNrelevant()' aufgerufen"));
            } else {
                fakt_ExcelImport->setStatusTip(tr("Import von Alt-Störungsdaten aus Excel"));
            }
            fuege_an(fmenue_extras, fakt_ExcelImport);
            connect(fakt_ExcelImport, &QAction::triggered, this, &CUX_Zevav::SlotExcelImport);
        }
    }

    // 16. Anonymisation and FNN import of the maker's version.
    if (b.kv == 9 && gib_menue_dienste().ist_datenbank_offen() && fmenue_datentransfer) {
        const auto eintrag = [&](CQMenu* menue, const QString& text, const QString& tipp, void (CUX_Zevav::*slot)()) {
            QAction* a = neue_aktion(menue, text, slot);
            a->setStatusTip(tipp);
            menue->addAction(a);
        };
        if (!fmenue_anonym) {
            fmenue_anonym = new CQMenu(haupt);
            fmenue_anonym->setTitle(tr("Anonymisierung"));
            eintrag(fmenue_anonym, tr("Netz Binär-Format"), tr("Anonymisierung Binär-Format Netz"),
                    &CUX_Zevav::SlotAnonymNetzBin);
            eintrag(fmenue_anonym, tr("Netz FNN Format"), tr("Anonymisierung FNN-Format Netz"),
                    &CUX_Zevav::SlotAnonymNetzVDN);
            fmenue_anonym->addSeparator();
            eintrag(fmenue_anonym, tr("Störungen Binär-Format"), tr("Anonymisierung Binär-Format Störungen"),
                    &CUX_Zevav::SlotAnonymStoeBin);
            eintrag(fmenue_anonym, tr("Störungen FNN Format"), tr("Anonymisierung FNN-Format Störungen"),
                    &CUX_Zevav::SlotAnonymStoeVDN);
            trenner(fmenue_datentransfer);
            // addMenu does not take ownership: the submenu belongs to the main window, and the
            // transfer menu only shows it.
            fmenue_datentransfer->addMenu(fmenue_anonym);
        }
        if (!fmenue_import_fnn) {
            fmenue_import_fnn = new CQMenu(haupt);
            fmenue_import_fnn->setTitle(tr("Import FNN"));
            eintrag(fmenue_import_fnn, tr("Netz FNN-Format"), tr("Import FNN-Format Netz"),
                    &CUX_Zevav::SlotImpNetzFNN);
            eintrag(fmenue_import_fnn, tr("Störung FNN-Format"), tr("Import FNN-Format Störung"),
                    &CUX_Zevav::SlotImpStoerungenFNN);
            trenner(fmenue_datentransfer);
            fmenue_datentransfer->addMenu(fmenue_import_fnn);
        }
    }

    // 17. More of the maker's variants; others lose the delete entries.
    if (b.zv) {
        // Unlike the network entry of step 14 this one is added only at its creation, because
        // nothing here empties the extras menu.
        if (!fakt_DB_loeschen) {
            fakt_DB_loeschen = neue_aktion(fmenue_extras, tr("DB-Löschen"), &CUX_Zevav::Slot_DB_loeschen);
            fakt_DB_loeschen->setIcon(gib_standard_icon(CQString("editdelete")));
            fakt_DB_loeschen->setStatusTip(tr("Störungen eines Jahres in DB löschen"));
            fakt_DB_loeschen->setToolTip(tr("Störungen eines Jahres in DB löschen\n\nMit dieser Funktion werden alle "
                                            "Störungen eines Jahres direkt aus der Datenbank gelöscht (für "
                                            "Kora-Server)"));
            fuege_an(fmenue_extras, fakt_DB_loeschen);
        }
        if (!fakt_Test) {
            fakt_Test = neue_aktion(fmenue_extras, tr("Test"), &CUX_Zevav::SlotTest);
            fakt_Test->setToolTip(QStringLiteral("test_rufeWebEngine"));
            fuege_an(fmenue_extras, fakt_Test);
        }
    } else {
        // The actions are only taken out and stay alive, so step 14 can add the same ones if such
        // a version returns. If they were never created, entferne does nothing.
        entferne(fmenue_netz, fakt_EVUdatenLoeschen);
        entferne(fmenue_extras, fakt_StoerungLoescheFehler);
    }

    // 18. Job orders of customer version 24.
    if (b.kv == 24 && !fakt_HUVANTO_WFM_AUFTRAG) {
        fakt_HUVANTO_WFM_AUFTRAG =
            neue_aktion(fmenue_extras, tr("Zeige Orvesta_AUFTRAG"), &CUX_Zevav::SlotHUVANTO_WFM_AUFTRAG);
        fakt_HUVANTO_WFM_AUFTRAG->setStatusTip(tr("Zeige Tabelle WFM_AUFTRAG"));
        fuege_an(fmenue_extras, fakt_HUVANTO_WFM_AUFTRAG);
    }

    // 19. The FNN evaluation variants have no manuals and no web entry.
    if (b.fe && fenster) {
        if (QMenu* hilfe = fenster->gib_hilfemenue()) {
            // actions() returns a list of its own, so removing entries from the menu does not
            // disturb the loop.
            for (QAction* a : hilfe->actions()) {
                const QString text = a->text();
                // The entries are recognised by their translated text. If the help menu changes a
                // title or its translation, this comparison has to change with it. The last test
                // catches every text ending in " im Web".
                if (text == tr("FNN Anleitung") || text == tr("OE Anleitung") || text.endsWith(tr(" im Web")))
                    hilfe->removeAction(a);
            }
        }
    }

    // 19a. The reliability key-figure job, named as its dialog.
    if (!fakt_ZVKENNAuswertung && fmenue_auswertung) {
        fakt_ZVKENNAuswertung =
            neue_aktion(fmenue_auswertung, CZuvThread::gib_titel(), &CUX_Zevav::SlotZVKENNAuswertung);
        fuege_einmal_an(fmenue_auswertung, fakt_ZVKENNAuswertung);
    }

    // 20. Cable evaluations of customer version 24.
    if (b.kv == 24) {
        const QIcon logo = erzeuge_icon(CQString(":/Orvesta_common/images/"), CQString("orvesta"), false);
        // Both cable evaluations are created, connected and added once. A later rebuild returns at
        // the first line, which avoids double entries in a menu that is not emptied here.
        const auto kabel = [&](QAction*& aktion, const QString& text, void (CUX_Zevav::*slot)()) {
            if (aktion) return;
            aktion = neue_aktion(fmenue_auswertung, text, slot);
            aktion->setIcon(logo);
            aktion->setStatusTip(QString());
            aktion->setWhatsThis(QString());
            fuege_an(fmenue_auswertung, aktion);
        };
        kabel(fakt_KabelAuswertungBaujahr, tr("Auswertung Kabelfehler Berichtsjahr/Baujahr"),
              &CUX_Zevav::SlotKabelAuswertungBaujahr);
        kabel(fakt_KabelAuswertungStoerungsmonat, tr("Auswertung Kabelfehler Berichtsjahr/Störungsmonat"),
              &CUX_Zevav::SlotKabelAuswertungStoerungsmonat);
    }

    // 21. Tools toolbar.
    if (!ftoolbar_tools && haupt) {
        // The stored text passed here is the one speichere_einstellungen writes, the joined states
        // of several toolbars.
        ftoolbar_tools = new CQToolBar(CQString(tr("Tools")), CQString("toolBar"), 4,
                                       gib_sv_privat_toolbareingeblendet().gib_qwert(), haupt);
        ftoolbar_tools->setObjectName(QStringLiteral("toolBar"));
    } else if (ftoolbar_tools)
        leere_menue(ftoolbar_tools);
    // Filled again from scratch on each rebuild; the order of the calls is the order of the
    // buttons.
    if (CQToolBar* t = ftoolbar_tools) {
        fuege_an(t, fakt_StoeSuchen);
        fuege_an(t, fakt_ListeST);
        if (b.kv == 24) fuege_an(t, fakt_ListeND);
        fuege_an(t, fakt_Stoeliste);
        if (b.kv == 2) fuege_an(t, fakt_ListeSF);
        if (b.db) {
            fuege_an(t, fakt_Filter);
            fuege_an(t, fakt_NetzFilter);
            fuege_an(t, fakt_Datenabgleich);
            // At most one customer action is added here. It stays null for versions without a
            // case, and for 6 and 42 when the user is no administrator; fuege_an then adds
            // nothing.
            QAction* kunde = nullptr;
            switch (b.kv) {
            case 10: kunde = fakt_MAXIMOAbgleich; break;
            case 2: kunde = fakt_ImpStoerungenVDN_datei; break;
            case 31: kunde = fakt_SWTrevlunAbgleich; break;
            case 3: kunde = fakt_SAP_DROENMEL_Import; break;
            case 16:
            case 18: kunde = fakt_PRAMOKAbgleich; break;
            case 1: kunde = fakt_VADROAbgleich; break;
            case 35: kunde = fakt_UmbriskAbgleich; break;
            case 6: kunde = b.adm ? fakt_SULDRAKAbgleich : nullptr; break;
            case 42: kunde = b.adm ? fakt_KalvendraAbgleich : nullptr; break;
            case 17: kunde = fakt_leitsystem_xml_import; break;
            default: break;
            }
            fuege_an(t, kunde);
            // Four settings each add one import or export button. They count only with database
            // storage, as they stand inside that block.
            if (ist_gesetzt(gib_sv_privat_toolbar_zevav_button_importiere_netz())) fuege_an(t, fakt_ImpNetzVDN);
            if (ist_gesetzt(gib_sv_privat_toolbar_zevav_button_importiere_stoerung()))
                fuege_an(t, fakt_ImpStoerungenVDN);
            if (ist_gesetzt(gib_sv_privat_toolbar_zevav_button_exportiere_netz())) fuege_an(t, fakt_ExpNetzVDN);
            if (ist_gesetzt(gib_sv_privat_toolbar_zevav_button_exportiere_stoerung()))
                fuege_an(t, fakt_ExpStoerungenVDN);
        }
    }

    // 22. Message area of the status bar and its timer.
    QStatusBar* status = fstatusleiste ? fstatusleiste : (haupt ? haupt->statusBar() : nullptr);
    // The label also serves as the mark that this block has run: a second run would connect the
    // timer again and start another import at once. Without a status bar nothing is set up, not
    // even the timer.
    if ((b.kv == 10 || b.kv == 1 || b.nls) && !fstatus_label && status) {
        fstatus_label = new QLabel(QString(), status);
        fstatus_label->setAlignment(Qt::AlignLeft);
        QFont schrift = fstatus_label->font();
        schrift.setWeight(75);
        fstatus_label->setFont(schrift);
        fstatus_label->setToolTip(tr("Nachrichtenbreich"));
        status->addWidget(fstatus_label, 4);
        status->showMessage(tr("Initialisiert"), 2000);
        if (!fimport_timer) fimport_timer = new QTimer(this);
        // The import mode goes first: version 10 in that mode connects only SlotSULDRAKNLSImport,
        // not the other slot.
        if (b.nls) {
            connect(fimport_timer, &QTimer::timeout, this, &CUX_Zevav::SlotSULDRAKNLSImport);
            fimport_timer->start(static_cast<int>(gib_nls_sync_timer()));
            // Called directly because the timer fires for the first time only after a full
            // interval.
            SlotSULDRAKNLSImport();
        } else {
            connect(fimport_timer, &QTimer::timeout, this, &CUX_Zevav::SlotMAXIMOTimer);
            // Runs once a minute for versions 1 and 10, with a first call right away.
            fimport_timer->start(60000);
            SlotMAXIMOTimer();
        }
    }

    // 23. to 25. Modes without module toolbars.
    const auto loesche_toolbars = [this](bool leeren) {
        // The list holds the addresses of the members, so that each one can be set to null after
        // the delete; later steps and speichere_einstellungen test these pointers. Only the tools
        // bar is created again by this method, in step 21.
        for (CQToolBar** t : {&ftoolbar_netz, &ftoolbar_stoe, &ftoolbar_tools}) {
            if (!*t) continue;
            (*t)->hide();
            if (leeren) leere_menue(*t);
            delete *t;
            *t = nullptr;
        }
    };
    // The dock is only hidden, and only if the hook can supply it, while the toolbars are deleted.
    // The tools bar from step 21 is therefore built and dropped within one run in these modes.
    if (b.fe || b.nls) {
        const SZevavAnbindung& anbindung = gib_zevav_anbindung();
        if (fdock && anbindung.gib_dockwidget)
            if (QDockWidget* dock = anbindung.gib_dockwidget(fdock)) dock->hide();
        loesche_toolbars(true);
    }
    if (b.nls) CAmisc::gib_instanz()->zeige_protokollfenster();
    // If the block above has already deleted the bars, their pointers are null and this call
    // changes nothing.
    if (b.scada) loesche_toolbars(false);

    // 26. and 27. The damage module's entry; toolbars enabled.
    const SZevavAnbindung& anbindung = gib_zevav_anbindung();
    if (anbindung.gib_schadensmenue_eintrag) zeige_eintrag(anbindung.gib_schadensmenue_eintrag());
    // The steps before may have deleted the bars, hence the null test.
    for (QToolBar* t : {static_cast<QToolBar*>(ftoolbar_netz), static_cast<QToolBar*>(ftoolbar_stoe),
                        static_cast<QToolBar*>(ftoolbar_tools)})
        if (t) t->setEnabled(true);
    if (anbindung.gib_schadenstoolbar)
        if (QToolBar* t = anbindung.gib_schadenstoolbar(gib_schadensmodul())) t->setEnabled(true);
}

// Toolbar states and the tree tab are stored first, then the data files are saved, and the
// database is closed last, so that the steps before can still use it.
void CUX_Zevav::speichere_einstellungen()
{
    CQCat::gib_instanz()->debug("Einstellungen speichern");
    const SZevavAnbindung& anbindung = gib_zevav_anbindung();
    QString layout;
    // Joins the states of the existing toolbars into one text; a deleted bar adds nothing.
    for (CQToolBar* t : {ftoolbar_netz, ftoolbar_stoe, ftoolbar_tools})
        if (t) layout += t->gib_zustand();
    if (QToolBar* schaden = anbindung.gib_schadenstoolbar ? anbindung.gib_schadenstoolbar(gib_schadensmodul()) : nullptr) {
        // A bar of another class has no gib_zustand, so its state is put together here: a bar
        // named x gives "x;1;" when shown and "x;0;" when hidden. isHidden looks at the bar's own
        // state, so a main window that is already closed does not make it count as hidden.
        if (auto* cq = qobject_cast<CQToolBar*>(schaden))
            layout += cq->gib_zustand();
        else
            layout += schaden->objectName() + (schaden->isHidden() ? QStringLiteral(";0;") : QStringLiteral(";1;"));
    }
    gib_sv_privat_toolbareingeblendet().setze_qwert(CQString(layout));
    // Without a dock the stored tab stays.
    if (fdock && anbindung.gib_baumtab)
        gib_sv_privat_baumtab().setze_wert(anbindung.gib_baumtab(fdock) != 0 ? 1u : 0u);
    // Skipped in the FNN evaluation variants; otherwise it must run before the database is closed
    // in the next line.
    if (!ist_fnn_auswertung(true)) sichere_datendateien(mit_datenbank());
    // Both tests are needed: with database storage chosen, the database may still not be open, for
    // example when opening it has failed.
    if (mit_datenbank() && gib_menue_dienste().ist_datenbank_offen()) schliesse_zevav_datenbank();
}
