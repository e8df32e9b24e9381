// The sewage module object in the main window: its menus, toolbars and
// actions, the file menu's filter marks, the record windows and the action
// states that follow them, leaving and showing the sector and program end.
#include "tests/abwasser/test_aw_modul_hilfen.h"
#include "tests/support/boxantworten.h"

#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QToolBar>

#include <map>

namespace orvesta::test {
namespace {

int doppelte(const QStringList& texte) { return sektor_doppelte(texte); }

TEST_F(AWModulTest, DieAbwassermenuesStehenVorFensterUndDieSatzaktionenSindAus)
{
    const QStringList leiste = menueleiste();
    const int pos = leiste.indexOf(QStringLiteral("Abwasser Netze"));
    ASSERT_GE(pos, 0) << leiste.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(leiste.mid(pos, 3), (QStringList{"Abwasser Netze", "Abwasser Störungen", "Abwasser Auswertung"}));
    if (QAction* fenstermenue = fenster->gib_fenstermenue_eintrag())
        EXPECT_LT(fenster->menuBar()->actions().indexOf(modul->gib_menue_auswertung()->menuAction()),
                  fenster->menuBar()->actions().indexOf(fenstermenue));
    EXPECT_EQ(aw_eintraege(modul->gib_menue_netze()),
              (QStringList{"Netze Vorjahr", "Neuer Netzdatensatz", "Kopieren", "Löschen", "Löschen incl. Störungen"}));
    EXPECT_EQ(aw_eintraege(modul->gib_menue_importieren()),
              (QStringList{"Netz ZEL Format", "Störungen ZEL Format", "Störungen Excel/CSV-Format"}));
    EXPECT_EQ(aw_eintraege(modul->gib_menue_exportieren()),
              (QStringList{"Netz ZEL Tauschformat", "Störungen ZEL Tauschformat"}));
    for (EAWAktion a : {EAWAktion::netz_kopieren, EAWAktion::netz_loeschen, EAWAktion::netz_loeschen_mit_stoerungen,
                        EAWAktion::stoerung_kopieren, EAWAktion::stoerung_loeschen})
        EXPECT_FALSE(modul->gib_aktion(a)->isEnabled()) << modul->gib_aktion(a)->text().toStdString();
    EXPECT_TRUE(modul->gib_aktion(EAWAktion::neues_netz)->isEnabled());
    EXPECT_EQ(modul->gib_aktion(EAWAktion::datenabgleich)->toolTip(),
              QStringLiteral("Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"));
    EXPECT_EQ(modul->gib_toolbar_netze()->objectName(), QStringLiteral("toolAWBarNetz"));
    EXPECT_EQ(modul->gib_toolbar_stoerungen()->objectName(), QStringLiteral("toolAWBarStoe"));
    EXPECT_EQ(modul->gib_toolbar_werkzeuge(), nullptr);
    EXPECT_EQ(static_cast<int>(modul->gib_schluessel().gib_jahr()), QDate::currentDate().year());
    EXPECT_EQ(gib_ux_modus(), 4u);
}

TEST_F(AWModulTest, ZweimalZusammengebautStehtJedeAktionEinmalDa)
{
    modul->baue_menues();
    CQToolBar* werkzeuge = modul->gib_toolbar_werkzeuge();
    ASSERT_NE(werkzeuge, nullptr);
    modul->baue_menues();
    EXPECT_EQ(modul->gib_toolbar_werkzeuge(), werkzeuge);
    EXPECT_EQ(werkzeuge->objectName(), QStringLiteral("toolAWBar"));
    EXPECT_EQ(aw_eintraege(werkzeuge), (QStringList{"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich"}));
    for (QWidget* w : std::initializer_list<QWidget*>{
             modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_importieren(),
             modul->gib_menue_exportieren(), modul->gib_menue_datentransfer(), modul->gib_toolbar_stoerungen(),
             werkzeuge, fenster->gib_dateimenue()})
        EXPECT_EQ(doppelte(aw_eintraege(w)), 0) << aw_eintraege(w).join(QLatin1Char('|')).toStdString();
    const QStringList datei = aw_eintraege(fenster->gib_dateimenue());
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_EQ(datei.first(), QStringLiteral("Eigenschaften"));
    for (const char* text : {"Störungsliste", "Störungsfilter", "Netzfilter", "Datenabgleich", "Datentransfer"})
        EXPECT_TRUE(datei.contains(QString::fromUtf8(text))) << text;
}

TEST_F(AWModulTest, DieFilterhakenFolgenDenEinstellungen)
{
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
        gib_sv_abwasserfilter_filter_aktiv().setze_wert(f.aktiv);
        gib_sv_abwasserfilter_auswahlart().setze_wert(f.art);
        gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().setze_wert(f.netzfilter);
        modul->baue_dateimenue();
        EXPECT_EQ(modul->gib_aktion(EAWAktion::stoerungsfilter)->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->gib_aktion(EAWAktion::netzfilter)->isChecked(), f.netzfilter_an) << f.art;
        // The status slots set the same marks after a toggle.
        modul->gib_aktion(EAWAktion::stoerungsfilter)->toggle();
        modul->gib_aktion(EAWAktion::netzfilter)->toggle();
        modul->SlotFilterStatus();
        modul->SlotNetzFilterStatus();
        EXPECT_EQ(modul->gib_aktion(EAWAktion::stoerungsfilter)->isChecked(), f.stoerungsfilter_an) << f.art;
        EXPECT_EQ(modul->gib_aktion(EAWAktion::netzfilter)->isChecked(), f.netzfilter_an) << f.art;
    }
    gib_sv_abwasserfilter_auswahlart().setze_wert(0);
    gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().setze_wert(E_NEIN);
}

TEST_F(AWModulTest, DasAktiveFensterBestimmtDieSatzaktionenUndDenReiter)
{
    CAWNetz* netz = neues_netz("N1");
    CAWStoerung* stoerung = neue_stoerung(netz, "00001");
    auto an = [this](EAWAktion a) { return modul->gib_aktion(a)->isEnabled(); };

    modul->zeige_stoerung(stoerung, false);
    EXPECT_TRUE(an(EAWAktion::stoerung_kopieren));
    EXPECT_TRUE(an(EAWAktion::stoerung_loeschen));
    EXPECT_FALSE(an(EAWAktion::netz_kopieren));
    EXPECT_FALSE(an(EAWAktion::netz_loeschen_mit_stoerungen));
    EXPECT_EQ(fdock->tab, 1);
    ASSERT_FALSE(fdock->gewaehlte_stoerungen.empty());
    EXPECT_EQ(fdock->gewaehlte_stoerungen.back(), stoerung);

    modul->zeige_netz(netz, false);
    EXPECT_FALSE(an(EAWAktion::stoerung_kopieren));
    EXPECT_TRUE(an(EAWAktion::netz_kopieren));
    EXPECT_TRUE(an(EAWAktion::netz_loeschen));
    EXPECT_TRUE(an(EAWAktion::netz_loeschen_mit_stoerungen));
    EXPECT_EQ(fdock->tab, 0);
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
    EXPECT_EQ(modul->gib_aktive_stoerung(), nullptr);

    // Another widget leaves all five off.
    auto* fremd = new QWidget;
    QMdiSubWindow* sub = modul->gib_mdi_bereich()->addSubWindow(fremd);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    modul->gib_mdi_bereich()->setActiveSubWindow(sub);
    modul->setze_aktionen_fuer_fenster(fremd);
    for (EAWAktion a : {EAWAktion::netz_kopieren, EAWAktion::netz_loeschen, EAWAktion::netz_loeschen_mit_stoerungen,
                        EAWAktion::stoerung_kopieren, EAWAktion::stoerung_loeschen})
        EXPECT_FALSE(an(a));
    EXPECT_EQ(modul->gib_aktives_netz(), nullptr);
}

TEST_F(AWModulTest, EinOffenerSatzWirdFokussiertEinGleicherSchluesselBekommtEinZweitesFenster)
{
    CAWNetz* netz = neues_netz("N1");
    CAWStoerung* erste = neue_stoerung(netz, "00001");
    modul->zeige_stoerung(erste, true);
    modul->zeige_stoerung(erste, false);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 1u);
    auto* formular = dynamic_cast<CTestAWFormular*>(modul->gib_fensterwidgets().front());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);
    EXPECT_EQ(formular->objectName(), QStringLiteral("CStoerungsfenster"));

    // Equal key and number, another object.
    auto* zweite = new CAWStoerung(*erste);
    CAWStoerung::fuege_stoerung_an(zweite);
    modul->zeige_stoerung(zweite, false);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 2u);
    EXPECT_TRUE(modul->aktiviere_offenes_fenster(erste));
    EXPECT_EQ(modul->gib_aktive_stoerung(), erste);
    EXPECT_EQ(formular->uebernommen, 1);
    EXPECT_FALSE(modul->aktiviere_offenes_fenster(netz));

    modul->zeige_netz(netz, false);
    EXPECT_EQ(modul->gib_fensterwidgets().back()->objectName(), QStringLiteral("CNetzfenster"));
    EXPECT_EQ(fdock->gewaehlte_netze.back(), netz);
}

