/*
 * Checks the settings store, an SQLite file that describes the registered setting variables, and
 * the functions that read and write settings by key. Opening a store may create rows for
 * registered variables (customer version 9) and makes variables from rows flagged as new. The
 * setting functions find the store through a global pointer that the tests set and TearDown
 * clears. Registered variables outlive each test, so a test that changes one has to put it back,
 * and new keys need unique names. Further tests cover the change log, a worker thread's own
 * connection and a prebuilt store file.
 */
#include "foundation/shell/camisc.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/ccthread.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/dbdienste.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <log4cpp/Priority.hh>

#include <memory>

namespace {

// Compiled-in keys of this test program (built once per process).
struct CTestVariablen {
    // Constructing a variable registers it under its key. The paths and value types are chosen to
    // reach different rules by which the store assigns mode, type, visibility and customer.
    CVariableSteuer<unsigned int> gas{"/Privat/Auswertung_Gas/AuswJob", 7u, "Hilfe Gas", ""};
    CVariableSteuer<int> aw{"/Orvesta/KonfigAWimport", 1, "", ""};
    CVariableSteuer<EBool> fw{"/Orvesta/KonfigFWimport", E_NEIN, "", ""};
    CVariableSteuer<std::string> abwasser{"/Abwasser-DB/DB-Host", std::string("h"), "", ""};
    CVariableSteuer<double> allgemein{"/Allgemein/ASCII-Test", 1.5, "", ""};
    CVariableSteuer<int> geometrie{"/Privat/Geometrie/MainwindowHeight", 600, "", ""};
    CVariableSteuer<std::string> nls{"/NLS_Database/DB-Name", std::string(), "", ""};
    CVariableSteuer<std::string> huvanto{"/HUVANTO/Bereichsauswahl_1", std::string(), "", ""};
    // The last argument marks a secret: its value is kept encrypted and reads back as asterisks.
    // The next variable is the same class without that mark.
    CQStringSteuer passwort{CQString("/Privat/Test/Passwort"), "", CQString(), true};
    CQStringSteuer text{CQString("/Privat/Test/Text"), "abc", CQString(), false};
    CVariableSteuer<EBool> janein{"/Privat/Test/JaNein", E_NEIN, "", ""};
};

// The object is never deleted, because the process-wide registry refers to its variables until the
// program ends.
CTestVariablen& testvariablen()
{
    static CTestVariablen* v = new CTestVariablen();
    return *v;
}

// Gives numbers that do not repeat in this process, for connection names and for keys. A key used
// twice would meet the variable that an earlier test left in the registry.
int& zaehler()
{
    static int z = 0;
    return z;
}

// Each test gets an empty folder for its store file. Stores held in local variables of a test are
// already destroyed when TearDown runs, so the global pointer must not be used in between.
class SteuerDatenTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The variables have to be registered before a test opens its store, since the store goes
        // through the registry when it is opened.
        testvariablen();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Some tests switch to customer version 9 and leave it so; this puts every test back to
        // the start where the store is not maintained.
        setze_amisc_kundenversion(0);
    }
    void TearDown() override
    {
        // Cleared first, so that the misc object below finds no store when it takes over its
        // values again.
        setze_steuerdaten(nullptr);
        // The misc object must not keep the store that the test deletes.
        CAmisc::gib_instanz()->uebernimm_globale_werte();
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }

    // A store file in the working folder with the given rows.
    void lege_datei_an(const QStringList& zeilen)
    {
        const QString name = QStringLiteral("vorbereitung%1").arg(++zaehler());
        {
            // The inner block ends the life of the connection and the query before removeDatabase,
            // which Qt requires: it warns about a connection that is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(fverz.qpfad(QStringLiteral("steuer_data.sqlite")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral(
                "CREATE TABLE ux_steuerdaten (st_id INTEGER PRIMARY KEY, st_key TEXT, st_modus "
                "INTEGER, st_kunde INTEGER, st_typ INTEGER, st_invis TEXT, st_ronly TEXT, st_neu "
                "TEXT, st_default TEXT, st_info TEXT)")));
            for (const QString& z : zeilen) ASSERT_TRUE(q.exec(z)) << z.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

}  // namespace

