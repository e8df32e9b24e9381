// Shapes of the catch handlers and the defaults of the services they call.

#include "foundation/core/fangen.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"
#include "tests/support/testhilfen.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Everything a handler does, in order.
std::vector<std::string>& ablauf()
{
    static std::vector<std::string> a;
    return a;
}

class Sammelappender : public log4cpp::AppenderSkeleton {
public:
    Sammelappender() : log4cpp::AppenderSkeleton("Sammler") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}

protected:
    void _append(const log4cpp::LoggingEvent& e) override
    {
        ablauf().push_back("log " + std::to_string(e.priority) + " " + e.message);
    }
};

class TestFehler : public CFehlerBasis {
public:
    void melde(bool weitere_folgen) override
    {
        ablauf().push_back(std::string("melde ") + (weitere_folgen ? "true" : "false"));
    }
};

class TestLogger : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        ablauf().push_back("zeile " + std::to_string(level) + " " + text.toStdString());
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
};

class TestShell : public CShellDienste {
public:
    int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int, int) override
    {
        ablauf().push_back("warnung " + std::to_string(eltern != nullptr) + " " + titel.toStdString()
                           + " | " + text.toStdString());
        return KNOPF_OK;
    }
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int, int) override
    {
        ablauf().push_back("kritisch " + titel.toStdString() + " | " + text.toStdString());
        return KNOPF_OK;
    }
    CQString gib_programmname() override { return CQString("OrvestaQt"); }
};

class Fangen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ablauf().clear();
        kategorie = CQCat::gib_instanz()->gib_kategorie();
        alte_prioritaet = kategorie->getPriority();
        kategorie->setPriority(700);
        kategorie->addAppender(sammler);
        setze_debug_ausgabe(false);
    }
    void TearDown() override
    {
        kategorie->removeAppender(&sammler);
        kategorie->setPriority(alte_prioritaet);
        setze_shell_dienste(nullptr);
        setze_berichtszeilen_hook(nullptr);
        setze_auswertungstyp_hook(nullptr);
        setze_com_fehler_hook(nullptr);
    }
    using Ablauf = std::vector<std::string>;

    log4cpp::Category* kategorie = nullptr;
    int alte_prioritaet = 0;
    Sammelappender sammler;
    TestFehler fehler;
};

TEST_F(Fangen, ProtokolliereLoggtUndMeldet)
{
    fang_protokolliere(fehler, CQString("Fehler beim Import"));
    fang_protokolliere(fehler, CQString("leise"), FANG_DEBUG);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Import", "melde true", "log 700 leise", "melde true"}));
}

TEST_F(Fangen, ZentralMitUndOhneBerichtZuerst)
{
    TestLogger l;
    fang_zentral(fehler, E_SYNTAXFEHLER, CQString("CPBThread::run"), CQString("Fehler bei Vorgang"));
    const std::string zeile = "<span style=\"color:" + gib_fehlerfarbe() + "\">Fehler bei Vorgang</span>";
    EXPECT_EQ(ablauf(), (Ablauf{"zeile 2 " + zeile, "log 300 Fehler bei Vorgang", "melde true"}));

    ablauf().clear();
    fang_zentral(fehler, E_INFO, CQString("anonym"), CQString("i"), true);
    EXPECT_EQ(ablauf().front(), "melde true");
    EXPECT_EQ(ablauf().back(), "log 600 i");
}

TEST_F(Fangen, BerichtszeileNurMitOffenemBericht)
{
    fang_zentral(fehler, E_WARNUNG, CQString("m"), CQString("ohne Bericht"), false, true);
    std::vector<std::string> zeilen;
    setze_berichtszeilen_hook([&](const CQString& t) { zeilen.push_back(t.toStdString()); });
    fang_zentral(fehler, E_WARNUNG, CQString("m"), CQString("Zeile 3 falsch"), false, true);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Zeile 3 falsch"}));
    EXPECT_EQ(ablauf().back(), "melde true");
}

TEST_F(Fangen, AbgelehnteAuswahl)
{
    TestShell shell;
    setze_shell_dienste(&shell);
    fang_auswahl(
        fehler, nullptr, CQString("4711"), [] { ablauf().push_back("reset"); },
        "CStoerungserfassungWidgetImpl", 42, FANG_ERROR, [] { ablauf().push_back("signale frei"); });
    EXPECT_EQ(ablauf(), (Ablauf{"warnung 0 Fehler in Auswahl | 4711 ist keine gültige Kennziffer!", "reset",
                                "log 300 Exception in CStoerungserfassungWidgetImpl. line:42", "melde true",
                                "signale frei"}));
}