TEST_F(AWModulTest, ErfassungsfensterWerdenMitIhremBearbeitungsstandGezaehlt)
{
    int nf = -1, nb = -1, sf = -1, sb = -1;
    zaehle_erfassungsfenster(nf, nb, sf, sb);
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({0, 0, 0, 0}));

    CAWNetz* netz = neues_netz("N1");
    CAWStoerung* lesend = neue_stoerung(netz, "00001");
    CAWStoerung* schreibend = neue_stoerung(netz, "00002");
    schreibend->setze_schreibschutz(false);
    modul->zeige_netz(netz, false);
    modul->zeige_stoerung(lesend, false);
    modul->zeige_stoerung(schreibend, false);
    zaehle_erfassungsfenster(nf, nb, sf, sb);
    EXPECT_EQ(std::vector<int>({nf, nb, sf, sb}), std::vector<int>({1, 0, 2, 1}));
}

TEST_F(AWModulTest, VerlassenVerstecktDenSektorAnzeigenZeigtIhnWieder)
{
    modul->baue_menues();
    fenster->show();
    modul->verlasse_modul();
    EXPECT_FALSE(menueleiste().contains(QStringLiteral("Abwasser Netze")));
    EXPECT_TRUE(fenster->gib_dateimenue()->actions().isEmpty());
    EXPECT_TRUE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_TRUE(modul->gib_dock()->isHidden());
    setze_ux_modus(1);
    modul->zeige_modul();
    EXPECT_EQ(gib_ux_modus(), 4u);
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Abwasser Störungen")));
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Abwasser Auswertung")));
    EXPECT_FALSE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_FALSE(aw_eintraege(fenster->gib_dateimenue()).isEmpty());

    modul->zeige_stoerung(neue_stoerung(neues_netz("N7"), "00003"), false);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    fenster->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/abwasser_hauptfenster.png")));
}

