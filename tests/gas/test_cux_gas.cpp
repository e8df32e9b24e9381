// The gas module object in the main window: its menus and toolbars, the
// sector close and activation, the record windows, deleting records and the
// fault commands' storage steps.
#include "tests/gas/gas_modul_testhilfen.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>
#include <QToolBar>

#include <map>

namespace orvesta::test {
namespace {

// Counts how many different texts occur more than once. A text is counted at the moment its tally
// reaches 2 and not again after that, so "a", "a", "a", "b" gives 1, and a list without repeats
// gives 0.
int doppelte(const QStringList& texte)
{
    std::map<QString, int> anzahl;
    int doppelt = 0;
    for (const QString& t : texte)
        if (++anzahl[t] == 2) ++doppelt;
    return doppelt;
}

// Creates the net through CGasNetze, which keeps it in its own collection; the deletion tests see
// it in gib_anzahl(). The key has pressure level 1 and a fixed operator, so nets of one test
// differ by number and year alone.
CGasNetz* neues_netz(const char* nummer, int jahr = 2024)
{
    return CGasNetze::neuesNetz(CGasSchluessel(1, CQString("9870001"), CQString(nummer), jahr));
}

// Without a net the fault becomes a report: its key gets pressure level 99 and the report text in
// place of a net number. The key and the pointer to the net are set separately, as the one does
// not bring the other along. The new object goes into the list of loaded faults, and the tests do
// not delete it themselves.
CGasStoerung* neue_stoerung(CGasNetz* netz, const char* nummer)
{
    auto* s = new CGasStoerung(netz ? netz->gib_schluessel() : CGasSchluessel(99, CQString("9870001"), gib_text_meldung(), 2024));
    s->setze_nummer(CQString(nummer));
    s->setze_netz(netz);
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    return s;
}

// Compares addresses and does not look into the object, so a test can also ask with the pointer of
// a fault that has been deleted in the meantime.
bool ist_geladen(const CGasStoerung* s)
{
    const auto& alle = CGasStoerung::geladene_stoerungen();
    return std::find(alle.begin(), alle.end(), s) != alle.end();
}

}  // namespace

TEST_F(GasModulTest, DieGasmenuesStehenInFesterFolgeVorFenster)
{
    const QStringList leiste = menueleiste();
    const int pos = leiste.indexOf(QStringLiteral("Gas Netze"));
    ASSERT_GE(pos, 0) << leiste.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(leiste.mid(pos, 4), (QStringList{"Gas Netze", "Gas Störungen", "Odorierungen", "Gas Auswertung"}));
    // The position is checked just when the window menu has an entry in the bar; then "Gas
    // Auswertung" must stand directly before it.
    if (QAction* fenstermenue = fenster->gib_fenstermenue_eintrag())
        EXPECT_EQ(fenster->menuBar()->actions().indexOf(fenstermenue),
                  fenster->menuBar()->actions().indexOf(modul->gib_menue_auswertung()->menuAction()) + 1);
    EXPECT_EQ(eintraege(modul->gib_menue_importieren()),
              (QStringList{"Datenimport Netz ZEL Format", "Datenimport Störungen ZEL Format",
                           "Datenimport Odorierungsdatensätze ZEL Format", "Störungen Excel/CSV-Format"}));
    // A new module starts with the current year in its key.
    EXPECT_EQ(modul->gib_schluessel().gib_jahr(), QDate::currentDate().year());
}

// baue_menues() may be called again at any time, for instance after a setting has changed, so it
// must not append to what an earlier call put there.
TEST_F(GasModulTest, ZweimalZusammengebautStehtJedeAktionEinmalDa)
{
    modul->baue_menues();
    modul->baue_menues();
    // Menus and toolbars are both widgets with actions, so one loop can check them together.
    for (QWidget* w : std::initializer_list<QWidget*>{
             modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_importieren(),
             modul->gib_menue_exportieren(), modul->gib_menue_datentransfer(), modul->gib_toolbar_stoerungen(),
             modul->gib_toolbar_werkzeuge(), fenster->gib_dateimenue()})
        EXPECT_EQ(doppelte(eintraege(w)), 0) << eintraege(w).join(QLatin1Char('|')).toStdString();
    const QStringList transfer = eintraege(modul->gib_menue_datentransfer());
    EXPECT_EQ(transfer.count(QStringLiteral("BNetzA-Export")), 1);
    EXPECT_EQ(transfer.count(QStringLiteral("DVGW-Export")), 1);
    // At most one instead of exactly one, because this entry depends on the administrator right,
    // which this test does not set.
    EXPECT_LE(transfer.count(QStringLiteral("Import VU aus BNA-Excel")), 1);
    EXPECT_EQ(eintraege(modul->gib_menue_stoerungen()),
              (QStringList{"Neue Störung", "Störung kopieren", "Umbenennen", "Lösche Störung", "vorige Störung",
                           "nächste Störung", "Vorheriger Fehler", "Nächster Fehler"}));
    ASSERT_NE(modul->gib_statuslabel(), nullptr);
    // In milliseconds, so the timer ticks once a minute.
    EXPECT_EQ(modul->gib_zeitgeber()->interval(), 60000);
}

TEST_F(GasModulTest, OhneMeldungenFehlenDieMeldungslistenInMenueUndWerkzeugen)
{
    // The setting takes effect when the menus are built, hence the call to baue_menues() after
    // each change.
    gib_sv_gas_meldungen().setze_wert(E_NEIN);
    modul->baue_menues();
    EXPECT_FALSE(eintraege(fenster->gib_dateimenue()).contains(QStringLiteral("Meldungsliste aktiv")));
    EXPECT_FALSE(eintraege(modul->gib_toolbar_werkzeuge()).contains(QStringLiteral("Meldungsliste abgeschlossen")));
    // Leaving out the report lists must not take this action with it.
    ASSERT_NE(modul->gib_aktion(3), nullptr);
    // Besides checking the way back, this leaves the setting switched on for the tests that
    // follow.
    gib_sv_gas_meldungen().setze_wert(E_JA);
    modul->baue_menues();
    EXPECT_TRUE(eintraege(fenster->gib_dateimenue()).contains(QStringLiteral("Meldungsliste aktiv")));
}

TEST_F(GasModulTest, VerlassenVersteecktMenuesUndWerkzeugleistenAktivierenZeigtSie)
{
    modul->baue_menues();
    fenster->show();
    // Leaving the sector takes the gas menus out of the bar, empties the file menu and hides
    // toolbar and dock. The module object itself stays, so aktiviere_modul() can bring everything
    // back.
    modul->schliesse_modul();
    EXPECT_FALSE(menueleiste().contains(QStringLiteral("Gas Netze")));
    EXPECT_TRUE(fenster->gib_dateimenue()->actions().isEmpty());
    // isHidden() asks for the widget's own state and not for that of its window, so it tells a
    // hidden toolbar from one whose window is merely not shown.
    EXPECT_TRUE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_TRUE(modul->gib_dock()->isHidden());
    modul->aktiviere_modul();
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Gas Netze")));
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Gas Auswertung")));
    EXPECT_FALSE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_EQ(gib_app_modus(), 1u);

    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    fenster->resize(1100, 700);
    // Lets the resize and the layout take effect before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_hauptfenster.png")));
}

TEST_F(GasModulTest, SchliessenBeimProgrammendeMerktWerkzeugleistenUndReiter)
{
    modul->baue_menues();
    // Tab 2 of the dock is expected as 1 in the setting below, so the stored value is not the
    // plain tab index.
    fdock->ftab = 2;
    modul->beim_programmende();
    const QString zustand = gib_sv_gas_toolbareingeblendet().gib_qwert();
    // The stored state lists the toolbars by object name. Renaming one of them would break the
    // match with states that users have already saved.
    for (const char* name : {"toolGasBarNetz", "toolGasBarStoe", "toolGasBarOdorierung", "toolGasBar"})
        EXPECT_TRUE(zustand.contains(QLatin1String(name))) << zustand.toStdString();
    EXPECT_EQ(gib_sv_gas_baumtab().gib_wert(), 1u);
}

// Runs the module under customer number 4 and with chosen starting settings, to show which of them
// the module changes by itself. The settings are in place before the base SetUp builds the module.
class GasModulOesterreichTest : public GasModulTest {
protected:
    void SetUp() override
    {
        // Starts switched off on purpose: a later test finds it switched on, which can then only
        // come from the module.
        gib_sv_gas_schadenserfassung().setze_wert(E_NEIN);
        gib_sv_gas_meldungen().setze_wert(E_JA);
        // mit_druckstufe() is virtual and is asked in SetUp and not in a constructor, so the
        // derived fixture's answer already counts.
        gib_sv_gas_druckstufe().setze_wert(mit_druckstufe() ? E_JA : E_NEIN);
        GasModulTest::SetUp();
    }
    void TearDown() override
    {
        // The module goes first and the settings are put right afterwards, as it may have switched
        // the reports off and the tests after this one expect them on.
        GasModulTest::TearDown();
        gib_sv_gas_meldungen().setze_wert(E_JA);
        gib_sv_gas_druckstufe().setze_wert(E_JA);
    }
    unsigned kundenversion() const override { return 4; }
    virtual bool mit_druckstufe() const { return true; }
};

// Differs from its base in this one answer; the pressure level setting is then off when the module
// is built.
class GasModulOesterreichOhneDruckstufeTest : public GasModulOesterreichTest {
protected:
    bool mit_druckstufe() const override { return false; }
};

TEST_F(GasModulOesterreichTest, MitDruckstufeBleibenDieMeldungen)
{
    // SetUp had switched the reports on, and with a pressure level the module leaves them so. The
    // menu entry is there without a further call to baue_menues().
    EXPECT_EQ(gib_sv_gas_meldungen().gib_wert(), E_JA);
    EXPECT_TRUE(eintraege(fenster->gib_dateimenue()).contains(QStringLiteral("Meldungsliste aktiv")));
}

TEST_F(GasModulOesterreichOhneDruckstufeTest, OhneDruckstufeFallenDieMeldungslistenWeg)
{
    modul->baue_menues();
    // SetUp had set this to yes, so the no comes from the module, which writes the setting itself
    // and does not just leave the entries out.
    EXPECT_EQ(gib_sv_gas_meldungen().gib_wert(), E_NEIN);
    EXPECT_FALSE(eintraege(fenster->gib_dateimenue()).contains(QStringLiteral("Meldungsliste aktiv")));
    EXPECT_FALSE(eintraege(modul->gib_toolbar_werkzeuge()).contains(QStringLiteral("Meldungsliste abgeschlossen")));
}

TEST_F(GasModulOesterreichTest, OhneOdorierungUndMitSchadenserfassung)
{
    // Menu, toolbar and actions for odorisation are not created at all here instead of being
    // hidden. Code that asks the module for them has to expect a null pointer.
    EXPECT_EQ(modul->gib_menue_odorierungen(), nullptr);
    EXPECT_EQ(modul->gib_toolbar_odorierungen(), nullptr);
    EXPECT_EQ(modul->gib_aktion(10), nullptr);
    EXPECT_EQ(modul->gib_aktion(14), nullptr);
    EXPECT_FALSE(menueleiste().contains(QStringLiteral("Odorierungen")));
    EXPECT_EQ(eintraege(modul->gib_menue_exportieren()),
              (QStringList{"Datenexport Netz ZEL Tauschformat", "Datenexport Störungen ZEL Tauschformat"}));
    EXPECT_EQ(gib_sv_gas_schadenserfassung().gib_wert(), E_JA);
}

TEST_F(GasModulTest, EinOffenesNetzWirdNurFokussiert)
{
    registriere_testformulare();
    CGasNetz* netz = neues_netz("1");
    modul->zeige_netz(netz, false);
    // The second call must not open a second window for the same net; the window list below has
    // one entry.
    modul->zeige_netz(netz, false);
    const auto fenster_liste = fenster->fmdi->subWindowList();
    ASSERT_EQ(fenster_liste.size(), 1);
    EXPECT_EQ(fenster_liste.first()->widget()->objectName(), QStringLiteral("CNetzfenster"));
    ASSERT_FALSE(fdock->gewaehlte_netze.empty());
    const size_t gewaehlt = fdock->gewaehlte_netze.size();
    modul->zeige_netz(netz, false);
    // Asks for more entries instead of an exact number, because one call may select the net in the
    // tree several times.
    EXPECT_GT(fdock->gewaehlte_netze.size(), gewaehlt) << "selected in the tree again";
    EXPECT_EQ(fdock->gewaehlte_netze.back(), netz);
    EXPECT_EQ(fenster->fmdi->subWindowList().size(), 1);
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
    EXPECT_EQ(modul->gib_aktive_stoerung(), nullptr);
    // With a net in front, action 17 is usable and 21 is not. The test with an open fault checks
    // the opposite side with 23 and 18.
    EXPECT_TRUE(modul->gib_aktion(17)->isEnabled());
    EXPECT_FALSE(modul->gib_aktion(21)->isEnabled());
    EXPECT_EQ(fdock->ftab, 0);
}

TEST_F(GasModulTest, EineStoerungZumBearbeitenSchaltetNurEinmalUm)
{
    registriere_testformulare();
    CGasStoerung* s = neue_stoerung(neues_netz("1"), "4711");
    // The last argument asks for edit mode. On the second call the form is already in it, and
    // switching once more would take it out again, so the counter must stay at 1.
    modul->zeige_stoerung(s, false, true);
    modul->zeige_stoerung(s, false, true);
    auto* f = dynamic_cast<CTestGasFormular*>(fenster->fmdi->subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->umgeschaltet, 1);
    EXPECT_EQ(modul->gib_aktive_stoerung(), s);
    EXPECT_GE(f->uebernommen, 1);
    EXPECT_TRUE(modul->gib_aktion(23)->isEnabled());
    EXPECT_FALSE(modul->gib_aktion(18)->isEnabled());
    // The fault in edit mode is counted in both fault numbers, so the second is a part of the
    // first and not an addition to it.
    const SGasFormularZahlen z = zaehle_gasformulare();
    EXPECT_EQ(z.stoerungen, 1);
    EXPECT_EQ(z.stoerungen_in_bearbeitung, 1);
    EXPECT_EQ(z.netze, 0);
}

TEST_F(GasModulTest, OhneFormularSagtDasOeffnenDassEsNichtVerfuegbarIst)
{
    CDialogAntworten antworten;
    // No test forms are registered here, so there is nothing to open: a message appears and no
    // empty window is left behind.
    modul->zeige_netz(neues_netz("1"), false);
    EXPECT_TRUE(fenster->fmdi->subWindowList().isEmpty());
    EXPECT_TRUE(antworten.texte.contains(gib_text_nicht_verfuegbar()));
}

TEST_F(GasModulTest, ZeitlichesBlaetternFindetDenNaechstenUndGleicheSekundeInBeidenRichtungen)
{
    CGasModulZugriff& db = *fzugriff;
    auto mit_zeit = [](const char* nummer, const char* zeit) {
        CGasStoerung* s = neue_stoerung(nullptr, nummer);
        // With a null pointer no time is set, which gives the fault without a report time.
        if (zeit) s->setze_zeit(e_gs_v_meld_zeit, CZeitVDN(QDateTime::fromString(QLatin1String(zeit), Qt::ISODate)));
        return s;
    };
    CGasStoerung* a = mit_zeit("1", "2024-03-01T10:00:00");
    CGasStoerung* b = mit_zeit("2", "2024-03-01T10:00:00");
    CGasStoerung* c = mit_zeit("3", "2024-03-01T12:00:00");
    CGasStoerung* ohne = mit_zeit("4", nullptr);
    const auto& alle = CGasStoerung::geladene_stoerungen();
    struct SFall {
        CGasStoerung* von;
        bool vorwaerts;
        CGasStoerung* erwartet;
    };
    // Faults 1 and 2 share 10:00:00, so they are each other's neighbour, and from 1 this holds in
    // both directions. From 3 at 12:00 nothing lies ahead, and going back leads to 1, the first
    // loaded of the two at 10:00. A fault without a time has no neighbour.
    for (const SFall& f : {SFall{a, true, b}, SFall{b, true, a}, SFall{a, false, b}, SFall{c, true, nullptr},
                           SFall{c, false, a}, SFall{ohne, true, nullptr}})
        EXPECT_EQ(finde_nachbar_nach_meldezeit(f.von, f.vorwaerts, alle), f.erwartet)
            << f.von->gib_name().toStdString() << (f.vorwaerts ? " vor" : " zurück");
}

TEST_F(GasModulTest, BlaetternOhneOffeneStoerungMeldetKeineInDieserRichtung)
{
    CDialogAntworten antworten;
    modul->blaettere_stoerung(true, 1);
    modul->blaettere_stoerung(false, 1);
    // The whole list is compared, so one message per call is allowed and no more.
    EXPECT_EQ(antworten.texte,
              (QStringList{"Keine Störung in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen",
                           "Keine Störung in Rückwärtsrichtung vorhanden\nevt. in Vorwärtsrichtung versuchen"}));
}

TEST_F(GasModulTest, BaumblaetternUeberZehntausendStoerungenWirdAbgelehnt)
{
    CDialogAntworten antworten;
    // 10001 faults are one more than the ten thousand up to which browsing along the tree is meant
    // to work.
    for (int i = 0; i < 10001; ++i) neue_stoerung(nullptr, std::to_string(i).c_str());
    modul->blaettere_stoerung(true, 0);
    EXPECT_TRUE(antworten.texte.contains(
        QStringLiteral("Blättern in Störungen bei ausgeschaltetem Störungsbaum nicht möglich!")));
}

TEST_F(GasModulTest, NetzMitStoerungenOhneFreigabeBleibtGanz)
{
    CGasModulZugriff& db = *fzugriff;
    CGasNetz* netz = neues_netz("1");
    CGasStoerung* s = neue_stoerung(netz, "1");
    db.verbunden = true;
    // The second argument releases the net's faults for deletion. Without it a net that still has
    // faults must stay whole, in the database as well as in memory.
    EXPECT_FALSE(modul->loesche_netz(false, false, netz));
    EXPECT_EQ(db.netz_zeilen_geloescht, 0);
    EXPECT_EQ(CGasNetze::gib_anzahl(), 1);
    EXPECT_TRUE(ist_geladen(s));
}

TEST_F(GasModulTest, NichtLoeschbareStoerungHaeltDasNetzFest)
{
    CGasModulZugriff& db = *fzugriff;
    registriere_testformulare();
    CDialogAntworten antworten;
    CGasNetz* netz = neues_netz("1");
    CGasStoerung* s = neue_stoerung(netz, "1");
    db.verbunden = true;
    // The database refuses the fault although its deletion is released. The net must then stay
    // too, otherwise the fault would be left pointing to a net that is gone.
    db.stoerung_loeschen_fehler = CQString("gesperrt");
    EXPECT_FALSE(modul->loesche_netz(false, true, netz));
    EXPECT_TRUE(ist_geladen(s));
    EXPECT_EQ(db.netz_zeilen_geloescht, 0);
    EXPECT_EQ(CGasNetze::gib_anzahl(), 1);
    EXPECT_TRUE(fdock->entfernte_netze.empty());
}

TEST_F(GasModulTest, NichtLoeschbareNetzzeileLaesstNetzImSpeicherUndBaum)
{
    CGasModulZugriff& db = *fzugriff;
    CGasNetz* netz = neues_netz("1");
    // The id makes the net one with a row in the database, so that its deletion can be refused
    // there.
    netz->setze_id(17);
    db.verbunden = true;
    db.netz_loeschen_fehler = CQString("gesperrt");
    EXPECT_FALSE(modul->loesche_netz(false, false, netz));
    EXPECT_EQ(CGasNetze::gib_anzahl(), 1);
    // The id has to survive the refusal, since it is the link to the row that still exists.
    EXPECT_EQ(netz->gib_id(), 17);
    EXPECT_TRUE(fdock->entfernte_netze.empty());
}

TEST_F(GasModulTest, OhneDatenbankGehtDasNetzAusBaumUndSpeicher)
{
    CGasModulZugriff& db = *fzugriff;
    CGasNetz* netz = neues_netz("1");
    // The access object exists but is not connected. The net then goes from tree and memory, and
    // no row deletion is asked for.
    EXPECT_TRUE(modul->loesche_netz(false, false, netz));
    EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
    ASSERT_EQ(fdock->entfernte_netze.size(), 1u);
    // Compares the address alone; the net itself may no longer be touched at this point.
    EXPECT_EQ(fdock->entfernte_netze.front(), netz);
    EXPECT_EQ(db.netz_zeilen_geloescht, 0);
}

TEST_F(GasModulTest, GeloeschteStoerungVerlaesstDatenbankBaumUndSpeicher)
{
    CGasModulZugriff& db = *fzugriff;
    CGasStoerung* s = neue_stoerung(neues_netz("1"), "1");
    // Has to exist before the deletion to catch the line written during it.
    CLogFang log;
    EXPECT_TRUE(modul->loesche_stoerung(s));
    // Unlike with a net, the row is deleted here without the access object having been marked as
    // connected.
    EXPECT_EQ(db.stoerung_zeilen_geloescht, 1);
    EXPECT_FALSE(ist_geladen(s));
    EXPECT_EQ(fdock->entfernte_stoerungen.size(), 1u);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Störung 'Gas_2024 9870001 1 1' gelöscht")))
        << log.zeilen.join(QLatin1Char('|')).toStdString();
}

TEST_F(GasModulTest, AbgelehnteNeueStoerungWirdVerworfen)
{
    CGasModulZugriff& db = *fzugriff;
    CDialogAntworten antworten;
    db.anlegen_fehler = CQString("Schlüssel doppelt");
    auto neu = std::make_unique<CGasStoerung>(CGasSchluessel(1, CQString("9870001"), CQString("1"), 2024));
    // Ownership passes to the call, and a refusal comes back as a null pointer. The rejected fault
    // must not turn up among the loaded ones, or it would exist in memory without a row in the
    // database.
    EXPECT_EQ(modul->lege_neue_stoerung_an(std::move(neu), false), nullptr);
    EXPECT_TRUE(CGasStoerung::geladene_stoerungen().empty());
    ASSERT_FALSE(antworten.texte.isEmpty());
    EXPECT_TRUE(antworten.texte.first().startsWith(QStringLiteral("Fehler beim Erzeugen der Störung")));
}

TEST_F(GasModulTest, AngenommeneNeueStoerungIstGeladenUndImBaum)
{
    CGasModulZugriff& db = *fzugriff;
    registriere_testformulare();
    auto neu = std::make_unique<CGasStoerung>(CGasSchluessel(1, CQString("9870001"), CQString("1"), 2024));
    // After success the returned plain pointer refers to a fault kept in the loaded list, so the
    // caller must not delete it.
    CGasStoerung* s = modul->lege_neue_stoerung_an(std::move(neu), false);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ist_geladen(s));
    // There is nothing left to read for a fault just created, and its creator may write to it at
    // once.
    EXPECT_TRUE(s->ist_komplett_eingelesen());
    EXPECT_TRUE(s->hat_schreibberechtigung());
    // Exactly one entry in the tree; a second one for the same fault would fail here.
    EXPECT_EQ(fdock->eingefuegte_stoerungen, std::vector<CGasStoerung*>{s});
    EXPECT_EQ(modul->gib_aktive_stoerung(), s);
}

