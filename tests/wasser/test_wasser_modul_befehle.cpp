// The water network and fault commands on a real database (SQLite and the
// private MariaDB): a new network, deleting a network with or without its
// faults (all or nothing), deleting a fault, the previous-year copy, and the
// loading job on a connection of its own thread.
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"
#include "tests/wasser/test_wasser_modul_hilfen.h"

#include "wasser/cwasserthread.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/rechte/caclright.h"

#include <thread>

namespace orvesta::test {
namespace {

// The server's answers in the desktop: every network may be read.
class CWasserAlleLesen : public CRechteAnfragen {
public:
    // These answers use the comma operator: the result goes into the reference parameter and the
    // returned true says that the question was answered. The right itself is none here; permission
    // comes from the bdarf_ answers below.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
};

// Runs the module with its windows against a real database, once for each kind of database. The
// tests compare three places that have to agree after a command: the rows, the lists in memory and
// what the dock was told.
class WasserBefehle : public WasserModulTest, public ::testing::WithParamInterface<CSektorZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        WasserModulTest::SetUp();
        if (GetParam() == CSektorZweiSitzungen::MariaDB) {
            // Only the MariaDB cases need this. The macro declares zugang, which is not used any
            // further, hence the cast.
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CWasserZweiSitzungen>(GetParam());
        // Leaves SetUp before the connection is made global, so the module never works with a
        // session that failed to open.
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
        setze_wasser_verbindung(fs->verbindung(0));
        // The previous handler is kept, because the rights answers are shared by the whole process
        // and TearDown has to put it back.
        fvorher = setze_rechte_anfragen(std::make_shared<CWasserAlleLesen>());
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    }
    void TearDown() override
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
        // TearDown also runs when SetUp was left early. Without fs the rights were never replaced,
        // and fvorher would be empty.
        if (fs) setze_rechte_anfragen(fvorher);
        // Empty functions remove the dialogs a test registered, so that they do not answer for a
        // later one.
        registriere_wasser_neues_netz_dialog(FWasserNeuesNetzDialog());
        registriere_wasser_neue_stoerung_dialog(FWasserNeueStoerungDialog());
        registriere_wasser_wiz(FWasserWiz());
        // The order matters: the base tears down while the connection is still set, then the
        // global pointer is cleared, and only then does fs go, from which the connection came.
        WasserModulTest::TearDown();
        setze_wasser_verbindung(nullptr);
        fs.reset();
    }
    // A network stored and not in edit, as loaded.
    CWasserNetz* gespeichertes_netz(const char* nummer, unsigned jahr = 2024)
    {
        CWasserNetz* netz = neues_netz(nummer, jahr);
        // Creating gives the row and its id, saving writes the contents. Both return an error
        // text, so an empty string means success.
        EXPECT_EQ(QString(fs->db().create_in_db(*netz)), QString());
        EXPECT_EQ(QString(fs->db().save_in_db(*netz, true)), QString());
        netz->setze_schreibschutz(true);
        return netz;
    }
    // Like gespeichertes_netz(), but the fault is also marked as completely read. netz may be
    // null, which gives a fault without a network.
    CWasserStoerung* gespeicherte_stoerung(CWasserNetz* netz, const char* nummer)
    {
        CWasserStoerung* stoerung = neue_stoerung(netz, nummer);
        EXPECT_EQ(QString(fs->db().create_in_db(*stoerung)), QString());
        EXPECT_EQ(QString(fs->db().save_in_db(*stoerung, true)), QString());
        stoerung->setze_vollstaendig_gelesen(true);
        stoerung->setze_schreibschutz(true);
        return stoerung;
    }
    // Counts rows in the database and not objects in memory, so a test can tell whether the two
    // have drifted apart.
    int stoerungszeilen() const { return fs->zaehle(e_t_wasserstoerungen); }
    int netzzeilen() const { return fs->zaehle(e_t_wassernetze); }