TEST_F(SteuerDatenTest, OhneDateiAusserhalbKunde9KeineVerbindung)
{
    // With customer version 0 a missing file is not created, so the store has no connection and
    // gives the fallback values checked below.
    auto daten = std::make_unique<CSteuerDaten>();
    EXPECT_EQ(daten->gib_verbindung(), nullptr);
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral("steuer_data.sqlite"))));
    EXPECT_EQ(daten->gib_modus(CQString("/x")), 99);
    // 99999999 is the number for "none", both for a customer and for an id; mode 99 means all.
    EXPECT_EQ(daten->gib_kunde(CQString("/x")), 99999999);
    EXPECT_EQ(daten->gib_schluessel(3), QStringLiteral("? key ?"));
    setze_steuerdaten(daten.get());
    const QVariant wert = gib_einstellung(CQString("/Privat/Test/Text"));
    EXPECT_EQ(wert.type(), QVariant::Bool);
    // Without a connection reading gives the bool false, not an invalid value, although the
    // variable is registered.
    EXPECT_FALSE(wert.toBool());
    EXPECT_EQ(gib_qstring_steuer(CQString("/Privat/Test/Text")), nullptr);
    // Writing does not need the file: the value reaches the registered variable, which is then set
    // back because other tests use it.
    EXPECT_TRUE(setze_einstellung(CQString("/Privat/Test/Text"), CQString("neu")));
    EXPECT_EQ(testvariablen().text.gib_qwert(), QStringLiteral("neu"));
    testvariablen().text.setze_qwert(CQString("abc"));
    daten->lese_oracle_forwardonly();
    EXPECT_FALSE(daten->ist_forwardonly_erlaubt());
}

TEST_F(SteuerDatenTest, NeueDateiInKunde9WirdAngelegtUndKlassifiziert)
{
    // Has to come before the constructor, because that is where the file and its rows are made.
    setze_amisc_kundenversion(9);
    auto daten = std::make_unique<CSteuerDaten>();
    ASSERT_NE(daten->gib_verbindung(), nullptr);
    const unsigned id = daten->gib_id(CQString("/Privat/Auswertung_Gas/AuswJob"));
    EXPECT_NE(id, 99999999u);
    EXPECT_EQ(daten->gib_info(CQString("/Privat/Auswertung_Gas/AuswJob")), QStringLiteral("Hilfe Gas"));
    // The type follows the variable's value type: 0 for unsigned, 1 for int, 2 for double, 10 for
    // EBool, 20 for std::string, 21 for CQStringSteuer and 22 for the secret one. Mode, visibility
    // and customer follow the key path instead, so the two int variables share type 1 but differ
    // in mode and visibility.
    struct Fall {
        const char* schluessel;
        int modus;
        int typ;
        bool unsichtbar;
        int kunde;
    };
    const Fall faelle[] = {
        {"/Privat/Auswertung_Gas/AuswJob", 1, 0, false, 99999999},
        {"/Orvesta/KonfigAWimport", 4, 1, false, 99999999},
        {"/Orvesta/KonfigFWimport", 3, 10, false, 99999999},
        {"/Abwasser-DB/DB-Host", 4, 20, false, 99999999},
        {"/Allgemein/ASCII-Test", 99, 2, true, 99999999},
        {"/Privat/Geometrie/MainwindowHeight", 99, 1, true, 99999999},
        {"/NLS_Database/DB-Name", 99, 20, false, 6},
        {"/HUVANTO/Bereichsauswahl_1", 99, 20, false, 24},
        {"/Privat/Test/Passwort", 99, 22, false, 99999999},
        {"/Privat/Test/Text", 99, 21, false, 99999999},
    };
    for (const Fall& f : faelle) {
        const CQString k(f.schluessel);
        EXPECT_EQ(daten->gib_modus(k), f.modus) << f.schluessel;
        EXPECT_EQ(daten->gib_typ(k), f.typ) << f.schluessel;
        EXPECT_EQ(daten->ist_unsichtbar(k), f.unsichtbar) << f.schluessel;
        EXPECT_EQ(daten->gib_kunde(k), f.kunde) << f.schluessel;
    }
    // The way back from id to key has to match the lookup by key.
    EXPECT_EQ(daten->gib_schluessel(static_cast<int>(id)),
              QStringLiteral("/Privat/Auswertung_Gas/AuswJob"));
}

