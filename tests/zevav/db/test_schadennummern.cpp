// Damage numbers of fault locations, the lock test of a stored fault and
// whether a network is stored, on SQLite and MariaDB.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "tests/users/db/bv_logsammler.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_speichern.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

// Builds one stored fault S-1 in network N1 with two locations, the first holding 12, 345, 12 and
// the second 7. The tests call the CImport functions on these objects and then compare two things
// that can differ: the number list in memory and the schadennr column of the location's row.
class Schadennummern : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it is checked here
        // before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
        fst = neue_stoerung(fnetz, QStringLiteral("S-1"));
        fst->neuer_fehlerort(true)->setze_vdn_code("930", true);
        // The 12 is there twice so that a removal of the first occurrence can be told from a
        // removal of both.
        for (const char* n : {"12", "345", "12"})
            fst->gib_fehlerorte()[0]->schaedennr().append(QString::fromLatin1(n));
        fst->gib_fehlerorte()[1]->schaedennr().append(QStringLiteral("7"));
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*fst, false, true), CQString());
        // The save leaves the locations' ids to the next read.
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // The order by fenum pairs the rows with the locations in memory, which are walked in list
        // order below. Without it an id could land on the wrong location and the UPDATEs would hit
        // the other row.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT feid FROM ux_fehlerorte WHERE stid=%1 ORDER BY fenum")
                               .arg(fst->gib_iddatenbank())));
        for (CVDNFehlerort* fe : fst->gib_fehlerorte()) {
            ASSERT_TRUE(q.next());
            fe->setze_iddatenbank(q.value(0).toInt());
        }
    }
    void TearDown() override
    {
        fnetz.reset();
        CListenDatenbank::TearDown();
    }
    // Reads the column with a fresh query by the location's id, so the result is what the database
    // holds and not what the object remembers. The marker text keeps a missing row apart from an
    // empty column.
    static QString gespeichert(const CVDNFehlerort* fe)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT schadennr FROM ux_fehlerorte WHERE feid=%1").arg(fe->gib_iddatenbank())));
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }

    std::shared_ptr<CGGDatensatz> fnetz;
    CStoerung* fst = nullptr;
};

TEST_P(Schadennummern, EntfernenNurDasErsteVorkommen)
{
    CVDNFehlerort* fe1 = fst->gib_fehlerorte()[0];
    CVDNFehlerort* fe2 = fst->gib_fehlerorte()[1];
    EXPECT_EQ(gespeichert(fe1), QStringLiteral("12;345;12;"));
    // The second location holds no 12: its row is not written.
    ASSERT_TRUE(fuehre_aus(QStringLiteral("UPDATE ux_fehlerorte SET schadennr='X;' WHERE feid=%1")
                               .arg(fe2->gib_iddatenbank())));
    // The call gets the whole fault and goes through its locations. An empty result string means
    // success. X; stands in the second row because memory holds 7 there: any write of that
    // location would turn X; into 7;.
    EXPECT_EQ(CImport::entferne_schadennr(*fst, CQString("12")), CQString());
    EXPECT_EQ(fe1->gib_schaedennr(), QStringList({"345", "12"}));
    EXPECT_EQ(gespeichert(fe1), QStringLiteral("345;12;"));
    EXPECT_EQ(gespeichert(fe2), QStringLiteral("X;"));
    EXPECT_EQ(fe2->gib_schaedennr(), QStringList({"7"}));
}

