// Maintenance actions of the electricity database page and their refusal.

#include "zevav/app/dbseite_wartung.h"

#include "zevav/app/cdbstromsetting.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/zevav/app/dbseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/app/dbseite_jobfenster.h"
#include "zevav/app/dbseite_skripte.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/model/registrierung_strom.h"

using namespace orvesta::test;

namespace {

// Runs the maintenance actions of the page and checks that a refusal or a cancelled question
// leaves the data alone. DbSeiteWartung compares the row counts of t_netze and t_stoe around the
// actions and replaces the clearing of the working memory by a counter. Answers are queued in a
// CDialogFolge before an action starts; where a job window opens, schliesse_job closes it once its
// worker has ended. DbSeiteTabellenNeu creates the base tables itself and lets them really be
// dropped and rebuilt. The setting named here decides whether a check run covers all faults.
const char* const kAlle = "/Privat/Alle_Stoerungen_Updaten";

class DbSeiteWartung : public KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registriere_strom_einstellungen();
        setze_einstellung_wert(kAlle, false);
        // The reset has to come first, as it would otherwise discard the counter installed in the
        // next line.
        dbseite::setze_modul_dienste_zurueck();
        dbseite::gib_modul_dienste().leere_arbeitsspeicher = [this] { ++fgeleert; };
        // Two networks and one fault are the counts that the tests below expect whenever nothing
        // may be deleted.
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_netze (netzid) VALUES (1), (2)")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_stoe (stid) VALUES (11)")));
    }
    void TearDown() override
    {
        // The installed callback holds a pointer to this fixture, so it must be removed before the
        // fixture is destroyed.
        dbseite::setze_modul_dienste_zurueck();
        setze_pruefstatus_dienste_zurueck();
        setze_einstellung_wert(kAlle, false);
        KernDatenbank::TearDown();
    }
    int anzahl(const char* tabelle) const
    {
        // If the query yields no row, value(0) is an empty string and the result is 0.
        return spalte(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)).value(0).toInt();
    }
    // Closes the job window once its worker has finished.
    static CDialogFolge::FAktion schliesse_job()
    {
        return [](QWidget* w) {
            auto* fenster = qobject_cast<CSQLThread*>(w);
            // A failed ASSERT leaves the lambda, so no timer is started on a window of another
            // type.
            ASSERT_NE(fenster, nullptr);
            // The timer belongs to the window and goes with it. Polling keeps the window's event
            // loop running while the worker is busy; blocking here would freeze it.
            auto* zeitgeber = new QTimer(fenster);
            QObject::connect(zeitgeber, &QTimer::timeout, fenster, [fenster] {
                // The window is closed only when it no longer has a thread, not while the job is
                // still running.
                if (fenster->gib_thread() == nullptr) fenster->close();
            });
            zeitgeber->start(20);
        };
    }

    QWidget fseite;
    int fgeleert = 0;
};

TEST_P(DbSeiteWartung, OhneAdministratorNurDieAblehnung)
{
    CAdministrator admin(false, 2);
    const QString nur_admin = QString::fromUtf8("Funktion nur für Administratoren verfügbar.");
    struct SFall {
        const char* name;
        std::function<void()> aktion;
        QString meldung;
    };
    // The actions are stored as lambdas so that each one starts only after its CDialogFolge is in
    // place.
    const SFall faelle[] = {
        {"Tabellen neu", [this] { dbseite::baue_tabellen_neu(&fseite, true); }, nur_admin},
        {"Alle prüfen", [this] { dbseite::pruefe_alle(&fseite); }, nur_admin},
        {"SQL-Script", [this] { dbseite::fuehre_sql_skript_aus(&fseite); }, nur_admin},
        {"Hersteller", [this] { dbseite::importiere_hersteller(&fseite); }, nur_admin},
        {"Daten löschen", [this] { dbseite::loesche_daten(&fseite); },
         QString::fromUtf8("Keine Rechte zum Löschen der Daten !\n'admin'-Recht ist erforderlich")},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CDialogFolge dialoge({nullptr});
        f.aktion();
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        EXPECT_EQ(dialoge.bilder()[0].text, f.meldung);
        EXPECT_EQ(anzahl("t_netze"), 2);
        EXPECT_EQ(anzahl("t_stoe"), 1);
        // A refused check must not have switched the setting on either.
        EXPECT_FALSE(einstellung_ist_ja(kAlle));
    }
    // Counted over all five cases: not even the refused deletion may clear the working memory.
    EXPECT_EQ(fgeleert, 0);
}

