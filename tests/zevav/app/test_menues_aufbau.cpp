// The menu rebuild: data-exchange and regulator menus, module menus,
// toolbars and status area by customer version, storage mode, rights and
// start mode; the settings saved at program end.
#include "tests/zevav/app/menues_testhilfen.h"
#include "zevav/app/befehle1_dienste.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/registrierung_strom.h"

#include <QLabel>
#include <QStatusBar>

using namespace orvesta::test;

namespace {

// Stands between the groups in the expected lists, so the tests check the grouping along with the
// entries.
const QString S = QStringLiteral("-");

// One case of the import or export menu: the customer version passed to baue, whether the user
// keeps admin rights, and the complete list of entries in order.
struct SFall {
    unsigned kv;
    bool admin;
    QStringList erwartet;
};

// GoogleTest prints a parameter through this operator, so a failed case reads "CV 0 admin" or "CV
// 5" instead of a dump of bytes.
std::ostream& operator<<(std::ostream& os, const SFall& f) { return os << "CV " << f.kv << (f.admin ? " admin" : ""); }

// Two classes with the same parameter type, because each parameterized suite is instantiated with
// its own list of cases.
class ImportMenue : public MenueModulTest, public ::testing::WithParamInterface<SFall> {};
class ExportMenue : public MenueModulTest, public ::testing::WithParamInterface<SFall> {};

}  // namespace

TEST_P(ImportMenue, EintraegeNachVersionUndRechten)
{
    // The rights have to be taken away before the build, which decides by them whether the user
    // administration entry is added.
    if (!GetParam().admin) ohne_adminrechte();
    baue(GetParam().kv);
    EXPECT_EQ(eintraege(fmodul->fmenue_import), GetParam().erwartet);
}

// The first two cases differ just in the rights: without admin the last group,
// "Anwenderverwaltung", is gone together with the separator before it. Version 5 says OE instead
// of FNN and has no structure data group. Version 23 has neither of the two binary formats.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ImportMenue,
    ::testing::Values(
        SFall{0, true, {"Netze Binär-Format", "Netze FNN/ZEL Format", "Netze Excel/CSV Format", S,
                        "Strukturdaten FNN/ZEL Format", "Strukturdaten Excel-Format", S, "Störungen Binär-Format",
                        "Störungen FNN/ZEL Format", "Störungen Excel/CSV Format", S, "Schäden FNN/ZEL Format", S,
                        "Anwenderverwaltung"}},
        SFall{0, false, {"Netze Binär-Format", "Netze FNN/ZEL Format", "Netze Excel/CSV Format", S,
                         "Strukturdaten FNN/ZEL Format", "Strukturdaten Excel-Format", S, "Störungen Binär-Format",
                         "Störungen FNN/ZEL Format", "Störungen Excel/CSV Format", S, "Schäden FNN/ZEL Format"}},
        SFall{5, false, {"Netze Binär-Format", "Netze OE/ZEL Format", "Netze Excel/CSV Format", S,
                         "Störungen Binär-Format", "Störungen OE/ZEL Format", "Störungen Excel/CSV Format", S,
                         "Schäden FNN/ZEL Format"}},
        // Both families: the fault text carries both, the network text only FNN.
        SFall{25, false, {"Netze Binär-Format", "Netze FNN/ZEL Format", "Netze Excel/CSV Format", S,
                          "Strukturdaten FNN/ZEL Format", "Strukturdaten Excel-Format", S, "Störungen Binär-Format",
                          "Störungen FNN/OE/ZEL Format", "Störungen Excel/CSV Format", S, "Schäden FNN/ZEL Format"}},
        SFall{23, true, {"Netze FNN/ZEL Format", "Netze Excel/CSV Format", S, "Strukturdaten FNN/ZEL Format",
                         "Strukturdaten Excel-Format", S, "Störungen FNN/ZEL Format", "Störungen Excel/CSV Format",
                         S, "Schäden FNN/ZEL Format", S, "Anwenderverwaltung"}}));

// Same sequence as the import test: rights first, then the build, then the whole menu compared in
// order.
TEST_P(ExportMenue, EintraegeNachVersionUndRechten)
{
    if (!GetParam().admin) ohne_adminrechte();
    baue(GetParam().kv);
    EXPECT_EQ(eintraege(fmodul->fmenue_export), GetParam().erwartet);
}

