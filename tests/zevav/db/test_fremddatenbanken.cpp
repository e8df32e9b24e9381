// The work-order and station databases beside the electricity database.
#include "zevav/db/fremddatenbanken.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDir>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Gives each test its own configuration root inside a temporary directory. Both connections are
// reached through free functions and outlast a test object, so they have to be closed between
// tests.
class Fremddatenbanken : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The old root has to be remembered before it is replaced, since TearDown restores it from
        // here.
        falte_wurzel = gib_orvesta_root().absolutePath();
        QDir().mkpath(QStringLiteral("wurzel/system.test"));
        setze_orvesta_root(QDir::current().absoluteFilePath(QStringLiteral("wurzel")));
        setze_kunden_verzeichnis(CQString("system.test"));
    }
    void TearDown() override
    {
        // Connections are closed while the temporary root is still set; after that the customer
        // directory and the root go back.
        schliesse_maximo_datenbank();
        schliesse_vu_stationen_datenbank();
        setze_kunden_verzeichnis(CQString());
        setze_orvesta_root(falte_wurzel);
    }
    static QString pfad(const QString& name) { return QDir::current().absoluteFilePath(name); }
    // Writes into the customer directory that SetUp created, which is where the open functions
    // look for their .inf files.
    void schreibe_system(const char* name, const QString& text) const
    {
        orvesta::test::schreibe_datei(pfad(QStringLiteral("wurzel/system.test/") + QLatin1String(name))
                                          .toStdString(),
                                      text.toStdString());
    }
    QString falte_wurzel;
    CBVTestMiscDaten fmisc;
};

TEST_F(Fremddatenbanken, MaximoDateiTreiberUndHost)
{
    {
        CBVLogSammler log;
        EXPECT_FALSE(oeffne_maximo_datenbank());
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Datei kann nicht geöffnet werden: "), 400));
    }
    // Driver and name are given but no host. Opening fails and must not leave a half-built
    // connection behind the getter.
    schreibe_system("MAXIMO.inf", QStringLiteral("DB-Treiber;QODBC\nDB-Name;wo\n"));
    EXPECT_FALSE(oeffne_maximo_datenbank());
    EXPECT_EQ(gib_maximo_verbindung(), nullptr);

    // The line starting with "!" does not disturb the reading of the entries after it. SQLite
    // creates the named file on opening, so it need not exist beforehand.
    schreibe_system("MAXIMO.inf",
                    QStringLiteral("! Arbeitsaufträge\nDB-Treiber;QSQLITE\nDB-Name;%1\n"
                                   "SELECT-Status;SELECT s FROM wo WHERE a=?\nSELECT-UA;SELECT u FROM ua\n"
                                   "DB-Passwort;klar\n")
                        .arg(pfad(QStringLiteral("maximo.sqlite"))));
    ASSERT_TRUE(oeffne_maximo_datenbank());
    ASSERT_NE(gib_maximo_verbindung(), nullptr);
    EXPECT_TRUE(gib_maximo_verbindung()->ist_offen());
    EXPECT_EQ(gib_maximo_verbindung()->gib_passwort(), QStringLiteral("klar"));
    EXPECT_EQ(gib_maximo_select_status(), QStringLiteral("SELECT s FROM wo WHERE a=?"));
    EXPECT_EQ(gib_maximo_select_ua(), QStringLiteral("SELECT u FROM ua"));
    EXPECT_EQ(gib_maximo_datenbankname(), pfad(QStringLiteral("maximo.sqlite")));
    // Closing also clears the pointer, so callers see null afterwards and not a connection that
    // has ended.
    schliesse_maximo_datenbank();
    EXPECT_EQ(gib_maximo_verbindung(), nullptr);
}

TEST_F(Fremddatenbanken, StationsdateiNurAusDemKonfigurationsordner)
{
    // 0 means that no station file was found. The second call still gives 0, because the file lies
    // in the current directory and not in the customer directory.
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), 0);
    orvesta::test::schreibe_datei(pfad(QStringLiteral("vu_stationen.inf")).toStdString(),
                                  "SELECT-Status;SELECT 1\n");
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), 0);
}