    // Constructed with the fixture, so it exists before SetUp opens the database, and being
    // declared before fs it is destroyed after it.
    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CWasserZweiSitzungen> fs;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(WasserBefehle, EinNeuesNetzWirdGespeichertUndGeoeffnet)
{
    // Stands in for the dialog: it fills the key passed by reference and accepts with true. There
    // is no template, since this is a new network and not a copy.
    registriere_wasser_neues_netz_dialog([](QWidget*, CWasserSchluessel& s, CWasserNetz* vorlage) {
        EXPECT_EQ(vorlage, nullptr);
        EXPECT_TRUE(s.gib_netz_nr().isEmpty());
        s = CWasserSchluessel(0, CQString("0815"), CQString("N1"), 2024);
        return true;
    });
    // A number left over from earlier use must be cleared before the dialog gets the key; the
    // dialog checks that it is empty.
    modul->gib_schluessel().setze_netz_nr(CQString("alt"));
    modul->SlotNeuNetzDaten();
    CWasserNetz* netz = CWasserNetze::finde_netz_genau(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(netz, nullptr);
    EXPECT_GT(netz->gib_db_id(), 0);
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_TRUE(netz->ist_im_schreibmodus());
    EXPECT_TRUE(netz->darf_netz_schreiben());
    EXPECT_EQ(QString(netz->gib_ersteller()), QStringLiteral("anna"));
    // The accepted key is also remembered as the last operator and network used.
    EXPECT_EQ(gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(), QStringLiteral("0815"));
    EXPECT_EQ(gib_sv_wasser_netz_zuletzt_verwendet().gib_qwert(), QStringLiteral("N1"));
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
    auto* formular = dynamic_cast<CTestWasserFormular*>(modul->gib_aktives_fensterwidget());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);
    // Ends the edit, so the network is not left in write mode when the fixture clears up.
    netz->setze_schreibschutz(true);
}

TEST_P(WasserBefehle, LoeschenOhneStoerungenWirdMitZugeordnetenStoerungenVerweigert)
{
    CWasserNetz* netz = gespeichertes_netz("N1");
    gespeicherte_stoerung(netz, "00001");
    gespeicherte_stoerung(netz, "00002");
    modul->oeffne_netzfenster(netz, false);
    // No answer is given in advance, because no question is expected. The exact comparison of the
    // texts shows that the refusal is the only box.
    CBoxAntworten antworten;
    CLogMitschnitt log;
    modul->SlotLeereNetzdatenLoeschen();
    EXPECT_EQ(antworten.texte(),
              QStringList{QStringLiteral("Netzdaten können nicht gelöscht werden, da noch 2 Störung(en) zugeordnet.")})
        << antworten.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(antworten.titel().value(0), QStringLiteral("Netzdaten löschen"));
    EXPECT_EQ(CWasserNetze::finde_netz_genau(2024, CQString("0815"), CQString("N1")), netz);
    EXPECT_FALSE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("gelöscht")));
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(stoerungszeilen(), 2);
}

TEST_P(WasserBefehle, NeinAufDieLoeschfrageAendertNichts)
{
    CWasserNetz* netz = gespeichertes_netz("N1");
    modul->oeffne_netzfenster(netz, false);
    CBoxAntworten antworten;
    antworten.antworte(QStringLiteral("Nein"));
    CLogMitschnitt log;
    modul->SlotLeereNetzdatenLoeschen();
    // Without assigned faults there is only this one question. After a no the row, the object in
    // memory and the open window must all still be there.
    EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Netzdaten endgültig löschen?")});
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
    EXPECT_FALSE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("gelöscht")));
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
}

TEST_P(WasserBefehle, LoeschenInclStoerungenFragtZweimalUndEntferntAlles)
{
    CWasserNetz* netz = gespeichertes_netz("N1");
    gespeicherte_stoerung(netz, "00001");
    gespeicherte_stoerung(netz, "00002");
    // A second network with its own fault shows that the deletion is limited to the faults of N1.
    CWasserNetz* anderes = gespeichertes_netz("N2");
    CWasserStoerung* bleibt = gespeicherte_stoerung(anderes, "00003");
    // Read before the deletion, because netz must not be used once the command has removed it. The
    // log line is compared with this text.
    const QString text = QString(netz->gib_anzeigename(3));
    modul->oeffne_netzfenster(netz, false);

    CBoxAntworten antworten;
    // The one answer serves both questions.
    antworten.antworte(QStringLiteral("Ja"));
    CLogMitschnitt log;
    modul->SlotNetzdatenStoerungenLoeschen();
    EXPECT_EQ(antworten.texte().mid(0, 2), (QStringList{QStringLiteral("Netzdaten endgültig löschen?"),
                                              QStringLiteral("Netzdaten mit 2 Störung(en) löschen?")}))
        << antworten.texte().join(QLatin1Char('|')).toStdString();
    // Of 2 networks and 3 faults, 1 network and 2 faults go, which leaves one row of each.
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(stoerungszeilen(), 1);
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    // Compares the pointer: the remaining fault has to be the same object, not one read again.
    EXPECT_EQ(CWasserStoerungen::gib_alle().front(), bleibt);
    EXPECT_EQ(fdock->entfernte_stoerungen.size(), 2u);
    EXPECT_EQ(fdock->entfernte_netze.size(), 1u);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Netz '%1' gelöscht").arg(text)).size(), 1);
    EXPECT_TRUE(modul->gib_fensterwidgets().empty());
}