TEST_P(Schadennummern, ErgaenzenMitAnfuehrungszeichen)
{
    CVDNFehlerort* fe1 = fst->gib_fehlerorte()[0];
    // Not in the list: nothing written.
    EXPECT_EQ(CImport::ergaenze_schadennr(*fe1, CQString("O'1")), CQString());
    EXPECT_EQ(gespeichert(fe1), QStringLiteral("12;345;12;"));
    // The number must be in the location's list before ergaenze_schadennr stores it. The same call
    // that left the row alone above now writes the list, with the apostrophe intact.
    fe1->fuege_schadennr_hinzu(CQString("O'1"));
    EXPECT_EQ(CImport::ergaenze_schadennr(*fe1, CQString("O'1")), CQString());
    EXPECT_EQ(gespeichert(fe1), QStringLiteral("12;345;12;O'1;"));

    // A location that is not stored changes in memory only.
    CVDNFehlerort* neu = fst->neuer_fehlerort(true);
    neu->fuege_schadennr_hinzu(CQString("99"));
    EXPECT_EQ(CImport::ergaenze_schadennr(*neu, CQString("99")), CQString());
    // The id -1 marks a location without a row.
    EXPECT_EQ(neu->gib_iddatenbank(), -1);
    EXPECT_EQ(gespeichert(fe1), QStringLiteral("12;345;12;O'1;"));
}

TEST_P(Schadennummern, FehlgeschlagenesUpdate)
{
    // Only the table goes; the fault and its locations stay usable in memory, so the UPDATE is the
    // step that fails.
    ASSERT_TRUE(fuehre_aus(QStringLiteral("DROP TABLE ux_fehlerorte")));
    CBVLogSammler log;
    // The message quotes the new column value. 7 was the only number of the second location, so
    // that value is empty and the text ends in ''.
    EXPECT_EQ(CImport::entferne_schadennr(*fst, CQString("7")),
              CQString(QStringLiteral("Fehler beim Update der Störung %1 bei Tabelle ux_fehlerorte Spalte schadennr mit ''")
                           .arg(fst->gib_schluessel_text())));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("entferne_schadennr: Fehler beim Zugriff auf Tabelle ux_fehlerorte"), 300));
    // Removed in memory all the same.
    EXPECT_TRUE(fst->gib_fehlerorte()[1]->gib_schaedennr().isEmpty());
}

TEST_P(Schadennummern, SperreInDerDatenbank)
{
    EXPECT_FALSE(CImport::stoerung_gelockt_in_db(*fst));
    ASSERT_EQ(CImport::lockStoerungPrivat(*fst, true, false), CQString());
    EXPECT_TRUE(CImport::stoerung_gelockt_in_db(*fst));
    CStoerung* neu = neue_stoerung(fnetz, QStringLiteral("S-2"));
    // S-2 is not saved in this test, and the lock on S-1 does not carry over to it.
    EXPECT_FALSE(CImport::stoerung_gelockt_in_db(*neu));
}

TEST_P(Schadennummern, NetzVorhanden)
{
    EXPECT_TRUE(CImport::istNetzVorhanden(CNetzZeiger(fnetz)));
    auto fremd = CGGDatensaetze::neuesNetz(schluessel(QStringLiteral("N9")));
    fremd->setze_iddatenbank(fnetz->gib_iddatenbank() + 100);
    EXPECT_FALSE(CImport::istNetzVorhanden(CNetzZeiger(fremd)));
    EXPECT_FALSE(CImport::istNetzVorhanden(CNetzZeiger()));

    // Mode 0 answers no without a query.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_FALSE(CImport::istNetzVorhanden(CNetzZeiger(fnetz)));
    // The mode sits in a shared instance. It must be back at 1 before the next step, or the call
    // would return early and log nothing, and later tests would inherit mode 0.
    CSessionVars::gib_instanz().setze_modus_wert(1);

    ASSERT_TRUE(fuehre_aus(QStringLiteral("DROP TABLE ux_netze")));
    CBVLogSammler log;
    // A failed query gives the same false as an unknown network; only the log tells them apart.
    EXPECT_FALSE(CImport::istNetzVorhanden(CNetzZeiger(fnetz)));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("istNetzVorhanden: Fehler beim Zugriff auf Tabelle ux_netze"), 300));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Schadennummern,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(SchadennummernOhneDatenbank, NichtGelockt)
{
    CStoerung st(0, 2);
    st.setze_iddatenbank(3);
    EXPECT_FALSE(CImport::stoerung_gelockt_in_db(st));
}

}  // namespace
