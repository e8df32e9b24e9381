// The gas commands of the net, odorisation and data-transfer menus: their
// refusals (not connected, no record open, no right, record in edit mode),
// the previous-year copy into a SQLite gas database, a refused insert that
// leaves memory as it was, and the services of later subsystems that are
// not there yet.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"
#include "gas/db/cgasdatabase.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"

#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/gas_verweigernde_db.h"
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/ebool.h"

#include <QMainWindow>
#include <QRegularExpression>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CGasTestRechte;
using orvesta::test::CGasVerweigerndeDb;
using orvesta::test::CLogMitschnitt;

namespace {

// Expected refusal of the ten commands in the first table below. Commands with a wording of their
// own carry it in a second table.
const QString kNichtVerbunden = QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.");

// Runs a count query and returns its first column as a number. A query that fails or yields no row
// gives -1, so an expected count of 0 also proves that the query ran.
int zeilen(const QString& sql)
{
    // Takes the connection by the name the gas module uses, so the tests read the stored rows
    // directly and not the nets held in memory.
    QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(GAS_DB_VERBINDUNGSNAME)));
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// Offers the helpers that put a net into memory and database and open a form on a record. No
// database is connected by default; a test that needs one creates a CGasSqliteDb itself.
class GasBefehle : public orvesta::test::GasModulTest {
protected:
    void SetUp() override
    {
        orvesta::test::GasModulTest::SetUp();
        orvesta::test::registriere_testformulare();
    }
    void TearDown() override
    {
        // The tests install lambdas that capture their own local variables by reference. Once a
        // test body has ended these references dangle, so the whole service table is replaced by a
        // fresh one before the base class tears down.
        gib_gas_befehlsdienste() = SGasBefehlsDienste();
        orvesta::test::GasModulTest::TearDown();
    }

    // The form in its sub-window, made active.
    orvesta::test::CTestGasFormular* oeffne(CGasNetz* netz, COdorierung* odorierung, bool bearbeitung)
    {
        // The kind of form follows from the net alone: with a net it is a net form, with a null
        // net an odorisation form, whatever the second argument holds.
        auto* form = new orvesta::test::CTestGasFormular(
            modul->gib_mdi_bereich(), netz ? EGasFormularArt::netz : EGasFormularArt::odorierung);
        // Record and edit flag are set before the form is shown, so the commands never meet an
        // active form that is only half filled.
        form->netz = netz;
        form->odorierung = odorierung;
        form->bearbeitung = bearbeitung;
        form->zeige_im_fenster();
        return form;
    }

    // A net in memory and stored.
    CGasNetz* neues_netz(int jahr, const char* nummer)
    {
        // The key takes pressure level, operator, net number and year in this order; only the last
        // two vary between the nets of a test.
        CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(1, CQString("4711"), CQString(nummer), jahr));
        // Both database calls return a text that is empty on success. EXPECT is used because
        // ASSERT returns without a value and does not compile in a function that returns a
        // pointer.
        EXPECT_TRUE(QString(gib_gas_datenbank()->create_in_db(*netz)).isEmpty());
        EXPECT_TRUE(QString(gib_gas_datenbank()->save_in_db(*netz, true)).isEmpty());
        return netz;
    }
};

