// The data-transfer commands of the gas module through files and a SQLite
// gas database: nets written to an exchange file and read back, a cancelled
// file choice, the question of the re-reading and the GIS takeover from a
// SQLite stand-in of the customer's GIS database.
#include "gas/cux_gas.h"

#include "gas/cgasjobs.h"
#include "gas/cgasthread.h"
#include "gas/db/cgasdatabase.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/modalantwort.h"

#include "evaluations/cawauswahlliste.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/ebool.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CGasTestRechte;
using orvesta::test::CLogMitschnitt;

namespace {

// Closes every job or loading window once its worker has ended, so that a
// command's modal run returns.
class CJobfensterSchliesser {
public:
    // Has to be created before the command is called: the modal run blocks the test, and only the
    // event loop inside it still delivers the timer's ticks.
    CJobfensterSchliesser()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* log = dynamic_cast<CCDiagLog*>(w);
                // Skips all windows that are not log windows, and those already hidden, so a
                // finished dialog is not closed a second time.
                if (!log || !w->isVisible()) continue;
                // A window whose worker still runs is left for a later tick, so the job is not cut
                // off. A window without a thread has nothing to wait for and is closed at once.
                if (log->gib_thread() && !log->gib_thread()->isFinished()) continue;
                // Ends the dialog's modal run with the accepted result, as if the user had
                // confirmed it.
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(QDialog::Accepted);
            }
        });
        // Repeats every 20 ms until the object is destroyed, so one object serves several job
        // windows in turn.
        ftimer.start(20);
    }

private:
    QTimer ftimer;
};

// Works on real files and job windows; the file dialogs are replaced by lambdas in the service
// table.
class GasDatentransfer : public orvesta::test::GasModulTest {
protected:
    void SetUp() override
    {
        orvesta::test::GasModulTest::SetUp();
        orvesta::test::registriere_testformulare();
    }
    void TearDown() override
    {
        // Drops the lambdas that refer to local variables of the finished test.
        gib_gas_befehlsdienste() = SGasBefehlsDienste();
        // This variable outlives the test, so it is put back to E_NEIN and the next test starts
        // from a known state.
        gib_sv_gas_gis_import_anzeige().setze_wert(E_NEIN);
        orvesta::test::GasModulTest::TearDown();
    }

    // A net form in its own sub-window.
    void oeffne_formular(bool bearbeitung)
    {
        // The form carries no net. It is there to be counted, and with the edit flag set to
        // trigger a question.
        auto* form = new orvesta::test::CTestGasFormular(modul->gib_mdi_bereich(), EGasFormularArt::netz);
        form->bearbeitung = bearbeitung;
        form->zeige_im_fenster();
    }
    // Number of open sub-windows, by which the tests see whether a command has closed the forms.
    int fenster() const { return modul->gib_mdi_bereich()->subWindowList().size(); }
};

TEST_F(GasDatentransfer, NetsGoToAnExchangeFileAndComeBackFromIt)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CGasTestRechte rechte(false, true);
    // The two nets are made in memory only and not stored, so the export has to take them from
    // there.
    CGasNetze::neuesNetz(CGasSchluessel(1, CQString("4711"), CQString("N1"), 2024));
    CGasNetze::neuesNetz(CGasSchluessel(1, CQString("4711"), CQString("N2"), 2024));
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("netze"));
    QString art;
    gib_gas_befehlsdienste().waehle_datei_schreiben = [&](QWidget*, CQStringSteuer* variable, const QString& a,
                                                          const QString& name, const QString& endung, const QString&) {
        // Compares addresses: the command must hand over the control variable for net exports
        // itself and not one with an equal value.
        EXPECT_EQ(variable, &gib_sv_gas_dirs_expnetzxml());
        EXPECT_EQ(name, QStringLiteral("gasnetz"));
        art = a;
        return datei + endung;
    };
    // Stays alive until the end of the test and so covers the export as well as the import.
    CJobfensterSchliesser schliesser;
    CLogMitschnitt log;
    modul->SlotExpNetzZEL();
    EXPECT_EQ(art, QStringLiteral("ZEL Gas-Netzdaten"));
    // The file name in the log ends in .xml, so the ending passed by the command includes the dot.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Exportiere Gasnetz in ") + datei + QStringLiteral(".xml")).size(), 1);
    ASSERT_TRUE(QFile::exists(datei + QStringLiteral(".xml")));

    // With the memory emptied, the two nets counted after the import can only come from the file.
    CGasNetze::loesche_alle();
    gib_gas_befehlsdienste().waehle_datei_lesen = [&](QWidget*, CQStringSteuer*, const QString& filter,
                                                      const QString& titel) {
        EXPECT_EQ(titel, QStringLiteral("Netzdaten auswählen"));
        EXPECT_EQ(filter, QStringLiteral("Netzdaten (*.xml)"));
        return datei + QStringLiteral(".xml");
    };
    CBoxAntworten boxen;
    modul->SlotImpNetzXML();
    EXPECT_EQ(CGasNetze::gib_anzahl(), 2);
    // The file stays after a command's import.
    EXPECT_TRUE(QFile::exists(datei + QStringLiteral(".xml")));
}

