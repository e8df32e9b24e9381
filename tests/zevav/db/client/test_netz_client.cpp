// Networks from the desktop program: the read and the id through the
// server, and the deletion whose lock the server takes.
#include "tests/zevav/db/client/lokale_datenbank.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"

#include "foundation/gui/covmisc.h"

#include "o2_ux_zevav.pb.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

using NetzClient = ClientTest;

// Both directions are checked with a prepared answer per method name: what the call hands back to
// the caller, and what the recorded request held.
TEST_F(NetzClient, LesenUndIdMitAntwort)
{
    o2_zevav::MLeseNetzAntwort gelesen;
    gelesen.set_islocked(true);
    gelesen.set_modified(false);
    gelesen.set_fehler_db_netze(2);
    gelesen.set_zahl_netze(5);
    gelesen.set_errmsg("Netz N1 doppelt");
    dienste().antworte("LeseNetz", gelesen);
    // The flags start as the opposite of the answer (false/true against true/false), so a call
    // that leaves them alone fails the checks below.
    bool gesperrt = false;
    bool geaendert = true;
    int fehler_db = 0;
    int zahl = 0;
    // The server's errmsg is the return value, while the two flags come back by reference and the
    // two counters through pointers.
    EXPECT_EQ(CImport::o2_client_LeseNetz(test_schluessel("N1"), CZeitVDN(2021), true, gesperrt, geaendert, &fehler_db,
                                          &zahl),
              "Netz N1 doppelt");
    EXPECT_TRUE(gesperrt);
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(fehler_db, 2);
    EXPECT_EQ(zahl, 5);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLeseNetzAnfrage>("LeseNetz");
    EXPECT_EQ(a.schluessel().netz_nr(), "N1");
    EXPECT_TRUE(a.setlock());

    o2_zevav::MGibNetzAntwort id;
    id.set_netzid(77);
    dienste().antworte("gibNetzID", id);
    EXPECT_EQ(CImport::o2_client_gibNetzID(test_schluessel("N1")), 77);
    // The entry point without the client prefix has to give the server's id as well, from the same
    // prepared answer.
    EXPECT_EQ(CImport::gibNetzID(test_schluessel("N1")), 77);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MGibNetzAnfrage>("gibNetzID").schluessel().netz_nr(), "N1");
    // Once the call fails, the result is -1 and not the 77 received before; callers can tell it
    // from a stored id by the sign.
    dienste().scheitere("gibNetzID");
    EXPECT_EQ(CImport::o2_client_gibNetzID(test_schluessel("N1")), -1);
}