TEST_F(GasModulTest, KopieEinerMeldungBleibtMeldungOhneNetz)
{
    CDialogAntworten antworten;
    CGasModulZugriff& db = *fzugriff;
    registriere_testformulare();
    CGasStoerung* meldung = neue_stoerung(nullptr, "M1");
    // The chosen target is level 3, net 5, but a report does not follow it: the copy keeps level
    // 99 and the report text as its net number.
    modul->gib_schluessel() = CGasSchluessel(3, CQString("9870001"), CQString("5"), 2024);
    CGasStoerung* kopie = modul->kopiere_stoerung(meldung, CQString("M2"), false);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(kopie->gib_schluessel().gib_netznummer(), gib_text_meldung());
    EXPECT_EQ(kopie->gib_netz(), nullptr);
    EXPECT_EQ(kopie->gib_nummer(), CQString("M2"));
    EXPECT_TRUE(ist_geladen(meldung)) << "a copy keeps the original";
    // One save and one lock for the copy, with nothing written twice.
    EXPECT_EQ(db.gesichert, 1);
    EXPECT_EQ(db.gesperrt, 1);
}

TEST_F(GasModulTest, KopieUnterUnbekanntemNetzHatKeinNetzUmbenennenLoeschtDasAlte)
{
    CDialogAntworten antworten;
    CGasModulZugriff& db = *fzugriff;
    registriere_testformulare();
    CGasStoerung* alt = neue_stoerung(neues_netz("1"), "7");
    // No net in memory has this key. The copy is made all the same and simply has no net.
    modul->gib_schluessel() = CGasSchluessel(1, CQString("9870001"), CQString("kein Netz"), 2024);
    // With true at the end the copy becomes a renaming: once the new fault exists, the old one
    // goes from memory and its row from the database.
    CGasStoerung* neu = modul->kopiere_stoerung(alt, CQString("8"), true);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->gib_netz(), nullptr);
    EXPECT_FALSE(ist_geladen(alt));
    EXPECT_EQ(db.stoerung_zeilen_geloescht, 1);
}

