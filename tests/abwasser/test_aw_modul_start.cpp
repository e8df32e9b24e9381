// The sewage start-up load: networks and faults read on a connection of the
// loading thread, a thread connection that cannot be opened, and the end of
// the loading dialog.
#include "abwasser/cawthread.h"

#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "users/rechte/caclright.h"
#include "foundation/gui/logformen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QMdiArea>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <thread>

namespace orvesta::test {
namespace {

class CLadeLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { zeilen.append(text); }
    void neue_textzeile(const CQString& text, int) override { zeilen.append(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    QStringList zeilen;
};

// The server's answers in the desktop: every network may be read.
class CAlleLesen : public CRechteAnfragen {
public:
    // Each method fills its out parameter in a comma expression and returns true. The return value
    // says that the query worked, the parameter holds the answer: bdarf_nschreiben succeeds and
    // answers no.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = false), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
};

// Runs lese_abwasserdaten on a second thread while the process-wide connection belongs to the main
// thread. Each test sets up rows or a connection, loads through lies_im_thread with a CABWThread
// window as the log, and then checks the records in memory, the window's error state and that the
// process-wide connection is the same as before.
class AWStart : public AWDbTest {
protected:
    void SetUp() override
    {
        AWDbTest::SetUp();
        // An ASSERT or a skip in the base only returns from the base's SetUp, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Returns the query object used so far, which TearDown puts back.
        fvorher = setze_rechte_anfragen(std::make_shared<CAlleLesen>());
        setze_aw_db_verbindung(fs->verbindung(0));
    }
    void TearDown() override
    {
        // Faults hold pointers to their networks, so they are deleted first.
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        setze_aw_db_verbindung(nullptr);
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        AWDbTest::TearDown();
    }
    std::shared_ptr<CRechteAnfragen> fvorher;
    // lese_abwasserdaten on a thread of its own, as the loading job runs it.
    bool lies_im_thread(CCBaseLog* log)
    {
        // The thread writes ok through a reference. join() ends the thread before ok is read or
        // leaves scope, so no further locking is needed.
        bool ok = false;
        std::thread t([&] { ok = lese_abwasserdaten(log); });
        t.join();
        return ok;
    }
};

TEST_P(AWStart, DerLadejobLiestNetzeUndStoerungenAufEigenerVerbindung)
{
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00001")));

    // The loading window is itself the log that the job writes to; it is never shown here.
    CABWThread fenster;
    EXPECT_TRUE(lies_im_thread(&fenster));
    EXPECT_TRUE(fenster.ist_fehlerfrei());
    EXPECT_EQ(CAWNetze::gib_anzahl(), 1);
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_EQ(QString(CAWStoerung::gib_stoerungsliste().front()->gib_nummer()), QStringLiteral("00001"));
    // The loading thread's connection is gone again.
    EXPECT_EQ(gib_aw_db_verbindung(), fs->verbindung(0));
}

// A thread connection that fails to open must be reported both in the return value and in the
// window, and must leave the process-wide connection in place.
TEST_P(AWStart, EineNichtZuOeffnendeThreadverbindungIstEinFehlerUndLiestNichts)
{
    CCDataBase kaputt(CQString("QSQLITE"), CQString("aw_kaputt"), CQString("aw_kaputt"), true);
    // SQLite creates a missing file but not a missing directory, so opening this path fails.
    kaputt.setze_datenbankname(CQString("/nicht/vorhanden/aw.sqlite"));
    setze_aw_db_verbindung(&kaputt);
    CABWThread fenster;
    EXPECT_FALSE(lies_im_thread(&fenster));
    EXPECT_FALSE(fenster.ist_fehlerfrei());
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
    EXPECT_EQ(gib_aw_db_verbindung(), &kaputt);
    // kaputt is a local object, so the process-wide pointer has to leave it before the test ends.
    setze_aw_db_verbindung(fs->verbindung(0));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AWStart,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

// Needs no database. The first dialog has an error marked and must stay open; the second has none
// and must close by itself. The arrangement setting 1 also has to switch the MDI area to tabs.
TEST(AWStartdialog, MitFehlerBleibtErOffenUndFensteranordnungSchaltetAufReiter)
{
    registriere_anwendung_einstellungen();
    QMdiArea mdi;
    setze_mdi_bereich(&mdi);
    const unsigned vorher = gib_uint_einstellung("/Privat/Fensteranordnung");
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Fensteranordnung", 1u));
    CABWThread dialog;
    dialog.show();
    dialog.markiere_fehler();
    dialog.thread_beendet();
    // Visibility is checked only after pending events have run, so a close that was merely queued
    // would be noticed too.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")));
    EXPECT_EQ(mdi.viewMode(), QMdiArea::TabbedView);

    setze_einstellung_wert("/Privat/Fensteranordnung", 0u);
    CABWThread ohne_fehler;
    ohne_fehler.show();
    ohne_fehler.thread_beendet();
    QApplication::processEvents();
    EXPECT_FALSE(ohne_fehler.isVisible());
    EXPECT_TRUE(ohne_fehler.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("- Vorgang beendet -")));
    // The setting and the MDI area are process-wide: the former value returns, and the pointer to
    // the local area is cleared before that area is destroyed.
    setze_einstellung_wert("/Privat/Fensteranordnung", vorher);
    setze_mdi_bereich(nullptr);
}

}  // namespace
}  // namespace orvesta::test