TEST_F(SteuerDatenTest, NeueZeilenWerdenVariablen)
{
    // The number keeps the keys new, since variables made from rows stay registered after the
    // test.
    const int n = ++zaehler();
    const QString a = QStringLiteral("/Privat/Neu%1/JaGross").arg(n);
    const QString b = QStringLiteral("/Privat/Neu%1/JaKlein").arg(n);
    const QString c = QStringLiteral("/Privat/Neu%1/Typ7").arg(n);
    const QString d = QStringLiteral("/Privat/Neu%1/Farbe").arg(n);
    const QString e = QStringLiteral("/Privat/Neu%1/FarbeKurz").arg(n);
    const QString f = QStringLiteral("/Privat/Neu%1/Zahl").arg(n);
    // Columns are id, key, mode, customer, type, invisible, read only, new, default and info. Rows
    // 1 to 7 are flagged as new; row 8 is not, and its doubled quote is the SQL form of a single
    // one.
    lege_datei_an({
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (1,'%1',99,NULL,10,'0','0','1','Ja',NULL)").arg(a),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (2,'%1',99,NULL,10,'0','0','1','ja',NULL)").arg(b),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (3,'%1',99,NULL,7,'0','0','1','x',NULL)").arg(c),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (4,'%1',99,NULL,30,'0','0','1','#102030',NULL)").arg(d),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (5,'%1',99,NULL,30,'0','0','1','#1020',NULL)").arg(e),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (6,'%1',99,NULL,1,'0','0','1','12x',NULL)").arg(f),
        // A compiled-in key flagged new is left alone.
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (7,'/Privat/Test/Text',99,NULL,20,'0','0','1','z',NULL)"),
        QStringLiteral("INSERT INTO ux_steuerdaten VALUES (8,'/Privat/It''s',1,3,20,'1','1','0','',NULL)"),
    });
    auto daten = std::make_unique<CSteuerDaten>();
    ASSERT_NE(daten->gib_verbindung(), nullptr);
    setze_steuerdaten(daten.get());
    auto& liste = CVariableBasis::gib_steuervariablen();
    EXPECT_EQ(gib_einstellung(CQString(a)), QVariant(true));
    // For a default in the file only "Ja" with a capital counts as yes; "ja" gives no.
    EXPECT_EQ(gib_einstellung(CQString(b)), QVariant(false));
    // Type 7 is not known, so no variable is made from the row.
    EXPECT_EQ(liste.count(c.toStdString()), 0u);
    EXPECT_EQ(gib_einstellung(CQString(d)).toString(), QStringLiteral("#102030"));
    // A colour that does not have all its digits falls back to black.
    EXPECT_EQ(gib_einstellung(CQString(e)).toString(), QStringLiteral("#000000"));
    // "12x" is not read up to the first letter; the whole text fails and gives 0.
    EXPECT_EQ(gib_einstellung(CQString(f)), QVariant(0));
    EXPECT_EQ(testvariablen().text.gib_qwert(), QStringLiteral("abc"));
    // Outside customer version 9 the file is not maintained.
    EXPECT_EQ(daten->gib_id(CQString("/Privat/Auswertung_Gas/AuswJob")), 99999999u);
    // A key with a quote is found like any other.
    EXPECT_EQ(daten->gib_id(CQString("/Privat/It's")), 8u);
    EXPECT_TRUE(daten->ist_unsichtbar(CQString("/Privat/It's")));
    EXPECT_TRUE(daten->ist_nur_lesen(CQString("/Privat/It's")));
    EXPECT_EQ(daten->gib_kunde(CQString("/Privat/It's")), 3);
    // Making the variable does not clear the flag in the file.
    EXPECT_TRUE(daten->ist_neu(CQString(a)));
    EXPECT_EQ(daten->gib_default(CQString(d)), QStringLiteral("#102030"));
}

