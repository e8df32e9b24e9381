// The district-heating module object in the main window: its menus,
// toolbars and actions, the file menu's filter marks, the record windows and
// the action states that follow them, leaving and activating the sector and
// program end.
#include "tests/fernwaerme/test_fw_modul_hilfen.h"
#include "tests/support/boxantworten.h"

#include "fernwaerme/fw_registrierung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "users/rechte/cmitarbeiter.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QToolBar>

#include <map>

namespace orvesta::test {
namespace {

// One module object is driven inside a main window, and the cases read back menu texts, action
// states, open windows and stored settings. Opening a record activates its window, and the active
// widget then decides which record actions are enabled, which record is current and which tab the
// dock shows. The dock is a test double that notes the tab and the selected records, and the
// record windows are test forms. Menus may be built repeatedly, but the tools bar exists only
// after baue_menues has run. Settings are global, so cases overwrite what would disturb the next
// one.
int doppelte(const QStringList& texte) { return sektor_doppelte(texte); }

TEST_F(FWModulTest, DieFernwaermemenuesStehenVorFensterUndDieSatzaktionenSindAus)
{
    const QStringList leiste = menueleiste();
    const int pos = leiste.indexOf(QStringLiteral("Fernwärme Netze"));
    ASSERT_GE(pos, 0) << leiste.join(QLatin1Char('|')).toStdString();
    // Taking three entries from the first one on checks both their order and that no other menu
    // stands between them.
    EXPECT_EQ(leiste.mid(pos, 3), (QStringList{"Fernwärme Netze", "Fernwärme Störungen", "Fernwärme Auswertung"}));
    // Only the last of the three menus is compared: they stand side by side, so if it comes before
    // the window menu, the other two do as well.
    if (QAction* fenstermenue = fenster->gib_fenstermenue_eintrag()) {
        EXPECT_LT(fenster->menuBar()->actions().indexOf(modul->fmb_auswertung),
                  fenster->menuBar()->actions().indexOf(fenstermenue));
    }
    EXPECT_EQ(fw_eintraege(modul->fm_netze),
              (QStringList{"Netze Vorjahr", "Neuer Netzdatensatz", "Kopieren", "Löschen", "Löschen incl. &Störungen"}));
    EXPECT_EQ(fw_eintraege(modul->fm_stoerungen), (QStringList{"Neue Störung", "Störung kopieren", "Lösche Störung"}));
    EXPECT_EQ(fw_eintraege(modul->fm_import), (QStringList{"Netz ZEL Format", "Störungen ZEL Format"}));
    EXPECT_EQ(fw_eintraege(modul->fm_export), (QStringList{"Netz ZEL Tauschformat", "Störungen ZEL Tauschformat"}));
    // No record window is open yet, so there is nothing to copy or delete, while creating a
    // network needs no selection and stays enabled.
    for (CQAction* a : {modul->fa_kopiere_netz, modul->fa_loesche_netz, modul->fa_loesche_netz_stoerungen,
                        modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(modul->fa_neues_netz->isEnabled());
    EXPECT_EQ(modul->fa_datenabgleich->toolTip(),
              QStringLiteral("Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"));
    EXPECT_EQ(modul->fa_imp_netz->toolTip(), QStringLiteral("Datenimport Netz ZEL Format"));
    EXPECT_EQ(modul->fa_auswertung->statusTip(), QStringLiteral("Fernwärme Auswertungen"));
    EXPECT_EQ(modul->fa_auswertung->parent(), modul->fm_auswertung);
    EXPECT_EQ(modul->ftb_netz->objectName(), QStringLiteral("toolFWBarNetz"));
    EXPECT_EQ(modul->ftb_stoerung->objectName(), QStringLiteral("toolFWBarStoe"));
    EXPECT_EQ(fw_eintraege(modul->ftb_netz), (QStringList{"Neuer Netzdatensatz", "Kopieren", "Löschen"}));
    // The start alone does not create the tools bar; the first call of baue_menues does, so code
    // that uses it earlier has to expect null.
    EXPECT_EQ(modul->ftb_tools, nullptr);
    EXPECT_EQ(modul->gib_schluessel().gib_jahr(), static_cast<unsigned>(QDate::currentDate().year()));
    EXPECT_EQ(gib_ux_modus(), 3u);
    EXPECT_EQ(CUX_FW::gib_instanz(), modul);
    // Without user administration there is no administration object.
    EXPECT_EQ(modul->gib_verwaltung(), nullptr);
}

TEST_F(FWModulTest, ZweimalZusammengebautStehtJedeAktionEinmalDa)
{
    // The first call creates the tools bar and the second has to reuse it. A new bar or actions
    // added again would show as a changed pointer or as doubled entries.
    modul->baue_menues();
    CQToolBar* werkzeuge = modul->ftb_tools;
    ASSERT_NE(werkzeuge, nullptr);
    modul->baue_menues();
    EXPECT_EQ(modul->ftb_tools, werkzeuge);
    EXPECT_EQ(werkzeuge->objectName(), QStringLiteral("toolFWBar"));
    EXPECT_EQ(werkzeuge->windowTitle(), QStringLiteral("Fernwärme-Tools"));
    EXPECT_EQ(fw_eintraege(werkzeuge), (QStringList{"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich"}));
    for (QWidget* w : std::initializer_list<QWidget*>{modul->fm_netze, modul->fm_stoerungen, modul->fm_import,
                                                      modul->fm_export, modul->fm_datentransfer, modul->ftb_stoerung,
                                                      werkzeuge, fenster->gib_dateimenue()})
        EXPECT_EQ(doppelte(fw_eintraege(w)), 0) << fw_eintraege(w).join(QLatin1Char('|')).toStdString();
    const QStringList datei = fw_eintraege(fenster->gib_dateimenue());
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_EQ(datei.first(), QStringLiteral("Eigenschaften"));
    for (const char* text : {"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich", "Datentransfer"})
        EXPECT_TRUE(datei.contains(QString::fromUtf8(text))) << text;
}

TEST_F(FWModulTest, DieFilterhakenFolgenDenEinstellungen)
{
    // The fault filter mark needs an active filter and a selection kind other than 0: active with
    // 0 is off, inactive with 2 is off, active with 2 is on. The network filter mark follows its
    // own setting alone.
    const struct {
        EBool aktiv;
        unsigned art;
        EBool netzfilter;
        bool stoerungsfilter_an, netzfilter_an;
    } faelle[] = {
        {E_JA, 0, E_NEIN, false, false},
        {E_JA, 1, E_JA, true, true},
        {E_NEIN, 2, E_NEIN, false, false},
        {E_JA, 2, E_NEIN, true, false},
    };
    for (const auto& f : faelle) {
        gib_sv_fernwaermefilter_filter_aktiv().setze_wert(f.aktiv);
        gib_sv_fernwaermefilter_auswahlart().setze_wert(f.art);
        gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv().setze_wert(f.netzfilter);
        // Filling the file menu is what carries the settings over to the check marks; changing a
        // setting does not do it here.
        modul->fuelle_dateimenue();
        EXPECT_EQ(modul->fa_filter->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->fa_netzfilter->isChecked(), f.netzfilter_an) << f.art;
        // The status slots set the same marks after a toggle.
        modul->fa_filter->toggle();
        modul->fa_netzfilter->toggle();
        // Both marks were just toggled to the wrong state, so they match the table again only if
        // the slots read the settings anew instead of keeping what the click left.
        modul->SlotFilterStatus();
        modul->SlotNetzFilterStatus();
        EXPECT_EQ(modul->fa_filter->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->fa_netzfilter->isChecked(), f.netzfilter_an) << f.art;
    }
    // Selection kind 0 is enough to switch the fault filter off, although the filter itself stays
    // active after the last row.
    gib_sv_fernwaermefilter_auswahlart().setze_wert(0);
    gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv().setze_wert(E_NEIN);
}

TEST_F(FWModulTest, DasAktiveFensterBestimmtDieSatzaktionenUndDenReiter)
{
    CFWNetz* netz = neues_netz("N1");
    CFWStoerung* stoerung = neue_stoerung(netz, "00001");

    // The second argument marks a newly created record and ends up in the form's neu flag; false
    // opens an existing one.
    modul->oeffne_stoerung(stoerung, false);
    EXPECT_TRUE(modul->fa_kopiere_stoerung->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_stoerung->isEnabled());
    EXPECT_FALSE(modul->fa_kopiere_netz->isEnabled());
    EXPECT_FALSE(modul->fa_loesche_netz_stoerungen->isEnabled());
    // Tab 1 of the dock belongs to the faults and tab 0 to the networks, and the opened record is
    // selected there too.
    EXPECT_EQ(fdock->tab, 1);
    ASSERT_FALSE(fdock->gewaehlte_stoerungen.empty());
    EXPECT_EQ(fdock->gewaehlte_stoerungen.back(), stoerung);
    // The return value is true only for a fault window. A network window gives false although its
    // three actions are enabled, so false does not mean that everything is off.
    EXPECT_TRUE(modul->setze_aktionen(modul->gib_aktives_fensterwidget()));

    modul->oeffne_netz(netz, false);
    EXPECT_FALSE(modul->fa_kopiere_stoerung->isEnabled());
    EXPECT_TRUE(modul->fa_kopiere_netz->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_netz->isEnabled());
    EXPECT_TRUE(modul->fa_loesche_netz_stoerungen->isEnabled());
    EXPECT_EQ(fdock->tab, 0);
    EXPECT_EQ(modul->gib_aktuelles_netz(), netz);
    // The fault window is still open behind the network window, but only the active window counts,
    // so there is no current fault.
    EXPECT_EQ(modul->gib_aktuelle_stoerung(), nullptr);
    EXPECT_FALSE(modul->setze_aktionen(modul->gib_aktives_fensterwidget()));

    // Another widget leaves all five off.
    auto* fremd = new QWidget;
    // The sub-window takes over the widget, and with WA_DeleteOnClose closing it deletes both, so
    // the test does not delete them itself.
    QMdiSubWindow* sub = modul->gib_mdi_bereich()->addSubWindow(fremd);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    modul->gib_mdi_bereich()->setActiveSubWindow(sub);
    // False is also the answer for a network window, which is why the five actions are checked one
    // by one afterwards.
    EXPECT_FALSE(modul->setze_aktionen(fremd));
    for (CQAction* a : {modul->fa_kopiere_netz, modul->fa_loesche_netz, modul->fa_loesche_netz_stoerungen,
                        modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(modul->gib_aktuelles_netz(), nullptr);
    // Creating a fault does not depend on the active window, so this action stays enabled.
    EXPECT_TRUE(modul->fa_neue_stoerung->isEnabled());
}

TEST_F(FWModulTest, EinOffenerSatzWirdFokussiertUndNichtZweimalGeoeffnet)
{
    CFWNetz* netz = neues_netz("N1");
    CFWStoerung* erste = neue_stoerung(netz, "00001");
    modul->oeffne_stoerung(erste, true);
    // The second opening asks with false, yet the form still has neu set below: the existing
    // window is brought forward and keeps the state of its first opening.
    modul->oeffne_stoerung(erste, false);
    ASSERT_EQ(modul->gib_fensterwidgets().size(), 1u);
    auto* formular = dynamic_cast<CTestFWFormular*>(modul->gib_fensterwidgets().front());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);
    EXPECT_EQ(formular->objectName(), QStringLiteral("CStoerungsfenster"));

    // Equal key and number, another object: a window of its own.
    CFWStoerung* zweite = neue_stoerung(netz, "00001");
    // Open windows are matched by the record object and not by key and number, so this twin of
    // "00001" gets a second window.
    modul->oeffne_stoerung(zweite, false);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 2u);
    EXPECT_TRUE(modul->zeige_offenes_fenster(erste));
    EXPECT_EQ(modul->gib_aktuelle_stoerung(), erste);
    // The counter stands at one although the record was opened twice and has now been brought
    // forward again.
    EXPECT_EQ(formular->uebernommen, 1);
    // A record without a window gives false and none is opened for it; the total of three below is
    // made up of two faults and the network opened afterwards.
    EXPECT_FALSE(modul->zeige_offenes_fenster(netz));

    modul->oeffne_netz(netz, false);
    modul->oeffne_netz(netz, false);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 3u);
    EXPECT_EQ(modul->gib_fensterwidgets().back()->objectName(), QStringLiteral("CNetzfenster"));
    // The tree selects the network both times.
    ASSERT_GE(fdock->gewaehlte_netze.size(), 2u);
    EXPECT_EQ(fdock->gewaehlte_netze.back(), netz);
}

TEST_F(FWModulTest, ErfassungsfensterWerdenMitIhremBearbeitungsstandGezaehlt)
{
    // Starting at -1 shows that the function really writes zeros when nothing is open.
    int nf = -1, nb = -1, sf = -1, sb = -1;
    zaehle_offene_fenster(&nf, &nb, &sf, &sb);
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({0, 0, 0, 0}));

    CFWNetz* netz = neues_netz("N1");
    CFWStoerung* lesend = neue_stoerung(netz, "00001");
    CFWStoerung* schreibend = neue_stoerung(netz, "00002");
    // Taking the release away makes the window of this record count as being edited, while the
    // other fault keeps its release and counts only as open.
    schreibend->setze_freigabe(false);
    modul->oeffne_netz(netz, false);
    modul->oeffne_stoerung(lesend, false);
    modul->oeffne_stoerung(schreibend, false);
    zaehle_offene_fenster(&nf, &nb, &sf, &sb);
    // The order is network windows, those being edited, fault windows, those being edited: one
    // network read only, and two faults of which "00002" is edited.
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({1, 0, 2, 1}));
}

TEST_F(FWModulTest, SchliessenVerstecktDenSektorAktivierenZeigtIhnWieder)
{
    // Without this call the file menu and the tools bar would not be built, and the check that
    // closing empties the menu would prove little.
    modul->baue_menues();
    fenster->show();
    // The pointer is kept to compare it after closing. Clearing a QMenu deletes actions that the
    // menu itself owns, so the filter action has to belong to another object.
    CQAction* filter = modul->fa_filter;
    modul->schliesse_modul();
    EXPECT_FALSE(menueleiste().contains(QStringLiteral("Fernwärme Netze")));
    EXPECT_TRUE(fenster->gib_dateimenue()->actions().isEmpty());
    // Emptying the file menu deleted none of its district-heating actions.
    EXPECT_EQ(modul->fa_filter, filter);
    EXPECT_EQ(filter->text(), QStringLiteral("Störungsfilter"));
    EXPECT_TRUE(modul->ftb_netz->isHidden());
    EXPECT_TRUE(modul->gib_dock()->isHidden());
    // The mode is set to another value first, so that the 3 read below can only come from the
    // activation.
    setze_ux_modus(1);
    modul->aktiviere_modul();
    EXPECT_EQ(gib_ux_modus(), 3u);
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Fernwärme Störungen")));
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Fernwärme Auswertung")));
    EXPECT_FALSE(modul->ftb_netz->isHidden());
    EXPECT_FALSE(fw_eintraege(fenster->gib_dateimenue()).isEmpty());
    // Showing the sector again must put back the existing menus and not add a second set.
    EXPECT_EQ(doppelte(menueleiste()), 0);

    modul->oeffne_stoerung(neue_stoerung(neues_netz("N7"), "00003"), false);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    fenster->resize(1100, 700);
    // The resize and the layout reach the window through events, so they are processed before the
    // picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_hauptfenster.png")));
}

TEST_F(FWModulTest, BeimProgrammendeWerdenWerkzeugleistenUndReiterGemerkt)
{
    modul->baue_menues();
    fenster->show();
    // One hidden bar gives the stored state a 0 that can be told from the visible bars.
    modul->ftb_tools->hide();
    QApplication::processEvents();
    // Tab 5 is stored as 1 while tab 0 is stored as 0, so the setting does not simply repeat the
    // dock's number.
    fdock->tab = 5;
    modul->programmende();
    const QString zustand = gib_sv_fernwaerme_toolbareingeblendet().gib_qwert();
    // The state is a chain of bar name and visibility flag, each closed by a semicolon. The
    // semicolon belongs in the search: "toolFWBar" is also the beginning of the two other names,
    // whereas "toolFWBar;" fits the tools bar alone.
    EXPECT_TRUE(zustand.startsWith(QStringLiteral("toolFWBarNetz;"))) << zustand.toStdString();
    EXPECT_LT(zustand.indexOf(QStringLiteral("toolFWBarNetz;")), zustand.indexOf(QStringLiteral("toolFWBarStoe;")));
    EXPECT_TRUE(zustand.endsWith(QStringLiteral("toolFWBar;0;"))) << zustand.toStdString();
    EXPECT_EQ(gib_sv_fernwaerme_baumtab().gib_wert(), 1u);

    // The stored state comes back after a load: the hidden tools bar stays hidden.
    modul->ftb_tools->show();
    // The bar was shown by hand just before, so it can be hidden here only if the update applies
    // the stored 0.
    modul->aktualisiere_fenster();
    EXPECT_TRUE(modul->ftb_tools->isHidden());

    fdock->tab = 0;
    modul->programmende();
    EXPECT_EQ(gib_sv_fernwaerme_baumtab().gib_wert(), 0u);
    // The stored bar states are overwritten because the setting is global, and the hidden tools
    // bar would otherwise carry over into later cases.
    gib_sv_fernwaerme_toolbareingeblendet().setze_wert(std::string("-1"));
}

TEST_F(FWModulTest, JederStartLiestDieListenNeuUndBautKeinZweitesModul)
{
    // The shipped lists of the source tree's support folder.
    const QDir wurzel = gib_orvesta_root();
    // The lists are looked up below the root folder, so the root is set to the parent of the
    // support folder and not to that folder itself.
    setze_orvesta_root(CQString(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/..")));
    // The contents are emptied first, so that what is found later was read by this start and not
    // left by an earlier one.
    loesche_meldungsinhalte();
    const int menues = fenster->menuBar()->actions().size();
    CUX_FW* gestartet = starte_fernwaerme_modul(fenster, fenster, true);
    // The old root comes back directly after the start; the lists are in memory by then and the
    // checks below no longer need the folder.
    setze_orvesta_root(CQString(wurzel.absolutePath()));
    // The start returns the module that already exists, and the unchanged menu count shows that it
    // added no menus of its own.
    EXPECT_EQ(gestartet, modul);
    EXPECT_EQ(fenster->menuBar()->actions().size(), menues);
    // The shipped lists: group 0 stands in every group, sorted.
    const QStringList gruppe1 = gib_mitarbeiterliste(1);
    EXPECT_TRUE(gruppe1.contains(QStringLiteral("Leitstelle"))) << gruppe1.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(gruppe1.contains(QStringLiteral("Bereitschaft Netz")));
    EXPECT_TRUE(gib_mitarbeiterliste(5).contains(QStringLiteral("Leitstelle")));
    const QStringList inhalte = gib_meldungsinhalte();
    EXPECT_TRUE(inhalte.contains(QStringLiteral("Keine Wärme"))) << inhalte.join(QLatin1Char('|')).toStdString();
    QStringList sortiert = inhalte;
    // A sorted copy equals the list only if the list was already sorted when it was handed out.
    sortiert.sort();
    EXPECT_EQ(inhalte, sortiert);
}

TEST_F(FWModulTest, OhneHoehereBibliothekSagtDerBefehlDassErFehlt)
{
    CBoxAntworten antworten;
    modul->SlotGenericAuswertung();
    modul->SlotAutoAuswertung();
    modul->SlotFilter();
    modul->SlotNetzFilter();
    modul->SlotVorjahrNetzDaten();
    // Five commands give five boxes, so no command stays silent and none asks twice.
    ASSERT_EQ(antworten.texte().size(), 5);
    for (const QString& t : antworten.texte()) EXPECT_EQ(t, gib_fw_text_nicht_verfuegbar());
    // The text is the same for all five commands, so only the title tells which one was called.
    // The index follows the order of the calls: 0 is the generic evaluation and 4 the networks of
    // the previous year.
    EXPECT_EQ(antworten.titel().value(0), QStringLiteral("Auswertungen"));
    EXPECT_EQ(antworten.titel().value(4), QStringLiteral("Netze Vorjahr"));
}

TEST_F(FWModulTest, OhneDatenbankVerweigernDieBefehleIhreArbeit)
{
    CBoxAntworten antworten;
    modul->SlotDatenabgleich();
    modul->SlotImpNetzXML();
    modul->SlotImpStoerungenXML();
    modul->SlotNeuNetzDaten();
    modul->SlotNeueStoerungsDaten();
    modul->SlotNetzdatenStoerungenLoeschen();
    // The check has to stop the case on a wrong number, because at() below must not be called with
    // an index beyond the list.
    ASSERT_EQ(antworten.texte().size(), 6);
    EXPECT_EQ(antworten.texte().at(0),
              QStringLiteral("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist."));
    // Only the first command names itself in its text; the five that follow share the general one.
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(antworten.texte().at(i), QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
    // The refusal comes before any record is made: the command for a new network leaves no empty
    // network behind in the collection.
    EXPECT_EQ(CFWNetze::anzahl(), 0u);
}

}  // namespace
}  // namespace orvesta::test
