// The desktop's login at the server through an in-process gRPC server whose
// services run the server halves: base access, password check with the
// server session, user login, rights, logout and password change.

#include "tests/users/anmeldung/anmeldung_testhilfe.h"
#include "tests/users/anmeldung/testdienste.h"

#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"

#include "o2_login.grpc.pb.h"

#include <QComboBox>

#include <deque>

using namespace orvesta::test;

namespace {

// The login dialog: the first run confirms with the given password, any
// further run is cancelled.
class CTestAnmeldeDialog : public CAnmeldeDialog {
public:
    // The counter belongs to the fixture because the factory builds a new dialog each time it is
    // called; a count kept in the dialog would start again at zero.
    CTestAnmeldeDialog(QString kennwort, int& aufrufe) : fkennwort(std::move(kennwort)), faufrufe(aufrufe) {}
    void setze_anwenderfeld(const CQString&) override {}
    QComboBox* gib_anwender_combobox() override { return &fanwender; }
    QComboBox* gib_modul_combobox() override { return &fmodul; }
    void zeige_modulauswahl() override {}
    void leere_kennwort() override {}
    CQString gib_kennwort() const override { return CQString(fkennwort); }
    // Cancelling from the second run on ends a login that asks again after a wrong password, which
    // would otherwise go on with the same answer.
    bool ausfuehren() override { return ++faufrufe == 1; }

private:
    QString fkennwort;
    int& faufrufe;
    QComboBox fanwender;
    QComboBox fmodul;
};

// Joins the client half and the server half in one process: the client in session mode 2 speaks
// gRPC to a server on a local port, and both work on the same test database. That lets a test log
// in as the desktop does and then look at the server's sessions and the user table directly.
class Client : public CAnmeldeTest {
protected:
    void SetUp() override
    {
        CAnmeldeTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp leaves only that function. Without this line
        // the setup would go on without a usable database.
        if (HasFatalFailure() || IsSkipped()) return;
        lege_grundbestand_an();
        lege_nutzer_an({3, "schulz", "R", 7, pbkdf2("lesen"), "1"});
        lege_nutzer_an({4, "ohne", "S", 7, QString()});
        fserver = std::make_unique<CTestServer>();
        ASSERT_GT(fserver->gib_port(), 0);
        fclient = std::make_unique<CTestServerClient>(fserver->gib_port());
        // Only the bare pointer is registered while the fixture keeps ownership, so TearDown has
        // to withdraw it before fclient is destroyed.
        setze_anmelde_serverdienst(fclient.get());
        // The lambda reads fkennwort when a dialog is built, not when it is registered, so
        // melde_an can set another password for each login.
        registriere_anmeldedienste_bv([this](QWidget*) {
            return std::unique_ptr<CAnmeldeDialog>(new CTestAnmeldeDialog(fkennwort, fdialoge));
        });
        setze_modus(2);
    }
    void TearDown() override
    {
        // The registered hooks lead back into this fixture and are removed first. Then the client
        // goes before the server it is connected to, and the database last, as the services use
        // it.
        setze_anmelde_serverdienst(nullptr);
        setze_anmeldedienste(nullptr);
        setze_anmeldedialog_fabrik({});
        setze_kennwort_aendern_dialog({});
        fclient.reset();
        fserver.reset();
        CAnmeldeTest::TearDown();
    }
    // Returns the message of the login, empty on success. The dialog counter starts at zero for
    // each call, so fdialoge afterwards tells how often this login asked for a password.
    CQString melde_an(const char* anwender, const char* kennwort, bool pruefen = true)
    {
        setze_anwender(CQString(anwender));
        fkennwort = QString::fromUtf8(kennwort);
        fdialoge = 0;
        return CUserMan::basis_zugang(pruefen);
    }
    // Null unless there is exactly one session, so a second, unexpected one shows up as a failure.
    // The lock is held only for the lookup; the pointer leads into the server's table and is good
    // only while that session exists.
    CSessionDaten* einzige_sitzung()
    {
        CTestSitzungen& s = fserver->gib_sitzungen();
        std::lock_guard<std::mutex> sperre(s.sperre);
        return s.sitzungen.size() == 1 ? s.sitzungen.begin()->second.get() : nullptr;
    }
    void erwarte_keine_rechte()
    {
        EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);
        EXPECT_FALSE(CUserMan::gib_b_read());
        EXPECT_FALSE(CUserMan::gib_b_write());
        EXPECT_FALSE(CUserMan::gib_b_admin());
    }