TEST_F(SteuerDatenTest, UpdateDbBindetWerteUndProtokolliert)
{
    lege_datei_an({QStringLiteral(
        "INSERT INTO ux_steuerdaten VALUES (1,'/Privat/A',99,NULL,20,'0','0','0','',NULL)")});
    // The change log is written only if its file already exists, so an empty one is put there
    // first.
    orvesta::test::schreibe_datei(fverz.pfad("steuer_data.sql"), "");
    setze_amisc_anwender(CQString("tester"));
    auto daten = std::make_unique<CSteuerDaten>();
    ASSERT_NE(daten->gib_verbindung(), nullptr);
    // The second argument is a column number; the checks show 21 as mode, 25 as customer, 27 as
    // default and 28 as info. The value is bound and not pasted into the statement, so the quote
    // and the DROP are stored as plain text and the table stays.
    EXPECT_TRUE(daten->updateDB(1, 27, CQString("x'); DROP TABLE ux_steuerdaten; --")).isEmpty());
    EXPECT_EQ(daten->gib_default(CQString("/Privat/A")),
              QStringLiteral("x'); DROP TABLE ux_steuerdaten; --"));
    EXPECT_TRUE(daten->updateDB(1, 21, CQString("5")).isEmpty());
    EXPECT_EQ(daten->gib_modus(CQString("/Privat/A")), 5);
    // The word NULL empties the customer column, which then reads as 99999999.
    EXPECT_TRUE(daten->updateDB(1, 25, CQString("NULL")).isEmpty());
    EXPECT_EQ(daten->gib_kunde(CQString("/Privat/A")), 99999999);
    // The mode accepts a number and nothing around it. A refused change returns a message and
    // leaves the old 5 in place.
    EXPECT_FALSE(daten->updateDB(1, 21, CQString("5 OR 1=1")).isEmpty());
    EXPECT_EQ(daten->gib_modus(CQString("/Privat/A")), 5);
    // Column 10 is not one that can be changed here, so the call returns a message.
    EXPECT_FALSE(daten->updateDB(1, 10, CQString("3")).isEmpty());
    EXPECT_TRUE(daten->updateDB(1, 28, CQString("Langer Text")).isEmpty());
    EXPECT_EQ(daten->gib_info(CQString("/Privat/A")), QStringLiteral("Langer Text"));
    daten->protokolliere(-1, CQString("geloescht"));

    const auto zeilen = orvesta::test::lese_zeilen(fverz.pfad("steuer_data.sql"));
    // Four accepted changes and the direct entry make five lines; the two refused calls leave
    // none.
    ASSERT_EQ(zeilen.size(), 5u);
    // The log shows the statement with the value written into it, so the quote after x appears
    // doubled, unlike the stored value.
    EXPECT_NE(zeilen[0].find(" tester  /Privat/A: UPDATE ux_steuerdaten SET st_default='x''); DROP"),
              std::string::npos);
    // A change of the info text is logged as column and value after the key, not as a whole
    // statement.
    EXPECT_NE(zeilen[3].find("/Privat/A: st_info='Langer Text'"), std::string::npos);
    EXPECT_NE(zeilen[4].find(" tester  geloescht"), std::string::npos);
    // The id -1 belongs to no row, so the line carries the user and the text but no key.
    EXPECT_EQ(zeilen[4].find("/Privat/A"), std::string::npos);
}

TEST_F(SteuerDatenTest, OhneProtokolldateiWirdNichtsGeschrieben)
{
    lege_datei_an({QStringLiteral(
        "INSERT INTO ux_steuerdaten VALUES (1,'/Privat/A',99,NULL,20,'0','0','0','',NULL)")});
    auto daten = std::make_unique<CSteuerDaten>();
    EXPECT_TRUE(daten->updateDB(1, 27, CQString("y")).isEmpty());
    // The missing log does not stop the update; it only means that no record is made.
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral("steuer_data.sql"))));
}

