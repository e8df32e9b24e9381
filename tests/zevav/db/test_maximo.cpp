// The order status of faults from the maintenance system, with an SQLite
// database standing in for Maximo (MAXIMO.inf names the driver).
#include "zevav/db/maximo.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <vector>

using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;

namespace {

// The fixture builds a customer directory and an SQLite table wo with order number and status,
// which the import queries in place of the real system. No MAXIMO.inf exists until a test calls
// schreibe_inf, so each test picks its own select and has to write the file before it opens the
// connection.
class Maximo : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_strom_einstellungen();
        // Saved before the root moves, because TearDown has to put the old one back for later
        // tests.
        falte_wurzel = gib_orvesta_root().absolutePath();
        QDir().mkpath(QStringLiteral("wurzel/system.test"));
        setze_orvesta_root(QDir::current().absoluteFilePath(QStringLiteral("wurzel")));
        setze_kunden_verzeichnis(CQString("system.test"));
        {
            // The block ends the life of db and q before removeDatabase runs, since Qt requires
            // that nothing uses a connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maximo_anlage"));
            db.setDatabaseName(pfad(QStringLiteral("maximo.sqlite")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE wo (nr VARCHAR(20), status VARCHAR(20))")));
            // The three rows cover a plain number, a number with a quote (O''Hara is SQL for
            // O'Hara) and an order without a status.
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO wo VALUES ('S-1', 'WAPPR'), ('O''Hara', 'INPRG'), "
                                              "('S-2', NULL)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maximo_anlage"));
    }
    void TearDown() override
    {
        schliesse_maximo_datenbank();
        // The fixture owns the faults, while the global list holds the same bare pointers. The
        // list is therefore emptied right after the delete, or the next walk over it would touch
        // freed objects.
        for (CStoerung* s : fstoerungen)
            delete s;
        gib_alle_stoerungen().clear();
        setze_kunden_verzeichnis(CQString());
        setze_orvesta_root(falte_wurzel);
    }
    static QString pfad(const QString& name) { return QDir::current().absoluteFilePath(name); }
    static void schreibe_inf(const QString& status_select, const QString& passwort = QStringLiteral("klar"))
    {
        // The arg call with three texts fills its markers in one pass, so a "%1" inside
        // status_select reaches the file unchanged and stays there for the import to fill in.
        orvesta::test::schreibe_datei(
            pfad(QStringLiteral("wurzel/system.test/MAXIMO.inf")).toStdString(),
            QStringLiteral("DB-Treiber;QSQLITE\nDB-Name;%1\nDB-Passwort;%2\nSELECT-Status;%3\n")
                .arg(pfad(QStringLiteral("maximo.sqlite")), passwort, status_select)
                .toStdString());
    }
    CStoerung* stoerung(const char* nummer)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_o(CQString(nummer));
        // The start value "alt" lets a test tell an untouched status from one that was
        // overwritten, even with an empty text.
        st->setze_mostatus(CQString("alt"));
        fstoerungen.push_back(st);
        gib_alle_stoerungen().push_back(st);
        return st;
    }

    QString falte_wurzel;
    CBVTestMiscDaten fmisc;
    std::vector<CStoerung*> fstoerungen;
};

TEST_F(Maximo, OhneVerbindungBleibtAllesWieEsIst)
{
    CStoerung* st = stoerung("S-1");
    CBVLogSammler log;
    EXPECT_FALSE(CImport::ImpMAXIMOAuftragststatus(*st));
    CImport::ImpMAXIMOAuftragststatusAlle();
    // One message comes from the single call and one from the call for the whole list.
    EXPECT_EQ(log.zeilen(300).filter(QStringLiteral("MAXIMO-Datenbank NICHT verbunden !")).size(), 2);
    EXPECT_EQ(st->gib_mostatus(), CQString("alt"));
}

TEST_F(Maximo, StatusJeStoerungsnummer)
{
    schreibe_inf(QStringLiteral("SELECT status FROM wo WHERE nr='%1'"));
    ASSERT_TRUE(oeffne_maximo_datenbank());
    // Pasted in unchanged, the third number would give nr='x' OR '1'='1', which is true for each
    // row. The status stays "alt" because the number is compared as one text.
    const struct {
        const char* nummer;
        const char* status;
    } faelle[] = {
        {"S-1", "WAPPR"},
        // The quote is doubled inside the literal.
        {"O'Hara", "INPRG"},
        {"x' OR '1'='1", "alt"},
        // No order: the old status stays.
        {"S-9", "alt"},
        // NULL reads as empty.
        {"S-2", ""},
    };
    for (const auto& fall : faelle) {
        CStoerung* st = stoerung(fall.nummer);
        // True means that the query ran; a number without a row counts as success too.
        EXPECT_TRUE(CImport::ImpMAXIMOAuftragststatus(*st)) << fall.nummer;
        EXPECT_EQ(st->gib_mostatus(), CQString(fall.status)) << fall.nummer;
    }
}

TEST_F(Maximo, AlleStoerungen)
{
    // Without "%1" every fault gets the same status.
    schreibe_inf(QStringLiteral("SELECT status FROM wo WHERE nr='S-1'"));
    ASSERT_TRUE(oeffne_maximo_datenbank());
    CStoerung* a = stoerung("A");
    CStoerung* b = stoerung("B");
    CImport::ImpMAXIMOAuftragststatusAlle();
    EXPECT_EQ(a->gib_mostatus(), CQString("WAPPR"));
    EXPECT_EQ(b->gib_mostatus(), CQString("WAPPR"));
}

TEST_F(Maximo, FehlerhafteAbfrage)
{
    // The connection opens although the table fehlt does not exist, so the error first shows when
    // the import runs the select.
    schreibe_inf(QStringLiteral("SELECT status FROM fehlt WHERE nr='%1'"));
    ASSERT_TRUE(oeffne_maximo_datenbank());
    CStoerung* st = stoerung("S-1");
    CBVLogSammler log;
    EXPECT_FALSE(CImport::ImpMAXIMOAuftragststatus(*st));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("MAXIMO-Auftragststatus"), 300));
    EXPECT_EQ(st->gib_mostatus(), CQString("alt"));
}

// The password stands in the file in clear, in an older coded form or
// under the installation's key.
TEST_F(Maximo, KodiertesPasswort)
{
    const CQString formen[] = {verschluessele_passwort(CQString("geheim")),
                               speichere_geheimnis(CQString("geheim"), EGeheimnis::installation),
                               CQString("geheim")};
    for (const CQString& form : formen) {
        SCOPED_TRACE(form.toStdString());
        // Each pass needs a fresh connection, or the check below could see the password of the
        // pass before. In the first pass nothing is open yet.
        schliesse_maximo_datenbank();
        schreibe_inf(QStringLiteral("SELECT status FROM wo WHERE nr='%1'"), form);
        ASSERT_TRUE(oeffne_maximo_datenbank());
        // SQLite opens without looking at a password, so only the stored value shows whether the
        // decoding worked.
        EXPECT_EQ(gib_maximo_verbindung()->gib_passwort(), CQString("geheim"));
    }
}

}  // namespace