// No CGasSqliteDb is created here, so each command has to stop at its connection check.
TEST_F(GasBefehle, CommandsOnTheDatabaseRefuseWhileItIsNotConnected)
{
    // The name beside each call serves only the failure output, to tell which command of the loop
    // went wrong.
    const std::vector<std::pair<const char*, std::function<void(CUX_Gas&)>>> befehle = {
        {"SlotNeuNetzDaten", [](CUX_Gas& m) { m.SlotNeuNetzDaten(); }},
        {"SlotKopiereNetzDaten", [](CUX_Gas& m) { m.SlotKopiereNetzDaten(); }},
        {"SlotNetzdatenLoeschen", [](CUX_Gas& m) { m.SlotNetzdatenLoeschen(false); }},
        {"SlotNeuOdorierungenDaten", [](CUX_Gas& m) { m.SlotNeuOdorierungenDaten(); }},
        {"SlotKopiereOdorierungenDaten", [](CUX_Gas& m) { m.SlotKopiereOdorierungenDaten(); }},
        {"SlotOdorierungenLoeschen", [](CUX_Gas& m) { m.SlotOdorierungenLoeschen(); }},
        {"SlotImpNetzXML", [](CUX_Gas& m) { m.SlotImpNetzXML(); }},
        {"SlotImpStoerungenXML", [](CUX_Gas& m) { m.SlotImpStoerungenXML(); }},
        {"SlotImpOdorierungenXML", [](CUX_Gas& m) { m.SlotImpOdorierungenXML(); }},
        {"SlotImpStoerungenExcel", [](CUX_Gas& m) { m.SlotImpStoerungenExcel(); }},
    };
    // Counts the requests for a file. It must stay 0, which shows that the import commands check
    // the connection before they bother the user with a file choice.
    int dateiwahl = 0;
    gib_gas_befehlsdienste().waehle_datei_lesen = [&](QWidget*, CQStringSteuer*, const QString&, const QString&) {
        ++dateiwahl;
        return QString();
    };
    for (const auto& befehl : befehle) {
        // A new recorder for each command keeps the texts apart. Comparing the whole list with a
        // single entry fails both when the message is missing and when a second one follows.
        CBoxAntworten boxen;
        befehl.second(*modul);
        EXPECT_EQ(boxen.texte(), QStringList{kNichtVerbunden}) << befehl.first;
    }
    EXPECT_EQ(dateiwahl, 0);

    // These commands name themselves in the refusal, so the expected text is part of the row.
    struct SEigene {
        const char* name;
        std::function<void(CUX_Gas&)> befehl;
        const char* text;
    };
    const SEigene eigene[] = {
        {"SlotDatenabgleich", [](CUX_Gas& m) { m.SlotDatenabgleich(); },
         "Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist."},
        {"SlotVADROAbgleich", [](CUX_Gas& m) { m.SlotVADROAbgleich(); },
         "Funktion 'Datenübernahme von GIS' nur verfügbar, wenn Datenbank verbunden ist."},
        {"SlotGasSAP_DROENMEL_Import", [](CUX_Gas& m) { m.SlotGasSAP_DROENMEL_Import(); },
         "Funktion 'Datenübernahme aus Excel' nur möglich, wenn Datenbank verbunden ist."},
    };
    for (const SEigene& e : eigene) {
        CBoxAntworten boxen;
        e.befehl(*modul);
        // The expected texts are plain char literals with umlauts and have to be decoded as UTF-8
        // to match.
        EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(e.text)}) << e.name;
    }
}

TEST_F(GasBefehle, WithoutAnOpenRecordTheRecordCommandsSaySo)
{
    // With the database connected the commands get past the first check, and as no form is opened
    // they fail at the search for the active record.
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    struct SFall {
        const char* name;
        std::function<void(CUX_Gas&)> befehl;
        const char* titel;
        const char* text;
    };
    // Deleting a net is tried through SlotNetzdatenStoerungenLoeschen here, while the other tests
    // use SlotNetzdatenLoeschen.
    const SFall faelle[] = {
        {"copy net", [](CUX_Gas& m) { m.SlotKopiereNetzDaten(); }, "Netzdaten kopieren",
         "Es sind keine Netzdaten geöffnet"},
        {"delete net", [](CUX_Gas& m) { m.SlotNetzdatenStoerungenLoeschen(); }, "Netzdaten löschen",
         "Es sind keine Netzdaten geöffnet"},
        {"copy odorisation", [](CUX_Gas& m) { m.SlotKopiereOdorierungenDaten(); }, "Odorierungsdatensatz kopieren",
         "Es sind kein Odorierungsdatensatz geöffnet"},
        {"delete odorisation", [](CUX_Gas& m) { m.SlotOdorierungenLoeschen(); }, "Odorierungsdatensatz löschen",
         "Es sind kein Odorierungsdatensatz geöffnet"},
    };
    for (const SFall& f : faelle) {
        CBoxAntworten boxen;
        f.befehl(*modul);
        EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(f.text)}) << f.name;
        EXPECT_EQ(boxen.titel(), QStringList{QString::fromUtf8(f.titel)}) << f.name;
    }
}

