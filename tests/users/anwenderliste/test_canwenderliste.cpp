// The user list on a real user table (SQLite and MariaDB): reading, the
// password cells, creating (one transaction, no duplicates, a password),
// changing, passwords, deleting, sector flags, remarks, search, copy and
// the checks of names from the description.
#include "users/anwenderliste/canwenderliste.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/verwaltung/anwender_passwort.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <deque>
#include <functional>
#include <memory>

using namespace orvesta::test;

namespace {

constexpr CBVTestDatenbank::EArt SQLITE = CBVTestDatenbank::SQLite;
constexpr CBVTestDatenbank::EArt MARIADB = CBVTestDatenbank::MariaDB;

// Answers the modal dialogs in the order they open, one step each. A dialog
// without a step is rejected and counted.
class CDialogSchritte {
public:
    using Schritt = std::function<void(QWidget*)>;

    // A modal dialog blocks the test in its own event loop, but timers still fire there. Polling
    // every 20 ms is how the steps reach a dialog that the test itself can no longer touch. The
    // steps must be queued before the slot that opens the dialog is called.
    CDialogSchritte()
    {
        ftimer.setInterval(20);
        QObject::connect(&ftimer, &QTimer::timeout, [this]() { pruefe(); });
        ftimer.start();
    }
    CDialogSchritte& dann(Schritt schritt)
    {
        fschritte.push_back(std::move(schritt));
        return *this;
    }
    // Dialogs that opened with no step left. Together with alle_erledigt this shows that exactly
    // the planned number of dialogs appeared: too many raise this count, too few leave steps in
    // the queue.
    int unerwartet() const { return funerwartet; }
    bool alle_erledigt() const { return fschritte.empty(); }
    QStringList& gesehene_texte() { return ftexte; }

