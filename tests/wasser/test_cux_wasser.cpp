// The water module object in the main window: its menus, toolbars and
// actions, the file menu's filter marks, the record windows and the action
// states that follow them, leaving and showing the sector, program end and
// the commands whose higher library is not built.
#include "tests/wasser/test_wasser_modul_hilfen.h"
#include "tests/support/boxantworten.h"

#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_registrierung.h"
#include "users/rechte/cmitarbeiter.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QToolBar>

#include <map>

namespace orvesta::test {
namespace {

int doppelte(const QStringList& texte) { return sektor_doppelte(texte); }

// Looks at the module as the fixture leaves it, with no record window open and no baue_menues()
// call made by the test itself.
TEST_F(WasserModulTest, DieWassermenuesStehenVorFensterUndDieSatzaktionenSindAus)
{
    const QStringList leiste = menueleiste();
    const int pos = leiste.indexOf(QStringLiteral("Wasser Netze"));
    // Fatal, because the position is the start of the slice compared next; with -1 that comparison
    // would mean nothing.
    ASSERT_GE(pos, 0) << leiste.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(leiste.mid(pos, 3), (QStringList{"Wasser Netze", "Wasser Störungen", "Wasser Auswertung"}));
    // A main window without a window menu has nothing to compare with, so the order is then not
    // checked.
    if (QAction* fenstermenue = fenster->gib_fenstermenue_eintrag())
        EXPECT_LT(fenster->menuBar()->actions().indexOf(modul->fmb_auswertung),
                  fenster->menuBar()->actions().indexOf(fenstermenue));
    EXPECT_EQ(wasser_eintraege(modul->fm_netze),
              (QStringList{"Netze Vorjahr", "Neuer Netzdatensatz", "Kopieren", "Löschen", "Löschen incl. &Störungen"}));
    EXPECT_EQ(wasser_eintraege(modul->fm_stoerungen), (QStringList{"Neue Störung", "Störung kopieren", "Lösche Störung"}));
    EXPECT_EQ(wasser_eintraege(modul->fm_import),
              (QStringList{"Netz ZEL Format", "Störungen ZEL Format", "Störungen Excel/CSV-Format"}));
    // Five actions against the three names above: two of them are of a kind that
    // wasser_eintraege() leaves out.
    EXPECT_EQ(modul->fm_import->actions().size(), 5);
    EXPECT_EQ(wasser_eintraege(modul->fm_export), (QStringList{"Netz ZEL Tauschformat", "Störungen ZEL Tauschformat"}));
    // "Datentransfer": the two submenus, no DVGW entry before the basic load.
    EXPECT_EQ(wasser_eintraege(modul->fm_datentransfer), (QStringList{"Importieren", "Exportieren"}));
    EXPECT_EQ(modul->fa_dvgw_export, nullptr);
    // These five work on the record of the active window, and none is open yet. Creating a network
    // needs no record, so that action is on from the start.
    for (CQAction* a : {modul->fa_kopiere_netz, modul->fa_loesche_netz, modul->fa_loesche_netz_stoerungen,
                        modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(modul->fa_neues_netz->isEnabled());
    EXPECT_EQ(modul->fa_datenabgleich->toolTip(),
              QStringLiteral("Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"));
    EXPECT_EQ(modul->fa_imp_excel->toolTip(), QStringLiteral("Datenimport Störungen Excel/CSV-Format"));
    EXPECT_EQ(modul->fa_auswertung->statusTip(), QStringLiteral("Wasser Auswertungen"));
    EXPECT_EQ(modul->fa_auswertung->whatsThis(), QStringLiteral("Wasser Auswertungen"));
    EXPECT_EQ(modul->fa_auswertung->parent(), modul->fm_auswertung);
    EXPECT_EQ(modul->ftb_netz->objectName(), QStringLiteral("toolWasserBarNetz"));
    EXPECT_EQ(modul->ftb_netz->windowTitle(), QStringLiteral("Wasser-Netze"));
    EXPECT_EQ(modul->ftb_stoerung->objectName(), QStringLiteral("toolWasserBarStoe"));
    EXPECT_EQ(wasser_eintraege(modul->ftb_stoerung), (QStringList{"Neue Störung", "Störung kopieren", "Lösche Störung"}));
    // The tools bar does not exist at this stage; the next test gets it from baue_menues().
    EXPECT_EQ(modul->ftb_tools, nullptr);
    EXPECT_EQ(modul->gib_schluessel().gib_jahr(), static_cast<unsigned>(QDate::currentDate().year()));
    EXPECT_EQ(gib_ux_modus(), 2u);
    EXPECT_EQ(CUX_Wasser::gib_instanz(), modul);
    EXPECT_EQ(gib_sv_wasser_druckstufe().gib_wert(), E_NEIN);
    // Without user administration there is no administration object.
    EXPECT_EQ(modul->gib_verwaltung(), nullptr);
}

// The fixture leaves the tools bar and the DVGW action null. The first baue_menues() has to create
// them and the second has to keep them, without adding any entry twice.
TEST_F(WasserModulTest, ZweimalZusammengebautStehtJedeAktionEinmalDa)
{
    modul->baue_menues();
    // Both pointers are kept from the first call: comparing them afterwards tells reuse from a
    // rebuild, which the entry texts alone would not show.
    CQToolBar* werkzeuge = modul->ftb_tools;
    CQAction* dvgw = modul->fa_dvgw_export;
    ASSERT_NE(werkzeuge, nullptr);
    ASSERT_NE(dvgw, nullptr);
    modul->baue_menues();
    EXPECT_EQ(modul->ftb_tools, werkzeuge);
    EXPECT_EQ(modul->fa_dvgw_export, dvgw);
    EXPECT_EQ(werkzeuge->objectName(), QStringLiteral("toolWasserBar"));
    EXPECT_EQ(werkzeuge->windowTitle(), QStringLiteral("Wasser-Tools"));
    EXPECT_EQ(wasser_eintraege(werkzeuge), (QStringList{"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich"}));
    EXPECT_EQ(wasser_eintraege(modul->fm_datentransfer), (QStringList{"Importieren", "Exportieren", "DVGW-Export"}));
    EXPECT_EQ(dvgw->parent(), modul->fm_datentransfer);
    EXPECT_TRUE(dvgw->statusTip().startsWith(QStringLiteral("Übertragung der Versorgungsunterbrechungen")));
    EXPECT_EQ(dvgw->whatsThis(), dvgw->statusTip());
    EXPECT_EQ(wasser_eintraege(modul->fm_stoerungen), (QStringList{"Neue Störung", "Störung kopieren", "Lösche Störung"}));
    // The element type is spelled out because the list mixes menus and toolbars, from which no
    // common type could be deduced.
    for (QWidget* w : std::vector<QWidget*>{modul->fm_netze, modul->fm_stoerungen, modul->fm_import, modul->fm_export,
                                            modul->fm_datentransfer, modul->ftb_stoerung, werkzeuge,
                                            fenster->gib_dateimenue()})
        EXPECT_EQ(doppelte(wasser_eintraege(w)), 0) << wasser_eintraege(w).join(QLatin1Char('|')).toStdString();
    // Only the first entry and the run of five water entries are fixed; what stands between or
    // after them is left open.
    const QStringList datei = wasser_eintraege(fenster->gib_dateimenue());
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_EQ(datei.first(), QStringLiteral("Eigenschaften"));
    const int liste = datei.indexOf(QStringLiteral("Störungsliste"));
    ASSERT_GE(liste, 0);
    EXPECT_EQ(datei.mid(liste, 5),
              (QStringList{"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich", "Datentransfer"}));
}

// The fault filter's mark needs two settings at once, the active flag and a selection kind other
// than 0. The network filter's mark follows its own flag alone.
TEST_F(WasserModulTest, DieFilterhakenFolgenDenEinstellungen)
{
    const struct {
        EBool aktiv;
        unsigned art;
        EBool netzfilter;
        bool stoerungsfilter_an, netzfilter_an;
    } faelle[] = {
        {E_JA, 0, E_NEIN, false, false},
        {E_JA, 3, E_JA, true, true},
        {E_NEIN, 2, E_NEIN, false, false},
        {E_JA, 1, E_NEIN, true, false},
    };
    // The first row is active with kind 0 and gives no mark; the third has kind 2 but is inactive
    // and gives none either. Kinds 3 and 1 with the flag set give the mark, and the last row shows
    // it without the network filter.
    for (const auto& f : faelle) {
        gib_sv_wasserfilter_filter_aktiv().setze_wert(f.aktiv);
        gib_sv_wasserfilter_auswahlart().setze_wert(f.art);
        gib_sv_wassernetzfilter_wassernetzfilter_aktiv().setze_wert(f.netzfilter);
        // Has to come after the three settings, because the marks are taken from them while the
        // menu is built.
        modul->baue_dateimenue();
        EXPECT_EQ(modul->fa_filter->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->fa_netzfilter->isChecked(), f.netzfilter_an) << f.art;
        // The status slots set the same marks after a toggle.
        modul->fa_filter->toggle();
        modul->fa_netzfilter->toggle();
        // The toggles have turned both marks against the settings: in the second row both went
        // from on to off. The slots must bring them back on, so they have to go by the settings
        // and not by the state of the action.
        modul->SlotFilterStatus();
        modul->SlotNetzFilterStatus();
        EXPECT_EQ(modul->fa_filter->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->fa_netzfilter->isChecked(), f.netzfilter_an) << f.art;
    }
    // The settings outlive the test, so the two that the last row or an earlier one moved are put
    // back. The active flag is already E_JA after the last row.
    gib_sv_wasserfilter_auswahlart().setze_wert(0);
    gib_sv_wassernetzfilter_wassernetzfilter_aktiv().setze_wert(E_NEIN);
}

// Opens a fault window, then a network window, then a foreign widget, and checks after each step
// that actions, tree tab and active record follow the window in front. The earlier windows stay
// open, so only the active one may count.
TEST_F(WasserModulTest, DasAktiveFensterBestimmtDieSatzaktionenUndDenReiter)
{
    CWasserNetz* netz = neues_netz("N1");
    CWasserStoerung* stoerung = neue_stoerung(netz, "00001");

    modul->oeffne_stoerungsfenster(stoerung, false);
    EXPECT_TRUE(modul->fa_kopiere_stoerung->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_stoerung->isEnabled());
    EXPECT_FALSE(modul->fa_kopiere_netz->isEnabled());
    EXPECT_FALSE(modul->fa_loesche_netz_stoerungen->isEnabled());
    // Tab 1 goes with a fault window, tab 0 with a network window, as the second step below shows.
    EXPECT_EQ(fdock->tab, 1);
    // Fatal, since back() on an empty container is undefined.
    ASSERT_FALSE(fdock->gewaehlte_stoerungen.empty());
    EXPECT_EQ(fdock->gewaehlte_stoerungen.back(), stoerung);
    // The result is true for a fault window only: the network window and the foreign widget below
    // both give false, although the first of them switches actions on.
    EXPECT_TRUE(modul->setze_aktionen_fuer_fenster(modul->gib_aktives_fensterwidget()));

    modul->oeffne_netzfenster(netz, false);
    EXPECT_FALSE(modul->fa_kopiere_stoerung->isEnabled());
    EXPECT_TRUE(modul->fa_kopiere_netz->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_netz->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_netz_stoerungen->isEnabled());
    EXPECT_EQ(fdock->tab, 0);
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
    EXPECT_EQ(modul->gib_aktive_stoerung(), nullptr);
    EXPECT_FALSE(modul->setze_aktionen_fuer_fenster(modul->gib_aktives_fensterwidget()));

    // Another widget (an evaluation, say) leaves all five off.
    auto* fremd = new QWidget;
    // The MDI area takes over the sub window and the sub window takes over the widget, so the test
    // deletes neither.
    QMdiSubWindow* sub = modul->gib_mdi_bereich()->addSubWindow(fremd);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    // Without this step the network window could stay the active one, and the last check of this
    // test would find its network.
    modul->gib_mdi_bereich()->setActiveSubWindow(sub);
    EXPECT_FALSE(modul->setze_aktionen_fuer_fenster(fremd));
    for (CQAction* a : {modul->fa_kopiere_netz, modul->fa_loesche_netz, modul->fa_loesche_netz_stoerungen,
                        modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // The window of N1 is still open here, just not active.
    EXPECT_EQ(modul->gib_aktives_netz(), nullptr);
}

// A window belongs to one record object. Opening the same object again only brings its window
// forward, while another object gets a window even if its key and number are the same.
TEST_F(WasserModulTest, EinOffenerSatzWirdFokussiertUndNichtZweimalGeoeffnet)
{
    CWasserNetz* netz = neues_netz("N1");
    CWasserStoerung* erste = neue_stoerung(netz, "00001");
    modul->oeffne_stoerungsfenster(erste, true);
    // The second call passes false, yet the form below must still say true: an open window keeps
    // the flag it was created with.
    modul->oeffne_stoerungsfenster(erste, false);
    ASSERT_EQ(modul->gib_fensterwidgets().size(), 1u);
    auto* formular = dynamic_cast<CTestWasserFormular*>(modul->gib_fensterwidgets().front());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);
    EXPECT_EQ(formular->objectName(), QStringLiteral("CStoerungsfenster"));
    // The tree knows a fault by its item interface.
    EXPECT_TRUE(modul->zeige_offenes_fenster(static_cast<CWasserItemInterface*>(erste)));

    // Equal key and number, another object: a window of its own.
    CWasserStoerung* zweite = neue_stoerung(netz, "00001");
    modul->oeffne_stoerungsfenster(zweite, false);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 2u);
    // The second fault was opened last, so the first becomes the active one only through this
    // call.
    EXPECT_TRUE(modul->zeige_offenes_fenster(erste));
    EXPECT_EQ(modul->gib_aktive_stoerung(), erste);
    EXPECT_EQ(formular->uebernommen, 1);
    // The network has no window yet, and asking for one must not create it. If it did, the count
    // after the next two calls would still be three, so the false result is what shows it.
    EXPECT_FALSE(modul->zeige_offenes_fenster(netz));

    modul->oeffne_netzfenster(netz, false);
    modul->oeffne_netzfenster(netz, false);
    // Two fault windows and one network window; the repeated call added none.
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 3u);
    EXPECT_EQ(modul->gib_fensterwidgets().back()->objectName(), QStringLiteral("CNetzfenster"));
    // Two calls but one window: the dock must still have been told to select a network at least
    // twice, and the last one must be this network. More entries are allowed.
    ASSERT_GE(fdock->gewaehlte_netze.size(), 2u);
    EXPECT_EQ(fdock->gewaehlte_netze.back(), netz);
}

// Four numbers come back: open network windows, those of them being edited, open fault windows,
// and those of them being edited. A record counts as edited when its write protection is off.
TEST_F(WasserModulTest, ErfassungsfensterWerdenMitIhremBearbeitungsstandGezaehlt)
{
    // Starting at -1 exposes an output that was never written, even where 0 is the expected
    // result.
    int nf = -1, nb = -1, sf = -1, sb = -1;
    modul->zaehle_offene_fenster(&nf, &nb, &sf, &sb);
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({0, 0, 0, 0}));

    CWasserNetz* netz = neues_netz("N1");
    CWasserStoerung* lesend = neue_stoerung(netz, "00001");
    CWasserStoerung* schreibend = neue_stoerung(netz, "00002");
    // Only this fault becomes editable; the network and the other fault stay as created, which is
    // protected.
    schreibend->setze_schreibschutz(false);
    modul->oeffne_netzfenster(netz, false);
    modul->oeffne_stoerungsfenster(lesend, false);
    modul->oeffne_stoerungsfenster(schreibend, false);
    modul->zaehle_offene_fenster(&nf, &nb, &sf, &sb);
    // One network window, protected, gives 1 and 0. Two fault windows, of which only 00002 is
    // unprotected, give 2 and 1.
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({1, 0, 2, 1}));
    // Puts the fault back into the state neue_stoerung() gave it before the fixture clears up.
    schreibend->setze_schreibschutz(true);
}

// Hiding takes the menus out of the window and showing puts them back. Both must work on the same
// action objects, or pointers held elsewhere would go stale.
TEST_F(WasserModulTest, VersteckenUndZeigenBringtMenuesUndLeistenZurueck)
{
    modul->baue_menues();
    fenster->show();
    CQAction* filter = modul->fa_filter;
    modul->verstecke_modul();
    EXPECT_FALSE(menueleiste().contains(QStringLiteral("Wasser Netze")));
    EXPECT_TRUE(fenster->gib_dateimenue()->actions().isEmpty());
    // The file menu is empty by now, but the module still holds the action that was in it.
    EXPECT_EQ(modul->fa_filter, filter);
    EXPECT_TRUE(modul->ftb_netz->isHidden());
    EXPECT_TRUE(modul->gib_dock()->isHidden());
    // Moves the mode away from 2, so that the 2 checked below can only have been set by
    // zeige_modul().
    setze_ux_modus(1);
    modul->zeige_modul();
    EXPECT_EQ(gib_ux_modus(), 2u);
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Wasser Störungen")));
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Wasser Auswertung")));
    EXPECT_FALSE(modul->ftb_netz->isHidden());
    EXPECT_FALSE(wasser_eintraege(fenster->gib_dateimenue()).isEmpty());
    // A menu put in again without having been taken out properly would show up here as a double.
    EXPECT_EQ(doppelte(menueleiste()), 0);

    modul->oeffne_stoerungsfenster(neue_stoerung(neues_netz("N7"), "00003"), false);
    // Saving an image does not create missing folders, so the folder has to be there first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    fenster->resize(1100, 700);
    // Lets the pending resize and layout events run, so the picture shows the window at its new
    // size.
    QApplication::processEvents();
    EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_hauptfenster.png")));
}

// Covers the two things written at program end: the tree tab and the state of the toolbars.
TEST_F(WasserModulTest, BeimProgrammendeWerdenLeistenUndReiterGemerkt)
{
    modul->baue_menues();
    fenster->show();
    // One bar is hidden on purpose, so the stored text must contain a 0 for it at the end.
    modul->ftb_tools->hide();
    QApplication::processEvents();
    // Tabs 0 and 1 are stored as they are. A number that is neither, such as 5, is stored as 1.
    const struct {
        int tab;
        unsigned gemerkt;
    } faelle[] = {{1, 1u}, {0, 0u}, {99999999, 1u}, {5, 1u}};
    for (const auto& f : faelle) {
        fdock->tab = f.tab;
        // Runs once per row on the same module, so ending it must be repeatable.
        modul->beende_modul();
        EXPECT_EQ(gib_sv_wasser_baumtab().gib_wert(), f.gemerkt) << f.tab;
    }
    // The text is a chain of name and state, each closed by a semicolon, in the order network bar,
    // fault bar, tools bar.
    const QString zustand = gib_sv_wasser_toolbareingeblendet().gib_qwert();
    EXPECT_TRUE(zustand.startsWith(QStringLiteral("toolWasserBarNetz;"))) << zustand.toStdString();
    // The check above has fixed the first position at 0. A missing fault bar gives -1, and 0 < -1
    // is false, so this line also proves that the bar is present.
    EXPECT_LT(zustand.indexOf(QStringLiteral("toolWasserBarNetz;")), zustand.indexOf(QStringLiteral("toolWasserBarStoe;")));
    EXPECT_TRUE(zustand.endsWith(QStringLiteral("toolWasserBar;0;"))) << zustand.toStdString();
    // Both settings return to their defaults, because later tests in this process would otherwise
    // start with this toolbar state and tab.
    gib_sv_wasser_toolbareingeblendet().setze_wert(std::string("-1"));
    gib_sv_wasser_baumtab().setze_wert(0u);
}

// The fixture already has a module. Starting again must hand back that one and add no menus, but
// still read the staff and message lists.
TEST_F(WasserModulTest, JederStartLiestDieListenNeuUndBautKeinZweitesModul)
{
    const QDir wurzel = gib_orvesta_root();
    // The root is moved only around the start, so that the lists are read from the test sources,
    // and goes back directly afterwards.
    setze_orvesta_root(CQString(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/..")));
    // Emptied beforehand, so a text found below must come from this start and not from an earlier
    // one.
    loesche_meldungsinhalte();
    const int menues = fenster->menuBar()->actions().size();
    CUX_Wasser* gestartet = starte_wassermodul(fenster, fenster, true);
    setze_orvesta_root(CQString(wurzel.absolutePath()));
    EXPECT_EQ(gestartet, modul);
    EXPECT_EQ(gib_wasser_modul(), modul);
    // An unchanged number of menu bar entries shows that no second set of menus was built.
    EXPECT_EQ(fenster->menuBar()->actions().size(), menues);
    const QStringList gruppe1 = gib_mitarbeiterliste(1);
    EXPECT_TRUE(gruppe1.contains(QStringLiteral("Leitstelle"))) << gruppe1.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(gruppe1.contains(QStringLiteral("Bereitschaft Rohrnetz")));
    const QStringList inhalte = gib_meldungsinhalte();
    EXPECT_TRUE(inhalte.contains(QStringLiteral("Zu geringer Wasserdruck"))) << inhalte.join(QLatin1Char('|')).toStdString();
}

TEST_F(WasserModulTest, OhneHoehereBibliothekSagtDerBefehlDassErFehlt)
{
    // Has to exist before the first slot runs, as it collects title and text of the message boxes
    // that follow.
    CBoxAntworten antworten;
    modul->SlotGenericAuswertung();
    modul->SlotAutoAuswertung();
    modul->SlotFilter();
    modul->SlotNetzFilter();
    modul->SlotVorjahrNetzDaten();
    modul->SlotDVGWexport();
    // One box per command. The boxes are kept in call order, which is what the list of titles
    // below relies on.
    ASSERT_EQ(antworten.texte().size(), 6);
    for (const QString& t : antworten.texte()) EXPECT_EQ(t, gib_wasser_text_nicht_verfuegbar());
    EXPECT_EQ(antworten.titel(), (QStringList{"Auswertungen", "Automatische Auswertung", "Störungsfilter",
                                              "Netzfilter", "Netze Vorjahr", "DVGW-Export"}));
}

// Each command must stop with a single message and leave the data untouched.
TEST_F(WasserModulTest, OhneDatenbankVerweigernDieBefehleIhreArbeit)
{
    CBoxAntworten antworten;
    modul->SlotDatenabgleich();
    modul->SlotImpNetzXML();
    modul->SlotImpStoerungenXML();
    modul->SlotImpStoerungenExcel();
    modul->SlotNeuNetzDaten();
    modul->SlotNeueStoerungsDaten();
    modul->SlotNetzdatenStoerungenLoeschen();
    // Fatal, because the positions 0 to 6 are read below and at() does not allow an index outside
    // the list.
    ASSERT_EQ(antworten.texte().size(), 7);
    // The data comparison names itself in its message; the other six share one general text.
    EXPECT_EQ(antworten.texte().at(0),
              QStringLiteral("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist."));
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(antworten.texte().at(i), QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
    // The command for a new network was among those called, so an empty list shows that it really
    // stopped.
    EXPECT_TRUE(CWasserNetze::gib_netzliste().empty());
}

// The text is compared character by character, including the final semicolon, so every change to
// the built-in configuration has to be repeated here.
TEST_F(WasserModulTest, DieStoerungslisteNimmtOhneEinstellungDieEingebauteKonfiguration)
{
    EXPECT_EQ(QString(gib_wasser_standard_stoeliste()),
              QStringLiteral("0;Störungsliste;Störungsliste;Alle;99;116,110,1352,1353,115,1355;48,47::Gelockt,44;2,1,5,6;"));
}

}  // namespace
}  // namespace orvesta::test
