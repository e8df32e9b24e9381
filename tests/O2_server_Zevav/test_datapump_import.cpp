// The data pump's XML import operations on SQLite and MariaDB: records go
// to the database only, a fault in two steps, refusals as texts.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

class DataPumpImport : public orvesta::test::CDataPumpTest {
protected:
    DataPumpImport() : CDataPumpTest("orv_pumpe_imp") {}

    bool im_speicher(const CSchluessel& k)
    {
        o2_zevav::MNetzAnfrageSchluessel a;
        k.schreibe_in_nachricht(*a.mutable_schluessel());
        o2_zevav::MIstNetzVorhandenAntwort vor;
        EXPECT_TRUE(fpumpe.istNetzVorhanden(a, vor));
        return vor.vor();
    }
};

TEST_P(DataPumpImport, NetzNurInDieDatenbankNeuOderNachId)
{
    CGGDatensatz neu;
    neu.setze_schluessel(schluessel("X1"));
    neu.fbeschr = CQString("importiert");
    o2_zevav::MImportXMLNetzAnfrage anfrage;
    setze_netz(*anfrage.mutable_netz(), neu);
    o2_zevav::MImportXMLNetzAntwort antwort;
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.has_errmsg()) << antwort.errmsg();
    EXPECT_FALSE(im_speicher(neu.schluessel));

    o2_zevav::MNetzAnfrageSchluessel frage;
    neu.schluessel.schreibe_in_nachricht(*frage.mutable_schluessel());
    o2_zevav::MNetzAntwort gelesen;
    ASSERT_TRUE(fpumpe.gibNetzViaSchluessel(frage, gelesen));
    EXPECT_TRUE(im_speicher(neu.schluessel));
    const int id = gelesen.b().fiddatenbank();
    ASSERT_GT(id, 0);
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("importiert"));
    // Imported with unlock off: the row stays locked for the session.
    EXPECT_EQ(netzwert(id, "namelock"), QStringLiteral("anna"));

    // The same network again with its id: its row is updated, no new one.
    neu.fiddatenbank = id;
    neu.fbeschr = CQString("zweiter Import");
    setze_netz(*anfrage.mutable_netz(), neu);
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.has_errmsg()) << antwort.errmsg();
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("zweiter Import"));
    o2_zevav::MGibNetzAnfrage nr;
    neu.schluessel.schreibe_in_nachricht(*nr.mutable_schluessel());
    o2_zevav::MGibNetzAntwort nr_antwort;
    ASSERT_TRUE(fpumpe.gibNetzID(nr, nr_antwort));
    EXPECT_EQ(nr_antwort.netzid(), id);

    // Held by another user: refused with the text.
    sql(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netzid=%1").arg(id));
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.errmsg().empty());
}

TEST_P(DataPumpImport, StoerungInZweiSchrittenErstNachDemLesenImSpeicher)
{
    const auto n = netz("N1");
    CStoerung st(0, 2);
    st.setze_schluessel(n->schluessel);
    st.setze_o(CQString("IMP1"));
    st.setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    const size_t vorher = anzahl_stoerungen();

    o2_zevav::MImportXMLInitStoerAnfrage erster;
    setze_stoerung(*erster.mutable_stoer(), st);
    o2_zevav::MImportXMLInitStoerAntwort erste_antwort;
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, erste_antwort));
    ASSERT_FALSE(erste_antwort.has_errmsg()) << erste_antwort.errmsg();
    const int id = erste_antwort.dbid();
    ASSERT_GT(id, 0);
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    EXPECT_EQ(anzahl_im_speicher(id), 0);

    st.setze_o(CQString("IMP1-voll"));
    o2_zevav::MImportXMLStoerAnfrage zweiter;
    zweiter.set_dbid(id);
    setze_stoerung(*zweiter.mutable_stoer(), st);
    basis_in_message(*n, *zweiter.mutable_ggb());
    o2_zevav::MImportXMLStoerAntwort zweite_antwort;
    ASSERT_TRUE(fpumpe.importXMLStoer(zweiter, zweite_antwort));
    EXPECT_FALSE(zweite_antwort.has_errmsg()) << zweite_antwort.errmsg();
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("IMP1-voll"));
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);

    o2_zevav::CStoerungAnfrage frage;
    frage.set_stid(id);
    o2_zevav::CStoerungAntwort gefunden;
    EXPECT_FALSE(fpumpe.stoerung(frage, gefunden));
    o2_zevav::MLeseEineStoerungAnfrage lies;
    lies.set_dbid(id);
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_TRUE(fpumpe.LeseEineStoerung(lies, gelesen));
    ASSERT_TRUE(fpumpe.stoerung(frage, gefunden));
    EXPECT_EQ(gefunden.nummer(), "IMP1-voll");
}

TEST_P(DataPumpImport, AbgelehnteSchritteAlsText)
{
    const auto n = netz("N1");
    CStoerung st(0, 2);
    CSchluessel ohne_netz = n->schluessel;
    ohne_netz.netz_nr = CQString("N88");
    st.setze_schluessel(ohne_netz);
    st.setze_o(CQString("IMP2"));
    o2_zevav::MImportXMLInitStoerAnfrage erster;
    setze_stoerung(*erster.mutable_stoer(), st);
    erster.mutable_stoer()->mutable_b()->set_netzid(-1);
    const size_t vorher = anzahl_stoerungen();
    o2_zevav::MImportXMLInitStoerAntwort antwort;
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, antwort));
    EXPECT_EQ(antwort.dbid(), -1);
    EXPECT_FALSE(antwort.errmsg().empty());
    EXPECT_EQ(anzahl_stoerungen(), vorher);

    // The second step on a row another user holds: refused, row unchanged.
    CStoerung* gespeichert = stoerung(n, QStringLiteral("IMP3"));
    const int id = gespeichert->gib_iddatenbank();
    sperre_fuer(id, "bert");
    st.setze_schluessel(n->schluessel);
    st.setze_o(CQString("IMP3-neu"));
    o2_zevav::MImportXMLStoerAnfrage zweiter;
    zweiter.set_dbid(id);
    setze_stoerung(*zweiter.mutable_stoer(), st);
    basis_in_message(*n, *zweiter.mutable_ggb());
    o2_zevav::MImportXMLStoerAntwort zweite;
    ASSERT_TRUE(fpumpe.importXMLStoer(zweiter, zweite));
    EXPECT_FALSE(zweite.errmsg().empty());
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("IMP3"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