// Version 5 exports OE and no structure data. Version 25 has FNN and OE side by side, so its two
// CSV schemas appear twice, told apart by a suffix. Version 23 leaves out the FNN export of
// networks and faults but keeps that of structure data. Version 2 adds "Schaltversager CSV" to the
// last group without a separator.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ExportMenue,
    ::testing::Values(
        SFall{0, true, {"Netze FNN Format", "Netze ZEL Tauschformat", S, "Strukturdaten FNN Format",
                        "Strukturdaten ZEL Tauschformat", S, "Störungen FNN Format", "Störungen ZEL Tauschformat",
                        "Störungen Schema A CSV", "Störungen Schema B CSV", S, "Schäden ZEL Tauschformat",
                        "Schäden FNN-Format", S, "Anwenderverwaltung"}},
        SFall{5, false, {"Netze OE Format", "Netze ZEL Tauschformat", S, "Störungen OE Format",
                         "Störungen ZEL Tauschformat", "Störungen Schema A CSV", "Störungen Schema B CSV", S,
                         "Schäden ZEL Tauschformat", "Schäden FNN-Format"}},
        SFall{25, false, {"Netze FNN Format", "Netze OE Format", "Netze ZEL Tauschformat", S,
                          "Strukturdaten FNN Format", "Strukturdaten ZEL Tauschformat", S, "Störungen FNN Format",
                          "Störungen OE Format", "Störungen ZEL Tauschformat", "Störungen Schema A CSV (FNN)",
                          "Störungen Schema B CSV (FNN)", "Störungen Schema A CSV (OE)", "Störungen Schema B CSV (OE)",
                          S, "Schäden ZEL Tauschformat", "Schäden FNN-Format"}},
        SFall{23, true, {"Netze ZEL Tauschformat", S, "Strukturdaten FNN Format", "Strukturdaten ZEL Tauschformat",
                         S, "Störungen ZEL Tauschformat", "Störungen Schema A CSV", "Störungen Schema B CSV", S,
                         "Schäden ZEL Tauschformat", "Schäden FNN-Format", S, "Anwenderverwaltung"}},
        SFall{2, false, {"Netze FNN Format", "Netze ZEL Tauschformat", S, "Strukturdaten FNN Format",
                         "Strukturdaten ZEL Tauschformat", S, "Störungen FNN Format", "Störungen ZEL Tauschformat",
                         "Störungen Schema A CSV", "Störungen Schema B CSV", S, "Schäden ZEL Tauschformat",
                         "Schäden FNN-Format", "Schaltversager CSV"}}));

// Tips are the entry text with a prefix: "Netze FNN Format" becomes "Datenexport Netze FNN
// Format". Import entries get "Datenimport" in the same way, on status tip and tool tip alike.
TEST_F(MenueModulTest, FormatTexteSetzenStatusUndToolTip)
{
    baue(25);
    EXPECT_EQ(fmodul->fakt_ExpNetzVDN->statusTip(), "Datenexport Netze FNN Format");
    EXPECT_EQ(fmodul->fakt_ExpStoerungenXUEV->toolTip(), "Datenexport Störungen OE Format");
    EXPECT_EQ(fmodul->fakt_ImpStoerungenVDN->statusTip(), "Datenimport Störungen FNN/OE/ZEL Format");
    EXPECT_EQ(fmodul->fakt_ImpStoerungenVDN->toolTip(), "Datenimport Störungen FNN/OE/ZEL Format");
    // The suffixes of version 25 go again under another version.
    baue(0);
    EXPECT_EQ(fmodul->fakt_ExpStoerungenCSVSchemaA->text(), "Störungen Schema A CSV");
    EXPECT_EQ(fmodul->fakt_ImpStoerungenVDN->text(), "Störungen FNN/ZEL Format");
}

TEST_F(MenueModulTest, Version23OhneDisqualEintrag)
{
    // Version 0 is built first to show that the entry exists at all. Otherwise a misspelt text
    // would make the check for version 23 pass.
    baue(0);
    EXPECT_TRUE(eintraege(fmodul->fmenue_auswertung).contains("Verfügbarkeitskenngrößen (DISQUAL)"));
    baue(23);
    EXPECT_FALSE(eintraege(fmodul->fmenue_auswertung).contains("Verfügbarkeitskenngrößen (DISQUAL)"));
}

// Building the menus can also change a setting: the stored 5 survives the build of version 0 and
// is set to 0 by that of version 2.
TEST_F(MenueModulTest, Version2SetztAnzahlVuInListeAufNull)
{
    // Starts from a value other than 0, so that the reset by version 2 can be seen.
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Anzahl VU in Liste", 5u));
    baue(0);
    EXPECT_EQ(gib_uint_einstellung("/Privat/Anzahl VU in Liste"), 5u);
    baue(2);
    EXPECT_EQ(gib_uint_einstellung("/Privat/Anzahl VU in Liste"), 0u);
}