TEST_P(WasserBefehle, ScheitertDasNetzBleibenAuchSeineStoerungen)
{
    CWasserNetz* netz = gespeichertes_netz("N1");
    gespeicherte_stoerung(netz, "00001");
    gespeicherte_stoerung(netz, "00002");
    // The network's option table is gone: its rows cannot be deleted.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetzeopt1))));
    modul->oeffne_netzfenster(netz, false);

    CBoxAntworten antworten;
    antworten.antworte(QStringLiteral("Ja"));
    CLogMitschnitt log;
    modul->SlotNetzdatenStoerungenLoeschen();
    // The first two boxes are the questions, so index 2 is the first one after them, the error.
    EXPECT_EQ(antworten.titel().value(2), QStringLiteral("Fehler beim Löschen des Netzes aus DB"));
    // All or nothing: the faults deleted before the network are back.
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(stoerungszeilen(), 2);
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
    // The objects may leave memory and dock only when the database has deleted everything. Here it
    // did not, so both faults are still listed and the dock has heard nothing.
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 2u);
    EXPECT_TRUE(fdock->entfernte_stoerungen.empty());
    EXPECT_GT(netz->gib_db_id(), 0);
    // The quotation mark in front limits the search to the success line, which puts the name in
    // quotes. Other messages may contain the word.
    EXPECT_FALSE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("' gelöscht")));
    // The network's window is open again, read-only.
    EXPECT_EQ(modul->gib_aktives_netz(), netz);
}

TEST_P(WasserBefehle, EineStoerungWirdNachJaGeloeschtNachNeinNicht)
{
    CWasserNetz* netz = gespeichertes_netz("N1");
    CWasserStoerung* stoerung = gespeicherte_stoerung(netz, "00001");
    const QString text = QString(stoerung->gib_anzeigename());
    modul->oeffne_stoerungsfenster(stoerung, false);
    {
        // The block ends this recorder before the next one starts, so that each list holds exactly
        // one question.
        CBoxAntworten antworten;
        antworten.antworte(QStringLiteral("Nein"));
        modul->SlotStoerungsdatenLoeschen();
        EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Störung endgültig löschen?")});
        EXPECT_EQ(stoerungszeilen(), 1);
        EXPECT_EQ(modul->gib_fensterwidgets().size(), 1u);
    }
    CBoxAntworten antworten;
    antworten.antworte(QStringLiteral("Ja"));
    CLogMitschnitt log;
    modul->SlotStoerungsdatenLoeschen();
    EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Störung endgültig löschen?")})
        << antworten.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stoerungszeilen(), 0) << log.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(CWasserStoerungen::gib_alle().empty());
    EXPECT_EQ(fdock->entfernte_stoerungen.size(), 1u);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Störung '%1' gelöscht").arg(text)).size(), 1);
}

TEST_P(WasserBefehle, EineStoerungInBearbeitungWirdNichtGeloescht)
{
    CWasserStoerung* stoerung = gespeicherte_stoerung(gespeichertes_netz("N1"), "00001");
    // Taking away the write protection is what puts the fault into edit. The command must then
    // refuse before it asks anything.
    stoerung->setze_schreibschutz(false);
    modul->oeffne_stoerungsfenster(stoerung, false);
    CBoxAntworten antworten;
    modul->SlotStoerungsdatenLoeschen();
    EXPECT_EQ(antworten.texte(),
              QStringList{QStringLiteral("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !")});
    EXPECT_EQ(stoerungszeilen(), 1);
    stoerung->setze_schreibschutz(true);
}

