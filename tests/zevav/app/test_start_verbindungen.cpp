// The module's one-time set-up: working directory, report year, tree mode,
// and the database connections with every failure reported.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_verbindungen.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/app/start_testhilfen.h"

#include "zevav/model/registrierung_strom.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>

#include <memory>
#include <vector>

using namespace orvesta::test;

namespace {

// Fixture for verbinde_datenbanken. The database calls are replaced by hooks that note their name
// in fschritte and return a value chosen by the test, so both the order of the steps and the
// reaction to each failure can be checked without a database.
class Verbindungen : public ImTempVerzeichnis {
protected:
    static void SetUpTestSuite()
    {
        registriere_start_einstellungen();
    }

    void SetUp() override
    {
        setze_orvesta_root(CQString(fverz.qpfad()));
        // The desktop program is a client: the customer version is a session value.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_infobasis_kundenversion(0);
        // Off by default: with user administration on, an unconnected user database would stop the
        // module from opening its own.
        setze_mit_benutzerverwaltung(false);
        fumgebung.text("/Orvesta/Arbeitsverzeichnis", fverz.qpfad());
        fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
        fumgebung.janein("/Privat/DB-Verbindung", true);
        fumgebung.janein("/Privat/TYVOK_SCADA_only", false);
        fumgebung.zahl("/Privat/Erfassungsjahr", 2020);
        // Every step of the connection is counted; the test decides.
        SZevavVerbindungsDienste& d = gib_zevav_verbindungsdienste();
        // The name is noted before the result is returned, so a failing step appears in the list
        // too.
        d.oeffne = [this] { fschritte.push_back("oeffne"); return foeffnen; };
        d.teste_lesen = [this] { fschritte.push_back("lesen"); return flesen; };
        d.pruefe_version = [this] { fschritte.push_back("version"); return fversion; };
        d.pruefe_tabellen = [this] { fschritte.push_back("tabellen"); return ftabellen; };
        d.schliesse = [this] { fschritte.push_back("schliesse"); };
        d.verbinde_maximo = [this] { fschritte.push_back("maximo"); return true; };
        d.verbinde_vu_stationen = [this] { fschritte.push_back("vu"); return fvu; };
        // Noted in the same list, which shows whether the administration is still made when no
        // database was opened.
        gib_zevav_anbindung().erzeuge_verwaltung = [this](QMainWindow*) {
            fschritte.push_back("verwaltung");
            return static_cast<CZevavVerwaltung*>(nullptr);
        };
    }

    // Builds a fresh module for each call, because the set-up belongs to a new module. The
    // previous one is destroyed by the assignment, so a test can call this repeatedly in a loop.
    void verbinde()
    {
        fmodul = std::make_unique<CUX_Zevav>(&ffenster, &ffenster, false);
        fmodul->verbinde_datenbanken();
    }
    // Tells only whether a step ran, not when or how often; tests that care about the order
    // compare the whole list.
    bool schritt(const char* name) const
    {
        for (const auto& s : fschritte)
            if (s == name) return true;
        return false;
    }

