// Framework evaluations on the server: the request builds the evaluation of
// its class id, which is computed with werte_aus(false) for the calling
// session and written back; the kind makers keep working beside them; the
// evaluation sees the session's read rights on networks from the rights
// table.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include "O2_server_Zevav/auswertungen_fabrik.h"
#include "O2_server_Zevav/cdatapump.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungen.h"
#include "users/rechte/caclright.h"
#include "zevav/evaluations/auswertung_fabrik.h"

#include <gtest/gtest.h>

#include <vector>

using orvesta::test::CZevavTestDatenbank;

namespace {

// The class id that the tests register and request. Registration is process-wide, so the id must
// be taken back after each test.
constexpr uint32_t kKlasse = 4650;

// The pump builds and computes the evaluation itself and hands out only a reply. What maker and
// evaluation saw on the way is therefore noted here, where the test can read it.
struct SLauf {
    int erzeugt = 0;
    int gerechnet = 0;
    // Starts as true so that the false expected later can only have been passed in by the server.
    bool interaktiv = true;
    QString name_vom_client;
    SAuswertungsSitzung sitzung_beim_erzeugen;
    QString anwender_im_lauf;
    std::vector<int32_t> netze;  // asked during the run
    // One answer per entry of netze, in the same order. A run appends to the list, so it must be
    // emptied before a second run.
    std::vector<bool> lesbar;
};

// One record for the whole process. SetUp overwrites it with a fresh one, or the counters would
// run on from test to test.
SLauf& lauf()
{
    static SLauf l;
    return l;
}

// Stands on both sides of the exchange: as the client's object it is written into a request and
// filled from a reply, and as the server's object it is computed in between.
class CRechteAuswertung : public CBasisAuswertungen {
public:
    CRechteAuswertung() : CBasisAuswertungen(nullptr, CQString()) { aktuelle_auswertung = static_cast<int>(kKlasse); }
    bool werte_aus(bool interaktiv) override
    {
        SLauf& l = lauf();
        ++l.gerechnet;
        l.interaktiv = interaktiv;
        l.name_vom_client = sauswertungsname;
        // The session is not handed to the evaluation but asked for during the run. Without one
        // the run fails, so a missing session shows up as a failed request.
        const SAuswertungsSitzung* s = CAuswertungsfabrik::gib_laufende_sitzung();
        if (s == nullptr) return false;
        l.anwender_im_lauf = s->anwender;
        for (int32_t netz : l.netze) l.lesbar.push_back(s->darf_netz_lesen(netz));
        // The result the client reads back.
        name_vector = {CQString("Netz")};
        type_vector = {10};
        // One column and two rows, together with the name and the text, are what the client must
        // find again after the way back.
        num_of_colums = 1;
        num_of_rows = 2;
        fehlertext = CQString("gerechnet");
        return true;
    }
};

// The maker only counts and keeps a copy of the session it is given. Evaluation and maker thus
// learn of the session by separate ways, and the tests check both.
void registriere_rechteauswertung()
{
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung& sitzung) {
        ++lauf().erzeugt;
        lauf().sitzung_beim_erzeugen = sitzung;
        return std::unique_ptr<CBasisAuswertungen>(new CRechteAuswertung);
    });
}

// Makes the request as a client would, by serializing an evaluation object. The class id is set on
// the message as well, because the server picks the maker by it.
o2_zevav::MAuswertungAnfrage anfrage_von_client(uint32_t klasse)
{
    CRechteAuswertung client;
    client.aktuelle_auswertung = static_cast<int>(klasse);
    client.sauswertungsname = CQString("vom Client");
    o2_zevav::MAuswertungAnfrage a;
    a.set_class_id(klasse);
    client.rpcSerialize(&a);
    return a;
}

class FrameworkAuswertungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record is emptied before the maker is registered, so counts start at 0.
        lauf() = SLauf();
        registriere_rechteauswertung();
    }
    void TearDown() override
    {
        // Registering an empty maker takes the class out again. Class 0 is cleared in both
        // factories because one test enters makers in each.
        CAuswertungsfabrik::registriere(kKlasse, {});
        CAuswertungsfabrik::registriere(0, {});
        CAuswertungenFabrik::registriere(0, {});
    }
    // The pump with a current session of user "anna".
    void mit_sitzung(CDataPump& pumpe)
    {
        CSessionDaten s(QStringLiteral("anna"));
        s.fanwender = QStringLiteral("anna");
        s.fanwender_id = 12;
        s.fgruppen_id = 3;
        // A current session needs both steps: the entry in the table of sessions and its key as
        // the current one.
        pumpe.fsessions["s1"] = s;
        pumpe.fsession_id = "s1";
    }
};

