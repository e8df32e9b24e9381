// The data pump's lookups over the faults and networks in memory (the hash
// indexes must answer what a scan in list order answers, also after the
// lists changed), the test session and hello.
#include "O2_server_Zevav/cdatapump.h"

#include "tests/zevav/db/strom_datenbanktest.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using orvesta::test::CStromServermodus;

CSchluessel schluessel(const char* nr, int sternpunkt = 2, uint32_t jahr = 2024)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString(nr);
    k.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.netzart = static_cast<ENetzart>(2);
    k.sternpunkt = static_cast<ESternpunkt>(sternpunkt);
    k.erdschluss = static_cast<EErdschlusserfassung>(1);
    return k;
}

class DataPumpSuche : public ::testing::Test {
protected:
    void SetUp() override { fmodus.emplace(frecht); }
    void TearDown() override { fmodus.reset(); }

    static CStoerung* stoerung(const CSchluessel& k, int id)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(k);
        st->setze_iddatenbank(id);
        gib_alle_stoerungen().push_back(st);
        return st;
    }
    static CNetzZeiger netz(const CSchluessel& k, int id)
    {
        auto n = CGGDatensaetze::neuesNetz(k);
        EXPECT_TRUE(n);
        if (n)
            n->fiddatenbank = id;
        return n;
    }

    int32_t frecht = 5;
    std::optional<CStromServermodus> fmodus;
    CDataPump fpumpe;
};

TEST_F(DataPumpSuche, StoerungNachIdErsteInListenfolgeNegativeNie)
{
    stoerung(schluessel("N1"), -1);
    CStoerung* erste = stoerung(schluessel("N1"), 7);
    stoerung(schluessel("N2"), 7);
    CStoerung* andere = stoerung(schluessel("N2"), 8);

    EXPECT_EQ(fpumpe.finde_stoerung(-1), nullptr);
    EXPECT_EQ(fpumpe.finde_stoerung(7), erste);
    EXPECT_EQ(fpumpe.finde_stoerung(8), andere);
    EXPECT_EQ(fpumpe.finde_stoerung(9), nullptr);

    // The list changes after the index was made: a removed fault is gone,
    // the next one with the id answers, an appended one is found.
    auto& liste = gib_alle_stoerungen();
    liste.erase(std::find(liste.begin(), liste.end(), erste));
    delete erste;
    ASSERT_NE(fpumpe.finde_stoerung(7), nullptr);
    EXPECT_EQ(fpumpe.finde_stoerung(7)->schluessel().netz_nr, CQString("N2"));
    CStoerung* neu = stoerung(schluessel("N3"), 9);
    EXPECT_EQ(fpumpe.finde_stoerung(9), neu);

    // An id given in place (a new fault stored) is reported to the pump.
    andere->setze_iddatenbank(11);
    fpumpe.melde_stoerung_geaendert(andere);
    EXPECT_EQ(fpumpe.finde_stoerung(11), andere);
    EXPECT_EQ(fpumpe.finde_stoerung(8), nullptr);
}

TEST_F(DataPumpSuche, AngehaengteUndAusgetauschteStoerungen)
{
    CStoerung* a = stoerung(schluessel("N1"), 1);
    CStoerung* b = stoerung(schluessel("N2"), 2);
    ASSERT_EQ(fpumpe.finde_stoerung(2), b);

    // Appended behind the indexed ones: found, an equal id later in the
    // list does not win, nor an equal key.
    CStoerung* c = stoerung(schluessel("N3"), 3);
    CStoerung* b2 = stoerung(schluessel("N2"), 2);
    EXPECT_EQ(fpumpe.finde_stoerung(3), c);
    EXPECT_EQ(fpumpe.finde_stoerung(2), b);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N2")), b);
    EXPECT_TRUE(fpumpe.hat_stoerung_mit_nummer(CQString()));

    // One taken out in the middle and one appended: the list keeps its
    // size, the positions moved.
    auto& liste = gib_alle_stoerungen();
    liste.erase(std::find(liste.begin(), liste.end(), b));
    delete b;
    CStoerung* d = stoerung(schluessel("N4"), 4);
    EXPECT_EQ(fpumpe.finde_stoerung(2), b2);
    EXPECT_EQ(fpumpe.finde_stoerung(4), d);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N2")), b2);
    EXPECT_EQ(fpumpe.finde_stoerung(1), a);
}

