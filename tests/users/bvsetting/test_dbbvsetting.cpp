// The settings page: its form, storing the connection values, connecting
// from the page and the gating of the script button.
#include "tests/users/bvsetting/bvtestumgebung.h"
#include "tests/support/formpruefung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/anmeldung/serverdienst.h"
#include "users/db/cbvdatabase.h"
#include "users/db/einstellungstabellen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace bvtest {
namespace {

// Works the settings page through its real widgets: a test finds a control by object name, enters
// values, clicks, and then checks the stored "/BV-DB/" settings, the shared connection and the
// boxes in frekorder. The database kind is normally chosen first through waehle_typ, since the
// mandatory fields depend on it. A click on bConnect stores the entries, connects with them and
// then relabels the button, so one click can be followed from field to open database. Session
// mode, customer version, service flags and the registered services are shared by the whole
// program, so they are set before the page is built or clicked.
class BvSeite : public CBvUmgebung {
protected:
    template <class T>
    T* feld(CDbBVsetting& seite, const char* name)
    {
        // findChild matches the object name and the class T, so a control that keeps its name but
        // changes its type is reported here too, by name.
        T* w = seite.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Chooses a kind in the driver selector; false when its driver is absent.
    bool waehle_typ(CDbBVsetting& seite, int typ)
    {
        const auto& liste = seite.gib_treiberliste();
        const auto it = std::find(liste.begin(), liste.end(), typ);
        if (it == liste.end()) return false;
        // The position in gib_treiberliste() is used as the selector's index, so both must keep
        // the same order: a kind found at liste[2] selects entry 2.
        feld<CComboBox>(seite, "cDriver")->setCurrentIndex(static_cast<int>(it - liste.begin()));
        return true;
    }
};

TEST_P(BvSeite, FormularUndPasswortfeld)
{
    CDbBVsetting seite(nullptr, CQString("dbsetting"));
    EXPECT_EQ(seite.objectName(), QStringLiteral("dbsetting"));
    QLineEdit* pass = feld<QLineEdit>(seite, "ePass");
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pass->maxLength(), 100);
    EXPECT_EQ(feld<QLineEdit>(seite, "eHost")->maxLength(), 256);
    EXPECT_EQ(feld<QSpinBox>(seite, "sSQLdebug")->maximum(), 4);
    EXPECT_EQ(feld<QPushButton>(seite, "bConnect")->text(), QStringLiteral("Datenbank verbinden"));
    // The returned pointers are not needed; feld() itself records a failure for each name that the
    // form lacks.
    for (const char* name : {"vorlageEinstellungenButton", "AusfuehrenSQLButton", "zeige_sql",
                             "pBLoeschenProtokoll"})
        feld<QPushButton>(seite, name);
    feld<QCheckBox>(seite, "cBProtokoll");
    feld<QCheckBox>(seite, "xAutocon");
}

TEST_P(BvSeite, PasswortWirdVerschluesseltGespeichertUndEntschluesseltGezeigt)
{
    CDbBVsetting seite;
    ASSERT_TRUE(waehle_typ(seite, eSQLite));
    // Both entries get outer spaces to show the difference: they are removed from the database
    // name but belong to the password. The apostrophe in the password has to survive storing as
    // well.
    feld<QLineEdit>(seite, "eDB")->setText("  " + fdatenbank + " ");
    feld<QLineEdit>(seite, "ePass")->setText(QStringLiteral(" geheim'1 "));
    ASSERT_TRUE(seite.uebernehme_einstellungen());
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Name"), CQString(fdatenbank)) << "trimmed";
    EXPECT_NE(gib_text_einstellung("/BV-DB/DB-Passwort"), CQString(" geheim'1 "));
    // The inequality above would also hold for a password stored in plain text but trimmed or
    // quoted; searching for the fragment rules that out.
    EXPECT_FALSE(gib_text_einstellung("/BV-DB/DB-Passwort").contains("geheim"));
    EXPECT_EQ(gib_bv_passwort(), CQString(" geheim'1 ")) << "the password is taken unchanged";

    // A second page has nothing but the stored settings to fill its fields from, so the text it
    // shows has been through storing and decrypting.
    CDbBVsetting neu;
    EXPECT_EQ(neu.findChild<QLineEdit*>("ePass")->text(), QStringLiteral(" geheim'1 "));
}

struct SFehlfall {
    int typ;
    const char* host;
    const char* name;
    const char* benutzer;
    const char* meldung;  // "" = accepted
};

class BvSeiteFehlfall : public BvSeite {};

// The entries are checked in the order host, database, user, and only the first gap is reported:
// the MySQL row with all three empty expects just the host message. SQLite needs the database name
// alone.
TEST_P(BvSeiteFehlfall, PflichtangabenJeDatenbankart)
{
    const SFehlfall faelle[] = {
        {eMySQL, "", "bv", "u", "Angabe für Host fehlt !"},
        {eMySQL, "h", "", "u", "Angabe für Datenbank fehlt !"},
        {eMySQL, "h", "bv", "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "", "", "", "Angabe für Host fehlt !"},
        {eMySQL, "h", "bv", "u", ""},
        {eSQLite, "", "bv.sqlite", "", ""},
        {eSQLite, "", "", "", "Angabe für Datenbank fehlt !"},
    };
    for (const SFehlfall& f : faelle) {
        SCOPED_TRACE(std::string(f.host) + "/" + f.name + "/" + f.benutzer);
        // The marker shows whether the entries were stored. A rejected page must leave "vorher" in
        // place, while an accepted one overwrites it, even with the empty host of the SQLite row.
        setze_einstellung_wert("/BV-DB/DB-Host", "vorher");
        // Cleared for each row, so that the expected single message belongs to this row and not to
        // an earlier one.
        frekorder.meldungen.clear();
        CDbBVsetting seite;
        // Rows whose driver is not in the list are passed over, so without a MySQL driver only the
        // SQLite rows are checked.
        if (!waehle_typ(seite, f.typ)) continue;
        feld<QLineEdit>(seite, "eHost")->setText(f.host);
        feld<QLineEdit>(seite, "eDB")->setText(f.name);
        feld<QLineEdit>(seite, "eUser")->setText(f.benutzer);
        const bool ok = seite.uebernehme_einstellungen();
        EXPECT_EQ(gib_datenbanktyp(gib_text_einstellung("/BV-DB/DB-Treiber")), f.typ)
            << "the driver is stored in any case";
        // Tests the first character: an empty expected message means that the entries are
        // accepted.
        if (*f.meldung) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(frekorder.meldungen.size(), 1u);
            EXPECT_EQ(frekorder.meldungen[0].text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Host"), CQString("vorher"));
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(frekorder.meldungen.empty());
            EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Host"), CQString(f.host));
        }
    }
}

TEST_P(BvSeite, VerbindenUndTrennenUeberDenKnopf)
{
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    // Empties the database name that the fixture stored, so that the name found after the click
    // can only have come from the page.
    setze_sqlite_einstellungen(QString());
    CDbBVsetting seite;
    ASSERT_TRUE(waehle_typ(seite, eSQLite));
    feld<QLineEdit>(seite, "eDB")->setText(fdatenbank);
    QPushButton* knopf = feld<QPushButton>(seite, "bConnect");

    knopf->click();
    ASSERT_TRUE(ist_bv_datenbank_offen()) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Name"), CQString(fdatenbank));
    EXPECT_EQ(knopf->text(), QStringLiteral("Datenbankverbindung trennen"));
    // The connection fields are locked while connected, so the page cannot show values that differ
    // from those in use; disconnecting unlocks them again.
    EXPECT_FALSE(feld<QLineEdit>(seite, "eDB")->isEnabled());
    EXPECT_FALSE(feld<QLineEdit>(seite, "ePass")->isEnabled());

    // The same button now disconnects, which removes the object altogether instead of only closing
    // its connection.
    knopf->click();
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(feld<QLineEdit>(seite, "eDB")->isEnabled());

    // Nothing is entered again: the third click has to manage with what the page still holds.
    knopf->click();
    EXPECT_TRUE(ist_bv_datenbank_offen()) << "connecting again works";
}

TEST_P(BvSeite, FehlgeschlageneVerbindungZeigtDenGrund)
{
    CDbBVsetting seite;
    ASSERT_TRUE(waehle_typ(seite, eSQLite));
    feld<QLineEdit>(seite, "eDB")->setText(fverz.qpfad("kein/ordner/bv.sqlite"));
    feld<QPushButton>(seite, "bConnect")->click();
    ASSERT_EQ(frekorder.meldungen.size(), 1u);
    EXPECT_EQ(frekorder.meldungen[0].titel, QStringLiteral("Benutzerverwaltung"));
    // Only the fixed beginning is compared, because the reason after it comes from the failed
    // connection and varies.
    EXPECT_TRUE(frekorder.meldungen[0].text.startsWith("Verbindung zur Datenbank fehlgeschlagen!<BR><BR>"));
    EXPECT_EQ(feld<QPushButton>(seite, "bConnect")->text(), QStringLiteral("Datenbank verbinden"));
}

TEST_P(BvSeite, SchalterDerSeite)
{
    CDbBVsetting seite;
    QCheckBox* autocon = feld<QCheckBox>(seite, "xAutocon");
    // setChecked() sends no clicked() signal; it only fixes the starting state. The first click
    // then goes from on to off and stores no, the second goes back on and stores yes.
    autocon->setChecked(true);
    autocon->click();
    EXPECT_FALSE(einstellung_ist_ja("/Privat/BVDB-Verbindung"));
    autocon->click();
    EXPECT_TRUE(einstellung_ist_ja("/Privat/BVDB-Verbindung"));

    QCheckBox* protokoll = feld<QCheckBox>(seite, "cBProtokoll");
    protokoll->click();
    // The box's starting state is not fixed here, so the setting is compared with the box after
    // the click instead of with a set value.
    EXPECT_EQ(einstellung_ist_ja("/BV-DB/Protokollierung"), protokoll->isChecked());

    // Set without a click on purpose of the check: the flag has to follow the change of state, not
    // the clicked() signal.
    feld<QCheckBox>(seite, "xAutoTest")->setChecked(true);
    EXPECT_TRUE(CBVDataBase::ist_automatische_tabellenpruefung());

    // Without the object the debug level stays.
    feld<QSpinBox>(seite, "sSQLdebug")->setValue(3);
    EXPECT_EQ(CBVDataBase::gib_sql_debuglevel(), 0);
    EXPECT_TRUE(log_enthaelt("Datenbank nicht verbunden!"));
}

TEST_P(BvSeite, TreiberwahlSpeichertTreiberUndStelltDateiknopf)
{
    // Has to be stored before the page is built, because the constructor takes the state of the
    // file button from the stored driver.
    setze_einstellung_wert("/BV-DB/DB-Treiber", "QMYSQL");
    CDbBVsetting seite;
    QPushButton* datei = feld<QPushButton>(seite, "filpushButton");
    EXPECT_FALSE(datei->isEnabled()) << "MySQL has no file choice";
    const auto& liste = seite.gib_treiberliste();
    const int position = static_cast<int>(std::find(liste.begin(), liste.end(), eSQLite) - liste.begin());
    // If SQLite were not in the list, std::find would return the end and position would equal the
    // list's size; this stops the test before such an index reaches the slot.
    ASSERT_LT(position, static_cast<int>(liste.size()));
    seite.dbdriverauswahl_slot(position);
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Treiber"), CQString("QSQLITE"));
    EXPECT_TRUE(datei->isEnabled());
    EXPECT_EQ(datei->toolTip(), QString(gib_dateiauswahl_text(eSQLite)));
    EXPECT_TRUE(feld<QPushButton>(seite, "zeige_sql")->isEnabled());

    seite.dbdriverauswahl_slot(-1);  // outside the list: no database
    EXPECT_FALSE(feld<QPushButton>(seite, "bConnect")->isEnabled());
    EXPECT_FALSE(feld<QPushButton>(seite, "zeige_sql")->isEnabled());
    EXPECT_FALSE(feld<QSpinBox>(seite, "sSQLdebug")->isEnabled());
}

TEST_P(BvSeite, DebugLevelErreichtDieVerbindung)
{
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    // The connection has to be open before the level is changed. Without it the page leaves the
    // level at 0, as SchalterDerSeite checks.
    ASSERT_TRUE(verbinde_bv_datenbank(false));
    CDbBVsetting seite;
    feld<QSpinBox>(seite, "sSQLdebug")->setValue(2);
    EXPECT_EQ(CBVDataBase::gib_sql_debuglevel(), 2);
    // The level is kept in two places, the static value of CBVDataBase and the open connection,
    // and the page has to reach both.
    EXPECT_EQ(gib_bv_datenbank()->gib_ccdb()->gib_sql_debug(), 2);
}

// The customer version decides which flag counts: at 2 it is the administrator flag, at 0 the
// service flag. Each row sets the two flags to opposite values, so asking the wrong one would turn
// the expected result around.
TEST_P(BvSeite, SkriptknopfNachKundenversionUndModus)
{
    struct SFall {
        unsigned kundenversion;
        bool orvesta_admin;
        bool service;
        bool aktiv;
        const char* tipp;
    };
    const SFall faelle[] = {
        {2, true, false, true, "Ausführen nur als Orvesta-Administrator !"},
        {2, false, true, false, "Ausführen nur als Orvesta-Administrator !"},
        {0, true, false, false, "Ausführen nur im Service-Mode !"},
        {0, false, true, true, "Ausführen nur im Service-Mode !"},
    };
    for (const SFall& f : faelle) {
        // Gives each row its own number in the trace: 21, 20, 1 and 0 from top to bottom.
        SCOPED_TRACE(f.kundenversion * 10 + f.orvesta_admin);
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_kundenversion(f.kundenversion);
        setze_orvesta_admin(f.orvesta_admin);
        setze_service_flag(f.service);
        // Built after the flags are set, since nothing later in the loop makes the page work out
        // the button's state again.
        CDbBVsetting seite;
        QPushButton* knopf = feld<QPushButton>(seite, "AusfuehrenSQLButton");
        EXPECT_EQ(knopf->isEnabled(), f.aktiv);
        EXPECT_EQ(knopf->toolTip(), QString::fromUtf8(f.tipp));
    }
    // These flags are not members of the fixture and would otherwise carry over into later tests.
    setze_service_flag(false);
    setze_orvesta_admin(false);
    setze_kundenversion(0);
}

TEST_P(BvSeite, FestgelegteEinstellungSperrtDasFeld)
{
    auto* host = dynamic_cast<CVariableSteuer<std::string>*>(
        CVariableBasis::gib_steuervariable("/BV-DB/DB-Host"));
    ASSERT_NE(host, nullptr);
    // Locks this one setting. Its field is then disabled for ordinary users while eDB stays
    // editable, and an Orvesta administrator may still change both.
    host->setze_aenderbar(false);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    {
        setze_orvesta_admin(false);
        CDbBVsetting seite;
        EXPECT_FALSE(feld<QLineEdit>(seite, "eHost")->isEnabled());
        EXPECT_TRUE(feld<QLineEdit>(seite, "eDB")->isEnabled());
    }
    {
        setze_orvesta_admin(true);
        CDbBVsetting seite;
        EXPECT_TRUE(feld<QLineEdit>(seite, "eHost")->isEnabled());
    }
    setze_orvesta_admin(false);
    // The variable is reached through a shared registry, so the lock has to be lifted again for
    // whatever uses it next.
    host->setze_aenderbar(true);
}

// The server refuses the base access.
class CAbweisenderServer : public CAnmeldeServerDienst {
public:
    bool basis_zugang(bool, CZugangAntwort& antwort) override
    {
        // The refusal travels in the answer, not in the return value: the method returns true and
        // sets sofort_beenden together with the text to show.
        antwort.sofort_beenden = true;
        antwort.errmsg = CQString("Zugang verweigert");
        ++aufrufe;
        return true;
    }
    int aufrufe = 0;
};

// The database itself opens without trouble; the refusal comes only afterwards from the server,
// and the page then has to undo the connection it has just made.
TEST_P(BvSeite, AbgewiesenerBasiszugangTrenntWieder)
{
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    CAbweisenderServer server;
    setze_anmelde_serverdienst(&server);
    orvesta::test::CBoxSchliesser boxen;  // the login's own warnings
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CDbBVsetting seite;
    ASSERT_TRUE(waehle_typ(seite, eSQLite));
    feld<QLineEdit>(seite, "eDB")->setText(fdatenbank);
    frekorder.meldungen.clear();
    feld<QPushButton>(seite, "bConnect")->click();
    // The registered pointer refers to a local object, so it is withdrawn before server goes out
    // of scope.
    setze_anmelde_serverdienst(nullptr);
    EXPECT_EQ(server.aufrufe, 1);
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
    EXPECT_TRUE(frekorder.enthaelt("Zugang verweigert"));
    EXPECT_EQ(feld<QPushButton>(seite, "bConnect")->text(), QStringLiteral("Datenbank verbinden"));
}

// The central settings asked for the end of the program.
class CEndendesHauptfenster : public CBVHauptfensterDienste {
public:
    bool hat_hauptfenster() override { return true; }
    bool ist_programmende_angefordert() override { return true; }
    void schliesse_alle_formulare() override { ++geschlossen; }
    int geschlossen = 0;
};

// Uses the refusing server as a detector: had the page still asked for access, aufrufe would be 1
// and the connection would be gone. The open database at the end shows that the login step was
// left out.
TEST_P(BvSeite, ProgrammendeNachVerbindungSchliesstStattAnzumelden)
{
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    CAbweisenderServer server;
    setze_anmelde_serverdienst(&server);
    CEndendesHauptfenster fenster;
    setze_bv_hauptfensterdienste(&fenster);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CDbBVsetting seite;
    // The page has to be visible first, otherwise the isVisible() check at the end would hold even
    // if nothing had closed it.
    seite.show();
    ASSERT_TRUE(waehle_typ(seite, eSQLite));
    feld<QLineEdit>(seite, "eDB")->setText(fdatenbank);
    feld<QPushButton>(seite, "bConnect")->click();
    setze_bv_hauptfensterdienste(nullptr);
    setze_anmelde_serverdienst(nullptr);
    EXPECT_EQ(fenster.geschlossen, 1);
    EXPECT_EQ(server.aufrufe, 0) << "no base access once the end is requested";
    EXPECT_FALSE(seite.isVisible());
    EXPECT_TRUE(ist_bv_datenbank_offen());
}

TEST_P(BvSeite, TextePassen)
{
    CDbBVsetting seite(nullptr, CQString("dbsetting"));
    orvesta::test::pruefe_texte_passen(&seite);
}

INSTANTIATE_TEST_SUITE_P(Nur, BvSeite, ::testing::Values(EDatenbank::SQLite), name_der_datenbank);
// The derived fixture is a test suite of its own and needs its own instantiation. SQLite is enough
// even for the MySQL rows, because they only store entries and never connect.
INSTANTIATE_TEST_SUITE_P(Nur, BvSeiteFehlfall, ::testing::Values(EDatenbank::SQLite),
                         name_der_datenbank);

}  // namespace
}  // namespace bvtest