// One net and one form pass through three states: in edit mode, out of edit mode without the write
// right, and free with the right. Only the last may reach the dialog.
TEST_F(GasBefehle, ARecordInEditModeOrWithoutRightsIsNeitherCopiedNorDeleted)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CGasNetz* netz = neues_netz(2024, "001");
    int dialoge = 0;
    // Returning false stands for a cancelled dialog, so even the copy that is allowed at the end
    // makes no second net.
    gib_gas_befehlsdienste().netz_dialog = [&](QWidget*, CGasSchluessel&, CGasNetz*) {
        ++dialoge;
        return false;
    };
    orvesta::test::CTestGasFormular* form = oeffne(netz, nullptr, true);
    {
        CBoxAntworten boxen;
        modul->SlotKopiereNetzDaten();
        modul->SlotNetzdatenLoeschen(false);
        // The texts are compared as an ordered list: first the refusal to copy, then the one to
        // delete, with nothing in between.
        EXPECT_EQ(boxen.texte(),
                  (QStringList{QStringLiteral("Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !"),
                               QStringLiteral("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !")}));
        EXPECT_EQ(dialoge, 0);
    }
    // Edit mode is ended in the same step as the right is withdrawn, so the missing right is the
    // only ground left for a refusal. The right is set on the net itself, not on the user.
    netz->setze_netz_schreibrecht(false);
    form->bearbeitung = false;
    {
        CBoxAntworten boxen;
        modul->SlotKopiereNetzDaten();
        modul->SlotNetzdatenLoeschen(false);
        EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Keine Rechte zum Kopieren der Netzdaten !"),
                                              QStringLiteral("Keine Rechte zum Löschen der Netzdaten !")}));
    }
    // Out of edit mode and with the right: the dialog is asked.
    netz->setze_netz_schreibrecht(true);
    modul->SlotKopiereNetzDaten();
    // The counter runs over the whole test. A value of 1 means that the four refused calls never
    // asked the dialog and the last one did, once.
    EXPECT_EQ(dialoge, 1);
    // The net that remains is the source itself: neither a delete nor a copy went through.
    EXPECT_EQ(CGasNetze::gib_anzahl(), 1);
}

TEST_F(GasBefehle, CreatingNeedsTheGrantRightAndTheDialogOfTheFormsSubsystem)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    {
        // The second argument is the grant right, the first the administrator right. The block
        // ends the lifetime of this object before the one with the grant right is made below.
        CGasTestRechte rechte(false, false);
        CBoxAntworten boxen;
        modul->SlotNeuNetzDaten();
        modul->SlotNeuOdorierungenDaten();
        modul->SlotImpNetzXML();
        modul->SlotImpOdorierungenXML();
        EXPECT_EQ(boxen.texte(),
                  (QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Netzen !"),
                               QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Odorierungen !"),
                               QStringLiteral("Keine Rechte zum Importieren von Netzdaten !\n 'grant'-Recht ist erforderlich"),
                               QStringLiteral("Keine Rechte zum Importieren von Odorierungen !\n 'grant'-Recht ist erforderlich")}));
        // Faults need no grant right: the file is asked for.
        int dateiwahl = 0;
        // The title identifies the import that asks. The empty path counts as a cancelled choice
        // and ends the command without reading a file.
        gib_gas_befehlsdienste().waehle_datei_lesen = [&](QWidget*, CQStringSteuer*, const QString&, const QString& t) {
            EXPECT_EQ(t, QStringLiteral("Störungsdaten auswählen"));
            ++dateiwahl;
            return QString();
        };
        modul->SlotImpStoerungenXML();
        EXPECT_EQ(dateiwahl, 1);
    }
    // With the right but no dialog registered: not available, nothing made.
    CGasTestRechte rechte(false, true);
    CBoxAntworten boxen;
    // This test never sets netz_dialog, so the command passes the check of the right and then
    // finds no dialog to call.
    modul->SlotNeuNetzDaten();
    // ASSERT and not EXPECT, because front() on an empty list in the next line would be undefined.
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), gib_text_nicht_verfuegbar());
    EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
}