namespace {

// One case of the regulator menu. The title is matched against the menu bar, the entries against
// the menu's full content, and the flag against the data-transfer submenu, which is checked in all
// cases.
struct SRegulierung {
    unsigned kv;
    QString titel;  // empty: no regulator menu
    QStringList eintraege;
    bool bna_export;  // in the data-transfer submenu
};

std::ostream& operator<<(std::ostream& os, const SRegulierung& f) { return os << "CV " << f.kv; }

// In the order the menu shows them. The first four are evaluation entries with an id, which a
// later test reads by position.
const QStringList BNETZA = {"Auswertung BNetzA-Netze", "Auswertung BNetzA-Störungen",
                            "Auswertung BNetzA Vergleich Störungen", "Auswertung BNetzA Q-Element",
                            "BNetzA-Export (§52 EnWG)", "BNetzA Kennzahlen (Excel, $19 EnWG)"};

class Regulierungsmenue : public MenueModulTest, public ::testing::WithParamInterface<SRegulierung> {};

}  // namespace

TEST_P(Regulierungsmenue, TitelUndEintraege)
{
    const SRegulierung& f = GetParam();
    baue(f.kv);
    // Stands before the early return, so versions without a regulator menu are also held to the
    // export flag.
    EXPECT_EQ(eintraege(fmodul->fmenue_datentransfer).contains("BNetzA-Export (§52 EnWG)"), f.bna_export);
    if (f.titel.isEmpty()) {
        // Both possible titles are looked for, as an empty title in the case does not say which
        // menu would have come up.
        EXPECT_EQ(menue_in_leiste("Bundesnetzagentur"), nullptr);
        EXPECT_EQ(menue_in_leiste("Regulierungsbehörde"), nullptr);
        return;
    }
    QMenu* menue = menue_in_leiste(f.titel);
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(eintraege(menue), f.eintraege);
    // Before "&Fenster".
    const QStringList leiste = sichtbare_menues(ffenster.menuBar());
    // The menu has to stand directly to the left, with nothing visible in between.
    EXPECT_EQ(leiste.indexOf(f.titel) + 1, leiste.indexOf("&Fenster"));
}

// Version 0 has the BNetzA entries under its own title. Version 5 has just the VUV export, and
// version 25 puts that entry in front of the BNetzA ones and uses the title of version 5. The
// versions 23, 91 and 92 have no such menu.
INSTANTIATE_TEST_SUITE_P(Faelle, Regulierungsmenue,
                         ::testing::Values(SRegulierung{0, "Bundesnetzagentur", BNETZA, true},
                                           SRegulierung{5, "Regulierungsbehörde", {"VUV-Export"}, false},
                                           SRegulierung{25, "Regulierungsbehörde", QStringList{"VUV-Export"} + BNETZA,
                                                        true},
                                           SRegulierung{23, {}, {}, false}, SRegulierung{91, {}, {}, false},
                                           SRegulierung{92, {}, {}, false}));

TEST_F(MenueModulTest, AuswertungseintraegeTragenIhreIdUndLaufenUeberDenAuswertungsslot)
{
    baue(0);
    QMenu* menue = menue_in_leiste("Bundesnetzagentur");
    ASSERT_NE(menue, nullptr);
    QList<int> ids;
    // Takes just the first four, as the expected ids 25, 26, 41 and 31 belong to the evaluation
    // entries. The order is that of the menu, not of the numbers.
    for (QAction* a : menue->actions().mid(0, 4)) {
        auto* cq = qobject_cast<CQAction*>(a);
        ASSERT_NE(cq, nullptr);
        ids << cq->gib_id();
    }
    EXPECT_EQ(ids, (QList<int>{25, 26, 41, 31}));
    // The module start gave the slot its start of BNetzA views; here it
    // only records the type.
    ASSERT_TRUE(gib_befehlsdienste().starte_bna_auswertung);
    QList<int> gestartet;
    // Works on a copy of the current services and replaces one function, so the others stay as the
    // module start set them.
    SBefehlsDienste d = gib_befehlsdienste();
    d.starte_bna_auswertung = [&gestartet](const CQString&, int typ, bool) {
        gestartet << typ;
        return true;
    };
    setze_befehlsdienste(d);
    // The second entry carries id 26, and 26 is the type that arrives: the slot takes what to
    // start from the action's id.
    menue->actions().at(1)->trigger();
    // The replaced function refers to the local list, so it is taken out before the list goes out
    // of scope.
    setze_befehlsdienste({});
    EXPECT_EQ(gestartet, (QList<int>{26}));
}