TEST_F(SteuerDatenTest, EinstellungenNachSchluessel)
{
    // An empty table is enough, because the values come from the registered variables once the
    // store has a connection.
    lege_datei_an({});
    auto daten = std::make_unique<CSteuerDaten>();
    setze_steuerdaten(daten.get());
    CTestVariablen& v = testvariablen();

    const QVariant fehlt = gib_einstellung(CQString("/Privat/Gibt/Es/Nicht"));
    EXPECT_EQ(fehlt.toString(), QStringLiteral("? nicht gefunden ?"));
    // The result for an unknown key is a text. QVariant turns a text that is neither empty, "0"
    // nor "false" into true, so a caller that asks for a bool gets true for a missing key, while
    // toInt gives 0.
    EXPECT_TRUE(fehlt.toBool());
    EXPECT_EQ(fehlt.toInt(), 0);
    // Keys are compared as they are: the leading blank makes this one unknown.
    EXPECT_EQ(gib_einstellung(CQString(" /Privat/Test/Text")).toString(),
              QStringLiteral("? nicht gefunden ?"));

    EXPECT_TRUE(setze_einstellung(CQString("/Privat/Test/Passwort"), CQString("geheim")));
    // A shared setting: under the installation's key, never in clear.
    EXPECT_TRUE(ist_installationsgeschuetzt(QByteArray::fromBase64(v.passwort.gib_qwert().toLatin1())));
    EXPECT_EQ(lies_geheimnis(v.passwort.gib_qwert()), QStringLiteral("geheim"));
    EXPECT_EQ(gib_einstellung(CQString("/Privat/Test/Passwort")).toString(), QStringLiteral("******"));
    // An empty secret reads as empty and not as asterisks, so a caller can tell whether one is
    // set.
    setze_einstellung(CQString("/Privat/Test/Passwort"), CQString(""));
    EXPECT_EQ(gib_einstellung(CQString("/Privat/Test/Passwort")).toString(), QString());

    struct Fall {
        const char* text;
        EBool erwartet;
    };
    // Only the exact text "true" means yes here. The others are stored as no and still return
    // true, because the return value tells that the key was found, not that the text was
    // understood. The loop ends on a no, which is the variable's default.
    for (const Fall& f : {Fall{"true", E_JA}, Fall{"True", E_NEIN}, Fall{"1", E_NEIN}, Fall{"Ja", E_NEIN}}) {
        EXPECT_TRUE(setze_einstellung(CQString("/Privat/Test/JaNein"), CQString(f.text)));
        EXPECT_EQ(v.janein.gib_wert(), f.erwartet) << f.text;
    }
    EXPECT_FALSE(setze_einstellung(CQString("/Privat/Test/Fehlt"), CQString("1")));

    EXPECT_EQ(gib_einstellung(CQString("/Privat/Auswertung_Gas/AuswJob")), QVariant(7u));
    // The second argument asks for text, so the unsigned 7 comes back as "7".
    EXPECT_EQ(gib_einstellung(CQString("/Privat/Auswertung_Gas/AuswJob"), true), QVariant(QStringLiteral("7")));
    EXPECT_EQ(gib_qstring_steuer(CQString("/Privat/Test/Text")), &v.text);
    // A registered key of another variable class gives null, so callers have to check the pointer
    // even for keys that exist.
    EXPECT_EQ(gib_qstring_steuer(CQString("/Privat/Auswertung_Gas/AuswJob")), nullptr);

    {
        // The key defined by no registration is not read, so nothing warns.
        CLogSammler log("ForwardOnly");
        daten->lese_oracle_forwardonly();
        // With an open store the answer is yes; the test without a file gets no from the same
        // call.
        EXPECT_TRUE(daten->ist_forwardonly_erlaubt());
        for (const auto& z : log.zeilen()) EXPECT_EQ(z.second.find("nicht gefunden"), std::string::npos) << z.second;
    }

    // The database layer's view: empty for an unknown key.
    registriere_shell_dienste();
    // Unlike gib_einstellung, which answers with a text here, this view returns an invalid value
    // that the caller can test for.
    EXPECT_FALSE(gib_db_einstellung(CQString("/Privat/Gibt/Es/Nicht"), true).isValid());
    EXPECT_EQ(gib_db_einstellung(CQString("/Privat/Test/Text"), true).toString(), QStringLiteral("abc"));
    EXPECT_TRUE(gib_db_dienste().ist_forward_only_erlaubt());
}