TEST_F(Fangen, ElementUndSchritt)
{
    fang_element(fehler, "CFehlerorteItemB", 7);
    EXPECT_EQ(ablauf(), (Ablauf{"log 700 Exception in CFehlerorteItemB. line:7", "melde true"}));

    TestLogger job;
    ablauf().clear();
    fang_schritt(fehler, CQString("Fehler beim Lesen der Netzdaten (Gas)"), &job);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Lesen der Netzdaten (Gas)", "melde true"}));
    EXPECT_FALSE(job.ist_fehlerfrei());
    fang_schritt(fehler, CQString("ohne Log"), nullptr);  // no job log: no mark

    TestLogger job2;
    ablauf().clear();
    fang_schritt_zentral(fehler, CQString("loadTasksInThread"), CQString("Fehler beim Lesen"), &job2);
    EXPECT_EQ(ablauf().size(), 4u);  // two loggers, category, report
    EXPECT_EQ(ablauf()[2], "log 300 Fehler beim Lesen");
    EXPECT_FALSE(job2.ist_fehlerfrei());
}

TEST_F(Fangen, DateiUndBerichtExport)
{
    fang_import(fehler, CQString("netz.xml"), "CIOThread");
    fang_export(fehler, CQString("netz.csv"), "CIOThread");
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Import aus netz.xml", "melde true",
                                "log 300 Fehler beim Export in netz.csv", "melde true"}));

    QString seite;
    QTextStream strom(&seite);
    EXPECT_EQ(fang_bericht_export(fehler, CQString("bericht.html"), strom, "CStoerungsBericht"), 1);
    strom.flush();
    EXPECT_EQ(seite, "Fehler beim Export in bericht.html<BR>\n");
}

TEST_F(Fangen, LeseschleifeDreiHandler)
{
    bool fehlerflag = false;
    fang_lese_fehler(fehler, "readVUloop", 10, fehlerflag);
    EXPECT_TRUE(fehlerflag);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Exception in readVUloop. Line:10", "melde true"}));

    ablauf().clear();
    fehlerflag = false;
    testing::internal::CaptureStdout();
    fang_lese_std(std::runtime_error("kaputt"), "readStoerungloop", 20, fehlerflag);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Standard exception: kaputt\n");
    EXPECT_TRUE(fehlerflag);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Std-Exception in readStoerungloop. Line:20 kaputt"}));

    ablauf().clear();
    fehlerflag = false;
    fang_lese_alles("readSchutzloop", 30, fehlerflag);
    EXPECT_TRUE(fehlerflag);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Exception in readSchutzloop. Line:30"}));
}

TEST_F(Fangen, RecordLeserMitFehlertext)
{
    const CQString id("17");
    EXPECT_EQ(fang_record_int(5, id, "CDBStoerung").toStdString(),
              "Fehler beim Lesen eines Störungs Records (ID=17) aus DB (catch int)");
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Lesen eines Störungs Records (ID=17)", "log 300 C-Exception: 5"}));

    ablauf().clear();
    EXPECT_EQ(fang_record_fehler(fehler, "leseSt_base", id, "CDBStoerung").toStdString(),
              "Fehler beim Lesen eines Störungs Records (ID=17) aus DB");
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 leseSt_base:CFehlerBasis", "melde true"}));

    ablauf().clear();
    EXPECT_EQ(fang_record_std(std::runtime_error("weg"), id, "CDBStoerung").toStdString(),
              "Fehler beim Lesen eines Störungs Records (ID=17) aus DB (catch exception)");
    EXPECT_EQ(ablauf().back(), "log 300 Standard exception handling: weg");

    ablauf().clear();
    EXPECT_EQ(fang_record_alles("leseStoerungPrivat", 99, id, "CDBStoerung").toStdString(),
              "Fehler beim Lesen eines Störungs Records (ID=17) aus DB (catch ...)");
    EXPECT_EQ(ablauf().back(), "log 300 Exception in leseStoerungPrivat, Zeile:99");
}