    // The password dialog: the two entries, then OK.
    static Schritt kennwort(const QString& neu, const QString& bestaetigt)
    {
        // The texts are captured by value because the step runs later, when the arguments are
        // gone. An ASSERT leaves only this lambda; a dialog of the wrong type stays open and is
        // met again by the next tick.
        return [neu, bestaetigt](QWidget* w) {
            auto* dialog = qobject_cast<Canwender_passwort*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->ePass_n->setText(neu);
            dialog->ePass_nb->setText(bestaetigt);
            dialog->bNNOk->click();
        };
    }
    static Schritt abbrechen()
    {
        return [](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        };
    }
    // A message box: the button with the text.
    static Schritt knopf(const QString& text)
    {
        return [text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) {
                // The button text is compared as set in the code, with its ampersand: "&Ok"
                // matches, "Ok" does not.
                if (b->text() == text) {
                    b->click();
                    return;
                }
            }
            ADD_FAILURE() << "Knopf fehlt: " << text.toStdString();
            // Closes the box even though the button is missing; otherwise the test would wait in
            // the dialog for ever.
            box->reject();
        };
    }
    static Schritt eingabe(const QString& text)
    {
        return [text](QWidget* w) {
            auto* dialog = qobject_cast<CEingabeString*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->lineEdit->setText(text);
            dialog->bNNOk->click();
        };
    }

private:
    void pruefe()
    {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog may be modal before it is shown. Waiting for the next tick keeps the step in
        // the queue until the dialog can be operated.
        if (!w || !w->isVisible()) return;
        // Noted before the queue is looked at, so the texts of unexpected boxes are kept as well.
        if (auto* box = qobject_cast<QMessageBox*>(w)) ftexte << box->text();
        if (fschritte.empty()) {
            ++funerwartet;
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        // Taken out of the queue before it runs, so each step is used once, even when its ASSERT
        // fails or the dialog stays open.
        Schritt schritt = std::move(fschritte.front());
        fschritte.pop_front();
        schritt(w);
    }

    QTimer ftimer;
    std::deque<Schritt> fschritte;
    QStringList ftexte;
    int funerwartet = 0;
};

// Builds the description that maps field keys such as e_us_s_username to real columns. %1 is the
// table and %2 the name column; for a table ux_anw_ab the group table becomes ux_anw_ab_g. The
// argument namensspalte lets a test describe a column name that the table does not have.
QString beschreibung(const QString& tabelle, bool mit_optionalen, const QString& namensspalte)
{
    QString text = QStringLiteral(
        "versionsnummer;003\n"
        "e_t_groups;%1_g;e_gr_r_id;r;ID;id\n"
        "e_t_groups;;e_gr_s_grpname;s;Gruppe;grpname;;40\n"
        "e_t_user;%1;e_us_r_id;r;ID;id\n"
        "e_t_user;;e_us_g_ggid;g;Gruppe;gruppen_id\n"
        "e_t_user;;e_us_b_lock;s;Angemeldet;gesperrt;;1\n"
        "e_t_user;;e_us_v_login;u;Letzte Anmeldung;login_zeit\n"
        "e_t_user;;e_us_v_logoff;u;Letzte Abmeldung;logoff_zeit\n"
        "e_t_user;;e_us_s_username;s;Anwender;%2;;40\n"
        "e_t_user;;e_us_s_kennwort;s;Kennwort;kennwort;;255\n"
        "e_t_user;;e_us_s_right;s;Recht;recht;;1\n")
                       .arg(tabelle, namensspalte);
    // Must agree with the column list in baue_datenbank, which receives the same flag; otherwise
    // the description would name columns the table lacks.
    if (mit_optionalen)
        text += QStringLiteral(
            "e_t_user;;e_us_s_userlang;s;Name;userlang;;80\n"
            "e_t_user;;e_us_s_abteilung;s;Abteilung;abteilung;;80\n"
            "e_t_user;;e_us_s_telefon;s;Telefon;telefon;;40\n"
            "e_t_user;;e_us_s_telefax;s;Telefax;telefax;;40\n"
            "e_t_user;;e_us_s_email;s;E-Mail;email;;120\n"
            "e_t_user;;e_us_s_hostname;s;Rechner;hostname;;80\n");
    // The remark is described with a length of 20 although the column created below holds 255. A
    // remark cut to 20 characters thus shows that the description set the limit, not the database.
    text += QStringLiteral(
        "e_t_user;;e_us_b_zevav;b;Strom;zevav\n"
        "e_t_user;;e_us_b_gas;b;Gas;gas\n"
        "e_t_user;;e_us_b_wasser;b;Wasser;wasser\n"
        "e_t_user;;e_us_b_fernwaerme;b;Fernwärme;fernwaerme\n"
        "e_t_user;;e_us_b_abwasser;b;Abwasser;abwasser\n"
        "e_t_user;;e_us_s_bemerkung;s;Bemerkung;bemerkung;;20\n");
    return text;
}

// One row for lege_an. Empty lock, password and department are stored as NULL, not as empty
// strings; gas is a QVariant so that a test can choose between NULL, "0" and "1".
struct SAnwender {
    int id;
    int gid;
    QString lock;
    QString name;
    QString kennwort;
    QString recht;
    QString abteilung;
    QVariant gas;
};

// Each test runs once per database kind. The list widget is created late, by liste(), so a test
// first fills the table and then opens the list on it. Messages are collected in fmeldungen, and
// dialogs are answered by a CDialogSchritte that the test sets up itself.
class AnwenderlisteTest : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The random part, 12 hex digits, keeps tests apart that share one MariaDB server.
        ftabelle = "ux_anw_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        baue_datenbank(true, QStringLiteral("username"));
    }

    // Description, database, table and user-management database object.
    void baue_datenbank(bool mit_optionalen, const QString& namensspalte)
    {
        // No support files of an installation.
        setze_orvesta_root(CQString(fverz.qpfad()));

        const bool maria = GetParam() == MARIADB;
        fdb = std::make_unique<CBVTestDatenbank>(
            GetParam(), false, beschreibung(ftabelle, mit_optionalen, namensspalte));
        if (!fdb->ist_bereit()) {
            std::string grund;
            // Only an unreachable MariaDB is a reason to skip. If the access works, or the kind is
            // SQLite, a database that is not ready counts as a failure. Both macros leave just
            // this function, which is why SetUp calls it last.
            if (maria && !mariadb_zugang(&grund)) GTEST_SKIP() << "MariaDB-Test übersprungen: " << grund;
            FAIL() << fdb->gib_fehler().toStdString();
        }
        // The CHECK on bemerkung is there for one test: the value 'kaputt' makes a statement fail
        // in the database itself, after the program has accepted the input.
        QString spalten = QStringLiteral(
            "id INT PRIMARY KEY, gruppen_id INT, gesperrt VARCHAR(1), login_zeit DATETIME, "
            "logoff_zeit DATETIME, username VARCHAR(40), kennwort VARCHAR(255), recht VARCHAR(1), "
            "zevav VARCHAR(1), gas VARCHAR(1), wasser VARCHAR(1), fernwaerme VARCHAR(1), "
            "abwasser VARCHAR(1), "
            "bemerkung VARCHAR(255) CHECK (bemerkung IS NULL OR bemerkung <> 'kaputt')");
        if (mit_optionalen)
            spalten += QStringLiteral(", userlang VARCHAR(80), abteilung VARCHAR(80), "
                                      "telefon VARCHAR(40), telefax VARCHAR(40), email VARCHAR(120)");
        if (mit_optionalen) spalten += QStringLiteral(", hostname VARCHAR(80)");
        sql(QStringLiteral("CREATE TABLE %1 (%2)%3")
                .arg(ftabelle, spalten, maria ? " ENGINE=InnoDB" : ""));
        CBVDataBase::setze_sql_debuglevel(0);

        // The group list is shared by the whole process, so it is emptied first. Only groups 1 and
        // 2 exist; a user in group 7 is therefore one with an unknown group.
        CAclGroup::loesche_gruppenliste();
        fuege_gruppe_hinzu(1, CQString("Leitstelle"));
        fuege_gruppe_hinzu(2, CQString("Statistik"));
        // With user administration off the list allows changes without the administrator right.
        // The tests about rights switch it on themselves.
        setze_mit_benutzerverwaltung(false);
        setze_app_modus(1);
        // The delete test adds a user of this name to check that nobody can delete himself.
        setze_anwender(CQString("chef"));
    }

    // The widget goes before the database it reads from. One test calls this in the middle of its
    // body and the framework calls it again at the end, so every step has to bear being run twice.
    void TearDown() override
    {
        fliste.reset();
        fdb.reset();
        CAclGroup::loesche_gruppenliste();
        setze_mit_benutzerverwaltung(false);
    }

    void sql(const QString& text, const QVariantList& werte = {}) { fdb->sql(text, werte); }
    // First column of the first row. A failing statement, an empty result and a stored NULL all
    // give a null QVariant, so a test that expects NULL must prove separately that the row exists.
    QVariant wert(const QString& text, const QVariantList& werte = {})
    {
        QSqlQuery abfrage(fdb->db()->gib_qsqldatabase());
        abfrage.prepare(text);
        for (const QVariant& w : werte) abfrage.addBindValue(w);
        if (!abfrage.exec() || !abfrage.next()) return QVariant();
        return abfrage.value(0);
    }
    int anzahl(const QString& bedingung = "1=1", const QVariantList& werte = {})
    {
        // A failed query also ends up as 0 here, because toInt turns the null value into 0.
        return wert("SELECT count(*) FROM " + ftabelle + " WHERE " + bedingung, werte).toInt();
    }
    // Writes directly with SQL, past the program. The columns not named here, such as telefon and
    // bemerkung, stay NULL. The login day is the id: users 1 and 2 get 1 and 2 March 2024, user 3
    // gets 3 March 1999, which makes the order by time differ from the order by id.
    void lege_an(const SAnwender& a)
    {
        sql("INSERT INTO " + ftabelle +
                " (id, gruppen_id, gesperrt, username, kennwort, recht, abteilung, zevav, gas, "
                "wasser, fernwaerme, abwasser, login_zeit) VALUES (?,?,?,?,?,?,?,'0',?,'0','0','0',?)",
            {a.id, a.gid, a.lock.isEmpty() ? QVariant(QVariant::String) : QVariant(a.lock), a.name,
             a.kennwort.isEmpty() ? QVariant(QVariant::String) : QVariant(a.kennwort), a.recht,
             a.abteilung.isEmpty() ? QVariant(QVariant::String) : QVariant(a.abteilung), a.gas,
             QDateTime(QDate(a.id == 3 ? 1999 : 2024, 3, a.id), QTime(8, 30))});
    }
    // Three users: Berta (locked, password), Anton, Carl (unknown group).
    void standardanwender()
    {
        lege_an({1, 1, "X", "Berta", "pbkdf2-sha256$600000$c2FsdA==$aGFzaA==", "A", "Netz.Betrieb",
                 QVariant("1")});
        lege_an({2, 2, "", "Anton", "", "R", "Statistik", QVariant(QVariant::String)});
        lege_an({3, 7, "", "Carl", "", "W", "", QVariant("0")});
    }
    // Creates the list on the first call and reads the table then. Rows inserted afterwards are
    // not seen until the next read, which is why the tests call standardanwender first and often a
    // bare tabelle() to open the list.
    CAnwenderListe& liste()
    {
        if (!fliste) {
            fliste = std::make_unique<CAnwenderListe>(nullptr, CQString("anwender"));
            fliste->aktualisiere_anwenderliste();
        }
        return *fliste;
    }
    CTable& tabelle() { return *liste().gib_tabelle(); }
    // Finds a row by the name in column 5, or gives -1. Sorting and reading again move the rows,
    // so the tests look the row up anew after a change instead of keeping the number.
    int zeile_von(const QString& name)
    {
        for (int r = 0; r < tabelle().rowCount(); ++r)
            if (tabelle().gib_zellen_text(r, 5) == name) return r;
        return -1;
    }
    // Calls a slot by its name, so it need not be public. The call is direct in the same thread
    // and returns only when the slot is done, including the dialogs it opened.
    void rufe(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(&liste(), slot)); }
    // Sets the text with signals on, so the list reacts as it does to typing: it updates its
    // buttons and may select a row.
    void tippe_name(const QString& name) { liste().iUser->setText(name); }

    // Members are destroyed in reverse order: the list first, then the database, and the working
    // directory last.
    TempArbeitsverzeichnis fverz;
    CBVMeldungen fmeldungen;
    QString ftabelle;
    std::unique_ptr<CBVTestDatenbank> fdb;
    std::unique_ptr<CAnwenderListe> fliste;
};