TEST_F(FrameworkAuswertungen, AnfrageRechnenUndZurueckschreiben)
{
    CDataPump pumpe;
    mit_sitzung(pumpe);
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(pumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
    EXPECT_EQ(lauf().erzeugt, 1);
    EXPECT_EQ(lauf().gerechnet, 1);
    EXPECT_FALSE(lauf().interaktiv);
    EXPECT_EQ(lauf().name_vom_client, QStringLiteral("vom Client"));
    EXPECT_EQ(lauf().sitzung_beim_erzeugen.anwender, QStringLiteral("anna"));
    EXPECT_EQ(lauf().sitzung_beim_erzeugen.anwender_id, 12);
    EXPECT_EQ(lauf().sitzung_beim_erzeugen.gruppen_id, 3);
    EXPECT_EQ(lauf().anwender_im_lauf, QStringLiteral("anna"));
    // The session is available during the run only; once the call has returned, it must be gone.
    EXPECT_EQ(CAuswertungsfabrik::gib_laufende_sitzung(), nullptr);

    // The client reads the computed object back.
    EXPECT_EQ(antwort.anfrage().class_id(), kKlasse);
    // A fresh object with nothing in it, so all that it shows afterwards has come from the reply.
    CRechteAuswertung client;
    client.rpcDeserialize(antwort);
    EXPECT_EQ(QString(client.fehlertext), QStringLiteral("gerechnet"));
    EXPECT_EQ(client.gib_anzahl_zeilen(), 2);
    EXPECT_EQ(QString(client.gib_spaltenname(0)), QStringLiteral("Netz"));
    EXPECT_EQ(QString(client.sauswertungsname), QStringLiteral("vom Client"));
    // Written once: the lists are not doubled.
    EXPECT_EQ(antwort.anfrage().basis().name_vector_size(), 1);
}

TEST_F(FrameworkAuswertungen, OhneSitzungOderOhneMakerKeinErgebnis)
{
    CDataPump pumpe;
    o2_zevav::MAuswertungAntwort antwort;
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
    // Without a session the request ends before the maker is asked. The session is then added, so
    // that the next refusal has the missing maker as its cause.
    EXPECT_EQ(lauf().erzeugt, 0);

    mit_sitzung(pumpe);
    CAuswertungsfabrik::registriere(kKlasse, {});
    EXPECT_FALSE(CAuswertungsfabrik::kennt(kKlasse));
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
    EXPECT_FALSE(antwort.has_anfrage());

    // A maker that gives no object.
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung&) { return nullptr; });
    // A maker that returns null counts as a failure and must not be followed by a run on the empty
    // pointer.
    EXPECT_FALSE(pumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
}

// A calculation of the older kind that computes nothing. Its mark is the netz field it writes into
// the reply, which tells the test who has answered.
class CArtRechnung : public CServerRechnung {
public:
    void auswerten() override {}
    void rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const override
    {
        anfrage.set_class_id(0);
        anfrage.mutable_netz();
    }
};

TEST_F(FrameworkAuswertungen, ArtMakerBleibenNebenDenFrameworkMakern)
{
    ASSERT_TRUE(CAuswertungenFabrik::registriere(
        0, [](const o2_zevav::MAuswertungAnfrage&) { return std::make_unique<CArtRechnung>(); }));
    CDataPump pumpe;
    mit_sitzung(pumpe);
    o2_zevav::MAuswertungAnfrage art;
    art.set_class_id(0);
    // Class 0 is accepted only with this field, even when it is empty.
    art.mutable_netz();
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(pumpe.erstelleAuswertung(art, antwort));
    EXPECT_TRUE(antwort.anfrage().has_netz());
    EXPECT_EQ(lauf().erzeugt, 0);

    // A framework maker of the same id takes the request.
    CAuswertungsfabrik::registriere(0, [](const SAuswertungsSitzung&) {
        ++lauf().erzeugt;
        return std::unique_ptr<CBasisAuswertungen>(new CRechteAuswertung);
    });
    o2_zevav::MAuswertungAntwort zweite;
    // The request is unchanged and the kind maker still registered, so the new maker must win. The
    // reply then has the base data of the evaluation and no netz field, although the request had
    // one.
    ASSERT_TRUE(pumpe.erstelleAuswertung(art, zweite));
    EXPECT_EQ(lauf().erzeugt, 1);
    EXPECT_FALSE(zweite.anfrage().has_netz());
    EXPECT_EQ(zweite.anfrage().basis().fehlertext(), "gerechnet");
}