TEST_F(GasModulTest, MeldungslisteLeertDieStatuszeileAusserhalbDesGassektors)
{
    modul->baue_menues();
    // The status text comes from a registered function, so the module needs to know nothing about
    // how it is put together.
    registriere_gas_meldungsstatus_text([] { return QStringLiteral("2 kritische Meldungen überfällig"); });
    // Mode 1 is the one aktiviere_modul() sets for the gas sector; in mode 0 the same slot has to
    // clear the label, although the function would still supply a text.
    setze_app_modus(1);
    modul->SlotAktualisiereMeldungsliste();
    EXPECT_EQ(modul->gib_statuslabel()->text(), QStringLiteral("2 kritische Meldungen überfällig"));
    setze_app_modus(0);
    modul->SlotAktualisiereMeldungsliste();
    EXPECT_TRUE(modul->gib_statuslabel()->text().isEmpty());
    // The registration is global and would otherwise carry this text into later tests.
    registriere_gas_meldungsstatus_text(std::function<QString()>());
}

TEST_F(GasModulTest, StoerungsfilterGiltNurMitAuswahlart)
{
    gib_sv_gasfilter_filter_aktiv().setze_wert(E_JA);
    // An active filter with selection kind 0 selects nothing in particular, so the button must not
    // look pressed. With kind 2 and the same active flag it does.
    gib_sv_gasfilter_auswahlart().setze_wert(0u);
    modul->SlotFilterStatus();
    EXPECT_FALSE(modul->gib_aktion(5)->isChecked());
    gib_sv_gasfilter_auswahlart().setze_wert(2u);
    modul->SlotFilterStatus();
    EXPECT_TRUE(modul->gib_aktion(5)->isChecked());
    // Both settings are global and are put back so that later tests see their faults unfiltered.
    gib_sv_gasfilter_filter_aktiv().setze_wert(E_NEIN);
    gib_sv_gasfilter_auswahlart().setze_wert(0u);
}

}  // namespace orvesta::test

