// The database settings file, the general records and the creation of one
// described table.
#include "zevav/db/datenbank_allg.h"

#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QRegularExpression>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;
using orvesta::test::CBVTextLog;
using orvesta::test::CZevavTestDatenbank;

namespace {

// The settings file in a customer folder of its own (the root is restored).
class EinstellungsDatei : public orvesta::test::ImTempVerzeichnis {
protected:
    // The old root is remembered before the new one is set, because TearDown puts it back. The
    // five database settings are emptied, so that a line the reader passes over shows up later as
    // an empty setting and not as a value left by an earlier test.
    void SetUp() override
    {
        registriere_strom_einstellungen();
        falte_wurzel = gib_orvesta_root().absolutePath();
        QDir().mkpath(QStringLiteral("wurzel/system.test"));
        setze_orvesta_root(QDir::current().absoluteFilePath(QStringLiteral("wurzel")));
        setze_kunden_verzeichnis(CQString("system.test"));
        for (const char* s : {"/Database/DB-User", "/Database/DB-Treiber", "/Database/DB-Passwort",
                              "/Database/DB-Name", "/Database/DB-Host"})
            setze_einstellung_wert(s, CQString());
    }
    // The customer folder is cleared as well as the root, since both are global settings that the
    // next test would otherwise inherit.
    void TearDown() override
    {
        setze_kunden_verzeichnis(CQString());
        setze_orvesta_root(falte_wurzel);
    }
    static void schreibe(const QString& pfad, const std::string& text)
    {
        orvesta::test::schreibe_datei(pfad.toStdString(), text);
    }
    // The path is built from the current directory, so it must be asked while the test's own
    // folder is current. It is absolute because the log line checked below names the file in this
    // form.
    QString systemdatei() const
    {
        return QDir::current().absoluteFilePath(QStringLiteral("wurzel/system.test/einstellungen_db.inf"));
    }
    QString falte_wurzel;
};

// One file holds each kind of line the reader must tell apart. Lines with exactly two fields
// count: DB-Host;db.local;mehr has three and leaves the setting empty, while the quotes in
// DB-Name;"a;b" keep the semicolon inside the second field.
TEST_F(EinstellungsDatei, SchluesselTreiberUndPasswort)
{
    schreibe(systemdatei(),
             "! Kommentar\n"
             "DB-User;anna\n"
             "DB-Host;db.local;mehr\n"
             "db-name;falsch\n"
             "DB-Name;\"a;b\"\n"
             "\n"
             "DB-Treiber;QOCI8\n"
             "DB-Passwort;geheim\n");
    CBVLogSammler log;
    lese_einstellungen_db_inf();
    EXPECT_EQ(gib_text_einstellung("/Database/DB-User"), QStringLiteral("anna"));
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Host"), QString());  // three fields
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Name"), QStringLiteral("a;b"));
    // The version digit is cut off, so QOCI8 is stored as the driver name QOCI.
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Treiber"), QStringLiteral("QOCI"));
    // Kept in coded form only.
    EXPECT_NE(gib_text_einstellung("/Database/DB-Passwort"), QStringLiteral("geheim"));
    // The plain text from the file is coded when it is taken over; this getter decodes it again,
    // so both checks together prove the round trip.
    EXPECT_EQ(gib_db_passwort(), QStringLiteral("geheim"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("DB-Einstellungen gelesen aus %1 (nur altes Format)")
                                 .arg(systemdatei()),
                             400));
}

// Each driver name goes through a file of its own together with a password that is already coded.
// Some names are refused and leave the setting empty, some lose a digit even from the middle
// (QODBC3M becomes QODBCM), and QTDS7 keeps its digit.
TEST_F(EinstellungsDatei, UnbekannteTreiberUndCodiertesPasswort)
{
    const CQString codiert = verschluessele_passwort(CQString("xyz"));
    const struct {
        const char* treiber;
        const char* erwartet;
    } faelle[] = {{"QPSQL7", ""}, {"NODB", ""}, {"QMYSQL3", "QMYSQL"}, {"QODBC3M", "QODBCM"},
                  {"QTDS7", "QTDS7"}, {"QSQLITE", "QSQLITE"}};
    for (const auto& fall : faelle) {
        // Cleared in each round, so that the value checked comes from this round's file and not
        // from the driver before it.
        setze_einstellung_wert("/Database/DB-Treiber", CQString());
        schreibe(systemdatei(), std::string("DB-Treiber;") + fall.treiber + "\nDB-Passwort;" +
                                    codiert.toStdString() + "\n");
        lese_einstellungen_db_inf();
        EXPECT_EQ(gib_text_einstellung("/Database/DB-Treiber"), QLatin1String(fall.erwartet))
            << fall.treiber;
        // The old form is stored again under the user's key.
        EXPECT_NE(gib_text_einstellung("/Database/DB-Passwort"), codiert);
        // The coded text in the file is recognised and decoded before it is stored again; were it
        // taken for plain text, the getter would return the coded form instead of xyz.
        EXPECT_EQ(gib_db_passwort(), QStringLiteral("xyz"));
    }
}

// The file may also carry a password coded under the installation's key. The first half reads one
// made with the current key, the second half one made with a different key.
TEST_F(EinstellungsDatei, PasswortUnterDemSchluesselDerInstallation)
{
    const CQString form = speichere_geheimnis(CQString("vom admin"), EGeheimnis::installation);
    // An empty form would write a line without a password, and the checks below would then say
    // nothing about the key.
    ASSERT_FALSE(form.isEmpty());
    schreibe(systemdatei(), "DB-Passwort;" + form.toStdString() + "\n");
    lese_einstellungen_db_inf();
    EXPECT_EQ(gib_db_passwort(), QStringLiteral("vom admin"));
    // Under another installation's key nothing is taken, never the text itself.
    setze_einstellung_wert("/Database/DB-Passwort", CQString());
    CBVLogSammler log;
    // The key file setting points to another file just while the foreign form is made. It must be
    // back on its default before the reading, otherwise the same key would be used on both sides
    // and the password would be readable.
    gib_sv_installationsschluessel_datei().setze_wert(QDir::current().absoluteFilePath("andere.schluessel").toStdString());
    const CQString fremd = speichere_geheimnis(CQString("x"), EGeheimnis::installation);
    gib_sv_installationsschluessel_datei().setze_auf_defaultwert();
    schreibe(systemdatei(), "DB-Passwort;" + fremd.toStdString() + "\n");
    lese_einstellungen_db_inf();
    // An unreadable form must not be mistaken for a plain password, so the setting stays empty and
    // the log says why.
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Passwort"), QString());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("DB-Passwort der Einstellungsdatei nicht lesbar")));
}

// The file lies in the working directory and none in the customer folder. If the reader fell back
// to the working directory, DB-User would become fremd.
TEST_F(EinstellungsDatei, DateiImArbeitsordnerZaehltNicht)
{
    schreibe(QDir::current().absoluteFilePath(QStringLiteral("einstellungen_db.inf")),
             "DB-User;fremd\n");
    lese_einstellungen_db_inf();
    EXPECT_EQ(gib_text_einstellung("/Database/DB-User"), QString());
}

// The object over a database with the base tables created.
class AllgRecords : public orvesta::test::CZevavBasisTest {
protected:
    // A fatal failure inside the base SetUp just returns from that function, so it has to be asked
    // for here before the table is created. The functions for tables and records return true on
    // failure, hence the ASSERT_FALSE around calls that must succeed.
    void SetUp() override
    {
        CZevavBasisTest::SetUp();
        if (!HasFatalFailure())
            ASSERT_FALSE(erzeuge_tabelle(edbt_allg));
    }
};

// Follows the version from an empty table through written, newer, unreadable and deleted records.
// The argument of lese_version_allg decides whether the table is read again although a version is
// already held.
TEST_P(AllgRecords, RecordUndVersion)
{
    EXPECT_FALSE(lese_version_allg(false));
    EXPECT_EQ(gib_db_version(), 1);  // no version record
    // The text has a single quote, double quotes and a %1, which would be damaged by careless
    // quoting or by a later QString::arg; it must come back unchanged.
    ASSERT_FALSE(insert_record_allg(CQString("C"), CQString("O'Brien \"%1\"")));
    // An empty comment adds nothing to the text, so the record is the five-digit version and BETA.
    // Writing also sets the version held in memory, which the next line sees without a read.
    ASSERT_FALSE(schreibe_version_allg(CQString()));
    EXPECT_EQ(gib_gespeicherte_db_version(), 11);
    const auto zeilen = fdb->zeilen(QStringLiteral("SELECT rtyp,text FROM t_allg ORDER BY stid"));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (QStringList{"C", "O'Brien \"%1\""}));
    EXPECT_EQ(zeilen[1], (QStringList{"V", "00011 BETA"}));
    const auto datum = fdb->zeilen(QStringLiteral("SELECT datum FROM t_allg"));
    // No date is passed to the insert, so a value here shows that the function fills the column
    // itself.
    EXPECT_NE(datum[0][0], QStringLiteral("NULL"));

