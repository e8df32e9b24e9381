// The data pump's catalogue queries (from the networks in memory and from
// the network table), the session's network filter and the login queries
// on a user table, SQL paths on SQLite and MariaDB.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/netzfilter_testhilfen.h"
#include "users/anmeldung/serverdienst.h"
#include "zevav/db/netzfilter.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Each key made here has the same netzart and erdschluss, so two keys can differ in year,
// operator, number and voltage group alone.
CSchluessel schluessel_von(uint32_t jahr, const char* evu, const char* nr, int spgruppe)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString(evu);
    k.netz_nr = CQString(nr);
    k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    k.netzart = static_cast<ENetzart>(2);
    k.erdschluss = static_cast<EErdschlusserfassung>(1);
    return k;
}

template <class Feld>
std::vector<int> liste(const Feld& feld)
{
    return std::vector<int>(feld.begin(), feld.end());
}

class DataPumpKataloge : public ::testing::Test {
protected:
    void SetUp() override { fmodus.emplace(frecht); }
    void TearDown() override
    {
        // The region texts are reached through a static call and outlive the fixture, so an entry
        // a test adds is taken out before the next test counts the operator map.
        CNetzBetreiberData::regionstexte().clear();
        fmodus.reset();
    }
    static void netz(uint32_t jahr, const char* evu, const char* nr, int spgruppe)
    {
        // A failed ASSERT leaves this helper and not the calling test, which goes on with the
        // failure recorded. A null result counts as failure.
        ASSERT_TRUE(CGGDatensaetze::neuesNetz(schluessel_von(jahr, evu, nr, spgruppe)));
    }
    // Asks for the voltage groups of one year and one evaluation kind. Year 0 covers all loaded
    // years. The call's result is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::vector<int> gruppen(int jahr, int auswertung)
    {
        o2_zevav::MSpannungsgruppenAnfrage a;
        a.set_auswertejahr(jahr);
        a.set_aktuelle_auswertung(auswertung);
        o2_zevav::MSpannungsgruppenAntwort r;
        EXPECT_TRUE(fpumpe.holeSpannungsgruppen(a, r));
        return liste(r.spannungsgruppen());
    }

    int32_t frecht = 5;
    std::optional<orvesta::test::CStromServermodus> fmodus;
    CDataPump fpumpe;
};

TEST_F(DataPumpKataloge, JahreUndBetreiberDerGeladenenNetze)
{
    // Year 2024 and operator 10042 occur twice and 2022 is added second: the answer {2022, 2024}
    // thus shows that years are sorted and listed once.
    netz(2024, "10042", "N1", 2);
    netz(2022, "20077", "N2", 2);
    netz(2024, "10042", "N3", 0);
    CNetzBetreiberData::regionstexte()[CQString("w")] = CQString("Region West");

    o2_zevav::MAuswertungsjahreAntwort jahre;
    ASSERT_TRUE(fpumpe.holeAuswertungsJahre({}, jahre));
    EXPECT_EQ(liste(jahre.jahre()), (std::vector<int>{2022, 2024}));

    o2_zevav::MEvuMapAnfrage anfrage;
    o2_zevav::MEvuMapAntwort alle;
    ASSERT_TRUE(fpumpe.holeEvuMap(anfrage, alle));
    // Two operators and one region text make three entries; the second network of 10042 adds none.
    // The region stands under its text, not under its key "w".
    EXPECT_EQ(alle.evu_map().size(), 3u);
    EXPECT_TRUE(alle.evu_map().count("10042"));
    EXPECT_TRUE(alle.evu_map().count("20077"));
    ASSERT_TRUE(alle.evu_map().count("Region West"));
    EXPECT_EQ(alle.evu_map().at("Region West"), "Region West");

    anfrage.set_auswertejahr(2022);
    o2_zevav::MEvuMapAntwort eins;
    ASSERT_TRUE(fpumpe.holeEvuMap(anfrage, eins));
    EXPECT_TRUE(eins.evu_map().count("20077"));
    EXPECT_FALSE(eins.evu_map().count("10042"));
}

TEST_F(DataPumpKataloge, SpannungsgruppenNachAuswertungUndJahr)
{
    netz(2024, "10042", "MS", 2);  // medium voltage
    netz(2005, "10042", "HS", 4);  // 60 kV before 2006: high voltage
    netz(2024, "10042", "HOE", 6); // 220 kV
    for (int art : {24, 37, 47, 48, 49})
        EXPECT_EQ(gruppen(2024, art), (std::vector<int>{10, 11})) << art;
    // Without a year the 2005 network counts too. It brings 4 and 12, the two values missing in
    // the next answer for 2024.
    EXPECT_EQ(gruppen(0, 0), (std::vector<int>{2, 4, 6, 11, 12, 13, 20}));
    EXPECT_EQ(gruppen(2024, 0), (std::vector<int>{2, 6, 11, 13, 20}));
    EXPECT_EQ(gruppen(0, 22), (std::vector<int>{2, 11, 20}));
    // Kind 27 leaves out high and extra-high voltage and 20.
    EXPECT_EQ(gruppen(0, 27), (std::vector<int>{2, 11}));
    // The one network of 2005 has 60 kV, so kind 27 leaves nothing over. An empty list is still a
    // successful call, which gruppen checks.
    EXPECT_EQ(gruppen(2005, 27), (std::vector<int>{}));
}