TEST_F(GasDatentransfer, ACancelledFileChoiceClosesNoForm)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    // Both rights are given and the database is connected, so none of the commands stops before
    // the file choice.
    CGasTestRechte rechte(true, true);
    oeffne_formular(false);
    gib_gas_befehlsdienste().waehle_datei_lesen = [](QWidget*, CQStringSteuer*, const QString&, const QString&) {
        return QString();
    };
    gib_gas_befehlsdienste().waehle_datei_schreiben = [](QWidget*, CQStringSteuer*, const QString&, const QString&,
                                                         const QString&, const QString&) { return QString(); };
    // Six imports and exports in a row receive an empty path. Each has to end there, before it
    // closes any form.
    modul->SlotImpNetzXML();
    modul->SlotImpStoerungenXML();
    modul->SlotImpOdorierungenXML();
    modul->SlotImpStoerungenExcel();
    modul->SlotExpNetzZEL();
    modul->SlotExpOdorierungenZEL();
    EXPECT_EQ(fenster(), 1);
}

TEST_F(GasDatentransfer, DroppedNetsWithoutTheGrantRightLeaveWindowsAndFile)
{
    // No database is connected here either; what must stop the import is the missing right,
    // whatever the file contains.
    CGasTestRechte rechte(false, false);
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("drop.xml"));
    {
        // The file object lives in its own block, so it is closed and its content written before
        // the import functions get the path.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<x/>");
    }
    oeffne_formular(false);
    CLogMitschnitt log;
    // Calls the functions behind the menu commands directly, as there is no file choice for a
    // dropped file. The refusal is expected in the log.
    modul->importiere_netzdaten_datei(datei, true);
    modul->importiere_odorierungsdaten_datei(datei, true);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Rechte zum Importieren von Netzdaten !")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Keine Rechte zum Importieren von Odorierungen !")).size(), 1);
    // A refused import must leave the dropped file in place.
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(fenster(), 1);
}

TEST_F(GasDatentransfer, ReReadingAsksWithAFormInEditModeAndNoKeepsIt)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    oeffne_formular(true);
    CBoxAntworten boxen;
    // The answer is set before the command runs, because the question comes up inside the call.
    boxen.antworte(QStringLiteral("Nein"));
    modul->SlotDatenabgleich();
    // Exactly one question is asked; after the no, nothing else may follow and the form stays
    // open.
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Alle Daten sichern, dann Datenbank neu einlesen ?")});
    EXPECT_EQ(fenster(), 1);
}

