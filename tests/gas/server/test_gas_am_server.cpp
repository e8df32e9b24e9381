// The gas sector of a desktop logged in at a kora_server process: a net and
// a fault made through the module's own operations, saved, the sector left
// and the database read again; the rights on the records come from the
// server.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_seiten.h"
#include "gas/forms/gas_stoerungsformular_registrierung.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "zevav/db/client_registrierung.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using orvesta::test::CGasSqliteDb;
using orvesta::test::CKoraProzess;
using orvesta::test::CTestStoerungsseite;
using orvesta::test::KoraServer;
using orvesta::test::warte_auf_bereitschaft;

// The module's main-window fixture, set up and taken down inside a test of
// the server fixture.
class CGasFenster : public orvesta::test::GasModulTest {
public:
    // SetUp and TearDown are protected in gtest fixtures. These public wrappers let a session
    // start and end the window at a moment it chooses, instead of leaving that to the test runner.
    void auf() { SetUp(); }
    void zu() { TearDown(); }
    // TestBody is pure virtual in the gtest base class, so without this empty override the fixture
    // could not be created as an ordinary member of SSitzung.
    void TestBody() override {}
    using GasModulTest::modul;
};

// anna may grant rights and works in electricity and gas; carla works in
// gas without a global right and has no rights row on a gas net.
class GasAmServer : public KoraServer {
protected:
    void SetUp() override
    {
        KoraServer::SetUp();
        // A failed ASSERT inside the base SetUp leaves just that function and comes back here, so
        // the failure has to be asked for before the statements below rely on the prepared
        // database.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("G"), QStringLiteral("anna"))));
        // Without a WHERE clause this reaches carla's row too. Both users may then work in gas,
        // and what tells them apart is the right granted to anna in the line above.
        ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE ux_anwender SET gas='1'")));
    }

    // Logged in as the user, with the gas sector open in the main window on
    // the connected gas database; lies_neu leaves the sector and lets the
    // module read the database again.
    struct SSitzung {
        SSitzung(const QString& ziel, const char* anwender, const char* kennwort)
            : anmeldung(ziel, anwender, kennwort, "gasrechner")
        {
            // After a failed login the window is not set up at all. The tests assert
            // ist_angemeldet() right after construction, and the destructor asks the same
            // question.
            if (!anmeldung.ist_angemeldet()) return;
            registriere_zevav_client();
            fenster.auf();
            // The module works on the gas database of the test.
            setze_gas_datenbank_zugriff(gib_gas_datenbank());
        }
        // Calls zu() under the same condition under which the constructor called auf(), so a
        // failed login does not take down a window that was never set up.
        ~SSitzung()
        {
            if (anmeldung.ist_angemeldet()) fenster.zu();
        }
        // The tests carry ids, not pointers, across this call and fetch the nets and faults again
        // afterwards, because the module then holds newly read objects.
        void lies_neu()
        {
            fenster.modul->schliesse_modul();
            fenster.modul->aktiviere_modul();
            fenster.modul->lese_datenbank_neu_ein();
        }
        // The order of the two members matters: the login is built before the window and destroyed
        // after it, so the window lives entirely within the logged-in time.
        entry_am_server::CDesktopAnmeldung anmeldung;
        CGasFenster fenster;
    };
};

// Shared by both tests, whose dialog replacements copy it into the key they are handed. After the
// reload the first test compares the supply number 9870001, the net number N-7 and the year 2024
// one by one.
const CGasSchluessel NETZ_SCHLUESSEL(2, CQString("9870001"), CQString("N-7"), 2024);

