// The survey workbook: the shipped template against the code that makes
// it, and the command that hands it to the survey writer.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_erhebungsbogen_vorlage.h"

#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include "evaluations/cgbrowser.h"
#include "foundation/core/cfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>

using orvesta::test::CLogMitschnitt;

namespace {

// Writes the template anew and compares it with the shipped file cell by cell, so a change to the
// code without a new file, or the reverse, is noticed.
TEST(GasErhebungsbogenVorlage, TheShippedFileIsTheOneTheCodeWrites)
{
    const QString geliefert = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(GAS_ERHEBUNGSBOGEN_VORLAGE);
    // The target folder may not exist yet and has to be there before the template is written.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString erzeugt = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(GAS_ERHEBUNGSBOGEN_VORLAGE);
    QString fehler;
    ASSERT_TRUE(schreibe_gas_erhebungsbogen_vorlage(erzeugt, fehler)) << fehler.toStdString();
    // The shipped workbook is read into a, the newly written one into b.
    std::vector<CQExcelDatei::CBlatt> a, b;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(geliefert, a, fehler)) << fehler.toStdString();
    ASSERT_TRUE(CQExcelDatei::lese_mappe(erzeugt, b, fehler)) << fehler.toStdString();
    const QStringList namen{QStringLiteral("Grunddaten"), QStringLiteral("Versorgungsunterbrechungen"),
                            QStringLiteral("Berichte gemäß §52 S.3 und 4")};
    // Checked with ASSERT because the loop uses one index for a, b and the list of names.
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, namen[static_cast<int>(i)]);
        EXPECT_EQ(b[i].name, a[i].name);
        // Equal numbers of cells, together with finding each cell of b in a, prove that both
        // sheets fill the same cells. The search in one direction is therefore enough.
        ASSERT_EQ(a[i].zellen.size(), b[i].zellen.size()) << a[i].name.toStdString();
        for (const auto& z : b[i].zellen) {
            const auto g = a[i].zellen.find(z.first);
            ASSERT_NE(g, a[i].zellen.end()) << z.first.first << "/" << z.first.second;
            // Only the values are compared; a difference in formatting would not show here.
            EXPECT_EQ(g->second.wert, z.second.wert) << z.first.first << "/" << z.first.second;
        }
    }
}

class GasErhebungsbogen : public orvesta::test::GasModulTest {
protected:
    void SetUp() override
    {
        orvesta::test::GasModulTest::SetUp();
        // Replaces the wizard with fixed choices for all tests of the class. The lambda captures
        // the fixture, so TearDown has to remove it before the object goes.
        gib_gas_befehlsdienste().gas_assistent = [this](QWidget*, int art) {
            EXPECT_EQ(art, 100);
            SGasAssistentErgebnis e;
            // Read at the time of the call, so a test can still switch to a cancelled wizard after
            // SetUp.
            e.angenommen = fannehmen;
            e.jahr = 2024;
            e.netzbetreiber = QStringLiteral("4711 Stadtwerke Nord");
            e.netz = QStringLiteral("Alle");
            e.datei = QDir::current().absoluteFilePath(QStringLiteral("bogen.xlsx"));
            return e;
        };
    }
    void TearDown() override
    {
        gib_gas_befehlsdienste() = SGasBefehlsDienste();
        orvesta::test::GasModulTest::TearDown();
    }
    // Counts the report windows at any depth below the MDI area, since findChildren searches
    // recursively.
    int berichte() const { return modul->gib_mdi_bereich()->findChildren<CGBrowserDiag*>().size(); }

    bool fannehmen = true;
};

TEST_F(GasErhebungsbogen, TheWriterGetsTheTemplateAndTheChoicesAndItsProblemsAreShown)
{
    QString vorlage, evu, netz;
    unsigned jahr = 0;
    // The writer below returns this variable by reference capture, so a later change to it alters
    // the answer without a new lambda.
    CQString antwort("Konnte vom Erhebungsbogen das Grunddaten-Blatt nicht erzeugen.");
    gib_gas_befehlsdienste().schreibe_erhebungsbogen = [&](const QString& v, const QString&, unsigned j,
                                                           const QString& e, const QString& n) {
        vorlage = v;
        jahr = j;
        evu = e;
        netz = n;
        return antwort;
    };
    // Looked up by name like every support file, the working folder first.
    const QString kopie = QDir::current().absoluteFilePath(QLatin1String(GAS_ERHEBUNGSBOGEN_VORLAGE));
    // QFile::copy does not overwrite, so an old copy would make the step fail.
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(GAS_ERHEBUNGSBOGEN_VORLAGE), kopie));
    CLogMitschnitt log;
    modul->SlotGaserhebungsbogen();
    EXPECT_TRUE(QFileInfo(vorlage).isFile()) << vorlage.toStdString();
    EXPECT_TRUE(vorlage.endsWith(QLatin1String(GAS_ERHEBUNGSBOGEN_VORLAGE)));
    EXPECT_EQ(jahr, 2024u);
    // The wizard delivers number and name of the operator in one text; the writer must receive
    // only the number in front.
    EXPECT_EQ(evu, QStringLiteral("4711"));
    EXPECT_EQ(netz, QStringLiteral("Alle"));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Erzeuge Erhebungsbogen 2024 für 4711 (Alle)")).size(), 1);
    // The text returned by the writer has to appear twice: as a log line and in a report window.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Grunddaten-Blatt nicht erzeugen")).size(), 1);
    EXPECT_EQ(berichte(), 1);

    // Nothing to report: no window; a thrown error: its line, no window.
    antwort = CQString();
    modul->SlotGaserhebungsbogen();
    // The count remains 1 from the first run, so an empty answer has opened no further window.
    EXPECT_EQ(berichte(), 1);
    // The return type is written out because the body only throws; it would otherwise be deduced
    // as void and not fit the service.
    gib_gas_befehlsdienste().schreibe_erhebungsbogen = [](const QString&, const QString&, unsigned, const QString&,
                                                          const QString&) -> CQString {
        throw CFehler(E_EINGABEFEHLER, std::string("kaputt"));
    };
    log.zeilen.clear();
    modul->SlotGaserhebungsbogen();
    // The command catches the error itself and turns it into one log line; nothing is thrown into
    // the test.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Erzeugen des Erhebungsblattes")).size(), 1);
    EXPECT_EQ(berichte(), 1);
}

TEST_F(GasErhebungsbogen, ACancelledWizardWritesNothing)
{
    // The wizard still returns year, operator and file, but not accepted, so the command must look
    // at that flag before it calls the writer.
    fannehmen = false;
    int geschrieben = 0;
    gib_gas_befehlsdienste().schreibe_erhebungsbogen = [&](const QString&, const QString&, unsigned, const QString&,
                                                           const QString&) {
        ++geschrieben;
        return CQString();
    };
    modul->SlotGaserhebungsbogen();
    EXPECT_EQ(geschrieben, 0);
}

}  // namespace