// The GIS database's stand-in: one table, read into candidates.
std::vector<SGasGisKandidat> lies_gis(const QString& pfad)
{
    std::vector<SGasGisKandidat> kandidaten;
    {
        // The block makes sure that connection and query are destroyed before removeDatabase. Qt
        // warns if a connection is still in use when it is removed.
        QSqlDatabase gis = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gis_test"));
        gis.setDatabaseName(pfad);
        // If the database does not open, the list simply stays empty.
        if (gis.open()) {
            // The fixed order matters: the test marks candidates by their row and relies on which
            // of two equal numbers comes first.
            QSqlQuery q(QStringLiteral("SELECT nr, eingang, ort, status, fehler FROM meldungen ORDER BY lfd"), gis);
            while (q.next()) {
                SGasGisKandidat k;
                k.tolvex_nummer = q.value(0).toString();
                k.meldungseingang = QDateTime::fromString(q.value(1).toString(), Qt::ISODate);
                k.ort = q.value(2).toString();
                k.tolvex_status = q.value(3).toUInt();
                k.fehlermeldung = q.value(4).toString();
                kandidaten.push_back(k);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gis_test"));
    return kandidaten;
}

TEST_F(GasDatentransfer, GisTakeoverTakesTheMarkedCandidatesAndTheFirstOfTwoWithOneNumber)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("gis.sqlite"));
    // A file left over from an earlier run would make CREATE TABLE fail.
    QFile::remove(pfad);
    {
        QSqlDatabase gis = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gis_anlage"));
        gis.setDatabaseName(pfad);
        ASSERT_TRUE(gis.open());
        QSqlQuery q(gis);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE meldungen (lfd INTEGER, nr TEXT, eingang TEXT, ort TEXT, status INTEGER, fehler TEXT)")));
        // The second and third rows share the number T-2 and differ in place, so the command has
        // to decide between them.
        const char* zeilen[] = {"(1, 'T-1', '2024-03-01T10:00:00', 'Nordheim', 2, '')",
                                "(2, 'T-2', '2024-03-02T11:30:00', 'Südheim', 3, 'ohne Netz')",
                                "(3, 'T-2', '2024-03-03T12:00:00', 'Doppel', 1, '')"};
        for (const char* z : zeilen) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO meldungen VALUES ") + z));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gis_anlage"));

    // Collects the places and not the numbers, as T-2 could not tell Südheim from Doppel.
    std::vector<QString> uebernommen;
    gib_gas_befehlsdienste().gib_gis_kandidaten = [&] { return lies_gis(pfad); };
    // Records the candidate and returns null, so no fault is created and only the selection is
    // tested.
    gib_gas_befehlsdienste().uebernimm_gis_kandidat = [&](const SGasGisKandidat& k) -> CGasStoerung* {
        uebernommen.push_back(k.ort);
        return nullptr;
    };
    int meldungslisten = 0;
    // The callback refers to a local counter and is registered outside the service table, so
    // TearDown of this class does not reset it.
    registriere_gas_meldungsliste_aktualisierung([&] { ++meldungslisten; });
    CJobfensterSchliesser schliesser;
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));

    // Cancelled: nothing taken over, the message list refreshed all the same.
    orvesta::test::beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& liste) {
        EXPECT_EQ(liste.windowTitle(), QStringLiteral("Auswahl der zu importierenden Störungen"));
        EXPECT_EQ(liste.gib_spaltenanzahl(), 9);
        liste.reject();
    });
    modul->SlotVADROAbgleich();
    EXPECT_TRUE(uebernommen.empty());
    // At least one refresh is asked for and not an exact number, as only the fact that it happens
    // matters.
    EXPECT_GE(meldungslisten, 1);

    orvesta::test::beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& liste) {
        // Row 0 is marked and row 2 unmarked by hand, while row 1 is left as the list shows it.
        // The result is Nordheim and Südheim, without Doppel.
        liste.waehle_zeile(0, true);
        liste.waehle_zeile(2, false);
        liste.OkSlot();
    });
    modul->SlotVADROAbgleich();
    EXPECT_EQ(uebernommen, (std::vector<QString>{QStringLiteral("Nordheim"), QStringLiteral("Südheim")}));
    // Replaced by an empty function while the counter still exists; a later refresh would
    // otherwise write to a dead variable.
    registriere_gas_meldungsliste_aktualisierung({});
    QFile::remove(pfad);
}

}  // namespace