TEST_P(WasserBefehle, DieVorjahreskopieUeberspringtWasNichtGehtUndKopiertDenRest)
{
    {
        CLogMitschnitt log;
        // The source year is the target year minus one, so 2025 looks for 2024. With nothing
        // loaded the job must say so once and stop.
        modul->kopiere_netze_vorjahr(2025);
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Netze im Jahr 2024 gefunden !")).size(), 1)
            << log.zeilen.join(QLatin1Char('\n')).toStdString();
    }
    // Three networks for three outcomes: N1 is copied, N2 is skipped because it is in edit, N3 is
    // skipped because its copy already exists.
    gespeichertes_netz("N1");
    CWasserNetz* in_arbeit = gespeichertes_netz("N2");
    in_arbeit->setze_schreibschutz(false);
    CWasserNetz* vorhanden = gespeichertes_netz("N3");
    // N3 of 2025 is stored already (not loaded).
    CWasserNetz ziel(CWasserSchluessel(0, CQString("0815"), CQString("N3"), 2025));
    // Only the row is created. The local object is not in the network list, so the job can notice
    // the collision only through the database.
    ASSERT_EQ(QString(fs->db().create_in_db(ziel)), QString());
    (void)vorhanden;

    CLogMitschnitt log;
    modul->kopiere_netze_vorjahr(2025);
    const QString alles = log.zeilen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alles.contains(QStringLiteral("wird gerade bearbeitet und kann daher nicht kopiert werden !")))
        << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral("ist bereits in Datenbank vorhanden !"))) << alles.toStdString();
    CWasserNetz* kopie = CWasserNetze::finde_netz_genau(2025, CQString("0815"), CQString("N1"));
    ASSERT_NE(kopie, nullptr);
    EXPECT_GT(kopie->gib_db_id(), 0);
    // Unlike a network copied by hand, the yearly copy is not left open for writing.
    EXPECT_FALSE(kopie->ist_im_schreibmodus());
    EXPECT_EQ(CWasserNetze::finde_netz_genau(2025, CQString("0815"), CQString("N2")), nullptr);
    // The row found in the database must not bring a network of 2025 into memory.
    EXPECT_EQ(CWasserNetze::finde_netz_genau(2025, CQString("0815"), CQString("N3")), nullptr);
    // Three of 2024, the N3 of 2025 created above and the new copy of N1 make 5.
    EXPECT_EQ(netzzeilen(), 5);
    // The copy was saved with its lock given back.
    EXPECT_EQ(fs->zaehle(e_t_wassernetze, QStringLiteral("WHERE %1='X' AND %2=%3")
                                              .arg(fs->spalte(e_t_wassernetze, e_wn_b_lock),
                                                   fs->spalte(e_t_wassernetze, e_wn_r_id))
                                              .arg(kopie->gib_db_id())),
              0);
    in_arbeit->setze_schreibschutz(true);
}

TEST_P(WasserBefehle, EineKopierteMeldungOhneNetzBleibtOhneNetz)
{
    // Passing null gives a fault without a network, a mere report.
    CWasserStoerung* quelle = gespeicherte_stoerung(nullptr, "00001");
    registriere_wasser_neue_stoerung_dialog([](QWidget*, CWasserSchluessel& s, CWasserStoerung* vorlage) {
        EXPECT_NE(vorlage, nullptr);
        // The dialog returns a full network key on purpose. From it the copy may take the year
        // 2025 but not the network N9: it keeps the marks of a report, the number with its leading
        // blank and the pressure level 99.
        s = CWasserSchluessel(0, CQString("0021"), CQString("N9"), 2025);
        SWasserNeueStoerungErgebnis e;
        e.angenommen = true;
        e.nummer = QStringLiteral("00042");
        return e;
    });
    modul->oeffne_stoerungsfenster(quelle, false);
    CBoxAntworten antworten;
    modul->SlotKopiereStoerungsDaten();
    registriere_wasser_neue_stoerung_dialog(FWasserNeueStoerungDialog());
    EXPECT_TRUE(antworten.texte().isEmpty()) << antworten.texte().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 2u);
    // The copy is appended, so it is the last in the list.
    CWasserStoerung* kopie = CWasserStoerungen::gib_alle().back();
    EXPECT_EQ(QString(kopie->gib_nummer()), QStringLiteral("00042"));
    EXPECT_EQ(QString(kopie->gib_schluessel().gib_netz_nr()), QStringLiteral(" Meldung"));
    EXPECT_EQ(kopie->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(kopie->gib_schluessel().gib_jahr(), 2025u);
    EXPECT_EQ(kopie->gib_netz(), nullptr);
    EXPECT_GT(kopie->gib_db_id(), 0);
    EXPECT_EQ(stoerungszeilen(), 2);
    // The copy is open for editing, the stored row is free.
    EXPECT_EQ(modul->gib_aktive_stoerung(), kopie);
    EXPECT_FALSE(kopie->ist_schreibgeschuetzt());
    kopie->setze_schreibschutz(true);
}