TEST_P(AnwenderlisteTest, LiestTabelleSortiertMitVerdecktenKennwoertern)
{
    standardanwender();
    CTable& t = tabelle();
    // Stops here on a wrong count, since the cells read below would not exist.
    ASSERT_EQ(t.rowCount(), 3);
    // Sorted by name (locale order) after the read.
    EXPECT_EQ(t.gib_zellen_text(0, 5), "Anton");
    const int berta = zeile_von("Berta");
    const int carl = zeile_von("Carl");
    EXPECT_EQ(t.gib_zellen_text(berta, 2), "X");
    EXPECT_EQ(t.gib_zellen_text(berta, 6), "Leitstelle");
    EXPECT_EQ(t.gib_zellen_text(carl, 6), "7");  // unknown group: its id
    EXPECT_EQ(t.gib_zellen_text(berta, 7), "admin");
    EXPECT_EQ(t.gib_zellen_text(carl, 7), "write");
    // Password cells: marks only; the stored form only as hidden item data.
    EXPECT_EQ(t.gib_zellen_text(berta, 8), "***");
    EXPECT_EQ(t.gib_zellen_text(berta, 9), "****");
    // The real stored form sits under its own data role. Reading it here shows that the marks are
    // only display and that later steps can still get at the value.
    EXPECT_EQ(t.item(berta, 9)->data(Qt::UserRole + 1).toString(),
              "pbkdf2-sha256$600000$c2FsdA==$aGFzaA==");
    EXPECT_EQ(t.gib_zellen_text(0, 8), "");
    EXPECT_EQ(t.gib_zellen_text(0, 9), "");
    // Goes over all cells, the hidden columns too, since copying reads those as well.
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            EXPECT_FALSE(t.gib_zellen_text(r, c).contains("pbkdf2")) << r << "," << c;
    // ID, GID and "Kennw. H" hidden at SQL debug level 0.
    EXPECT_TRUE(t.isColumnHidden(0));
    EXPECT_TRUE(t.isColumnHidden(1));
    EXPECT_TRUE(t.isColumnHidden(9));
    // Sector flags: NULL is an unchecked box.
    const int gas = liste().gib_spalte_erster_sektor() + 1;
    EXPECT_EQ(t.item(berta, gas)->checkState(), Qt::Checked);
    EXPECT_EQ(t.item(zeile_von("Anton"), gas)->checkState(), Qt::Unchecked);
    // Row 0 is loaded; departments are collected in order.
    EXPECT_EQ(liste().iUser->gib_text(), "Anton");
    EXPECT_EQ(liste().gib_anwender_id(), 2);
    EXPECT_TRUE(liste().ist_bearbeiten());
    // Two entries for three users: Carl has no department, and an empty one is not collected.
    EXPECT_EQ(liste().user_cabteilung->count(), 2);
    EXPECT_EQ(liste().user_cabteilung->itemText(0), "Netz.Betrieb");
}

TEST_P(AnwenderlisteTest, LeereTabelleLeertFelderUndSperrtKnoepfe)
{
    tabelle();
    EXPECT_EQ(tabelle().rowCount(), 0);
    // 0 stands for no loaded user; the ids in the table begin at 1.
    EXPECT_EQ(liste().gib_anwender_id(), 0);
    EXPECT_FALSE(liste().fknopf_hinzufuegen->isEnabled());
    EXPECT_FALSE(liste().fknopf_aendern->isEnabled());
    tippe_name("neu");
    // A name alone is enough to add a user. The password button stays off, as there is no stored
    // user whose password could be set.
    EXPECT_TRUE(liste().fknopf_hinzufuegen->isEnabled());
    EXPECT_FALSE(liste().fknopf_kennwort->isEnabled());
}