    CStartUmgebung fumgebung;
    CTestHauptfenster ffenster;
    CBVLogSammler flog;
    // Declared after ffenster, so the module is destroyed before the window it was given.
    std::unique_ptr<CUX_Zevav> fmodul;
    // Grows over several calls of verbinde; tests with more than one case clear it in between.
    std::vector<std::string> fschritte;
    // The answers of the hooks. All true is the successful connection.
    bool foeffnen = true, flesen = true, fversion = true, ftabellen = true;
    // Result for the VU stations: -1 is a failure, 0 not configured, 1 connected.
    int fvu = 0;
};

TEST_F(Verbindungen, ArbeitsverzeichnisWirdGesetztOderGemeldet)
{
    // Only "arbeit" is created; "fehlt" stays missing for the error case.
    QDir(fverz.qpfad()).mkdir("arbeit");
    struct SFall {
        QString einstellung;
        QString aktuell;  // expected current folder afterwards
        bool fehler;
    };
    const QString start = QDir::currentPath();
    const SFall faelle[] = {
        {fverz.qpfad("arbeit"), fverz.qpfad("arbeit"), false},
        {fverz.qpfad("fehlt"), start, true},
        {QString(), start, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.einstellung.toStdString());
        // The current folder holds for the whole process. Without going back, the second case
        // would still find the folder set by the first and not the expected start folder.
        QDir::setCurrent(start);
        CBVLogSammler log;
        fumgebung.text("/Orvesta/Arbeitsverzeichnis", fall.einstellung);
        verbinde();
        EXPECT_EQ(QDir::currentPath(), fall.aktuell);
        // An empty setting is no error: the folder stays as it is and is logged like one that was
        // set.
        if (fall.fehler)
            EXPECT_TRUE(log.enthaelt("Arbeitsverzeichnis konnte nicht gesetzt werden :" + fall.einstellung, 300));
        else
            EXPECT_TRUE(log.enthaelt("Arbeitsverzeichnis: " + fall.aktuell, 600));
    }
}

TEST_F(Verbindungen, ErfassungsjahrUnter1994WirdDasLaufendeJahr)
{
    const unsigned heute = static_cast<unsigned>(QDate::currentDate().year());
    // 1994 is the first year that is kept. 1993 and an unset 0 become the current year, 2019
    // stays.
    const std::pair<unsigned, unsigned> faelle[] = {{1993, heute}, {1994, 1994}, {0, heute}, {2019, 2019}};
    for (const auto& [gespeichert, erwartet] : faelle) {
        SCOPED_TRACE(gespeichert);
        fumgebung.zahl("/Privat/Erfassungsjahr", gespeichert);
        verbinde();
        // The corrected year is written back to the setting, so later readers see the same value
        // as the key for a new network.
        EXPECT_EQ(gib_uint_einstellung("/Privat/Erfassungsjahr"), erwartet);
        EXPECT_EQ(fmodul->fneues_netz_schluessel.jahr, erwartet);
        EXPECT_EQ(fmodul->fneues_netz_schluessel.spgruppe, E_SPG_NICHT_GESETZT);
        EXPECT_TRUE(fmodul->fneues_netz_schluessel.evunummer.isEmpty());
        EXPECT_TRUE(fmodul->fneues_netz_schluessel.netz_nr.isEmpty());
    }
}

TEST_F(Verbindungen, BaumtabModus)
{
    // Only 0 and 2 have a mode of their own; 1 and the larger values tried, up to 99999999, give
    // mode 1.
    const std::pair<unsigned, int> faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {5, 1}, {99999999, 1}};
    for (const auto& [baumtab, modus] : faelle) EXPECT_EQ(gib_baumtab_modus(baumtab), modus) << baumtab;
}

TEST_F(Verbindungen, GelungeneVerbindung)
{
    verbinde();
    // "maximo" is missing because the customer version is 0, and "verwaltung" because user
    // administration is off.
    EXPECT_EQ(fschritte, (std::vector<std::string>{"oeffne", "lesen", "version", "tabellen", "vu"}));
    EXPECT_TRUE(flog.enthaelt("Verbindung zur Zevav-Datenbank aufgebaut", 600));
    EXPECT_FALSE(flog.enthaelt("fehlgeschlagen"));
    EXPECT_TRUE(flog.enthaelt("Schnittstelle zu VU-Stationen-Datenbank wurde nicht konfiguriert.", 600));
}