// The menus are adapted again whenever version, rights or storage change, so a second pass must
// not add entries twice. All lists are taken after the first build and compared after another pass
// with nothing changed.
TEST_F(MenueModulTest, ZweiterAufbauFuehrtJedenEintragEinmal)
{
    baue(9);
    const QStringList import = eintraege(fmodul->fmenue_import);
    const QStringList exportm = eintraege(fmodul->fmenue_export);
    const QStringList transfer = eintraege(fmodul->fmenue_datentransfer);
    const QStringList extras = eintraege(fmodul->fmenue_extras);
    const QStringList netz = eintraege(fmodul->fmenue_netz);
    const QStringList stoerung = eintraege(fmodul->fmenue_stoerung);
    const QStringList regulierung = eintraege(menue_in_leiste("Bundesnetzagentur"));
    fmodul->passe_menues_an();
    EXPECT_EQ(eintraege(fmodul->fmenue_import), import);
    EXPECT_EQ(eintraege(fmodul->fmenue_export), exportm);
    EXPECT_EQ(eintraege(fmodul->fmenue_datentransfer), transfer);
    EXPECT_EQ(eintraege(fmodul->fmenue_extras), extras);
    EXPECT_EQ(eintraege(fmodul->fmenue_netz), netz);
    EXPECT_EQ(eintraege(fmodul->fmenue_stoerung), stoerung);
    EXPECT_EQ(eintraege(menue_in_leiste("Bundesnetzagentur")), regulierung);
    // Comparing before and after would not notice an entry that was doubled in the first build
    // already, so two entries are counted as well.
    EXPECT_EQ(extras.count("Lösche fehlerhafte Störungen"), 1);
    EXPECT_EQ(transfer.count("BNetzA-Export (§52 EnWG)"), 1);
}

// The title is fixed when the menu is first made. Version 0 names it "Bundesnetzagentur", and the
// later version 5 changes the entries but not the title, although it would have used
// "Regulierungsbehörde" in a first build.
TEST_F(MenueModulTest, RegulierungsmenueBehaeltSeinenErstenTitel)
{
    baue(0);
    baue(5);
    QMenu* menue = menue_in_leiste("Bundesnetzagentur");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(eintraege(menue), QStringList{"VUV-Export"});
    // Created once, it stays in the data-transfer submenu.
    EXPECT_EQ(eintraege(fmodul->fmenue_datentransfer).count("BNetzA-Export (§52 EnWG)"), 1);
    // A version without a regulator menu takes it out of the bar, even though an earlier build had
    // made it.
    baue(23);
    EXPECT_EQ(menue_in_leiste("Bundesnetzagentur"), nullptr);
}

TEST_F(MenueModulTest, EigeneVersionBekommtAnonymisierungUndFnnImportNurMitOffenerDatenbank)
{
    SMenueDienste d;
    // The same version 9 is tried with the database closed and then open, so the difference below
    // comes from this answer alone.
    d.ist_datenbank_offen = [] { return false; };
    setze_menue_dienste(d);
    baue(9);
    EXPECT_FALSE(eintraege(fmodul->fmenue_datentransfer).contains("Anonymisierung"));
    d.ist_datenbank_offen = [] { return true; };
    setze_menue_dienste(d);
    // Called twice on purpose: the two submenus must appear once each, however often the menus are
    // adapted.
    fmodul->passe_menues_an();
    fmodul->passe_menues_an();
    const QStringList transfer = eintraege(fmodul->fmenue_datentransfer);
    EXPECT_EQ(transfer.count("Anonymisierung"), 1);
    EXPECT_EQ(transfer.count("Import FNN"), 1);
    // Asserted since the next line reads the entries of this submenu.
    ASSERT_NE(fmodul->fmenue_anonym, nullptr);
    EXPECT_EQ(eintraege(fmodul->fmenue_anonym),
              (QStringList{"Netz Binär-Format", "Netz FNN Format", S, "Störungen Binär-Format", "Störungen FNN Format"}));
    EXPECT_EQ(eintraege(fmodul->fmenue_import_fnn), (QStringList{"Netz FNN-Format", "Störung FNN-Format"}));
}

// Compares the whole network and fault menus of version 0, including their order. The fault
// toolbar repeats the fault menu and adds the two check reports at its end. Version 4 has to do
// without the virtual network.
TEST_F(MenueModulTest, NetzmenueUndStoerungsmenue)
{
    baue(0);
    EXPECT_EQ(eintraege(fmodul->fmenue_netz), (QStringList{"Netze Vorjahr", "Neu", "Neues virt. Netz", "Kopieren",
                                                           "Löschen", "Löschen incl. Störungen"}));
    const QStringList stoerung = {"Neu", "Kopieren", "Umbenennen", "Löschen", "vorige Störung", "nächste Störung",
                                  "Vorheriger Fehler", "Nächster Fehler", "Nicht abgeschlossenen Störung (rückwärts)",
                                  "Nicht abgeschlossenen Störung (vorwärts)"};
    EXPECT_EQ(eintraege(fmodul->fmenue_stoerung), stoerung);
    EXPECT_EQ(eintraege(fmodul->ftoolbar_stoe),
              (stoerung + QStringList{"Prüfbericht aller Störungen", "Prüfbericht aller Netze"}));
    baue(4);
    EXPECT_FALSE(eintraege(fmodul->fmenue_netz).contains("Neues virt. Netz"));
}

