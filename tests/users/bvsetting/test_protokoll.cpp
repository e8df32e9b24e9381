// The action protocol on SQLite and MariaDB: the user an entry records,
// values stored as given, the protocol kept on while no database is open,
// and the page that filters the entries.
#include "tests/users/bvsetting/bvtestumgebung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/formpruefung.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/bvsetting/cprotokollitem.h"
#include "users/bvsetting/cprotokolltab.h"
#include "users/db/cbvdatabase.h"
#include "foundation/db/cdbtabelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace bvtest {
namespace {

// Checks the action protocol from both ends: creating a CProtokollItem writes an entry, and
// lese_protokoll() reads the entries back. The fixture first prepares the database, then connects
// with the table check on, and only then switches the protocol on. lies() returns the entries
// ordered by id, so the newest one is last. ProtokollSeite builds on this with three known entries
// and drives the filter page over them. The recorded user depends on session, mode and login,
// which are shared by the program and are therefore reset in TearDown before the base class
// removes the database.
class Protokoll : public CBvUmgebung {
protected:
    void SetUp() override
    {
        CBvUmgebung::SetUp();
        // A skip or fatal failure in the base SetUp() only ends that function. Without this check
        // the code would go on to connect although the surroundings were not prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        CBVDataBase::setze_automatische_tabellenpruefung(true);
        ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
        ftabelle = gib_bv_datenbank()->gib_tabellenname(e_t_protokoll);
        setze_einstellung_wert("/BV-DB/Protokollierung", true);
    }
    void TearDown() override
    {
        CSessionVars& sv = CSessionVars::gib_instanz();
        sv.hebe_session_auf();
        sv.setze_modus_wert(0);
        setze_mit_benutzerverwaltung(false);
        fdienste.verwirf_anmeldung();
        setze_einstellung_wert("/BV-DB/Protokollierung", false);
        // Comes last because it disconnects and removes the database; the resets above still run
        // with the surroundings in place.
        CBvUmgebung::TearDown();
    }
    // The entries read back, oldest first; the caller does not own them.
    const std::vector<CProtokollItem*>& lies()
    {
        // Frees the entries of the previous call. The result refers to fgelesen itself, so a
        // further lies() makes all pointers from the earlier one invalid.
        for (CProtokollItem* e : fgelesen) delete e;
        fgelesen = lese_protokoll();
        std::sort(fgelesen.begin(), fgelesen.end(),
                  [](CProtokollItem* a, CProtokollItem* b) { return a->gib_id() < b->gib_id(); });
        return fgelesen;
    }
    ~Protokoll() override
    {
        for (CProtokollItem* e : fgelesen) delete e;
    }