TEST_P(AnwenderlisteTest, NeuerAnwenderEineTransaktionMitKennwortUndGasSektor)
{
    standardanwender();
    tabelle();
    tippe_name("dora");
    // Index 1 is the second group, "Statistik" with id 2, and right index 3 is stored as "W"; both
    // are checked in the table below.
    liste().user_igruppe->setCurrentIndex(1);
    liste().user_irecht->setCurrentIndex(3);
    CDialogSchritte schritte;
    schritte.dann(CDialogSchritte::kennwort("eins", "zwei"))  // mismatch: asked again
        .dann(CDialogSchritte::kennwort("", ""))                // empty: refused
        .dann(CDialogSchritte::kennwort("Geheim-1", "Geheim-1"));
    // Blocks until the third dialog is accepted. The slot asks again after the mismatch and after
    // the empty entry, so all three steps are used in one call.
    rufe("addEntry");
    EXPECT_TRUE(schritte.alle_erledigt());
    EXPECT_EQ(schritte.unerwartet(), 0);
    EXPECT_TRUE(fmeldungen.texte.contains("Kennworte stimmen nicht überein !"));

    ASSERT_EQ(anzahl("username=?", {"dora"}), 1);
    EXPECT_EQ(anzahl(), 4);
    EXPECT_EQ(wert("SELECT gruppen_id FROM " + ftabelle + " WHERE username='dora'").toInt(), 2);
    EXPECT_EQ(wert("SELECT recht FROM " + ftabelle + " WHERE username='dora'").toString(), "W");
    // Nothing was ticked in this test: a new user starts with gas set and zevav not set.
    EXPECT_EQ(wert("SELECT gas FROM " + ftabelle + " WHERE username='dora'").toString(), "1");
    EXPECT_EQ(wert("SELECT zevav FROM " + ftabelle + " WHERE username='dora'").toString(), "0");
    // Meaningful only because the count above has proved that the row exists.
    EXPECT_TRUE(wert("SELECT telefon FROM " + ftabelle + " WHERE username='dora'").isNull());
    const QString gespeichert =
        wert("SELECT kennwort FROM " + ftabelle + " WHERE username='dora'").toString();
    EXPECT_TRUE(gespeichert.startsWith("pbkdf2-sha256$"));
    // The entry is checked with pruefe_kennwort and not as text, because the stored form carries a
    // salt and cannot be foretold.
    EXPECT_TRUE(pruefe_kennwort(CQString("Geheim-1"), CQString(gespeichert)));

    const int r = zeile_von("dora");
    ASSERT_GE(r, 0);
    // The three standard users hold the ids 1 to 3, so the new one gets 4.
    EXPECT_EQ(tabelle().gib_zellen_text(r, 0), "4");
    EXPECT_EQ(tabelle().gib_zellen_text(r, 6), "Statistik");
    EXPECT_EQ(tabelle().gib_zellen_text(r, 8), "***");
    EXPECT_EQ(tabelle().item(r, liste().gib_spalte_erster_sektor() + 1)->checkState(), Qt::Checked);
    EXPECT_TRUE(liste().ist_bearbeiten());
}

TEST_P(AnwenderlisteTest, NeuerAnwenderOhneNameDoppeltOderAbgebrochenSchreibtNichts)
{
    standardanwender();
    tabelle();
    // One refused attempt: the typed name, whether the password dialog is reached at all, and the
    // start of the expected message, empty when there should be none.
    struct SFall {
        QString name;
        bool mit_dialog;
        QString meldung;
    };
    const SFall faelle[] = {
        {"", false, ""},
        {"Berta", false, "Der Anwender 'Berta' ist bereits vorhanden !"},
        {"emil", true, ""},  // password dialog cancelled
    };
    for (const SFall& fall : faelle) {
        // Messages pile up in the fixture, so each case starts with an empty list to count its
        // own.
        fmeldungen.texte.clear();
        tippe_name(fall.name);
        // A new object per case ends its timer with the case. Without queued steps it still guards
        // the test: a dialog that should not appear is rejected and counted instead of blocking
        // the run.
        CDialogSchritte schritte;
        if (fall.mit_dialog) schritte.dann(CDialogSchritte::abbrechen());
        rufe("addEntry");
        EXPECT_TRUE(schritte.alle_erledigt()) << fall.name.toStdString();
        EXPECT_EQ(schritte.unerwartet(), 0) << fall.name.toStdString();
        EXPECT_EQ(anzahl(), 3) << fall.name.toStdString();
        EXPECT_EQ(tabelle().rowCount(), 3);
        if (!fall.meldung.isEmpty()) {
            ASSERT_EQ(fmeldungen.texte.size(), 1);
            // Only the beginning is compared; the message goes on after this text.
            EXPECT_TRUE(fmeldungen.texte[0].startsWith(fall.meldung));
        } else {
            EXPECT_TRUE(fmeldungen.texte.isEmpty());
        }
    }
}

// The table refuses the remark: the statement fails after the new record
// was made; the transaction leaves no bare record behind.
TEST_P(AnwenderlisteTest, FehlschlagBeimAnlegenHinterlaesstKeinenRohsatz)
{
    standardanwender();
    tabelle();
    tippe_name("fritz");
    // Violates the CHECK of the table, so the database refuses this value while the name and the
    // password are fine.
    liste().fedit_bemerkung->setText("kaputt");
    CDialogSchritte schritte;
    schritte.dann(CDialogSchritte::kennwort("abc", "abc"));
    rufe("addEntry");
    EXPECT_TRUE(schritte.alle_erledigt());
    EXPECT_EQ(anzahl(), 3);
    // 4 is the id the new record would have had; a row left over without name or password would
    // show up here.
    EXPECT_EQ(anzahl("id=4"), 0);
    EXPECT_EQ(tabelle().rowCount(), 3);
    EXPECT_TRUE(fmeldungen.texte.contains("Fehler beim Zugriff auf Anwendertabelle !"));
}