namespace {

// One case of the Tools toolbar. The storage mode matters besides version and rights, since some
// buttons appear with a database and not with files.
struct SToolbar {
    unsigned kv;
    bool datenbank;
    bool admin;
    QStringList erwartet;
};

std::ostream& operator<<(std::ostream& os, const SToolbar& f)
{
    // Names version, storage mode and rights, as several cases share a version and differ in just
    // one of the two flags.
    return os << "CV " << f.kv << (f.datenbank ? " DB" : " Dateien") << (f.admin ? " admin" : "");
}

class ToolsToolbar : public MenueModulTest, public ::testing::WithParamInterface<SToolbar> {};

// The expected toolbars are put together from these two groups: the list buttons, which also
// appear with file storage, and the buttons that need a database.
const QStringList LISTEN = {"Störung(en) suchen", "Störungsliste", "konf. Störungsliste"};
const QStringList DB = {"Störungsfilter", "Netzfilter", "Datenabgleich"};

}  // namespace

TEST_P(ToolsToolbar, EintraegeNachVersionUndSpeicherart)
{
    const SToolbar& f = GetParam();
    // Storage mode and rights are read during the build, so both have to be set before baue.
    setze_mit_datenbank(f.datenbank);
    if (!f.admin) ohne_adminrechte();
    baue(f.kv);
    ASSERT_NE(fmodul->ftoolbar_tools, nullptr);
    // The saved toolbar layout refers to this object name, see the last test. Renaming the toolbar
    // would lose the stored state.
    EXPECT_EQ(fmodul->ftoolbar_tools->objectName(), "toolBar");
    EXPECT_EQ(eintraege(fmodul->ftoolbar_tools), f.erwartet);
    // The search for unfinished faults follows the storage mode alone. It is checked here for all
    // versions of the table.
    EXPECT_EQ(eintraege(fmodul->fmenue_stoerung).contains("Nicht abgeschlossenen Störung (vorwärts)"), f.datenbank);
}

// Version 10 gets its MAXIMO button with a database but not with files. Version 6 needs admin
// rights for the NLS transfer, whereas version 18 shows its button without them. In versions 2 and
// 24 the extra list stands among the list buttons and not at the end, so their lists are written
// out.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ToolsToolbar,
    ::testing::Values(SToolbar{0, true, true, LISTEN + DB}, SToolbar{0, false, true, LISTEN},
                      SToolbar{10, false, true, LISTEN},
                      SToolbar{10, true, true, LISTEN + DB + QStringList{"Datenabgleich mit MAXIMO"}},
                      SToolbar{2, true, true,
                               {"Störung(en) suchen", "Störungsliste", "konf. Störungsliste", "Schaltversagerliste",
                                "Störungsfilter", "Netzfilter", "Datenabgleich", "Störungen FNN/ZEL Format"}},
                      SToolbar{24, true, true,
                               {"Störung(en) suchen", "Störungsliste", "Liste noch nicht dokumentierter Störungen",
                                "konf. Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich"}},
                      SToolbar{6, true, true, LISTEN + DB + QStringList{"Datenübernahme NLS"}},
                      SToolbar{6, true, false, LISTEN + DB}, SToolbar{42, true, false, LISTEN + DB},
                      SToolbar{18, true, false, LISTEN + DB + QStringList{"Datenübernahme Leitsystem"}}));

TEST_F(MenueModulTest, ZusatzknoepfeDerToolsToolbar)
{
    // Two switches that put menu commands on the toolbar as well. They are read during the build
    // and set back right after it, so later tests find them off.
    gib_sv_privat_toolbar_zevav_button_importiere_netz().setze_wert(E_JA);
    gib_sv_privat_toolbar_zevav_button_exportiere_stoerung().setze_wert(E_JA);
    baue(0);
    gib_sv_privat_toolbar_zevav_button_importiere_netz().setze_wert(E_NEIN);
    gib_sv_privat_toolbar_zevav_button_exportiere_stoerung().setze_wert(E_NEIN);
    // The extra buttons follow the database group and bear the text of their menu entries, import
    // first.
    EXPECT_EQ(eintraege(fmodul->ftoolbar_tools),
              (LISTEN + DB + QStringList{"Netze FNN/ZEL Format", "Störungen FNN Format"}));
}