TEST_F(Fangen, UebersetzenWirftEingabefehler)
{
    try {
        fang_uebersetze(fehler, CQString("lese_feld"), CQString("Falscher Wert 'x'"));
        FAIL() << "kein Fehler geworfen";
    } catch (CQFehler& neu) {
        EXPECT_EQ(neu.gib_typ(), E_EINGABEFEHLER);
        EXPECT_EQ(neu.gib_methode().toStdString(), "lese_feld");
        EXPECT_EQ(neu.gib_text().toStdString(), "Falscher Wert 'x'");
    }
    EXPECT_EQ(ablauf(), (Ablauf{"melde true"}));
}

TEST_F(Fangen, SchluckenUndAufraeumen)
{
    EXPECT_TRUE(fang_schlucke([] {}));
    EXPECT_FALSE(fang_schlucke([] { throw 5; }));
    EXPECT_FALSE(fang_schlucke([] { throw std::runtime_error("x"); }));

    bool aufgeraeumt = false;
    EXPECT_THROW(fang_raeume_auf([] { throw std::runtime_error("x"); }, [&] { aufgeraeumt = true; }),
                 std::runtime_error);
    EXPECT_TRUE(aufgeraeumt);
    aufgeraeumt = false;
    fang_raeume_auf([] {}, [&] { aufgeraeumt = true; });
    EXPECT_FALSE(aufgeraeumt);
    EXPECT_TRUE(ablauf().empty());
}

TEST_F(Fangen, ComFehlerUndAuswertungsname)
{
    EXPECT_EQ(fang_com("lese_zelle", "Excel", "kaputt", std::string("#error#")), "#error#");
    std::string gemeldet;
    setze_com_fehler_hook([&](const std::string& o, const std::string& q, const std::string& b) {
        gemeldet = o + "/" + q + "/" + b;
    });
    EXPECT_EQ(fang_com("intern_neues_blatt", "Excel", "kein Blatt", 1), 1);
    EXPECT_EQ(gemeldet, "intern_neues_blatt/Excel/kein Blatt");

    fang_auswertung_absturz(0, CQString("Störungsliste"), "CAuswertungsThread");
    EXPECT_EQ(ablauf().back(), "log 300 Absturz in 'action_tabelle' Auswertung 0 (Störungsliste)");
    setze_auswertungstyp_hook([](int typ) { return CQString(typ == 0 ? "Netz" : "?"); });
    fang_auswertung_absturz(0, CQString("Störungsliste"), "CAuswertungsThread");
    EXPECT_EQ(ablauf().back(), "log 300 Absturz in 'action_tabelle' Auswertung Netz (Störungsliste)");
}

TEST_F(Fangen, MeldungsboxenOhneOberflaeche)
{
    EXPECT_EQ(gib_hauptwidget(), nullptr);
    EXPECT_EQ(melde_kritisch(nullptr, CQString("Orvesta"), CQString("Fehler beim Zugriff auf Anwendertabelle !")),
              KNOPF_ABBRECHEN);
    EXPECT_EQ(melde_warnung(nullptr, CQString("Import"), CQString("Fehler beim Import")), KNOPF_OK);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Zugriff auf Anwendertabelle !", "log 300 Fehler beim Import"}));

    TestShell shell;
    setze_shell_dienste(&shell);
    ablauf().clear();
    fang_meldungsbox(fehler, CQString("Fehler beim Export"), CQString("Export fehlgeschlagen"));
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Fehler beim Export", "melde true", "kritisch OrvestaQt | Export fehlgeschlagen"}));
}

TEST_F(Fangen, Programmende)
{
    TestShell shell;
    setze_shell_dienste(&shell);
    EXPECT_EQ(fang_programmende_text("catch CFehlerBasis").toStdString(),
              "\n-OrvestaQt Programmende mit Fehlern (catch CFehlerBasis)-\n");

    EXPECT_EQ(fang_programm([] { return 0; }, 1), 0);
    EXPECT_TRUE(ablauf().empty());

    EXPECT_EQ(fang_programm([] { return 3; }, 1), 3);
    EXPECT_EQ(ablauf(), (Ablauf{"log 600 \n-OrvestaQt Programmende mit Fehlern (exec)-\n"}));

    ablauf().clear();
    EXPECT_EQ(fang_programm([]() -> int { throw TestFehler(); }, 55), -1);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Exception in main. Line:55", "melde true"}));

    ablauf().clear();
    EXPECT_EQ(fang_programm([]() -> int { throw 1; }, 55), -1);
    EXPECT_EQ(ablauf(), (Ablauf{"log 300 Exception in main"}));
}

}  // namespace