TEST_P(WasserBefehle, EineNetzkopieNimmtKeineStoerungenMitUndOeffnetSchreibbar)
{
    CWasserNetz* quelle = gespeichertes_netz("N1");
    gespeicherte_stoerung(quelle, "00001");
    registriere_wasser_neues_netz_dialog([](QWidget*, CWasserSchluessel& s, CWasserNetz* vorlage) {
        // Copying passes a template, where the command for a new network passes null.
        EXPECT_NE(vorlage, nullptr);
        s = CWasserSchluessel(0, CQString("0815"), CQString("N2"), 2024);
        return true;
    });
    modul->oeffne_netzfenster(quelle, false);
    CBoxAntworten antworten;
    modul->SlotKopiereNetzDaten();
    EXPECT_TRUE(antworten.texte().isEmpty()) << antworten.texte().join(QLatin1Char('|')).toStdString();
    CWasserNetz* kopie = CWasserNetze::finde_netz_genau(2024, CQString("0815"), CQString("N2"));
    ASSERT_NE(kopie, nullptr);
    EXPECT_GT(kopie->gib_db_id(), 0);
    EXPECT_TRUE(kopie->ist_im_schreibmodus());
    // The fault stays with its source: the copy has none, and the total in memory is still 1.
    EXPECT_TRUE(kopie->gib_stoerungen().empty());
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    EXPECT_EQ(netzzeilen(), 2);
    // The dock must be told once, and with the copy itself.
    ASSERT_EQ(fdock->eingefuegte_netze.size(), 1u);
    EXPECT_EQ(fdock->eingefuegte_netze.front(), kopie);
    EXPECT_EQ(modul->gib_aktives_netz(), kopie);
    kopie->setze_schreibschutz(true);
}

// The job on a thread of its own, as the loading dialog runs it.
bool lies_im_thread(CCBaseLog* log)
{
    bool ok = false;
    // The job runs while this thread waits in join. After that ok can be read without a lock, and
    // the lists are not touched from two sides.
    std::thread t([&] { ok = lese_netze_und_stoerungen(log); });
    t.join();
    return ok;
}

TEST_P(WasserBefehle, DerLadejobLiestAufEigenerVerbindungUndZweimalGibtEsJedenSatzEinmal)
{
    CWasserStoerung* stoerung = gespeicherte_stoerung(gespeichertes_netz("N1"), "00001");
    (void)stoerung;
    // Only the rows may remain, so that whatever is found later was read by the job. The fault
    // pointer from above is invalid from here on.
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetze::loesche_alle();
    for (int lauf = 0; lauf < 2; ++lauf) {
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        // Serves only as the log the job writes to; the window is not run.
        CWasserThread fenster;
        EXPECT_TRUE(lies_im_thread(&fenster));
        EXPECT_TRUE(fenster.ist_fehlerfrei());
        EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
        ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
        EXPECT_EQ(QString(CWasserStoerungen::gib_alle().front()->gib_nummer()), QStringLiteral("00001"));
        // The loading thread's connection is gone again.
        EXPECT_EQ(gib_wasser_verbindung(), fs->verbindung(0));
    }
}

TEST_P(WasserBefehle, EineNichtZuOeffnendeThreadverbindungIstEinFehlerUndLiestNichts)
{
    CCDataBase kaputt(CQString("QSQLITE"), CQString("wa_kaputt"), CQString("wa_kaputt"), true);
    // SQLite can create a missing database file but not missing folders, so opening this path
    // fails. The connection for the loading thread follows these settings and fails with it.
    kaputt.setze_datenbankname(CQString("/nicht/vorhanden/wasser.sqlite"));
    setze_wasser_verbindung(&kaputt);
    CWasserThread fenster;
    EXPECT_FALSE(lies_im_thread(&fenster));
    EXPECT_FALSE(fenster.ist_fehlerfrei());
    EXPECT_TRUE(CWasserNetze::gib_netzliste().empty());
    // The failed attempt must leave the connection of this thread in place.
    EXPECT_EQ(gib_wasser_verbindung(), &kaputt);
    // kaputt is a local object, so the global pointer has to be set back before it goes out of
    // scope.
    setze_wasser_verbindung(fs->verbindung(0));
}

// Without an instantiation the parameterised cases above would not run.
WASSER_DB_TESTS(WasserBefehle);

}  // namespace
}  // namespace orvesta::test
