/*
 * Checks the state the module has right after it is built: menus, submenus, toolbars, enabled
 * flags, signal wiring, the search shortcut, icons and the start values passed to global settings.
 * Settings are read during the build, so the tests write them first and then call baue(). Tests
 * with several cases drop the previous module with fmodul.reset() and build again for each case.
 * Many expectations describe the state before the later menu rebuild, such as null actions, short
 * texts and actions that no menu holds yet.
 */
#include "tests/zevav/app/modul_fixture.h"

#include "zevav/model/cinfobasis.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QDate>
#include <QKeySequence>
#include <QPointer>
#include <QToolBar>

using orvesta::test::eintragstexte;
using orvesta::test::texte;
using orvesta::test::ModulTest;

TEST_F(ModulTest, UntermenuesDesDatentransfersNachDemBau)
{
    CUX_Zevav& m = baue();
    EXPECT_EQ(eintragstexte(m.fmenue_import),
              texte({"Netze Binär-Format", "Netze FNN/ZEL Format", "Netze Excel/CSV Format", "-",
                     "Störungen Binär-Format", "Störungen FNN/ZEL Format", "Störungen Excel/CSV Format", "-",
                     "Schäden FNN/ZEL Format", "-", "Anwenderverwaltung"}));
    EXPECT_EQ(eintragstexte(m.fmenue_export),
              texte({"Netze ZEL Tauschformat", "-", "Störungen ZEL Tauschformat", "Schaltversager CSV", "-",
                     "Schäden ZEL Tauschformat", "Schäden FNN-Format", "-", "Anwenderverwaltung"}));
    EXPECT_EQ(eintragstexte(m.fmenue_datentransfer), texte({"Importieren", "-", "Exportieren"}));
    // Index 1 is the separator, so the two submenus hang on entries 0 and 2.
    EXPECT_EQ(m.fmenue_datentransfer->actions().at(0)->menu(), m.fmenue_import);
    EXPECT_EQ(m.fmenue_datentransfer->actions().at(2)->menu(), m.fmenue_export);

    // Made, owned by their submenu, in no menu yet; the short texts stay
    // until the rebuild renames them.
    const struct {
        // Some rows share a text, such as the Schema A action and its _OE twin, so a failure
        // message with the text alone does not tell which of them failed.
        QAction* aktion;
        QMenu* eltern;
        const char* text;
    } ausserhalb[] = {
        {m.fakt_ImpStruktur, m.fmenue_import, "Strukturdaten FNN/ZEL Format"},
        {m.fakt_ImpStrukturExcel, m.fmenue_import, "Strukturdaten Excel-Format"},
        {m.fakt_ExpNetzVDN, m.fmenue_export, "VDN"},
        {m.fakt_ExpNetzXUEV, m.fmenue_export, "OE"},
        {m.fakt_ExpStoerungenVDN, m.fmenue_export, "VDN"},
        {m.fakt_ExpStoerungenXUEV, m.fmenue_export, "OE"},
        {m.fakt_ExpStrukturVDN, m.fmenue_export, "Strukturdaten FNN Format"},
        {m.fakt_ExpStrukturZEL, m.fmenue_export, "Strukturdaten ZEL Tauschformat"},
        {m.fakt_ExpStoerungenCSVSchemaA, m.fmenue_export, "Störungen Schema A CSV"},
        {m.fakt_ExpStoerungenCSVSchemaB, m.fmenue_export, "Störungen Schema B CSV"},
        {m.fakt_ExpStoerungenCSVSchemaA_OE, m.fmenue_export, "Störungen Schema A CSV"},
        {m.fakt_ExpStoerungenCSVSchemaB_OE, m.fmenue_export, "Störungen Schema B CSV"},
    };
    for (const auto& f : ausserhalb) {
        // ASSERT rather than EXPECT, because the next lines dereference the action.
        ASSERT_NE(f.aktion, nullptr) << f.text;
        EXPECT_EQ(f.aktion->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(f.aktion->parent(), f.eltern) << f.text;
        // The parent decides who deletes the action, while associatedWidgets() lists the menus and
        // toolbars that show it. An action can thus belong to a submenu without appearing there.
        EXPECT_TRUE(f.aktion->associatedWidgets().isEmpty()) << f.text;
    }
}

TEST_F(ModulTest, MenuesStehenInDerReihenfolgeVorFenster)
{
    CUX_Zevav& m = baue();
    EXPECT_EQ(eintragstexte(ffenster->menuBar()),
              texte({"&Datei", "&Regionen", "&Standorte", "&Netzdaten", "&Störungsdaten", "&Auswertung", "E&xtras",
                     "&Fenster", "&Hilfe"}));
    // The menu bar entry and the menu are kept in separate fields, so each pair is checked to
    // belong together.
    const std::pair<QAction*, QMenu*> eintraege[] = {
        {m.feintrag_regionen, m.fmenue_regionen},   {m.feintrag_standorte, m.fmenue_standorte},
        {m.feintrag_netz, m.fmenue_netz},           {m.feintrag_stoerung, m.fmenue_stoerung},
        {m.feintrag_auswertung, m.fmenue_auswertung}, {m.feintrag_extras, m.fmenue_extras},
    };
    for (const auto& e : eintraege) EXPECT_EQ(e.first->menu(), e.second);
    EXPECT_EQ(m.fmenue_regionen->parent(), ffenster.get());

    EXPECT_EQ(eintragstexte(m.fmenue_regionen), texte({"Neu", "Modifizieren", "Löschen"}));
    EXPECT_EQ(eintragstexte(m.fmenue_standorte), texte({"Neu", "Modifizieren", "Löschen"}));
    EXPECT_EQ(eintragstexte(m.fmenue_netz), texte({"Netze Vorjahr", "Neu", "Neues virt. Netz", "Kopieren",
                                                   "Löschen", "Löschen incl. Störungen"}));
    // The two browsing places stay empty until the rebuild.
    EXPECT_EQ(eintragstexte(m.fmenue_stoerung),
              texte({"Neu", "Kopieren", "Umbenennen", "Löschen", "Vorheriger Fehler", "Nächster Fehler",
                     "Nicht abgeschlossenen Störung (rückwärts)", "Nicht abgeschlossenen Störung (vorwärts)"}));
    // These actions do not exist after the build, so code that runs before the rebuild must not
    // dereference them.
    EXPECT_EQ(m.fakt_StoerungVor, nullptr);
    EXPECT_EQ(m.fakt_StoerungNach, nullptr);
    EXPECT_EQ(eintragstexte(m.fmenue_auswertung),
              texte({"Verfügbarkeitskenngrößen (DISQUAL)", "Auswertungen", "Automatische Auswertung"}));
    EXPECT_EQ(eintragstexte(m.fmenue_extras),
              texte({"Prüfbericht aller Störungen", "Prüfbericht aller Netze", "Prüfbericht FE Grundgesamtheit"}));
    // The trailing space is part of the expected text, as the comparison is exact.
    EXPECT_EQ(m.fakt_DisAuswertung->statusTip(),
              QString::fromUtf8("Berechnung der Verfügbarkeitskenngrößen nach DISQUAL "));
}

TEST_F(ModulTest, NurDieFuenfFensterabhaengigenAktionenSindAus)
{
    CUX_Zevav& m = baue();
    // The loop below checks both directions: an action in this list must be disabled, and an
    // action found outside it must be enabled. A new action that starts disabled has to be added
    // here.
    const std::vector<QAction*> aus = {m.fakt_KopiereNetzDaten, m.fakt_LeereNetzdatenLoeschen,
                                       m.fakt_KopiereStoerungsDaten, m.fakt_StoerungUmbenennen,
                                       m.fakt_StoerungLoeschen};
    int gezaehlt = 0;
    for (QObject* eltern : std::initializer_list<QObject*>{ffenster->fdatei, m.fmenue_import, m.fmenue_export,
                                                           m.fmenue_regionen, m.fmenue_standorte, m.fmenue_netz,
                                                           m.fmenue_stoerung, m.fmenue_auswertung, m.fmenue_extras}) {
        // Only direct children are taken. A QObject has one parent, so no action is counted twice
        // even if one of these menus owns another.
        for (QAction* a : eltern->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Entries that open a submenu and separators are no commands, so their enabled state
            // does not matter here.
            if (a->menu() || a->isSeparator()) continue;
            const bool soll_aus = std::find(aus.begin(), aus.end(), a) != aus.end();
            EXPECT_EQ(a->isEnabled(), !soll_aus) << a->text().toStdString();
            ++gezaehlt;
        }
    }
    // Guards against a hollow pass: if the actions moved to other parents, the loop would find few
    // or none and report no error.
    EXPECT_GE(gezaehlt, 70);
    // The toolbars show the same actions: a disabled action is a disabled button.
    EXPECT_TRUE(m.ftoolbar_netz->actions().contains(m.fakt_KopiereNetzDaten));
}

TEST_F(ModulTest, AktionenRufenIhrenSlot)
{
    CUX_Zevav& m = baue();
    // Each action is wired to the module; the slot names are checked through
    // the meta-object's connection count of triggered().
    for (QAction* a : {m.fakt_Eigenschaften, m.fakt_StoeSuchen, m.fakt_ImpNetzBin, m.fakt_ExpAnwenderverwaltung,
                       m.fakt_NeuRegionDaten, m.fakt_StandortLoeschen, m.fakt_NetzdatenStoerungenLoeschen,
                       m.fakt_StoerungNichtFertigNach, m.fakt_AutoAuswertung, m.fakt_FEPruefberichtGG,
                       m.fakt_AuswahlAnonymJahr}) {
        // disconnect() returns true only if it removed a connection, which makes it usable as a
        // check. The null slot matches any slot of the module. The check uses up the connection,
        // so these actions no longer reach the module afterwards.
        EXPECT_TRUE(QObject::disconnect(a, SIGNAL(triggered()), &m, nullptr)) << a->text().toStdString();
    }
    // Here the slot is named, so a connection to a different slot of the module would fail. This
    // File menu action is expected to use the slot for the FNN/ZEL fault import under its VDN
    // name.
    EXPECT_TRUE(QObject::disconnect(m.fakt_ImpStoerungenVDN_datei, SIGNAL(triggered()), &m,
                                    SLOT(SlotImpStoerungenVDN())));
    EXPECT_TRUE(QObject::disconnect(m.fakt_LeereNetzdatenLoeschen, SIGNAL(triggered()), &m,
                                    SLOT(SlotLeereNetzdatenLoeschen())));
    EXPECT_TRUE(QObject::disconnect(m.fakt_VADROAbgleich, SIGNAL(triggered()), &m, SLOT(SlotVADROAbgleich())));
    // The file actions belong to the main window's File menu.
    EXPECT_EQ(m.fakt_SAP_DROENMEL_Import->parent(), ffenster->fdatei);
    EXPECT_EQ(m.fakt_AuswahlAnonymJahr->parent(), ffenster->fdatei);
}

TEST_F(ModulTest, ToolbarsAusDerGespeichertenAnordnung)
{
    const struct {
        // Pairs of toolbar name and state, each closed by a semicolon. State 0 means hidden; 1-n
        // means visible in the area with Qt's number n: 1 left, 4 top, 8 bottom. So
        // "toolBarNetz;1-1;toolBarStoe;0;" puts the first at the left and hides the second. A
        // toolbar missing from the text is hidden, and "-1" shows both at the top.
        const char* zustand;
        bool netz_sichtbar;
        // A hidden toolbar still has an area, and the rows expect the top one for it.
        Qt::ToolBarArea netz_bereich;
        bool stoe_sichtbar;
        Qt::ToolBarArea stoe_bereich;
    } faelle[] = {
        {"-1", true, Qt::TopToolBarArea, true, Qt::TopToolBarArea},
        {"toolBarNetz;1-4;", true, Qt::TopToolBarArea, false, Qt::TopToolBarArea},
        {"toolBarNetz;0;toolBarStoe;1-8;", false, Qt::TopToolBarArea, true, Qt::BottomToolBarArea},
        {"toolBarNetz;1-1;toolBarStoe;0;", true, Qt::LeftToolBarArea, false, Qt::TopToolBarArea},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zustand);
        gib_sv_privat_toolbareingeblendet().setze_qwert(CQString(f.zustand));
        // The arrangement is applied while the module is built, so each row needs a new module
        // after its setting is written.
        fmodul.reset();
        CUX_Zevav& m = baue();
        EXPECT_EQ(m.ftoolbar_netz->objectName(), QStringLiteral("toolBarNetz"));
        EXPECT_EQ(m.ftoolbar_stoe->objectName(), QStringLiteral("toolBarStoe"));
        EXPECT_EQ(m.ftoolbar_netz->windowTitle(), QStringLiteral("Netz"));
        EXPECT_EQ(m.ftoolbar_stoe->windowTitle(), QString::fromUtf8("Störung"));
        // isHidden() gives the toolbar's own state, whereas isVisible() would also be false as
        // long as the main window is not on screen.
        EXPECT_EQ(!m.ftoolbar_netz->isHidden(), f.netz_sichtbar);
        EXPECT_EQ(!m.ftoolbar_stoe->isHidden(), f.stoe_sichtbar);
        EXPECT_EQ(ffenster->toolBarArea(m.ftoolbar_netz), f.netz_bereich);
        EXPECT_EQ(ffenster->toolBarArea(m.ftoolbar_stoe), f.stoe_bereich);
    }
    // The module of the last row is still alive. Its fault toolbar is hidden, yet it must hold its
    // actions in full, so hiding does not mean leaving the toolbar empty.
    const CUX_Zevav& m = *fmodul;
    EXPECT_EQ(m.ftoolbar_netz->actions(),
              (QList<QAction*>{m.fakt_NeuNetzDaten, m.fakt_KopiereNetzDaten, m.fakt_LeereNetzdatenLoeschen}));
    EXPECT_EQ(m.ftoolbar_stoe->actions(),
              (QList<QAction*>{m.fakt_NeuStoerungsDaten, m.fakt_KopiereStoerungsDaten, m.fakt_StoerungUmbenennen,
                               m.fakt_StoerungLoeschen, m.fakt_StoerungFehlerVor, m.fakt_StoerungFehlerNach,
                               m.fakt_StoerungNichtFertigVor, m.fakt_StoerungNichtFertigNach,
                               m.fakt_StoerungPruefberichtAlle, m.fakt_NetzPruefberichtAlle}));
}