// Each failure closes the database again and is shown, never hidden.
TEST_F(Verbindungen, FehlgeschlageneVerbindungWirdGemeldet)
{
    struct SFall {
        const char* name;
        bool oeffnen, lesen, version, tabellen;
        std::vector<std::string> schritte;
        // Whether the success line is logged as well. After a failed test read or version check it
        // still appears beside the error line, so it alone does not prove a usable connection.
        bool aufgebaut;
    };
    // If opening fails, nothing is checked and nothing closed. A failed test read skips the
    // version check but not the table check. Once opened, each failure leads to "schliesse", and
    // the VU stations are tried in each case.
    const SFall faelle[] = {
        {"nicht geoeffnet", false, true, true, true, {"oeffne", "vu"}, false},
        {"Testlesen", true, false, true, true, {"oeffne", "lesen", "tabellen", "schliesse", "vu"}, true},
        {"Version", true, true, false, true, {"oeffne", "lesen", "version", "tabellen", "schliesse", "vu"}, true},
        {"Tabellen", true, true, true, false, {"oeffne", "lesen", "version", "tabellen", "schliesse", "vu"}, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CBVLogSammler log;
        CBoxSchliesser boxen;
        // The steps of the previous case would otherwise stand in front of those compared below.
        fschritte.clear();
        foeffnen = fall.oeffnen;
        flesen = fall.lesen;
        fversion = fall.version;
        ftabellen = fall.tabellen;
        verbinde();
        EXPECT_EQ(fschritte, fall.schritte);
        const QStringList fehler = log.zeilen(300);
        EXPECT_TRUE(fehler.contains("Verbindung zur Zevav-Datenbank fehlgeschlagen")) << fehler.join('|').toStdString();
        EXPECT_EQ(log.enthaelt("Verbindung zur Zevav-Datenbank aufgebaut", 600), fall.aufgebaut);
        EXPECT_TRUE(boxen.texte().contains("Verbindung zur Zevav-Datenbank fehlgeschlagen !"))
            << boxen.texte().join('|').toStdString();
    }
}

TEST_F(Verbindungen, OhneBenutzerverwaltungsDatenbankKeinOeffnen)
{
    // User administration is switched on while its database is not connected, so the module must
    // refuse before it reaches "oeffne".
    setze_mit_benutzerverwaltung(true);
    CBoxSchliesser boxen;
    verbinde();
    EXPECT_FALSE(schritt("oeffne"));
    EXPECT_TRUE(flog.enthaelt("Verbindung zur Zevav-Datenbank fehlgeschlagen", 300));
    EXPECT_TRUE(boxen.texte().contains(QString::fromUtf8(
        "Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine Verbindung zur Zevav-Datenbank zulässig !")));
    // The refusal concerns only the database; the administration is made all the same.
    EXPECT_TRUE(schritt("verwaltung"));
}

// No connection is tried and nothing is shown; the steps after it run.
TEST_F(Verbindungen, OhneDatenbankKeinVersuch)
{
    struct SFall {
        const char* name;
        bool verbindung;
        unsigned version;
        bool scada;
    };
    // Two ways to do without a database: the connection is switched off, or it is on but customer
    // version 23 runs as SCADA-only.
    const SFall faelle[] = {
        {"DB-Verbindung aus", false, 0, false},
        {"SCADA only", true, 23, true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CBVLogSammler log;
        CBoxSchliesser boxen;
        fschritte.clear();
        // On purpose together with an unconnected user database. The test before this one gets a
        // message from that; here none may appear, because no connection is wanted.
        setze_mit_benutzerverwaltung(true);
        fumgebung.janein("/Privat/DB-Verbindung", fall.verbindung);
        fumgebung.janein("/Privat/TYVOK_SCADA_only", fall.scada);
        setze_infobasis_kundenversion(fall.version);
        verbinde();
        // The VU stations are left out too; only the administration remains.
        EXPECT_EQ(fschritte, std::vector<std::string>{"verwaltung"});
        EXPECT_TRUE(boxen.texte().isEmpty());
        EXPECT_FALSE(log.enthaelt("Verbindung zur"));
    }
}

TEST_F(Verbindungen, VuStationenNachErgebnis)
{
    struct SFall {
        int ergebnis;
        unsigned version;
        const char* zeile;
        int prioritaet;
        bool box;
    };
    // A failure is logged for both versions, but only version 8 also shows a box. A missing
    // configuration is a plain progress line, even for version 8.
    const SFall faelle[] = {
        {-1, 0, "Verbindung zur VU-Stationen-Datenbank fehlgeschlagen", 300, false},
        {-1, 8, "Verbindung zur VU-Stationen-Datenbank fehlgeschlagen", 300, true},
        {0, 8, "Schnittstelle zu VU-Stationen-Datenbank wurde nicht konfiguriert.", 600, false},
        {1, 0, "Verbindung zur VU-Stationen-Datenbank aufgebaut", 600, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.ergebnis);
        CBVLogSammler log;
        CBoxSchliesser boxen;
        fvu = fall.ergebnis;
        setze_infobasis_kundenversion(fall.version);
        verbinde();
        EXPECT_TRUE(log.enthaelt(fall.zeile, fall.prioritaet));
        // The box carries the same text as the log line, and the list is searched for the whole
        // text, not for a part of it.
        EXPECT_EQ(boxen.texte().contains(fall.zeile), fall.box);
    }
}

TEST_F(Verbindungen, MaximoNurFuerKundenversion10)
{
    setze_infobasis_kundenversion(10);
    verbinde();
    EXPECT_TRUE(schritt("maximo"));
    EXPECT_TRUE(flog.enthaelt("Verbindung zur MAXIMO-Datenbank aufgebaut", 600));
    // Without clearing, the "maximo" of the first connection would still be found after the
    // second.
    fschritte.clear();
    setze_infobasis_kundenversion(0);
    verbinde();
    EXPECT_FALSE(schritt("maximo"));
}

// The database layer's own opening behind the module: a database file in
// a missing folder cannot be opened, and the start says so.
TEST_F(Verbindungen, EchteVerbindungScheitertSichtbar)
{
    // Replaces the counting hooks by the default ones, so the module reaches the database layer
    // itself.
    gib_zevav_verbindungsdienste() = SZevavVerbindungsDienste();
    // This connection stays replaced, so that only the module's own database is tried.
    gib_zevav_verbindungsdienste().verbinde_vu_stationen = [] { return 0; };
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // SQLite creates a missing file when it opens a database, but not a missing folder. A wrong
    // file name alone would therefore not make the opening fail.
    fumgebung.text("/Database/DB-Name", fverz.qpfad("fehlt/zevav.sqlite"));
    CBoxSchliesser boxen;
    verbinde();
    EXPECT_TRUE(flog.enthaelt("Verbindung zur Zevav-Datenbank fehlgeschlagen", 300)) << flog.alles().toStdString();
    EXPECT_TRUE(boxen.texte().contains("Verbindung zur Zevav-Datenbank fehlgeschlagen !"));
}

}  // namespace