    // The record with the higher id decides; a text without number gives 0.
    ASSERT_FALSE(insert_record_allg(CQString("V"), CQString("00007 BETA alt")));
    // The 11 is still held at this point, so true is needed to make the newer record with 7 count.
    EXPECT_FALSE(lese_version_allg(true));
    EXPECT_EQ(gib_db_version(), 7);
    ASSERT_FALSE(insert_record_allg(CQString("V"), CQString("BETA")));
    EXPECT_FALSE(lese_version_allg(true));
    EXPECT_EQ(gib_db_version(), 0);
    // Read once unless asked again.
    ASSERT_FALSE(schreibe_version_allg(CQString("Kommentar")));
    fdb->sql(QStringLiteral("DELETE FROM t_allg"));
    // The rows are gone, yet 11 is still returned because the getter answers from memory. After
    // the forced read the empty table gives 1 again.
    EXPECT_EQ(gib_db_version(), 11);
    EXPECT_FALSE(lese_version_allg(true));
    EXPECT_EQ(gib_db_version(), 1);
}

// With a script log given, the statements are written as text and not run. The version in memory
// is set all the same, while the table stays empty.
TEST_P(AllgRecords, InsSkriptMitIdEins)
{
    CBVTextLog skript;
    EXPECT_FALSE(schreibe_version_allg(CQString("x"), &skript));
    EXPECT_FALSE(insert_record_allg(CQString("C"), CQString("zwei"), &skript));
    EXPECT_EQ(gib_gespeicherte_db_version(), 11);
    const QStringList z = skript.zeilen();
    ASSERT_EQ(z.size(), 2);
    // The id is 1 although no row was inserted: in a script the version record is the first one of
    // a new table.
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("INSERT INTO t_allg (stid,rtyp,datum,text) VALUES (1,")))
        << z[0].toStdString();
    EXPECT_TRUE(z[0].endsWith(QStringLiteral("'00011 BETA x');"))) << z[0].toStdString();
    // A script has no bound values, so a placeholder left in the text could not be run.
    EXPECT_FALSE(z[0].contains(QLatin1Char('?')));
    EXPECT_TRUE(fdb->zeilen(QStringLiteral("SELECT stid FROM t_allg")).empty());
}

