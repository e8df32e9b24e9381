/*
 * Checks how a fault location is carried to and from its protocol buffer messages. The data
 * travels in two halves, one handled by the basis_ methods and one by the fehlerort_ methods, and
 * a complete location needs both. The location code is Latin-1 in the object but UTF-8 in the
 * message, and numbers that were never set are sent as ordinary values.
 */
#include "tests/zevav/model/nachricht_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

using nachricht_test::fuelle_alle;
using nachricht_test::leere_felder;
using nachricht_test::unterschiede;

namespace {

class FehlerortNachrichtTest : public stoerung_test::StoerungTest {};

}  // namespace

// Every field read into a location comes back in the same field.
TEST_F(FehlerortNachrichtTest, EveryFieldSurvivesInItsOwnField)
{
    o2_zevav::MFehlerort hin;
    int zaehler = 0;
    fuelle_alle(hin, zaehler);
    CStoerung st;
    CVDNFehlerort fe(&st);
    fe.basis_aus_message(hin.b());
    fe.fehlerort_aus_message(hin.fe());

    o2_zevav::MFehlerort zurueck;
    fe.basis_in_message(*zurueck.mutable_b());
    fe.fehlerort_in_message(*zurueck.mutable_fe());
    EXPECT_EQ(unterschiede(hin, zurueck), "");
    // The comparison alone would also pass for a field that is empty in both messages.
    EXPECT_TRUE(leere_felder(zurueck).empty());
    EXPECT_EQ(fe.gib_eigentuemer(), &st);
}

TEST_F(FehlerortNachrichtTest, RecordValuesArriveUnchanged)
{
    CVDNFehlerort fe(std::string("A1\xE4"));  // a Latin-1 code byte
    fe.setze_fe_st_edfs("");
    for (int slot = 1; slot <= 5; ++slot) fe.setze_schadenart_direkt(slot, 10 * slot);
    fe.setze_gemeinde(CQString("Müllheim"));
    fe.schaedennr() << "S-1" << "S-2";
    fe.setze_iddatenbank(-1);

    o2_zevav::MCFe_base b;
    o2_zevav::MCVDNFehlerort m;
    fe.basis_in_message(b);
    fe.fehlerort_in_message(m);
    EXPECT_EQ(b.ffe_st(), "A1\xC3\xA4");  // protocol strings are UTF-8
    EXPECT_EQ(b.ffe_st_edfs(), "");
    // t4 was never set; its not-set value goes out as a plain number and has to come back
    // unchanged below.
    EXPECT_EQ(m.ft4(), 99999999);
    EXPECT_EQ(m.fimpedanz(), 99999999.0);
    EXPECT_EQ(m.fiddatenbank(), -1);
    EXPECT_EQ(m.fschaden1(), 10);
    EXPECT_EQ(m.fschaden5(), 50);
    EXPECT_EQ(m.fgemeinde(), "Müllheim");
    // Has to stop the test on a mismatch, since index 1 is read next.
    ASSERT_EQ(m.fschaedennr_size(), 2);
    EXPECT_EQ(m.fschaedennr(1), "S-2");

    // The peer parses what was sent; a raw Latin-1 byte would make it refuse the message.
    o2_zevav::MCFe_base empfangen;
    ASSERT_TRUE(empfangen.ParseFromString(b.SerializeAsString()));
    CVDNFehlerort neu(static_cast<CSt_base*>(nullptr));
    neu.basis_aus_message(empfangen);
    neu.fehlerort_aus_message(m);
    EXPECT_EQ(neu.gib_fe_st(), "A1\xE4");
    EXPECT_EQ(neu.gib_t4(), 99999999);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(neu.gib_schadenart(slot), 10 * slot) << slot;
    EXPECT_EQ(neu.gib_gemeinde(), QString::fromUtf8("Müllheim"));
    EXPECT_EQ(neu.gib_schaedennr(), (QStringList{"S-1", "S-2"}));
}

TEST_F(FehlerortNachrichtTest, DamageNumbersAppendOnWriteAndReplaceOnRead)
{
    CVDNFehlerort fe(static_cast<CSt_base*>(nullptr));
    o2_zevav::MCVDNFehlerort m;
    m.add_fschaedennr("alt");
    fe.schaedennr() << "neu";
    // Writing adds to what the message already holds, so a reused message needs clearing first if
    // the old numbers are not wanted.
    fe.fehlerort_in_message(m);
    ASSERT_EQ(m.fschaedennr_size(), 2);
    EXPECT_EQ(m.fschaedennr(0), "alt");

    fe.schaedennr().clear();
    o2_zevav::MCVDNFehlerort ohne;
    fe.fehlerort_in_message(ohne);
    EXPECT_EQ(ohne.fschaedennr_size(), 0);

    fe.schaedennr() << "bleibt nicht";
    // The empty list in the message must wipe the entry, not leave it in place.
    fe.fehlerort_aus_message(ohne);
    EXPECT_TRUE(fe.gib_schaedennr().isEmpty());
}

// A message never filled reads as zeros, not as the not-set values.
TEST_F(FehlerortNachrichtTest, EmptyMessageReadsAsZeros)
{
    CVDNFehlerort fe(static_cast<CSt_base*>(nullptr));
    // Set beforehand, so that the false and the empty text further down prove that reading
    // overwrote them.
    fe.setze_strategie(true);
    fe.setze_ort(CQString("Ort"));
    fe.basis_aus_message(o2_zevav::MCFe_base());
    fe.fehlerort_aus_message(o2_zevav::MCVDNFehlerort());
    EXPECT_EQ(fe.gib_t4(), 0);
    EXPECT_EQ(fe.gib_ltg(), 0);
    EXPECT_EQ(fe.gib_ausdauer(), 0.0);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(fe.gib_schadenart(slot), 0);
    EXPECT_FALSE(fe.ist_strategie());
    EXPECT_TRUE(fe.gib_ort().isEmpty());
    EXPECT_TRUE(fe.gib_fe_st().empty());
}