TEST(SteuerDatenOhneSingleton, AntwortenOhneStore)
{
    setze_steuerdaten(nullptr);
    // An own misc object is put in place so that no earlier state answers. Only EXPECT is used, so
    // the old instance is put back in any case before the local one is destroyed.
    CAmisc misc;
    CAmisc* vorher = CAmisc::gib_instanz();
    CAmisc::setze_instanz(&misc);
    EXPECT_FALSE(gib_einstellung(CQString("/Privat/Test/Text")).isValid());
    EXPECT_FALSE(setze_einstellung(CQString("/Privat/Test/Text"), CQString("x")));
    EXPECT_TRUE(gib_steuer_info(CQString("/Privat/Test/Text")).isEmpty());
    CAmisc::setze_instanz(vorher);
}

TEST(SteuerDatenNamen, TypModulKunde)
{
    // The name functions are static and need no store.
    EXPECT_EQ(CSteuerDaten::gib_typ_name(22), QStringLiteral("password"));
    EXPECT_EQ(CSteuerDaten::gib_typ_name(7), QStringLiteral("undefiniert"));
    EXPECT_EQ(CSteuerDaten::gib_modus_name(99), QStringLiteral("Alle"));
    EXPECT_EQ(CSteuerDaten::gib_kunden_name(99999999), QStringLiteral("xku_leer"));
    EXPECT_EQ(CSteuerDaten::gib_kunden_name(9), QStringLiteral("xku_9_zel"));
}

namespace {

// Notes its findings in members instead of testing inside the thread; the main thread reads them
// after wait has returned.
class CStoreWorker : public CCThread {
public:
    CSteuerDaten* fdaten = nullptr;
    int ftyp_fremd = -1;
    int ftyp_eigen = -1;
    bool fverbindung = false;
    bool fzurueck = false;

protected:
    void run() override
    {
        // Asked before the thread has a connection of its own; the store must answer correctly all
        // the same.
        ftyp_fremd = fdaten->gib_typ(CQString("/Privat/A"));
        CCDataBase* eigene = oeffne_steuerdaten_thread();
        // From here on the store hands this thread its own connection, because a Qt SQL connection
        // may be used only in the thread that created it.
        fverbindung = eigene && fdaten->gib_verbindung() == eigene;
        ftyp_eigen = fdaten->gib_typ(CQString("/Privat/A"));
        schliesse_steuerdaten_thread();
        // The second call finds nothing open and has to do nothing.
        schliesse_steuerdaten_thread();
        // The pointer is only compared after closing and must not be dereferenced any more.
        fzurueck = fdaten->gib_verbindung() != eigene;
    }
};

}  // namespace

TEST_F(SteuerDatenTest, WorkerThreadVerbindung)
{
    lege_datei_an({QStringLiteral(
        "INSERT INTO ux_steuerdaten VALUES (1,'/Privat/A',99,NULL,21,'0','0','0','',NULL)")});
    auto daten = std::make_unique<CSteuerDaten>();
    setze_steuerdaten(daten.get());
    CCDataBase* haupt = daten->gib_verbindung();
    // On the owning thread nothing is opened.
    EXPECT_EQ(oeffne_steuerdaten_thread(), nullptr);
    CStoreWorker worker;
    worker.fdaten = daten.get();
    worker.start();
    // Without the end of the thread the members below could still be changing, so a timeout stops
    // the test here.
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_EQ(worker.ftyp_fremd, 21);
    EXPECT_TRUE(worker.fverbindung);
    EXPECT_EQ(worker.ftyp_eigen, 21);
    EXPECT_TRUE(worker.fzurueck);
    // Closing the worker's connection must leave the main thread's one untouched and usable.
    EXPECT_EQ(daten->gib_verbindung(), haupt);
    EXPECT_EQ(daten->gib_typ(CQString("/Privat/A")), 21);
}