// First the calls work against a missing table, then against a fresh one. A failed read of the
// version reports true but leaves a usable version of 1, and a failed list is empty.
TEST_P(AllgRecords, FehlerUndListe)
{
    fdb->sql(QStringLiteral("DROP TABLE t_allg"));
    {
        CBVLogSammler log;
        EXPECT_TRUE(insert_record_allg(CQString("C"), CQString("x")));
        EXPECT_TRUE(lese_version_allg(true));
        EXPECT_EQ(gib_db_version(), 1);
        EXPECT_TRUE(log.enthaelt(QStringLiteral("lese_version_allg"), 300)) << log.alles().toStdString();
        EXPECT_TRUE(gib_liste(CQString("SELECT text FROM t_allg"), CQString("t_allg"), false).isEmpty());
        EXPECT_TRUE(log.enthaelt(QStringLiteral("gib_liste"), 300));
    }
    ASSERT_FALSE(erzeuge_tabelle(edbt_allg));
    // The first text has blanks around it and comes back from the list as b, so it equals the
    // third one.
    for (const char* text : {" b ", "a", "b"})
        ASSERT_FALSE(insert_record_allg(CQString("C"), CQString(text)));
    const CQString sql("SELECT text FROM t_allg ORDER BY stid");
    EXPECT_EQ(gib_liste(sql, CQString("t_allg"), false), (QList<CQString>{CQString("b"), CQString("a"), CQString("b")}));
    // With true each text appears once and in sorted order: b, a, b becomes a, b, whereas the
    // order of first appearance would give b, a.
    EXPECT_EQ(gib_liste(sql, CQString("t_allg"), true), (QList<CQString>{CQString("a"), CQString("b")}));
}