TEST_F(MenueModulTest, ScadaOhneModultoolbarsUndOhneDatenbankeintraege)
{
    // Needed during the build and set back directly afterwards. With it the module makes no
    // toolbars and leaves out the fault entries that need a database.
    gib_sv_privat_tyvok_scada_only().setze_wert(E_JA);
    baue(23);
    gib_sv_privat_tyvok_scada_only().setze_wert(E_NEIN);
    EXPECT_EQ(fmodul->ftoolbar_netz, nullptr);
    EXPECT_EQ(fmodul->ftoolbar_stoe, nullptr);
    EXPECT_EQ(fmodul->ftoolbar_tools, nullptr);
    // Searches the window's whole object tree, so a toolbar that exists without one of the three
    // pointers would be found too.
    EXPECT_TRUE(ffenster.findChildren<QToolBar*>().isEmpty());
    EXPECT_FALSE(eintraege(fmodul->fmenue_stoerung).contains("Nicht abgeschlossenen Störung (vorwärts)"));
}

TEST_F(MenueModulTest, KundenmenueWirdMitDerVersionAngelegtUndGeloescht)
{
    baue(17);
    QMenu* menue = menue_in_leiste("GrevtalWerk");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(eintraege(menue), (QStringList{"Tagesbericht MS", "Tagesbericht HS/HÖS"}));
    EXPECT_EQ(menue->actions().at(1)->statusTip(), "Erstellung Tagesbericht HS/HÖS / Export in Excel-Tabelle");
    // Another pass with the same version must not fill the customer menu a second time: it still
    // has two entries.
    fmodul->passe_menues_an();
    EXPECT_EQ(eintraege(menue_in_leiste("GrevtalWerk")).size(), 2);
    // Version 0 has no customer menu, so the old one is deleted and the pointer cleared. Code that
    // uses fmenue_kunde has to expect null. Version 1 then makes a new menu with its own title and
    // entries.
    baue(0);
    EXPECT_EQ(menue_in_leiste("GrevtalWerk"), nullptr);
    EXPECT_EQ(fmodul->fmenue_kunde, nullptr);
    baue(1);
    EXPECT_EQ(eintraege(menue_in_leiste("&V.ADRO")),
              (QStringList{"Tagesbericht MS/HS", "Tagesbericht NS", "Konzessionsbericht Gemeinde"}));
}

TEST_F(MenueModulTest, RegionsUndStandortmenueNachVerwendung)
{
    // The value decides which menus exist: 2 gives regions and sites, 1 gives sites alone, 0 gives
    // neither. The test steps down from 2 to 0 and then back to 2.
    setze_standort_region_verwendung(2);
    baue(0);
    EXPECT_EQ(eintraege(menue_in_leiste("&Regionen")), (QStringList{"Neu", "Löschen", "Modifizieren"}));
    EXPECT_EQ(eintraege(menue_in_leiste("&Standorte")), (QStringList{"Neu", "Löschen", "Modifizieren"}));
    setze_standort_region_verwendung(1);
    // No new version is set here. Adapting the menus is enough for the changed value to take
    // effect.
    fmodul->passe_menues_an();
    EXPECT_EQ(menue_in_leiste("&Regionen"), nullptr);
    EXPECT_EQ(eintraege(menue_in_leiste("&Standorte")), (QStringList{"Neu", "Löschen", "Modifizieren"}));
    setze_standort_region_verwendung(0);
    fmodul->passe_menues_an();
    EXPECT_EQ(menue_in_leiste("&Standorte"), nullptr);
    // A deleted menu comes back, with the same actions, before "&Fenster".
    setze_standort_region_verwendung(2);
    fmodul->passe_menues_an();
    EXPECT_EQ(eintraege(menue_in_leiste("&Regionen")), (QStringList{"Neu", "Löschen", "Modifizieren"}));
    const QStringList leiste = sichtbare_menues(ffenster.menuBar());
    EXPECT_LT(leiste.indexOf("&Regionen"), leiste.indexOf("&Fenster"));
    // The action is a child of the menu that is now in the bar. Qt deletes children with their
    // parent, so the parent matters whenever a menu is deleted and made again.
    EXPECT_EQ(fmodul->fakt_NeuRegionDaten->parent(), fmodul->fmenue_regionen);
}