TEST_P(AnwenderlisteTest, AendernSchreibtWerteUndVerweigertVergebenenNamen)
{
    standardanwender();
    tabelle();
    const int r = zeile_von("Carl");
    liste().lade_zeile(r);
    // The fields are changed only after lade_zeile, which fills them from the row and would
    // overwrite earlier input.
    liste().fedit_telefon->setText("0711 1234");
    liste().user_irecht->setCurrentIndex(1);
    // With a loaded user this slot saves the changes to that user.
    rufe("action_slot");
    EXPECT_EQ(wert("SELECT telefon FROM " + ftabelle + " WHERE id=3").toString(), "0711 1234");
    EXPECT_EQ(wert("SELECT recht FROM " + ftabelle + " WHERE id=3").toString(), "S");
    // The row is looked up again, as saving may have moved it.
    EXPECT_EQ(tabelle().gib_zellen_text(zeile_von("Carl"), 7), "stoer");

    // Renaming to a name another user holds is refused; nothing changes.
    // (Typing the name selects that user's row but keeps Carl loaded.)
    liste().lade_zeile(zeile_von("Carl"));
    fmeldungen.texte.clear();
    tippe_name("Anton");
    // The typed name belongs to user 2, but the loaded user is still 3. The change below would
    // therefore rename Carl, which is the case the test needs.
    EXPECT_EQ(liste().gib_anwender_id(), 3);
    rufe("changeEntry");
    ASSERT_EQ(fmeldungen.texte.size(), 1);
    EXPECT_TRUE(fmeldungen.texte[0].startsWith("Der Anwender 'Anton' ist bereits vorhanden !"));
    EXPECT_EQ(wert("SELECT username FROM " + ftabelle + " WHERE id=3").toString(), "Carl");
    EXPECT_EQ(anzahl("username='Anton'"), 1);
}

TEST_P(AnwenderlisteTest, KennwortSetzenSpeichertPbkdf2UndVerweigertLeeres)
{
    standardanwender();
    tabelle();
    liste().lade_zeile(zeile_von("Anton"));
    CDialogSchritte schritte;
    // Two steps for one call: the empty password is refused and the dialog comes back for the
    // second entry.
    schritte.dann(CDialogSchritte::kennwort("", "")).dann(CDialogSchritte::kennwort("neu-7", "neu-7"));
    rufe("changeKennwort");
    EXPECT_TRUE(schritte.alle_erledigt());
    const QString gespeichert = wert("SELECT kennwort FROM " + ftabelle + " WHERE id=2").toString();
    EXPECT_TRUE(pruefe_kennwort(CQString("neu-7"), CQString(gespeichert)));
    const int r = zeile_von("Anton");
    EXPECT_EQ(tabelle().gib_zellen_text(r, 8), "***");
    EXPECT_EQ(tabelle().gib_zellen_text(r, 9), "****");
    // The new form has to reach three places: the table, the hidden data of the cell and the form
    // the widget keeps for the loaded user. A stale copy could be written back by a later change.
    EXPECT_EQ(tabelle().item(r, 9)->data(Qt::UserRole + 1).toString(), gespeichert);
    EXPECT_EQ(liste().gib_kennwort_form(), gespeichert);

    // Cancelled: nothing changes.
    CDialogSchritte abbruch;
    abbruch.dann(CDialogSchritte::abbrechen());
    rufe("changeKennwort");
    EXPECT_EQ(wert("SELECT kennwort FROM " + ftabelle + " WHERE id=2").toString(), gespeichert);
}

// Typing another listed name selects that user's row but keeps the loaded
// user: the password goes to the user the dialog names.
TEST_P(AnwenderlisteTest, KennwortGehtAnDenImDialogGenanntenAnwender)
{
    standardanwender();
    tabelle();
    // The stored forms of the two users who must not change are kept for comparison. Anton has
    // none, so his is an empty string.
    const QString anton = wert("SELECT kennwort FROM " + ftabelle + " WHERE id=2").toString();
    const QString berta = wert("SELECT kennwort FROM " + ftabelle + " WHERE id=1").toString();
    liste().lade_zeile(zeile_von("Berta"));
    tippe_name("Carl");
    // Makes sure of the starting point: Berta is loaded while the typed name and the selected row
    // are Carl's.
    ASSERT_EQ(liste().gib_anwender_id(), 1);
    QString gezeigt;
    CDialogSchritte carl;
    carl.dann([&gezeigt](QWidget* w) {
        auto* dialog = qobject_cast<Canwender_passwort*>(w);
        ASSERT_NE(dialog, nullptr);
        // Read while the dialog is open, since it no longer exists once the slot has returned.
        gezeigt = dialog->cUser->text();
        dialog->ePass_n->setText("carl-1");
        dialog->ePass_nb->setText("carl-1");
        dialog->bNNOk->click();
    });
    rufe("changeKennwort");
    EXPECT_TRUE(carl.alle_erledigt());
    EXPECT_EQ(gezeigt, "Carl");
    EXPECT_TRUE(pruefe_kennwort(
        CQString("carl-1"), CQString(wert("SELECT kennwort FROM " + ftabelle + " WHERE id=3").toString())));
    EXPECT_EQ(wert("SELECT kennwort FROM " + ftabelle + " WHERE id=1").toString(), berta);
    EXPECT_EQ(wert("SELECT kennwort FROM " + ftabelle + " WHERE id=2").toString(), anton);
    EXPECT_EQ(tabelle().gib_zellen_text(zeile_von("Carl"), 8), "***");
    // Berta's row and the form kept for the loaded user must still hold her old value; otherwise
    // saving her next would give her Carl's password.
    EXPECT_EQ(tabelle().item(zeile_von("Berta"), 9)->data(Qt::UserRole + 1).toString(), berta);
    EXPECT_EQ(liste().gib_kennwort_form(), berta);
}