// Creating a table that already exists replaces it, so the row inserted in between must be gone.
TEST_P(AllgRecords, FehlertabelleNeuMitIndexen)
{
    ASSERT_FALSE(erzeuge_tabelle(edbt_stoe));
    fdb->sql(QStringLiteral("INSERT INTO t_stoe (stid,netzid,nummer) VALUES (1,2,3)"));
    ASSERT_FALSE(erzeuge_tabelle(edbt_stoe));
    EXPECT_TRUE(fdb->zeilen(QStringLiteral("SELECT stid FROM t_stoe")).empty());
    // The index names stand in a different catalogue for each database kind. MariaDB's STATISTICS
    // has one row per indexed column, hence the DISTINCT.
    const QString sql = GetParam() == CZevavTestDatenbank::SQLite
                            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND "
                                             "tbl_name='t_stoe' AND name LIKE 't_stoe_%' ORDER BY name")
                            : QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS "
                                             "WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME='t_stoe' AND "
                                             "INDEX_NAME LIKE 't_stoe_%' ORDER BY INDEX_NAME");
    const auto indexe = fdb->zeilen(sql);
    ASSERT_EQ(indexe.size(), 2u);
    EXPECT_EQ(indexe[0][0], QStringLiteral("t_stoe_netzid"));
    EXPECT_EQ(indexe[1][0], QStringLiteral("t_stoe_nummer"));
    // An undescribed table is no error and creates nothing.
    EXPECT_FALSE(erzeuge_tabelle(e_t_region));
    // Starts as true so that the call has to set it to false itself. With the first argument false
    // the existing table is left alone; with true it is created although it exists.
    bool angelegt = true;
    EXPECT_FALSE(pruefe_und_erzeuge_tabelle(false, edbt_stoe, angelegt));
    EXPECT_FALSE(angelegt);
    EXPECT_FALSE(pruefe_und_erzeuge_tabelle(true, edbt_stoe, angelegt));
    EXPECT_TRUE(angelegt);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AllgRecords,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// Without a database object the three functions answer differently: the insert reports no failure,
// the creation does, and the version is 0 rather than the 1 of a table without a version record.
TEST(AllgRecordsOhneObjekt, SchreibtNichtsUndMeldetNichts)
{
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_FALSE(insert_record_allg(CQString("C"), CQString("x")));
    EXPECT_TRUE(erzeuge_tabelle(edbt_allg));
    EXPECT_EQ(gib_db_version(), 0);
}

}  // namespace