TEST_F(MenueModulTest, EintraegeDerHerstellerversionenGehenMitDerVersion)
{
    baue(79);
    // Checks the last position and not just the presence, as this entry is appended after the
    // regular ones.
    EXPECT_EQ(eintraege(fmodul->fmenue_netz).last(), "EVU Daten löschen");
    EXPECT_TRUE(eintraege(fmodul->fmenue_extras).contains("Lösche fehlerhafte Störungen"));
    EXPECT_TRUE(eintraege(fmodul->fmenue_extras).contains("DB-Löschen"));
    // Going back to version 0 removes the entries for deleting company data and faulty faults.
    // "DB-Löschen" stays, because version 0 has it as well.
    baue(0);
    EXPECT_FALSE(eintraege(fmodul->fmenue_netz).contains("EVU Daten löschen"));
    EXPECT_FALSE(eintraege(fmodul->fmenue_extras).contains("Lösche fehlerhafte Störungen"));
    EXPECT_TRUE(eintraege(fmodul->fmenue_extras).contains("DB-Löschen"));
}

// Whether the Excel import gets into the Extras menu is settled in the first build of a module.
// Starting with 25 shows it. Starting with 0 leaves it out, and a later change to 25 does not
// bring it in.
TEST_F(MenueModulTest, ExcelImportNurFuerDieVersionDesErstenAufbaus)
{
    baue(25);
    ASSERT_NE(fmodul->fakt_ExcelImport, nullptr);
    EXPECT_EQ(fmodul->fakt_ExcelImport->statusTip(), "Import von Alt-Störungsdaten aus Excel");
    EXPECT_TRUE(eintraege(fmodul->fmenue_extras).contains("Störungsimport aus Excel"));

    // Gives the test a fresh module, so that the next build counts as a first one. The calls stay
    // paired, as GoogleTest runs TearDown once more at the end.
    MenueModulTest::TearDown();
    MenueModulTest::SetUp();
    baue(0);
    // The action is made in any case. What is missing is its place in the menu, so a null check on
    // the action does not tell whether the entry is visible.
    ASSERT_NE(fmodul->fakt_ExcelImport, nullptr);
    EXPECT_FALSE(eintraege(fmodul->fmenue_extras).contains("Störungsimport aus Excel"));
    baue(25);
    EXPECT_FALSE(eintraege(fmodul->fmenue_extras).contains("Störungsimport aus Excel"));
}

TEST_F(MenueModulTest, BlaettereintraegeNehmenIhreTippsBeimAnlegen)
{
    gib_sv_privat_verhalten_stoerungstabulator().setze_wert(E_JA);
    baue(0);
    // Set back after the build. The tips still speak of the fault tree, even after another pass,
    // since they were taken when the actions were made.
    gib_sv_privat_verhalten_stoerungstabulator().setze_wert(E_NEIN);
    EXPECT_EQ(fmodul->fakt_StoerungVor->statusTip(), "Vorherige Störung öffnen (Störungsbaum)");
    EXPECT_EQ(fmodul->fakt_StoerungNach->toolTip(), "Nächste Störung öffnen (Störungsbaum)");
    fmodul->passe_menues_an();
    EXPECT_EQ(fmodul->fakt_StoerungVor->statusTip(), "Vorherige Störung öffnen (Störungsbaum)");

    // A new module makes new actions and so picks up the changed setting: the same entry now
    // speaks of the start of the fault.
    MenueModulTest::TearDown();
    MenueModulTest::SetUp();
    baue(0);
    EXPECT_EQ(fmodul->fakt_StoerungVor->statusTip(), "Vorherige Störung öffnen (Störungsbeginn)");
    EXPECT_EQ(fmodul->fakt_StoerungNach->whatsThis(),
              "Zum nächsten Störung gehen\n\nMit dieser Funktion wird die zeitlich nachfolgende Störung geöffnet.");
}

TEST_F(MenueModulTest, FnnAuswertungOhneAnleitungenUndToolbars)
{
    // The help menu belongs to the window and exists before the module's menus. The four entries
    // are added first, so that the build of version 91 has something to remove, and just "Info" is
    // left.
    QMenu* hilfe = ffenster.gib_hilfemenue();
    hilfe->addAction("Info");
    hilfe->addAction("FNN Anleitung");
    hilfe->addAction("OE Anleitung");
    hilfe->addAction("Orvesta im Web");
    baue(91);
    EXPECT_EQ(eintraege(hilfe), QStringList{"Info"});
    EXPECT_EQ(fmodul->ftoolbar_tools, nullptr);
    EXPECT_EQ(fmodul->ftoolbar_stoe, nullptr);
}