    std::unique_ptr<CTestServer> fserver;
    std::unique_ptr<CTestServerClient> fclient;
    QString fkennwort;
    int fdialoge = 0;
};

TEST_P(Client, AnmeldungMitKennwortHoltRechteVomServer)
{
    CUserMan::setze_b_login(true);
    EXPECT_EQ(melde_an("meier", "geheim"), CQString());
    EXPECT_EQ(fdialoge, 1);
    // Letter W in the user table arrives as right 3, which allows reading and writing but not
    // administration. The module rights follow the stored "10 01": modes 0 and 4 are granted, mode
    // 1 is not.
    EXPECT_EQ(CUserMan::gib_my_right(), 3);
    EXPECT_TRUE(CUserMan::gib_b_write());
    EXPECT_TRUE(CUserMan::gib_b_read());
    EXPECT_FALSE(CUserMan::gib_b_admin());
    EXPECT_FALSE(CUserMan::gib_b_grant());
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), 7);
    EXPECT_EQ(gib_meine_user_id(), 1);
    EXPECT_TRUE(hat_modulrecht(0));
    EXPECT_TRUE(hat_modulrecht(4));
    EXPECT_FALSE(hat_modulrecht(1));
    EXPECT_FALSE(hat_modulrecht(5));  // no administrator
    EXPECT_EQ(gib_geprueften_anwender(), CQString("meier"));
    EXPECT_FALSE(fclient->gib_session_id().empty());
    EXPECT_EQ(fclient->gib_session_id().size(), 32u);

    CSessionDaten* s = einzige_sitzung();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fanwender, QString("meier"));
    EXPECT_EQ(s->fanwender_id, 1);
    // The client claimed b_admin in makeSession; the server kept its own value.
    EXPECT_EQ(s->gib_sessionvar("CUserMan/b_admin").toBool(), false);
    EXPECT_EQ(s->gib_sessionvar("CUserMan/b_write").toBool(), true);
    // The login report reached the user table.
    EXPECT_EQ(nutzerwert("meier", e_us_b_lock).toString(), QString("X"));

    logout();
    // Login sets the lock mark and logout clears it again and records the time of leaving. The
    // column had a value just before, so null here means cleared and not a missing user.
    EXPECT_TRUE(nutzerwert("meier", e_us_b_lock).isNull());
    EXPECT_FALSE(nutzerwert("meier", e_us_v_logoff).isNull());
}

TEST_P(Client, FalschesKennwortGibtKeineRechteUndKeineSitzung)
{
    const CQString text = melde_an("meier", "falsch");
    EXPECT_EQ(text, CQString("Anwender \"meier\": Kennwortprüfung fehlgeschlagen"));
    erwarte_keine_rechte();
    // The module rights that gibInit brought before the check are gone too.
    EXPECT_FALSE(hat_modulrecht(0));
    EXPECT_FALSE(hat_modulrecht(4));
    EXPECT_EQ(gib_meine_user_id(), -1);
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), -1);
    // The refusal must leave nothing on the server either: a wrong password creates no session.
    EXPECT_EQ(fserver->gib_sitzungen().anzahl(), 0);
    EXPECT_TRUE(gib_geprueften_anwender().isEmpty());

    // A user without a stored password is refused as well.
    EXPECT_FALSE(melde_an("ohne", "").isEmpty());
    erwarte_keine_rechte();
    EXPECT_EQ(fserver->gib_sitzungen().anzahl(), 0);
}