    CQString ftabelle;
    CAnmeldeDiensteBV fdienste;
    std::vector<CProtokollItem*> fgelesen;
};

// "hacker" is always in the settings but may be recorded only where no checked identity can be
// expected: on a desktop without user management or with no server. Where a login or session is
// expected but absent, the name stays empty instead of falling back to the setting.
TEST_P(Protokoll, BenutzerIstDieGepruefteAnmeldungNichtDieEinstellung)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    // Declared outside the loop so that the session outlives each case it is bound in.
    CSessionDaten sitzung(QStringLiteral("anna"));
    const struct {
        const char* fall;
        int modus;             // 1 server, 2 desktop, 0 neither
        bool benutzerverwaltung;
        bool geprueft;         // the server checked "mueller"'s password
        bool mit_sitzung;      // server: a session of "anna" is bound
        const char* erwartet;
    } faelle[] = {
        {"desktop, login checked", 2, true, true, false, "mueller"},
        {"desktop, no login yet", 2, true, false, false, ""},
        {"desktop, no user management", 2, false, false, false, "hacker"},
        {"server with session", 1, true, false, true, "anna"},
        {"server without session", 1, true, false, false, ""},
        {"no server", 0, true, false, false, "hacker"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Every case starts from the same neutral state, since a login or session left by the row
        // before would change the recorded user.
        fdienste.verwirf_anmeldung();
        sv.hebe_session_auf();
        sv.setze_modus_wert(0);
        // The login is created while the mode is still 0; the mode of the case is set only
        // afterwards, and a session is bound after that.
        if (f.geprueft) fdienste.erzeuge_session(CQString("mueller"), 1, CQString());
        setze_mit_benutzerverwaltung(f.benutzerverwaltung);
        sv.setze_modus_wert(f.modus);
        if (f.mit_sitzung) sv.waehle_session(sitzung);
        // The name in the settings is whatever anybody typed there.
        setze_anwender(CQString("hacker"));
        { CProtokollItem eintrag(10, CQString("1"), CQString("Netz"), CQString("Ok")); }
        // Back to the neutral state before reading, so that lies() runs under the same conditions
        // for every case.
        sv.hebe_session_auf();
        sv.setze_modus_wert(0);
        const auto& liste = lies();
        // Entries are not deleted between cases, so the list grows by one each time and back() is
        // the entry just written.
        ASSERT_EQ(liste.size(), static_cast<size_t>(++n));
        EXPECT_EQ(QString(liste.back()->gib_benutzer()), QString::fromLatin1(f.erwartet));
    }
}

TEST_P(Protokoll, WerteKommenUnveraendertZurueckLeereNummerIstNull)
{
    CDBTabelle* beschreibung = gib_bv_datenbank()->gib_tabelle(e_t_protokoll);
    ASSERT_NE(beschreibung, nullptr);
    // The width of the column comes from the table description, so the test follows a change of
    // the schema. With a width of 50, lang would have 55 characters and the first 50 would be
    // expected back.
    const int laenge = beschreibung->gib_groesse(e_pr_s_netz, 0);
    ASSERT_GT(laenge, 3);
    const QString lang = QString(laenge + 5, QLatin1Char('x'));
    const struct {
        const char* nummer;
        QString netz;
        QString netz_gelesen;
    } faelle[] = {
        {"4711", QStringLiteral("O'Brien \\ 20kV; DROP TABLE x"), QStringLiteral("O'Brien \\ 20kV; DROP TABLE x")},
        {"", QStringLiteral("Nord"), QStringLiteral("Nord")},
        {"5", lang, lang.left(laenge)},
    };
    for (const auto& f : faelle) {
        CProtokollItem eintrag(2, CQString(f.nummer), CQString(f.netz), CQString("Ok"));
    }
    const auto& liste = lies();
    ASSERT_EQ(liste.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // An empty number reads back as empty text, which does not tell whether NULL or an empty
        // string was stored; the SQL count further down settles that.
        EXPECT_EQ(QString(liste[i]->gib_nummer()), QString::fromLatin1(faelle[i].nummer));
        EXPECT_EQ(QString(liste[i]->gib_netz()), faelle[i].netz_gelesen);
        EXPECT_EQ(QString(liste[i]->gib_aktion()), QStringLiteral("Störung modifiziert"));
    }
    // Uses the test's own connection to see the column as stored. Of the three entries only the
    // one with the empty number may hold NULL, hence the count of 1.
    QSqlQuery q(QSqlDatabase::database(fhilfsname));
    const QString nummer = beschreibung->gib_spaltenname(e_pr_s_nummer);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL").arg(ftabelle, nummer)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// Entries made while disconnected are dropped, not kept for later: of the three written here only
// "Netz 3" is found after reconnecting. The protocol setting must survive the failed writes,
// otherwise the third entry would be missing too.
TEST_P(Protokoll, OhneDatenbankBleibtEsAnUndSchreibtWiederSobaldSieOffenIst)
{
    trenne_bv_datenbank();
    { CProtokollItem eintrag(1, CQString(), CQString("Netz 1"), CQString("Ok")); }
    { CProtokollItem eintrag(1, CQString(), CQString("Netz 2"), CQString("Ok")); }
    EXPECT_TRUE(einstellung_ist_ja("/BV-DB/Protokollierung"));
    EXPECT_TRUE(log_enthaelt("keine Benutzerdatenbank geöffnet"));
    // Reading without a database gives an empty list, so callers need not check the connection
    // first.
    EXPECT_TRUE(lies().empty());

    ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
    { CProtokollItem eintrag(1, CQString(), CQString("Netz 3"), CQString("Ok")); }
    const auto& liste = lies();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(QString(liste[0]->gib_netz()), QStringLiteral("Netz 3"));
    EXPECT_EQ(zeilen(ftabelle), 1);
}

// ---- the page

class ProtokollSeite : public Protokoll {
protected:
    void SetUp() override
    {
        Protokoll::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Set before the entries are written, because each one records the mode and the "mode"
        // filter case looks for gib_modusname(0).
        setze_app_modus(0);
        // The three entries overlap in part: two share the network, two the user and two the
        // status. Each filter therefore picks a different group and a wrong column shows up in the
        // result.
        schreibe(10, "4711", "Nord", "Mueller", "Ok");
        schreibe(8, "4712", "Süd", "Mueller", "Fehler beim Sperren");
        schreibe(1, "", "Nord", "Anna", "Ok");
    }
    void TearDown() override
    {
        setze_app_modus(99999999);
        Protokoll::TearDown();
    }
    static void schreibe(int aktion, const char* nummer, const char* netz, const char* benutzer,
                         const char* status)
    {
        // In this fixture the recorded user is taken from the setting, so changing it before each
        // entry gives the entries different users.
        setze_anwender(CQString(benutzer));
        CProtokollItem eintrag(aktion, CQString(nummer), CQString(QString::fromUtf8(netz)),
                               CQString(status));
    }
    // The Nummer column of the shown rows, sorted.
    static QStringList nummern(const CProtokollTab& tab)
    {
        QStringList n;
        for (int z = 0; z < tab.gib_zeilenanzahl(); ++z) n << tab.gib_zellen_text(z, CProtokollTab::Nummer);
        // Makes the result independent of the row order. The empty number sorts first, which is
        // why the expected lists begin with "".
        n.sort();
        return n;
    }
    static void filtere(CProtokollTab& tab, const std::vector<std::pair<int, QString>>& filter)
    {
        for (int s = 0; s < CProtokollTab::SPALTEN; ++s) {
            // All columns are reset first, so no filter of the previous case stays active. No
            // entry contains "zzz", so a field that was wrongly taken into account would empty the
            // result.
            tab.gib_filterbox(s)->setChecked(false);
            // Unchecked fields are ignored whatever they hold.
            tab.gib_filterfeld(s)->setText(QStringLiteral("zzz"));
        }
        for (const auto& [spalte, text] : filter) {
            tab.gib_filterbox(spalte)->setChecked(true);
            tab.gib_filterfeld(spalte)->setText(text);
        }
        // Changing boxes and fields does not alter the rows here; the filter is applied by the
        // search button.
        tab.findChild<QPushButton*>(QStringLiteral("suchen"))->click();
    }
};

TEST_P(ProtokollSeite, FilterPruefenTeiltexteMitGrossUndKleinschreibung)
{
    CProtokollTab tab(nullptr, CQString("protokoll"), true);
    EXPECT_EQ(tab.gib_zeilenanzahl(), 0) << "nothing is read before the first search";
    const auto& gelesen = lies();
    ASSERT_EQ(gelesen.size(), 3u);
    // The time of writing is not known in advance, so the date filters are derived from an entry
    // that was really stored.
    const QString monat = gelesen[0]->gib_datum().toString(QStringLiteral("MM.yyyy"));
    // The "date and time" case cuts off the last digit: 14:37 becomes 14:3, which also matches
    // entries written a minute later within the same ten minutes.
    const QString zeit = gelesen[0]->gib_datum().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    using P = std::pair<int, QString>;
    // Checked columns must all match. A checked but empty field keeps every row, since any text
    // contains the empty one, and "32." matches nothing because no day has that number.
    const struct {
        const char* fall;
        std::vector<P> filter;
        QStringList erwartet;
    } faelle[] = {
        {"no box checked", {}, {"", "4711", "4712"}},
        {"user, wrong case", {P{CProtokollTab::Benutzer, "mueller"}}, {}},
        {"user", {P{CProtokollTab::Benutzer, "Mueller"}}, {"4711", "4712"}},
        {"checked but empty", {P{CProtokollTab::Netz, ""}}, {"", "4711", "4712"}},
        {"two columns", {P{CProtokollTab::Netz, "Nord"}, P{CProtokollTab::Status, "Ok"}}, {"", "4711"}},
        {"action part", {P{CProtokollTab::Aktion, "Störung"}}, {"4711", "4712"}},
        {"date month", {P{CProtokollTab::Datum, monat}}, {"", "4711", "4712"}},
        {"date and time", {P{CProtokollTab::Datum, zeit.left(zeit.size() - 1)}}, {"", "4711", "4712"}},
        {"date of no entry", {P{CProtokollTab::Datum, "32."}}, {}},
        {"mode", {P{CProtokollTab::Modus, QString(gib_modusname(0))}}, {"", "4711", "4712"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        filtere(tab, f.filter);
        EXPECT_EQ(nummern(tab), f.erwartet);
    }
    // Datum is shown as dd.MM.yyyy hh:mm:ss.
    filtere(tab, {});
    // exactMatch() compares the whole cell, so missing seconds or additional text would fail.
    EXPECT_TRUE(QRegExp(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d"))
                    .exactMatch(tab.gib_zellen_text(0, CProtokollTab::Datum)));
}

// The first search reads the entries, and later ones only filter what was read. The fourth entry
// is therefore still missing after the second search, 3 rows, and appears with aktualisieren, 4
// rows.
TEST_P(ProtokollSeite, NeueEintraegeErstNachAktualisieren)
{
    CProtokollTab tab(nullptr, CQString("protokoll"), true);
    auto* suchen = tab.findChild<QPushButton*>(QStringLiteral("suchen"));
    auto* aktualisieren = tab.findChild<QPushButton*>(QStringLiteral("aktualisieren"));
    ASSERT_TRUE(suchen && aktualisieren);
    suchen->click();
    EXPECT_EQ(tab.gib_zeilenanzahl(), 3);
    schreibe(11, "", "West", "Anna", "Ok");
    suchen->click();
    EXPECT_EQ(tab.gib_zeilenanzahl(), 3);
    aktualisieren->click();
    EXPECT_EQ(tab.gib_zeilenanzahl(), 4);
}

TEST_P(ProtokollSeite, HaekchenSchaltetSeinFeld)
{
    CProtokollTab tab(nullptr, CQString("protokoll"), true);
    tab.activateWindow();
    // QApplication::focusWidget() returns null while no window of the program is active, so the
    // focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tab));
    for (int s = 0; s < CProtokollTab::SPALTEN; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(tab.gib_filterbox(s)->isChecked());
        // An unchecked box does not mean a locked field: at the start the field is open for
        // typing. Only taking the tick out again disables it, while setting the tick moves the
        // focus into it.
        EXPECT_TRUE(tab.gib_filterfeld(s)->isEnabled());
        tab.gib_filterbox(s)->click();
        EXPECT_TRUE(tab.gib_filterfeld(s)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), tab.gib_filterfeld(s));
        tab.gib_filterbox(s)->click();
        EXPECT_FALSE(tab.gib_filterfeld(s)->isEnabled());
    }
}

TEST_P(ProtokollSeite, TextePassenUndBildschirmfoto)
{
    CProtokollTab tab(nullptr, CQString("protokoll"), true);
    // Loads the entries first, so that the text check and the picture cover a filled table.
    tab.findChild<QPushButton*>(QStringLiteral("aktualisieren"))->click();
    tab.resize(1060, 320);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&tab));
    // Both database kinds would write the same file name, so only the SQLite run saves the
    // picture.
    if (GetParam() != EDatenbank::SQLite) return;
    // save() does not create folders, so the target has to exist first; mkpath() also succeeds
    // when it is already there.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(tab.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/protokolltab.png")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Protokoll, ::testing::Values(EDatenbank::SQLite, EDatenbank::MariaDB),
                         name_der_datenbank);
INSTANTIATE_TEST_SUITE_P(Datenbanken, ProtokollSeite, ::testing::Values(EDatenbank::SQLite, EDatenbank::MariaDB),
                         name_der_datenbank);

}  // namespace
}  // namespace bvtest