TEST_P(AnwenderlisteTest, LoeschenNurNachBestaetigungUndNieAngemeldeteOderSich)
{
    standardanwender();
    // Has the same name as the user logged in by the fixture, which makes this row the one for
    // deleting oneself.
    sql("INSERT INTO " + ftabelle + " (id, gruppen_id, username, recht) VALUES (4, 1, 'chef', 'A')");
    tabelle();
    struct SFall {
        QString name;
        QString knopf;  // answer of the box
        bool geloescht;
        QString text;
    };
    // The order counts: Carl is first refused with "Nein", which must leave him in the table, and
    // only then deleted with "Ja". Berta is refused because her lock column holds X.
    const SFall faelle[] = {
        {"Berta", "&Ok", false, "Der Anwender 'Berta' benutzt gerade Orvesta !"},
        {"chef", "&Ok", false, "Sie selbst sind als Orvesta Anwender 'chef' angemeldet !"},
        {"Carl", "Nein", false, "Anwender 'Carl' endgültig löschen?"},
        {"Carl", "Ja", true, "Anwender 'Carl' endgültig löschen?"},
    };
    for (const SFall& fall : faelle) {
        // Counted anew for each case, because an earlier case may have removed a row.
        const int vorher = anzahl();
        liste().lade_zeile(zeile_von(fall.name));
        CDialogSchritte schritte;
        schritte.dann(CDialogSchritte::knopf(fall.knopf));
        rufe("deleteEntry");
        EXPECT_TRUE(schritte.alle_erledigt()) << fall.name.toStdString();
        // The texts are read by index next, so an empty list has to stop the test here.
        ASSERT_FALSE(schritte.gesehene_texte().isEmpty());
        EXPECT_TRUE(schritte.gesehene_texte()[0].startsWith(fall.text))
            << schritte.gesehene_texte()[0].toStdString();
        EXPECT_EQ(anzahl(), fall.geloescht ? vorher - 1 : vorher) << fall.name.toStdString();
        EXPECT_EQ(zeile_von(fall.name) < 0, fall.geloescht);
    }
    // State after the last case: the deleted user's name is gone from the field and the list no
    // longer edits anyone.
    EXPECT_EQ(liste().iUser->gib_text(), "");
    EXPECT_FALSE(liste().ist_bearbeiten());

    // Escape keeps the user.
    liste().lade_zeile(zeile_von("Anton"));
    CDialogSchritte escape;
    // A key press and not reject(), so that the box itself has to map Escape to its refusing
    // button.
    escape.dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    rufe("deleteEntry");
    EXPECT_EQ(anzahl("id=2"), 1);
}

TEST_P(AnwenderlisteTest, SektorhakenSchreibtSofortNurFuerAdministratoren)
{
    standardanwender();
    tabelle();
    const int r = zeile_von("Anton");
    // First sector plus 2 is wasser, after zevav and gas.
    const int wasser = liste().gib_spalte_erster_sektor() + 2;
    // No save follows: changing the state of the item alone makes the list write the flag to the
    // table.
    tabelle().item(r, wasser)->setCheckState(Qt::Checked);
    EXPECT_EQ(wert("SELECT wasser FROM " + ftabelle + " WHERE id=2").toString(), "1");
    tabelle().item(r, wasser)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(wert("SELECT wasser FROM " + ftabelle + " WHERE id=2").toString(), "0");

    // Without the administrator right the tick is taken back, nothing written.
    setze_mit_benutzerverwaltung(true);
    // The right is taken away while the list is already open, so the ticks can still be changed
    // and the check has to happen at the moment of writing.
    CSessionVars::gib_instanz().setze_bool("CUserMan/b_admin", false);
    tabelle().item(r, wasser)->setCheckState(Qt::Checked);
    // The display must go back too; a tick that stayed would show a value the table does not hold.
    EXPECT_EQ(tabelle().item(r, wasser)->checkState(), Qt::Unchecked);
    EXPECT_EQ(wert("SELECT wasser FROM " + ftabelle + " WHERE id=2").toString(), "0");
}

TEST_P(AnwenderlisteTest, OhneAdministratorrechtKeineVerwaltungsbefehle)
{
    standardanwender();
    setze_mit_benutzerverwaltung(true);
    // Set before tabelle() opens the list, because the buttons and the flags of the cells are set
    // up from this right.
    CSessionVars::gib_instanz().setze_bool("CUserMan/b_admin", false);
    tabelle();
    EXPECT_FALSE(liste().fknopf_aendern->isEnabled());
    EXPECT_FALSE(liste().fknopf_loeschen->isEnabled());
    EXPECT_FALSE(liste().fknopf_kennwort->isEnabled());
    EXPECT_FALSE(tabelle().item(0, liste().gib_spalte_erster_sektor())->flags() &
                 Qt::ItemIsUserCheckable);
    CDialogSchritte schritte;
    // Called by name, past the disabled buttons: the slots have to check the right themselves. The
    // empty dialog queue proves that they stop before they ask anything.
    rufe("changeKennwort");
    rufe("deleteEntry");
    tippe_name("xaver");
    EXPECT_FALSE(liste().fknopf_hinzufuegen->isEnabled());
    rufe("addEntry");
    EXPECT_EQ(schritte.unerwartet(), 0);
    EXPECT_EQ(anzahl(), 3);
    // The function behind the delete slot refuses as well, so a caller that does not go through
    // the list gets no further.
    EXPECT_FALSE(loesche_anwender(nullptr, 3, false, CQString("Carl")));
    EXPECT_EQ(anzahl(), 3);
}