TEST_P(Client, OhneKennwortpruefungNurDerGepruefteAnwender)
{
    // Without a checked password (as with "nlsimport") nobody gets rights.
    EXPECT_EQ(melde_an("o'brien", "", false), CQString("Anwender \"o'brien\": Kennwortprüfung fehlgeschlagen"));
    erwarte_keine_rechte();
    // With the check switched off no dialog may appear; the refusal comes without asking the user.
    EXPECT_EQ(fdialoge, 0);

    ASSERT_EQ(melde_an("meier", "geheim"), CQString());
    // The password checked in the login before still counts for the same user. It does not carry
    // over to another name, as the attempt for o'brien shows, and that attempt also takes away the
    // rights held until then.
    EXPECT_EQ(melde_an("meier", "", false), CQString());
    EXPECT_EQ(CUserMan::gib_my_right(), 3);
    EXPECT_FALSE(melde_an("o'brien", "", false).isEmpty());
    erwarte_keine_rechte();
}

TEST_P(Client, OhneServerKeineAntwortUndKeineRechte)
{
    // The gRPC server keeps running; only the client's way to it is removed. Each question then
    // has to end in "no" or an empty list, with no rights left over from an earlier state.
    setze_anmelde_serverdienst(nullptr);
    EXPECT_EQ(melde_an("meier", "geheim"), CQString("keine Antwort vom Server"));
    erwarte_keine_rechte();
    EXPECT_TRUE(fboxen.titel().contains("OV2 Fehler basis_zugang"));
    EXPECT_TRUE(fboxen.texte().contains("RPC failed"));
    EXPECT_TRUE(fboxen.texte().contains("Fehler vom Server: keine Antwort vom Server"));
    EXPECT_FALSE(frage_ist_anwender(CQString("meier")));
    EXPECT_TRUE(frage_anwenderliste(false, false).isEmpty());
    EXPECT_FALSE(CUserMan::sende_kennwort(CQString("x"), 1, CQString("geheim")));
    EXPECT_TRUE(fboxen.texte().contains("Keine Antwort vom Server"));
}

TEST_P(Client, ServerSendetKeinKennwortmaterial)
{
    // A stub of its own bypasses the desktop's code, so the test sees the reply as it is sent.
    auto stub = o2_login::LoginService::NewStub(grpc::CreateChannel(
        "127.0.0.1:" + std::to_string(fserver->gib_port()), grpc::InsecureChannelCredentials()));
    for (const char* name : {"meier", "ohne", "niemand"}) {
        // gRPC allows a client context to be used for one call only, so each round needs a new
        // one.
        grpc::ClientContext k;
        o2_login::MInitAnfrage a;
        a.set_user(name);
        o2_login::MAnwKennw r;
        ASSERT_TRUE(stub->gibAnwenderKennwort(&k, a, &r).ok());
        // The mask says only that a password is stored. A user without one and an unknown user
        // both get an empty field, so this field does not tell them apart.
        EXPECT_EQ(r.anw_kennwort(), std::string(name) == "meier" ? "****" : "") << name;
        EXPECT_FALSE(r.has_curr_kenn()) << name;
    }
    EXPECT_EQ(frage_anwender_kennwort(CQString("meier")), CQString("??"));
    EXPECT_TRUE(hat_anwender_kennwort(CQString("meier")));
    EXPECT_FALSE(hat_anwender_kennwort(CQString("ohne")));
    EXPECT_TRUE(frage_ist_anwender(CQString("o'brien")));
    // Letter case and trailing blanks are left to the collation (MariaDB ignores both).
    if (GetParam() == CBVTestDatenbank::SQLite) {
        EXPECT_FALSE(frage_ist_anwender(CQString("O'BRIEN ")));
    }
}

TEST_P(Client, AnwenderlisteVomServer)
{
    EXPECT_EQ(frage_anwenderliste(false, false), QStringList({"meier", "o'brien", "ohne", "schulz"}));
    // The restricted list depends on who is logged on: schulz and ohne share group 7 but have
    // rights R and S, and o'brien is in group 9, which leaves meier alone.
    ASSERT_EQ(melde_an("meier", "geheim"), CQString());
    // Group 7 and right W of the logged-on user, as the server holds them.
    EXPECT_EQ(frage_anwenderliste(false, true), QStringList({"meier"}));
}