// Two sessions run one after the other against one server and one database. Their blocks end
// anna's window and login before carla logs in, while kora and db outlive both.
TEST_F(GasAmServer, NetAndFaultMadeByTheUserAreSavedAndReadBackWithTheLockReleased)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    // An empty target means there is nothing to log in to. The server runs as a process of its
    // own, so its captured output goes into the message to show why it did not get ready.
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // The gas database in the test's folder, for both users.
    CGasSqliteDb db;
    // Has to be connected before a session starts, because the session hands gib_gas_datenbank()
    // to the module as its access object.
    ASSERT_TRUE(db.ist_verbunden());
    {
        SSitzung anna(ziel, "anna", "Kennwort-Anna");
        ASSERT_TRUE(anna.anmeldung.ist_angemeldet());
        CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
        ASSERT_NE(zugriff, nullptr);

        // The new-net dialog (not part of the product yet) enters the key.
        int dialoge = 0;
        // Stands in for the dialog: the key is returned through the reference s, and true means
        // the entry was confirmed. A null vorlage shows that the slot asks for a net without a
        // template.
        gib_gas_befehlsdienste().netz_dialog = [&](QWidget*, CGasSchluessel& s, CGasNetz* vorlage) {
            ++dialoge;
            EXPECT_EQ(vorlage, nullptr);
            s = NETZ_SCHLUESSEL;
            return true;
        };
        anna.fenster.modul->SlotNeuNetzDaten();
        // Taken out straight after use, because the lambda refers to the local dialoge while the
        // service object that holds it lives on beyond this block.
        gib_gas_befehlsdienste().netz_dialog = nullptr;
        EXPECT_EQ(dialoge, 1);
        ASSERT_EQ(CGasNetze::gib_anzahl(), 1) << kora.ausgabe().toStdString();
        CGasNetz* netz = CGasNetze::gib_netzliste().front();
        ASSERT_GT(netz->gib_id(), 0);
        const int netz_id = netz->gib_id();
        netz->setze_netzname(CQString("Ortsnetz Nord"));
        // save_in_db returns an error text, so an empty string is success.
        EXPECT_EQ(zugriff->save_in_db(*netz, true), CQString());

        auto neu = std::make_unique<CGasStoerung>(netz->gib_schluessel());
        neu->setze_nummer(CQString("G-1"));
        neu->setze_netz(netz);
        // As the new-fault dialog fills it.
        neu->setze_ersteller(CQString("anna"));
        // Ownership of the fault moves to the module here. From now on the test works through the
        // returned pointer st, and neu must not be used again.
        CGasStoerung* st = anna.fenster.modul->lege_neue_stoerung_an(std::move(neu), false);
        ASSERT_NE(st, nullptr);
        ASSERT_GT(st->gib_id(), 0);
        const int stoerung_id = st->gib_id();
        // Open for editing: the lock is anna's.
        EXPECT_EQ(gib_gas_datenbank()->ist_stoerung_gelockt(static_cast<unsigned>(stoerung_id)), CQString("anna"));
        st->setze_string(e_gs_s_stoer_ort, CQString("Nordheim"));
        EXPECT_EQ(zugriff->save_in_db(*st, true), CQString());
        // Between the two lock queries stand just a setter and the save, so it is the save that
        // gave anna's lock back: "anna" before it, an empty name after it.
        EXPECT_EQ(gib_gas_datenbank()->ist_stoerung_gelockt(static_cast<unsigned>(stoerung_id)), CQString());

        anna.lies_neu();
        ASSERT_EQ(CGasNetze::gib_anzahl(), 1) << kora.ausgabe().toStdString();
        CGasNetz* geladen = CGasNetze::gib_netz_id(static_cast<unsigned>(netz_id));
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->gib_schluessel().gib_evunummer(), CQString("9870001"));
        EXPECT_EQ(geladen->gib_nummer(), CQString("N-7"));
        EXPECT_EQ(geladen->gib_schluessel().gib_jahr(), 2024);
        EXPECT_EQ(geladen->gib_netzname(), CQString("Ortsnetz Nord"));
        const auto& stoerungen = CGasStoerung::geladene_stoerungen();
        ASSERT_EQ(stoerungen.size(), 1u);
        const CGasStoerung* wieder = stoerungen.front();
        EXPECT_EQ(wieder->gib_id(), stoerung_id);
        EXPECT_EQ(wieder->gib_nummer(), CQString("G-1"));
        // Compares addresses, not contents: the reloaded fault must hang on the very net object
        // found by id, not on a second copy of it.
        EXPECT_EQ(wieder->gib_netz(), geladen);
        EXPECT_EQ(wieder->gib_string(e_gs_s_stoer_ort), CQString("Nordheim"));
        // The name was entered with setze_ersteller and is read here through the generic field
        // access, so both ways must lead to the same stored value.
        EXPECT_EQ(wieder->gib_string(e_gs_s_ersteller), CQString("anna"));
    }
    {
        // carla has no read right on the net: neither it nor its fault is
        // read.
        SSitzung carla(ziel, "carla", "Kennwort-Carla");
        ASSERT_TRUE(carla.anmeldung.ist_angemeldet());
        // anna's reload found one net and one fault in this same database, so the zeros below come
        // from carla's missing right and not from empty tables.
        carla.lies_neu();
        EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
        EXPECT_TRUE(CGasStoerung::geladene_stoerungen().empty());
    }
    // Sent after both sessions have ended. The server is expected to finish within 30 seconds with
    // the result 0.
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

// Returns the first fault form among the MDI windows, or null when there is none. The tests close
// a form and flush its deletion before they look for the next one, so an old form is not found by
// mistake. Needs the MDI area, so call it within a session.
CGasStoerungErfassungWidget* offenes_stoerungsformular()
{
    for (QMdiSubWindow* w : gib_mdi_bereich()->subWindowList())
        if (auto* f = qobject_cast<CGasStoerungErfassungWidget*>(w->widget())) return f;
    return nullptr;
}