TEST_F(GasBefehle, ANewNetIsStoredWithPressureLevelZeroWhenLevelsAreNotTold)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CGasTestRechte rechte(false, true);
    // Switches the pressure levels off. The dialog below still returns level 3, and the net has to
    // come out with level 0.
    gib_sv_gas_druckstufe().setze_wert(E_NEIN);
    // The key is passed by reference and carries the user's choice back. A null template marks a
    // new net as opposed to a copy, and true accepts the dialog.
    gib_gas_befehlsdienste().netz_dialog = [](QWidget*, CGasSchluessel& s, CGasNetz* vorlage) {
        EXPECT_EQ(vorlage, nullptr);
        EXPECT_TRUE(QString(s.gib_netznummer()).isEmpty());
        s = CGasSchluessel(3, CQString("4711"), CQString("N7"), 2025);
        return true;
    };
    modul->SlotNeuNetzDaten();
    ASSERT_EQ(CGasNetze::gib_anzahl(), 1);
    CGasNetz* netz = CGasNetze::gib_netzliste().front();
    // Of the key (3, 4711, N7, 2025) only the level is changed to 0; the year arrives as the
    // dialog gave it.
    EXPECT_EQ(netz->gib_schluessel().gib_druckstufe(), 0);
    EXPECT_EQ(netz->gib_schluessel().gib_jahr(), 2025);
    EXPECT_GE(netz->gib_id(), 0);
    // The net must be in the table as well as in memory, and exactly once.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM gas_netze")), 1);
    // The number chosen is remembered in a control variable as the net used last.
    EXPECT_EQ(QString(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert()), QStringLiteral("N7"));
}

TEST_F(GasBefehle, PreviousYearCopySkipsNetsInEditModeAndThoseAlreadyStored)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CGasTestRechte rechte(false, true);
    // The copy to 2025 meets three nets of 2024: 001 is skipped because its form is in edit mode,
    // 002 because 2025 already holds it, and only 003 is copied.
    CGasNetz* offen = neues_netz(2024, "001");
    neues_netz(2024, "002");
    neues_netz(2024, "003");
    // Deleting the object removes it from the lists in memory but leaves its row. The copy can
    // therefore notice the duplicate only by asking the database.
    delete neues_netz(2025, "002");  // stored for 2025, not in memory
    oeffne(offen, nullptr, true);
    CLogMitschnitt log;
    CBoxAntworten boxen;
    modul->KopiereNetze(2025);
    const QString alles = log.zeilen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alles.contains(QStringLiteral("wird gerade bearbeitet und kann daher nicht kopiert werden !"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral("ist bereits in Datenbank vorhanden !"))) << alles.toStdString();
    // The pattern is anchored at both ends: the line must begin with the INFO level and end with
    // number 003, so a success line for another net would not count.
    EXPECT_EQ(log.zeilen.filter(QRegularExpression(QStringLiteral("^INFO\\|Netz .* 003 kopiert$"))).size(), 1)
        << alles.toStdString();
    // Only the copy of 003 is in memory for 2025; the stored 002 is not loaded by being skipped.
    EXPECT_EQ(CGasNetze::gib_netze_jahr(2025).size(), 1u);
    // Four rows come from the preparation, three for 2024 and one for 2025, and the copy of 003
    // adds the fifth.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM gas_netze")), 5);
    // No row may keep a value in b_lock after the run, neither the copied net nor the skipped
    // ones.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM gas_netze WHERE b_lock IS NOT NULL")), 0);
}

TEST_F(GasBefehle, PreviousYearCopyStopsAtARefusedInsertAndKeepsTheEarlierCopy)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CGasTestRechte rechte(false, true);
    for (const char* nummer : {"001", "002", "003", "004", "005"}) neues_netz(2024, nummer);
    // Installed after the five nets are stored, so its counter sees only the inserts of the copy
    // run. The second of these is refused.
    CGasVerweigerndeDb verweigernd({2});
    CLogMitschnitt log;
    CBoxAntworten boxen;
    modul->KopiereNetze(2025);
    // Five nets were waiting, but only two inserts are tried: the run ends at the refusal and does
    // not go on to the remaining three.
    EXPECT_EQ(verweigernd.gib_versuche(), 2);
    ASSERT_EQ(CGasNetze::gib_netze_jahr(2025).size(), 1u);
    // Five sources and one finished copy. A seventh net would mean that the refused one had stayed
    // in memory without a row.
    EXPECT_EQ(CGasNetze::gib_anzahl(), 6);
    const CGasNetz* kopie = CGasNetze::gib_netze_jahr(2025).front();
    // The list by year and the lookup by key have to lead to the same object, so the copy that was
    // kept is fully entered.
    EXPECT_EQ(CGasNetze::gib_netz(kopie->gib_schluessel()), kopie);
    EXPECT_GE(kopie->gib_id(), 0);
    EXPECT_TRUE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("abgelehnt")));
}

