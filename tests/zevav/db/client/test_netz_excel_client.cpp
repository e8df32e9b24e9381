// The network import from CSV in the client: whether a network is stored is
// asked of the server, and a missing answer skips the row.
#include "tests/zevav/db/client/testdienste.h"
#include "tests/zevav/db/excel_import_testhilfen.h"

#include "zevav/db/netz_excel_import.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/model/cggdatensaetze.h"

#include "foundation/einstellungen/ceinstellungen.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CImportLog;

// The import depends on a description, a setting and the network list, which live outside the
// fixture. TearDown resets the three, so the next test does not import with these columns.
class NetzExcelClient : public ClientTest {
protected:
    void TearDown() override
    {
        CImport::verwirf_importbeschreibung();
        setze_einstellung_wert("/Orvesta/KonfigZevavNetzimport", CQString());
        leere_netze();
        ClientTest::TearDown();
    }
    void importiere(CImportLog& log)
    {
        // The description maps one heading per line to a field; the data holds a single row for
        // network N1 of 2024. One row means one skipped network in the count.
        const QString datei = orvesta::test::schreibe_importdateien(
            fverz, "/Orvesta/KonfigZevavNetzimport",
            "Jahr;edbn_jahr\nEVU;edbn_evunummer\nNetz;edbn_netz_nr\nXU;edbn_XU\n",
            "Jahr;EVU;Netz;XU\n2024;10042;N1;2\n");
        // Emptied per run, so the second run's counts do not include lines of the first.
        log.leere();
        CImport::ImpNetzExcel(&log, CQString(datei));
    }
    orvesta::test::TempArbeitsverzeichnis fverz;
};

TEST_F(NetzExcelClient, ServerEntscheidetObDasNetzGespeichertIst)
{
    setze_netz_importmodus_programm(0);
    o2_zevav::MIstNetzVorhandenAntwort vorhanden;
    vorhanden.set_vor(true);
    dienste().antworte("istNetzVorhanden", vorhanden);
    CImportLog log;
    importiere(log);
    EXPECT_EQ(log.anzahl(QStringLiteral("ist bereits in DB vorhanden!"), 2), 1) << log.alles().toStdString();
    EXPECT_EQ(log.anzahl(QStringLiteral("gelesen: 0 Netze - überlesen: 1 Netze")), 1);

    // The same row again, but the question stays open: it has to be skipped with its own message
    // and not taken for a new network.
    dienste().scheitere("istNetzVorhanden");
    importiere(log);
    EXPECT_EQ(log.anzahl(QStringLiteral("Keine Antwort vom Server"), 2), 1) << log.alles().toStdString();
    EXPECT_EQ(log.anzahl(QStringLiteral("gelesen: 0 Netze - überlesen: 1 Netze")), 1);
    // Neither run may leave a network in memory.
    EXPECT_TRUE(gib_netzliste().empty());
}

}  // namespace