TEST_P(AnwenderlisteTest, SucheGrossKleinGenauMitMehrerenKriterienUndF3)
{
    standardanwender();
    tabelle();
    int toene = 0;
    // The beep is replaced by a counter. The lambda refers to a local variable, so the old output
    // must be put back before the test ends.
    auto alt = setze_signalton_ausgabe([&toene]() { ++toene; });
    // Names of the selected rows in table order, which is the order in which F3 visits them.
    auto gewaehlt = [&]() {
        QStringList namen;
        for (int r = 0; r < tabelle().rowCount(); ++r)
            if (tabelle().ist_zeile_gewaehlt(r, true)) namen << tabelle().gib_zellen_text(r, 5);
        return namen;
    };
    struct SFall {
        QString wert;
        QStringList treffer;
    };
    // Upper and lower case count: "Ber" finds Berta, "ber" finds nobody. An empty search text
    // matches every user.
    const SFall faelle[] = {{"Ber", {"Berta"}}, {"ber", {}}, {"", {"Anton", "Berta", "Carl"}}};
    for (const SFall& fall : faelle) {
        liste().fcheck_anwender->setChecked(true);
        liste().fcheck_gruppe->setChecked(false);
        liste().fsuch_anwender->setText(fall.wert);
        const int vorher = toene;
        rufe("findEntries");
        EXPECT_EQ(gewaehlt(), fall.treffer) << fall.wert.toStdString();
        // One beep for no hit and none otherwise, measured as the difference to the count before
        // the call.
        EXPECT_EQ(toene - vorher, fall.treffer.isEmpty() ? 1 : 0);
        if (!fall.treffer.isEmpty()) {
            // The first hit is also loaded for editing.
            EXPECT_EQ(liste().iUser->gib_text(), fall.treffer[0]);
        }
    }
    // Two criteria: both must hold.
    liste().fsuch_anwender->setText("n");
    liste().fcheck_gruppe->setChecked(true);
    liste().user_sgruppe->setCurrentIndex(1);  // "Statistik"
    rufe("findEntries");
    EXPECT_EQ(gewaehlt(), QStringList{"Anton"});
    // No criterion: only the selection is cleared.
    liste().fcheck_anwender->setChecked(false);
    liste().fcheck_gruppe->setChecked(false);
    rufe("findEntries");
    EXPECT_TRUE(gewaehlt().isEmpty());
    // F3 steps through the hits, dropping the loaded one.
    liste().fcheck_anwender->setChecked(true);
    liste().fsuch_anwender->setText("t");
    rufe("findEntries");
    // "t" occurs inside both names, so the search looks for the text anywhere in the name and not
    // only at its start.
    EXPECT_EQ(gewaehlt(), (QStringList{"Anton", "Berta"}));
    EXPECT_EQ(liste().iUser->gib_text(), "Anton");
    rufe("ff3button_clicked");
    EXPECT_EQ(liste().iUser->gib_text(), "Berta");
    const int vorher = toene;
    // Berta was the last hit: dropping her leaves no selection, and the beep says that there is
    // nothing more to step to.
    rufe("ff3button_clicked");
    EXPECT_EQ(toene - vorher, 1);
    EXPECT_TRUE(gewaehlt().isEmpty());
    setze_signalton_ausgabe(alt);
}

TEST_P(AnwenderlisteTest, KopierenVerdecktKennwortUndSchreibtSektorenAlsZiffern)
{
    standardanwender();
    tabelle();
    gib_sv_csv_dezimalpunkt();
    // With the setting off, points in the copied text become commas. This hits texts as well as
    // numbers, so "Netz.Betrieb" arrives as "Netz,Betrieb".
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/CSV-Dezimalpunkt", false));
    const int r = zeile_von("Berta");
    liste().waehle_zeile(r, false, true);
    liste().fcopybutton_clicked();
    QStringList zeilen = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith("ID\tGID\tLock\tLogin"));
    const QStringList zellen = zeilen[1].split('\t');
    // The hidden columns are copied too, so index 9 below is the same column as in the table.
    ASSERT_EQ(zellen.size(), tabelle().columnCount());
    EXPECT_EQ(zellen[9], "****");
    EXPECT_EQ(zellen[8], "***");
    EXPECT_EQ(zellen[liste().gib_spalte_abteilung()], "Netz,Betrieb");
    // Check boxes have no text of their own and are written as digits: 0 for Strom, 1 for Gas.
    EXPECT_EQ(zellen[liste().gib_spalte_erster_sektor()], "0");
    EXPECT_EQ(zellen[liste().gib_spalte_erster_sektor() + 1], "1");
    EXPECT_FALSE(QApplication::clipboard()->text().contains("pbkdf2"));
    // Copying clears the selection, so the second part has to select again.
    EXPECT_TRUE(tabelle().selectedRanges().isEmpty());

    // Cells of one column: that heading, all cells of the row.
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/CSV-Dezimalpunkt", true));
    // Only the name cell is selected. The heading line shrinks to that one column, while the data
    // line still has every cell of the row.
    tabelle().waehle_bereich(r, 5, r, 5);
    liste().fcopybutton_clicked();
    zeilen = QApplication::clipboard()->text().split('\n');
    EXPECT_EQ(zeilen[0], "Anwender");
    EXPECT_EQ(zeilen[1].split('\t').size(), tabelle().columnCount());
    EXPECT_TRUE(zeilen[1].contains("Netz.Betrieb"));
}

TEST_P(AnwenderlisteTest, UnzulaessigerSpaltennameKommtNichtInsSql)
{
    // SetUp has already built a database with the usual description, so that one is released
    // before another is made.
    TearDown();
    ftabelle = "ux_anw_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Only the description carries this text; the table still has a plain username column. That is
    // why the inserts below work while the list has no usable name column.
    baue_datenbank(true, QStringLiteral("username) OR (1=1"));
    standardanwender();
    tabelle();
    EXPECT_EQ(tabelle().rowCount(), 0);
    // The list shows no rows because it gives up with this message, not because the table is
    // empty; the count below proves the three users.
    EXPECT_TRUE(fmeldungen.texte.contains("Fehler beim Zugriff auf Anwendertabelle !"));
    EXPECT_EQ(anzahl(), 3);
}

TEST_P(AnwenderlisteTest, BemerkungWirdGekuerztUndBleibtBeimAendern)
{
    standardanwender();
    tabelle();
    const int r = zeile_von("Anton");
    liste().lade_zeile(r);
    // The remark command works on the selected row, so loading the user is not enough.
    liste().waehle_zeile(r, false, true);
    CDialogSchritte schritte;
    // 30 characters against the described length of 20: the last 10 are cut. The column would have
    // held them all.
    schritte.dann(CDialogSchritte::eingabe(QString(30, QChar('b'))));
    rufe("EditBemerkung");
    EXPECT_TRUE(schritte.alle_erledigt());
    const QString gekuerzt(20, QChar('b'));
    EXPECT_EQ(wert("SELECT bemerkung FROM " + ftabelle + " WHERE id=2").toString(), gekuerzt);
    EXPECT_EQ(tabelle().gib_zellen_text(zeile_von("Anton"), liste().gib_spalte_bemerkung()), gekuerzt);
    // "Ändern" of the loaded user does not write the old remark back.
    rufe("changeEntry");
    EXPECT_EQ(wert("SELECT bemerkung FROM " + ftabelle + " WHERE id=2").toString(), gekuerzt);
}

