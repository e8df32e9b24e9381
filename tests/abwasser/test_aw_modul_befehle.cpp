// The sewage network and fault commands on a real sewage database (SQLite
// and the private MariaDB): new and copied records, the previous-year copy,
// deleting networks and faults, and the report year fixed at connection.
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "tests/abwasser/test_aw_modul_hilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QFile>

namespace orvesta::test {
namespace {

// Runs the sewage module's menu commands against a real database, each test once with SQLite and
// once with MariaDB. The base fixture makes the module, its test forms and the recording dock;
// this one makes the first session the process-wide connection and grants the right to create
// networks. A test answers dialogs through registered callbacks, calls a slot on modul, and then
// compares three places that can differ: the records in memory, the rows in the tables and what
// the dock was told. Records made by neues_netz and neue_stoerung exist in memory only until a
// command or the test stores them.
class AWBefehle : public AWModulTest, public ::testing::WithParamInterface<CAWZweiSitzungen::EArt> {
protected:
    // A fatal failure in here skips the test body, but TearDown still runs, so TearDown must cope
    // with a set-up that ended early.
    void SetUp() override
    {
        AWModulTest::SetUp();
        if (GetParam() == CAWZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CAWZweiSitzungen>(GetParam());
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
        setze_aw_db_verbindung(fs->verbindung(0));
        // Without this right SlotNeuNetzDaten and KopiereNetze refuse with a message box, so it
        // has to be granted before any test that creates networks.
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    }
    void TearDown() override
    {
        // The session variable and both dialog callbacks are process-wide and would otherwise
        // carry over into the next test.
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
        registriere_aw_neues_netz_dialog(FAWNeuesNetzDialog());
        registriere_aw_neue_stoerung_dialog(FAWNeueStoerungDialog());
        // The base removes the module and its records while the connection is still set. The
        // process-wide pointer is cleared next, and only then is the session object destroyed, so
        // that the pointer does not outlive the session.
        AWModulTest::TearDown();
        setze_aw_db_verbindung(nullptr);
        fs.reset();
    }
    // The new-network dialog answers with this key.
    void antworte_netz(const char* evu, const char* nummer, unsigned jahr)
    {
        // The callback captures the two char pointers, not the text behind them, so callers have
        // to pass strings that live until the dialog is asked, such as literals. It stays
        // registered, so a second SlotNeuNetzDaten gets the same key again.
        registriere_aw_neues_netz_dialog([=](QWidget*, CAWSchluessel& s, CAWNetz*) {
            s = CAWSchluessel(CQString(evu), CQString(nummer), jahr);
            return true;
        });
    }
    // Counts stored rows by network number alone, across years and operators.
    // CAWNetze::gib_anzahl() counts the records in memory, and the two differ whenever a network
    // is known on one side only.
    int netzzeilen(const QString& nummer) const
    {
        return fs->zaehle(e_t_AWnetze, QStringLiteral("WHERE %1 = '%2'")
                                           .arg(fs->spalte(e_t_AWnetze, e_an_s_netz_nr), nummer));
    }
    // The lock column of the network's row as text; a released record reads "<NULL>".
    QString lock(CAWNetz* netz) const { return fs->wert(e_t_AWnetze, e_an_b_lock, netz->gib_id()); }

    // Declared before the session object, so it is constructed earlier and destroyed later than
    // that object.
    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CAWZweiSitzungen> fs;
};

// One accepted dialog has to lead to a stored row, a writable record, the remembered operator and
// network number, and an open form. The second half repeats the command with an unchanged answer
// and expects no second row and no second record.
TEST_P(AWBefehle, EinNeuesNetzWirdAngelegtGesperrtUndGeoeffnet)
{
    antworte_netz("0815", "N1", 2024);
    modul->SlotNeuNetzDaten();
    CAWNetz* netz = CAWNetze::suche_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(netz, nullptr);
    EXPECT_GT(netz->gib_id(), 0);
    EXPECT_EQ(netzzeilen(QStringLiteral("N1")), 1);
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    // The session's rights know no new network: its creator may still write it.
    EXPECT_TRUE(netz->darf_netzdaten_schreiben());
    EXPECT_EQ(QString(netz->gib_ersteller()), QStringLiteral("anna"));
    EXPECT_EQ(gib_sv_abwasser_evu_zuletzt_verwendet().gib_qwert(), QStringLiteral("0815"));
    EXPECT_EQ(gib_sv_abwasser_netz_zuletzt_verwendet().gib_qwert(), QStringLiteral("N1"));
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
    // The active widget is the test form registered by the base fixture; it keeps the flag with
    // which the module opened it, so neu shows that the form was opened for a new record.
    auto* formular = dynamic_cast<CTestAWFormular*>(modul->gib_aktives_fensterwidget());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);