namespace {

// The creation script of each database kind, written without a connection.
class Erzeugungsskript : public orvesta::test::ImTempVerzeichnis,
                         public ::testing::WithParamInterface<const char*> {
protected:
    // The driver setting alone chooses the kind of script, as nothing is connected here. The
    // description has to be in place before the script is written, because the tables come from
    // it. The held version is reset here and in TearDown, since it is reached through free
    // functions and could outlast the database object.
    void SetUp() override
    {
        registriere_strom_einstellungen();
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        ASSERT_TRUE(orvesta::test::schreibe_zevav_beschreibung(
            QString::fromUtf8(orvesta::test::kZevavBasisbeschreibung)));
        setze_einstellung_wert("/Database/DB-Treiber", CQString(GetParam()));
        setze_einstellung_wert("/Database/DB-Name", CQString("skript_ziel"));
        setze_gespeicherte_db_version(-1);
    }
    void TearDown() override
    {
        // The script job leaves its object behind, and the test begins by demanding that there is
        // none, so it goes here. If SetUp failed early the pointer is null and the delete does
        // nothing.
        delete gib_zevav_datenbank();
        setze_gespeicherte_db_version(-1);
    }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
};

// Checks the frame of remark lines at both ends, then one CREATE per table, then the single
// version record written with literal values.
TEST_P(Erzeugungsskript, RahmenTabellenUndVersionsRecord)
{
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    CBVTextLog log;
    schreibe_sql_erzeugungsskript(&log);
    ASSERT_NE(gib_zevav_datenbank(), nullptr);  // the job's object stays
    const QStringList z = log.zeilen();
    // Five lines are needed for the three at the head and the two at the end to be different ones,
    // and for the indexes below to be valid.
    ASSERT_GE(z.size(), 5);
    EXPECT_EQ(z[0], QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Tabellen"));
    EXPECT_EQ(z[1], QStringLiteral("-- REM Zieldatenbank: %1 ")
                        .arg(gib_treiber_beschreibung(gib_datenbanktyp(CQString(GetParam())))));
    EXPECT_EQ(z[2], QStringLiteral("-- REM "));
    EXPECT_EQ(z[z.size() - 1], QStringLiteral("-- REM "));
    EXPECT_EQ(z[z.size() - 2], QStringLiteral("-- REM "));
    // The word boundary ends the name: an underscore counts as a word character, so t_vu does not
    // also match a longer name that begins with it.
    for (const char* t : {"t_allg", "t_stoe", "t_fehl", "t_vu", "t_netze"})
        EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^CREATE TABLE %1\\b").arg(QLatin1String(t)))).size(), 1)
            << t << "\n" << z.join('\n').toStdString();
    const QStringList insert = z.filter(QRegularExpression(QStringLiteral("^INSERT INTO t_allg ")));
    ASSERT_EQ(insert.size(), 1) << z.join('\n').toStdString();
    EXPECT_FALSE(insert[0].contains(QLatin1Char('?'))) << insert[0].toStdString();
    EXPECT_TRUE(insert[0].contains(QStringLiteral("'V'")));
    // The date in the kind's literal form.
    const bool oracle = QLatin1String(GetParam()) == QLatin1String("QOCI");
    // A pattern for a quoted date and time. It is set between commas below, bare for most kinds
    // and inside TO_DATE for Oracle, so a literal in the wrong form is not found.
    const QString datum = QStringLiteral("'\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d'");
    EXPECT_TRUE(insert[0].contains(QRegularExpression(
        oracle ? QStringLiteral(",TO_DATE\\(%1, 'YYYY-MM-DD HH24:MI:SS'\\),").arg(datum)
               : QStringLiteral(",%1,").arg(datum))))
        << insert[0].toStdString();
    // The sequence belongs to Oracle, so the other kinds must have none.
    EXPECT_EQ(z.filter(QStringLiteral("CREATE SEQUENCE \"T_ALLG_SEQ\"")).size(), oracle ? 1 : 0);
    EXPECT_TRUE(insert[0].endsWith(QStringLiteral("'00011 BETA');"))) << insert[0].toStdString();
    EXPECT_EQ(gib_db_meldung(), QString());
}

// Each name is a value of the driver setting and runs through its own SetUp, so the kinds do not
// share an object.
INSTANTIATE_TEST_SUITE_P(Arten, Erzeugungsskript,
                         ::testing::Values("QSQLITE", "QOCI", "QTDS7", "QODBCM", "QMYSQL"));

// The fourth argument allows a wanted text that is missing from the list to be appended, the fifth
// empties the box first. The first call therefore drops alt and leaves out c, giving two entries;
// the second appends c and selects it.
TEST(Combobox, ErgaenzenUndLeeren)
{
    CComboBox combo(nullptr);
    combo.addItem(QStringLiteral("alt"));
    const QList<CQString> texte{CQString("a"), CQString("b")};
    fuelle_combobox(&combo, texte, CQString("c"), false, true);
    EXPECT_EQ(combo.count(), 2);
    fuelle_combobox(&combo, texte, CQString("c"), true, true);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), QStringLiteral("c"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("c"));
    fuelle_combobox(&combo, texte, CQString("b"), true, false);
    // Nothing was cleared, so a and b are added to a, b, c and duplicates remain. The wanted b is
    // already there and is not appended a second time.
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.currentText(), QStringLiteral("b"));
}

}  // namespace