TEST_F(Fremddatenbanken, StationenMitAlternative)
{
    // DB-PasswortV takes the encrypted form, while DB-Passwort in the work-order test takes plain
    // text. The connection must hold the decrypted "pw" in the end.
    const CQString codiert = verschluessele_passwort(CQString("pw"));
    // The first database lies in a directory that does not exist, and SQLite creates files but no
    // directories, so the open fails and DB-Name1 gets its turn. The SELECT contains a semicolon
    // and must stay whole, and the blanks around "Feld" are dropped.
    schreibe_system("vu_stationen.inf",
                    QStringLiteral("DB-Treiber;QSQLITE\nDB-Name;%1\nDB-PasswortV;%2\n"
                                   "SELECT-Status;SELECT a;b FROM s\nCOL-Def;stat_name;statnam\nCOL-Def;x;\n"
                                   "Statnam_MS; Feld \nDB-Name1;%3\n")
                        .arg(pfad(QStringLiteral("fehlt/nicht/da.sqlite")), codiert,
                             pfad(QStringLiteral("vu2.sqlite"))));
    CBVLogSammler log;
    ASSERT_EQ(oeffne_vu_stationen_datenbank(), 1);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Umschaltung auf alternative Datenbank"), 400));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("VU-Stationen-Datenbank: Passw. ***"), 600));
    // Neither the plain nor the encrypted password may appear in the log; the line above expects
    // asterisks in its place.
    EXPECT_FALSE(log.enthaelt(QStringLiteral("pw'")));
    EXPECT_FALSE(log.enthaelt(codiert));
    EXPECT_EQ(gib_vu_datenbankname(), pfad(QStringLiteral("vu2.sqlite")));
    ASSERT_NE(gib_vu_verbindung(), nullptr);
    EXPECT_EQ(gib_vu_verbindung()->gib_passwort(), QStringLiteral("pw"));
    EXPECT_FALSE(ist_vu_geteilt());
    EXPECT_EQ(gib_vu_select_status(), QStringLiteral("SELECT a;b FROM s"));
    // The map runs against the order in the file: "COL-Def;stat_name;statnam" becomes the key
    // statnam with the value stat_name. "COL-Def;x;" has an empty second part and yields no entry.
    const std::map<CQString, CQString> spalten{{CQString("statnam"), CQString("stat_name")}};
    EXPECT_EQ(gib_vu_spalten(), spalten);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Zevav/VU/statnam_ms"), QStringLiteral("Feld"));
    EXPECT_EQ(gib_ebool_einstellung("/Orvesta/Zevav/VU/stat_conf"), E_NEIN);
    // Connected: the file is not read again.
    schreibe_system("vu_stationen.inf", QStringLiteral("DB-Treiber;QSQLITE\n"));
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), 1);
}

// The display settings of the file are the application's: read after its
// catalogue is registered, and the catalogue registered after them.
TEST_F(Fremddatenbanken, AnzeigeeinstellungenDesAnwendungskatalogs)
{
    schreibe_system("vu_stationen.inf",
                    QStringLiteral("DB-Treiber;QSQLITE\nDB-Name;%1\nSELECT-Status;SELECT 1\nStatid_NS;Ort\n")
                        .arg(pfad(QStringLiteral("vu.sqlite"))));
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), 1);
    registriere_anwendung_einstellungen();
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Zevav/VU/statid_ns"), QStringLiteral("Ort"));
    // stat_conf is E_NEIN after a successful open, and E_JA in the test where both attempts fail.
    EXPECT_EQ(gib_ebool_einstellung("/Orvesta/Zevav/VU/stat_conf"), E_NEIN);
}

TEST_F(Fremddatenbanken, NurHostDerAlternativeUndDannAufgegeben)
{
    // The alternative names a host but no database. The second attempt fails as well, and the
    // result is -1, in contrast to 0 for a missing file.
    schreibe_system("vu_stationen.inf",
                    QStringLiteral("DB-Treiber;QSQLITE\nDB-Name;%1\nSELECT-Status;SELECT 1\nDB-Host1;h2\n")
                        .arg(pfad(QStringLiteral("fehlt/nicht/da.sqlite"))));
    CBVLogSammler log;
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), -1);
    // Counting the lines shows that the switch to the alternative happens exactly once and is not
    // repeated after the second failure.
    EXPECT_EQ(log.zeilen(600).filter(QStringLiteral("VU-Stationen-Datenbank: Host 'h2'")).size(), 1);
    EXPECT_EQ(log.zeilen(400).filter(QStringLiteral("Umschaltung auf alternative Datenbank")).size(), 1);
    EXPECT_EQ(gib_ebool_einstellung("/Orvesta/Zevav/VU/stat_conf"), E_JA);
}

// Last: a shared station configuration stays for the process.
TEST_F(Fremddatenbanken, ZuletztGeteiltMitDerStromdatenbank)
{
    // These settings are process-wide, so they are put to 0 before the electricity database is set
    // up.
    setze_kundenversion(0);
    setze_infobasis_kundenversion(0);
    setze_standort_region_verwendung(0);
    CBoxSchliesser boxen;
    // Has to exist before the station database is opened, because its connection is the one to be
    // shared.
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite,
                           QString::fromUtf8(orvesta::test::kZevavBasisbeschreibung));
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    // With neither driver nor database name in the file, no separate connection is opened and the
    // station queries use the electricity database.
    schreibe_system("vu_stationen.inf", QStringLiteral("SELECT-Status;SELECT 1\n"));
    EXPECT_EQ(oeffne_vu_stationen_datenbank(), 1);
    EXPECT_TRUE(ist_vu_geteilt());
    EXPECT_EQ(gib_vu_verbindung(), db.verbindung());
    schliesse_vu_stationen_datenbank();
    // Closing leaves a shared connection in place, whereas a separate one would be gone.
    EXPECT_EQ(gib_vu_verbindung(), db.verbindung());
}

}  // namespace