TEST_P(DbSeiteWartung, TabellenNeuBrauchtZweiBestaetigungen)
{
    CAdministrator admin(true, 2);
    // "Nein" stops at the first question, "Ja|Nein" at the second. The text is split at the bar,
    // so the number of answers is also the number of dialogs expected.
    for (const char* antworten : {"Nein", "Ja|Nein"}) {
        SCOPED_TRACE(antworten);
        std::deque<CDialogFolge::FAktion> folge;
        for (const QString& a : QString::fromLatin1(antworten).split('|')) folge.push_back(CDialogFolge::druecke(a));
        CDialogFolge dialoge(folge);
        dbseite::baue_tabellen_neu(&fseite, true);
        ASSERT_EQ(dialoge.bilder().size(), folge.size());
        EXPECT_EQ(dialoge.bilder()[0].titel, QString::fromUtf8("Zevav-Tabellen löschen"));
        EXPECT_TRUE(dialoge.bilder()[0].text.contains(
            QString::fromUtf8("Orvesta Zevav-Tabellen löschen und neu anlegen?")));
        if (dialoge.bilder().size() > 1)
            EXPECT_TRUE(dialoge.bilder()[1].text.contains(QStringLiteral("Sicherheitsnachfrage !")));
        EXPECT_EQ(anzahl("t_netze"), 2);
        EXPECT_EQ(anzahl("t_stoe"), 1);
    }
}

TEST_P(DbSeiteWartung, KnoepfeDerSeiteFuehrenZuIhrenAktionen)
{
    registriere_strom_einstellungen();
    CAdministrator admin(true, 2);
    CServiceModus service(true);
    CDbStromsetting seite(nullptr, nullptr);
    Ui_stromdatabase& ui = seite.ui_stromdatabase;
    // Gives the button for the global lock a lock to ask about.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_sitzung (serid, seuser, selock) VALUES (1, 'bert', 'X')")));
    struct SFall {
        QPushButton* knopf;
        QString erster_dialog;
        CDialogFolge::FAktion antwort;
    };
    // Only zeige_sql opens a job window and needs schliesse_job. The other entries prescribe no
    // button.
    const SFall faelle[] = {
        {ui.push_unlock, QString::fromUtf8("Lockeinträge bei Netzen"), nullptr},
        {ui.push_globallock, QStringLiteral("-- globale Datenbank Locks --"), nullptr},
        {ui.push_delete, QString::fromUtf8("Orvesta Zevav-Tabellen löschen und neu anlegen?"), nullptr},
        {ui.clearButton, QString::fromUtf8("Orvesta Daten in Datenbank löschen?"), nullptr},
        {ui.pruefButton, QString::fromUtf8("Störungen im Arbeitsspeicher: 0"), nullptr},
        {ui.zeige_sql, QStringLiteral("SQL Befehle zum Erzeugen der Orvesta Tabellen"), schliesse_job()},
        {ui.importherstellerButton, QString::fromUtf8("Schadenserfassung nicht verfügbar"), nullptr},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.knopf->objectName().toStdString());
        // click() does nothing on a disabled button, so the state the page has chosen must not
        // decide the result.
        f.knopf->setEnabled(true);
        f.knopf->show();
        CDialogFolge dialoge({f.antwort});
        f.knopf->click();
        ASSERT_GE(dialoge.bilder().size(), 1u);
        EXPECT_TRUE(dialoge.bilder()[0].text.contains(f.erster_dialog)) << dialoge.bilder()[0].text.toStdString();
        // The questions about deleting get no "Ja" here, and ending them without it must not count
        // as consent.
        EXPECT_EQ(anzahl("t_netze"), 2);
        EXPECT_EQ(anzahl("t_stoe"), 1);
    }
    // The script's file dialog.
    ui.AusfuehrenSQLButton->setEnabled(true);
    // The script action stops at a global lock before its file dialog, so bert's lock has to be
    // released first.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_sitzung SET selock=NULL")));
    CDialogFolge dialoge({nullptr});
    ui.AusfuehrenSQLButton->click();
    ASSERT_EQ(dialoge.bilder().size(), 1u);
    EXPECT_EQ(dialoge.bilder()[0].titel, QString::fromUtf8("SQL-Script auswählen"));
}