namespace {

// Closes the program's message boxes as they appear and keeps their texts.
class CMeldungsboxSchliesser {
public:
    // A modal box holds up its caller in an event loop of its own. The timer keeps firing inside
    // that loop, so the box is rejected there and the call that opened it returns.
    CMeldungsboxSchliesser()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CCMessageBox*>(w);
                // A box that was already handled may still be among the widgets at the next tick;
                // the property keeps it from being recorded twice.
                if (!box || !box->isVisible() || box->property("geschlossen").toBool())
                    continue;
                box->setProperty("geschlossen", true);
                // What is kept is the object name, not the message, so tests can recognise the
                // kind of box.
                fnamen << box->objectName();
                box->reject();
            }
        });
        ftimer.start(5);
    }
    // Declared before the timer and therefore destroyed after it, so the timer's function cannot
    // write to a list that no longer exists.
    QStringList fnamen;

private:
    QTimer ftimer;
};

class AlteBeschreibung : public orvesta::test::ImTempVerzeichnis {
protected:
    // The support folder is made but left empty, since the test needs the state without the old
    // file first.
    void SetUp() override
    {
        falte_wurzel = gib_orvesta_root().absolutePath();
        QDir().mkpath(QStringLiteral("wurzel/support"));
        setze_orvesta_root(QDir::current().absoluteFilePath(QStringLiteral("wurzel")));
    }
    void TearDown() override { setze_orvesta_root(falte_wurzel); }
    QString falte_wurzel;
    CMeldungsboxSchliesser fboxen;
};

// The notice depends on the file being there. Without it there is neither a log line nor a box;
// with it there are three lines at level 300 and exactly one box. The first collector ends with
// its block, so the second sees the later lines alone.
TEST_F(AlteBeschreibung, HinweisNurWennInstalliert)
{
    {
        CBVLogSammler log;
        melde_vdn_database_inf();
        EXPECT_TRUE(log.zeilen().isEmpty()) << log.alles().toStdString();
        EXPECT_TRUE(fboxen.fnamen.isEmpty());
    }
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("wurzel/support/vdn_database.inf"));
    orvesta::test::schreibe_datei(pfad.toStdString(), "alt\n");
    CBVLogSammler log;
    melde_vdn_database_inf();
    EXPECT_EQ(log.zeilen(300),
              (QStringList{QStringLiteral("Datenbanktabellen-Rekonfiguration aus %1").arg(pfad),
                           QStringLiteral("Diese Funktion wird NICHT mehr unterstützt!!"),
                           QStringLiteral("Verwenden Sie bitte die Supportdatei 'orvesta_data.inf'")}));
    EXPECT_EQ(fboxen.fnamen, QStringList{QStringLiteral("msbBox")});
}

}  // namespace

// A line over the length limit is passed over whole: its tail is not read
// as a line of its own.
TEST_F(EinstellungsDatei, UeberlangeZeileWirdGanzUebergangen)
{
    setze_einstellung_wert("/Database/DB-Host", CQString());
    // The user line is longer than the limit, but the two lines after it are ordinary and must
    // still be read.
    schreibe(systemdatei(), "DB-User;" + std::string(5000, 'x') + "\nDB-Host;boese\nDB-Name;gut\n");
    lese_einstellungen_db_inf();
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Name"), QStringLiteral("gut"));
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Host"), QStringLiteral("boese"));
    // The limit falls just before a text that looks like a line of its own.
    schreibe(systemdatei(), "DB-User;" + std::string(4096 - 8, 'x') + "DB-Host;boese2\nDB-Name;zwei\n");
    // The host still holds boese from the first file, so it is emptied to make the check below
    // mean something.
    setze_einstellung_wert("/Database/DB-Host", CQString());
    lese_einstellungen_db_inf();
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Host"), QString());
    EXPECT_EQ(gib_text_einstellung("/Database/DB-Name"), QStringLiteral("zwei"));
}