namespace orvesta::test {

// A new-fault dialog that only counts its calls while it lives.
struct CDialogZaehler {
    CDialogZaehler()
    {
        // The function holds a pointer to this object and returns a default result, so no fault
        // comes out of a call.
        registriere_gas_neue_stoerung_dialog([this](QWidget*, int, CGasSchluessel&, CGasStoerung*) {
            ++aufrufe;
            return SGasNeueStoerungErgebnis{};
        });
    }
    // Registers an empty function before the object goes; a later call would otherwise reach
    // through a dangling pointer.
    ~CDialogZaehler() { registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog()); }
    int aufrufe = 0;
};

// The delete command refuses without an open fault, without the right, in
// edit mode and on "Nein"; the fault and its form stay.
TEST_F(GasModulTest, LoeschbefehlVerweigertUndLaesstDieStoerung)
{
    fzugriff->verbunden = true;
    registriere_testformulare();
    struct SFall {
        const char* name;
        bool oeffnen;
        bool recht;
        bool bearbeitung;
        const char* antwort;
        const char* text;
    };
    // The rows follow the order of the checks: each one passes what stopped the rows before it and
    // is held up by the next condition. The last meets them all and reaches the question, which is
    // answered with "Nein".
    const SFall faelle[] = {
        {"ohne Fenster", false, true, false, "", "Es ist keine Störung geöffnet"},
        {"ohne Recht", true, false, false, "", "Keine Rechte zum Löschen der Störung !"},
        {"in Bearbeitung", true, true, true, "",
         "Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"},
        {"Nein", true, true, false, "Nein", "Störung endgültig löschen?"},
    };
    for (const SFall& f : faelle) {
        // The case name serves as the net number, because the faults of earlier rows stay loaded
        // and their keys must not collide.
        CGasStoerung* s = neue_stoerung(neues_netz(f.name), "1");
        s->setze_schreibrecht(f.recht);
        // Lifting the write protection is what puts the fault into edit mode for this test.
        if (f.bearbeitung) s->setze_schreibschutz(false);
        if (f.oeffnen) modul->zeige_stoerung(s, false, false);
        // Created after the window is opened and anew for each row, so it holds the texts of the
        // delete command alone.
        CDialogAntworten antworten;
        if (*f.antwort) antworten.antworte(QString::fromUtf8(f.antwort));
        modul->SlotStoerungsdatenLoeschen();
        EXPECT_TRUE(antworten.texte.contains(QString::fromUtf8(f.text))) << f.name;
        EXPECT_TRUE(ist_geladen(s)) << f.name;
        EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0) << f.name;
        // An open form left over from one row would be the active fault in the next. Closing
        // leaves deletions waiting in the event queue, and the next line carries them out at once,
        // since no event loop runs here.
        modul->schliesse_alle_fenster();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GasModulTest, LoeschbefehlNachJaEntferntStoerungUndFenster)
{
    fzugriff->verbunden = true;
    registriere_testformulare();
    CGasStoerung* s = neue_stoerung(neues_netz("1"), "1");
    modul->zeige_stoerung(s, false, false);
    CDialogAntworten antworten;
    antworten.antworte(QStringLiteral("Ja"));
    modul->SlotStoerungsdatenLoeschen();
    // The window goes by deferred deletion, so the events have to be sent before the window list
    // can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ist_geladen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 1);
    EXPECT_TRUE(fenster->fmdi->subWindowList().isEmpty());
}