    // The same key again: the collection refuses it, nothing is stored.
    CBoxAntworten antworten;
    modul->schliesse_alle_fenster();
    modul->SlotNeuNetzDaten();
    EXPECT_EQ(netzzeilen(QStringLiteral("N1")), 1);
    EXPECT_EQ(CAWNetze::gib_anzahl(), 1);
}

// The registered dialog would accept, so an empty collection shows that the missing right stops
// the command and not a cancelled dialog. The same text is expected twice, once for each of the
// two commands.
TEST_P(AWBefehle, OhneRechtWirdKeinNetzAngelegt)
{
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
    antworte_netz("0815", "N1", 2024);
    CBoxAntworten antworten;
    modul->SlotNeuNetzDaten();
    modul->KopiereNetze(2025);
    EXPECT_EQ(antworten.texte(), (QStringList{"Sie haben keine Berechtigung zum Anlegen von Netzen !",
                                             "Sie haben keine Berechtigung zum Anlegen von Netzen !"}));
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
}

// Copies 2023 to 2024 with one source for each outcome: N1 is copied, N2 is being edited, N3
// already exists in the database only, and N4 already exists in memory only.
TEST_P(AWBefehle, VorjahresnetzeWerdenKopiertBisAufDieVorhandenenUndBearbeiteten)
{
    CAWNetz* frei = neues_netz("N1", 2023);
    CAWNetz* in_arbeit = neues_netz("N2", 2023);
    // A network without write protection counts as being edited, which is why N2 is passed over.
    in_arbeit->setze_schreibschutz(false);
    neues_netz("N3", 2023);
    neues_netz("N4", 2023);
    // Inserts a 2024 row that the collection does not know, so the conflict for N3 can only be
    // found by asking the database.
    ASSERT_TRUE(fs->netz(700, 2024, QStringLiteral("0815"), QStringLiteral("N3")));
    neues_netz("N4", 2024);
    // The name gives the copy some content to carry over besides its key.
    frei->setze_netzname(CQString("Nord"));

    CLogMitschnitt log;
    modul->KopiereNetze(2024);
    const QString text = log.zeilen.join(QLatin1Char('\n'));
    CAWNetz* kopie = CAWNetze::suche_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, frei);
    EXPECT_GT(kopie->gib_id(), 0);
    EXPECT_EQ(QString(kopie->gib_netzname()), QStringLiteral("Nord"));
    EXPECT_TRUE(kopie->ist_schreibgeschuetzt());
    EXPECT_FALSE(kopie->ist_daten_gelesen());
    // Stored and released again.
    EXPECT_EQ(netzzeilen(QStringLiteral("N1")), 1);
    EXPECT_EQ(lock(kopie), QStringLiteral("<NULL>"));
    EXPECT_TRUE(text.contains(QStringLiteral("Netz 2023 0815  N1 kopiert"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Das Netz 2023 0815  N2 wird gerade bearbeitet"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Das Netz 2024 0815  N3 ist bereits in Datenbank vorhanden !")));
    EXPECT_TRUE(text.contains(QStringLiteral("Das Netz 2024 0815  N4 ist bereits vorhanden !")));
    EXPECT_EQ(CAWNetze::suche_netz(2024, CQString("0815"), CQString("N2")), nullptr);
    EXPECT_EQ(netzzeilen(QStringLiteral("N3")), 1);
    // Four sources of 2023, the N4 of 2024 made above and the copy of N1 make six. The stored N3
    // of 2024 is not loaded into the collection by the refusal.
    EXPECT_EQ(CAWNetze::gib_anzahl(), 6);
}

// The argument is the target year and the sources come from the year before, so 2030 looks for
// networks of 2029. Year 0 is rejected with a message of its own. Both outcomes go to the log, not
// to a message box.
TEST_P(AWBefehle, VorjahreskopieOhneQuellenOderInsJahrNull)
{
    CLogMitschnitt log;
    modul->KopiereNetze(0);
    modul->KopiereNetze(2030);
    const QString text = log.zeilen.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Ungültige Jahreszahl 0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Keine Netze im Jahr 2029 gefunden !"))) << text.toStdString();
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
}

// Deleting a network alone is refused as long as faults belong to it; the command that includes
// the faults removes the network and leaves the faults in the list without one.
TEST_P(AWBefehle, EinNetzMitStoerungenWirdNurInklusiveGeloeschtUndSeineStoerungenBleibenOhneNetz)
{
    CAWNetz* netz = neues_netz("N1");
    ASSERT_TRUE(fs->netz(41, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    // Ties the record in memory to the row inserted above, so that deleting it removes a real row.
    netz->setze_id(41);
    netz->setze_darf_schreiben(true);
    CAWStoerung* eine = neue_stoerung(netz, "00001");
    CBoxAntworten antworten;

    // The delete commands work on the network shown in the active window, so it has to be shown
    // first.
    modul->zeige_netz(netz, false);
    modul->SlotLeereNetzdatenLoeschen();
    // Two more faults bring the total from one to three, which moves the refusal from the singular
    // text to the plural one with its number.
    neue_stoerung(netz, "00002");
    neue_stoerung(netz, "00003");
    modul->SlotLeereNetzdatenLoeschen();
    EXPECT_EQ(antworten.texte(),
              (QStringList{"Netzdaten können nicht gelöscht werden, da noch eine Störung zugeordnet ist.",
                           "Netzdaten können nicht gelöscht werden, da noch 3 Störungen zugeordnet sind."}));
    EXPECT_EQ(netzzeilen(QStringLiteral("N1")), 1);

    modul->SlotNetzdatenStoerungenLoeschen();
    EXPECT_EQ(netzzeilen(QStringLiteral("N1")), 0);
    // The collection no longer holds netz, so the remaining checks use only counts, the fault and
    // the dock.
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 3u);
    EXPECT_EQ(eine->gib_netz(), nullptr);
    ASSERT_EQ(fdock->entfernte_netze.size(), 1u);
    EXPECT_TRUE(modul->gib_fensterwidgets().empty());
}

// Walks through the refusals one at a time: no open window, then no write right, then a network
// being edited. Each step removes the previous obstacle, so each message has a single cause.
TEST_P(AWBefehle, KopierenUndLoeschenVerweigertOhneFensterRechtOderInBearbeitung)
{
    CBoxAntworten antworten;
    modul->SlotKopiereNetzDaten();
    CAWNetz* netz = neues_netz("N1");
    netz->setze_darf_schreiben(false);
    modul->zeige_netz(netz, false);
    modul->SlotNetzdatenLoeschen();
    // With the right granted, the missing write protection is the only obstacle left for both
    // commands.
    netz->setze_darf_schreiben(true);
    netz->setze_schreibschutz(false);
    modul->SlotKopiereNetzDaten();
    modul->SlotNetzdatenLoeschen();
    EXPECT_EQ(antworten.texte(), (QStringList{"Es sind keine Netzdaten geöffnet", "Keine Rechte zum Löschen der Netzdaten !",
                                             "Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !",
                                             "Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"}));
    // value() gives an empty string for an index out of range, so a missing box fails the
    // comparison instead of ending the program.
    EXPECT_EQ(antworten.titel().value(0), QStringLiteral("Netzdaten kopieren"));
    EXPECT_EQ(antworten.titel().value(1), QStringLiteral("Netzdaten löschen"));
    EXPECT_EQ(CAWNetze::gib_anzahl(), 1);
}

// The dialog hands over a finished fault; the command has to store it, keep it writable, show it
// and report it to the dock.
TEST_P(AWBefehle, EineNeueStoerungWirdGespeichertGesperrtUndEingefuegt)
{
    CAWNetz* netz = neues_netz("N1");
    ASSERT_TRUE(fs->netz(41, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    netz->setze_id(41);
    registriere_aw_neue_stoerung_dialog([netz](QWidget*, CAWSchluessel& s, CAWStoerung*) {
        SAWNeueStoerungErgebnis e;
        e.angenommen = true;
        // The key goes back through the reference parameter, while the new record travels in the
        // result, whose unique_ptr passes on its ownership.
        s = netz->gib_schluessel();
        e.stoerung = std::make_unique<CAWStoerung>(netz->gib_schluessel());
        e.stoerung->setze_nummer(CQString("00007"));
        e.stoerung->setze_netz(netz);
        return e;
    });
    modul->SlotNeueStoerungsDaten();
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    CAWStoerung* s = CAWStoerung::gib_stoerungsliste().front();
    EXPECT_GT(s->gib_id(), 0);
    EXPECT_TRUE(s->ist_daten_gelesen());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(s->darf_schreiben());
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
    EXPECT_EQ(modul->gib_aktive_stoerung(), s);
    ASSERT_EQ(fdock->eingefuegte_stoerungen.size(), 1u);
    EXPECT_EQ(fdock->eingefuegte_stoerungen.front(), s);
}

// Here the dialog returns a number and a key but no record, so the command has to build the copy
// itself.
TEST_P(AWBefehle, DieKopieEinerMeldungOhneNetzHeisstMeldungUndBleibtOhneNetz)
{
    CAWStoerung* quelle = neue_stoerung(nullptr, "00001");
    registriere_aw_neue_stoerung_dialog([](QWidget*, CAWSchluessel& s, CAWStoerung* vorlage) {
        SAWNeueStoerungErgebnis e;
        // Accepts only when a template is passed, so the test fails if the copy command opens the
        // dialog as if for a new fault.
        e.angenommen = vorlage != nullptr;
        // The network number is left empty and the year differs from the source's 2024, so the
        // checks below can tell what came from the dialog.
        s = CAWSchluessel(CQString("0815"), CQString(), 2025);
        e.nummer = QStringLiteral("00009");
        return e;
    });
    modul->zeige_stoerung(quelle, false);
    modul->SlotKopiereStoerungsDaten();
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 2u);
    CAWStoerung* kopie = CAWStoerung::gib_stoerungsliste().back();
    EXPECT_NE(kopie, quelle);
    EXPECT_EQ(kopie->gib_netz(), nullptr);
    // The leading space belongs to the number; the source made by neue_stoerung carries the same
    // text.
    EXPECT_EQ(QString(kopie->gib_schluessel().gib_netz_nr()), QStringLiteral(" Meldung"));
    EXPECT_EQ(QString(kopie->gib_nummer()), QStringLiteral("00009"));
    EXPECT_EQ(kopie->gib_jahr(), 2025u);
    EXPECT_GT(kopie->gib_id(), 0);
    EXPECT_FALSE(kopie->ist_schreibgeschuetzt());
    EXPECT_EQ(modul->gib_aktive_stoerung(), kopie);
}

TEST_P(AWBefehle, EineStoerungWirdNurNachJaGeloescht)
{
    CAWNetz* netz = neues_netz("N1");
    ASSERT_TRUE(fs->netz(41, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    netz->setze_id(41);
    auto* s = new CAWStoerung(netz->gib_schluessel());
    s->setze_nummer(CQString("00001"));
    s->setze_netz(netz);
    CAWStoerung::fuege_stoerung_an(s);
    // Both database calls return an error text, and an empty one means success. The fault needs a
    // real row here, because the test counts rows before and after the answer.
    ASSERT_TRUE(gib_aw_datenbank()->create_in_db(*s).isEmpty());
    ASSERT_TRUE(gib_aw_datenbank()->save_in_db(*s, true).isEmpty());
    s->setze_schreibschutz(true);
    s->setze_darf_schreiben(true);
    modul->zeige_stoerung(s, false);

    CBoxAntworten antworten;
    // With "Nein" the row and the window must both survive; the same command is then repeated with
    // "Ja".
    antworten.setze_knopf(QStringLiteral("Nein"));
    modul->SlotStoerungsdatenLoeschen();
    EXPECT_EQ(antworten.texte(), QStringList{"Störung endgültig löschen?"});
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
    EXPECT_EQ(modul->gib_fensterwidgets().size(), 1u);

    antworten.setze_knopf(QStringLiteral("Ja"));
    modul->SlotStoerungsdatenLoeschen();
    QApplication::processEvents();
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 0);
    EXPECT_TRUE(CAWStoerung::gib_stoerungsliste().empty());
    EXPECT_EQ(fdock->entfernte_stoerungen.size(), 1u);
}

// Connecting replaces a report year before 2008 with the current one. The cases 2007 and 2008 lie
// on either side of the limit, and 0 stands for a year that was not set.
TEST_P(AWBefehle, BeimVerbindenWirdEinBerichtsjahrVor2008DasAktuelle)
{
    QFile betreiber(QStringLiteral("abwassernetzbetreiber.inf"));
    ASSERT_TRUE(betreiber.open(QIODevice::WriteOnly));
    betreiber.write("0815;Stadtentwässerung\n");
    betreiber.close();
    const unsigned heute = static_cast<unsigned>(QDate::currentDate().year());
    for (const auto& [vorher, nachher] : {std::pair<unsigned, unsigned>{2007, heute}, {0, heute}, {2008, 2008}}) {
        gib_sv_abwasser_erfassungsjahr().setze_wert(vorher);
        // Set anew before each connection, so that the empty number afterwards shows that
        // verbinde() cleared it.
        modul->gib_schluessel().setze_netz_nr(CQString("N9"));
        ASSERT_TRUE(modul->verbinde()) << vorher;
        EXPECT_EQ(gib_sv_abwasser_erfassungsjahr().gib_wert(), nachher);
        EXPECT_EQ(modul->gib_schluessel().gib_jahr(), nachher);
        EXPECT_TRUE(modul->gib_schluessel().gib_netz_nr().isEmpty());
    }
    // The stored tab number has to reach the dock on connecting; it is put back to 0 at the end
    // because the setting is process-wide.
    gib_sv_abwasser_baumtab().setze_wert(1);
    ASSERT_TRUE(modul->verbinde());
    EXPECT_EQ(fdock->tab, 1);
    gib_sv_abwasser_baumtab().setze_wert(0);
}

// Without this line none of the TEST_P cases would run; it makes two instances of each.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWBefehle,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