TEST_F(ModulTest, SuchtasteAusDerEinstellung)
{
    const struct {
        // An empty text selects the standard search key, shown as Strg+F. Text that is no valid
        // key, such as "keine Taste" or the unfinished "Ctrl+", gives no shortcut at all, but the
        // tool tip still repeats it as entered.
        const char* text;
        QKeySequence taste;
        const char* tip_ende;
    } faelle[] = {
        {"", QKeySequence(QKeySequence::Find), "Taste:Strg+F"},
        {"F3", QKeySequence(Qt::Key_F3), "Taste:F3"},
        {"Ctrl+Shift+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Taste:Ctrl+Shift+S"},
        {"keine Taste", QKeySequence(), "Taste:keine Taste"},
        {"Ctrl+", QKeySequence(), "Taste:Ctrl+"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        gib_sv_privat_tastatur_kuerzel_suchen().setze_qwert(CQString(f.text));
        fmodul.reset();
        CUX_Zevav& m = baue();
        EXPECT_EQ(m.fakt_StoeSuchen->shortcut(), f.taste);
        // Only the tool tip carries the key; the status tip and the entry text stay the same in
        // every row.
        EXPECT_EQ(m.fakt_StoeSuchen->toolTip(),
                  QString::fromUtf8("Störung(en) suchen (konfigurierbare Störung-Liste) ") + f.tip_ende);
        EXPECT_EQ(m.fakt_StoeSuchen->statusTip(), QString::fromUtf8("Störung suchen (konfigurierbare Störung-Liste)"));
        EXPECT_EQ(m.fakt_StoeSuchen->text(), QString::fromUtf8("Störung(en) suchen"));
    }
    // No other action has a shortcut.
    for (QAction* a : fmodul->fhauptfenster->findChildren<QAction*>()) {
        // The search action is exempt, and so are the entries that open a submenu.
        if (a != fmodul->fakt_StoeSuchen && !a->menu()) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
    }
}

TEST_F(ModulTest, VereinfachteSchadenserfassungNachKundenversion)
{
    // Versions 5, 1 and 29 switch simplified damage entry on even though the setting is off.
    // Version 2 follows the setting, as its two rows show, and version 0 stays off with the
    // setting off.
    const struct {
        unsigned version;
        bool einstellung;
        bool erwartet;
    } faelle[] = {
        {5, false, true}, {1, false, true}, {29, false, true}, {2, false, false}, {2, true, true}, {0, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        setze_infobasis_kundenversion(f.version);
        setze_einstellung_wert("/Orvesta/Vereinfachte Schadenserfassung", f.einstellung);
        // Starts from the opposite of the expected value, so a build that never writes the flag
        // fails. For version 5 it is false beforehand and must be true afterwards.
        CDBDatenstruktur::setze_vereinfachte_schadenserfassung(!f.erwartet);
        fmodul.reset();
        baue();
        EXPECT_EQ(CDBDatenstruktur::gib_vereinfachte_schadenserfassung(), f.erwartet);
    }
}

TEST_F(ModulTest, StartwerteFuerDieDatenschicht)
{
    // Set to true first, because the build has to overwrite the flag with false when the setting
    // is absent, not just leave it alone.
    setze_summe_kunden_0_erlaubt(true);
    baue();
    // Absent setting: stages with customer sum 0 fail their check again.
    EXPECT_FALSE(ist_summe_kunden_0_erlaubt());

    gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt().setze_wert(E_JA);
    // Any value other than 0 would do: it shows that the build sets the mode back to 0.
    setze_ux_modus(3);
    fmodul.reset();
    CUX_Zevav& m = baue();
    EXPECT_TRUE(ist_summe_kunden_0_erlaubt());
    EXPECT_EQ(gib_ux_modus(), 0u);
    EXPECT_EQ(COVmisc::gib_instanz()->gib_ux_modus(), 0u);
    // The data layer keeps its own copies of the version text and the CSV separator, and the build
    // has to fill them with the application's values.
    EXPECT_EQ(CInfoBasis::gib_versionstext(), gib_versionstext());
    EXPECT_EQ(CInfoBasis::gib_csv_trennzeichen(), gib_csv_trenner());
    EXPECT_EQ(gib_csv_dezimalpunkt(), ist_csv_dezimalpunkt());

    EXPECT_FALSE(m.ist_ende_angefordert());
    EXPECT_TRUE(m.fkonstruktionsflag);
    // Without a Qt parent the main window does not delete the module; its life ends with fmodul.
    EXPECT_EQ(m.parent(), nullptr);
    EXPECT_EQ(m.fmdi, ffenster->fmdi);
    EXPECT_EQ(m.fmenueleiste, ffenster->menuBar());
    EXPECT_EQ(m.fstatusleiste, ffenster->statusBar());
    // The build leaves these three pointers null, so code that uses them must expect that.
    EXPECT_EQ(m.fverwaltung, nullptr);
    EXPECT_EQ(m.fworkthread, nullptr);
    EXPECT_EQ(m.ftoolbar_tools, nullptr);
    EXPECT_EQ(m.fheute, QDate::currentDate());
    // Only the year is set; the other parts of the key for a new network must still have their
    // default values.
    CSchluessel erwartet;
    erwartet.jahr = static_cast<uint32_t>(QDate::currentDate().year());
    EXPECT_EQ(m.fneues_netz_schluessel, erwartet);
}

TEST_F(ModulTest, AktionenUeberlebenDasModul)
{
    CUX_Zevav& m = baue();
    // The actions and menus belong to the window side, not to the module. QPointer would turn null
    // if deleting the module took them along, where a plain pointer would dangle.
    QPointer<QAction> netz(m.fakt_NeuNetzDaten);
    QPointer<QAction> datei(m.fakt_Eigenschaften);
    QPointer<QMenu> menue(m.fmenue_netz);
    fmodul.reset();
    EXPECT_FALSE(netz.isNull());
    EXPECT_FALSE(datei.isNull());
    EXPECT_FALSE(menue.isNull());
    // Without the module the triggered signal reaches no one.
    netz->trigger();
}

// The three pictures read from the support folder are installed there.
TEST_F(ModulTest, BilderDerSupportOrdnerAktionenSindDa)
{
    // The root folder is a global setting, so it is noted here and put back at the end. The checks
    // in between are EXPECTs, which do not leave the test early and so cannot skip that last step.
    const QString root = gib_orvesta_root().absolutePath();
    // Has to come before baue(), since the actions get their icons during the build.
    setze_orvesta_root(CQString(QString::fromStdString(orvesta::test::quellpfad(""))));
    CUX_Zevav& m = baue();
    for (QAction* a : {m.fakt_StoeSuchen, m.fakt_StoerungFehlerVor, m.fakt_StoerungFehlerNach}) {
        // An icon whose picture file cannot be read yields a null pixmap, so this detects a
        // missing file as well as a missing icon.
        EXPECT_FALSE(a->icon().pixmap(QSize(16, 16)).isNull()) << a->text().toStdString();
        EXPECT_FALSE(a->icon().pixmap(QSize(22, 22)).isNull()) << a->text().toStdString();
    }
    setze_orvesta_root(CQString(root));
}