TEST_F(MenueModulTest, NlsImportZeigtNachrichtenbereichUndWiederholtDenImport)
{
    // Shortens the repeat interval to 20 ms for this test. The value is read during the build, so
    // putting the long interval back afterwards does not slow the timer that already runs.
    gib_sv_nls_database_sync_timer().setze_wert(20u);
    setze_nlsimport_modus(true);
    // Has to exist before the build, because the first import message is written while the menus
    // are being built.
    CBVLogSammler log;
    baue(0);
    gib_sv_nls_database_sync_timer().setze_wert(3600000u);
    // Asserted because the checks below go through this pointer. Import mode has the message area
    // but no network or Tools toolbar.
    ASSERT_NE(fmodul->fstatus_label, nullptr);
    EXPECT_EQ(fmodul->fstatus_label->toolTip(), "Nachrichtenbreich");
    EXPECT_EQ(fmodul->fstatus_label->font().weight(), 75);
    EXPECT_EQ(ffenster.statusBar()->currentMessage(), "Initialisiert");
    EXPECT_EQ(fmodul->ftoolbar_netz, nullptr);
    EXPECT_EQ(fmodul->ftoolbar_tools, nullptr);
    const QString hinweis = "NOT_IMPLEMENTED SlotSULDRAKNLSImport() noch nicht implementiert";
    // One message directly after the build, before any timer could fire. During the following 100
    // ms the 20 ms timer has room for several more, of which the test asks for just one.
    EXPECT_EQ(log.zeilen(600).count(hinweis), 1);
    QTest::qWait(100);
    EXPECT_GE(log.zeilen(600).count(hinweis), 2);
    // Made once.
    QLabel* label = fmodul->fstatus_label;
    fmodul->passe_menues_an();
    EXPECT_EQ(fmodul->fstatus_label, label);
    // Counts the label among the status bar's children, so a second pass can neither replace it
    // nor add it again.
    EXPECT_EQ(ffenster.statusBar()->findChildren<QLabel*>().count(label), 1);
}

TEST_F(MenueModulTest, ZeitformatUndSofortpruefungNachVersion)
{
    // Begins with format 0, so the change to 1 by version 24 can be seen. Version 0 leaves the
    // value alone.
    setze_zeitformat(0);
    baue(0);
    EXPECT_EQ(gib_zeitformat(), 0u);
    EXPECT_FALSE(ist_sofortige_stufenpruefung());
    baue(24);
    EXPECT_EQ(gib_zeitformat(), 1u);
    EXPECT_TRUE(ist_sofortige_stufenpruefung());
    // A format set by hand survives the build of version 5, while the immediate check switched on
    // by version 24 is switched off again.
    setze_zeitformat(2);
    baue(5);
    EXPECT_EQ(gib_zeitformat(), 2u);
    EXPECT_FALSE(ist_sofortige_stufenpruefung());
    // The time format is set outside the fixture, so the test puts it back to its starting value.
    setze_zeitformat(0);
}

TEST_F(MenueModulTest, SpeichertToolbarlayoutUndBaumtab)
{
    baue(0);
    // The window has to be shown for its toolbars to count as visible. Then one toolbar is hidden,
    // so the saved text holds both states.
    ffenster.show();
    fmodul->ftoolbar_stoe->hide();
    int baumtab = 3;
    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    // Refers to the local variable, so changing baumtab further down changes the answer without
    // setting the function anew.
    anbindung.gib_baumtab = [&baumtab](CDockAuswahl*) { return baumtab; };
    // The pointer just has to be non-null for the tab to be saved, and the function above ignores
    // its argument. It points to an int, so nothing may dereference it. It is set back to null
    // before the module is torn down.
    fmodul->fdock = reinterpret_cast<CDockAuswahl*>(&baumtab);
    fmodul->speichere_einstellungen();
    // Each toolbar is written as its object name and state, in the order network, faults, Tools.
    // The hidden fault toolbar is stored as 0.
    EXPECT_EQ(gib_sv_privat_toolbareingeblendet().gib_qwert(), "toolBarNetz;1-4;toolBarStoe;0;toolBar;1-4;");
    // Tab 3 is stored as 1, not as 3, and tab 0 below as 0. The setting does not keep the tab
    // number itself.
    EXPECT_EQ(gib_sv_privat_baumtab().gib_wert(), 1u);
    baumtab = 0;
    fmodul->speichere_einstellungen();
    EXPECT_EQ(gib_sv_privat_baumtab().gib_wert(), 0u);
    fmodul->fdock = nullptr;

    // The stored layout comes back with the Tools toolbar of the next run.
    MenueModulTest::TearDown();
    // Written between teardown and setup: saving at program end must not overwrite it, and the
    // next build must find it. The Tools toolbar is entered as 0 and therefore comes up hidden.
    gib_sv_privat_toolbareingeblendet().setze_qwert("toolBar;0;");
    MenueModulTest::SetUp();
    baue(0);
    EXPECT_TRUE(fmodul->ftoolbar_tools->isHidden());
    // Puts the setting back to a text without any toolbar name, so the hidden state does not carry
    // over to other tests.
    gib_sv_privat_toolbareingeblendet().setze_qwert("-1");
}
