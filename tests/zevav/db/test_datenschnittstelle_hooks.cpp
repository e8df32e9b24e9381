// The fault questions of the evaluation data interface: the stored id with
// its lock state, and the on-demand read of the supply interruptions.

#include "zevav/db/datenschnittstelle_hooks.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"

#include <gtest/gtest.h>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Asks the data interface for the stored id of a fault and for its supply interruptions, using
// fresh CStoerung objects that carry only what the lookup needs. gib_Dbid answers with the id or a
// negative code that tells apart not found, locked, unreadable and no database. lese_vu_bei_bedarf
// reads only while the setting /Privat/Einlesen-VU is off. TearDown sets that setting back to
// true, because one test leaves it off.
class DatenschnittstelleHooks : public orvesta::test::CStoerungZugriffTest {
protected:
    DatenschnittstelleHooks() : CStoerungZugriffTest("orv_dshooks") {}
    void TearDown() override
    {
        setze_einstellung_wert("/Privat/Einlesen-VU", true);
        CStoerungZugriffTest::TearDown();
    }
};

TEST_P(DatenschnittstelleHooks, DbidNachIdSchluesselUndSperre)
{
    const auto n = netz("N1");
    const int id = stoerung(n, QStringLiteral("H1"))->gib_iddatenbank();
    vergiss_stoerungen();

    CStoerung weg(0, 2);
    weg.setze_schluessel(n->schluessel);
    weg.setze_o(CQString("H1"));
    // This id is not stored, while the key and "H1" would match the stored fault. The -1 shows
    // that they are not tried once an id is set.
    weg.setze_iddatenbank(id + 12);
    EXPECT_EQ(CImport::gib_Dbid(weg), -1) << "a record with an id: the lookup alone";

    CStoerung zwilling(0, 2);
    zwilling.setze_schluessel(n->schluessel);
    zwilling.setze_gg(n);
    zwilling.setze_o(CQString("H1"));
    EXPECT_EQ(CImport::gib_Dbid(zwilling), id);

    sperre_fuer(id, "bert");
    // The lock belongs to bert, but the message names the user held in the object passed in, here
    // carl.
    zwilling.setze_userletzteaenderung(CQString("carl"));
    CBVLogSammler log;
    EXPECT_EQ(CImport::gib_Dbid(zwilling), -3);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Die Störung wird bereits BEARBEITET von 'carl' !")));

    // Stored but not readable.
    sql(QStringLiteral("DROP TABLE ux_fehlerorte"));
    // The lock has to go first, otherwise -3 would be returned before the read that fails with -9.
    sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL"));
    CBVLogSammler log2;
    EXPECT_EQ(CImport::gib_Dbid(zwilling), -9);
    EXPECT_TRUE(log2.enthaelt(QStringLiteral("gib_Dbid::Fehler beim Lesen aus DB")));

    setze_mit_datenbank(false);
    EXPECT_EQ(CImport::gib_Dbid(zwilling), -2);
}

TEST_P(DatenschnittstelleHooks, VersorgungsunterbrechungenNurBeiBedarfUndEinmal)
{
    const auto n = netz("N1");
    const int id = stoerung(n, QStringLiteral("H2"), 3)->gib_iddatenbank();
    CStoerung st(0, 2);
    st.setze_iddatenbank(id);

    // With the setting on nothing is read, and the empty text means no error.
    setze_einstellung_wert("/Privat/Einlesen-VU", true);
    EXPECT_EQ(CImport::lese_vu_bei_bedarf(st), CQString());
    EXPECT_TRUE(st.gib_versorgungsstufen().empty());

    setze_einstellung_wert("/Privat/Einlesen-VU", false);
    EXPECT_EQ(CImport::lese_vu_bei_bedarf(st), CQString());
    EXPECT_EQ(st.gib_versorgungsstufen().size(), 3u);
    EXPECT_TRUE(st.ist_datengelesen());
    // The first read has marked the data as read, so a second call adds nothing: 3 entries, not 6.
    EXPECT_EQ(CImport::lese_vu_bei_bedarf(st), CQString());
    EXPECT_EQ(st.gib_versorgungsstufen().size(), 3u);

    // A failed read is handed on.
    CStoerung ohne_id(0, 2);
    EXPECT_FALSE(CImport::lese_vu_bei_bedarf(ohne_id).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DatenschnittstelleHooks,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