class DataPumpNetzlisten : public orvesta::test::CDataPumpTest {
protected:
    DataPumpNetzlisten() : CDataPumpTest("orv_pumpe_listen") {}
};

TEST_P(DataPumpNetzlisten, NetzUndJahrlisteDerNetztabelle)
{
    const int a = netz("N1")->fiddatenbank;
    auto alt = CGGDatensaetze::neuesNetz(schluessel_von(2021, "10042", "N2", 2));
    ASSERT_EQ(CImport::schreibeNeuesNetz(alt, false), CQString());
    const int b = alt->fiddatenbank;

    o2_zevav::MGibNetzListeAnfrage anfrage;
    anfrage.set_alle(true);
    o2_zevav::MGibNetzListeAntwort alle;
    ASSERT_TRUE(fpumpe.gib_netz_liste(anfrage, alle));
    EXPECT_EQ(liste(alle.netzids().il()), (std::vector<int>{a, b}));
    EXPECT_EQ(alle.netzliste().sl_size(), 2);
    EXPECT_FALSE(alle.has_errmsg());

    // alle is still set in this request; the year narrows the list all the same, so N2 alone is
    // left.
    anfrage.set_jahr("2021");
    o2_zevav::MGibNetzListeAntwort jahr;
    ASSERT_TRUE(fpumpe.gib_netz_liste(anfrage, jahr));
    EXPECT_EQ(liste(jahr.netzids().il()), (std::vector<int>{b}));
    ASSERT_EQ(jahr.netzliste().sl_size(), 1);
    EXPECT_EQ(zerlege_netzlisten_zeile(CQString(QString::fromStdString(jahr.netzliste().sl(0)))).netz_nr,
              CQString("N2"));

    // Only the asked ids.
    o2_zevav::MGibNetzListeAnfrage einzeln;
    einzeln.add_netzids(a);
    o2_zevav::MGibNetzListeAntwort nur_a;
    ASSERT_TRUE(fpumpe.gib_netz_liste(einzeln, nur_a));
    EXPECT_EQ(liste(nur_a.netzids().il()), (std::vector<int>{a}));
    ASSERT_EQ(nur_a.netzliste().sl_size(), 1);

    o2_zevav::MGibJahrListeAntwort jahre;
    ASSERT_TRUE(fpumpe.gib_jahr_liste({}, jahre));
    ASSERT_EQ(jahre.netzliste().sl_size(), 2);
    // The years are texts here, not numbers as in holeAuswertungsJahre, and stand in ascending
    // order though the 2024 network was stored first.
    EXPECT_EQ(jahre.netzliste().sl(0), "2021");
    EXPECT_EQ(jahre.netzliste().sl(1), "2024");
}

TEST_P(DataPumpNetzlisten, NetzfilterDerSitzungAlsKopie)
{
    const int a = netz("N1")->fiddatenbank;
    const std::string sid = "0123456789abcdef0123456789abcdef";
    fpumpe.fsessions[sid] = CSessionDaten(QStringLiteral("anna"));
    fpumpe.fsession_id = sid;
    orvesta::test::setze_filter({true, 1, QString::number(a).toUtf8().constData(), ""});

    o2_zevav::MNetzFilterAnfrage an;
    an.set_aktiv(true);
    o2_zevav::MNetzFilterAntwort antwort;
    ASSERT_TRUE(fpumpe.netzfilter_aktiv(an, antwort));
    const CSessionDaten& s = fpumpe.fsessions.at(sid);
    EXPECT_TRUE(s.kb_filter_aktiv());
    EXPECT_EQ(s.gib_kb_auswahl(), CKbAuswahl({QVariant(a)}));

    // A later change of the settings does not reach the session's copy.
    orvesta::test::setze_filter({true, 1, "999;", ""});
    // Without this call an unchanged selection could merely mean that the new setting had not been
    // taken up yet.
    make_netzid_list();
    EXPECT_EQ(s.gib_kb_auswahl(), CKbAuswahl({QVariant(a)}));

    // aktiv is left unset and reads as false, so this request switches the filter off. The stored
    // selection has to go with the flag.
    o2_zevav::MNetzFilterAnfrage aus;
    ASSERT_TRUE(fpumpe.netzfilter_aktiv(aus, antwort));
    EXPECT_FALSE(s.kb_filter_aktiv());
    EXPECT_TRUE(s.gib_kb_auswahl().isEmpty());
    orvesta::test::setze_filter({false, 0, "", ""});

    // Without a session of the call nothing changes and the answer is yes.
    fpumpe.fsession_id = "unbekannt";
    // The request still asks for activation. The session of before is off at this point, so a
    // change to it by mistake would show.
    EXPECT_TRUE(fpumpe.netzfilter_aktiv(an, antwort));
    EXPECT_FALSE(s.kb_filter_aktiv());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpNetzlisten,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// ---- login queries on a user table

class DataPumpAnmeldung : public ::testing::TestWithParam<orvesta::test::CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb.emplace(GetParam());
        // SQLite must be there, so its absence is a failure; a missing MariaDB server skips the
        // test. Both macros leave SetUp, and GoogleTest then runs TearDown without the test body.
        if (!fdb->ist_bereit()) {
            if (GetParam() == orvesta::test::CBVTestDatenbank::MariaDB)
                GTEST_SKIP() << fdb->gib_fehler().toStdString();
            FAIL() << fdb->gib_fehler().toStdString();
        }
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_gruppen (id, grpname) VALUES (7, 'Netz')")));
        // The doubled quote is SQL for one apostrophe: the name is o'brien. The second half of the
        // stored password is the word the password test searches for in the answers.
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_anwender (id, username, recht, gruppen_id, kennwort, zevav) "
                                            "VALUES (3, 'o''brien', 'W', 7, 'pbkdf2$gespeichert', '1')")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_anwender (id, username, recht, gruppen_id, zevav) "
                                            "VALUES (4, 'ohne', 'L', 7, '1')")));
    }
    void TearDown() override
    {
        // Still -1 when SetUp stopped before saving the mode; then there is nothing to put back.
        if (fmodus >= 0)
            CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        fdb.reset();
    }
    static o2_login::MInitAnfrage nutzer(const char* name)
    {
        o2_login::MInitAnfrage a;
        a.set_user(name);
        return a;
    }

    std::optional<orvesta::test::CBVTestDatenbank> fdb;
    orvesta::test::CBoxSchliesser fboxen;
    int fmodus = -1;
    CDataPump fpumpe;
};