TEST_P(AnwenderlisteTest, SortierungNachKopfklick)
{
    standardanwender();
    tabelle();
    // Ids from the hidden column 0, which name the rows clearly whatever column is sorted.
    auto ids = [&]() {
        QStringList liste_ids;
        for (int r = 0; r < tabelle().rowCount(); ++r) liste_ids << tabelle().gib_zellen_text(r, 0);
        return liste_ids;
    };
    QHeaderView* kopf = tabelle().horizontalHeader();
    liste().resize(1200, 400);
    // The header needs its final size before positions are computed from it.
    QApplication::processEvents();
    auto klicke = [&](int spalte) {
        tabelle().scrollToItem(tabelle().item(0, spalte));
        // Clicks the middle of the section, away from its edges, where a press would resize the
        // column. The scrolling before makes sure that this point is visible.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2,
                                 kopf->height() / 2));
    };
    EXPECT_EQ(ids(), (QStringList{"2", "1", "3"}));  // Anton, Berta, Carl
    klicke(5);  // the column sorted last: reversed
    EXPECT_EQ(ids(), (QStringList{"3", "1", "2"}));
    klicke(3);  // Login: by time (Carl 1999), ascending first
    // By time: 3 March 1999 is user 3, then 1 and 2 March 2024 are users 1 and 2. This happens to
    // be the previous order, so only the second click shows that the column really sorts.
    EXPECT_EQ(ids(), (QStringList{"3", "1", "2"}));
    klicke(3);
    EXPECT_EQ(ids(), (QStringList{"2", "1", "3"}));
    klicke(liste().gib_spalte_erster_sektor() + 1);  // gas: unchecked first
    // Berta alone has the gas tick, so she comes last; the order of the two unticked users is left
    // open.
    EXPECT_EQ(ids().last(), "1");
}

TEST_P(AnwenderlisteTest, GesperrteAnwenderInDerAnsicht)
{
    standardanwender();
    tabelle();
    CQTableView ansicht(nullptr, 7);
    // The return value is the number of users listed. Only Berta has a lock mark, hence one row
    // with her id, name and group name.
    EXPECT_EQ(liste().upd_tab_lock_user(&ansicht), 1);
    EXPECT_EQ(ansicht.gib_zellwert(0, 0).toString(), "1");
    EXPECT_EQ(ansicht.gib_zellwert(0, 1).toString(), "Berta");
    EXPECT_EQ(ansicht.gib_zellwert(0, 4).toString(), "Leitstelle");
}

TEST_P(AnwenderlisteTest, RechteauswahlNachKundenversion)
{
    const std::pair<unsigned, int> faelle[] = {{0, 7}, {5, 8}};
    for (const auto& [version, eintraege] : faelle) {
        setze_kundenversion(version);
        // Built directly and not through liste(), because the choice of rights is filled when the
        // list is created and each version needs a new one.
        CAnwenderListe neu(nullptr, CQString("anwender"));
        EXPECT_EQ(neu.user_irecht->count(), eintraege) << version;
        EXPECT_EQ(neu.user_irecht->itemText(eintraege - 1), eintraege == 8 ? "schutz" : "default");
    }
    // The version is valid for the whole process and would otherwise change the lists of later
    // tests.
    setze_kundenversion(0);
}

TEST_P(AnwenderlisteTest, GruppenwahlFuerUnbekanntenNamenBleibtImNeuModus)
{
    standardanwender();
    tabelle();
    liste().lade_zeile(zeile_von("Berta"));
    ASSERT_FALSE(liste().gib_kennwort_form().isEmpty());
    // With the signals blocked the list does not learn of the new name: Berta stays loaded with
    // her password form. changeGroup has to notice on its own that the name in the field is
    // unknown.
    liste().iUser->blockSignals(true);
    liste().iUser->setText("niemand");
    liste().iUser->blockSignals(false);
    ASSERT_TRUE(QMetaObject::invokeMethod(&liste(), "changeGroup", Q_ARG(int, 1)));
    // Index 1 is the second group, which has the id 2.
    EXPECT_EQ(liste().gib_gruppen_id(), 2);
    // Berta's form has to be gone, otherwise the new user could be saved with her password.
    EXPECT_TRUE(liste().gib_kennwort_form().isEmpty());
    EXPECT_FALSE(liste().ist_bearbeiten());
    EXPECT_TRUE(liste().fknopf_hinzufuegen->isEnabled());
    EXPECT_FALSE(liste().fknopf_kennwort->isEnabled());
}

TEST_P(AnwenderlisteTest, KontextmenueNenntAnwenderDerAktuellenZeile)
{
    standardanwender();
    tabelle();
    tabelle().setCurrentCell(zeile_von("Carl"), 5);
    QStringList texte;
    // Set up before the slot is called, because the menu blocks until it is closed. Closing it in
    // the timer lets rufe return; if no menu is open, the list of texts stays empty and the
    // comparison fails.
    QTimer::singleShot(50, [&texte]() {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menue->actions()) texte << a->text();
            menue->close();
        }
    });
    rufe("table_mouseReleaseEvent");
    EXPECT_EQ(texte, (QStringList{"'Carl' Löschen", "Bemerkung bearbeiten", "Beenden"}));
}

TEST_P(AnwenderlisteTest, AktuelleZelleLaedtZeileUndMarkiertSieDanach)
{
    standardanwender();
    tabelle();
    const int r = zeile_von("Carl");
    tabelle().setCurrentCell(r, 5);
    EXPECT_EQ(liste().iUser->gib_text(), "Carl");
    EXPECT_EQ(liste().gib_anwender_id(), 3);
    // The row is loaded at once but marked only by an event the list posts to itself. Delivering
    // it here avoids waiting for the event loop.
    QApplication::sendPostedEvents(&liste());
    EXPECT_TRUE(tabelle().ist_zeile_gewaehlt(r, true));
    EXPECT_TRUE(liste().fknopf_aendern->isEnabled());
}

// Runs every test of the fixture once for each database. Tests defined further down are included
// too, since googletest combines tests and values only at start-up.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AnwenderlisteTest, ::testing::Values(SQLITE, MARIADB),
                         bv_art_name);

}  // namespace

TEST_P(AnwenderlisteTest, TextePassen)
{
    standardanwender();
    // liste() has already read the table once; the second read fills the list again before the
    // texts are checked against real rows.
    liste().aktualisiere_anwenderliste();
    orvesta::test::pruefe_texte_passen(&liste());
}
