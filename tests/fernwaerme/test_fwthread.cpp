// The district-heating loading job: networks and faults read on a
// connection of the loading thread, a thread connection that cannot be
// opened or is missing, and the end of the loading dialog.
#include "fernwaerme/cfwthread.h"

#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/fernwaerme/test_fw_modul_hilfen.h"

#include "fernwaerme/fw_verbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/gui/logformen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/rechte/caclright.h"

#include <QMdiArea>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <thread>

namespace orvesta::test {
namespace {

// Every test here runs against the database kind given as its parameter. SetUp replaces three
// program-wide things, the mode value, the rights object and the heating connection, and TearDown
// undoes this. A new test that changes further global state has to restore it itself.
class FWLaden : public ::testing::TestWithParam<CSektorZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CSektorZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CFWZweiSitzungen>(GetParam());
        // A fatal failure in SetUp skips the test body, but googletest still calls TearDown, so
        // TearDown has to cope with a half-built fixture.
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<CAlleLesen>());
        setze_fw_db_verbindung(fs->verbindung(0));
    }
    void TearDown() override
    {
        // A fault can point to its network (see setze_netz), so the faults go before the networks.
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        // The global pointer refers to a connection from fs and must be cleared before fs is
        // destroyed below.
        setze_fw_db_verbindung(nullptr);
        // If SetUp ended before fs was created, fvorher holds no earlier rights object and must
        // not be installed.
        if (fs) setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        fs.reset();
    }
    // The job on a thread of its own, as the loading dialog runs it.
    static bool lies_im_thread(CCBaseLog* log)
    {
        // Written by the thread and read after join(), which orders the two accesses, so no lock
        // is needed.
        bool ok = false;
        std::thread t([&] { ok = DBEinlesenInThread(log); });
        t.join();
        return ok;
    }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CFWZweiSitzungen> fs;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(FWLaden, DerLadejobLiestNetzeUndStoerungenAufEigenerVerbindung)
{
    auto* netz = new CFWNetz(CFWSchluessel(CQString("0815"), CQString("N1"), 2024));
    ASSERT_EQ(QString(fs->db().create_in_db(*netz)), QString());
    ASSERT_EQ(QString(fs->db().save_in_db(*netz, true)), QString());
    CFWStoerung stoerung(netz->gib_schluessel());
    stoerung.setze_nummer(CQString("00001"));
    stoerung.setze_netz(netz);
    ASSERT_EQ(QString(fs->db().create_in_db(stoerung)), QString());
    ASSERT_EQ(QString(fs->db().save_in_db(stoerung, true)), QString());
    // The fault must let go of the network before it is deleted. From here on, what the job finds
    // can come only from the database.
    stoerung.setze_netz(nullptr);
    delete netz;

    // The dialog itself is handed to the job as its log, so ist_fehlerfrei() shows whether the job
    // reported an error.
    CFWThread fenster;
    EXPECT_TRUE(lies_im_thread(&fenster));
    EXPECT_TRUE(fenster.ist_fehlerfrei());
    EXPECT_EQ(CFWNetze::anzahl(), 1u);
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_EQ(QString(CFWStoerung::gib_stoerungsliste().front()->gib_nummer()), QStringLiteral("00001"));
    // The loading thread's connection is gone again.
    EXPECT_EQ(gib_fw_db_verbindung(), fs->verbindung(0));
}

TEST_P(FWLaden, EineNichtZuOeffnendeThreadverbindungIstEinFehlerUndLiestNichts)
{
    // This connection is SQLite in both parameter runs. SQLite can create a missing file but not a
    // missing directory, so opening this path fails.
    CCDataBase kaputt(CQString("QSQLITE"), CQString("fw_kaputt"), CQString("fw_kaputt"), true);
    kaputt.setze_datenbankname(CQString("/nicht/vorhanden/fw.sqlite"));
    setze_fw_db_verbindung(&kaputt);
    CFWThread fenster;
    EXPECT_FALSE(lies_im_thread(&fenster));
    EXPECT_FALSE(fenster.ist_fehlerfrei());
    EXPECT_EQ(CFWNetze::anzahl(), 0u);
    // The failed job must leave the caller's connection in place.
    EXPECT_EQ(gib_fw_db_verbindung(), &kaputt);
    // kaputt is a local object, so the global pointer has to leave it before the body ends.
    setze_fw_db_verbindung(fs->verbindung(0));
}

TEST_P(FWLaden, OhneVerbindungEndetDerJobAlsFehler)
{
    setze_fw_db_verbindung(nullptr);
    CFWThread fenster;
    EXPECT_FALSE(lies_im_thread(&fenster));
    EXPECT_FALSE(fenster.ist_fehlerfrei());
}

// Three TEST_P bodies times two database kinds give six test cases.
INSTANTIATE_TEST_SUITE_P(Datenbanken, FWLaden, ::testing::Values(CSektorZweiSitzungen::SQLite, CSektorZweiSitzungen::MariaDB),
                         sektor_sitzungen_art_name);

// No job runs here: thread_beendet() is called directly, once after markiere_fehler() and once
// without it. With an error the dialog stays visible and shows the warning, otherwise it closes.
TEST(FWLadedialog, MitFehlerBleibtErOffenUndFensteranordnungSchaltetAufReiter)
{
    registriere_anwendung_einstellungen();
    QMdiArea mdi;
    setze_mdi_bereich(&mdi);
    const unsigned vorher = gib_uint_einstellung("/Privat/Fensteranordnung");
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Fensteranordnung", 1u));
    CFWThread dialog;
    dialog.show();
    dialog.markiere_fehler();
    dialog.thread_beendet();
    // Lets pending events run, so that a close request still in the queue would take effect before
    // visibility is checked.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(
        dialog.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")));
    EXPECT_EQ(mdi.viewMode(), QMdiArea::TabbedView);

    setze_einstellung_wert("/Privat/Fensteranordnung", 0u);
    CFWThread ohne_fehler;
    ohne_fehler.show();
    ohne_fehler.thread_beendet();
    QApplication::processEvents();
    EXPECT_FALSE(ohne_fehler.isVisible());
    EXPECT_TRUE(ohne_fehler.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("- Vorgang beendet -")));
    setze_einstellung_wert("/Privat/Fensteranordnung", vorher);
    // mdi lives on this stack frame, so the global pointer to it is cleared before it goes away.
    setze_mdi_bereich(nullptr);
}

}  // namespace
}  // namespace orvesta::test