TEST_F(DataPumpSuche, StoerungNachSchluesselGanzGleichUndErste)
{
    CStoerung* a = stoerung(schluessel("N1", 2), 1);
    CStoerung* b = stoerung(schluessel("N1", 3), 2);
    stoerung(schluessel("N1", 3), 3);

    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N1", 2)), a);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N1", 3)), b);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N1", 4)), nullptr);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N9", 2)), nullptr);

    // A key changed in place and reported.
    a->setze_schluessel(schluessel("N5", 2));
    fpumpe.melde_stoerung_geaendert(a);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N5", 2)), a);
    EXPECT_EQ(fpumpe.finde_stoerung(schluessel("N1", 2)), nullptr);
}

TEST_F(DataPumpSuche, NetzLinearNimmtDasErsteMitJahrBetreiberNummerSpannung)
{
    const CNetzZeiger erstes = netz(schluessel("N1", 2), 10);
    ASSERT_TRUE(erstes);
    // Differing only in the star point, the second network is the first one
    // to the key index: it is in the list only.
    EXPECT_THROW(CGGDatensaetze::neuesNetz(schluessel("N1", 3)), CQFehler);
    auto zweites = std::make_shared<CGGDatensatz>();
    zweites->schluessel = schluessel("N1", 3);
    zweites->fiddatenbank = 11;
    gib_netzliste().push_back(zweites);

    // Equal in all fields to the second, but the first matches the looser
    // test earlier in the list.
    EXPECT_EQ(fpumpe.finde_netz_linear(schluessel("N1", 3)), erstes);
    // The key index holds the first for every key equal in year, operator,
    // number and voltage group.
    EXPECT_EQ(fpumpe.finde_netz(schluessel("N1", 3)), erstes);
    EXPECT_EQ(fpumpe.finde_netz(schluessel("N1", 5)), erstes);
    EXPECT_EQ(fpumpe.finde_netz_linear(schluessel("N1", 2, 2023)), nullptr);
    EXPECT_EQ(fpumpe.finde_netz(schluessel("N2")), nullptr);

    const CNetzZeiger spaeter = netz(schluessel("N2"), 12);
    EXPECT_EQ(fpumpe.finde_netz_linear(schluessel("N2")), spaeter);
    CGGDatensaetze::entferne_netz(erstes);
    EXPECT_EQ(fpumpe.finde_netz_linear(schluessel("N1", 2)), zweites);
    // Not in the key index: the linear lookup.
    EXPECT_EQ(fpumpe.finde_netz(schluessel("N1", 2)), zweites);
}

TEST_F(DataPumpSuche, NetzNachIdDasLetzteAuchMitSpaeterGesetzterId)
{
    const CNetzZeiger a = netz(schluessel("N1"), 20);
    const CNetzZeiger b = netz(schluessel("N2"), 20);
    const CNetzZeiger c = netz(schluessel("N3"), -1);
    EXPECT_EQ(fpumpe.finde_netz(20), b);
    EXPECT_EQ(fpumpe.finde_netz(21), nullptr);
    // A read gives the loaded network its id in place.
    c->fiddatenbank = 21;
    EXPECT_EQ(fpumpe.finde_netz(21), c);
    b->fiddatenbank = 22;
    EXPECT_EQ(fpumpe.finde_netz(20), a);
}

TEST(DataPump, TestsessionNurMitGesetzterId)
{
    CDataPump::setze_testsession_id(std::string());
    {
        CDataPump pumpe;
        pumpe.lege_testsession_an();
        EXPECT_TRUE(pumpe.fsessions.empty());
        EXPECT_EQ(pumpe.fuserman_db, nullptr);
        EXPECT_EQ(pumpe.freserviert, nullptr);
    }
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    CDataPump::setze_testsession_id(id);
    CDataPump pumpe;
    CSessionDaten alt(QStringLiteral("jemand"));
    alt.fanwender_id = 4;
    pumpe.fsessions[id] = alt;
    pumpe.lege_testsession_an();
    CDataPump::setze_testsession_id(std::string());
    ASSERT_EQ(pumpe.fsessions.size(), 1u);
    const CSessionDaten& s = pumpe.fsessions.at(id);
    EXPECT_EQ(s.fanwender, QStringLiteral("test_client"));
    EXPECT_EQ(s.fsession_id, QString::fromStdString(id));
    EXPECT_EQ(s.fanwender_id, -1);
}

TEST(DataPump, HelloMitUndOhneNamen)
{
    CDataPump pumpe;
    for (const char* name : {"", "Welt", "Grüße"}) {
        o2_test::HelloRequest anfrage;
        anfrage.set_name(name);
        o2_test::HelloReply antwort;
        EXPECT_TRUE(pumpe.hello(anfrage, antwort));
        EXPECT_EQ(antwort.message(), std::string("Hello ") + name);
    }
}

}  // namespace