TEST_F(AWModulTest, BeimProgrammendeWerdenWerkzeugleistenUndReiterGemerkt)
{
    modul->baue_menues();
    fenster->show();
    modul->gib_toolbar_werkzeuge()->hide();
    QApplication::processEvents();
    fdock->tab = 5;
    modul->beende_modul();
    const QString zustand = gib_sv_abwasser_toolbareingeblendet().gib_qwert();
    EXPECT_TRUE(zustand.startsWith(QStringLiteral("toolAWBarNetz;"))) << zustand.toStdString();
    EXPECT_TRUE(zustand.contains(QStringLiteral("toolAWBarStoe;"))) << zustand.toStdString();
    EXPECT_TRUE(zustand.endsWith(QStringLiteral("toolAWBar;0;"))) << zustand.toStdString();
    EXPECT_EQ(gib_sv_abwasser_baumtab().gib_wert(), 1u);
    fdock->tab = 0;
    modul->beende_modul();
    EXPECT_EQ(gib_sv_abwasser_baumtab().gib_wert(), 0u);
    gib_sv_abwasser_toolbareingeblendet().setze_wert(std::string("-1"));
}

TEST_F(AWModulTest, OhneHoehereBibliothekSagtDerBefehlDassErFehlt)
{
    CBoxAntworten antworten;
    modul->SlotGenericAuswertung();
    modul->SlotAutoAuswertung();
    modul->SlotFilter();
    modul->SlotNetzFilter();
    modul->SlotVorjahrNetzDaten();
    EXPECT_EQ(antworten.texte().size(), 5);
    for (const QString& t : antworten.texte()) EXPECT_EQ(t, gib_aw_text_nicht_verfuegbar());
    EXPECT_EQ(antworten.titel().value(0), QStringLiteral("Auswertungen"));
    EXPECT_EQ(antworten.titel().value(4), QStringLiteral("Netze Vorjahr"));
}

TEST_F(AWModulTest, OhneDatenbankVerweigernDatenabgleichUndImporte)
{
    CBoxAntworten antworten;
    modul->SlotDatenabgleich();
    modul->SlotImpNetzXML();
    modul->SlotImpStoerungenExcel();
    modul->SlotNeuNetzDaten();
    ASSERT_EQ(antworten.texte().size(), 4);
    EXPECT_EQ(antworten.texte().at(0),
              QStringLiteral("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist."));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(antworten.texte().at(i), QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
}

}  // namespace
}  // namespace orvesta::test