TEST_P(DbSeiteWartung, DatenLoeschenNachJa)
{
    CAdministrator admin(true, 2);
    {
        CDialogFolge dialoge({CDialogFolge::druecke("Nein")});
        dbseite::loesche_daten(&fseite);
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        // The preselected button is "Nein", so confirming the dialog unread deletes nothing.
        EXPECT_EQ(dialoge.bilder()[0].standard, QStringLiteral("Nein"));
        EXPECT_EQ(anzahl("t_netze"), 2);
        EXPECT_EQ(fgeleert, 0);
    }
    CDialogFolge dialoge({CDialogFolge::druecke("Ja")});
    dbseite::loesche_daten(&fseite);
    // After "Ja" the working memory is cleared exactly once, along with both tables.
    EXPECT_EQ(fgeleert, 1);
    EXPECT_EQ(anzahl("t_netze"), 0);
    EXPECT_EQ(anzahl("t_stoe"), 0);

    // Without a connection the message takes the place of the question.
    fdb->verbindung()->gib_qsqldatabase().close();
    CDialogFolge ohne({CDialogFolge::druecke("OK")});
    dbseite::loesche_daten(&fseite);
    ASSERT_EQ(ohne.bilder().size(), 1u);
    EXPECT_EQ(ohne.bilder()[0].text, QStringLiteral("Datenbank ist nicht verbunden !"));
}

TEST_P(DbSeiteWartung, PruefungFolgtDemKnopfUndGibtDieEinstellungZurueck)
{
    CAdministrator admin(true, 2);
    std::vector<bool> im_lauf;
    // Records the setting at the moment the run asks for the database, which is the value the run
    // really works with. Answering false tells the run that no database is open.
    gib_pruefstatus_dienste().ist_datenbank_offen = [&] {
        im_lauf.push_back(einstellung_ist_ja(kAlle));
        return false;
    };
    struct SFall {
        bool vorher;
        const char* knopf;
        const char* standard;
        std::vector<bool> lauf;
    };
    // The preselected button depends on the old setting: "Fehlerhafte prüfen" if it was off,
    // "Abbrechen" if it was on. In the third case the setting is on before, the run sees it off,
    // and afterwards it is on again.
    const SFall faelle[] = {
        {false, "Alle prüfen", "Fehlerhafte prüfen", {true}},
        {false, "Fehlerhafte prüfen", "Fehlerhafte prüfen", {false}},
        {true, "Fehlerhafte prüfen", "Abbrechen", {false}},
        {true, "Alle prüfen", "Abbrechen", {true}},
        {false, "Abbrechen", "Fehlerhafte prüfen", {}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.knopf) + (f.vorher ? " nach Alle" : ""));
        setze_einstellung_wert(kAlle, f.vorher);
        // The callback writes to the same vector in every case, so earlier entries have to go.
        im_lauf.clear();
        CDialogFolge dialoge({CDialogFolge::druecke(QString::fromUtf8(f.knopf)), schliesse_job()});
        dbseite::pruefe_alle(&fseite);
        ASSERT_GE(dialoge.bilder().size(), 1u);
        const SDialogBild& frage = dialoge.bilder()[0];
        EXPECT_EQ(frage.titel, QString::fromUtf8("Update Störungsdaten"));
        // The count is 0 although t_stoe has one row, because the question counts faults in the
        // working memory and not in the database.
        EXPECT_TRUE(frage.text.startsWith(QString::fromUtf8("Störungen im Arbeitsspeicher: 0<BR>- davon Status OK: 0")))
            << frage.text.toStdString();
        EXPECT_EQ(frage.standard, QString::fromUtf8(f.standard));
        // "Abbrechen" starts no run, so no job window follows the question and the second queued
        // step stays unused.
        EXPECT_EQ(dialoge.bilder().size(), f.lauf.empty() ? 1u : 2u);
        EXPECT_EQ(im_lauf, f.lauf);
        // The choice of this run is not left in force.
        EXPECT_EQ(einstellung_ist_ja(kAlle), f.vorher);
    }
}

class DbSeiteTabellenNeu : public CZevavBasisTest {};

TEST_P(DbSeiteTabellenNeu, NachZweimalJaSindDieTabellenLeerWiederDa)
{
    ASSERT_TRUE(erzeuge_basistabellen(true, nullptr));
    // The row makes the final count meaningful: without it, an untouched table would also give 0.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_netze (netzid, jahr) VALUES (1, 2024)")));
    QWidget seite;
    CDialogFolge dialoge({CDialogFolge::druecke("Ja"), CDialogFolge::druecke("Ja"), nullptr});
    dbseite::baue_tabellen_neu(&seite, true);
    ASSERT_EQ(dialoge.bilder().size(), 3u);
    EXPECT_TRUE(dialoge.bilder()[1].text.contains(QStringLiteral("Sicherheitsnachfrage !")));
    EXPECT_TRUE(dialoge.bilder()[2].text.startsWith(QString::fromUtf8("Tabellen gelöscht und neu angelegt")))
        << dialoge.bilder()[2].text.toStdString();
    // An answer to this query shows that the table exists again, and the 0 that it came back
    // empty.
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT count(*) FROM t_netze")), std::vector<QStringList>({{"0"}}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteTabellenNeu,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteWartung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