TEST_P(Client, KennwortaenderungPrueftAltesKennwortAmServer)
{
    ASSERT_EQ(melde_an("meier", "geheim"), CQString());
    // The entries are used up in turn: a wrong old password, two new ones that differ, an empty
    // new one, and at last a valid change. The first three must bring the dialog up again, which
    // gives four calls.
    std::deque<CKennwortEingabe> eingaben{
        {CQString("falsch"), CQString("neu1"), CQString("neu1")},
        {CQString("geheim"), CQString("neu1"), CQString("neu2")},
        {CQString("geheim"), CQString(), CQString()},
        {CQString("geheim"), CQString("neu1"), CQString("neu1")},
    };
    int aufrufe = 0;
    setze_kennwort_aendern_dialog([&](const CQString& anwender, CKennwortEingabe& e) {
        EXPECT_EQ(anwender, CQString("meier"));
        ++aufrufe;
        // With no entry left the dialog counts as cancelled. This ends the second password change
        // at the bottom of the test.
        if (eingaben.empty()) return false;
        e = eingaben.front();
        eingaben.pop_front();
        return true;
    });
    EXPECT_TRUE(CUserMan::kennwort_aendern());
    EXPECT_EQ(aufrufe, 4);
    EXPECT_TRUE(fboxen.texte().contains("Das alte Kennwort ist falsch !"));
    EXPECT_TRUE(fboxen.texte().contains("neue Kennworte stimmen nicht überein !"));
    EXPECT_TRUE(fboxen.texte().contains("Ihr Kennwort wurde geändert."));
    // Asks the server's check directly, so a client that merely reported success would be found
    // out: the new password fits and the old one no longer does.
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("meier"), CQString("neu1")));
    EXPECT_FALSE(o2_server_pruefe_kennwort(CQString("meier"), CQString("geheim")));

    // Cancelled: nothing sent, yes.
    const QString vorher = gespeichert("meier");
    EXPECT_TRUE(CUserMan::kennwort_aendern());
    EXPECT_EQ(gespeichert("meier"), vorher);
}

// Stands in for the main window and counts the requests to refresh the administration actions.
class CTestHauptfenster : public CHauptfensterAnbindung {
public:
    bool hat_hauptfenster() override { return true; }
    void aktualisiere_verwaltungsaktionen(bool nur_verwaltung) override
    {
        EXPECT_FALSE(nur_verwaltung);
        ++aufrufe;
    }
    int aufrufe = 0;
};

TEST_P(Client, OhneGruppeKeineRechteUndHauptfensterAktualisiert)
{
    // The group -1 is stored as NULL. The password is right, so what refuses this login is the
    // missing group and not the password check.
    lege_nutzer_an({5, "lose", "W", -1, pbkdf2("frei"), "1"});
    CTestHauptfenster fenster;
    setze_hauptfenster_anbindung(&fenster);
    const CQString text = melde_an("lose", "frei");
    // The window is a local object, so it is withdrawn right after the login and before any check.
    setze_hauptfenster_anbindung(nullptr);
    EXPECT_EQ(text, CQString("Der Anwender \"lose\" besitzt keine Zugriffsrechte !!\nBitte kontaktieren Sie "
                             "Ihren Orvesta Systemverwalter."));
    erwarte_keine_rechte();
    // How often the window is refreshed is left open; it has to happen at least once, although the
    // login was refused.
    EXPECT_GE(fenster.aufrufe, 1);
    EXPECT_TRUE(fboxen.texte().contains(QString(text)));
}

// Runs each test once per database kind, with the kind in the test's name.
INSTANTIATE_TEST_SUITE_P(Anmeldung, Client, ANMELDE_ARTEN, bv_art_name);

}  // namespace