// A database access that exists but is not connected makes the four commands return silently: no
// dialog, no message, no deletion.
TEST_F(GasModulTest, OhneVerbindungTunDieStoerungsbefehleNichts)
{
    registriere_testformulare();
    CGasStoerung* s = neue_stoerung(neues_netz("1"), "1");
    modul->zeige_stoerung(s, false, false);
    CDialogZaehler dialoge;
    CDialogAntworten antworten;
    modul->SlotNeueStoerungsDaten();
    modul->SlotStoerungUmbenennen();
    modul->SlotKopiereStoerungsDaten();
    modul->SlotStoerungsdatenLoeschen();
    EXPECT_EQ(dialoge.aufrufe, 0);
    EXPECT_TRUE(antworten.texte.isEmpty()) << antworten.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ist_geladen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);
}

TEST_F(GasModulTest, OhneDatenbankzugriffMeldetDieVerbindungspruefung)
{
    // Here the access object itself is gone, and unlike with a mere lack of connection the user
    // gets a message.
    fzugriff.reset();
    CDialogAntworten antworten;
    modul->SlotNeueStoerungsDaten();
    EXPECT_EQ(antworten.texte, QStringList{QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")});
}

TEST_F(GasModulTest, NeueStoerungOhneNetzeWarntVorDemDialog)
{
    fzugriff->verbunden = true;
    CDialogZaehler dialoge;
    CDialogAntworten antworten;
    // Connected, but without a single net. The warning has to come before the dialog opens, as a
    // fault entered there could not be given a net.
    modul->SlotNeueStoerungsDaten();
    EXPECT_EQ(dialoge.aufrufe, 0);
    EXPECT_TRUE(antworten.texte.contains(QStringLiteral("Störungen erst aufnehmbar wenn Netze vorhanden sind")));
}

}  // namespace orvesta::test

namespace orvesta::test {

TEST_F(GasModulTest, DerEinstellungsdialogEntstehtEinmalUndBleibt)
{
    CDialogAntworten antworten;
    modul->SlotEigenschaften();
    modul->SlotEigenschaftenTab(0);
    // Ends the test if a dialog is absent, because the lines below index both entries.
    ASSERT_EQ(antworten.dialoge.size(), 2);
    // The same address twice: the second command brings up the existing dialog, so what it holds
    // lasts from one call to the next.
    EXPECT_EQ(antworten.dialoge[0], antworten.dialoge[1]);
    EXPECT_EQ(antworten.dialoge[0]->objectName(), QStringLiteral("eigenschaften"));
}

}  // namespace orvesta::test

namespace orvesta::test {

// The BNetzA Excel import comes into being at the first assembly at which
// the user is an administrator, and only then.
TEST_F(GasModulTest, ExcelimportNurFuerAdministratoren)
{
    setze_mit_benutzerverwaltung(true);
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), false);
    modul->baue_menues();
    // Without the right the action does not exist at all, so it cannot be triggered by way of its
    // number either.
    EXPECT_EQ(modul->gib_aktion(37), nullptr);
    EXPECT_FALSE(eintraege(modul->gib_menue_datentransfer()).contains(QStringLiteral("Import VU aus BNA-Excel")));
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), true);
    // The right is looked at again on each assembly, so a user who becomes an administrator later
    // gets the entry without a restart. The second call checks that it is not added twice.
    modul->baue_menues();
    modul->baue_menues();
    ASSERT_NE(modul->gib_aktion(37), nullptr);
    EXPECT_EQ(eintraege(modul->gib_menue_datentransfer()).count(QStringLiteral("Import VU aus BNA-Excel")), 1);
}

}  // namespace orvesta::test