TEST_F(GasAmServer, AFaultRecordedInTheFormIsSavedThroughTheSessionAndReopensWithItsValues)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    // Supplies a simple page with one text field for the event tab. The registration is global and
    // is replaced by an empty function at the end of the test.
    registriere_gas_stoerungsseite(EGasStoerungsseite::ereignis,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung* s) {
                                       return new CTestStoerungsseite(eltern, s, QStringLiteral("ereignis"));
                                   });
    {
        SSitzung anna(ziel, "anna", "Kennwort-Anna");
        ASSERT_TRUE(anna.anmeldung.ist_angemeldet());
        // Must come before the fault is made, since the module then opens the form by itself. The
        // first test leaves this out and edits the record directly.
        registriere_gas_stoerungsformular();
        gib_gas_befehlsdienste().netz_dialog = [&](QWidget*, CGasSchluessel& s, CGasNetz*) {
            s = NETZ_SCHLUESSEL;
            return true;
        };
        anna.fenster.modul->SlotNeuNetzDaten();
        gib_gas_befehlsdienste().netz_dialog = nullptr;
        ASSERT_EQ(CGasNetze::gib_anzahl(), 1) << kora.ausgabe().toStdString();
        CGasNetz* netz = CGasNetze::gib_netzliste().front();
        EXPECT_EQ(gib_gas_datenbank_zugriff()->save_in_db(*netz, true), CQString());
        for (QMdiSubWindow* w : gib_mdi_bereich()->subWindowList()) w->close();
        // No event loop is running here, so deletions requested by closing would stay pending.
        // Sending them now makes sure the search below meets just the form of the new fault.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto neu = std::make_unique<CGasStoerung>(netz->gib_schluessel());
        neu->setze_nummer(CQString("G-2"));
        neu->setze_netz(netz);
        neu->setze_ersteller(CQString("anna"));
        CGasStoerung* st = anna.fenster.modul->lege_neue_stoerung_an(std::move(neu), false);
        ASSERT_NE(st, nullptr);
        const int id = st->gib_id();
        CGasStoerungErfassungWidget* form = offenes_stoerungsformular();
        ASSERT_NE(form, nullptr) << "the module opened the fault form";
        EXPECT_TRUE(form->ist_in_bearbeitung());
        // The lock is held while the form edits.
        EXPECT_EQ(gib_gas_datenbank()->ist_stoerung_gelockt(static_cast<unsigned>(id)), CQString("anna"));

        auto* seite = dynamic_cast<CTestStoerungsseite*>(form->gib_seite(EGasStoerungsseite::ereignis));
        ASSERT_NE(seite, nullptr);
        seite->feld->setText(QStringLiteral("Nordheim"));
        // setText does not emit textEdited, which Qt reserves for typing by the user. The signal
        // is therefore sent by hand, so that the entry counts as an edit.
        emit seite->feld->textEdited(QStringLiteral("Nordheim"));
        form->gib_bemerkungseditor()->setPlainText(QStringLiteral("Schieber gesetzt"));
        // Giving the permission back stores and releases the row.
        form->gib_speichercheck()->fschreiberCheck->click();
        // The test does not save the fault itself: what the reload finds later was stored by the
        // form when the box was clicked.
        EXPECT_FALSE(form->ist_in_bearbeitung());
        EXPECT_EQ(gib_gas_datenbank()->ist_stoerung_gelockt(static_cast<unsigned>(id)), CQString());
        form->close();
        // The form is really gone before the module drops its records, so it does not outlive the
        // fault object it shows. The pointers form and seite are invalid from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        anna.lies_neu();
        const auto& stoerungen = CGasStoerung::geladene_stoerungen();
        ASSERT_EQ(stoerungen.size(), 1u);
        CGasStoerung* wieder = stoerungen.front();
        EXPECT_EQ(wieder->gib_id(), id);
        anna.fenster.modul->zeige_stoerung(wieder, false, false);
        CGasStoerungErfassungWidget* wieder_form = offenes_stoerungsformular();
        ASSERT_NE(wieder_form, nullptr);
        // The reopened form must show the values without entering edit mode, unlike the form of
        // the new fault above.
        EXPECT_FALSE(wieder_form->ist_in_bearbeitung());
        EXPECT_EQ(wieder_form->gib_bemerkungseditor()->toPlainText(), QStringLiteral("Schieber gesetzt"));
        auto* wieder_seite = dynamic_cast<CTestStoerungsseite*>(wieder_form->gib_seite(EGasStoerungsseite::ereignis));
        ASSERT_NE(wieder_seite, nullptr);
        EXPECT_EQ(wieder_seite->feld->text(), QStringLiteral("Nordheim"));
        EXPECT_EQ(wieder_form->fnr->text(), QStringLiteral("G-2"));
        wieder_form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty function takes the form registration back, so that tests running later in the
        // same process do not get this form.
        registriere_gas_stoerungformular(FGasStoerungFormular());
    }
    registriere_gas_stoerungsseite(EGasStoerungsseite::ereignis, FGasStoerungsseite());
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