// The kind field must be the class's own: one of the server's kinds with
// another kind's field, or a class without a kind message sent with one,
// is refused before anything is built.
TEST_F(FrameworkAuswertungen, ArtfeldMussZurKlassePassen)
{
    // Class 3 may already have a constructor. It is kept here because the loop below replaces it
    // for the whole process, and it is put back at the end.
    const FAuswertungKonstruktor stoe2 = gib_auswertungskonstruktor(3);
    for (uint32_t klasse : {0u, 3u}) {
        CAuswertungsfabrik::registriere(klasse, [](const SAuswertungsSitzung&) {
            ++lauf().erzeugt;
            return std::unique_ptr<CBasisAuswertungen>(new CRechteAuswertung);
        });
    }
    CDataPump pumpe;
    mit_sitzung(pumpe);
    // Class 0 needs exactly the netz field, so another field or none is refused. Class 3 is the
    // reverse: it is computed without a kind field and refused with one.
    const struct {
        uint32_t klasse;
        void (*feld)(o2_zevav::MAuswertungAnfrage&);
        bool gerechnet;
    } faelle[] = {
        {0, [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_stoeliste(); }, false},
        {0, [](o2_zevav::MAuswertungAnfrage&) {}, false},
        {3, [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_netz(); }, false},
        {0, [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_netz(); }, true},
        {3, [](o2_zevav::MAuswertungAnfrage&) {}, true},
    };
    int erwartet = 0;
    int fall = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(fall++);
        o2_zevav::MAuswertungAnfrage anfrage = anfrage_von_client(f.klasse);
        f.feld(anfrage);
        o2_zevav::MAuswertungAntwort antwort;
        EXPECT_EQ(pumpe.erstelleAuswertung(anfrage, antwort), f.gerechnet);
        EXPECT_EQ(antwort.has_anfrage(), f.gerechnet);
        erwartet += f.gerechnet ? 1 : 0;
        // The counter proves that a refusal comes before the maker: over the five cases it stands
        // at 0, 0, 0, 1 and 2.
        EXPECT_EQ(lauf().erzeugt, erwartet);
    }
    // The test's maker is removed first, so class 3 is left empty if it had no constructor before.
    CAuswertungsfabrik::registriere(3, {});
    if (stoe2) registriere_auswertungsklasse(3, stoe2);
}

// The read right of the session's group 3 on two networks, from the rights
// table of the user administration.
class FrameworkAuswertungRechte : public orvesta::test::CDataPumpTest {
protected:
    FrameworkAuswertungRechte() : CDataPumpTest("orv_aw_recht") {}
    void SetUp() override
    {
        CDataPumpTest::SetUp();
        // Returning from the base's SetUp does not end this one. If the base has skipped or
        // failed, the second database must not be set up.
        if (IsSkipped() || HasFatalFailure()) return;
        fbv = std::make_unique<orvesta::test::CBVTestDatenbank>();
        ASSERT_TRUE(fbv->ist_bereit()) << fbv->gib_fehler().toStdString();
        lauf() = SLauf();
        registriere_rechteauswertung();
    }
    void TearDown() override
    {
        CAuswertungsfabrik::registriere(kKlasse, {});
        // The source of the session rights is process-wide and is taken away before the databases
        // are closed. This also works after a SetUp that ended early, since resetting an empty
        // pointer does nothing.
        setze_sitzungsrechte_quelle(nullptr);
        fbv.reset();
        CDataPumpTest::TearDown();
    }
    std::unique_ptr<orvesta::test::CBVTestDatenbank> fbv;
};

TEST_P(FrameworkAuswertungRechte, DieAuswertungSiehtNurLesbareNetze)
{
    const auto n1 = netz("N1");
    const auto n2 = netz("N2");
    // The rows of group 3 are removed first, so the single right inserted for N1 is the only one
    // the group has.
    ASSERT_TRUE(fbv->sql(QStringLiteral("DELETE FROM ux_rechte WHERE gruppen_id=3")));
    ASSERT_TRUE(fbv->sql(QStringLiteral("INSERT INTO ux_rechte (gruppen_id, netz_id, typ, recht) "
                                        "VALUES (3, %1, 0, 'R')")
                             .arg(n1->fiddatenbank)));
    // The general right is none, so being allowed to read a network can only come from the table.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{3, ACL_KEIN}; });
    CSessionDaten s(QStringLiteral("anna"));
    s.fgruppen_id = 3;
    fpumpe.fsessions["s1"] = s;
    fpumpe.fsession_id = "s1";

    lauf().netze = {n1->fiddatenbank, n2->fiddatenbank};
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(fpumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
    EXPECT_EQ(lauf().lesbar, (std::vector<bool>{true, false}));

    // A right taken away counts at the next run.
    ASSERT_TRUE(fbv->sql(QStringLiteral("DELETE FROM ux_rechte WHERE gruppen_id=3")));
    // Without this the second run would append to the first and leave four entries. The networks
    // to ask for stay as they are.
    lauf().lesbar.clear();
    ASSERT_TRUE(fpumpe.erstelleAuswertung(anfrage_von_client(kKlasse), antwort));
    EXPECT_EQ(lauf().lesbar, (std::vector<bool>{false, false}));
}

// Only the tests with the rights table run per database kind; those of the plain fixture above
// need no parameter and run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, FrameworkAuswertungRechte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