TEST_F(SteuerDatenTest, CsvTextAlsFormelMaskiertAnfuehrungszeichen)
{
    // The row is flagged as new, so opening the store turns it into a variable with the value 1;
    // with it the CSV text is written as a formula.
    lege_datei_an({QStringLiteral("INSERT INTO ux_steuerdaten VALUES "
                                  "(1,'/Allgemein/Methode_csv-String',99,NULL,1,'1','0','1','1',NULL)")});
    auto daten = std::make_unique<CSteuerDaten>();
    setze_steuerdaten(daten.get());
    // The text abc first becomes ="abc". As a CSV field this is put in quotes and its inner quotes
    // are doubled, which gives "=""abc""".
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("abc")), QStringLiteral("\"=\"\"abc\"\"\""));
    // ="a""b" as formula, each quote doubled again inside the field.
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("a\"b")), QStringLiteral("\"=\"\"a\"\"\"\"b\"\"\""));
    // An empty text stays empty and gets no formula around it.
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("")), QString());
}

TEST_F(SteuerDatenTest, Kunde9PflegtNurBeiNeuenSchluesseln)
{
    setze_amisc_kundenversion(9);
    // The table exists but has no rows, so every registered key is new to the first store and the
    // maintaining pass runs.
    lege_datei_an({});
    const CQString gas("/Privat/Auswertung_Gas/AuswJob");
    {
        // Each block closes its store before the next one opens the same file.
        CSteuerDaten erster;
        ASSERT_NE(erster.gib_id(gas), 99999999u);
        EXPECT_EQ(erster.gib_modus(gas), 1);
        // A change by hand that differs from the assigned mode 1, so that a later pass can be
        // recognised.
        EXPECT_TRUE(erster.updateDB(static_cast<int>(erster.gib_id(gas)), 21, CQString("5")).isEmpty());
    }
    {
        // Nothing new: no pass runs, the change stays.
        CSteuerDaten zweiter;
        EXPECT_EQ(zweiter.gib_modus(gas), 5);
    }
    const std::string neu = "/Privat/Kunde9Neu" + std::to_string(++zaehler());
    // Never deleted, as the registry keeps referring to it. The key must be new in the process, or
    // no pass would be started.
    new CVariableSteuer<int>(neu, 3, "Neu", "");
    {
        CSteuerDaten dritter;
        EXPECT_NE(dritter.gib_id(CQString(neu)), 99999999u);
        EXPECT_EQ(dritter.gib_info(CQString(neu)), QStringLiteral("Neu"));
        EXPECT_EQ(dritter.gib_typ(CQString(neu)), 1);
        // One new key makes the pass go over all rows, so the mode 5 set by hand falls back to the
        // assigned 1. Changes made by hand last only until the next key is added.
        EXPECT_EQ(dritter.gib_modus(gas), 1);
    }
}

TEST_F(SteuerDatenTest, NichtEntschluesselbaresKennwortGibtLeerenWert)
{
    lege_datei_an({});
    auto daten = std::make_unique<CSteuerDaten>();
    setze_steuerdaten(daten.get());
    CTestVariablen& v = testvariablen();
    // Written directly into the variable, past the encryption, so that decrypting it must fail.
    v.passwort.setze_qwert(CQString("keine gespeicherte Form"));
    QVariant wert;
    {
        CLogSammler log("KennwortTest");
        // The failure must not reach the caller as an exception; the value is simply empty.
        EXPECT_NO_THROW(wert = gib_einstellung(CQString("/Privat/Test/Passwort")));
        std::string alles;
        for (const auto& zeile : log.zeilen()) alles += zeile.second + "\n";
        // The log has to name the key, so that the setting can be found, but must not repeat the
        // stored text.
        EXPECT_NE(alles.find("/Privat/Test/Passwort"), std::string::npos) << alles;
        EXPECT_EQ(alles.find("keine gespeicherte Form"), std::string::npos) << alles;
    }
    EXPECT_EQ(wert, QVariant(QString()));
    // The variable is shared with other tests, which expect no secret in it.
    v.passwort.setze_qwert(CQString());
}

