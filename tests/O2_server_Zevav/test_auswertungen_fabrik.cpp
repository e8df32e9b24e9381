// Evaluations on the server: the kinds, their kind fields and registered
// classes, and the protocol values.
#include "O2_server_Zevav/auswertungen_fabrik.h"
#include "O2_server_Zevav/cdatapump.h"
#include "zevav/evaluations/auswertung_fabrik.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

using Anfrage = o2_zevav::MAuswertungAnfrage;

// Kept outside the evaluation object, because a test has no access to the object itself and it may
// already be gone when the counts are read.
struct SZaehler {
    int erzeugt = 0;
    int gerechnet = 0;
    int geloescht = 0;
};

// Holds only a reference to the counts, so the SZaehler must outlive each object. The registered
// lambda refers to it in the same way.
class CTestRechnung : public CServerRechnung {
public:
    CTestRechnung(SZaehler& z, uint32_t id) : fz(z), fid(id) { ++fz.erzeugt; }
    ~CTestRechnung() override { ++fz.geloescht; }
    void auswerten() override { ++fz.gerechnet; }
    // Calling mutable_netz() is enough to select the kind field, even with nothing filled in;
    // has_netz() then answers true.
    void rpcSerialize(Anfrage& anfrage) const override
    {
        anfrage.set_class_id(fid);
        anfrage.mutable_netz();
    }

private:
    SZaehler& fz;
    uint32_t fid;
};

// The server's own classes per kind are asked only for ids that no
// evaluation class of the framework computes: the network statistics (id 0)
// is taken away for the time of a test.
class AuswertungenFabrik : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fetched before the class is taken out, since TearDown needs it to put the class back for
        // later tests.
        fnetz = gib_auswertungskonstruktor(0);
        entferne_auswertungsklasse(0);
    }
    void TearDown() override
    {
        // An empty function takes out whatever a test registered for id 0, including a lambda that
        // refers to a local of the finished test.
        CAuswertungenFabrik::registriere(0, {});
        if (fnetz) registriere_auswertungsklasse(0, fnetz);
    }
    FAuswertungKonstruktor fnetz;
    // A plain function pointer, so only lambdas without captures fit. With nullptr the request
    // keeps its id but has no kind field.
    static Anfrage anfrage(uint32_t id, void (*feld)(Anfrage&))
    {
        Anfrage a;
        a.set_class_id(id);
        if (feld) feld(a);
        return a;
    }
};

TEST_F(AuswertungenFabrik, UnbekannteArtFalschesFeldOderFehlendeKlasseWerdenAbgewiesen)
{
    CDataPump pumpe;
    o2_zevav::MAuswertungAntwort antwort;
    // An id the server does not compute, even with a kind field.
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage(3, [](Anfrage& a) { a.mutable_netz(); }), antwort));
    EXPECT_FALSE(CAuswertungenFabrik::registriere(3, [](const Anfrage&) { return nullptr; }));
    // Id 0 is computed, but not from a fault list's field; and no class yet.
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage(0, [](Anfrage& a) { a.mutable_stoeliste(); }), antwort));
    // The field now fits the id, so the missing class alone is the reason for the refusal.
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage(0, [](Anfrage& a) { a.mutable_netz(); }), antwort));
    // The same reply went through all three refused calls, so this shows that none of them filled
    // it.
    EXPECT_FALSE(antwort.has_anfrage());
}

TEST_F(AuswertungenFabrik, RegistrierteKlasseRechnetUndWirdFreigegeben)
{
    SZaehler z;
    ASSERT_TRUE(CAuswertungenFabrik::registriere(
        0, [&z](const Anfrage& a) { return std::make_unique<CTestRechnung>(z, a.class_id()); }));
    CDataPump pumpe;
    o2_zevav::MAuswertungAntwort antwort;
    // Without a kind field the request is refused although a class is registered, and before one
    // is constructed: erzeugt stays 0.
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage(0, nullptr), antwort));
    EXPECT_EQ(z.erzeugt, 0);
    ASSERT_TRUE(pumpe.erstelleAuswertung(anfrage(0, [](Anfrage& a) { a.mutable_netz(); }), antwort));
    EXPECT_EQ(z.erzeugt, 1);
    EXPECT_EQ(z.gerechnet, 1);
    // Counted while the pump is still alive: the evaluation is released by the end of the call,
    // not with the pump.
    EXPECT_EQ(z.geloescht, 1);
    EXPECT_TRUE(antwort.anfrage().has_netz());
}

TEST_F(AuswertungenFabrik, ArtfelderDerZehnArten)
{
    // Ids 3 and 99 stand for kinds without a field, one between the computed ids and one beyond
    // them; both give SPEZIELL_NOT_SET.
    const std::pair<uint32_t, Anfrage::SpeziellCase> faelle[] = {
        {0, Anfrage::kNetz},      {1, Anfrage::kStoeListe}, {2, Anfrage::kStoerungen}, {5, Anfrage::kFeort},
        {7, Anfrage::kDisqual},   {10, Anfrage::kErrlist},  {17, Anfrage::kFortliste}, {18, Anfrage::kVuliste},
        {21, Anfrage::kNerrlist}, {28, Anfrage::kVu1},      {3, Anfrage::SPEZIELL_NOT_SET},
        {99, Anfrage::SPEZIELL_NOT_SET},
    };
    for (const auto& [id, feld] : faelle) EXPECT_EQ(CAuswertungenFabrik::gib_artfeld(id), feld) << id;
}

TEST_F(AuswertungenFabrik, ProtokollwerteAlsProgrammwerte)
{
    o2_zevav::MVariant n;
    // Starts with a valid value, so that the failed conversion of an empty message can be seen to
    // clear it.
    QVariant w(42);
    EXPECT_FALSE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    EXPECT_FALSE(w.isValid());

    // A value is set here, but of a kind that is not converted: the answer is false, as for an
    // empty message.
    n.mutable_tsval()->set_seconds(1000);
    EXPECT_FALSE(CAuswertungenFabrik::mvariant_nach_variant(n, w));

    n.set_strval("Ä");
    ASSERT_TRUE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    EXPECT_EQ(w.toString(), QString::fromUtf8("Ä"));

    // The same message is used throughout, and the value set last is the one expected. The seconds
    // are left unset and count as 0, giving 23:05:00.
    auto* dt = n.mutable_datetimeval();
    dt->mutable_dateval()->set_year(2024);
    dt->mutable_dateval()->set_month(2);
    dt->mutable_dateval()->set_day(29);
    dt->mutable_time()->set_hour(23);
    dt->mutable_time()->set_min(5);
    ASSERT_TRUE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    EXPECT_EQ(w.toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 5, 0)));

    // Larger than the greatest 32-bit int, 2147483647; read as signed it would become -294967296,
    // so type and value are both checked.
    n.set_uintval(4000000000u);
    ASSERT_TRUE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    EXPECT_EQ(w.userType(), QMetaType::UInt);
    EXPECT_EQ(w.toUInt(), 4000000000u);

    n.set_intval(-7);
    ASSERT_TRUE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    EXPECT_EQ(w.toInt(), -7);

    n.set_boolval(true);
    ASSERT_TRUE(CAuswertungenFabrik::mvariant_nach_variant(n, w));
    // The type is checked because a number 1 would also convert to true.
    EXPECT_EQ(w.userType(), QMetaType::Bool);
}

}  // namespace