// The desktop and the server share the database: the server's lock is
// written into the desktop's file by the test service.
class NetzLoeschenClient : public ClientMitDatenbank {
protected:
    // The previous user is kept for TearDown because the user setting outlives the test. "anna"
    // has to match the name that server_sperrt_beim_lesen writes, otherwise the row would look
    // locked by somebody else.
    void SetUp() override
    {
        ClientMitDatenbank::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so it has to be asked
        // for here before going on without a database.
        if (HasFatalFailure())
            return;
        registriere_zevav_client();
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        // The path is made absolute now, while the current directory holds the database; the
        // handler opens the file by it later.
        fdatei = QDir::current().absoluteFilePath(QStringLiteral("strom.sqlite"));
    }
    // The network list and the user are put back before the base class takes its database down.
    void TearDown() override
    {
        leere_netze();
        setze_anwender(fanwender);
        ClientMitDatenbank::TearDown();
    }
    static QString tabelle() { return CIDataBase::gib_tabellenname(edbt_netze); }
    static QString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_netze(id); }
    // A failing statement is recorded with its SQL text and also returned as false, so that a
    // caller can stop the test on it.
    static bool fuehre_aus(const QString& sql)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString();
        return ok;
    }
    // Lock column and holder of the row; empty when it is gone.
    static QStringList sperre(int id)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // The call with four arguments fills %1 to %4 in one go; %5 is then the lowest marker left
        // and takes the id.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4=%5")
                               .arg(spalte(edbn_lock), spalte(edbn_namelock), tabelle(), spalte(edbn_netzid))
                               .arg(id)));
        // An empty list is no danger to callers using value(0): it yields an empty string, which
        // matches neither "NULL" nor "X".
        if (!q.next())
            return {};
        // SQL NULL is spelled out, as it would otherwise read like an empty text. An unlocked row
        // last held by anna gives {"NULL", "anna"}.
        return {q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString(), q.value(1).toString()};
    }
    // The server's read with lock: the row locked for the session user.
    void server_sperrt_beim_lesen()
    {
        // The handler runs after this function has returned, so it captures its own copy of the
        // path.
        const QString datei = fdatei;
        dienste().setze_handler("LeseNetz", [datei](const google::protobuf::Message& anfrage,
                                                    google::protobuf::Message&, const CTestMetadaten&) {
            if (!static_cast<const o2_zevav::MLeseNetzAnfrage&>(anfrage).setlock())
                return grpc::Status::OK;
            // Adding a connection under a name in use would replace the older one, hence a fresh
            // name per call. The desktop's connection is not reused, since Qt ties a connection to
            // the thread that created it.
            const QString name = QUuid::createUuid().toString();
            {
                // The inner block ends the life of db and q before removeDatabase; Qt requires
                // that no copy of the connection is left by then.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(datei);
                if (db.open()) {
                    QSqlQuery q(db);
                    // There is no WHERE clause: the lock lands on whatever rows the table holds,
                    // which suits tests that store a single network.
                    q.exec(QStringLiteral("UPDATE %1 SET %2='X', %3='anna'")
                               .arg(tabelle(), spalte(edbn_lock), spalte(edbn_namelock)));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            // The answer stays untouched, so the client reads no foreign lock, no modification and
            // an empty errmsg.
            return grpc::Status::OK;
        });
    }
    // Stores a network through the server-side function straight into the local file and enters it
    // in the network list, which TearDown empties. The id assigned on storing is what sperre and
    // the delete requests are checked against.
    std::shared_ptr<CGGDatensatz> gespeichertes_netz(const char* netz_nr)
    {
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = test_schluessel(netz_nr);
        EXPECT_EQ(CImport::o2_server_neuesNetzPrivat(netz, false), CQString());
        EXPECT_GE(netz->fiddatenbank, 0);
        gib_netzliste().push_back(netz);
        return netz;
    }

    QString fdatei;

private:
    CQString fanwender;
};

// The deletion first reads with lock and then asks the server to delete. When that is refused, a
// lock taken by the deletion has to go, but one the user held before has to stay.
TEST_F(NetzLoeschenClient, GescheitertesLoeschenGibtNurDieEigeneSperreFrei)
{
    auto netz = gespeichertes_netz("N1");
    // A freshly stored row carries no lock; the cases below start from this knowledge.
    ASSERT_EQ(sperre(netz->fiddatenbank).value(0), QStringLiteral("NULL"));
    server_sperrt_beim_lesen();
    // The server's delete fails.
    dienste().setze_handler("loescheNetz", [](const google::protobuf::Message&, google::protobuf::Message& antwort,
                                              const CTestMetadaten&) {
        static_cast<o2_zevav::MLoescheNetzAntwort&>(antwort).set_errmsg("nein");
        return grpc::Status::OK;
    });

    // The last column is the expected lock afterwards: NULL when the deletion itself had locked, X
    // when the lock was there before.
    const struct {
        const char* fall;
        bool vorher_gesperrt;
        const char* danach;
    } faelle[] = {{"vom Loeschen gesperrt", false, "NULL"}, {"vorher gesperrt", true, "X"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The starting state is written anew per case. The holder is anna in both, so the lock
        // column alone tells them apart.
        ASSERT_TRUE(fuehre_aus(QStringLiteral("UPDATE %1 SET %2=%3, %4='anna'")
                                   .arg(tabelle(), spalte(edbn_lock),
                                        fall.vorher_gesperrt ? QStringLiteral("'X'") : QStringLiteral("NULL"),
                                        spalte(edbn_namelock))));
        EXPECT_EQ(CImport::loescheNetz(netz), CQString("nein"));
        EXPECT_TRUE(dienste().letzte_anfrage<o2_zevav::MLeseNetzAnfrage>("LeseNetz").setlock());
        const auto loeschen = dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz");
        EXPECT_EQ(loeschen.dbid(), netz->fiddatenbank);
        EXPECT_TRUE(loeschen.mitlockmechanismus());
        EXPECT_FALSE(loeschen.mitstoerungen());
        // First case: NULL, then X from the read, then NULL again after the refusal. Second case:
        // X throughout. The holder's name stays in the row even when the lock is released.
        EXPECT_EQ(sperre(netz->fiddatenbank), (QStringList{QString::fromUtf8(fall.danach), "anna"}));
    }
}

// The desktop never deletes the row itself: the server does, or nothing.
TEST_F(NetzLoeschenClient, LoeschenGehtZumServer)
{
    auto netz = gespeichertes_netz("N2");
    server_sperrt_beim_lesen();
    // No answer is prepared for the deletion, so the service's default answer without errmsg
    // counts as success.
    EXPECT_EQ(CImport::loescheNetz(netz), CQString());
    EXPECT_EQ(dienste().anzahl("loescheNetz"), 1);
    // The test service deletes nothing: the row is still there.
    EXPECT_EQ(sperre(netz->fiddatenbank).value(0), QStringLiteral("X"));

    dienste().scheitere("loescheNetz");
    // A lost answer must give the fixed text, because an empty one would read as a successful
    // deletion.
    EXPECT_EQ(CImport::loescheNetz(netz), CQString(KEINE_ANTWORT_VOM_SERVER));
}

}  // namespace