TEST_F(SteuerDatenTest, ZerstoerungSchliesstDieVerbindung)
{
    lege_datei_an({});
    // Compared with the names before, not with an empty list, since other connections may be open
    // in the process.
    const QStringList vorher = QSqlDatabase::connectionNames();
    {
        CSteuerDaten erste;
        ASSERT_NE(erste.gib_verbindung(), nullptr);
        EXPECT_GT(QSqlDatabase::connectionNames().size(), vorher.size());
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), vorher);
    // A second store gets its connection afresh.
    CSteuerDaten zweite;
    ASSERT_NE(zweite.gib_verbindung(), nullptr);
    EXPECT_TRUE(zweite.gib_verbindung()->ist_offen());
}

TEST_F(SteuerDatenTest, GebauteDateiOeffnetOhneMeldungUndKenntAlleSchluessel)
{
    const QString datei = fverz.qpfad(QStringLiteral("steuer_data.sqlite"));
    // A stale file at the target is replaced.
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // An empty string means success; otherwise it would hold the message.
    ASSERT_EQ(baue_steuerdaten_datei(datei), QString());
    // The rows are made as for customer version 9, yet the version of the running process must be
    // the same as before the build.
    EXPECT_EQ(gib_amisc_kundenversion(), 0u);
    // No file with this suffix may be left beside the target after the build.
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".neu")));
    // The bytes are kept for the comparison at the end.
    const std::string gebaut = orvesta::test::lese_datei(datei.toStdString());

    // Opened as a start outside customer version 9 opens it.
    std::vector<std::pair<int, std::string>> meldungen;
    std::unique_ptr<CSteuerDaten> daten;
    {
        CLogSammler log("GebauteDatei");
        daten = std::make_unique<CSteuerDaten>();
        // Copied out, because the collector and its lines end with this block.
        meldungen = log.zeilen();
    }
    // In log4cpp a smaller number is more severe, so greater than WARN means that neither a
    // warning nor an error was logged.
    for (const auto& m : meldungen) EXPECT_GT(m.first, log4cpp::Priority::WARN) << m.second;
    ASSERT_NE(daten->gib_verbindung(), nullptr);
    ASSERT_TRUE(daten->gib_verbindung()->ist_offen());
    const QStringList schluessel = daten->gib_registrierte_schluessel();
    ASSERT_TRUE(schluessel.contains(QStringLiteral("/Privat/Test/Passwort")));
    for (const QString& k : schluessel) EXPECT_NE(daten->gib_id(CQString(k)), 99999999u) << k.toStdString();
    QSqlQuery anzahl(daten->gib_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(anzahl.exec(QStringLiteral("SELECT COUNT(*) FROM ux_steuerdaten")) && anzahl.next());
    // Each registered key was found above, so an equal count means that there are no rows beyond
    // them.
    EXPECT_EQ(anzahl.value(0).toInt(), schluessel.size());
    // Rows as the customer-version-9 start makes them.
    const CQString gas("/Privat/Auswertung_Gas/AuswJob");
    EXPECT_EQ(daten->gib_info(gas), QStringLiteral("Hilfe Gas"));
    EXPECT_EQ(daten->gib_typ(gas), 0);
    EXPECT_EQ(daten->gib_modus(gas), 1);
    EXPECT_EQ(daten->gib_typ(CQString("/Privat/Test/Passwort")), 22);
    EXPECT_TRUE(daten->ist_unsichtbar(CQString("/Privat/Geometrie/MainwindowHeight")));
    EXPECT_EQ(daten->gib_kunde(CQString("/HUVANTO/Bereichsauswahl_1")), 24);
    // The store is closed before the file is read again, so that anything it wrote would show in
    // the comparison.
    daten.reset();
    // The start wrote nothing into it.
    EXPECT_EQ(orvesta::test::lese_datei(datei.toStdString()), gebaut);
}