TEST_F(GasBefehle, PreviousYearCopyRefusesYearZeroAndUsersWithoutTheGrantRight)
{
    CLogMitschnitt log;
    // Year 0 is turned down with a log line and not a message box, before any right or database is
    // in place.
    modul->KopiereNetze(0);
    modul->KopiereOdorierungen(0);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Ungültige Jahreszahl 0")).size(), 2);
    CGasTestRechte rechte(false, false);
    CBoxAntworten boxen;
    // With a valid year the missing grant right is reported, this time in a message box.
    modul->KopiereNetze(2025);
    modul->KopiereOdorierungen(2025);
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Netzen !"),
                                          QStringLiteral("Sie haben keine Berechtigung zum Anlegen von "
                                                         "Odorierungsdatensätzen !")}));
    // Nothing in the previous year: told with that year.
    CGasTestRechte mit(false, true);
    // Emptied so that the lines of the calls with year 0 cannot mix with what is counted next.
    log.zeilen.clear();
    modul->KopiereNetze(2025);
    // The argument is the target year, so the source searched is 2025 - 1 = 2024.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Netze im Jahr 2024 gefunden !")).size(), 1);
}

TEST_F(GasBefehle, TheSpreadsheetImportsAreForAdministratorsOnly)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    int dateiwahl = 0;
    gib_gas_befehlsdienste().waehle_datei_lesen = [&](QWidget*, CQStringSteuer*, const QString&, const QString&) {
        ++dateiwahl;
        return QString();
    };
    {
        // The grant right is given and the administrator right is not, which shows that the first
        // does not replace the second.
        CGasTestRechte rechte(false, true);
        CBoxAntworten boxen;
        modul->SlotExcelimport();
        modul->SlotGasSAP_DROENMEL_Import();
        modul->SlotImpStoerungenExcel();
        EXPECT_EQ(boxen.texte().filter(QStringLiteral("Keine Rechte für diese Aktion vorhanden (admin) !")).size(), 3);
        // The right is checked before the file choice, so no command has asked for a file.
        EXPECT_EQ(dateiwahl, 0);
    }
    CGasTestRechte rechte(true, true);
    CBoxAntworten boxen;
    modul->SlotGasSAP_DROENMEL_Import();
    modul->SlotImpStoerungenExcel();
    // One request from each of the two commands. The empty path then ends them silently, hence no
    // message box.
    EXPECT_EQ(dateiwahl, 2);
    EXPECT_TRUE(boxen.texte().isEmpty());
}

TEST_F(GasBefehle, LaterSubsystemsThatAreAbsentAreNamedNotAvailable)
{
    // No service is registered and no database is connected, so each of the three commands must
    // end at its missing service with the same text.
    CBoxAntworten boxen;
    modul->SlotVorjahrNetzDaten();
    modul->SlotVorjahrOdorierungenDaten();
    modul->SlotGaserhebungsbogen();
    EXPECT_EQ(boxen.texte(), (QStringList{gib_text_nicht_verfuegbar(), gib_text_nicht_verfuegbar(), gib_text_nicht_verfuegbar()}));
}

TEST_F(GasBefehle, ThePreviousYearCommandLogsTheYearsChosen)
{
    // Serves both previous-year commands, which ask with the same kind 103. The year it returns is
    // the target: with 2023 the copy runs from 2022.
    gib_gas_befehlsdienste().gas_assistent = [](QWidget*, int art) {
        EXPECT_EQ(art, 103);
        SGasAssistentErgebnis e;
        e.angenommen = true;
        e.jahr = 2023;
        return e;
    };
    CLogMitschnitt log;
    CBoxAntworten boxen;
    modul->SlotVorjahrOdorierungenDaten();
    modul->SlotVorjahrNetzDaten();
    // Each filter must find exactly one line, so neither command logs or starts the copy of the
    // other.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Kopiere Odorierungen von 2022 nach 2023")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Kopiere Gas-Netze von 2022 nach 2023")).size(), 1);
}

}  // namespace