TEST_P(DataPumpAnmeldung, InitUndAnwenderNachNamen)
{
    o2_login::MInitAnwort bekannt;
    ASSERT_TRUE(fpumpe.gibInit(nutzer("o'brien"), bekannt));
    EXPECT_EQ(bekannt.user(), "o'brien");
    EXPECT_EQ(bekannt.user_id(), 3);
    EXPECT_EQ(bekannt.gruppenid(), 7);
    EXPECT_TRUE(bekannt.errmsg().empty());

    // A name that only matches as a pattern or as SQL text is nobody.
    for (const char* name : {"unbekannt", "o%", "x' OR '1'='1"}) {
        // As a LIKE pattern o% would find o'brien, and the third name pasted into a query would
        // make its condition true for each row. An unknown name is no failed call: it returns
        // true, the name as asked and -1 for both ids.
        o2_login::MInitAnwort antwort;
        ASSERT_TRUE(fpumpe.gibInit(nutzer(name), antwort));
        EXPECT_EQ(antwort.user(), name);
        EXPECT_EQ(antwort.user_id(), -1) << name;
        EXPECT_EQ(antwort.gruppenid(), -1) << name;
        o2_login::MIstAnwenderAntwort ist;
        ASSERT_TRUE(fpumpe.gibIstAnwender(nutzer(name), ist));
        EXPECT_FALSE(ist.ist_anw()) << name;
    }
    o2_login::MIstAnwenderAntwort ist;
    ASSERT_TRUE(fpumpe.gibIstAnwender(nutzer("o'brien"), ist));
    EXPECT_TRUE(ist.ist_anw());

    o2_login::MAnwListeAntwort alle;
    ASSERT_TRUE(fpumpe.gibAnwenderListe({}, alle));
    EXPECT_EQ(std::vector<std::string>(alle.anw_liste().begin(), alle.anw_liste().end()),
              (std::vector<std::string>{"o'brien", "ohne"}));
}

TEST_P(DataPumpAnmeldung, KennwortAnfrageGibtKeinKennwort)
{
    // An unknown user and a user without a password get the same empty answer, so the answer does
    // not tell them apart. For a stored password a fixed marker is returned in place of its value.
    struct {
        const char* name;
        const char* antwort;
    } faelle[] = {{"o'brien", KENNWORT_VORHANDEN_MARKE}, {"ohne", ""}, {"unbekannt", ""}};
    for (const auto& f : faelle) {
        o2_login::MAnwKennw antwort;
        ASSERT_TRUE(fpumpe.gibAnwenderKennwort(nutzer(f.name), antwort));
        EXPECT_EQ(antwort.anw_kennwort(), f.antwort) << f.name;
        EXPECT_FALSE(antwort.has_curr_kenn()) << f.name;
        // Text fields appear byte for byte in the serialised message, so this search covers each
        // field and not just the one for the password.
        EXPECT_EQ(antwort.SerializeAsString().find("gespeichert"), std::string::npos);
    }
}

// The parameter is the enumeration of the user database here, hence a naming function of its own
// in place of zevav_art_name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpAnmeldung,
                         ::testing::Values(orvesta::test::CBVTestDatenbank::SQLite,
                                           orvesta::test::CBVTestDatenbank::MariaDB),
                         [](const ::testing::TestParamInfo<orvesta::test::CBVTestDatenbank::EArt>& info) {
                             return std::string(info.param == orvesta::test::CBVTestDatenbank::SQLite ? "SQLite"
                                                                                                       : "MariaDB");
                         });

}  // namespace
